#pragma once
// The server's arrangement of the own hand into melds: the full group list
// (Gin_Group) relabels the cards in place and regroups them, the reply to the
// sort request (Gin_Group_Auto) moves the cards into the server's order and
// regroups them, and the reply to a group request (Gin_Group_Change) changes
// nothing but waits its turn behind a playing card action. Also the handler of
// a refused request (Gin_Action_Error), which puts back what the refused
// request had left pending: a discard on its way out, or a card dragged off a
// pile.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/gin/GinMessages.h"
#include "platform/engine/Routine.h"

namespace platform {
class GameObject;
}

class GinMyHand;

namespace Gin {

// A card record a peer may send for a hand card: a face of the deck.
bool IsDeckCard(const stCARD& card);

}  // namespace Gin

class Gin_Group : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_GROUP); }
  void Func() override;
  void Handle(const R_43_GROUP& pk);
  // Debug fabricator: the action on a fixed sample list.
  // (Developer tools: defined in devtools/, never called in play.)
  void Test();

  class Action : public Kelvane::IAction {
   public:
    explicit Action(R_43_GROUP pk) : _info(std::move(pk)) {}
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "A[R_43_GROUP]"; }
    std::optional<std::string> ID() override { return std::string("Group"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Group"}; }
    TimeSequence GetAllTimeContainerList() override { return {}; }

    R_43_GROUP _info;
  };
};

class Gin_Group_Auto : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_GROUP_AUTO); }
  void Func() override;
  void Handle(const R_43_GROUP_AUTO& pk);
  // Debug fabricators: the action on fixed sample lists.
  // (Developer tools: defined in devtools/, never called in play.)
  void Test();
  void TestRuns();
  void TestRuns_2();
  void TestRuns_Sets();
  void Test_None();
  void Test_Runs();
  void Test_Gin();

  class Action : public Kelvane::IAction {
   public:
    // One move container per listed card, each the hand's alignment time.
    explicit Action(R_43_GROUP_AUTO pk);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "A[R_43_GROUP_AUTO]"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override { return _tcStackMove; }

    R_43_GROUP_AUTO _info;
    TimeContainer::Stack _tcStackMove;
  };
};

class Gin_Group_Change : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_GROUP_CHANGE); }
  void Func() override;

  class Action : public Kelvane::IAction {
   public:
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "A[R_43_GROUP_CHANGE]"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{}; }
    TimeSequence GetAllTimeContainerList() override { return {}; }
  };
};

// A refused request: logged, and what it left pending is put back. A discard
// sent (the hand's tempDropCard) returns to its slot with the hand's touch
// back on; a card dragged off a pile returns to its drag start, its pile's
// draw order and the badge to the top card. Nothing is shown.
class Gin_Action_Error : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_ACTION_ERROR); }
  void Func() override;
  void Handle(const R_43_ACTION_ERROR& pk);
};

// The handlers of this file on the scene's handler object.
void AddGinGroupHandlers(platform::GameObject* host);
