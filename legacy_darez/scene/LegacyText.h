#pragma once
// The legacy table's text tables: texts by index from one file per language
// ("<prefix><ENGLISH|INDONESIA>"). A line is a key, a separator (the first ','
// or TAB) and the text; the key is not read. Texts are numbered in file order,
// counting only lines that hold a text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "legacy_darez/scene/LegacyTextIndex.h"

namespace legacytext {
// Appends the texts of `file` to `out`. A line without a separator or without
// a text after it is skipped with a log: it shifts nothing.
void ParseInto(std::string_view file, std::string_view source, std::vector<std::string>& out);
}  // namespace legacytext

struct GTEXT {
  static inline bool bInit = false;
  static inline std::vector<std::string> ltext;
  // Loads the file; false when it is missing (the old list stays readable).
  static bool Init(const std::string& szFile);
  static void Reset();
  // The text of the index; none beyond the loaded texts.
  static std::optional<std::string> get(int textidx);
  static std::optional<std::string> get(GTEXTIDX idx) { return get(static_cast<int>(idx)); }
  static void ResetForTests();
};

struct LTEXTMSG {
  static constexpr const char* TEXT_MSG_KEY = "L_TEXT_DAREZ1_MSG_";
  static inline bool bInit = false;
  static inline std::vector<std::string> ltext;
  // Empties the list first; false when the file is missing.
  static bool Init(const std::string& szFile);
  static void Reset();
  static std::optional<std::string> get(int textidx);
  static std::optional<std::string> get(LTEXTMSGIDX idx) { return get(static_cast<int>(idx)); }
  static void ResetForTests();
};

struct LTEXTUI {
  static constexpr const char* TEXT_UI_KEY = "L_TEXT_DAREZ1_UI_";
  static inline bool bInit = false;
  static inline std::vector<std::string> ltext;
  static bool Init(const std::string& szFile);
  static void Reset();
  static std::optional<std::string> get(int textidx);
  static std::optional<std::string> get(LTEXTUIIDX idx) { return get(static_cast<int>(idx)); }
  static void ResetForTests();
};
