/*
 * Drives one card's sprite, collider and registered place. The registered position (orgPosX,
 * orgPosY, orgPosZ) is the card's home: setting the position, the depth or the collider state puts
 * the card back there, and a move ends there. The input looks change size, opacity, depth and
 * collider for a while, and their counterparts undo it from the stored values.
 */
#include "legacy_darez/view/cCard.h"

namespace {
constexpr int kDragDepth = 20;
constexpr float kPickedScale = 1.2f;
}  // namespace

void cCard::Awake() {
  mSprite = gameObject()->GetComponent<platform::WidgetSprite>();
  if (auto* c = Collider()) c->SetEnabled(false);
  RegisterOrigin(138, 192);
  cR = cG = cB = cA = 1;
}

void cCard::Start() {
  currentCollider = gameObject()->GetComponent<platform::BoxCollider>();
  if (auto* c = currentCollider.get()) c->center = {c->center.x, c->center.y, -30};
}

// Falls back to a lookup because currentCollider is filled only in Start, while Awake already has
// to switch the collider off.
platform::BoxCollider* cCard::Collider() const {
  if (auto* c = currentCollider.get()) return c;
  return gameObject()->GetComponent<platform::BoxCollider>();
}

// ---- face and look ----

void cCard::SetFrame(int frame) {
  // Frame 0 hides the sprite but leaves cFrame as it was; a frame outside 0..53 changes nothing.
  auto* s = mSprite.get();
  if (!s) return;
  if (frame == 0) {
    s->SetEnabled(false);
  } else if (frame >= 1 && frame <= 53) {
    s->spriteName = SpriteName(frame);
    s->SetEnabled(true);
    cFrame = frame;
    ApplySize(1);
  }
}

void cCard::SetCardSprite() {
  // Swaps the picture only while the back shows, and leaves cFrame alone.
  auto* s = mSprite.get();
  if (s && s->spriteName == kBackSprite) s->spriteName = SpriteName(afterAniFrame);
}

std::string cCard::SpriteName(int frame) { return std::to_string(frame); }

// Hiding also turns the collider off, but showing does not turn it back on; the caller does that.
void cCard::EnableObject(bool onOff) {
  if (auto* s = mSprite.get()) s->SetEnabled(onOff);
  if (!onOff) EnableCollider(false);
}

void cCard::EnableCollider(bool onOff) {
  SetColliderWithoutPosition(onOff);
  PlaceAtOrigin();
}

void cCard::SetColliderWithoutPosition(bool onOff) {
  if (auto* c = Collider()) c->SetEnabled(onOff);
}

void cCard::SetTintColor(float col_r, float col_g, float col_b, float col_a) {
  cR = col_r;
  cG = col_g;
  cB = col_b;
  cA = col_a;
  if (auto* s = mSprite.get()) s->color = platform::Color{cR, cG, cB, cA};
}

// The given opacity is not stored in cA, so the registered tint stays as SetTintColor left it.
void cCard::Blending(float per) {
  if (auto* s = mSprite.get()) s->color = platform::Color{cR, cG, cB, per};
}

// Depth 5 gives sprite depth 6 and orgPosZ -0.05.
void cCard::SetDepth(int depth) {
  auto* s = mSprite.get();
  if (!s) return;
  s->depth = depth + 1;
  cDepth = depth;
  orgPosZ = -static_cast<float>(depth) / 100.0f;
  PlaceAtOrigin();
}

void cCard::DirectDepth(int depth) {
  if (auto* s = mSprite.get()) s->depth = depth + 1;
}

void cCard::RestoreDepth() {
  if (auto* s = mSprite.get()) s->depth = cDepth + 1;
}

std::string cCard::ToCardString(int frame) {
  const char* suit = "None";
  if (frame >= 0 && frame <= 12)
    suit = "Dia";
  else if (frame >= 13 && frame <= 25)
    suit = "Clover";
  else if (frame >= 26 && frame <= 38)
    suit = "Heart";
  else if (frame >= 39 && frame <= 51)
    suit = "Spade";
  return std::string(suit) + std::to_string(frame % 13);
}

// ---- place and size ----

void cCard::SetPosition(float x, float y, float z) {
  orgPosX = x;
  orgPosY = y;
  orgPosZ = z;
  PlaceAtOrigin();
}

void cCard::AutoSRAndSetPosition(bool isSetPos, float x, float y, float z) {
  if (isSetPos) {
    // Only the first call saves the home. From (10, 20), setting (50, 60) and then (70, 80) still
    // restores (10, 20).
    if (!savePosFlag) {
      saveX = orgPosX;
      saveY = orgPosY;
      saveZ = orgPosZ;
    }
    orgPosX = x;
    orgPosY = y;
    orgPosZ = z;
    savePosFlag = true;
  } else if (savePosFlag) {
    orgPosX = saveX;
    orgPosY = saveY;
    orgPosZ = saveZ;
    savePosFlag = false;
  }
  PlaceAtOrigin();
}

// The top-left corner of a large (138 x 192) card.
float cCard::GetEdgeX() const { return transform()->localPosition().x - 69; }
// Half of 138 is 69 and half of 192 is 96, so a card centred at (100, 50) has its corner at (31,
// 146).
float cCard::GetEdgeY() const { return transform()->localPosition().y + 96; }

// ---- animation ----

void cCard::SetAniMove(int fCount, float sx, float sy) {
  if (arrangerExit && *arrangerExit) return;
  SetAniMoveEx(fCount, sx, sy);
}

void cCard::SetAniMoveEx(int fCount, float sx, float sy) { SetAniMoveSteps(fCount, sx, sy); }

void cCard::AniCountSet(int count) {
  AniCount = count;
  stepX = stepY = 0;
}

void cCard::MoveStep(bool last) {
  if (last) {
    EnableCollider(true);
  } else {
    // EnableCollider would snap the card home in mid-move, so the steps use the variant that
    // leaves the position alone.
    SetColliderWithoutPosition(false);
    Place(curPosX, curPosY);
  }
}

// ---- input looks ----

void cCard::OnClickUpToDisable() {
  SetAniBlend(5, 1.0f, 0.7f);
  ApplySize(kPickedScale);
  EnableCollider(false);
}

void cCard::OnClickUpToEnable() {
  AutoMove(0, 0, 0);
  BlendCount = 0;
  Blending(1);
  ApplySize(1);
  EnableCollider(true);
}

void cCard::OnClickDragDown() {
  // cDepth keeps its value here, which lets OnClickDragUp bring the old depth back through
  // RestoreDepth.
  DirectDepth(kDragDepth);
  SetAniBlend(5, 1.0f, 0.7f);
  EnableCollider(false);
}

void cCard::OnClickDragUp() {
  AutoMove(0, 0, 0);
  RestoreDepth();
  BlendCount = 0;
  Blending(1);
  EnableCollider(true);
}

void cCard::OnFocusEnter() {
  ApplySize(kPickedScale);
  BlendCount = 0;
  Blending(1);
}

void cCard::OnFocusLeave() { ApplySize(1); }
