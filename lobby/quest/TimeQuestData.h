#pragma once
// The list of quest codes whose progress counts seconds, shown as minutes by
// the lobby's quest popup and the table's quest panel alike.

#include <string>
#include <vector>

struct TimeQuestData {
  std::vector<std::string> timeKeyList;
};

// The list the build ships: the daily, weekly and monthly play-time quests.
inline const TimeQuestData& ShippedTimeQuests() {
  static const TimeQuestData shipped{{"QT_PLAYTIME_DAY", "QT_PLAYTIME_WEEK", "QT_PLAYTIME_MONTH"}};
  return shipped;
}
