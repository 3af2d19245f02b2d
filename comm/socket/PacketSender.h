#pragma once
// The narrow link between a request's send and the connection that carries it.
// The main and room connections implement PacketSender and register themselves
// under their Link; a request's send takes the sequence number from the same
// sender it hands its bytes to.

#include <cstdint>
#include <span>

enum class Link { Main, Room };

class PacketSender {
 public:
  virtual ~PacketSender() = default;
  // Returns the connection's sequence counter and then increments it.
  virtual std::int32_t TakeSequence() = 0;
  // Frames and writes one message: its id and its body (empty for no body).
  virtual void WritePacket(std::int32_t nId, std::span<const std::uint8_t> body) = 0;
};

struct PacketSenders {
  // Registers (or with nullptr, removes) the sender of a link.
  static void Set(Link link, PacketSender* sender);
  // The registered sender, or nullptr when none is.
  static PacketSender* Get(Link link);
  static void ResetForTests();
};
