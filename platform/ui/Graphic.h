#pragma once
// Drawable UI elements: the graphic base (colour, material, tap catching) and
// images. A graphic draws in its canvas; later siblings draw above earlier ones.

#include <map>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// A material: a shader name and named float values ("_Size", "_GrayscaleAmount",
// "_Angle", "_Arc1", "_Arc2"). Graphics share one when given the same pointer.
class Material {
 public:
  Material() = default;
  explicit Material(std::string shader) : shader_(std::move(shader)) {}
  const std::string& shader() const { return shader_; }
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  // 0 for a value never set.
  float GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
  }
  bool HasFloat(const std::string& name) const { return floats_.count(name) > 0; }
  const std::map<std::string, float>& floats() const { return floats_; }

 private:
  std::string shader_ = "UI/Default";
  std::map<std::string, float> floats_;
};

// A hook an element may carry to accept or refuse a tap at a screen point.
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) = 0;
};

// Clips its subtree's taps to its own rectangle (a scroll view's viewport).
class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;
};

class Graphic : public Behaviour {
 public:
  Graphic() { TrackEnabled(EnabledSetOf<Graphic>()); }
  Color color = Color::white();
  // The tint a selectable's state puts over the colour (colour transitions);
  // a toggle's check mark shows through its alpha.
  Color tintColor = Color::white();
  // Whether taps stop at this element ("catches taps").
  bool raycastTarget = true;
  std::shared_ptr<Material> material;

  RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
  // The nearest canvas among the object and its parents.
  Canvas* canvas() const { return GetComponentInParent<Canvas>(true); }
  void SetAlpha(float alpha) { color.a = alpha; }
  // The alpha it shows at: its own times its canvas groups'.
  float inheritedAlpha() const;

  // Whether the element accepts a tap at the screen point: its rectangle holds
  // it, and every raycast filter and canvas group from here up agrees (the
  // graphic raycaster asks the two parts apart, keeping the first's answers).
  bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
  // The filter walk alone (rectangle not consulted).
  bool PassesFilters(Vector2 screenPoint, const Camera* eventCamera) const;

  void Awake() override;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial
// 0 bottom, 1 right, 2 top, 3 left.

class Image : public Graphic {
 public:
  std::string sprite;
  // Shown instead of sprite while set (a selectable's sprite swap).
  std::string overrideSprite;
  const std::string& activeSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
  // The rectangle takes the sprite's size from the sprite catalogue; false
  // (size untouched) when the sprite is unknown.
  bool SetNativeSize();

 private:
  float fillAmount_ = 1.0f;
};

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};
  bool SetNativeSize();
};

}  // namespace platform
