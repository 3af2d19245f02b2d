/*
 * Replaces chat brackets one byte for one byte, so the text keeps its length, and tests lines for
 * blankness, counting an empty line as blank.
 */
#include "wire/lobby/LobbyChatMessages.h"

std::string LobbyChatText(std::string_view line) {
  std::string text(line);
  for (char& c : text) {
    if (c == '[' || c == '<')
      c = '(';
    else if (c == ']' || c == '>')
      c = ')';
  }
  return text;
}

bool IsBlankChatLine(std::string_view line) {
  for (char c : line)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
  return true;
}
