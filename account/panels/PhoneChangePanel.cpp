/*
 * Shows the masked phone number and asks the web server whether it may be changed. Initialize
 * stores the number, the button starts CorOTPRequest, and the reply in OTPRequestCallbackJson
 * opens either the days notice or the verification popup. The address and the reading of the reply
 * come from PanelWhatsappVerification.
 */
#include "account/panels/PhoneChangePanel.h"

#include "account/panels/PanelKit.h"
#include "account/panels/PhoneVerify.h"
#include "shell/popup/Loading.h"
#include "shell/text/StringTables.h"

using namespace panelkit;
using platform::GameObject;
using platform::Routine;
using platform::Vector2;

std::string PanelWhatsappChangePhoneNum::Mask(const std::string& number) {
  if (number.size() < 3) return number;
  std::string out;
  // Eleven characters give nine stars: "08123456789" becomes "****-****-*89". With ten, the last
  // dash stands right before the two visible characters: "****-****-89".
  const std::size_t stars = number.size() - 2;
  for (std::size_t i = 1; i <= stars; ++i) {
    out += '*';
    if (i % 4 == 0) out += '-';
  }
  return out + number.substr(stars);
}

void PanelWhatsappChangePhoneNum::Initialize(std::string info) {
  // Runs before the test for empty info, so the blocker comes down either way. An empty info keeps
  // the earlier number and text.
  Loading::Off();
  if (info.empty()) return;
  infoNum = info;
  if (t_phoneNum) t_phoneNum->SetText(Mask(info));
}

void PanelWhatsappChangePhoneNum::OTPRequest() { StartCoroutine(CorOTPRequest()); }

platform::Routine PanelWhatsappChangePhoneNum::CorOTPRequest() {
  co_await ConnectionWait();
  Loading::On(10);
  const auto url = PanelWhatsappVerification::CheckUrl(infoNum);
  if (!url) {
    // Nothing is sent; the popup stays open.
    Loading::Off();
    Ticker(STM::Get(PanelWhatsappVerification::kDefaultError), 3);
    co_return;
  }
  // Get drops the reply if this panel is gone by then, so the handler can use its members freely.
  Routine request = Get(this, *url, &PanelWhatsappChangePhoneNum::OTPRequestCallbackJson);
  co_await std::move(request);
}

void PanelWhatsappChangePhoneNum::OTPRequestCallbackJson(bool bSuccess, const std::string& strReturn) {
  auto reply = PanelWhatsappVerification::CheckReply(bSuccess, strReturn);
  if (!reply) return;
  auto* pm = PopupManager::Instance();
  // Code 3 opens the notice with the number of days and leaves this popup open; any other code
  // leads on to verification.
  if (pm && reply->code == 3) {
    const std::string text = std::to_string(reply->days);
    pm->Open(Popup_WhatsappLimitDays::kId, text);
    pm->SendToPopup(Popup_WhatsappLimitDays::kId, "ChangeToLimitDays", text);
  } else if (pm) {
    pm->Open(PanelWhatsappVerification::kId, 1);
    // Sent after Open, since the message is addressed to the popup by its ID; it switches the
    // popup to change mode.
    pm->SendToPopup(PanelWhatsappVerification::kId, "IsChangePhoneNum", true);
    // Closes this popup last, once its successor is open and has its message.
    pm->Close(kId);
  }
  Loading::Off();
}

GameObject* PanelWhatsappChangePhoneNum::Build(platform::Transform* parent) {
  GameObject* root = PopupRoot(parent, kId, Vector2(780, 440), "T_WHATSAPP_CHANGE_NUMBER");
  auto* p = root->AddComponent<PanelWhatsappChangePhoneNum>();
  p->t_phoneNum = Rich(root, "PhoneNumber", Vector2(600, 70), Vector2(0, 40), 36);
  TextButton(root, "ButtonChange", Vector2(280, 90), Vector2(0, -140), "btn_yellow", "T_WHATSAPP_CHANGE",
             [p] { p->OTPRequest(); });
  CloseButton(root, Vector2(355, 185), [p] { p->ClosePopup(); });
  return root;
}
