/*
 * Checks what Device reports about the platform and machine, which links it agrees to open, and
 * how it records vibrations and passes on a quit request. Device, Files and Engine are used
 * through static functions whose settings outlast a single call, so the fixture resets all three
 * after each test. The link tests switch on recording first and then compare the whole list of
 * opened URLs, so a refused link that was recorded anyway, or a wrong order, fails as well.
 */
#include "platform/services/Device.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/engine/Engine.h"
#include "platform/services/Files.h"

namespace platform {
namespace {

class DeviceTest : public ::testing::Test {
 protected:
  // dir is a member, so it is constructed before SetUp and destroyed after TearDown, by which time
  // the path has been reset.
  void SetUp() override { Files::SetPersistentDataPath(dir.path()); }
  void TearDown() override {
    Device::ResetForTests();
    Files::ResetForTests();
    Engine::Reset();
  }
  testing::TempDir dir;
};

TEST_F(DeviceTest, FactsOfThisBuildAndAndroidLevel) {
  EXPECT_EQ(Device::platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_FALSE(Device::isMobilePlatform());
  EXPECT_EQ(Device::deviceType(), DeviceType::Desktop);
  EXPECT_EQ(Device::androidApiLevel(), -1);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(Device::operatingSystem().rfind("Linux", 0), 0u);
  EXPECT_FALSE(Device::deviceName().empty());
  EXPECT_FALSE(Device::deviceModel().empty());
  // The mobile answer follows the platform set here: false above for LinuxPlayer, true below for
  // Android.
  Device::SetPlatform(RuntimePlatform::Android);
  Device::SetAndroidApiLevel(33);
  EXPECT_EQ(Device::androidApiLevel(), 33);
  EXPECT_TRUE(Device::isMobilePlatform());
  Device::SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST_F(DeviceTest, UniqueIdentifierIsStablePerMachineAndApp) {
  const std::string id = Device::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(Device::deviceUniqueIdentifier(), id);
  // The app identifier goes into the result, so two apps on one machine get different identifiers.
  Device::SetAppIdentifier("another-app");
  EXPECT_NE(Device::deviceUniqueIdentifier(), id);
}

TEST_F(DeviceTest, OpenUrlTakesOnlyHttpAndHttpsTheStoreFormAlsoTheStoresScheme) {
  Device::SetRecordOpenedUrls(true);
  struct {
    const char* url;
    bool opened;
    bool openedAsStorePage;
  } cases[] = {
      {"https://example.com/page?a=1&b=2", true, true},
      {"http://example.com", true, true},
      {"HTTPS://EXAMPLE.COM", true, true},
      {"market://details?id=com.example.app", false, true},
      {"MARKET://search?q=pname:x", false, true},
      {"market://", false, false},
      {"market://a b", false, false},
      {"file:///etc/passwd", false, false},
      {"javascript:alert(1)", false, false},
      {"intent://x", false, false},
      {"--help", false, false},
      {"https://", false, false},
      {"https://a b", false, false},
      {"https://a\nb", false, false},
      {"", false, false},
  };
  // Filled in the order of the calls. Three URLs pass OpenURL and five pass OpenStoreURL, so eight
  // entries are expected, with each web URL appearing twice in a row.
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    EXPECT_EQ(Device::OpenURL(c.url), c.opened) << c.url;
    if (c.opened) expected.push_back(c.url);
    EXPECT_EQ(Device::OpenStoreURL(c.url), c.openedAsStorePage) << c.url;
    if (c.openedAsStorePage) expected.push_back(c.url);
  }
  EXPECT_EQ(Device::openedUrls(), expected);
}

TEST_F(DeviceTest, OpenMailTakesOnlyMailtoLinks) {
  Device::SetRecordOpenedUrls(true);
  // The scheme matches in either case, something must follow it, and a space or line break refuses
  // the whole link.
  struct {
    const char* url;
    bool opened;
  } cases[] = {
      {"mailto:help@example.test", true}, {"MAILTO:a@b.test?subject=Hi", true}, {"mailto:", false},
      {"mailto:a b@c.test", false},      {"mailto:a@b.test\n", false},        {"https://example.com", false},
      {"--help", false},                  {"", false},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    EXPECT_EQ(Device::OpenMail(c.url), c.opened) << c.url;
    // Must agree with OpenMail on every link. The expected list has one entry per accepted link,
    // so this call may not record anything itself.
    EXPECT_EQ(Device::IsMailLink(c.url), c.opened) << c.url;
    if (c.opened) expected.push_back(c.url);
  }
  EXPECT_EQ(Device::openedUrls(), expected);
}

TEST_F(DeviceTest, VibrationsAreRecordedWithTheirFrames) {
  EXPECT_TRUE(Device::vibrations().empty());
  Device::Vibrate();
  // Two steps lie between the vibrations, so their frame numbers differ by 2. Only the difference
  // is compared, which leaves the starting frame open.
  Engine::Step(1.0 / 60);
  Engine::Step(1.0 / 60);
  Device::Vibrate();
  const auto frames = Device::vibrations();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1] - frames[0], 2u);
  Device::ResetForTests();
  EXPECT_TRUE(Device::vibrations().empty());
}

TEST_F(DeviceTest, QuitAsksTheEngine) {
  EXPECT_FALSE(Engine::quitRequested());
  // Quit returns to its caller and leaves a request in the engine, so the test can go on and read
  // it.
  Device::Quit();
  EXPECT_TRUE(Engine::quitRequested());
}

}  // namespace
}  // namespace platform
