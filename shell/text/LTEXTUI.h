#pragma once
// The older static text table, read from the text resources
// "Text/L_TEXT_UI_ENGLISH" and "Text/L_TEXT_UI_INDONESIA" (one "index,text"
// line per entry). Nothing in the client reads it.

#include <string>
#include <vector>

namespace OldVersion {

enum class LTEXTUIIDX : int {};

class LTEXTUI {
 public:
  static inline bool bInit = false;
  static inline std::vector<std::string> ltext;

  // 0 English, 1 Indonesian; other values are ignored.
  static void Reset(int nLanguage);
  // The entry at the index (English loaded first when nothing is); null
  // beyond the end.
  static const std::string* get(LTEXTUIIDX textidx);
  static bool Init(const std::string& szFile);

  // Where text resources are read from: <folder>/<name>.txt. Default: the
  // build's data folder.
  static void SetResourceFolder(std::string folder);
  static void ResetForTests();
};

}  // namespace OldVersion
