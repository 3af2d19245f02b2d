#include "games/banting/BantingSeats.h"

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/banting/BantingGameMain.h"
#include "platform/engine/Log.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSeats.h"
#include "table/TableSupport.h"

namespace {

constexpr float kInMove = 0.5f;
constexpr float kOutMove = 1.0f;

// The seat view of a screen position, active or parked; none when the pool holds none.
GamePlayer* ViewAt(int idx) {
  if (GamePlayer* shown = GamePlayer::Shown(idx)) return shown;
  try {
    return ResourcePool::Find<GamePlayer>([idx](GamePlayer* p) { return p->roomIdx == idx; });
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

UserIn_Banting::UserIn_Banting(int idx, std::string nick, std::int64_t have, std::int64_t gab, std::string url,
                               int serial, bool isMale, int vip)
    : _idx(idx), _nick(std::move(nick)), _have(have), _gab(gab), _url(std::move(url)), _serial(serial),
      _isMale(isMale), _vip(vip), moveTime("UserInAndOut", kInMove, false) {}

platform::Routine UserIn_Banting::ActionRoutine() {
  GamePlayerInitData data{_nick, _serial, _have, _gab, _url, _idx, false, _isMale, _vip};
  GamePlayer* view = ViewAt(_idx);
  // A position that never had a seat view takes a fresh one from the pool.
  if (view) {
    view->OnPop(data);
  } else {
    view = ResourcePool::Pop<GamePlayer>(data);
  }
  GameUserPosition* anchor = GameUserPosition::At(_idx);
  if (!anchor || !anchor->userPos || !view) co_return;
  platform::Ref<GamePlayer> held(view);
  platform::Ref<platform::Transform> target = anchor->userPos;
  co_await CC::Move(view, target.get(), moveTime);
  co_await platform::WaitForSeconds{1.0f};
  if (GamePlayer* v = held.get(); v && target) v->transform()->SetPosition(target->position());
}

UserOut_Banting::UserOut_Banting(int idx) : _idx(idx), moveTime("UserInAndOut", kOutMove, false) {}

platform::Routine UserOut_Banting::ActionRoutine() {
  GamePlayer* view = ViewAt(_idx);
  GameUserPosition* anchor = GameUserPosition::At(_idx);
  if (!view || !anchor || !anchor->hideUserPos) co_return;
  const std::string nick = view->Nick();
  platform::Ref<GamePlayer> held(view);
  co_await CC::Move(view, anchor->hideUserPos->position(), moveTime);
  // A player who sat down here meanwhile keeps the view.
  if (GamePlayer* v = held.get(); v && v->Nick() == nick) v->Clear();
}

void Banting_ChairState::Func() { Handle(R_ID_CHAIRSTATE(SubGameSocket::m_bytebuffer)); }

void Banting_ChairState::Handle(const R_ID_CHAIRSTATE& pk) {
  SeatRules rules;
  TableSeats::ApplyChairState(pk, rules);
}

void Banting_ChairMod::Func() { Handle(R_ID_CHAIRMOD(SubGameSocket::m_bytebuffer)); }

void Banting_ChairMod::Handle(const R_ID_CHAIRMOD& pk) {
  const int to = GameUtils::ConvertSerialToPosition(pk.stTO.stUSER.nSERIAL);
  const int from = GameUtils::ConvertSerialToPosition(pk.stFROM.stUSER.nSERIAL);
  if (to != -1 && to == from) return;
  if (from != -1 && to == -1) {
    Kelvane::ActionPlayer::Play(std::make_shared<UserOut_Banting>(from));
    return;
  }
  if (from == -1 && to != -1) {
    const GamePlayerInitData d = TableSeats::InitData(pk.stTO, to);
    Kelvane::ActionPlayer::Play(
        std::make_shared<UserIn_Banting>(to, d.nick, d.have, d.gab, d.phoroURL, d.serial, d.isMale, d.vip));
  }
}

void Banting_ChairMod::TestUserIn() {
  Kelvane::ActionPlayer::Play(std::make_shared<UserIn_Banting>(1, "test", 0, 0, "", 1, true, 0));
}

bool Banting_ChairMod::FindUser(int idx) { return ViewAt(idx) != nullptr; }

void Banting_ChairMod::UserOut(int idx) { Kelvane::ActionPlayer::Play(std::make_shared<UserOut_Banting>(idx)); }
