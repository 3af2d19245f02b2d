#include "platform/render/HandBack.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform::render {

namespace {

// Freed memory handed back past this many bytes since the last time: a
// screen's worth, not each picture (handing back walks the whole heap).
constexpr std::size_t kHandBackBytes = 4u << 20;
constexpr int kMappedApartBytes = 128 << 10;

std::size_t& Freed() {
  static std::size_t freed = 0;
  return freed;
}

}  // namespace

void MapLargeBlocksApart() {
#if defined(__GLIBC__)
  static const bool once = [] {
    ::mallopt(M_MMAP_THRESHOLD, kMappedApartBytes);
    return true;
  }();
  (void)once;
#endif
}

void HandBack(std::size_t bytes) {
  std::size_t& freed = Freed();
  freed += bytes;
  if (freed < kHandBackBytes) return;
  freed = 0;
#if defined(__GLIBC__)
  ::malloc_trim(0);
#endif
}

}  // namespace platform::render
