#pragma once
// Calls from the two connections into the subsystems that come after them:
// the web side's connection-info request, the main dispatcher's keep-alive and
// the developer packet recorder. Each later subsystem fills what it owns; an
// empty function does nothing (and a question answers false).

#include <cstdint>
#include <functional>
#include <span>
#include <string>

struct SocketLinks {
  // Asks the web server for the main server's address and port for the login
  // id, and connects the main connection from the reply.
  static inline std::function<void(const std::string& loginId)> GetConnectInfo;
  // Switches the main connection's keep-alive pings off. Main thread.
  static inline std::function<void()> StopMainKeepAlive;

  static void ResetForTests() {
    GetConnectInfo = nullptr;
    StopMainKeepAlive = nullptr;
  }
};

// The packet recorder and replayer of room sessions (a developer tool). Every
// call runs on the main thread.
struct PacketTrackerLink {
  // The recorder exists and is recording.
  static inline std::function<bool()> IsRecording;
  // The replayer exists and is issuing or loading recorded packets.
  static inline std::function<bool()> IsExistsAndEnableToIssue;
  // Prepares a replay when a game scene's packet manager is created.
  static inline std::function<void()> InitializeBeforeReplayStart;
  // A main-server message kept with the session (ids 131 and 12).
  static inline std::function<void(std::int32_t id, std::span<const std::uint8_t> body)> AddMainInfo;
  // Sets each of the recorder's user id, game code and log time stamp that is
  // still empty; called before every recorded room message.
  static inline std::function<void(const std::string& userId, const std::string& gameCode, const std::string& logTime)>
      FillSessionIfEmpty;
  // A room message, recorded whatever its id.
  static inline std::function<void(std::int32_t id, std::span<const std::uint8_t> body)> AddPacket;
  // Drops the recorded room messages (the room connection ended).
  static inline std::function<void()> ClearPacketLog;

  static bool Recording() { return IsRecording && IsRecording(); }
  static bool Replaying() { return IsExistsAndEnableToIssue && IsExistsAndEnableToIssue(); }

  static void ResetForTests() {
    IsRecording = nullptr;
    IsExistsAndEnableToIssue = nullptr;
    InitializeBeforeReplayStart = nullptr;
    AddMainInfo = nullptr;
    FillSessionIfEmpty = nullptr;
    AddPacket = nullptr;
    ClearPacketLog = nullptr;
  }
};
