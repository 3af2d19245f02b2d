#pragma once
// The "waiting for the next game" picture shown to a player who entered
// during a hand: it fades in and out until the next hand's start wait.

#include <string>

#include "core/ResourceItemBase.h"
#include "platform/engine/Routine.h"

namespace platform {
class GameObject;
class SpriteRenderer;
}  // namespace platform

class BantingMyWaitingText : public ResourceItemBase {
 public:
  platform::Ref<platform::SpriteRenderer> sprite;
  std::string image_Eng = "banting_waiting_en";
  std::string image_In = "banting_waiting_in";
  // Seconds of one fade.
  float alphaTime = 1.0f;
  platform::Coroutine co;

  // Picks the picture by the language setting.
  void Awake() override;
  void Show();
  void Clear();
  platform::Routine AlphaRoutine();

  // The picture under parent ("BantingMyWaitingText"), hidden.
  static BantingMyWaitingText* Build(platform::GameObject* parent);
};
