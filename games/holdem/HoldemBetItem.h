#pragma once
// The bet marker: a pooled label in front of a seat that shows what the seat
// has bet in the current round (and, as the pot marker of position 100, what
// lies in the pot), on a pad picture that tells the kind of bet.

#include <cstdint>
#include <string>

#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "games/holdem/HoldemMessages.h"
#include "platform/engine/Routine.h"

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

namespace Holdem_UGUI {

// What a bet marker is popped with; roomIdx 100 is the pot.
struct BetInfo {
  int roomIdx = -1;
  EGameButton betButton = EGameButton::_BTN_NONE;
  std::int64_t gold = 0;
};

class HoldemBetItem : public PoolItemBase {
 public:
  static constexpr int kPot = 100;

  platform::Ref<platform::Image> pad;
  platform::Ref<platform::Text> gold;
  std::int64_t lGold = 0;
  std::string raise = "holdem_bet_raise";
  std::string call = "holdem_bet_call";
  std::string bet = "holdem_bet";
  std::string check = "holdem_bet_check";
  platform::Ref<platform::CanvasGroup> cg;
  int roomIdx = -1;
  int newRoomIdx = -1;
  EGameButton type = EGameButton::_BTN_NONE;

  void OnPop(const BetInfo& info);
  // Tweens the alpha to 0 over time and returns the running fade.
  platform::Coroutine FadeOut(TimeContainer time);
  // The plain bet pad, as a marker swept into the pot shows.
  void ChangeToBasic();
  void Clear();
  void Back() override;
  // Fades out over 0.3 s, then returns to the pool.
  void AlphaBack();
  void SetGoldText(std::int64_t amount);

  void Awake() override;

  // A world-space label: the pad, the amount and the group alpha.
  static platform::Template MakeTemplate();

 private:
  platform::Routine AlphaBackRoutine();
  bool popped_ = false;
};

}  // namespace Holdem_UGUI
