#pragma once
// String tables selected by language: the table assets, the persistent
// manager that merges them into one dictionary per language, the static
// lookup STM::Get and the scene component that hands a scene's tables over.
//
// Two language numberings: the persisted setting LANGUAGE (0 English, 1
// Indonesian, default 1) and ELANGUAGE of the tables. A setting other than 0
// selects INDIA.

#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/DataAssets.h"

enum class ELANGUAGE : int { DEFAULT = 0, ENGLISH = 1, INDIA = 2, MAX = 3 };

// The lower-case member name ("english", "india"); empty for DEFAULT and MAX.
const char* ELanguageName(ELANGUAGE language);
// The table language of the persisted setting: 0 English, anything else Indonesian.
ELANGUAGE LanguageFromSetting(int setting);

// One row of a table: the text key and its text.
struct StringItem {
  std::string id;
  std::string data;
};

// A string-table asset. Its name carries its language ("…English…", "…India…").
class StringData : public DataItem<StringItem, std::string> {
 public:
  void OnBeforeSerialize() override;
  // A row whose id is already present goes under "Data_" + n, n from 1.
  void OnAfterDeserialize() override;
};

// The older table asset of the same shape; duplicates go under "Dummy Data_" + n.
class StringItemObj : public DataAsset {
 public:
  std::vector<StringItem> list;
  OrderedDictionary<std::string> m_dic;
  void OnBeforeSerialize() override;
  void OnAfterDeserialize() override;
  // Throws MissingIdError for an id it does not hold.
  const std::string& GetValue(const std::string& id) const;
};

using StringDataRef = std::shared_ptr<StringData>;

struct StrDataObj {
  std::vector<StringDataRef> strDatas;
};

// The persistent manager of the string tables.
class StringTableManager : public MonoSingleton<StringTableManager> {
 public:
  std::vector<StringDataRef> m_strDatas;
  // One dictionary per ELANGUAGE value 0..2; entry 0 stays empty.
  std::vector<OrderedDictionary<std::string>> mergeDic;
  bool isOverride = false;
  ELANGUAGE m_language = ELANGUAGE::DEFAULT;
  bool bSet = false;

  // The manager STM::Get uses: the first created one, or the latest created
  // with isOverride; else the first in the loaded scenes. None when there is none.
  static StringTableManager* Instance();

  void Awake() override;
  void OnDestroy() override;

  // The text of key in the current language; "" when absent.
  std::string GetString(const std::string& key) const;
  void ChangeLanguage(ELANGUAGE language);
  // The numeric form callers pass (1 English, 2 Indonesian).
  void ChangeLanguage(int language) { ChangeLanguage(static_cast<ELANGUAGE>(language)); }
  void SetData(std::vector<StringDataRef> stringDatas);
  void MergeData();
  // Re-applies the current language to every StringKey on an active object.
  void AllStrKeyValueSet();

  static void ResetForTests();
};

class STM {
 public:
  // The text of id in the current language; "" for an absent key; "temp"
  // when there is no manager, its tables are not built, or id is null.
  static std::string Get(const std::string& id);
  static std::string Get(const char* id);
};

// Hands the scene's tables to the manager once per run: the first such
// component that starts decides the tables.
class StrDataSet : public platform::Behaviour {
 public:
  std::vector<StringDataRef> m_strDatas;
  void Start() override;
};
