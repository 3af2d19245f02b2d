/*
 * Turns two server messages into actions that play on the table. Func reads the packet from the
 * shared socket buffer, and Handle sets the game's step at once and queues an action. The action's
 * constructor reports the message's time to the game and prepares the timers, which its routine
 * later hands to the die or the board.
 */
#include "games/domino/DominoMissionActions.h"

#include <stdexcept>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "games/domino/DominoBoard.h"
#include "games/domino/DominoGameMain.h"
#include "games/domino/DominoMission.h"
#include "platform/engine/Log.h"
#include "shell/tween/CC.h"

namespace {

using Key = Domino::EM_TIME_37;
using domino::TimeOf;

// The container throws when no die is registered. That becomes null here, so callers can simply
// test for it.
Domino_Mission* Die() {
  try {
    return ResourceContainer::Get<Domino_Mission>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

}  // namespace

// ---- Domino_SetMission ---------------------------------------------------------------

void Domino_SetMission::Func() {
  if (auto pk = wire::TryRead<R_37_SETMISSION>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino_SetMission::Handle(const R_37_SETMISSION& pk) {
  // The step is set before the number is checked, so the game moves on even when the throw is
  // skipped.
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->SetStep(pk.nSTEP);
  const Domino_Mission* die = Die();
  // Without a die there are no faces, so every number is refused below and no action is queued.
  const int faces = die ? static_cast<int>(die->diceSprites.size()) : 0;
  if (pk.nMISSION_NUMBER < 1 || pk.nMISSION_NUMBER > faces) {
    platform::Log::Warning("domino: mission number " + std::to_string(pk.nMISSION_NUMBER) +
                           " is not a face of the die; the throw is skipped");
    return;
  }
  Kelvane::ActionPlayer::Play(std::make_shared<SetMission>(pk));
}

Domino_SetMission::SetMission::SetMission(R_37_SETMISSION info) : _info(std::move(info)) {
  // The time is added when the action is made, not when it plays, so it counts even while the
  // action is still waiting.
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->AddTimes(_info.lANITIME);
  _tcDiceAni = TimeContainer("SETMISSION_DICE_ANI", TimeOf(Key::MISSION_THROW_DICE), false);
  // Six timers for three pings, each with a growth and a fade. The return stack below also needs
  // six, one for each tween of the die's way back.
  _tcStackDiceEff = TimeContainer::Stack(6, 0.3f, "SETMISSION_DICE_EFF");
  _tcDiceView = TimeContainer("SETMISSION_DICE_SHOW", TimeOf(Key::MISSION_SHOW_DICE), false);
  _tcStackDiceReturn = TimeContainer::Stack(6, TimeOf(Key::MISSION_RETURN_DICE), "SETMISSION_DICE_RETURN");
}

platform::Routine Domino_SetMission::SetMission::ActionRoutine() {
  Domino_Mission* die = Die();
  if (!die) co_return;
  // The throw runs as a coroutine of the die, and the action lasts until it has ended.
  co_await die->StartCoroutine(
      die->DiceSetRoutine(_info.nMISSION_NUMBER, _tcDiceAni, _tcStackDiceEff, _tcDiceView, _tcStackDiceReturn));
}

// ---- Domino_MissionState -------------------------------------------------------------

void Domino_MissionState::Func() {
  if (auto pk = wire::TryRead<R_37_MISSIONSTATE>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino_MissionState::Handle(const R_37_MISSIONSTATE& pk) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->SetStep(pk.nSTEP);
  Kelvane::ActionPlayer::Play(std::make_shared<MissionState>(pk));
}

Domino_MissionState::MissionState::MissionState(R_37_MISSIONSTATE info) : _info(std::move(info)) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->AddTimes(_info.lANITIME);
  _position = domino::PositionOf(_info.stTO.nSERIAL, "a mission reached");
  // The wait covers the move of the registration that reached the mission,
  // and for the own seat its raise too.
  float delay = TimeOf(Key::REG_BONE_MOVE_TIME);
  if (_position == 0) delay += TimeOf(Key::REG_BONE_RAISE_TIME);
  _tcDelay = TimeContainer("MISSIONSTATE_DELAY", delay, false);
  _tcStack = TimeContainer::Stack(2, TimeOf(Key::MISSION_MOVE_HEART), "MISSIONSTATE_HEART");
}

platform::Routine Domino_MissionState::MissionState::ActionRoutine() {
  Domino_Board* board = Domino_Board::Instance();
  if (!board) co_return;
  co_await CC::Wait(board, _tcDelay);
  // A seat that was not found gets no heart, but the delay has passed by then, so the action still
  // takes that time.
  if (_position < 0) co_return;
  co_await board->StartCoroutine(board->HeartMoveRoutine(_position, _info.nMULTI, _tcStack));
}
