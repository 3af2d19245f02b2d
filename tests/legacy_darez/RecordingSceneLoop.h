/*
 * Takes the scene loop's place behind the panels: a test points ILegacySceneLoop::current at one,
 * drives a panel and then reads what arrived. Handlers only count or append, so a press has no
 * further effect on a scene. Flags also work the other way, since a test can set them and the
 * overridden getters hand them to the panels.
 */
#pragma once
// A scene loop that records what the legacy table's panels call.

#include <string>
#include <utility>
#include <vector>

#include "legacy_darez/lobby_panels/LegacySceneLoop.h"
#include "wire/info/InfoRecords.h"

struct RecordingSceneLoop : ILegacySceneLoop {
  int exits = 0, timerEnds = 0, inviteOks = 0, inviteCancels = 0, helpToggles = 0;
  std::vector<std::pair<std::string, std::string>> sentMessages;  // nick, text
  bool vibe = false;
  IvIserItem* focus = nullptr;
  std::vector<platform::GameObject*> inviteTaps;
  void OnClickGameExit() override { ++exits; }
  bool vibeFlag() const override { return vibe; }
  void SetVibeFlag(bool on) override { vibe = on; }
  IvIserItem* inviteFocusUser() const override { return focus; }
  void SetInviteFocusUser(IvIserItem* row) override { focus = row; }
  void OnClickInviteList(platform::GameObject* row) override { inviteTaps.push_back(row); }
  void OnClickInviteOK() override { ++inviteOks; }
  void OnClickInviteCancel() override { ++inviteCancels; }
  void OnMsgBoxTimerEnd() override { ++timerEnds; }
  void OnBtnHelp() override { ++helpToggles; }
  // Keeps the nick and the text only; the id and the message type have to be checked on the window
  // itself.
  void SendUserMessage(const stINFO_MESSAGE& to, const std::string& text) override {
    sentMessages.emplace_back(to.stFROMPROFILE.szNICK, text);
  }

  int dealEnds = 0, userInputs = 0;
  bool removing[4] = {false, false, false, false};
  // The game counts as started unless a test says otherwise; the other three flags begin as false.
  bool gameStart = true, extendMake = false, middleJoin = false, reconnect = false;
  void CardsDealEnd() override { ++dealEnds; }
  // The range check stands before the array access, so seat -1 or 4 gives false and does not read
  // outside the four entries.
  bool isRemovePlayerCheckFlag(int player) const override {
    return player >= 0 && player < 4 && removing[player];
  }
  void SetUserActionInput() override { ++userInputs; }
  bool has_r_gameStart() const override { return gameStart; }
  bool isExtendModeMake() const override { return extendMake; }
  void set_middleJoin(bool on) override { middleJoin = on; }
  bool bIsReconnect() const override { return reconnect; }
  void setbIsReconnect(bool on) override { reconnect = on; }
  int gameStarts = 0, cardSets = 0, invites = 0;
  void OnClickGameStart() override { ++gameStarts; }
  void OnClickCardSet() override { ++cardSets; }
  void OnClickInvite() override { ++invites; }
  std::vector<int> playerTaps;
  void OnClickPlayer(int seat) override { playerTaps.push_back(seat); }
};
