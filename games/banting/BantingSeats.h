#pragma once
// The Capsa Banting seats: the table's own chair-state (107) and chair-change
// (108) handlers and the seat actions UserIn_Banting and UserOut_Banting,
// which share the id "UserInAndOut" + position so one seat's arrivals and
// departures play one after the other.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "platform/engine/Routine.h"
#include "table/SeatActions.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdPk.h"

class UserIn_Banting : public Kelvane::IAction, public SeatArrival {
 public:
  UserIn_Banting(int idx, std::string nick, std::int64_t have, std::int64_t gab, std::string url, int serial,
                 bool isMale, int vip);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "[UserIn] nick : " + _nick; }
  std::optional<std::string> ID() override { return "UserInAndOut" + std::to_string(_idx); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(moveTime); }

  TimeContainer moveTime;
};

class UserOut_Banting : public Kelvane::IAction {
 public:
  explicit UserOut_Banting(int idx);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "[UserOut] idx : " + std::to_string(_idx); }
  std::optional<std::string> ID() override { return "UserInAndOut" + std::to_string(_idx); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(moveTime); }

  int _idx;
  TimeContainer moveTime;
};

class Banting_ChairState : public PacketHandler {
 public:
  // The per-chair win/lose of the hand, -1 for none; sized by the chair count.
  static inline std::vector<int> st_playerWinlosecache;
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE); }
  void Func() override;
  void Handle(const R_ID_CHAIRSTATE& pk);
};

class Banting_ChairMod : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD); }
  void Func() override;
  void Handle(const R_ID_CHAIRMOD& pk);

  // Developer aids with no caller in the table.
  void TestUserIn();
  // Whether a seat view shows screen position idx.
  bool FindUser(int idx);
  void UserOut(int idx);
};
