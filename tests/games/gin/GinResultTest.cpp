// The end of a Gin round from the loopback room server under the test's frame
// clock: the card open (rows, deadwood counted into the sums, the gin mark,
// the dimming, a later card action fast-forwarding it), the row layout by the
// number of groups, the result with its three kinds and the coins, results
// missing a side, the room jackpot and the stop after it, and peer input the
// table does not know.

#include <gtest/gtest.h>

#include <algorithm>

#include "games/gin/GinGroups.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/coins/CoinEffManager.h"
#include "table/widgets/JackpotResult.h"
#include "tests/games/gin/GinResultFixture.h"

namespace gintest {
namespace {

using Gin::E_FINISH;
using Gin::E_GROUP;

bool Near(float a, float b) { return std::abs(a - b) < 1e-3f; }

// The x of each card of a row of groups of these sizes, as the board lays them.
std::vector<float> RowXs(const GinResult* r, const std::vector<int>& sizes) {
  float cardGap = r->disBtnCards;
  float groupGap = 1.5f;
  switch (sizes.size()) {
    case 1: cardGap = std::abs(r->leftCardXPos) * 2 / 9; break;
    case 2: groupGap = 2.7f; break;
    case 3: groupGap = 1.65f; break;
    case 4: groupGap = 1.35f; break;
    default: break;
  }
  std::vector<float> xs;
  float x = r->leftCardXPos;
  for (int n : sizes)
    for (int i = 0; i < n; ++i) {
      xs.push_back(x);
      x = std::min(x + (i + 1 == n ? groupGap : cardGap), std::abs(r->leftCardXPos));
    }
  return xs;
}

class GinCardOpenTest : public GinResultTest {
 protected:
  void SetUp() override {
    GinResultTest::SetUp();
    SeatBoth();
    DealOwn("3H 4H 5H 7C 7D 7S 9S 10S JS KD");
    MakeMeld({0, 1, 2}, E_GROUP::RUNS, 1);
    DealOther(10);
    platform::AudioRecorder::Clear();
    platform::Log::Clear();
  }
  // The own knock hand with a king whose point the server sent as 12, and
  // the opponent's gin.
  R_43_CARDOPEN KnockAgainstGin(bool opponentFirst) {
    st43_OPENDATA mine = Opened(0, {Group(1, E_GROUP::RUNS, "3H 4H 5H"), Group(2, E_GROUP::SETS, "7C 7D 7S"),
                                    Group(3, E_GROUP::NONE, "9S 10S JS KD", {9, 10, 10, 12})});
    st43_OPENDATA theirs = Opened(1,
                                  {Group(1, E_GROUP::RUNS, "2D 3D 4D 5D"), Group(2, E_GROUP::SETS, "8C 8H 8S"),
                                   Group(3, E_GROUP::SETS, "QC QD QH")},
                                  25);
    return opponentFirst ? CardOpen({theirs, mine}) : CardOpen({mine, theirs});
  }
};

// The own hand's cards carry the server's highlight flag, not a point (0
// here): the deadwood is counted from the points of the card open's records.
TEST_F(GinCardOpenTest, TheOwnDeadwoodCountsThePointsTheCardOpenSends) {
  for (GinCard* c : hand->cardList) c->info.nHIGHLIGHT = 0;
  Send(kCardOpen, KnockAgainstGin(false));
  SettleCards();
  EXPECT_EQ(result->myDeadWoodPoint, 39);
  EXPECT_EQ(result->myDeadWoodPointSumText->text, "39");
}

TEST_F(GinCardOpenTest, BothRowsAreLaidAndTheDeadwoodIsCountedIntoTheSums) {
  timer->SetTimer(GinTimer::MakeContainer(10000, 10000), false);
  other->knockSpine->gameObject()->SetActive(true);
  Send(kCardOpen, KnockAgainstGin(false));
  SettleCards();

  EXPECT_FALSE(timer->bOn) << "the turn timer stops";
  EXPECT_FALSE(Shown(other->knockSpine.get()));
  EXPECT_NEAR(ResourceContainer::Get<GinFade>()->fade->color.a, 0.6f, 1e-3f);
  EXPECT_TRUE(hand->cardList.empty());
  EXPECT_TRUE(hand->groupList.empty());
  EXPECT_TRUE(own->cardList.empty());
  EXPECT_TRUE(other->cardList.empty());

  // The own row: the hand's marker for meld 1, a new one for meld 2, the deadwood last.
  const std::vector<GinCard*> mine = Row(result->myCardTrans.get());
  EXPECT_EQ(Text(mine), "3H 4H 5H 7C 7D 7S 9S 10S JS KD");
  const std::vector<float> xs = Xs(mine), want = RowXs(result, {3, 3, 4});
  ASSERT_EQ(xs.size(), want.size());
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], want[i], 1e-3f) << i;
  for (std::size_t i = 0; i < mine.size(); ++i) {
    GinCard* c = mine[i];
    const bool deadwood = i >= 6;
    EXPECT_EQ(c->deadwoodEffing, deadwood) << i;
    EXPECT_EQ(c->spr->color == c->deadwoodColor, deadwood) << i;
    EXPECT_FALSE(c->CheckBackImage()) << i;
    EXPECT_EQ(c->hand, nullptr) << i;
    EXPECT_EQ(c->spr->sortingOrder, static_cast<int>(i) * 5 + 301) << i;
    EXPECT_TRUE(Near(c->transform()->localScale().x, c->resultCardScale.x)) << i;
  }
  const std::vector<GinCardGroup*> groups = ResourcePool::GetAll<GinCardGroup>();
  ASSERT_EQ(groups.size(), 2u);
  for (GinCardGroup* g : groups) {
    EXPECT_TRUE(g->bOnResult);
    EXPECT_EQ(g->hand, nullptr);
  }
  // 9 + 10 + 10 and the king's 12 counted as 10; the louder shot from 10 up.
  EXPECT_EQ(result->myDeadWoodPoint, 39);
  EXPECT_EQ(result->myDeadWoodPointSumText->text, "39");
  EXPECT_EQ(Plays("E_DEADWOODSHOT"), 1);
  EXPECT_EQ(Plays("E_DEADWOODSHOT10"), 3);
  EXPECT_EQ(Plays("E_FIRSTDEADWOODCARDMOVE"), 1);
  EXPECT_EQ(Plays("E_RESULTCARDMOVE"), 20);
  for (auto& label : result->myDeadWoodPointTexts) EXPECT_FALSE(Shown(label.get())) << "labels flew into the sum";
  EXPECT_TRUE(Near(result->myDeadWoodPointSumText->transform()->localScale().x, 1));

  // The opponent's gin: its hidden cards shown face up, an empty sum and the gin mark.
  const std::vector<GinCard*> theirs = Row(result->otherCardTrans.get());
  EXPECT_EQ(Text(theirs), "2D 3D 4D 5D 8C 8H 8S QC QD QH");
  for (std::size_t i = 0; i < theirs.size(); ++i) {
    EXPECT_NEAR(Alpha(theirs[i]), 1.0f, 1e-3f) << i;
    EXPECT_FALSE(theirs[i]->CheckBackImage()) << i;
    EXPECT_EQ(theirs[i]->spr->sortingOrder, static_cast<int>(i) * 5 + 151) << i;
  }
  EXPECT_EQ(result->otherDeadWoodPointSumText->text, "");
  EXPECT_TRUE(Shown(result->otherGinPointSpine.get()));
  EXPECT_EQ(Playing(result->otherGinPointSpine.get()), "1");
  EXPECT_NEAR(result->otherDeadWoodPointSumBGSpine->Skeleton().A(), 0.0f, 1e-3f);
  EXPECT_EQ(result->otherDeadWoodPoint, 0);
  EXPECT_FALSE(Shown(result->myGinPointSpine.get()));
}

TEST_F(GinCardOpenTest, SeatsOpenInMessageOrder) {
  Send(kCardOpen, KnockAgainstGin(true));
  // Once the own row has its first card, the opponent's row is complete.
  ASSERT_LT(FramesUntil([&] { return !Row(result->myCardTrans.get()).empty(); }, 600), 600);
  EXPECT_TRUE(Shown(result->otherGinPointSpine.get()));
  EXPECT_EQ(Row(result->otherCardTrans.get()).size(), 10u);
  SettleCards();
  EXPECT_EQ(result->myDeadWoodPoint, 39);
}

TEST_F(GinCardOpenTest, ALaterCardActionCompletesTheOpenAndTheDimmingAtOnce) {
  Send(kCardOpen, KnockAgainstGin(false));
  Frames(3);
  ASSERT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
  ASSERT_LT(ResourceContainer::Get<GinFade>()->fade->color.a, 0.6f);
  Kelvane::ActionPlayer::Play(std::make_shared<Gin_Group_Auto::Action>(R_43_GROUP_AUTO{}));
  Frames(2);
  EXPECT_NEAR(ResourceContainer::Get<GinFade>()->fade->color.a, 0.6f, 1e-3f);
  // The rest runs through without waiting out the show's times.
  ASSERT_LT(FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 120), 120);
  Frames(2);
  EXPECT_EQ(Row(result->myCardTrans.get()).size(), 10u);
  EXPECT_EQ(Row(result->otherCardTrans.get()).size(), 10u);
}

// ---- The row layout ---------------------------------------------------------------------------

// With the table's own row values a meld's cards lie closer together than
// the melds lie apart, for every count of groups whose gap the row sets, and
// each card shows enough of itself to be read (9 screen pixels to the world
// unit); the row stays on screen.
TEST_F(GinResultTest, TheMeldsOfARowStandApart) {
  SeatBoth();
  const std::vector<std::vector<st43_GROUP>> rows = {
      {Group(1, E_GROUP::RUNS, "AD 2D 3D 4D 5D"), Group(2, E_GROUP::RUNS, "6S 7S 8S 9S 10S")},
      {Group(1, E_GROUP::RUNS, "AH 2H 3H"), Group(2, E_GROUP::SETS, "9C 9D 9S"), Group(3, E_GROUP::RUNS, "4S 5S 6S 7S")},
      {Group(1, E_GROUP::RUNS, "AH 2H 3H"), Group(2, E_GROUP::SETS, "9C 9D 9S"), Group(3, E_GROUP::SETS, "KC KD KS"),
       Group(4, E_GROUP::NONE, "5C", {5})},
  };
  for (const auto& groups : rows) {
    SCOPED_TRACE(std::to_string(groups.size()) + " groups");
    result->Clear();
    for (GinCard* c : Row(result->otherCardTrans.get())) c->Back();
    result->SetResultCardsInstant(other, groups, false);
    const std::vector<GinCard*> row = Row(result->otherCardTrans.get());
    float widest = 0, narrowest = 1e9f;
    std::size_t at = 0;
    for (std::size_t g = 0; g < groups.size(); ++g)
      for (std::size_t i = 0; i < groups[g].lCARDS.size(); ++i, ++at) {
        if (at + 1 >= row.size()) continue;
        const float gap = row[at + 1]->transform()->position().x - row[at]->transform()->position().x;
        if (i + 1 < groups[g].lCARDS.size()) {
          widest = std::max(widest, gap);
          EXPECT_GE(gap * 9.0f, 20.0f) << "card " << at << " shows too little of itself";
        } else {
          narrowest = std::min(narrowest, gap);
        }
      }
    EXPECT_LT(widest, narrowest) << "a meld's cards lie as far apart as the melds";
    // A card is 5 units wide at its scale: the next meld starts clear of it.
    ASSERT_FALSE(row.empty());
    EXPECT_GE(narrowest, 5.0f * row[0]->transform()->lossyScale().x + 0.5f) << "two melds touch";
    for (GinCard* c : row) {
      const float half = 2.5f * c->transform()->lossyScale().x;
      EXPECT_LE(std::abs(c->transform()->position().x) + half, 71.0f) << c->gameObject()->name();
    }
  }
}

TEST_F(GinResultTest, TheInstantRowLaysEachLayoutCase) {
  SeatBoth();
  struct Case {
    const char* name;
    std::vector<st43_GROUP> groups;
    bool gin;
    float disBtnCards;
    std::vector<int> sizes;
    const char* sum;  // the sum label
    int counted;      // otherDeadWoodPoint
  };
  const Case cases[] = {
      {"one group spans the row", {Group(1, E_GROUP::RUNS, "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D")}, false, 2.6f, {10}, "0",
       0},
      {"five groups keep the gap 1.5",
       {Group(1, E_GROUP::SETS, "2C 2D"), Group(2, E_GROUP::SETS, "3C 3D"), Group(3, E_GROUP::SETS, "4C 4D"),
        Group(4, E_GROUP::SETS, "5C 5D"), Group(5, E_GROUP::SETS, "6C 6D")},
       false, 2.6f, {2, 2, 2, 2, 2}, "0", 0},
      {"cards past the bound stack there",
       {Group(1, E_GROUP::RUNS, "AS 2S 3S 4S 5S"), Group(2, E_GROUP::RUNS, "6S 7S 8S 9S 10S")}, false, 8.0f, {5, 5},
       "0", 0},
      {"the deadwood sum limits each point",
       {Group(1, E_GROUP::RUNS, "AH 2H 3H"), Group(2, E_GROUP::NONE, "KC 3C", {12, 3})}, false, 2.6f, {3, 2}, "13",
       13},
      {"a gin shows its mark", {Group(1, E_GROUP::RUNS, "AH 2H 3H 4H 5H"), Group(2, E_GROUP::SETS, "9C 9D 9S")},
       true, 2.6f, {5, 3}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    result->disBtnCards = c.disBtnCards;
    result->SetResultCardsInstant(other, c.groups, c.gin);
    const std::vector<GinCard*> row = Row(result->otherCardTrans.get());
    const std::vector<float> xs = Xs(row), want = RowXs(result, c.sizes);
    ASSERT_EQ(xs.size(), want.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], want[i], 1e-3f) << i;
    for (float x : xs) EXPECT_LE(x, std::abs(result->leftCardXPos) + 1e-3f);
    EXPECT_EQ(result->otherDeadWoodPointSumText->text, c.sum);
    EXPECT_EQ(result->otherDeadWoodPoint, c.counted);
    EXPECT_EQ(Shown(result->otherGinPointSpine.get()), c.gin);
    EXPECT_TRUE(Shown(result->otherDeadWoodPointSumBGSpine.get()));
    EXPECT_NEAR(result->otherDeadWoodPointSumBGSpine->Skeleton().A(), c.gin ? 0.0f : 1.0f, 1e-3f);
    for (GinCard* card : row) {
      const bool deadwood = card->groupType == E_GROUP::DEADWOOD;
      EXPECT_EQ(card->deadwoodEffing, deadwood);
      EXPECT_EQ(card->spr->color == card->deadwoodColor, deadwood);
    }
    // Between rounds: the board and the pools are cleared.
    result->Clear();
    ResourcePool::ClearAll<GinCard>();
    Frames(1);
  }
}

// ---- The result -----------------------------------------------------------------------------------

TEST_F(GinResultTest, TheResultOfEachKindSendsThePointToTheLoserAndTheCoinsToTheWinner) {
  SeatBoth();
  struct Case {
    const char* name;
    st43_WINLOSE winner, loser;
    int winPos, losePos;
    const char* central;
    bool undercut, gin;
  };
  const Case cases[] = {
      {"a knock", WinLose(0, 2, 2, 0, 100, 1100), WinLose(1, 3, 0, 0, -100, 900), 0, 2, "num_pad_start", false,
       false},
      {"an undercut", WinLose(1, 2, 0, 0, 250, 1250), WinLose(0, 3, 2, 10, -250, 750), 2, 0, "num_pad_bonus", true,
       false},
      {"a gin", WinLose(0, 2, 3, 25, 4000, 5000), WinLose(1, 3, 0, 0, -4000, 0), 0, 2, "num_pad_start", false, true},
      {"a gin without its points is a plain win", WinLose(1, 2, 3, 0, 100, 1100), WinLose(0, 3, 0, 0, -100, 900),
       2, 0, "num_pad_start", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Config::setInt(CONFIGIDX::GIN_GUIDE, 3);
    platform::AudioRecorder::Clear();
    result->myGinPointSpine->gameObject()->SetActive(c.winPos == 0 && c.gin);
    GinPlayerPos* win = GinPlayerPos::At(c.winPos);
    GinPlayerPos* lose = GinPlayerPos::At(c.losePos);
    Send(kResult, Result({c.loser, c.winner}, 30));
    SettleCards();

    EXPECT_EQ(Config::getInt(CONFIGIDX::GIN_GUIDE), 4);
    EXPECT_EQ(result->pointSum, 30);
    EXPECT_EQ(Playing(result->deadWoodPointSumBGSpine.get()), c.central);
    EXPECT_FALSE(Shown(result->myDeadWoodPointSumBGSpine.get()));
    EXPECT_FALSE(Shown(result->otherDeadWoodPointSumBGSpine.get()));
    EXPECT_FALSE(Shown(result->myGinPointSpine.get())) << "the winner's gin mark gives way to the result point";
    EXPECT_NEAR(result->deadWoodPointSumText->color.a, 0.0f, 1e-3f) << "the point faded as it flew";
    // The point lands on the loser, also when the own seat won.
    EXPECT_TRUE(Shown(lose->scoreText.get()));
    EXPECT_EQ(lose->scoreText->text, "30");
    EXPECT_NEAR(lose->scoreText->transform()->localPosition().y, lose->scoreTextUpHeight, 1e-3f);
    EXPECT_FALSE(Shown(win->scoreText.get()));
    EXPECT_EQ(Shown(lose->undercutSpine.get()), c.undercut);
    EXPECT_EQ(Shown(win->ginSpine.get()), c.gin);
    EXPECT_EQ(Shown(win->winSpine.get()), !c.gin) << "the win effect plays for a win without a gin";
    // Money: the loser's first, the coins, the winner's.
    EXPECT_EQ(lose->moneyText->text, GinPlayerPos::MoneyText(c.loser.stRESULTMONEY.ToInt64()));
    EXPECT_EQ(win->moneyText->text, GinPlayerPos::MoneyText(c.winner.stRESULTMONEY.ToInt64()));
    EXPECT_EQ(GamePlayer::Shown(c.losePos)->Have(), c.loser.stHAVEMONEY.stHAVEMONEY.ToInt64());
    EXPECT_EQ(GamePlayer::Shown(c.winPos)->Have(), c.winner.stHAVEMONEY.stHAVEMONEY.ToInt64());
    EXPECT_EQ(Plays("E_LV1BET"), 1) << "one coin flight";
    EXPECT_EQ(Plays(c.winPos == 0 ? (c.gin ? "E_GINWIN" : "E_GIN_WIN") : "E_GIN_LOSE"), 1);
    EXPECT_EQ(Plays("E_SCOREMOVE"), 1);
    for (GinPlayerPos* seat : {own, other}) seat->Clear();
    result->Clear();
    Frames(30);
  }
  EXPECT_FALSE(platform::Log::Contains("is exhausted"));
}

// A graphic's rectangle on the screen, through its canvas's camera.
platform::Rect ScreenRect(const platform::Graphic* g) {
  platform::Vector3 c[4];
  g->rectTransform()->GetWorldCorners(c);
  const platform::Canvas* canvas = g->GetComponentInParent<platform::Canvas>(true);
  const platform::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  const platform::Camera* camera =
      root && root->renderMode != platform::RenderMode::ScreenSpaceOverlay ? root->worldCamera.get() : nullptr;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const platform::Vector3& corner : c) {
    const platform::Vector2 p = platform::RectTransformUtility::WorldToScreenPoint(camera, corner);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return platform::Rect::MinMaxRect(x0, y0, x1, y1);
}

// After the result each seat's texts stand apart: the risen point and the
// money of the round, and the seat view's photo, nick and money held. Once
// with the own seat winning, once losing.
TEST_F(GinResultTest, TheResultTextsOfBothSeatsStandApart) {
  SeatBoth();
  for (const bool ownWins : {true, false}) {
    SCOPED_TRACE(ownWins ? "own win" : "own loss");
    const st43_WINLOSE winner = ownWins ? WinLose(0, 2, 2, 0, 1600, 51600) : WinLose(1, 2, 2, 0, 1600, 41600);
    const st43_WINLOSE loser = ownWins ? WinLose(1, 3, 0, 0, -1600, 38400) : WinLose(0, 3, 0, 0, -1600, 48400);
    Send(kResult, Result({loser, winner}, 16));
    SettleCards();
    for (int position : {0, 2}) {
      SCOPED_TRACE("position " + std::to_string(position));
      GinPlayerPos* seat = GinPlayerPos::At(position);
      GamePlayer* panel = GamePlayer::Shown(position);
      ASSERT_TRUE(seat && panel);
      struct Label {
        const char* name;
        const platform::Graphic* graphic;
      };
      const Label labels[] = {{"point", seat->scoreText.get()}, {"money", seat->moneyText.get()},
                              {"photo", panel->photoUnder.get()}, {"nick", panel->lbNickname.get()},
                              {"money held", panel->lbHave.get()}};
      auto visible = [](const platform::Graphic* g) {
        return g && g->gameObject()->activeInHierarchy() && g->color.a > 0.0f;
      };
      ASSERT_TRUE(visible(seat->moneyText.get()));
      for (std::size_t i = 0; i < std::size(labels); ++i)
        for (std::size_t j = i + 1; j < std::size(labels); ++j) {
          if (!visible(labels[i].graphic) || !visible(labels[j].graphic)) continue;
          if (std::string(labels[i].name) == "point" && std::string(labels[j].name) == "photo") continue;
          if (std::string(labels[i].name) == "money" && std::string(labels[j].name) == "photo") continue;
          EXPECT_FALSE(ScreenRect(labels[i].graphic).Overlaps(ScreenRect(labels[j].graphic)))
              << labels[i].name << " over " << labels[j].name;
        }
    }
    for (GinPlayerPos* seat : {own, other}) seat->Clear();
    result->Clear();
    Frames(30);
  }
}

TEST_F(GinResultTest, TheGuideCounterStopsAtEleven) {
  SeatBoth();
  for (const auto& [before, after] : std::vector<std::pair<int, int>>{{0, 1}, {10, 11}, {11, 11}}) {
    Config::setInt(CONFIGIDX::GIN_GUIDE, before);
    Send(kResult, Result({WinLose(0, 2, 2, 0, 100, 1100), WinLose(1, 3, 0, 0, -100, 900)}, 10));
    SettleCards();
    EXPECT_EQ(Config::getInt(CONFIGIDX::GIN_GUIDE), after) << before;
  }
}

TEST_F(GinResultTest, AResultMissingASideSettlesThePresentSide) {
  SeatBoth();
  struct Case {
    const char* name;
    st43_WINLOSE row;
    int position;
    bool scored;  // the result point lands here
    const char* logged;
  };
  const Case cases[] = {
      {"no winner", WinLose(1, 3, 2, 0, -100, 900), 2, true, "names no winner"},
      {"no loser", WinLose(0, 2, 2, 0, 100, 1100), 0, false, "names no loser"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::AudioRecorder::Clear();
    platform::Log::Clear();
    Send(kResult, Result({c.row}, 20));
    SettleCards();
    GinPlayerPos* seat = GinPlayerPos::At(c.position);
    EXPECT_EQ(GamePlayer::Shown(c.position)->Have(), c.row.stHAVEMONEY.stHAVEMONEY.ToInt64());
    EXPECT_EQ(seat->moneyText->text, GinPlayerPos::MoneyText(c.row.stRESULTMONEY.ToInt64()));
    EXPECT_EQ(Shown(seat->scoreText.get()), c.scored);
    EXPECT_EQ(Plays("E_LV1BET"), 0) << "no coins without both sides";
    EXPECT_TRUE(platform::Log::Contains(c.logged));
    for (GinPlayerPos* s : {own, other}) s->Clear();
    result->Clear();
    Frames(30);
  }
}

TEST_F(GinResultTest, AResultForASeatWithoutAPanelStillSettlesTheOtherSeat) {
  R_ID_CHAIRSTATE pk;
  pk.lCHAIRS = {Chair(0, "me"), Chair(1, "p1", 0)};
  Send(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE), pk);
  platform::Log::Clear();
  Send(kResult, Result({WinLose(0, 2, 2, 0, 100, 1100), WinLose(1, 3, 0, 0, -100, 900)}, 12));
  SettleCards();
  EXPECT_TRUE(platform::Log::Contains("position 2, where no player sits"));
  EXPECT_EQ(GamePlayer::Shown(0)->Have(), 1100);
  EXPECT_EQ(own->moneyText->text, "+100");
  EXPECT_EQ(other->scoreText->text, "12") << "the point still lands on the loser's seat";
}

// ---- The room jackpot -------------------------------------------------------------------------------

R_ID_RESULTJACKPOT Jackpot(int serial, std::int64_t gold, std::int64_t total, std::int64_t have) {
  R_ID_RESULTJACKPOT j;
  j.nTO_POS = serial;
  j.stJACKPOTMONEY = stINT64::FromInt64(gold);
  j.stRESULTTOTAL = stINT64::FromInt64(total);
  j.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(have);
  j.stHAVEMONEY.stGAPMONEY = stINT64::FromInt64(total);
  return j;
}

TEST_F(GinResultTest, TheRoomJackpotRollsTheSeatsResultToItsTotalThenTheStopClearsTheTable) {
  SeatBoth();
  result->SetResultCardsInstant(other, {Group(1, E_GROUP::RUNS, "AH 2H 3H"), Group(2, E_GROUP::NONE, "9C", {9})},
                                false);
  Send(kResult, Result({WinLose(0, 2, 2, 0, 100, 1100), WinLose(1, 3, 0, 0, -100, 900)}, 9));
  SettleCards();
  ASSERT_EQ(own->moneyText->text, "+100");

  Send(kJackpot, Jackpot(0, 5000, 5100, 6100));
  EXPECT_TRUE(Kelvane::ActionPlayer::IsPlaying("ResultJackpot"));
  EXPECT_TRUE(JackpotResult::Find()->gameObject()->activeInHierarchy());
  ASSERT_LT(FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("ResultJackpot"); }, 60 * 30), 60 * 30);
  EXPECT_EQ(own->resultMoney, 5100);
  EXPECT_EQ(own->moneyText->text, GinPlayerPos::MoneyText(5100));

  Send(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_GAMESTEP), Step(0, 1000));
  Frames(3);
  EXPECT_TRUE(ResourcePool::GetAll<GinCard>().empty());
  EXPECT_TRUE(Row(result->otherCardTrans.get()).empty());
  EXPECT_EQ(result->otherDeadWoodPoint, 0);
  for (auto* panel : {result->myDeadWoodPointSumBGSpine.get(), result->otherDeadWoodPointSumBGSpine.get(),
                      result->deadWoodPointSumBGSpine.get()}) {
    EXPECT_FALSE(Shown(panel));
    EXPECT_NEAR(panel->transform()->localPosition().x, result->deadWoodPointSumBGDefaultXPos, 1e-3f);
  }
  for (auto& eff : result->otherCardEffSpines) EXPECT_FALSE(Shown(eff.get()));
  EXPECT_FALSE(Shown(own->moneyText.get()));
  EXPECT_FALSE(Shown(other->scoreText.get()));
}

TEST_F(GinResultTest, AJackpotForASeatWithoutAPanelIsSkippedWithALog) {
  R_ID_CHAIRSTATE pk;
  pk.lCHAIRS = {Chair(0, "me"), Chair(1, "p1", 0)};
  Send(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE), pk);
  platform::Log::Clear();
  Send(kJackpot, Jackpot(1, 5000, 5100, 6100));
  Frames(3);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("ResultJackpot"));
  EXPECT_FALSE(JackpotResult::Find()->gameObject()->activeInHierarchy());
  EXPECT_TRUE(platform::Log::Contains("where no player sits"));
}

// ---- Peer input --------------------------------------------------------------------------------------

TEST_F(GinCardOpenTest, PeerInputTheTableDoesNotKnowIsSkippedWithAWarning) {
  struct Case {
    const char* name;
    R_43_CARDOPEN pk;
    const char* logged;
    std::size_t otherRow;
  };
  st43_GROUP unknown = Group(1, E_GROUP::RUNS, "2D 3D 4D");
  unknown.lCARDS[1].nNO = 14;
  const Case cases[] = {
      {"a serial without a seat", CardOpen({Opened(7, {Group(1, E_GROUP::RUNS, "2D 3D 4D")})}), "which has no seat",
       0},
      {"an unknown card", CardOpen({Opened(1, {unknown})}), "unknown card", 2},
      {"a row past its ten positions",
       CardOpen({Opened(1, {Group(1, E_GROUP::NONE, "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD")})}), "row position 10",
       11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (other->cardList.size() < 11) DealOther(11 - static_cast<int>(other->cardList.size()));
    platform::Log::Clear();
    Send(kCardOpen, c.pk);
    SettleCards();
    EXPECT_TRUE(platform::Log::Contains(c.logged));
    EXPECT_EQ(Row(result->otherCardTrans.get()).size(), c.otherRow);
    for (GinCard* card : Row(result->otherCardTrans.get())) card->Back();
    result->Clear();
    Frames(2);
  }
}

}  // namespace
}  // namespace gintest
