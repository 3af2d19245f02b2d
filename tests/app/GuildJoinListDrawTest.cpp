// The guild list a player without a guild joins from is drawn over the lobby:
// the recommended guilds with their ranks, members and introductions, and the
// empty rows that fill the list.

#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "tests/guild/GuildSceneFixture.h"

namespace {

using namespace guildtest;

class GuildJoinListDrawTest : public GuildSceneTest {
 protected:
  void SetUp() override {
    GuildSceneTest::SetUp();
    GuildWiring::Install();  // the real windows over the fixture's stand-ins
  }
};

st00_BUTTON Btn(int type, int state) {
  st00_BUTTON b;
  b.nTYPE = type;
  b.nSTATE = state;
  return b;
}

TEST_F(GuildJoinListDrawTest, TheListShowsGuildsAndFillers) {
  platform::render::SceneRenderer renderer;
  renderer.Render();
  const auto before = renderer.stats();

  R_00_GD_JI list;
  list.lTABBTN = {Btn(105, 2), Btn(106, 1), Btn(107, 1), Btn(108, 1)};
  const struct {
    const char* code;
    const char* name;
    int rank, limit, members;
    const char* note;
  } guilds[] = {{"LION1", "Lions", 4, 0, 12, "Friendly table players"},
                {"BEAR2", "Bears", 0, 20, 28, ""},
                {"OWLS3", "Owls", 12, 10, 5, "Night owls welcome"}};
  for (const auto& g : guilds) {
    st00_GD_LIST_ITEM row;
    row.stINFO.stGD.szGD_CODE = g.code;
    row.stINFO.stGD.szGD_NAME = g.name;
    row.stINFO.stGD.szICON_IDX = "2";
    row.stINFO.nRANK = g.rank;
    row.stINFO.nLV_LIMIT = g.limit;
    row.stINFO.nCUR_USER = g.members;
    row.stINFO.nMAXUSER = 30;
    row.stINFO.szNOTE = g.note;
    row.lBTN = {Btn(110, 1)};
    list.lLIST.push_back(row);
  }
  Push(list);
  Settle(60);
  ASSERT_TRUE(Popups()->IsOpen("GuildFind"));
  auto picture = renderer.Render();
  const auto shown = renderer.stats();
  EXPECT_GT(shown.quads, before.quads + 12) << "the frame, tabs, six rows and their buttons";
  EXPECT_GT(shown.glyphs, before.glyphs + 100);
  EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/guild-join-list.png"));
}

}  // namespace
