/*
 * Turns keystrokes into text by keeping, for each handle, the keys behind each letter and working
 * the letter out again when those keys change. vtMixString and wsString run in step: entry i holds
 * the keys, character i shows the result; _NEW_CHAR adds to both and Rewrite replaces in both.
 * _onChar_TELEX tries the current letter, nMixIndex, first; without one it looks at the letter
 * before the caret or, for a tone, asks _find_MixWord. _find_UniWord then maps the stored keys to
 * one character. bMix, set by a space and cleared when a doubled vowel is undone, decides whether
 * a current letter left with one key may be doubled again.
 */
#include "shell/composer/cVietnam.h"

#include <string_view>

namespace {

// Handles A to Z only, which is enough because the tests run on typed keys, not on the accented
// letters made from them.
constexpr char16_t Lower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }
constexpr bool IsUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
// Equal, or the same letter in the other case (a difference of exactly 32).
constexpr bool Same(char16_t a, char16_t b) { return a == b || a + 32 == b || b + 32 == a; }
constexpr bool Is(char16_t c, char16_t lower) { return Lower(c) == lower; }
bool IsVowel(char16_t c) {
  const char16_t l = Lower(c);
  return l == u'a' || l == u'e' || l == u'i' || l == u'o' || l == u'u' || l == u'y';
}
bool IsToneKey(char16_t c) {
  const char16_t l = Lower(c);
  return l == u's' || l == u'f' || l == u'r' || l == u'x' || l == u'j';
}
bool IsW(char16_t c) { return c == u'w' || c == u'W'; }

// Tone column: 0 none, 1 acute, 2 grave, 3 hook above, 4 tilde, 5 dot below.
int ToneOf(char16_t c) {
  // The digits matter only for key sequences handed to _find_UniWord directly; _onChar_TELEX
  // appends a digit as a letter of its own.
  switch (c) {
    case u's': case u'S': case u'1': return 1;
    case u'f': case u'F': case u'2': return 2;
    case u'r': case u'R': case u'3': return 3;
    case u'x': case u'X': case u'4': return 4;
    case u'j': case u'J': case u'5': return 5;
    default: return 0;
  }
}

// Rows of precomposed letters: plain, acute, grave, hook, tilde, dot.
constexpr std::u16string_view kLower[] = {u"aáàảãạ", u"âấầẩẫậ", u"ăắằẳẵặ", u"eéèẻẽẹ", u"êếềểễệ", u"iíìỉĩị",
                                          u"oóòỏõọ", u"ôốồổỗộ", u"ơớờởỡợ", u"uúùủũụ", u"ưứừửữự", u"yýỳỷỹỵ"};
constexpr std::u16string_view kUpper[] = {u"AÁÀẢÃẠ", u"ÂẤẦẨẪẬ", u"ĂẮẰẲẴẶ", u"EÉÈẺẼẸ", u"ÊẾỀỂỄỆ", u"IÍÌỈĨỊ",
                                          u"OÓÒỎÕỌ", u"ÔỐỒỔỖỘ", u"ƠỚỜỞỠỢ", u"UÚÙỦŨỤ", u"ƯỨỪỬỮỰ", u"YÝỲỶỸỴ"};
// The order must match the rows of kLower and kUpper, and the columns must match ToneOf. Row
// O_HORN with tone 2 gives ờ. Each letter is a single char16_t, which is what lets a tone serve as
// an index.
enum Row { A, A_CIRC, A_BREVE, E, E_CIRC, I, O, O_CIRC, O_HORN, U, U_HORN, Y };

int PlainRow(char16_t l) {
  switch (l) {
    case u'a': return A;
    case u'e': return E;
    case u'i': return I;
    case u'o': return O;
    case u'u': return U;
    case u'y': return Y;
    default: return -1;
  }
}

// The modified row of base + modifier key, or -1.
int ModifiedRow(char16_t base, char16_t mod) {
  // A tone key yields -1 here, which _find_UniWord takes as the sign to read the second key as a
  // tone on the plain vowel.
  const char16_t l = Lower(base);
  const bool circ = Same(mod, base) || mod == u'6';
  const bool w = IsW(mod);
  if (l == u'a') return circ ? A_CIRC : (w || mod == u'8') ? A_BREVE : -1;
  if (l == u'e') return circ ? E_CIRC : -1;
  if (l == u'o') return circ ? O_CIRC : (w || mod == u'7') ? O_HORN : -1;
  if (l == u'u') return (w || mod == u'7') ? U_HORN : -1;
  return -1;
}

void AppendUtf8(std::string& out, char32_t c) {
  // Three bytes are enough for any single char16_t. For example ư, U+01B0, becomes C6 B0, and ế,
  // U+1EBF, becomes E1 BA BF.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

void S_VIETNAM::clear() {
  wsString.clear();
  vtMixString.clear();
  // An index into the letters just dropped, so it must go with them.
  nMixIndex = -1;
  bMix = false;
  bVkeyInput = false;
  nKeyType = 0;
}

cVietnam::cVietnam() : _ImeList(kHandleCount) {}

void cVietnam::Awake() { Instance = this; }

void cVietnam::OnDestroy() {
  // A composer that awoke later has taken the slot and must keep it when an older one is
  // destroyed.
  if (Instance == this) Instance = nullptr;
}

S_VIETNAM* cVietnam::State(int hIme) {
  // The null result is what makes the key methods ignore a bad handle. A valid pointer aims into
  // _ImeList and holds only while that list is not resized.
  if (hIme < 0 || hIme >= static_cast<int>(_ImeList.size())) return nullptr;
  return &_ImeList[static_cast<std::size_t>(hIme)].stVTM;
}

void cVietnam::ChatClear() {
  for (auto& h : _ImeList) h.stVTM.clear();
}

char16_t cVietnam::_find_UniWord(const char16_t* keys, int nLen) {
  if (nLen <= 0) return 0;
  const char16_t base = keys[0];
  // A lone key stands for itself, consonants, digits and spaces included.
  if (nLen == 1) return base;
  const bool upper = IsUpper(base);
  const char16_t l = Lower(base);
  if (l == u'd') {
    const char16_t m = keys[1];
    if (nLen == 2 && (Same(m, u'd') || m == u'9')) return upper ? u'Đ' : u'đ';
    return 0;
  }
  // The modifier must come before the tone: {o, w, f} gives ờ, but {a, s, a} names no letter and
  // returns 0. Callers therefore reorder the keys when the tone was typed first.
  int row = ModifiedRow(base, keys[1]);
  int tone = 0;
  if (row >= 0) {
    if (nLen >= 3) {
      tone = ToneOf(keys[2]);
      if (tone == 0) return 0;
    }
  } else {
    row = PlainRow(l);
    if (row < 0 || nLen != 2) return 0;
    tone = ToneOf(keys[1]);
    if (tone == 0) return 0;
  }
  // The case follows the base key alone, so {A, a} gives Â.
  return (upper ? kUpper : kLower)[row][static_cast<std::size_t>(tone)];
}

std::u16string cVietnam::IndexCharChange(const std::u16string& oldChange, int nIdx, char16_t charNew) {
  std::u16string s = oldChange;
  // An index outside the text leaves the copy unchanged.
  if (nIdx >= 0 && nIdx < static_cast<int>(s.size())) s[static_cast<std::size_t>(nIdx)] = charNew;
  return s;
}

// A sequence that names no letter leaves the letter's character as it was,
// so the text never holds a NUL.
void cVietnam::Rewrite(S_VIETNAM& s, int idx) {
  if (idx < 0 || idx >= static_cast<int>(s.vtMixString.size())) return;
  stCHAR& c = s.vtMixString[static_cast<std::size_t>(idx)];
  const char16_t w = _find_UniWord(c.cMixChar.data(), c.nCnt);
  if (w == 0) return;
  // The letter and the text are changed together, or TextOf would show something other than the
  // stored keys.
  c.wcWord = std::u16string(1, w);
  s.wsString = IndexCharChange(s.wsString, idx, w);
}

void cVietnam::_NEW_CHAR(int hIme, char16_t cKey, int /*nSearch*/, bool bW_Mix) {
  S_VIETNAM* s = State(hIme);
  if (!s) return;
  stCHAR c;
  // A w with no vowel to modify becomes ư, stored as if u and w had been typed, so a later tone or
  // a second w can work on it. Callers pass false when they want the bare letter.
  if (cKey == u'w' && bW_Mix) {
    c.bMixing = true;
    c.cMixChar[0] = u'u';
    c.cMixChar[1] = u'w';
    c.nCnt = 2;
    c.wcWord = u"ư";
    // Taken before the push_back below, so the size is the index the new letter will get.
    s->nMixIndex = static_cast<int>(s->vtMixString.size());
  } else {
    if (cKey == u' ') {
      // A space ends the word: no letter stays current, and doubling is allowed again after an
      // earlier undo.
      s->bMix = true;
      s->nMixIndex = -1;
    }
    c.cMixChar[0] = cKey;
    c.nCnt = 1;
    c.wcWord = std::u16string(1, cKey);
  }
  s->wsString += c.wcWord;
  s->vtMixString.push_back(std::move(c));
}

int cVietnam::_find_MixWord(int hIme) const {
  if (hIme < 0 || hIme >= static_cast<int>(_ImeList.size())) return -1;
  const S_VIETNAM& s = _ImeList[static_cast<std::size_t>(hIme)].stVTM;
  int candidate = -1;
  int vowels = 0;
  for (int i = static_cast<int>(s.vtMixString.size()) - 1; i >= 0; --i) {
    const stCHAR& c = s.vtMixString[static_cast<std::size_t>(i)];
    const char16_t base = c.cMixChar[0];
    if (IsVowel(base)) {
      // A marked vowel takes the tone at once, except u, which is only counted, so the search goes
      // on to its neighbours.
      if (!Is(base, u'u') && c.bMixing) return i;
      // Going backwards, the second vowel replaces the first and a third changes nothing: in
      // "toai" the i is taken, then the a, and the o is left, so the tone falls on a.
      if (++vowels <= 2) candidate = i;
    } else if (base == u' ' || base == u'\r') {
      return candidate;
    } else if (candidate != -1) {
      // A consonant before the vowels closes the group; consonants after them were passed over
      // while there was no candidate yet.
      return candidate;
    }
  }
  return candidate;
}

bool cVietnam::_MIX_CHAR_TELEX(int hIme, int nMix, int nSearch, char16_t k) {
  S_VIETNAM* s = State(hIme);
  if (!s || nMix < 0 || nMix >= static_cast<int>(s->vtMixString.size())) return true;
  stCHAR& c = s->vtMixString[static_cast<std::size_t>(nMix)];
  const char16_t b = Lower(c.cMixChar[0]);
  // Repeating the tone key takes the tone off and types the key: {a, s} and s give "as", {a, a, s}
  // and s give "âs". The letter is finished before _NEW_CHAR, whose push_back may move the letters
  // and leave c dangling.
  auto undo = [&](int keep) {
    for (int i = keep; i < 5; ++i) c.cMixChar[static_cast<std::size_t>(i)] = 0;
    c.nCnt = keep;
    Rewrite(*s, nMix);
    _NEW_CHAR(hIme, k, nSearch, true);
    s->bMix = false;
    return true;
  };
  bool changed = false;
  if (b == u'a' || b == u'e' || b == u'o' || b == u'u') {
    if (c.nCnt >= 3) {
      if (Same(k, c.cMixChar[2])) return undo(2);
      // Only the tone is replaced: ấ and f give ầ.
      c.cMixChar[2] = k;
      changed = true;
    } else if (c.nCnt == 2) {
      const char16_t second = c.cMixChar[1];
      if (Same(k, second)) return undo(1);
      // If the second key is a modifier, the tone goes third. Otherwise that key was itself a tone
      // and is overwritten, as when á and f give à.
      if (IsW(second) || Same(second, c.cMixChar[0])) {
        c.cMixChar[2] = k;
        c.nCnt = 3;
      } else {
        c.cMixChar[1] = k;
      }
      changed = true;
    }
  } else if (b == u'i' || b == u'y') {
    // These two vowels have no modified form, so their tone sits in the second slot.
    if (c.nCnt >= 2 && Same(k, c.cMixChar[1])) return undo(1);
    c.cMixChar[1] = k;
    c.nCnt = 2;
    changed = true;
  } else {
    _NEW_CHAR(hIme, k, nSearch, true);
  }
  if (changed) {
    c.bMixing = true;
    s->nMixIndex = nMix;
    Rewrite(*s, nMix);
  }
  return true;
}

bool cVietnam::_onChar_TELEX(int hIme, char16_t key, int nSearch) {
  S_VIETNAM* s = State(hIme);
  if (!s) return true;
  const int count = static_cast<int>(s->vtMixString.size());
  // A caret index past the end means the last letter; a negative one is handled below by
  // appending.
  if (nSearch >= count) nSearch = count - 1;
  auto append = [&](char16_t k) { _NEW_CHAR(hIme, k, nSearch, true); };
  auto appendPlain = [&](char16_t k) { _NEW_CHAR(hIme, k, nSearch, false); };
  if (nSearch < 0) {
    append(key);
    return true;
  }
  auto letter = [&](int i) -> stCHAR& { return s->vtMixString[static_cast<std::size_t>(i)]; };
  if (s->nMixIndex >= count) s->nMixIndex = -1;
  // A barred d gives up its place as soon as another key comes. In "ddis" it would otherwise
  // receive the s, which would be appended as a letter; released, it lets the tone reach the i and
  // gives "đí".
  if (s->nMixIndex >= 0 && Is(letter(s->nMixIndex).cMixChar[0], u'd') && !Is(key, u'd')) s->nMixIndex = -1;

  stCHAR& prev = letter(nSearch);
  // The list holds copies made before the slots are cleared, so a call may pass keys read from the
  // same letter.
  auto setKeys = [&](stCHAR& c, std::initializer_list<char16_t> keys, bool mixing) {
    c.cMixChar = {};
    int n = 0;
    for (char16_t k : keys) c.cMixChar[static_cast<std::size_t>(n++)] = k;
    c.nCnt = n;
    c.bMixing = mixing;
  };
  auto makeCurrent = [&](int i) {
    s->nMixIndex = i;
    Rewrite(*s, i);
  };

  if (s->nMixIndex >= 0) {
    const int cur = s->nMixIndex;
    stCHAR& c = letter(cur);
    const char16_t base = c.cMixChar[0];
    if (Is(key, u'a') || Is(key, u'e') || Is(key, u'o')) {
      if (!Same(key, base)) {
        if (Same(prev.cMixChar[0], key)) {
          setKeys(prev, {prev.cMixChar[0], key}, true);
          makeCurrent(nSearch);
        } else {
          append(key);
          // Releases the old letter so the next modifier meets the new vowel: "uwow" gives "ươ".
          // If ư stayed current, the last w would be appended as another ư.
          s->nMixIndex = -1;
        }
      } else if (c.nCnt == 1 && s->bMix) {
        setKeys(c, {base, key}, true);
        Rewrite(*s, cur);
      } else if (c.nCnt == 2) {
        const char16_t second = c.cMixChar[1];
        if (Same(second, key)) {
          // A third stroke undoes the circumflex: "aaa" gives "aa", with the first letter back to
          // a single key.
          setKeys(c, {key}, false);
          Rewrite(*s, cur);
          appendPlain(key);
          s->bMix = false;
        } else if (IsW(second) && (Is(key, u'a') || Is(key, u'o'))) {
          if (nSearch == cur) {
            // The circumflex takes the place of the breve or horn: ă and a give â, but only with
            // the caret right behind the letter.
            c.cMixChar[1] = key;
            Rewrite(*s, cur);
          } else {
            append(key);
          }
        } else {
          // The tone was typed before the modifier. The keys are put in the order _find_UniWord
          // needs: a, s, a become {a, a, s}, giving ấ, even with consonants typed in between, as
          // in "asna".
          setKeys(c, {base, key, second}, true);
          Rewrite(*s, cur);
        }
      } else if (c.nCnt >= 3) {
        if (Same(c.cMixChar[1], key)) {
          // The circumflex is undone but the tone stays: {a, a, s} and a give "áa".
          setKeys(c, {base, c.cMixChar[2]}, true);
          Rewrite(*s, cur);
          appendPlain(key);
          s->bMix = false;
        } else if (IsW(c.cMixChar[1]) && (Is(key, u'a') || Is(key, u'o')) && nSearch == cur) {
          c.cMixChar[1] = key;
          Rewrite(*s, cur);
        } else {
          append(key);
        }
      } else {
        // Reached after an undo: in "aaaa" the first letter is back to one key and bMix is false,
        // so the fourth a is simply added and the text is "aaa".
        append(key);
      }
    } else if (Is(key, u'd')) {
      if (Is(base, u'd')) {
        setKeys(c, {base}, false);
        Rewrite(*s, cur);
        appendPlain(key);
      } else if (Is(prev.cMixChar[0], u'd')) {
        // bMixing stays false, as _find_MixWord reads it only for vowels.
        setKeys(prev, {prev.cMixChar[0], key}, false);
        makeCurrent(nSearch);
      } else {
        append(key);
        s->nMixIndex = -1;
      }
    } else if (IsToneKey(key)) {
      // The tone goes to the current letter wherever the caret is, which is how "tieengs" reaches
      // its ê across n and g and gives "tiếng".
      if (c.nCnt == 1) {
        setKeys(c, {base, key}, true);
        Rewrite(*s, cur);
      } else {
        _MIX_CHAR_TELEX(hIme, cur, nSearch, key);
      }
    } else if (IsW(key) && nSearch == cur) {
      if (c.nCnt >= 2 && IsW(c.cMixChar[1])) {
        if (c.nCnt >= 3) {
          setKeys(c, {base, c.cMixChar[2]}, true);
          Rewrite(*s, cur);
          append(key);
        } else if (Is(base, u'u')) {
          // A w typed alone was shown as ư, so the second w turns that same letter into w instead
          // of adding one.
          setKeys(c, {key}, false);
          Rewrite(*s, cur);
        } else {
          // Undoes the breve or horn: "aww" gives "aw".
          setKeys(c, {base}, false);
          Rewrite(*s, cur);
          appendPlain(key);
        }
        s->bMix = false;
      } else if (!Is(base, u'e') && !Is(base, u'i') && !Is(base, u'y')) {
        bool changed = false;
        if (c.nCnt >= 3) {
          if (!Is(base, u'u')) {
            // The breve or horn replaces the circumflex and the tone is kept: ố and w give ớ.
            c.cMixChar[1] = key;
            changed = true;
          }
        } else if (c.nCnt == 2) {
          const char16_t second = c.cMixChar[1];
          if (second == base) {
            c.cMixChar[1] = key;
            changed = true;
          } else if (IsToneKey(second)) {
            // Tone first, modifier second again: á and w become {a, w, s}, giving ắ.
            setKeys(c, {base, key, second}, true);
            changed = true;
          }
        }
        if (changed) Rewrite(*s, cur);
      } else {
        append(key);
      }
    } else if (IsW(key)) {
      if (Is(prev.cMixChar[0], u'u')) {
        setKeys(prev, {prev.cMixChar[0], key}, false);
        makeCurrent(nSearch);
      } else {
        append(key);
      }
    } else {
      // The current letter is kept, so a tone typed after the final consonants still finds it; a
      // space drops it inside _NEW_CHAR.
      append(key);
    }
    return true;
  }

  const char16_t lk = Lower(key);
  if (lk >= u'a' && lk <= u'x') {
    const char16_t pb = prev.cMixChar[0];
    if (lk == u'a' || lk == u'e' || lk == u'o') {
      // Without a current letter, only the vowel directly before the caret can be doubled.
      if (Same(pb, key)) {
        setKeys(prev, {pb, key}, true);
        makeCurrent(nSearch);
      } else {
        append(key);
      }
    } else if (lk == u'd') {
      if (Is(pb, u'd')) {
        setKeys(prev, {pb, key}, false);
        makeCurrent(nSearch);
      } else {
        append(key);
      }
    } else if (IsToneKey(key)) {
      const int target = _find_MixWord(hIme);
      // The last word has no vowel to carry a tone, so the key is an ordinary letter.
      if (target < 0) {
        append(key);
        return true;
      }
      stCHAR& t = letter(target);
      if (t.nCnt >= 2 && Same(key, t.cMixChar[static_cast<std::size_t>(t.nCnt - 1)])) {
        // Read first, because nCnt changes below and the append may move the letters, after which
        // t must not be used.
        const bool two = t.nCnt == 2;
        t.cMixChar[static_cast<std::size_t>(t.nCnt - 1)] = 0;
        t.nCnt -= 1;
        if (t.nCnt == 1) t.bMixing = false;
        Rewrite(*s, target);
        appendPlain(key);
        if (two) s->bMix = false;
      } else if (t.nCnt == 1) {
        // The first tone of a word: "toans" finds the o and gives "tóan". That letter is now
        // current, so a further tone key replaces this one.
        setKeys(t, {t.cMixChar[0], key}, true);
        makeCurrent(target);
      } else {
        _MIX_CHAR_TELEX(hIme, target, nSearch, key);
      }
    } else if (lk == u'w') {
      if (Is(pb, u'a') || Is(pb, u'o') || Is(pb, u'u')) {
        setKeys(prev, {pb, key}, true);
        makeCurrent(nSearch);
      } else {
        // Any other neighbour leaves w to become a letter of its own: "tw" gives "tư".
        append(key);
      }
    } else {
      append(key);
    }
    return true;
  }
  append(key);
  return true;
}

std::string cVietnam::TextOf(int hIme) const {
  std::string out;
  // A handle out of range gives an empty string.
  if (hIme < 0 || hIme >= static_cast<int>(_ImeList.size())) return out;
  for (char16_t c : _ImeList[static_cast<std::size_t>(hIme)].stVTM.wsString) AppendUtf8(out, c);
  return out;
}
