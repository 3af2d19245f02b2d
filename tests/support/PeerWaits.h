#pragma once
// Reading what a loopback frame peer received, once it has received it. The
// peer reads on its own thread, so a message the client wrote in a frame may
// not have arrived when the frame returns; a test never reads the list after
// a fixed count of frames.
//
//   Frames(3);
//   const auto sent = testsupport::SentUpToNow<GameSocket>(*peer);
//   EXPECT_EQ(sent.size(), before) << "nothing more was sent";
//
// SentUpToNow writes the peer's marker through the client's own connection
// (GameSocket or SubGameSocket), which sends in write order, and waits with
// the peer's bound until the peer has it: the list it returns holds everything
// the client sent before, so it answers both "was it sent" and "nothing more
// was sent". The peer counts markers and never records them.
//
// RequestsUpToNow does the same for the loopback HTTP server: the client's
// transfers advance in frames and the server records a request before it
// answers it, so once no transfer is in flight the list is complete.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/LoopbackFramePeer.h"
#include "tests/support/LoopbackHttpServer.h"

namespace testsupport {

template <class Socket>
std::vector<PeerMessage> SentUpToNow(LoopbackFramePeer& peer) {
  if (!Socket::isActive) {
    // Nothing more can go out; what was written before the end arrives
    // before the end of the stream.
    EXPECT_TRUE(peer.WaitForAllEnded()) << "the peer saw the connection end";
    return peer.Received();
  }
  if (Socket::m_bdisMessage) {
    ADD_FAILURE() << "the connection drops every message, a marker too";
    return peer.Received();
  }
  const int marker = peer.markers() + 1;
  Socket::WritePacket(LoopbackFramePeer::kMarkerId, {}, 0);
  EXPECT_TRUE(peer.WaitForMarkers(marker)) << "the peer received the marker";
  return peer.Received();
}

// Every request the client made to the server so far: runs frames of no
// time (routines waiting on seconds stay where they are) until no transfer is
// in flight, at most the peers' bound, then reads the list.
std::vector<RecordedRequest> RequestsUpToNow(const LoopbackHttpServer& server);

// The requests to one path in a recorded list, in order.
inline std::vector<RecordedRequest> ToPath(const std::vector<RecordedRequest>& all, const std::string& path) {
  std::vector<RecordedRequest> out;
  for (const auto& r : all)
    if (r.path == path) out.push_back(r);
  return out;
}

// The messages with one id in a received list, in order.
inline std::vector<PeerMessage> OfId(const std::vector<PeerMessage>& all, std::int32_t id) {
  std::vector<PeerMessage> out;
  for (const auto& m : all)
    if (m.id == id) out.push_back(m);
  return out;
}

}  // namespace testsupport
