#pragma once
// Two small views beside the own hand. GinDropCardList: the fold-out table of
// all 52 cards that marks the cards already discarded this round and the last
// discard; whether it is open is remembered across runs. GinCardModMsg: the
// banner of the arranging phase after a knock or gin, with one text for the
// player who arranges and one for the player who waits.

#include <array>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "games/gin/GinMessages.h"
#include "platform/engine/Routine.h"

namespace platform {
class Image;
class Text;
class Transform;
}  // namespace platform

class GinDropCardList : public ResourceItemBase {
 public:
  // The settings key of the open state: 1 open, 0 closed.
  static constexpr const char* kOpenKey = "M13_DROPCARDLIST_OPEN";

  platform::Ref<platform::Image> bg;           // the toggle button and panel background
  std::array<std::string, 2> bgSprites;        // 0 closed, 1 open
  float openBGYPos = 0;                        // local height of bg while open
  platform::Ref<platform::Transform> cardTrans;  // the panel of card labels, shown only while open
  // The scene's label rows, kings first (column 0) to aces (column 12).
  std::vector<platform::Ref<platform::Text>> spadeCardTextList, heartCardTextList, cloverCardTextList,
      diaCardTextList;
  // Rows spades, hearts, clubs, diamonds: a card of number n and suit t is at [4 - t][13 - n].
  std::vector<std::vector<platform::Ref<platform::Text>>> cardTextLists;
  std::string onFont = "GinDropListOn";    // a card not seen on the discard pile yet
  std::string offFont = "GinDropListOff";  // a card already discarded
  platform::Ref<platform::Text> lastDropCardText;
  platform::Ref<platform::Text> prevLastDropCardText;
  float lastDropCardTextFadeTime = 0.4f;
  float lastDropCardTextFadeScale = 1.8f;
  bool isOpen = false;

  void Awake() override;
  void Start() override;

  // The scene's list; none outside a Gin scene.
  static GinDropCardList* Instance();

  bool IsOpen() const { return isOpen; }
  // The toggle button: flips and stores the open state, swaps the background
  // and shows the labels while open; opening asks the server for the list.
  void OnToggle();
  // Every label unseen (true) or discarded (false).
  void SetTexts(bool b);
  // The listed cards are marked discarded; the others keep their mark.
  void SetTexts(const std::vector<stCARD>& cList);
  void SetTexts(const stCARD& card);
  // Moves the last-discard marker to the card's label; the marker it leaves
  // fades out where it stood.
  void DropCard(const stCARD& card);
  // All labels unseen, both markers hidden (end of a round).
  void Clear();

  // The label of a card; none for a card outside the deck.
  platform::Text* LabelOf(const stCARD& card) const;

  // The panel as the table shows it, under the canvas.
  static GinDropCardList* Build(platform::Transform* canvas);

 private:
  platform::Routine PrevMarkerFade(float time);
  platform::Coroutine prevFade;
};

class GinCardModMsg : public ResourceItemBase {
 public:
  static constexpr const char* kMineKey = "INDO_GINRUMMY_CARDMOD_MINE";
  static constexpr const char* kOtherKey = "INDO_GINRUMMY_CARDMOD_OTHER";
  static constexpr float kFadeTime = 0.5f;

  platform::Ref<platform::Image> image;
  platform::Ref<platform::Text> text;

  // The own text when the own seat arranges, else the waiting one; fades in.
  void ShowMsg(bool bMine);
  // Stops the running fades and fades out.
  void HideMsg();

  static GinCardModMsg* Build(platform::Transform* canvas);

 private:
  platform::Coroutine imageFade, textFade;
};
