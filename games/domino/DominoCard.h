#pragma once
// One domino bone on screen (Domino_Card), wherever it lies: in the closed
// box, in a hand, in the boneyard or on the board. Bone views come from the
// object pool and go back to it. A view keeps its bone record, draws the face
// its identity names (or the back), keeps its edge, shadow, lights and marks
// layered with it, and turns touches on the own hand into selection and
// drag-and-drop towards the board.
//
// DominoCardUtil holds the operations on bone records; Domino_CardManager
// gives the scale of the bones in a hand.

#include <string>

#include "core/MonoSingleton.h"
#include "core/TimeContainer.h"
#include "games/domino/DominoMessages.h"
#include "platform/engine/Routine.h"
#include "table/CardTouch.h"

namespace platform {
class SpriteRenderer;
}

class Domino_Card;

class DominoCardUtil {
 public:
  static bool CheckDouble(const st37_BONE& card) { return card.nFIRST == card.nSECOND; }
  static int GetSum(const st37_BONE& card) { return card.nFIRST + card.nSECOND; }
  // A bone names one of the 28 faces, each half holding 0 to 6 pips; any
  // other record from the room is an unknown bone.
  static bool KnownFace(const st37_BONE& card) {
    return card.nIDX >= 0 && card.nIDX < 28 && PipsInRange(card);
  }
  static bool PipsInRange(const st37_BONE& card) {
    return card.nFIRST >= 0 && card.nFIRST <= 6 && card.nSECOND >= 0 && card.nSECOND <= 6;
  }
  // A face-down record: both halves 0.
  static bool CheckBackCard(const st37_BONE& card) { return card.nFIRST == 0 && card.nSECOND == 0; }
  // The face of the bone in the colour set of the setting, or the back: for
  // -1 and -2, and for any identity outside 0 to 27.
  static const std::string& GetCardImage(const st37_BONE& info);
  // A bone view from the pool given info, or a record of zeros when none.
  static Domino_Card* GetCard(const st37_BONE* info);
  // Halves drawn at random from 0 to 5, identity 0 (a test deal's bones).
  static st37_BONE GetRandomBoneInfo();
  // Developer texts for logs.
  static std::string ToCardString(const st37_BONE& card);
  static std::string ToChainString(const st37_BONECHAIN_NODE& node);
  static std::string ToRegPlaceString(const st37_REGPLACE& place);
};

class Domino_CardManager : public MonoSingleton<Domino_CardManager> {
 public:
  // The scale of the bones of a hand: the own seat (playerNum 0) by its bone
  // count, the other seats smaller.
  static float BoneSizeCheck(int playerNum, int boneCount);
};

class Domino_Card : public CardTouch {
 public:
  platform::Ref<platform::SpriteRenderer> spr;  // face or back; its layer and order are the bone's
  platform::Ref<platform::SpriteRenderer> shadow;
  platform::Ref<platform::SpriteRenderer> pad;  // the edge, 0.1 below the bone on screen
  platform::Ref<platform::SpriteRenderer> firstLight;   // over the nFIRST half
  platform::Ref<platform::SpriteRenderer> secondLight;  // over the nSECOND half
  platform::Ref<platform::SpriteRenderer> sprBoneSelect;
  platform::Ref<platform::SpriteRenderer> sprRegisterable;
  bool ShadowOn = false;
  st37_BONE info;
  bool selected = false;
  bool dragging = false;
  bool pointerEnabled = true;
  int side = 0;    // branch on the board: -1 left, +1 right, 0 the first bone or off the board
  int corner = 0;  // turn value on the board
  float lightEffTime = 0.3f;
  float shadowPosMultiplier = 1.0f;
  platform::Coroutine dragScaleRoutine;
  int orgSortingOrder = 0;

  void Awake() override;
  void LateUpdate() override;

  void OnPop(const st37_BONE& cardInfo) { SetCard(&cardInfo); }
  // Takes the record (none is allowed: other seats' dealt bones have none) and
  // names the object after it.
  void SetCard(const st37_BONE* cardInfo);
  void SetCardSprite();
  void Clear();
  void Back() override;

  bool CheckDouble() const { return DominoCardUtil::CheckDouble(info); }
  int GetSum() const { return DominoCardUtil::GetSum(info); }
  // Upright: the local z angle is 0 or 180.
  bool CheckVertical() const;

  // Picture at order on the layer, edge at order - 1, shadow at order - 3.
  void SetSortingOrder(int order, const std::string& layerName);
  // The edge offset in the bone's own space for its z angle, so that on screen
  // it always lies 0.1 below the bone.
  void SetPadPos(float rotZ);

  // Blinks the light of half seq (1 first, 2 second) or, for 0 and doubles,
  // both, each with a timer popped from tcStack.
  void LightEff(int seq, const TimeContainer::Stack& tcStack);
  void StopLightEff();
  void RegisterBoneMark(bool onOff);

  void OnPointerDown(platform::PointerEventData& eventData) override;
  void OnDrag(platform::PointerEventData& eventData) override;
  void OnPointerUp(platform::PointerEventData& eventData) override;
  // The release of a touch (none when no finger made it: only a real touch
  // sounds the selection).
  void Release(const platform::PointerEventData* touch);
  // Puts the bone back: unselected, and in the own hand at the hand's scale
  // (and with bSetPos at its slot).
  void UnSelect(bool bSetPos);

  // The pooled bone: face, shadow, edge, lights, marks and touch area.
  static platform::Template MakeTemplate();

 private:
  platform::Routine LightEffRoutine(platform::Ref<platform::SpriteRenderer> light, TimeContainer tc);
  platform::Routine cr_RegisterBoneMark(bool onOff);
  platform::Coroutine markRoutine_;
};
