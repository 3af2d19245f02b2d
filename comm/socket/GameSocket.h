#pragma once
// The main connection: the TCP link to the main (lobby) server. A static class;
// one connection at a time. Requests written while it is down are parked and
// the connection info is asked for; after the next login success the first
// parked request goes out with the current sequence number.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "comm/socket/SocketCore.h"

// A request parked while the main connection was down.
struct DELAYPACKET {
  std::int32_t m_nProtocol = 0;
  std::vector<std::uint8_t> m_pPacket;  // the body as the request produced it
  std::int32_t m_nPacketLength = 0;     // the length the caller passed
};

class GameSocket : public SocketCore<GameSocket> {
 public:
  static constexpr const char* kLinkName = "main";

  // Ends an active connection, connects (waiting at most 6 s) and returns isActive.
  static bool Connect(const std::string& serverIP, std::int32_t iPort);
  // Drops the parked requests and stops the main keep-alive; ends the
  // connection if it is active.
  static void End();
  // Sends one message; parks it (asking for the connection info) while the
  // connection is down; drops it while the drop flag is set. The body is sent
  // whole; iPacketLength is kept with a parked request only.
  static void WritePacket(std::int32_t iProtocol, std::span<const std::uint8_t> pPacket, std::int32_t iPacketLength);
  // The oldest queued message: iData[0] its id, iData[1] its plain-text length,
  // element 0 of the holder its body.
  static bool GetPacket(std::array<std::int32_t, 2>& iData, ByteBufferHolder bytebuffer);

  static void AddDelayPacket(std::int32_t nProtocol, std::span<const std::uint8_t> byteBuffer, std::int32_t nPacketLenth);
  // Sends the oldest parked request, its leading sequence number replaced by
  // the current one; the later ones stay parked.
  static void SendDelayPacket();
  static void ClearDelayPacket();
  static std::vector<DELAYPACKET> DelayPackets();

  // Registers the connection as the sender of main-server requests (done at
  // start; again after PacketSenders::ResetForTests).
  static void Register();
  static void ResetForTests();

 private:
  friend class SocketCore<GameSocket>;
  static void OnInitialize() {}
  static void EndGeneration(std::uint64_t gen);
  static void DropParked();
};
