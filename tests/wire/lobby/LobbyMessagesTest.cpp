/*
 * Runs one encode-and-decode check on each message type named by the reply and request list
 * macros, with the type name traced on failure.
 */
#include <gtest/gtest.h>

#include "tests/support/WireRoundTrip.h"
#include "wire/lobby/LobbyReplies.h"

namespace {

TEST(LobbyMessages, EveryReplyAndRequestRoundTrips) {
#define LOBBY_MESSAGE_ROUND_TRIP_(C)       \
  {                                        \
    SCOPED_TRACE(#C);                      \
    testsupport::ExpectWireRoundTrip<C>(); \
  }
  WIRE_LOBBY_REPLIES(LOBBY_MESSAGE_ROUND_TRIP_)
  WIRE_LOBBY_REQUESTS(LOBBY_MESSAGE_ROUND_TRIP_)
#undef LOBBY_MESSAGE_ROUND_TRIP_
}

}  // namespace
