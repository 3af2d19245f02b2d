#pragma once
// The Capsa Darez table cards: the pooled card picture (DarezGameCard) that
// turns over, moves, greys out when its line loses and returns to its pool,
// and the face-down card group at an opponent's seat (DarezOtherUserCardMod),
// which fakes an arrangement while that player arranges.

#include <array>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "platform/engine/Routine.h"
#include "table/GameCard.h"

class DarezCard;

class DarezGameCard : public GameCard {
 public:
  platform::Ref<DarezCard> card;

  const stCARD& cardInfo() const { return _cardInfo; }
  // The number in the name of the current picture (faces by card index, the back 53).
  int CardValue() const;

  void OnPop(const stCARD& cardIdx) override;
  void SetCardIdx(const stCARD& cardInfo);
  // Starts the move over move, waits for wait, then takes the drawing order.
  platform::Coroutine MoveAndDepth(platform::Vector3 endPos, int endDepth, TimeContainer move, TimeContainer wait);
  // The lost shading: the picture's colour tweens to grey over tc.
  platform::Coroutine Lose(TimeContainer tc);
  void Back() override;
  // Fades the picture out over time seconds, then returns the card to its pool.
  void AlphaBack(float time);

  // The card picture, its highlight and the arranging screen's touch part.
  static platform::Template MakeTemplate();

 private:
  platform::Routine AlphaBackRoutine(float time);
  platform::Routine MoveAndDepthRoutine(platform::Vector3 endPos, int endDepth, TimeContainer move,
                                        TimeContainer wait);
};

class DarezOtherUserCardMod : public ResourceItemBase {
 public:
  static constexpr const char* FAKE_MOVE_TIME_ID = "FAKE_MOVE_TIME";
  static constexpr std::array<int, 13> depth = {10, 11, 12, 13, 14, 5, 6, 7, 8, 9, 2, 3, 4};

  std::vector<platform::Ref<DarezGameCard>> _cards;
  std::vector<platform::Ref<platform::Transform>> cardSlotPositionList;
  bool IsFake = false;
  platform::Ref<platform::SpriteRenderer> EndImage;

  void Init();
  void SetFake(bool enalbe);
  void AddCard(DarezGameCard* card);
  void Clear();
  void MoveFakeRoutine(bool go);
  void SwapCard(int a, int b);

 private:
  platform::Routine CardMove();
  platform::Coroutine motion_;
};
