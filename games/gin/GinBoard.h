#pragma once
// The middle of the Gin Rummy table (GinBoard): the face-down deck, the
// discard pile, the badge that counts the deck, and the spots where taken and
// finishing cards fly to. It owns both piles as lists of card objects and
// plays every card movement that starts or ends on the board: building the
// deck, dealing it out, gathering it, opening the first discard, offering the
// top cards the player may take, taking one by tap or by drag, dropping a card
// onto the pile and the finishing drop of a knock or a gin. The handlers'
// actions call these with the timings they computed; the board reads no
// message itself.
//
// Also here: the ante label (GinAnteText) and the bob of the guide arrows
// (GinArrowEff).

#include <functional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "games/gin/GinUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"
#include "shell/tween/CommonCurve.h"
#include "platform/ui/EventSystem.h"
#include "table/TableWidgets.h"

namespace platform {
class Animation;
class BoxCollider2D;
class SkeletonAnimation;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace platform

class GinCard;
class GinMyHand;
class GinBoard;

namespace Gin {

// What the deal needs of a seat view: the anchor its cards hang under, its
// card list, and where its card of a given order lies for a hand of a given
// size (x, y, and the fan angle as the third value).
class SeatCards {
 public:
  virtual ~SeatCards() = default;
  virtual platform::Transform* CardTrans() = 0;
  virtual std::vector<GinCard*>& CardList() = 0;
  virtual platform::Vector3 GetCardPos(int cardOrder, int totalCardNum) = 0;
};

}  // namespace Gin

// A tap on a pile: the deck's takes its top card, the discard pile's takes
// its top card, and the drop area over the discard pile drops the selected
// hand card.
class GinPileTouch : public platform::Behaviour, public platform::IPointerClickHandler {
 public:
  GinBoard* board = nullptr;
  bool deck = false;
  bool drop = false;
  void OnPointerClick(platform::PointerEventData&) override;
};

class GinBoard : public ResourceItemBase {
 public:
  static constexpr const char* kId = "GinBoard";
  static constexpr int kDeckSize = 52;
  // The deck count's badge (world units) and its digits' size (tenths of a unit).
  static constexpr float kDeckBadgeWidth = 3.6f, kDeckBadgeHeight = 2.6f;
  static constexpr int kDeckCountFontSize = 20;

  // Piles, bottom card first: the last element is the top card.
  std::vector<GinCard*> deckCardList;
  std::vector<GinCard*> dropCardList;
  platform::Coroutine dropCardSelectRotateRoutine;
  platform::Coroutine deckCardSelectMoveRoutine;
  int turnDropSpineState = 0;

  // Anchors.
  platform::Ref<platform::Transform> divideTrans;
  platform::Ref<platform::Transform> deckTrans;
  platform::Ref<platform::Transform> dropTrans;
  platform::Ref<platform::Transform> myRecTableTrans;
  platform::Ref<platform::Transform> otherRecTableTrans;
  platform::Ref<platform::Transform> ginDropTrans;
  GinMyHand* hand = nullptr;
  // The seat views by screen position (0 own, 2 other), filled by whoever
  // builds them; the deal deals nothing without both.
  std::function<Gin::SeatCards*(int position)> seatAt;

  // Layout values.
  float cardHeight = 0.1f;
  platform::Vector3 deckCardPosDif{0.04f, 0.06f, 0};
  float cardDivideStartZDif = -2.0f;
  float firstDropCardOpenMoveHeight = -6.0f;
  platform::Vector2 dropCardRandomPosDif{0.6f, 0.6f};
  int dropCardMinAngle = 3;
  int dropCardMaxAngle = 15;
  float dropSlideDistance = 2.0f;
  float myPreDropYPos = 6.0f;
  float cardDragRecYPos = -15.0f;
  float cardDragRecSelectHeight = -2.0f;
  platform::Vector3 cardDragRecRange{40.0f, -35.0f, 0};
  float dropCardSelectRotateAngle = 6.0f;
  float dropCardSelectRotateTime = 0.08f;
  float dropCardSelectRotateDelayTime = 0.8f;
  float deckCardSelectMoveDis = 0.8f;
  float deckCardSelectMoveTime = 0.35f;
  platform::Ref<platform::SpriteRenderer> myTurnRecBG;
  float myTurnRecBGShowTime = 0.3f;
  platform::Ref<platform::SkeletonAnimation> myTurnDropSpine;
  platform::Ref<platform::SkeletonAnimation> knockCardEffSpine;
  platform::Ref<platform::SkeletonAnimation> ginCardThunderEffSpine;
  platform::Ref<platform::SkeletonAnimation> ginCardGroundEffSpine;
  platform::Ref<platform::Animation> earthquakeAnim;
  TweenCurve cardPreDropCurve;
  TweenCurve cardDropCurve;
  TweenCurve cardDropSlideCurve;
  TweenCurve cardGinDropUpCurve;
  TweenCurve cardGinDropDownCurve;
  platform::Ref<platform::BoxCollider2D> dropCol;
  platform::Ref<platform::BoxCollider2D> deckCol;
  // The board's drop input over the discard pile, on while the drop hint shows.
  platform::Ref<platform::BoxCollider2D> dropReqCol;

  // Deck badge.
  platform::Ref<platform::SpriteRenderer> deckCardCountBG;
  platform::Ref<platform::Text> deckCardCountText;
  platform::Vector3 deckCardCountPosDif{2.5f, 3.5f, -0.5f};
  platform::Color deckCardCountTextDefaultColor = platform::Color::white();
  platform::Color deckCardCountTextWarnColor{1.0f, 0.25f, 0.2f, 1.0f};
  float deckCardCountWarn10RotateDegree = 15.0f;
  float deckCardCountWarn10RotateTime = 0.08f;
  float deckCardCountWarn10RotateCount = 3;
  platform::Vector3 deckCardCountWarn10Scale{1.4f, 1.4f, 1};
  float deckCardCountWarn5Time = 0.3f;
  platform::Vector3 deckCardCountWarn5Scale{1.5f, 1.5f, 1};

  // The card that a drag take was asked for, until the server answers: a
  // refusal puts it back (RestoreDragRecCard).
  GinCard* dragRecCard = nullptr;

  // The earthquake clip's name on earthquakeAnim.
  static constexpr const char* kEarthquakeClip = "EarthQuake";

  void Awake() override;
  void Start() override;

  // ---- Pile access ------------------------------------------------------------
  // Takes the top deck card off (board link and take kind reset) and moves the
  // badge along: hidden on an empty deck; while its text shows, at the new top
  // with the new count, the warning at exactly 10 and a pulse at 5 or fewer.
  GinCard* GetTopDeckCard(bool bShowCount = true);
  GinCard* GetTopDropCard();
  // The badge at the card i places below the top, showing deck size - i;
  // hidden when i reaches the deck size.
  void SetDeckCardCount(int i);
  void SetDeckCardSortingOrder(GinCard* card);
  void SetDropCardSortingOrder(GinCard* card);
  platform::Vector3 GetRandomDropCardPos() const;
  float GetRandomDropCardAngle() const;
  float GetTopDropCardZPos() const;
  float GetTopDeckCardZPos() const;
  // Links a card to a pile (board link and take kind).
  void LinkDeckCard(GinCard* card);
  void LinkDropCard(GinCard* card);

  // ---- Instant layout (re-entry) ----------------------------------------------
  void SetDeckInstant(int cardCount);
  void SetDropInstant(const std::vector<stCARD>& cList);

  // ---- Take offers and input ----------------------------------------------------
  void SetDeckCardSelect();
  void SetDropCardSelect();
  void ClearCardSelect();
  void SetDropDeckCardSelectCol(bool b);
  void OnRecCardClick(GinCard* card);
  void OnRecCardDragStart(GinCard* card);
  void OnRecCardDragEnd(GinCard* card);
  void OnDropClicked();
  void OnDeckClicked();
  void OnReqDropClicked();
  // A refused take: the dragged card goes back to its drag start, its pile's
  // draw order and the badge to the top card. Nothing without one.
  void RestoreDragRecCard();
  // The drop hint: 1 "click" (kept while shown), 2 "effect", 0 hides unless
  // the last state was 2, anything else hides.
  void SetMyTurnDropSpine(int state);
  void PlayEarthquakeAnim();

  // ---- Timed routines (every container comes from the caller) --------------------
  platform::Routine SetDeckRoutine(TimeContainer::Stack tcStack);
  platform::Routine DivideRoutine(st43_DIVIDEDATA myData, TimeContainer::Stack tcStackDivide,
                                  TimeContainer::Stack tcStackDelay);
  platform::Routine DivideMoveRoutine(bool bMine, GinCard* card, platform::Vector3 pos, int sortingOrder,
                                      TimeContainer tc);
  platform::Coroutine MoveDeck(TimeContainer::Stack tcStack, TimeContainer::Stack tcStackCount);
  platform::Routine MoveDeckRoutine(TimeContainer::Stack tcStack, TimeContainer::Stack tcStackCount);
  platform::Routine OpenFirstDropCard(stCARD cardInfo, int deckCount, TimeContainer tcMove, TimeContainer tcOpen1,
                                      TimeContainer tcOpen2, TimeContainer tcLastMove);
  platform::Routine TableRecCardShakeRoutine(GinCard* card, bool bMine, TimeContainer::Stack tcStackMove,
                                             TimeContainer tcWait);
  platform::Routine PreDropCard(bool bMine, GinCard* card, TimeContainer::Stack tcStackPreDrop,
                                TimeContainer tcDropDelay, TimeContainer::Stack tcStackDrop,
                                TimeContainer::Stack tcStackSlide);
  platform::Routine DropCard(bool bMine, GinCard* card, TimeContainer tcDropDelay, TimeContainer::Stack tcStack,
                             TimeContainer::Stack tcStackSlide);
  platform::Routine FinishDropCard(GinCard* card, bool bKnock, TimeContainer::Stack tcStackUp,
                                   TimeContainer::Stack tcStackDown);
  platform::Routine ClearWithAlpha(TimeContainer::Stack tcStack);
  platform::Routine DeckCardCountWarn10RotateEff();
  platform::Routine DropCardSelectRotateEff(GinCard* card);
  platform::Routine DeckCardSelectMoveEff(GinCard* card);

  // Empties both lists (the stop returns the card objects itself), hides the
  // badge, makes its background and text transparent and hides the finishing
  // effects.
  void Clear();

  // Debug entries: clear the board, the own hand and the seats' cards and
  // return every card and group to the pool; lay a sample pile of four.
  // (Developer tools: defined in devtools/, never called in play.)
  void TestClear();
  void TestSetDropInstant();

  // The board under parent: anchors, pile touch areas, badge, own-take
  // background, effects and the shake; registered as kId.
  static GinBoard* Build(platform::GameObject* parent);

 private:
  // Where the offered cards rest, put back when their bob or wobble is
  // withdrawn.
  platform::Ref<GinCard> deckSelectCard;
  platform::Vector3 deckSelectRest;
  platform::Ref<GinCard> dropSelectCard;
  platform::Vector3 dropSelectRest;
  void StopDeckCardSelectMove(bool restore);
  void StopDropCardSelectRotate(bool restore);
  platform::Coroutine badgeWarnRoutine;
  platform::Coroutine badgePulseRoutine;
  bool BadgeTextShown() const;
  void MoveBadgeTo(const GinCard* card, int count);
};

// Applies a server button list (stBUTTONSET.nINDEX is a Gin::E_BTN): a list
// holding a take index first withdraws the board's take offers; then the deck
// or the discard pile is offered for REC_DECK / REC_TABLE in state 1, the sort
// button takes AUTOGROUP's state (0 while auto play is on), the discard list
// its touch for DROPLIST, and any other index shows (state 1) or hides its
// action button.
class GinBtnSet : public MonoSingleton<GinBtnSet>, public IAutoSet {
 public:
  // The action buttons' bar, filled by the part that shows it.
  std::function<void(Gin::E_BTN btn, bool shown)> enableBtn;
  // Automatic play is on.
  bool bAuto = false;

  void ButtonSet(const std::vector<stBUTTONSET>& buttons);
  // Automatic play switched: the sort button shows unusable while it is on,
  // and the own cards and the offered piles take no touch.
  void OnAuto(bool isAuto) override;
};

// The room's ante as a short money text, set when the label starts.
class GinAnteText : public platform::Behaviour {
 public:
  platform::Ref<platform::Text> text;
  void Start() override;
};

// The bob of a guide arrow: up by moveDis and back, each over moveTime
// seconds, until stopped.
namespace Gin {
platform::Routine ArrowEff(platform::Behaviour* arrow, float moveDis, float moveTime);
}  // namespace Gin
