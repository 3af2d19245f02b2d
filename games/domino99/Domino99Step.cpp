/*
 * Drives the table through one hand: each server step is bound to a method that updates the seats,
 * the bet bar, the pot and the chip stacks. The blind marks who is in the hand, the turn steps run
 * the countdowns, and the payout works from the results stored on each player. The payout is a
 * timetable of delayed calls laid out in one go, each of which runs only while its step is still
 * current. Objects are looked up afresh at each step, delayed calls hold references that may have
 * gone null, and the clean-up step resets what the hand left behind.
 */
#include "games/domino99/Domino99Step.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "games/domino99/Domino99Card.h"
#include "games/domino99/Domino99GameUi.h"
#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Pots.h"
#include "games/domino99/Domino99Room.h"
#include "games/domino99/Domino99Score.h"
#include "games/domino99/Domino99Shuffle.h"
#include "games/domino99/Domino99Timer.h"
#include "platform/engine/Chain.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "shell/skeletal/SpineUtil.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"

namespace Domino99 {

namespace {

using platform::SpriteRenderer;
using platform::Vector3;

// These lookups give null when nothing is registered under the name, which is why the callers test
// the result.
Domino99_PotGold* Pot() { return ResourceContainer::Get<Domino99_PotGold>("PotGold"); }
Domino99_SideMoney* Side() { return ResourceContainer::Get<Domino99_SideMoney>("SideGold"); }
Domino99_PlayerPad* OwnPad() { return ResourceContainer::Get<Domino99_PlayerPad>("MyPlayerPad"); }
Domino99_NumberTimer* CardSetTimer() { return ResourceContainer::Get<Domino99_NumberTimer>("CardSetTimer"); }

// True also means that OwnPad() is not null, which the callers rely on when they use it without a
// test of their own.
bool OwnPadShown() {
  Domino99_PlayerPad* pad = OwnPad();
  return pad && pad->gameObject()->activeInHierarchy();
}

Domino99_Player* PlayerOf(GamePlayer* view) {
  return view ? view->gameObject()->GetComponent<Domino99_Player>() : nullptr;
}

// The seat views on the table, in pool order, that pass the filter.
template <class F>
std::vector<Domino99_Player*> Players(F keep) {
  std::vector<Domino99_Player*> out;
  // Without a pool the list is empty, so the step methods simply loop over nothing.
  if (!ResourcePool::Instance()) return out;
  for (GamePlayer* view : ResourcePool::GetAll<GamePlayer>())
    if (Domino99_Player* p = PlayerOf(view); p && keep(p)) out.push_back(p);
  return out;
}
std::vector<Domino99_Player*> Seated() {
  return Players([](Domino99_Player* p) { return p->isSit; });
}

// The seat view of a serial; none while the room's seats are unknown or the
// serial has no seat.
GamePlayer* ViewOf(int serial) {
  if (GameUtils::st_maxPlayer <= 0 || GameUtils::st_mySerial < 0 || !ResourcePool::Instance()) return nullptr;
  const int position = GameUtils::ConvertToRoomIdx(serial);
  return position < 0 ? nullptr : ResourcePool::FindPlayer<GamePlayer>(position);
}

// The chip stacks taken from the pool and on the table.
std::vector<Domino99_PotGold*> Piles() {
  return ResourcePool::Instance() ? ResourcePool::GetAll<Domino99_PotGold>() : std::vector<Domino99_PotGold*>{};
}

// A stack's shown chips, in order up to the first hidden one.
std::vector<SpriteRenderer*> ShownCoins(Domino99_PotGold* pile) {
  std::vector<SpriteRenderer*> out;
  if (!pile) return out;
  for (const auto& ref : pile->render) {
    SpriteRenderer* coin = ref.get();
    if (!coin || !coin->gameObject()->activeSelf()) break;
    out.push_back(coin);
  }
  return out;
}

// Falls back to the origin when the player has no view or its seat has no betting place.
Vector3 BettingPoint(Domino99_Player* player) {
  GamePlayer* view = player ? player->View() : nullptr;
  Domino99_PlayerPos* pos = view ? Domino99_PlayerPos::At(view->roomIdx) : nullptr;
  return pos && pos->bettingPos ? pos->bettingPos->position() : Vector3{};
}

// The payout's tuned times, with the tunables' defaults when the scene has none.
struct PayoutTimes {
  float winCoinBetPosMoveTime = 2.0f;
  float cardWithCoinFadeOutWin = 0.5f;
  float convertSideMoneyFadeTime = 0.3f;
  float convertSideMoneyAlphaTime = 0.5f;
  float m_sideChipMovePosTime = 0.5f;
  float w_sideMovePosTime = 1.3f;
  float w_sideFadeTime = 0.5f;
  float w_popSideMoney = 1.5f;
  TweenCurve chipMoveCurve;
};

// The values are copied once when the payout starts, so its whole timetable uses one consistent
// set.
PayoutTimes Tuning() {
  PayoutTimes t;
  if (const Domino99_ControlVariable* v = Domino99_ControlVariable::Find()) {
    t.winCoinBetPosMoveTime = v->winCoinBetPosMoveTime;
    t.cardWithCoinFadeOutWin = v->cardWithCoinFadeOutWin;
    t.convertSideMoneyFadeTime = v->convertSideMoneyFadeTime;
    t.convertSideMoneyAlphaTime = v->convertSideMoneyAlphaTime;
    t.m_sideChipMovePosTime = v->m_sideChipMovePosTime;
    t.w_sideMovePosTime = v->w_sideMovePosTime;
    t.w_sideFadeTime = v->w_sideFadeTime;
    t.w_popSideMoney = v->w_popSideMoney;
    t.chipMoveCurve = v->chipMoveCurve;
  }
  return t;
}

// The short money text of a win: three digits, trailing zeros removed.
std::string Short(std::int64_t amount) { return NumberUtil::ToStringWithKMB(amount, false, 3, true, false); }

// A coin's face label (the first child of its slot).
platform::RichTextLabel* FaceOf(SpriteRenderer* coin) { return Domino99_PotGold::LabelOf(coin); }

}  // namespace

// A method bound with Step gets just a float; one bound with StepPacket gets the whole record,
// with the serial, the step time and the start or end mark.
void Domino99_Step::Bind(Table& t) {
  using S = GAME_STEP_DOMINO99;
  t.Step(StepNo(S::IS_STOP), &Domino99_Step::Stop);
  t.StepPacket(StepNo(S::IS_BLIND_BETTING), &Domino99_Step::BlindBetting);
  t.StepPacket(StepNo(S::IS_BASIC_SHUFFLE), &Domino99_Step::BasicShuffle);
  t.StepPacket(StepNo(S::IS_USER_SHUFFLE), &Domino99_Step::UserShuffle);
  t.StepPacket(StepNo(S::IS_TURN_BET_1ST), &Domino99_Step::TurnBet1st);
  t.StepPacket(StepNo(S::IS_TURN_BET_1ST_END), &Domino99_Step::TurnBet1stEnd);
  t.StepPacket(StepNo(S::IS_TURN_BET_2ND), &Domino99_Step::TurnBet2nd);
  t.StepPacket(StepNo(S::IS_TURN_BET_2ND_END), &Domino99_Step::TurnBet2ndEnd);
  t.StepPacket(StepNo(S::IS_CARD_SET), &Domino99_Step::CardSet);
  t.Step(StepNo(S::IS_GAMEEND), &Domino99_Step::GameEnd);
  t.StepPacket(StepNo(S::IS_WINNER_ANI), &Domino99_Step::WinnerAni);
  t.StepPacket(StepNo(S::IS_OTHERS_ANI), &Domino99_Step::OthersAni);
  t.StepPacket(StepNo(S::IS_LAST_ANI), &Domino99_Step::LastAni);
  t.Step(StepNo(S::IS_CLEAR), &Domino99_Step::Clear);
}

void Domino99_Step::Stop(float) {}

// ---- blind, shuffle and cut ---------------------------------------------------------

void Domino99_Step::BlindBetting(const R_ID_GAMESTEP& pk) {
  // A zero mark is the opening of a step. Without this test the closing packet would take the
  // blinds a second time.
  if (pk.nSTART_END != 0) return;
  Domino99_SideMoney* side = Side();
  Domino99_PotGold* pot = Pot();
  Domino99_GameUi* bar = Domino99_GameUi::Find();
  Domino99_ChipMove* area = Domino99_ChipMove::Find();
  // The side money is emptied before the loop below counts the players of the new hand into it.
  if (side) side->Clear();
  const std::int64_t ante = Domino99_PotGold::Ante();
  std::int64_t total = 0;
  for (Domino99_Player* player : Seated()) {
    // The payout pays and animates players by this mark, not by who is seated at that time.
    player->isPlay = true;
    if (side) ++side->playUserCount;
    GamePlayer* view = player->View();
    if (view && GameUtils::CheckMySerial(view->roomSerial) && bar) bar->SetBlind(false);
    const std::int64_t have = view ? view->Have() : 0;
    // A player short of the ante puts in what is left: with 300 and an ante of 500 the blind is
    // 300, the stack shows 0 and the total grows by 300.
    const std::int64_t blind = std::min(have, ante);
    if (view) view->SetHave(have - blind);
    total += blind;
    Domino99_PotGold* pile = ResourcePool::Pop<Domino99_PotGold>(blind);
    // Each pile gets the next sorting number. Counting up also moves the number off its cleared
    // value, which tells Clear that there are piles to return.
    if (pot) pile->SortingOrderCoin(++pot->thisBettingSort);
    pile->transform()->SetPosition(BettingPoint(player));
    table::PlayEffect("GAME_BET", 1.0f);
    if (area) area->MoveCoin(pile, false);
  }
  if (bar) bar->SetRaiseMoney(total);
  // The label follows half a second after the chips set off; the pot may be gone by then, so it is
  // held by reference.
  platform::Ref<Domino99_PotGold> held(pot);
  platform::StartChain(this).Wait(0.5f).Call([held, total] {
    Domino99_PotGold* p = held.get();
    if (!p) return;
    p->gameObject()->SetActive(true);
    p->Clear();
    p->SetMoneyText(total);
  });
}

void Domino99_Step::BasicShuffle(const R_ID_GAMESTEP& pk) {
  if (pk.nSTART_END != 0) return;
  // The animation object stays shown after the step and is hidden by the first turn.
  if (platform::GameObject* ani = table::RegisteredObject("CardShuffleAni")) {
    ani->SetActive(true);
    if (auto* spine = ani->GetComponent<platform::SkeletonAnimation>()) SpineUtil::Play(spine, "animation", false, 0);
  }
  // The waits add up, so the sounds come at 0.1, 1.35 and 1.9 seconds from the start of the step.
  platform::StartChain(this)
      .Wait(0.1f)
      .Call([] { table::PlayEffect("SHUFFLE_CARD", 1.0f); })
      .Wait(1.25f)
      .Call([] { table::PlayEffect("SHUFFLE_CARD_SLIDE", 1.0f); })
      .Wait(0.55f)
      .Call([] { table::PlayEffect("SHUFFLE_CARD_SLIDE", 1.0f); });
}

void Domino99_Step::UserShuffle(const R_ID_GAMESTEP& pk) {
  if (pk.nSTART_END != 0) return;
  // Opening the panel converts the cutter's serial to a screen position, which needs the seat
  // count and the own serial.
  if (GameUtils::st_maxPlayer <= 0 || GameUtils::st_mySerial < 0) {
    platform::Log::Warning("domino99: the cut step came before the room's seats are known; skipped");
    return;
  }
  if (Domino99_UserShuffle* cut = Domino99_UserShuffle::Find())
    cut->Active(pk.stUSER.nSERIAL, static_cast<float>(pk.nSTEPTIME) / 1000.0f);
  table::PlayEffect("SHUFFLE_CARD_END", 1.0f);
}

// ---- the betting rounds ---------------------------------------------------------------

void Domino99_Step::TurnBet(const R_ID_GAMESTEP& pk) {
  if (pk.nSTART_END != 0) return;
  TimeContainer timer("TURNBET_TIMER", static_cast<float>(pk.nSTEPTIME) / 1000.0f, false);
  // A negative own serial means it is not known yet, so no turn is taken for the own one.
  const bool mine = GameUtils::st_mySerial >= 0 && GameUtils::CheckMySerial(pk.stUSER.nSERIAL);
  if (mine) table::PlayEffect("GAME_TURN", 1.0f);
  Domino99_Player* player = PlayerOf(ViewOf(pk.stUSER.nSERIAL));
  if (!player) return;
  player->OnTimer(timer);
  player->OffBetType();
  if (Domino99_GameUi* bar = Domino99_GameUi::Find()) bar->isMyTurn = mine;
}

void Domino99_Step::TurnBet1st(const R_ID_GAMESTEP& pk) {
  // Hidden ahead of TurnBet's start test, so either packet of the step takes the shuffle animation
  // away.
  if (platform::GameObject* ani = table::RegisteredObject("CardShuffleAni")) ani->SetActive(false);
  TurnBet(pk);
}

void Domino99_Step::TurnBet2nd(const R_ID_GAMESTEP& pk) { TurnBet(pk); }

// Closes the first round: the buttons are locked, the call amount goes back to 0 and the bet marks
// stay readable for one more second.
void Domino99_Step::TurnBet1stEnd(const R_ID_GAMESTEP& pk) {
  if (pk.nSTART_END != 0) return;
  if (Domino99_GameUi* bar = Domino99_GameUi::Find()) {
    bar->SetDisableAllButton(true);
    bar->betMoney = 0;
  }
  for (Domino99_Player* player : Seated()) {
    platform::Ref<Domino99_Player> held(player);
    platform::StartChain(this).Wait(1.0f).Call([held] {
      if (Domino99_Player* p = held.get()) p->OffBetType();
    });
    // The first round's stake, which the side money counts beside the second's.
    player->firstBetMoney = player->thisBetMoney;
  }
}

// Closes the second round in the same way, but leaves the call amount and the stored first stake
// alone.
void Domino99_Step::TurnBet2ndEnd(const R_ID_GAMESTEP& pk) {
  if (pk.nSTART_END != 0) return;
  if (Domino99_GameUi* bar = Domino99_GameUi::Find()) bar->SetDisableAllButton(true);
  for (Domino99_Player* player : Seated()) {
    platform::Ref<Domino99_Player> held(player);
    platform::StartChain(this).Wait(1.0f).Call([held] {
      if (Domino99_Player* p = held.get()) p->OffBetType();
    });
  }
}

// ---- the pairs and the end of play ------------------------------------------------------

void Domino99_Step::CardSet(const R_ID_GAMESTEP& pk) {
  // Done for both the opening and the closing packet, so no bet mark lies over the hands while the
  // pairs are set.
  for (Domino99_Player* player : Seated()) player->OffBetType();
  if (pk.nSTART_END == 0) {
    Domino99_GameUi* bar = Domino99_GameUi::Find();
    if (bar) bar->SetDisableAllButton(true);
    // A round resumed from a snapshot lost a second of its countdown on the way in.
    float seconds = static_cast<float>(pk.nSTEPTIME) / 1000.0f;
    // A step time of 10000 gives 10 seconds, or 9 in a resumed round.
    if (bar && bar->isCardSetGameState) seconds -= 1.0f;
    if (Domino99_NumberTimer* timer = CardSetTimer())
      timer->StartTimer(TimeContainer("STEP_CARDSET_TIMER", seconds, false));
    return;
  }
  // The closing packet ends the arranging of the own bones.
  if (OwnPadShown()) OwnPad()->SetActiveMix(false);
}

// Ends everything that still counts down or shows from play: the pair countdown, the own pad's
// arranging, the all-in animations and the seat timers. It has no start or end mark to test.
void Domino99_Step::GameEnd(float) {
  if (Domino99_NumberTimer* timer = CardSetTimer()) timer->StopTimer();
  if (OwnPadShown()) OwnPad()->SetActiveMix(false);
  for (Domino99_Player* player : Seated()) {
    // The reference may be empty, so it is tested before its object is asked whether it shows.
    if (platform::SkeletonAnimation* allIn = player->s_AllIn.get(); allIn && allIn->gameObject()->activeSelf())
      allIn->gameObject()->SetActive(false);
    player->OffTimer();
  }
}

// ---- the payout -------------------------------------------------------------------------

void Domino99_Step::AtPayout(float t, std::function<void()> f) {
  platform::StartChain(this).Wait(t).Call([f = std::move(f)] {
    if (GameStepHandler::CurrentStep() == StepNo(GAME_STEP_DOMINO99::IS_WINNER_ANI)) f();
  });
}

// Lays out the whole payout at once. All times count from this call, so steps that depend on each
// other are ordered by their numbers alone. The result fields of the players must be filled before
// the step arrives.
void Domino99_Step::WinnerAni(const R_ID_GAMESTEP& pk) {
  if (pk.nSTART_END != 0) return;
  const PayoutTimes v = Tuning();
  const float T = v.winCoinBetPosMoveTime;
  const int R = pk.stUSER.nSERIAL;  // the server's rank value of the step
  const std::int64_t A = Domino99_PotGold::Ante();
  Domino99_PotGold* pot = Pot();
  // This time sets when the coins leave and when the pot label changes; 2.5 seconds stand in when
  // there is no pot.
  const float aTime = pot ? pot->_aTime : 2.5f;
  const TweenCurve curve = v.chipMoveCurve;
  const std::vector<Domino99_Player*> players = Players([](Domino99_Player* p) { return p->isPlay; });
  // The list is taken before the winners' own share piles are popped from the pool, so returning
  // these piles later does not touch the shares.
  std::vector<platform::Ref<Domino99_PotGold>> piles;
  for (Domino99_PotGold* pile : Piles()) piles.emplace_back(pile);
  // W counts the players who get money, whatever their rank. With none, no branch below moves the
  // piles and they stay until Clear.
  const int W = static_cast<int>(
      std::count_if(players.begin(), players.end(), [](Domino99_Player* p) { return p->resultMoney > 0; }));
  // The bones of the cut are still lying faded on the pile; this hides them and makes the panel
  // ready for the next hand.
  if (Domino99_UserShuffle* cut = Domino99_UserShuffle::Find()) cut->Clear();

  // 1. The piles: one winner gathers them at once; several split each pile into columns.
  if (W == 1) {
    for (const auto& ref : piles)
      if (Domino99_PotGold* pile = ref.get())
        for (SpriteRenderer* coin : ShownCoins(pile)) pile->CombineCoin(coin, -160, -3, 70, 25, false);
  } else if (W >= 2) {
    for (const auto& ref : piles) {
      AtPayout(v.w_sideMovePosTime, [ref, W, move = v.m_sideChipMovePosTime, curve] {
        Domino99_PotGold* pile = ref.get();
        if (!pile) return;
        int c = 0;
        for (SpriteRenderer* coin : ShownCoins(pile)) {
          // Deals the coins in turn over W columns 20 apart, centred on 0. With three winners the
          // columns are at -20, 0 and 20, and the fourth coin goes to the first again.
          const Vector3 to{static_cast<float>(c * 20 - W * 10 + 10), 3, 100};
          CC::Move(coin, to, TimeContainer(move), curve);
          if (++c == W) c = 0;
        }
      });
      // The split piles leave once the columns have had time to show: with the default times they
      // form at 1.3 seconds and fade from 1.8.
      AtPayout(v.w_sideMovePosTime + v.w_sideFadeTime, [ref, fade = v.convertSideMoneyFadeTime] {
        if (Domino99_PotGold* pile = ref.get()) pile->Back(fade);
      });
    }
  }

  // 2. Each player in the hand.
  auto allMain = std::make_shared<bool>(true);
  auto mainShare = std::make_shared<std::int64_t>(0);
  int P = 0;
  for (Domino99_Player* player : players) {
    platform::Ref<Domino99_Player> held(player);
    const int rank = player->winType;
    const std::int64_t won = player->resultMoney;
    // Separate shares are needed just for several winners. A single winner takes the piles already
    // on the table, and allMain stays true for that case.
    if (won > 0 && W > 1) {
      if (rank > 1) *allMain = false;
      if (rank == 1) *mainShare += won;
      // The same formula as for the coin columns, so each share appears where its column formed:
      // two winners get -10 and 10.
      const float x = static_cast<float>(P * 20 - W * 10 + 10);
      ++P;
      // With the defaults the shares fade in from 1.5 seconds, while the old piles go from 1.8, so
      // the chips seem to pass from one to the other.
      AtPayout(v.w_popSideMoney, [held, won, x, alpha = v.convertSideMoneyAlphaTime] {
        Domino99_Player* p = held.get();
        if (!p) return;
        Domino99_PotGold* pile = ResourcePool::Pop<Domino99_PotGold>(won);
        pile->SortingOrderCoin(100);
        for (SpriteRenderer* coin : ShownCoins(pile)) {
          CC::AlphaTween(coin, 0.0f, 1.0f, TimeContainer(alpha));
          if (platform::RichTextLabel* face = FaceOf(coin)) CC::AlphaTween(face, 0.0f, 1.0f, TimeContainer(alpha));
          pile->CombineCoin(coin, -160, -3, 75, 25, true);
        }
        pile->transform()->SetPosition({x, 0, 100});
        // The flight and the return find the share through this field, so w_popSideMoney has to
        // stay below the time the coins fly.
        p->movePotGold = pile;
      });
    }

    // b. The hand fades from the table.
    AtPayout(3.4f, [held, fade = v.cardWithCoinFadeOutWin] {
      Domino99_Player* p = held.get();
      if (!p) return;
      for (Domino99_Score* s : {p->score1.get(), p->score2.get()})
        if (s && s->scoreNum) CC::AlphaTween(s->scoreNum.get(), 0.0f, TimeContainer(fade));
      if (Domino99_ScoreBG* bg = p->scoreBG.get(); bg && bg->spineScoreBG)
        CC::AlphaTween(bg->spineScoreBG.get(), 0.0f, TimeContainer(fade));
      for (Domino99_Card* card : p->Cards())
        if (SpriteRenderer* r = card->render.get()) CC::AlphaTween(r, 0.0f, TimeContainer(fade));
    });
    AtPayout(3.8f, [held] {
      Domino99_Player* p = held.get();
      if (Domino99_ScoreBG* bg = p ? p->scoreBG.get() : nullptr; bg && bg->spineScoreBG)
        bg->spineScoreBG->AnimationState().ClearTracks();
    });
    AtPayout(3.9f, [held] {
      if (Domino99_Player* p = held.get()) {
        p->ScoreIsStartControl(false);
        p->ClearJokbo();
      }
    });

    // c. and d. The win or the loss, then the coins' flight to a winner.
    const float t1 = 0.1f;
    // Switches the win effect off for every player in the hand. It is queued ahead of the call
    // that switches it on for rank 1 at the same 0.1 seconds; the other way round the winner's
    // effect would be lost.
    AtPayout(t1, [held, R] {
      Domino99_Player* p = held.get();
      if (!p) return;
      p->PlayWinEffect(false);
      if (p->resultMoney >= 1) return;
      GamePlayer* view = p->View();
      // The losing sound is for the own seat, and not when the player's rank equals the rank value
      // of the step.
      if (view && GameUtils::CheckMySerial(view->roomSerial) && p->winType != R) table::PlayEffect("RESULT_LOSE", 1.0f);
    });
    // A player without a gain just loses the bet mark; everything after this is for winners.
    if (won < 1) {
      AtPayout(0.5f, [held] {
        if (Domino99_Player* p = held.get()) p->OffBetType();
      });
      continue;
    }
    // Ranks other than 1 are paid a second later. With the defaults t2 is 2.6, so among several
    // winners rank 1 flies at 3.2 seconds and the others at 4.2.
    const float D = rank != 1 ? 1.0f : 0.0f;
    const float t2 = t1 + aTime;
    AtPayout(t1, [held, rank] {
      Domino99_Player* p = held.get();
      if (!p) return;
      table::PlayEffect("GAME_BET", 1.0f);
      if (rank == 1) p->PlayWinEffect(true);
      GamePlayer* view = p->View();
      if (view && GameUtils::CheckMySerial(view->roomSerial)) table::PlayEffect("RESULT_WIN", 1.0f);
    });
    // Every shown coin of a pile flies to the winner's betting point, a little apart.
    auto fly = [T, curve](Domino99_Player* p, Domino99_PotGold* pile) {
      const Vector3 at = BettingPoint(p);
      for (SpriteRenderer* coin : ShownCoins(pile)) {
        // Each coin gets its own small offset, so that the pile does not land as one coin.
        const Vector3 to{at.x + static_cast<float>(platform::Random::Range(-7, 8)),
                         at.y + static_cast<float>(platform::Random::Range(-5, 6)), at.z};
        CC::Move(coin, to, TimeContainer(T), curve);
      }
    };
    if (W == 1) {
      AtPayout(t2, [held, piles, fly] {
        Domino99_Player* p = held.get();
        if (!p) return;
        for (const auto& ref : piles)
          if (Domino99_PotGold* pile = ref.get()) fly(p, pile);
      });
    } else {
      AtPayout(t2 + D + 0.6f, [held, fly] {
        Domino99_Player* p = held.get();
        Domino99_PotGold* pile = p ? p->movePotGold.get() : nullptr;
        if (!pile) return;
        fly(p, pile);
        // The share was raised to 100 while it formed; from here it goes back to its own sorting
        // number.
        pile->SortingOrderCoin(pile->thisBettingSort);
      });
      if (rank != 1) {
        // The amount rises beside a side winner's seat. With the defaults it shows at 5.1 seconds,
        // starts to fade at 7.1 and is hidden at 7.6.
        AtPayout(t2 + 2.5f, [held] {
          Domino99_Player* p = held.get();
          platform::Text* gold = p ? p->winGold.get() : nullptr;
          if (!gold) return;
          auto* rect = gold->gameObject()->GetComponent<platform::RectTransform>();
          if (rect) rect->SetAnchoredPosition({0, -30});
          gold->gameObject()->SetActive(true);
          gold->text = "+" + Short(p->resultMoney);
          // The last fade left the label nearly transparent, so the alpha is set back each time.
          gold->SetAlpha(1);
          CC::MoveUI(gold, platform::Vector2{0, -5}, TimeContainer(0.295f));
        });
        AtPayout(t2 + 4.5f, [held] {
          Domino99_Player* p = held.get();
          if (platform::Text* gold = p ? p->winGold.get() : nullptr) CC::AlphaTween(gold, 0.1f, 0.5f);
        });
        AtPayout(t2 + 5.0f, [held] {
          Domino99_Player* p = held.get();
          if (platform::Text* gold = p ? p->winGold.get() : nullptr) gold->gameObject()->SetActive(false);
        });
      }
    }
    AtPayout(t2 + D + 0.6f, [held] {
      Domino99_Player* p = held.get();
      GamePlayer* view = p ? p->View() : nullptr;
      // A total of 0 is not written, so the money shown stays. LastAni applies the same rule again
      // in case this call was dropped.
      if (view && p->resultHaveMoney > 0) view->SetHave(p->resultHaveMoney);
    });
    // The chips start to go back before the flight is over: one winner of rank 1 sees them leave
    // at 2.6, begin to return at 3.8, and the flight itself would last until 4.6.
    AtPayout(t2 + D + T * 0.6f, [held, piles, W] {
      if (W == 1) {
        for (const auto& ref : piles)
          if (Domino99_PotGold* pile = ref.get(); pile && pile->gameObject()->activeSelf()) pile->Back(0.5f);
        return;
      }
      Domino99_Player* p = held.get();
      if (Domino99_PotGold* pile = p ? p->movePotGold.get() : nullptr) pile->Back(0.5f);
    });
    AtPayout(0.5f, [held] {
      if (Domino99_Player* p = held.get()) p->OffBetType();
    });
  }

  // 3. The pot label: what is left beside the main share and the ante, then 0.
  platform::Ref<Domino99_PotGold> heldPot(pot);
  AtPayout(aTime + 0.6f, [this, heldPot, allMain, mainShare, A] {
    Domino99_PotGold* p = heldPot.get();
    if (!p) return;
    // With one winner, or with winners of rank 1 alone, nothing is left for the others and the
    // label drops to 0 at once.
    if (*allMain) {
      p->SetMoneyText(0);
      return;
    }
    // With 1000 in the pot, a main share of 700 and an ante of 100 the label shows 200. With a
    // main share of 950 that would be -50, so the ante is left in and it shows 50.
    std::int64_t left = p->money() - *mainShare - A;
    if (left < 0) left = p->money() - *mainShare;
    p->SetMoneyText(left);
    // The remainder stands for a second, the same delay by which the side winners are paid later.
    AtPayout(1.0f, [heldPot] {
      if (Domino99_PotGold* q = heldPot.get()) q->SetMoneyText(0);
    });
  });
}

// Bound but empty: WinnerAni already schedules the winners of the other ranks and the losers.
void Domino99_Step::OthersAni(const R_ID_GAMESTEP&) {}

// Sets the final money of every seat without animation, which makes up for payout calls that were
// dropped because the step had changed, and switches off the win effects.
void Domino99_Step::LastAni(const R_ID_GAMESTEP& pk) {
  if (pk.nSTART_END != 0) return;
  for (Domino99_Player* player : Seated()) {
    GamePlayer* view = player->View();
    if (view && player->resultHaveMoney > 0) view->SetHave(player->resultHaveMoney);
    player->PlayWinEffect(false);
  }
}

// ---- the clean-up -----------------------------------------------------------------------

void Domino99_Step::Clear(float) {
  Domino99_PotGold* pot = Pot();
  // The sorting number doubles as a mark that piles are out. A second Clear in a row finds the
  // cleared value and does not return them again.
  if (pot && pot->thisBettingSort != kClearedBettingSort) {
    for (Domino99_PotGold* pile : Piles()) pile->Back();
    pot->thisBettingSort = kClearedBettingSort;
  }
  if (Domino99_SideMoney* side = Side()) side->Clear();
  if (pot) pot->Clear();
  if (ResourcePool::Instance())
    for (GamePlayer* view : ResourcePool::GetAll<GamePlayer>())
      if (Domino99_Player* player = PlayerOf(view)) {
        player->ScoreIsStartControl(false);
        player->GameClear();
      }
  if (Domino99_PlayerPad* pad = OwnPad()) pad->SetActiveWait(false);
  if (Domino99_GameUi* bar = Domino99_GameUi::Find()) bar->Clear();
}

// ---- scene part ---------------------------------------------------------------------------

void BuildDomino99Step(TableScene& scene) {
  platform::GameObject* go = platform::GameObject::Create("CardShuffleAni", scene.world);
  go->transform()->SetPosition({0, 14, 0});
  auto* spine = go->AddComponent<platform::SkeletonAnimation>();
  spine->skeletonDataAsset = platform::SkeletonDataAsset::Load("Domino99CardShuffle");
  spine->meshRenderer().sortingLayerName = "WorldForward";
  spine->meshRenderer().sortingOrder = 30;
  auto* tag = go->AddComponent<ResourceTag>();
  // BasicShuffle and TurnBet1st look the object up by this id, so the three must match.
  tag->id = "CardShuffleAni";
  tag->childs.push_back(go);
  tag->isDisableInAwake = true;  // shown from the dealer's shuffle to the first turn
}

}  // namespace Domino99
