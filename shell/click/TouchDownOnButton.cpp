/*
 * Plays a sound when a press lands on a button or toggle. The object outlives scene changes and
 * collects the graphic raycasters anew after each one. On a press, update casts through those
 * raycasters in turn and stops at the first hit that counts as a control.
 */
#include "shell/click/TouchDownOnButton.h"

#include "core/Config.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Scene.h"
#include "platform/media/Audio.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/Selectable.h"
#include "shell/widgets/ButtonOpenState.h"

using namespace platform;

void TouchDownOnButton::Awake() {
  DontDestroyOnLoad(gameObject());
  sceneToken_ = SceneManager::activeSceneChanged().Add([this](Scene*, Scene*) {
    dontUse = false;
    Init();
  });
  Init();
}

void TouchDownOnButton::OnDestroy() {
  // A negative token means there is no subscription to remove.
  if (sceneToken_ >= 0) SceneManager::activeSceneChanged().Remove(sceneToken_);
  sceneToken_ = -1;
}

void TouchDownOnButton::AllowCanvasRay(const std::string& raycasterName) {
  allowedCanvasName = raycasterName;
  // An empty name lifts the restriction, so all raycasters are asked again.
  bCanvasNameSet = !raycasterName.empty();
}

void TouchDownOnButton::Init() {
  raycaster.clear();
  for (GraphicRaycaster* r : FindObjectsOfType<GraphicRaycaster>()) raycaster.emplace_back(r);
  dontUse = raycaster.empty();
}

bool TouchDownOnButton::Counts(GameObject* hit) const {
  bool control = false;
  // The button flag takes precedence: with both flags set only buttons count, and with neither
  // nothing does.
  if (bButton) control = hit->GetComponent<Button>() != nullptr || hit->GetComponent<ButtonOpenState>() != nullptr;
  else if (bToggle) control = hit->GetComponent<Toggle>() != nullptr;
  if (!control) return false;
  const TouchSoundBlock* block = hit->GetComponent<TouchSoundBlock>();
  return !(block && block->bTouchBlock);
}

void TouchDownOnButton::Update() {
  const Scene* active = SceneManager::GetActiveScene();
  // Matches "Game" anywhere in the scene's name, with case, and stays silent there.
  if (active && active->name().find("Game") != std::string::npos) return;
  const bool touchPress = Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began;
  if (!touchPress && !Input::GetMouseButtonDown(0)) return;
  // The sound setting is a signed value, checked only on a press.
  if (Config::getInt(CONFIGIDX::SOUND_EFF) == 0) return;
  if (dontUse) return;
  const Vector3 mouse = Input::mousePosition();
  const Vector2 position = cGlobalInfos::IsPlatformMobile() && Input::touchCount() > 0 ? Input::GetTouch(0).position
                                                                                       : Vector2{mouse.x, mouse.y};
  std::vector<RaycastResult> hits;
  for (const auto& ref : raycaster) {
    BaseRaycaster* r = ref.get();
    if (!r || !r->isActiveAndEnabled()) continue;
    if (bCanvasNameSet && r->gameObject()->name() != allowedCanvasName) continue;
    PointerEventData data;
    data.position = position;
    hits.clear();
    r->Raycast(data, hits);
    // The depth applies to each raycaster separately: 2 examines its first two hits, while 0 or a
    // negative value examines none.
    const std::size_t depth = clickDepth < 0 ? 0 : static_cast<std::size_t>(clickDepth);
    for (std::size_t i = 0; i < hits.size() && i < depth; ++i) {
      ++examinedHits;
      GameObject* hit = hits[i].gameObject.get();
      if (!hit || !Counts(hit)) continue;
      if (AudioSource* s = source.get()) s->Play();
      // Ends the whole search, so one press plays at most one sound.
      return;
    }
  }
}
