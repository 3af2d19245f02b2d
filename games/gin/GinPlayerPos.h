#pragma once
// What a Gin seat shows beside the framework's seat panel (GinPlayerPos): the
// seat's cards (the opponent's face-down fan; both players' cards handed to
// the result), the knock, gin, undercut, win and all-in effects, the round
// score label with its flash, and the result money label. Registered as
// "Player" + screen position: "Player0" is the own seat, "Player2" the
// opponent's. The handlers' actions run its timed routines on the seat.

#include <cstdint>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "games/gin/GinBoard.h"
#include "games/gin/GinMessages.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "shell/tween/CommonCurve.h"

namespace platform {
class Image;
class SkeletonAnimation;
class SkeletonGraphic;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace platform

class GinCard;
class GinMyHand;
class TableScene;

class GinPlayerPos : public ResourceItemBase, public Gin::SeatCards {
 public:
  int index = 0;  // screen position: 0 own, 2 opponent
  platform::Ref<platform::Transform> cardTrans;
  std::vector<GinCard*> cardList;  // in deal order
  float otherUserCardDistance = 6.0f;
  platform::Ref<platform::SpriteRenderer> pad;  // shown while a player sits here
  platform::Ref<platform::SpriteRenderer> padOver;
  platform::Ref<platform::SkeletonGraphic> winSpine;
  platform::Ref<platform::SkeletonGraphic> winTextSpine;
  platform::Ref<platform::SkeletonAnimation> allinEffSpine;
  bool bAllin = false;
  int score = 0;
  float scoreInitScale = 2.0f;
  float scoreScale = 1.3f;
  float scoreTextUpHeight = 44.0f;  // from the photo's centre to its top
  float scoreTextCoilDis = 12.0f;
  platform::Ref<platform::Text> scoreText;
  float scoreDownEffStartScale = 0.5f;
  float scoreDownEffEndScale = 1.6f;
  platform::Ref<platform::Image> scoreDownEff;
  std::int64_t resultMoney = 0;
  platform::Ref<platform::Text> moneyText;
  std::string winMoneyFont = "GinWinMoney";
  std::string loseMoneyFont = "GinLoseMoney";
  platform::Ref<platform::SkeletonAnimation> knockSpine;
  platform::Ref<platform::SkeletonAnimation> ginSpine;
  platform::Ref<platform::SkeletonAnimation> undercutSpine;
  TweenCurve cardReceiveCurve;
  GinMyHand* hand = nullptr;  // the own hand, for the own seat's slots

  // The seat view of a screen position (0 or 2); none for any other or
  // outside a Gin scene.
  static GinPlayerPos* At(int position);

  // ---- Gin::SeatCards (the deal) ----------------------------------------------
  platform::Transform* CardTrans() override { return cardTrans.get(); }
  std::vector<GinCard*>& CardList() override { return cardList; }
  // Own seat: the hand slot of cardOrder % 11. Opponent: the fan spot
  // (x, y, z angle) of that order among totalCardNum cards. Else zero.
  platform::Vector3 GetCardPos(int cardOrder, int totalCardNum) override;

  // ---- Cards ------------------------------------------------------------------
  // The last card of the seat with the suit and number of info; without one,
  // the last card re-faced with info. None, with a warning, on an empty seat.
  GinCard* GetCard(const stCARD& info);
  // Takes the first card off the list (none, with a warning, when empty).
  GinCard* GetFirstCard();
  // The same, re-faced with c (face shown).
  GinCard* GetFirstCardAndSet(const stCARD& c);
  void SetSortingOrder();

  // ---- Timed routines ---------------------------------------------------------
  // Own seat: turns the taken card upright, then brings it into the hand.
  platform::Routine MyAddCard(GinCard* card, st43_SCORE score, bool bDragRec, TimeContainer::Stack tcStack,
                              TimeContainer::Stack tcStackOpen);
  // Opponent: the taken card shrinks, turns and flies into the fan's centre,
  // then fades out there.
  platform::Routine OtherAddCard(GinCard* card, TimeContainer::Stack tcStack, TimeContainer cardAlphaDelayTc,
                                 TimeContainer cardAlphaTc);
  // Re-fans the seat's cards (a stack of 2 per card of 0.5 s when none).
  platform::Coroutine AlignCards(TimeContainer::Stack tcStack = {});
  platform::Routine cr_AlignCards(TimeContainer::Stack tcStack);
  // Collects the seat's cards into its anchor, faded out (a stack of 3 per
  // card of 0.5 s when none).
  platform::Coroutine GatherCards(TimeContainer::Stack tcStack = {});
  platform::Routine cr_GatherCards(TimeContainer::Stack tcStack);
  platform::Coroutine PlayKnockEff();
  platform::Routine PlayKnockEffRoutine();
  void PlayAllinEff();
  platform::Routine PlayAllinEffRoutine();
  // The score pop: two containers of tcStack, two of tcStackScoreDownEff and
  // four of tcStackScoreCoil.
  platform::Routine SetScoreText(int score, TimeContainer::Stack tcStack, TimeContainer tcDelay,
                                 TimeContainer::Stack tcStackScoreDownEff, TimeContainer::Stack tcStackScoreCoil);
  platform::Routine MoveScoreUpRoutine(TimeContainer::Stack tcStack);
  // After a jackpot: the label takes the font of the new total's sign, the
  // total is stored a frame later, and the label shows it when tc ends.
  void RollMoneyText(std::int64_t money, TimeContainer tc);
  platform::Routine MoneyTextRoutine(std::int64_t money, TimeContainer tc);

  // ---- Effects and labels -----------------------------------------------------
  void PlayWinEff(bool bGin);
  void PlayLoseEff();
  void StopWinEff();
  void StopWinTextEff();
  void SetAllinEffSpineActive(bool b);
  void StopAllinEff();
  // Stores money and fades the money label in with its text ("+" from 1 up)
  // in the win font, or the lose font below 0.
  void SetResultMoney(std::int64_t money, TimeContainer tc);
  // The money label's text for an amount.
  static std::string MoneyText(std::int64_t money);
  // Shows or hides the pad as a player sits down or leaves.
  void SetSeated(bool seated);
  bool Seated() const;

  // Back to an empty seat between rounds (the card objects go back to the
  // pool with the round's stop).
  void Clear();
  // Debug: faces the first ten cards with a fixed hand.
  // (Developer tools: defined in devtools/, never called in play.)
  void TestSetCards();

  // The two seat views (positions 0 and 2): the own one's cards are the
  // hand's, the opponent's fan hangs above the board.
  static void Build(TableScene& scene, GinMyHand* hand);

 private:
  void StopSpineLater(platform::SkeletonGraphic* spine, bool onlyWhenShown);
};
