/*
 * Draws one character or icon by sprite name and gives it the size the inherited animations scale
 * from, 40 x 52 for font glyphs and 32 x 32 for the two icons.
 */
#include "legacy_darez/view/GameCellNum.h"

void GameCellNum::Awake() {
  mSprite = gameObject()->GetComponent<platform::WidgetSprite>();
  RegisterOrigin(40, 52);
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

// Leaves cFrame as it was and has no icon case: 13 gives the font's own sprite 13.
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

// cDepth keeps the old value, so RestoreDepth can undo this.
void GameCellNum::DirectDepth(int depth) {
  if (auto* s = mSprite.get()) s->depth = depth;
}

void GameCellNum::RestoreDepth() {
  if (auto* s = mSprite.get()) s->depth = cDepth;
}

// Also moves the registered place, where later moves end.
void GameCellNum::SetPosition(float x, float y, float z) {
  orgPosX = x;
  orgPosY = y;
  orgPosZ = z;
  transform()->SetLocalPosition({x, y, z});
}
