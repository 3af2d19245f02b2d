/*
 * Shows a heart, a multiplier picture in front of it and a glow behind it as three world sprites,
 * which appear and vanish through their alpha alone. Build makes them transparent. SetHeart then
 * picks the pictures and EnableHeart makes heart and multiplier visible, while PlayHeartAni does
 * both over time and ends with a turn of the glow from PlayHeartEff. Clear and ClearWithAlpha also
 * reset the holder's seat and the multiplier.
 */
#include "games/banting/BantingHeart.h"

#include "platform/ui/Camera.h"
#include "shell/tween/CC.h"
#include "table/TableSupport.h"

using platform::Color;
using platform::GameObject;
using platform::SpriteRenderer;

namespace {

// The heart's pictures in the world, above the mission panel.
SpriteRenderer* HeartSprite(const std::string& name, GameObject* parent, const std::string& sprite, int order,
                            platform::Vector2 size) {
  SpriteRenderer* renderer = table::WorldSprite(parent, name, sprite, "GameUI", order, size);
  renderer->color = Color(1, 1, 1, 0);
  return renderer;
}

}  // namespace

std::string BantingHeart::MultiSprite(int m) const {
  // Multiplier 2 reads entry 0 and 3 reads entry 1; 0 and 1 give a negative index and so an empty
  // name.
  const int i = m - 2;
  if (i < 0 || i >= static_cast<int>(multiSpriteList.size())) return {};
  return multiSpriteList[static_cast<std::size_t>(i)];
}

// A non-zero multiplier changes pictures but no colour, so a hidden heart stays hidden until
// EnableHeart or PlayHeartAni. The holder's index is kept either way.
void BantingHeart::SetHeart(int m) {
  multi = m;
  if (m != 0) {
    if (SpriteRenderer* s = spr.get(); s && !heartSpriteList.empty()) s->sprite = heartSpriteList.front();
    if (SpriteRenderer* s = multiSpr.get()) s->sprite = MultiSprite(m);
    return;
  }
  for (SpriteRenderer* s : {eff.get(), multiSpr.get(), spr.get()})
    if (s) s->color = clearColor;
}

void BantingHeart::EnableHeart() {
  if (SpriteRenderer* s = spr.get()) {
    if (!heartSpriteList.empty()) s->sprite = heartSpriteList.back();
    s->color = Color::white();
  }
  if (SpriteRenderer* s = multiSpr.get()) s->color = Color::white();
}

platform::Routine BantingHeart::PlayHeartAni(int m, TimeContainer::Stack tcStackHeartAni,
                                             TimeContainer::Stack tcStackEff) {
  multi = m;
  if (m == 0) co_return;
  table::PlayEffect("E_MISSIONSTART");
  SpriteRenderer* heartSprite = spr.get();
  // Not awaited, so the half-second fade runs alongside the frames below.
  if (heartSprite) CC::AlphaTween(heartSprite, 1.0f, TimeContainer(0.5f));
  for (const std::string& frame : heartSpriteList) {
    if (heartSprite) heartSprite->sprite = frame;
    co_await CC::Wait(this, tcStackHeartAni.Pop());
  }
  if (SpriteRenderer* s = multiSpr.get()) {
    s->sprite = MultiSprite(m);
    co_await CC::AlphaTween(s, 1.0f, tcStackEff.Pop());
  } else {
    // Uses up the timer the fade would have taken, so the glow still gets the second one of
    // tcStackEff.
    co_await CC::Wait(this, tcStackEff.Pop());
  }
  co_await PlayHeartEff(tcStackEff.Pop(), false);
}

platform::Routine BantingHeart::PlayHeartEff(TimeContainer tc, bool bPlaySound) {
  if (bPlaySound) table::PlayEffect("E_RESULTHEART");
  SpriteRenderer* glow = eff.get();
  if (!glow) {
    // Without a glow the routine still lasts its full time, which keeps a caller's sequence in
    // step.
    co_await CC::Wait(this, std::move(tc));
    co_return;
  }
  glow->color = Color::white();
  glow->transform()->SetLocalEulerAngles({0, 0, 0});
  // Each angle is interpolated on its own, so (0, 0, 360) is one full turn.
  co_await CC::Rotation(glow, platform::Vector3(0, 0, 360), std::move(tc));
  glow->color = clearColor;
}

void BantingHeart::Clear() {
  index = -1;
  multi = 0;
  // The glow is left alone; PlayHeartEff hides it when its turn ends.
  for (SpriteRenderer* s : {spr.get(), multiSpr.get()})
    if (s) s->color = clearColor;
}

void BantingHeart::ClearWithAlpha(TimeContainer::Stack tcStack) {
  index = -1;
  multi = 0;
  for (SpriteRenderer* s : {spr.get(), multiSpr.get()})
    if (s) CC::AlphaTween(s, 0.0f, tcStack.Pop());
}

BantingHeart* BantingHeart::Build(GameObject* parent) {
  GameObject* go = GameObject::Create("BantingHeart", parent);
  auto* heart = go->AddComponent<BantingHeart>();
  heart->eff = HeartSprite("Eff", go, "heart_glow", 30, {7, 7});
  heart->spr = HeartSprite("Heart", go, "heart_1", 31, {4.5f, 4});
  heart->multiSpr = HeartSprite("Multi", go, "heart_x2", 32, {2.4f, 1.6f});
  heart->multiSpr->transform()->SetLocalPosition({0, -0.2f, 0});
  heart->heartSpriteList = {"heart_1", "heart_2", "heart_3", "heart_4", "heart_5", "heart_6", "heart_7"};
  heart->multiSpriteList = {"heart_x2", "heart_x3"};
  return heart;
}
