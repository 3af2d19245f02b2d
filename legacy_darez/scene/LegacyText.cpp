/*
 * Serves texts by index from three independent tables, each with its own load flag and list. A
 * lookup goes through the shared Get helper, which loads the table on first use from a file named
 * by a prefix and the current language, then checks the index. Loading reads the whole file and
 * passes it to ParseInto, which appends the texts in file order. The language counts only at load
 * time, so changing it later leaves a loaded table as it is until its Reset runs.
 */
#include "legacy_darez/scene/LegacyText.h"

#include "legacy_darez/LegacyData.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "platform/engine/Log.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string FileName(const char* prefix) {
  return std::string(prefix) + gPTBuffer::LanguageName(gPTBuffer::curLanguage);
}

// A failed load leaves init false, so the next lookup tries the file again. The list comes by
// reference, so the lookup sees what reset has just loaded.
std::optional<std::string> Get(bool& init, const std::vector<std::string>& list, void (*reset)(),
                               int textidx) {
  if (!init) reset();
  if (textidx < 0 || static_cast<size_t>(textidx) >= list.size()) return std::nullopt;
  return list[static_cast<size_t>(textidx)];
}

}  // namespace

namespace legacytext {

void ParseInto(std::string_view file, std::string_view source, std::vector<std::string>& out) {
  size_t start = 0;
  int lineNo = 0;
  while (start < file.size()) {
    size_t end = file.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = file.size();
    const std::string_view line = file.substr(start, end - start);
    // CR, LF or CR LF end a line.
    start = end + 1;
    // For "1,Hi\r\n" the line ends at offset 4 and start becomes 5; the '\n' found there is
    // skipped too, so the pair counts as one line in lineNo.
    if (end < file.size() && file[end] == '\r' && start < file.size() && file[start] == '\n') ++start;
    ++lineNo;
    if (Trim(line).empty()) continue;
    // Only the first separator splits the line, so "5,Yes, sir" gives the text "Yes, sir".
    const size_t sep = line.find_first_of(",\t");
    if (sep == std::string_view::npos || sep + 1 >= line.size()) {
      platform::Log::Warning(std::string(source) + " line " + std::to_string(lineNo) +
                             ": no text after a key; the line is skipped");
      continue;
    }
    const std::string_view text = Trim(line.substr(sep + 1));
    if (text.empty()) continue;
    out.emplace_back(text);
  }
}

}  // namespace legacytext

bool GTEXT::Init(const std::string& szFile) {
  const auto file = LegacyData::ReadText(szFile);
  if (!file) {
    platform::Log::Error("text table " + szFile + " is missing");
    return false;
  }
  // ParseInto appends, so a reload needs a fresh list; otherwise the new texts would land behind
  // the old ones under higher numbers.
  std::vector<std::string> list;
  legacytext::ParseInto(*file, szFile, list);
  ltext = std::move(list);
  return true;
}
void GTEXT::Reset() { bInit = Init(FileName("GAME_TEXT_")); }
std::optional<std::string> GTEXT::get(int textidx) { return Get(bInit, ltext, &Reset, textidx); }
void GTEXT::ResetForTests() {
  bInit = false;
  ltext.clear();
}

bool LTEXTMSG::Init(const std::string& szFile) {
  ltext.clear();
  const auto file = LegacyData::ReadText(szFile);
  if (!file) {
    platform::Log::Error("text table " + szFile + " is missing");
    return false;
  }
  legacytext::ParseInto(*file, szFile, ltext);
  return true;
}
void LTEXTMSG::Reset() { bInit = Init(FileName(TEXT_MSG_KEY)); }
std::optional<std::string> LTEXTMSG::get(int textidx) { return Get(bInit, ltext, &Reset, textidx); }
void LTEXTMSG::ResetForTests() {
  bInit = false;
  ltext.clear();
}

bool LTEXTUI::Init(const std::string& szFile) {
  ltext.clear();
  const auto file = LegacyData::ReadText(szFile);
  if (!file) {
    platform::Log::Error("text table " + szFile + " is missing");
    return false;
  }
  legacytext::ParseInto(*file, szFile, ltext);
  return true;
}
void LTEXTUI::Reset() { bInit = Init(FileName(TEXT_UI_KEY)); }
std::optional<std::string> LTEXTUI::get(int textidx) { return Get(bInit, ltext, &Reset, textidx); }
void LTEXTUI::ResetForTests() {
  bInit = false;
  ltext.clear();
}
