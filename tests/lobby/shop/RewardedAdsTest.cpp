// Rewarded ads against the loopback main peer, the web peer's reward check
// and the fake ad network: serial keys, loading, showing, the reward check
// with its repeats, and the button states.

#include <gtest/gtest.h>

#include "lobby/shop/RewardedAds.h"
#include "platform/services/Device.h"
#include "tests/lobby/shop/ShopFixture.h"
#include "wire/lobby/RankingMessages.h"
#include "wire/lobby/ShopMessages.h"

namespace {

using maintest::ReadRequest;

// Fixture that puts a fake ad network and a scripted reward check under the real GoogleAdsManager.
// Tests play the main peer through Key and State, the ad network through ads->Emit, and the web
// host through Codes, then look at the manager, the button and the recorded requests.
class RewardedAdsTest : public shoptest::ShopSceneTest {
 protected:
  // The fake network, the API level, the check URL and the ad unit id are all in place before
  // LogInToMain, because the manager starts with the scene Main and asks for its first key there.
  void SetUp() override {
    ShopSceneTest::SetUp();
    ads = std::make_shared<platform::FakeRewardedAds>();
    platform::RewardedAds::Set(ads);
    platform::Device::SetAndroidApiLevel(30);
    Config::setInt(CONFIGIDX::LANGUAGE, 0);
    // Each request takes one code from the front of the queue, and an empty queue answers "9". So
    // Codes({"4"}) gives 4, 9, 9 and so on.
    web.Route("GET", "/admob", [this](const testsupport::RecordedRequest&) {
      std::lock_guard lock(codesMutex);
      std::string code = adCodes.empty() ? "9" : adCodes.front();
      if (!adCodes.empty()) adCodes.pop_front();
      return testsupport::HttpReply{200, {}, "{\"jsonrtn0\" : \"" + code + "\"}"};
    });
    SetUrl(WEBURL::REQ_ADMOB, web.Url("/admob"));
    std::string error;
    ASSERT_TRUE(ClientConfig::LoadText(R"({"ads":{"rewardedUnitId":"unit-1"}})", error));
    AcceptLogs();
    LogInToMain();
    manager = Find<GoogleAdsManager>();
    ASSERT_NE(manager, nullptr);
    Frames(2);
  }
  void TearDown() override {
    // The fakes sit in process-wide slots, so they are reset here or the next test would inherit
    // them.
    platform::RewardedAds::ResetForTests();
    platform::Device::ResetForTests();
    ShopSceneTest::TearDown();
  }
  // Plays the main peer handing out a serial key, the message that lets the manager load an ad.
  void Key(const std::string& key) {
    R_00_ADOP_SERIALKEY m;
    m.szSERIALKEY = key;
    Push(m);
  }
  void State(int state) {
    R_00_ADOP_STATE m;
    m.nBTNSTATE = state;
    Push(m);
  }
  // Replaces whatever is still queued. The lock is needed because the web route pops the same
  // queue while it answers a request.
  void Codes(std::vector<std::string> codes) {
    std::lock_guard lock(codesMutex);
    adCodes.assign(codes.begin(), codes.end());
  }
  // A snapshot that waits for nothing, which suits polling inside RunUntil. To prove that no
  // further request comes, use AdChecksUpToNow instead.
  std::vector<std::string> AdChecks() const { return AdChecksIn(web.Requests()); }
  // Once every request the client made was answered.
  std::vector<std::string> AdChecksUpToNow() const { return AdChecksIn(testsupport::RequestsUpToNow(web)); }
  // Collects the callkey of the reward checks in the order received, leaving out requests to other
  // paths. A check without a callkey makes at() throw, which fails the test.
  static std::vector<std::string> AdChecksIn(const std::vector<testsupport::RecordedRequest>& requests) {
    std::vector<std::string> out;
    for (auto& r : requests)
      if (r.path == "/admob") out.push_back(r.queryValues.at("callkey"));
    return out;
  }
  RewardVideo* Button() { return manager->rewardVideo.get(); }

  std::shared_ptr<platform::FakeRewardedAds> ads;
  GoogleAdsManager* manager = nullptr;
  std::deque<std::string> adCodes;
};

// Follows one ad through its whole life: key, first check, load, show, reward, credit, and the
// request for the next key.
TEST_F(RewardedAdsTest, AKeyLoadsAnAdWhoseRewardIsCheckedAndCredited) {
  ASSERT_NE(Button(), nullptr) << "the button registers itself";
  EXPECT_EQ(ads->initializeCount, 1);
  EXPECT_GE(Sent(241).size(), 1u) << "Init asks for a key";
  EXPECT_TRUE(ads->loads.empty()) << "no ad before a new key";

  Codes({"4"});  // the first check after Init is not repeated
  Key("K1");
  // webCallBackInit turns false once the check that follows the first key is done. Waiting for it
  // keeps that check apart from the ones a reward triggers.
  ASSERT_TRUE(RunUntil([&] { return !manager->webCallBackInit; }));
  EXPECT_EQ(ads->loads, std::vector<std::string>{"unit-1"});
  // The idle frames leave time for a repeat to go out, so the single K1 found afterwards means
  // that none was sent.
  Frames(40);
  EXPECT_EQ(AdChecksUpToNow(), std::vector<std::string>{"K1"});

  ads->Emit(platform::AdEvent::Loaded);
  EXPECT_TRUE(manager->isADReady);
  EXPECT_EQ(ads->verificationUserId, "K1");
  EXPECT_EQ(ads->verificationCustomData, "K1");

  State(1);
  EXPECT_TRUE(Button()->rewardBtn->interactable());
  Button()->OnReward();
  EXPECT_EQ(ads->showCount, 1);
  EXPECT_FALSE(Loading::IsShown());

  // Not credited yet three times, then credited: four requests in all.
  Codes({"4", "4", "4", "0"});
  // Init has already asked for a key, so the count is taken before the reward. The wait below then
  // needs a new request and is not met by an old one.
  const std::size_t keysAsked = Sent(241).size();
  ads->Emit(platform::AdEvent::UserEarnedReward);
  // Five in all: the one check after the key and the four for the reward.
  ASSERT_TRUE(RunUntil([&] { return AdChecks().size() == 5; }));
  ASSERT_TRUE(RunUntil([&] { return !Button()->rewardBtn->interactable(); }));
  EXPECT_TRUE(Button()->gameObject()->activeSelf()) << "greyed out, still shown";
  auto refresh = ReadRequest<S_00_REQ_REFRESHASSET01>(WaitSent(100));
  EXPECT_EQ(refresh.nTYPE, 0);
  WaitSent(241, keysAsked + 1);  // the next ad asks for a new key first
  EXPECT_EQ(manager->webCallBackCount, 0);
  EXPECT_TRUE(manager->isADReady) << "the last ad's flag stays until the next load";
}

// Code "4" means not credited yet. Five are queued although four requests are expected, so a fifth
// request would still get a "4" and show up in the count.
TEST_F(RewardedAdsTest, ARewardCheckAnsweredNotYetStopsAfterFourRequests) {
  Codes({"9"});
  Key("K1");
  ASSERT_TRUE(RunUntil([&] { return !manager->webCallBackInit; }));
  ads->Emit(platform::AdEvent::Loaded);
  Codes({"4", "4", "4", "4", "4"});
  // Taken after the first check has ended, so the difference counts the reward's requests alone.
  const std::size_t before = AdChecks().size();
  ads->Emit(platform::AdEvent::UserEarnedReward);
  ASSERT_TRUE(RunUntil([&] { return AdChecks().size() == before + 4; }));
  Frames(120);
  EXPECT_EQ(AdChecksUpToNow().size(), before + 4);
  // Message 100 is the asset refresh. It follows a credited reward, and here no credit came.
  EXPECT_TRUE(Sent(100).empty());
}

// Goes through three reasons for not showing an ad, telling the boxes apart by title. The boxes
// are closed between the cases so that the list holds just the newest one.
TEST_F(RewardedAdsTest, PressesThatCannotShowAnAdExplainWhy) {
  auto boxes = [&] {
    std::vector<std::string> out;
    for (auto* box : platform::FindObjectsOfType<PanelMessagePopup>(false)) out.push_back(box->_info.title);
    return out;
  };
  Button()->OnReward();
  Frames(20);
  EXPECT_EQ(boxes(), std::vector<std::string>{"No AD"});
  PopupManager::Instance()->AllClose();
  Frames(20);

  platform::Device::SetAndroidApiLevel(19);
  // The ready flag is set by hand to get past the "No AD" answer, so that the old API level is
  // what stops the press.
  manager->isADReady = true;
  Button()->OnReward();
  Frames(20);
  EXPECT_EQ(boxes(), std::vector<std::string>{"INDO_COMMON_NOTICE"});
  PopupManager::Instance()->AllClose();
  Frames(20);

  // Ready from an earlier ad but nothing loaded: 9 s under the blocker, then the box.
  platform::Device::SetAndroidApiLevel(30);
  Button()->OnReward();
  EXPECT_TRUE(Loading::IsShown());
  // 545 frames at 60 a second are about 9.08 s, just past the 9 s wait.
  Frames(9 * 60 + 5);
  EXPECT_EQ(boxes(), std::vector<std::string>{"Video Loading Error"});
  EXPECT_EQ(ads->showCount, 0);
}

TEST_F(RewardedAdsTest, ServerStatesDriveTheButtonUnlessTheFeatureIsOff) {
  // Counted before the states are pushed, because the wait further down expects one more key
  // request than this.
  const std::size_t asked = Sent(241).size();
  State(0);
  EXPECT_FALSE(Button()->gameObject()->activeSelf());
  State(2);
  EXPECT_TRUE(Button()->gameObject()->activeSelf());
  EXPECT_FALSE(Button()->rewardBtn->interactable());
  State(1);
  EXPECT_TRUE(Button()->rewardBtn->interactable());
  WaitSent(241, asked + 1);

  manager->bIsUsingAdOP = false;
  State(0);
  EXPECT_TRUE(Button()->gameObject()->activeSelf()) << "ignored with the feature off";
}

TEST_F(RewardedAdsTest, TheKeyWaitGivesUpAfterTenSeconds) {
  // 660 frames are 11 s, one second beyond the limit on waiting for a key.
  Frames(11 * 60);
  Key("LATE");
  Frames(30);
  EXPECT_TRUE(ads->loads.empty()) << "the wait ended; a late key loads nothing by itself";
  EXPECT_TRUE(Button()->rewardBtn->interactable()) << "the button keeps its state";
}

// The player's press waits for the ad under the blocker; a game's lobby hiding
// the home view with the button meanwhile does not cancel the ad.
TEST_F(RewardedAdsTest, TheAdAskedForShowsAfterTheHomeViewHides) {
  Codes({"9"});
  Key("K1");
  ASSERT_TRUE(RunUntil([&] { return !manager->webCallBackInit; }));
  // With the flag set and nothing loaded, the press neither fails with "No AD" nor shows an ad at
  // once. It waits under the blocker.
  manager->isADReady = true;  // from an earlier ad; the new one still loads
  Button()->OnReward();
  EXPECT_TRUE(Loading::IsShown());
  TavriSceneManager::lastGameLobbySceneCode = "36";
  TavriSceneManager::Instance()->SetScene("Lobby");
  Frames(30);
  // The ad arrives while the button's view is hidden. The show and the lifted blocker below prove
  // that the wait does not depend on that view being active.
  ads->Emit(platform::AdEvent::Loaded);
  Frames(2);
  EXPECT_EQ(ads->showCount, 1);
  EXPECT_FALSE(Loading::IsShown());
}

}  // namespace
