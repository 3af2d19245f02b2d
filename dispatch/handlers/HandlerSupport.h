#pragma once
// What the main server's handler sets share: reading the message being
// dispatched from the dispatcher's body holder, the (id, handler) entries a
// set hands the dispatcher, and sending a request behind the loading blocker.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "dispatch/MainConnectionHandlers.h"
#include "dispatch/PacketHandler.h"
#include "dispatch/SceneLinks.h"
#include "wire/Message.h"

namespace mainhandlers {

// One handler of a set under its message id; a set lists them in the order
// the dispatcher registers them.
using Entry = std::pair<std::int32_t, ProtocolEventCall>;
using Entries = std::vector<Entry>;

// The message in the dispatcher's body holder; nothing (and a logged error)
// when the body is malformed or no holder is linked.
template <class T>
std::optional<T> Read() {
  ByteBufferHolder body = MainDispatchLinks::Body();
  if (body.empty()) return std::nullopt;
  return wire::TryRead<T>(body);
}

// Shows the loading blocker for 10 s, then sends the request.
template <class T>
bool SendBlocked(T request) {
  if (SceneLinks::LoadingOn) SceneLinks::LoadingOn(10.0f);
  return request.send();
}

}  // namespace mainhandlers
