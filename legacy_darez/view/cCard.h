#pragma once
// One playing card of the legacy table on a sprite widget, with a box collider
// for the arranger's touch raycasts. Frame 1..52 shows a face (sprite "0".."51"),
// 53 the back ("52"). It moves, scales, turns and fades itself back to its
// registered state in counted steps, and offers the looks of the own hand's
// input states: picked, dragged, focused as a drop target.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Physics.h"
#include "platform/ui/Widgets.h"

class cCard : public platform::Behaviour {
 public:
  // The arranger's flag, set while the app came back to the foreground during
  // a deal: no move starts then. The arranger points it at its own flag.
  static inline const bool* arrangerExit = nullptr;

  platform::Ref<platform::WidgetSprite> mSprite;
  int cFrame = 53;
  int cDepth = 0;
  float orgPosX = 0, orgPosY = 0, orgPosZ = 0;
  bool savePosFlag = false;
  float saveX = 0, saveY = 0, saveZ = 0;
  float orgScaleX = 138, orgScaleY = 192, orgScaleZ = 1;
  float Qx = 0, Qy = 0, Qz = 0, Qw = 1;
  float curPosX = 0, curPosY = 0;
  float stepX = 0, stepY = 0;
  float curScale = 1, stepScale = 0;
  float curRot = 0, stepRot = 0;
  float curBlend = 1, tBlend = 1, stepBlend = 0;
  int AniCount = 0, ScaleCount = 0, RotationCount = 0, BlendCount = 0;
  bool AniProcessFlag = false;
  float frameTick = 0;
  float framePerCheck = 0.01f;
  bool afterAniPrc = false;
  int afterAniFrame = 0;
  std::string tagID;
  float cR = 1, cG = 1, cB = 1, cA = 1;
  bool bMyCard = false;
  platform::Ref<platform::BoxCollider> currentCollider;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Face and look.
  void SetFrame(int frame);
  int GetFrame() const { return cFrame; }
  void SetCardSprite();
  void SetAfterAniFrame(bool onOff, int frame) {
    afterAniPrc = onOff;
    afterAniFrame = frame;
  }
  void EnableObject(bool onOff);
  void EnableCollider(bool onOff);
  void SetColliderWithoutPosition(bool onOff);
  void SetTintColor(float col_r, float col_g, float col_b, float col_a);
  void Blending(float per);
  void SetDepth(int depth);
  void DirectDepth(int depth);
  void RestoreDepth();
  void SerFramePerDelay(float delay) { framePerCheck = delay; }
  void SetColliderTagID(const std::string& id) { tagID = id; }
  bool GetMyCard() const { return bMyCard; }
  void SetMyCard(bool mine) { bMyCard = mine; }
  // "Dia", "Clover", "Heart" or "Spade" and the number index of a card 0..51.
  static std::string ToCardString(int cFrame);

  // Place and size.
  void SetPosition(float x, float y, float z);
  void AutoSRAndSetPosition(bool isSetPos, float x, float y, float z);
  platform::Vector3 GetOrgPosition() const { return {orgPosX, orgPosY, orgPosZ}; }
  void SetScale(float x, float y, float z);
  void ScaleRate(float x, float y, float z);
  void AutoMove(int mode, float ax, float ay);
  float GetEdgeX() const;
  float GetEdgeY() const;

  // Animation set-ups.
  void SetAniMove(int fCount, float sx, float sy);
  void SetAniMoveEx(int fCount, float sx, float sy);
  void AniCountSet(int count);
  void SetAniScale(int fCount, float sScale);
  void SetAniRotation(int fCount, float sRot);
  void SetAniBlend(int fCount, float sB, float tB);

  // Input looks.
  void OnClickDown() {}
  void OnClickUpToDisable();
  void OnClickUpToEnable();
  void OnClickDragDown();
  void OnClickDragUp();
  void OnFocusEnter();
  void OnFocusLeave();

 private:
  platform::BoxCollider* Collider() const;
  void ApplySize(float factor);
  void Place(float x, float y);
  void PlaceAtOrigin() { Place(orgPosX, orgPosY); }
};
