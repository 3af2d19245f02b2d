// A request sent through a connection that frames it comes out of the frame
// cutter on the other side as the same message.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "comm/socket/Frame.h"
#include "wire/lobby/ConnectionMessages.h"
#include "wire/room/PingMessages.h"

namespace {

// Test values only: the real key and initialisation vector are configuration.
constexpr std::array<std::uint8_t, 32> kTestKey = {7, 7, 7, 7, 7, 7, 7, 7, 1, 2, 3, 4, 5, 6, 7, 8,
                                                   9, 9, 9, 9, 9, 9, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1};
constexpr std::array<std::uint8_t, 16> kTestIv = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3};

// Stands in for a connection but runs each packet through the frame builder, so what it collects
// is the byte stream a receiver would get.
class FramingSender : public PacketSender {
 public:
  FramingSender(Link link, const platform::Aes256Cbc& cipher) : link_(link), builder_(cipher, 3) {
    PacketSenders::Set(link_, this);
  }
  ~FramingSender() override { PacketSenders::Set(link_, nullptr); }
  std::int32_t TakeSequence() override { return counter_++; }
  // Frames are appended to one stream, which lets a single Feed call below deal with several of
  // them.
  void WritePacket(std::int32_t nId, std::span<const std::uint8_t> body) override { builder_.Build(nId, body, stream); }

  std::vector<std::uint8_t> stream;

 private:
  Link link_;
  FrameBuilder builder_;
  std::int32_t counter_ = 154321;
};

TEST(WireFrame, SentRequestsArriveAsTheSameMessages) {
  const platform::Aes256Cbc cipher(kTestKey, kTestIv);
  FramingSender room(Link::Room, cipher);
  FramingSender main(Link::Main, cipher);
  S_ID_PING().send();
  S_ID_PING().send();
  S_00_DICONNECTED().send();
  // A ping's body is just its four-byte sequence number, while the disconnect request has no body
  // at all.
  EXPECT_EQ(room.stream.size(), 2u * frame::FrameSize(4));
  EXPECT_EQ(main.stream.size(), static_cast<std::size_t>(frame::FrameSize(0)));

  ReceiveQueue queue;
  FrameCutter cutter(cipher);
  // The room stream is fed first, and that fixes the order in which the packets leave the queue:
  // two pings, then the disconnect. One cutter can take both streams because each of them ends
  // with a whole frame.
  ASSERT_EQ(cutter.Feed(room.stream, queue), FrameCutter::Result::Ok);
  ASSERT_EQ(cutter.Feed(main.stream, queue), FrameCutter::Result::Ok);

  ReceiveHolder holder;
  std::int32_t id = 0;
  for (std::int32_t expected : {154321, 154322}) {
    ASSERT_TRUE(queue.GetPacket(id, holder[0]));
    EXPECT_EQ(id, S_ID_PING::kId);
    S_ID_PING ping;
    // set() reads the sequence number back into nIDX, so the comparison covers the number as well
    // as the id.
    ping.set(holder);
    EXPECT_EQ(ping.nIDX, expected);
  }
  ASSERT_TRUE(queue.GetPacket(id, holder[0]));
  EXPECT_EQ(id, 501);
  EXPECT_EQ(holder[0].GetDataSize(), 0);
}

}  // namespace
