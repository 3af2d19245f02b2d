#pragma once
// The shape every Capsa Banting message action shares: a Kelvane::IAction
// whose constructor first adds the message's lANITIME records to the table's
// time list, then builds the action's named timers and stacks through the
// helpers below, so that every timer it owns is in the container list a
// cancel completes.
//
// Beside it, the small pieces every family-41 handler uses: reading the room
// body, storing the message's step, finding a player's screen position, and
// a handler base whose number the scene may set.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "comm/socket/SubGameSocket.h"
#include "core/ActionPlayer.h"
#include "core/ResourceContainer.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "games/banting/BantingMessages.h"
#include "wire/Message.h"
#include "wire/SharedRecords.h"

namespace Banting {

class BantingAction : public Kelvane::IAction {
 public:
  // `messageName` names the message class for the log ("A[" + name + "]");
  // `times` are added to the table's time list before anything else.
  BantingAction(std::string messageName, std::optional<std::string> id,
                std::optional<std::vector<std::string>> cancelId, const std::vector<stTIME>& times);

  std::string Log() override { return "A[" + _messageName + "]"; }
  std::optional<std::string> ID() override { return _id; }
  std::optional<std::vector<std::string>> CancelID() override { return _cancelId; }
  // Every timer and stack built through Timer and Stack, in build order.
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_tcStackSum); }

  // Seconds of a key of the table's time list (the first value received
  // wins; a key never received gives the table's logged fallback).
  static float GetTime(E_TIME key);
  // Adds records to the table's time list.
  static void AddTimes(const std::vector<stTIME>& times);

 protected:
  // A new timer of `seconds` registered under `id`, owned by the action.
  TimeContainer Timer(const std::string& id, float seconds);
  // A new stack of `count` timers of `seconds` each under `id`, owned by the
  // action. A negative count makes an empty stack.
  TimeContainer::Stack Stack(const std::string& id, int count, float seconds);
  // A container the action owns but did not build here.
  void Own(TimeSequence sequence);

  std::string _messageName;
  std::optional<std::string> _id;
  std::optional<std::vector<std::string>> _cancelId;
  TimeContainer::StackSum _tcStackSum;

 private:
  std::vector<TimeSequence> _owned;
};

// The "Card" channel: id "Card", cancels "Card".
inline std::optional<std::string> CardId() { return std::string("Card"); }
inline std::optional<std::vector<std::string>> CardCancel() { return std::vector<std::string>{"Card"}; }

// Reads a message from the room body being dispatched; none (logged by the
// reader) when it is malformed.
template <class T>
std::optional<T> ReadMessage() {
  return wire::TryRead<T>(SubGameSocket::m_bytebuffer);
}

// The scene part of type T: the first one registered, else the first in the
// loaded scenes (inactive ones included); none when the scene has none.
template <class T>
T* Part() {
  if (ResourceContainer::Instance())
    if (T* registered = ResourceContainer::Get<T>()) return registered;
  return platform::FindObjectOfType<T>(true);
}

// Starts a routine on the part it animates, so that it ends with that part;
// the action waits on the handle (keep it in a named variable).
inline platform::Coroutine StartOn(platform::Behaviour* host, platform::Routine routine) {
  return host ? host->StartCoroutine(std::move(routine)) : platform::Coroutine();
}

// Stores a message's step in the table's state.
void SetStep(std::int32_t nSTEP);

// The screen position of a player's serial (0 the own seat), or -1 with a
// logged warning naming `what` when the serial maps to no seat: before the
// chair state, a no-seat serial, or a position the table has no seat part
// for.
int SeatOf(const stUSER_BASE& user, const std::string& what);

// A handler whose number comes from the scene-set `key`, the message's own
// number by default.
template <BANTING_PK Default>
class BantingKeyedHandler : public PacketHandler {
 public:
  BANTING_PK key = Default;
  void Awake() override { pkNumber = static_cast<std::int32_t>(key); }
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(key); }
};

// A handler with a fixed number.
template <std::int32_t Number>
class BantingHandler : public PacketHandler {
 public:
  BantingHandler() { pkNumber = Number; }
  std::int32_t GetNumber() override { return Number; }
};

}  // namespace Banting
