#include "legacy_darez/media/CSlangFilter.h"

#include "core/Utf.h"
#include "legacy_darez/LegacyData.h"
#include "platform/engine/Log.h"

namespace {

constexpr size_t kMaxWord = 256;

// Unicode's simple case folding of the Latin letters: ASCII, Latin-1,
// Latin Extended-A and -B and Latin Extended Additional (Vietnamese). The
// one fold of the filter, for the word list and the texts alike.
char32_t Lower(char32_t c) {
  auto evenUpper = [c](char32_t from, char32_t to) { return c >= from && c <= to && (c - from) % 2 == 0; };
  if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + 0x20 : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // À … Þ, not ×
  if (c < 0x100) return c;
  if (c == 0x130) return c;                  // İ folds to no single letter
  if (c == 0x178) return 0xFF;               // Ÿ
  if (c == 0x17F) return U's';               // long s
  if (evenUpper(0x100, 0x12E) || evenUpper(0x132, 0x136) || evenUpper(0x14A, 0x176)) return c + 1;
  if ((c >= 0x139 && c <= 0x147 && c % 2 == 1) || (c >= 0x179 && c <= 0x17D && c % 2 == 1)) return c + 1;
  if (c == 0x1C4 || c == 0x1C5) return 0x1C6;  // DŽ Dž
  if (c == 0x1C7 || c == 0x1C8) return 0x1C9;  // LJ Lj
  if (c == 0x1CA || c == 0x1CB) return 0x1CC;  // NJ Nj
  if (c == 0x1F1 || c == 0x1F2) return 0x1F3;  // DZ Dz
  if (c >= 0x1CD && c <= 0x1DB && c % 2 == 1) return c + 1;
  if (c == 0x1A0 || c == 0x1AF || c == 0x1F4) return c + 1;  // Ơ Ư Ǵ
  if (evenUpper(0x1DE, 0x1EE) || evenUpper(0x1F8, 0x21E) || evenUpper(0x222, 0x232)) return c + 1;
  if (c == 0x1E9E) return 0xDF;  // capital sharp s
  if (evenUpper(0x1E00, 0x1E94) || evenUpper(0x1EA0, 0x1EFE)) return c + 1;
  return c;
}

std::u32string LowerText(const std::string& text) {
  std::u32string out = utf::ToUtf32(text);
  for (char32_t& c : out) c = Lower(c);
  return out;
}

}  // namespace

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
  if (Instance.get() == this) Instance.reset();
}

CIMPL& CSlangFilter::OwnImpl() {
  if (!_Impl) _Impl = std::make_unique<CIMPL>();
  return *_Impl;
}

CIMPL& CSlangFilter::LoadedImpl() {
  CSlangFilter* scene = Instance.get();
  return (scene ? scene : this)->OwnImpl();
}

std::string CSlangFilter::filterSlang(const std::string& pText) {
  CIMPL& impl = LoadedImpl();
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

CIMPL& CSlangFilterName::LoadedImpl() { return OwnImpl(); }
