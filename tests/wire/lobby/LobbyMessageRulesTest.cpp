/*
 * Checks the rules that lobby messages carry beyond their plain fields: reading numbers and tags,
 * cleaning text, merging refreshes into a stored profile, hiding secrets in dumps and refusing
 * room passwords. Most tests fill a message by hand and call one method on it, so no sender or
 * connection is needed. The profile test is the one where messages meet: several refresh types
 * write into the same profile type through ApplyTo, and each may touch only its own share of the
 * fields.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "wire/lobby/LobbyReplies.h"

namespace {

// The whole text has to be a number once outer blanks are dropped, so "12a" gives 0 and not 12.
// One past the int32 maximum, 2147483648, also gives 0 instead of wrapping to a negative number.
TEST(LobbyButtons, TextReadsAsADecimalNumberOrZero) {
  struct Case {
    const char* text;
    std::int32_t number;
  };
  const Case cases[] = {
      {"12", 12},        {" 7 ", 7},       {"+3", 3},  {"-2", -2}, {"0", 0},
      {"", 0},           {"abc", 0},       {"12a", 0}, {"1 2", 0}, {"2147483647", 2147483647},
      {"2147483648", 0}, {"[FF0000]5", 0}, {"-", 0},   {"+-1", 0},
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
  // The flags add up: hot 1, new 2, maintenance 4, coming soon 8, so new and soon give 10. isNew
  // counts at 1 and 2, but isHot only at 1. A tag needs button state 1 and new or hot as the sole
  // flag; state 2 keeps the flag 2 yet shows no tag.
  const Case cases[] = {
      {1, 1, 0, 0, 0, 2, "new"}, {1, 2, 0, 0, 0, 2, "new"}, {1, 0, 1, 0, 0, 1, "hot"},
      {1, 0, 2, 0, 0, 0, ""},    {1, 1, 1, 0, 0, 3, ""},    {1, 1, 0, 1, 0, 10, ""},
      {1, 0, 0, 0, 1, 4, ""},    {2, 1, 0, 0, 0, 2, ""},    {0, 0, 0, 0, 0, 0, ""},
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
  // The text comes as a two-byte length, low byte first, then its characters; the four zero bytes
  // after it leave the bundle list empty.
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
  // The doubled backslash puts two characters, a backslash and an n, into the message; DisplayText
  // turns that pair into a real line break.
  m.szMSG = "one\\ntwo<br>three";
  EXPECT_EQ(m.DisplayText(), "one\ntwo\nthree");
  m.szMSG = "<br><br>";
  EXPECT_EQ(m.DisplayText(), "\n\n");
}

TEST(LobbyChat, LinesLoseTheirMarkupBracketsAndBlankLinesAreKnown) {
  // Angle and square brackets become round ones, so markup typed by a player shows as plain text.
  // The words inside stay, as do the UTF-8 bytes of the next case.
  EXPECT_EQ(LobbyChatText("<color=red>hi</color> [b]x[/b]"), "(color=red)hi(/color) (b)x(/b)");
  EXPECT_EQ(LobbyChatText("caf\xC3\xA9 :)"), "caf\xC3\xA9 :)");
  EXPECT_TRUE(IsBlankChatLine(""));
  EXPECT_TRUE(IsBlankChatLine("  \t \n"));
  EXPECT_FALSE(IsBlankChatLine(" a "));
}

}  // namespace

namespace {

// Each value differs from what the refreshes below carry for the same field, so a kept field can
// be told from an overwritten one.
R_00_REF_MAINMYINFO01 StoredProfile() {
  R_00_REF_MAINMYINFO01 p;
  p.szID = "login";
  p.szNICK = "old";
  p.nSEX = 0;
  p.stPHOTO.szPHOTO = "old.png";
  p.stPHOTO.nBIG_PHOTO = 1;
  p.stPHOTO.nVIPTYPE = 4;
  p.nACCOUNTTYPE = 2;
  p.szFACEBOOKIDNO = "fb";
  p.nMYMONEY_H = 1;
  p.nMYCASH_L = 7;
  p.szUSERIP = "1.2.3.4";
  p.stMYLEVEL.nCURLEVEL = 3;
  return p;
}

TEST(LobbyProfile, RefreshesWriteOnlyTheirFieldsIntoTheStoredProfile) {
  R_00_REF_MAINMYASSET01 asset;
  asset.szNICK = "new";
  asset.nSEX = 1;
  asset.stPHOTO.szPHOTO = "new.png";
  asset.stPHOTO.nBIG_PHOTO = 0;
  asset.stPHOTO.nVIPTYPE = 0;
  // Splits into 3 and 1 at the unit of 100,000,000. Both halves have to be copied, or the stored
  // high half of 1 would remain.
  wire::SetMoneyPair(asset.nMYMONEY_H, asset.nMYMONEY_L, 300000001);
  asset.nMYCASH_L = 9;
  asset.stMYLEVEL.nCURLEVEL = 10;
  R_00_REF_MAINMYINFO01 p = StoredProfile();
  asset.ApplyTo(p);
  EXPECT_EQ(p.szNICK, "new");
  EXPECT_EQ(p.nSEX, 1);
  EXPECT_EQ(p.stPHOTO.szPHOTO, "new.png");
  EXPECT_EQ(p.stPHOTO.nBIG_PHOTO, 1);  // kept
  EXPECT_EQ(p.stPHOTO.nVIPTYPE, 4);    // kept
  EXPECT_EQ(wire::MoneyValue(p.nMYMONEY_H, p.nMYMONEY_L), 300000001);
  EXPECT_EQ(p.nMYCASH_L, 9);
  EXPECT_EQ(p.stMYLEVEL.nCURLEVEL, 10);
  EXPECT_EQ(p.szID, "login");
  EXPECT_EQ(p.nACCOUNTTYPE, 2);
  EXPECT_EQ(p.szFACEBOOKIDNO, "fb");
  EXPECT_EQ(p.szUSERIP, "1.2.3.4");

  R_00_REF_LOBBYMYINFO01 lobby;
  lobby.stPHOTO.nVIPTYPE = 6;
  lobby.nCASH_L = 55;
  // The high half stays 0 and has to replace the stored 1; copying the low half alone would give
  // 100000008 instead of 8.
  lobby.nMYMONEY_L = 8;
  R_00_REF_MAINMYINFO01 q = StoredProfile();
  lobby.ApplyTo(q);
  EXPECT_EQ(q.stPHOTO.nVIPTYPE, 6);  // the whole photo
  EXPECT_EQ(q.nMYCASH_L, 7);         // cash is not copied
  EXPECT_EQ(wire::MoneyValue(q.nMYMONEY_H, q.nMYMONEY_L), 8);

  R_00_REF_REFRESHASSET01 gold;
  gold.nGAMEMONEY_H = 2;
  // A high half of 2 with a low half of 0 is 200000000. The cash of 99 and the nickname set below
  // are bait: neither may reach the profile.
  gold.nCASH_L = 99;
  R_00_LEVELUP up;
  up.stMYLEVEL.nCURLEVEL = 11;
  up.szNICK = "other";
  R_00_REF_MAINMYINFO01 r = StoredProfile();
  gold.ApplyTo(r);
  up.ApplyTo(r);
  EXPECT_EQ(wire::MoneyValue(r.nMYMONEY_H, r.nMYMONEY_L), 200000000);
  EXPECT_EQ(r.nMYCASH_L, 7);
  EXPECT_EQ(r.stMYLEVEL.nCURLEVEL, 11);
  EXPECT_EQ(r.szNICK, "old");
}

TEST(LobbyLog, TheLoginsSessionKeyAndRoomPasswordsDoNotReachThePacketLog) {
  S_00_REQ_LOGIN01 login;
  login.szID = "player";
  login.szSID = "secret-session";
  R_00_REF_AUTHINFO01 auth;
  auth.szSID = "next-session";
  R_00_RECON_GAMECHANNEL01 hand;
  hand.szPWD = "4321";
  S_00_REQ_CREATEROOM01 make;
  make.szPWD = "8765";
  // Every dump is searched for all four values, not just its own.
  for (const std::string& text : {login.Dump(), auth.Dump(), hand.Dump(), make.Dump()}) {
    for (const char* secret : {"secret-session", "next-session", "4321", "8765"})
      EXPECT_EQ(text.find(secret), std::string::npos) << text;
  }
  // Shows that the dump still prints ordinary fields; an empty dump would pass the search above as
  // well.
  EXPECT_NE(login.Dump().find("player"), std::string::npos);
}

}  // namespace

namespace {

TEST(LobbyRooms, PrivateRoomPasswordsAreFourDigitsAtALockableAnte) {
  struct Case {
    const char* pwd;
    bool lockable;
    const char* refusal;
  };
  // An empty password means an open room and passes even where locking is not allowed. Length is
  // counted in bytes: the last row is two characters in four bytes, so it gets past the length
  // checks and is refused for not being ASCII digits.
  const Case cases[] = {
      {"", false, ""},
      {"0420", true, ""},
      {"0420", false, "T_CREATE_PRIVATE_ROOM_ANTE_CUT_FAIL"},
      {"12345", true, "T_CREATE_PRIVATE_ROOM_LONG_PASSWORD_FAIL"},
      {"123", true, "T_CREATE_PRIVATE_ROOM_SHORT_PASSWORD_FAIL"},
      {"12a4", true, "T_CREATE_PRIVATE_ROOM_DESC"},
      {"12 4", true, "T_CREATE_PRIVATE_ROOM_DESC"},
      {"\xD9\xA1\xD9\xA2", true, "T_CREATE_PRIVATE_ROOM_DESC"},  // digits of another script
  };
  for (const Case& c : cases) EXPECT_EQ(CreateRoomPasswordRefusal(c.pwd, c.lockable), c.refusal) << '"' << c.pwd << '"';
}

}  // namespace
