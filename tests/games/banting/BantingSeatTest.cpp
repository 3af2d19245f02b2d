// The Capsa Banting seat part and its widgets on a table scene with the
// seat parts, the waiting text and the card pool: card fans and lookups, the
// pad, Pass mark, win effect and money label, the card open at the end, the
// turn ring, the card-count badge and the waiting text, all driven by frames.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingMyHand.h"
#include "games/banting/BantingPlayerPos.h"
#include "games/banting/BantingScene.h"
#include "games/banting/BantingTimer.h"
#include "games/banting/BantingViewCard.h"
#include "games/banting/BantingWaitingText.h"
#include "platform/media/Audio.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CC.h"
#include "table/GameCard.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "tests/table/TableFixture.h"

namespace {

constexpr float kPi = 3.14159265358979f;

stCARD Card(int number, int suit) { return GameCardUtils::Make(number, suit); }

std::vector<std::string> PlayedClips() {
  std::vector<std::string> out;
  for (const auto& r : platform::AudioRecorder::Played()) out.push_back(r.clip);
  return out;
}

class BantingSeatTest : public tabletest::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    GameUtils::st_mySex = 0;
  }

  void Build() {
    TableSceneParts parts;
    parts.gameCode = "41";
    parts.seatCount = 4;
    for (int p = 0; p < 4; ++p) parts.seatPositions.push_back(BantingPlayerPos::SeatAt(p));
    parts.cardPool = 1;
    parts.pools.push_back({52, BantingCard::MakeTemplate(), {}, platform::Vector3::one()});
    parts.extra = [](TableScene& scene) {
      BantingMyHand::Build(scene.world);
      for (int p = 0; p < 4; ++p) BantingPlayerPos::Build(scene.world, p, scene.canvas);
      BantingMyWaitingText::Build(scene.world);
    };
    BuildTable(parts);
    MakeSound();
    platform::AudioRecorder::Clear();
  }

  static BantingPlayerPos* Seat(int p) { return BantingPlayerPos::At(p); }

  // Face-down cards dealt to another seat, as the deal leaves them.
  static std::vector<BantingCard*> Deal(BantingPlayerPos* seat, int count) {
    std::vector<BantingCard*> cards;
    for (int i = 0; i < count; ++i) {
      auto* card = ResourcePool::Pop<BantingCard>(stCARD{});
      card->SetCard(stCARD{}, false);
      card->transform()->SetParent(seat->cardTrans.get(), false);
      card->transform()->SetLocalEulerAngles({0, 180, 0});
      seat->AddCard(card);
      cards.push_back(card);
    }
    return cards;
  }

  // Pops a seat view for a position, as the chair state does.
  static GamePlayer* SeatPlayer(int position, bool male) {
    GamePlayerInitData data("p" + std::to_string(position), position, 1000, 0, "", position, false, male, 0);
    return ResourcePool::Pop<GamePlayer>(data);
  }
};

// ---- The table scene -----------------------------------------------------------

// The table's own scene puts a seat part on every seat anchor, the own one
// holding the hand's cards; the parts follow anchors placed elsewhere.
TEST_F(BantingSeatTest, TheTableSceneHasASeatPartAtEverySeat) {
  TableSceneParts parts = BantingWiring::Parts();
  for (auto& at : parts.seatPositions) at = at + platform::Vector3(3, -2, 0);
  BuildTable(parts);
  for (int p = 0; p < BantingWiring::kSeats; ++p) {
    BantingPlayerPos* seat = Seat(p);
    ASSERT_NE(seat, nullptr) << p;
    EXPECT_EQ(seat->index, p);
    GameUserPosition* anchor = GameUserPosition::At(p);
    ASSERT_NE(anchor, nullptr) << p;
    const platform::Vector3 at = anchor->userPos->position();
    EXPECT_NEAR(seat->transform()->position().x, at.x, 1e-4) << p;
    EXPECT_NEAR(seat->transform()->position().y, at.y, 1e-4) << p;
    EXPECT_NE(seat->timer.get(), nullptr);
    EXPECT_EQ(seat->timer->isMine, p == 0);
    EXPECT_NE(seat->viewCard.get(), nullptr);
    EXPECT_NE(seat->cardScore.get(), nullptr);
    EXPECT_NE(seat->cardTrans.get(), nullptr);
  }
  EXPECT_EQ(Seat(0)->cardTrans.get(), ResourceContainer::Get<BantingMyHand>()->transform());
  EXPECT_EQ(Seat(4), nullptr);
}

// ---- Seat cards ------------------------------------------------------------

TEST_F(BantingSeatTest, OtherSeatsFanTheirCardsFifteenDegreesApart) {
  // index, cards held, k, full-hand slots, angle in degrees.
  struct Case {
    int index, n, k;
    bool bFor13;
    float angle;
  };
  const Case cases[] = {
      {2, 5, 0, false, 180 - 30},  // five cards: offsets -2 .. 2
      {2, 5, 2, false, 180},
      {2, 5, 4, false, 180 + 30},
      {2, 5, 0, true, 180 - 90},  // the deal lays out a full hand's slots
      {2, 13, 12, false, 180 + 90},
      {1, 5, 0, false, -(270 - 30)},  // positions 1 and 3 are mirrored
      {1, 13, 6, true, -270},
      {3, 5, 4, false, -(90 + 30)},
      {3, 4, 0, false, -(90 - 22.5f)},  // an even count sits between slots
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(BantingPlayerPos::FanAngle(c.index, c.k, c.n, c.bFor13), c.angle)
        << "seat " << c.index << " n " << c.n << " k " << c.k;
  }

  Build();
  for (int p : {1, 2, 3}) {
    BantingPlayerPos* seat = Seat(p);
    const auto cards = Deal(seat, 5);
    seat->SetCardPos();
    for (int k = 0; k < 5; ++k) {
      const float a = BantingPlayerPos::FanAngle(p, k, 5, false);
      const platform::Vector3 local = cards[static_cast<std::size_t>(k)]->transform()->localPosition();
      EXPECT_NEAR(local.x, seat->cardDistance * std::sin(a * kPi / 180), 1e-4) << p << " " << k;
      EXPECT_NEAR(local.y, seat->cardDistance * std::cos(a * kPi / 180), 1e-4) << p << " " << k;
      EXPECT_FLOAT_EQ(local.z, 0);
      const platform::Vector3 pos = seat->GetCardPos(cards[static_cast<std::size_t>(k)], false);
      EXPECT_FLOAT_EQ(pos.z, a);
      // Set as the tilt about the view axis; the face-down turn is kept.
      const platform::Quaternion expected = platform::Quaternion::Euler({0, 180, a});
      const platform::Quaternion got = cards[static_cast<std::size_t>(k)]->transform()->localRotation();
      EXPECT_NEAR(std::abs(platform::Quaternion::Dot(expected, got)), 1.0f, 1e-4) << p << " " << k;
    }
  }
}

TEST_F(BantingSeatTest, OwnSeatTakesTheHandsSlotsAndOpen) {
  Build();
  BantingPlayerPos* own = Seat(0);
  auto* hand = ResourceContainer::Get<BantingMyHand>();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(own->cardTrans.get(), hand->transform());

  std::vector<BantingCard*> cards;
  for (int i = 0; i < 5; ++i) {
    auto* card = ResourcePool::Pop<BantingCard>(Card(3 + i, 1));
    card->transform()->SetParent(hand->transform(), false);
    card->hand = hand;
    hand->cardList.push_back(card);
    own->AddCard(card);
    cards.push_back(card);
  }
  // k, full-hand slots, x in card distances from the hand's middle.
  struct Case {
    int k;
    bool bFor13;
    float slots;
  };
  for (const Case c : {Case{0, false, -2}, Case{4, false, 2}, Case{0, true, -6}, Case{4, true, -2}}) {
    const platform::Vector3 pos = own->GetCardPos(cards[static_cast<std::size_t>(c.k)], c.bFor13);
    EXPECT_FLOAT_EQ(pos.x, c.slots * hand->cardDistance) << c.k << " " << c.bFor13;
    EXPECT_FLOAT_EQ(pos.y, 0);
    EXPECT_FLOAT_EQ(pos.z, 0);
  }

  // The own open is the hand's: every listed card turns face up.
  st41_OPENDATA data;
  for (BantingCard* card : cards) data.lCARDS.push_back(card->info);
  for (BantingCard* card : cards) card->Close();
  platform::Coroutine run = own->StartCoroutine(
      own->OpenCards(data, TimeContainer::Stack(10, 0.05f, "O"), TimeContainer::Stack(5, 0.05f, "D"), true));
  EXPECT_EQ(Plays("E_CARDSORT"), 1);
  Frames(60);
  EXPECT_FALSE(run.running());
  for (BantingCard* card : cards)
    EXPECT_EQ(card->spr->sprite, GameCardManager::Instance()->GetCardImage(card->info.nNO)) << card->info.nNO;
}

TEST_F(BantingSeatTest, CardLookupTakesTheLastMatchElseTheLastCard) {
  Build();
  BantingPlayerPos* seat = Seat(1);
  EXPECT_EQ(seat->GetCard(Card(9, 1)), nullptr);

  auto cards = Deal(seat, 4);
  cards[0]->SetCard(Card(9, 1), false);
  cards[2]->SetCard(Card(9, 1), false);
  cards[1]->SetCard(Card(5, 4), false);
  EXPECT_EQ(seat->GetCard(Card(9, 1)), cards[2]);
  EXPECT_EQ(seat->GetCard(Card(5, 4)), cards[1]);
  // A face-down placeholder record matches nothing: the seat's last card.
  EXPECT_EQ(seat->GetCard(Card(9, 4)), cards[3]);

  // A card already held and a missing card are not added.
  seat->AddCard(cards[0]);
  seat->AddCard(nullptr);
  EXPECT_EQ(seat->cardList.size(), 4u);
  seat->SetScore();
  ASSERT_NE(seat->cardScore.get(), nullptr);
  EXPECT_TRUE(seat->cardScore->gameObject()->activeSelf());
  EXPECT_EQ(seat->cardScore->label->text, "4");
}

TEST_F(BantingSeatTest, OpenTurnsUpAsManyCardsAsTheSeatHoldsAndTheMessageLists) {
  Build();
  struct Case {
    int held, listed;
  };
  for (const Case c : {Case{3, 2}, Case{2, 3}}) {
    SCOPED_TRACE("held " + std::to_string(c.held) + " listed " + std::to_string(c.listed));
    BantingPlayerPos* seat = Seat(2);
    seat->Clear();
    auto cards = Deal(seat, c.held);
    st41_OPENDATA data;
    for (int i = 0; i < c.listed; ++i) data.lCARDS.push_back(Card(3 + i, 2));
    TimeContainer::Stack open(6, 0.1f, "CARDOPEN_CARD_OPEN");
    TimeContainer::Stack delay(3, 0.05f, "CARDOPEN_CARD_OPEN_DELAY");
    platform::AudioRecorder::Clear();
    platform::Coroutine run = seat->StartCoroutine(seat->OpenCards(data, open, delay, true));
    EXPECT_EQ(Plays("E_CARDSORT"), 1);
    Frames(60);
    EXPECT_FALSE(run.running());
    const int opened = std::min(c.held, c.listed);
    EXPECT_EQ(open.Count(), 6 - 2 * opened);
    EXPECT_EQ(delay.Count(), 3 - opened);
    for (int i = 0; i < c.held; ++i) {
      BantingCard* card = cards[static_cast<std::size_t>(i)];
      if (i < opened) {
        EXPECT_EQ(card->info.nNO, 3 + i);
        EXPECT_EQ(card->spr->sprite, GameCardManager::Instance()->GetCardImage(3 + i + 13)) << i;
      } else {
        EXPECT_EQ(card->info.nNO, 0) << i;
        EXPECT_EQ(card->spr->sprite, "53") << i;
      }
    }
    for (BantingCard* card : cards) card->Back();
  }

  // A card the table cannot draw stays face down; the others open.
  {
    BantingPlayerPos* seat = Seat(1);
    auto cards = Deal(seat, 3);
    st41_OPENDATA data;
    data.lCARDS = {Card(4, 1), Card(14, 9), Card(6, 3)};
    platform::Coroutine run = seat->StartCoroutine(seat->OpenCards(
        data, TimeContainer::Stack(6, 0.05f, "O"), TimeContainer::Stack(3, 0.05f, "D"), false));
    Frames(40);
    EXPECT_FALSE(run.running());
    EXPECT_EQ(cards[0]->info.nNO, 4);
    EXPECT_EQ(cards[1]->info.nNO, 0);
    EXPECT_EQ(cards[1]->spr->sprite, "53");
    EXPECT_EQ(cards[2]->info.nNO, 6);
    for (BantingCard* card : cards) card->Back();
  }

  // Without the sound flag nothing sounds.
  BantingPlayerPos* seat = Seat(3);
  Deal(seat, 1);
  st41_OPENDATA one;
  one.lCARDS.push_back(Card(1, 1));
  platform::AudioRecorder::Clear();
  seat->StartCoroutine(seat->OpenCards(one, TimeContainer::Stack(2, 0.1f, "O"), TimeContainer::Stack(1, 0.1f, "D"), false));
  EXPECT_EQ(Plays("E_CARDSORT"), 0);
}

// ---- Pad, Pass mark, win effect, money ----------------------------------------

TEST_F(BantingSeatTest, PadAndPassMarkFadeOverTheirTimes) {
  Build();
  BantingPlayerPos* seat = Seat(1);
  SeatPlayer(1, false);
  SeatPlayer(3, true);

  seat->SetActive(true, 0.5f);
  Frames(15);
  EXPECT_GT(seat->pad->color.a, seat->inactivePadAlpha);
  EXPECT_LT(seat->pad->color.a, 1.0f);
  Frames(20);
  EXPECT_FLOAT_EQ(seat->pad->color.a, 1.0f);
  seat->SetActive(false, 0.5f);
  Frames(35);
  EXPECT_FLOAT_EQ(seat->pad->color.a, seat->inactivePadAlpha);

  // The pass voice follows the passing seat's player.
  for (int p : {1, 3}) {
    platform::AudioRecorder::Clear();
    BantingPlayerPos* s = Seat(p);
    s->PassOn();
    const auto clips = PlayedClips();
    ASSERT_EQ(clips.size(), 1u);
    const std::string letter = p == 1 ? "F" : "M";
    EXPECT_TRUE(clips[0] == letter + "_PASS_1" || clips[0] == letter + "_PASS_2") << clips[0];
    Frames(35);
    EXPECT_FLOAT_EQ(s->pass->color.a, 1.0f);
    s->PassOff();
    Frames(35);
    EXPECT_FLOAT_EQ(s->pass->color.a, 0.0f);
  }
}

TEST_F(BantingSeatTest, MoneyLabelCountsOnFromTheLastAmount) {
  Build();
  BantingPlayerPos* seat = Seat(2);
  platform::Text* label = seat->moneyText.get();
  ASSERT_NE(label, nullptr);
  platform::GameObject* panel = label->transform()->parent()->gameObject();
  EXPECT_FALSE(panel->activeSelf());

  // amount, label half way (from the last amount), label at the end, font.
  struct Case {
    std::int64_t money, mid;
    const char* text;
    bool lose;
  };
  const Case cases[] = {{1500, 750, "+1.5K", false}, {-200, 650, "-200", true}, {0, -100, "+0", false}};
  for (const Case& c : cases) {
    seat->RollMoneyText(c.money, TimeContainer("RESULT_MONEY", 1.0f, false));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(label->font, c.lose ? seat->loseMoneyFont : seat->winMoneyFont);
    Frames(30);
    const std::string shown = label->text;
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], c.mid < 0 ? '-' : '+') << shown;
    const std::int64_t mid = CC::LongParse(shown.substr(shown[0] == '+' ? 1 : 0));
    EXPECT_NEAR(static_cast<double>(mid), static_cast<double>(c.mid), 40.0) << shown;
    // The amount follows the count, so a roll cut short goes on from what was shown.
    EXPECT_EQ(seat->resultMoney, mid);
    Frames(35);
    EXPECT_EQ(label->text, c.text);
    EXPECT_EQ(seat->resultMoney, c.money);
  }

  // The clear empties and hides the label; the next roll counts from 0.
  seat->RollMoneyText(5000, TimeContainer("RESULT_MONEY", 1.0f, false));
  Frames(10);
  seat->Clear();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(label->text, "");
  Frames(70);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(seat->resultMoney, 0);
}

TEST_F(BantingSeatTest, ClearResetsEveryWidgetOfTheSeat) {
  Build();
  BantingPlayerPos* seat = Seat(1);
  Deal(seat, 3);
  seat->SetScore();
  seat->padOver->gameObject()->SetActive(true);
  seat->PassOn();
  seat->PlayWinEff();
  platform::SkeletonGraphic* win = seat->winSpine.get();
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(win->gameObject()->activeSelf());
  EXPECT_EQ(win->AnimationState().GetCurrent(0)->animationName(), "effect_top");
  EXPECT_TRUE(win->AnimationState().GetCurrent(0)->Loop());
  seat->RollMoneyText(300, TimeContainer(0.1f));
  Frames(40);

  seat->Clear();
  EXPECT_FALSE(seat->padOver->gameObject()->activeSelf());
  EXPECT_EQ(seat->pass->color, platform::Color(1, 1, 1, 0));
  EXPECT_TRUE(seat->cardList.empty());
  EXPECT_FALSE(seat->cardScore->gameObject()->activeSelf());
  EXPECT_EQ(seat->resultMoney, 0);
  EXPECT_FALSE(seat->moneyText->transform()->parent()->gameObject()->activeSelf());
  // The win effect fades out over 0.3 s, then hides at full alpha again.
  EXPECT_TRUE(win->gameObject()->activeSelf());
  Frames(10);
  EXPECT_LT(win->Skeleton().A(), 1.0f);
  Frames(15);
  EXPECT_FALSE(win->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(win->Skeleton().A(), 1.0f);
  // A pass mark fading in when the clear came stays clear.
  Frames(30);
  EXPECT_FLOAT_EQ(seat->pass->color.a, 0.0f);

  // Stopping a hidden win effect changes nothing.
  const int poses = win->Skeleton().setupPoseCount();
  seat->StopWinEff();
  Frames(25);
  EXPECT_EQ(win->Skeleton().setupPoseCount(), poses);
}

// ---- Turn ring -----------------------------------------------------------------

TEST_F(BantingSeatTest, RingCountsDownAndWarnsOnceOwnSeatWithSound) {
  Build();
  for (int p : {0, 2}) {
    SCOPED_TRACE("seat " + std::to_string(p));
    BantingTimer* ring = Seat(p)->timer.get();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->isMine, p == 0);
    platform::Image* image = ring->timer.get();
    platform::AudioRecorder::Clear();
    TimeContainer tc("TIMER", 4.0f, false);
    ring->SetTimer(tc);
    EXPECT_EQ(image->color, ring->defaultColor);
    Frames(120);  // half the time
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.02f);
    EXPECT_EQ(image->color, ring->defaultColor);
    EXPECT_TRUE(PlayedClips().empty());
    Frames(50);  // past the warning share (0.7)
    EXPECT_EQ(Plays("E_Timer1"), p == 0 ? 1 : 0);
    EXPECT_EQ(Plays("M_TIME_1"), p == 0 ? 1 : 0);
    EXPECT_NE(image->color, ring->warningColor);
    Frames(35);  // the colour tween takes 0.5 s
    EXPECT_EQ(image->color, ring->warningColor);
    Frames(10);
    EXPECT_EQ(Plays("E_Timer1"), p == 0 ? 1 : 0);
    EXPECT_EQ(Plays("M_TIME_1"), p == 0 ? 1 : 0);
    Frames(30);  // the time is out: the ring goes clear
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_GE(tc->t, 1.0f);
  }

  // The own voice takes the own sex: female when not 0.
  GameUtils::st_mySex = 1;
  platform::AudioRecorder::Clear();
  BantingTimer* own = Seat(0)->timer.get();
  own->SetTimer(TimeContainer("TIMER", 0.5f, false));
  Frames(40);
  EXPECT_EQ(Plays("F_TIME_1"), 1);
  EXPECT_EQ(Plays("M_TIME_1"), 0);
}

TEST_F(BantingSeatTest, RingEndsAtOnceWhenItsTimerIsCompleted) {
  Build();
  BantingTimer* ring = Seat(1)->timer.get();
  platform::Image* image = ring->timer.get();

  // Completed before the countdown starts: the ring is cleared at once.
  TimeContainer done("TIMER", 5.0f, false);
  done.Clear();
  ring->SetTimer(done);
  EXPECT_EQ(image->color.a, 0.0f);

  // Clearing the "TIMER" list (a registration or pass) ends a running countdown.
  TimeContainer tc("TIMER", 5.0f, false);
  ring->SetTimer(tc);
  Frames(10);
  EXPECT_EQ(image->color, ring->defaultColor);
  TimeContainer::Clear("TIMER", false);
  Frames(1);
  EXPECT_EQ(image->color.a, 0.0f);
  Frames(200);
  EXPECT_EQ(image->color.a, 0.0f);
  EXPECT_EQ(Plays("E_Timer1"), 0);

  // Clear stops a countdown: the fill stays where it was.
  ring->SetTimer(TimeContainer("TIMER", 5.0f, false));
  Frames(60);
  const float fill = image->fillAmount();
  ring->Clear();
  Frames(60);
  EXPECT_EQ(image->color.a, 0.0f);
  EXPECT_FLOAT_EQ(image->fillAmount(), fill);
}

TEST_F(BantingSeatTest, FirstPlayerBlinksThreeTimesOverItsTime) {
  Build();
  BantingTimer* ring = Seat(3)->timer.get();
  platform::Image* image = ring->timer.get();
  image->SetFillAmount(0.2f);
  ring->SunPlayerEff(1.2f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
  EXPECT_EQ(image->color.r, ring->defaultColor.r);
  int peaks = 0;
  bool rising = true;
  float last = image->color.a;
  for (int i = 0; i < 80; ++i) {
    Frames(1);
    const float a = image->color.a;
    if (rising && a < last) {
      ++peaks;
      rising = false;
    } else if (!rising && a > last) {
      rising = true;
    }
    last = a;
  }
  EXPECT_EQ(peaks, 3);
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
}

// ---- Card-count badge ------------------------------------------------------------

TEST_F(BantingSeatTest, BadgeWobblesTheAnnouncedCardsForItsTime) {
  Build();
  BantingViewCard* badge = Seat(2)->viewCard.get();
  ASSERT_NE(badge, nullptr);
  ASSERT_EQ(badge->cards.size(), 3u);
  badge->ViewCard(2, 1.3f);
  EXPECT_EQ(Plays("E_VEIWCARD"), 1);
  EXPECT_EQ(badge->count, 2);
  EXPECT_FLOAT_EQ(badge->time, 1.0f);
  EXPECT_TRUE(badge->hand->gameObject()->activeSelf());
  EXPECT_TRUE(badge->cards[0]->gameObject()->activeSelf());

  // The clip's lead-in (0.3 s) sets the hand's pictures, then the shake shows two cards.
  Frames(20);
  EXPECT_EQ(badge->hand->sprite, badge->handSprites.back());
  EXPECT_TRUE(badge->cards[0]->gameObject()->activeSelf());
  EXPECT_TRUE(badge->cards[1]->gameObject()->activeSelf());
  EXPECT_FALSE(badge->cards[2]->gameObject()->activeSelf());
  const float before = badge->cards[1]->transform()->localEulerAngles().z;
  Frames(5);
  const float turned = badge->cards[1]->transform()->localEulerAngles().z - before;
  EXPECT_GT(std::abs(std::remainder(turned, 360.0f)), 0.05f);
  EXPECT_FALSE(badge->cards[2]->gameObject()->activeSelf());

  // Shown for the announced time less the lead-in; then cards and hand hide.
  Frames(50);
  EXPECT_TRUE(badge->cards[1]->gameObject()->activeSelf());
  Frames(15);
  EXPECT_FALSE(badge->cards[0]->gameObject()->activeSelf());
  EXPECT_FALSE(badge->cards[1]->gameObject()->activeSelf());
  EXPECT_FALSE(badge->hand->gameObject()->activeSelf());

  // A second announcement during a shake starts over with its own count.
  badge->ViewCard(3, 1.3f);
  Frames(30);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(badge->cards[static_cast<std::size_t>(i)]->gameObject()->activeSelf()) << i;
  badge->ViewCard(1, 1.3f);
  Frames(30);
  EXPECT_TRUE(badge->cards[0]->gameObject()->activeSelf());
  EXPECT_FALSE(badge->cards[1]->gameObject()->activeSelf());
  EXPECT_FALSE(badge->cards[2]->gameObject()->activeSelf());
  Frames(60);
  EXPECT_FALSE(badge->cards[0]->gameObject()->activeSelf());
  EXPECT_FALSE(badge->hand->gameObject()->activeSelf());
}

// ---- Waiting text ------------------------------------------------------------------

TEST_F(BantingSeatTest, WaitingTextPicksItsLanguageAndFadesUntilCleared) {
  Config::setInt(CONFIGIDX::LANGUAGE, 0);
  Build();
  auto* text = ResourceContainer::Get<BantingMyWaitingText>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->sprite->sprite, text->image_Eng);
  {
    // The picture is chosen when the object is created.
    Config::setInt(CONFIGIDX::LANGUAGE, 1);
    BantingMyWaitingText* indonesian = BantingMyWaitingText::Build(nullptr);
    EXPECT_EQ(indonesian->sprite->sprite, indonesian->image_In);
    EXPECT_EQ(text->sprite->sprite, text->image_Eng);
  }

  platform::SpriteRenderer* picture = text->sprite.get();
  EXPECT_FALSE(picture->gameObject()->activeSelf());
  const int fade = static_cast<int>(std::lround(text->alphaTime * 60));
  text->Show();
  EXPECT_TRUE(picture->gameObject()->activeSelf());
  Frames(fade + 1);
  EXPECT_NEAR(picture->color.a, 1.0f, 0.05f);
  Frames(fade);
  EXPECT_NEAR(picture->color.a, 0.0f, 0.05f);
  Frames(fade);
  EXPECT_NEAR(picture->color.a, 1.0f, 0.05f);  // it goes on for ever

  Frames(fade / 2);
  text->Clear();
  EXPECT_FALSE(picture->gameObject()->activeSelf());
  EXPECT_EQ(picture->color, platform::Color(1, 1, 1, 0));
  text->Show();
  Frames(2);
  EXPECT_LT(picture->color.a, 0.2f);  // a new fade from 0, not the old one
}

}  // namespace
