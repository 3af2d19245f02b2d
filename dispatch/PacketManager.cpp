/*
 * Runs a game scene's room traffic: Start builds the handler table, and Update then takes at most
 * one message per frame from SubGameSocket and ticks the keep-alive. A socket failure or a long
 * silence leads to the disconnect notice, whose confirmation ends the connection and loads the
 * lobby. The ping handler takes part by zeroing pingReqCheck, which PingTick keeps raising.
 */
#include "dispatch/PacketManager.h"

#include <exception>
#include <stdexcept>

#include "comm/socket/PKMAKER.h"
#include "comm/socket/SocketLinks.h"
#include "comm/socket/SubGameSocket.h"
#include "core/cGlobalInfos.h"
#include "dispatch/GameCodeGate.h"
#include "dispatch/SceneLinks.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "wire/room/PingMessages.h"

void PacketManager::Awake() {
  bIsReplayEnable = PacketTrackerLink::Replaying();
  if (bIsReplayEnable && PacketTrackerLink::InitializeBeforeReplayStart) PacketTrackerLink::InitializeBeforeReplayStart();
}

// The filter has to run first: registration skips inactive objects, so switching off the other
// games' gates keeps their handlers out of the table.
void PacketManager::Start() {
  ApplyGameCodeFilter();
  RegisterHandlers();
}

void PacketManager::ApplyGameCodeFilter() {
  // The search covers active objects only, so a gate that is already off stays off even if its
  // code matches.
  for (GameCodeGate* gate : platform::FindObjectsOfType<GameCodeGate>(false))
    gate->gameObject()->SetActive(gate->GetGameCode() == cGlobalInfos::_g_strGameCode);
}

void PacketManager::RegisterHandlers() {
  for (PacketHandler* handler : gameObject()->GetComponentsInChildren<PacketHandler>(false))
    packetListDic.try_emplace(handler->GetNumber(), handler);
}

void PacketManager::Update() {
  if (bIsReplayEnable || isDisconnect) return;

  if (SubGameSocket::m_bdisMessage) DisconnectMsgOnoff(true);
  if (SubGameSocket::m_bfaileMsg) DisconnectMsgOnoff(true);

  // A message without handler (or a handler that fails) is a programming error
  // that the frame loop reports; the keep-alive still ticks in that frame.
  std::exception_ptr failure;
  try {
    Dispatch();
  } catch (...) {
    failure = std::current_exception();
  }
  PingTick();
  if (failure) std::rethrow_exception(failure);
}

void PacketManager::Dispatch() {
  if (_bBlockSocket || !SubGameSocket::GetPacket(SubGameSocket::m_iData, SubGameSocket::m_bytebuffer)) return;
  const std::int32_t number = SubGameSocket::m_iData[0];
  auto it = packetListDic.find(number);
  PacketHandler* handler = it == packetListDic.end() ? nullptr : it->second.get();
  if (handler == nullptr) throw std::runtime_error("해당하는 PK 메서드가 없습니다.\npkNumber : " + std::to_string(number));
  // A body that does not read as its message is the server's fault, not the
  // client's: it is dropped with its cause, as the family readers drop theirs.
  try {
    // Only a malformed body is absorbed here. Other exceptions, like the missing handler above,
    // travel to Update and are rethrown after the ping tick.
    handler->Func();
  } catch (const MalformedMessage& e) {
    platform::Log::Error("room message " + std::to_string(number) + " abandoned as malformed: " + e.what());
  }
}

void PacketManager::PingTick() {
  const float dt = platform::Time::deltaTime();
  pingTickCount += dt;
  pingReqCheck += dt;
  // The count restarts from 0 and drops the overshoot: with frames of 0.4 s the tick comes on the
  // third, at 1.2 s. The silence test runs only on such ticks, and exactly 15.0 s still sends a
  // ping.
  if (pingTickCount < kPingInterval) return;
  pingTickCount = 0;
  if (pingReqCheck > kPingLossAfter) {
    SubGameSocket::End();
    DisconnectMsgOnoff(true);
  } else {
    S_ID_PING{}.send();
  }
}

void PacketManager::DisConnectGotoLobby(std::function<void()> onComplete) {
  // Blocking comes first so that Dispatch hands out nothing more while the lobby loads.
  _bBlockSocket = true;
  SubGameSocket::End();
  if (SceneLinks::LoadLevel) {
    SceneLinks::LoadLevel("Lobby", std::move(onComplete));
  } else {
    platform::Log::DeveloperError("PacketManager: no scene loader to go to the lobby");
  }
}

void PacketManager::DisconnectMsgOnoff(bool onoff) {
  if (platform::GameObject* notice = p_DisconnectMsg.get()) {
    notice->SetActive(onoff);
    return;
  }
  // Without a notice object of the scene, the mark set here makes Update return at once from the
  // next frame on, which stops both dispatch and pings.
  const bool wasDisconnected = isDisconnect;
  isDisconnect = true;
  // One popup: a second report of the same loss does not open another.
  if (!onoff || wasDisconnected) return;
  if (PacketManagerLinks::OpenGamePopup) {
    // The popup can be confirmed after this manager is gone, so the callback holds a Ref and does
    // nothing when it yields null.
    platform::Ref<PacketManager> self(this);
    PacketManagerLinks::OpenGamePopup(SceneLinks::Text("INDO_COMMON_DIS_TITLE"), SceneLinks::Text("INDO_COMMON_DIS_MESSAGE"), [self] {
      if (PacketManager* m = self.get()) m->DisconnectMsgYes();
    });
  }
  if (PacketManagerLinks::SetBackClose) PacketManagerLinks::SetBackClose(false);
}

void PacketManager::DisconnectMsgYes() {
  DisConnectGotoLobby(nullptr);
  // Hides the scene's notice if there is one; otherwise the scene simply stays marked as
  // disconnected.
  DisconnectMsgOnoff(false);
}
