#pragma once
// The lobby's builders use the shell's layout helpers under their earlier name.

#include "shell/ui/UiBuild.h"

namespace lobbyui = ui;
