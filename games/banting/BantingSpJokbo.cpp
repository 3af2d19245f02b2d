/*
 * Plays the special-hand show as one scripted sequence over nine stacked sprites, which are built
 * transparent and stay invisible until a step colours them. PlaySPJokbo is the script: it awaits
 * some animations to set the pace and starts others that run beside it. Durations come from the
 * caller's time stacks, except the light's turn, which takes plain seconds. All routines share the
 * same sprite fields, so two shows at once would draw over each other.
 */
#include "games/banting/BantingSpJokbo.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Camera.h"
#include "shell/tween/CC.h"
#include "table/TableSupport.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::SpriteRenderer;
using platform::Vector3;

// White with zero alpha, so a later fade to alpha 1 brings the picture up in its own colours.
const Color kClear(1, 1, 1, 0);

// Waits out one container inside the calling routine, which therefore goes on
// in the frame the container ends.
platform::Routine WaitFor(TimeContainer tc) {
  return CC::TweenRoutine<std::nullptr_t, std::nullptr_t>(nullptr, {}, {}, {}, {}, std::move(tc));
}

// The title of a 13-card straight sits one unit lower, under the character.
const Vector3 kStraight13TextAt{0, -1, 0};
const Vector3 kTextLightStart{0, 2.5f, 0};
// The rotating light turns 225° per second of its turn time.
constexpr float kLightDegreesPerSecond = 450.0f * 0.5f;

bool IsStraight13(Banting::E_PATTERN pat) {
  return pat == Banting::E_PATTERN::PT_STRAIGHT13 || pat == Banting::E_PATTERN::PT_STRAIGHT13_FLUSH;
}

// Starts the fade and returns at once, giving the caller nothing to wait on. A missing sprite
// takes no time off the stack.
void Fade(SpriteRenderer* sprite, float alpha, const TimeContainer::Stack& stack) {
  if (sprite) CC::AlphaTween(sprite, alpha, stack.Pop());
}

void SetColor(SpriteRenderer* sprite, Color color) {
  if (sprite) sprite->color = color;
}

// Frames("banting_sp_fire_", 8) gives banting_sp_fire_0 to banting_sp_fire_7.
std::vector<std::string> Frames(const std::string& prefix, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

SpriteRenderer* MakeSprite(const std::string& name, GameObject* parent, const std::string& picture,
                           platform::Vector2 size, int order) {
  SpriteRenderer* sprite = table::WorldSprite(parent, name, picture, "GameUI", order, size);
  sprite->color = kClear;
  return sprite;
}

}  // namespace

// Runs the frames as a separate coroutine: the caller goes on at once unless it awaits the
// returned handle.
platform::Coroutine BantingSpJokbo::PlaySpriteAni(SpriteRenderer* sprRenderer, std::vector<std::string> sprites,
                                                  TimeContainer::Stack tcStack, bool bClear) {
  return StartCoroutine(PlaySpriteAniRoutine(sprRenderer, std::move(sprites), std::move(tcStack), bClear));
}

platform::Coroutine BantingSpJokbo::PlaySpriteAni(SpriteRenderer* sprRenderer, std::vector<std::string> sprites,
                                                  TimeContainer::Stack tcStack, bool bClear, int repeatCount) {
  return StartCoroutine(
      PlaySpriteAniRoutine(sprRenderer, std::move(sprites), std::move(tcStack), bClear, repeatCount));
}

platform::Routine BantingSpJokbo::PlaySpriteAniRoutine(SpriteRenderer* sprRenderer, std::vector<std::string> sprites,
                                                       TimeContainer::Stack tcStack, bool bClear) {
  co_await PlaySpriteAniRoutine(sprRenderer, std::move(sprites), std::move(tcStack), bClear, 1);
}

// Shows each frame for one time popped from the stack, so 8 frames with a repeatCount of 2 use 16
// times. The list and stack are taken by value because the routine still reads them after the
// starting call has returned. With bClear false the last frame stays visible; an empty list leaves
// the sprite untouched.
platform::Routine BantingSpJokbo::PlaySpriteAniRoutine(SpriteRenderer* sprRenderer, std::vector<std::string> sprites,
                                                       TimeContainer::Stack tcStack, bool bClear, int repeatCount) {
  platform::Ref<SpriteRenderer> renderer(sprRenderer);
  if (!renderer || sprites.empty()) co_return;
  renderer->color = Color::white();
  renderer->sprite = sprites.front();
  renderer->SetEnabled(true);
  for (int r = 0; r < repeatCount; ++r) {
    for (const std::string& image : sprites) {
      // The sprite can be destroyed during a wait, so it is checked again before each frame.
      if (!renderer) co_return;
      renderer->sprite = image;
      co_await WaitFor(tcStack.Pop());
    }
  }
  if (bClear && renderer) renderer->color = kClear;
}

platform::Coroutine BantingSpJokbo::PlayLightRotateAni(TimeContainer::Stack tcStack, float rotateTime,
                                                       TimeContainer::Stack tcStackAlpha) {
  return StartCoroutine(PlayLightRotateAniRoutine(std::move(tcStack), rotateTime, std::move(tcStackAlpha)));
}

// Plays the light's frames, then turns it, then starts its fade. At 225° a second a rotateTime of
// 2.0 gives 450° and 0.6 gives 135°, so a new time changes the length of the turn but not its
// speed.
platform::Routine BantingSpJokbo::PlayLightRotateAniRoutine(TimeContainer::Stack tcStack, float rotateTime,
                                                            TimeContainer::Stack tcStackAlpha) {
  SpriteRenderer* light = sprLightRotate.get();
  if (!light) co_return;
  light->color = Color::white();
  const float angle = rotateTime * kLightDegreesPerSecond;
  co_await PlaySpriteAniRoutine(light, lightRotateSprites, tcStack, false);
  if (!sprLightRotate) co_return;
  if (platform::Coroutine turn = CC::Rotation(sprLightRotate.get(), Vector3(0, 0, angle), TimeContainer(rotateTime)))
    co_await turn;
  Fade(sprLightRotate.get(), 0, tcStackAlpha);
  Fade(sprLightRotateBG.get(), 0, tcStackAlpha);
}

// The two 13-card straights open with gold, character and fire; every other pattern opens with the
// rotating light and fades its gold in only just before the title. Without bMoveText the routine
// ends right after starting its last fades, so sprites may still be visible then.
platform::Routine BantingSpJokbo::PlaySPJokbo(Banting::E_PATTERN pat, int playerIdx, bool bMoveText,
                                              TimeContainer::Stack tcStackAniFrame,
                                              TimeContainer::Stack tcStackTextLight,
                                              TimeContainer::Stack tcStackAlpha, TimeContainer::Stack tcStack06) {
  table::PlayEffect("E_13STRAIGHT", 1.0f);
  const bool straight13 = IsStraight13(pat);

  if (straight13) {
    SetColor(sprGold.get(), Color::white());
    co_await PlaySpriteAniRoutine(sprChar.get(), charLightSprites, tcStackAniFrame, false);
    // Not awaited, so the fire burns while the character's next frames play.
    PlaySpriteAni(sprFire.get(), fireSprites, tcStackAniFrame, false);
    co_await PlaySpriteAniRoutine(sprChar.get(), charBestSprites, tcStackAniFrame, false);
    Fade(sprFire.get(), 0, tcStackAlpha);
  } else {
    // The light runs on by itself; the script waits only one tcStack06 time before the text light
    // comes in.
    PlayLightRotateAni(tcStackAniFrame, 2.0f, tcStackAlpha);
    co_await WaitFor(tcStack06.Pop());
  }

  const Vector3 endPos = straight13 ? kStraight13TextAt : Vector3(0, 0, 0);
  if (SpriteRenderer* eff = sprTextEff.get()) eff->transform()->SetLocalPosition(endPos);
  if (SpriteRenderer* textLight = sprTextLight.get()) {
    textLight->color = Color::white();
    textLight->transform()->SetLocalPosition(kTextLightStart);
    // The drop and the shrink from double size run together, but only the scale is awaited, so its
    // time decides when the script goes on.
    CC::MoveLocal(textLight, endPos, tcStackTextLight.Pop());
    if (platform::Coroutine scale = CC::Scale(textLight, Vector3(2, 2, 1), Vector3(1, 1, 1), tcStackTextLight.Pop()))
      co_await scale;
  }

  SetColor(sprFire.get(), kClear);
  PlaySpriteAni(sprTextEff.get(), textEffSprites, tcStackAniFrame, false);
  if (SpriteRenderer* textLight = sprTextLight.get()) {
    if (platform::Coroutine scale = CC::Scale(textLight, Vector3(1.35f, 1.4f, 1), tcStack06.Pop())) co_await scale;
  }

  Fade(sprTextEff.get(), 0, tcStackAlpha);
  Fade(sprTextLight.get(), 0, tcStackAniFrame);
  if (straight13) {
    PlaySpriteAni(sprChar.get(), charBestSprites, tcStackAniFrame, false);
    PlayLightRotateAni(tcStackAniFrame, 0.6f, tcStackAlpha);
  } else {
    Fade(sprGold.get(), 1, tcStackAniFrame);
  }

  // The title appears where the text light landed: one unit down for a 13-card straight, at the
  // origin otherwise. Its six frames then play twice, using 12 times.
  if (SpriteRenderer* title = sprText.get()) {
    if (SpriteRenderer* textLight = sprTextLight.get())
      title->transform()->SetLocalPosition(textLight->transform()->localPosition());
    co_await PlaySpriteAniRoutine(title, textSprites, tcStackAniFrame, false);
    co_await PlaySpriteAniRoutine(title, textSprites, tcStackAniFrame, false);
  }

  if (straight13) Fade(sprChar.get(), 0, tcStackAlpha);
  Fade(sprGold.get(), 0, tcStackAlpha);
  Fade(sprText.get(), 0, tcStackAlpha);

  // The title hands over to a dummy with the same frames, put at the same spot before its first
  // frame makes it visible. The dummy ends at the local origin, scaled to 1.4 for playerIdx 0 and
  // 0.8 for the others.
  if (bMoveText) {
    SetColor(sprText.get(), kClear);
    if (SpriteRenderer* dummy = sprTextDummy.get()) {
      if (!textSprites.empty()) dummy->sprite = textSprites.back();
      dummy->transform()->SetLocalPosition(endPos);
      const float s = playerIdx == 0 ? 1.4f : 0.8f;
      CC::MoveLocal(dummy, Vector3(0, 0, 0), tcStackAniFrame.Pop());
      CC::Scale(dummy, Vector3(s, s, 1), tcStackAniFrame.Pop());
      co_await PlaySpriteAniRoutine(dummy, textSprites, tcStackAniFrame, false);
    }
  } else {
    Fade(sprText.get(), 0, tcStackAlpha);
  }
}

// Sorting orders 200 to 208 stack the parts from the light's background up to the text light. Each
// frame uses one popped time, so changing a frame count here also changes how many times that
// animation takes from its stack.
BantingSpJokbo* BantingSpJokbo::Build(GameObject* parent) {
  GameObject* root = GameObject::Create("BantingSpJokbo", parent);
  auto* show = root->AddComponent<BantingSpJokbo>();
  show->id = kId;
  show->sprLightRotateBG = MakeSprite("LightRotateBG", root, "banting_sp_light_bg", {60, 60}, 200);
  show->sprLightRotate = MakeSprite("LightRotate", root, "banting_sp_light_0", {60, 60}, 201);
  show->lightRotateSprites = Frames("banting_sp_light_", 6);
  show->sprGold = MakeSprite("Gold", root, "banting_sp_gold", {50, 30}, 202);
  show->sprChar = MakeSprite("Char", root, "banting_sp_char_light_0", {30, 30}, 203);
  show->charLightSprites = Frames("banting_sp_char_light_", 8);
  show->charBestSprites = Frames("banting_sp_char_best_", 8);
  show->sprFire = MakeSprite("Fire", root, "banting_sp_fire_0", {40, 40}, 204);
  show->fireSprites = Frames("banting_sp_fire_", 8);
  show->sprTextEff = MakeSprite("TextEff", root, "banting_sp_text_eff_0", {44, 12}, 205);
  show->textEffSprites = Frames("banting_sp_text_eff_", 6);
  show->sprText = MakeSprite("Text", root, "banting_sp_text_0", {40, 10}, 206);
  show->textSprites = Frames("banting_sp_text_", 6);
  show->sprTextDummy = MakeSprite("TextDummy", root, "banting_sp_text_5", {40, 10}, 207);
  show->sprTextLight = MakeSprite("TextLight", root, "banting_sp_text_light", {40, 10}, 208);
  return show;
}
