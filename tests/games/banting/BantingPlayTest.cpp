// The hand of a Capsa Banting table as the room server plays it, against the
// loopback room peer: the choice row, the first player, the deal, the
// mission, the turns and registrations up to the hand's last, passes, card
// counts and the card open; the special registration; the action channels;
// and peer input the table must skip.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "games/banting/BantingDealActions.h"
#include "games/banting/BantingHeart.h"
#include "games/banting/BantingMissionActions.h"
#include "games/banting/BantingPlayActions.h"
#include "games/banting/BantingResultActions.h"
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

// Sends room messages one at a time and checks seats, hand, board and buttons once the actions
// they start have settled. Those actions play on the channels "Card", "Mission" and
// "ViewCardCount", and a new message can complete the timers of the action before it. A test
// therefore either waits with SettleOn or sends the next message early to see the hurry. Cards
// move from a seat's list to a stack on the board, so the counts on both sides must agree after
// each registration. Other tests build an action without playing it and count its timers.
constexpr int kStep(E_GAMESTEP s) { return static_cast<int>(s); }

// Thirteen cards of each of the three players, in dealing order.
std::vector<stCARD> OwnCards() {
  // The two threes must stay in front. The hand test registers them as a pair and later opens the
  // list from begin() + 2, which gives 13 - 2 = 11 cards.
  return {Card(3, 1), Card(3, 2), Card(4, 3), Card(5, 1), Card(6, 4), Card(7, 2), Card(8, 3),
          Card(9, 1), Card(10, 2), Card(11, 3), Card(12, 4), Card(13, 1), Card(2, 4)};
}

// Builds a deal for the listed serials. Serial 0 gets real faces, the others get 13 card backs.
// The 40 ms move and 10 ms delay come back in the timer test as 0.02 s steps for the own cards and
// a 0.01 s delay.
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
  // Visibility is tested first, so a hidden button reports 0 even if it is still interactable. A
  // null button has already returned -1, apart from the three real states.
  if (!b->gameObject()->activeSelf()) return 0;
  return b->interactable() ? 1 : 2;
}

// ---- One hand ------------------------------------------------------------------

TEST_F(BantingPlayTest, AHandFromTheChoiceToTheCardOpen) {
  // Chairs in states 3, 3, 5 and 0: the two playing seats take part.
  ASSERT_EQ(Main()->activePlayers.size(), 2u);
  EXPECT_FALSE(Main()->IsActivePlayer(Seat(2)));
  Step(kStep(E_GAMESTEP::IS_START_WAIT));
  ASSERT_TRUE(SettleOn("IS_START_WAIT"));
  EXPECT_EQ(Main()->step, E_GAMESTEP::IS_START_WAIT);

  // The choice row: its action ends at once, the row shows after its delay.
  R_41_CHOICE_SUN sun;
  sun.nSTEP = kStep(E_GAMESTEP::IS_CHOICE_STEP);
  sun.lANITIME = HandTimes();
  sun.lCARDS.assign(4, GameCardUtils::BackCard());
  Send(sun);
  EXPECT_EQ(Main()->step, E_GAMESTEP::IS_CHOICE_STEP);
  Frames(2);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card"));
  // The message carries milliseconds and the table keeps seconds: 200 becomes 0.2.
  EXPECT_FLOAT_EQ(Main()->GetTime(E_TIME::CHOICE_MOVE_DELAY), 0.2f);
  BantingSunChoice* row = ResourceContainer::Get<BantingSunChoice>();
  ASSERT_EQ(row->cardList.size(), 4u);
  EXPECT_FALSE(row->cardList[0]->gameObject()->activeSelf());
  // Thirty frames are about half a second, enough for the 0.2 s delay after which the row appears.
  Frames(30);
  for (const auto& card : row->cardList) EXPECT_TRUE(card->gameObject()->activeSelf());

  // The first-player effect only in steps 5 to 8, and once per visit.
  Send(Sun(1, 0));
  // The table is still at IS_CHOICE_STEP, which is too early for the effect, so the index keeps
  // its -1.
  EXPECT_EQ(Main()->currentSunIndex, -1);
  Step(kStep(E_GAMESTEP::IS_CHOICE_CARD), 5000);
  ASSERT_TRUE(SettleOn("IS_CHOICE_CARD"));
  Send(Sun(1, 0));
  EXPECT_EQ(Main()->currentSunIndex, 1);
  EXPECT_TRUE(Main()->bSunEffectPlayed);
  // The played flag from the first message blocks this one, and the index stays at serial 1.
  Send(Sun(2, 0));
  EXPECT_EQ(Main()->currentSunIndex, 1);

  // A pick turns its card.
  R_41_CHOICE_CARD pick;
  pick.stUSER = User(1);
  pick.nCHOICE = 2;
  pick.stCARD = Card(9, 3);
  Send(pick);
  // The pick counts from zero, so choice 2 is the third card. Its info is empty until the card is
  // turned, and the deal empties it again.
  ASSERT_TRUE(row->cardList[2]->info.has_value());
  EXPECT_EQ(row->cardList[2]->info->nNO, 9);

  // The deal: the row goes, twos rank high, three hands of 13.
  Send(Deal({0, 1}));
  // The step changes as soon as the message is handled, before the deal's animation has settled.
  EXPECT_EQ(Main()->step, E_GAMESTEP::IS_DIVIDE);
  ASSERT_TRUE(SettleOn("Card"));
  Frames(30);
  EXPECT_FALSE(row->cardList[2]->info.has_value());
  EXPECT_EQ(Mission()->no2, 0);
  for (int p : {0, 1}) EXPECT_EQ(Seat(p)->cardList.size(), 13u) << "seat " << p;
  // The deal lists serials 0 and 1, so two hands are dealt and the seat at position 2 gets
  // nothing.
  EXPECT_TRUE(Seat(2)->cardList.empty());
  EXPECT_EQ(Hand()->cardList.size(), 13u);
  EXPECT_TRUE(Hand()->cardList.front()->ColliderEnabled());
  EXPECT_EQ(State(Buttons()->cardLineBtn.get()), 1);

  // The mission.
  R_41_SETMISSION mission;
  // No animation times are set in this message, and the mission action must still come to its end.
  mission.nSTEP = kStep(E_GAMESTEP::IS_MISSION_START);
  mission.nMISSION_TYPE = static_cast<int>(E_MISSION_TYPE::M_T_PAIR);
  Send(mission);
  ASSERT_TRUE(SettleOn("Mission"));
  EXPECT_EQ(Mission()->type, E_MISSION_TYPE::M_T_PAIR);
  EXPECT_EQ(Mission()->multi, 2);

  // The own turn, then the own registration of a pair of threes.
  Send(Turn(0, 30000));
  Frames(3);
  EXPECT_TRUE(Seat(0)->padOver->gameObject()->activeSelf());
  Send(Reg(0, {Card(3, 1), Card(3, 2)}, E_PATTERN::PT_PAIR, 1));
  ASSERT_TRUE(SettleOn("Card"));
  EXPECT_FALSE(Seat(0)->padOver->gameObject()->activeSelf());
  ASSERT_EQ(Board()->cardStackList.size(), 1u);
  EXPECT_EQ(Board()->cardStackList[0]->cardList.size(), 2u);
  EXPECT_EQ(Board()->cardStackList[0]->pattern, E_PATTERN::PT_PAIR);
  EXPECT_EQ(Board()->cardStackList[0]->playerIdx, 0);
  // An own card is listed both in the hand and at the seat. The registration must take it out of
  // both: 13 - 2 = 11 in each.
  EXPECT_EQ(Hand()->cardList.size(), 11u);
  EXPECT_EQ(Seat(0)->cardList.size(), 11u);
  // A laid card must let go of the hand. With its collider or hand pointer left in place it could
  // still be handled like a card in play, and with the old parent it would not belong to its
  // stack.
  for (BantingCard* c : Board()->cardStackList[0]->cardList) {
    EXPECT_FALSE(c->hand);
    EXPECT_FALSE(c->ColliderEnabled());
    EXPECT_EQ(c->transform()->parent(), Board()->cardStackList[0]->transform());
  }
  EXPECT_FALSE(Board()->bFinished);

  // Bo registers a face-down card as a single with the twos down; the own
  // player passes.
  Send(Reg(1, {Card(9, 4)}, E_PATTERN::PT_SINGLE, 0, 1));
  // Sent without waiting for the registration, so both messages are in work on the "Card" channel
  // before the test lets it settle.
  Send(Pass(0));
  ASSERT_TRUE(SettleOn("Card"));
  Frames(40);
  EXPECT_FLOAT_EQ(Seat(0)->pass->color.a, 1.0f);
  // One card has left the 13, and the number shown at the seat follows the list.
  EXPECT_EQ(Seat(1)->cardList.size(), 12u);
  EXPECT_EQ(Seat(1)->cardScore->score, 12);
  EXPECT_EQ(Mission()->no2, 1);
  ASSERT_EQ(Board()->cardStackList.size(), 2u);
  // The seat held a card back. The face comes from the registration message.
  EXPECT_EQ(Board()->cardStackList[1]->cardList[0]->info.nNO, 9);

  // The pattern clear: the next turn empties the fading board at once.
  Step(kStep(E_GAMESTEP::IS_PATTERN_CLEAR));
  // Sent without settling, while the clear is still fading the stacks, so this message is the one
  // that hurries it.
  Send(Turn(1, 300));
  Frames(3);
  EXPECT_TRUE(Board()->cardStackList.empty());
  Frames(40);
  EXPECT_FLOAT_EQ(Seat(0)->pass->color.a, 0.0f);

  // Three own count views: the button comes back after the first two only.
  for (int view = 1; view <= 3; ++view) {
    Send(CountView(0, 11));
    Frames(2);
    EXPECT_EQ(Buttons()->cardShowCount, view);
    // Hidden and disabled are both accepted while the count is on show. Only a usable button would
    // fail.
    EXPECT_NE(State(Buttons()->cardShowBtn.get()), 1) << "view " << view;
    ASSERT_TRUE(SettleOn("ViewCardCount"));
    Frames(120);  // the badge's time and half a second more
    EXPECT_EQ(State(Buttons()->cardShowBtn.get()) == 1, view < 3) << "view " << view;
  }

  // The hand's last registration: the board is finished, the buttons reset.
  Send(Reg(1, {Card(2, 4)}, E_PATTERN::PT_SINGLE, 105));
  ASSERT_TRUE(SettleOn("Card"));
  EXPECT_TRUE(Board()->bFinished);
  EXPECT_EQ(Board()->cardStackList.back()->regAni, E_REGANI::REG_SP_1CARD_1);
  EXPECT_EQ(State(Buttons()->cardShowBtn.get()), 0);

  // The card open: the own hand closes, every listed seat opens.
  R_41_CARDOPEN open;
  open.nSTEP = kStep(E_GAMESTEP::IS_OPEN);
  const std::vector<stCARD> own = OwnCards();
  for (int serial : {0, 1}) {
    st41_OPENDATA o;
    o.stUSER = User(serial);
    o.lANITIME = HandTimes();
    // Both seats have 11 cards left. The own hand laid two threes, and Bo laid a nine and a two:
    // 13 - 1 - 1 = 11.
    o.lCARDS = serial == 0 ? std::vector<stCARD>(own.begin() + 2, own.end())
                           : std::vector<stCARD>(11, Card(5, 3));
    open.lUSER.push_back(o);
  }
  Send(open);
  EXPECT_EQ(Main()->step, E_GAMESTEP::IS_OPEN);
  ASSERT_TRUE(SettleOn("Card"));
  EXPECT_FALSE(Hand()->cardList.front()->ColliderEnabled());
  // Bo's remaining cards were backs. A five here shows that the open wrote the faces from the
  // message into them.
  EXPECT_EQ(Seat(1)->cardList.front()->info.nNO, 5);
}

TEST_F(BantingPlayTest, TheFirstPlayerEffectPlaysOnlyWhileTheChoiceRuns) {
  for (int step : {3, 4, 5, 7, 8, 9, 10}) {
    // The step is set directly, with no message or action behind it. Flag and index are reset on
    // each pass, because an effect already played would block the next one and the old index would
    // hide it.
    Main()->SetStep(step);
    Main()->bSunEffectPlayed = false;
    Main()->currentSunIndex = -1;
    Send(Sun(2, 500));
    // Checks both directions in one line: steps 5, 7 and 8 must set the index to 2, while 3, 4, 9
    // and 10 must leave it at -1.
    EXPECT_EQ(Main()->currentSunIndex == 2, step >= 5 && step <= 8) << "step " << step;
    EXPECT_EQ(Main()->bSunEffectPlayed, step >= 5 && step <= 8) << "step " << step;
  }
}

TEST_F(BantingPlayTest, AWatchersDealLeavesTheOwnHandAndButtonsAsTheyAre) {
  // Recorded before the deal, because the rule is that the button keeps its state, whatever that
  // state is.
  const int lineUp = State(Buttons()->cardLineBtn.get());
  Send(Deal({1, 2}));
  ASSERT_TRUE(SettleOn("Card"));
  Frames(30);
  EXPECT_EQ(Seat(1)->cardList.size(), 13u);
  EXPECT_TRUE(Hand()->cardList.empty());
  EXPECT_EQ(State(Buttons()->cardLineBtn.get()), lineUp);
}

TEST_F(BantingPlayTest, TheOwnRegistrationTakesADraggedCardAndOffersTheCountWithThreeLeft) {
  // Five cards less the two registered leave three, the number at which the count button is
  // offered.
  GiveCards(0, {Card(3, 1), Card(5, 2), Card(6, 3), Card(7, 4), Card(9, 1)});
  BantingCard* dragged = Hand()->cardList[1];
  // Puts the card into the state of a drag in progress: both flags on the card and the hand's own
  // pointer to it.
  dragged->selected = true;
  dragged->dragging = true;
  Hand()->dragCard = dragged;
  Send(Reg(0, {Card(3, 1), Card(5, 2)}, E_PATTERN::PT_PAIR, 1));
  ASSERT_TRUE(SettleOn("Card"));
  // The hand must drop its pointer when the card goes to the board. Otherwise the drag would still
  // refer to a card that is no longer in the hand.
  EXPECT_EQ(Hand()->dragCard, nullptr);
  EXPECT_FALSE(dragged->selected);
  EXPECT_FALSE(dragged->dragging);
  EXPECT_FALSE(dragged->hand);
  ASSERT_EQ(Board()->cardStackList.size(), 1u);
  // The very same card object moves to the stack. It was second in the message, so it sits at
  // index 1.
  EXPECT_EQ(Board()->cardStackList[0]->cardList[1], dragged);
  for (BantingCard* c : Hand()->cardList) EXPECT_FALSE(c->selected);
  EXPECT_EQ(Buttons()->cardShowCount, 0);
  EXPECT_EQ(State(Buttons()->cardShowBtn.get()), 1);
}

// ---- The special registration --------------------------------------------------

R_41_SP_REG SpecialReg(std::vector<std::pair<int, E_PATTERN>> registrants) {
  R_41_SP_REG r;
  r.nSTEP = kStep(E_GAMESTEP::IS_SPECIAL_REG);
  r.lANITIME = HandTimes();
  r.nANI_IDX = static_cast<int>(E_REGANI::SPECIAL_REG_1);
  for (auto [serial, pattern] : registrants) {
    st41_SP_REGCARD u;
    u.stUSER = User(serial);
    u.nPATTERN = static_cast<int>(pattern);
    // By default a registrant gets ranks 1 to 13 in one suit, serial + 1, so serial 1 holds suit
    // 2. Tests replace or shorten the list where they need other cards.
    for (int n = 1; n <= 13; ++n) u.lCARDS.push_back(Card(n, serial + 1));
    r.lREGUSER.push_back(u);
  }
  return r;
}

TEST_F(BantingPlayTest, ASpecialRegistrationOfTheOwnHandEmptiesItAndFinishesTheBoard) {
  GiveCards(0, OwnCards());
  GiveCards(1, std::vector<stCARD>(13, GameCardUtils::BackCard()));
  R_41_SP_REG reg = SpecialReg({{0, E_PATTERN::PT_STRAIGHT13}});
  // The hand was given OwnCards, not the helper's single suit, so the message has to name the same
  // thirteen.
  reg.lREGUSER[0].lCARDS = OwnCards();
  Send(reg);
  // Flag and step are set on receipt, before the long show has played.
  EXPECT_TRUE(Main()->bSpReg);
  EXPECT_EQ(Main()->step, E_GAMESTEP::IS_SPECIAL_REG);
  // The special show runs longer than a normal registration, so the limit is raised from the
  // default 600 frames.
  ASSERT_TRUE(SettleOn("Card", 2000));
  EXPECT_TRUE(Board()->bFinished);
  EXPECT_TRUE(Hand()->cardList.empty());
  EXPECT_TRUE(Seat(0)->cardList.empty());
  // Bo is not among the registrants and keeps all his cards.
  EXPECT_EQ(Seat(1)->cardList.size(), 13u);
  ASSERT_EQ(Board()->cardStackList.size(), 1u);
  EXPECT_EQ(Board()->cardStackList[0]->cardList.size(), 13u);
  EXPECT_EQ(Board()->cardStackList[0]->regAni, E_REGANI::SPECIAL_REG_1);
  for (platform::Button* b : {Buttons()->cardShowBtn.get(), Buttons()->cardLineBtn.get(), Buttons()->placeBtn.get(),
                              Buttons()->passBtn.get()})
    EXPECT_NE(State(b), 1);
}

TEST_F(BantingPlayTest, TwoSpecialRegistrantsEachHaveTheirOwnStacksAndPlayInOrder) {
  GiveCards(1, std::vector<stCARD>(13, GameCardUtils::BackCard()));
  GiveCards(2, std::vector<stCARD>(13, GameCardUtils::BackCard()));
  R_41_SP_REG reg = SpecialReg({{1, E_PATTERN::PT_STRAIGHT13_FLUSH}, {2, E_PATTERN::PT_FLUSH}});
  // Five cards instead of thirteen give the two registrants different sizes, so timers sized by
  // the wrong one would show up in the counts below.
  reg.lREGUSER[1].lCARDS.resize(5);

  // The stacks of each registrant are sized for its own cards, as a last
  // registration is; the shows differ in their 0.6 s stacks by pattern.
  Banting_SPReg::Action action(reg);
  // The timers are made in the constructor, so they can be counted without playing the action.
  ASSERT_EQ(action._cardStacks.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const int n = static_cast<int>(reg.lREGUSER[i].lCARDS.size());
    const auto& c = action._cardStacks[i];
    // For 13 cards this means 13 rotate, 26 open, 39 up, 39 down, 260 effect, 26 clear and 39
    // delay timers. For 5 cards it is 5, 10, 15, 15, 100, 10 and 15.
    EXPECT_EQ(c.rotate.Count(), n);
    EXPECT_EQ(c.open.Count(), 2 * n);
    EXPECT_EQ(c.up.Count(), 3 * n);
    EXPECT_EQ(c.down.Count(), 3 * n);
    EXPECT_EQ(c.eff.Count(), 20 * n);
    EXPECT_EQ(c.effClear.Count(), 2 * n);
    EXPECT_EQ(c.delay.Count(), 3 * n);
  }
  EXPECT_EQ(action._showStacks[0].s06.Count(), 2);
  EXPECT_EQ(action._showStacks[1].s06.Count(), 3);
  // The show's frames are not the action's: a cancel leaves them running.
  bool framesOwned = false;
  action.GetAllTimeContainerList().ForEach([&](const TimeContainer& c) {
    for (const TimeContainer& f : action._showStacks[0].aniFrame.List()) framesOwned |= c == f;
  });
  EXPECT_FALSE(framesOwned);

  Send(reg);
  ASSERT_TRUE(SettleOn("Card", 3000));
  ASSERT_EQ(Board()->cardStackList.size(), 2u);
  EXPECT_EQ(Board()->cardStackList[0]->playerIdx, 1);
  EXPECT_EQ(Board()->cardStackList[0]->cardList.size(), 13u);
  EXPECT_EQ(Board()->cardStackList[1]->playerIdx, 2);
  EXPECT_EQ(Board()->cardStackList[1]->cardList.size(), 5u);
  // 13 held less the 5 registered.
  EXPECT_EQ(Seat(2)->cardList.size(), 8u);
  // Every card laid, none short of a timer.
  EXPECT_FALSE(platform::Log::Contains("SPREG_CARD"));
}

// ---- The action channels ---------------------------------------------------------

TEST_F(BantingPlayTest, ACardMessageHurriesTheTurnBeforeIt) {
  GiveCards(1, std::vector<stCARD>(13, GameCardUtils::BackCard()));
  Send(Turn(1, 30000));
  Frames(5);
  // Guards the premise: if the turn had already ended, the registration would have nothing to
  // hurry.
  ASSERT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
  ASSERT_TRUE(Seat(1)->padOver->gameObject()->activeSelf());
  Send(Reg(1, {Card(7, 2)}, E_PATTERN::PT_SINGLE, 0));
  // The turn ends (highlight off) before the registration takes the card.
  auto turnOver = [] { return !Seat(1)->padOver->gameObject()->activeSelf(); };
  // Stops on the first frame with the highlight off. That catches the moment between the two
  // actions, when the seat must still hold all 13 cards.
  FramesUntil(turnOver, 10);
  ASSERT_TRUE(turnOver());
  EXPECT_EQ(Seat(1)->cardList.size(), 13u);
  ASSERT_TRUE(SettleOn("Card"));
  EXPECT_EQ(Seat(1)->cardList.size(), 12u);
}

TEST_F(BantingPlayTest, TheMissionIsHurriedOnlyByTheMissionAndTheResult) {
  R_41_SETMISSION set;
  set.nSTEP = kStep(E_GAMESTEP::IS_MISSION_START);
  // Five seconds keep the mission running well past the checks, so a finished timer means that a
  // message completed it.
  set.lANITIME = {Time(E_TIME::MISSION_START_ANI, 5000), Time(E_TIME::MISSION_ANI, 400)};
  set.nMISSION_TYPE = static_cast<int>(E_MISSION_TYPE::M_T_FLUSH);
  // A timer is over when its t has reached 1. One unfinished timer makes the whole stack
  // unfinished.
  auto done = [](const TimeContainer::Stack& s) {
    for (const TimeContainer& c : s.List())
      if (c->t < 1) return false;
    return true;
  };

  // Card messages play beside the mission and leave it running.
  auto first = std::make_shared<Banting_SetMission::Action>(set);
  Kelvane::ActionPlayer::Play(first);
  Frames(3);
  Send(Pass(1));
  Send(Turn(2, 100));
  ASSERT_TRUE(SettleOn("Card"));
  EXPECT_TRUE(Kelvane::ActionPlayer::IsPlaying("Mission"));
  // The "Card" channel has settled by now while the mission's timers are still open, which shows
  // that the channels do not complete each other.
  EXPECT_FALSE(done(first->_tcStackEff));

  // A heart move completes it.
  R_41_MISSIONSTATE move;
  move.stTO = User(2);
  Send(move);
  Frames(3);
  EXPECT_TRUE(done(first->_tcStackEff));
  ASSERT_TRUE(SettleOn("Mission"));
  EXPECT_EQ(Mission()->heart->index, 2);

  // So does the result.
  auto second = std::make_shared<Banting_SetMission::Action>(set);
  Kelvane::ActionPlayer::Play(second);
  Frames(3);
  R_41_RESULT result;
  result.nSTEP = kStep(E_GAMESTEP::IS_RESULT);
  Send(result);
  Frames(3);
  EXPECT_TRUE(done(second->_tcStackEff));
}

TEST_F(BantingPlayTest, TheHeartStaysWhereItSits) {
  R_41_MISSIONSTATE move;
  move.lANITIME = HandTimes();
  move.stTO = User(1);
  Send(move);
  ASSERT_TRUE(SettleOn("Mission"));
  ASSERT_EQ(Mission()->heart->index, 1);
  EXPECT_EQ(Plays("E_MISSIONMOVE"), 1);
  // The same target a second time. The heart already sits at index 1, so the count of move sounds
  // must stay at 1.
  Send(move);
  ASSERT_TRUE(SettleOn("Mission"));
  EXPECT_EQ(Plays("E_MISSIONMOVE"), 1);
}

// ---- Timers built from the messages --------------------------------------------

TEST_F(BantingPlayTest, ARegistrationsStacksFollowItsSizeAndWhetherItIsTheLast) {
  // Expected values for one registration. Below 100 the index is kept and there are 4 effect
  // timers of 0.3 s per card. From 100 on it is the last one: the index loses 100, and each card
  // gets 20 effect timers of 0.07 s. So 99 with 2 cards gives 8 timers, and 105 with 3 cards gives
  // 60.
  struct Case {
    int aniIdx;
    int cards;
    bool last;
    int reduced;
    int effects;
    float effect;
  };
  for (const Case& c : {Case{0, 1, false, 0, 4, 0.3f}, Case{99, 2, false, 99, 8, 0.3f},
                        Case{105, 3, true, 5, 60, 0.07f}, Case{112, 1, true, 12, 20, 0.07f}}) {
    Banting_CardReg::Action a(Reg(1, std::vector<stCARD>(c.cards, Card(4, 4)), E_PATTERN::PT_SINGLE, c.aniIdx));
    SCOPED_TRACE(c.aniIdx);
    EXPECT_EQ(a.bLast, c.last);
    EXPECT_EQ(a._info.nANI_IDX, c.reduced);
    EXPECT_EQ(a._tcStackCardRotate.Count(), c.cards);
    EXPECT_EQ(a._tcStackCardOpen.Count(), 2 * c.cards);
    EXPECT_EQ(a._tcStackCardUp.Count(), 3 * c.cards);
    EXPECT_EQ(a._tcStackCardDown.Count(), 3 * c.cards);
    EXPECT_EQ(a._tcStackCardEff.Count(), c.effects);
    EXPECT_FLOAT_EQ(a._tcStackCardEff.List().front()->time, c.effect);
    EXPECT_EQ(a._tcStackCardEffClear.Count(), 2 * c.cards);
    EXPECT_EQ(a._tcStackCardDelay.Count(), 3 * c.cards);
    // Comes from REG_CARD_MOVE, which HandTimes sets to 40 ms.
    EXPECT_FLOAT_EQ(a._tcStackCardUp.List().front()->time, 0.04f);
  }
}

TEST_F(BantingPlayTest, TheDealsDeckTakesThreeTenthsOfASecondWhateverThePlayers) {
  for (auto serials : {std::vector<int>{0, 1}, std::vector<int>{0, 1, 2, 3}}) {
    Banting_Divide::Action a(Deal(serials));
    const int n = static_cast<int>(serials.size());
    EXPECT_EQ(a._tcStackDeckSet.Count(), 13 * n);
    // The total is fixed and shared out over the cards. Two players make 26 timers of about 0.0115
    // s, four make 52 of about 0.0058 s.
    EXPECT_FLOAT_EQ(a._tcStackDeckSet.List().front()->time * static_cast<float>(13 * n), 0.3f);
    EXPECT_EQ(a._tcStackCard.Count(), 39 * n);
    // Two timers for each of the own 13 cards, so this count does not grow with the number of
    // players.
    EXPECT_EQ(a._tcStackMyCard.Count(), 26);
    // Half of the 40 ms move time in the message.
    EXPECT_FLOAT_EQ(a._tcStackMyCard.List().front()->time, 0.02f);
    EXPECT_EQ(a._tcStackCardDelay.Count(), 13 * n);
    EXPECT_FLOAT_EQ(a._tcStackCardDelay.List().front()->time, 0.01f);
  }
}

TEST(BantingCurrentSun, TheEffectRunsTheMessageTimeOrOnePointTwoSeconds) {
  // The limit lies above 10 ms: 10 still falls back to 1.2 s, while 11 is taken as it is and gives
  // 0.011 s.
  for (auto [ms, seconds] : {std::pair{0, 1.2f}, {10, 1.2f}, {11, 0.011f}, {1500, 1.5f}})
    EXPECT_FLOAT_EQ(Banting_CurrentSun::EffectSeconds(ms), seconds) << ms;
}

// ---- Peer input ------------------------------------------------------------------

// Messages naming a player the table has no seat for, a pick outside the row,
// an unknown card: each is skipped with a warning and the table plays on.
TEST_F(BantingPlayTest, PeerInputWithoutASeatACardOrAPlaceIsSkippedWithAWarning) {
  // Bo needs cards for the last case, where one of the three registered cards is known and must
  // leave his seat.
  GiveCards(1, std::vector<stCARD>(13, GameCardUtils::BackCard()));
  // The message is sent from a stored function, so the loop can clear the log first and then run
  // the cases alike. The warning is a fragment of the text to look for.
  struct Case {
    const char* name;
    std::function<void()> feed;
    const char* warning;
  };
  const std::vector<Case> cases = {
      {"turn of serial 7", [this] { Send(Turn(7, 1000)); }, "serial 7"},
      {"pass of serial 99", [this] { Send(Pass(99)); }, "serial 99"},
      {"registration of serial 9", [this] { Send(Reg(9, {Card(3, 1)}, E_PATTERN::PT_SINGLE, 0)); },
       "serial 9"},
      {"count of serial 255", [this] { Send(CountView(255, 3)); }, "serial 255"},
      {"heart to serial 8",
       [this] {
         R_41_MISSIONSTATE m;
         m.stTO = User(8);
         Send(m);
       },
       "serial 8"},
      {"pick at 9",
       [this] {
         R_41_CHOICE_CARD pick;
         pick.stUSER = User(1);
         // The row has no tenth place, so the index must be refused before it is used to reach a
         // card.
         pick.nCHOICE = 9;
         pick.stCARD = Card(5, 1);
         Send(pick);
       },
       "choice card 9"},
      {"deal of nobody", [this] { Send(R_41_DIVIDE{}); }, "R_41_DIVIDE"},
      {"open of nobody", [this] { Send(R_41_CARDOPEN{}); }, "R_41_CARDOPEN"},
      {"registration by a seat without cards",
       [this] { Send(Reg(2, {Card(8, 1)}, E_PATTERN::PT_SINGLE, 0)); }, "does not hold"},
      {"unknown cards",
       [this] { Send(Reg(1, {Card(14, 1), Card(6, 5), Card(6, 2)}, E_PATTERN::PT_SINGLE, 0)); },
       "unknown card"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so a warning from an earlier one cannot satisfy this check.
    platform::Log::Clear();
    c.feed();
    // The cases use different channels. Waiting for all three lets each message finish before the
    // next one is sent.
    ASSERT_TRUE(SettleOn("Card"));
    ASSERT_TRUE(SettleOn("Mission"));
    ASSERT_TRUE(SettleOn("ViewCardCount"));
    EXPECT_TRUE(platform::Log::Contains(c.warning)) << c.warning;
    // Stricter than a search for the text: the entry must also have been logged at warning level.
    EXPECT_TRUE(Warned(c.warning));
  }
  // Only the known card of the last registration left the seat.
  ASSERT_EQ(Board()->cardStackList.size(), 1u);
  // Rank 14 and suit 5 do not exist, so of the three cards sent only the six of suit 2 is laid.
  // The seat goes from 13 to 12.
  EXPECT_EQ(Board()->cardStackList[0]->cardList.size(), 1u);
  EXPECT_EQ(Board()->cardStackList[0]->cardList[0]->info.nNO, 6);
  EXPECT_EQ(Seat(1)->cardList.size(), 12u);
  // The move to serial 8 found no seat, so the heart has not left its starting index.
  EXPECT_EQ(Mission()->heart->index, -1);
}

}  // namespace
}  // namespace bantingplay
