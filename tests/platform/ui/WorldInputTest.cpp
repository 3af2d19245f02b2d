// Presses on world objects (2D and 3D colliders seen by a camera), the
// sprite toolkit's UI camera, the overlay and the per-frame input state.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/Png.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Physics.h"
#include "platform/ui/Widgets.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

class Card : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  std::vector<std::string> events;
  Vector3 lastWorld;
  void OnPointerDown(PointerEventData& d) override {
    events.push_back("down");
    lastWorld = d.pointerCurrentRaycast.worldPosition;
  }
  void OnDrag(PointerEventData& d) override {
    events.push_back("drag");
    Camera* cam = d.pressEventCamera();
    lastWorld = cam->ScreenToWorldPoint({d.position.x, d.position.y, 10});
  }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
};

class ClickCounter : public Behaviour, public IPointerClickHandler {
 public:
  int clicks = 0;
  void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class WorldInputTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeEventSystem();
    auto* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    cam = go->AddComponent<Camera>();
    cam->orthographicSize = 3.6f;  // 100 pixels a unit on 1280 × 720
  }
  Card* MakeCard(const std::string& name, Vector3 position, int order) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider2D>()->size = {1, 1.5f};
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sortingLayerName = "World";
    sr->sortingOrder = order;
    return go->AddComponent<Card>();
  }
  Camera* cam = nullptr;
};

class Fade : public GUIBehaviour {
 public:
  std::shared_ptr<Texture> black = std::make_shared<Texture>(1, 1);
  float alpha = 0.5f;
  Rect window{10, 10, 200, 100};
  void OnGUI() override {
    GUI::SetColor(Color::white().WithAlpha(alpha));
    GUI::SetDepth(-1000);
    GUI::DrawTexture({0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, black);
    GUI::SetColor(Color::white());
    window = GUI::Window(7, window, [](int) {
      GUI::Label({5, 20, 100, 20}, "60 FPS");
      GUI::DragWindow();
    }, "Stats");
  }
};

}  // namespace

TEST_F(WorldInputTest, TwoDimensionalCollidersTakePressDragAndReleaseThroughTheCamera) {
  cam->gameObject()->AddComponent<Physics2DRaycaster>();
  Card* low = MakeCard("Low", {0, 0, 0}, 1);
  Card* high = MakeCard("High", {0.5f, 0, 0}, 5);  // overlaps low from x 0 to 0.5, drawn above

  PressAt({660, 360});  // world (0.2, 0)
  EXPECT_EQ(high->events, (std::vector<std::string>{"down"}));
  EXPECT_TRUE(low->events.empty());
  EXPECT_NEAR(high->lastWorld.x, 0.2f, 1e-4f);
  MoveTo({700, 400});
  MoveTo({760, 420});
  ReleaseAt({760, 420});
  EXPECT_EQ(high->events, (std::vector<std::string>{"down", "drag", "drag", "up"}));
  EXPECT_NEAR(high->lastWorld.x, 1.2f, 1e-4f);
  EXPECT_NEAR(high->lastWorld.y, 0.6f, 1e-4f);

  // Raising the low card's order hands it the overlap.
  low->GetComponent<SpriteRenderer>()->sortingOrder = 9;
  Tap({660, 360});
  EXPECT_EQ(low->events, (std::vector<std::string>{"down", "up"}));

  // A disabled collider is not hit; the UI in front takes taps first.
  low->GetComponent<BoxCollider2D>()->SetEnabled(false);
  auto* canvas = MakeCanvas();
  int clicks = 0;
  MakeButton(canvas->gameObject(), "Over", {20, 0}, {40, 40}, &clicks);
  Tap({660, 360});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(high->events.size(), 4u);
  Tap({700, 300});
  EXPECT_EQ(high->events.size(), 6u);
}

TEST_F(WorldInputTest, APressAndReleaseOnOneBoxColliderClicks) {
  cam->gameObject()->AddComponent<PhysicsRaycaster>();
  auto* go = GameObject::Create("Chip");
  go->AddComponent<BoxCollider>()->size = {1, 1, 1};
  auto* counter = go->AddComponent<ClickCounter>();
  Tap({640, 360});
  EXPECT_EQ(counter->clicks, 1);
  PressAt({640, 360});
  ReleaseAt({900, 360});  // released off the collider
  EXPECT_EQ(counter->clicks, 1);
  cam->cullingMask = 0;  // the camera sees no layer
  Tap({640, 360});
  EXPECT_EQ(counter->clicks, 1);
}

TEST_F(WorldInputTest, SpriteToolkitCameraSendsMessagesAndFindsTags) {
  auto* ui = cam->gameObject()->AddComponent<WidgetCamera>();
  auto* button = GameObject::Create("Ok");
  button->SetTag("Card");
  button->transform()->SetPosition({0, 0, -9});
  button->AddComponent<BoxCollider>()->size = {1, 1, 0.1f};
  button->AddComponent<WidgetSprite>();
  auto* widgetButton = button->AddComponent<WidgetButton>();
  int clicks = 0;
  widgetButton->onClick.Add([&] { ++clicks; });
  auto* receiver = GameObject::Create("Panel");
  auto* host = receiver->AddComponent<Behaviour>();
  int calls = 0;
  host->RegisterMessage("OnOK", [&] { ++calls; });
  auto* message = button->AddComponent<WidgetButtonMessage>();
  message->target = receiver;
  message->functionName = "OnOK";
  Frames(1);

  Tap({640, 360});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(calls, 1);
  PressAt({640, 360});
  MoveTo({690, 360});  // a drag is no click
  ReleaseAt({690, 360});
  EXPECT_EQ(clicks, 1);
  widgetButton->isEnabled = false;
  Tap({640, 360});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(calls, 2);

  EXPECT_EQ(ui->RaycastTag({640, 360}, 2), "Card");
  EXPECT_EQ(ui->RaycastTag({900, 360}, 2), "");
  button->transform()->SetPosition({0, 0, -5});  // now beyond a reach of 2
  EXPECT_EQ(ui->RaycastTag({640, 360}, 2), "");
}

// The toolkit draws by panel depth, then widget depth: the collider of what
// is drawn in front takes the press, wherever it lies along the view; of
// equals the nearest.
TEST_F(WorldInputTest, SpriteToolkitPressesGoToWhatIsDrawnInFront) {
  cam->gameObject()->AddComponent<WidgetCamera>();
  auto* table = GameObject::Create("Table");
  table->AddComponent<WidgetPanel>()->depth = 0;
  auto* window = GameObject::Create("Window");
  auto* windowPanel = window->AddComponent<WidgetPanel>();
  windowPanel->depth = 10;
  auto button = [](GameObject* parent, const char* name, float z, int depth, int* clicks) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetPosition({0, 0, z});
    go->AddComponent<BoxCollider>()->size = {2, 2, 0.1f};
    go->AddComponent<WidgetSprite>()->depth = depth;
    go->AddComponent<WidgetButton>()->onClick.Add([clicks] { ++*clicks; });
    return go;
  };
  int like = 0, ground = 0, send = 0;
  button(table, "Like", -9, 5, &like);         // nearest, in the table's panel
  button(window, "Ground", -1, 1, &ground);    // the window's ground, far back
  GameObject* sendGo = button(window, "Send", -1, 0, &send);
  Frames(1);
  Tap({640, 360});
  EXPECT_EQ(ground, 1) << "the window's ground is drawn over the table";
  EXPECT_EQ(like + send, 0);
  sendGo->GetComponent<WidgetSprite>()->depth = 1;  // drawn level with the ground: the nearer one
  sendGo->transform()->SetPosition({0, 0, -2});
  Tap({640, 360});
  EXPECT_EQ(send, 1);
  windowPanel->depth = -1;  // the window sunk under the table
  Tap({640, 360});
  EXPECT_EQ(like, 1);
}

// The toolkit's one-line input: a press focuses it (an idle blank is no typed
// text), it takes the typed characters up to its limit and no control
// characters, shows the end of a text wider than its label, Backspace takes
// one back, Return submits and ends the edit, Escape or a press elsewhere
// ends it.
TEST_F(WorldInputTest, SpriteToolkitInputTakesTheFocusTypedTextAndReturn) {
  cam->gameObject()->AddComponent<WidgetCamera>();
  auto* go = GameObject::Create("Input");
  go->transform()->SetPosition({0, 0, -1});
  go->AddComponent<BoxCollider>()->size = {2, 1, 0.1f};
  auto* input = go->AddComponent<WidgetInput>();
  input->label = GameObject::Create("Label", go)->AddComponent<WidgetLabel>();
  input->label->SetDimensions(60, 20);  // six characters of a 20-point font
  input->characterLimit = 8;
  int changes = 0, submits = 0;
  input->onChange.Add([&] { ++changes; });
  input->onSubmit.Add([&] { ++submits; });
  input->SetValue(" ");
  Frames(1);
  Input::QueueText("lost");
  Frames(1);
  EXPECT_EQ(input->value, " ") << "typing reaches no input without the focus";

  Tap({640, 360});
  ASSERT_TRUE(input->isSelected());
  EXPECT_EQ(input->value, "");
  Input::QueueText("abc\tdefghij");
  Frames(1);
  EXPECT_EQ(input->value, "abcdefgh");
  EXPECT_EQ(input->label->text, "cdefgh");
  Input::QueueText("\b");
  Frames(1);
  EXPECT_EQ(input->value, "abcdefg");
  Input::QueueKeyPress(KeyCode::Escape);
  Frames(1);
  EXPECT_FALSE(input->isSelected());

  Tap({640, 360});
  EXPECT_EQ(input->value, "abcdefg") << "typed text stays on focusing";
  Tap({100, 100});
  EXPECT_FALSE(input->isSelected());
  Tap({640, 360});
  Input::QueueKeyPress(KeyCode::Return);
  Frames(1);
  EXPECT_EQ(submits, 1);
  EXPECT_FALSE(input->isSelected());
  EXPECT_EQ(changes, 4);  // the blank set, emptied on focus, typed, one taken back

  input->SetEnabled(false);
  Tap({640, 360});
  EXPECT_FALSE(input->isSelected());
}

TEST_F(WorldInputTest, SpriteToolkitWidgetsMeasureAndFade) {
  auto* panelGo = GameObject::Create("Panel");
  auto* panel = panelGo->AddComponent<WidgetPanel>();
  auto* labelGo = GameObject::Create("Label", panelGo);
  auto* label = labelGo->AddComponent<WidgetLabel>();
  label->fontSize = 20;
  label->text = "12[FFD000]W[-] [FFFFFF]3[FFD000]L";
  EXPECT_EQ(label->printedText(), "12W 3L");
  EXPECT_FLOAT_EQ(label->naturalWidth(), 60);
  label->SetAlpha(0.5f);
  panel->alpha = 0.5f;
  EXPECT_FLOAT_EQ(label->finalAlpha(), 0.25f);
  auto* sprite = labelGo->AddComponent<WidgetSprite>();
  sprite->spriteName = "i_gold";
  EXPECT_FALSE(sprite->MakePixelPerfect());
  SpriteCatalog::Register("i_gold", {32.7f, 30});
  EXPECT_TRUE(sprite->MakePixelPerfect());
  EXPECT_EQ(sprite->width, 32);
}

TEST_F(WorldInputTest, OverlayRecordsWhatItDrawsAndWindowsDrag) {
  auto* fade = GameObject::Create("Fade")->AddComponent<Fade>();
  Frames(1);
  const auto& cmds = GUI::commands();
  ASSERT_EQ(cmds.size(), 3u);
  EXPECT_EQ(cmds[0].kind, OverlayCommand::Kind::Texture);
  EXPECT_FLOAT_EQ(cmds[0].color.a, 0.5f);
  EXPECT_EQ(cmds[0].depth, -1000);
  EXPECT_EQ(cmds[0].rect, (Rect{0, 0, 1280, 720}));
  EXPECT_EQ(cmds[1].kind, OverlayCommand::Kind::Window);
  EXPECT_EQ(cmds[1].text, "Stats");
  EXPECT_EQ(cmds[2].text, "60 FPS");
  EXPECT_EQ(cmds[2].windowId, 7);

  // Dragging inside the window moves it; y counts down from the top.
  PressAt({50, 720 - 50});
  MoveTo({80, 720 - 70});
  ReleaseAt({80, 720 - 70});
  EXPECT_EQ(fade->window.x, 40);
  EXPECT_EQ(fade->window.y, 30);
  fade->SetEnabled(false);
  Frames(1);
  EXPECT_TRUE(GUI::commands().empty());
}

TEST_F(WorldInputTest, InputStateLastsOneFrame) {
  Input::QueueKeyDown(KeyCode::Escape);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // not before the next frame
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Input::QueueKeyUp(KeyCode::Escape);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

  Input::QueueMouseDown(0);
  Input::QueueMouseUp(0);  // a tap within one frame
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));

  Input::SetMultiTouchEnabled(false);
  Input::QueueTouches({Touch{0, {1, 1}}, Touch{1, {2, 2}}});
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch

  Cursor::SetLockState(CursorLockMode::Locked);
  Cursor::SetLockState(CursorLockMode::None);
  EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
}

namespace {

std::vector<std::string> g_drawn;

class Labeller : public GUIBehaviour {
 public:
  std::string name;
  std::function<void()> then;
  void OnGUI() override {
    g_drawn.push_back(name);
    if (then) std::exchange(then, nullptr)();
  }
};

Labeller* MakeLabeller(const std::string& name) {
  auto* l = GameObject::Create(name)->AddComponent<Labeller>();
  l->name = name;
  return l;
}

}  // namespace

TEST_F(WorldInputTest, OverlayPassesDrawTheLiveActiveOverlaysInCreationOrder) {
  g_drawn.clear();
  auto* a = MakeLabeller("a");
  auto* b = MakeLabeller("b");
  auto* c = MakeLabeller("c");
  // One made during a pass draws from the next pass; one destroyed during a
  // pass is gone at the end of its frame.
  a->then = [] { MakeLabeller("d"); };
  Frames(1);
  EXPECT_EQ(g_drawn, (std::vector<std::string>{"a", "b", "c"}));

  g_drawn.clear();
  b->gameObject()->SetActive(false);
  Destroy(c->gameObject());
  Frames(1);
  EXPECT_EQ(g_drawn, (std::vector<std::string>{"a", "c", "d"}));

  g_drawn.clear();
  b->gameObject()->SetActive(true);
  a->then = [b] { DestroyImmediate(b->gameObject()); };
  Frames(1);
  EXPECT_EQ(g_drawn, (std::vector<std::string>{"a", "d"}));
  g_drawn.clear();
  Frames(1);
  EXPECT_EQ(g_drawn, (std::vector<std::string>{"a", "d"}));
}
