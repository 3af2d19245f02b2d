/*
 * Plays the end of a round from four messages: the winner's and losers' looks, the opened hands,
 * the money result and the room jackpot. Func reads the shared socket buffer, Handle resolves
 * players to screen positions and hands an action to the action player, and the action's routine
 * looks up the seat views and drives them. The first three actions give the message's times to the
 * game main in their constructors, before TimeOf is asked for a length. The constructors also size
 * the timer stacks, so entries without a seat have to be filtered out earlier, in Handle.
 */
#include "games/domino/DominoResult.h"

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "games/domino/DominoBoard.h"
#include "games/domino/DominoCard.h"
#include "games/domino/DominoGameMain.h"
#include "games/domino/DominoMission.h"
#include "games/domino/DominoPlayerPos.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/coins/CoinEffManager.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"
#include "table/widgets/JackpotResult.h"

using platform::Vector3;

namespace {

using Key = Domino::EM_TIME_37;
using domino::TimeOf;
using table::Show;
using table::Shown;
using domino::SeatPosition;
using domino::PanelAt;
using domino::AnchorOf;
using domino::EnsureCount;

constexpr int kBones = 28;

// Both figures are taken from the message, with no sum over what the panel shows; a null panel is
// passed over.
void Settle(GamePlayer* panel, const stUSERMONEY& money) {
  if (!panel) return;
  panel->SetGap(money.stGAPMONEY.ToInt64());
  panel->SetHave(money.stHAVEMONEY.ToInt64());
}

}  // namespace

// ---- Domino_ShowWinner ---------------------------------------------------------------

void Domino_ShowWinner::Func() {
  if (auto pk = wire::TryRead<R_37_SHOWWINNER>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino_ShowWinner::Handle(const R_37_SHOWWINNER& pk) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->SetStep(pk.nSTEP);
  // The action is played even when this is negative: with no winner seat, every seat whose pad is
  // shown takes the loser look.
  const int winner = SeatPosition(pk.stWINNER.nSERIAL, "the winner");
  Kelvane::ActionPlayer::Play(std::make_shared<ShowWinner>(pk, winner));
}

Domino_ShowWinner::ShowWinner::ShowWinner(R_37_SHOWWINNER info, int winner) : _info(std::move(info)), _winner(winner) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->AddTimes(_info.lANITIME);
}

platform::Routine Domino_ShowWinner::ShowWinner::ActionRoutine() {
  Domino_GameMain* main = Domino_GameMain::Instance();
  if (!main) co_return;
  Domino_PlayerPos* winner = _winner < 0 ? nullptr : Domino_PlayerPos::At(_winner);
  for (const auto& ref : main->players) {
    Domino_PlayerPos* seat = ref.get();
    if (!seat || !Shown(seat->pad.get()) || seat == winner) continue;
    seat->SetHeart(0);
    seat->PlayLoseEff();
  }
  if (!winner) co_return;
  // The win animation needs nISALLREG 1, while the win effect below plays for any winner with a
  // seat. It runs on the seat and is not waited for, so this routine can end first.
  if (_info.nISALLREG == 1) winner->StartCoroutine(winner->WinAniStart());
  if (platform::Text* score = winner->scoreText.get(); Shown(score)) CC::AlphaTween(score, 0.0f, 0.5f);
  winner->PlayWinEff();
}

// ---- Domino_BoneOpen -------------------------------------------------------------------

void Domino_BoneOpen::Func() {
  if (auto pk = wire::TryRead<R_37_BONEOPEN>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino_BoneOpen::Handle(const R_37_BONEOPEN& pk) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->SetStep(pk.nSTEP);
  // The copy keeps the message's other fields and has its bone lists refilled from the accepted
  // entries, so what is dropped here gets no timer later.
  R_37_BONEOPEN kept = pk;
  kept.lBONEDATA.clear();
  int opened = 0;
  for (const st37_OPENDATA& entry : pk.lBONEDATA) {
    if (entry.lBONES.empty()) continue;
    if (SeatPosition(entry.stUSER.nSERIAL, "the bone open") < 0) continue;
    st37_OPENDATA seat = entry;
    seat.lBONES.clear();
    for (const st37_BONE& bone : entry.lBONES) {
      if (!DominoCardUtil::KnownFace(bone)) {
        platform::Log::Warning("domino: the bone open holds the unknown bone " + DominoCardUtil::ToCardString(bone) +
                               "; skipped");
        continue;
      }
      // The count runs over all seats, but the break leaves only the current one. Hands of 20, 10
      // and 5 known bones thus keep 20, 8 and 0; the routine passes over the entry left empty.
      if (opened == kBones) {
        platform::Log::Warning("domino: the bone open shows more than 28 bones; the rest is skipped");
        break;
      }
      seat.lBONES.push_back(bone);
      ++opened;
    }
    kept.lBONEDATA.push_back(std::move(seat));
  }
  Kelvane::ActionPlayer::Play(std::make_shared<BoneOpen>(std::move(kept)));
}

Domino_BoneOpen::BoneOpen::BoneOpen(R_37_BONEOPEN info) : _info(std::move(info)) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->AddTimes(_info.lANITIME);
  int b = 0;
  // One timer of each kind for each bone: hands of 3 and 5 give b = 8, and an open time of 0.4
  // makes 8 timers of 0.2 and 8 of 0.4.
  for (const st37_OPENDATA& entry : _info.lBONEDATA) b += static_cast<int>(entry.lBONES.size());
  // Both the count-up and the pause between bones read the open time.
  const float tOpen = TimeOf(Key::OPEN_BONE_TIME);
  _tcStackOpen = TimeContainer::Stack(b, tOpen * 0.5f, "BONEOPEN_OPEN");
  _tcStackDelay = TimeContainer::Stack(b, tOpen, "BONEOPEN_DELAY");
}

platform::Routine Domino_BoneOpen::BoneOpen::ActionRoutine() {
  TimeContainer::ContainClear("BONEPASS_TIMER", false);
  if (Domino_Board* board = Domino_Board::Instance()) board->ClearHeartLoopEff();
  // Every seat's hand is waited for, not only the last one started: a seat
  // with more bones still counting when the action ends would be overwritten
  // by the result's score show.
  std::vector<platform::Coroutine> opening;
  for (const st37_OPENDATA& entry : _info.lBONEDATA) {
    if (entry.lBONES.empty()) continue;
    const int position = domino::PositionOf(entry.stUSER.nSERIAL, "the bone open");
    Domino_PlayerPos* seat = position < 0 ? nullptr : Domino_PlayerPos::At(position);
    if (!seat) continue;
    Show(seat->padOver.get(), false);
    Show(seat->padWarning.get(), false);
    seat->StartCoroutine(seat->TurnPassOffRoutine());
    opening.push_back(seat->StartCoroutine(seat->BoneOpenRoutine(entry, _tcStackOpen, _tcStackDelay)));
  }
  // The hands already run side by side, so waiting for them in turn lasts only as long as the
  // slowest: 1, 3 and 2 seconds take 3, not 6.
  for (platform::Coroutine& hand : opening)
    if (hand.running()) co_await hand;
}

// ---- Domino_Result -----------------------------------------------------------------------

void Domino_Result::Func() {
  if (auto pk = wire::TryRead<R_37_RESULT>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino_Result::Handle(const R_37_RESULT& pk) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->SetStep(pk.nSTEP);
  R_37_RESULT kept = pk;
  kept.lUSER.clear();
  for (const st37_RESULT& entry : pk.lUSER)
    if (SeatPosition(entry.stUSER.nSERIAL, "a result entry") >= 0) kept.lUSER.push_back(entry);
  Kelvane::ActionPlayer::Play(std::make_shared<Result>(std::move(kept)));
}

Domino_Result::Result::Result(R_37_RESULT info) : _info(std::move(info)) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->AddTimes(_info.lANITIME);
  const int n = static_cast<int>(_info.lUSER.size());
  const float t33 = TimeOf(Key::RESULT_MISSION_ANITIME);
  const float t34 = TimeOf(Key::RESULT_MONEY_MOVE);
  const float t35 = TimeOf(Key::RESULT_DELAY);
  const float t37 = TimeOf(Key::RESULT_MISSION_FADETIME);
  std::vector<TimeSequence> sum;
  // The same limit as the hearts test in ActionRoutine, which pops from these stacks only for a
  // multiplier of 2 or more. Every seat but the winner's needs its share, two timers for the move
  // and one of each other kind: 4 entries give 3, 6, 3, 3 and 3.
  if (_info.nMISSION_MULTI > 1) {
    _tcStackScoreHide = TimeContainer::Stack(n - 1, t33, "RESULT_SCORE_HIDE");
    _tcStackHeartMove = TimeContainer::Stack(2 * n - 2, t33, "RESULT_HEART_MOVE");
    _tcStackHeartHide = TimeContainer::Stack(n - 1, 0.5f, "RESULT_HEART_HIDE");
    _tcStackMultiHide = TimeContainer::Stack(n - 1, t35, "RESULT_MULTI_HIDE");
    _tcStackScoreShow = TimeContainer::Stack(n - 1, t33, "RESULT_SCORE_SHOW");
    for (const TimeContainer::Stack& s :
         {_tcStackScoreHide, _tcStackHeartMove, _tcStackHeartHide, _tcStackMultiHide, _tcStackScoreShow})
      sum.emplace_back(s);
  }
  // Two timers for each loser, with at most n - 1 losers when somebody won: 4 entries give 6. If
  // all 4 lost, 8 are needed, and the routine makes up the difference with EnsureCount.
  _tcStackScoreMove = TimeContainer::Stack(2 * n - 2, t37, "RESULT_SCORE_MOVE");
  _tcStackMoneyShow = TimeContainer::Stack(n, t37, "RESULT_MONEY_SHOW");
  sum.emplace_back(_tcStackScoreMove);
  sum.emplace_back(_tcStackMoneyShow);
  // Summed before the routine takes any timer from the stacks. The coin flight has no timer here,
  // so its time is not in the sum.
  _tcStackSum = TimeContainer::StackSum(std::move(sum));
  // A move time of 2 gives a coinMoveTime of 1 and a coinDelayTime of 0.1.
  coinMoveTime = t34 * 0.5f;
  coinDelayTime = coinMoveTime / 10;
}

platform::Routine Domino_Result::Result::ActionRoutine() {
  Domino_GameMain* main = Domino_GameMain::Instance();
  if (!main) co_return;
  platform::Ref<Domino_GameMain> runner(main);
  const std::vector<st37_RESULT>& users = _info.lUSER;
  std::vector<platform::Ref<Domino_PlayerPos>> seats;
  std::vector<int> positions;
  int winner = -1;
  for (std::size_t i = 0; i < users.size(); ++i) {
    const int position = domino::PositionOf(users[i].stUSER.nSERIAL, "a result entry");
    positions.push_back(position);
    seats.emplace_back(position < 0 ? nullptr : Domino_PlayerPos::At(position));
    // The first entry with money above zero wins: results of -300, 500 and -200 make winner 1.
    // This is an index into users, not a screen position.
    if (winner < 0 && users[i].stRESULTMONEY.ToInt64() > 0) winner = static_cast<int>(i);
  }
  if (winner < 0) platform::Log::Info("domino: the result has no winner; only the money settles");
  platform::Ref<Domino_PlayerPos> winnerSeat = winner < 0 ? platform::Ref<Domino_PlayerPos>() : seats[static_cast<std::size_t>(winner)];

  // The own sound and voice; the winner's multiplier flies as a heart to
  // every other seat and multiplies its score.
  const bool hearts = _info.nMISSION_MULTI >= 2 && winnerSeat.get();
  Vector3 heartAt{0, 0, 0};
  if (Domino_PlayerPos* w = winnerSeat.get()) {
    // Read once before the flights start, so every heart leaves from the same point; a winner
    // without a heart view falls back to the seat's anchor.
    const Domino_MissionHeart* heart = w->heart.get();
    heartAt = heart ? heart->transform()->position() : AnchorOf(w);
  }
  platform::Coroutine last;
  for (std::size_t i = 0; i < users.size(); ++i) {
    Domino_PlayerPos* seat = seats[i].get();
    if (!seat) continue;
    const std::int64_t money = users[i].stRESULTMONEY.ToInt64();
    // Sounds follow the own seat alone. A result of exactly zero counts as lost for both the
    // effect and the voice.
    if (positions[i] == 0) {
      const std::string sex = GameUtils::st_mySex == 0 ? "M" : "W";
      table::PlayEffect(money > 0 ? "E_WIN" : "E_Lose", 1.0f);
      if (money >= 1) table::PlayVoice(sex + "_Win", 1.0f);
      else table::PlayVoice(sex + "_Lose", 1.0f);
    }
    // These routines run side by side with timers of equal length from each stack, so the wait
    // below is for the last one started.
    if (hearts && static_cast<int>(i) != winner)
      last = seat->StartCoroutine(seat->ResultHeartMoveRoutine(
          _info.nMISSION_MULTI, heartAt, _tcStackScoreHide.Pop(), _tcStackHeartMove, _tcStackHeartHide,
          _tcStackMultiHide.Pop(), _tcStackScoreShow.Pop()));
  }
  if (last.running()) co_await last;
  else co_await platform::NextFrame{};

  // The losers' scores grow and rise.
  const float t37 = TimeOf(Key::RESULT_MISSION_FADETIME);
  // Reset before the phase: if no seat starts a routine, there is nothing to wait for and the next
  // phase begins at once.
  last = {};
  for (std::size_t i = 0; i < users.size(); ++i) {
    Domino_PlayerPos* seat = seats[i].get();
    if (!seat || users[i].stRESULTMONEY.ToInt64() >= 0) continue;
    // Without a winner every seat may have lost: the stack grows to match.
    EnsureCount(_tcStackScoreMove, 2, t37, "RESULT_SCORE_MOVE");
    last = seat->StartCoroutine(seat->MoveScoreUpRoutine(_tcStackScoreMove));
  }
  if (last.running()) co_await last;

  // Every seat's money shows and settles; coins fly to the winner from
  // every other seat at once.
  CoinEffManager* coins = ResourceContainer::Get<CoinEffManager>();
  last = {};
  for (std::size_t i = 0; i < users.size(); ++i) {
    Domino_PlayerPos* seat = seats[i].get();
    if (!seat) continue;
    seat->SetResultMoney(users[i].stRESULTMONEY.ToInt64(), _tcStackMoneyShow.Pop());
    // The winner's panel settles only after the wait for the coins, so its total does not change
    // ahead of them. The others settle as their coins set off. With no winner, every panel found
    // settles here and no coins fly.
    if (static_cast<int>(i) == winner) continue;
    Settle(PanelAt(positions[i]), users[i].stHAVEMONEY);
    Domino_PlayerPos* to = winnerSeat.get();
    if (coins && to)
      last = coins->StartCoroutine(coins->CoinMoveEff_NOTC(AnchorOf(seat), AnchorOf(to), coinMoveTime, coinDelayTime,
                                                           coinScaleTime, false, coins->coinCount, true));
  }
  if (last.running()) co_await last;

  if (winner >= 0) Settle(PanelAt(positions[static_cast<std::size_t>(winner)]), users[static_cast<std::size_t>(winner)].stHAVEMONEY);
}

// ---- Domino_ResultJackpot -----------------------------------------------------------------

void Domino_ResultJackpot::Func() {
  if (auto pk = wire::TryRead<R_ID_RESULTJACKPOT>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino_ResultJackpot::Handle(const R_ID_RESULTJACKPOT& pk) {
  // Addressed by nTO_POS and not by a serial; a position that does not resolve ends the message
  // here, before any action is made.
  const int position = domino::PositionOf(pk.nTO_POS, "the room jackpot");
  if (position < 0) return;
  Kelvane::ActionPlayer::Play(std::make_shared<ResultJackpot>(pk, position));
}

Domino_ResultJackpot::ResultJackpot::ResultJackpot(R_ID_RESULTJACKPOT info, int position)
    : _info(std::move(info)), _position(position) {
  _tcSetMoney = TimeContainer("RESULTJACKPOT_SETMONEY", 0.5f, false);
}

platform::Routine Domino_ResultJackpot::ResultJackpot::ActionRoutine() {
  platform::Ref<GamePlayer> panel(PanelAt(_position));
  if (!panel.get()) {
    platform::Log::Warning("domino: the room jackpot goes to position " + std::to_string(_position) +
                           ", where no player sits; skipped");
    co_return;
  }
  JackpotResult* show = ResourceContainer::Get<JackpotResult>();
  // Find is the fallback for a view that is not registered. With neither, only the show is left
  // out and the money text still plays.
  if (!show) show = JackpotResult::Find();
  if (show) {
    GamePlayer* view = panel.get();
    const std::string nick = view->Nick();
    const Vector3 end = view->transform()->position();
    co_await show->StartResultRoutine(view, nick, _info.stJACKPOTMONEY.ToInt64(),
                                      _info.stHAVEMONEY.stGAPMONEY.ToInt64(), _info.stHAVEMONEY.stHAVEMONEY.ToInt64(),
                                      end, true);
  }
  // The show suspends this routine and the player may leave meanwhile, so the panel is read from
  // its Ref again and tested. The seat comes from the panel's roomIdx at this moment, not from
  // _position.
  GamePlayer* view = panel.get();
  Domino_PlayerPos* seat = view ? Domino_PlayerPos::At(view->roomIdx) : nullptr;
  if (!seat) co_return;
  co_await seat->StartCoroutine(seat->MoneyTextRoutine(_info.stRESULTTOTAL.ToInt64(), _tcSetMoney));
}

void AddDominoResultHandlers(platform::GameObject* host) {
  if (!host) return;
  host->AddComponent<Domino_ShowWinner>();
  host->AddComponent<Domino_BoneOpen>();
  host->AddComponent<Domino_Result>();
  host->AddComponent<Domino_ResultJackpot>();
}
