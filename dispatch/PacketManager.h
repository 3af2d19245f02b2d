#pragma once
// The room dispatcher of a game scene. When the scene starts it registers the
// active PacketHandler components on its object and below it by number (the
// first in traversal order wins); then once per frame it hands one room message
// to its handler and runs the room keep-alive: a ping every 1.0 s, and the room
// declared lost at the first tick after more than 15.0 s without an answer.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/MonoSingleton.h"
#include "dispatch/PacketHandler.h"
#include "core/Hook.h"

// Calls into the table framework's popup manager, filled by it (scene loads
// and texts go through SceneLinks).
struct PacketManagerLinks {
  HOOKS_OF(PacketManagerLinks);
  // GamePopupManager: opens the game message popup with a single OK button and
  // its scale animation; onOk runs when the player confirms.
  HOOK(OpenGamePopup, void(const std::string& title, const std::string& message, std::function<void()> onOk));
  // GamePopupManager.SetBackClose: whether a tap outside closes the popup.
  HOOK(SetBackClose, void(bool enable));

  static void ResetForTests() { ClearHooks(); }
};

class PacketManager : public MonoSingleton<PacketManager> {
 public:
  static constexpr float kPingInterval = 1.0f;
  static constexpr float kPingLossAfter = 15.0f;

  // Blocks dispatch, ends the room connection and loads "Lobby".
  void DisConnectGotoLobby(std::function<void()> onComplete);
  // Shows or hides the disconnect notice: the scene's own object when it set
  // one; otherwise marks the scene disconnected and, when shown, opens the game
  // popup whose OK goes back to the lobby.
  void DisconnectMsgOnoff(bool onoff);
  // The popup's OK.
  void DisconnectMsgYes();

  void Awake() override;
  void Start() override;
  void Update() override;

  std::map<std::int32_t, platform::Ref<PacketHandler>> packetListDic;
  bool _bBlockSocket = false;
  float pingTickCount = 0;
  float pingReqCheck = 0;  // time since the last ping answer
  platform::Ref<platform::GameObject> p_DisconnectMsg;
  bool isDisconnect = false;
  bool bIsReplayEnable = false;

 private:
  void ApplyGameCodeFilter();
  void RegisterHandlers();
  // Hands one room message to its handler.
  void Dispatch();
  void PingTick();
};
