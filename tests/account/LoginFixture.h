#pragma once
// The login scene as the client starts it: the persistent objects of the
// first scene (web side, connection info, bundles, dispatcher with its
// connected and scene handlers, scene loader, string tables), the account
// wiring that registers "Login", a loopback web server answering the web
// calls, a loopback main peer speaking the real frames, recording SDK fakes,
// and a bare "Main" scene of the test's own.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account/AccountWiring.h"
#include "account/LoginAllInOne.h"
#include "account/LoginPanels.h"
#include "comm/CommLinks.h"
#include "comm/socket/ByteBuffer.h"
#include "comm/socket/CryptAES.h"
#include "comm/socket/GameSocket.h"
#include "comm/socket/SocketLinks.h"
#include "comm/web/AssetBundles.h"
#include "comm/web/DetectMacro.h"
#include "comm/web/ImageCaches.h"
#include "comm/web/PhotoUploads.h"
#include "comm/web/WebHooks.h"
#include "comm/web/cWWWManager.h"
#include "comm/web/webConnectInfo.h"
#include "core/Config.h"
#include "core/CoreHooks.h"
#include "core/JavaCallTest.h"
#include "core/TimeContainer.h"
#include "core/cGlobalInfos.h"
#include "dispatch/MainConnectionHandlers.h"
#include "dispatch/PopupLinks.h"
#include "dispatch/SceneLinks.h"
#include "dispatch/cGameSocketProcess.h"
#include "dispatch/cSocketProcess.h"
#include "dispatch/handlers/LoginHandlers.h"
#include "platform/net/Transfer.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/Device.h"
#include "platform/services/Files.h"
#include "platform/services/MainThread.h"
#include "platform/services/Prefs.h"
#include "platform/services/SdkActivity.h"
#include "platform/services/SdkAnalytics.h"
#include "platform/services/SdkDevice.h"
#include "platform/services/SdkWebView.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"
#include "shell/effects/MonoFade.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/popup/PopupManager.h"
#include "shell/scene/ShellLinks.h"
#include "shell/scene/ShellWiring.h"
#include "shell/scene/cSceneManager.h"
#include "shell/text/StringTableFiles.h"
#include "shell/text/StringTables.h"
#include "shell/ticker/MessageScroll.h"
#include "tests/dispatch/main/MainFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackFramePeer.h"
#include "tests/support/PeerWaits.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TestState.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace logintest {

using Bytes = std::vector<std::uint8_t>;
using testsupport::HttpReply;
using testsupport::RecordedRequest;

using maintest::BodyOf;
using maintest::kIv;
using maintest::kKey;
using maintest::ReadRequest;

using testsupport::JsonRtn;

// A popup that only records that it opened.
inline platform::GameObject* BuildProbePopup(const std::string& name, platform::Transform* parent) {
  auto* o = platform::GameObject::Create(name, parent->gameObject());
  o->AddComponent<platform::RectTransform>();
  if (name == "NetworkConnectError") o->AddComponent<NetworkConnectError>();
  if (name == "NetworkDownloadError") o->AddComponent<NetworkDownloadError>();
  return o;
}

class LoginTest : public testsupport::EngineTest {
 protected:
  static constexpr double kStep = 0.05;

  void SetUp() override {
    EngineTest::SetUp();
    dir = testsupport::MakeTempFolder("casino-login");
    ASSERT_FALSE(dir.empty());
    ResetStatics();
    testsupport::KeepStoresIn(dir);
    CryptAES::Configure(kKey, kIv);
    Config::Init();
    platform::Prefs::SetInt("TermsAgreed", 1);  // the terms tests clear it
    platform::Device::SetPlatform(platform::RuntimePlatform::Android);
    platform::Device::SetRecordOpenedUrls(true);
    platform::Device::SetHostAddresses({"10.0.0.5", "192.168.1.7"});

    social = std::make_shared<platform::FakeSocialNetwork>();
    platform::SocialNetwork::Set(social);
    signIn = std::make_shared<platform::FakeSignInService>();
    platform::SignInService::Set(signIn);
    push = std::make_shared<platform::FakePushService>();
    platform::PushService::Set(push);
    activity = std::make_shared<platform::FakeAndroidActivity>();
    activity->AnswerCalls("registFCMToken", {"JavaCallTest", "RecFCMToken", "push-token-1"});
    platform::AndroidActivity::Set(activity);
    platform::WebView::SetFactory([this] {
      auto view = std::make_unique<platform::FakeWebView>();
      webViews.push_back(view.get());
      return view;
    });

    GameSocket::Register();
    InstallCommLinks();
    ShellWiring::Install();
    AccountWiring::Install();
    RegisterMessageBoxPopups();
    for (const char* id : {"NetworkConnectError", "NetworkDownloadError", "FindFacebookAccount"})
      PopupRegistry::Register(id, [name = std::string(id)](platform::Transform* p) { return BuildProbePopup(name, p); });
    // The login request as the lobby's facade sends it.
    MainDispatchLinks::InfoLogin = [] {
      S_00_REQ_LOGIN01 m;
      m.szID = cGlobalInfos::_g_strLoginID;
      m.szSID = cGlobalInfos::_g_strLoginPassword;
      m.nFORCELOGIN = cSocketProcess::GetReconnect();
      m.send();
      if (GameSocket::isActive) cSocketProcess::SetReconnect(0);
      else if (SocketLinks::GetConnectInfo) SocketLinks::GetConnectInfo(cGlobalInfos::_g_strLoginID);
    };
    platform::SceneRegistry::Register("Main", [this](platform::Scene&) { ++mainLoads; });
    platform::SceneRegistry::Register("Start", [this](platform::Scene&) { BuildFirstScene(); });

    peer = std::make_unique<testsupport::LoopbackFramePeer>(kKey, kIv);
    peer->SetRule([](const testsupport::PeerMessage& m) -> std::optional<testsupport::PeerMessage> {
      if (m.id == S_00_REQ_LOGIN01::kId) return testsupport::PeerMessage{R_00_SUCC_LOGIN01::kId, {}};
      return std::nullopt;
    });
    RouteDefaults();
    server.Start();
    cGlobalInfos::_g_strWebServerSetURL = server.Url("/baseinfo.html?debug=");
  }

  void TearDown() override {
    platform::Transfer::AbortAll();
    server.Stop();
    GameSocket::ResetForTests();
    peer.reset();
    EngineTest::TearDown();
    ResetStatics();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  static void ResetStatics() {
    AccountWiring::Uninstall();
    GameSocket::ResetForTests();
    cSocketProcess::ResetForTests();
    cGameSocketProcess::ResetForTests();
    platform::MainThread::ResetForTests();
    CryptAES::ResetForTests();
    Config::ResetForTests();
    platform::Prefs::ResetForTests();
    platform::CredentialStore::ResetForTests();
    platform::Files::ResetForTests();
    platform::Device::ResetForTests();
    platform::Input::ResetForTests();
    platform::Application::ResetForTests();
    platform::SocialNetwork::ResetForTests();
    platform::SignInService::ResetForTests();
    platform::PushService::ResetForTests();
    platform::AndroidActivity::ResetForTests();
    platform::WebView::ResetForTests();
    SocketLinks::ResetForTests();
    SceneLinks::ResetForTests();
    PopupLinks::ResetForTests();
    MainDispatchLinks::ResetForTests();
    MainProcessLinks::ResetForTests();
    RoomEntryLinks::ResetForTests();
    LoginHandlerLinks::ResetForTests();
    ShellLinks::ResetForTests();
    WebHooks::ResetForTests();
    CoreHooks::ResetForTests();
    cGlobalInfos::ResetForTests();
    cWWWManager::ResetForTests();
    webConnectInfo::ResetForTests();
    AssetBundleManager::ResetForTests();
    cSceneManager::ResetForTests();
    TavriSceneManager::ResetForTests();
    PopupRegistry::ResetForTests();
    PopupManager::ResetForTests();
    Loading::ResetForTests();
    LoginMessage::ResetForTests();
    MonoFade::ResetForTests();
    MessageScroll::ResetForTests();
    PanelConfirm::ResetForTests();
    LoginAllInOne::ResetForTests();
    StringTableManager::ResetForTests();
    TimeContainer::ResetForTests();
    cFacebookPhotoUpload::ResetForTests();
  }

  void BuildFirstScene() {
    using platform::GameObject;
    auto* strings = GameObject::Create("StringTableManager")->AddComponent<StringTableManager>();
    strings->m_strDatas = StringTableFiles::LoadDefaultTables();
    platform::DontDestroyOnLoad(strings->gameObject());
    auto* scenes = GameObject::Create("SceneManager");
    scenes->AddComponent<cSceneManager>();
    scenes->AddComponent<SceneLoader>();
    auto* web = GameObject::Create("WebManager");
    auto* www = web->AddComponent<cWWWManager>();
    www->_urlListDomain = *cWWWManager::LoadUrlList(std::string(CASINO_SOURCE_DIR) + "/data/weburl.json");
    web->AddComponent<webConnectInfo>();
    web->AddComponent<AssetBundleManager>()->nothingLoad = !withBundles;
    web->AddComponent<cFacebookPhotoUpload>();
    platform::DontDestroyOnLoad(web);
    auto* process = GameObject::Create("SocketProcess");
    process->AddComponent<cSocketProcess>();
    process->AddComponent<Main_Connected>();
    process->AddComponent<Main_ShowScene>();
    platform::DontDestroyOnLoad(process);
    auto* bridge = GameObject::Create("JavaCallTest");
    bridge->AddComponent<JavaCallTest>();
    platform::DontDestroyOnLoad(bridge);
  }

  // The web server's answers; tests replace single routes.
  void RouteDefaults() {
    Answer("/baseinfo.html", [this](const RecordedRequest&) {
      return JsonRtn({configStatus, configMessage, server.Url(""), server.Url("/p")});
    });
    Answer("/web/req_check_version.php", JsonRtn({"Y"}));
    Answer("/web/url_bypass_info.php", JsonRtn({""}));
    Answer("/web/url_bypass_enable.php", JsonRtn({"N", "N", "Y"}));
    Answer("/web/get_facebook_login_reward.php", JsonRtn({"500 gold"}));
    Answer("/web/req_login.php", JsonRtn({"player1", "SESSIONKEY"}));
    Answer("/web/req_connect_info.php", JsonRtn({"0|127.0.0.1|" + std::to_string(peer->port())}));
  }
  void Answer(const std::string& path, std::string body) {
    server.Route("GET", path, HttpReply{200, {}, body});
    server.Route("POST", path, HttpReply{200, {}, std::move(body)});
  }
  void Answer(const std::string& path, std::function<std::string(const RecordedRequest&)> body) {
    auto handler = [body](const RecordedRequest& r) { return HttpReply{200, {}, body(r)}; };
    server.Route("GET", path, handler);
    server.Route("POST", path, handler);
  }

  // The settings of a remembered ID login of player1.
  static void RememberIdLogin() {
    Config::setInt(CONFIGIDX::BASIC_LOGIN_BEFORE, 1);
    Config::setString(CONFIGIDX::LOGIN_ID, "player1");
    Config::setString(CONFIGIDX::LOGIN_PASS, "abc123");
  }

  // Starts the client's first scene, which loads "Login".
  void StartClient() { platform::SceneManager::LoadSceneImmediate("Start"); }

  bool RunUntil(const std::function<bool()>& pred, int maxFrames = 4000, double step = kStep) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      platform::Engine::Step(step);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return pred();
  }
  void Run(double seconds, double step = kStep) {
    for (double t = 0; t < seconds; t += step) {
      platform::Engine::Step(step);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  }

  // Runs until no web request is under way, then two frames for its callbacks.
  void Settle() {
    RunUntil([] { return platform::Transfer::InFlight() == 0; });
    Frames(2);
  }

  static LoginAllInOne* Login() { return LoginAllInOne::Instance(); }
  static bool PanelUp() { return Login() && Login()->login && Login()->login->activeSelf() && !Login()->quitSeq; }
  static LoginMessage* Box() { return Login() ? Login()->message : nullptr; }
  static bool BoxShown() { return Box() && Box()->gameObject()->activeSelf(); }
  static std::string BoxText() { return Box() && Box()->l_contents ? Box()->l_contents->text : ""; }
  static bool PopupOpen(const std::string& id) {
    auto* pm = PopupManager::Instance();
    return pm && pm->IsOpen(id);
  }
  static bool TickerHas(const std::string& text) {
    auto* t = MessageScroll::Instance();
    if (!t || text.empty()) return false;
    if (t->l_Text && t->l_Text->text.find(text) != std::string::npos) return true;
    for (auto& m : t->m_msgQueue)
      if (m.msg == text) return true;
    return false;
  }
  // The account-block popup's message; none while it is not open.
  static std::optional<std::string> BlockMessage() {
    auto* pm = PopupManager::Instance();
    auto* o = pm ? pm->FindPopup("UserAccountBlock") : nullptr;
    auto* panel = o ? o->GetComponent<Panel_UserAccountBlock>() : nullptr;
    if (!panel) return std::nullopt;
    return panel->errorMessage->text;
  }
  std::vector<RecordedRequest> RequestsTo(const std::string& path) const {
    return testsupport::ToPath(server.Requests(), path);
  }
  // Once every request the client made was answered.
  std::vector<RecordedRequest> RequestsToUpToNow(const std::string& path) const {
    return testsupport::ToPath(testsupport::RequestsUpToNow(server), path);
  }
  // Messages the client sent with this id, once the peer has everything sent so far.
  std::vector<testsupport::PeerMessage> Sent(std::int32_t id) {
    return testsupport::OfId(testsupport::SentUpToNow<GameSocket>(*peer), id);
  }
  // Those the peer holds now, for the condition of a bounded wait.
  std::vector<testsupport::PeerMessage> Seen(std::int32_t id) const {
    return testsupport::OfId(peer->Received(), id);
  }
  // Runs until the login panel is up and the automatic login had its turn.
  void StartToPanel() {
    StartClient();
    ASSERT_TRUE(RunUntil(PanelUp));
  }

  std::filesystem::path dir;
  testsupport::LoopbackHttpServer server;
  std::unique_ptr<testsupport::LoopbackFramePeer> peer;
  std::shared_ptr<platform::FakeSocialNetwork> social;
  std::shared_ptr<platform::FakeSignInService> signIn;
  std::shared_ptr<platform::FakePushService> push;
  std::shared_ptr<platform::FakeAndroidActivity> activity;
  std::vector<platform::FakeWebView*> webViews;
  bool withBundles = false;
  std::string configStatus = "0";
  std::string configMessage = "open";
  int mainLoads = 0;
};

}  // namespace logintest
