#pragma once
// Actions chained in the editor: each waits for the action before it, then
// its own delay, then acts.

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class MonoBaseAction : public platform::Behaviour {
 public:
  // The action to wait for; none to start at once.
  platform::Ref<MonoBaseAction> prev;
  // Set once the action has run; never reset.
  bool isEnd = false;
  bool isCallInStart = true;
  // Seconds the action itself takes.
  float time = 0;
  // Seconds before the action.
  float wait = 0;

  void Start() override;
  platform::Coroutine Play();
  // The action itself.
  virtual platform::Routine Action() = 0;

 private:
  platform::Routine PlayRoutine();
};

// Puts the object at `start`, then moves it to `end` over `time` seconds.
class MoveAction : public MonoBaseAction {
 public:
  platform::Vector3 start;
  platform::Vector3 end;
  platform::Routine Action() override;
};

// Editor grouping of actions; no behaviour of its own.
struct ActionList {
  std::vector<platform::Ref<MonoBaseAction>> list;
};

class ActionGroup : public platform::Behaviour {
 public:
  std::vector<ActionList> actionList;
};
