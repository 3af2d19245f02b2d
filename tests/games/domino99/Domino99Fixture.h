#pragma once
// The Domino99 table scene "Game39" built from its parts, with a live room
// connection to a loopback room server: the room's entry acknowledgement
// (own serial, rule, ante) and the game channel are set before the scene
// starts, and messages from the peer go through the room dispatcher.

#include <memory>
#include <string>

#include "core/cGlobalInfos.h"
#include "games/domino99/Domino99Card.h"
#include "games/domino99/Domino99GameUi.h"
#include "games/domino99/Domino99Scene.h"
#include "shell/text/StringTableFiles.h"
#include "shell/text/StringTables.h"
#include "table/TableWiring.h"
#include "tests/table/TableFixture.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/room/CommonIdReplies.h"

namespace d99test {

inline stBONE Bone(int first, int second) {
  stBONE b;
  b.nFIRST = first;
  b.nSECOND = second;
  return b;
}

class Domino99TableTest : public tabletest::RoomPeerTest {
 protected:
  void SetUp() override {
    RoomPeerTest::SetUp();
    cGlobalInfos::SetGameCode("39");
    TableWiring::Install();
    Domino99::Domino99_ButtonSet::ResetForTests();
  }
  void TearDown() override {
    Domino99::Domino99_ButtonSet::ResetForTests();
    RoomPeerTest::TearDown();
  }

  void BuildDomino99(int rule = 0, int ownSerial = 0, std::int64_t ante = 1500, int channel = 0) {
    auto ok = std::make_shared<R_ID_INTOROOMOK>();
    ok->nSERIAL = ownSerial;
    ok->nRULE1 = rule;
    ok->stANTE = stINT64::FromInt64(ante);
    cGlobalInfos::SetIntoRoomInfo(ok);
    auto ch = std::make_shared<R_00_RECON_GAMECHANNEL01>();
    ch->nCHNO = channel;
    cGlobalInfos::SetGameChannel(ch);
    {
      platform::BuildScope scope;
      // The shipped string tables, as the client holds them.
      if (!StringTableManager::Instance()) {
        auto* strings = platform::GameObject::Create("StringTableManager")->AddComponent<StringTableManager>();
        strings->SetData(StringTableFiles::LoadDefaultTables());
        strings->ChangeLanguage(ELANGUAGE::ENGLISH);
      }
      TableScene::Build(Domino99Wiring::Parts());
    }
    MakeSound();
    Frames(2);
  }

  static Domino99::Domino99_GameUi* Bar() { return Domino99::Domino99_GameUi::Find(); }
  static Domino99::Domino99_Card* PopBone(int first, int second) {
    return ResourcePool::Pop<Domino99::Domino99_Card>(Bone(first, second));
  }
};

}  // namespace d99test
