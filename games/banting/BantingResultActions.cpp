#include "games/banting/BantingResultActions.h"

#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "games/banting/BantingGameMain.h"
#include "games/banting/BantingHeart.h"
#include "games/banting/BantingMission.h"
#include "games/banting/BantingPlayerPos.h"
#include "games/banting/BantingReentry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/ui/RichText.h"
#include "shell/coins/CoinEffManager.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"
#include "table/widgets/JackpotResult.h"

void AddBantingResultHandlers(platform::GameObject* host) {
  host->AddComponent<Banting::Banting_Result>();
  host->AddComponent<Banting::Banting_SystemJackpot>();
  host->AddComponent<Banting::Banting_ResultJackpot>();
  host->AddComponent<Banting::Banting_GameState>();
}

namespace Banting {

namespace {

platform::Routine Await(platform::Coroutine c) {
  if (c) co_await c;
}

// The object the actions' own waits run on: the table's state, else the
// action player.
platform::Behaviour* Runner() {
  if (BantingGameMain* main = BantingGameMain::Get()) return main;
  return Kelvane::ActionPlayer::Instance();
}

// One player of a message at the table: its screen position, seat view and
// seat part. Absent when the serial maps to no seat or the seat shows nobody.
struct Seat {
  int position = -1;
  platform::Ref<GamePlayer> view;
  platform::Ref<BantingPlayerPos> part;
  explicit operator bool() const { return view && part; }
};

Seat FindSeat(const stUSER_BASE& user, const std::string& what) {
  Seat s;
  s.position = SeatOf(user, what);
  if (s.position < 0) return s;
  s.view = GamePlayer::Shown(s.position);
  s.part = BantingPlayerPos::At(s.position);
  if (!s)
    platform::Log::Warning("banting: " + what + " names serial " + std::to_string(user.nSERIAL) +
                           ", whose seat shows nobody; skipped");
  return s;
}

// The world position of a seat's money label (the seat view itself without one).
platform::Vector3 HaveLabelAt(GamePlayer* view) {
  if (platform::Text* label = view->lbHave.get()) return label->transform()->position();
  return view->transform()->position();
}

BantingHeart* MissionHeart() {
  BantingMission* mission = ResourceContainer::Get<BantingMission>();
  return mission ? mission->heart.get() : nullptr;
}

JackpotResult* JackpotShow() {
  if (auto* show = ResourceContainer::Get<JackpotResult>("JackpotResult")) return show;
  return JackpotResult::Find();
}

}  // namespace

// ---------------------------------------------------------------------------
// The result.

void Banting_Result::Func() {
  if (std::optional<R_41_RESULT> pk = ReadMessage<R_41_RESULT>()) Handle(std::move(*pk));
}

void Banting_Result::Handle(R_41_RESULT pk) {
  SetStep(pk.nSTEP);
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

Banting_Result::Action::Action(R_41_RESULT info)
    : BantingAction("R_41_RESULT", CardId(), std::vector<std::string>{"Card", "Mission"}, info.lANITIME),
      _info(std::move(info)) {
  for (const st41_RESULT& u : _info.lUSER) (u.nRANK == 1 ? _winUsers : _loseUsers).push_back(u);
  const float alpha = GetTime(E_TIME::ALPHA_VIEW);
  _tcStep = Timer("RESULT_STEP", static_cast<float>(_info.nSTEPTIME) / 1000.0f);
  _tcHeartEff = Timer("RESULT_HEART_EFF", alpha);
  _tcStackHeartClear = Stack("RESULT_HEART_CLEAR", 2, alpha);
  _tcWinView = Timer("RESULT_WIN_VIEW", alpha);
  _tcStackMoneyShow = Stack("RESULT_MONEY_SHOW", static_cast<int>(_info.lUSER.size()), alpha);
  coinMoveTime = GetTime(E_TIME::MONEY_MOVE) / 2.0f;
  coinDelayTime = coinMoveTime / 10.0f;
}

platform::Routine Banting_Result::Action::ActionRoutine() {
  // 1. The step's own time runs beside everything that follows.
  platform::Coroutine stepWait = CC::Wait(Runner(), _tcStep);

  BantingGameMain* main = BantingGameMain::Get();
  const bool spReg = main && main->bSpReg;
  platform::Ref<BantingHeart> heart = MissionHeart();
  bool heartGlow = false;

  // Every row's seat, found once (a row of nobody is logged once and skipped).
  std::vector<Seat> winSeats, loseSeats;
  std::vector<Seat> seats;
  for (const st41_RESULT& u : _info.lUSER) {
    seats.push_back(FindSeat(u.stUSER, "the result"));
    (u.nRANK == 1 ? winSeats : loseSeats).push_back(seats.back());
  }

  // 2. Every seat's pass mark goes; the own sound and voice; the winners' effect.
  for (std::size_t i = 0; i < seats.size(); ++i) {
    const Seat& s = seats[i];
    const st41_RESULT& u = _info.lUSER[i];
    if (!s) continue;
    s.part->PassOff();
    const bool winner = u.nRANK == 1;
    if (s.position == 0) {
      // After a special registration the effect takes its "_SP" variant; the voice has none.
      table::PlayEffect(winner ? (spReg ? "E_WIN_SP" : "E_WIN") : (spReg ? "E_LOSE_SP" : "E_LOSE"), 1.0f);
      const std::string sex = GameUtils::st_mySex != 0 ? "F" : "M";
      if (winner)
        table::PlayVoice(sex + "_WIN_" + std::to_string(platform::Random::Range(1, 4)), 1.0f);
      else
        table::PlayVoice(sex + "_DEFEAT_1", 1.0f);
    }
    if (!winner) continue;
    s.part->PlayWinEff();
    if (!u.lPENALTY.empty())
      if (BantingHeart* h = heart.get()) {
        h->StartCoroutine(h->PlayHeartEff(_tcHeartEff, true));
        heartGlow = true;
      }
  }

  // 3. A held heart that no winner's settlement keeps fades out.
  if (BantingHeart* h = heart.get(); h && !heartGlow && h->index != -1) h->ClearWithAlpha(_tcStackHeartClear);
  co_await CC::Wait(Runner(), _tcWinView);

  // 4. Every loser's money counts, and coins fly from it to every winner.
  bool sound = true;
  CoinEffManager* coins = ResourceContainer::Get<CoinEffManager>();
  for (std::size_t l = 0; l < _loseUsers.size(); ++l) {
    const Seat& from = loseSeats[l];
    const st41_RESULT& loser = _loseUsers[l];
    if (!from) continue;
    from.view->SetGap(loser.stHAVEMONEY.stGAPMONEY.ToInt64());
    from.view->SetHave(loser.stHAVEMONEY.stHAVEMONEY.ToInt64());
    from.part->RollMoneyText(loser.stRESULTMONEY.ToInt64(), _tcStackMoneyShow.Pop());
    if (!coins) continue;
    for (const Seat& to : winSeats) {
      if (!to) continue;
      // The flight's launch runs on the loser's seat part.
      from.part->StartCoroutine(coins->CoinMoveEff_NOTC(HaveLabelAt(from.view.get()), HaveLabelAt(to.view.get()),
                                                        coinMoveTime, coinDelayTime, coinScaleTime, false, 0, sound));
      sound = false;
    }
  }
  // The launch of the flights ends a frame after the coins leave, and the
  // winners are paid then; without a flight the result goes on at the next
  // frame all the same.
  co_await platform::NextFrame{};

  // 5. The winners' money counts.
  for (std::size_t w = 0; w < _winUsers.size(); ++w) {
    const Seat& s = winSeats[w];
    const st41_RESULT& winner = _winUsers[w];
    if (!s) continue;
    s.view->SetGap(winner.stHAVEMONEY.stGAPMONEY.ToInt64());
    s.view->SetHave(winner.stHAVEMONEY.stHAVEMONEY.ToInt64());
    s.part->RollMoneyText(winner.stRESULTMONEY.ToInt64(), _tcStackMoneyShow.Pop());
  }

  // 6. The action lasts the whole step.
  co_await Await(stepWait);
}

// ---------------------------------------------------------------------------
// The system jackpot.

void Banting_SystemJackpot::Func() {
  if (std::optional<R_41_SYSTEMJACKPOT> pk = ReadMessage<R_41_SYSTEMJACKPOT>()) Handle(std::move(*pk));
}

void Banting_SystemJackpot::Handle(R_41_SYSTEMJACKPOT pk) {
  SetStep(pk.nSTEP);
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

Banting_SystemJackpot::Action::Action(R_41_SYSTEMJACKPOT info)
    : BantingAction("R_41_SYSTEMJACKPOT", CardId(), CardCancel(), info.lANITIME), _info(std::move(info)) {
  _tcSetMoney = Timer("SYSTEMJACKPOT_SETMONEY", 0.5f);
}

platform::Routine Banting_SystemJackpot::Action::ActionRoutine() {
  Seat s = FindSeat(_info.stUSER, "the system jackpot");
  if (!s) co_return;
  if (JackpotResult* show = JackpotShow()) {
    GamePlayer* view = s.view.get();
    co_await show->StartResultRoutine(view, view->Nick(), _info.stJACKPOTMONEY.ToInt64(),
                                      _info.stHAVEMONEY.stGAPMONEY.ToInt64(), _info.stHAVEMONEY.stHAVEMONEY.ToInt64(),
                                      view->transform()->position(), false);
  }
  // The seat's amount rolls on to the total, shown even when it was hidden.
  if (BantingPlayerPos* part = s.part.get()) co_await part->MoneyTextRoutine(_info.stRESULTTOTAL.ToInt64(), _tcSetMoney);
}

// ---------------------------------------------------------------------------
// The room jackpot.

void Banting_ResultJackpot::Func() {
  if (std::optional<R_ID_RESULTJACKPOT> pk = ReadMessage<R_ID_RESULTJACKPOT>()) Handle(std::move(*pk));
}

void Banting_ResultJackpot::Handle(R_ID_RESULTJACKPOT pk) {
  Kelvane::ActionPlayer::Play(std::make_shared<ResultJackpot>(std::move(pk)));
}

Banting_ResultJackpot::ResultJackpot::ResultJackpot(R_ID_RESULTJACKPOT info)
    : BantingAction("R_ID_RESULTJACKPOT", std::string("ResultJackpot"), std::nullopt, {}), _info(std::move(info)) {
  _tcSetMoney = Timer("RESULTJACKPOT_SETMONEY", 0.5f);
}

platform::Routine Banting_ResultJackpot::ResultJackpot::ActionRoutine() {
  stUSER_BASE winner;
  winner.nSERIAL = _info.nTO_POS;
  Seat s = FindSeat(winner, "the room jackpot");
  if (!s) co_return;
  if (JackpotResult* show = JackpotShow()) {
    GamePlayer* view = s.view.get();
    co_await show->StartResultRoutine(view, view->Nick(), _info.stJACKPOTMONEY.ToInt64(),
                                      _info.stHAVEMONEY.stGAPMONEY.ToInt64(), _info.stHAVEMONEY.stHAVEMONEY.ToInt64(),
                                      view->transform()->position(), true);
  }
  // Only a money label on show rolls on to the total.
  BantingPlayerPos* part = s.part.get();
  if (!part) co_return;
  platform::Text* label = part->moneyText.get();
  if (label && label->gameObject()->activeInHierarchy())
    co_await part->MoneyTextRoutine(_info.stRESULTTOTAL.ToInt64(), _tcSetMoney);
}

}  // namespace Banting
