/*
 * Declares one popup with three parts: the code view, the password view and a message panel that
 * serves both. The phone row comes from PhoneFormBase, and the popup's int argument is ignored.
 * The strings carry results from one web reply to later requests, and the four flags record which
 * inputs are complete.
 */
#pragma once
// "IDFindWhatsapp": before any login, a player whose phone is linked to the
// account finds the account ID by a code sent through WhatsApp, sets a new
// password and logs in with them.

#include <string>

#include "account/panels/PhoneVerify.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/popup/PopupManager.h"

class Panel_IDFindWhatsapp : public Popup<int>, public PhoneFormBase {
 public:
  static constexpr const char* kId = "IDFindWhatsapp";
  platform::GameObject* p_Whatsapp = nullptr;
  platform::GameObject* p_Password = nullptr;
  platform::GameObject* p_Message = nullptr;
  std::string facebookHelpUrl;
  // The code the server accepted, sent again with the new password.
  std::string otpNumber;
  std::string logSeq;
  // Filled from the confirm reply; used in the password request, for the login and to refuse a
  // password equal to it.
  std::string userID;
  std::string successImage = "icon_check_ok";
  std::string failImage = "icon_check_fail";
  int otpWaitTime = 60;
  platform::Text* otpGuideText = nullptr;
  platform::InputField* otpField = nullptr;
  platform::Image* phoneNumResult = nullptr;
  platform::InputField* passwordText = nullptr;
  platform::InputField* passwordConfirmText = nullptr;
  platform::RichTextLabel* showFindIDText = nullptr;
  platform::Button* passwardConfirmBtn = nullptr;
  platform::Text* resultMessage = nullptr;
  platform::Button* loginBtn = nullptr;
  platform::Button* openUrlBtn = nullptr;
  bool isPhonnumReady = false;
  // True from 4 characters of cleaned code on; the two password flags below need 6.
  bool isOtpReady = false;
  bool isPasswordReady = false;
  bool isPasswordConfirmReady = false;

  void Initialize(int) override {}
  void Start() override;
  void CheckPhoneNumberCount(const std::string& text);
  void CheckOTPCount(const std::string& text);
  void CheckPhoneNum();
  void OTPSend();
  void ConfirmOTP();
  void CheckPassword(const std::string& text);
  void CheckPasswordConfirm(const std::string& text);
  int CheckInfo() const;
  static bool TextCheck(const std::string& str);
  void PasswordChange();
  void Login();
  void OpenURL();
  void ActiveMessagePanel(bool active);
  void ClosePopup();
  void CheckPhoneNumCallbackJson(bool bSuccess, const std::string& strReturn);
  void OTPSendCallbackJson(bool bSuccess, const std::string& strReturn);
  void ConfirmOTPCallbackJson(bool bSuccess, const std::string& strReturn);
  void PasswordChangeCallbackJson(bool bSuccess, const std::string& strReturn);
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  void Message(const std::string& text);
  // Handle of the running countdown, kept so that a new send can stop it before starting the next.
  platform::Coroutine countdown_;
};
