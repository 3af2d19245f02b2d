#pragma once
// One playing card of the legacy table on a sprite widget, with a box collider
// for the arranger's touch raycasts. Frame 1..52 shows a face, 53 the back;
// the sprite is named by the frame itself ("1".."52", "53"), the card index
// the renderer's card art reads (1 the ace of diamonds, suits in the order
// diamonds, clubs, hearts, spades). It moves, scales, turns and fades itself back to its
// registered state in counted steps, and offers the looks of the own hand's
// input states: picked, dragged, focused as a drop target.

#include <string>

#include "legacy_darez/view/FrameStepSprite.h"
#include "platform/ui/Physics.h"

class cCard : public FrameStepSprite {
 public:
  // The arranger's flag, set while the app came back to the foreground during
  // a deal: no move starts then. The arranger points it at its own flag.
  static inline const bool* arrangerExit = nullptr;

  bool savePosFlag = false;
  float saveX = 0, saveY = 0, saveZ = 0;
  std::string tagID;
  float cR = 1, cG = 1, cB = 1, cA = 1;
  bool bMyCard = false;
  platform::Ref<platform::BoxCollider> currentCollider;

  cCard() {
    orgScaleX = 138;
    orgScaleY = 192;
  }

  void Awake() override;
  void Start() override;

  // Face and look.
  void SetFrame(int frame) override;
  void SetCardSprite();
  void EnableObject(bool onOff);
  void EnableCollider(bool onOff);
  void SetColliderWithoutPosition(bool onOff);
  void SetTintColor(float col_r, float col_g, float col_b, float col_a);
  void Blending(float per) override;
  void SetDepth(int depth);
  void DirectDepth(int depth);
  void RestoreDepth();
  void SetColliderTagID(const std::string& id) { tagID = id; }
  bool GetMyCard() const { return bMyCard; }
  void SetMyCard(bool mine) { bMyCard = mine; }
  // "Dia", "Clover", "Heart" or "Spade" and the number index of a card 0..51.
  static std::string ToCardString(int cFrame);
  // The sprite of a frame: the frame's number; the back is frame 53.
  static std::string SpriteName(int frame);
  static constexpr const char* kBackSprite = "53";

  // Place and size.
  void SetPosition(float x, float y, float z);
  void AutoSRAndSetPosition(bool isSetPos, float x, float y, float z);
  platform::Vector3 GetOrgPosition() const { return {orgPosX, orgPosY, orgPosZ}; }
  float GetEdgeX() const;
  float GetEdgeY() const;

  // Animation set-ups.
  void SetAniMove(int fCount, float sx, float sy);
  void SetAniMoveEx(int fCount, float sx, float sy);
  void AniCountSet(int count);

  // Input looks.
  void OnClickDown() {}
  void OnClickUpToDisable();
  void OnClickUpToEnable();
  void OnClickDragDown();
  void OnClickDragUp();
  void OnFocusEnter();
  void OnFocusLeave();

 protected:
  // A move turns the collider off while under way and back on at the end.
  void MoveStep(bool last) override;

 private:
  platform::BoxCollider* Collider() const;
  void PlaceAtOrigin() { Place(orgPosX, orgPosY); }
};
