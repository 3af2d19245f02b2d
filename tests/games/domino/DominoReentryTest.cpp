// Re-entry into a running Domino round from the loopback room server: the
// snapshot's boneyard, seats, hands, marks, mission and chain as a table of
// snapshots; a chain turned on both branches rebuilt to the positions the live
// registrations gave it; entries without a seat; and peer input beyond what
// the set and the pool hold.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>

#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/domino/DominoMission.h"
#include "games/domino/DominoReentry.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "table/GamePlayer.h"
#include "tests/games/domino/DominoChainModel.h"
#include "tests/games/domino/DominoTableFixture.h"

namespace {

using dominotest::Bone;
using dominotest::BoneOf;
using dominotest::ChainModel;
using dominotest::DominoTableTest;
using platform::Vector3;

constexpr auto kState = static_cast<std::int32_t>(DOMINO_PK::R_37_GAMESTATE);
constexpr auto kReg = static_cast<std::int32_t>(DOMINO_PK::R_37_BONEREG);
constexpr int kBack = -1;  // a face-down bone of another seat

bool Shown(const platform::Component* c) { return c && c->gameObject()->activeSelf(); }
bool Shown(const platform::GameObject* go) { return go && go->activeSelf(); }

float Angle(const Domino_Card* c) {
  float z = std::fmod(c->transform()->localEulerAngles().z, 360.0f);
  if (z < 0) z += 360.0f;
  return z > 359.5f ? 0.0f : z;
}

// One seat of a snapshot; bone ids, kBack for a face-down bone.
struct SeatEntry {
  int serial;
  std::vector<int> bones;
  int winner = 0;
  int multi = 0;
  int exit = 0;
  std::int64_t money = 50000;
};

st37_STATE_PLAYER EntryOf(const SeatEntry& s) {
  st37_STATE_PLAYER e;
  e.stUSER.nSERIAL = s.serial;
  e.stUSER.szID = "p" + std::to_string(s.serial);
  e.nISPLAYER = 1;
  e.nISWINNER = s.winner;
  e.nMISSION_MULTI = s.multi;
  e.nEXITBOOKING = s.exit;
  e.stHAVEMONEY = stINT64::FromInt64(s.money);
  for (int id : s.bones) e.lBONES.push_back(id == kBack ? Bone(0, 0, -1) : BoneOf(id));
  return e;
}

R_37_GAMESTATE Snapshot(int step, const std::vector<SeatEntry>& seats, st37_STATE_BONECHAIN chain, int deck,
                        int mission) {
  R_37_GAMESTATE pk;
  pk.nSTEP = step;
  pk.nTIME = 9000;
  for (const SeatEntry& s : seats) pk.lUSERSTATE.push_back(EntryOf(s));
  pk.stREG_BONE_INFO = std::move(chain);
  pk.nMISSION_NUMBER = mission;
  pk.nDECKCOUNT = deck;
  return pk;
}

std::vector<int> Backs(int n) { return std::vector<int>(static_cast<std::size_t>(n), kBack); }

class DominoReentryTest : public DominoTableTest {
 protected:
  void Table(int chairs, int ownSerial, int rule = 3) {
    BuildDomino(rule, ownSerial);
    Seat(Chairs(chairs, ownSerial));
    Frames(70);  // the seat views slide in
    platform::Log::Clear();
  }
  void Enter(const R_37_GAMESTATE& pk) {
    Deliver(kState, pk);
    Drain();
    Frames(30);
  }
  static Domino_Board* Board() { return Domino_Board::Instance(); }
  static Domino_BoneCountSet* Pile() { return Domino_BoneCountSet::Get(); }
  static Domino_Mission* Die() { return ResourceContainer::Get<Domino_Mission>(); }
  static GamePlayer* Player(int position) { return ResourcePool::FindPlayer<GamePlayer>(position); }
};

// ---- Snapshots -------------------------------------------------------------------

constexpr int kNext = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_NEXT);
constexpr int kRegStep = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_REG_BONE);
constexpr int kPreResult = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_PRE_RESULT_WAIT);

struct SnapshotCase {
  const char* name;
  int chairs, ownSerial, step;
  std::vector<SeatEntry> seats;
  std::vector<std::pair<int, int>> chain;  // bone id and branch; the first bone's branch is unused
  int deck, mission;
  // Expected.
  std::array<int, 4> hands;    // bones per screen position
  std::set<int> warned;        // positions whose warning pad shows
  std::set<int> tinted;        // positions whose photo takes the loser tint
  int winner;                  // position with the win effect, -1 none
  bool waits;                  // the wait picture pulses
  const char* score;           // the own pip counter
  bool leftHeart, rightHeart;  // the heart markers of the chain's ends
  int heartMulti;              // the multiplier the own seat's heart shows, 0 hidden
};

void PrintTo(const SnapshotCase& c, std::ostream* os) { *os << c.name; }

class DominoSnapshotTest : public DominoReentryTest, public ::testing::WithParamInterface<SnapshotCase> {};

TEST_P(DominoSnapshotTest, TheTableShowsTheSnapshotAtOnce) {
  const SnapshotCase c = GetParam();
  Table(c.chairs, c.ownSerial);
  ChainModel model;
  st37_STATE_BONECHAIN chain;
  if (!c.chain.empty()) {
    model.First(0, c.chain[0].first);
    for (std::size_t i = 1; i < c.chain.size(); ++i) model.Add(0, c.chain[i].first, c.chain[i].second);
    chain = model.State();
  }
  Enter(Snapshot(c.step, c.seats, chain, c.deck, c.mission));

  EXPECT_EQ(static_cast<int>(Main()->gStep), c.step);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card")) << "the rebuild ends a frame after it starts";
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty());

  // The boneyard: invisible face-down views in the pile.
  Domino_BoneCountSet* pile = Pile();
  ASSERT_EQ(pile->cardList.size(), static_cast<std::size_t>(c.deck));
  EXPECT_EQ(pile->countText->text, std::to_string(c.deck));
  for (const auto& bone : pile->cardList) {
    EXPECT_EQ(bone->spr->color.a, 0.0f);
    EXPECT_EQ(bone->pad->color.a, 0.0f);
    EXPECT_EQ(bone->spr->sprite, "domino_back");
    EXPECT_EQ(bone->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(bone->transform()->localScale(), (Vector3{0.5f, 0.5f, 1}));
  }

  // Hands, each bone at its slot with its record's picture.
  for (int p = 0; p < 4; ++p) {
    Domino_PlayerPos* seat = Seat(p);
    ASSERT_EQ(static_cast<int>(seat->cardList.size()), c.hands[static_cast<std::size_t>(p)]) << p;
    const float s = Domino_CardManager::BoneSizeCheck(p, c.hands[static_cast<std::size_t>(p)]);
    for (std::size_t k = 0; k < seat->cardList.size(); ++k) {
      const Domino_Card* bone = seat->cardList[k].get();
      EXPECT_EQ(bone->spr->sprite, DominoCardUtil::GetCardImage(bone->info)) << p << "/" << k;
      EXPECT_EQ(bone->transform()->localPosition(), seat->m_v3PlayerBoneVector[k]) << p << "/" << k;
      EXPECT_FLOAT_EQ(bone->transform()->localScale().x, s) << p << "/" << k;
    }
    EXPECT_EQ(Shown(seat->padWarning.get()), c.warned.count(p) == 1) << p;
    EXPECT_EQ(Shown(seat->winSpine.get()), p == c.winner) << p;
    if (GamePlayer* player = Player(p)) {
      EXPECT_EQ(player->userPhoto->color == seat->loseUserPhotoColor, c.tinted.count(p) == 1) << p;
    }
  }
  EXPECT_EQ(Domino_MyScore::Get()->text->text, c.score);
  Domino_MissionHeart* heart = Seat(0)->heart.get();
  EXPECT_EQ(Shown(heart), c.heartMulti > 0);
  if (c.heartMulti > 0) {
    EXPECT_EQ(heart->multi, c.heartMulti);
  }

  // Money and exit marks of the seats in the snapshot.
  for (const SeatEntry& s : c.seats) {
    const int p = GameUtils::ConvertToRoomIdx(s.serial);
    GamePlayer* player = Player(p);
    ASSERT_TRUE(player) << s.serial;
    EXPECT_EQ(player->Have(), s.money) << s.serial;
    EXPECT_EQ(Shown(player->exit.get()), s.exit == 1) << s.serial;
  }

  // The wait picture pulses only for a player outside the round.
  EXPECT_EQ(Main()->bIsWaitPlaying, c.waits);
  float highest = 0;
  for (int f = 0; f < 60; ++f, Frames(1)) highest = std::max(highest, Main()->waitImageAlpha->alpha);
  EXPECT_EQ(highest > 0.5f, c.waits);

  // The chain and its ends.
  Domino_Board* board = Board();
  ASSERT_EQ(board->cardList.size(), c.chain.size());
  EXPECT_EQ(board->regPlaceList.size(), c.chain.empty() ? 0u : 2u);
  EXPECT_EQ(Shown(board->heartLoopEffLeft.get()), c.leftHeart);
  EXPECT_EQ(Shown(board->heartLoopEffRight.get()), c.rightHeart);
  EXPECT_EQ(board->leftLastCard.get(), board->GetLastBone(-1));
  EXPECT_EQ(board->rightLastCard.get(), board->GetLastBone(1));
  EXPECT_EQ(Shown(Die()->dice.get()), c.mission > 0);
  if (c.mission > 0) {
    EXPECT_EQ(Die()->dice->sprite, "dice_" + std::to_string(c.mission));
  }
  for (const auto& bone : board->cardList) {
    EXPECT_EQ(bone->spr->sprite, DominoCardUtil::GetCardImage(bone->info));
    EXPECT_EQ(bone->spr->sortingOrder, 10);
    EXPECT_EQ(bone->transform()->localScale(), (Vector3{0.45f, 0.45f, 1}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DominoSnapshotTest,
    ::testing::Values(
        // Two seats before the first bone: 14 bones wait in the boneyard.
        SnapshotCase{"EmptyChain", 2, 1, kNext,
                     {{1, {0, 1, 2, 3, 4, 5, 6}}, {0, Backs(7)}}, {}, 14, 0,
                     {7, 0, 7, 0}, {}, {}, -1, false, "21", false, false, 0},
        // The own chair is taken but not in the round.
        SnapshotCase{"Spectator", 4, 3, kRegStep,
                     {{0, Backs(6)}, {1, Backs(7), 0, 0, 1}, {2, Backs(7)}}, {{12, 0}}, 7, 0,
                     {0, 6, 7, 7}, {}, {}, -1, true, "0", false, false, 0},
        SnapshotCase{"SeatedPlayerDoesNotWait", 4, 1, kRegStep,
                     {{0, Backs(6)}, {1, {0, 1, 2, 3, 4, 5, 6}}, {2, Backs(7)}, {3, Backs(6)}}, {{12, 0}}, 1, 0,
                     {7, 7, 6, 6}, {}, {}, -1, false, "21", false, false, 0},
        // After step 29 the winner shows its effect and every other seat dims.
        SnapshotCase{"AfterStep29", 4, 1, kPreResult,
                     {{0, Backs(2)}, {1, {0, 1}}, {2, {}, 1}, {3, Backs(3)}}, {{12, 0}, {7, -1}}, 0, 0,
                     {2, 0, 3, 2}, {}, {0, 2, 3}, 1, false, "1", false, false, 0},
        // One bone left: the warning pad shows at once, own and other.
        SnapshotCase{"OneBoneLeft", 2, 1, kRegStep,
                     {{1, {20}}, {0, Backs(1)}}, {{12, 0}, {7, -1}, {27, 1}}, 10, 0,
                     {1, 0, 1, 0}, {0, 2}, {}, -1, false, "8", false, false, 0},
        // The mission 6: the die shows it, the 6 end carries the right
        // marker, and the own multiplier 3 shows on the own heart.
        SnapshotCase{"MissionAndHearts", 2, 1, kRegStep,
                     {{1, {3, 4}, 0, 3}, {0, Backs(2), 0, 1}}, {{12, 0}, {7, -1}}, 10, 6,
                     {2, 0, 2, 0}, {}, {}, -1, false, "7", false, true, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DominoReentryTest, TheFirstBoneLiesAtTheOriginAndTheSecondOnItsFirstHalfGoesLeft) {
  Table(2, 1);
  ChainModel model;
  model.First(0, 12);     // 1-6
  model.Add(0, 10, -1);   // 1-4 on the 1
  Enter(Snapshot(kRegStep, {{1, {0}}, {0, Backs(1)}}, model.State(), 0, 0));
  Domino_Board* board = Board();
  ASSERT_EQ(board->cardList.size(), 2u);
  const Domino_Card* first = board->cardList[0].get();
  const Domino_Card* second = board->cardList[1].get();
  EXPECT_EQ(first->transform()->localPosition(), Vector3::zero());
  EXPECT_FLOAT_EQ(Angle(first), 90.0f);
  EXPECT_EQ(first->side, 0);
  EXPECT_EQ(first->corner, 0);
  EXPECT_EQ(second->side, -1);
  EXPECT_LT(second->transform()->localPosition().x, 0.0f);
  EXPECT_EQ(board->leftLastCard.get(), second);
  EXPECT_EQ(board->rightLastCard.get(), nullptr);
  // Placed bones take no touch: a tap on them reaches the board.
  EXPECT_FALSE(first->ColliderEnabled());
  EXPECT_FALSE(second->ColliderEnabled());
  // The chain is centred on its bounding box.
  EXPECT_NEAR(board->cardTrans->localPosition().x, -second->transform()->localPosition().x / 2, 1e-3f);

  // A double as the first bone stands crosswise.
  Main()->ClearAll();
  Frames(2);
  ChainModel doubles;
  doubles.First(0, 27);  // 6-6
  Enter(Snapshot(kRegStep, {{1, {0}}, {0, Backs(1)}}, doubles.State(), 0, 0));
  ASSERT_EQ(board->cardList.size(), 1u);
  EXPECT_EQ(board->cardList[0]->transform()->localPosition(), Vector3::zero());
  EXPECT_FLOAT_EQ(Angle(board->cardList[0].get()), 0.0f);
}

// ---- The chain rebuilt as live play laid it out --------------------------------------

struct Placed {
  Vector3 pos;
  float angle;
  int side, corner;
};

TEST_F(DominoReentryTest, AChainTurnedOnBothBranchesIsRebuiltWhereLiveRegistrationsLaidIt) {
  // 21 bones from the three other seats of 8 bones each, alternating ends;
  // the own hand holds 4 of the other 7.
  const std::vector<std::pair<int, int>> chain = {
      {12, 0},  {7, -1},  {27, 1},  {10, -1}, {26, 1}, {15, -1}, {25, 1}, {13, -1}, {23, 1}, {14, -1}, {22, 1},
      {18, -1}, {24, 1},  {19, -1}, {21, 1},  {4, -1}, {9, 1},   {0, -1}, {8, 1},   {1, -1}, {16, 1}};
  const std::vector<int> own = {2, 3, 5, 6};
  Table(4, 1);
  R_37_DIVIDE deal;
  deal.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_DIVIDE);
  deal.lANITIME = FastDealTimes();
  for (int serial : {2, 3, 0, 1}) {
    st37_DIVIDEDATA entry;
    entry.stUSER.nSERIAL = serial;
    if (serial == 1)
      for (int id : own) entry.lBONES.push_back(BoneOf(id));
    else
      entry.lBONES.assign(8, Bone(0, 0, 0));
    deal.lUSERS.push_back(entry);
  }
  DealAndWait(deal);

  ChainModel model;
  const int others[] = {2, 3, 0};
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const int serial = others[i % 3];
    Deliver(kReg, i == 0 ? model.First(serial, chain[i].first) : model.Add(serial, chain[i].first, chain[i].second));
    Drain();
    Frames(5);
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 600);
  }
  Frames(40);
  Domino_Board* board = Board();
  ASSERT_EQ(board->cardList.size(), chain.size());
  std::map<int, Placed> live;
  std::set<int> corners;
  for (const auto& bone : board->cardList) {
    live[bone->info.nIDX] = {bone->transform()->localPosition(), Angle(bone.get()), bone->side, bone->corner};
    if (bone->corner != 0) corners.insert(bone->corner);
  }
  ASSERT_TRUE(corners.count(-1) && corners.count(1)) << "the chain turns on both branches";
  const Vector3 liveCentre = board->cardTrans->localPosition();
  const Vector3 liveScale = board->cardTrans->localScale();
  std::set<int> liveOpen;
  for (const st37_REGPLACE& p : board->regPlaceList) liveOpen.insert(p.nREGPLACE_NO);

  // The same round entered afresh.
  Main()->ClearAll();
  Frames(2);
  ASSERT_TRUE(board->cardList.empty());
  Enter(Snapshot(kRegStep, {{1, own}, {2, Backs(1)}, {3, Backs(1)}, {0, Backs(1)}}, model.State(), 0, 0));
  Frames(30);

  ASSERT_EQ(board->cardList.size(), chain.size());
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const Domino_Card* bone = board->cardList[i].get();
    const int id = bone->info.nIDX;
    EXPECT_EQ(id, chain[i].first) << "placement order";
    const Placed& was = live[id];
    EXPECT_NEAR((bone->transform()->localPosition() - was.pos).magnitude(), 0.0f, 1e-3f) << "bone " << id;
    EXPECT_NEAR(Angle(bone), was.angle, 0.01f) << "bone " << id;
    EXPECT_EQ(bone->side, was.side) << "bone " << id;
    EXPECT_EQ(bone->corner, was.corner) << "bone " << id;
  }
  EXPECT_NEAR((board->cardTrans->localPosition() - liveCentre).magnitude(), 0.0f, 1e-3f);
  EXPECT_NEAR(board->cardTrans->localScale().x, liveScale.x, 1e-4f);
  std::set<int> open;
  for (const st37_REGPLACE& p : board->regPlaceList) open.insert(p.nREGPLACE_NO);
  EXPECT_EQ(open, liveOpen);
  EXPECT_EQ(Seat(0)->cardList.size(), own.size());
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty());
}

// ---- Peer input ------------------------------------------------------------------------

TEST_F(DominoReentryTest, AnEntryWhoseSerialHasNoSeatIsSkippedAndTheRestPlays) {
  Table(2, 1);
  Enter(Snapshot(kRegStep, {{7, {5, 6}}, {1, {0, 1, 2}}, {0, Backs(4)}}, {}, 0, 0));
  EXPECT_TRUE(platform::Log::Contains("serial 7, which has no seat"));
  EXPECT_EQ(Seat(0)->cardList.size(), 3u);
  EXPECT_EQ(Seat(2)->cardList.size(), 4u);
  EXPECT_TRUE(Seat(1)->cardList.empty());
  EXPECT_TRUE(Seat(3)->cardList.empty());
  EXPECT_EQ(Domino_MyScore::Get()->text->text, "3");
  EXPECT_FALSE(Main()->bIsWaitPlaying);
}

TEST_F(DominoReentryTest, AMissionNumberOffTheDieIsIgnoredWithALogAndTheRestPlays) {
  struct Case {
    int number;
    bool shown, logged;
  };
  Table(2, 1);
  for (const Case& c : {Case{0, false, false}, Case{6, true, false}, Case{7, false, true}, Case{200, false, true}}) {
    const int before = Die()->diceNum;
    Enter(Snapshot(kRegStep, {{1, {0, 1}}, {0, Backs(2)}}, {}, 0, c.number));
    EXPECT_EQ(Shown(Die()->dice.get()), c.shown) << c.number;
    EXPECT_EQ(Die()->diceNum, c.logged ? before : c.number) << c.number;
    EXPECT_EQ(platform::Log::Contains("is not a face of the die"), c.logged) << c.number;
    EXPECT_EQ(Seat(0)->cardList.size(), 2u) << c.number;
    Main()->ClearAll();
    platform::Log::Clear();
    Frames(2);
  }
}

TEST_F(DominoReentryTest, ASnapshotBeyondTheSetIsCutToItWithWarnings) {
  Table(2, 1);
  ChainModel model;
  model.First(0, 12);
  model.Add(0, 7, -1);
  st37_STATE_BONECHAIN chain = model.State();
  // An unknown bone, a bone placed twice, a bone joined to nothing before it,
  // and a bone without links.
  chain.lREG_BONES.insert(chain.lREG_BONES.begin() + 1, Bone(9, 9, 33));
  chain.lCHAIN_INFOS.insert(chain.lCHAIN_INFOS.begin() + 1, st37_BONECHAIN_NODE());
  chain.lREG_BONES.push_back(BoneOf(12));
  chain.lCHAIN_INFOS.push_back(chain.lCHAIN_INFOS[0]);
  st37_BONECHAIN_NODE loose;
  loose.nMYIDX = 22;
  loose.nFIRSTIDX = 24;
  loose.nFIRSTSEQ = 1;
  chain.lREG_BONES.push_back(BoneOf(22));
  chain.lCHAIN_INFOS.push_back(loose);
  chain.lREG_BONES.push_back(BoneOf(25));
  // The other hand names the whole set (a longer list is malformed), more
  // than the chain and the own hand leave.
  R_37_GAMESTATE pk = Snapshot(kRegStep, {{1, {0, 1, 2}}, {0, Backs(27)}}, chain, 500, 9);
  pk.lUSERSTATE[0].lBONES.push_back(Bone(3, 3, 40));
  // Halves outside 0 to 6 make a face or a back unknown all the same.
  pk.lUSERSTATE[0].lBONES.push_back(Bone(2147483647, 2147483647, 9));
  pk.lUSERSTATE[1].lBONES.insert(pk.lUSERSTATE[1].lBONES.begin(), Bone(-5, 0, -1));
  Enter(pk);

  EXPECT_TRUE(platform::Log::Contains("unknown bone [3|3 #40]"));
  EXPECT_TRUE(platform::Log::Contains("unknown bone [9|9 #33]"));
  EXPECT_TRUE(platform::Log::Contains("unknown bone [2147483647|2147483647 #9]"));
  EXPECT_TRUE(platform::Log::Contains("unknown bone [-5|0 #-1]"));
  EXPECT_TRUE(platform::Log::Contains("twice"));
  EXPECT_TRUE(platform::Log::Contains("to no bone placed before it"));
  EXPECT_TRUE(platform::Log::Contains("no links"));
  EXPECT_TRUE(platform::Log::Contains("does not fit the set"));
  EXPECT_TRUE(platform::Log::Contains("hands hold more bones than the set has left"));
  EXPECT_TRUE(platform::Log::Contains("mission number 9"));
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty()) << "the rebuild ran to its end";
  EXPECT_FALSE(Shown(Die()->dice.get()));

  ASSERT_EQ(Board()->cardList.size(), 2u);
  EXPECT_EQ(Board()->cardList[0]->info.nIDX, 12);
  EXPECT_EQ(Board()->cardList[1]->info.nIDX, 7);
  EXPECT_EQ(Seat(0)->cardList.size(), 3u);
  // The chain's 5 known faces keep their room; the hands share the other 23
  // and leave none for a boneyard.
  EXPECT_EQ(Seat(2)->cardList.size(), 20u);
  EXPECT_TRUE(Pile()->cardList.empty());
  EXPECT_LE(ActiveBones().size(), 28u);
}

}  // namespace
