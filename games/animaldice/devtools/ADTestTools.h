#pragma once
// The animal dice table's tools for automatic play and testing: an auto-bet
// switch, a harness that sets chip values, spawns chips and plays bet sounds
// without a server, a pointer and canvas test, a do-nothing action and an
// empty component. Their entries are bound to buttons, pointer events or
// registered by name; nothing of a round calls them. The app binds them into
// the scene only in a developer-tools build.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourceItemBase.h"
#include "games/animaldice/ADBetPlace.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventSystem.h"

namespace platform {
class Canvas;
class Button;
class Image;
}  // namespace platform

class Rotation;
struct TableSceneParts;

// The auto button's state shared by the auto-bet components: the switch, the
// spinning icon and the button's two images, which take pictures [0] and [1]
// while off and [2] and [3] while on.
class ADAutoSwitchBase : public ResourceItemBase {
 public:
  bool bIsAuto = false;
  platform::Coroutine autoRoutine;
  platform::Ref<Rotation> rotationScript;
  platform::Ref<platform::Image> autoAImage;
  platform::Ref<platform::Image> autoRotateImage;
  std::vector<std::string> autoPrepSprite;
  float minBettingInterval = 0;
  float maxBettingInterval = 0;

 protected:
  // Flips the switch, starting `routine` when it turns on (after stopping a
  // routine still running). Raises when the button has fewer than four pictures.
  void Toggle(platform::Routine (*make)(ADAutoSwitchBase&));
  void ShowPictures(bool on);
};

class ADClientAuto : public ADAutoSwitchBase {
 public:
  ADClientAuto() {
    minBettingInterval = 0.02f;
    maxBettingInterval = 0.03f;
  }
  void Awake() override;

  // The auto button: on starts StartAutoRoutine(1, minBettingInterval).
  void OnAutoButtonClick();
  // Bets by itself while on: a random place, always the first chip kind,
  // `iterationCount` taps after a random wait.
  platform::Routine StartAutoRoutine(int iterationCount, float bettingMinInterval);
  // The same switch with a routine that only waits; it shows nothing.
  void StartReqTabRoutine(int iterationCount);
  platform::Routine StartReqTabAutoRoutine(int iterationCount);
  // The auto-play request with state 0.
  void SendAuto();
};

class ADTest_2 : public ADAutoSwitchBase {
 public:
  // Bets sent by the auto routine, across instances.
  static inline std::int32_t REGISTER_COUNT = 0;
  bool bIsSoundRoutineOn = false;
  platform::Coroutine soundRoutine;

  ADTest_2() {
    minBettingInterval = 0.0002f;
    maxBettingInterval = 6.0f;
  }
  void Awake() override;

  // Chip values 1,000, 2,000, 10,000 and 20,000 and one chip template per
  // table-chip picture, without marking the values as the room's. A second
  // call finds the templates stored and changes nothing (logged).
  void ChipSetting();
  // One chip of the selected button's kind from that button to the board
  // registered under `boardId`, and 1,000 more on the place's own bet.
  void OnBetting(const std::string& boardId);
  void OnBettingForAuto(const std::string& boardId);
  // The place forms: only the 1,000 more, and only the board look-up.
  void OnBetting(eADBetPlace betPlace);
  void OnBettingForAuto(eADBetPlace betPlace);
  // Every chip that is not lost fades out and is removed; the own bets' labels hide.
  void DisableBettingLabel();
  void OnAutoButtonClick();
  // Sends bet requests directly, without the tap checks, while the betting
  // countdown shows more than 1.
  platform::Routine StartAutoRoutine(int iterationCount, float bettingMinInterval);
  void StartSoundPlayRoutine(bool bEnable);
  void StartSoundForcefully();

 private:
  platform::Routine SoundRoutine();
  // The chip spawn of OnBetting/OnBettingForAuto; the board, when found.
  class ADBettingBoardTag* SpawnOneChip(const std::string& boardId);
};

// Pointer and canvas test: the image turns red while pressed and blue when released.
class ADTest_1 : public platform::Behaviour,
                 public platform::IPointerDownHandler,
                 public platform::IPointerUpHandler,
                 public platform::IPointerExitHandler {
 public:
  static inline const std::string kSortingLayer = "WorldForward";
  static constexpr int kSeatSortingOrder = 6055;
  platform::Ref<platform::Canvas> tempCanvas;
  platform::Ref<platform::Button> tempButton;
  platform::Ref<platform::Image> tempImage;
  bool tempDownBool = false;
  bool tempExitBool = false;

  void Awake() override;
  void OnPointerDown(platform::PointerEventData&) override;
  void OnPointerUp(platform::PointerEventData&) override;
  void OnPointerExit(platform::PointerEventData&) override;
  void TestCanvasChange();
  // The first seat's view turns transparent, then the canvas change with order 6055.
  void TestCanvasChange2();
  void TestOnpress() {}

 private:
  void Released();
};

// A do-nothing action of the action queue.
class ADTestBettingAction : public Kelvane::IAction {
 public:
  static inline std::int32_t REGISTER_COUNT = 0;
  int testInt = 1;
  std::int32_t tempVariable = 0;

  ADTestBettingAction() : tempVariable(REGISTER_COUNT++) {}
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "[R_09_ADBettingAction]" + std::to_string(REGISTER_COUNT); }
  std::optional<std::string> ID() override { return std::nullopt; }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override;
};

// An empty component.
class ADTestDisableComponent : public platform::Behaviour {
 public:
  void Start() override {}
  void Update() override {}
};

// Adds the tools to the animal dice scene built from these parts (after the scene's own parts).
void BindAnimalDiceDevTools(TableSceneParts& parts);
