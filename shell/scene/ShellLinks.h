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
#include "core/Hook.h"

namespace platform {
struct Texture;
}

struct ShellLinks {
  HOOKS_OF(ShellLinks);
  // cSocketProcess._bProcessBlock of the main dispatcher.
  HOOK(SetMainProcessBlock, void(bool block));
  // GameSocket.isActive. Unset: false.
  HOOK(IsMainConnectionActive, bool());
  // SubGameSocket.isActive: the room connection is up (the player is being
  // moved into a room or sits at a table). Unset: false.
  HOOK(IsRoomConnectionActive, bool());
  // GameSocket.End.
  HOOK(EndMainConnection, void());
  // webConnectInfo.GetConnectInfo(login id).
  HOOK(GetConnectInfo, void(const std::string& loginId));
  // webConnectInfo._bIsProcess: a connection-info request is under way.
  HOOK(IsConnectInfoPending, bool());
  // AssetBundleManager.CheckBundleLoaded: a routine that ends once the
  // scene's bundle is available (downloading it when missing). Unset: at once.
  HOOK(CheckBundleLoaded, platform::Coroutine(const std::string& sceneName));
  // AssetBundleManager.UnloadAsset.
  HOOK(UnloadAssetBundles, void());
  // TavriImageCache.ClearQueue.
  HOOK(ClearImageQueue, void());
  // The in-app web view is open. Unset: false.
  HOOK(IsWebViewOpen, bool());
  // JavaCallTest.JavaOpenWeb(url).
  HOOK(OpenInAppWeb, void(const std::string& url));
  // Calls a named function of the page that hosts a web-hosted client.
  HOOK(CallHostPage, void(const std::string& function, const std::string& arg));
  // TNetwork.Logout: the full logout back to "Login".
  HOOK(Logout, void());
  // LoginAllInOne.Restart.
  HOOK(RestartLogin, void());
  // LoginAllInOne.SetTouchSoundBlock.
  HOOK(SetLoginTouchSoundBlock, void(bool block));
  // LobbyReq.ExitLobby.
  HOOK(ExitLobby, void());
  // GameBtnManager.gameBtn.OnEnterLobby: the last game button's lobby entry again.
  HOOK(RetryGameLobbyEntry, void());
  // The main scene's view hooks of the lobby: CrowManager.Clear,
  // MainTopProfile.UpdatePositionForOrigin, MainTopProfile.UpdateProfile,
  // LobbyBackGround.Set(code), MainPopupReq.SetupBtn(false).
  HOOK(ClearCrowd, void());
  HOOK(ResetTopBarPosition, void());
  HOOK(UpdateTopProfile, void());
  HOOK(SetLobbyBackground, void(const std::string& gameCode));
  HOOK(SetupMainButtons, void());
  // TavriImageCache.LoadTexture of a profile photo (not forced, not
  // waiting); the callback gets none when it fails.
  HOOK(LoadProfilePhoto, void(const std::string& path, std::function<void(std::shared_ptr<platform::Texture>)> done));
  // The legacy client's screen size (ScreenSet). Unset: 960 × 640.
  HOOK(LegacyScreenSize, std::pair<int, int>());
  // JavaCallTest.ScreenReSize.
  HOOK(AndroidScreenResize, void());

  static bool MainConnectionActive() { return IsMainConnectionActive && IsMainConnectionActive(); }
  static bool RoomConnectionActive() { return IsRoomConnectionActive && IsRoomConnectionActive(); }
  static void Call(const std::function<void()>& f) {
    if (f) f();
  }

  static void ResetForTests() { ClearHooks(); }
};
