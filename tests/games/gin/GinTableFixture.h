#pragma once
// The Gin table scene "Game43" built from its parts, with a live room
// connection to a loopback room server: messages from the peer go through the
// room dispatcher, and helpers seat the two chairs.

#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/cGlobalInfos.h"
#include "games/gin/GinCard.h"
#include "games/gin/GinCardGroup.h"
#include "games/gin/GinMessages.h"
#include "games/gin/GinScene.h"
#include "games/gin/GinTable.h"
#include "platform/engine/Log.h"
#include "table/TableWiring.h"
#include "tests/games/gin/GinHand.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdReplies.h"

namespace gintest {

inline constexpr auto kChairState = static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE);
inline constexpr auto kChairMod = static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD);
inline constexpr auto kGameStep = static_cast<std::int32_t>(COMMON_ID_PK::R_ID_GAMESTEP);

class GinTableTest : public tabletest::RoomPeerTest {
 protected:
  void SetUp() override {
    RoomPeerTest::SetUp();
    cGlobalInfos::SetGameCode("43");
    TableWiring::Install();
  }

  void BuildGin() {
    {
      platform::BuildScope scope;
      TableScene::Build(GinWiring::Parts());
    }
    MakeSound();
    Frames(2);
  }

  // The two chairs with the own player "me" at ownSerial and "p<serial>" at the other.
  static R_ID_CHAIRSTATE Chairs(int ownSerial) {
    R_ID_CHAIRSTATE pk;
    for (int s = 0; s < 2; ++s) pk.lCHAIRS.push_back(Chair(s, s == ownSerial ? "me" : "p" + std::to_string(s)));
    return pk;
  }
  void Seat(const R_ID_CHAIRSTATE& chairs) {
    Deliver(kChairState, chairs);
    Drain();
  }
  void SendStep(int step, int ms = 1000) {
    Deliver(kGameStep, Step(step, ms));
    Drain();
  }

  template <class M>
  void Send(const M& m) {
    Deliver(static_cast<std::int32_t>(M::kId), m);
    Drain();
  }
  // The cards' moves have played out.
  void Settle() {
    Frames(5);
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 900);
    Frames(30);
  }
  static st43_DIVIDEDATA Dealt(int serial, const std::string& cards) {
    st43_DIVIDEDATA d;
    d.stUSER.nSERIAL = serial;
    d.nMOVE_TIME = 100;
    d.nDELAY_TIME = 20;
    d.nOPEN_TIME = 100;
    int idx = 1;
    for (const std::string& t : Split(cards)) d.lCARDS.push_back(t == "0" ? stCARD{} : Card(t, idx++));
    return d;
  }
  // Two chairs (the own player "me" at serial 0), the deck, the deal of ten
  // cards each (the own as given, the other's face down) and the first discard.
  void PlayTheDeal(const std::string& ownTen) {
    BuildGin();
    Seat(Chairs(0));
    R_43_DECK deck;
    deck.nTIME = 300;
    deck.nCOUNT = 52;
    Send(deck);
    R_43_DIVIDE divide;
    divide.nDIVIDETIME = 600;
    divide.nDECKMOVETIME = 100;
    divide.lUSERS.push_back(Dealt(0, ownTen));
    divide.lUSERS.push_back(Dealt(1, "0 0 0 0 0 0 0 0 0 0"));
    divide.nDECKCOUNT = 32;
    Send(divide);
    R_43_FIRST_DROPCARD first;
    first.nTIME = 300;
    first.stDROPCARD = Card("QH", 41);
    first.nDECKCOUNT = 31;
    Send(first);
    Settle();
  }

  static platform::Vector3 ShownAt(int position) { return GameUserPosition::At(position)->userPos->position(); }
  static platform::Vector3 HiddenAt(int position) { return GameUserPosition::At(position)->hideUserPos->position(); }
  static std::vector<GinCard*> ActiveCards() { return ResourcePool::GetAll<GinCard>(); }
  static std::vector<GinCardGroup*> ActiveGroups() { return ResourcePool::GetAll<GinCardGroup>(); }
};

}  // namespace gintest
