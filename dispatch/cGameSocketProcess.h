#pragma once
// The room-entry dispatcher: between the main server's hand-over (message 131)
// and the game scene it serves the room connection. It answers the room
// server's connected message with the connection information, reports a
// refused entry, and on the into-room acknowledgement closes the main
// connection, keeps the room record in the client state and loads the game
// scene, whose packet manager then takes over the room connection. It speaks
// the room-common families ID, 97 and 37. One persistent instance.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "comm/socket/PKMAKER.h"
#include "dispatch/PacketHandler.h"
#include "platform/engine/Event.h"
#include "core/Hook.h"

// Calls into the table framework and the shell that only the room entry makes.
struct RoomEntryLinks {
  HOOKS_OF(RoomEntryLinks);
  // Common_AutoSet.isAuto = false: the room-common auto-play flag.
  HOOK(ClearAutoPlay, void());
  // TavriSceneManager.lastGameLobbySceneCode = code.
  HOOK(SetLastGameLobby, void(const std::string& gameCode));
  // cSceneManager.bConnectToDarez1, the editor switch to the legacy client.
  HOOK(ConnectToDarez1, bool());
  // cScreenMgr.UpdateResolutionForDarez1.
  HOOK(UpdateResolutionForDarez1, void());

  static void ResetForTests() { ClearHooks(); }
};

class cGameSocketProcess : public platform::Behaviour {
 public:
  static constexpr int kMessagesPerFrame = 10;

  // While true no room message is taken: at start, when an instance is made
  // and after every into-room acknowledgement. The main dispatcher clears it
  // right after a successful room connect.
  static inline bool _bProcessBlock = true;

  static cGameSocketProcess* GetInstance() { return _g_Instance.get(); }
  static bool GetProcessBlock() { return _bProcessBlock; }
  static void SetProcessBlock(bool bBlock) { _bProcessBlock = bBlock; }
  static bool isReadyConnection();
  // Connects the room connection to the client state's server address and
  // port unless it is up.
  static void ReadyConnection(bool bOnLoading);

  // Registers a handler unless the id has one; false when it had.
  bool SetPEHandler(std::int32_t index, ProtocolEventCall pEvent);
  // Clears OnConnectedEvent and ends the room connection if it is up.
  void ResetConnection();

  void req_ConnectGame_ID(const std::string& unused = {});
  void req_ConnectGame_97(const std::string& unused = {});
  void req_ConnectGame_37(const std::string& unused = {});

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Subscribers may come and go; it is never raised, and a refused entry
  // clears it.
  platform::Event<bool> OnConnectedEvent;
  std::map<std::int32_t, ProtocolEventCall> _dicFunc;
  std::array<std::int32_t, 2> _iData{};
  ReceiveHolder _bytebuffer;

  static void ResetForTests();

 private:
  void InitializeDelegate();
  template <class Refusal>
  void RecConnectedError();
  template <class IntoRoom>
  void RecIntoRoomOK();
  // The entry's scene, or empty when the game code names no registered scene.
  static std::string TargetScene();
  void RefuseUnknownScene();

  static inline platform::Ref<cGameSocketProcess> _g_Instance;
  bool duplicate_ = false;
};
