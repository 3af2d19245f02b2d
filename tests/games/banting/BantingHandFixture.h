#pragma once
// The Big Two table with a live room connection to a loopback room server:
// the table scene built from the Banting parts (with the own hand, its
// buttons, the board and the mission panel wherever the scene lacks them),
// the own cards dealt into the hand, and mouse input at world points through
// the main camera.

#include <string>
#include <vector>

#include "games/banting/BantingBoard.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingGameButtons.h"
#include "games/banting/BantingGameMain.h"
#include "games/banting/BantingMission.h"
#include "games/banting/BantingMyHand.h"
#include "games/banting/BantingScene.h"
#include "platform/ui/Input.h"
#include "platform/ui/Selectable.h"
#include "tests/games/banting/BantingCards.h"
#include "tests/table/TableFixture.h"

namespace bantingtest {

class BantingHandTest : public tabletest::RoomPeerTest {
 protected:
  void BuildBanting() {
    TableSceneParts parts = BantingWiring::Parts();
    auto hasPool = [&parts](const std::string& name) {
      for (const PrefabInfo& p : parts.pools)
        if (p.prefab.name() == name) return true;
      return false;
    };
    if (!hasPool("BantingCard")) parts.pools.push_back({52, BantingCard::MakeTemplate(), {}, platform::Vector3::one()});
    if (!hasPool("BantingCardStack"))
      parts.pools.push_back({8, BantingCardStack::MakeTemplate(), {}, platform::Vector3::one()});
    auto extra = parts.extra;
    parts.extra = [extra](TableScene& scene) {
      if (extra) extra(scene);
      if (!platform::FindObjectOfType<BantingBoard>(true)) BantingBoard::Build(scene.world);
      if (!platform::FindObjectOfType<BantingMission>(true)) BantingMission::Build(scene.world);
      if (!platform::FindObjectOfType<BantingMyHand>(true)) BantingMyHand::Build(scene.world, scene.canvas);
      if (!platform::FindObjectOfType<BantingGameButtons>(true)) BantingGameButtons::Build(scene.canvas);
    };
    {
      platform::BuildScope scope;
      TableScene::Build(parts);
    }
    MakeSound();
    Frames(2);
    hand = platform::FindObjectOfType<BantingMyHand>(true);
    buttons = platform::FindObjectOfType<BantingGameButtons>(true);
    board = platform::FindObjectOfType<BantingBoard>(true);
    mission = platform::FindObjectOfType<BantingMission>(true);
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(mission, nullptr);
  }

  // The cards ("3D 4C ...") into the hand at their slots, touch on, as the deal leaves them.
  std::vector<BantingCard*> Deal(const std::string& text) {
    std::istringstream in(text);
    std::string t;
    std::vector<BantingCard*> cards;
    while (in >> t) {
      stCARD record = ParseCard(t);
      auto* card = ResourcePool::Pop<BantingCard>(record);
      card->transform()->SetParent(hand->transform(), false);
      card->transform()->SetLocalEulerAngles({0, 0, 0});
      card->SetScale(Banting::E_CARD_SIZE::MYHAND);
      card->hand = hand;
      card->EnableCollider(true);
      hand->cardList.push_back(card);
      cards.push_back(card);
    }
    for (BantingCard* card : hand->cardList) {
      card->transform()->SetLocalPosition(hand->GetCardPos(card, false));
      card->SetHandCardSortingOrderByIndex();
    }
    Frames(1);
    return cards;
  }

  // The hand's cards as text, in hand order.
  std::string HandText() const {
    std::string s;
    for (BantingCard* c : hand->cardList) s += (s.empty() ? "" : " ") + CardText(c->info);
    return s;
  }
  BantingCard* CardOf(const std::string& text) const {
    const stCARD want = ParseCard(text);
    for (BantingCard* c : hand->cardList)
      if (c->info.nNO == want.nNO && c->info.nTYPE == want.nTYPE) return c;
    return nullptr;
  }
  // A card's slot in world units.
  platform::Vector3 SlotWorld(const BantingCard* card) const {
    return hand->transform()->TransformPoint(hand->GetCardPos(card, false));
  }
  // Every card in its slot at height 0.
  bool AllInSlots() const {
    for (BantingCard* c : hand->cardList)
      if ((c->transform()->localPosition() - hand->GetCardPos(c, false)).magnitude() > 1e-3f) return false;
    return true;
  }

  // The board's last stack: the given cards (as new pooled cards) with a pattern.
  BantingCardStack* LayStack(const std::string& text, Banting::E_PATTERN pattern, int playerIdx = 1) {
    auto* stack = platform::GameObject::Create("TestStack", board->transform())->AddComponent<BantingCardStack>();
    std::istringstream in(text);
    std::string t;
    while (in >> t) stack->cardList.push_back(ResourcePool::Pop<BantingCard>(ParseCard(t)));
    stack->pattern = pattern;
    stack->playerIdx = playerIdx;
    board->cardStackList.push_back(stack);
    return stack;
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
  void MoveTo(platform::Vector3 from, platform::Vector3 to, int steps = 6) {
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
  void Drag(platform::Vector3 from, platform::Vector3 to, int steps = 6) {
    Press(from);
    MoveTo(from, to, steps);
    Release();
  }
  // Runs the frames of a hand tween to its end.
  void Settle() { Frames(40); }

  static int State(const platform::Button* b) {
    if (!b->gameObject()->activeSelf()) return 0;
    return b->interactable() ? 1 : 2;
  }

  BantingMyHand* hand = nullptr;
  BantingGameButtons* buttons = nullptr;
  BantingBoard* board = nullptr;
  BantingMission* mission = nullptr;
};

}  // namespace bantingtest
