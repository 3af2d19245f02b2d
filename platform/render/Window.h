#pragma once
// The PC build's window (SDL2): shows the rendered picture and turns the
// mouse, touch and keyboard into the platform's queued input, in screen
// pixels with the origin bottom-left. Escape is the back key; Return, Tab
// and Backspace reach input fields as keys and typed characters. Minimising
// and restoring the window pause and resume the application, and its focus
// is the application's (as a phone's background and return). Main thread
// only; one window at a time.

#include <map>
#include <string>
#include <vector>

#include "platform/render/Surface.h"
#include "platform/ui/Input.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace platform::render {

class PcWindow {
 public:
  PcWindow() = default;
  ~PcWindow();
  PcWindow(const PcWindow&) = delete;
  PcWindow& operator=(const PcWindow&) = delete;

  // Opens a window of the size given; false, with a reason, without a display.
  bool Open(const std::string& title, int width, int height, std::string* error = nullptr);
  bool isOpen() const { return window_ != nullptr; }
  // Feeds the events that arrived since the last call into the input queue;
  // false once the player has closed the window.
  bool PumpEvents();
  // Shows the picture; the window follows a change of its size and the
  // screen's full-screen setting (letterboxed when full screen).
  void Present(const Surface& picture);
  void Close();
  bool closeRequested() const { return closeRequested_; }

  SDL_Window* sdlWindow() const { return window_; }
  // The screen point (origin bottom-left) of a window pixel (origin top-left).
  Vector2 ToScreen(float windowX, float windowY) const;

 private:
  void Handle(const SDL_Event& e);
  void FlushTouches();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  bool closeRequested_ = false;
  bool fullScreen_ = false;
  bool focused_ = true;  // as the engine was last told
  std::map<long long, Touch> touches_;
  bool touchesChanged_ = false;
};

}  // namespace platform::render
