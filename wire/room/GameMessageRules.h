#pragma once
// What a game message (R_ID_GAMEMESSAGE) asks the table to do, decided from
// nTYPE, nQUEST, nCLOSESEC, nREQ_GOSHAP and nDISCONNECT. The screens carry it out.

#include <cstdint>
#include <string_view>

struct R_ID_GAMEMESSAGE;

namespace wire {

struct GameMessagePlan {
  enum class Show {
    Nothing,
    TickerLine,       // a plain ticker line
    QuestTickerLine,  // a ticker line in the quest style, with an achievement event logged
    NoticePopup,      // a notice popup titled kNoticeTitleKey showing szMSG
  };
  Show show = Show::Nothing;
  std::int32_t tickerSeconds = 0;  // how long a ticker line stays
  bool okGoesToShop = false;       // the popup's OK books the shop and leaves the room
  bool disconnect = false;         // afterwards: disconnect the room, back to the lobby
};

// The text key of the notice popup's title.
inline constexpr std::string_view kNoticeTitleKey = "INDO_COMMON_NOTICE";

GameMessagePlan PlanGameMessage(const R_ID_GAMEMESSAGE& message);

// What the notice popup's OK does when the message asked for the shop.
enum class GameMessageOk {
  Close,                 // the message did not ask for the shop
  BookShopAndLeaveRoom,  // book the shop in the lobby, send S_ID_OUTTOSESSIONROOM
  BookShopAndLoadLobby,  // the room connection is already down: book the shop, load the lobby
};
GameMessageOk GameMessageOkAction(const GameMessagePlan& plan, bool roomConnected);

}  // namespace wire
