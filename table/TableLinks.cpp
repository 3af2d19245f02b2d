/*
 * Reports and clears the table framework's links to its widgets. Both functions spell out the same
 * nineteen entries by hand, so a link added to the struct has to be added here too, or it is
 * missing from the report.
 */
#include "table/TableLinks.h"

// Each flag is read at the moment of the call, so a part installed later shows up only in a new
// list. The names are string literals, which keeps the pointers valid after the list is gone.
std::vector<std::pair<const char*, bool>> TableLinks::Hooks() {
  return {
      {"AddSystemMsg", static_cast<bool>(AddSystemMsg)},
      {"OpenChatTab", static_cast<bool>(OpenChatTab)},
      {"OpenUserInfo", static_cast<bool>(OpenUserInfo)},
      {"RefillUserInfo", static_cast<bool>(RefillUserInfo)},
      {"SetupUserInfoProfile", static_cast<bool>(SetupUserInfoProfile)},
      {"SetupQuest", static_cast<bool>(SetupQuest)},
      {"SetupGift", static_cast<bool>(SetupGift)},
      {"UpdateSubMoney", static_cast<bool>(UpdateSubMoney)},
      {"UpdateRewardCount", static_cast<bool>(UpdateRewardCount)},
      {"HasGiftQuestPanel", static_cast<bool>(HasGiftQuestPanel)},
      {"GoldBoxSubMoney", static_cast<bool>(GoldBoxSubMoney)},
      {"GoldBoxAddSubMoney", static_cast<bool>(GoldBoxAddSubMoney)},
      {"FindTimeBonusBox", static_cast<bool>(FindTimeBonusBox)},
      {"ShowLevelUp", static_cast<bool>(ShowLevelUp)},
      {"PopTipItem", static_cast<bool>(PopTipItem)},
      {"ReturnTipItem", static_cast<bool>(ReturnTipItem)},
      {"SetVipImage", static_cast<bool>(SetVipImage)},
      {"InitTutorialPanel", static_cast<bool>(InitTutorialPanel)},
      {"LogUnlockAchievement", static_cast<bool>(LogUnlockAchievement)},
  };
}

// Emptying the entries turns every flag in Hooks() false again, so handlers installed by one test
// don't carry over into the next.
void TableLinks::ResetForTests() {
  AddSystemMsg = nullptr;
  OpenChatTab = nullptr;
  OpenUserInfo = nullptr;
  RefillUserInfo = nullptr;
  SetupUserInfoProfile = nullptr;
  SetupQuest = nullptr;
  SetupGift = nullptr;
  UpdateSubMoney = nullptr;
  UpdateRewardCount = nullptr;
  HasGiftQuestPanel = nullptr;
  GoldBoxSubMoney = nullptr;
  GoldBoxAddSubMoney = nullptr;
  FindTimeBonusBox = nullptr;
  ShowLevelUp = nullptr;
  PopTipItem = nullptr;
  ReturnTipItem = nullptr;
  SetVipImage = nullptr;
  InitTutorialPanel = nullptr;
  LogUnlockAchievement = nullptr;
}
