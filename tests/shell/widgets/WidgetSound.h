#pragma once
// A scene sound manager with two effect sources and the shipped sound
// tables, for widget and effect tests; it takes the place of the scene's own.

#include <string>
#include <vector>

#include "platform/media/Audio.h"
#include "platform/media/Catalogue.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundTableFiles.h"

namespace widgettest {

inline Sound* MakeSound() {
  using namespace platform;
  if (Sound* placed = Sound::Instance()) DestroyImmediate(placed->gameObject());
  Sound::ResetForTests();
  BuildScope scope;
  auto* go = GameObject::Create("Sound");
  auto* sound = go->AddComponent<Sound>();
  for (int i = 0; i < 2; ++i)
    sound->asEff.emplace_back(GameObject::Create("Eff" + std::to_string(i), go)->AddComponent<AudioSource>());
  sound->asVoice.emplace_back(GameObject::Create("Voice0", go)->AddComponent<AudioSource>());
  sound->audioClipDatas = SoundTableFiles::LoadDefaultTables();
  return sound;
}

// Clip names of the sounds started so far.
inline std::vector<std::string> PlayedClips() {
  std::vector<std::string> out;
  for (const auto& r : platform::AudioRecorder::Played()) out.push_back(r.clip);
  return out;
}

}  // namespace widgettest
