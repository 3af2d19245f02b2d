/*
 * Joins the shell to the connections, the web side, the dispatchers and the core through function
 * hooks, so that either side calls the other without including it. Install only assigns lambdas;
 * the work happens when a hook is called. Where a hook needs an instance, it looks it up at that
 * moment, so the objects may be created after Install or replaced between scenes. With no
 * instance, a command does nothing and a query answers false or an empty string.
 */
#include "shell/scene/ShellWiring.h"

#include "comm/socket/GameSocket.h"
#include "comm/socket/SubGameSocket.h"
#include "comm/web/AssetBundles.h"
#include "comm/web/WebHooks.h"
#include "comm/web/WebViewManager.h"
#include "comm/web/webConnectInfo.h"
#include "comm/web/ImageCaches.h"
#include "core/CoreHooks.h"
#include "core/JavaCallTest.h"
#include "dispatch/PopupLinks.h"
#include "dispatch/SceneLinks.h"
#include "dispatch/cGameSocketProcess.h"
#include "dispatch/cSocketProcess.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/popup/PopupManager.h"
#include "shell/scene/ShellLinks.h"
#include "shell/scene/cSceneManager.h"
#include "shell/screen/cScreenMgr.h"
#include "shell/ticker/MessageScroll.h"
#include "wire/lobby/LoginMessages.h"

void ShellWiring::Install() {
  // What the shell asks of the connections, the web side and the device.
  ShellLinks::SetMainProcessBlock = [](bool block) { cSocketProcess::SetProcessBlock(block); };
  // The flag is read at each call, not captured here, so callers that poll it see the connection
  // change.
  ShellLinks::IsMainConnectionActive = [] { return GameSocket::isActive.load(); };
  ShellLinks::IsRoomConnectionActive = [] { return SubGameSocket::isActive.load(); };
  ShellLinks::EndMainConnection = [] { GameSocket::End(); };
  ShellLinks::GetConnectInfo = [](const std::string& id) {
    if (webConnectInfo* info = webConnectInfo::Instance.get()) info->GetConnectInfo(id);
  };
  ShellLinks::IsConnectInfoPending = [] { return webConnectInfo::_bIsProcess; };
  // The coroutine is handed back so that the scene load can wait for the bundle before it goes on.
  ShellLinks::CheckBundleLoaded = [](const std::string& scene) { return AssetBundleManager::CheckBundleLoaded(scene); };
  ShellLinks::UnloadAssetBundles = [] { AssetBundleManager::UnloadAsset(); };
  ShellLinks::ClearImageQueue = [] {
    if (TavriImageCache* cache = TavriImageCache::Instance()) cache->ClearQueue();
  };
  ShellLinks::LoadProfilePhoto = [](const std::string& path, std::function<void(TexturePtr)> done) {
    TavriImageCache* cache = TavriImageCache::Instance();
    // Without a cache the callback still gets its answer, an empty texture, just as on a failed
    // load. It is called unchecked, so the caller must pass a real function.
    if (!cache) {
      done(nullptr);
      return;
    }
    // Success and failure each hold their own copy of done, so the caller has one callback to
    // handle and tells the cases apart by the null texture.
    cache->LoadTexture(
        path, EPhotoType::Profile, [done](const TexturePtr& texture) { done(texture); }, [done] { done(nullptr); },
        false, false);
  };
  ShellLinks::OpenInAppWeb = [](const std::string& url) {
    if (JavaCallTest* bridge = JavaCallTest::Instance()) bridge->JavaOpenWeb(url, nullptr);
  };
  ShellLinks::AndroidScreenResize = [] {
    if (JavaCallTest* bridge = JavaCallTest::Instance()) bridge->ScreenReSize();
  };
  ShellLinks::IsWebViewOpen = [] {
    WebViewManager* view = WebViewManager::Instance.get();
    return view && view->isOpen;
  };

  // What the dispatchers ask of the shell.
  SceneLinks::LoadLevel = [](const std::string& scene, std::function<void()> onComplete) {
    cSceneManager::LoadLevel(scene, std::move(onComplete));
  };
  SceneLinks::LoadDone = [] { return cSceneManager::IsDoneLoadScene(); };
  // With no failure callback, the time-out merely hides the blocker; the dispatcher is not told.
  SceneLinks::LoadingOn = [](float seconds) { Loading::On(seconds, nullptr); };
  SceneLinks::LoadingOff = [] { Loading::Off(); };
  SceneLinks::PushMessage = [](const std::string& text, float seconds) {
    MessageScroll::PushMessage(text, seconds, false, 0);
  };
  SceneLinks::ShowMessageBox = [](const R_00_SHOW_NOTICEMSG01& notice) { MessagePopup::Show(notice); };
  PopupLinks::Opener = [](const std::string& id, const platform::Value& arg, bool bClose) {
    // No close action or drop callback goes along, so the dispatcher does not learn when an order
    // is dropped unserved.
    if (auto* pm = PopupManager::Instance()) pm->Open(id, arg, bClose);
  };
  PopupLinks::Closer = [](const std::string& id) {
    // Matches part of an id and, given an empty one, closes the top popup, whereas Sender and
    // OpenCheck below need the exact id.
    if (auto* pm = PopupManager::Instance()) pm->Close(id);
  };
  PopupLinks::Sender = [](const std::string& id, const std::string& method, const platform::Value& arg) {
    if (auto* pm = PopupManager::Instance()) pm->SendToPopup(id, method, arg);
  };
  PopupLinks::OpenCheck = [](const std::string& id) {
    auto* pm = PopupManager::Instance();
    return pm && pm->IsOpen(id);
  };
  PopupLinks::OpenOrQueuedCheck = [](const std::string& id) {
    auto* pm = PopupManager::Instance();
    // Differs from OpenCheck while another popup is scaling in: an open asked for then waits in
    // the queue, which gives false there and true here.
    return pm && pm->IsOpenOrQueued(id);
  };
  // Writes a static, so it works before the view switcher exists. SetScene builds the lobby's view
  // name from this code, so it must be set before the lobby is shown.
  RoomEntryLinks::SetLastGameLobby = [](const std::string& code) { TavriSceneManager::lastGameLobbySceneCode = code; };
  RoomEntryLinks::ConnectToDarez1 = [] {
    cSceneManager* manager = cSceneManager::Instance();
    return manager && manager->bConnectToDarez1;
  };
  RoomEntryLinks::UpdateResolutionForDarez1 = [] {
    if (cScreenMgr* screen = cScreenMgr::self.get()) screen->UpdateResolutionForDarez1();
  };

  // What the web side asks of the shell.
  WebHooks::LoadingOn = [](float seconds) { Loading::On(seconds, nullptr); };
  WebHooks::LoadingOff = [] { Loading::Off(); };
  WebHooks::ShowMessage = [](const std::string& title, const std::string& text, std::function<void()> onOk) {
    // The empty second callback stands where ShowQuestion passes its "no" handler.
    MessagePopup::Show(title, text, std::move(onOk), nullptr, false);
  };
  WebHooks::ShowQuestion = [](const std::string& title, const std::string& text, std::function<void()> onYes,
                              std::function<void()> onNo) {
    MessagePopup::Show(title, text, std::move(onYes), std::move(onNo), nullptr, false);
  };
  // The returned coroutine is dropped: the load runs on the scene manager, and the web side is not
  // told when it ends.
  WebHooks::LoadLevel = [](const std::string& scene) { cSceneManager::LoadLevel(scene, nullptr); };
  WebHooks::PushTicker = [](const std::string& text, float seconds) {
    MessageScroll::PushMessage(text, seconds, false, 0);
  };

  // What the core asks of the shell.
  CoreHooks::CurrentViewName = [] {
    TavriSceneManager* views = TavriSceneManager::Instance();
    return views ? views->currentSceneName : std::string();
  };
  CoreHooks::ShowMessageBox = [](const std::string& title, const std::string& text) {
    MessagePopup::Show(title, text, nullptr, nullptr, false);
  };
}
