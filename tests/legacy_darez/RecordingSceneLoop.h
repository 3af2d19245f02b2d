#pragma once
// A scene loop that records what the legacy table's panels call.

#include <vector>

#include "legacy_darez/lobby_panels/LegacySceneLoop.h"

struct RecordingSceneLoop : ILegacySceneLoop {
  int exits = 0, timerEnds = 0, inviteOks = 0, inviteCancels = 0;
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
};
