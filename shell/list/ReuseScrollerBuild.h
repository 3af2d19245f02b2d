#pragma once
// Lays out a vertical recycling list in code: a clipped scroll view at a
// rectangle of its parent, its content anchored to the top edge, and the
// list controller of type Controller on the view.

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "shell/list/ReuseScroller.h"
#include "shell/ui/UiBuild.h"

namespace ReuseScroller {

template <class Controller>
Controller* BuildVerticalList(const std::string& name, platform::GameObject* parent, const ui::Rect& rect,
                              float cellSize, float spacing) {
  platform::GameObject* view = ui::Node(name, parent, rect);
  view->AddComponent<platform::RectMask2D>();
  auto* scroll = view->AddComponent<platform::ScrollRect>();
  scroll->horizontal = false;
  platform::GameObject* content = ui::Node("Content", view, ui::At(0.5f, 1, 0, 0, rect.size.x, 0));
  scroll->content = dynamic_cast<platform::RectTransform*>(content->transform());
  auto* list = view->AddComponent<Controller>();
  list->defaultCellSize = cellSize;
  list->spacing = spacing;
  return list;
}

}  // namespace ReuseScroller
