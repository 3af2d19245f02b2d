// The animal dice scene main: the start sequence, the keep-alive across the
// background with injected pause and focus events and separate game and real
// clocks, the music fade, and the chip systems across the scene's teardown
// and a second visit.

#include <gtest/gtest.h>

#include "core/Config.h"
#include "dispatch/PacketManager.h"
#include "games/animaldice/chips/ADChipSystems.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/media/Audio.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "shell/screen/cScreenMgr.h"
#include "shell/sound/Sound.h"
#include "shell/text/StringTables.h"
#include "tests/games/animaldice/AnimalDiceFixture.h"

namespace {

using dicetest::AnimalDiceTest;
using platform::Engine;
using platform::World;

// The order matters: callers index into it (0 is movement, 3 is destroy) and compare the whole
// list with the world's update order. Base pointers are returned so that two lists are equal only
// when they hold the very same system objects.
std::vector<platform::SystemBase*> ChipSystems(ADGameMain* main) {
  return {main->movementSystem, main->markSystem, main->spriteModifyingSystem, main->destroySystem};
}

TEST_F(AnimalDiceTest, StartCreatesTheChipSystemsInOrderAndTakesTheOwnSerial) {
  // Set before the table manager and the scene exist, because the language check at the end
  // depends on this value being read during start-up.
  Config::setInt(CONFIGIDX::LANGUAGE, 1);
  {
    platform::BuildScope scope;
    platform::GameObject::Create("StringTableManager")->AddComponent<StringTableManager>();
  }
  BuildDice(3);
  ADGameMain* main = Main();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->mySerial, 3);
  EXPECT_TRUE(main->bJoinMiddleOfGame);
  World* world = World::DefaultGameObjectInjectionWorld();
  const auto systems = ChipSystems(main);
  EXPECT_EQ(systems[0], world->GetExistingSystem<ADChipMovementSystem>());
  EXPECT_EQ(systems[3], world->GetExistingSystem<ADChipDestroySystem>());
  std::vector<platform::SystemBase*> listed;
  // Keeps the group's own order and passes over systems that are not the scene's, so the
  // comparison below fails on a missing, repeated or misplaced chip system.
  for (platform::SystemBase* s : world->simulationGroup()->Systems())
    if (std::find(systems.begin(), systems.end(), s) != systems.end()) listed.push_back(s);
  EXPECT_EQ(listed, systems);
  for (platform::SystemBase* s : systems) EXPECT_TRUE(s->Enabled);
  ASSERT_NE(StringTableManager::Instance(), nullptr);
  EXPECT_EQ(StringTableManager::Instance()->m_language, ELANGUAGE::INDIA);
}

TEST_F(AnimalDiceTest, TeardownDestroysEveryChipEntityAndASecondVisitReusesTheSystems) {
  BuildDice();
  const auto first = ChipSystems(Main());
  platform::EntityManager& entities = World::DefaultGameObjectInjectionWorld()->EntityManager();
  // Bare entities without components: teardown has to clear them whatever they carry, not just
  // those that look like chips.
  for (int i = 0; i < 5; ++i) entities.CreateEntity();
  platform::Destroy(Main()->gameObject());
  Frames(1);
  EXPECT_EQ(entities.EntityCount(), 0u);
  // The systems belong to the world and outlive the scene main, which is why these pointers can
  // still be read here.
  for (platform::SystemBase* s : first) EXPECT_FALSE(s->Enabled);

  // The next visit: a fresh scene main over the same default world.
  {
    platform::BuildScope scope;
    platform::GameObject::Create("ADGameMain2")->AddComponent<ADGameMain>()->id = "ADGameMain2";
  }
  Frames(1);
  auto* second = platform::FindObjectOfType<ADGameMain>(true);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(ChipSystems(second), first);
  for (platform::SystemBase* s : first) EXPECT_TRUE(s->Enabled);
  // A second visit that registered its own set would leave eight.
  EXPECT_EQ(World::DefaultGameObjectInjectionWorld()->simulationGroup()->Systems().size(), 4u);
}

TEST_F(AnimalDiceTest, NarrowScreensGetTheWiderCamera) {
  struct Case {
    float width, height, cut, size;
  };
  // The cut itself counts as narrow: 1600/1000 is exactly 1.6 and gets 68, as does 1280/960 at
  // about 1.33, while 1280/720 at about 1.78 keeps 40.
  const Case cases[] = {{1600, 1000, 1.6f, 68}, {1280, 960, 1.6f, 68}, {1280, 720, 1.6f, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width / c.height);
    // The first case uses the fixture's own set-up; each later one rebuilds it so that no scene or
    // screen state carries over.
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    {
      platform::BuildScope scope;
      auto* screen = platform::GameObject::Create("ScreenMgr")->AddComponent<cScreenMgr>();
      cScreenMgr::self = screen;
    }
    BuildDice();
    cScreenMgr::self->screenPadRatioCut = c.cut;
    platform::Screen::SetResolution(c.width, c.height, false);
    platform::Camera* cam = Main()->RootCam.get();
    ASSERT_NE(cam, nullptr);
    // Puts back a known size, so a 68 below can only come from the start call that follows.
    cam->orthographicSize = 40;
    Main()->Start();  // the start sequence again, at this screen
    EXPECT_FLOAT_EQ(cam->orthographicSize, c.size);
  }
}

TEST_F(AnimalDiceTest, KeepAliveAddsOnlyTheMeasuredAbsence) {
  enum Ev { Pause, Resume, FocusOn, FocusOff };
  struct Case {
    const char* what;
    double gameBefore;  // game seconds played before the events
    std::vector<Ev> events;
    std::size_t awayAfter;  // the event after which the app is away
    double away;            // real seconds
    float added;
    int pings;
  };
  // In the first case the six seconds pass after the focus loss, and resume and focus together add
  // them once: 1 + 6 = 7, with one ping. Without a pause nothing is added, though the ping still
  // goes out. A repeated focus event neither adds the four seconds again nor pings again.
  const Case cases[] = {
      {"pause, resume, then focus", 3, {Pause, FocusOff, Resume, FocusOn}, 1, 6, 6, 1},
      {"focus lost and regained with no pause", 3, {FocusOff, FocusOn}, 0, 6, 0, 1},
      {"two focus events in a row", 3, {Pause, FocusOff, FocusOn, FocusOn}, 0, 4, 4, 1},
      {"focus back before the resume", 0.5, {FocusOff, Pause, FocusOn, Resume}, 1, 7, 7, 1},
      {"a focus change while focused", 2, {FocusOn}, 0, 9, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (&c != cases) {
      TearDown();
      SetUp();
    }
    BuildDice();
    // Makes a later focus loss a real change, and the lone focus event of the last case no change
    // at all.
    Engine::SetApplicationFocus(true);  // the app starts focused
    Frames(static_cast<int>(c.gameBefore * 60));
    PacketManager* packets = PacketManager::Instance();
    ASSERT_NE(packets, nullptr);
    // Seeded after the played frames, which may move the counter; starting from 1 tells adding
    // apart from overwriting.
    packets->pingReqCheck = 1;
    const int pingsBefore = Pings();
    for (std::size_t i = 0; i < c.events.size(); ++i) {
      switch (c.events[i]) {
        case Pause: Engine::SetApplicationPause(true); break;
        case Resume: Engine::SetApplicationPause(false); break;
        case FocusOn: Engine::SetApplicationFocus(true); break;
        case FocusOff: Engine::SetApplicationFocus(false); break;
      }
      // Moves only the real clock. No frame runs between the events, so the counter's growth comes
      // from the event handlers alone.
      if (i == c.awayAfter) platform::Time::AdvanceRealtime(c.away);
    }
    EXPECT_NEAR(packets->pingReqCheck, 1 + c.added, 1e-3);
    EXPECT_EQ(Pings() - pingsBefore, c.pings);
    EXPECT_TRUE(SubGameSocket::isActive);
  }
}

TEST_F(AnimalDiceTest, ALongAbsenceStillEndsTheConnection) {
  BuildDice();
  Engine::SetApplicationPause(true);
  platform::Time::AdvanceRealtime(20);
  Engine::SetApplicationPause(false);
  Engine::SetApplicationFocus(true);
  EXPECT_GT(PacketManager::Instance()->pingReqCheck, 15);
  // Just over one second of frames, enough for the raised counter to end the connection.
  Frames(61);
  EXPECT_FALSE(SubGameSocket::isActive);
  EXPECT_EQ(Main()->pausedTime, 1);
}

TEST_F(AnimalDiceTest, RoundCleanUpFadesTheMusicBackToHalf) {
  BuildDice();
  platform::AudioSource* music = Sound::Instance()->asBG.get();
  ASSERT_NE(music, nullptr);
  music->volume = 1;
  // Gives the clean-up something to clear; otherwise the empty check would prove nothing.
  History()->SetCurrentDiceValues(1, 2, 3);
  Main()->ClearAll();
  EXPECT_TRUE(History()->currentDiceValues.empty());
  // Half a second in, the volume must lie strictly between start and target, which rules out a
  // jump.
  Frames(30);
  EXPECT_GT(music->volume, 0.5f);
  EXPECT_LT(music->volume, 1.0f);
  // A new fade cuts the running one short.
  Main()->HandleBackgroundMusicWithDelay(0.2f, 1);
  // One frame past the second, so the new fade has landed and the earlier one towards half no
  // longer pulls at the volume.
  Frames(61);
  EXPECT_FLOAT_EQ(music->volume, 0.2f);
  // Already at the volume: no new fade.
  Main()->HandleBackgroundMusicWithDelay(0.2f, 1);
  Frames(1);
  // After a single frame a one-second fade would still be listed, so zero means none was started.
  EXPECT_EQ(TimeContainer::GetActiveContainerCount(ADGameMain::kMusicList), 0);
}

}  // namespace
