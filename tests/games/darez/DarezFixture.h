#pragma once
// The Capsa Darez table with a live room connection to a loopback room
// server: the table scene built from the Darez parts, a sound manager with
// the shipped sound tables, and helpers to deal the own cards onto the arranging
// screen and to press and drag with the mouse in world coordinates.

#include <string>
#include <vector>

#include "dispatch/cGameSocketProcess.h"
#include "games/darez/DarezCards.h"
#include "games/darez/DarezGameState.h"
#include "games/darez/DarezMyCardMod.h"
#include "games/darez/DarezScene.h"
#include "games/darez/DarezSeats.h"
#include "games/darez/DarezTable.h"
#include "games/darez/DarezTimer.h"
#include "platform/engine/Scene.h"
#include "platform/media/KeyframeAnimation.h"
#include "platform/ui/Input.h"
#include "platform/ui/Physics.h"
#include "platform/ui/Screen.h"
#include "table/TableWiring.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"

namespace dareztest {

// A card by number (1 ace .. 13 king) and suit (1 diamonds .. 4 spades).
inline stCARD Card(int number, int suit) { return GameCardUtils::Make(number, suit); }

// A valid arrangement with no special code: a pair of kings over a pair of
// queens over a jack high.
inline std::vector<stCARD> ValidHand() {
  return {Card(13, 4), Card(13, 3), Card(9, 1),  Card(7, 2), Card(4, 4),   // K K 9 7 4
          Card(12, 2), Card(12, 1), Card(8, 3),  Card(6, 4), Card(3, 1),   // Q Q 8 6 3
          Card(11, 4), Card(5, 3),  Card(2, 2)};                            // J 5 2
}

// Thirteen different numbers: the dragon, whatever the order.
inline std::vector<stCARD> DragonHand() {
  return {Card(2, 4), Card(3, 3),  Card(4, 1),  Card(5, 2),  Card(6, 4),  Card(7, 2), Card(8, 1),
          Card(9, 3), Card(10, 4), Card(11, 1), Card(12, 2), Card(13, 3), Card(1, 1)};
}

class DarezTest : public tabletest::RoomPeerTest {
 protected:
  void SetUp() override {
    RoomPeerTest::SetUp();
    DarezGameState::ResetForTests();
    DarezChairState::st_winLose.clear();
  }
  void TearDown() override {
    DarezGameState::ResetForTests();
    RoomPeerTest::TearDown();
  }

  // The Darez table built into the active scene and started.
  void BuildDarez() {
    {
      platform::BuildScope scope;
      TableScene::Build(DarezWiring::Parts());
    }
    MakeSound();
    Frames(2);
  }

  static DarezMyCardMod* Screen() { return ResourceContainer::Get<DarezMyCardMod>(); }

  // The own 13 cards popped from the pool onto the arranging screen's slots,
  // and the screen opened with instant fades, as the deal does.
  std::vector<DarezGameCard*> Deal(const std::vector<stCARD>& hand) {
    std::vector<DarezGameCard*> cards;
    for (std::size_t i = 0; i < hand.size(); ++i) {
      auto* card = ResourcePool::Pop<DarezGameCard>(hand[i]);
      card->transform()->SetPosition(DarezWiring::ScreenSlot(static_cast<int>(i)));
      cards.push_back(card);
    }
    // What the deal and the arranging start do: open, evaluate, touch on.
    Screen()->Open(cards, TimeContainer::Stack(7, 0.0f, "OPEN"), 0);
    Screen()->JokboCheck();
    for (DarezGameCard* card : cards) card->card->SetInput(true);
    Frames(3);
    return cards;
  }

  // The cards of the slots, as (number, suit).
  static std::vector<std::pair<int, int>> Slots() {
    std::vector<std::pair<int, int>> out;
    for (auto& c : Screen()->_checkCards) out.emplace_back(c->cardInfo().nNO, c->cardInfo().nTYPE);
    return out;
  }

  // Mouse input at world points, through the main camera.
  static platform::Vector2 ScreenPoint(platform::Vector3 world) {
    platform::Vector3 s = platform::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  static void MouseAt(platform::Vector3 world) { platform::Input::QueueMousePosition(ScreenPoint(world)); }
  void Tap(platform::Vector3 world) {
    MouseAt(world);
    Frames(1);
    platform::Input::QueueMouseDown(0);
    Frames(1);
    platform::Input::QueueMouseUp(0);
    Frames(1);
  }
  // Presses at from, moves in steps to to, releases there.
  void Drag(platform::Vector3 from, platform::Vector3 to, int steps = 6) {
    MouseAt(from);
    Frames(1);
    platform::Input::QueueMouseDown(0);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      const float f = static_cast<float>(i) / static_cast<float>(steps);
      MouseAt(from + (to - from) * f);
      Frames(1);
    }
    platform::Input::QueueMouseUp(0);
    Frames(1);
  }

  // The requests of one message id the peer received, in order.
  std::vector<testsupport::PeerMessage> RequestsOf(std::int32_t id) {
    std::vector<testsupport::PeerMessage> out;
    for (auto& m : Requests())
      if (m.id == id) out.push_back(m);
    return out;
  }
};

// The Darez table entered through the room-entry handshake: own serial 1
// at position 0, "ann" (serial 0) at 3, "cid" (serial 3) at 2 and the empty
// chair (serial 2) at 1.
class DarezRoomTest : public DarezTest {
 protected:
  void SetUp() override {
    DarezTest::SetUp();
    BeginRoomEntry();
    DarezWiring::Install();
  }
  void TearDown() override {
    EndRoomEntry();
    DarezTest::TearDown();
  }

  static R_ID_BUTTONSET Invite(int state) {
    R_ID_BUTTONSET set;
    stBUTTONSET b;
    b.nINDEX = 23;
    b.nSTATE = state;
    set.lBTNS = {b};
    return set;
  }
  // The room entry: the acknowledgement, the chairs and the button set in
  // one write, then the scene "Game36".
  void Enter(const std::string& password = "", std::int64_t minimum = 0) {
    cGlobalInfos::_g_pacGameChannel->szPWD = password;
    Deliver(R_ID_CONNECTED::kId, R_ID_CONNECTED{});
    Frames(1);
    ASSERT_TRUE(WaitRequests(1));
    R_ID_INTOROOMOK ok;
    ok.stANTE = stINT64::FromInt64(1500);
    ok.stMIN_LIMIT = stINT64::FromInt64(minimum);
    R_ID_CHAIRSTATE chairs;
    chairs.lCHAIRS = {Chair(0, "ann"), Chair(1, "me"), Chair(2, "", 5), Chair(3, "cid")};
    std::vector<std::uint8_t> bytes = Frame(ok);
    for (auto part : {Frame(chairs), Frame(Invite(1))}) bytes.insert(bytes.end(), part.begin(), part.end());
    const std::size_t queued = SubGameSocket::m_ReadByteBuffer().Count();
    peer.SendBytes(bytes);
    ASSERT_TRUE(peer.WaitUntil([&] { return SubGameSocket::m_ReadByteBuffer().Count() >= queued + 3; }));
    ASSERT_GT(FramesUntil([] { return platform::SceneManager::GetSceneByName("Game36") != nullptr; }, 60), 0);
    Drain();
    MakeSound();
    Frames(1);
  }
  static bool InviteShown(int position) { return DarezPlayerPos::At(position)->inviteButton->activeSelf(); }

  // The deal of ann, me (the valid hand) and cid, played to its end: the
  // empty position 1 is not dealt.
  void DealAroundTheEmptySeat() {
    R_36_DIVIDE deal;
    deal.nDIVIDETIME = 1000;
    for (int serial : {0, 1, 3}) {
      st36_DIVIDEDATA user;
      user.stUSER.nSERIAL = serial;
      for (const stCARD& c : serial == 1 ? ValidHand() : std::vector<stCARD>(13, GameCardUtils::BackCard())) {
        st36_BCARD b;
        b.stINFO = c;
        user.lCARDS.push_back(b);
      }
      deal.lUSERS.push_back(user);
    }
    Deliver(R_36_DIVIDE::kId, deal);
    Drain();
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 600);
  }
  // The deal of the own hand alone, played to its end, which opens the
  // arranging screen.
  void DealOwnHand(const std::vector<stCARD>& hand);
};

inline void DarezRoomTest::DealOwnHand(const std::vector<stCARD>& hand) {
  R_36_DIVIDE deal;
  deal.nDIVIDETIME = 3500;
  st36_DIVIDEDATA user;
  user.stUSER.nSERIAL = 1;
  for (const stCARD& c : hand) {
    st36_BCARD b;
    b.stINFO = c;
    user.lCARDS.push_back(b);
  }
  deal.lUSERS.push_back(user);
  Deliver(R_36_DIVIDE::kId, deal);
  Drain();
  FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 600);
  Frames(10);
}

}  // namespace dareztest
