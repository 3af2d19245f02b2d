/*
 * Gives the hand's cards their movement, their lost shading and their way back to the pool, and
 * keeps an opponent's face-down group looking busy. MakeTemplate builds a card as one root with
 * picture, collider, highlight and touch part. For an opponent, Init sets IsFake and starts
 * CardMove, which makes two random cards trade places in each cycle. It reads the flag only at the
 * end of a cycle, so SetFake(false) lets a started swap finish, while Clear stops it on the spot.
 */
#include "games/darez/DarezCards.h"

#include <charconv>

#include "core/ResourcePool.h"
#include "games/darez/DarezMyCardMod.h"
#include "platform/engine/Random.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Physics.h"
#include "shell/tween/CC.h"
#include "table/TableSupport.h"

namespace {

constexpr float kFakeMove = 0.2f;
constexpr float kFakePause = 1.0f;
// Upper end of the extra pause. One cycle takes 0.2 + 1 + (0 to 2) seconds, so between 1.2 and
// 3.2.
constexpr float kFakeRandomPause = 2.0f;
const platform::Color kLost(0.5f, 0.5f, 0.5f, 1.0f);
// Half the framework's card size: the table's camera shows 80 units high.
const platform::Vector2 kCardSize(GameCard::GetSize().x / 2, GameCard::GetSize().y / 2);

}  // namespace

// Reads the leading digits of the picture's name: "53" gives 53. A name that starts with no digit
// leaves the value at 0, the same result as having no picture.
int DarezGameCard::CardValue() const {
  const platform::SpriteRenderer* sprite = render.get();
  if (!sprite) return 0;
  int value = 0;
  const std::string& name = sprite->sprite;
  std::from_chars(name.data(), name.data() + name.size(), value);
  return value;
}

void DarezGameCard::OnPop(const stCARD& cardIdx) { SetCardIdx(cardIdx); }

void DarezGameCard::SetCardIdx(const stCARD& cardInfo) {
  GameCard::SetCardIdx(cardInfo);
  // Only the back, number 53, gets the half turn about y. For a face the angles stay as the base
  // call leaves them.
  if (cardInfo.nNO == 53) transform()->SetLocalEulerAngles({0, 180, 0});
}

platform::Coroutine DarezGameCard::MoveAndDepth(platform::Vector3 endPos, int endDepth, TimeContainer move,
                                                TimeContainer wait) {
  return StartCoroutine(MoveAndDepthRoutine(endPos, endDepth, std::move(move), std::move(wait)));
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references could dangle while it waits.
platform::Routine DarezGameCard::MoveAndDepthRoutine(platform::Vector3 endPos, int endDepth, TimeContainer move,
                                                     TimeContainer wait) {
  // The move is not awaited, so it runs beside the wait. With a move of 0.3 s and a wait of 0.1 s
  // the new drawing order comes a third of the way through the move.
  CC::Move(this, endPos, std::move(move));
  co_await CC::Wait(this, std::move(wait));
  SetOrderInLayer(endDepth);
}

platform::Coroutine DarezGameCard::Lose(TimeContainer tc) {
  platform::SpriteRenderer* sprite = render.get();
  // Without a picture the caller gets an empty handle, which has to be tested before it is
  // awaited.
  if (!sprite) return {};
  return CC::ColorTween(sprite, kLost, std::move(tc));
}

void DarezGameCard::Back() {
  Clear();
  if (DarezCard* touch = card.get()) touch->Clear();
  // Pushed last: from here the card can be dealt again, so its own state and the touch part's must
  // already be cleared.
  ResourcePool::Push(this);
}

void DarezGameCard::AlphaBack(float time) {
  // Nobody can see a card fade that is not active in the scene, so it goes back at once.
  if (!gameObject()->activeInHierarchy()) {
    Back();
    return;
  }
  StartCoroutine(AlphaBackRoutine(time));
}

platform::Routine DarezGameCard::AlphaBackRoutine(float time) {
  // The await keeps the card out of the pool until the fade has ended; otherwise the fade could go
  // on over a card already dealt again.
  if (platform::SpriteRenderer* sprite = render.get()) co_await CC::AlphaTween(sprite, 0.0f, TimeContainer(time));
  Back();
}

platform::Template DarezGameCard::MakeTemplate() {
  return platform::Template("DarezGameCard", [](platform::Transform* parent) {
    auto* root = platform::GameObject::Create("DarezGameCard", parent);
    // The picture is drawn at the seat's card size; the deal scales it up for
    // the arranging screen and down for the opponents' seats.
    auto picture = [](platform::SpriteRenderer* s) {
      s->sortingLayerName = "World";
      s->drawMode = platform::SpriteDrawMode::Sliced;
      s->size = kCardSize;
    };
    auto* sprite = root->AddComponent<platform::SpriteRenderer>();
    picture(sprite);
    auto* collider = root->AddComponent<platform::BoxCollider2D>();
    collider->size = kCardSize;
    auto* card = root->AddComponent<DarezGameCard>();
    card->render = sprite;
    auto* select = platform::GameObject::Create("Select", root)->AddComponent<platform::SpriteRenderer>();
    select->sprite = "card_select";
    picture(select);
    select->color = platform::Color::clear();
    card->select = select;
    auto* touch = root->AddComponent<DarezCard>();
    auto* mark = platform::GameObject::Create("Selected", root)->AddComponent<platform::SpriteRenderer>();
    mark->sprite = "card_selected";
    picture(mark);
    mark->color = platform::Color::clear();
    touch->selectedEffect = mark;
    // This link is how Back clears the touch part and how the arranging start switches its input.
    card->card = touch;
    return root;
  });
}

void DarezOtherUserCardMod::Init() {
  IsFake = true;
  // If an earlier motion is still running, no second one starts; the flag set above simply keeps
  // it going.
  MoveFakeRoutine(true);
}

void DarezOtherUserCardMod::SetFake(bool enalbe) {
  IsFake = enalbe;
  // A seat without cards in the hand (an empty seat) shows no done mark.
  if (platform::SpriteRenderer* done = EndImage.get()) done->gameObject()->SetActive(!enalbe && !_cards.empty());
}

void DarezOtherUserCardMod::AddCard(DarezGameCard* card) {
  card->transform()->SetParent(transform());
  // A card's index here also picks its slot and its drawing order in CardMove, so cards must be
  // added in slot order.
  _cards.emplace_back(card);
}

void DarezOtherUserCardMod::Clear() {
  if (platform::SpriteRenderer* done = EndImage.get()) done->gameObject()->SetActive(false);
  // The cards went back to the pool with the table's clean-up: the motion
  // ends with them.
  IsFake = false;
  // Stopped before the list is emptied: a cycle resumed afterwards would swap entries that no
  // longer exist.
  if (motion_.running()) StopCoroutine(motion_);
  _cards.clear();
}

void DarezOtherUserCardMod::MoveFakeRoutine(bool go) {
  // One motion at a time: a cycle still running goes on by itself while
  // IsFake is set (stopping it would leave two cards between slots).
  if (!go || motion_.running()) return;
  motion_ = StartCoroutine(CardMove());
}

// Both indices must lie inside _cards; CardMove draws them below its size.
void DarezOtherUserCardMod::SwapCard(int a, int b) {
  std::swap(_cards[static_cast<std::size_t>(a)], _cards[static_cast<std::size_t>(b)]);
}

platform::Routine DarezOtherUserCardMod::CardMove() {
  while (true) {
    // The shorter list sets the range, so an index that is drawn has both a card and a slot. Fewer
    // than two leave no pair, and the motion ends.
    const int count = static_cast<int>(std::min(_cards.size(), cardSlotPositionList.size()));
    if (count < 2) co_return;
    const int p = platform::Random::Range(0, count);
    // Drawn from one value fewer and then stepped over p, so q is never p and the other cards are
    // equally likely. With 13 cards and p = 4, a drawn 4 becomes 5 and a drawn 11 becomes 12.
    int q = platform::Random::Range(0, count - 1);
    if (q >= p) ++q;
    // Two containers for the moves and one for the wait, all of the same length, so the wait lasts
    // as long as the glide.
    TimeContainer::Stack glide(3, kFakeMove, FAKE_MOVE_TIME_ID);
    DarezGameCard* cardP = _cards[static_cast<std::size_t>(p)].get();
    DarezGameCard* cardQ = _cards[static_cast<std::size_t>(q)].get();
    platform::Transform* slotP = cardSlotPositionList[static_cast<std::size_t>(p)].get();
    platform::Transform* slotQ = cardSlotPositionList[static_cast<std::size_t>(q)].get();
    if (!cardP || !cardQ || !slotP || !slotQ) co_return;
    const TimeContainer first = glide.Pop();
    const TimeContainer second = glide.Pop();
    const TimeContainer third = glide.Pop();
    CC::Move(cardP, slotQ->position(), first);
    CC::Move(cardQ, slotP->position(), second);
    TimeContainer pause(FAKE_MOVE_TIME_ID, kFakePause, false);
    TimeContainer randomPause(FAKE_MOVE_TIME_ID, platform::Random::Range(0.0f, kFakeRandomPause), false);
    // Each card takes the drawing order of the slot it glides to, so it overlaps its new
    // neighbours as the card there did.
    cardP->SetOrderInLayer(depth[static_cast<std::size_t>(q)]);
    cardQ->SetOrderInLayer(depth[static_cast<std::size_t>(p)]);
    SwapCard(p, q);
    table::PlayEffect("e_card", 1.0f);
    co_await CC::Wait(this, third);
    // The backs all look alike: the two cards go back to their own slots at
    // once, and the player has seen two cards trade places.
    SwapCard(p, q);
    cardP->transform()->SetPosition(slotP->position());
    cardQ->transform()->SetPosition(slotQ->position());
    cardP->SetOrderInLayer(depth[static_cast<std::size_t>(p)]);
    cardQ->SetOrderInLayer(depth[static_cast<std::size_t>(q)]);
    co_await CC::Wait(this, pause);
    co_await CC::Wait(this, randomPause);
    // Tested only here, after the cards are back in their own slots, so ending this way leaves the
    // group in order.
    if (!IsFake) co_return;
  }
}
