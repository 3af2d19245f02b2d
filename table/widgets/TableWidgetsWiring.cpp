#include "table/widgets/TableWidgetsWiring.h"

#include "table/TableLinks.h"
#include "table/widgets/GamePanelGiftQuest.h"
#include "wire/room/CommonIdReplies.h"

void TableWidgetsWiring::Install() {
  TableLinks::SetupQuest = [](const R_ID_RECLIST_QUEST& rec) {
    if (GamePanelGiftQuest* panel = GamePanelGiftQuest::Find()) panel->SetupQuest(rec);
  };
  TableLinks::SetupGift = [](const R_ID_RECLIST_GIFT& rec) {
    if (GamePanelGiftQuest* panel = GamePanelGiftQuest::Find()) panel->SetupGift(rec);
  };
  TableLinks::UpdateSubMoney = [](const stINT64& money) {
    if (GamePanelGiftQuest* panel = GamePanelGiftQuest::Find()) panel->UpdateSubMoney(money.ToInt64());
  };
  TableLinks::UpdateRewardCount = [](const R_ID_REWORD_COUNT& rec) {
    if (GamePanelGiftQuest* panel = GamePanelGiftQuest::Find()) panel->UpdateCount(rec);
  };
  TableLinks::HasGiftQuestPanel = [] { return GamePanelGiftQuest::Find() != nullptr; };
}
