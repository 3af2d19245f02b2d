/*
 * Checks the three text tables, first with the shipped files and then with small files written by
 * the tests, and after them the number, input and scene helpers of gPTBuffer. The tables, the
 * language, the data folder and the log are static state, so the fixture clears them around each
 * table test. A table loads its file on a read while it is unloaded, or on Reset, in the language
 * current at that moment. The gPTBuffer tests run without the fixture, and the one that changes
 * static state resets it itself.
 */
#include "legacy_darez/scene/LegacyText.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

#include "legacy_darez/LegacyData.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "platform/engine/Log.h"
#include "platform/services/Files.h"

namespace {

// A test that never calls Write reads from the folder LegacyData has after its own reset; the
// first call of Write switches it to a private one.
class LegacyTextTest : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override {
    Clear();
    // The tables written are flushed first: no marker of theirs goes beneath the removal.
    EXPECT_TRUE(platform::Files::WaitFlushed(std::chrono::seconds(10)));
    // The name stays empty in a test that wrote nothing, and then there is no folder to remove.
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  static void Clear() {
    GTEXT::ResetForTests();
    LTEXTMSG::ResetForTests();
    LTEXTUI::ResetForTests();
    gPTBuffer::ResetForTests();
    LegacyData::ResetForTests();
    platform::Log::Clear();
  }
  // The first call of a test makes the folder, later calls add tables to it. No table is told to
  // load here: a table already loaded needs a Reset to see the new file.
  void Write(const std::string& name, const std::string& text) {
    if (folder_.empty()) {
      // A folder per test: ctest runs the tests of this suite side by side.
      folder_ = testing::TempDir() + "/legacy_text-" + testing::UnitTest::GetInstance()->current_test_info()->name();
      // Files left by an earlier run that ended early would otherwise be read as tables of this
      // test.
      std::filesystem::remove_all(folder_);
      std::filesystem::create_directories(folder_);
    }
    platform::Files::WriteAllText(folder_ + "/" + name + ".txt", text);
    LegacyData::SetFolder(folder_);
  }
  std::string folder_;
};

// The enum value is the index into the list, so a size other than T_MAX means that some text is
// absent or surplus and that the members after it show the wrong one.
TEST_F(LegacyTextTest, ShippedTablesHoldATextForEveryMemberInBothLanguages) {
  struct Table {
    const char* name;
    void (*reset)();
    const std::vector<std::string>* list;
    size_t count;
  } tables[] = {
      {"GTEXT", &GTEXT::Reset, &GTEXT::ltext, static_cast<size_t>(GTEXTIDX::T_MAX)},
      {"LTEXTMSG", &LTEXTMSG::Reset, &LTEXTMSG::ltext, static_cast<size_t>(LTEXTMSGIDX::T_MAX)},
      {"LTEXTUI", &LTEXTUI::Reset, &LTEXTUI::ltext, static_cast<size_t>(LTEXTUIIDX::T_MAX)},
  };
  for (LANGUAGE lang : {LANGUAGE::ENGLISH, LANGUAGE::INDONESIA}) {
    gPTBuffer::curLanguage = lang;
    for (const auto& t : tables) {
      SCOPED_TRACE(std::string(t.name) + " " + gPTBuffer::LanguageName(lang));
      // Changing curLanguage alone does not reload a loaded table, so each of the six combinations
      // needs its own reset.
      t.reset();
      EXPECT_EQ(t.list->size(), t.count);
    }
  }
  // A malformed line is logged when it is skipped, so an empty log shows that the six loads
  // dropped none.
  EXPECT_TRUE(platform::Log::Entries().empty());
  EXPECT_EQ(LTEXTUI::get(LTEXTUIIDX::COMMON_B_CLOSE), "Tutup");
  gPTBuffer::curLanguage = LANGUAGE::ENGLISH;
  for (const auto& t : tables) t.reset();
  EXPECT_EQ(LTEXTUI::get(LTEXTUIIDX::COMMON_B_CLOSE), "Close");
  EXPECT_EQ(GTEXT::get(GTEXTIDX::T_B_OK), "OK");
  EXPECT_EQ(LTEXTMSG::get(LTEXTMSGIDX::ALL_WORD_NOTICE), "Notice");
}

TEST_F(LegacyTextTest, ReadsKeysSeparatorsAndLineEnds) {
  // The sample mixes the line ends CRLF, CR and LF and the separators comma and tab. K2 has only
  // blanks for a text, so four texts remain and K3 lands at index 2: the index counts kept texts,
  // not key numbers.
  Write("L_TEXT_DAREZ1_UI_ENGLISH",
        "K0,Hello, world\r\nK1\tword\rK2,   \n\n  \nK3,  padded text  \r\nK4,last");
  Write("L_TEXT_DAREZ1_UI_INDONESIA", "K0,Halo, dunia\nK1\tkata\n");
  // No Reset comes first: this read loads the table.
  EXPECT_EQ(LTEXTUI::get(0), "Hello, world");  // the second comma stays
  EXPECT_EQ(LTEXTUI::get(1), "word");
  EXPECT_EQ(LTEXTUI::get(2), "padded text");     // the blank text shifted nothing
  EXPECT_EQ(LTEXTUI::get(3), "last");            // no line end after the last line
  EXPECT_EQ(LTEXTUI::get(4), std::nullopt);
  EXPECT_EQ(LTEXTUI::get(-1), std::nullopt);
  EXPECT_TRUE(platform::Log::Entries().empty());

  gPTBuffer::curLanguage = LANGUAGE::INDONESIA;
  EXPECT_EQ(LTEXTUI::get(0), "Hello, world");  // the language changes at the next Reset
  LTEXTUI::Reset();
  EXPECT_EQ(LTEXTUI::get(0), "Halo, dunia");
  // The second file has two texts. Index 2 held one in English and is now empty, so Reset replaces
  // the list and does not merge into it.
  EXPECT_EQ(LTEXTUI::get(2), std::nullopt);
}

TEST_F(LegacyTextTest, AMalformedLineIsSkippedAndTheTableStaysLoaded) {
  Write("L_TEXT_DAREZ1_MSG_ENGLISH", "K0,first\nno separator here\nK2,\nK3,third\n");
  EXPECT_EQ(LTEXTMSG::get(0), "first");
  // Both lines between are dropped, so K3 moves up to index 1. The log still counts lines of the
  // file, from 1.
  EXPECT_EQ(LTEXTMSG::get(1), "third");
  EXPECT_TRUE(LTEXTMSG::bInit);
  EXPECT_EQ(LTEXTMSG::ltext.size(), 2u);
  EXPECT_TRUE(platform::Log::Contains("L_TEXT_DAREZ1_MSG_ENGLISH line 2"));
  EXPECT_TRUE(platform::Log::Contains("L_TEXT_DAREZ1_MSG_ENGLISH line 3"));
}

TEST_F(LegacyTextTest, AMissingFileLeavesTheTableUnloaded) {
  Write("GAME_TEXT_ENGLISH", "K0,kept\n");
  Write("L_TEXT_DAREZ1_UI_ENGLISH", "K0,dropped\n");
  // Both tables are loaded once in English, so that the failed load below has an old list to keep
  // or to empty.
  GTEXT::Reset();
  LTEXTUI::Reset();
  gPTBuffer::curLanguage = LANGUAGE::INDONESIA;  // no files in this language
  GTEXT::Reset();
  LTEXTUI::Reset();
  EXPECT_FALSE(GTEXT::bInit);
  EXPECT_FALSE(LTEXTUI::bInit);
  // The game texts keep their old list; the other tables empty theirs.
  EXPECT_EQ(GTEXT::get(0), "kept");
  EXPECT_EQ(LTEXTUI::get(0), std::nullopt);
  // Each read tries again: the file appears, the next read loads it.
  Write("L_TEXT_DAREZ1_UI_INDONESIA", "K0,ada\n");
  EXPECT_EQ(LTEXTUI::get(0), "ada");
  EXPECT_TRUE(LTEXTUI::bInit);
}

TEST(GPTBuffer, MoneyAndNumberTexts) {
  struct Case {
    int64_t money;
    const char* text;
  } money[] = {{0, "0"}, {5, "5"}, {1000, "1,000"}, {999999, "999,999"}, {1234567, "1,234,567"},
               {-5, ""}, {100000000000LL, "100,000,000,000"}};
  // Commas go in at every third digit from the right; a negative amount gives an empty text, not a
  // minus sign.
  for (const auto& c : money) EXPECT_EQ(gPTBuffer::GetMoneyString(c.money), c.text) << c.money;

  // The pair is joined as high * 100,000,000 + low, and __HI and __LOW are the quotient and the
  // remainder of that factor: 1234567890123 gives 12345 and 67890123.
  EXPECT_EQ(gPTBuffer::__INT64(1, 5), 100000005);
  EXPECT_EQ(gPTBuffer::__HI(1234567890123LL), 12345);
  EXPECT_EQ(gPTBuffer::__LOW(1234567890123LL), 67890123);
  // Division rounds toward zero and the remainder takes the sign, so -1 and -50,000,000 still add
  // up to -150,000,000.
  EXPECT_EQ(gPTBuffer::__HI(-150000000), -1);
  EXPECT_EQ(gPTBuffer::__LOW(-150000000), -50000000);

  // With the third argument true a positive number gets a plus sign; zero stays bare.
  EXPECT_EQ(gPTBuffer::int_2_char(-1234, true, true), "-1,234");
  EXPECT_EQ(gPTBuffer::int_2_char(1234, false, true), "+1,234");
  EXPECT_EQ(gPTBuffer::int_2_char(1234, true, false), "1,234");
  EXPECT_EQ(gPTBuffer::int_2_char(0, false, true), "0");

  // Entry i is the level of step i + 3: steps 4 to 6 give 1, step 27 gives 10, and step 28 falls
  // back to 0.
  const int levels[] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 0};
  for (int step = 3; step <= 28; ++step)
    EXPECT_EQ(gPTBuffer::Convert24LvTo11Lv(step), levels[step - 3]) << step;

  EXPECT_EQ(gPTBuffer::GetEntryCmpCharOnString('a', "banana"), 3);
  EXPECT_EQ(gPTBuffer::uint_2_int_Array({1, 2, 3}, 2), (std::vector<int>{1, 2}));
}

// Pairs close to each limit: six characters pass as an ID and five do not, an e-mail needs a dot
// after the @ but may have none before it, and an empty text passes for CMND but not for PHONE.
TEST(GPTBuffer, InputChecks) {
  struct Case {
    INFOCHECK type;
    const char* value;
    bool ok;
  } cases[] = {
      {INFOCHECK::ID, "abc123", true},       {INFOCHECK::ID, "abc12", false},
      {INFOCHECK::PWD, "abc-123", false},    {INFOCHECK::EMAIL, "me@host.com", true},
      {INFOCHECK::EMAIL, "me@host", false},  {INFOCHECK::EMAIL, "a.b@host.com", false},
      {INFOCHECK::EMAIL, "me+x@h.com", false}, {INFOCHECK::PHONE, "0812", true},
      {INFOCHECK::PHONE, "", false},         {INFOCHECK::PHONE, "08-12", false},
      {INFOCHECK::NICKNAME, "Budi7", true},  {INFOCHECK::NICKNAME, "Bu di", false},
      {INFOCHECK::CMND, "", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(gPTBuffer::InfoCheck(c.type, c.value), c.ok) << static_cast<int>(c.type) << " " << c.value;
}

TEST(GPTBuffer, CodesNamesAndScenes) {
  // The expected code 13 and the first language are the values after a reset, and no fixture
  // provides one here.
  gPTBuffer::ResetForTests();
  EXPECT_EQ(gPTBuffer::GetGameCode(), "13");
  gPTBuffer::GAMECODE = 7;
  EXPECT_EQ(gPTBuffer::GetGameCode(), "07");
  EXPECT_EQ(gPTBuffer::GET_GAMENAME(99), "Unnamed");
  EXPECT_EQ(gPTBuffer::GetUIGameName(99), "");
  EXPECT_EQ(gPTBuffer::GetLogoSprName(99), "");
  EXPECT_FALSE(gPTBuffer::GET_GAMENAME(13).empty());
  EXPECT_FALSE(gPTBuffer::IsSisterProduct(13));
  EXPECT_TRUE(gPTBuffer::IsSisterProduct(14));

  EXPECT_EQ(gPTBuffer::GetNextLanguage(), "INDONESIA");
  gPTBuffer::curLanguage = LANGUAGE::INDONESIA;
  EXPECT_EQ(gPTBuffer::GetNextLanguage(), "ENGLISH");

  gPTBuffer::Initialize();
  EXPECT_EQ(gPTBuffer::CurrentSceneName(), "SCLogin");
  EXPECT_EQ(gPTBuffer::SetCurrentSceneName("Game"), "Game");
  EXPECT_EQ(gPTBuffer::LastSceneName(), "SCLogin");
  EXPECT_EQ(gPTBuffer::CurrentSceneName(), "Game");
  // With this flag set Initialize leaves the scene names alone; without it the name would go back
  // to SCLogin.
  gPTBuffer::gPTInitializeState = true;
  gPTBuffer::Initialize();
  EXPECT_EQ(gPTBuffer::CurrentSceneName(), "Game");
  gPTBuffer::ResetForTests();
}

}  // namespace
