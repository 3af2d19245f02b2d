// The guild reply handlers against the loopback main peer: each reply opens or
// updates its window, or shows the ticker or a box, for each result code it
// tests, with its window open and closed.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "guild/pointshop/PointShopMessages.h"
#include "guild/protocol/GuildCodes.h"
#include "guild/protocol/GuildMessages.h"
#include "tests/guild/GuildSceneFixture.h"

namespace {

using namespace guildtest;

// Pushes guild replies into the client and checks the reaction: which window opens, updates or
// closes, which text reaches the ticker or the box, and which request goes out next. The cases of
// a test run one after another on the same scene, so the loops empty the recorded calls, the
// ticker queue or the open windows where a leftover would be taken for a new result. Settle() has
// to run between a push and a check on windows or texts. The second fixture further down repeats
// some of the replies with tags in their text.
class GuildHandlersTest : public GuildSceneTest {
 public:
  using GuildSceneTest::Push;
};

// Fills a message inside one expression, which keeps the case tables short. The type has to be
// named at the call, since it cannot be deduced from a lambda.
template <class M>
M With(std::function<void(M&)> fill) {
  M m;
  fill(m);
  return m;
}

TEST_F(GuildHandlersTest, RepliesOpenTheirWindows) {
  struct Case {
    const char* what;
    std::function<void(GuildHandlersTest&)> push;
    const char* opened;  // nullptr: nothing opens
  };
  // Kinds 21 to 23 each have a window of their own; 20 and 24 are the neighbours on both sides and
  // must open nothing.
  const Case cases[] = {
      {"402 the first window", [](auto& t) { t.Push(R_00_GD_M_NOR{}); }, "GuildNOR"},
      {"404 kind 21 the payment choice",
       [](auto& t) { t.Push(With<R_00_GD_MK_GOODSLIST>([](auto& m) { m.nTYPE = 21; })); }, "GuildCreateBuy"},
      {"404 kind 22 the make form", [](auto& t) { t.Push(With<R_00_GD_MK_GOODSLIST>([](auto& m) { m.nTYPE = 22; })); },
       "GuildMakeDetail"},
      {"404 kind 23 the extension", [](auto& t) { t.Push(With<R_00_GD_MK_GOODSLIST>([](auto& m) { m.nTYPE = 23; })); },
       "GuildExtension"},
      {"404 kind 20 nothing", [](auto& t) { t.Push(With<R_00_GD_MK_GOODSLIST>([](auto& m) { m.nTYPE = 20; })); },
       nullptr},
      {"404 kind 24 nothing", [](auto& t) { t.Push(With<R_00_GD_MK_GOODSLIST>([](auto& m) { m.nTYPE = 24; })); },
       nullptr},
      {"405 the join window", [](auto& t) { t.Push(R_00_GD_JI{}); }, "GuildFind"},
      {"407 the icons", [](auto& t) { t.Push(R_00_GD_MK_ICON{}); }, "GuildIcon"},
      {"419 the daily score", [](auto& t) { t.Push(R_00_GD_M_DAYSCORE{}); }, "GuildDailyInfo"},
      {"427 member management", [](auto& t) { t.Push(R_00_GD_M_MEMBER_MANAGEMENT{}); }, "GuildMM"},
      {"428 join management", [](auto& t) { t.Push(R_00_GD_M_JOIN_MANAGEMENT{}); }, "GuildAssign"},
      {"430 the level limit", [](auto& t) { t.Push(R_00_GD_JM_LIMITLVLIST{}); }, "GuildSetLevel"},
      {"461 the guild found by its code", [](auto& t) { t.Push(R_00_GD_DETAILINFO{}); }, "GuildApply"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Calls().clear();
    c.push(*this);
    Settle();
    if (c.opened) {
      EXPECT_TRUE(Popups()->IsOpen(c.opened));
      // Closes only the expected window, so the count of 0 below also shows that the reply opened
      // no other one.
      Popups()->CloseExact(c.opened);
      Settle();
    }
    EXPECT_EQ(Popups()->ActiveCount(), 0);
  }
  // The make form gets the number 1, not the goods.
  Calls().clear();
  Push(With<R_00_GD_MK_GOODSLIST>([](auto& m) { m.nTYPE = 22; }));
  Settle();
  ASSERT_FALSE(Calls().empty());
  EXPECT_TRUE(Calls().back().arg.is<int>());
}

TEST_F(GuildHandlersTest, AnOpenWindowIsUpdatedInPlace) {
  OpenStandIn("GuildFind");
  Push(R_00_GD_JI{});
  Settle();
  // The open window is refreshed through a call to it, exactly once, where a closed one would have
  // been opened.
  EXPECT_EQ(CallsTo("GuildFind", "UpdateList").size(), 1u);
  EXPECT_EQ(Popups()->ActiveCount(), 1) << "no second join window";

  OpenStandIn("GuildMM");
  // The loading sign is put up first, so that the reply has something to take down.
  Loading::On(10);
  Calls().clear();
  Push(R_00_GD_M_MEMBER_MANAGEMENT{});
  Settle();
  EXPECT_EQ(CallsTo("GuildMM", "Initialize").size(), 1u);
  // The join window from the first half is still open, so two is right and three would mean a
  // second management window.
  EXPECT_EQ(Popups()->ActiveCount(), 2);
  EXPECT_FALSE(Loading::IsShown());
}

TEST_F(GuildHandlersTest, JoinResultClosesExactlyTheApplyAndSearchWindows) {
  struct Case {
    int result;
    bool reloads;
  };
  for (const Case& c : {Case{11, true}, Case{15, false}}) {
    SCOPED_TRACE(c.result);
    for (const char* id : {"GuildFindByCode", "GuildFind", "GuildApply"}) OpenStandIn(id);
    // Requests from earlier cases stay in the record, so the new one is recognised by the count
    // going up by one.
    const std::size_t tabsBefore = Seen(412).size();
    Push(With<R_00_GD_JI_RESULT>([&](auto& m) {
      m.nRESULT = c.result;
      m.szMSG = "sent";
    }));
    Settle();
    EXPECT_EQ(TickerLine(), "sent");
    EXPECT_FALSE(Popups()->IsOpen("GuildFindByCode"));
    EXPECT_TRUE(Popups()->IsOpen("GuildFind")) << "a contains-match would close it in place of GuildFindByCode";
    // The reply text and the closed search window are the same for both results; only 11 also
    // closes the apply window and asks for the list again, on tab 105.
    EXPECT_EQ(Popups()->IsOpen("GuildApply"), !c.reloads);
    if (c.reloads) {
      auto tab = WaitSent(412, tabsBefore + 1);
      EXPECT_EQ(lobbytest::ReadRequest<S_00_REQ_GD_JI_TAB>(tab).nTABIDX, 105);
    }
    // The join window survives both results, and the apply window survives 15, so they are cleared
    // before the next case opens its own.
    Popups()->CloseAllPopup();
    Settle(60);
  }
}

TEST_F(GuildHandlersTest, MainWindowRepliesAndResults) {
  Push(MainMessage());
  Settle();
  ASSERT_TRUE(MainShown());
  EXPECT_EQ(Main()->GuildCode(), "AB12C");

  struct Case {
    const char* what;
    std::function<void(GuildHandlersTest&)> push;
    bool stillShown;
    std::string ticker;
    std::string box;
  };
  // The order matters: the window is pushed again only if it is gone, so the case that closes it
  // stands last and the first case's member count lives through the whole loop.
  const Case cases[] = {
      {"415 again updates in place",
       [](auto& t) {
         auto m = MainMessage();
         // Changes one number only, so the member count read after the loop shows whether the open
         // window took the second message.
         m.stINFO.nCUR_USER = 4;
         t.Push(m);
       },
       true, "", ""},
      {"423 34 without the close flag", [](auto& t) {
         t.Push(With<R_00_GD_M_GDBREAK_RESULT>([](auto& m) {
           m.nRESULT = 34;
           m.szMSG = "broken";
         }));
       },
       true, "broken", ""},
      {"421 33 keeps it with a box", [](auto& t) {
         t.Push(With<R_00_GD_M_QUIT_RESULT>([](auto& m) {
           // Result 33 refuses to let the member go and keeps the window, while 32 in the last
           // case closes it and shows its text nowhere.
           m.nRESULT = 33;
           m.szMSG = "too soon";
         }));
       },
       true, "", "too soon"},
      {"425 ticker", [](auto& t) { t.Push(With<R_00_GD_M_KICKOUT_RESULT>([](auto& m) { m.szMSG = "out"; })); }, true,
       "out", ""},
      {"449 ticker", [](auto& t) { t.Push(With<R_00_GD_MASTER_INVITE_RESULT>([](auto& m) { m.szMSG = "invited"; })); },
       true, "invited", ""},
      {"421 32 closes silently", [](auto& t) {
         t.Push(With<R_00_GD_M_QUIT_RESULT>([](auto& m) {
           m.nRESULT = 32;
           m.szMSG = "bye";
         }));
       },
       false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!MainShown()) {
      Push(MainMessage());
      Settle();
    }
    // The ticker line is read from this queue, and a text from the case before would be taken for
    // this one's.
    if (auto* ticker = MessageScroll::Instance()) ticker->m_msgQueue.clear();
    c.push(*this);
    Settle();
    EXPECT_EQ(MainShown(), c.stillShown);
    EXPECT_EQ(TickerLine(), c.ticker);
    EXPECT_EQ(BoxText(), c.box);
    // An open box would still be there for the next case and spoil its check for an empty text.
    if (Box()) Box()->OnOk();
    Settle();
  }
  // The 4 was set by the first case. No later case sends the main message again, because the
  // window stays open until the last one.
  EXPECT_EQ(Main()->memberCount->text, "4/30");

  // 423 34 with the close flag closes it; 401 with the close flag closes it on OK
  // together with the open guild windows.
  Push(MainMessage());
  Settle();
  Push(With<R_00_GD_M_GDBREAK_RESULT>([](auto& m) {
    m.nRESULT = 34;
    // The same result 34 without this flag left the window open above, so the flag alone decides
    // about closing.
    m.nCLOSEPOPUP = 1;
  }));
  Settle();
  EXPECT_FALSE(MainShown());

  Push(MainMessage());
  Settle();
  // A second guild window is opened to show that OK closes more than the main one.
  OpenStandIn("GuildFind");
  Push(With<R_00_GD_ERR>([](auto& m) {
    m.szMSG = "not a member";
    m.nCLOSEPOPUP = 1;
  }));
  Settle();
  EXPECT_EQ(BoxText(), "not a member");
  EXPECT_TRUE(MainShown()) << "nothing closes before OK";
  Box()->OnOk();
  Settle(60);
  EXPECT_FALSE(MainShown());
  EXPECT_FALSE(Popups()->IsOpen("GuildFind"));
}

TEST_F(GuildHandlersTest, MakeResultShowsTheEndDateAndReopensTheGuild) {
  struct Case {
    const char* what;
    int result;
    std::string endDate;
    std::string ticker;
    std::string date;  // empty: the box has no date line
  };
  // A date of eight digits is split into year, month and day and shown day first without leading
  // zeros: 20260305 becomes 5/3/2026. The seven digits of the last case cannot be split that way,
  // so the date line is left out and the box still opens.
  const Case cases[] = {
      {"refused", 5, "20260305", "code taken", ""},
      {"made, the fifth of March", 3, "20260305", "", "<color=#ffc300>5/3/2026</color>"},
      {"made, an unreadable date", 3, "2026035", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both windows are open beforehand, so that their closing after OK can be seen.
    OpenStandIn("GuildMakeDetail");
    OpenStandIn("GuildNOR");
    if (auto* ticker = MessageScroll::Instance()) ticker->m_msgQueue.clear();
    const std::size_t opensBefore = Seen(400).size();
    Push(With<R_00_GD_MK_RESULT>([&](auto& m) {
      m.nRESULT = c.result;
      m.szMSG = "code taken";
      m.szEND_DATE = c.endDate;
    }));
    Settle();
    EXPECT_EQ(TickerLine(), c.ticker);
    // A refusal only reaches the ticker. There is no box to confirm, so the test closes the
    // windows itself.
    if (c.result != 3) {
      EXPECT_EQ(Box(), nullptr);
      Popups()->CloseAllPopup();
      Settle(60);
      continue;
    }
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->_info.title, STM::Get("T_GUILD_MAKE_END_1"));
    const std::string text = BoxText();
    // A search from the back limited to position 0 matches only at the start, so this tests how
    // the text begins.
    EXPECT_EQ(text.rfind(STM::Get("T_GUILD_MAKE_END_2") + "\n", 0), 0u);
    EXPECT_TRUE(text.ends_with("\n" + STM::Get("T_GUILD_MAKE_END_4")));
    // The lines are the opening text, the date and the closing text: two line breaks with a date,
    // one without. This relies on the two stored texts having no line breaks of their own.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), c.date.empty() ? 1 : 2);
    if (!c.date.empty()) {
      EXPECT_NE(text.find(c.date), std::string::npos) << text;
    }
    Box()->OnOk();
    Settle(60);
    EXPECT_FALSE(Popups()->IsOpen("GuildMakeDetail"));
    EXPECT_FALSE(Popups()->IsOpen("GuildNOR"));
    // Pressing OK must also send a new request 400, one more than were seen before this case.
    WaitSent(400, opensBefore + 1);
  }
}

TEST_F(GuildHandlersTest, ConfirmResultRemovesTheApplicantOnlyWhereItShould) {
  struct Case {
    int result;
    bool box;
    bool removes;
  };
  // Showing a box and removing the applicant are independent. 25 removes with a ticker line and 41
  // with a box, while 21 keeps the applicant with a ticker line and 99 and 14 with a box.
  const Case cases[] = {{25, false, true}, {21, false, false}, {41, true, true}, {99, true, false}, {14, true, false}};
  OpenStandIn("GuildAssign");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    // The window stays open for all the cases, so its recorded calls are emptied to count removals
    // for this result alone.
    Calls().clear();
    if (auto* ticker = MessageScroll::Instance()) ticker->m_msgQueue.clear();
    Push(With<R_00_GD_JM_CONFIRM_RESULT>([&](auto& m) {
      m.nRESULT = c.result;
      m.szMSG = "answer";
    }));
    Settle();
    // The text goes to exactly one place: whichever of box and ticker is not expected must be
    // empty.
    EXPECT_EQ(BoxText(), c.box ? "answer" : "");
    EXPECT_EQ(TickerLine(), c.box ? "" : "answer");
    EXPECT_EQ(CallsTo("GuildAssign", "RemoveUserInApplyList").size(), c.removes ? 1u : 0u);
    if (Box()) Box()->OnOk();
    Settle();
  }
}

TEST_F(GuildHandlersTest, PaymentStateAndNotice) {
  struct Case {
    int result;
    int state;
    std::string text;
  };
  // Each message carries the same text, but only result 9 moves the state to 99 and keeps it. With
  // 0, 8 and 77 the state reads 1 and the text is dropped.
  for (const Case& c : {Case{0, 1, ""}, Case{8, 1, ""}, Case{9, 99, "no match"}, Case{77, 1, ""}}) {
    SCOPED_TRACE(c.result);
    Guild::GuildBuyState::ResetForTests();
    Push(With<R_00__GUILD_PAYMENT_STATE>([&](auto& m) {
      m.nRESULT = c.result;
      m.szMSG = "no match";
    }));
    // Read without settling, so the state must already be set when the push returns.
    EXPECT_EQ(Guild::GuildBuyState::state, c.state);
    EXPECT_EQ(Guild::GuildBuyState::errorText, c.text);
  }

  Push(MainMessage());
  Settle();
  // The three parts are joined with nothing between them, and the empty one adds nothing. The tags
  // must show as typed, which is why the expected text goes through RichLiteral.
  Push(With<R_00_GD_M_NOTICE>([](auto& m) { m.lNOTICE = {"Hello ", "", "<b>all</b>"}; }));
  Settle();
  EXPECT_EQ(Main()->introduction->text, platform::RichLiteral("Hello <b>all</b>"));
  EXPECT_FALSE(Main()->noText->activeSelf());
  Push(With<R_00_GD_M_NOTICE>([](auto& m) { m.lNOTICE = {"\n\n", "", ""}; }));
  Settle();
  EXPECT_TRUE(Main()->noText->activeSelf()) << "line breaks only: the no-notice marker";
}

}  // namespace

namespace {

using namespace guildtest;

// Results, invitations and the point shop's result text can name guilds and
// players: the ticker and the box show them as written, tags and all.
class GuildServerTextTest : public GuildSceneTest {
 public:
  using GuildSceneTest::Push;
};

TEST_F(GuildServerTextTest, ResultTextsShowAsWrittenInTheTickerAndTheBox) {
  // Mixes a colour, an ampersand, bold and a sprite tag, so the comparison covers tags with and
  // without a value as well as a bare special character.
  const std::string written = "<color=red>Tigers</color> & <b>ann</b><sprite=0>";
  const int alreadyJoined = static_cast<int>(Guild::EGuildMSG::_GD_INVITE_ER_ALREADYJOIN);
  struct Case {
    const char* what;
    std::function<void(GuildServerTextTest&, const std::string&)> push;
    bool box;
  };
  const Case cases[] = {
      {"401 error", [](auto& t, auto& s) { t.Push(With<R_00_GD_ERR>([&](auto& m) { m.szMSG = s; })); }, true},
      {"409 refused make", [](auto& t, auto& s) { t.Push(With<R_00_GD_MK_RESULT>([&](auto& m) { m.nRESULT = 5; m.szMSG = s; })); }, false},
      {"410 join request", [](auto& t, auto& s) { t.Push(With<R_00_GD_JI_RESULT>([&](auto& m) { m.szMSG = s; })); }, false},
      {"425 kick", [](auto& t, auto& s) { t.Push(With<R_00_GD_M_KICKOUT_RESULT>([&](auto& m) { m.szMSG = s; })); }, false},
      {"449 invitation", [](auto& t, auto& s) { t.Push(With<R_00_GD_MASTER_INVITE_RESULT>([&](auto& m) { m.szMSG = s; })); }, false},
      {"431 refused acceptance", [&](auto& t, auto& s) {
         t.Push(With<R_00_GD_JM_CONFIRM_RESULT>([&](auto& m) { m.nRESULT = alreadyJoined; m.szMSG = s; }));
       }, true},
      {"455 point-shop result", [](auto& t, auto& s) {
         R_00_POINT_SHOP_RESULT m;
         m.nMESSAGEFORM = 1;
         m.nCLOSESEC = 3;
         m.szMSG = s;
         t.Push(m);
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (auto* ticker = MessageScroll::Instance()) ticker->m_msgQueue.clear();
    c.push(*this, written);
    Settle();
    // Each case names the one place its text belongs to, so a text sent to the wrong one comes
    // back empty and stops the test at the next line.
    const std::string shown = c.box ? BoxText() : TickerLine();
    ASSERT_FALSE(shown.empty());
    // The shown text is run through the rich text parser as the screen would do. A tag left active
    // would be consumed and be missing from the plain text; only text made literal comes out equal
    // to what was written.
    EXPECT_EQ(platform::ParseRichText(shown, 20, platform::Color::white()).plainText, written) << shown;
    if (Box()) Box()->OnOk();
    Settle(60);
  }
}

}  // namespace
