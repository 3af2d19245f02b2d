#pragma once
// The global click sound: a press on a button (or, when set so, a toggle)
// outside the table scenes plays the object's own click source, unless the
// control carries an active TouchSoundBlock. Silent while SOUND_EFF is 0.
// Work is done only on frames with a press, on at most clickDepth front-most
// hits per raycaster, and stops at the first hit that counts.

#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/GameObject.h"

namespace platform {
class AudioSource;
class BaseRaycaster;
class EventSystem;
class Scene;
}  // namespace platform

class TouchSoundBlock : public platform::Behaviour {
 public:
  bool bTouchBlock = true;
};

class TouchDownOnButton : public MonoSingleton<TouchDownOnButton> {
 public:
  std::vector<platform::Ref<platform::BaseRaycaster>> raycaster;
  platform::Ref<platform::EventSystem> eventSystem;
  platform::Ref<platform::AudioSource> source;
  bool showObjectsInClickedPosition = false;
  int clickDepth = 3;
  bool dontUse = false;
  bool bButton = true;
  bool bToggle = false;
  const std::string popupCanvasName = "PopupCanvas";
  std::string allowedCanvasName;
  bool bCanvasNameSet = false;

  // Hits examined since creation (diagnostics).
  int examinedHits = 0;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void AllowCanvasRay(const std::string& raycasterName);
  // Re-collects the UI raycasters of the loaded scenes.
  void Init();

 private:
  bool Counts(platform::GameObject* hit) const;
  int sceneToken_ = -1;
};
