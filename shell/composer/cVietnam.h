#pragma once
// Telex composer of Vietnamese letters: each key either appends a letter to
// the composed text or rewrites a letter already composed (circumflex by a
// doubled vowel, breve and horn by w, barred d by a doubled d, tones by
// s f r x j). Ten independent composition states, handles 0 to 9.

#include <array>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

// One composed letter and the keys that make it.
struct stCHAR {
  bool bMixing = false;
  std::array<char16_t, 5> cMixChar{};  // [0] base, [1] modifier or tone, [2] tone
  int nCnt = 0;
  std::u16string wcWord;
};

struct S_VIETNAM {
  int nKeyType = 0;  // 0 = Telex
  int nCaretx = 0;
  bool bVkeyInput = false;
  std::u16string sKeyHistory;
  int nMixIndex = -1;
  bool bMix = false;
  std::u16string wsString;
  std::vector<stCHAR> vtMixString;

  void clear();
};

struct S_IME_HANDLE {
  S_VIETNAM stVTM;
};

class cVietnam : public platform::Behaviour {
 public:
  static constexpr int kHandleCount = 10;
  static inline cVietnam* Instance = nullptr;
  std::vector<S_IME_HANDLE> _ImeList;

  cVietnam();
  void Awake() override;
  void OnDestroy() override;

  // Feeds one key to handle hIme; nSearch is the index of the letter before
  // the caret (negative for an empty text). Always true; the result is the
  // handle's wsString. A handle outside 0..9 is ignored.
  bool _onChar_TELEX(int hIme, char16_t cKey, int nSearch);
  void ChatClear();

  void _NEW_CHAR(int hIme, char16_t cKey, int nSearch, bool bW_Mix);
  // The letter of a key sequence (1 to 3 keys), 0 when it is none.
  static char16_t _find_UniWord(const char16_t* pMixChar, int nLen);
  int _find_MixWord(int hIme) const;
  bool _MIX_CHAR_TELEX(int hIme, int nMix, int nSearch, char16_t cKey);
  static std::u16string IndexCharChange(const std::u16string& oldChange, int nIdx, char16_t charNew);

  // The composed text of a handle, in UTF-8.
  std::string TextOf(int hIme) const;

 private:
  S_VIETNAM* State(int hIme);
  void Rewrite(S_VIETNAM& s, int idx);
};
