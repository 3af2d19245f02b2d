/*
 * Opens with the stored sound switch, fades the popup's music to match it, and on disable restores
 * the effects and the lobby music.
 */
#include "minigames/highlow/HighLowSoundManager.h"

#include "core/Config.h"
#include "minigames/MiniGameShared.h"
#include "platform/engine/Time.h"
#include "platform/services/Prefs.h"
#include "shell/sound/Sound.h"

namespace {
constexpr const char* kSetting = "HighLowSound";
}  // namespace

void HighLowSoundManager::Start() {
  OnOff(platform::Prefs::GetInt(kSetting, 1) == 1);
  if (Sound* sound = Sound::Instance()) {
    // The switch is remembered before the mute, so OnDisable has the earlier value to put back.
    lobbyMusic_ = sound->bBgm;
    sound->BGMSet(false);
  }
}

void HighLowSoundManager::OnOff(bool on) {
  platform::Prefs::SetInt(kSetting, on ? 1 : 0);
  isPlaying = on;
  if (onButton) onButton->SetActive(on);
  if (offButton) offButton->SetActive(!on);
  // Only one fade may run: an older one would keep writing its own volume against the new target.
  StopCoroutine(fade_);
  fade_ = StartCoroutine(Fade(on ? 0.5f : 0.0f, 1));
  MiniGameSound::SwitchEffects(on);
}

void HighLowSoundManager::SetBgmVolume(float volume) {
  if (!isPlaying) return;
  StopCoroutine(fade_);
  fade_ = StartCoroutine(Fade(volume, 1));
}

void HighLowSoundManager::OnDisable() {
  MiniGameSound::RestoreEffects();
  if (Sound* sound = Sound::Instance()) sound->BGMSet(lobbyMusic_);
}

platform::Routine HighLowSoundManager::Fade(float to, float seconds) {
  return MiniGameSound::Fade(bgmSource, to, seconds);
}
