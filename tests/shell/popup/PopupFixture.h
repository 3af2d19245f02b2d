/*
 * Gives popup tests a common start: fresh singletons, a canvas and one PopupManager under it.
 * Opening an id registered here makes an object named after that id with a Probe on it, which
 * records the values it is initialized with and the messages it gets. Tests fetch the Probe back
 * by id and compare its records.
 */
#pragma once
// A clean engine with a popup stack on a canvas, test popups registered by id.

#include <string>
#include <vector>

#include "shell/effects/MonoFade.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/popup/PopupManager.h"
#include "shell/scene/ShellLinks.h"
#include "tests/platform/ui/UiFixture.h"

namespace popuptest {

// A panel that records what reaches it.
class Probe : public Popup<int> {
 public:
  Probe() {
    // A message without a number is recorded as -1, so it still leaves an entry.
    RegisterMessage("Refresh", [this](const platform::Value& v) { refreshed.push_back(v.value_or(-1)); });
  }
  void Initialize(int info) override {
    inits.push_back(info);
    stackCountAtInit = PopupManager::Instance()->ActiveCount();
    openAtInit = PopupManager::Instance()->IsOpen(gameObject()->name());
  }
  std::vector<int> inits;
  std::vector<int> refreshed;
  // Both defaults differ from what the tests expect (0 and false), so a Probe that was never
  // initialized cannot pass by accident.
  int stackCountAtInit = -1;
  bool openAtInit = true;
};

class PopupTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ResetSingletons();
    canvas = MakeCanvas();
    auto* go = platform::GameObject::Create("PopupManager", canvas->gameObject());
    go->AddComponent<platform::RectTransform>();
    pm = go->AddComponent<PopupManager>();
    // "Shop" is also part of "GuildPointShopDetail", which the test of closing by substring relies
    // on.
    for (const char* id : {"A", "B", "C", "Shop", "GuildPointShopDetail"}) Register(id, false);
    Register("U", true);
  }
  void TearDown() override {
    UiTest::TearDown();
    ResetSingletons();
  }
  static void ResetSingletons() {
    PopupRegistry::ResetForTests();
    PopupManager::ResetForTests();
    MonoFade::ResetForTests();
    Loading::ResetForTests();
    LoginMessage::ResetForTests();
    PanelConfirm::ResetForTests();
    ShellLinks::ResetForTests();
  }
  static void Register(const std::string& id, bool unique, bool openAnimation = true) {
    PopupRegistry::Register(
        id,
        [id](platform::Transform* parent) {
          auto* o = platform::GameObject::Create(id, parent);
          o->AddComponent<platform::RectTransform>();
          o->AddComponent<Probe>();
          return o;
        },
        unique, openAnimation);
  }
  Probe* ProbeOf(const std::string& id) const {
    // Null when the popup is not found; with several copies of an id this is the lower one.
    auto* o = pm->FindPopup(id);
    return o ? o->GetComponent<Probe>() : nullptr;
  }
  int SiblingOf(platform::GameObject* o) const { return o->transform()->GetSiblingIndex(); }
  int FadeIndex() const { return pm->fade()->transform()->GetSiblingIndex(); }
  platform::Image* FadeImage() const { return pm->fade()->GetComponent<platform::Image>(); }

  platform::Canvas* canvas = nullptr;
  PopupManager* pm = nullptr;
};

}  // namespace popuptest
