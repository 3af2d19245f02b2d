#pragma once
// The spine of the animal dice table (scene "Game42"): ADGameMain starts the
// chip systems of the default entity world, fits the camera, remembers the own
// seat serial, starts a developer replay, sets the text language, keeps the
// room connection alive across a trip to the background and tears the chip
// entities down with the scene; it also offers the table-wide operations the
// handlers share (round clean-up, music fade, seat money labels). The step
// list AnimalDiceStep sits below the room's step handler.

#include <cstdint>
#include <map>

#include "core/ResourceItemBase.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Curves.h"
#include "table/GameStepHandler.h"

namespace platform {
class Camera;
}  // namespace platform

class ADChipMovementSystem;
class ADChipMarkSystem;
class ADChipModifyingSpriteSystem;
class ADChipDestroySystem;
class ADPlayerGapNameSwitch;
class GamePlayer;

// The number of the last table step whose step method ran; kept across visits.
struct ADGameStepHandle {
  static constexpr int _STEP_MAX = 37;
  static inline int STEP = _STEP_MAX;
  static void ResetForTests() { STEP = _STEP_MAX; }
};

class ADGameMain : public ResourceItemBase {
 public:
  // The orthographic size of the root camera on a narrow screen.
  static constexpr float kNarrowScreenSize = 68.0f;
  static inline const std::string kMusicList = "MUSIC_HANDLE_TIME";

  ADChipMovementSystem* movementSystem = nullptr;
  ADChipMarkSystem* markSystem = nullptr;
  ADChipModifyingSpriteSystem* spriteModifyingSystem = nullptr;
  ADChipDestroySystem* destroySystem = nullptr;
  // The chips' travel curve, baked by the chip spawner.
  platform::AnimationCurve Curve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
  platform::Ref<platform::Camera> RootCam;
  int mySerial = -1;
  // The last gap money per seat view; the betting handlers fill it.
  std::map<GamePlayer*, std::int64_t> gapMoneysDic;
  std::map<int, platform::Ref<ADPlayerGapNameSwitch>> gapScripts;
  bool bJoinMiddleOfGame = true;
  // How often the app went to the background; the seconds handler reads and resets it.
  float pausedTime = 0;
  bool bIsPaused = false;
  bool bIsFocused = false;
  float focusTime = 0;
  float outStandardTime = 11;
  // Real time since start at the last pause.
  double backgroundTime = 0;
  std::map<int, int> playersBettingCount;

  // The scene's one main component; none outside the table.
  static ADGameMain* Find();

  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  // The round clean-up of the shuffle-end and clear steps.
  void ClearAll();
  // Fades the music to volume over time seconds unless it is there already.
  void HandleBackgroundMusicWithDelay(float volume, float time);
  // Hides the seat's gap label; the amount is not shown at this table.
  void SetPlayerGapMoney(GamePlayer* player, std::int64_t endGap);
  // The seat's money; the own seat's also goes to "MyInfo".
  void SetPlayerHaveMoney(GamePlayer* player, std::int64_t startHave, std::int64_t EndHave);
  void SetPlayerHaveMoney(GamePlayer* player, std::int64_t EndHave) { SetPlayerHaveMoney(player, EndHave, EndHave); }
  // Counts the seat's gap label from start to end over 0.5 s ("N0").
  void GapNumberTween(GamePlayer* player, std::int64_t start, std::int64_t end, float tweenTime);
  // The all-in animation at a seat's anchor, left standing or played once;
  // nothing for a seat that no seat view shows.
  void PlayAllInEffect(int playerIndex, bool bStaying, bool bIsMine);
  void EnableMarkSystem(bool bEnable);
  void EnableSpriteModifySystem(bool bEnable);
  void EnableDestroySystem(bool bEnable);

 private:
  void CreateSystems();
  void SetupScreenCut();
  // Adds the measured real-time absence to the room's silence counter, once per pause.
  void AddBackgroundGap();
};

// The table's step list, AnimalDiceStep, is in ADGameStep.h.
