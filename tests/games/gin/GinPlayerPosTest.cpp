// The Gin seat views: the fan layout, the card lookups and their bounds, the
// add-card routines, the gather and the re-fan, the score pop, the result
// money and the jackpot total, the win and lose effects, the pad that follows
// the chairs, and the round's stop clearing the seats.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/games/gin/GinViewsFixture.h"
#include "wire/room/CommonIdReplies.h"

namespace gintest {
namespace {

using platform::Vector3;

// An angle in [0, 360).
float Deg(float a) {
  // fmod keeps the sign of its argument, so -90 stays -90 and needs the added turn to become 270.
  float r = std::fmod(a, 360.0f);
  return r < 0 ? r + 360.0f : r;
}
bool SameAngles(Vector3 a, Vector3 b) {
  auto near = [](float x, float y) {
    // The difference is taken both ways round the circle. For 359.98 and 0.01 it is 359.97 one way
    // and 0.03 the other, so the two count as equal.
    const float d = std::fabs(Deg(x) - Deg(y));
    return std::min(d, 360.0f - d) < 0.05f;
  };
  return near(a.x, b.x) && near(a.y, b.y) && near(a.z, b.z);
}

// Helpers for tests that work on one seat at a time. Cards are placed straight into a seat's list,
// without a deal or a server message, so a test decides their order, position and angle itself.
class GinPlayerPosTest : public GinViewsTest {
 protected:
  // A pooled card under a seat's anchor and in its list, at a local spot and angle.
  GinCard* SeatCard(GinPlayerPos* seat, const std::string& text, Vector3 at = {}, Vector3 angles = {}) {
    // The idx is the list size plus one, so cards seated one after another get 1, 2, 3. Two cards
    // with the same text can still be told apart by it.
    GinCard* card = Gin::GinUtil::GetCard(Card(text, static_cast<int>(seat->cardList.size()) + 1));
    card->transform()->SetParent(seat->cardTrans.get(), false);
    card->transform()->SetLocalPosition(at);
    card->transform()->SetLocalEulerAngles(angles);
    card->SetScale(Gin::E_CARD_SIZE::BOARD);
    seat->cardList.push_back(card);
    return card;
  }
  // Runs a routine on the seat until it ends (bounded).
  void Run(GinPlayerPos* seat, platform::Routine routine, int maxFrames = 600) {
    platform::Coroutine c = seat->StartCoroutine(std::move(routine));
    FramesUntil([&] { return !c.running(); }, maxFrames);
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's later
    // checks still run.
    ASSERT_FALSE(c.running());
  }
  static bool ActiveCardsNone() { return ResourcePool::GetAll<GinCard>().empty(); }
  static TimeContainer::Stack Quick(int count) { return TimeContainer::Stack(count, 0.1f, "TEST"); }
};

TEST_F(GinPlayerPosTest, TheOpponentsFanAndTheOwnSlots) {
  struct Case {
    int order, total;
    float angle;
  };
  // The fan spreads over 180 degrees from 90 to 270, in steps of 180 / (total - 1). With ten cards
  // the step is 20, so order 4 lies at 170; with eleven it is 18, so order 5 lies at 180. Orders
  // wrap at 11 whatever the total: 11 of 10 is back at 90, where wrapping at ten would give 110.
  const Case cases[] = {{0, 10, 90},  {1, 10, 110}, {4, 10, 170}, {9, 10, 270}, {0, 11, 90},
                        {5, 11, 180}, {10, 11, 270}, {11, 10, 90}, {21, 11, 270}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.order) + " of " + std::to_string(c.total));
    const Vector3 p = other->GetCardPos(c.order, c.total);
    // The z of the returned position is not a depth but the card's angle in degrees. Callers have
    // to move it into the rotation and use zero for z.
    EXPECT_NEAR(p.z, c.angle, 1e-3f);
    const float rad = c.angle * 3.14159265f / 180.0f;
    // The angle is measured from the y axis, so sine gives x and cosine gives y: 90 is right of
    // the anchor, 180 below it and 270 to its left.
    EXPECT_NEAR(p.x, other->otherUserCardDistance * std::sin(rad), 1e-3f);
    EXPECT_NEAR(p.y, other->otherUserCardDistance * std::cos(rad), 1e-3f);
  }
  for (int order : {0, 3, 10, 13}) {
    SCOPED_TRACE(order);
    // The own seat uses the hand's slots, with the same wrap at 11: order 13 lands in slot 2.
    const Vector3 p = own->GetCardPos(order, 10);
    const Vector3 slot = hand->GetCardPos(order % 11);
    EXPECT_NEAR((p - slot).magnitude(), 0.0f, 1e-4f);
  }
  // With index 1 the seat has no layout and returns zero. The index goes back to 2 below, as the
  // fixture had it.
  other->index = 1;
  EXPECT_EQ(other->GetCardPos(3, 10), Vector3::zero());
  other->index = 2;
}

TEST_F(GinPlayerPosTest, CardLookupsTakeTheLaterCardAndSkipAnEmptySeat) {
  // Empty seat: skipped with a warning, nothing returned.
  EXPECT_EQ(other->GetCard(Card("7H")), nullptr);
  // All three lookups must return null on an empty list instead of reaching for a first or last
  // card.
  EXPECT_EQ(other->GetFirstCard(), nullptr);
  EXPECT_EQ(other->GetFirstCardAndSet(Card("7H")), nullptr);
  EXPECT_TRUE(platform::Log::Contains("asked for a card while holding none"));

  GinCard* first = SeatCard(other, "7H");
  GinCard* twin = SeatCard(other, "7H");  // the same suit and number, another idx
  GinCard* last = SeatCard(other, "2C");
  // Two cards match by suit and number, and the one added later is returned.
  EXPECT_EQ(other->GetCard(Card("7H")), twin);
  // Not held: the last card is re-faced with the asked card and stays in the list.
  GinCard* got = other->GetCard(Card("QS", 9));
  // A card that isn't held doesn't give null while the seat has any: the last card takes on the
  // asked face and idx. A caller can't tell from the result alone whether the card was really
  // there.
  EXPECT_EQ(got, last);
  EXPECT_EQ(Text(last->info), "QS");
  EXPECT_EQ(last->info.nIDX, 9);
  EXPECT_EQ(other->cardList.size(), 3u);
  // The first card re-faced and taken off the list.
  GinCard* taken = other->GetFirstCardAndSet(Card("KD", 4));
  EXPECT_EQ(taken, first);
  EXPECT_EQ(Text(first->info), "KD");
  // The front card leaves the list, and the others keep their order.
  EXPECT_EQ(other->cardList, (std::vector<GinCard*>{twin, last}));
}

TEST_F(GinPlayerPosTest, TheOwnTakenCardTurnsTheShortWayAndJoinsTheHand) {
  struct Case {
    Vector3 start;
    bool xRises, zRises;
  };
  // The flags say which way an angle must move in the first frames. From z 200 the way on to 360
  // is 160 degrees against 200 back, so it rises; from z 100 the way back is 100 against 260, so
  // it falls.
  const Case cases[] = {
      {{10, 180, 0}, true, false},   // face down and tilted: x turns on to 360
      {{10, 0, 200}, false, true},   // face up: x back to 0, z on to 360
      {{10, 0, 100}, false, false},  // z back to 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start.x) + "," + std::to_string(c.start.y) + "," + std::to_string(c.start.z));
    // The list is emptied only after every card in it has been sent back, since clearing drops the
    // pointers needed to do that. Each case then starts from a fresh hand of ten.
    for (GinCard* card : hand->cardList) card->Back();
    hand->cardList.clear();
    Deal("AH 5C 9D QS 2H 7C JD 3S 8H KC");
    GinCard* card = Gin::GinUtil::GetCard(Card("6D", 11));
    // The card is added to the hand before the routine starts, which makes it the eleventh and
    // gives it the last slot.
    hand->AppendCard(card);
    card->transform()->SetLocalPosition({0, 20, 0});
    card->transform()->SetLocalEulerAngles(c.start);
    st43_SCORE score;
    score.nSCORE = 23;
    platform::Coroutine co =
        own->StartCoroutine(own->MyAddCard(card, score, false, TimeContainer::Stack(40, 0.5f, "TEST"), Quick(2)));
    // Three frames in, the turn is under way but not finished, so the angles still show its
    // direction. At the end 0 and 360 look the same.
    Frames(3);
    const Vector3 e = card->transform()->localEulerAngles();
    if (c.xRises) {
      EXPECT_GT(e.x, c.start.x);
      // The upper bound catches a turn the wrong way: an angle falling from 10 through 0 would
      // read as about 355 and still pass the check for greater than 10.
      EXPECT_LT(e.x, 90.0f);
    }
    if (c.zRises) {
      EXPECT_GT(e.z, c.start.z);
    } else if (c.start.z > 0) {
      EXPECT_LT(e.z, c.start.z);
    }
    if (!c.xRises) {
      EXPECT_LT(e.x, c.start.x);
    }
    FramesUntil([&] { return !co.running(); }, 600);
    ASSERT_FALSE(co.running());
    EXPECT_TRUE(InSlot(card));
    EXPECT_EQ(card->transform()->GetSiblingIndex(), 10);
    // The turn may end on 360 instead of 0, so the comparison has to allow for full turns.
    EXPECT_TRUE(SameAngles(card->transform()->localEulerAngles(), Vector3::zero()));
    EXPECT_EQ(hand->deadWoodPointText->text, "23/10");
    EXPECT_FALSE(hand->bAddingCard);
  }
}

TEST_F(GinPlayerPosTest, TheOpponentsTakenCardTurnsFliesInAndFades) {
  struct Case {
    Vector3 start;
    float watchedStart;  // the angle watched: x face down, else z
    bool rises;
  };
  // Face down, the card is watched on x, which rises from 0. Face up, it is watched on z, which
  // goes up from 200 but down from 100.
  const Case cases[] = {{{0, 180, 0}, 0, true}, {{0, 0, 200}, 200, true}, {{0, 0, 100}, 100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start.z);
    GinCard* card = SeatCard(other, "9S", {6, -8, 0}, c.start);
    platform::Coroutine co = other->StartCoroutine(
        other->OtherAddCard(card, TimeContainer::Stack(3, 0.4f, "TEST"), TimeContainer(0.2f), TimeContainer(0.2f)));
    Frames(4);
    const Vector3 e = card->transform()->localEulerAngles();
    // The case's y angle picks the axis: 180 means face down. The threshold of 179 avoids an exact
    // float comparison.
    const float watched = c.start.y > 179 ? e.x : e.z;
    if (c.rises) {
      EXPECT_GT(watched, c.watchedStart);
    } else {
      EXPECT_LT(watched, c.watchedStart);
    }
    FramesUntil([&] { return !co.running(); }, 300);
    ASSERT_FALSE(co.running());
    EXPECT_NEAR(card->transform()->localPosition().magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR(card->spr->color.a, 0.0f, 1e-3f);
    // No allowance for full turns here: the angles must really be back at zero.
    EXPECT_EQ(card->transform()->localEulerAngles(), Vector3::zero());
    EXPECT_NEAR(card->transform()->localScale().x, card->GetCardScale(Gin::E_CARD_SIZE::OTHERHAND).x, 1e-3f);
    // The list is emptied so that the next case's card is again the only one on the seat.
    other->cardList.clear();
  }
}

TEST_F(GinPlayerPosTest, TheGatherCollectsTheFanAndTheRefanCorrectsOnlyTheNewestCard) {
  // An empty seat's gather ends after one frame.
  platform::Coroutine empty = other->GatherCards();
  // Even with nothing to gather, the routine takes a frame, so a caller that waits for it can't
  // count on it being over at once.
  EXPECT_TRUE(empty.running());
  Frames(1);
  EXPECT_FALSE(empty.running());

  for (int i = 0; i < 3; ++i) {
    // Cards go in from the far end of the fan: the first takes slot 9 at 270 degrees, the next
    // slot 8 at 250. The slot's z goes into the rotation, and the position gets zero.
    const Vector3 p = other->GetCardPos(9 - i, 10);
    SeatCard(other, "7H", {p.x, p.y, 0}, {0, 180, p.z});
  }
  Run(other, other->cr_GatherCards({}));
  for (GinCard* card : other->cardList) {
    EXPECT_NEAR(card->transform()->localPosition().magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR(card->spr->color.a, 0.0f, 1e-3f);
    EXPECT_EQ(card->transform()->localEulerAngles(), Vector3::zero());
  }

  // Re-fan: card i to slot n - 1 - i; the older cards go straight to (0, 180,
  // angle), the newest turns on through 360 on x.
  for (GinCard* card : other->cardList) card->transform()->SetLocalEulerAngles({10, 180, 200});
  platform::Coroutine co = other->AlignCards(TimeContainer::Stack(6, 0.3f, "TEST"));
  Frames(3);
  // All three cards start at x 10. The oldest must already be falling towards 0 while the newest
  // climbs, which shows that the correction applies to the last card alone.
  EXPECT_LT(other->cardList[0]->transform()->localEulerAngles().x, 10.0f);
  EXPECT_GT(other->cardList[2]->transform()->localEulerAngles().x, 10.0f);
  FramesUntil([&] { return !co.running(); }, 300);
  ASSERT_FALSE(co.running());
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Three cards lie at 90, 180 and 270. Slots run against the list order, so the oldest card
    // ends in slot 2 at 270 and the newest in slot 0 at 90.
    const Vector3 slot = other->GetCardPos(2 - i, 3);
    GinCard* card = other->cardList[static_cast<std::size_t>(i)];
    EXPECT_NEAR((card->transform()->localPosition() - Vector3{slot.x, slot.y, 0}).magnitude(), 0.0f, 1e-3f);
    EXPECT_TRUE(SameAngles(card->transform()->localEulerAngles(), {0, 180, slot.z}));
  }
}

TEST_F(GinPlayerPosTest, TheScorePopShakesTheLabelAndRisesAfterwards) {
  // The stacks are named variables, not temporaries, because their counts are read after the
  // routine: it must have used up every container it was given.
  TimeContainer::Stack pop = Quick(2), flash = Quick(2), coil = Quick(4);
  platform::Coroutine co = own->StartCoroutine(own->SetScoreText(0, pop, TimeContainer(0.1f), flash, coil));
  platform::Text* label = own->scoreText.get();
  // No frame has passed yet, so the text, the visibility and the large first scale must be set by
  // the routine's first stretch, which runs at once on start.
  EXPECT_EQ(label->text, "0");
  EXPECT_TRUE(Shown(label));
  EXPECT_GT(label->transform()->localScale().x, own->scoreScale + 0.5f);  // from the initial scale
  float minX = 0, maxX = 0;
  bool flashSeen = false;
  // The shake and the flash are over by the time the routine ends, so the extremes and the flash
  // are collected frame by frame. The limit of 300 keeps a stuck routine from hanging the test.
  for (int i = 0; i < 300 && co.running(); ++i) {
    Frames(1);
    minX = std::min(minX, label->transform()->localPosition().x);
    maxX = std::max(maxX, label->transform()->localPosition().x);
    flashSeen = flashSeen || Shown(own->scoreDownEff.get());
  }
  ASSERT_FALSE(co.running());
  EXPECT_NEAR(maxX, own->scoreTextCoilDis, 1e-2f);
  EXPECT_NEAR(minX, -own->scoreTextCoilDis, 1e-2f);
  EXPECT_NEAR(label->transform()->localPosition().x, 0.0f, 1e-3f);
  EXPECT_NEAR(label->transform()->localScale().x, own->scoreScale, 1e-3f);
  EXPECT_NEAR(label->color.a, 1.0f, 1e-3f);
  EXPECT_TRUE(flashSeen);
  EXPECT_FALSE(Shown(own->scoreDownEff.get()));
  EXPECT_EQ(pop.Count() + flash.Count() + coil.Count(), 0);

  // The rise is a routine of its own and starts from where the pop left the label. It also takes
  // the scale from scoreScale to 1.
  Run(own, own->MoveScoreUpRoutine(Quick(2)));
  EXPECT_NEAR((label->transform()->localPosition() - Vector3{0, own->scoreTextUpHeight, 0}).magnitude(), 0, 1e-3f);
  EXPECT_NEAR(label->transform()->localScale().x, 1.0f, 1e-3f);
}

TEST_F(GinPlayerPosTest, ResultMoneyByItsSignAndTheJackpotTotal) {
  struct Case {
    std::int64_t money;
    const char* text;
    bool lose;
  };
  // Zero counts as not lost: it takes the win font but gets no plus sign. The rows with -1 and 1
  // pin the change of sign on both sides of it.
  const Case cases[] = {{-1500, "-1.5K", true}, {-1, "-1", true}, {0, "0", false}, {1, "+1", false},
                        {250000, "+250K", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    own->Clear();
    own->SetResultMoney(c.money, TimeContainer(0.2f));
    EXPECT_EQ(own->resultMoney, c.money);
    EXPECT_EQ(own->moneyText->text, c.text);
    EXPECT_EQ(own->moneyText->font, c.lose ? own->loseMoneyFont : own->winMoneyFont);
    EXPECT_TRUE(Shown(own->moneyText.get()));
    Frames(15);
    EXPECT_NEAR(own->moneyText->color.a, 1.0f, 1e-3f);
  }

  // A jackpot after a loss: the font follows the new total at once, the
  // total is stored a frame later and written when the container ends.
  own->SetResultMoney(-500, TimeContainer(0.1f));
  TimeContainer jackpot(0.5f);
  // The argument is the new total, not an amount to add: after -500 the text ends at +2.5K, where
  // adding would give +2K.
  own->RollMoneyText(2500, jackpot);
  EXPECT_EQ(own->moneyText->font, own->winMoneyFont);
  EXPECT_EQ(own->resultMoney, -500);
  Frames(1);
  EXPECT_EQ(own->resultMoney, 2500);
  EXPECT_EQ(own->moneyText->text, "-500");
  Frames(40);
  EXPECT_EQ(own->moneyText->text, "+2.5K");
  // A cancelled jackpot show writes the total at once.
  TimeContainer cut(10.0f);
  own->RollMoneyText(-1, cut);
  EXPECT_EQ(own->moneyText->font, own->loseMoneyFont);
  // The frame is needed before the cancel, because the total is stored only then.
  Frames(1);
  cut.Clear();
  // Two frames are far short of the container's ten seconds, so the text can only come from the
  // cancel.
  Frames(2);
  EXPECT_EQ(own->moneyText->text, "-1");
}

TEST_F(GinPlayerPosTest, WinAndLoseEffectsBySeat) {
  struct Case {
    bool mine;
    bool gin;
    const char* sound;  // none on the opponent's seat
    bool spines;
  };
  // The two sound names differ only by an underscore. E_GIN_WIN goes with a win without gin, and
  // E_GINWIN with a gin, which also shows no spines.
  const Case cases[] = {{true, false, "E_GIN_WIN", true},
                        {true, true, "E_GINWIN", false},
                        {false, false, nullptr, true},
                        {false, true, nullptr, false}};
  for (const Case& c : cases) {
    GinPlayerPos* seat = c.mine ? own : other;
    SCOPED_TRACE(std::to_string(seat->index) + (c.gin ? " gin" : ""));
    // Both sounds are counted together, so a rise of exactly one also shows that the other one did
    // not play.
    const int win = Plays("E_GIN_WIN") + Plays("E_GINWIN");
    seat->PlayWinEff(c.gin);
    EXPECT_EQ(Plays("E_GIN_WIN") + Plays("E_GINWIN") - win, c.sound ? 1 : 0);
    if (c.sound) {
      // This is a total and not a difference. It holds because each sound belongs to just one row
      // of the table.
      EXPECT_EQ(Plays(c.sound), 1);
    }
    EXPECT_EQ(Shown(seat->winSpine.get()), c.spines);
    EXPECT_EQ(Shown(seat->winTextSpine.get()), c.spines);
    if (c.spines) {
      EXPECT_EQ(Playing(seat->winSpine.get()), "effect_top");
      EXPECT_EQ(Playing(seat->winTextSpine.get()), "win_text_start");
      Frames(45);
      EXPECT_EQ(Playing(seat->winTextSpine.get()), "win_text_idle");
      // Both effects must be stopped here, since the next row uses the same seat and expects its
      // spines hidden.
      seat->StopWinEff();
      seat->StopWinTextEff();
      Frames(10);
      EXPECT_TRUE(Shown(seat->winSpine.get()));  // fading
      Frames(20);
      EXPECT_FALSE(Shown(seat->winSpine.get()));
      EXPECT_FALSE(Shown(seat->winTextSpine.get()));
      // The fade lowers the skeleton's alpha, which has to be back at 1 once the spine is hidden,
      // or the next win would play unseen.
      EXPECT_NEAR(seat->winSpine->Skeleton().A(), 1.0f, 1e-3f);
    }
  }
  const int lose = Plays("E_GIN_LOSE");
  other->PlayLoseEff();
  EXPECT_EQ(Plays("E_GIN_LOSE"), lose);
  own->PlayLoseEff();
  EXPECT_EQ(Plays("E_GIN_LOSE"), lose + 1);

  Run(other, other->PlayKnockEffRoutine());
  // The knock mark stays after its routine has ended and goes only when the seat is cleared.
  EXPECT_TRUE(Shown(other->knockSpine.get()));
  other->Clear();
  EXPECT_FALSE(Shown(other->knockSpine.get()));
}

TEST_F(GinPlayerPosTest, PadsFollowTheChairsAndTheStopClearsEverySeat) {
  Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE), [] {
    R_ID_CHAIRSTATE pk;
    pk.lCHAIRS = {Chair(0, "me"), Chair(1, "p1")};
    return pk;
  }());
  Drain();
  EXPECT_TRUE(own->Seated());
  EXPECT_TRUE(other->Seated());

  // The round's result on both seats.
  SeatCard(other, "7H");
  own->SetResultMoney(300, TimeContainer(0.1f));
  other->SetResultMoney(-300, TimeContainer(0.1f));
  other->PlayKnockEff();
  Frames(5);

  // The opponent leaves: the pad goes with the panel.
  R_ID_CHAIRMOD out;
  out.stFROM = Chair(1, "p1");
  // The move's target carries serial 99 and no chair of this table, which the seat takes as
  // leaving. Sitting down, further on, is the reverse, with 255 as the serial it comes from.
  out.stTO.stUSER.nSERIAL = 99;
  Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD), out);
  Drain();
  // The pad does not go at once with the message, so frames have to pass before the seat counts as
  // empty.
  Frames(70);
  EXPECT_FALSE(other->Seated());

  RoomStep(0);
  Frames(3);
  // The seated seat is cleared whole; the empty one lets go of its cards too.
  EXPECT_FALSE(Shown(own->moneyText.get()));
  EXPECT_EQ(own->moneyText->text, "");
  EXPECT_EQ(own->resultMoney, 0);
  // The card was placed while the opponent still sat there. The stop must let go of it although
  // the seat is now empty, and the pool must show no card left in use.
  EXPECT_TRUE(other->cardList.empty());
  EXPECT_TRUE(ActiveCardsNone());

  // A player sits down again.
  R_ID_CHAIRMOD in;
  in.stFROM.stUSER.nSERIAL = 255;
  in.stTO = Chair(1, "neo");
  Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD), in);
  Drain();
  // The seat fills again only after some frames, so the test waits for it, up to a limit, and then
  // checks it.
  FramesUntil([&] { return other->Seated(); }, 90);
  EXPECT_TRUE(other->Seated());
}

}  // namespace
}  // namespace gintest
