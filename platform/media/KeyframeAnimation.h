#pragma once
// Keyframe clips: the Animation component plays named clips whose lengths and
// events come from the clip catalogue. An event at time t calls the method
// registered under its function name on the component's object (as
// SendMessage does; a missing receiver is a developer error) on the frame
// whose playback crosses t. A clip played in a frame starts counting in the
// next one. A clip that is not looping stops at its end and rewinds.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/media/Catalogue.h"

namespace platform {

// The playback state of one clip on an Animation component.
class AnimationClipState {
 public:
  const std::string& name() const { return clip_->name; }
  float length() const { return clip_->length; }
  const ClipData& clip() const { return *clip_; }
  // Current playback time in seconds (wraps for a looping clip).
  float time() const { return static_cast<float>(time_); }
  void SetTime(float seconds) { time_ = seconds < 0 ? 0 : seconds; }
  float normalizedTime() const { return clip_->length > 0 ? static_cast<float>(time_ / clip_->length) : 1.0f; }
  void SetNormalizedTime(float t) { SetTime(t * clip_->length); }
  float speed = 1;
  bool loop = false;
  // True while the clip plays.
  bool enabled() const { return enabled_; }

 private:
  friend class Animation;
  std::shared_ptr<const ClipData> clip_;
  double time_ = 0;
  bool enabled_ = false;
  bool advanced_ = false;
  std::uint64_t playFrame_ = 0;
};

class Animation : public Behaviour {
 public:
  // The clip Play() plays.
  std::string clip;
  bool playAutomatically = false;

  // Adds the catalogue's clip of that name; an unknown name is an error and
  // adds nothing.
  bool AddClip(std::string_view name);
  void AddClip(ClipData data);
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  // Null for a clip this component does not hold.
  AnimationClipState* operator[](std::string_view name);

  // Plays the clip and stops the others; a clip already playing goes on from
  // where it is. Unknown names are developer errors and play nothing.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  void Stop(std::string_view name);
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;
  void Rewind(std::string_view name);

  void Start() override;
  void Update() override;

 private:
  void Advance(AnimationClipState& s, double seconds);
  std::vector<std::unique_ptr<AnimationClipState>> states_;
};

}  // namespace platform
