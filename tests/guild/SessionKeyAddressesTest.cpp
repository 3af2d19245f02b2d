// Every address that carries the session key, built from hostile server-given
// paths: none leaves the operator's web host with the key.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/panels/PhoneVerify.h"
#include "account/panels/SafePasswordPanels.h"
#include "comm/web/SessionAddress.h"
#include "comm/web/cWWWManager.h"
#include "core/ClientConfig.h"
#include "core/cGlobalInfos.h"
#include "guild/windows/GuildMake.h"
#include "lobby/MainPopupReq.h"
#include "lobby/ranking/PanelRank.h"
#include "lobby/shop/IAPManager.h"
#include "lobby/social/PanelUserInfo.h"

namespace {

constexpr const char* kBase = "http://operator.test:8080";
constexpr const char* kKey = "KEY-7";

class SessionKeyAddresses : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(ClientConfig::LoadText(R"({"web":{"operatorHost":"operator.test"}})", error)) << error;
    cGlobalInfos::_g_strLoginPassword = kKey;
    cWWWManager::st_url = kBase;
  }
  void TearDown() override {
    cWWWManager::_listURLList.clear();
    cWWWManager::st_url.clear();
    cGlobalInfos::_g_strLoginPassword.clear();
    ClientConfig::ResetForTests();
  }
  // Every table entry as the web base plus the server's path (as the table
  // and the guild goods message set them), or the path alone.
  static void Table(const std::string& entry) {
    cWWWManager::_listURLList.assign(static_cast<std::size_t>(WEBURL::COUNT), entry);
  }
  // The address goes to the operator's host: the authority right after the
  // scheme is the host and port, nothing else, and no space or control byte.
  static bool OnOperatorHost(const std::string& url) {
    const std::string prefix = std::string(kBase);
    if (url.rfind(prefix, 0) != 0) return false;
    if (url.size() > prefix.size() && std::string("/?#").find(url[prefix.size()]) == std::string::npos) return false;
    for (unsigned char c : url)
      if (c <= 0x20 || c == 0x7F) return false;
    return true;
  }
};

using Builder = std::function<std::optional<std::string>()>;

std::optional<std::string> NonEmpty(std::string url) {
  return url.empty() ? std::nullopt : std::optional<std::string>(std::move(url));
}

const std::vector<std::pair<const char*, Builder>>& Builders() {
  static const std::vector<std::pair<const char*, Builder>> builders = {
      {"web ranking", [] { return NonEmpty(Rank::Url()); }},
      {"photo upload page", [] { return PanelUserInfo::PhotoUploadUrl(cWWWManager::Get_Url(WEBURL::REQ_PHOTO_UPLOAD_PC)); }},
      {"store receipt check", [] {
         TavriNetwork::InappLogInfo info;
         info.productId = "gold_1";
         return IAPManager::CheckUrl(info);
       }},
      {"guild receipt check", [] {
         TavriNetwork::InappLogInfo info;
         info.productId = "gm30_g";
         return IAPManager::CheckUrl(info);
       }},
      {"guild web payment", [] { return Guild::GuildBuySelector::WebPayUrl("gm30_g"); }},
      {"safe box", [] { return SafePasswordMemory::Url(cWWWManager::Get_Url(WEBURL::REQ_LOGIN_BOX), "1234", "38"); }},
      {"safe box from the lobby", [] { return MainPopupReq::SafeLoginUrl(cWWWManager::Get_Url(WEBURL::REQ_LOGIN_BOX), "1234", "38"); }},
      {"phone code", [] { return NonEmpty(PanelWhatsappVerification::CheckUrl("6281")); }},
      // The web shop balance, the macro report and the account link pages
      // build their addresses through the same call.
      {"web shop balance", [] { return SessionAddress::With("web shop balance", cWWWManager::Get_Url(WEBURL::GET_USER_SILVER) + "?&"); }},
      {"macro report", [] { return SessionAddress::With("macro report", cWWWManager::Get_Url(WEBURL::SEND_MACRO_REPORT) + "?", "&clickList=%5B%5D"); }},
      {"account link", [] { return SessionAddress::With("account link", cWWWManager::Get_Url(WEBURL::REQ_CHECKLINK), "&txtaccount=a"); }},
  };
  return builders;
}

TEST_F(SessionKeyAddresses, NoHostilePathTakesTheKeyElsewhere) {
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
        if (!url) continue;
        EXPECT_TRUE(OnOperatorHost(*url)) << *url;
      }
    }
  }
}

TEST_F(SessionKeyAddresses, ThePathsOfTheOperatorCarryTheKey) {
  for (const std::string& path : {std::string("/web/page.php"), std::string("/web/page.php?a=1&"), std::string("/web/page.php?")}) {
    Table(kBase + path);
    for (const auto& [what, build] : Builders()) {
      SCOPED_TRACE(std::string(what) + " from \"" + path + "\"");
      const std::optional<std::string> url = build();
      ASSERT_TRUE(url.has_value());
      EXPECT_TRUE(OnOperatorHost(*url)) << *url;
      EXPECT_NE(url->find(kKey), std::string::npos) << *url;
    }
  }
  // The host in another letter case is the same host; a lookalike is not.
  Table("HTTP://Operator.TEST:8080/web/x.php");
  EXPECT_TRUE(SessionAddress::With("t", cWWWManager::Get_Url(WEBURL::REQ_LOGIN) + "?").has_value());
  for (const char* other : {"http://operator.test.evil.test/x", "http://evil-operator.test/x", "ftp://operator.test/x",
                            "http://[::1]/x", "http://operator.test:80x/x"}) {
    Table(other);
    EXPECT_FALSE(SessionAddress::With("t", cWWWManager::Get_Url(WEBURL::REQ_LOGIN) + "?").has_value()) << other;
  }
  // Without a configured operator host nothing carries the key.
  ClientConfig::ResetForTests();
  Table(std::string(kBase) + "/web/page.php");
  for (const auto& [what, build] : Builders()) EXPECT_FALSE(build().has_value()) << what;
}

}  // namespace
