#pragma once
// The main server's handlers that belong to the connection itself: the
// connected message (1) and the time limits (169). Placed under the main-server
// dispatcher, which fills MainDispatchLinks.

#include <functional>

#include "comm/socket/PKMAKER.h"
#include "dispatch/PacketHandler.h"

struct MainDispatchLinks {
  // The main dispatcher's body holder (cSocketProcess::ByteBuffer).
  static inline std::function<ByteBufferHolder()> Holder;
  // The forced re-login mark of the main dispatcher (_nReconnect).
  static inline std::function<int()> GetReconnect;
  // Sends the login request (MainReq.InfoLogin).
  static inline std::function<void()> InfoLogin;
  // Restarts the main keep-alive's clocks (cSocketProcess.ResetPingTime).
  static inline std::function<void()> ResetPingTime;

  static ByteBufferHolder Body() { return Holder ? Holder() : ByteBufferHolder{}; }
  static void ResetForTests() {
    Holder = nullptr;
    GetReconnect = nullptr;
    InfoLogin = nullptr;
    ResetPingTime = nullptr;
  }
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
