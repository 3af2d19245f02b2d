#pragma once
// The main server's handlers that belong to the connection itself: the
// connected message (1) and the time limits (169). Placed under the main-server
// dispatcher, which fills MainDispatchLinks.

#include <functional>

#include "comm/socket/PKMAKER.h"
#include "dispatch/PacketHandler.h"
#include "core/Hook.h"

struct MainDispatchLinks {
  HOOKS_OF(MainDispatchLinks);
  // The main dispatcher's body holder (cSocketProcess::ByteBuffer).
  HOOK(Holder, ByteBufferHolder());
  // The forced re-login mark of the main dispatcher (_nReconnect).
  HOOK(GetReconnect, int());
  // Sends the login request (MainReq.InfoLogin).
  HOOK(InfoLogin, void());
  // Restarts the main keep-alive's clocks (cSocketProcess.ResetPingTime).
  HOOK(ResetPingTime, void());

  static ByteBufferHolder Body() { return Holder ? Holder() : ByteBufferHolder{}; }
  static void ResetForTests() { ClearHooks(); }
};

class Main_Connected : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return 1; }
  // Logs in, unless already logged in with a forced re-login pending; then
  // restarts the keep-alive clocks.
  void Func() override;
};

class Main_DataTimeOut : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return 169; }
  // Stores the four limits, given in ms, as seconds in the client state.
  void Func() override;
};
