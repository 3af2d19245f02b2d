/*
 * Keeps the player's gold in the global state and the top bar in step, and switches or fades sound
 * for the mini-games. SwitchEffects leaves the stored settings as they were. That is what lets
 * RestoreEffects go back to them later.
 */
#include "minigames/MiniGameShared.h"

#include "core/Config.h"
#include "core/cGlobalInfos.h"
#include "dispatch/handlers/LoginHandlers.h"
#include "platform/engine/Time.h"
#include "shell/sound/Sound.h"
#include "wire/lobby/ProfileMessages.h"

namespace {
void ShowTopGold(std::int32_t hi, std::int32_t lo) {
  if (LoginHandlerLinks::UpdateTopGold) LoginHandlerLinks::UpdateTopGold(hi, lo);
}
}  // namespace

void MiniGameGold::Set(const st00_INT64& have) {
  if (auto& info = cGlobalInfos::_g_pacMainMyInfo) {
    info->nMYMONEY_H = have.nHI;
    info->nMYMONEY_L = have.nLO;
  }
  ShowTopGold(have.nHI, have.nLO);
}

void MiniGameGold::SubtractBet(const st00_INT64& bet) {
  auto& info = cGlobalInfos::_g_pacMainMyInfo;
  if (!info) return;
  // Holding 2 and 30,000,000, a bet of 0 and 50,000,000 leaves 2 and -20,000,000, which still
  // reads as 180,000,000.
  info->nMYMONEY_H -= bet.nHI;
  info->nMYMONEY_L -= bet.nLO;
  ShowTopGold(info->nMYMONEY_H, info->nMYMONEY_L);
}

void MiniGameSound::SwitchEffects(bool on) {
  Sound* sound = Sound::Instance();
  if (!sound) return;
  // Read before the switches and written back after them, so the settings end as they began even
  // if EffSet or VoiceSet stores its argument.
  const int eff = Config::getInt(CONFIGIDX::SOUND_EFF);
  const int voice = Config::getInt(CONFIGIDX::SOUND_VOICE);
  sound->EffSet(on);
  sound->VoiceSet(on);
  Config::setInt(CONFIGIDX::SOUND_EFF, eff);
  Config::setInt(CONFIGIDX::SOUND_VOICE, voice);
}

void MiniGameSound::RestoreEffects() {
  if (Sound* sound = Sound::Instance()) {
    sound->EffSet(Config::getInt(CONFIGIDX::SOUND_EFF) == 1);
    sound->VoiceSet(Config::getInt(CONFIGIDX::SOUND_VOICE) == 1);
  }
}

platform::Routine MiniGameSound::Fade(platform::Ref<platform::AudioSource> source, float to, float seconds) {
  if (!source) co_return;
  const float from = source->volume;
  // Linear in elapsed time: from 1 to 0 over 2 seconds, the volume is 0.75 at t = 0.5. A duration
  // of 0 skips the loop, so nothing is divided by it and the target is set at once.
  for (float t = 0; t < seconds; t += platform::Time::deltaTime()) {
    if (!source) co_return;
    source->volume = from + (to - from) * (t / seconds);
    co_await platform::NextFrame{};
  }
  if (source) source->volume = to;
}
