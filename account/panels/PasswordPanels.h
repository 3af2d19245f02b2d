#pragma once
// Finding and changing passwords: the login scene's recovery chooser, the
// login-password finder that mails the password, the safe-box password
// finder ("PWFind"), the change form of the login and safe-box passwords
// ("PWChange", "SafePWChange") and the simpler login-password change panel.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/net/Http.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/popup/PopupManager.h"

// Login scene: e-mail or phone recovery of the login password.
class FindPasswordSelectPopup : public platform::Behaviour {
 public:
  platform::GameObject* findPasswordPopup = nullptr;  // the e-mail finder's panel

  void Open();
  void Close();
  void OnEmail();
  void OpenWhatsappFindPassword();
};

// Login scene: mails the login password to the account's e-mail.
class FindPasswordPopup : public platform::Behaviour {
 public:
  static constexpr std::int32_t kNone = -1, kRefused = 0, kMailed = 1, kTransport = 999;

  platform::InputField* account = nullptr;
  platform::InputField* email = nullptr;
  platform::Button* B_Okay = nullptr;
  std::int32_t _nResultCode = kNone;

  void Open();
  void Close();
  void Clear();
  void OnCheck();
  void OnFindPassword();
  void ReturnFindPassword(bool bSuccess, const std::string& strResult);
  void ProcessResult();

 private:
  platform::Routine FindRoutine();
};

// "PWFind": mails the safe-box password.
class PanelPWFind : public Popup<std::string> {
 public:
  static constexpr const char* kId = "PWFind";
  platform::InputField* InputEmail = nullptr;
  platform::Text* l_Id = nullptr;
  platform::Button* B_Okay = nullptr;

  void Initialize(std::string) override {}
  void CheckButton();
  void OnOk();
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  platform::Routine FindRoutine();
};

// "PWChange" and "SafePWChange": the argument picks the password.
class PanelPWChange : public Popup<std::string> {
 public:
  static constexpr const char* kLoginId = "PWChange";
  static constexpr const char* kSafeId = "SafePWChange";
  static constexpr int pwMax = 6;
  platform::InputField* InputCurPW = nullptr;
  platform::InputField* InputNewPW = nullptr;
  platform::InputField* InputConfirmPW = nullptr;
  platform::Button* B_Okay = nullptr;
  std::string _info;

  void Initialize(std::string info) override { _info = std::move(info); }
  void Check();
  void OnOk();
  // The change form and the address it is posted to, for the form named by
  // `info`; none when that address is off the operator's web host (the form
  // carries the session key).
  struct Post {
    std::string url;
    platform::HttpForm form;
  };
  static std::optional<Post> ChangePost(const std::string& info, const std::string& current, const std::string& next);
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  platform::Routine ChangeRoutine();
};

// A simpler change of the login password.
class ChangePasswordPopup : public platform::Behaviour {
 public:
  platform::InputField* m_Password = nullptr;
  platform::InputField* m_NewPassword = nullptr;
  platform::InputField* m_ConfirmNewPassword = nullptr;
  platform::Button* btn_Okay = nullptr;

  void Open();
  void Close();
  void Clear();
  void CheckPassword();
  void OnChangePassword();
  void ChangePasswrodReturnFunc(bool bSuccess, const std::string& strReturn);
};

// The login scene's password panels, built under its canvas: the chooser and
// the e-mail finder (reached from the ID panel and the reconnect panel) and
// the simple change panel.
struct LoginPasswordPanels {
  FindPasswordSelectPopup* select = nullptr;
  FindPasswordPopup* find = nullptr;
  ChangePasswordPopup* change = nullptr;
  static LoginPasswordPanels Build(platform::GameObject* canvas);
};
