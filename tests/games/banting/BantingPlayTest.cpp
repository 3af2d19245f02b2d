// The hand of a Capsa Banting table as the room server plays it, against the
// loopback room peer: the choice row, the first player, the deal, the
// mission, the turns and registrations up to the hand's last, passes, card
// counts and the card open; the special registration; the action channels;
// and peer input the table must skip.

#include <gtest/gtest.h>

#include "games/banting/BantingDealActions.h"
#include "games/banting/BantingHeart.h"
#include "games/banting/BantingMissionActions.h"
#include "games/banting/BantingPlayActions.h"
#include "games/banting/BantingSunChoice.h"
#include "games/banting/BantingTimer.h"
#include "games/banting/BantingViewCard.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Selectable.h"
#include "tests/games/banting/BantingPlayFixture.h"

namespace bantingplay {
namespace {

using Banting::E_GAMESTEP;
using Banting::E_PATTERN;
using Banting::E_TIME;
using namespace Banting;

constexpr int kStep(E_GAMESTEP s) { return static_cast<int>(s); }

// Thirteen cards of each of the three players, in dealing order.
std::vector<stCARD> OwnCards() {
  return {Card(3, 1), Card(3, 2), Card(4, 3), Card(5, 1), Card(6, 4), Card(7, 2), Card(8, 3),
          Card(9, 1), Card(10, 2), Card(11, 3), Card(12, 4), Card(13, 1), Card(2, 4)};
}

R_41_DIVIDE Deal(std::vector<int> serials) {
  R_41_DIVIDE d;
  d.nSTEP = kStep(E_GAMESTEP::IS_DIVIDE);
  for (int serial : serials) {
    st41_DIVIDEDATA u;
    u.stUSER = User(serial);
    u.nMOVE_TIME = 40;
    u.nDELAY_TIME = 10;
    u.lCARDS = serial == 0 ? OwnCards() : std::vector<stCARD>(13, GameCardUtils::BackCard());
    d.lUSERS.push_back(u);
  }
  return d;
}

R_ID_CURRENTSUN Sun(int serial, int ms) {
  R_ID_CURRENTSUN s;
  s.stUSER = User(serial);
  s.nTIME = ms;
  return s;
}

R_41_VIEW_CARDCNT CountView(int serial, int count) {
  R_41_VIEW_CARDCNT v;
  v.stUSER = User(serial);
  v.nCARDCNT = count;
  return v;
}

// A button's state: 0 hidden, 1 usable, 2 shown but not usable.
int State(platform::Button* b) {
  if (!b) return -1;
  if (!b->gameObject()->activeSelf()) return 0;
  return b->interactable() ? 1 : 2;
}

// ---- One hand ------------------------------------------------------------------

TEST_F(BantingPlayTest, AHandFromTheChoiceToTheCardOpen) {
  ASSERT_EQ(Main()->activePlayers.size(), 3u);
  Step(kStep(E_GAMESTEP::IS_START_WAIT));
  ASSERT_TRUE(SettleOn("IS_START_WAIT"));
  EXPECT_EQ(Main()->step, E_GAMESTEP::IS_START_WAIT);

  // The choice row: its action ends at once, the row shows after its delay.
  R_41_CHOICE_SUN sun;
  sun.nSTEP = kStep(E_GAMESTEP::IS_CHOICE_STEP);
  sun.lANITIME = HandTimes();
  sun.lCARDS.assign(4, GameCardUtils::BackCard());
  Handle<Banting_ChoiceSun>(sun);
  EXPECT_EQ(Main()->step, E_GAMESTEP::IS_CHOICE_STEP);
  Frames(2);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card"));
  EXPECT_FLOAT_EQ(Main()->GetTime(E_TIME::CHOICE_MOVE_DELAY), 0.2f);

  // The first-player effect only in steps 5 to 8, and once per visit.
  Handle<Banting_CurrentSun>(Sun(1, 0));
  EXPECT_EQ(Main()->currentSunIndex, -1);
  Step(kStep(E_GAMESTEP::IS_CHOICE_CARD), 5000);
  ASSERT_TRUE(SettleOn("IS_CHOICE_CARD"));
  Handle<Banting_CurrentSun>(Sun(1, 0));
  EXPECT_EQ(Main()->currentSunIndex, 1);
  EXPECT_TRUE(Main()->bSunEffectPlayed);
  Handle<Banting_CurrentSun>(Sun(2, 0));
  EXPECT_EQ(Main()->currentSunIndex, 1);

  // A pick turns its card.
  R_41_CHOICE_CARD pick;
  pick.stUSER = User(1);
  pick.nCHOICE = 2;
  pick.stCARD = Card(9, 3);
  Handle<Banting_ChoiceCard>(pick);
  BantingSunChoice* row = ResourceContainer::Get<BantingSunChoice>();
  ASSERT_EQ(row->cardList.size(), 4u);
  ASSERT_TRUE(row->cardList[2]->info.has_value());
  EXPECT_EQ(row->cardList[2]->info->nNO, 9);

  // The deal: the row goes, twos rank high, three hands of 13.
  Handle<Banting_Divide>(Deal({0, 1, 2}));
  EXPECT_EQ(Main()->step, E_GAMESTEP::IS_DIVIDE);
  ASSERT_TRUE(SettleOn("Card"));
  Frames(30);
  EXPECT_FALSE(row->cardList[2]->info.has_value());
  EXPECT_EQ(Mission()->no2, 0);
  for (int p : {0, 1, 2}) EXPECT_EQ(Seat(p)->cardList.size(), 13u) << "seat " << p;
  EXPECT_EQ(Hand()->cardList.size(), 13u);
  EXPECT_TRUE(Hand()->cardList.front()->ColliderEnabled());
  EXPECT_EQ(State(Buttons()->cardLineBtn.get()), 1);

  // The mission.
  R_41_SETMISSION mission;
  mission.nSTEP = kStep(E_GAMESTEP::IS_MISSION_START);
  mission.nMISSION_TYPE = static_cast<int>(E_MISSION_TYPE::M_T_PAIR);
  Handle<Banting_SetMission>(mission);
  ASSERT_TRUE(SettleOn("Mission"));
  EXPECT_EQ(Mission()->type, E_MISSION_TYPE::M_T_PAIR);
  EXPECT_EQ(Mission()->multi, 2);

  // The own turn, then the own registration of a pair of threes.
  Handle<Banting_CurrentTurn>(Turn(0, 30000));
  Frames(3);
  EXPECT_TRUE(Seat(0)->padOver->gameObject()->activeSelf());
  Handle<Banting_CardReg>(Reg(0, {Card(3, 1), Card(3, 2)}, E_PATTERN::PT_PAIR, 1));
  ASSERT_TRUE(SettleOn("Card"));
  EXPECT_FALSE(Seat(0)->padOver->gameObject()->activeSelf());
  ASSERT_EQ(Board()->cardStackList.size(), 1u);
  EXPECT_EQ(Board()->cardStackList[0]->cardList.size(), 2u);
  EXPECT_EQ(Board()->cardStackList[0]->pattern, E_PATTERN::PT_PAIR);
  EXPECT_EQ(Board()->cardStackList[0]->playerIdx, 0);
  EXPECT_EQ(Hand()->cardList.size(), 11u);
  EXPECT_EQ(Seat(0)->cardList.size(), 11u);
  for (BantingCard* c : Board()->cardStackList[0]->cardList) {
    EXPECT_FALSE(c->hand);
    EXPECT_FALSE(c->ColliderEnabled());
    EXPECT_EQ(c->transform()->parent(), Board()->cardStackList[0]->transform());
  }
  EXPECT_FALSE(Board()->bFinished);

  // Bo passes, Cy registers a face-down card as a single.
  Handle<Banting_GamePass>(Pass(1));
  Handle<Banting_CardReg>(Reg(2, {Card(9, 4)}, E_PATTERN::PT_SINGLE, 0, 1));
  ASSERT_TRUE(SettleOn("Card"));
  EXPECT_EQ(Seat(2)->cardList.size(), 12u);
  EXPECT_EQ(Seat(2)->cardScore->score, 12);
  EXPECT_EQ(Mission()->no2, 1);
  ASSERT_EQ(Board()->cardStackList.size(), 2u);
  EXPECT_EQ(Board()->cardStackList[1]->cardList[0]->info.nNO, 9);

  // Three own count views: the button comes back after the first two only.
  for (int view = 1; view <= 3; ++view) {
    Handle<Banting_ViewCardCount>(CountView(0, 11));
    Frames(2);
    EXPECT_EQ(Buttons()->cardShowCount, view);
    EXPECT_NE(State(Buttons()->cardShowBtn.get()), 1) << "view " << view;
    ASSERT_TRUE(SettleOn("ViewCardCount"));
    Frames(120);  // the badge's time and half a second more
    EXPECT_EQ(State(Buttons()->cardShowBtn.get()) == 1, view < 3) << "view " << view;
  }

  // The hand's last registration: the board is finished, the buttons reset.
  Handle<Banting_CardReg>(Reg(1, {Card(2, 4)}, E_PATTERN::PT_SINGLE, 105));
  ASSERT_TRUE(SettleOn("Card"));
  EXPECT_TRUE(Board()->bFinished);
  EXPECT_EQ(Board()->cardStackList.back()->regAni, E_REGANI::REG_SP_1CARD_1);
  EXPECT_EQ(State(Buttons()->cardShowBtn.get()), 0);

  // The card open: the own hand closes, every listed seat opens.
  R_41_CARDOPEN open;
  open.nSTEP = kStep(E_GAMESTEP::IS_OPEN);
  const std::vector<stCARD> own = OwnCards();
  for (int serial : {0, 2}) {
    st41_OPENDATA o;
    o.stUSER = User(serial);
    o.lANITIME = HandTimes();
    o.lCARDS = serial == 0 ? std::vector<stCARD>(own.begin() + 2, own.end())
                           : std::vector<stCARD>(12, Card(5, 3));
    open.lUSER.push_back(o);
  }
  Handle<Banting_CardOpen>(open);
  EXPECT_EQ(Main()->step, E_GAMESTEP::IS_OPEN);
  ASSERT_TRUE(SettleOn("Card"));
  EXPECT_FALSE(Hand()->cardList.front()->ColliderEnabled());
  EXPECT_EQ(Seat(2)->cardList.front()->info.nNO, 5);
}

}  // namespace
}  // namespace bantingplay
