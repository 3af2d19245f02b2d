#include "comm/web/AssetBundles.h"
#include "platform/engine/Scene.h"
#include "tests/comm/web/WebFixture.h"

namespace {

using testsupport::HttpReply;

class AssetBundleTest : public webtest::WebTest {
 protected:
  void SetUp() override {
    WebTest::SetUp();
    AssetBundleManager::ResetForTests();
    host = platform::GameObject::Create("loader")->AddComponent<platform::Behaviour>();
  }
  void Page(const std::string& gcode, const std::string& url, int version) {
    pages[gcode] = "{\"jsonrtn0\":\"0\",\"jsonrtn1\":\"" + url + "\",\"jsonrtn2\":\"" + std::to_string(version) + "\"}";
  }
  void Serve() {
    server.Route("GET", "/web/req_assetmain.php", [this](const testsupport::RecordedRequest& r) {
      return HttpReply{200, {}, pages[r.queryValues.at("gcode")]};
    });
  }
  void RunJob(std::shared_ptr<WebHeaderResult> job) {
    auto c1 = host->StartCoroutine(WebHeaderResult::LoadDataHeader(job, "common", WebHeaderResult::VersionPageUrl("00"), nullptr));
    ASSERT_TRUE(RunUntil([&] { return !c1.running(); }));
    auto c2 = host->StartCoroutine(WebHeaderResult::LoadDataHeader(job, "main", WebHeaderResult::VersionPageUrl("BG"), nullptr));
    ASSERT_TRUE(RunUntil([&] { return !c2.running(); }));
  }
  platform::Behaviour* host = nullptr;
  std::map<std::string, std::string> pages;
};

TEST_F(AssetBundleTest, HeadSizesThenOneDownloadAtATimeAndVersionKeyedCache) {
  server.Route("HEAD", "/b/common", HttpReply{200, {}, std::string(300, 'x')});
  server.Route("GET", "/b/common", HttpReply{200, {}, R"({"assets":{"LoginBGM":"login_bgm"}})"});
  server.Route("HEAD", "/b/main", HttpReply{200, {}, std::string(100, 'y')});
  server.Route("GET", "/b/main", HttpReply{200, {}, R"({"assets":{}})"});
  Page("00", server.Url("/b/common"), 3);
  Page("BG", server.Url("/b/main"), 5);
  Serve();

  auto job = std::make_shared<WebHeaderResult>();
  RunJob(job);
  EXPECT_EQ(job->loadCount, 2);
  EXPECT_EQ(job->m_sizeSum, 400);
  EXPECT_THROW(job->Progress(), std::logic_error);
  auto pass = host->StartCoroutine(WebHeaderResult::LoadAllData(job, false));
  std::size_t maxInFlight = 0;
  ASSERT_TRUE(RunUntil([&] {
    maxInFlight = std::max(maxInFlight, platform::Transfer::InFlight());
    return !pass.running();
  }));
  EXPECT_EQ(maxInFlight, 1u);
  EXPECT_FLOAT_EQ(job->Progress(), 1.0f);
  EXPECT_EQ(AssetBundleManager::loginBGM, "login_bgm");
  EXPECT_TRUE(BundleCache::IsVersionCached(server.Url("/b/common"), 3));
  const auto reqs = testsupport::RequestsUpToNow(server);
  std::vector<std::string> seen;
  for (const auto& r : reqs) seen.push_back(r.method + " " + r.path);
  EXPECT_EQ(seen, (std::vector<std::string>{"GET /web/req_assetmain.php", "HEAD /b/common", "GET /web/req_assetmain.php",
                                            "HEAD /b/main", "GET /b/common", "GET /b/main"}));

  // A later run (the process's loaded set emptied): cached versions are not
  // downloaded again, and "common" still gives the login music.
  WebHeaderResult::loadedURL.clear();
  AssetBundleManager::loginBGM.reset();
  const auto before = testsupport::RequestsUpToNow(server).size();
  auto again = std::make_shared<WebHeaderResult>();
  RunJob(again);
  EXPECT_EQ(again->loadCount, 0);
  EXPECT_EQ(testsupport::RequestsUpToNow(server).size(), before + 2);  // the two version pages only
  EXPECT_EQ(AssetBundleManager::loginBGM, "login_bgm");
}

TEST_F(AssetBundleTest, AlreadyLoadedBundleCountsAsDoneAndProgressReachesOne) {
  server.Route("HEAD", "/b/g1", HttpReply{200, {}, std::string(50, 'x')});
  server.Route("HEAD", "/b/g2", HttpReply{200, {}, std::string(150, 'x')});
  server.Route("GET", "/b/g2", HttpReply{200, {}, R"({"assets":{}})"});
  auto job = std::make_shared<WebHeaderResult>();
  auto h1 = host->StartCoroutine(WebHeaderResult::LoadGameDataHeader(job, "Game1", server.Url("/b/g1"), 1));
  ASSERT_TRUE(RunUntil([&] { return !h1.running(); }));
  auto h2 = host->StartCoroutine(WebHeaderResult::LoadGameDataHeader(job, "Game2", server.Url("/b/g2"), 2));
  ASSERT_TRUE(RunUntil([&] { return !h2.running(); }));
  WebHeaderResult::loadedURL.insert(server.Url("/b/g1") + "1");
  auto pass = host->StartCoroutine(WebHeaderResult::LoadAllData(job, true));
  ASSERT_TRUE(RunUntil([&] { return !pass.running(); }));
  EXPECT_FLOAT_EQ(job->Progress(), 1.0f);
  EXPECT_TRUE(AssetBundleManager::loadedBundleList.count("Game2"));
  EXPECT_FALSE(AssetBundleManager::RegisterBundle("Game2", "other", 9));
  EXPECT_EQ(AssetBundleManager::bundleLoadInfoList.at("Game2").version, 2);

  // A new "common" version empties the whole cache.
  EXPECT_TRUE(BundleCache::IsVersionCached(server.Url("/b/g2"), 2));
  server.Route("HEAD", "/b/common", HttpReply{200, {}, "x"});
  Page("00", server.Url("/b/common"), 9);
  Serve();
  auto c = host->StartCoroutine(WebHeaderResult::LoadDataHeader(job, "common", WebHeaderResult::VersionPageUrl("00"), nullptr));
  ASSERT_TRUE(RunUntil([&] { return !c.running(); }));
  EXPECT_FALSE(BundleCache::IsVersionCached(server.Url("/b/g2"), 2));
}

TEST_F(AssetBundleTest, BundleFetchedOverHttpsWhenWebBaseIsHttps) {
  cWWWManager::st_url = "https://web.test";
  EXPECT_EQ(BundleCache::SecureUrl("http://cdn.test/b"), "https://cdn.test/b");
  cWWWManager::st_url = "http://web.test";
  EXPECT_EQ(BundleCache::SecureUrl("http://cdn.test/b"), "http://cdn.test/b");
}

TEST_F(AssetBundleTest, ManagerStartsTheLoginAndLoadsRegisteredBundlesUntilMain) {
  std::string loaded;
  WebHooks::LoadLevel = [&](const std::string& s) { loaded = s; };
  platform::Files::WriteAllText(BundleCache::Folder() + "stale.bundle", "old");
  AssetBundleManager* mgr = nullptr;
  {
    platform::BuildScope scope;
    mgr = platform::GameObject::Create("bundles")->AddComponent<AssetBundleManager>();
    mgr->clearCache = true;
  }
  RunFrames(1);
  EXPECT_EQ(loaded, "Login");
  EXPECT_TRUE(platform::Files::List(BundleCache::Folder()).empty());

  server.Route("GET", "/b/g3", HttpReply{200, {}, R"({"assets":{"Table":"t"}})"});
  EXPECT_TRUE(AssetBundleManager::RegisterBundle("Game3", server.Url("/b/g3"), 4));
  auto check = AssetBundleManager::CheckBundleLoaded("Game3");
  ASSERT_TRUE(RunUntil([&] { return !check.running(); }));
  ASSERT_TRUE(AssetBundleManager::loadedBundleList.count("Game3"));
  AssetBundlePtr bundle = AssetBundleManager::loadedBundleList.at("Game3");
  EXPECT_EQ(bundle->LoadAsset("Table"), "t");
  auto unknown = AssetBundleManager::CheckBundleLoaded("Game9");
  EXPECT_FALSE(unknown.running());

  // A reply that is no bundle is neither loaded nor kept in the cache.
  server.Route("GET", "/b/g4", HttpReply{200, {}, "<html>gateway</html>"});
  AssetBundleManager::RegisterBundle("Game4", server.Url("/b/g4"), 1);
  auto broken = AssetBundleManager::CheckBundleLoaded("Game4");
  ASSERT_TRUE(RunUntil([&] { return !broken.running(); }));
  EXPECT_FALSE(AssetBundleManager::loadedBundleList.count("Game4"));
  EXPECT_FALSE(BundleCache::IsVersionCached(server.Url("/b/g4"), 1));

  platform::SceneRegistry::Register("Main", [](platform::Scene&) {});
  platform::SceneManager::LoadScene("Main");
  RunFrames(2);
  EXPECT_TRUE(AssetBundleManager::loadedBundleList.empty());
  EXPECT_TRUE(bundle->unloaded);
}

TEST_F(AssetBundleTest, FailedVersionPageCallsErrorAndOtherStatusStopsTheJob) {
  int errors = 0;
  auto job = std::make_shared<WebHeaderResult>();
  auto a = host->StartCoroutine(
      WebHeaderResult::LoadDataHeader(job, "common", server.Url("/missing"), [&] { ++errors; }));
  ASSERT_TRUE(RunUntil([&] { return !a.running(); }));
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(job->headerLoadSuccess);
  server.Route("GET", "/closed", HttpReply{200, {}, R"({"jsonrtn0":"-1"})"});
  auto b = host->StartCoroutine(WebHeaderResult::LoadDataHeader(job, "common", server.Url("/closed"), nullptr));
  ASSERT_TRUE(RunUntil([&] { return !b.running(); }));
  EXPECT_FALSE(job->headerLoadSuccess);
  const auto before = testsupport::RequestsUpToNow(server).size();
  auto c = host->StartCoroutine(WebHeaderResult::LoadDataHeader(job, "main", server.Url("/closed"), nullptr));
  EXPECT_FALSE(c.running());
  EXPECT_EQ(testsupport::RequestsUpToNow(server).size(), before);
  EXPECT_EQ(job->loadCount, 0);
}

TEST_F(AssetBundleTest, BundleWhoseSizeRequestFailsDoesNotShiftTheOthersOutOfThePass) {
  // No HEAD route for g1: its size request fails; g2's answers.
  server.Route("GET", "/b/g1", HttpReply{200, {}, R"({"assets":{}})"});
  server.Route("HEAD", "/b/g2", HttpReply{200, {}, std::string(150, 'x')});
  server.Route("GET", "/b/g2", HttpReply{200, {}, R"({"assets":{}})"});
  auto job = std::make_shared<WebHeaderResult>();
  auto h1 = host->StartCoroutine(WebHeaderResult::LoadGameDataHeader(job, "Game1", server.Url("/b/g1"), 1));
  ASSERT_TRUE(RunUntil([&] { return !h1.running(); }));
  auto h2 = host->StartCoroutine(WebHeaderResult::LoadGameDataHeader(job, "Game2", server.Url("/b/g2"), 2));
  ASSERT_TRUE(RunUntil([&] { return !h2.running(); }));
  EXPECT_EQ(job->m_sizeSum, 150);
  auto pass = host->StartCoroutine(WebHeaderResult::LoadAllData(job, true));
  ASSERT_TRUE(RunUntil([&] { return !pass.running(); }));
  EXPECT_TRUE(AssetBundleManager::loadedBundleList.count("Game1"));
  EXPECT_TRUE(AssetBundleManager::loadedBundleList.count("Game2"));
  EXPECT_FLOAT_EQ(job->Progress(), 1.0f);
}

TEST_F(AssetBundleTest, SizesThatAreNegativeOrWouldOverflowTheSumCountAsNoBytes) {
  const std::pair<const char*, const char*> heads[] = {
      {"/b/g1", "2000000000"}, {"/b/g2", "2000000000"}, {"/b/g3", "-5"}, {"/b/g4", "100"}};
  auto job = std::make_shared<WebHeaderResult>();
  int version = 0;
  for (const auto& [path, length] : heads) {
    server.Route("HEAD", path, HttpReply{200, {{"Content-Length", length}}, ""});
    ++version;
    auto h = host->StartCoroutine(
        WebHeaderResult::LoadGameDataHeader(job, "Game" + std::to_string(version), server.Url(path), version));
    ASSERT_TRUE(RunUntil([&] { return !h.running(); }));
  }
  EXPECT_EQ(job->loadCount, 4);
  EXPECT_EQ(job->m_sizeSum, 2000000100);
  EXPECT_EQ(job->m_sizeList, (std::vector<int>{2000000000, 0, 0, 100}));
}

}  // namespace
