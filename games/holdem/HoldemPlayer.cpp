/*
 * Shows a seat's state and moves its two hole cards. The seat marks switch child objects on and
 * fade their colours, and the flags for folded, playing and dealer are reset with them between
 * hands. The card anchor pairs held card 0 and 1 with slot 0 and 1, and a flag lets the animated
 * put run once until the anchor is cleared. The layout copies the points of the 5- or 9-chair
 * table onto the seats and anchors, so later card movements and showdown places follow the chosen
 * table.
 */
#include "games/holdem/HoldemPlayer.h"

#include <cmath>
#include <stdexcept>

#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/holdem/HoldemCard.h"
#include "games/holdem/HoldemSeating.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/skeletal/SpineEffect.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"

namespace Holdem_UGUI {

using platform::Vector3;

namespace {

// The photo's colour while folded. GameClear fades it back to white and Clear sets white at once.
const platform::Color kFoldTint(0.5f, 0.5f, 0.5f, 1);

// Accepts null, so callers can pass an unset mark without testing it.
void Hide(platform::Component* c) {
  if (c) c->gameObject()->SetActive(false);
}

}  // namespace

// ---- Seat marks ---------------------------------------------------------------------

void HoldemPlayer::Awake() {
  // References set while the scene was built are kept; the lookup fills the ones left empty.
  if (!_gamePlayer) _gamePlayer = gameObject()->GetComponent<GamePlayer>();
  if (!canvas) canvas = gameObject()->GetComponent<platform::Canvas>();
  if (platform::Canvas* c = canvas.get()) c->sortingLayerName = "WorldForward";
  RegisterMessage("Clear", [this] { Clear(); });
}

// -1 stands for no seat view, so it cannot be mistaken for position 0.
int HoldemPlayer::roomIdx() const { return _gamePlayer ? _gamePlayer->roomIdx : -1; }

void HoldemPlayer::Fold() {
  bFold = true;
  bPlaying = false;
  if (platform::Image* mark = fold.get()) {
    mark->gameObject()->SetActive(true);
    // Starts from transparent white. An earlier fold left the mark opaque, and without this reset
    // the fade would have nothing to show.
    mark->color = platform::Color(1, 1, 1, 0);
    CC::ColorTween(mark, platform::Color::white(), TimeContainer(0.5f));
  }
  if (GamePlayer* view = _gamePlayer.get())
    if (view->userPhoto) CC::ColorTween(view->userPhoto.get(), kFoldTint, TimeContainer("HOLDEM", 0.5f, false));
}

void HoldemPlayer::Allin() {
  const bool male = _gamePlayer ? _gamePlayer->isMale : true;
  table::PlayVoice(HoldemUtil::VoiceKey("ALLIN", male), 1.0f);
  if (platform::SkeletonGraphic* spine = allin.get()) {
    spine->gameObject()->SetActive(true);
    spine->AnimationState().SetAnimation(0, "start", false);
    // Queued behind "start" on the same track, so the idle loop follows when the opening animation
    // has ended.
    spine->AnimationState().AddAnimation(0, "idle", true, 0);
  }
}

void HoldemPlayer::OnBetType(const BetInfo& info) {
  const EGameButton b = info.betButton;
  std::string word;
  std::string picture;
  // Calling any amount counts as a check when nothing was paid: gold 0 shows "Check", gold 500
  // falls through to the next branch and shows "Call".
  if (b == EGameButton::_BTN_CHECK || (b == EGameButton::_BTN_ANYCALL && info.gold == 0)) {
    word = "Check";
    picture = typeCheck;
  } else if (b == EGameButton::_BTN_CALL || b == EGameButton::_BTN_ANYCALL) {
    word = "Call";
    picture = typeCall;
  } else if (b == EGameButton::_BTN_FOLD) {
    word = "Fold";
    picture = typeFold;
  } else if (b >= EGameButton::_BTN_RAISE && b <= EGameButton::_BTN_RAISE_OK) {
    // Relies on the raise buttons lying together in the enum between these two values. A button
    // added inside that range will show as a raise.
    word = "Raise";
    picture = typeRaise;
  } else {
    // Other buttons hide the mark and return before the empty word and picture could be written to
    // it.
    OffBetType();
    return;
  }
  if (platform::Image* mark = betType.get()) {
    mark->gameObject()->SetActive(true);
    mark->sprite = picture;
  }
  if (platform::Text* text = betTypeText.get()) text->text = word;
}

void HoldemPlayer::OffBetType() { Hide(betType.get()); }

void HoldemPlayer::DealerOn() {
  isDealer = true;
  if (platform::Image* button = dealer.get()) {
    button->gameObject()->SetActive(true);
    CC::AlphaTween(button, 1.0f, TimeContainer(0.5f));
  }
}

void HoldemPlayer::DealerOff() {
  // Only the alpha goes to 0; the object stays active, and DealerOn fades it in again from there.
  if (platform::Image* button = dealer.get()) CC::AlphaTween(button, 0.0f, TimeContainer(0.5f));
}

void HoldemPlayer::WinEffect() {
  const Vector3 at = transform()->position() + offset;
  try {
    if (SpineEffectItem* once = SpineEffect::Play(3, at, "WorldForward", 235)) {
      // Keeps the world position while attaching, so the effect stays at the offset place and then
      // moves with the seat.
      once->transform()->SetParent(transform(), true);
      winEffects.emplace_back(once);
    }
    if (SpineEffectItem* loop = SpineEffect::PlayIdle(4, at, "WorldForward", 236)) {
      loop->transform()->SetParent(transform(), true);
      winEffects.emplace_back(loop);
    }
  } catch (const std::exception& e) {
    // A failing effect must not stop the caller. If the first effect was already attached it is in
    // the list, so RemoveWinEffect still finds it.
    platform::Log::Warning(std::string("[HoldemPlayer] no win effect: ") + e.what());
  }
}

void HoldemPlayer::RemoveWinEffect() {
  // An effect that has gone back by itself may be hidden or in use under another parent. Just
  // those still active under this seat are returned, so no other seat loses its effect.
  for (auto& ref : winEffects)
    if (SpineEffectItem* item = ref.get(); item && item->gameObject()->activeInHierarchy() &&
                                           item->transform()->parent() == transform())
      item->Back();
  winEffects.clear();
}

void HoldemPlayer::GameClear() {
  bFold = bPlaying = isDealer = false;
  Hide(allin.get());
  Hide(fold.get());
  // Fades run on an active view here, whereas Clear writes the final colours directly. Neither
  // touches the win effects, which have their own removal.
  if (GamePlayer* view = _gamePlayer.get())
    if (view->userPhoto && view->gameObject()->activeInHierarchy())
      CC::ColorTween(view->userPhoto.get(), platform::Color::white(), TimeContainer("HOLDEM", 0.5f, false));
  if (platform::Image* button = dealer.get(); button && button->gameObject()->activeInHierarchy())
    CC::AlphaTween(button, 0.0f, TimeContainer(0.5f));
  OffBetType();
}

void HoldemPlayer::Clear() {
  bFold = bPlaying = isDealer = false;
  Hide(allin.get());
  Hide(fold.get());
  if (GamePlayer* view = _gamePlayer.get())
    if (view->userPhoto) view->userPhoto->color = platform::Color::white();
  if (platform::Image* button = dealer.get()) button->SetAlpha(0);
  OffBetType();
}

// ---- Card anchor --------------------------------------------------------------------

bool HoldemPos::isThere() const { return GamePlayer::Shown(_roomIdx) != nullptr; }

bool HoldemPos::HoldsTwo() const {
  // Exactly two cards but two or more slots. Callers index 0 and 1 of both lists without further
  // tests once this holds.
  return currentCard.size() == 2 && currentCard[0] && currentCard[1] && cards.size() >= 2 && cards[0] && cards[1];
}

platform::Coroutine HoldemPos::PutCard(bool rotation) {
  if (isPut) return {};
  // Set before the cards are checked, so the put counts for this hand even when there is nothing
  // to move. GameClear resets it.
  isPut = true;
  if (!HoldsTwo()) return {};
  currentCard[1]->VibrationOff();
  platform::Coroutine last;
  for (std::size_t i = 0; i < 2; ++i) {
    HoldemCard* card = currentCard[i].get();
    platform::Transform* slot = cards[i].get();
    if (rotation) {
      float z = slot->eulerAngles().z;
      // Turns the angle into the short way round. A slot tilted by -8 degrees may read as 352, and
      // 352 - 360 = -8 turns the card 8 degrees instead of nearly a full circle; a reading of 8
      // stays 8.
      if (z > 180) z -= 360;
      CC::Rotation(card, Vector3{0, 0, 0}, Vector3{0, 0, z}, TimeContainer("HOLDEM", 0.5f, false));
    } else {
      CC::RotationNear(card, Vector3{0, 0, 0}, TimeContainer("HOLDEM", 0.5f, false));
    }
    last = CC::Move(card, slot, TimeContainer("HOLDEM", 0.5f, false));
  }
  // Both cards start together with equal times, so waiting for the second one's move covers the
  // pair.
  return last;
}

void HoldemPos::PutCardInstant(bool rotation) {
  if (!HoldsTwo()) return;
  // A routine still running on the anchor, or on a card below, could write over the position set
  // here.
  StopAllCoroutines();
  isPut = true;
  // With rotation asked for, a first card whose number is not 0 leaves both cards where they lie,
  // although the put is already marked.
  if (rotation && currentCard[0]->CardNumber() != 0) return;
  for (std::size_t i = 0; i < 2; ++i) {
    HoldemCard* card = currentCard[i].get();
    card->StopAllCoroutines();
    card->m_isVibrate = false;
    card->transform()->SetPosition(cards[i]->position());
    card->transform()->SetRotation(rotation ? cards[i]->rotation() : platform::Quaternion::identity());
  }
}

platform::Coroutine HoldemPos::OpenCard(const stCARD& card1d, const stCARD& card2d, TimeContainer::Stack move2,
                                        TimeContainer::Stack flip4) {
  if (!HoldsTwo()) return {};
  const float s = openScale;
  platform::Coroutine last;
  const stCARD faces[2] = {card1d, card2d};
  for (std::size_t i = 0; i < 2; ++i) {
    HoldemCard* card = currentCard[i].get();
    // Takes four flip times in all: the first two pops serve card 0, the next two card 1. The move
    // stack gives one per card. Without a stack, default times are used.
    TimeContainer a = flip4 ? flip4.Pop() : TimeContainer();
    TimeContainer b = flip4 ? flip4.Pop() : TimeContainer();
    card->FlipCardScale(faces[i], Vector3{s, s, s}, a, b);
    card->SetSortingLayer("WorldForward");
    card->SetOrderInLayer(100 + static_cast<int>(i));
    last = CC::Move(card, GetCardPos(static_cast<int>(i)), move2 ? move2.Pop() : TimeContainer());
  }
  return last;
}

Vector3 HoldemPos::OpenCentre() const {
  Vector3 at = transform()->position();
  // The seat anchor's shown place, which the layout moves.
  if (GameUserPosition* seat = ResourceContainer::Get<GameUserPosition>(id))
    at = seat->userPos ? seat->userPos->position() : seat->transform()->position();
  // With a lift of 4.2 and a seat at (55, -10), the centre is (55, -5.8). A cardWidth of 4 then
  // puts the cards at x 51 and 59, and the rank label stands at y -11.8.
  return at + Vector3{0, openLift, 0};
}

Vector3 HoldemPos::GetCardPos(int idx) const { return OpenCentre() + Vector3{idx == 0 ? -cardWidth : cardWidth, 0, 0}; }

Vector3 HoldemPos::RankLabelPos() const { return OpenCentre() - Vector3{0, 6, 0}; }

// Returns the cards but keeps the list. Call it before GameClear, which empties the list and
// leaves nothing here to return.
void HoldemPos::ClearAllCard() {
  for (auto& ref : currentCard)
    if (HoldemCard* card = ref.get(); card && card->gameObject()->activeInHierarchy()) card->Back();
}

void HoldemPos::GameClear() {
  currentCard.clear();
  isPut = false;
}

// ---- Layout -------------------------------------------------------------------------

void Holdem_ChairState::SetupPlayer(int maxPlayer) {
  // Checked before anything is changed, so a refused count leaves the present layout intact.
  if (maxPlayer != 5 && maxPlayer != 9) throw std::invalid_argument("[Holdem_ChairState] maxPlayer is not 5 or 9");
  GameUtils::SetMaxPlayer(maxPlayer);
  if (chatLayout) chatLayout();
  for (int i = 0; i < 9; ++i) {
    GameUserPosition* seat = ResourceContainer::Get<GameUserPosition>(i);
    HoldemPos* anchor = ResourceContainer::Get<HoldemPos>(i);
    // A 5-chair room hides chairs 5 to 8, which a 9-chair layout may have shown before.
    if (i >= maxPlayer) {
      if (seat) seat->gameObject()->SetActive(false);
      if (anchor) anchor->gameObject()->SetActive(false);
      continue;
    }
    HoldemPlayerPos* point = ResourceContainer::Get<HoldemPlayerPos>(HoldemPlayerPos::IdOf(maxPlayer, i));
    // A chair without a layout point keeps its present place and visibility.
    if (!point) continue;
    if (seat) {
      seat->gameObject()->SetActive(true);
      platform::Transform* shown = seat->userPos ? seat->userPos.get() : seat->transform();
      shown->SetPosition(point->transform()->position());
    }
    if (!anchor) continue;
    anchor->gameObject()->SetActive(true);
    if (anchor->bet && point->bettingPos) anchor->bet->SetPosition(point->bettingPos->position());
    // Must follow the seat's move above, because the button copies the place the seat was just
    // given.
    if (HoldemSitDownButton* button = HoldemSitDownButton::At(i); button && seat) {
      platform::Transform* shown = seat->userPos ? seat->userPos.get() : seat->transform();
      button->transform()->SetPosition(shown->position());
    }
    // Stops at the shorter of the two slot lists. The tilt copied here is the angle PutCard later
    // turns the cards to.
    for (std::size_t k = 0; k < 2 && k < anchor->cards.size() && k < point->myCardsPos.size(); ++k)
      if (platform::Transform* slot = anchor->cards[k].get(); slot && point->myCardsPos[k]) {
        slot->SetPosition(point->myCardsPos[k]->position());
        slot->SetRotation(point->myCardsPos[k]->rotation());
      }
  }
  if (HoldemPlayerPos* npcPoint = ResourceContainer::Get<HoldemPlayerPos>(HoldemPlayerPos::NpcIdOf(maxPlayer))) {
    if (platform::GameObject* npc = table::RegisteredObject("NPC")) npc->transform()->SetPosition(npcPoint->transform()->position());
    if (platform::GameObject* pot = table::RegisteredObject("NPCBet"); pot && npcPoint->bettingPos)
      pot->transform()->SetPosition(npcPoint->bettingPos->position());
  }
}

}  // namespace Holdem_UGUI
