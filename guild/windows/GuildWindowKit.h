#pragma once
// Small helpers the guild windows share: text replacement, the icon tag of a
// guild name, the click sound, popup opening and closing by exact id, and the
// parts of a popup's layout (frame, title, buttons, list areas).

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/cGlobalInfos.h"
#include "platform/ui/Color.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "shell/popup/PopupManager.h"
#include "shell/sound/Sound.h"
#include "shell/ui/UiBuild.h"
#include "wire/lobby/ProfileMessages.h"

namespace Guild::kit {

// Negative scores and points are shown in this red (#FF5E39).
inline const platform::Color kNegative{1.0f, 94.0f / 255.0f, 57.0f / 255.0f, 1};

// The player's own nick; empty before the own info came.
inline const std::string& OwnNick() {
  static const std::string none;
  const auto& me = cGlobalInfos::GetMainMyInfo();
  return me ? me->szNICK : none;
}

inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The whole text read as a whole number; none for anything else.
inline std::optional<long long> WholeNumber(std::string_view text) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "<sprite name=icon_N>", N the icon number − 1; empty for an icon that is
// not a whole number.
inline std::string IconTag(const std::string& iconIndex) {
  const auto icon = WholeNumber(iconIndex);
  return icon ? "<sprite name=icon_" + std::to_string(*icon - 1) + ">" : std::string();
}
// The icon tag before the (escaped) name.
inline std::string NameWithIcon(const std::string& iconIndex, const std::string& name) {
  return IconTag(iconIndex) + platform::RichLiteral(name);
}

// A level limit or rank: "-" for 0.
inline std::string DashForZero(long long value) { return value == 0 ? "-" : std::to_string(value); }

inline void Click() {
  if (Sound* sound = Sound::Instance()) sound->EffPlay("Click", 1);
}

inline PopupManager* Popups() { return PopupManager::Instance(); }
inline void Open(const std::string& id, platform::Value arg, bool bClose) {
  if (auto* pm = Popups()) pm->Open(id, std::move(arg), bClose);
}
inline bool IsOpen(const std::string& id) { return Popups() && Popups()->IsOpen(id); }
inline void CloseExact(const std::string& id) {
  if (auto* pm = Popups()) pm->CloseExact(id);
}
inline void Send(const std::string& id, const std::string& method, const platform::Value& arg = {}) {
  if (auto* pm = Popups()) pm->SendToPopup(id, method, arg);
}

inline void SetShown(platform::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
template <class C>
void SetShown(const platform::Ref<C>& c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

// ---- layout ------------------------------------------------------------------------

inline platform::GameObject* Frame(const std::string& name, platform::Transform* parent, platform::Vector2 size) {
  platform::GameObject* root = platform::GameObject::Create(name, parent);
  ui::PopupFrame(root, size);
  return root;
}

inline platform::Text* Title(platform::GameObject* root, const std::string& key) {
  return ui::KeyTextNode("Title", root, ui::At(0.5f, 1, 0, -40, 600, 44), 28, key);
}

template <class F>
platform::Button* Tap(const std::string& name, platform::GameObject* parent, const ui::Rect& r, const std::string& sprite,
                      const std::string& key, F onClick, int fontSize = 20) {
  platform::Button* button = ui::ButtonNode(name, parent, r, sprite);
  button->onClick.Add(std::move(onClick));
  if (!key.empty()) ui::KeyTextNode("Label", button->gameObject(), ui::Fill(), fontSize, key);
  return button;
}

// The close button in the top right corner.
template <class P>
platform::Button* CloseButton(platform::GameObject* root, P* popup) {
  return Tap("Close", root, ui::At(1, 1, -36, -36, 52, 52), "btn_close", "", [popup] { popup->PopupClose(); });
}

// A vertical recycling list of cells of type Cell under a masked scroll area.
template <class Controller, class Cell>
Controller* ListArea(const std::string& name, platform::GameObject* parent, const ui::Rect& r, float cellSize,
                     float spacing = 4) {
  platform::GameObject* area = ui::Node(name, parent, r);
  area->AddComponent<platform::RectMask2D>();
  auto* scroll = area->AddComponent<platform::ScrollRect>();
  scroll->horizontal = false;
  platform::GameObject* content = ui::Node("Content", area, ui::At(0.5f, 1, 0, 0, r.size.x, 0));
  scroll->content = content->GetComponent<platform::RectTransform>();
  auto* list = area->AddComponent<Controller>();
  list->cellObject = platform::Template(name + "Cell", [](platform::Transform* p) { return Cell::Build(p); });
  list->defaultCellSize = cellSize;
  list->spacing = spacing;
  return list;
}

// Players' texts (guild names, nicks) in one-line labels: shown as written
// after `prefix` (an icon or rank tag), and cut at a character with "…" when
// wider than the label's box, so that no name covers its neighbours.
inline const char* const kEllipsis = "\u2026";
template <class Label>
void FitLiteral(Label* label, std::string_view prefix, std::string_view text) {
  if (!label) return;
  auto compose = [&](std::string_view shown, bool cut) {
    std::string out(prefix);
    if constexpr (std::is_same_v<Label, platform::RichTextLabel>) out += platform::RichLiteral(shown);
    else out += shown;
    if (cut) out += kEllipsis;
    return out;
  };
  label->text = compose(text, false);
  platform::RectTransform* box = label->rectTransform();
  const float width = box ? box->rect().width : 0;
  if (width <= 0 || label->preferredWidth() <= width) return;
  // Where each character begins; the longest cut that fits, by halving.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  auto kept = [&](std::size_t chars) { return text.substr(0, chars < starts.size() ? starts[chars] : text.size()); };
  std::size_t lo = 0, hi = starts.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi + 1) / 2;
    label->text = compose(kept(mid), true);
    if (label->preferredWidth() <= width) lo = mid;
    else hi = mid - 1;
  }
  label->text = compose(kept(lo), true);
}
template <class Label>
void FitLiteral(const platform::Ref<Label>& label, std::string_view prefix, std::string_view text) {
  FitLiteral(label.get(), prefix, text);
}

}  // namespace Guild::kit
