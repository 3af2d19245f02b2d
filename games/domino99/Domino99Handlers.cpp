/*
 * Receives the table's booking and bone-order messages and checks what they name before anything
 * is shown. A booking goes straight to the bet bar, while a bone order is filtered and then handed
 * to the action player. A message that can't be read is dropped.
 */
#include "games/domino99/Domino99Handlers.h"

#include "comm/socket/SubGameSocket.h"
#include "games/domino99/Domino99GameUi.h"
#include "core/ActionPlayer.h"
#include "games/domino99/Domino99Jokbo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "table/GameUtils.h"

namespace Domino99 {

void Domino99_BetBooking::Func() {
  if (auto pk = wire::TryRead<R_39_BET_BOOKING>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino99_BetBooking::Handle(const R_39_BET_BOOKING& pk) {
  // Any nISBOOKING other than 1 clears the booking.
  if (Domino99_GameUi* bar = Domino99_GameUi::Find()) bar->SetActiveBetBooking(pk.nBTNIDX, pk.nISBOOKING == 1);
}

// Turns a server serial into a room position, or logs and returns -1, which callers must test.
// With five seats, serials 0 to 4 are converted and 5 is refused.
int SeatPositionOf(int serial, const char* what) {
  if (GameUtils::st_maxPlayer <= 0 || GameUtils::st_mySerial < 0) {
    platform::Log::Warning(std::string("domino99: ") + what + " names serial " + std::to_string(serial) +
                           " before the room's seats are known; skipped");
    return -1;
  }
  const int position = serial >= 0 && serial < GameUtils::st_maxPlayer ? GameUtils::ConvertToRoomIdx(serial) : -1;
  if (position < 0)
    platform::Log::Warning(std::string("domino99: ") + what + " names serial " + std::to_string(serial) +
                           ", which has no seat; skipped");
  return position;
}

void Domino99_BoneReModHandler::Func() {
  if (auto pk = wire::TryRead<R_39_BONEREMOD>(SubGameSocket::m_bytebuffer)) Handle(std::move(*pk));
}

void Domino99_BoneReModHandler::Handle(R_39_BONEREMOD pk) {
  // An unknown seat drops the whole message, whereas a bad bone, such as 7-2, loses only itself
  // and the rest still play.
  if (SeatPositionOf(pk.stUSER.nSERIAL, "the bone order") < 0) return;
  std::erase_if(pk.lBONES, [](const stBONE& b) {
    const bool pips = b.nFIRST >= 0 && b.nFIRST <= 6 && b.nSECOND >= 0 && b.nSECOND <= 6;
    if (!pips)
      platform::Log::Warning("domino99: the bone order names the bone " + std::to_string(b.nFIRST) + "-" +
                             std::to_string(b.nSECOND) + ", which is no bone; skipped");
    return !pips;
  });
  Kelvane::ActionPlayer::Play(std::make_shared<BoneReMod>(pk));
}

void AddDomino99Handlers(platform::GameObject* on) {
  on->AddComponent<Domino99_ButtonSet>();
  on->AddComponent<Domino99_BetBooking>();
  on->AddComponent<Domino99_BoneReModHandler>();
}

}  // namespace Domino99
