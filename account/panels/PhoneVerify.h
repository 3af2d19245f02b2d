#pragma once
// Phone verification through a messaging app: the phone number forms, the
// scene's WhatsappVerifyManager (the shared 60 s code cool-time and the number
// the last code went to), the verification popup "WhatsappVerification" with
// its result box, and the notices "WhatsappVerifyDevice" and
// "WhatsappLimitDays".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/MonoSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/popup/PopupManager.h"

class StringKey;

// The three forms of a phone number.
struct PhoneNumber {
  static std::string Digits(const std::string& text);
  // The national number as the field shows it: dashes after four and eight
  // digits of the last 6 to 13 digits, the digits before them in front.
  static std::string Format(const std::string& typed);
  // 0ppp-qqqq-rr… at the end of the formatted number.
  static bool Passes(const std::string& formatted);
  // Country code digits, then the national number without its first
  // character and without dashes.
  static std::string International(const std::string& country, const std::string& national);
  // The national number without dashes.
  static std::string Minimal(const std::string& national);
  // The code field: a last character that is not a digit is removed.
  static std::string CodeText(const std::string& text);
};

class WhatsappVerifyManager : public MonoSingleton<WhatsappVerifyManager> {
 public:
  static constexpr float kCooltime = 60;
  bool isCooltime = false;
  float cooltime = 0;
  bool isUse = false;
  std::string phoneNum;
  std::string otpNum;
  std::string countryNumb;

  void OnVerifyBtn();
  void IsUsingPhoneNum(bool useNum) { isUse = useNum; }

 private:
  // Counts down in real time, so a pause in the background counts too.
  platform::Routine CoolTime();
  platform::Coroutine running_;
};

// The parts every phone form shares: the country code and number fields, the
// request button with its captions and the countdown display.
class PhoneFormBase {
 public:
  platform::Text* otpRequestBtnText = nullptr;
  platform::Text* otpRequestCooltimeText = nullptr;
  platform::Text* countryNumText = nullptr;
  platform::InputField* countryField = nullptr;
  platform::InputField* phoneNumberField = nullptr;
  platform::Button* requestOTPBtn = nullptr;
  platform::Button* confirmBtn = nullptr;
  std::string phoneNumber;
  std::string countryNumber = "62";

  static bool Cooltime();
  // The country field's change and end-of-edit handlers.
  void ChangeCountryCode(const std::string& text);
  void EndEditCountryCode();
  // Formats the number field and returns whether the number passes; keeps
  // phoneNumber (empty when it fails).
  bool FormatNumber(const std::string& text);
  // The countdown captions while a cool-time runs.
  void CooltimeCaptions();
  // Shows the countdown while the cool-time runs; at its end the confirm
  // button is unclickable, the captions come back and the request button is
  // clickable again for a full number that passed.
  platform::Routine RequestBtnTextChange();
  // The send reply's code 0: the cool-time starts for this number.
  void StartCooltime();
  // The three forms of the number held.
  std::string International() const { return PhoneNumber::International(countryNumber, phoneNumber); }
  std::string Minimal() const { return PhoneNumber::Minimal(phoneNumber); }
  // The code was sent to this number and country code.
  bool SameAsSent() const;

 protected:
  ~PhoneFormBase() = default;
  // Builds the country, number and request parts at a y position.
  void BuildPhoneRow(platform::GameObject* root, float y, std::function<void(const std::string&)> onNumber,
                     std::function<void()> onRequest);
};

class PanelWhatsappVerification;

class WhatsappJsonPopup : public platform::Behaviour {
 public:
  platform::Button* jsonPopup_OKBtn = nullptr;
  platform::Button* jsonPopup_CancelBtn = nullptr;
  platform::Button* jsonPopup_CloseOKBtn = nullptr;
  platform::Button* jsonPopup_PopupCloseBtn = nullptr;
  StringKey* jsonMessageKey = nullptr;
  platform::Text* jsonMessageText = nullptr;
  PanelWhatsappVerification* panelWhatsappVerification = nullptr;

  // The text key of a step's result; empty for a code with none.
  static std::string ResultKey(int currentReq, int code, bool cooltime);
  void OnReturnJsonPopup(int currentReq, int jsonrtnNumber, int limitDay);
  // A step whose address was refused: the default error with the closing OK.
  void OnNoAddress();
  void OnOkayBtn();
  void OnCloseJsonPopup();

 private:
  void Present(const std::string& key, bool done, bool offered);
};

class PanelWhatsappVerification : public platform::Behaviour, public PhoneFormBase {
 public:
  static constexpr const char* kId = "WhatsappVerification";
  // Shown for a result code the table has no text for.
  static constexpr const char* kDefaultError = "T_WHATSAPP_VERIFICATION_ERROR";
  platform::GameObject* popupMainContent = nullptr;
  std::string successImage = "icon_check_ok";
  std::string failImage = "icon_check_fail";
  WhatsappJsonPopup* jsonPopup = nullptr;
  platform::InputField* otpField = nullptr;
  std::string otpNumber;
  platform::Image* phoneNumResult = nullptr;
  bool isChange = false;

  PanelWhatsappVerification();
  void OnEnable() override;
  void CheckPhoneNumberCount(const std::string& text);
  void CheckOTPCount(const std::string& text);
  void OTPRequest();
  void ConfirmVerification();
  void ConfirmOTPNumber();
  void OTPRequestCallbackJson(bool bSuccess, const std::string& strReturn);
  void OTPCallbackJson(bool bSuccess, const std::string& strReturn);
  void ConfirmOTPNumberCallbackJson(bool bSuccess, const std::string& strReturn);
  void IsChangePhoneNum(bool change) { isChange = change; }
  // The check call's address for a number as the server takes it, and its
  // reply: the code ("Else" as 10) and the days; none when unreadable. The
  // phone number change asks the same. An address is none when it would take
  // the session key off the operator's web host.
  struct CheckResult {
    std::int32_t code = 0;
    std::int32_t days = 0;
  };
  static std::optional<std::string> CheckUrl(const std::string& number);
  // The send call's address.
  static std::optional<std::string> SendUrl(const std::string& international, const std::string& minimal);
  static std::optional<CheckResult> CheckReply(bool bSuccess, const std::string& strReturn);
  void OTPRequestBtnCooltime();
  void ClosePopup();
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  platform::Routine CorOTPRequest();
  platform::Routine CorConfirmVerification();
  platform::Routine CorConfirmOTPNumber();
  platform::Coroutine countdown_;
};

// Opened with an integer argument, which it ignores.
class Popup_WhatsappVerifyDevice : public Popup<std::string> {
 public:
  static constexpr const char* kId = "WhatsappVerifyDevice";
  platform::Text* errorText = nullptr;
  void Initialize(std::string) override {}
  void ClosePopup() { PopupClose(); }
  static platform::GameObject* Build(platform::Transform* parent);
};

class Popup_WhatsappLimitDays : public Popup<std::string> {
 public:
  static constexpr const char* kId = "WhatsappLimitDays";
  platform::Text* limitDaysText = nullptr;
  Popup_WhatsappLimitDays();
  void Initialize(std::string) override {}
  void ChangeToLimitDays(const std::string& info);
  void ClosePopup() { PopupClose(); }
  static platform::GameObject* Build(platform::Transform* parent);
};
