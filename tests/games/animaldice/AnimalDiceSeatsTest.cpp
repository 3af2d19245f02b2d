// The dice table's seats against the loopback room peer: seat lists, the
// hidden chair, arrivals and departures with their fades, the own leave, and
// the own money display "MyInfo".

#include <gtest/gtest.h>

#include <algorithm>

#include "core/NumberUtil.h"
#include "platform/engine/Log.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Physics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/TableSupport.h"
#include "tests/games/animaldice/AnimalDiceFixture.h"

namespace {

using dicetest::AnimalDiceTest;

platform::Vector3 ShownAt(int position) { return GameUserPosition::At(position)->userPos->position(); }
platform::Vector3 HiddenAt(int position) { return GameUserPosition::At(position)->hideUserPos->position(); }

TEST_F(AnimalDiceTest, SeatListsPutTheOwnSeatAtPositionZeroAndHideOthersLabels) {
  struct Case {
    int chairs, own;
    std::vector<std::pair<int, int>> serialAt;  // serial, position
  };
  const Case cases[] = {
      {8, 5, {{5, 0}, {6, 1}, {4, 7}, {0, 3}}},
      {2, 1, {{1, 0}, {0, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chairs);
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    BuildDice(c.own);
    Seat(Chairs(c.chairs, c.own));
    EXPECT_EQ(GameUtils::st_maxPlayer, c.chairs);
    EXPECT_EQ(GameUtils::st_mySerial, c.own);
    for (auto [serial, position] : c.serialAt) {
      SCOPED_TRACE(serial);
      GamePlayer* view = Seat(position);
      ASSERT_NE(view, nullptr);
      EXPECT_EQ(view->roomSerial, serial);
      EXPECT_EQ(view->transform()->position(), ShownAt(position));
      if (position == 0) continue;
      EXPECT_EQ(view->lbHave->color.a, 0);
      EXPECT_EQ(view->lbNickname->color.a, 0);
      EXPECT_EQ(view->lbGab->color.a, 0);
    }
    // The own seat: only the photo; money and nick show apart.
    GamePlayer* own = Seat(0);
    EXPECT_TRUE(own->lbHave->text.empty());
    EXPECT_TRUE(own->lbNickname->text.empty());
    EXPECT_FLOAT_EQ(own->transform()->localScale().x, 1.1f);
    EXPECT_EQ(ADMyInfoTag::Find()->haveMoney(), 1000 + c.own);
    EXPECT_EQ(ResourceContainer::Get<platform::Text>("MyID")->text, "me");
    EXPECT_EQ(Plays("M_GAMEIN"), 1);
  }
}

TEST_F(AnimalDiceTest, AChairInStateFiveIsParkedAtItsHiddenPoint) {
  BuildDice(0);
  R_ID_CHAIRSTATE chairs = Chairs(4, 0);
  chairs.lCHAIRS[2].nSTATE = 5;
  Seat(chairs);
  GamePlayer* hidden = Seat(2);
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(hidden->transform()->position(), HiddenAt(2));
  EXPECT_EQ(hidden->lbHave->color.a, 0);
  EXPECT_EQ(Seat(1)->transform()->position(), ShownAt(1));
}

TEST_F(AnimalDiceTest, APeerSerialWithoutASeatIsSkippedWithAWarning) {
  BuildDice(0);
  platform::Log::Clear();
  // Before the seat list nothing can be placed.
  Send(COMMON_ID_PK::R_ID_CHAIRMOD, Mod(255, 1, "late"));
  Seat(Chairs(4, 0));
  R_ID_OTHERPLAYERLEFT far;
  far.stOUT.nSERIAL = 9;  // past the four chairs
  Send(COMMON_ID_PK::R_ID_OTHERPLAYERLEFT, far);
  Frames(40);
  EXPECT_TRUE(platform::Log::Contains("a seat change before the seat list"));
  EXPECT_TRUE(platform::Log::Contains("names serial 9, which has no seat"));
  EXPECT_TRUE(loads.empty());
  for (int p = 1; p < 4; ++p) EXPECT_EQ(Seat(p)->roomSerial, p);
}

TEST_F(AnimalDiceTest, AnArrivalEndsOnlyTheDepartureFadeAtItsOwnSeat) {
  BuildDice(0);
  Seat(Chairs(11, 0, {1}));
  // Seat 10 starts leaving; someone sitting down at seat 1 must not cut its
  // fade short.
  Send(COMMON_ID_PK::R_ID_CHAIRMOD, Mod(10, 255, ""));
  Frames(5);
  ASSERT_EQ(TimeContainer::GetActiveContainerCount("userOut10"), 1);
  Send(COMMON_ID_PK::R_ID_CHAIRMOD, Mod(255, 1, "one"));
  Frames(2);
  EXPECT_EQ(TimeContainer::GetActiveContainerCount("userOut10"), 1);

  // An arrival at seat 10 completes its departure at once and keeps the new player.
  Send(COMMON_ID_PK::R_ID_CHAIRMOD, Mod(255, 10, "ten"));
  Frames(3);  // the arrival at seat 1 gives way first
  EXPECT_EQ(TimeContainer::GetActiveContainerCount("userOut10"), 0);
  Frames(60);
  for (int p : {1, 10}) {
    SCOPED_TRACE(p);
    GamePlayer* view = Seat(p);
    EXPECT_EQ(view->roomSerial, p);
    EXPECT_EQ(view->transform()->position(), ShownAt(p));
    EXPECT_FLOAT_EQ(view->userPhoto->color.a, 1.0f);
    EXPECT_EQ(view->lbHave->color.a, 0);
  }
  EXPECT_EQ(Seat(10)->Nick(), "ten");
}

TEST_F(AnimalDiceTest, TheOwnLeaveReturnsToTheLobbyAndStillExitsTheSeat) {
  BuildDice(2);
  Seat(Chairs(4, 2));
  R_ID_OTHERPLAYERLEFT other;
  other.stOUT.nSERIAL = 3;
  Send(COMMON_ID_PK::R_ID_OTHERPLAYERLEFT, other);
  Frames(40);
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(Seat(1)->roomSerial, -1);
  EXPECT_EQ(Seat(1)->transform()->localPosition(), table::RegisteredObject("ADUserOutPos")->transform()->localPosition());

  R_ID_OTHERPLAYERLEFT own;
  own.stOUT.nSERIAL = 2;
  Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_OTHERPLAYERLEFT), own);
  FramesUntil([&] { return !loads.empty(); }, 60);
  EXPECT_EQ(loads, (std::vector<std::string>{"Lobby"}));
  Frames(40);
  EXPECT_EQ(Seat(0)->roomSerial, -1);
}

TEST_F(AnimalDiceTest, MyInfoCountsOverItsTimeAndASecondChangeCompletesTheFirst) {
  BuildDice(0);
  ADMyInfoTag* info = ADMyInfoTag::Find();
  ASSERT_NE(info, nullptr);
  platform::Text* label = info->lbHave.get();
  info->SetHave(300);
  Frames(6);  // 0.1 s of 0.3
  const std::int64_t partway = CC::LongParse(label);
  EXPECT_GT(partway, 0);
  EXPECT_LT(partway, 300);
  info->SetHave(900);
  EXPECT_EQ(info->prevGold, 300);
  EXPECT_EQ(TimeContainer::GetActiveContainerCount(ADMyInfoTag::kHaveList), 1);
  Frames(6);
  const std::int64_t second = CC::LongParse(label);
  EXPECT_GE(second, 300);
  EXPECT_LT(second, 900);
  Frames(20);
  EXPECT_EQ(label->text, "900");
  EXPECT_EQ(info->haveMoney(), 900);
}

// Every seat of a full table lies on the screen (80 by 142 world units) with
// room to spare, a clear gap from the places, the chip bar and the other
// seats; the own seat keeps its nick and money to the own info box, which
// stands beside it.
TEST_F(AnimalDiceTest, AFullTableSeatsEveryPlayerClearOfThePlacesAndOfEachOther) {
  // World units kept free round a seat: towards the screen's edges and
  // towards the places and buttons.
  constexpr float kEdge = 2, kGap = 1;
  BuildDice(0);
  Seat(Chairs(11, 0));
  Frames(60);
  const auto rectOf = [](platform::GameObject* o) {
    platform::Vector3 c[4];
    o->GetComponent<platform::RectTransform>()->GetWorldCorners(c);
    return platform::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
  };
  std::vector<platform::Rect> seats;
  for (int position = 0; position < AnimalDiceWiring::kSeats; ++position) {
    GamePlayer* view = Seat(position);
    ASSERT_NE(view, nullptr) << position;
    seats.push_back(rectOf(view->transform()->Find("View")->gameObject()));
  }
  std::vector<std::pair<std::string, platform::Rect>> parts;
  for (platform::BoxCollider2D* box : platform::FindObjectsOfType<platform::BoxCollider2D>()) {
    const std::string name = box->gameObject()->name();
    if (name == "ForbiddenButton") continue;  // the overlay over the whole board
    const platform::Vector3 at = box->transform()->position();
    parts.emplace_back(name, platform::Rect::MinMaxRect(at.x - box->size.x / 2, at.y - box->size.y / 2,
                                                        at.x + box->size.x / 2, at.y + box->size.y / 2));
  }
  ASSERT_GE(parts.size(), 26u) << "the 21 places and the five chip buttons";
  for (std::size_t i = 0; i < seats.size(); ++i) {
    SCOPED_TRACE("position " + std::to_string(i));
    const platform::Rect& r = seats[i];
    EXPECT_GE(r.xMin(), -71.0f + kEdge);
    EXPECT_LE(r.xMax(), 71.0f - kEdge);
    EXPECT_GE(r.yMin(), -40.0f + kEdge) << "cut by the bottom edge";
    EXPECT_LE(r.yMax(), 40.0f - kEdge);
    const platform::Rect around = platform::Rect::MinMaxRect(r.xMin() - kGap, r.yMin() - kGap, r.xMax() + kGap, r.yMax() + kGap);
    for (const auto& [name, part] : parts) EXPECT_FALSE(around.Overlaps(part)) << "at " << name;
    for (std::size_t j = i + 1; j < seats.size(); ++j) EXPECT_FALSE(r.Overlaps(seats[j])) << "over seat " << j;
  }
  GamePlayer* own = Seat(0);
  EXPECT_EQ(own->lbHave->color.a, 0) << "the own money shows once, in the own info box";
  EXPECT_EQ(own->lbNickname->color.a, 0);

  // The own info box, in world units through the table's camera: beside the
  // own seat, on no seat.
  platform::GameObject* info = table::RegisteredObject("MyInfo");
  ASSERT_NE(info, nullptr);
  platform::Vector3 c[4];
  info->GetComponent<platform::RectTransform>()->GetWorldCorners(c);
  const platform::Camera* camera = platform::Camera::main();
  ASSERT_NE(camera, nullptr);
  const auto world = [camera](platform::Vector3 screen) { return camera->ScreenToWorldPoint(screen); };
  const platform::Vector3 lo = world(c[0]), hi = world(c[2]);
  const platform::Rect box = platform::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  EXPECT_GE(box.xMin(), -71.0f);
  EXPECT_LE(box.xMax(), 71.0f);
  EXPECT_GE(box.yMin(), -40.0f);
  for (std::size_t i = 0; i < seats.size(); ++i) EXPECT_FALSE(box.Overlaps(seats[i])) << "over seat " << i;
  const float gap = std::max({seats[0].xMin() - box.xMax(), box.xMin() - seats[0].xMax(), seats[0].yMin() - box.yMax(),
                              box.yMin() - seats[0].yMax()});
  EXPECT_LT(gap, 3.0f) << "the own nick and money stand by the own photo";
}

// Holding a seat's frame shows that player's nick; letting go hides it again.
TEST_F(AnimalDiceTest, HoldingASeatShowsItsNick) {
  BuildDice(0);
  Seat(Chairs(4, 0));
  Frames(60);
  GamePlayer* other = Seat(2);
  ASSERT_NE(other, nullptr);
  auto* hold = other->GetComponentInChildren<ADPlayerGapNameSwitch>(true);
  ASSERT_NE(hold, nullptr) << "every seat carries the switch";
  EXPECT_EQ(hold->lbNickname.get(), other->lbNickname.get());
  EXPECT_EQ(other->lbNickname->color.a, 0) << "hidden at this table";
  platform::PointerEventData press;
  hold->OnPointerDown(press);
  EXPECT_EQ(other->lbNickname->color.a, 1);
  EXPECT_EQ(other->lbNickname->text, "p2");
  hold->OnPointerUp(press);
  EXPECT_EQ(other->lbNickname->color.a, 0);
}

}  // namespace
