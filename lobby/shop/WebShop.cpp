/*
 * Fetches the player's web shop balance and drives the purchase progress popup. Get_Platinum
 * starts a fetch that builds the session address, requests it and reads "jsonrtn0" from the JSON
 * answer; the result is left in Platinum, getPlatinumOK and platinumEnd. The progress popup is
 * used through Set and Close: Set opens it, or sends the new text to the one already open.
 */
#include "lobby/shop/WebShop.h"

#include <charconv>

#include "comm/web/SessionAddress.h"
#include "comm/web/cWWWManager.h"
#include "core/cGlobalInfos.h"
#include "shell/ui/UiBuild.h"
#include "lobby/shop/ShopUi.h"
#include "platform/engine/Log.h"
#include "platform/net/Http.h"
#include "platform/services/Json.h"
#include "platform/ui/Graphic.h"

using platform::GameObject;

void WebShop::Awake() { g_Instance = this; }

void WebShop::Get_Platinum() {
  getPlatinumOK = 0;
  // A new call drops the running fetch, so an older answer cannot overwrite the newer one.
  if (fetch_) StopCoroutine(fetch_);
  fetch_ = StartCoroutine(FetchPlatinum());
}

std::optional<std::int64_t> WebShop::ParseBalance(const std::string& text) {
  // The first character must be a digit, which also turns away a minus sign that from_chars would
  // accept.
  if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
  const char* begin = text.data();
  const char* end = begin + text.size();
  std::int64_t value = 0;
  auto [at, ec] = std::from_chars(begin, end, value);
  // A number too large for 64 bits ends here. Of the rest, "1234.56" gives 1234 and "12a" gives
  // nothing.
  if (ec != std::errc()) return std::nullopt;
  if (at != end) {
    // A fraction is cut off; anything else makes the text no number.
    if (*at != '.') return std::nullopt;
    for (const char* p = at + 1; p < end; ++p)
      if (*p < '0' || *p > '9') return std::nullopt;
  }
  return value;
}

std::optional<std::string> WebShop::BalanceUrl() {
  return SessionAddress::With("web shop balance", cWWWManager::Get_Url(WEBURL::GET_USER_SILVER) + "?&");
}

platform::Routine WebShop::FetchPlatinum() {
  platinumStart = true;
  std::string url;
  try {
    // No address, or an unloaded URL table, leaves url empty; the request is then skipped and the
    // fetch ends as failed.
    url = BalanceUrl().value_or("");
  } catch (const std::logic_error&) {
    platform::Log::Error("The balance fetch has no address: the URL table is not loaded");
  }
  bool ok = false;
  if (!url.empty()) {
    platform::HttpRequest request = CustomWWW::Make(url);
    co_await request;
    if (request.succeeded()) {
      auto parsed = platform::ParseJson(request.text());
      std::optional<std::string> value;
      if (parsed && parsed.value->is_object()) value = platform::JsonMemberText(*parsed.value, "jsonrtn0");
      if (value) {
        if (auto balance = ParseBalance(*value)) {
          Platinum = *balance;
          ok = true;
        }
      }
    }
  }
  // On failure Platinum keeps its earlier value, so getPlatinumOK has to be checked before it is
  // used.
  getPlatinumOK = ok ? 1 : 0;
  platinumEnd = true;
}

// ---- the progress popup --------------------------------------------------------

PanelInappProgress::PanelInappProgress() {
  RegisterMessage("UpdateText", [this](const platform::Value& v) {
    if (v.is<ViewData>()) UpdateText(v.as<ViewData>());
  });
}

void PanelInappProgress::Initialize(ViewData info) { UpdateText(info); }

void PanelInappProgress::UpdateText(const ViewData& info) {
  if (l_Message) l_Message->text = info.text;
  m_enableClose = info.touchClose;
  m_closeCallback = info.closeCallback;
}

void PanelInappProgress::OnClose() {
  if (!m_enableClose) return;
  // Copied first, so the call does not depend on the panel after closing; run last, so a popup it
  // opens is not closed here.
  std::function<void()> callback = m_closeCallback;
  Close();
  if (callback) callback();
}

void PanelInappProgress::Set(const std::string& text, bool close, std::function<void()> closeCallback) {
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return;
  ViewData data{text, close, std::move(closeCallback)};
  if (popups->IsOpen(kId)) popups->SendToPopup(kId, "UpdateText", platform::Value(data));
  else popups->Open(kId, platform::Value(data), false);
}

void PanelInappProgress::Close() {
  if (PopupManager* popups = PopupManager::Instance(); popups && popups->IsOpen(kId)) popups->Close(kId);
}

GameObject* PanelInappProgress::Build(platform::Transform* parent) {
  GameObject* root = shopui::PopupRoot(kId, parent, {640, 300});
  auto* panel = root->AddComponent<PanelInappProgress>();
  panel->l_Message = ui::TextNode("Message", root, ui::At(0.5f, 0.5f, 0, 30, 580, 160), 26);
  auto* close = ui::ButtonNode("Close", root, ui::At(0.5f, 0, 0, 50, 200, 64), "btn_ok");
  close->onClick.Add([panel] { panel->OnClose(); });
  return root;
}
