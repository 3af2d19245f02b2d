/*
 * Checks two picture caches against the loopback server: one that holds textures in memory and
 * limits parallel downloads, and one that keeps files on disk with a text index. A test asks for a
 * picture, runs frames until its callback comes, and compares the server's request count to tell a
 * cached answer from a new download. The disk tests destroy the cache object and make a new one to
 * act as a restart. The pinned month matters there, because an index from another month is thrown
 * away.
 */
#include <atomic>
#include <chrono>

#include "comm/web/ImageCaches.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "tests/comm/web/WebFixture.h"

namespace {

using testsupport::HttpReply;
using testsupport::RecordedRequest;

class ImageCacheTest : public webtest::WebTest {};

TEST_F(ImageCacheTest, AtMostFiveDownloadsAndMobileDataGating) {
  // Six different pictures, one more than the cache downloads at once.
  for (int i = 0; i < 6; ++i)
    server.Route("GET", "/photo/" + std::to_string(i) + ".png", HttpReply{200, {}, webtest::PngText()});
  auto* cache = platform::GameObject::Create("photos")->AddComponent<TavriImageCache>();
  int done = 0;
  for (int i = 0; i < 6; ++i)
    cache->LoadTexture(std::to_string(i) + ".png", EPhotoType::Profile, [&](const TexturePtr&) { ++done; }, nullptr,
                       false, false);
  // No frame has run yet: five orders start inside LoadTexture itself and the sixth waits in the
  // queue.
  EXPECT_EQ(cache->currenProccessingCount, 5);
  EXPECT_EQ(cache->m_orderQueue.size(), 1u);
  EXPECT_EQ(platform::Transfer::InFlight(), 5u);
  ASSERT_TRUE(RunUntil([&] { return done == 6; }));
  // The last callback may come before the count has dropped, so two more frames run first.
  RunFrames(2);
  EXPECT_EQ(cache->currenProccessingCount, 0);

  // Served from memory: no new request.
  const auto before = testsupport::RequestsUpToNow(server).size();
  cache->LoadTexture("0.png", EPhotoType::Profile, [&](const TexturePtr&) { ++done; }, nullptr, false, false);
  // The callback for a stored picture runs inside the call, before any frame.
  EXPECT_EQ(done, 7);
  EXPECT_EQ(testsupport::RequestsUpToNow(server).size(), before);

  // On mobile data with the option off: refused unless forced.
  platform::Device::SetReachability(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
  Config::setInt(CONFIGIDX::OPTION_3GPHOTODOWN_CONFIRM, 0);
  int fails = 0;
  cache->LoadTexture("9.png", EPhotoType::Room, [](const TexturePtr&) {}, [&] { ++fails; }, false, false);
  cache->LoadTexture("", EPhotoType::Room, [](const TexturePtr&) {}, [&] { ++fails; }, true, false);
  // Both refusals run the failure action at once and queue nothing. The second is refused for its
  // empty name, even though it is forced.
  EXPECT_EQ(fails, 2);
  EXPECT_TRUE(cache->m_orderQueue.empty());
  cache->LoadTexture("a b/c.png", EPhotoType::Zoom, [](const TexturePtr&) {}, [&] { ++fails; }, true, true);
  ASSERT_TRUE(RunUntil([&] { return fails == 3; }));  // 404: one try, then the failure action
  // The slash in the name is escaped too, so a name can't add a folder to the path: "a b/c.png"
  // stays one segment.
  EXPECT_EQ(server.Requests().back().target, "/photowait/zoomphoto/a%20b%2Fc.png");
}

TEST_F(ImageCacheTest, UrlFormMergesQueuedOrders) {
  server.Route("GET", "/pic.png", HttpReply{200, {}, webtest::PngText()});
  auto* cache = platform::GameObject::Create("photos")->AddComponent<TavriImageCache>();
  cache->maxProccessingCount = 0;  // hold everything in the queue
  int done = 0;
  auto first = cache->LoadTexture(server.Url("/pic.png"), [&](const TexturePtr&) { ++done; }, nullptr);
  auto second = cache->LoadTexture(server.Url("/pic.png"), [&](const TexturePtr&) { ++done; }, nullptr);
  // The first order for an address returns a handle. A second one for the same address joins it
  // and returns nothing, but its callback still runs.
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  cache->maxProccessingCount = 5;
  cache->LoadTexture(server.Url("/pic.png"), [&](const TexturePtr&) { ++done; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return done == 3; }));
  // Three callbacks are served by a single request, including the order made after the limit was
  // raised.
  EXPECT_EQ(testsupport::RequestsUpToNow(server).size(), 1u);
}

TEST_F(ImageCacheTest, SceneLoadDropsPhotosAndQueuedOrders) {
  server.Route("GET", "/photo/a.png", HttpReply{200, {}, webtest::PngText()});
  auto* cache = platform::GameObject::Create("photos")->AddComponent<TavriImageCache>();
  TexturePtr got;
  cache->LoadTexture("a.png", EPhotoType::Profile, [&](const TexturePtr& t) { got = t; }, nullptr, false, false);
  ASSERT_TRUE(RunUntil([&] { return got != nullptr; }));
  // A limit of zero keeps the b.png order in the queue, so the scene load finds one stored picture
  // and one waiting order.
  cache->maxProccessingCount = 0;
  bool late = false;
  cache->LoadTexture("b.png", EPhotoType::Profile, [&](const TexturePtr&) { late = true; }, nullptr, false, false);
  platform::SceneRegistry::Register("Main", [](platform::Scene&) {});
  platform::SceneManager::LoadScene("Main");
  RunFrames(2);
  // The test still holds the pointer, so the object exists, but the scene load has ended the
  // texture behind it. Holders must check alive rather than null.
  EXPECT_FALSE(got->alive);
  EXPECT_TRUE(cache->m_stored.empty());
  EXPECT_TRUE(cache->m_orderQueue.empty());
  EXPECT_FALSE(late);
}

class LocalCacheTest : public webtest::WebTest {
 protected:
  LocalImageCache* NewCache() {
    auto* c = platform::GameObject::Create("local")->AddComponent<LocalImageCache>();
    RunFrames(1);  // Start reads the index
    return c;
  }
  void SetUp() override {
    WebTest::SetUp();
    SetMonth(3);
  }
  void TearDown() override {
    platform::Time::SetNowProvider(nullptr);
    WebTest::TearDown();
  }
  // The 15th keeps the date well away from both ends of the month.
  static void SetMonth(unsigned month) {
    using namespace std::chrono;
    platform::Time::PinToday(sys_days{year{2026} / month / 15});
  }
};

TEST_F(LocalCacheTest, DiskCacheSurvivesRestartAndIndexKeepsCommaUrls) {
  server.Route("GET", "/banner", HttpReply{200, {}, webtest::PngText(3, 1)});
  // Index lines have the form address,number. This address has a comma of its own, so the number
  // must be taken after the last comma.
  const std::string url = server.Url("/banner?a=1,2");
  LocalImageCache* cache = NewCache();
  int got = 0;
  cache->LoadTexture(url, [&](const TexturePtr& t) {
    // The width of 3 tells this picture from the default one, which is 2 wide.
    EXPECT_EQ(t->width, 3);
    ++got;
  });
  ASSERT_TRUE(RunUntil([&] { return got == 1; }));
  const std::string table = cache->TablePath();
  // Destroying the object drops what it holds in memory, so the next cache must read the index
  // from disk.
  platform::DestroyImmediate(cache->gameObject());

  // A bad line among good ones is skipped, not the end of the index.
  platform::Files::AppendText(table, "no separator here\n");
  platform::Files::AppendText(table, "http://x/y,notanumber\n");
  platform::Files::AppendText(table, "http://x/later,7\n");

  cache = NewCache();
  EXPECT_EQ(cache->m_localImageData.at(url), 1);
  EXPECT_EQ(cache->m_localImageData.at("http://x/later"), 7);
  const auto requests = testsupport::RequestsUpToNow(server).size();
  cache->LoadTexture(url, [&](const TexturePtr& t) {
    EXPECT_EQ(t->width, 3);
    ++got;
  });
  // The picture comes from its file inside the call, with no frame and no request.
  EXPECT_EQ(got, 2);
  EXPECT_EQ(testsupport::RequestsUpToNow(server).size(), requests);

  // The next picture's number never reuses one in the index.
  server.Route("GET", "/other", HttpReply{200, {}, webtest::PngText()});
  cache->LoadTexture(server.Url("/other"), [&](const TexturePtr&) { ++got; });
  ASSERT_TRUE(RunUntil([&] { return got == 3; }));
  // The highest number in the index is 7, from the line added above, so the next one is 8 although
  // this cache had saved only number 1.
  EXPECT_EQ(cache->m_localImageData.at(server.Url("/other")), 8);
  platform::DestroyImmediate(cache->gameObject());

  // Another month wipes the index and the pictures.
  SetMonth(4);
  cache = NewCache();
  EXPECT_TRUE(cache->m_localImageData.empty());
  EXPECT_TRUE(platform::Files::List(cache->ImagePath()).empty());
  // The index file begins with its month, so a wiped index is that line alone.
  EXPECT_EQ(platform::Files::ReadAllText(cache->TablePath()), "4\n");
}

TEST_F(LocalCacheTest, AFailedDownloadCallsBackWithNoPictureAndAMissingFileIsFetchedAgain) {
  LocalImageCache* cache = NewCache();
  int calls = 0;
  // Starts as a real texture, so the null check below proves that the callback delivered a null.
  TexturePtr got = std::make_shared<platform::Texture>();
  cache->LoadTexture(server.Url("/missing"), [&](const TexturePtr& t) {
    got = t;
    ++calls;
  });
  ASSERT_TRUE(RunUntil([&] { return calls == 1; }));
  EXPECT_EQ(got, nullptr);
  // A failed download leaves no entry, so the index never points to a picture that was not saved.
  EXPECT_TRUE(cache->m_localImageData.empty());

  // An indexed picture whose file was removed is downloaded again.
  server.Route("GET", "/banner", HttpReply{200, {}, webtest::PngText(2, 1)});
  const std::string url = server.Url("/banner");
  cache->LoadTexture(url, [&](const TexturePtr&) { ++calls; });
  ASSERT_TRUE(RunUntil([&] { return calls == 2; }));
  // Removes the files but not the entries in m_localImageData, so the entry for this address now
  // points to nothing.
  platform::Files::DeleteAllIn(cache->ImagePath());
  cache->LoadTexture(url, [&](const TexturePtr& t) {
    got = t;
    ++calls;
  });
  ASSERT_TRUE(RunUntil([&] { return calls == 3; }));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->width, 2);
}

}  // namespace
