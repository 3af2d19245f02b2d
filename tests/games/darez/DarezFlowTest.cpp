// The Capsa Darez table end to end against a loopback room server that speaks
// the real frame and cipher: the room entry loads "Game36", the chair state
// seats the players with the invite-button rule, the steps reach the Darez
// step methods, the time-out submission and the clean-up between hands.

#include <gtest/gtest.h>

#include "table/widgets/GameChat.h"
#include "tests/games/darez/DarezFixture.h"
#include "core/NumberUtil.h"
#include "wire/lobby/LoginMessages.h"
#include "platform/engine/Log.h"
#include "wire/room/CommonIdReplies.h"
#include "wire/room/CommonMessages.h"

namespace {

using namespace dareztest;
using tabletest::RoomPeerTest;

using DarezFlowTest = DarezRoomTest;

TEST_F(DarezFlowTest, TheRoomEntryLoadsTheTableAndSeatsThePlayersWithTheInviteRule) {
  Enter();
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(GameUtils::st_mySerial, 1);
  EXPECT_EQ(View(0)->Nick(), "me");
  EXPECT_EQ(View(3)->Nick(), "ann");
  EXPECT_EQ(View(2)->Nick(), "cid");
  EXPECT_EQ(View(1), nullptr) << "the empty chair shows no seat view, off the table or on it";
  EXPECT_EQ(DarezChairState::st_winLose, (std::vector<int>{-1, -1, -1, -1}));

  // Button 23 in state 1: the empty seat offers the invitation, the taken ones do not.
  EXPECT_TRUE(InviteShown(1));
  EXPECT_FALSE(InviteShown(2));
  EXPECT_FALSE(InviteShown(3));
  Tap(DarezPlayerPos::At(1)->inviteButton->transform()->position());
  ASSERT_TRUE(WaitRequests(2));
  EXPECT_EQ(Requests().back().id, S_36_REQ_INVITELIST::kId);

  // Any other state hides it.
  Deliver(R_ID_BUTTONSET::kId, Invite(2));
  Drain();
  EXPECT_FALSE(InviteShown(1));

  // The labels of the room.
  auto* info = platform::FindObjectOfType<DarezRoomInfoSet>(true);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->roomTypeLabel->text, "T_TYPE_NORMAL");
  EXPECT_EQ(info->anteLabel->text, NumberUtil::ToStringWithKMB(1500, true, 3, true, false));
}

TEST_F(DarezFlowTest, APrivateRoomShowsItsType) {
  Enter("secret");
  EXPECT_EQ(platform::FindObjectOfType<DarezRoomInfoSet>(true)->roomTypeLabel->text, "T_TYPE_PRIVATE");
}

TEST_F(DarezFlowTest, StepsReachTheDarezMethodsAndTheTimeOutSendsOnlyADealtHand) {
  Enter();
  Deliver(R_ID_GAMESTEP::kId, Step(5, 30500));
  Drain();
  EXPECT_FLOAT_EQ(DarezGameState::currentUserTotalTime, 30.5f);
  EXPECT_EQ(Plays("GS_TIME"), 1);

  // Not dealt into this hand: the time-out sends nothing.
  Deliver(R_ID_GAMESTEP::kId, Step(7, 1000));
  Drain();
  EXPECT_TRUE(RequestsOf(S_36_CARDINFO::kId).empty());

  // Dealt: the current arrangement alone, with step 7.
  const auto hand = ValidHand();
  DarezPlayerPos::At(0)->SetupCard(Deal(hand));
  Deliver(R_ID_GAMESTEP::kId, Step(7, 1000));
  Drain();
  ASSERT_TRUE(WaitRequests(2));
  ASSERT_EQ(RequestsOf(S_36_CARDINFO::kId).size(), 1u);
  const auto info = Read<S_36_CARDINFO>(RequestsOf(S_36_CARDINFO::kId)[0]);
  EXPECT_EQ(info.nSTEP, 7);
  ASSERT_EQ(info.lCARD.size(), 13u);
  EXPECT_EQ(info.lCARD[0].stINFO.nNO, hand[0].nNO);
  EXPECT_EQ(info.lCARD[12].nJOKBO, 1);
  EXPECT_TRUE(RequestsOf(S_36_SETJOKBO::kId).empty());

  // Steps without a binding change nothing.
  for (int step : {8, 12, 29, 31}) Deliver(R_ID_GAMESTEP::kId, Step(step, 1000));
  Drain();
  EXPECT_TRUE(Screen()->isOpen);
  EXPECT_EQ(DarezPlayerPos::At(0)->GetChildCards().size(), 13u);

  // Step 0 clears the table: the cards go back to the pool, the seat is
  // empty, the arranging bar is full and the next time-out sends nothing.
  ResourceContainer::Get<DarezTimer>("Player")->SetBarFill(0.3f);
  Deliver(R_ID_GAMESTEP::kId, Step(0, 0));
  Drain();
  Frames(30);
  EXPECT_EQ(ResourcePool::PooledCount("DarezGameCard"), 52u);
  EXPECT_TRUE(DarezPlayerPos::At(0)->GetChildCards().empty());
  EXPECT_FLOAT_EQ(ResourceContainer::Get<DarezTimer>("Player")->_timerBar->fillAmount(), 1.0f);
  EXPECT_TRUE(Screen()->GameIdx.empty());
  // No arranging is under way: the screen is closed and its complete button
  // is dead, so a tap where it was sends nothing.
  EXPECT_FALSE(Screen()->isOpen);
  EXPECT_FALSE(Screen()->gameObject()->activeSelf());
  EXPECT_FALSE(Screen()->completeButton->bPointerEnable);
  Tap(Screen()->completeButton->transform()->position());
  Deliver(R_ID_GAMESTEP::kId, Step(7, 1000));
  Drain();
  // The test's own request marks the end of what the table sent.
  const std::size_t before = Requests().size();
  DarezSender::Req_InviteList();
  ASSERT_TRUE(WaitRequests(before + 1));
  EXPECT_EQ(Requests().back().id, S_36_REQ_INVITELIST::kId);
  EXPECT_EQ(RequestsOf(S_36_CARDINFO::kId).size(), 1u);
  EXPECT_TRUE(RequestsOf(S_36_SETJOKBO::kId).empty());
}

TEST_F(DarezFlowTest, OnlySeatsDealtIntoTheHandShowTheirDoneMarks) {
  Enter();
  // ann (position 3), me (0) and cid (2) are dealt; position 1 is empty.
  DealAroundTheEmptySeat();
  auto done = [](int p) {
    return ResourceContainer::Get<DarezOtherUserCardMod>("Mod" + std::to_string(p))->EndImage->gameObject()->activeSelf();
  };
  // A result stage stops every group's motion (this one too short to show).
  Deliver(R_36_RESULTPART::kId, R_36_RESULTPART{});
  Drain();
  EXPECT_TRUE(done(2));
  EXPECT_TRUE(done(3));
  EXPECT_FALSE(done(1)) << "nothing of an empty seat shows";

  // cid has submitted: its seat shows the done mark until the hand ends.
  R_36_SETJOKBO set;
  set.stUSER.nSERIAL = 3;
  Deliver(R_36_SETJOKBO::kId, set);
  Drain();
  Frames(2);
  EXPECT_TRUE(DarezPlayerPos::At(2)->EndImage->gameObject()->activeSelf());

  // After the clean-up no seat or group holds cards or shows its mark.
  Deliver(R_ID_GAMESTEP::kId, Step(0, 0));
  Drain();
  for (int p : {1, 2, 3}) {
    EXPECT_FALSE(done(p)) << p;
    EXPECT_FALSE(DarezPlayerPos::At(p)->EndImage->gameObject()->activeSelf()) << p;
    EXPECT_TRUE(ResourceContainer::Get<DarezOtherUserCardMod>("Mod" + std::to_string(p))->_cards.empty()) << p;
  }
}

// Bodies that do not read as their messages, room-common and the table's own:
// each is dropped with its cause as a plain error, never as a developer error.
TEST_F(DarezFlowTest, AMalformedBodyIsAPlainErrorWithItsCause) {
  Enter();
  // Each body claims a count far above the bytes that follow.
  struct Case {
    std::int32_t id;
    std::vector<std::uint8_t> body;
  };
  const Case cases[] = {
      {R_ID_CHAIRSTATE::kId, {0xff, 0xff, 0xff, 0x7f}},
      {R_ID_CHAT::kId, {0xff, 0x7f}},
      {R_ID_BUTTONSET::kId, {0xff, 0xff, 0xff, 0x7f}},
      {R_36_DIVIDE::kId, {3, 0xe8, 0x03, 0, 0, 0xff, 0xff, 0xff, 0x7f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    platform::Log::Clear();
    const std::size_t queued = SubGameSocket::m_ReadByteBuffer().Count();
    peer.Send(c.id, c.body);
    ASSERT_TRUE(peer.WaitUntil([&] { return SubGameSocket::m_ReadByteBuffer().Count() > queued; }));
    Drain();
    EXPECT_TRUE(platform::Log::DeveloperErrors().empty());
    bool logged = false;
    for (const platform::LogEntry& e : platform::Log::Entries())
      logged |= e.level == platform::LogLevel::Error && e.text.find("malformed") != std::string::npos &&
                e.text.find("count") != std::string::npos;
    std::string all;
    for (const platform::LogEntry& e : platform::Log::Entries()) all += e.text + "\n";
    EXPECT_TRUE(logged) << "the error names the cause:\n" << all;
  }
  EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Game36");
}

TEST_F(DarezFlowTest, SeatChangesMoveTheViewsAndALeaverDoesNotClearTheNextPlayer) {
  Enter();
  // cid leaves position 2 and eve sits down there within the second.
  R_ID_CHAIRMOD leave;
  leave.stFROM = Chair(3, "cid");
  leave.stTO = Chair(-1, "");
  Deliver(R_ID_CHAIRMOD::kId, leave);
  Drain();
  Frames(20);
  EXPECT_TRUE(InviteShown(2)) << "the seat left is offered for invitation";
  Frames(60);
  EXPECT_EQ(View(2), nullptr) << "the leaver's view, slid off the table, is no longer shown";
  R_ID_CHAIRMOD sit;
  sit.stFROM = Chair(-1, "");
  sit.stTO = Chair(3, "eve");
  sit.stTO.nHOST = 1;
  Deliver(R_ID_CHAIRMOD::kId, sit);
  Drain();
  Frames(90);
  ASSERT_NE(View(2), nullptr);
  EXPECT_EQ(View(2)->Nick(), "eve");
  EXPECT_EQ(View(2)->transform()->position(), GameUserPosition::At(2)->userPos->position());
  EXPECT_FALSE(InviteShown(2));
  EXPECT_TRUE(HostUserPosition::At(2)->hostSpriteObject->activeSelf());

  // A move between two valid seats changes nothing.
  R_ID_CHAIRMOD move;
  move.stFROM = Chair(0, "ann");
  move.stTO = Chair(2, "ann");
  Deliver(R_ID_CHAIRMOD::kId, move);
  Drain();
  Frames(70);
  EXPECT_EQ(View(3)->Nick(), "ann");
  EXPECT_EQ(View(3)->transform()->position(), GameUserPosition::At(3)->userPos->position());
}

TEST_F(DarezFlowTest, AutoModeReachesTheSeatsAndTheArrangingScreenAndFamily97HasHandlers) {
  Enter();
  Deal(ValidHand());
  R_ID_AUTOSET on;
  on.nISAUTO = 1;
  Deliver(R_ID_AUTOSET::kId, on);
  Drain();
  EXPECT_TRUE(DarezGameClear::IsAuto());
  EXPECT_TRUE(DarezPlayerPos::At(0)->autoGuide->activeSelf());
  // The mode is the own player's: neither cid's seat nor the empty one shows it.
  EXPECT_FALSE(DarezPlayerPos::At(1)->autoGuide->activeSelf());
  EXPECT_FALSE(DarezPlayerPos::At(2)->autoGuide->activeSelf());
  EXPECT_FALSE(Screen()->_bgCards[0]->isEnable) << "no touch while the server plays";
  R_ID_AUTOSET off;
  Deliver(R_ID_AUTOSET::kId, off);
  Drain();
  EXPECT_FALSE(DarezGameClear::IsAuto());
  EXPECT_FALSE(DarezPlayerPos::At(0)->autoGuide->activeSelf());
  EXPECT_TRUE(Screen()->_bgCards[0]->isEnable);

  // The room-entry acknowledgement and the current-sun notice of family 97
  // are read and dropped by the table's own handlers.
  platform::Log::Clear();
  Deliver(R_97_INTOROOMOK::kId, R_97_INTOROOMOK{});
  Deliver(R_97_CURRENTSUN::kId, R_97_CURRENTSUN{});
  Drain();
  EXPECT_FALSE(platform::Log::Contains("970026"));
  EXPECT_FALSE(platform::Log::Contains("970047"));
  EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Game36");
}

}  // namespace

TEST_F(DarezFlowTest, TheTablesOwnChatButtonOpensTheSharedChatPanel) {
  Enter();
  std::vector<DarezChatButton*> buttons = platform::FindObjectsOfType<DarezChatButton>(true);
  ASSERT_EQ(buttons.size(), 1u);
  DarezChatButton* button = buttons[0];
  ASSERT_NE(button->chatPanelObj.get(), nullptr);
  ASSERT_NE(button->arranging.get(), nullptr);
  EXPECT_NE(button->chatPanelObj->GetComponent<GameChattingTab>(), nullptr);
  button->chatPanelObj->SetActive(false);
  button->OnClick();
  EXPECT_TRUE(button->chatPanelObj->activeSelf());
}
