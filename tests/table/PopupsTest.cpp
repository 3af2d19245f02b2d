/*
 * Opens and closes popups through GamePopupManager's static calls and checks how the stack, the
 * dim layer and touches outside a popup behave. The fixture adds two small popup classes as
 * templates, builds a table scene with them and keeps the manager and its fade image. Tests then
 * open popups, step frames while the fade runs, and read back colour, sibling order and open
 * count.
 */
#include <gtest/gtest.h>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "tests/table/TableFixture.h"

namespace {

using namespace tabletest;
using platform::GameObject;

class GameOption : public GamePopupBase {
 public:
  void Init() { ++inits; }
  int inits = 0;
};
class GameSecond : public GamePopupBase {
 public:
  void Init(const std::string& a) { arg = a; }
  std::string arg;
};

// The lambda keeps its own copy of add but only the pointer of name, so name must outlive the
// template. The string literals passed in SetUp do.
platform::Template PopupTemplate(const char* name, std::function<void(GameObject*)> add) {
  return platform::Template(name, [name, add](platform::Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    add(go);
    return go;
  });
}

class PopupsTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    TableSceneParts parts = Parts(4);
    // Both templates have to be in parts before BuildTable receives it, since Open throws for a
    // class without a template.
    parts.popups.push_back({typeid(GameOption), PopupTemplate("GameOption", [](GameObject* g) { g->AddComponent<GameOption>(); })});
    parts.popups.push_back({typeid(GameSecond), PopupTemplate("GameSecond", [](GameObject* g) { g->AddComponent<GameSecond>(); })});
    BuildTable(parts);
    manager = GamePopupManager::Instance();
    ASSERT_NE(manager, nullptr);
    dim = manager->fade.get();
  }
  int DimIndex() const { return dim->transform()->GetSiblingIndex(); }
  int IndexOf(GamePopupBase* p) const { return p->transform()->GetSiblingIndex(); }
  GamePopupManager* manager = nullptr;
  platform::Image* dim = nullptr;
};

TEST_F(PopupsTest, TheFirstPopupDimsTheTableAndTheLastOneClearsIt) {
  auto* option = GamePopupManager::Open<GameOption>(true);
  ASSERT_NE(option, nullptr);
  EXPECT_EQ(option->inits, 1);
  EXPECT_TRUE(dim->raycastTarget);
  EXPECT_NEAR(option->transform()->localScale().x, 0.4f, 0.02f);
  Frames(9);  // 0.15 s
  // Nine of the 60 frames a second put the fade part way, so alpha has left 0 without reaching
  // 0.4. Twelve more make 21 frames, 0.35 s, by which both the fade and the scaling from 0.4 to 1
  // must be over.
  EXPECT_GT(dim->color.a, 0.05f);
  EXPECT_LT(dim->color.a, 0.35f);
  Frames(12);
  EXPECT_FLOAT_EQ(dim->color.a, 0.4f);
  EXPECT_FLOAT_EQ(option->transform()->localScale().x, 1.0f);

  EXPECT_EQ(GamePopupManager::Open<GameOption>(true), nullptr) << "one popup per class";
  EXPECT_EQ(GamePopupManager::OpenCount(), 1);

  GamePopupManager::Close();
  // The layer stops taking touches as soon as Close() runs, while its alpha still needs frames to
  // reach 0.
  EXPECT_FALSE(dim->raycastTarget);
  Frames(20);
  EXPECT_FLOAT_EQ(dim->color.a, 0.0f);
  EXPECT_EQ(GamePopupManager::OpenCount(), 0);
}

TEST_F(PopupsTest, TheDimLayerStaysDirectlyUnderTheTopPopup) {
  GameMessagePopupData data;
  data.title = "t";
  auto* box = GamePopupManager::Open<GameMessagePopup>(data, true);
  auto* option = GamePopupManager::Open<GameOption>(true);
  auto* second = GamePopupManager::Open<GameSecond>(std::string("arg"), false);
  EXPECT_EQ(second->arg, "arg");
  EXPECT_EQ(DimIndex() + 1, IndexOf(second));

  GamePopupManager::Close();
  // With the top popup gone the dim layer moves down one popup: it now sits over box and directly
  // under option.
  EXPECT_EQ(DimIndex() + 1, IndexOf(option));
  EXPECT_LT(IndexOf(box), DimIndex());

  // A message box under another popup: closed without its OnClose, top stays.
  GamePopupManager::Open<GameSecond>(std::string("again"), false);
  int closed = 0;
  box->OnClose.push_back([&] { ++closed; });
  GamePopupManager::Close<GameMessagePopup>();
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(GamePopupManager::isOpen<GameSecond>());
  EXPECT_TRUE(GamePopupManager::isOpen<GameOption>());
  EXPECT_FALSE(GamePopupManager::isOpen<GameMessagePopup>());
  EXPECT_EQ(DimIndex() + 1, IndexOf(GamePopupManager::Top()));

  // Close<T> with no T open changes no popup.
  GamePopupManager::Close<GameMessagePopup>();
  EXPECT_EQ(GamePopupManager::OpenCount(), 2);
}

TEST_F(PopupsTest, APopupClosingItselfClosesTheTopPopup) {
  auto* option = GamePopupManager::Open<GameOption>(true);
  GamePopupManager::Open<GameSecond>(std::string("x"), true);
  // Called on the lower popup, Close() still takes away the top one: option stays and the
  // GameSecond above it goes.
  option->Close();
  EXPECT_TRUE(GamePopupManager::isOpen<GameOption>());
  EXPECT_FALSE(GamePopupManager::isOpen<GameSecond>());
}

TEST_F(PopupsTest, AMessageBoxIsASingleOkBoxWithLineBreaksAndCanForbidClosingFromOutside) {
  int oks = 0;
  GameMessagePopupData data;
  data.title = "Title";
  // The first break is a backslash followed by the letter n, the second a real line feed. Both
  // must show as line breaks.
  data.contents = "one\\ntwo\nthree";
  data.onOk = [&] { ++oks; };
  data.useBackClose = false;
  auto* box = GamePopupManager::Open<GameMessagePopup>(data, true);
  EXPECT_EQ(box->text->text, "one\ntwo\nthree");
  EXPECT_EQ(box->okText->text, "Ok");
  EXPECT_FALSE(box->noObject->activeSelf());

  manager->fadeClose->Press();  // a touch outside the box
  EXPECT_EQ(GamePopupManager::OpenCount(), 1);

  box->gameObject()->transform()->Find("Ok")->gameObject()->GetComponent<platform::Button>()->Press();
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(GamePopupManager::OpenCount(), 0);
}

TEST_F(PopupsTest, SetBackCloseMakesTheDimLayerInert) {
  GamePopupManager::Open<GameOption>(true);
  GamePopupManager::SetBackClose(false);
  manager->fadeClose->Press();
  EXPECT_EQ(GamePopupManager::OpenCount(), 1);
  GamePopupManager::SetBackClose(true);
  manager->fadeClose->Press();
  EXPECT_EQ(GamePopupManager::OpenCount(), 0);
}

TEST_F(PopupsTest, AClassWithoutTemplateIsAProgrammingError) {
  class Unknown : public GamePopupBase {};
  // A missing template throws, unlike a second Open of a class already open, which returns null.
  EXPECT_THROW(GamePopupManager::Open<Unknown>(true), std::logic_error);
}

}  // namespace
