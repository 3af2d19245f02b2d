#pragma once
// The Hold'em table fed by the loopback room server as a room would feed it:
// chair snapshots with the table's own chair states (2 playing, 5 empty),
// chair changes, step messages and family-38 messages, each delivered over
// the room connection and handled by the scene's dispatcher.

#include <string>
#include <vector>

#include "games/holdem/HoldemHandlers.h"
#include "games/holdem/HoldemMenu.h"
#include "games/holdem/HoldemReentry.h"
#include "games/holdem/HoldemSeating.h"
#include "games/holdem/HoldemStep.h"
#include "tests/games/holdem/HoldemTableFixture.h"
#include "wire/room/PingMessages.h"

namespace holdemtest {

class HoldemFlowTest : public HoldemTableTest {
 protected:
  static constexpr int kPlaying = 2;
  static constexpr int kEmpty = 5;

  // `count` chairs: the listed serials seated as "p<serial>" (the own nick
  // "me" at ownSerial when it is listed), the rest empty.
  static R_ID_CHAIRSTATE Room(int count, std::vector<int> seated, int ownSerial = -1) {
    R_ID_CHAIRSTATE pk;
    for (int s = 0; s < count; ++s) {
      const bool in = std::find(seated.begin(), seated.end(), s) != seated.end();
      stCHAIR c = Chair(s, in ? (s == ownSerial ? "me" : Nick(s)) : "", in ? kPlaying : kEmpty);
      pk.lCHAIRS.push_back(c);
    }
    return pk;
  }
  static std::string Nick(int serial) { return "p" + std::to_string(serial); }

  // The room server answers the keep-alive, as a live one does.
  void KeepAlive() {
    if (PacketManager* manager = PacketManager::Instance(); manager && manager->pingReqCheck > 5)
      Deliver(R_ID_PING::kId, R_ID_PING{});
  }
  template <class M>
  void Send(M m) {
    KeepAlive();
    Deliver(static_cast<std::int32_t>(M::kId), std::move(m));
    Drain();
  }
  void SendStep(int step, int ms = 1000) {
    KeepAlive();
    Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_GAMESTEP), Step(step, ms));
    Drain();
  }

  // A player taking chair `to` from the spectator places (serial 14).
  static R_ID_CHAIRMOD SitDown(const std::string& nick, int to, std::int64_t money = 1000) {
    R_ID_CHAIRMOD pk;
    pk.stUSER.nSERIAL = to;
    pk.stUSER.szID = nick;
    pk.stFROM.stUSER.nSERIAL = 14;
    pk.stFROM.stUSER.szID = nick;
    pk.stFROM.nSTATE = kEmpty;
    pk.stTO = Chair(to, nick, kPlaying, money);
    pk.nNEXTSTATE = kPlaying;
    return pk;
  }
  // A player leaving chair `from` for the spectator places.
  static R_ID_CHAIRMOD StandUp(const std::string& nick, int from, int to = 14) {
    R_ID_CHAIRMOD pk;
    pk.stUSER.nSERIAL = from;
    pk.stUSER.szID = nick;
    pk.stFROM = Chair(from, nick, kPlaying);
    pk.stTO.stUSER.nSERIAL = to;
    pk.stTO.stUSER.szID = nick;
    pk.nNEXTSTATE = kEmpty;
    return pk;
  }

  static stUSER_BASE User(int serial, const std::string& nick) {
    stUSER_BASE u;
    u.nSERIAL = serial;
    u.szID = nick;
    return u;
  }

  // Runs frames until no seat action, rotation or exit plays.
  void SettleSeats() {
    Frames(2);
    FramesUntil(
        [] {
          if (Kelvane::ActionPlayer::IsPlaying("Reposition") || Kelvane::ActionPlayer::IsPlaying("Exit")) return false;
          for (int p = 0; p < 9; ++p)
            if (Kelvane::ActionPlayer::IsPlaying("UserInOut" + std::to_string(p))) return false;
          return true;
        },
        2000);
    Frames(2);
  }

  // The requests of one id the peer holds.
  std::vector<testsupport::PeerMessage> RequestsOf(std::int32_t id) {
    std::vector<testsupport::PeerMessage> out;
    for (auto& m : Requests())
      if (m.id == id) out.push_back(m);
    return out;
  }

  static HoldemSitDownButton* SitButton(int position) { return HoldemSitDownButton::At(position); }
  static bool SitShown(int position) {
    HoldemSitDownButton* b = SitButton(position);
    return b && b->IsShown() && b->gameObject()->activeInHierarchy();
  }
  static float GuideAlpha() {
    auto* guide = ResourceContainer::Get<HoldemSingleGuide>("HoldemSingleGuide");
    return guide && guide->render ? guide->render->alpha : -1;
  }
};

}  // namespace holdemtest
