/*
 * Moves the client between scenes behind a black fade, and between the views of the "Main" scene.
 * "Lobby" is such a view: a load of it loads "Main" and then calls SetScene. cSceneManager lets
 * one move run at a time, SceneLoader does the engine load, and SceneFadeDrawer paints the shared
 * _fAlpha. Main_ShowScene takes the next scene's name from a received message, chooses between a
 * load and a plain view switch, and afterwards starts the connection check. The main dispatcher is
 * blocked from before a load until the new scene is there.
 */
#include "shell/scene/cSceneManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Config.h"
#include "core/cGlobalInfos.h"
#include "dispatch/MainConnectionHandlers.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"
#include "shell/effects/MonoFade.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/popup/PopupManager.h"
#include "shell/scene/ShellLinks.h"
#include "shell/sound/Sound.h"
#include "shell/text/StringTables.h"
#include "wire/lobby/LoginMessages.h"

using namespace platform;

namespace {

std::string ActiveSceneName() {
  Scene* s = SceneManager::GetActiveScene();
  return s ? s->name() : std::string();
}

void SetMainProcessBlock(bool block) {
  if (ShellLinks::SetMainProcessBlock) ShellLinks::SetMainProcessBlock(block);
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The engine's background-loading priority "high".
constexpr int kHighLoadingPriority = 4;

}  // namespace

// ---- cSceneManager ----------------------------------------------------------

void cSceneManager::Awake() {
  // The root is kept across loads, and with it this object and its parents; the move routines run
  // on this object while scenes are replaced.
  DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
  Input::SetMultiTouchEnabled(false);
  // The drawer must sit on this same object, because it finds the manager with GetComponent.
  if (!GetComponent<SceneFadeDrawer>()) gameObject()->AddComponent<SceneFadeDrawer>();
  if (!_texFadeTexture) {
    auto black = std::make_shared<Texture>(1, 1);
    // The fourth byte of the single pixel is its alpha. At full alpha the texture leaves the
    // strength of the fade to _fAlpha alone.
    black->pixels[3] = 255;
    black->name = "FadeBlack";
    _texFadeTexture = std::move(black);
  }
}

void cSceneManager::ResetForTests() {
  loadDone = false;
  lastSceneName.clear();
  MonoSingleton<cSceneManager>::ResetForTests();
}

Coroutine cSceneManager::LoadLevel(const std::string& aLevelName, std::function<void()> onComplete) {
  cSceneManager* self = Instance();
  if (!self) {
    Log::DeveloperError("cSceneManager.LoadLevel: no scene manager");
    return {};
  }
  // On this and the other early returns onComplete is not called. The name is compared as asked,
  // so "Lobby" still loads "Main" when "Main" is active.
  if (ActiveSceneName() == aLevelName) return {};
  const std::string target = aLevelName == "Lobby" ? std::string("Main") : aLevelName;
  // Checked before a move is queued, so an unknown name causes neither a fade nor a blocked
  // dispatcher.
  if (!SceneRegistry::Contains(target)) {
    Log::Error("cSceneManager.LoadLevel: no scene \"" + target + "\" to load");
    return {};
  }
  std::function<void()> complete = std::move(onComplete);
  if (aLevelName == "Lobby") {
    // Runs after the load, so the view switcher is looked up in the new scene. The caller's own
    // callback comes before the lobby view is set.
    complete = [inner = std::move(complete)] {
      if (inner) inner();
      if (auto* views = TavriSceneManager::Instance()) views->SetScene("Lobby");
    };
  }
  return self->StartCoroutine(self->Move(aLevelName, std::move(complete), true));
}

Coroutine cSceneManager::mLoadLevel(const std::string& levelName, std::function<void()> onComplete) {
  // Passing false skips the recheck, so this reloads the scene even when it is already active. It
  // also adds no view switch for "Lobby".
  return StartCoroutine(Move(levelName, std::move(onComplete), false));
}

Routine cSceneManager::Move(std::string levelName, std::function<void()> onComplete, bool recheck) {
  // Moves run one after another in the order they were asked for.
  ++waiting_;
  while (moving_) co_await NextFrame{};
  --waiting_;
  // No wait lies between seeing the flag free and taking it, so two queued moves cannot start
  // together.
  moving_ = true;
  // Frees the queue however the move ends (also when it is stopped).
  struct Release {
    // A Ref, since the routine's frame may be torn down after the manager itself is gone.
    Ref<cSceneManager> self;
    ~Release() {
      if (self) self->moving_ = false;
    }
  } release{Ref<cSceneManager>(this)};
  // An earlier move in the queue may already have brought this scene. The move then ends without
  // running onComplete.
  if (recheck && ActiveSceneName() == levelName) co_return;  // a queued move that became moot
  const std::string target = levelName == "Lobby" ? std::string("Main") : levelName;
  co_await LoadSequence(target, std::move(onComplete));
}

Routine cSceneManager::LoadSequence(std::string levelName, std::function<void()> onComplete) {
  loadDone = false;
  SetMainProcessBlock(true);
  // A zero time turns the screen black in one step, and the frame it waits lets the black be drawn
  // before loading starts.
  co_await Fade(0, 1, 0);
  // Any scene name containing "Game" waits here for its bundle; the other scenes load directly.
  if (Contains(levelName, "Game") && ShellLinks::CheckBundleLoaded) {
    Coroutine bundle = ShellLinks::CheckBundleLoaded(levelName);
    co_await bundle;
  }
  co_await SceneLoader::SceneLoad(levelName);
  // Unblocked before onComplete, which already finds the new scene in place.
  SetMainProcessBlock(false);
  if (onComplete) onComplete();
  // Set after the callback but before the fade-in, so whoever polls it need not wait for the
  // screen to clear.
  loadDone = true;
  co_await Fade(1, 0, fadeTime);
  Cursor::SetLockState(CursorLockMode::None);
}

Routine cSceneManager::Fade(float start, float end, float time, std::optional<AnimationCurve> curve) {
  start = std::clamp(start, 0.0f, 1.0f);
  end = std::clamp(end, 0.0f, 1.0f);
  const AnimationCurve shape = curve ? std::move(*curve) : AnimationCurve::Linear(0, 0, 1, 1);
  float t = 0;
  while (t < 1) {
    // A zero time adds infinity, so the loop ends after one pass with the clamped value 1. In a
    // fade from 1 to 0 over 0.5 s, a 0.1 s frame adds 0.2, and the linear curve gives alpha 0.8.
    t += time > 0 ? Time::deltaTime() / time : std::numeric_limits<float>::infinity();
    _fAlpha = start + (end - start) * shape.Evaluate(std::min(t, 1.0f));
    co_await NextFrame{};
  }
}

void SceneFadeDrawer::OnGUI() {
  auto* manager = GetComponent<cSceneManager>();
  // The exact comparison works because a linear fade from 1 to 0 ends at t = 1, which gives
  // exactly 0.
  if (!manager || manager->_fAlpha == 0) return;
  float alpha = std::clamp(manager->_fAlpha, 0.0f, 1.0f);
  GUI::SetColor(Color(1, 1, 1, alpha));
  GUI::SetDepth(manager->_nDrawDepth);
  GUI::DrawTexture(Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())),
                   manager->_texFadeTexture);
}

// ---- SceneLoader ------------------------------------------------------------

void SceneLoader::Awake() { DontDestroyOnLoad(gameObject()->transform()->root()->gameObject()); }

Routine SceneLoader::SceneLoad(std::string sceneName) {
  auto op = SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Single);
  if (!op) co_return;
  op->priority = kHighLoadingPriority;
  while (!op->isDone()) co_await NextFrame{};
}

// ---- TavriSceneManager ------------------------------------------------------

void TavriSceneManager::ResetForTests() {
  lastGameLobbySceneCode.clear();
  onSceneMoveStart.Clear();
  buttonLock = false;
  // Makes a release still pending from an earlier test find a different number and do nothing.
  ++buttonLockGeneration;
  MonoSingleton<TavriSceneManager>::ResetForTests();
}

void TavriSceneManager::Start() {
  ConnectionCheck();
  StartCoroutine(PhotoCheck());
}

void TavriSceneManager::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) BackSequence();
}

void TavriSceneManager::OnApplicationFocus(bool focused) {
  if (!focused) return;
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(nullptr);
}

void TavriSceneManager::SetButtonLock(bool value) {
  buttonLock = value;
  if (!value) return;
  // Only the latest lock's release clears it: a request sent just before the
  // release of an earlier one keeps its own 0.5 s.
  const unsigned generation = ++buttonLockGeneration;
  // With locks at 0 s and 0.3 s, the first release comes at 0.5 s, sees a newer number and
  // returns; the second unlocks at 0.8 s and sets up the buttons.
  StartChain().Wait(0.5f).Call([generation] {
    if (generation != buttonLockGeneration) return;
    buttonLock = false;
    ShellLinks::Call(ShellLinks::SetupMainButtons);
  });
}

void TavriSceneManager::ForceDisconnect() { ShellLinks::Call(ShellLinks::EndMainConnection); }

void TavriSceneManager::Clear() {
  // A view switcher without its home view's objects has nothing to switch.
  if (mainObjectList.empty()) {
    Destroy(gameObject());
    return;
  }
  // The objects named here keep whatever state they have, so a view switch does not turn them off.
  for (auto& o : mainObjectList)
    if (o && o->name() != "MiniGameMenu" && o->name() != "Profile") o->SetActive(false);
  for (auto& o : lobbyObjectList)
    if (o && o->name() != "Profile") o->SetActive(false);
  for (auto& o : darez1LobbyObjectList)
    if (o) o->SetActive(false);
}

void TavriSceneManager::ApplyLanguage() {
  ELANGUAGE language = Config::getInt(CONFIGIDX::LANGUAGE) == 0 ? ELANGUAGE::ENGLISH : ELANGUAGE::INDIA;
  if (auto* tables = StringTableManager::Instance()) tables->ChangeLanguage(language);
}

void TavriSceneManager::SetBackgrounds() {
  if (!lastGameLobbySceneCode.empty() && ShellLinks::SetLobbyBackground)
    ShellLinks::SetLobbyBackground(lastGameLobbySceneCode);
  // Depends on isMainScene, so SetScene must update that flag before calling this.
  if (bgMain) bgMain->SetActive(isMainScene);
  if (bgLobby) bgLobby->gameObject()->SetActive(!isMainScene);
}

void TavriSceneManager::SetScene(const std::string& sceneName) {
  // This lobby has its own object list and returns early: the move-start event is not raised and
  // the image queue is not cleared.
  if (lastGameLobbySceneCode == DAREZ1_GAME_CODE && sceneName == "Lobby") {
    Clear();
    isMainScene = false;
    for (auto& o : darez1LobbyObjectList)
      if (o) o->SetActive(true);
    SetBackgrounds();
    ApplyLanguage();
    // The name must contain "Lobby", as BackSequence recognizes lobbies by that part.
    currentSceneName = std::string("Lobby") + DAREZ1_GAME_CODE;
    return;
  }
  // Raised before currentSceneName changes, so listeners still read the name of the view being
  // left.
  onSceneMoveStart.Invoke();
  std::string view = sceneName;
  if (sceneName == "Lobby") {
    // The code of the last game lobby becomes part of the view name; while no code is set the name
    // stays "Lobby".
    view = "Lobby" + lastGameLobbySceneCode;
    ShellLinks::Call(ShellLinks::ClearImageQueue);
  } else if (sceneName == "Main") {
    ShellLinks::Call(ShellLinks::ClearCrowd);
    ShellLinks::Call(ShellLinks::ResetTopBarPosition);
  }
  currentSceneName = view;
  Clear();
  // Any view other than "Main" counts as a lobby and shows the lobby objects.
  isMainScene = view == "Main";
  if (isMainScene) {
    ShellLinks::Call(ShellLinks::UnloadAssetBundles);
    for (auto& o : mainObjectList)
      if (o) o->SetActive(true);
  } else {
    for (auto& o : lobbyObjectList)
      if (o) o->SetActive(true);
  }
  ApplyLanguage();
  SetBackgrounds();
}

Coroutine TavriSceneManager::PlayEnableAnimation() {
  if (isActive) return {};
  return StartCoroutine(EnableRoutine());
}

Coroutine TavriSceneManager::PlayDisableAnimation() {
  if (!isActive) return {};
  return StartCoroutine(DisableRoutine());
}

Routine TavriSceneManager::EnableRoutine() {
  // Set before the first wait, so a second PlayEnableAnimation during the animation returns an
  // empty coroutine.
  isActive = true;
  if (auto* fade = MonoFade::Instance()) fade->Fade(0, changeTime);
  co_await WaitForSeconds{0.1f};
  if (auto* sound = Sound::Instance()) sound->EffPlay("SceneStart", 1);
  co_await WaitForSeconds{changeTime};
}

Routine TavriSceneManager::DisableRoutine() {
  isActive = false;
  for (auto& o : disableListAtSceneMoveBefore)
    if (o) o->SetActive(false);
  // The cover comes at once here, while EnableRoutine takes changeTime to lift it. The wait below
  // still gives the caller the full changeTime.
  if (auto* fade = MonoFade::Instance()) fade->Fade(1, 0);
  co_await WaitForSeconds{changeTime};
}

void TavriSceneManager::ConnectionCheck() {
  // The room entry closes the main connection on purpose once the room server
  // has taken the player: a check that runs late (the home view's move still
  // finishing) must not log in again and pull the player off the table.
  if (ShellLinks::MainConnectionActive() || ShellLinks::RoomConnectionActive()) return;
  Loading::On(gameConnectWaitTime, [this] { ShowCanNotJoinServer(); });
  if (ShellLinks::GetConnectInfo) ShellLinks::GetConnectInfo(cGlobalInfos::_g_strLoginID);
  // At most one watch runs: a new check, such as a retry from the error box, replaces the old one,
  // which could otherwise show a second box.
  StopCoroutine(watch_);
  watch_ = StartCoroutine(ConnectionWatch());
}

Routine TavriSceneManager::ConnectionWatch() {
  // The connection-info request replaces the blocker above with its own,
  // without a failure callback; this watch keeps the lobby from being left
  // dead when the request times out or fails without a box of its own.
  double deadline = Time::time() + std::max(gameConnectWaitTime, connectInfoWaitTime);
  // With the hook unset nothing counts as pending, so the watch goes straight to its final checks.
  auto pending = [] { return ShellLinks::IsConnectInfoPending && ShellLinks::IsConnectInfoPending(); };
  co_await NextFrame{};
  while (!ShellLinks::MainConnectionActive() && pending() && Time::time() < deadline) co_await NextFrame{};
  // The loop ends on a connection, on the end of the request or at the deadline. A connection
  // needs no box; a request still pending here has run out of time and goes directly to the box.
  if (ShellLinks::MainConnectionActive()) co_return;
  if (!pending()) {
    // The request ended: a box of the web side (server check, retry) may be
    // up already; a connect may have just been made.
    co_await NextFrame{};
    if (ShellLinks::MainConnectionActive()) co_return;
    auto* pm = PopupManager::Instance();
    // A message box already open or queued is left to speak for the failure, so the player does
    // not get two.
    if (pm && pm->IsOpenOrQueued("MessagePopup")) co_return;
  }
  ShowCanNotJoinServer();
}

void TavriSceneManager::ShowCanNotJoinServer() {
  // Also forgets the blocker's failure callback, so its time-out cannot bring up this box again.
  Loading::Off();
  // The connection may have come up since the caller last looked.
  if (ShellLinks::MainConnectionActive()) return;
  MessagePopup::Show(
      STM::Get("INDO_COMMON_NOTICE"), STM::Get("M_CAN_NOT_JOIN_SERVER") + "<br>(Type_3)",
      [] {
        // The switcher is looked up when the button is pressed, since the one that showed the box
        // may be gone by then.
        if (auto* views = TavriSceneManager::Instance()) views->ConnectionCheck();
      },
      [] { cSceneManager::LoadLevel("Login"); }, nullptr, true);
}

void TavriSceneManager::BackSequence() {
  if (isBackSeq) return;
  isBackSeq = true;
  // Full screen comes first: one press only leaves it, and the next press acts on the view.
  if (Screen::fullScreen()) {
    Config::setInt(CONFIGIDX::FULL_SCREEN, 0);
    Screen::SetFullScreen(false);
  } else if (currentSceneName.empty()) {
  } else if (currentSceneName == "Main") {
    // While the web view is open, the press does not log out.
    if (!(ShellLinks::IsWebViewOpen && ShellLinks::IsWebViewOpen())) ShellLinks::Call(ShellLinks::Logout);
  } else if (Contains(currentSceneName, "Lobby")) {
    auto* pm = PopupManager::Instance();
    if (!pm || pm->ActiveCount() < 1) {
      ShellLinks::Call(ShellLinks::ExitLobby);
      // The guard stays set for 1 second after asking to leave, so repeated presses do not send
      // the exit again. The other branches clear it at once.
      StartChain(this).Wait(1.0f).Call([this] { isBackSeq = false; });
      return;
    }
    pm->BackSeqClose();
  }
  isBackSeq = false;
}

Routine TavriSceneManager::PhotoCheck() {
  if (Config::getInt(CONFIGIDX::FRIST_CHECK_3GPHOTODOWN) != 0) co_return;
  // Returns without storing the flag, so a later start over a mobile connection still asks.
  if (Application::internetReachability() != NetworkReachability::ReachableViaCarrierDataNetwork) co_return;
  // Stored before the box is shown: the question counts as asked even if the client closes before
  // it is answered.
  Config::setInt(CONFIGIDX::FRIST_CHECK_3GPHOTODOWN, 1);
  co_await WaitForSeconds{1.0f};
  MSGResultPtr result = PanelConfirm::Show(STM::Get("T_TITLE_3G_PHOTO_DOWNLOAD"), STM::Get("M_3G_DOWNLOAD_WARNING"),
                                           STM::Get("M_3G_DOWNLOAD_GUIDE"));
  co_await *result;
  // Just the answer "no" stores 1; every other result stores 0.
  Config::setInt(CONFIGIDX::OPTION_3GPHOTODOWN_CONFIRM, result->answer == EAnswer::no ? 1 : 0);
  ShellLinks::Call(ShellLinks::UpdateTopProfile);
}

// ---- Main_ShowScene ---------------------------------------------------------

void Main_ShowScene::Func() {
  R_00_SHOW_SCENE01 message(MainDispatchLinks::Body());
  ShowScene(message.szNEXTSCENE);
}

Coroutine Main_ShowScene::ShowScene(const std::string& next) {
  // Blocked here already, because the closing animation runs before the load sets its own block.
  // The last steps of MoveRoutine lift it on the paths without a load too.
  SetMainProcessBlock(true);
  return StartCoroutine(MoveRoutine(ActiveSceneName(), next));
}

Routine Main_ShowScene::MoveRoutine(std::string prev, std::string next) {
  const bool isNextMain = next == "Main" || next == "Lobby";
  // The closing animation belongs to the main scene's views, so it is played only when leaving
  // "Main".
  if (prev == "Main") {
    if (auto* views = TavriSceneManager::Instance()) {
      Coroutine out = views->PlayDisableAnimation();
      co_await out;
    }
  }
  // From "Main" to "Main" or "Lobby" the scene stays and just the view changes. From "Login" to
  // "Lobby", "Main" is loaded and SetScene("Lobby") follows in the callback.
  if (!(prev == "Main" && isNextMain)) {
    std::function<void()> onComplete;
    if (isNextMain)
      onComplete = [next] {
        if (auto* views = TavriSceneManager::Instance()) views->SetScene(next);
      };
    // "Lobby" is passed as "Main" because LoadLevel would otherwise add its own SetScene("Lobby")
    // to the one in onComplete.
    Coroutine load = cSceneManager::LoadLevel(next == "Lobby" ? std::string("Main") : next, std::move(onComplete));
    co_await load;
  } else {
    auto* pm = PopupManager::Instance();
    if (pm && pm->IsOpen("MessagePopup")) pm->Close("MessagePopup");
    if (auto* views = TavriSceneManager::Instance()) views->SetScene(next);
  }
  SetMainProcessBlock(false);
  // Comes last, with the view in place and the dispatcher free; the check returns at once when a
  // connection is up.
  if (isNextMain)
    if (auto* views = TavriSceneManager::Instance()) views->ConnectionCheck();
}
