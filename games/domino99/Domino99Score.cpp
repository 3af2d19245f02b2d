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
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    if (v.is<int>()) OnPop(v.as<int>());
  });
}

void Domino99_Score::OnPop(int pairValue) {
  value = pairValue;
  isFold = false;
  platform::RichTextLabel* label = number.get();
  if (!label) return;
  label->text = std::to_string(pairValue);
  label->color = platform::Color::white();
  if (!isStart) {
    label->SetAlpha(0);
    StartCoroutine(FadeIn());
  }
  isStart = true;
}

platform::Routine Domino99_Score::FadeIn() {
  if (platform::RichTextLabel* label = number.get())
    co_await CC::AlphaTween(label, 1.0f, TimeContainer("SCORE_FADE_IN", 0.3f, false));
}

void Domino99_Score::SetNumberColor(platform::Color color) {
  if (platform::RichTextLabel* label = number.get()) label->color = color;
}

void Domino99_Score::OnFold(bool fold) {
  isFold = fold;
  SetNumberColor(fold ? kGrey : platform::Color::white());
}

void Domino99_Score::Back() { ResourcePool::Push(this); }

platform::Template Domino99_Score::MakeTemplate() {
  return platform::Template("Domino99_Score", [](platform::Transform* parent) {
    auto* root = platform::GameObject::Create("Domino99Score", parent);
    auto* label = root->AddComponent<platform::WorldRichTextLabel>();
    label->fontSize = 4;
    label->horizontalAlignment = platform::HorizontalAlign::Center;
    label->verticalAlignment = platform::VerticalAlign::Middle;
    label->sortingLayerName = "World";
    label->sortingOrder = 40;
    root->AddComponent<Domino99_Score>()->number = label;
    return root;
  });
}

void Domino99_ScoreBG::Awake() {
  RegisterMessage("OnPop", [this](const platform::Value&) {});
}

void Domino99_ScoreBG::Back() { ResourcePool::Push(this); }

platform::Template Domino99_ScoreBG::MakeTemplate() {
  return platform::Template("Domino99_ScoreBG", [](platform::Transform* parent) {
    auto* root = platform::GameObject::Create("Domino99ScoreBG", parent);
    auto* spine = root->AddComponent<platform::SkeletonAnimation>();
    spine->skeletonDataAsset = platform::SkeletonDataAsset::Load("Domino99ScoreBG");
    spine->meshRenderer().sortingLayerName = "World";
    spine->meshRenderer().sortingOrder = 39;
    root->AddComponent<Domino99_ScoreBG>()->spine = spine;
    return root;
  });
}

}  // namespace Domino99
