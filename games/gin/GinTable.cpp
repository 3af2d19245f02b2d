#include "games/gin/GinTable.h"

#include <memory>
#include <stdexcept>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/gin/GinCard.h"
#include "games/gin/GinCardGroup.h"
#include "games/gin/GinFade.h"
#include "games/gin/GinPlayerPos.h"
#include "platform/engine/Log.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSeats.h"
#include "table/TableSupport.h"
#include "wire/room/CommonIdReplies.h"

namespace {

// Where the top seat's nick and money group goes in its view. This table's
// view lays them under the photo, and the opponent's cards fan beside the
// view, not under it, so they stay there: lifted up as far as the original
// layout lifts them, they would draw over the photo.
const platform::Vector3 kTopSeatGroupAt{0, 0, 0};

// The part of type T the scene registered first; none when it has none.
template <class T>
T* Part() {
  if (!ResourceContainer::Instance()) return nullptr;
  try {
    return ResourceContainer::Get<T>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

// Returns every active object of a pool; nothing when the scene has no such pool.
template <class T>
void ReturnAll() {
  if (!ResourcePool::Instance()) return;
  try {
    ResourcePool::ClearAll<T>();
  } catch (const std::out_of_range&) {
  }
}

void Call(const std::function<void()>& hook) {
  if (hook) hook();
}

// The seat view of a position: the one showing it, or a fresh one from the
// pool (a view back in the pool is taken only through the pool, so that it is
// never handed out twice).
}  // namespace

// ---- Step list and stop ----------------------------------------------------------

void Gin_Step::Bind(Table& t) {
  t.StepAction(static_cast<int>(Gin::E_GAMESTEP::IS_STOP), "IS_STOP", {""}, &Gin_Step::Stop);
}

void Gin_Step::Stop(float) { Kelvane::ActionPlayer::Play(std::make_shared<Gin_StopAction>()); }

Gin_Step* Gin_Step::Get() { return platform::FindObjectOfType<Gin_Step>(true); }

platform::Routine Gin_StopAction::ActionRoutine() {
  // Every playing action (this one included) is fast-forwarded first, so the
  // fade's container is complete and the overlay is clear at once.
  Kelvane::ActionPlayer::AllClear();
  if (GinFade* fade = Part<GinFade>()) fade->Fade(false, 0.6f, 0.0f, _tcFade);
  if (Gin_Step* steps = Gin_Step::Get()) {
    Call(steps->clearGuide);
    Call(steps->clearBoard);
    Call(steps->clearHand);
    Call(steps->clearResult);
    Call(steps->clearDropList);
    Call(steps->clearSeats);
  }
  // Groups first: a group going back takes its look off its cards.
  ReturnAll<GinCardGroup>();
  ReturnAll<GinCard>();
  co_return;
}

// ---- Seat actions ----------------------------------------------------------------

UserIn_Gin::UserIn_Gin(int idx, std::string nick, std::int64_t have, std::int64_t gab, std::string url, int serial,
                       bool isMale, int vip)
    : SeatArrival(idx, std::move(nick), have, gab, std::move(url), serial, isMale, vip), moveTime(1.0f) {}

platform::Routine UserIn_Gin::ActionRoutine() {
  GamePlayer* view = GamePlayer::Seat(InitData());
  GameUserPosition* anchor = GameUserPosition::At(_idx);
  if (view)
    if (GinPlayerPos* seat = GinPlayerPos::At(_idx)) seat->SetSeated(true);
  if (!view || !anchor || !anchor->userPos) co_return;
  co_await CC::Move(view, anchor->userPos.get(), moveTime);
}

platform::Routine UserOut_Gin::ActionRoutine() {
  GameUserPosition* anchor = GameUserPosition::At(_idx);
  // A player who sat down here meanwhile keeps the view.
  const int idx = _idx;
  co_await SlideOutAndClear(GamePlayer::Shown(_idx), anchor ? anchor->hideUserPos.get() : nullptr, moveTime, [idx] {
    if (GinPlayerPos* seat = GinPlayerPos::At(idx)) seat->SetSeated(false);
  });
}

// ---- Seat handlers ---------------------------------------------------------------

void Gin_ChairState::Func() {
  if (auto pk = wire::TryRead<R_ID_CHAIRSTATE>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_ChairState::Handle(const R_ID_CHAIRSTATE& pk) {
  GameUtils::SetMaxPlayer(static_cast<int>(pk.lCHAIRS.size()));
  GameUtils::st_playerWinlosecache.assign(pk.lCHAIRS.size(), -1);

  bool ownFound = false;
  for (const stCHAIR& chair : pk.lCHAIRS) {
    if (!table::IsOwnNick(chair.stUSER.szID)) continue;
    if (ownFound) {
      platform::Log::Warning("gin: the chair state names the own nick again at serial " +
                             std::to_string(chair.stUSER.nSERIAL) + "; the first chair stays the own seat");
      continue;
    }
    ownFound = true;
    GameUtils::SetMySerial(chair.stUSER.nSERIAL);
    GameUtils::SetMySex(table::OwnSex());
    table::PlayVoice(std::string(table::OwnSex() != 0 ? "F" : "M") + "_GAMEIN", 1.0f);
  }

  for (const stCHAIR& chair : pk.lCHAIRS) {
    if (chair.nSTATE == 0) continue;
    const int position = GameUtils::PositionOfPeerSerial(chair.stUSER.nSERIAL, "gin: a chair of the chair state");
    if (position < 0) continue;
    GameUserPosition* anchor = GameUserPosition::At(position);
    if (!anchor || !anchor->userPos) {
      platform::Log::Warning("gin: the chair state seats position " + std::to_string(position) +
                             ", which has no seat anchor; skipped");
      continue;
    }
    GamePlayer* view = GamePlayer::Seat(TableSeats::InitData(chair, position));
    if (!view) continue;
    if (GinPlayerPos* seat = GinPlayerPos::At(position)) seat->SetSeated(true);
    platform::Transform* at = chair.nSTATE == 5 ? anchor->hideUserPos.get() : anchor->userPos.get();
    if (at) view->transform()->SetPosition(at->position());
    if (position == 2)
      if (platform::Transform* group = view->transform()->Find("View/Group")) group->SetLocalPosition(kTopSeatGroupAt);
    if (platform::GameObject* eff = table::RegisteredObject("PlayerUIEffPos" + std::to_string(position)))
      eff->transform()->SetPosition(anchor->userPos->position());
  }
}

void Gin_ChairMod::Func() {
  if (auto pk = wire::TryRead<R_ID_CHAIRMOD>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_ChairMod::Handle(const R_ID_CHAIRMOD& pk) {
  const ChairChange change = TableSeats::ReadChairChange(pk, "gin: a chair change");
  if (change.kind == ChairChange::Kind::Leave) {
    Kelvane::ActionPlayer::Play(std::make_shared<UserOut_Gin>(change.position));
  } else if (change.kind == ChairChange::Kind::Arrive) {
    const GamePlayerInitData d = TableSeats::InitData(pk.stTO, change.position);
    Kelvane::ActionPlayer::Play(std::make_shared<UserIn_Gin>(change.position, d.nick, d.have, d.gab, d.phoroURL,
                                                             d.serial, d.isMale, d.vip));
  }
}

// ---- Start and seconds -------------------------------------------------------------

void Gin_GameStart::Func() { wire::TryRead<R_43_GAMESTART>(SubGameSocket::m_bytebuffer); }

void Gin_Sec::Func() { wire::TryRead<R_43_SEC>(SubGameSocket::m_bytebuffer); }

void AddGinTableHandlers(platform::GameObject* host) {
  host->AddComponent<Gin_ChairState>();
  host->AddComponent<Gin_ChairMod>();
  host->AddComponent<Gin_GameStart>();
  host->AddComponent<Gin_Sec>();
}
