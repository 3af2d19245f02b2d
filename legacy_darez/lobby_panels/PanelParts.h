#pragma once
// The pieces the table's panels are built from in code: sprites of the
// table's atlas, labels (other players' text with its colour codes shown, not
// applied) and tappable sprites.

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Physics.h"
#include "platform/ui/Widgets.h"

namespace legacy_panels {

inline platform::WidgetSprite* Sprite(const char* name, platform::Transform* parent, platform::Vector3 at,
                                      const std::string& sprite, int w, int h, int depth) {
  platform::GameObject* go = platform::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* s = go->AddComponent<platform::WidgetSprite>();
  s->atlas = "Darez1Table";
  s->spriteName = sprite;
  s->width = w;
  s->height = h;
  s->depth = depth;
  return s;
}

inline platform::WidgetSprite* Sprite(const char* name, platform::Transform* parent, const std::string& sprite, int w,
                                      int h, int depth) {
  return Sprite(name, parent, platform::Vector3(0, 0, 0), sprite, w, h, depth);
}

inline platform::WidgetLabel* Label(const char* name, platform::Transform* parent, platform::Vector3 at, int depth) {
  platform::GameObject* go = platform::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* l = go->AddComponent<platform::WidgetLabel>();
  l->fontSize = 20;
  l->depth = depth;
  return l;
}

// A label for other players' text: colour codes are shown, never applied.
inline platform::WidgetLabel* PeerLabel(const char* name, platform::Transform* parent, platform::Vector3 at,
                                        int depth) {
  platform::WidgetLabel* l = Label(name, parent, at, depth);
  l->supportEncoding = false;
  return l;
}

inline platform::WidgetLabel* PeerLabel(const char* name, platform::Transform* parent, int depth) {
  return PeerLabel(name, parent, platform::Vector3(0, 0, 0), depth);
}

// A collider of the sprite's size and a toolkit button whose click runs onClick.
inline platform::GameObject* Tappable(platform::WidgetSprite* s, std::function<void()> onClick) {
  platform::GameObject* go = s->gameObject();
  go->AddComponent<platform::BoxCollider>()->size =
      platform::Vector3(static_cast<float>(s->width), static_cast<float>(s->height), 1);
  go->AddComponent<platform::WidgetButton>()->onClick.Add(std::move(onClick));
  return go;
}

}  // namespace legacy_panels
