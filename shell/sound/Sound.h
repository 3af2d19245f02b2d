#pragma once
// The scene's sound manager: one music source and two growing pools of
// one-shot sources, for effects and for voices, playing clips looked up by
// key in the sound tables. The effect and voice switches persist in the
// settings (SOUND_EFF, SOUND_VOICE); the music follows the effect switch at
// start and is not persisted.

#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/media/Audio.h"
#include "core/DataAssets.h"

// One row of a sound table: the clip key and its clip.
struct AudioClipData {
  std::string id;
  platform::AudioClipRef data;
};

// A sound-table asset; a row whose id is already present goes under
// "Dummy Data_" + n, n from 1, when it is loaded.
class AudioClipItemObj : public DataAsset {
 public:
  std::vector<AudioClipData> list;
  OrderedDictionary<platform::AudioClipRef> m_dic;
  void OnBeforeSerialize() override;
  void OnAfterDeserialize() override;
  // Throws MissingIdError for an id it does not hold.
  platform::AudioClipRef GetValue(const std::string& id) const;
};
using AudioClipItemObjRef = std::shared_ptr<AudioClipItemObj>;

class Sound : public MonoSingleton<Sound> {
 public:
  platform::Ref<platform::AudioSource> asBG;
  // Entry 0 of each list is the template copied when the pool grows.
  std::vector<platform::Ref<platform::AudioSource>> asEff;
  std::vector<platform::Ref<platform::AudioSource>> asVoice;
  std::vector<AudioClipItemObjRef> audioClipDatas;
  OrderedDictionary<platform::AudioClipRef> dicClips;
  bool bBgm = true;
  bool bEff = true;
  bool bVoice = true;

  // Merges the tables and applies the persisted switches.
  void Start() override;

  // Plays once on the first idle effect source, growing the pool when all
  // are busy; nothing while effects are off. A key the tables lack plays
  // nothing and is logged as a developer error, by every play operation.
  void EffPlay(const std::string& key, float vol);
  void VoicePlay(const std::string& key, float vol);
  // Plays on an idle source only, without growing or looking at the switch
  // (a muted source plays silently); false when no idle source is left.
  bool EffPlayWithFlag(const std::string& key, float vol);
  // Cuts effect source `index` and plays the clip there.
  void EffPlayWithForce(const std::string& key, int index, float vol);
  void EffPlayWithForce(const std::string& key, float vol) { EffPlayWithForce(key, 0, vol); }
  void BGMPlay(const std::string& key);

  void EffSet(bool bSound);
  void VoiceSet(bool bSound);
  // Stores SOUND_EFF, then switches effects and voices; not the music.
  void AllSet(bool bSound);
  void BGMSet(bool bSound);
  bool IsAllMute() const { return !bEff && !bVoice; }

  // First table in the list wins for a key.
  void InitDic();

 private:
  // The clip of key; none, logged as a developer error, when the tables lack it.
  const platform::AudioClipRef* FindClip(const std::string& key);
  void PlayFromPool(std::vector<platform::Ref<platform::AudioSource>>& pool, const char* copyName,
                    const std::string& key, float vol);
};
