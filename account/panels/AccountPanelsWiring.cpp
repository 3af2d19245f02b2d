#include "account/panels/AccountPanelsWiring.h"

#include <string>

#include "account/LoginAllInOne.h"
#include "account/LoginLayout.h"
#include "account/LoginPanels.h"
#include "account/panels/ConvertPanels.h"
#include "account/panels/FacebookFindPanels.h"
#include "account/panels/IDFindPanel.h"
#include "account/panels/NicknamePanel.h"
#include "account/panels/PanelKit.h"
#include "account/panels/PasswordPanels.h"
#include "account/panels/PhoneChangePanel.h"
#include "account/panels/PhoneVerify.h"
#include "account/panels/SafePasswordPanels.h"
#include "platform/engine/Scene.h"
#include "shell/popup/PopupManager.h"

using platform::GameObject;

namespace {

int s_sceneToken = 0;

// The same panel under a second id.
GameObject* Renamed(GameObject* o, const char* id) {
  if (o) o->SetName(id);
  return o;
}

void BuildLoginAdditions() {
  GameObject* canvas = GameObject::Find("LoginCanvas");
  if (!canvas || GameObject::Find("LoginCanvas/FindPasswordSelectPopup")) return;
  LoginPasswordPanels panels = LoginPasswordPanels::Build(canvas);
  FindPasswordSelectPopup* select = panels.select;
  if (auto* idPanel = canvas->GetComponentInChildren<LoginPopup>(true)) {
    idPanel->findPasswordPopupObject = select->gameObject();
    panelkit::TextButton(idPanel->gameObject(), "ButtonFindPassword", platform::Vector2(260, 50),
                         platform::Vector2(230, -225), "btn_text_link", "T_FIND_PASSWORD", [select] { select->Open(); });
  }
  if (auto* login = LoginAllInOne::Instance(); login && login->reconnectPopup && login->reconnectPopup->btn_FindPW)
    login->reconnectPopup->btn_FindPW->onClick.Add([select] { select->Open(); });
  // The message box and the blocker stay above the panels, hidden or not: the
  // dim layer stays under its box.
  for (const char* top : {"MessageFade", "LoginMessage", "MessageScroll", "Loading"})
    if (platform::Transform* o = canvas->transform()->Find(top)) o->SetAsLastSibling();
}

}  // namespace

void AccountPanelsWiring::OnSceneLoaded(const char* sceneName) {
  const std::string name = sceneName;
  if (name != "Login" && name != "Main") return;
  if (!WhatsappVerifyManager::Instance()) GameObject::Create("WhatsappVerifyManager")->AddComponent<WhatsappVerifyManager>();
  if (name == "Login") BuildLoginAdditions();
}

void AccountPanelsWiring::Install() {
  PopupRegistry::Register(PanelPWFind::kId, &PanelPWFind::Build, true, true);
  PopupRegistry::Register(PanelPWChange::kLoginId, &PanelPWChange::Build, true, true);
  PopupRegistry::Register(PanelPWChange::kSafeId, [](platform::Transform* parent) {
    return Renamed(PanelPWChange::Build(parent), PanelPWChange::kSafeId);
  }, true, true);
  PopupRegistry::Register(PanelPWEnterSafe::kId, &PanelPWEnterSafe::Build, true, true);
  PopupRegistry::Register(PanelPWSetSafe::kId, &PanelPWSetSafe::Build, true, true);
  PopupRegistry::Register(PopupFindFacebookAccount::kId, &PopupFindFacebookAccount::Build, true, true);
  PopupRegistry::Register(FacebookConvertIndoPopup::kId, &FacebookConvertIndoPopup::Build, true, true);
  PopupRegistry::Register(PanelNickNameSetter::kId, &PanelNickNameSetter::Build, true, true);
  PopupRegistry::Register(PanelWhatsappVerification::kId, &PanelWhatsappVerification::Build, true, true);
  PopupRegistry::Register(Popup_WhatsappVerifyDevice::kId, &Popup_WhatsappVerifyDevice::Build, true, true);
  PopupRegistry::Register(Popup_WhatsappLimitDays::kId, &Popup_WhatsappLimitDays::Build, true, true);
  PopupRegistry::Register(Popup_ConvertEnterInfo::kId, &Popup_ConvertEnterInfo::Build, true, true);
  PopupRegistry::Register(Popup_ConvertEnterInfo_Whatsapp::kId, &Popup_ConvertEnterInfo_Whatsapp::Build, true, true);
  PopupRegistry::Register(Popup_ConvertIDConfirm::kId, &Popup_ConvertIDConfirm::Build, true, true);
  PopupRegistry::Register(Panel_IDFindWhatsapp::kId, &Panel_IDFindWhatsapp::Build, true, true);
  PopupRegistry::Register(PanelWhatsappChangePhoneNum::kId, &PanelWhatsappChangePhoneNum::Build, true, true);
  if (!s_sceneToken)
    s_sceneToken = platform::SceneManager::sceneLoaded().Add(
        [](platform::Scene* scene, platform::LoadSceneMode) {
          if (scene) OnSceneLoaded(scene->name().c_str());
        });
}

void AccountPanelsWiring::Uninstall() {
  if (s_sceneToken) platform::SceneManager::sceneLoaded().Remove(s_sceneToken);
  s_sceneToken = 0;
  AccountPanelLinks::ClearHooks();
}
