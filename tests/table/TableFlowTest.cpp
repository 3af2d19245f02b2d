// The table end to end against a loopback room server speaking the real frame
// and cipher: room entry, the table scene loading, steps, seats, room-common
// messages and the way back to the lobby.

#include <gtest/gtest.h>

#include "dispatch/cGameSocketProcess.h"
#include "platform/engine/Scene.h"
#include "table/TableWiring.h"
#include "tests/table/TableFixture.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"

namespace {

using namespace tabletest;
using platform::GameObject;

// Adds to the live room connection the room hand-over and a registered six-seat table scene, so
// that an acknowledgement sent by the peer can load that scene as it would in play.
class TableFlowTest : public RoomPeerTest {
 protected:
  void SetUp() override {
    RoomPeerTest::SetUp();
    // Must follow the base SetUp, which installs a LoadLevel that only records names.
    // BeginRoomEntry replaces it with one that also loads a scene the registry contains.
    BeginRoomEntry();
    TableScene::Register(Parts(6));
  }
  void TearDown() override {
    EndRoomEntry();
    RoomPeerTest::TearDown();
  }
};

TEST_F(TableFlowTest, FromTheRoomEntryThroughStepsSeatsAndMessagesBackToTheLobby) {
  // The fixture's reset leaves this flag false, so it is raised here. Otherwise the later check
  // that room entry clears it would pass with nothing done.
  Common_AutoSet::isAuto = true;
  Deliver(R_ID_CONNECTED::kId, R_ID_CONNECTED{});
  Frames(1);
  ASSERT_TRUE(WaitRequests(1));
  EXPECT_EQ(Requests()[0].id, S_ID_CONNECT_INFO::kId);

  // The acknowledgement, then the table's first messages in one write.
  R_ID_INTOROOMOK ok;
  ok.stANTE = stINT64::FromInt64(1000);
  R_ID_CHAIRSTATE chairs;
  chairs.lCHAIRS = {Chair(0, "ann"), Chair(1, "bob"), Chair(2, "", 5), Chair(3, "cid"), Chair(4, "me"),
                    Chair(5, "dee")};
  std::vector<std::uint8_t> bytes = Frame(ok);
  // The four table messages travel in the same write as the acknowledgement, so they arrive while
  // the table scene does not exist yet. They have to wait in the queue until it is loaded, or the
  // seats and steps checked below would be lost.
  for (auto part : {Frame(chairs), Frame(Step(0, 0)), Frame(Step(5, 2500)), Frame(Step(2, 1000))})
    bytes.insert(bytes.end(), part.begin(), part.end());
  const std::size_t queued = SubGameSocket::m_ReadByteBuffer().Count();
  peer.SendBytes(bytes);
  // One acknowledgement and four table messages make five new entries on top of what was queued
  // before the write.
  ASSERT_TRUE(peer.WaitUntil([&] { return SubGameSocket::m_ReadByteBuffer().Count() >= queued + 5; }));

  ASSERT_GT(FramesUntil([] { return platform::SceneManager::GetSceneByName("Game36") != nullptr; }, 60), 0);
  EXPECT_EQ(loads.front(), "Game36");
  EXPECT_FALSE(Common_AutoSet::isAuto) << "every room entry clears auto play";
  Drain();

  // Seats from the chair states, rotated from the own serial 4.
  ASSERT_NE(View(0), nullptr);
  // A seat's position is its serial less the own serial, wrapped at six chairs: serial 4 gives 0,
  // serial 5 gives 1, serial 0 gives (0 - 4 + 6) = 2 and the empty serial 2 gives 4.
  EXPECT_EQ(View(0)->Nick(), "me");
  EXPECT_EQ(View(2)->Nick(), "ann");
  EXPECT_EQ(View(1)->Nick(), "dee");
  EXPECT_EQ(View(4)->Nick(), "");  // the empty chair waits at its hidden anchor
  EXPECT_EQ(View(4)->transform()->position(), GameUserPosition::At(4)->hideUserPos->position());

  // Steps 0, 5, 2: step-over 1..4, then a lower step starts over at 1.
  auto* steps = platform::FindObjectOfType<RecordingSteps>(true);
  ASSERT_NE(steps, nullptr);
  // Step 0 steps over nothing, step 5 steps over 1 to 4, and step 2 is lower than 5, so counting
  // restarts and only 1 is stepped over.
  EXPECT_EQ(steps->overs, (std::vector<int>{1, 2, 3, 4, 1}));
  // Step 5 has no step method bound and leaves no record here. Step 2 has both a step and an
  // action, and each gets its 1000 ms as 1 second.
  EXPECT_EQ(steps->calls, (std::vector<std::string>{"step 1.000000", "action 1.000000"}));
  EXPECT_EQ(GameStepHandler::CurrentStep(), 2);

  // A player books leaving, another one tips, the table leaves for the lobby.
  R_ID_EXITBOOKING booking;
  booking.stUSER.nSERIAL = 0;
  booking.nEXIT = 1;
  Deliver(R_ID_EXITBOOKING::kId, booking);
  R_ID_GAMEMESSAGE notice;
  notice.szMSG = "see you";
  notice.nTYPE = 0;
  Deliver(R_ID_GAMEMESSAGE::kId, notice);
  Drain();
  EXPECT_TRUE(View(2)->exit->activeSelf());
  ASSERT_TRUE(GamePopupManager::isOpen<GameMessagePopup>());

  R_ID_EXIT exit;
  // Serial 4 is the own seat, so this exit takes the client itself out of the room.
  exit.stUSER.nSERIAL = 4;
  exit.stUSER.szID = "me";
  Deliver(R_ID_EXIT::kId, exit);
  Drain();
  EXPECT_EQ(loads.back(), "Lobby");
  EXPECT_FALSE(SubGameSocket::isActive) << "leaving ends the room connection";
}

TEST_F(TableFlowTest, AMessageWithoutHandlerIsReportedAndDispatchGoesOn) {
  cGameSocketProcess::_bProcessBlock = true;  // as after the room entry
  platform::SceneManager::LoadSceneImmediate("Game36");
  Frames(1);
  R_ID_EXITBOOKING booking;
  booking.stUSER.nSERIAL = 0;
  booking.nEXIT = 1;
  R_ID_CHAIRSTATE chairs;
  chairs.lCHAIRS = {Chair(0, "ann"), Chair(1, "me")};
  std::vector<std::uint8_t> bytes = Frame(chairs);
  // The unknown message sits between two known ones. The booking behind it can only show its mark
  // if dispatch went past the unknown number.
  const auto unknown = peer.Frame(4242, {});
  bytes.insert(bytes.end(), unknown.begin(), unknown.end());
  const auto next = Frame(booking);
  bytes.insert(bytes.end(), next.begin(), next.end());
  const std::size_t queued = SubGameSocket::m_ReadByteBuffer().Count();
  peer.SendBytes(bytes);
  ASSERT_TRUE(peer.WaitUntil([&] { return SubGameSocket::m_ReadByteBuffer().Count() >= queued + 3; }));
  Drain();
  EXPECT_TRUE(platform::Log::Contains("4242")) << "the unhandled number is reported";
  EXPECT_TRUE(View(2)->exit->activeSelf()) << "two chairs: the other seat is position 2";
}

}  // namespace

namespace {

class TableReentryTest : public TableFlowTest {};

TEST_F(TableReentryTest, ANewAcknowledgementInsideTheTableReloadsTheTableScene) {
  cGameSocketProcess::_bProcessBlock = true;
  platform::SceneManager::LoadSceneImmediate("Game36");
  Frames(1);
  // A Ref turns false once its object is destroyed, so the old manager can still be tested after
  // the reload, when a plain pointer would dangle.
  platform::Ref<PacketManager> before(PacketManager::Instance());
  ASSERT_TRUE(before);
  R_ID_INTOROOMOK ok;
  ok.nROOMIDX = 9;
  Deliver(R_ID_INTOROOMOK::kId, ok);
  // One frame handles the acknowledgement and blocks the old manager. The scene is replaced in the
  // frames after that, so the two states are checked apart.
  Frames(1);
  EXPECT_TRUE(before->_bBlockSocket) << "no further message in the old scene";
  Frames(3);
  EXPECT_FALSE(before) << "the old table scene is gone";
  PacketManager* after = PacketManager::Instance();
  ASSERT_NE(after, nullptr);
  EXPECT_FALSE(after->_bBlockSocket);
  EXPECT_EQ(cGlobalInfos::GetIntoRoomInfo_ID()->nROOMIDX, 9);
}

}  // namespace
