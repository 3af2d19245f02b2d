/*
 * Adds click sounds to the toolkit's button and toggle.
 */
#include "shell/widgets/ButtonOpenState.h"

#include "shell/sound/Sound.h"

void PlayClickEffect(const std::string& id) {
  if (Sound* sound = Sound::Instance()) sound->EffPlay(id, 1);
}

void ButtonOpenState::Awake() {
  Button::Awake();
  // id is read at each click, but isUse only here.
  if (isUse) onClick.Add([this] { PlayClickEffect(id); });
}

void ToggleOpenState::OnPointerClick(platform::PointerEventData& data) {
  Toggle::OnPointerClick(data);
  if (isUse) PlayClickEffect(id);
}
