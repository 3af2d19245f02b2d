#include "app/lib/ScreenOutput.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "app/lib/OpenPopups.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/render/Art.h"
#include "platform/ui/Screen.h"
#include "shell/scene/cSceneManager.h"

namespace app {

using platform::Log;

namespace {

// Scene names and popup ids as file names: letters, digits, '-' and '_'.
std::string FileNamePart(const std::string& s) {
  std::string out;
  for (char c : s) out.push_back(std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_');
  return out.empty() ? std::string("_") : out;
}

}  // namespace

ScreenOutput::ScreenOutput(const AppOptions& options) : options_(options) {
  platform::render::Art::SetFolder(std::string(CASINO_DATA_DIR) + "/art");
  if (!options_.screenshotsDir.empty())
    sceneLoadedToken_ = platform::SceneManager::sceneLoaded().Add(
        [this](platform::Scene* scene, platform::LoadSceneMode mode) {
          // A scene replaced before its fade cleared is pictured as the last
          // frame showed it (kept drawn while its picture waits).
          if (mode == platform::LoadSceneMode::Single) {
            if (drawn_)
              for (const auto& [label, frames] : pendingScenes_) Capture(label);
            pendingScenes_.clear();
          }
          if (scene) pendingScenes_.emplace_back("scene-" + scene->name(), 0);
        });
}

ScreenOutput::~ScreenOutput() {
  if (sceneLoadedToken_) platform::SceneManager::sceneLoaded().Remove(sceneLoadedToken_);
}

bool ScreenOutput::Start() {
  // The first scene was built before the loop began.
  if (!options_.screenshotsDir.empty())
    if (platform::Scene* first = platform::SceneManager::GetActiveScene()) pendingScenes_.emplace_back("scene-" + first->name(), 0);
  if (options_.headless) return true;
  window_ = std::make_unique<platform::render::PcWindow>();
  std::string error;
  int w = platform::Screen::width(), h = platform::Screen::height();
  if (!window_->Open("casino-client", w, h, &error)) {
    Log::Error("the window could not be opened (" + error + "); run with --headless on a machine without a display");
    window_.reset();
    return false;
  }
  Log::Info("window open at " + std::to_string(w) + " x " + std::to_string(h));
  return true;
}

const platform::render::Surface& ScreenOutput::Draw() {
  if (!drawn_) {
    renderer_.Render(picture_);
    drawn_ = true;
  }
  return picture_;
}

void ScreenOutput::Capture(const std::string& label) { Write(label, Draw()); }

// The scene as its load left it: drawn now, without the scene move's fade
// cover over it.
void ScreenOutput::CaptureScene(const std::string& label) {
  renderer_.drawOverlay = false;
  renderer_.Render(scenePicture_);
  renderer_.drawOverlay = true;
  Write(label, scenePicture_);
}

void ScreenOutput::Write(const std::string& label, const platform::render::Surface& picture) {
  char number[16];
  std::snprintf(number, sizeof number, "%04d", ++captureCount_);
  WriteFile(options_.screenshotsDir + "/" + number + "-" + FileNamePart(label) + ".png", picture);
}

void ScreenOutput::WritePicture(const std::string& name) {
  if (!options_.screenshotsDir.empty()) WriteFile(options_.screenshotsDir + "/" + FileNamePart(name) + ".png", Draw());
}

void ScreenOutput::WriteFile(const std::string& path, const platform::render::Surface& picture) {
  std::string error;
  if (platform::render::WritePng(picture, path, &error)) {
    Log::Info("picture written: " + path);
    written_.push_back(path);
  } else {
    Log::Error("picture not written: " + error);
  }
}

// A popup has finished opening when no opening is under way and the stack
// shows a popup on top that was not there before.
void ScreenOutput::WatchPopups() {
  if (PopupOpening()) return;
  std::vector<std::string> stack = OpenPopupIds();
  // Grown, or a new top in place of another (an opening that closed the one before).
  bool opened = !stack.empty() && (stack.size() > lastPopups_.size() ||
                                   std::find(lastPopups_.begin(), lastPopups_.end(), stack.back()) == lastPopups_.end());
  if (opened) pendingCaptures_.push_back("popup-" + stack.back());
  lastPopups_ = std::move(stack);
}

// A loaded scene is pictured at the end of the frame its scene move finished
// (the move's completion, such as the view it shows, has run), before the
// player or the servers can change it; the fade that then uncovers it over
// 0.3 s is left out of the picture, since the player may act under it.
// After three seconds it is pictured anyway, so no scene goes without its
// picture.
void ScreenOutput::CaptureSettledScenes() {
  if (pendingScenes_.empty()) return;
  const cSceneManager* scenes = cSceneManager::Instance();
  const bool settled = !scenes || !scenes->moving() || cSceneManager::IsDoneLoadScene();
  std::vector<std::pair<std::string, int>> waiting;
  for (auto& [label, frames] : pendingScenes_) {
    if (settled || ++frames >= 180) CaptureScene(label);
    else waiting.emplace_back(label, frames);
  }
  pendingScenes_ = std::move(waiting);
}

void ScreenOutput::EndFrame() {
  drawn_ = false;
  if (!options_.screenshotsDir.empty()) {
    CaptureSettledScenes();
    WatchPopups();
    for (const std::string& label : pendingCaptures_) Capture(label);
    pendingCaptures_.clear();
    if (!pendingScenes_.empty()) Draw();
  }
  if (window_) {
    window_->Present(Draw());
    if (!window_->PumpEvents()) {
      Log::Info("the window was closed");
      platform::Engine::Quit();
    }
  }
}

void ScreenOutput::Finish() {
  if (!options_.screenshot.empty()) {
    std::string error;
    if (platform::render::WritePng(Draw(), options_.screenshot, &error)) {
      Log::Info("picture of the last frame written: " + options_.screenshot);
      written_.push_back(options_.screenshot);
    } else {
      Log::Error("picture of the last frame not written: " + error);
    }
  }
  if (window_) window_->Close();
}

}  // namespace app
