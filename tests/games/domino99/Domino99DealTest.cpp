// The Domino99 deal against the loopback room server: three bones to each
// seat in passes in the message's order, the own bones opened and arranged,
// then the fourth bone with the own hand laid out in the server's order and
// the re-arrangement it opens or keeps shut.

#include <gtest/gtest.h>

#include <map>

#include "core/ActionPlayer.h"
#include "games/domino99/Domino99Deal.h"
#include "games/domino99/Domino99Sender.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Audio.h"
#include "table/ClickTrigger.h"
#include "tests/games/domino99/Domino99HandFixture.h"

namespace {

using namespace Domino99;
using d99test::Bone;

float Distance(const platform::Vector3& a, const platform::Vector3& b) { return (a - b).magnitude(); }

class Domino99DealTest : public d99test::Domino99HandTest {
 protected:
  // Seats every serial below `seated` and deals them in the order given.
  std::map<int, Domino99_Player*> SeatAll(int seated) {
    std::map<int, Domino99_Player*> out;
    for (int s = 0; s < seated; ++s) out[s] = Seat(s);
    return out;
  }
  void SendDeal(const std::vector<st39_DIVIDEDATA>& entries) {
    R_39_DIVIDE pk;
    pk.lUSERS = entries;
    Deliver(static_cast<std::int32_t>(DOMINO99_PK::R_39_DIVIDE), pk);
  }
  void SendFourth(const std::vector<st39_DIVIDEDATA>& entries) {
    R_39_CARDADD pk;
    pk.lUSER = entries;
    Deliver(static_cast<std::int32_t>(DOMINO99_PK::R_39_CARDADD), pk);
  }
  static std::vector<stBONE> Hidden(int n) { return std::vector<stBONE>(static_cast<std::size_t>(n), Bone(10, 10)); }
  static bool MixOn() {
    return ResourceContainer::Get<Domino99_PlayerPad>("MyPlayerPad")->eventTrigger->gameObject()->activeSelf();
  }
  // Deals 3 bones to every seat, the own ones given, and lets the deal end.
  void DealThree(const std::map<int, Domino99_Player*>& seats, std::vector<stBONE> own) {
    std::vector<st39_DIVIDEDATA> entries;
    for (const auto& [serial, player] : seats) entries.push_back(Entry(serial, serial == 0 ? own : Hidden(3)));
    SendDeal(entries);
    Drain();
    Frames(180);
  }
};

class Domino99DealPassesTest : public Domino99DealTest, public ::testing::WithParamInterface<int> {};

TEST_P(Domino99DealPassesTest, ThreePassesInMessageOrderOneBoneATenthApart) {
  const int seats = GetParam();
  Table(seats);
  auto players = SeatAll(seats);
  // The message starts two seats after the own one: the own seat is not dealt first.
  std::vector<int> order;
  for (int i = 0; i < seats; ++i) order.push_back((i + 2) % seats);
  std::vector<st39_DIVIDEDATA> entries;
  for (int s : order) entries.push_back(Entry(s, s == 0 ? std::vector<stBONE>{Bone(1, 2), Bone(3, 3), Bone(0, 5)} : Hidden(3)));
  SendDeal(entries);

  std::vector<int> joined;
  std::vector<double> at;
  std::map<int, std::size_t> held;
  FramesUntil([&] {
    for (auto& [serial, player] : players)
      if (player->cards.size() > held[serial]) {
        held[serial] = player->cards.size();
        joined.push_back(serial);
        at.push_back(platform::Time::time());
      }
    return joined.size() == static_cast<std::size_t>(3 * seats);
  }, 600);
  std::vector<int> want;
  for (int r = 0; r < 3; ++r) want.insert(want.end(), order.begin(), order.end());
  EXPECT_EQ(joined, want);
  for (std::size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.1, 0.02) << i;

  Frames(120);  // the moves, the opening and the hand display
  EXPECT_EQ(PooledBones(), static_cast<std::size_t>(28 - 3 * seats));
  Domino99_Player* me = players[0];
  EXPECT_EQ(Held(me), "1-2 3-3 0-5");
  Domino99_PlayerPos* pos = Domino99_PlayerPos::At(0);
  for (std::size_t r = 0; r < 3; ++r) {
    EXPECT_TRUE(me->Cards()[r]->isOpen()) << r;
    EXPECT_LT(Distance(me->Cards()[r]->transform()->position(), pos->bonePos[r]->position()), 0.01f) << r;
  }
  for (auto& [serial, player] : players) {
    if (serial == 0) continue;
    ASSERT_EQ(player->cards.size(), 3u) << serial;
    for (Domino99_Card* c : player->Cards()) EXPECT_FALSE(c->isOpen()) << serial;
  }
  // The re-arrangement opens 1.5 s after the hand display.
  EXPECT_TRUE(MixOn());
}

INSTANTIATE_TEST_SUITE_P(Seats, Domino99DealPassesTest, ::testing::Values(7, 5));

TEST_F(Domino99DealTest, SeatsOutOfTheHandOrWithoutAViewGetNoBoneAndThePileEmpties) {
  Table(5);
  auto players = SeatAll(4);  // serial 4 has a chair but no seat view
  players[3]->isPlay = false;
  platform::Log::Clear();
  SendDeal({Entry(0, {Bone(6, 6), Bone(1, 1), Bone(2, 4)}), Entry(1, {Bone(10, 10), Bone(7, 1), Bone(10, 10)}),
            Entry(2, Hidden(3)), Entry(3, Hidden(3)), Entry(4, Hidden(3)), Entry(9, Hidden(3))});
  Drain();
  EXPECT_TRUE(platform::Log::Contains("names serial 9"));
  EXPECT_TRUE(platform::Log::Contains("7-1, which is no bone"));
  Frames(180);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Divide"));
  EXPECT_EQ(players[0]->cards.size(), 3u);
  EXPECT_EQ(players[1]->cards.size(), 2u) << "the bone that is no bone is left out";
  EXPECT_EQ(players[3]->cards.size(), 0u);
  // Five entries were piled; the undealt bones went back to the pool.
  EXPECT_EQ(PooledBones(), 28u - 8u);
}

TEST_F(Domino99DealTest, TheFourthBoneFliesToTheFourthAnchorThenToItsPlaceInTheServersOrder) {
  Table(5);
  auto players = SeatAll(5);
  DealThree(players, {Bone(1, 2), Bone(3, 3), Bone(0, 5)});
  players[4]->Fold();
  ASSERT_FALSE(MixOn()) << "the deal's re-arrangement is still open";
  SendFourth({Entry(0, {Bone(3, 3), Bone(4, 6), Bone(1, 2), Bone(0, 5)}), Entry(1, Hidden(1)), Entry(2, Hidden(1)),
              Entry(3, Hidden(1)), Entry(4, Hidden(1))});
  Drain();
  Domino99_PlayerPos* pos = Domino99_PlayerPos::At(0);
  Domino99_Card* fresh = nullptr;
  FramesUntil([&] {
    for (Domino99_Card* c : players[0]->Cards())
      if (c->GetCardInfo().nFIRST == 4) fresh = c;
    return fresh != nullptr;
  }, 120);
  ASSERT_NE(fresh, nullptr);
  EXPECT_LT(FramesUntil([&] { return Distance(fresh->transform()->position(), pos->bonePos[3]->position()) < 0.01f; }, 60), 60);
  EXPECT_LT(FramesUntil([&] { return Distance(fresh->transform()->position(), pos->bonePos[1]->position()) < 0.01f; }, 90), 90);
  Frames(60);
  EXPECT_EQ(Held(players[0]), "3-3 4-6 1-2 0-5");
  EXPECT_TRUE(fresh->isOpen());
  for (int s = 1; s < 4; ++s) EXPECT_EQ(players[s]->cards.size(), 4u) << s;
  EXPECT_EQ(players[4]->cards.size(), 3u) << "a folded seat gets no fourth bone";
  EXPECT_EQ(PooledBones(), 28u - 15u - 4u);

  // The re-arrangement is open again and sends the four bones in a new order.
  ASSERT_TRUE(MixOn());
  const std::size_t before = NotPings(peer.Received()).size();
  ResourceContainer::Get<Domino99_PlayerPad>("MyPlayerPad")->eventTrigger->Fire();
  ASSERT_TRUE(WaitRequests(before + 1));
  const auto sent = NotPings(peer.Received()).back();
  ASSERT_EQ(sent.id, static_cast<std::int32_t>(DOMINO99_PK::S_39_REQ_BONEMOD));
  const auto bones = Read<S_39_REQ_BONEMOD>(sent).lBONES;
  ASSERT_EQ(bones.size(), 4u);
  std::multiset<std::string> sentSet, heldSet;
  for (const stBONE& b : bones) sentSet.insert(Text(b));
  for (Domino99_Card* c : players[0]->Cards()) heldSet.insert(Text(c->GetCardInfo()));
  EXPECT_EQ(sentSet, heldSet);
}

TEST_F(Domino99DealTest, TheOwnHandKindDecidesBetweenItsVoiceAndTheReArrangement) {
  const struct {
    JOKBO jokbo;
    const char* voice;
    bool mix;
  } cases[] = {{JOKBO::NONE, nullptr, true}, {JOKBO::TWIN, "JOKBO_TWIN_M", false}, {JOKBO::SIXDEVIL, "JOKBO_SIXDEVIL_M", false}};
  Table(5);
  auto players = SeatAll(2);
  for (const auto& c : cases) {
    for (auto& [serial, player] : players) player->GameClear(), player->isPlay = true;
    DealThree(players, {Bone(1, 1), Bone(2, 2), Bone(3, 3)});
    platform::AudioRecorder::Clear();
    SendFourth({Entry(1, Hidden(1)), Entry(0, {Bone(1, 1), Bone(2, 2), Bone(3, 3), Bone(4, 4)}, static_cast<int>(c.jokbo))});
    Drain();
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("CardAdd"); }, 300);
    // Shut at the end of the layout, open 0.5 s later only without a special hand.
    EXPECT_FALSE(MixOn()) << static_cast<int>(c.jokbo);
    Frames(45);
    EXPECT_EQ(MixOn(), c.mix) << static_cast<int>(c.jokbo);
    for (const char* v : {"JOKBO_TWIN_M", "JOKBO_SIXDEVIL_M"}) {
      const bool mine = c.voice && std::string(v) == c.voice;
      EXPECT_EQ(Plays(v), mine ? 1 : 0) << v;
    }
  }
}

TEST_F(Domino99DealTest, AnOwnHandOfAnotherSizeSkipsItsLayoutAndTheQueueGoesOn) {
  Table(5);
  auto players = SeatAll(2);
  for (const stBONE& b : {Bone(1, 2), Bone(3, 3)}) {
    Domino99_Card* card = PopBone(b.nFIRST, b.nSECOND);
    players[0]->cards.emplace_back(card);
  }
  platform::Log::Clear();
  SendFourth({Entry(0, {Bone(1, 2), Bone(3, 3), Bone(0, 5), Bone(4, 4)}), Entry(1, Hidden(1))});
  bool after = false;
  Drain();
  // An action of the same id starts only once the fourth bone's action has ended.
  Kelvane::ActionPlayer::PushAction([&after] { after = true; }, std::string("CardAdd"));
  EXPECT_LT(FramesUntil([&] { return after; }, 120), 120) << "the queue stalled";
  EXPECT_TRUE(platform::Log::Contains("its layout is skipped"));
  ASSERT_EQ(players[0]->cards.size(), 3u);
  // The new bone shows the first record the hand lacks, at the fourth anchor.
  Frames(60);
  Domino99_Card* fresh = players[0]->Cards().back();
  EXPECT_EQ(Text(fresh->GetCardInfo()), "0-5");
  EXPECT_LT(Distance(fresh->transform()->position(), Domino99_PlayerPos::At(0)->bonePos[3]->position()), 0.01f);
  EXPECT_EQ(players[1]->cards.size(), 1u);
}

}  // namespace
