// One whole hand at a table of 9 and of 5 chairs, played against the loopback
// room server: the player enters as a spectator, asks for a chair's buy-in,
// buys in and sits down while the table turns; blinds, the deal, the own peek,
// four betting rounds through button lists and bookings, the community cards
// as they come, the showdown, the result and the payout; then the player
// stands up and leaves. Every request the client sends is checked.

#include <gtest/gtest.h>

#include "games/holdem/HoldemBuyIn.h"
#include "games/holdem/HoldemDeal.h"
#include "games/holdem/HoldemMyCard.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Input.h"
#include "platform/ui/RichText.h"
#include "tests/games/holdem/HoldemFlowFixture.h"

namespace {

using namespace holdemtest;
using B = EGameButton;
using platform::Vector2;
using platform::Vector3;

// Plays one complete hand on a table of a given size, with the test acting as the room server: it
// sends each message, lets the table settle, and compares what the client sent and shows. The
// steps form one chain, since each block relies on the seats, the pot and the number of requests
// the earlier ones left behind. Requests are therefore counted from marks taken along the way, and
// the full list is compared at the end. Messages name chairs by serial, while views, anchors and
// markers go by position, so PositionOf() translates between them once the player sits.
struct Table {
  int seats;
  int ownChair;
  // Must hold at least two chairs, and not the own one: the first becomes the dealer and the
  // second posts the small blind.
  std::vector<int> others;
};

class HoldemWholeHandTest : public HoldemFlowTest, public ::testing::WithParamInterface<Table> {
 protected:
  // The list of community cards is static and would outlive the test, so it is emptied before the
  // next table size is played.
  void TearDown() override {
    ComCardOpen::comCards.clear();
    HoldemFlowTest::TearDown();
  }
  // Turns the table so that the own chair is position 0. With 9 seats and own chair 3, serial 5
  // gives (5 - 3 + 9) % 9 = 2 and serial 1 gives 7; adding the seats keeps the value from going
  // negative. It does not hold for a spectator, who sees positions equal to serials.
  int PositionOf(int serial) const {
    const Table& t = GetParam();
    return (serial - t.ownChair + t.seats) % t.seats;
  }
  static HoldemMyCard* Pad() { return ResourceContainer::Get<HoldemMyCard>(); }
  static HoldemMenu* Menu() { return ResourceContainer::Get<HoldemMenu>("HoldemMenu"); }
  static std::size_t BoardCards() {
    return ResourcePool::GetAll<HoldemCard>([](HoldemCard* c) { return c->roomIdx == HoldemCard::kBoard; }).size();
  }
  // The two frames in front give a message just sent time to start its action; without them the
  // wait could end before anything plays. Running into the 3000-frame limit is not reported here,
  // so a stuck action shows up in the checks that follow.
  void Settle(const char* id) {
    Frames(2);
    FramesUntil([id] { return !Kelvane::ActionPlayer::IsPlaying(id); }, 3000);
    Frames(2);
  }
  void SettleAll() {
    for (const char* id : {"Bet", "Divide", "Main", "CurrentTurn", "Giveup", "Reposition"}) Settle(id);
  }
  // The peek: a press on the own pad, a drag up in screen units, a lift.
  static void Peek() {
    // The pad has a world position but the mouse works in screen units, so the press point is
    // projected through the main camera.
    const Vector3 s = platform::Camera::main()->WorldToScreenPoint(Pad()->transform()->position());
    const Vector2 at{s.x, s.y};
    platform::Input::QueueMousePosition(at);
    // One frame after each queued event keeps the move, the press, each drag step and the lift
    // apart, so they arrive as a gesture over time.
    Frames(1);
    platform::Input::QueueMouseDown(0);
    Frames(1);
    // The offsets are measured from the press point and do not add up: the drag ends 40 units
    // above it.
    for (float dy : {10.0f, 25.0f, 40.0f}) {
      platform::Input::QueueMousePosition(at + Vector2{0, dy});
      Frames(1);
    }
    platform::Input::QueueMouseUp(0);
    Frames(1);
  }
  static R_38_CURRENTTURN Turn(int serial, const std::string& nick, std::vector<stBUTTONSET> buttons) {
    R_38_CURRENTTURN t;
    t.stUSER = User(serial, nick);
    t.nTIME = 10000;
    t.lBTNS = std::move(buttons);
    return t;
  }
  static R_38_BETTING Bet(int serial, const std::string& nick, B kind, std::int64_t bet, std::int64_t total,
                          std::int64_t left) {
    R_38_BETTING b;
    b.stUSER = User(serial, nick);
    b.nBTNIDX = static_cast<int>(kind);
    b.stBETMONEY = stINT64::FromInt64(bet);
    b.stTOTALBETMONEY = stINT64::FromInt64(total);
    b.stMONEY = stINT64::FromInt64(left);
    return b;
  }
  // The cards are the whole board so far and not just the new ones; the streets below pass 3, 4
  // and then 5 cards.
  static R_38_COMCARDOPEN Board(std::vector<stCARD> cards) {
    R_38_COMCARDOPEN pk;
    pk.nOPENTIME = 500;
    pk.nDELAYTIME = 300;
    for (const stCARD& c : cards) {
      st38_COMCARD entry;
      entry.stCARD = c;
      pk.lCARDS.push_back(entry);
    }
    return pk;
  }
  // Waits for the n-th request and returns every request so far.
  std::vector<testsupport::PeerMessage> Upto(std::size_t n) {
    // A fatal assertion cannot be used in a function that returns a value, so a timeout is
    // recorded and the caller goes on with the requests that did arrive.
    EXPECT_TRUE(WaitRequests(n)) << n;
    return Requests();
  }
};

TEST_P(HoldemWholeHandTest, OneHandFromTheSpectatorPlacesToTheExit) {
  const Table& t = GetParam();
  const int k = t.ownChair;
  // Serial 14 lies beyond the last chair of both tables, so the player enters without a seat. The
  // same serial is expected again after standing up.
  BuildHoldem(14);

  // ---- Entering as a spectator.
  Send(Room(t.seats, t.others));
  SettleSeats();
  ASSERT_EQ(GameUtils::st_mySerial, 14);
  for (int s : t.others) ASSERT_NE(GamePlayer::OfNick(Nick(s)), nullptr);
  ASSERT_TRUE(SitShown(k));
  EXPECT_EQ(GamePlayer::OfNick(Nick(t.others[0]))->roomIdx, t.others[0]) << "a spectator sees serial order";

  // ---- The buy-in of chair k, its popup, and the chair.
  SitButton(k)->SitDown();
  auto sent = Upto(1);
  ASSERT_EQ(sent.back().id, static_cast<std::int32_t>(HOLDEM_PK::S_38_REQ_BUYIN_INFO));
  EXPECT_EQ(Read<S_38_REQ_BUYIN_INFO>(sent.back()).nSIT_NO, k);
  R_38_BUYININFO info;
  info.nSIT_NO = k;
  info.stMONEY = stINT64::FromInt64(1'000'000);
  info.stMIN_BUYIN = stINT64::FromInt64(10'000);
  info.stMAX_BUYIN = stINT64::FromInt64(100'000);
  info.nBUYIN_PER = 50;
  Send(info);
  auto* popup = dynamic_cast<HoldemBuyinInfo*>(GamePopupManager::Top());
  ASSERT_NE(popup, nullptr) << "the buy-in popup opens";
  // The popup picks the amount itself, so the test only checks its limits and keeps the value
  // before OK is pressed. All later money checks are worked out from it.
  const std::int64_t buyin = popup->_current;
  const int per = popup->_currentPer;
  EXPECT_GE(buyin, 10'000);
  EXPECT_LE(buyin, 100'000);
  popup->OnOk();
  sent = Upto(2);
  ASSERT_EQ(sent.back().id, static_cast<std::int32_t>(HOLDEM_PK::S_38_REQ_BUYINSET));
  {
    auto set = Read<S_38_REQ_BUYINSET>(sent.back());
    EXPECT_EQ(set.nSIT_NO, k);
    EXPECT_EQ(set.stBUYINMONEY.ToInt64(), buyin);
    EXPECT_EQ(set.nBUYIN_PER, per);
    EXPECT_EQ(set.nAUTOBUYIN, 0);
  }
  // The chair, and right behind it the buy-in's chips: the table turns first.
  R_38_BUYIN chips;
  chips.stUSER = User(k, "me");
  chips.stBUYIN = stINT64::FromInt64(buyin);
  // Both messages are delivered back to back without draining, so the chips are already waiting
  // when the table starts to turn.
  Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD), SitDown("me", k, 0));
  Deliver(static_cast<std::int32_t>(HOLDEM_PK::R_38_BUYIN), chips);
  // Proves that the turn really begins; otherwise the loop below could be skipped without checking
  // anything.
  ASSERT_LT(FramesUntil([] { return Kelvane::ActionPlayer::IsPlaying("Reposition"); }, 60), 60);
  while (Kelvane::ActionPlayer::IsPlaying("Reposition")) {
    ASSERT_TRUE(PacketManager::Instance()->_bBlockSocket);
    GamePlayer* own = GamePlayer::OfNick("me");
    // The own seat may have no view yet in some frames of the turn, so its money is only compared
    // when there is one.
    if (own) {
      ASSERT_NE(own->Have(), buyin) << "no room message is handled during the turn";
    }
    Frames(1);
  }
  // With the turn over, the held chips message is handled, and only now may the seat show the
  // buy-in.
  Drain();
  SettleSeats();
  ASSERT_NE(View(0), nullptr);
  EXPECT_EQ(View(0)->Nick(), "me");
  EXPECT_EQ(View(0)->Have(), buyin);
  for (int s : t.others) EXPECT_EQ(GamePlayer::OfNick(Nick(s))->roomIdx, PositionOf(s)) << s;

  // ---- The dealer and the blinds.
  const int dealer = t.others[0];
  R_ID_CURRENTSUN sun;
  sun.stUSER = User(dealer, Nick(dealer));
  Send(sun);
  SendStep(1);
  SendStep(3);
  EXPECT_TRUE(Marks(PositionOf(dealer))->isDealer);
  auto blinds = std::make_shared<R_38_BLINDBET>();
  st38_BET_DATA small, big;
  small.stUSER = User(t.others[1], Nick(t.others[1]));
  small.stTOTALBETMONEY = stINT64::FromInt64(50);
  small.stMONEY = stINT64::FromInt64(950);
  // The own player posts the big blind of 100. From here to the payout the own money stays at the
  // buy-in less 100.
  big.stUSER = User(k, "me");
  big.stTOTALBETMONEY = stINT64::FromInt64(100);
  big.stMONEY = stINT64::FromInt64(buyin - 100);
  R_38_BLINDBET blind;
  blind.nMOVETIME = 100;
  blind.nBBDELAY = 100;
  blind.lBLINDBET = {small, big};
  Send(blind);
  Settle("Bet");
  EXPECT_NE(HoldemBettingManager::MarkerAt(PositionOf(t.others[1])), nullptr);
  EXPECT_NE(HoldemBettingManager::MarkerAt(0), nullptr);
  // This step moves the bets into the pot: 50 from the small blind and 100 from the big blind make
  // the 150 checked below.
  SendStep(6, 300);
  Settle("Main");
  ASSERT_NE(HoldemBettingManager::PotMarker(), nullptr);
  EXPECT_EQ(HoldemBettingManager::PotMarker()->lGold, 150);

  // ---- The deal, from the dealer.
  SendStep(9);
  R_38_DIVIDE deal;
  deal.nCHECKTIME = 5000;
  // The own chair goes last in the message, whatever its place at the table, so the order seen
  // below cannot simply be copied from a sorted list.
  std::vector<int> dealt = t.others;
  dealt.push_back(k);
  for (int s : dealt) {
    st38_DIVIDEDATA d;
    d.stUSER = User(s, s == k ? "me" : Nick(s));
    d.nMOVE_TIME = 100;
    d.nDELAY_TIME = 100;
    // Only the own cards come with their faces; the other seats receive two card backs.
    d.lCARDS = s == k ? std::vector<stCARD>{Card(1, 4), Card(1, 3)} : std::vector<stCARD>{GameCardUtils::BackCard(), GameCardUtils::BackCard()};
    deal.lUSERS.push_back(d);
  }
  // Delivered without waiting for it to finish, because the loop below has to watch the deal frame
  // by frame.
  Deliver(static_cast<std::int32_t>(HOLDEM_PK::R_38_DIVIDE), deal);
  // The order in which the seats receive their first card.
  std::vector<int> order;
  // Runs until each seat has had a first card and the deal has ended, with 2000 frames as the
  // limit. A seat is noted once, in the frame its anchor first holds a card.
  for (int frame = 0; frame < 2000 && (order.size() < dealt.size() || Kelvane::ActionPlayer::IsPlaying("Divide")); ++frame) {
    Frames(1);
    for (int s : dealt) {
      const int p = PositionOf(s);
      if (!Anchor(p)->currentCard.empty() && std::find(order.begin(), order.end(), p) == order.end()) order.push_back(p);
    }
  }
  std::vector<int> positions;
  for (int s : dealt) positions.push_back(PositionOf(s));
  // The expected order is built from sorted positions. For the table of 9, the serials 1, 5, 7 and
  // 3 become 7, 2, 4 and 0, sorted 0, 2, 4, 7, with the dealer at position 7.
  std::sort(positions.begin(), positions.end());
  EXPECT_EQ(order, Divide::DealOrder(positions, PositionOf(dealer), t.seats)) << "the deal runs from the dealer";
  Settle("Divide");
  for (int s : t.others) {
    EXPECT_EQ(Anchor(PositionOf(s))->currentCard.size(), 2u) << s;
    EXPECT_TRUE(Marks(PositionOf(s))->bPlaying) << s;
  }
  ASSERT_TRUE(Pad()->card1 && Pad()->card2) << "the own two cards lie on the pad";

  // ---- The own peek: one 2-card-open request, however often the release comes.
  const std::size_t beforePeek = Requests().size();
  Peek();
  Frames(60);
  SendStep(12);
  SendStep(14);
  SendStep(16);  // passes 15: the release at the deal's end sends nothing more
  SettleAll();
  sent = Upto(beforePeek + 1);
  EXPECT_EQ(RequestsOf(static_cast<std::int32_t>(HOLDEM_PK::S_38_REQ_2CARDOPEN)).size(), 1u);
  EXPECT_TRUE(sent.back().body.size() == 4u) << "the counter alone";
  R_38_2CARDOPEN look;
  look.stUSER = User(t.others[1], Nick(t.others[1]));
  Send(look);
  EXPECT_TRUE(Anchor(PositionOf(t.others[1]))->isPut);

  // ---- Round one: a booking during another's turn, then the own call.
  Send(Turn(t.others[0], Nick(t.others[0]), {Btn(B::_BTN_CHECKFOLD, 1), Btn(B::_BTN_ANYCALL, 1)}));
  Panel()->AnyCallButton();
  sent = Upto(beforePeek + 2);
  ASSERT_EQ(sent.back().id, static_cast<std::int32_t>(HOLDEM_PK::S_38_BET_BOOKING));
  EXPECT_EQ(Read<S_38_BET_BOOKING>(sent.back()).nBTNIDX, static_cast<int>(B::_BTN_ANYCALL));
  R_38_BET_BOOKING booked;
  booked.nBTNIDX = static_cast<int>(B::_BTN_ANYCALL);
  booked.nISBOOKING = 1;
  // The sign is checked after the server has confirmed the booking.
  Send(booked);
  EXPECT_TRUE(Shown(Panel()->anycallSign));
  Send(Bet(t.others[0], Nick(t.others[0]), B::_BTN_CALL, 100, 100, 900));
  Send(Turn(k, "me", {Btn(B::_BTN_FOLD, 1), Btn(B::_BTN_CALL, 1, 100), Btn(B::_BTN_RAISE, 1)}));
  ASSERT_TRUE(Shown(Panel()->call.get()));
  Panel()->CallButton();
  sent = Upto(beforePeek + 3);
  ASSERT_EQ(sent.back().id, static_cast<std::int32_t>(HOLDEM_PK::S_38_BETTING));
  {
    auto bet = Read<S_38_BETTING>(sent.back());
    EXPECT_EQ(bet.nBTNIDX, static_cast<int>(B::_BTN_CALL));
    EXPECT_EQ(bet.stBETMONEY.ToInt64(), 100);
  }
  // The server books 0 for this call although the request said 100: the big blind already covers
  // it, so the total stays 100 and the money does not change.
  Send(Bet(k, "me", B::_BTN_CALL, 0, 100, buyin - 100));
  SettleAll();
  SendStep(17);
  SendStep(19, 300);
  Settle("Main");
  EXPECT_EQ(HoldemBettingManager::MarkerAt(0), nullptr) << "the round's bets lie in the pot";

  // ---- The three streets, each a round of checks; repeated cards are not dealt again.
  const std::vector<stCARD> river = {Card(1, 2), Card(7, 1), Card(9, 3), Card(12, 4), Card(4, 2)};
  // The steps for the three streets are 10 apart. The own turn comes 3 after the opening step (25,
  // 35, 45) and the bets are collected 7 after it.
  const int open[] = {22, 32, 42};
  const int collect[] = {29, 39, 49};
  const std::size_t shown[] = {3, 4, 5};
  for (int street = 0; street < 3; ++street) {
    SCOPED_TRACE(street);
    SendStep(open[street]);
    Send(Board(std::vector<stCARD>(river.begin(), river.begin() + static_cast<long>(shown[street]))));
    Settle("Main");
    // On the second street four cards are sent, of which three already lie there. The count must
    // be 4; dealing the repeated ones again would give 7.
    EXPECT_EQ(BoardCards(), shown[street]);
    SendStep(open[street] + 3);
    Send(Turn(k, "me", {Btn(B::_BTN_FOLD, 1), Btn(B::_BTN_CHECK, 1)}));
    Panel()->CheckButton();
    // Peek, booking and call are the first three requests after the mark, so the checks are the
    // fourth, fifth and sixth.
    sent = Upto(beforePeek + 4 + static_cast<std::size_t>(street));
    ASSERT_EQ(sent.back().id, static_cast<std::int32_t>(HOLDEM_PK::S_38_BETTING));
    auto bet = Read<S_38_BETTING>(sent.back());
    EXPECT_EQ(bet.nBTNIDX, static_cast<int>(B::_BTN_CHECK));
    EXPECT_EQ(bet.stBETMONEY.ToInt64(), 0);
    Send(Bet(k, "me", B::_BTN_CHECK, 0, 0, buyin - 100));
    for (int s : t.others) Send(Bet(s, Nick(s), B::_BTN_CHECK, 0, 0, 900));
    SettleAll();
    SendStep(collect[street], 300);
    Settle("Main");
  }
  EXPECT_EQ(BoardCards(), 5u);

  // ---- Showdown, result and payout.
  SendStep(52);
  R_38_CARDOPEN show;
  for (int s : t.others) {
    st38_OPENDATA o;
    o.stUSER = User(s, Nick(s));
    o.lCARDS = {Card(5, 1), Card(6, 2)};
    show.lUSER.push_back(o);
  }
  Send(show);
  Settle("Main");
  R_38_RESULTANI ani;
  st38_RESULTANI win;
  win.stUSER = User(k, "me");
  win.nJOKBO = static_cast<int>(EJokbo::_TRIPLE);
  // The three cards of number 1 are the own two and the first card of the board.
  win.lJOKBOCARD = {Card(1, 4), Card(1, 3), Card(1, 2)};
  ani.lANIUSER = {win};
  Send(ani);
  SendStep(55, 300);
  Settle("Main");
  // The amount is read from the marker, with 0 for a missing one, so a lost pot fails the next
  // check and does not crash the test.
  const std::int64_t pot = HoldemBettingManager::PotMarker() ? HoldemBettingManager::PotMarker()->lGold : 0;
  EXPECT_GT(pot, 150) << "the blinds and the first round lie in the pot";
  R_38_RESULTINFO result;
  result.nSTEP = 58;
  st38_RESULTDATA line;
  line.stUSER = User(k, "me");
  line.nWINLOSE = static_cast<int>(EResult::_R_WIN);
  line.stRESULTMONEY = stINT64::FromInt64(pot);
  // The three amounts must agree. With a buy-in of 50,000 and a pot of 250, for example, the
  // winner receives 250, holds 50,000 - 100 + 250 = 50,150, and gains 150 over the hand.
  line.stMONEY = stINT64::FromInt64(buyin - 100 + pot);
  line.stGAP_MONEY = stINT64::FromInt64(pot - 100);
  result.lRESULT = {line};
  Send(result);
  Settle("Main");
  EXPECT_EQ(View(0)->Have(), buyin - 100 + pot);
  // The payout uses up the pot marker, so none may be left once the winner's money has risen.
  EXPECT_EQ(HoldemBettingManager::PotMarker(), nullptr);
  SendStep(74);
  SendStep(75);
  SettleAll();
  Frames(30);
  EXPECT_TRUE(ResourcePool::GetAll<HoldemCard>().empty()) << "the hand's end clears the table";
  EXPECT_FALSE(Marks(0)->bPlaying);

  // ---- Standing up between hands, then leaving.
  const std::size_t beforeStand = Requests().size();
  Menu()->OnChairUp();
  sent = Upto(beforeStand + 1);
  EXPECT_EQ(sent.back().id, static_cast<std::int32_t>(HOLDEM_PK::S_38_REQ_STANDUP));
  EXPECT_EQ(sent.back().body.size(), 4u);
  Send(StandUp("me", k));
  SettleSeats();
  // Without a chair the player is a spectator again: the old serial returns and the table turns
  // back until positions equal serials.
  EXPECT_EQ(GameUtils::st_mySerial, 14);
  for (int s : t.others) EXPECT_EQ(GamePlayer::OfNick(Nick(s))->roomIdx, s) << s;
  EXPECT_TRUE(SitShown(k));
  Menu()->OnExit();
  // Leaving from a spectator place must not open a popup; the stack of ids is printed if one does.
  ASSERT_EQ(GamePopupManager::Top(), nullptr) << ::testing::PrintToString(GamePopupManager::StackIds());
  sent = Upto(beforeStand + 2);
  EXPECT_EQ(sent.back().id, static_cast<std::int32_t>(COMMON_ID_PK::S_ID_OUTTOSESSIONROOM));
  R_ID_OTHERPLAYERLEFT gone;
  // The scene changes only after the server reports that the own serial has left, so this message
  // has to name 14.
  gone.stOUT = User(14, "me");
  Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_OTHERPLAYERLEFT), gone);
  FramesUntil([this] { return !loads.empty(); }, 120);
  ASSERT_FALSE(loads.empty());
  EXPECT_EQ(loads.back(), "Lobby");

  // Nothing else went out: the requests in order.
  std::vector<std::int32_t> ids;
  for (const auto& m : Requests()) ids.push_back(m.id);
  // Ten requests in all. The four betting entries are the call of round one and one check for each
  // street.
  const std::vector<std::int32_t> want = {
      static_cast<std::int32_t>(HOLDEM_PK::S_38_REQ_BUYIN_INFO), static_cast<std::int32_t>(HOLDEM_PK::S_38_REQ_BUYINSET),
      static_cast<std::int32_t>(HOLDEM_PK::S_38_REQ_2CARDOPEN),  static_cast<std::int32_t>(HOLDEM_PK::S_38_BET_BOOKING),
      static_cast<std::int32_t>(HOLDEM_PK::S_38_BETTING),        static_cast<std::int32_t>(HOLDEM_PK::S_38_BETTING),
      static_cast<std::int32_t>(HOLDEM_PK::S_38_BETTING),        static_cast<std::int32_t>(HOLDEM_PK::S_38_BETTING),
      static_cast<std::int32_t>(HOLDEM_PK::S_38_REQ_STANDUP),    static_cast<std::int32_t>(COMMON_ID_PK::S_ID_OUTTOSESSIONROOM)};
  EXPECT_EQ(ids, want);
}

// Both tables put the own chair away from 0, so serials and positions differ and a mix-up of the
// two is noticed.
INSTANTIATE_TEST_SUITE_P(Tables, HoldemWholeHandTest,
                         ::testing::Values(Table{9, 3, {1, 5, 7}}, Table{5, 2, {0, 4}}),
                         [](const ::testing::TestParamInfo<Table>& info) {
                           // The suffix must be unique within the suite, so a further table with 9
                           // or 5 seats would need another name.
                           return std::to_string(info.param.seats) + "Seats";
                         });

}  // namespace
