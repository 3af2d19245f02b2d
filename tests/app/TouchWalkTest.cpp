// Every control the assembled client shows takes a tap at its centre: the
// login scene and its panels (ID, sign-up, captcha, reconnect), the home view, the lobby view, every
// registered popup opened over the home, and each scene the app registers
// (the tables and the legacy table with its sprite toolkit) as it is built.
// The walk (app/lib/TouchWalk) finds the shown controls of the UI toolkit,
// the world objects hit through colliders and the sprite toolkit's buttons;
// one that a tap at its centre does not reach (off the screen, covered) is
// listed with what covers it, unless the tables name it as meant to be out
// of reach at that moment. A screen that yields no control at all fails.
// The tables at their picture steps are walked by the scenarios.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lib/SightCheck.h"
#include "app/lib/TouchWalk.h"
#include "platform/engine/Scene.h"
#include "account/LoginPanels.h"
#include "account/SignupPopup.h"
#include "shell/popup/PopupManager.h"
#include "tests/app/AssembledClientFixture.h"
#include "tests/support/TouchWalkTables.h"

namespace {

using namespace assembled;
using platform::GameObject;

class TouchWalkTest : public AssembledClient {
 protected:
  // Walks the loaded scenes at a moment named `where`: each unreachable
  // control not excused goes to `unreachable`; a walk that finds no control
  // goes there too. With a root (an open popup or panel) only the controls
  // under it count: what lies beneath is covered by it on purpose. What the
  // frame shows is looked at too: each thing a player must read or tap that
  // cannot be seen, not excused, goes to `unseen`.
  void Walk(const std::string& where, const GameObject* root = nullptr, bool mayBeEmpty = false) {
    const std::string scene = platform::SceneManager::GetActiveScene()->name();
    const std::vector<app::touch::OutOfReach> excused = touchwalk::Excused();
    int found = 0;
    for (const app::touch::Found& f : app::touch::WalkControls()) {
      bool under = !root;
      for (const GameObject* o = f.object; o && !under; o = o->parent()) under = o == root;
      if (!under) continue;
      ++found;
      if (!f.why.empty() && !app::touch::Excused(excused, scene, where, f.path, f.object))
        unreachable.push_back(where + ": " + f.path + " — " + f.why);
    }
    if (found == 0 && !mayBeEmpty) unreachable.push_back(where + ": no control found");
    for (const app::sight::Unseen& u : app::sight::Look(root))
      if (!app::touch::Excused(touchwalk::MeantOutOfSight(), scene, where, u.path, u.object))
        unseen.push_back(where + ": " + u.path + ", " + u.what + " — " + u.why);
  }
  bool SceneIsUp(const std::string& name) {
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    return active && active->name() == name && !platform::SceneManager::isLoading();
  }

  std::vector<std::string> unreachable;
  std::vector<std::string> unseen;
};

TEST_F(TouchWalkTest, EveryShownControlOfEveryScreenAndPopupTakesATapAtItsCentre) {
  StartClient();
  Frames(60);
  // Until the web server answers, the login shows no control of its own.
  Walk("Login", nullptr, true);
  // The login's panels, each opened over the login scene, then closed.
  auto panel = [&](const char* name, auto* component, auto open) {
    ASSERT_NE(component, nullptr) << name;
    open(component);
    Frames(30);
    // A player meets the panels once the splash has played: it is put away
    // for the walk (no web server answers here, so the login would stop at
    // its connection error after it).
    GameObject* splash = GameObject::Find("LoginCanvas/Splash");
    const bool playing = splash && splash->activeSelf();
    if (playing) splash->SetActive(false);
    Walk(std::string("Login, ") + name, component->gameObject());
    if (playing) splash->SetActive(true);
    component->Close();
    Frames(30);
  };
  GameObject* login = GameObject::Find("LoginCanvas");
  ASSERT_NE(login, nullptr);
  panel("ID panel", login->GetComponentInChildren<LoginPopup>(true), [](LoginPopup* p) { p->Open(); });
  panel("sign-up", login->GetComponentInChildren<SignupPopup>(true), [](SignupPopup* p) { p->Open(); });
  panel("captcha", login->GetComponentInChildren<CapchaPopup>(true), [](CapchaPopup* p) { p->Open(); });
  panel("reconnect", login->GetComponentInChildren<ReconnectPopup>(true),
        [](ReconnectPopup* p) { p->Open(0, "connection lost"); });
  if (HasFatalFailure()) return;

  EnterMain();
  if (HasFatalFailure()) return;
  Frames(60);
  Walk("Main, home");

  // Every registered popup, opened over the home as the stack opens it.
  PopupManager* pm = PopupManager::Instance();
  ASSERT_NE(pm, nullptr);
  for (const std::string& id : PopupRegistry::Ids()) {
    pm->AllClose();
    FramesUntil([&] { return pm->ActiveCount() == 0 && !pm->busy(); }, 120);
    pm->Open(id);
    FramesUntil([&] { return pm->IsOpen(id) && !pm->busy(); }, 120);
    if (!pm->IsOpen(id)) {
      unreachable.push_back("Main, popup " + id + ": did not open");
      continue;
    }
    Frames(20);  // the scale-in has ended
    Walk("Main, popup " + id, pm->FindPopup(id));
  }
  pm->AllClose();
  FramesUntil([&] { return pm->ActiveCount() == 0 && !pm->busy(); }, 120);

  // The lobby view, which the server shows.
  R_00_SHOW_SCENE01 lobby;
  lobby.szNEXTSCENE = "Lobby";
  Deliver(6, BodyOf(lobby));
  FramesUntil([] { return GameObject::Find("Canvas/Lobby") && GameObject::Find("Canvas/Lobby")->activeInHierarchy(); }, 120);
  Frames(60);
  Walk("Main, lobby", GameObject::Find("Canvas/Lobby"));

  // Each table and the other scenes the app registers, as they are built.
  for (const std::string& name : platform::SceneRegistry::Names()) {
    if (name == app::kLoginScene || name == "Main" || name == "Start") continue;
    platform::SceneManager::LoadScene(name);
    FramesUntil([&] { return SceneIsUp(name); }, 600);
    Frames(90);
    Walk(name);
  }
  std::string all;
  for (const auto& l : unreachable) all += "  " + l + "\n";
  EXPECT_TRUE(unreachable.empty()) << "controls a tap at their centre does not reach:\n" << all;
  std::string hidden;
  for (const auto& l : unseen) hidden += "  " + l + "\n";
  EXPECT_TRUE(unseen.empty()) << "what a player must read or tap and cannot see:\n" << hidden;
}

}  // namespace
