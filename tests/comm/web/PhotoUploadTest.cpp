/*
 * Checks how a picked file or a social profile picture reaches the photo upload page, and what is
 * shown when it does not. The fixture replaces the hooks with counters and lists, so that tests
 * can read the effects without any screen. A picked file is sent after a one-second wait. A
 * profile picture is first asked about with HEAD, and is downloaded, uploaded and its date stored
 * only when that date has changed.
 */
#include "comm/web/PhotoUploads.h"
#include "core/ClientConfig.h"
#include "platform/services/Prefs.h"
#include "platform/services/SecurePrefs.h"
#include "tests/comm/web/WebFixture.h"

namespace {

using testsupport::HttpReply;

class PhotoUploadTest : public webtest::WebTest {
 protected:
  void SetUp() override {
    WebTest::SetUp();
    // The uploaded file takes its name from this id: player7 becomes player7.png.
    cGlobalInfos::_g_strLoginID = "player7";
    WebHooks::RequestUserPhotoInfo = [this] { ++photoInfo; };
    WebHooks::LoadingOff = [this] { ++offs; };
    WebHooks::PushTicker = [this](const std::string& t, float) { ticker.push_back(t); };
    WebHooks::ShowMessage = [this](const std::string&, const std::string& t, std::function<void()>) {
      boxes.push_back(t);
    };
  }
  int photoInfo = 0, offs = 0;
  std::vector<std::string> ticker, boxes;
};

TEST_F(PhotoUploadTest, PickedFileGoesAsMultipartWithExactNames) {
  server.Route("POST", "/p/photo/upload.php", HttpReply{200, {}, "ok"});
  const std::string path = (dir / "pick.jpg").string();
  platform::Files::WriteAllText(path, "JPEGDATA");
  auto* up = platform::GameObject::Create("up")->AddComponent<FileUpLoader>();
  up->wwwFileUpload(path);
  RunFrames(5);
  EXPECT_EQ(testsupport::RequestsUpToNow(server).size(), 0u);  // after a one-second wait
  ASSERT_TRUE(RunUntil([&] { return offs == 1; }));
  const auto req = server.Requests().at(0);
  ASSERT_EQ(req.parts.size(), 1u);
  EXPECT_EQ(req.parts[0].name, "fileupload");
  EXPECT_EQ(req.parts[0].fileName, "player7.png");
  EXPECT_EQ(req.parts[0].contentType, "image/png");
  // The bytes go out as they were read; only the name and content type are set by the uploader.
  EXPECT_EQ(req.parts[0].data, "JPEGDATA");
  EXPECT_EQ(photoInfo, 1);

  // Empty path, empty file, failed upload.
  up->wwwFileUpload("");
  platform::Files::WriteAllText(path, "");
  up->wwwFileUpload(path);
  RunFrames(70);
  // The fixture's GetText returns the key itself, so the boxes hold text keys. Neither case
  // reaches the server.
  EXPECT_EQ(boxes, (std::vector<std::string>{"ERROR_UPLOAD", "ERROR_OPEN_FILE"}));
  server.Route("POST", "/p/photo/upload.php", HttpReply{500, {}, "no"});
  // Called directly with the bytes, which skips opening a file.
  up->StartCoroutine(up->FileUploadProcess("player7.png", {1, 2}));
  ASSERT_TRUE(RunUntil([&] { return offs == 2; }));
  ASSERT_EQ(ticker.size(), 1u);
  EXPECT_NE(ticker[0].find(", NAME=player7.png"), std::string::npos);
  // Only a successful upload asks for the photo info again, while the loading screen is hidden
  // after a failure as well.
  EXPECT_EQ(photoInfo, 1);
}

TEST_F(PhotoUploadTest, ProfilePictureCopiedOnlyWhenChanged) {
  std::string error;
  // Points the profile picture address at the test server, under its own /graph prefix.
  ASSERT_TRUE(ClientConfig::LoadText("{\"web\":{\"graphHost\":\"" + server.Url("/graph") + "\"}}", error));
  server.Route("HEAD", "/graph/fb1/picture", HttpReply{200, {{"Last-Modified", "Mon, 01 Jan 2024"}}, ""});
  server.Route("GET", "/graph/fb1/picture", HttpReply{200, {}, webtest::PngText(4, 4)});
  server.Route("POST", "/p/photo/upload.php", HttpReply{200, {}, "ok"});
  Config::setInt(CONFIGIDX::FACEBOOKLOGIN_BEFORE, 1);
  cFacebookPhotoUpload::ResetForTests();
  auto* fb = platform::GameObject::Create("fb")->AddComponent<cFacebookPhotoUpload>();
  // Without an id there is nothing to fetch, so no coroutine is returned.
  EXPECT_FALSE(fb->StartProcess());  // no social id
  cFacebookPhotoUpload::szFACEBOOKID = "fb1";
  auto run = fb->StartProcess();
  ASSERT_TRUE(run);
  ASSERT_TRUE(RunUntil([&] { return !run->running(); }));
  EXPECT_EQ(photoInfo, 1);
  EXPECT_EQ(platform::Prefs::GetString(cFacebookPhotoUpload::kDateKey), "Mon, 01 Jan 2024") << "a plain setting";
  EXPECT_FALSE(platform::SecurePrefs::HasKey(cFacebookPhotoUpload::kDateKey));
  const auto upload = server.Requests().back();
  ASSERT_EQ(upload.parts.size(), 1u);
  EXPECT_EQ(upload.parts[0].fileName, "player7.png");

  run = fb->StartProcess();  // unchanged: HEAD only
  ASSERT_TRUE(RunUntil([&] { return !run->running(); }));
  // The first run makes three requests, HEAD, GET and POST, and the second adds only its HEAD:
  // four in all.
  EXPECT_EQ(testsupport::RequestsUpToNow(server).size(), 4u);
  ClientConfig::ResetForTests();
}

}  // namespace

namespace {

// Both keys are plain settings; a value written through the signed wrapper by
// an earlier version is read once, moved, and then read plainly.
TEST_F(PhotoUploadTest, ProfileKeysArePlainSettingsAndSignedValuesMoveOnce) {
  for (const char* key : {cFacebookPhotoUpload::kDateKey, cGooglePhotoUpload::kUrlKey}) {
    SCOPED_TRACE(key);
    Config::Init();
    ASSERT_TRUE(platform::SecurePrefs::SetString(key, "old value"));
    // Reading is what moves the value: afterwards the signed copy is gone and the plain one holds
    // the same text.
    EXPECT_EQ(photoupload::StoredSetting(key), "old value");
    EXPECT_FALSE(platform::SecurePrefs::HasKey(key));
    EXPECT_EQ(platform::Prefs::GetString(key), "old value");
    // A store writes the plain copy only and must not bring the signed one back.
    photoupload::StoreSetting(key, "new value");
    EXPECT_EQ(photoupload::StoredSetting(key), "new value");
    EXPECT_EQ(platform::Prefs::GetString(key), "new value");
    EXPECT_FALSE(platform::SecurePrefs::HasKey(key));
  }
}

}  // namespace
