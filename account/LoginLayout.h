#pragma once
// Building blocks of the login scene's screens: rect nodes with anchors, size
// and position, images with sprite names and colours, labels bound to string
// keys, buttons and input fields. Every element keeps its geometry so that
// the screens can be drawn.

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Color.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"

namespace loginlayout {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

// A rect child anchored at one point (anchorMin = anchorMax = anchor) with
// its size and anchored position.
GameObject* Node(const std::string& name, GameObject* parent, Vector2 size, Vector2 position = {0, 0},
                 Vector2 anchor = {0.5f, 0.5f});
// A rect child that stretches over its parent.
GameObject* Stretch(const std::string& name, GameObject* parent);
platform::Image* Picture(GameObject* node, const std::string& sprite, Color color = Color::white());
// A label showing the text of `key` (the StringKey binding) or a fixed text.
platform::Text* Label(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, int fontSize,
                      const std::string& key, Color color = Color::white());
platform::Button* MakeButton(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                             const std::string& sprite, std::function<void()> onClick);
platform::InputField* MakeInput(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                                const std::string& placeholderKey, bool password);

}  // namespace loginlayout
