#pragma once
// The Hold'em seats follow the room's chair messages: a chair change (108)
// seats or unseats a player and, for the own player, turns the whole table
// so that the own chair is at the bottom; a departure from the room (103)
// slides the seat out. A spectator sees sit-down buttons on the empty chairs;
// the controls of a seated player switch off while watching. The chair
// snapshot (107) is Holdem_ChairState (HoldemPlayer.h).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/holdem/HoldemUtil.h"
#include "platform/engine/Event.h"
#include "table/CommonHandlers.h"
#include "table/SeatActions.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"

class GamePlayer;
class TableScene;

namespace platform {
class Button;
}

namespace Holdem_UGUI {

class Holdem_ChairMod : public PacketHandler {
 public:
  // Raised with true when the own player starts watching, false when seated.
  platform::Event<bool> onObserve;

  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD); }
  void Func() override;
  void Handle(const R_ID_CHAIRMOD& pk);
};

class Holdem_OtherPlayerLeft : public FixedHandler<COMMON_ID_PK::R_ID_OTHERPLAYERLEFT> {
 public:
  bool openShop = false;
  bool isReturnPlayerItem = true;
  void Func() override;
  void Handle(const R_ID_OTHERPLAYERLEFT& pk);
};

// A spectator's button on an empty chair, registered as "Player" + position.
class HoldemSitDownButton : public ResourceItemBase, public IHoldemSpectator {
 public:
  int roomIdx = -1;
  platform::Ref<platform::GameObject> face;

  // Asks the server for the buy-in of this chair.
  void SitDown();
  void SetSpectator(bool isSpectator) override;
  void Show(bool shown);
  bool IsShown() const;

  static HoldemSitDownButton* At(int position);
};

// Buttons only a seated player may use.
class HoldemSpactatorEnabler : public platform::Behaviour, public IHoldemSpectator {
 public:
  std::vector<platform::Ref<platform::Button>> buttons;
  void SetSpectator(bool isSpectator) override;
};

class UserIn : public Kelvane::IAction, public SeatArrival {
 public:
  UserIn(int idx, std::string nick, std::int64_t have, std::int64_t gab, std::string url, int serial, bool isMale,
         int vip);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "[UserIn] " + _nick; }
  std::optional<std::string> ID() override { return "UserInOut" + std::to_string(_idx); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_move); }

  TimeContainer _move;
};

class UserOut : public Kelvane::IAction {
 public:
  UserOut(GamePlayer* view, int idx, std::string nick);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "[UserOut] " + _nick; }
  std::optional<std::string> ID() override { return "UserInOut" + std::to_string(_idx); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_move); }

  platform::Ref<GamePlayer> _view;
  int _idx;
  std::string _nick;
  TimeContainer _move;
};

// Turns the table when the own player sits down (isIn) or stands up. The
// room dispatcher takes no message while the seats move.
class UserReposition : public Kelvane::IAction {
 public:
  UserReposition(int oldSerial, int mySerial, bool isIn);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "Reposition"; }
  std::optional<std::string> ID() override { return std::string("Reposition"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Main", "Divide"}; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_move); }

  int _old;
  int _my;
  bool _isIn;
  TimeContainer::Stack _move;

  // Moves every seat and what lies at it to the positions under the new own
  // serial; returns the last seat view's move.
  platform::Coroutine Relayout(int oldOwnPosition);
  // Shows the sit-down button of every shown chair without a seat view.
  static void ShowFreeSitButtons();
};

class UserHideNoSinglePlayText : public Kelvane::IAction {
 public:
  explicit UserHideNoSinglePlayText(int idx) : _idx(idx) {}
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "UserHideNoSinglePlayText"; }
  std::optional<std::string> ID() override { return std::string("UserOut"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(); }
  int _idx;
};

// The seat handlers, on the game's handler object.
void AddHoldemSeatingHandlers(platform::GameObject* on);
// The sit-down buttons, "Center" and the spectator enabler.
void BuildHoldemSeating(TableScene& scene);

}  // namespace Holdem_UGUI
