#pragma once
// The Domino table scene "Game37" built from its parts, with a live room
// connection to a loopback room server: the room's entry acknowledgement
// (own serial, rule, ante) is set before the scene starts, messages from the
// peer go through the room dispatcher, and helpers seat the chairs and deal.

#include <algorithm>
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/cGlobalInfos.h"
#include "games/domino/DominoBoard.h"
#include "games/domino/DominoCard.h"
#include "games/domino/DominoDivide.h"
#include "games/domino/DominoGameMain.h"
#include "games/domino/DominoPlayerPos.h"
#include "games/domino/DominoScene.h"
#include "platform/engine/Log.h"
#include "table/TableWiring.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdReplies.h"

namespace dominotest {

inline st37_BONE Bone(int first, int second, int idx) {
  st37_BONE b;
  b.nFIRST = first;
  b.nSECOND = second;
  b.nIDX = idx;
  return b;
}

// The bone of identity i (0-0, 0-1 … 0-6, 1-1 … 6-6).
inline st37_BONE BoneOf(int i) {
  for (int f = 0, k = 0; f <= 6; ++f)
    for (int s = f; s <= 6; ++s, ++k)
      if (k == i) return Bone(f, s, i);
  return Bone(0, 0, -1);
}

class DominoTableTest : public tabletest::RoomPeerTest {
 protected:
  void SetUp() override {
    RoomPeerTest::SetUp();
    cGlobalInfos::SetGameCode("37");
    TableWiring::Install();
  }

  // The room entry the client holds, then the table built and started.
  void BuildDomino(int rule = 1, int ownSerial = 1, std::int64_t ante = 1500) {
    auto ok = std::make_shared<R_ID_INTOROOMOK>();
    ok->nSERIAL = ownSerial;
    ok->nRULE1 = rule;
    ok->stANTE = stINT64::FromInt64(ante);
    cGlobalInfos::SetIntoRoomInfo(ok);
    {
      platform::BuildScope scope;
      TableScene::Build(DominoWiring::Parts());
    }
    MakeSound();
    Frames(2);
  }

  static Domino_GameMain* Main() { return Domino_GameMain::Instance(); }
  static Domino_PlayerPos* Seat(int position) { return Domino_PlayerPos::At(position); }

  // Chairs with the own player "me" at ownSerial and "p<serial>" elsewhere.
  static R_ID_CHAIRSTATE Chairs(int count, int ownSerial, std::vector<int> empty = {}) {
    R_ID_CHAIRSTATE pk;
    for (int s = 0; s < count; ++s) {
      const bool none = std::find(empty.begin(), empty.end(), s) != empty.end();
      pk.lCHAIRS.push_back(Chair(s, s == ownSerial ? "me" : "p" + std::to_string(s), none ? 0 : 1));
    }
    return pk;
  }
  void Seat(const R_ID_CHAIRSTATE& chairs) {
    Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE), chairs);
    Drain();
  }

  // A deal of n bones to each listed serial, taken in order from the set.
  static R_37_DIVIDE Deal(const std::vector<int>& serials, int n, std::vector<stTIME> times = {}) {
    R_37_DIVIDE pk;
    pk.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_DIVIDE);
    pk.lANITIME = std::move(times);
    int next = 0;
    for (int serial : serials) {
      st37_DIVIDEDATA entry;
      entry.stUSER.nSERIAL = serial;
      entry.stUSER.szID = "p" + std::to_string(serial);
      for (int i = 0; i < n; ++i) entry.lBONES.push_back(BoneOf(next++ % 28));
      pk.lUSERS.push_back(entry);
    }
    return pk;
  }
  // Short times for the deal's keys 6 to 10.
  static std::vector<stTIME> FastDealTimes() {
    std::vector<stTIME> out;
    for (int key = 6; key <= 10; ++key) {
      stTIME t;
      t.nINDEX = key;
      t.nTIME = 20;
      out.push_back(t);
    }
    return out;
  }
  void DealAndWait(const R_37_DIVIDE& pk) {
    Deliver(static_cast<std::int32_t>(DOMINO_PK::R_37_DIVIDE), pk);
    Drain();
    Frames(2);
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 3000);
    Frames(2);
  }

  static std::vector<Domino_Card*> ActiveBones() { return ResourcePool::GetAll<Domino_Card>(); }
  static GameMessagePopup* Box() { return dynamic_cast<GameMessagePopup*>(GamePopupManager::Top()); }
};

}  // namespace dominotest
