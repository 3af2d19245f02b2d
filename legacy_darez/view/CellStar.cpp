/*
 * Runs one sprite as a particle with a counted life, in one of seven motions picked by a mode bit.
 * Enabling a mode stores the centre, draws a random delay and has NewLife pick the start place,
 * picture, speeds and life length. Update waits out the delay, then calls Advance once per period
 * until the count is used up, when the mode's respawn flag decides between another NewLife and
 * hiding the sprite. The modes share one sprite and one set of life, position and scale fields.
 */
#include "legacy_darez/view/CellStar.h"

#include <cmath>
#include <string>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

using platform::Random;

namespace {
constexpr float kStepPeriod = 0.02f;
// Update tests the bits in this order; a mode left out here would never step or end.
constexpr uint32_t kModes[] = {CellStar::aniStar,  CellStar::aniPokjuk, CellStar::aniCoin, CellStar::aniNStar,
                               CellStar::aniEFond, CellStar::aniFire,   CellStar::aniBoom};
// Whole numbers lo..hi, both included.
int Between(int lo, int hi) { return Random::Range(lo, hi + 1); }
float Uniform(float lo, float hi) { return Random::Range(lo, hi); }
}  // namespace

// Keeps the sprite's present size as the base that star lives and SetScaleRate multiply; without a
// sprite the base stays 0 x 0.
void CellStar::Awake() {
  spr = gameObject()->GetComponent<platform::WidgetSprite>();
  const auto p = transform()->localPosition();
  orgx = p.x;
  orgy = p.y;
  orgz = p.z;
  if (auto* s = spr.get()) {
    scalex = static_cast<float>(s->width);
    scaley = static_cast<float>(s->height);
  }
  scalez = 1;
  const auto q = transform()->localRotation();
  Qx = q.x;
  Qy = q.y;
  Qz = q.z;
  Qw = q.w;
}

void CellStar::Start() {
  if (auto* s = spr.get()) s->SetEnabled(false);
  ResetStar();
}

// One draw gives both values: 0 to 49 is kind 0, 50 to 99 kind 1, and the remainder by 8 is the
// index. A draw of 53 gives kind 1 and index 5, which NewLife shows as cSTAR13.
void CellStar::ResetStar() {
  const int r = Between(0, 99);
  starKind = r > 49 ? 1 : 0;
  starIndex = r % 8;
}
void CellStar::ResetPokjuk() { pokjukIndex = Between(0, 7); }
void CellStar::ResetCoin() {
  starKind = Between(0, 1);
  starIndex = Between(0, 11);
}
void CellStar::ResetNStar() { ResetStar(); }
void CellStar::ResetEFond() { efondIndex = Between(0, 15); }

void CellStar::SetBlend(float per) {
  if (auto* s = spr.get()) s->color = platform::Color{1, 1, 1, per};
}

// Of the three stored values only orgz outlasts a life: NewLife sets orgx and orgy again from the
// centre given to Enable.
void CellStar::SetPosition(float x, float y, float z) {
  orgx = x;
  orgy = y;
  orgz = z;
  transform()->SetLocalPosition({x, y, z});
}

void CellStar::SetScale(float x, float y, float z) {
  scalex = x;
  scaley = y;
  scalez = z;
  SetSize(x, y);
}

void CellStar::SetScaleRate(float scale) { SetSize(scalex * scale, scaley * scale); }

void CellStar::SetSize(float w, float h) {
  if (auto* s = spr.get()) {
    s->width = static_cast<int>(w);
    s->height = static_cast<int>(h);
  }
}

void CellStar::Show(const char* prefix, int number) {
  if (auto* s = spr.get()) s->spriteName = prefix + std::to_string(number);
}

void CellStar::Place() { transform()->SetLocalPosition({curPosX, curPosY, orgz}); }

bool& CellStar::RespawnFlag(uint32_t mode) {
  switch (mode) {
    case aniPokjuk: return activeRunPokjuk;
    case aniCoin: return activeRunCoin;
    case aniNStar: return activeRunNStar;
    case aniEFond: return activeRunEFond;
    case aniFire: return activeRunFire;
    case aniBoom: return activeRunBoom;
    default: return activeRunStar;
  }
}

void CellStar::Enable(uint32_t mode, bool onOff, float x, float y) {
  RespawnFlag(mode) = onOff;
  // Switching off only clears the flag; the mode bit stays, so the running life plays out and
  // Update then hides the sprite.
  if (!onOff) return;
  startX = x;
  startY = y;
  // A delay of 0.01 to 1.49 s. It must be set before NewLife, which shows the sprite at once when
  // no delay is left.
  frameTimer = static_cast<float>(Between(1, 149)) * 0.01f;
  frameTick = 0;
  if (auto* s = spr.get()) s->SetEnabled(false);
  NewLife(mode);
  activeMode |= mode;
}

void CellStar::EnableStar(bool onOff, float x, float y) { Enable(aniStar, onOff, x, y); }
void CellStar::EnablePokjuk(bool onOff, float x, float y, bool bigScale) {
  // Set before Enable because NewLife reads it for the launch speed; Advance goes on reading it
  // for the pull.
  bigScaleCalc = bigScale;
  Enable(aniPokjuk, onOff, x, y);
}
void CellStar::EnableCoin(bool onOff, float x, float y) { Enable(aniCoin, onOff, x, y); }
void CellStar::EnableNStar(bool onOff, float x, float y) { Enable(aniNStar, onOff, x, y); }
void CellStar::EnableEFond(bool onOff, float x, float y, float width, bool bigScale) {
  cWidth = width;
  bigScaleCalc = bigScale;
  Enable(aniEFond, onOff, x, y);
}
void CellStar::EnableFire(bool onOff, float x, float y, float width) {
  cWidth = width;
  Enable(aniFire, onOff, x, y);
}
void CellStar::EnableBoom(bool onOff, float x, float y, float width) {
  cWidth = width;
  Enable(aniBoom, onOff, x, y);
}

void CellStar::NewLife(uint32_t mode) {
  curBlend = 1;
  curScale = 1;
  fall_ = 0;
  switch (mode) {
    case aniStar:
      orgx = startX + Uniform(-10, 10);
      orgy = startY + Uniform(-5, 5);
      lifeCount = Between(10, 29);
      ResetStar();
      Show("cSTAR", starIndex + 8 * starKind);
      stepx = Uniform(0.5f, 2);
      stepy = Uniform(0.5f, 2);
      stepBlend = 1.0f / static_cast<float>(lifeCount);
      stepScale = Uniform(1, 10) * 0.01f - 0.05f;
      SetSize(scalex, scaley);
      break;
    case aniPokjuk:
      orgx = startX;
      orgy = startY;
      lifeCount = Between(20, 49);
      ResetPokjuk();
      Show("cSTAR", 20 + pokjukIndex);
      stepx = Uniform(-0.4f, 0.6f);
      stepy = static_cast<float>(bigScaleCalc ? Between(30, 49) : Between(15, 29)) * 0.2f;
      curScale = Uniform(0.01f, 0.49f);
      stepScale = Uniform(0.01f, 0.09f);
      stepBlend = 1.0f / static_cast<float>(lifeCount);
      SetSize(32 * curScale, 32 * curScale);
      break;
    case aniCoin:
      side_ = Between(0, 1) == 0 ? -1 : 1;
      // Starts cWidth away from the centre and moves towards it: side_ 1 starts at startX - cWidth
      // with a positive stepx.
      orgx = startX - side_ * cWidth;
      orgy = startY;
      lifeCount = Between(20, 49);
      ResetCoin();
      Show("eCoin", starIndex + 12 * starKind);
      stepx = static_cast<float>(side_ * Between(5, 19));
      stepy = -static_cast<float>(Between(2, 9));
      curScale = Uniform(0.5f, 1.1f);
      SetSize(64 * curScale, 64 * curScale);
      break;
    case aniNStar:
      orgx = startX;
      orgy = startY;
      lifeCount = Between(10, 29);
      ResetNStar();
      Show("NStar", starIndex + 8 * starKind);
      // In this mode stepx is a radius and stepy an angle in degrees, not speeds; Advance turns
      // them into a place around orgx, orgy.
      stepx = static_cast<float>(Between(1, 9));
      stepy = static_cast<float>(Between(1, 359));
      stepScale = Uniform(0.01f, 0.1f);
      stepBlend = 1.0f / static_cast<float>(lifeCount);
      SetSize(32, 32);
      break;
    case aniEFond:
      side_ = Between(0, 1) == 0 ? -1 : 1;
      orgx = startX - side_ * cWidth;
      orgy = startY;
      lifeCount = Between(20, 49);
      ResetEFond();
      Show("EFond", efondIndex);
      stepx = side_ * Uniform(1.0f, 4.9f);
      stepy = static_cast<float>(bigScaleCalc ? Between(25, 49) : Between(15, 29)) * 0.2f;
      curScale = Uniform(0.01f, 0.49f);
      stepScale = Uniform(0.01f, 0.09f);
      stepBlend = 1.0f / static_cast<float>(lifeCount);
      SetSize(32 * curScale, 32 * curScale);
      break;
    case aniFire:
      orgx = startX + Uniform(-cWidth / 2, cWidth / 2);
      orgy = startY + Uniform(-3, 3);
      lifeCount = 15;
      ResetFire();
      Show("Fire", fireIndex);
      // Here tBlend is the step period, 0.02 to 0.09 s, which Update uses in place of kStepPeriod.
      tBlend = static_cast<float>(Between(2, 9)) * 0.01f;
      SetSize(48, 96);
      break;
    case aniBoom:
      orgx = startX + Uniform(-cWidth / 2, cWidth / 2);
      orgy = startY + Uniform(-cWidth / 2, cWidth / 2);
      lifeCount = 15;
      ResetBoom();
      Show("boom", boomIndex);
      tBlend = static_cast<float>(Between(2, 9)) * 0.01f;
      SetSize(128, 128);
      break;
    default: break;
  }
  curPosX = orgx;
  curPosY = orgy;
  SetBlend(curBlend);
  Place();
  // On a respawn the delay is already 0 and the sprite shows at once; after Enable it stays hidden
  // until Update has counted the delay down.
  if (auto* s = spr.get())
    if (frameTimer <= 0) s->SetEnabled(true);
}

void CellStar::Advance(uint32_t mode) {
  const bool fades = mode == aniStar || mode == aniPokjuk || mode == aniNStar || mode == aniEFond;
  switch (mode) {
    case aniStar:
      curPosX += stepx;
      curPosY += stepy;
      curScale += stepScale;
      SetSize(scalex * curScale, scaley * curScale);
      break;
    case aniPokjuk:
    case aniEFond: {
      const float pull = mode == aniPokjuk ? (bigScaleCalc ? -0.05f : -0.03f) : (bigScaleCalc ? -0.06f : -0.04f);
      if (lifeCount > 10)
        fall_ = 0;
      else if (lifeCount == 10)
        fall_ = -0.1f;
      curPosX += stepx;
      curPosY += stepy + fall_;
      stepy += pull;
      // Update has already lowered lifeCount. A life of 20 grows in the steps at 19 to 10 and
      // shrinks in those at 9 to 1.
      curScale += lifeCount > 9 ? stepScale : -stepScale;
      if (curScale < 0) curScale = 0;
      SetSize(32 * curScale, 32 * curScale);
      break;
    }
    case aniCoin:
      stepx += side_ * 0.2f;
      stepy += -0.5f;
      curPosX += stepx;
      curPosY += stepy;
      // Wraps within the kind: for kind 1, index 11 shows eCoin23 and the next step eCoin12.
      starIndex = (starIndex + 1) % 12;
      Show("eCoin", starIndex + 12 * starKind);
      break;
    case aniNStar: {
      // The radius grows by half each step, from 2 to 3, 4.5 and 6.75, so the spiral opens faster
      // and faster while the angle turns 10 degrees a step.
      stepx *= 1.5f;
      stepy += 10;
      const float a = stepy * 3.14159265f / 180.0f;
      curPosX = orgx + std::cos(a) * stepx;
      curPosY = orgy - std::sin(a) * stepx;
      curScale += stepScale;
      SetSize(32 * curScale, 32 * curScale);
      break;
    }
    case aniFire:
      fireIndex = std::min(fireIndex + 1, 14);
      Show("Fire", fireIndex);
      if (fireIndex >= 7) curPosY += 4;
      break;
    case aniBoom:
      boomIndex = std::min(boomIndex + 1, 14);
      Show("boom", boomIndex);
      break;
    default: break;
  }
  if (fades) {
    curBlend -= stepBlend;
    if (curBlend < 0) curBlend = 0;
    SetBlend(curBlend);
  }
  Place();
}

void CellStar::Update() {
  if (activeMode == 0) return;
  const float dt = platform::Time::deltaTime();
  if (frameTimer > 0) {
    frameTimer -= dt;
    if (frameTimer <= 0) {
      frameTimer = 0;
      if (auto* s = spr.get()) s->SetEnabled(true);
    }
    return;
  }
  frameTick += dt;
  for (uint32_t mode : kModes) {
    if (!(activeMode & mode)) continue;
    const float period = (mode == aniFire || mode == aniBoom) ? tBlend : kStepPeriod;
    if (frameTick < period) continue;
    // Restarts at 0 instead of keeping the rest, so a 0.1 s frame gives one step, not five. No
    // later mode in the list steps in the same frame.
    frameTick = 0;
    // Counts down before the test, so a life of n gets n - 1 steps: fire's 15 gives 14, just
    // enough to go from picture 0 to 14.
    if (--lifeCount >= 1) {
      Advance(mode);
    } else if (RespawnFlag(mode)) {
      NewLife(mode);
    } else {
      if (auto* s = spr.get()) s->SetEnabled(false);
      activeMode &= ~mode;
    }
  }
}

std::array<float, 3> LogicHelper::ConvertToFloatArray(platform::Vector3 v) { return {v.x, v.y, v.z}; }

// A null transform is ignored; the other two coordinates are read back and kept.
void LogicHelper::SetXtoLocalPosition(platform::Transform* t, float x) {
  if (!t) return;
  auto p = t->localPosition();
  t->SetLocalPosition({x, p.y, p.z});
}

void LogicHelper::SetZtoLocalPosition(platform::Transform* t, float z) {
  if (!t) return;
  auto p = t->localPosition();
  t->SetLocalPosition({p.x, p.y, z});
}
