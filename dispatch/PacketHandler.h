#pragma once
// The two kinds of message handler. A PacketHandler is a component on a scene
// object that names the message number it takes and reads and acts on that
// message; a ProtocolEventCall is a plain routine stored under a message id.

#include <cstdint>
#include <functional>

#include "platform/engine/GameObject.h"

using ProtocolEventCall = std::function<void()>;

class PacketHandler : public platform::Behaviour {
 public:
  // The number of the message this handler takes; the base answers pkNumber.
  virtual std::int32_t GetNumber() { return pkNumber; }
  // Reads the message from the body holder of the connection it serves and acts.
  virtual void Func() = 0;

  // For handlers whose number is set at run time.
  std::int32_t pkNumber = 0;
};
