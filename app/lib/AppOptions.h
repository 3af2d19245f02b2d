#pragma once
// Command line of the client executable.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
  std::string configPath;        // empty: the default in the user's config folder
  std::optional<long> frames;    // run this many frames, then quit
  bool headless = true;          // false with --window
  std::string screenshot;        // the last frame's picture, written when the client quits
  std::string screenshotsDir;    // a picture per finished scene load and popup opening
  std::string playPath;          // a scenario whose player steps are played; the run ends with them
  std::string walkTouches;       // with playPath: the controls excused from the touch walk at picture steps
  bool watch = false;             // report frames, the longest frame and resident memory once a second
  bool help = false;
};

// Parses the arguments after the program name. On a bad argument returns
// nullopt and sets error.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();

// $XDG_CONFIG_HOME/casino-client/config.json, or ~/.config/... when unset.
std::string DefaultConfigPath();

}  // namespace app
