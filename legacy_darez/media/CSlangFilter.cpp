#include "legacy_darez/media/CSlangFilter.h"

#include "core/Utf.h"
#include "legacy_darez/LegacyData.h"
#include "platform/engine/Log.h"

namespace {

constexpr size_t kMaxWord = 256;

char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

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
    for (char& c : line)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    addSlang(line);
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
