/*
 * Connects the mini-games to the lobby and builds their scene objects in code. Install fills the
 * hooks through which lobby, shop, login and packet code reach the games, and Uninstall empties
 * hooks again. The hooks hold no objects: each looks up the current singleton when called, so they
 * can be installed before the scene exists and outlive a scene change. BuildButton turns a lobby
 * slot into one game's button, while PlaceSceneParts creates the shared handler, the front canvas
 * and, through BuildDiceRig, the physics dice.
 */
#include "minigames/MiniGameWiring.h"

#include "dispatch/cSocketProcess.h"
#include "dispatch/handlers/LoginHandlers.h"
#include "lobby/chat/LobbyChatLinks.h"
#include "lobby/event/EventLinks.h"
#include "lobby/main/MainMiniGameLinks.h"
#include "lobby/shop/ShopLinks.h"
#include "minigames/ForwardCanvasManager.h"
#include "minigames/DiceRig.h"
#include "minigames/DiceRigView.h"
#include "minigames/MiniGameButtons.h"
#include "minigames/MiniGameHandler.h"
#include "minigames/MiniReq.h"
#include "minigames/highlow/HighLowFrontWidgets.h"
#include "minigames/highlow/HighLowPacketHandler.h"
#include "minigames/highlow/HighLowPad.h"
#include "minigames/highlow/HighLowWiring.h"
#include "minigames/snail/SnailWiring.h"
#include "platform/engine/GameObject.h"
#include "platform/media/Physics.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/RectTransform.h"
#include "shell/ui/UiBuild.h"

using platform::Vector3;

void MiniGameWiring::Install() {
  EventLinks::OpenMiniGame = [](const std::string& code) { MiniReq::Open(code); };
  LobbyChatLinks::SendMiniChat = [](const std::string& code, const std::string& line) { MiniReq::SendChat(code, line); };
  ShopMiniGameLinks::ShowFrontCanvas = [](bool show) {
    // The canvas is looked up on each call, so a shop opened where no front canvas exists simply
    // changes nothing.
    if (ForwardCanvasManager* canvas = ForwardCanvasManager::Instance()) canvas->Show(show);
  };
  MainMiniGameLinks::PlaceSceneParts = [](platform::GameObject* canvas) { PlaceSceneParts(canvas); };
  HighLowWiring::Install();
  SnailWiring::Install();
  MainMiniGameLinks::BuildButton = [](const std::string& key, platform::GameObject* slot) {
    return BuildButton(key, slot);
  };
  // The list handler calls this with the first record of its game. If the button is not built yet,
  // the record is not kept for it.
  MiniGameHandler::initHighLowButton = [](const st00_MINIGAME01& rec) {
    if (HighLowButton* b = HighLowButton::Instance()) b->Init(rec);
  };
  MiniGameHandler::initSnailButton = [](const st00_MINIGAME01& rec) {
    if (SnailButton* b = SnailButton::Instance()) b->Init(rec);
  };
  MiniGameHandler::spinDiceBowl = [](float factor) {
    DiceRollerScript* rig = DiceRollerScript::Instance();
    // A missing rig and a rig without a bowl both end as a null g. The factor is scaled by the
    // bowl's own normal speed, so changing m_NormalSpeed in BuildDiceRig also changes this spin.
    if (DiceGround* g = rig ? rig->diceGround.get() : nullptr) g->Spin(factor * g->m_NormalSpeed);
  };
  HighLowButton::diceRolling = [] {
    DiceRollerScript* rig = DiceRollerScript::Instance();
    // No rig counts as not rolling, so code waiting for the dice to stop is not held up where
    // there are none.
    return rig && rig->isRolling;
  };
  MainProcessLinks::RestMiniGameButtons = [] {
    if (HighLowButton* b = HighLowButton::Instance()) b->SetRest(true);
    if (SnailButton* b = SnailButton::Instance()) b->SetRest(true);
  };
  LoginHandlerLinks::SetSnailLanguage = [](std::int32_t code) {
    if (SnailButton* b = SnailButton::Instance()) b->SetLanguage(code);
  };
  LoginHandlerLinks::ShowFrontReward = [](const RewardInfo& reward) {
    ForwardCanvasManager* canvas = ForwardCanvasManager::Instance();
    // Both the canvas and its panel may be absent; either way the reward is not shown here.
    if (PanelReward* panel = canvas ? canvas->rewardPanel.get() : nullptr) panel->Initialize(reward);
  };
  InstallHighLowReach();
}

// The high-low handler and pad reach the lobby button and the dice rig of
// the scene "Main"; with either missing, the call does nothing.
void MiniGameWiring::InstallHighLowReach() {
  using Links = HighLowLobbyLinks;
  using Pad = HighLow::HighLowPadLinks;
  // Captures nothing and asks for the instance anew on each call. The hooks below copy this small
  // lambda, so they stay valid after this function returns and follow a rig that is rebuilt.
  const auto rig = [] { return DiceRollerScript::Instance(); };
  Links::buttonSetStart = [] {
    if (HighLowButton* b = HighLowButton::Instance()) b->SetStart();
  };
  Links::buttonSetCounter = [](std::int32_t sec) {
    if (HighLowButton* b = HighLowButton::Instance()) b->SetCounter(sec);
  };
  Links::buttonSetResult = [](const R_00_DS_RESULT_DICE& rec) {
    if (HighLowButton* b = HighLowButton::Instance()) b->SetResult(rec);
  };
  Links::buttonResultGold = [](const R_00_DS_RESULT_MONEY& rec) {
    // The record is passed on to a routine that can run over several frames. ResultGoldRoutine
    // takes it by value, so it does not rely on the caller's message staying alive.
    if (HighLowButton* b = HighLowButton::Instance()) b->StartCoroutine(b->ResultGoldRoutine(rec));
  };
  Links::diceExists = [rig] { return rig() != nullptr; };
  Links::diceRolling = [rig] { return rig() && rig()->isRolling; };
  Links::diceThrow = [rig](const R_00_DS_RESULT_DICE& rec) {
    if (DiceRollerScript* r = rig()) r->PlayThrowDice(rec);
  };
  Links::diceIdle = [rig] {
    if (DiceRollerScript* r = rig()) r->PlayDiceIdle();
  };
  // The front countdown neither counts nor takes numbers while the lobby's
  // high-low button is in maintenance, at rest or locked.
  HighLowMainCounter::buttonBlocked = [] {
    HighLowButton* b = HighLowButton::Instance();
    // With no button there is nothing to block, so the front countdown runs. With one, it follows
    // the same Counts rule as the button's own counter.
    return b && !b->Counts();
  };
  // Copies the function set above, so this line has to stay after that assignment; placed before
  // it, the pad would get whatever the link held earlier.
  Pad::diceRolling = Links::diceRolling;
  Pad::diceSetIdle = [rig] {
    if (DiceRollerScript* r = rig()) r->SetIdle();
  };
  Pad::diceCheckAndSetIdle = [rig] {
    if (DiceRollerScript* r = rig()) r->CheckAndSetIdle();
  };
  Pad::diceStopSpin = [rig] {
    if (DiceGround* g = rig() ? rig()->diceGround.get() : nullptr) g->StopSpin();
  };
}

// Puts hooks back to empty functions. Callers such as the list handler test a hook before calling
// it, so an empty one means the call is skipped.
void MiniGameWiring::Uninstall() {
  HighLowMainCounter::buttonBlocked = nullptr;
  HighLowLobbyLinks::ResetForTests();
  HighLow::HighLowPadLinks::diceRolling = nullptr;
  HighLow::HighLowPadLinks::diceSetIdle = nullptr;
  HighLow::HighLowPadLinks::diceCheckAndSetIdle = nullptr;
  EventLinks::OpenMiniGame = nullptr;
  LobbyChatLinks::SendMiniChat = nullptr;
  ShopMiniGameLinks::ShowFrontCanvas = nullptr;
  MainMiniGameLinks::PlaceSceneParts = nullptr;
  HighLowWiring::Uninstall();
  MainMiniGameLinks::BuildButton = nullptr;
  MiniGameHandler::initHighLowButton = nullptr;
  MiniGameHandler::initSnailButton = nullptr;
  MiniGameHandler::spinDiceBowl = nullptr;
  HighLowButton::diceRolling = nullptr;
  MainProcessLinks::RestMiniGameButtons = nullptr;
  LoginHandlerLinks::SetSnailLanguage = nullptr;
  LoginHandlerLinks::ShowFrontReward = nullptr;
}

namespace {
// The two-digit counter in the middle of a button.
MinigameCounter* BuildCounter(platform::GameObject* parent, E_GAMETYPE type) {
  // The digits are children of this node, so moving or hiding it takes the whole counter along.
  platform::GameObject* node = ui::Node("Counter", parent, ui::At(0.5f, 0.5f, 0, 8, 60, 40));
  auto* counter = node->AddComponent<MinigameCounter>();
  counter->gameType = type;
  // Index and digit agree in both sets: normalNumber[7] is "mini_num_7" and redNumber[7] is
  // "mini_num_red_7".
  for (int i = 0; i < 10; ++i) {
    counter->normalNumber[i] = "mini_num_" + std::to_string(i);
    counter->redNumber[i] = "mini_num_red_" + std::to_string(i);
  }
  // Both digits start at the same spot, centred in the counter, and show 0 until the counter sets
  // them.
  counter->unit = ui::ImageNode("Unit", node, ui::At(0.5f, 0.5f, 0, 0, 22, 32), "mini_num_0");
  counter->tens = ui::ImageNode("Tens", node, ui::At(0.5f, 0.5f, 0, 0, 22, 32), "mini_num_0");
  // The digits lie over the button, so they must not take the taps meant for it.
  counter->unit->raycastTarget = false;
  counter->tens->raycastTarget = false;
  counter->advence = 2;
  counter->isRotate = true;
  counter->isUseRed = true;
  // Comes last, when both images and the settings are in place for it to work on.
  counter->Clear();
  return counter;
}

// Makes a picture that fills the button and starts hidden. It does not take raycasts, so a tap
// while it is shown still reaches the button, and OnClick decides what happens.
platform::GameObject* Overlay(const char* name, platform::GameObject* parent, const char* sprite) {
  platform::Image* image = ui::ImageNode(name, parent, ui::Fill(), sprite);
  image->raycastTarget = false;
  image->gameObject()->SetActive(false);
  return image->gameObject();
}

platform::Text* GoldLabel(platform::GameObject* parent) {
  platform::GameObject* holder = ui::Node("GoldHolder", parent, ui::At(0.5f, 1, 0, 10, 160, 30));
  platform::Text* gold = ui::TextNode("ResultGold", holder, ui::Fill(), 20);
  gold->raycastTarget = false;
  // The label stays active but starts fully transparent, so it is unseen until something gives it
  // a colour.
  gold->color = platform::Color::clear();
  return gold;
}
}  // namespace

// Any key other than "HighLow" builds the snail button. Components are added to the slot without
// looking for existing ones, so a slot should be passed here once. Parts made later are later
// siblings and draw over earlier ones, which is why the maintenance and rest pictures come after
// the result and the clips.
platform::Button* MiniGameWiring::BuildButton(const std::string& key, platform::GameObject* slot) {
  platform::Image* image = slot->AddComponent<platform::Image>();
  auto* button = slot->AddComponent<platform::Button>();
  button->targetGraphic = image;
  if (key == "HighLow") {
    image->sprite = "btn_HighLow";
    auto* hl = slot->AddComponent<HighLowButton>();
    hl->mainBtnImage = image;
    hl->counter = BuildCounter(slot, E_GAMETYPE::HIGHLOW);
    // The closure holds a plain pointer to the button. The counter sits in a child of the same
    // slot, so the two are meant to go together; a counter moved elsewhere could outlive it.
    hl->counter->counts = [hl] { return hl->Counts(); };
    // The list counts from 0 and the faces from 1: a rolled 4 is diceSpriteList[3], "mini_dice_4".
    for (int f = 0; f < 6; ++f) hl->diceSpriteList[f] = "mini_dice_" + std::to_string(f + 1);
    platform::GameObject* result = ui::Node("Result", slot, ui::At(0.5f, 0.5f, 0, 8, 108, 36));
    for (int i = 0; i < 3; ++i) {
      hl->diceImageList[i] = ui::ImageNode("Dice" + std::to_string(i + 1), result,
                                           ui::At(0.5f, 0.5f, -36.0f + 36.0f * i, 0, 32, 32), "mini_dice_1");
      hl->diceImageList[i]->raycastTarget = false;
    }
    result->SetActive(false);
    hl->resultObj = result;
    platform::GameObject* cover = Overlay("Cover", slot, "mini_result_cover");
    // The score is a child of the cover, so showing or hiding the cover does the same to the
    // score.
    hl->resultLabel = ui::TextNode("Score", cover, ui::Fill(), 28);
    hl->resultCover = cover;
    // The result show's "start" and "effect" clips over the button, seen while they play.
    for (auto [name, clip] : {std::pair{"StartAni", &hl->startAni}, std::pair{"EffectAni", &hl->effectAni}}) {
      // Each pair holds a node name and the address of the button's field, and the loop body
      // stores the new clip through that address. Both clips use the same skeleton asset.
      platform::GameObject* node = ui::Node(name, slot, ui::Fill());
      auto* spine = node->AddComponent<platform::SkeletonGraphic>();
      spine->skeletonDataAsset = platform::SkeletonDataAsset::Load("HighLowButton");
      *clip = spine;
      node->SetActive(false);
    }
    hl->maintenance = Overlay("Maintenance", slot, "mini_maintenance");
    hl->rest = Overlay("Rest", slot, "mini_rest");
    hl->l_resultGold = GoldLabel(slot);
    hl->plusFont = "Gold";
    hl->minusFont = "Red";
    button->onClick.Add([hl] { hl->OnClick(); });
    return button;
  }
  image->sprite = "btn_Snail_eng";
  auto* snail = slot->AddComponent<SnailButton>();
  snail->button = button;
  snail->mainBtnImage = image;
  snail->counter = BuildCounter(slot, E_GAMETYPE::SNAIL);
  snail->counter->counts = [snail] { return snail->Counts(); };
  // The order has to match SnailButton::ButtonState: Normal, Highlighted, Pressed, Selected,
  // Disabled. Index 2 gives "btn_Snail_eng_pressed" and "btn_Snail_ind_pressed"; the normal state
  // has no suffix.
  const char* states[5] = {"", "_on", "_pressed", "_selected", "_off"};
  for (int k = 0; k < 5; ++k) {
    snail->buttonSpriteEngArr[k] = std::string("btn_Snail_eng") + states[k];
    snail->buttonSpriteIndoArr[k] = std::string("btn_Snail_ind") + states[k];
  }
  // The race's "loading" and winner clips over the button, seen while they play.
  platform::GameObject* aniNode = ui::Node("Ani", slot, ui::Fill());
  auto* ani = aniNode->AddComponent<platform::SkeletonGraphic>();
  ani->skeletonDataAsset = platform::SkeletonDataAsset::Load("SnailButton");
  snail->ani = ani;
  aniNode->SetActive(false);
  snail->maintenance = Overlay("Maintenance", slot, "mini_maintenance");
  snail->rest = Overlay("Rest", slot, "mini_rest");
  snail->l_resultGold = GoldLabel(slot);
  snail->plusFont = "Gold";
  snail->minusFont = "Red";
  // Runs after both sprite arrays, the button and its image are set, so a choice between the two
  // sets has sprites to work with. Later changes arrive through the SetSnailLanguage hook.
  snail->SetLanguage(-1);
  button->onClick.Add([snail] { snail->OnClick(); });
  return button;
}

// Needs the lobby canvas as parent for the front canvas; the message handler and the dice rig are
// created without a parent. The order of creation also decides what draws over what inside the
// front canvas.
void MiniGameWiring::PlaceSceneParts(platform::GameObject* canvas) {
  auto* handler = platform::GameObject::Create("MiniGameHandler")->AddComponent<MiniGameHandler>();
  // Awake falls back to the same dispatcher when target is still unset, so registration does not
  // depend on whether Awake runs before or after this line.
  handler->target = cSocketProcess::GetInstance();

  // The front canvas: over the lobby, hidden until the high-low popup opens.
  platform::GameObject* front = ui::Node("ForwardCanvas", canvas, ui::Fill());
  auto* manager = front->AddComponent<ForwardCanvasManager>();
  platform::GameObject* camera = ui::Node("DiceView", front, ui::Fill());
  manager->view.emplace_back(camera);
  // The bowl in the middle of the high-low pad, with its three dice.
  platform::GameObject* bowlNode = ui::Node("Bowl", camera, ui::At(0.5f, 0.5f, 0, 10, 1, 1));
  auto* diceView = bowlNode->AddComponent<DiceRigView>();
  diceView->bowl = ui::ImageNode("BowlImage", bowlNode, ui::At(0.5f, 0.5f, 0, 0, 250, 250), "hl_bowl");
  diceView->bowl->raycastTarget = false;
  // The count comes from the view's own array, so it follows a change of that array's size. The
  // name counts from 1: index 0 is "Die1".
  for (std::size_t i = 0; i < diceView->dice.size(); ++i) {
    diceView->dice[i] = ui::ImageNode("Die" + std::to_string(i + 1), bowlNode, ui::At(0.5f, 0.5f, 0, 0, 48, 48), "mini_dice_1");
    diceView->dice[i]->raycastTarget = false;
  }
  platform::Text* gold = ui::TextNode("ResultGold", front, ui::At(0.5f, 0.5f, 0, 0, 300, 60), 36);
  gold->raycastTarget = false;
  manager->lb_ResultGold = gold;
  // The front canvas counts in pixels: the rise is one world unit of a camera
  // that shows about a hundred pixels per unit.
  manager->moveDistance = 100;
  // Makes a 1 by 1 node without a picture that just marks a place, and returns its transform. As
  // children of the front canvas the marks share its coordinates with the floating gold.
  auto point = [front](const char* name, float x, float y) {
    platform::GameObject* p = ui::Node(name, front, ui::At(0.5f, 0.5f, x, y, 1, 1));
    return platform::Ref<platform::Transform>(p->transform());
  };
  manager->plusPos = point("PlusPos", 0, 60);
  // Low lies to the left and high to the right, both 220 from the middle.
  manager->lowPos = point("LowPos", -220, 0);
  manager->highPos = point("HighPos", 220, 0);
  manager->myGoldPos = point("MyGoldPos", -420, -300);
  // The reward panel over the mini-games: its OK keeps the front canvas and
  // shows the new total in the high-low pad.
  platform::GameObject* reward = ui::Node("RewardPanel", front, ui::At(0.5f, 0.5f, 0, 0, 640, 380));
  // Far larger than the 640 by 380 panel, so it also darkens the area around it. It is made first
  // to draw behind the rest, and as the panel's child it hides with it.
  ui::ImageNode("Dim", reward, ui::At(0.5f, 0.5f, 0, 0, 2560, 1440), "dim", platform::Color(0, 0, 0, 0.6f));
  ui::ImageNode("Back", reward, ui::Fill(), "popup_back");
  auto* panel = reward->AddComponent<PanelReward>();
  panel->l_Title = ui::RichNode("Title", reward, ui::At(0.5f, 1, 0, -50, 560, 50), 30);
  panel->l_Content = ui::RichNode("Content", reward, ui::At(0.5f, 0.5f, 0, 10, 560, 180), 24);
  auto* ok = ui::ButtonNode("OK", reward, ui::At(0.5f, 0, 0, 56, 220, 64), "btn_ok");
  ok->onClick.Add([panel] { panel->OnOkForward(); });
  reward->SetActive(false);
  manager->rewardPanel = panel;
  // Hidden and cleared only once the label, the marks and the reward panel are assigned, so both
  // calls find the canvas complete.
  manager->Show(false);
  manager->Clear();
  // Adds the high-low parts to the same front node, so they would draw over the gold label made
  // earlier. Moving that label to the end therefore has to follow this call.
  HighLowWiring::PlaceSceneParts(front);
  // The floating gold rises towards the result label: it draws in front of
  // the label's back and the countdown, so it reads all the way up.
  gold->transform()->SetAsLastSibling();
  SnailWiring::PlaceSceneParts();
  BuildDiceRig();
}

// Builds the physics side of the dice, apart from the canvas that draws them. PlaceSceneParts
// ignores the returned rig; the hooks find it through DiceRollerScript::Instance().
DiceRollerScript* MiniGameWiring::BuildDiceRig() {
  using platform::GameObject;
  GameObject* root = GameObject::Create("DiceRig");
  GameObject* bowl = GameObject::Create("DiceGround", root);
  auto* ground = bowl->AddComponent<DiceGround>();
  // The base for the bowl's spin hook, which multiplies its factor by this value.
  ground->m_NormalSpeed = 1;
  ground->m_MaxSpeed = 12;
  ground->m_StartTime = 1;
  ground->m_MidTime = 0.8f;
  ground->m_EndTime = 2;
  // The floor the dice land on, and the wall that keeps them in the bowl.
  auto box = [](const char* name, GameObject* parent, Vector3 at, Vector3 size, const char* tag) {
    // The position is local to the parent. A null tag leaves the object's tag as it is, as with
    // the walls.
    GameObject* o = GameObject::Create(name, parent);
    o->transform()->SetLocalPosition(at);
    o->AddComponent<platform::PhysicsBoxCollider>()->size = size;
    if (tag) o->SetTag(tag);
    return o;
  };
  // Centred at y = -0.5 with height 1, so its top face lies at y = 0, the level the other heights
  // here build on.
  box("Floor", bowl, {0, -0.5f, 0}, {12, 1, 12}, "Finish");
  // The walls are 1 thick and centred 4.5 from the middle, so their inner faces stand at 4 and
  // leave an 8 by 8 area. Centred at y = 2 with height 6, they reach from -1 to 5 and leave no gap
  // at the floor.
  box("WallN", bowl, {0, 2, 4.5f}, {12, 6, 1}, nullptr);
  box("WallS", bowl, {0, 2, -4.5f}, {12, 6, 1}, nullptr);
  box("WallE", bowl, {4.5f, 2, 0}, {1, 6, 12}, nullptr);
  box("WallW", bowl, {-4.5f, 2, 0}, {1, 6, 12}, nullptr);
  auto* rig = root->AddComponent<DiceRollerScript>();
  rig->diceGround = ground;
  rig->minThrowRange = 300;
  rig->maxThrowRange = 400;
  for (int i = 0; i < 3; ++i) {
    // Gives x = -1.5, 0 and 1.5, used for both the die and its bump so that the two stay lined up.
    const float x = -1.5f + 1.5f * static_cast<float>(i);
    // A bump under each die's resting spot: idle dice hop on it.
    ground->chinList.emplace_back(box("Chin", bowl, {x, 0.05f, 0}, {0.6f, 0.1f, 0.6f}, "Chin"));
    // The dice hang under the root and not under the bowl, unlike the bumps, so turning the bowl's
    // transform does not carry them along as children.
    GameObject* die = GameObject::Create("Dice" + std::to_string(i + 1), root);
    die->SetTag("Dice");
    // The bump's top is at y = 0.1, so a die one unit high starts with its underside just on it.
    die->transform()->SetLocalPosition({x, 0.6f, 0});
    die->AddComponent<platform::Rigidbody>();
    die->AddComponent<platform::PhysicsBoxCollider>();
    auto* spin = die->AddComponent<Rotation>();
    // Turns about the vertical axis alone.
    spin->rotateEuler = {0, 1, 0};
    spin->m_Speed = 90;
    auto* anim = die->AddComponent<platform::Animation>();
    for (const char* clip : {"DiceAni", "DiceAni2", "DiceAni3"}) anim->AddClip(clip);
    auto* script = die->AddComponent<DiceScript>();
    script->ani = anim;
    script->m_ObjDice = GameObject::Create("Model", die);
    // Counts from 1, like the names Dice1 to Dice3, and gives each die a different number.
    script->diceAniNum = i + 1;
    // Added in order, so index 0 of DiceArray is Dice1, the one at x = -1.5.
    rig->DiceArray.emplace_back(script);
  }
  return rig;
}
