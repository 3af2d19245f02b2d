// The sound manager: pool growth, switches persisted in the settings, the
// flagged and forced plays, the shipped sound tables and voice keys.

#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/media/Catalogue.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundTableFiles.h"
#include "tests/shell/text/ShellSettings.h"
#include "tests/support/TestState.h"

using namespace platform;

namespace {

// Runs on top of the settings fixture because the sound switches are stored there. The clip
// lengths matter: tests run enough frames to get past 3 s or 0.5 s when they need a source to be
// idle again.
class SoundTest : public shelltest::SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    Sound::ResetForTests();
    MediaCatalogue::AddSound({"E_LONG", 3.0f});
    MediaCatalogue::AddSound({"E_SHORT", 0.5f});
    MediaCatalogue::AddSound({"V_HI", 1.0f});
    MediaCatalogue::AddSound({"BGM_MAIN", 10.0f});
  }
  void TearDown() override {
    SettingsTest::TearDown();
    Sound::ResetForTests();
    MediaCatalogue::Clear();
  }
  static AudioClipItemObjRef Clips(std::vector<std::pair<std::string, std::string>> rows) {
    auto t = std::make_shared<AudioClipItemObj>();
    for (auto& [id, clip] : rows) t->list.push_back({id, AudioClip::Load(clip)});
    // Called by hand, since the rows were filled in code. It builds the lookup by id that GetValue
    // reads from the list.
    t->OnAfterDeserialize();
    return t;
  }
  // A scene's manager with `effects` effect sources, one voice source and music.
  static Sound* MakeSound(int effects, std::vector<AudioClipItemObjRef> tables) {
    BuildScope scope;
    auto* go = GameObject::Create("Sound");
    auto* sound = go->AddComponent<Sound>();
    // The sources are children named by index, so a test can tell from the recorder which channel
    // played.
    for (int i = 0; i < effects; ++i)
      sound->asEff.emplace_back(GameObject::Create("Eff" + std::to_string(i), go)->AddComponent<AudioSource>());
    sound->asVoice.emplace_back(GameObject::Create("Voice0", go)->AddComponent<AudioSource>());
    auto* bg = GameObject::Create("BGM", go)->AddComponent<AudioSource>();
    bg->clip = AudioClip::Load("BGM_MAIN");
    bg->loop = true;
    sound->asBG = bg;
    // The order of the tables matters: for an id found in several, the first table wins.
    sound->audioClipDatas = std::move(tables);
    return sound;
  }
  static std::vector<AudioClipItemObjRef> Common() {
    return {Clips({{"E_LONG", "E_LONG"}, {"E_SHORT", "E_SHORT"}, {"V_HI", "V_HI"}, {"BGM_MAIN", "BGM_MAIN"}})};
  }
};

TEST_F(SoundTest, AThirdConcurrentEffectGrowsThePoolWhichKeepsItsSources) {
  Sound* sound = MakeSound(2, Common());
  sound->asEff[0]->volume = 0.3f;
  // Set on the first source, which serves as the template when the pool has to grow.
  sound->asEff[0]->loop = true;  // a template setting the copy keeps
  Frames(1);
  sound->EffPlay("E_LONG", 1);
  sound->EffPlay("E_LONG", 1);
  sound->EffPlay("E_LONG", 0.7f);
  // Both sources are busy with a 3 s clip, so the third play adds a source instead of cutting one
  // off.
  ASSERT_EQ(sound->asEff.size(), 3u);
  AudioSource* copy = sound->asEff[2].get();
  EXPECT_EQ(copy->gameObject()->name(), "AudioSourceEff");
  EXPECT_EQ(copy->gameObject()->parent(), sound->gameObject());
  EXPECT_TRUE(copy->loop);
  EXPECT_TRUE(copy->isPlaying());
  auto played = AudioRecorder::Played();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[2].source, "AudioSourceEff");
  EXPECT_FLOAT_EQ(played[2].volume, 0.7f);

  // When they end, sources are reused and the pool stays at three.
  Frames(200);
  // 200 frames are 3.33 s, past the 3 s clip. All three sources are free by then although two have
  // loop set, so an effect ends with its clip whatever that setting says.
  for (int i = 0; i < 3; ++i) sound->EffPlay("E_SHORT", 1);
  EXPECT_EQ(sound->asEff.size(), 3u);
  sound->EffPlay("E_SHORT", 1);
  // The three short effects are still running because no frame has passed, so a fourth play grows
  // the pool again.
  EXPECT_EQ(sound->asEff.size(), 4u);
  sound->EffPlay("E_UNKNOWN", 1);  // ignored
  // 3 + 3 + 1 plays; the unknown key adds none.
  EXPECT_EQ(AudioRecorder::Played().size(), 7u);
}

TEST_F(SoundTest, VoicesGrowTheirOwnPoolUnderTheVoiceSwitch) {
  Sound* sound = MakeSound(1, Common());
  Frames(1);
  sound->VoicePlay("V_HI", 1);
  sound->VoicePlay("V_HI", 1);
  // The 1 s voice is still running, so the second call needs a source of its own.
  ASSERT_EQ(sound->asVoice.size(), 2u);
  EXPECT_EQ(sound->asVoice[1]->gameObject()->name(), "AudioSourceVoice");
  sound->VoiceSet(false);
  // 100 frames are 1.67 s, so both voice sources are idle and only the switch can be holding the
  // next play back.
  Frames(100);
  sound->VoicePlay("V_HI", 1);
  EXPECT_EQ(AudioRecorder::Played().size(), 2u);
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_VOICE), 0);
}

TEST_F(SoundTest, WithEffectsOffTheFlaggedAndForcedPlaysStillPlayMuted) {
  Sound* sound = MakeSound(2, Common());
  Frames(1);
  sound->EffSet(false);
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_EFF), 0);
  sound->EffPlay("E_SHORT", 1);
  // The plain play is dropped while the switch is off. It does not even run muted, unlike the two
  // variants below.
  EXPECT_TRUE(AudioRecorder::Played().empty());

  EXPECT_TRUE(sound->EffPlayWithFlag("E_SHORT", 0.4f));
  auto played = AudioRecorder::Played();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_TRUE(played[0].mute);
  EXPECT_FLOAT_EQ(played[0].volume, 0.4f);

  // With three arguments the second is the channel, as the call with 9 further down shows. With
  // two, the play goes to channel 0. No frame has run since the flagged play, so one of the two
  // sources is still busy, and a forced play uses it all the same.
  sound->EffPlayWithForce("E_LONG", 1, 1);
  sound->EffPlayWithForce("E_LONG", 1);  // channel 0
  played = AudioRecorder::Played();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[1].source, "Eff1");
  EXPECT_EQ(played[2].source, "Eff0");
  EXPECT_TRUE(played[2].mute);

  // Both channels busy: the flagged play neither grows the pool nor plays.
  EXPECT_FALSE(sound->EffPlayWithFlag("E_SHORT", 1));
  EXPECT_EQ(sound->asEff.size(), 2u);
  // An unknown key sets the volume of every idle source and reports false.
  Frames(400);
  // 400 frames are 6.67 s, so both 3 s clips have ended and both sources count as idle.
  EXPECT_FALSE(sound->EffPlayWithFlag("E_UNKNOWN", 0.2f));
  EXPECT_FLOAT_EQ(sound->asEff[0]->volume, 0.2f);
  EXPECT_FLOAT_EQ(sound->asEff[1]->volume, 0.2f);
  // A channel that does not exist is reported, not played.
  Log::Clear();
  sound->EffPlayWithForce("E_SHORT", 9, 1);
  EXPECT_FALSE(Log::DeveloperErrors().empty());
}

TEST_F(SoundTest, AKeyTheTablesLackIsADeveloperErrorNamingItWhateverTheSwitches) {
  Sound* sound = MakeSound(1, Common());
  Frames(1);
  // One call for each way of playing, all with the same key, which no table holds.
  const std::vector<std::pair<const char*, std::function<void()>>> plays = {
      {"EffPlay", [&] { sound->EffPlay("E_NONE", 1); }},
      {"VoicePlay", [&] { sound->VoicePlay("E_NONE", 1); }},
      {"EffPlayWithFlag", [&] { sound->EffPlayWithFlag("E_NONE", 1); }},
      {"EffPlayWithForce", [&] { sound->EffPlayWithForce("E_NONE", 1); }},
      {"BGMPlay", [&] { sound->BGMPlay("E_NONE"); }},
  };
  // Running with the switches off as well shows that the key is looked up before the switch is
  // tested; otherwise a wrong key would go unnoticed on a muted device.
  for (bool on : {true, false}) {
    sound->AllSet(on);
    for (const auto& [name, play] : plays) {
      // Cleared before each call because exactly one error is expected from it.
      Log::Clear();
      play();
      const auto errors = Log::DeveloperErrors();
      ASSERT_EQ(errors.size(), 1u) << name << (on ? " on" : " off");
      EXPECT_NE(errors[0].find("\"E_NONE\""), std::string::npos) << errors[0];
    }
  }
  // A known key logs nothing.
  Log::Clear();
  sound->AllSet(true);
  // Compared as a difference, so the check does not depend on what was recorded earlier in the
  // test.
  const std::size_t played = AudioRecorder::Played().size();
  sound->EffPlay("E_SHORT", 1);
  sound->VoicePlay("V_HI", 1);
  EXPECT_TRUE(Log::DeveloperErrors().empty());
  EXPECT_EQ(AudioRecorder::Played().size(), played + 2);
}

TEST_F(SoundTest, MutingKeepsARunningEffectGoingSilently) {
  Sound* sound = MakeSound(1, Common());
  Frames(1);
  sound->EffPlay("E_LONG", 1);
  AudioSource* source = sound->asEff[0].get();
  // Switching off mutes the source but does not stop it, so the 3 s effect is still running half a
  // second later and is heard again once the switch is back on.
  sound->EffSet(false);
  EXPECT_TRUE(source->mute);
  EXPECT_TRUE(source->isPlaying());
  Frames(30);
  sound->EffSet(true);
  EXPECT_FALSE(source->mute);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(sound->IsAllMute());
}

TEST_F(SoundTest, SwitchesPersistAndTheNextSceneStartsFromThem) {
  Sound* sound = MakeSound(1, Common());
  Frames(1);
  EXPECT_TRUE(sound->bEff);
  EXPECT_FALSE(sound->asBG->mute);
  // Music has its own flag, which lives only as long as this manager. The two switches that AllSet
  // changes are written to the settings.
  sound->BGMSet(false);  // not persisted
  sound->AllSet(false);
  EXPECT_TRUE(sound->IsAllMute());
  EXPECT_TRUE(sound->asBG->mute);
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_EFF), 0);
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_VOICE), 0);

  // The store keeps them across a restart of the settings.
  Config::ResetForTests();
  // Reads the settings again from the same folder, so the values below come from the store and not
  // from memory. Engine::Reset then drops the old scene, and only the new manager may be used from
  // here on.
  testsupport::ConfigureSettingsIn(dir);
  Engine::Reset();
  Sound::ResetForTests();
  Sound* next = MakeSound(1, Common());
  Frames(1);
  EXPECT_FALSE(next->bEff);
  EXPECT_FALSE(next->bVoice);
  EXPECT_TRUE(next->asEff[0]->mute);
  EXPECT_TRUE(next->asVoice[0]->mute);
  EXPECT_TRUE(next->asBG->mute);  // the music follows the effect switch
  // BGMSet was never stored. The music is off because a new manager takes its state from the
  // effect switch, which was saved as 0.
  EXPECT_FALSE(next->bBgm);

  next->AllSet(true);
  EXPECT_FALSE(next->asEff[0]->mute);
  EXPECT_TRUE(next->asBG->mute);  // AllSet leaves the music
}

TEST_F(SoundTest, TablesMergeFirstWinsAndRepeatedIdsGoUnderMadeUpKeys) {
  auto first = Clips({{"E_A", "E_SHORT"}, {"E_A", "E_LONG"}});
  // Within a table the first row keeps its id and the repeat stays reachable under a numbered key.
  EXPECT_EQ(first->GetValue("Dummy Data_1")->name(), "E_LONG");
  EXPECT_THROW(first->GetValue("E_B"), MissingIdError);
  auto second = Clips({{"E_A", "V_HI"}, {"E_B", "V_HI"}});
  Sound* sound = MakeSound(1, {first, second});
  Frames(1);
  // "E_A" is in both tables and plays the first table's clip, "E_SHORT", not "V_HI". "E_B" is only
  // in the second table and is still found, so the tables are merged and not replaced.
  sound->EffPlay("E_A", 1);
  sound->EffPlay("E_B", 1);
  auto played = AudioRecorder::Played();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].clip, "E_SHORT");
  EXPECT_EQ(played[1].clip, "V_HI");
}

TEST_F(SoundTest, BgmPlayLoopsTheKeyedClipOnlyWhileMusicIsOn) {
  MediaCatalogue::AddSound({"BGM_OTHER", 5.0f});
  Sound* sound = MakeSound(1, {Clips({{"BGM_OTHER", "BGM_OTHER"}})});
  Frames(1);
  sound->BGMPlay("BGM_OTHER");
  // The clip given by MakeSound is replaced by the one the key names.
  EXPECT_EQ(sound->asBG->clip->name(), "BGM_OTHER");
  EXPECT_TRUE(sound->asBG->loop);
  EXPECT_TRUE(sound->asBG->isPlaying());
  sound->BGMSet(false);
  // Turning the music off need not stop the source. Stopping it here makes the last check show
  // whether BGMPlay started it again.
  sound->asBG->Stop();
  sound->BGMPlay("BGM_OTHER");
  EXPECT_FALSE(sound->asBG->isPlaying());
}

TEST_F(SoundTest, ShippedTablesPlayEffectsAndVoicesByTheirKeys) {
  // Removes the clips added in SetUp, so the effects and voices below can come only from the
  // shipped files.
  MediaCatalogue::Clear();
  auto tables = SoundTableFiles::LoadDefaultTables();
  ASSERT_EQ(tables.size(), 2u);
  Sound* sound = MakeSound(1, tables);
  Frames(1);
  sound->EffPlay("E_CLICK", 1);
  // The shipped voice table holds every sex and language form of a voice key,
  // and each plays its own clip on a voice source, four at once.
  const std::vector<std::string> voices = {"I_S2_M_EN_WIN", "I_S2_F_IN_WIN", "I_S2_M_IN_WIN", "I_S2_F_EN_WIN"};
  // No frame runs between the calls, so the four voices overlap and the voice pool has to grow
  // from one source to four.
  for (const std::string& key : voices) sound->VoicePlay(key, 0.5f);
  auto played = AudioRecorder::Played();
  ASSERT_EQ(played.size(), 5u);
  EXPECT_EQ(played[0].clip, "E_CLICK");
  std::vector<std::string> voiceClips, voiceSources;
  // Entry 0 is the click, so the voices start at 1.
  for (std::size_t i = 1; i < played.size(); ++i) {
    voiceClips.push_back(played[i].clip);
    voiceSources.push_back(played[i].source);
    EXPECT_FLOAT_EQ(played[i].volume, 0.5f);
  }
  // Each voice key plays a clip of the same name, in the order of the calls.
  EXPECT_EQ(voiceClips, voices);
  for (const std::string& source : voiceSources) EXPECT_NE(source, played[0].source) << "voices use voice sources";
  EXPECT_EQ(sound->asVoice.size(), 4u);  // four voices at once
  for (auto& v : sound->asVoice) EXPECT_TRUE(v->isPlaying());
}

TEST_F(SoundTest, MalformedSoundTableIsReportedAndAnUnknownClipLeftOut) {
  auto folder = dir / "sounds";
  std::filesystem::create_directories(folder / "tables");
  // The folder's own clip list knows just "E_NEW", 0.4 s long, so "NO_SUCH_CLIP" in the first
  // table leads nowhere.
  std::ofstream(folder / "clips.json") << R"({"sounds": {"E_NEW": {"length": 0.4}}})";
  std::ofstream(folder / "tables/a.json")
      << R"({"name": "A", "rows": [{"id": "E_NEW", "clip": "E_NEW"}, {"id": "E_GONE", "clip": "NO_SUCH_CLIP"}]})";
  // A row without its "clip" text makes the whole table malformed, unlike a row that names an
  // unknown clip.
  std::ofstream(folder / "tables/b.json") << R"({"name": "B", "rows": [{"id": "E_X"}]})";
  Log::Clear();
  auto tables = SoundTableFiles::LoadDefaultTables(folder.string());
  // The second table is dropped entirely. The first stays with one of its two rows, since only the
  // row with the unknown clip is left out.
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0]->m_dic.Count(), 1u);
  EXPECT_FLOAT_EQ(tables[0]->GetValue("E_NEW")->length(), 0.4f);
  EXPECT_TRUE(Log::Contains("NO_SUCH_CLIP"));
  // The message names the file, the row counted from 0 and the field, which is enough to find the
  // mistake in the data.
  EXPECT_TRUE(Log::Contains("b.json: row 0 has no text \"clip\""));
}

}  // namespace
