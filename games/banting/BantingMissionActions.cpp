#include "games/banting/BantingMissionActions.h"

#include <utility>

namespace Banting {

namespace {
template <class M>
std::vector<stTIME> TimesOf(const M& m) {
  if constexpr (requires { m.lANITIME; }) return m.lANITIME; else return {};
}
}  // namespace

Banting_SetMission::Action::Action(R_41_SETMISSION info)
    : BantingAction("R_41_SETMISSION", CardId(), CardCancel(), TimesOf(info)), _info(std::move(info)) {}
platform::Routine Banting_SetMission::Action::ActionRoutine() { co_return; }
void Banting_SetMission::Func() {}
void Banting_SetMission::Handle(R_41_SETMISSION) {}

Banting_MissionState::Action::Action(R_41_MISSIONSTATE info)
    : BantingAction("R_41_MISSIONSTATE", CardId(), CardCancel(), TimesOf(info)), _info(std::move(info)) {}
platform::Routine Banting_MissionState::Action::ActionRoutine() { co_return; }
void Banting_MissionState::Func() {}
void Banting_MissionState::Handle(R_41_MISSIONSTATE) {}

Banting_SPReg::Action::Action(R_41_SP_REG info)
    : BantingAction("R_41_SP_REG", CardId(), CardCancel(), TimesOf(info)), _info(std::move(info)) {}
platform::Routine Banting_SPReg::Action::ActionRoutine() { co_return; }
void Banting_SPReg::Func() {}
void Banting_SPReg::Handle(R_41_SP_REG) {}
void Banting_SPReg::TestSPReg() {}
}  // namespace Banting
