/*
 * Builds a scroll list from a few cells that are moved and rebound as the view scrolls. ReloadData
 * sizes the content for all records and either drops the cells and starts again or rebinds them in
 * place. A scroll event goes through OnScrolled, which recycles cells with ReuseCells, then adds
 * missing ones with FillCells. The cells list is kept in order along the scroll axis with
 * consecutive dataIndex values. A moved cell takes its index and position from its neighbour in
 * that list, so code that changes the list must keep the order.
 */
#pragma once
// A recycling list inside a scroll view: it keeps only the cells that cover
// the visible area plus activePadding at each end (or at most maxItemCnt),
// and while the player scrolls it moves cells from one end to the other and
// binds them to other records. Indexes outside the records give hidden cells.
//
// Positions along the scroll axis are distances from the content's start
// edge: from its top downwards (vertical), its bottom upwards (vertical,
// reverse), its left rightwards (horizontal), its right leftwards
// (horizontal, reverse).

#include <algorithm>
#include <iterator>
#include <list>
#include <stdexcept>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace ReuseScroller {

enum class Direction { Vertical = 0, Horizontal = 1 };

// One row or column of the list. The edge getters and setters work in anchored coordinates, where
// y grows upwards, so cells of a downward list have negative Bottom values.
template <class T>
class BaseCell : public platform::Behaviour {
 public:
  platform::Ref<platform::RectTransform> rectTransform;
  int dataIndex = -1;

  void Awake() override { rectTransform = dynamic_cast<platform::RectTransform*>(transform()); }
  virtual void UpdateContent(const T& item) = 0;

  platform::RectTransform* Rt() const { return rectTransform.get(); }
  float Left() const { return Rt()->anchoredPosition().x + Rt()->rect().xMin(); }
  float Right() const { return Rt()->anchoredPosition().x + Rt()->rect().xMax(); }
  float Top() const { return Rt()->anchoredPosition().y + Rt()->rect().yMax(); }
  float Bottom() const { return Rt()->anchoredPosition().y + Rt()->rect().yMin(); }
  // Each edge setter zeroes the other axis, so CrossAxis has to run after it.
  void SetLeft(float v) { Rt()->SetAnchoredPosition({v - Rt()->rect().xMin(), 0}); }
  void SetRight(float v) { Rt()->SetAnchoredPosition({v - Rt()->rect().xMax(), 0}); }
  void SetTop(float v) { Rt()->SetAnchoredPosition({0, v - Rt()->rect().yMax()}); }
  void SetBottom(float v) { Rt()->SetAnchoredPosition({0, v - Rt()->rect().yMin()}); }
  float Width() const { return Rt()->rect().width; }
  float Height() const { return Rt()->rect().height; }
  void SetWidth(float w) { Rt()->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, w); }
  void SetHeight(float h) { Rt()->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, h); }
  void SetOffsetVertical(float top, float bottom) {
    Rt()->SetOffsetMin({Rt()->offsetMin().x, bottom});
    Rt()->SetOffsetMax({Rt()->offsetMax().x, -top});
  }
  void SetOffsetHorizontal(float left, float right) {
    Rt()->SetOffsetMin({left, Rt()->offsetMin().y});
    Rt()->SetOffsetMax({-right, Rt()->offsetMax().y});
  }
};

struct Padding {
  int left = 0, right = 0, top = 0, bottom = 0;
};

template <class T>
class BaseController : public platform::Behaviour {
 public:
  using Cell = BaseCell<T>;

  Direction scrollDirection = Direction::Vertical;
  bool scrollReverse = false;
  platform::Template cellObject;
  float defaultCellSize = 200;
  float spacing = 20;
  Padding contentPadding;
  float activePadding = 0;
  int maxItemCnt = 0;
  platform::Ref<platform::RectTransform> rectTransform;
  platform::Ref<platform::ScrollRect> scrollRect;
  // The last normalized position seen, kept so that OnScrolled can tell the direction.
  platform::Vector2 scrollPosition;
  std::list<platform::Ref<Cell>> cells;
  // The records; callers that edit them in place call ReloadData(false).
  std::vector<T> cellData;

  void Awake() override { Setup(); }

  const std::vector<T>& CellData() const { return cellData; }
  void SetCellData(std::vector<T> data) {
    cellData = std::move(data);
    ReloadData(true);
  }
  // The records changed in place: the caller edits them here and reloads.
  std::vector<T>& MutableCellData() { return cellData; }
  void SetCellDataCapacity(int capacityCount) {
    if (capacityCount > 0) cellData.reserve(static_cast<std::size_t>(capacityCount));
  }
  // Size along the scroll axis. An override must also accept indexes outside the records, as
  // ReuseCells asks for the size of hidden cells too.
  virtual float GetCellSize(int /*index*/) const { return defaultCellSize; }

  void ReloadData(bool isReset) {
    if (!scrollRect || !rectTransform) Setup();
    platform::RectTransform* content = Content();
    if (!content) return;
    float total = 0;
    // Spacing goes between cells only: three records of 200 with spacing 20 need 640.
    for (int i = 0; i < static_cast<int>(cellData.size()); ++i) total += GetCellSize(i) + (i > 0 ? spacing : 0);
    platform::Vector2 size = content->sizeDelta();
    const platform::Vector2 view = rectTransform->rect().size();
    if (Vertical()) size.y = std::max(total + contentPadding.top + contentPadding.bottom, view.y);
    else size.x = std::max(total + contentPadding.left + contentPadding.right, view.x);
    content->SetSizeDelta(size);
    if (isReset) {
      for (auto& ref : cells)
        if (Cell* c = ref.get()) platform::Destroy(c->gameObject());
      // Emptied before the position is set, so that a scroll event raised by the setter does not
      // move cells being destroyed.
      cells.clear();
      platform::ScrollRect* sr = scrollRect.get();
      if (Vertical()) sr->SetVerticalNormalizedPosition(scrollReverse ? 0.0f : 1.0f);
      else sr->SetHorizontalNormalizedPosition(scrollReverse ? 1.0f : 0.0f);
      // Raised by hand because the cells are built in OnScrolled, and setting a position that has
      // not changed may raise no event.
      sr->onValueChanged.Invoke(sr->normalizedPosition());
    } else {
      UpdateCells();
      FillCells();
    }
  }

  // Recycling comes first so that FillCells creates cells only for a gap the moved ones leave.
  // Only the sign of the difference is used, and scrollPosition is updated last because the
  // difference needs the old value.
  void OnScrolled(platform::Vector2 pos) {
    ReuseCells(pos - scrollPosition);
    FillCells();
    scrollPosition = pos;
  }

  // Start of the area to keep covered. In a plain vertical list scrolled by 250 with activePadding
  // 50 it is 200; with a view 1000 high, ActiveTailEdge gives 1300. In a plain horizontal list the
  // content's x falls as the view moves right, hence the minus sign.
  float ActiveHeadEdge() const {
    const auto pos = Content()->anchoredPosition();
    const auto content = Content()->rect().size();
    if (Vertical()) return scrollReverse ? content.y - pos.y - activePadding : pos.y - activePadding;
    return scrollReverse ? content.x + pos.x - activePadding : -pos.x - activePadding;
  }
  float ActiveTailEdge() const {
    const auto pos = Content()->anchoredPosition();
    const auto content = Content()->rect().size();
    const auto view = rectTransform->rect().size();
    if (Vertical())
      return scrollReverse ? content.y - pos.y + view.y + activePadding : pos.y + view.y + activePadding;
    return scrollReverse ? content.x + pos.x + view.x + activePadding : view.x - pos.x + activePadding;
  }
  // The list must not be empty. In a downward list the minus turns the negative Top into a
  // distance.
  float CellsHeadEdge() const {
    const Cell* first = cells.front().get();
    if (Vertical()) return scrollReverse ? first->Bottom() : -first->Top();
    return scrollReverse ? -first->Right() : first->Left();
  }
  float CellsTailEdge() const {
    const Cell* last = cells.back().get();
    if (Vertical()) return scrollReverse ? last->Top() : -last->Bottom();
    return scrollReverse ? -last->Left() : last->Right();
  }

 protected:
  bool _initialize = false;

  bool Vertical() const { return scrollDirection == Direction::Vertical; }
  platform::RectTransform* Content() const {
    platform::ScrollRect* sr = scrollRect.get();
    return sr ? sr->content.get() : nullptr;
  }

  void Setup() {
    _initialize = true;
    rectTransform = dynamic_cast<platform::RectTransform*>(transform());
    scrollRect = GetComponent<platform::ScrollRect>();
    platform::RectTransform* content = Content();
    if (!content) return;
    using platform::Vector2;
    // The content's pivot sits on its start edge, so that its anchored
    // position is the scroll distance the cells are placed against.
    if (Vertical()) {
      content->SetAnchorMin(scrollReverse ? Vector2{0, 0} : Vector2{0, 1});
      content->SetAnchorMax(scrollReverse ? Vector2{1, 0} : Vector2{1, 1});
      content->SetPivot(scrollReverse ? Vector2{0.5f, 0} : Vector2{0.5f, 1});
    } else {
      content->SetAnchorMin(scrollReverse ? Vector2{1, 0} : Vector2{0, 0});
      content->SetAnchorMax(scrollReverse ? Vector2{1, 1} : Vector2{0, 1});
      content->SetPivot(scrollReverse ? Vector2{1, 0.5f} : Vector2{0, 0.5f});
    }
    content->SetAnchoredPosition({0, 0});
    content->SetSizeDelta({0, 0});
    // Setup can run from both Awake and ReloadData, and the flag keeps a second handler from being
    // added.
    if (!subscribed_) {
      subscribed_ = true;
      scrollRect->onValueChanged.Add([this](platform::Vector2 pos) { OnScrolled(pos); });
    }
  }

  void CrossAxis(Cell* cell) {
    if (Vertical()) cell->SetOffsetHorizontal(contentPadding.left, contentPadding.right);
    else cell->SetOffsetVertical(contentPadding.top, contentPadding.bottom);
  }

  // Puts cell behind n, or at the content padding when n is null. The cell must already have its
  // final size, because the edge setters work from its rect. Downwards with spacing 20, a
  // neighbour with Bottom -200 gives a Top of -220.
  void PlaceAfter(Cell* cell, const Cell* n) {
    if (!n) {
      if (Vertical()) scrollReverse ? cell->SetBottom(contentPadding.bottom) : cell->SetTop(-contentPadding.top);
      else scrollReverse ? cell->SetRight(-contentPadding.right) : cell->SetLeft(contentPadding.left);
    } else if (Vertical()) {
      scrollReverse ? cell->SetBottom(n->Top() + spacing) : cell->SetTop(n->Bottom() - spacing);
    } else {
      scrollReverse ? cell->SetRight(n->Left() - spacing) : cell->SetLeft(n->Right() + spacing);
    }
    CrossAxis(cell);
  }

  // The mirror of PlaceAfter, except that n must not be null.
  void PlaceBefore(Cell* cell, const Cell* n) {
    if (Vertical()) scrollReverse ? cell->SetTop(n->Bottom() - spacing) : cell->SetBottom(n->Top() + spacing);
    else scrollReverse ? cell->SetLeft(n->Right() + spacing) : cell->SetRight(n->Left() - spacing);
    CrossAxis(cell);
  }

  // The cell is built in place under the content; a template that builds it
  // elsewhere has it moved there, its children keeping their anchored positions.
  void CreateCell(int index) {
    platform::RectTransform* content = Content();
    platform::GameObject* go = platform::Instantiate(cellObject, content);
    Cell* cell = go ? go->GetComponent<Cell>() : nullptr;
    if (!cell) {
      if (go) platform::Destroy(go);
      throw std::logic_error("[ReuseScroller] the cell template has no cell component");
    }
    if (!cell->rectTransform) cell->rectTransform = dynamic_cast<platform::RectTransform*>(go->transform());
    if (go->transform()->parent() != content) go->transform()->SetParent(content, false);
    // With the content's own anchors the cell is pinned to the same start edge and stretches
    // across the other axis.
    cell->Rt()->SetAnchorMin(content->anchorMin());
    cell->Rt()->SetAnchorMax(content->anchorMax());
    UpdateCell(cell, index);
    PlaceAfter(cell, cells.empty() ? nullptr : cells.back().get());
    cells.emplace_back(cell);
  }

  // An index outside the records hides the cell but leaves its size as it was, so it still takes
  // up room in the edge calculations.
  void UpdateCell(Cell* cell, int index) {
    cell->dataIndex = index;
    if (index >= 0 && index < static_cast<int>(cellData.size())) {
      if (Vertical()) cell->SetHeight(GetCellSize(index));
      else cell->SetWidth(GetCellSize(index));
      cell->UpdateContent(cellData[static_cast<std::size_t>(index)]);
      cell->gameObject()->SetActive(true);
    } else {
      cell->gameObject()->SetActive(false);
    }
  }

  // Rebinds the cells from the first one's index on and places each later one after the one
  // before, so a changed size shifts those behind it.
  void UpdateCells() {
    if (cells.empty()) return;
    Cell* prev = nullptr;
    for (auto& ref : cells) {
      Cell* c = ref.get();
      if (!prev) {
        UpdateCell(c, c->dataIndex);
      } else {
        UpdateCell(c, prev->dataIndex + 1);
        PlaceAfter(c, prev);
      }
      prev = c;
    }
  }

  // Adds cells at the tail until the kept area is covered, whether or not records remain. With a
  // view of 1000, cells of 200 and spacing 20 the tail goes 200, 420, 640, 860, 1080 and stops, as
  // 1000 is below 1100. Each cell must move the tail on, so size plus spacing has to be positive
  // when maxItemCnt is 0.
  void FillCells() {
    if (!Content()) return;
    if (cells.empty()) CreateCell(0);
    while (ActiveTailEdge() >= CellsTailEdge() + spacing &&
           (maxItemCnt == 0 || static_cast<int>(cells.size()) < maxItemCnt))
      CreateCell(cells.back()->dataIndex + 1);
  }

  // The vertical normalized position falls as a list scrolls down while the horizontal one rises
  // as it scrolls right, so the two axes read the sign of d the opposite way. A cell moves once it
  // lies wholly outside the kept area: scrolled by 250, cell 0 ending at 200 goes to the tail, and
  // cell 1, ending at 420, stays.
  void ReuseCells(platform::Vector2 scrollVector) {
    if (cells.empty()) return;
    float d = Vertical() ? scrollVector.y : scrollVector.x;
    if (scrollReverse) d = -d;
    const bool head = Vertical() ? d < 0 : d > 0;
    const bool tail = Vertical() ? d > 0 : d < 0;
    if (head) {
      while (ActiveHeadEdge() >= CellsHeadEdge() + GetCellSize(cells.front()->dataIndex)) MoveCellFirstToLast();
    } else if (tail) {
      while (ActiveTailEdge() <= CellsTailEdge() - GetCellSize(cells.back()->dataIndex)) MoveCellLastToFirst();
    }
  }

  void MoveCellFirstToLast() {
    if (cells.empty()) return;
    Cell* first = cells.front().get();
    Cell* last = cells.back().get();
    UpdateCell(first, last->dataIndex + 1);
    PlaceAfter(first, last);
    cells.splice(cells.end(), cells, cells.begin());
  }

  void MoveCellLastToFirst() {
    if (cells.empty()) return;
    Cell* first = cells.front().get();
    Cell* last = cells.back().get();
    UpdateCell(last, first->dataIndex - 1);
    PlaceBefore(last, first);
    cells.splice(cells.begin(), cells, std::prev(cells.end()));
  }

 private:
  bool subscribed_ = false;
};

}  // namespace ReuseScroller
