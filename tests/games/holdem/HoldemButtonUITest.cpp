// The bet panel: the server's button lists on the own turn and as bookings,
// the presses and what they send, locking and turning off, auto play, the
// raise slider's steps and the bet marker's pads.

#include <gtest/gtest.h>

#include <set>

#include "table/TableSupport.h"
#include "tests/games/holdem/HoldemTableFixture.h"

namespace {

using namespace holdemtest;
using B = EGameButton;

// Seats nine players around a table where the own serial is 0, and keeps the bet panel in ui. The
// tests feed the panel with ButtonSet, whose second argument tells a booking from the own turn,
// and then read back either the widgets or the requests that reached the server. A fatal failure
// in SetUp skips the test body, so the tests can use ui without checking it again.
class HoldemButtonUITest : public HoldemTableTest {
 protected:
  void SetUp() override {
    HoldemTableTest::SetUp();
    BuildHoldem(0);
    Seat(Chairs(9, 0));
    ui = Panel();
    ASSERT_NE(ui, nullptr);
  }
  // The buttons of the panel that are shown, and of those the usable ones.
  std::set<B> ShownButtons() const {
    // A set drops the order of the panel's map, so a test compares which buttons are shown and not
    // where they stand.
    std::set<B> out;
    for (auto& [index, b] : ui->buttons)
      if (Shown(b.get())) out.insert(index);
    return out;
  }
  // A button that is interactable but hidden is left out, so the result is a subset of
  // ShownButtons and an empty set means that nothing can be pressed.
  std::set<B> UsableButtons() const {
    std::set<B> out;
    for (auto& [index, b] : ui->buttons)
      if (Shown(b.get()) && b->interactable()) out.insert(index);
    return out;
  }
  HoldemButtonUI* ui = nullptr;
};

// The rows run on one panel without a reset in between, so each ButtonSet must also undo the list
// before it. The third row, for example, expects call and raise to be gone after the second row
// showed them.
TEST_F(HoldemButtonUITest, AListShowsItsButtonsAndOpensTheSliderOnlyOnTheOwnTurn) {
  struct Case {
    const char* what;
    std::vector<stBUTTONSET> list;
    bool reservation;
    std::set<B> shown, usable;
    // The three mark columns say which marks the list allows. They count only where signs is true,
    // so the first row lists them as true and still expects them hidden.
    bool slider, signs, anyCallMarks, checkMarks, foldMarks;
  };
  // The second argument of Btn is the state: 1 shows a usable button, 2 shows a locked one and 0
  // hides it. The raise-ok and auto-keep entries have state 1, yet no row expects them among the
  // shown buttons.
  const std::vector<stBUTTONSET> turn = {Btn(B::_BTN_FOLD, 1), Btn(B::_BTN_CALL, 1, 2500), Btn(B::_BTN_RAISE, 1),
                                         Btn(B::_BTN_RAISE_POT, 2, 9000), Btn(B::_BTN_RAISE_OK, 1),
                                         Btn(B::_BTN_AUTO_KEEP, 1)};
  const Case cases[] = {
      {"own turn", turn, false,
       {B::_BTN_FOLD, B::_BTN_CALL, B::_BTN_RAISE, B::_BTN_RAISE_POT},
       {B::_BTN_FOLD, B::_BTN_CALL, B::_BTN_RAISE}, true, false, true, true, true},
      {"the same list as a booking", turn, true,
       {B::_BTN_FOLD, B::_BTN_CALL, B::_BTN_RAISE, B::_BTN_RAISE_POT},
       {B::_BTN_FOLD, B::_BTN_CALL, B::_BTN_RAISE}, false, true, true, true, true},
      {"bookings of check and check-fold", {Btn(B::_BTN_CHECK, 1), Btn(B::_BTN_CHECKFOLD, 1), Btn(B::_BTN_FOLD, 0)}, true,
       {B::_BTN_CHECK, B::_BTN_CHECKFOLD}, {B::_BTN_CHECK, B::_BTN_CHECKFOLD}, false, true, false, true, true},
      {"nothing usable", {Btn(B::_BTN_CALL, 2, 100), Btn(B::_BTN_RAISE, 2)}, true,
       {B::_BTN_CALL, B::_BTN_RAISE}, {}, false, true, false, false, false},
      // A second entry in a state the panel has no look for changes nothing:
      // the buttons stay usable, and so do their marks and the slider.
      {"listed again in an unknown state",
       {Btn(B::_BTN_CHECK, 1), Btn(B::_BTN_CHECK, 3), Btn(B::_BTN_FOLD, 1), Btn(B::_BTN_FOLD, 3)}, true,
       {B::_BTN_CHECK, B::_BTN_FOLD}, {B::_BTN_CHECK, B::_BTN_FOLD}, false, true, false, true, true},
      {"a raise listed again in an unknown state", {Btn(B::_BTN_RAISE, 1), Btn(B::_BTN_RAISE, 3)}, false,
       {B::_BTN_RAISE}, {B::_BTN_RAISE}, true, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui->ButtonSet(c.list, c.reservation);
    EXPECT_EQ(ShownButtons(), c.shown);
    EXPECT_EQ(UsableButtons(), c.usable);
    EXPECT_EQ(Shown(ui->raisePanel.get()), c.slider);
    EXPECT_EQ(Shown(ui->signRoot), c.signs);
    EXPECT_EQ(Shown(ui->anycallSignRoot), c.signs && c.anyCallMarks);
    EXPECT_EQ(Shown(ui->checkSignRoot), c.signs && c.checkMarks);
    // The third row sends fold as hidden and still expects the fold marks, because check-fold is
    // usable there.
    EXPECT_EQ(Shown(ui->foldSignRoot), c.signs && c.foldMarks);
  }
}

TEST_F(HoldemButtonUITest, AmountsLabelsAndBookedMarksFollowTheLatestList) {
  ui->ButtonSet({Btn(B::_BTN_CALL, 1, 2500), Btn(B::_BTN_RAISE_POTX5, 1, 1500000)}, false);
  EXPECT_TRUE(Shown(ui->callGold.get()));
  EXPECT_EQ(ui->callGold->text, "2.5K");
  EXPECT_EQ(ui->x5Label->text, "1.5M");
  // The label is shortened, but the stored amount must stay exact, since a press sends the stored
  // one.
  EXPECT_EQ(ui->betMoneys[B::_BTN_CALL], 2500);

  // A locked call hides its amount; the stored amount stays until sent again.
  ui->ButtonSet({Btn(B::_BTN_CALL, 2, 0)}, true);
  EXPECT_FALSE(Shown(ui->callGold.get()));
  // This list names neither of the first list's buttons, so the 1,500,000 has to survive two later
  // lists.
  ui->ButtonSet({Btn(B::_BTN_CHECK, 1)}, true);
  EXPECT_EQ(ui->betMoneys[B::_BTN_RAISE_POTX5], 1500000);

  // Booked marks: shown one at a time, all cleared by a list without bookable buttons.
  ui->ButtonSet({Btn(B::_BTN_CHECK, 1), Btn(B::_BTN_FOLD, 1), Btn(B::_BTN_ANYCALL, 1)}, true);
  // Sign 0 is fold, 1 is check and 2 is any-call. Running through them in turn also shows that a
  // new sign takes away the one before it.
  for (int sign : {0, 1, 2}) {
    ui->OnSign(sign);
    EXPECT_EQ(Shown(ui->foldSign), sign == 0);
    EXPECT_EQ(Shown(ui->checkSign), sign == 1);
    EXPECT_EQ(Shown(ui->anycallSign), sign == 2);
  }
  // The loop ended on sign 2, so the any-call mark is the one that this list really has to clear.
  ui->ButtonSet({Btn(B::_BTN_RAISE_ALLIN, 1, 5000)}, true);
  EXPECT_FALSE(Shown(ui->anycallSign));
  EXPECT_FALSE(Shown(ui->foldSign));
  EXPECT_FALSE(Shown(ui->checkSign));
}

// Four requests are expected in a fixed order: the booked check, the call, the raise and the pot
// raise. The first is a booking message and the others are bets, because the second list is given
// as the own turn.
TEST_F(HoldemButtonUITest, PressesSendTheServersAmountsAndABookingDoesNotLock) {
  ui->ButtonSet({Btn(B::_BTN_CHECK, 1), Btn(B::_BTN_FOLD, 1)}, true);
  ui->check->Press();
  EXPECT_FALSE(UsableButtons().empty()) << "a booking leaves the panel usable";

  st38_RAISE_BTN range;
  // With 10 cells between 100 and 1005, a step is 905 / 10 = 90 in whole units. The slider at 0.5
  // stands on cell 5, which gives 100 + 5 * 90 = 550, the raise expected below.
  range.stRAISE_MONEY = stINT64::FromInt64(100);
  range.stBUYIN_MONEY = stINT64::FromInt64(1005);
  range.nGAGE_CELL_COUNT = 10;
  ui->raisePanel->InitInfo(range);
  ui->ButtonSet({Btn(B::_BTN_CALL, 1, 2500), Btn(B::_BTN_RAISE, 1), Btn(B::_BTN_RAISE_POT, 1, 7000)}, false);
  ui->raisePanel->slider->SetValue(0.5f);
  ui->call->Press();
  EXPECT_TRUE(UsableButtons().empty()) << "a bet locks the panel";
  EXPECT_FALSE(Shown(ui->raisePanel.get()));
  // The handlers are called directly here and still send while the panel is locked; the lock works
  // on the buttons, so the press on raisePot between the two calls adds no request. The raise also
  // reads the slider's amount after its panel was hidden.
  ui->RaiseButton();
  ui->raisePot->Press();  // locked: nothing more
  ui->RaisePotButton();

  ASSERT_TRUE(WaitRequests(4));
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].id, S_38_BET_BOOKING::kId);
  EXPECT_EQ(Read<S_38_BET_BOOKING>(sent[0]).nBTNIDX, 29);
  const auto call = Read<S_38_BETTING>(sent[1]);
  EXPECT_EQ(call.nBTNIDX, 30);
  EXPECT_EQ(call.stBETMONEY.ToInt64(), 2500);
  const auto raise = Read<S_38_BETTING>(sent[2]);
  EXPECT_EQ(raise.nBTNIDX, 28);
  EXPECT_EQ(raise.stBETMONEY.ToInt64(), 550);
  EXPECT_EQ(Read<S_38_BETTING>(sent[3]).stBETMONEY.ToInt64(), 7000);
  EXPECT_GE(Plays("E_CLICK"), 4);
}

TEST_F(HoldemButtonUITest, TurningOffShowsALockedCheckFoldAndClearsTheMarks) {
  ui->ButtonSet({Btn(B::_BTN_FOLD, 1), Btn(B::_BTN_CHECK, 1)}, true);
  // The check mark is switched on first, so that its absence after GameClear means something.
  ui->OnSign(1);
  ui->GameClear();
  // The off state does not depend on the last list: fold was listed and disappears, while
  // check-fold was not listed and appears.
  EXPECT_EQ(ShownButtons(), (std::set<B>{B::_BTN_CHECK, B::_BTN_CHECKFOLD}));
  EXPECT_TRUE(UsableButtons().empty());
  EXPECT_FALSE(Shown(ui->checkSign));

  // GameClear left nothing usable, so a fresh list is needed before LockAllButton has something to
  // lock.
  ui->ButtonSet({Btn(B::_BTN_CALL, 1, 10)}, false);
  ui->LockAllButton();
  EXPECT_TRUE(UsableButtons().empty());
  EXPECT_FALSE(Shown(ui->callGold.get()));

  // The panel and the guide swap places: a spectator sees the guide, a player the panel.
  ui->SetSpectator(true);
  EXPECT_FALSE(Shown(ui->gameObject()));
  EXPECT_TRUE(Shown(ui->guide));
  ui->SetSpectator(false);
  EXPECT_TRUE(Shown(ui->gameObject()));
  EXPECT_FALSE(Shown(ui->guide));
}

TEST_F(HoldemButtonUITest, AutoPlayClosesTheSlider) {
  const std::vector<stBUTTONSET> raise = {Btn(B::_BTN_RAISE, 1)};
  // The flag is static and outlives the test, so it has to be back at false before the test ends.
  // It must be set before ButtonSet, which decides there whether to open the slider.
  Common_AutoSet::isAuto = true;
  ui->ButtonSet(raise, false);
  EXPECT_FALSE(Shown(ui->raisePanel.get()));
  Common_AutoSet::isAuto = false;
  // No new list is sent; the panel has to remember that the last one was an own turn with a usable
  // raise.
  ui->OnAuto(false);
  EXPECT_TRUE(Shown(ui->raisePanel.get())) << "auto off reopens the turn's slider";
  // Once the own seat has folded, the slider stays closed.
  Marks(0)->Fold();
  ui->OnAuto(false);
  EXPECT_FALSE(Shown(ui->raisePanel.get()));
}

TEST_F(HoldemButtonUITest, TheSliderStepsBetweenTheMinimumRaiseAndTheStack) {
  HoldemRaise* r = ui->raisePanel.get();
  struct Case {
    std::int64_t min, max;
    int cells;
    float value;
    std::int64_t gold;
  };
  // The amount is the minimum plus whole cells of a step cut to whole units, and only the very end
  // gives the maximum. For 100 to 1005 in 3 cells the step is 301, and 0.9999 is still on cell 2:
  // 100 + 2 * 301 = 702. The value 0.99999994 is the largest float below 1 and must not round up
  // to the end.
  const Case cases[] = {
      {100, 1005, 10, 0.0f, 100},  {100, 1005, 10, 0.5f, 550},   {100, 1005, 10, 0.99f, 910},
      {100, 1005, 10, 1.0f, 1005}, {100, 1005, 3, 0.9999f, 702}, {0, 1000000, 1000, 0.99999994f, 999000},
      {2000, 2000, 5, 0.7f, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " in " << c.cells << " at " << c.value);
    st38_RAISE_BTN range;
    range.stRAISE_MONEY = stINT64::FromInt64(c.min);
    range.stBUYIN_MONEY = stINT64::FromInt64(c.max);
    range.nGAGE_CELL_COUNT = c.cells;
    r->InitInfo(range);
    // The slider still holds the value of the row before, so this shows that InitInfo starts again
    // at the minimum.
    EXPECT_EQ(r->CurrentGold(), c.min);
    EXPECT_EQ(Shown(r), c.min != 0) << "a minimum of 0 hides the slider";
    // A row with minimum 0 has just hidden the slider; it is shown again so that the value is set
    // under the same conditions in every row.
    r->gameObject()->SetActive(true);
    r->slider->SetValue(c.value);
    EXPECT_EQ(r->CurrentGold(), c.gold);
  }
  // No steps: the slider keeps its range, value and amount.
  r->slider->SetValue(0.5f);
  // The last row's range was 2000 to 2000, so the amount is 2000 here. The new range of 5 to 50
  // does not contain it, and taking that range over would show at once.
  const std::int64_t before = r->CurrentGold();
  st38_RAISE_BTN none;
  none.stRAISE_MONEY = stINT64::FromInt64(5);
  none.stBUYIN_MONEY = stINT64::FromInt64(50);
  r->InitInfo(none);
  EXPECT_EQ(r->CurrentGold(), before);
  EXPECT_FLOAT_EQ(r->slider->value(), 0.5f);
  EXPECT_EQ(r->betGold->text, table::ShortMoney(before, true, false));
}

TEST_F(HoldemButtonUITest, AMarkerShowsTheKindOfItsBet) {
  struct Case {
    B kind;
    std::int64_t gold;
    const char* pad;
    const char* label;
  };
  // The pad follows the kind, except that an any-call with no gold looks like a check. Amounts
  // below a thousand are written out, larger ones are shortened.
  const Case cases[] = {
      {B::_BTN_NONE, 1500, "holdem_bet", "1.5K"},         {B::_BTN_MAX, 20, "holdem_bet", "20"},
      {B::_BTN_RAISE_OK, 4000, "holdem_bet_raise", "4.0K"}, {B::_BTN_RAISE_ALLIN, 10, "holdem_bet_raise", "10"},
      {B::_BTN_CHECK, 0, "holdem_bet_check", "Check"},    {B::_BTN_CALL, 300, "holdem_bet_call", "300"},
      {B::_BTN_ANYCALL, 300, "holdem_bet_call", "300"},   {B::_BTN_ANYCALL, 0, "holdem_bet_check", "Check"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    HoldemBetItem* m = ResourcePool::Pop<HoldemBetItem>(BetInfo{3, c.kind, c.gold});
    EXPECT_EQ(m->pad->sprite, c.pad);
    EXPECT_EQ(m->gold->text, c.label);
    EXPECT_EQ(m->roomIdx, 3);
    EXPECT_EQ(m->lGold, c.gold);
    // The marker goes back before the next row, so a row may get a used marker and must not see
    // what it showed before.
    m->Back();
  }
  // A fold keeps what the marker showed; returning resets it.
  HoldemBetItem* m = ResourcePool::Pop<HoldemBetItem>(BetInfo{2, B::_BTN_CALL, 50});
  m->OnPop(BetInfo{2, B::_BTN_FOLD, 0});
  EXPECT_EQ(m->pad->sprite, "holdem_bet_call");
  EXPECT_EQ(m->gold->text, "50");
  // Alpha and newRoomIdx are set to unusual values so that the reset is visible. The fields are
  // read after Back because the pool keeps the object.
  m->cg->alpha = 0.2f;
  m->newRoomIdx = 4;
  m->Back();
  EXPECT_EQ(m->roomIdx, -1);
  EXPECT_EQ(m->newRoomIdx, -1);
  EXPECT_EQ(m->lGold, 0);
  EXPECT_FLOAT_EQ(m->cg->alpha, 1.0f);
}

}  // namespace
