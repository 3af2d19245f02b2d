/*
 * Finds listed words in a text and overwrites them with the letter O, using a tree with one node
 * per code point. Each line of the list is folded to small letters and added as a path whose last
 * node is marked as a leaf. A query folds the player's text the same way and tries the tree from
 * successive positions. Both components load their list when a query finds the tree empty, so no
 * separate load call is needed.
 */
#include "legacy_darez/media/CSlangFilter.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/Utf.h"
#include "legacy_darez/LegacyData.h"
#include "platform/engine/Log.h"

namespace {

constexpr size_t kMaxWord = 256;

// Latin Extended-B (U+0180 to U+024F): each capital and its small letter,
// from Unicode's simple case folding, in code point order. The block's pairs
// follow no single rule (some small letters lie outside it), so it is
// listed whole.
constexpr std::pair<char32_t, char32_t> kExtendedB[] = {
    {0x181, 0x253}, {0x182, 0x183}, {0x184, 0x185}, {0x186, 0x254}, {0x187, 0x188}, {0x189, 0x256}, {0x18A, 0x257},
    {0x18B, 0x18C}, {0x18E, 0x1DD}, {0x18F, 0x259}, {0x190, 0x25B}, {0x191, 0x192}, {0x193, 0x260}, {0x194, 0x263},
    {0x196, 0x269}, {0x197, 0x268}, {0x198, 0x199}, {0x19C, 0x26F}, {0x19D, 0x272}, {0x19F, 0x275}, {0x1A0, 0x1A1},
    {0x1A2, 0x1A3}, {0x1A4, 0x1A5}, {0x1A6, 0x280}, {0x1A7, 0x1A8}, {0x1A9, 0x283}, {0x1AC, 0x1AD}, {0x1AE, 0x288},
    {0x1AF, 0x1B0}, {0x1B1, 0x28A}, {0x1B2, 0x28B}, {0x1B3, 0x1B4}, {0x1B5, 0x1B6}, {0x1B7, 0x292}, {0x1B8, 0x1B9},
    {0x1BC, 0x1BD}, {0x1C4, 0x1C6}, {0x1C5, 0x1C6}, {0x1C7, 0x1C9}, {0x1C8, 0x1C9}, {0x1CA, 0x1CC}, {0x1CB, 0x1CC},
    {0x1CD, 0x1CE}, {0x1CF, 0x1D0}, {0x1D1, 0x1D2}, {0x1D3, 0x1D4}, {0x1D5, 0x1D6}, {0x1D7, 0x1D8}, {0x1D9, 0x1DA},
    {0x1DB, 0x1DC}, {0x1DE, 0x1DF}, {0x1E0, 0x1E1}, {0x1E2, 0x1E3}, {0x1E4, 0x1E5}, {0x1E6, 0x1E7}, {0x1E8, 0x1E9},
    {0x1EA, 0x1EB}, {0x1EC, 0x1ED}, {0x1EE, 0x1EF}, {0x1F1, 0x1F3}, {0x1F2, 0x1F3}, {0x1F4, 0x1F5}, {0x1F6, 0x195},
    {0x1F7, 0x1BF}, {0x1F8, 0x1F9}, {0x1FA, 0x1FB}, {0x1FC, 0x1FD}, {0x1FE, 0x1FF}, {0x200, 0x201}, {0x202, 0x203},
    {0x204, 0x205}, {0x206, 0x207}, {0x208, 0x209}, {0x20A, 0x20B}, {0x20C, 0x20D}, {0x20E, 0x20F}, {0x210, 0x211},
    {0x212, 0x213}, {0x214, 0x215}, {0x216, 0x217}, {0x218, 0x219}, {0x21A, 0x21B}, {0x21C, 0x21D}, {0x21E, 0x21F},
    {0x220, 0x19E}, {0x222, 0x223}, {0x224, 0x225}, {0x226, 0x227}, {0x228, 0x229}, {0x22A, 0x22B}, {0x22C, 0x22D},
    {0x22E, 0x22F}, {0x230, 0x231}, {0x232, 0x233}, {0x23A, 0x2C65}, {0x23B, 0x23C}, {0x23D, 0x19A}, {0x23E, 0x2C66},
    {0x241, 0x242}, {0x243, 0x180}, {0x244, 0x289}, {0x245, 0x28C}, {0x246, 0x247}, {0x248, 0x249}, {0x24A, 0x24B},
    {0x24C, 0x24D}, {0x24E, 0x24F},
};

// Unicode's simple case folding of the Latin letters: ASCII, Latin-1,
// Latin Extended-A and -B and Latin Extended Additional (Vietnamese). The
// one fold of the filter, for the word list and the texts alike.
char32_t Lower(char32_t c) {
  // True for every second code point counted from `from`, where capitals and small letters
  // alternate. From 0x1EA0, 0x1EA2 is 2 away and folds to 0x1EA3, while 0x1EA3 is 3 away and
  // stays.
  auto evenUpper = [c](char32_t from, char32_t to) { return c >= from && c <= to && (c - from) % 2 == 0; };
  if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + 0x20 : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // À … Þ, not ×
  if (c < 0x100) return c;
  if (c == 0x130) return c;                  // İ folds to no single letter
  if (c == 0x178) return 0xFF;               // Ÿ
  if (c == 0x17F) return U's';               // long s
  if (evenUpper(0x100, 0x12E) || evenUpper(0x132, 0x136) || evenUpper(0x14A, 0x176)) return c + 1;
  if ((c >= 0x139 && c <= 0x147 && c % 2 == 1) || (c >= 0x179 && c <= 0x17D && c % 2 == 1)) return c + 1;
  if (c >= 0x180 && c <= 0x24F) {
    // The search needs the table sorted by capital. It lands on the first entry not below c, so
    // the equality test keeps other letters unchanged: 0x183 lands on 0x184 and is returned as it
    // is.
    const auto* it = std::lower_bound(std::begin(kExtendedB), std::end(kExtendedB), c,
                                      [](const auto& pair, char32_t key) { return pair.first < key; });
    return it != std::end(kExtendedB) && it->first == c ? it->second : c;
  }
  if (c == 0x1E9E) return 0xDF;  // capital sharp s
  if (evenUpper(0x1E00, 0x1E94) || evenUpper(0x1EA0, 0x1EFE)) return c + 1;
  return c;
}

// Folds one code point to one code point, so an index found here is valid in the unfolded text;
// filter depends on that.
std::u32string LowerText(const std::string& text) {
  std::u32string out = utf::ToUtf32(text);
  for (char32_t& c : out) c = Lower(c);
  return out;
}

}  // namespace

// Reuses an existing child, so words with a common start share nodes. The map owns the child;
// callers only borrow the pointer.
CSlangNode* CSlangNode::addChild(uint32_t idx) {
  auto& slot = children_[idx];
  if (!slot) slot = std::make_unique<CSlangNode>();
  return slot.get();
}

CSlangNode* CSlangNode::findChild(uint32_t idx) const {
  auto it = children_.find(idx);
  return it == children_.end() ? nullptr : it->second.get();
}

bool CIMPL::isPunctutation(char32_t c) {
  // All but the last one, the question mark: it ends a match instead.
  const std::string_view skipped = s_Punctuations.substr(0, s_Punctuations.size() - 1);
  return c < 0x80 && skipped.find(static_cast<char>(c)) != std::string_view::npos;
}

// The word must already be folded, as match compares code points exactly. Words with punctuation
// are refused: match steps over every mark but the question mark, so a path through one could not
// be followed.
void CIMPL::addSlang(const std::string& slang) {
  const std::u32string word = utf::ToUtf32(slang);
  if (word.empty() || word.size() > kMaxWord) return;
  for (char32_t c : word)
    if (c < 0x80 && s_Punctuations.find(static_cast<char>(c)) != std::string_view::npos) return;
  CSlangNode* node = &nodeRoot;
  for (char32_t c : word) node = node->addChild(static_cast<uint32_t>(c));
  node->setLeafNode(true);
}

bool CIMPL::addSlangFile(const std::string& pFileName) {
  const auto text = LegacyData::ReadText(pFileName);
  if (!text) {
    platform::Log::Error("word list \"" + pFileName + "\" is missing: nothing is masked");
    return false;
  }
  size_t start = 0;
  // The <= lets the last line be read without a newline after it: end is then the size, start
  // becomes size + 1, and the loop ends.
  while (start <= text->size()) {
    size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = end + 1;
    if (line.empty() || line.rfind("//", 0) == 0) continue;
    addSlang(utf::FromUtf32(LowerText(line)));
  }
  return true;
}

// Walks down from the root and remembers the end of the last leaf passed. With "ab" and "abcd"
// listed, "abce" gives 2, because the leaf at b is kept when e finds no child. With "bad" listed,
// "b.a.d!" gives 5: marks inside the word count, trailing ones do not.
uint32_t CIMPL::match(std::u32string_view text) const {
  if (text.empty() || isPunctutation(text[0])) return 0;
  const CSlangNode* node = &nodeRoot;
  uint32_t longest = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (isPunctutation(text[i])) continue;
    node = node->findChild(static_cast<uint32_t>(text[i]));
    if (!node) break;
    if (node->isLeafNode()) {
      longest = static_cast<uint32_t>(i + 1);
      if (!node->hasChildren()) break;
    }
  }
  return longest;
}

bool CIMPL::hasSlang(const std::string& text) const {
  const std::u32string lower = LowerText(text);
  for (size_t i = 0; i + 1 < lower.size(); ++i)
    if (match(std::u32string_view(lower).substr(i)) > 0) return true;
  return false;
}

std::string CIMPL::filter(const std::string& text) const {
  std::u32string out = utf::ToUtf32(text);
  const std::u32string lower = LowerText(text);
  size_t i = 0;
  while (i < out.size()) {
    const uint32_t n = match(std::u32string_view(lower).substr(i));
    if (n == 0) {
      ++i;
      continue;
    }
    for (uint32_t k = 0; k < n; ++k) out[i + k] = U'O';
    i += n;
  }
  return utf::FromUtf32(out);
}

void CSlangFilter::Awake() {
  OwnImpl();
  Instance = this;
}

void CSlangFilter::OnDestroy() {
  // Cleared only if it still points to this component, as a later Awake may have put another one
  // there.
  if (Instance.get() == this) Instance.reset();
}

CIMPL& CSlangFilter::OwnImpl() {
  if (!_Impl) _Impl = std::make_unique<CIMPL>();
  return *_Impl;
}

// Plain filters share the scene instance's tree, so they need not each read the list; without an
// instance, the component uses its own.
CIMPL& CSlangFilter::LoadedImpl() {
  CSlangFilter* scene = Instance.get();
  return (scene ? scene : this)->OwnImpl();
}

std::string CSlangFilter::filterSlang(const std::string& pText) {
  CIMPL& impl = LoadedImpl();
  // A list that could not be read leaves the tree empty, so the next call tries again.
  if (impl.empty()) impl.addSlangFile(ResourceName());
  if (!impl.hasSlang(pText)) return pText;
  return impl.filter(pText);
}

bool CSlangFilter::hasSlang(const std::string& text) {
  CIMPL& impl = LoadedImpl();
  if (impl.empty()) impl.addSlangFile(ResourceName());
  return impl.hasSlang(text);
}

void CSlangFilterName::Awake() {
  OwnImpl();
  Instance = this;
}

void CSlangFilterName::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

// Without this override the base version would return the chat filter's tree whenever that
// instance exists, and names would be checked against the wrong list.
CIMPL& CSlangFilterName::LoadedImpl() { return OwnImpl(); }
