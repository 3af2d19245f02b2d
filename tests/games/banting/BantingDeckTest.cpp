// The deal deck: the deck built in 13 layers for 2, 3 and 4 seats, the 13
// dealing rounds in the server's seat order with the own cards turning face
// up in the hand and the others fanned face down, every timer stack sized as
// the deal action sizes it, and deals that name a seat the table lacks.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/games/banting/BantingDealFixture.h"

using namespace bantingtest;

namespace {

constexpr float kMove = 0.2f;
constexpr float kDelay = 0.05f;

// The serials of the playing seats, in the server's order; own serial 1 first.
const std::vector<int> kSerials = {1, 2, 3, 0};

st41_DIVIDEDATA Entry(int serial) {
  st41_DIVIDEDATA d;
  d.stUSER.nSERIAL = serial;
  d.stUSER.szID = "p" + std::to_string(serial);
  d.nMOVE_TIME = static_cast<int>(kMove * 1000);
  d.nDELAY_TIME = static_cast<int>(kDelay * 1000);
  for (int i = 0; i < 13; ++i)
    d.lCARDS.push_back(serial == 1 ? Card(i + 1, 4 - i % 4) : GameCardUtils::BackCard());
  return d;
}

// The stacks of the deal action for n seats.
struct DealStacks {
  explicit DealStacks(int n)
      : deck(13 * n, 0.3f / 13 / static_cast<float>(n), "DIVIDE_DECK_CARD_SET_DELAY"),
        card(39 * n, kMove, "DIVIDE_CARD"),
        mine(26, kMove / 2, "DIVIDE_MYCARD"),
        delay(13 * n, kDelay, "DIVIDE_CARD_DELAY") {}
  TimeContainer::Stack deck, card, mine, delay;
};

float Angle(float a) { return std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f); }

bool ShowsBack(BantingCard* card) { return card->spr->sprite == GameCardManager::Instance()->back; }

}  // namespace

class BantingDeckTest : public BantingDealTable, public ::testing::WithParamInterface<int> {
 protected:
  std::vector<st41_DIVIDEDATA> Entries(int n) {
    std::vector<st41_DIVIDEDATA> out;
    for (int i = 0; i < n; ++i) out.push_back(Entry(kSerials[static_cast<std::size_t>(i)]));
    return out;
  }
  // Serial to screen position with own serial 1 of four chairs.
  static int PositionOf(int serial) { return (serial - kOwnSerial + 4) % 4; }
  static std::vector<BantingCard*> CardsAt(int position) {
    std::vector<BantingCard*> out;
    platform::Transform* anchor = Seat(position)->cardTrans.get();
    for (int i = 0; i < anchor->childCount(); ++i)
      if (auto* c = anchor->GetChild(i)->gameObject()->GetComponent<BantingCard>()) out.push_back(c);
    return out;
  }
};

TEST_P(BantingDeckTest, BuildsThirteenLayersAndDealsEverySeatInTheServersOrder) {
  const int n = GetParam();
  DealStacks stacks(n);
  BantingDeck* deck = Deck();

  Finish(deck->StartCoroutine(deck->SetDeck(n, stacks.deck)));
  ASSERT_EQ(deck->cardList.size(), static_cast<std::size_t>(13 * n));
  EXPECT_EQ(Plays("E_CARDSUFFLE"), 1);
  for (std::size_t k = 0; k < deck->cardList.size(); ++k) {
    BantingCard* card = deck->cardList[k].get();
    const int layer = static_cast<int>(k) / n;
    EXPECT_FLOAT_EQ(card->transform()->localPosition().y, deck->deckCardDistance * static_cast<float>(layer));
    EXPECT_EQ(card->spr->sortingOrder, layer + 10);
    EXPECT_EQ(card->spr->sortingLayerName, "Default");
    EXPECT_EQ(card->transform()->localScale(), card->cardScaleBoard);
    EXPECT_NEAR(Angle(card->transform()->localEulerAngles().y), 180.0f, 0.5f);
    EXPECT_TRUE(ShowsBack(card));
  }

  platform::Coroutine deal = deck->StartCoroutine(deck->Divide(Entries(n), stacks.card, stacks.mine, stacks.delay));
  // The first own card lies face up while the deck still deals.
  FramesUntil([&] { return !Hand()->cardList.empty() && !ShowsBack(Hand()->cardList.front()); }, 600);
  EXPECT_FALSE(deck->cardList.empty());
  Finish(deal);
  // The deal ends with the last card's flight; the last own card still turns over.
  Frames(static_cast<int>(kMove * 60) + 4);

  EXPECT_TRUE(deck->cardList.empty());
  EXPECT_EQ(Plays("E_CARDMOVE"), 13);
  // Own seat: the hand's cards in dealing order, face up in their 13-card slots.
  const std::vector<stCARD> own = Entry(1).lCARDS;
  ASSERT_EQ(Hand()->cardList.size(), 13u);
  EXPECT_EQ(Seat(0)->cardList.size(), 13u);
  for (int r = 0; r < 13; ++r) {
    SCOPED_TRACE("own card " + std::to_string(r));
    BantingCard* card = Hand()->cardList[static_cast<std::size_t>(r)];
    EXPECT_EQ(card->info.nNO, own[static_cast<std::size_t>(r)].nNO);
    EXPECT_EQ(card->info.nTYPE, own[static_cast<std::size_t>(r)].nTYPE);
    EXPECT_FALSE(ShowsBack(card));
    EXPECT_EQ(card->hand.get(), Hand());
    EXPECT_TRUE(card->ColliderEnabled());
    EXPECT_EQ(card->spr->sortingOrder, r);
    EXPECT_EQ(card->spr->sortingLayerName, "World");
    EXPECT_EQ(card->transform()->localScale(), card->cardScaleMyHand);
    const platform::Vector3 slot = Seat(0)->GetCardPos(card, true);
    EXPECT_NEAR(card->transform()->localPosition().x, slot.x, 1e-3);
    EXPECT_NEAR(card->transform()->localPosition().y, slot.y, 1e-3);
    const platform::Vector3 angles = card->transform()->localEulerAngles();
    EXPECT_NEAR(Angle(angles.y), 0.0f, 0.5f);
  }
  // Other seats: face down, fanned, untouchable; opposite in dealing order, sides reversed.
  for (int i = 1; i < n; ++i) {
    const int position = PositionOf(kSerials[static_cast<std::size_t>(i)]);
    SCOPED_TRACE("seat " + std::to_string(position));
    const std::vector<BantingCard*> cards = CardsAt(position);
    ASSERT_EQ(cards.size(), 13u);
    EXPECT_EQ(Seat(position)->cardList.size(), 13u);
    for (int r = 0; r < 13; ++r) {
      BantingCard* card = cards[static_cast<std::size_t>(r)];
      EXPECT_TRUE(ShowsBack(card));
      EXPECT_EQ(card->hand.get(), nullptr);
      EXPECT_FALSE(card->ColliderEnabled());
      EXPECT_EQ(card->spr->sortingOrder, position == 2 ? 300 + r : 300 + 13 - r);
      EXPECT_EQ(card->spr->sortingLayerName, "Default");
      EXPECT_EQ(card->transform()->localScale(), card->cardScaleOtherHand);
      const platform::Vector3 fan = Seat(position)->GetCardPos(card, true);
      EXPECT_NEAR(card->transform()->localPosition().x, fan.x, 1e-3);
      EXPECT_NEAR(card->transform()->localPosition().y, fan.y, 1e-3);
      EXPECT_NEAR(Angle(card->transform()->localEulerAngles().z), Angle(fan.z), 0.5f);
    }
  }
  // Each stack gave exactly what the routines took.
  EXPECT_EQ(stacks.deck.Count(), 0);
  EXPECT_EQ(stacks.card.Count(), 0);
  EXPECT_EQ(stacks.mine.Count(), 0);
  EXPECT_EQ(stacks.delay.Count(), 13 * n - 13);
  EXPECT_FALSE(StackExhausted());
}

INSTANTIATE_TEST_SUITE_P(Seats, BantingDeckTest, ::testing::Values(2, 3, 4),
                         [](const auto& info) { return std::to_string(info.param) + "Seats"; });

class BantingDeckEdgeTest : public BantingDeckTest {};

TEST_F(BantingDeckEdgeTest, AWatchingPlayerIsDealtNothingAndTheOwnStackIsUntouched) {
  DealStacks stacks(2);
  BantingDeck* deck = Deck();
  Finish(deck->StartCoroutine(deck->SetDeck(2, stacks.deck)));
  Finish(deck->StartCoroutine(deck->Divide({Entry(2), Entry(0)}, stacks.card, stacks.mine, stacks.delay)));
  EXPECT_TRUE(Hand()->cardList.empty());
  EXPECT_EQ(CardsAt(1).size(), 13u);
  EXPECT_EQ(CardsAt(3).size(), 13u);
  EXPECT_EQ(stacks.mine.Count(), 26);
  EXPECT_EQ(stacks.card.Count(), 0);
}

TEST_F(BantingDeckEdgeTest, AnEntryWithoutASeatIsSkippedAndItsDeckCardsGoBack) {
  DealStacks stacks(3);
  BantingDeck* deck = Deck();
  const std::size_t pooled = ResourcePool::PooledCount(platform::TypeNameOf<BantingCard>());
  Finish(deck->StartCoroutine(deck->SetDeck(3, stacks.deck)));
  EXPECT_EQ(ResourcePool::PooledCount(platform::TypeNameOf<BantingCard>()), pooled - 39);
  Finish(deck->StartCoroutine(deck->Divide({Entry(1), Entry(99), Entry(3)}, stacks.card, stacks.mine, stacks.delay)));
  EXPECT_TRUE(platform::Log::Contains("serial 99"));
  EXPECT_EQ(Hand()->cardList.size(), 13u);
  EXPECT_EQ(CardsAt(2).size(), 13u);
  EXPECT_TRUE(deck->cardList.empty());
  EXPECT_EQ(ResourcePool::PooledCount(platform::TypeNameOf<BantingCard>()), pooled - 26);
}

TEST_F(BantingDeckEdgeTest, AnUnknownDealtCardLandsFaceDownWithAWarning) {
  DealStacks stacks(2);
  BantingDeck* deck = Deck();
  std::vector<st41_DIVIDEDATA> entries = {Entry(1), Entry(3)};
  entries[0].lCARDS[4] = Card(14, 2);
  Finish(deck->StartCoroutine(deck->SetDeck(2, stacks.deck)));
  Finish(deck->StartCoroutine(deck->Divide(entries, stacks.card, stacks.mine, stacks.delay)));
  EXPECT_TRUE(platform::Log::Contains("unknown card 14/2"));
  ASSERT_EQ(Hand()->cardList.size(), 13u);
  EXPECT_EQ(Hand()->cardList[4]->info.nNO, 53);
  EXPECT_TRUE(ShowsBack(Hand()->cardList[4]));
  EXPECT_FALSE(ShowsBack(Hand()->cardList[5]));
}

TEST_F(BantingDeckEdgeTest, ClearingTheDealsStacksMidDealLandsEveryCardAtOnce) {
  DealStacks stacks(4);
  BantingDeck* deck = Deck();
  Finish(deck->StartCoroutine(deck->SetDeck(4, stacks.deck)));
  const platform::Coroutine deal =
      deck->StartCoroutine(deck->Divide(Entries(4), stacks.card, stacks.mine, stacks.delay));
  Frames(10);
  ASSERT_TRUE(deal.running());
  ASSERT_FALSE(deck->cardList.empty());
  // What a cancel of the deal action does: every container of its stacks completes.
  TimeSequence(TimeContainer::StackSum{stacks.deck, stacks.card, stacks.mine, stacks.delay}).ClearAll();
  Frames(3);
  EXPECT_FALSE(deal.running());
  EXPECT_TRUE(deck->cardList.empty());
  Frames(2);
  ASSERT_EQ(Hand()->cardList.size(), 13u);
  for (BantingCard* card : Hand()->cardList) {
    EXPECT_FALSE(ShowsBack(card));
    const platform::Vector3 slot = Seat(0)->GetCardPos(card, true);
    EXPECT_NEAR(card->transform()->localPosition().x, slot.x, 1e-3);
  }
  for (int position = 1; position < 4; ++position) {
    const std::vector<BantingCard*> cards = CardsAt(position);
    ASSERT_EQ(cards.size(), 13u);
    const platform::Vector3 fan = Seat(position)->GetCardPos(cards.back(), true);
    EXPECT_NEAR(cards.back()->transform()->localPosition().y, fan.y, 1e-3);
  }
}

// The table's stop step during the deck's build or the deal: every card goes
// back to the pool, the hand and the seats are emptied and the deal action's
// containers complete. Neither routine may put a card back on the table.
TEST_F(BantingDeckEdgeTest, AStopDuringTheBuildOrTheDealLeavesTheTableEmpty) {
  for (const bool duringDeal : {false, true}) {
    SCOPED_TRACE(duringDeal ? "during the deal" : "during the build");
    DealStacks stacks(4);
    BantingDeck* deck = Deck();
    platform::Coroutine set = deck->StartCoroutine(deck->SetDeck(4, stacks.deck));
    platform::Coroutine deal;
    if (duringDeal) {
      Finish(set);
      deal = deck->StartCoroutine(deck->Divide(Entries(4), stacks.card, stacks.mine, stacks.delay));
    }
    Frames(10);
    ResourcePool::ClearAll<BantingCard>();
    Hand()->Clear();
    for (int p = 0; p < 4; ++p) Seat(p)->cardList.clear();
    TimeSequence(TimeContainer::StackSum{stacks.deck, stacks.card, stacks.mine, stacks.delay}).ClearAll();
    Frames(5);
    if (!duringDeal) {
      EXPECT_FALSE(set.running());
      // The deal that follows the build finds no deck and ends.
      deal = deck->StartCoroutine(deck->Divide(Entries(4), stacks.card, stacks.mine, stacks.delay));
      Frames(3);
    }
    EXPECT_FALSE(deal.running());
    EXPECT_TRUE(ResourcePool::GetAll<BantingCard>().empty());
    EXPECT_TRUE(deck->cardList.empty());
    EXPECT_TRUE(Hand()->cardList.empty());
    for (int p = 0; p < 4; ++p) EXPECT_TRUE(Seat(p)->cardList.empty());
  }
}
