/*
 * Steps the engine until a condition, tested before each frame, holds or frames run out.
 */
#include "tests/support/EngineFixture.h"

namespace testsupport {

int EngineTest::FramesUntil(const std::function<bool()>& pred, int maxFrames, double seconds) {
  int n = 0;
  while (!pred() && n < maxFrames) {
    platform::Engine::Step(seconds);
    ++n;
  }
  return n;
}

}  // namespace testsupport
