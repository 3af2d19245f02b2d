// The table cards (flip, move, depth, lost shading, the opponents' fake
// arranging motion), the bar and ring timers (digits, colour ramp, shake,
// countdown sound) and the seats' card lines.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "tests/games/darez/DarezFixture.h"

namespace {

using namespace dareztest;
using platform::Vector3;

// Drives the table's parts one at a time: SetUp builds the table, then a test takes cards from the
// pool, or a timer or seat from the built objects, starts a motion and steps frames. Frames run at
// 60 a second, so the frame counts are chosen to land before, inside or after a motion's time.
// Cards and seats are judged by the same signs: the picture's index, where 53 is the back, and the
// half grey of a shaded card.
class DarezPartsTest : public DarezTest {
 protected:
  void SetUp() override {
    DarezTest::SetUp();
    BuildDarez();
  }
  static DarezGameCard* Pop(const stCARD& c) { return ResourcePool::Pop<DarezGameCard>(c); }
  static float Yaw(DarezGameCard* c) { return c->transform()->localEulerAngles().y; }
  static DarezTimer* Timer(const std::string& id) { return ResourceContainer::Get<DarezTimer>(id); }
};

// ---- Table cards -------------------------------------------------------------

TEST_F(DarezPartsTest, AFaceDownCardShowsTheBackTurnedAndMoveAndFlipOnlyMovesIt) {
  DarezGameCard* back = Pop(GameCardUtils::BackCard());
  EXPECT_EQ(back->render->sprite, "53");
  EXPECT_EQ(back->CardValue(), 53);
  EXPECT_NEAR(Yaw(back), 180.0f, 0.01f);
  back->MoveAndFlip(GameCardUtils::BackCard(), {10, 5, 0}, TimeContainer(0.2f), TimeContainer(0.2f));
  Frames(30);
  EXPECT_EQ(back->transform()->position(), Vector3(10, 5, 0));
  EXPECT_EQ(back->render->sprite, "53") << "a face-down record is never turned over";
}

TEST_F(DarezPartsTest, FlipShowsTheNewFaceOnlyAfterHalfItsTime) {
  DarezGameCard* card = Pop(GameCardUtils::BackCard());
  TimeContainer flip(1.0f);
  card->FlipY(Card(12, 3), flip);  // the queen of hearts, index 38
  // 27 frames are 0.45 s, just short of the half; six more make 0.55 s, just past it. The new
  // picture is 38 because (3 - 1) * 13 + 12 = 38.
  Frames(27);
  EXPECT_EQ(card->render->sprite, "53");
  Frames(6);
  EXPECT_EQ(card->render->sprite, "38");
  Frames(40);
  EXPECT_NEAR(Yaw(card), 0.0f, 0.01f);
  EXPECT_EQ(card->CardValue(), 38);
}

TEST_F(DarezPartsTest, MoveAndDepthTakesTheOrderWhenItsWaitEndsAndLoseGreysThePicture) {
  DarezGameCard* card = Pop(Card(1, 1));
  card->MoveAndDepth({6, 0, 0}, 44, TimeContainer(0.3f), TimeContainer(0.2f));
  // The wait is 12 frames and the move 18: at frame 10 neither is over, at 14 the order has
  // changed while the card still moves, at 24 it has arrived.
  Frames(10);
  EXPECT_NE(card->render->sortingOrder, 44);
  Frames(4);
  EXPECT_EQ(card->render->sortingOrder, 44) << "before the move ends";
  EXPECT_NE(card->transform()->position(), Vector3(6, 0, 0));
  Frames(10);
  EXPECT_EQ(card->transform()->position(), Vector3(6, 0, 0));

  card->Lose(TimeContainer(0.1f));
  Frames(10);
  EXPECT_EQ(card->render->color, platform::Color(0.5f, 0.5f, 0.5f, 1));
  const std::size_t pooled = ResourcePool::PooledCount("DarezGameCard");
  card->Back();
  // A pooled card is used again, so Back has to undo the shading or the next user would get a grey
  // card.
  EXPECT_EQ(card->render->color, platform::Color::white());
  EXPECT_EQ(card->render->sortingLayerName, "World");
  EXPECT_EQ(ResourcePool::PooledCount("DarezGameCard"), pooled + 1);

  DarezGameCard* fading = Pop(Card(2, 2));
  fading->AlphaBack(0.2f);
  Frames(6);
  EXPECT_GT(fading->render->color.a, 0.0f);
  Frames(10);
  // Popping this card took the count back to pooled, and its own return raises it by one again.
  EXPECT_EQ(ResourcePool::PooledCount("DarezGameCard"), pooled + 1) << "back in the Darez card pool";
  EXPECT_FALSE(fading->gameObject()->activeSelf());
}

TEST_F(DarezPartsTest, TheFakeMotionTradesTwoCardsAndEndsAfterTheCycleThatSawItCleared) {
  auto* mod = ResourceContainer::Get<DarezOtherUserCardMod>("Mod1");
  ASSERT_NE(mod, nullptr);
  for (int i = 0; i < 13; ++i) {
    DarezGameCard* card = Pop(GameCardUtils::BackCard());
    card->transform()->SetPosition(mod->cardSlotPositionList[static_cast<std::size_t>(i)]->position());
    card->SetOrderInLayer(DarezOtherUserCardMod::depth[static_cast<std::size_t>(i)]);
    mod->AddCard(card);
  }
  const auto before = mod->_cards;
  mod->Init();
  mod->Init();  // the deal and a re-entry may both start it: one motion runs
  Frames(5);
  EXPECT_EQ(Plays("e_card"), 1);
  // Clearing the flag shows the mark at once but does not cut the running cycle short; stopping in
  // mid-trade could leave two cards out of their slots.
  mod->SetFake(false);
  EXPECT_TRUE(mod->EndImage->gameObject()->activeSelf()) << "done: the done mark shows";
  Frames(240);  // the cycle's glide and pauses (at most 3.2 s)
  EXPECT_EQ(Plays("e_card"), 1) << "no further cycle";
  ASSERT_EQ(mod->_cards.size(), 13u);
  for (std::size_t i = 0; i < 13; ++i) {
    EXPECT_EQ(mod->_cards[i], before[i]) << "every card back in its slot";
    EXPECT_EQ(mod->_cards[i]->transform()->position(), mod->cardSlotPositionList[i]->position());
    EXPECT_EQ(mod->_cards[i]->render->sortingOrder, DarezOtherUserCardMod::depth[i]);
  }
}

// ---- Timers ------------------------------------------------------------------

TEST_F(DarezPartsTest, TheArrangingTimerCountsTheLastFiveSecondsWithOneTickEach) {
  DarezTimer* timer = Timer("Player");
  timer->gameObject()->SetActive(true);
  timer->SetTimer(TimeContainer(10.0f));
  std::vector<std::string> shown;
  // 660 frames are 11 s, one more than the timer runs. A text is noted only while shown and only
  // when it differs from the last, so a digit is listed once however many frames it stays.
  for (int frame = 0; frame < 660; ++frame) {
    Frames(1);
    const std::string& text = timer->timerText->text;
    if (timer->timerText->gameObject()->activeSelf() && (shown.empty() || shown.back() != text)) shown.push_back(text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_EQ(Plays("E_TIMERCOUNTDOWN"), 5);
  EXPECT_FALSE(timer->timerText->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(timer->_timerBar->fillAmount(), 0.0f);
  EXPECT_TRUE(timer->gameObject()->activeSelf()) << "the arranging timer stays shown";
  // Digits gives the whole seconds plus one here, so 0.2 s still reads 1 and not 0. The countdown
  // therefore starts at 5 once less than five seconds are left.
  EXPECT_EQ(DarezTimer::Digits(5.0f), "6");
  EXPECT_EQ(DarezTimer::Digits(0.2f), "1");
}

TEST_F(DarezPartsTest, ANewTimerStopsTheFirstBarAndItsCountdown) {
  DarezTimer* timer = Timer("Player");
  timer->gameObject()->SetActive(true);
  timer->SetTimer(TimeContainer(5.5f));
  Frames(120);  // the countdown ticks
  const int ticks = Plays("E_TIMERCOUNTDOWN");
  EXPECT_GE(ticks, 1);
  timer->SetTimer(TimeContainer(60.0f));
  Frames(120);
  EXPECT_EQ(Plays("E_TIMERCOUNTDOWN"), ticks) << "the countdown does not run into the next timer";
  // 2 of 60 s are gone, leaving about 0.967; the first bar, 4 s into its 5.5, would stand near
  // 0.27.
  EXPECT_NEAR(timer->_timerBar->fillAmount(), 1.0f - 2.0f / 60.0f, 0.01f) << "only the second drives the bar";
  EXPECT_NEAR(timer->nowTime, 2.0f, 0.05f);
}

TEST_F(DarezPartsTest, TheTableTimerRampsItsColourShakesAndHidesItself) {
  DarezTimer* timer = Timer("Timer");
  timer->gameObject()->SetActive(true);
  // The second argument is the share already elapsed: 0.5 of 60 s starts at the middle colour with
  // 30 s to run.
  timer->StartCoroutine(timer->GameTimerStart(TimeContainer(60.0f), 0.5f));
  Frames(1);
  const platform::Color first = timer->_timerColor->color;
  EXPECT_NEAR(first.r, timer->midColor.r, 0.01f);
  EXPECT_NEAR(first.g, timer->midColor.g, 0.01f);
  EXPECT_NEAR(first.b, timer->midColor.b, 0.01f);
  EXPECT_EQ(timer->LerpColor(0.5f), timer->midColor);
  EXPECT_EQ(timer->LerpColor(0.0f), timer->startColor);
  EXPECT_EQ(timer->LerpColor(1.0f), timer->endColor);
  Frames(60 * 26);  // 4 s left: digits and shake
  EXPECT_EQ(timer->timerText->text, "4");
  const float z = timer->transform()->localEulerAngles().z;
  // Angles read back as 0 to 360, so a tilt of -2.5 arrives as 357.5 and is turned back here.
  const float tilt = z > 180 ? z - 360 : z;
  EXPECT_LE(std::abs(tilt), 2.5f + 1e-3f);
  Frames(60 * 5);
  EXPECT_FALSE(timer->gameObject()->activeSelf()) << "30 s from the middle, then hidden";

  // The shake: a triangle wave of ±2.5° with a period of 0.4 s in the last five seconds.
  struct Case {
    float cur, tot, degrees;
  };
  // The wave is at -2.5 on multiples of 0.4 (0.8), at +2.5 half a period away (0.2) and crosses
  // zero between them (0.3). A time of 0 is an exception and rests level, and 6.0 lies beyond the
  // five seconds, so nothing shakes.
  for (const Case& c : {Case{0.8f, 5, -2.5f}, Case{0.2f, 5, 2.5f}, Case{0.3f, 5, 0.0f}, Case{0.0f, 5, 0.0f},
                        Case{6.0f, 5, 0.0f}}) {
    timer->SetTimerAction(c.cur, c.tot);
    const float e = timer->transform()->localEulerAngles().z;
    EXPECT_NEAR(e > 180 ? e - 360 : e, c.degrees, 1e-3f) << c.cur;
  }

  // From 1 or more it ends at once.
  timer->gameObject()->SetActive(true);
  timer->StartCoroutine(timer->GameTimerStart(TimeContainer(60.0f), 1.0f));
  Frames(1);
  EXPECT_FALSE(timer->gameObject()->activeSelf());
}

// ---- Seats -------------------------------------------------------------------

TEST_F(DarezPartsTest, SeatLinesOpenAndShadeByResultCount) {
  GameUtils::SetMaxPlayer(4);
  GameUtils::SetMySerial(0);
  DarezPlayerPos* seat = DarezPlayerPos::At(1);
  std::vector<DarezGameCard*> cards;
  for (int i = 0; i < 13; ++i) cards.push_back(Pop(GameCardUtils::BackCard()));
  seat->SetupCard(cards);
  EXPECT_EQ(cards[5]->render->sortingOrder, DarezPlayerPos::depth[5]);

  std::vector<st36_BCARD> line3(3);
  line3[0].stINFO = Card(1, 4);
  line3[1].stINFO = Card(1, 3);
  line3[2].stINFO = Card(9, 2);
  seat->StartCoroutine(seat->OpenCards(line3, true, 3, TimeContainer::Stack(6, 0.1f, "OPEN")));
  Frames(30);
  EXPECT_EQ(cards[10]->render->sprite, "40");
  EXPECT_EQ(cards[12]->render->sprite, "22");
  EXPECT_EQ(cards[11]->render->color, platform::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(cards[9]->render->sprite, "53") << "line 2 stays face down";

  seat->StartCoroutine(seat->MySetFailed(TimeContainer::Stack(13, 0.05f, "FAILED")));
  Frames(10);
  // Slot 0 was never opened, so the shading does not depend on the card's face.
  EXPECT_EQ(cards[0]->render->color, platform::Color(0.5f, 0.5f, 0.5f, 1));

  seat->Clear();
  EXPECT_TRUE(seat->GetChildCards().empty());
  EXPECT_FALSE(seat->WaitImage->enabled());
}

}  // namespace
