/*
 * Keeps the bet bar's amounts and buttons in step with the server and turns presses into bet or
 * booking requests. A button-set message records each state, takes over the call amount and sets
 * the matching buttons; a press reads that stored amount back and sends it along. Turn bets lock
 * the bar before sending, while bookings leave it as it is. The bar's own lookups go through a
 * dictionary filled in Awake, so a button number missing there is skipped without an error. A
 * pooled bet label at the end is independent of the bar.
 */
#include "games/domino99/Domino99GameUi.h"

#include "comm/socket/SubGameSocket.h"
#include "core/MoneyMath.h"
#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "games/domino99/Domino99Sender.h"
#include "platform/engine/GameObject.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "table/TableSupport.h"
#include "wire/room/CommonIdMessages.h"

namespace Domino99 {

namespace {
constexpr int kFold = BtnNo(BTN_IDX_DOMINO99::_BTN_FOLD);
constexpr int kCall = BtnNo(BTN_IDX_DOMINO99::_BTN_CALL);
constexpr int kBookingCall = BtnNo(BTN_IDX_DOMINO99::_BTN_BOOKINGCALL);
// Relies on the enum keeping pot, x3 and x5 adjacent: 26, 27 and 28.
bool IsRaisePadButton(int idx) {
  return idx >= BtnNo(BTN_IDX_DOMINO99::_BTN_RAISE_POT) && idx <= BtnNo(BTN_IDX_DOMINO99::_BTN_RAISE_X5);
}
}  // namespace

// ---- Domino99_GameUi -------------------------------------------------------------

std::string Domino99_GameUi::MoneyText(std::int64_t amount) {
  return NumberUtil::ToStringWithKMB(amount, false, 3, true, false);
}

Domino99_GameUi* Domino99_GameUi::Find() { return ResourceContainer::Get<Domino99_GameUi>("GameUi"); }

void Domino99_GameUi::Awake() {
  if (id.empty()) id = "GameUi";
  // Registered before any other part's first frame, so that a step or a
  // countdown started in the scene's first frame finds the bar.
  ResourceContainer::Register(id, this);
  SetActiveRaisePad(false);
  FillDictionary();
  platform::Input::SetMultiTouchEnabled(false);
}

void Domino99_GameUi::Start() { ResourceItemBase::Start(); }

// The dictionary holds copies, so later edits to btnList don't reach it until this runs again. If
// two entries share an idx, emplace keeps the first.
void Domino99_GameUi::FillDictionary() {
  btnDic.clear();
  for (const ButtonInfo& info : btnList) btnDic.emplace(info.idx, info);
}

ButtonInfo* Domino99_GameUi::Info(int idx) {
  auto it = btnDic.find(idx);
  return it == btnDic.end() ? nullptr : &it->second;
}

// Whether the fold button is active in the hierarchy decides how a slot is read. With it showing,
// idx 2 sends 22 + 2 = 24, the call; otherwise idx 2 books 32.
void Domino99_GameUi::ClickBetting(int idx) {
  table::PlayEffect("E_CLICK", 1.0f);
  const ButtonInfo* fold = Info(kFold);
  platform::Button* foldButton = fold ? fold->button.get() : nullptr;
  if (foldButton && foldButton->gameObject()->activeInHierarchy()) {
    if (idx < 0 || idx > 3) return;
    SetDisableAllButton(true);
    SetActiveRaisePad(false);
    Domino99_Sender::Req_Betting(kFold + idx, callMoney);
    return;
  }
  // Listed in slot order, which differs from enum order: slot 1 is booking check (31) and slot 3
  // is check-or-fold (30), so adding idx to a base number would not work here.
  static constexpr BTN_IDX_DOMINO99 kBookings[] = {
      BTN_IDX_DOMINO99::_BTN_BOOKINGFOLD, BTN_IDX_DOMINO99::_BTN_BOOKINGCHECK, BTN_IDX_DOMINO99::_BTN_BOOKINGCALL,
      BTN_IDX_DOMINO99::_BTN_BOOKINGCHECKFOLD, BTN_IDX_DOMINO99::_BTN_BOOKINGANYCALL};
  if (idx < 0 || idx >= static_cast<int>(std::size(kBookings))) return;
  Domino99_Sender::Req_BetBooking(BtnNo(kBookings[idx]));
}

void Domino99_GameUi::ClickRaiseBetting(int idx) {
  table::PlayEffect("E_CLICK", 1.0f);
  SetDisableAllButton(true);
  SetActiveRaisePad(false);
  // Any idx other than 1 or 2 counts as the pot raise.
  const BTN_IDX_DOMINO99 button = idx == 1   ? BTN_IDX_DOMINO99::_BTN_RAISE_X3
                                  : idx == 2 ? BTN_IDX_DOMINO99::_BTN_RAISE_X5
                                             : BTN_IDX_DOMINO99::_BTN_RAISE_POT;
  // The amount sent is the call cost, not the raise; the button number alone tells which raise was
  // pressed.
  Domino99_Sender::Req_Betting(BtnNo(button), callMoney);
}

void Domino99_GameUi::ShowCallMoney(const std::string& text) {
  for (int idx : {kBookingCall, kCall})
    if (ButtonInfo* info = Info(idx))
      if (platform::Text* label = info->callMoney.get()) label->text = text;
}

// raiseMoney is a total for the betting round, not an increment. With 200 already bet, another
// player's 500 gives a call of 300; an own raise to 500 first moves betMoney to 500, so the call
// becomes 0. A total below the own bet is held at 0.
void Domino99_GameUi::SetCallMoney(std::int64_t raiseMoney, bool isMyRaise) {
  if (isMyRaise) betMoney = raiseMoney;
  callMoney = raiseMoney - betMoney;
  if (callMoney < 0) callMoney = 0;
  ShowCallMoney(MoneyText(callMoney));
}

// A pot of 1000 labels the pad 1000, 3000 and 5000. Extra labels, or amounts without a label, are
// ignored.
void Domino99_GameUi::SetRaiseMoney(std::int64_t potMoney) {
  const std::int64_t amounts[] = {potMoney, money::Mul(potMoney, 3), money::Mul(potMoney, 5)};
  for (std::size_t i = 0; i < raiseMoneyText.size() && i < std::size(amounts); ++i)
    if (platform::Text* label = raiseMoneyText[i].get()) label->text = MoneyText(amounts[i]);
}

// Buttons with a booking sign get state 0 whatever the argument; the flag only chooses between 0
// and 2 for the others. Raise pad buttons are passed over because the pad is hidden as a whole
// below. Any booking is cleared too.
void Domino99_GameUi::SetDisableAllButton(bool isInvisible) {
  for (auto& [idx, info] : btnDic) {
    if (IsRaisePadButton(idx)) continue;
    platform::Button* button = info.button.get();
    if (!button) continue;
    // The rest position the slide-in starts from.
    platform::Vector3 at = button->transform()->localPosition();
    at.y = -75;
    button->transform()->SetLocalPosition(at);
    if (info.betBookingSign || isInvisible)
      UGUIUtil::SetState(button, 0);
    else
      UGUIUtil::SetState(button, 2);
  }
  SetActiveRaisePad(false);
  SetActiveBetBooking(0, false);
}

void Domino99_GameUi::SetActiveRaisePad(bool isActive) {
  platform::CanvasGroup* pad = raisePad.get();
  if (!pad) return;
  pad->alpha = isActive ? 1.0f : 0.0f;
  pad->interactable = isActive;
  pad->blocksRaycasts = isActive;
}

// All signs go off first, so at most one booking shows. A btnIdx below 22, such as the 0 passed
// when the bar is disabled, stops after that and just clears.
void Domino99_GameUi::SetActiveBetBooking(int btnIdx, bool isActive) {
  isBetBooking = isActive;
  for (auto& [idx, info] : btnDic)
    if (platform::GameObject* sign = info.betBookingSign.get()) sign->SetActive(false);
  if (btnIdx < kFold) return;
  ButtonInfo* info = Info(btnIdx);
  if (!info) return;
  if (platform::GameObject* sign = info->betBookingSign.get()) sign->SetActive(isActive);
  if (platform::SkeletonGraphic* ready = info->betBookingReadySpine.get()) {
    ready->AnimationState().ClearTrack(0);
    ready->AnimationState().SetAnimation(0, info->readyAnimation, true);
  }
}

// Works through the canvas group, leaving the buttons' active flags alone, so the turn-or-booking
// test in ClickBetting gives the same answer while the bar is hidden.
void Domino99_GameUi::SetBlind(bool isBlind) {
  platform::CanvasGroup* bar = cg.get();
  if (!bar) return;
  bar->alpha = isBlind ? 0.0f : 1.0f;
  bar->interactable = !isBlind;
  bar->blocksRaycasts = !isBlind;
}

void Domino99_GameUi::Clear() {
  callMoney = 0;
  // The own total must go back to 0 with the round, since SetCallMoney subtracts it from the next
  // bettor's total.
  betMoney = 0;
  ShowCallMoney("0K");
  for (auto& label : raiseMoneyText)
    if (platform::Text* t = label.get()) t->text.clear();
  SetDisableAllButton(true);
  _raiseState = -1;
  ClearGameState();
}

// ---- Domino99_ButtonSet ----------------------------------------------------------

int Domino99_ButtonSet::GetButtonState(int index) {
  Domino99_ButtonSet* set = st_instance.get();
  if (!set) return -1;
  auto it = set->_buttonStateDictionary.find(index);
  return it == set->_buttonStateDictionary.end() ? -1 : it->second;
}

void Domino99_ButtonSet::Awake() {
  for (const ButtonSetInfo& info : buttonList) _buttonDictionary[info.index] = info.button;
}

void Domino99_ButtonSet::Start() { st_instance = this; }

void Domino99_ButtonSet::Func() {
  if (auto pk = wire::TryRead<R_ID_BUTTONSET>(SubGameSocket::m_bytebuffer)) Handle(std::move(*pk));
}

void Domino99_ButtonSet::Handle(R_ID_BUTTONSET pk) {
  Domino99_GameUi* bar = Domino99_GameUi::Find();
  for (stBUTTONSET& entry : pk.lBTNS) {
    // State 3 is folded into 0 before it is stored, so GetButtonState never reports 3.
    if (entry.nSTATE == 3) entry.nSTATE = 0;
    _buttonStateDictionary[entry.nINDEX] = entry.nSTATE;
    if ((entry.nINDEX == kCall || entry.nINDEX == kBookingCall) && bar) {
      // Replaces whatever SetCallMoney worked out. If one message carries both 24 and 32, the
      // later entry wins.
      bar->callMoney = entry.stMONEY.ToInt64();
      bar->ShowCallMoney(Domino99_GameUi::MoneyText(bar->callMoney));
    }
    if (auto it = _buttonDictionary.find(entry.nINDEX); it != _buttonDictionary.end())
      if (platform::Button* button = it->second.get()) UGUIUtil::SetState(button, entry.nSTATE);
  }
}

// ---- Domino99_BettingPad ---------------------------------------------------------

void Domino99_BettingPad::Awake() {
  // A payload of another type than int64 is ignored, leaving the label as it was.
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    if (v.is<std::int64_t>()) OnPop(v.as<std::int64_t>());
  });
}

void Domino99_BettingPad::OnPop(std::int64_t amount) {
  if (platform::SpriteRenderer* r = render.get()) r->color = platform::Color::white();
  if (platform::Text* t = text.get()) {
    t->color = platform::Color::white();
    t->text = Domino99_GameUi::MoneyText(amount);
  }
}

void Domino99_BettingPad::PlayAnim() { StartCoroutine(AnimRoutine()); }

// Each frame stays 0.05 s, the last included, so ten frames take half a second.
platform::Routine Domino99_BettingPad::AnimRoutine() {
  for (const std::string& frame : sprList) {
    if (platform::SpriteRenderer* r = render.get()) r->sprite = frame;
    co_await platform::WaitForSeconds{0.05f};
  }
}

platform::Coroutine Domino99_BettingPad::SetAlpha(float value, TimeContainer tc) {
  // The text fades under its own container, built from tc's time before tc is moved into the
  // sprite's tween below; swapping the two would read a moved-from tc. The returned coroutine
  // follows the sprite only and is empty without a renderer.
  if (platform::Text* t = text.get()) CC::AlphaTween(t, value, TimeContainer("BETTINGPAD_ALPHA", tc ? tc->time : 0, false));
  platform::SpriteRenderer* r = render.get();
  return r ? CC::AlphaTween(r, value, std::move(tc)) : platform::Coroutine{};
}

void Domino99_BettingPad::SetAlpha(float value) {
  if (platform::SpriteRenderer* r = render.get()) r->color.a = value;
  if (platform::Text* t = text.get()) t->SetAlpha(value);
}

void Domino99_BettingPad::Back() {
  if (platform::SpriteRenderer* r = render.get()) {
    // Last frame and full white are restored before the push, so a faded label doesn't go back to
    // the pool transparent.
    if (!sprList.empty()) r->sprite = sprList.back();
    r->color = platform::Color::white();
  }
  if (platform::Text* t = text.get()) t->color = platform::Color::white();
  ResourcePool::Push(this);
}

}  // namespace Domino99
