/*
 * Builds the shared ground for the shop tests: each test gets fresh shop singletons, fake store
 * and social services, and a loopback web server whose answers it scripts. SetUp clears old state,
 * installs the fakes, starts the server, points the client's URLs at it, fills the string tables
 * and wires the shop last. Tests then log in, push peer messages and read what the fakes and the
 * server recorded. The scripted replies are shared with the server's route handlers, so they are
 * read and written under codesMutex. TearDown stops the server before the scene goes and resets
 * the singletons after it.
 */
#pragma once
// The scene "Main" with the shop wired as the app wires it, a fake store, a
// logged-in fake social network, a loopback web peer for the receipt check and
// the balance, and string tables whose texts are their own keys, so tests read
// which box is shown.

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "comm/web/cWWWManager.h"
#include "core/ClientConfig.h"
#include "lobby/shop/Analytics.h"
#include "lobby/shop/IAPManager.h"
#include "lobby/shop/ShopLinks.h"
#include "lobby/shop/ShopWiring.h"
#include "lobby/shop/TavriIAB.h"
#include "lobby/shop/WebShop.h"
#include "platform/engine/Platform.h"
#include "platform/services/SdkAnalytics.h"
#include "platform/services/SdkBilling.h"
#include "shell/text/StringTables.h"
#include "tests/lobby/main/MainSceneFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PeerWaits.h"
#include "wire/lobby/ConnectionMessages.h"
#include "wire/lobby/ProfileMessages.h"

namespace shoptest {

// A store receipt as the purchasing service gives it (escaped quotes).
inline std::string Receipt(const std::string& orderId, const std::string& productId, int state = 0,
                           const std::string& token = "tok-1") {
  // Every quote in the result has a literal backslash before it, as in {\"orderId\":\"A\". The
  // arguments go in unescaped, so they must not contain quotes or backslashes themselves.
  return "{\\\"orderId\\\":\\\"" + orderId + "\\\",\\\"packageName\\\":\\\"com.example.casino\\\",\\\"productId\\\":\\\"" +
         productId + "\\\",\\\"purchaseTime\\\":1700000000,\\\"purchaseState\\\":" + std::to_string(state) +
         ",\\\"purchaseToken\\\":\\\"" + token + "\\\",\\\"acknowledged\\\":false}";
}

// Base of the shop test classes. A derived SetUp calls this one first and may then add routes and
// URLs before it logs in, as the scene Main is not entered here.
class ShopSceneTest : public lobbytest::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    // Also run before the test, so that singletons left by another suite in the same process
    // cannot leak in.
    ResetShop();
    // The receipt checks and the balance carry the session key: the loopback
    // web server is the operator's web host.
    std::string error;
    ASSERT_TRUE(ClientConfig::LoadText(R"({"web":{"operatorHost":"127.0.0.1"}})", error)) << error;
    store = std::make_shared<platform::FakeStoreBilling>();
    platform::StoreBilling::Set(store);
    social = std::make_shared<platform::FakeSocialNetwork>();
    // A token means the player is logged in to the social network. Without one no analytics event
    // is recorded, so tests of the logged-out case reset it.
    social->token = platform::AccessToken{"fb-token", "fb-user"};
    platform::SocialNetwork::Set(social);
    platform::PlatformState::SetPlatform(platform::RuntimePlatform::Android);
    cGlobalInfos::_g_ePlatformCode = __PLATFORMCODE::ANDROID;
    cGlobalInfos::_g_strLoginPassword = "SESSION-1";

    // Answers with the next scripted code, or with lastCode once the script is used up. The code
    // stands between (' and '), wrapped in HTML.
    web.Route("GET", "/purchase_check", [this](const testsupport::RecordedRequest&) {
      std::lock_guard lock(codesMutex);
      std::string code = checkCodes.empty() ? lastCode : checkCodes.front();
      if (!checkCodes.empty()) checkCodes.pop_front();
      return testsupport::HttpReply{200, {}, "<html>('" + code + "')</html>"};
    });
    web.Route("GET", "/guild_inapp", [](const testsupport::RecordedRequest&) {
      return testsupport::HttpReply{200, {}, "<p>('0')</p>"};
    });
    web.Route("GET", "/silver", [this](const testsupport::RecordedRequest&) {
      std::lock_guard lock(codesMutex);
      return testsupport::HttpReply{200, {}, balanceReply};
    });
    web.Start();
    // The list gets one entry for every WEBURL value, so SetUrl can index it directly. URLs a test
    // does not set lead to /unused, for which this fixture has no route.
    cWWWManager::_listURLList.assign(static_cast<std::size_t>(WEBURL::COUNT), web.Url("/unused"));
    SetUrl(WEBURL::REQ_ANDROID_PURCHASE_CHECK, web.Url("/purchase_check"));
    SetUrl(WEBURL::REQ_GUILD_INAPP, web.Url("/guild_inapp"));
    SetUrl(WEBURL::GET_USER_SILVER, web.Url("/silver"));

    {
      // The block closes the BuildScope before the tables are used through Instance() below.
      platform::BuildScope scope;
      auto* holder = platform::GameObject::Create("Strings");
      // The tables must survive the scene load at login, or the boxes would have no texts.
      platform::DontDestroyOnLoad(holder);
      auto* tables = holder->AddComponent<StringTableManager>();
      std::vector<StringItem> rows;
      for (const char* key : kKeys) rows.push_back({key, key});
      for (const char* name : {"Strings_English", "Strings_India"}) {
        auto t = std::make_shared<StringData>();
        t->name = name;
        t->list = rows;
        // Called by hand because the rows are filled in code, so no deserialization runs to
        // trigger it.
        t->OnAfterDeserialize();
        tables->m_strDatas.push_back(t);
      }
    }
    StringTableManager::Instance()->ChangeLanguage(1);
    ShopWiring::Install();
  }
  // The order matters. The server stops first because its handlers use members of this object, the
  // scene is torn down while the singletons still exist, and the reset comes once nothing in the
  // scene can use them.
  void TearDown() override {
    ShopWiring::Uninstall();
    web.Stop();
    MainSceneTest::TearDown();
    ResetShop();
    ClientConfig::ResetForTests();
  }
  static void ResetShop() {
    IAPManager::ResetForTests();
    TavriIAB::ResetForTests();
    ShopGuildLinks::ResetForTests();
    ShopMiniGameLinks::ResetForTests();
    platform::StoreBilling::ResetForTests();
    platform::SocialNetwork::ResetForTests();
    platform::Attribution::ResetForTests();
    platform::PlatformState::ResetForTests();
    StringTableManager::ResetForTests();
    cWWWManager::_listURLList.clear();
    WebShop::g_Instance = nullptr;
  }
  // Works only after SetUp has sized the list, since the index is not checked.
  static void SetUrl(WEBURL key, const std::string& url) {
    cWWWManager::_listURLList[static_cast<std::size_t>(key)] = url;
  }
  // The main peer accepts every purchase log and answers the keep-alive.
  void AcceptLogs() {
    // The rule outlives this call, so it captures the encoded answer by value.
    const maintest::Bytes pong = maintest::BodyOf(R_00_REF_PING01{});
    peer->SetRule([pong](const testsupport::PeerMessage& m) -> std::optional<testsupport::PeerMessage> {
      // A purchase log, 98, is confirmed with an empty 99. Without it a test would have to answer
      // each log itself.
      if (m.id == 98) return testsupport::PeerMessage{99, {}};
      if (m.id == S_00_REQ_PING01::kId) return testsupport::PeerMessage{R_00_REF_PING01::kId, pong};
      return std::nullopt;
    });
  }
  // Queues codes for the receipt checks, followed by one that repeats. ScriptCodes({"4", "4"})
  // answers 4, 4 and then 0 for every further check.
  void ScriptCodes(std::vector<std::string> codes, std::string last = "0") {
    std::lock_guard lock(codesMutex);
    checkCodes.assign(codes.begin(), codes.end());
    lastCode = std::move(last);
  }
  std::vector<testsupport::RecordedRequest> Checks() const { return ChecksIn(web.Requests()); }
  // Once every request the client made was answered.
  std::vector<testsupport::RecordedRequest> ChecksUpToNow() const { return ChecksIn(testsupport::RequestsUpToNow(web)); }
  // Keeps both kinds of purchase check, ordinary and guild, in the order they arrived.
  static std::vector<testsupport::RecordedRequest> ChecksIn(const std::vector<testsupport::RecordedRequest>& requests) {
    std::vector<testsupport::RecordedRequest> out;
    for (auto& r : requests)
      if (r.path == "/purchase_check" || r.path == "/guild_inapp") out.push_back(r);
    return out;
  }
  // The texts of the open message boxes, oldest first.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    // The string tables map a key to itself, so msg can be compared with the key directly.
    for (auto* box : platform::FindObjectsOfType<PanelMessagePopup>(false)) out.push_back(box->_info.msg);
    return out;
  }
  // Returns the fb_success values of the payment events in the order logged, leaving out other
  // events.
  std::vector<std::string> PaymentEvents() const {
    std::vector<std::string> out;
    for (auto& e : social->events)
      if (e.name == "fb_mobile_add_payment_info") out.push_back(e.parameters.at("fb_success"));
    return out;
  }
  void AddProduct(const std::string& id, const std::string& price = "$0.99", bool available = true) {
    platform::StoreProduct p;
    p.id = id;
    p.availableToPurchase = available;
    p.localizedPriceString = price;
    store->AddProduct(p);
  }
  IAPManager* Manager() { return Find<IAPManager>(); }

  // Both language tables are filled from this list, so a test that expects a new box text needs
  // its key added here.
  static constexpr const char* kKeys[] = {
      "INDO_COMMON_NOTICE", "IAP_FAILED_INITIALIZE", "IAP_BILLING_RESPONSE_RESULT_ITEM_UNAVAILABLE", "IAP_PENDING",
      "IAP_BILLING_RESPONSE_RESULT_DEVELOPER_ERROR", "IAP_CANCELLED_PURCHASE", "IAP_BILLING_RESPONSE_RESULT_ERROR",
      "IAP_CHECK_PAYERROR", "IAP_FAILED_CONFIRM_RECEIPT_2", "IAP_FAILED_CONFIRM_RECEIPT_4"};

  std::shared_ptr<platform::FakeStoreBilling> store;
  std::shared_ptr<platform::FakeSocialNetwork> social;
  testsupport::LoopbackHttpServer web;
  // Guards checkCodes, lastCode and balanceReply, as well as the queues derived fixtures use in
  // their own routes. These members are destroyed before web, which is one more reason why
  // TearDown has to stop the server.
  mutable std::mutex codesMutex;
  std::deque<std::string> checkCodes;
  std::string lastCode = "0";
  std::string balanceReply = "{\"jsonrtn0\":\"1500\"}";
};

}  // namespace shoptest
