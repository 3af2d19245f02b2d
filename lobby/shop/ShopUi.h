#pragma once
// The layout helpers the shop's panels share: a popup's root and a button
// with its tap action.

#include <string>
#include <utility>

#include "shell/ui/UiBuild.h"

namespace shopui {

inline platform::GameObject* PopupRoot(const std::string& name, platform::Transform* parent, platform::Vector2 size,
                                       const std::string& sprite = "popup_bg") {
  platform::GameObject* root = platform::GameObject::Create(name, parent);
  ui::PopupFrame(root, size, sprite);
  return root;
}

template <class F>
platform::Button* Tap(const std::string& name, platform::GameObject* parent, const ui::Rect& r,
                      const std::string& sprite, F onClick) {
  platform::Button* button = ui::ButtonNode(name, parent, r, sprite);
  button->onClick.Add(std::move(onClick));
  return button;
}

}  // namespace shopui
