// The Gin Rummy table drawn through its real scene at the deal and at the
// card open: the text written in the world (the deck badge's count, the
// deadwood points) adds its pixels where it stands, and the dimming layer,
// an image with no picture, darkens the felt at the card open.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/ActionPlayer.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/gin/GinBoard.h"
#include "games/gin/GinButtons.h"
#include "games/gin/GinFade.h"
#include "games/gin/GinMessages.h"
#include "games/gin/GinMyHand.h"
#include "games/gin/GinResult.h"
#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Screen.h"
#include "table/GamePlayer.h"
#include "tests/games/gin/GinResultFixture.h"
#include "tests/games/gin/GinTableFixture.h"

namespace {

using gintest::Card;
using gintest::Split;
using platform::render::Surface;

class GinCardOpenDrawTest : public gintest::GinTableTest {
 protected:
  static Surface Draw(const std::string& file) {
    platform::render::SceneRenderer renderer;
    Surface picture = renderer.Render();
    EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/" + file));
    return picture;
  }

  // Both hands opened: the own three melds and a king, the opponent's meld
  // and seven deadwood cards.
  static R_43_CARDOPEN BothOpened() {
    using Gin::E_GROUP;
    return gintest::CardOpen(
        {gintest::Opened(0, {gintest::Group(1, E_GROUP::RUNS, "AD 2D 3D"), gintest::Group(2, E_GROUP::RUNS, "5C 6C 7C"),
                             gintest::Group(3, E_GROUP::SETS, "8H 8S 8D"), gintest::Group(4, E_GROUP::NONE, "KS", {10})}),
         gintest::Opened(1, {gintest::Group(1, E_GROUP::RUNS, "9H 10H JH"),
                             gintest::Group(2, E_GROUP::NONE, "2C 4S 6H 9C 3S 5S QD", {2, 4, 6, 9, 3, 5, 10})})});
  }

  // Where a world point lands on the picture (rows from the top).
  static platform::Vector2 PixelOf(platform::Vector3 world) {
    const platform::Vector3 s = platform::Camera::main()->WorldToScreenPoint(world);
    return {s.x, static_cast<float>(platform::Screen::height()) - s.y};
  }

  // The pixels two pictures differ in: how many, and how far the farthest
  // lies from a point.
  struct Difference {
    int count = 0;
    float reach = 0;
  };
  static Difference Compare(const Surface& a, const Surface& b, platform::Vector2 around) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.GetPixel(x, y) != b.GetPixel(x, y)) {
          ++d.count;
          d.reach = std::max(d.reach, std::hypot(static_cast<float>(x) + 0.5f - around.x,
                                                 static_cast<float>(y) + 0.5f - around.y));
        }
    return d;
  }

  // A label's part of the picture: drawn with and without it, the two differ
  // only near where it stands.
  static void ExpectDrawnWhereItStands(platform::Text* label, const std::string& file) {
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->gameObject()->activeInHierarchy()) << file;
    ASSERT_FALSE(label->text.empty()) << file;
    const Surface with = Draw(file + ".png");
    label->gameObject()->SetActive(false);
    const Surface without = Draw(file + "-without.png");
    label->gameObject()->SetActive(true);
    const Difference d = Compare(with, without, PixelOf(label->transform()->position()));
    EXPECT_GE(d.count, 8 * static_cast<int>(label->text.size())) << file << ": \"" << label->text << "\" draws no pixels";
    EXPECT_LE(d.reach, 40.0f) << file << ": \"" << label->text << "\" draws away from where it stands";
  }

  static constexpr const char* kOwnTen = "AD 2D 3D 5C 6C 7C 8H 8S 8D KS";

  // A label's solid pixels (found by drawing it once in pure red) as drawn,
  // against what they cover: how many there are, how many read at 3:1 or
  // more, and the box they fill on the picture.
  struct Reading {
    int glyphs = 0, legible = 0;
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  };
  static Reading Read(platform::Text* label, const std::string& file) {
    auto luminance = [](platform::Color32 c) {
      auto lin = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
      };
      return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    };
    const Surface with = Draw(file + ".png");
    const platform::Color own = label->color;
    label->color = platform::Color(1, 0, 0, own.a);
    const Surface red = Draw(file + "-red.png");
    label->color = own;
    label->SetEnabled(false);
    const Surface without = Draw(file + "-without.png");
    label->SetEnabled(true);
    Reading r;
    for (int y = 0; y < with.height(); ++y)
      for (int x = 0; x < with.width(); ++x) {
        const platform::Color32 m = red.GetPixel(x, y);
        // Red even where a dimming darkens it.
        if (m == without.GetPixel(x, y) || m.r < 60 || m.g * 4 > m.r || m.b * 4 > m.r) continue;
        ++r.glyphs;
        const double la = luminance(with.GetPixel(x, y)), lb = luminance(without.GetPixel(x, y));
        r.legible += (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05) >= 3.0;
        r.left = std::min(r.left, x), r.right = std::max(r.right, x);
        r.top = std::min(r.top, y), r.bottom = std::max(r.bottom, y);
      }
    return r;
  }

  // The table under the dimming darkens while the result rows above it keep
  // their brightness: the middle of each row's first card and the felt, drawn
  // with the dimming layer shown and hidden.
  static void ExpectRowsAboveTheDimming(const std::string& file) {
    GinFade* fade = ResourceContainer::Get<GinFade>();
    GinResult* result = ResourceContainer::Get<GinResult>();
    ASSERT_TRUE(fade && fade->fade && result);
    ASSERT_NEAR(fade->fade->color.a, 0.6f, 1e-3f) << file;
    const Surface dimmed = Draw(file + ".png");
    fade->fade->gameObject()->SetActive(false);
    const Surface bare = Draw(file + "-undimmed.png");
    fade->fade->gameObject()->SetActive(true);
    // The brightest pixel around the middle of each row's cards (a meld's
    // face; deadwood is tinted grey): as bright with the dimming as without.
    auto brightest = [](const Surface& picture, platform::Transform* row) {
      int most = 0;
      for (int i = 0; i < row->childCount(); ++i) {
        const platform::Vector2 at = PixelOf(row->GetChild(i)->position());
        for (int y = static_cast<int>(at.y) - 8; y <= static_cast<int>(at.y) + 8; ++y)
          for (int x = static_cast<int>(at.x) - 8; x <= static_cast<int>(at.x) + 8; ++x) {
            const platform::Color32 c = picture.GetPixel(x, y);
            most = std::max(most, c.r + c.g + c.b);
          }
      }
      return most;
    };
    for (platform::Transform* row : {result->myCardTrans.get(), result->otherCardTrans.get()}) {
      ASSERT_GT(row->childCount(), 0) << file;
      const int lit = brightest(bare, row);
      EXPECT_GT(lit, 3 * 200) << file << ": no card face in the row";
      EXPECT_EQ(brightest(dimmed, row), lit) << file << ": the result row is dimmed";
    }
    // The felt at the screen's left edge, beside the seats.
    const platform::Color32 felt = bare.GetPixel(8, dimmed.height() / 2);
    EXPECT_LE(dimmed.GetPixel(8, dimmed.height() / 2).g * 2, felt.g) << file << ": the table is not dimmed";
  }
};

TEST_F(GinCardOpenDrawTest, WorldTextDrawsWhereItStandsAndTheDimmingDarkensTheFelt) {
  if (!platform::render::Fonts::Instance().available()) GTEST_SKIP() << "no font on this machine";
  PlayTheDeal(kOwnTen);
  GinBoard* board = ResourceContainer::Get<GinBoard>();
  ASSERT_NE(board, nullptr);
  // The deck badge counts the deck after the first discard.
  ASSERT_NE(board->deckCardCountText.get(), nullptr);
  EXPECT_EQ(board->deckCardCountText->text, "31");
  ExpectDrawnWhereItStands(board->deckCardCountText.get(), "gin-deck-badge");

  // The card open: each deadwood card's point stands over it before it flies into the sum.
  Send(BothOpened());
  GinResult* result = ResourceContainer::Get<GinResult>();
  ASSERT_NE(result, nullptr);
  platform::Text* point = nullptr;
  auto shownPoint = [&] {
    for (auto* labels : {&result->myDeadWoodPointTexts, &result->otherDeadWoodPointTexts})
      for (auto& ref : *labels)
        if (platform::Text* t = ref.get(); t && t->gameObject()->activeInHierarchy() && !t->text.empty()) {
          point = t;
          return true;
        }
    return false;
  };
  ASSERT_LT(FramesUntil(shownPoint, 900), 900) << "no deadwood point shows";
  ExpectDrawnWhereItStands(point, "gin-deadwood-point");

  // Once open, the table is dimmed: every pixel of felt that shows without
  // the dimming layer is darker with it.
  Settle();
  GinFade* fade = ResourceContainer::Get<GinFade>();
  ASSERT_TRUE(fade && fade->fade);
  EXPECT_TRUE(fade->fade->sprite.empty()) << "the dimming layer is an image with no picture";
  ASSERT_NEAR(fade->fade->color.a, 0.6f, 1e-3f);
  const Surface dimmed = Draw("gin-card-open.png");
  fade->fade->gameObject()->SetActive(false);
  const Surface bare = Draw("gin-card-open-undimmed.png");
  fade->fade->gameObject()->SetActive(true);
  int felt = 0, darker = 0;
  for (int y = 0; y < bare.height(); ++y)
    for (int x = 0; x < bare.width(); ++x) {
      const platform::Color32 c = bare.GetPixel(x, y);
      if (!(c.g > c.r + 30 && c.g > c.b + 30 && c.g > 60)) continue;
      ++felt;
      darker += dimmed.GetPixel(x, y).g * 2 <= c.g;
    }
  ASSERT_GT(felt, bare.width() * bare.height() / 4) << "the felt shows on most of the screen";
  EXPECT_GE(darker, felt * 9 / 10) << "the dimming leaves the felt as bright as before";
  ExpectRowsAboveTheDimming("gin-card-open-rows");
}

// The deck's count reads: digits at least 12 px high, at 3:1 or more over
// their badge, and inside the badge's picture.
TEST_F(GinCardOpenDrawTest, TheDeckCountReadsInsideItsBadge) {
  if (!platform::render::Fonts::Instance().available()) GTEST_SKIP() << "no font on this machine";
  PlayTheDeal(kOwnTen);
  GinBoard* board = ResourceContainer::Get<GinBoard>();
  ASSERT_TRUE(board && board->deckCardCountText && board->deckCardCountBG);
  ASSERT_EQ(board->deckCardCountText->text, "31");
  const Reading r = Read(board->deckCardCountText.get(), "gin-deck-count");
  ASSERT_GT(r.glyphs, 20) << "the count draws nothing";
  EXPECT_GE(r.legible, r.glyphs * 9 / 10) << "the count is lost in its badge";
  EXPECT_GE(r.bottom - r.top + 1, 12) << "the count is too small to read";
  // The badge's picture on the screen, from its drawn size round its centre.
  platform::SpriteRenderer* badge = board->deckCardCountBG.get();
  const platform::Vector3 c = badge->transform()->position();
  const platform::Vector3 half{badge->size.x / 2 * badge->transform()->lossyScale().x,
                               badge->size.y / 2 * badge->transform()->lossyScale().y, 0};
  const platform::Vector2 a = PixelOf(c - half), b = PixelOf(c + half);
  EXPECT_GE(r.left, std::min(a.x, b.x)) << "the count runs out of its badge on the left";
  EXPECT_LE(r.right, std::max(a.x, b.x)) << "the count runs out of its badge on the right";
  EXPECT_GE(r.top, std::min(a.y, b.y)) << "the count runs out of its badge at the top";
  EXPECT_LE(r.bottom, std::max(a.y, b.y)) << "the count runs out of its badge at the bottom";
}

// While the result shows over the dimmed table, both seats' nick and money
// read at 3:1 or more, as the result rows do.
TEST_F(GinCardOpenDrawTest, TheSeatsReadOverTheDimmedTable) {
  if (!platform::render::Fonts::Instance().available()) GTEST_SKIP() << "no font on this machine";
  PlayTheDeal(kOwnTen);
  Send(BothOpened());
  Settle();
  GinFade* fade = ResourceContainer::Get<GinFade>();
  ASSERT_TRUE(fade && fade->fade);
  ASSERT_NEAR(fade->fade->color.a, 0.6f, 1e-3f);
  int seats = 0;
  for (GamePlayer* view : ResourcePool::GetAll<GamePlayer>([](GamePlayer* p) { return !p->Nick().empty(); })) {
    ++seats;
    for (platform::Text* label : {view->lbNickname.get(), view->lbHave.get()}) {
      ASSERT_TRUE(label && label->gameObject()->activeInHierarchy());
      SCOPED_TRACE(view->Nick() + ": \"" + label->text + "\"");
      const Reading r = Read(label, "gin-result-seat-" + view->Nick() + "-" + label->gameObject()->name());
      ASSERT_GT(r.glyphs, 20) << "draws nothing";
      EXPECT_GE(r.legible, r.glyphs * 9 / 10) << "reads below 3:1 over the dimmed table";
    }
  }
  EXPECT_EQ(seats, 2);
}

// The board button names its action with the caption the table of looks
// gives it, and nothing else: each action's picture draws exactly its
// caption's letters (not the stand-in's names of picture or animation), at
// least 12 px high.
TEST_F(GinCardOpenDrawTest, TheBoardButtonNamesItsAction) {
  if (!platform::render::Fonts::Instance().available()) GTEST_SKIP() << "no font on this machine";
  BuildGin();
  Seat(Chairs(0));
  GinBoardBtn* btn = ResourceContainer::Get<GinBoardBtn>(GinBoardBtn::kId);
  ASSERT_NE(btn, nullptr);
  const auto glyphs = [] {
    platform::render::SceneRenderer renderer;
    renderer.Render();
    return renderer.stats().glyphs;
  };
  const int none = glyphs();
  const std::pair<Gin::E_BTN, std::string> actions[] = {
      {Gin::E_BTN::KNOCK, "Knock"}, {Gin::E_BTN::GIN, "Gin"}, {Gin::E_BTN::PASS, "Pass"}, {Gin::E_BTN::DONE, "Done"}};
  for (const auto& [action, caption] : actions) {
    SCOPED_TRACE(caption);
    btn->EnableBtn(action, true);
    Frames(2);
    Draw("gin-board-button-" + caption + ".png");
    EXPECT_EQ(glyphs() - none, static_cast<int>(caption.size()));
    btn->EnableBtn(Gin::E_BTN::NONE, false);
    Frames(2);
  }
}

// Entering a room in its result window lays the rows at once under the same
// dimming: they stay undimmed too.
TEST_F(GinCardOpenDrawTest, TheRowsLaidAtReEntryStayAboveTheDimming) {
  BuildGin();
  Seat(Chairs(0));
  R_43_GAMESTATE state;
  state.nSTEP = static_cast<int>(Gin::E_GAMESTEP::IS_RESULT_CARDOPEN);
  state.nDECK_COUNT = 21;
  const R_43_CARDOPEN open = BothOpened();
  int idx = 1;
  for (int serial = 0; serial < 2; ++serial) {
    st43_STATE_PLAYER p;
    p.stUSER.nSERIAL = serial;
    p.lGROUPS = open.lUSERS[static_cast<std::size_t>(serial)].lGROUPS;
    for (st43_GROUP& g : p.lGROUPS)
      for (stCARD& c : g.lCARDS) c.nIDX = idx++;
    state.lUSERSTATE.push_back(p);
  }
  Send(state);
  Frames(12);
  ExpectRowsAboveTheDimming("gin-reentry-rows");
}

}  // namespace
