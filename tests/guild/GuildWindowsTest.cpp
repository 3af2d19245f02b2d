// The guild's windows for making, buying, finding, joining and managing a
// guild, on the real popups against the loopback main peer: their labels as
// tables of cases, their rules, and the requests their buttons send.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "guild/windows/GuildFind.h"
#include "guild/windows/GuildMake.h"
#include "guild/windows/GuildManagement.h"
#include "guild/windows/GuildRanking.h"
#include "guild/windows/GuildWindowKit.h"
#include "guild/protocol/GuildCodes.h"
#include "tests/guild/GuildSceneFixture.h"

namespace {

using namespace guildtest;
using namespace Guild;
using maintest::ReadRequest;

// Tests here push server messages or open a popup directly, press its controls, then read the
// labels and the requests that reached the peer.
class GuildWindowsTest : public GuildSceneTest {
 protected:
  void SetUp() override {
    GuildSceneTest::SetUp();
    GuildWiring::Install();  // the real windows over the fixture's stand-ins
  }
  // P is named by the caller and A is deduced from the argument. Returns null when the popup did
  // not appear within 120 frames or has no P on its root object, so callers check the result
  // before relying on it.
  template <class P, class A>
  P* OpenReal(const std::string& id, A arg) {
    Popups()->Open(id, platform::Value(std::move(arg)), true);
    FramesUntil([&] { return Popups()->IsOpen(id); }, 120);
    platform::GameObject* o = Popups()->FindPopup(id);
    return o ? o->GetComponent<P>() : nullptr;
  }
  // Pushes the guild's main message as the server would. Management requests later take their
  // guild code, AB12C, from it.
  void ShowMain(const std::string& end = "20261231") {
    Push(MainMessage(end));
    Settle();
  }
};

st00_GUILDGOODS Goods(const std::string& code, const std::string& period, const std::string& bonus, std::int64_t inapp) {
  st00_GUILDGOODS g;
  g.szITEMCODE = code;
  g.szPERIOD = period;
  g.szADDPERIOD = bonus;
  g.stSALEINAPP = st00_INT64::FromInt64(inapp);
  // Ten times the in-app price, so a label that took the wrong one of the two prices shows a
  // different number.
  g.stSALECASH = st00_INT64::FromInt64(inapp * 10);
  return g;
}

TEST_F(GuildWindowsTest, GoodsLabelsWithAndWithoutABonus) {
  R_00_GD_MK_GOODSLIST m;
  // Type 21 goes with making a guild and ends as "N" in the selector; the extension test sends 23
  // and gets "E".
  m.nTYPE = 21;
  m.lITEM = {Goods("gm30_g", "30", "5", 150000), Goods("gm60_g", "60", "0", 2500)};
  m.stPAYMENT.nSTATE = 1;
  auto* w = OpenReal<GuildCreateBuy>("GuildCreateBuy", m);
  ASSERT_NE(w, nullptr);
  const std::string day = STM::Get("T_GUILD_MAKE_NDAY");
  auto with = [&](const std::string& n) { return kit::ReplaceAll(day, "#", n); };
  // The period already contains the bonus: with 30 days and a bonus of 5, the label strikes out 25
  // and then shows 30.
  EXPECT_EQ(w->shopItemNameList[0]->text, "<color=#929292><s>" + with("25") + "</s></color> <color=#ffb400>" + with("30"));
  // A bonus of "0" counts as none, so there is no struck-out part, and the sale mark below stays
  // hidden.
  EXPECT_EQ(w->shopItemNameList[1]->text, "<color=#ffb400>" + with("60"));
  EXPECT_TRUE(w->saleItemList[0]->activeSelf());
  EXPECT_FALSE(w->saleItemList[1]->activeSelf());
  EXPECT_EQ(w->saleLabelItemList[0]->text, kit::ReplaceAll(STM::Get("T_GUILD_MAKE_NDAY_PLUS"), "#", "5"));
  EXPECT_EQ(w->shopItemPriceList[0]->text, "150,000 $") << "a PC build keeps the server's prices";

  // The terms toggle frees the buy button only when the server's button state is 1.
  EXPECT_FALSE(w->payment->interactable());
  w->check->SetIsOn(true);
  EXPECT_TRUE(w->payment->interactable());
  // Switched off before the state is changed, so that switching it on again is a change the window
  // reacts to.
  w->check->SetIsOn(false);
  EXPECT_FALSE(w->payment->interactable());
  w->paymentButtonState = 2;
  w->check->SetIsOn(true);
  EXPECT_FALSE(w->payment->interactable());

  // Buy: every popup closes, the selector opens with the chosen goods and its price text.
  w->toggles[1]->SetIsOn(true);
  w->Buy();
  // Closing and opening both take some frames, so the wait is for the two together.
  FramesUntil([&] { return Popups()->IsOpen("GuildBuySelector") && !Popups()->IsOpen("GuildCreateBuy"); }, 120);
  auto* sel = Popups()->FindPopup("GuildBuySelector")->GetComponent<GuildBuySelector>();
  // The second toggle stands for the second goods of the message, gm60_g.
  EXPECT_EQ(sel->_info.szITEMCODE, "gm60_g");
  EXPECT_EQ(GuildBuySelector::currentType, "N");
  EXPECT_EQ(sel->price->text, "2,500 $\n" + STM::Get("B_GUILD_INAPP"));
  EXPECT_FALSE(sel->inappButton->interactable()) << "no store on a PC build";
  EXPECT_FALSE(Popups()->IsOpen("GuildCreateBuy"));
}

TEST_F(GuildWindowsTest, ExtensionEndDateFromAPastAndAFutureEnd) {
  const auto today = GuildReq::Today();
  struct Case {
    const char* end;
    std::chrono::sys_days expected;
  };
  // The 30 days are added to the later of today and the current end. With today at 10 March, an
  // end of 3 March gives 9 April, while an end of 20 March gives 19 April, which is today plus 40.
  const Case cases[] = {{"20260303", today + std::chrono::days{30}},   // ended last week
                        {"20260320", today + std::chrono::days{40}}};  // ends in 10 days
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    ShowMain(c.end);
    // A message box, if one came up with the main window, is confirmed before the extension window
    // opens.
    if (Box()) Box()->OnOk();
    Settle();
    R_00_GD_MK_GOODSLIST m;
    m.nTYPE = 23;
    m.lITEM = {Goods("ge30_g", "30", "0", 100)};
    auto* w = OpenReal<GuildCreateBuy>("GuildExtension", m);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->type, "E");
    // Month and day are filled in without leading zeros, so 9 April 2026 gives 4, 2026 and 9.
    const std::chrono::year_month_day ymd{c.expected};
    std::string want = STM::Get("T_GUILD_EXTENSION_GUIDE");
    want = kit::ReplaceAll(want, "MM", std::to_string(static_cast<unsigned>(ymd.month())));
    want = kit::ReplaceAll(want, "yyyy", std::to_string(static_cast<int>(ymd.year())));
    want = kit::ReplaceAll(want, "dd", std::to_string(static_cast<unsigned>(ymd.day())));
    EXPECT_EQ(w->endDateGuide->text, want);
    // The next case opens the same popup ids, so these have to be closed, with frames enough to
    // finish closing.
    Popups()->CloseAllPopup();
    Settle(60);
  }
}

TEST_F(GuildWindowsTest, MakeFormOkRuleAndSending) {
  auto* w = OpenReal<GuildMakeDetail>("GuildMakeDetail", 1);
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* name;
    const char* code;
    int icon;
    bool ok;
  };
  // Each refused case breaks one rule alone: a three-letter name, a four-digit code, or no icon,
  // which is -1. The last case sits at the lower edge, with four letters and a code made of zeros.
  const Case cases[] = {
      {"Tigers", "12345", 3, true}, {"Tig", "12345", 3, false},      {"Tigerclaw", "12345", 3, true},  // the field keeps 8 letters
      {"Tigers", "1234", 3, false}, {"Tigers", "12345", -1, false},  {"Abcd", "00000", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "/" + c.code);
    w->guildName->SetTextWithoutNotify(c.name);
    if (std::string(c.name) == "Tigerclaw") {
      EXPECT_EQ(w->guildName->text(), "Tigercla");
    }
    w->guildNumber->SetTextWithoutNotify(c.code);
    w->currentSelect = c.icon;
    // Called before the button is looked at: the fields were set without notifying and the icon by
    // plain assignment, so this call is what brings the button up to date.
    EXPECT_EQ(w->IsOk(), c.ok);
    EXPECT_EQ(w->ok->interactable(), c.ok);
  }
  // Non-letters are refused as they are typed.
  w->guildName->SetText("Ti9g-er");
  // Characters are judged one by one: the 9 and the hyphen drop out and the letters around them
  // stay.
  EXPECT_EQ(w->guildName->text(), "Tiger");
  // Validate answers 0 to refuse a character and the character itself to accept it.
  EXPECT_EQ(GuildNameValidator::Validate("", 0, '9'), 0);
  EXPECT_EQ(GuildNameValidator::Validate("", 0, 'Q'), 'Q');

  // An icon chosen in the grid reaches the form; OK sends the make request.
  R_00_GD_MK_ICON icons;
  for (int i = 1; i <= 9; ++i) {
    st00_GDICON icon;
    // Icon 2 alone is in state 0. The grid then holds 1, 3, 4, 5 and so on, which is why index 3
    // below is icon 5 and not icon 4.
    icon.nSTATE = i == 2 ? 0 : 1;
    icon.szIDX = std::to_string(i);
    icons.lLIST.push_back(icon);
  }
  Push(icons);
  Settle();
  auto* grid = Popups()->FindPopup("GuildIcon")->GetComponent<GuildIconSelector>();
  ASSERT_EQ(grid->_items.size(), 8u) << "an icon in another state is skipped";
  // Eight icons fill one row of cells, and the total of 162 agrees with ContentHeight(8) in the
  // grid test.
  EXPECT_EQ(grid->contentsParent->sizeDelta().y, 132.0f + 30.0f);
  grid->_items[3]->OnClick();  // icon 5
  Settle();
  EXPECT_FALSE(Popups()->IsOpen("GuildIcon"));
  EXPECT_EQ(w->currentSelect, 5);
  // A name that got past the field with other characters is emptied, not sent.
  w->guildName->SetTextWithoutNotify("Ti9ers");
  w->Ok();
  EXPECT_EQ(w->guildName->text(), "");
  w->guildName->SetTextWithoutNotify("Tigers");
  w->guildNumber->SetTextWithoutNotify("12345");
  w->Ok();
  auto make = ReadRequest<S_00_REQ_GD_MK_MAKE>(WaitSent(408));
  EXPECT_EQ(make.szICON, "5");
  EXPECT_EQ(make.szGD_NAME, "Tigers");
  EXPECT_EQ(make.szGD_CODE, "12345");
  // One request in all, so the earlier Ok with the bad name sent nothing.
  EXPECT_EQ(Sent(408).size(), 1u);
  EXPECT_FALSE(w->ok->interactable());
  Frames(70);
  EXPECT_TRUE(w->ok->interactable()) << "usable again after the 1 s cool time";
}

TEST(GuildIconGrid, HeightByCells) {
  // Eight cells make a row, and a started row counts as full. The height is 20 plus 142 a row: 0
  // cells give 20, 8 give 162, and 9 need a second row and give 304.
  for (auto [cells, height] : {std::pair{6, 162.0f}, {9, 304.0f}, {0, 20.0f}, {8, 162.0f}, {16, 304.0f}})
    EXPECT_EQ(GuildIconSelector::ContentHeight(cells), height) << cells;
}

TEST(GuildWebPay, ParsingResult) {
  using P = std::pair<std::string, std::string>;
  EXPECT_EQ(GuildBuySelector::ParsingResult(R"({"jsonrtn0":"0","jsonrtn1":"made"})"), (P{"0", "made"}));
  // A result other than "0" is still a well-formed answer, so its code and text come through
  // unchanged.
  EXPECT_EQ(GuildBuySelector::ParsingResult(R"({"jsonrtn0":"3","jsonrtn1":"no money"})"), (P{"3", "no money"}));
  // The answer must be an object with exactly the two expected keys. Empty text, broken text, a
  // missing key, an extra key and an array all give the same "-1" pair.
  for (const char* bad : {"", "oops", R"({"jsonrtn0":"0"})", R"({"jsonrtn0":"0","jsonrtn1":"a","x":1})", "[1,2]"})
    EXPECT_EQ(GuildBuySelector::ParsingResult(bad), (P{"-1", "Web parsing fail"})) << bad;
}

// ---- Finding and joining ----------------------------------------------------------------

st00_BUTTON Btn(int type, int state, std::string text = {}) {
  // In these tests state 0 hides a button, 1 makes it usable, and 2 shows it but keeps it from
  // being pressed. For a tab, 2 also marks the one that is open.
  st00_BUTTON b;
  b.nTYPE = type;
  b.nSTATE = state;
  b.szTEXT = std::move(text);
  return b;
}

st00_GD_LIST_ITEM Row(const std::string& code, const std::string& name, std::vector<st00_BUTTON> buttons, int limit = 0,
                      const std::string& note = "") {
  // With the default arguments a row has no level limit and no note, the two cases in which the
  // list shows a substitute text.
  st00_GD_LIST_ITEM r;
  r.stINFO.stGD.szGD_CODE = code;
  r.stINFO.stGD.szGD_NAME = name;
  r.stINFO.stGD.szICON_IDX = "2";
  r.stINFO.nRANK = 0;
  r.stINFO.nLV_LIMIT = limit;
  r.stINFO.nCUR_USER = 3;
  r.stINFO.nMAXUSER = 30;
  r.stINFO.szNOTE = note;
  r.lBTN = std::move(buttons);
  return r;
}

TEST_F(GuildWindowsTest, ListTabsRowsAndRowActions) {
  R_00_GD_JI m;
  m.lTABBTN = {Btn(105, 2), Btn(106, 1), Btn(107, 0), Btn(108, 1)};
  m.lLIST = {Row("AAAAA", "<b>Lions</b>", {Btn(110, 1)}, 0)};
  Push(m);
  Settle();
  auto* w = Popups()->FindPopup("GuildFind")->GetComponent<GuildFindPopup>();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->bTab1->interactable());
  EXPECT_FALSE(w->bTab3->gameObject()->activeSelf()) << "hidden by the server";
  EXPECT_TRUE(w->top1->activeSelf());
  // One guild was sent; blank rows fill the list up to six.
  ASSERT_EQ(w->listController->CellData().size(), 6u);
  // Passing false leaves out rows on inactive objects, so these are the rows on screen.
  auto rows = w->gameObject()->GetComponentsInChildren<GuildListItem>(false);
  ASSERT_FALSE(rows.empty());
  GuildListItem* row = rows[0];
  EXPECT_EQ(row->guildLevelLimit->text, "-");
  EXPECT_TRUE(row->guildLevelLimit->gameObject()->activeSelf());
  // The sprite number is one below the icon index, so index 2 shows icon_1. The name is escaped,
  // so tags typed into a guild name appear as text and do not format the row.
  EXPECT_EQ(row->guildName->text, "<sprite name=icon_1>" + platform::RichLiteral("<b>Lions</b>"));
  EXPECT_EQ(row->guildIntroduce->text, STM::Get("T_GUILD_FIND_NOTEXT"));
  EXPECT_EQ(row->guildMember->gameObject()->GetComponent<platform::RectTransform>()->anchoredPosition(),
            row->guildMemberPositionWithLvLimit);

  // The invitation tab, empty: its marker and six empty rows on the other background;
  // the server's tab states are not applied again.
  R_00_GD_JI invites;
  // Tab 107 now comes in state 1, though the first message hid it. It has to stay hidden for the
  // check below to pass, while the move of the open tab from 105 to 106 does take effect.
  invites.lTABBTN = {Btn(105, 1), Btn(106, 2), Btn(107, 1)};
  Push(invites);
  Settle();
  EXPECT_TRUE(w->noListInvitation->activeSelf());
  EXPECT_FALSE(w->noListRecommand->activeSelf());
  EXPECT_FALSE(w->bTab3->gameObject()->activeSelf()) << "still hidden";
  EXPECT_TRUE(w->bTab1->interactable());
  EXPECT_FALSE(w->bTab2->interactable());
  EXPECT_EQ(rows[0]->back->sprite, rows[0]->applyCancelBack);

  // Accepting an invitation removes the row at once.
  invites.lLIST = {Row("BBBBB", "Bears", {Btn(111, 1), Btn(112, 1)}), Row("CCCCC", "Cats", {Btn(111, 1), Btn(112, 1)})};
  Push(invites);
  Settle();
  // Asked for again because the list has been filled anew since the first query.
  rows = w->gameObject()->GetComponentsInChildren<GuildListItem>(false);
  ASSERT_EQ(rows[0]->_info.stINFO.stGD.szGD_CODE, "BBBBB");
  rows[0]->OnClick(111);
  auto ac = ReadRequest<S_00_REQ_GD_JI_AC>(WaitSent(413));
  EXPECT_EQ(ac.szGD_CODE, "BBBBB");
  EXPECT_EQ(ac.nACT_BTN, 111);
  // The request names the open tab by its button type, here the invitation tab, 106.
  EXPECT_EQ(ac.nTABIDX, 106);
  // No result has been pushed yet, so the row went with the press and not with an answer.
  EXPECT_EQ(w->listController->CellData().front().stINFO.stGD.szGD_CODE, "CCCCC");

  // A tab press asks for that tab's list.
  w->OnTab(2);
  EXPECT_EQ(ReadRequest<S_00_REQ_GD_JI_TAB>(WaitSent(412)).nTABIDX, 107);
  EXPECT_EQ(GuildFindPopup::FindCurrentTab({Btn(105, 1), Btn(106, 1)}), -1);
  EXPECT_EQ(GuildFindPopup::FindCurrentTab({Btn(105, 2), Btn(107, 2)}), 3) << "the last one in state 2";
}

TEST_F(GuildWindowsTest, SearchByCodeAndDetails) {
  auto* w = OpenReal<GuildFindByCode>("GuildFindByCode", 1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->guide->text, STM::Get("T_GUILD_FIND_GUIDE_2"));
  w->inputField->SetText("1234");
  EXPECT_FALSE(w->onOK->interactable());
  // Submitting from the text field does not pass through the disabled button, so OnSubmit has to
  // check the length itself.
  w->OnSubmit("1234");
  w->inputField->SetText("12345");
  EXPECT_TRUE(w->onOK->interactable());
  w->OnSubmit("12345");
  EXPECT_EQ(ReadRequest<S_00_REQ_GD_FIND>(WaitSent(460)).szGD_CODE, "12345");
  EXPECT_EQ(Sent(460).size(), 1u) << "a four-digit code is not sent";

  R_00_GD_DETAILINFO detail;
  detail.stGDINFO = Row("12345", "Owls", {}, 20, "<color=red>hi</color>");
  detail.stGDINFO.stINFO.szMASTERNICK = "boss";
  Push(detail);
  Settle();
  auto* apply = Popups()->FindPopup("GuildApply")->GetComponent<GuildApply>();
  ASSERT_NE(apply, nullptr);
  EXPECT_EQ(apply->guildLevelLimit->text, "20");
  // A rank of 0 is printed as it is, unlike a level limit of 0, which the list shows as a dash.
  EXPECT_EQ(apply->guildRanking->text, "0");
  EXPECT_EQ(apply->guildMemberLimit->text, "3/30");
  EXPECT_EQ(apply->guildIntroduction->text, platform::RichLiteral("<color=red>hi</color>")) << "shown escaped";
  apply->OnOk();
  auto ac = ReadRequest<S_00_REQ_GD_JI_AC>(WaitSent(413));
  EXPECT_EQ(ac.nACT_BTN, 110);
  // The details came from a code search and not from a list tab, and the request then carries 105.
  EXPECT_EQ(ac.nTABIDX, 105);
}

// ---- Management -------------------------------------------------------------------------

st00_GDMEMBER Member(const std::string& nick, std::int64_t score, std::int64_t point, int state = 31) {
  // State 31 is the default for these rows; the kick test passes 34 to get the other confirmation
  // text.
  st00_GDMEMBER m;
  m.stUSER.stUSER.szNICK = nick;
  m.stGD_SCORE = st00_INT64::FromInt64(score);
  m.stPOINT = st00_INT64::FromInt64(point);
  m.nSTATE = state;
  return m;
}

std::vector<std::string> Nicks(const std::vector<st00_GDMEMBER>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r.stUSER.stUSER.szNICK);
  return out;
}

TEST_F(GuildWindowsTest, MemberManagementSortsSearchesAndKicks) {
  ShowMain();
  R_00_GD_M_MEMBER_MANAGEMENT m;
  // The values put the members in a different order by score than by point, and both differ from
  // the order sent, so sorting by the wrong column shows.
  m.lLIST = {Member("me", 5, 100), Member("b", -20, 300), Member("c", 70, 200)};
  m.szSTART = "20260301";
  m.szEND = "20260310";
  Push(m);
  Settle();
  auto* w = Popups()->FindPopup("GuildMM")->GetComponent<GuildMemberManagement>();
  ASSERT_NE(w, nullptr);
  using V = std::vector<std::string>;
  // The blank rows have to stay last through each sort. Ordered by value, a blank with score 0
  // would land between 5 and -20.
  EXPECT_EQ(Nicks(w->_controller->CellData()), (V{"me", "b", "c", "", "", ""})) << "server order at first";
  EXPECT_EQ(w->pointSortButtonImage->sprite, w->sortOnSprite);
  // The totals cover the members sent: 5 - 20 + 70 is 55, and 100 + 300 + 200 is 600.
  EXPECT_EQ(w->totalScore->text, "55");
  EXPECT_EQ(w->totalPoint->text, "600");
  EXPECT_EQ(w->start->GetDateString(), "20260301");
  struct Step {
    void (GuildMemberManagement::*press)();
    V order;
    std::string scoreArrow;
  };
  // The steps build on each other and must run in this order. The first press on a column sorts
  // from high to low and the second turns it round. Changing to points starts from high to low
  // again and puts the score arrow back to its off picture.
  const Step steps[] = {
      {&GuildMemberManagement::OnScore, {"c", "me", "b", "", "", ""}, w->sortOnDown},
      {&GuildMemberManagement::OnScore, {"b", "me", "c", "", "", ""}, w->sortOnUp},
      {&GuildMemberManagement::OnPoint, {"b", "c", "me", "", "", ""}, w->sortOffDown},
      {&GuildMemberManagement::OnPoint, {"me", "c", "b", "", "", ""}, w->sortOffDown},
  };
  for (const Step& s : steps) {
    (w->*s.press)();
    EXPECT_EQ(Nicks(w->_controller->CellData()), s.order);
    EXPECT_EQ(w->scoreSortArrowImage->sprite, s.scoreArrow);
  }

  // A search with the end before the start, or within the cool-down, sends nothing.
  w->end->currentSelect = 20260228;
  w->OnSearch();
  w->end->currentSelect = 20260310;
  // Goes out at once, so the refused search before it did not start the cool-down.
  w->OnSearch();
  w->OnSearch();
  auto search = ReadRequest<S_00_REQ_GD_M_MEMBER_MANAGEMENT>(WaitSent(426));
  EXPECT_EQ(search.szSTART, "20260301");
  EXPECT_EQ(search.szEND, "20260310");
  // Enough frames for the cool-down to run out, after which the same period can be sent again.
  Frames(200);
  w->OnSearch();
  WaitSent(426, 2);
  EXPECT_EQ(Sent(426).size(), 2u);

  // The kick texts, then the kick itself removes the row.
  auto kickText = [&](const st00_GDMEMBER& member) {
    auto* k = OpenReal<GuildKick>("GuildKick", member);
    std::string t = k ? k->check->text : "";
    return t;
  };
  const std::string lose = STM::Get("T_GUILD_KICKCONFIRM_CONTENT_3");
  // This member has 1 point and the text still says 0, so the number is not simply the member's
  // points.
  EXPECT_EQ(kickText(Member("z", 0, 1)), kit::ReplaceAll(lose, "###", "0"));
  Popups()->CloseExact("GuildKick");
  Settle(60);
  EXPECT_EQ(kickText(Member("old", 4, 1, 34)), STM::Get("T_GUILD_KICKCONFIRM_CONTENT_4"));
  Popups()->CloseExact("GuildKick");
  Settle(60);
  auto* k = OpenReal<GuildKick>("GuildKick", Member("b", -20, 300));
  EXPECT_EQ(k->check->text, kit::ReplaceAll(lose, "###", "300"));
  k->OnOk();
  EXPECT_EQ(ReadRequest<S_00_REQ_GD_M_KICKOUT>(WaitSent(424)).szKICKOUT_NICK, "b");
  Settle();
  // The remaining rows keep their order, and a blank takes the free place so that the list stays
  // at six.
  EXPECT_EQ(Nicks(w->_controller->CellData()), (V{"me", "c", "", "", "", ""}));
}

st00_GDUSER User(const std::string& nick) {
  st00_GDUSER u;
  u.stUSER.szNICK = nick;
  u.stUSER.nLEVEL = 12;
  return u;
}

TEST_F(GuildWindowsTest, JoinManagementCountsAndAcceptsInOrder) {
  ShowMain();
  R_00_GD_M_JOIN_MANAGEMENT m;
  m.lREQLIST = {User("ann"), User("bob"), User("cid")};
  m.nRMAXCNT = 10;
  m.lINVITELIST = {User("dan")};
  m.nIMAXCNT = 5;
  Push(m);
  Settle();
  auto* w = Popups()->FindPopup("GuildAssign")->GetComponent<GuildAssign>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->applyListGuide->text, kit::ReplaceAll(STM::Get("T_GUILD_APPLYMANAGEMENT_GUIDE_2"), "#/#", "3/10"));
  EXPECT_EQ(w->inviteListGuide->text, kit::ReplaceAll(STM::Get("T_GUILD_APPLYMANAGEMENT_GUIDE_1"), "#/#", "1/5"));
  // Blank rows fill this list to seven, so its size says nothing about the number of applicants;
  // that is read from the guide text.
  EXPECT_EQ(w->_applyController->CellData().size(), 7u);
  EXPECT_FALSE(w->noListApply->activeSelf());
  EXPECT_EQ(w->lvText->text, "-");

  // Searches the rows shown at the moment of the call, in both lists, and gives null once a nick
  // is gone. No pointer is kept between steps, because the lists change with each of them.
  auto rowOf = [&](const std::string& nick) -> GuildApplyListItem* {
    for (auto* r : w->gameObject()->GetComponentsInChildren<GuildApplyListItem>(false))
      if (r->_item.stUSER.szNICK == nick) return r;
    return nullptr;
  };
  ASSERT_NE(rowOf("dan"), nullptr);
  // An invitation sent by the guild can be withdrawn but not accepted from this side, so its row
  // offers cancel alone.
  EXPECT_TRUE(rowOf("dan")->cancelButton->gameObject()->activeSelf());
  EXPECT_FALSE(rowOf("dan")->acceptButton->gameObject()->activeSelf());

  // Rejecting removes the row at once and lowers the count.
  rowOf("bob")->OnReject();
  EXPECT_EQ(ReadRequest<S_00_REQ_GD_JM_CONFIRM>(WaitSent(433)).nBTNIDX, 137);
  EXPECT_EQ(w->applyListGuide->text, kit::ReplaceAll(STM::Get("T_GUILD_APPLYMANAGEMENT_GUIDE_2"), "#/#", "2/10"));

  // Two accepts before the first result: each result removes the oldest one.
  rowOf("cid")->OnAccept();
  rowOf("ann")->OnAccept();
  // The third request of this id: one rejection and two accepts.
  WaitSent(433, 3);
  R_00_GD_JM_CONFIRM_RESULT ok;
  // The result is pushed without a nick, so the window has to match it with the accept that has
  // waited longest.
  ok.nRESULT = static_cast<int>(EGuildMSG::_GD_JOIN_REQ_ACCEPT_SUCC);
  Push(ok);
  Settle();
  EXPECT_EQ(rowOf("cid"), nullptr) << "the first accepted goes first";
  EXPECT_NE(rowOf("ann"), nullptr);
  Push(ok);
  Settle();
  EXPECT_EQ(rowOf("ann"), nullptr);
  // The rejection took bob and the two results took cid and ann, so no applicant is left.
  EXPECT_TRUE(w->noListApply->activeSelf());
}

TEST_F(GuildWindowsTest, IntroductionIsSentWithoutTagsAndLevelLimitFillsItsToggles) {
  ShowMain();
  Push(R_00_GD_M_JOIN_MANAGEMENT{});
  Settle();
  auto* w = Popups()->FindPopup("GuildAssign")->GetComponent<GuildAssign>();
  ASSERT_NE(w, nullptr);

  R_00_GD_JM_LIMITLVLIST lv;
  // Types 126 to 130 with the texts 0, 10, 20, 30 and 40; the second alone is in state 2 and
  // cannot be chosen.
  for (int i = 0; i < 5; ++i) lv.lLVBTN.push_back(Btn(126 + i, i == 1 ? 2 : 1, std::to_string(10 * i)));
  Push(lv);
  Settle();
  auto* set = Popups()->FindPopup("GuildSetLevel")->GetComponent<GuildSetLevel>();
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->m_Texts[2]->text, "20");
  EXPECT_FALSE(set->m_toggles[1]->interactable());
  EXPECT_EQ(set->m_Texts[7]->text, "") << "toggles past the list stay as laid out";
  set->m_toggles[3]->SetIsOn(true);
  set->OnOk();
  // The type of the chosen button is sent, not its level: the fourth toggle is 126 + 3.
  EXPECT_EQ(ReadRequest<S_00_REQ_GD_JM_CHANGE_LIMITLV>(WaitSent(431)).nLVIDX, 129);
  Settle();
  // Taken from the chosen button's text without waiting for an answer, and written to the main
  // window's record too, so both windows agree.
  EXPECT_EQ(w->lvText->text, "30");
  EXPECT_EQ(Main()->_rec.stINFO.nLV_LIMIT, 30);
  // A level made of zeros alone means no limit and shows a dash, whatever its length.
  for (auto [given, shown] : {std::pair<const char*, const char*>{"0", "-"}, {"00", "-"}, {"5", "5"}}) {
    w->UpdateLevel(given);
    EXPECT_EQ(w->lvText->text, shown) << given;
  }

  w->noteText->SetTextWithoutNotify("<b>join</b>");
  w->PopupClose();
  // Closing the window is what sends the note. Angle brackets become round ones, so the text keeps
  // its words but holds no tags.
  EXPECT_EQ(ReadRequest<S_00_REQ_GD_JM_CHANGE_NOTE>(WaitSent(432)).szNOTE, "(b)join(/b)");
  WaitSent(416);
}

TEST_F(GuildWindowsTest, FirstWindowAndTheRulesBeforeJoinManagement) {
  R_00_GD_M_NOR nor;
  nor.lBTN = {Btn(101, 1), Btn(102, 2), Btn(103, 0, "http://127.0.0.1/guide.png")};
  Push(nor);
  Settle();
  auto* first = Popups()->FindPopup("GuildNOR")->GetComponent<GuildFirstPopup>();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->bCreate->interactable());
  EXPECT_FALSE(first->bJoin->interactable()) << "shown, not usable";
  EXPECT_FALSE(first->bGuide->gameObject()->activeSelf());
  // The guide address is kept although its button is in state 0 and hidden.
  EXPECT_EQ(first->_url, "http://127.0.0.1/guide.png");
  first->Create();
  EXPECT_EQ(ReadRequest<S_00_REQ_GD_M_NOR_AC>(WaitSent(403)).nBTNIDX, 101);
  Popups()->CloseAllPopup();
  Settle(60);

  ShowMain();
  // The setting is saved outside the scene, so it is deleted first; left at "1" it would skip the
  // rules popup that this part needs.
  platform::Prefs::DeleteKey("GUILD_MANAGEMENT_CHECKme");
  Main()->OnManagement();
  Settle();
  auto* rules = Popups()->FindPopup("GuildManagementCheck")->GetComponent<GuildManagementCheck>();
  ASSERT_NE(rules, nullptr);
  EXPECT_NE(rules->contents->text.find(kit::ReplaceAll(STM::Get("T_GUILD_MANAGEMENTGUIDE_CONTENT_8"), "###", "300")),
            std::string::npos);
  // Confirming does two things: it saves the setting for this nick, and it sends the request that
  // the management button would otherwise send itself.
  rules->OnOk();
  auto ac = ReadRequest<S_00_REQ_GD_M_POPUP_AC>(WaitSent(418));
  EXPECT_EQ(ac.nBTNIDX, 116);
  EXPECT_EQ(ac.szGD_CODE, "AB12C");
  EXPECT_EQ(platform::Prefs::GetString("GUILD_MANAGEMENT_CHECKme"), "1");
  EXPECT_TRUE(Main()->isEnterAssign);
  Settle(60);
  Main()->OnManagement();  // straight to join management from now on
  // The second request shows that the button went past the rules and asked the server directly.
  WaitSent(418, 2);
  Settle();
  EXPECT_FALSE(Popups()->IsOpen("GuildManagementCheck"));
}

TEST_F(GuildWindowsTest, StandAloneRankingPopup) {
  Popups()->Open("GuildRankingTest", {}, true);  // nothing registers it: the client never opens it
  Settle();
  EXPECT_FALSE(Popups()->IsOpen("GuildRankingTest"));
  PopupRegistry::Register("GuildRankingTest", GuildRanking::Build);
  R_00_GUILD_RANK onlyFar;
  st00_GDRANK far;
  far.nRANK = 120;
  far.szGD_NAME = "Far";
  onlyFar.lLIST = {far};
  auto* w = OpenReal<GuildRanking>("GuildRankingTest", onlyFar);
  ASSERT_NE(w, nullptr);
  // A single guild was sent, and blank rows fill the list to five.
  EXPECT_EQ(w->_controller->CellData().size(), 5u);
  // The marker depends on the list being empty, so one guild ranked as low as 120 is enough to
  // hide it.
  EXPECT_FALSE(w->noList->activeSelf());
  EXPECT_EQ(w->myGuild->ranking->text, "-");
  // Calling Initialize on the open window replaces what it shows, so the empty case needs no
  // second popup.
  w->Initialize(R_00_GUILD_RANK{});
  EXPECT_TRUE(w->noList->activeSelf());
  EXPECT_EQ(w->guide->text, STM::Get("T_GUILD_MAIN_SCOREGUIDE_3") + "\n" + STM::Get("T_GUILD_MAIN_SCOREGUIDE_4"));
}

}  // namespace
