#pragma once
// Calls from the two connections into the subsystems that come after them:
// the web side's connection-info request, the main dispatcher's keep-alive and
// the developer packet recorder. Each later subsystem fills what it owns; an
// empty function does nothing (and a question answers false).

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include "core/Hook.h"

struct SocketLinks {
  HOOKS_OF(SocketLinks);
  // Asks the web server for the main server's address and port for the login
  // id, and connects the main connection from the reply.
  HOOK(GetConnectInfo, void(const std::string& loginId));
  // Switches the main connection's keep-alive pings off. Main thread.
  HOOK(StopMainKeepAlive, void());

  static void ResetForTests() { ClearHooks(); }
};

// The packet recorder and replayer of room sessions (a developer tool). Every
// call runs on the main thread.
struct PacketTrackerLink {
  HOOKS_OF(PacketTrackerLink);
  // The recorder exists and is recording.
  HOOK(IsRecording, bool());
  // The replayer exists and is issuing or loading recorded packets.
  HOOK(IsExistsAndEnableToIssue, bool());
  // Prepares a replay when a game scene's packet manager is created.
  HOOK(InitializeBeforeReplayStart, void());
  // A main-server message kept with the session (ids 131 and 12).
  HOOK(AddMainInfo, void(std::int32_t id, std::span<const std::uint8_t> body));
  // Sets each of the recorder's user id, game code and log time stamp that is
  // still empty; called before every recorded room message.
  HOOK(FillSessionIfEmpty, void(const std::string& userId, const std::string& gameCode, const std::string& logTime));
  // A room message, recorded whatever its id.
  HOOK(AddPacket, void(std::int32_t id, std::span<const std::uint8_t> body));
  // Drops the recorded room messages (the room connection ended).
  HOOK(ClearPacketLog, void());

  static bool Recording() { return IsRecording && IsRecording(); }
  static bool Replaying() { return IsExistsAndEnableToIssue && IsExistsAndEnableToIssue(); }

  static void ResetForTests() { ClearHooks(); }
};
