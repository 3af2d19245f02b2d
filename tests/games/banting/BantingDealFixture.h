#pragma once
// A Capsa Banting table with the choice row, the deal deck, the special-hand
// show, four seat parts and the own hand, built into the active scene on the
// table framework, with a live room connection to a loopback room server.
// Own serial 1 sits at screen position 0; serials 2, 3 and 0 at 1, 2 and 3.

#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingDeck.h"
#include "games/banting/BantingMyHand.h"
#include "games/banting/BantingPlayerPos.h"
#include "games/banting/BantingSpJokbo.h"
#include "games/banting/BantingSunChoice.h"
#include "platform/engine/Log.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "tests/table/TableFixture.h"

namespace bantingtest {

inline stCARD Card(int number, int suit) { return GameCardUtils::Make(number, suit); }

class BantingDealTable : public tabletest::RoomPeerTest {
 protected:
  static constexpr int kOwnSerial = 1;

  void SetUp() override {
    RoomPeerTest::SetUp();
    GameUtils::st_maxPlayer = 4;
    GameUtils::st_mySerial = kOwnSerial;
    TableSceneParts parts = Parts(4);
    parts.gameCode = "41";
    parts.cardPool = 1;  // the card faces (GameCardManager)
    PrefabInfo cards;
    cards.initialCount = 52;
    cards.prefab = BantingCard::MakeTemplate();
    parts.pools.push_back(cards);
    parts.extra = [](TableScene& scene) {
      platform::GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
      scene.camera->gameObject()->AddComponent<platform::Physics2DRaycaster>();
      BantingMyHand* hand = BantingMyHand::Build(scene.world);
      if (!hand) {
        hand = platform::GameObject::Create("BantingMyHand", scene.world)->AddComponent<BantingMyHand>();
        hand->id = "BantingMyHand";
        hand->transform()->SetPosition({0, -30, 0});
      }
      for (int p = 0; p < 4; ++p) {
        BantingPlayerPos* seat = BantingPlayerPos::Build(scene.world, p);
        if (p == 0) {
          seat->cardTrans = hand->transform();
          hand->pp = seat;
        } else if (!seat->cardTrans) {
          seat->cardTrans = platform::GameObject::Create("Cards", seat->gameObject())->transform();
        }
      }
      BantingSunChoice::Build(scene.world);
      BantingDeck::Build(scene.world);
      BantingSpJokbo::Build(scene.world);
    };
    BuildTable(parts);
    MakeSound();
    Frames(2);
    platform::Log::Clear();
    platform::AudioRecorder::Clear();
  }

  static BantingSunChoice* Row() { return ResourceContainer::Get<BantingSunChoice>(BantingSunChoice::kId); }
  static BantingDeck* Deck() { return ResourceContainer::Get<BantingDeck>(BantingDeck::kId); }
  static BantingSpJokbo* Show() { return ResourceContainer::Get<BantingSpJokbo>(BantingSpJokbo::kId); }
  static BantingMyHand* Hand() { return platform::FindObjectOfType<BantingMyHand>(); }
  static BantingPlayerPos* Seat(int position) { return BantingPlayerPos::At(position); }

  // Runs frames while the routine runs (at most a minute of frames).
  static void Finish(const platform::Coroutine& routine) {
    FramesUntil([&] { return !routine.running(); }, 3600);
  }
  static bool StackExhausted() { return platform::Log::Contains("is exhausted"); }

  static void TapWorld(platform::Vector3 world) {
    const platform::Vector3 s = platform::Camera::main()->WorldToScreenPoint(world);
    platform::Input::QueueMousePosition({s.x, s.y});
    Frames(1);
    platform::Input::QueueMouseDown(0);
    Frames(1);
    platform::Input::QueueMouseUp(0);
    Frames(1);
  }
};

}  // namespace bantingtest
