// The dispatcher pause a seat re-layout holds, and the rule of which own seat
// changes turn the table.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "table/GameUtils.h"
#include "table/SocketBlockGuard.h"
#include "tests/table/TableFixture.h"

namespace {

TEST(SeatChangeTurnsTable, OnlySeatZeroKeepsTheTableStill) {
  const struct {
    int oldSerial, newSerial;
    bool isIn, turns;
  } cases[] = {
      {10, 0, true, false},  // sitting down into serial 0
      {10, 3, true, true},   {10, 6, true, true},
      {0, 10, false, false},  // standing up from serial 0
      {3, 10, false, true},  {4, 10, false, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GameUtils::SeatChangeTurnsTable(c.oldSerial, c.newSerial, c.isIn), c.turns)
        << c.oldSerial << " -> " << c.newSerial;
}

class SocketBlockGuardTest : public tabletest::TableTest {};

// A routine that holds the pause across frames.
platform::Routine Hold(bool* released) {
  SocketBlockGuard guard;
  co_await platform::WaitForSeconds{10};
  *released = true;
}

TEST_F(SocketBlockGuardTest, PausesTheDispatcherAndRestoresItOnEveryWayOut) {
  BuildTable(Parts(4));
  PacketManager* manager = PacketManager::Instance();
  ASSERT_NE(manager, nullptr);
  {
    SocketBlockGuard guard;
    EXPECT_TRUE(manager->_bBlockSocket);
    guard.Release();
    EXPECT_FALSE(manager->_bBlockSocket);
  }
  EXPECT_FALSE(manager->_bBlockSocket);

  // A pause set by someone else stays after the guard.
  manager->_bBlockSocket = true;
  { SocketBlockGuard guard; }
  EXPECT_TRUE(manager->_bBlockSocket);
  manager->_bBlockSocket = false;

  // A routine stopped by handle, and one whose host goes with its scene.
  bool released = false;
  platform::GameObject* host = platform::GameObject::Create("Host");
  auto* behaviour = host->AddComponent<platform::Behaviour>();
  platform::Coroutine held = behaviour->StartCoroutine(Hold(&released));
  EXPECT_TRUE(manager->_bBlockSocket);
  behaviour->StopCoroutine(held);
  EXPECT_FALSE(manager->_bBlockSocket);

  behaviour->StartCoroutine(Hold(&released));
  EXPECT_TRUE(manager->_bBlockSocket);
  platform::Destroy(host);
  Frames(1);
  EXPECT_FALSE(manager->_bBlockSocket);
  EXPECT_FALSE(released);
}

}  // namespace
