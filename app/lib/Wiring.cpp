#include "app/lib/Wiring.h"

#include <algorithm>
#include <set>
#include <utility>

#include "account/AccountWiring.h"
#include "account/panels/AccountPanelsWiring.h"
#include "comm/CommLinks.h"
#include "comm/socket/GameSocket.h"
#include "comm/socket/SubGameSocket.h"
#include "comm/web/PhotoUploads.h"
#include "comm/web/WebHooks.h"
#include "comm/web/cWWWManager.h"
#include "core/CoreHooks.h"
#include "core/Hook.h"
#include "dispatch/PacketManager.h"
#include "dispatch/SceneLinks.h"
#include "dispatch/cSocketProcess.h"
#include "dispatch/handlers/LobbyHandlerLinks.h"
#include "dispatch/handlers/LobbyHandlers.h"
#include "dispatch/handlers/LoginHandlers.h"
#include "dispatch/handlers/ShopHandlers.h"
#include "dispatch/handlers/SocialHandlers.h"
#include "dispatch/tracker/PacketLogSecrets.h"
#include "dispatch/tracker/PacketTracker.h"
#include "games/banting/BantingScene.h"
#include "games/darez/DarezScene.h"
#include "games/animaldice/ADWorldView.h"
#include "games/animaldice/AnimalDiceScene.h"
#include "games/domino/DominoScene.h"
#include "games/domino99/Domino99Scene.h"
#include "games/gin/GinScene.h"
#include "games/holdem/HoldemScene.h"
#ifdef CASINO_DEV_TOOLS
#include "games/animaldice/devtools/ADTestTools.h"
#include "games/domino99/devtools/D9Test.h"
#include "games/gin/devtools/GinTester.h"
#endif
#include "guild/GuildWiring.h"
#include "legacy_darez/lobby_panels/Darez1Lobby.h"
#include "legacy_darez/media/ScreenSet.h"
#include "legacy_darez/scene/Game44Scene.h"
#include "legacy_darez/scene/SceneMain.h"
#include "minigames/MiniGameWiring.h"
#include "lobby/LobbyReq.h"
#include "lobby/LobbyServices.h"
#include "lobby/LobbyWiring.h"
#include "lobby/MainPopupReq.h"
#include "lobby/chat/LobbyChatWiring.h"
#include "lobby/crowd/CrowdWiring.h"
#include "lobby/event/EventWiring.h"
#include "lobby/main/VipInfo.h"
#include "lobby/panels/LobbyPanelsWiring.h"
#include "lobby/ranking/RankingLinks.h"
#include "lobby/ranking/RankingWiring.h"
#include "lobby/shop/Analytics.h"
#include "lobby/shop/ShopLinks.h"
#include "lobby/shop/ShopWiring.h"
#include "lobby/social/SocialWiring.h"
#include "lobby/tutorial/PanelTutorial.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/services/SdkAnalytics.h"
#include "platform/ui/Screen.h"
#include "shell/badges/NewManager.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/scene/ShellLinks.h"
#include "shell/scene/ShellWiring.h"
#include "shell/scene/cSceneManager.h"
#include "shell/screen/cScreenMgr.h"
#include "shell/text/StringTables.h"
#include "shell/ticker/MessageScroll.h"
#include "table/TableScene.h"
#include "shell/widgets/ButtonChildren.h"
#include "table/TableLinks.h"
#include "table/TableWiring.h"
#include "table/widgets/TableWidgetsWiring.h"

// Every links header is included here, so every hook is known to the check
// even where nothing else in the program uses it yet.

namespace app {

namespace {

// ---- Core foundation -------------------------------------------------------
// The string-table hook is filled by the string-table manager of the first
// scene; the web-view and click-pattern hooks by their components (see
// ComponentLinks).
void InstallCoreLinks() {
  CoreHooks::RequestRefreshMoney = [](int kind) { ShopHandlers::req_RefreshMoney(kind); };
  CoreHooks::RequestRefresh = [] { ShopHandlers::req_Refresh(); };
  CoreHooks::UploadProfilePhoto = [](const std::string& path) {
    if (FileUpLoader* uploader = FileUpLoader::Instance()) uploader->wwwFileUpload(path);
  };
}

// ---- Server communication ----------------------------------------------------
void InstallCommLinks() {
  GameSocket::Register();
  SubGameSocket::Register();
  ::InstallCommLinks();
  cWWWManager::SetDefaultUrlListPath(std::string(CASINO_DATA_DIR) + "/weburl.json");
  WebHooks::SocialAccessToken = [] {
    auto token = platform::SocialNetwork::Get().CurrentAccessToken();
    return token ? token->tokenString : std::string();
  };
}

// ---- Dispatchers -------------------------------------------------------------
// The dispatcher's body holder, re-login mark and keep-alive hooks are filled
// by the dispatcher of the first scene.
void InstallDispatchLinks() {
  PacketLogSecrets::Install();
  WebHooks::RequestUserPhotoInfo = [] { SocialHandlers::req_UserPhotoInfo(); };
  MainProcessLinks::ActiveSceneName = [] {
    platform::Scene* scene = platform::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
  };
}

// ---- App shell -----------------------------------------------------------------
void InstallShellLinks() {
  ShellWiring::Install();
  RegisterMessageBoxPopups();
  RegisterConnectionErrorPopups();

  SceneLinks::GetText = [](const std::string& key) { return STM::Get(key); };
  WebHooks::NativeScreenSize = [] {
    if (cScreenMgr* screen = cScreenMgr::self.get(); screen && screen->nativeWidth > 0)
      return std::pair<int, int>(static_cast<int>(screen->nativeWidth), static_cast<int>(screen->nativeHeight));
    return std::pair<int, int>(platform::Screen::width(), platform::Screen::height());
  };

  LoginHandlerLinks::ChangeStringTables = [](int language) {
    if (StringTableManager* tables = StringTableManager::Instance()) tables->ChangeLanguage(language);
  };
  LoginHandlerLinks::StartPhotoUpload = [] {
    if (cFacebookPhotoUpload* upload = cFacebookPhotoUpload::GetInstance()) upload->StartProcess();
  };
  LoginHandlerLinks::PlayEnableAnimation = [] {
    TavriSceneManager* views = TavriSceneManager::Instance();
    if (!views) return false;
    views->PlayEnableAnimation();
    return true;
  };
  LoginHandlerLinks::PushTicker = [](const std::string& text, float seconds, bool skip, bool jackpot,
                                     const std::string& photo) {
    MessageScroll::PushMessage(text, seconds, skip, jackpot ? 1 : 0, photo);
  };

  LobbyHandlerLinks::SetBadge = [](const std::string& key, int count) { NewManager::Set(key, count); };
  LobbyHandlerLinks::PushTicker = [](const std::string& text, float seconds, bool skip, int look) {
    MessageScroll::PushMessage(text, seconds, skip, look);
  };

  LobbyViewLinks::LastGameLobbyCode = [] { return TavriSceneManager::lastGameLobbySceneCode; };
  LobbyViewLinks::SetLastSceneName = [](const std::string& name) { cSceneManager::lastSceneName = name; };
  LobbyViewLinks::ShowYesNo = [](const std::string& title, const std::string& text, std::function<void()> yes) {
    MessagePopup::Show(title, text, std::move(yes), nullptr, nullptr, false);
  };

  LobbyServices::GetButtonLock = [] { return TavriSceneManager::ButtonLock(); };
  LobbyServices::SetButtonLockLink = [](bool value) { TavriSceneManager::SetButtonLock(value); };
  LobbyServices::LoadingDelayOn = [](float seconds) { Loading::DelayOn(seconds); };
  LobbyServices::SetBadge = [](const std::string& key, int count) { NewManager::Set(key, count); };
}

// ---- Account and login -------------------------------------------------------------
// The login scene, its popups, and the shell's and dispatcher's login hooks.
void InstallAccountLinks() {
  AccountWiring::Install();
  AccountPanelsWiring::Install();
}

// ---- Lobby request facades -------------------------------------------------------
void InstallLobbyLinks() {
  LobbyWiring::Install();
  LobbyPanelsWiring::Install();
  ShopWiring::Install();
  LobbyChatWiring::Install();
  CrowdWiring::Install();
  EventWiring::Install();
  SocialWiring::Install();
  RankingWiring::Install();
  ShellLinks::ExitLobby = [] { LobbyReq::ExitLobby(); };
  // The end of the shell's button lock sets the main buttons up again.
  ShellLinks::SetupMainButtons = [] {
    if (MainPopupReq* buttons = platform::FindObjectOfType<MainPopupReq>()) buttons->SetupBtn(false);
  };
}

// ---- Table framework --------------------------------------------------------------
void InstallTableLinks() {
  TableWiring::Install();
  TableWidgetsWiring::Install();
  TableLinks::SetVipImage = [](UGUIButtonChildImageSwap* frame, int vip) { VipInfo::SetVipImage(frame, vip); };
  TableLinks::LogUnlockAchievement = [](const std::string& d) { FaceBookEventLogger::LogUnlockAchievementEvent(d); };
  TableLinks::InitTutorialPanel = [](platform::GameObject* popup, const std::string& gameCode) {
    return PanelTutorial::InitOn(popup, gameCode);
  };
}

// ---- Guild ------------------------------------------------------------------------
// The guild: its requests behind the lobby's buttons, banners and panels, the
// home view's guild buttons and main window, its popups and the ranking row.
void InstallGuildLinks() { GuildWiring::Install(); }

// ---- Mini-games ----------------------------------------------------------------------
// The shared mini-game requests for the lobby's banners and chat, the front
// canvas, and the handler and front canvas in the scene "Main".
void InstallMiniGameLinks() { MiniGameWiring::Install(); }

// ---- Legacy Darez -----------------------------------------------------------------
// The game-44 lobby's room-list screen in the scene "Main" and the table scene
// "Game44", which the room-entry handshake loads; a developer-tools build
// lets the packet replayer run the scene's handler table.
void InstallLegacyDarezLinks() {
  Darez1Lobby::Install();
  ScreenSet::InstallLinks();
  Game44Scene::Register(Game44Scene::AddTableView);
#ifdef CASINO_DEV_TOOLS
  PacketTracker::IssueToLegacyDarez = [](std::int32_t number) { SceneMain::IssueReplayed(number); };
#endif
}

// ---- Domino ------------------------------------------------------------------------
// The table scene "Game37", which the room-entry handshake loads.
void InstallDominoLinks() { DominoWiring::Install(); }

// ---- Domino99 ----------------------------------------------------------------------
// The table scene "Game39", which the room-entry handshake loads; a
// developer-tools build adds the developer's test panel.
void InstallDomino99Links() {
#ifdef CASINO_DEV_TOOLS
  TableSceneParts parts = Domino99Wiring::Parts();
  BindDomino99DevTools(parts);
  TableScene::Register(std::move(parts));
#else
  Domino99Wiring::Install();
#endif
}

// ---- Texas Hold'em -----------------------------------------------------------------
// The table scene "Game38", which the room-entry handshake loads.
void InstallHoldemLinks() { HoldemWiring::Install(); }

// ---- Capsa Darez ------------------------------------------------------------------
// The table scene "Game36", which the room-entry handshake loads.
void InstallDarezLinks() { DarezWiring::Install(); }

// ---- Capsa Banting ----------------------------------------------------------------
// The table scene "Game41", which the room-entry handshake loads.
void InstallBantingLinks() { BantingWiring::Install(); }

// ---- Gin Rummy ---------------------------------------------------------------------
// The table scene "Game43", which the room-entry handshake loads; a
// developer-tools build adds the debug round driver.
void InstallGinLinks() {
#ifdef CASINO_DEV_TOOLS
  TableSceneParts parts = GinWiring::Parts();
  BindGinDevTools(parts);
  TableScene::Register(std::move(parts));
#else
  GinWiring::Install();
#endif
}

// ---- Animal dice -------------------------------------------------------------------
// The table scene "Game42", which the room-entry handshake loads; a
// view draws its world parts; a developer-tools build adds the auto-bet
// switch and the test harness.
void InstallAnimalDiceLinks() {
  TableSceneParts parts = AnimalDiceWiring::Parts();
  BindAnimalDiceWorldView(parts);
#ifdef CASINO_DEV_TOOLS
  BindAnimalDiceDevTools(parts);
#endif
  TableScene::Register(std::move(parts));
}

}  // namespace

void InstallLinks() {
  InstallCoreLinks();
  InstallCommLinks();
  InstallDispatchLinks();
  InstallShellLinks();
  InstallAccountLinks();
  InstallLobbyLinks();
  InstallTableLinks();
  InstallGuildLinks();
  InstallMiniGameLinks();
  InstallLegacyDarezLinks();
  InstallDominoLinks();
  InstallDomino99Links();
  InstallHoldemLinks();
  InstallDarezLinks();
  InstallBantingLinks();
  InstallGinLinks();
  InstallAnimalDiceLinks();
}

const std::vector<UnfilledLink>& PendingLinks() {
  static const std::vector<UnfilledLink> pending = {
      // The page hosting a web build; this build is never web-hosted.
      {"ShellLinks::CallHostPage", "web-hosted build"},
  };
  return pending;
}

const std::vector<UnfilledLink>& ComponentLinks() {
  static const std::vector<UnfilledLink> byComponent = {
      {"LobbyServices::OnButtonLockReleased", "MainPopupReq (scene \"Main\"), for the facades' own lock"},
      {"CoreHooks::SetClickPatternActive", "DetectMacro, placed by the scenes that watch for clickers"},
      {"CoreHooks::SetWebView", "WebViewManager, placed by the scenes that show web pages"},
      {"CoreHooks::OpenWebView", "WebViewManager, placed by the scenes that show web pages"},
      {"PacketTrackerLink::IsRecording", "PacketStacker (developer tools)"},
      {"PacketTrackerLink::AddMainInfo", "PacketStacker (developer tools)"},
      {"PacketTrackerLink::FillSessionIfEmpty", "PacketStacker (developer tools)"},
      {"PacketTrackerLink::AddPacket", "PacketStacker (developer tools)"},
      {"PacketTrackerLink::ClearPacketLog", "PacketStacker (developer tools)"},
      {"PacketTrackerLink::IsExistsAndEnableToIssue", "PacketTracker (developer tools)"},
      {"PacketTrackerLink::InitializeBeforeReplayStart", "PacketTracker (developer tools)"},
      {"PacketTracker::IssueToLegacyDarez", "SceneMain of the scene \"Game44\" (developer tools)"},
  };
  return byComponent;
}

const std::vector<PendingPopup>& PendingPopups() {
  static const std::vector<PendingPopup> popups = {
  };
  return popups;
}

LinkReport CheckLinks() {
  std::set<std::string_view> pending, byComponent;
  for (const UnfilledLink& l : PendingLinks()) pending.insert(l.link);
  for (const UnfilledLink& l : ComponentLinks()) byComponent.insert(l.link);
  LinkReport report;
  const std::vector<HookState> hooks = HookBase::All();
  std::size_t filled = 0;
  for (const HookState& hook : hooks) {
    const std::string name = hook.qualified();
    filled += hook.filled ? 1 : 0;
    if (hook.filled) {
      if (pending.contains(name)) report.stalePending.push_back(name);
    } else if (!pending.contains(name) && !byComponent.contains(name)) {
      report.unexpectedEmpty.push_back(name);
    }
  }
  platform::Log::Info("links: " + std::to_string(filled) + " of " + std::to_string(hooks.size()) + " filled, " +
                      std::to_string(PendingLinks().size()) + " wait for later subsystems, " +
                      std::to_string(ComponentLinks().size()) + " are filled by their components");
  for (const std::string& name : report.unexpectedEmpty)
    platform::Log::DeveloperError("link " + name + " is not filled at start-up");
  for (const std::string& name : report.stalePending)
    platform::Log::Warning("link " + name + " is filled but still named pending");
  return report;
}

}  // namespace app
