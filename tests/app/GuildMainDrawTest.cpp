// The guild main window is drawn over the lobby with its members, its notice
// and its chat.

#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "tests/guild/GuildSceneFixture.h"

namespace {

using namespace guildtest;

// Takes a picture of the lobby as a baseline, pushes the guild's window, member, notice and chat
// messages, waits for the frames to settle and draws again. The checks compare the two renderers'
// counts, so the baseline has to be taken before the first push.
class GuildMainDrawTest : public GuildSceneTest {};

TEST_F(GuildMainDrawTest, TheWindowShowsMembersNoticeAndChat) {
  platform::render::SceneRenderer renderer;
  renderer.Render();
  const auto before = renderer.stats();

  Push(MainMessage());
  R_00_GD_M_MEMBERLIST members;
  for (const char* nick : {"me", "ann", "bob"}) {
    st00_GDMEMBER m;
    // The nick is wrapped in a string because == on two char pointers would compare addresses, not
    // letters; ann gets 3, me and bob get 1.
    m.nGDLV = std::string(nick) == "ann" ? 3 : 1;
    m.stUSER.stUSER.szNICK = nick;
    m.stUSER.stUSER.nLEVEL = 9;
    m.stGD_SCORE = st00_INT64::FromInt64(4200);
    m.nSTATE = 32;
    members.lLIST.push_back(m);
  }
  Push(members);
  R_00_GD_M_NOTICE notice;
  notice.lNOTICE = {"Welcome to the Tigers! ", "Play every day.", ""};
  Push(notice);
  R_00_GD_CHATLIST chat;
  chat.nCUR_PAGE = 1;
  for (const char* line : {"good game", "hello"}) {
    st00_GUILD_CHAT c;
    c.szTIME = "202603101200";
    c.szNICK = "ann";
    c.szMSG = line;
    c.szCOLOR = "66ccff";
    chat.lCHATLIST.push_back(c);
  }
  Push(chat);
  Settle(60);
  ASSERT_TRUE(MainShown());
  auto picture = renderer.Render();
  const auto shown = renderer.stats();
  // Both bounds are growth over the lobby: from 500 glyphs before, at least 621 are needed.
  EXPECT_GT(shown.quads, before.quads + 10);
  EXPECT_GT(shown.glyphs, before.glyphs + 120);
  EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/guild-main.png"));
}

}  // namespace
