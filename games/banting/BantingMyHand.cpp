/*
 * Manages the player's own row of cards: selecting, dragging, sorting, opening and closing them,
 * and keeping the buttons in step. The order in cardList is matched by each card's sibling index,
 * from which its slot on the table is computed, so reordering goes through SetCardIndexAndOrder.
 * Questions about patterns go to BantingHandRules as pointers to the cards' records, and answers
 * are matched back to cards by address. Slides run as coroutines, so cards can leave or change
 * places while one is waiting. Changes to the selection end in SetBtns, which asks the rules
 * again.
 */
#include "games/banting/BantingMyHand.h"

#include <algorithm>
#include <cmath>

#include "games/banting/BantingBoard.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingGameButtons.h"
#include "games/banting/BantingGameMain.h"
#include "games/banting/BantingMessages.h"
#include "games/banting/BantingMission.h"
#include "games/banting/BantingPlayerPos.h"
#include "games/banting/BantingSendPk.h"
#include "platform/engine/Log.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "shell/text/StringKey.h"
#include "shell/tween/CC.h"
#include "table/GameCard.h"
#include "table/TableSupport.h"

using Banting::CardList;
using Banting::E_PATTERN;

namespace {

// Slides of single cards, raises and the line-up; a touch-down completes them.
constexpr const char* kCardTimers = "Card";
// The sort's slides, which a touch-down leaves running.
constexpr const char* kSortTimers = "CARD";
// A slide shorter than this makes no sound.
constexpr float kSoundDistance = 0.1f;
// The twos-down flag without a mission panel: twos rank low.
const int kNoMission = -1;

// An object that is not registered, or is inactive in the hierarchy, counts as not shown.
bool AutoReleaseShown() {
  platform::GameObject* release = table::RegisteredObject("AutoRelease");
  return release && release->activeInHierarchy();
}

// A record the card faces can show.
bool KnownCard(const stCARD& c) { return c.nNO >= 1 && c.nNO <= 13 && c.nTYPE >= 1 && c.nTYPE <= 4; }

}  // namespace

void BantingMyHand::Start() {
  ResourceItemBase::Start();
  // The outer slots of a full row of 13: index 0 lies at -6 and index 12 at +6 times cardDistance.
  leftCardXPos = GetCardPos(0, true).x;
  rightCardXPos = GetCardPos(12, true).x;
  if (!board) board = platform::FindObjectOfType<BantingBoard>(true);
  if (!mission) mission = platform::FindObjectOfType<BantingMission>(true);
  if (!buttons) buttons = platform::FindObjectOfType<BantingGameButtons>(true);
  if (!pp)
    for (BantingPlayerPos* seat : platform::FindObjectsOfType<BantingPlayerPos>(true))
      if (seat->index == 0) pp = seat;
}

// Follows a drag frame by frame and trades places with a neighbour once the dragged card comes
// close enough, by at most one place per frame.
void BantingMyHand::Update() {
  if (!dragCard) return;
  const int i = IndexOf(dragCard);
  // The dragged card has left the hand, so the drag is dropped.
  if (i < 0) {
    dragCard = nullptr;
    return;
  }
  const float x = dragCard->transform()->localPosition().x;
  // A neighbour yields when the dragged card is within cardPosChangeDis of it or past it. With a
  // distance of 0.5 and the dragged card at x = 2, the left one yields if it lies right of 1.5,
  // the right one if it lies left of 2.5. If both qualify, the right one wins because it is tested
  // last. A neighbour still sliding is ignored, so its changing position cannot trigger another
  // swap.
  int target = -1;
  if (i > 0) {
    BantingCard* left = cardList[static_cast<std::size_t>(i - 1)];
    if (!left->moving && x - cardPosChangeDis < left->transform()->localPosition().x) target = i - 1;
  }
  if (i + 1 < static_cast<int>(cardList.size())) {
    BantingCard* right = cardList[static_cast<std::size_t>(i + 1)];
    if (!right->moving && right->transform()->localPosition().x < x + cardPosChangeDis) target = i + 1;
  }
  if (target < 0) return;
  TimeContainer::Clear("CardEff", false);
  // Taken before the swap, after which this index holds the dragged card.
  BantingCard* other = cardList[static_cast<std::size_t>(target)];
  // The list is put in its final order here. The two calls below then reinsert each card where it
  // already stands, so what they really change is the sibling index and the sorting order.
  std::swap(cardList[static_cast<std::size_t>(i)], cardList[static_cast<std::size_t>(target)]);
  // The neighbour slides from its old slot into the freed one; it starts
  // before the dragged card takes its slot, so its direction is that of its slide.
  other->StartCoroutine(MoveCardToIndex(other, i, true, false, {}));
  SetCardIndexAndOrder(dragCard, target, true);
}

// Centres the row on x = 0, half a step in from each end. Five cards at distance 1 lie at -2, -1,
// 0, 1 and 2. Without bFor13 the result depends on the current number of cards, so adding or
// removing one shifts the slot of every card.
platform::Vector3 BantingMyHand::GetCardPos(int index, bool bFor13) const {
  const float h = bFor13 ? 6.5f : static_cast<float>(cardList.size()) / 2.0f;
  return {cardDistance * (static_cast<float>(index) + 0.5f - h), 0, 0};
}

// Uses the sibling index, not the place in cardList, so the two must already agree. A null card
// gives slot 0.
platform::Vector3 BantingMyHand::GetCardPos(const BantingCard* card, bool bFor13) const {
  return GetCardPos(card ? card->transform()->GetSiblingIndex() : 0, bFor13);
}

int BantingMyHand::IndexOf(const BantingCard* card) const {
  auto it = std::find(cardList.begin(), cardList.end(), card);
  return it == cardList.end() ? -1 : static_cast<int>(it - cardList.begin());
}

void BantingMyHand::Select(BantingCard* card) {
  if (!card) return;
  table::PlayEffect("E_CARDMOVE");
  // Set before the slide begins, so SetBtns below already counts the card.
  card->selected = true;
  const platform::Vector3 at = card->transform()->localPosition();
  CC::MoveLocal(card, {at.x, cardSelectHeight, at.z}, TimeContainer(kCardTimers, cardSelectTime, false));
  SetBtns();
}

void BantingMyHand::SelectCards(std::vector<BantingCard*> cards) { StartCoroutine(SelectCardsRoutine(std::move(cards))); }

// Takes the cards by value because the routine outlives the call that started it. The old
// selection is lowered first; an empty list therefore just unselects everything.
platform::Routine BantingMyHand::SelectCardsRoutine(std::vector<BantingCard*> cards) {
  co_await UnselectRoutine();
  TimeContainer::Stack stack(static_cast<int>(cards.size()), cardSelectTime, kCardTimers);
  for (BantingCard* card : cards) {
    if (IndexOf(card) < 0) continue;  // left the hand meanwhile
    table::PlayEffect("E_CARDMOVE");
    card->selected = true;
    // Aims from the slot rather than the current position, so a card that was off its place ends
    // up straight above its slot.
    const platform::Vector3 slot = GetCardPos(card, false);
    CC::MoveLocal(card, {slot.x, cardSelectHeight, slot.z}, stack.Pop());
  }
  SetBtns();
}

// Puts the whole row back in its slots at once, without a slide. The timers are cleared first so
// that an earlier slide does not move a card after it has been placed.
void BantingMyHand::Unselect() {
  TimeContainer::Clear(kCardTimers, false);
  for (BantingCard* card : cardList) {
    card->selected = false;
    card->transform()->SetLocalPosition(GetCardPos(card, false));
    card->SetHandCardSortingOrderByIndex();
  }
  SetBtns();
}

platform::Routine BantingMyHand::UnselectRoutine() {
  TimeContainer::Clear(kCardTimers, false);
  // The hand is read after this pause, so a card that left during the frame is not touched.
  co_await platform::NextFrame{};
  for (BantingCard* card : cardList) {
    card->selected = false;
    card->transform()->SetLocalPosition(GetCardPos(card, false));
    card->SetHandCardSortingOrderByIndex();
  }
  SetBtns();
}

// Drops the card into the slot Update last gave it. A null card only ends the drag and refreshes
// the buttons.
void BantingMyHand::ReleaseDrag(BantingCard* card) {
  if (card) {
    card->transform()->SetLocalPosition(GetCardPos(card, false));
    card->SetHandCardSortingOrderByIndex();
  }
  dragCard = nullptr;
  SetBtns();
}

// Gives the card its new place in the order at once, then slides it there. Slides started together
// therefore already see the new order while the cards are still travelling. A card that is not a
// child of this hand is left alone.
platform::Routine BantingMyHand::MoveCardToIndex(BantingCard* card, int index, bool bSound, bool bSetYPos,
                                                 TimeContainer tc) {
  if (!card || card->transform()->parent() != transform()) co_return;
  // Must be read before SetCardIndexAndOrder changes the sibling index.
  const bool toRight = card->transform()->GetSiblingIndex() < index;
  // An empty container means the caller has no timer of its own, as with the swap in Update.
  if (!tc) tc = TimeContainer(kCardTimers, cardAlignTime, false);
  if (toRight) {
    // It slides beneath the other cards until it arrives.
    card->SetSortingOrder(-2, "World");
    // Leaves the sorting order alone, which would otherwise undo the -2 set just above.
    SetCardIndexAndOrder(card, index, false);
  } else {
    SetCardIndexAndOrder(card, index, true);
  }
  // Keeps Update from swapping with this card until it has arrived.
  card->moving = true;
  const platform::Vector3 from = card->transform()->localPosition();
  // Without bSetYPos the height is kept, so a raised card stays raised while it makes way for a
  // dragged one.
  const platform::Vector3 target{GetCardPos(index, false).x, bSetYPos ? 0.0f : from.y, 0};
  if (bSound && (target - from).magnitude() > kSoundDistance) table::PlayEffect("E_CARDMOVE");
  co_await CC::MoveLocal(card, target, tc);
  card->moving = false;
  if (card->transform()->parent() != transform()) co_return;  // registered meanwhile
  if (toRight) card->SetHandCardSortingOrderByIndex();
  // The slot is computed afresh, since the number of cards or this card's index may have changed
  // during the slide. The height is left as it is.
  platform::Vector3 at = card->transform()->localPosition();
  at.x = GetCardPos(card, false).x;
  at.z = 0;
  card->transform()->SetLocalPosition(at);
}

// Moves a card so that idx is its place in the finished row: moving A to 2 in A B C D gives B C A
// D. A card that is not in the hand is ignored.
void BantingMyHand::SetCardIndexAndOrder(BantingCard* card, int idx, bool setSortingOrder) {
  auto it = std::find(cardList.begin(), cardList.end(), card);
  if (it == cardList.end()) return;
  cardList.erase(it);
  // Clamped after the erase, when the list is one shorter, so the highest allowed index puts the
  // card at the end.
  idx = std::clamp(idx, 0, static_cast<int>(cardList.size()));
  cardList.insert(cardList.begin() + idx, card);
  card->transform()->SetSiblingIndex(idx);
  if (setSortingOrder) card->SetHandCardSortingOrderByIndex();
}

// Returns the coroutine so that a caller can wait until the row is in line.
platform::Coroutine BantingMyHand::AlignCards() { return StartCoroutine(cr_AlignCards()); }

platform::Routine BantingMyHand::cr_AlignCards() {
  // Each MoveCardToIndex edits cardList while this loop runs, so the loop walks a copy.
  const std::vector<BantingCard*> copy = cardList;
  TimeContainer::Stack stack(static_cast<int>(copy.size()), cardAlignTime, kCardTimers);
  platform::Coroutine last;
  for (std::size_t index = 0; index < copy.size(); ++index) {
    BantingCard* card = copy[index];
    // A drag still in progress is ended, so the card can take part in the line-up.
    if (card == dragCard) card->UnSelect(true);
    if (platform::SpriteRenderer* sprite = card->spr.get()) sprite->color = platform::Color::white();
    card->selected = false;
    // Only the first card may make the sound, so the row does not play it once per card.
    last = card->StartCoroutine(MoveCardToIndex(card, static_cast<int>(index), index == 0, true, stack.Pop()));
  }
  // The last slide started stands for the whole row. An empty hand waits one frame instead.
  if (last) co_await last;
  else co_await platform::NextFrame{};
  SetBtns();
}

platform::Routine BantingMyHand::SetCardPosRoutine(TimeContainer::Stack tcStack) {
  Unselect();
  platform::Coroutine last;
  for (BantingCard* card : cardList) {
    const platform::Vector3 slot = GetCardPos(card, false);
    last = CC::MoveLocal(card, {slot.x, slot.y, 0}, tcStack.Pop());
  }
  if (last) co_await last;
  else co_await platform::NextFrame{};
}

// Sends a request and leaves the hand unchanged. An empty selection, or one that forms no pattern,
// sends nothing.
void BantingMyHand::Place() {
  std::vector<BantingCard*> selected = SelectedCards();
  if (selected.empty()) return;
  const E_PATTERN pat = GetPattern(selected);
  if (pat == E_PATTERN::PT_NULL) return;
  Banting::Banting_SendPK::ReqCardReg(selected, pat);
}

// Cycles through the sort types 0, 1, 2 and back to 0. The type advances even when the cards were
// already in that order; Clear starts it again at 0.
void BantingMyHand::Sort() {
  SortBySortType(sortType);
  sortType = (sortType + 1) % 3;
}

void BantingMyHand::SortBySortType(int type) {
  std::vector<BantingCard*> sorted = GetSortedCardListBySortType(type);
  // A hand already in the wanted order makes neither sound nor movement.
  if (sorted != cardList) StartCoroutine(SortCards(std::move(sorted)));
}

// The rules return pointers to the records inside the cards, so each is matched by address, not by
// number and suit.
std::vector<BantingCard*> BantingMyHand::GetSortedCardListBySortType(int type) {
  Banting::BantingStackView view;
  const bool hasStack = LastStackView(view);
  const CardList sorted = Rules().GetSortedCardListBySortType(Records(cardList), type, hasStack ? &view : nullptr);
  std::vector<BantingCard*> out;
  out.reserve(sorted.size());
  for (const stCARD* record : sorted)
    for (BantingCard* card : cardList)
      if (&card->info == record) {
        out.push_back(card);
        break;
      }
  return out;
}

// Owns the target order in cList, which stays fixed while each move rearranges cardList. Working
// from left to right, every card placed stays at its index when the next one is inserted.
platform::Routine BantingMyHand::SortCards(std::vector<BantingCard*> cList) {
  table::PlayEffect("E_CARDSORT");
  TimeContainer::Stack stack(static_cast<int>(cList.size()), cardAlignTime, kSortTimers);
  platform::Coroutine last;
  for (std::size_t index = 0; index < cList.size(); ++index) {
    BantingCard* card = cList[index];
    card->selected = false;
    last = card->StartCoroutine(MoveCardToIndex(card, static_cast<int>(index), index == 0, true, stack.Pop()));
  }
  if (last) co_await last;
  else co_await platform::NextFrame{};
  // The line-up button goes off when the rules see nothing to sort. SetBtns is not used here
  // because no card is selected any more, and it would switch that button on again.
  if (!CheckICanSort())
    if (BantingGameButtons* b = buttons.get()) b->SetBtn(b->cardLineBtn.get(), false);
  CreateJokboButtons();
}

bool BantingMyHand::CheckICanSort() {
  Banting::BantingStackView view;
  const bool hasStack = LastStackView(view);
  return Rules().CheckICanSort(Records(cardList), hasStack ? &view : nullptr);
}

// Brings the buttons in line with the selection and the board. Card-down and line-up exclude each
// other. Place needs a selection the rules accept; pass needs a stack on the board and no such
// selection, so on an empty board with no playable selection both are off. An empty hand leaves
// the buttons as they are.
void BantingMyHand::SetBtns() {
  if (cardList.empty()) return;
  CreateJokboButtons();
  const bool any = std::any_of(cardList.begin(), cardList.end(), [](const BantingCard* c) { return c->selected; });
  // This can show the warning through the callback it passes, and it does so even when there are
  // no buttons to set.
  const bool ok = CheckSelectedPatIsHigherThanBoardPat();
  const bool stacks = board && !board->cardStackList.empty();
  BantingGameButtons* b = buttons.get();
  if (!b) return;
  b->SetBtn(b->cardDownBtn.get(), any);
  b->SetBtn(b->cardLineBtn.get(), !any);
  b->SetBtn(b->placeBtn.get(), ok);
  b->SetBtn(b->passBtn.get(), stacks && !ok);
}

// Asks the rules which patterns the hand offers and turns each offer's records back into cards,
// because the buttons work with cards.
void BantingMyHand::CreateJokboButtons() {
  BantingGameButtons* b = buttons.get();
  if (!b) return;
  const std::vector<Banting::BantingHandRules::JokboOffer> offers =
      Rules().CreateJokboButtons(Records(cardList), BoardFinished());
  std::vector<BantingGameButtons::JokboOffer> cards;
  cards.reserve(offers.size());
  for (const auto& offer : offers) {
    auto& entry = cards.emplace_back(BantingGameButtons::JokboOffer{offer.pat, {}});
    for (const stCARD* record : offer.cards)
      for (BantingCard* card : cardList)
        if (&card->info == record) {
          entry.cards.push_back(card);
          break;
        }
  }
  b->SetJokboBtns(cards);
}

// Goes through SelectCards, so the previous selection is lowered first. If the rules find nothing,
// the hand ends up with no card selected.
void BantingMyHand::SelectHighestPattern() {
  Banting::BantingStackView view;
  const bool hasStack = LastStackView(view);
  CardList hand = Records(cardList);
  const CardList best = Rules().SelectHighestPattern(hand, hasStack ? &view : nullptr);
  std::vector<BantingCard*> cards;
  for (const stCARD* record : best)
    for (BantingCard* card : cardList)
      if (&card->info == record) cards.push_back(card);
  SelectCards(std::move(cards));
}

// The rules work on a local list, so the order of the caller's cards is not affected.
E_PATTERN BantingMyHand::GetPattern(const std::vector<BantingCard*>& cards) {
  CardList records = Records(cards);
  return Rules().GetPattern(records);
}

E_PATTERN BantingMyHand::GetPatternOfSelectedCards() { return GetPattern(SelectedCards()); }

// Besides the two sets of cards, the rules learn whether a seat is down to one card and get a
// callback for the warning; when to call it is their decision.
bool BantingMyHand::CheckSelectedPatIsHigherThanBoardPat() {
  Banting::BantingStackView view;
  const bool hasStack = LastStackView(view);
  CardList selected = Records(SelectedCards());
  CardList hand = Records(cardList);
  return Rules().CheckSelectedPatIsHigherThanBoardPat(selected, hand, hasStack ? &view : nullptr,
                                                      CheckOtherPlayerHaveOnlyOneCard(), [this] { ShowWarningMsg(); });
}

bool BantingMyHand::CheckICanPlaceCard() {
  Banting::BantingStackView view;
  const bool hasStack = LastStackView(view);
  CardList hand = Records(cardList);
  return Rules().CheckICanPlaceCard(hand, hasStack ? &view : nullptr, AutoReleaseShown());
}

void BantingMyHand::ShowWarningMsg() {
  if (!warningMsgBG && !warningMsgText) return;
  // A new warning restarts the display instead of being cut short by the old one's fade-out.
  if (warning_) StopCoroutine(warning_);
  warning_ = StartCoroutine(WarningRoutine());
}

// The fades are not awaited, so the wait counts from the start of the fade-in: with a
// warningMsgTime of 2 s the warning is fully visible for about 1.8 s. The graphics are fetched
// again after the wait, as they may be gone by then.
platform::Routine BantingMyHand::WarningRoutine() {
  if (platform::Image* bg = warningMsgBG.get()) CC::AlphaTween(bg, 1.0f, TimeContainer(0.2f));
  if (platform::Text* text = warningMsgText.get()) CC::AlphaTween(text, 1.0f, TimeContainer(0.2f));
  co_await platform::WaitForSeconds{warningMsgTime};
  if (platform::Image* bg = warningMsgBG.get()) CC::AlphaTween(bg, 0.0f, TimeContainer(0.2f));
  if (platform::Text* text = warningMsgText.get()) CC::AlphaTween(text, 0.0f, TimeContainer(0.2f));
}

// Matches records to hand cards by position: record 0 goes to the leftmost card. Surplus records
// or cards are ignored.
platform::Routine BantingMyHand::OpenCards(const st41_OPENDATA& data, TimeContainer::Stack tcStackCardOpen,
                                           TimeContainer::Stack tcStackCardDelay) {
  const std::vector<stCARD> records = data.lCARDS;  // the message may go before the routine ends
  platform::Coroutine last;
  // The hand's size is checked in every round, because the loop pauses between cards and the hand
  // may shrink meanwhile.
  for (std::size_t k = 0; k < records.size() && k < cardList.size(); ++k) {
    BantingCard* card = cardList[k];
    if (!KnownCard(records[k])) {
      platform::Log::Warning("BantingMyHand: the open lists an unknown card " + std::to_string(records[k].nNO) + "/" +
                             std::to_string(records[k].nTYPE) + "; hand card " + std::to_string(k) + " stays as it is");
      continue;
    }
    // The face must be set before Open starts turning the card.
    card->SetCard(records[k], false);
    last = card->StartCoroutine(card->Open(tcStackCardOpen, false));
    // Spaces out the starts. An unknown card is skipped before this point and uses up neither an
    // opening timer nor a delay.
    co_await CC::Wait(this, tcStackCardDelay.Pop());
  }
  if (last) co_await last;
  else co_await platform::NextFrame{};
}

platform::Routine BantingMyHand::CloseCards(TimeContainer::Stack tcStackCardMove) {
  co_await platform::NextFrame{};
  platform::Coroutine last;
  for (BantingCard* card : cardList) {
    if (platform::SpriteRenderer* sprite = card->spr.get()) sprite->color = platform::Color::white();
    card->transform()->SetLocalPosition(GetCardPos(card, false));
    last = card->StartCoroutine(card->Close(tcStackCardMove, true));
  }
  if (last) co_await last;
  else co_await platform::NextFrame{};
}

void BantingMyHand::EnableCardColliders(bool b) {
  for (BantingCard* card : cardList) card->EnableCollider(b);
}

// Forgets the cards without giving them back; whoever needs to do that must copy the list first,
// as TestClear does.
void BantingMyHand::Clear() {
  cardList.clear();
  dragCard = nullptr;
  sortType = 0;
}

// The result follows the row from left to right, not the order in which the cards were selected.
std::vector<BantingCard*> BantingMyHand::SelectedCards() const {
  std::vector<BantingCard*> out;
  for (BantingCard* card : cardList)
    if (card->selected) out.push_back(card);
  return out;
}

// The pointers lead into the cards themselves and hold only as long as those cards exist, so the
// lists are built anew for each question to the rules.
CardList BantingMyHand::Records(const std::vector<BantingCard*>& cards) {
  CardList out;
  out.reserve(cards.size());
  for (BantingCard* card : cards) out.push_back(&card->info);
  return out;
}

// Built anew for each call, so a change of the mission's no2 applies from the next question on.
Banting::BantingHandRules BantingMyHand::Rules() const {
  if (BantingMission* m = mission.get()) return Banting::BantingHandRules(m->no2);
  return Banting::BantingHandRules(kNoMission);
}

// Fills view only when it returns true. Callers pass the rules a null pointer otherwise, which is
// how they learn that there is no stack to beat.
bool BantingMyHand::LastStackView(Banting::BantingStackView& view) const {
  BantingBoard* b = board.get();
  BantingCardStack* last = b ? b->GetLastCardStack() : nullptr;
  if (!last) return false;
  view.cardList = Records(last->cardList);
  view.pattern = last->pattern;
  view.playerIdx = last->playerIdx;
  return true;
}

bool BantingMyHand::BoardFinished() const {
  BantingBoard* b = board.get();
  return b && b->bFinished;
}

bool BantingMyHand::CheckOtherPlayerHaveOnlyOneCard() {
  BantingGameMain* main = BantingGameMain::Get();
  if (!main) return false;
  // Exactly one card counts; a seat with an empty list does not.
  for (const auto& seat : main->activePlayers)
    if (BantingPlayerPos* p = seat.get(); p && p->cardList.size() == 1) return true;
  return false;
}

void BantingMyHand::TestSetCards(const std::vector<stCARD>& list) {
  for (const stCARD& record : list) {
    auto* card = ResourcePool::Pop<BantingCard>(record);
    card->transform()->SetParent(transform(), false);
    card->hand = this;
    card->SetScale(Banting::E_CARD_SIZE::MYHAND);
    card->transform()->SetLocalEulerAngles({0, 0, 0});
    card->EnableCollider(true);
    cardList.push_back(card);
  }
  // A second loop, because the slots depend on the final number of cards.
  for (BantingCard* card : cardList) {
    card->transform()->SetLocalPosition(GetCardPos(card, false));
    card->SetHandCardSortingOrderByIndex();
  }
  AlignCards();
}

namespace {

std::vector<stCARD> Cards(std::initializer_list<std::pair<int, int>> numberAndSuit) {
  std::vector<stCARD> out;
  for (auto [number, suit] : numberAndSuit) {
    stCARD c = GameCardUtils::Make(number, suit);
    // Numbers the records from 0 in the order listed.
    c.nIDX = static_cast<std::int32_t>(out.size());
    out.push_back(c);
  }
  return out;
}

}  // namespace

void BantingMyHand::TestSetCards_Straight() {
  // Each test hand has eight cards, five for the pattern and three spare. Here 3 to 7 form the
  // run, and with two cards of each suit no flush is possible.
  TestSetCards(Cards({{3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 1}, {9, 2}, {11, 3}, {13, 4}}));
}
void BantingMyHand::TestSetCards_Flush() {
  // Five cards of suit 3, with no five consecutive numbers in the whole hand.
  TestSetCards(Cards({{3, 3}, {6, 3}, {8, 3}, {10, 3}, {12, 3}, {4, 1}, {9, 2}, {13, 4}}));
}
void BantingMyHand::TestSetCards_FullHouse() {
  TestSetCards(Cards({{5, 1}, {5, 2}, {5, 4}, {9, 1}, {9, 3}, {3, 2}, {11, 4}, {13, 1}}));
}
void BantingMyHand::TestSetCards_FourCard() {
  TestSetCards(Cards({{8, 1}, {8, 2}, {8, 3}, {8, 4}, {3, 1}, {6, 2}, {12, 3}, {1, 4}}));
}
void BantingMyHand::TestSetCards_StraightFlush() {
  // The spare 3 also makes a run of 3 to 7, but in mixed suits, so only 4 to 8 is a straight
  // flush.
  TestSetCards(Cards({{4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {3, 1}, {10, 3}, {13, 4}}));
}
void BantingMyHand::TestSetCards_RoyalStraightFlush() {
  // The run goes 10, 11, 12, 13, 1, with the ace as number 1 at its upper end.
  TestSetCards(Cards({{10, 4}, {11, 4}, {12, 4}, {13, 4}, {1, 4}, {3, 1}, {6, 2}, {9, 3}}));
}

// Only logs what the rules find; neither the selection nor the row changes.
void BantingMyHand::TestGetHighestPatternInMyHand() {
  Banting::BantingStackView view;
  const bool hasStack = LastStackView(view);
  E_PATTERN pat = E_PATTERN::PT_NULL;
  CardList found;
  CardList hand = Records(cardList);
  Rules().GetHighestPattern(pat, found, hand, 5, hasStack ? &view : nullptr);
  platform::Log::Info("BantingMyHand: highest five-card pattern " + std::to_string(static_cast<int>(pat)) + " of " +
                      std::to_string(found.size()) + " cards");
}

void BantingMyHand::TestClear() {
  const std::vector<BantingCard*> cards = cardList;
  Clear();
  for (BantingCard* card : cards) card->Back();
}

void BantingMyHand::EnableCardCollidersAndButtonsForTest() {
  EnableCardColliders(true);
  if (BantingGameButtons* b = buttons.get()) b->SetSideBtnEnable(true);
}

BantingMyHand* BantingMyHand::Build(platform::GameObject* parent, platform::GameObject* canvas) {
  auto* go = platform::GameObject::Create("BantingMyHand", parent ? parent->transform() : nullptr);
  go->transform()->SetLocalPosition({0, -14, 0});
  auto* hand = go->AddComponent<BantingMyHand>();
  hand->id = "BantingMyHand";
  // Without a given canvas, the first root canvas that is not in world space is used. If there is
  // none either, the hand is built without a warning display and ShowWarningMsg does nothing.
  if (!canvas)
    for (platform::Canvas* c : platform::FindObjectsOfType<platform::Canvas>(true))
      if (c->isRootCanvas() && c->renderMode != platform::RenderMode::WorldSpace) {
        canvas = c->gameObject();
        break;
      }
  if (canvas) {
    auto* bgObject = platform::GameObject::Create("WarningMsgBG", canvas->transform());
    auto* bgRect = bgObject->AddComponent<platform::RectTransform>();
    bgRect->SetAnchoredPosition({0, -90});
    bgRect->SetSizeDelta({560, 56});
    auto* bg = bgObject->AddComponent<platform::Image>();
    bg->sprite = "banting_warning_bg";
    // Starts fully transparent, as does the text; WarningRoutine fades both in.
    bg->color = platform::Color(1, 1, 1, 0);
    // The invisible panel would otherwise catch touches meant for what lies behind it.
    bg->raycastTarget = false;
    auto* textObject = platform::GameObject::Create("WarningMsgText", bgObject->transform());
    auto* textRect = textObject->AddComponent<platform::RectTransform>();
    textRect->SetSizeDelta({540, 48});
    auto* text = textObject->AddComponent<platform::Text>();
    text->fontSize = 24;
    text->alignment = platform::TextAnchor::MiddleCenter;
    text->color = platform::Color(1, 1, 1, 0);
    text->raycastTarget = false;
    textObject->AddComponent<StringKey>()->key = "INDO_BANTING_WARNING_HIGHEST_SINGLE";
    hand->warningMsgBG = bg;
    hand->warningMsgText = text;
  }
  return hand;
}
