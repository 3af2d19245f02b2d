/*
 * Changes the alpha, clickability, visibility and sorting of UI elements through static calls that
 * hold no state. Button states arrive as numbers and become an active flag plus an interactable
 * flag; the alpha variant hands the second part to SetActiveAlpha, which also dims the graphics.
 */
#include "shell/ui/UGUIUtil.h"

using platform::Graphic;

void UGUIUtil::SetAlpha(Graphic* target, float alpha) {
  if (!target) return;
  target->color.a = alpha;
}

void UGUIUtil::SetAlpha(Graphic* target, float alpha, bool containChild) {
  if (!target) return;
  target->color.a = alpha;
  if (!containChild) return;
  // Inactive children are passed over, so one that is shown later still has its old alpha.
  for (Graphic* g : target->gameObject()->GetComponentsInChildren<Graphic>(false)) g->color.a = alpha;
}

void UGUIUtil::SetState(platform::Button* button, int state) {
  if (!button) return;
  switch (state) {
    case 0:
      button->gameObject()->SetActive(false);
      break;
    case 1:
      button->gameObject()->SetActive(true);
      button->SetInteractable(true);
      break;
    case 2:
      button->gameObject()->SetActive(true);
      button->SetInteractable(false);
      break;
    default:
      break;
  }
}

void UGUIUtil::SetStateAlpha(platform::Button* button, int state) {
  if (!button) return;
  switch (state) {
    case 0:
      button->gameObject()->SetActive(false);
      break;
    case 1:
      // Activated first, because SetActiveAlpha leaves the alpha alone while the object is
      // inactive in the hierarchy.
      button->gameObject()->SetActive(true);
      SetActiveAlpha(button, true);
      break;
    case 2:
      button->gameObject()->SetActive(true);
      SetActiveAlpha(button, false);
      break;
    default:
      break;
  }
}

void UGUIUtil::SetActiveAlpha(platform::Button* button, bool active) {
  if (!button) return;
  button->SetInteractable(active);
  if (!button->gameObject()->activeInHierarchy()) return;
  float alpha = active ? 1.0f : 0.5f;
  // Set separately because the target graphic may sit outside the button's own object, where the
  // loop below does not reach.
  if (Graphic* target = button->targetGraphic.get()) target->color.a = alpha;
  for (Graphic* g : button->gameObject()->GetComponentsInChildren<Graphic>(false)) g->color.a = alpha;
}

platform::Vector3 UGUIUtil::GetFillEndPosition(const platform::Image* target) {
  if (!target) return {};
  auto* rect = target->rectTransform();
  if (rect && target->type == platform::ImageType::Filled && target->fillMethod == platform::FillMethod::Horizontal) {
    platform::Vector2 pos = rect->anchoredPosition();
    float w = rect->sizeDelta().x;
    // Left edge plus the filled part of the width, for a rectangle centred on its anchored
    // position: x 100, width 200 and fill 0.25 give 100 − 100 + 50 = 50.
    return {pos.x - w / 2.0f + w * target->fillAmount(), pos.y, 0.0f};
  }
  return target->transform()->position();
}

void UGUIUtil::SetImage(platform::Button* /*button*/, const ButtonImageSet& /*imageSet*/) {}

void UGUIUtil::SetSortingLayer(platform::SpriteRenderer* renderer, int order, const std::string& layerName) {
  if (!renderer) return;
  renderer->sortingOrder = order;
  renderer->sortingLayerName = layerName;
}
