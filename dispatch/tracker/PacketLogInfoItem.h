#pragma once
// A data asset of the replay tool: the template of one entry of a log list.

#include "platform/engine/GameObject.h"

struct PacketLogInfoItem {
  platform::Template itemTemplate;
};
