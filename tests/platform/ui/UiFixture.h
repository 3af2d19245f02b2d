#pragma once
// A clean engine plus a clean device (screen, input, platform facts) and
// helpers to build a small UI and tap it with queued pointer events.

#include <string>

#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "tests/support/EngineFixture.h"

namespace uitest {

class UiTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetDevice();
  }
  void TearDown() override {
    EngineTest::TearDown();
    ResetDevice();
  }
  static void ResetDevice() {
    platform::Input::ResetForTests();
    platform::Screen::ResetForTests();
    platform::Application::ResetForTests();
    platform::SpriteCatalog::Clear();
    platform::SortingLayer::ResetForTests();
  }

  // An overlay canvas with a raycaster, sized to the 1280 × 720 screen.
  static platform::Canvas* MakeCanvas(const std::string& name = "Canvas") {
    auto* go = platform::GameObject::Create(name);
    go->AddComponent<platform::RectTransform>();
    auto* canvas = go->AddComponent<platform::Canvas>();
    go->AddComponent<platform::GraphicRaycaster>();
    return canvas;
  }
  static platform::EventSystem* MakeEventSystem() {
    return platform::GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
  }
  // A rectangle centred on its parent's centre at an offset.
  static platform::RectTransform* MakeRect(platform::GameObject* parent, const std::string& name,
                                           platform::Vector2 offset, platform::Vector2 size) {
    auto* go = platform::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<platform::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(offset);
    return rt;
  }
  static platform::Button* MakeButton(platform::GameObject* parent, const std::string& name, platform::Vector2 offset,
                                      platform::Vector2 size, int* clicks) {
    auto* rt = MakeRect(parent, name, offset, size);
    rt->gameObject()->AddComponent<platform::Image>();
    auto* button = rt->gameObject()->AddComponent<platform::Button>();
    if (clicks) button->onClick.Add([clicks] { ++*clicks; });
    return button;
  }

  // Pointer gestures, one frame per step.
  static void PressAt(platform::Vector2 p) {
    platform::Input::QueueMousePosition(p);
    platform::Input::QueueMouseDown(0);
    Frames(1);
  }
  static void MoveTo(platform::Vector2 p) {
    platform::Input::QueueMousePosition(p);
    Frames(1);
  }
  static void ReleaseAt(platform::Vector2 p) {
    platform::Input::QueueMousePosition(p);
    platform::Input::QueueMouseUp(0);
    Frames(1);
  }
  static void Tap(platform::Vector2 p) {
    PressAt(p);
    ReleaseAt(p);
  }
};

}  // namespace uitest
