#pragma once
// The bet panel: the server's button list with each button's state and
// amount, the raise slider, and the bookings made out of turn. Every amount
// sent is the one the server gave with the button, except the slider's.

#include <cstdint>
#include <map>
#include <vector>

#include "core/ResourceItemBase.h"
#include "games/holdem/HoldemMessages.h"
#include "games/holdem/HoldemUtil.h"
#include "table/TableWidgets.h"

namespace platform {
class Button;
class GameObject;
class SideMenu;
class Slider;
class Text;
}  // namespace platform

namespace Holdem_UGUI {

// The raise slider between the server's minimum raise and the player's stack.
class HoldemRaise : public ResourceItemBase {
 public:
  platform::Ref<platform::Text> betGold;
  platform::Ref<platform::Slider> slider;
  std::int64_t _min = 0;
  std::int64_t _max = 0;
  float _ratio = 0;
  std::int64_t _currentGold = 0;
  int cellCount = 0;
  std::int64_t unit = 0;
  platform::Ref<platform::SideMenu> giftPanel;

  std::int64_t CurrentGold() const { return _currentGold; }
  void InitInfo(const st38_RAISE_BTN& btnInfo);
  // Takes the amount from the slider's own value (ratio is only kept).
  void UpdateGold(float ratio);
  void SetActive(bool isActive);

  void Awake() override;
};

class HoldemButtonUI : public ResourceItemBase, public IHoldemSpectator, public IAutoSet, public IHoldemGameClear {
 public:
  platform::Ref<platform::Button> raise, raiseAllIn, raisePot, raisePotX5, raisePotX10, raisePotX20, check, call,
      fold, anyCall, checkFold;
  std::map<EGameButton, platform::Ref<platform::Button>> buttons;
  platform::Ref<platform::Text> x1Label, x5Label, x10Label, x20Label;
  std::map<EGameButton, platform::Ref<platform::Text>> _labelDic;
  platform::Ref<platform::Text> callGold;
  std::map<EGameButton, std::int64_t> betMoneys;
  platform::Ref<platform::GameObject> signRoot;
  platform::Ref<platform::GameObject> anycallSignRoot, checkSignRoot, foldSignRoot;
  platform::Ref<platform::GameObject> anycallSign, checkSign, foldSign;
  platform::Ref<HoldemRaise> raisePanel;
  bool _isReservation = false;
  bool _raisePopupIsOpen = false;
  platform::Ref<platform::GameObject> guide;
  // The object that holds the buttons (the panel itself when unset).
  platform::Ref<platform::GameObject> panel;

  // Fills the two tables from the button and label fields.
  void Bind();
  void ButtonSet(const std::vector<stBUTTONSET>& infoList, bool isReservation);
  // 0 the fold mark, 1 the check mark, 2 the any-call mark; anything else none.
  void OnSign(int index);
  void OnAuto(bool isAuto) override;
  void SetSpectator(bool isSpectator) override;
  void GameClear() override;
  void LockAllButton();
  void TurnOffButton();
  void Clear() { betMoneys.clear(); }

  void CheckButton() { Reservable(EGameButton::_BTN_CHECK); }
  void CheckFoldButton() { Reservable(EGameButton::_BTN_CHECKFOLD); }
  void FoldButton() { Reservable(EGameButton::_BTN_FOLD); }
  void CallButton() { Reservable(EGameButton::_BTN_CALL); }
  void AnyCallButton() { Reservable(EGameButton::_BTN_ANYCALL); }
  void RaiseButton();
  void RaiseAllInButton() { Direct(EGameButton::_BTN_RAISE_ALLIN); }
  void RaisePotButton() { Direct(EGameButton::_BTN_RAISE_POT); }
  void RaisePotX5Button() { Direct(EGameButton::_BTN_RAISE_POTX5); }
  void RaisePotX10Button() { Direct(EGameButton::_BTN_RAISE_POTX10); }
  void RaisePotX20Button() { Direct(EGameButton::_BTN_RAISE_POTX20); }

  void Awake() override;

 private:
  void Reservable(EGameButton b);
  void Direct(EGameButton b);
  std::int64_t MoneyOf(EGameButton b) const;
  platform::GameObject* PanelObject();
};

}  // namespace Holdem_UGUI
