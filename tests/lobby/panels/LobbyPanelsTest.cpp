/*
 * Drives the safe box and option popups without a live server: a test opens a popup with a
 * message, works its widgets, hands it replies by method name, and checks both what is shown and
 * what would have been sent. Requests are read back from the socket's queue of delayed packets
 * through Parked, which decodes them by message id. Some settings are stored as soon as a toggle
 * changes and others only on closing, so tests of the latter must close the popup first. Static
 * state such as platform, config and link hooks outlives a popup and is set or restored by the
 * test that needs it.
 */
#include <gtest/gtest.h>

#include "comm/socket/ByteBuffer.h"
#include "core/JavaCallTest.h"
#include "lobby/panels/LobbyPanelsWiring.h"
#include "lobby/panels/OptionPanel.h"
#include "lobby/panels/SafeBoxPanel.h"
#include "platform/services/SdkActivity.h"
#include "platform/ui/Screen.h"
#include "shell/scene/ShellLinks.h"
#include "shell/screen/cScreenMgr.h"
#include "tests/account/panels/PanelFixture.h"
#include "wire/Money.h"
#include "account/panels/PasswordPanels.h"
#include "wire/lobby/ProfileMessages.h"

namespace {

using paneltest::PanelTest;

// Amounts cross the wire as a high and a low half, so tests state one 64-bit number and leave the
// split to wire::MoneySplit.
st00_ADJMONEYITEM01 Item(std::int64_t amount) {
  st00_ADJMONEYITEM01 i;
  const auto halves = wire::MoneySplit(amount);
  i.nGAMEMONEY_H = halves.hi;
  i.nGAMEMONEY_L = halves.lo;
  return i;
}
// Works for any message that has these four fields. The safe's balance comes first and the
// player's gold second; both have the same type, so the compiler will not notice a swap.
template <class M>
void SetMoney(M& m, std::int64_t safe, std::int64_t mine) {
  const auto s = wire::MoneySplit(safe), g = wire::MoneySplit(mine);
  m.nSAFEMONEY_H = s.hi;
  m.nSAFEMONEY_L = s.lo;
  m.nMYMONEY_H = g.hi;
  m.nMYMONEY_L = g.lo;
}
// Type 0 fills the deposit column and type 1 the withdrawal column. `balance` is the amount after
// the move: 5,000, then 2,000 taken out, leaves 3,000.
st00_SAFEHISTORY01 Row(const char* date, int type, std::int64_t moved, std::int64_t balance) {
  st00_SAFEHISTORY01 r;
  r.szDATE = date;
  r.nMOVETYPE = type;
  const auto m = wire::MoneySplit(moved), b = wire::MoneySplit(balance);
  r.nMOVEMONEY_H = m.hi;
  r.nMOVEMONEY_L = m.lo;
  r.nCURRENTMONEY_H = b.hi;
  r.nCURRENTMONEY_L = b.lo;
  return r;
}

// The main connection stays down so that every request is parked where the
// test reads it.
class LobbyPanelsTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    GameSocket::isActive = false;
    LobbyPanelsWiring::Install();
  }
  // Undoes SetUp in reverse: the panel wiring goes first, then the base fixture it was installed
  // on.
  void TearDown() override {
    LobbyPanelsWiring::Uninstall();
    PanelTest::TearDown();
  }
  // Gives every queued request of type M, oldest first. The queue is only read, not emptied, so a
  // second call in the same test returns the earlier requests again, and expected sizes are totals
  // since the queue was last emptied.
  template <class M>
  static std::vector<M> Parked() {
    std::vector<M> out;
    for (const DELAYPACKET& p : GameSocket::DelayPackets()) {
      if (p.m_nProtocol != M::kId) continue;
      // A fresh holder for each packet, so no bytes of an earlier one can leak into the decoding
      // of the next.
      ReceiveHolder h;
      h[0].clear();
      h[0].put(p.m_pPacket);
      M m;
      m.set(h);
      out.push_back(m);
    }
    return out;
  }
};

class SafeBoxPanelTest : public LobbyPanelsTest {
 protected:
  PanelSafeBox* OpenBox(std::int64_t safe, std::int64_t mine, std::vector<std::int64_t> amounts) {
    R_00_SHOW_SAFE01 show;
    show.szSAFESESSIONID = "safe-7";
    SetMoney(show, safe, mine);
    show.nREMAINCOUNT = 5;
    for (auto a : amounts) show.lMONEYITEMLIST.push_back(Item(a));
    auto* p = Open<PanelSafeBox>(PanelSafeBox::kId, show);
    Run(0.3);
    return p;
  }
};

// A move button is on only while the composed amount is above zero and covered by the side it is
// taken from; the "all" buttons need no composed amount.
TEST_F(SafeBoxPanelTest, ComposedAmountDecidesTheMoveButtons) {
  auto* p = OpenBox(150000, 150000, {10000, 100000, 1000000});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->buttonSetList[1]->text, "100,000");
  EXPECT_EQ(p->lbMyGold->text, "150,000");
  EXPECT_EQ(p->lbLimit->text, Text("T_SAFE_REMAIN_COUNT") + " : 5");
  EXPECT_FALSE(p->btDeposit->interactable());
  EXPECT_TRUE(p->btDepositAll->interactable());
  // Two presses add up: 2 * 100,000 = 200,000, more than the 150,000 on either side, so both move
  // buttons stay off.
  p->OnButtonSet(1);
  p->OnButtonSet(1);
  EXPECT_EQ(p->m_current, 200000);
  // The amount itself changes at once, but its label takes time to get there, so the text is
  // checked only after a pause.
  Run(0.3);
  EXPECT_EQ(p->lbCurrentGold->text, "200,000");
  EXPECT_FALSE(p->btDeposit->interactable());
  EXPECT_FALSE(p->btWithdraw->interactable());

  // A refresh with other amounts and more in the safe.
  R_00_REF_SAFESAFE01 refresh;
  SetMoney(refresh, 250000, 150000);
  refresh.nREMAINCOUNT = 5;
  for (auto a : {50000, 500000}) refresh.lMONEYITEMLIST.push_back(Item(a));
  Popups()->SendToPopup(PanelSafeBox::kId, "RefreshSafeBox", refresh);
  // The composed 200,000 survives the refresh and now fits the 250,000 in the safe, which turns
  // withdrawing on without another press.
  EXPECT_TRUE(p->btWithdraw->interactable());
  EXPECT_EQ(p->buttonSetList[0]->text, "50,000");
  // Button 0 now stands for 50,000: 200,000 + 50,000 = 250,000, exactly the safe's balance. The
  // press below goes through, so taking out the whole amount is allowed.
  p->OnButtonSet(0);
  EXPECT_EQ(p->m_current, 250000);
  EXPECT_EQ(p->m_safegold, 250000);

  p->btWithdraw->Press();
  const auto moves = Parked<S_00_REQ_SAFEINOUT01>();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].nMOVETYPE, PanelSafeBox::kWithdraw);
  EXPECT_EQ(moves[0].szSAFESESSIONID, "safe-7");
  EXPECT_EQ(wire::MoneyValue(moves[0].nMOVEMONEY_H, moves[0].nMOVEMONEY_L), 250000);

  R_00_SUCC_SAFEINOUT01 done;
  // The figures agree with the move: 150,000 + 250,000 = 400,000 in hand and nothing left in the
  // safe, which is why the withdraw-all button must go off.
  SetMoney(done, 0, 400000);
  done.nREMAINCOUNT = 4;
  Popups()->SendToPopup(PanelSafeBox::kId, "SuccessInOut", done);
  EXPECT_EQ(p->m_current, 0);
  EXPECT_EQ(p->lbLimit->text, Text("T_SAFE_REMAIN_COUNT") + " : 4");
  EXPECT_FALSE(p->btWithdrawAll->interactable());
  Run(0.3);
  EXPECT_EQ(p->lbCurrentGold->text, "0");
}

TEST_F(SafeBoxPanelTest, HistoryPagesUntilTheLastAndRowsAlternate) {
  auto* p = OpenBox(1000, 1000, {100});
  p->OnTabClick(1);
  EXPECT_EQ(Parked<S_00_REQ_SAFEHISTORY01>().size(), 1u);
  EXPECT_TRUE(p->goSafeBox->activeSelf());  // the history tab waits for its page

  // A default message has no rows and no pages: the empty picture shows and there is nothing more
  // to ask for.
  R_00_REF_SAFEHISTORY01 empty;
  Popups()->SendToPopup(PanelSafeBox::kId, "LoadHistory", empty);
  EXPECT_TRUE(p->goHistory->activeSelf());
  EXPECT_TRUE(p->noImage->activeSelf());
  EXPECT_FALSE(p->btnMore->gameObject()->activeSelf());

  R_00_REF_SAFEHISTORY01 first;
  first.nCURRENTPAGE = 1;
  first.nMAXPAGE = 3;
  first.lSAFEHISTORYLIST = {Row("12-01", 0, 5000, 5000), Row("12-02", 1, 2000, 3000)};
  Popups()->SendToPopup(PanelSafeBox::kId, "LoadHistory", first);
  Frames(2);
  EXPECT_FALSE(p->noImage->activeSelf());
  EXPECT_TRUE(p->btnMore->gameObject()->activeSelf());
  p->OnMore();
  // The page asked for is the current one plus one, 1 + 1 = 2.
  EXPECT_EQ(Parked<S_00_REQ_SAFEHISTORYMORE01>().back().nREQPAGE, 2);
  // Page 2 of 3 keeps the button and page 3 hides it. Each message adds one row to the first two,
  // giving the 4 counted below.
  for (int page : {2, 3}) {
    R_00_ADD_SAFEHISTORY01 more;
    more.nADDEDPAGE = page;
    more.lSAFEHISTORYLIST = {Row("12-0x", 0, 100, 3100)};
    Popups()->SendToPopup(PanelSafeBox::kId, "AddHistory", more);
    EXPECT_EQ(p->btnMore->gameObject()->activeSelf(), page < 3);
  }
  EXPECT_EQ(p->safeHistoryListController->CellData().size(), 4u);
  Frames(2);
  // The cells' order in their container need not be the order of the rows, so active cells are
  // sorted by the data index they show before rows 0 and 1 are compared.
  std::map<int, ItemSafeHistory*> rows;
  for (auto& cell : p->safeHistoryListController->cells)
    if (auto* row = static_cast<ItemSafeHistory*>(cell.get()); row && row->gameObject()->activeSelf())
      rows[row->dataIndex] = row;
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0]->back->sprite, rows[0]->sprite2);
  EXPECT_EQ(rows[1]->back->sprite, rows[1]->sprite1);
  EXPECT_EQ(rows[0]->deposit->text, "5,000");
  EXPECT_EQ(rows[0]->withdraw->text, "");
  EXPECT_EQ(rows[1]->withdraw->text, "2,000");
  EXPECT_EQ(rows[1]->balance->text, "3,000");

  // A refresh brings the safe tab back.
  R_00_REF_SAFESAFE01 refresh;
  // An empty refresh is enough here: its arrival alone switches the tabs, whatever amounts it
  // carries.
  Popups()->SendToPopup(PanelSafeBox::kId, "RefreshSafeBox", refresh);
  EXPECT_TRUE(p->goSafeBox->activeSelf());
  EXPECT_FALSE(p->goHistory->activeSelf());
}

// The safe box and the login password share one form class; the popup name and the request name
// stored in `_info` tell them apart.
TEST_F(SafeBoxPanelTest, PasswordChangeOpensTheSafeBoxForm) {
  auto* p = OpenBox(0, 0, {});
  p->ChangePW();
  ASSERT_TRUE(IsOpen("SafePWChange"));
  auto* form = Find<PanelPWChange>("SafePWChange");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->_info, "REQ_CHANGE_BOX_PASSWORD");
}

class OptionTest : public LobbyPanelsTest {
 protected:
  PanelOption* OpenOption() {
    auto* p = Open<PanelOption>(PanelOption::kId, R_00_SHOW_OPTION01{});
    Run(0.3);
    return p;
  }
  // Closing is what stores and sends the settings, so the pause is needed before a test looks at
  // either.
  void CloseOption() {
    Popups()->Close(PanelOption::kId);
    Run(0.5);
  }
};

TEST_F(OptionTest, OpeningReadsTheSettingsAndClosingStoresAndSendsThem) {
  Config::setInt(CONFIGIDX::OPTION_PUSH, 0);
  Config::setInt(CONFIGIDX::OPTION_MESSAGE, 1);
  Config::setInt(CONFIGIDX::LANGUAGE, 2);
  platform::Prefs::SetInt("Performance", 1);
  // The performance setting acts on the screen manager, so one must exist for the height check at
  // the end. The frame that follows lets the component start before the popup opens.
  platform::GameObject* screen = platform::GameObject::Create("ScreenMgr");
  screen->AddComponent<cScreenMgr>();
  Frames(1);
  auto* p = OpenOption();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->pushMsgOn->isOn());
  EXPECT_TRUE(p->pushMsgOff->isOn());
  EXPECT_TRUE(p->messageOn->isOn());
  EXPECT_TRUE(p->gamespecHigh->isOn());
  EXPECT_EQ(p->version->text, cGlobalInfos::_g_strVersion);
  // A stored language of 2 opens as English and is stored back as 0.
  EXPECT_EQ(Config::getInt(CONFIGIDX::LANGUAGE), 0);
  // The sound area follows the language, so correcting one corrects the other.
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_AREA), 0);
  EXPECT_EQ(p->l_Language->text, "ENGLISH");
  EXPECT_EQ(p->imgLanguage->sprite, p->sprLanguageIcons[0]);

  p->pushMsgOn->SetIsOn(true);
  p->inviteOff->SetIsOn(true);
  // The performance toggles are on the game tab, so that tab is brought up before one is changed.
  p->GetComponent<OptionPopupTab>()->ClickTab(static_cast<int>(E_OPTIONPOPUP_TAB::GAME));
  p->gamespecLow->SetIsOn(true);
  EXPECT_EQ(Config::getInt(CONFIGIDX::OPTION_INVITE_ACCEPT), 0);  // at once
  EXPECT_EQ(Config::getInt(CONFIGIDX::OPTION_PUSH), 0);           // on closing
  CloseOption();
  EXPECT_EQ(Config::getInt(CONFIGIDX::OPTION_PUSH), 1);
  // The fallback is 1, so a value that was never stored would fail here instead of passing as 0.
  EXPECT_EQ(platform::Prefs::GetInt("Performance", 1), 0);
  EXPECT_EQ(static_cast<int>(cScreenMgr::self->setHight), 480);
  const auto sent = Parked<S_00_REQ_OPTIONCHANGE01>();
  ASSERT_EQ(sent.size(), 1u);
  // Push was switched on, message was left as it was loaded, and invite was switched off. Each
  // field has to follow its own toggle.
  EXPECT_EQ(sent[0].nRECEIVEPUSH, 1);
  EXPECT_EQ(sent[0].nRECEIVEMESSAGE, 1);
  EXPECT_EQ(sent[0].nRECEIVEINVITE, 0);  // the invitation toggle's own flag
}

TEST_F(OptionTest, LanguageButtonSwitchesAndTellsTheServerEachTime) {
  Config::setInt(CONFIGIDX::LANGUAGE, 1);
  auto* p = OpenOption();
  EXPECT_EQ(p->l_Language->text, "B. INDONESIA");
  EXPECT_EQ(StringTableManager::Instance()->m_language, ELANGUAGE::INDIA);
  p->OnLanguage();
  EXPECT_EQ(Config::getInt(CONFIGIDX::LANGUAGE), 0);
  EXPECT_EQ(StringTableManager::Instance()->m_language, ELANGUAGE::ENGLISH);
  EXPECT_EQ(p->l_Language->text, "ENGLISH");
  p->OnLanguage();
  EXPECT_EQ(Config::getInt(CONFIGIDX::LANGUAGE), 1);
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_AREA), 1);
  const auto sent = Parked<S_00_REQ_CHANGELANG>();
  // Exactly two, one for each press: opening the popup with a stored language sends nothing.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].nLANGCODE, 0);
  EXPECT_EQ(sent[1].nLANGCODE, 1);
}

TEST_F(OptionTest, PasswordButtonFollowsTheRememberedLoginKind) {
  struct Case {
    CONFIGIDX kind;
    bool shown;
  };
  for (Case c : {Case{CONFIGIDX::FACEBOOKLOGIN_BEFORE, false}, Case{CONFIGIDX::BASIC_LOGIN_BEFORE, true}}) {
    // All four flags are cleared before one is set, so the kind left by the previous round cannot
    // decide this one.
    for (auto k : {CONFIGIDX::FACEBOOKLOGIN_BEFORE, CONFIGIDX::GOOGLELOGIN_BEFORE, CONFIGIDX::GUESTLOGIN_BEFORE,
                   CONFIGIDX::BASIC_LOGIN_BEFORE})
      Config::setInt(k, 0);
    Config::setInt(c.kind, 1);
    auto* p = OpenOption();
    EXPECT_EQ(p->B_PWChange->gameObject()->activeSelf(), c.shown);
    if (c.shown) {
      p->OnChangePassword();
      EXPECT_TRUE(IsOpen("PWChange"));
      EXPECT_EQ(Find<PanelPWChange>("PWChange")->_info, "REQ_CHANGE_PASSWORD");
    }
    // The password form may still be open above the options. Closing everything and letting time
    // pass makes the next round open a new popup that reads the flags again.
    Popups()->AllClose();
    Run(0.5);
  }
}

TEST_F(OptionTest, ImmediateTogglesLogoutAndLinks) {
  int logouts = 0;
  // The hook holds a reference to the local counter, so it has to be cleared before the test
  // returns.
  ShellLinks::Logout = [&logouts] { ++logouts; };
  auto* p = OpenOption();
  p->GetComponent<OptionPopupTab>()->ClickTab(static_cast<int>(E_OPTIONPOPUP_TAB::GAME));
  p->fullOn->SetIsOn(true);
  EXPECT_TRUE(platform::Screen::fullScreen());
  // Read while the popup is still open: full screen and sound are stored by the toggle itself and
  // not by closing.
  EXPECT_EQ(Config::getInt(CONFIGIDX::FULL_SCREEN), 1);
  p->soundOff->SetIsOn(true);
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_EFF), 0);
  p->OnLogout();
  EXPECT_EQ(logouts, 1);
  p->OnEULA();
  ASSERT_FALSE(platform::Device::openedUrls().empty());
  EXPECT_EQ(platform::Device::openedUrls().back(), cWWWManager::Get_Url(WEBURL::REQ_EULA));
  ShellLinks::Logout = nullptr;
}

TEST_F(OptionTest, TabBarShowsOneContentAndLaysOutTheActiveTabs) {
  auto* p = OpenOption();
  auto* bar = p->GetComponent<OptionPopupTab>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->tabContentList[0]->activeSelf());
  EXPECT_FALSE(bar->tabContentList[1]->activeSelf());
  EXPECT_FALSE(bar->tabList[0]->GetComponent<platform::Button>()->interactable());
  // Tabs are placed by index times the spacing, so the third one, index 2, lies two spacings from
  // the start.
  EXPECT_EQ(bar->tabList[2]->GetComponent<platform::RectTransform>()->anchoredPosition().x, 2 * bar->tabDistance.x);
  // The shown tab's button is locked and the others are free, so the press must both swap the
  // contents and unlock tab 0.
  bar->tabList[2]->GetComponent<platform::Button>()->Press();
  EXPECT_TRUE(bar->tabContentList[2]->activeSelf());
  EXPECT_FALSE(bar->tabContentList[0]->activeSelf());
  EXPECT_TRUE(bar->tabList[0]->GetComponent<platform::Button>()->interactable());
}

// A "mailto:" link goes to the system's mail program alone; the browser and
// the phone's web view take http and https links; anything else opens nothing.
TEST_F(OptionTest, LinksOpenByTheirKindAndAnyOtherIsRefused) {
  auto* p = OpenOption();
  ASSERT_NE(p, nullptr);
  // Besides foreign schemes, the list holds two mail links that have the right prefix but no
  // usable address: one contains a space and the other is empty after the colon.
  const char* refused[] = {"javascript:alert(1)", "file:///etc/passwd", "intent://x", "mailto:a b@x.test",
                           "mailto:", "market://details?id=x"};
  for (const char* url : refused) p->OnUrl(url);
  EXPECT_TRUE(platform::Device::openedUrls().empty());
  p->customMail = "mailto:help@example.test";
  p->OnCustomMail(p->customMail);
  p->OnUrl("https://help.test/faq");
  // Comparing the whole list also checks the order and that each link was opened once.
  EXPECT_EQ(platform::Device::openedUrls(),
            (std::vector<std::string>{"mailto:help@example.test", "https://help.test/faq"}));

  // On the phone: the mail program through the bridge, pages in the web view.
  auto activity = std::make_shared<platform::FakeAndroidActivity>();
  platform::AndroidActivity::Set(activity);
  platform::Application::SetPlatform(platform::RuntimePlatform::Android);
  platform::GameObject::Create(JavaCallTest::kObjectName)->AddComponent<JavaCallTest>();
  // Calls made while the bridge object was being created are dropped, so the later checks see only
  // what the links caused.
  activity->calls.clear();
  // The counter is static and may not start at zero, so the checks compare against this starting
  // value.
  const int views = JavaCallTest::webViewOpenCount;
  for (const char* url : refused) p->OnUrl(url);
  EXPECT_TRUE(activity->calls.empty());
  EXPECT_EQ(JavaCallTest::webViewOpenCount, views);
  p->OnCustomMail(p->customMail);
  p->OnUrl("https://help.test/faq");
  // The bridge receives the bare address with "mailto:" removed, and the web page leaves no call
  // here because it goes to the web view.
  EXPECT_EQ(activity->calls, (std::vector<platform::FakeAndroidActivity::CallRecord>{{"runEMAIL", "help@example.test"}}));
  EXPECT_EQ(JavaCallTest::webViewOpenCount, views + 1);
  // Activity, platform and bridge counters are process-wide, so they are put back here; otherwise
  // later tests would run as if on the phone.
  JavaCallTest::ResetForTests();
  platform::AndroidActivity::ResetForTests();
  platform::Application::ResetForTests();
}

}  // namespace
