#pragma once
// One glyph of a seat's animated money label: a digit, comma, sign or the gold
// icon, on a sprite widget. It can move, scale, turn and fade itself back to
// its registered state in counted steps, at most one step a frame.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

class GameCellNum : public platform::Behaviour {
 public:
  platform::Ref<platform::WidgetSprite> mSprite;
  std::string mFontType = "NG";
  int cFrame = 53;
  int cDepth = 0;
  float orgPosX = 0, orgPosY = 0, orgPosZ = 0;
  float orgScaleX = 40, orgScaleY = 52, orgScaleZ = 1;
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

  void Awake() override;
  void Start() override;
  void Update() override;

  // Glyph n of the font, or the gold (13) or silver (14) icon at 32 x 32.
  void SetFrame(int numInx);
  void SetFrame(const std::string& fontName, int numInx);
  void SetFontType(int typeInx) { mFontType = typeInx == 1 ? "NB" : "NG"; }
  int GetFrame() const { return cFrame; }
  void SetAfterAniFrame(bool onOff, int frame) {
    afterAniPrc = onOff;
    afterAniFrame = frame;
  }
  void SerFramePerDelay(float delay) { framePerCheck = delay; }
  void EnableObject(bool onOff);
  void Blending(float per);
  void SetDepth(int depth);
  void DirectDepth(int depth);
  void RestoreDepth();

  void SetPosition(float x, float y, float z);
  void SetScale(float x, float y, float z);
  void ScaleRate(float x, float y, float z);
  void AutoMove(int mode, float ax, float ay);

  void SetAniMove(int fCount, float sx, float sy);
  void SetAniScale(int fCount, float sScale);
  void SetAniRotation(int fCount, float sRot);
  void SetAniBlend(int fCount, float sB, float tB);

 private:
  void ApplySize(float factor);
  void Place();
};
