#include "legacy_darez/view/GameCellNum.h"

#include "platform/engine/Math.h"
#include "platform/engine/Time.h"

using platform::Quaternion;

void GameCellNum::Awake() {
  mSprite = gameObject()->GetComponent<platform::WidgetSprite>();
  AniProcessFlag = false;
  framePerCheck = 0.01f;
  orgScaleX = 40;
  orgScaleY = 52;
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

void GameCellNum::Start() { EnableObject(false); }

void GameCellNum::SetFrame(int numInx) {
  cFrame = numInx;
  if (numInx == 13 || numInx == 14) {
    if (auto* s = mSprite.get()) s->spriteName = numInx == 13 ? "i_gold" : "i_silver";
    SetScale(32, 32, 1);
  } else {
    if (auto* s = mSprite.get()) s->spriteName = mFontType + std::to_string(numInx);
    SetScale(40, 52, 1);
  }
}

void GameCellNum::SetFrame(const std::string& fontName, int numInx) {
  if (auto* s = mSprite.get()) s->spriteName = fontName + std::to_string(numInx);
  SetScale(40, 52, 1);
}

void GameCellNum::EnableObject(bool onOff) {
  if (auto* s = mSprite.get()) s->SetEnabled(onOff);
}

void GameCellNum::Blending(float per) {
  if (auto* s = mSprite.get()) s->color = platform::Color{1, 1, 1, per};
}

void GameCellNum::SetDepth(int depth) {
  if (auto* s = mSprite.get()) {
    s->depth = depth;
    cDepth = depth;
  }
}

void GameCellNum::DirectDepth(int depth) {
  if (auto* s = mSprite.get()) s->depth = depth;
}

void GameCellNum::RestoreDepth() {
  if (auto* s = mSprite.get()) s->depth = cDepth;
}

void GameCellNum::SetPosition(float x, float y, float z) {
  orgPosX = x;
  orgPosY = y;
  orgPosZ = z;
  transform()->SetLocalPosition({x, y, z});
}

void GameCellNum::SetScale(float x, float y, float z) {
  orgScaleX = x;
  orgScaleY = y;
  orgScaleZ = z;
  ApplySize(1);
}

void GameCellNum::ScaleRate(float x, float y, float /*z*/) {
  if (auto* s = mSprite.get()) {
    s->width = static_cast<int>(orgScaleX * x);
    s->height = static_cast<int>(orgScaleY * y);
  }
}

void GameCellNum::ApplySize(float factor) {
  if (auto* s = mSprite.get()) {
    s->width = static_cast<int>(orgScaleX * factor);
    s->height = static_cast<int>(orgScaleY * factor);
  }
}

void GameCellNum::Place() { transform()->SetLocalPosition({curPosX, curPosY, orgPosZ}); }

void GameCellNum::AutoMove(int mode, float ax, float ay) {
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
  Place();
}

void GameCellNum::SetAniMove(int fCount, float sx, float sy) {
  const float n = static_cast<float>(fCount);
  curPosX = sx;
  curPosY = sy;
  AniCount = fCount;
  stepX = (orgPosX - sx) / n;
  stepY = (orgPosY - sy) / n;
  Place();
  frameTick = 0;
  AniProcessFlag = true;
}

void GameCellNum::SetAniScale(int fCount, float sScale) {
  ScaleCount = fCount;
  curScale = sScale;
  stepScale = (1 - sScale) / static_cast<float>(fCount);
  ApplySize(sScale);
  frameTick = 0;
  AniProcessFlag = true;
}

void GameCellNum::SetAniRotation(int fCount, float sRot) {
  RotationCount = fCount;
  curRot = sRot;
  stepRot = -sRot / static_cast<float>(fCount);
  transform()->SetLocalRotation(transform()->localRotation() * Quaternion::Euler(0, 0, sRot));
  frameTick = 0;
  AniProcessFlag = true;
}

void GameCellNum::SetAniBlend(int fCount, float sB, float tB) {
  curBlend = sB;
  tBlend = tB;
  BlendCount = fCount;
  stepBlend = (tB - sB) / static_cast<float>(fCount);
  Blending(sB);
  frameTick = 0;
  AniProcessFlag = true;
}

void GameCellNum::Update() {
  if (!AniProcessFlag) return;
  frameTick += platform::Time::deltaTime();
  if (frameTick < framePerCheck) return;
  frameTick = 0;

  if (AniCount > 0) {
    if (AniCount-- == 1) {
      curPosX = orgPosX;
      curPosY = orgPosY;
    } else {
      curPosX += stepX;
      curPosY += stepY;
    }
    Place();
  }
  if (ScaleCount > 0) {
    if (ScaleCount-- == 1) {
      curScale = 1;
    } else {
      curScale += stepScale;
    }
    ApplySize(curScale);
  }
  if (RotationCount > 0) {
    if (RotationCount-- == 1) {
      curRot = 0;
      transform()->SetLocalRotation(Quaternion(Qx, Qy, Qz, Qw));
    } else {
      curRot += stepRot;
      transform()->SetLocalRotation(transform()->localRotation() * Quaternion::Euler(0, 0, stepRot));
    }
  }
  if (BlendCount > 0) {
    if (BlendCount-- == 1) {
      curBlend = tBlend;
    } else {
      curBlend += stepBlend;
    }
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
