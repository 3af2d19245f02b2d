#include "account/AccountWiring.h"

#include "account/LoginAllInOne.h"
#include "account/LoginPanels.h"
#include "account/LoginScene.h"
#include "dispatch/handlers/LoginHandlers.h"
#include "platform/engine/Scene.h"
#include "shell/popup/PopupManager.h"
#include "shell/scene/ShellLinks.h"

void AccountWiring::Install() {
  platform::SceneRegistry::Register(LoginScene::kName, [](platform::Scene&) { LoginScene::Build(); });
  PopupRegistry::Register(PopupAgreedCondition::kId, &PopupAgreedCondition::Build, false, true);
  PopupRegistry::Register(Panel_UserAccountBlock::kId, &Panel_UserAccountBlock::Build, true, true);
  ShellLinks::RestartLogin = [] {
    if (auto* login = LoginAllInOne::Instance()) login->Restart();
  };
  ShellLinks::SetLoginTouchSoundBlock = [](bool block) {
    if (auto* login = LoginAllInOne::Instance()) login->SetTouchSoundBlock(block);
  };
  ShellLinks::Logout = [] { TNetwork::Logout(); };
  LoginHandlerLinks::ShowReconnectPanel = [](std::int32_t state, const std::string& message) {
    if (auto* login = LoginAllInOne::Instance()) login->Reconnect(state, message);
  };
}

void AccountWiring::Uninstall() {
  ShellLinks::RestartLogin = nullptr;
  ShellLinks::SetLoginTouchSoundBlock = nullptr;
  ShellLinks::Logout = nullptr;
  LoginHandlerLinks::ShowReconnectPanel = nullptr;
}
