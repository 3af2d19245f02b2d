#pragma once
// The Gin table scene "Game43" as the client builds it, with a live room
// connection to a loopback room server: the own hand dealt from card texts
// ("7H 8H 9H", suits D C H S), the room step set as the server sets it, mouse
// input at world points through the main camera, and the requests the room
// server received.

#include <sstream>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/cGlobalInfos.h"
#include "games/gin/GinBoard.h"
#include "games/gin/GinCard.h"
#include "games/gin/GinCardGroup.h"
#include "games/gin/GinDiscardList.h"
#include "games/gin/GinMyHand.h"
#include "games/gin/GinScene.h"
#include "games/gin/GinSendPk.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Input.h"
#include "platform/ui/Physics.h"
#include "table/GameCard.h"
#include "table/TableSupport.h"
#include "table/TableWiring.h"
#include "tests/games/gin/GinHand.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdReplies.h"

namespace gintest {

class GinHandTest : public tabletest::RoomPeerTest {
 protected:
  void SetUp() override {
    RoomPeerTest::SetUp();
    GinHandLinks::ResetForTests();
    cGlobalInfos::SetGameCode("43");
    TableWiring::Install();
    auto ok = std::make_shared<R_ID_INTOROOMOK>();
    ok->nSERIAL = 0;
    cGlobalInfos::SetIntoRoomInfo(ok);
    {
      platform::BuildScope scope;
      TableScene::Build(SceneParts());
      if (!GameCardManager::Instance())
        platform::GameObject::Create("GameCardManager")->AddComponent<GameCardManager>()->FillDefaultFaces();
    }
    MakeSound();
    Frames(2);
    hand = ResourceContainer::Get<GinMyHand>();
    ASSERT_NE(hand, nullptr);
    board = ResourceContainer::Get<GinBoard>();
    list = GinDropCardList::Instance();
    // Long enough for the first sort request of a test.
    hand->sortRequestTime = 10;
  }
  void TearDown() override {
    GinHandLinks::ResetForTests();
    RoomPeerTest::TearDown();
  }
  // The parts the scene is built from.
  virtual TableSceneParts SceneParts() const { return GinWiring::Parts(); }

  // The cards into the hand at their slots, touch on, as the deal leaves them.
  std::vector<GinCard*> Deal(const std::string& text) {
    std::vector<GinCard*> cards;
    for (const std::string& t : Split(text)) {
      GinCard* card = Gin::GinUtil::GetCard(Card(t, static_cast<int>(hand->cardList.size()) + 1));
      hand->AppendCard(card);
      card->SetScale(Gin::E_CARD_SIZE::HAND);
      card->transform()->SetLocalEulerAngles({0, 0, 0});
      cards.push_back(card);
    }
    for (std::size_t i = 0; i < hand->cardList.size(); ++i) {
      GinCard* card = hand->cardList[i];
      card->transform()->SetLocalPosition(hand->GetCardPos(static_cast<int>(i)));
      card->SetHandCardSortingOrderByIndex();
      card->EnableCollider(true);
    }
    Frames(1);
    return cards;
  }
  std::string HandText() const { return Text(hand->cardList); }
  GinCard* CardOf(const std::string& text) const {
    const stCARD want = Card(text);
    for (GinCard* c : hand->cardList)
      if (c->info.nNO == want.nNO && c->info.nTYPE == want.nTYPE) return c;
    return nullptr;
  }
  // A meld of the hand cards at these positions, made as the server's groups are.
  GinCardGroup* MakeMeld(std::initializer_list<int> positions, Gin::E_GROUP type, int number) {
    st43_GROUP g;
    g.nGROUP_NO = number;
    g.nTYPE = static_cast<int>(type);
    for (int p : positions) g.lCARDS.push_back(hand->cardList[static_cast<std::size_t>(p)]->info);
    return hand->MakeGroup(g);
  }
  bool InSlot(const GinCard* card) const {
    const platform::Vector3 slot = hand->GetCardPos(card->transform()->GetSiblingIndex());
    return (card->transform()->localPosition() - slot).magnitude() < 1e-3f;
  }
  bool AllInSlots() const {
    for (GinCard* c : hand->cardList)
      if (!InSlot(c)) return false;
    return true;
  }
  // Runs frames until the hand's moves and lifts are over.
  void Settle() { Frames(40); }

  // The room step, as the step message sets it.
  void RoomStep(int step) {
    GameStepHandler* handler = HandlerOf<GameStepHandler>();
    ASSERT_NE(handler, nullptr);
    handler->Dispatch(Step(step, 1000));
  }
  static void AutoPlay(bool on) {
    if (platform::GameObject* release = table::RegisteredObject("AutoRelease")) release->SetActive(on);
  }

  // Mouse input at world points, through the main camera.
  static platform::Vector2 ScreenPoint(platform::Vector3 world) {
    platform::Vector3 s = platform::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  static void MouseAt(platform::Vector3 world) { platform::Input::QueueMousePosition(ScreenPoint(world)); }
  void Press(platform::Vector3 world) {
    MouseAt(world);
    Frames(1);
    platform::Input::QueueMouseDown(0);
    Frames(1);
  }
  void MoveTo(platform::Vector3 from, platform::Vector3 to, int steps = 8) {
    for (int i = 1; i <= steps; ++i) {
      const float f = static_cast<float>(i) / static_cast<float>(steps);
      MouseAt(from + (to - from) * f);
      Frames(1);
    }
  }
  void Release() {
    platform::Input::QueueMouseUp(0);
    Frames(1);
  }
  void Tap(platform::Vector3 world) {
    Press(world);
    Release();
  }
  // A point of the hand's card space in world units.
  platform::Vector3 HandPoint(platform::Vector3 local) const { return hand->cardTrans->TransformPoint(local); }

  // Sends a request only the test sends, so "nothing more was sent" can wait for it.
  void Marker() {
    S_43_REQ_GROUPMOVE marker;
    marker.nGROUPNO = 99;
    marker.send();
  }
  // The requests sent since the last call (pings and markers left out).
  std::vector<testsupport::PeerMessage> RequestsUpToMarker() {
    Marker();
    ++markers;
    const auto marker = static_cast<std::int32_t>(GINRUMMY_PK::S_43_REQ_GROUPMOVE);
    auto count = [&] {
      int n = 0;
      for (const auto& m : NotPings(peer.Received())) n += m.id == marker;
      return n;
    };
    EXPECT_TRUE(peer.WaitUntil([&] { return count() >= markers; }));
    std::vector<testsupport::PeerMessage> out;
    int seen = 0;
    for (const auto& m : NotPings(peer.Received())) {
      if (m.id == marker) {
        ++seen;
      } else if (seen == markers - 1) {
        out.push_back(m);
      }
    }
    return out;
  }
  template <class M>
  std::vector<M> Sent(std::vector<testsupport::PeerMessage> all) {
    std::vector<M> out;
    for (const auto& m : all)
      if (m.id == static_cast<std::int32_t>(M::kId)) out.push_back(Read<M>(m));
    return out;
  }

  GinMyHand* hand = nullptr;
  GinBoard* board = nullptr;
  GinDropCardList* list = nullptr;
  int markers = 0;
};

}  // namespace gintest
