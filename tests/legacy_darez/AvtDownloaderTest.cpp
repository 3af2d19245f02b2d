// Avatar requests: the mobile-data rule, cached pictures, the ten active
// requests and the waiting ones, cancelling, the fetch through the photo
// cache (success and failure both release the record), and the picture
// cache's eviction.

#include "legacy_darez/media/AvtDownloader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "comm/web/ImageCaches.h"
#include "tests/comm/web/WebFixture.h"
#include "wire/lobby/ProfileMessages.h"

namespace {

using platform::GameObject;
using platform::WidgetTexture;
using testsupport::HttpReply;

class AvtDownloaderTest : public webtest::WebTest {
 protected:
  void SetUp() override {
    WebTest::SetUp();
    AvtDownloader::ResetForTests();
    auto me = std::make_shared<R_00_REF_MAINMYINFO01>();
    me->szID = "me01";
    cGlobalInfos::_g_pacMainMyInfo = me;
    platform::Device::SetReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    photos = GameObject::Create("photos")->AddComponent<TavriImageCache>();
    avatars = GameObject::Create("avatars")->AddComponent<AvtDownloader>();
    RunFrames(1);
  }
  void TearDown() override {
    cGlobalInfos::_g_pacMainMyInfo.reset();
    AvtDownloader::ResetForTests();
    WebTest::TearDown();
  }
  WidgetTexture* NewWidget(const std::string& name = "w") {
    return GameObject::Create(name)->AddComponent<WidgetTexture>();
  }
  // As the reply and profile panels ask: a photo when the name is not empty.
  void Request(const std::string& name, WidgetTexture* w, int sex = 0) {
    avatars->reqAvatar(false, !name.empty(), false, name, nullptr, w, 64, 64, false, false, sex, false);
  }
  int Taken() const {
    int n = 0;
    for (const auto& r : avatars->reqKeep) n += r->actionMode != 0;
    return n;
  }
  static std::string Shown(const WidgetTexture* w) { return w->mainTexture ? w->mainTexture->name : ""; }
  TavriImageCache* photos = nullptr;
  AvtDownloader* avatars = nullptr;
};

TEST_F(AvtDownloaderTest, MobileDataRuleDecidesWhatIsQueued) {
  struct Case {
    const char* what;
    platform::NetworkReachability net;
    int setting;  // OPTION_3GPHOTODOWN_CONFIRM when the downloader starts
    std::string name;
    int sex;
    bool queued;
    const char* shown;
  } cases[] = {
      {"wifi, setting off", platform::NetworkReachability::ReachableViaLocalAreaNetwork, 0, "a.png", 0, true, "K_MAN"},
      {"mobile, setting off", platform::NetworkReachability::ReachableViaCarrierDataNetwork, 0, "a.png", 1, false,
       "K_WOMAN"},
      {"mobile, setting off, own picture", platform::NetworkReachability::ReachableViaCarrierDataNetwork, 0,
       "me01.png", 0, true, "K_MAN"},
      {"mobile, setting on", platform::NetworkReachability::ReachableViaCarrierDataNetwork, 1, "a.png", 2, true,
       "K_WOMAN"},
      {"no photo name", platform::NetworkReachability::ReachableViaLocalAreaNetwork, 1, "", 0, false, "K_MAN"},
  };
  photos->maxProccessingCount = 0;  // nothing downloads: only what is queued counts
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Config::setInt(CONFIGIDX::OPTION_3GPHOTODOWN_CONFIRM, c.setting);
    avatars->Start();
    avatars->Reset();
    platform::Device::SetReachability(c.net);
    WidgetTexture* w = NewWidget();
    Request(c.name, w, c.sex);
    EXPECT_EQ(avatars->keepCount, c.queued ? 1 : 0);
    EXPECT_EQ(avatars->isProcessingUITexture(w), c.queued);
    EXPECT_EQ(Shown(w), c.shown);
    EXPECT_EQ(w->width, 64);
  }
  // The player's choice is stored and applies at once.
  avatars->Reset();
  platform::Device::SetReachability(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
  avatars->Set_3GPhotoDownload(true);
  EXPECT_EQ(Config::getInt(CONFIGIDX::OPTION_3GPHOTODOWN_CONFIRM), 1);
  Request("b.png", NewWidget());
  EXPECT_EQ(avatars->keepCount, 1);
  avatars->Set_3GPhotoDownload(false);
  EXPECT_EQ(Config::getInt(CONFIGIDX::OPTION_3GPHOTODOWN_CONFIRM), 0);
  Request("c.png", NewWidget());
  EXPECT_EQ(avatars->keepCount, 1);
}

TEST_F(AvtDownloaderTest, CachedPictureIsAppliedTrimmedAndTakesNoRecord) {
  auto picture = std::make_shared<platform::Texture>(4, 4);
  picture->name = "cached";
  ASSERT_TRUE(AnyTexCache::TexListAdd("c.png", picture));
  GameObject* receiver = GameObject::Create("receiver");
  std::vector<std::string> got;
  receiver->AddComponent<platform::Behaviour>()->RegisterMessage("OnPicture", [&](const platform::Value& v) {
    const auto& arg = v.as<stDownloadedEventArg>();
    got.push_back(arg.name + ":" + arg.tex->name);
  });
  WidgetTexture* w = NewWidget();
  avatars->reqAvatar(false, true, false, "c.png", nullptr, w, 170, 170, false, false, 0, true, receiver, "OnPicture");
  EXPECT_EQ(w->mainTexture, picture);
  EXPECT_EQ(w->uvRect.x, 0.01f);
  EXPECT_EQ(w->uvRect.width, 0.98f);
  EXPECT_EQ(w->material->shader(), AvtDownloader::kShader);
  EXPECT_EQ(w->width, 170);
  EXPECT_EQ(got, std::vector<std::string>{"c.png:cached"});
  EXPECT_EQ(Taken(), 0);
  EXPECT_EQ(avatars->keepCount, 0);

  // A refresh skips the cache: the placeholder shows and the request is queued.
  photos->maxProccessingCount = 0;
  avatars->reqAvatar(false, true, true, "c.png", nullptr, w, 64, 64, false, false, 0, true);
  EXPECT_EQ(Shown(w), "K_MAN");
  EXPECT_EQ(w->uvRect.width, 1.0f);
  EXPECT_EQ(avatars->keepCount, 1);
}

TEST_F(AvtDownloaderTest, EleventhRequestWaitsUntilAnActiveOneIsReleased) {
  photos->maxProccessingCount = 0;  // fetches stay in the photo queue
  std::vector<WidgetTexture*> ws;
  for (int i = 0; i < 12; ++i) {
    ws.push_back(NewWidget());
    Request("p" + std::to_string(i) + ".png", ws.back());
  }
  EXPECT_EQ(avatars->actionCount, 10);
  EXPECT_EQ(avatars->keepCount, 12);
  EXPECT_EQ(avatars->reqKeep[10]->actionMode, -1);
  EXPECT_EQ(avatars->reqKeep[11]->actionMode, -1);

  // Cancelling a waiting request marks it; it stays until it has been active.
  EXPECT_TRUE(avatars->SetBreakUITexture(ws[11]));
  EXPECT_TRUE(avatars->SetBreakUITexture(ws[3]));
  EXPECT_FALSE(avatars->SetBreakUITexture(NewWidget()));
  RunFrames(7);  // one pass: the cancelled active one is marked finished
  EXPECT_EQ(avatars->keepCount, 12);
  RunFrames(7);  // the next pass releases it and starts the oldest waiting one
  EXPECT_EQ(avatars->keepCount, 11);
  EXPECT_FALSE(avatars->isProcessingUITexture(ws[3]));
  EXPECT_EQ(avatars->reqKeep[3]->actionMode, 0);
  EXPECT_EQ(avatars->reqKeep[10]->actionMode, 1);
  EXPECT_EQ(avatars->reqKeep[11]->actionMode, -1);
  EXPECT_EQ(avatars->actionCount, 10);

  // A request moved to another widget follows it.
  WidgetTexture* other = NewWidget();
  EXPECT_TRUE(avatars->ChangeUITexture(ws[0], other));
  EXPECT_TRUE(avatars->isProcessingUITexture(other));
  EXPECT_FALSE(avatars->isProcessingUITexture(ws[0]));
}

TEST_F(AvtDownloaderTest, FetchAppliesAndCachesThePhotoAndReleasesTheRecordEitherWay) {
  // The replies wait until the test has cancelled one request, so no fetch can
  // finish before that on a fast or a busy machine.
  auto gate = std::make_shared<std::atomic<bool>>(false);
  auto held = [gate](HttpReply reply) {
    return [gate, reply](const testsupport::RecordedRequest&) {
      for (int i = 0; i < 500 && !gate->load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return reply;
    };
  };
  server.Route("GET", "/photo/ok.png", held(HttpReply{200, {}, webtest::PngText(3, 3)}));
  server.Route("GET", "/photo/gone.png", held(HttpReply{404, {}, ""}));
  server.Route("GET", "/photo/cut.png", held(HttpReply{200, {}, webtest::PngText(5, 5)}));
  WidgetTexture* ok = NewWidget("ok");
  WidgetTexture* gone = NewWidget("gone");
  WidgetTexture* cut = NewWidget("cut");
  Request("ok.png", ok, 0);
  Request("gone.png", gone, 1);
  Request("cut.png", cut, 0);
  RunFrames(7);  // the first pass starts the fetches
  EXPECT_TRUE(avatars->reqKeep[0]->isDownloading);
  avatars->SetBreakUITexture(cut);
  gate->store(true);
  ASSERT_TRUE(RunUntil([&] { return avatars->keepCount == 0; }));
  EXPECT_EQ(avatars->actionCount, 0);

  ASSERT_TRUE(ok->mainTexture);
  EXPECT_EQ(ok->mainTexture->width, 3);
  EXPECT_EQ(AnyTexCache::TexListFind("ok.png"), ok->mainTexture);
  EXPECT_EQ(Shown(gone), "K_WOMAN");
  EXPECT_FALSE(AnyTexCache::TexListFind("gone.png"));
  EXPECT_EQ(Shown(cut), "K_MAN");

  // The next request for the same photo is served from the cache.
  WidgetTexture* again = NewWidget();
  Request("ok.png", again);
  EXPECT_EQ(again->mainTexture, ok->mainTexture);
  EXPECT_EQ(avatars->keepCount, 0);
}

TEST_F(AvtDownloaderTest, PictureCacheEvictsTheLeastRecentlyUsed) {
  auto pic = [](const std::string& n) {
    auto t = std::make_shared<platform::Texture>(1, 1);
    t->name = n;
    return t;
  };
  for (int i = 0; i < AnyTexCache::MAX_TEX; ++i) ASSERT_TRUE(AnyTexCache::TexListAdd("n" + std::to_string(i), pic("x")));
  EXPECT_EQ(AnyTexCache::TexListGetEmptyIndex(), -1);
  for (int i = 0; i < AnyTexCache::MAX_TEX; ++i) AnyTexCache::texList[i].accessTime = 100.0f + i;
  AnyTexCache::texList[7].accessTime = 50;  // looked up longest ago
  AnyTexCache::texList[9].accessTime = 50;  // as old, but later in the table
  ASSERT_TRUE(AnyTexCache::TexListAdd("new", pic("new")));
  EXPECT_EQ(AnyTexCache::TexListGetIndex("new"), 7);
  EXPECT_EQ(AnyTexCache::TexListGetIndex("n7"), -1);
  EXPECT_GE(AnyTexCache::TexListGetIndex("n9"), 0);

  // Adding a name already held replaces its entry in place.
  ASSERT_TRUE(AnyTexCache::TexListAdd("n3", pic("second")));
  EXPECT_EQ(AnyTexCache::TexListGetIndex("n3"), 3);
  EXPECT_EQ(AnyTexCache::TexListFind("n3")->name, "second");

  AnyTexCache::TexListDelete("n4", false);  // looks for "n4.png"
  EXPECT_GE(AnyTexCache::TexListGetIndex("n4"), 0);
  AnyTexCache::TexListDelete("n4");
  EXPECT_EQ(AnyTexCache::TexListGetIndex("n4"), -1);
  EXPECT_EQ(AnyTexCache::TexListGetEmptyIndex(), 4);
  EXPECT_FALSE(AnyTexCache::TexListAdd("", pic("e")));
}

TEST_F(AvtDownloaderTest, FileNameForFileCacheKeepsAThreeLetterExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"face.jpg", "face.jpg"}, {"face", "face.png"}, {".png", ".png"},
      {"a.b", "a.b.png"},       {"ab", "ab.png"},     {"photo.jpeg", "photo.jpeg.png"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(AvtDownloader::GetFileNameForFileCache(in), out) << in;
}

}  // namespace
