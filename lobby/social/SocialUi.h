#pragma once
// Layout pieces the social popups share: their colours, a button with its
// click, a popup's framed root and a vertical recycling list.

#include <string>
#include <utility>

#include "shell/ui/UiBuild.h"
#include "platform/ui/ScrollRect.h"

namespace socialui {

inline const platform::Color kPanel{0.09f, 0.11f, 0.2f, 0.92f};
inline const platform::Color kGold{1.0f, 0.835f, 0.22f, 1};

// A button with its click. Without a picture it is a tap area: clear, so it
// takes the touch without covering the photo or label under it.
template <class F>
platform::Button* Tap(const std::string& name, platform::GameObject* parent, const ui::Rect& r,
                      const std::string& sprite, F onClick) {
  platform::Button* b = ui::ButtonNode(name, parent, r, sprite);
  if (sprite.empty()) b->targetGraphic->color = platform::Color::clear();
  b->onClick.Add(std::move(onClick));
  return b;
}

inline void Show(const platform::Ref<platform::GameObject>& object, bool show) {
  if (object) object->SetActive(show);
}
inline void ShowButton(const platform::Ref<platform::Button>& button, bool show) {
  if (button) button->gameObject()->SetActive(show);
}

// A popup's root: a panel of the given size over the popup picture.
inline platform::GameObject* Frame(const std::string& name, platform::Transform* parent, platform::Vector2 size) {
  platform::GameObject* root = platform::GameObject::Create(name, parent);
  ui::PopupFrame(root, size);
  root->GetComponent<platform::Image>()->color = kPanel;
  return root;
}

// A vertical recycling list over the rect, its cells built by builder.
template <class Controller>
Controller* VerticalList(platform::GameObject* parent, const ui::Rect& r, const std::string& cell,
                         platform::Template::Builder builder, float cellSize, float spacing) {
  platform::GameObject* area = ui::Node("List", parent, r);
  area->AddComponent<platform::RectMask2D>();
  auto* scroll = area->AddComponent<platform::ScrollRect>();
  scroll->horizontal = false;
  platform::GameObject* content = ui::Node("Content", area, ui::At(0.5f, 1, 0, 0, r.size.x, 0));
  scroll->content = dynamic_cast<platform::RectTransform*>(content->transform());
  auto* list = area->AddComponent<Controller>();
  list->cellObject = platform::Template(cell, std::move(builder));
  list->defaultCellSize = cellSize;
  list->spacing = spacing;
  return list;
}

// Answers the named message with the panel's method when the argument holds its type.
template <class Panel, class T>
void Answer(Panel* panel, const char* name, void (Panel::*method)(const T&)) {
  panel->RegisterMessage(name, [panel, method](const platform::Value& v) {
    if (v.is<T>()) (panel->*method)(v.as<T>());
  });
}

}  // namespace socialui
