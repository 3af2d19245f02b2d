#pragma once
// A sprite widget's behaviour that animates itself back to its registered
// state in counted steps: a move to the registered place, a scale to 1, a turn
// to the registered rotation and a fade to a target alpha, at most one step
// every `framePerCheck` seconds. When all counts run out it may switch to a
// frame set beforehand. The digit cell and the card share it; each says how it
// draws its alpha and frame and what a move step does besides placing.

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"
#include "platform/ui/Widgets.h"

class FrameStepSprite : public platform::Behaviour {
 public:
  platform::Ref<platform::WidgetSprite> mSprite;
  int cFrame = 53;
  int cDepth = 0;
  float orgPosX = 0, orgPosY = 0, orgPosZ = 0;
  float orgScaleX = 0, orgScaleY = 0, orgScaleZ = 1;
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

  virtual void SetFrame(int frame) = 0;
  virtual void Blending(float per) = 0;

  int GetFrame() const { return cFrame; }
  void SetAfterAniFrame(bool onOff, int frame) {
    afterAniPrc = onOff;
    afterAniFrame = frame;
  }
  void SerFramePerDelay(float delay) { framePerCheck = delay; }

  void SetScale(float x, float y, float z) {
    orgScaleX = x;
    orgScaleY = y;
    orgScaleZ = z;
    ApplySize(1);
  }
  void ScaleRate(float x, float y, float /*z*/) {
    if (auto* s = mSprite.get()) {
      s->width = static_cast<int>(orgScaleX * x);
      s->height = static_cast<int>(orgScaleY * y);
    }
  }
  // Mode 0 back to the registered place, 1 at an offset from it, 2 by an
  // offset from where it is.
  void AutoMove(int mode, float ax, float ay) {
    if (mode == 0) {
      curPosX = orgPosX;
      curPosY = orgPosY;
    } else if (mode == 1) {
      curPosX = orgPosX + ax;
      curPosY = orgPosY + ay;
    } else if (mode == 2) {
      curPosX += ax;
      curPosY += ay;
    }
    Place(curPosX, curPosY);
  }

  // Starts at (sx, sy) and reaches the registered place in fCount steps.
  void SetAniMoveSteps(int fCount, float sx, float sy) {
    const float n = static_cast<float>(fCount);
    AniCount = fCount;
    stepX = fCount > 0 ? (orgPosX - sx) / n : 0;
    stepY = fCount > 0 ? (orgPosY - sy) / n : 0;
    curPosX = sx;
    curPosY = sy;
    Place(sx, sy);
    Begin();
  }
  void SetAniScale(int fCount, float sScale) {
    ScaleCount = fCount;
    curScale = sScale;
    stepScale = (1 - sScale) / static_cast<float>(fCount);
    ApplySize(sScale);
    Begin();
  }
  void SetAniRotation(int fCount, float sRot) {
    RotationCount = fCount;
    curRot = sRot;
    stepRot = -sRot / static_cast<float>(fCount);
    transform()->SetLocalRotation(transform()->localRotation() * platform::Quaternion::Euler(0, 0, sRot));
    Begin();
  }
  void SetAniBlend(int fCount, float sB, float tB) {
    curBlend = sB;
    tBlend = tB;
    BlendCount = fCount;
    stepBlend = (tB - sB) / static_cast<float>(fCount);
    Blending(sB);
    Begin();
  }

  void Update() override {
    if (!AniProcessFlag) return;
    frameTick += platform::Time::deltaTime();
    if (frameTick < framePerCheck) return;
    frameTick = 0;

    if (AniCount > 0) {
      const bool last = AniCount-- == 1;
      if (last) {
        curPosX = orgPosX;
        curPosY = orgPosY;
      } else {
        curPosX += stepX;
        curPosY += stepY;
      }
      MoveStep(last);
    }
    if (ScaleCount > 0) {
      curScale = ScaleCount-- == 1 ? 1 : curScale + stepScale;
      ApplySize(curScale);
    }
    if (RotationCount > 0) {
      if (RotationCount-- == 1) {
        curRot = 0;
        transform()->SetLocalRotation(platform::Quaternion(Qx, Qy, Qz, Qw));
      } else {
        curRot += stepRot;
        transform()->SetLocalRotation(transform()->localRotation() *
                                      platform::Quaternion::Euler(0, 0, stepRot));
      }
    }
    if (BlendCount > 0) {
      curBlend = BlendCount-- == 1 ? tBlend : curBlend + stepBlend;
      Blending(curBlend);
    }

    if (AniCount <= 0 && ScaleCount <= 0 && RotationCount <= 0 && BlendCount <= 0) {
      AniProcessFlag = false;
      if (afterAniPrc) {
        afterAniPrc = false;
        SetFrame(afterAniFrame);
      }
    }
  }

 protected:
  // Registers the present place and rotation, and a size of w x h, as the
  // state the animations return to.
  void RegisterOrigin(float w, float h) {
    AniProcessFlag = false;
    framePerCheck = 0.01f;
    orgScaleX = w;
    orgScaleY = h;
    orgScaleZ = 1;
    const auto p = transform()->localPosition();
    orgPosX = p.x;
    orgPosY = p.y;
    orgPosZ = p.z;
    const auto q = transform()->localRotation();
    Qx = q.x;
    Qy = q.y;
    Qz = q.z;
    Qw = q.w;
  }
  void ApplySize(float factor) { ScaleRate(factor, factor, 1); }
  void Place(float x, float y) { transform()->SetLocalPosition({x, y, orgPosZ}); }
  // One step of a move has set curPosX/Y (to the registered place on the last).
  virtual void MoveStep(bool /*last*/) { Place(curPosX, curPosY); }

 private:
  void Begin() {
    frameTick = 0;
    AniProcessFlag = true;
  }
};
