#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "wire/lobby/LobbyReplies.h"

namespace {

TEST(LobbyButtons, TextReadsAsADecimalNumberOrZero) {
  struct Case {
    const char* text;
    std::int32_t number;
  };
  const Case cases[] = {
      {"12", 12},  {" 7 ", 7}, {"+3", 3},     {"-2", -2},           {"0", 0},  {"", 0},
      {"abc", 0},  {"12a", 0}, {"1 2", 0},    {"2147483647", 2147483647}, {"2147483648", 0},
      {"[FF0000]5", 0}, {"-", 0}, {"+-1", 0},
  };
  for (const Case& c : cases) {
    st00_BUTTON b;
    b.nTYPE = static_cast<std::int32_t>(EMainGuildButton::_MAIN_GUILD);
    b.szTEXT = c.text;
    EXPECT_EQ(b.TextNumber(), c.number) << '"' << c.text << '"';
  }
}

TEST(LobbyEntry, GameButtonTagsFollowTheFlags) {
  struct Case {
    std::int32_t state, isNew, hot, soon, maintenance;
    std::int32_t flags;
    const char* tag;
  };
  const Case cases[] = {
      {1, 1, 0, 0, 0, 2, "new"},  {1, 2, 0, 0, 0, 2, "new"}, {1, 0, 1, 0, 0, 1, "hot"},
      {1, 0, 2, 0, 0, 0, ""},     {1, 1, 1, 0, 0, 3, ""},    {1, 1, 0, 1, 0, 10, ""},
      {1, 0, 0, 0, 1, 4, ""},     {2, 1, 0, 0, 0, 2, ""},    {0, 0, 0, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    st00_GAMELISTDATA01 e;
    e.nBTNSTATE = c.state;
    e.nISNEW = c.isNew;
    e.nISHOT = c.hot;
    e.nISCOMINGSOON = c.soon;
    e.nISMAINTENANCE = c.maintenance;
    EXPECT_EQ(GameButtonFlags(e), c.flags);
    EXPECT_EQ(GameButtonTag(e), c.tag);
  }
}

TEST(LobbyEntry, AnEmptyBundleListHasNothingToDownload) {
  ReceiveHolder h;
  h[0].put(std::vector<std::uint8_t>{2, 0, '3', '6', 0, 0, 0, 0});
  R_00_CHECK_ASSETBUNDLE01 none(h);
  EXPECT_EQ(none.szGAMECODE, "36");
  EXPECT_EQ(none.FirstBundle(), nullptr);

  R_00_CHECK_ASSETBUNDLE01 two;
  two.lBUNDLELIST.resize(2);
  two.lBUNDLELIST[0].nVERSIONIDX = 9;
  ASSERT_NE(two.FirstBundle(), nullptr);
  EXPECT_EQ(two.FirstBundle()->nVERSIONIDX, 9);
}

TEST(LobbyEntry, RecommendedAnteTextBreaksAtBothMarks) {
  R_00_RECOMMOND_ANTE m;
  m.szMSG = "one\\ntwo<br>three";
  EXPECT_EQ(m.DisplayText(), "one\ntwo\nthree");
  m.szMSG = "<br><br>";
  EXPECT_EQ(m.DisplayText(), "\n\n");
}

TEST(LobbyChat, LinesLoseTheirMarkupBracketsAndBlankLinesAreKnown) {
  EXPECT_EQ(LobbyChatText("<color=red>hi</color> [b]x[/b]"), "(color=red)hi(/color) (b)x(/b)");
  EXPECT_EQ(LobbyChatText("caf\xC3\xA9 :)"), "caf\xC3\xA9 :)");
  EXPECT_TRUE(IsBlankChatLine(""));
  EXPECT_TRUE(IsBlankChatLine("  \t \n"));
  EXPECT_FALSE(IsBlankChatLine(" a "));
}

}  // namespace
