#pragma once
// The main-server dispatcher: one persistent object that hands every message
// the main connection received to the handler registered for its id, at most
// ten a frame on the main thread, pausing while a scene loads or a scene move
// runs. It also runs the main connection's keep-alive (a ping after more than
// 4 s, the connection declared lost at the first 1 s tick with more silence
// than _g_fPingTime) and a loss watch that quietly ends a connection whose
// socket dropped.
//
// Registration, first registration of an id wins:
//   1. the PacketHandler components on the dispatcher's object and its active
//      children, in the object tree's order;
//   2. the handler sets, in this order (dispatch/handlers/MainHandlerSets.h):
//      login, profile and money; lobby, rooms and hand-over; shop, purchases,
//      free gold and ads; social, gifts and safe box; events, quests, notices
//      and options; then the dispatcher's own ping answer;
//   3. later SetPEHandler calls (the mini-game components).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "comm/socket/PKMAKER.h"
#include "dispatch/PacketHandler.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "core/Hook.h"

// Calls of the dispatcher into the lobby screens, filled by their owners.
struct MainProcessLinks {
  HOOKS_OF(MainProcessLinks);
  // GameBtnManager.isDownloading: a game's asset bundle is downloading. Unset: false.
  HOOK(IsBundleDownloading, bool());
  // HighLowButton.SetRest(true) and SnailButton.SetRest(true) of the home view.
  HOOK(RestMiniGameButtons, void());
  // The active scene's name. Unset: the engine's active scene.
  HOOK(ActiveSceneName, std::string());

  static void ResetForTests() { ClearHooks(); }
};

class cSocketProcess : public platform::Behaviour {
 public:
  static constexpr int kMessagesPerFrame = 10;
  static constexpr float kTick = 1.0f;
  static constexpr float kPingAfter = 4.0f;
  static constexpr float kSceneMoveBlockerSeconds = 10.0f;

  // While true nothing is dispatched: at start, when the dispatcher is made,
  // while a scene loads and while a scene move runs.
  static inline bool _bProcessBlock = true;
  // The keep-alive runs.
  static inline bool _bProcessPing = false;
  // The next login success asks for the shop (set by a table game leaving for it).
  static inline bool _bBookReqShop = false;
  // New gifts of the gold and of the point kind.
  static inline std::int32_t _goldCount = 0;
  static inline std::int32_t _pointCount = 0;
  // Keep-alive clocks: the 1 s tick, the silence since the last received
  // message, the time since the last ping.
  static inline float _fPingTickCount = 0;
  static inline float _fPingReqCheck = 0;
  static inline float _fSendPingTime = 0;
  // 1 after the player chose to log in again although connected elsewhere;
  // sent as the login's force flag.
  static inline std::int32_t _nReconnect = 0;

  static cSocketProcess* GetInstance() { return _g_Instance.get(); }
  // The body of the packet being dispatched; valid only during its handler.
  static ByteBufferHolder GetByteBuffer();

  static bool GetProcessBlock() { return _bProcessBlock; }
  static void SetProcessBlock(bool bBlock) { _bProcessBlock = bBlock; }
  static void SetPingProcess(bool bSet) { _bProcessPing = bSet; }
  static std::int32_t GetReconnect() { return _nReconnect; }
  static void SetReconnect(std::int32_t nReconnect) { _nReconnect = nReconnect; }
  static void ResetPingTime();

  // Registers pEvent for a message id; false, and nothing changes, when the
  // id already has a handler.
  bool SetPEHandler(std::int32_t index, ProtocolEventCall pEvent);
  bool HasHandler(std::int32_t index) const { return _dicFunc.contains(index); }
  // Ends the connection on the server's word: drops the OnConnectedEvent
  // listeners, ends the main connection when active, then tells onSocketEnd.
  void ResetConnection();
  bool isReadyConnection() const;
  bool ReadyConnection(bool bOnLoading);

  // The scene move of message 6: pauses dispatch, shows the loading blocker for
  // 10 s and loads the named scene ("Tutorial" gets "_" and the game code).
  void _rec_MoveScene();
  // Answer 135: the silence clock restarts.
  void _rec_Ping();
  // Answer 502: logged in, keep-alive on, the first parked request sent, then
  // the booked shop request.
  void _rec_SuccessLogin();

  // Defined for ids whose handler components own them, and not registered:
  // the connected rule (1), the time limits (169), and the free-gold form read
  // and dropped.
  void _rec_Connected();
  void _rec_DataTimeOut();
  void _rec_BronzeInfo();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationQuit() override;

  platform::Event<> onSocketEnd;
  platform::Event<bool> OnConnectedEvent;
  std::map<std::int32_t, ProtocolEventCall> _dicFunc;
  std::array<std::int32_t, 2> _iData{};
  ReceiveHolder _bytebuffer;
  float _fDisPingProcess = 0;

  static void ResetForTests();

  // The per-frame steps, in Update's order.
  void PingProcess();
  void DisPingProcess();
  void SocketProcess();

 private:
  void InitializeDelegate();
  void OnSceneLoaded();
  void DeclareLost();

  static inline platform::Ref<cSocketProcess> _g_Instance;
  bool duplicate_ = false;
  int sceneLoadedToken_ = -1;
};
