// The Capsa Banting seats: the chair state seats every chair on the seat views
// and the table's seat parts, a chair change plays the arrival or the
// departure of one seat, and chairs the table has no seat for are skipped.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/games/banting/BantingTableFixture.h"

namespace {

using namespace bantingtest;

class BantingSeatsTest : public BantingTableTest {
 protected:
  void SetUp() override {
    BantingTableTest::SetUp();
    BuildBanting();
  }
  static platform::Vector3 Shown(int p) { return GameUserPosition::At(p)->userPos->position(); }
  static platform::Vector3 Hidden(int p) { return GameUserPosition::At(p)->hideUserPos->position(); }
  static platform::Vector3 AnchorAt(const std::string& id) {
    const ResourceContainer::TypeTable* table = ResourceContainer::GetAllByID(id);
    for (const auto& [type, object] : *table)
      if (auto* t = dynamic_cast<platform::Transform*>(object.get())) return t->position();
    return {};
  }
};

TEST_F(BantingSeatsTest, TheChairStateSeatsEveryChairByItsState) {
  // me in chair 2 (position 0); ann (3) at 1 plays the hand; bob (0) at 2 is
  // parked; cid (1) at 3 sits.
  Seat4(FourChairs(1, 3, 5, 1));
  EXPECT_EQ(GameUtils::st_maxPlayer, 4);
  EXPECT_EQ(GameUtils::st_mySerial, 2);
  EXPECT_EQ(Banting_ChairState::st_playerWinlosecache, (std::vector<int>{-1, -1, -1, -1}));
  EXPECT_EQ(Plays("M_GAMEIN"), 1);

  ASSERT_NE(View(0), nullptr);
  EXPECT_EQ(View(0)->Nick(), "me");
  EXPECT_EQ(View(0)->transform()->position(), Hidden(0)) << "the own player shows through the own seat part";
  // ... whose pad holds the own nick and money, on screen.
  const platform::Vector3 pad = Seat(0)->pad->transform()->position();
  const platform::Vector2 half = Seat(0)->pad->size * 0.5f;
  for (platform::Text* label : {View(0)->lbNickname.get(), View(0)->lbHave.get()}) {
    ASSERT_NE(label, nullptr);
    const platform::Vector3 at = label->transform()->position();
    EXPECT_LT(std::abs(at.x - pad.x), half.x) << label->text;
    EXPECT_LT(std::abs(at.y - pad.y), half.y) << label->text;
    EXPECT_LT(std::abs(at.y), 40.0f) << label->text << " lies off screen";
  }
  EXPECT_EQ(View(0)->lbNickname->text, "me");
  EXPECT_EQ(View(1)->Nick(), "ann");
  EXPECT_EQ(View(1)->transform()->position(), Shown(1));
  EXPECT_EQ(View(2)->transform()->position(), Hidden(2)) << "a parked chair waits at its hidden anchor";
  EXPECT_EQ(View(3)->transform()->position(), Shown(3));

  EXPECT_TRUE(Active(0));
  EXPECT_TRUE(Active(1));
  EXPECT_FALSE(Active(2));
  EXPECT_TRUE(Active(3));
  EXPECT_TRUE(Seat(1)->bPlaying);
  EXPECT_FALSE(Seat(3)->bPlaying);
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(AnchorAt("PlayerTimerPos" + std::to_string(p)), Shown(p)) << p;
    EXPECT_EQ(AnchorAt("PlayerUIEffPos" + std::to_string(p)), Shown(p)) << p;
  }

  // The leave mark sits on the photo's other side at positions 0 and 1.
  auto markX = [](int p) { return View(p)->exit->transform()->localPosition().x; };
  EXPECT_LT(markX(1), 0.0f);
  EXPECT_GT(markX(3), 0.0f);

  // A second chair state refills the views already shown, lists no seat
  // twice and leaves the marks where they are.
  Seat4(FourChairs(1, 3, 5, 1));
  EXPECT_EQ(Main()->activePlayers.size(), 3u);
  EXPECT_EQ(GamePlayer::Shown(1)->Nick(), "ann");
  EXPECT_LT(markX(1), 0.0f);
  EXPECT_GT(markX(3), 0.0f);
}

TEST_F(BantingSeatsTest, ChairsWithoutASeatAreSkippedWithAWarning) {
  // Six chairs on a four-seat table: chairs 4 and 5 land on positions the
  // table has no seat for.
  R_ID_CHAIRSTATE six;
  six.lCHAIRS = {Chair(0, "me"), Chair(1, "ann"), Chair(2, "bob"), Chair(3, "cid"), Chair(4, "dan"), Chair(5, "eve")};
  platform::Log::Clear();
  Seat4(six);
  EXPECT_EQ(GameUtils::st_mySerial, 0);
  EXPECT_EQ(GamePlayer::OfNick("dan"), nullptr);
  EXPECT_EQ(GamePlayer::OfNick("eve"), nullptr);
  EXPECT_TRUE(Logged("serial 4"));
  EXPECT_TRUE(Logged("serial 5"));
  EXPECT_EQ(Main()->activePlayers.size(), 4u);
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty());

  // A chair change naming a serial beyond the chairs seats and unseats nobody.
  platform::Log::Clear();
  Deliver(R_ID_CHAIRMOD::kId, Change(Chair(255, ""), Chair(9, "zed")));
  Deliver(R_ID_CHAIRMOD::kId, Change(Chair(1, "ann"), Chair(9, "ann")));
  Drain();
  Frames(100);
  EXPECT_TRUE(Logged("serial 9"));
  EXPECT_EQ(GamePlayer::OfNick("zed"), nullptr);
  EXPECT_EQ(View(1)->Nick(), "ann");
  EXPECT_TRUE(Active(1));
}

// Chair changes at position 1 (chair 3): each case starts from ann seated
// there or the chair empty, plays its changes with the given frames between
// them, and ends with the view and the seat part as listed.
TEST_F(BantingSeatsTest, ChairChanges) {
  struct Change {
    int from;
    int to;
    std::string nick;
    int framesAfter;
  };
  struct Case {
    const char* name;
    bool annSeated;
    std::vector<Change> changes;
    std::string nickAt1;  // "" : nobody shown at position 1
    bool shownAt1;
    bool active1;
  };
  const Case cases[] = {
      {"a sit-down", false, {{255, 3, "eve", 120}}, "eve", true, true},
      {"a leave", true, {{3, -1, "ann", 120}}, "", false, false},
      {"a move between seats", true, {{0, 3, "bob", 120}}, "ann", true, true},
      {"out then in within the leave's second", true, {{3, 99, "ann", 20}, {255, 3, "eve", 180}}, "eve", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Seat4(FourChairs(1, c.annSeated ? 1 : 0));
    Frames(2);
    for (const Change& ch : c.changes) {
      Deliver(R_ID_CHAIRMOD::kId, BantingTableTest::Change(Chair(ch.from, ch.from == 3 ? ch.nick : ""),
                                                           Chair(ch.to, ch.to == 3 || ch.to == 0 ? ch.nick : "")));
      Drain();
      Frames(ch.framesAfter);
    }
    SettleOn("UserInAndOut1");
    GamePlayer* view = GamePlayer::Shown(1);
    EXPECT_EQ(view ? view->Nick() : "", c.nickAt1);
    // A vacated seat's view goes back to the pool, rather than waiting beside
    // the screen with a photo that takes taps.
    if (c.nickAt1.empty()) {
      EXPECT_EQ(view, nullptr);
    }
    if (view) {
      EXPECT_EQ(view->transform()->position() == Shown(1), c.shownAt1);
    }
    EXPECT_EQ(Active(1), c.active1);
    EXPECT_EQ(View(2)->Nick(), "bob") << "the other seats stay";
    // The next case starts from a fresh chair state.
    if (view && !c.annSeated) view->Clear();
  }
}

}  // namespace
