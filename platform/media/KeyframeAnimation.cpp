/*
 * Plays named clips on an Animation component and sends their events to its object. Play enables
 * one state and disables the rest, then Update moves each enabled state forward by scaled frame
 * time through Advance, which fires the events crossed and then stores the new time or ends the
 * clip. Receivers run inside Advance and may stop, replace or add clips, so the playing flag is
 * tested again after they run.
 */
#include "platform/media/KeyframeAnimation.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace platform {

namespace {
// Tolerance in seconds for comparing clip times, so that rounding in the summed frame times
// neither skips an event nor fires it twice.
constexpr double kEps = 1e-5;

// Only one argument is sent: int wins over float, float over a non-empty string, and with none set
// the value is empty.
Value EventArgument(const ClipEventData& e) {
  if (e.intParameter) return Value(*e.intParameter);
  if (e.floatParameter) return Value(*e.floatParameter);
  if (!e.stringParameter.empty()) return Value(e.stringParameter);
  return {};
}
}  // namespace

bool Animation::AddClip(std::string_view name) {
  auto data = MediaCatalogue::Clip(name);
  if (!data) {
    Log::Error("Animation clip \"" + std::string(name) + "\" is not in the catalogue");
    return false;
  }
  AddClip(*data);
  return true;
}

void Animation::AddClip(ClipData data) {
  auto shared = std::make_shared<const ClipData>(std::move(data));
  for (auto& s : states_)
    if (s->name() == shared->name) {
      // Replacing the data leaves the state in place, so its time, speed, loop flag and playing
      // flag carry on.
      s->clip_ = shared;
      return;
    }
  auto s = std::make_unique<AnimationClipState>();
  s->clip_ = shared;
  s->loop = shared->loop;
  if (clip.empty()) clip = shared->name;
  states_.push_back(std::move(s));
}

AnimationClipState* Animation::operator[](std::string_view name) {
  for (auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

bool Animation::Play() { return Play(clip); }

bool Animation::Play(std::string_view name) {
  AnimationClipState* target = (*this)[name];
  if (!target) {
    Log::DeveloperError("Animation on \"" + this->name() + "\" has no clip \"" + std::string(name) + "\"");
    return false;
  }
  for (auto& s : states_)
    if (s.get() != target && s->enabled_) {
      s->enabled_ = false;
      s->time_ = 0;
    }
  if (!target->enabled_) {
    target->enabled_ = true;
    // Marks the next Advance as the first one, which lets events at the very start of the range
    // fire.
    target->advanced_ = false;
    target->playFrame_ = Time::frameCount();
  }
  return true;
}

void Animation::Stop() {
  for (auto& s : states_) {
    s->enabled_ = false;
    s->time_ = 0;
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationClipState* s = (*this)[name]) {
    s->enabled_ = false;
    s->time_ = 0;
  }
}

void Animation::Rewind(std::string_view name) {
  if (AnimationClipState* s = (*this)[name]) s->time_ = 0;
}

bool Animation::isPlaying() const {
  for (auto& s : states_)
    if (s->enabled_) return true;
  return false;
}

bool Animation::IsPlaying(std::string_view name) const {
  for (auto& s : states_)
    if (s->name() == name) return s->enabled_;
  return false;
}

void Animation::Start() {
  if (playAutomatically && !clip.empty() && (*this)[clip]) Play(clip);
}

void Animation::Advance(AnimationClipState& s, double seconds) {
  const bool first = !s.advanced_;
  s.advanced_ = true;
  const double len = s.clip_->length;
  const double a = s.time_;
  const double b = a + std::max(0.0, seconds);
  auto fire = [&](double from, double to, bool fromStart) {
    // Copy: a receiver may replace the clip's data.
    auto data = s.clip_;
    for (auto& ev : data->events) {
      bool after = fromStart ? ev.time + kEps >= from : ev.time > from + kEps;
      if (after && ev.time <= to + kEps) {
        // Tested before each event, since an earlier receiver may have stopped the clip or
        // deactivated the object.
        if (!gameObject()->activeInHierarchy() || !s.enabled_) return;
        gameObject()->SendMessage(ev.function, EventArgument(ev), SendMessageOptions::RequireReceiver);
      }
    }
  };
  if (!s.loop) {
    fire(a, std::min(b, len), first);
    // Stop has already set the time to 0, and going on would overwrite it with b.
    if (!s.enabled_) return;  // a receiver stopped it
    if (b + kEps >= len) {
      s.enabled_ = false;
      s.time_ = 0;
    } else {
      s.time_ = b;
    }
    return;
  }
  // Only the start events can fire, once; returning here also avoids dividing by a zero length.
  if (len <= 0) {
    if (first) fire(0, 0, true);
    return;
  }
  // Splits the step into clip cycles. With length 1, a step from 0.9 to 1.2 covers cycles 0 and 1:
  // events in (0.9, 1.0] fire first, then those in [0, 0.2].
  long c0 = static_cast<long>(std::floor((a + kEps) / len));
  long c1 = static_cast<long>(std::floor((b + kEps) / len));
  for (long c = c0; c <= c1 && s.enabled_; ++c) {
    double start = c * len;
    double la = a - start;
    bool fromStart = la <= 0 && (c > c0 || first);
    fire(la < 0 ? 0 : la, std::min(b - start, len), fromStart);
  }
  if (!s.enabled_) return;
  s.time_ = std::fmod(b, len);
  // A time this close to the end was already counted above as the start of the next cycle.
  if (len - s.time_ < kEps) s.time_ = 0;
}

void Animation::Update() {
  const double dt = Time::deltaTime();
  const std::uint64_t frame = Time::frameCount();
  // Indexed because a receiver may add a clip and reallocate the vector; the state itself stays
  // put behind its unique_ptr.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    AnimationClipState& s = *states_[i];
    if (!s.enabled_ || s.playFrame_ == frame) continue;
    Advance(s, dt * s.speed);
  }
}

}  // namespace platform
