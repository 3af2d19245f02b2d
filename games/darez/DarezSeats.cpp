/*
 * Turns chair packets into arrivals and departures on the table, and runs a seat's cards, marks
 * and invite button. The chair handlers parse the socket's buffer and pass the packet to
 * TableSeats with DarezRules, whose factories build the two seat actions. Those actions slide the
 * player view between its hidden and seated anchors and tell the seat whether it may invite. Seats
 * are looked up by screen position, and the lookup may give null, so callers test it. The result
 * routines address cards by list index, so a seat's list must be filled in slot order before a
 * result plays.
 */
#include "games/darez/DarezSeats.h"

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/darez/DarezCards.h"
#include "games/darez/DarezTable.h"
#include "platform/ui/Camera.h"
#include "shell/tween/CC.h"
#include "table/CommonHandlers.h"
#include "table/GamePlayer.h"
#include "table/TableSeats.h"
#include "wire/room/CommonIdMessages.h"

namespace {

// Seconds a player view travels between its hidden and seated anchors, the same in both
// directions.
constexpr float kSeatMove = 1.0f;
constexpr int kInviteButtonIndex = 23;

// Called for each chair packet. The factories run later, inside TableSeats, and make a fresh
// action for every arrival or departure, so no action object is shared between seats.
SeatRules DarezRules() {
  SeatRules rules;
  rules.hostMarks = true;
  rules.userIn = [](const GamePlayerInitData& data) { return std::make_shared<DarezUserIn>(data); };
  rules.userOut = [](int position) { return std::make_shared<DarezUserOut>(position); };
  return rules;
}

}  // namespace

DarezPlayerPos* DarezPlayerPos::At(int position) { return ResourceContainer::Get<DarezPlayerPos>(position); }

void DarezPlayerPos::Start() {
  ResourceItemBase::Start();
  // Every new button set re-evaluates the invite button of every seat.
  if (Common_ButtonSet* buttons = Common_ButtonSet::st_instance.get()) {
    platform::Ref<DarezPlayerPos> self(this);
    // Each seat wraps the callback it finds, so with four seats started one call reaches all four
    // in start order. Assigning without keeping the earlier callback would leave just the last
    // seat listening. The Ref is tested at call time because the chain can outlive the seat.
    auto before = buttons->callBackAfterFlagSet;
    buttons->callBackAfterFlagSet = [before, self] {
      if (before) before();
      if (DarezPlayerPos* seat = self.get()) seat->SetEnableInviteButton();
    };
  }
}

// An index outside the slot list, or a slot that is gone, gives the seat's own position, so a card
// still flies to the right player.
platform::Vector3 DarezPlayerPos::GetCardPosition(int idx) const {
  if (idx < 0 || idx >= static_cast<int>(TcardPos.size())) return transform()->position();
  platform::Transform* slot = TcardPos[static_cast<std::size_t>(idx)].get();
  return slot ? slot->position() : transform()->position();
}

void DarezPlayerPos::AddCard(DarezGameCard* card) {
  // Counted before the card is appended, so the first card takes depth[0]. A card beyond the
  // thirteenth is still listed but keeps the draw order it had.
  const std::size_t count = _cards.size();
  card->transform()->SetParent(transform());
  if (count < depth.size()) card->SetOrderInLayer(depth[count]);
  _cards.emplace_back(card);
}

// Replaces the whole hand, while AddCard extends it. The cards must not be null, and their order
// in the argument becomes the index the result routines use.
void DarezPlayerPos::SetupCard(const std::vector<DarezGameCard*>& cards) {
  _cards.clear();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    cards[i]->transform()->SetParent(transform());
    if (i < depth.size()) cards[i]->SetOrderInLayer(depth[i]);
    _cards.emplace_back(cards[i]);
  }
}

void DarezPlayerPos::ResultSetCard(const std::vector<DarezGameCard*>& cards) {
  _cards.assign(cards.begin(), cards.end());
}

void DarezPlayerPos::Clear() {
  if (platform::SpriteRenderer* wait = WaitImage.get()) {
    // The mark is made transparent as well as disabled, because a blink can stop at any alpha.
    wait->color = platform::Color(1, 1, 1, 0);
    wait->SetEnabled(false);
  }
  // The done mark belongs to the hand that ended: the next hand's arranging starts without it.
  EndIamgeFalse();
  // Only the seat's references go here; DarezGameClear::ClearAll asks the pool to clear the cards
  // themselves.
  _cards.clear();
}

// Gives null for an index outside the list or a card that is gone, which lets the result routines
// skip gaps in a short or empty hand.
DarezGameCard* DarezPlayerPos::CardAt(int listPosition) const {
  if (listPosition < 0 || listPosition >= static_cast<int>(_cards.size())) return nullptr;
  return _cards[static_cast<std::size_t>(listPosition)].get();
}

platform::Routine DarezPlayerPos::OpenCards(std::vector<st36_BCARD> cardsInfo, bool isLose, int resultCount,
                                            TimeContainer::Stack open) {
  platform::Coroutine last;
  for (std::size_t i = 0; i < cardsInfo.size(); ++i) {
    // Result number 1 covers indexes 0-4, number 2 covers 5-9 and number 3 starts at 10. With
    // resultCount 2 and i = 3 the card is (2 - 1) * 5 + 3 = 8.
    DarezGameCard* card = CardAt((resultCount - 1) * 5 + static_cast<int>(i));
    if (!card) continue;
    // The animations start without waiting for one another; their containers set the pacing. Only
    // the one started last is awaited, so its container has to be the last to finish. A missing
    // card pops nothing, which leaves its container to the next card.
    last = card->FlipY(cardsInfo[i].stINFO, open.Pop());
    if (isLose) last = card->Lose(open.Pop());
  }
  if (last) co_await last;
}

platform::Routine DarezPlayerPos::MyOpenCards(int cardCount, bool isLose, int resultCount,
                                              TimeContainer::Stack five) {
  // No card is turned here: a row that did not lose has nothing to play and leaves the containers
  // unused.
  if (!isLose) co_return;
  platform::Coroutine last;
  for (int i = 0; i < cardCount; ++i)
    if (DarezGameCard* card = CardAt((resultCount - 1) * 5 + i)) last = card->Lose(five.Pop());
  if (last) co_await last;
}

platform::Routine DarezPlayerPos::MySetFailed(TimeContainer::Stack five) {
  platform::Coroutine last;
  for (int i = 0; i < 13; ++i)
    if (DarezGameCard* card = CardAt(i)) last = card->Lose(five.Pop());
  if (last) co_await last;
}

platform::Routine DarezPlayerPos::WiatImageRoutine() {
  platform::SpriteRenderer* wait = WaitImage.get();
  if (!wait) co_return;
  // Clear disables this renderer, so it has to be enabled again before the fade can be seen.
  wait->SetEnabled(true);
  co_await CC::PingPong(wait, platform::Color(1, 1, 1, 0), platform::Color::white(), 1.0f, [] { return true; });
}

void DarezPlayerPos::EndIamgeFalse() {
  if (platform::SpriteRenderer* done = EndImage.get()) done->gameObject()->SetActive(false);
}

void DarezPlayerPos::OnAuto(bool isAuto) {
  // Auto mode is the own player's state: another seat, taken or empty, shows no mark of it.
  if (platform::GameObject* mark = autoGuide.get()) mark->SetActive(isAuto && At(0) == this);
}

void DarezPlayerPos::SetUpInviteButtonArgumnets(bool bEnable, int paramRoomIndex) {
  bCurrentEnableInviteButton = bEnable;
  currentInviteRoomIndex = paramRoomIndex;
  SetEnableInviteButton();
}

void DarezPlayerPos::SetEnableInviteButton() {
  // Index 0 is both the own player's position and the value before a chair is assigned; in both
  // cases the button stays as it is.
  if (currentInviteRoomIndex == 0) return;
  Common_ButtonSet* buttons = Common_ButtonSet::st_instance.get();
  // Before the button set arrives the stored arguments simply wait; the callback chained in Start
  // comes back here once the flags are set.
  if (!buttons || !buttons->bIsButtonSetReceived()) return;
  // The room's setting and the seat's own flag must both agree: state 1 with a taken seat still
  // hides the button.
  const bool shown = Common_ButtonSet::GetButtonState(kInviteButtonIndex) == 1 && bCurrentEnableInviteButton;
  if (platform::GameObject* button = inviteButton.get()) button->SetActive(shown);
}

void DarezPlayerPos::OnInviteButtonClicked() { DarezSender::Req_InviteList(); }

void DarezPlayerPos::OnInviteButtonEnter() {
  if (platform::SpriteRenderer* s = inviteButtonSpriteObj.get()) s->sprite = inviteButtonOnImage;
}

void DarezPlayerPos::OnInviteButtonExit() {
  if (platform::SpriteRenderer* s = inviteButtonSpriteObj.get()) s->sprite = inviteButtonNormalImage;
}

void DarezInviteTrigger::OnPointerClick(platform::PointerEventData&) {
  if (DarezPlayerPos* s = seat.get()) s->OnInviteButtonClicked();
}
void DarezInviteTrigger::OnPointerEnter(platform::PointerEventData&) {
  if (DarezPlayerPos* s = seat.get()) s->OnInviteButtonEnter();
}
void DarezInviteTrigger::OnPointerExit(platform::PointerEventData&) {
  if (DarezPlayerPos* s = seat.get()) s->OnInviteButtonExit();
}

DarezUserIn::DarezUserIn(GamePlayerInitData data)
    : _idx(data.roomIdx), _data(std::move(data)), moveTime(kSeatMove) {
  _data.exit = false;
}

platform::Routine DarezUserIn::ActionRoutine() {
  GameUserPosition* anchor = GameUserPosition::At(_idx);
  GamePlayer* view = GamePlayer::Shown(_idx);
  // A seat that had no chair in the chair state has no view yet: take one.
  if (view) {
    view->OnPop(_data);
  } else {
    view = ResourcePool::Pop<GamePlayer>(_data);
  }
  // Done before the anchor check and the move, so the invitation disappears at once even when
  // there is nothing to animate.
  if (DarezPlayerPos* seat = DarezPlayerPos::At(_idx)) seat->SetUpInviteButtonArgumnets(false, _idx);
  if (!anchor || !anchor->userPos || !view) co_return;
  co_await CC::Move(view, anchor->userPos->position(), moveTime);
}

DarezUserOut::DarezUserOut(int idx) : _idx(idx), moveTime(kSeatMove) {}

platform::Routine DarezUserOut::ActionRoutine() {
  GameUserPosition* anchor = GameUserPosition::At(_idx);
  GamePlayer* view = GamePlayer::Shown(_idx);
  if (DarezPlayerPos* seat = DarezPlayerPos::At(_idx)) seat->SetUpInviteButtonArgumnets(true, _idx);
  if (!anchor || !anchor->hideUserPos || !view) co_return;
  // Name and handle are taken before the wait, because the view can be given to another player or
  // be gone when the move ends.
  const std::string nick = view->Nick();
  platform::Ref<GamePlayer> held(view);
  co_await CC::Move(view, anchor->hideUserPos->position(), moveTime);
  // A player who sat down here meanwhile keeps the view; else the view,
  // off the table now, goes back to its pool rather than wait there shown.
  if (GamePlayer* v = held.get(); v && v->Nick() == nick) v->Back();
}

void DarezChairState::Func() { Handle(R_ID_CHAIRSTATE(SubGameSocket::m_bytebuffer)); }

void DarezChairState::Handle(const R_ID_CHAIRSTATE& pk) {
  // One -1 per chair in the packet, so results of an earlier hand or a different table size do not
  // linger.
  st_winLose.assign(pk.lCHAIRS.size(), -1);
  // Applied before the loop, which works on the views this leaves shown and sends back those of
  // empty chairs.
  TableSeats::ApplyChairState(pk, DarezRules());
  for (const stCHAIR& chair : pk.lCHAIRS) {
    if (chair.nSTATE == 0) continue;
    const int position = GameUtils::ConvertToRoomIdx(chair.stUSER.nSERIAL);
    // State 5 is an empty chair and turns the invitation on; the other states that get here turn
    // it off. State 0 was skipped above and changes nothing.
    if (DarezPlayerPos* seat = DarezPlayerPos::At(position)) seat->SetUpInviteButtonArgumnets(chair.nSTATE == 5, position);
    // An empty chair shows its invitation, not a seat view: the view parked
    // off the table goes back to its pool until a player sits there.
    if (chair.nSTATE == 5)
      if (GamePlayer* view = GamePlayer::Shown(position)) view->Back();
  }
}

void DarezChairMod::Func() { Handle(R_ID_CHAIRMOD(SubGameSocket::m_bytebuffer)); }

void DarezChairMod::Handle(const R_ID_CHAIRMOD& pk) { TableSeats::ApplyChairMod(pk, DarezRules()); }
