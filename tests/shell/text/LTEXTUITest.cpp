// The older static text table read from "index,text" lines.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "shell/text/LTEXTUI.h"

using OldVersion::LTEXTUI;
using OldVersion::LTEXTUIIDX;

namespace {

class LTEXTUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the X characters in place, so the pattern has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/shell-ltext-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    std::filesystem::create_directories(dir / "Text");
    // The table is static: it is emptied first so that a language loaded by an earlier test cannot
    // answer for this folder.
    LTEXTUI::ResetForTests();
    LTEXTUI::SetResourceFolder(dir.string());
  }
  void TearDown() override {
    LTEXTUI::ResetForTests();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

TEST_F(LTEXTUITest, LinesAreCutUnquotedAndTrimmed) {
  // The blank line takes no index, and the line without a comma still takes the next one, 4, and
  // reads as "null". In the file, row 3 holds a backslash and an n, which the loader turns into a
  // line break; its second comma stays in the text.
  std::ofstream(dir / "Text/L_TEXT_UI_ENGLISH.txt")
      << "0,Hello\r\n\r\n1\t  two words  \n2,\"say \"\"hi\"\"\"\n3,a\\nb,c\nnocomma\n";
  ASSERT_NE(LTEXTUI::get(LTEXTUIIDX{0}), nullptr);  // loads English on first use
  EXPECT_TRUE(LTEXTUI::bInit);
  EXPECT_EQ(*LTEXTUI::get(LTEXTUIIDX{0}), "Hello");
  EXPECT_EQ(*LTEXTUI::get(LTEXTUIIDX{1}), "two words");
  EXPECT_EQ(*LTEXTUI::get(LTEXTUIIDX{2}), "say \"hi\"");
  EXPECT_EQ(*LTEXTUI::get(LTEXTUIIDX{3}), "a\nb,c");
  EXPECT_EQ(*LTEXTUI::get(LTEXTUIIDX{4}), "null");
  EXPECT_EQ(LTEXTUI::get(LTEXTUIIDX{5}), nullptr);
  EXPECT_EQ(LTEXTUI::get(static_cast<LTEXTUIIDX>(-1)), nullptr);
}

TEST_F(LTEXTUITest, ResetPicksTheLanguageAndRecordsAMissingResource) {
  std::ofstream(dir / "Text/L_TEXT_UI_INDONESIA.txt") << "0,Halo\n";
  LTEXTUI::Reset(1);
  EXPECT_TRUE(LTEXTUI::bInit);
  EXPECT_EQ(*LTEXTUI::get(LTEXTUIIDX{0}), "Halo");
  LTEXTUI::Reset(7);  // ignored
  EXPECT_EQ(*LTEXTUI::get(LTEXTUIIDX{0}), "Halo");
  LTEXTUI::Reset(0);  // no English resource
  EXPECT_FALSE(LTEXTUI::bInit);
  EXPECT_TRUE(LTEXTUI::ltext.empty());
}

}  // namespace
