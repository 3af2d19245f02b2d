#pragma once
// What the account panels share: the links into the lobby's main-server
// requests, the connection wait before web calls that need a live session,
// reading web replies, server texts in the player's language, and building
// blocks for the panels' layouts.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "comm/web/cWWWManager.h"
#include "core/Hook.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/services/Json.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"

// Main-server requests the account panels make; the lobby fills them with
// its request facade (the account folder comes before the lobby's).
struct AccountPanelLinks {
  HOOKS_OF(AccountPanelLinks);
  HOOK(SafeOpenCheck, void());  // message 48
  HOOK(SafeOpen, void());       // message 51
  HOOK(SetNickname, void(std::int32_t nSex, const std::string& nick));  // message 15
};

namespace panelkit {

// The URL table's entry; empty while the table is not loaded.
std::string UrlOf(WEBURL key);
// A value percent-encoded for a query.
std::string Q(const std::string& value);

// When the main connection is down: asks for the connection info (its request
// keeps the blocker up for at most 20 s and connects), then looks every 0.1 s
// until the connection is up. No time limit of its own; it ends with its host.
platform::Routine ConnectionWait();

// The reply's JSON object; none for anything else.
std::optional<platform::Json> JsonObject(const std::string& text);
// Member `key` of the object as text; empty when absent.
std::string Member(const platform::Json& object, const std::string& key);
// A result code: a decimal integer, or "Else" as 10 when elseAsTen.
std::optional<std::int32_t> Code(const std::string& text, bool elseAsTen = false);
// "jsonrtn0".."jsonrtnN" values of a three-value reply: status, English text,
// Indonesian text. The text in the player's language (LANGUAGE 0: English).
std::string ServerText(const std::vector<std::string>& values);
// "<br>" turned into line breaks.
std::string Br(std::string text);
// Characters of a text (UTF-16 units, as the fields count them).
std::size_t Length(const std::string& text);
std::string TextOf(const platform::InputField* field);
void Interactable(platform::Selectable* s, bool on);
void Show(platform::GameObject* o, bool on);
template <class C>
void Show(C* c, bool on) {
  if (c) Show(c->gameObject(), on);
}
// A label's text from its string key now, kept from then on (a text the
// panel edits, such as one with a "@" placeholder).
void ApplyKey(platform::Text* label);
// Every "@" of the text replaced by value.
std::string ReplaceAt(std::string text, const std::string& value);
// A line on the news ticker.
void Ticker(const std::string& text, float seconds, bool isSkip = false);
// Opens a link: on a phone through the bridge's opener, else in the browser.
void OpenLink(const std::string& url, std::function<void(const std::string&)> phoneOpener);

// ---- Layout -------------------------------------------------------------------

// A popup's root: a centred panel of `size` with its background and a title.
platform::GameObject* PopupRoot(platform::Transform* parent, const std::string& name, platform::Vector2 size,
                                const std::string& titleKey);
// A view (sub-panel) that fills its parent.
platform::GameObject* View(platform::GameObject* parent, const std::string& name);
platform::Button* TextButton(platform::GameObject* parent, const std::string& name, platform::Vector2 size,
                             platform::Vector2 position, const std::string& sprite, const std::string& key,
                             std::function<void()> onClick);
platform::Button* CloseButton(platform::GameObject* parent, platform::Vector2 position, std::function<void()> onClick);
platform::InputField* Field(platform::GameObject* parent, const std::string& name, platform::Vector2 size,
                            platform::Vector2 position, const std::string& hintKey, bool password,
                            std::function<void(const std::string&)> onChange);
platform::RichTextLabel* Rich(platform::GameObject* parent, const std::string& name, platform::Vector2 size,
                              platform::Vector2 position, int fontSize);

}  // namespace panelkit

namespace panelkit {
// A toggle with its box, check mark and label.
platform::Toggle* MakeToggle(platform::GameObject* parent, const std::string& name, platform::Vector2 position,
                             const std::string& labelKey, std::function<void(bool)> onChange);
}  // namespace panelkit

namespace panelkit {
// A GET hosted by the panel, whose reply reaches `handler` while the panel
// lives; the request ends with the panel.
template <class P>
platform::Routine Get(P* panel, std::string url, void (P::*handler)(bool, const std::string&)) {
  platform::Ref<P> self(panel);
  // Named first: a temporary with captures inside co_await is unsafe with GCC 12.
  DelegateReturn reply = [self, handler](bool ok, const std::string& t) {
    if (P* me = self.get()) (me->*handler)(ok, t);
  };
  platform::Routine request = cWWWManager::StartDownloadURL(std::move(url), DelegateSetWWW{}, std::move(reply));
  co_await std::move(request);
}
}  // namespace panelkit
