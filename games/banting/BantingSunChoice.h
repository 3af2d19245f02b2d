#pragma once
// The first-player choice row: face-down cards that every playing seat picks
// one of. The own press sends the pick; each pick the server reveals turns
// that card face up with an arrow to the picking seat, and the best card so
// far stays lit while the beaten ones dim.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "games/banting/BantingMessages.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"
#include "platform/ui/EventSystem.h"

namespace platform {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
}  // namespace platform

// One pickable face-down card of the row.
class BantingSunChoiceCard : public platform::Behaviour, public platform::IPointerDownHandler {
 public:
  platform::Ref<platform::SpriteRenderer> spr;     // the card picture
  platform::Ref<platform::SpriteRenderer> select;  // frame shown on the own pick
  platform::Ref<platform::SpriteRenderer> arrow;   // points at the picking seat
  std::vector<std::string> arrowSprites;           // one arrow picture per screen seat 0..3
  platform::Ref<platform::BoxCollider2D> col;
  platform::Color loseColor = platform::Color(0.5f, 0.5f, 0.5f, 1.0f);
  float openTime = 0.4f;  // seconds of the whole turn-over
  std::optional<stCARD> info;  // the revealed card; none while face down

  // A press sends the pick: this card's index among its siblings.
  void OnPointerDown(platform::PointerEventData& data) override;
  void OnSelect();

  // Reveals the pick of screen seat idx: the own-pick frame for seat 0, the
  // arrow towards the seat, and the turn-over in two timed halves.
  void Open(int idx, const stCARD& cardInfo);
  void SetWin();
  void SetLose();
  // Keeps the record and shows its face.
  void SetCard(const stCARD& cardInfo);
  // Face down, touchable, marks hidden, invisible (white, alpha 0), back up.
  void Clear();
  // Turns the card 90° over tc1, shows the face, turns 90° more over tc2.
  platform::Routine CardOpen(int idx, stCARD cardInfo, TimeContainer tc1, TimeContainer tc2);
};

struct BantingSunChoiceCardUtil {
  // True when card1 beats card2 in the pick order: a missing card or one not
  // yet revealed is beaten by anything; a higher number as dealt wins (ace 1
  // lowest, king 13 highest), equal numbers go to the higher suit.
  static bool Compare(const BantingSunChoiceCard* card1, const BantingSunChoiceCard* card2);
};

class BantingSunChoice : public ResourceItemBase {
 public:
  static constexpr const char* kId = "BantingSunChoice";
  static constexpr int kCardCount = 4;

  std::vector<platform::Ref<BantingSunChoiceCard>> cardList;  // in row order
  platform::Ref<platform::SpriteRenderer> text;               // the prompt over the row
  platform::Ref<BantingSunChoiceCard> topCard;                // best pick so far

  // After tcDelay, every card is shown and fades in over the next container
  // of tcStack; then the prompt is shown.
  void Show(TimeContainer tcDelay, TimeContainer::Stack tcStack);
  // One seat's pick revealed. A pick outside the row is ignored and logged.
  void ChoiceCardSelect(const R_41_CHOICE_CARD& info);
  // Every card reset and hidden, prompt hidden, no top card.
  void Clear();
  // The same, keeping the top card.
  void Hide();

  // The row's scene objects under parent: kCardCount cards with colliders,
  // the prompt, registered as kId.
  static BantingSunChoice* Build(platform::GameObject* parent);

 private:
  platform::Routine WaitDelay(TimeContainer tcDelay);
  void Reveal(TimeContainer::Stack tcStack);
};
