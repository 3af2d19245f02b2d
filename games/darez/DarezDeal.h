#pragma once
// The first half of a Capsa Darez hand: the deal (360201), the start of
// arranging (360207), the server's arrangement played out in auto mode
// (360202), a player having submitted (360204) and the own cards as the
// server holds them (360206). Each handler reads its message and, except the
// last, queues an action whose routine plays the animation.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "games/darez/DarezMessages.h"
#include "games/darez/DarezTable.h"
#include "platform/engine/Math.h"

class DarezGameCard;
class DarezPlayerPos;

// Pieces the deal and the re-entry share.
namespace DarezTableParts {

// Local scales of a card at an opponent's seat, at the own seat and on the
// arranging screen.
inline const platform::Vector3 kOtherSeatScale(0.5297738f, 0.5390089f, 1.0f);
inline const platform::Vector3 kOwnSeatScale(0.9624374f, 0.980408f, 1.0f);
inline const platform::Vector3 kScreenScale(1.65f, 1.67f, 1.0f);

// A card from the table's pool showing card, or none (with a warning) when
// the pool is empty: a server that deals more cards than the table holds
// gets the cards there are.
DarezGameCard* PopCard(const stCARD& card);
// The screen position of a player's serial; -1 before the chair state.
int PositionOf(int serial);
// The screen position of a player's serial when the table has a seat part
// there; -1 otherwise.
int SeatOf(int serial);
// The seat's done mark shown (object active, sprite enabled), its animation
// "P0SetOK" played when asked.
void ShowDoneMark(DarezPlayerPos* seat, bool play);
// The chat button ("ChatButton") made interactive or not.
void SetChatButtonInteractable(bool interactable);
// The seat's round money label placed under its seat view's money label.
void PlaceRoundMoney(int position);
// Whole seconds of a server time in ms, the fraction dropped.
inline int WholeSeconds(std::int32_t ms) { return ms / 1000; }

}  // namespace DarezTableParts

class DarezDivide : public DarezKeyedHandler<VARU_PK::R_36_DIVIDE> {
 public:
  class Divide : public Kelvane::IAction {
   public:
    static constexpr platform::Vector3 startCardRotation{0, 0, 90};
    static constexpr float cardMoveTimeFactor = 2;
    static constexpr std::array<int, 13> depth = {76, 78, 80, 82, 84, 66, 68, 70, 72, 74, 56, 58, 60};
    static constexpr std::array<int, 13> otherCardDepth = {10, 11, 12, 13, 14, 5, 6, 7, 8, 9, 2, 3, 4};
    // Where a dealt card starts, above the table.
    static constexpr platform::Vector3 kDeckPosition{0, 60, 100};

    Divide(std::vector<int> idxList, std::optional<std::vector<st36_BCARD>> myCardInfo, int seconds);

    platform::Routine ActionRoutine() override;
    std::string Log() override { return "darez divide"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{""}; }
    TimeSequence GetAllTimeContainerList() override { return TimeSequence(_all); }

    // The unit time of one card's flight: 2 T / (13 n + 1).
    static float UnitTime(int seconds, int players);

    std::vector<int> _idxList;
    std::optional<std::vector<st36_BCARD>> _myCardInfo;
    TimeContainer::Stack seven;
    TimeContainer::Stack _logo;
    TimeContainer::Stack _move;
    TimeContainer::Stack _wait;
    TimeContainer::Stack _rotation;
    TimeContainer::Stack _myRotation;
    TimeContainer::Stack _myScale;
    TimeContainer::Stack _myMove;
    TimeContainer::StackSum _all;
  };

  void Func() override;
  void Handle(const R_36_DIVIDE& pk);
};

class DarezModStart : public DarezKeyedHandler<VARU_PK::R_36_MODSTART> {
 public:
  class ModStart : public Kelvane::IAction {
   public:
    explicit ModStart(int seconds);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "darez arranging start"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{""}; }
    TimeSequence GetAllTimeContainerList() override { return TimeSequence(_time); }

    TimeContainer::Stack _time;
  };

  // The number is fixed whatever the key.
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(VARU_PK::R_36_MODSTART); }
  void Func() override;
  void Handle(const R_36_MODSTART& pk);
};

class DarezAutoJokbo : public DarezKeyedHandler<VARU_PK::R_36_AUTOJOKBO> {
 public:
  class AutoJokbo : public Kelvane::IAction {
   public:
    explicit AutoJokbo(std::vector<st36_BCARD> cards) : _cards(std::move(cards)) {}
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "darez auto arrangement"; }
    std::optional<std::string> ID() override { return std::string("AutoJokbo"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{}; }
    TimeSequence GetAllTimeContainerList() override { return TimeSequence(std::vector<TimeContainer>{}); }

    std::vector<st36_BCARD> _cards;
  };

  void Func() override;
  void Handle(const R_36_AUTOJOKBO& pk);
};

class DarezSetJokbo : public DarezKeyedHandler<VARU_PK::R_36_SETJOKBO> {
 public:
  class SetJokbo : public Kelvane::IAction {
   public:
    static constexpr float kTableTimerLength = 60.0f;
    static constexpr float kTableTimerLimit = 0.99f;

    SetJokbo(int serial, float nowTime, float startT);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "darez set jokbo " + std::to_string(_idx); }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
    TimeSequence GetAllTimeContainerList() override { return TimeSequence(_allTime); }

    int _idx;
    float _nowTime;
    float _startT;
    TimeContainer _time;
    TimeContainer::Stack _closeTime;
    TimeContainer::Stack _cardMoveTime;
    TimeContainer::Stack _cardScaleTime;
    TimeContainer::StackSum _allTime;
  };

  void Func() override;
  void Handle(const R_36_SETJOKBO& pk);
};

class DarezCardInfo : public DarezKeyedHandler<VARU_PK::R_36_CARDINFO> {
 public:
  std::vector<int> cardValue = std::vector<int>(13, 0);

  void Func() override;
  void Handle(const R_36_CARDINFO& pk);
};
