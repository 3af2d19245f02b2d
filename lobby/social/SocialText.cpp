/*
 * Turns server records and typed texts into strings for labels, and reads numbers and game entries
 * by position or code. The functions keep no state of their own. Names that stand beside a sprite
 * tag pass through ForRichText first, so only the tags added here act as markup.
 */
#include "lobby/social/SocialText.h"

#include <charconv>

#include "core/Utf.h"
#include "wire/room/PlayerText.h"

namespace social {

namespace {

void ReplaceAll(std::string& text, char from, char to) {
  for (char& c : text)
    if (c == from) c = to;
}

}  // namespace

GuildLine MakeGuildLine(const st00_GUILD& guild, int iconSize) {
  GuildLine line;
  if (guild.szGD_NAME.empty()) return line;
  line.hasGuild = true;
  line.isMaster = guild.nMEMBERTYPE == 3;
  const std::string name = wire::PlayerText{guild.szGD_NAME}.ForRichText();
  int icon = 0;
  const char* first = guild.szICON_IDX.data();
  const char* last = first + guild.szICON_IDX.size();
  // The whole string must be a number: "3" gives icon_2, because sprite names count one lower,
  // while "12a" or an empty string gives the name alone.
  const auto [end, ec] = std::from_chars(first, last, icon);
  if (ec == std::errc() && end == last && first != last)
    line.text = "<size=" + std::to_string(iconSize) + "><sprite name=icon_" + std::to_string(icon - 1) + "></size>" + name;
  else
    line.text = name;
  return line;
}

std::string ShortNick(const std::string& nick) {
  const std::u16string units = utf::ToUtf16(nick);
  // Counted in UTF-16 units, not bytes: "Magnolia" becomes "Magnol...".
  if (units.size() <= 6) return nick;
  return utf::FromUtf16(units.substr(0, 6)) + "...";
}

std::string Unbracket(std::string text) {
  ReplaceAll(text, '[', '(');
  ReplaceAll(text, ']', ')');
  ReplaceAll(text, '<', '(');
  ReplaceAll(text, '>', ')');
  return text;
}

std::string NickLine(const std::string& nick, bool isMaster) {
  return (isMaster ? std::string("<sprite name=\"master\">") : std::string()) + wire::PlayerText{nick}.ForRichText();
}

std::optional<int> Digits(const std::string& text, std::size_t at, std::size_t count) {
  // Tested first so the loop stays inside the text. "A0712" with at 1 and count 2 gives 7; count
  // must be at most nine for the value to fit an int.
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

const GameLocalInfo* FindGame(const std::string& code) {
  DBManager* db = DBManager::Instance();
  if (!db) return nullptr;
  auto it = db->dic.find(code);
  return it == db->dic.end() ? nullptr : &it->second;
}

}  // namespace social
