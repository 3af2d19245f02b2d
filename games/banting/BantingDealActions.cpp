#include "games/banting/BantingDealActions.h"

#include <utility>

namespace Banting {

namespace {
template <class M>
std::vector<stTIME> TimesOf(const M& m) {
  if constexpr (requires { m.lANITIME; }) return m.lANITIME; else return {};
}
}  // namespace

Banting_ChoiceSun::Action::Action(R_41_CHOICE_SUN info)
    : BantingAction("R_41_CHOICE_SUN", CardId(), CardCancel(), TimesOf(info)), _info(std::move(info)) {}
platform::Routine Banting_ChoiceSun::Action::ActionRoutine() { co_return; }
void Banting_ChoiceSun::Func() {}
void Banting_ChoiceSun::Handle(R_41_CHOICE_SUN) {}
void Banting_ChoiceCard::Func() {}
void Banting_ChoiceCard::Handle(const R_41_CHOICE_CARD&) {}
void Banting_ChoiceError::Func() {}
void Banting_CurrentSun::Func() {}
void Banting_CurrentSun::Handle(const R_ID_CURRENTSUN&) {}

Banting_Divide::Action::Action(R_41_DIVIDE info)
    : BantingAction("R_41_DIVIDE", CardId(), CardCancel(), TimesOf(info)), _info(std::move(info)) {}
platform::Routine Banting_Divide::Action::ActionRoutine() { co_return; }
void Banting_Divide::Func() {}
void Banting_Divide::Handle(R_41_DIVIDE) {}
float Banting_CurrentSun::EffectSeconds(std::int32_t nTIME) { float t = nTIME / 1000.0f; return t <= 0.01f ? 1.2f : t; }
}  // namespace Banting
