#pragma once
// The betting of a hand as the room server confirms it: whose turn it is and
// for how long (CurrentTurn), the two blinds (BlindBet), and each bet, call,
// check, raise, all-in or fold (Betting), all queued on the action player;
// and the hole-card check panel (HoldemTimer) that reveals the own two cards
// by itself a moment after the deal. Every amount shown is the server's.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "games/holdem/HoldemMessages.h"
#include "games/holdem/HoldemUtil.h"
#include "platform/engine/Routine.h"
#include "table/TableWidgets.h"

class TableScene;

namespace platform {
class BoxCollider;
class Image;
class Toggle;
}  // namespace platform

namespace Holdem_UGUI {

// The turn ring of one seat; a new turn or a bet ends it.
class CurrentTurn : public Kelvane::IAction {
 public:
  CurrentTurn(int roomIdx, float time);
  platform::Routine ActionRoutine() override;
  std::string Log() override;
  std::optional<std::string> ID() override { return std::string("CurrentTurn"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"CurrentTurn"}; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_time); }

  int _roomIdx;
  TimeContainer _time;
};

// The small and the big blind. A list shorter than two shows what it holds.
class BlindBet : public Kelvane::IAction {
 public:
  explicit BlindBet(std::shared_ptr<R_38_BLINDBET> packet);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "[BlindBet]"; }
  std::optional<std::string> ID() override { return std::string("Bet"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{}; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_sum); }

  std::shared_ptr<R_38_BLINDBET> _packet;
  TimeContainer::Stack _moveStack;
  TimeContainer _delay;
  TimeContainer::StackSum _sum;
};

// One confirmed bet at a seat.
class Betting : public Kelvane::IAction {
 public:
  explicit Betting(std::shared_ptr<R_38_BETTING> info);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "Bet"; }
  std::optional<std::string> ID() override { return std::string("Main"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{}; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_move); }

  std::shared_ptr<R_38_BETTING> _info;
  TimeContainer _move;
};

// The hole-card check panel, registered as "Check".
class HoldemTimer : public ResourceItemBase, public IAutoSet, public IHoldemSpectator {
 public:
  static constexpr const char* kAutoCheckKey = "HOLDEM_AUTO_CHECK";

  platform::Ref<platform::Image> timerBar;
  platform::Ref<platform::Toggle> autoToggle;  // reveal my cards automatically
  float autoReleaseTime = 2;
  platform::Coroutine _autoRelease;
  // The own-card pad's collider: the manual peek while the automatic reveal is off.
  platform::Ref<platform::BoxCollider> _myCardDrag;

  // The settings key of the own player's choice: the key + the nick, verbatim.
  static std::string StoredKey();
  // Shows the panel after the own deal and starts the reveal wait when the
  // stored choice (on when nothing is stored) is on. Always true: the pad
  // then leaves its hint off.
  bool StartTimer(TimeContainer tc);
  void onValueChanged(bool value);
  void OnAuto(bool bAuto) override;
  void SetSpectator(bool isSpectator) override;
  // Hides the panel and stops a running reveal wait.
  void Hide();

 private:
  void StartAutoRelease();
  void StopAutoRelease();
  platform::Routine AutoReleaseRoutine(TimeContainer wait);
};

// The check panel over the own seat.
void BuildHoldemTimer(TableScene& scene);

}  // namespace Holdem_UGUI
