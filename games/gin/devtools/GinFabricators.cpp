// The sample fabricators of the Gin handlers and views for the developer
// tools: each builds its message in memory with fixed sample values and plays
// it as a received one would be (queued action or handler call). The debug
// round driver (GinTester) chains them; nothing in play calls them.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourcePool.h"
#include "games/gin/GinBoard.h"
#include "games/gin/GinCard.h"
#include "games/gin/GinCardGroup.h"
#include "games/gin/GinDeal.h"
#include "games/gin/GinFade.h"
#include "games/gin/GinGroups.h"
#include "games/gin/GinMyHand.h"
#include "games/gin/GinPlayerPos.h"
#include "games/gin/GinResultActions.h"
#include "games/gin/GinTable.h"
#include "games/gin/GinTimer.h"
#include "games/gin/GinTurns.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSeats.h"
#include "wire/room/CommonIdReplies.h"

using Gin::E_FINISH;
using Gin::E_REC_TYPE;

// ---- Seats --------------------------------------------------------------------------

void Gin_ChairState::Test() {
  // Two chairs with serials 0 and 1 are built first, then seated directly through GamePlayer::Seat
  // instead of through the handler.
  R_ID_CHAIRSTATE pk;
  for (int serial = 0; serial < 2; ++serial) {
    stCHAIR chair;
    chair.stUSER.nSERIAL = serial;
    chair.stUSER.szID = "USER" + std::to_string(serial);
    chair.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(10000);
    chair.nSTATE = 3;
    pk.lCHAIRS.push_back(chair);
  }
  // The table size and the own serial are set before the loop below turns serials into positions,
  // so the conversion runs for a two-player table with serial 0 as the own seat.
  GameUtils::SetMaxPlayer(2);
  GameUtils::st_playerWinlosecache.assign(2, -1);
  GameUtils::SetMySerial(0);
  for (const stCHAIR& chair : pk.lCHAIRS) {
    const int position = GameUtils::ConvertToRoomIdx(chair.stUSER.nSERIAL);
    GameUserPosition* anchor = GameUserPosition::At(position);
    GamePlayer* view = GamePlayer::Seat(TableSeats::InitData(chair, position));
    // The view or the seat's anchor can be missing, in which case the player is left where it is.
    if (view && anchor && anchor->userPos) view->transform()->SetPosition(anchor->userPos->position());
  }
}

void Gin_ChairMod::Test() {
  // Positions 0 and 2 are the same two seats that GinBoard::TestClear empties.
  for (int position : {0, 2})
    Kelvane::ActionPlayer::Play(std::make_shared<UserIn_Gin>(position, "test", 10000, 0, "", 1, true, 0));
}

// ---- Deck, deal and first discard ---------------------------------------------------

namespace {

// Leaves nHIGHLIGHT at its default, unlike the three-argument GinUtil::GetCardInfo, which stores
// the card's point there.
stCARD SampleCard(int type, int no, int idx) {
  stCARD c;
  c.nTYPE = type;
  c.nNO = no;
  c.nIDX = idx;
  return c;
}

R_43_DIVIDE SampleDivide(bool gin) {
  R_43_DIVIDE pk;
  pk.nDIVIDETIME = 1250;
  pk.nDECKMOVETIME = 300;
  // A deck of 52 less two hands of ten leaves 32; the first discard sample then counts 31.
  pk.nDECKCOUNT = 32;
  for (int serial = 0; serial < 2; ++serial) {
    st43_DIVIDEDATA d;
    d.stUSER.nSERIAL = serial;
    d.nMOVE_TIME = 300;
    d.nDELAY_TIME = 50;
    d.nOPEN_TIME = 300;
    for (int i = 0; i < 10; ++i) {
      if (serial == 1) {
        // The other player's cards are sent as default records, so the message gives their count
        // but no faces.
        d.lCARDS.push_back(stCARD{});
      } else if (gin) {
        // Ace to ten of suit 4 with indexes 1 to 10: a single run that uses up the whole hand.
        d.lCARDS.push_back(SampleCard(4, i + 1, i + 1));
      } else {
        // Steps of 3 modulo 13 give ten different numbers (1, 4, 7, 10, 13, 3, 6, 9, 12, 2), so no
        // set can form. The suits cycle through 1 to 4, which puts 4, 3 and 2 (i = 1, 5, 9) all in
        // suit 2, a run scattered through the hand.
        d.lCARDS.push_back(SampleCard(i % 4 + 1, (i * 3) % 13 + 1, i + 1));
      }
    }
    pk.lUSERS.push_back(d);
  }
  return pk;
}

}  // namespace

void Gin_Deck::Test() {
  R_43_DECK pk;
  pk.nTIME = 1000;
  pk.nCOUNT = 52;
  Handle(pk);
}
void Gin_Divide::Test() { Handle(SampleDivide(false)); }
void Gin_Divide::Test_Gin() { Handle(SampleDivide(true)); }
void Gin_First_DropCard::Test() {
  R_43_FIRST_DROPCARD pk;
  pk.nTIME = 1000;
  pk.stDROPCARD = SampleCard(1, 1, 1);
  pk.nDECKCOUNT = 31;
  Handle(pk);
}

// ---- Turns, takes and drops ---------------------------------------------------------

namespace {

// Shared by the take and drop samples, so a drop names exactly the card a take has added; cards
// match only when number, suit and index agree. Index 11 follows the 1 to 10 of the dealt hand.
stCARD Spade3() {
  stCARD c;
  c.nTYPE = 4;
  c.nNO = 3;
  c.nIDX = 11;
  return c;
}

}  // namespace

void Gin_Turn_Rec::Test(bool bMine) {
  R_43_TURN_REC pk;
  pk.nSTEPTIME = 150000;
  pk.nCURTIME = 149000;
  // Serial 0 is the own player only while the own serial is 0, as Gin_ChairState::Test sets it.
  // The take and drop samples below share this assumption.
  pk.stUSER.nSERIAL = bMine ? 0 : 1;
  Handle(pk);
}
void Gin_Turn_Drop::Test(bool bMine) {
  R_43_TURN_DROP pk;
  pk.nSTEPTIME = 150000;
  pk.nCURTIME = 149000;
  pk.stUSER.nSERIAL = bMine ? 0 : 1;
  Handle(pk);
}
void Gin_Rec_Card::Test_Deck(bool bMine) {
  R_43_REC_CARD pk;
  // The message counts in milliseconds: 0.6 seconds becomes 600. The cast drops any fraction.
  pk.nTIME = static_cast<int>(testDeckTime * 1000);
  pk.stUSER.nSERIAL = bMine ? 0 : 1;
  pk.nRECTYPE = static_cast<int>(E_REC_TYPE::_REC_DECK);
  pk.stCARD = Spade3();
  pk.stSCR.nSCORE = 22;
  Handle(pk);
}
void Gin_Rec_Card::Test_Table(bool bMine) {
  R_43_REC_CARD pk;
  pk.nTIME = static_cast<int>(testTableTime * 1000);
  pk.stUSER.nSERIAL = bMine ? 0 : 1;
  pk.nRECTYPE = static_cast<int>(E_REC_TYPE::_REC_TABLE);
  pk.stCARD = Spade3();
  pk.stSCR.nSCORE = 22;
  Handle(pk);
}
namespace {
// Plain, knock and gin drops differ only in time, finish type and score; the card is the same for
// all three.
R_43_DROP_CARD SampleDrop(bool bMine, float seconds, E_FINISH finish, int score) {
  R_43_DROP_CARD pk;
  pk.nTIME = static_cast<int>(seconds * 1000);
  pk.stUSER.nSERIAL = bMine ? 0 : 1;
  pk.nFINISHTYPE = static_cast<int>(finish);
  pk.stSCR.nSCORE = score;
  pk.stCARD = Spade3();
  return pk;
}
}  // namespace
void Gin_Drop_Card::Test(bool bMine) { Handle(SampleDrop(bMine, testTime, E_FINISH::NONE, 5)); }
void Gin_Drop_Card::Test_Knock(bool bMine) { Handle(SampleDrop(bMine, testFinishTime, E_FINISH::KNOCK, 0)); }
void Gin_Drop_Card::Test_Gin(bool bMine) { Handle(SampleDrop(bMine, testFinishTime, E_FINISH::GIN, 0)); }

// ---- Groups -------------------------------------------------------------------------

namespace {

// A sample list: each group as (number, type, "H3 C3 D3"), suit letter first,
// nIDX 1 upwards in list order.
struct GroupText {
  int no;
  Gin::E_GROUP type;
  // Points at a string literal, so the record owns no text.
  const char* cards;
};

std::vector<st43_GROUP> Sample(std::initializer_list<GroupText> groups) {
  std::vector<st43_GROUP> out;
  // Counts on across the groups, so an index is unique in the whole list: after a first group of
  // three cards, the second starts at 4.
  int idx = 0;
  for (const GroupText& g : groups) {
    st43_GROUP rec;
    rec.nGROUP_NO = g.no;
    rec.nTYPE = static_cast<int>(g.type);
    std::string text = g.cards;
    std::size_t at = 0;
    while (at < text.size()) {
      // After the last card find() gives npos, which min() cuts to the text's length, so that card
      // needs no trailing space.
      const std::size_t end = std::min(text.find(' ', at), text.size());
      const std::string card = text.substr(at, end - at);
      // Steps over the space. After the last card this lands beyond the text, which ends the loop.
      at = end + 1;
      // Two spaces in a row produce an empty piece; without this test card[0] would be read as a
      // suit.
      if (card.empty()) continue;
      const char suit = card[0];
      const std::string n = card.substr(1);
      // Letters map to the E_CARD_TYPE numbers. Anything other than D, C or H is taken as 4, a
      // spade.
      const int type = suit == 'D' ? 1 : suit == 'C' ? 2 : suit == 'H' ? 3 : 4;
      // "S10" leaves "10" after the suit letter and becomes 10; "SK" becomes 13. std::stoi throws
      // on text that does not start with a number, so a mistyped sample fails loudly.
      const int no = n == "A" ? 1 : n == "J" ? 11 : n == "Q" ? 12 : n == "K" ? 13 : std::stoi(n);
      rec.lCARDS.push_back(Gin::GinUtil::GetCardInfo(type, no, ++idx));
    }
    out.push_back(std::move(rec));
  }
  return out;
}

st43_SCORE Score(int runs, int sets, int deadwood) {
  st43_SCORE s;
  s.nRUNS_CNT = runs;
  s.nSET_CNT = sets;
  s.nSCORE = deadwood;
  return s;
}

// Queues the action itself, without going through the handler's Handle. The arguments are taken by
// value so that the group list can be moved into the message.
void PlayAuto(std::vector<st43_GROUP> groups, st43_SCORE score) {
  R_43_GROUP_AUTO pk;
  pk.lGROUPS = std::move(groups);
  pk.stSCR = score;
  Kelvane::ActionPlayer::Play(std::make_shared<Gin_Group_Auto::Action>(std::move(pk)));
}

}  // namespace

void Gin_Group::Test() {
  R_43_GROUP pk;
  pk.lGROUPS = Sample({{4, Gin::E_GROUP::SETS, "H3 C3 D3"},
                       {5, Gin::E_GROUP::RUNS, "S7 S8 S9 S10"},
                       {6, Gin::E_GROUP::NONE, "SJ H4 S3"}});
  pk.stSCR = Score(1, 1, 15);
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

void Gin_Group_Auto::Test() {
  PlayAuto(Sample({{0, Gin::E_GROUP::NONE, "H5 C5 D6 D5 D7 S9 D9 C9 S8 C5"}}), Score(1, 1, 9));
}
void Gin_Group_Auto::TestRuns() {
  // One stretch of spades from king down to 5, split into three runs and listed high to low, with
  // the 4 left outside. TestRuns_2 lists its runs low to high instead.
  PlayAuto(Sample({{1, Gin::E_GROUP::RUNS, "SK SQ SJ"},
                   {2, Gin::E_GROUP::RUNS, "S10 S9 S8"},
                   {3, Gin::E_GROUP::RUNS, "S7 S6 S5"},
                   {4, Gin::E_GROUP::NONE, "S4"}}),
           Score(3, 0, 7));
}
void Gin_Group_Auto::TestRuns_2() {
  // The loose 5 and 6 of spades are just the cards between the two runs.
  PlayAuto(Sample({{1, Gin::E_GROUP::RUNS, "SA S2 S3 S4"},
                   {2, Gin::E_GROUP::RUNS, "S7 S8 S9"},
                   {3, Gin::E_GROUP::NONE, "S5 S6 CQ"}}),
           Score(2, 0, 7));
}
void Gin_Group_Auto::TestRuns_Sets() {
  PlayAuto(Sample({{1, Gin::E_GROUP::SETS, "S4 H4 C4 D4"}, {0, Gin::E_GROUP::NONE, "D5 D6 D7 DA HA D2"}}),
           Score(1, 1, 7));
}
void Gin_Group_Auto::Test_None() {
  PlayAuto(Sample({{0, Gin::E_GROUP::NONE, "CA HA S2 SA S3 S4 D2 C2 HQ S10"}}), Score(0, 0, 50));
}
void Gin_Group_Auto::Test_Runs() {
  // Eleven cards, ace to jack, as a hand holds between a take and a drop. All lie in one run, so
  // the score has one run, no sets and 0 left over.
  PlayAuto(Sample({{0, Gin::E_GROUP::RUNS, "SA S2 S3 S4 S5 S6 S7 S8 S9 S10 SJ"}}), Score(1, 0, 0));
}
void Gin_Group_Auto::Test_Gin() {
  PlayAuto(Sample({{1, Gin::E_GROUP::RUNS, "SA S2 S3 S4 S5 S6 S7 S8 S9 S10"}}), Score(1, 1, 7));
}

// ---- Card open and result -----------------------------------------------------------

namespace {

// The own and the other chair's serials.
std::pair<int, int> Serials() {
  // A negative own serial counts as 0. The other chair gets whichever of 0 and 1 is free: own 1
  // gives {1, 0}, own -1 gives {0, 1}.
  const int own = GameUtils::st_mySerial < 0 ? 0 : GameUtils::st_mySerial;
  return {own, own == 0 ? 1 : 0};
}

st43_GROUP SampleGroup(int no, Gin::E_GROUP type, std::initializer_list<std::pair<int, int>> cards) {
  st43_GROUP g;
  g.nGROUP_NO = no;
  g.nTYPE = static_cast<int>(type);
  int idx = 1;
  for (const auto& [number, suit] : cards) {
    // The pairs are written number first, while GetCardInfo takes the suit first. The index
    // restarts at 1 in each group, so here only number and suit tell cards of different groups
    // apart.
    stCARD c = Gin::GinUtil::GetCardInfo(suit, number, idx++);
    // Face cards count 10, so {12, 1} carries 10 while {7, 2} carries 7.
    c.nHIGHLIGHT = number > 10 ? 10 : number;
    g.lCARDS.push_back(c);
  }
  return g;
}

R_43_CARDOPEN SampleOpen(bool bMine, bool gin) {
  R_43_CARDOPEN pk;
  pk.nSTEP = static_cast<int>(Gin::E_GAMESTEP::IS_RESULT_CARDOPEN);
  pk.nTIME = 5000;
  pk.nT_CARDMOVE = 300;
  pk.nT_CARDMOVEDELAY = 50;
  pk.nT_GROUPDELAY = 100;
  pk.nT_PANELTYTIME = 400;
  pk.nT_NUMBERMOVE = 200;
  pk.nT_NUMBERDELAY = 100;
  pk.nT_NUMBERANI = 500;
  // Uses the actual own serial, so bMine picks the right side from either chair.
  const auto [own, other] = Serials();
  st43_OPENDATA finisher;
  finisher.stUSER.nSERIAL = bMine ? own : other;
  finisher.lGROUPS = {SampleGroup(1, Gin::E_GROUP::RUNS, {{1, 1}, {2, 1}, {3, 1}}),
                      SampleGroup(2, Gin::E_GROUP::SETS, {{7, 2}, {7, 3}, {7, 4}})};
  if (gin) {
    // A fourth card in this run brings the melds to 3 + 3 + 4 = 10, the whole hand, with nothing
    // loose.
    finisher.lGROUPS.push_back(SampleGroup(3, Gin::E_GROUP::RUNS, {{10, 1}, {11, 1}, {12, 1}, {13, 1}}));
    finisher.nSP_POINT = 25;
  } else {
    // The knocking hand melds 3 + 3 + 3 cards and keeps a single 5 loose, so its deadwood is 5.
    finisher.lGROUPS.push_back(SampleGroup(3, Gin::E_GROUP::RUNS, {{10, 1}, {11, 1}, {12, 1}}));
    finisher.lGROUPS.push_back(SampleGroup(0, Gin::E_GROUP::NONE, {{5, 3}}));
  }
  st43_OPENDATA rest;
  rest.stUSER.nSERIAL = bMine ? other : own;
  // A set of nines and seven loose cards, worth 2 + 4 + 6 + 8 + 10 + 10 + 10 = 50 with face cards
  // at 10.
  rest.lGROUPS = {SampleGroup(1, Gin::E_GROUP::SETS, {{9, 1}, {9, 2}, {9, 3}}),
                  SampleGroup(0, Gin::E_GROUP::NONE, {{2, 2}, {4, 3}, {6, 4}, {8, 1}, {10, 2}, {12, 3}, {13, 4}})};
  // The finisher comes first whichever side is the own one.
  pk.lUSERS = {finisher, rest};
  return pk;
}

R_43_RESULT SampleResult(bool bMyWin, int winnerFinish, int winnerSp, int loserFinish, int loserSp, int time) {
  R_43_RESULT pk;
  pk.nSTEP = static_cast<int>(Gin::E_GAMESTEP::IS_RESULT_WINLOSE);
  pk.nTIME = time;
  pk.nT_GIN_ANI = 3000;
  pk.nT_GIN_SCOREANI = 500;
  pk.nT_NUMBERANI = 600;
  pk.nT_SUM_SCOREANI = 500;
  pk.nT_SCORE_MOVE = 500;
  pk.nT_SCORE_ANI = 300;
  pk.nT_COIN_MOVE = 500;
  pk.nRESULTPOINT = 30;
  const auto [own, other] = Serials();
  st43_WINLOSE w;
  // bMyWin only decides which serial gets the winner's record. The amounts mirror each other, 100
  // won against 100 lost, and the winner's record is listed first.
  w.stUSER.nSERIAL = bMyWin ? own : other;
  w.nWINLOSE = 2;
  w.stRESULTMONEY = stINT64::FromInt64(100);
  w.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(200);
  w.nFINISHTYPE = winnerFinish;
  w.nSP_POINT = winnerSp;
  st43_WINLOSE l;
  l.stUSER.nSERIAL = bMyWin ? other : own;
  l.nWINLOSE = 3;
  l.stRESULTMONEY = stINT64::FromInt64(-100);
  l.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(100);
  l.nFINISHTYPE = loserFinish;
  l.nSP_POINT = loserSp;
  pk.lWINLOSE = {w, l};
  return pk;
}

}  // namespace

void Gin_CardOpen::Test(bool bMine) { Kelvane::ActionPlayer::Play(std::make_shared<Action>(SampleOpen(bMine, false))); }

void Gin_CardOpen::Test_Gin(bool bMine) {
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(SampleOpen(bMine, true)));
}

void Gin_Result::Test(bool bMyWin) {
  const int knock = static_cast<int>(Gin::E_FINISH::KNOCK);
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(SampleResult(bMyWin, knock, 0, 0, 0, 2400)));
}

void Gin_Result::Test_Undercut(bool bMyWin) {
  const int knock = static_cast<int>(Gin::E_FINISH::KNOCK);
  // The knock finish sits on the loser's record here, since in an undercut the player who knocked
  // loses.
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(SampleResult(bMyWin, 0, 0, knock, 10, 2400)));
}

void Gin_Result::Test_Gin(bool bMyWin) {
  const int gin = static_cast<int>(Gin::E_FINISH::GIN);
  // The total time is 3500 instead of 2400, which keeps it above the 3000 given to nT_GIN_ANI.
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(SampleResult(bMyWin, gin, 25, 0, 0, 3500)));
}

// ---- Views --------------------------------------------------------------------------

void GinBoard::TestClear() {
  // The board, the hand and the seat lists let go of their cards before the pools are cleared, so
  // none of them is left pointing at a card that has been taken back.
  Clear();
  if (hand) hand->Clear();
  for (int p : {0, 2})
    if (Gin::SeatCards* seat = seatAt ? seatAt(p) : nullptr) seat->CardList().clear();
  ResourcePool::ClearAll<GinCardGroup>();
  ResourcePool::ClearAll<GinCard>();
}

void GinBoard::TestSetDropInstant() {
  SetDropInstant({Gin::GinUtil::GetCardInfo(1, 2, 1), Gin::GinUtil::GetCardInfo(2, 5, 2),
                  Gin::GinUtil::GetCardInfo(3, 9, 3), Gin::GinUtil::GetCardInfo(4, 13, 4)});
}

void GinPlayerPos::TestSetCards() {
  // Pairs of number and suit, in the same order as the knocking hand in SampleOpen, so the seat
  // shows the hand that the open sample lays out.
  static const int kHand[10][2] = {{1, 1}, {2, 1}, {3, 1}, {7, 2}, {7, 3}, {7, 4}, {10, 1}, {11, 1}, {12, 1}, {5, 3}};
  // Gives faces to the views already in the list and creates none. A shorter list takes only the
  // first entries, and null entries are skipped.
  for (std::size_t i = 0; i < cardList.size() && i < 10; ++i)
    if (GinCard* c = cardList[i])
      c->SetCard(Gin::GinUtil::GetCardInfo(kHand[i][1], kHand[i][0], static_cast<int>(i) + 1), true);
}

void GinTimer::TestTimer(float seconds, bool bMine) {
  // Ends what is still running under kTimerList first, so the new countdown does not share the
  // name with an earlier one.
  TimeContainer::Clear(kTimerList, false);
  SetTimer(TimeContainer(kTimerList, seconds, false), bMine);
}

void GinMyHand::TestGetHighestRunsContainsCard(int cardIndex) {
  // The index is typed in by hand, so one outside the hand is ignored. An empty hand rejects every
  // index.
  if (cardIndex < 0 || cardIndex >= static_cast<int>(cardList.size())) return;
  GetHighestRunsContainsCard(cardList[static_cast<std::size_t>(cardIndex)]);
}

void GinMyHand::TestGetHighestSetsContainsCard(int cardIndex) {
  if (cardIndex < 0 || cardIndex >= static_cast<int>(cardList.size())) return;
  GetHighestSetsContainsCard(cardList[static_cast<std::size_t>(cardIndex)]);
}

platform::Coroutine GinFade::TestFade(bool bWhite, float startAlpha, float endAlpha, float time) {
  // Hands the coroutine back to the caller, who has to run it. The time container is made from the
  // bare seconds, without a list name.
  return Fade(bWhite, startAlpha, endAlpha, TimeContainer(time));
}
