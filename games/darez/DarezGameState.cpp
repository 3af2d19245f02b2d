/*
 * Rebuilds the table from a server snapshot of a hand, putting cards straight into place without a
 * deal animation. Func reads the message and Handle queues a GameState action, whose routine goes
 * through the player records, lays cards, marks who has submitted and reopens an own hand still
 * being arranged. The snapshot's step decides how much of this applies. Both timers resume through
 * Resumed, which uses currentUserTotalTime to work out how much has passed.
 */
#include "games/darez/DarezGameState.h"

#include <algorithm>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "games/darez/DarezCards.h"
#include "games/darez/DarezDeal.h"
#include "games/darez/DarezMyCardMod.h"
#include "games/darez/DarezSeats.h"
#include "games/darez/DarezTimer.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphic.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"
#include "wire/Message.h"

namespace {

using namespace DarezTableParts;

constexpr int kHandSize = 13;
constexpr int kOrderRaise = 30;

// Steps compare by number, so a test for one step also holds for those numbered after it.
bool AtLeast(int step, GAME_STEP_DAREZ s) { return step >= static_cast<int>(s); }

// The seat's cards as they lie, put straight into place.
void BuildCards(int p, const st36_STATE_PLAYER& record) {
  // The seat is used without a check because p comes from SeatOf and is not -1; a new caller must
  // keep to that.
  DarezPlayerPos* seat = DarezPlayerPos::At(p);
  DarezMyCardMod* screen = ResourceContainer::Get<DarezMyCardMod>();
  DarezOtherUserCardMod* mod =
      p != 0 ? ResourceContainer::Get<DarezOtherUserCardMod>("Mod" + std::to_string(p)) : nullptr;
  // The table's clean-up leaves a group naming the earlier hand's cards,
  // which are back in the pool: the group takes this snapshot's cards alone.
  if (mod) mod->_cards.clear();
  const std::size_t count = std::min(record.lCARDS.size(), static_cast<std::size_t>(kHandSize));
  for (std::size_t i = 0; i < count; ++i) {
    DarezGameCard* card = PopCard(record.lCARDS[i].stINFO);
    // An empty pool ends the hand early, and the cards laid so far stay.
    if (!card) return;
    card->transform()->SetParent(seat->transform());
    // Starting values: the three cases below set their own scale and order, but the WorldForward
    // layer stays for an own hand still being arranged.
    card->transform()->SetLocalScale(platform::Vector3::one());
    card->transform()->SetLocalEulerAngles({0, 0, 0});
    card->SetSortingLayer("WorldForward");
    if (platform::SpriteRenderer* picture = card->render.get()) card->SetOrderInLayer(picture->sortingOrder + kOrderRaise);
    const int slot = static_cast<int>(i);
    if (p != 0) {
      card->transform()->SetLocalScale(kOtherSeatScale);
      card->SetOrderInLayer(DarezGameState::GameState::otherCardDepth[i]);
      card->SetSortingLayer("World");
      card->transform()->SetPosition(seat->GetCardPosition(slot));
      if (mod) mod->AddCard(card);
    } else if (record.nSET != 0) {
      card->transform()->SetLocalScale(kOwnSeatScale);
      card->SetOrderInLayer(DarezGameState::GameState::otherCardDepth[i]);
      card->SetSortingLayer("World");
      card->transform()->SetPosition(seat->GetCardPosition(slot));
      ShowDoneMark(seat, false);
    } else {
      card->SetOrderInLayer(DarezGameState::GameState::depth[i]);
      card->transform()->SetLocalScale(kScreenScale);
      // Without a matching slot on the screen the card is not moved, yet it still joins the seat.
      if (screen && i < screen->cardSlotPositionList.size())
        if (platform::Transform* at = screen->cardSlotPositionList[i].get()) card->transform()->SetPosition(at->position());
    }
    seat->AddCard(card);
  }
}

// The own hand still being arranged: back on the arranging screen, touch on,
// the arranging timer resumed with the whole seconds left.
void ReopenOwnHand(float secondsLeft) {
  DarezPlayerPos* seat = DarezPlayerPos::At(0);
  DarezMyCardMod* screen = ResourceContainer::Get<DarezMyCardMod>();
  if (!seat || !screen) return;
  std::vector<DarezGameCard*> cards;
  for (const auto& c : seat->GetChildCards())
    if (DarezGameCard* card = c.get()) cards.push_back(card);
  screen->Open(cards, TimeContainer::Stack(7, 0.0f, "GAMESTATE_OPEN"), 0);
  table::PlayEffect("Time", 1.0f);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (DarezCard* touch = cards[i]->card.get()) touch->SetInput(true);
    cards[i]->SetOrderInLayer(DarezGameState::GameState::depth[i % kHandSize]);
  }
  screen->JokboCheck();
  if (DarezTimer* timer = ResourceContainer::Get<DarezTimer>("Player")) {
    timer->gameObject()->SetActive(true);
    timer->SetTimer(DarezGameState::Resumed(DarezGameState::currentUserTotalTime, secondsLeft));
  }
}

}  // namespace

TimeContainer DarezGameState::Resumed(float total, float left) {
  // The result's t is the share already used: 45 s left of 60 gives 15 / 60 = 0.25. With 70 s left
  // of 60 the total becomes 70 and t is 0. A negative time left counts as 0, which gives t = 1
  // when the total is known.
  left = std::max(left, 0.0f);
  // Before any step 5 of the run the total is unknown, and a total shorter
  // than the time left cannot hold it: the time left is then the whole.
  if (total <= 0 || left > total) total = left;
  TimeContainer tc("ALLTIME", total, false);
  tc->t = total > 0 ? std::clamp((total - left) / total, 0.0f, 1.0f) : 0.0f;
  return tc;
}

platform::Routine DarezGameState::GameState::ActionRoutine() {
  const int step = _info.nSTEP;
  const auto& records = _info.lUSERSTATE;

  // Position 0 is the own seat. Without an own record, as with an empty list, the seat's waiting
  // routine is started and left to run by itself.
  const bool ownInHand = std::any_of(records.begin(), records.end(), [](const st36_STATE_PLAYER& r) {
    return PositionOf(r.stUSER.nSERIAL) == 0;
  });
  if (!ownInHand)
    if (DarezPlayerPos* own = DarezPlayerPos::At(0)) own->StartCoroutine(own->WiatImageRoutine());

  bool ownViewSeen = false;
  for (const st36_STATE_PLAYER& record : records) {
    const int p = SeatOf(record.stUSER.nSERIAL);
    if (p < 0) {
      platform::Log::Warning("darez: the snapshot names serial " + std::to_string(record.stUSER.nSERIAL) +
                             " without a seat; skipped");
      continue;
    }
    DarezPlayerPos* seat = DarezPlayerPos::At(p);
    DarezOtherUserCardMod* mod =
        p != 0 ? ResourceContainer::Get<DarezOtherUserCardMod>("Mod" + std::to_string(p)) : nullptr;
    if (GamePlayer* view = GamePlayer::Shown(p); view && p == 0) ownViewSeen = true;

    const bool dealt = AtLeast(step, GAME_STEP_DAREZ::IS_DIVIDE);
    // The cards must be laid first: ReopenOwnHand works with those it finds on the seat.
    if (dealt) BuildCards(p, record);
    if (dealt && p == 0 && record.nSET == 0)
      ReopenOwnHand(static_cast<float>(WholeSeconds(_info.nTIME)));
    if (dealt) PlaceRoundMoney(p);
    if (dealt && p != 0 && mod) {
      if (record.nSET != 0) {
        ShowDoneMark(seat, false);
        mod->SetFake(false);
      } else {
        mod->Init();
      }
    }
    if (dealt && AtLeast(step, GAME_STEP_DAREZ::IS_RESULT_3_WAIT)) seat->EndIamgeFalse();
    if (DarezMyCardMod* screen = ResourceContainer::Get<DarezMyCardMod>()) {
      // Two steps share each count, so 18 and 19 both give 1; steps outside these pairs leave it
      // unchanged.
      if (step == 16 || step == 17) screen->ResultCount = 0;
      if (step == 18 || step == 19) screen->ResultCount = 1;
      if (step == 20 || step == 21) screen->ResultCount = 2;
    }
    if (AtLeast(step, GAME_STEP_DAREZ::IS_RESULT_WAIT)) TimeContainer::Clear("SpecialJokbo", false);
    if (AtLeast(step, GAME_STEP_DAREZ::IS_STOP_WAIT)) {
      DarezGameClear::ClearAll();
      // The table timer's container is made after the loop, so this clearing does not reach it.
      TimeContainer::AllClear();
    }
  }

  auto* main = ResourceContainer::Get<DarezMain>("DarezMain");
  // Placed after the loop, this overrules ReopenOwnHand: the arranging timer it may have switched
  // on is hidden when the table timer takes over.
  if (!ownViewSeen || (main && !main->bIsMidGameJoin)) {
    if (DarezTimer* arranging = ResourceContainer::Get<DarezTimer>("Player")) arranging->gameObject()->SetActive(false);
    if (DarezTimer* timer = ResourceContainer::Get<DarezTimer>("Timer")) {
      timer->gameObject()->SetActive(true);
      // Fractions are kept here, unlike for the arranging timer: 12,900 ms are 12.9 s, not 12.
      TimeContainer tc = Resumed(currentUserTotalTime, static_cast<float>(_info.nTIME) / 1000.0f);
      const float startT = tc->t;
      timer->StartCoroutine(timer->GameTimerStart(tc, startT));
    }
  }
  // The routine's only suspension. The rebuild above runs in one go, so plain pointers to seats
  // and views suffice; a wait added earlier would need them held by Ref.
  co_await platform::WaitForEndOfFrame{};
}

void DarezGameState::Func() {
  // An unreadable message queues nothing.
  if (auto pk = wire::TryRead<R_36_GAMESTATE>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void DarezGameState::Handle(const R_36_GAMESTATE& pk) {
  Kelvane::ActionPlayer::Play(std::make_shared<GameState>(pk));
}
