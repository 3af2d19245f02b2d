// The Big Two mission panel and its heart: the panel per mission kind, the
// instant form a re-entry uses, the twos marker's clips, the heart's silent
// entrance and the room caption, on the panel's own scene objects.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Config.h"
#include "core/ResourceContainer.h"
#include "core/cGlobalInfos.h"
#include "games/banting/BantingHeart.h"
#include "games/banting/BantingMission.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RichText.h"
#include "shell/text/StringTableFiles.h"
#include "shell/text/StringTables.h"
#include "tests/table/TableFixture.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/room/CommonIdReplies.h"

namespace {

using Banting::E_MISSION_TYPE;
using platform::GameObject;

// Calls the panel's methods directly and reads back the sprites, colours, clips and recorded
// sounds they leave. The fixture puts the string tables and the resource registry in place before
// the panel is built, then runs one frame. Animated paths are started as coroutines and watched
// frame by frame, while the instant paths are checked with no frame in between. Panel, heart and
// sound recorder are shared by all steps of a test, so loops reset what the previous case left
// behind.
constexpr float kEps = 1e-4f;

class BantingMissionTest : public tabletest::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    Config::setInt(CONFIGIDX::LANGUAGE, 0);
    // The room info is stored before the panel is built. The caption test reads this ante of
    // 1500000 back as "1M", so the short form drops the half million.
    auto room = std::make_shared<R_ID_INTOROOMOK>();
    room->stANTE = stINT64::FromInt64(1500000);
    cGlobalInfos::SetIntoRoomInfo(room);
    {
      platform::BuildScope scope;
      auto* strings = GameObject::Create("StringTableManager")->AddComponent<StringTableManager>();
      strings->SetData(StringTableFiles::LoadDefaultTables());
      strings->ChangeLanguage(ELANGUAGE::ENGLISH);
      GameObject::Create("Registry")->AddComponent<ResourceContainer>();
      mission = BantingMission::Build(nullptr);
    }
    // A borrowed pointer to the panel's own heart, for use only while the mission panel exists.
    heart = mission->heart.get();
    MakeSound();
    Frames(1);
  }

  // Plays the mission start with the timers its action gives.
  void Announce(E_MISSION_TYPE type) {
    // The coroutine handle tells when the text and the timed part are over. The 600-frame limit
    // keeps a stuck routine from hanging the run. A fatal assertion here leaves this helper only,
    // so after a timeout the calling test still goes on to its own checks.
    platform::Coroutine run = mission->StartCoroutine(mission->SetMission(
        type, TimeContainer::Stack("SETMISSION_HEART_ANI", 0.1f, 7), TimeContainer::Stack("SETMISSION_EFF", 0.3f, 4)));
    ASSERT_LT(FramesUntil([&] { return !run.running(); }, 600), 600);
    Frames(90);  // the heart's entrance runs on by itself
  }
  std::string Text() const { return mission->missionText->text; }
  float TextAlpha() const { return mission->missionText->color.a; }

  BantingMission* mission = nullptr;
  BantingHeart* heart = nullptr;
};

// One row per mission kind. The text field holds a string table key, not the words on screen, and
// multi 0 marks the kind that has no heart.
struct PanelCase {
  E_MISSION_TYPE type;
  int multi;
  const char* multiSprite;  // "" when no heart shows
  const char* text;
};

TEST_F(BantingMissionTest, AnnouncedMissionShowsItsTextAndHeartPerKind) {
  const std::vector<PanelCase> cases = {
      {E_MISSION_TYPE::M_T_TRIPLE, 3, "heart_x3", "INDO_BANTING_MISSION_TRIPLE"},
      {E_MISSION_TYPE::M_T_PAIR, 2, "heart_x2", "INDO_BANTING_MISSION_PAIR"},
      {E_MISSION_TYPE::M_T_STRAIGHT, 2, "heart_x2", "INDO_BANTING_MISSION_STRAIGHT"},
      {E_MISSION_TYPE::M_T_FOURCARD, 3, "heart_x3", "INDO_BANTING_MISSION_FOURCARD"},
      {E_MISSION_TYPE::M_T_MULTI2, 2, "heart_x2", "INDO_BANTING_MISSION_MULTI2"},
      {E_MISSION_TYPE::M_T_BLANK, 0, "", "INDO_BANTING_MISSION_BLANK"},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Wipes what the last case left. The pair and the straight both expect heart_x2, so without
    // the reset the straight could pass on the pair's sprite. Alpha 0 makes the later check prove
    // that this run brought the text up.
    heart->Clear();
    heart->multiSpr->sprite.clear();
    mission->missionText->color.a = 0;
    platform::AudioRecorder::Clear();
    Announce(c.type);

    EXPECT_EQ(mission->type, c.type);
    EXPECT_EQ(mission->multi, c.multi);
    // The looked-up text must not be empty, or a missing entry could match an equally blank panel.
    const std::string text = STM::Get(c.text);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(Text(), text);
    EXPECT_NEAR(TextAlpha(), 1, kEps);
    EXPECT_EQ(heart->transform()->localPosition(), platform::Vector3(0, 0, 0));
    // The blank kind still gets its text at full alpha, but no start sound and no visible heart,
    // so the entrance checks below are skipped.
    if (c.multi == 0) {
      EXPECT_EQ(Plays("E_MISSIONSTART"), 0);  // no heart animation
      EXPECT_NEAR(heart->spr->color.a, 0, kEps);
      continue;
    }
    // The entrance: sound, frames up to the full heart, the multiplier, a
    // silent turn of the glow that ends invisible.
    EXPECT_EQ(Plays("E_MISSIONSTART"), 1);
    EXPECT_EQ(Plays("E_RESULTHEART"), 0);
    EXPECT_EQ(heart->multi, c.multi);
    EXPECT_EQ(heart->spr->sprite, heart->heartSpriteList.back());
    EXPECT_NEAR(heart->spr->color.a, 1, kEps);
    EXPECT_EQ(heart->multiSpr->sprite, c.multiSprite);
    EXPECT_NEAR(heart->multiSpr->color.a, 1, kEps);
    EXPECT_NEAR(heart->eff->color.a, 0, kEps);
  }
}

TEST_F(BantingMissionTest, AnIdleOrUnknownMissionLeavesThePanelAsItIs) {
  // Sets the state that must survive: the flush text and multiplier 3. The recorder is cleared
  // afterwards, so the flush's own start sound does not count below.
  Announce(E_MISSION_TYPE::M_T_FLUSH);
  const std::string shown = Text();
  platform::AudioRecorder::Clear();

  Announce(E_MISSION_TYPE::M_T_IDLE);
  // The kind is stored even for idle. Multiplier and text stay behind, so type and multi need not
  // match.
  EXPECT_EQ(mission->type, E_MISSION_TYPE::M_T_IDLE);
  EXPECT_EQ(mission->multi, 3);
  EXPECT_EQ(Text(), shown);
  EXPECT_EQ(Plays("E_MISSIONSTART"), 0);

  // A kind outside the table keeps the multiplier.
  Announce(static_cast<E_MISSION_TYPE>(12));
  EXPECT_EQ(mission->multi, 3);
}

TEST_F(BantingMissionTest, TheInstantFormShowsTheFullHeartAtOnce) {
  // The overload without timers returns no coroutine to wait for. No frame runs before the checks,
  // so anything left to a later frame would fail them.
  mission->SetMission(E_MISSION_TYPE::M_T_TRIPLE);
  EXPECT_EQ(mission->multi, 3);
  EXPECT_EQ(heart->multi, 3);
  EXPECT_EQ(heart->spr->sprite, heart->heartSpriteList.back());
  EXPECT_EQ(heart->spr->color, platform::Color::white());
  EXPECT_EQ(heart->multiSpr->sprite, "heart_x3");
  EXPECT_EQ(heart->multiSpr->color, platform::Color::white());
  EXPECT_EQ(Text(), STM::Get("INDO_BANTING_MISSION_TRIPLE"));
  EXPECT_NEAR(TextAlpha(), 1, kEps);

  // A blank mission set at once still shows the full heart.
  mission->SetMission(E_MISSION_TYPE::M_T_BLANK);
  // The heart was already white from the triple, so this shows that a blank does not hide it. The
  // announced form differs: there a blank after a clear leaves the heart at alpha 0.
  EXPECT_EQ(mission->multi, 0);
  EXPECT_EQ(heart->spr->color, platform::Color::white());
  EXPECT_EQ(Text(), STM::Get("INDO_BANTING_MISSION_BLANK"));

  // None and idle change nothing but the stored kind.
  for (E_MISSION_TYPE t : {E_MISSION_TYPE::M_T_NONE, E_MISSION_TYPE::M_T_IDLE}) {
    mission->SetMission(t);
    EXPECT_EQ(mission->type, t);
    EXPECT_EQ(mission->multi, 0);
    EXPECT_EQ(Text(), STM::Get("INDO_BANTING_MISSION_BLANK"));
  }
  // Covers all four instant calls of this test: triple, blank, none and idle.
  EXPECT_EQ(Plays("E_MISSIONSTART"), 0);
}

TEST_F(BantingMissionTest, TheTwosMarkerPlaysItsClipOnlyWhenTheStateChanges) {
  platform::SkeletonAnimation* marker = mission->no2Spine.get();
  EXPECT_FALSE(marker->gameObject()->activeSelf());

  mission->SetNo2(1);
  // The track entry is kept to compare identity later. A restarted clip would have the same name
  // but be another entry.
  auto down = marker->AnimationState().GetCurrent(0);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->animationName(), "2card_down");
  EXPECT_TRUE(down->Loop());
  EXPECT_TRUE(marker->gameObject()->activeSelf());

  Frames(10);
  mission->SetNo2(1);  // unchanged: the clip goes on, only the marker is shown
  EXPECT_EQ(marker->AnimationState().GetCurrent(0), down);

  mission->SetNo2(0);
  auto up = marker->AnimationState().GetCurrent(0);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->animationName(), "2card_up");
  EXPECT_FALSE(up->Loop());

  // Any state other than 0 is twos down; only 1 loops.
  mission->SetNo2(2);
  EXPECT_EQ(marker->AnimationState().GetCurrent(0)->animationName(), "2card_down");
  EXPECT_FALSE(marker->AnimationState().GetCurrent(0)->Loop());

  mission->Clear();
  // The cleared value -1 differs from the states used here, so the next SetNo2(0) counts as a
  // change and starts its clip.
  EXPECT_EQ(mission->no2, -1);
  EXPECT_FALSE(marker->gameObject()->activeSelf());
  mission->SetNo2(0);  // the deal's first state after a clear plays again
  EXPECT_EQ(marker->AnimationState().GetCurrent(0)->animationName(), "2card_up");
  EXPECT_NE(marker->AnimationState().GetCurrent(0), up);
}

TEST_F(BantingMissionTest, TheHeartGlowSoundsOnlyWhenAsked) {
  mission->SetMission(E_MISSION_TYPE::M_T_PAIR);
  for (bool sound : {false, true}) {
    platform::AudioRecorder::Clear();
    platform::Coroutine run = heart->StartCoroutine(heart->PlayHeartEff(TimeContainer(0.5f), sound));
    Frames(15);
    EXPECT_EQ(heart->eff->color, platform::Color::white());
    // Fifteen frames are about half of the 0.5 s timer at 60 frames a second, so the angle is near
    // 180 degrees. The wide window allows for a few frames of difference.
    const float z = heart->eff->transform()->eulerAngles().z;
    EXPECT_GT(z, 90.0f);  // half way round
    EXPECT_LT(z, 270.0f);
    ASSERT_LT(FramesUntil([&] { return !run.running(); }, 120), 120);
    EXPECT_EQ(heart->eff->color, heart->clearColor);
    EXPECT_EQ(Plays("E_RESULTHEART"), sound ? 1 : 0);
  }
}

TEST_F(BantingMissionTest, TheStopFadesTheHeartAndTheTextOut) {
  mission->SetMission(E_MISSION_TYPE::M_T_FULLHOUSE);
  // Set by hand so that the -1 below proves a reset and not a value that was there from the start.
  heart->index = 2;
  mission->ClearWithAlpha(TimeContainer::Stack("STOP_CLEAR", 0.5f, 10));
  // Index and multiplier are reset within the call itself, while the colours are still fading over
  // the following frames.
  EXPECT_EQ(heart->index, -1);
  EXPECT_EQ(heart->multi, 0);
  Frames(15);
  EXPECT_GT(TextAlpha(), 0);
  EXPECT_LT(TextAlpha(), 1);
  // Now 45 frames in all, about 0.75 s, which is past the 0.5 s fade.
  Frames(30);
  EXPECT_NEAR(TextAlpha(), 0, kEps);
  EXPECT_NEAR(heart->spr->color.a, 0, kEps);
  EXPECT_NEAR(heart->multiSpr->color.a, 0, kEps);
}

TEST_F(BantingMissionTest, TheCaptionShowsTheAnteShortInColourAndTheTitleByLanguageAndRoom) {
  EXPECT_EQ(mission->roomInfoText->text, STM::Get("T_ANTI") + "<color=#FFC937> 1M </color>");
  EXPECT_EQ(mission->title->sprite, mission->titleSprites[0]);

  // An option room in Indonesian takes the last title.
  Config::setInt(CONFIGIDX::LANGUAGE, 1);
  auto channel = std::make_shared<R_00_RECON_GAMECHANNEL01>();
  channel->nOPTIONIDX = 1;
  cGlobalInfos::SetGameChannel(channel);
  // A second panel is built after the language and the channel have changed, so its title is
  // chosen from the new settings.
  BantingMission* other = nullptr;
  {
    platform::BuildScope scope;
    other = BantingMission::Build(nullptr);
  }
  Frames(1);
  EXPECT_EQ(other->title->sprite, other->titleSprites[3]);
}

TEST_F(BantingMissionTest, TheLogoLightsUpOverASecondAndCanBeSwitchedOff) {
  BantingLogo* logo = nullptr;
  {
    platform::BuildScope scope;
    logo = BantingLogo::Build(nullptr);
  }
  Frames(30);
  const float half = logo->logoOver->color.a;
  EXPECT_GT(half, 0.3f);
  EXPECT_LT(half, 0.7f);
  // With the 30 frames before, this makes 70, past the full second of 60 frames.
  Frames(40);
  EXPECT_NEAR(logo->logoOver->color.a, 1, kEps);
  // The logo can be found by its type once built, through the registry the fixture created.
  EXPECT_EQ(ResourceContainer::Get<BantingLogo>(), logo);

  logo->EnableLogoOver(false);
  Frames(10);
  logo->DisableLogo();
  // Sampled right after the switch-off. Sixty more frames would move a running fade visibly, so
  // exact equality shows that nothing writes the colour any more.
  const float stopped = logo->logoOver->color.a;
  EXPECT_FALSE(logo->logoOver->gameObject()->activeSelf());
  Frames(60);
  EXPECT_EQ(logo->logoOver->color.a, stopped);  // the fade ended with the switch-off
}

}  // namespace
