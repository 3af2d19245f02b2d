/*
 * Turns the server's button list into the look of the bet panel, and the player's presses into
 * booking or betting messages. Bind has to fill the button table before ButtonSet runs, because
 * ButtonSet skips every entry whose button it cannot find there. ButtonSet also keeps the amounts
 * and the booking mode, and a later press reads both: Reservable books out of turn and bets in
 * turn. Each bet sent locks the panel. The raise slider works out its own amount from the range
 * given to InitInfo, and RaiseButton sends that amount.
 */
#include "games/holdem/HoldemButtonUI.h"

#include <algorithm>

#include "games/holdem/HoldemPlayer.h"
#include "games/holdem/HoldemSendPK.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SideMenu.h"
#include "shell/ui/UGUIUtil.h"
#include "table/CommonHandlers.h"
#include "table/GamePlayer.h"
#include "table/TableSupport.h"
#include "table/widgets/GamePanelGiftQuest.h"

namespace Holdem_UGUI {

namespace {

void Show(const platform::Ref<platform::GameObject>& go, bool shown) {
  if (platform::GameObject* o = go.get()) o->SetActive(shown);
}

}  // namespace

// ---- Raise slider ---------------------------------------------------------------------

void HoldemRaise::Awake() {
  if (platform::Slider* s = slider.get()) {
    platform::Ref<HoldemRaise> self(this);
    // The listener goes through a Ref, so a slider change that finds no panel does nothing.
    s->onValueChanged.Add([self](float v) {
      if (HoldemRaise* r = self.get()) r->UpdateGold(v);
    });
  }
}

void HoldemRaise::InitInfo(const st38_RAISE_BTN& btnInfo) {
  _min = btnInfo.stRAISE_MONEY.ToInt64();
  _max = btnInfo.stBUYIN_MONEY.ToInt64();
  cellCount = btnInfo.nGAGE_CELL_COUNT;
  // No steps (or a count no slider can have): the slider stays as it was.
  if (cellCount <= 0) return;
  // The whole-number division drops a remainder. From 1000 to 2005 in 10 cells the unit is 100, so
  // the ninth step gives 1900 and only the full slider gives 2005.
  unit = (_max - _min) / cellCount;
  // Set without notifying, so the amount is worked out once, by the direct call that follows.
  if (platform::Slider* s = slider.get()) s->SetValueWithoutNotify(0);
  UpdateGold(0);
  // A minimum raise of 0 hides the slider.
  SetActive(_min != 0);
}

// Below the top, the value is cut down to whole steps: with a minimum of 1000, a unit of 1000 and
// 10 cells, 0.55 gives 5 steps and 6000. The top takes _max itself, which makes up for the
// remainder lost in the unit.
void HoldemRaise::UpdateGold(float ratio) {
  _ratio = ratio;
  const float value = slider ? slider->normalizedValue() : ratio;
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  if (clamped >= 1.0f) {
    _currentGold = _max;
  } else {
    // Single precision as the server's own slider; a value below 1 never
    // reaches the top step even where the product rounds up to the count.
    int steps = static_cast<int>(static_cast<float>(cellCount) * clamped);
    // The inner max keeps the upper bound from falling below the lower one when there are no
    // cells, which std::clamp does not allow.
    steps = std::clamp(steps, 0, std::max(0, cellCount - 1));
    _currentGold = _min + unit * steps;
  }
  if (platform::Text* label = betGold.get()) label->text = table::ShortMoney(_currentGold, true, false);
}

// Showing the slider by hand play also closes the gift quest menu. The menu is looked up on first
// need and then kept; while it is not found, each showing tries again.
void HoldemRaise::SetActive(bool isActive) {
  gameObject()->SetActive(isActive);
  if (!isActive || HoldemUtil::IsAuto()) return;
  if (!giftPanel) {
    if (platform::GameObject* qg = table::RegisteredObject("QGPanel"))
      if (auto* panel = qg->GetComponent<GamePanelGiftQuest>()) giftPanel = panel->sideMenu;
  }
  if (platform::SideMenu* menu = giftPanel.get()) menu->Close();
}

// ---- Bet panel ------------------------------------------------------------------------

void HoldemButtonUI::Awake() { Bind(); }

// _BTN_RAISE_OK has no entry here because it is only the code RaiseButton sends, not a button of
// the list.
void HoldemButtonUI::Bind() {
  buttons = {{EGameButton::_BTN_RAISE, raise},           {EGameButton::_BTN_RAISE_ALLIN, raiseAllIn},
             {EGameButton::_BTN_RAISE_POT, raisePot},     {EGameButton::_BTN_RAISE_POTX5, raisePotX5},
             {EGameButton::_BTN_RAISE_POTX10, raisePotX10}, {EGameButton::_BTN_RAISE_POTX20, raisePotX20},
             {EGameButton::_BTN_CHECK, check},            {EGameButton::_BTN_CALL, call},
             {EGameButton::_BTN_FOLD, fold},              {EGameButton::_BTN_ANYCALL, anyCall},
             {EGameButton::_BTN_CHECKFOLD, checkFold}};
  _labelDic = {{EGameButton::_BTN_RAISE_POT, x1Label},
               {EGameButton::_BTN_RAISE_POTX5, x5Label},
               {EGameButton::_BTN_RAISE_POTX10, x10Label},
               {EGameButton::_BTN_RAISE_POTX20, x20Label}};
}

platform::GameObject* HoldemButtonUI::PanelObject() { return panel ? panel.get() : gameObject(); }

// ButtonSet does not empty betMoneys, so an amount stays until its button is listed again or Clear
// runs. A button never listed gives 0.
std::int64_t HoldemButtonUI::MoneyOf(EGameButton b) const {
  auto it = betMoneys.find(b);
  return it != betMoneys.end() ? it->second : 0;
}

// Every bound button is hidden first, so one that the new list leaves out stays hidden. Entries
// apply in list order, and for a button listed twice the later amount replaces the earlier.
void HoldemButtonUI::ButtonSet(const std::vector<stBUTTONSET>& infoList, bool isReservation) {
  _isReservation = isReservation;
  if (callGold) callGold->gameObject()->SetActive(false);
  for (auto& [index, button] : buttons)
    if (platform::Button* b = button.get()) b->gameObject()->SetActive(false);

  std::map<EGameButton, int> states;
  int raiseState = -1;
  for (const stBUTTONSET& entry : infoList) {
    const auto index = static_cast<EGameButton>(entry.nINDEX);
    auto it = buttons.find(index);
    if (it == buttons.end()) continue;
    if (platform::Button* b = it->second.get()) UGUIUtil::SetState(b, entry.nSTATE);
    // A state the panel has no look for leaves the button as an earlier
    // entry set it, and so its booking mark too: the last known state wins.
    if (entry.nSTATE >= 0 && entry.nSTATE <= 2) states[index] = entry.nSTATE;
    betMoneys[index] = entry.stMONEY.ToInt64();
    if (auto label = _labelDic.find(index); label != _labelDic.end())
      if (platform::Text* t = label->second.get()) t->text = table::ShortMoney(entry.stMONEY.ToInt64(), true, false);
    // The amount must already be in betMoneys here, since the label reads it back through MoneyOf.
    if (index == EGameButton::_BTN_CALL && entry.nSTATE == 1 && callGold) {
      callGold->gameObject()->SetActive(true);
      callGold->text = table::ShortMoney(MoneyOf(EGameButton::_BTN_CALL), true, false);
    }
    if (index == EGameButton::_BTN_RAISE && entry.nSTATE >= 0 && entry.nSTATE <= 2) raiseState = entry.nSTATE;
  }

  Show(signRoot, isReservation);
  // The slider opens only in the player's own turn and with raise in state 1; while booking it
  // stays closed.
  _raisePopupIsOpen = raiseState == 1 && !isReservation;
  if (HoldemRaise* r = raisePanel.get()) r->SetActive(_raisePopupIsOpen);

  // Only state 1 counts as usable. Each mark root serves two buttons, so any-call in state 1 shows
  // its root even when raise is in state 2.
  auto usable = [&](EGameButton b) {
    auto it = states.find(b);
    return it != states.end() && it->second == 1;
  };
  const bool anyCallShown = usable(EGameButton::_BTN_RAISE) || usable(EGameButton::_BTN_ANYCALL);
  const bool checkShown = usable(EGameButton::_BTN_CHECK) || usable(EGameButton::_BTN_CALL);
  const bool foldShown = usable(EGameButton::_BTN_FOLD) || usable(EGameButton::_BTN_CHECKFOLD);
  Show(anycallSignRoot, anyCallShown);
  Show(checkSignRoot, checkShown);
  Show(foldSignRoot, foldShown);
  // With nothing left to book, a mark from an earlier choice is cleared; otherwise the mark stays
  // as it was.
  if (!anyCallShown && !checkShown && !foldShown) OnSign(-1);

  // Closes the slider that this call may just have opened, since auto play makes the bets.
  if (Common_AutoSet::isAuto) OnAuto(true);
}

void HoldemButtonUI::OnSign(int index) {
  Show(foldSign, index == 0);
  Show(checkSign, index == 1);
  Show(anycallSign, index == 2);
}

// A folded own seat clears _raisePopupIsOpen, so ending auto play does not bring the slider back
// before a new ButtonSet opens it. Without a fold the flag survives auto play, and OnAuto(false)
// shows the slider again.
void HoldemButtonUI::OnAuto(bool isAuto) {
  GamePlayer* own = GamePlayer::Shown(0);
  if (own && table::IsOwnNick(own->Nick()))
    if (auto* marks = own->gameObject()->GetComponent<HoldemPlayer>(); marks && marks->bFold)
      _raisePopupIsOpen = false;
  if (HoldemRaise* r = raisePanel.get()) r->SetActive(_raisePopupIsOpen && !isAuto);
}

// Leaving spectator mode shows the panel again but unlocks no button.
void HoldemButtonUI::SetSpectator(bool isSpectator) {
  PanelObject()->SetActive(!isSpectator);
  Show(guide, isSpectator);
  if (isSpectator) LockAllButton();
}

void HoldemButtonUI::LockAllButton() {
  for (platform::Button* b : PanelObject()->GetComponentsInChildren<platform::Button>(true)) b->SetInteractable(false);
  if (HoldemRaise* r = raisePanel.get()) r->gameObject()->SetActive(false);
  if (callGold) callGold->gameObject()->SetActive(false);
}

void HoldemButtonUI::TurnOffButton() {
  for (platform::Button* b : PanelObject()->GetComponentsInChildren<platform::Button>(false)) b->SetInteractable(false);
  OnSign(-1);
  if (callGold) callGold->gameObject()->SetActive(false);
  if (HoldemRaise* r = raisePanel.get()) r->gameObject()->SetActive(false);
  // Check-fold is left as the one visible choice, locked. It is locked by name because the loop
  // above asks for active buttons only and may have passed over it while hidden.
  if (platform::Button* b = checkFold.get()) {
    b->gameObject()->SetActive(true);
    b->SetInteractable(false);
  }
  if (platform::Button* b = fold.get()) b->gameObject()->SetActive(false);
}

void HoldemButtonUI::GameClear() {
  TurnOffButton();
  OnSign(-1);
}

// A booking leaves the panel open, so the player can still change it. A bet locks the panel, so
// one turn does not send two.
void HoldemButtonUI::Reservable(EGameButton b) {
  table::PlayEffect("E_CLICK", 1.0f);
  if (_isReservation) {
    HoldemSendPK::Book(b);
    return;
  }
  HoldemSendPK::Betting(b, MoneyOf(b));
  LockAllButton();
}

// Bets at once whatever the booking mode; the fixed raises use this path.
void HoldemButtonUI::Direct(EGameButton b) {
  table::PlayEffect("E_CLICK", 1.0f);
  HoldemSendPK::Betting(b, MoneyOf(b));
  LockAllButton();
}

// Sends the slider's amount instead of the one listed for the raise button, or 0 when there is no
// slider panel.
void HoldemButtonUI::RaiseButton() {
  table::PlayEffect("E_CLICK", 1.0f);
  HoldemSendPK::Betting(EGameButton::_BTN_RAISE_OK, raisePanel ? raisePanel->CurrentGold() : 0);
  LockAllButton();
}

}  // namespace Holdem_UGUI
