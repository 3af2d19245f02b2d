/*
 * Folds a game entry's flag fields into one bit set, picks the button tag from it, and prepares
 * the ante offer's text for display. The tag compares the whole set, so an entry both hot and new
 * (1 | 2 = 3) gets none.
 */
#include "wire/lobby/LobbyEntryMessages.h"

namespace {

// The search resumes after the inserted text, so a replacement is not itself scanned again; from
// must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text = text.substr(0, at).append(to).append(text, at + from.size());
}

}  // namespace

std::int32_t GameButtonFlags(const st00_GAMELISTDATA01& entry) {
  std::int32_t flags = 0;
  if (entry.nISHOT == 1) flags |= static_cast<std::int32_t>(E_GAMEBTNFLAG::HOT);
  if (entry.nISNEW != 0) flags |= static_cast<std::int32_t>(E_GAMEBTNFLAG::NEW);
  if (entry.nISMAINTENANCE == 1) flags |= static_cast<std::int32_t>(E_GAMEBTNFLAG::MAINTENANCE);
  if (entry.nISCOMINGSOON == 1) flags |= static_cast<std::int32_t>(E_GAMEBTNFLAG::COMINGSOON);
  return flags;
}

std::string_view GameButtonTag(const st00_GAMELISTDATA01& entry) {
  if (entry.nBTNSTATE == static_cast<std::int32_t>(__BTNSTATE::DISABLE)) return {};
  const std::int32_t flags = GameButtonFlags(entry);
  if (flags == static_cast<std::int32_t>(E_GAMEBTNFLAG::NEW)) return "new";
  if (flags == static_cast<std::int32_t>(E_GAMEBTNFLAG::HOT)) return "hot";
  return {};
}

std::string R_00_RECOMMOND_ANTE::DisplayText() const {
  std::string text = szMSG;
  ReplaceAll(text, "\\n", "\n");
  ReplaceAll(text, "<br>", "\n");
  return text;
}
