#pragma once
// A renderer may note a frame's draws and run them afterwards (in bands of
// rows); until then they hold pictures of the art and glyph caches. A cache
// runs them before it frees pictures it has handed out.

namespace platform::render {

// Runs the draws noted and not yet run, if any.
void RunNotedDraws();

}  // namespace platform::render
