// The social panels' ways out of the client, against the loopback main and web
// peers: the phone verification's device check, the social-network invite
// through the SDK stand-in, the click sound of the friend rows, and the photo
// upload from the device bridge's answer as a real multipart POST.

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "account/panels/AccountPanelsWiring.h"
#include "comm/socket/GameSocket.h"
#include "comm/web/PhotoUploads.h"
#include "comm/web/WebHooks.h"
#include "comm/web/cWWWManager.h"
#include "core/CoreHooks.h"
#include "core/JavaCallTest.h"
#include "core/cGlobalInfos.h"
#include "dispatch/handlers/SocialHandlers.h"
#include "lobby/social/PanelPhotos.h"
#include "lobby/social/PopupFriend.h"
#include "platform/services/Device.h"
#include "platform/services/Files.h"
#include "platform/services/MainThread.h"
#include "platform/services/SdkActivity.h"
#include "platform/services/SdkAnalytics.h"
#include "platform/ui/Screen.h"
#include "shell/ticker/MessageScroll.h"
#include "tests/lobby/social/SocialFixture.h"
#include "tests/shell/widgets/WidgetSound.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PeerWaits.h"

namespace {

using namespace lobbytest;
using testsupport::HttpReply;
using testsupport::RecordedRequest;

class SocialWebTest : public SocialPanelTest {
 protected:
  void SetUp() override {
    SocialPanelTest::SetUp();
    server.Start();
    auto list = cWWWManager::LoadUrlList(std::string(CASINO_SOURCE_DIR) + "/data/weburl.json");
    ASSERT_TRUE(list);
    auto* web = platform::GameObject::Create("WebRequestManager")->AddComponent<cWWWManager>();
    web->_urlListDomain = *list;
    web->InitializeURL(server.Url(""), server.Url("/p"));
    cGlobalInfos::_g_strLoginID = "player7";
  }
  void TearDown() override {
    platform::Transfer::AbortAll();
    server.Stop();
    cWWWManager::ResetForTests();
    SocialPanelTest::TearDown();
  }
  // Frames until pred holds, letting the peers' threads run (at most 10 s).
  bool WebUntil(const std::function<bool()>& pred) { return RunUntil(pred, 3000); }
  // The n-th request of the id the main peer received, running frames meanwhile:
  // a request written while an earlier write completes goes out in a later frame.
  testsupport::PeerMessage SentWithFrames(std::int32_t id, std::size_t n = 1) {
    EXPECT_TRUE(WebUntil([&] { return Seen(id).size() >= n; })) << "message " << id;
    auto sent = Sent(id);
    return sent.size() < n ? testsupport::PeerMessage{} : sent[n - 1];
  }

  testsupport::LoopbackHttpServer server;
};

// ---- Phone verification start ------------------------------------------------------

class VerificationTest : public SocialWebTest {
 protected:
  void SetUp() override {
    SocialWebTest::SetUp();
    AccountPanelsWiring::Install();
    server.Route("GET", "/web/req_whatsapp_device.php", [this](const RecordedRequest&) {
      return HttpReply{200, {}, reply};
    });
  }
  PanelUserInfo* OpenOwnWithVerify() {
    R_00_SHOW_USERINFO_FRAME02 m = Profile(1);
    m.stCONFIRM.nSTATE = 1;
    m.stCONFIRM.nTYPE = 75;
    return Open(m);
  }
  std::string reply;
};

TEST_F(VerificationTest, DeviceCheckWaitsForTheConnectionThenOpensByTheFirstValue) {
  PanelUserInfo* own = OpenOwnWithVerify();
  ASSERT_NE(own, nullptr);
  ASSERT_TRUE(own->btnVerify->gameObject()->activeSelf());

  // With the main connection down it asks for the connection info and waits.
  reply = R"({"jsonrtn0":"0","jsonrtn1":"ignored"})";
  GameSocket::isActive = false;
  own->btnVerify->Press();
  EXPECT_TRUE(Loading::IsShown());
  Frames(30);
  EXPECT_EQ(connectInfoRequests, std::vector<std::string>{cGlobalInfos::_g_strLoginID});
  EXPECT_EQ(testsupport::RequestsUpToNow(server).size(), 0u) << "nothing before the connection is up";
  GameSocket::isActive = true;
  ASSERT_TRUE(WebUntil([this] { return pm->IsOpen("WhatsappVerification"); }));
  const RecordedRequest check = server.Requests().at(0);
  EXPECT_EQ(check.query, "userid=" + platform::Device::deviceUniqueIdentifier());
  EXPECT_FALSE(Loading::IsShown());
  pm->Close("WhatsappVerification");
  Frames(30);
  // The scene manager's own notice of the connection that was down.
  if (pm->IsOpen("MessagePopup")) pm->Close("MessagePopup");
  Frames(30);

  // Any other first value opens the device notice; a reply that is not an object opens nothing.
  const std::pair<std::string, std::string> cases[] = {
      {R"(["0"])", ""},
      {"not json", ""},
      {R"({"jsonrtn0":"2"})", "WhatsappVerifyDevice"},
      {R"({"jsonrtn0":0})", "WhatsappVerification"},
  };
  for (const auto& [body, popup] : cases) {
    reply = body;
    const std::size_t before = server.RequestCount();
    own->OnWhatsappVerification();
    ASSERT_TRUE(WebUntil([&] { return server.RequestCount() > before && !Loading::IsShown(); })) << body;
    Frames(30);
    std::vector<std::string> stack{"UserInfo"};
    if (!popup.empty()) stack.push_back(popup);
    EXPECT_EQ(pm->StackIds(), stack) << body;
    if (!popup.empty()) pm->Close(popup);
    Frames(30);
  }
}

// ---- Social-network invite and the row click ---------------------------------------

class FriendInviteTest : public SocialPanelTest {
 protected:
  void SetUp() override {
    SocialPanelTest::SetUp();
    sns = std::make_shared<platform::FakeSocialNetwork>();
    platform::SocialNetwork::Set(sns);
  }
  void TearDown() override {
    platform::SocialNetwork::ResetForTests();
    SocialPanelTest::TearDown();
  }
  PopupFriend* OpenFriends() {
    R_00_SHOW_FRIENDFRAME01 show;
    show.nBTN_ADDFBFRIENDS = 1;
    Push(show);
    if (!Until([this] { return pm->IsOpen("Friend"); })) return nullptr;
    return pm->FindPopup("Friend")->GetComponent<PopupFriend>();
  }
  static std::string TickerLine() {
    MessageScroll* ticker = MessageScroll::Instance();
    if (!ticker || !ticker->m_isPlaying || ticker->m_msgQueue.empty()) return "";
    return ticker->m_msgQueue.front().msg;
  }
  std::shared_ptr<platform::FakeSocialNetwork> sns;
};

TEST_F(FriendInviteTest, InviteLogsInFirstAndTellsOnlyASentRequest) {
  PopupFriend* p = OpenFriends();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->btFacebookFriend->interactable());

  // A refused login opens no dialog.
  sns->nextLogin = {false, "denied", std::nullopt};
  p->btFacebookFriend->Press();
  EXPECT_EQ(sns->requestedPermissions, (std::vector<std::string>{"public_profile", "email"}));
  EXPECT_TRUE(sns->appRequests.empty());

  // Logged in now: the dialog asks with the fixed message; a cancel says nothing.
  sns->nextLogin = {false, "", platform::AccessToken{"token", "fb1"}};
  sns->appRequestResult = R"({"cancelled":true})";
  p->btFacebookFriend->Press();
  ASSERT_EQ(sns->appRequests.size(), 1u);
  EXPECT_EQ(sns->appRequests[0].message, "Select Friends");
  EXPECT_TRUE(sns->appRequests[0].to.empty());
  EXPECT_EQ(sns->appRequests[0].data, "");
  EXPECT_EQ(sns->appRequests[0].title, "");
  EXPECT_EQ(TickerLine(), "");

  // An error or an unreadable result says nothing either.
  sns->requestedPermissions.clear();
  sns->appRequestError = "network";
  p->OnFaceBookFriend();
  sns->appRequestError.clear();
  sns->appRequestResult = "<html>";
  p->OnFaceBookFriend();
  EXPECT_EQ(TickerLine(), "");
  EXPECT_TRUE(sns->requestedPermissions.empty()) << "already logged in";

  sns->appRequestResult = R"({"request":"77","to":["a","b"]})";
  p->OnFaceBookFriend();
  EXPECT_EQ(sns->appRequests.size(), 4u);
  EXPECT_EQ(TickerLine(), "Undangan Anda telah dikirim.");
}

TEST_F(FriendInviteTest, RowPicturesClickThenAskForTheProfile) {
  widgettest::MakeSound();
  PopupFriend* p = OpenFriends();
  ASSERT_NE(p, nullptr);
  R_00_REF_FRIENDLIST01 friends;
  friends.lFRIENDLIST.resize(1);
  friends.lFRIENDLIST[0].szNICK = "ann";
  Push(friends);
  R_00_REF_BLOCKLIST01 blocked;
  blocked.lBLOCKLIST.resize(1);
  blocked.lBLOCKLIST[0].szNICK = "troll";
  Push(blocked);
  Frames(2);
  platform::AudioRecorder::Clear();
  auto* friendRow = Find<MainRenewal::ItemFriend>();
  ASSERT_NE(friendRow, nullptr);
  friendRow->picture->GetComponentInChildren<platform::Button>()->Press();
  EXPECT_EQ(ReadRequest<S_00_REQ_USERINFO01>(WaitSent(S_00_REQ_USERINFO01::kId)).szNICK, "ann");
  LobbyServices::SetButtonLock(false);
  p->SetView(2);
  Frames(2);
  auto* blockRow = Find<ItemBlockUser>();
  ASSERT_NE(blockRow, nullptr);
  blockRow->picture->GetComponentInChildren<platform::Button>()->Press();
  EXPECT_EQ(ReadRequest<S_00_REQ_USERINFO01>(WaitSent(S_00_REQ_USERINFO01::kId, 2)).szNICK, "troll");
  EXPECT_EQ(widgettest::PlayedClips(), (std::vector<std::string>{"Click", "Click"}));
}

// ---- Photo upload from the device bridge -------------------------------------------

class PhotoUploadFlowTest : public SocialWebTest {
 protected:
  void SetUp() override {
    SocialWebTest::SetUp();
    JavaCallTest::ResetForTests();
    platform::AndroidActivity::ResetForTests();
    activity = std::make_shared<platform::FakeAndroidActivity>();
    platform::AndroidActivity::Set(activity);
    platform::Application::SetPlatform(platform::RuntimePlatform::Android);
    platform::GameObject::Create(JavaCallTest::kObjectName)->AddComponent<JavaCallTest>();
    platform::GameObject::Create("FileUpLoader")->AddComponent<FileUpLoader>();
    // The links the app fills: the bridge's picture goes to the uploader, whose
    // success asks for the photo state again.
    CoreHooks::UploadProfilePhoto = [](const std::string& path) {
      if (FileUpLoader* uploader = FileUpLoader::Instance()) uploader->wwwFileUpload(path);
    };
    WebHooks::RequestUserPhotoInfo = [] { SocialHandlers::req_UserPhotoInfo(); };
    // The device answers with a location whose first part is dropped; the rest,
    // relative, is opened from the working directory.
    const auto made = std::filesystem::temp_directory_path() / ("social-upload-" + std::to_string(::getpid()));
    std::filesystem::create_directories(made);
    folder = std::filesystem::relative(made, std::filesystem::current_path()).string();
  }
  void TearDown() override {
    SocialWebTest::TearDown();
    CoreHooks::ResetForTests();
    JavaCallTest::ResetForTests();
    platform::AndroidActivity::ResetForTests();
    platform::Application::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::shared_ptr<platform::FakeAndroidActivity> activity;
  std::string folder;
};

TEST_F(PhotoUploadFlowTest, GalleryPictureIsPostedAsTheExactMultipartFormThenTheStateIsAsked) {
  std::string picture("\x89PNG\r\n\x1a\n", 8);
  picture += std::string("\0\r\n--not a boundary\xff", 21);
  platform::Files::WriteAllText(folder + "/pick.png", picture);
  activity->AnswerCalls("GetPictureUri", {JavaCallTest::kObjectName, "SetPicturePath", "file:/" + folder + "/pick.png"});
  server.Route("POST", "/p/photo/upload.php", HttpReply{200, {}, "ok"});

  PanelUserInfo* own = Open(Profile(1));
  ASSERT_NE(own, nullptr);
  own->OnPhotoTab();
  SentWithFrames(S_00_REQ_PHOTOSTATE01::kId);
  ASSERT_TRUE(own->pSetPhoto->gameObject()->activeInHierarchy());
  own->pSetPhoto->gameObject()->transform()->Find("Gallery")->GetComponent<platform::Button>()->Press();
  ASSERT_EQ(activity->calls.back(), (platform::FakeAndroidActivity::CallRecord{"GetPictureUri", cGlobalInfos::_g_strLoginID}));
  ASSERT_TRUE(WebUntil([this] { return server.RequestCount() == 1; }));

  const RecordedRequest post = server.Requests().at(0);
  const std::string type = post.header("Content-Type").value_or("");
  const std::string mark = "multipart/form-data; boundary=";
  ASSERT_EQ(type.rfind(mark, 0), 0u) << type;
  const std::string boundary = type.substr(mark.size());
  ASSERT_FALSE(boundary.empty());
  EXPECT_EQ(post.body, "--" + boundary +
                           "\r\nContent-Disposition: form-data; name=\"fileupload\"; filename=\"" +
                           cGlobalInfos::_g_strLoginID + ".png\"\r\nContent-Type: image/png\r\n\r\n" + picture +
                           "\r\n--" + boundary + "--\r\n");

  // The success asks for the state again, which the tab then shows.
  SentWithFrames(S_00_REQ_PHOTOSTATE01::kId, 2);
  R_00_REF_PHOTOSTATE01 state;
  state.nCURRENTSTATE = 2;
  Push(state);
  EXPECT_EQ(own->pSetPhoto->T_RegistPhotoState->text, "Foto Anda ditolak.");
}

}  // namespace
