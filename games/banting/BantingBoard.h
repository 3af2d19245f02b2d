#pragma once
// The middle of the Big Two table: every registered pattern lies there as a
// pooled card stack. The newest stack lies in the middle, its cards fanned or
// spread by their count; each older stack is pushed back along the tilt of its
// cards and tinted, so the trick's history stays visible behind the new play.
// When the patterns are cleared every stack fades out together.
//
// BantingBoard flies each registered card in (lift, turn face up for another
// seat, settle, pattern effect), lays stacks at once for a re-entry snapshot
// and clears the board. BantingCardStack is one registration's pooled stack,
// made with a Banting::CardStackData. BantingBG stretches the table's
// background to the canvas width.

#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "games/banting/BantingMessages.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"

class BantingCard;

namespace platform {
class Animation;
class RectTransform;
class SpriteRenderer;
}  // namespace platform

namespace Banting {

// The pool data of a card stack.
struct CardStackData {
  std::vector<BantingCard*> cardList;
  int pattern = 0;
  int aniIdx = 0;
  int playerIdx = -1;

  CardStackData() = default;
  // Copies the list (a new list naming the same cards) and the three numbers.
  CardStackData(const std::vector<BantingCard*>& cards, int pattern, int aniIdx, int playerIdx)
      : cardList(cards), pattern(pattern), aniIdx(aniIdx), playerIdx(playerIdx) {}
};

}  // namespace Banting

// One registration on the board: its cards are child objects of the stack,
// in the order the server listed them.
class BantingCardStack : public PoolItemBase {
 public:
  // Stacks in the pool: enough for every card of a round laid one by one.
  static constexpr int kPoolCount = 52;

  std::vector<BantingCard*> cardList;
  // Declared with the stack's picture set; nothing animates them.
  platform::Ref<platform::SpriteRenderer> aniSpr;
  std::vector<std::string> aniSprites;
  Banting::E_PATTERN pattern = Banting::E_PATTERN::PT_NULL;
  Banting::E_REGANI regAni = Banting::E_REGANI::REG_ONECARD;
  // Screen seat of the registering player (0 own); -1 when no seat is given.
  int playerIdx = -1;
  platform::Color pushedColor = platform::Color(0.75f, 0.75f, 0.75f, 1.0f);
  float stackDistance = 1.0f;

  void Awake() override;

  void OnPop(const Banting::CardStackData& info) { SetCardStack(info); }
  void SetCardStack(const Banting::CardStackData& info);
  // Clear, then back into the pool.
  void Back() override;
  // Every card back to its pool, the list emptied, pattern 0, REG_ONECARD, seat -1.
  void Clear();

  // How many stacks were laid after this one (its distance from the newest).
  int Depth() const;
  // The offset a push at the current depth gives a card (local, on an
  // unrotated board): 0.4 × 0.3^depth × stackDistance along the card's
  // exaggerated tilt (1.5 × its signed z angle).
  platform::Vector3 PushOffset(const BantingCard* card) const;

  // Tints every card to pushedColor and moves it by PushOffset, two timers of
  // tcStack per card; ends with the last card's move.
  platform::Routine PushedByNewStack(TimeContainer::Stack tcStack);
  // The same push applied at once (layer "Default", colour pushedColor).
  void PushedByNewStack_Instant();
  // Fades every card out, one timer of tcStack each; ends with the last fade.
  platform::Routine ClearWithAlpha(TimeContainer::Stack tcStack);

  // The pooled stack object (for the scene's pool list).
  static platform::Template MakeTemplate();
};

class BantingBoard : public ResourceItemBase {
 public:
  std::vector<BantingCardStack*> cardStackList;  // oldest first
  platform::Ref<platform::Transform> cardStackTrans;
  // One effect sprite per card position within a stack (at least 13).
  std::vector<platform::Ref<platform::SpriteRenderer>> regEffList;
  // The four registration-effect pictures, by effect level.
  std::vector<std::string> regEffSprites;
  // The frames of the last-card explosion.
  std::vector<std::string> lastRegEffSprites;
  // The shake played once when a hand's last cards land.
  platform::Ref<platform::Animation> earthquake;
  // Draw order of the next card laid on the board; 100 after every clear.
  int cardSortingOrder = 100;
  // Tilt direction of the next card; flips with every end position computed.
  int cardRegDir = -1;
  // The round is over for the board (its last registration is on it).
  bool bFinished = false;
  // Fade time per card of the pattern clear.
  float cardStackPushTime = 0.1f;

  // The shake clip's name on `earthquake`.
  static constexpr const char* kEarthquakeClip = "earthquake";

  // Lays the stack: every card flies in one after another, one timer of
  // tcStackCardDelay apart; once card 0 lies, the older stacks are pushed
  // back; ends when the last card's flight has ended.
  platform::Routine Reg(BantingCardStack* cardStack, TimeContainer::Stack tcStackCardRotate,
                        TimeContainer::Stack tcStackCardOpen, TimeContainer::Stack tcStackCardUp,
                        TimeContainer::Stack tcStackCardDown, TimeContainer::Stack tcStackCardEff,
                        TimeContainer::Stack tcStackCardEffClear, TimeContainer::Stack tcStackCardDelay);
  // One card's flight: lift to midPos, turn face up for another seat, settle
  // at endPos / endRot, then the pattern effect (not waited for).
  platform::Routine RegCard(BantingCard* card, platform::Vector3 midPos, platform::Vector3 endPos,
                            platform::Vector3 endRot, Banting::E_PATTERN pattern, Banting::E_REGANI regAni,
                            int playerIdx, bool bLast, TimeContainer::Stack tcStackCardRotate,
                            TimeContainer::Stack tcStackCardOpen, TimeContainer::Stack tcStackCardUp,
                            TimeContainer::Stack tcStackCardDown, TimeContainer::Stack tcStackCardEff,
                            TimeContainer::Stack tcStackCardEffClear);
  // Where a card of another seat passes on its way in: spread sideways by
  // 0.3 per card (seat 1 to the left, 2 centred, 3 to the right).
  static platform::Vector3 GetRegMidPos(platform::Vector3 curPos, int playerIdx, int cardIdx, int cardCount);
  // A card's place and tilt in its stack (random tilt from the seedable
  // source); flips cardRegDir. Returns pos.
  platform::Vector3 GetRegEndPosAndRot(platform::Vector3& pos, platform::Vector3& rot, int cardIdx, int cardCount);
  platform::Routine CardEff(BantingCard* card, Banting::E_PATTERN pat, Banting::E_REGANI regAni, bool bLast,
                            TimeContainer::Stack tcStack, TimeContainer tcClear);
  platform::Routine LastCardEffRoutine(platform::SpriteRenderer* eff, TimeContainer::Stack tcStack);
  // Pushes every stack but the newest, each with its own stack "CardStack"
  // of 2 × its cards timers of 0.2 s; ends with the one started last.
  platform::Routine MovePreviousCardStacks();
  void PlayEarthquakeAnim();
  BantingCardStack* GetLastCardStack() const;

  // Lays the stack at once: cards at their end places, older stacks pushed.
  void Reg_Instant(BantingCardStack* cardStack);
  void MovePreviousCardStacks_Instant();

  // Every stack back to its pool, effects hidden, order 100, not finished.
  void Clear();
  // Detaches the stacks, fades them all out with timers of tcStack, then Clear.
  platform::Routine ClearWithAlpha(TimeContainer::Stack tcStack);

  // Effect level of a registration: 0..3, or -1 for none.
  static int EffectLevel(Banting::E_PATTERN pat, Banting::E_REGANI regAni);
  // The sound of an effect level; "" for none.
  static const char* EffectSound(int level);
  // The target scale of an effect level's sprite.
  static float EffectScale(int level);

  // Debug fabricators: lay a stack of new cards for seat 0 at once.
  void TestRegCard(int type, int num);
  void TestRegCards(const st41_REGCARD& reg);
  void TestRegCards_Straight();
  void TestRegCards_Flush();
  void TestRegCards_FullHouse();
  void TestRegCards_StraightFlush();
  void TestRegCards_RoyalStraightFlush();
  void TestRegCards_DS();

  // The board under parent: the stack anchor, 13 effect sprites, the effect
  // pictures and the shake clip; registered as "BantingBoard".
  static BantingBoard* Build(platform::GameObject* parent);

 private:
  void PushNewStack(BantingCardStack* cardStack);
};

// Stretches the table background to the canvas width.
class BantingBG : public platform::Behaviour {
 public:
  platform::Ref<platform::SpriteRenderer> bg;
  platform::Ref<platform::RectTransform> canvasRect;
  float scale = 1.0f;
  float m_currentValue = 0.0f;

  void Update() override;

  static BantingBG* Build(platform::GameObject* parent, platform::RectTransform* canvasRect);
};
