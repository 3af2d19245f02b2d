/*
 * Loads a text resource into one static list and serves its entries by position. A caller may
 * choose the language with Reset or go straight to get, which loads English when no load has
 * succeeded yet. Init splits the file into lines and keeps what follows the first comma or tab, so
 * an entry's index is its place among the non-empty lines, not the number written in front of it.
 */
#include "shell/text/LTEXTUI.h"

#include "platform/services/Files.h"
#include "shell/text/StringTableFiles.h"

namespace OldVersion {

namespace {

std::string& Folder() {
  static std::string folder;
  return folder;
}

// The search resumes after the inserted text, so a replacement is not scanned again. The search
// text must not be empty, or the loop would match forever.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  std::size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    pos += to.size();
  }
  return text;
}

std::string Trim(const std::string& s) {
  const char* ws = " \t\r\n\v\f";
  auto b = s.find_first_not_of(ws);
  if (b == std::string::npos) return std::string();
  auto e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

}  // namespace

void LTEXTUI::SetResourceFolder(std::string folder) { Folder() = std::move(folder); }

void LTEXTUI::ResetForTests() {
  Folder().clear();
  bInit = false;
  ltext.clear();
}

void LTEXTUI::Reset(int nLanguage) {
  if (nLanguage == 0) bInit = Init("Text/L_TEXT_UI_ENGLISH");
  else if (nLanguage == 1) bInit = Init("Text/L_TEXT_UI_INDONESIA");
}

// The pointer leads into ltext, so it holds until the next Init or ResetForTests clears the list.
const std::string* LTEXTUI::get(LTEXTUIIDX textidx) {
  if (!bInit) Reset(0);
  int i = static_cast<int>(textidx);
  if (i < 0 || i >= static_cast<int>(ltext.size())) return nullptr;
  return &ltext[static_cast<std::size_t>(i)];
}

bool LTEXTUI::Init(const std::string& szFile) {
  // Cleared before reading: a failed load leaves the list empty, and get tries again on its next
  // call while bInit is false.
  ltext.clear();
  std::string folder = Folder().empty() ? StringTableFiles::DataDirectory() : Folder();
  auto text = platform::Files::ReadAllText(folder + "/" + szFile + ".txt");
  if (!text) return false;
  std::size_t start = 0;
  const std::string& all = *text;
  while (start <= all.size()) {
    std::size_t end = all.find_first_of("\r\n", start);
    // The last line may lack a line break; start then passes the end and the loop stops. A "\r\n"
    // pair yields an empty piece, which is skipped.
    if (end == std::string::npos) end = all.size();
    std::string line = all.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    line = ReplaceAll(line, "\\n", "\n");
    std::size_t cut = line.find_first_of(",\t");
    // A line without a separator still takes a slot, so later entries keep their index.
    std::string value = cut == std::string::npos ? std::string("null") : line.substr(cut + 1);
    // Doubled quotes shrink before the outer pair goes: "Say ""hi""" becomes "Say "hi"" and then
    // Say "hi".
    value = ReplaceAll(value, "\"\"", "\"");
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    ltext.push_back(Trim(value));
  }
  return true;
}

}  // namespace OldVersion
