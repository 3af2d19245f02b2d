#pragma once
// The result board of the Gin table (GinResult): at the end of a round each
// seat's open hand is laid out as one row of melds followed by its deadwood.
// The deadwood cards are marked one by one with their points, which fly into
// the seat's sum panel; on the result both sums glide together into the
// round's result point, which then flies to the losing seat and becomes its
// score. A player who joins a finished round sees the rows at once.
//
// Every step is a timed routine on the containers the card-open and result
// actions build from the server's times; the routines expect at most ten
// cards per row (one effect and one point label per row position).

#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "games/gin/GinMessages.h"
#include "games/gin/GinUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/media/Skeleton.h"
#include "shell/tween/CommonCurve.h"

namespace platform {
class SkeletonAnimation;
class Text;
class Transform;
}  // namespace platform

class GinBoard;
class GinCard;
class GinMyHand;
class GinPlayerPos;
class Gin_Step;
class TableScene;

class GinResult : public ResourceItemBase {
 public:
  static constexpr const char* kId = "GinResult";
  // Effects and point labels per row.
  static constexpr int kRowSlots = 10;

  GinMyHand* hand = nullptr;
  GinBoard* board = nullptr;
  platform::Ref<platform::Transform> myCardTrans;
  platform::Ref<platform::Transform> otherCardTrans;
  std::vector<platform::Ref<platform::SkeletonAnimation>> myCardEffSpines;
  std::vector<platform::Ref<platform::Text>> myDeadWoodPointTexts;
  platform::Ref<platform::Text> myDeadWoodPointSumText;
  platform::Ref<platform::SkeletonAnimation> myDeadWoodPointSumBGSpine;
  platform::Ref<platform::SkeletonAnimation> myDeadWoodPointSumEffSpine;
  platform::Ref<platform::SkeletonAnimation> myGinPointSpine;
  std::vector<platform::Ref<platform::SkeletonAnimation>> otherCardEffSpines;
  std::vector<platform::Ref<platform::Text>> otherDeadWoodPointTexts;
  platform::Ref<platform::Text> otherDeadWoodPointSumText;
  platform::Ref<platform::SkeletonAnimation> otherDeadWoodPointSumBGSpine;
  platform::Ref<platform::SkeletonAnimation> otherDeadWoodPointSumEffSpine;
  platform::Ref<platform::SkeletonAnimation> otherGinPointSpine;
  platform::Ref<platform::Text> deadWoodPointSumText;
  platform::Ref<platform::SkeletonAnimation> deadWoodPointSumBGSpine;
  platform::Ref<platform::SkeletonAnimation> deadWoodPointSumEffSpine;
  platform::Vector3 pointSumTextBigScale{1.6f, 1.6f, 1};
  // In row units (Gin::kResultRowScale world units each): cards 3.6 world
  // units apart within a meld, the melds 5.4 to 10.8 apart (clear of the
  // 4.5 units a card is wide), a row of ten within 20 units either side of
  // the rows' middle.
  float leftCardXPos = -5.0f;
  float disBtnCards = 0.9f;
  float groupYPos = 0;
  platform::Vector3 deadwoodPointPos{0, 1.5f, 0};
  float deadwoodPointYPos = 2.2f;
  float deadWoodPointSumBGDefaultXPos = 28.0f / Gin::kResultRowScale;
  float otherCardMoveStartYPos = 3.0f;
  TweenCurve resultCardMoveUpCurve;
  TweenCurve resultCardMoveDownCurve;
  int myDeadWoodPoint = 0;
  int otherDeadWoodPoint = 0;
  int pointSum = 0;
  bool bLog = true;

  // One seat's open hand, animated: the groups in list order, each card
  // flown to its place in the row, the deadwood counted into the seat's sum.
  platform::Routine SetResultCards(GinPlayerPos* pp, bool bGin, std::vector<st43_GROUP> gInfoList,
                                   TimeContainer::Stack tcStackCardMoveUp, TimeContainer::Stack tcStackCardMoveDown,
                                   TimeContainer::Stack tcStackCardMoveDelay,
                                   TimeContainer::Stack tcStackDeadWood10CardEffDelay,
                                   TimeContainer::Stack tcStackGroupMoveDelay, TimeContainer::Stack tcStackCardEff,
                                   TimeContainer::Stack tcStackPointMove, TimeContainer::Stack tcStackPointDelay,
                                   TimeContainer::Stack tcStackPointEff);
  // The same row at once, from fresh pooled cards (a player joining a
  // finished round).
  void SetResultCardsInstant(GinPlayerPos* pp, const std::vector<st43_GROUP>& gInfoList, bool bGin);

  platform::Routine MoveGroupCardToBoard(bool bMine, GinCard* card, Gin::GroupInfo groupInfo, platform::Vector3 pos,
                                         TimeContainer::Stack tcStackCardMoveUp,
                                         TimeContainer::Stack tcStackCardMoveDown, TimeContainer::Stack tcStackCardEff);
  platform::Routine MoveDeadWoodCardToBoard(bool bMine, GinCard* card, platform::Vector3 pos,
                                            TimeContainer::Stack tcStackCardMoveUp,
                                            TimeContainer::Stack tcStackCardMoveDown,
                                            TimeContainer::Stack tcStackCardEff);
  platform::Routine PlayDeadWoodPointEff(bool bMine, GinCard* card, platform::Vector3 pos,
                                         TimeContainer::Stack tcStack);
  platform::Routine MoveAllDeadWoodPointToSum(bool bMine, int deadWoodCardCount,
                                              platform::SkeletonAnimation* sumEffSpine, platform::Text* sumText,
                                              TimeContainer::Stack tcStack, TimeContainer::Stack tcStackDelay);
  platform::Routine MoveDeadWoodPointToSum(bool bMine, platform::Text* pointText, platform::Text* sumText,
                                           TimeContainer tc);
  // The two seat sums glide to the centre and become the result point.
  platform::Routine CombinePointRoutine(bool bMyWin, bool bKnockLose, int combineResultPoint,
                                        TimeContainer::Stack tcStackCombine, TimeContainer::Stack tcStackPointEff);
  platform::Routine GinEff(GinPlayerPos* pp, TimeContainer tcGinEff);
  // The result point flies to the losing seat (pos, world) and becomes its score.
  platform::Routine MovePointToPP(GinPlayerPos* pp, bool bKnockLose, platform::Vector3 pos,
                                  TimeContainer::Stack tcStack, TimeContainer::Stack tcStackPointEff,
                                  TimeContainer tcPointEffDelay, TimeContainer::Stack tcStackPointEffDown,
                                  TimeContainer::Stack tcStackPointEffCoil);

  // Back to an empty board between rounds.
  void Clear();

  // The result board in the scene's world, registered as kId; the round's
  // stop clears it.
  static GinResult* Build(TableScene& scene, Gin_Step* steps);

 private:
  // The effect and the point label of a row position; none, with a logged
  // warning, outside the row's slots.
  platform::SkeletonAnimation* SlotEffect(bool bMine, int slot);
  platform::Text* SlotLabel(bool bMine, int slot);
  platform::Routine HideWhenComplete(platform::SkeletonAnimation* spine, platform::TrackEntryRef entry);
  // The seat's sum panel once the row is laid: the gin mark, or the sum.
  void ShowSumPanel(bool bMine, bool bGin);
  // Deadwood cards placed in each row, for the count into the sum.
  int myRowCount_ = 0;
  int otherRowCount_ = 0;
};
