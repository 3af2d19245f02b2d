/*
 * Turns the room's chair messages into seat views and seat actions. A full chair state sets the
 * player count and own serial, then fills and places one view per occupied chair; a chair change
 * plays an arrival or departure action instead. Both take their view data from InitData, and a
 * game's SeatRules can replace the actions, supply a spectator's serial and turn on host marks.
 */
#include "table/TableSeats.h"

#include "comm/socket/SubGameSocket.h"
#include "core/ResourcePool.h"
#include "table/GamePlayer.h"
#include "table/TableSupport.h"
#include "table/TableWidgets.h"

namespace {

std::shared_ptr<Kelvane::IAction> UserInOf(const SeatRules& rules, const GamePlayerInitData& data) {
  return rules.userIn ? rules.userIn(data) : std::make_shared<UserIn>(data);
}

std::shared_ptr<Kelvane::IAction> UserOutOf(const SeatRules& rules, int position) {
  return rules.userOut ? rules.userOut(position) : std::make_shared<Exit>(position, false);
}

bool IsNoChair(int serial) { return serial == 99 || serial == 255 || serial == -1; }

}  // namespace

ChairChange TableSeats::ReadChairChange(const R_ID_CHAIRMOD& pk, const std::string& what) {
  const int toSerial = pk.stTO.stUSER.nSERIAL;
  const int fromSerial = pk.stFROM.stUSER.nSERIAL;
  int to = -1;
  int from = -1;
  // The lookup runs only for a real chair, so -1 afterwards means "no chair" and a failed lookup
  // returns no change instead of passing for an empty side. With 255 as the target and a source
  // serial found at position 2, the result is Leave at 2.
  if (!IsNoChair(toSerial) && (to = GameUtils::PositionOfPeerSerial(toSerial, what)) < 0) return {};
  if (!IsNoChair(fromSerial) && (from = GameUtils::PositionOfPeerSerial(fromSerial, what)) < 0) return {};
  if (from != -1 && to == -1) return {ChairChange::Kind::Leave, from};
  if (from == -1 && to != -1) return {ChairChange::Kind::Arrive, to};
  // The same seat on both sides, or no seat on either: nothing moves.
  return {};
}

GamePlayerInitData TableSeats::InitData(const stCHAIR& chair, int position) {
  GamePlayerInitData d;
  d.nick = chair.stUSER.szID;
  d.serial = chair.stUSER.nSERIAL;
  d.have = chair.stHAVEMONEY.stHAVEMONEY.ToInt64();
  d.gab = chair.stHAVEMONEY.stGAPMONEY.ToInt64();
  d.phoroURL = chair.stPHOTO.szPHOTO;
  d.roomIdx = position;
  d.exit = chair.nEXIT == 1;
  // Sex 0 is male, matching the "M" voice chosen in ApplyChairState; every other value gives
  // false.
  d.isMale = chair.nSEX == 0;
  d.vip = chair.stPHOTO.nVIPTYPE;
  return d;
}

void TableSeats::ApplyChairState(const R_ID_CHAIRSTATE& pk, const SeatRules& rules) {
  // Set first because the spectator rule below receives this count; the own serial is likewise
  // settled before the second loop converts serials to positions.
  GameUtils::SetMaxPlayer(static_cast<int>(pk.lCHAIRS.size()));

  bool seated = false;
  for (const stCHAIR& chair : pk.lCHAIRS) {
    if (!table::IsOwnNick(chair.stUSER.szID)) continue;
    GameUtils::SetMySerial(chair.stUSER.nSERIAL);
    GameUtils::SetMySex(table::OwnSex());
    table::PlayVoice(std::string(table::OwnSex() == 0 ? "M" : "F") + "_GAMEIN", 1.0f);
    seated = true;
    break;
  }
  if (!seated && rules.spectatorSerial) GameUtils::SetMySerial(rules.spectatorSerial(GameUtils::st_maxPlayer));

  int host = -1;
  for (const stCHAIR& chair : pk.lCHAIRS) {
    if (chair.nSTATE == 0) continue;
    const int position = GameUtils::ConvertToRoomIdx(chair.stUSER.nSERIAL);
    // A repeated chair state refills the view already shown at a position
    // rather than taking another from the pool.
    GamePlayer* view = GamePlayer::Shown(position);
    if (view) {
      view->OnPop(InitData(chair, position));
    } else {
      view = ResourcePool::Pop<GamePlayer>(InitData(chair, position));
    }
    if (GameUserPosition* anchor = GameUserPosition::At(position)) {
      // State 5 places the view at the seat's hidden point, any other occupied state at the shown
      // one.
      platform::Transform* at = chair.nSTATE == 5 ? anchor->hideUserPos.get() : anchor->userPos.get();
      if (at) view->transform()->SetPosition(at->position());
    }
    if (chair.nHOST == 1) host = position;
  }
  // With no host among the occupied chairs the marks stay as they are; if several carry the flag,
  // the last one wins.
  if (rules.hostMarks && host != -1) HostUserPosition::SetUpHost(host);
}

void TableSeats::ApplyChairMod(const R_ID_CHAIRMOD& pk, const SeatRules& rules) {
  const int to = GameUtils::ConvertSerialToPosition(pk.stTO.stUSER.nSERIAL);
  const int from = GameUtils::ConvertSerialToPosition(pk.stFROM.stUSER.nSERIAL);
  // Only a change with exactly one side seated goes on to play an action; two different seats, or
  // none at all, fall through both branches below.
  if (to != -1 && to == from) return;
  if (from != -1 && to == -1) {
    Kelvane::ActionPlayer::Play(UserOutOf(rules, from));
    if (rules.hostMarks && pk.stFROM.nHOST == 1) HostUserPosition::ClearHost(from);
    return;
  }
  if (from == -1 && to != -1) {
    Kelvane::ActionPlayer::Play(UserInOf(rules, InitData(pk.stTO, to)));
    if (rules.hostMarks && pk.stTO.nHOST == 1) HostUserPosition::SetUpHost(to);
  }
}

void Common_ChairState::Func() { TableSeats::ApplyChairState(R_ID_CHAIRSTATE(SubGameSocket::m_bytebuffer), rules); }

void Common_ChairMod::Func() { TableSeats::ApplyChairMod(R_ID_CHAIRMOD(SubGameSocket::m_bytebuffer), rules); }
