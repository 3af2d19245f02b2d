#pragma once
// The drawing caches (pictures, glyphs) free memory as they let pictures go.
// The allocator would keep it: it keeps freed blocks lying between live ones
// for itself, and after the first large block it frees it takes larger ones
// from its own heap too, so a screen left behind would stay resident. Large
// blocks are therefore mapped apart where the heap has no room for them
// (each returned as it is freed), and the bytes freed are noted here and
// handed back to the system once they add up.

#include <cstddef>
#include <cstdint>

namespace platform::render {

// What a cache keeps of what frames no longer use: a picture or glyph last
// used `kForgetAfterFrames` frames ago or more recently stays; an older one
// (or one stamped after `frame`, the clock having started over) goes.
constexpr std::uint64_t kForgetAfterFrames = 60;
inline bool UsedLately(std::uint64_t usedFrame, std::uint64_t frame) {
  return usedFrame <= frame && usedFrame + kForgetAfterFrames >= frame;
}

// Keeps blocks of 128 KB or more mapped apart from the heap where it has no
// room for them (the allocator's first threshold, which it would raise).
// Idempotent.
void MapLargeBlocksApart();

// Notes `bytes` freed; past a few megabytes since the last time, the free
// memory goes back to the system.
void HandBack(std::size_t bytes);

}  // namespace platform::render
