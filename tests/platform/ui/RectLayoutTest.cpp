/*
 * Builds small canvases and checks where rectangles end up, in local, world and screen
 * coordinates. A rectangle's place follows from its parent's size, its anchors, its pivot and its
 * offsets, so most cases change one of these and read the others back. Layout groups and fitters
 * are driven either by an explicit rebuild or by running a frame, and both must give the same kind
 * of result. Expected numbers rest on the fixture's 1280 × 720 canvas unless a test sets another
 * resolution.
 */
#include <gtest/gtest.h>

#include "platform/services/Png.h"
#include "platform/ui/Layout.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

class RectLayoutTest : public uitest::UiTest {};

// Compares by component with a tolerance, since world positions pass through several float
// transforms and need not come out exact.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST_F(RectLayoutTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  auto* canvas = MakeCanvas();
  RectTransform* root = canvas->rectTransform();
  EXPECT_FLOAT_EQ(root->width(), 1280);
  EXPECT_FLOAT_EQ(root->height(), 720);

  // Stretched across the top with 10-pixel margins, 50 high.
  auto* bar = MakeRect(canvas->gameObject(), "Bar", {}, {});
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetPivot({0.5f, 1});
  // Both anchors sit on the canvas's top edge, y = 720. The lower left corner is (0 + 10, 720 −
  // 60) and the upper right is (1280 − 10, 720 − 10).
  bar->SetOffsetMin({10, -60});
  bar->SetOffsetMax({-10, -10});
  EXPECT_FLOAT_EQ(bar->width(), 1260);
  EXPECT_FLOAT_EQ(bar->height(), 50);
  // Size delta is offsetMax − offsetMin: (−10 − 10, −10 + 60). It is the size beyond the anchor
  // span, so a stretched axis with margins goes negative.
  EXPECT_EQ(bar->sizeDelta(), (Vector2{-20, 50}));
  // The pivot's offset from its anchor point: x = 10 + 0.5 · (−20) = 0, y = −60 + 1 · 50 = −10.
  EXPECT_EQ(bar->anchoredPosition(), (Vector2{0, -10}));
  Vector3 corners[4];
  bar->GetWorldCorners(corners);
  // Corners run from the bottom left through top left to top right, so 0 and 2 are opposite ends
  // of the diagonal.
  ExpectNear(corners[0], {10, 660, 0});
  ExpectNear(corners[2], {1270, 710, 0});
  bar->GetLocalCorners(corners);
  // Local corners are measured from the pivot, here the middle of the top edge, so the top left is
  // half the width away at height 0.
  ExpectNear(corners[1], {-630, 0, 0});

  // Setting the local position moves the anchored position, and back.
  bar->SetLocalPosition({5, 300, 0});
  // Local positions count from the canvas centre, where the top anchor lies at y = 360, so 300
  // becomes 300 − 360 = −60.
  EXPECT_EQ(bar->anchoredPosition(), (Vector2{5, -60}));
  bar->SetAnchoredPosition({0, -10});
  EXPECT_EQ(bar->localPosition(), (Vector3{0, 350, 0}));

  // Children follow when the parent's size changes.
  auto* child = MakeRect(bar->gameObject(), "Corner", {}, {20, 20});
  child->SetAnchors({1, 0}, {1, 0});
  child->SetAnchoredPosition({-10, 10});
  child->GetWorldCorners(corners);
  // The bar's bottom right is (1270, 660). The child's pivot is 10 left and 10 up from it, and its
  // top right is another 10 each way.
  ExpectNear(corners[2], {1270, 680, 0});
  bar->SetOffsetMax({-110, -10});
  child->GetWorldCorners(corners);
  ExpectNear(corners[2], {1170, 680, 0});
  // Only the world position moved; the stored anchored position must not be rewritten when a
  // parent resizes.
  EXPECT_EQ(child->anchoredPosition(), (Vector2{-10, 10}));
}

// A re-parented row keeps its local placement (or its world placement, as
// asked); its children keep their anchored positions against the row, which
// now stretches across a wider parent.
TEST_F(RectLayoutTest, ChildrenOfAReparentedRectKeepTheirAnchoredPositions) {
  auto* canvas = MakeCanvas();
  auto* narrow = MakeRect(canvas->gameObject(), "Narrow", {-300, 0}, {100, 50});
  auto* wide = MakeRect(canvas->gameObject(), "Wide", {200, 0}, {300, 50});
  // Each pass builds a fresh row, because the previous one has already been moved under the wide
  // parent.
  for (bool worldPositionStays : {false, true}) {
    auto* row = MakeRect(narrow->gameObject(), "Row", {}, {});
    row->SetAnchors({0, 0}, {1, 1});
    struct Edge {
      Vector2 anchor;
      Vector2 anchored;
    };
    const std::vector<Edge> edges = {{{1, 0.5f}, {-10, 0}}, {{0, 0.5f}, {12, 3}}, {{0.5f, 1}, {0, -4}}};
    std::vector<RectTransform*> children;
    for (const Edge& e : edges) {
      auto* child = MakeRect(row->gameObject(), "Child", {}, {20, 20});
      child->SetAnchors(e.anchor, e.anchor);
      // The pivot equals the anchor, so the child's anchored position is the gap between its own
      // edge and the row's edge.
      child->SetPivot(e.anchor);
      child->SetAnchoredPosition(e.anchored);
      // A second level shows that the move does not disturb rectangles further down either.
      auto* grandchild = MakeRect(child->gameObject(), "Mark", {}, {4, 4});
      grandchild->SetAnchors({1, 1}, {1, 1});
      grandchild->SetAnchoredPosition({-2, -2});
      children.push_back(child);
    }
    const Vector3 before = row->position();
    row->transform()->SetParent(wide, worldPositionStays);
    // The row stretches with no margins, so its width goes from 100 to the new parent's 300.
    EXPECT_FLOAT_EQ(row->width(), 300);
    if (worldPositionStays) ExpectNear(row->position(), before);
    else EXPECT_EQ(row->anchoredPosition(), (Vector2{0, 0}));
    for (std::size_t i = 0; i < edges.size(); ++i) {
      RectTransform* child = children[i];
      EXPECT_EQ(child->anchoredPosition(), edges[i].anchored) << i << " world " << worldPositionStays;
      const Rect r = row->rect();
      // The anchor point in the row's own coordinates. For anchor (1, 0.5) in a 300 × 50 row it is
      // (−150 + 300, −25 + 25) = (150, 0), so the child lies at x = 150 − 10 = 140.
      const Vector2 edge = r.min() + Vector2{r.width * edges[i].anchor.x, r.height * edges[i].anchor.y};
      EXPECT_NEAR(child->localPosition().x, edge.x + edges[i].anchored.x, 1e-3f) << i;
      EXPECT_NEAR(child->localPosition().y, edge.y + edges[i].anchored.y, 1e-3f) << i;
      auto* mark = dynamic_cast<RectTransform*>(child->transform()->GetChild(0));
      ASSERT_NE(mark, nullptr);
      EXPECT_EQ(mark->anchoredPosition(), (Vector2{-2, -2}));
    }
  }
}

TEST_F(RectLayoutTest, ACanvasLaysOutAgainstItsReferenceSize) {
  Screen::SetNativeResolution(2400, 1080);
  auto* canvas = MakeCanvas();
  canvas->referenceResolution = {1280, 720};
  canvas->matchWidthOrHeight = 1;  // height decides: scale 1.5
  canvas->Refresh();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
  // 2400 / 1.5 = 1600: the canvas keeps the reference height and gains width on a wider screen.
  // Matching width instead would give 2400 / 1280 = 1.875.
  EXPECT_FLOAT_EQ(canvas->rectTransform()->width(), 1600);
  EXPECT_FLOAT_EQ(canvas->rectTransform()->height(), 720);
  auto* corner = MakeRect(canvas->gameObject(), "TopRight", {-50, -50}, {100, 100});
  corner->SetAnchors({1, 1}, {1, 1});
  Vector3 c[4];
  corner->GetWorldCorners(c);
  ExpectNear(c[2], {2400, 1080, 0});
  ExpectNear(c[0], {2250, 930, 0});  // 100 canvas units are 150 pixels

  // A resolution change reaches the canvas within a frame.
  Screen::SetResolution(1280, 720, false);
  Frames(1);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
  corner->GetWorldCorners(c);
  ExpectNear(c[0], {1180, 620, 0});
}

TEST_F(RectLayoutTest, ACameraCanvasIsTappedThroughItsCamera) {
  auto* camGo = GameObject::Create("UICamera");
  // Off the origin on purpose: a tap is found only if the camera's position enters the conversion
  // from screen to canvas.
  camGo->transform()->SetPosition({100, 0, -10});
  auto* cam = camGo->AddComponent<Camera>();
  // Half the view height, so 7.2 world units cover 720 pixels, 100 pixels to a unit.
  cam->orthographicSize = 3.6f;
  auto* canvas = MakeCanvas();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  canvas->Refresh();
  MakeEventSystem();
  int clicks = 0;
  auto* button = MakeButton(canvas->gameObject(), "Button", {200, 0}, {100, 100}, &clicks);
  // The button's centre shows at screen (840, 360).
  Vector3 c[4];
  static_cast<RectTransform*>(button->transform())->GetWorldCorners(c);
  Vector3 centre = (c[0] + c[2]) * 0.5f;
  Vector3 screen = cam->WorldToScreenPoint(centre);
  EXPECT_NEAR(screen.x, 840, 1e-2f);
  EXPECT_NEAR(screen.y, 360, 1e-2f);
  // The button covers 790 to 890 across and 310 to 410 up, so this lands just inside its corner.
  Tap({880, 400});
  EXPECT_EQ(clicks, 1);
  Tap({900, 360});  // outside
  EXPECT_EQ(clicks, 1);
}

TEST_F(RectLayoutTest, LayoutGroupsPlaceChildrenAndFittersSizeToThem) {
  auto* canvas = MakeCanvas();
  auto* row = MakeRect(canvas->gameObject(), "Row", {}, {0, 50});
  // With the pivot at the top left, positions inside the row read as distance from its left edge
  // and, negated, from its top.
  row->SetPivot({0, 1});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->padding = {5, 5, 2, 2};
  group->spacing = 10;
  // With control and expansion off, the cells keep their own widths and the group only places
  // them.
  group->childControlWidth = false;
  group->childControlHeight = false;
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = false;
  auto* fitter = row->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> cells;
  for (float w : {30.0f, 40.0f, 50.0f}) cells.push_back(MakeRect(row->gameObject(), "Cell", {}, {w, 20}));
  // An inactive child must take no room: counted, it would add 500 and another gap.
  auto* hidden = MakeRect(row->gameObject(), "Hidden", {}, {500, 20});
  hidden->gameObject()->SetActive(false);

  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  EXPECT_FLOAT_EQ(row->width(), 5 + 30 + 10 + 40 + 10 + 50 + 5);
  Vector3 c[4];
  cells[1]->GetLocalCorners(c);
  // Position is that of the cell's pivot; adding the local corner gives its edge.
  EXPECT_FLOAT_EQ(cells[1]->localPosition().x + c[0].x, 5 + 30 + 10);  // left edge in the row
  EXPECT_FLOAT_EQ(cells[2]->localPosition().y + c[1].y, -2);            // top under the padding

  // A vertical group that controls sizes stretches its children across.
  auto* column = MakeRect(canvas->gameObject(), "Column", {}, {200, 0});
  auto* vertical = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  vertical->spacing = 4;
  vertical->childForceExpandHeight = false;
  auto* columnFitter = column->gameObject()->AddComponent<ContentSizeFitter>();
  columnFitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) {
    auto* item = MakeRect(column->gameObject(), "Item", {}, {10, 10});
    auto* e = item->gameObject()->AddComponent<LayoutElement>();
    e->preferredHeight = 30;
  }
  auto* labelRect = MakeRect(column->gameObject(), "Label", {}, {10, 10});
  auto* label = labelRect->gameObject()->AddComponent<RichTextLabel>();
  label->fontSize = 20;
  label->text = "a<br>b";  // 40 high
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  // Three items at their preferred 30, the label at two lines of 20, and a 4-pixel gap between
  // each pair of neighbours: 142.
  EXPECT_FLOAT_EQ(column->height(), 30 * 3 + 40 + 4 * 3);
  // The column has no horizontal fit, so it stays 200 wide and the children are widened from 10 to
  // match.
  EXPECT_FLOAT_EQ(labelRect->width(), 200);
  EXPECT_FLOAT_EQ(labelRect->height(), 40);

  // Each frame the layout follows changes by itself.
  label->text = "a<br>b<br>c";
  Frames(1);
  EXPECT_FLOAT_EQ(column->height(), 30 * 3 + 60 + 4 * 3);
}

TEST_F(RectLayoutTest, AGraphicOnAPlainObjectGetsARectTransform) {
  auto* canvas = MakeCanvas();
  auto* go = GameObject::Create("Icon", canvas->gameObject());
  go->transform()->SetLocalPosition({10, 20, 0});
  auto* image = go->AddComponent<Image>();
  ASSERT_NE(image->rectTransform(), nullptr);
  // The local position set before the graphic was added must survive the change of transform, as
  // an offset from the parent's centre.
  EXPECT_EQ(image->rectTransform()->anchoredPosition(), (Vector2{10, 20}));
  {
    BuildScope scope;  // inside a build, the rectangle comes when the build ends
    auto* label = GameObject::Create("Label", canvas->gameObject())->AddComponent<RichTextLabel>();
    label->text = "x";
    (void)label;
  }
  Frames(1);
  EXPECT_NE(canvas->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<RectTransform>(), nullptr);
}

TEST_F(RectLayoutTest, GridLayoutFillsRowsAndSizesItsContent) {
  auto* canvas = MakeCanvas();
  auto* grid = MakeRect(canvas->gameObject(), "Grid", {}, {1000, 0});
  grid->SetPivot({0, 1});
  auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
  layout->cellSize = {132, 132};
  layout->spacing = {10, 10};
  layout->padding = {0, 0, 15, 15};
  layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = 8;
  auto* fitter = grid->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 11; ++i) cells.push_back(MakeRect(grid->gameObject(), "Icon", {}, {1, 1}));
  LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  EXPECT_EQ(layout->rows(), 2);
  // Eleven icons in eight columns need two rows: two cells, one gap between them, and 15 of
  // padding above and below, 304 in all.
  EXPECT_FLOAT_EQ(grid->height(), 2 * 132 + 10 + 30);
  // The ninth cell starts the second row.
  Vector3 c[4];
  cells[8]->GetLocalCorners(c);
  EXPECT_FLOAT_EQ(cells[8]->localPosition().x + c[0].x, 0);
  EXPECT_FLOAT_EQ(cells[8]->localPosition().y + c[1].y, -(15 + 132 + 10));
  // The grid overrides the children's own 1 × 1 size with its cell size.
  EXPECT_FLOAT_EQ(cells[8]->width(), 132);

  layout->constraint = GridLayoutGroup::Constraint::Flexible;  // 1000 wide: 7 columns fit
  // Seven columns take 7 · 132 + 6 · 10 = 984; an eighth would need 1126.
  EXPECT_EQ(layout->columns(), 7);
}

TEST_F(RectLayoutTest, ImagesTakeTheirNativeSizeAndClampTheirFill) {
  auto* canvas = MakeCanvas();
  auto* rt = MakeRect(canvas->gameObject(), "Gauge", {}, {10, 10});
  auto* image = rt->gameObject()->AddComponent<Image>();
  image->sprite = "gauge";
  EXPECT_FALSE(image->SetNativeSize());  // not in the catalogue: size kept
  EXPECT_EQ(rt->sizeDelta(), (Vector2{10, 10}));
  SpriteCatalog::Register("gauge", {120, 48});
  EXPECT_TRUE(image->SetNativeSize());
  EXPECT_EQ(rt->sizeDelta(), (Vector2{120, 48}));
  // Out-of-range fill is clamped to 0..1 when set, so reading it back gives the limit.
  image->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  image->SetFillAmount(-1);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);

  auto* raw = MakeRect(canvas->gameObject(), "Photo", {}, {1, 1})->gameObject()->AddComponent<RawImage>();
  raw->texture = std::make_shared<Texture>(170, 170);
  EXPECT_TRUE(raw->SetNativeSize());
  EXPECT_FLOAT_EQ(raw->rectTransform()->width(), 170);

  auto material = std::make_shared<Material>("UI/Grayscale");
  image->material = material;
  // The image shares this material rather than a copy, so a value set here shows through the
  // image.
  material->SetFloat("_GrayscaleAmount", 1);
  EXPECT_FLOAT_EQ(image->material->GetFloat("_GrayscaleAmount"), 1);
  // A property that was never set reads as 0.
  EXPECT_FLOAT_EQ(material->GetFloat("_Size"), 0);
}

// A row built on its own (zero wide) and then moved under a stretched list
// content: its point-anchored children land at their anchors in the new width.
TEST_F(RectLayoutTest, ChildrenOfAMovedRectKeepTheirAnchorsInItsNewSize) {
  auto* canvas = MakeCanvas();
  auto* content = MakeRect(canvas->gameObject(), "Content", {}, {800, 400});
  GameObject* row = GameObject::Create("Row");
  auto* rowRect = row->AddComponent<RectTransform>();
  rowRect->SetAnchors({0, 1}, {1, 1});
  rowRect->SetSizeDelta({0, 100});
  auto* left = MakeRect(row, "Left", {}, {40, 40});
  left->SetAnchors({0, 0.5f}, {0, 0.5f});
  left->SetAnchoredPosition({30, 0});
  // With no parent there is no anchor span, so the width is just the size delta, 0. Children
  // placed now are laid out against an empty width.
  EXPECT_FLOAT_EQ(rowRect->width(), 0);

  row->transform()->SetParent(content, false);
  EXPECT_FLOAT_EQ(rowRect->width(), 800);
  EXPECT_EQ(left->anchoredPosition(), (Vector2{30, 0})) << "the child keeps its layout";
  // The row's left edge is 400 left of the content's centre, and the child sits 30 in from it.
  EXPECT_NEAR(left->position().x - content->position().x, -400 + 30, 1e-3);
}
