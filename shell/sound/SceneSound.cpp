/*
 * Builds the "Sound" object with its sources as children and hands it the loaded tables, which
 * Sound merges into its dictionary when it starts or at its first lookup.
 */
#include "shell/sound/SceneSound.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "shell/sound/SoundTableFiles.h"

namespace scenesound {

Sound* Place(int effectSources, int voiceSources) {
  platform::GameObject* root = platform::GameObject::Create("Sound");
  auto* sound = root->AddComponent<Sound>();
  auto source = [root](const std::string& name) {
    return platform::Ref<platform::AudioSource>(
        platform::GameObject::Create(name, root)->AddComponent<platform::AudioSource>());
  };
  // Counts below 1 are raised to 1, because Sound grows a pool by copying entry 0; Place(0, 0)
  // still makes Eff0 and Voice0.
  for (int i = 0; i < std::max(effectSources, 1); ++i) sound->asEff.push_back(source("Eff" + std::to_string(i)));
  for (int i = 0; i < std::max(voiceSources, 1); ++i) sound->asVoice.push_back(source("Voice" + std::to_string(i)));
  platform::Ref<platform::AudioSource> music = source("BGM");
  music->loop = true;
  sound->asBG = music;
  sound->audioClipDatas = SoundTableFiles::LoadDefaultTables();
  return sound;
}

}  // namespace scenesound
