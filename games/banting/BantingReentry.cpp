#include "games/banting/BantingReentry.h"

#include "comm/socket/SubGameSocket.h"
#include "wire/Message.h"

void Banting_GameState::Func() {
  std::optional<R_41_GAMESTATE> pk = wire::TryRead<R_41_GAMESTATE>(SubGameSocket::m_bytebuffer);
  if (pk) Handle(std::move(*pk));
}

void Banting_GameState::Handle(R_41_GAMESTATE pk) {
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(pk)));
}

platform::Routine Banting_GameState::Action::ActionRoutine() {
  Rebuild();
  co_return;
}

void Banting_GameState::Action::Rebuild() {}
