/*
 * Shows the pair value of a hand as a digit label, with a spine effect for a nine and a plate
 * spine behind it. An "OnPop" message drives each item when it is taken, and Back returns it
 * through ResourcePool::Push. isStart decides whether that take plays the intro, a fade for the
 * digit and "num_bg" for the plate; the intro then sets it to true, so later takes leave it out.
 */
#include "games/domino99/Domino99Score.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CC.h"

namespace Domino99 {

namespace {
const platform::Color kGrey(0.5f, 0.5f, 0.5f, 1);
}

void Domino99_Score::Awake() {
  // The payload must hold an int. With another type the message is dropped and the digit shown
  // before stays.
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    if (v.is<int>()) OnPop(v.as<int>());
  });
}

void Domino99_Score::OnPop(int score) {
  // Clears just the flag; the label's colour was already set back to white when Back called
  // OnFold(false).
  isFold = false;
  SetNumber(score);
  platform::RichTextLabel* label = scoreNum.get();
  if (!label) return;
  // A digit that has faded in once keeps its current alpha; only a first
  // showing fades in from nothing.
  if (!isStart) {
    label->SetAlpha(0);
    StartCoroutine(FadeIn());
    isStart = true;
  }
}

void Domino99_Score::SetNumber(int score) {
  value = score;
  platform::RichTextLabel* label = scoreNum.get();
  // The sign test comes before the cast, as a negative int would turn into a huge index. The size
  // test covers a scoreNumList shortened from outside. A score of 12 fails, so the label gets an
  // empty text while value still holds 12.
  const bool digit = score >= 0 && score <= 9 && static_cast<std::size_t>(score) < scoreNumList.size();
  if (label) label->text = digit ? scoreNumList[static_cast<std::size_t>(score)] : std::string();
  if (digit && score == 9) PlayNineAnim();
}

void Domino99_Score::PlayNineAnim() {
  if (platform::SkeletonAnimation* nine = spineScoreNine.get()) {
    // The object is switched on before the animation is set. The effect plays once on track 0, the
    // track that Back clears.
    nine->gameObject()->SetActive(true);
    nine->AnimationState().SetAnimation(0, "num_9_effect", false);
  }
}

platform::Routine Domino99_Score::FadeIn() {
  if (platform::RichTextLabel* label = scoreNum.get())
    co_await CC::AlphaTween(label, 1.0f, TimeContainer("SCORE_FADE_IN", 0.5f, false));
}

void Domino99_Score::SetNumberColor(platform::Color color) {
  // Replaces the whole colour, alpha included, whereas OnFold(false) keeps the alpha.
  if (platform::RichTextLabel* label = scoreNum.get()) label->color = color;
}

void Domino99_Score::OnFold(bool isOn) {
  isFold = isOn;
  platform::RichTextLabel* label = scoreNum.get();
  if (!label) return;
  // Grey carries alpha 1, so folding also makes a half-faded digit opaque. Unfolding takes over
  // the current alpha.
  if (isOn)
    label->color = kGrey;
  else
    label->color = platform::Color(1, 1, 1, label->color.a);
}

void Domino99_Score::Back() {
  // Colour and effect are reset before the push, because the pool may hand the item out again with
  // whatever it still carries.
  OnFold(false);
  if (platform::SkeletonAnimation* nine = spineScoreNine.get()) nine->AnimationState().ClearTrack(0);
  ResourcePool::Push(this);
}

platform::Template Domino99_Score::MakeTemplate() {
  return platform::Template("Domino99_Score", [](platform::Transform* parent) {
    auto* root = platform::GameObject::Create("Domino99Score", parent);
    auto* label = root->AddComponent<platform::WorldRichTextLabel>();
    label->fontSize = 4;
    label->horizontalAlignment = platform::HorizontalAlign::Center;
    label->verticalAlignment = platform::VerticalAlign::Middle;
    label->sortingLayerName = "World";
    // Within the "World" layer the plate has order 39, the digit 40 and the nine effect 41, so
    // they draw in that order from back to front.
    label->sortingOrder = 40;
    auto* score = root->AddComponent<Domino99_Score>();
    score->scoreNum = label;
    auto* nine = platform::GameObject::Create("Nine", root)->AddComponent<platform::SkeletonAnimation>();
    nine->skeletonDataAsset = platform::SkeletonDataAsset::Load("Domino99ScoreNine");
    nine->meshRenderer().sortingLayerName = "World";
    nine->meshRenderer().sortingOrder = 41;
    score->spineScoreNine = nine;
    return root;
  });
}

void Domino99_ScoreBG::Awake() {
  RegisterMessage("OnPop", [this](const platform::Value&) { OnPop(); });
}

void Domino99_ScoreBG::OnPop() {
  if (isStart) return;
  if (platform::SkeletonAnimation* spine = spineScoreBG.get()) spine->Skeleton().SetA(1);
  PlayStartAnim();
  isStart = true;
}

void Domino99_ScoreBG::PlayStartAnim() {
  if (platform::SkeletonAnimation* spine = spineScoreBG.get()) spine->AnimationState().SetAnimation(0, "num_bg", false);
}

void Domino99_ScoreBG::Back() { ResourcePool::Push(this); }

platform::Template Domino99_ScoreBG::MakeTemplate() {
  return platform::Template("Domino99_ScoreBG", [](platform::Transform* parent) {
    auto* root = platform::GameObject::Create("Domino99ScoreBG", parent);
    auto* spine = root->AddComponent<platform::SkeletonAnimation>();
    spine->skeletonDataAsset = platform::SkeletonDataAsset::Load("Domino99ScoreBG");
    spine->meshRenderer().sortingLayerName = "World";
    spine->meshRenderer().sortingOrder = 39;
    root->AddComponent<Domino99_ScoreBG>()->spineScoreBG = spine;
    return root;
  });
}

}  // namespace Domino99
