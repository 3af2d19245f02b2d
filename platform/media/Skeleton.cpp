/*
 * Plays named animations on numbered tracks and tells listeners when entries start, raise events,
 * complete a play-through and end. A component's Update feeds frame time to the state, which moves
 * the current entry of each track and hands over to the entry chained behind it through next_.
 * Callbacks run in the middle of that work and may change the tracks, so Update compares the slot
 * with its own entry after each one. An entry holds the data its animation pointer comes from, so
 * it can outlive the state that made it.
 */
#include "platform/media/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace platform {

namespace {
// Frame times are floats; sums of them land a hair either side of a nominal
// time, so a time within this of a boundary counts as reaching it.
constexpr double kEps = 1e-5;
}  // namespace

// ----------------------------------------------------------- SkeletonDataAsset

SkeletonDataAsset::SkeletonDataAsset(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // Empty data stands in for null, so name() can dereference data_ unchecked.
  if (!data_) data_ = std::make_shared<const SkeletonData>();
}

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::Load(std::string_view name) {
  auto data = MediaCatalogue::Skeleton(name);
  if (!data) {
    Log::Error("Skeleton data \"" + std::string(name) + "\" is not in the catalogue");
    return nullptr;
  }
  // One asset object per catalogue entry, as loaded assets are, so callers can
  // tell which asset a skeleton shows by comparing handles.
  static std::map<std::string, std::shared_ptr<SkeletonDataAsset>, std::less<>> loaded;
  auto it = loaded.find(name);
  // The cached asset is reused only while the catalogue returns the same data object. Otherwise a
  // new asset takes its place in the map, and holders of the old one keep the old data.
  if (it != loaded.end() && it->second->data() == data) return it->second;
  auto asset = std::make_shared<SkeletonDataAsset>(std::move(data));
  loaded[std::string(name)] = asset;
  return asset;
}

const SkeletonData* SkeletonDataAsset::GetSkeletonData(bool /*quiet*/) const { return data_.get(); }

// ------------------------------------------------------------------ TrackEntry

float TrackEntry::AnimationTime() const {
  // With a duration of 1 and a track time of 2.5, a looping entry gives 0.5 and a non-looping one
  // stays at 1. A zero duration returns early, as fmod cannot divide by it.
  double d = AnimationEnd();
  if (d <= 0) return 0.0f;
  if (loop_) return static_cast<float>(std::fmod(trackTime_, d));
  return static_cast<float>(std::min(trackTime_, d));
}

bool TrackEntry::IsComplete() const { return completeFired_ || trackTime_ + kEps >= AnimationEnd(); }

// -------------------------------------------------------------- AnimationState

AnimationState::~AnimationState() { Dispose(); }

void AnimationState::Dispose() {
  // The list is moved out first, so At() already returns null for an Update still running on this
  // state. Queued entries are marked along with the current ones.
  auto tracks = std::move(tracks_);
  tracks_.clear();
  for (auto& e : tracks)
    for (TrackEntry* t = e.get(); t; t = t->next_.get()) t->ended_ = true;
}

// Returns an owning copy, and null past the end, because a callback may have shrunk tracks_.
TrackEntryRef AnimationState::At(std::size_t i) const { return i < tracks_.size() ? tracks_[i] : nullptr; }

TrackEntryRef AnimationState::MakeEntry(int track, std::string_view name, bool loop) {
  auto e = std::make_shared<TrackEntry>();
  e->name_ = std::string(name);
  e->track_ = track;
  e->loop_ = loop;
  e->data_ = data_;
  e->animation_ = data_ ? data_->FindAnimation(name) : nullptr;
  // Update compares this with the current frame to hold the entry back until the next one.
  e->setFrame_ = Time::frameCount();
  if (!e->animation_) {
    Log::DeveloperError("Animation \"" + std::string(name) + "\" not found in skeleton \"" +
                        (data_ ? data_->name : std::string("(none)")) + "\"");
    // Both flags are set by hand because this entry never reaches a track, where Advance and
    // Finish would set them.
    e->completeFired_ = true;
    e->ended_ = true;
  }
  return e;
}

void AnimationState::Begin(const TrackEntryRef& e) {
  // The flag is set before the callbacks, so Start is raised once per entry. The entry's own
  // listeners hear it before the state's.
  if (e->started_) return;
  e->started_ = true;
  e->Start.Invoke(e.get());
  Start.Invoke(e.get());
}

void AnimationState::Finish(const TrackEntryRef& e) {
  if (e->ended_) return;
  e->ended_ = true;
  e->End.Invoke(e.get());
  End.Invoke(e.get());
}

TrackEntryRef AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  if (track < 0) track = 0;
  auto e = MakeEntry(track, name, loop);
  if (!e->animation_) return e;
  if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
  // The slot is empty while the old entry's End callbacks run, so GetCurrent returns null there.
  TrackEntryRef old = std::exchange(tracks_[track], nullptr);
  if (old) {
    for (TrackEntry* q = old->next_.get(); q; q = q->next_.get()) q->ended_ = true;  // queued, never started
    old->next_.reset();
    Finish(old);
  }
  tracks_[track] = e;
  Begin(e);
  return e;
}

TrackEntryRef AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  if (track < 0) track = 0;
  auto e = MakeEntry(track, name, loop);
  if (!e->animation_) return e;
  if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
  TrackEntryRef last = tracks_[track];
  // On an empty track the entry becomes current and raises Start now. Its delay then only holds
  // back its track time, counted down in Update.
  if (!last) {
    e->delay_ = std::max(0.0f, delay);
    tracks_[track] = e;
    Begin(e);
    return e;
  }
  while (last->next_) last = last->next_;
  last->next_ = e;
  // A positive delay is a track time of the previous entry. Otherwise it is offset from the end of
  // the play-through: behind a 2 s loop at 5 s, a delay of 0 gives 2 * (1 + 2) = 6, and -0.5 gives
  // 5.5.
  double d = delay;
  if (d <= 0) {
    double duration = last->AnimationEnd();
    if (duration > 0) {
      if (last->loop_) d += duration * (1 + std::floor((last->trackTime_ + kEps) / duration));
      else d += std::max(duration, last->trackTime_);
    } else {
      d = last->trackTime_;
    }
  }
  // While queued, delay_ is the predecessor's track time at which to start; for a current entry it
  // is a countdown.
  e->delay_ = std::max(0.0, d);
  return e;
}

TrackEntryRef AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[track];
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  TrackEntryRef e = std::exchange(tracks_[track], nullptr);
  if (!e) return;
  for (TrackEntry* q = e->next_.get(); q; q = q->next_.get()) q->ended_ = true;
  e->next_.reset();
  Finish(e);
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
  tracks_.clear();
}

void AnimationState::Advance(const TrackEntryRef& e, double seconds) {
  // The first advance runs even with zero seconds, so events at time 0 are raised.
  const bool first = !e->advanced_;
  if (seconds <= 0 && !first) return;
  e->advanced_ = true;
  const double a = e->trackTime_;
  const double b = a + std::max(0.0, seconds);
  e->trackTime_ = b;
  const AnimationData* anim = e->animation_;
  const double dur = anim->duration;
  // The window excludes its start and includes its end, so an event on a step boundary is raised
  // by one step only. fromStart includes the start as well, for events at time 0.
  auto fireEvents = [&](double from, double to, bool fromStart) {
    for (auto& ev : anim->events) {
      if (e->ended_) return;  // a callback replaced or cleared the entry
      double t = ev.time;
      bool after = fromStart ? t + kEps >= from : t > from + kEps;
      if (after && t <= to + kEps) {
        e->Event.Invoke(e.get(), ev);
        Event.Invoke(e.get(), ev);
      }
    }
  };
  auto complete = [&] {
    if (e->ended_) return;
    e->completeFired_ = true;
    e->Complete.Invoke(e.get());
    Complete.Invoke(e.get());
  };
  // Handled apart because the cycle arithmetic below divides by dur. Even a looping entry
  // completes just once here.
  if (dur <= 0) {
    if (!e->completeFired_) {
      fireEvents(0, 0, true);
      complete();
    }
    return;
  }
  if (!e->loop_) {
    if (a <= dur + kEps) fireEvents(a, std::min(b, dur), first);
    if (!e->completeFired_ && b + kEps >= dur) complete();
    return;
  }
  // A step from 0.9 to 2.1 over a 1 s loop visits cycles 0, 1 and 2 with windows 0.9 to 1, 0 to 1
  // and 0 to 0.1, and raises Complete twice.
  long c0 = static_cast<long>(std::floor((a + kEps) / dur));
  long c1 = static_cast<long>(std::floor((b + kEps) / dur));
  for (long c = c0; c <= c1 && !e->ended_; ++c) {
    double start = c * dur;
    double la = a - start, lb = b - start;
    bool fromStart = la <= 0 && (c > c0 || first);
    if (la < 0) la = 0;
    fireEvents(la, std::min(lb, dur), fromStart);
    // cycles_ keeps a cycle from completing twice, for example after SetTrackTime moves the time
    // back.
    if (lb + kEps >= dur && c >= e->cycles_ && !e->ended_) {
      e->completeFired_ = true;
      e->cycles_ = c + 1;
      e->Complete.Invoke(e.get());
      Complete.Invoke(e.get());
    }
  }
}

void AnimationState::Update(float delta) {
  const double d = static_cast<double>(delta) * timeScale_;
  const std::uint64_t frame = Time::frameCount();
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    TrackEntryRef e = tracks_[i];
    if (!e || e->ended_ || e->setFrame_ == frame) continue;  // set this frame: counts from the next
    double dt = d * e->timeScale_;
    if (e->delay_ > 0) {
      // Time beyond the delay is played at once: a delay of 0.1 and a step of 0.25 leave 0.15 to
      // advance.
      e->delay_ -= dt;
      if (e->delay_ > kEps) continue;
      dt = -e->delay_;
      e->delay_ = 0;
    }
    // Hand over to queued entries whose start comes within this step.
    while (e->next_ && e->trackTime_ + dt + kEps >= e->next_->delay_) {
      // Plays the old entry exactly up to the handover, so its last events and completion come
      // before End.
      double step = std::max(0.0, e->next_->delay_ - e->trackTime_);
      Advance(e, step);
      if (At(i) != e) break;  // a callback replaced or cleared the entry, and its queue with it
      // The rest is turned back into time before the entry's scale, then scaled for the next
      // entry. At scale 2, a dt of 0.5 with a step of 0.3 leaves 0.1.
      double leftover = e->timeScale_ > 0 ? (dt - step) / e->timeScale_ : 0.0;
      TrackEntryRef next = e->next_;
      e->next_.reset();
      // Cleared because Update would otherwise read the queue time as a countdown.
      next->delay_ = 0;
      // The old entry stays in its slot during End, so a different slot afterwards means a
      // callback changed the track.
      Finish(e);
      if (At(i) != e) break;  // a callback changed the track
      tracks_[i] = next;
      Begin(next);
      if (At(i) != next) break;
      e = next;
      dt = std::max(0.0, leftover) * e->timeScale_;
    }
    if (At(i) == e) Advance(e, dt);
  }
}

// -------------------------------------------------------------------- Skeleton

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

bool Skeleton::SetSkin(std::string_view name) {
  if (!data_ || !data_->HasSkin(name)) {
    Log::DeveloperError("Skin \"" + std::string(name) + "\" not found in skeleton \"" +
                        (data_ ? data_->name : std::string("(none)")) + "\"");
    return false;
  }
  skin_ = std::string(name);
  return true;
}

// ------------------------------------------------------- SkeletonRendererBase

void SkeletonRendererBase::Initialize(bool overwrite) {
  if (valid() && !overwrite) return;
  std::shared_ptr<const SkeletonData> data = skeletonDataAsset ? skeletonDataAsset->data() : nullptr;
  skeleton_ = ::platform::Skeleton(data);  // a new skeleton: setup colour, default skin
  if (data && !initialSkinName.empty() && initialSkinName != "default") skeleton_.SetSkin(initialSkinName);
  // The time scale is carried over, but listeners on the old state's events are not. References
  // obtained earlier from AnimationState() belong to the old state and must be fetched again.
  float scale = state_->TimeScale();
  state_->Dispose();  // its entries end; an update running on it finishes safely
  state_ = std::make_shared<::platform::AnimationState>(data);
  state_->SetTimeScale(scale);
}

void SkeletonRendererBase::ClearState() { state_->ClearTracks(); }

::platform::Skeleton& SkeletonRendererBase::Skeleton() {
  if (!valid() && skeletonDataAsset) Initialize(false);
  return skeleton_;
}

::platform::AnimationState& SkeletonRendererBase::AnimationState() {
  if (!valid() && skeletonDataAsset) Initialize(false);
  return *state_;
}

float SkeletonRendererBase::GetAnimationDuration(std::string_view animation) const {
  // The assigned asset takes precedence over the built skeleton, so durations are available before
  // Initialize.
  const SkeletonData* data = skeletonDataAsset ? skeletonDataAsset->GetSkeletonData(true) : skeleton_.Data();
  const AnimationData* a = data ? data->FindAnimation(animation) : nullptr;
  if (!a) {
    Log::DeveloperError("Animation \"" + std::string(animation) + "\" not found in skeleton \"" +
                        (data ? data->name : std::string("(none)")) + "\"");
    return 0.0f;
  }
  return a->duration;
}

void SkeletonRendererBase::Awake() {
  // Without overwrite, a state already built through the accessors keeps its entries.
  if (skeletonDataAsset) Initialize(false);
}

void SkeletonRendererBase::Update() {
  auto state = state_;  // a callback may re-initialise and replace it
  state->Update(Time::deltaTime() * timeScale);
}

}  // namespace platform
