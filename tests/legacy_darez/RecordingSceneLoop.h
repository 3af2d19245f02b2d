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
  void SendUserMessage(const stINFO_MESSAGE& to, const std::string& text) override {
    sentMessages.emplace_back(to.stFROMPROFILE.szNICK, text);
  }
};
