// Keyframe clips: events by name on the crossing frame, playing state, speed
// and loops.

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/KeyframeAnimation.h"
#include "tests/platform/media/MediaFixture.h"

using namespace platform;

namespace {

// Plays two hand-made clips on one object and records the events they send. As frames advance a
// clip, passing an event's time calls the message registered under its name, and Receiver notes
// the clock time and the integer it was given. Land runs once for 1 s with an event at 0.4 s; Spin
// loops every 0.5 s with an event at 0.25 s. The expected counts follow from these times and the
// default frame of 1/60 s.
class Receiver : public Behaviour {
 public:
  void Awake() override {
    RegisterMessage("OnHit", [this](const Value& v) { hits.push_back({Time::time(), v.value_or(0)}); });
  }
  std::vector<std::pair<double, int>> hits;
};

class Clips : public mediatest::MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    ClipData land;
    land.name = "Land";
    land.length = 1.0f;
    // The last field is the integer passed to the receiver. Land sends 7 and Spin sends 1, so a
    // hit tells which clip it came from.
    land.events = {{0.4f, "OnHit", {}, {}, 7}};
    ClipData spin;
    spin.name = "Spin";
    spin.length = 0.5f;
    spin.loop = true;
    spin.events = {{0.25f, "OnHit", {}, {}, 1}};
    go = GameObject::Create("die");
    receiver = go->AddComponent<Receiver>();
    anim = go->AddComponent<Animation>();
    anim->AddClip(land);
    anim->AddClip(spin);
  }
  GameObject* go = nullptr;
  Receiver* receiver = nullptr;
  Animation* anim = nullptr;
};

}  // namespace

TEST_F(Clips, EventCallsTheNamedMethodOnceOnTheFrameThatCrossesItsTime) {
  Frames(1);
  double start = Time::time();
  ASSERT_TRUE(anim->Play("Land"));
  // Twice the clip's length, so a single hit also shows that the event does not fire again once
  // the clip has ended.
  Frames(120);
  ASSERT_EQ(receiver->hits.size(), 1u);
  // 24 frames of 1/60 s reach 0.4 s.
  EXPECT_NEAR(receiver->hits[0].first - start, 0.4, 1e-4);
  EXPECT_EQ(receiver->hits[0].second, 7);
}

TEST_F(Clips, EventLandsOnTheFrameWhoseStepCrossesIt) {
  anim->Play("Land");
  Frames(3, 0.15);  // 0.15, 0.30, 0.45
  ASSERT_EQ(receiver->hits.size(), 1u);
  // The second step ends at 0.30 and the third at 0.45, so the event is seen at 0.45 and not at
  // its own time of 0.4.
  EXPECT_NEAR(receiver->hits[0].first, 0.45, 1e-4);
}

TEST_F(Clips, PlaysUntilItsLengthThenStopsAndRewinds) {
  anim->Play("Land");
  EXPECT_TRUE(anim->isPlaying());
  int frames = FramesUntil([&] { return !anim->isPlaying(); });
  EXPECT_EQ(frames, 60);
  EXPECT_FLOAT_EQ(anim->operator[]("Land")->time(), 0.0f);
}

TEST_F(Clips, SpeedAndSettableTime) {
  auto* land = (*anim)["Land"];
  land->speed = 2;
  anim->Play("Land");
  Frames(15);
  // 15 frames are 0.25 s, doubled by the speed to 0.5 s, which is past the event at 0.4.
  EXPECT_NEAR(land->time(), 0.5, 1e-4);
  EXPECT_EQ(receiver->hits.size(), 1u);
  // Moving the time back sends no event by itself. Three frames at double speed then add 0.1 s.
  land->SetTime(0.1f);
  Frames(3);
  EXPECT_EQ(receiver->hits.size(), 1u);  // 0.2 s: before the event again
  EXPECT_FALSE(anim->IsPlaying("Spin"));
}

TEST_F(Clips, LoopingClipFiresItsEventEveryCycleAndKeepsPlaying) {
  anim->Play("Spin");
  Frames(90);  // 1.5 s: events at 0.25, 0.75, 1.25
  EXPECT_EQ(receiver->hits.size(), 3u);
  EXPECT_TRUE(anim->isPlaying());
  anim->Play("Land");  // stops the others
  EXPECT_FALSE(anim->IsPlaying("Spin"));
}

TEST_F(Clips, DisabledComponentDoesNotAdvance) {
  anim->Play("Land");
  anim->SetEnabled(false);
  Frames(60);
  EXPECT_TRUE(receiver->hits.empty());
  anim->SetEnabled(true);
  // 24 frames reach the event at 0.4 s only if the 60 disabled frames added nothing and the clip
  // time was kept.
  Frames(24);
  EXPECT_EQ(receiver->hits.size(), 1u);
}

TEST_F(Clips, MissingReceiverAndUnknownClipAreDeveloperErrors) {
  ClipData c{"Orphan", 0.1f, false, {{0.05f, "NobodyHome", {}, {}, {}}}};
  anim->AddClip(c);
  anim->Play("Orphan");
  // Ten frames outlast the 0.1 s clip, so its event is passed once and logs one error.
  Frames(10);
  EXPECT_EQ(Log::DeveloperErrors().size(), 1u);
  EXPECT_FALSE(anim->Play("Unknown"));
  EXPECT_EQ(Log::DeveloperErrors().size(), 2u);
  EXPECT_FALSE(anim->AddClip("NotInCatalogue"));
}

TEST_F(Clips, CatalogueClipEndsWithItsEndEvent) {
  int ends = 0;
  receiver->RegisterMessage("AniEnd", [&] { ++ends; });
  ASSERT_TRUE(anim->AddClip("DiceAni"));
  anim->Play("DiceAni");
  Frames(61);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(Clips, ReceiverThatStopsTheClipEndsItsPlayback) {
  receiver->RegisterMessage("OnHit", [this] { anim->Stop(); });
  anim->Play("Spin");
  Frames(20);
  EXPECT_FALSE(anim->isPlaying());
  // Stop runs inside the event call, in the middle of the clip's own step. A time of 0 shows that
  // the rest of that step did not write the advanced time back.
  EXPECT_FLOAT_EQ((*anim)["Spin"]->time(), 0.0f);
}
