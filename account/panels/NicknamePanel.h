#pragma once
// "Nickname": a new account chooses its nickname, sex and client language.
// The main server's success reply (handled by the dispatcher) closes it and
// welcomes the player.

#include "platform/engine/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/ProfileMessages.h"

class PanelNickNameSetter : public Popup<R_00_SHOW_NICKNAMESET01> {
 public:
  static constexpr const char* kId = "Nickname";
  static constexpr std::size_t kMinLength = 6, kMaxLength = 12;
  platform::Text* l_GuideMsg = nullptr;
  platform::RichTextLabel* l_GuideMsg_TMP = nullptr;
  platform::InputField* nickInput = nullptr;
  platform::Toggle* isEng = nullptr;
  platform::Toggle* isMan = nullptr;
  platform::Button* btnOk = nullptr;

  void Initialize(R_00_SHOW_NICKNAMESET01 info) override;
  void OnEdit();
  void OnOk();
  static platform::GameObject* Build(platform::Transform* parent);
};
