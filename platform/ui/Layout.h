#pragma once
// Automatic layout: horizontal and vertical groups place their active
// children in a row or column; a content size fitter sizes a rectangle to
// its preferred size. Both apply every frame (LateUpdate) and on demand
// through LayoutRebuilder::ForceRebuildLayoutImmediate.

#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

namespace platform {

// Per-child overrides; negative values are unset.
class LayoutElement : public Behaviour {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

class HorizontalOrVerticalLayoutGroup : public Behaviour {
 public:
  RectOffset padding;
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  // Padding, children's preferred sizes and spacing along the axis; the
  // largest child across it.
  float preferredSize(int axis) const;
  float minSize(int axis) const;
  // Places and sizes the children now.
  void SetLayout();
  void LateUpdate() override { SetLayout(); }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  std::vector<RectTransform*> Children() const;
  float Total(int axis, bool preferred) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of one size in rows (filled left to right, top to bottom), with a
// fixed column or row count or as many columns as fit.
class GridLayoutGroup : public Behaviour {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  RectOffset padding;
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  int columns() const;
  int rows() const;
  float preferredSize(int axis) const;
  void SetLayout();
  void LateUpdate() override { SetLayout(); }

 private:
  std::vector<RectTransform*> Children() const;
};

class ContentSizeFitter : public Behaviour {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void SetLayout();
  void LateUpdate() override { SetLayout(); }
};

namespace LayoutUtility {
// Axis 0 is the width, 1 the height. The largest value among the object's
// layout sources (layout element, group, text, image sprite), 0 without any.
float GetPreferredSize(const RectTransform& rect, int axis);
float GetMinSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
}  // namespace LayoutUtility

namespace LayoutRebuilder {
// Fits and lays out the rectangle and everything below it now.
void ForceRebuildLayoutImmediate(RectTransform* rect);
}  // namespace LayoutRebuilder

}  // namespace platform
