#pragma once
// What the legacy table's panels call of the table scene's loop. The table
// scene registers itself in `current` while it runs; with none registered the
// panels skip the call.

#include <string>

namespace platform {
class GameObject;
}
class IvIserItem;
struct stINFO_MESSAGE;

class ILegacySceneLoop {
 public:
  virtual ~ILegacySceneLoop() = default;

  static inline ILegacySceneLoop* current = nullptr;

  // The exit button of the table.
  virtual void OnClickGameExit() = 0;
  // Whether the table vibrates the device on alerts (the sound window's switch).
  virtual bool vibeFlag() const = 0;
  virtual void SetVibeFlag(bool on) = 0;
  // The focused row of the invite list; at most one.
  virtual IvIserItem* inviteFocusUser() const = 0;
  virtual void SetInviteFocusUser(IvIserItem* row) = 0;
  // A tap on an invite row, with the row's object.
  virtual void OnClickInviteList(platform::GameObject* row) = 0;
  // The invite window's confirm and cancel buttons.
  virtual void OnClickInviteOK() = 0;
  virtual void OnClickInviteCancel() = 0;
  // The older message box closed itself after its time.
  virtual void OnMsgBoxTimerEnd() = 0;
  // The menu's help button: opens the help window, or closes it when open.
  virtual void OnBtnHelp() = 0;
  // The reply window's send button: the text for the player it answers.
  virtual void SendUserMessage(const stINFO_MESSAGE& to, const std::string& text) = 0;

  // What the table view and the card arranger call.
  // The deal animation has ended.
  virtual void CardsDealEnd() = 0;
  // Whether the player of a screen seat is leaving the room.
  virtual bool isRemovePlayerCheckFlag(int player) const = 0;
  // The player handled the cards (counts against the idle-hand exit).
  virtual void SetUserActionInput() = 0;
  // Whether the divide message of the running hand arrived (a deal from the
  // start, with its animation) rather than a hand joined under way.
  virtual bool has_r_gameStart() const = 0;
  // Whether the own arranging runs in the enlarged layout.
  virtual bool isExtendModeMake() const = 0;
  // The mid-game-join and reconnect flags.
  virtual void set_middleJoin(bool on) = 0;
  virtual bool bIsReconnect() const = 0;
  virtual void setbIsReconnect(bool on) = 0;
  // The table's buttons: start the game, submit the arrangement, the invite
  // button of an empty seat.
  virtual void OnClickGameStart() = 0;
  virtual void OnClickCardSet() = 0;
  virtual void OnClickInvite() = 0;
  // A tap on the picture of screen seat 0 to 3.
  virtual void OnClickPlayer(int seat) = 0;
};
