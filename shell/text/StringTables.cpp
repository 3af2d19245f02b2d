/*
 * Merges table assets into one dictionary per language and answers text lookups from them. Assets
 * arrive through SetData or from a StrDataSet that starts before any tables were set; MergeData
 * sorts them by the language in their names, and m_language picks the dictionary that is read.
 * STM::Get is the static way in and finds the manager through Instance, which prefers the
 * reference set in Awake. After a language change, AllStrKeyValueSet pushes the new texts into the
 * StringKey labels.
 */
#include "shell/text/StringTables.h"

#include <algorithm>
#include <cctype>

#include "core/CoreHooks.h"
#include "platform/engine/Log.h"
#include "shell/text/StringKey.h"

using namespace platform;

namespace {

std::string Lower(std::string s) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The manager STM::Get uses; set when a manager wakes.
Ref<StringTableManager>& Current() {
  static Ref<StringTableManager> current;
  return current;
}

}  // namespace

const char* ELanguageName(ELANGUAGE language) {
  switch (language) {
    case ELANGUAGE::ENGLISH: return "english";
    case ELANGUAGE::INDIA: return "india";
    default: return "";
  }
}

ELANGUAGE LanguageFromSetting(int setting) { return setting != 0 ? ELANGUAGE::INDIA : ELANGUAGE::ENGLISH; }

// ---- assets -------------------------------------------------------------------

void StringData::OnBeforeSerialize() {
  // The list is rebuilt from the dictionary, so rows renamed as duplicates are written under their
  // new ids.
  list.clear();
  for (auto& [id, text] : m_dic) list.push_back({id, text});
}

void StringData::OnAfterDeserialize() {
  RebuildWithDuplicates(
      m_dic, list, "Data_", [](const StringItem& r) -> const std::string& { return r.id; },
      [](const StringItem& r) { return r.data; });
}

void StringItemObj::OnBeforeSerialize() {
  list.clear();
  for (auto& [id, text] : m_dic) list.push_back({id, text});
}

void StringItemObj::OnAfterDeserialize() {
  RebuildWithDuplicates(
      m_dic, list, "Dummy Data_", [](const StringItem& r) -> const std::string& { return r.id; },
      [](const StringItem& r) { return r.data; });
}

// The reference points into m_dic and must not be kept across a rebuild of the dictionary.
const std::string& StringItemObj::GetValue(const std::string& id) const {
  if (auto* v = m_dic.Find(id)) return *v;
  throw MissingIdError(id);
}

// ---- manager ------------------------------------------------------------------

StringTableManager* StringTableManager::Instance() {
  // A manager already due for destruction is passed over, so callers do not pick up one that is on
  // its way out.
  if (StringTableManager* m = Current().get(); m && !m->destroyRequested()) return m;
  return MonoSingleton<StringTableManager>::Instance();
}

// With no live manager this one becomes current. With another one live, it takes over and destroys
// the other only if isOverride is set; otherwise it stays alive without being current.
void StringTableManager::Awake() {
  StringTableManager* current = Current().get();
  if (current && current != this && !current->destroyRequested()) {
    if (isOverride) {
      Destroy(current->gameObject());
      Current() = this;
    }
  } else {
    Current() = this;
  }
  // Kept across scene loads either way.
  DontDestroyOnLoad(gameObject());
  MergeData();
  // The core foundation reads texts (quick-chat defaults) through its hook.
  CoreHooks::GetText = [](const std::string& key) { return STM::Get(key); };
}

void StringTableManager::OnDestroy() {
  // A replaced manager is destroyed after its successor took over, so it must not clear a
  // reference that is no longer its own.
  if (Current().get() == this) Current().reset();
}

std::string StringTableManager::GetString(const std::string& key) const {
  auto index = static_cast<std::size_t>(m_language);
  // Covers the time before MergeData has run as well as values outside the enum; a negative
  // language wraps to a huge index and fails the same test.
  if (index >= mergeDic.size()) return std::string();
  if (const std::string* text = mergeDic[index].Find(key)) return *text;
  return std::string();
}

void StringTableManager::ChangeLanguage(ELANGUAGE language) {
  m_language = language;
  AllStrKeyValueSet();
}

void StringTableManager::SetData(std::vector<StringDataRef> stringDatas) {
  m_strDatas = std::move(stringDatas);
  MergeData();
  // Keeps a StrDataSet that starts later from replacing these tables.
  bSet = true;
}

void StringTableManager::MergeData() {
  mergeDic.clear();
  for (int i = 0; i < static_cast<int>(ELANGUAGE::MAX); ++i) {
    mergeDic.emplace_back();
    // Entry 0 is added so that the index equals the ELANGUAGE value, but it is not filled: its
    // language name is empty and would be found in every asset name.
    if (i == 0) continue;
    std::string language = ELanguageName(static_cast<ELANGUAGE>(i));
    auto& dic = mergeDic.back();
    for (const StringDataRef& asset : m_strDatas) {
      // The match ignores case and looks anywhere in the name: "StringData_English" goes into
      // entry 1. A name holding both languages would go into both entries.
      if (!asset || Lower(asset->name).find(language) == std::string::npos) continue;
      for (auto& [key, text] : asset->m_dic) dic.TryAdd(key, text);
    }
  }
}

void StringTableManager::AllStrKeyValueSet() {
  auto index = static_cast<std::size_t>(m_language);
  if (index >= mergeDic.size()) return;
  const auto& dic = mergeDic[index];
  for (StringKey* label : FindObjectsOfType<StringKey>(false)) {
    // A label whose key the new language lacks keeps the text it already shows.
    if (const std::string* text = dic.Find(label->key)) {
      label->strItem.data = *text;
      label->SetText();
    }
  }
}

void StringTableManager::ResetForTests() {
  Current().reset();
  MonoSingleton<StringTableManager>::ResetForTests();
  CoreHooks::GetText = nullptr;
}

// ---- lookup -------------------------------------------------------------------

std::string STM::Get(const std::string& id) {
  // An exception during the lookup becomes the "temp" text instead of reaching the caller, which
  // may be a label or the core hook.
  try {
    StringTableManager* manager = StringTableManager::Instance();
    if (!manager) return "temp";
    auto index = static_cast<std::size_t>(manager->m_language);
    if (index >= manager->mergeDic.size()) return "temp";
    return manager->GetString(id);
  } catch (...) {
    return "temp";
  }
}

std::string STM::Get(const char* id) {
  // Tested first because building a std::string from a null pointer is undefined.
  if (!id) return "temp";
  return Get(std::string(id));
}

// ---- scene tables ---------------------------------------------------------------

void StrDataSet::Start() {
  StringTableManager* manager = StringTableManager::Instance();
  if (!manager || manager->bSet) return;
  // Copies the list of pointers; the table assets themselves stay shared with this component.
  manager->m_strDatas = m_strDatas;
  manager->MergeData();
  manager->bSet = true;
}
