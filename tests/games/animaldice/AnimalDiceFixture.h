#pragma once
// The animal dice table scene "Game42" built from its parts, with a live room
// connection to a loopback room server: the room entry (own serial) is set
// before the scene starts, and messages from the peer go through the room
// dispatcher.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/cGlobalInfos.h"
#include "games/animaldice/AnimalDiceGameMain.h"
#include "games/animaldice/AnimalDiceHistory.h"
#include "games/animaldice/AnimalDiceMessages.h"
#include "games/animaldice/AnimalDiceScene.h"
#include "games/animaldice/AnimalDiceSeats.h"
#include "platform/media/Entities.h"
#include "table/TableWiring.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdReplies.h"

namespace dicetest {

class AnimalDiceTest : public tabletest::RoomPeerTest {
 protected:
  void SetUp() override {
    platform::World::ResetForTests();
    ADGameStepHandle::ResetForTests();
    RoomPeerTest::SetUp();
    cGlobalInfos::SetGameCode("42");
    TableWiring::Install();
  }
  void TearDown() override {
    RoomPeerTest::TearDown();
    platform::World::ResetForTests();
  }

  // The room entry the client holds, then the table built and started.
  void BuildDice(int ownSerial = 0) {
    auto ok = std::make_shared<R_ID_INTOROOMOK>();
    ok->nSERIAL = ownSerial;
    cGlobalInfos::SetIntoRoomInfo(ok);
    {
      platform::BuildScope scope;
      TableScene::Build(AnimalDiceWiring::Parts());
    }
    MakeSound();
    Frames(2);
  }

  static ADGameMain* Main() { return ADGameMain::Find(); }
  static ADHistoryPopup* History() { return ADHistoryPopup::Find(); }
  static GamePlayer* Seat(int position) { return animaldice::SeatViewAt(position); }

  // Chairs with the own player "me" at ownSerial and "p<serial>" elsewhere.
  static R_ID_CHAIRSTATE Chairs(int count, int ownSerial, std::vector<int> empty = {}) {
    R_ID_CHAIRSTATE pk;
    for (int s = 0; s < count; ++s) {
      const bool none = std::find(empty.begin(), empty.end(), s) != empty.end();
      pk.lCHAIRS.push_back(Chair(s, s == ownSerial ? "me" : "p" + std::to_string(s), none ? 0 : 1, 1000 + s));
    }
    return pk;
  }
  template <class M>
  void Send(COMMON_ID_PK id, M m) {
    Deliver(static_cast<std::int32_t>(id), std::move(m));
    Drain();
  }
  template <class M>
  void Send(ANIMALDICE_PK id, M m) {
    Deliver(static_cast<std::int32_t>(id), std::move(m));
    Drain();
  }
  void Seat(const R_ID_CHAIRSTATE& chairs) { Send(COMMON_ID_PK::R_ID_CHAIRSTATE, chairs); }
  static R_ID_CHAIRMOD Mod(int fromSerial, int toSerial, const std::string& nick) {
    R_ID_CHAIRMOD pk;
    pk.stFROM.stUSER.nSERIAL = fromSerial;
    pk.stTO.stUSER.nSERIAL = toSerial;
    pk.stTO.stUSER.szID = nick;
    pk.stTO.nSTATE = 1;
    return pk;
  }
  // The pings the client sent so far.
  int Pings() {
    int n = 0;
    for (const auto& m : testsupport::SentUpToNow<SubGameSocket>(peer))
      if (m.id == static_cast<std::int32_t>(COMMON_ID_PK::S_ID_PING)) ++n;
    return n;
  }
};

}  // namespace dicetest
