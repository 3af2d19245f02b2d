/*
 * Shows software-drawn pictures in an SDL window and turns SDL's events into the engine's input,
 * pause and focus calls. Open makes the window and its renderer, while the texture waits until
 * Present learns the picture's size. PumpEvents drains SDL's queue through Handle: mouse, keys and
 * text are queued at once, but fingers are gathered in a map that FlushTouches sends as one set
 * per pump. The texture's size links the two directions, since Present sets it and ToScreen scales
 * mouse positions by it. Without a window, pumping handles no events and presenting does nothing.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include "platform/engine/Engine.h"
#include "platform/ui/Screen.h"

namespace platform::render {

namespace {

// Letters and digits are mapped by their distance from the first one, so SDLK_c becomes KeyCode::A
// + 2. This needs A to Z and Alpha0 to Alpha9 to stay consecutive in KeyCode. Unmapped keys give
// None, which Handle does not queue.
KeyCode KeyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    default: break;
  }
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  return KeyCode::None;
}

// SDL numbers the middle button before the right one; here right is 1 and middle is 2. Other
// buttons give -1, and Handle drops them.
int ButtonOf(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

PcWindow::~PcWindow() { Close(); }

// Closes any window already open first, so it can be called again. On failure it returns false
// with nothing left half made; `error` may be null.
bool PcWindow::Open(const std::string& title, int width, int height, std::string* error) {
  Close();
  auto fail = [&](const char* what) {
    // The SDL error is read before Close, whose own SDL calls could replace it.
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    Close();
    return false;
  };
  // Touches reach the input as touches, not also as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The video subsystem stays up once started (a window may open again); the
  // process's end releases it.
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display");
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width),
                             std::max(1, height), SDL_WINDOW_SHOWN);
  if (!window_) return fail("the window could not be opened");
  // The picture is drawn in software already; showing it needs only a copy.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) return fail("the window cannot be drawn");
  // Needed for SDL_TEXTINPUT events, which carry typed characters; Close stops it again.
  SDL_StartTextInput();
  closeRequested_ = false;
  fullScreen_ = false;
  return true;
}

// Releases in reverse order of creation, as the texture belongs to the renderer and the renderer
// to the window. The pointers are then nulled, so a second Close, such as the destructor's, does
// nothing harmful.
void PcWindow::Close() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) {
    SDL_StopTextInput();
    SDL_DestroyWindow(window_);
  }
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  // A zero size sends ToScreen back to the window's own size until the next picture is shown.
  textureWidth_ = textureHeight_ = 0;
  touches_.clear();
}

// Scales to Screen units and flips y, which SDL counts from the top and Screen from the bottom.
// With an 800x600 picture and a 1600x1200 Screen, (200, 150) becomes (400, 900).
Vector2 PcWindow::ToScreen(float x, float y) const {
  // Once a picture is shown, events come in its pixels (the renderer's
  // logical size); before that, in the window's.
  int ww = textureWidth_, wh = textureHeight_;
  if ((ww <= 0 || wh <= 0) && window_) SDL_GetWindowSize(window_, &ww, &wh);
  float sx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, ww));
  float sy = static_cast<float>(Screen::height()) / static_cast<float>(std::max(1, wh));
  return {x * sx, static_cast<float>(Screen::height()) - y * sy};
}

bool PcWindow::PumpEvents() {
  if (!window_) return !closeRequested_;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
  // Flushed after the queue is empty, so several events of one finger end up in a single touch
  // frame.
  FlushTouches();
  return !closeRequested_;
}

void PcWindow::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      // Minimise and restore are the phone's pause and resume; focus goes
      // with the keyboard's. Each reaches the engine once per change.
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
          if (!Engine::isPaused()) Engine::SetApplicationPause(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          if (Engine::isPaused()) Engine::SetApplicationPause(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // The assignment inside the call both records the new state and passes it on.
          if (focused_) Engine::SetApplicationFocus(focused_ = false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (!focused_) Engine::SetApplicationFocus(focused_ = true);
          break;
        default: break;
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      Input::QueueMousePosition(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      int button = ButtonOf(e.button.button);
      if (button < 0) break;
      // The position goes in before the button, so the press or release is queued after the place
      // it happened at.
      Input::QueueMousePosition(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      if (e.type == SDL_MOUSEBUTTONDOWN) Input::QueueMouseDown(button);
      else Input::QueueMouseUp(button);
      break;
    }
    case SDL_MOUSEWHEEL:
      Input::QueueScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
      break;
    case SDL_KEYDOWN: {
      KeyCode key = KeyOf(e.key.keysym.sym);
      // Auto-repeat is left out of key-downs, while the text queued below still repeats.
      if (!e.key.repeat && key != KeyCode::None) Input::QueueKeyDown(key);
      // Keys that edit text also arrive as typed characters (held keys repeat).
      if (key == KeyCode::Backspace) Input::QueueText("\b");
      if (key == KeyCode::Return || key == KeyCode::KeypadEnter) Input::QueueText("\n");
      break;
    }
    case SDL_KEYUP: {
      KeyCode key = KeyOf(e.key.keysym.sym);
      if (key != KeyCode::None) Input::QueueKeyUp(key);
      break;
    }
    case SDL_TEXTINPUT:
      Input::QueueText(e.text.text);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Input::SetTouchSupported(true);
      // Finger coordinates are fractions of the window from 0 to 1, so they are scaled by Screen
      // directly instead of through ToScreen. With y flipped, 0.25 on a height of 1200 gives 900.
      Vector2 at{e.tfinger.x * static_cast<float>(Screen::width()),
                 (1.0f - e.tfinger.y) * static_cast<float>(Screen::height())};
      long long id = static_cast<long long>(e.tfinger.fingerId);
      auto it = touches_.find(id);
      // A move or lift of a finger not in the map is also taken as a new touch.
      if (e.type == SDL_FINGERDOWN || it == touches_.end()) {
        Touch t;
        // The lowest finger number not in use.
        t.fingerId = 0;
        // Tries numbers from 0 until no other finger holds one: with 0 and 2 in use, the first
        // pass moves on to 1 and the second stops there. The finger's own old entry is not
        // counted.
        for (bool used = true; used; ) {
          used = false;
          for (auto& [other, touch] : touches_)
            if (other != id && touch.fingerId == t.fingerId) used = true;
          if (used) ++t.fingerId;
        }
        t.position = at;
        t.phase = TouchPhase::Began;
        it = touches_.insert_or_assign(id, t).first;
      } else {
        it->second.deltaPosition = at - it->second.position;
        it->second.position = at;
        // A finger that lands and moves within one pump stays Began, so its start is still
        // reported.
        if (it->second.phase != TouchPhase::Began) it->second.phase = TouchPhase::Moved;
      }
      if (e.type == SDL_FINGERUP) it->second.phase = TouchPhase::Ended;
      touchesChanged_ = true;
      break;
    }
    default:
      break;
  }
}

void PcWindow::FlushTouches() {
  // While a finger is down, a frame is queued on every pump, even without new events.
  if (touches_.empty() && !touchesChanged_) return;
  std::vector<Touch> frame;
  for (auto& [id, t] : touches_) frame.push_back(t);
  Input::QueueTouches(frame);
  touchesChanged_ = false;
  // Ended fingers go after the frame that reports them; the others stand still
  // until they move.
  bool ended = false;
  for (auto it = touches_.begin(); it != touches_.end();) {
    if (it->second.phase == TouchPhase::Ended) {
      // Erasing returns the next entry, so the loop must not advance as well.
      it = touches_.erase(it);
      ended = true;
      continue;
    }
    it->second.phase = TouchPhase::Stationary;
    it->second.deltaPosition = {};
    ++it;
  }
  // The flag gets the next pump past the early return with an empty map. That pump queues an empty
  // list and clears the flag, and later ones queue nothing.
  if (ended && touches_.empty()) touchesChanged_ = true;  // one empty frame after the last finger
}

// Remakes the texture only when there is none or the picture's size changed; otherwise it just
// uploads the new pixels.
void PcWindow::Present(const Surface& picture) {
  if (!window_ || picture.empty()) return;
  if (!texture_ || textureWidth_ != picture.width() || textureHeight_ != picture.height()) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, picture.width(),
                                 picture.height());
    // Set even if the texture could not be made; the null texture makes the next call try again.
    textureWidth_ = picture.width();
    textureHeight_ = picture.height();
    // Letterboxed in a full screen; mouse and touch come back in picture pixels.
    SDL_RenderSetLogicalSize(renderer_, picture.width(), picture.height());
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (!fullScreen_ && (ww != picture.width() || wh != picture.height()))
      SDL_SetWindowSize(window_, picture.width(), picture.height());
    if (!texture_) return;
  }
  // The screen's full-screen setting (the PC build's option) is followed.
  if (Screen::fullScreen() != fullScreen_) {
    fullScreen_ = Screen::fullScreen();
    SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen_) SDL_SetWindowSize(window_, picture.width(), picture.height());
  }
  // The last argument is the bytes per row, four per pixel: 3200 for a width of 800. RGBA32
  // matches the Surface's byte order, so no conversion is needed here.
  SDL_UpdateTexture(texture_, nullptr, picture.data(), picture.width() * 4);
  // Clears what the picture does not cover, such as the letterbox bars.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace platform::render
