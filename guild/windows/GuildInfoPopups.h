#pragma once
// The guild's small popups: the notice editor, the leave and disband
// confirmations, the daily score, the guide picture and a plain text popup,
// plus a sprite swapped by a toggle.

#include <array>
#include <string>

#include "guild/protocol/GuildMessages.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "shell/popup/PopupManager.h"

namespace Guild {

// The notice cut into three pieces of n characters (code points, never inside
// a UTF-8 sequence): the first n, the next n, and all the rest.
std::array<std::string, 3> SplitNotice(const std::string& text, int n);

class GuildEdit : public Popup<std::string> {
 public:
  platform::Ref<platform::InputField> _inputField;
  int splitLength = 100;
  void Initialize(std::string text) override;
  void OnOk();
  void OnEditEnd();
  static platform::GameObject* Build(platform::Transform* parent);
};

class GuildLeave : public Popup<std::string> {
 public:
  platform::Ref<platform::Text> contents, check;
  std::string _code;
  void Initialize(std::string code) override;
  void OnOk();
  void ToggleSound();
  static platform::GameObject* Build(platform::Transform* parent);
};

class GuildBreak : public Popup<std::string> {
 public:
  platform::Ref<platform::RichTextLabel> contents;
  std::string _code;
  void Initialize(std::string code) override;
  void OnOk();
  void ToggleSound();
  static platform::GameObject* Build(platform::Transform* parent);
};

class GuildDaily : public Popup<R_00_GD_M_DAYSCORE> {
 public:
  platform::Ref<platform::Text> less, more, loginValue, moreValue, lessValue;
  platform::Ref<platform::RichTextLabel> today;
  void Initialize(R_00_GD_M_DAYSCORE msg) override;
  static platform::GameObject* Build(platform::Transform* parent);
};

class GuildTutorial : public Popup<std::string> {
 public:
  platform::Ref<platform::RawImage> guide;
  void Initialize(std::string address) override;
  static platform::GameObject* Build(platform::Transform* parent);
};

class GuildError : public Popup<std::string> {
 public:
  platform::Ref<platform::Text> contents;
  void Initialize(std::string text) override;
};

class UtilityCollectionComponent : public platform::Behaviour {
 public:
  std::string onImage, offImage;
  platform::Ref<platform::Image> target;
  void ImageSwap(bool on) {
    if (target) target->sprite = on ? onImage : offImage;
  }
};

}  // namespace Guild
