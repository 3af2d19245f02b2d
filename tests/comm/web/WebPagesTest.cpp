/*
 * Checks the readers that turn simple HTML or JSON pages into version, reward and app list values.
 * Most of the tests hand the page text straight to a reader; the game list test goes through the
 * server and then looks at the shared list in webAppInfos. That list is static, so the fixture
 * clears it after each test.
 */
#include "comm/web/TavriWeb.h"
#include "comm/web/WebPages.h"
#include "tests/comm/web/WebFixture.h"

namespace {

using testsupport::HttpReply;

class WebPagesTest : public webtest::WebTest {
 protected:
  void TearDown() override {
    webAppInfos::ResetForTests();
    WebTest::TearDown();
  }
};

TEST_F(WebPagesTest, OlderPagesReadFromHtmlOrJson) {
  auto* go = platform::GameObject::Create("pages");
  auto* version = go->AddComponent<webVersion>();
  // Attributes on the body tag are accepted, and the line breaks, tabs and spaces around the text
  // are dropped.
  EXPECT_TRUE(version->ReadHtml("<html><body class=x>\n\t 1.2.3 \r\n</body></html>"));
  EXPECT_EQ(version->versionConfirm, "1.2.3");
  EXPECT_FALSE(version->ReadHtml("no body"));
  EXPECT_TRUE(version->ReadJson(R"({"jsonrtn0":"Y"})"));
  EXPECT_EQ(version->versionConfirm, "Y");
  EXPECT_EQ(webVersion::ReadJsonValues("<html>"), std::nullopt);

  auto* reward = go->AddComponent<webFacebookRewardInfo>();
  EXPECT_TRUE(reward->ReadHtml("<body>2|500 gold</body>"));
  EXPECT_EQ(reward->_nBtnSet, 2);
  EXPECT_EQ(reward->_strReward, "500 gold");
  // The reward needs both the button number and the text, so one value is refused.
  EXPECT_FALSE(reward->ReadJson(R"({"jsonrtn0":"1"})"));
  EXPECT_TRUE(reward->ReadJson(R"({"jsonrtn0":"1","jsonrtn1":"x"})"));
  EXPECT_EQ(reward->_nBtnSet, 1);

  // Each app takes nine fields, so these 18 make two apps. The second field is the state: O counts
  // as open and X does not.
  EXPECT_TRUE(webAppInfos::ReadHtml("<body>A1|O|a|b|c|d|http://i/1|d1|d2|B2|X|a|b|c|d|http://i/2|d1|d2</body>"));
  EXPECT_EQ(webAppInfos::appList.size(), 2u);
  EXPECT_EQ(webAppInfos::OpenCount(), 1);
  ASSERT_TRUE(webAppInfos::GetApp("B2"));
  EXPECT_EQ(webAppInfos::GetApp("B2")->iconUrl, "http://i/2");
  int raised = 0;
  webAppInfos::onIconLoaded.Add([&](const APP_STATE&) { ++raised; });
  webAppInfos::SetIcon("A1", std::make_shared<platform::Texture>(1, 1));
  // One of the two apps still has no icon.
  EXPECT_FALSE(webAppInfos::IsAllIconLoaded());
  webAppInfos::SetIcon("B2", std::make_shared<platform::Texture>(1, 1));
  EXPECT_TRUE(webAppInfos::IsAllIconLoaded());
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(TavriWeb::ParseHTML("<body>t</body>"), "t");
}

TEST_F(WebPagesTest, GameListFeedsTheAppList) {
  std::string item = "{";
  // Builds the nine values v0 to v8 that one app needs; the last, v8, ends up in desc2.
  for (int i = 0; i < 9; ++i) item += std::string(i ? "," : "") + "\"jsonrtn" + std::to_string(i) + "\":\"v" + std::to_string(i) + "\"";
  item += "}";
  server.Route("GET", "/apps", HttpReply{200, {}, "{\"gamelist\":[" + item + "]}"});
  server.Route("GET", "/broken", HttpReply{200, {}, "{\"gamelist\":[{\"jsonrtn0\":\"x\"}]}"});
  auto ok = TavriWeb::LoadGameList(server.Url("/apps"));
  ASSERT_TRUE(RunUntil([&] { return ok->answer.has_value(); }));
  // The answer is only a result code; the apps themselves go to webAppInfos.
  EXPECT_EQ(*ok->answer, std::vector<std::string>{"0"});
  ASSERT_EQ(webAppInfos::appList.size(), 1u);
  EXPECT_EQ(webAppInfos::appList[0].desc2, "v8");
  auto bad = TavriWeb::LoadGameList(server.Url("/broken"));
  ASSERT_TRUE(RunUntil([&] { return bad->answer.has_value(); }));
  EXPECT_EQ((*bad->answer)[0], "-1");
  // An item with one value instead of nine fails the whole reply, and the earlier list stays.
  EXPECT_EQ(webAppInfos::appList.size(), 1u);  // unchanged
}

}  // namespace
