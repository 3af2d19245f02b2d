// The hand-rank display: the rank names, the own hand's label, the seat
// labels, the winning rank's picture with its sparkle marks, and the table
// helpers (seated or not, the broadcast to every implementer).

#include <gtest/gtest.h>

#include "platform/media/Particles.h"
#include "tests/games/holdem/HoldemTableFixture.h"

namespace {

using namespace holdemtest;

// Checks the hand-rank display from the rank number up to the labels, the board picture and its
// sparkle marks, together with the table helpers that broadcast to every live implementer of an
// interface. The helper tests need no table, while the others build one without seats and call the
// widgets directly instead of sending room messages. Widgets that exist once come from
// ResourceContainer and seat labels from ResourcePool, so a label test must also follow its return
// to the pool.
TEST(HoldemUtilTest, RankNamesAndHighCardForAnythingElse) {
  // Ranks 0 to 9 have their own names. Numbers on either side of that range, such as 10 and -1,
  // fall back to the name of rank 0.
  const std::pair<int, const char*> cases[] = {
      {0, "High Card"},   {1, "One Pair"},   {2, "Two Pair"},    {3, "Three Card"}, {4, "Straight"},
      {5, "Flush"},       {6, "Full House"}, {7, "Four Card"},   {8, "Straight F."}, {9, "Royal S.F."},
      {10, "High Card"},  {-1, "High Card"}, {99, "High Card"},
  };
  for (const auto& [rank, text] : cases) EXPECT_EQ(HoldemUtil::ToJokboString(rank), text) << rank;
}

TEST(HoldemUtilTest, TheBroadcastReachesEveryLiveImplementerInCreationOrder) {
  // Part never registers itself, so being reached at all depends on the IHoldemSpectator base
  // doing it. It logs its number for true and the negated number for false.
  struct Part : IHoldemSpectator {
    explicit Part(std::vector<int>& log, int n) : log_(log), n_(n) {}
    void SetSpectator(bool s) override { log_.push_back(s ? n_ : -n_); }
    std::vector<int>& log_;
    int n_;
  };
  // Declared before the parts because they hold a reference to it and must not outlive it.
  std::vector<int> log;
  auto a = std::make_unique<Part>(log, 1);
  auto b = std::make_unique<Part>(log, 2);
  auto c = std::make_unique<Part>(log, 3);
  // Destroying the middle part must take it off the list without disturbing the others, which
  // leaves 1 and 3 in creation order.
  b.reset();
  HoldemUtil::SendToInterface<IHoldemSpectator>(true);
  HoldemUtil::SendToInterface<IHoldemSpectator>(false);
  EXPECT_EQ(log, (std::vector<int>{1, 3, -1, -3}));
}

class HoldemJokboTest : public HoldemTableTest {
 protected:
  void SetUp() override {
    HoldemTableTest::SetUp();
    BuildHoldem(0);
  }
  static HoldemBoardJokbo* BoardRank() { return ResourceContainer::Get<HoldemBoardJokbo>(); }
  static HoldemMyJokbo* Mine() { return ResourceContainer::Get<HoldemMyJokbo>(); }
};

TEST_F(HoldemJokboTest, SeatedOnlyWithTheOwnSeatViewAndHiddenPartsAreReached) {
  EXPECT_FALSE(HoldemUtil::IsIPlayGame()) << "no seat view yet";
  // Serial 20 lies beyond the nine chairs, so the player only watches; serial 4 is a real chair.
  Seat(Chairs(9, 20));
  EXPECT_FALSE(HoldemUtil::IsIPlayGame()) << "a spectator";
  Seat(Chairs(9, 4));
  EXPECT_TRUE(HoldemUtil::IsIPlayGame());

  // The spectator switch reaches the bet panel even while it is hidden.
  HoldemButtonUI* ui = Panel();
  // The panel is switched off first to show that the broadcast does not skip inactive objects.
  // Otherwise a hidden panel could never be turned on again by the false call below.
  ui->gameObject()->SetActive(false);
  HoldemUtil::SendToInterface<IHoldemSpectator>(true);
  EXPECT_TRUE(Shown(ui->guide));
  HoldemUtil::SendToInterface<IHoldemSpectator>(false);
  EXPECT_TRUE(Shown(ui->gameObject()));
}

TEST_F(HoldemJokboTest, TheOwnLabelShowsARankAtOnceAndAHandNameOnlyAtTheReveal) {
  HoldemMyJokbo* mine = Mine();
  ASSERT_NE(mine, nullptr);
  // SetupHand already fills in the text and the gauge but keeps the label hidden; PlayAnimation is
  // what reveals it.
  mine->SetupHand("Pocket Aces", 0.9f);
  EXPECT_FALSE(Shown(mine->jokbo.get()));
  EXPECT_EQ(mine->jokbo->text, "Pocket Aces");
  EXPECT_FLOAT_EQ(mine->power->fillAmount(), 0.9f);
  mine->PlayAnimation();
  EXPECT_TRUE(Shown(mine->jokbo.get()));

  mine->SetupJokbo(EJokbo::_FLUSH, 0.5f);
  EXPECT_TRUE(Shown(mine->jokbo.get()));
  EXPECT_TRUE(Shown(mine->jokboBG.get()));
  EXPECT_EQ(mine->jokbo->text, "Flush");
  Frames(40);
  EXPECT_FLOAT_EQ(mine->jokboBG->transform()->localScale().x, 1.0f) << "the pad has unfolded";
  // Only the pad behind the text goes away; the rank itself stays readable.
  mine->TurnOffJokboPad();
  EXPECT_FALSE(Shown(mine->jokboBG.get()));
  EXPECT_TRUE(Shown(mine->jokbo.get()));

  mine->Clear();
  EXPECT_FALSE(Shown(mine->jokbo.get()));
  EXPECT_EQ(mine->jokbo->text, "");
  EXPECT_FLOAT_EQ(mine->power->fillAmount(), 0.0f);
  // Clear resets what is displayed but keeps the last rank, so _jokbo alone does not tell whether
  // a label is showing.
  EXPECT_EQ(mine->_jokbo, EJokbo::_FLUSH);
}

TEST_F(HoldemJokboTest, SeatLabelsFadeBackOrLeaveAtOnce) {
  HoldemJokboItem* label = ResourcePool::Pop<HoldemJokboItem>(EJokbo::_POKER);
  label->roomIdx = 3;
  EXPECT_EQ(label->jokboText->text, "Four Card");
  Frames(40);
  // It opens to its own world size, not to a scale of 1 (12 times larger).
  EXPECT_FLOAT_EQ(label->transform()->localScale().x, 0.08f);
  // Taken while the label is in use, so the later "one less" also proves that the second
  // InstantBack does not return it twice.
  const std::size_t inUse = ResourcePool::GetAll<HoldemJokboItem>().size();
  label->Back();
  // Back only starts the fade. The label is still visible after 3 frames, and after 20 more it is
  // hidden with its roomIdx reset to -1.
  Frames(3);
  EXPECT_TRUE(Shown(label)) << "still fading";
  Frames(20);
  EXPECT_FALSE(Shown(label));
  EXPECT_EQ(label->roomIdx, -1);
  label->InstantBack();  // already back: nothing
  EXPECT_EQ(ResourcePool::GetAll<HoldemJokboItem>().size(), inUse - 1);

  HoldemJokboItem* other = ResourcePool::Pop<HoldemJokboItem>(EJokbo::_TOP);
  other->InstantBack();
  EXPECT_FALSE(Shown(other));
}

TEST_F(HoldemJokboTest, TheWinningPictureAndItsSparkleMarks) {
  HoldemBoardJokbo* rank = BoardRank();
  ASSERT_NE(rank, nullptr);
  EffectParticleSet_03* fx = rank->jokboEffect.get();
  struct Case {
    const char* what;
    int jokbo;
    std::vector<stCARD> cards;
    std::string picture;
    bool sparkles;
    std::string first, second;
  };
  // The straight flush lists 13 between 9 and 11, so the highest card has to be searched for; its
  // marks are the suit and then that number. The pair shows its number as the only mark. The ace
  // has no number material as 1, yet the star still plays.
  const Case cases[] = {
      {"high card", 0, {Card(13, 1)}, "holdem_jokbo_0", false, "", ""},
      {"a rank past the list", 99, {Card(13, 1)}, "holdem_jokbo_0", false, "", ""},
      {"a king-high straight flush", 8, {Card(9, 4), Card(13, 4), Card(11, 4)}, "holdem_jokbo_8", true,
       "Holdem/Material/PARTICLE_D", "Holdem/Material/PARTICLE_13"},
      {"a pair of sevens", 1, {Card(7, 1), Card(7, 3)}, "holdem_jokbo_1", true, "Holdem/Material/PARTICLE_7", ""},
      {"an ace counts 1: no first mark", 3, {Card(1, 1)}, "holdem_jokbo_3", true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The effect is shared by all cases, so the rank, the running particles and both materials are
    // reset; otherwise a mark from the case before could satisfy this one.
    rank->GameClear();
    fx->EffAllStop();
    fx->rightMark->material = nullptr;
    fx->rightMark_02->material = nullptr;
    st38_RESULTANI winner;
    winner.nJOKBO = c.jokbo;
    winner.lJOKBOCARD = c.cards;
    rank->SetJokbo(winner);
    EXPECT_TRUE(Shown(rank));
    EXPECT_TRUE(rank->bIsJokboSet);
    EXPECT_EQ(rank->jokboImage->sprite, c.picture);
    EXPECT_EQ(fx->rightStar->isPlaying(), c.sparkles);
    const auto path = [](platform::ParticleSystemRenderer* r) { return r->material ? r->material->path() : ""; };
    EXPECT_EQ(path(fx->rightMark.get()), c.first);
    EXPECT_EQ(path(fx->rightMark_02.get()), c.second);
    auto* firstSystem = fx->rightMark->gameObject()->GetComponent<platform::ParticleSystem>();
    EXPECT_EQ(firstSystem->isPlaying(), c.sparkles && !c.first.empty()) << "a mark without a material stays off";
  }
  // Pair ranks sit lower on the board.
  EXPECT_FLOAT_EQ(rank->jokboImage->transform()->localPosition().y, 0.0f);
  rank->SetJokboImagePos(EJokbo::_ONEPAIR);
  EXPECT_FLOAT_EQ(rank->jokboImage->transform()->localPosition().y, rank->lowJokboImageYPos);

  // The loop left a rank set, so it has to be cleared before SetObject(true) can be seen to do
  // nothing.
  rank->GameClear();
  rank->SetObject(true);
  EXPECT_FALSE(Shown(rank)) << "nothing to show before a rank is set";
}

TEST_F(HoldemJokboTest, SparkleMarksTakeOnlyKnownMaterials) {
  EffectParticleSet_03* fx = ResourceContainer::Get<HoldemBoardJokbo>()->jokboEffect.get();
  struct Case {
    bool numberFirst;
    int number;
    std::string mark;
    bool second;
  };
  // The flag follows the second mark only. With the number first, "H" turns it on while "" and "X"
  // do not. With the mark first, 14 and 2 turn it on and 15 does not, and the unknown "Q" in first
  // place does not hold back the second.
  const Case cases[] = {
      {true, 5, "", false}, {true, 5, "H", true}, {true, 5, "X", false}, {false, 14, "D", true},
      {false, 15, "D", false}, {false, 2, "Q", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " " << c.mark);
    if (c.numberFirst) {
      fx->SetWinEffMark(c.number, c.mark);
    } else {
      fx->SetWinEffMark(c.mark, c.number);
    }
    EXPECT_EQ(fx->isOnoff_02, c.second);
  }
  EXPECT_EQ(EffectParticleSet_03::NumberMaterial(1), "");
  EXPECT_EQ(EffectParticleSet_03::NumberMaterial(14), "Holdem/Material/PARTICLE_14");
  // An unknown suit text yields no material instead of becoming part of a path.
  EXPECT_EQ(EffectParticleSet_03::SuitMaterial("../x"), "");

  fx->SetPos(101);
  // The two sides are mirrored around the centre, at 70 and -70.
  EXPECT_FLOAT_EQ(fx->rightStar->transform()->localPosition().x, 70);
  EXPECT_FLOAT_EQ(fx->leftMark_02->transform()->localPosition().x, -70);
}

}  // namespace
