#pragma once
// Text that another player wrote (chat lines, status messages). It reaches the
// screen only through PlayerText, which tells the display layer to show it
// literally: rich-text markup in it must be escaped, never interpreted.

#include <string>
#include <string_view>

namespace wire {

struct PlayerText {
  std::string_view raw;  // the text as received
};

}  // namespace wire
