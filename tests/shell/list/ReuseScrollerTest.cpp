// The recycling list: only the visible cells plus padding exist, and they are
// rebound to other records as the list scrolls.

#include <gtest/gtest.h>

#include <set>

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "shell/list/ReuseScroller.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace platform;

class NameCell : public ReuseScroller::BaseCell<std::string> {
 public:
  std::string shown;
  int binds = 0;
  void UpdateContent(const std::string& item) override {
    shown = item;
    ++binds;
  }
};

class NameList : public ReuseScroller::BaseController<std::string> {};

class ReuseScrollerTest : public testsupport::EngineTest {
 protected:
  // A list 600 × 1000 with cells of 200 and 20 between them.
  NameList* MakeList(ReuseScroller::Direction dir = ReuseScroller::Direction::Vertical, bool reverse = false,
                     int maxItems = 0, float activePadding = 0) {
    GameObject* go = GameObject::Create("List");
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta({600, 1000});
    GameObject* contentGo = GameObject::Create("Content", go);
    auto* content = contentGo->AddComponent<RectTransform>();
    content->SetPivot({0, 1});
    BuildScope scope;
    auto* sr = go->AddComponent<ScrollRect>();
    sr->content = content;
    sr->movementType = MovementType::Unrestricted;
    auto* list = go->AddComponent<NameList>();
    list->scrollDirection = dir;
    list->scrollReverse = reverse;
    list->maxItemCnt = maxItems;
    list->activePadding = activePadding;
    list->cellObject = Template("Cell", [](Transform* parent) {
      GameObject* c = GameObject::Create("Cell", parent);
      c->AddComponent<RectTransform>();
      c->AddComponent<NameCell>();
      return c;
    });
    return list;
  }
  static std::vector<std::string> Records(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("r" + std::to_string(i));
    return out;
  }
  static std::vector<NameCell*> Cells(NameList* list) {
    std::vector<NameCell*> out;
    for (auto& ref : list->cells) out.push_back(static_cast<NameCell*>(ref.get()));
    return out;
  }
  static std::vector<int> Visible(NameList* list) {
    std::vector<int> out;
    for (NameCell* c : Cells(list))
      if (c->gameObject()->activeSelf()) out.push_back(c->dataIndex);
    return out;
  }
  static RectTransform* Content(NameList* list) { return list->scrollRect->content.get(); }
  // Scrolls the content by `dy` layout units and lets the scroll view report it.
  static void ScrollBy(NameList* list, Vector2 delta) {
    RectTransform* c = Content(list);
    c->SetAnchoredPosition(c->anchoredPosition() + delta);
    Frames(1);
  }
};

TEST_F(ReuseScrollerTest, OnlyTheVisibleCellsExistAndScrollingRebindsThem) {
  NameList* list = MakeList();
  Frames(1);
  list->SetCellData(Records(100));
  // 1000 of view: cells at 0, 220, … 880; the last one reaches past the end.
  EXPECT_EQ(Visible(list), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(Content(list)->sizeDelta().y, 100 * 200 + 99 * 20);
  NameCell* first = Cells(list)[0];
  EXPECT_EQ(first->shown, "r0");
  EXPECT_FLOAT_EQ(first->Top(), 0);
  EXPECT_FLOAT_EQ(first->Height(), 200);
  EXPECT_FLOAT_EQ(first->Width(), 600);

  const std::vector<NameCell*> initial = Cells(list);
  const std::set<NameCell*> made(initial.begin(), initial.end());
  ScrollBy(list, {0, 230});  // past the first cell: it moves to the end
  EXPECT_EQ(Visible(list), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Cells(list).back(), first);
  EXPECT_EQ(first->shown, "r5");
  EXPECT_FLOAT_EQ(first->Top(), -5 * 220.0f);

  ScrollBy(list, {0, 220 * 40});  // many cells in one step
  EXPECT_EQ(Visible(list).front(), 41);
  EXPECT_EQ(Cells(list).size(), 5u);
  for (NameCell* c : Cells(list)) EXPECT_TRUE(made.count(c)) << "a new cell was made";

  ScrollBy(list, {0, -220 * 41});  // back to the start
  EXPECT_EQ(Visible(list), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Cells(list)[0]->shown, "r0");
}

TEST_F(ReuseScrollerTest, ShortAndEmptyListsHoldHiddenCellsCoveringTheWindow) {
  NameList* list = MakeList();
  Frames(1);
  list->SetCellData({});
  EXPECT_FLOAT_EQ(Content(list)->sizeDelta().y, 1000);  // the viewport's size
  EXPECT_GE(Cells(list).size(), 1u);
  EXPECT_TRUE(Visible(list).empty());

  list->SetCellData(Records(3));
  EXPECT_EQ(Visible(list), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Cells(list).size(), 6u);  // hidden ones (at the template's size) follow

  // Appending and reloading in place shows the new records in the hidden cells.
  list->MutableCellData().push_back("r3");
  list->MutableCellData().push_back("r4");
  list->ReloadData(false);
  EXPECT_EQ(Visible(list), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Cells(list)[4]->shown, "r4");
}

TEST_F(ReuseScrollerTest, ReloadKeepsOrResetsTheScrollPosition) {
  NameList* list = MakeList();
  Frames(1);
  list->SetCellData(Records(50));
  ScrollBy(list, {0, 1100});
  const float scrolled = Content(list)->anchoredPosition().y;
  list->MutableCellData().push_back("extra");
  list->ReloadData(false);
  EXPECT_FLOAT_EQ(Content(list)->anchoredPosition().y, scrolled);
  EXPECT_EQ(Visible(list).front(), 5);

  list->SetCellData(Records(50));
  Frames(1);
  EXPECT_NEAR(Content(list)->anchoredPosition().y, 0, 0.01);
  EXPECT_EQ(Visible(list).front(), 0);
}

TEST_F(ReuseScrollerTest, MaxItemCountCapsTheCells) {
  NameList* list = MakeList(ReuseScroller::Direction::Vertical, false, 5, 300);
  Frames(1);
  list->SetCellData(Records(100));
  EXPECT_EQ(Cells(list).size(), 5u);
  ScrollBy(list, {0, 2000});
  EXPECT_EQ(Cells(list).size(), 5u);
}

TEST_F(ReuseScrollerTest, ActivePaddingAddsCellsAtBothEnds) {
  NameList* list = MakeList(ReuseScroller::Direction::Vertical, false, 0, 440);
  Frames(1);
  list->SetCellData(Records(100));
  EXPECT_EQ(Cells(list).size(), 7u);  // 1440 covered
  ScrollBy(list, {0, 220 * 10});
  // The head keeps the cells within 440 above the view.
  EXPECT_EQ(Visible(list).front(), 8);
}

TEST_F(ReuseScrollerTest, AReverseListShowsRecordZeroAtTheBottom) {
  NameList* list = MakeList(ReuseScroller::Direction::Vertical, true);
  Frames(1);
  list->SetCellData(Records(20));
  auto cells = Cells(list);
  ASSERT_GE(cells.size(), 2u);
  EXPECT_EQ(cells[0]->dataIndex, 0);
  EXPECT_FLOAT_EQ(cells[0]->Bottom(), 0);
  EXPECT_GT(cells[1]->Bottom(), cells[0]->Top());  // higher indexes above
}

TEST_F(ReuseScrollerTest, AHorizontalListLaysCellsLeftToRight) {
  NameList* list = MakeList(ReuseScroller::Direction::Horizontal);
  Frames(1);
  list->SetCellData(Records(20));
  auto cells = Cells(list);
  ASSERT_EQ(cells.size(), 3u);  // 600 wide
  EXPECT_FLOAT_EQ(cells[0]->Left(), 0);
  EXPECT_FLOAT_EQ(cells[1]->Left(), 220);
  EXPECT_FLOAT_EQ(cells[0]->Height(), 1000);
  ScrollBy(list, {-450, 0});
  EXPECT_EQ(Visible(list), (std::vector<int>{2, 3, 4}));
}

}  // namespace

// Cells laid out in code: a child anchored at the cell's left edge stays there
// once the cell is stretched across the content.
// Built in place under the content, or built apart already stretched and
// moved there: the cell's children keep their anchored positions.
TEST_F(ReuseScrollerTest, CellChildrenKeepTheirAnchorsOnceTheCellIsStretched) {
  for (bool apart : {false, true}) {
    NameList* list = MakeList();
    list->cellObject = Template("Cell", [apart](Transform* parent) {
      GameObject* c = GameObject::Create("Cell", apart ? nullptr : parent);
      auto* rt = c->AddComponent<RectTransform>();
      if (apart) rt->SetAnchors({0, 1}, {1, 1});
      rt->SetSizeDelta({0, 200});
      c->AddComponent<NameCell>();
      auto* left = GameObject::Create("Left", c)->AddComponent<RectTransform>();
      left->SetAnchors({0, 0.5f}, {0, 0.5f});
      left->SetAnchoredPosition({50, 0});
      auto* right = GameObject::Create("Right", c)->AddComponent<RectTransform>();
      right->SetAnchors({1, 0.5f}, {1, 0.5f});
      right->SetAnchoredPosition({-40, 0});
      return c;
    });
    Frames(1);
    list->SetCellData(Records(10));
    EXPECT_EQ(Visible(list), (std::vector<int>{0, 1, 2, 3, 4}));
    for (NameCell* c : Cells(list)) {
      ASSERT_EQ(c->transform()->parent(), Content(list));
      auto* left = dynamic_cast<RectTransform*>(c->transform()->Find("Left"));
      auto* right = dynamic_cast<RectTransform*>(c->transform()->Find("Right"));
      ASSERT_TRUE(left && right);
      EXPECT_FLOAT_EQ(left->localPosition().x, -300 + 50) << "50 in from the cell's left edge; apart " << apart;
      EXPECT_FLOAT_EQ(right->localPosition().x, 300 - 40) << "40 in from the cell's right edge; apart " << apart;
      EXPECT_EQ(left->anchoredPosition(), (Vector2{50, 0}));
    }
  }
}
