#include "legacy_darez/media/CSlangFilter.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "core/Utf.h"
#include "legacy_darez/LegacyData.h"
#include "platform/services/Files.h"
#include "tests/support/EngineFixture.h"

namespace {

struct MaskCase {
  const char* text;
  const char* masked;
};

TEST(CSlangFilterTree, MasksListedWords) {
  CIMPL impl;
  for (const char* w : {"bad", "ab", "abcd", "cat", "catalog", "x"}) impl.addSlang(w);
  const MaskCase cases[] = {
      {"Bad!", "OOO!"},
      {"a bad day", "a OOO day"},
      {"b-a-d", "OOOOO"},             // punctuation inside a word is masked with it
      {"?bad", "?OOO"},               // a leading punctuation mark starts no match
      {"so bad", "so OOO"},           // at the end
      {"bad.", "OOO."},               // the trailing mark is not part of the match
      {"ba?d", "ba?d"},               // the question mark ends a match
      {"abcy", "OOcy"},               // the longest word that ends, not the longest walk
      {"abcd!", "OOOO!"},
      {"catalog cat", "OOOOOOO OOO"},  // overlapping words: the longest wins
      {"CaT", "OOO"},                 // case is ignored, the rest keeps its case
      {"max", "maO"},                 // a one-letter word is masked by the filter itself
      {"b\xC5\xA1" "d", "b\xC5\xA1" "d"},  // U+0161 shares its low byte with 'a'
      {"\xC3\xA9" "bad\xC3\xA9", "\xC3\xA9" "OOO\xC3\xA9"},  // each code point is one mark
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(impl.filter(c.text), c.masked);
  }
  EXPECT_EQ(impl.match(U"b.a.d"), 5u);
}

TEST(CSlangFilterTree, FindsWordsBeforeTheLastCharacter) {
  CIMPL impl;
  impl.addSlang("bad");
  impl.addSlang("x");
  EXPECT_TRUE(impl.hasSlang("oh bad"));
  EXPECT_TRUE(impl.hasSlang("xa"));
  EXPECT_FALSE(impl.hasSlang("max"));  // the last character alone is never tried
  EXPECT_FALSE(impl.hasSlang("x"));
  EXPECT_FALSE(impl.hasSlang("b\xC5\xA1" "d"));
}

TEST(CSlangFilterTree, RefusesWordsWithPunctuationOrTooLong) {
  CIMPL impl;
  impl.addSlang("bad?");
  impl.addSlang("o'k");
  impl.addSlang(std::string(257, 'z'));
  EXPECT_TRUE(impl.empty());
  impl.addSlang(std::string(256, 'z'));
  EXPECT_FALSE(impl.empty());
  EXPECT_EQ(CIMPL::getPunctuations().size(), 32u);
  EXPECT_FALSE(CIMPL::isPunctutation(U'?'));
  EXPECT_TRUE(CIMPL::isPunctutation(U'/'));
}

class CSlangFilterTest : public testsupport::EngineTest {
 protected:
  void TearDown() override {
    LegacyData::ResetForTests();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
    testsupport::EngineTest::TearDown();
  }
  void UseList(const std::string& name, const std::string& text) {
    // A folder per test: ctest runs the tests of this suite side by side.
    folder_ = testing::TempDir() + "/legacy_slang-" + testing::UnitTest::GetInstance()->current_test_info()->name();
    platform::Files::WriteAllText(folder_ + "/" + name + ".txt", text);
    LegacyData::SetFolder(folder_);
  }
  std::string folder_;
};

TEST_F(CSlangFilterTest, ShippedListsLoadOnFirstUse) {
  auto* go = platform::GameObject::Create("Filters");
  auto* filter = go->AddComponent<CSlangFilter>();
  auto* names = go->AddComponent<CSlangFilterName>();
  filter->Awake();
  names->Awake();
  ASSERT_EQ(CSlangFilter::Instance.get(), filter);
  EXPECT_TRUE(filter->_Impl->empty());
  const std::string clean = "good game";
  EXPECT_EQ(filter->filterSlang(clean), clean);
  EXPECT_FALSE(filter->_Impl->empty());
  EXPECT_EQ(filter->filterSlang("you Idiot!"), "you OOOOO!");
  // The name filter keeps its own tree over its own list.
  EXPECT_TRUE(names->hasSlang("the admin"));
  EXPECT_FALSE(filter->hasSlang("the admin"));
}

TEST_F(CSlangFilterTest, ListLinesAreReadAsWords) {
  UseList("Slang", "// comment\n//bad\n\nbad?\r\nUGLY\r\nmean\n");
  auto* filter = platform::GameObject::Create("Filter")->AddComponent<CSlangFilter>();
  filter->Awake();
  EXPECT_EQ(filter->filterSlang("bad ugly mean"), "bad OOOO OOOO");
}

// Latin capitals beyond ASCII fold as ASCII ones do, in the list and in the
// text alike.
TEST_F(CSlangFilterTest, LatinCapitalsFoldInListAndText) {
  UseList("Slang", "\xC3\x84RGER\n\xC4\x8D" "aj\n\xE1\xBA\xA0" "o\n");  // ÄRGER, čaj, Ạo
  auto* filter = platform::GameObject::Create("Filter")->AddComponent<CSlangFilter>();
  filter->Awake();
  const MaskCase cases[] = {
      {"\xC3\xA4rger!", "OOOOO!"},          // ärger
      {"\xC3\x84RGER", "OOOOO"},            // ÄRGER
      {"\xC3\x84rGeR x", "OOOOO x"},        // ÄrGeR
      {"\xC4\x8C" "AJ", "OOO"},             // ČAJ
      {"\xC4\x8D" "aj", "OOO"},             // čaj
      {"\xE1\xBA\xA1" "o", "OO"},          // ạo
      {"\xC3\x97rger", "\xC3\x97rger"},    // the multiplication sign is no capital
      {"\xC5\xB8", "\xC5\xB8"},            // Ÿ alone: no word
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(filter->filterSlang(c.text), c.masked);
  }
}

// Latin Extended-B's capitals pair irregularly with their small letters (some
// outside the block): a listed word of small letters matches its capitals.
TEST_F(CSlangFilterTest, LatinExtendedBCapitalsFoldToTheirSmallLetters) {
  struct Case {
    char32_t capital, small;
  };
  const Case cases[] = {
      {0x18F, 0x259},   // Ə ə
      {0x190, 0x25B},   // Ɛ ɛ
      {0x181, 0x253},   // Ɓ ɓ
      {0x182, 0x183},   // Ƃ ƃ
      {0x18E, 0x1DD},   // Ǝ ǝ
      {0x1A7, 0x1A8},   // Ƨ ƨ
      {0x1B7, 0x292},   // Ʒ ʒ
      {0x1BC, 0x1BD},   // Ƽ ƽ
      {0x1CD, 0x1CE},   // Ǎ ǎ
      {0x1F6, 0x195},   // Ƕ ƕ
      {0x1F7, 0x1BF},   // Ƿ ƿ
      {0x218, 0x219},   // Ș ș
      {0x220, 0x19E},   // Ƞ ƞ
      {0x23A, 0x2C65},  // Ⱥ ⱥ
      {0x23D, 0x19A},   // Ƚ ƚ
      {0x241, 0x242},   // Ɂ ɂ
      {0x243, 0x180},   // Ƀ ƀ
      {0x245, 0x28C},   // Ʌ ʌ
      {0x24E, 0x24F},   // Ɏ ɏ
  };
  std::string list;
  for (const Case& c : cases) list += utf::FromUtf32(std::u32string{c.small, U'q'}) + "\n";
  UseList("Slang", list);
  auto* filter = platform::GameObject::Create("Filter")->AddComponent<CSlangFilter>();
  filter->Awake();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<uint32_t>(c.capital));
    EXPECT_EQ(filter->filterSlang(utf::FromUtf32(std::u32string{c.capital, U'Q', U' '})), "OO ");
    EXPECT_EQ(filter->filterSlang(utf::FromUtf32(std::u32string{c.small, U'q'})), "OO");
  }
}

TEST_F(CSlangFilterTest, AMissingListMasksNothingAndIsLogged) {
  UseList("Other", "bad\n");
  auto* filter = platform::GameObject::Create("Filter")->AddComponent<CSlangFilter>();
  filter->Awake();
  EXPECT_EQ(filter->filterSlang("bad"), "bad");
  EXPECT_TRUE(platform::Log::Contains("word list \"Slang\" is missing"));
}

}  // namespace
