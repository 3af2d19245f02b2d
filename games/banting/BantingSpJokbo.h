#pragma once
// The special-hand show played over the board when a player wins with a
// special registration: a character and fire sequence for the 13-card
// straights, a rotating light for the others, and the hand's title dropping
// in, glowing and, when several players registered specially, moving to the
// show's centre as a copy that stays shown.

#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "games/banting/BantingMessages.h"
#include "platform/engine/Routine.h"

namespace platform {
class GameObject;
class SpriteRenderer;
}  // namespace platform

class BantingSpJokbo : public ResourceItemBase {
 public:
  static constexpr const char* kId = "BantingSpJokbo";

  platform::Ref<platform::SpriteRenderer> sprChar;
  std::vector<std::string> charLightSprites;
  std::vector<std::string> charBestSprites;
  platform::Ref<platform::SpriteRenderer> sprFire;
  std::vector<std::string> fireSprites;
  platform::Ref<platform::SpriteRenderer> sprText;
  platform::Ref<platform::SpriteRenderer> sprTextDummy;
  std::vector<std::string> textSprites;
  platform::Ref<platform::SpriteRenderer> sprTextLight;
  platform::Ref<platform::SpriteRenderer> sprTextEff;
  std::vector<std::string> textEffSprites;
  platform::Ref<platform::SpriteRenderer> sprGold;
  platform::Ref<platform::SpriteRenderer> sprLightRotate;
  std::vector<std::string> lightRotateSprites;
  platform::Ref<platform::SpriteRenderer> sprLightRotateBG;
  float frameTime = 0.1f;  // unused: frame times come with the stacks

  // The show of one special player; playerIdx is the screen seat, bMoveText
  // leaves a copy of the title at the centre.
  platform::Routine PlaySPJokbo(Banting::E_PATTERN pat, int playerIdx, bool bMoveText,
                                TimeContainer::Stack tcStackAniFrame, TimeContainer::Stack tcStackTextLight,
                                TimeContainer::Stack tcStackAlpha, TimeContainer::Stack tcStack06);

  // Plays the images on the sprite, one container of tcStack each; with
  // bClear the sprite ends transparent. Started on the show.
  platform::Coroutine PlaySpriteAni(platform::SpriteRenderer* sprRenderer, std::vector<std::string> sprites,
                                    TimeContainer::Stack tcStack, bool bClear);
  // The same, the whole sequence repeatCount times.
  platform::Coroutine PlaySpriteAni(platform::SpriteRenderer* sprRenderer, std::vector<std::string> sprites,
                                    TimeContainer::Stack tcStack, bool bClear, int repeatCount);
  platform::Routine PlaySpriteAniRoutine(platform::SpriteRenderer* sprRenderer, std::vector<std::string> sprites,
                                         TimeContainer::Stack tcStack, bool bClear);
  platform::Routine PlaySpriteAniRoutine(platform::SpriteRenderer* sprRenderer, std::vector<std::string> sprites,
                                         TimeContainer::Stack tcStack, bool bClear, int repeatCount);

  // The rotating light: its sequence, a turn of rotateTime × 225° over
  // rotateTime seconds, then the light and its background fade out.
  platform::Coroutine PlayLightRotateAni(TimeContainer::Stack tcStack, float rotateTime,
                                         TimeContainer::Stack tcStackAlpha);
  platform::Routine PlayLightRotateAniRoutine(TimeContainer::Stack tcStack, float rotateTime,
                                              TimeContainer::Stack tcStackAlpha);

  // The show's sprites over the board, registered as kId.
  static BantingSpJokbo* Build(platform::GameObject* parent);
};
