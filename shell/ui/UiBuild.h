#pragma once
// Small helpers the scene and popup builders use to lay out UI objects in
// code: a node with a rectangle, and nodes carrying one graphic or control.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/text/StringKey.h"

namespace ui {

struct Rect {
  platform::Vector2 anchorMin{0.5f, 0.5f};
  platform::Vector2 anchorMax{0.5f, 0.5f};
  platform::Vector2 position;
  platform::Vector2 size{100, 100};
};

// Anchored at one point of the parent (0..1 on each axis) with a size.
inline Rect At(float ax, float ay, float x, float y, float w, float h) { return {{ax, ay}, {ax, ay}, {x, y}, {w, h}}; }
// Stretched over the whole parent.
inline Rect Fill() { return {{0, 0}, {1, 1}, {0, 0}, {0, 0}}; }

inline platform::GameObject* Node(const std::string& name, platform::GameObject* parent, const Rect& r) {
  platform::GameObject* o = platform::GameObject::Create(name, parent);
  auto* rt = o->AddComponent<platform::RectTransform>();
  rt->SetAnchors(r.anchorMin, r.anchorMax);
  rt->SetSizeDelta(r.size);
  rt->SetAnchoredPosition(r.position);
  return o;
}

inline platform::Image* ImageNode(const std::string& name, platform::GameObject* parent, const Rect& r,
                                  const std::string& sprite, platform::Color color = platform::Color::white()) {
  auto* image = Node(name, parent, r)->AddComponent<platform::Image>();
  image->sprite = sprite;
  image->color = color;
  return image;
}

// A filled image (bars and overlays), filled from the left.
inline platform::Image* FillNode(const std::string& name, platform::GameObject* parent, const Rect& r,
                                 const std::string& sprite, float fill, platform::Color color = platform::Color::white()) {
  platform::Image* image = ImageNode(name, parent, r, sprite, color);
  image->type = platform::ImageType::Filled;
  image->fillMethod = platform::FillMethod::Horizontal;
  image->fillOrigin = 0;
  image->SetFillAmount(fill);
  image->raycastTarget = false;
  return image;
}

// A plain label; rich text off unless asked for, so server and player texts show as they are.
inline platform::Text* TextNode(const std::string& name, platform::GameObject* parent, const Rect& r, int fontSize,
                                platform::Color color = platform::Color::white(),
                                platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter,
                                bool richText = false) {
  auto* text = Node(name, parent, r)->AddComponent<platform::Text>();
  text->fontSize = fontSize;
  text->color = color;
  text->alignment = alignment;
  text->supportRichText = richText;
  text->raycastTarget = false;
  return text;
}

inline platform::RichTextLabel* RichNode(const std::string& name, platform::GameObject* parent, const Rect& r,
                                         float fontSize, platform::Color color = platform::Color::white()) {
  auto* label = Node(name, parent, r)->AddComponent<platform::RichTextLabel>();
  label->fontSize = fontSize;
  label->color = color;
  label->horizontalAlignment = platform::HorizontalAlign::Center;
  label->verticalAlignment = platform::VerticalAlign::Middle;
  label->raycastTarget = false;
  return label;
}

// A label showing the text of a string-table key in the current language.
inline platform::Text* KeyTextNode(const std::string& name, platform::GameObject* parent, const Rect& r, int fontSize,
                                   const std::string& key, platform::Color color = platform::Color::white()) {
  platform::Text* text = TextNode(name, parent, r, fontSize, color);
  text->gameObject()->AddComponent<StringKey>()->key = key;
  return text;
}

// A popup's own frame: its root centred on the screen at a size, over a panel picture.
inline void PopupFrame(platform::GameObject* root, platform::Vector2 size, const std::string& sprite = "popup_bg") {
  auto* rt = root->GetComponent<platform::RectTransform>();
  if (!rt) rt = root->AddComponent<platform::RectTransform>();
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition({0, 0});
  auto* image = root->GetComponent<platform::Image>();
  if (!image) image = root->AddComponent<platform::Image>();
  image->sprite = sprite;
}

// A button of type B (the toolkit's Button or a derived one) over an image.
template <class B = platform::Button>
B* ButtonNode(const std::string& name, platform::GameObject* parent, const Rect& r, const std::string& sprite) {
  platform::Image* image = ImageNode(name, parent, r, sprite);
  auto* button = image->gameObject()->template AddComponent<B>();
  button->targetGraphic = image;
  return button;
}

// A text field over an image: typed text on the left, in a plain label.
inline platform::InputField* InputNode(const std::string& name, platform::GameObject* parent, const Rect& r,
                                       const std::string& sprite, int fontSize,
                                       platform::Color textColor = platform::Color::white()) {
  platform::Image* image = ImageNode(name, parent, r, sprite);
  auto* field = image->gameObject()->AddComponent<platform::InputField>();
  field->targetGraphic = image;
  field->textComponent =
      TextNode("Text", image->gameObject(), Fill(), fontSize, textColor, platform::TextAnchor::MiddleLeft);
  return field;
}

}  // namespace ui
