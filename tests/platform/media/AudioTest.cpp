// Audio sources: playing state from clip lengths, one-shots, the recorder, and
// a pool of sources that grows by copying its first source.

#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/media/Audio.h"
#include "tests/platform/media/MediaFixture.h"

using namespace platform;

namespace {

class Audio : public mediatest::MediaTest {
 protected:
  AudioSource* MakeSource(const std::string& name) {
    return GameObject::Create(name, host->gameObject())->AddComponent<AudioSource>();
  }
};

// The effect pool a sound manager keeps: the first idle source plays the
// clip; when all are busy, source 0 is copied and the copy plays it.
void PlayOnPool(std::vector<AudioSource*>& pool, const AudioClipRef& clip, float volume, Transform* parent) {
  for (AudioSource* s : pool)
    if (!s->isPlaying()) {
      s->volume = volume;
      s->PlayOneShot(clip, 1);
      return;
    }
  AudioSource* copy = pool[0]->Copy(parent, "AudioSourceEff");
  pool.push_back(copy);
  copy->volume = volume;
  copy->PlayOneShot(clip, 1);
}

}  // namespace

TEST_F(Audio, IsPlayingUntilTheClipLengthHasElapsed) {
  auto* s = MakeSource("music");
  s->clip = std::make_shared<AudioClip>("E_LONG", 0.5f);
  s->Play();
  int frames = FramesUntil([&] { return !s->isPlaying(); });
  EXPECT_EQ(frames, 30);
  s->loop = true;
  s->Play();
  Frames(120);
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(Audio, LengthFollowsUnscaledFrameTime) {
  Time::SetTimeScale(0);
  auto* s = MakeSource("fx");
  s->PlayOneShot(std::make_shared<AudioClip>("E_CLICK", 0.2f));
  EXPECT_EQ(FramesUntil([&] { return !s->isPlaying(); }), 12);
}

TEST_F(Audio, OneShotsOverlapAndTheRecorderKeepsWhatPlayed) {
  auto* s = MakeSource("fx");
  s->volume = 0.5f;
  s->mute = true;
  s->PlayOneShot(std::make_shared<AudioClip>("A", 1.0f), 0.5f);
  Frames(30);
  s->PlayOneShot(std::make_shared<AudioClip>("B", 0.2f));
  Frames(45);  // 1.25 s: A ended at 1.0, B at 0.7
  EXPECT_FALSE(s->isPlaying());
  auto played = AudioRecorder::Played();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].clip, "A");
  EXPECT_EQ(played[0].source, "fx");
  EXPECT_FLOAT_EQ(played[0].volume, 0.25f);
  EXPECT_TRUE(played[0].mute);
  EXPECT_NEAR(played[1].time, 0.5, 1e-4);
  EXPECT_EQ(played[1].kind, AudioRecord::Kind::OneShot);
}

TEST_F(Audio, ThreeOverlappingOneShotsGrowAPoolOfTwo) {
  std::vector<AudioSource*> pool{MakeSource("AudioSource0"), MakeSource("AudioSource1")};
  pool[0]->mute = true;
  auto clip = std::make_shared<AudioClip>("E_CHIP", 1.0f);
  for (int i = 0; i < 3; ++i) PlayOnPool(pool, clip, 1, host->transform());
  ASSERT_EQ(pool.size(), 3u);
  EXPECT_EQ(pool[2]->gameObject()->name(), "AudioSourceEff");
  EXPECT_EQ(pool[2]->transform()->parent(), host->transform());
  EXPECT_TRUE(pool[2]->mute);  // the copy keeps source 0's settings
  EXPECT_TRUE(pool[2]->isPlaying());
  Frames(60);
  for (auto* s : pool) EXPECT_FALSE(s->isPlaying());
  for (int i = 0; i < 3; ++i) PlayOnPool(pool, clip, 1, host->transform());
  EXPECT_EQ(pool.size(), 3u);  // reused, not grown
  EXPECT_EQ(AudioRecorder::Played().size(), 6u);
}

TEST_F(Audio, CatalogueClipsAndAMissingClip) {
  auto clip = AudioClip::Load("HL_RollDice");
  ASSERT_TRUE(clip);
  EXPECT_GT(clip->length(), 0.0f);
  EXPECT_EQ(AudioClip::Load("HL_RollDice"), clip);
  EXPECT_EQ(AudioClip::Load("NO_SUCH_SOUND"), nullptr);
  auto* s = MakeSource("fx");
  s->Play();  // no clip: nothing plays
  s->PlayOneShot(nullptr);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(AudioRecorder::Records().empty());
}

TEST_F(Audio, DeactivatingTheObjectStopsItsSound) {
  auto* s = MakeSource("fx");
  s->PlayOneShot(std::make_shared<AudioClip>("A", 2.0f));
  s->gameObject()->SetActive(false);
  s->gameObject()->SetActive(true);
  EXPECT_FALSE(s->isPlaying());
}
