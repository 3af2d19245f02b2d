#include "table/ClickTrigger.h"

void ClickTrigger::Fire() {
  if (!isActiveAndEnabled()) return;
  // An entry may refill the list; call the ones present at the tap.
  const std::vector<std::function<void()>> entries = triggers;
  for (const auto& entry : entries)
    if (entry) entry();
}
