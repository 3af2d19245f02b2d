/*
 * Seeds the generator and discards one step, so the first draw is not the seed itself.
 */
#include "platform/media/XorshiftRandom.h"

#include "platform/engine/Log.h"

namespace platform {

void XorshiftRandom::InitState(std::uint32_t seed) {
  if (seed == 0) Log::DeveloperError("XorshiftRandom: seed must be non-zero");
  state_ = seed;
  NextState();
}

}  // namespace platform
