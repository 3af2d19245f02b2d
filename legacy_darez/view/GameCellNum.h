#pragma once
// One glyph of a seat's animated money label: a digit, comma, sign or the gold
// icon, on a sprite widget. It can move, scale, turn and fade itself back to
// its registered state in counted steps, at most one step a frame.

#include <string>

#include "legacy_darez/view/FrameStepSprite.h"

class GameCellNum : public FrameStepSprite {
 public:
  std::string mFontType = "NG";

  GameCellNum() {
    orgScaleX = 40;
    orgScaleY = 52;
  }

  void Awake() override;
  void Start() override;

  // Glyph n of the font, or the gold (13) or silver (14) icon at 32 x 32.
  void SetFrame(int numInx) override;
  void SetFrame(const std::string& fontName, int numInx);
  void SetFontType(int typeInx) { mFontType = typeInx == 1 ? "NB" : "NG"; }
  void EnableObject(bool onOff);
  void Blending(float per) override;
  void SetDepth(int depth);
  void DirectDepth(int depth);
  void RestoreDepth();

  void SetPosition(float x, float y, float z);

  void SetAniMove(int fCount, float sx, float sy) { SetAniMoveSteps(fCount, sx, sy); }
};
