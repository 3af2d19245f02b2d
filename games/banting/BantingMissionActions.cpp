/*
 * Turns three table messages into animations: the start of a mission, the heart's move to another
 * seat, and the special registration of whole hands. Each handler's Func reads its message and
 * passes it to Handle, which sets the step and gives ActionPlayer an Action that owns the message.
 * An Action's constructor prepares its timers, and its routine later finds the parts on the table
 * and waits for their animations. Parts are looked up when the routine runs, so one that is absent
 * by then ends or shortens the show.
 */
#include "games/banting/BantingMissionActions.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "games/banting/BantingBoard.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingGameButtons.h"
#include "games/banting/BantingGameMain.h"
#include "games/banting/BantingHeart.h"
#include "games/banting/BantingMission.h"
#include "games/banting/BantingMyHand.h"
#include "games/banting/BantingPlayActions.h"
#include "games/banting/BantingPlayerPos.h"
#include "games/banting/BantingSpJokbo.h"
#include "platform/ui/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "shell/tween/CC.h"
#include "table/GameCard.h"
#include "table/TableSupport.h"

namespace Banting {

namespace {

std::optional<std::string> MissionId() { return std::string("Mission"); }
std::optional<std::vector<std::string>> MissionCancel() { return std::vector<std::string>{"Mission"}; }

// The control point of the heart's flight, in world coordinates.
constexpr platform::Vector3 kHeartMoveMid{0, 0, 100};

}  // namespace

// ---- The mission ---------------------------------------------------------------

Banting_SetMission::Action::Action(R_41_SETMISSION info)
    : BantingAction("R_41_SETMISSION", MissionId(), MissionCancel(), info.lANITIME), _info(std::move(info)) {
  // The base class is initialised before _info, so lANITIME is read before info is moved from.
  _tcStackHeartAni = Stack("SETMISSION_HEART_ANI", 7, 0.1f);
  _tcStackEff = Stack("SETMISSION_EFF", 4, GetTime(E_TIME::MISSION_START_ANI));
}

// The show runs as a coroutine of the mission panel, and the action waits for it, so the action
// lasts as long as the show. Without a panel it ends at once.
platform::Routine Banting_SetMission::Action::ActionRoutine() {
  BantingMission* mission = Part<BantingMission>();
  if (!mission) co_return;
  platform::Coroutine show = StartOn(
      mission, mission->SetMission(static_cast<E_MISSION_TYPE>(_info.nMISSION_TYPE), _tcStackHeartAni, _tcStackEff));
  co_await show;
}

void Banting_SetMission::Func() {
  if (auto pk = ReadMessage<R_41_SETMISSION>()) Handle(std::move(*pk));
}

void Banting_SetMission::Handle(R_41_SETMISSION pk) {
  // Must come before the move below, which takes the contents of pk.
  SetStep(pk.nSTEP);
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

// ---- The heart changes seats ---------------------------------------------------

Banting_MissionState::Action::Action(R_41_MISSIONSTATE info)
    : BantingAction("R_41_MISSIONSTATE", MissionId(), MissionCancel(), info.lANITIME), _info(std::move(info)) {
  _tc = Timer("MISSIONSTATE_HEART_MOVE", GetTime(E_TIME::MISSION_ANI) / 2);
}

// Resolves the seat again when the action plays. A missing seat or heart, or a heart already at
// the target, ends it without sound or movement.
platform::Routine Banting_MissionState::Action::ActionRoutine() {
  const int target = SeatOf(_info.stTO, "the mission heart");
  BantingPlayerPos* seat = BantingPlayerPos::At(target);
  BantingMission* mission = Part<BantingMission>();
  BantingHeart* heart = mission ? mission->heart.get() : nullptr;
  if (!seat || !heart || heart->index == target) co_return;
  table::PlayEffect("E_MISSIONMOVE");
  // Set before the flight, so during the move the heart already counts as being at the new seat
  // and a repeated message for that seat does nothing.
  heart->index = target;
  // A seat without its own heart anchor receives the heart at the seat's own position.
  platform::Transform* anchor = seat->heartTrans.get() ? seat->heartTrans.get() : seat->transform();
  platform::Coroutine move = CC::MoveBezier(heart, kHeartMoveMid, anchor->position(), _tc);
  co_await move;
}

void Banting_MissionState::Func() {
  if (auto pk = ReadMessage<R_41_MISSIONSTATE>()) Handle(std::move(*pk));
}

void Banting_MissionState::Handle(R_41_MISSIONSTATE pk) {
  SetStep(pk.nSTEP);
  // With no seat for stTO there is nothing to play, so no action is made and the message's
  // lANITIME goes to AddTimes instead.
  if (SeatOf(pk.stTO, "the mission heart") < 0) {
    BantingAction::AddTimes(pk.lANITIME);
    return;
  }
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

// ---- The special registration --------------------------------------------------

Banting_SPReg::Action::Action(R_41_SP_REG info)
    : BantingAction("R_41_SP_REG", CardId(), CardCancel(), info.lANITIME), _info(std::move(info)) {
  // Set when the action is built, not when its routine starts.
  if (BantingGameMain* main = BantingGameMain::Get()) main->bSpReg = true;
  // Must precede the loops below: the routine uses one index for lREGUSER, _cardStacks and
  // _showStacks, so users without a seat have to go before the stacks are made.
  std::erase_if(_info.lREGUSER,
                [](const st41_SP_REGCARD& user) { return SeatOf(user.stUSER, "a special registration") < 0; });
  const float move = GetTime(E_TIME::REG_CARD_MOVE);
  const float down = GetTime(E_TIME::REG_CARD_DOWN);
  const float delay = GetTime(E_TIME::REG_CARD_DELAY);
  // Each registrant has its own card stacks, sized for its cards as a last
  // registration is (13 cards: the sizes of one whole hand).
  for (const st41_SP_REGCARD& user : _info.lREGUSER) {
    // The counts grow with the cards: 13 cards give 13 rotate, 26 open, 39 up and 260 eff timers.
    const int n = static_cast<int>(user.lCARDS.size());
    CardStacks c;
    c.rotate = Stack("SPREG_CARD_ROTATE", n, move / 2);
    c.open = Stack("SPREG_CARD_OPEN", 2 * n, move / 4);
    c.up = Stack("SPREG_CARD_UP", 3 * n, move);
    c.down = Stack("SPREG_CARD_DOWN", 3 * n, down);
    c.eff = Stack("SPREG_CARD_EFF", 20 * n, 0.07f);
    c.effClear = Stack("SPREG_CARD_EFF", 2 * n, 0.3f);
    c.delay = Stack("SPREG_CARD_DELAY", 3 * n, delay);
    _cardStacks.push_back(c);
  }
  for (const st41_SP_REGCARD& user : _info.lREGUSER) {
    const auto pattern = static_cast<E_PATTERN>(user.nPATTERN);
    const bool straight13 = pattern == E_PATTERN::PT_STRAIGHT13 || pattern == E_PATTERN::PT_STRAIGHT13_FLUSH;
    ShowStacks s;
    // Kept by the action but not among its containers: a cancel leaves the
    // show's frames at their own pace.
    s.aniFrame = TimeContainer::Stack(100, 0.1f, "SPREG_ANI_FRAME");
    s.textLight = Stack("SPREG_DS_TEXT_LIGHT", 2, 0.2f);
    s.alpha = Stack("SPREG_DS_ALPHA", 14, 0.3f);
    // Both 13-card straights get two of these timers, other patterns three.
    s.s06 = Stack("SPREG_DS_06", straight13 ? 2 : 3, 0.6f);
    _showStacks.push_back(s);
  }
}

platform::Routine Banting_SPReg::Action::ActionRoutine() {
  platform::Ref<BantingBoard> board(Part<BantingBoard>());
  // BantingMyHand passes this flag to the hand rules when it builds its pattern buttons.
  if (board) board->bFinished = true;
  if (BantingMyHand* hand = Part<BantingMyHand>()) hand->EnableCardColliders(false);
  if (BantingGameButtons* buttons = Part<BantingGameButtons>()) buttons->Clear();

  const bool several = _info.lREGUSER.size() > 1;
  // Registrants play one after another, each with its cards first and its banner second. A skipped
  // one still uses up its index, which keeps the timer sets matched to their users.
  for (std::size_t i = 0; i < _info.lREGUSER.size(); ++i) {
    const st41_SP_REGCARD& user = _info.lREGUSER[i];
    const int position = SeatOf(user.stUSER, "a special registration");
    BantingPlayerPos* seat = BantingPlayerPos::At(position);
    if (!seat || !board) continue;
    BantingCardStack* stack = PlayParts::NewStack(board.get());
    if (!stack) continue;
    for (const stCARD& record : user.lCARDS) PlayParts::MoveToStack(seat, record, stack, board.get());
    // None of the listed cards reached the stack, so the empty stack is given back and no banner
    // is shown.
    if (stack->cardList.empty()) {
      stack->Back();
      continue;
    }
    // Reg receives only the stack and the timers, so pattern, animation and owner must be on the
    // stack before it starts.
    stack->pattern = static_cast<E_PATTERN>(user.nPATTERN);
    stack->regAni = static_cast<E_REGANI>(_info.nANI_IDX);
    stack->playerIdx = position;

    const CardStacks& c = _cardStacks[i];
    if (BantingBoard* b = board.get()) {
      platform::Coroutine reg = StartOn(b, b->Reg(stack, c.rotate, c.open, c.up, c.down, c.eff, c.effClear, c.delay));
      co_await reg;
    }
    if (BantingSpJokbo* show = Part<BantingSpJokbo>()) {
      const ShowStacks& s = _showStacks[i];
      platform::Coroutine banner = StartOn(show, show->PlaySPJokbo(static_cast<E_PATTERN>(user.nPATTERN), position,
                                                                  several, s.aniFrame, s.textLight, s.alpha, s.s06));
      co_await banner;
    }
  }
}

void Banting_SPReg::Func() {
  if (auto pk = ReadMessage<R_41_SP_REG>()) Handle(std::move(*pk));
}

void Banting_SPReg::Handle(R_41_SP_REG pk) {
  SetStep(pk.nSTEP);
  // Played even if no registrant has a seat: the routine then still marks the board finished,
  // disables the hand's colliders and clears the buttons.
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

void Banting_SPReg::TestSPReg() {
  // 13 different cards drawn from the 52.
  std::vector<int> deck(52);
  std::iota(deck.begin(), deck.end(), 0);
  // Partial shuffle: round i swaps a card from position i or later into place i, so after 13
  // rounds the first 13 entries are settled and all different.
  for (int i = 0; i < 13; ++i) std::swap(deck[i], deck[i + platform::Random::Range(0, 52 - i)]);
  R_41_SP_REG pk;
  pk.nSTEPTIME = 3000;
  pk.nANI_IDX = static_cast<std::int32_t>(E_REGANI::SPECIAL_REG_1);
  st41_SP_REGCARD user;
  user.stUSER.nSERIAL = 0;
  // The pattern is simply stated, so the banner is that of PT_STRAIGHT13 whatever cards were
  // drawn.
  user.nPATTERN = static_cast<std::int32_t>(E_PATTERN::PT_STRAIGHT13);
  // Splits 0 to 51 into number and suit, both counted from 1: 27 gives number 27 % 13 + 1 = 2 and
  // suit 27 / 13 + 1 = 3.
  for (int i = 0; i < 13; ++i) user.lCARDS.push_back(GameCardUtils::Make(deck[i] % 13 + 1, deck[i] / 13 + 1));
  pk.lREGUSER.push_back(std::move(user));
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

}  // namespace Banting
