#pragma once
// Scene moves: cSceneManager loads one scene at a time behind a black fade,
// holds packet handling back while it loads and waits for a game's bundle
// before a table scene; SceneLoader is the asynchronous single-scene load;
// TavriSceneManager switches the main scene between the home view and the
// lobby views without loading; Main_ShowScene follows the main server's
// scene message (6).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "dispatch/PacketHandler.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Curves.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Overlay.h"

class cSceneManager : public MonoSingleton<cSceneManager> {
 public:
  static constexpr float fadeTime = 0.3f;
  static constexpr const char* DAREZ_1_GAME_CODE = "44";

  // The full-screen picture of the fade: opaque black (made on wake when the
  // scene sets none).
  std::shared_ptr<platform::Texture> _texFadeTexture;
  int _nDrawDepth = -1000;
  float _fAlpha = 1.0f;
  bool bConnectToDarez1 = false;
  static inline bool loadDone = false;
  static inline std::string lastSceneName;

  // Starts a scene move and returns its routine. None, and nothing changes,
  // when the active scene already has this name or no scene of that name is
  // registered. "Lobby" loads "Main" and then shows the lobby view. A move
  // asked for while another is under way runs after it.
  static platform::Coroutine LoadLevel(const std::string& aLevelName, std::function<void()> onComplete = nullptr);
  // The load sequence without the checks of LoadLevel (still queued).
  platform::Coroutine mLoadLevel(const std::string& levelName, std::function<void()> onComplete);
  static bool IsDoneLoadScene() { return loadDone; }
  void TestShowBundles() {}

  void Awake() override;
  bool moving() const { return moving_ || waiting_ > 0; }

  // The fade routine: _fAlpha from start to end over time (0: in one step),
  // shaped by curve over 0..1 (linear when none is given).
  platform::Routine Fade(float start, float end, float time,
                         std::optional<platform::AnimationCurve> curve = std::nullopt);

  static void ResetForTests();

 private:
  platform::Routine Move(std::string levelName, std::function<void()> onComplete, bool recheck);
  platform::Routine LoadSequence(std::string levelName, std::function<void()> onComplete);
  bool moving_ = false;
  int waiting_ = 0;
};

// Draws the fade texture over the whole screen while the alpha is not 0.
class SceneFadeDrawer : public platform::GUIBehaviour {
 public:
  void OnGUI() override;
};

class SceneLoader : public MonoSingleton<SceneLoader> {
 public:
  static constexpr const char* loadingSceneName = "LoadingScene";
  void Awake() override;
  // Loads the scene as the only scene; ends when the load has finished.
  static platform::Routine SceneLoad(std::string sceneName);
};

// A marker placed on scene objects; nothing acts on it.
class DisablePositionSetter : public platform::Behaviour {};

class TavriSceneManager : public MonoSingleton<TavriSceneManager> {
 public:
  static constexpr const char* DAREZ1_GAME_CODE = "44";
  // How long the check waits for the connection info before it offers the
  // retry box: the connection-info request's own blocker time.
  static constexpr float connectInfoWaitTime = 20.0f;

  std::vector<platform::Ref<platform::GameObject>> mainObjectList;
  std::vector<platform::Ref<platform::GameObject>> lobbyObjectList;
  std::vector<platform::Ref<platform::GameObject>> darez1LobbyObjectList;
  std::vector<platform::Ref<platform::GameObject>> disableListAtSceneMoveBefore;
  platform::Ref<platform::Image> bgLobby;
  platform::Ref<platform::GameObject> bgMain;
  std::string currentSceneName;
  bool isMainScene = false;
  float changeTime = 0.2f;
  float gameConnectWaitTime = 10.0f;
  bool isActive = false;
  bool isBackSeq = false;
  static inline std::string lastGameLobbySceneCode;
  static inline platform::Event<> onSceneMoveStart;

  void SetScene(const std::string& sceneName);
  // Asks for the connection info (which connects and logs in) when the main
  // connection is down, unless the room connection is up: the room entry
  // closes the main connection itself.
  void ConnectionCheck();
  platform::Coroutine PlayEnableAnimation();
  platform::Coroutine PlayDisableAnimation();
  static bool ButtonLock() { return buttonLock; }
  static void SetButtonLock(bool value);
  void ForceDisconnect();
  // The back key. After the exit-lobby request the key is ignored for 1 s, so
  // a repeated key cannot send a second exit request before the server's move
  // to the home view has arrived.
  void BackSequence();
  void BackSeq() { BackSequence(); }

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

  static void ResetForTests();

 private:
  void Clear();
  void SetBackgrounds();
  void ApplyLanguage();
  void ShowCanNotJoinServer();
  platform::Routine ConnectionWatch();
  platform::Routine EnableRoutine();
  platform::Routine DisableRoutine();
  platform::Routine PhotoCheck();
  static inline bool buttonLock = false;
  static inline unsigned buttonLockGeneration = 0;
  platform::Coroutine watch_;
};

class Main_ShowScene : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return 6; }
  void Func() override;
  // The move of message 6 to next, from the active scene.
  platform::Coroutine ShowScene(const std::string& next);

 private:
  platform::Routine MoveRoutine(std::string prev, std::string next);
};
