#include "games/banting/BantingSeats.h"

#include <cmath>
#include <functional>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/banting/BantingGameMain.h"
#include "games/banting/BantingPlayerPos.h"
#include "platform/engine/Log.h"
#include "platform/ui/Camera.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSeats.h"
#include "table/TableSupport.h"
#include "wire/room/CommonMessages.h"

namespace {

constexpr float kInMove = 0.5f;
constexpr float kOutMove = 1.0f;
constexpr float kPadFade = 0.5f;
constexpr int kNoSeat = -1;

// The screen position of a chair's serial; kNoSeat, with a logged warning,
// when the seats are not known yet or the serial maps to no seat part.
int PositionOf(int serial, const char* what) {
  int position = kNoSeat;
  if (GameUtils::st_maxPlayer > 0 && GameUtils::st_mySerial >= 0) position = GameUtils::ConvertSerialToPosition(serial);
  if (position != kNoSeat && !GameUserPosition::At(position)) position = kNoSeat;
  if (position == kNoSeat)
    platform::Log::Warning(std::string("banting: ") + what + " names serial " + std::to_string(serial) +
                           ", which has no seat; skipped");
  return position;
}

// The seat view shown at a position, else a fresh one from the pool.
BantingGameMain* Main() { return BantingGameMain::Get(); }

// A seat part shows its pad only while a player sits there, so an empty seat
// shows nothing of its own; the step list clears every seat, a vacated one too.
void ShowPad(BantingPlayerPos* seat, bool shown) {
  if (!seat) return;
  if (platform::SpriteRenderer* pad = seat->pad.get()) pad->gameObject()->SetActive(shown);
}

constexpr int kSeatParts = 4;

// Moves a registered anchor transform to a world point.
void MoveAnchor(const std::string& id, platform::Vector3 to) {
  const ResourceContainer::TypeTable* table = ResourceContainer::GetAllByID(id);
  if (!table) return;
  for (const auto& [type, object] : *table)
    if (auto* t = dynamic_cast<platform::Transform*>(object.get())) t->SetPosition(to);
}

// The seats on the left half of the table show the leave mark on the
// photo's other side. Seat views are pooled and change positions, so the
// mark's side is set from its distance, whatever side it had before.
void PlaceExitMark(GamePlayer* view, int position) {
  platform::GameObject* mark = view->exit.get();
  if (!mark) return;
  platform::Vector3 local = mark->transform()->localPosition();
  const float x = std::fabs(local.x);
  local.x = position == 0 || position == 1 ? -x : x;
  mark->transform()->SetLocalPosition(local);
}

void PlaceGroup(GamePlayer* view, int position) {
  if (position != 2) return;
  if (platform::Transform* group = view->transform()->Find("Group")) group->SetLocalPosition({0, 130, 0});
}

}  // namespace

UserIn_Banting::UserIn_Banting(int idx, std::string nick, std::int64_t have, std::int64_t gab, std::string url,
                               int serial, bool isMale, int vip)
    : SeatArrival(idx, std::move(nick), have, gab, std::move(url), serial, isMale, vip),
      moveTime("UserInAndOut", kInMove, false) {}

platform::Routine UserIn_Banting::ActionRoutine() {
  BantingPlayerPos* seat = BantingPlayerPos::At(_idx);
  if (_idx != 0)
    if (BantingGameMain* main = Main()) main->AddActivePlayer(seat);
  ShowPad(seat, true);
  // A position that never had a seat view takes a fresh one from the pool.
  GamePlayer* view = GamePlayer::Seat(InitData());
  GameUserPosition* anchor = GameUserPosition::At(_idx);
  if (!anchor || !anchor->userPos || !view) co_return;
  platform::Ref<GamePlayer> held(view);
  platform::Ref<platform::Transform> target = anchor->userPos;
  co_await CC::Move(view, target.get(), moveTime);
  if (_idx != 0)
    if (BantingPlayerPos* s = BantingPlayerPos::At(_idx)) s->SetActive(true, kPadFade);
  co_await platform::WaitForSeconds{1.0f};
  if (GamePlayer* v = held.get(); v && target) v->transform()->SetPosition(target->position());
}

UserOut_Banting::UserOut_Banting(int idx) : _idx(idx), moveTime("UserInAndOut", kOutMove, false) {}

platform::Routine UserOut_Banting::ActionRoutine() {
  BantingPlayerPos* seat = BantingPlayerPos::At(_idx);
  if (BantingGameMain* main = Main()) main->RemoveActivePlayer(seat);
  GameUserPosition* anchor = GameUserPosition::At(_idx);
  GamePlayer* view = GamePlayer::Shown(_idx);
  if (_idx != 0 && seat) seat->SetActive(false, kPadFade);
  if (!view || !anchor || !anchor->hideUserPos) co_return;
  // A player who sat down here meanwhile keeps the view and the seat part.
  // A cleared view goes back to the pool: left active at the hidden anchor,
  // beside the screen, its photo would still take taps for nobody.
  const int idx = _idx;
  platform::Ref<GamePlayer> held(view);
  std::function<void()> cleared = [idx, held] {
    if (idx != 0) ShowPad(BantingPlayerPos::At(idx), false);
    if (GamePlayer* v = held.get()) v->Back();
  };
  co_await SlideOutAndClear(view, anchor->hideUserPos.get(), moveTime, std::move(cleared));
}

void Banting_ChairState::Func() {
  if (auto pk = wire::TryRead<R_ID_CHAIRSTATE>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Banting_ChairState::Handle(const R_ID_CHAIRSTATE& pk) {
  GameUtils::SetMaxPlayer(static_cast<int>(pk.lCHAIRS.size()));
  st_playerWinlosecache.assign(pk.lCHAIRS.size(), -1);

  for (const stCHAIR& chair : pk.lCHAIRS) {
    if (!table::IsOwnNick(chair.stUSER.szID)) continue;
    GameUtils::SetMySerial(chair.stUSER.nSERIAL);
    GameUtils::SetMySex(table::OwnSex());
    table::PlayVoice(std::string(GameUtils::st_mySex == 0 ? "M" : "F") + "_GAMEIN", 1.0f);
    break;
  }

  BantingGameMain* main = Main();
  for (int p = 0; p < kSeatParts; ++p) ShowPad(BantingPlayerPos::At(p), false);
  for (const stCHAIR& chair : pk.lCHAIRS) {
    if (chair.nSTATE == 0) continue;
    const int p = PositionOf(chair.stUSER.nSERIAL, "a chair");
    if (p == kNoSeat) continue;
    GamePlayer* view = GamePlayer::Seat(TableSeats::InitData(chair, p));
    GameUserPosition* anchor = GameUserPosition::At(p);
    // The own player shows through the own seat part and hand, not through a seat view.
    platform::Transform* at = chair.nSTATE == 5 || p == 0 ? anchor->hideUserPos.get() : anchor->userPos.get();
    if (view && at) view->transform()->SetPosition(at->position());
    if (view) {
      PlaceGroup(view, p);
      PlaceExitMark(view, p);
    }
    if (chair.nSTATE != 5)
      if (BantingPlayerPos* seat = BantingPlayerPos::At(p)) {
        ShowPad(seat, true);
        seat->SetActive(true, kPadFade);
        if (main) main->AddActivePlayer(seat);
        if (chair.nSTATE == 3) seat->bPlaying = true;
      }
    if (platform::Transform* shown = anchor->userPos.get()) {
      MoveAnchor("PlayerTimerPos" + std::to_string(p), shown->position());
      MoveAnchor("PlayerUIEffPos" + std::to_string(p), shown->position());
    }
  }
}

void Banting_ChairMod::Func() {
  if (auto pk = wire::TryRead<R_ID_CHAIRMOD>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Banting_ChairMod::Handle(const R_ID_CHAIRMOD& pk) {
  const ChairChange change = TableSeats::ReadChairChange(pk, "banting: a chair change");
  if (change.kind != ChairChange::Kind::None && !GameUserPosition::At(change.position)) {
    platform::Log::Warning("banting: a chair change names position " + std::to_string(change.position) +
                           ", which has no seat; skipped");
    return;
  }
  if (change.kind == ChairChange::Kind::Leave) {
    Kelvane::ActionPlayer::Play(std::make_shared<UserOut_Banting>(change.position));
  } else if (change.kind == ChairChange::Kind::Arrive) {
    const GamePlayerInitData d = TableSeats::InitData(pk.stTO, change.position);
    Kelvane::ActionPlayer::Play(std::make_shared<UserIn_Banting>(change.position, d.nick, d.have, d.gab, d.phoroURL,
                                                                 d.serial, d.isMale, d.vip));
  }
}

void Banting_ChairMod::TestUserIn() {
  Kelvane::ActionPlayer::Play(std::make_shared<UserIn_Banting>(1, "test", 0, 0, "", 1, true, 0));
}

bool Banting_ChairMod::FindUser(int idx) { return GamePlayer::Shown(idx) != nullptr; }

void Banting_ChairMod::UserOut(int idx) { Kelvane::ActionPlayer::Play(std::make_shared<UserOut_Banting>(idx)); }
