/*
 * Turns the command line into an AppOptions in one pass from left to right, and builds the help
 * text. Each recognised argument writes its own field, so a repeated one takes its last value, and
 * of --headless and --window the later wins. The first bad argument ends the pass with error
 * filled in. No file is opened here, so a path that does not exist shows only when it is used.
 */
#include "app/lib/AppOptions.h"

#include <charconv>
#include <cstdlib>

namespace app {

std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves i onto it, so the loop's own ++i then steps
    // past it. Whatever follows is taken, even text that looks like an option: "--config --watch"
    // makes "--watch" the path.
    auto value = [&](const char* name) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = std::string(name) + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--config") {
      const std::string* v = value("--config");
      if (!v) return std::nullopt;
      options.configPath = *v;
    } else if (a == "--frames") {
      const std::string* v = value("--frames");
      if (!v) return std::nullopt;
      long n = 0;
      auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
      // from_chars stops at the first character it cannot use, so it must have reached the end of
      // the text: "12x" is refused there, "-5" by its sign, an empty or too large number through
      // ec. Zero passes, and the frame loop then ends before its first frame.
      if (ec != std::errc() || end != v->data() + v->size() || n < 0) {
        error = "--frames takes a whole number of frames, not \"" + *v + "\"";
        return std::nullopt;
      }
      options.frames = n;
    } else if (a == "--headless") {
      options.headless = true;
    } else if (a == "--window") {
      options.headless = false;
    } else if (a == "--screenshot" || a == "--screenshots" || a == "--play" || a == "--walk-touches") {
      const std::string* v = value(a.c_str());
      if (!v) return std::nullopt;
      // An empty path in AppOptions means the option was not given, so an empty value cannot be
      // accepted.
      if (v->empty()) {
        error = a + " needs a path";
        return std::nullopt;
      }
      (a == "--screenshot"     ? options.screenshot
       : a == "--play"         ? options.playPath
       : a == "--walk-touches" ? options.walkTouches
                               : options.screenshotsDir) = *v;
    } else if (a == "--watch") {
      options.watch = true;
    } else if (a == "--help" || a == "-h") {
      options.help = true;
    } else {
      error = "unknown argument \"" + a + "\"";
      return std::nullopt;
    }
  }
  return options;
}

std::string Usage() {
  return "usage: casino-client [--config FILE] [--frames N] [--headless | --window]\n"
         "                     [--screenshot FILE] [--screenshots DIR] [--play FILE] [--walk-touches FILE]\n"
         "                     [--watch]\n"
         "  --config FILE       configuration file (default: " +
         DefaultConfigPath() +
         ")\n"
         "  --frames N          run N frames, then quit\n"
         "  --headless          run without a window (the default)\n"
         "  --window            show the client in a desktop window and play it with mouse and keyboard\n"
         "  --screenshot FILE   write the last frame as a PNG when the client quits\n"
         "  --screenshots DIR   write a PNG each time a scene finishes loading or a popup finishes opening\n"
         "  --play FILE         play a scenario's player steps, print the session's timeline and quit at its end\n"
         "  --walk-touches FILE with --play: at each picture step, fail the session for every shown control\n"
         "                      no tap reaches and every text, piece or control a player cannot see, but those\n"
         "                      the file names (a JSON array of {\"scene\", \"path\", \"why\", \"moment\", \"when\",\n"
         "                      \"check\"}; scene or moment \"*\" is any, a path ending \"*\" all it begins; check\n"
         "                      \"sight\" names what is out of sight, else out of reach)\n"
         "  --watch             print the frames run, the longest frame and the resident memory once a second\n";
}

// A variable that is set but empty counts as unset. With neither variable the path is relative and
// depends on the working directory.
std::string DefaultConfigPath() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/casino-client/config.json";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/casino-client/config.json";
  return "config.json";
}

}  // namespace app
