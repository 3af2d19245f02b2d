#include "table/widgets/TableWidgetsWiring.h"

#include "table/TableLinks.h"
#include "table/widgets/GameBonusBox.h"
#include "table/widgets/GameChat.h"
#include "table/widgets/GameUserInfo.h"
#include "core/ResourcePool.h"
#include "wire/SharedRecords.h"
#include "table/widgets/GamePanelGiftQuest.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"

void TableWidgetsWiring::Install() {
  TableLinks::OpenUserInfo = [](const R_ID_USERINFO& rec) {
    return GamePopupManager::Open<GameUserInfo, R_ID_USERINFO>(rec, false) != nullptr;
  };
  TableLinks::RefillUserInfo = [](const R_ID_USERINFO& rec) {
    if (GameUserInfo* info = GameUserInfo::Open()) info->Init(rec);
  };
  TableLinks::SetupUserInfoProfile = [](const std::shared_ptr<platform::Texture>& photo) {
    if (GameUserInfo* info = GameUserInfo::Open()) info->SetupProfile(photo);
  };
  TableLinks::ShowLevelUp = [](const stLEVELUP&, platform::Vector3 position) {
    if (!ResourcePool::Instance()) return;
    LevelUpItem* item = ResourcePool::Pop<LevelUpItem>();
    item->transform()->SetPosition(position);
  };
  TableLinks::PopTipItem = [](std::int64_t amount) -> platform::GameObject* {
    if (!ResourcePool::Instance()) return nullptr;
    return ResourcePool::Pop<GameTipItem>(amount)->gameObject();
  };
  TableLinks::ReturnTipItem = [](platform::GameObject* item) {
    if (GameTipItem* tip = item ? item->GetComponent<GameTipItem>() : nullptr) tip->Back();
  };
  TableLinks::AddSystemMsg = [](const R_ID_CHATSTATE& rec) {
    if (GameChat* chat = GameChat::Instance()) chat->AddSystemMsg(rec);
  };
  TableLinks::OpenChatTab = [] {
    if (auto* tabs = platform::FindObjectOfType<GameChattingTab>(true)) tabs->OpenChat();
  };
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
  TableLinks::GoldBoxSubMoney = [](const R_ID_SUBMONEY& rec) {
    if (GameGoldBonusBox* box = GameGoldBonusBox::Find()) box->SubMoney(rec);
  };
  TableLinks::GoldBoxAddSubMoney = [](const R_ID_ADD_SUBMONEY& rec) {
    if (GameGoldBonusBox* box = GameGoldBonusBox::Find()) box->AddSubMoney(rec);
  };
  // The handler of 135 sets the box's first-message flags, then sets it up.
  TableLinks::FindTimeBonusBox = []() -> TableLinks::TimeBonusBox* {
    static TableLinks::TimeBonusBox link{
        [] {
          GameTimeBonusBox* box = GameTimeBonusBox::Find();
          return box && box->bIsUpperFlagSet;
        },
        [](bool upperFlag, bool upperOrDisabled) {
          if (GameTimeBonusBox* box = GameTimeBonusBox::Find()) {
            box->bIsUpperFlagSet = upperFlag;
            box->bIsThisUpperOrDisabled = upperOrDisabled;
          }
        },
        [](const R_ID_TIMEBONUS_BOX& rec) {
          if (GameTimeBonusBox* box = GameTimeBonusBox::Find()) box->SetupBox(rec);
        }};
    return GameTimeBonusBox::Find() ? &link : nullptr;
  };
}
