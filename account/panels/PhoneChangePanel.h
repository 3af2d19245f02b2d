#pragma once
// "WhatsappChangePhoneNum": shows the linked number masked and asks the web
// server whether it may be changed now; if so the verification popup opens in
// change mode, else the days notice says when.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RichText.h"
#include "shell/popup/PopupManager.h"

class PanelWhatsappChangePhoneNum : public Popup<std::string> {
 public:
  static constexpr const char* kId = "WhatsappChangePhoneNum";
  platform::RichTextLabel* t_phoneNum = nullptr;
  std::string infoNum;

  void Initialize(std::string info) override;
  void OTPRequest();
  void OTPRequestCallbackJson(bool bSuccess, const std::string& strReturn);
  void ClosePopup() { PopupClose(); }
  // Every character but the last two as "*", a "-" after each fourth "*";
  // a number of fewer than three characters shows as it is.
  static std::string Mask(const std::string& number);
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  platform::Routine CorOTPRequest();
};
