#pragma once
// The quest codes whose progress counts seconds; the lobby's and the table's
// quest lists show them in minutes.

#include <string>
#include <vector>

inline const std::vector<std::string> kTimeQuestCodes = {"QT_PLAYTIME_DAY", "QT_PLAYTIME_WEEK", "QT_PLAYTIME_MONTH"};
