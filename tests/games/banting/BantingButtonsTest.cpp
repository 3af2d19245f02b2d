// The Big Two table's buttons and requests against the loopback room server:
// what Place, Pass, the card count and the pick send, which buttons the own
// turn, auto play and a finished board offer, the pattern-button row and the
// blinking Pass button.

#include <gtest/gtest.h>

#include "games/banting/BantingPlayerPos.h"
#include "games/banting/BantingSendPk.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"
#include "tests/games/banting/BantingHandFixture.h"

namespace bantingtest {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Banting::E_PATTERN;

class BantingButtonsTest : public BantingHandTest {
 protected:
  void SetUp() override {
    BantingHandTest::SetUp();
    BuildBanting();
    GameUtils::SetMySerial(2);
    auto me = std::make_shared<R_00_REF_MAINMYINFO01>();
    me->szNICK = "Al";
    cGlobalInfos::SetMainMyInfo(me);
  }
  // The requests of one id the peer holds, waiting until there are n of all kinds.
  std::vector<testsupport::PeerMessage> Sent(std::size_t n) {
    EXPECT_TRUE(WaitRequests(n));
    return Requests();
  }
  // A body without its 4-byte sequence number.
  static Bytes Tail(const testsupport::PeerMessage& m) {
    return m.body.size() < 4 ? Bytes{} : Bytes(m.body.begin() + 4, m.body.end());
  }
  void Raise(const std::string& cards) {
    std::istringstream in(cards);
    std::string t;
    while (in >> t) hand->Select(CardOf(t));
    Settle();
  }
  // A seat taking part that holds the given number of cards.
  void SeatWithCards(int count) {
    auto* seat = platform::GameObject::Create("Seat1")->AddComponent<BantingPlayerPos>();
    seat->index = 1;
    for (int i = 0; i < count; ++i) seat->cardList.emplace_back(ResourcePool::Pop<BantingCard>(GameCardUtils::BackCard()));
    BantingGameMain::Get()->AddActivePlayer(seat);
  }
};

TEST_F(BantingButtonsTest, PlaceSendsTheRaisedCardsWithTheOwnSeatAndPattern) {
  Deal("3C 9D 9S KH");
  CardOf("9D")->info.nIDX = 3;
  CardOf("9S")->info.nIDX = 7;
  buttons->SetSideBtnEnable(true);
  Raise("9D 9S");
  ASSERT_EQ(State(buttons->placeBtn.get()), 1);
  buttons->placeBtn->Press();
  auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, 410206);
  EXPECT_EQ(Tail(sent[0]),
            (Bytes{0x02, 0x02, 0x00, 0x41, 0x6C, 0x02, 0x00, 0x00, 0x00, 0x09, 0x01, 0x03, 0x00, 0x09, 0x04, 0x07,
                   0x00, 0x02}));
  // The hand stays as it is until the server's registration arrives.
  EXPECT_EQ(hand->SelectedCards().size(), 2u);
}

TEST_F(BantingButtonsTest, PlaceSendsAcesAsOneAndNothingWithoutAPattern) {
  Deal("AD AS 5C 9H");
  Raise("5C 9H");  // no pattern
  hand->Place();
  hand->Unselect();
  hand->Place();  // nothing raised
  Raise("AD AS");
  hand->Place();
  auto sent = Sent(1);
  Banting::Banting_SendPK::ReqGamePass();  // the marker: nothing came between
  sent = Sent(2);
  ASSERT_EQ(sent.size(), 2u);
  ASSERT_EQ(sent[0].id, 410206);
  const auto reg = Read<S_41_CARDREG>(sent[0]);
  ASSERT_EQ(reg.stREG.lCARDS.size(), 2u);
  for (const stCARD& c : reg.stREG.lCARDS) EXPECT_EQ(c.nNO, 1);
  EXPECT_EQ(reg.stREG.nPATTERN, static_cast<int>(E_PATTERN::PT_PAIR));
  EXPECT_EQ(sent[1].id, 410209);
}

TEST_F(BantingButtonsTest, PassCountAndPickSendTheirRequests) {
  Deal("3C 5D");
  buttons->SetSideBtnEnable(true);
  LayStack("KS", E_PATTERN::PT_SINGLE);
  hand->SetBtns();  // a stack to beat: Pass may be used
  ASSERT_EQ(State(buttons->passBtn.get()), 1);
  buttons->passBtn->Press();
  buttons->SetCardShowBtn(2);
  ASSERT_EQ(State(buttons->cardShowBtn.get()), 1);
  buttons->cardShowBtn->Press();
  Banting::Banting_SendPK::ReqChoiceCard(3);
  auto sent = Sent(3);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].id, 410209);
  EXPECT_EQ(sent[0].body.size(), 4u);
  EXPECT_EQ(sent[1].id, 410218);
  EXPECT_EQ(sent[1].body.size(), 4u);
  EXPECT_EQ(sent[2].id, 410202);
  EXPECT_EQ(Tail(sent[2]), Bytes{0x03});
  // Each request takes the next sequence number.
  EXPECT_EQ(Read<S_41_VIEW_CARDCNT>(sent[1]).nIDX, Read<S_41_GAMEPASS>(sent[0]).nIDX + 1);
}

TEST_F(BantingButtonsTest, TheTurnOffersHintPlaceAndPassByTheSelection) {
  Deal("JS 3D 9H 5D 7C");
  auto* b = buttons;
  b->SetSideBtnEnable(true);
  EXPECT_EQ(State(b->hintBtn.get()), 1);
  EXPECT_EQ(State(b->placeBtn.get()), 2);
  EXPECT_EQ(State(b->passBtn.get()), 2);  // an empty board cannot be passed
  EXPECT_EQ(State(b->cardLineBtn.get()), 1);
  EXPECT_EQ(State(b->cardDownBtn.get()), 0);
  Raise("9H");
  EXPECT_EQ(State(b->placeBtn.get()), 1);
  EXPECT_EQ(State(b->cardDownBtn.get()), 1);
  EXPECT_EQ(State(b->cardLineBtn.get()), 2);
  // A higher single on the board: the raised 9 may not go, Pass may.
  LayStack("10S", E_PATTERN::PT_SINGLE);
  hand->SetBtns();
  EXPECT_EQ(State(b->placeBtn.get()), 2);
  EXPECT_EQ(State(b->passBtn.get()), 1);
  b->SetSideBtnEnable(false);
  EXPECT_EQ(State(b->hintBtn.get()), 2);
  EXPECT_EQ(State(b->placeBtn.get()), 2);
  EXPECT_EQ(State(b->passBtn.get()), 2);
  // The cards-down button lowers everything.
  b->cardDownBtn->Press();
  Settle();
  EXPECT_TRUE(hand->SelectedCards().empty());
  EXPECT_TRUE(AllInSlots());
}

TEST_F(BantingButtonsTest, AutoPlayAndAFinishedBoardLeaveNothingToUse) {
  Deal("3H 5H 7H 9H JH 4C");  // a flush: one pattern button
  auto* b = buttons;
  b->SetSideBtnEnable(true);
  ASSERT_EQ(b->enabledJokboBtnCount, 1);
  b->OnAuto(true);
  b->SetSideBtnEnable(true);
  EXPECT_EQ(b->enabledJokboBtnCount, 0);
  for (platform::Button* side : {b->hintBtn.get(), b->placeBtn.get(), b->passBtn.get()}) EXPECT_EQ(State(side), 2);
  EXPECT_EQ(State(b->cardDownBtn.get()), 0);
  EXPECT_EQ(State(b->cardLineBtn.get()), 2);
  EXPECT_FALSE(b->PassBtnBlinking());
  b->OnAuto(false);
  EXPECT_EQ(State(b->hintBtn.get()), 1);
  EXPECT_EQ(b->enabledJokboBtnCount, 1);

  board->bFinished = true;
  b->SetSideBtnEnable(true);
  Raise("3H");
  for (platform::Button* side : {b->hintBtn.get(), b->placeBtn.get(), b->passBtn.get()}) EXPECT_EQ(State(side), 2);
  for (platform::Button* card : {b->cardLineBtn.get(), b->cardDownBtn.get()}) EXPECT_EQ(State(card), 0);
  EXPECT_EQ(b->enabledJokboBtnCount, 0);
}

TEST_F(BantingButtonsTest, TheCardCountButtonComesWithOneToThreeCardsBeforeItsFirstUse) {
  Deal("3C");
  auto* b = buttons;
  for (int count : {0, 4, 13}) {
    b->SetCardShowBtn(count);
    EXPECT_EQ(State(b->cardShowBtn.get()), 0) << count;
  }
  for (int count : {1, 2, 3}) {
    b->Clear();
    b->SetCardShowBtn(count);
    EXPECT_EQ(State(b->cardShowBtn.get()), 1) << count;
  }
  // Used once since the own last registration: not offered again.
  b->Clear();
  b->cardShowCount = 1;
  b->SetCardShowBtn(2);
  EXPECT_EQ(State(b->cardShowBtn.get()), 0);
  // The registration resets the count.
  b->cardShowCount = 0;
  b->SetCardShowBtn(2);
  EXPECT_EQ(State(b->cardShowBtn.get()), 1);
}

TEST_F(BantingButtonsTest, PassBlinksWhileNothingBeatsTheBoard) {
  Deal("3C 5D 8H");
  mission->no2 = 0;  // twos rank highest
  LayStack("2S", E_PATTERN::PT_SINGLE);
  auto* b = buttons;
  platform::Image* image = b->passBtn->image();
  const std::string plain = image->sprite;
  b->SetSideBtnEnable(true);
  ASSERT_TRUE(b->PassBtnBlinking());
  EXPECT_EQ(State(b->hintBtn.get()), 2);
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    seen.push_back(image->sprite);
    Frames(12);  // 0.2 s
  }
  EXPECT_EQ(seen, (std::vector<std::string>{b->passBtn->spriteState.highlightedSprite, plain,
                                            b->passBtn->spriteState.highlightedSprite, plain}));
  b->SetSideBtnEnable(false);
  EXPECT_FALSE(b->PassBtnBlinking());
  Frames(30);
  EXPECT_EQ(image->sprite, plain);
  // The bar's reset between games stops it too.
  b->SetSideBtnEnable(true);
  ASSERT_TRUE(b->PassBtnBlinking());
  b->Clear();
  EXPECT_FALSE(b->PassBtnBlinking());
  // A turn with a card that beats the board does not blink.
  board->cardStackList.clear();
  LayStack("4S", E_PATTERN::PT_SINGLE);
  b->SetSideBtnEnable(true);
  EXPECT_FALSE(b->PassBtnBlinking());
}

TEST_F(BantingButtonsTest, PatternButtonsLineUpFromTheLastPlaceAndRaiseTheirCards) {
  Deal("3H 4H 5H 6H 8H 9D 9C 9S KD KC 7S");  // straight, flush and full house
  auto* b = buttons;
  hand->SetBtns();
  ASSERT_EQ(b->enabledJokboBtnCount, 3);
  const float lastX = b->jokboBtnList.back()->transform()->localPosition().x;
  std::vector<std::pair<E_PATTERN, float>> shown;
  for (const auto& ref : b->jokboBtnList)
    if (ref->gameObject()->activeSelf()) shown.emplace_back(ref->pat, ref->transform()->localPosition().x);
  std::sort(shown.begin(), shown.end(), [](auto& l, auto& r) { return l.second > r.second; });
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], std::make_pair(E_PATTERN::PT_STRAIGHT, lastX));
  EXPECT_EQ(shown[1], std::make_pair(E_PATTERN::PT_FLUSH, lastX - b->jokboBtnDistance));
  EXPECT_EQ(shown[2], std::make_pair(E_PATTERN::PT_FULLHOUSE, lastX - 2 * b->jokboBtnDistance));

  Raise("KD");
  for (const auto& ref : b->jokboBtnList)
    if (ref->pat == E_PATTERN::PT_FULLHOUSE) ref->button->Press();
  Settle();
  std::string raised;
  for (BantingCard* c : hand->SelectedCards()) raised += CardText(c->info) + " ";
  EXPECT_EQ(raised, "9D 9C 9S KD KC ");
}

// The row is laid from the scene's places, so refreshes that offer the same
// patterns leave it where it is, the four-of-a-kind button (the list's last)
// included, whatever moved that button before.
TEST_F(BantingButtonsTest, PatternButtonsStayPutOverRefreshes) {
  Deal("5D 5C 5H 5S 6D 7C 8H 9S JD QC KH 2S 3D");  // straight and four of a kind
  auto* b = buttons;
  b->SetSideBtnEnable(true);
  auto places = [&] {
    std::vector<std::pair<E_PATTERN, float>> shown;
    for (const auto& ref : b->jokboBtnList)
      if (ref->gameObject()->activeSelf()) shown.emplace_back(ref->pat, ref->transform()->localPosition().x);
    return shown;
  };
  const auto first = places();
  ASSERT_EQ(first.size(), 2u);
  const float lastX = b->jokboBtnAnchor.x;
  EXPECT_EQ(first[0], std::make_pair(E_PATTERN::PT_STRAIGHT, lastX));
  EXPECT_EQ(first[1], std::make_pair(E_PATTERN::PT_QUADRUPLE, lastX - b->jokboBtnDistance));
  for (int i = 0; i < 4; ++i) {
    Raise("3D");
    EXPECT_EQ(places(), first) << "after raising 3D, round " << i;
    hand->Unselect();
    Settle();
    EXPECT_EQ(places(), first) << "after lowering 3D, round " << i;
  }
}

TEST_F(BantingButtonsTest, TheSortButtonCyclesNumberSuitPatterns) {
  Deal("9D 3S 9C 4S 9H 5S 7D 6S 7S KC");
  auto* b = buttons;
  b->SetSideBtnEnable(true);
  const char* expected[] = {
      "3S 4S 5S 6S 7D 7S 9D 9C 9H KC",  // by number
      "7D 9D 9C KC 9H 3S 4S 5S 6S 7S",  // by suit
      "3S 4S 5S 6S 7S 9D 9C 9H 7D KC",  // patterns first, then the rest by number
      "3S 4S 5S 6S 7D 7S 9D 9C 9H KC",  // by number again
  };
  for (const char* order : expected) {
    b->cardLineBtn->Press();
    Frames(60);
    EXPECT_EQ(HandText(), order);
  }
}

TEST_F(BantingButtonsTest, WithASeatOnOneCardOnlyTheOwnHighestSingleMayGo) {
  Deal("3C 8D KH");
  SeatWithCards(1);
  buttons->SetSideBtnEnable(true);
  Raise("8D");
  EXPECT_EQ(State(buttons->placeBtn.get()), 2);
  Frames(20);
  ASSERT_TRUE(hand->warningMsgBG);
  EXPECT_GT(hand->warningMsgBG->color.a, 0.9f);
  hand->Unselect();
  Raise("KH");
  EXPECT_EQ(State(buttons->placeBtn.get()), 1);
}

}  // namespace
}  // namespace bantingtest
