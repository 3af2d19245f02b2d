#pragma once
// Pauses the room dispatcher while it lives: a table that re-lays its seats
// out holds one so that no room message is handled halfway through. The
// dispatcher's block flag goes back to what it was when the guard ends, on
// every way out (the routine holding it ends, is stopped or its scene ends).
// A guard made while no dispatcher exists does nothing.

#include "dispatch/PacketManager.h"

class SocketBlockGuard {
 public:
  SocketBlockGuard() : manager_(PacketManager::Instance()) {
    if (PacketManager* m = manager_.get()) {
      before_ = m->_bBlockSocket;
      m->_bBlockSocket = true;
    }
  }
  ~SocketBlockGuard() { Release(); }
  SocketBlockGuard(const SocketBlockGuard&) = delete;
  SocketBlockGuard& operator=(const SocketBlockGuard&) = delete;

  // Ends the pause now; later calls and the destructor change nothing.
  void Release() {
    if (PacketManager* m = manager_.get()) m->_bBlockSocket = before_;
    manager_.reset();
  }

 private:
  platform::Ref<PacketManager> manager_;
  bool before_ = false;
};
