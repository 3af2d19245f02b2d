// The own hole cards' pad: the peel by drag, the reveal on release (once per
// hand, with the single two-card open request), the touches switched off by
// auto play, and the clearing at the end of a hand.

#include <gtest/gtest.h>

#include <cmath>

#include "games/holdem/HoldemMyCard.h"
#include "games/holdem/HoldemSendPK.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Input.h"
#include "platform/ui/Physics.h"
#include "tests/games/holdem/HoldemTableFixture.h"
#include "wire/room/CommonIdReplies.h"

namespace {

using namespace holdemtest;
using platform::Vector2;
using platform::Vector3;

constexpr std::int32_t kCardOpen2 = 380231;
constexpr std::int32_t kChairUp = 380203;

class HoldemMyCardTest : public HoldemTableTest {
 protected:
  void SetUp() override {
    HoldemTableTest::SetUp();
    BuildHoldem(0, 100);
    Seat(Chairs(9, 0));
    Holdem_ChairState::SetupPlayer(9);
  }
  static HoldemMyCard* Pad() { return platform::FindObjectOfType<HoldemMyCard>(true); }
  // The own two cards face up on the pad, as the deal leaves them.
  HoldemMyCard* Deal(bool isAuto = false) {
    HoldemCard* c1 = ResourcePool::Pop<HoldemCard>(Card(1, 4));
    HoldemCard* c2 = ResourcePool::Pop<HoldemCard>(Card(13, 3));
    for (HoldemCard* c : {c1, c2}) {
      c->roomIdx = 0;
      c->transform()->SetPosition(Pad() ? Pad()->transform()->position() : Vector3::zero());
      Anchor(0)->currentCard.emplace_back(c);
    }
    HoldemMyCard* pad = Pad();
    pad->SetupCard2(c1, c2, isAuto);
    Frames(1);
    return pad;
  }
  // The request ids the room server has, up to a marker only the test sends.
  std::vector<std::int32_t> SentUpToMarker() {
    HoldemSendPK::ChairUp();
    EXPECT_TRUE(peer.WaitUntil([&] {
      for (const auto& m : NotPings(peer.Received()))
        if (m.id == kChairUp) return true;
      return false;
    }));
    std::vector<std::int32_t> ids;
    for (const auto& m : NotPings(peer.Received()))
      if (m.id != kChairUp) ids.push_back(m.id);
    return ids;
  }
  static Vector2 ScreenOf(Vector3 world) {
    const Vector3 s = platform::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // A press at the pad's centre, moves through the given offsets (screen units), then a lift.
  static void Touch(const std::vector<Vector2>& moves, bool lift = true) {
    const Vector2 at = ScreenOf(Pad()->transform()->position());
    platform::Input::QueueMousePosition(at);
    Frames(1);
    platform::Input::QueueMouseDown(0);
    Frames(1);
    for (Vector2 d : moves) {
      platform::Input::QueueMousePosition(at + d);
      Frames(1);
    }
    if (!lift) return;
    platform::Input::QueueMouseUp(0);
    Frames(1);
  }
  static float PeelAngle(HoldemMyCard* pad) {
    float z = pad->card2Axis->localEulerAngles().z;
    if (z > 180) z -= 360;
    return z;
  }
  static float Slide(HoldemMyCard* pad) {
    return pad->card2Axis->localPosition().x - pad->card2AxisOriginPosition.x;
  }
};

TEST_F(HoldemMyCardTest, ATapOnThePadRevealsTheCardsAndSendsTheOpenRequestOnce) {
  HoldemMyCard* pad = Deal();
  ASSERT_TRUE(pad->boxCollider->enabled());
  Touch({});
  EXPECT_TRUE(pad->releaseFlag);
  EXPECT_FALSE(pad->boxCollider->enabled()) << "no second touch in this hand";
  // The reveal puts both cards on the own seat's slots and shows the own rank.
  FramesUntil([] { return Anchor(0)->isPut; }, 200);
  Frames(60);
  EXPECT_TRUE(Anchor(0)->isPut);
  for (int k = 0; k < 2; ++k) {
    const Vector3 at = Anchor(0)->currentCard[k]->transform()->position();
    const Vector3 slot = Anchor(0)->cards[k]->position();
    EXPECT_NEAR(at.x, slot.x, 1e-3f);
    EXPECT_NEAR(at.y, slot.y, 1e-3f);
  }
  // The check timer's reveal afterwards sends nothing more.
  pad->Release(true);
  EXPECT_EQ(SentUpToMarker(), std::vector<std::int32_t>{kCardOpen2});
}

TEST_F(HoldemMyCardTest, TheDragPeelsTheSecondCardByItsDistanceAndRevealsPastTheLimit) {
  struct Case {
    Vector2 move;  // screen units from the press point
    float angle, slide;
    bool revealed;
  };
  const Case cases[] = {
      {{20, 0}, -10, 2, false},   // right: 0.5 degrees per unit, 3 units of slide at 15 degrees
      {{-20, 0}, 0, 0, false},    // left of the press point: the peel resets
      {{0, 0}, 0, 0, false},      // back exactly at the press point
      {{12, -16}, -10, 2, false}, // both axes count
      {{29, 0}, -14.5f, 2.9f, false},
      {{30, 0}, -15, 3, true},    // past 99 %
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.move.x << "," << c.move.y);
    HoldemMyCard* pad = Deal();
    platform::PointerEventData e;
    e.pressPosition = {400, 300};
    e.position = e.pressPosition;
    pad->OnPointerDown(e);
    e.position = e.pressPosition + Vector2{25, 0};
    pad->OnDrag(e);  // a peel first, which the case's position then sets anew
    e.position = e.pressPosition + c.move;
    pad->OnDrag(e);
    EXPECT_EQ(pad->releaseFlag, c.revealed);
    if (!c.revealed) {
      EXPECT_NEAR(PeelAngle(pad), c.angle, 1e-3f);
      EXPECT_NEAR(Slide(pad), c.slide, 1e-3f);
    }
    pad->Release(false);
    pad->GameClear();
    Anchor(0)->GameClear();
    Frames(30);
  }
}

TEST_F(HoldemMyCardTest, ARealDragThroughTheEventSystemPeelsAndTheLiftReveals) {
  HoldemMyCard* pad = Deal();
  Touch({{10, 0}, {20, 0}}, false);
  EXPECT_TRUE(pad->isDrag);
  EXPECT_NEAR(PeelAngle(pad), -10, 1e-3f);
  EXPECT_FALSE(pad->releaseFlag);
  platform::Input::QueueMouseUp(0);
  Frames(1);
  EXPECT_TRUE(pad->releaseFlag);
  EXPECT_EQ(SentUpToMarker(), std::vector<std::int32_t>{kCardOpen2});
}

TEST_F(HoldemMyCardTest, AReleaseHappensOncePerHandWhoeverAsksFirst) {
  struct Case {
    const char* name;
    std::vector<bool> releases;  // sendPacket of each caller in turn
    bool alreadyPut;
    bool padHidden;
    std::size_t sent;
    bool animates;
  };
  const Case cases[] = {
      {"finger, then the check timer", {true, true}, false, false, 1, true},
      {"showdown first, then the finger", {false, true}, false, false, 0, true},
      {"end of the peek step, then the showdown", {true, false}, false, false, 1, true},
      {"cards already on the seat", {true}, true, false, 0, false},
      {"the pad hidden", {true}, false, true, 1, false},
  };
  std::size_t total = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HoldemMyCard* pad = Deal(true);
    if (c.alreadyPut) Anchor(0)->isPut = true;
    if (c.padHidden) pad->gameObject()->SetActive(false);
    for (bool send : c.releases) pad->Release(send);
    EXPECT_TRUE(pad->releaseFlag);
    Frames(60);
    EXPECT_EQ(Anchor(0)->isPut, c.animates || c.alreadyPut) << "the cards reach the seat only by the reveal";
    total += c.sent;
    pad->GameClear();
    Anchor(0)->GameClear();
    Frames(40);
  }
  EXPECT_EQ(SentUpToMarker(), std::vector<std::int32_t>(total, kCardOpen2));
}

TEST_F(HoldemMyCardTest, AutoPlaySwitchesThePadsTouchesOffAndBackOn) {
  HoldemMyCard* pad = Deal();
  auto autoSet = [&](int on) {
    R_ID_AUTOSET pk;
    pk.nISAUTO = on;
    Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_AUTOSET), pk);
    Drain();
  };
  autoSet(1);
  EXPECT_FALSE(pad->boxCollider->enabled());
  Touch({});
  EXPECT_FALSE(pad->releaseFlag) << "the tap does not reach the pad";
  autoSet(0);
  EXPECT_TRUE(pad->boxCollider->enabled());
  Touch({});
  EXPECT_TRUE(pad->releaseFlag);
}

TEST_F(HoldemMyCardTest, TheRevealRunsTheHandNoticeOnceAndGameClearPutsThePadAway) {
  HoldemMyCard* pad = Deal(true);
  int notices = 0;
  pad->onRelease = [&] { ++notices; };
  HoldemCard* second = pad->card2.get();
  pad->Release(true);
  FramesUntil([&] { return notices > 0; }, 300);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(Shown(ResourceContainer::Get<HoldemMyJokbo>()->jokbo.get()));

  pad->onRelease = [&] { ++notices; };
  pad->GameClear();
  EXPECT_FALSE(pad->onRelease);
  Frames(10);
  EXPECT_TRUE(pad->gameObject()->activeSelf()) << "put away 0.3 s later";
  Frames(20);
  EXPECT_FALSE(pad->gameObject()->activeSelf());
  EXPECT_FALSE(second->bIsAlive) << "the second card is back in the pool";
  EXPECT_EQ(notices, 1);
}

}  // namespace
