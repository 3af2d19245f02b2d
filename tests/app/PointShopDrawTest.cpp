// The point shop is drawn over the lobby: the banner strip, the gold and
// points, and a grid of goods in each look (buyable, applied for, locked,
// sold out, counting down, the gold exchange).

#include <gtest/gtest.h>

#include "guild/pointshop/GuildPointShopPopup.h"
#include "platform/render/Renderer.h"
#include "tests/guild/GuildSceneFixture.h"

namespace {

using namespace guildtest;

// Renders the scene before and after the shop's replies are pushed, and judges the shop by how
// many more quads and glyphs the second picture takes. Goods and the user's own counts go in two
// messages that carry the same item codes in the same order.
class PointShopDrawTest : public GuildSceneTest {};

TEST_F(PointShopDrawTest, TheGridShowsEachLookOfAGoods) {
  platform::render::SceneRenderer renderer;
  renderer.Render();
  // A copy, since the same renderer draws again below and its stats then tell of that later
  // picture.
  const auto before = renderer.stats();

  R_00_POINT_SHOP list;
  R_00_POINT_SHOP_USER user;
  user.stHAVEMONEY = st00_INT64::FromInt64(1'250'000);
  user.stHAVEPOINT = st00_INT64::FromInt64(8'400);
  struct Row {
    const char* code;
    const char* title;
    int goodsType, sellType, buyType, disable;
    const char* dateE;
  };
  const Row rows[] = {
      {"0", "Gold exchange", 1, 1, 0, 0, ""},      {"A", "10,000 Gold", 1, 1, 2, 0, "20260320"},
      {"B", "Phone", 2, 2, 0, 0, "20260310"},       {"C", "Voucher", 2, 1, 0, 1, ""},
      {"D", "Daily Gold", 1, 1, 1, 2, "5400"},      {"E", "Headset", 2, 2, 0, 3, "20260401"},
      {"F", "Bag", 3, 1, 2, 2, ""},
  };
  for (const Row& r : rows) {
    st00_POINTGOODS_B g;
    g.szITEMCODE = r.code;
    g.szTITLE = r.title;
    // The list has not grown yet, so the names run from "1" for code 0 to "7" for code F.
    g.szSPRITENAME = std::to_string(list.lITEM.size() + 1);
    g.nGOODSTYPE = r.goodsType;
    g.nSELLTYPE = r.sellType;
    g.nBUYTYPE = r.buyType;
    // Only row D has buy type 1 and gets 0.
    g.nDATESHOW = r.buyType == 1 ? 0 : 1;
    g.szDATE_E = r.dateE;
    g.nBUY_MAXCNT = 5;
    g.nAPPLY_MAXCNT = 200;
    g.nLIMITLEVEL = 20;
    // Prices run from 500 to 3,500, all within the 8,400 points held.
    g.stSELLPOINT = st00_INT64::FromInt64(500 * (list.lITEM.size() + 1));
    list.lITEM.push_back(g);
    st00_POINTGOODS_U u;
    u.szITEMCODE = r.code;
    u.nBUY_USERCNT = 2;
    u.nAPP_CURTOTAL = 120;
    u.nCLICKDISABLE = r.disable;
    user.lITEM.push_back(u);
  }
  Push(list);
  Push(R_00_POINT_SHOP_BANNER{});
  Push(user);
  Settle(60);
  auto* shop = Guild::GuildPointShopPopup::Instance();
  ASSERT_TRUE(shop && shop->window->activeInHierarchy());
  auto picture = renderer.Render();
  const auto shown = renderer.stats();
  // Margins over the first picture, so what was drawn before cannot meet them alone.
  EXPECT_GT(shown.quads, before.quads + 30);
  EXPECT_GT(shown.glyphs, before.glyphs + 150);
  EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/pointshop-grid.png"));
}

}  // namespace
