#include "games/banting/BantingResultActions.h"

#include "comm/socket/SubGameSocket.h"
#include "games/banting/BantingReentry.h"
#include "platform/engine/GameObject.h"
#include "wire/Message.h"

void AddBantingResultHandlers(platform::GameObject* host) {
  host->AddComponent<Banting_Result>();
  host->AddComponent<Banting_SystemJackpot>();
  host->AddComponent<Banting_ResultJackpot>();
  host->AddComponent<Banting_GameState>();
}

void Banting_Result::Func() {
  std::optional<R_41_RESULT> pk = wire::TryRead<R_41_RESULT>(SubGameSocket::m_bytebuffer);
  if (pk) Handle(std::move(*pk));
}

void Banting_Result::Handle(R_41_RESULT pk) { Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk))); }

Banting_Result::Action::Action(R_41_RESULT info) : _info(std::move(info)) {}

platform::Routine Banting_Result::Action::ActionRoutine() { co_return; }

void Banting_SystemJackpot::Func() {
  std::optional<R_41_SYSTEMJACKPOT> pk = wire::TryRead<R_41_SYSTEMJACKPOT>(SubGameSocket::m_bytebuffer);
  if (pk) Handle(std::move(*pk));
}

void Banting_SystemJackpot::Handle(R_41_SYSTEMJACKPOT pk) {
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

Banting_SystemJackpot::Action::Action(R_41_SYSTEMJACKPOT info)
    : _info(std::move(info)), _tcSetMoney("SYSTEMJACKPOT_SETMONEY", 0.5f, false) {}

platform::Routine Banting_SystemJackpot::Action::ActionRoutine() { co_return; }

void Banting_ResultJackpot::Func() {
  std::optional<R_ID_RESULTJACKPOT> pk = wire::TryRead<R_ID_RESULTJACKPOT>(SubGameSocket::m_bytebuffer);
  if (pk) Handle(std::move(*pk));
}

void Banting_ResultJackpot::Handle(R_ID_RESULTJACKPOT pk) {
  Kelvane::ActionPlayer::Play(std::make_shared<ResultJackpot>(std::move(pk)));
}

Banting_ResultJackpot::ResultJackpot::ResultJackpot(R_ID_RESULTJACKPOT info)
    : _info(std::move(info)), _tcSetMoney("RESULTJACKPOT_SETMONEY", 0.5f, false) {}

platform::Routine Banting_ResultJackpot::ResultJackpot::ActionRoutine() { co_return; }
