// The Domino first-player choice and the mission messages from the loopback
// room server: the picks and their request, the result show, the result for
// a player who joined mid-round, the mission throw, a mission reached and two
// in a row, and peer input the table cannot place.

#include <gtest/gtest.h>

#include "games/domino/DominoChoice.h"
#include "games/domino/DominoMission.h"
#include "games/domino/DominoTimer.h"
#include "platform/media/Audio.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Physics.h"
#include "tests/games/domino/DominoTableFixture.h"

namespace {

using dominotest::BoneOf;
using dominotest::DominoTableTest;

constexpr auto kSun = static_cast<std::int32_t>(DOMINO_PK::R_37_CHOICE_SUN);
constexpr auto kPick = static_cast<std::int32_t>(DOMINO_PK::R_37_CHOICE_BONE);
constexpr auto kResult = static_cast<std::int32_t>(DOMINO_PK::R_37_CHOICERESULT);
constexpr auto kSetMission = static_cast<std::int32_t>(DOMINO_PK::R_37_SETMISSION);
constexpr auto kMissionState = static_cast<std::int32_t>(DOMINO_PK::R_37_MISSIONSTATE);
constexpr auto kGameStep = static_cast<std::int32_t>(COMMON_ID_PK::R_ID_GAMESTEP);

std::vector<stTIME> Times(std::initializer_list<std::pair<int, int>> keys) {
  std::vector<stTIME> out;
  for (auto [key, ms] : keys) {
    stTIME t;
    t.nINDEX = key;
    t.nTIME = ms;
    out.push_back(t);
  }
  return out;
}

stUSER_BASE User(int serial) {
  stUSER_BASE u;
  u.nSERIAL = serial;
  u.szID = "p" + std::to_string(serial);
  return u;
}

R_37_CHOICE_SUN Sun(int stepMs = 10000) {
  R_37_CHOICE_SUN pk;
  pk.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_CHOICE_CARD);
  pk.nSTEPTIME = stepMs;
  pk.lANITIME = Times({{1, 100}, {3, 100}, {4, 100}, {5, 300}});
  for (int i = 0; i < Domino_SunChoicePanel::kBones; ++i) pk.lBONES.push_back(dominotest::Bone(0, 0, -1));
  return pk;
}

R_37_CHOICE_BONE Pick(int serial, int choice, int boneIdx) {
  R_37_CHOICE_BONE pk;
  pk.stUSER = User(serial);
  pk.nCHOICE = choice;
  pk.stBONE = BoneOf(boneIdx);
  return pk;
}

R_37_CHOICERESULT Result(int sunSerial) {
  R_37_CHOICERESULT pk;
  pk.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_CHOICE_RESULT);
  pk.stSUN = User(sunSerial);
  return pk;
}

class DominoChoiceTest : public DominoTableTest {
 protected:
  // Four seats, the own player at serial 1; step 6 starts the own countdown.
  void StartChoice() {
    BuildDomino(3, 1);
    Seat(Chairs(4, 1));
    Deliver(kGameStep, Step(6, 10000));
    Drain();
    Deliver(kSun, Sun());
    Drain();
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 300);
    Frames(10);  // the fades outlast the action by design
  }
  void Feed(std::int32_t id, auto pk) {
    Deliver(id, std::move(pk));
    Drain();
  }
  // Runs frames until no action of the id plays; false when one still does.
  bool Settles(const char* id) {
    FramesUntil([id] { return !Kelvane::ActionPlayer::IsPlaying(id); }, 600);
    return !Kelvane::ActionPlayer::IsPlaying(id);
  }
  static Domino_SunChoicePanel* Panel() { return Domino_SunChoicePanel::Get(); }
  static Domino_SunChoiceCard* Card(int i) { return Panel()->cards[static_cast<std::size_t>(i)].get(); }
  static bool Shown(const platform::SpriteRenderer* s) { return s->gameObject()->activeSelf(); }
  static bool Tappable(int i) { return Card(i)->col->enabled(); }
  // The request the test sends itself, so that what the client sent before it is all there.
  void SendMarker() {
    S_37_BONEREG marker;
    marker.nREPLACE_NO = 77;
    marker.send();
  }
};

TEST_F(DominoChoiceTest, TheRowShowsATapSendsItsPlaceAndPicksLockTheirBones) {
  StartChoice();
  Domino_SunChoicePanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Main()->gStep, Domino::GAME_STEP_37_NEW::IS_CHOICE_CARD);
  EXPECT_TRUE(Main()->bSunChoiceReceived);
  EXPECT_TRUE(panel->cardParent->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(panel->choiceText.get()));
  for (int i = 0; i < Domino_SunChoicePanel::kBones; ++i) {
    EXPECT_FLOAT_EQ(Card(i)->spr->color.a, 1.0f) << i;
    EXPECT_FLOAT_EQ(Card(i)->pad->color.a, 1.0f) << i;
    EXPECT_EQ(Card(i)->spr->sprite, "domino_back") << i;
  }
  EXPECT_GT(TimeContainer::GetActiveContainerCount("CHOICESUN_TIMER"), 0);

  // A tap sends the bone's place in the row; the screen waits for the answer.
  platform::PointerEventData touch;
  Card(5)->OnPointerDown(touch);
  ASSERT_TRUE(WaitRequests(1));
  std::vector<testsupport::PeerMessage> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, static_cast<std::int32_t>(DOMINO_PK::S_37_CHOICE_BONE));
  EXPECT_EQ(Read<S_37_CHOICE_BONE>(sent[0]).nCHOICE, 5);
  EXPECT_FALSE(Shown(Card(5)->mySelect.get()));

  // Another player's pick locks only that bone.
  platform::AudioRecorder::Clear();
  Feed(kPick, Pick(2, 3, 10));
  EXPECT_TRUE(Shown(Card(3)->otherSelect.get()));
  EXPECT_FALSE(Tappable(3));
  EXPECT_TRUE(Tappable(5));
  EXPECT_FLOAT_EQ(Card(3)->spr->color.r, 0.5f);
  EXPECT_FLOAT_EQ(Card(3)->pad->color.r, 0.5f);
  EXPECT_GT(TimeContainer::GetActiveContainerCount("CHOICESUN_TIMER"), 0);

  // The own pick stops the own countdown and locks the whole row.
  Feed(kPick, Pick(1, 5, 20));
  EXPECT_TRUE(Shown(Card(5)->mySelect.get()));
  EXPECT_FALSE(Shown(Card(5)->otherSelect.get()));
  for (int i = 0; i < Domino_SunChoicePanel::kBones; ++i) EXPECT_FALSE(Tappable(i)) << i;
  Frames(2);
  EXPECT_EQ(TimeContainer::GetActiveContainerCount("CHOICESUN_TIMER"), 0);
  EXPECT_FLOAT_EQ(Seat(0)->timer->timer->color.a, 0.0f);
  EXPECT_EQ(Plays("E_BoneClick"), 2);
  EXPECT_EQ(panel->GetChoicedBoneCount(), 2);
}

TEST_F(DominoChoiceTest, TheResultFliesPickedBonesToTheirPickersTurnsThemUpAndBlinksTheStarter) {
  StartChoice();
  Feed(kPick, Pick(1, 5, 20));
  Feed(kPick, Pick(2, 3, 10));
  platform::AudioRecorder::Clear();
  Deliver(kResult, Result(2));
  Drain();
  EXPECT_EQ(Main()->gStep, Domino::GAME_STEP_37_NEW::IS_CHOICE_RESULT);
  // Two picks: twelve fades for the six bones left, four for the two that fly.
  EXPECT_EQ(TimeContainer::GetRegisteredCount("CHOICERESULT_CARD_CLEAR"), 12u);
  EXPECT_EQ(TimeContainer::GetRegisteredCount("CHOICERESULT_CARD_MOVE"), 4u);

  Domino_SunChoicePanel* panel = Panel();
  const int otherAt = domino::PositionOf(2, "test");
  bool blinked = false, facesUpBeforeHide = false;
  FramesUntil(
      [&] {
        blinked = blinked || TimeContainer::GetActiveContainerCount("CHOICERESULT_SUN_EFF") > 0;
        if (blinked && panel->cardParent->gameObject()->activeSelf())
          facesUpBeforeHide = Card(5)->spr->sprite == DominoCardUtil::GetCardImage(BoneOf(20)) &&
                              Card(3)->spr->sprite == DominoCardUtil::GetCardImage(BoneOf(10));
        return !Kelvane::ActionPlayer::IsPlaying("Card");
      },
      600);
  EXPECT_TRUE(blinked);
  EXPECT_TRUE(facesUpBeforeHide);
  EXPECT_EQ(Plays("E_BoneMove"), 1);
  EXPECT_EQ(Plays("E_BoneClick"), 1);

  auto near = [](platform::Vector3 a, platform::Vector3 b) { return (a - b).magnitude() < 1e-3f; };
  EXPECT_TRUE(near(Card(5)->transform()->position(), panel->playerChoicedCardTrans[0]->position()));
  EXPECT_TRUE(near(Card(3)->transform()->position(),
                   panel->playerChoicedCardTrans[static_cast<std::size_t>(otherAt)]->position()));
  EXPECT_TRUE(near(Card(0)->transform()->position(), panel->cardOrgPoss[0]));
  EXPECT_EQ(Card(5)->info->nIDX, 20);
  EXPECT_FALSE(Shown(Card(5)->mySelect.get()));
  EXPECT_FALSE(Shown(Card(3)->otherSelect.get()));
  EXPECT_FLOAT_EQ(Card(3)->pad->color.r, 1.0f);
  // The unpicked bones faded out first; the row then leaves the screen at once.
  for (int i = 0; i < Domino_SunChoicePanel::kBones; ++i)
    if (i != 3 && i != 5) {
      EXPECT_FLOAT_EQ(Card(i)->spr->color.a, 0.0f) << i;
    }
  EXPECT_FALSE(panel->cardParent->gameObject()->activeSelf());

  // The table's clean-up turns the row face down at its places for the next round.
  Main()->ClearAll();
  EXPECT_EQ(panel->GetChoicedBoneCount(), 0);
  EXPECT_TRUE(near(Card(5)->transform()->position(), panel->cardOrgPoss[5]));
  EXPECT_EQ(Card(5)->spr->sprite, "domino_back");
  EXPECT_FALSE(Card(5)->info.has_value());
  EXPECT_TRUE(Tappable(5));
}

TEST_F(DominoChoiceTest, TheColourSwitchRedrawsOnlyFacesAlreadyUp) {
  StartChoice();
  Feed(kPick, Pick(1, 5, 20));
  Card(5)->SetCard(BoneOf(20));
  Card(5)->SetCardSprite();
  Card(2)->SetCard(BoneOf(7));  // known but still face down
  const std::string before = Card(5)->spr->sprite;
  Main()->OnSetColorButtonClicked();
  EXPECT_NE(Card(5)->spr->sprite, before);
  EXPECT_EQ(Card(5)->spr->sprite, DominoCardUtil::GetCardImage(BoneOf(20)));
  EXPECT_EQ(Card(2)->spr->sprite, "domino_back");
  Main()->OnSetColorButtonClicked();
}

TEST_F(DominoChoiceTest, APlayerWhoJoinedMidRoundSeesNoPicksAndOnlyTheStartersBlink) {
  BuildDomino(3, 1);
  Seat(Chairs(4, 1));
  Feed(kPick, Pick(2, 3, 10));
  EXPECT_EQ(Panel()->GetChoicedBoneCount(), 0);
  EXPECT_FALSE(Shown(Card(3)->otherSelect.get()));

  // Without the key in the time table the blink lasts 3 s; with it, its length.
  Feed(kResult, Result(2));
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card"));
  EXPECT_FLOAT_EQ(TimeContainer::GetTCIDForStandardTime("CHOICERESULT_SUN_EFF"), 3.0f);
  EXPECT_GT(TimeContainer::GetActiveContainerCount("CHOICERESULT_SUN_EFF"), 0);
  EXPECT_FALSE(Panel()->cardParent->gameObject()->activeSelf());
  TimeContainer::Clear("CHOICERESULT_SUN_EFF", false);
  Frames(2);
  Main()->AddTime(Times({{5, 700}})[0]);
  R_37_CHOICERESULT withTimes = Result(2);
  withTimes.lANITIME = Times({{3, 900}});
  Feed(kResult, withTimes);
  EXPECT_FLOAT_EQ(TimeContainer::GetTCIDForStandardTime("CHOICERESULT_SUN_EFF"), 0.7f);
  EXPECT_FALSE(Main()->CheckTimeExist(Domino::EM_TIME_37::CHOICE_SUN_BONE_MOVE));
}

TEST_F(DominoChoiceTest, AMiddleJoinShowsTheRowWithoutCaptionOrTimerAndTapsSendNothing) {
  BuildDomino(3, 1);
  Seat(Chairs(4, 1));
  Main()->bMiddleJoin = true;
  Feed(kSun, Sun());
  FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 300);
  EXPECT_TRUE(Panel()->cardParent->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(Panel()->choiceText.get()));
  EXPECT_EQ(TimeContainer::GetRegisteredCount("CHOICESUN_TIMER"), 0u);

  platform::PointerEventData touch;
  Card(2)->OnPointerDown(touch);
  SendMarker();
  ASSERT_TRUE(WaitRequests(1));
  const std::vector<testsupport::PeerMessage> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, static_cast<std::int32_t>(DOMINO_PK::S_37_BONEREG));
}

TEST_F(DominoChoiceTest, PicksTheTableCannotPlaceAreSkippedWithAWarning) {
  StartChoice();
  struct Case {
    int serial;
    int choice;
    const char* logged;
  };
  for (const Case& c : {Case{2, 8, "does not hold"}, Case{2, 200, "does not hold"}, Case{9, 1, "a choice pick"}}) {
    platform::Log::Clear();
    Feed(kPick, Pick(c.serial, c.choice, 4));
    EXPECT_TRUE(platform::Log::Contains(c.logged)) << c.serial << " " << c.choice;
    EXPECT_EQ(Panel()->GetChoicedBoneCount(), 0) << c.serial << " " << c.choice;
  }
  for (int i = 0; i < Domino_SunChoicePanel::kBones; ++i) {
    EXPECT_TRUE(Tappable(i)) << i;
    EXPECT_FLOAT_EQ(Card(i)->spr->color.r, 1.0f) << i;
  }
  // A result after them still plays through.
  Feed(kResult, Result(1));
  EXPECT_TRUE(Settles("Card"));
  EXPECT_FALSE(Panel()->cardParent->gameObject()->activeSelf());
}

// ---- Missions -----------------------------------------------------------------------

R_37_SETMISSION Mission(int number) {
  R_37_SETMISSION pk;
  pk.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_MISSION_START);
  pk.nMISSION_NUMBER = number;
  pk.lANITIME = Times({{12, 200}, {13, 100}, {14, 100}});
  return pk;
}

R_37_MISSIONSTATE Reached(int serial, int multi) {
  R_37_MISSIONSTATE pk;
  pk.nSTEP = static_cast<int>(Domino::GAME_STEP_37_NEW::IS_REG_BONE);
  pk.stTO = User(serial);
  pk.nMULTI = multi;
  pk.lANITIME = Times({{15, 100}, {16, 100}, {25, 200}});
  return pk;
}

TEST_F(DominoChoiceTest, TheMissionDieRollsToItsFaceAndSettlesAtItsPlace) {
  BuildDomino(3, 1);
  Seat(Chairs(4, 1));
  auto* die = platform::FindObjectOfType<Domino_Mission>(true);
  ASSERT_NE(die, nullptr);
  platform::AudioRecorder::Clear();
  Feed(kSetMission, Mission(4));
  EXPECT_EQ(Main()->gStep, Domino::GAME_STEP_37_NEW::IS_MISSION_START);
  EXPECT_TRUE(Settles("Card"));
  EXPECT_EQ(die->diceNum, 4);
  EXPECT_EQ(die->dice->sprite, "dice_4");
  EXPECT_TRUE(die->dice->gameObject()->activeSelf());
  EXPECT_LT((die->dice->transform()->position() - die->defaultDiceTrans->position()).magnitude(), 1e-3f);
  EXPECT_EQ(Plays("E_DiceFinish"), 1);

  // Numbers the die has no face for throw nothing.
  for (int number : {0, 7}) {
    platform::Log::Clear();
    Feed(kSetMission, Mission(number));
    EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card")) << number;
    EXPECT_TRUE(platform::Log::Contains("is not a face of the die")) << number;
    EXPECT_EQ(die->diceNum, 4) << number;
  }
  EXPECT_EQ(Plays("E_DiceFinish"), 1);
}

TEST_F(DominoChoiceTest, AMissionReachedFliesAHeartToTheSeatAndASecondEndsTheFirst) {
  BuildDomino(3, 1);
  Seat(Chairs(4, 1));
  const int other = domino::PositionOf(2, "test");
  // The own seat waits for the raise and the move; it beside a running "Card" action.
  Deliver(kSun, Sun());
  Drain();
  ASSERT_TRUE(Kelvane::ActionPlayer::IsPlaying("Card"));
  Feed(kMissionState, Reached(1, 3));
  EXPECT_FLOAT_EQ(TimeContainer::GetTCIDForStandardTime("MISSIONSTATE_DELAY"), 0.2f);
  EXPECT_TRUE(Settles("MissionState"));
  EXPECT_EQ(Seat(0)->heart->multi, 3);
  EXPECT_TRUE(Seat(0)->heart->gameObject()->activeSelf());
  EXPECT_LT((Seat(0)->heart->transform()->position() - Seat(0)->heartTrans->position()).magnitude(), 1e-3f);

  // Two in a row: the second ends the first (its seat still gets its heart)
  // and then plays; its heart lands sooner than both at full length would.
  Deliver(kMissionState, Reached(2, 2));
  Deliver(kMissionState, Reached(1, 4));
  Drain();
  const int frames = FramesUntil([&] { return Seat(0)->heart->multi == 4; }, 600);
  EXPECT_EQ(Seat(other)->heart->multi, 2);
  EXPECT_EQ(Seat(0)->heart->multi, 4);
  EXPECT_LT(frames, 36) << "0.4 s of its own after the first ended, not 0.7 s";

  // A seat nobody sits at gets nothing and the table goes on.
  platform::Log::Clear();
  Feed(kMissionState, Reached(9, 2));
  EXPECT_TRUE(Settles("MissionState"));
  EXPECT_TRUE(platform::Log::Contains("a mission reached"));
}

}  // namespace
