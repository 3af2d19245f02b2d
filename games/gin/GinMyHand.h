#pragma once
// The own hand (GinMyHand): the hand's cards in slot order, laid out in a
// line of ten or eleven slots; the selection that lifts a card and its
// neighbours; the drag that re-orders the hand; the discard rule; taken cards
// flying in and dealt cards turning open; the meld groups the server made of
// the cards; the meld hint; the own-turn effect, the deadwood points and the
// sort button. The meld analysis serves the display alone: whether the hand
// can go gin now (asked before a knock) and which meld a dragged card would
// complete. The server decides every meld and every point; the hand sends the
// discard, the automatic-grouping request and the end of the arranging.

#include <functional>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "games/gin/GinUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"
#include "shell/tween/CommonCurve.h"

namespace platform {
class Button;
class SkeletonAnimation;
class Text;
class Transform;
}  // namespace platform

class GinBoard;
class GinCard;
class Gin_Step;
class TableScene;
class GinCardGroup;

// The drop-turn guide of the table is reached through these hooks (filled
// where the guide is built); an unfilled hook does nothing.
struct GinHandLinks {
  // Shows the drop-turn guide of a kind: 1 select-to-drop, 2 drag-to-drop.
  static inline std::function<void(int type)> SetDropTurnGuide;
  // Hides the guide.
  static inline std::function<void()> ClearGuide;
  static void ResetForTests() {
    SetDropTurnGuide = nullptr;
    ClearGuide = nullptr;
  }
};

class GinMyHand : public ResourceItemBase {
 public:
  static constexpr const char* kId = "GinMyHand";

  GinBoard* board = nullptr;
  platform::Ref<platform::Transform> cardTrans;       // the container whose children are the hand cards
  platform::Ref<platform::Transform> cardGroupTrans;  // the container of the group markers
  std::vector<GinCard*> cardList;  // in slot order, as the children of cardTrans
  std::vector<GinCardGroup*> groupList;
  float leftCardXPos = -6.0f;  // x of the first slot within cardTrans
  float rightCardXPos = 6.0f;  // x of the last slot of ten or eleven cards
  float cardMaxDragYPos = 7.0f;
  float cardDragDropYPos = 3.0f;      // the drop line of a card dragged straight up
  float cardMoveDragDropYPos = 4.5f;  // the drop line once the dragged card has changed place
  int dragStartedCardIndex = -1;
  int selectedCardIndex = -1;
  GinCard* selectedCard = nullptr;
  GinCard* tempDropCard = nullptr;  // the card sent as a discard, until the server's discard arrives
  float cardAlignTime = 0.2f;
  float cardSelectTime = 0.1f;
  float cardSelectHeight = 0.6f;
  platform::Vector3 cardSelectScale{1.4f, 1.4f, 1};
  platform::Vector3 nearCardSelectScale{1.33f, 1.33f, 1};
  float nearCardSelectYPos = 0.25f;
  GinCard* leftNearCard = nullptr;
  GinCard* rightNearCard = nullptr;
  float groupYPos = -1.4f;
  float cardPosChangeDis = 0.5f;
  int groupReqNum = 1;
  float sortRequestDelay = 1.0f;
  float sortRequestTime = 0;
  platform::Ref<platform::SkeletonAnimation> myTurnEffSpine;
  platform::Ref<platform::Text> deadWoodPointText;
  int deadWoodPoint = 0;
  platform::Ref<platform::Button> sortBtn;
  TweenCurve cardReceiveCurve;
  platform::Color runsGroupableColor{0.55f, 0.85f, 1.0f, 1};
  platform::Color setsGroupableColor{1.0f, 0.85f, 0.45f, 1};
  Gin::E_GAMESTEP myCurStep = Gin::E_GAMESTEP::IS_STOP;
  bool bAddingCard = false;
  bool bCardMod = false;
  bool bFinished = false;
  float cardEffectFactor = 1;
  float cardEffectAlpha = 0.75f;
  bool bSortBtnEnabled = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Back to a hand between rounds: no step, no phase flags, request number 1,
  // no cards or groups (the caller returns their objects to the pools), 0 points.
  void Clear();

  // ---- Layout -----------------------------------------------------------------
  // The slot of a hand position: ten or eleven cards span the line from the
  // left slot to the right one; fewer keep the ten-card spacing.
  platform::Vector3 GetCardPos(int index) const;
  platform::Vector3 GetCardPos(int index, int cardCount) const;
  // Moves the cards to their slots (for ten slots, or eleven when the hand
  // holds eleven or for10Cards is off), leaving out one position; containers
  // from the stack, or 2 per card of cardAlignTime under "Card".
  platform::Coroutine AlignCards(bool for10Cards, int exceptCardIdx, TimeContainer::Stack tcStack = {});
  // The routine that moves one card to a hand position (on tc, or a new
  // "Card" container), as a lifted neighbour when bNearCard; with
  // bInstantIdxChange the card takes its new place in the hand at once, else
  // when it arrives. The caller starts it (on the card, as a rule).
  platform::Routine MoveCardToIndex(GinCard* card, int index, bool bInstantIdxChange, TimeContainer tc = {},
                                    bool bNearCard = false);
  void SetCardIndexAndOrder(GinCard* card, int idx, bool setSortingOrder);
  void SetSortingOrder();
  // The position of the first hand card right of the card (local x); the
  // last position when none.
  int GetCardIndexByLocalPosition(const GinCard* card) const;
  // The same by world x; 10 when none.
  int GetCardIndexByPosition(const GinCard* card) const;

  // ---- Selection and drag ---------------------------------------------------------
  platform::Coroutine SelectCard(GinCard* card);
  platform::Coroutine SelectCard(int index);
  // Ends the lift of the selected card at once (the card view calls it when a
  // drag starts before the lift is over).
  void EndSelectCard(GinCard* card = nullptr);
  // Releases the selection: a card at or above the drop line in the own drop
  // turn is sent as the discard; any other goes back to its slot, and after a
  // drag its group action runs.
  void UnselectCard(bool bDragReleased, GinCard* curSelectCard);
  void ClearCardSelect();
  // The drop line: higher once the selected card has left its drag-start place.
  float GetCardDragDropYPos() const;
  // Lifts a neighbour of the selected card on a side (-1 left, 1 right),
  // first lowering the neighbour lifted there before.
  void NearCardSelectScaleChange(GinCard* card, int side, GinCard* curSelectCard);
  void ClearPrevNearCard(int side, GinCard* curSelectCard);
  void ClearNearCardSelect(GinCard* curSelectCard);
  // Touch on every hand card; switching on is refused under auto play or
  // once the hand is finished.
  void EnableColliders(bool b);

  // ---- Cards in and out -------------------------------------------------------------
  // Turns the dealt cards face up from the last to the first, one delay
  // container apart; ends with the first card's turn.
  platform::Coroutine DivideOpenCards(TimeContainer::Stack tcStackOpen, TimeContainer::Stack tcStackDelay);
  // The routine that brings a taken card (already appended to cardList) into
  // the hand: to the eleventh slot, or where it was dropped onto the hand by
  // a drag. The caller starts or awaits it.
  platform::Routine AddCard(GinCard* card, st43_SCORE score, bool bDragRec, TimeContainer::Stack tcStack,
                              TimeContainer::Stack tcStackOpen);
  GinCard* GetCardByIdx(int idx) const;
  // Puts a card at the end of the hand (under cardTrans).
  void AppendCard(GinCard* card);

  // ---- Groups ---------------------------------------------------------------------
  GinCardGroup* MakeGroup(const Gin::GroupInfo& groupInfo);
  // None for type NONE; else a group of the hand cards with the listed indexes.
  GinCardGroup* MakeGroup(const st43_GROUP& gInfo);
  GinCardGroup* MakeGroup(Gin::E_GROUP type, int idx, int count);
  void DisbandGroup(GinCardGroup* group);
  void DisbandGroupContainsCard(GinCard* card);
  void DisbandGroupContainsCardInfos(const std::vector<stCARD>& cards);
  GinCardGroup* GetGroupOfCard(const GinCard* card) const;
  // That group's record, or an empty one (type NONE, number 0).
  Gin::GroupInfo GetGroupInfoOfCard(const GinCard* card) const;
  // The group with exactly the listed cards, or none.
  GinCardGroup* GetGroupOfCardInfos(const std::vector<stCARD>& cards) const;
  // The record of the group whose span of hand positions covers idx.
  Gin::GroupInfo GetGroupInfoOfCardByIndex(int idx) const;
  // Matches the hand's groups to the server's list: a group with exactly the
  // listed cards takes the listed number, other melds are made anew, and the
  // listed loose cards leave their groups. Shows the score's points.
  void ApplyServerGroups(const std::vector<st43_GROUP>& lGROUPS, const st43_SCORE& score);

  // ---- Buttons, effects and display ---------------------------------------------------
  // The server's state of the sort button: 1 offers it; 0 or auto play shows it unusable.
  void SetSortBtn(int state);
  // Asks for the automatic grouping, at most once per sortRequestDelay.
  void OnSortBtnClick();
  // Ends the arranging: every group in order, then the loose cards as one
  // more record of type NONE.
  void OnDoneBtnClicked();
  void SetMyTurnEff(bool b);
  void PlayJokboGroupableEffectOnHighestGroupContainsSelectedCard();
  // Tints the group's cards with the run or set colour until "CardEff" is cleared.
  void JokboGroupableEffect(const Gin::GroupInfo& groupInfo);

  // True when ten cards of the hand can be laid out as disjoint melds.
  bool CheckGinAvailable() const;
  // Every run among cards of one suit sorted by number.
  static std::vector<Gin::GroupInfo> GetRunsInSameTypeCards(const std::vector<GinCard*>& sameTypeCards);
  // Every set among cards sorted by number; the list must hold a card.
  static std::vector<Gin::GroupInfo> GetSets(const std::vector<GinCard*>& sortedCards);

  // The meld hint of the selected card (type NONE without one).
  Gin::GroupInfo GetHighestGroupContainsSelectedCard();
  // The meld hint for a card: its run or its set, type NONE when neither.
  Gin::GroupInfo GetHighestGroupContainsCard(GinCard* card);
  Gin::GroupInfo GetHighestRunsContainsCard(GinCard* containCard);
  Gin::GroupInfo GetHighestSetsContainsCard(GinCard* containCard);
  // Whether a candidate may be offered beside the existing groups; may
  // shorten cards in place, and lays out the groups it meets.
  bool CheckGroupable(std::vector<GinCard*>& cards, bool includeGroupCard, GinCard* containCard, Gin::E_GROUP type);
  static bool CheckCardListContainsAllCardsOfGroup(const std::vector<GinCard*>& cards, const GinCardGroup* group);
  // True when card is at or right of every other card of the list.
  static bool CheckCardIsOnLeftOfGroupCards(const GinCard* card, const std::vector<GinCard*>& groupCardList);
  // Some card of the record belongs to an existing group of the hand.
  bool CheckGroupInfoContainsGroup(const Gin::GroupInfo& groupInfo) const;
  // The existing group holding the card, or none.
  GinCardGroup* GetGroupContainsCard(const GinCard* card) const;

  // Debug aids: run a search on the card at a hand position.
  // (Developer tools: defined in devtools/, never called in play.)
  void TestGetHighestRunsContainsCard(int cardIndex);
  void TestGetHighestSetsContainsCard(int cardIndex);

  // Shows the server's deadwood points as point + "/10".
  void SetDeadWoodPoint(int point);

  // The hand as the table shows it (card and group containers, points label,
  // sort button, turn effect) with the discard list and the arrange banner;
  // the round's stop clears the hand and the list.
  static GinMyHand* Build(TableScene& scene, Gin_Step* steps);

 private:
  platform::Routine SelectRoutine(GinCard* card);
  platform::Routine AlignRoutine(bool for10Cards, int exceptCardIdx, TimeContainer::Stack tcStack);
  platform::Routine DivideOpenCardsRoutine(TimeContainer::Stack tcStackOpen, TimeContainer::Stack tcStackDelay);
  platform::Routine CardGroupAvailableEffect(GinCard* card, platform::Color color, TimeContainer tc);
  platform::Routine CardEffectAlphaFactorRoutine();
  // The drag re-order step of a frame.
  void DragReorder();
  // Lowers a card to its slot at hand size over cardSelectTime.
  void LowerNearCard(GinCard* card);
  void LiftNearCard(GinCard* card);
  GinCard* CardAt(int index) const;

  // The walk from the card's position taking neighbours that fit, for runs or sets.
  std::vector<GinCard*> NeighbourWalk(GinCard* card, bool runs) const;
};
