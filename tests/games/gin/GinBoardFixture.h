#pragma once
// The Gin table scene "Game43" built from its parts, with a live room
// connection to a loopback room server, its board, its own hand and two seat
// views that hold dealt cards.

#include <memory>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/cGlobalInfos.h"
#include "games/gin/GinBoard.h"
#include "games/gin/GinCard.h"
#include "games/gin/GinCardGroup.h"
#include "games/gin/GinMyHand.h"
#include "games/gin/GinScene.h"
#include "games/gin/GinSendPk.h"
#include "platform/engine/Log.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Physics.h"
#include "platform/ui/RichText.h"
#include "table/GameCard.h"
#include "table/TableWiring.h"
#include "tests/games/gin/GinHand.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdReplies.h"

namespace gintest {

// A seat view's cards as the deal fills them: a fan of slot i at x = 2 i.
class TestSeat : public platform::Behaviour, public Gin::SeatCards {
 public:
  platform::Transform* anchor = nullptr;
  std::vector<GinCard*> cards;
  platform::Transform* CardTrans() override { return anchor; }
  std::vector<GinCard*>& CardList() override { return cards; }
  platform::Vector3 GetCardPos(int cardOrder, int) override {
    return {2.0f * static_cast<float>(cardOrder % 11), 0, 5};
  }
};

class GinBoardTest : public tabletest::RoomPeerTest {
 protected:
  void SetUp() override {
    RoomPeerTest::SetUp();
    cGlobalInfos::SetGameCode("43");
    TableWiring::Install();
    auto ok = std::make_shared<R_ID_INTOROOMOK>();
    ok->nSERIAL = 0;
    ok->stANTE = stINT64::FromInt64(1500);
    cGlobalInfos::SetIntoRoomInfo(ok);
    {
      platform::BuildScope scope;
      TableScene::Build(GinWiring::Parts());
      if (!GameCardManager::Instance())
        platform::GameObject::Create("GameCardManager")->AddComponent<GameCardManager>()->FillDefaultFaces();
      if (!platform::FindObjectOfType<GinMyHand>(false)) {
        platform::GameObject* root = platform::GameObject::Create("GinMyHand");
        auto* h = root->AddComponent<GinMyHand>();
        h->cardTrans = platform::GameObject::Create("Cards", root)->transform();
      }
      for (int p : {0, 2}) {
        platform::GameObject* go = platform::GameObject::Create("Seat" + std::to_string(p));
        seats[p] = go->AddComponent<TestSeat>();
        seats[p]->anchor = p == 0 ? platform::FindObjectOfType<GinMyHand>(false)->cardTrans.get() : go->transform();
      }
    }
    MakeSound();
    Frames(2);
    board = ResourceContainer::Get<GinBoard>();
    ASSERT_NE(board, nullptr);
    hand = board->hand;
    ASSERT_NE(hand, nullptr);
    board->seatAt = [this](int p) -> Gin::SeatCards* { return p == 0 || p == 2 ? seats[p] : nullptr; };
    platform::Log::Clear();
  }

  // Every sound, animation and clip the board played is one the shipped tables hold.
  void TearDown() override {
    std::string errors;
    for (const std::string& e : platform::Log::DeveloperErrors()) errors += e + "\n";
    EXPECT_EQ(errors, "");
    RoomPeerTest::TearDown();
  }

  // Plays a routine on the board until it ends (bounded).
  void Run(platform::Routine routine, int maxFrames = 600) {
    platform::Coroutine c = board->StartCoroutine(std::move(routine));
    FramesUntil([&] { return !c.running(); }, maxFrames);
    ASSERT_FALSE(c.running());
  }
  static TimeContainer::Stack Quick(int count, const char* id = "TEST") { return TimeContainer::Stack(count, 0.05f, id); }

  std::string BadgeText() const { return board->deckCardCountText->text; }
  bool BadgeShown() const { return board->deckCardCountBG->gameObject()->activeSelf(); }
  static bool Highlighted(const GinCard* c) { return c->effSpine && c->effSpine->gameObject()->activeSelf(); }
  static bool Touchable(const GinCard* c) { return c->col && c->col->enabled(); }

  // The badge as after a re-gather: shown, text and background opaque.
  void ShowBadge() {
    board->deckCardCountText->color = board->deckCardCountTextDefaultColor;
    board->deckCardCountBG->color = platform::Color::white();
    board->SetDeckCardCount(0);
  }

  // The take requests the peer received, as (button, place) pairs.
  std::vector<std::pair<int, int>> Takes() {
    std::vector<std::pair<int, int>> out;
    for (const auto& m : Requests())
      if (m.id == static_cast<std::int32_t>(GINRUMMY_PK::S_43_ACTION_RECCARD)) {
        auto r = Read<S_43_ACTION_RECCARD>(m);
        out.emplace_back(r.nBTN_IDX, r.nTO);
      }
    return out;
  }
  // Sends a request only the test sends, so "nothing more was sent" can wait for it.
  void Marker() { Gin::Gin_SendPK::ReqDropList(); }
  bool MarkerArrived() {
    return peer.WaitUntil([&] {
      for (const auto& m : NotPings(peer.Received()))
        if (m.id == static_cast<std::int32_t>(GINRUMMY_PK::S_43_REQ_DROPLIST)) return true;
      return false;
    });
  }

  GinBoard* board = nullptr;
  GinMyHand* hand = nullptr;
  TestSeat* seats[3] = {nullptr, nullptr, nullptr};
};

}  // namespace gintest
