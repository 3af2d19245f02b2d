#pragma once
// "Option": the player's client settings (push, messages, invitations,
// sound, full screen, graphics level, photos over mobile data, language),
// the version, the terms and help links, the password change of ID accounts
// and logout. Most settings are stored when the window closes; sound, full
// screen, invitations and the language act at once.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/ProfileMessages.h"

enum class E_OPTIONPOPUP_TAB : int { NOTICE = 0, GAME = 1, INFO = 2 };

class OptionPopupTab : public platform::Behaviour {
 public:
  std::vector<platform::GameObject*> tabList;
  std::vector<platform::GameObject*> tabContentList;
  platform::Vector2 tabDistance{220, 0};
  int tabKind = 0;

  void Start() override { Init(); }
  void Init();
  void OnContents(int tab);
  void ClickTab(int tab) { OnContents(tab); }
};

class PanelOption : public Popup<R_00_SHOW_OPTION01> {
 public:
  static constexpr const char* kId = "Option";
  platform::Toggle *pushMsgOn = nullptr, *pushMsgOff = nullptr, *photo3gOn = nullptr, *photo3gOff = nullptr;
  platform::Toggle *gamespecLow = nullptr, *gamespecHigh = nullptr;
  platform::Toggle *messageOn = nullptr, *messageOff = nullptr, *soundOn = nullptr, *soundOff = nullptr;
  platform::Toggle *fullOn = nullptr, *fullOff = nullptr, *inviteOn = nullptr, *inviteOff = nullptr;
  platform::Text* version = nullptr;
  platform::GameObject* objFull = nullptr;
  platform::Button* B_PWChange = nullptr;
  platform::Image* imgLanguage = nullptr;
  platform::Text* l_Language = nullptr;
  std::array<std::string, 2> sprLanguageIcons{"icon_language_en", "icon_language_id"};
  // The link buttons' addresses (editor data).
  std::string helpUrl;
  std::string customMail;

  void Initialize(R_00_SHOW_OPTION01 info) override;
  void OnDisable() override;
  void UpdateSound(bool sound);
  void OnFull(bool bOn);
  void OnInviteAccept(bool bOn);
  void UpdatePerformance(bool pf2);
  void OnLanguage();
  void OnChangePassword();
  void OnLogout();
  void OnEULA();
  void OnUrl(const std::string& url);
  void OnCustomMail(const std::string& url) { OnUrl(url); }
  void OnClose();
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  void ShowLanguage(int language);
  bool initialized_ = false;
};
