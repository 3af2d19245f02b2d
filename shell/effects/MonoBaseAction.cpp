/*
 * Runs chained actions as coroutines: Play polls prev each frame until its isEnd is set, waits,
 * runs Action and then sets its own isEnd.
 */
#include "shell/effects/MonoBaseAction.h"

#include "core/TimeContainer.h"
#include "shell/tween/CC.h"

void MonoBaseAction::Start() {
  if (isCallInStart) Play();
}

platform::Coroutine MonoBaseAction::Play() { return StartCoroutine(PlayRoutine()); }

platform::Routine MonoBaseAction::PlayRoutine() {
  while (prev && !prev->isEnd) co_await platform::NextFrame{};
  co_await platform::WaitForSeconds{wait};
  co_await StartCoroutine(Action());
  // Comes last because it releases the actions waiting on this one.
  isEnd = true;
}

platform::Routine MoveAction::Action() {
  transform()->SetPosition(start);
  co_await CC::Move(this, end, TimeContainer(time));
}
