#pragma once
// The sign-up form of the login scene and the digit captcha in front of its
// request. The captcha is checked by the client alone.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"

class CapchaPopup;

class SignupPopup : public platform::Behaviour {
 public:
  platform::InputField* id = nullptr;
  platform::InputField* pw = nullptr;
  platform::InputField* pwConfirm = nullptr;
  platform::InputField* email = nullptr;
  platform::Button* B_Okay = nullptr;
  CapchaPopup* capchaPopup = nullptr;
  std::string savedID;
  std::string savedPassword;
  std::int32_t _nResultCode = 0;

  void Open();
  void Close();
  void Clear();
  void OnCheck();
  void OnSignUp();
  int CheckInfo() const;
  static bool TextCheck(const std::string& str);
  void ReturnDoneSignUp(bool bSuccess, const std::string& strResult);
  void ProcessResult();
  void AccountLogin();
  void Update() override;

  // The ticker text of a validation code.
  static const char* CheckMessageKey(int code);
  // The result code of a reply's first value; none when it cannot be read.
  static std::optional<std::int32_t> ResultCode(const std::vector<std::string>& values);

 private:
  platform::Routine SignUpRoutine();
};

class CapchaPopup : public platform::Behaviour {
 public:
  platform::InputField* capchaField = nullptr;
  platform::Button* okButton = nullptr;
  std::vector<platform::Text*> textList;
  std::string cachedCapcha;
  platform::Text* errorText = nullptr;
  platform::Text* passwordWarningText = nullptr;
  SignupPopup* signupPopup = nullptr;

  void Open();
  void Close();
  void Clear();
  void InitCapcha();
  void OnCapcha();
  void OnRefresh() { InitCapcha(); }
};
