#pragma once
// The two popups in front of the safe box: "PWSetSafe" sets a new safe-box
// password, "PWEnterSafe" checks it on the web server (and remembers it on the
// device when asked) before the main server opens the box.

#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/popup/PopupManager.h"
#include "wire/lobby/SafeBoxMessages.h"

// The safe-box password remembered on this device: the flag "SavePW" in the
// settings store and the password in the protected credential storage under
// "SavePW_" + the logged-in id (an earlier version's plain settings value
// under that key is still read, and moved to the credential storage then).
struct SafePasswordMemory {
  static std::string Key(const std::string& loginId) { return "SavePW_" + loginId; }
  static bool Remembered();
  static void Remember(const std::string& loginId, const std::string& password);
  static std::optional<std::string> Password(const std::string& loginId);
  // After a refusal of the remembered password.
  static void Forget();
  // The web check's and the set call's address: "?sid=&upwd=&gcode=" with
  // every value percent-encoded, the session key as sid; none off the
  // operator's web host. It carries the password: never logged.
  static std::optional<std::string> Url(const std::string& base, const std::string& upwd, const std::string& gcode);
};

class PanelPWEnterSafe : public Popup<R_00_SHOW_INPUTSAFEPASS01> {
 public:
  static constexpr const char* kId = "PWEnterSafe";
  static constexpr int pwMax = 6;
  platform::InputField* inputPW = nullptr;
  platform::Button* btnOk = nullptr;
  platform::Text* errorText = nullptr;
  platform::Toggle* toggle = nullptr;
  bool isSavePW = false;

  void Initialize(R_00_SHOW_INPUTSAFEPASS01 info) override;
  void OnEdit();
  void TogglePW();
  void OnOk();
  void OnForgot();
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  platform::Routine WebRoutine();
};

class PanelPWSetSafe : public Popup<R_00_SHOW_SETSAFEPASS01> {
 public:
  static constexpr const char* kId = "PWSetSafe";
  static constexpr int pwMax = 6;
  platform::InputField* InputNewPW = nullptr;
  platform::InputField* InputconfirmPW = nullptr;
  platform::RichTextLabel* l_Guide_TMP = nullptr;
  platform::Button* B_Okay = nullptr;

  void Initialize(R_00_SHOW_SETSAFEPASS01 info) override;
  void OnEdit();
  bool Check() const;
  void OnOk();
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  platform::Routine SetPwRoutine();
};
