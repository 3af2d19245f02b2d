#pragma once
// Text that another player wrote (chat lines, status messages). It reaches the
// screen only through PlayerText, whose display forms show it literally: rich
// text markup in it is never interpreted.
//
//   label->SetText(nickColour + chat.SenderText().ForRichText() + "</color> " +
//                  chat.MessageText().ForRichText());

#include <string>
#include <string_view>

#include "platform/ui/RichText.h"

namespace wire {

struct PlayerText {
  std::string_view raw;  // the text as received

  // For a rich-text label (see platform::RichLiteral).
  std::string ForRichText() const { return platform::RichLiteral(raw); }
  // For a sprite-toolkit label that reads colour codes (platform::CodeLiteral).
  std::string ForColorCodes() const { return platform::CodeLiteral(raw); }
};

}  // namespace wire
