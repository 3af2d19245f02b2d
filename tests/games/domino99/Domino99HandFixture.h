/*
 * Builds the Domino99 table for a given seat count and seats players at it, and turns bones into
 * short text for comparison. Table runs first, because Seat works out the room index and
 * recognises the own serial after Table has set the GameUtils values, and it needs the pad the
 * scene provides. Entry makes the deal records a test sends to those seats.
 */
#pragma once
// A Domino99 table with players seated for a hand: each seat view popped for
// its serial (the own one in the own pad), in the hand, with its money.

#include <string>
#include <vector>

#include "games/domino99/Domino99Card.h"
#include "games/domino99/Domino99Player.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "tests/games/domino99/Domino99Fixture.h"

namespace d99test {

class Domino99HandTest : public Domino99TableTest {
 protected:
  void Table(int seats, std::int64_t ante = 1000, int ownSerial = 0) {
    BuildDomino99(0, ownSerial, ante);
    GameUtils::st_maxPlayer = seats;
    GameUtils::st_mySerial = ownSerial;
  }
  static Domino99::Domino99_Player* Seat(int serial, std::int64_t have = 100000, bool male = true) {
    GamePlayerInitData data;
    data.nick = "p" + std::to_string(serial);
    data.serial = serial;
    data.have = have;
    data.roomIdx = GameUtils::ConvertToRoomIdx(serial);
    auto* view = ResourcePool::Pop<GamePlayer>(data);
    view->isMale = male;
    auto* player = view->gameObject()->GetComponent<Domino99::Domino99_Player>();
    // The own serial takes over the one pad already registered as MyPlayerPad, while other serials
    // each pop a pad from the pool.
    if (GameUtils::CheckMySerial(serial))
      ResourceContainer::Get<Domino99::Domino99_PlayerPad>("MyPlayerPad")->SetPad(player);
    else
      ResourcePool::Pop<Domino99::Domino99_PlayerPad>(player);
    player->isPlay = true;
    player->isSit = true;
    return player;
  }
  static std::string Text(const stBONE& b) { return std::to_string(b.nFIRST) + "-" + std::to_string(b.nSECOND); }
  // Joins the bones in hand order with single spaces, as in "1-2 3-3 0-5", so a comparison also
  // checks their order; an empty hand gives an empty string.
  static std::string Held(const Domino99::Domino99_Player* player) {
    std::string out;
    for (Domino99::Domino99_Card* c : player->Cards()) out += (out.empty() ? "" : " ") + Text(c->GetCardInfo());
    return out;
  }
  static st39_DIVIDEDATA Entry(int serial, std::vector<stBONE> bones, int jokbo = 0) {
    st39_DIVIDEDATA e;
    e.stUSER.nSERIAL = serial;
    e.stUSER.szID = "p" + std::to_string(serial);
    e.nJOKBO = jokbo;
    e.lBONES = std::move(bones);
    return e;
  }
  static std::size_t PooledBones() { return ResourcePool::PooledCount(platform::TypeNameOf<Domino99::Domino99_Card>()); }
};

}  // namespace d99test
