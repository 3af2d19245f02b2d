#pragma once
// The one place where the app joins the subsystems: every hook whose target
// exists is filled here, one block per subsystem, in the order the subsystems
// start. Hooks that wait for a subsystem not built yet are named in the
// pending list; hooks that a scene component fills while it lives are named
// with that component. Any other empty hook is a developer error, reported by
// CheckLinks once the first scene is up.

#include <string>
#include <string_view>
#include <vector>

namespace app {

// Fills the hooks and registers the popups built in code; once, before the
// first scene.
void InstallLinks();

// A hook left empty on purpose, by its qualified name ("Owner::Name"), with
// the reason: the subsystem it waits for, or the component that fills it.
struct UnfilledLink {
  const char* link;
  const char* reason;
};

// Hooks that wait for a subsystem not built yet. Shrinks as subsystems land.
const std::vector<UnfilledLink>& PendingLinks();
// Hooks filled by a scene component of a later scene or of a developer tool
// while that component exists.
const std::vector<UnfilledLink>& ComponentLinks();

// Popups the built handlers open whose panels come with a subsystem not built
// yet; byGameCode: the id is followed by a game code ("RoomList36").
struct PendingPopup {
  const char* id;
  bool byGameCode;
  const char* subsystem;
};
const std::vector<PendingPopup>& PendingPopups();

struct LinkReport {
  std::vector<std::string> unexpectedEmpty;  // empty and in neither list: developer errors
  std::vector<std::string> stalePending;     // filled although named pending: the list should shrink
};
// Compares the hooks with the two lists; logs each empty hook in neither list
// as a developer error, and each filled pending hook as a warning.
LinkReport CheckLinks();

}  // namespace app
