/*
 * Runs the two seats of the gin table, position 0 for the own player and 2 for the opponent: their
 * cards, score and money texts, and win, knock and all-in effects. Build makes both seats, and At
 * finds them again by id. The index of a seat picks its behaviour: seat 0 passes layout, sorting
 * and taken cards on to the hand, while seat 2 lays its own cardList out as a fan. Timed work
 * takes its durations from containers popped off the caller's stacks, so the order of the pops is
 * part of each routine's contract. Clear returns a seat to its state between rounds but keeps its
 * occupancy and its all-in effect.
 */
#include "games/gin/GinPlayerPos.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/NumberUtil.h"
#include "games/gin/GinCard.h"
#include "games/gin/GinMyHand.h"
#include "games/gin/GinScene.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Widgets.h"
#include "shell/tween/CC.h"
#include "shell/ui/UiBuild.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"

using platform::Color;
using platform::Vector3;

namespace {

// Used both for the fade and for the wait before the reset in StopSpineLater, so the spine is not
// reset before its fade time is over.
constexpr float kWinEffFadeTime = 0.3f;

// Waits out one container inside the calling routine, advancing it.
platform::Routine WaitFor(TimeContainer tc) {
  // The tween has no target and no values, so only the container's time passes.
  return CC::TweenRoutine<std::nullptr_t, std::nullptr_t>(nullptr, {}, {}, {}, {}, std::move(tc));
}

// Reads the object's own active flag; a hidden parent does not make this false.
bool Shown(const platform::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

void Show(platform::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

// Matches only 180 within 0.001; an equivalent angle such as -180 or 540 does not count as face
// down.
bool IsFaceDown(float yAngle) { return std::fabs(yAngle - 180.0f) < 1e-3f; }

}  // namespace

// Gives null for any other position, before the resource container exists, and when no seat is
// registered under the id, so callers must check the result.
GinPlayerPos* GinPlayerPos::At(int position) {
  if (position != 0 && position != 2) return nullptr;
  if (!ResourceContainer::Instance()) return nullptr;
  try {
    return ResourceContainer::Get<GinPlayerPos>("Player" + std::to_string(position));
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

// ---- Layout ------------------------------------------------------------------------------------

Vector3 GinPlayerPos::GetCardPos(int cardOrder, int totalCardNum) {
  // Wraps any order into 0 to 10, negative ones too: -1 becomes 10 and 11 becomes 0.
  const int o = ((cardOrder % 11) + 11) % 11;
  if (index == 0) return hand ? hand->GetCardPos(o) : Vector3::zero();
  if (index != 2) return Vector3::zero();
  // The opponent's cards lie on an arc centred on 180 degrees. Ten cards give c = 9 and a step of
  // 20, eleven give c = 10 and a step of 18; both run from 90 to 270 degrees. Eight cards keep the
  // step of 20 and run from 110 to 250. Both divisions of 180 come out whole, so the integer step
  // loses nothing.
  const int h = totalCardNum / 2;
  const int c = totalCardNum % 2 != 0 ? 10 : 9;
  const int step = 180 / c;
  const float theta = (static_cast<float>(o - h + 5) - static_cast<float>(c) * 0.5f) * static_cast<float>(step) + 180.0f;
  const float rad = theta * 3.14159265358979f / 180.0f;
  // The third component is the card's angle in degrees, not a depth: cr_AlignCards turns the card
  // by it and moves the card with z 0.
  return {otherUserCardDistance * std::sin(rad), otherUserCardDistance * std::cos(rad), theta};
}

void GinPlayerPos::SetSortingOrder() {
  if (index == 0) {
    if (hand) hand->SetSortingOrder();
    return;
  }
  // The front of the list gets the highest order: card 0 has 310, card 10 has 300.
  for (std::size_t i = 0; i < cardList.size(); ++i)
    if (GinCard* c = cardList[i]) c->SetSortingOrder(310 - static_cast<int>(i), "Default");
}

// ---- Cards -------------------------------------------------------------------------------------

GinCard* GinPlayerPos::GetCard(const stCARD& info) {
  if (cardList.empty()) {
    platform::Log::Warning("gin seat " + std::to_string(index) + ": asked for a card while holding none; skipped");
    return nullptr;
  }
  // Searches from the back, so the latest of several equal cards wins. The card stays in cardList.
  for (auto it = cardList.rbegin(); it != cardList.rend(); ++it)
    if (*it && (*it)->info.nTYPE == info.nTYPE && (*it)->info.nNO == info.nNO) return *it;
  // No card shows this face, as when the seat's cards are not known here: the last one is given
  // the face and stands in for it. The caller therefore gets a card even without a match, unless
  // the last entry is null.
  GinCard* last = cardList.back();
  if (last) last->SetCard(info, true);
  return last;
}

GinCard* GinPlayerPos::GetFirstCard() {
  if (cardList.empty()) {
    platform::Log::Warning("gin seat " + std::to_string(index) + ": no card to take; skipped");
    return nullptr;
  }
  // The card leaves the list but its object is untouched; from here on the caller has to place it.
  // The other cards move up one position and keep their old places until the next AlignCards.
  GinCard* first = cardList.front();
  cardList.erase(cardList.begin());
  return first;
}

GinCard* GinPlayerPos::GetFirstCardAndSet(const stCARD& c) {
  GinCard* first = GetFirstCard();
  if (first) first->SetCard(c, true);
  return first;
}

// ---- Timed routines ----------------------------------------------------------------------------

platform::Routine GinPlayerPos::MyAddCard(GinCard* card, st43_SCORE score, bool bDragRec, TimeContainer::Stack tcStack,
                                          TimeContainer::Stack tcStackOpen) {
  if (!card) co_return;
  // The angles are read before any tween starts, because the end angles depend on where the card
  // is now.
  const Vector3 e = card->transform()->localEulerAngles();
  // 0 or 360 per axis, so that the card turns the short way upright.
  const Vector3 target{std::fabs(e.x) >= 1 && IsFaceDown(e.y) ? 360.0f : 0.0f, e.y,
                       static_cast<int>(e.z) < 181 ? 0.0f : 360.0f};
  // Not awaited: the turn runs beside the hand's own move. It takes the first container of the
  // stack, before the stack goes to AddCard.
  CC::RotationLocal(card, target, tcStack.Pop(), cardReceiveCurve);
  if (!hand) co_return;
  co_await hand->AddCard(card, score, bDragRec, tcStack, tcStackOpen);
}

platform::Routine GinPlayerPos::OtherAddCard(GinCard* card, TimeContainer::Stack tcStack,
                                             TimeContainer cardAlphaDelayTc, TimeContainer cardAlphaTc) {
  if (!card) co_return;
  // The card can be destroyed during the waits below, so it is looked up again through this
  // reference after each one.
  platform::Ref<GinCard> held(card);
  const Vector3 e = card->transform()->localEulerAngles();
  const Vector3 target = IsFaceDown(e.y) ? Vector3{360, 180, 0} : Vector3{0, e.y, e.z >= 180 ? 360.0f : 0.0f};
  // Scale, turn and move start together and take their containers in this order; a caller that
  // gives them different times must fill the stack to match.
  card->ScaleRoutine(Gin::E_CARD_SIZE::OTHERHAND, tcStack.Pop(), cardReceiveCurve);
  CC::RotationLocal(card, target, tcStack.Pop(), cardReceiveCurve);
  card->CardMove(Vector3::zero(), tcStack.Pop(), true, cardReceiveCurve);
  co_await WaitFor(std::move(cardAlphaDelayTc));
  if (GinCard* c = held.get()) co_await c->AlphaTween(0, std::move(cardAlphaTc));
  // The card has faded out by now, so the jump to zero angles is not seen, and its next use starts
  // upright.
  if (GinCard* c = held.get()) c->transform()->SetLocalEulerAngles(Vector3::zero());
}

platform::Coroutine GinPlayerPos::AlignCards(TimeContainer::Stack tcStack) {
  // Started on the seat, so StopAllCoroutines in Clear ends it.
  return StartCoroutine(cr_AlignCards(std::move(tcStack)));
}

platform::Routine GinPlayerPos::cr_AlignCards(TimeContainer::Stack tcStack) {
  const int n = static_cast<int>(cardList.size());
  // Two containers per card, one for the turn and one for the move.
  if (!tcStack) tcStack = TimeContainer::Stack("Card", 0.5f, 2 * n);
  platform::Coroutine lastMove;
  const std::vector<GinCard*> cards = cardList;
  for (int i = 0; i < n; ++i) {
    GinCard* card = cards[static_cast<std::size_t>(i)];
    // The list runs against the slots: with ten cards, card 0 takes order 9 at 270 degrees and
    // card 9 takes order 0 at 90.
    const Vector3 slot = GetCardPos(n - 1 - i, n);
    Vector3 rot{0, 180, slot.z};
    // Only the last card of the list has its start angles considered. With ten cards its slot is
    // at 90 degrees; coming from 350 it gets 450 as its target and turns 100 degrees onward
    // instead of 260 back.
    if (i == n - 1 && card) {
      const Vector3 e = card->transform()->localEulerAngles();
      rot.x = e.x != 0 && IsFaceDown(e.y) ? 360.0f : 0.0f;
      if (e.z >= 180) rot.z += 360.0f;
    }
    // Both containers are popped before the null check, so a missing card uses up its pair and the
    // later cards keep theirs.
    TimeContainer rotTc = tcStack.Pop();
    TimeContainer moveTc = tcStack.Pop();
    if (!card) continue;
    CC::RotationLocal(card, rot, std::move(rotTc));
    lastMove = card->CardMove({slot.x, slot.y, 0}, std::move(moveTc), true);
  }
  // Waits for the last started move alone, which stands for all of them while the containers have
  // equal times. With no cards the routine ends at once.
  if (lastMove) co_await lastMove;
}

platform::Coroutine GinPlayerPos::GatherCards(TimeContainer::Stack tcStack) {
  return StartCoroutine(cr_GatherCards(std::move(tcStack)));
}

platform::Routine GinPlayerPos::cr_GatherCards(TimeContainer::Stack tcStack) {
  const std::vector<GinCard*> cards = cardList;
  if (!tcStack) tcStack = TimeContainer::Stack("Card", 0.5f, 3 * static_cast<int>(cards.size()));
  platform::Coroutine lastMove;
  for (GinCard* card : cards) {
    TimeContainer fadeTc = tcStack.Pop();
    TimeContainer moveTc = tcStack.Pop();
    if (!card) continue;
    card->AlphaTween(0, std::move(fadeTc));
    lastMove = card->CardMove(Vector3::zero(), std::move(moveTc), true);
  }
  // Without a card to move, the routine still takes one frame before it ends.
  if (lastMove)
    co_await lastMove;
  else
    co_await platform::NextFrame{};
  // Goes through the live list, not the copy taken at the start, so a card removed from the seat
  // during the move is not turned.
  for (GinCard* card : cardList)
    if (card) card->transform()->SetLocalEulerAngles(Vector3::zero());
}

platform::Coroutine GinPlayerPos::PlayKnockEff() { return StartCoroutine(PlayKnockEffRoutine()); }

// Ends with the animation but leaves the spine shown; Clear hides it.
platform::Routine GinPlayerPos::PlayKnockEffRoutine() {
  platform::SkeletonAnimation* spine = knockSpine.get();
  if (!spine) co_return;
  Show(spine, true);
  auto entry = spine->AnimationState().SetAnimation(0, "animation", false);
  co_await platform::WaitForSpineAnimationComplete(entry);
}

void GinPlayerPos::PlayAllinEff() {
  // The flag and the spine outlast Clear; StopAllinEff resets both.
  bAllin = true;
  Show(allinEffSpine.get(), true);
  StartCoroutine(PlayAllinEffRoutine());
}

platform::Routine GinPlayerPos::PlayAllinEffRoutine() {
  platform::Ref<platform::SkeletonAnimation> spine = allinEffSpine;
  if (!spine) co_return;
  auto entry = spine->AnimationState().SetAnimation(0, "start", false);
  co_await platform::WaitForSpineAnimationComplete(entry);
  // The spine is checked again because it may have gone during the start animation. The idle
  // animation plays once, without looping.
  if (platform::SkeletonAnimation* s = spine.get()) s->AnimationState().SetAnimation(0, "idle", false);
}

// Pops the score in, flashes behind the delay, then shakes the label sideways. It uses two
// containers of tcStack, two of tcStackScoreDownEff and four of tcStackScoreCoil. Without a label
// it returns at once and uses none.
platform::Routine GinPlayerPos::SetScoreText(int scoreValue, TimeContainer::Stack tcStack, TimeContainer tcDelay,
                                             TimeContainer::Stack tcStackScoreDownEff,
                                             TimeContainer::Stack tcStackScoreCoil) {
  platform::Text* label = scoreText.get();
  if (!label) co_return;
  label->text = std::to_string(scoreValue);
  label->transform()->SetLocalScale({scoreInitScale, scoreInitScale, 1});
  Show(label, true);
  CC::AlphaTween(label, 0.0f, 1.0f, tcStack.Pop());
  platform::Coroutine scale = CC::Scale(label, Vector3{scoreScale, scoreScale, 1}, tcStack.Pop());
  co_await WaitFor(std::move(tcDelay));

  if (platform::Image* flash = scoreDownEff.get()) {
    Show(flash, true);
    // Restores full alpha, which the fade at the end of an earlier run left at 0.
    flash->color = Color::white();
    flash->transform()->SetLocalScale({scoreDownEffStartScale, scoreDownEffStartScale, 1});
    CC::Scale(flash, Vector3{scoreDownEffEndScale, scoreDownEffEndScale, 1}, tcStackScoreDownEff.Pop());
  } else {
    // Uses up the container even without a flash image, so the fade further down still gets the
    // second one.
    tcStackScoreDownEff.Pop();
  }
  // The shake must not begin before the label has its full size, even when the delay is shorter
  // than the scaling.
  if (scale) co_await scale;

  platform::Ref<platform::Text> held(label);
  auto move = [&](float x) -> platform::Coroutine {
    platform::Text* l = held.get();
    return l ? CC::MoveLocal(l, Vector3{x, 0, 0}, tcStackScoreCoil.Pop()) : platform::Coroutine{};
  };
  // A damped swing: with a distance of 10 the label goes to 10, -10, 5 and back to 0. Each move is
  // awaited, since they all change the same position.
  if (auto c = move(scoreTextCoilDis)) co_await c;
  if (auto c = move(-scoreTextCoilDis)) co_await c;
  if (platform::Image* flash = scoreDownEff.get())
    CC::AlphaTween(flash, 0.0f, tcStackScoreDownEff.Pop());
  else
    tcStackScoreDownEff.Pop();
  if (auto c = move(0.5f * scoreTextCoilDis)) co_await c;
  if (auto c = move(0)) co_await c;
  // The flash's fade is not awaited; hiding it here cuts off whatever is left.
  Show(scoreDownEff.get(), false);
}

platform::Routine GinPlayerPos::MoveScoreUpRoutine(TimeContainer::Stack tcStack) {
  platform::Text* label = scoreText.get();
  if (!label) co_return;
  CC::Scale(label, Vector3::one(), tcStack.Pop());
  // Scaling runs alongside, but only this move decides when the routine ends. Clear puts the label
  // back to its origin.
  platform::Coroutine up = CC::MoveLocal(label, Vector3{0, scoreTextUpHeight, 0}, tcStack.Pop());
  if (up) co_await up;
}

void GinPlayerPos::RollMoneyText(std::int64_t money, TimeContainer tc) {
  StartCoroutine(MoneyTextRoutine(money, std::move(tc)));
}

// The amount does not count up; the text changes in one step after the wait. The label's alpha is
// not touched, so it must have been faded in by SetResultMoney, as Build and Clear leave it
// transparent.
platform::Routine GinPlayerPos::MoneyTextRoutine(std::int64_t money, TimeContainer tc) {
  if (platform::Text* label = moneyText.get()) {
    Show(label, true);
    label->font = money < 0 ? loseMoneyFont : winMoneyFont;
  }
  co_await platform::NextFrame{};
  resultMoney = money;
  // The label shows the new total once the jackpot's container has run.
  if (tc) co_await WaitFor(std::move(tc));
  // Reads the member and not the parameter, so a total set by SetResultMoney during the wait is
  // the one shown.
  if (platform::Text* label = moneyText.get()) label->text = MoneyText(resultMoney);
}

// ---- Effects and labels -------------------------------------------------------------------------

void GinPlayerPos::PlayWinEff(bool bGin) {
  // Only the own seat plays the cue, so a win is not heard once for each seat. The two names
  // differ by a single underscore and are separate cues.
  if (index == 0) table::PlayEffect(bGin ? "E_GINWIN" : "E_GIN_WIN", 1.0f);
  // A gin win shows neither of the win spines here.
  if (bGin) return;
  if (platform::SkeletonGraphic* s = winSpine.get()) {
    Show(s, true);
    s->AnimationState().SetAnimation(0, "effect_top", true);
  }
  if (platform::SkeletonGraphic* s = winTextSpine.get()) {
    Show(s, true);
    s->AnimationState().SetAnimation(0, "win_text_start", false);
    // Queued behind the start animation, then loops until StopWinTextEff.
    s->AnimationState().AddAnimation(0, "win_text_idle", true, 0);
  }
}

void GinPlayerPos::PlayLoseEff() {
  if (index == 0) table::PlayEffect("E_GIN_LOSE", 1.0f);
}

// Fades a spine out, then resets it for its next use. A spine that is not shown is left alone.
// With onlyWhenShown the reset is also dropped if something has hidden the spine in the meantime.
void GinPlayerPos::StopSpineLater(platform::SkeletonGraphic* spine, bool onlyWhenShown) {
  if (!Shown(spine)) return;
  CC::AlphaTween(spine, 0.0f, TimeContainer(kWinEffFadeTime));
  platform::Ref<platform::SkeletonGraphic> held(spine);
  platform::StartChain(this).Wait(kWinEffFadeTime).Call([held, onlyWhenShown] {
    platform::SkeletonGraphic* s = held.get();
    if (!s || (onlyWhenShown && !Shown(s))) return;
    // The fade left the skeleton transparent; without this the next win effect would play unseen.
    s->Skeleton().SetA(1);
    s->Initialize(true);
    Show(s, false);
  });
}

void GinPlayerPos::StopWinEff() { StopSpineLater(winSpine.get(), false); }

void GinPlayerPos::StopWinTextEff() { StopSpineLater(winTextSpine.get(), true); }

void GinPlayerPos::SetAllinEffSpineActive(bool b) { Show(allinEffSpine.get(), b); }

void GinPlayerPos::StopAllinEff() {
  bAllin = false;
  Show(allinEffSpine.get(), false);
}

std::string GinPlayerPos::MoneyText(std::int64_t money) {
  // Zero gets no plus sign, and a negative amount is left to the formatter.
  return std::string(money >= 1 ? "+" : "").append(NumberUtil::ToStringWithKMB(money, false, 3, true, false));
}

void GinPlayerPos::SetResultMoney(std::int64_t money, TimeContainer tc) {
  // Stored before the label check, so the total is kept even on a seat without texts.
  resultMoney = money;
  platform::Text* label = moneyText.get();
  if (!label) return;
  Show(label, true);
  label->font = money < 0 ? loseMoneyFont : winMoneyFont;
  label->text = MoneyText(money);
  CC::AlphaTween(label, 1.0f, std::move(tc));
}

// The pad's active flag is the only record of occupancy, and Seated reads it back. Clear does not
// touch it, so a player stays seated between rounds.
void GinPlayerPos::SetSeated(bool seated) { Show(pad.get(), seated); }

bool GinPlayerPos::Seated() const { return Shown(pad.get()); }

void GinPlayerPos::Clear() {
  // The round's routines on the seat end here: their cards go back to the pool.
  StopAllCoroutines();
  Show(padOver.get(), false);
  // Only forgets the pointers; the card objects are not destroyed here.
  cardList.clear();
  StopWinEff();
  StopWinTextEff();
  if (platform::Text* label = scoreText.get()) {
    // Stopped first, so that no routine on the label goes on changing the values reset below.
    label->StopAllCoroutines();
    label->text.clear();
    // Transparent again, ready for the fade-in of the next score.
    label->color = Color(1, 1, 1, 0);
    label->transform()->SetLocalPosition(Vector3::zero());
    Show(label, false);
  }
  if (platform::Text* label = moneyText.get()) {
    label->StopAllCoroutines();
    label->text.clear();
    label->color = Color(1, 1, 1, 0);
    Show(label, false);
  }
  Show(undercutSpine.get(), false);
  Show(knockSpine.get(), false);
  Show(ginSpine.get(), false);
  resultMoney = 0;
}

// ---- Build ----------------------------------------------------------------------------------------

namespace {

// Screen pixels per world unit of the table (the view is 80 units high).
constexpr float kPixelsPerUnit = 9.0f;
// The seat view's photo centre above the view's centre, and the result
// money below the photo's centre, in screen pixels.
constexpr float kPhotoCentreY = 29.0f;
// Measured from the texts' origin, so the money sits at 29 - 16 = 13 pixels above the panel's
// centre.
constexpr float kMoneyTextY = -16.0f;
// The panel is 240 wide, so its right edge is at 120 and this origin lies 20 pixels beyond it.
constexpr float kResultTextsX = 140.0f;

platform::SkeletonAnimation* WorldSpine(platform::GameObject* parent, const char* name, const char* asset) {
  platform::GameObject* go = platform::GameObject::Create(name, parent);
  auto* s = go->AddComponent<platform::SkeletonAnimation>();
  s->skeletonDataAsset = platform::SkeletonDataAsset::Load(asset);
  s->meshRenderer().sortingLayerName = "WorldForward";
  s->meshRenderer().sortingOrder = 200;
  // Hidden until its effect is played; the same holds for the UI spines.
  go->SetActive(false);
  return s;
}

platform::SkeletonGraphic* UiSpine(platform::GameObject* parent, const char* name, const char* asset) {
  auto* s = ui::Node(name, parent, ui::At(0.5f, 0.5f, 0, 0, 200, 200))->AddComponent<platform::SkeletonGraphic>();
  s->skeletonDataAsset = platform::SkeletonDataAsset::Load(asset);
  s->gameObject()->SetActive(false);
  return s;
}

}  // namespace

// The hand must be built first, as seat 0 takes over its card container.
void GinPlayerPos::Build(TableScene& scene, GinMyHand* hand) {
  // Where each seat's panel sits (world), and the opponent's fan above the board.
  struct SeatLayout {
    int position;
    Vector3 seat;
    Vector3 fan;
  };
  const SeatLayout seats[] = {{0, GinWiring::SeatAt(0), {0, 0, 0}}, {2, GinWiring::SeatAt(2), {8, 31, -5}}};
  for (const SeatLayout& s : seats) {
    // Must stay the same string that At puts together, or the seat is not found.
    const std::string id = "Player" + std::to_string(s.position);
    platform::GameObject* root = platform::GameObject::Create("GinPlayerPos" + std::to_string(s.position), scene.world);
    root->transform()->SetPosition(s.seat);
    auto* pp = root->AddComponent<GinPlayerPos>();
    pp->id = id;
    pp->index = s.position;
    pp->hand = hand;
    if (s.position == 0 && hand) {
      // Shared with the hand, not a container of the seat's own.
      pp->cardTrans = hand->cardTrans;
    } else {
      // Placed under the world and not under the seat's root, so the fan has its own position.
      platform::GameObject* fan = platform::GameObject::Create("Cards", scene.world);
      fan->transform()->SetPosition(s.fan);
      pp->cardTrans = fan->transform();
    }
    auto sprite = [root](const char* name, const char* art, int order) {
      auto* r = platform::GameObject::Create(name, root)->AddComponent<platform::SpriteRenderer>();
      r->sprite = art;
      r->sortingLayerName = "Default";
      r->sortingOrder = order;
      r->gameObject()->SetActive(false);
      return r;
    };
    // Created hidden like every sprite here, so a new seat counts as empty until SetSeated.
    pp->pad = sprite("Pad", "gin_seat_pad", -10);
    pp->padOver = sprite("PadOver", "gin_seat_pad_over", -9);
    pp->knockSpine = WorldSpine(root, "KnockEff", "GinSeatKnock");
    pp->ginSpine = WorldSpine(root, "GinEff", "GinSeatGin");
    pp->undercutSpine = WorldSpine(root, "UndercutEff", "GinSeatUndercut");
    pp->allinEffSpine = WorldSpine(root, "AllinEff", "GinSeatAllin");
    // Without a canvas the win spines and the texts stay null; the methods that use them check for
    // that.
    if (scene.canvas) {
      platform::GameObject* panel = ui::Node("GinPlayerPosUI" + std::to_string(s.position), scene.canvas,
                                          ui::At(0.5f, 0.5f, s.seat.x * kPixelsPerUnit, s.seat.y * kPixelsPerUnit,
                                                 240, 160));
      pp->winSpine = UiSpine(panel, "WinEff", "GinSeatWin");
      pp->winTextSpine = UiSpine(panel, "WinText", "GinSeatWinText");
      // The round's texts beside the seat view's photo, on the felt right of
      // the seat, where they read whatever the photo shows (their origin
      // level with the photo's centre): the score pops there and rises by
      // the photo's height, the money shows below it, both clear of the nick
      // and money held under the photo.
      platform::GameObject* texts =
          ui::Node("ResultTexts", panel, ui::At(0.5f, 0.5f, kResultTextsX, kPhotoCentreY, 0, 0));
      pp->scoreDownEff = ui::ImageNode("ScoreDownEff", texts, ui::At(0.5f, 0.5f, 0, 0, 90, 90), "gin_score_flash");
      // Keeps the flash from catching touches meant for what lies beneath it.
      pp->scoreDownEff->raycastTarget = false;
      pp->scoreDownEff->gameObject()->SetActive(false);
      pp->scoreText = ui::TextNode("Score", texts, ui::At(0.5f, 0.5f, 0, 0, 120, 50), 34, Color(1, 1, 1, 0));
      pp->scoreText->gameObject()->SetActive(false);
      pp->moneyText = ui::TextNode("Money", texts, ui::At(0.5f, 0.5f, 0, kMoneyTextY, 220, 40), 28, Color(1, 1, 1, 0));
      pp->moneyText->font = pp->winMoneyFont;
      pp->moneyText->gameObject()->SetActive(false);
    }
  }
}
