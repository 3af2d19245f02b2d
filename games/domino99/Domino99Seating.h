#pragma once
// The Domino99 seats: the full seat list (107) sizes the table to 5 or 7
// seats and places every chair; a seat change (108) queues the seat actions
// UserIn, UserOut and UserReposition; a player leaving the room (103); the
// sit buttons of a spectator; the server's sit-down and stand-up refusals.
// The table is drawn turned so that the own seat is at screen position 0; a
// spectator sees serial n at position n.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/domino99/Domino99Messages.h"
#include "table/CommonHandlers.h"
#include "table/SeatActions.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"

class TableScene;

namespace Domino99 {

class Domino99_ChairState : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE); }
  void Func() override;
  static void Handle(const R_ID_CHAIRSTATE& pk);
  // Shows positions 0 to maxPlayer - 1 with that seat count's layouts;
  // false (with a developer error) for a count other than 5 or 7.
  static bool SetupPlayer(int maxPlayer);
  // The own seat's layout at position 0 when seated, the plain one when watching.
  static void SetupMyPlayer();
};

class Domino99_ChairMod : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD); }
  void Func() override;
  static void Handle(const R_ID_CHAIRMOD& pk);
};

class Domino99_OtherPlayerLeft : public FixedHandler<COMMON_ID_PK::R_ID_OTHERPLAYERLEFT> {
 public:
  bool openShop = false;
  void Func() override;
  void Handle(const R_ID_OTHERPLAYERLEFT& pk);
};

// The server refused a sit-down (390202) or a stand-up (390205): its text in
// the table's message box.
class Domino99_SitErr : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO99_PK::R_39_SITERR); }
  void Func() override;
};
class Domino99_StandupErr : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO99_PK::R_39_STANDUPERR); }
  void Func() override;
};
// Opens the message box with the server's text, shown as written.
void ShowServerMessage(const std::string& text);

// A spectator's button on an empty seat, registered as "Player" + position.
class Domino99_SitButton : public ResourceItemBase {
 public:
  int serial = -1;
  void SitDown();
  // The button registered at a position; none when absent.
  static Domino99_SitButton* At(int position);
  void Show(bool shown);
};

class UserIn : public Kelvane::IAction, public SeatArrival {
 public:
  UserIn(int idx, std::string nick, std::int64_t have, std::int64_t gab, std::string url, int serial, bool isMale,
         int vip);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "[UserIn] nick : " + _nick; }
  std::optional<std::string> ID() override { return scriptableID; }
  std::optional<std::vector<std::string>> CancelID() override { return scriptableCancel; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(moveTime); }

  std::string scriptableID = "UserIn";
  std::vector<std::string> scriptableCancel{"UserOut"};
  TimeContainer moveTime;
  TimeContainer alphaTime;
};

class UserOut : public Kelvane::IAction {
 public:
  explicit UserOut(int serial);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "[UserOut] idx : " + std::to_string(_idx); }
  std::optional<std::string> ID() override { return scriptableID; }
  std::optional<std::vector<std::string>> CancelID() override { return scriptableCancel; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(std::vector<TimeContainer>{moveTime, alphaTime}); }

  std::string scriptableID = "UserOut";
  std::vector<std::string> scriptableCancel;
  TimeContainer moveTime;
  TimeContainer alphaTime;
  int _idx = -1;
  int _serial;
};

class UserReposition : public Kelvane::IAction {
 public:
  UserReposition(int oldSerial, int mySerial, bool isIn);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "Reposition"; }
  std::optional<std::string> ID() override { return std::string("Reposition"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Main", "Divide"}; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_move); }

  TimeContainer::Stack _move;
  int _mySerial;
  int _old;
  bool _isIn;

 private:
  void Relayout();
};

// Every seating handler, on one object.
void AddDomino99SeatingHandlers(platform::GameObject* on);
// The seat layouts for 5 and 7 seats, the sit buttons, "CardList" and the
// stand-up and exit buttons.
void BuildDomino99Seating(TableScene& scene);

}  // namespace Domino99
