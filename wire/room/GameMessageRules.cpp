/*
 * Turns a game message into a plan of ticker, popup, shop and disconnect choices, and turns that
 * plan into an action when the popup's OK is pressed.
 */
#include "wire/room/GameMessageRules.h"

#include "wire/room/CommonIdMessages.h"

namespace wire {

GameMessagePlan PlanGameMessage(const R_ID_GAMEMESSAGE& message) {
  GameMessagePlan plan;
  switch (message.nTYPE) {
    case 1:
    case 3:
      plan.tickerSeconds = message.nCLOSESEC == 0 ? 2 : message.nCLOSESEC;
      if (message.nQUEST == 1 || message.nQUEST == 10 || message.nQUEST == 11) {
        plan.show = GameMessagePlan::Show::QuestTickerLine;
      } else if (message.nQUEST == 0) {
        plan.show = GameMessagePlan::Show::TickerLine;
      } else {
        // Undoes the time set above: an nQUEST of 5, say, shows nothing and ends with 0 seconds.
        plan.tickerSeconds = 0;
      }
      break;
    case 5:
      break;
    default:
      plan.show = GameMessagePlan::Show::NoticePopup;
      plan.okGoesToShop = message.nREQ_GOSHAP == 1;
      break;
  }
  // Set for type 5 as well, which shows nothing.
  plan.disconnect = message.nDISCONNECT == 1;
  return plan;
}

GameMessageOk GameMessageOkAction(const GameMessagePlan& plan, bool roomConnected) {
  if (!plan.okGoesToShop) return GameMessageOk::Close;
  return roomConnected ? GameMessageOk::BookShopAndLeaveRoom : GameMessageOk::BookShopAndLoadLobby;
}

}  // namespace wire
