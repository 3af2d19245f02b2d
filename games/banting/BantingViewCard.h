#pragma once
// The card-count badge of a Capsa Banting seat: a hand holding the announced
// number of cards, which wobble for the announcement's time.

#include <string>
#include <vector>

#include "core/TimeContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace platform {
class Animation;
class SpriteRenderer;
}  // namespace platform

class BantingViewCard : public platform::Behaviour {
 public:
  // The cards the drawn hand holds (at most their number is shown).
  std::vector<platform::Ref<platform::SpriteRenderer>> cards;
  std::vector<std::string> cardSprites;
  platform::Ref<platform::SpriteRenderer> hand;
  std::vector<std::string> handSprites;
  // Holds the clip "ViewCnt", whose events call HandSprite and StartCardShake.
  platform::Ref<platform::Animation> anim;
  float time = 0;
  int count = 0;

  // Sounds, keeps the count and time − 0.3 s, shows the first card and the
  // hand, plays "ViewCnt".
  void ViewCard(int count, float time);
  void HandSprite(int idx);
  void StartCardShake();
  platform::Routine RotateCards();

  void Awake() override;

  // The badge under parent ("ViewCard"): hand, 3 cards and the clip.
  static BantingViewCard* Build(platform::GameObject* parent);

 private:
  platform::Coroutine shake_;
};
