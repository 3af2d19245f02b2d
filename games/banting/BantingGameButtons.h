#pragma once
// The Big Two table's action buttons below the own hand: card count, sort,
// cards down, Hint, Place and Pass, and the row of pattern buttons that the
// hint search fills (one per five-card kind). It decides for each button
// whether it is hidden (0), usable (1) or shown but not usable (2), forwards
// presses to the hand and the request senders, and blinks the Pass button
// while the player has nothing that beats the board.

#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "games/banting/BantingMessages.h"
#include "platform/engine/Routine.h"
#include "table/TableWidgets.h"

namespace platform {
class Button;
class Transform;
}  // namespace platform

class BantingCard;
class BantingMyHand;

namespace Banting {
// Button kinds of the table's vocabulary.
enum class E_BUTTONLIST_BIGTWO : int {
  _BTN_NONE = 21,
  _BTN_SORT = 22,
  _BTN_RESETPOS = 23,
  _BTN_PASS = 24,
  _BTN_REG = 25,
  _BTN_MAX = 26,
};
}  // namespace Banting

// One pattern button: the pattern it offers and the cards it raises.
class BantingJokboBtn : public platform::Behaviour {
 public:
  Banting::E_PATTERN pat = Banting::E_PATTERN::PT_NULL;
  std::vector<BantingCard*> cardList;
  platform::Ref<platform::Button> button;
};

class BantingGameButtons : public ResourceItemBase, public IAutoSet {
 public:
  static constexpr float kBlinkTime = 0.2f;

  platform::Ref<BantingMyHand> hand;
  int cardShowCount = 0;  // card-count uses since the own last registration
  platform::Ref<platform::Button> cardShowBtn;
  platform::Ref<platform::Button> cardLineBtn;
  platform::Ref<platform::Button> cardDownBtn;
  platform::Ref<platform::Button> hintBtn;
  platform::Ref<platform::Button> placeBtn;
  platform::Ref<platform::Button> passBtn;
  platform::Ref<platform::Transform> jokboBtnTrans;
  std::vector<platform::Ref<BantingJokboBtn>> jokboBtnList;
  float jokboBtnDistance = 90.0f;
  // Where the list's last button stands as the scene sets it: the row is laid
  // from here, never from where an offer has since moved that button.
  platform::Vector3 jokboBtnAnchor;
  int enabledJokboBtnCount = 0;
  bool sideButtonAvailability = false;  // the own turn: Hint, Place and Pass may be used
  bool bAuto = false;
  std::string passBtnDefaultSprite;

  void Start() override;

  void OnCardShowBtnClicked();
  void OnCardLinetBtnClicked();
  void OnCardDownBtnClicked();
  void OnHintBtnClicked();
  void OnPlaceBtnClicked();
  void OnPassBtnClicked();
  void OnJokboBtnClicked(BantingJokboBtn* btn);

  // One button's state from the wish b, auto play, the finished board and the turn.
  void SetBtn(platform::Button* btn, bool b);
  // True at the start of the own turn, false after the own registration or pass.
  void SetSideBtnEnable(bool b);
  // Offers the card-count button with 1 to 3 cards left and no use made yet.
  void SetCardShowBtn(int cardCount);
  // Auto play switched on or off (the room-common auto-play handler tells every part).
  void OnAuto(bool b) override;
  void ClearJokboBtns();
  void SetJokboBtn(Banting::E_PATTERN pat, const std::vector<BantingCard*>& cList);
  // ClearJokboBtns, then SetJokboBtn for each offer in order; only the buttons
  // whose shown state changes are switched (the hand refreshes on every touch).
  struct JokboOffer {
    Banting::E_PATTERN pat;
    std::vector<BantingCard*> cards;
  };
  void SetJokboBtns(const std::vector<JokboOffer>& offers);
  // The Pass button's blink: highlighted and default sprite, 0.2 s each, until stopped.
  platform::Routine PassBtnBlink();
  void StopPassBtnBlink();
  bool PassBtnBlinking() const;
  void Clear();

  // The buttons and the pattern-button row on the table's canvas.
  static BantingGameButtons* Build(platform::GameObject* canvas);

 private:
  bool BoardFinished() const;
  platform::Coroutine blink_;
};
