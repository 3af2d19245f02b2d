#pragma once
// A transform with a rectangle laid out against its parent's rectangle.
//
// The rectangle's size is the parent's size times (anchorMax − anchorMin)
// plus sizeDelta; its pivot sits at anchoredPosition from the anchor
// reference point (the anchors' box, interpolated by the pivot). The local
// position follows from these and is kept up to date when the parent's
// rectangle changes; setting the local position moves anchoredPosition.

#include "platform/engine/GameObject.h"
#include "platform/ui/Color.h"

namespace platform {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 pivot() const { return pivot_; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetPivot(Vector2 v);
  Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition_.z}; }

  // Edges relative to the anchors: lower-left and upper-right.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rectangle in local space (origin at the pivot).
  Rect rect() const;
  float width() const { return rect().width; }
  float height() const { return rect().height; }

  // Corners bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to one parent edge at an inset with a size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The size of the parent's rectangle (zero under a plain transform).
  Vector2 parentSize() const;

 protected:
  void OnTransformParentChanged() override;
  void OnTransformChanged() override;

 private:
  Vector2 AnchorReference() const;
  // Recomputes the local position from the layout values, then the children.
  void ApplyLayout();
  // Sets the local position's x and y from the layout values under the
  // parent now, counted as a change of the scene where they move.
  void PlaceFromLayout();
  void ApplyLayoutToChildren();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  Vector2 pivot_{0.5f, 0.5f};
  // The parent the layout values were last applied under.
  Transform* laidOutUnder_ = nullptr;
};

// Helpers that relate screen points and rectangles through a camera (none
// for overlay canvases, whose world space is screen pixels).
class Camera;
namespace RectTransformUtility {
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
// The point on the rectangle's plane under the screen point, in its local space.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                        Vector2& local);
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                        Vector3& world);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
}  // namespace RectTransformUtility

}  // namespace platform
