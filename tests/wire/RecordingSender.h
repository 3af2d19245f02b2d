#pragma once
// A stand-in connection for send: keeps every packet and hands out sequence
// numbers from its own counter.

#include <cstdint>
#include <span>
#include <vector>

#include "comm/socket/PacketSender.h"

namespace wiretest {

struct SentPacket {
  std::int32_t id;
  std::vector<std::uint8_t> body;
};

class RecordingSender : public PacketSender {
 public:
  explicit RecordingSender(Link link) : link_(link) { PacketSenders::Set(link_, this); }
  ~RecordingSender() override { PacketSenders::Set(link_, nullptr); }

  std::int32_t TakeSequence() override { return counter++; }
  void WritePacket(std::int32_t nId, std::span<const std::uint8_t> body) override {
    sent.push_back({nId, {body.begin(), body.end()}});
  }

  std::int32_t counter = 154321;
  std::vector<SentPacket> sent;

 private:
  Link link_;
};

}  // namespace wiretest
