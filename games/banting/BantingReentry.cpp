/*
 * Turns one game-state message into a queued action that puts a running hand back on the table.
 * Handle records the message's step at once, while the action may start later, so Rebuild asks the
 * table for its current step and uses the message's own when there is no table. Rebuild then works
 * from the shared table state inwards: board flag, timer, mission, board patterns, and last the
 * seats with their cards. Card and stack views come from the resource pool, and a record that
 * can't be shown is logged and skipped while the rest goes on.
 */
#include "games/banting/BantingReentry.h"

#include <algorithm>
#include <string>

#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/banting/BantingBoard.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingGameButtons.h"
#include "games/banting/BantingGameMain.h"
#include "games/banting/BantingHeart.h"
#include "games/banting/BantingMission.h"
#include "games/banting/BantingMyHand.h"
#include "games/banting/BantingPlayerPos.h"
#include "games/banting/BantingTimer.h"
#include "games/banting/BantingWaitingText.h"
#include "platform/engine/Log.h"
#include "platform/ui/Physics.h"
#include "shell/tween/CC.h"
#include "table/GameUtils.h"

namespace Banting {

namespace {

// Caps the cards taken per seat and is the base for the falling draw order at the side seats.
constexpr int kHandSize = 13;
constexpr int kFaceDown = 53;
// From the open step on the hands are shown and nothing can be played.
constexpr int kOpenStep = static_cast<int>(E_GAMESTEP::IS_OPEN);

// 99, 255 and -1 name no seat at all: nobody's turn, nobody holds the marker.
bool NamesNobody(const stUSER_BASE& u) { return u.nSERIAL == 99 || u.nSERIAL == 255 || u.nSERIAL == -1; }

bool IsFaceDown(const stCARD& c) { return c.nNO == kFaceDown && c.nTYPE == kFaceDown; }
// Either the face-down marker, which needs 53 in both fields, or a real card: 13/4 passes, while
// 14/1 and 53/1 do not.
bool IsKnownCard(const stCARD& c) {
  return IsFaceDown(c) || (c.nNO >= 1 && c.nNO <= 13 && c.nTYPE >= 1 && c.nTYPE <= 4);
}

// A card view for a snapshot record, or none (logged) for a value no card has
// or when the card pool is spent.
BantingCard* PopCard(const stCARD& record, const std::string& where) {
  // Checked before the pool is touched, so a bad record uses up no card view.
  if (!IsKnownCard(record)) {
    platform::Log::Warning("banting: the snapshot's " + where + " holds the unknown card " +
                           std::to_string(record.nNO) + "/" + std::to_string(record.nTYPE) + "; skipped");
    return nullptr;
  }
  // The count is tested before Pop, so an empty pool costs this one card and the rebuild
  // continues.
  if (ResourcePool::PooledCount(platform::TypeNameOf<BantingCard>()) == 0) {
    platform::Log::Warning("banting: no card view is left for the snapshot's " + where + "; card skipped");
    return nullptr;
  }
  BantingCard* card = ResourcePool::Pop<BantingCard>(stCARD{});
  card->SetCard(record, true);
  return card;
}

void TouchOff(BantingCard* card) {
  card->pointerEnabled = false;
  card->EnableCollider(false);
}

}  // namespace

void Banting_GameState::Func() {
  if (std::optional<R_41_GAMESTATE> pk = ReadMessage<R_41_GAMESTATE>()) Handle(std::move(*pk));
}

void Banting_GameState::Handle(R_41_GAMESTATE pk) {
  // The step must be read here, before pk is moved into the action on the next line.
  SetStep(pk.nSTEP);
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

Banting_GameState::Action::Action(R_41_GAMESTATE info)
    : BantingAction("R_41_GAMESTATE", CardId(), CardCancel(), {}), _info(std::move(info)) {}

// There is no wait in this routine, so the whole rebuild finishes within one resume and no
// half-built table is drawn.
platform::Routine Banting_GameState::Action::ActionRoutine() {
  Rebuild();
  co_return;
}

void Banting_GameState::Action::Rebuild() {
  BantingGameMain* main = BantingGameMain::Get();
  // The step as it stands now: a later message may have moved it on.
  const int step = main ? main->Step() : _info.nSTEP;
  // Any of these may be null; each step below tests the ones it uses, so one absent part does not
  // stop the others.
  BantingBoard* board = ResourceContainer::Get<BantingBoard>();
  BantingMission* mission = ResourceContainer::Get<BantingMission>();
  BantingMyHand* hand = ResourceContainer::Get<BantingMyHand>();
  BantingGameButtons* buttons = ResourceContainer::Get<BantingGameButtons>();

  // 1. From the open step on the board takes no more registrations.
  if (board) board->bFinished = step >= kOpenStep;

  // 2. The running turn timer.
  if (!NamesNobody(_info.stSUN)) {
    // A negative seat leaves the timers alone. The time is divided by 1000 for the timer: 12500
    // becomes 12.5.
    const int sun = SeatOf(_info.stSUN, "the snapshot's turn");
    if (BantingPlayerPos* seat = sun >= 0 ? BantingPlayerPos::At(sun) : nullptr)
      if (BantingTimer* timer = seat->timer.get())
        timer->SetTimer(TimeContainer("TIMER", static_cast<float>(_info.nTIME) / 1000.0f, false));
  }

  // 3-5. The mission, its hearts marker and the twos-down state.
  if (mission) {
    mission->SetMission(static_cast<E_MISSION_TYPE>(_info.nMISSION_TYPE));
    if (!NamesNobody(_info.stMISSIONPOS)) {
      const int holder = SeatOf(_info.stMISSIONPOS, "the snapshot's hearts marker");
      BantingPlayerPos* seat = holder >= 0 ? BantingPlayerPos::At(holder) : nullptr;
      if (BantingHeart* heart = mission->heart.get(); heart && seat) {
        // The index marks the heart as held; the result action fades out a heart only when its
        // index is not -1. It is set even when the seat has no anchor to move the heart to.
        heart->index = holder;
        if (platform::Transform* anchor = seat->heartTrans.get())
          heart->transform()->SetPosition(anchor->position());
      }
    }
    mission->SetNo2(_info.nNO2DOWN);
  }

  // 6. A player the snapshot does not list watches this hand.
  const bool ownListed = std::any_of(_info.lUSERSTATE.begin(), _info.lUSERSTATE.end(), [](const st41_STATE_PLAYER& p) {
    // Without a table size or an own serial nobody counts as listed, and the waiting text is
    // shown.
    return GameUtils::st_maxPlayer > 0 && GameUtils::st_mySerial >= 0 &&
           GameUtils::ConvertToRoomIdx(p.stUSER.nSERIAL) == 0;
  });
  if (!ownListed)
    if (BantingMyWaitingText* waiting = ResourceContainer::Get<BantingMyWaitingText>()) waiting->Show();

  // 7. The board's patterns, oldest first, laid at once.
  if (board)
    for (const st41_STATE_PATTERN& pattern : _info.lREG) {
      // With no stack left the pattern is dropped whole, before any of its cards leave the pool.
      if (ResourcePool::PooledCount(platform::TypeNameOf<BantingCardStack>()) == 0) {
        platform::Log::Warning("banting: no card stack is left for the snapshot's board; pattern skipped");
        continue;
      }
      BantingCardStack* stack = ResourcePool::Pop<BantingCardStack>(CardStackData{});
      stack->transform()->SetParent(board->cardStackTrans.get());
      stack->transform()->SetLocalScale(platform::Vector3::one());
      stack->transform()->SetLocalPosition(platform::Vector3::zero());
      for (const stCARD& record : pattern.lCARDS) {
        BantingCard* card = PopCard(record, "board");
        if (!card) continue;
        if (IsFaceDown(record)) platform::Log::Warning("banting: the snapshot's board holds a face-down card");
        // The board's counter runs on across patterns, so later cards draw above earlier ones; a
        // skipped card takes no number.
        card->SetSortingOrder(board->cardSortingOrder++, "World");
        TouchOff(card);
        stack->cardList.push_back(card);
        card->transform()->SetParent(stack->transform());
        card->SetScale(E_CARD_SIZE::BOARD);
      }
      // The stack's cards and these fields are filled in before Reg_Instant receives it. -1 is no
      // screen position, so the stack names no seat.
      stack->regAni = E_REGANI::REG_ONECARD;
      stack->playerIdx = -1;
      stack->pattern = static_cast<E_PATTERN>(pattern.nPATTERN);
      board->Reg_Instant(stack);
    }

  // 8. Every listed seat's pass mark and cards.
  for (const st41_STATE_PLAYER& player : _info.lUSERSTATE) {
    const int position = SeatOf(player.stUSER, "the snapshot");
    BantingPlayerPos* seat = position >= 0 ? BantingPlayerPos::At(position) : nullptr;
    if (!seat) continue;
    if (player.nPASS == 1) seat->PassOn();
    const bool own = position == 0;
    if (player.lCARDS.size() > static_cast<std::size_t>(kHandSize))
      platform::Log::Warning("banting: the snapshot gives serial " + std::to_string(player.stUSER.nSERIAL) + " " +
                             std::to_string(player.lCARDS.size()) + " cards; the first 13 are kept");
    // Fifteen records give 13, and the loop takes indexes 0 to 12.
    const std::size_t count = std::min(player.lCARDS.size(), static_cast<std::size_t>(kHandSize));
    for (std::size_t i = 0; i < count; ++i) {
      const int k = static_cast<int>(i);
      BantingCard* card = PopCard(player.lCARDS[i], "seat");
      if (!card) continue;
      TouchOff(card);
      if (own) {
        card->SetSortingOrder(k, "World");
        card->hand = hand;
        if (hand) card->transform()->SetParent(hand->transform());
        card->SetScale(E_CARD_SIZE::MYHAND);
        card->transform()->SetLocalEulerAngles({0, 0, 0});
        // Undoes part of TouchOff: own cards take hits again only before the open step.
        card->EnableCollider(step < kOpenStep);
      } else {
        // Seat 2 draws its cards in rising order, 300 to 312; the other seats in falling order,
        // 313 down to 301, so their first card lies on top.
        card->SetSortingOrder(position == 2 ? 300 + k : 300 + (kHandSize - k), "Default");
        card->hand = nullptr;
        card->transform()->SetParent(seat->cardTrans.get());
        card->SetScale(E_CARD_SIZE::OTHERHAND);
        // The half turn shows the back. When the seat's first record is a real card, the relative
        // half turn after the loop brings the faces round again.
        card->transform()->SetLocalEulerAngles({0, 180, 0});
      }
      seat->AddCard(card);
      // Own cards sit in both the seat's and the hand's list, in the order of the records.
      if (own && hand) hand->cardList.push_back(card);
    }
    // Laid out once after the loop, because a card's fan angle depends on how many cards the seat
    // holds.
    seat->SetCardPos();
    seat->SetScore();
    // After the open step the other hands show their faces.
    if (!own && !player.lCARDS.empty() && !IsFaceDown(player.lCARDS.front()))
      for (const platform::Ref<BantingCard>& held : seat->cardList)
        if (BantingCard* card = held.get()) CC::RotationRelative(card, {0, 180, 0}, TimeContainer(0.0f));
    // Counts the views the seat really holds, so skipped records are left out.
    if (own && buttons) buttons->SetCardShowBtn(static_cast<int>(seat->cardList.size()));
  }

  // 9. While the hand is still played, the buttons follow the own hand.
  if (step < kOpenStep && hand) hand->SetBtns();
}

}  // namespace Banting
