// Every address that carries the session key, built from hostile server-given
// paths: none leaves the operator's web host with the key.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/panels/ConvertPanels.h"
#include "account/panels/PasswordPanels.h"
#include "account/panels/PhoneVerify.h"
#include "account/panels/SafePasswordPanels.h"
#include "comm/web/DetectMacro.h"
#include "comm/web/SessionAddress.h"
#include "comm/web/cWWWManager.h"
#include "core/ClientConfig.h"
#include "core/cGlobalInfos.h"
#include "guild/windows/GuildMake.h"
#include "lobby/MainPopupReq.h"
#include "lobby/ranking/PanelRank.h"
#include "lobby/shop/IAPManager.h"
#include "lobby/shop/WebShop.h"
#include "lobby/social/PanelUserInfo.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

// The port is part of the base, while the configured operatorHost is the bare host name.
// OnOperatorHost compares both, so an address on the same host with another port fails too.
constexpr const char* kBase = "http://operator.test:8080";
// Letters, digits and a hyphen pass through percent-encoding unchanged, so a plain find can spot
// the key in a finished address.
constexpr const char* kKey = "KEY-7";

// SetUp puts the operator host, the key and the web base into process-wide state, and Table then
// fills the address table the builders read. A test therefore calls Table first, runs the
// builders, and judges each result with OnOperatorHost.
class SessionKeyAddresses : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    // A failed ASSERT in SetUp makes gtest skip the test body, so no builder runs against a
    // half-set configuration.
    ASSERT_TRUE(ClientConfig::LoadText(R"({"web":{"operatorHost":"operator.test"}})", error)) << error;
    cGlobalInfos::_g_strLoginPassword = kKey;
    cWWWManager::st_url = kBase;
  }
  void TearDown() override {
    // These are statics that outlive the fixture; left filled, they would leak a hostile table or
    // the key into the next test.
    cWWWManager::_listURLList.clear();
    cWWWManager::st_url.clear();
    cGlobalInfos::_g_strLoginPassword.clear();
    ClientConfig::ResetForTests();
    EngineTest::TearDown();
  }
  // Every table entry as the web base plus the server's path (as the table
  // and the guild goods message set them), or the path alone.
  static void Table(const std::string& entry) {
    // Filling all the slots with one entry means a builder meets it whichever WEBURL index it
    // looks up.
    cWWWManager::_listURLList.assign(static_cast<std::size_t>(WEBURL::COUNT), entry);
  }
  // The address goes to the operator's host: the authority right after the
  // scheme is the host and port, nothing else, and no space or control byte.
  static bool OnOperatorHost(const std::string& url) {
    const std::string prefix = std::string(kBase);
    if (url.rfind(prefix, 0) != 0) return false;
    if (url.size() > prefix.size() && std::string("/?#").find(url[prefix.size()]) == std::string::npos) return false;
    // The bytes are read as unsigned because, where char is signed, those from 0x80 up would be
    // negative and count as control bytes.
    for (unsigned char c : url)
      if (c <= 0x20 || c == 0x7F) return false;
    return true;
  }
};

using Builder = std::function<std::optional<std::string>()>;

// A form with empty fields.
template <class Form>
Form* AForm() {
  return platform::GameObject::Create("Form")->AddComponent<Form>();
}

// The password change form's address with the posted form after it: the form
// carries the key.
std::optional<std::string> Posted(const char* which) {
  auto post = PanelPWChange::ChangePost(which, "old123", "new456");
  if (!post) return std::nullopt;
  // The form is joined on so that the host check and the search for the key cover both parts in
  // one string.
  return post->url + "&" + post->form.Encode();
}

// Each builds its address through the code that sends it.
const std::vector<std::pair<const char*, Builder>>& Builders() {
  // The list is built once, but each lambda runs anew on every call and so sees the table as it
  // stands then.
  static const std::vector<std::pair<const char*, Builder>> builders = {
      {"web ranking", [] {
         // This one reports a refusal as an empty string; turning it into nullopt lets the loops
         // treat all builders alike.
         std::string url = Rank::Url();
         return url.empty() ? std::nullopt : std::optional<std::string>(std::move(url));
       }},
      {"photo upload page", [] { return PanelUserInfo::PhotoUploadUrl(cWWWManager::Get_Url(WEBURL::REQ_PHOTO_UPLOAD_PC)); }},
      {"store receipt check", [] {
         TavriNetwork::InappLogInfo info;
         info.productId = "gold_1";
         return IAPManager::CheckUrl(info);
       }},
      {"guild receipt check", [] {
         // Same call as the store check; only the product id differs, and it is the one the guild
         // web payment below uses.
         TavriNetwork::InappLogInfo info;
         info.productId = "gm30_g";
         return IAPManager::CheckUrl(info);
       }},
      {"guild web payment", [] { return Guild::GuildBuySelector::WebPayUrl("gm30_g"); }},
      {"safe box", [] { return SafePasswordMemory::Url(cWWWManager::Get_Url(WEBURL::REQ_LOGIN_BOX), "1234", "38"); }},
      {"safe box from the lobby", [] { return MainPopupReq::SafeLoginUrl(cWWWManager::Get_Url(WEBURL::REQ_LOGIN_BOX), "1234", "38"); }},
      {"phone code", [] { return PanelWhatsappVerification::CheckUrl("6281"); }},
      {"phone verification", [] { return PanelWhatsappVerification::SendUrl("6281234", "081234"); }},
      {"web shop balance", [] { return WebShop::BalanceUrl(); }},
      {"macro report", [] { return DetectMacro::ReportUrl({{{"Main", platform::Vector3(10, 20, 0)}, 4}}); }},
      {"account link check", [] { return AForm<Popup_ConvertEnterInfo>()->CheckLinkUrl(); }},
      {"account link confirmation", [] { return AForm<Popup_ConvertEnterInfo>()->ConfirmLinkUrl(); }},
      {"account link check with a phone", [] { return AForm<Popup_ConvertEnterInfo_Whatsapp>()->CheckLinkUrl(); }},
      {"account link confirmation with a phone", [] { return AForm<Popup_ConvertEnterInfo_Whatsapp>()->ConfirmLinkUrl(); }},
      {"account link code", [] { return AForm<Popup_ConvertEnterInfo_Whatsapp>()->OTPSendUrl(); }},
      {"password change", [] { return Posted("REQ_CHANGE_PASSWORD"); }},
      {"safe box password change", [] { return Posted("REQ_CHANGE_BOX_PASSWORD"); }},
  };
  return builders;
}

TEST_F(SessionKeyAddresses, NoHostilePathTakesTheKeyElsewhere) {
  // Appended to the base, "@evil.test/steal.php" would turn "operator.test:8080" into user info
  // and evil.test into the host. The NUL case passes its length of 4, since a plain literal would
  // end at "/x".
  const std::string hostile[] = {
      "@evil.test/steal.php", "//evil.test/x",  "\\\\evil.test/x",    "\\evil.test",       "%40evil.test/x",
      ".evil.test/x",         ":80@evil.test/", "https://evil.test/x", "x@evil.test/",      "/a b",
      " /x",                  "/x\r\nHost: evil.test", "/x\tq",       std::string("/x\0y", 4), ":8080evil/x",
  };
  for (const std::string& path : hostile) {
    for (const std::string& entry : {std::string(kBase) + path, path}) {
      Table(entry);
      for (const auto& [what, build] : Builders()) {
        SCOPED_TRACE(std::string(what) + " from \"" + entry + "\"");
        const std::optional<std::string> url = build();
        // Refusing to build is a right answer here. The next test keeps a builder from passing by
        // refusing everything.
        if (!url) continue;
        EXPECT_TRUE(OnOperatorHost(*url)) << *url;
      }
    }
  }
}

TEST_F(SessionKeyAddresses, ThePathsOfTheOperatorCarryTheKey) {
  // The three shapes are no query, an open query ending in "&", and a bare "?", so parameters have
  // to be joined on correctly after each.
  for (const std::string& path : {std::string("/web/page.php"), std::string("/web/page.php?a=1&"), std::string("/web/page.php?")}) {
    Table(kBase + path);
    for (const auto& [what, build] : Builders()) {
      SCOPED_TRACE(std::string(what) + " from \"" + path + "\"");
      const std::optional<std::string> url = build();
      // ASSERT rather than EXPECT, as the lines below dereference the optional.
      ASSERT_TRUE(url.has_value());
      EXPECT_TRUE(OnOperatorHost(*url)) << *url;
      EXPECT_NE(url->find(kKey), std::string::npos) << *url;
    }
  }
  // The host in another letter case is the same host; a lookalike is not.
  Table("HTTP://Operator.TEST:8080/web/x.php");
  // Only has_value is checked, because OnOperatorHost compares letter case exactly and would
  // reject this spelling.
  EXPECT_TRUE(SessionAddress::With("t", cWWWManager::Get_Url(WEBURL::REQ_LOGIN) + "?").has_value());
  // In turn: the operator's name as a mere prefix, as a mere suffix, a scheme other than http, a
  // bracketed IPv6 host, and a port with a letter in it.
  for (const char* other : {"http://operator.test.evil.test/x", "http://evil-operator.test/x", "ftp://operator.test/x",
                            "http://[::1]/x", "http://operator.test:80x/x"}) {
    Table(other);
    EXPECT_FALSE(SessionAddress::With("t", cWWWManager::Get_Url(WEBURL::REQ_LOGIN) + "?").has_value()) << other;
  }
  // Without a configured operator host nothing carries the key.
  ClientConfig::ResetForTests();
  // The path is a good one and the key is still set, so the missing host is the only reason left
  // to refuse.
  Table(std::string(kBase) + "/web/page.php");
  for (const auto& [what, build] : Builders()) EXPECT_FALSE(build().has_value()) << what;
}

}  // namespace
