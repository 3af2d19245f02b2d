// The re-entry snapshot: a client arriving in the middle of a hand rebuilds
// the pot, each seat's bet, fold mark and hole cards, on every street, as a
// spectator and seated; the next step message then sweeps the passed steps.

#include <gtest/gtest.h>

#include "platform/ui/RichText.h"
#include "tests/games/holdem/HoldemFlowFixture.h"

namespace {

using namespace holdemtest;
using B = EGameButton;

// Rebuilds a running hand from a single R_38_GAMESTATE and compares the table with what each case
// lists. Every case describes its seats as SeatState values, which Entry turns into the packet's
// player records. The room and its seats are sent and settled first, then the snapshot, and last
// the following step message. Chips and cards are looked up in the resource pool and on the seat
// anchors, by screen position, whereas the packets name seats by serial.
struct SeatState {
  int serial;
  B before = B::_BTN_MAX;
  std::int64_t total = 0;
  std::vector<stCARD> cards;
  int die = 0;
  int giveup = 0;
  int jokbo = 0;
};

st38_STATE_PLAYER Entry(const SeatState& s, const std::string& nick) {
  st38_STATE_PLAYER e;
  e.stUSER.nSERIAL = s.serial;
  e.stUSER.szID = nick;
  e.nISPLAYER = 3;
  e.nDIE = s.die;
  e.nGIVEUP = s.giveup;
  e.nJOKBO = s.jokbo;
  // Every entry has rank 5, which the own label later shows as a half-filled bar (0.5).
  e.nRANK = 5;
  e.lCARDS = s.cards;
  // _BTN_MAX, the default, stands for a seat that has not acted and yields no chip. A check does
  // yield one, with amount 0, as at position 1 in the turn case.
  e.stCURBET.nBEFOREBETTYPE = static_cast<int>(s.before);
  e.stCURBET.stTOTALBETMONEY = stINT64::FromInt64(s.total);
  return e;
}

// Two face-down cards, used for seats whose hand the client may not see.
const std::vector<stCARD> kBacks = {GameCardUtils::BackCard(), GameCardUtils::BackCard()};

class HoldemReentryTest : public HoldemFlowTest {
 protected:
  static std::vector<HoldemCard*> CardsAt(int position) {
    // Searches all live cards by seat number, so it also finds strays that the seat's anchor does
    // not hold.
    return ResourcePool::GetAll<HoldemCard>([position](HoldemCard* c) { return c->roomIdx == position; });
  }
  // A seat's cards in the order they were given.
  static std::vector<HoldemCard*> Dealt(int position) {
    // References whose card is gone are left out, so the result can be shorter than currentCard.
    std::vector<HoldemCard*> out;
    for (auto& ref : Anchor(position)->currentCard)
      if (ref) out.push_back(ref.get());
    return out;
  }
};

// Seats are given by serial but the expectations by screen position. For a spectator the two are
// equal; seated at chair 3, the own seat is position 0 and serial 4 becomes position 1.
struct Case {
    const char* street;
    int step;
    int ownSerial;  // -1: watching
    std::int64_t pot;
    std::vector<SeatState> seats;
    // What the table shows afterwards, by screen position.
    std::vector<std::pair<int, std::int64_t>> chips;  // position, amount
    std::vector<int> folded;
    std::vector<int> backs;  // positions with two face-down cards
    std::vector<int> open;   // positions with two face-up cards beside the seat
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"blinds and the deal, watching", 16, -1, 0,
       {{1, B::_BTN_CALL, 100, kBacks}, {4, B::_BTN_MAX, 0, kBacks}, {6, B::_BTN_CHECK, 0, kBacks, 0, 1}},
       {{1, 100}}, {}, {1, 4}, {}},
      {"the flop with a folded seat", 26, -1, 600,
       {{1, B::_BTN_RAISE, 400, kBacks}, {4, B::_BTN_FOLD, 200, kBacks, 1}},
       {{HoldemBetItem::kPot, 600}, {1, 400}, {4, 200}}, {4}, {1}, {}},
      {"the turn, seated at chair 3", 36, 3, 900,
       {{3, B::_BTN_CALL, 300, {Card(1, 4), Card(13, 4)}, 0, 0, 1}, {4, B::_BTN_CHECK, 0, kBacks}},
       {{HoldemBetItem::kPot, 900}, {0, 300}, {1, 0}}, {}, {1}, {}},
      {"the river's showdown", 53, -1, 1500,
       {{2, B::_BTN_MAX, 0, {Card(10, 3), Card(10, 2)}, 0, 0, 1}, {7, B::_BTN_MAX, 0, {Card(5, 1), Card(6, 1)}}},
       {{HoldemBetItem::kPot, 1500}}, {}, {}, {2, 7}},
  };
  return cases;
}

// The parameter is an index into Cases().
class HoldemStreetTest : public HoldemReentryTest, public ::testing::WithParamInterface<int> {};

TEST_P(HoldemStreetTest, TheSnapshotRebuildsBetsFoldsAndCards) {
  {
    const Case& c = Cases()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(c.street);
    // 14 is no chair at a nine-chair table, so the client watches without a seat.
    BuildHoldem(c.ownSerial < 0 ? 14 : c.ownSerial);
    std::vector<int> seated;
    for (const SeatState& s : c.seats) seated.push_back(s.serial);
    Send(Room(9, seated, c.ownSerial));
    // The seats must be in place before the snapshot, whose chips and cards are laid out around
    // them.
    SettleSeats();
    R_38_GAMESTATE pk;
    pk.nSTEP = c.step;
    pk.stPOTMONEY = stINT64::FromInt64(c.pot);
    for (const SeatState& s : c.seats) pk.lUSERSTATE.push_back(Entry(s, s.serial == c.ownSerial ? "me" : Nick(s.serial)));
    Send(pk);
    Frames(2);

    auto chips = ResourcePool::GetAll<HoldemBetItem>();
    // The count catches chips that no case lists, for instance one for a seat that has not acted
    // or has given up.
    EXPECT_EQ(chips.size(), c.chips.size());
    for (auto [position, amount] : c.chips) {
      HoldemBetItem* chip = position == HoldemBetItem::kPot ? HoldemBettingManager::PotMarker()
                                                           : HoldemBettingManager::MarkerAt(position);
      ASSERT_NE(chip, nullptr) << position;
      EXPECT_EQ(chip->lGold, amount) << position;
      // The pot's chip belongs at the dealer's betting place, a seat's chip at the seat's own bet
      // place.
      const platform::Vector3 at = position == HoldemBetItem::kPot
                                       ? ResourceContainer::Get<HoldemPlayerPos>("9_PlayerPos_npc")->bettingPos->position()
                                       : Anchor(position)->bet->position();
      EXPECT_NEAR(chip->transform()->position().x, at.x, 1e-3f) << position;
    }
    for (int p : c.folded) {
      EXPECT_TRUE(Marks(p)->bFold) << p;
      EXPECT_TRUE(CardsAt(p).empty()) << "a folded seat gets no cards";
    }
    for (int p : c.backs) {
      EXPECT_EQ(CardsAt(p).size(), 2u);
      auto cards = Dealt(p);
      ASSERT_EQ(cards.size(), 2u) << p;
      // Together with the count from Dealt this shows that the anchor holds two live cards and no
      // dead reference.
      EXPECT_EQ(Anchor(p)->currentCard.size(), 2u);
      EXPECT_NEAR(cards[0]->transform()->localScale().x, 6, 1e-3f);
      EXPECT_NEAR(cards[1]->transform()->position().x, Anchor(p)->cards[1]->position().x, 1e-3f);
    }
    for (int p : c.open) {
      EXPECT_EQ(CardsAt(p).size(), 2u);
      auto cards = Dealt(p);
      ASSERT_EQ(cards.size(), 2u) << p;
      EXPECT_EQ(cards[0]->render->sortingLayerName, "WorldForward");
      EXPECT_EQ(cards[1]->render->sortingOrder, 101);
      EXPECT_EQ(cards[0]->transform()->parent(), View(p)->transform()) << "open cards ride on the seat view";
      EXPECT_NEAR(cards[1]->transform()->position().x, View(p)->transform()->position().x + 2, 1e-3f);
      // Each open hand gets one rank label, including seat 7, whose nJOKBO is 0.
      EXPECT_EQ(ResourcePool::GetAll<HoldemJokboItem>([p](HoldemJokboItem* j) { return j->roomIdx == p; }).size(), 1u);
    }
    if (c.ownSerial >= 0) {
      // The own seat is drawn at position 0 whatever its serial.
      EXPECT_EQ(CardsAt(0).size(), 2u);
      auto own = Dealt(0);
      ASSERT_EQ(own.size(), 2u);
      EXPECT_EQ(own[0]->render->sortingLayerName, "World");
      EXPECT_EQ(own[1]->render->sortingOrder, 31);
      auto* label = ResourceContainer::Get<HoldemMyJokbo>();
      EXPECT_NEAR(label->power->fillAmount(), 0.5f, 1e-4f) << "the own rank's strength";
    }
    // A given-up seat is skipped whole.
    for (const SeatState& s : c.seats)
      if (s.giveup) {
        // The first case sends two cards for serial 6 together with nGIVEUP 1, and none of them
        // may appear.
        EXPECT_TRUE(CardsAt(GameUtils::ConvertSerialToPosition(s.serial)).empty());
      }

    // The next step sweeps the passed steps: past 15 every seat lays its cards down.
    SendStep(c.step + 1);
    Frames(3);
    // The face-down hands must count as put down after the sweep, although no deal was ever played
    // for this client.
    for (int p : c.backs) EXPECT_TRUE(Anchor(p)->isPut) << p;
  }
}

// The end of the range is excluded, so this runs cases 0 to 3. A case added to the table needs a
// larger end value to run.
INSTANTIATE_TEST_SUITE_P(Streets, HoldemStreetTest, ::testing::Range(0, 4));

TEST_F(HoldemReentryTest, ASnapshotAskingMoreThanTheTableHoldsKeepsWhatFits) {
  BuildHoldem(14);
  Send(Room(9, {1, 2}));
  SettleSeats();
  // Seventeen entries for nine chairs (a list of more than twice the chairs
  // is malformed), most of them naming two seats again and again.
  R_38_GAMESTATE pk;
  // The serials alternate between 1 and 2, so seat 1 is named eight times here and seat 2 seven
  // times.
  for (int i = 0; i < 15; ++i) pk.lUSERSTATE.push_back(Entry({i % 2 + 1, B::_BTN_CALL, 100, kBacks}, Nick(i % 2 + 1)));
  // Serial 12 has no chair at this table, so its cards must not be created.
  pk.lUSERSTATE.push_back(Entry({12, B::_BTN_CALL, 100, kBacks}, "nobody"));
  pk.lUSERSTATE.push_back(Entry({1, B::_BTN_CALL, 100, {Card(0, 9), Card(3, 3)}}, Nick(1)));
  Send(pk);
  Frames(2);
  // The seventeen entries ask for 34 cards, yet no more than 24 may be live.
  EXPECT_LE(ResourcePool::GetAll<HoldemCard>().size(), 24u);
  EXPECT_TRUE(CardsAt(12).empty());
  // Only a lower bound: the repeats must not cost seat 1 its hand.
  EXPECT_GE(CardsAt(1).size(), 2u);
}

}  // namespace
