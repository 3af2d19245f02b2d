// The Domino table controller against the loopback room server: seating the
// room for two and four chairs, a user-out followed by a user-in at one seat,
// the option title of each rule, the background watch, the steps and the bone
// colour switch.

#include <gtest/gtest.h>

#include <chrono>

#include "dispatch/PacketManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/media/Audio.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "games/domino/DominoMission.h"
#include "games/domino/DominoTimer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "table/TableSupport.h"
#include "table/widgets/GameMenu.h"
#include "tests/games/domino/DominoTableFixture.h"

namespace {

using dominotest::Bone;
using dominotest::DominoTableTest;
using platform::Vector3;

// Drives the built Domino table with packets from the loopback peer, then reads the outcome back
// from the scene objects: seat views, pads, rings, hands, timers and sounds. The table tests run
// BuildDomino first, then Seat, and DealAndWait where bones matter, because a deal addresses
// serials that a chair state has already seated. Packets name players by serial while the checks
// go by position, with the own player at 0; on four chairs the position is (serial - own serial +
// 4) % 4. Slides, deals and timers take frames, so a check comes after Frames or FramesUntil.
// DominoBackgroundTest adds a clock that the test moves by hand.
constexpr auto kChairState = static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE);
constexpr auto kChairMod = static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD);

// Reads the pad's own active flag, so it tells what the seating code set, not whether a parent
// object is visible.
bool PadShown(int position) { return Domino_PlayerPos::At(position)->pad->gameObject()->activeSelf(); }

Vector3 ShownAt(int position) { return GameUserPosition::At(position)->userPos->position(); }

TEST_F(DominoTableTest, TwoChairsHideThePadsOfPositionsOneAndThreeAndSeatTheOtherPlayerAtTwo) {
  BuildDomino();
  ASSERT_NE(Main(), nullptr);
  EXPECT_EQ(Main()->nMySerial, 1);
  EXPECT_EQ(Main()->szMyID, "me");

  // Seat is overloaded: given a chair state it delivers the packet and drains the dispatcher,
  // given a number it returns the seat at that position. With two chairs and own serial 1, serial
  // 0 sits opposite at position 2, so positions 1 and 3 stay unused.
  Seat(Chairs(2, 1));
  EXPECT_EQ(GameUtils::st_maxPlayer, 2);
  EXPECT_EQ(GameUtils::st_mySerial, 1);
  EXPECT_EQ(Plays("M_GAMEIN"), 1);
  EXPECT_TRUE(PadShown(0));
  EXPECT_FALSE(PadShown(1));
  EXPECT_TRUE(PadShown(2));
  EXPECT_FALSE(PadShown(3));
  ASSERT_NE(View(0), nullptr);
  ASSERT_NE(View(2), nullptr);
  EXPECT_EQ(View(0)->Nick(), "me");
  EXPECT_EQ(View(2)->Nick(), "p0");
  EXPECT_EQ(View(1), nullptr);
  // Exact equality holds only once the view stands at its shown spot, so seating by a chair state
  // must place it there without a slide still running.
  EXPECT_EQ(View(2)->transform()->position(), ShownAt(2));
  // The seat's ring and texts follow the seat view.
  EXPECT_EQ(table::RegisteredObject("PlayerTimerPos2")->transform()->position(), ShownAt(2));
  EXPECT_EQ(table::RegisteredObject("PlayerUIEffPos2")->transform()->position(), ShownAt(2));
}

// A world box: of a rectangle, or of a sprite drawn at its size.
struct WorldRect {
  float left, bottom, right, top;
  // Strict comparisons let boxes touch without overlapping: for spans 0 to 2 and 2 to 4 the test 2
  // < 2 fails. Within is inclusive, so a box lies within itself.
  bool Overlaps(const WorldRect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
  bool Within(const WorldRect& o) const { return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top; }
};
// Takes corner 0 as bottom left and corner 2 as top right, which gives a true box only for a
// rectangle that is neither rotated nor mirrored.
WorldRect WorldBox(const platform::RectTransform* r) {
  Vector3 c[4];
  r->GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}
// Treats the transform's position as the sprite's centre and extends half the scaled size each
// way: size 4 at scale 0.5 reaches 1 unit to either side. A sprite with another pivot or a
// rotation would need a different calculation.
WorldRect WorldBox(const platform::SpriteRenderer* s) {
  const Vector3 at = s->transform()->position(), scale = s->transform()->lossyScale();
  const float w = s->size.x * scale.x / 2, h = s->size.y * scale.y / 2;
  return {at.x - w, at.y - h, at.x + w, at.y + h};
}
std::string Describe(const WorldRect& b) {
  return "[" + std::to_string(b.left) + ", " + std::to_string(b.bottom) + " .. " + std::to_string(b.right) + ", " +
         std::to_string(b.top) + "]";
}

TEST_F(DominoTableTest, EverySeatsTurnRingGoesRoundItsPhotoAndItsHeartRestsBesideTheSeatOnTheScreen) {
  BuildDomino(1, 2);
  Seat(Chairs(4, 2));
  // The camera shows 80 units high at 16:9.
  const WorldRect screen{-80.0f * 16 / 9 / 2, -40, 80.0f * 16 / 9 / 2, 40};
  for (int p = 0; p < 4; ++p) {
    SCOPED_TRACE("position " + std::to_string(p));
    GamePlayer* view = View(p);
    Domino_PlayerPos* seat = Seat(p);
    ASSERT_NE(view, nullptr);
    const WorldRect photo = WorldBox(view->photoUnder->rectTransform());
    const WorldRect ring = WorldBox(seat->timer->GetComponent<platform::RectTransform>());
    EXPECT_NEAR((ring.left + ring.right) / 2, (photo.left + photo.right) / 2, 0.05f);
    EXPECT_NEAR((ring.bottom + ring.top) / 2, (photo.bottom + photo.top) / 2, 0.05f);
    // Equal centres alone would also pass for a ring smaller than the photo, so containment is
    // checked as well.
    EXPECT_TRUE(photo.Within(ring)) << Describe(photo) << " outside the ring " << Describe(ring);

    // The heart is set before it is measured, so the box is that of the picture shown for the
    // value 2.
    seat->SetHeart(2);
    const WorldRect heart = WorldBox(seat->heart->multiSprite.get());
    const WorldRect panel = WorldBox(view->GetComponent<platform::RectTransform>());
    const WorldRect hand = WorldBox(seat->pad.get());
    EXPECT_TRUE(heart.Within(screen)) << Describe(heart);
    EXPECT_FALSE(heart.Overlaps(panel)) << Describe(heart) << " over the seat view " << Describe(panel);
    EXPECT_FALSE(heart.Overlaps(hand)) << Describe(heart) << " over the hand " << Describe(hand);
  }
}

TEST_F(DominoTableTest, FourChairsSeatEveryPositionAndARepeatedChairStateLowersTheTopNickOnce) {
  BuildDomino(1, 2);
  R_ID_CHAIRSTATE chairs = Chairs(4, 2);
  // The chair's state picks the anchor of the view: state 5 puts it at hideUserPos, while the
  // chairs left at state 1 stand at userPos. The list index equals the serial here because Chairs
  // fills it in order.
  chairs.lCHAIRS[3].nSTATE = 5;  // serial 3, position 1, at the hidden spot
  Seat(chairs);
  for (int p = 0; p < 4; ++p) EXPECT_TRUE(PadShown(p)) << p;
  EXPECT_EQ(View(0)->Nick(), "me");
  EXPECT_EQ(View(1)->Nick(), "p3");
  EXPECT_EQ(View(2)->Nick(), "p0");
  EXPECT_EQ(View(3)->Nick(), "p1");
  EXPECT_EQ(View(1)->transform()->position(), GameUserPosition::At(1)->hideUserPos->position());
  EXPECT_EQ(View(3)->transform()->position(), ShownAt(3));

  // Position 2 is the top seat, whose nickname is moved down on the first seating, with
  // bUpperPlayerSet recording that it was done. The move is relative to the current place, so
  // without that guard a second chair state would shift the text again.
  auto* nick = View(2)->lbNickname->gameObject()->GetComponent<platform::RectTransform>();
  const platform::Vector2 first = nick->anchoredPosition();
  EXPECT_TRUE(Main()->bUpperPlayerSet);
  Seat(chairs);
  EXPECT_EQ(nick->anchoredPosition(), first) << "the top nickname is lowered once, not at every chair state";
  EXPECT_EQ(ResourcePool::GetAll<GamePlayer>().size(), 4u) << "a repeated chair state refills the shown views";
}

TEST_F(DominoTableTest, ChairsNamingNoSeatAreSkippedWithAWarning) {
  BuildDomino();
  R_ID_CHAIRSTATE chairs = Chairs(4, 1);
  // Only serials 0 and 1 remain valid, which leaves two views, at positions 3 and 0. A bad serial
  // must drop its own chair alone and not end the loop over the list, hence the check that both
  // warnings appear.
  chairs.lCHAIRS[2].stUSER.nSERIAL = 9;  // past the chairs
  chairs.lCHAIRS[3].stUSER.nSERIAL = 99;  // no seat
  platform::Log::Clear();
  Seat(chairs);
  EXPECT_TRUE(platform::Log::Contains("serial 9, which has no seat"));
  EXPECT_TRUE(platform::Log::Contains("serial 99, which has no seat"));
  EXPECT_EQ(ResourcePool::GetAll<GamePlayer>().size(), 2u);
  EXPECT_EQ(View(0)->Nick(), "me");
}

TEST_F(DominoTableTest, AUserOutFollowedByAUserInAtOneSeatShowsTheNewPlayer) {
  BuildDomino();
  Seat(Chairs(4, 1, {3}));
  ASSERT_EQ(View(2), nullptr) << "serial 3 is empty";

  // Serial 2 (position 1) leaves, and within the second of its slide "neo" sits there.
  R_ID_CHAIRMOD out;
  out.stFROM = Chair(2, "p2");
  // A serial in stTO that names no seat marks the change as a departure; stFROM then tells who
  // leaves. An arrival is the mirror image, with the seatless serial in stFROM.
  out.stTO.stUSER.nSERIAL = 99;
  Deliver(kChairMod, out);
  Drain();
  // Ten frames are about a sixth of a second, so the leaving view is still sliding when the next
  // packet arrives. A longer wait would let the slide end and the overlap would go untested.
  Frames(10);
  R_ID_CHAIRMOD in;
  in.stFROM.stUSER.nSERIAL = 255;
  in.stTO = Chair(2, "neo", 1, 7000);
  in.stTO.nSEX = 1;
  Deliver(kChairMod, in);
  Drain();
  // The user-in waits for the user-out, which it fast-forwards, then slides in.
  FramesUntil([] { return View(1) && View(1)->transform()->position() == ShownAt(1); }, 300);
  // Seventy frames outlast a one-second slide, so a late ending of the user-out that cleared the
  // new player's view would show up in the checks below.
  Frames(70);
  ASSERT_NE(View(1), nullptr);
  EXPECT_EQ(View(1)->Nick(), "neo");
  EXPECT_EQ(View(1)->Have(), 7000);
  EXPECT_FALSE(View(1)->isMale);
  EXPECT_EQ(View(1)->transform()->position(), ShownAt(1));

  // A player sitting where nobody ever sat takes a fresh view.
  R_ID_CHAIRMOD fresh;
  // Here the seatless serial is -1 where the arrival above used 255; both have to be taken as
  // sitting down.
  fresh.stFROM.stUSER.nSERIAL = -1;
  fresh.stTO = Chair(3, "ivy");
  Deliver(kChairMod, fresh);
  Drain();
  FramesUntil([] { return View(2) && View(2)->transform()->position() == ShownAt(2); }, 300);
  ASSERT_NE(View(2), nullptr);
  EXPECT_EQ(View(2)->Nick(), "ivy");
  EXPECT_EQ(View(2)->transform()->position(), ShownAt(2));
}

// A shown pad marks a seat in play: an empty chair shows none, a player who
// sits down brings it, a player who leaves takes it away.
TEST_F(DominoTableTest, OnlySeatsWithAPlayerShowTheirPad) {
  BuildDomino();
  Seat(Chairs(4, 1, {3}));
  EXPECT_TRUE(PadShown(0));
  EXPECT_TRUE(PadShown(1));
  EXPECT_FALSE(PadShown(2)) << "serial 3 is empty";
  EXPECT_TRUE(PadShown(3));

  R_ID_CHAIRMOD out;
  out.stFROM = Chair(2, "p2");
  out.stTO.stUSER.nSERIAL = 99;
  Deliver(kChairMod, out);
  Drain();
  // The pad changes some frames after the packet, so the wait is capped at 200 frames and the
  // expectation after it reports a pad that never changed.
  FramesUntil([] { return !PadShown(1); }, 200);
  EXPECT_FALSE(PadShown(1));

  R_ID_CHAIRMOD in;
  in.stFROM.stUSER.nSERIAL = 255;
  in.stTO = Chair(3, "ivy");
  Deliver(kChairMod, in);
  Drain();
  FramesUntil([] { return PadShown(2); }, 200);
  EXPECT_TRUE(PadShown(2));
  // Filling position 2 must not bring back the pad of position 1, which was vacated just before.
  EXPECT_FALSE(PadShown(1));
}

TEST_F(DominoTableTest, TheOptionTitleShowsTheAnteAndTheTextOfEachRule) {
  struct Case {
    int rule;
    const char* key;
  };
  // Rules 0 and 7 lie outside the named rules 1 to 4 and fall back to the draw text.
  for (const Case& c : {Case{1, "INDO_DOMINO_OPTION_DRAW"}, Case{2, "INDO_DOMINO_OPTION_BLOCK"},
                        Case{3, "INDO_DOMINO_OPTION_MISSION"}, Case{4, "INDO_DOMINO_OPTION_PASSPAY"},
                        Case{0, "INDO_DOMINO_OPTION_DRAW"}, Case{7, "INDO_DOMINO_OPTION_DRAW"}}) {
    auto ok = std::make_shared<R_ID_INTOROOMOK>();
    ok->nRULE1 = c.rule;
    ok->stANTE = stINT64::FromInt64(25000);
    // The room info is stored before the title is built, since the title takes its rule and ante
    // from there when it starts; 25000 is shown shortened as 25K.
    cGlobalInfos::SetIntoRoomInfo(ok);
    Domino_OptionTitle* title = nullptr;
    {
      platform::BuildScope scope;
      auto* go = platform::GameObject::Create("Title");
      title = go->AddComponent<Domino_OptionTitle>();
      title->optionText = platform::GameObject::Create("Option", go)->AddComponent<platform::Text>();
      title->anteText = platform::GameObject::Create("Ante", go)->AddComponent<platform::Text>();
    }
    Frames(1);
    EXPECT_EQ(title->optionText->text, c.key) << c.rule;
    EXPECT_EQ(title->anteText->text, "25K") << c.rule;
    platform::Destroy(title->gameObject());
    Frames(1);
  }
}

class DominoBackgroundTest : public DominoTableTest {
 protected:
  void SetUp() override {
    DominoTableTest::SetUp();
    // The provider reads the fixture's own member through this, so TearDown has to remove it
    // before the fixture is gone; otherwise the clock would call into a destroyed object.
    platform::Time::SetNowProvider([this] { return now; });
    BuildDomino();
    Seat(Chairs(2, 1));
  }
  void TearDown() override {
    platform::Time::SetNowProvider(nullptr);
    DominoTableTest::TearDown();
  }
  // Replays a trip to the background in order: focus lost, paused, time passes, resumed, focus
  // regained. The clock moves only between pause and resume, so the whole absence counts as
  // background time, and the two frames let the table react.
  void Away(std::chrono::seconds absence) {
    platform::Engine::SetApplicationFocus(false);
    platform::Engine::SetApplicationPause(true);
    now += absence;
    platform::Engine::SetApplicationPause(false);
    platform::Engine::SetApplicationFocus(true);
    Frames(2);
  }
  platform::Time::Clock::time_point now{std::chrono::hours(1000)};
};

TEST_F(DominoBackgroundTest, AShortAbsenceKeepsTheTable) {
  Away(std::chrono::seconds(10));
  EXPECT_FALSE(PacketManager::Instance()->isDisconnect);
  EXPECT_EQ(Box(), nullptr);
  // The next return counts from its own trip to the background.
  now += std::chrono::seconds(60);
  // Measured from the first trip this return would come after 10 + 60 + 12 = 82 seconds and end
  // the connection; measured from its own pause it is 12 and passes.
  Away(std::chrono::seconds(12));
  EXPECT_FALSE(PacketManager::Instance()->isDisconnect);
}

TEST_F(DominoBackgroundTest, ALongAbsenceEndsTheRoomConnectionWithTheDisconnectBox) {
  Away(std::chrono::seconds(16));
  EXPECT_TRUE(peer.WaitForClosed(1));
  EXPECT_TRUE(PacketManager::Instance()->isDisconnect);
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->title->text, "INDO_COMMON_DIS_TITLE");
}

TEST_F(DominoBackgroundTest, AFocusChangeWithoutATripToTheBackgroundDoesNothing) {
  platform::Engine::SetApplicationFocus(false);
  // A hundred seconds is far beyond the 16 that end the connection after a pause, so this shows
  // that losing focus alone does not start the count.
  now += std::chrono::seconds(100);
  platform::Engine::SetApplicationFocus(true);
  Frames(2);
  EXPECT_FALSE(PacketManager::Instance()->isDisconnect);
  EXPECT_EQ(Box(), nullptr);
  EXPECT_TRUE(Main()->bFocusOn);
}

TEST_F(DominoTableTest, TheStepsClearTheTableStartTheChoiceTimerAndKeepTheTurnLength) {
  BuildDomino();
  Seat(Chairs(2, 1));

  // Step 6 while the wait picture pulses starts no timer and keeps the skip flag.
  Main()->DisplayWaitMessageAlphaPing(1.0f);
  Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_GAMESTEP), Step(6, 5000));
  Drain();
  EXPECT_TRUE(Main()->bMidJoinForSunChoiceSkipping);
  EXPECT_EQ(TimeContainer::GetRegisteredCount("CHOICESUN_TIMER"), 0u);

  // Step 2 stops the pulse, flashes the logo and clears the table.
  Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_GAMESTEP), Step(2, 400));
  Drain();
  EXPECT_FALSE(Main()->bIsWaitPlaying);
  EXPECT_EQ(Main()->waitImageAlpha->alpha, 0.0f);
  auto* sparkle = platform::FindObjectOfType<Domino_TitleSparkle>(true);
  ASSERT_NE(sparkle, nullptr);
  EXPECT_TRUE(sparkle->gameLogoHighlight->gameObject()->activeSelf());

  // Step 6 now runs the own ring and ends the skip.
  Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_GAMESTEP), Step(6, 5000));
  Drain();
  EXPECT_FALSE(Main()->bMidJoinForSunChoiceSkipping);
  EXPECT_EQ(TimeContainer::GetRegisteredCount("CHOICESUN_TIMER"), 1u);

  Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_GAMESTEP), Step(20, 15000));
  Drain();
  // The step carries milliseconds and the table keeps seconds: 15000 becomes 15.
  EXPECT_FLOAT_EQ(Main()->currentUserTotalTime, 15.0f);

  // Step 0 gives every bone on the table back to the pool.
  DealAndWait(Deal({1, 0}, 7, FastDealTimes()));
  // Without bones on the table first, the empty checks after step 0 would prove nothing.
  ASSERT_FALSE(ActiveBones().empty());
  Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_GAMESTEP), Step(0, 0));
  Drain();
  EXPECT_TRUE(ActiveBones().empty());
  EXPECT_TRUE(Seat(0)->cardList.empty());
  EXPECT_EQ(Domino_BoneCountSet::Get()->countText->text, "0");
  EXPECT_EQ(Domino_MyScore::Get()->text->text, "0");
}

TEST_F(DominoTableTest, ABoneLetGoOffTheBoardReturnsToItsSlotInTheOwnHand) {
  BuildDomino();
  Seat(Chairs(2, 1));
  DealAndWait(Deal({1, 0}, 7, FastDealTimes()));
  Domino_Card* bone = Seat(0)->cardList[3].get();
  // Moves the bone away from its slot and to the wrong scale, so both values must be restored by
  // UnSelect and cannot match by chance.
  bone->transform()->SetLocalPosition({4, 9, 0});
  bone->transform()->SetLocalScale({1, 1, 0});
  bone->UnSelect(true);
  EXPECT_EQ(bone->transform()->localPosition(), Seat(0)->m_v3PlayerBoneVector[3]);
  // The expected scale depends on the position and the number of bones in hand, here position 0
  // with seven.
  EXPECT_FLOAT_EQ(bone->transform()->localScale().x, Domino_CardManager::BoneSizeCheck(0, 7));
  // Without setPos it only takes the hand's scale again.
  bone->transform()->SetLocalPosition({4, 9, 0});
  bone->UnSelect(false);
  EXPECT_EQ(bone->transform()->localPosition(), Vector3(4, 9, 0));
}

TEST_F(DominoTableTest, TheColourButtonRedrawsEveryShownFaceAndTheChoiceRow) {
  // Set before the table is built so that the starting colour does not depend on a stored setting.
  // The value 1 is the default set and each click switches between 1 and 0.
  Config::setInt(CONFIGIDX::BONE_COLOR, 1);
  BuildDomino();
  Seat(Chairs(2, 1));
  EXPECT_FALSE(Main()->setColorButtonState->IsChanged);
  int choiceRowRedraws = 0;
  Main()->choicePanelColorChanged = [&] { ++choiceRowRedraws; };
  DealAndWait(Deal({1, 0}, 7, FastDealTimes()));
  ASSERT_EQ(Seat(0)->cardList.size(), 7u);
  // The own serial is dealt first and gets identities 0 to 6, and face names count from 1, so slot
  // 2 holds identity 2 and shows domino_3.
  EXPECT_EQ(Seat(0)->cardList[2]->spr->sprite, "domino_3") << "the default set";
  EXPECT_EQ(Seat(2)->cardList[2]->spr->sprite, "domino_back");

  platform::AudioRecorder::Clear();
  Main()->OnSetColorButtonClicked();
  EXPECT_EQ(Config::getInt(CONFIGIDX::BONE_COLOR), 0);
  EXPECT_TRUE(Main()->setColorButtonState->IsChanged);
  EXPECT_EQ(Main()->setColorButtonState->Target->sprite, "btn_bone_color_changed");
  EXPECT_EQ(Plays("E_CLICK"), 1);
  EXPECT_EQ(choiceRowRedraws, 1);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(Seat(0)->cardList[i]->spr->sprite, DominoWiring::FaceName(static_cast<int>(i) + 1)) << i;
    EXPECT_EQ(Seat(2)->cardList[i]->spr->sprite, "domino_back") << "a face-down bone stays face down";
  }

  Main()->OnSetColorButtonClicked();
  EXPECT_EQ(Config::getInt(CONFIGIDX::BONE_COLOR), 1);
  EXPECT_EQ(Seat(0)->cardList[0]->spr->sprite, "domino_1");
}

}  // namespace
