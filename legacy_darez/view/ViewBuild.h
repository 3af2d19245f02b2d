#pragma once
// Small builders for the legacy table's views made in code: sprites of the
// table atlas, labels and shown-state helpers.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

namespace legacyview {

inline constexpr const char* kAtlas = "Darez1Table";

inline platform::WidgetSprite* MakeSprite(const std::string& name, platform::Transform* parent,
                                          platform::Vector3 at, const std::string& sprite, int w, int h,
                                          int depth) {
  platform::GameObject* go = platform::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* s = go->AddComponent<platform::WidgetSprite>();
  s->atlas = kAtlas;
  s->spriteName = sprite;
  s->width = w;
  s->height = h;
  s->depth = depth;
  return s;
}

// A label that prints its text as it is: texts that come from other players
// never turn into colour codes.
inline platform::WidgetLabel* MakeLabel(const std::string& name, platform::Transform* parent, platform::Vector3 at,
                                        int depth, int fontSize = 20) {
  platform::GameObject* go = platform::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* l = go->AddComponent<platform::WidgetLabel>();
  l->fontSize = fontSize;
  l->depth = depth;
  l->supportEncoding = false;
  return l;
}

inline void Show(platform::Widget* w, bool on) {
  if (w) w->SetEnabled(on);
}
inline bool Shown(const platform::Widget* w) { return w && w->enabled(); }

// Puts a sprite name on the widget and takes the sprite's own pixel size
// when the atlas knows it.
inline void Name(platform::WidgetSprite* s, const std::string& sprite) {
  if (!s) return;
  s->spriteName = sprite;
  s->MakePixelPerfect();
}

inline void Place(platform::Component* c, platform::Vector3 at) {
  if (c) c->transform()->SetLocalPosition(at);
}

}  // namespace legacyview
