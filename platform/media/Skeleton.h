#pragma once
// Skeletal animation, headless: skeleton data assets from the catalogue, an
// animation state with tracks and track entries, and the two components that
// show a skeleton (SkeletonAnimation in the world, SkeletonGraphic in a UI
// canvas). The state advances in the component's Update by the frame time
// times the component's and the entry's time scales, so completions and
// events come when they would on a device. An entry set in a frame starts
// counting in the next one.
//
//   auto entry = spine->AnimationState().SetAnimation(0, "start", false);
//   co_await WaitForSpineAnimationComplete(entry);   // or co_await *entry
//
// An unknown animation name is a developer error: the track is left as it
// was and the returned entry is already complete, so no caller hangs.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/media/Catalogue.h"
#include "platform/ui/Color.h"

namespace platform {

class AnimationState;
class TrackEntry;
using TrackEntryRef = std::shared_ptr<TrackEntry>;

// A skeleton asset: a name and the catalogue's data for it.
class SkeletonDataAsset {
 public:
  explicit SkeletonDataAsset(std::shared_ptr<const SkeletonData> data);
  // The catalogue's skeleton of that name, the same asset object for every
  // load while the entry is unchanged; null (and an error in the log) when the
  // catalogue has none.
  static std::shared_ptr<SkeletonDataAsset> Load(std::string_view name);

  const std::string& name() const { return data_->name; }
  // Null only for an asset built on no data.
  const SkeletonData* GetSkeletonData(bool quiet = true) const;
  const std::shared_ptr<const SkeletonData>& data() const { return data_; }

 private:
  std::shared_ptr<const SkeletonData> data_;
};

class TrackEntry {
 public:
  using Callback = platform::Event<TrackEntry*>;
  using EventCallback = platform::Event<TrackEntry*, const AnimationEventData&>;

  const std::string& animationName() const { return name_; }
  // Null for an unknown animation name.
  const AnimationData* Animation() const { return animation_; }
  int TrackIndex() const { return track_; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float Delay() const { return static_cast<float>(delay_); }
  void SetDelay(float delay) { delay_ = delay; }
  // Seconds played since the entry became current (loops keep counting).
  float TrackTime() const { return static_cast<float>(trackTime_); }
  void SetTrackTime(float seconds) { trackTime_ = seconds < 0 ? 0 : seconds; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  float AnimationStart() const { return 0.0f; }
  float AnimationEnd() const { return animation_ ? animation_->duration : 0.0f; }
  // Time within the animation, wrapped for a looping entry.
  float AnimationTime() const;
  // True once one play-through has been reached (the first cycle of a loop).
  bool IsComplete() const;
  // True once the entry left its track (replaced, cleared, re-initialised).
  bool IsEnded() const { return ended_; }

  // Awaitable from a routine: waits for IsComplete().
  bool keepWaiting() const { return !IsComplete(); }

  Callback Start, Complete, End;
  EventCallback Event;

 private:
  friend class AnimationState;
  std::string name_;
  const AnimationData* animation_ = nullptr;
  std::shared_ptr<const SkeletonData> data_;  // keeps animation_ alive
  int track_ = 0;
  bool loop_ = false;
  double delay_ = 0;
  double trackTime_ = 0;
  float timeScale_ = 1;
  bool ended_ = false;
  bool started_ = false;
  bool completeFired_ = false;
  long cycles_ = 0;  // play-throughs completed
  bool advanced_ = false;
  std::uint64_t setFrame_ = 0;
  TrackEntryRef next_;
};

// Waits for a track entry to complete (the end of one play-through, or of the
// first cycle when looping); with includeEndEvent also when the entry leaves
// its track first. A null entry does not wait.
struct WaitForSpineAnimationComplete {
  TrackEntryRef entry;
  bool includeEndEvent = false;
  explicit WaitForSpineAnimationComplete(TrackEntryRef e, bool includeEnd = false)
      : entry(std::move(e)), includeEndEvent(includeEnd) {}
  bool keepWaiting() const {
    return entry && !entry->IsComplete() && !(includeEndEvent && entry->IsEnded());
  }
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr) : data_(std::move(data)) {}
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // Replaces what plays on the track.
  TrackEntryRef SetAnimation(int track, std::string_view name, bool loop);
  // Queues after the last entry of the track; with delay <= 0 it starts when
  // that entry's play-through (its current cycle, when looping) ends, plus
  // delay. On an empty track it starts after delay seconds.
  TrackEntryRef AddAnimation(int track, std::string_view name, bool loop, float delay);
  TrackEntryRef GetCurrent(int track) const;
  void ClearTrack(int track);
  void ClearTracks();
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  const SkeletonData* Data() const { return data_.get(); }

  // Advances every track by delta seconds (before the state's time scale).
  void Update(float delta);
  // Ends every entry without callbacks and empties the tracks.
  void Dispose();

  // Raised for every entry of this state.
  TrackEntry::Callback Start, Complete, End;
  TrackEntry::EventCallback Event;

 private:
  TrackEntryRef MakeEntry(int track, std::string_view name, bool loop);
  TrackEntryRef At(std::size_t i) const;
  void Begin(const TrackEntryRef& e);
  void Finish(const TrackEntryRef& e);
  void Advance(const TrackEntryRef& e, double seconds);
  std::shared_ptr<const SkeletonData> data_;
  std::vector<TrackEntryRef> tracks_;
  float timeScale_ = 1;
};

// The posed skeleton: skin, colour and setup pose.
class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data = nullptr);
  const SkeletonData* Data() const { return data_.get(); }
  const std::string& skinName() const { return skin_; }
  // An unknown skin is a developer error and keeps the current one.
  bool SetSkin(std::string_view name);
  void SetToSetupPose() { ++setupPoses_; }
  void SetSlotsToSetupPose() { ++setupPoses_; }
  void SetBonesToSetupPose() { ++setupPoses_; }
  // How many times the skeleton was reset to its setup pose.
  int setupPoseCount() const { return setupPoses_; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float A() const { return color_.a; }
  void SetA(float a) { color_.a = a; }

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::string skin_ = "default";
  Color color_ = Color::white();
  int setupPoses_ = 0;
};

// What the world and UI skeleton components share.
class SkeletonRendererBase : public Behaviour {
 public:
  std::shared_ptr<SkeletonDataAsset> skeletonDataAsset;
  std::string initialSkinName;
  // Playback speed factor of the whole skeleton.
  float timeScale = 1;

  // Builds the skeleton and a fresh animation state from skeletonDataAsset;
  // without overwrite, keeps an existing valid one. Entries of the old state end.
  void Initialize(bool overwrite);
  void ClearState();
  bool valid() const { return skeleton_.Data() != nullptr; }
  // Both initialise first when an asset is set but not yet built.
  ::platform::Skeleton& Skeleton();
  ::platform::AnimationState& AnimationState();
  // Duration of a named animation of the current data; unknown names are a
  // developer error and give 0.
  float GetAnimationDuration(std::string_view animation) const;

  void Awake() override;
  void Update() override;

 private:
  ::platform::Skeleton skeleton_;
  std::shared_ptr<::platform::AnimationState> state_ = std::make_shared<::platform::AnimationState>();
};

// The renderer of a world skeleton: sorting layer and order.
struct SkeletonMeshRenderer {
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool enabled = true;
};

class SkeletonAnimation : public SkeletonRendererBase {
 public:
  SkeletonMeshRenderer& meshRenderer() { return renderer_; }
  const SkeletonMeshRenderer& meshRenderer() const { return renderer_; }

 private:
  SkeletonMeshRenderer renderer_;
};

// A skeleton drawn as a UI graphic: material and graphic colour.
class SkeletonGraphic : public SkeletonRendererBase {
 public:
  std::string material;
  Color color = Color::white();
};

}  // namespace platform
