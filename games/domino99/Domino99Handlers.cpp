#include "games/domino99/Domino99Handlers.h"

#include "comm/socket/SubGameSocket.h"
#include "games/domino99/Domino99GameUi.h"
#include "platform/engine/GameObject.h"

namespace Domino99 {

void Domino99_BetBooking::Func() {
  if (auto pk = wire::TryRead<R_39_BET_BOOKING>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino99_BetBooking::Handle(const R_39_BET_BOOKING& pk) {
  if (Domino99_GameUi* bar = Domino99_GameUi::Find()) bar->SetActiveBetBooking(pk.nBTNIDX, pk.nISBOOKING == 1);
}

void AddDomino99Handlers(platform::GameObject* on) {
  on->AddComponent<Domino99_ButtonSet>();
  on->AddComponent<Domino99_BetBooking>();
}

}  // namespace Domino99
