// The small pieces of the shop: analytics events, the billing facade and its
// key, the web shop balance and the purchase progress popup.

#include <gtest/gtest.h>

#include "dispatch/handlers/LobbyHandlerLinks.h"
#include "platform/engine/Engine.h"
#include "wire/lobby/ShopMessages.h"
#include "tests/lobby/shop/ShopFixture.h"

namespace {

class ShopPiecesTest : public shoptest::ShopSceneTest {};
// An empty component that serves as the owner StartCoroutine needs.
class Host : public platform::Behaviour {};

// The code is matched as a whole string: "07" is domino, while "7" is unknown. An unknown code
// still logs an event, with nothing after the GAME_ENTER_ prefix.
TEST_F(ShopPiecesTest, GameEntryEventsNameTheGameOnlyWhileLoggedIn) {
  const std::pair<const char*, const char*> cases[] = {
      {"51", "GAME_ENTER_DAISAI"}, {"52", "GAME_ENTER_"}, {"07", "GAME_ENTER_DOMINO"}, {"7", "GAME_ENTER_"}};
  for (const auto& [code, name] : cases) {
    social->events.clear();
    FaceBookEventLogger::LogGameEnter(code);
    ASSERT_EQ(social->events.size(), 1u) << code;
    EXPECT_EQ(social->events[0].name, name);
    EXPECT_TRUE(social->events[0].parameters.empty());
    EXPECT_FALSE(social->events[0].valueToSum);
  }
  FaceBookEventLogger::LogUnlockAchievementEvent("Win 10 games");
  EXPECT_EQ(social->events.back().name, "fb_mobile_achievement_unlocked");
  EXPECT_EQ(social->events.back().parameters.at("fb_description"), "Win 10 games");
  FBE::InappResult(0);
  EXPECT_EQ(social->events.back().name, "fb_mobile_add_payment_info");
  // The result number travels as text, so 0 arrives as "0".
  EXPECT_EQ(social->events.back().parameters.at("fb_success"), "0");

  social->token.reset();  // logged out of the social network
  social->events.clear();
  FaceBookEventLogger::LogGameEnter("51");
  FBE::InappResult(1);
  EXPECT_TRUE(social->events.empty());
}

// The developer key and the fake are set before login, because entering Main is what starts
// attribution.
TEST_F(ShopPiecesTest, AttributionStartsInMainOnAndroidOnlyWithTheLoginId) {
  auto attribution = std::make_shared<platform::FakeAttribution>();
  platform::Attribution::Set(attribution);
  std::string error;
  ASSERT_TRUE(ClientConfig::LoadText(R"({"attribution":{"developerKey":"DEV-KEY-1"}})", error));
  LogInToMain();
  EXPECT_EQ(attribution->developerKey, "DEV-KEY-1");
  EXPECT_TRUE(attribution->started());
  cGlobalInfos::SetLoginID("player9");
  EXPECT_EQ(attribution->customerUserIds.back(), "player9");
  EXPECT_TRUE(attribution->events.empty()) << "no purchase or game event goes to attribution";

  // A second, unused fake shows that the module leaves attribution alone on another platform,
  // neither starting it nor handing over the key.
  auto other = std::make_shared<platform::FakeAttribution>();
  platform::Attribution::Set(other);
  platform::PlatformState::SetPlatform(platform::RuntimePlatform::LinuxPlayer);
  platform::GameObject::Create("A")->AddComponent<AppsflyerModule>();
  Frames(2);
  EXPECT_FALSE(other->started());
  EXPECT_EQ(other->developerKey, "");
}

TEST_F(ShopPiecesTest, TheBillingFacadeKeepsTheServerKeyAndDoesNoStoreWork) {
  LogInToMain();
  // The key is pushed twice to show that a later one replaces the earlier.
  R_00_DATA_IABKEY01 key;
  key.szLICENCEKEY = "KEY-A";
  Push(key);
  EXPECT_EQ(TavriIAB::inappKey, "KEY-A");
  key.szLICENCEKEY = "KEY-B";
  Push(key);
  EXPECT_EQ(TavriIAB::inappKey, "KEY-B");

  std::vector<TavriIAB::ProductDetail> costs;
  int actions = 0;
  auto* host = platform::GameObject::Create("Host")->AddComponent<Host>();
  // costs and actions are captured by address, which is fine as long as they outlive the
  // coroutine. It ends within StartCoroutine, so running() is already false on the next line.
  platform::Coroutine run = host->StartCoroutine(
      TavriIAB::InitAndCheckUncompletedItem({"gold_100", "gold_500"}, &costs, [&] { ++actions; }, [&] { ++actions; }));
  EXPECT_FALSE(run.running()) << "it ends in its first step";
  Frames(2);
  EXPECT_TRUE(costs.empty());
  EXPECT_EQ(actions, 0);
  EXPECT_TRUE(store->initializations.empty());
  EXPECT_TRUE(store->purchaseRequests.empty());
}

TEST_F(ShopPiecesTest, BalanceFetchReadsAWholeSixtyFourBitAmountAndKeepsItOnFailure) {
  // A fraction is cut off, while a sign, stray letters or an empty text reject the whole value.
  // 9000000000 needs more than 32 bits, and the twenty nines exceed the 64-bit maximum of about
  // 9.22e18.
  struct Case {
    std::string text;
    std::optional<std::int64_t> value;
  } cases[] = {{"1500", 1500}, {"1500.75", 1500}, {"9000000000", 9000000000LL}, {"", std::nullopt},
               {"-5", std::nullopt}, {"abc", std::nullopt}, {"12ab", std::nullopt},
               {"99999999999999999999", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(WebShop::ParseBalance(c.text), c.value) << c.text;

  LogInToMain();
  WebShop* shop = WebShop::g_Instance.get();
  ASSERT_NE(shop, nullptr);
  // The good reply has to come first: the three bad ones are then checked against the 9000000000
  // it left behind.
  const std::pair<std::string, int> replies[] = {{R"({"jsonrtn0":"9000000000"})", 1},
                                                  {R"({"jsonrtn0":"x1"})", 0},
                                                  {R"({"other":"5"})", 0},
                                                  {"not json", 0}};
  for (const auto& [reply, ok] : replies) {
    {
      // The lock is held just for the assignment. Kept through RunUntil, it would block the route
      // handler, and the reply being waited for would never come.
      std::lock_guard lock(codesMutex);
      balanceReply = reply;
    }
    // Cleared by hand before each fetch, otherwise the flag of the last one would end the wait at
    // once.
    shop->platinumEnd = false;
    shop->Get_Platinum();
    EXPECT_TRUE(shop->platinumStart);
    ASSERT_TRUE(RunUntil([&] { return shop->platinumEnd; })) << reply;
    EXPECT_EQ(shop->getPlatinumOK, ok) << reply;
    EXPECT_EQ(shop->Platinum, 9000000000LL) << "a failed fetch keeps the last balance";
  }
  auto requests = web.Requests();
  EXPECT_EQ(requests.back().query, "&sid=SESSION-1");

  // A second fetch cancels the first: only one result sets the flags.
  shop->platinumEnd = false;
  // Counted once earlier requests are answered, so the difference below belongs to the two new
  // fetches.
  const std::size_t before = testsupport::RequestsUpToNow(web).size();
  shop->Get_Platinum();
  shop->Get_Platinum();
  ASSERT_TRUE(RunUntil([&] { return shop->platinumEnd; }));
  Frames(30);
  // An upper bound and not an exact count, since the cancelled fetch may or may not have reached
  // the server.
  EXPECT_LE(testsupport::RequestsUpToNow(web).size() - before, 2u);
}

// Both calls to Set share one counter, so it shows which close went through as well as how often.
TEST_F(ShopPiecesTest, ProgressPopupUpdatesInPlaceAndClosesOnlyWhenAllowed) {
  LogInToMain();
  PopupManager* popups = PopupManager::Instance();
  int closed = 0;
  PanelInappProgress::Set("Checking", false, [&] { ++closed; });
  Frames(30);
  auto* panel = Find<PanelInappProgress>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->l_Message->text, "Checking");
  panel->OnClose();
  Frames(30);
  EXPECT_TRUE(popups->IsOpen("Inapp")) << "a popup opened without close ignores its button";
  EXPECT_EQ(closed, 0);

  // Replaces the text, the permission to close and the callback of the popup already open. The
  // final count of 1 comes from this callback, as the ignored press ran none.
  PanelInappProgress::Set("Done", true, [&] { ++closed; });
  Frames(30);
  EXPECT_EQ(platform::FindObjectsOfType<PanelInappProgress>().size(), 1u) << "no second popup";
  EXPECT_EQ(panel->l_Message->text, "Done");
  panel->OnClose();
  Frames(30);
  EXPECT_FALSE(popups->IsOpen("Inapp"));
  EXPECT_EQ(closed, 1);
  PanelInappProgress::Close();  // nothing open: nothing happens
}

}  // namespace
