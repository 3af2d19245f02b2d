// The Telex composer: key sequences and the text they compose.

#include <gtest/gtest.h>

#include <string>

#include "shell/composer/cVietnam.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace platform;

// Feeds keystrokes to a cVietnam component one at a time and compares the composed text of a
// handle. Type passes the keys and caret to _onChar_TELEX, TextOf reads the result back, and the
// letter lookup is also tested on its own.
class VietnamTest : public testsupport::EngineTest {};

// Feeds keys to a handle as a text field would: the caret after the last letter.
void Type(cVietnam* ime, int handle, const std::string& keys) {
  for (char k : keys) {
    // Read again for each key, since a key may change a letter instead of adding one. An empty
    // handle gives a caret of -1.
    const int n = static_cast<int>(ime->_ImeList[static_cast<std::size_t>(handle)].stVTM.vtMixString.size());
    ime->_onChar_TELEX(handle, static_cast<char16_t>(k), n - 1);
  }
}

TEST_F(VietnamTest, KeySequencesComposeTheirLetters) {
  struct Case {
    const char* keys;
    const char* text;
  };
  // Repeating a mark's key removes the mark and leaves the key as a letter ("ass" gives "as"),
  // while a different tone or shape key replaces the earlier one ("asf", "aaw"). Shape and tone
  // may come in either order ("aws", "asw"). The tone sits on the first vowel in "tiengs" but on
  // the marked one in "vieejt". Undoing "Aa" gives lower case, and a lone "W" stays as typed.
  const Case cases[] = {
      {"aa", "â"},      {"aaa", "aa"},      {"aw", "ă"},         {"aww", "aw"},       {"w", "ư"},
      {"ww", "w"},      {"as", "á"},        {"ass", "as"},       {"asf", "à"},        {"aas", "ấ"},
      {"aass", "âs"},   {"dd", "đ"},        {"ddd", "dd"},       {"hoas", "hóa"},     {"toans", "tóan"},
      {"tiengs", "tíeng"}, {"Aa", "Â"},     {"AA", "Â"},         {"Aaa", "aa"},       {"an", "an"},
      {"ans", "án"},    {"ow", "ơ"},        {"owf", "ờ"},        {"uw", "ư"},         {"uwj", "ự"},
      {"aaw", "ă"},     {"aws", "ắ"},       {"asw", "ắ"},        {"ee", "ê"},         {"eer", "ể"},
      {"oox", "ỗ"},     {"ys", "ý"},        {"yss", "ys"},       {"is", "í"},         {"if", "ì"},
      {"ba ba", "ba ba"}, {"DD", "Đ"},      {"tuwf", "từ"},      {"vieejt", "việt"},  {"W", "W"},
      {"xin chaof", "xin chào"},
  };
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create("Ime");
    auto* ime = go->AddComponent<cVietnam>();
    Type(ime, 0, c.keys);
    EXPECT_EQ(ime->TextOf(0), c.text) << "keys " << c.keys;
  }
}

TEST_F(VietnamTest, HandlesAreIndependentAndClearEmptiesAll) {
  GameObject* go = GameObject::Create("Ime");
  auto* ime = go->AddComponent<cVietnam>();
  ASSERT_EQ(ime->_ImeList.size(), 10u);
  Type(ime, 0, "aa");
  // Handle 9 is the last of the ten.
  Type(ime, 9, "dd");
  EXPECT_EQ(ime->TextOf(0), "â");
  EXPECT_EQ(ime->TextOf(9), "đ");
  EXPECT_EQ(ime->TextOf(1), "");
  EXPECT_TRUE(ime->_onChar_TELEX(10, u'a', -1));  // no such handle: ignored
  ime->ChatClear();
  for (int h = 0; h < 10; ++h) {
    EXPECT_EQ(ime->TextOf(h), "");
    EXPECT_EQ(ime->_ImeList[static_cast<std::size_t>(h)].stVTM.nMixIndex, -1);
  }
}

TEST_F(VietnamTest, LetterLookupCoversDigitsAndRefusesNonLetters) {
  // A base letter followed by its marks as digits: 6 adds the circumflex and 1 the acute.
  const char16_t circ[] = {u'a', u'6', u'1'};
  EXPECT_EQ(cVietnam::_find_UniWord(circ, 3), u'ấ');
  const char16_t horn[] = {u'U', u'7'};
  EXPECT_EQ(cVietnam::_find_UniWord(horn, 2), u'Ư');
  const char16_t none[] = {u'b', u's'};
  EXPECT_EQ(cVietnam::_find_UniWord(none, 2), 0);
  // The first two letters alone would make đ, but no letter carries both the bar and a tone.
  const char16_t barTone[] = {u'd', u'd', u's'};
  EXPECT_EQ(cVietnam::_find_UniWord(barTone, 3), 0);
}

}  // namespace
