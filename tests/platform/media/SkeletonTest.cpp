// Skeletal animation: completion waits in frame time, time scales, loops,
// queued entries, events, unknown names, clearing and data swaps.

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Skeleton.h"
#include "tests/platform/media/MediaFixture.h"

using namespace platform;

namespace {

// Most expected times in the tests are sums of these durations at 60 frames a second: appear is 90
// frames, loop and short are 30 each, so appear followed by short ends at 2.0 s. Changing a
// duration or an event time here shifts those numbers too.
SkeletonData TestSkeleton() {
  SkeletonData d;
  d.name = "TestSkeleton";
  d.skins = {"default", "gold"};
  d.animations = {
      {"appear", 1.5f, {{"spark", 0.4f}}},
      {"loop", 0.5f, {{"beat", 0.0f}}},
      {"short", 0.5f, {}},
      {"instant", 0.0f, {}},
  };
  return d;
}

class Skeletons : public mediatest::MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    // The data has to be in the catalogue before Load asks for it by name, since Load gives null
    // for an unknown name. Initialize(true) then builds the state from the asset just assigned.
    MediaCatalogue::AddSkeleton(TestSkeleton());
    spine = GameObject::Create("spine")->AddComponent<SkeletonAnimation>();
    spine->skeletonDataAsset = SkeletonDataAsset::Load("TestSkeleton");
    spine->Initialize(true);
  }
  SkeletonAnimation* spine = nullptr;
};

// The name is taken by value so that it lives in the coroutine frame; callers pass literals, and a
// reference to the temporary string could dangle once the routine suspends. resumedAt must outlive
// the routine. Callers preset it to -1, so a value of zero or more means that the wait is over.
Routine PlayAndWait(SkeletonAnimation* s, std::string name, bool loop, double* resumedAt) {
  auto entry = s->AnimationState().SetAnimation(0, name, loop);
  co_await WaitForSpineAnimationComplete(entry);
  *resumedAt = Time::time();
}

}  // namespace

TEST_F(Skeletons, WaitResumesOnFirstFrameAtOrAfterTheScaledDuration) {
  struct Case {
    float skeletonScale, entryScale;
    double frame, expected;
  } cases[] = {
      {1, 1, 1.0 / 60, 1.5},
      {2, 1, 1.0 / 60, 0.75},
      {1, 2, 1.0 / 60, 0.75},
      {1, 1, 0.04, 1.52},  // 1.5 s falls inside the 38th frame
  };
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skeletonScale << " " << c.entryScale << " " << c.frame);
    // Each case starts from a reset engine and therefore makes its own host and skeleton instead
    // of using the fixture's. A frame runs before the start time is read, so the check uses a
    // difference, not the absolute clock.
    Engine::Reset();
    Frames(1);
    auto* h = GameObject::Create("h")->AddComponent<mediatest::Host>();
    auto* s = GameObject::Create("s")->AddComponent<SkeletonAnimation>();
    // Initialize is not called on this component: with only the asset set, AnimationState() must
    // already give a working state.
    s->skeletonDataAsset = SkeletonDataAsset::Load("TestSkeleton");
    s->timeScale = c.skeletonScale;
    double start = Time::time(), resumed = -1;
    // The lambda captures nothing and gets everything as arguments. Arguments are copied into the
    // coroutine frame, while captures would stay in the temporary closure, which is gone after
    // this statement.
    h->StartCoroutine([](SkeletonAnimation* s, float scale, double* out) -> Routine {
      auto entry = s->AnimationState().SetAnimation(0, "appear", false);
      // The scale is set before the first suspension, so the whole playback runs at it: 1.5 s at
      // scale 2 takes 0.75 s, or 45 frames.
      entry->SetTimeScale(scale);
      co_await *entry;
      *out = Time::time();
    }(s, c.entryScale, &resumed));
    int frames = FramesUntil([&] { return resumed >= 0; }, 1000, c.frame);
    // The clock and the number of frames run must both agree. The second check catches a wait that
    // resumes one frame late, as an extra 1/60 s is far above the tolerance. With 0.04 s frames,
    // 1.5 / 0.04 = 37.5 rounds up to 38 frames, hence 1.52.
    EXPECT_NEAR(resumed - start, c.expected, 1e-4);
    EXPECT_NEAR(frames * c.frame, c.expected, 1e-4);
  }
}

TEST_F(Skeletons, WaitFollowsTheEngineTimeScale) {
  Time::SetTimeScale(2);
  double resumed = -1;
  host->StartCoroutine(PlayAndWait(spine, "appear", false, &resumed));
  int frames = FramesUntil([&] { return resumed >= 0; });
  EXPECT_EQ(frames, 45);  // 0.75 s of unscaled frames
  // The engine clock is itself scaled, so it reads the full 1.5 s although only 45 frames of 1/60
  // s were run.
  EXPECT_NEAR(resumed, 1.5, 1e-4);
}

TEST_F(Skeletons, LoopingWaitEndsAfterTheFirstCycleAndCompleteFiresEachCycle) {
  int completes = 0;
  spine->AnimationState().Complete.Add([&](TrackEntry*) { ++completes; });
  double resumed = -1;
  host->StartCoroutine(PlayAndWait(spine, "loop", true, &resumed));
  FramesUntil([&] { return resumed >= 0; });
  EXPECT_NEAR(resumed, 0.5, 1e-4);
  EXPECT_EQ(completes, 1);
  // The wait ended at frame 30, so this makes 105 frames. Cycles end at 0.5, 1.0 and 1.5 s, which
  // gives three completes, and 1.75 s lies 0.25 s into the fourth cycle.
  Frames(75);  // to 1.75 s
  EXPECT_EQ(completes, 3);
  auto entry = spine->AnimationState().GetCurrent(0);
  EXPECT_EQ(entry->animationName(), "loop");
  EXPECT_NEAR(entry->AnimationTime(), 0.25, 1e-3);
}

TEST_F(Skeletons, AddAnimationPlaysAfterTheCurrentOne) {
  std::vector<std::string> starts;
  std::vector<std::pair<std::string, double>> ends;
  auto& state = spine->AnimationState();
  // The listeners go on before the first SetAnimation because Start fires inside that call; added
  // later, they would miss "appear".
  state.Start.Add([&](TrackEntry* e) { starts.push_back(e->animationName()); });
  state.End.Add([&](TrackEntry* e) { ends.emplace_back(e->animationName(), Time::time()); });
  state.SetAnimation(0, "appear", false);
  auto next = state.AddAnimation(0, "short", false, 0);
  auto last = state.AddAnimation(0, "loop", true, 0);
  // Queuing fires no Start: the two added entries are reported only when they take over the track.
  EXPECT_EQ(starts, (std::vector<std::string>{"appear"}));
  FramesUntil([&] { return state.GetCurrent(0) == next; });
  EXPECT_NEAR(Time::time(), 1.5, 1e-4);
  FramesUntil([&] { return state.GetCurrent(0) == last; });
  EXPECT_NEAR(Time::time(), 2.0, 1e-4);
  EXPECT_EQ(starts, (std::vector<std::string>{"appear", "short", "loop"}));
  // Only two entries have ended, as the loop is still playing. The entry for "short" can still be
  // queried after its end through the reference held here.
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends[0].first, "appear");
  EXPECT_EQ(ends[1].first, "short");
  EXPECT_TRUE(next->IsComplete());
}

TEST_F(Skeletons, AddAnimationAfterALoopWaitsForTheEndOfTheCurrentCycle) {
  auto& state = spine->AnimationState();
  auto loop = state.SetAnimation(1, "loop", true);
  Frames(40);  // 0.667 s: inside the second cycle
  auto next = state.AddAnimation(1, "short", false, 0);
  FramesUntil([&] { return state.GetCurrent(1) == next; });
  // With a delay of zero, the queued entry waits for the next cycle boundary. Cycles end at 0.5
  // and 1.0 s, and 0.667 s is past the first, so the change comes at 1.0 s.
  EXPECT_NEAR(Time::time(), 1.0, 1e-4);
  EXPECT_TRUE(loop->IsEnded());
}

TEST_F(Skeletons, AddAnimationOnAnEmptyTrackStartsAfterItsDelay) {
  auto& state = spine->AnimationState();
  auto e = state.AddAnimation(0, "short", false, 0.25f);
  double resumed = -1;
  // The wait begins while the entry is still in its delay, and must last through it: 0.25 s of
  // delay plus 0.5 s of playback gives 0.75 s. The reference is passed by value, so the routine
  // holds its own.
  host->StartCoroutine([](TrackEntryRef e, double* out) -> Routine {
    co_await WaitForSpineAnimationComplete(e);
    *out = Time::time();
  }(e, &resumed));
  FramesUntil([&] { return resumed >= 0; });
  EXPECT_NEAR(resumed, 0.75, 1e-4);
}

TEST_F(Skeletons, EventFiresOnceOnTheFrameThatCrossesItsTime) {
  std::vector<double> fired;
  spine->AnimationState().Event.Add([&](TrackEntry*, const AnimationEventData& e) {
    EXPECT_EQ(e.name, "spark");
    fired.push_back(Time::time());
  });
  spine->AnimationState().SetAnimation(0, "appear", false);
  // 120 frames are 2 s, well past the end at 1.5 s, so an event repeated after its time or at
  // completion would show up in the count.
  Frames(120);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_NEAR(fired[0], 0.4, 1e-4);  // the 24th frame reaches 0.4 s
}

TEST_F(Skeletons, LoopEventAtTimeZeroFiresOncePerCycle) {
  int beats = 0;
  auto e = spine->AnimationState().SetAnimation(0, "loop", true);
  // The listener is added after SetAnimation has returned, yet the beat at time zero of the first
  // cycle is counted. That event must therefore come from a frame update and not from inside
  // SetAnimation, or the count would be 2.
  e->Event.Add([&](TrackEntry*, const AnimationEventData&) { ++beats; });
  Frames(60);  // two full cycles: starts at 0 and 0.5, and the third begins at 1.0
  EXPECT_EQ(beats, 3);
}

TEST_F(Skeletons, UnknownAnimationIsADeveloperErrorThatCompletesAtOnce) {
  auto& state = spine->AnimationState();
  auto playing = state.SetAnimation(0, "appear", false);
  double resumed = -1;
  // An unknown name still yields a usable entry, one that is already complete, so a routine
  // waiting on it goes on instead of hanging. The track is left alone: "appear" stays current.
  host->StartCoroutine(PlayAndWait(spine, "missing", false, &resumed));
  Frames(1);
  EXPECT_GE(resumed, 0);
  EXPECT_EQ(state.GetCurrent(0), playing);
  ASSERT_FALSE(Log::DeveloperErrors().empty());
  EXPECT_NE(Log::DeveloperErrors().back().find("missing"), std::string::npos);
  auto queued = state.AddAnimation(0, "missing", false, 0);
  EXPECT_TRUE(queued->IsComplete());
}

// Even an animation without length needs one update to complete, so the wait ends at 1/60 s and
// not at time zero.
TEST_F(Skeletons, ZeroDurationCompletesOnTheNextFrame) {
  double resumed = -1;
  host->StartCoroutine(PlayAndWait(spine, "instant", false, &resumed));
  Frames(1);
  EXPECT_NEAR(resumed, 1.0 / 60, 1e-6);
}

TEST_F(Skeletons, ClearingEndsEntriesAndAWaitThatIncludesTheEnd) {
  auto& state = spine->AnimationState();
  auto a = state.SetAnimation(0, "appear", false);
  auto queued = state.AddAnimation(0, "short", false, 0);
  auto b = state.SetAnimation(2, "appear", false);
  // Both waits watch the same entry and are polled directly, without a routine. The second
  // argument makes the end of the entry count as well as its completion.
  WaitForSpineAnimationComplete plain(a), withEnd(a, true);
  int ends = 0;
  a->End.Add([&](TrackEntry*) { ++ends; });
  Frames(10);
  state.ClearTrack(0);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(a->IsEnded());
  EXPECT_TRUE(queued->IsEnded());
  // The entry was cleared after 10 of its 90 frames, so it ended without completing. A plain wait
  // keeps waiting in that case; code that may clear a track under a waiting routine needs the form
  // that includes the end.
  EXPECT_TRUE(plain.keepWaiting());
  EXPECT_FALSE(withEnd.keepWaiting());
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.GetCurrent(2), b);
  state.ClearTracks();
  EXPECT_TRUE(b->IsEnded());
}

TEST_F(Skeletons, TrackTimeIsSettableAndDrivesCompletion) {
  auto e = spine->AnimationState().SetAnimation(0, "appear", false);
  Frames(6);
  EXPECT_NEAR(e->TrackTime(), 0.1, 1e-4);
  EXPECT_FLOAT_EQ(e->AnimationEnd(), 1.5f);
  // One more frame takes the track time to about 1.507 s, past the end. The entry completes, and
  // its animation time is held at 1.5 s instead of running over.
  e->SetTrackTime(1.49f);
  Frames(1);
  EXPECT_TRUE(e->IsComplete());
  EXPECT_FLOAT_EQ(e->AnimationTime(), 1.5f);
}

TEST_F(Skeletons, InitializeWithOverwriteSwapsDataAndDropsTheOldState) {
  SkeletonData other;
  other.name = "Other";
  other.animations = {{"appear", 3.0f, {}}};
  MediaCatalogue::AddSkeleton(other);
  auto old = spine->AnimationState().SetAnimation(0, "appear", false);
  spine->skeletonDataAsset = SkeletonDataAsset::Load("Other");
  spine->Initialize(false);  // still valid: keeps the old data
  EXPECT_FLOAT_EQ(spine->GetAnimationDuration("appear"), 3.0f);  // reads the asset
  EXPECT_EQ(spine->AnimationState().GetCurrent(0), old);
  // Overwriting ends the entries of the old state, so a reference kept from before reports its
  // end, and the new state begins with empty tracks.
  spine->Initialize(true);
  EXPECT_TRUE(old->IsEnded());
  EXPECT_EQ(spine->AnimationState().GetCurrent(0), nullptr);
  EXPECT_FLOAT_EQ(spine->AnimationState().SetAnimation(0, "appear", false)->AnimationEnd(), 3.0f);

  // Without an asset the component is not valid, but AnimationState() can still be called, and
  // what it plays is complete at once.
  spine->skeletonDataAsset = nullptr;
  spine->Initialize(true);
  EXPECT_FALSE(spine->valid());
  EXPECT_TRUE(spine->AnimationState().SetAnimation(0, "appear", false)->IsComplete());
}

TEST_F(Skeletons, SkinColourSetupPoseAndSorting) {
  auto& sk = spine->Skeleton();
  EXPECT_TRUE(sk.SetSkin("gold"));
  // A refused skin leaves the current one in place and logs one developer error. The counts in
  // this test are exact, so any other logged error would break them.
  EXPECT_FALSE(sk.SetSkin("silver"));
  EXPECT_EQ(sk.skinName(), "gold");
  EXPECT_EQ(Log::DeveloperErrors().size(), 1u);
  sk.SetA(0.25f);
  EXPECT_FLOAT_EQ(spine->Skeleton().color().a, 0.25f);
  // Start fires once when the first entry is set and again at the hand-over at 0.5 s, which is
  // frame 30. Running 31 frames covers both, hence two setup poses.
  spine->AnimationState().Start.Add([&](TrackEntry*) { spine->Skeleton().SetToSetupPose(); });
  spine->AnimationState().SetAnimation(0, "short", false);
  spine->AnimationState().AddAnimation(0, "short", false, 0);
  Frames(31);
  EXPECT_EQ(sk.setupPoseCount(), 2);
  spine->meshRenderer().sortingLayerName = "WorldForward";
  spine->meshRenderer().sortingOrder = 5057;
  EXPECT_EQ(spine->meshRenderer().sortingOrder, 5057);
  EXPECT_FLOAT_EQ(spine->GetAnimationDuration("missing"), 0.0f);
  EXPECT_EQ(Log::DeveloperErrors().size(), 2u);
}

TEST_F(Skeletons, UiGraphicRunsTheSameState) {
  auto* g = GameObject::Create("ui")->AddComponent<SkeletonGraphic>();
  g->skeletonDataAsset = SkeletonDataAsset::Load("TestSkeleton");
  g->material = "SkeletonGraphicDefault";
  double resumed = -1;
  host->StartCoroutine([](SkeletonGraphic* g, double* out) -> Routine {
    co_await WaitForSpineAnimationComplete(g->AnimationState().SetAnimation(0, "short", false));
    *out = Time::time();
  }(g, &resumed));
  FramesUntil([&] { return resumed >= 0; });
  EXPECT_NEAR(resumed, 0.5, 1e-4);
}

TEST_F(Skeletons, UnknownSkeletonAssetIsAnError) {
  // The caller gets null, and the log names the skeleton asked for.
  EXPECT_EQ(SkeletonDataAsset::Load("NoSuchSkeleton"), nullptr);
  EXPECT_TRUE(Log::Contains("NoSuchSkeleton"));
}

TEST_F(Skeletons, CompleteCallbackMaySetTheNextAnimation) {
  auto& state = spine->AnimationState();
  TrackEntryRef next;
  auto first = state.SetAnimation(0, "short", false);
  // The replacement is made from inside the update that completes "short". It must not receive any
  // of that frame's time: its track time is still 0 afterwards, and 90 further frames bring it to
  // its end at 2.0 s.
  first->Complete.Add([&](TrackEntry*) { next = state.SetAnimation(0, "appear", false); });
  Frames(30);  // 0.5 s: short completes, appear is set in the same frame
  ASSERT_TRUE(next);
  EXPECT_TRUE(first->IsEnded());
  EXPECT_FLOAT_EQ(next->TrackTime(), 0.0f);
  Frames(90);
  EXPECT_TRUE(next->IsComplete());
  EXPECT_NEAR(Time::time(), 2.0, 1e-4);
}

TEST_F(Skeletons, ACompleteCallbackMayReplaceOrClearAnEntryThatHasOneQueued) {
  // The complete of the hand-over step to a queued entry changes the track;
  // the queued entry then never starts and the track keeps what the callback left.
  struct Case {
    const char* name;
    bool clear;
  } cases[] = {{"replaced", false}, {"cleared", true}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& state = spine->AnimationState();
    TrackEntryRef replacement;
    auto first = state.SetAnimation(0, "short", false);
    auto queued = state.AddAnimation(0, "loop", true, 0);
    // When the track is cleared, replacement stays null, and so must the current entry. That lets
    // the same comparison below serve both cases.
    first->Complete.Add([&, clear = c.clear](TrackEntry*) {
      if (clear) state.ClearTrack(0);
      else replacement = state.SetAnimation(0, "appear", false);
    });
    Frames(31);  // past 0.5 s: short completes, the hand-over to loop is due
    EXPECT_TRUE(first->IsEnded());
    EXPECT_TRUE(queued->IsEnded());
    EXPECT_EQ(state.GetCurrent(0), replacement);
    Frames(100);
    EXPECT_TRUE(!replacement || replacement->IsComplete());
    // The cases share one skeleton, so the tracks are emptied before the next one starts.
    state.ClearTracks();
  }
}

TEST_F(Skeletons, LoadingTheSameSkeletonGivesTheSameAsset) {
  EXPECT_EQ(SkeletonDataAsset::Load("TestSkeleton"), spine->skeletonDataAsset);
  SkeletonData changed = TestSkeleton();
  changed.animations[0].duration = 2.0f;
  // Registering data again under the same name makes the next Load return a new asset, while the
  // component keeps the one it already holds.
  MediaCatalogue::AddSkeleton(changed);
  auto fresh = SkeletonDataAsset::Load("TestSkeleton");
  EXPECT_NE(fresh, spine->skeletonDataAsset);
  EXPECT_FLOAT_EQ(fresh->GetSkeletonData()->FindAnimation("appear")->duration, 2.0f);
  MediaCatalogue::AddSkeleton(TestSkeleton());
}

TEST_F(Skeletons, ACallbackMayReinitialiseTheSkeletonDuringItsUpdate) {
  auto first = spine->AnimationState().SetAnimation(0, "short", false);
  // A second track is playing when the callback runs, so the state is dropped in the middle of an
  // update that still has another entry to deal with.
  spine->AnimationState().SetAnimation(1, "appear", false);
  first->Complete.Add([&](TrackEntry*) { spine->Initialize(true); });
  Frames(31);
  EXPECT_TRUE(first->IsEnded());
  // The state is fetched again after the reinitialisation, not through a reference taken before
  // it, because Initialize(true) drops the old state.
  EXPECT_EQ(spine->AnimationState().GetCurrent(0), nullptr);
  EXPECT_EQ(spine->AnimationState().GetCurrent(1), nullptr);
  EXPECT_TRUE(spine->AnimationState().SetAnimation(0, "short", false));
}
