/*
 * Plays clips by key on pooled audio sources and keeps the sound switches. Each play call looks
 * its key up in one dictionary merged from the tables, then picks a source: the first idle one, a
 * fresh copy, or a fixed channel. The switches act twice, as flags that stop new plays and as mute
 * on the existing sources, and those for effects and voices are also written to the settings.
 */
#include "shell/sound/Sound.h"

#include "core/Config.h"
#include "platform/engine/Log.h"

using namespace platform;

// The list is rebuilt from m_dic, so a change made only to the list is lost on saving.
void AudioClipItemObj::OnBeforeSerialize() {
  list.clear();
  for (auto& [id, clip] : m_dic) list.push_back({id, clip});
}

void AudioClipItemObj::OnAfterDeserialize() {
  RebuildWithDuplicates(
      m_dic, list, "Dummy Data_", [](const AudioClipData& r) -> const std::string& { return r.id; },
      [](const AudioClipData& r) { return r.data; });
}

AudioClipRef AudioClipItemObj::GetValue(const std::string& id) const {
  if (auto* clip = m_dic.Find(id)) return *clip;
  throw MissingIdError(id);
}

void Sound::Start() {
  InitDic();
  int eff = Config::getInt(CONFIGIDX::SOUND_EFF);
  int voice = Config::getInt(CONFIGIDX::SOUND_VOICE);
  // Only a stored 1 means on; EffSet and VoiceSet write the result back, so any other stored value
  // becomes 0.
  EffSet(eff == 1);
  VoiceSet(voice == 1);
  if (asBG) BGMSet(eff == 1);
}

void Sound::InitDic() {
  for (const auto& table : audioClipDatas) {
    if (!table) continue;
    // TryAdd leaves a key that is already present alone, which gives earlier tables priority and
    // makes a repeated merge harmless.
    for (auto& [key, clip] : table->m_dic) dicClips.TryAdd(key, clip);
  }
}

const AudioClipRef* Sound::FindClip(const std::string& key) {
  // A sound played before the manager started still finds its tables.
  if (dicClips.Count() == 0) InitDic();
  const AudioClipRef* clip = dicClips.Find(key);
  if (!clip) Log::DeveloperError("Sound: no clip \"" + key + "\" in the sound tables");
  return clip;
}

void Sound::PlayFromPool(std::vector<Ref<AudioSource>>& pool, const char* copyName, const std::string& key,
                         float vol) {
  const AudioClipRef* clip = FindClip(key);
  if (!clip) return;
  for (auto& source : pool) {
    AudioSource* s = source.get();
    if (!s || s->isPlaying()) continue;
    // The level goes on the source and the one-shot plays at full scale, so a reused source does
    // not keep its previous volume.
    s->volume = vol;
    s->PlayOneShot(*clip, 1.0f);
    return;
  }
  // Every source is busy: copy the template (entry 0) and keep the copy.
  AudioSource* original = pool.empty() ? nullptr : pool.front().get();
  if (!original) {
    Log::DeveloperError(std::string("Sound: no source to copy for ") + copyName);
    return;
  }
  AudioSource* copy = original->Copy(transform(), copyName);
  // The copy joins the pool for good: the pool grows to the largest number of sounds that
  // overlapped and does not shrink.
  pool.emplace_back(copy);
  copy->volume = vol;
  copy->PlayOneShot(*clip, 1.0f);
}

void Sound::EffPlay(const std::string& key, float vol) {
  if (!bEff) {
    // The lookup is made only for its log entry, so a missing key is noticed even with effects
    // off.
    FindClip(key);
    return;
  }
  PlayFromPool(asEff, "AudioSourceEff", key, vol);
}

void Sound::VoicePlay(const std::string& key, float vol) {
  if (!bVoice) {
    FindClip(key);
    return;
  }
  PlayFromPool(asVoice, "AudioSourceVoice", key, vol);
}

// An unknown key also ends in false, even when sources are idle.
bool Sound::EffPlayWithFlag(const std::string& key, float vol) {
  const AudioClipRef* clip = FindClip(key);
  for (auto& source : asEff) {
    AudioSource* s = source.get();
    if (!s || s->isPlaying()) continue;
    s->volume = vol;
    if (clip) {
      s->PlayOneShot(*clip, 1.0f);
      return true;
    }
  }
  return false;
}

// Does not look at bEff; with effects off, the mute set by EffSet is what keeps it silent.
void Sound::EffPlayWithForce(const std::string& key, int index, float vol) {
  if (index < 0 || index >= static_cast<int>(asEff.size())) {
    Log::DeveloperError("Sound: effect channel " + std::to_string(index) + " does not exist");
    return;
  }
  AudioSource* s = asEff[static_cast<std::size_t>(index)].get();
  if (!s) return;
  // Stopping comes before the lookup, so an unknown key still silences the channel.
  s->Stop();
  s->volume = vol;
  if (const AudioClipRef* clip = FindClip(key)) s->PlayOneShot(*clip, 1.0f);
}

void Sound::BGMPlay(const std::string& key) {
  // A request made while music is off is not remembered; BGMSet(true) only unmutes, so BGMPlay
  // must be called again.
  if (!bBgm) return;
  AudioSource* bg = asBG.get();
  if (!bg) return;
  if (const AudioClipRef* clip = FindClip(key)) bg->clip = *clip;
  bg->loop = true;
  bg->Play();
}

void Sound::EffSet(bool bSound) {
  bEff = bSound;
  Config::setInt(CONFIGIDX::SOUND_EFF, bSound ? 1 : 0);
  // Muting reaches sounds already under way, not just later ones.
  for (auto& source : asEff)
    if (AudioSource* s = source.get()) s->mute = !bSound;
}

void Sound::VoiceSet(bool bSound) {
  bVoice = bSound;
  Config::setInt(CONFIGIDX::SOUND_VOICE, bSound ? 1 : 0);
  for (auto& source : asVoice)
    if (AudioSource* s = source.get()) s->mute = !bSound;
}

void Sound::AllSet(bool bSound) {
  Config::setInt(CONFIGIDX::SOUND_EFF, bSound ? 1 : 0);
  EffSet(bSound);
  VoiceSet(bSound);
}

void Sound::BGMSet(bool bSound) {
  bBgm = bSound;
  if (AudioSource* bg = asBG.get()) bg->mute = !bSound;
}
