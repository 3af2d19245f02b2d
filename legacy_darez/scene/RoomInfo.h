#pragma once
// The room information bar of the older table: room title, ante, mission
// title, option and room marks, the signal level and the submit button's label.

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

class RoomInfo : public platform::Behaviour {
 public:
  static inline platform::Ref<RoomInfo> Instance;
  static constexpr uint32_t ActExitInfo = 1;
  static constexpr uint32_t ActCutTimeInfo = 2;

  platform::Ref<platform::WidgetLabel> mTitle;
  platform::Ref<platform::WidgetLabel> mMoney;
  platform::Ref<platform::WidgetLabel> uMission;
  std::array<platform::Ref<platform::WidgetSprite>, 4> mOp;
  platform::Ref<platform::WidgetSprite> goldMark;
  platform::Ref<platform::WidgetSprite> privateMark;
  platform::Ref<platform::WidgetSprite> usSignalLevel;
  // The label of the table view's submit button, set by the view.
  platform::Ref<platform::WidgetLabel> ulBtnSetOK;
  uint32_t activeMode = 0;
  // The room's play-time limit in seconds, 0 for none; set by the scene.
  int cutNowTime = 0;
  float cutTimeStartTick = 0;
  bool bOpenInfoMenu = false;
  // The bar's sound and help buttons, at these local places.
  std::array<float, 3> posBtnSound{535, -24, -1};
  std::array<float, 3> posBtnHelp{590, -24, -1};
  platform::Ref<platform::GameObject> btnSound, btnHelp;

  static RoomInfo* Build(platform::Transform* parent);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetRoomTitile(const std::string& title);
  void SetRoomAnte(int64_t score);
  void EnableOption(int index, bool onOff);
  void SetMissionTitle(const std::string& text);
  void SetPrivateRoom(bool onOff);
  // Level 0 to 3 (clamped).
  void SetSignalLevel(int level);
  int signalLevel() const { return signalLevel_; }
  bool isGameTimeOver() const;
  // Toggles the help window; opens the sound option window.
  void OnBtnHelp();
  void OnBtnSound();

 private:
  int signalLevel_ = 3;
};
