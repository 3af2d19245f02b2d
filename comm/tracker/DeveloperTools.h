#pragma once
// The developer tools (packet recorder, replayer and log upload) work only
// when the developer configuration switches them on ("developer.tools": true).
// Nothing in the normal client sets it.

#include "core/ClientConfig.h"

struct DeveloperTools {
  static bool Enabled() { return ClientConfig::Bool("developer.tools").value_or(false); }
};
