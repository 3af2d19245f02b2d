#pragma once
// A scene object that holds the handler set of one game. A game scene can hold
// sets for several games; when the packet manager starts, each active gate is
// left active only when its game code is the current one. The table framework's
// game-code checker derives from this.

#include <string>

#include "platform/engine/GameObject.h"

class GameCodeGate : public platform::Behaviour {
 public:
  virtual std::string GetGameCode() const = 0;
};
