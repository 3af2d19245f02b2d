#include "games/banting/BantingPlayActions.h"

#include <utility>

namespace Banting {

namespace {
template <class M>
std::vector<stTIME> TimesOf(const M& m) {
  if constexpr (requires { m.lANITIME; }) return m.lANITIME; else return {};
}
}  // namespace

Banting_CurrentTurn::Action::Action(R_41_CURRENTTURN info)
    : BantingAction("R_41_CURRENTTURN", CardId(), CardCancel(), TimesOf(info)), _info(std::move(info)) {}
platform::Routine Banting_CurrentTurn::Action::ActionRoutine() { co_return; }
void Banting_CurrentTurn::Func() {}
void Banting_CurrentTurn::Handle(R_41_CURRENTTURN) {}

Banting_CardReg::Action::Action(R_41_CARDREG info)
    : BantingAction("R_41_CARDREG", CardId(), CardCancel(), TimesOf(info)), _info(std::move(info)) {}
platform::Routine Banting_CardReg::Action::ActionRoutine() { co_return; }
void Banting_CardReg::Func() {}
void Banting_CardReg::Handle(R_41_CARDREG) {}
void Banting_CardRegError::Func() {}

Banting_GamePass::Action::Action(R_41_GAMEPASS info)
    : BantingAction("R_41_GAMEPASS", CardId(), CardCancel(), TimesOf(info)), _info(std::move(info)) {}
platform::Routine Banting_GamePass::Action::ActionRoutine() { co_return; }
void Banting_GamePass::Func() {}
void Banting_GamePass::Handle(R_41_GAMEPASS) {}

Banting_ViewCardCount::Action::Action(R_41_VIEW_CARDCNT info)
    : BantingAction("R_41_VIEW_CARDCNT", CardId(), CardCancel(), TimesOf(info)), _info(std::move(info)) {}
platform::Routine Banting_ViewCardCount::Action::ActionRoutine() { co_return; }
void Banting_ViewCardCount::Func() {}
void Banting_ViewCardCount::Handle(R_41_VIEW_CARDCNT) {}

Banting_CardOpen::Action::Action(R_41_CARDOPEN info)
    : BantingAction("R_41_CARDOPEN", CardId(), CardCancel(), TimesOf(info)), _info(std::move(info)) {}
platform::Routine Banting_CardOpen::Action::ActionRoutine() { co_return; }
void Banting_CardOpen::Func() {}
void Banting_CardOpen::Handle(R_41_CARDOPEN) {}
void Banting_AutoPassSet::Func() {}

}  // namespace Banting

void AddBantingPlayHandlers(platform::GameObject*) {}
