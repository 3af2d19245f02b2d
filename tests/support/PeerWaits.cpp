/*
 * Steps the engine on the calling thread until the HTTP transfers drain or 20 seconds pass, then
 * returns the server's record.
 */
#include "tests/support/PeerWaits.h"

#include <chrono>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/net/Transfer.h"

namespace testsupport {

std::vector<RecordedRequest> RequestsUpToNow(const LoopbackHttpServer& server) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (platform::Transfer::InFlight() > 0 && std::chrono::steady_clock::now() < until) {
    platform::Engine::Step(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Non-fatal: after a timeout the test is marked failed but still gets the list, which may be
  // incomplete.
  EXPECT_EQ(platform::Transfer::InFlight(), 0u) << "the client's requests ended";
  return server.Requests();
}

}  // namespace testsupport
