#pragma once
// The Hold'em card views: the pooled card (HoldemCard: face or back, flip,
// animated return, the wobble of a player who has not looked yet), the board
// of community cards (HoldemFlopCard: deals each card from the dealer's spot
// and keeps the row centred on its anchor; also the full table reset), and
// the sparkle of the winning rank's picture (EffectParticleSet_03).

#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "games/holdem/HoldemUtil.h"
#include "platform/engine/Routine.h"
#include "table/GameCard.h"

namespace platform {
class ParticleSystem;
class ParticleSystemRenderer;
}  // namespace platform

namespace Holdem_UGUI {

// A card the views can show: the face-down card, or numbers 1 to 13 of suits 1 to 4.
bool IsShowableCard(const stCARD& card);

class HoldemCard : public GameCard {
 public:
  static constexpr int kBoard = 100;

  int roomIdx = -1;
  bool bCheckToDelete = false;
  bool bIsAlive = false;
  bool m_isVibrate = false;
  float speed = 10;
  float ampliply = 2;

  const stCARD& cardInfo() const { return _cardInfo; }

  // An unknown card shows the back, with a warning.
  void OnPop(const stCARD& cardIdx) override;
  // Slides 3 units right while fading out over 0.2 s, then returns to the
  // pool; at once while inactive. A card already returned is left alone.
  void Back() override;
  void InstantBack();
  void Clear() override;
  void SetRoomIdx(int idx) { roomIdx = idx; }
  // Turns over to card: the x scale to 0 over tc1, the face, back over tc2.
  platform::Coroutine FlipCard(const stCARD& card, TimeContainer tc1, TimeContainer tc2);
  // The same turn-over growing to end (halfway over tc1, the rest over tc2).
  platform::Coroutine FlipCardScale(const stCARD& card, platform::Vector3 end, TimeContainer tc1, TimeContainer tc2);
  void VibrateOn();
  void VibrationOff() { m_isVibrate = false; }
  // Back under the pool's parent for cards, keeping the world position.
  void BackParent();

  void Awake() override;

  static platform::Template MakeTemplate();

 private:
  platform::Routine BackRoutine();
  platform::Routine FlipRoutine(stCARD card, TimeContainer tc1, TimeContainer tc2);
  platform::Routine FlipScaleRoutine(stCARD card, platform::Vector3 end, TimeContainer tc1, TimeContainer tc2);
  platform::Routine VibrateRoutine();
  // Records card and reports whether its face can be shown.
  bool Accept(const stCARD& card);
};

class HoldemFlopCard : public ResourceItemBase, public IHoldemGameClear {
 public:
  static constexpr const char* kShiftDelayId = "HOLDEM_FLOPCARD_SHIFTING_DELAY_TIME";

  int cardCount = -1;
  float cardwidth = 10;
  float cardoffset = 2;
  std::vector<platform::Ref<HoldemCard>> cards;

  // Slot index of a row laid out for cardCount cards, centred on the board.
  // Raises while the count is unset and for a slot past it.
  platform::Vector3 GetCardPosition(int index) const;
  platform::Coroutine InitCard(const stCARD& data, TimeContainer move, TimeContainer rotation, TimeContainer move2,
                               TimeContainer flip1, TimeContainer flip2, int count);
  platform::Coroutine AddCard(const stCARD& data, TimeContainer move, TimeContainer rotation, TimeContainer move2,
                              TimeContainer flip1, TimeContainer flip2, TimeContainer::Stack moveOtherCard);
  void ForwardAllCardToWorldForward100();
  void Clear();
  void GameClear() override { cards.clear(); }
  // The table reset at a stop and at a new hand's dealer button.
  void AllClearForErrorHandle();

 private:
  platform::Routine DealRoutine(stCARD data, TimeContainer move, TimeContainer rotation, TimeContainer move2);
  platform::Routine ShiftRoutine(std::vector<platform::Ref<HoldemCard>> old, TimeContainer::Stack moveOtherCard);
};

class EffectParticleSet_03 : public platform::Behaviour {
 public:
  platform::Ref<platform::ParticleSystem> rightStar, leftStar;
  platform::Ref<platform::ParticleSystemRenderer> rightMark, leftMark, leftMark_02, rightMark_02;
  bool isOnoff_02 = false;

  // The marks take only the known materials: the numbers 2 to 14 and the suit
  // marks S, D, H, C; any other value leaves that mark without a material.
  void SetWinEffMark(int num, const std::string& mark_02);
  void SetWinEffMark(const std::string& mark, int num_02);
  void EffAllStop();
  void EffAllPlay();
  void EffStarPlay();
  void SetPos(int width);

  // The known material path of a number or suit mark; empty for any other.
  static std::string NumberMaterial(int num);
  static std::string SuitMaterial(const std::string& mark);
};

}  // namespace Holdem_UGUI
