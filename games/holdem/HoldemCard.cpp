/*
 * Shows cards from a shared pool, lays out the board row and drives the sparkle beside a winning
 * rank. A card counts as out of the pool while bIsAlive is set; the return paths clear that flag
 * before pushing, so one card is not pushed twice. The board takes its cards from the same pool,
 * sets cardCount first and then starts the deal, because slot positions are worked out from that
 * count. The sparkle is prepared by SetWinEffMark, which picks the materials, and EffAllPlay then
 * starts just the marks that got one.
 */
#include "games/holdem/HoldemCard.h"

#include <cmath>
#include <stdexcept>

#include "core/ActionPlayer.h"
#include "games/holdem/HoldemBetItem.h"
#include "games/holdem/HoldemButtonUI.h"
#include "games/holdem/HoldemJokbo.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Catalogue.h"
#include "platform/media/Particles.h"
#include "platform/ui/Camera.h"
#include "shell/skeletal/SpineEffect.h"
#include "shell/tween/CC.h"
#include "table/TableSupport.h"

namespace Holdem_UGUI {

using platform::Vector3;

bool IsShowableCard(const stCARD& card) {
  // The face-down card needs both fields at 53. A pair such as 53/2 fails this test and the range
  // test below, and so does 0/0.
  if (card.nNO == 53 && card.nTYPE == 53) return true;
  return card.nNO >= 1 && card.nNO <= 13 && card.nTYPE >= 1 && card.nTYPE <= 4;
}

// ---- Card -------------------------------------------------------------------------------

void HoldemCard::Awake() { GameCard::Awake(); }

// Nothing is stored here; the callers decide what a refusal means. OnPop falls back to the back
// card, while the two flips leave the card as it is.
bool HoldemCard::Accept(const stCARD& card) {
  if (IsShowableCard(card)) return true;
  platform::Log::Warning("[HoldemCard] unknown card " + std::to_string(card.nNO) + "/" + std::to_string(card.nTYPE) +
                         " skipped");
  return false;
}

// The base class sets up the picture first, then bIsAlive marks the card as in use. Without that
// flag Back and InstantBack would not return it to the pool.
void HoldemCard::OnPop(const stCARD& cardIdx) {
  GameCard::OnPop(Accept(cardIdx) ? cardIdx : GameCardUtils::BackCard());
  bIsAlive = true;
}

void HoldemCard::Back() {
  // The seat link is dropped at once, before the fade ends, so a search by roomIdx no longer finds
  // a card on its way out.
  roomIdx = -1;
  // An inactive object cannot run a coroutine, so the slide is left out and the card goes straight
  // to the pool.
  if (!gameObject()->activeInHierarchy()) {
    if (bIsAlive) {
      bIsAlive = false;
      ResourcePool::Push(this);
    }
    return;
  }
  StartCoroutine(BackRoutine());
}

platform::Routine HoldemCard::BackRoutine() {
  // The slide is started but not awaited, so it runs beside the fade of equal length. Without a
  // renderer there is no fade to wait for and the card is returned immediately.
  CC::MoveRelatively(this, Vector3{3, 0, 0}, TimeContainer(0.2f));
  if (platform::SpriteRenderer* sprite = render.get()) co_await CC::AlphaTween(sprite, 0.0f, TimeContainer(0.2f));
  // The flag is tested again after the wait, since InstantBack may have returned the card during
  // those 0.2 s.
  if (bIsAlive) {
    bIsAlive = false;
    ResourcePool::Push(this);
  }
}

void HoldemCard::InstantBack() {
  bCheckToDelete = false;
  if (!bIsAlive) return;
  bIsAlive = false;
  ResourcePool::Push(this);
}

void HoldemCard::Clear() {
  // The pool deactivates the card next, which ends its routines.
  m_isVibrate = false;
  GameCard::Clear();
  roomIdx = -1;
  // Flips and deals leave other scales behind, such as 11.5 on the board or 6 at a seat, so the
  // size is reset to 9 before the card is used again.
  transform()->SetLocalScale({9, 9, 9});
  bCheckToDelete = false;
}

platform::Coroutine HoldemCard::FlipCard(const stCARD& card, TimeContainer tc1, TimeContainer tc2) {
  if (!Accept(card)) return {};
  // The value is recorded before the activity test, so cardInfo() gives the new card at once, even
  // while the old face still shows or when no animation can run.
  _cardInfo = card;
  if (!gameObject()->activeInHierarchy()) return {};
  return StartCoroutine(FlipRoutine(card, std::move(tc1), std::move(tc2)));
}

// The card is taken by value because the routine goes on after the caller's reference may have
// ended.
platform::Routine HoldemCard::FlipRoutine(stCARD card, TimeContainer tc1, TimeContainer tc2) {
  transform()->SetLocalRotation(platform::Quaternion::identity());
  // The scale at the start is also the scale at the end, so a flip begun while another one has the
  // x scale near 0 would finish that narrow.
  const Vector3 start = transform()->localScale();
  co_await CC::Scale(this, Vector3{0, start.y, start.z}, std::move(tc1));
  // The picture changes while the x scale is 0 and the card is edge-on, which hides the swap. The
  // value is written again in case another call changed it during the first half.
  _cardInfo = card;
  ShowFace();
  co_await CC::Scale(this, start, std::move(tc2));
}

platform::Coroutine HoldemCard::FlipCardScale(const stCARD& card, Vector3 end, TimeContainer tc1, TimeContainer tc2) {
  if (!Accept(card)) return {};
  _cardInfo = card;
  if (!gameObject()->activeInHierarchy()) return {};
  return StartCoroutine(FlipScaleRoutine(card, end, std::move(tc1), std::move(tc2)));
}

platform::Routine HoldemCard::FlipScaleRoutine(stCARD card, Vector3 end, TimeContainer tc1, TimeContainer tc2) {
  transform()->SetLocalRotation(platform::Quaternion::identity());
  const Vector3 start = transform()->localScale();
  // Height and depth reach the midpoint when the card is edge-on: a card of height 6 growing to 9
  // is 7.5 high at the swap.
  co_await CC::Scale(this, Vector3{0, (start.y + end.y) / 2, (start.z + end.z) / 2}, std::move(tc1));
  _cardInfo = card;
  ShowFace();
  co_await CC::Scale(this, end, std::move(tc2));
}

void HoldemCard::VibrateOn() {
  if (!gameObject()->activeInHierarchy()) return;
  StartCoroutine(VibrateRoutine());
}

platform::Routine HoldemCard::VibrateRoutine() {
  // The swing is measured from the place the card has now, so call VibrateOn after a move has
  // ended. The position is written anew each frame and would override a move running at the same
  // time.
  const Vector3 origin = transform()->position();
  m_isVibrate = true;
  while (m_isVibrate) {
    const float t = static_cast<float>(platform::Time::time());
    // The offset is added to the fixed origin, not to the last position, so it does not build up.
    // With speed 10 one swing takes about 0.63 s.
    transform()->SetPosition(origin + transform()->up() * (ampliply * std::cos(t * speed)));
    co_await platform::NextFrame{};
  }
}

void HoldemCard::BackParent() {
  // The second argument keeps the world position, so the card does not jump when its parent
  // changes.
  if (platform::Transform* parent = ResourcePool::GetInfo<HoldemCard>().initialParent.get())
    transform()->SetParent(parent, true);
}

platform::Template HoldemCard::MakeTemplate() {
  return platform::Template("HoldemCard", [](platform::Transform* parent) {
    auto* root = platform::GameObject::Create("HoldemCard", parent);
    auto* sprite = root->AddComponent<platform::SpriteRenderer>();
    sprite->sortingLayerName = "World";
    auto* card = root->AddComponent<HoldemCard>();
    card->render = sprite;
    // The table's wobble of an unlooked card: small enough that a chair's
    // card, raised over its pair, never swings onto the seat's money.
    card->ampliply = 0.6f;
    auto* select = platform::GameObject::Create("Select", root)->AddComponent<platform::SpriteRenderer>();
    // The selection sprite exists from the start but is fully transparent until something gives it
    // a colour.
    select->color = platform::Color::clear();
    select->sortingLayerName = "World";
    card->select = select;
    return root;
  });
}

// ---- Board ------------------------------------------------------------------------------

Vector3 HoldemFlopCard::GetCardPosition(int index) const {
  if (cardCount == -1) throw std::logic_error("cardCount is not set");
  if (index >= cardCount)
    throw std::out_of_range("index is out of range. index : " + std::to_string(index) +
                            " cardCount : " + std::to_string(cardCount));
  const Vector3 at = transform()->position();
  const float n = static_cast<float>(cardCount);
  // The row is centred by starting half its span to the left. With a width of 10, three cards
  // stand at -10, 0 and 10 from the anchor, and four at -15, -5, 5 and 15.
  return {at.x - (n * 0.5f - 0.5f) * cardwidth + static_cast<float>(index) * cardwidth, at.y, at.z};
}

platform::Coroutine HoldemFlopCard::InitCard(const stCARD& data, TimeContainer move, TimeContainer rotation,
                                             TimeContainer move2, TimeContainer, TimeContainer, int count) {
  // The count is that of the whole row, so the first of three cards already flies to its final
  // place and needs no later shift.
  cardCount = count;
  return StartCoroutine(DealRoutine(data, std::move(move), std::move(rotation), std::move(move2)));
}

platform::Coroutine HoldemFlopCard::AddCard(const stCARD& data, TimeContainer move, TimeContainer rotation,
                                            TimeContainer move2, TimeContainer, TimeContainer,
                                            TimeContainer::Stack moveOtherCard) {
  // The count is raised first, so that both routines below use the wider row. ShiftRoutine
  // receives a copy of the list taken before the new card joins it, and so moves just the older
  // cards.
  ++cardCount;
  StartCoroutine(ShiftRoutine(cards, std::move(moveOtherCard)));
  return StartCoroutine(DealRoutine(data, std::move(move), std::move(rotation), std::move(move2)));
}

platform::Routine HoldemFlopCard::DealRoutine(stCARD data, TimeContainer move, TimeContainer rotation,
                                              TimeContainer move2) {
  table::PlayEffect("GS_CARDMOVE", 1.0f);
  HoldemCard* card = ResourcePool::Pop<HoldemCard>(GameCardUtils::BackCard());
  card->roomIdx = HoldemCard::kBoard;
  card->transform()->SetEulerAngles({0, 0, 180});
  card->SetSortingLayer("WorldForward");
  card->SetOrderInLayer(1000);
  // The slot is read before the card joins the list, so it equals the number of cards already
  // there.
  const int slot = static_cast<int>(cards.size());
  if (platform::GameObject* npc = table::RegisteredObject("NPC")) card->transform()->SetPosition(npc->transform()->position());
  card->transform()->SetLocalScale({11.5f, 11.5f, 11.5f});
  cards.emplace_back(card);
  const Vector3 target = GetCardPosition(slot);
  platform::Ref<HoldemCard> held(card);

  CC::Rotation(card, Vector3{0, 0, 0}, std::move(rotation));
  // The card flies past its slot by cardoffset and slides back in the second move, while it turns
  // over. The rotation runs alongside the first move and brings it upright from 180 degrees.
  co_await CC::Move(card, target + Vector3{cardoffset, 0, 0}, std::move(move));
  // The card may vanish while the routine is suspended, so the reference is tested after each
  // wait.
  if (!held) co_return;
  // The turn-over runs on containers of its own that no cancel shortens.
  card->FlipCard(data, TimeContainer("HOLDEM_FLOP_FLIP", 0.2f, true),
                 TimeContainer("HOLDEM_FLOP_FLIP", 0.2f, true));
  co_await CC::Move(card, target, std::move(move2));
  if (!held) co_return;
  // In flight the card lies above the table; landed at order 28 it lies below hole cards, which
  // use 30 and 31 in the same layer.
  card->SetSortingLayer("World");
  card->SetOrderInLayer(28);
}

platform::Routine HoldemFlopCard::ShiftRoutine(std::vector<platform::Ref<HoldemCard>> old,
                                               TimeContainer::Stack moveOtherCard) {
  // The older cards start one after another: with three of them, at 0, 0.1 and 0.2 s. The shared
  // id lets AllClearForErrorHandle clear these waits.
  TimeContainer::Stack delay(static_cast<int>(old.size()), 0.1f, kShiftDelayId);
  for (std::size_t k = 0; k < old.size(); ++k) {
    if (HoldemCard* card = old[k].get())
      CC::Move(card, GetCardPosition(static_cast<int>(k)), moveOtherCard ? moveOtherCard.Pop() : TimeContainer());
    co_await CC::Wait(this, delay.Pop());
  }
}

void HoldemFlopCard::ForwardAllCardToWorldForward100() {
  for (auto& ref : cards)
    if (HoldemCard* card = ref.get()) {
      card->SetSortingLayer("WorldForward");
      card->SetOrderInLayer(100);
    }
}

void HoldemFlopCard::Clear() {
  // This addresses the card pool as a whole, so hole cards are affected as well as the row.
  // GameClear, by contrast, just forgets the row's references.
  ResourcePool::ClearAll<HoldemCard>();
  cards.clear();
}

void HoldemFlopCard::AllClearForErrorHandle() {
  Kelvane::ActionPlayer::AllClear();
  TimeContainer::ContainClear(kShiftDelayId, false);
  ResourcePool::ClearAll<HoldemCard>();
  ResourcePool::ClearAll<HoldemJokboItem>();
  ResourcePool::ClearAll<HoldemBetItem>();
  // The predicate is false for an effect whose animation name contains "gold_open".
  ResourcePool::ClearAll<SpineEffectItem>([](SpineEffectItem* e) {
    return e->GetAnimName().find("gold_open") == std::string::npos;
  });
  // The loop walks a copy, because a GameClear call that changes the registered list would
  // otherwise upset the iteration. The button UI is passed over.
  for (IHoldemGameClear* part : std::vector<IHoldemGameClear*>(HoldemImplementers<IHoldemGameClear>::List()))
    if (dynamic_cast<HoldemButtonUI*>(part) == nullptr) {
      const auto& live = HoldemImplementers<IHoldemGameClear>::List();
      if (std::find(live.begin(), live.end(), part) != live.end()) part->GameClear();
    }
  if (HoldemFlopCard* board = ResourceContainer::Get<HoldemFlopCard>()) board->GameClear();
  GameClear();
  // Zero differs from the initial -1: AddCard can count up from here, while asking for slot 0 now
  // raises the range error.
  cardCount = 0;
}

// ---- Win-mark sparkle ---------------------------------------------------------------

std::string EffectParticleSet_03::NumberMaterial(int num) {
  static const char* const kNumbers[] = {
      "Holdem/Material/PARTICLE_2",  "Holdem/Material/PARTICLE_3",  "Holdem/Material/PARTICLE_4",
      "Holdem/Material/PARTICLE_5",  "Holdem/Material/PARTICLE_6",  "Holdem/Material/PARTICLE_7",
      "Holdem/Material/PARTICLE_8",  "Holdem/Material/PARTICLE_9",  "Holdem/Material/PARTICLE_10",
      "Holdem/Material/PARTICLE_11", "Holdem/Material/PARTICLE_12", "Holdem/Material/PARTICLE_13",
      "Holdem/Material/PARTICLE_14"};
  // The table starts at 2, so 2 reads entry 0 and 14 reads entry 12. A number outside the range,
  // or a material the catalogue lacks, gives an empty path.
  if (num < 2 || num > 14) return {};
  std::string path = kNumbers[num - 2];
  return platform::MediaCatalogue::HasMaterial(path) ? path : std::string();
}

std::string EffectParticleSet_03::SuitMaterial(const std::string& mark) {
  static const std::pair<const char*, const char*> kSuits[] = {{"S", "Holdem/Material/PARTICLE_S"},
                                                               {"D", "Holdem/Material/PARTICLE_D"},
                                                               {"H", "Holdem/Material/PARTICLE_H"},
                                                               {"C", "Holdem/Material/PARTICLE_C"}};
  for (const auto& [letter, path] : kSuits)
    if (mark == letter) return platform::MediaCatalogue::HasMaterial(path) ? std::string(path) : std::string();
  return {};
}

namespace {

void SetMaterial(platform::ParticleSystemRenderer* r, const std::string& path) {
  if (!r) return;
  // An empty path removes the material of an earlier win, so EffAllPlay does not show the old mark
  // again.
  r->material = path.empty() ? nullptr : platform::ParticleMaterial::Load(path);
}

platform::ParticleSystem* SystemOf(platform::ParticleSystemRenderer* r) {
  return r ? r->gameObject()->GetComponent<platform::ParticleSystem>() : nullptr;
}

}  // namespace

void EffectParticleSet_03::SetWinEffMark(int num, const std::string& mark_02) {
  const std::string first = NumberMaterial(num);
  SetMaterial(rightMark.get(), first);
  SetMaterial(leftMark.get(), first);
  const std::string second = SuitMaterial(mark_02);
  SetMaterial(rightMark_02.get(), second);
  SetMaterial(leftMark_02.get(), second);
  // EffAllPlay reads this flag to decide whether the second pair of marks plays. Setting the marks
  // does not start them.
  isOnoff_02 = !second.empty();
}

void EffectParticleSet_03::SetWinEffMark(const std::string& mark, int num_02) {
  const std::string first = SuitMaterial(mark);
  SetMaterial(rightMark.get(), first);
  SetMaterial(leftMark.get(), first);
  const std::string second = NumberMaterial(num_02);
  SetMaterial(rightMark_02.get(), second);
  SetMaterial(leftMark_02.get(), second);
  isOnoff_02 = !second.empty();
}

void EffectParticleSet_03::EffAllStop() {
  for (platform::ParticleSystem* p : {rightStar.get(), leftStar.get()})
    if (p) p->Stop();
  for (platform::ParticleSystemRenderer* r : {rightMark.get(), leftMark.get(), leftMark_02.get(), rightMark_02.get()})
    if (platform::ParticleSystem* p = SystemOf(r)) p->Stop();
}

void EffectParticleSet_03::EffAllPlay() {
  // Everything is stopped first, so a second call restarts the effect and a mark that no longer
  // has a material does not keep running.
  EffAllStop();
  for (platform::ParticleSystem* p : {rightStar.get(), leftStar.get()})
    if (p) p->Play();
  // A mark without a known material shows no particle.
  for (platform::ParticleSystemRenderer* r : {rightMark.get(), leftMark.get()})
    if (platform::ParticleSystem* p = SystemOf(r); p && r->material) p->Play();
  if (!isOnoff_02) return;
  for (platform::ParticleSystemRenderer* r : {rightMark_02.get(), leftMark_02.get()})
    if (platform::ParticleSystem* p = SystemOf(r); p && r->material) p->Play();
}

void EffectParticleSet_03::EffStarPlay() {
  EffAllStop();
  for (platform::ParticleSystem* p : {rightStar.get(), leftStar.get()})
    if (p) p->Play();
}

void EffectParticleSet_03::SetPos(int width) {
  // The half width is a whole-number division: a width of 101 gives 50, and the two sides land at
  // 70 and -70. Height and depth stay as they were.
  const float x = static_cast<float>(width / 2) + 20.0f;
  auto place = [](platform::Component* c, float px) {
    if (!c) return;
    platform::Transform* t = c->transform();
    const Vector3 at = t->localPosition();
    t->SetLocalPosition({px, at.y, at.z});
  };
  place(rightStar.get(), x);
  place(rightMark.get(), x);
  place(rightMark_02.get(), x);
  place(leftStar.get(), -x);
  place(leftMark.get(), -x);
  place(leftMark_02.get(), -x);
}

}  // namespace Holdem_UGUI
