/*
 * Carries out the handshake that takes the player from the lobby into a game room, for the three
 * message families 37, 97 and ID. Update reads SubGameSocket and calls the handler stored under
 * each number: connected is answered with the connection information, refused closes the
 * connection and shows the reason, and accepted into the room stores the record and loads the game
 * scene. On that last step _bProcessBlock is set, so the messages that follow stay in
 * SubGameSocket for the game scene's PacketManager, which reads the same socket.
 */
#include "dispatch/cGameSocketProcess.h"

#include <memory>

#include "comm/socket/GameSocket.h"
#include "comm/socket/SubGameSocket.h"
#include "core/Config.h"
#include "core/cGlobalInfos.h"
#include "dispatch/SceneLinks.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RichText.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"
#include "wire/room/CommonMessages.h"
#include "wire/room/GameMessages.h"

namespace {

constexpr float kBlockerSeconds = 10.0f;
constexpr float kTickerSeconds = 5.0f;

void LoadingOn() {
  if (SceneLinks::LoadingOn) SceneLinks::LoadingOn(kBlockerSeconds);
}
void LoadingOff() {
  if (SceneLinks::LoadingOff) SceneLinks::LoadingOff();
}

// Fills a family's connection information from the hand-over record and the
// client state. The family-37 request has no game code and no room password.
template <class Request>
void SendConnectInfo(bool withGameCode, bool withRoomPassword) {
  LoadingOn();
  // With no hand-over record the request is still sent, its channel and room fields taken from
  // this default-constructed one.
  static const R_00_RECON_GAMECHANNEL01 none;
  const R_00_RECON_GAMECHANNEL01& ch = cGlobalInfos::_g_pacGameChannel ? *cGlobalInfos::_g_pacGameChannel : none;
  if (!cGlobalInfos::_g_pacGameChannel) platform::Log::Error("room entry: no game-channel record to enter with");

  Request r;
  // The compile-time test lets one template serve requests that lack the field; the flag then
  // decides whether a field that exists is filled.
  if constexpr (requires { r.szGAMECODE; }) {
    if (withGameCode) r.szGAMECODE = cGlobalInfos::_g_strGameCode;
  }
  r.szID = cGlobalInfos::_g_strLoginID;
  r.szPWD = cGlobalInfos::_g_strLoginPassword;
  r.nCHANNELNO = ch.nCHNO;
  r.nOSTYPE = static_cast<std::int32_t>(cGlobalInfos::_g_ePlatformCode);
  r.nLANG = Config::getInt(CONFIGIDX::LANGUAGE);
  r.szVERSION = cGlobalInfos::_g_strVersion;
  r.szPROVIDEID = cGlobalInfos::_g_strPartnerID;
  r.stUSER_ANTE.nHI = ch.nUS_ANTE_H;
  r.stUSER_ANTE.nLO = ch.nUS_ANTE_L;
  r.nUSER_OPT = ch.nUS_OPTIONIDX;
  r.nUSER_PLAYCNT = ch.nUS_PLAYERCNT;
  r.nMAKE = ch.nISCREATE;
  r.stINFO.nROOMNO = ch.nROOMNO;
  r.stINFO.nRULE1 = ch.nOPTIONIDX;
  if constexpr (requires { r.stINFO.szPWD; }) {
    if (withRoomPassword) r.stINFO.szPWD = ch.szPWD;
  }
  r.stINFO.stMIN_BETMONEY.nHI = ch.nANTE_H;
  r.stINFO.stMIN_BETMONEY.nLO = ch.nANTE_L;
  r.stINFO.nMAXUSER = ch.nPLAYERCNT;
  r.send();
}

}  // namespace

bool cGameSocketProcess::isReadyConnection() { return SubGameSocket::isActive; }

void cGameSocketProcess::ReadyConnection(bool) {
  if (!SubGameSocket::isActive) SubGameSocket::Connect(cGlobalInfos::_g_strServerIP, cGlobalInfos::_g_nServerPort);
}

void cGameSocketProcess::Awake() {
  // The first instance stays. A later one marks itself before it is destroyed, so that its Update
  // does nothing and its OnDestroy leaves the live reference alone.
  if (cGameSocketProcess* live = _g_Instance.get(); live != nullptr && live != this) {
    duplicate_ = true;
    platform::Destroy(gameObject());
    return;
  }
  _g_Instance = this;
  platform::DontDestroyOnLoad(gameObject());
  InitializeDelegate();
  // Dispatch starts blocked: Update takes no message until this flag is cleared.
  _bProcessBlock = true;
}

void cGameSocketProcess::OnDestroy() {
  if (!duplicate_ && _g_Instance.get() == this) _g_Instance.reset();
}

bool cGameSocketProcess::SetPEHandler(std::int32_t index, ProtocolEventCall pEvent) {
  // The first handler for a number stays; a second registration changes nothing and returns false.
  return _dicFunc.try_emplace(index, std::move(pEvent)).second;
}

void cGameSocketProcess::ResetConnection() {
  // Listeners are dropped even when the socket is already inactive.
  OnConnectedEvent.Clear();
  if (SubGameSocket::isActive) SubGameSocket::End();
}

void cGameSocketProcess::req_ConnectGame_ID(const std::string&) { SendConnectInfo<S_ID_CONNECT_INFO>(true, true); }
void cGameSocketProcess::req_ConnectGame_97(const std::string&) { SendConnectInfo<S_97_CONNECT_INFO>(false, false); }
void cGameSocketProcess::req_ConnectGame_37(const std::string&) { SendConnectInfo<S_37_CONNECT_INFO>(false, false); }

// The handlers capture this and read the shared _bytebuffer, which Update's GetPacket call fills
// just before each one runs. A handler must therefore finish reading before the next packet is
// taken.
void cGameSocketProcess::InitializeDelegate() {
  // Connected: answer with the connection information.
  SetPEHandler(R_37_CONNECTED::kId, [this] {
    R_37_CONNECTED r(_bytebuffer);
    req_ConnectGame_37();
  });
  SetPEHandler(R_97_CONNECTED::kId, [this] {
    R_97_CONNECTED r(_bytebuffer);
    req_ConnectGame_97();
  });
  SetPEHandler(R_ID_CONNECTED::kId, [this] {
    R_ID_CONNECTED r(_bytebuffer);
    req_ConnectGame_ID();
  });
  // Accepted: read, nothing more.
  SetPEHandler(R_37_CONNECT_OK::kId, [this] { R_37_CONNECT_OK r(_bytebuffer); });
  SetPEHandler(R_97_CONNECT_OK::kId, [this] { R_97_CONNECT_OK r(_bytebuffer); });
  SetPEHandler(R_ID_CONNECT_OK::kId, [this] { R_ID_CONNECT_OK r(_bytebuffer); });
  // Refused.
  SetPEHandler(R_37_CONNECT_ERROR::kId, [this] { RecConnectedError<R_37_CONNECT_ERROR>(); });
  SetPEHandler(R_97_CONNECT_ERROR::kId, [this] { RecConnectedError<R_97_CONNECT_ERROR>(); });
  SetPEHandler(R_ID_CONNECT_ERROR::kId, [this] { RecConnectedError<R_ID_CONNECT_ERROR>(); });
  // Into the room.
  SetPEHandler(R_37_INTOROOMOK::kId, [this] { RecIntoRoomOK<R_37_INTOROOMOK>(); });
  SetPEHandler(R_97_INTOROOMOK::kId, [this] { RecIntoRoomOK<R_97_INTOROOMOK>(); });
  SetPEHandler(R_ID_INTOROOMOK::kId, [this] { RecIntoRoomOK<R_ID_INTOROOMOK>(); });
}

template <class Refusal>
void cGameSocketProcess::RecConnectedError() {
  // The refusal is read before the connection is reset, as its text is still needed below. Type 1
  // gives a ticker line and type 0 a message box that names the login scene; any other type only
  // closes the connection and lifts the blocker.
  Refusal r(_bytebuffer);
  if (cGameSocketProcess* live = _g_Instance.get()) live->ResetConnection();
  LoadingOff();
  if (r.nTYPE == 1) {
    if (SceneLinks::PushMessage) SceneLinks::PushMessage(platform::RichLiteral(r.szERRMSG), kTickerSeconds);
  } else if (r.nTYPE == 0) {
    R_00_SHOW_NOTICEMSG01 notice;
    notice.clear();
    notice.nMESSAGEFORM = 0;
    notice.nSKIP = 0;
    notice.szMESSAGE = r.szERRMSG;
    notice.nBTNTYPE = 0;
    notice.nOKACTION = 1;
    notice.szNEXTSCENE = "Login";
    notice.nDISCONNECT = 0;
    notice.nCLOSESEC = 0;
    if (SceneLinks::ShowMessageBox) SceneLinks::ShowMessageBox(notice);
  }
}

std::string cGameSocketProcess::TargetScene() {
  // Code "44" gives "Game44". An empty result means the registry holds no such scene, and the
  // caller refuses the entry.
  const std::string scene = "Game" + cGlobalInfos::_g_strGameCode;
  return platform::SceneRegistry::Contains(scene) ? scene : std::string();
}

void cGameSocketProcess::RefuseUnknownScene() {
  platform::Log::Error("room entry: game code \"" + cGlobalInfos::_g_strGameCode + "\" names no game scene; entry refused");
  ResetConnection();
  LoadingOff();
  if (SceneLinks::PushMessage) SceneLinks::PushMessage(SceneLinks::Text("M_CAN_NOT_JOIN_SERVER"), kTickerSeconds);
}

template <class IntoRoom>
void cGameSocketProcess::RecIntoRoomOK() {
  const std::string scene = TargetScene();
  if (scene.empty()) {
    // The message is still read in full, so a malformed body throws here and the refusal below
    // does not run.
    IntoRoom r(_bytebuffer);
    RefuseUnknownScene();
    return;
  }
  const std::string& code = cGlobalInfos::_g_strGameCode;
  if constexpr (std::is_same_v<IntoRoom, R_ID_INTOROOMOK>) {
    // This family reads its record before GameSocket ends, so a body that throws leaves that
    // connection up and the stored record unchanged.
    auto record = std::make_shared<R_ID_INTOROOMOK>(_bytebuffer);
    if (RoomEntryLinks::ClearAutoPlay) RoomEntryLinks::ClearAutoPlay();
    GameSocket::End();
    cGlobalInfos::SetIntoRoomInfo(std::move(record));
    // Set before the load begins, so Update's loop stops after this handler and takes no room
    // message meant for the new scene.
    _bProcessBlock = true;
    LoadingOn();
    if (RoomEntryLinks::SetLastGameLobby) RoomEntryLinks::SetLastGameLobby(code);
    if (!SceneLinks::LoadLevel) return;
    // ConnectToDarez1 is asked only for code 44. Both branches load the same scene then; this one
    // adds a resolution update once the load is complete.
    if (code == "44" && RoomEntryLinks::ConnectToDarez1 && RoomEntryLinks::ConnectToDarez1()) {
      SceneLinks::LoadLevel("Game44", [] {
        if (RoomEntryLinks::UpdateResolutionForDarez1) RoomEntryLinks::UpdateResolutionForDarez1();
      });
    } else {
      SceneLinks::LoadLevel(scene, nullptr);
    }
  } else {
    GameSocket::End();
    auto record = std::make_shared<IntoRoom>(_bytebuffer);
    _bProcessBlock = true;
    cGlobalInfos::SetIntoRoomInfo(std::move(record));
    LoadingOn();
    if (SceneLinks::LoadLevel) SceneLinks::LoadLevel(scene, nullptr);
  }
}

void cGameSocketProcess::Update() {
  // A duplicate lives until the end of its first frame; it serves nothing.
  if (duplicate_ || _bProcessBlock || !SubGameSocket::isActive) return;
  for (int i = 0; i < kMessagesPerFrame; ++i) {
    // The conditions are checked again for each message because a handler may start a load, end
    // the socket or set the block. GetPacket stands last, so no packet is taken when another
    // condition already stops the loop.
    if (!SceneLinks::IsLoadDone() || !SubGameSocket::isActive || _bProcessBlock ||
        !SubGameSocket::GetPacket(_iData, _bytebuffer))
      break;
    auto it = _dicFunc.find(_iData[0]);
    // A dropped message still uses up one of the frame's kMessagesPerFrame turns.
    if (it == _dicFunc.end()) continue;  // not a handshake message: dropped
    try {
      it->second();
    } catch (...) {
      // A handler's error is dropped with its message; the next one is taken.
    }
  }
}

void cGameSocketProcess::ResetForTests() {
  _g_Instance.reset();
  _bProcessBlock = true;
}
