/*
 * Joins the lobby's screens to the dispatcher, the shell and the web side by filling their
 * function hooks. The lambdas find their target when called, not when installed, so Install can
 * run before the screens exist. Where the target is looked up and missing, the call does nothing.
 * Uninstall empties the same hooks, and PlaceHandlers separately adds the components that receive
 * lobby messages.
 */
#include "lobby/LobbyWiring.h"

#include "comm/web/WebHooks.h"
#include "dispatch/MainConnectionHandlers.h"
#include "dispatch/cSocketProcess.h"
#include "dispatch/handlers/LobbyHandlerLinks.h"
#include "dispatch/handlers/LobbyHandlers.h"
#include "dispatch/handlers/LoginHandlers.h"
#include "lobby/LobbyReq.h"
#include "lobby/LobbyServices.h"
#include "lobby/MainPopupReq.h"
#include "lobby/MainReq.h"
#include "lobby/main/ButtonManager.h"
#include "lobby/main/ChannelManager.h"
#include "lobby/main/GameButtons.h"
#include "lobby/main/HomeFrame.h"
#include "lobby/main/MainScene.h"
#include "shell/badges/NewManager.h"
#include "shell/message/MessageBoxes.h"
#include "shell/scene/ShellLinks.h"
#include "shell/scene/cSceneManager.h"
#include "wire/lobby/LobbyEntryMessages.h"
#include "wire/lobby/ProfileMessages.h"

namespace {

// A badge of the scene's badge manager; nothing in a scene without one.
void Badge(const std::string& key, int count) {
  // The instance is checked first because Set is static and would otherwise be called in scenes
  // without a manager.
  if (NewManager::Instance()) NewManager::Set(key, count);
}

// Runs f on the current instance of T, or skips it when there is none. The instance is fetched
// anew on each call, so a reloaded scene needs no new hooks. f finishes before With returns, which
// is why the lambdas passed in may capture the hook's arguments by reference.
template <class T, class F>
void With(F f) {
  if (T* t = T::Instance()) f(*t);
}

}  // namespace

// Every hook set here needs a matching line in Uninstall; add or remove the two together.
void LobbyWiring::Install() {
  MainDispatchLinks::InfoLogin = [] { MainReq::InfoLogin(); };
  MainScene::Register();

  // The dispatcher's handlers, into the scene "Main".
  LoginHandlerLinks::UpdateTopProfile = [](const R_00_REF_MAINMYINFO01& info) {
    With<MainTopProfile>([&](MainTopProfile& bar) { bar.UpdateInfo(info); });
  };
  LoginHandlerLinks::UpdateTopGold = [](std::int32_t h, std::int32_t l) {
    With<MainTopProfile>([&](MainTopProfile& bar) { bar.UpdateGold(h, l); });
  };
  LoginHandlerLinks::ShowLevelUp = [](const R_00_LEVELUP& m) {
    With<HighlowLevelup>([&](HighlowLevelup& banner) { banner.LevelUpUserInfo(m); });
  };
  // Reads the code at the time of the call, so the hook follows later changes of
  // lastGameLobbySceneCode.
  LobbyViewLinks::LastGameLobbyCode = [] { return TavriSceneManager::lastGameLobbySceneCode; };
  LobbyViewLinks::CheckBundle = [](const R_00_CHECK_ASSETBUNDLE01& m) {
    With<GameBtnManager>([&](GameBtnManager& games) { games.CheckBundle(m); });
  };
  LobbyViewLinks::SetButton = [](const std::string& key, int state) { ButtonManager::SetState(key, state); };
  LobbyViewLinks::ClearAnteEntries = [] { With<ChannelManager_New>([](ChannelManager_New& c) { c.Clear(); }); };
  LobbyViewLinks::SetGamePlaySetInfo = [](const R_00_REF_GAMEPLAYSET01& m) {
    With<ChannelManager_New>([&](ChannelManager_New& c) { c.SetGamePlaySetInfo(m); });
  };
  LobbyViewLinks::SetCCU = [](const std::vector<st00_ANTECCU01>& counts) {
    With<ChannelManager_New>([&](ChannelManager_New& c) { c.SetCCU(counts); });
  };
  LobbyViewLinks::SetRecentRoom = [](bool enabled) {
    With<ChannelManager_New>([&](ChannelManager_New& c) { c.SetRecentRoom(enabled); });
  };
  // The yes callback is moved on to the popup, since it has to outlive this call until the player
  // answers.
  LobbyViewLinks::ShowYesNo = [](const std::string& title, const std::string& text, std::function<void()> yes) {
    MessagePopup::Show(title, text, std::move(yes), nullptr, nullptr, false);
  };
  // Two link structs ask for button states, and both end in the same ButtonManager state, so
  // either side's last call wins.
  LobbyHandlerLinks::SetButton = [](const std::string& key, int state) { ButtonManager::SetState(key, state); };
  LobbyHandlerLinks::SetBadge = Badge;
  // The handlers and LobbyServices::Badge share one function, so both reach the scene's badges
  // under the same check.
  LobbyServices::SetBadge = Badge;
  LobbyHandlerLinks::SetupGirlMessage = [](const std::string& msg) {
    if (MainGirl* girl = platform::FindObjectOfType<MainGirl>(true)) girl->SetupMSG(msg);
  };
  LobbyHandlerLinks::StartGuideBalloons = [] { With<GuideBalloon>([](GuideBalloon& b) { b.Set(); }); };
  // Reads the flag that the web hook below writes. Without a GameBtnManager the answer is false,
  // and the web side's change is dropped too.
  MainProcessLinks::IsBundleDownloading = [] {
    GameBtnManager* games = GameBtnManager::Instance();
    return games && games->isDownloading;
  };
  WebHooks::SetGameButtonsDownloading = [](bool downloading) {
    With<GameBtnManager>([&](GameBtnManager& games) { games.isDownloading = downloading; });
  };

  // The scene manager's view hooks.
  ShellLinks::ResetTopBarPosition = [] { With<MainTopProfile>([](MainTopProfile& bar) { bar.UpdatePositionForOrigin(); }); };
  ShellLinks::UpdateTopProfile = [] { With<MainTopProfile>([](MainTopProfile& bar) { bar.UpdateProfile(); }); };
  ShellLinks::SetLobbyBackground = [](const std::string& code) {
    if (LobbyBackGround* bg = platform::FindObjectOfType<LobbyBackGround>(true)) bg->Set(code);
  };
  // False means not locked: SetupBtn inverts it and makes the bar's buttons usable.
  ShellLinks::SetupMainButtons = [] {
    if (MainPopupReq* bar = platform::FindObjectOfType<MainPopupReq>(true)) bar->SetupBtn(false);
  };
  ShellLinks::ExitLobby = [] { LobbyReq::ExitLobby(); };
  ShellLinks::RetryGameLobbyEntry = [] {
    GameBtnManager* games = GameBtnManager::Instance();
    // Both the manager and its remembered button can be missing; the retry happens only when both
    // are there.
    if (GameBtn* btn = games ? games->gameBtn.get() : nullptr) btn->OnEnterLobby();
  };
}

// Sets each hook from Install back to empty. Callers that test a hook before use, as
// LobbyServices::Badge does, then do nothing.
void LobbyWiring::Uninstall() {
  MainDispatchLinks::InfoLogin = nullptr;
  LoginHandlerLinks::UpdateTopProfile = nullptr;
  LoginHandlerLinks::UpdateTopGold = nullptr;
  LoginHandlerLinks::ShowLevelUp = nullptr;
  LobbyViewLinks::LastGameLobbyCode = nullptr;
  LobbyViewLinks::CheckBundle = nullptr;
  LobbyViewLinks::SetButton = nullptr;
  LobbyViewLinks::ClearAnteEntries = nullptr;
  LobbyViewLinks::SetGamePlaySetInfo = nullptr;
  LobbyViewLinks::SetCCU = nullptr;
  LobbyViewLinks::SetRecentRoom = nullptr;
  LobbyViewLinks::ShowYesNo = nullptr;
  LobbyHandlerLinks::SetButton = nullptr;
  LobbyHandlerLinks::SetBadge = nullptr;
  LobbyServices::SetBadge = nullptr;
  LobbyHandlerLinks::SetupGirlMessage = nullptr;
  LobbyHandlerLinks::StartGuideBalloons = nullptr;
  MainProcessLinks::IsBundleDownloading = nullptr;
  WebHooks::SetGameButtonsDownloading = nullptr;
  ShellLinks::ResetTopBarPosition = nullptr;
  ShellLinks::UpdateTopProfile = nullptr;
  ShellLinks::SetLobbyBackground = nullptr;
  ShellLinks::SetupMainButtons = nullptr;
  ShellLinks::ExitLobby = nullptr;
  ShellLinks::RetryGameLobbyEntry = nullptr;
}

void LobbyWiring::PlaceHandlers(platform::GameObject* dispatcher) {
  // Without a dispatcher no holder is made. Nothing checks for an earlier holder, so a second call
  // on the same dispatcher would add a second set of handlers.
  if (!dispatcher) return;
  platform::GameObject* holder = platform::GameObject::Create("LobbyHandlers", dispatcher);
  holder->AddComponent<Main_MainGameList>();
  holder->AddComponent<Main_MyInfo>();
  holder->AddComponent<Main_CCU>();
  holder->AddComponent<ButtonListHandler>();
}
