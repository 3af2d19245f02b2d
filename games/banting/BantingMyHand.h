#pragma once
// The own hand of the Big Two table: the player's cards face up in a row at
// the bottom. It lays them out, raises and lowers them on taps, lets the
// player drag a card to another slot (neighbours slide out of the way), sorts
// three ways, refreshes the action buttons after every change and sends the
// registration of the raised cards. The pattern rules and hints are
// BantingHandRules; this class feeds them the records of its cards.
//
// The cards are children of the hand's object: a card's index in cardList is
// its sibling index, and its draw order follows that index (layer "World").

#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "games/banting/BantingHandRules.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class BantingCard;
class BantingPlayerPos;
class BantingBoard;
class BantingGameButtons;
class BantingMission;
struct st41_OPENDATA;

class BantingMyHand : public ResourceItemBase {
 public:
  platform::Ref<BantingPlayerPos> pp;
  platform::Ref<BantingBoard> board;
  platform::Ref<BantingGameButtons> buttons;
  platform::Ref<BantingMission> mission;  // its no2 says whether twos rank low
  std::vector<BantingCard*> cardList;     // the own cards left to right (= sibling order)
  BantingCard* dragCard = nullptr;        // the card being dragged, or none
  float leftCardXPos = 0;                 // x of slots 0 and 12 of a full hand: the drag limits
  float rightCardXPos = 0;
  float cardDistance = 6.0f;
  float cardAlignTime = 0.2f;
  float cardSelectTime = 0.1f;
  float cardSelectHeight = 3.0f;
  platform::Color cardDragColor{0.8f, 0.8f, 0.8f, 1.0f};
  float cardPosChangeDis = 1.5f;
  platform::Ref<platform::Image> warningMsgBG;
  platform::Ref<platform::Text> warningMsgText;
  float warningMsgTime = 2.0f;
  int sortType = 0;  // the sort button's next sort: 0 by number, 1 by suit, 2 by patterns

  void Start() override;
  // The drag swap, every frame while a card is dragged.
  void Update() override;

  // Slot position of index in a hand of the current count (bFor13: of 13 cards).
  platform::Vector3 GetCardPos(int index, bool bFor13) const;
  platform::Vector3 GetCardPos(const BantingCard* card, bool bFor13) const;
  int IndexOf(const BantingCard* card) const;

  void Select(BantingCard* card);
  void SelectCards(std::vector<BantingCard*> cards);
  platform::Routine SelectCardsRoutine(std::vector<BantingCard*> cards);
  void Unselect();
  platform::Routine UnselectRoutine();
  void ReleaseDrag(BantingCard* card);

  platform::Routine MoveCardToIndex(BantingCard* card, int index, bool bSound, bool bSetYPos, TimeContainer tc);
  void SetCardIndexAndOrder(BantingCard* card, int idx, bool setSortingOrder);

  // Starts the line-up (every card down into its slot) and returns its handle.
  platform::Coroutine AlignCards();
  platform::Routine cr_AlignCards();
  platform::Routine SetCardPosRoutine(TimeContainer::Stack tcStack);

  // Sends the raised cards when they form a pattern.
  void Place();

  void Sort();
  void SortBySortType(int type);
  std::vector<BantingCard*> GetSortedCardListBySortType(int type);
  platform::Routine SortCards(std::vector<BantingCard*> cList);
  bool CheckICanSort();

  void SetBtns();
  // Fills the pattern buttons from the hand.
  void CreateJokboButtons();
  // Raises the strongest candidate for the board (the Hint button).
  void SelectHighestPattern();
  Banting::E_PATTERN GetPattern(const std::vector<BantingCard*>& cards);
  Banting::E_PATTERN GetPatternOfSelectedCards();
  bool CheckSelectedPatIsHigherThanBoardPat();
  bool CheckICanPlaceCard();
  // The refusal warning of the one-card rule: fades in, stays, fades out.
  void ShowWarningMsg();

  platform::Routine OpenCards(const st41_OPENDATA& data, TimeContainer::Stack tcStackCardOpen,
                              TimeContainer::Stack tcStackCardDelay);
  platform::Routine CloseCards(TimeContainer::Stack tcStackCardMove);
  void EnableCardColliders(bool b);
  // Empties the list (the cards go back to the pool elsewhere).
  void Clear();

  // The raised cards, in hand order.
  std::vector<BantingCard*> SelectedCards() const;
  // The records of the cards, by address, as the rules take them.
  static Banting::CardList Records(const std::vector<BantingCard*>& cards);
  // The rules with the mission panel's twos-down flag.
  Banting::BantingHandRules Rules() const;
  // The board's last stack as the rules see it; false when the board has none.
  bool LastStackView(Banting::BantingStackView& view) const;
  bool BoardFinished() const;
  // Some seat taking part holds exactly one card (the own seat counts when listed).
  static bool CheckOtherPlayerHaveOnlyOneCard();

  // Debug aids: no game flow calls them.
  void TestSetCards(const std::vector<stCARD>& list);
  void TestSetCards_Straight();
  void TestSetCards_Flush();
  void TestSetCards_FullHouse();
  void TestSetCards_FourCard();
  void TestSetCards_StraightFlush();
  void TestSetCards_RoyalStraightFlush();
  void TestGetHighestPatternInMyHand();
  void TestClear();
  void EnableCardCollidersAndButtonsForTest();

  // The hand object under parent, with its warning label on canvas (none: the
  // scene's screen canvas, when it has one). The board, mission panel, buttons and own seat not set here are
  // found in the scene when the hand starts.
  static BantingMyHand* Build(platform::GameObject* parent, platform::GameObject* canvas = nullptr);

 private:
  platform::Routine WarningRoutine();
  platform::Coroutine warning_;
};
