#pragma once
// The Domino seat view: the bones in one player's hand and the signs around
// them. It lays the hand out (the own hand face up in one or two centred rows
// that shrink as the hand grows, other hands as small face-down grids), moves
// the bones to their slots after every change, marks the own bones that fit an
// open end on the player's turn, opens the hand at the end of a round while
// counting its pips, and plays the seat's pass sign, win and lose effects,
// mission heart and money texts. It holds no game rules.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "games/domino/DominoMessages.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"

namespace platform {
class GameObject;
class Image;
class SpriteRenderer;
class SkeletonAnimation;
class SkeletonGraphic;
class Text;
}  // namespace platform

class Domino_Card;
class Domino_MissionHeart;
class Domino_Timer;
class GameUserPosition;

class Domino_PlayerPos : public ResourceItemBase {
 public:
  // The alpha of every shown warning pad; the table's blink advances it.
  static inline float padWarningAlpha = 1.0f;

  int idx = 0;    // screen position (0 own) for the pass voice and the open
  int index = 0;  // screen position driving the layout, bone sizes and photo lookups
  platform::Ref<platform::Transform> heartTrans;
  platform::Ref<Domino_MissionHeart> heart;
  platform::Ref<Domino_Timer> timer;
  platform::Ref<platform::Transform> cardTrans;
  std::vector<platform::Ref<Domino_Card>> cardList;  // element i stands on slot i
  std::array<platform::Ref<platform::Transform>, 3> m_objBonePivot;
  std::vector<platform::Vector3> m_v3PlayerBoneVector;
  platform::Ref<platform::SpriteRenderer> pad, padOver, padWarning;
  platform::Ref<platform::SkeletonAnimation> m_DominoAni, m_SpinePass;
  int score = 0;
  // The count rises from the photo's centre to its top (seat UI units).
  float scoreTextUpHeight = 37.5f;
  float scoreTextUpScale = 1.4f;
  platform::Ref<platform::Text> scoreText, multiText, moneyText;
  // Dark plates under the count, the multiplier and the money, so that their white
  // digits read over any photo (the letter of a player without one is white
  // too); each follows its text's place, size, alpha and visibility.
  platform::Ref<platform::Image> scorePlate, multiPlate, moneyPlate;
  std::string winMoneyFont = "WinMoney";
  std::string loseMoneyFont = "LoseMoney";
  platform::Ref<GameUserPosition> userPos;
  platform::Ref<platform::SkeletonGraphic> winSpine;
  platform::Color loseUserPhotoColor{0.45f, 0.45f, 0.45f, 1};
  std::int64_t resultMoney = 0;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void AddCard(Domino_Card* card);
  // Slots for nBoneCount bones when Divide (the deal prepares the whole
  // hand), else for the bones held.
  void PlayerBoneVecterSet(int nBoneCount, bool Divide);
  // Rebuilds the slots and moves every bone to its own; two timers per bone.
  void RearrangeBones(TimeContainer::Stack tcStack);
  platform::Routine RearrangeBonesRoutine(TimeContainer::Stack tcStack);
  void EnableCardColliders(bool b);
  // Marks the own bones that fit an open place of the board (all of them on
  // an empty board).
  void MarkMyRegisterableBones(int boardCardCount);
  void UnmarkMyRegisterableBones();
  void BoneClose();
  platform::Routine BoneOpenRoutine(st37_OPENDATA data, TimeContainer::Stack tcStackOpen,
                                    TimeContainer::Stack tcStackDelay);
  platform::Routine ScoreTextRoutine(int prevScore, int nextScore, TimeContainer tc);
  void PadWarningEff();
  void StopPadWarningEff();
  void SetHeart(int multi);
  void PlayWinEff();
  void StopWinEff();
  void PlayLoseEff();
  void StopLoseEff();
  platform::Routine WinAniStart();
  platform::Routine TurnPassOnRoutine();
  platform::Routine TurnPassOffRoutine();
  platform::Routine ResultHeartMoveRoutine(int multi, platform::Vector3 startPos, TimeContainer tcScoreHide,
                                           TimeContainer::Stack tcHeartMove, TimeContainer::Stack tcStackHeartHide,
                                           TimeContainer tcMultiHide, TimeContainer tcScoreShow);
  platform::Routine MoveScoreUpRoutine(TimeContainer::Stack tcStack);
  void SetResultMoney(std::int64_t money, TimeContainer tc);
  platform::Routine MoneyTextRoutine(std::int64_t money, TimeContainer tc);
  void Clear();

  // The seat at a screen position ("Player" + position); none when absent.
  static Domino_PlayerPos* At(int position);
  // The seat view with its anchors, signs, texts, heart and timer, at a
  // screen position, under parent (the hand's bones) and uiParent (its texts).
  static Domino_PlayerPos* Build(platform::GameObject* parent, platform::GameObject* uiParent, int position);

 private:
  void BoneSet(int anchor, float stepX, float stepY, int rows, int perRow, int secondRowCount, bool centred);
  platform::Routine MoveBoneRoutine(platform::Ref<Domino_Card> card, float scale, platform::Vector3 slot,
                                    TimeContainer tcScale, TimeContainer tcMove);
  platform::Routine StopWinRoutine();
  bool IsMale() const;
};
