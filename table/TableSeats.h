#pragma once
// The contract of the two seat messages every game handles: the chair state
// (R_ID_CHAIRSTATE, 107) seats every player at once, the chair change
// (R_ID_CHAIRMOD, 108) seats or unseats one. A game fills a SeatRules table
// with its own user-in and user-out actions (and its spectator and host-mark
// choices) and places Common_ChairState and Common_ChairMod with it, or calls
// ApplyChairState / ApplyChairMod from handlers of its own.

#include <functional>
#include <memory>
#include <optional>

#include "core/ActionPlayer.h"
#include "dispatch/PacketHandler.h"
#include "table/GameUtils.h"
#include "wire/room/CommonIdMessages.h"

struct SeatRules {
  // The action that seats a player at a position (default: UserIn).
  std::function<std::shared_ptr<Kelvane::IAction>(const GamePlayerInitData& data)> userIn;
  // The action that unseats the player at a position (default: Exit, not
  // returning the view to the pool).
  std::function<std::shared_ptr<Kelvane::IAction>(int position)> userOut;
  // The table shows host marks.
  bool hostMarks = false;
  // The own serial of a spectator, given the chair count (at least the chair
  // count); none: the game admits no spectators.
  std::function<int(int maxPlayer)> spectatorSerial;
};

// What a chair change does to the seats of a table without spectators.
struct ChairChange {
  enum class Kind { None, Leave, Arrive };
  Kind kind = Kind::None;
  int position = -1;  // the seat left or taken
};

class TableSeats {
 public:
  // Reads a chair change. 99, 255 and -1 name no chair on their side; a
  // serial that maps to no seat (or any serial before the seats are known)
  // spoils the whole change, logged with `what`, so nobody is seated or
  // unseated on a guess.
  static ChairChange ReadChairChange(const R_ID_CHAIRMOD& pk, const std::string& what);
  // The seat view data of a chair at a position.
  static GamePlayerInitData InitData(const stCHAIR& chair, int position);
  static void ApplyChairState(const R_ID_CHAIRSTATE& pk, const SeatRules& rules);
  static void ApplyChairMod(const R_ID_CHAIRMOD& pk, const SeatRules& rules);
};

class Common_ChairState : public PacketHandler {
 public:
  SeatRules rules;
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE); }
  void Func() override;
};

class Common_ChairMod : public PacketHandler {
 public:
  SeatRules rules;
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD); }
  void Func() override;
};
