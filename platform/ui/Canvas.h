#pragma once
// Canvases and canvas groups.
//
// A root canvas lays out its rectangle against the screen: its size is the
// screen size divided by the scale factor (reference size matched by width
// or height), so children anchored to it follow the screen. An overlay
// canvas's world space is screen pixels; a camera canvas sits on a plane in
// front of its camera, scaled so one canvas unit covers scaleFactor pixels.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
 public:
  Canvas() { TrackEnabled(EnabledSetOf<Canvas>()); }
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;
  int sortingOrder = 0;
  bool overrideSorting = false;
  std::string sortingLayerName = "Default";
  // Scaling with the screen: reference size and how much the height (1)
  // rather than the width (0) decides. Off: one canvas unit is one pixel.
  bool scaleWithScreenSize = true;
  Vector2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 1.0f;

  RectTransform* rectTransform() const;
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  float scaleFactor() const;
  // The camera that shows it: none for overlay (or a camera canvas without camera).
  Camera* eventCamera() const;
  // The sorting order that applies to its contents (its own when it overrides
  // or is a root, else its parent canvas's).
  int effectiveSortingOrder() const;

  // Fits a root screen-space canvas to the screen and its camera now.
  void Refresh();
  // Refreshes every root canvas of the loaded scenes.
  static void RefreshAll();

  void Awake() override;
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }
};

// Alpha and input rules for a subtree. Groups multiply their alpha and
// combine their flags up the hierarchy, up to a group that ignores its parents.
class CanvasGroup : public Behaviour {
 public:
  CanvasGroup() { TrackEnabled(EnabledSetOf<CanvasGroup>()); }
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
  bool IsRaycastLocationValid() const { return blocksRaycasts; }
};

namespace CanvasGroups {
// Combined over the groups from object up (enabled groups only).
float EffectiveAlpha(const GameObject* object);
bool AllowInteraction(const GameObject* object);
bool BlocksRaycasts(const GameObject* object);
}  // namespace CanvasGroups

}  // namespace platform
