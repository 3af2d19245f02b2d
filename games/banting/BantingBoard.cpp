/*
 * Lays registered cards on the table as stacks, animated through Reg or at once through
 * Reg_Instant. Reg appends the stack to cardStackList, sends its cards off one after another
 * through RegCard, and pushes the older stacks away once the first card is down; each landing
 * starts CardEff for that card's sound and picture. The newest stack is the last list entry, and
 * only the entries before it are pushed. Push distances come from the stacks' sibling order, so a
 * new stack must already be the last child of its parent when it is registered.
 */
#include "games/banting/BantingBoard.h"

#include <cmath>
#include <numbers>
#include <typeindex>

#include "core/ResourceContainer.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingPlayerPos.h"
#include "platform/engine/Random.h"
#include "platform/media/KeyframeAnimation.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "shell/tween/CC.h"
#include "table/GameCard.h"
#include "table/TableSupport.h"

using Banting::E_CARD_SIZE;
using Banting::E_PATTERN;
using Banting::E_REGANI;
using platform::Color;
using platform::Coroutine;
using platform::GameObject;
using platform::SpriteRenderer;
using platform::Vector3;

namespace {

constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.0f;
// The table's felt draws at order -1000 of the first layer.
constexpr int kBackgroundOrder = -999;

// Signed angle in (-180, 180] of an angle read back in [0, 360).
float Signed(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }

int SortingOrderOf(const BantingCard* card) {
  const SpriteRenderer* s = card->spr.get();
  return s ? s->sortingOrder : 0;
}

// Waits for a started routine, or one frame when none was started.
platform::Routine WaitFor(Coroutine routine) {
  // An empty handle is normal here: a one-card registration never sets `last`, and a first stack
  // has no older ones to push.
  if (routine) co_await routine;
  else co_await platform::NextFrame{};
}

stCARD Card(int number, int suit) { return GameCardUtils::Make(number, suit); }

// The seat part of a screen position, or none: a position without a seat
// part (or whose id holds only other parts) is not an error here.
const BantingPlayerPos* SeatAt(int position) {
  // Also catches -1, the player index a cleared stack holds. The map is keyed by exact type, which
  // is what makes the static_cast below valid.
  if (position < 0 || position >= static_cast<int>(ResourceContainer::playerstring.size())) return nullptr;
  const auto* parts = ResourceContainer::GetAllByID(ResourceContainer::playerstring[static_cast<std::size_t>(position)]);
  if (!parts) return nullptr;
  auto it = parts->find(std::type_index(typeid(BantingPlayerPos)));
  return it == parts->end() ? nullptr : static_cast<const BantingPlayerPos*>(it->second.get());
}

}  // namespace

// ---- BantingCardStack -------------------------------------------------------

void BantingCardStack::Awake() {
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    // A payload of any other type counts as default data, so the stack does not keep what an
    // earlier use left in it.
    if (v.is<Banting::CardStackData>()) OnPop(v.as<Banting::CardStackData>());
    else OnPop(Banting::CardStackData());
  });
  RegisterMessage("Clear", [this] { Clear(); });
}

void BantingCardStack::SetCardStack(const Banting::CardStackData& info) {
  cardList = info.cardList;
  pattern = static_cast<E_PATTERN>(info.pattern);
  // May still hold 100 or more at this point; RegCard takes the remainder before the value picks
  // an effect.
  regAni = static_cast<E_REGANI>(info.aniIdx);
  playerIdx = info.playerIdx;
}

void BantingCardStack::Back() {
  // The cards go back before the stack does, so a pooled stack holds no card pointers.
  Clear();
  ResourcePool::Push(this);
}

void BantingCardStack::Clear() {
  // Taken first: a card's return re-parents it, which must not touch the list.
  std::vector<BantingCard*> cards;
  cards.swap(cardList);
  for (BantingCard* card : cards)
    if (card) card->Back();
  pattern = E_PATTERN::PT_NULL;
  regAni = E_REGANI::REG_ONECARD;
  playerIdx = -1;
}

int BantingCardStack::Depth() const {
  const platform::Transform* parent = transform()->parent();
  if (!parent) return 0;
  // Counts the siblings after this one: the newest stack has depth 0, the one before it 1. Other
  // objects under the same parent would shift the count.
  return parent->childCount() - transform()->GetSiblingIndex() - 1;
}

Vector3 BantingCardStack::PushOffset(const BantingCard* card) const {
  // Each newer stack cuts the push to 0.3 of the one before. With a stackDistance of 10, depth 1
  // moves a card 1.2 units, depth 2 moves it 0.36 and depth 3 moves it 0.108. The moves add up but
  // never pass about 1.71. A card tilted by 4 degrees is pushed along 6 degrees; one at -8 reads
  // back as 352, which Signed must undo before the factor 1.5.
  const float g = 0.4f * std::pow(0.3f, static_cast<float>(Depth()));
  // The card's up direction were it turned to 1.5 times its own tilt.
  const float z = 1.5f * Signed(card->transform()->localEulerAngles().z) * kDeg2Rad;
  return Vector3(-std::sin(z), std::cos(z), 0) * (g * stackDistance);
}

platform::Routine BantingCardStack::PushedByNewStack(TimeContainer::Stack tcStack) {
  Coroutine last;
  for (BantingCard* card : std::vector<BantingCard*>(cardList)) {
    if (!card) continue;
    const Vector3 offset = PushOffset(card);
    card->SetSortingOrder(SortingOrderOf(card), "Default");
    // A card uses up to two timers, one for the tint and one for the move. Only the last card's
    // move is awaited, so the timers should be of equal length, as MovePreviousCardStacks makes
    // them.
    if (SpriteRenderer* s = card->spr.get()) CC::ColorTween(s, pushedColor, tcStack.Pop());
    last = CC::MoveLocal(card, card->transform()->localPosition() + offset, tcStack.Pop());
  }
  co_await WaitFor(last);
}

void BantingCardStack::PushedByNewStack_Instant() {
  for (BantingCard* card : cardList) {
    if (!card) continue;
    // Uses the same offset as the animated push, so both ways leave the cards in the same places.
    const Vector3 offset = PushOffset(card);
    card->SetSortingOrder(SortingOrderOf(card), "Default");
    if (SpriteRenderer* s = card->spr.get()) s->color = pushedColor;
    card->transform()->SetLocalPosition(card->transform()->localPosition() + offset);
  }
}

platform::Routine BantingCardStack::ClearWithAlpha(TimeContainer::Stack tcStack) {
  Coroutine last;
  // Takes one timer per card. The fade runs on the card itself, and only the last one started is
  // awaited.
  for (BantingCard* card : std::vector<BantingCard*>(cardList))
    if (card) last = card->StartCoroutine(card->ClearWithAlpha(tcStack.Pop()));
  co_await WaitFor(last);
}

platform::Template BantingCardStack::MakeTemplate() {
  return platform::Template("BantingCardStack", [](platform::Transform* parent) {
    auto* root = GameObject::Create("BantingCardStack", parent);
    auto* stack = root->AddComponent<BantingCardStack>();
    stack->pushedColor = Color(0.72f, 0.72f, 0.72f, 1.0f);
    stack->stackDistance = 10.0f;
    return root;
  });
}

// ---- BantingBoard -------------------------------------------------------------

void BantingBoard::PushNewStack(BantingCardStack* cardStack) { cardStackList.push_back(cardStack); }

BantingCardStack* BantingBoard::GetLastCardStack() const {
  return cardStackList.empty() ? nullptr : cardStackList.back();
}

platform::Routine BantingBoard::Reg(BantingCardStack* cardStack, TimeContainer::Stack tcStackCardRotate,
                                    TimeContainer::Stack tcStackCardOpen, TimeContainer::Stack tcStackCardUp,
                                    TimeContainer::Stack tcStackCardDown, TimeContainer::Stack tcStackCardEff,
                                    TimeContainer::Stack tcStackCardEffClear, TimeContainer::Stack tcStackCardDelay) {
  if (!cardStack) co_return;
  PushNewStack(cardStack);
  // A copy, because the routine pauses between cards and Clear may empty the stack's own list
  // meanwhile; `n` and the indices stay valid.
  const std::vector<BantingCard*> cards = cardStack->cardList;
  const int n = static_cast<int>(cards.size());
  const int seat = cardStack->playerIdx;
  Coroutine first;
  Coroutine last;
  for (int i = 0; i < n; ++i) {
    BantingCard* card = cards[static_cast<std::size_t>(i)];
    if (!card) continue;
    const Vector3 midPos = GetRegMidPos(card->transform()->localPosition(), seat, i, n);
    Vector3 endPos;
    Vector3 endRot;
    GetRegEndPosAndRot(endPos, endRot, i, n);
    // The registration emptied the player's hand: these are its last cards.
    const BantingPlayerPos* player = SeatAt(seat);
    const bool bLast = player && player->cardList.empty();
    // The flight is not awaited here; the loop goes on after the delay below, so flights can
    // overlap.
    Coroutine flight = StartCoroutine(RegCard(card, midPos, endPos, endRot, cardStack->pattern, cardStack->regAni, seat,
                                              bLast, tcStackCardRotate, tcStackCardOpen, tcStackCardUp,
                                              tcStackCardDown, tcStackCardEff, tcStackCardEffClear));
    if (i == 0) first = flight;
    else last = flight;
    co_await CC::Wait(card, tcStackCardDelay.Pop());
  }
  // The older stacks give way only when the first card has landed, while later cards may still be
  // in the air. The push itself is not awaited, and neither are the landing effects: Reg ends with
  // the last card's flight.
  if (first) co_await first;
  StartCoroutine(MovePreviousCardStacks());
  co_await WaitFor(last);
}

// Moves one card up to midPos and then down to endPos, with scaling and turning running alongside;
// only the two moves are awaited. A card takes two timers from tcStackCardUp and three from
// tcStackCardDown, so stacks sized for a registration need that many per card.
platform::Routine BantingBoard::RegCard(BantingCard* card, Vector3 midPos, Vector3 endPos, Vector3 endRot,
                                        E_PATTERN pattern, E_REGANI regAni, int playerIdx, bool bLast,
                                        TimeContainer::Stack tcStackCardRotate, TimeContainer::Stack tcStackCardOpen,
                                        TimeContainer::Stack tcStackCardUp, TimeContainer::Stack tcStackCardDown,
                                        TimeContainer::Stack tcStackCardEff,
                                        TimeContainer::Stack tcStackCardEffClear) {
  table::PlayEffect(pattern >= E_PATTERN::PT_STRAIGHT ? "E_CARDMOVE_SP" : "E_CARDMOVE");
  // 100 and more marks the round's last registration; the rest is the animation.
  regAni = static_cast<E_REGANI>(static_cast<int>(regAni) % 100);
  card->ScaleRoutine(bLast ? E_CARD_SIZE::BOARD_LAST : E_CARD_SIZE::BOARD_MID, tcStackCardUp.Pop());
  // Only cards from the other seats are turned over in flight; 0 is the own seat and -1 means no
  // player.
  if (playerIdx != 0 && playerIdx != -1) card->StartCoroutine(card->FlipOpen(tcStackCardRotate.Pop(), tcStackCardOpen));
  co_await CC::MoveLocal(card, midPos, tcStackCardUp.Pop());
  // Returned to its pool during the flight (the table stopped): no landing.
  if (!card->gameObject()->activeInHierarchy()) co_return;
  card->ScaleRoutine(E_CARD_SIZE::BOARD, tcStackCardDown.Pop());
  CC::Rotation(card, endRot, tcStackCardDown.Pop());
  co_await CC::MoveLocal(card, endPos, tcStackCardDown.Pop());
  // Started on the board and not awaited, so the flight counts as finished at landing, however
  // long the effect lasts.
  StartCoroutine(CardEff(card, pattern, regAni, bLast, tcStackCardEff, tcStackCardEffClear.Pop()));
}

// Spreads the cards 0.3 apart around where they are now, by seat. With five cards, seat 1 shifts
// them by -1.2 to 0, seat 2 by -0.6 to 0.6 and seat 3 by 0 to 1.2. Any other seat keeps the
// current position.
Vector3 BantingBoard::GetRegMidPos(Vector3 curPos, int playerIdx, int cardIdx, int cardCount) {
  const float i = static_cast<float>(cardIdx);
  const float spread = static_cast<float>(cardCount - 1);
  switch (playerIdx) {
    case 1: curPos.x += 0.3f * i - 0.3f * spread; break;
    case 2: curPos.x += 0.3f * i - 0.15f * spread; break;
    case 3: curPos.x += 0.3f * i; break;
    default: break;
  }
  return curPos;
}

// Gives a card its resting place relative to the stack; the returned position is the same as
// `pos`. The tilt of up to 4 degrees is drawn anew on each call, so asking twice for one card
// gives different answers when there are fewer than five cards. A count of 0 leaves both at zero.
Vector3 BantingBoard::GetRegEndPosAndRot(Vector3& pos, Vector3& rot, int cardIdx, int cardCount) {
  pos = Vector3(0, 0, 0);
  rot = Vector3(0, 0, 0);
  const float r = platform::Random::Range(0.0f, 4.0f);
  const float i = static_cast<float>(cardIdx);
  if (cardCount == 1) {
    rot.z = r * static_cast<float>(cardRegDir);
  } else if (cardCount >= 2 && cardCount <= 4) {
    // Three cards land at x -1.0, -0.4 and 0.2. Odd indices and the last card tilt by -r, the
    // others by r, so three cards go r, -r, -r, each with its own r.
    pos.x = 0.6f * i - 0.5f * static_cast<float>(cardCount - 1);
    rot.z = (cardIdx == cardCount - 1 || cardIdx % 2 == 1) ? -r : r;
  } else if (cardCount >= 5) {
    // A fan on a circle of radius 8 below the stack's origin, 4 degrees apart.
    const float a = 4.0f * i - 2.0f * static_cast<float>(cardCount - 1);
    // Five cards get angles -8, -4, 0, 4 and 8: the first lies at x about -1.11 and y about -0.08,
    // turned by 8 degrees. Thirteen cards reach from -24 to 24 degrees, where the ends drop by
    // about 0.69; the extra 0.7 lifts them back to about 0.
    pos.x = 8.0f * std::sin(a * kDeg2Rad);
    pos.y = 8.0f * std::cos(a * kDeg2Rad) - 8.0f + (cardCount == 13 ? 0.7f : 0.0f);
    rot.z = -a;
  }
  // Flips on every call, whatever the count, so two single cards in a row lean to opposite sides.
  cardRegDir = -cardRegDir;
  return pos;
}

// Gives -1 for no effect, else the level that picks the picture in regEffSprites, the sound and
// the scale. The pattern is tested before the animation, so a full house gives 2 whatever `regAni`
// is. `regAni` must already be below 100: an unreduced 101 would pass the test for 6 and more.
int BantingBoard::EffectLevel(E_PATTERN pat, E_REGANI regAni) {
  const int p = static_cast<int>(pat);
  if (p >= static_cast<int>(E_PATTERN::PT_NORMAL_SF)) return 3;
  if (pat == E_PATTERN::PT_FULLHOUSE || pat == E_PATTERN::PT_QUADRUPLE) return 2;
  if (pat == E_PATTERN::PT_STRAIGHT_MT || pat == E_PATTERN::PT_FLUSH) return 1;
  return static_cast<int>(regAni) >= 6 ? 0 : -1;
}

const char* BantingBoard::EffectSound(int level) {
  switch (level) {
    case 3: return "E_STRAIGHT_SP";
    case 2: return "E_TRIPLE_SP";
    case 1: return "E_PAIR_SP";
    case 0: return "E_ONECARD_SP";
    default: return "";
  }
}

float BantingBoard::EffectScale(int level) {
  switch (level) {
    case 3: return 2.5f;
    case 2: return 2.0f;
    case 1: return 1.5f;
    default: return 1.0f;
  }
}

platform::Routine BantingBoard::CardEff(BantingCard* card, E_PATTERN pat, E_REGANI regAni, bool bLast,
                                        TimeContainer::Stack tcStack, TimeContainer tcClear) {
  const int level = EffectLevel(pat, regAni);
  platform::Transform* cardTrans = card->transform();
  // The card's place in its stack picks its effect renderer. It also makes the shake and the
  // last-card sounds below happen once per registration, for the first card only.
  const int k = cardTrans->GetSiblingIndex();
  if (!bLast) {
    if (level >= 0) table::PlayEffect(EffectSound(level));
  } else if (k == 0) {
    PlayEarthquakeAnim();
    table::PlayEffect("E_LASTCARD");
    const platform::Transform* stackTrans = cardTrans->parent();
    const BantingCardStack* stack = stackTrans ? stackTrans->GetComponent<BantingCardStack>() : nullptr;
    if (stack && stack->cardList.size() == 13) table::PlayEffect("E_ALLCARD");
  }
  // The sounds above have already played by now; a card without a number gets no picture. The next
  // two checks keep level -1 and a place beyond the renderers from being used as an index.
  if (card->info.nNO == 0) co_return;
  if (!bLast && level < 0) co_return;
  if (k < 0 || k >= static_cast<int>(regEffList.size())) co_return;
  SpriteRenderer* eff = regEffList[static_cast<std::size_t>(k)].get();
  if (!eff) co_return;
  if (bLast) {
    if (!lastRegEffSprites.empty()) eff->sprite = lastRegEffSprites.front();
  } else if (level < static_cast<int>(regEffSprites.size())) {
    eff->sprite = regEffSprites[static_cast<std::size_t>(level)];
  }
  // An earlier fade or Clear left the renderer transparent, so its colour must be restored before
  // it is shown again.
  eff->color = Color::white();
  // Twenty below the card's own order, which puts the picture behind the card when both are in the
  // same layer.
  eff->sortingOrder = SortingOrderOf(card) - 20;
  eff->sortingLayerName = "Default";
  platform::Transform* effTrans = eff->transform();
  effTrans->SetLocalEulerAngles(cardTrans->localEulerAngles());
  effTrans->SetLocalPosition(cardTrans->localPosition());
  effTrans->SetLocalScale(Vector3(1, 1, 1));
  eff->gameObject()->SetActive(true);

  if (bLast) {
    table::PlayEffect("E_BOMB");
    co_await LastCardEffRoutine(eff, tcStack);
    // Holds the final picture for up to 15 more timers, but skips the waits once the card is
    // inactive. With the five pictures Build sets, a last card takes 5 + 15 = 20 timers from
    // tcStack; an ordinary effect takes one.
    for (int i = 0; i < 15; ++i)
      if (card->gameObject()->activeInHierarchy()) co_await CC::Wait(this, tcStack.Pop());
    co_await CC::AlphaTween(eff, 0.0f, std::move(tcClear));
  } else {
    const float s = EffectScale(level);
    CC::Scale(eff, Vector3(s, s, 1), tcStack.Pop());
    co_await CC::AlphaTween(eff, 0.0f, std::move(tcClear));
  }
  eff->gameObject()->SetActive(false);
}

platform::Routine BantingBoard::LastCardEffRoutine(SpriteRenderer* eff, TimeContainer::Stack tcStack) {
  const std::size_t count = lastRegEffSprites.size();
  for (std::size_t i = 0; i < count; ++i) {
    eff->sprite = lastRegEffSprites[i];
    // Only the final picture is shifted, and the shift adds to the position CardEff has just set
    // from the card.
    if (i + 1 == count) {
      platform::Transform* t = eff->transform();
      t->SetLocalPosition(t->localPosition() + Vector3(-0.2f, 0.36f, 0));
    }
    co_await CC::Wait(this, tcStack.Pop());
  }
}

platform::Routine BantingBoard::MovePreviousCardStacks() {
  Coroutine last;
  const std::vector<BantingCardStack*> stacks = cardStackList;
  // Written as i + 1 < size so that an empty list does not wrap the unsigned count; the newest
  // stack is left out.
  for (std::size_t i = 0; i + 1 < stacks.size(); ++i) {
    BantingCardStack* stack = stacks[i];
    if (!stack) continue;
    // Two timers per card, for tint and move: a five-card stack gets ten of 0.2 seconds.
    TimeContainer::Stack timers(static_cast<int>(2 * stack->cardList.size()), 0.2f, "CardStack");
    last = stack->StartCoroutine(stack->PushedByNewStack(timers));
  }
  co_await WaitFor(last);
}

void BantingBoard::PlayEarthquakeAnim() {
  if (platform::Animation* shake = earthquake.get()) shake->Play(kEarthquakeClip);
}

// Places the cards without flight, sound or effect. They must already be children of the stack,
// since the positions are local; scale and drawing order are left to the caller.
void BantingBoard::Reg_Instant(BantingCardStack* cardStack) {
  if (!cardStack) return;
  PushNewStack(cardStack);
  const int n = static_cast<int>(cardStack->cardList.size());
  for (int i = 0; i < n; ++i) {
    BantingCard* card = cardStack->cardList[static_cast<std::size_t>(i)];
    Vector3 pos;
    Vector3 rot;
    // Called before the null check, so an empty entry still takes its turn in flipping cardRegDir.
    GetRegEndPosAndRot(pos, rot, i, n);
    if (!card) continue;
    card->transform()->SetLocalPosition(pos);
    card->transform()->SetLocalEulerAngles(rot);
  }
  MovePreviousCardStacks_Instant();
}

void BantingBoard::MovePreviousCardStacks_Instant() {
  for (std::size_t i = 0; i + 1 < cardStackList.size(); ++i)
    if (BantingCardStack* stack = cardStackList[i]) stack->PushedByNewStack_Instant();
}

void BantingBoard::Clear() {
  ResourcePool::ClearAll<BantingCardStack>();
  cardStackList.clear();
  // Hides the pictures by alpha alone; their objects may stay active until a running CardEff
  // switches them off.
  for (const auto& ref : regEffList)
    if (SpriteRenderer* eff = ref.get()) eff->color = Color(1, 1, 1, 0);
  cardSortingOrder = 100;
  bFinished = false;
}

platform::Routine BantingBoard::ClearWithAlpha(TimeContainer::Stack tcStack) {
  std::vector<BantingCardStack*> stacks;
  // Emptied before the fade, so GetLastCardStack finds none of the fading stacks. Clear runs only
  // after the last started fade has ended.
  stacks.swap(cardStackList);
  cardSortingOrder = 100;
  Coroutine last;
  for (BantingCardStack* stack : stacks)
    if (stack) last = stack->StartCoroutine(stack->ClearWithAlpha(tcStack));
  co_await WaitFor(last);
  Clear();
}

// ---- Debug fabricators --------------------------------------------------------

void BantingBoard::TestRegCards(const st41_REGCARD& reg) {
  auto* stack = ResourcePool::Pop<BantingCardStack>(Banting::CardStackData());
  platform::Transform* stackTrans = stack->transform();
  stackTrans->SetParent(cardStackTrans.get(), false);
  stackTrans->SetLocalPosition(Vector3(0, 0, 0));
  stackTrans->SetLocalScale(Vector3(1, 1, 1));
  for (const stCARD& info : reg.lCARDS) {
    auto* card = ResourcePool::Pop<BantingCard>(info);
    // The counter rises with each card, so later cards draw over earlier ones, across stacks too,
    // until Clear sets it back to 100.
    card->SetSortingOrder(cardSortingOrder++, "World");
    card->SetScale(E_CARD_SIZE::BOARD);
    card->transform()->SetParent(stackTrans, true);
    stack->cardList.push_back(card);
  }
  stack->pattern = static_cast<E_PATTERN>(reg.nPATTERN);
  // The animation and seat are fixed values here; Reg_Instant reads neither.
  stack->regAni = E_REGANI::REG_ONECARD;
  stack->playerIdx = 0;
  Reg_Instant(stack);
}

namespace {

st41_REGCARD Fixed(std::vector<stCARD> cards, E_PATTERN pattern) {
  st41_REGCARD reg;
  reg.lCARDS = std::move(cards);
  reg.nPATTERN = static_cast<int>(pattern);
  return reg;
}

}  // namespace

// `type` is the suit and `num` the number, the reverse of the order Card takes them in.
void BantingBoard::TestRegCard(int type, int num) {
  TestRegCards(Fixed({Card(num, type)}, E_PATTERN::PT_SINGLE));
}

void BantingBoard::TestRegCards_Straight() {
  TestRegCards(Fixed({Card(3, 1), Card(4, 2), Card(5, 3), Card(6, 4), Card(7, 1)}, E_PATTERN::PT_STRAIGHT));
}

void BantingBoard::TestRegCards_Flush() {
  TestRegCards(Fixed({Card(2, 3), Card(5, 3), Card(8, 3), Card(11, 3), Card(13, 3)}, E_PATTERN::PT_FLUSH));
}

void BantingBoard::TestRegCards_FullHouse() {
  TestRegCards(Fixed({Card(9, 1), Card(9, 2), Card(9, 4), Card(4, 3), Card(4, 4)}, E_PATTERN::PT_FULLHOUSE));
}

void BantingBoard::TestRegCards_StraightFlush() {
  TestRegCards(Fixed({Card(5, 2), Card(6, 2), Card(7, 2), Card(8, 2), Card(9, 2)}, E_PATTERN::PT_NORMAL_SF));
}

void BantingBoard::TestRegCards_RoyalStraightFlush() {
  TestRegCards(Fixed({Card(10, 4), Card(11, 4), Card(12, 4), Card(13, 4), Card(1, 4)}, E_PATTERN::PT_ROYAL_SF));
}

void BantingBoard::TestRegCards_DS() {
  std::vector<stCARD> cards;
  // The suits cycle with the number: 1 gets suit 2, 3 gets 4, 4 gets 1 and 13 gets 2. Thirteen
  // cards also reach the raised fan in GetRegEndPosAndRot.
  for (int number = 1; number <= 13; ++number) cards.push_back(Card(number, number % 4 + 1));
  TestRegCards(Fixed(std::move(cards), E_PATTERN::PT_STRAIGHT13));
}

// ---- Scene objects ------------------------------------------------------------

BantingBoard* BantingBoard::Build(GameObject* parent) {
  GameObject* go = GameObject::Create("BantingBoard", parent);
  auto* board = go->AddComponent<BantingBoard>();
  board->id = "BantingBoard";
  board->cardStackTrans = GameObject::Create("CardStacks", go)->transform();
  // The effects share the stacks' space but not their parent, so a stack's
  // sibling index stays its registration order.
  GameObject* effects = GameObject::Create("RegEffects", go);
  // One renderer for each place in a stack of up to 13 cards, both inactive and transparent until
  // CardEff uses it.
  for (int i = 0; i < 13; ++i) {
    GameObject* effObject = GameObject::Create("RegEff" + std::to_string(i), effects);
    auto* eff = effObject->AddComponent<SpriteRenderer>();
    eff->drawMode = platform::SpriteDrawMode::Sliced;
    eff->size = {9, 12};
    eff->sortingLayerName = "Default";
    eff->color = Color(1, 1, 1, 0);
    effObject->SetActive(false);
    board->regEffList.emplace_back(eff);
  }
  // The order matters: EffectLevel's result is the index, so level 0 shows the first picture and
  // level 3 the fourth.
  board->regEffSprites = {"banting_regeff_1", "banting_regeff_2", "banting_regeff_3", "banting_regeff_4"};
  board->lastRegEffSprites = {"banting_lasteff_1", "banting_lasteff_2", "banting_lasteff_3", "banting_lasteff_4",
                              "banting_lasteff_5"};
  auto* shake = go->AddComponent<platform::Animation>();
  shake->AddClip(platform::ClipData{kEarthquakeClip, 0.5f, false, {}});
  shake->clip = kEarthquakeClip;
  board->earthquake = shake;
  board->cardStackPushTime = 0.05f;
  return board;
}

// ---- BantingBG ----------------------------------------------------------------

void BantingBG::Update() {
  const platform::RectTransform* rect = canvasRect.get();
  SpriteRenderer* sprite = bg.get();
  if (!rect || !sprite) return;
  const float v = rect->sizeDelta().x * scale;
  // Polled on each update, but the sprite is resized only when the canvas width or the scale has
  // changed. The height stays 7.2.
  if (v == m_currentValue) return;
  m_currentValue = v;
  sprite->size = platform::Vector2(v, 7.2f);
}

BantingBG* BantingBG::Build(GameObject* parent, platform::RectTransform* rect) {
  GameObject* go = GameObject::Create("BantingBG", parent);
  auto* stretcher = go->AddComponent<BantingBG>();
  auto* sprite = go->AddComponent<SpriteRenderer>();
  sprite->sprite = "banting_bg";
  sprite->drawMode = platform::SpriteDrawMode::Tiled;
  // The table's own background: on the first layer, above only the felt, so
  // every card, stack, pad and seat view draws over it.
  sprite->sortingLayerName = "Default";
  sprite->sortingOrder = kBackgroundOrder;
  stretcher->bg = sprite;
  stretcher->canvasRect = rect;
  return stretcher;
}
