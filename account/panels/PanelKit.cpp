/*
 * Gives the account panels their common steps: waiting for the main connection, taking web replies
 * apart, touching widgets that may be null and laying out popups. A reply can pass through
 * JsonObject, Member and Code in turn, and each answers unusable input with an empty result that
 * the caller has to test. Nothing is stored here, but the functions read shared state: the
 * connection flag, the login ID and the language setting. The layout functions build on
 * loginlayout and return pointers that the panel keeps in its own fields.
 */
#include "account/panels/PanelKit.h"

#include <charconv>
#include <stdexcept>

#include "account/LoginLayout.h"
#include "comm/socket/GameSocket.h"
#include "comm/socket/SocketLinks.h"
#include "core/Config.h"
#include "core/Utf.h"
#include "core/cGlobalInfos.h"
#include "platform/net/Http.h"
#include "platform/services/Device.h"
#include "shell/text/StringKey.h"
#include "shell/ticker/MessageScroll.h"

using platform::GameObject;
using platform::Vector2;

namespace panelkit {

std::string UrlOf(WEBURL key) {
  try {
    // Get_Url's std::logic_error, or a type derived from it such as std::out_of_range, becomes an
    // empty string; other exceptions still reach the caller.
    return cWWWManager::Get_Url(key);
  } catch (const std::logic_error&) {
    return {};
  }
}

std::string Q(const std::string& value) { return platform::Http::Escape(value); }

platform::Routine ConnectionWait() {
  if (GameSocket::isActive) co_return;
  // The hook may be unset, so it is tested before the call. Without it nothing is requested here
  // and the loop simply waits for the flag to turn true.
  if (SocketLinks::GetConnectInfo) SocketLinks::GetConnectInfo(cGlobalInfos::_g_strLoginID);
  while (!GameSocket::isActive) co_await platform::WaitForSeconds{0.1f};
}

std::optional<platform::Json> JsonObject(const std::string& text) {
  auto parsed = platform::ParseJson(text);
  // Valid JSON that is not an object, such as an array or a bare number, is refused as well, so
  // Member can rely on getting an object.
  if (!parsed || !parsed.value->is_object()) return std::nullopt;
  return std::move(parsed.value);
}

std::string Member(const platform::Json& object, const std::string& key) {
  return platform::JsonMemberText(object, key).value_or("");
}

// The whole text must be the number: "12" gives 12, while "12a", " 12", "+12", an empty text and a
// value beyond 32 bits give none. "-1" is accepted.
std::optional<std::int32_t> Code(const std::string& text, bool elseAsTen) {
  if (elseAsTen && text == "Else") return 10;
  std::int32_t v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
  return v;
}

std::string ServerText(const std::vector<std::string>& values) {
  // Index 0 holds the status, so the texts start at 1. A reply too short for the chosen index
  // gives an empty string.
  const std::size_t at = Config::getInt(CONFIGIDX::LANGUAGE) == 0 ? 1 : 2;
  return at < values.size() ? values[at] : std::string();
}

std::string Br(std::string text) {
  // The "<" becomes the line break and the three characters after it go: "a<br>b" turns into
  // "a\nb". Only this exact lower-case spelling matches.
  for (std::size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>", at + 1))
    text[at] = '\n', text.erase(at + 1, 3);
  return text;
}

// size() alone would count bytes. Here an accented letter in one code point counts 1 and an emoji
// outside the basic plane counts 2.
std::size_t Length(const std::string& text) { return utf::ToUtf16(text).size(); }
std::string TextOf(const platform::InputField* field) { return field ? field->text() : std::string(); }

void Interactable(platform::Selectable* s, bool on) {
  if (s) s->SetInteractable(on);
}

void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void ApplyKey(platform::Text* label) {
  if (auto* key = label ? label->GetComponent<StringKey>() : nullptr) {
    key->SetupCurrentLanguage();
    // With both flags off, the key should not set the label again at start or on enable, which
    // would overwrite what the panel writes afterwards.
    key->initAtStart = false;
    key->initAtOnEnable = false;
  }
}

std::string ReplaceAt(std::string text, const std::string& value) {
  // The search resumes behind the inserted value, so an "@" inside value is neither replaced again
  // nor able to keep the loop running forever.
  for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + value.size()))
    text.replace(at, 1, value);
  return text;
}

void Ticker(const std::string& text, float seconds, bool isSkip) { MessageScroll::PushMessage(text, seconds, isSkip, 0); }

void OpenLink(const std::string& url, std::function<void(const std::string&)> phoneOpener) {
  if (url.empty()) return;
  // An empty phoneOpener falls back to OpenURL, even on a phone.
  if (cGlobalInfos::IsPlatformMobile() && phoneOpener)
    phoneOpener(url);
  else
    platform::Device::OpenURL(url);
}

// ---- Layout -------------------------------------------------------------------

GameObject* PopupRoot(platform::Transform* parent, const std::string& name, Vector2 size, const std::string& titleKey) {
  GameObject* root = loginlayout::Node(name, parent ? parent->gameObject() : nullptr, size);
  loginlayout::Picture(root, "popup_bg");
  // Positions count from the panel's centre. For a 760 x 440 popup the title is 640 wide and sits
  // at y = 170, 50 under the top edge. An empty titleKey leaves the title out.
  if (!titleKey.empty()) loginlayout::Label(root, "Title", Vector2(size.x - 120, 60), Vector2(0, size.y / 2 - 50), 34, titleKey);
  return root;
}

GameObject* View(GameObject* parent, const std::string& name) { return loginlayout::Stretch(name, parent); }

platform::Button* TextButton(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                             const std::string& sprite, const std::string& key, std::function<void()> onClick) {
  platform::Button* b = loginlayout::MakeButton(parent, name, size, position, sprite, std::move(onClick));
  loginlayout::Label(b->gameObject(), "Label", Vector2(size.x - 20, size.y - 10), Vector2(0, 0), 28, key);
  return b;
}

platform::Button* CloseButton(GameObject* parent, Vector2 position, std::function<void()> onClick) {
  // The button is 70 square, so a position of half the panel's size less 35 puts it flush in the
  // top right corner: (345, 185) for a 760 x 440 panel.
  return loginlayout::MakeButton(parent, "ButtonClose", Vector2(70, 70), position, "btn_close", std::move(onClick));
}

platform::InputField* Field(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                            const std::string& hintKey, bool password, std::function<void(const std::string&)> onChange) {
  platform::InputField* f = loginlayout::MakeInput(parent, name, size, position, hintKey, password);
  if (onChange) f->onValueChanged.Add(std::move(onChange));
  return f;
}

platform::RichTextLabel* Rich(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, int fontSize) {
  GameObject* o = loginlayout::Node(name, parent, size, position);
  auto* label = o->AddComponent<platform::RichTextLabel>();
  label->fontSize = fontSize;
  // The text takes no taps, so it can't block a control that it overlaps.
  label->raycastTarget = false;
  return label;
}

}  // namespace panelkit

namespace panelkit {
platform::Toggle* MakeToggle(GameObject* parent, const std::string& name, Vector2 position, const std::string& labelKey,
                             std::function<void(bool)> onChange) {
  GameObject* o = loginlayout::Node(name, parent, Vector2(300, 60), position);
  // A clear tap area over the whole toggle: the box and its word take the tap.
  loginlayout::Picture(o, "", platform::Color(1, 1, 1, 0));
  // Across the 300 wide toggle the box covers x from -145 to -95 and the label from -80 to 150,
  // which leaves a gap of 15 between them.
  GameObject* box = loginlayout::Node("Background", o, Vector2(50, 50), Vector2(-120, 0));
  auto* back = loginlayout::Picture(box, "toggle_bg");
  GameObject* mark = loginlayout::Node("Checkmark", box, Vector2(44, 44));
  auto* check = loginlayout::Picture(mark, "toggle_check");
  check->raycastTarget = false;
  if (!labelKey.empty())
    loginlayout::Label(o, "Label", Vector2(230, 50), Vector2(35, 0), 26, labelKey)->alignment =
        platform::TextAnchor::MiddleLeft;
  auto* t = o->AddComponent<platform::Toggle>();
  t->targetGraphic = back;
  t->graphic = check;
  if (onChange) t->onValueChanged.Add(std::move(onChange));
  return t;
}
}  // namespace panelkit
