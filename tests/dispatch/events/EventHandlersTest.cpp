/*
 * Checks what the event, notice, quest and option handlers do with a server message, and what the
 * matching request functions send. A test delivers a filled message through the handler table
 * under its id, then looks at the recorded effects: opened URLs, popup calls, badges, buttons,
 * blocker calls, sent messages and stored globals. Tests that make several deliveries or calls
 * clear the recorders in between where they want to see one effect alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/ClientConfig.h"
#include "core/Config.h"
#include "dispatch/handlers/EventHandlers.h"
#include "platform/services/Prefs.h"
#include "tests/dispatch/shop/MainHandlerFixture.h"
#include "tests/support/TestState.h"
#include "wire/lobby/EventMessages.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/QuestMessages.h"
#include "wire/lobby/RankingMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace {

using handlertest::MainHandlerTest;
using platform::Device;
using Trace = std::vector<std::string>;

// The configured operator host decides much here: a server page on that host gets the session
// query, a page elsewhere does not.
class EventHandlersTest : public MainHandlerTest {
 public:
  void SetUp() override {
    MainHandlerTest::SetUp();
    ClientConfig::ResetForTests();
    std::string error;
    ASSERT_TRUE(ClientConfig::LoadText(R"({"web":{"operatorHost":"pages.operator.test"}})", error)) << error;
    // Opened addresses are collected in a list that the tests read back through openedUrls.
    Device::SetRecordOpenedUrls(true);
    // The space and the ampersand need percent-encoding in a query. This value has to come out as
    // se%20cret%261, or the & would start a new parameter.
    cGlobalInfos::_g_strLoginPassword = "se cret&1";
    cGlobalInfos::_g_strClientCode = "C1";
    cGlobalInfos::_g_strVersion = "C1.1.0.1";
    cGlobalInfos::_g_strPartnerID = "P7";
    cGlobalInfos::_g_strGameCode = "36";
    // LinuxPlayer goes into the query as PC. The platform has to be a desktop one for the URL
    // tests, since on Android these pages are not opened through Device.
    Device::SetPlatform(platform::RuntimePlatform::LinuxPlayer);
  }
  // The configuration is static, so the host loaded in SetUp would otherwise reach tests outside
  // this class.
  void TearDown() override {
    ClientConfig::ResetForTests();
    MainHandlerTest::TearDown();
  }
  // Adds the event handler table to the base call. This template hides the base class's Deliver,
  // so the call has to name MainHandlerTest; an unqualified one would find just this two-argument
  // version and not compile.
  template <class T>
  void Deliver(std::int32_t id, T message) {
    MainHandlerTest::Deliver(EventHandlers::Entries(), id, std::move(message));
  }
  static st00_WEBOPENDATA01 Page(const std::string& url) {
    st00_WEBOPENDATA01 page;
    page.szURL = url;
    return page;
  }
};

TEST_F(EventHandlersTest, RegistersEveryEventMessageOnce) {
  // Compared in order, so the list follows the table and not the numbers: 28 stands before 27. A
  // missing, added or doubled id fails the test.
  const std::vector<std::int32_t> expected = {19,  21,  28,  27,  22,  24,  88,  142, 91,  155, 157, 166, 180,
                                              184, 192, 190, 194, 196, 207, 209, 211, 233, 235, 236, 237};
  std::vector<std::int32_t> ids;
  for (const auto& e : EventHandlers::Entries()) ids.push_back(e.first);
  EXPECT_EQ(ids, expected);
}

TEST_F(EventHandlersTest, ServerPageOpensOnlyTheFirstEntryWithTheSessionQuery) {
  R_00_SHOW_WEBURL01 pages;
  // All three pages are on the operator's host, so the single URL in the result comes from taking
  // the first entry and not from a host check.
  pages.lOPENURLLIST = {Page("https://pages.operator.test/event.html"), Page("https://pages.operator.test/2.html"),
                        Page("https://pages.operator.test/3.html")};
  Deliver(28, pages);
  EXPECT_EQ(Device::openedUrls(),
            Trace{"https://pages.operator.test/event.html?sid=se%20cret%261&ccode=C1&gversion=C1.1.0.1"
                  "&platform=PC&partnerid=P7&gcode=36"});
}

// The session key goes only to the operator's host; other pages open as they are.
TEST_F(EventHandlersTest, ServerPageElsewhereOpensUnchangedAndAnEmptyListOpensNothing) {
  R_00_SHOW_WEBURL01 pages;
  pages.lOPENURLLIST = {Page("https://elsewhere.example/page.html")};
  // The first delivery adds one URL without a query. The second has no entry to take, so the list
  // stays at that one.
  Deliver(28, pages);
  Deliver(28, R_00_SHOW_WEBURL01{});
  EXPECT_EQ(Device::openedUrls(), Trace{"https://elsewhere.example/page.html"});
}

TEST_F(EventHandlersTest, OperatorHostFallsBackToTheConfigurationHost) {
  ClientConfig::ResetForTests();
  std::string error;
  // With no operatorHost set, the host is taken from configHost without its port:
  // "cfg.operator.test:8080" gives "cfg.operator.test".
  ASSERT_TRUE(ClientConfig::LoadText(R"({"build":{"configHost":"cfg.operator.test:8080"}})", error)) << error;
  EXPECT_EQ(EventHandlers::OperatorHost(), "cfg.operator.test");
  ClientConfig::ResetForTests();
  EXPECT_EQ(EventHandlers::OperatorHost(), "");
}

TEST_F(EventHandlersTest, EventPageAndReviewLinkOpenUnchanged) {
  R_00_EVENTWEBVIEW01 event;
  // This page is on the operator's host, yet it opens without the session query: message 28 adds
  // that, message 209 does not.
  event.szLINK_URL = "https://pages.operator.test/promo.html";
  Deliver(209, event);
  R_00_DATA_APPREVIEWURL01 review;
  review.szREVIEWURL = "https://store.example/app";
  Deliver(157, review);
  // The review link may be the store's own page; an event link may not.
  review.szREVIEWURL = "market://details?id=com.example.app";
  Deliver(157, review);
  event.szLINK_URL = "market://details?id=com.example.app";
  // Four deliveries leave three URLs, because the market link is taken for message 157 and dropped
  // for 209.
  Deliver(209, event);
  EXPECT_EQ(Device::openedUrls(), (Trace{"https://pages.operator.test/promo.html", "https://store.example/app",
                                         "market://details?id=com.example.app"}));
}

TEST_F(EventHandlersTest, OnMobileServerPagesDoNotUseTheSystemHandler) {
  // The same pages open through Device on the desktop, so the empty list at the end is due to the
  // platform alone.
  Device::SetPlatform(platform::RuntimePlatform::Android);
  R_00_SHOW_WEBURL01 pages;
  pages.lOPENURLLIST = {Page("https://pages.operator.test/event.html")};
  Deliver(28, pages);
  R_00_EVENTWEBVIEW01 event;
  event.szLINK_URL = "https://pages.operator.test/promo.html";
  Deliver(209, event);
  EXPECT_TRUE(Device::openedUrls().empty());
}

TEST_F(EventHandlersTest, EventsAndNoticesReachThePopupEvent) {
  st00_NOTICE_ITEM item;
  item.szURL_LINK = "https://pages.operator.test/item.html";
  R_00_NOTICE_EVENT events;
  // Four different counts, so that a mix-up between event and notice, or between button and new
  // count, shows.
  events.nEVENTBTN = 1;
  events.nNOITCEBTN = 2;
  events.nEVENT_NEWCNT = 3;
  events.nNOTICE_NEWCNT = 4;
  events.lEVENT = {item};
  Deliver(235, events);
  // Closed: opened with the info, which it gets only once.
  EXPECT_EQ(PopupTrace(), Trace{"open Event fixed"});
  ASSERT_TRUE(popups[0].arg.is<NoticeInfo>());
  // Refers into popups[0], so it must not be used once popups is cleared below.
  const NoticeInfo& info = popups[0].arg.as<NoticeInfo>();
  EXPECT_TRUE(info.isEvent);
  EXPECT_EQ(info.btnEvent, 1);
  EXPECT_EQ(info.btnNotice, 2);
  EXPECT_EQ(info.newEventCount, 3);
  EXPECT_EQ(info.newNoticeCount, 4);
  ASSERT_EQ(info.noticeItem.size(), 1u);
  EXPECT_EQ(info.noticeItem[0].szURL_LINK, item.szURL_LINK);

  // Emptied so that the trace holds just the second delivery. The Event popup counts as open by
  // now, so the info is sent to it instead of going along with an open call.
  popups.clear();
  R_00_NOTICE_LIST notices;
  // Two items against one before: both kinds of list end up in noticeItem, and isEvent tells which
  // one it holds.
  notices.lNOTICE = {item, item};
  Deliver(236, notices);
  EXPECT_EQ(PopupTrace(), Trace{"send Event.SetNotice"}) << "the open popup is not opened again";
  ASSERT_TRUE(popups[0].arg.is<NoticeInfo>());
  EXPECT_FALSE(popups[0].arg.as<NoticeInfo>().isEvent);
  EXPECT_EQ(popups[0].arg.as<NoticeInfo>().noticeItem.size(), 2u);
}

TEST_F(EventHandlersTest, PopupRoutesAndDroppedMessages) {
  // One row gives an id, a way to supply its message and the expected popup calls. An empty trace
  // means that the message causes no popup call.
  struct Case {
    std::int32_t id;
    std::function<void(EventHandlersTest&)> put;
    Trace trace;
  };
  const std::vector<Case> cases = {
      {88, [](auto& t) { t.Put(R_00_SHOW_OPTION01{}); }, {"open Option closable"}},
      {192, [](auto& t) { t.Put(R_00_SHOW_QUESTFRAME01{}); }, {"open Quest closable"}},
      {194, [](auto& t) { t.Put(R_00_REF_QUESTLIST01{}); }, {"send Quest.UpdateQuestList"}},
      {196, [](auto& t) { t.Put(R_00_SUCC_QUESTREWARD01{}); }, {"send Quest.ReceiveReward"}},
      {22, [](auto& t) { t.Put(R_00_REF_LUCYSTATE01{}); }, {}},
      {24, [](auto& t) { t.Put(R_00_SHOW_LUCYSPEAKING01{}); }, {}},
      {27, [](auto& t) { t.Put(R_00_SHOW_ATTENDINFO01{}); }, {}},
      {91, [](auto& t) { t.Put(R_00_SHOW_OTHERGAMES01{}); }, {}},
      {142, [](auto& t) { t.Put(R_00_REF_OPTION01{}); }, {}},
      {155, [](auto& t) { t.Put(R_00_SHOW_APPREVIEW01{}); }, {}},
      {166, [](auto& t) { t.Put(R_00_SHOW_TUTORIALPOP01{}); }, {}},
      {184, [](auto& t) { t.Put(R_00_DATA_OTHERGAMES01{}); }, {}},
      {207, [](auto& t) { t.Put(R_00_EVENTWEBVIEWBTN01{}); }, {}},
      {233, [](auto& t) { t.Put(R_00_NOTICE_NEWCOUNT{}); }, {}},
  };
  for (const Case& c : cases) {
    popups.clear();
    // Quest is the one open popup, so messages 194 and 196 have something to send to. Message 192
    // gives an open call for it even so.
    open = {"Quest"};
    c.put(*this);
    // Run picks the handler by c.id alone, so the record and the id of a row have to belong
    // together.
    Run(EventHandlers::Entries(), c.id);
    EXPECT_EQ(PopupTrace(), c.trace) << c.id;
  }
  // Neither list is cleared in the loop, so this covers the whole table: none of these messages
  // opens a page or sends an answer.
  EXPECT_TRUE(Device::openedUrls().empty());
  EXPECT_TRUE(connection.sent.empty());
}

TEST_F(EventHandlersTest, CountsAreStoredWithTheirBadgesAndButton) {
  R_00_REF_OPTIONNEWCOUNT01 option;
  option.nNEWCNT = 3;
  option.nBTNSTATE = 1;
  Deliver(19, option);
  R_00_REF_QUESTNOTICE01 quest;
  quest.nREWARDCNT = 2;
  Deliver(190, quest);
  // The remaining play time is stored without a badge or button, so three deliveries leave two
  // badges.
  R_00_REF_REMAINPLAYTIME01 play;
  play.nREMAINTIMESEC = 600;
  Deliver(21, play);
  EXPECT_EQ(badges, (Trace{"Event=3", "Quest=2"}));
  EXPECT_EQ(buttons, Trace{"Event=1"});
  // An ASSERT, because the lines below dereference the three records and must not run on a null
  // one.
  ASSERT_TRUE(cGlobalInfos::_g_pacOptionNewCount && cGlobalInfos::_g_pacQuestCount && cGlobalInfos::_g_pacPlayTime);
  EXPECT_EQ(cGlobalInfos::_g_pacOptionNewCount->nNEWCNT, 3);
  EXPECT_EQ(cGlobalInfos::_g_pacQuestCount->nREWARDCNT, 2);
  EXPECT_EQ(cGlobalInfos::_g_pacPlayTime->nREMAINTIMESEC, 600);
}

TEST_F(EventHandlersTest, GuideBalloonsStartOnAFirstLoginInTheHomeViewOnly) {
  struct Case {
    int first;
    int dayFirst;
    const char* view;
    int starts;
  };
  // Either flag is enough in the Main view. The last case sets both flags without a current view
  // and starts nothing, so the view has to match as well.
  const Case cases[] = {
      {1, 0, "Main", 1}, {0, 1, "Main", 1}, {0, 0, "Main", 0}, {0, 1, "Lobby", 0}, {1, 1, "", 0},
  };
  for (const Case& c : cases) {
    int starts = 0;
    // The hooks are set again in each pass, because they capture that pass's starts and c by
    // reference.
    LobbyHandlerLinks::StartGuideBalloons = [&] { ++starts; };
    CoreHooks::CurrentViewName = [&] { return std::string(c.view); };
    R_00_DATA_MAINGUIDEINFO01 guide;
    guide.nISFIRSTLOGIN = c.first;
    guide.nISDAYFIRSTLOGIN = c.dayFirst;
    Deliver(180, guide);
    EXPECT_EQ(starts, c.starts) << c.first << c.dayFirst << c.view;
  }
}

TEST_F(EventHandlersTest, CharacterMessageAndEventBannersReachTheMainScreen) {
  std::string said;
  // Starts at 99, so that a hook that was not called cannot be mistaken for one that got an empty
  // list.
  std::size_t banners = 99;
  LobbyHandlerLinks::SetupGirlMessage = [&](const std::string& msg) { said = msg; };
  LobbyHandlerLinks::InitializeEventBanner = [&](const R_00_MINI_EVENT_VIEW& rec) { banners = rec.lEVENT.size(); };
  R_00_NPCMSG01 npc;
  npc.szNOTICE = "Welcome back";
  Deliver(211, npc);
  R_00_MINI_EVENT_VIEW view;
  view.lEVENT.resize(2);
  Deliver(237, view);
  EXPECT_EQ(said, "Welcome back");
  EXPECT_EQ(banners, 2u);
}

TEST_F(EventHandlersTest, SendersGoOutBehindTheBlockerWithTheirFields) {
  struct Case {
    std::function<void()> send;
    std::int32_t id;
  };
  // Pairs each request function with the id its message must carry. The arguments do not matter
  // here; the fields are checked after the loop.
  const Case cases[] = {
      {[] { EventHandlers::_req_AttendInfo(); }, 26},     {[] { EventHandlers::_req_OtherGames(); }, 90},
      {[] { EventHandlers::req_ShowPopupTutorial(); }, 165}, {[] { EventHandlers::req_StartTutorial(); }, 163},
      {[] { EventHandlers::req_TutorialReward(true); }, 133}, {[] { EventHandlers::req_Review(); }, 156},
      {[] { EventHandlers::req_NextReview(); }, 160},     {[] { EventHandlers::req_QuestReward("Q1"); }, 195},
      {[] { EventHandlers::req_EventWeb(); }, 208},
  };
  for (const Case& c : cases) {
    // One call has to give exactly one message and one blocker, so both lists start empty in each
    // pass.
    connection.sent.clear();
    blockers.clear();
    c.send();
    ASSERT_EQ(connection.sent.size(), 1u) << c.id;
    EXPECT_EQ(connection.sent[0].id, c.id);
    EXPECT_EQ(blockers, std::vector<float>{10.0f}) << c.id;
  }
  connection.sent.clear();
  EventHandlers::req_TutorialReward(false);
  EventHandlers::req_TutorialReward(true);
  EventHandlers::req_QuestReward("QUEST-7");
  // The number is the position among the sent messages: the two tutorial rewards are 0 and 1, the
  // quest reward is 2. The bool goes out as 0 or 1.
  EXPECT_EQ(Sent<S_00_REQ_TUTORIALREWARD01>(0).nISFINISHED, 0);
  EXPECT_EQ(Sent<S_00_REQ_TUTORIALREWARD01>(1).nISFINISHED, 1);
  EXPECT_EQ(Sent<S_00_REQ_QUESTREWARD01>(2).szQUESTCODE, "QUEST-7");
}

TEST_F(EventHandlersTest, OptionChangeSendsTheSettingsAndThePushToken) {
  // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
  // string literal.
  char pattern[] = "/tmp/event-settings-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path dir = pattern;
  Config::ResetForTests();
  platform::Prefs::ResetForTests();
  // The directory has to be chosen before the setInt calls, so that the test's values belong to
  // the temporary settings.
  testsupport::ConfigureSettingsIn(dir);
  Config::setInt(CONFIGIDX::OPTION_MESSAGE, 1);
  // Off while the other two are on, so an invite flag read from the wrong setting shows.
  Config::setInt(CONFIGIDX::OPTION_INVITE, 0);
  Config::setInt(CONFIGIDX::OPTION_PUSH, 1);
  cGlobalInfos::_g_strPushDeviceId = "PUSH-TOKEN";
  EventHandlers::req_OptionChange();
  auto sent = Sent<S_00_REQ_OPTIONCHANGE01>();
  EXPECT_EQ(sent.nRECEIVEMESSAGE, 1);
  EXPECT_EQ(sent.nRECEIVEINVITE, 0);
  EXPECT_EQ(sent.nRECEIVEPUSH, 1);
  EXPECT_EQ(sent.szPUSHDEVICEID, "PUSH-TOKEN");
  EXPECT_EQ(blockers, std::vector<float>{10.0f});
  // Both are reset before the directory is deleted, so that no later test goes on with settings
  // from a directory that is gone.
  Config::ResetForTests();
  platform::Prefs::ResetForTests();
  std::filesystem::remove_all(dir);
}

}  // namespace
