#include "minigames/highlow/HighLowSoundManager.h"

#include "core/Config.h"
#include "platform/engine/Time.h"
#include "platform/services/Prefs.h"
#include "shell/sound/Sound.h"

namespace {
constexpr const char* kSetting = "HighLowSound";

// Switches the app's effects and voices without changing their stored settings.
void SwitchEffects(bool on) {
  Sound* sound = Sound::Instance();
  if (!sound) return;
  const int eff = Config::getInt(CONFIGIDX::SOUND_EFF);
  const int voice = Config::getInt(CONFIGIDX::SOUND_VOICE);
  sound->EffSet(on);
  sound->VoiceSet(on);
  Config::setInt(CONFIGIDX::SOUND_EFF, eff);
  Config::setInt(CONFIGIDX::SOUND_VOICE, voice);
}
}  // namespace

void HighLowSoundManager::Start() {
  OnOff(platform::Prefs::GetInt(kSetting, 1) == 1);
  if (Sound* sound = Sound::Instance()) {
    lobbyMusic_ = sound->bBgm;
    sound->BGMSet(false);
  }
}

void HighLowSoundManager::OnOff(bool on) {
  platform::Prefs::SetInt(kSetting, on ? 1 : 0);
  isPlaying = on;
  if (onButton) onButton->SetActive(on);
  if (offButton) offButton->SetActive(!on);
  StopCoroutine(fade_);
  fade_ = StartCoroutine(Fade(on ? 0.5f : 0.0f, 1));
  SwitchEffects(on);
}

void HighLowSoundManager::SetBgmVolume(float volume) {
  if (!isPlaying) return;
  StopCoroutine(fade_);
  fade_ = StartCoroutine(Fade(volume, 1));
}

void HighLowSoundManager::OnDisable() {
  if (Sound* sound = Sound::Instance()) {
    sound->EffSet(Config::getInt(CONFIGIDX::SOUND_EFF) == 1);
    sound->VoiceSet(Config::getInt(CONFIGIDX::SOUND_VOICE) == 1);
    sound->BGMSet(lobbyMusic_);
  }
}

platform::Routine HighLowSoundManager::Fade(float to, float seconds) {
  platform::AudioSource* source = bgmSource.get();
  if (!source) co_return;
  const float from = source->volume;
  for (float t = 0; t < seconds; t += platform::Time::deltaTime()) {
    if (!bgmSource) co_return;
    bgmSource->volume = from + (to - from) * (t / seconds);
    co_await platform::NextFrame{};
  }
  if (bgmSource) bgmSource->volume = to;
}
