/*
 * Measures and places UI rectangles one axis at a time, 0 for width and 1 for height. Measuring
 * recurses: LayoutUtility asks a rectangle's group for its size, and the group asks LayoutUtility
 * about its children. The SetLayout methods then write the results, groups to their children and
 * the fitter to its own rectangle. Sizes are measured anew on each call, so a result depends on
 * the rectangles as they stand at that moment, which is why the rebuild at the end fixes the
 * order.
 */
#include "platform/ui/Layout.h"

#include <algorithm>

#include "platform/ui/Camera.h"

namespace platform {

namespace LayoutUtility {

namespace {
// A disabled element counts as absent, so switching it off drops its overrides.
const LayoutElement* ElementOf(const RectTransform& rect) {
  auto* e = rect.GetComponent<LayoutElement>();
  return e && e->enabled() ? e : nullptr;
}
}  // namespace

// Starting from 0 makes an unset value of -1 drop out of the max. Only the element and a row or
// column group can raise the minimum; text, images and grids add nothing.
float GetMinSize(const RectTransform& rect, int axis) {
  float v = 0;
  if (auto* e = ElementOf(rect)) v = std::max(v, axis == 0 ? e->minWidth : e->minHeight);
  if (auto* g = rect.GetComponent<HorizontalOrVerticalLayoutGroup>(); g && g->enabled()) v = std::max(v, g->minSize(axis));
  return v;
}

float GetPreferredSize(const RectTransform& rect, int axis) {
  float v = GetMinSize(rect, axis);
  if (auto* e = ElementOf(rect)) {
    float p = axis == 0 ? e->preferredWidth : e->preferredHeight;
    // A set preferred size ends the search, even when the content is larger: minimum 20, preferred
    // 50 and a text 200 wide give 50. Zero counts as set; only a negative value falls through to
    // the content.
    if (p >= 0) return std::max(v, p);
  }
  if (auto* g = rect.GetComponent<HorizontalOrVerticalLayoutGroup>(); g && g->enabled())
    v = std::max(v, g->preferredSize(axis));
  if (auto* g = rect.GetComponent<GridLayoutGroup>(); g && g->enabled()) v = std::max(v, g->preferredSize(axis));
  if (auto* t = rect.GetComponent<RichTextLabel>(); t && t->enabled())
    v = std::max(v, axis == 0 ? t->preferredWidth() : t->preferredHeight());
  if (auto* t = rect.GetComponent<Text>(); t && t->enabled())
    v = std::max(v, axis == 0 ? t->preferredWidth() : t->preferredHeight());
  if (auto* img = rect.GetComponent<Image>(); img && img->enabled()) {
    Vector2 size;
    if (SpriteCatalog::TryGetSize(img->activeSprite(), size)) v = std::max(v, axis == 0 ? size.x : size.y);
  }
  return v;
}

// Unset (-1) becomes 0. A group does not pass on the flexible sizes of its children, so it needs
// an element of its own to grow.
float GetFlexibleSize(const RectTransform& rect, int axis) {
  if (auto* e = ElementOf(rect)) return std::max(0.0f, axis == 0 ? e->flexibleWidth : e->flexibleHeight);
  return 0;
}

}  // namespace LayoutUtility

// Direct children only, in sibling order, which is also the order they are placed in. Measuring
// and placing both use this list, so a child skipped here takes neither room nor spacing.
std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (auto& child : gameObject()->children()) {
    if (!child->activeInHierarchy()) continue;
    auto* rt = dynamic_cast<RectTransform*>(child->transform());
    if (!rt) continue;
    if (auto* e = child->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, bool preferred) const {
  // True when this axis is the one the children are lined up on: height for a vertical group,
  // width for a horizontal one.
  bool along = (axis == 1) == vertical_;
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  auto children = Children();
  float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  float total = 0;
  for (auto* c : children) {
    // A child whose size is not controlled counts with its current size, for the minimum as well
    // as the preferred total.
    float size = control ? (preferred ? LayoutUtility::GetPreferredSize(*c, axis) : LayoutUtility::GetMinSize(*c, axis))
                         : (axis == 0 ? c->rect().width : c->rect().height);
    if (along) total += size;
    else total = std::max(total, size);
  }
  // Three children with spacing 10 add 20. The check on the count also keeps the unsigned size() -
  // 1 from wrapping when there are no children.
  if (along && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
  return total + pad;
}

float HorizontalOrVerticalLayoutGroup::preferredSize(int axis) const { return Total(axis, true); }
float HorizontalOrVerticalLayoutGroup::minSize(int axis) const { return Total(axis, false); }

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  auto* self = dynamic_cast<RectTransform*>(transform());
  if (!self || !isActiveAndEnabled()) return;
  auto children = Children();
  int alignIndex = static_cast<int>(childAlignment);
  // The enum value is read as a 3 by 3 grid, row by row: 5 is column 2 and row 1, giving 1.0
  // horizontally and 0.5 vertically.
  float alignment[2] = {static_cast<float>(alignIndex % 3) * 0.5f, static_cast<float>(alignIndex / 3) * 0.5f};
  Rect r = self->rect();
  // Width goes first, so that heights are measured with the children's new widths already in
  // place.
  for (int axis = 0; axis < 2; ++axis) {
    bool along = (axis == 1) == vertical_;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float size = axis == 0 ? r.width : r.height;
    float padStart = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float inner = size - pad;
    auto sizeOf = [&](RectTransform* c) {
      return control ? LayoutUtility::GetPreferredSize(*c, axis) : (axis == 0 ? c->rect().width : c->rect().height);
    };
    auto flexOf = [&](RectTransform* c) {
      float f = LayoutUtility::GetFlexibleSize(*c, axis);
      // Forced expansion gives each child a weight of at least 1, so children without a flexible
      // size share too.
      return expand ? std::max(f, 1.0f) : f;
    };
    auto place = [&](RectTransform* c, float pos, float childSize) {
      RectTransform::Edge edge = axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top;
      if (!control) childSize = axis == 0 ? c->rect().width : c->rect().height;
      c->SetInsetAndSizeFromParentEdge(edge, pos, childSize);
    };
    if (!along) {
      for (auto* c : children) {
        float want = sizeOf(c);
        // Across the line a stretched child fills the inner size but never goes below its minimum.
        // With inner 100, minimum 120 and centre alignment the offset is -10 from the padding, so
        // it sticks out evenly on both sides.
        float childSize = control && (expand || flexOf(c) > 0) ? std::max(inner, LayoutUtility::GetMinSize(*c, axis)) : want;
        float offset = padStart + (inner - childSize) * alignment[axis == 0 ? 0 : 1];
        place(c, offset, childSize);
      }
      continue;
    }
    float total = preferredSize(axis);
    // The total already includes padding and spacing. When it exceeds the size, extra is negative,
    // nothing is shared out, and the children keep their preferred sizes and run past the end.
    float extra = size - total;
    float flexTotal = 0;
    for (auto* c : children) flexTotal += flexOf(c);
    float pos = padStart;
    // With no child to absorb the extra room, the whole line is shifted by the alignment instead.
    if (extra > 0 && flexTotal <= 0) pos += extra * alignment[axis == 0 ? 0 : 1];
    for (auto* c : children) {
      float childSize = sizeOf(c);
      // Extra 90 with weights 1 and 2 gives shares of 30 and 60.
      float share = extra > 0 && flexTotal > 0 ? extra * flexOf(c) / flexTotal : 0.0f;
      if (control) childSize += share;
      place(c, pos, childSize);
      // An uncontrolled child keeps its size and sits at the start of its slot; its share still
      // pushes the next child along.
      pos += (control ? childSize : childSize + share) + spacing;
    }
  }
}

// Applies the same filter as the row and column groups. The index in this list decides the child's
// cell.
std::vector<RectTransform*> GridLayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (auto& child : gameObject()->children()) {
    if (!child->activeInHierarchy()) continue;
    auto* rt = dynamic_cast<RectTransform*>(child->transform());
    if (!rt) continue;
    if (auto* e = child->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

int GridLayoutGroup::columns() const {
  int n = static_cast<int>(Children().size());
  int count = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) return count;
  // Rounded up: 7 children in 3 rows need 3 columns.
  if (constraint == Constraint::FixedRowCount) return std::max(1, (n + count - 1) / count);
  auto* self = dynamic_cast<RectTransform*>(transform());
  float width = self ? self->rect().width : 0;
  // One spacing is added because n cells have only n - 1 gaps: width 320 with cells of 100 and
  // spacing 10 gives 330 / 110 = 3. The small constant keeps rounding from losing a column on an
  // exact fit.
  float inner = width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f;
  int fit = cellSize.x + spacing.x > 0 ? static_cast<int>(inner / (cellSize.x + spacing.x)) : 1;
  // At least 1, because rows() and SetLayout divide by the result.
  return std::max(1, std::min(fit, std::max(n, 1)));
}

int GridLayoutGroup::rows() const {
  int n = static_cast<int>(Children().size());
  int c = columns();
  return n == 0 ? 0 : (n + c - 1) / c;
}

float GridLayoutGroup::preferredSize(int axis) const {
  // Unfilled columns are not measured: 5 fixed columns with 2 children ask for the width of 2. In
  // flexible mode both sizes depend on the rectangle's current width.
  int n = axis == 0 ? std::min(columns(), static_cast<int>(Children().size())) : rows();
  float cell = axis == 0 ? cellSize.x : cellSize.y;
  float gap = axis == 0 ? spacing.x : spacing.y;
  float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  return pad + (n > 0 ? n * cell + (n - 1) * gap : 0.0f);
}

void GridLayoutGroup::SetLayout() {
  auto* self = dynamic_cast<RectTransform*>(transform());
  if (!self || !isActiveAndEnabled()) return;
  auto children = Children();
  int cols = columns();
  int usedCols = std::min(cols, static_cast<int>(children.size()));
  int usedRows = rows();
  Rect r = self->rect();
  int alignIndex = static_cast<int>(childAlignment);
  float ax = static_cast<float>(alignIndex % 3) * 0.5f, ay = static_cast<float>(alignIndex / 3) * 0.5f;
  float needW = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
  float needH = usedRows * cellSize.y + std::max(0, usedRows - 1) * spacing.y;
  // The block of cells is aligned as a whole; a last row that is only partly filled still starts
  // at the block's left edge.
  float startX = padding.left + (r.width - padding.horizontal() - needW) * ax;
  float startY = padding.top + (r.height - padding.vertical() - needH) * ay;
  for (std::size_t i = 0; i < children.size(); ++i) {
    // With 3 columns, child 4 goes to column 1, row 1.
    int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    children[i]->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, startX + col * (cellSize.x + spacing.x),
                                               cellSize.x);
    children[i]->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, startY + row * (cellSize.y + spacing.y),
                                               cellSize.y);
  }
}

void ContentSizeFitter::SetLayout() {
  auto* self = dynamic_cast<RectTransform*>(transform());
  if (!self || !isActiveAndEnabled()) return;
  // The width is applied before the height is measured, so a height that depends on the width uses
  // the fitted one.
  for (int axis = 0; axis < 2; ++axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) continue;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*self, axis)
                                          : LayoutUtility::GetPreferredSize(*self, axis);
    float current = axis == 0 ? self->rect().width : self->rect().height;
    // This runs every frame, so an unchanged size is not written again.
    if (current != size)
      self->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
  }
}

namespace LayoutRebuilder {
namespace {
// Children come before their parent, since a parent's preferred size may be built from their
// current sizes.
void FitBottomUp(GameObject* o) {
  for (auto& child : o->children()) FitBottomUp(child.get());
  for (auto* f : o->GetComponents<ContentSizeFitter>()) f->SetLayout();
}
// The object's own size must be settled before its groups divide it, and the groups must have
// sized the children before the children lay out their own content. Fitters run again here because
// a new width from above can change what they measure.
void LayoutTopDown(GameObject* o) {
  for (auto* f : o->GetComponents<ContentSizeFitter>()) f->SetLayout();
  for (auto* g : o->GetComponents<HorizontalOrVerticalLayoutGroup>()) g->SetLayout();
  for (auto* g : o->GetComponents<GridLayoutGroup>()) g->SetLayout();
  for (auto& child : o->children()) LayoutTopDown(child.get());
}
}  // namespace

void ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect) return;
  // Fitted sizes of the children first, so groups that keep their children's
  // sizes see the fitted ones; then sizes and places from the top down.
  FitBottomUp(rect->gameObject());
  LayoutTopDown(rect->gameObject());
}
}  // namespace LayoutRebuilder

}  // namespace platform
