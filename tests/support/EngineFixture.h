#pragma once
// A test fixture that gives every test a clean engine and helpers to run frames.

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace testsupport {

inline constexpr double kFrame = 1.0 / 60.0;

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Engine::Reset(); }
  void TearDown() override { platform::Engine::Reset(); }

  static void Frames(int n, double seconds = kFrame) {
    for (int i = 0; i < n; ++i) platform::Engine::Step(seconds);
  }
  // Runs frames until pred holds or maxFrames ran; returns the frames run.
  static int FramesUntil(const std::function<bool()>& pred, int maxFrames = 10000, double seconds = kFrame);
};

}  // namespace testsupport
