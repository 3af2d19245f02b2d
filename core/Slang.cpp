/*
 * Masks, colours or detects banned words in a text. Awake splits two newline-separated texts into
 * the banned and allowed lists, and the text functions read them through Current. Without an
 * instance, texts come back unchanged and nothing counts as banned.
 */
#include "core/Slang.h"

#include <algorithm>
#include <utility>

#include "core/Utf.h"

namespace {

bool IsSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsSpace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && IsSpace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::string AsciiLower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

const std::string kRed = "<color=#ff0000>";

}  // namespace

// Trimming also drops the carriage return of a CRLF line end. Empty lines stay as empty entries,
// even for an empty text, so the users of the lists skip them.
std::vector<std::string> Slang::SplitLines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t nl = text.find('\n', start);
    out.push_back(Trim(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start)));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return out;
}

void Slang::Awake() {
  if (isOverride && Instance() != nullptr && Instance() != this) override_ = this;
  slangList = SplitLines(SlangDataBase);
  whiteList = SplitLines(SlangWhiteList);
  platform::DontDestroyOnLoad(gameObject());
}

// An override takes precedence while it is alive; after that the ordinary instance serves again.
Slang* Slang::Current() {
  if (Slang* o = override_.get()) return o;
  return Instance();
}

void Slang::SetUpForTest(std::vector<std::string> slang, std::vector<std::string> white) {
  Slang* s = Current();
  if (!s) return;
  s->slangList = std::move(slang);
  s->whiteList = std::move(white);
}

std::string Slang::Filter(const std::string& text) {
  Slang* s = Current();
  if (!s) return text;
  // Characters, not bytes, so that masks keep every position in place.
  std::u32string msg = utf::ToUtf32(text);
  const std::u32string mask = utf::ToUtf32(s->filterCharacter.empty() ? "O" : s->filterCharacter).substr(0, 1);

  std::vector<std::u32string> words;
  {
    std::u32string word;
    for (char32_t c : msg) {
      if (c == U' ') {
        words.push_back(std::move(word));
        word.clear();
      } else {
        word += c;
      }
    }
    words.push_back(std::move(word));
  }
  std::vector<std::u32string> allowed;
  for (const auto& w : s->whiteList) allowed.push_back(utf::ToUtf32(w));

  // Allowed words are cut out before masking, each with its position in the text as already
  // shortened. In "ab cd ab" with "ab" allowed, the cuts are at 0 and then at 4.
  std::vector<std::pair<std::u32string, std::size_t>> cut;
  for (const auto& word : words)
    for (const auto& white : allowed) {
      if (white != word || white.empty()) continue;
      std::size_t at = msg.find(white);
      if (at == std::u32string::npos) continue;
      msg.erase(at, white.size());
      cut.emplace_back(white, at);
    }

  for (const auto& bannedText : s->slangList) {
    // An empty entry would match without advancing the search, and the loop below would not end.
    if (bannedText.empty()) continue;
    const std::u32string banned = utf::ToUtf32(bannedText);
    const std::u32string masked(banned.size(), mask[0]);
    // The search resumes behind the mask, so a banned word made of the mask character cannot match
    // its own replacement forever.
    for (std::size_t at = msg.find(banned); at != std::u32string::npos; at = msg.find(banned, at + banned.size()))
      msg.replace(at, banned.size(), masked);
  }

  // Undone in reverse, each position fits the text it was measured in: 4 first, then 0. This
  // relies on masks keeping the length.
  for (auto it = cut.rbegin(); it != cut.rend(); ++it) msg.insert(std::min(it->second, msg.size()), it->first);
  return utf::FromUtf32(msg);
}

std::string Slang::ColorFilter(const std::string& msg) {
  // Text that already carries the red tag is left alone, so a second pass does not nest tags.
  if (msg.find(kRed) != std::string::npos) return msg;
  Slang* s = Current();
  if (!s) return msg;
  // Lowering only ASCII letters keeps the byte length, so a position found here also holds in msg.
  const std::string lower = AsciiLower(msg);
  for (const auto& banned : s->slangList) {
    if (banned.empty() || lower.find(banned) == std::string::npos) continue;
    const std::size_t at = lower.find(AsciiLower(banned));
    // Returns at the first list entry that matches, so one occurrence is coloured and it keeps its
    // original case.
    return msg.substr(0, at) + kRed + msg.substr(at, banned.size()) + "</color>" + msg.substr(at + banned.size());
  }
  return msg;
}

// The comparison is case-sensitive and does not consult the allowed list.
bool Slang::isSlang(const std::string& msg) {
  Slang* s = Current();
  if (!s) return false;
  return std::any_of(s->slangList.begin(), s->slangList.end(),
                     [&](const std::string& w) { return !w.empty() && msg.find(w) != std::string::npos; });
}
