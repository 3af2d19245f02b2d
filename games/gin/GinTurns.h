#pragma once
// The two halves of a Gin turn as the server announces them: the take turn
// (Gin_Turn_Rec) and the drop turn (Gin_Turn_Drop) with their countdown,
// buttons and guides; a card taken from the deck or the discard pile
// (Gin_Rec_Card); a pass (Gin_Rec_Pass); a card dropped, plainly or as the
// knock or gin that ends the deal (Gin_Drop_Card); and the discard list's
// marks (Gin_Card_Droplist). The client decides nothing: it shows what the
// server announces, and the hand step it sets gates the own input.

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

class Gin_Turn_Rec : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_TURN_REC); }
  void Func() override;
  void Handle(const R_43_TURN_REC& pk);
  // Developer tools' sample fabricators (defined in devtools/); never called in play.
  void Test(bool bMine);

  class Action : public Kelvane::IAction {
   public:
    Action(R_43_TURN_REC pk, bool bMine, TimeContainer tc) : _info(std::move(pk)), _bMine(bMine), _tc(std::move(tc)) {}
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "A[R_43_TURN_REC]"; }
    std::optional<std::string> ID() override { return std::string("Turn"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override { return _tc; }

    R_43_TURN_REC _info;
    bool _bMine;
    TimeContainer _tc;
  };
};

class Gin_Turn_Drop : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_TURN_DROP); }
  void Func() override;
  void Handle(const R_43_TURN_DROP& pk);
  // Developer tools' sample fabricators (defined in devtools/); never called in play.
  void Test(bool bMine);

  class Action : public Kelvane::IAction {
   public:
    Action(R_43_TURN_DROP pk, bool bMine, TimeContainer tc)
        : _info(std::move(pk)), _bMine(bMine), _tc(std::move(tc)) {}
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "A[R_43_TURN_DROP]"; }
    std::optional<std::string> ID() override { return std::string("TurnDrop"); }
    // The empty id matches no action, so a drop turn never waits for a card animation.
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{""}; }
    TimeSequence GetAllTimeContainerList() override { return _tc; }

    R_43_TURN_DROP _info;
    bool _bMine;
    TimeContainer _tc;
  };
};

class Gin_Rec_Card : public PacketHandler {
 public:
  // Debug sample times, in seconds.
  float testDeckTime = 0.6f;
  float testTableTime = 1.2f;

  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_REC_CARD); }
  void Func() override;
  void Handle(const R_43_REC_CARD& pk);
  // Developer tools' sample fabricators (defined in devtools/); never called in play.
  void Test_Deck(bool bMine);
  void Test_Table(bool bMine);

  class Action : public Kelvane::IAction {
   public:
    Action(R_43_REC_CARD pk, int position);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "A[R_43_REC_CARD]"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    // The shake and its wait are not fast-forwarded: a taken discard always shakes in full.
    TimeSequence GetAllTimeContainerList() override;

    R_43_REC_CARD _info;
    int _position;
    bool _bMine;
    bool _bTable;
    TimeContainer::Stack _tcStackShake;
    TimeContainer _tcWait;
    TimeContainer::Stack _tcStackAdd;
    TimeContainer::Stack _tcStackOpen;
    TimeContainer _tcAlphaDelay;
    TimeContainer _tcAlpha;
  };
};

class Gin_Rec_Pass : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_REC_PASS); }
  void Func() override;
  void Handle(const R_43_REC_PASS& pk);
};

class Gin_Drop_Card : public PacketHandler {
 public:
  // Shares of the drop's time: the rise to the pre-drop line, the wait before
  // the flight, the flight after a pre-drop, and the slide onto the pile.
  float preDropTimeRatio = 0.3f;
  float dropDelayTimeRatio = 0.1f;
  float dropTimeRatio = 0.5f;
  float dropSlideTimeRatio = 0.3f;
  // Debug sample times, in seconds.
  float testTime = 0.8f;
  float testFinishTime = 1.5f;

  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_DROP_CARD); }
  void Func() override;
  void Handle(const R_43_DROP_CARD& pk);
  // Developer tools' sample fabricators (defined in devtools/); never called in play.
  void Test(bool bMine);
  void Test_Knock(bool bMine);
  void Test_Gin(bool bMine);

  class Action : public Kelvane::IAction {
   public:
    Action(R_43_DROP_CARD pk, int position, const Gin_Drop_Card& ratios);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "A[R_43_DROP_CARD]"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override;

    R_43_DROP_CARD _info;
    int _position;
    bool _bMine;
    bool _bFinish;
    TimeContainer::Stack _tcStack;       // "DROPCARD"
    TimeContainer::Stack _tcStackAlign;  // own drop: the hand closes up
    TimeContainer::Stack _tcStackUp, _tcStackDown;
    TimeContainer::Stack _tcStackPreDrop;
    TimeContainer _tcDropDelay;
    TimeContainer::Stack _tcStackDrop, _tcStackSlide;
  };
};

class Gin_Card_Droplist : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(GINRUMMY_PK::R_43_CARD_DROPLIST); }
  void Func() override;
  void Handle(const R_43_CARD_DROPLIST& pk);
};

// The handlers of this file on the scene's handler object.
void AddGinTurnHandlers(platform::GameObject* host);
