#pragma once
// The high-low popup's own music and its sound switch. The switch is stored
// as "HighLowSound"; it mutes the app's effects and voices only while the
// popup is open and leaves the app's own sound settings as they were. The
// lobby music is muted while the popup is open and comes back when it closes.
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/media/Audio.h"

class HighLowSoundManager : public platform::Behaviour {
 public:
  bool isPlaying = false;
  platform::Ref<platform::AudioSource> bgmSource;
  platform::Ref<platform::GameObject> onButton, offButton;

  void Start() override;
  void OnDisable() override;
  void OnOff(bool on);
  void SetBgmVolume(float volume);

 private:
  platform::Routine Fade(float to, float seconds);
  platform::Coroutine fade_;
  bool lobbyMusic_ = true;  // the lobby music's switch before the popup opened
};
