#pragma once
// The Hold'em table scene "Game38" built from its parts, with a live room
// connection to a loopback room server: the room's entry acknowledgement
// (own serial, minimum stake) is set before the scene starts, and helpers
// seat the chairs and make the server's button lists.

#include <algorithm>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/cGlobalInfos.h"
#include "games/holdem/HoldemBetItem.h"
#include "games/holdem/HoldemBettingManager.h"
#include "games/holdem/HoldemButtonUI.h"
#include "games/holdem/HoldemCard.h"
#include "games/holdem/HoldemJokbo.h"
#include "games/holdem/HoldemPlayer.h"
#include "games/holdem/HoldemScene.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "table/TableWiring.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdReplies.h"

namespace holdemtest {

using namespace Holdem_UGUI;

inline stBUTTONSET Btn(EGameButton index, int state, std::int64_t money = 0) {
  stBUTTONSET b;
  b.nINDEX = static_cast<int>(index);
  b.nSTATE = state;
  b.stMONEY = stINT64::FromInt64(money);
  return b;
}

inline stCARD Card(int number, int suit) { return GameCardUtils::Make(number, suit); }

class HoldemTableTest : public tabletest::RoomPeerTest {
 protected:
  void SetUp() override {
    RoomPeerTest::SetUp();
    cGlobalInfos::SetGameCode("38");
    TableWiring::Install();
    Holdem_RESULTINFO::bIsLoseSoundPlayed = false;
  }

  // The room entry the client holds, then the table built and started.
  void BuildHoldem(int ownSerial = 0, std::int64_t minStake = 100) {
    auto ok = std::make_shared<R_ID_INTOROOMOK>();
    ok->nSERIAL = ownSerial;
    ok->stMIN_LIMIT = stINT64::FromInt64(minStake);
    cGlobalInfos::SetIntoRoomInfo(ok);
    {
      platform::BuildScope scope;
      TableScene::Build(HoldemWiring::Parts());
    }
    MakeSound();
    Frames(2);
  }

  // Chairs with the own player "me" at ownSerial (none: a spectator) and "p<serial>" elsewhere;
  // the listed chairs are empty (the table's chair state 5).
  static R_ID_CHAIRSTATE Chairs(int count, int ownSerial, std::vector<int> empty = {}) {
    R_ID_CHAIRSTATE pk;
    for (int s = 0; s < count; ++s) {
      const bool none = std::find(empty.begin(), empty.end(), s) != empty.end();
      pk.lCHAIRS.push_back(Chair(s, s == ownSerial ? "me" : "p" + std::to_string(s), none ? 5 : 1));
    }
    return pk;
  }
  void Seat(const R_ID_CHAIRSTATE& chairs) {
    Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE), chairs);
    Drain();
    Frames(2);
  }

  static HoldemButtonUI* Panel() { return ResourceContainer::Get<HoldemButtonUI>(); }
  static HoldemFlopCard* Board() { return ResourceContainer::Get<HoldemFlopCard>(); }
  static HoldemBettingManager* Money() { return ResourceContainer::Get<HoldemBettingManager>(); }
  static HoldemPos* Anchor(int position) { return ResourceContainer::Get<HoldemPos>(position); }
  static HoldemPlayer* Marks(int position) {
    GamePlayer* view = View(position);
    return view ? view->gameObject()->GetComponent<HoldemPlayer>() : nullptr;
  }
  static bool Shown(const platform::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool Shown(const platform::GameObject* o) { return o && o->activeInHierarchy(); }
  static bool Shown(const platform::Ref<platform::GameObject>& o) { return Shown(o.get()); }
  // Runs frames until the action player has nothing playing under "Main".
  void SettleMain() {
    Frames(2);
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Main"); }, 2000);
    Frames(2);
  }
};

}  // namespace holdemtest
