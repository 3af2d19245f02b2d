#pragma once
// The opening of a round on screen: the face-down deck appears (Gin_Deck),
// ten cards go to each seat and the rest of the deck is gathered (Gin_Divide),
// and the top deck card is turned onto the discard pile (Gin_First_DropCard).
// Each handler reads its message and queues one action that times the board's,
// the hand's and the seats' routines with the durations the server sent.
//
// Also the few lookups the round's handlers share (Gin::Round).

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourceContainer.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/gin/GinMessages.h"
#include "platform/engine/Routine.h"

namespace platform {
class GameObject;
}

namespace Gin::Round {

// The scene's registered part of a type, or none (outside a Gin scene too).
template <class T>
T* Part() {
  if (!ResourceContainer::Instance()) return nullptr;
  try {
    return ResourceContainer::Get<T>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

// Whole milliseconds from the wire as seconds; a negative time counts as 0.
inline float Secs(std::int32_t ms) { return ms > 0 ? static_cast<float>(ms) / 1000.0f : 0.0f; }

// The screen position of a serial a message names (0 own, 2 opponent), or -1
// with a logged warning when it names no seat.
int SeatOf(int serial, const std::string& what);

// A card record of the deck (suit 1..4, number 1..13).
bool IsKnownCard(const stCARD& card);
std::string CardText(const stCARD& card);

}  // namespace Gin::Round

class Gin_Deck : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_DECK); }
  void Func() override;
  void Handle(const R_43_DECK& pk);
  // Developer tools' sample fabricators (defined in devtools/); never called in play.
  void Test();

  class Action : public Kelvane::IAction {
   public:
    // The deck always holds 52 cards, whatever the message counts.
    Action();
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "A[R_43_DECK]"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override { return _tcStackDelay; }

    TimeContainer::Stack _tcStackDelay;
  };
};

class Gin_Divide : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_DIVIDE); }
  void Func() override;
  void Handle(const R_43_DIVIDE& pk);
  // Developer tools' sample fabricators (defined in devtools/); never called in play.
  void Test();
  void Test_Gin();

  class Action : public Kelvane::IAction {
   public:
    explicit Action(R_43_DIVIDE pk);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "A[R_43_DIVIDE]"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override;

    R_43_DIVIDE _info;
    // The own seat's record; none when the deal names no own seat.
    std::optional<st43_DIVIDEDATA> _myData;
    TimeContainer::Stack _tcStackMove, _tcStackDelay, _tcStackOpen, _tcStackOpenDelay, _tcStackGather,
        _tcStackDeckMove, _tcStackDeckCount;
  };
};

class Gin_First_DropCard : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_FIRST_DROPCARD); }
  void Func() override;
  void Handle(const R_43_FIRST_DROPCARD& pk);
  // Developer tools' sample fabricators (defined in devtools/); never called in play.
  void Test();

  class Action : public Kelvane::IAction {
   public:
    explicit Action(R_43_FIRST_DROPCARD pk);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "A[R_43_FIRST_DROPCARD]"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override {
      return std::vector<TimeContainer>{_tcOpenMove, _tcOpen1, _tcOpen2, _tcLastMove};
    }

    R_43_FIRST_DROPCARD _info;
    TimeContainer _tcOpenMove, _tcOpen1, _tcOpen2, _tcLastMove;
  };
};

// The handlers of this file on the scene's handler object.
void AddGinDealHandlers(platform::GameObject* host);
