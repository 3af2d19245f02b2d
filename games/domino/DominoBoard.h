#pragma once
// The Domino board: the chain of registered bones. The server says which
// open place a bone closes and which places it opens; the board decides how
// the chain looks: where each bone lies and how it is turned, when a branch
// runs out of room and turns a corner into a new row, when the whole chain
// shrinks and is re-centred. It also picks the open place a dropped bone is
// requested on, and previews where a dragged bone would land.
//
// Board coordinates are the local coordinates of cardTrans, which holds every
// placed bone: x grows right, y up; the first bone lies at the origin. Angles
// are about the axis facing the viewer, in degrees: 0 or 180 upright, ±90 lying.
// The left branch (side -1) turns downwards, the right one (side +1) upwards;
// a branch turns at most twice (corner values ±1, ±2).

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/TimeContainer.h"
#include "games/domino/DominoMessages.h"
#include "platform/engine/Routine.h"

namespace platform {
class SpriteRenderer;
class SkeletonAnimation;
class Animation;
class PointerEventData;
}  // namespace platform

class Domino_Card;

// Runs the tweens of the chain's container.
class Domino_ChainTrans : public platform::Behaviour {};

class Domino_Board : public MonoSingleton<Domino_Board> {
 public:
  platform::Ref<platform::Transform> cardTrans;
  platform::Ref<Domino_ChainTrans> cardTransMono;
  std::vector<platform::Ref<Domino_Card>> cardList;  // in placement order; 0 is the first bone
  std::vector<st37_REGPLACE> regPlaceList;            // the open places, as the server sent them
  float boneRaiseSize = 1.0f;
  float boneRaiseHeight = 4.0f;
  platform::Vector3 range{60, 30, 0};  // half width and half height of the board area
  platform::Ref<Domino_Card> selectedCard;
  // Effect objects of the board.
  platform::Ref<platform::GameObject> passPanaltyMulti, passPanaltyEff, heartLoopEffLeft, heartLoopEffRight,
      lastBoneEffTrans;
  float maxBoardWidth = 60.0f;
  float maxBoardWidthAfterFirstFloor = 70.0f;
  platform::Vector2 boneDistance{6.0f, 9.0f};  // bdx, bdy
  float heartLoopEffDis = 3.0f;
  bool lastBoneRegistered = false;
  int shrinkCount = 0;
  float reducingModifier = 0.05f;
  platform::Ref<Domino_Card> leftLastCard, rightLastCard;
  std::map<const Domino_Card*, int> cornerWrittenCards;
  platform::Ref<platform::SpriteRenderer> testSprite;  // the preview picture
  bool leftEstChanged = false, rightEstChanged = false;
  // How a bone goes back to the own hand (its scale and, with setPos, its slot).
  std::function<void(Domino_Card*, bool setPos)> returnToHand;

  // The chain never shrinks below this scale.
  static constexpr float kMinChainScale = 0.3f;

  void Update() override;

  // Queries.
  Domino_Card* GetLastBone(int side) const;
  Domino_Card* GetSecondlyLastBone(int side) const;
  Domino_Card* FindCard(const st37_BONE& bone) const;
  bool CheckCardIsInBoardRange(const Domino_Card* card) const;
  static int GetCornerRotationOfBone(const Domino_Card* card);
  float GetBoneDistance(const Domino_Card* card, const Domino_Card* toCard) const;
  float GetBoardWidthAsFloor(int floor) const;
  int CheckCorner(const Domino_Card* card) const;
  int CheckCornerWithCache(const Domino_Card* card);

  // Board position and angles of card joined to toCard on targetRegPlace,
  // newRegPlace being the place card opens. Sets card's side and corner; when
  // the branch turns, re-places toCard over the two containers.
  void GetBonePosAndRot(Domino_Card* card, Domino_Card* toCard, const st37_REGPLACE& targetRegPlace,
                        const st37_REGPLACE& newRegPlace, platform::Vector3& pos, platform::Vector3& rot,
                        const TimeContainer& tcRotate, const TimeContainer& tcMove);
  // rot (1, 1, 1) leaves the bone where it is.
  void SetPreviousBoneToCornerBone(Domino_Card* card, int corner, platform::Vector3 pos, platform::Vector3 rot,
                                   const TimeContainer& tcRotate, const TimeContainer& tcMove);
  void ShrinkTotalBoneSize(const TimeContainer& shrinkTime);
  void ClearTotalBoneSize();
  void MoveBoard(float time);

  // The placement of one bone: lifted from the own hand when needed, flown
  // into the chain, and the chain re-centred.
  platform::Routine BoneRegRoutine(platform::Ref<Domino_Card> card, platform::Ref<Domino_Card> toCard,
                                   st37_REGPLACE targetRegPlace, bool ownSeat, bool handEmptied,
                                   TimeContainer::Stack tcStackBoneRaise, TimeContainer::Stack tcStackRotation,
                                   TimeContainer::Stack tcStackMove);
  platform::Routine BoneStick(platform::Ref<Domino_Card> card, platform::Ref<Domino_Card> toCard,
                              st37_REGPLACE targetRegPlace, TimeContainer::Stack tcStackRotation,
                              TimeContainer::Stack tcStackMove, bool bLastBone);

  // Drop to place: the open place nearest the drop point that the bone can
  // match is requested; false when none matches (nothing is sent).
  bool FindBoneAndRequestBoneReg(Domino_Card* card, platform::Vector3 clickPos);
  void RequestBoneReg(const Domino_Card* card, int placeNum);
  bool CheckCardValueIsMatched(const Domino_Card* srcCard, const Domino_Card* dstCard) const;
  void SelectCard(Domino_Card* card);
  bool IsDraggingCard() const;
  bool IsRegisterable() const;
  // The preview of where the dragged bone would land, for the pointer at the
  // given screen position.
  void DisplayEstBone(platform::Vector2 pointerScreen);
  void PlaceEstBoneSprite(platform::Vector3 estPos, platform::Vector3 estRot);
  // Where the pointer of the drag is, for the preview of the next frames.
  void NotePointer(platform::Vector2 screen) { lastPointer_ = screen; }
  // A tap on the board: the selected bone is requested there during the own turn.
  void TapBoard(platform::Vector2 screen, bool ownTurn);

  // ---- Board effects ----------------------------------------------------------
  // Short shows that read the placed bones and never change the chain: the
  // joint flash, the mission joint effect, heart markers on the open ends that
  // show the mission's number, lights on the open halves, the last bone's
  // effect and shake, a mission heart's flight to a seat, and the pass
  // penalty's multiplier.
  platform::Ref<platform::Transform> boneRegisterEffTrans, missionBoneEffTrans;
  platform::Ref<platform::SkeletonAnimation> boneRegisterSpine, missionBoneSpine, lastBoneSpine;
  platform::Ref<platform::Animation> earthquake;
  platform::Ref<platform::SpriteRenderer> whiteBG, heart;
  std::vector<std::string> passPanaltyMultiSprites;  // picture of multiplier m at m
  std::array<platform::Vector3, 3> passPanaltyMultiScales{};
  std::array<float, 2> passPanaltyMultiTimes{};
  platform::Vector3 passPanaltyEffPosDif{0, 0, 0};
  std::array<platform::Vector3, 2> passPanaltyEffScales{};
  std::array<float, 2> passPanaltyEffTimes{};

  // The flash where card was joined to toCard; with regPlace (the place card
  // closed), the mission effect too when that joint shows the mission's number.
  void PlayBoneStickEff(Domino_Card* card, Domino_Card* toCard, const st37_REGPLACE* regPlace, bool bLastBone);
  // The heart marker of an open place that shows the mission's number.
  void PlayHeartLoopEff(const st37_REGPLACE& place);
  // Lights the open halves for the own turn, one container of tcStack each.
  void PlayLightEffOnLastBones(const TimeContainer::Stack& tcStack);
  void TurnOffLightEffOnLastBones();
  // The effect of the bone that empties a hand, at its board position.
  void PlayLastCardEff(platform::Vector3 pos, bool isVertical);
  void PlayEarthquakeEff();
  // A heart flies from the mission joint to the seat at screen position
  // playerIdx, which then shows multi.
  platform::Routine HeartMoveRoutine(int playerIdx, int multi, TimeContainer::Stack tcStack);
  // The penalty multiplier's picture for multi at world position pos.
  platform::Routine PassPanaltyMultiRoutine(platform::Vector3 pos, int multi);
  platform::Routine PassPanaltyEffRoutine();
  void ContainClearTimer();
  void TestPassPanalty(int multi);
  // The effect objects of a board made by Build.
  static void BuildEffects(Domino_Board* board);
  // ------------------------------------------------------------------------------

  // Both branches' heart markers hidden.
  void ClearHeartLoopEff();
  void Clear();

  // The board object: the chain's container, the preview picture and the
  // effect objects, hidden.
  static Domino_Board* Build(platform::GameObject* parent);

  // The pointer's screen position as a point on the board (depth 100).
  platform::Vector3 ScreenToBoard(platform::Vector2 screen) const;

 private:
  Domino_Card* LastCornered(int side) const;
  bool AnyCorner(int corner) const;
  platform::Vector2 lastPointer_{0, 0};
  platform::Coroutine shrinkRoutine_, moveRoutine_;
};
