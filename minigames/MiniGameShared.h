#pragma once
// What both mini-games' handlers and popups share: the player's gold in the
// global state, and the popups' sound switch over the app's effects.
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/media/Audio.h"
#include "wire/lobby/LobbyMoney.h"

struct MiniGameGold {
  // The gold after a payout: both halves as the server sent them, shown in the top bar.
  static void Set(const st00_INT64& have);
  // An acknowledged bet: each half loses the bet's half with no carry. The low
  // half may go negative; every reader takes hi * 10^8 + lo, which stays exact.
  static void SubtractBet(const st00_INT64& bet);
};

struct MiniGameSound {
  // Switches the app's effects and voices without changing their stored settings.
  static void SwitchEffects(bool on);
  // Applies the stored effect and voice settings again.
  static void RestoreEffects();
  // Fades a source's volume to `to` over `seconds`; ends quietly when the source goes.
  static platform::Routine Fade(platform::Ref<platform::AudioSource> source, float to, float seconds);
};
