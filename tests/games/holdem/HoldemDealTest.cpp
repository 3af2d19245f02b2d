// The deal of the hole cards from the dealer's spot, the community cards as
// they come (repeats included), and the other players' cards at the showdown.

#include <gtest/gtest.h>

#include "games/holdem/HoldemDeal.h"
#include "games/holdem/HoldemMyCard.h"
#include "games/holdem/HoldemTurn.h"
#include "tests/games/holdem/HoldemTableFixture.h"

namespace {

using namespace holdemtest;
using Kelvane::ActionPlayer;

// Plays server messages as actions on a seated table and checks the cards at the seats, on the
// board and on the own pad. Table must come first, since the actions look up seats and marks.
// comCards is static and remembers the community cards dealt so far, so it is emptied before and
// after every test.
class HoldemDealTest : public HoldemTableTest {
 protected:
  void SetUp() override {
    HoldemTableTest::SetUp();
    ComCardOpen::comCards.clear();
  }
  void TearDown() override {
    ComCardOpen::comCards.clear();
    HoldemTableTest::TearDown();
  }
  // An own serial at or above the number of seats makes the player a spectator. That serial has to
  // be set before the seats are filled, and SetupPlayer needs the filled seats.
  void Table(int ownSerial, int seats = 9) {
    BuildHoldem(ownSerial, 100);
    // A spectator's own serial, as the seating rules set it.
    if (ownSerial >= seats) GameUtils::SetMySerial(ownSerial);
    Seat(Chairs(seats, ownSerial));
    Holdem_ChairState::SetupPlayer(seats);
  }
  // The argument true also finds the pad while it is hidden.
  static HoldemMyCard* Pad() { return platform::FindObjectOfType<HoldemMyCard>(true); }
  // The deal message for the serials, the own entry with two faces.
  static std::shared_ptr<Divide> Deal(const std::vector<int>& serials, int ownSerial) {
    auto info = std::make_shared<R_38_DIVIDE>();
    info->nCHECKTIME = 5000;
    // Both stay empty when the own serial is not among those dealt, which is the spectator's case.
    // The other players' entries carry no cards, so their seats can show backs only.
    std::optional<stCARD> c1, c2;
    for (int s : serials) {
      st38_DIVIDEDATA d;
      d.stUSER.nSERIAL = s;
      d.stUSER.szID = s == ownSerial ? "me" : "p" + std::to_string(s);
      if (s == ownSerial) {
        c1 = Card(1, 4);
        c2 = Card(13, 4);
        d.lCARDS = {*c1, *c2};
      }
      info->lUSERS.push_back(d);
    }
    return std::make_shared<Divide>(info, serials, 0.1f, 0.1f, 5.0f, c1, c2);
  }
  void Play(std::shared_ptr<Kelvane::IAction> action, const char* id) {
    ActionPlayer::Play(std::move(action));
    // The action needs a moment to start; without these frames the wait could find nothing playing
    // and end at once. The id names the queue the action runs in.
    Frames(2);
    FramesUntil([id] { return !ActionPlayer::IsPlaying(id); }, 2000);
    Frames(2);
  }
  // Serves for the turn and the river too, as the number of cards is up to the caller.
  static std::shared_ptr<ComCardOpen> Flop(std::vector<stCARD> cards) {
    return std::make_shared<ComCardOpen>(std::move(cards), 0.5f, 0.5f);
  }
};

TEST(HoldemDealOrderTest, TheDealRunsDownwardsFromTheDealer) {
  struct Case {
    std::vector<int> dealt;
    int dealer, seats;
    std::vector<int> order;
  };
  // The deal starts at the dealer, counts down and wraps around, leaving out seats without cards.
  // From dealer 2 of 9 that is 2, 0, then 7 and 5. A dealer who gets no cards still sets the
  // start: from 0 of 5 the count goes on to 3 and then 1.
  const Case cases[] = {
      {{0, 2, 5, 7}, 2, 9, {2, 0, 7, 5}},
      {{0, 1, 2, 3, 4}, 4, 5, {4, 3, 2, 1, 0}},  // the start when no seat is the dealer
      {{1, 3}, 0, 5, {3, 1}},
      {{}, 2, 9, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Divide::DealOrder(c.dealt, c.dealer, c.seats), c.order);
}

TEST_F(HoldemDealTest, ThePlayersDealStartsAtTheDealerAndEndsWithTheOwnCardsOnThePad) {
  Table(0);
  for (int p : {0, 2, 5, 7}) Marks(p)->bPlaying = true;
  Marks(2)->isDealer = true;
  // Started without the Play helper, because the first card has to be seen while the deal is still
  // running.
  ActionPlayer::Play(Deal({0, 2, 5, 7}, 0));
  Frames(2);
  EXPECT_EQ(Anchor(2)->currentCard.size(), 1u) << "the dealer's seat first";
  for (int p : {0, 5, 7}) EXPECT_TRUE(Anchor(p)->currentCard.empty()) << p;
  FramesUntil([] { return !ActionPlayer::IsPlaying("Divide"); }, 2000);
  Frames(30);

  for (int p : {2, 5, 7}) {
    SCOPED_TRACE(p);
    ASSERT_EQ(Anchor(p)->currentCard.size(), 2u);
    EXPECT_EQ(Anchor(p)->currentCard[0]->CardNumber(), 0) << "face down";
    EXPECT_TRUE(Anchor(p)->currentCard[1]->m_isVibrate) << "not looked at yet";
  }
  ASSERT_EQ(Anchor(0)->currentCard.size(), 2u);
  // The own faces are the 1 and the 13 that Deal put into the message.
  EXPECT_EQ(Anchor(0)->currentCard[0]->CardNumber(), 1);
  EXPECT_EQ(Anchor(0)->currentCard[1]->CardNumber(), 13);
  HoldemMyCard* pad = Pad();
  EXPECT_TRUE(Shown(pad));
  EXPECT_FALSE(pad->releaseFlag);
  // The pad and the seat hold the same card object, so a change to one is a change to the other.
  EXPECT_EQ(pad->card1.get(), Anchor(0)->currentCard[0].get());
  EXPECT_TRUE(Shown(platform::FindObjectOfType<HoldemTimer>(true))) << "the check panel runs";
}

TEST_F(HoldemDealTest, ASpectatorSeesEverySeatDealtFaceDownAndNoPad) {
  // Serial 14 is beyond the nine seats, and none of the dealt entries is the own one.
  Table(14);
  for (int p : {0, 1, 2}) Marks(p)->bPlaying = true;
  Play(Deal({0, 1, 2}, 14), "Divide");
  for (int p : {0, 1, 2}) {
    ASSERT_EQ(Anchor(p)->currentCard.size(), 2u) << p;
    EXPECT_EQ(Anchor(p)->currentCard[0]->CardNumber(), 0);
    EXPECT_TRUE(Anchor(p)->currentCard[1]->m_isVibrate);
  }
  EXPECT_FALSE(Shown(Pad()));
}

TEST_F(HoldemDealTest, TheCardsOfASeatLeftDuringTheDealGoBack) {
  Table(0, 5);
  for (int p : {0, 1, 3}) Marks(p)->bPlaying = true;
  ActionPlayer::Play(Deal({0, 1, 3}, 0));
  Frames(3);
  // The mark is changed in the middle of the deal. The deal has to look at it again later and not
  // rely on the players it started with.
  Marks(3)->bPlaying = false;  // gave up while the cards flew
  FramesUntil([] { return !ActionPlayer::IsPlaying("Divide"); }, 2000);
  EXPECT_TRUE(Anchor(3)->currentCard.empty());
  EXPECT_EQ(Anchor(1)->currentCard.size(), 2u);
  EXPECT_EQ(Anchor(0)->currentCard.size(), 2u);
}

TEST_F(HoldemDealTest, CommunityCardsDealOnlyWhatTheBoardLacks) {
  const stCARD a = Card(2, 1), b = Card(9, 2), c = Card(11, 3), d = Card(1, 4), e = Card(5, 1);
  struct Case {
    const char* name;
    std::vector<std::vector<stCARD>> messages;
    int cards;   // on the board at the end
    // The two numbers differ in the last row: the unknown card is not dealt, but its place in the
    // row is kept, so three cards lie in a layout of four.
    int layout;  // the row's count
  };
  const Case cases[] = {
      {"flop, turn and river", {{a, b, c}, {d}, {e}}, 5, 5},
      {"the turn repeating the flop", {{a, b, c}, {a, b, c, d}}, 4, 4},
      {"a repeated message", {{a, b, c}, {a, b, c}}, 3, 3},
      {"four at once after a re-entry", {{a, b, c, d}}, 4, 4},
      {"an unknown card", {{a, b, Card(14, 1), c}}, 3, 4},
  };
  Table(0);
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.name);
    // The board and the remembered cards must be cleared together. If the memory stayed, the next
    // row's flop would count as already dealt.
    Board()->AllClearForErrorHandle();
    ComCardOpen::comCards.clear();
    Frames(2);
    // Each message plays to its end before the next, as the second one is compared with what the
    // first has dealt.
    for (const auto& m : cs.messages) Play(Flop(m), "Main");
    EXPECT_EQ(static_cast<int>(Board()->cards.size()), cs.cards);
    EXPECT_EQ(Board()->cardCount, cs.layout);
    for (auto& card : Board()->cards) EXPECT_NE(card->CardNumber(), 0) << "every board card turned up";
  }
}

TEST_F(HoldemDealTest, FourCardsAtOnceStartFourTenthsOfASecondApart) {
  Table(0);
  ActionPlayer::Play(Flop({Card(2, 1), Card(9, 2), Card(11, 3), Card(1, 4)}));
  std::vector<int> startedAt;
  // Notes the frame in which each card joins the board. Cards that came in the same frame would
  // get the same number and fail the distance check. The limit of 150 frames ends the loop if
  // cards are missing.
  for (int f = 0; f < 150 && startedAt.size() < 4; ++f) {
    Frames(1);
    while (startedAt.size() < Board()->cards.size()) startedAt.push_back(f);
  }
  ASSERT_EQ(startedAt.size(), 4u);
  // At sixty frames a second 0.4 s is 24 frames, with one frame of tolerance.
  for (std::size_t k = 1; k < 4; ++k) EXPECT_NEAR(startedAt[k] - startedAt[k - 1], 24, 1) << k;
}

TEST_F(HoldemDealTest, TheShowdownOpensTheOthersWhoStillPlay) {
  Table(0);
  for (int p : {0, 2, 4}) {
    Marks(p)->bPlaying = true;
    // The hands are put together by hand, so the showdown is tested without running a deal first.
    for (int k = 0; k < 2; ++k) {
      HoldemCard* card = ResourcePool::Pop<HoldemCard>(GameCardUtils::BackCard());
      card->roomIdx = p;
      Anchor(p)->currentCard.emplace_back(card);
    }
  }
  // Seat 4 keeps its closed cards and is in the message as well, so only the fold can keep it
  // shut.
  Marks(4)->Fold();
  auto open = std::make_shared<R_38_CARDOPEN>();
  for (int s : {0, 2, 4}) {
    st38_OPENDATA o;
    o.stUSER.nSERIAL = s;
    o.stUSER.szID = s == 0 ? "me" : "p" + std::to_string(s);
    o.nJOKBO = static_cast<int>(EJokbo::_TWOPAIR);
    o.lCARDS = {Card(3, 1), Card(4, 2)};
    open->lUSER.push_back(o);
  }
  Play(std::make_shared<OpenCard>(open), "Main");
  // The sound belongs to the showdown as a whole and not to each hand opened.
  EXPECT_EQ(Plays("GS_OTHERCARDOPEN"), 1);
  EXPECT_EQ(Anchor(2)->currentCard[0]->CardNumber(), 3);
  EXPECT_EQ(Anchor(2)->currentCard[1]->CardNumber(), 4);
  EXPECT_EQ(Anchor(4)->currentCard[0]->CardNumber(), 0) << "a folded hand stays closed";
  EXPECT_EQ(Anchor(0)->currentCard[0]->CardNumber(), 0) << "the own entry is skipped";
  const auto labels = ResourcePool::GetAll<HoldemJokboItem>();
  // Three entries carry a hand rank, but one label appears, at the seat that was opened.
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->roomIdx, 2);
  EXPECT_EQ(labels[0]->jokboText->text, "Two Pair");
}

}  // namespace

namespace {

using namespace holdemtest;

// Uses the deal fixture's helpers under a suite name of its own.
class HoldemPeerInputTest : public HoldemDealTest {};

TEST_F(HoldemPeerInputTest, SerialsWithoutASeatAndCardsThatAreNoCardsAreSkippedWithAWarning) {
  Table(0, 5);
  for (int p : {0, 1, 2}) Marks(p)->bPlaying = true;
  // Clears what building the table may have logged, so the warnings checked at the end come from
  // the messages below.
  platform::Log::Clear();
  // Serial 7 has no chair at a 5-chair table.
  Play(Deal({0, 1, 7}, 0), "Divide");
  EXPECT_EQ(Anchor(0)->currentCard.size(), 2u);
  EXPECT_EQ(Anchor(1)->currentCard.size(), 2u);

  auto bet = std::make_shared<R_38_BETTING>();
  bet->stUSER.nSERIAL = 7;
  bet->nBTNIDX = static_cast<int>(EGameButton::_BTN_CALL);
  bet->stBETMONEY = stINT64::FromInt64(100);
  Play(std::make_shared<Betting>(bet), "Main");
  auto blinds = std::make_shared<R_38_BLINDBET>();
  st38_BET_DATA stranger;
  stranger.stUSER.nSERIAL = 9;
  blinds->lBLINDBET = {stranger};
  Play(std::make_shared<BlindBet>(blinds), "Bet");
  // Neither the bet nor the blind may leave a marker, since there is no seat to put it at.
  EXPECT_TRUE(ResourcePool::GetAll<HoldemBetItem>().empty());

  Play(Flop({Card(2, 1), Card(0, 5), Card(14, 2)}), "Main");
  // One card of the three is real, and it is still dealt although the other two are refused.
  EXPECT_EQ(Board()->cards.size(), 1u);

  auto open = std::make_shared<R_38_CARDOPEN>();
  st38_OPENDATA shortHand;
  shortHand.stUSER.nSERIAL = 1;
  shortHand.stUSER.szID = "p1";
  // A hand of one card cannot fill the two at the seat, so the seat is left as it was and not half
  // opened.
  shortHand.lCARDS = {Card(3, 1)};
  open->lUSER = {shortHand};
  Play(std::make_shared<OpenCard>(open), "Main");
  EXPECT_EQ(Anchor(1)->currentCard[0]->CardNumber(), 0) << "left closed";

  // Each skipped entry must leave a warning that names the serial, the card or the number of
  // cards, so that a bad message can be traced from the log.
  for (const char* what : {"holdem deal names serial 7", "holdem bet names serial 7", "holdem blinds names serial 9",
                           "community card 0/5", "community card 14/2", "holds 1 cards"})
    EXPECT_TRUE(platform::Log::Contains(what)) << what;
}

}  // namespace
