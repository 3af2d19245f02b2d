#pragma once
// Texts the social panels share: the guild line of a profile, the nick cut
// shown over an empty picture, and the bracket rule for typed texts.

#include <cstddef>
#include <optional>
#include <string>

#include "core/DBManager.h"
#include "wire/lobby/LobbyRecords.h"

namespace social {

// The guild line: the key text for no guild (the caller shows it), or the
// guild's icon at iconSize followed by its name (escaped: players name guilds).
struct GuildLine {
  bool hasGuild = false;
  bool isMaster = false;
  std::string text;
};
GuildLine MakeGuildLine(const st00_GUILD& guild, int iconSize);

// The nick over an empty picture: its first 6 characters and "..." when longer.
std::string ShortNick(const std::string& nick);

// "[" "]" "<" ">" become parentheses, so no markup survives in a typed text.
std::string Unbracket(std::string text);

// The nick for a rich-text label, preceded by the master sprite for a guild master.
std::string NickLine(const std::string& nick, bool isMaster);

// The number written by exactly `count` decimal digits at text[at..]; none
// when the text is shorter or holds another character there.
std::optional<int> Digits(const std::string& text, std::size_t at, std::size_t count);

// The game's local information; none for a code this build does not know.
const GameLocalInfo* FindGame(const std::string& code);

}  // namespace social
