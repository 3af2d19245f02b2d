#pragma once
// The client process: configuration, the first scene and the frame loop.

#include <string>

#include "app/lib/AppOptions.h"

namespace app {

class Client {
 public:
  explicit Client(AppOptions options) : options_(std::move(options)) {}
  // Returns the process exit code.
  int Run();
  // Everything Run does before the frame loop: configuration, links, scenes,
  // the first scene and the check of the links. False when the configuration
  // cannot be read.
  bool Start();

 private:
  bool LoadConfiguration();
  void ConfigureServices();
  void RegisterScenes();
  // False when the window asked for could not be opened.
  bool Loop();

  // With --watch: the longest frame (the main thread's processor time for
  // its step and drawing, so another program's load does not lengthen it),
  // the heap and the resident memory, printed as "watch: ..." lines.
  struct FrameWatch {
    double startMs = 0;
    double longestMs = 0;
    void Begin();
    void End(long frames);
    void Report(long frames, bool end) const;
  };

  AppOptions options_;
  bool played_ = true;  // the scripted session, if any, reached its end
};

}  // namespace app
