#pragma once
// Account conversion: a Facebook-login account gets an ID and a password.
// "ConvertEnterInfo" asks for ID, password twice and e-mail;
// "ConvertEnterInfo_Whatsapp" adds a phone number confirmed by a code sent
// through WhatsApp. A check call and a confirm call make the conversion;
// "ConvertIDConfirm" shows the new ID and e-mail.

#include <optional>
#include <string>

#include "account/panels/PhoneVerify.h"
#include "comm/web/cWWWManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/popup/PopupManager.h"

struct LinkInfo {
  std::string id;
  std::string email;
};

// What both forms share: the entry and last-check panels and the two calls.
class ConvertFormBase : public Popup<int> {
 public:
  platform::InputField* id = nullptr;
  platform::InputField* password = nullptr;
  platform::InputField* checkPassword = nullptr;
  platform::InputField* email = nullptr;
  platform::GameObject* lastCheckPanel = nullptr;
  platform::GameObject* enterInfoPanel = nullptr;
  platform::Button* confirmBtn = nullptr;
  platform::RichTextLabel* checkInfoText = nullptr;

  void Initialize(int) override {}
  virtual void CheckInputInfo();
  void CheckLink();
  void ConfirmLink();
  void setActivePanelChange(bool isEnterInfoPanel);
  int CheckInfo() const;
  static bool TextCheck(const std::string& str);
  void CheckLinkCallbackJson(bool bSuccess, const std::string& strReturn);
  void ConfirmLinkCallbackJson(bool bSuccess, const std::string& strReturn);
  // "ID : <id>\n\nEmail : <e-mail>" with both values in yellow.
  static std::string InfoText(const std::string& id, const std::string& email);
  // The check and confirm addresses for the fields as typed; none off the
  // operator's web host.
  std::optional<std::string> CheckLinkUrl() const;
  std::optional<std::string> ConfirmLinkUrl() const;

 protected:
  // The form's popup id and its two call keys and query additions.
  virtual const char* PopupId() const = 0;
  virtual WEBURL CheckKey() const = 0;
  virtual WEBURL ConfirmKey() const = 0;
  virtual std::string CheckExtra() const { return {}; }
  bool EntryFieldsLong() const;
  // Builds the two panels; y of the entry panel's last row for extra rows.
  void BuildPanels(platform::GameObject* root, float fieldsTop);

 private:
  platform::Routine CorCheckLink();
  platform::Routine CorConfirmLink();
};

class Popup_ConvertEnterInfo : public ConvertFormBase {
 public:
  static constexpr const char* kId = "ConvertEnterInfo";
  static platform::GameObject* Build(platform::Transform* parent);

 protected:
  const char* PopupId() const override { return kId; }
  WEBURL CheckKey() const override { return WEBURL::REQ_CHECKLINK; }
  WEBURL ConfirmKey() const override { return WEBURL::REQ_CONFIRMLINK; }
};

class Popup_ConvertEnterInfo_Whatsapp : public ConvertFormBase, public PhoneFormBase {
 public:
  static constexpr const char* kId = "ConvertEnterInfo_Whatsapp";
  using ConvertFormBase::confirmBtn;
  std::string logSeq;
  platform::InputField* otp = nullptr;
  bool isPhoneNumReady = false;

  void Initialize(int) override;
  void CheckInputInfo() override;
  void CheckPhoneNumberCount(const std::string& text);
  void CheckOTPCount(const std::string& text);
  void OTPSend();
  void OTPSendCallbackJson(bool bSuccess, const std::string& strReturn);
  // The code request's address; none off the operator's web host.
  std::optional<std::string> OTPSendUrl() const;
  static platform::GameObject* Build(platform::Transform* parent);

 protected:
  const char* PopupId() const override { return kId; }
  WEBURL CheckKey() const override { return WEBURL::REQ_CHECKWHATSAPP_LINK; }
  WEBURL ConfirmKey() const override { return WEBURL::REQ_CONFIRMWHATSAPP_LINK; }
  std::string CheckExtra() const override;

 private:
  platform::Routine CorOTPSend();
  platform::Coroutine countdown_;
};

class Popup_ConvertIDConfirm : public Popup<LinkInfo> {
 public:
  static constexpr const char* kId = "ConvertIDConfirm";
  platform::RichTextLabel* infoText = nullptr;
  void Initialize(LinkInfo info) override;
  void AllClosePopup();
  static platform::GameObject* Build(platform::Transform* parent);
};
