#pragma once
// The Domino99 bet bar. On the own turn its five slots are the turn buttons
// (fold, check, call, raise) with a raise pad of three fixed raises; out of
// turn the same slots book a decision (fold, check, call, check-or-fold, any
// call). The server names the buttons and their states (message 114) and the
// call amount; the bar sends the pressed button with the call amount it
// shows and never checks a bet itself.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"
#include "table/CommonHandlers.h"
#include "table/TableWidgets.h"
#include "wire/room/CommonIdMessages.h"

namespace platform {
class Button;
class CanvasGroup;
class Image;
class SkeletonGraphic;
class SpriteRenderer;
class Text;
}  // namespace platform

namespace Domino99 {

// The button numbers of messages 114, 390207, 390208 and 390209.
enum class BTN_IDX_DOMINO99 : std::int32_t {
  _BTN_NONE = 21,
  _BTN_FOLD,
  _BTN_CHECK,
  _BTN_CALL,
  _BTN_RAISE,
  _BTN_RAISE_POT,
  _BTN_RAISE_X3,
  _BTN_RAISE_X5,
  _BTN_BOOKINGFOLD,
  _BTN_BOOKINGCHECKFOLD,
  _BTN_BOOKINGCHECK,
  _BTN_BOOKINGCALL,
  _BTN_BOOKINGANYCALL,
  _BTN_MAX,
};

constexpr int BtnNo(BTN_IDX_DOMINO99 b) { return static_cast<int>(b); }

// One button of the bar.
struct ButtonInfo {
  platform::Ref<platform::Button> button;
  int idx = 0;                                        // its BTN_IDX_DOMINO99
  platform::Ref<platform::Text> callMoney;            // the amount label (24 and 32)
  platform::Ref<platform::GameObject> betBookingSign; // booking buttons only
  platform::Ref<platform::SkeletonGraphic> betBookingReadySpine;
  std::string readyAnimation = "animation";           // looped while booked
};

class Domino99_GameUi : public ResourceItemBase {
 public:
  std::int64_t callMoney = 0;  // what a call costs now; sent with every turn bet
  std::int64_t betMoney = 0;   // the own total bet in this betting round
  bool isMyTurn = false;
  bool isBetBooking = false;
  // Set by a re-entry snapshot of the card-set step; holds for that round only.
  bool isCardSetGameState = false;
  std::vector<ButtonInfo> btnList;
  std::map<int, ButtonInfo> btnDic;
  std::vector<platform::Ref<platform::Text>> raiseMoneyText;  // pot, x3, x5
  platform::Ref<platform::CanvasGroup> cg;
  platform::Ref<platform::CanvasGroup> raisePad;
  platform::Ref<platform::Image> raiseBG;
  int _raiseState = -1;

  void Awake() override;
  void Start() override;

  // The five slots, idx 0 to 4.
  void ClickBetting(int idx);
  // The raise pad, idx 0 to 2: pot, x3, x5.
  void ClickRaiseBetting(int idx);
  // A bettor's total bet: the own one (the call drops to 0) or another's.
  void SetCallMoney(std::int64_t raiseMoney, bool isMyRaise);
  void SetRaiseMoney(std::int64_t potMoney);
  void SetDisableAllButton(bool isInvisible);
  void SetActiveRaisePad(bool isActive);
  void SetActiveBetBooking(int btnIdx, bool isActive);
  void SetBlind(bool isBlind);
  // Ends the round a re-entry snapshot resumed.
  void ClearGameState() { isCardSetGameState = false; }
  void Clear();

  // The call labels of 24 and 32.
  void ShowCallMoney(const std::string& text);
  static std::string MoneyText(std::int64_t amount);

  static Domino99_GameUi* Find();

 private:
  ButtonInfo* Info(int idx);
  void FillDictionary();
};

// The table's handler of message 114: button states and the call amount.
class Domino99_ButtonSet : public FixedHandler<COMMON_ID_PK::R_ID_BUTTONSET> {
 public:
  static inline platform::Ref<Domino99_ButtonSet> st_instance;

  std::vector<ButtonSetInfo> buttonList;
  bool showExceptionButton = true;
  std::map<int, platform::Ref<platform::Button>> _buttonDictionary;
  std::map<int, int> _buttonStateDictionary;

  // The last state received for a button number; -1 when none was.
  static int GetButtonState(int index);
  static void ResetForTests() { st_instance.reset(); }

  void Awake() override;
  void Start() override;
  void Func() override;
  void Handle(R_ID_BUTTONSET pk);
};

// A pooled bet label with a short frame animation; the table never takes one
// from its pool.
class Domino99_BettingPad : public PoolItemBase {
 public:
  std::vector<std::string> sprList;
  platform::Ref<platform::SpriteRenderer> render;
  platform::Ref<platform::Text> text;

  void Awake() override;
  void OnPop(std::int64_t amount);
  void PlayAnim();
  platform::Coroutine SetAlpha(float value, TimeContainer tc);
  void SetAlpha(float value);
  void Back() override;

 private:
  platform::Routine AnimRoutine();
};

}  // namespace Domino99
