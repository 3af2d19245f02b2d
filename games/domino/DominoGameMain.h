#pragma once
// The spine of the Domino table (scene "Game37"): the controller that holds
// what every Domino handler shares (the server's animation times, the own
// serial and nickname used in requests, the last step, the round flags), the
// clean-up between rounds, the background watch that drops the table after a
// long absence, and the bone colour switch; the step list the room's step
// message drives; the seat handlers of the chair messages with their seat
// actions; the first-player notice handler; and the room's option title.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/MonoSingleton.h"
#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/domino/DominoMessages.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "table/GameStepHandler.h"
#include "table/GameUtils.h"
#include "table/SeatActions.h"
#include "table/TimingTable.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdPk.h"

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

class Domino_PlayerPos;
class GamePlayer;
class MenuButtonState;

class Domino_GameMain : public MonoSingleton<Domino_GameMain> {
 public:
  // An absence in the background longer than this ends the room connection.
  static constexpr std::chrono::seconds kBackgroundLimit{15};
  // Seconds of the first-player result show when it is skipped.
  static constexpr float SUN_RESULT_SHOW_TIME = 3.0f;

  platform::Ref<MenuButtonState> setColorButtonState;
  // The server's animation times: the first value of a key holds for the
  // scene's life; a key never received reads 0.5 s.
  table::TimingTable timeList{"domino", 0.5f, table::TimingTable::OnMissing::Quiet};
  bool bMidJoinForSunChoiceSkipping = true;
  bool bSunChoiceReceived = false;
  platform::Vector2 upperPlayerGroupPos{0, 0};
  bool bUpperPlayerSet = false;
  std::vector<st37_REGPLACE> BoneRegPlaces;
  Domino::GAME_STEP_37_NEW gStep = Domino::GAME_STEP_37_NEW::IS_STOP;
  std::array<platform::Ref<Domino_PlayerPos>, 4> players;
  int nMySerial = -1;
  std::string szMyID;
  bool bMiddleJoin = false;
  bool bPauseOn = false;
  bool bFocusOn = false;
  // When the app went to the background; none while it has not since the last return.
  std::optional<platform::Time::Clock::time_point> focusTime;
  platform::Ref<platform::CanvasGroup> waitImageAlpha;
  bool bIsWaitPlaying = false;
  // The full length of a turn, from step 20.
  float currentUserTotalTime = 0;

  // The first-player choice panel's part of the clean-up and of the colour
  // switch; filled by the panel when the scene has one.
  std::function<void()> clearChoicePanel;
  std::function<void()> choicePanelColorChanged;

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  float GetTime(Domino::EM_TIME_37 idx) const { return timeList.GetTime(static_cast<int>(idx)); }
  bool CheckTimeExist(Domino::EM_TIME_37 idx) const { return timeList.Has(static_cast<int>(idx)); }
  void AddTime(const stTIME& t) { timeList.AddTime(t); }
  void AddTimes(const std::vector<stTIME>& list) { timeList.AddTimes(list); }
  void SetStep(int step) { gStep = static_cast<Domino::GAME_STEP_37_NEW>(step); }

  void ClearAll();
  void DisplayWaitMessageAlphaPing(float waitTime);
  void StopWaitMessageAlphaPing();
  void OnSetColorButtonClicked();
  // The own serial from the room-entry acknowledgement and the nickname from
  // the own profile, each when the client holds it.
  void IntoRoomInfoSet();

  // The seat view at a screen position; none outside 0 to 3 or when unset.
  Domino_PlayerPos* Player(int position) const;

 private:
  platform::Routine PadwarningAlphaRoutine();
  platform::Coroutine waitRoutine_;
};

class Domino_Step : public StepListOf<Domino_Step> {
 public:
  void Bind(Table& t) override;
  void Stop(float seconds);
  void StartWait(float seconds);
  void ChoiceCard(float seconds);
  void RegisterBone(float seconds);
};

// Seats a player arriving at a position: the seat view (refilled, or a fresh
// one from the pool when the position never had one) slides to its place.
class UserIn_Domino : public Kelvane::IAction, public SeatArrival {
 public:
  UserIn_Domino(int idx, std::string nick, std::int64_t have, std::int64_t gab, std::string url, int serial,
                bool isMale, int vip);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "domino user in " + std::to_string(_idx); }
  std::optional<std::string> ID() override { return "UserInOut" + std::to_string(_idx); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(moveTime); }

  TimeContainer moveTime;
};

// Slides the seat view of a departing player out and clears it, unless
// somebody sat down there meanwhile.
class UserOut_Domino : public Kelvane::IAction {
 public:
  explicit UserOut_Domino(int idx);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "domino user out " + std::to_string(_idx); }
  std::optional<std::string> ID() override { return "UserInOut" + std::to_string(_idx); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(moveTime); }

  TimeContainer moveTime;
  int _idx;
};

class Domino_ChairState : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE); }
  void Func() override;
  void Handle(const R_ID_CHAIRSTATE& pk);
};

class Domino_ChairMod : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD); }
  void Func() override;
  void Handle(const R_ID_CHAIRMOD& pk);
};

// The first player of the round: read and dropped.
class Domino_CurrentSun : public PacketHandler {
 public:
  COMMON_ID_PK key = COMMON_ID_PK::R_ID_CURRENTSUN;
  void Awake() override { pkNumber = static_cast<std::int32_t>(key); }
  void Func() override;
};

// The room's ante and the text of its rule.
class Domino_OptionTitle : public platform::Behaviour {
 public:
  platform::Ref<platform::Image> title;
  std::vector<platform::Ref<platform::Image>> sprites;
  platform::Ref<platform::Text> optionText;
  platform::Ref<platform::Text> anteText;

  void Start() override;
  // The text key of a room rule.
  static const char* OptionKey(int rule);
};

// The Domino seat helpers the handlers share.
namespace domino {
// The screen position of a serial from a peer; -1, with a logged warning
// naming what, for a serial outside the room's chairs or before the room's
// seat data is set.
int PositionOf(int serial, const char* what);
// The room rule of the room-entry acknowledgement (1 draw, 2 block, 3
// mission, 4 pass-pay); 0 without one.
int RoomRule();
// The table's time for a key; 0.5 s before the table is set up.
float TimeOf(Domino::EM_TIME_37 key);
// The screen position of a peer's serial that has a seat view; -1, with a
// logged warning, otherwise.
int SeatPosition(int serial, const char* what);
// The seat view shown at a position; none for -1.
GamePlayer* PanelAt(int position);
// The seat's anchor, where coin flights start and end; the seat view's own
// place when the anchor is missing.
platform::Vector3 AnchorOf(const Domino_PlayerPos* seat);
// Tops the stack up to `needed` containers still to hand out, so that a hand
// larger than the stack was sized for still moves over its timers (and a
// cancel still reaches them).
void EnsureCount(const TimeContainer::Stack& stack, int needed, float time, const std::string& id);
}  // namespace domino
