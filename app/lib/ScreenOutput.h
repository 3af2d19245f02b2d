#pragma once
// What the client shows of its frames: the PC window (--window), a picture
// of the last frame when it quits (--screenshot FILE), and a picture each
// time a scene finishes loading or a popup finishes opening
// (--screenshots DIR). Headless without options, it draws nothing.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/lib/AppOptions.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

namespace app {

class ScreenOutput {
 public:
  explicit ScreenOutput(const AppOptions& options);
  ~ScreenOutput();
  ScreenOutput(const ScreenOutput&) = delete;
  ScreenOutput& operator=(const ScreenOutput&) = delete;

  // Before the first frame, after the first scene set the screen up: opens
  // the window when asked. False (with the reason logged) when it cannot.
  bool Start();
  // After each frame: shows it in the window and writes the pictures due;
  // takes the window's input for the next frame. Closing the window quits
  // the application.
  void EndFrame();
  // When the client quits: the last frame's picture.
  void Finish();

  // With --screenshots: a picture of the current frame as DIR/NAME.png (the
  // scenario's picture steps); nothing otherwise.
  void WritePicture(const std::string& name);

  // Pictures written so far (for the log and tests).
  const std::vector<std::string>& written() const { return written_; }

 private:
  void Capture(const std::string& label);
  void CaptureScene(const std::string& label);
  void Write(const std::string& label, const platform::render::Surface& picture);
  void WriteFile(const std::string& path, const platform::render::Surface& picture);
  const platform::render::Surface& Draw();
  void WatchPopups();

  AppOptions options_;
  platform::render::SceneRenderer renderer_;
  platform::render::Surface picture_;
  platform::render::Surface scenePicture_;
  bool drawn_ = false;  // picture_ shows the current frame
  std::unique_ptr<platform::render::PcWindow> window_;
  int sceneLoadedToken_ = 0;
  std::vector<std::string> pendingCaptures_;
  // Scenes loaded and waiting for their scene move to finish, with the
  // frames waited so far.
  std::vector<std::pair<std::string, int>> pendingScenes_;
  void CaptureSettledScenes();
  std::vector<std::string> lastPopups_;
  std::vector<std::string> written_;
  int captureCount_ = 0;
};

}  // namespace app
