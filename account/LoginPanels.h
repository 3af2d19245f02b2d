/*
 * Declares the behaviours that react to the login scene's widgets. Their widget pointers are not
 * owned: a layout function creates the elements, stores the pointers here and connects the
 * listeners, and the methods test them for null. The two popups that derive from Popup get their
 * data through Initialize and build their own layout, while the other panels are built with the
 * scene and are opened and closed by switching their object on and off. webLogin has no widgets
 * and is reached through its static Instance.
 */
#pragma once
// The login scene's panels and helpers: the terms popup, the ID and password
// panel with the web login, the account-block popup, the reconnect panel,
// the by-pass code panel, the social network's login state and the logout.

#include <functional>
#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/services/SdkWebView.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/popup/PopupManager.h"

// ---- Terms ------------------------------------------------------------------

struct AgreedConditionInitInfo {
  // OK runs exactly one of these two, chosen by the optional toggle; either may be left empty.
  std::function<void()> onOptionChecked;
  std::function<void()> onOptionDenied;
};

// Shows the terms in a web view with a required and an optional toggle. The play button follows
// the required toggle alone.
class PopupAgreedCondition : public Popup<AgreedConditionInitInfo> {
 public:
  static constexpr const char* kId = "AgreedConditionPopup";

  // x is the top inset and y the bottom one. In leftRight, x is the left inset and y the right
  // one.
  platform::Vector2 topBottom{50, 20};
  platform::Vector2 leftRight{50, 50};
  // These margins place the web view and are separate from the popup's own insets above. The
  // bottom one is the largest and leaves room for the toggles and buttons.
  int leftRightMargin = 110;
  int topMargin = 150;
  int bottomMargin = 300;
  platform::Toggle* require = nullptr;
  platform::Toggle* optional = nullptr;
  platform::Button* playGameButton = nullptr;
  platform::Button* selectAllButton = nullptr;
  // Owned here, created by Initialize or OnEnable, and told to shut down in OnDestroy.
  std::unique_ptr<platform::WebView> obj;
  AgreedConditionInitInfo _info;

  void Initialize(AgreedConditionInitInfo info) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnRequireToggle(bool isOn);
  void OnOptionalToggle(bool isOn);
  void OnSelectAll();
  void OnOk();

  // The popup's layout, for the popup registry.
  static platform::GameObject* Build(platform::Transform* parent);

 private:
  // Set by Initialize and cleared by the next Update, which applies the final insets.
  bool insetsPending_ = false;
};

// ---- ID and password --------------------------------------------------------

// The web login request and its reply.
class webLogin : public platform::Behaviour {
 public:
  // A Ref, so it reads as null once the object is gone. If several are created, the last one to
  // awake is used.
  static inline platform::Ref<webLogin> Instance;
  std::string _strUserID;
  std::string _strUserPassword;

  void Awake() override { Instance = this; }
  void Login(const std::string& strID, const std::string& strPassword);
  void ReturnLogin(bool bSuccess, const std::string& strResult);
  void ProcessLoginResult_json(const std::string& strResult);
};

class LoginPopup : public platform::Behaviour {
 public:
  platform::InputField* id = nullptr;
  platform::InputField* pw = nullptr;
  // Makes Open put defaultID and defaultPW into the fields; the scene's layout leaves it off.
  bool isDefaultSet = false;
  std::string defaultID;
  std::string defaultPW;
  platform::Button* B_Okay = nullptr;
  platform::Text* T_Login = nullptr;
  // While this object is active, Enter does not send the login. It may be null.
  platform::GameObject* findPasswordPopupObject = nullptr;

  void Open();
  void Close();
  void OnLogin();
  void OnCheck();
  void Update() override;
};

// The popup's data is simply the message to show.
class Panel_UserAccountBlock : public Popup<std::string> {
 public:
  static constexpr const char* kId = "UserAccountBlock";
  platform::Text* errorMessage = nullptr;
  void Initialize(std::string info) override;
  static platform::GameObject* Build(platform::Transform* parent);
};

// ---- Reconnect --------------------------------------------------------------

class ReconnectPopup : public platform::Behaviour {
 public:
  // The message goes to whichever of the two labels exists, so a layout needs to provide only one.
  platform::Text* message = nullptr;
  platform::RichTextLabel* messageTMP = nullptr;
  platform::Button* btn_Reconnect = nullptr;
  platform::Button* btn_FindPW = nullptr;

  void Open(int bPasswordState, const std::string& msg);
  // bPasswordState has more than two values despite its name: 0, 1 and 2 each give a different
  // button layout.
  void Init(int bPasswordState, const std::string& msg);
  void OnRecconect();
  void Close();
};

// ---- By-pass code -----------------------------------------------------------

class LoginFBBypassPopup : public platform::Behaviour {
 public:
  // Seconds the push button stays locked after a press.
  static constexpr float kPushLock = 5.0f;
  platform::InputField* fbBypassNumber = nullptr;
  platform::Button* B_Okay = nullptr;
  platform::Button* B_Push = nullptr;

  void OnLogin();
  void OnPush();
  void OnCheck();
  void Close();
  void Update() override;
};

struct FacebookUtil {
  static bool IsLogin();
};

// ---- Logout -----------------------------------------------------------------

struct TNetwork {
  // Ends the session from anywhere and returns to the login scene.
  static void Logout();
};
