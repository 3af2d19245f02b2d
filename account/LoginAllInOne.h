#pragma once
// The login scene's controller: the start-up sequence (splash, fade,
// configuration page and version check, terms, content download, login panel,
// the by-pass calls that shape the login buttons, the automatic login), the
// login kinds that end in the hand-over to the main server, the reconnect
// panel's entry, the back key and the restart after a network error.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/media/Audio.h"
#include "platform/media/Skeleton.h"
#include "platform/services/SdkAnalytics.h"
#include "platform/services/SdkDevice.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/message/MessageBoxes.h"

class TouchSoundBlock;
class ReconnectPopup;
class WebHeaderResult;

class LoginAllInOne : public MonoSingleton<LoginAllInOne> {
 public:
  // Scene data.
  platform::AudioSource* bgmPlayer = nullptr;
  platform::SkeletonGraphic* splash = nullptr;
  static constexpr float spalshEffDelay = 1.4f;
  platform::Image* assetProgress = nullptr;
  platform::Text* l_AssetPercent = nullptr;
  platform::Text* l_AssetDownText = nullptr;
  platform::GameObject* asset = nullptr;
  platform::GameObject* login = nullptr;
  LoginMessage* message = nullptr;
  platform::Image* fade = nullptr;
  float downloadTimeout = 5.0f;
  platform::Text* l_FacebookReward = nullptr;
  platform::Text* version = nullptr;
  std::vector<TouchSoundBlock*> btnSoundBlockList;
  bool bIsNetworkReachable = false;
  platform::Button* facebookLoginBtn = nullptr;
  platform::Button* generalLoginBtn = nullptr;
  platform::Button* googleLoginBtn = nullptr;
  platform::Button* facebookBypassBtn = nullptr;
  platform::Button* facebookFindAccountBtn = nullptr;
  platform::GameObject* backInformation = nullptr;
  platform::RichTextLabel* backInformationText = nullptr;
  std::string bypassInfo;
  bool quitSeq = true;
  std::string _bypassCode;
  std::string maintenanceCached;
  std::string _strGoogleOpenID;
  std::string _strGooglePhotoUrl;
  bool bAuthError = false;
  platform::Coroutine coErrorMsg;
  std::string _strFBOpenID;
  ReconnectPopup* reconnectPopup = nullptr;
  platform::GameObject* bypassPopup = nullptr;

  LoginAllInOne();
  void Start() override;
  void Update() override;
  // Coming back to the foreground reports the app's activation to the social network.
  void OnApplicationPause(bool paused) override;

  // ---- The sequence -------------------------------------------------------
  platform::Routine LoginRoutine();
  void LoginInit();
  void Restart();
  void VisualReset();
  void SetLoginButtons(bool bEnabled);
  void SetTouchSoundBlock(bool enable);
  platform::Routine LogoutRoutine();
  platform::Routine BypassInfoRoutine();
  platform::Routine BypassEnableRoutine();
  platform::Routine SetFacebookRewardText();
  void FB_InitCallback();
  void RefreshResult(bool failed);
  void ReturnDoneGetPushDeviceID(bool bSuccess, const std::string& strResult);

  // ---- Configuration page, version check, terms ---------------------------
  platform::Routine WebRoutineForUGUI();
  // Ends after setting bIsNetworkReachable; RecursiveFunc repeats the caller.
  platform::Routine CheckIsNetworkReachable(std::function<void()> RecursiveFunc);
  platform::Routine TermsRoutine();

  // ---- Content download ---------------------------------------------------
  platform::Routine AssetBundleRoutine();
  void LoadBGMFromAssetBundle();
  // The stage text key of a download progress; empty: leave the text.
  static std::string AssetStageKey(float progress);

  // ---- Login kinds --------------------------------------------------------
  void OnLogin();
  void AccountLogin(const std::string& id, const std::string& pw);
  platform::Routine AccountLoginRoutine(std::string id, std::string pw);
  void Reconnect(int n_ChangePassword, const std::string& msg);

  // Facebook.
  void OnLoginFacebook();
  platform::Routine OnLoginFacebookRoutine();
  void FbLoggedin();
  void LoginCallback(const platform::SocialLoginResult& result);
  void DoneGetFBkey(bool ok, const std::string& key);
  void DoneAuthFB(bool ok, const std::string& text);
  void FacebookIdConnection();
  void FacebookIdConnection(const std::string& szMsg);
  platform::Routine FaceBookPhotoUploadRoutine();
  // Google.
  void OnLoginGoogle();
  platform::Routine OnLoginGoogleRoutine();
  void OnAuthenticationFinished(const platform::SignInResult& task);
  platform::Routine ErrorMsgRoutine();
  void DoneGetGooglekey(bool ok, const std::string& key);
  void DoneAuthGoogle(bool ok, const std::string& text);
  void GoogleIdConnection();
  void GoogleIdConnection(const std::string& szMsg);
  platform::Routine GooglePhotoUploadRoutine();
  // By-pass code.
  void OnFacebookBypassLogin();
  void OnLoginFacebookBypass(const std::string& code);
  platform::Routine FacebookBypassRoutine(std::string code);
  void DoneAuthFBBypass(bool bIsSuccess, const std::vector<std::string>& strReturn);
  void OnRequestFacebookBypassPush();
  platform::Routine FacebookBypassPushRoutine();
  void OnFaceBookFindAccount();
  static std::string GetIP();

  // The Facebook and Google login requests' query, after the endpoint.
  static std::string SocialLoginQuery(const std::string& openId, const std::string& key);

  static void ResetForTests();

 private:
  platform::Routine AutoLoginRelease();
  platform::Routine LoginPanelMove();
  // The login scene's message panel with yes and no, or one OK button.
  LoginMessage::PopupWaitPtr ShowMessage(const std::string& text, bool isOk, std::function<void()> onOk = nullptr,
                   std::function<void()> onCancel = nullptr, std::optional<std::string> okLabel = std::nullopt);
  // The login scene is the active scene.
  static bool InLoginScene();

  // Set by a step that ends the whole sequence (no URL table, a stalled
  // download); the sequence checks it after each step.
  bool stopSequence_ = false;
  platform::Coroutine download_;
  bool fullScreenExit_ = false;
};
