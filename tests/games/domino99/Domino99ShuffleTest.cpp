// The Domino99 cut: the cutter's selection as requests to the loopback room
// server (the block only grows, the second run touches it, one request until
// the panel is cleared), the panel for the cutter and for the others, and
// the cut the server sends back: the runs exchange places, then the bones
// gather in a pile at the deal's point.

#include <gtest/gtest.h>

#include <optional>

#include "core/ActionPlayer.h"
#include "games/domino99/Domino99Deal.h"
#include "games/domino99/Domino99Sender.h"
#include "games/domino99/Domino99Shuffle.h"
#include "games/domino99/Domino99Timer.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "tests/games/domino99/Domino99HandFixture.h"

namespace {

using namespace Domino99;

struct Cut {
  int start, end, selectStart, selectEnd;
  bool operator==(const Cut&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Cut& c) {
  return os << "(" << c.start << ", " << c.end << ", " << c.selectStart << ", " << c.selectEnd << ")";
}

float Distance(const platform::Vector3& a, const platform::Vector3& b) { return (a - b).magnitude(); }

class Domino99ShuffleTest : public d99test::Domino99HandTest {
 protected:
  void SetUp() override {
    Domino99HandTest::SetUp();
    Table(5);
    for (int s = 0; s < 5; ++s) Seat(s);
    shuffle = Domino99_UserShuffle::Find();
    ASSERT_NE(shuffle, nullptr);
  }
  // A pointer event over the row's image i (none: over nothing).
  platform::PointerEventData Over(std::optional<int> i) {
    platform::PointerEventData data;
    if (i) data.pointerCurrentRaycast.gameObject = shuffle->cards[static_cast<std::size_t>(*i)]->gameObject();
    return data;
  }
  void Down(std::optional<int> i) {
    auto d = Over(i);
    shuffle->OnPointerDown(d);
  }
  void Drag(int i) {
    auto d = Over(i);
    shuffle->OnDrag(d);
  }
  void Up() {
    auto d = Over(std::nullopt);
    shuffle->OnPointerUp(d);
  }
  // The cut requests sent since the last call, read once the marker arrived.
  std::vector<Cut> Sent() {
    Domino99_Sender::Req_StandUp();
    EXPECT_TRUE(peer.WaitUntil([&] {
      auto all = NotPings(peer.Received());
      return all.size() > seen && all.back().id == static_cast<std::int32_t>(DOMINO99_PK::S_39_REQ_STANDUP);
    }));
    auto all = NotPings(peer.Received());
    std::vector<Cut> out;
    for (std::size_t i = seen; i + 1 < all.size(); ++i)
      if (all[i].id == static_cast<std::int32_t>(DOMINO99_PK::S_39_REQ_SHUFFLEDONE)) {
        auto r = Read<S_39_REQ_SHUFFLEDONE>(all[i]);
        out.push_back({r.nSTARTPOINT, r.nENDPOINT, r.nSELECTSTART, r.nSELECTEND});
      }
    seen = all.size();
    return out;
  }
  void Open(int serial) {
    shuffle->Active(serial, 10);
    Frames(40);
  }
  void PlayCut(Cut c) {
    R_39_SHUFFLEANI pk;
    pk.nSTARTPOINT = c.start;
    pk.nENDPOINT = c.end;
    pk.nSELECTSTART = c.selectStart;
    pk.nSELECTEND = c.selectEnd;
    Deliver(static_cast<std::int32_t>(DOMINO99_PK::R_39_SHUFFLEANI), pk);
    Drain();
  }
  int SelectedCount() const {
    int n = 0;
    for (const auto& img : shuffle->cards) n += img->color == shuffle->selectColor ? 1 : 0;
    return n;
  }

  // The row place nearest to a local position.
  int NearestPlace(platform::Vector3 at) const {
    int best = 0;
    for (std::size_t i = 1; i < shuffle->cardsPos.size(); ++i)
      if (Distance(at, shuffle->cardsPos[i]) < Distance(at, shuffle->cardsPos[static_cast<std::size_t>(best)]))
        best = static_cast<int>(i);
    return best;
  }

  Domino99_UserShuffle* shuffle = nullptr;
  std::size_t seen = 0;
};

TEST_F(Domino99ShuffleTest, TheCuttersSelectionSendsTheBlockAndTheRunThatTouchesIt) {
  const struct {
    const char* what;
    int press;
    std::vector<int> drags;
    int tap;
    std::optional<Cut> sent;
    int tinted;
  } cases[] = {
      {"one bone, a tap to its right", 5, {}, 9, Cut{5, 5, 6, 9}, 1},
      {"back and forth only widens", 6, {8, 7, 4, 5}, 2, Cut{4, 8, 2, 3}, 5},
      {"a tap at 0 before a block from 4", 4, {7}, 0, Cut{4, 7, 0, 3}, 4},
      {"a tap inside the block", 3, {6}, 5, std::nullopt, 4},
      {"a tap right after the block", 10, {12}, 13, Cut{10, 12, 13, 13}, 3},
  };
  for (const auto& c : cases) {
    shuffle->Clear();
    Open(0);
    Down(c.press);
    for (int d : c.drags) Drag(d);
    Up();
    EXPECT_EQ(SelectedCount(), c.tinted) << c.what;
    Down(c.tap);
    const auto sent = Sent();
    if (c.sent) {
      ASSERT_EQ(sent.size(), 1u) << c.what;
      EXPECT_EQ(sent[0], *c.sent) << c.what;
    } else {
      EXPECT_TRUE(sent.empty()) << c.what;
    }
  }
}

TEST_F(Domino99ShuffleTest, OneRequestLocksThePanelUntilClearAndStrayInputIsIgnored) {
  // Another player's cut: nothing this client does selects or sends.
  Open(2);
  Down(3);
  Up();
  Down(8);
  EXPECT_EQ(SelectedCount(), 0);
  EXPECT_TRUE(Sent().empty());

  shuffle->Clear();
  Open(0);
  Down(std::nullopt);  // over nothing
  shuffle->Press(-1);
  shuffle->Press(kShuffleBones);  // outside the row
  EXPECT_EQ(shuffle->_startPoint, -1);
  Down(4);
  Up();
  Down(9);
  Down(1);  // locked after the first request
  Down(12);
  EXPECT_EQ(Sent(), (std::vector<Cut>{{4, 4, 5, 9}}));

  // The deal clears the panel: hidden, and the next cut may be requested.
  R_39_DIVIDE deal;
  Deliver(static_cast<std::int32_t>(DOMINO99_PK::R_39_DIVIDE), deal);
  Drain();
  Frames(5);
  EXPECT_FALSE(shuffle->obj->activeSelf());
  EXPECT_EQ(shuffle->_startPoint, -1);
  Open(0);
  Down(2);
  Up();
  Down(0);
  EXPECT_EQ(Sent(), (std::vector<Cut>{{2, 2, 0, 1}}));
}

TEST_F(Domino99ShuffleTest, ThePanelShowsEachPlayerItsGuideAndTheCountdownAtTheCuttersSeat) {
  const struct {
    int cutter;
    const char* key;
  } cases[] = {{0, "INDO_DOMINO99_SHUFFLE_DRAGE"}, {3, "INDO_DOMINO99_SHUFFLE_ANOTHERUSER"}};
  for (const auto& c : cases) {
    shuffle->Clear();
    shuffle->Active(c.cutter, 8);
    Frames(1);
    EXPECT_TRUE(shuffle->obj->activeSelf());
    EXPECT_FALSE(shuffle->cards.back()->gameObject()->activeSelf()) << "the row shows one bone after another";
    Frames(40);
    EXPECT_TRUE(shuffle->cards.back()->gameObject()->activeSelf());
    std::string want = STM::Get(c.key);
    for (std::size_t at = want.find("\\n"); at != std::string::npos; at = want.find("\\n")) want.replace(at, 2, "\n");
    EXPECT_EQ(shuffle->guide->text, want) << c.key;
    EXPECT_NE(want.find('\n'), std::string::npos) << c.key;
    GamePlayer* view = ResourcePool::FindPlayer<GamePlayer>(GameUtils::ConvertToRoomIdx(c.cutter));
    EXPECT_LT(Distance(shuffle->timer->transform()->position(), view->transform()->position()), 0.01f);
    EXPECT_EQ(shuffle->_isMyShuffle, c.cutter == 0);
  }
}

TEST_F(Domino99ShuffleTest, TheCutExchangesTheRunsThenStacksTheBonesAtTheDealPoint) {
  const struct {
    Cut cut;
    std::vector<std::pair<int, int>> moved;  // image, place after the exchange
  } cases[] = {
      {{3, 5, 6, 9}, {{6, 3}, {9, 6}, {3, 7}, {5, 9}, {0, 0}, {10, 10}}},
      {{6, 8, 2, 5}, {{6, 2}, {8, 4}, {2, 5}, {5, 8}, {1, 1}, {9, 9}}},
  };
  const platform::Vector3 pile = ResourceContainer::Get<platform::Transform>("Divide")->position();
  const int n = kShuffleBones;
  for (const auto& c : cases) {
    shuffle->Clear();
    Open(0);
    PlayCut(c.cut);
    Frames(56);  // the exchange ends at 1 s, when the gathering begins
    EXPECT_FALSE(shuffle->guide->gameObject()->activeSelf());
    for (auto [image, place] : c.moved)
      EXPECT_EQ(NearestPlace(shuffle->cards[image]->transform()->localPosition()), place) << c.cut << " image " << image;
    Frames(150);
    EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("ShuffleAni"));
    EXPECT_LT(Distance(shuffle->cards[0]->transform()->position(), pile + platform::Vector3{0, 0.05f * (n - 1), 0}), 0.01f);
    EXPECT_LT(Distance(shuffle->cards[n - 1]->transform()->position(), pile), 0.01f);
    EXPECT_EQ(shuffle->cards[0]->transform()->GetSiblingIndex(), n - 1);
    Frames(60);
    EXPECT_LT(shuffle->cards[5]->color.a, 0.01f) << "the gathered bones fade out";
  }
}

TEST_F(Domino99ShuffleTest, ACutOutsideTheRowOnlyGathersTheBones) {
  Open(0);
  platform::Log::Clear();
  PlayCut({20, 27, 28, 40});
  Frames(10);
  EXPECT_TRUE(platform::Log::Contains("outside the row"));
  // No exchange: the row keeps its order and nothing is tinted as moved.
  for (int i = 0; i < kShuffleBones; ++i) EXPECT_EQ(shuffle->cards[i]->transform()->GetSiblingIndex(), i) << i;
  EXPECT_EQ(SelectedCount(), 0);
  Frames(180);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("ShuffleAni"));
}

}  // namespace
