/*
 * Fetches the main server's address over HTTP and opens the main connection with it, or shows a
 * box whose answer leads to the login scene or to another try. GetConnectInfo starts the download
 * with ReturnResult as its callback, which hands a good reply to ProcessConnectInfo_json. The
 * reply handlers and their state are static and work without the object; only a retry needs
 * Instance, because the coroutine runs on it. _bIsProcess is set from the start of a request until
 * its reply has been handled.
 */
#include "comm/web/webConnectInfo.h"

#include <charconv>
#include <vector>

#include "comm/web/WebHooks.h"
#include "comm/web/cWWWManager.h"
#include "core/CoreHooks.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Scene.h"
#include "platform/services/Json.h"

namespace {

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

std::string Title() { return CoreHooks::Text("INDO_COMMON_NOTICE"); }

void ServerCheckBox() {
  WebHooks::Message(Title(), CoreHooks::Text("M_CHECKING_SERVER"), [] { webConnectInfo::ReturnServerCheck(); });
}

// Confirming the box sends the request again.
void RetryBox(const char* key) {
  WebHooks::Message(Title(), CoreHooks::Text(key), [] { webConnectInfo::ReturnReTry(QA_ACK::OK); });
}

// Without an active scene the name is empty and so never equals "Lobby".
std::string ActiveSceneName() {
  platform::Scene* s = platform::SceneManager::GetActiveScene();
  return s ? s->name() : std::string();
}

}  // namespace

void webConnectInfo::Awake() {
  Instance = this;
  // The flag is static and outlives the object, so a new object has to start with it cleared.
  _bIsProcess = false;
}

void webConnectInfo::GetConnectInfo(const std::string& strID) {
  if (_bIsProcess) return;  // the reply under way serves this caller too
  using platform::Http;
  // Built before the flag is set: Get_Url throws while the table is empty, and a flag already set
  // would then block every later request. Escaping keeps characters such as & inside their own
  // parameter.
  const std::string url = cWWWManager::Get_Url(WEBURL::REQ_CONNECT_INFO) + "?userid=" + Http::Escape(strID) +
                          "&ccode=" + Http::Escape(cGlobalInfos::_g_strClientCode) +
                          "&platform=" + Http::Escape(cGlobalInfos::GetPlatformString()) +
                          "&version=" + Http::Escape(cGlobalInfos::_g_strVersion) +
                          "&partnerid=" + Http::Escape(cGlobalInfos::_g_strPartnerID) +
                          "&gcode=" + Http::Escape(cGlobalInfos::_g_strGameCode);
  // Set before the coroutine starts, because ReturnResult clears it; set afterwards, it could stay
  // on if the reply were handled at once.
  _bIsProcess = true;
  WebHooks::Loading(20.0f);
  // The typed empty setter picks the overload that leaves the loading blocker up; the other one
  // takes it down before its callback.
  StartCoroutine(cWWWManager::StartDownloadURL(url, DelegateSetWWW{}, &webConnectInfo::ReturnResult));
}

void webConnectInfo::ReturnResult(bool bSuccess, const std::string& strResult) {
  if (bSuccess) {
    ProcessConnectInfo_json(strResult);
  } else {
    WebHooks::Off();
    // Outside the lobby a failed request only takes the blocker down and asks nothing.
    if (ActiveSceneName() == "Lobby" && WebHooks::ShowQuestion) {
      WebHooks::ShowQuestion(Title(), CoreHooks::Text("M_CAN_NOT_JOIN_SERVER"), [] { ReturnReTry(QA_ACK::YES); },
                             [] { ReturnReTry(QA_ACK::NO); });
    }
  }
  // Cleared last, so a GetConnectInfo called while the reply is still being handled does nothing.
  _bIsProcess = false;
}

void webConnectInfo::ProcessConnectInfo_json(const std::string& strInfo) {
  auto parsed = platform::ParseJson(strInfo);
  std::optional<std::string> first;
  if (parsed) first = platform::JsonMemberText(*parsed.value, "jsonrtn0");
  std::vector<std::string> pieces;
  if (first) {
    std::size_t start = 0;
    // Empty pieces are dropped and the later ones move up: "1||90" gives only "1" and "90", too
    // few to go on.
    while (start <= first->size()) {
      std::size_t bar = first->find('|', start);
      if (bar == std::string::npos) bar = first->size();
      if (bar > start) pieces.push_back(first->substr(start, bar - start));
      start = bar + 1;
    }
  }
  // A reply that is not JSON or lacks the member leaves pieces empty and ends here as well.
  if (pieces.size() < 3) {
    ServerCheckBox();
    return;
  }
  _strState = Trim(pieces[0]);
  _strServerIP = Trim(pieces[1]);
  _strServerPort = Trim(pieces[2]);

  // This state and the next return before the port is parsed, so their third piece need not be a
  // number.
  if (_strState == "1002") {
    ServerCheckBox();
    WebHooks::Off();
    return;
  }
  if (_strState == "1003") {
    RetryBox("M_RETRY_JOIN_SERVER");
    WebHooks::Off();
    return;
  }
  int port = 0;
  const char* b = _strServerPort.data();
  const char* e = b + _strServerPort.size();
  auto [ptr, ec] = std::from_chars(b, e, port);
  // from_chars stops at the first character that is no digit, so "90x" leaves ptr before e and is
  // refused. A number too large for int sets ec.
  if (ec != std::errc() || ptr != e || _strServerPort.empty()) {
    ServerCheckBox();
    return;
  }
  // A reply to a request made while the connection came up meanwhile must
  // not end that connection and its parked requests.
  if (WebHooks::MainConnectionUpOrConnecting()) {
    WebHooks::Off();
    return;
  }
  // A hook that is not set counts as a failed connection.
  const bool connected = WebHooks::ConnectMainServer && WebHooks::ConnectMainServer(_strServerIP, port);
  if (connected) return;  // the blocker stays until the login answers
  WebHooks::Off();
  RetryBox("M_CAN_NOT_JOIN_SERVER");
}

void webConnectInfo::ReturnServerCheck() {
  WebHooks::Loading(10.0f);
  if ((cGlobalInfos::IsPlatformMobile() || cGlobalInfos::IsPlatformPC()) && WebHooks::LoadLevel)
    WebHooks::LoadLevel(cGlobalInfos::_g_strLoginSceneName);
}

void webConnectInfo::ReturnReTry(QA_ACK ack) {
  switch (ack) {
    case QA_ACK::YES:
    case QA_ACK::OK:
      // The retry uses the current global login id, whatever id the first request carried, and
      // does nothing once the object is gone.
      if (webConnectInfo* self = Instance.get()) self->GetConnectInfo(cGlobalInfos::_g_strLoginID);
      break;
    case QA_ACK::NO:
      if (WebHooks::LoadLevel) WebHooks::LoadLevel("Login");
      break;
    case QA_ACK::NULL_:
      break;
  }
}

void webConnectInfo::ResetForTests() {
  Instance.reset();
  _strState.clear();
  _strServerIP.clear();
  _strServerPort.clear();
  _bIsProcess = false;
}
