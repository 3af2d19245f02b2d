// The round's result sequence: marks, board effects and blinking places of
// the dice result, the payout's flags and the spectator's case, and the
// final money's gold texts and win-lose animation.

#include <gtest/gtest.h>

#include <algorithm>

#include "games/animaldice/ADChipBetting.h"
#include "games/animaldice/ADGameStep.h"
#include "games/animaldice/ADResult.h"
#include "games/animaldice/chips/ADResultEffectItems.h"
#include "games/animaldice/chips/ADResultPartInfoStoring.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Physics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "tests/games/animaldice/AnimalDiceFixture.h"

namespace {

// Plays the end of a dice round through its four messages: the dice, the losing places, the
// winners and the final result. The fixture brings a table with four players to step 15, and small
// builders fill the messages. A test sets the own bets before it sends the dice, because marks and
// effects depend on them, then waits until the named action has ended or the history has reached
// the round. What it reads back are the betting manager's flags, the effects shown, the gold texts
// and the money. Frame counts stand for time at sixty frames a second.
constexpr std::int64_t kMaxBet = 10000;

// The winners are given by serial. An empty list describes a winning place on which nobody had
// bet.
st42_WINTABLE_INFO Win(int place, int multi, std::vector<int> winners = {}) {
  st42_WINTABLE_INFO w;
  w.nTABLEPOS = place;
  w.nMULTI = multi;
  for (int s : winners) {
    stUSER_BASE u;
    u.nSERIAL = s;
    w.lUSER.push_back(u);
  }
  return w;
}

// The stake is fixed at 100 and the result may be negative. The money defaults to 5000, the
// player's balance after the round and not a change to it.
st42_WINLOSE Entry(int serial, std::int64_t result, std::int64_t have = 5000, int place = 10) {
  st42_WINLOSE e;
  e.stUSER.nSERIAL = serial;
  e.nTABLEPOS = place;
  e.stBETMONEY = stINT64::FromInt64(100);
  e.stRESULTMONEY = stINT64::FromInt64(result);
  e.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(have);
  return e;
}

class DiceResultTest : public dicetest::AnimalDiceTest {
 protected:
  // The order matters: BuildDice creates the room entry whose bet limit is changed next, and the
  // chairs and the step are messages that need the built table.
  void SetUp() override {
    AnimalDiceTest::SetUp();
    BuildDice(0);
    cGlobalInfos::_g_pacIntoRoomOK_ID->stMAX_BETMONEY = stINT64::FromInt64(kMaxBet);
    Seat(Chairs(4, 0));
    Send(COMMON_ID_PK::R_ID_GAMESTEP, Step(15, 1000));
  }
  static ADChipBettingManager* Betting() { return ADChipBettingManager::Find(); }
  void DiceResult(std::vector<st42_WINTABLE_INFO> parts, std::array<int, 3> dice = {1, 2, 4}) {
    R_42_RESULT_DICE pk;
    // UntilMarks waits for this same index, so the two have to be changed together.
    pk.stGAME_IDX = stINT64::FromInt64(88);
    pk.nTIME = 5000;
    pk.nOPENTIME = 500;
    pk.nVIEWTIME = 800;
    pk.nDICE1 = dice[0];
    pk.nDICE2 = dice[1];
    pk.nDICE3 = dice[2];
    pk.lWINPART = std::move(parts);
    Send(ANIMALDICE_PK::R_42_RESULT_DICE, pk);
  }
  // The names of the shown effects of a kind, as they are once the marks and
  // board effects of the result are out.
  template <class T>
  static std::vector<std::string> Shown() {
    std::vector<std::string> out;
    // Effects that are inactive stay among the objects found and are left out here. The names are
    // sorted because the expected lists are written in sorted order.
    for (T* item : platform::FindObjectsOfType<T>())
      if (item->gameObject()->activeInHierarchy()) out.push_back(item->_data.animationName);
    std::sort(out.begin(), out.end());
    return out;
  }
  // Runs the dice result up to its highlight blinking (the history updated).
  void UntilMarks() {
    // The history takes over index 88 when the blinking begins, which makes it a usable signal. It
    // works once per table: after a second result with the same index the wait would end at once.
    FramesUntil([] { return ADHistoryPopup::Find()->currentGameIndex == 88; }, 600);
  }
  static float Highlight(int place) {
    return Betting()->GetBetBoard(static_cast<eADBetPlace>(place))->highlightBettingBoard->color.a;
  }
};

// With own bets on the table, winning places not won by the player get the "_lose" mark. Without
// own bets the plain mark appears, and only where the place has winners. A multiplier of 1 shows
// no mark in any of these cases.
TEST_F(DiceResultTest, MarksAndBoardEffectsFollowWhoWonAndWhoBet) {
  struct Case {
    const char* what;
    std::map<eADBetPlace, std::int64_t> myBets;
    std::vector<st42_WINTABLE_INFO> parts;
    std::vector<std::string> marks, boards;
    int multiplierSound, missSound, triumph;
  };
  const std::vector<Case> cases = {
      {"no winning places", {{eADBetPlace(10), 100}}, {}, {}, {}, 0, 0, 0},
      {"bet only on losing places",
       {{eADBetPlace(50), 100}},
       {Win(10, 3, {2}), Win(20, 1)},
       {"x3_lose"},
       {},
       0,
       1,
       0},
      {"no bet: marks only where somebody won",
       {},
       {Win(10, 3, {2}), Win(20, 2), Win(30, 1, {1})},
       {"x3"},
       {},
       1,
       0,
       0},
      {"two won pairs sharing an animal light it once",
       {{eADBetPlace(12), 100}, {eADBetPlace(13), 100}},
       {Win(12, 5, {0}), Win(13, 5, {0})},
       {"x5", "x5"},
       {"animal_1", "animal_2", "animal_3", "win_board_3", "win_board_3"},
       1,
       0,
       1},
      {"a won single place: edge and board",
       {{eADBetPlace(10), 100}},
       {Win(10, 2, {0}), Win(20, 2, {1})},
       {"x2", "x2_lose"},
       {"animal_1", "win_board_1"},
       1,
       1,
       1},
  };
  // Places 12 and 13 name the animal pairs 1-2 and 1-3. Winning both lights animals 1, 2 and 3
  // once each but gives two boards, one for each place. Place 10 is a single animal and uses
  // "win_board_1".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Sound counts, effects and the history carry over within a table, so each case after the
    // first starts on a fresh one.
    if (&c != &cases.front()) {
      TearDown();
      SetUp();
    }
    // The bets are written straight into the manager, without bet messages, and must be there
    // before the result arrives.
    Betting()->myBettingMoney = c.myBets;
    DiceResult(c.parts);
    UntilMarks();
    Frames(1);
    EXPECT_EQ(Shown<ADSpineMultiplierEffectItem>(), c.marks);
    EXPECT_EQ(Shown<ADSpineBoardResultEffectItem>(), c.boards);
    EXPECT_EQ(Plays("AD_BettingBoardMultiplier"), c.multiplierSound);
    EXPECT_EQ(Plays("AD_MissMulti"), c.missSound);
    EXPECT_EQ(Plays("AD_Triumphant1"), c.triumph);
    // The highlight's alpha changes while it blinks; only after the action has ended does it rest
    // at a value worth comparing.
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("ADResultDiceAction"); }, 600);
    // Every winning place ends lit after its blinks; none without winning places.
    for (const st42_WINTABLE_INFO& w : c.parts) EXPECT_NEAR(Highlight(w.nTABLEPOS), 0.48f, 1e-3) << w.nTABLEPOS;
    // Place 60 wins in none of the cases and so has to stay dark.
    EXPECT_EQ(Highlight(60), 0);
    // The history took the round.
    EXPECT_EQ(ADHistoryPopup::Find()->List().front().nDICE3, 4);
  }
}

TEST_F(DiceResultTest, AResultWinningMoreBoardsThanThereAreEffectsSkipsTheRestAndPlaysOn) {
  // Every board won, and bet on: more board effects than the pool holds.
  std::vector<st42_WINTABLE_INFO> parts;
  std::map<eADBetPlace, std::int64_t> bets;
  for (const auto& place : Betting()->betPlaceSizeList) {
    parts.push_back(Win(static_cast<int>(place.betPlace), 2, {0}));
    bets[place.betPlace] = 100;
  }
  Betting()->myBettingMoney = bets;
  // Cleared so that the line looked for below can only come from this result.
  platform::Log::Clear();
  DiceResult(parts);
  UntilMarks();
  Frames(1);
  EXPECT_TRUE(platform::Log::Contains("no board effect is left"));
  // As many effects are shown as exist, so the pool was used to its end before places were
  // skipped.
  EXPECT_EQ(Shown<ADSpineBoardResultEffectItem>().size(),
            platform::FindObjectsOfType<ADSpineBoardResultEffectItem>().size());
  // The third die of the round is in the history, so the sequence went on after it ran out of
  // effects.
  EXPECT_EQ(ADHistoryPopup::Find()->List().front().nDICE3, 4);
}

TEST_F(DiceResultTest, TheBlinkingStopsWhenTheTableLeftTheResultSteps) {
  DiceResult({Win(10, 2, {1})});
  UntilMarks();
  // The step changes while the place is still blinking. The highlight has to end at 0 and not at
  // the 0.48 of an undisturbed result.
  Send(COMMON_ID_PK::R_ID_GAMESTEP, Step(27, 1000));
  FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("ADResultDiceAction"); }, 600);
  Frames(40);
  EXPECT_EQ(Highlight(10), 0);
}

TEST_F(DiceResultTest, TheLoseAndWinPhasesSwitchTheChipFlagsInTurn) {
  DiceResult({Win(10, 2, {0, 9})});
  // The payout phases follow the dice action, so that has to end before the losing places are
  // sent.
  FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("ADResultDiceAction"); }, 600);
  R_42_RESULT_LOSE lose;
  lose.nTIME = 2000;
  lose.nMOVETIME = 500;
  st42_TABLE_PART lost;
  lost.nTABLEPOS = 20;
  lose.lLOSEPART.push_back(lost);
  Send(ANIMALDICE_PK::R_42_RESULT_LOSE, lose);
  // This flag is set while the message is handled; the fading of the losing chips follows a few
  // frames later, and both are cleared by the end of the action.
  EXPECT_TRUE(Betting()->bCanMoveToDealer);
  Frames(3);
  EXPECT_TRUE(Betting()->bDestroyingOnlyLoseChipsWithAlpha);
  FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("ADResultLoseAction"); }, 300);
  EXPECT_FALSE(Betting()->bCanMoveToDealer);
  EXPECT_FALSE(Betting()->bDestroyingOnlyLoseChipsWithAlpha);

  platform::Log::Clear();
  R_42_RESULT_WIN win;
  win.nTIME = 3000;
  win.nMOVETIME = 400;
  win.lWINNER = {Entry(0, 200), Entry(9, 500)};  // serial 9 has no seat
  // Gives the own player a stake on place 10, whose replacement by the paid sum can be followed
  // below.
  Betting()->myBettingMoney[eADBetPlace(10)] = 100;
  Send(ANIMALDICE_PK::R_42_RESULT_WIN, win);
  EXPECT_TRUE(Betting()->bCanMarkChips);
  EXPECT_TRUE(platform::Log::Contains("names serial 9"));
  // The chips to hand out are stake plus result, 100 + 200 = 300, kept under place 10 and seat 0.
  EXPECT_EQ(ADResultPartInfoStoring::Find()->winningUsersChips[eADBetPlace(10)][0], 300);
  Frames(20);  // 0.3 s
  EXPECT_FALSE(Betting()->bCanMarkChips);
  EXPECT_TRUE(Betting()->bCanMoveToBoard);
  // The own bet takes the paid sum when the marking ends, not when the message arrives.
  EXPECT_EQ(Betting()->myBettingMoney[eADBetPlace(10)], 300);
  // By now 50 frames, about 0.83 s, have passed: 0.3 s of marking and the 400 ms move to the board
  // are both over.
  Frames(30);
  EXPECT_FALSE(Betting()->bCanMoveToBoard);
  Frames(60);
  EXPECT_TRUE(Betting()->bCanMoveToWinPlayer);
  FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("ADResultWinAction"); }, 300);
  EXPECT_FALSE(Betting()->bCanMoveToWinPlayer);
  // When the action has ended, the remaining chips are released for fading and the own bets are
  // emptied, so nothing is carried into the next round.
  EXPECT_TRUE(Betting()->bDestroyingAllChipEntitiesWithAlpha);
  EXPECT_TRUE(Betting()->myBettingMoney.empty());
}

TEST_F(DiceResultTest, ASpectatorReceivingTheWinnersQueuesNothing) {
  // A serial of -1 stands for a client without a seat. The message still arrives, but neither an
  // action nor stored chips may come from it.
  GameUtils::st_mySerial = -1;
  R_42_RESULT_WIN win;
  win.nMOVETIME = 400;
  win.lWINNER = {Entry(1, 200)};
  Send(ANIMALDICE_PK::R_42_RESULT_WIN, win);
  Frames(30);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("ADResultWinAction"));
  EXPECT_FALSE(Betting()->bCanMarkChips);
  EXPECT_TRUE(ADResultPartInfoStoring::Find()->winningUsersChips.empty());
}

TEST_F(DiceResultTest, TheResultShowsGoldTextsTheWinLoseAnimationAndTheFinalMoney) {
  struct Case {
    std::int64_t mine;
    std::string animation, sound, text;
  };
  // The rows stand on both sides of each limit: 0 still counts as a loss, though its text is "+0",
  // and 9999 plays "win2" while 10000, the room's highest bet, plays "win3".
  const Case cases[] = {
      {0, "lose", "AD_Lose", "+0"},
      {-300, "lose", "AD_Lose", ADResultGoldText::TextOf(-300)},
      {kMaxBet - 1, "win2", "AD_Win", ADResultGoldText::TextOf(kMaxBet - 1)},
      {kMaxBet, "win3", "AD_Win", ADResultGoldText::TextOf(kMaxBet)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mine);
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    R_42_RESULT result;
    result.nTIME = 2000;
    result.nVIEWTIME = 400;
    // Three entries with different fates: the own one, one for seat 2, and one for a serial that
    // nobody at the table has.
    result.lWINLOSE = {Entry(0, c.mine, 4321), Entry(2, 50, 777), Entry(9, 10)};
    Send(ANIMALDICE_PK::R_42_RESULT, result);
    Frames(2);
    platform::SkeletonGraphic* winLose = ADResultPartInfoStoring::Find()->winLoseSpine.get();
    // The animation track is empty until something plays, so this is checked before its name is
    // read.
    ASSERT_NE(winLose->AnimationState().GetCurrent(0), nullptr);
    EXPECT_EQ(winLose->AnimationState().GetCurrent(0)->animationName(), c.animation);
    EXPECT_EQ(Plays(c.sound), 1);
    ADResultGoldText* own = nullptr;
    int texts = 0;
    for (ADResultGoldText* t : platform::FindObjectsOfType<ADResultGoldText>()) {
      ++texts;
      // The own text is told from the others by its font size of 36.
      if (t->render->fontSize == 36) own = t;
    }
    EXPECT_EQ(texts, 2);  // serial 9 has no seat
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->render->text, c.text);
    // The green part is 0 only for a negative result, so the "+0" text has the colour of a gain
    // although the animation is that of a loss.
    EXPECT_EQ(own->render->color.g, c.mine < 0 ? 0 : 1);
    Frames(20);
    EXPECT_LT(Seat(2)->userPhoto->color.r, 0.5f);  // the other seat tinted grey
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("ADResultAction"); }, 300);
    Frames(20);
    EXPECT_EQ(ADMyInfoTag::Find()->haveMoney(), 4321);
    // The other player's money is stored, but its label stays fully transparent.
    EXPECT_EQ(Seat(2)->Have(), 777);
    EXPECT_EQ(Seat(2)->lbHave->color.a, 0);
    EXPECT_FLOAT_EQ(Seat(2)->userPhoto->color.r, 1);
  }
}

TEST_F(DiceResultTest, AResultForAPlayerWhoJoinedMidRoundHoldsTheImmediateRemovalForASecond) {
  // The table was first told of step 15, in the middle of a round, and so counts as joined late.
  // The test depends on that state.
  ASSERT_TRUE(Main()->bJoinMiddleOfGame);
  R_42_RESULT result;
  result.nTIME = 400;
  result.nVIEWTIME = 200;
  result.lWINLOSE = {Entry(0, 10)};
  Send(ANIMALDICE_PK::R_42_RESULT, result);
  FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("ADResultAction"); }, 300);
  EXPECT_TRUE(Betting()->bDestroyChipImmediately);
  // 65 frames are a little over one second, counted from the end of the action.
  Frames(65);
  EXPECT_FALSE(Betting()->bDestroyChipImmediately);
}

// Four players on three places each: twelve entries, more than one gold text
// per seat. Every text shows, the own money and history record follow, and
// the next round's result still plays.
TEST_F(DiceResultTest, AResultOfEveryPlayerOnSeveralPlacesShowsEveryEntryAndTheTablePlaysOn) {
  // The dice result comes first because it creates the history record that later receives the own
  // money.
  DiceResult({Win(10, 1, {0})});
  UntilMarks();
  R_42_RESULT result;
  result.nTIME = 1000;
  result.nVIEWTIME = 200;
  std::int64_t mine = 0;
  for (int serial = 0; serial < 4; ++serial)
    for (int place : {10, 20, 12}) {
      // The own player wins 100, 200 and 120 on the three places, 420 together; the others lose
      // the place number.
      const std::int64_t money = serial == 0 ? place * 10 : -place;
      if (serial == 0) mine += money;
      // The final money is the same in the three entries of a player. It replaces the balance and
      // is not added up, so the own money has to end at 9000.
      result.lWINLOSE.push_back(Entry(serial, money, 9000 + serial, place));
    }
  Send(ANIMALDICE_PK::R_42_RESULT, result);
  Frames(2);
  std::vector<ADResultGoldText*> shown;
  for (ADResultGoldText* t : platform::FindObjectsOfType<ADResultGoldText>())
    if (t->gameObject()->activeInHierarchy()) shown.push_back(t);
  EXPECT_EQ(shown.size(), 12u);
  // A seat's texts stand one under the other, each readable: no two lie on
  // each other (their boxes, a tenth of a world unit a point).
  const auto box = [](ADResultGoldText* t) {
    // The size is scaled into world units, and the box is laid around the position as its centre.
    const platform::Vector2 size = dynamic_cast<platform::RectTransform*>(t->transform())->sizeDelta() *
                                   t->transform()->localScale().y;
    const platform::Vector3 at = t->transform()->position();
    return platform::Rect::MinMaxRect(at.x - size.x / 2, at.y - size.y / 2, at.x + size.x / 2, at.y + size.y / 2);
  };
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(box(shown[i]).Overlaps(box(shown[j]))) << shown[i]->render->text << " on " << shown[j]->render->text;
  FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("ADResultAction"); }, 300);
  Frames(30);
  EXPECT_EQ(ADMyInfoTag::Find()->haveMoney(), 9000);
  const auto& list = History()->List();
  const auto record = std::find_if(list.begin(), list.end(), [](const st42_HISTORY& h) { return h.stGAME_IDX.ToInt64() == 88; });
  // The record is read through the iterator below, which must not happen at the end of the list.
  ASSERT_NE(record, list.end());
  // The history must show the sum of the own entries, 420, and not the amount of the first or last
  // one.
  EXPECT_EQ(record->stRESULTMONEY.ToInt64(), mine);
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty());

  const std::size_t records = History()->List().size();
  DiceResult({Win(20, 1, {0})}, {3, 3, 5});
  // This result has index 88 again, so the index cannot tell when it has arrived; the growth of
  // the list can.
  FramesUntil([&] { return History()->List().size() > records; }, 600);
  ASSERT_EQ(History()->List().size(), records + 1) << "the next result still plays";
  const auto& after = History()->List();
  EXPECT_TRUE(std::any_of(after.begin(), after.end(),
                          [](const st42_HISTORY& h) { return h.nDICE1 == 3 && h.nDICE2 == 3 && h.nDICE3 == 5; }));
}

// A full table of eleven on three places: 33 entries. Every gold text fades
// over the view time; none vanishes at once for want of a timing step.
TEST_F(DiceResultTest, AFullTablesResultTextsAllFadeOverTheViewTime) {
  // Replaces the four chairs of the fixture with eleven, so that serials 0 to 10 all have a seat.
  Seat(Chairs(11, 0));
  R_42_RESULT result;
  result.nTIME = 4000;
  result.nVIEWTIME = 1000;
  for (int serial = 0; serial < 11; ++serial)
    for (int place : {10, 20, 12}) result.lWINLOSE.push_back(Entry(serial, serial % 2 ? place : -place, 9000, place));
  platform::Log::Clear();
  Send(ANIMALDICE_PK::R_42_RESULT, result);
  // With T at 4 s the fade starts after 1.5 s, or 90 frames, and lasts 60 more. After 12 of those
  // a text should be near 0.8, well inside the limits below.
  Frames(90 + 12);  // 0.375 T, then a fifth of the fade
  int texts = 0;
  for (ADResultGoldText* t : platform::FindObjectsOfType<ADResultGoldText>()) {
    ++texts;
    EXPECT_GT(t->render->color.a, 0.5f) << t->render->text << " vanished at once";
    EXPECT_LT(t->render->color.a, 1.0f) << t->render->text << " does not fade";
  }
  EXPECT_EQ(texts, 33);
  EXPECT_FALSE(platform::Log::Contains("exhausted"));

  // The own texts (one a place, one under the other) lie clear of the chip
  // buttons (a tenth of a world unit a point; a button takes 10 by 10 units).
  const auto box = [](ADResultGoldText* t) {
    const platform::Vector2 size = dynamic_cast<platform::RectTransform*>(t->transform())->sizeDelta() *
                                   t->transform()->localScale().y;
    const platform::Vector3 at = t->transform()->position();
    return platform::Rect::MinMaxRect(at.x - size.x / 2, at.y - size.y / 2, at.x + size.x / 2, at.y + size.y / 2);
  };
  int own = 0;
  for (ADResultGoldText* t : platform::FindObjectsOfType<ADResultGoldText>()) {
    if (t->render->fontSize != 36) continue;
    ++own;
    // The buttons are held by reference objects that can be empty, so each is checked before its
    // transform is used.
    for (const auto& button : Betting()->bettingChipButtons) {
      ASSERT_TRUE(button);
      const platform::Vector3 at = button->transform()->position();
      EXPECT_FALSE(box(t).Overlaps(platform::Rect::MinMaxRect(at.x - 5, at.y - 5, at.x + 5, at.y + 5)))
          << t->render->text << " lies over chip button " << button->gameObject()->name();
    }
  }
  // One own text for each of the three places; without this count the loop could pass by finding
  // none.
  EXPECT_EQ(own, 3);
}

// The most entries a table sends: every seat of a full table on six places
// (the player winning on three and losing on three) and on all 21. Every
// gold text lies on the screen, none on another, on the boards or the chip
// buttons, and a seat's texts stay off the other seats' frames.
TEST_F(DiceResultTest, EveryResultTextOfAFullTableOnEveryPlaceLiesOnTheScreenClearOfTheTable) {
  const std::vector<int> six = {10, 20, 12, 30, 40, 50};
  // Six single animals and the fifteen pairs of two different ones make 21 places, so a full table
  // sends 11 x 21 = 231 entries.
  const std::vector<int> all = {10, 12, 13, 14, 15, 16, 20, 23, 24, 25, 26, 30, 34, 35, 36, 40, 45, 46, 50, 56, 60};
  Seat(Chairs(11, 0));
  const auto box = [](ADResultGoldText* t) {
    const platform::Vector2 size = dynamic_cast<platform::RectTransform*>(t->transform())->sizeDelta() *
                                   t->transform()->localScale().y;
    const platform::Vector3 at = t->transform()->position();
    return platform::Rect::MinMaxRect(at.x - size.x / 2, at.y - size.y / 2, at.x + size.x / 2, at.y + size.y / 2);
  };
  // Takes half the width and half the height, so a full size has to be halved by the caller.
  const auto around = [](platform::Vector3 at, float hx, float hy) {
    return platform::Rect::MinMaxRect(at.x - hx, at.y - hy, at.x + hx, at.y + hy);
  };
  // What the texts keep off: the boards and the chip buttons.
  std::vector<std::pair<std::string, platform::Rect>> table;
  // Boards are found through their colliders, by the start of the object's name. The collider's
  // size is local and needs the world scale to be comparable with the texts.
  for (platform::BoxCollider2D* c : platform::FindObjectsOfType<platform::BoxCollider2D>())
    if (c->gameObject()->name().rfind("_BET_ANIMAL_", 0) == 0) {
      const platform::Vector3 scale = c->transform()->lossyScale();
      table.emplace_back(c->gameObject()->name(),
                         around(c->transform()->position(), c->size.x * scale.x / 2, c->size.y * scale.y / 2));
    }
  // With boards missing from the list, the overlap checks below would pass without testing
  // anything.
  ASSERT_EQ(table.size(), 21u);
  for (const auto& button : Betting()->bettingChipButtons)
    table.emplace_back(button->gameObject()->name(), around(button->transform()->position(), 5, 5));
  for (const auto& places : {six, all}) {
    SCOPED_TRACE(std::to_string(places.size()) + " places");
    // The texts of the run before go back first, so that the count below covers only the new
    // result.
    for (ADResultGoldText* t : platform::FindObjectsOfType<ADResultGoldText>()) t->Back();
    R_42_RESULT result;
    result.nTIME = 4000;
    result.nVIEWTIME = 1000;
    for (int serial = 0; serial < 11; ++serial)
      for (int place : places)
        result.lWINLOSE.push_back(Entry(serial, place == 10 || place == 20 || place == 12 ? 6000 : -1000, 9000, place));
    Send(ANIMALDICE_PK::R_42_RESULT, result);
    Frames(2);
    std::vector<std::pair<int, ADResultGoldText*>> shown;  // by seat position
    for (ADResultGoldText* t : platform::FindObjectsOfType<ADResultGoldText>()) {
      const platform::Vector3 at = t->transform()->position();
      // The test takes the nearest seat as a text's owner. The own texts are set to seat 0 by
      // their font size, whatever seat they happen to be nearest to.
      int seat = -1;
      float nearest = 1e9f;
      for (int p = 0; p < 11; ++p) {
        const float d = platform::Vector3::Distance(at, GameUserPosition::At(p)->userPos->position());
        if (d < nearest) nearest = d, seat = p;
      }
      shown.emplace_back(t->render->fontSize == 36 ? 0 : seat, t);
    }
    ASSERT_EQ(shown.size(), 11 * places.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const platform::Rect r = box(shown[i].second);
      const std::string text = shown[i].second->render->text;
      // The visible area reaches 40 units up and down and, at 16:9, 40 x 16 / 9 = 71.1 to each
      // side.
      EXPECT_TRUE(r.xMin() >= -71.1f && r.xMax() <= 71.1f && r.yMin() >= -40 && r.yMax() <= 40) << text << " off the screen";
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(r.Overlaps(box(shown[j].second))) << text << " on " << shown[j].second->render->text;
      for (const auto& [what, rect] : table) EXPECT_FALSE(r.Overlaps(rect)) << text << " on " << what;
      // A text may touch the frame of its own seat, so only the other seats are compared; the loop
      // starts at 1 and leaves out the own position.
      for (int p = 1; p < 11; ++p)
        if (p != shown[i].first) {
          EXPECT_FALSE(r.Overlaps(around(GameUserPosition::At(p)->userPos->position(), 5.5f, 6.5f)))
              << text << " of seat " << shown[i].first << " on the seat at " << p;
        }
    }
    // The action must be over before the next run sends its result, or the two would overlap.
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("ADResultAction"); }, 600);
  }
}

// Marks left by a result without a payout (a spectator gets none) go at the
// table's clear steps, not only at the next bet start.
TEST_F(DiceResultTest, TheClearStepsReturnTheMultiplierMarksLeftStanding) {
  for (int step : {27, 8}) {
    SCOPED_TRACE(step);
    // The first step has already cleared the marks, so the second is tried on a fresh table.
    if (step != 27) {
      TearDown();
      SetUp();
    }
    DiceResult({Win(10, 3, {2})});
    UntilMarks();
    // The mark has to be standing before the step is sent, otherwise finding none afterwards would
    // prove nothing. No own bet was placed, so it is the plain "x3".
    ASSERT_EQ(Shown<ADSpineMultiplierEffectItem>(), std::vector<std::string>{"x3"});
    Send(COMMON_ID_PK::R_ID_GAMESTEP, Step(step, 1000));
    Frames(2);
    EXPECT_TRUE(Shown<ADSpineMultiplierEffectItem>().empty());
  }
}

}  // namespace
