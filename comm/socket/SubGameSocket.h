#pragma once
// The room connection: the TCP link to the room server (channel server and game
// rooms). Built like the main connection, with its own state, except that
// requests written while it is down or dropped are lost, not parked.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "comm/socket/SocketCore.h"

class SubGameSocket : public SocketCore<SubGameSocket> {
 public:
  static constexpr const char* kLinkName = "room";

  // The room's dispatch slots: the id and plain-text length, and the body, of
  // the message being dispatched. Every room handler reads m_bytebuffer. Both
  // start empty at every connect.
  static inline std::array<std::int32_t, 2> m_iData{};
  static inline ReceiveHolder m_bytebuffer;

  static bool Connect(const std::string& serverIP, std::int32_t iPort);
  // Ends the connection if it is active (and drops the recorder's room log);
  // otherwise does nothing.
  static void End();
  // Sends one message; dropped while the connection is down or dropped.
  static void WritePacket(std::int32_t iProtocol, std::span<const std::uint8_t> pPacket, std::int32_t iPacketLength);
  // As the main connection's; while a recorded game is replayed it returns true
  // without taking anything, and the caller dispatches what the replayer put in
  // the slots.
  static bool GetPacket(std::array<std::int32_t, 2>& iData, ByteBufferHolder bytebuffer);

  static void Register();
  static void ResetForTests();

 private:
  friend class SocketCore<SubGameSocket>;
  static void OnInitialize();
  static void EndGeneration(std::uint64_t gen);
};
