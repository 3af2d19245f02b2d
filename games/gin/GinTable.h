#pragma once
// What holds the Gin Rummy table (scene "Game43") together: the step list the
// room's step message drives, whose only bound step is the stop of a round;
// the stop action that ends every animation and clears the table; the seat
// handlers of the chair messages with their user-in and user-out actions; and
// the start and seconds messages, which are read and dropped.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/gin/GinMessages.h"
#include "table/GameStepHandler.h"
#include "table/SeatActions.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdPk.h"

class GamePlayer;

// The step list: step 0 (IS_STOP) plays Stop as action "IS_STOP" (cancelling
// the empty id); every other step only sets the room step.
class Gin_Step : public StepListOf<Gin_Step> {
 public:
  // The parts of the table the stop clears beside the fade and the pools.
  // Each is filled by the scene part it clears; an unfilled one is skipped.
  std::function<void()> clearGuide;     // the guide's arrows, text and once-per-round flags
  std::function<void()> clearBoard;     // deck and discard pile
  std::function<void()> clearHand;      // the own hand: hand step IS_STOP, lists, flags, points
  std::function<void()> clearResult;    // the result view
  std::function<void()> clearDropList;  // the discard-list panel
  std::function<void()> clearSeats;     // every seat view whose pad shows

  void Bind(Table& t) override;
  // Queues the stop action; the step time is not used.
  void Stop(float seconds);

  // The scene's step list; none outside a Gin scene.
  static Gin_Step* Get();
};

// The stop of a round: ends every playing action, fades the overlay out,
// clears the table's parts and returns every group and card to the pool, all
// in one frame.
class Gin_StopAction : public Kelvane::IAction {
 public:
  Gin_StopAction() : _tcFade("CLEAR", 0.2f, false) {}

  platform::Routine ActionRoutine() override;
  std::string Log() override { return "A[IS_STOP]"; }
  std::optional<std::string> ID() override { return std::string("Card"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_tcFade); }

  TimeContainer _tcFade;
};

// Seats a player arriving at a position: the position's seat view (refilled,
// or a fresh one from the pool when the position has none) slides to the
// position's shown anchor over 1 s, following it.
class UserIn_Gin : public Kelvane::IAction, public SeatArrival {
 public:
  UserIn_Gin(int idx, std::string nick, std::int64_t have, std::int64_t gab, std::string url, int serial,
             bool isMale, int vip);

  platform::Routine ActionRoutine() override;
  std::string Log() override { return "[UserIn] nick : " + _nick; }
  std::optional<std::string> ID() override { return "UserInOut" + std::to_string(_idx); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(moveTime); }

  TimeContainer moveTime;
};

// Slides the seat view of a departing player to its hidden anchor over 1 s
// and resets it there, unless a user-in refilled it meanwhile.
class UserOut_Gin : public Kelvane::IAction {
 public:
  explicit UserOut_Gin(int idx) : moveTime(1.0f), _idx(idx) {}

  platform::Routine ActionRoutine() override;
  std::string Log() override { return "[UserOut] idx : " + std::to_string(_idx); }
  std::optional<std::string> ID() override { return "UserInOut" + std::to_string(_idx); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(moveTime); }

  TimeContainer moveTime;
  int _idx;
};

// The chair state (107): the seats laid out at once.
class Gin_ChairState : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE); }
  void Func() override;
  void Handle(const R_ID_CHAIRSTATE& pk);
  // Debug round driver: two chairs (serials 0 and 1, "USER" + serial, 10000
  // gold, state 3), the own serial 0, no voice.
  // (Developer tools: defined in devtools/, never called in play.)
  void Test();
};

// The chair change (108): one user-in or user-out action, or nothing.
class Gin_ChairMod : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD); }
  void Func() override;
  void Handle(const R_ID_CHAIRMOD& pk);
  // Debug round driver: user-in actions for positions 0 and 2.
  // (Developer tools: defined in devtools/, never called in play.)
  void Test();
};

// The round's start (430201): read and dropped.
class Gin_GameStart : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_GAMESTART); }
  void Func() override;
};

// The server's clock tick (430202): read and dropped.
class Gin_Sec : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_SEC); }
  void Func() override;
};

// Adds the handlers above to the scene's game handler object.
void AddGinTableHandlers(platform::GameObject* host);
