// One whole Gin round against the loopback room server, as the room plays it
// through the room dispatcher: the chair state and a chair change, the deal
// and the first discard, turns taking from the pile (tapped and dragged) and
// from the deck with the own drops sent by touch, a knock, the arranging phase
// of both players, the card open, the result with its coins, the room jackpot
// and the stop at step 0. Every player action is checked in what the room
// server received.

#include <gtest/gtest.h>

#include "games/gin/GinMod.h"
#include "wire/room/PingMessages.h"
#include "shell/text/StringTables.h"
#include "table/widgets/JackpotResult.h"
#include "tests/games/gin/GinResultFixture.h"
#include "tests/games/gin/GinRoundFixture.h"

namespace gintest {
namespace {

using Gin::E_BTN;
using Gin::E_FINISH;
using Gin::E_GROUP;
using Gin::E_REC_TYPE;

class GinWholeRoundTest : public GinRoundTest {
 protected:
  // The room seats the players itself, in the round.
  void SetUp() override { GinViewsTest::SetUp(); }

  // The room server's answer to the keep-alive, so the long round is not
  // declared lost.
  void KeepAlive() { Send(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_PING), R_ID_PING{}); }
  std::string GuideText() const {
    return guide->msgBG && guide->msgBG->gameObject()->activeSelf() && guide->msgText ? guide->msgText->text : "";
  }
  // The own card lifted and dragged above the drop line, as the player discards.
  void DragToDiscard(GinCard* card) {
    const platform::Vector3 from = card->transform()->position();
    Press(from);
    Frames(10);
    MoveTo(from, HandPoint({card->transform()->localPosition().x, hand->cardDragDropYPos + 3, 0}));
    Release();
    Frames(2);
  }
  // The one request the player's action sent.
  template <class M>
  M OnlyRequest() {
    const auto sent = RequestsUpToMarker();
    EXPECT_EQ(sent.size(), 1u);
    const auto of = Sent<M>(sent);
    return of.empty() ? M{} : of[0];
  }
  // How close the card came to the spot where a tapped discard shakes, while
  // the queued actions play.
  float NearestToShake(const GinCard* card) {
    float nearest = 1e9f;
    for (int frames = 0; !Idle() && frames < 900; ++frames) {
      Frames(1);
      nearest = std::min(nearest, (card->transform()->position() - board->myRecTableTrans->position()).magnitude());
    }
    Frames(2);
    return nearest;
  }
  void OpponentTurn(E_REC_TYPE take, const stCARD& taken, const std::string& drop) {
    KeepAlive();
    Send(Turn<R_43_TURN_REC>(1, 30000, 30000, {}));
    EXPECT_TRUE(timer->bOn);
    EXPECT_FALSE(timer->bMyTurn);
    Send(Taken(1, take, taken, 600, 0));
    Settle();
    Send(Turn<R_43_TURN_DROP>(1, 30000, 25000, {}));
    Send(Dropped(1, E_FINISH::NONE, Card(drop, 70), 800, 0));
    Settle();
    EXPECT_EQ(other->cardList.size(), 10u);
    EXPECT_EQ(Text(board->dropCardList.back()->info), drop);
  }
  // The own drop turn (its guide shows once per round) and a discard by touch.
  void OwnDrop(const std::string& text, bool guide) {
    KeepAlive();
    Send(Turn<R_43_TURN_DROP>(0, 30000, 25000, {}));
    EXPECT_EQ(GuideText(), guide ? STM::Get("INDO_GINRUMMY_GUIDE_DROPTURN") : "");
    Settle();
    GinCard* card = CardOf(text);
    ASSERT_NE(card, nullptr);
    DragToDiscard(card);
    const auto drop = OnlyRequest<S_43_ACTION_DROP>();
    EXPECT_EQ(Text(drop.stCARD), text);
    EXPECT_EQ(drop.stCARD.nIDX, card->info.nIDX);
    Send(Dropped(0, E_FINISH::NONE, card->info, 800, 20));
    Settle();
    EXPECT_EQ(board->dropCardList.back(), card);
    EXPECT_EQ(hand->cardList.size(), 10u);
    EXPECT_FALSE(timer->bOn);
  }
};

TEST_F(GinWholeRoundTest, ARoundPlaysFromTheChairsToTheStop) {
  // ---- The chairs: the own player at serial 0 (screen position 0), "p1" at 1 (position 2).
  R_ID_CHAIRSTATE chairs;
  chairs.lCHAIRS = {Chair(0, "me"), Chair(1, "p1")};
  Send(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE), chairs);
  EXPECT_EQ(GameUtils::st_mySerial, 0);
  EXPECT_EQ(Plays("M_GAMEIN"), 1);
  ASSERT_NE(View(0), nullptr);
  ASSERT_NE(View(2), nullptr);
  EXPECT_EQ(View(0)->Nick(), "me");
  EXPECT_EQ(View(2)->Nick(), "p1");

  // ---- A chair change: "p1" leaves and "ann" takes the chair.
  R_ID_CHAIRMOD out;
  out.stFROM = Chair(1, "p1");
  out.stTO.stUSER.nSERIAL = 99;
  Send(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD), out);
  R_ID_CHAIRMOD in;
  in.stFROM.stUSER.nSERIAL = 255;
  in.stTO = Chair(1, "ann", 1, 2000);
  Send(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD), in);
  Settle();
  EXPECT_EQ(View(2)->Nick(), "ann");
  EXPECT_EQ(View(2)->Have(), 2000);
  EXPECT_EQ(View(2)->transform()->position(), GameUserPosition::At(2)->userPos->position());

  // ---- The deck, the deal and the first discard.
  DealRound();
  EXPECT_EQ(HandText(), kOwnTen);
  EXPECT_EQ(other->cardList.size(), 10u);
  EXPECT_EQ(board->deckCardList.size(), 31u);
  ASSERT_EQ(board->dropCardList.size(), 1u);
  EXPECT_EQ(Text(board->dropCardList.back()->info), "QH");

  KeepAlive();
  // ---- Turn 1, own: the first turn's guide, the discard taken by a tap (it shakes).
  Send(Turn<R_43_TURN_REC>(0, 30000, 30000, {Btn(E_BTN::PASS), Btn(E_BTN::REC_TABLE)}));
  Frames(1);
  EXPECT_EQ(GuideText(), STM::Get("INDO_GINRUMMY_GUIDE_FIRSTTURN"));
  EXPECT_TRUE(timer->bOn);
  EXPECT_TRUE(timer->bMyTurn);
  GinCard* queen = board->dropCardList.back();
  board->OnRecCardClick(queen);
  EXPECT_EQ(OnlyRequest<S_43_ACTION_RECCARD>().nBTN_IDX, static_cast<int>(E_BTN::REC_TABLE));
  Send(Taken(0, E_REC_TYPE::_REC_TABLE, queen->info, 2000, 39));
  EXPECT_LT(NearestToShake(queen), 0.01f);
  EXPECT_EQ(hand->cardList.size(), 11u);
  EXPECT_EQ(queen->hand, hand);
  EXPECT_TRUE(board->dropCardList.empty());
  OwnDrop("KS", true);

  // ---- Turn 2, the opponent: a hidden card from the deck, a drop.
  OpponentTurn(E_REC_TYPE::_REC_DECK, stCARD{}, "8C");
  EXPECT_EQ(board->deckCardList.size(), 30u);

  KeepAlive();
  // ---- Turn 3, own: the take turn's guide, the discard dragged onto the hand (no shake).
  Send(Turn<R_43_TURN_REC>(0, 30000, 30000, {Btn(E_BTN::REC_DECK), Btn(E_BTN::REC_TABLE)}));
  Frames(1);
  EXPECT_EQ(GuideText(), STM::Get("INDO_GINRUMMY_GUIDE_RECTURN"));
  GinCard* eight = board->dropCardList.back();
  eight->dragStartPos = eight->transform()->position();
  board->OnRecCardDragStart(eight);
  eight->transform()->SetLocalPosition({3, board->cardDragRecYPos - 1, -2});
  board->OnRecCardDragEnd(eight);
  EXPECT_EQ(OnlyRequest<S_43_ACTION_RECCARD>().nBTN_IDX, static_cast<int>(E_BTN::REC_TABLE));
  Send(Taken(0, E_REC_TYPE::_REC_TABLE, eight->info, 2000, 29));
  EXPECT_GT(NearestToShake(eight), 0.01f);
  EXPECT_EQ(eight->hand, hand);
  OwnDrop("JS", false);

  // ---- Turn 4, the opponent takes the own discard from the pile.
  OpponentTurn(E_REC_TYPE::_REC_TABLE, Card("JS", 9), "2S");
  EXPECT_EQ(board->dropCardList.size(), 2u) << "the king below the opponent's two";

  KeepAlive();
  // ---- Turn 5, own: the deck's top card taken by a tap, then a knock.
  Send(Turn<R_43_TURN_REC>(0, 30000, 30000, {Btn(E_BTN::REC_DECK), Btn(E_BTN::REC_TABLE)}));
  Frames(1);
  GinCard* top = board->deckCardList.back();
  board->OnRecCardClick(top);
  EXPECT_EQ(OnlyRequest<S_43_ACTION_RECCARD>().nBTN_IDX, static_cast<int>(E_BTN::REC_DECK));
  Send(Taken(0, E_REC_TYPE::_REC_DECK, Card("7C", 51), 600, 19));
  Settle();
  EXPECT_EQ(Text(top->info), "7C");
  EXPECT_FALSE(top->CheckBackImage());
  EXPECT_EQ(board->deckCardList.size(), 29u);
  Send(Turn<R_43_TURN_DROP>(0, 30000, 25000, {Btn(E_BTN::KNOCK)}));
  Settle();
  ASSERT_EQ(btn->btnIdx, E_BTN::KNOCK);
  btn->OnClick();
  EXPECT_EQ(OnlyRequest<S_43_ACTION_FINISH>().nBTN_IDX, static_cast<int>(E_BTN::KNOCK));
  GinCard* knocked = CardOf("10H");
  Send(Dropped(0, E_FINISH::KNOCK, knocked->info, 1000, 9));
  EXPECT_TRUE(hand->bFinished);

  KeepAlive();
  // ---- The arranging phase: both players, the own end by the done button, then the opponent's.
  R_43_MOD_START mod;
  mod.nSTEPTIME = mod.nCURTIME = 30000;
  mod.lUSER = {User(0), User(1)};
  Send(mod);
  Settle();
  EXPECT_TRUE(hand->bCardMod);
  EXPECT_EQ(btn->btnIdx, E_BTN::DONE);
  EXPECT_EQ(ResourceContainer::Get<GinCardModMsg>()->text->text, STM::Get(GinCardModMsg::kMineKey));
  // The dragged eight went where it was dropped, the deck card to the end.
  EXPECT_EQ(HandText(), "AD 2D 3D 4C 5C 8C 6C 9H QH 7C");
  btn->OnClick();
  const auto done = OnlyRequest<S_43_ACTION_MOD_END>();
  std::size_t listed = 0;
  for (const st43_GROUP& g : done.lGROUPS) listed += g.lCARDS.size();
  EXPECT_EQ(listed, 10u) << "every hand card, grouped or not";
  R_43_MOD_END ownEnd;
  ownEnd.stUSER = User(0);
  Send(ownEnd);
  EXPECT_FALSE(hand->bCardMod);
  EXPECT_TRUE(timer->bOn) << "the opponent still arranges";
  R_43_MOD_END otherEnd;
  otherEnd.stUSER = User(1);
  Send(otherEnd);
  Frames(1);
  EXPECT_FALSE(timer->bOn);

  KeepAlive();
  // ---- The card open: both rows with the deadwood counted.
  GinResult* result = ResourceContainer::Get<GinResult>();
  ASSERT_NE(result, nullptr);
  Send(CardOpen({Opened(0, {Group(1, E_GROUP::RUNS, "AD 2D 3D"), Group(2, E_GROUP::RUNS, "4C 5C 6C 7C 8C"),
                            Group(3, E_GROUP::NONE, "9H QH", {9, 10})}),
                 Opened(1, {Group(1, E_GROUP::SETS, "JS JC JD"), Group(2, E_GROUP::NONE, "2S 3H 4S 5H 6S 9C 10D",
                                                                      {2, 3, 4, 5, 6, 9, 10})})}));
  Settle();
  EXPECT_TRUE(hand->cardList.empty());
  EXPECT_EQ(result->myCardTrans->childCount(), 10);
  EXPECT_EQ(result->otherCardTrans->childCount(), 10);
  EXPECT_EQ(result->myDeadWoodPoint, 19);
  EXPECT_EQ(result->otherDeadWoodPoint, 39);
  EXPECT_NEAR(ResourceContainer::Get<GinFade>()->fade->color.a, 0.6f, 1e-3f);

  KeepAlive();
  // ---- The result: the point to the loser, the coins and the money.
  const int coins = Plays("E_LV1BET");
  Send(Result({WinLose(0, 2, static_cast<int>(E_FINISH::KNOCK), 0, 100, 2100),
               WinLose(1, 3, 0, 0, -100, 1900)},
              20));
  Settle();
  EXPECT_EQ(Plays("E_LV1BET"), coins + 1);
  EXPECT_EQ(other->scoreText->text, "20");
  EXPECT_EQ(own->moneyText->text, GinPlayerPos::MoneyText(100));
  EXPECT_EQ(other->moneyText->text, GinPlayerPos::MoneyText(-100));
  EXPECT_EQ(View(0)->Have(), 2100);
  EXPECT_EQ(View(2)->Have(), 1900);

  KeepAlive();
  // ---- The room jackpot for the own seat: its show, then the seat's total.
  R_ID_RESULTJACKPOT jackpot;
  jackpot.nTO_POS = 0;
  jackpot.stJACKPOTMONEY = stINT64::FromInt64(5000);
  jackpot.stRESULTTOTAL = stINT64::FromInt64(5100);
  jackpot.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(7100);
  jackpot.stHAVEMONEY.stGAPMONEY = stINT64::FromInt64(5100);
  Send(kJackpot, jackpot);
  EXPECT_TRUE(JackpotResult::Find()->gameObject()->activeInHierarchy());
  ASSERT_LT(FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("ResultJackpot"); }, 60 * 30), 60 * 30);
  EXPECT_EQ(own->moneyText->text, GinPlayerPos::MoneyText(5100));

  // ---- Step 0: the table is cleared for the next round.
  StopRound();
  EXPECT_TRUE(ResourcePool::GetAll<GinCard>().empty());
  EXPECT_TRUE(ResourcePool::GetAll<GinCardGroup>().empty());
  EXPECT_TRUE(hand->cardList.empty());
  EXPECT_TRUE(board->deckCardList.empty());
  EXPECT_TRUE(board->dropCardList.empty());
  EXPECT_EQ(result->myCardTrans->childCount(), 0);
  EXPECT_FALSE(Shown(own->moneyText.get()));
  EXPECT_FALSE(Shown(other->scoreText.get()));
  EXPECT_NEAR(ResourceContainer::Get<GinFade>()->fade->color.a, 0.0f, 1e-3f);
  EXPECT_EQ(View(2)->Nick(), "ann") << "the players stay seated";
}

}  // namespace
}  // namespace gintest
