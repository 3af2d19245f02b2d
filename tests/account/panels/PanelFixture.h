/*
 * Gives each test a fresh scene and drives it by hand: nothing moves until a test steps the engine
 * through Run, RunUntil or Frames. Replies are set with Answer and come in from the server's
 * thread, so a test waits for their effect with RunUntil and then looks at the recorded requests.
 * Since much of the client's state is static, it is reset both before and after each test. A panel
 * is opened through the popup stack with Open, which returns its component.
 */
#pragma once
// The account panels in a scene of their own: the string tables, the web
// side with the build's URL table against a loopback web server, the popup
// stack, the loading blocker, the news ticker and the scene's
// WhatsappVerifyManager. The main-server requests the panels make are
// recorded through their links; the main connection reads as up unless a
// test takes it down.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "account/LoginLayout.h"
#include "account/panels/AccountPanelsWiring.h"
#include "account/panels/PanelKit.h"
#include "account/panels/PhoneVerify.h"
#include "comm/socket/GameSocket.h"
#include "comm/socket/SocketLinks.h"
#include "comm/web/WebHooks.h"
#include "comm/web/cWWWManager.h"
#include "core/ClientConfig.h"
#include "core/Config.h"
#include "core/CoreHooks.h"
#include "core/cGlobalInfos.h"
#include "platform/net/Transfer.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/Device.h"
#include "platform/services/Files.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Canvas.h"
#include "shell/effects/MonoFade.h"
#include "shell/popup/Loading.h"
#include "shell/popup/PopupManager.h"
#include "shell/text/StringTableFiles.h"
#include "shell/text/StringTables.h"
#include "shell/ticker/MessageScroll.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PeerWaits.h"
#include "tests/support/TestState.h"

namespace paneltest {

using testsupport::HttpReply;
using testsupport::RecordedRequest;

using testsupport::JsonRtn;

class PanelTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir = testsupport::MakeTempFolder("casino-panels");
    // A fatal failure in SetUp skips the test body, but TearDown still runs.
    ASSERT_FALSE(dir.empty());
    // Resets before the stores are placed in the temporary folder, because the reset also covers
    // Prefs, Files and the credential store. Config::Init follows once they are in place.
    ResetStatics();
    testsupport::KeepStoresIn(dir);
    Config::Init();
    platform::Device::SetRecordOpenedUrls(true);
    ASSERT_TRUE(ClientConfig::LoadText(
        R"({"support":{"whatsappChat":"https://chat.test/support","facebookHelpUrl":"https://help.test/fb"},)"
        R"("web":{"operatorHost":"127.0.0.1"}})", error));
    cGlobalInfos::_g_strLoginID = "player7";
    // Holds a blank and a plus, two characters that change their meaning in a query unless they
    // are escaped, so a missing escape shows in the recorded request.
    cGlobalInfos::_g_strLoginPassword = "sess key+1";
    cGlobalInfos::_g_strGameCode = "C1";
    GameSocket::isActive = true;
    SocketLinks::GetConnectInfo = [this](const std::string& id) { connectInfo.push_back(id); };
    AccountPanelsWiring::Install();
    // These recorders are set after Install, so they are in force whatever Install put into the
    // links.
    AccountPanelLinks::SafeOpen = [this] { mainRequests.push_back("SafeOpen"); };
    AccountPanelLinks::SafeOpenCheck = [this] { mainRequests.push_back("SafeOpenCheck"); };
    AccountPanelLinks::SetNickname = [this](std::int32_t sex, const std::string& nick) {
      mainRequests.push_back("SetNickname " + std::to_string(sex) + " " + nick);
    };
    // The server must run before the scene is built: BuildScene takes the base addresses from it.
    server.Start();
    BuildScene();
  }

  // Transfers are aborted and the server stopped first, so no reply handler runs while the scene
  // and the statics go. The folder is removed last, after the stores kept in it were reset; with
  // the error code a failed removal does not throw.
  void TearDown() override {
    platform::Transfer::AbortAll();
    server.Stop();
    EngineTest::TearDown();
    ResetStatics();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Whatever static state a panel comes to depend on needs its reset here, or it leaks from one
  // test into the next. The wiring is taken out before the things it connects.
  static void ResetStatics() {
    AccountPanelsWiring::Uninstall();
    GameSocket::ResetForTests();
    SocketLinks::ResetForTests();
    WebHooks::ResetForTests();
    CoreHooks::ResetForTests();
    Config::ResetForTests();
    ClientConfig::ResetForTests();
    platform::Prefs::ResetForTests();
    platform::CredentialStore::ResetForTests();
    platform::Files::ResetForTests();
    platform::Device::ResetForTests();
    cGlobalInfos::ResetForTests();
    cWWWManager::ResetForTests();
    PopupRegistry::ResetForTests();
    PopupManager::ResetForTests();
    Loading::ResetForTests();
    MonoFade::ResetForTests();
    MessageScroll::ResetForTests();
    StringTableManager::ResetForTests();
    WhatsappVerifyManager::ResetForTests();
  }

  void BuildScene() {
    using platform::GameObject;
    using platform::Vector2;
    auto* strings = GameObject::Create("StringTableManager")->AddComponent<StringTableManager>();
    // The tables are loaded before any panel exists, so the labels find their texts when they are
    // built.
    strings->SetData(StringTableFiles::LoadDefaultTables());
    strings->ChangeLanguage(ELANGUAGE::ENGLISH);
    auto* www = GameObject::Create("WebManager")->AddComponent<cWWWManager>();
    www->_urlListDomain = *cWWWManager::LoadUrlList(std::string(CASINO_SOURCE_DIR) + "/data/weburl.json");
    // Both base addresses lead to the loopback server; the second has its own prefix, so the two
    // can be told apart in the recorded paths.
    www->InitializeURL(server.Url(""), server.Url("/p"));
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<platform::RectTransform>();
    canvas->AddComponent<platform::Canvas>()->referenceResolution = Vector2(1280, 720);
    loginlayout::Stretch("PopupManager", canvas)->AddComponent<PopupManager>();
    GameObject* ticker = loginlayout::Node("MessageScroll", canvas, Vector2(1000, 60), Vector2(0, 10), Vector2(0.5f, 1));
    auto* scroll = ticker->AddComponent<MessageScroll>();
    scroll->back = loginlayout::Picture(ticker, scroll->spNormal);
    scroll->l_Text = panelkit::Rich(ticker, "Text", Vector2(940, 50), Vector2(0, 0), 26);
    GameObject* blocker = loginlayout::Stretch("Loading", canvas);
    blocker->AddComponent<Loading>();
    loginlayout::Picture(loginlayout::Node("Spinner", blocker, Vector2(120, 120)), "loading_spinner");
    blocker->SetActive(false);
    GameObject::Create("WhatsappVerifyManager")->AddComponent<WhatsappVerifyManager>();
    // Two frames let the new components start before a test uses them.
    Frames(2);
  }

  // Answers GET and POST on path.
  void Answer(const std::string& path, std::string body) {
    // The lambda takes a request and so selects the overload below, which registers both methods.
    Answer(path, [body](const RecordedRequest&) { return body; });
  }
  void Answer(const std::string& path, std::function<std::string(const RecordedRequest&)> body) {
    // The status is fixed at 200; a test that needs an error status routes it on server directly.
    auto handler = [body](const RecordedRequest& r) { return HttpReply{200, {}, body(r)}; };
    server.Route("GET", path, handler);
    server.Route("POST", path, handler);
  }
  std::vector<RecordedRequest> RequestsTo(const std::string& path) const {
    return testsupport::ToPath(server.Requests(), path);
  }
  // Once every request the client made was answered.
  std::vector<RecordedRequest> RequestsToUpToNow(const std::string& path) const {
    // For checks that a request was not made or was made just so often: a plain look at the list
    // could come before a request still under way.
    return testsupport::ToPath(testsupport::RequestsUpToNow(server), path);
  }
  // Runs frames until pred holds (the web replies arrive on another thread).
  bool RunUntil(const std::function<bool()>& pred, int maxFrames = 3000, double step = 0.02) {
    // By default up to 3000 frames of 0.02 s, which is 60 s of game time. The short sleep gives
    // the server's thread real time to answer, and the last call after the loop counts the effect
    // of the final frame.
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      platform::Engine::Step(step);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return pred();
  }
  // Frames for `seconds` of game time.
  static void Run(double seconds, double step = 0.05) {
    // Takes whole steps, so the time is rounded up: 0.12 s at 0.05 runs three steps, 0.15 s. It
    // does not sleep, so a web reply is to be awaited with RunUntil instead.
    for (double t = 0; t < seconds; t += step) platform::Engine::Step(step);
  }
  bool RunUntilRequests(const std::string& path, std::size_t count) {
    return RunUntil([&] { return RequestsTo(path).size() >= count; });
  }

  static PopupManager* Popups() { return PopupManager::Instance(); }
  template <class T>
  static T* Open(const std::string& id, platform::Value arg = {}) {
    // The popup is looked up again after the call; the result is null if it is not there or has no
    // component T.
    Popups()->Open(id, std::move(arg));
    platform::GameObject* o = Popups()->FindPopup(id);
    return o ? o->GetComponent<T>() : nullptr;
  }
  template <class T>
  static T* Find(const std::string& id) {
    platform::GameObject* o = Popups() ? Popups()->FindPopup(id) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
  }
  static bool IsOpen(const std::string& id) { return Popups() && Popups()->IsOpen(id); }
  static bool TickerHas(const std::string& text) {
    auto* t = MessageScroll::Instance();
    // An empty text is refused because find would match it in any line, and a string that is
    // missing would then pass as shown.
    if (!t || text.empty()) return false;
    // The line on display may contain the text anywhere, while a waiting message must equal it:
    // "taken" is found in a shown "ID taken" but not in a queued one.
    if (t->l_Text && t->l_Text->text.find(text) != std::string::npos) return true;
    for (auto& m : t->m_msgQueue)
      if (m.msg == text) return true;
    return false;
  }
  // Forgets every line the ticker shows or holds.
  static void ClearTicker() {
    auto* t = MessageScroll::Instance();
    // The scrolling is stopped before the queue is emptied, and the playing flag is lowered by
    // hand because the stopped coroutine can no longer do it.
    t->StopAllCoroutines();
    t->m_isPlaying = false;
    t->m_msgQueue.clear();
    t->l_Text->text.clear();
  }
  static std::string Text(const char* key) { return STM::Get(key); }
  static void Type(platform::InputField* field, const std::string& text) { field->SetText(text); }

  std::filesystem::path dir;
  std::string error;
  testsupport::LoopbackHttpServer server;
  std::vector<std::string> connectInfo;
  // One line for each request in the order made, the name followed by its values, such as
  // "SetNickname 1 Player7". An empty list shows that a panel sent none of the requests recorded
  // here.
  std::vector<std::string> mainRequests;
};

}  // namespace paneltest
