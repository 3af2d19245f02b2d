/*
 * Shows hand ranks in three places, each with its own life cycle. The own-hand display is filled
 * by one of two setters, and its text stays hidden until PlayAnimation turns it on. The seat label
 * is popped from a pool by message, opens from zero width and goes back to the pool after a fade,
 * with a flag that keeps it from being returned twice. The board picture takes both SetJokbo forms
 * through Show, which raises the flag that SetObject depends on and GameClear drops.
 */
#include "games/holdem/HoldemJokbo.h"

#include <algorithm>

#include "games/holdem/HoldemCard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CC.h"
#include "shell/tween/CommonCurve.h"

namespace Holdem_UGUI {

using platform::Vector3;

// ---- Own hand -----------------------------------------------------------------------

void HoldemMyJokbo::OnEnable() {
  // The place is taken once per enabling, so a target that moves afterwards is not followed until
  // the next one.
  if (platform::Transform* t = target.get()) transform()->SetPosition(t->position() + offset);
}

// The strength bar fills at once, while the text waits inactive for a later PlayAnimation call.
void HoldemMyJokbo::SetupHand(const std::string& hand, float strength) {
  if (jokbo) {
    jokbo->gameObject()->SetActive(false);
    jokbo->text = hand;
  }
  if (power) power->SetFillAmount(strength);
  _isSetupHand = true;
}

void HoldemMyJokbo::SetupJokbo(EJokbo rank, float strength) {
  if (jokbo) {
    jokbo->gameObject()->SetActive(false);
    jokbo->text = HoldemUtil::ToJokboString(rank);
  }
  if (power) power->SetFillAmount(strength);
  _isSetupHand = false;
  // Stored before PlayAnimation runs, because that reads it to decide whether the text twinkles.
  _jokbo = rank;
  PlayAnimation();
}

// Returns the coroutine of the unfolding pad so that a caller can wait for it, or an empty one
// when there is no pad. The text is shown in both cases.
platform::Coroutine HoldemMyJokbo::PlayAnimation() {
  if (jokbo) {
    jokbo->gameObject()->SetActive(true);
    jokbo->color = jokboColor;
  }
  if (!jokboBG) return {};
  jokboBG->gameObject()->SetActive(true);
  if (jokbo && _jokbo != EJokbo::_TOP) CC::Twincle(jokbo.get(), 3, 0.1f);
  // A curve without keys gives the tween nothing to follow, so the default curve takes its place.
  const TweenCurve unfold = curve.keys().empty() ? TweenCurve() : TweenCurve(curve);
  return CC::Scale(jokboBG.get(), Vector3{0, 1, 1}, Vector3{1, 1, 1}, TimeContainer(0.5f), unfold);
}

void HoldemMyJokbo::TurnOffJokboPad() {
  if (jokboBG) jokboBG->gameObject()->SetActive(false);
}

// The pad is folded to zero scale but stays active, unlike in TurnOffJokboPad. PlayAnimation
// undoes both, since it activates the pad and scales it from {0, 1, 1}.
void HoldemMyJokbo::Clear() {
  if (jokbo) {
    jokbo->gameObject()->SetActive(false);
    jokbo->text.clear();
  }
  if (power) power->SetFillAmount(0);
  if (jokboBG) jokboBG->transform()->SetLocalScale({0, 0, 0});
}

// ---- Seat label ---------------------------------------------------------------------

void HoldemJokboItem::Awake() {
  // Must be read before the first pop, whose tween starts by setting the width to zero.
  baseScale_ = transform()->localScale();
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    if (v.is<EJokbo>()) OnPop(v.as<EJokbo>());
  });
  RegisterMessage("Clear", [this] { Clear(); });
}

void HoldemJokboItem::OnPop(EJokbo rank) {
  popped_ = true;
  if (jokboText) jokboText->text = HoldemUtil::ToJokboString(rank);
  // A reused label still has the zero alpha its last fade left.
  if (cg) cg->alpha = 1;
  CC::Scale(this, Vector3{0, baseScale_.y, baseScale_.z}, baseScale_, TimeContainer(0.5f), CommonCurve::EaseIO());
}

void HoldemJokboItem::Back() {
  if (!popped_) return;
  // An inactive object cannot run the fade, and without a canvas group there is nothing to fade,
  // so the label goes back at once.
  if (!gameObject()->activeInHierarchy() || !cg) {
    InstantBack();
    return;
  }
  // popped_ stays true while the fade runs. A second Back may start another fade, but whichever
  // ends first clears the flag and the label is pushed once.
  StartCoroutine(BackRoutine());
}

platform::Routine HoldemJokboItem::BackRoutine() {
  co_await CC::AlphaTween(cg.get(), 0.0f, TimeContainer(0.2f));
  InstantBack();
}

void HoldemJokboItem::InstantBack() {
  if (!popped_) return;
  popped_ = false;
  ResourcePool::Push(this);  // deactivated there, which ends its fade
}

void HoldemJokboItem::Clear() {
  roomIdx = -1;
  newRoomIdx = -1;
}

platform::Template HoldemJokboItem::MakeTemplate() {
  return platform::Template("HoldemJokboItem", [](platform::Transform* parent) {
    auto* root = platform::GameObject::Create("HoldemJokboItem", parent);
    root->AddComponent<platform::RectTransform>()->SetSizeDelta({160, 34});
    auto* canvas = root->AddComponent<platform::Canvas>();
    canvas->renderMode = platform::RenderMode::WorldSpace;
    canvas->sortingLayerName = "WorldForward";
    canvas->sortingOrder = 120;
    // Set before the item is added, so that Awake finds 0.08 as the base scale and not 1. Under an
    // unscaled parent the 160 by 34 label measures 12.8 by 2.72 world units.
    root->transform()->SetLocalScale({0.08f, 0.08f, 1});
    auto* item = root->AddComponent<HoldemJokboItem>();
    // On the root, so one alpha fades the pad and the text together.
    item->cg = root->AddComponent<platform::CanvasGroup>();
    auto* pad = platform::GameObject::Create("Pad", root);
    pad->AddComponent<platform::RectTransform>()->SetSizeDelta({160, 34});
    auto* picture = pad->AddComponent<platform::Image>();
    picture->sprite = "holdem_jokbo_pad";
    picture->raycastTarget = false;
    auto* labelObject = platform::GameObject::Create("Text", root);
    labelObject->AddComponent<platform::RectTransform>()->SetSizeDelta({150, 30});
    auto* label = labelObject->AddComponent<platform::Text>();
    label->fontSize = 22;
    label->alignment = platform::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    item->jokboText = label;
    return root;
  });
}

// ---- Winning rank ------------------------------------------------------------------

std::string HoldemBoardJokbo::PictureOf(int rank) const {
  if (rank >= 0 && rank < static_cast<int>(jokboList.size())) return jokboList[static_cast<std::size_t>(rank)];
  return jokboList.empty() ? std::string() : jokboList.front();
}

void HoldemBoardJokbo::SetJokbo(const st38_RESULTANI& info) {
  // Stays 0 when the result carries no cards; cards numbered 9, 13 and 4 give 13.
  int high = 0;
  for (const stCARD& c : info.lJOKBOCARD) high = std::max(high, c.nNO);
  Show(info.nJOKBO, high);
}

void HoldemBoardJokbo::SetJokbo(EJokbo rank, int highNumber, int) { Show(static_cast<int>(rank), highNumber); }

void HoldemBoardJokbo::Show(int rank, int high) {
  gameObject()->SetActive(true);
  bIsJokboSet = true;
  // A rank the list has no picture for shows as high card.
  const bool known = rank >= 0 && rank < static_cast<int>(jokboList.size()) && rank < 10;
  // With ten pictures, rank 9 shows as itself, while 12 or -1 becomes 0. The image offset and the
  // sparkle below use this corrected rank too.
  const int shown = known ? rank : 0;
  if (platform::Image* image = jokboImage.get()) {
    image->sprite = PictureOf(shown);
    // Follows the sprite change because the size comes from the new picture.
    image->SetNativeSize();
  }
  SetJokboImagePos(static_cast<EJokbo>(shown));
  CC::Scale(this, Vector3{0, 1, 1}, Vector3{1, 1, 1}, TimeContainer(0.5f));
  // Rank 0, and with it each unknown rank, gets the picture without the sparkle.
  if (shown == 0) return;
  EffectParticleSet_03* effect = jokboEffect.get();
  if (!effect) return;
  // The two overloads take the number and the text in opposite order: ranks 1 to 7 pass the number
  // first with no text, 8 and 9 pass "D" first.
  if (shown <= 7) {
    effect->SetWinEffMark(high, std::string());
  } else {
    effect->SetWinEffMark(std::string("D"), high);
  }
  effect->EffAllPlay();
}

void HoldemBoardJokbo::SetJokboImagePos(EJokbo rank) {
  platform::Image* image = jokboImage.get();
  if (!image) return;
  const bool low = std::find(jokboListContainG.begin(), jokboListContainG.end(), rank) != jokboListContainG.end();
  // Written for each rank, so the shift of an earlier low picture does not carry over.
  image->transform()->SetLocalPosition({0, low ? lowJokboImageYPos : 0.0f, 0});
}

void HoldemBoardJokbo::SetObject(bool bEnable) {
  // Once GameClear has dropped the flag, enabling does nothing until a new rank is set, so the
  // last hand's picture cannot reappear.
  if (bIsJokboSet) gameObject()->SetActive(bEnable);
}

void HoldemBoardJokbo::TweenImageAlpha(float, TimeContainer) { gameObject()->SetActive(true); }

void HoldemBoardJokbo::GameClear() {
  gameObject()->SetActive(false);
  bIsJokboSet = false;
}

void HoldemBoardJokbo::Test(int jokboIdx) {
  st38_RESULTANI info;
  info.nJOKBO = jokboIdx;
  info.nWINLOSE = static_cast<int>(EResult::_R_WIN);
  // A single card of number 13 makes the highest number 13 on the same path a real result takes.
  stCARD king;
  king.nNO = 13;
  king.nTYPE = 4;
  info.lJOKBOCARD.push_back(king);
  SetJokbo(info);
}

}  // namespace Holdem_UGUI
