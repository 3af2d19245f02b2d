#pragma once
// The beginner's hints of the Gin table (GinGuide): arrows over the deck and
// the discard pile and a short text box, shown on the player's own turns in
// the first rounds only (the persisted count of results seen, GIN_GUIDE), and
// each hint at most once per round.

#include <vector>

#include "core/ResourceItemBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class TableScene;

class GinGuide : public ResourceItemBase {
 public:
  static constexpr const char* kId = "GinGuide";
  // Texts show while the count of results seen is at most this; arrows below it + 1.
  static constexpr int kLastGuideRound = 4;

  platform::Ref<platform::Image> dropArrow;  // over the discard pile
  platform::Ref<platform::Image> deckArrow;  // over the deck
  float arrowDefaultYPos = 90.0f;
  float arrowEffMoveDis = 12.0f;
  float arrowEffMoveTime = 0.4f;
  platform::Ref<platform::Image> msgBG;
  platform::Ref<platform::Text> msgText;
  std::vector<platform::Vector2> msgBGSizes{{300, 70}, {440, 90}, {520, 110}};  // by size kind
  std::vector<platform::Vector2> msgPoss{{0, -60}, {0, 150}};                  // by position kind
  std::vector<float> msgTextWidths{270, 410, 490};                             // by size kind
  float msgTextHeight = 80.0f;
  bool bFirstTurnGuideShowed = false;
  bool bRecTurnGuideShowed = false;
  bool bDropTurnGuideShowed = false;
  bool bDropTurnGuideSelectShowed = false;
  bool bDropTurnGuideDragShowed = false;

  // The take turn offering a pass (the round's first turn).
  void SetFirstTurnGuide();
  // Any other own take turn: the deck arrow, the discard-pile arrow when the
  // pile's card may be taken, and the take text.
  void SetRecTurnGuide(bool bRecDropCard);
  // The drop turn: 0 as it begins, 1 when a card is selected, 2 when a
  // selected card is first dragged.
  void SetDropTurnGuide(int type);
  void SetMsg(const std::string& textID, int sizeType, int posType);
  // Shows (and bobs) or hides an arrow.
  void SetArrow(platform::Image* arrow, bool b);
  // Hides both arrows (back at rest) and the text box.
  void ClearGuide();
  // ClearGuide and every once-per-round flag reset.
  void Clear();

  // The guide on the scene's canvas, registered as kId.
  static GinGuide* Build(TableScene& scene);

 private:
  platform::Coroutine dropBob_;
  platform::Coroutine deckBob_;
  platform::Coroutine& BobOf(const platform::Image* arrow);
};
