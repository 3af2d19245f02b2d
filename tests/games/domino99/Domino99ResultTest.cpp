// The Domino99 result: ranks and money stored for the payout, the other
// seats' bones turned face up, every known hand shown, its voice once.

#include <gtest/gtest.h>

#include "games/domino99/Domino99Card.h"
#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Result.h"
#include "games/domino99/Domino99Score.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/RichText.h"
#include "tests/games/domino99/Domino99Fixture.h"

namespace {

using namespace Domino99;
using d99test::Bone;

class Domino99ResultTest : public d99test::Domino99TableTest {
 protected:
  void SetUp() override {
    Domino99TableTest::SetUp();
    BuildDomino99();
    GameUtils::st_maxPlayer = 7;
    GameUtils::st_mySerial = 0;
  }
  // A seated serial holding four bones face down.
  static Domino99_Player* Seat(int serial) {
    GamePlayerInitData data;
    data.nick = serial == 0 ? "me" : "p" + std::to_string(serial);
    data.serial = serial;
    data.roomIdx = GameUtils::ConvertToRoomIdx(serial);
    auto* player = ResourcePool::Pop<GamePlayer>(data)->gameObject()->GetComponent<Domino99_Player>();
    if (serial == 0)
      ResourceContainer::Get<Domino99_PlayerPad>("MyPlayerPad")->SetPad(player);
    else
      ResourcePool::Pop<Domino99_PlayerPad>(player);
    for (int i = 0; i < 4; ++i) player->cards.emplace_back(PopBone(10, 10));
    player->isPlay = player->isSit = true;
    return player;
  }
  static st39_RESULTDATA Row(int serial, int rank, JOKBO jokbo, std::vector<stBONE> bones) {
    st39_RESULTDATA r;
    r.stUSER.nSERIAL = serial;
    r.nRANK = rank;
    r.stRESULTMONEY = stINT64::FromInt64(100 * rank);
    r.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(5000 + rank);
    r.stOPENDATA.nJOKBO = static_cast<int>(jokbo);
    r.stOPENDATA.lBONES = std::move(bones);
    return r;
  }
  void Result(std::vector<st39_RESULTDATA> rows) {
    R_39_GAMERESULT pk;
    pk.lRESULT = std::move(rows);
    Deliver(static_cast<std::int32_t>(DOMINO99_PK::R_39_GAMERESULT), pk);
    Drain();
  }
};

TEST_F(Domino99ResultTest, StoresThePayoutAndTurnsOnlyTheOtherSeatsBones) {
  Domino99_Player* me = Seat(0);
  Domino99_Player* other = Seat(3);
  const std::vector<stBONE> mine = {Bone(1, 2), Bone(3, 3), Bone(0, 4), Bone(5, 6)};
  const std::vector<stBONE> theirs = {Bone(1, 1), Bone(2, 2), Bone(0, 1), Bone(4, 6)};
  Result({Row(0, 1, JOKBO::NONE, mine), Row(3, 2, JOKBO::NONE, theirs)});
  EXPECT_EQ(me->winType, 1);
  EXPECT_EQ(me->resultMoney, 100);
  EXPECT_EQ(other->resultHaveMoney, 5002);
  // The own bones are never set from the result; the other seat's turn face
  // up 0.3 s later.
  EXPECT_EQ(me->cards[0]->GetCardInfo().nFIRST, 10);
  EXPECT_FALSE(other->cards[0]->isOpen());
  Frames(40);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(other->cards[static_cast<std::size_t>(i)]->isOpen()) << i;
    EXPECT_EQ(other->cards[static_cast<std::size_t>(i)]->GetCardInfo().nSECOND, theirs[static_cast<std::size_t>(i)].nSECOND);
  }
  EXPECT_TRUE(other->isAddCard);
  EXPECT_NE(other->score1.get(), nullptr);  // the other seat's pair values
}

// Watching, every seat is another's: serial 0's bones are turned as well.
TEST_F(Domino99ResultTest, ASpectatorSeesEverySeatTurned) {
  GameUtils::st_mySerial = 10;
  GamePlayerInitData data;
  data.nick = "p0";
  data.serial = 0;
  data.roomIdx = 0;
  auto* player = ResourcePool::Pop<GamePlayer>(data)->gameObject()->GetComponent<Domino99_Player>();
  ResourcePool::Pop<Domino99_PlayerPad>(player);
  for (int i = 0; i < 4; ++i) player->cards.emplace_back(PopBone(10, 10));
  Result({Row(0, 1, JOKBO::NONE, {Bone(0, 1), Bone(1, 2), Bone(2, 3), Bone(3, 4)})});
  Frames(40);
  for (const auto& card : player->cards) EXPECT_TRUE(card->isOpen());
  EXPECT_EQ(player->winType, 1);
}

// A row whose serial has no seat view is skipped; later seats still show
// their hands, and a special hand's voice plays once.
TEST_F(Domino99ResultTest, ARowWithoutASeatIsSkippedAndASpecialHandSpeaksOnce) {
  Domino99_Player* other = Seat(2);
  other->View()->isMale = true;
  const std::vector<stBONE> twin = {Bone(1, 1), Bone(1, 1), Bone(2, 2), Bone(2, 2)};
  Result({Row(5, 1, JOKBO::NONE, twin), Row(2, 1, JOKBO::TWIN, twin)});
  Frames(60);
  EXPECT_EQ(other->myJokbo, JOKBO::TWIN);
  EXPECT_EQ(Plays("JOKBO_TWIN_M"), 1);
}

TEST_F(Domino99ResultTest, AnUnknownBoneStaysDownAndKeepsTheHandHidden) {
  Domino99_Player* other = Seat(4);
  Result({Row(4, 1, JOKBO::NONE, {Bone(1, 2), Bone(10, 10), Bone(3, 4), Bone(5, 5)})});
  Frames(60);
  EXPECT_TRUE(other->cards[0]->isOpen());
  EXPECT_FALSE(other->cards[1]->isOpen());
  EXPECT_EQ(other->score1.get(), nullptr);
}

// The pair digit: 9 plays its effect, a value outside 0 to 9 shows nothing,
// and a digit popped with isStart set shows at once at its current alpha.
TEST_F(Domino99ResultTest, PairDigitsShowNinesEffectAndFadeInOnlyOnce) {
  auto nine = [](Domino99_Score* s) {
    auto entry = s->spineScoreNine->AnimationState().GetCurrent(0);
    return entry && entry->animationName() == "num_9_effect";
  };
  const struct {
    int value;
    const char* shown;
    bool effect;
  } cases[] = {{0, "0", false}, {8, "8", false}, {9, "9", true}, {10, "", false}, {-1, "", false}};
  for (const auto& c : cases) {
    Domino99_Score* s = ResourcePool::Pop<Domino99_Score>(c.value);
    EXPECT_EQ(s->scoreNum->text, c.shown) << c.value;
    EXPECT_EQ(nine(s), c.effect) << c.value;
    s->Back();
  }

  Domino99_Score* s = ResourcePool::Pop<Domino99_Score>(3);
  s->isStart = false;
  s->Back();
  s = ResourcePool::Pop<Domino99_Score>(4);
  EXPECT_LT(s->scoreNum->color.a, 0.1f);  // fading in over 0.5 s
  Frames(40);
  EXPECT_FLOAT_EQ(s->scoreNum->color.a, 1);
  EXPECT_TRUE(s->isStart);
  s->OnFold(true);
  EXPECT_EQ(s->scoreNum->color, platform::Color(0.5f, 0.5f, 0.5f, 1));
  s->Back();  // back to white, its alpha kept
  EXPECT_EQ(s->scoreNum->color, platform::Color(1, 1, 1, 1));
  // Popped again with isStart set: no fade in, the digit keeps the alpha it has.
  s->scoreNum->color.a = 0.4f;
  s = ResourcePool::Pop<Domino99_Score>(5);
  EXPECT_EQ(s->scoreNum->text, "5");
  EXPECT_FLOAT_EQ(s->scoreNum->color.a, 0.4f);
  Frames(40);
  EXPECT_FLOAT_EQ(s->scoreNum->color.a, 0.4f);
}

}  // namespace
