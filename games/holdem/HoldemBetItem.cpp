/*
 * Fills a pooled bet marker from a BetInfo and brings it back to the pool, at once or after a
 * fade. OnPop picks the pad picture and label from the kind of bet, while Back and AlphaBack end
 * the use that OnPop began. The popped_ flag ties these together, so a marker reached by two
 * return paths is pushed only once. The label and lGold are separate: code that changes the amount
 * later has to set both.
 */
#include "games/holdem/HoldemBetItem.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CC.h"
#include "table/TableSupport.h"

namespace Holdem_UGUI {

namespace {

// Relies on the order of the enum: a value placed between these two counts as a raise.
bool IsRaiseKind(EGameButton b) { return b >= EGameButton::_BTN_RAISE && b <= EGameButton::_BTN_RAISE_OK; }

}  // namespace

void HoldemBetItem::Awake() {
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    if (v.is<BetInfo>()) OnPop(v.as<BetInfo>());
  });
  RegisterMessage("Clear", [this] { Clear(); });
}

// Changes the label only and leaves lGold, which the sweep into the pot adds up, as it was.
void HoldemBetItem::SetGoldText(std::int64_t amount) {
  if (platform::Text* label = gold.get()) label->text = table::ShortMoney(amount, true, false);
}

void HoldemBetItem::OnPop(const BetInfo& info) {
  popped_ = true;
  roomIdx = info.roomIdx;
  type = info.betButton;
  lGold = info.gold;
  platform::Image* picture = pad.get();
  const EGameButton b = info.betButton;
  // Pot and payout markers are popped with _BTN_NONE and so get the plain pad.
  if (b == EGameButton::_BTN_NONE || b == EGameButton::_BTN_MAX) {
    if (picture) picture->sprite = bet;
    SetGoldText(info.gold);
  } else if (IsRaiseKind(b)) {
    if (picture) picture->sprite = raise;
    SetGoldText(info.gold);
  } else if (b == EGameButton::_BTN_CHECK) {
    if (picture) picture->sprite = check;
    if (gold) gold->text = "Check";
  } else if (b == EGameButton::_BTN_CALL) {
    if (picture) picture->sprite = call;
    SetGoldText(info.gold);
  } else if (b == EGameButton::_BTN_ANYCALL) {
    // The amount decides here: 500 shows the call pad with the sum, 0 shows the check pad and its
    // word.
    if (picture) picture->sprite = info.gold != 0 ? call : check;
    if (info.gold != 0) {
      SetGoldText(info.gold);
    } else if (gold) {
      gold->text = "Check";
    }
  }
  // Fold, check-fold and the auto-play kinds keep the pad and label they had.
}

platform::Coroutine HoldemBetItem::FadeOut(TimeContainer time) {
  if (!cg) return {};
  return CC::AlphaTween(cg.get(), 0.0f, std::move(time));
}

void HoldemBetItem::ChangeToBasic() {
  if (pad) pad->sprite = bet;
}

// The fades end at alpha 0, so without this reset a reused marker would stay invisible.
void HoldemBetItem::Clear() {
  roomIdx = -1;
  newRoomIdx = -1;
  lGold = 0;
  if (cg) cg->alpha = 1.0f;
}

// A fade and a sweep can both try to return the same marker; the second call finds popped_ false
// and does nothing.
void HoldemBetItem::Back() {
  if (!popped_) return;  // already in the pool
  popped_ = false;
  ResourcePool::Push(this);  // deactivated there, which ends its fades
}

void HoldemBetItem::AlphaBack() {
  if (!gameObject()->activeInHierarchy()) {
    Back();
    return;
  }
  StartCoroutine(AlphaBackRoutine());
}

// Without a canvas group there is nothing to fade, and the marker goes back immediately.
platform::Routine HoldemBetItem::AlphaBackRoutine() {
  if (cg) co_await CC::AlphaTween(cg.get(), 0.0f, TimeContainer(0.3f));
  Back();
}

platform::Template HoldemBetItem::MakeTemplate() {
  return platform::Template("HoldemBetItem", [](platform::Transform* parent) {
    auto* root = platform::GameObject::Create("HoldemBetItem", parent);
    root->AddComponent<platform::RectTransform>()->SetSizeDelta({120, 36});
    auto* canvas = root->AddComponent<platform::Canvas>();
    canvas->renderMode = platform::RenderMode::WorldSpace;
    canvas->sortingLayerName = "WorldForward";
    canvas->sortingOrder = 50;
    // Shrinks the 120 x 36 canvas to 9.6 x 2.88 units in the parent's space.
    root->transform()->SetLocalScale({0.08f, 0.08f, 1});
    auto* item = root->AddComponent<HoldemBetItem>();
    item->cg = root->AddComponent<platform::CanvasGroup>();
    auto* padObject = platform::GameObject::Create("Pad", root);
    auto* padRect = padObject->AddComponent<platform::RectTransform>();
    padRect->SetSizeDelta({120, 36});
    auto* picture = padObject->AddComponent<platform::Image>();
    picture->sprite = item->bet;
    picture->raycastTarget = false;
    item->pad = picture;
    auto* labelObject = platform::GameObject::Create("Gold", root);
    labelObject->AddComponent<platform::RectTransform>()->SetSizeDelta({110, 32});
    auto* label = labelObject->AddComponent<platform::Text>();
    label->fontSize = 22;
    label->alignment = platform::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    item->gold = label;
    return root;
  });
}

}  // namespace Holdem_UGUI
