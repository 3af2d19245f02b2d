#pragma once
// What the scene flow, the blocker's error popups and the message boxes ask
// of the connections, the web side, the login and the lobby. Each entry is
// filled by the part that owns it (ShellWiring::Install fills those of the
// connections and the web side); an unset entry does nothing, or answers as
// documented.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Routine.h"

namespace platform {
struct Texture;
}

struct ShellLinks {
  // cSocketProcess._bProcessBlock of the main dispatcher.
  static inline std::function<void(bool block)> SetMainProcessBlock;
  // GameSocket.isActive. Unset: false.
  static inline std::function<bool()> IsMainConnectionActive;
  // GameSocket.End.
  static inline std::function<void()> EndMainConnection;
  // webConnectInfo.GetConnectInfo(login id).
  static inline std::function<void(const std::string& loginId)> GetConnectInfo;
  // webConnectInfo._bIsProcess: a connection-info request is under way.
  static inline std::function<bool()> IsConnectInfoPending;
  // AssetBundleManager.CheckBundleLoaded: a routine that ends once the
  // scene's bundle is available (downloading it when missing). Unset: at once.
  static inline std::function<platform::Coroutine(const std::string& sceneName)> CheckBundleLoaded;
  // AssetBundleManager.UnloadAsset.
  static inline std::function<void()> UnloadAssetBundles;
  // TavriImageCache.ClearQueue.
  static inline std::function<void()> ClearImageQueue;
  // The in-app web view is open. Unset: false.
  static inline std::function<bool()> IsWebViewOpen;
  // JavaCallTest.JavaOpenWeb(url).
  static inline std::function<void(const std::string& url)> OpenInAppWeb;
  // Calls a named function of the page that hosts a web-hosted client.
  static inline std::function<void(const std::string& function, const std::string& arg)> CallHostPage;
  // TNetwork.Logout: the full logout back to "Login".
  static inline std::function<void()> Logout;
  // LoginAllInOne.Restart.
  static inline std::function<void()> RestartLogin;
  // LoginAllInOne.SetTouchSoundBlock.
  static inline std::function<void(bool block)> SetLoginTouchSoundBlock;
  // LobbyReq.ExitLobby.
  static inline std::function<void()> ExitLobby;
  // GameBtnManager.gameBtn.OnEnterLobby: the last game button's lobby entry again.
  static inline std::function<void()> RetryGameLobbyEntry;
  // The main scene's view hooks of the lobby: CrowManager.Clear,
  // MainTopProfile.UpdatePositionForOrigin, MainTopProfile.UpdateProfile,
  // LobbyBackGround.Set(code), MainPopupReq.SetupBtn(false).
  static inline std::function<void()> ClearCrowd;
  static inline std::function<void()> ResetTopBarPosition;
  static inline std::function<void()> UpdateTopProfile;
  static inline std::function<void(const std::string& gameCode)> SetLobbyBackground;
  static inline std::function<void()> SetupMainButtons;
  // TavriImageCache.LoadTexture of a profile photo (not forced, not
  // waiting); the callback gets none when it fails.
  static inline std::function<void(const std::string& path,
                                   std::function<void(std::shared_ptr<platform::Texture>)> done)>
      LoadProfilePhoto;
  // The legacy client's screen size (ScreenSet). Unset: 960 × 640.
  static inline std::function<std::pair<int, int>()> LegacyScreenSize;
  // JavaCallTest.ScreenReSize.
  static inline std::function<void()> AndroidScreenResize;

  static bool MainConnectionActive() { return IsMainConnectionActive && IsMainConnectionActive(); }
  static void Call(const std::function<void()>& f) {
    if (f) f();
  }

  static void ResetForTests() {
    SetMainProcessBlock = nullptr;
    IsMainConnectionActive = nullptr;
    EndMainConnection = nullptr;
    GetConnectInfo = nullptr;
    IsConnectInfoPending = nullptr;
    CheckBundleLoaded = nullptr;
    UnloadAssetBundles = nullptr;
    ClearImageQueue = nullptr;
    IsWebViewOpen = nullptr;
    OpenInAppWeb = nullptr;
    CallHostPage = nullptr;
    Logout = nullptr;
    RestartLogin = nullptr;
    SetLoginTouchSoundBlock = nullptr;
    ExitLobby = nullptr;
    RetryGameLobbyEntry = nullptr;
    ClearCrowd = nullptr;
    ResetTopBarPosition = nullptr;
    UpdateTopProfile = nullptr;
    SetLobbyBackground = nullptr;
    SetupMainButtons = nullptr;
    LoadProfilePhoto = nullptr;
    LegacyScreenSize = nullptr;
    AndroidScreenResize = nullptr;
  }
};
