/*
 * Turns a size, a position and an anchor into rect children of a given parent, and hangs images,
 * texts, buttons and input fields on them. Centred packs the geometry for the other helpers, which
 * use its default centre anchor unless Node passes another one. The returned pointers let the
 * caller adjust or wire the element afterwards.
 */
#include "account/LoginLayout.h"

#include "platform/ui/Graphic.h"
#include "shell/text/StringKey.h"
#include "shell/ui/UiBuild.h"

namespace loginlayout {

namespace {

ui::Rect Centred(Vector2 size, Vector2 position, Vector2 anchor = {0.5f, 0.5f}) {
  return ui::At(anchor.x, anchor.y, position.x, position.y, size.x, size.y);
}

}  // namespace

// Unlike Label, MakeButton and MakeInput, this one takes an anchor, so it serves for elements tied
// to a screen edge.
GameObject* Node(const std::string& name, GameObject* parent, Vector2 size, Vector2 position, Vector2 anchor) {
  return ui::Node(name, parent, Centred(size, position, anchor));
}

GameObject* Stretch(const std::string& name, GameObject* parent) { return ui::Node(name, parent, ui::Fill()); }

platform::Image* Picture(GameObject* node, const std::string& sprite, Color color) {
  auto* image = node->AddComponent<platform::Image>();
  image->sprite = sprite;
  image->color = color;
  return image;
}

// An empty key makes a plain text node whose text the caller fills in; any other key makes a node
// bound to that string.
platform::Text* Label(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, int fontSize,
                      const std::string& key, Color color) {
  platform::Text* text = key.empty() ? ui::TextNode(name, parent, Centred(size, position), fontSize, color)
                                     : ui::KeyTextNode(name, parent, Centred(size, position), fontSize, key, color);
  // The login screens' string-table texts carry colour tags.
  text->supportRichText = true;
  return text;
}

platform::Button* MakeButton(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                             const std::string& sprite, std::function<void()> onClick) {
  platform::Button* button = ui::ButtonNode(name, parent, Centred(size, position), sprite);
  // Calling an empty std::function throws, so one is not added as a listener.
  if (onClick) button->onClick.Add(std::move(onClick));
  return button;
}

platform::InputField* MakeInput(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                                const std::string& placeholderKey, bool password) {
  const platform::Color ink(0.2f, 0.2f, 0.2f, 1);
  platform::InputField* field = ui::InputNode(name, parent, Centred(size, position), "login_input_bg", 28, ink);
  field->contentType = password ? platform::ContentType::Password : platform::ContentType::Standard;
  auto* textRect = field->textComponent->gameObject()->GetComponent<platform::RectTransform>();
  // With both anchors on one point the size delta is the absolute size: a 560 x 80 field gets a
  // 530 x 70 text area, and the hint below gets the same.
  textRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  textRect->SetSizeDelta({size.x - 30, size.y - 10});
  platform::Text* hint = Label(field->gameObject(), "Placeholder", Vector2(size.x - 30, size.y - 10), Vector2(0, 0), 28,
                               placeholderKey, Color(0.4f, 0.4f, 0.4f, 1));
  hint->alignment = platform::TextAnchor::MiddleLeft;
  field->placeholder = hint;
  return field;
}

}  // namespace loginlayout
