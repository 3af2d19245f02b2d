#include "app/lib/ScriptedPlayer.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/lib/OpenPopups.h"
#include "app/lib/SightCheck.h"
#include "app/lib/TouchWalk.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Physics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/services/Device.h"

namespace app {

using platform::GameObject;
using platform::Json;

namespace {

constexpr double kDefaultTimeout = 20;
constexpr double kFramesASecond = 60;

std::string Describe(const Json& step) { return step.dump(); }

std::string Point(platform::Vector2 at) {
  char text[48];
  std::snprintf(text, sizeof text, "(%.0f, %.0f)", at.x, at.y);
  return text;
}

using touch::OnScreen;

// Any object's centre on the screen: a UI object's as above, a world
// object's through the main camera, with or without a collider.
std::optional<platform::Vector2> AnyScreenPosition(const GameObject& object) {
  if (auto at = touch::PressPoint(object)) return at;
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) return std::nullopt;
  const platform::Vector3 at = camera->WorldToScreenPoint(object.transform()->position());
  return platform::Vector2{at.x, at.y};
}

// Frames a drag takes from the press to the release point.
constexpr int kDragFrames = 12;

// The shown text of an active label at or under the object that contains the
// wanted one, as the player reads it (rich-text tags left out).
std::optional<std::string> ShownText(const GameObject& object, const std::string& wanted) {
  for (auto* label : object.GetComponentsInChildren<platform::RichTextLabel>())
    if (std::string shown = label->plainText(); label->enabled() && shown.find(wanted) != std::string::npos) return shown;
  for (auto* label : object.GetComponentsInChildren<platform::Text>())
    if (label->enabled() && label->text.find(wanted) != std::string::npos) return label->text;
  // The sprite toolkit's labels, as they print.
  for (auto* label : object.GetComponentsInChildren<platform::WidgetLabel>())
    if (std::string shown = label->printedText(); label->enabled() && shown.find(wanted) != std::string::npos)
      return shown;
  return std::nullopt;
}

}  // namespace

ScriptedPlayer::~ScriptedPlayer() {
  if (sceneToken_) platform::SceneManager::sceneLoaded().Remove(sceneToken_);
}

bool ScriptedPlayer::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = platform::ParseJson(text.str());
  if (!in || !parsed) {
    error = "cannot read the scenario " + path + (parsed ? "" : ": " + parsed.error);
    return false;
  }
  const Json& j = *parsed.value;
  // The session's day: relative dates in the servers' bodies count from it.
  if (j.is_object() && j.contains("today")) {
    const auto day = j["today"].is_string() ? platform::Time::ParseDay(j["today"].get<std::string>()) : std::nullopt;
    if (!day) {
      error = path + ": today: a day is written \"YYYY-MM-DD\"";
      return false;
    }
    platform::Time::PinToday(*day);
  }
  const Json steps = j.is_object() ? j.value("player", Json()) : j;
  if (!steps.is_array()) {
    error = path + ": the player's steps must be an array";
    return false;
  }
  Load(j.is_object() ? j.value("name", std::string("session")) : std::string("session"), steps);
  return true;
}

void ScriptedPlayer::Load(std::string name, Json steps) {
  name_ = std::move(name);
  steps_ = std::move(steps);
}

void ScriptedPlayer::Begin(Sink sink) {
  sink_ = std::move(sink);
  // The scenes loaded before the session began (the first scene loads at once).
  for (platform::Scene* scene : platform::SceneManager::loadedScenes())
    if (scene && scene != platform::SceneManager::persistentScene()) Say("scene loaded: " + scene->name());
  if (sceneToken_) platform::SceneManager::sceneLoaded().Remove(sceneToken_);
  sceneToken_ = platform::SceneManager::sceneLoaded().Add([this](platform::Scene* scene, platform::LoadSceneMode) {
    if (!scene) return;
    scenesLoaded_.push_back(scene->name());
    Say("scene loaded: " + scene->name());
  });
}

void ScriptedPlayer::Say(const std::string& line) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "[%7.2fs] ", clock_);
  if (sink_) {
    sink_(stamp + line);
  } else {
    std::printf("%s%s\n", stamp, line.c_str());
    std::fflush(stdout);
  }
}

void ScriptedPlayer::NoteOpenedLinks() {
  const std::vector<std::string> opened = platform::Device::openedUrls();
  // The address without its query, which may carry a session key.
  for (std::size_t i = linksOpened_; i < opened.size(); ++i) Say("link opened: " + opened[i].substr(0, opened[i].find('?')));
  linksOpened_ = opened.size();
}

void ScriptedPlayer::NotePopups() {
  std::vector<std::string> now = OpenPopupIds();
  for (const auto& id : now)
    if (std::find(popups_.begin(), popups_.end(), id) == popups_.end()) Say("popup opened: " + id);
  for (const auto& id : popups_)
    if (std::find(now.begin(), now.end(), id) == now.end()) Say("popup closed: " + id);
  popups_ = std::move(now);
}

void ScriptedPlayer::AfterFrame(double seconds) {
  if (finished_) return;
  clock_ += seconds;
  ++frames_;
  NotePopups();
  NoteOpenedLinks();
  while (!finished_) {
    if (index_ >= steps_.size()) {
      Finish("");
      return;
    }
    const Json& step = steps_[index_];
    // A step the client cannot play yet is named and passed over.
    if (step.is_object() && step.contains("waiting")) {
      Json shown = step;
      shown.erase("waiting");
      Say("step " + std::to_string(index_ + 1) + ": " + Describe(shown) +
          " not played (waiting: " + step.value("waiting", std::string()) + ")");
      ++index_;
      continue;
    }
    if (phase_ == 0) {
      Say("step " + std::to_string(index_ + 1) + ": " + Describe(step));
      stepStarted_ = clock_;
      stepStartedFrame_ = frames_;
    }
    std::string error;
    if (!Advance(step, error)) {
      if (!error.empty()) Finish("step " + std::to_string(index_ + 1) + " " + Describe(step) + ": " + error);
      return;  // the step goes on next frame
    }
    ++index_;
    phase_ = 0;
    aimedAt_.reset();
    pressedAt_.reset();
  }
}

bool ScriptedPlayer::Advance(const Json& step, std::string& error) {
  if (!step.is_object()) {
    error = "a step is an object";
    return false;
  }
  const double timeout = step.value("timeout", kDefaultTimeout);
  const bool late =
      clock_ - stepStarted_ > timeout && static_cast<double>(frames_ - stepStartedFrame_) > timeout * kFramesASecond;
  if (phase_ == 0) phase_ = 1;

  if (step.contains("wait")) return clock_ - stepStarted_ >= step.value("wait", 0.0);
  // The app leaves for the background as a phone's does (focus lost, then
  // paused; no frames run meanwhile) and comes back after the wall clock's
  // seconds (resumed, then focused).
  if (step.contains("background")) {
    using wall = std::chrono::steady_clock;
    const Json& value = step["background"];
    if (!value.is_number() || value.get<double>() < 0) {
      error = "\"background\" takes a number of seconds";
      return false;
    }
    if (phase_ == 1) {
      platform::Engine::SetApplicationFocus(false);
      platform::Engine::SetApplicationPause(true);
      awaySince_ = wall::now();
      phase_ = 2;
    }
    if (std::chrono::duration<double>(wall::now() - awaySince_).count() < value.get<double>()) return false;
    platform::Engine::SetApplicationPause(false);
    platform::Engine::SetApplicationFocus(true);
    return true;
  }
  if (step.contains("waitQuit")) {
    if (platform::Engine::quitRequested()) return true;
    if (late) error = "the client did not quit";
    return false;
  }
  if (step.contains("waitScene")) {
    std::string name = step.value("waitScene", "");
    auto* active = platform::SceneManager::GetActiveScene();
    if (active && active->name() == name && !platform::SceneManager::isLoading()) return true;
    if (late) error = "the scene \"" + name + "\" did not load (active: \"" + (active ? active->name() : "") + "\")";
    return false;
  }
  if (step.contains("waitPopup") || step.contains("waitClosed")) {
    bool open = step.contains("waitPopup");
    std::string name = step.value(open ? "waitPopup" : "waitClosed", "");
    bool shown = std::find(popups_.begin(), popups_.end(), name) != popups_.end();
    if (shown == open) return true;
    if (late) error = "the popup \"" + name + (open ? "\" did not open" : "\" did not close");
    return false;
  }
  if (step.contains("waitShown") || step.contains("waitHidden")) {
    const bool shown = step.contains("waitShown");
    const std::string path = step.value(shown ? "waitShown" : "waitHidden", "");
    GameObject* object = GameObject::Find(path);
    if ((object && object->activeInHierarchy()) == shown) return true;
    if (late) error = (shown ? "nothing is shown at \"" : "something is still shown at \"") + path + "\"";
    return false;
  }
  if (step.contains("waitText")) {
    const std::string path = step.value("waitText", "");
    const std::string wanted = step.value("text", "");
    GameObject* object = GameObject::Find(path);
    if (object && object->activeInHierarchy())
      if (auto shown = ShownText(*object, wanted)) {
        Say("text shown: " + path + " \"" + *shown + "\"");
        return true;
      }
    if (late) error = "no active label at \"" + path + "\" shows \"" + wanted + "\"";
    return false;
  }
  if (step.contains("picture")) {
    if (walk_) WalkTouches(step.value("picture", ""));
    if (picture_) picture_(step.value("picture", ""));
    return true;
  }
  if (step.contains("back")) {
    platform::Input::QueueKeyPress(platform::KeyCode::Escape);
    return true;
  }
  // A hold presses as a tap does, keeps the finger down for "for" seconds
  // and lets go where it pressed.
  if (step.contains("hold")) {
    const Json seconds = step.value("for", Json(1.0));
    if (!seconds.is_number() || seconds.get<double>() < 0) {
      error = "\"for\" takes a number of seconds";
      return false;
    }
    if (phase_ == 1) {
      std::string why;
      if (!Tap(step.value("hold", ""), why)) {
        if (late) error = why;
        return false;
      }
      heldSince_ = clock_;
      phase_ = 2;
      return false;
    }
    if (clock_ - heldSince_ < seconds.get<double>()) return false;
    platform::Input::QueueMouseUp(0);
    return true;
  }
  // A drag presses as a tap does, moves in even steps onto the target's
  // screen position, and lets go there in the frame after the last move.
  if (step.contains("drag")) {
    const std::string path = step.value("drag", "");
    if (phase_ == 1) {
      GameObject* onto = GameObject::Find(step.value("onto", ""));
      std::optional<platform::Vector2> to = onto && onto->activeInHierarchy() ? AnyScreenPosition(*onto) : std::nullopt;
      std::string why = to ? "" : "no active object at \"" + step.value("onto", "") + "\"";
      if (to && !OnScreen(*to)) {
        why = "\"" + step.value("onto", "") + "\" lies outside the screen at " + Point(*to);
        to.reset();
      }
      if (!to || !Tap(path, why)) {
        if (late) error = why;
        return false;
      }
      dragTo_ = *to;
      phase_ = 2;
      return false;
    }
    if (phase_ < 2 + kDragFrames) {
      const float share = static_cast<float>(phase_ - 1) / kDragFrames;
      const platform::Vector2 from = *pressedAt_;
      platform::Input::QueueMousePosition({from.x + (dragTo_.x - from.x) * share, from.y + (dragTo_.y - from.y) * share});
      ++phase_;
      return false;
    }
    platform::Input::QueueMouseUp(0);
    return true;
  }
  // A tap is a press in one frame and a release in the next, as a finger
  // makes them; typing taps the field first, to focus it.
  const bool typing = step.contains("type");
  if (step.contains("tap") || typing) {
    if (phase_ == 1) {
      std::string why;
      if (!Tap(step.value(typing ? "type" : "tap", ""), why)) {
        if (late) error = why;
        return false;
      }
      phase_ = 2;
      return false;
    }
    if (phase_ == 2) {
      platform::Input::QueueMouseUp(0);
      // The release lands where the press did; an object moved away from
      // under it since (a layout change after the press) takes no click, so
      // the tap is made again where the object is now.
      const std::string path = step.value(typing ? "type" : "tap", "");
      if (!StillUnderPress(path)) {
        if (late) {
          error = "\"" + path + "\" keeps moving from under the tap";
          return false;
        }
        Say("step " + std::to_string(index_ + 1) + ": \"" + path + "\" moved from under the tap; tapping again");
        aimedAt_.reset();
        phase_ = 1;
        return false;
      }
      phase_ = 3;
      return !typing;
    }
    if (phase_ == 3) {
      platform::Input::QueueText(step.value("text", ""));
      phase_ = 4;
      return false;
    }
    // The typed text reached the field (it takes it in its next Update).
    if (phase_ == 4) {
      phase_ = 5;
      return false;
    }
    auto* object = GameObject::Find(step.value("type", ""));
    auto* field = object ? object->GetComponent<platform::InputField>() : nullptr;
    if (!field) {
      error = "no input field there";
      return false;
    }
    if (field->text() != step.value("text", "")) {
      error = "the field shows \"" + field->text() + "\"" + (field->isFocused() ? "" : " and is not focused");
      return false;
    }
    return true;
  }
  error = "unknown step";
  return false;
}

bool ScriptedPlayer::StillUnderPress(const std::string& path) const {
  GameObject* target = GameObject::Find(path);
  if (!target || !target->activeInHierarchy() || !pressedAt_) return false;
  // An object that takes the press as it lands has had its tap, wherever
  // the release falls.
  if (!touch::ClicksOnRelease(*target)) return true;
  return touch::WhyMissed(*target, *pressedAt_).empty();
}

bool ScriptedPlayer::Tap(const std::string& path, std::string& error) {
  GameObject* target = GameObject::Find(path);
  if (!target || !target->activeInHierarchy()) {
    error = "no active object at \"" + path + "\"";
    return false;
  }
  auto* selectable = target->GetComponent<platform::Selectable>();
  auto* widgetButton = target->GetComponent<platform::WidgetButton>();
  if ((selectable && !selectable->IsInteractable()) || (widgetButton && !widgetButton->isEnabled)) {
    error = "\"" + path + "\" is not interactable";
    return false;
  }
  auto where = touch::PressPoint(*target);
  if (!where) {
    error = "\"" + path + "\" has no place on the screen";
    return false;
  }
  // A person waits for a moving object (a panel sliding in) to come to rest.
  const bool moving = !aimedAt_ || aimedAt_->x != where->x || aimedAt_->y != where->y;
  aimedAt_ = *where;
  if (moving) {
    error = "\"" + path + "\" is still moving";
    return false;
  }
  // No finger presses off the screen.
  if (!OnScreen(*where)) {
    error = "\"" + path + "\" lies outside the screen at " + Point(*where);
    return false;
  }
  // Hit-tested as the press will be, in the object's own toolkit: a covered
  // object does not get it; one partly covered is pressed where it shows.
  auto at = touch::VisiblePoint(*target, *where);
  if (!at) {
    error = "\"" + path + "\" is " + touch::WhyMissed(*target, *where);
    return false;
  }
  if (!OnScreen(*at)) {
    error = "\"" + path + "\" lies outside the screen at " + Point(*at);
    return false;
  }
  pressedAt_ = *at;
  platform::Input::QueueMousePosition(*at);
  platform::Input::QueueMouseDown(0);
  return true;
}

void ScriptedPlayer::WalkTouches(const std::string& picture) {
  platform::Scene* active = platform::SceneManager::GetActiveScene();
  const std::string scene = active ? active->name() : "";
  for (const touch::Found& found : touch::WalkControls()) {
    if (found.why.empty() || touch::Excused(*walk_, scene, picture, found.path, found.object)) continue;
    const std::string control = scene + ": " + found.path + " (" + found.why + ")";
    Say("unreachable at picture \"" + picture + "\": " + control);
    unreached_.push_back("at \"" + picture + "\" " + control);
  }
  for (const sight::Unseen& unseen : sight::Look()) {
    if (touch::Excused(unseen_, scene, picture, unseen.path, unseen.object)) continue;
    const std::string thing = scene + ": " + unseen.path + ", " + unseen.what + " (" + unseen.why + ")";
    Say("unseen at picture \"" + picture + "\": " + thing);
    unreached_.push_back("at \"" + picture + "\" " + thing);
  }
}

void ScriptedPlayer::Finish(std::string failure) {
  // Controls the walk found out of reach fail a session that played its steps.
  if (failure.empty() && !unreached_.empty()) {
    failure = "shown things no tap reaches or no player sees:";
    for (const auto& control : unreached_) failure += " " + control + ";";
    failure.pop_back();
  }
  finished_ = true;
  failure_ = std::move(failure);
  Say(failure_.empty() ? "session: " + name_ + " ok" : "session: " + name_ + " failed: " + failure_);
}

}  // namespace app
