/*
 * Pumps the main server connection once per frame: GameSocket fills a shared id array and body
 * buffer with one packet at a time, and the handler found under that id reads the body back
 * through GetByteBuffer. Static flags steer this, one stopping the pump and one running the
 * keep-alive, and a finished scene load sets both anew. Awake has to run first, because it
 * publishes the instance, fills the hooks other code calls through and registers the handlers. Two
 * timers watch the connection, one for a silent server and one for a dropped socket.
 */
#include "dispatch/cSocketProcess.h"

#include <exception>

#include "comm/socket/GameSocket.h"
#include "comm/socket/SocketLinks.h"
#include "comm/socket/SubGameSocket.h"
#include "comm/web/webConnectInfo.h"
#include "core/cGlobalInfos.h"
#include "dispatch/MainConnectionHandlers.h"
#include "dispatch/PopupLinks.h"
#include "dispatch/SceneLinks.h"
#include "dispatch/handlers/MainHandlerSets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/ConnectionMessages.h"
#include "wire/lobby/QuestMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace {

// The hook wins over the engine when it is set. With no active scene the name is empty, so the
// comparisons with "Main" simply fail.
std::string ActiveScene() {
  if (MainProcessLinks::ActiveSceneName) return MainProcessLinks::ActiveSceneName();
  platform::Scene* scene = platform::SceneManager::GetActiveScene();
  return scene ? scene->name() : std::string();
}

}  // namespace

// Static, so handlers need no dispatcher pointer; without a live instance they get an empty
// holder.
ByteBufferHolder cSocketProcess::GetByteBuffer() {
  cSocketProcess* live = _g_Instance.get();
  return live ? ByteBufferHolder(live->_bytebuffer) : ByteBufferHolder{};
}

void cSocketProcess::ResetPingTime() {
  _fPingTickCount = 0;
  _fPingReqCheck = 0;
  _fSendPingTime = 0;
}

void cSocketProcess::Awake() {
  if (cSocketProcess* live = _g_Instance.get(); live != nullptr && live != this) {
    // Update and OnDestroy test this flag, so a second dispatcher neither takes packets nor clears
    // the hooks of the live one.
    duplicate_ = true;
    platform::Destroy(gameObject());
    return;
  }
  _g_Instance = this;
  platform::DontDestroyOnLoad(gameObject());

  MainDispatchLinks::Holder = [] { return GetByteBuffer(); };
  MainDispatchLinks::GetReconnect = [] { return _nReconnect; };
  MainDispatchLinks::ResetPingTime = [] { ResetPingTime(); };
  SocketLinks::StopMainKeepAlive = [] { _bProcessPing = false; };
  // The callback captures this, so the token is kept for OnDestroy to remove it before the object
  // is gone.
  sceneLoadedToken_ =
      platform::SceneManager::sceneLoaded().Add([this](platform::Scene*, platform::LoadSceneMode) { OnSceneLoaded(); });

  _dicFunc.clear();
  _iData = {};
  _bytebuffer[0].clear();
  InitializeDelegate();
  // Dispatch stays shut until OnSceneLoaded, or a SetProcessBlock call, opens it.
  _bProcessBlock = true;
}

void cSocketProcess::OnDestroy() {
  if (duplicate_ || _g_Instance.get() != this) return;
  platform::SceneManager::sceneLoaded().Remove(sceneLoadedToken_);
  MainDispatchLinks::Holder = nullptr;
  MainDispatchLinks::GetReconnect = nullptr;
  MainDispatchLinks::ResetPingTime = nullptr;
  SocketLinks::StopMainKeepAlive = nullptr;
  _g_Instance.reset();
}

bool cSocketProcess::SetPEHandler(std::int32_t index, ProtocolEventCall pEvent) {
  // An empty call is refused because SocketProcess invokes what it finds without testing it.
  if (!pEvent) return false;
  return _dicFunc.try_emplace(index, std::move(pEvent)).second;
}

void cSocketProcess::InitializeDelegate() {
  _dicFunc.clear();
  for (PacketHandler* handler : gameObject()->GetComponentsInChildren<PacketHandler>()) {
    // The lambda asks the Ref at each call and does nothing when it yields null, instead of
    // holding a raw component pointer.
    platform::Ref<PacketHandler> ref(handler);
    SetPEHandler(handler->GetNumber(), [ref] {
      if (PacketHandler* h = ref.get()) h->Func();
    });
  }
  mainhandlers::RegisterAll(*this);
  SetPEHandler(R_00_SUCC_LOGIN01::kId, [this] { _rec_SuccessLogin(); });
  SetPEHandler(R_00_REF_PING01::kId, [this] { _rec_Ping(); });
}

void cSocketProcess::ResetConnection() {
  OnConnectedEvent.Clear();
  if (GameSocket::isActive) GameSocket::End();
  onSocketEnd.Invoke();
}

bool cSocketProcess::isReadyConnection() const { return GameSocket::isActive; }

bool cSocketProcess::ReadyConnection(bool) {
  if (GameSocket::isActive) return true;
  return GameSocket::Connect(cGlobalInfos::_g_strServerIP, cGlobalInfos::_g_nServerPort);
}

void cSocketProcess::Update() {
  if (duplicate_) return;
  // Once the connection is down the keep-alive stays off until a login success, a scene load or
  // SetPingProcess turns it on again.
  if (!GameSocket::isActive) _bProcessPing = false;
  if (GameSocket::isActive && _bProcessPing) PingProcess();
  DisPingProcess();
  if (!_bProcessBlock && GameSocket::isActive) SocketProcess();
}

void cSocketProcess::SocketProcess() {
  for (int handled = 0; handled < kMessagesPerFrame; ++handled) {
    // Tested before each packet, since the handler just run may have begun a scene load, ended the
    // connection or set the block.
    if (!SceneLinks::IsLoadDone() || !GameSocket::isActive || _bProcessBlock) return;
    _bytebuffer[0].clear();
    if (!GameSocket::GetPacket(_iData, _bytebuffer)) return;
    // Any packet taken ends the silence, even one without a handler, which also uses up one of the
    // frame's ten turns.
    _fPingReqCheck = 0;
    auto it = _dicFunc.find(_iData[0]);
    if (it == _dicFunc.end()) continue;
    // Copied: a handler may register more handlers.
    ProtocolEventCall call = it->second;
    try {
      call();
    } catch (const std::exception& e) {
      platform::Log::Error("main dispatcher: the handler of message " + std::to_string(_iData[0]) +
                           " failed: " + e.what());
      // A failed handler ends only this frame's batch; the next frame goes on with the following
      // packet.
      return;
    }
  }
}

void cSocketProcess::PingProcess() {
  const float dt = platform::Time::deltaTime();
  _fPingTickCount += dt;
  _fPingReqCheck += dt;
  _fSendPingTime += dt;
  if (_fPingTickCount < kTick) return;
  _fPingTickCount = 0;
  // Checked on ticks only and strictly greater: with 0.5 s frames the clock reads 4.0 at the
  // fourth tick, which is not enough, so the ping leaves at 5.0.
  if (_fSendPingTime > kPingAfter) {
    _fSendPingTime = 0;
    S_00_REQ_PING01 ping;
    ping.send();
  }
  // The silence clock goes back when a packet is taken, not when it arrives, so time with dispatch
  // paused counts too.
  if (_fPingReqCheck > cGlobalInfos::_g_fPingTime) DeclareLost();
}

void cSocketProcess::DeclareLost() {
  GameSocket::End();
  // Stops the keep-alive so that the next tick does not open the popup again.
  _bProcessPing = false;
  std::string popup = "NetworkConnectError";
  if (ActiveScene() == "Main" && MainProcessLinks::IsBundleDownloading && MainProcessLinks::IsBundleDownloading())
    popup = "NetworkDownloadError";
  PopupLinks::OpenPopup(popup, platform::Value(1), true);
  if (SceneLinks::LoadingOff) SceneLinks::LoadingOff();
}

void cSocketProcess::DisPingProcess() {
  _fDisPingProcess += platform::Time::deltaTime();
  if (_fDisPingProcess < kTick) return;
  _fDisPingProcess = 0;
  if (webConnectInfo::_bIsProcess) return;
  // A healthy connection leaves here. While it is down, the steps below run again on each tick.
  if (GameSocket::isActive && !GameSocket::GetDisconnect()) return;
  GameSocket::End();
  if (ActiveScene() == "Main" && MainProcessLinks::RestMiniGameButtons) MainProcessLinks::RestMiniGameButtons();
  if (PopupLinks::IsPopupOpen("HighLow")) PopupLinks::ClosePopup("HighLow");
}

void cSocketProcess::OnSceneLoaded() {
  _bProcessPing = GameSocket::isActive.load();
  _bProcessBlock = false;
}

void cSocketProcess::OnApplicationQuit() {
  GameSocket::ClearResource();
  SubGameSocket::ClearResource();
}

void cSocketProcess::_rec_MoveScene() {
  R_00_SHOW_SCENE01 message(GetByteBuffer());
  // Set before loading starts, so SocketProcess takes no further packet from this batch;
  // OnSceneLoaded lifts it.
  _bProcessBlock = true;
  if (SceneLinks::LoadingOn) SceneLinks::LoadingOn(kSceneMoveBlockerSeconds);
  std::string scene = message.szNEXTSCENE;
  // With game code "abc" the scene becomes "Tutorial_abc".
  if (scene == "Tutorial") scene += "_" + cGlobalInfos::_g_strGameCode;
  if (SceneLinks::LoadLevel)
    SceneLinks::LoadLevel(scene, nullptr);
  else
    platform::SceneManager::LoadSceneAsync(scene);
}

void cSocketProcess::_rec_Ping() {
  R_00_REF_PING01 message(GetByteBuffer());
  _fPingReqCheck = 0;
}

void cSocketProcess::_rec_SuccessLogin() {
  R_00_SUCC_LOGIN01 message(GetByteBuffer());
  cGlobalInfos::_g_bLogin = true;
  _bProcessPing = true;
  // Runs before the shop request, so the parked packet goes out ahead of it.
  GameSocket::SendDelayPacket();
  if (_bBookReqShop) {
    S_00_REQ_SHOPINFO01 shop;
    shop.send();
    _bBookReqShop = false;
  }
}

void cSocketProcess::_rec_Connected() {
  R_00_CONNECTED message(GetByteBuffer());
  // The login is skipped only when both hold: logged in with _nReconnect 1 skips it, while logged
  // in with 0, or not logged in with 1, sends it.
  if (!(cGlobalInfos::_g_bLogin && _nReconnect != 0) && MainDispatchLinks::InfoLogin) MainDispatchLinks::InfoLogin();
  ResetPingTime();
}

void cSocketProcess::_rec_DataTimeOut() {
  R_00_DATA_TIMEOUT message(GetByteBuffer());
  // Milliseconds to seconds, dividing by a double to keep the fraction: 2500 becomes 2.5.
  // PingProcess compares its silence clock with this value.
  cGlobalInfos::_g_fPingTime = static_cast<float>(message.nWAITPING / 1000.0);
  cGlobalInfos::_g_fLoadingTime = static_cast<float>(message.nLOADING / 1000.0);
  cGlobalInfos::_g_fInappAuthTime = static_cast<float>(message.nINAPPAUTH / 1000.0);
  cGlobalInfos::_g_fDisPingTime = static_cast<float>(message.nDISPINGTIME / 1000.0);
}

void cSocketProcess::_rec_BronzeInfo() { R_00_SHOW_FREECHARGEFORM01 message(GetByteBuffer()); }

void cSocketProcess::ResetForTests() {
  _bProcessBlock = true;
  _bProcessPing = false;
  _bBookReqShop = false;
  _goldCount = 0;
  _pointCount = 0;
  _nReconnect = 0;
  ResetPingTime();
  _g_Instance.reset();
}
