#pragma once
// VIP frames: a VIP level's frame pictures and placement, applied to the frame
// around a player's picture.

#include <map>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class UGUIButtonChildImageSwap;

struct VipInfoData {
  int vipIdx = 0;
  std::string normal;
  std::string press;
  platform::Vector3 localPosition{0, 0, 0};
  platform::Vector3 localScale{1, 1, 1};
};

class VipInfo : public MonoSingleton<VipInfo> {
 public:
  std::vector<VipInfoData> vipInfoList;
  std::map<int, VipInfoData> m_dic;

  // Builds m_dic; a level listed twice is a developer error and keeps its first entry.
  void Awake() override;
  // A missing frame: nothing. A level without data (or no VipInfo in the
  // scene) hides the frame; otherwise the frame shows that level's pictures
  // at their native size, position and scale.
  static void SetVipImage(UGUIButtonChildImageSwap* vipFrame, int vip);
  // The VIP table the scenes that show players load: the lobby and the tables.
  static const std::vector<VipInfoData>& Frames();
  // Adds the scene's VipInfo with that table to an object.
  static VipInfo* Place(platform::GameObject* on);
  // A hidden VIP frame of the given size centred over a player's picture.
  static UGUIButtonChildImageSwap* BuildFrame(platform::GameObject* picture, float size);
  // A hidden VIP frame behind a player's picture, scaled so that the frame's
  // native size spans `size`: it shows as a border around a smaller picture.
  static UGUIButtonChildImageSwap* BuildFrameBehind(platform::GameObject* picture, float size);
};
