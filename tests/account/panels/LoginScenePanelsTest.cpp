/*
 * Follows the password recovery inside the real login scene, from the button that opens it to the
 * login made with the new password. The panels reach that scene through AccountPanelsWiring, which
 * therefore has to be installed before the client starts. The web replies are routed up front, and
 * each step waits for the panel or box that the reply before it brings up. The second test enters
 * the same recovery from the reconnect panel.
 */
#include <gtest/gtest.h>

#include "account/panels/AccountPanelsWiring.h"
#include "account/panels/IDFindPanel.h"
#include "account/panels/PasswordPanels.h"
#include "account/panels/PhoneVerify.h"
#include "tests/account/LoginFixture.h"

namespace {

using namespace logintest;

// The password recovery as the login scene shows it, with the client's own
// first scene, web calls and login.
class LoginScenePanelsTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    AccountPanelsWiring::Install();
  }
  // Takes things down in reverse: the wiring goes first, while the login scene still exists, and
  // the verify manager is reset after the fixture has finished.
  void TearDown() override {
    AccountPanelsWiring::Uninstall();
    LoginTest::TearDown();
    WhatsappVerifyManager::ResetForTests();
  }
};

TEST_F(LoginScenePanelsTest, PasswordRecoveryIsReachedFromTheIdPanelAndEndsInTheLogin) {
  Answer("/web/req_find_password.php", JsonRtn({"0|sent"}));
  Answer("/web/req_whatsapp_idfind_check.php", JsonRtn({"0"}));
  // The second value of this reply, seq5, and the finder1 of the next one are the data handed
  // along the recovery. The login at the end must use finder1, an ID the test never types.
  Answer("/web/req_whatsapp_idfind_set.php", JsonRtn({"0", "seq5"}));
  Answer("/web/req_whatsapp_idfind_get.php", JsonRtn({"0", "finder1"}));
  Answer("/web/req_whatsapp_idfind_pswd.php", JsonRtn({"0"}));
  StartClient();
  ASSERT_TRUE(RunUntil(PanelUp));
  ASSERT_NE(WhatsappVerifyManager::Instance(), nullptr);
  auto* idPanel = platform::FindObjectOfType<LoginPopup>(true);
  ASSERT_NE(idPanel, nullptr);
  ASSERT_NE(idPanel->findPasswordPopupObject, nullptr);
  auto* select = idPanel->findPasswordPopupObject->GetComponent<FindPasswordSelectPopup>();
  idPanel->Open();
  auto* findButton = platform::GameObject::Find("LoginCanvas/LoginPopup/ButtonFindPassword");
  ASSERT_NE(findButton, nullptr);
  // Presses the button found by its path in the scene, so the test also covers the link from the
  // button to the recovery panel.
  findButton->GetComponent<platform::Button>()->Press();
  EXPECT_TRUE(select->gameObject()->activeSelf());

  // By e-mail: the server-open check, then the mail.
  select->OnEmail();
  auto* find = select->findPasswordPopup->GetComponent<FindPasswordPopup>();
  find->account->SetText("player1");
  find->email->SetText("p1@mail.test");
  find->B_Okay->Press();
  ASSERT_TRUE(RunUntil([&] { return BoxShown(); }));
  EXPECT_EQ(BoxText(), STM::Get("M_SEND_PW_TO_EMAIL"));
  EXPECT_FALSE(find->gameObject()->activeSelf());
  // The box of the e-mail way has to be answered before the phone way begins.
  Box()->OnAnswer(true);

  // By phone: the ID is found, a new password set and the login made with both.
  select->OpenWhatsappFindPassword();
  ASSERT_TRUE(RunUntil([] { return PopupOpen(Panel_IDFindWhatsapp::kId); }));
  auto* phone = PopupManager::Instance()->FindPopup(Panel_IDFindWhatsapp::kId)->GetComponent<Panel_IDFindWhatsapp>();
  Run(0.3);
  phone->phoneNumberField->SetText("081234567890");
  phone->requestOTPBtn->Press();
  // The message panel is the sign that the code request was answered. It is closed by hand before
  // the code is typed.
  ASSERT_TRUE(RunUntil([&] { return phone->p_Message->activeSelf(); }));
  phone->ActiveMessagePanel(false);
  phone->otpField->SetText("1234");
  phone->confirmBtn->Press();
  ASSERT_TRUE(RunUntil([&] { return phone->p_Password->activeSelf(); }));
  phone->passwordText->SetText("newpw77");
  phone->passwordConfirmText->SetText("newpw77");
  phone->passwardConfirmBtn->Press();
  ASSERT_TRUE(RunUntil([&] { return phone->loginBtn->gameObject()->activeSelf(); }));
  phone->loginBtn->Press();
  ASSERT_TRUE(RunUntil([&] { return !RequestsTo("/web/req_login.php").empty(); }));
  // The login combines both halves of the recovery: the ID from the web reply and the password
  // typed just above.
  const auto login = RequestsTo("/web/req_login.php").back();
  EXPECT_EQ(login.formValues.at("userid"), "finder1");
  EXPECT_EQ(login.formValues.at("passwd"), "newpw77");
}

TEST_F(LoginScenePanelsTest, TheReconnectPanelOpensTheRecovery) {
  StartClient();
  ASSERT_TRUE(RunUntil(PanelUp));
  auto* select = platform::FindObjectOfType<FindPasswordSelectPopup>(true);
  ASSERT_NE(select, nullptr);
  // State 1 is the one that enables the password button, so the press below takes effect.
  Login()->Reconnect(1, "password changed");
  Login()->reconnectPopup->btn_FindPW->Press();
  EXPECT_TRUE(select->gameObject()->activeSelf());
}

}  // namespace
