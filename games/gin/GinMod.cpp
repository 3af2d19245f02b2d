/*
 * Opens and closes the phase in which players rearrange their cards, updating the message, the
 * buttons, the own hand and the turn timer. Each Func reads its packet from the shared socket
 * buffer and calls Handle only if the read succeeds. The start handler stores the number of
 * arranging players in the timer, and the end handler counts it down, so a start must come first.
 * Seat position 0 is the own player.
 */
#include "games/gin/GinMod.h"

#include "comm/socket/SubGameSocket.h"
#include "games/gin/GinButtons.h"
#include "games/gin/GinDeal.h"
#include "games/gin/GinDiscardList.h"
#include "games/gin/GinMyHand.h"
#include "games/gin/GinTimer.h"
#include "platform/engine/Log.h"
#include "wire/Message.h"

using Gin::Round::Part;
using Gin::Round::SeatOf;

void Gin_Mod_Start::Func() {
  if (auto pk = wire::TryRead<R_43_MOD_START>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_Mod_Start::Handle(const R_43_MOD_START& pk) {
  // Only players with a seat count; the table has two.
  bool mine = false;
  int count = 0;
  for (const stUSER_BASE& u : pk.lUSER) {
    const int position = SeatOf(u.nSERIAL, "gin arranging phase");
    // Gin_Mod_End skips unseated players too, so counting them here would keep the count from
    // reaching zero.
    if (position < 0) continue;
    ++count;
    if (position == 0) mine = true;
  }
  if (GinCardModMsg* msg = Part<GinCardModMsg>()) msg->ShowMsg(mine);
  GinMyHand* hand = Part<GinMyHand>();
  if (!mine) {
    if (hand) hand->bFinished = true;
  } else {
    if (GinBoardBtn* btn = Part<GinBoardBtn>()) btn->EnableBtn(Gin::E_BTN::DONE, true);
    if (hand) {
      hand->bCardMod = true;
      // A knock or gin froze the hand; the phase lets its player move the
      // cards again until the own phase end freezes it for good.
      hand->bFinished = false;
      hand->EnableColliders(true);
    }
  }
  TimeContainer::Clear(GinTimer::kTimerList, false);
  TimeContainer tc = GinTimer::MakeContainer(pk.nSTEPTIME, pk.nCURTIME);
  GinTimer* timer = Part<GinTimer>();
  if (!timer) return;
  timer->modCardUserCount = count;
  if (mine) timer->PlayMyTurnSound();
  timer->SetTimer(tc, mine);
}

void Gin_Mod_End::Func() {
  if (auto pk = wire::TryRead<R_43_MOD_END>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_Mod_End::Handle(const R_43_MOD_END& pk) {
  const int position = SeatOf(pk.stUSER.nSERIAL, "gin arranging phase end");
  if (position < 0) return;
  if (GinCardModMsg* msg = Part<GinCardModMsg>()) msg->HideMsg();
  GinTimer* timer = Part<GinTimer>();
  // The post-decrement compares the old count: from 2 it falls to 1 and the clock runs on, from 1
  // it falls to 0 and the clock is cleared.
  if (timer) {
    // The countdown ends with the last player still arranging.
    if (timer->modCardUserCount-- == 1) TimeContainer::Clear(GinTimer::kTimerList, false);
  }
  if (position != 0) return;
  // The own player is done but one other still arranges, so the running countdown passes to that
  // side.
  if (timer && timer->modCardUserCount == 1) timer->SwitchTimerMineToOther();
  if (GinBoardBtn* btn = Part<GinBoardBtn>()) btn->EnableBtn(Gin::E_BTN::NONE, false);
  // Only the own player's end reaches this point; an opponent finishing first leaves the own hand
  // movable.
  if (GinMyHand* hand = Part<GinMyHand>()) {
    hand->SetSortBtn(0);
    hand->bCardMod = false;
    hand->bFinished = true;
    hand->EnableColliders(false);
    hand->UnselectCard(false, nullptr);
  }
}

void AddGinModHandlers(platform::GameObject* host) {
  host->AddComponent<Gin_Mod_Start>();
  host->AddComponent<Gin_Mod_End>();
}
