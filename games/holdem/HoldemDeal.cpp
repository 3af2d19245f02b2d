/*
 * Plays the hand's card scenes as timed actions: the hole cards, the community cards and the
 * showdown. The constructors reserve stacks of durations and add them up, so an action's length is
 * known before it runs; ActionRoutine then takes durations from those stacks. Cards come from the
 * shared pool and are remembered in the seat's HoldemPos or on the board, where later actions find
 * them. BuildHoldemDeal has to run before a Divide is constructed, because that constructor reads
 * its flight and pause times from the TimeDictionary filled there.
 */
#include "games/holdem/HoldemDeal.h"

#include <algorithm>

#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/TimeDictionary.h"
#include "games/holdem/HoldemCard.h"
#include "games/holdem/HoldemJokbo.h"
#include "games/holdem/HoldemMyCard.h"
#include "games/holdem/HoldemPlayer.h"
#include "games/holdem/HoldemTurn.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "shell/tween/CC.h"
#include "shell/tween/CommonCurve.h"
#include "shell/ui/UiBuild.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"
#include "table/TableWidgets.h"

namespace Holdem_UGUI {

namespace {

using platform::Ref;
using platform::Vector3;

const Vector3 kParked{500, 500, 500};

// Gives null when no view is shown at the position or the view has no HoldemPlayer, so callers
// test the result.
HoldemPlayer* MarksAt(int position) {
  GamePlayer* view = GamePlayer::Shown(position);
  return view ? view->gameObject()->GetComponent<HoldemPlayer>() : nullptr;
}

// The seat at position 0 is the own player's (a spectator sees an ordinary seat there).
bool IsOwnSeat(int position) {
  // Position 0 alone is not enough; the nick decides whether the cards there may be handled as the
  // own hand.
  if (position != 0) return false;
  GamePlayer* view = GamePlayer::Shown(0);
  return view && table::IsOwnNick(view->Nick());
}

void OffEveryBetType() {
  for (HoldemPlayer* marks : platform::FindObjectsOfType<HoldemPlayer>(false))
    if (marks->bPlaying) marks->OffBetType();
}

HoldemCard* TakeBack() {
  // The pool is checked before Pop, so running out ends in a warning and a null card instead of a
  // request to an empty pool.
  if (ResourcePool::PooledCount(platform::TypeNameOf<HoldemCard>()) == 0) {
    platform::Log::Warning("holdem: no card view is left in the pool; the deal shows fewer cards");
    return nullptr;
  }
  return ResourcePool::Pop<HoldemCard>(GameCardUtils::BackCard());
}

}  // namespace

// ---- Divide -------------------------------------------------------------------------

Divide::Divide(std::shared_ptr<R_38_DIVIDE> info, std::vector<int> serials, float, float, float checkTime,
               std::optional<stCARD> c1, std::optional<stCARD> c2)
    : _info(std::move(info)), serialNumberList(std::move(serials)), card1Data(c1), card2Data(c2) {
  const int n = static_cast<int>(serialNumberList.size());
  _checkTime = TimeContainer("Divide", checkTime, false);
  // Six per seat covers two cards with a move, a rotation and a scale; two pauses cover one after
  // each card. For three seats that makes 18 and 6. The own cards are not scaled and leave two
  // unused.
  move = TimeContainer::Stack("Divide", TimeDictionary::GetValue(kMoveKey), 6 * n);
  delay = TimeContainer::Stack("Divide", TimeDictionary::GetValue(kDelayKey), 2 * n);
  // Six durations serve the own hand: two halves for each of the two flips, and one move to the
  // pad for each card.
  flip = TimeContainer::Stack("Holdem_Divide", 0.2f, 6);
  wait = TimeContainer("Divide", 1.0f, false);
  _logo = TimeContainer::Stack("LOGO", 1.0f, 2);
  sum = TimeContainer::StackSum{TimeSequence(_checkTime), TimeSequence(move), TimeSequence(delay),
                                TimeSequence(flip),       TimeSequence(wait), TimeSequence(_logo)};
}

std::vector<int> Divide::DealOrder(const std::vector<int>& dealt, int dealer, int maxPlayer) {
  std::vector<int> order;
  if (maxPlayer <= 0) return order;
  for (int k = 0; k < maxPlayer; ++k) {
    // Positions are walked downwards from the dealer. The second modulo is needed because % keeps
    // the sign in C++: with dealer 2 and five places, k = 3 gives -1, then 4. Seats 0, 2 and 3 are
    // thus dealt in the order 2, 0, 3.
    const int q = ((dealer - k) % maxPlayer + maxPlayer) % maxPlayer;
    if (std::find(dealt.begin(), dealt.end(), q) != dealt.end()) order.push_back(q);
  }
  return order;
}

platform::Routine Divide::ActionRoutine() {
  std::vector<int> dealt;
  for (int serial : serialNumberList) {
    const int q = GameUtils::PositionOfPeerSerial(serial, "holdem deal");
    // A serial without a seat is dropped, and so is a repeated one, which would otherwise give
    // that seat a second pair of cards.
    if (q >= 0 && std::find(dealt.begin(), dealt.end(), q) == dealt.end()) dealt.push_back(q);
  }

  // The logo runs as a routine of its own and is not awaited, so the cards fly while it plays.
  if (GameStartLogo* logo = ResourceContainer::Get<GameStartLogo>("LOGO"))
    if (logo->gameObject()->activeInHierarchy()) logo->StartCoroutine(logo->LogoStart(_logo));

  const int maxPlayer = GameUtils::st_maxPlayer;
  // Position 4 starts the order when no shown seat carries the dealer mark.
  int dealer = 4;
  for (int p = 0; p < maxPlayer; ++p)
    if (HoldemPlayer* marks = MarksAt(p); marks && marks->isDealer) {
      dealer = p;
      break;
    }
  const std::vector<int> order = DealOrder(dealt, dealer, maxPlayer);

  // One face-down card for each card dealt, parked out of sight.
  std::vector<Ref<HoldemCard>> parked;
  // The cards are taken in the same round and seat order as the deal below, so parked[next]
  // belongs to the seat being served. For seats 2, 0, 3 the list runs 2, 0, 3, 2, 0, 3.
  for (int r = 0; r < 2; ++r)
    for (int q : order)
      if (HoldemCard* card = TakeBack()) {
        card->roomIdx = q;
        card->transform()->SetPosition(kParked);
        parked.emplace_back(card);
      }

  platform::GameObject* npc = table::RegisteredObject("NPC");
  const Vector3 from = npc ? npc->transform()->position() : Vector3::zero();
  Ref<HoldemCard> own[2];
  platform::Coroutine lastOther;
  std::size_t next = 0;
  for (int r = 0; r < 2; ++r) {
    for (int q : order) {
      // A pool that ran dry leaves the list short, and the deal ends with the cards it has.
      if (next >= parked.size()) break;
      // The index moves on before the anchor is tested, so a seat without an anchor does not hand
      // its card to the next seat.
      Ref<HoldemCard> held = parked[next++];
      HoldemCard* card = held.get();
      HoldemPos* anchor = ResourceContainer::Get<HoldemPos>(q);
      if (!card || !anchor) continue;
      // The seat keeps the reference so that its cards can be found again, as the clean-up at the
      // end of this routine does.
      anchor->currentCard.push_back(held);
      card->transform()->SetPosition(from);
      card->transform()->SetEulerAngles({0, 0, 180});
      card->SetSortingLayer("WorldForward");
      card->SetOrderInLayer(500);
      table::PlayEffect("GS_CARDMOVE", 1.0f);
      const std::size_t slot = static_cast<std::size_t>(r);
      if (!IsOwnSeat(q)) {
        Vector3 target = slot < anchor->cards.size() && anchor->cards[slot] ? anchor->cards[slot]->position()
                                                                              : anchor->transform()->position();
        // The second card is raised by 2 over the first. It is also the one that wobbles.
        if (r == 1) target.y += 2;
        // The wobble starts in the landing callback because it swings around the position the card
        // has at that moment. The callback holds a Ref and tests it, as the card may be gone by
        // then.
        lastOther = CC::Move(card, target, move.Pop(), TweenCurve(CommonCurve::EaseIO()), [held, r] {
          HoldemCard* c = held.get();
          if (!c) return;
          c->SetSortingLayer("World");
          c->SetOrderInLayer(r + 30);
          // The seat has not looked at its cards yet.
          if (r == 1) c->VibrateOn();
        });
        CC::Rotation(card, Vector3{0, 0, 0}, move.Pop());
        CC::Scale(card, Vector3{6, 6, 6}, move.Pop());
      } else {
        // Both own cards are placed from the first slot, the second 5.2 to its right. They keep
        // their size and are stored in own for the turn-over.
        const Vector3 base = !anchor->cards.empty() && anchor->cards[0] ? anchor->cards[0]->position()
                                                                         : anchor->transform()->position();
        const Vector3 target = base + Vector3{5.2f * static_cast<float>(r), 0, 0};
        CC::Move(card, target, move.Pop(), TweenCurve(CommonCurve::EaseIO()), [held, r] {
          if (HoldemCard* c = held.get()) {
            c->SetSortingLayer("World");
            c->SetOrderInLayer(r + 30);
          }
        });
        CC::Rotation(card, Vector3{0, 0, 0}, move.Pop());
        own[r] = held;
      }
      // The pause is shorter than a flight, so several cards are in the air at once. With a pause
      // of 0.05 s and a flight of 0.25 s, the sixth card leaves at 0.25 s and lands at 0.5 s.
      if (HoldemCard* c = held.get()) co_await CC::Wait(c, delay.Pop());
    }
  }
  // Holds the last flight to another seat; it stays empty when no other seat was dealt a card.
  co_await lastOther;

  // The own hand is turned over only when both faces are known; otherwise the routine goes on to
  // the clean-up.
  if (card1Data && card2Data) {
    HoldemTimer* timer = ResourceContainer::Get<HoldemTimer>("Check");
    // The timer's answer is passed on to SetupCard2; without a timer it counts as false.
    const bool isAuto = timer ? timer->StartTimer(_checkTime) : false;
    HoldemCard* first = own[0].get();
    HoldemCard* second = own[1].get();
    if (!first || !second) co_return;
    first->FlipCard(*card1Data, flip.Pop(), flip.Pop());
    second->FlipCard(*card2Data, flip.Pop(), flip.Pop());
    HoldemMyCard* pad = ResourceContainer::Get<HoldemMyCard>();
    // A pad the container does not give is searched for among the scene's objects.
    if (!pad) pad = platform::FindObjectOfType<HoldemMyCard>(true);
    if (pad) {
      pad->SetupCard2(first, second, isAuto);
      const Vector3 at = pad->transform()->position();
      CC::Move(first, at, flip.Pop());
      // Both cards take equally long to reach the pad, so waiting for the second covers the first.
      co_await CC::Move(second, at, flip.Pop());
    }
  }

  // The cards of a seat whose player left or gave up during the deal go back.
  if (!_info) co_return;
  for (const st38_DIVIDEDATA& entry : _info->lUSERS) {
    const int q = GameUtils::PositionOfPeerSerial(entry.stUSER.nSERIAL, "holdem deal");
    // Position 0 and serials without a seat are passed over. A seat that is still playing keeps
    // its cards.
    if (q <= 0) continue;
    if (HoldemPlayer* marks = MarksAt(q); marks && marks->bPlaying) continue;
    if (HoldemPos* anchor = ResourceContainer::Get<HoldemPos>(q)) {
      for (auto& ref : anchor->currentCard)
        if (HoldemCard* card = ref.get()) card->Back();
      anchor->currentCard.clear();
    }
  }
}

// ---- Community cards ----------------------------------------------------------------

ComCardOpen::ComCardOpen(std::vector<stCARD> cardList, float, float) : _cards(std::move(cardList)) {
  // The stacks are sized from the full list, before cards are filtered out, so they cannot run
  // short. Three cards reserve six moves and rotations, three slides back, three pauses and six
  // flip halves.
  const int n = static_cast<int>(_cards.size());
  _mr = TimeContainer::Stack("Holdem", 0.4f, 2 * n);
  _move2 = TimeContainer::Stack("Holdem", 0.2f, n);
  _delay = TimeContainer::Stack("Holdem", 0.4f, n);
  _flip = TimeContainer::Stack("Holdem", 0.2f, 2 * n);
  _shift = TimeContainer::Stack("Holdem", 0.5f, 5);
  _sum = TimeContainer::StackSum{TimeSequence(_mr), TimeSequence(_move2), TimeSequence(_delay), TimeSequence(_flip),
                                 TimeSequence(_shift)};
}

platform::Routine ComCardOpen::ActionRoutine() {
  std::vector<stCARD> fresh;
  for (const stCARD& card : _cards) {
    // The face-down card passes IsShowableCard, so 53 is refused separately: a community card has
    // to have a face.
    if (!IsShowableCard(card) || card.nNO == 53) {
      platform::Log::Warning("holdem: community card " + std::to_string(card.nNO) + "/" + std::to_string(card.nTYPE) +
                             " is no card; skipped");
      continue;
    }
    // The insert fails for a key already in comCards, so a card listed again is not laid twice.
    if (comCards.insert(KeyOf(card)).second) fresh.push_back(card);
  }
  if (HoldemMyJokbo* rank = ResourceContainer::Get<HoldemMyJokbo>()) rank->TurnOffJokboPad();
  OffEveryBetType();
  HoldemFlopCard* board = ResourceContainer::Get<HoldemFlopCard>();
  if (!board || fresh.empty()) co_return;

  // Read once before the loop, because the first deal already adds to the board. Tested inside the
  // loop, it would send the second card of an opening three to AddCard and widen the row again.
  const bool first = board->cards.empty();
  std::vector<platform::Coroutine> deals;
  for (const stCARD& card : fresh) {
    const TimeContainer m = _mr.Pop();
    const TimeContainer r = _mr.Pop();
    const TimeContainer m2 = _move2.Pop();
    const TimeContainer f1 = _flip.Pop();
    const TimeContainer f2 = _flip.Pop();
    if (first)
      deals.push_back(board->InitCard(card, m, r, m2, f1, f2, static_cast<int>(_cards.size())));
    else
      deals.push_back(board->AddCard(card, m, r, m2, f1, f2, _shift));
    co_await CC::Wait(board, _delay.Pop());
  }
  // The list is not empty here, so back() is valid. The loop after it waits for the other deals,
  // so the action does not end while a card is still sliding.
  co_await deals.back();
  for (const platform::Coroutine& deal : deals) co_await deal;
}

// ---- Showdown -----------------------------------------------------------------------

OpenCard::OpenCard(std::shared_ptr<R_38_CARDOPEN> info) : _info(std::move(info)) {
  const int n = _info ? static_cast<int>(_info->lUSER.size()) : 0;
  // Two flip halves together last as long as one move. Without info the count is 0 and nothing is
  // reserved.
  _flip = TimeContainer::Stack("Holdem", moveTime * 0.5f, 4 * n);
  _move = TimeContainer::Stack("Holdem", moveTime, 2 * n);
  _sum = TimeContainer::StackSum{TimeSequence(_flip), TimeSequence(_move)};
}

platform::Routine OpenCard::ActionRoutine() {
  if (!_info) co_return;
  if (HoldemFlopCard* board = ResourceContainer::Get<HoldemFlopCard>()) board->ForwardAllCardToWorldForward100();
  table::PlayEffect("GS_OTHERCARDOPEN", 1.0f);
  OffEveryBetType();
  // Folded hands come back from grey.
  for (HoldemCard* card : ResourcePool::GetAll<HoldemCard>([](HoldemCard* c) { return c->roomIdx != -1; }))
    if (platform::SpriteRenderer* sprite = card->render.get())
      CC::ColorTween(sprite, platform::Color::white(), TimeContainer(0.5f));

  // The seats that still hold a hand, other than the own.
  struct Shown {
    int position;
    // Points into the list owned by _info, so it holds only as long as that list lives unchanged.
    const st38_OPENDATA* entry;
  };
  std::vector<Shown> open;
  for (const st38_OPENDATA& entry : _info->lUSER) {
    if (table::IsOwnNick(entry.stUSER.szID)) continue;
    const int q = GameUtils::PositionOfPeerSerial(entry.stUSER.nSERIAL, "holdem card open");
    if (q < 0) continue;
    HoldemPlayer* marks = MarksAt(q);
    // A folded hand stays closed, as does that of a seat no longer playing.
    if (!marks || marks->bFold || !marks->bPlaying) continue;
    open.push_back({q, &entry});
  }

  platform::Coroutine last;
  for (const Shown& seat : open) {
    // Both cards are read by index below, so a shorter list must not get there. The seat remains
    // in open and is still considered for a rank label.
    if (seat.entry->lCARDS.size() < 2) {
      platform::Log::Warning("holdem: the card open for position " + std::to_string(seat.position) + " holds " +
                             std::to_string(seat.entry->lCARDS.size()) + " cards; skipped");
      continue;
    }
    if (HoldemPos* anchor = ResourceContainer::Get<HoldemPos>(seat.position))
      last = anchor->OpenCard(seat.entry->lCARDS[0], seat.entry->lCARDS[1], _move, _flip);
  }
  // The seats open side by side and the last one started is awaited, so the labels appear after
  // the hands.
  co_await last;

  for (const Shown& seat : open) {
    HoldemPos* anchor = ResourceContainer::Get<HoldemPos>(seat.position);
    if (!anchor) continue;
    HoldemJokboItem* label = ResourcePool::Pop<HoldemJokboItem>(static_cast<EJokbo>(seat.entry->nJOKBO));
    if (!label) continue;
    label->roomIdx = seat.position;
    label->transform()->SetPosition(anchor->RankLabelPos());
  }
}

// ---- Scene parts --------------------------------------------------------------------

void BuildHoldemDeal(TableScene& scene) {
  // Between the pot's marker, which shows the blinds while the logo plays,
  // and the board's ante line and the peek timer below it.
  platform::GameObject* logoObject = ui::Node("LOGO", scene.canvas, ui::At(0.5f, 0.5f, 0, -10, 400, 140));
  auto* logo = logoObject->AddComponent<GameStartLogo>();
  // Divide looks the logo up under this id, so the two strings must match.
  logo->id = "LOGO";
  auto* image = logoObject->AddComponent<platform::Image>();
  image->sprite = "logo_holdem";
  // Alpha 0 keeps the logo unseen until its routine runs.
  image->color = platform::Color(1, 1, 1, 0);
  // The logo only shows; taps go through it.
  image->raycastTarget = false;
  logo->LogoImage = image;

  // A hole card's flight and the pause between two dealt cards.
  platform::GameObject* times = platform::GameObject::Create("TimeDictionary", scene.world);
  auto* table = times->AddComponent<TimeDictionary>();
  table->m_dic[Divide::kMoveKey] = 0.25f;
  table->m_dic[Divide::kDelayKey] = 0.05f;
}

}  // namespace Holdem_UGUI
