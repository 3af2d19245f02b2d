#include "account/LoginLayout.h"

#include "platform/ui/Graphic.h"
#include "shell/text/StringKey.h"

namespace loginlayout {

using platform::RectTransform;

GameObject* Node(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, Vector2 anchor) {
  GameObject* o = GameObject::Create(name, parent);
  auto* rect = o->AddComponent<RectTransform>();
  rect->SetAnchors(anchor, anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return o;
}

GameObject* Stretch(const std::string& name, GameObject* parent) {
  GameObject* o = GameObject::Create(name, parent);
  auto* rect = o->AddComponent<RectTransform>();
  rect->SetAnchors(Vector2(0, 0), Vector2(1, 1));
  rect->SetSizeDelta(Vector2(0, 0));
  rect->SetAnchoredPosition(Vector2(0, 0));
  return o;
}

platform::Image* Picture(GameObject* node, const std::string& sprite, Color color) {
  auto* image = node->AddComponent<platform::Image>();
  image->sprite = sprite;
  image->color = color;
  return image;
}

platform::Text* Label(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, int fontSize,
                      const std::string& key, Color color) {
  GameObject* o = Node(name, parent, size, position);
  auto* text = o->AddComponent<platform::Text>();
  text->fontSize = fontSize;
  text->color = color;
  text->alignment = platform::TextAnchor::MiddleCenter;
  text->raycastTarget = false;
  if (!key.empty()) o->AddComponent<StringKey>()->key = key;
  return text;
}

platform::Button* MakeButton(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                             const std::string& sprite, std::function<void()> onClick) {
  GameObject* o = Node(name, parent, size, position);
  auto* image = Picture(o, sprite);
  auto* button = o->AddComponent<platform::Button>();
  button->targetGraphic = image;
  if (onClick) button->onClick.Add(std::move(onClick));
  return button;
}

platform::InputField* MakeInput(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                                const std::string& placeholderKey, bool password) {
  GameObject* o = Node(name, parent, size, position);
  auto* image = Picture(o, "login_input_bg");
  auto* field = o->AddComponent<platform::InputField>();
  field->targetGraphic = image;
  field->contentType = password ? platform::ContentType::Password : platform::ContentType::Standard;
  auto* text = Label(o, "Text", Vector2(size.x - 30, size.y - 10), Vector2(0, 0), 28, "", Color(0.2f, 0.2f, 0.2f, 1));
  text->alignment = platform::TextAnchor::MiddleLeft;
  field->textComponent = text;
  auto* hint = Label(o, "Placeholder", Vector2(size.x - 30, size.y - 10), Vector2(0, 0), 28, placeholderKey,
                     Color(0.5f, 0.5f, 0.5f, 1));
  hint->alignment = platform::TextAnchor::MiddleLeft;
  field->placeholder = hint;
  return field;
}

}  // namespace loginlayout
