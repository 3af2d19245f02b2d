#pragma once
// A pointer trigger over a part of the table: every tap that reaches the
// object (a UI graphic or a collider under it) calls the trigger's entries in
// order. Owners clear and refill the entries when the part changes hands.

#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"

class ClickTrigger : public platform::Behaviour, public platform::IPointerClickHandler {
 public:
  std::vector<std::function<void()>> triggers;

  void Add(std::function<void()> entry) { triggers.push_back(std::move(entry)); }
  void Clear() { triggers.clear(); }
  // Calls every entry, as a tap does.
  void Fire();
  void OnPointerClick(platform::PointerEventData&) override { Fire(); }
};
