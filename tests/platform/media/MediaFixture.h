/*
 * Resets the engine, then the static recorder, physics and entity state, and creates a host object
 * that tests can use as a parent. The base SetUp runs first because the host is created in the
 * engine it prepares.
 */
#pragma once
// A clean engine plus clean media state for every test.

#include "platform/media/Audio.h"
#include "platform/media/Catalogue.h"
#include "platform/media/Entities.h"
#include "platform/media/Physics.h"
#include "tests/support/EngineFixture.h"

namespace mediatest {

class Host : public platform::Behaviour {};

class MediaTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::AudioRecorder::Clear();
    platform::PhysicsWorld::ResetForTests();
    platform::World::ResetForTests();
    host = platform::GameObject::Create("host")->AddComponent<Host>();
  }
  void TearDown() override {
    platform::World::ResetForTests();
    EngineTest::TearDown();
  }
  Host* host = nullptr;
};

}  // namespace mediatest
