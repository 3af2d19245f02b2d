/*
 * Fills three callbacks through which the packet side resets auto play, raises a message box and
 * switches back-closing.
 */
#include "table/TableWiring.h"

#include "dispatch/PacketManager.h"
#include "dispatch/cGameSocketProcess.h"
#include "platform/engine/Log.h"
#include "table/CommonHandlers.h"
#include "table/GamePopupManager.h"

void TableWiring::Install() {
  RoomEntryLinks::ClearAutoPlay = [] { Common_AutoSet::isAuto = false; };
  PacketManagerLinks::OpenGamePopup = [](const std::string& title, const std::string& message,
                                         std::function<void()> onOk) {
    // Checked when a message arrives, not at install time; without a manager the box is only
    // logged and onOk is dropped.
    if (!GamePopupManager::Instance()) {
      platform::Log::Error("table: no popup manager for \"" + title + "\"");
      return;
    }
    GameMessagePopupData data;
    data.title = title;
    data.contents = message;
    data.onOk = std::move(onOk);
    GamePopupManager::Open<GameMessagePopup>(data, true);
  };
  PacketManagerLinks::SetBackClose = [](bool enable) { GamePopupManager::SetBackClose(enable); };
}
