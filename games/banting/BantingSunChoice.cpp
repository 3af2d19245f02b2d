/*
 * Runs a row of face-down cards from which the seats pick one each. A press only sends the card's
 * index to the server; nothing changes on screen until ChoiceCardSelect receives the revealed
 * pick, checks it, turns the card over and ranks it against the best pick so far. The row's
 * delayed reveal and each card's turn-over run as coroutines, which Hide and Clear stop before
 * resetting the cards. Cards rest transparent and inactive between uses, so Reveal has to activate
 * them before fading them in.
 */
#include "games/banting/BantingSunChoice.h"

#include <string>

#include "games/banting/BantingPlayerPos.h"
#include "games/banting/BantingSendPk.h"
#include "games/banting/BantingTimer.h"
#include "platform/engine/Chain.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Physics.h"
#include "shell/tween/CC.h"
#include "table/GameCard.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// The resting angle. The two 90° turns of CardOpen take a card from 180° through 270°, edge-on, to
// 360°, face to the front.
const Vector3 kBackUp{0, 180, 0};

// Waits out one container inside the calling routine, which therefore goes on
// in the frame the container ends.
platform::Routine WaitFor(TimeContainer tc) {
  return CC::TweenRoutine<std::nullptr_t, std::nullptr_t>(nullptr, {}, {}, {}, {}, std::move(tc));
}

constexpr float kCardStep = 15.0f;  // one card width and a gap
constexpr float kPromptY = 14.0f;

// Must hold before a record reaches FaceOf, whose index covers the 52 faces only for these ranges.
bool KnownCard(const stCARD& card) { return card.nNO >= 1 && card.nNO <= 13 && card.nTYPE >= 1 && card.nTYPE <= 4; }

// The face picture of a card: index number + 13 × (suit − 1).
std::string FaceOf(const stCARD& card) {
  // Number 1 of suit 1 gives 1, number 5 of suit 3 gives 5 + 26 = 31, and number 13 of suit 4
  // gives 52.
  const int index = card.nNO + 13 * (card.nTYPE - 1);
  if (GameCardManager* cards = GameCardManager::Instance()) return cards->GetCardImage(index);
  return std::to_string(index);
}

std::string BackPicture() {
  if (GameCardManager* cards = GameCardManager::Instance()) return cards->back;
  return "53";
}

// Inside BantingSunChoice the member Show hides this helper, so the row switches its prompt with
// SetActive directly.
void Show(const platform::Ref<platform::SpriteRenderer>& sprite, bool on) {
  if (platform::SpriteRenderer* s = sprite.get()) s->gameObject()->SetActive(on);
}

platform::SpriteRenderer* MakeSprite(const std::string& name, GameObject* parent, const std::string& picture,
                                     Vector3 at, platform::Vector2 size, int order) {
  platform::SpriteRenderer* sprite = table::WorldSprite(parent, name, picture, "Default", order, size);
  sprite->transform()->SetLocalPosition(at);
  return sprite;
}

}  // namespace

// ---- One choice card ------------------------------------------------------------

void BantingSunChoiceCard::OnPointerDown(platform::PointerEventData&) { OnSelect(); }

void BantingSunChoiceCard::OnSelect() {
  // Every press asks again; the server refuses a second pick or a taken card.
  Banting::Banting_SendPK::ReqChoiceCard(transform()->GetSiblingIndex());
}

void BantingSunChoiceCard::Open(int idx, const stCARD& cardInfo) {
  // The record is known from the pick on, so the pick can be ranked at once;
  // the face appears when the card stands edge-on.
  info = cardInfo;
  // Seat 0 is the own seat on screen, so another player's pick gets the arrow but no frame.
  Show(select, idx == 0);
  if (platform::SpriteRenderer* a = arrow.get()) {
    // An index without a picture leaves the arrow's previous picture in place.
    if (idx >= 0 && static_cast<std::size_t>(idx) < arrowSprites.size()) a->sprite = arrowSprites[static_cast<std::size_t>(idx)];
    a->gameObject()->SetActive(true);
  }
  // With openTime at 0.4 each half turn takes 0.2 seconds.
  const float half = openTime / 2;
  StartCoroutine(CardOpen(idx, cardInfo, TimeContainer("CHOICECARD", half, false),
                          TimeContainer("CHOICECARD", half, false)));
}

platform::Routine BantingSunChoiceCard::CardOpen(int, stCARD cardInfo, TimeContainer tc1, TimeContainer tc2) {
  // When no coroutine comes back there is nothing to wait for, and the routine goes straight on,
  // so the face is still set.
  if (platform::Coroutine turn = CC::RotationRelative(this, Vector3(0, 90, 0), tc1)) co_await turn;
  SetCard(cardInfo);
  if (platform::Coroutine turn = CC::RotationRelative(this, Vector3(0, 90, 0), tc2)) co_await turn;
}

void BantingSunChoiceCard::SetWin() {
  if (platform::SpriteRenderer* s = spr.get()) s->color = platform::Color::white();
}

// Like SetWin this replaces the whole colour, alpha included, so a ranked card is opaque whatever
// its fade had reached.
void BantingSunChoiceCard::SetLose() {
  if (platform::SpriteRenderer* s = spr.get()) s->color = loseColor;
}

void BantingSunChoiceCard::SetCard(const stCARD& cardInfo) {
  info = cardInfo;
  if (platform::SpriteRenderer* s = spr.get()) s->sprite = FaceOf(cardInfo);
}

void BantingSunChoiceCard::Clear() {
  // Has to come first: a turn-over still running would put the face and the record back on the
  // card after the reset.
  StopAllCoroutines();
  info.reset();
  if (platform::BoxCollider2D* c = col.get()) c->SetEnabled(true);
  if (platform::SpriteRenderer* s = spr.get()) {
    s->sprite = BackPicture();
    s->color = platform::Color(1, 1, 1, 0);
  }
  Show(select, false);
  Show(arrow, false);
  transform()->SetLocalEulerAngles(kBackUp);
}

// Number 13 of suit 1 beats number 12 of suit 4, and between two sevens suit 3 beats suit 2. Two
// identical records give false. The first pick of a row wins through the guard, because there is
// no top card yet.
bool BantingSunChoiceCardUtil::Compare(const BantingSunChoiceCard* card1, const BantingSunChoiceCard* card2) {
  if (!card1 || !card2 || !card1->info || !card2->info) return true;
  if (card1->info->nNO != card2->info->nNO) return card2->info->nNO < card1->info->nNO;
  return card2->info->nTYPE < card1->info->nTYPE;
}

// ---- The row --------------------------------------------------------------------

void BantingSunChoice::Show(TimeContainer tcDelay, TimeContainer::Stack tcStack) {
  // The chain runs on the row, and its steps hold their own copies of the containers because Show
  // returns before the delay is over.
  platform::StartChain(this)
      .Play([this, tcDelay] { return WaitDelay(tcDelay); })
      .Call([this, tcStack] { Reveal(tcStack); });
}

platform::Routine BantingSunChoice::WaitDelay(TimeContainer tcDelay) {
  co_await WaitFor(tcDelay);
}

void BantingSunChoice::Reveal(TimeContainer::Stack tcStack) {
  for (const auto& ref : cardList) {
    BantingSunChoiceCard* card = ref.get();
    if (!card) continue;
    card->gameObject()->SetActive(true);
    // Each card takes the next container in row order, which lets the stack stagger the fades. A
    // skipped card takes none. The fades are started without waiting, so the prompt appears in
    // this same call.
    if (platform::SpriteRenderer* s = card->spr.get()) CC::AlphaTween(s, 1.0f, tcStack.Pop());
  }
  if (platform::SpriteRenderer* prompt = text.get()) prompt->gameObject()->SetActive(true);
}

void BantingSunChoice::ChoiceCardSelect(const R_41_CHOICE_CARD& info) {
  const int choice = info.nCHOICE;
  // The sign is tested before the cast, since -1 as a size_t would become a huge index, and the
  // bounds before the element is read.
  if (choice < 0 || static_cast<std::size_t>(choice) >= cardList.size() || !cardList[static_cast<std::size_t>(choice)]) {
    platform::Log::Warning("banting: a pick names choice card " + std::to_string(choice) + " of a row of " +
                           std::to_string(cardList.size()) + "; ignored");
    return;
  }
  if (!KnownCard(info.stCARD)) {
    platform::Log::Warning("banting: a pick reveals the unknown card " + std::to_string(info.stCARD.nNO) + "/" +
                           std::to_string(info.stCARD.nTYPE) + "; ignored");
    return;
  }
  // A serial can be turned into a screen seat only once the table size and the own serial are
  // known; until then -1 sends the pick to the rejection below.
  const int seat = GameUtils::st_maxPlayer == -1 || GameUtils::st_mySerial == -1
                       ? -1
                       : GameUtils::ConvertToRoomIdx(info.stUSER.nSERIAL);
  if (seat < 0 || seat > 3) {
    platform::Log::Warning("banting: a pick by serial " + std::to_string(info.stUSER.nSERIAL) +
                           " that has no seat; ignored");
    return;
  }

  table::PlayEffect("E_CARDMOVE", 1.0f);
  // The seat has made its pick, so its countdown ends here.
  if (BantingPlayerPos* pos = BantingPlayerPos::At(seat))
    if (BantingTimer* ring = pos->timer.get()) ring->Clear();

  BantingSunChoiceCard* card = cardList[static_cast<std::size_t>(choice)].get();
  // Open stores the record at once, before the turn-over ends, and the comparison below depends on
  // it.
  card->Open(seat, info.stCARD);
  if (!BantingSunChoiceCardUtil::Compare(card, topCard.get())) {
    card->SetLose();
    return;
  }
  // With 12 of suit 2 on top, a pick of 12 of suit 3 arrives here: the old card dims and the new
  // one takes its place.
  if (BantingSunChoiceCard* previous = topCard.get(); previous && previous != card) previous->SetLose();
  topCard = card;
  card->SetWin();
}

void BantingSunChoice::Hide() {
  // A reveal still waiting for its delay would show the row again.
  StopAllCoroutines();
  for (const auto& ref : cardList) {
    if (BantingSunChoiceCard* card = ref.get()) {
      card->Clear();
      card->gameObject()->SetActive(false);
    }
  }
  if (platform::SpriteRenderer* prompt = text.get()) prompt->gameObject()->SetActive(false);
}

void BantingSunChoice::Clear() {
  Hide();
  // Without this the next row's first pick would dim the card that won the last one.
  topCard.reset();
}

BantingSunChoice* BantingSunChoice::Build(GameObject* parent) {
  GameObject* root = GameObject::Create("BantingSunChoice", parent);
  auto* row = root->AddComponent<BantingSunChoice>();
  row->id = kId;
  const platform::Vector2 cardSize = GameCard::GetSize();
  for (int i = 0; i < kCardCount; ++i) {
    GameObject* go = GameObject::Create("ChoiceCard" + std::to_string(i), root);
    // Centres the row on its root: four cards stand at -22.5, -7.5, 7.5 and 22.5.
    go->transform()->SetLocalPosition({(static_cast<float>(i) - (kCardCount - 1) / 2.0f) * kCardStep, 0, 0});
    auto* picture = go->AddComponent<platform::SpriteRenderer>();
    picture->sprite = BackPicture();
    picture->drawMode = platform::SpriteDrawMode::Sliced;
    picture->size = cardSize;
    picture->sortingLayerName = "Default";
    picture->sortingOrder = 50;
    auto* card = go->AddComponent<BantingSunChoiceCard>();
    card->spr = picture;
    auto* collider = go->AddComponent<platform::BoxCollider2D>();
    collider->size = cardSize;
    card->col = collider;
    // One unit larger than the card and one order below it, so the frame shows as a half-unit
    // border around the picture.
    card->select = MakeSprite("Select", go, "banting_choice_select", {}, cardSize + platform::Vector2(1, 1), 49);
    card->arrow = MakeSprite("Arrow", go, "banting_choice_arrow_0", {0, -cardSize.y / 2 - 3, 0}, {4, 4}, 51);
    card->arrowSprites = {"banting_choice_arrow_0", "banting_choice_arrow_1", "banting_choice_arrow_2",
                          "banting_choice_arrow_3"};
    row->cardList.emplace_back(card);
  }
  // Created after the cards so that their sibling indices stay 0 to 3, matching the cardList
  // positions that picks refer to.
  row->text = MakeSprite("ChoiceText", root, "banting_choice_text", {0, kPromptY, 0}, {40, 5}, 52);
  // Brings the new row into its resting state, hidden with backs up, until Show is called.
  row->Clear();
  return row;
}
