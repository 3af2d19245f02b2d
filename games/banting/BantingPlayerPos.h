#pragma once
// The Capsa Banting seat part, one per screen seat beside the framework's
// seat view (GamePlayer): the seat's cards (face down fans for the other
// players; the own seat's cards are the hand), the pad that shows whether the
// seat plays, the turn highlight, the Pass mark, the win effect, the rolling
// money label, the turn ring, the card counter and the card-count badge.
// Registered as "Player" + screen position.

#include <cstdint>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "games/banting/BantingMessages.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace platform {
class GameObject;
class Image;
class SkeletonAnimation;
class SkeletonGraphic;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace platform

class BantingCard;
class BantingHeart;
class BantingTimer;
class BantingViewCard;

// The number of cards a seat still holds, in one or two digits on a badge.
class BantingCardScore : public platform::Behaviour {
 public:
  platform::Ref<platform::SpriteRenderer> bg;
  platform::Ref<platform::Text> label;
  int score = 0;

  void SetScore(int score);
  void Clear();

  static BantingCardScore* Build(platform::GameObject* parent);
};

class BantingPlayerPos : public ResourceItemBase {
 public:
  // Screen seat (0 = own seat).
  int index = 0;
  // Anchor of the seat's cards (for the own seat the hand's object).
  platform::Ref<platform::Transform> cardTrans;
  // The seat's cards; on the own seat the same cards as the hand.
  std::vector<platform::Ref<BantingCard>> cardList;
  // Radius of the other seats' card fan.
  float cardDistance = 12.0f;
  platform::Ref<platform::SpriteRenderer> pad;
  platform::Ref<platform::SpriteRenderer> padOver;
  float inactivePadAlpha = 0.4f;
  platform::Ref<BantingTimer> timer;
  platform::Ref<BantingHeart> heart;
  platform::Ref<platform::Transform> heartTrans;
  platform::Ref<BantingViewCard> viewCard;
  platform::Ref<BantingCardScore> cardScore;
  platform::Ref<platform::SpriteRenderer> pass;
  platform::Ref<platform::SkeletonGraphic> winSpine;
  platform::Ref<platform::SkeletonAnimation> allinEffSpine;
  bool bAllin = false;
  // The amount the money label shows.
  std::int64_t resultMoney = 0;
  // The money label; its parent object is shown and hidden.
  platform::Ref<platform::Text> moneyText;
  std::string winMoneyFont = "banting_win_money";
  std::string loseMoneyFont = "banting_lose_money";
  // The seat takes part in the running game.
  bool bPlaying = false;

  // The seat part of a screen position; none outside 0..12 or when absent.
  static BantingPlayerPos* At(int position);

  void Awake() override;
  void Start() override;

  void AddCard(BantingCard* card);
  // The seat's last card with the same suit and number, else its last card;
  // none when the seat holds no card.
  BantingCard* GetCard(const stCARD& info) const;
  // x, y around cardTrans and the card's tilt in z.
  platform::Vector3 GetCardPos(BantingCard* card, bool bFor13) const;
  void SetCardPos();
  void SetActive(bool b, float t);
  void PassOn();
  void PassOff();
  void SetScore();
  platform::Routine OpenCards(st41_OPENDATA data, TimeContainer::Stack tcStackCardOpen,
                              TimeContainer::Stack tcStackCardDelay, bool bSound);
  void PlayWinEff();
  void StopWinEff();
  void RollMoneyText(std::int64_t money, TimeContainer tc);
  platform::Routine MoneyTextRoutine(std::int64_t money, TimeContainer tc);
  void ClearMoneyText();
  void TestRollMoneyText(std::int64_t money);
  void PlayAllinEff();
  platform::Routine PlayAllinEffRoutine();
  void SetAllinEffSpineActive(bool b);
  void StopAllinEff();
  void Clear();

  // The fan angle in degrees of the k-th of n cards at another seat
  // (bFor13: the slots of a full hand).
  static float FanAngle(int index, int k, int n, bool bFor13);

  // Builds the seat part of a screen position under parent (the table's
  // world) at SeatAt(position), moved at its start onto the seat anchor's
  // shown place when the scene has one: pad, highlight, card anchor (the own seat: the
  // hand, when it is built first; else found at the start), Pass mark, heart
  // anchor, card-count badge, all-in effect, and on the seat's own world
  // canvas the ring, the counter, the win effect and the money label; that
  // canvas draws with the camera of uiParent's canvas (the table's), else the
  // main camera. Registered as "Player" + position.
  static BantingPlayerPos* Build(platform::GameObject* parent, int position,
                                 platform::GameObject* uiParent = nullptr);
  // Where the seat part of a position sits on a four-seat table.
  static platform::Vector3 SeatAt(int position);

 private:
  platform::Coroutine allinEff_;
  // Bumped by every roll and clear of the money label.
  std::uint64_t moneyTicket_ = 0;
};
