/*
 * Drives the sound component and checks what reaches the audio recorder, mostly as (source, clip)
 * pairs. The fixture resets the static state around each test, because the clip table, the loaded
 * flags and the instance would otherwise carry over. Reading through the fixture's helper also
 * empties the recorder, so one comparison covers only what started after the one before. Delays
 * are counted in frames of 1/60 s, and random choices are made repeatable by seeding.
 */
#include "legacy_darez/media/SOUND.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/engine/Random.h"
#include "platform/media/Audio.h"
#include "platform/media/Catalogue.h"
#include "tests/support/EngineFixture.h"

namespace {

using Plays = std::vector<std::pair<std::string, std::string>>;

class SoundTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    testsupport::EngineTest::SetUp();
    // Must come before the component is created, so that it wakes with no clip set loaded.
    SOUND::ResetForTests();
    platform::AudioRecorder::Clear();
    sound = platform::GameObject::Create("SOUND")->AddComponent<SOUND>();
    Frames(1);
  }
  void TearDown() override {
    SOUND::ResetForTests();
    testsupport::EngineTest::TearDown();
  }
  // (channel object, clip) of every sound started since the last call.
  Plays Played() {
    Plays out;
    for (const auto& r : platform::AudioRecorder::Played()) out.emplace_back(r.source, r.clip);
    // Reading is destructive. A test that needs a record's mute or volume, or that only wants to
    // peek, has to ask the recorder directly.
    platform::AudioRecorder::Clear();
    return out;
  }
  SOUND* sound = nullptr;
};

TEST_F(SoundTest, WakesWithFourChannelsAtTheStoredVolume) {
  EXPECT_EQ(SOUND::Instance.get(), sound);
  for (auto* ch : sound->chSound) {
    ASSERT_NE(ch, nullptr);
    EXPECT_FALSE(ch->loop);
    EXPECT_FLOAT_EQ(ch->volume, 0.5f);  // OPTION_VOLUME 500 when never stored
  }
  EXPECT_FALSE(SOUND::isClipLoaded_Basic);
}

TEST_F(SoundTest, LoadsEachSetOnceAndPlaysOnTheChosenChannel) {
  EXPECT_TRUE(sound->play(NS_IN, false));
  EXPECT_TRUE(SOUND::isClipLoaded_Basic);
  // Sets load on demand: one basic clip leaves the Game set unloaded, and it is loaded by the time
  // the four plays are done.
  EXPECT_FALSE(SOUND::isClipLoaded_Game);
  EXPECT_TRUE(sound->playGround(NS_TIMER, false));
  EXPECT_TRUE(sound->play(NS_CLICK, true));  // the looping form goes to channel 2
  EXPECT_TRUE(sound->play(3, NS_ALLKILL_2, false));
  EXPECT_EQ(Played(), (Plays{{"SOUND_ch0", "Sound/e_In"},
                              {"SOUND_ch1", "Sound/e_timer"},
                              {"SOUND_ch2", "Sound/e_click"},
                              {"SOUND_ch3", "Sound/AllKill_2"}}));
  EXPECT_TRUE(SOUND::isClipLoaded_Game);
  // A set is not loaded again: a clip replaced in the table stays.
  const auto marker = std::make_shared<platform::AudioClip>("marker", 0.1f);
  // If the next play loaded the set again, the marker would be overwritten and "Sound/e_In" would
  // be recorded instead.
  SOUND::_clip[NS_IN] = marker;
  sound->play(NS_IN, false);
  EXPECT_EQ(Played(), (Plays{{"SOUND_ch0", "marker"}}));
}

TEST_F(SoundTest, SlotsWithoutAClipPlayNothing) {
  for (int idx : {static_cast<int>(NS_MAX), static_cast<int>(VS_M1_SET_TIE), 165, -1})
    EXPECT_FALSE(sound->play(0, static_cast<SOUNDIDX>(idx), 0.0f, false)) << idx;
  sound->SetMWInx(1);
  EXPECT_FALSE(sound->play(VS_M1_SET_TIE, false));  // the woman's tie has none either
  EXPECT_TRUE(Played().empty());
}

TEST_F(SoundTest, AWomanHearsTheWomansVariantsWithEqualChances) {
  platform::Random::InitState(1234);
  sound->SetMWInx(1);
  std::map<std::string, int> heard;
  for (int i = 0; i < 400; ++i) {
    ASSERT_TRUE(sound->play(VS_M1_START1, 0.0f, false));
    // Emptied after each play, so a draw is counted exactly once.
    for (const auto& [ch, clip] : Played()) {
      EXPECT_EQ(ch, "SOUND_ch0");
      ++heard[clip];
    }
  }
  // START1..2 share "W_1_3b", START3..4 "W_1_3d": two clips, about half each.
  ASSERT_EQ(heard.size(), 2u);
  // With 400 even draws the standard deviation is 10, so 40 allows four of them; the fixed seed
  // keeps the result the same on each run.
  EXPECT_NEAR(heard["Sound/W_1_3b"], 200, 40);
  EXPECT_NEAR(heard["Sound/W_1_3d"], 200, 40);

  // Draws come from the seedable source: one seed, one sequence.
  auto sequence = [&] {
    // Seeding inside the lambda starts both calls from the same state; otherwise the second would
    // continue the first one's stream.
    platform::Random::InitState(99);
    std::vector<std::string> clips;
    for (int i = 0; i < 12; ++i) {
      sound->play(VS_M1_SPECIAL_FINISH1, false);
      for (const auto& p : Played()) clips.push_back(p.second);
    }
    return clips;
  };
  const auto first = sequence();
  EXPECT_EQ(sequence(), first);
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 3u);

  // The man's voice, and effects for both sexes.
  sound->SetMWInx(0);
  sound->play(VS_M1_LOSE1, false);
  sound->play(VS_DRAW_M, false);
  // The same index now gives the woman's clip: VS_DRAW_M turns from M_Draw into W_Draw.
  sound->SetMWInx(1);
  sound->play(VS_DRAW_M, false);
  sound->play(NS_ALLKILL_1, false);
  EXPECT_EQ(Played(), (Plays{{"SOUND_ch0", "Sound/M_1_11a"},
                              {"SOUND_ch0", "Sound/M_Draw"},
                              {"SOUND_ch0", "Sound/W_Draw"},
                              {"SOUND_ch0", "Sound/AllKill_1"}}));
}

TEST_F(SoundTest, BookedPlaysStartAfterTheirDelay) {
  Frames(3600);  // a minute with nothing booked
  EXPECT_TRUE(sound->play(NS_SET, 0.001f, false));
  EXPECT_EQ(Played().size(), 1u);  // 0.001 s or less plays at once
  // A booked play also returns true, although nothing has started yet.
  EXPECT_TRUE(sound->play(NS_SET, 0.5f, false));
  EXPECT_TRUE(Played().empty());
  ASSERT_EQ(sound->lbookingList.size(), 1u);
  // Peeks at the recorder without clearing it, since the clip is still to be compared below.
  const int frames = FramesUntil([] { return !platform::AudioRecorder::Played().empty(); }, 120);
  // 0.5 s is 30 frames; the range allows one frame early and about 0.1 s late.
  EXPECT_GE(frames, 29);
  EXPECT_LE(frames, 37);  // within 0.1 s of the delay
  EXPECT_EQ(Played(), (Plays{{"SOUND_ch0", "Sound/e_set"}}));
  EXPECT_TRUE(sound->lbookingList.empty());
}

TEST_F(SoundTest, StopMuteAndVolume) {
  sound->play(NS_SET, 0.5f, false);
  sound->play(2, NS_CHAT, true);
  sound->stop(2);
  EXPECT_FALSE(sound->chSound[2]->isPlaying());
  EXPECT_EQ(sound->lbookingList.size(), 1u);  // one channel's stop keeps the bookings
  // Without a channel number, stop also drops the bookings.
  sound->stop();
  EXPECT_TRUE(sound->lbookingList.empty());
  sound->stop(7);  // ignored

  sound->mute(true);
  for (auto* ch : sound->chSound) EXPECT_TRUE(ch->mute);
  sound->mute(1, false);
  EXPECT_FALSE(sound->chSound[1]->mute);
  // A call for one channel leaves the common setting alone: _bmute stays true here, and _fvolume
  // stays 0.25 below.
  EXPECT_TRUE(sound->_bmute);
  sound->volume(0.25f);
  sound->volume(3, 0.75f);
  // Channels run from 0 to 3, so this must change neither a channel nor the common volume.
  sound->volume(9, 0.1f);
  EXPECT_FLOAT_EQ(sound->chSound[0]->volume, 0.25f);
  EXPECT_FLOAT_EQ(sound->chSound[3]->volume, 0.75f);
  EXPECT_FLOAT_EQ(sound->_fvolume, 0.25f);
  // Called only to empty the recorder, so that exactly one record follows.
  Played();
  sound->play(NS_CLICK, false);
  const auto records = platform::AudioRecorder::Played();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_TRUE(records[0].mute);
  EXPECT_FLOAT_EQ(records[0].volume, 0.25f);
}

}  // namespace
