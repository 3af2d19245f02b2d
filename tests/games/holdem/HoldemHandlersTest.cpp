// The Hold'em handlers, each fed its message over the room connection: bet
// voices, booking marks, turns, the payout's two paths, the own hand notice,
// looks at the hole cards, give-ups, the deal's bookkeeping, the dealer and
// buy-ins.

#include <gtest/gtest.h>

#include "core/Config.h"
#include "games/holdem/HoldemMyCard.h"
#include "platform/engine/Log.h"
#include "platform/ui/RichText.h"
#include "table/TableSupport.h"
#include "tests/games/holdem/HoldemFlowFixture.h"

namespace {

using namespace holdemtest;
using B = EGameButton;

// Drives the table's message handlers by sending each room message through the loopback connection
// and checking the marks, sounds, chips and money it leaves behind. Every test starts from the
// same nine-chair room, with "me" at serial 0 and players at 2 and 5. Because the own chair is 0,
// a serial in a message and the position given to Marks, View or Anchor are the same number. Send
// drains what it delivers, so most checks can follow it directly; tests of fades or moving cards
// run extra frames first.
class HoldemHandlersTest : public HoldemFlowTest {
 protected:
  void SetUp() override {
    HoldemFlowTest::SetUp();
    BuildHoldem(0);
    // Seated at chair 0 with players at 2 and 5.
    Send(Room(9, {0, 2, 5}, 0));
    // Seating starts seat actions and perhaps a rotation; they must end here, or they would still
    // be playing while a test looks at its own actions.
    SettleSeats();
  }
  // Returns the log text of the action running under "Main". A missing entry and a null one both
  // give the empty string, so empty means that nothing plays there.
  static std::string PlayingMain() {
    auto* player = Kelvane::ActionPlayer::Instance();
    auto it = player->m_playing.find("Main");
    return it == player->m_playing.end() || !it->second ? "" : it->second->Log();
  }
  // The bet and total amounts stay at 100, so a case differs only in button, money left and voice
  // sex. Serial 0 must carry the nick "me" to match the seated room.
  static R_38_BETTING Bet(int serial, B button, std::int64_t moneyLeft, int sex = 0) {
    R_38_BETTING pk;
    pk.stUSER = User(serial, serial == 0 ? "me" : Nick(serial));
    pk.nBTNIDX = static_cast<int>(button);
    pk.stMONEY = stINT64::FromInt64(moneyLeft);
    pk.stBETMONEY = stINT64::FromInt64(100);
    pk.stTOTALBETMONEY = stINT64::FromInt64(100);
    pk.stVOICETYPE.nSEX = sex;
    return pk;
  }
  // Puts two card backs at a seat without a deal message. Each card is tied to the seat twice, by
  // its roomIdx and by the anchor's currentCard list.
  static void DealBacks(int position) {
    for (int k = 0; k < 2; ++k) {
      HoldemCard* c = ResourcePool::Pop<HoldemCard>(GameCardUtils::BackCard());
      c->roomIdx = position;
      Anchor(position)->currentCard.emplace_back(c);
    }
  }
};

TEST_F(HoldemHandlersTest, ABetsVoiceFollowsItsButtonWhileMoneyIsLeft) {
  struct Case {
    B button;
    std::int64_t left;
    int sex;
    int language;
    const char* voice;
  };
  // The voice name joins language, sex and action: language 1, sex 1 and a raise give
  // VS_IN_W_RAISE. The raise variants share one voice, as do call and any-call. An all-in speaks
  // with 1 left but not with 0, and check-fold has no voice.
  const Case cases[] = {
      {B::_BTN_RAISE_ALLIN, 0, 0, 0, ""},           {B::_BTN_RAISE_ALLIN, 1, 0, 0, "VS_EN_M_ALLIN"},
      {B::_BTN_RAISE, 500, 1, 1, "VS_IN_W_RAISE"},   {B::_BTN_RAISE_POTX20, 500, 0, 1, "VS_IN_M_RAISE"},
      {B::_BTN_RAISE_OK, 500, 0, 0, "VS_EN_M_RAISE"}, {B::_BTN_CHECK, 500, 1, 0, "VS_EN_W_CHECK"},
      {B::_BTN_CALL, 500, 0, 0, "VS_EN_M_CALL"},     {B::_BTN_ANYCALL, 500, 0, 0, "VS_EN_M_CALL"},
      {B::_BTN_FOLD, 500, 0, 0, "VS_EN_M_FOLD"},     {B::_BTN_CHECKFOLD, 500, 0, 0, ""},
      {B::_BTN_NONE, 500, 0, 0, ""},
  };
  for (const Case& c : cases) {
    Config::setInt(CONFIGIDX::LANGUAGE, c.language);
    EXPECT_EQ(Holdem_BETTING::VoiceOf(Bet(2, c.button, c.left, c.sex)), c.voice) << static_cast<int>(c.button);
  }
  // The language goes back to 0 because the play counts below look for the VS_EN_ voice.
  Config::setInt(CONFIGIDX::LANGUAGE, 0);
  // An all-in with nothing left marks nothing; with money left it marks the seat.
  Send(Bet(2, B::_BTN_RAISE_ALLIN, 0));
  EXPECT_FALSE(Marks(2)->bAllinSoundPlayed);
  // Counted after the first all-in, so the one extra play can only come from seat 5's bet.
  const int before = Plays("VS_EN_M_ALLIN");
  Send(Bet(5, B::_BTN_RAISE_ALLIN, 1));
  EXPECT_TRUE(Marks(5)->bAllinSoundPlayed);
  EXPECT_EQ(Plays("VS_EN_M_ALLIN"), before + 1);
}

TEST_F(HoldemHandlersTest, ABookingShowsTheMarkOfItsButton) {
  // The marks are 0 for folding, 1 for check and call, 2 for raise and any-call, and -1 for none.
  // Any-call is grouped with the raise here, although its voice is the call's. A message with
  // nISBOOKING 0 gives -1 even for a button that has a mark.
  const std::tuple<B, int, int> cases[] = {
      {B::_BTN_CHECKFOLD, 1, 0}, {B::_BTN_FOLD, 1, 0},   {B::_BTN_CHECK, 1, 1}, {B::_BTN_CALL, 1, 1},
      {B::_BTN_RAISE, 1, 2},     {B::_BTN_ANYCALL, 1, 2}, {B::_BTN_RAISE_POT, 1, -1}, {B::_BTN_CHECK, 0, -1},
  };
  for (auto [button, booking, mark] : cases) {
    R_38_BET_BOOKING pk;
    pk.nBTNIDX = static_cast<int>(button);
    pk.nISBOOKING = booking;
    EXPECT_EQ(Holdem_BET_BOOKING::MarkOf(pk), mark) << static_cast<int>(button) << " " << booking;
  }
}

TEST_F(HoldemHandlersTest, ATurnSetsTheButtonsAndTheOwnTurnSoundsOnce) {
  R_38_CURRENTTURN turn;
  turn.stUSER = User(2, Nick(2));
  turn.nTIME = 10000;
  turn.lBTNS = {Btn(B::_BTN_CHECKFOLD, 1), Btn(B::_BTN_ANYCALL, 1)};
  Send(turn);
  EXPECT_EQ(Holdem_CURRENTTURN::st_CurrentTurnId, Nick(2));
  EXPECT_TRUE(Shown(Panel()->signRoot)) << "another's turn offers bookings";
  EXPECT_EQ(Plays("GS_MYTURN"), 0);

  turn.stUSER = User(0, "me");
  turn.lBTNS = {Btn(B::_BTN_FOLD, 1), Btn(B::_BTN_CALL, 1, 200)};
  Send(turn);
  EXPECT_EQ(Holdem_CURRENTTURN::st_CurrentTurnId, "me");
  EXPECT_TRUE(Shown(Panel()->call.get()));
  EXPECT_EQ(Plays("GS_MYTURN"), 1);

  // Once the own seat folded, turns leave the buttons alone.
  Marks(0)->Fold();
  Panel()->TurnOffButton();
  // This is the same message that sounded before, so a count that stays at 1 is due to the fold
  // and not to a different turn.
  Send(turn);
  EXPECT_EQ(Plays("GS_MYTURN"), 1);
}

TEST_F(HoldemHandlersTest, APayoutFliesChipsWhenThereAreAnyAndOtherwiseSetsTheMoney) {
  R_38_RESULTINFO info;
  st38_RESULTDATA line;
  line.stUSER = User(2, Nick(2));
  line.stMONEY = stINT64::FromInt64(4321);
  line.stGAP_MONEY = stINT64::FromInt64(321);
  line.stRESULTMONEY = stINT64::FromInt64(321);
  info.lRESULT = {line};
  info.nSTEP = 60;
  Send(info);
  EXPECT_EQ(View(2)->Have(), 4321) << "no chips: the money is set at once";
  line.stUSER = User(5, Nick(5));
  line.stRESULTMONEY = stINT64::FromInt64(100);
  info.lRESULT = {line};

  // With chips on the table, steps 65 and 58 run MoveToWinner and step 60 runs ResultInfo.
  for (auto [step, action] : {std::pair{65, "MoveToWinner"}, {58, "MoveToWinner"}, {60, "ResultInfo"}}) {
    SCOPED_TRACE(step);
    // A real bet puts chips on the table, which is what selects the flying payout. SettleMain
    // below lets that bet finish, so PlayingMain cannot report it in place of the payout.
    Money()->Bet(5, B::_BTN_CALL, 100, 100, TimeContainer(0.05f));
    Marks(5)->bPlaying = true;
    Marks(5)->OnBetType(BetInfo{5, B::_BTN_CALL, 100});
    SettleMain();
    info.nSTEP = step;
    // Deliver is called directly, without the Drain in Send, and frames run only until "Main"
    // holds an action. That catches the payout while it is still playing.
    Deliver(static_cast<std::int32_t>(HOLDEM_PK::R_38_RESULTINFO), info);
    FramesUntil([] { return !PlayingMain().empty(); }, 60);
    EXPECT_EQ(PlayingMain(), action);
    EXPECT_FALSE(Shown(Marks(5)->betType.get())) << "the bet kind is hidden";
    for (HoldemBetItem* chip : ResourcePool::GetAll<HoldemBetItem>())
      EXPECT_EQ(chip->transform()->parent(), table::RegisteredObject("BettingMove")->transform());
    // The next round needs an idle "Main" and no chips left over from this one.
    SettleMain();
    ResourcePool::ClearAll<HoldemBetItem>();
    Frames(30);
  }
}

TEST_F(HoldemHandlersTest, TheOwnHandNoticeShowsTheHandAndMarksAPairOnlyForMatchingFirstAndFifth) {
  auto* mine = ResourceContainer::Get<HoldemMyCard>();
  ASSERT_NE(mine, nullptr);
  auto* label = ResourceContainer::Get<HoldemMyJokbo>();
  // The comparison is by character: "A - A" has an A in first and fifth place, "A-K-Q" has A and
  // Q, and "AK" has no fifth character.
  for (auto [hand, marks] : {std::pair{"AK", false}, {"A-K-Q", false}, {"A - A", true}}) {
    SCOPED_TRACE(hand);
    // Cleared in each round, so that a callback set by an earlier hand cannot pass for this one.
    mine->onRelease = nullptr;
    R_38_JOKBONOTICE pk;
    pk.nISHAND = 1;
    pk.szHAND = hand;
    pk.nHANDLEVEL = 7;
    Send(pk);
    EXPECT_EQ(label->jokbo->text, hand);
    // The gauge shows the level in tenths: 7 fills 0.7, and the level 3 sent further down fills
    // 0.3.
    EXPECT_NEAR(label->power->fillAmount(), 0.7f, 1e-4f);
    EXPECT_EQ(static_cast<bool>(mine->onRelease), marks);
  }
  // A rank lights the cards that make it, by their card text.
  HoldemCard* ace = ResourcePool::Pop<HoldemCard>(Card(1, 4));
  ace->roomIdx = 0;
  HoldemCard* seven = ResourcePool::Pop<HoldemCard>(Card(7, 1));
  seven->roomIdx = HoldemCard::kBoard;
  R_38_JOKBONOTICE rank;
  rank.nJOKBO = static_cast<int>(EJokbo::_ONEPAIR);
  rank.nJOKBOLEVEL = 3;
  // The second ace is not on the table, so of the two cards laid out only the first may light up.
  rank.lJOKBOCARD = {Card(1, 4), Card(1, 2)};
  Send(rank);
  Frames(40);
  EXPECT_NEAR(ace->render->color.b, 1.0f, 1e-3f);
  EXPECT_NEAR(ace->render->color.r, HoldemHighlightColor().r, 1e-3f);
  EXPECT_NEAR(seven->render->color.r, 1.0f, 1e-3f) << "not in the hand: white";

  // A card that names no card is skipped with a warning; the rest still light.
  platform::Log::Clear();
  // The log was cleared first, so "14/1" must come from this message. The new list also replaces
  // the old one: the seven lights up and the ace turns white again.
  rank.lJOKBOCARD = {Card(14, 1), Card(7, 1)};
  Send(rank);
  Frames(40);
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty());
  EXPECT_TRUE(platform::Log::Contains("14/1"));
  EXPECT_NEAR(seven->render->color.r, HoldemHighlightColor().r, 1e-3f) << "the rest of the hand lights up";
  EXPECT_NEAR(ace->render->color.r, 1.0f, 1e-3f);

  // A folded own seat ignores the notice.
  Marks(0)->Fold();
  // Level 9 would fill 0.9, so a gauge still at 0.3 shows that the notice was dropped.
  rank.nJOKBOLEVEL = 9;
  Send(rank);
  EXPECT_NEAR(label->power->fillAmount(), 0.3f, 1e-4f);
}

TEST_F(HoldemHandlersTest, ALookAtTheHoleCardsLaysThemDownExceptAtTheOwnSeat) {
  DealBacks(0);
  DealBacks(2);
  R_38_2CARDOPEN own;
  own.stUSER = User(0, "me");
  Send(own);
  EXPECT_FALSE(Anchor(0)->isPut);
  R_38_2CARDOPEN other;
  other.stUSER = User(2, Nick(2));
  Send(other);
  EXPECT_TRUE(Anchor(2)->isPut);
  R_38_2CARDOPEN stray;
  stray.stUSER = User(30, "x");
  Send(stray);  // no seat: skipped with a warning
}

TEST_F(HoldemHandlersTest, AGiveUpTakesTheSeatsCardsAndLeavesTheHand) {
  DealBacks(2);
  Marks(2)->bPlaying = true;
  R_38_GIVEUP pk;
  pk.stUSER = User(2, Nick(2));
  Send(pk);
  Frames(30);
  EXPECT_FALSE(Marks(2)->bPlaying);
  EXPECT_TRUE(Anchor(2)->currentCard.empty());
  // Only seat 2 was dealt cards, so an empty list means that both went back to the pool and not
  // merely off the anchor.
  EXPECT_TRUE(ResourcePool::GetAll<HoldemCard>().empty());
}

TEST_F(HoldemHandlersTest, TheDealMarksItsPlayersAndAnEmptyDealQueuesNothing) {
  R_38_DIVIDE empty;
  Send(empty);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Divide"));
  R_38_DIVIDE deal;
  for (int serial : {2, 5}) {
    st38_DIVIDEDATA d;
    d.stUSER = User(serial, Nick(serial));
    d.lCARDS = {GameCardUtils::BackCard(), GameCardUtils::BackCard()};
    deal.lUSERS.push_back(d);
  }
  R_38_STARTPLAYER start;
  // Seat 0 is named only by the start message and seats 2 and 5 only by the deal, so each message
  // is shown to mark its own players.
  start.lUSER = {User(0, "me")};
  Send(start);
  EXPECT_TRUE(Marks(0)->bPlaying);
  Send(deal);
  EXPECT_TRUE(Marks(2)->bPlaying);
  EXPECT_TRUE(Marks(5)->bPlaying);
}

TEST_F(HoldemHandlersTest, TheDealerMarkAndABuyInReachTheirSeats) {
  R_ID_CURRENTSUN sun;
  sun.stUSER = User(5, Nick(5));
  Send(sun);
  // The dealer mark needs these frames to reach full alpha.
  Frames(40);
  EXPECT_TRUE(Marks(5)->isDealer);
  EXPECT_NEAR(Marks(5)->dealer->color.a, 1, 1e-3f);
  R_38_BUYIN buyin;
  buyin.stUSER = User(2, Nick(2));
  buyin.stBUYIN = stINT64::FromInt64(7777);
  Send(buyin);
  EXPECT_EQ(View(2)->Have(), 7777);
}

}  // namespace
