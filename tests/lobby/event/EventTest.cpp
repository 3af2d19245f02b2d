// Events, notices and banners: the link-type table in both places, the home
// banner strip with its pictures and 5 s paging, and the popup "Event" with
// its two tabs, on the real scene "Main" against the loopback main peer.

#include <gtest/gtest.h>

#include <optional>

#include "comm/web/ImageCaches.h"
#include "core/ClientConfig.h"
#include "lobby/MainPopupReq.h"
#include "lobby/MainReq.h"
#include "lobby/event/EventLinks.h"
#include "lobby/event/EventPages.h"
#include "lobby/event/EventWiring.h"
#include "lobby/event/MainEventBanner.h"
#include "lobby/event/PanelEvent.h"
#include "platform/services/Device.h"
#include "tests/comm/web/WebFixture.h"
#include "tests/lobby/chat/ChatSceneFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "wire/lobby/EventMessages.h"
#include "wire/lobby/FriendMessages.h"
#include "wire/lobby/GiftMessages.h"
#include "wire/lobby/LobbyEntryMessages.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/QuestMessages.h"
#include "wire/lobby/RankingMessages.h"
#include "wire/lobby/SafeBoxMessages.h"
#include "wire/lobby/ShopMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace {

using namespace lobbytest;

// Shared by the loaded configuration and OperatorPage(), so links built from it count as operator
// pages.
constexpr const char* kOperatorHost = "web.operator.test";

// One entry of an event, banner or notice list. The type decides what a click does; the link
// matters to the types that open an address.
st00_NOTICE_ITEM Item(int type, const std::string& image, const std::string& link = "") {
  st00_NOTICE_ITEM item;
  item.nLINKTYPE = type;
  item.szIMG_LINK = image;
  item.szURL_LINK = link;
  return item;
}

// Gives the event code a configured operator host, a picture server, an image cache and a recorder
// for opened addresses. Tests push server lists, click, and then compare the messages sent, the
// addresses opened and the popups left open.
class EventTest : public ChatSceneTest {
 protected:
  void SetUp() override {
    ChatSceneTest::SetUp();
    std::string error;
    // The pieces join to {"web":{"operatorHost":"web.operator.test"}}.
    ASSERT_TRUE(ClientConfig::LoadText(std::string(R"({"web":{"operatorHost":")") + kOperatorHost + "\"}}", error));
    EventWiring::Install();
    // A popup unrelated to events. Whether it survives a click tells an action that closes
    // everything from one that closes just the event popup.
    PopupRegistry::Register("Dummy", [](platform::Transform* parent) {
      auto* o = platform::GameObject::Create("Dummy", parent);
      o->AddComponent<platform::RectTransform>()->SetSizeDelta({200, 200});
      return o;
    });
    // The sole picture with a route, 4 by 2 pixels. A request for any other name, such as
    // missing.png, fails, and the banner test relies on that.
    server.Route("GET", "/pic/ok.png", {200, {}, webtest::PngText(4, 2)});
    server.Start();
    // Pictures are loaded through this cache object; without it in the scene the picture checks
    // could not pass.
    platform::GameObject::Create("LocalImageCache")->AddComponent<LocalImageCache>();
    platform::Device::SetRecordOpenedUrls(true);
    // The peer answers no ping: the keep-alive must not end the session
    // during the long runs of paging.
    cGlobalInfos::_g_fPingTime = 1e6f;
    Frames(2);
  }
  void TearDown() override {
    // The ping time is static and outlives the fixture, so the long value must not leak into later
    // tests.
    cGlobalInfos::_g_fPingTime = 10;
    EventWiring::Uninstall();
    // The link-type test sets hooks that capture its local variables by reference. They must not
    // stay in place once that test has returned.
    EventLinks::ResetForTests();
    server.Stop();
    platform::Device::ResetForTests();
    ChatSceneTest::TearDown();
    ClientConfig::ResetForTests();
  }
  // The messages the client sends while acting.
  std::vector<testsupport::PeerMessage> SentBy(const std::function<void()>& act) {
    const std::size_t before = testsupport::SentUpToNow<GameSocket>(*peer).size();
    act();
    const auto all = testsupport::SentUpToNow<GameSocket>(*peer);
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
  }
  std::string Picture(const std::string& name) { return server.Url("/pic/" + name); }
  // The address already has a query, so the device id can be appended with "&".
  static std::string OperatorPage() { return std::string("https://") + kOperatorHost + "/event.html?id=7"; }

  testsupport::LoopbackHttpServer server;
};

// ---- The link-type table -----------------------------------------------------------

TEST_F(EventTest, EachLinkTypeActsAndClosesByWhereItWasClicked) {
  struct Case {
    int type;
    std::int32_t message;      // request sent, or 0
    std::string enteredGame;   // szGAMECODE of an enter-game request
    std::string miniGame;      // MiniReq.Open code
    int guildCall;             // 1 point shop (tab 0), 2 guild
    bool opensLink;            // the link goes to the system's URL handler
    bool closesAll;            // every popup closes, in both places
    bool closesPopup;          // the event popup closes itself (only there)
  };
  // Types 2 to 7 enter games, 8 and 9 open mini games, and both groups close every popup. From 11
  // on, an action closes at most the event popup. Type 1 opens its link and closes nothing. The
  // gaps at 10 and 19 are checked separately below.
  const Case cases[] = {
      {1, 0, "", "", 0, true, false, false},
      {2, S_00_REQ_ENTERGAME01::kId, "36", "", 0, false, true, false},
      {3, S_00_REQ_ENTERGAME01::kId, "37", "", 0, false, true, false},
      {4, S_00_REQ_ENTERGAME01::kId, "38", "", 0, false, true, false},
      {5, S_00_REQ_ENTERGAME01::kId, "39", "", 0, false, true, false},
      {6, S_00_REQ_ENTERGAME01::kId, "41", "", 0, false, true, false},
      {7, S_00_REQ_ENTERGAME01::kId, "42", "", 0, false, true, false},
      {8, 0, "", "52", 0, false, true, false},
      {9, 0, "", "51", 0, false, true, false},
      {11, S_00_REQ_SHOPINFO01::kId, "", "", 0, false, false, true},
      {12, S_00_REQ_SHOPINFO01::kId, "", "", 0, false, false, true},
      {13, S_00_REQ_QUESTLIST01::kId, "", "", 0, false, false, true},
      {14, S_00_REQ_MYFEEBUYINFO01::kId, "", "", 0, false, false, true},
      {15, S_00_REQ_SAFEOPENCHECK01::kId, "", "", 0, false, false, true},
      {16, S_00_REQ_FRIENDFRAME01::kId, "", "", 0, false, false, true},
      {17, S_00_REQ_GIFTBOXINFO02::kId, "", "", 0, false, false, true},
      {18, 0, "", "", 0, true, false, true},
      {20, 0, "", "", 1, false, false, true},
      {21, 0, "", "", 2, false, false, true},
  };
  std::string miniGame;
  int guildCall = 0;
  EventLinks::OpenMiniGame = [&](const std::string& code) { miniGame = code; };
  // Any tab but 0 gives -1, which matches no row, so opening the shop on the wrong tab fails the
  // test.
  EventLinks::GuildPointShop = [&](int tab) { guildCall = tab == 0 ? 1 : -1; };
  EventLinks::Guild = [&] { guildCall = 2; };

  for (EventLinkPlace place : {EventLinkPlace::HomeBanner, EventLinkPlace::EventPopup}) {
    const bool inPopup = place == EventLinkPlace::EventPopup;
    // These types yield an empty action, which is also what makes their banners and pages
    // unclickable.
    for (int none : {0, 10, 19, 22}) EXPECT_FALSE(EventLinkAction(none, "https://a.test/", place)) << none;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "type " << c.type << (inPopup ? " in the popup" : " on a banner"));
      PopupManager::Instance()->Open("Dummy");
      // Lets the popup finish opening, so the check after the action sees a real closing and not
      // an unfinished opening.
      Frames(20);
      ASSERT_TRUE(PopupManager::Instance()->IsOpen("Dummy"));
      miniGame.clear();
      guildCall = 0;
      int closedThis = 0;
      // The recorder keeps addresses from earlier rows, so the check compares against the count
      // before this action.
      const std::size_t opened = platform::Device::openedUrls().size();
      // The closing callback is passed for banners too. There it must stay unused, hence the
      // expected count of 0 outside the popup.
      auto action = EventLinkAction(c.type, "https://a.test/page", place, [&] { ++closedThis; });
      ASSERT_TRUE(action);
      auto sent = SentBy(action);

      // Stops the test on a wrong count, because the checks below index sent[0].
      ASSERT_EQ(sent.size(), c.message ? 1u : 0u);
      if (c.message) {
        EXPECT_EQ(sent[0].id, c.message);
      }
      if (!c.enteredGame.empty()) {
        EXPECT_EQ(ReadRequest<S_00_REQ_ENTERGAME01>(sent[0]).szGAMECODE, c.enteredGame);
      }
      if (c.message == S_00_REQ_GIFTBOXINFO02::kId) {
        EXPECT_EQ(ReadRequest<S_00_REQ_GIFTBOXINFO02>(sent[0]).nTABIDX, 0);
      }
      EXPECT_EQ(miniGame, c.miniGame);
      EXPECT_EQ(guildCall, c.guildCall);
      EXPECT_EQ(platform::Device::openedUrls().size(), opened + (c.opensLink ? 1 : 0));
      EXPECT_EQ(closedThis, inPopup && c.closesPopup ? 1 : 0);
      Frames(40);  // past the button lock and any closing
      EXPECT_EQ(PopupManager::Instance()->IsOpen("Dummy"), !c.closesAll);
      // Clears what this row left behind, so the next row starts without open popups or a loading
      // mark.
      PopupManager::Instance()->AllClose();
      Loading::Off();
      Frames(20);
    }
  }
  // Only web addresses open.
  const std::size_t opened = platform::Device::openedUrls().size();
  // Types 1 and 18 still give an action to call here, but it must open nothing, because the
  // address scheme is not one of the web's.
  EventLinkAction(1, "javascript:alert(1)", EventLinkPlace::HomeBanner)();
  EventLinkAction(18, "file:///etc/passwd", EventLinkPlace::HomeBanner)();
  EXPECT_EQ(platform::Device::openedUrls().size(), opened);
}

// The id is added when the host is the operator's and the address already has a query. It is
// percent-encoded, so characters special to a query cannot break the address.
TEST_F(EventTest, TheDeviceIdGoesOnlyOnOperatorPagesWithAQuery) {
  const std::string id = platform::Device::deviceUniqueIdentifier();
  EXPECT_EQ(EventLinkAddress(OperatorPage()), OperatorPage() + "&accuniqid=" + wire::PercentEncode(id));
  // Each address misses one condition: the first has no query, the second has another host, and
  // the third merely begins with the operator's host name. The third would slip through if hosts
  // were compared by prefix.
  for (const std::string& unchanged :
       {std::string("https://") + kOperatorHost + "/event.html", std::string("https://other.test/event.html?id=7"),
        std::string("http://") + kOperatorHost + ".evil.test/x.html?a=1"})
    EXPECT_EQ(EventLinkAddress(unchanged), unchanged);
}

// ---- Home banners --------------------------------------------------------------------

TEST_F(EventTest, HomeBannersBuildOnceShowTheirPicturesAndPageEveryFiveSeconds) {
  MainEventBanner* banner = MainEventBanner::Instance();
  ASSERT_TRUE(banner);
  // An empty first list builds nothing, starts no paging, and closes the door.
  // (Checked on a second strip below; here the first list has three banners.)
  R_00_MINI_EVENT_VIEW rec;
  // Three banners for three outcomes: a loaded picture with an operator link, a failed picture on
  // a type without action, and a loaded picture whose type sends a request.
  rec.lEVENT = {Item(1, Picture("ok.png"), OperatorPage()), Item(10, Picture("missing.png")),
                Item(13, Picture("ok.png"))};
  Push(rec);
  ASSERT_EQ(banner->bannerList.size(), 3u);
  ASSERT_EQ(banner->pageList.size(), 3u);
  platform::ScrollSnap* view = banner->scrollSnap.get();
  EXPECT_EQ(view->ChildCount(), 3);

  auto item = [&](std::size_t i) { return banner->bannerList[i]->GetComponent<EventPageItem>(); };
  // Loading runs over a real loopback connection, so the number of frames it takes is not fixed.
  // The mark stops on failure as well, so the wait also ends for missing.png.
  ASSERT_TRUE(RunUntil([&] { return !item(0)->loading->activeSelf() && !item(1)->loading->activeSelf(); }));
  EXPECT_TRUE(item(0)->picture->enabled());
  // The width of the served test picture, which shows that the banner holds the loaded image and
  // not a placeholder.
  EXPECT_EQ(item(0)->picture->texture->width, 4);
  EXPECT_FALSE(item(1)->picture->enabled()) << "a picture that did not load stays empty, its mark stopped";
  EXPECT_TRUE(item(0)->clickable());
  EXPECT_FALSE(item(1)->clickable()) << "type 10 takes no click";

  // A click on the type-1 banner opens the link with the device id.
  item(0)->button->Press();
  // Calling back() on an empty list is undefined, so the test has to stop here if nothing was
  // opened.
  ASSERT_FALSE(platform::Device::openedUrls().empty());
  EXPECT_NE(platform::Device::openedUrls().back().find("&accuniqid="), std::string::npos);

  // 1, 2, 3, 1 ... with 5 s a page, whatever the frame rate.
  std::vector<int> shown;
  // Waiting for the pictures used up an unknown part of the first 5 s; the count starts afresh so
  // the samples below line up.
  banner->ResetAutoMoveTime();
  for (int second = 0; second < 16; ++second) {
    // 30 frames of 1/30 s are one second, so there is one sample per second.
    Frames(30, 1.0 / 30);
    shown.push_back(view->CurrentPage());
  }
  // Samples 1 to 5 show page 0, 6 to 10 page 1, 11 to 15 page 2, and sample 16 is back on page 0.
  // The sample taken right at 5 s still shows the old page.
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 0}));

  // The player's page change restarts the count.
  Frames(30, 1.0 / 30);  // 2 s into page 0
  view->GoToScreen(2);
  // Four more seconds. Had the count gone on from 2 s, it would have reached 6 s and turned the
  // page; restarted, it stands at 4 s, below the 5 s limit.
  Frames(120, 1.0 / 30);
  EXPECT_EQ(view->CurrentPage(), 2);

  // A later list changes nothing on screen.
  R_00_MINI_EVENT_VIEW other;
  other.lEVENT = {Item(2, Picture("ok.png"))};
  Push(other);
  EXPECT_EQ(view->ChildCount(), 3);
  EXPECT_EQ(banner->bannerList.size(), 3u);
}

TEST_F(EventTest, AnEmptyFirstBannerListBuildsNothingAndStartsNoPaging) {
  MainEventBanner* banner = MainEventBanner::Instance();
  ASSERT_TRUE(banner);
  Push(R_00_MINI_EVENT_VIEW{});
  // An empty list still counts as the first one. From here on bSet keeps later lists from building
  // banners.
  EXPECT_TRUE(banner->bSet);
  R_00_MINI_EVENT_VIEW later;
  later.lEVENT = {Item(11, Picture("ok.png"))};
  Push(later);
  EXPECT_EQ(banner->scrollSnap->ChildCount(), 0);
  // About 6.7 s, longer than one page lasts, so paging would have shown itself if it had started.
  Frames(400);
  EXPECT_EQ(banner->scrollSnap->CurrentPage(), 0);
  // Nothing may be logged as an error either, for instance by turning pages in a strip that has
  // none.
  EXPECT_EQ(platform::Log::DeveloperErrors(), std::vector<std::string>{});
}

// ---- The popup "Event" -------------------------------------------------------------

class EventPopupTest : public EventTest {
 protected:
  // The two states drive the tabs: 0 hides a tab, 1 makes it clickable, 2 shows it without taking
  // clicks. The counts drive the "new" marks, so 2 and 0 light the event mark and leave the notice
  // mark dark.
  R_00_NOTICE_EVENT Events(int eventState, int noticeState) {
    R_00_NOTICE_EVENT m;
    m.nEVENTBTN = eventState;
    m.nNOITCEBTN = noticeState;
    m.nEVENT_NEWCNT = 2;
    m.nNOTICE_NEWCNT = 0;
    // The page order matters to the tests: page 0 asks for the quests, page 1 opens an operator
    // link, and page 2 has a type without action.
    m.lEVENT = {Item(13, Picture("ok.png")), Item(1, Picture("ok.png"), OperatorPage()),
                Item(19, Picture("ok.png"))};
    return m;
  }
  R_00_NOTICE_LIST Notices(int eventState, int noticeState) {
    R_00_NOTICE_LIST m;
    m.nEVENTBTN = eventState;
    m.nNOITCEBTN = noticeState;
    m.nNOTICE_NEWCNT = 1;
    m.lNOTICE = {Item(1, Picture("ok.png"), OperatorPage()), Item(12, Picture("ok.png"))};
    return m;
  }
  // Looks the panel up at each call, so a test that closes and reopens the popup does not read a
  // panel kept from before.
  PanelEvent* Panel() { return Find<PanelEvent>(); }
  int Pages() { return Panel()->eventScrollSnap->ChildCount(); }
  int NoticeRows() { return Panel()->noticeParent->childCount(); }
  EventPageItem* NoticeRow(int k) { return Panel()->noticeParent->GetChild(k)->gameObject()->GetComponent<EventPageItem>(); }
};

TEST_F(EventPopupTest, TheEventButtonOpensEventsAndTheTabsSwitchWithoutBuildingTwice) {
  // The button only sends a request, with 2 for the events tab and 1 for notices. The popup opens
  // when the reply arrives.
  auto sent = SentBy([this] { Find<MainPopupReq>()->EventReq(); });
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ReadRequest<S_00_REQ_NOTICE_TAB>(sent[0]).nTAB, 2);

  Push(Events(2, 1));
  Frames(20);
  ASSERT_TRUE(PopupManager::Instance()->IsOpen("Event"));
  PanelEvent* panel = Panel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(Pages(), 3);
  EXPECT_EQ(panel->pageIndexerList.size(), 3u);
  EXPECT_TRUE(panel->eventScrollSnap->gameObject()->activeSelf());
  EXPECT_FALSE(panel->noticeScrollView->gameObject()->activeSelf());
  EXPECT_TRUE(panel->newEvent->activeSelf());
  EXPECT_FALSE(panel->newNotice->activeSelf());
  EXPECT_TRUE(panel->eventTab->gameObject()->activeSelf());
  EXPECT_FALSE(panel->eventTab->interactable()) << "state 2: shown, not clickable";
  EXPECT_TRUE(panel->noticeTab->interactable());
  // Indicators INDEXER_GAP apart.
  panel->pageHorizontalSet->SetLayout();
  auto x = [&](int i) {
    return static_cast<platform::RectTransform*>(panel->pageParent->GetChild(i))->anchoredPosition().x;
  };
  EXPECT_NEAR(x(1) - x(0), PanelEvent::INDEXER_GAP, 0.01);
  EXPECT_NEAR(x(2) - x(1), PanelEvent::INDEXER_GAP, 0.01);

  // The second event page's operator link carries the device id.
  auto page = [&](int i) { return panel->eventScrollSnap->content->GetChild(i)->gameObject()->GetComponent<EventPageItem>(); };
  EXPECT_FALSE(page(2)->clickable());
  page(1)->button->Press();
  EXPECT_NE(platform::Device::openedUrls().back().find("&accuniqid="), std::string::npos);

  // Notices: the tab asks for tab 1; the list shows, the events hide.
  sent = SentBy([&] { panel->noticeTab->Press(); });
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ReadRequest<S_00_REQ_NOTICE_TAB>(sent[0]).nTAB, 1);
  Push(Notices(1, 2));
  // The reply fills the panel that is already open instead of opening a second one.
  EXPECT_EQ(Panel(), panel);
  EXPECT_FALSE(panel->eventScrollSnap->gameObject()->activeSelf());
  EXPECT_TRUE(panel->noticeScrollView->gameObject()->activeSelf());
  EXPECT_FALSE(panel->newEvent->activeSelf());
  EXPECT_TRUE(panel->newNotice->activeSelf());
  ASSERT_EQ(NoticeRows(), 2);
  auto rowY = [&](int k) { return static_cast<platform::RectTransform*>(NoticeRow(k)->transform())->anchoredPosition().y; };
  // Rows stack downwards, so each next y is lower by one row height, and the content below is as
  // high as its two rows.
  EXPECT_FLOAT_EQ(rowY(1) - rowY(0), -static_cast<float>(panel->noticeHeight));
  EXPECT_FLOAT_EQ(panel->noticeParent->sizeDelta().y, 2.0f * static_cast<float>(panel->noticeHeight));
  // A notice row opens its link unchanged.
  NoticeRow(0)->button->Press();
  // This link meets both conditions for the device id, and an event page would add it; a notice
  // row passes the address on as it came.
  EXPECT_EQ(platform::Device::openedUrls().back(), OperatorPage());

  // Back to events, with the event tab now hidden: nothing is built twice,
  // and the notice tab takes the event tab's place.
  const platform::Vector2 eventPlace =
      static_cast<platform::RectTransform*>(panel->eventTab->transform())->anchoredPosition();
  Push(Events(0, 1));
  Push(Notices(0, 1));
  Push(Events(0, 1));
  // If each reply built again, the two event lists would bring the pages to 9 and the notice list
  // would bring the rows to 4.
  EXPECT_EQ(Pages(), 3);
  EXPECT_EQ(NoticeRows(), 2);
  EXPECT_FALSE(panel->eventTab->gameObject()->activeSelf());
  EXPECT_EQ(static_cast<platform::RectTransform*>(panel->noticeTab->transform())->anchoredPosition(), eventPlace);

  // A page of type 13 asks for the quests and closes only the event popup.
  PopupManager::Instance()->Open("Dummy");
  Frames(20);
  sent = SentBy([&] { page(0)->button->Press(); });
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, S_00_REQ_QUESTLIST01::kId);
  Frames(30);
  EXPECT_FALSE(PopupManager::Instance()->IsOpen("Event"));
  EXPECT_TRUE(PopupManager::Instance()->IsOpen("Dummy"));
}

TEST_F(EventPopupTest, AReopenedPopupBuildsFromTheNewListsAndPagesByItself) {
  // A notice list can open the popup as well. The events tab then has no pages, because no event
  // list has come.
  Push(Notices(1, 2));
  Frames(20);
  ASSERT_TRUE(PopupManager::Instance()->IsOpen("Event"));
  EXPECT_EQ(NoticeRows(), 2);
  EXPECT_EQ(Pages(), 0);
  Panel()->PopupClose();
  Frames(30);
  ASSERT_FALSE(PopupManager::Instance()->IsOpen("Event"));

  auto events = Events(1, 1);
  // Drops the type 19 page, which leaves two pages, so paging wraps after the second one.
  events.lEVENT.pop_back();
  Push(events);
  Frames(20);
  ASSERT_TRUE(Panel());
  EXPECT_EQ(Pages(), 2);
  // The two notice rows of the closed popup must not carry over into the new one.
  EXPECT_EQ(NoticeRows(), 0);
  platform::ScrollSnap* view = Panel()->eventScrollSnap.get();
  // 305 frames are just over 5 s: one page turn, from 0 to 1. The next 305 bring the second turn,
  // which wraps to 0.
  Frames(5 * 60 + 5);
  EXPECT_EQ(view->CurrentPage(), 1);
  Frames(5 * 60 + 5);
  EXPECT_EQ(view->CurrentPage(), 0);
}

}  // namespace
