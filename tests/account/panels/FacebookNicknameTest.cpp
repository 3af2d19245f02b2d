/*
 * Exercises the Facebook account search, the conversion notice and the nickname panel, each opened
 * through the popup stack of PanelTest. The search runs in stages that the tests follow in order:
 * the list request on opening, the choice of an entry, the form for the new login, the
 * confirmation and the request that links the account. Web replies come from the loopback server
 * and have to be set before the panel opens. The nickname goes to the main server instead and is
 * read back from mainRequests.
 */
#include <gtest/gtest.h>

#include "account/panels/FacebookFindPanels.h"
#include "account/panels/NicknamePanel.h"
#include "platform/ui/RichText.h"
#include "tests/account/panels/PanelFixture.h"

namespace {

using paneltest::JsonRtn;
using paneltest::PanelTest;

class FacebookFindTest : public PanelTest {
 protected:
  // Replies must be routed before this call, since the panel asks for the accounts on its own. The
  // result is null when the popup did not open.
  PopupFindFacebookAccount* OpenFind() {
    auto* p = Open<PopupFindFacebookAccount>(PopupFindFacebookAccount::kId, 1);
    Run(0.3);
    return p;
  }
  // Walks the children in their order on screen, so comparing the result also checks the sorting.
  // Children without a FacebookIDItem are skipped.
  static std::vector<std::string> Shown(PopupFindFacebookAccount* p) {
    std::vector<std::string> out;
    platform::Transform* contents = p->facebookContactID->contents->transform();
    for (int i = 0; i < contents->childCount(); ++i)
      if (auto* item = contents->GetChild(i)->gameObject()->GetComponent<FacebookIDItem>())
        out.push_back(item->nickname + " " + item->t_Gold->text);
    return out;
  }
};

TEST_F(FacebookFindTest, AccountsAreListedByGoldAndTheLinkLogsIn) {
  // Each entry uses other key names, so the values have to be taken by position: the first is the
  // ID, the second the nick, the fourth the gold. The largest gold comes first, and the two
  // entries with 500 stay in the order of the reply.
  Answer("/web/req_facebook_find_account.php",
         R"({"jsonrtn0":"0","list":[{"a":"fb1","b":"Ann","c":"3","d":"500"},)"
         R"({"x":"fb2","y":"Bo","z":"9","w":"12000"},{"p":"fb3","q":"Cy","r":"1","s":"500"}]})");
  Answer("/web/req_facebook_find_confirm.php", JsonRtn({"1", "taken"}));
  auto* p = OpenFind();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(RunUntil([&] { return p->showAccountPad->activeSelf(); }));
  EXPECT_EQ(RequestsTo("/web/req_facebook_find_account.php")[0].query,
            "accuniqid=" + panelkit::Q(platform::Device::deviceUniqueIdentifier()));
  EXPECT_FALSE(p->defaultBG->activeSelf());
  EXPECT_EQ(Shown(p), (std::vector<std::string>{"Bo 12,000", "Ann 500", "Cy 500"}));
  // Each entry adds 171 + 27 = 198 and 7 is added once, so three entries make 601.
  EXPECT_FLOAT_EQ(p->facebookContactID->contents->sizeDelta().y, 7 + 171 * 3 + 27 * 3);

  // Index 0 is the top of the sorted list, Bo, although his entry came second in the reply.
  auto* bo = p->facebookContactID->_itemDic[0].first.get();
  bo->OnClick();
  EXPECT_TRUE(p->linkAccountPopup->activeSelf());
  // The confirmation is checked only after ID, password length and e-mail.
  struct Case {
    const char *id, *pw, *confirm, *email, *key;
  };
  // The first three rows also have differing passwords, yet report the ID, the password or the
  // e-mail. Only the last row, where all else is valid, gets as far as the confirmation error.
  const Case cases[] = {
      {"abc", "abc123", "abc124", "a@b.co", "M_REGIST_ERROR_ID"},
      {"player1", "ab1", "ab2", "a@b.co", "M_REGIST_ERROR_PW"},
      {"player1", "abc123", "abc124", "bad", "M_REGIST_ERROR_EMAIL"},
      {"player1", "abc123", "abc124", "a@b.co", "M_REGIST_ERROR_CONFIRM"},
  };
  for (const Case& c : cases) {
    // Without this a message left by an earlier row could satisfy the check of a later one.
    ClearTicker();
    Type(p->linkedID, c.id);
    Type(p->linkedPW, c.pw);
    Type(p->linkedPWConfirm, c.confirm);
    Type(p->linkedEmail, c.email);
    p->OnClickLinkAccount();
    EXPECT_TRUE(TickerHas(Text(c.key))) << c.key;
    EXPECT_TRUE(p->linkAccountPopup->activeSelf());
  }
  Type(p->linkedPWConfirm, "abc123");
  p->OnClickLinkAccount();
  EXPECT_TRUE(p->finallyCheckInfoPopup->activeSelf());
  EXPECT_EQ(p->ConfirmNickname->text, "Bo");
  // The confirmation shows the gold without the thousands separator that the list uses.
  EXPECT_EQ(p->ConfirmGold->text, "12000");
  p->WebCallbackFacebookInfo();
  // Any status but success leaves the confirmation open; the second value of the reply is what the
  // ticker shows.
  ASSERT_TRUE(RunUntil([] { return TickerHas("taken"); }));
  EXPECT_EQ(RequestsTo("/web/req_facebook_find_confirm.php")[0].query,
            "userid=fb2&txtaccount=player1&txtuserpwd=abc123&txtemail=a%40b.co");
  EXPECT_TRUE(p->finallyCheckInfoPopup->activeSelf());
  // Leaving the confirmation clears the typed ID and the chosen entry, so the next link starts
  // with a new choice.
  p->DisAbleConfirmIDPopup();
  EXPECT_TRUE(p->linkedID->text().empty());
  EXPECT_EQ(p->selectItem.get(), nullptr);
}

TEST_F(FacebookFindTest, AReplyWithoutTheMarkerShowsTheSupportContacts) {
  // The same kind of list as above but without "jsonrtn0". A list alone is not taken as a success,
  // even though its entry is complete.
  Answer("/web/req_facebook_find_account.php", R"({"list":[{"a":"fb1","b":"Ann","c":"3","d":"500"}]})");
  auto* p = OpenFind();
  ASSERT_TRUE(RunUntil([&] { return p->errorPad->activeSelf(); }));
  EXPECT_FALSE(p->showAccountPad->activeSelf());
  EXPECT_FALSE(p->searchingID->activeSelf());
  // No by-pass information with "questurl1": no configured link opens.
  p->GoToFacebookMessenger();
  EXPECT_TRUE(platform::Device::openedUrls().empty());
  p->ContactBtnWhatsApp(true);
  p->GoToWhatsApp();
  EXPECT_FALSE(p->whatsAppWebPopup->activeSelf());
  // The comparison covers the whole record: the one address is the support chat set in the
  // fixture's client configuration, and the messenger press before it added none.
  EXPECT_EQ(platform::Device::openedUrls(), std::vector<std::string>{"https://chat.test/support"});
}

TEST_F(FacebookFindTest, ConversionNoticeLeadsToTheFormOfItsKind) {
  // nCONFIRM picks the form: 1 leads to ConvertEnterInfo, 0 to its Whatsapp variant. The notice
  // stays open beneath it.
  for (auto [confirm, form] : {std::pair{1, "ConvertEnterInfo"}, std::pair{0, "ConvertEnterInfo_Whatsapp"}}) {
    R_00_FBOOK_NOTICE notice;
    notice.nOPEN = 1;
    notice.nCONFIRM = confirm;
    auto* n = Open<FacebookConvertIndoPopup>(FacebookConvertIndoPopup::kId, notice);
    ASSERT_NE(n, nullptr);
    Run(0.3);
    n->OpenConvertPopup();
    Run(0.3);
    EXPECT_TRUE(IsOpen(form)) << form;
    EXPECT_TRUE(IsOpen(FacebookConvertIndoPopup::kId));
    // Both popups have to be gone before the next round, or its checks could be met by what this
    // one left open.
    Popups()->AllClose();
    Run(0.5);
  }
}

class NicknameTest : public PanelTest {};

// The two limits act at different places. Five characters keep the OK button disabled, whereas
// thirteen leave it enabled and are refused only by OnOk, with a ticker line and no request.
TEST_F(NicknameTest, LengthRulesAndTheRequest) {
  auto* p = Open<PanelNickNameSetter>(PanelNickNameSetter::kId, R_00_SHOW_NICKNAMESET01{});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->l_GuideMsg->text, Text("SETNICKNAMEGUIDE"));
  Type(p->nickInput, "abcde");
  EXPECT_FALSE(p->btnOk->interactable());
  Type(p->nickInput, "abcdefghijklm");
  EXPECT_TRUE(p->btnOk->interactable());
  p->OnOk();
  EXPECT_TRUE(TickerHas(Text("SETNICK_ERR")));
  EXPECT_TRUE(mainRequests.empty());

  // Starts the stored language at 0 so that the 1 found after OnOk must have been written by the
  // panel.
  Config::setInt(CONFIGIDX::LANGUAGE, 0);
  // The other toggle of each pair: Indonesian (on by default) and female.
  EXPECT_FALSE(p->isEng->isOn());
  // Turning on the second toggle of the pair switches isMan off. The request then carries 1 as its
  // first value, the one for female.
  p->isMan->transform()->parent()->GetChild(1)->gameObject()->GetComponent<platform::Toggle>()->SetIsOn(true);
  EXPECT_FALSE(p->isMan->isOn());
  Type(p->nickInput, "Player7");
  p->OnOk();
  EXPECT_EQ(Config::getInt(CONFIGIDX::LANGUAGE), 1);
  EXPECT_EQ(StringTableManager::Instance()->m_language, ELANGUAGE::ENGLISH);  // switched only by the reply
  EXPECT_EQ(mainRequests, std::vector<std::string>{"SetNickname 1 Player7"});
}

// The finding list and the confirmation show a nick exactly as written, tags
// and all, though their labels read rich text.
TEST_F(FacebookFindTest, NicksShowAsWritten) {
  const std::string nick = "<color=red>Bo</color><size=90>";
  Answer("/web/req_facebook_find_account.php",
         R"({"jsonrtn0":"0","list":[{"a":"fb1","b":"<color=red>Bo</color><size=90>","c":"3","d":"500"}]})");
  auto* p = OpenFind();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(RunUntil([&] { return p->showAccountPad->activeSelf(); }));
  // Parses the label as it would be drawn and returns the visible characters. The tags survive
  // this only if the panel escaped them; as plain markup they would vanish and leave "Bo".
  auto shown = [](const platform::Text* label) {
    return platform::ParseRichText(label->text, 20, platform::Color::white(), label->supportRichText).plainText;
  };
  auto* item = p->facebookContactID->_itemDic.at(0).first.get();
  EXPECT_EQ(shown(item->t_Nickname), nick);
  item->OnClick();
  // All four fields must be valid, since the confirmation label is filled only after the form has
  // passed its checks.
  Type(p->linkedID, "player1");
  Type(p->linkedPW, "abc123");
  Type(p->linkedPWConfirm, "abc123");
  Type(p->linkedEmail, "a@b.co");
  p->OnClickLinkAccount();
  ASSERT_TRUE(p->finallyCheckInfoPopup->activeSelf());
  EXPECT_EQ(shown(p->ConfirmNickname), nick);
}

}  // namespace
