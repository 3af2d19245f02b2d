#include "games/banting/BantingResultActions.h"

#include "games/banting/BantingReentry.h"
#include "platform/engine/GameObject.h"

void AddBantingResultHandlers(platform::GameObject* host) {
  host->AddComponent<Banting::Banting_Result>();
  host->AddComponent<Banting::Banting_SystemJackpot>();
  host->AddComponent<Banting::Banting_ResultJackpot>();
  host->AddComponent<Banting::Banting_GameState>();
}

namespace Banting {

void Banting_Result::Func() {
  if (std::optional<R_41_RESULT> pk = ReadMessage<R_41_RESULT>()) Handle(std::move(*pk));
}

void Banting_Result::Handle(R_41_RESULT pk) {
  SetStep(pk.nSTEP);
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

Banting_Result::Action::Action(R_41_RESULT info)
    : BantingAction("R_41_RESULT", CardId(), std::vector<std::string>{"Card", "Mission"}, info.lANITIME),
      _info(std::move(info)) {}

platform::Routine Banting_Result::Action::ActionRoutine() { co_return; }

void Banting_SystemJackpot::Func() {
  if (std::optional<R_41_SYSTEMJACKPOT> pk = ReadMessage<R_41_SYSTEMJACKPOT>()) Handle(std::move(*pk));
}

void Banting_SystemJackpot::Handle(R_41_SYSTEMJACKPOT pk) {
  SetStep(pk.nSTEP);
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

Banting_SystemJackpot::Action::Action(R_41_SYSTEMJACKPOT info)
    : BantingAction("R_41_SYSTEMJACKPOT", CardId(), CardCancel(), info.lANITIME), _info(std::move(info)) {
  _tcSetMoney = Timer("SYSTEMJACKPOT_SETMONEY", 0.5f);
}

platform::Routine Banting_SystemJackpot::Action::ActionRoutine() { co_return; }

void Banting_ResultJackpot::Func() {
  if (std::optional<R_ID_RESULTJACKPOT> pk = ReadMessage<R_ID_RESULTJACKPOT>()) Handle(std::move(*pk));
}

void Banting_ResultJackpot::Handle(R_ID_RESULTJACKPOT pk) {
  Kelvane::ActionPlayer::Play(std::make_shared<ResultJackpot>(std::move(pk)));
}

Banting_ResultJackpot::ResultJackpot::ResultJackpot(R_ID_RESULTJACKPOT info)
    : BantingAction("R_ID_RESULTJACKPOT", std::string("ResultJackpot"), std::nullopt, {}), _info(std::move(info)) {
  _tcSetMoney = Timer("RESULTJACKPOT_SETMONEY", 0.5f);
}

platform::Routine Banting_ResultJackpot::ResultJackpot::ActionRoutine() { co_return; }

}  // namespace Banting
