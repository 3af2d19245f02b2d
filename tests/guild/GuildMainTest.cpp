// The guild main window, its chat and its small popups in the scene "Main":
// the server's controls and badge, the end date and icon, the expiry notice
// over two days, the member list, closing with the badge, chat lines and
// their dates, the cool-down, the notice split and the daily score.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "comm/web/cWWWManager.h"
#include "core/Slang.h"
#include "guild/windows/GuildInfoPopups.h"
#include "platform/engine/Time.h"
#include "shell/badges/NewManager.h"
#include "shell/effects/MonoFade.h"
#include "platform/services/Device.h"
#include "platform/ui/Input.h"
#include "tests/guild/GuildSceneFixture.h"

namespace {

using namespace guildtest;
using namespace std::chrono;

class GuildMainTest : public GuildSceneTest {
 protected:
  void Show(const R_00_GD_M_POPUP& m) {
    Push(m);
    Settle();
  }
  static st00_GDMEMBER Member(const std::string& nick, int lv, std::int64_t score, int state) {
    st00_GDMEMBER m;
    m.nGDLV = lv;
    m.stUSER.stUSER.szNICK = nick;
    m.stUSER.stUSER.nLEVEL = 12;
    m.stGD_SCORE = st00_INT64::FromInt64(score);
    m.nSTATE = state;
    return m;
  }
  std::vector<Guild::GuildMemberItem*> Rows() {
    std::vector<Guild::GuildMemberItem*> rows;
    for (auto& ref : Main()->_controller->cells)
      if (auto* c = dynamic_cast<Guild::GuildMemberItem*>(ref.get()); c && c->gameObject()->activeSelf() && c->dataIndex >= 0)
        rows.push_back(c);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
    return rows;
  }
  static st00_BUTTON With116(const std::string& text, int state) {
    st00_BUTTON b;
    b.nTYPE = 116;
    b.nSTATE = state;
    b.szTEXT = text;
    return b;
  }
  static st00_GUILD_CHAT Line(const std::string& time, const std::string& nick, const std::string& msg, int type = 0,
                              const std::string& color = "00ff00") {
    st00_GUILD_CHAT c;
    c.szTIME = time;
    c.szNICK = nick;
    c.szMSG = msg;
    c.nMSGTYPE = type;
    c.szCOLOR = color;
    return c;
  }
};

TEST_F(GuildMainTest, TheMainWindowShowsTheGuildAndTheServersControls) {
  ASSERT_NE(Main(), nullptr) << "built into the scene Main";
  EXPECT_FALSE(MainShown());
  Show(MainMessage());
  ASSERT_TRUE(MainShown());
  EXPECT_EQ(Main()->title->text, "<sprite name=icon_2>Tigers");
  EXPECT_EQ(Main()->guildNumber->text, "AB12C");
  EXPECT_EQ(Main()->memberCount->text, "3/30");
  EXPECT_EQ(Main()->score->text, "1,234,567");
  EXPECT_NE(Main()->expiration->text.find("2026"), std::string::npos);
  for (auto* b : {&Main()->management, &Main()->edit, &Main()->tutorial, &Main()->bWhatsapp, &Main()->unregister})
    EXPECT_TRUE((*b)->gameObject()->activeSelf() && (*b)->interactable());
  EXPECT_TRUE(Main()->assignNew->activeSelf()) << "two new applications";
  EXPECT_EQ(Main()->_guideURL.value_or(""), "http://127.0.0.1/guide.png");

  struct Case {
    const char* what;
    std::string text116;
    int state;
    bool badge;
  };
  // The badge before each case is the one the case before left.
  for (const Case& c : {Case{"empty text keeps the badge", "", 2, true}, Case{"0 hides it", "0", 0, false},
                        Case{"3 shows it", "3", 1, true}, Case{"unreadable hides it", "x", 1, false}}) {
    SCOPED_TRACE(c.what);
    auto m = MainMessage();
    m.lBTN = {With116(c.text116, c.state)};
    Show(m);
    EXPECT_EQ(Main()->assignNew->activeSelf(), c.badge);
    EXPECT_EQ(Main()->management->gameObject()->activeSelf(), c.state != 0);
    EXPECT_EQ(Main()->management->interactable(), c.state == 1);
  }
  EXPECT_EQ(Main()->_guideURL.value_or(""), "http://127.0.0.1/guide.png") << "no 118: the guide address stays";

  // A name with a tag and an icon that is not a number: the bare name, escaped.
  auto odd = MainMessage();
  odd.stINFO.stGD.szGD_NAME = "<b>X</b>";
  odd.stINFO.stGD.szICON_IDX = "a";
  odd.stSCORE = st00_INT64::FromInt64(-5);
  odd.szEND_DATE = "20261301";
  Show(odd);
  EXPECT_EQ(Main()->title->text, platform::RichLiteral("<b>X</b>"));
  EXPECT_EQ(Main()->expiration->text, "ParsingError");
  EXPECT_EQ(Main()->expiration->color, platform::Color(1, 0, 0, 1));
  EXPECT_EQ(Main()->score->text, "-5");
  EXPECT_TRUE(Main()->isExpired);
}

TEST_F(GuildMainTest, TheExpiryNoticeShowsOnceADay) {
  platform::Prefs::DeleteKey("GuildExpirationCheckDate");
  struct Case {
    const char* what;
    int day;
    bool notice;
  };
  for (const Case& c : {Case{"first opening", 10, true}, Case{"second opening the same day", 10, false},
                        Case{"the next day", 11, true}}) {
    SCOPED_TRACE(c.what);
    platform::Time::PinToday(sys_days{year{2026} / 3 / c.day});
    Show(MainMessage("20260309"));
    EXPECT_TRUE(Main()->isExpired);
    EXPECT_EQ(Box() != nullptr, c.notice);
    if (Box()) {
      EXPECT_EQ(BoxText(), STM::Get("T_GUILD_EXPIRED_1") + "\n" + STM::Get("T_GUILD_EXPIRED_2") + "\n" +
                               STM::Get("T_GUILD_EXPIRED_3"));
      EXPECT_EQ(Box()->gameObject()->GetComponent<platform::RectTransform>()->sizeDelta(), platform::Vector2(800, 355));
      Box()->OnOk();
      Settle();
    }
  }
  EXPECT_EQ(platform::Prefs::GetString("GuildExpirationCheckDate"), "20260311");
}

TEST_F(GuildMainTest, OpeningAndClosingFadeTheDimLayerWhenAsked) {
  Main()->useFadeOut = true;
  Main()->fadeTime = 0.5f;
  MonoFade* fade = Popups()->fade();
  ASSERT_NE(fade, nullptr);
  ASSERT_NE(fade->_fadeImage, nullptr);
  fade->SetFade(0);
  Push(MainMessage());
  EXPECT_FALSE(MainShown()) << "the window switches behind the faded layer";
  float highest = 0;
  for (int i = 0; i < 120 && !(MainShown() && fade->_fadeImage->color.a == 0); ++i) {
    Frames(1);
    highest = std::max(highest, fade->_fadeImage->color.a);
  }
  EXPECT_TRUE(MainShown());
  EXPECT_EQ(highest, 1.0f);
  EXPECT_EQ(fade->_fadeImage->color.a, 0.0f);
}

TEST_F(GuildMainTest, LongNamesAndNicksStayInTheirBoxesAsWritten) {
  const auto fits = [](const platform::RichTextLabel* label) {
    return label->preferredWidth() <= label->rectTransform()->rect().width;
  };
  const std::string ellipsis = "\u2026";
  // A name of 340 characters, markup in it: cut to the title's box, the icon
  // kept, the characters shown as written.
  R_00_GD_M_POPUP m = MainMessage();
  std::string name = "<b>Tigers</b>";
  while (name.size() < 340) name += " \xC3\xA9WWWW";
  m.stINFO.stGD.szGD_NAME = name;
  Show(m);
  const platform::RichTextLabel* title = Main()->title.get();
  EXPECT_TRUE(fits(title)) << title->preferredWidth();
  EXPECT_EQ(title->text.rfind("<sprite name=icon_2>", 0), 0u) << title->text;
  const std::string shown = title->plainText();
  EXPECT_TRUE(shown.ends_with(ellipsis)) << shown;
  EXPECT_EQ(name.rfind(shown.substr(0, shown.size() - ellipsis.size()), 0), 0u) << "a cut inside a character: " << shown;
  EXPECT_EQ(title->lineCount(), 1);
  // A short name is left whole.
  Show(MainMessage());
  EXPECT_EQ(Main()->title->text, "<sprite name=icon_2>Tigers");

  R_00_GD_M_MEMBERLIST list;
  list.lLIST = {Member(std::string(60, 'M'), 3, 500, 31), Member("me", 1, -20, 34), Member("bob", 2, 7, 33)};
  Push(list);
  Settle();
  for (Guild::GuildMemberItem* row : Rows()) {
    SCOPED_TRACE(row->nick->text);
    EXPECT_TRUE(fits(row->nick.get()));
  }
  EXPECT_EQ(Rows()[1]->nick->text.rfind("<sprite name=\"master\">MMM", 0), 0u);
  EXPECT_TRUE(Rows()[1]->nick->text.ends_with(ellipsis));
  EXPECT_EQ(Rows()[2]->nick->text, "<sprite name=\"new\">bob");
}

TEST_F(GuildMainTest, TheMemberListPutsTheOwnRowFirstAndFillsWithEmptyRows) {
  Show(MainMessage());
  R_00_GD_M_MEMBERLIST list;
  list.lLIST = {Member("ann", 3, 500, 31), Member("me", 1, -20, 34), Member("bob", 2, 7, 33)};
  list.lLIST[0].stUSER.stUSER.stPHOTO.szPHOTO = "";
  Push(list);
  Settle();
  ASSERT_EQ(Main()->_controller->CellData().size(), 8u);
  auto rows = Rows();
  ASSERT_GE(rows.size(), 5u);
  EXPECT_EQ(rows[0]->nick->text, "me");
  EXPECT_EQ(rows[0]->back->sprite, rows[0]->meSprite);
  EXPECT_EQ(rows[0]->state->text, "-");
  EXPECT_EQ(rows[0]->point->color, platform::Color(1.0f, 94.0f / 255.0f, 57.0f / 255.0f, 1));
  EXPECT_EQ(rows[1]->nick->text, "<sprite name=\"master\">ann");
  EXPECT_EQ(rows[1]->state->text, STM::Get("T_GUILD_MAIN_STATE1"));
  EXPECT_EQ(rows[2]->nick->text, "<sprite name=\"new\">bob");
  EXPECT_TRUE(rows[1]->pic->gameObject()->activeSelf());
  for (std::size_t i = 3; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->nick->text, "");
    EXPECT_FALSE(rows[i]->pic->gameObject()->activeSelf());
    EXPECT_FALSE(rows[i]->button->interactable());
  }
  // A shorter list: rows that showed members now show no photo.
  list.lLIST = {Member("me", 1, 1, 32)};
  Push(list);
  Settle();
  rows = Rows();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_FALSE(rows[1]->pic->gameObject()->activeSelf());
  EXPECT_FALSE(rows[2]->_item.has_value());
}

TEST_F(GuildMainTest, TheGuildButtonShowsTheLobbyBadge) {
  Guild::GuildMainButton* holder = Guild::GuildMainButton::Instance();
  ASSERT_TRUE(holder && holder->guild);
  holder->guild->gameObject()->SetActive(true);
  Settle(2);
  platform::Transform* badge = holder->guild->transform()->Find("Badge");
  ASSERT_NE(badge, nullptr) << "no badge on the guild button";
  auto* image = badge->gameObject()->GetComponent<NewImage>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->key, "Guild");
  for (int count : {1, 0, 3}) {
    NewManager::Set("Guild", count);
    EXPECT_EQ(badge->gameObject()->activeSelf(), count != 0) << count;
    if (count) {
      EXPECT_EQ(image->lbText->text, std::to_string(count));
    }
  }
}

TEST_F(GuildMainTest, TheDimHidesWithoutARefreshAndTheShareButtonAsksFirst) {
  Show(MainMessage());
  ASSERT_TRUE(MainShown());
  // The share button asks before anything is shared.
  platform::Device::SetRecordOpenedUrls(true);
  Main()->bWhatsapp->Press();
  Settle();
  EXPECT_TRUE(Popups()->IsOpen("MessagePopup"));
  EXPECT_TRUE(platform::Device::openedUrls().empty()) << "shared without asking";
  Box()->OnNo();
  Settle(60);
  platform::Device::SetRecordOpenedUrls(false);

  const std::size_t refreshes = Seen(464).size();
  platform::Transform* dim = Main()->window->transform()->Find("Dim");
  ASSERT_NE(dim, nullptr);
  auto* outside = dim->gameObject()->GetComponent<platform::Button>();
  ASSERT_NE(outside, nullptr) << "the dim is no button";
  outside->Press();
  Settle();
  EXPECT_FALSE(MainShown());
  Main()->OnGuildMember();  // the marker
  WaitSent(426);
  EXPECT_EQ(Seen(464).size(), refreshes) << "hiding by the dim asked for the counters";
}

TEST_F(GuildMainTest, ClosingClearsTheBadgeOnlyAfterJoinManagement) {
  for (bool entered : {false, true}) {
    SCOPED_TRACE(entered);
    Show(MainMessage());
    NewManager::Set("Guild", 4);
    Main()->isEnterAssign = entered;
    const std::size_t refreshes = Seen(464).size();
    Main()->Close();
    Settle();
    EXPECT_FALSE(MainShown());
    EXPECT_EQ(NewManager::st_dic["Guild"], entered ? 0 : 4);
    WaitSent(464, refreshes + 1);
  }
}

TEST_F(GuildMainTest, ChatLinesByTypeAndTheirDates) {
  Show(MainMessage());
  platform::GameObject::Create("slang")->AddComponent<Slang>();
  Slang::SetUpForTest({"bad"}, {});
  struct Case {
    const char* what;
    st00_GUILD_CHAT line;
    std::string shown;
  };
  const Case cases[] = {
      {"normal", Line("202603051402", "ann", "hi all"), "[14:02]<color=#00ff00> ann</color> hi all\n"},
      {"own normal line takes the own colour", Line("202603051402", "me", "yo"), "[14:02]<color=#ffe92d> me</color> yo\n"},
      {"own master line keeps its colour", Line("202603051402", "me", "yo", 1), "[14:02]<color=#00ff00> me</color> yo\n"},
      {"system line", Line("202603051402", "", "welcome", 2, "ff0000"), "<color=#ff0000>[14:02] welcome</color>\n"},
      {"tags in nick and text are escaped",
       Line("202603051402", "<b>x</b>", "<color=red>y"),
       "[14:02]<color=#00ff00> " + platform::RichLiteral("<b>x</b>") + "</color> " +
           platform::RichLiteral("<color=red>y") + "\n"},
      {"a colour that is not six hex digits is white", Line("202603051402", "ann", "a", 0, "00ff00><b"),
       "[14:02]<color=#ffffff> ann</color> a\n"},
      {"only words after the first are filtered", Line("202603051402", "ann", "bad bad"),
       "[14:02]<color=#00ff00> ann</color> bad " + Slang::Filter("bad") + "\n"},
      {"one word is not filtered", Line("202603051402", "ann", "bad"), "[14:02]<color=#00ff00> ann</color> bad\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Guild::GuildChatExtender::ToChatString(c.line), c.shown) << c.what;
  EXPECT_NE(Slang::Filter("bad"), "bad");

  // A page newest first: the older day first, then the later day's date line.
  R_00_GD_CHATLIST page;
  page.nCUR_PAGE = 1;
  page.lCHATLIST = {Line("202603051000", "ann", "late"), Line("202603031000", "ann", "early")};
  Push(page);
  Settle();
  const std::string rule = "\u2500\u2500\u2500\u2500\u2500\u2500\u2500";
  const std::string early = Guild::GuildChatExtender::ToChatString(page.lCHATLIST[1]);
  const std::string late = Guild::GuildChatExtender::ToChatString(page.lCHATLIST[0]);
  const std::string fifth = "\n" + rule + " 05.03 " + rule + "\n";
  EXPECT_EQ(Main()->chatText->text, early + fifth + late);

  // A new line the same day adds no date line; the next day does.
  R_00_GD_CHAT same;
  same.stCHAT = Line("202603052300", "bob", "same day");
  Push(same);
  R_00_GD_CHAT next;
  next.stCHAT = Line("202603060100", "bob", "next day");
  Push(next);
  Settle();
  EXPECT_EQ(Main()->chatText->text, early + fifth + late + Guild::GuildChatExtender::ToChatString(same.stCHAT) + "\n" +
                                        rule + " 06.03 " + rule + "\n" +
                                        Guild::GuildChatExtender::ToChatString(next.stCHAT));

  // A later page (older lines) goes in front; a first page starts anew.
  R_00_GD_CHATLIST older;
  older.nCUR_PAGE = 2;
  older.lCHATLIST = {Line("202603011000", "ann", "oldest")};
  Push(older);
  Settle();
  EXPECT_EQ(Main()->chatText->text.rfind(Guild::GuildChatExtender::ToChatString(older.lCHATLIST[0]), 0), 0u);
  Push(page);
  Settle();
  EXPECT_EQ(Main()->chatText->text, early + fifth + late);

  // Lines for a hidden window are dropped.
  Main()->Close();
  Settle();
  Push(next);
  Settle();
  EXPECT_EQ(Main()->chatText->text, early + fifth + late);
}

TEST_F(GuildMainTest, TypedChatGoesOutEscapedWithACoolDown) {
  Show(MainMessage());
  const std::size_t before = Seen(465).size();
  Main()->OnChat("<b>");
  auto sent = WaitSent(465, before + 1);
  EXPECT_EQ(sent.body, (maintest::Bytes{sent.body[0], sent.body[1], sent.body[2], sent.body[3], 0x05, 0x00, 0x41,
                                        0x42, 0x31, 0x32, 0x43, 0x03, 0x00, 0x28, 0x62, 0x29}));
  EXPECT_FALSE(Main()->chatEnter->interactable());
  Main()->OnChat("again");
  Main()->OnChat("");
  Frames(60 * 4);  // 4 s
  EXPECT_FALSE(Main()->chatEnter->interactable());
  Frames(60 * 1 + 10);
  EXPECT_TRUE(Main()->chatEnter->interactable());
  Main()->OnChat("third");
  WaitSent(465, before + 2);
  // A marker only the test sends: nothing else went out between.
  Main()->OnGuildMember();
  WaitSent(426);
  EXPECT_EQ(Seen(465).size(), before + 2) << "the line typed during the cool-down and the empty one are not sent";
  // Closing cuts the cool-down short.
  Main()->Close();
  EXPECT_FALSE(Main()->chatFlag);
}

TEST_F(GuildMainTest, TheNoticeIsCutOnCodePoints) {
  struct Case {
    std::string text;
    int n;
    std::array<std::string, 3> pieces;
  };
  const std::string a25(25, 'a'), a8(8, 'a'), a35(35, 'a');
  const Case cases[] = {
      {a25, 10, {a25.substr(0, 10), a25.substr(10, 10), a25.substr(20)}},
      {a8, 10, {a8, "", ""}},
      {a35, 10, {a35.substr(0, 10), a35.substr(10, 10), a35.substr(20)}},
      {std::string(10, 'a'), 10, {std::string(10, 'a'), "", ""}},
      {std::string(20, 'a'), 10, {std::string(10, 'a'), std::string(10, 'a'), ""}},
      {std::string(21, 'a'), 10, {std::string(10, 'a'), std::string(10, 'a'), "a"}},
      // "é" is two bytes; a cut falls after it, never inside it.
      {"abc\xC3\xA9" "de\xC3\xA9x", 4, {"abc\xC3\xA9", "de\xC3\xA9x", ""}},
      {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", 1, {"\xE2\x82\xAC", "\xE2\x82\xAC", "\xE2\x82\xAC"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Guild::SplitNotice(c.text, c.n), c.pieces) << c.text << " by " << c.n;

  // The editor sends three pieces with tags turned into parentheses.
  Show(MainMessage());
  Popups()->Open("GuildIntroduceEdit", platform::Value(std::string("<color=red>hi")), true);
  Settle();
  ASSERT_TRUE(Popups()->IsOpen("GuildIntroduceEdit"));
  auto* edit = Popups()->FindPopup("GuildIntroduceEdit")->GetComponent<Guild::GuildEdit>();
  edit->splitLength = 5;
  edit->OnOk();
  auto sent = lobbytest::ReadRequest<S_00_REQ_GD_M_NOTICE_EDIT>(WaitSent(441));
  EXPECT_EQ(sent.szGD_CODE, "AB12C");
  EXPECT_EQ(sent.lNOTICE, (std::vector<std::string>{"(colo", "r=red", ")hi"}));
  Settle(60);

  // An untouched notice of several lines goes back as it came, breaks and all,
  // and Return in the field types one more.
  R_00_GD_M_NOTICE notice;
  notice.szGD_CODE = "AB12C";
  notice.lNOTICE = {"Welcome!\n\nTrain", " daily.\n"};
  Push(notice);
  Settle();
  Main()->OnEditNotice();
  Settle();
  ASSERT_TRUE(Popups()->IsOpen("GuildIntroduceEdit"));
  edit = Popups()->FindPopup("GuildIntroduceEdit")->GetComponent<Guild::GuildEdit>();
  EXPECT_EQ(edit->_inputField->text(), "Welcome!\n\nTrain daily.\n");
  edit->OnOk();
  sent = lobbytest::ReadRequest<S_00_REQ_GD_M_NOTICE_EDIT>(WaitSent(441, 2));
  EXPECT_EQ(sent.lNOTICE[0] + sent.lNOTICE[1] + sent.lNOTICE[2], "Welcome!\n\nTrain daily.\n");
  Settle(60);
  Main()->OnEditNotice();
  Settle();
  edit = Popups()->FindPopup("GuildIntroduceEdit")->GetComponent<Guild::GuildEdit>();
  edit->_inputField->ActivateInputField();
  edit->_inputField->SetCaretPosition(8);
  platform::Input::QueueText("\n");
  Settle(2);
  EXPECT_EQ(edit->_inputField->text(), "Welcome!\n\n\nTrain daily.\n");
  edit->PopupClose();
  Settle(60);

  // Carriage returns and tabs of an untouched notice go back too.
  notice.lNOTICE = {"Rules:\r\n\t1. Be kind", "\r\n\t2. Train\t daily"};
  Push(notice);
  Settle();
  Main()->OnEditNotice();
  Settle();
  ASSERT_TRUE(Popups()->IsOpen("GuildIntroduceEdit"));
  edit = Popups()->FindPopup("GuildIntroduceEdit")->GetComponent<Guild::GuildEdit>();
  edit->OnOk();
  sent = lobbytest::ReadRequest<S_00_REQ_GD_M_NOTICE_EDIT>(WaitSent(441, 3));
  EXPECT_EQ(sent.lNOTICE[0] + sent.lNOTICE[1] + sent.lNOTICE[2], "Rules:\r\n\t1. Be kind\r\n\t2. Train\t daily");
}

TEST_F(GuildMainTest, LeavingDisbandingAndTheDailyScore) {
  for (bool expired : {false, true}) {
    SCOPED_TRACE(expired);
    Show(MainMessage(expired ? "20260301" : "20261231"));
    if (Box()) {
      Box()->OnOk();
      Settle();
    }
    Main()->OnUnregister();
    Settle();
    ASSERT_TRUE(Popups()->IsOpen("GuildLeave"));
    auto* leave = Popups()->FindPopup("GuildLeave")->GetComponent<Guild::GuildLeave>();
    EXPECT_EQ(leave->check->text, STM::Get(expired ? "T_GUILD_LEAVE_CONFIRM_EXPIRED" : "T_GUILD_LEAVECONFIRM_CHECK"));
    const std::size_t quits = Seen(420).size();
    leave->OnOk();
    auto quit = lobbytest::ReadRequest<S_00_REQ_GD_M_QUIT>(WaitSent(420, quits + 1));
    EXPECT_EQ(quit.szGD_CODE, "AB12C");
    Settle(60);
    EXPECT_FALSE(Popups()->IsOpen("GuildLeave"));
  }
  Main()->OnBreak();
  Settle();
  auto* disband = Popups()->FindPopup("GuildDisband")->GetComponent<Guild::GuildBreak>();
  EXPECT_EQ(disband->contents->text.find('\n'), std::string::npos) << "line breaks as <br>";
  disband->OnOk();
  EXPECT_EQ(lobbytest::ReadRequest<S_00_REQ_GD_M_GDBREAK>(WaitSent(422)).szGD_CODE, "AB12C");
  Settle(60);

  struct Case {
    int today;
    std::string shown;
  };
  for (const Case& c : {Case{-50, "<color=#ff5e39>-50/300</color>"}, Case{120, "120/300"}}) {
    R_00_GD_M_DAYSCORE day;
    day.stTODAY.nVAL = c.today;
    day.nMAX = 300;
    day.st2UNDER.szTEXT = "lebih dari 2";
    day.st2OVER.szTEXT = "kurang dari 2";
    Push(day);
    Settle();
    ASSERT_TRUE(Popups()->IsOpen("GuildDailyInfo"));
    auto* daily = Popups()->FindPopup("GuildDailyInfo")->GetComponent<Guild::GuildDaily>();
    EXPECT_EQ(daily->today->text, c.shown);
    EXPECT_EQ(daily->less->text, "kurang dari 2");
    EXPECT_EQ(daily->more->text, "lebih dari 2");
    Popups()->CloseExact("GuildDailyInfo");
    Settle(60);
  }
}

TEST(WhatsappManager, TheShareAddressEncodesItsValues) {
  const std::string base = "https://api.whatsapp.test/send?";
  const auto i = static_cast<std::size_t>(WEBURL::URL_WHATSAPP_SEND);
  cWWWManager::_listURLList.resize(i + 1);
  cWWWManager::_listURLList[i] = base;
  EXPECT_EQ(Guild::WhatsappManager::Address("join us&x=1", ""), base + "text=join%20us%26x%3D1");
  EXPECT_EQ(Guild::WhatsappManager::Address("hi", "+62 81"), base + "phone=%2B62%2081&text=hi");
  cWWWManager::ResetForTests();
}

}  // namespace
