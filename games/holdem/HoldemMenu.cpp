/*
 * Builds and runs the small screen parts around the table, above all the slide-out menu.
 * BuildHoldemMenu creates the objects and wires each button to its component through a checked
 * reference, so a click after the component is gone does nothing. Menu rows act through the
 * config, the screen, popups or server requests, and leaving or standing up in the middle of a
 * hand goes through a confirmation first. The timed parts stop their earlier run before starting a
 * new one, so repeated calls do not overlap. A leaving seat runs as a queued action that first
 * passes on the jackpot portrait and then slides the seat out.
 */
#include "games/holdem/HoldemMenu.h"

#include "core/Config.h"
#include "core/MonoObject.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/cGlobalInfos.h"
#include "games/holdem/HoldemPlayer.h"
#include "games/holdem/HoldemSendPK.h"
#include "platform/engine/Math.h"
#include "platform/services/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SideMenu.h"
#include "shell/text/StringTables.h"
#include "shell/tween/CC.h"
#include "shell/ui/UiBuild.h"
#include "table/Common_SendPk.h"
#include "table/GamePlayer.h"
#include "table/GamePopupManager.h"
#include "table/GameStepHandler.h"
#include "table/GameUtils.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"
#include "table/widgets/GameChat.h"
#include "table/widgets/GameMenu.h"
#include "table/widgets/GamePanelGiftQuest.h"
#include "table/widgets/Jackpot.h"

namespace Holdem_UGUI {

namespace {

// Both ends count as part of the hand.
constexpr int kFirstHandStep = 3;
constexpr int kLastHandStep = 74;

void Show(const platform::Ref<platform::GameObject>& o, bool shown) {
  if (platform::GameObject* go = o.get()) go->SetActive(shown);
}

// Searches depth first and returns the first match: a child's whole subtree is looked through
// before its next sibling. The root's own name is not tested.
platform::GameObject* FindDeep(platform::Transform* root, const std::string& name) {
  if (!root) return nullptr;
  for (int i = 0; i < root->childCount(); ++i) {
    platform::Transform* child = root->GetChild(i);
    if (child->gameObject()->name() == name) return child->gameObject();
    if (platform::GameObject* found = FindDeep(child, name)) return found;
  }
  return nullptr;
}

void CloseSideMenu() {
  if (auto* panel = ResourceContainer::Get<GamePanelGiftQuest>("QGPanel"))
    if (platform::SideMenu* side = panel->sideMenu.get()) side->Close();
}

// Title and text are string-table keys, not the words shown. The action is handed to the popup as
// its OK callback and is not run here.
void AskThen(const char* title, const char* text, std::function<void()> onOk) {
  GameMessagePopupData data;
  data.title = STM::Get(title);
  data.contents = STM::Get(text);
  data.isYN = true;
  data.onOk = std::move(onOk);
  GamePopupManager::Open<GameMessagePopup>(data, true);
}

}  // namespace

// ---- Menu -------------------------------------------------------------------------------

bool HoldemMenu::InHand() {
  // Seat 0 is the own seat. When no player is shown there, the answer within the step range is
  // also true, so OnChairUp asks rather than acting at once.
  const int step = GameStepHandler::CurrentStep();
  if (step < kFirstHandStep || step > kLastHandStep) return false;
  GamePlayer* own = GamePlayer::Shown(0);
  HoldemPlayer* marks = own ? own->gameObject()->GetComponent<HoldemPlayer>() : nullptr;
  return !marks || marks->bPlaying;
}

void HoldemMenu::Start() {
  ResourceItemBase::Start();
  // A game without guide pages has no tutorial entry.
  if (!GameTutorial::HasPages(cGlobalInfos::GetGameCode())) Show(guideRow, false);
  if (cGlobalInfos::IsPlatformMobile()) {
    Show(fullScreenOn, false);
    Show(fullScreenOff, false);
    // The vibration rows stand for the present state, so "on" shows while vibration is on and
    // pressing it turns it off. The full-screen rows stand for the action: fullScreenOn shows in a
    // window and switches to full screen. Swapping either test would show the wrong row.
    const bool vibrate = Config::getInt(CONFIGIDX::VIBRATE) == 1;
    Show(vibrationOn, vibrate);
    Show(vibrationOff, !vibrate);
  } else {
    const bool full = platform::Screen::fullScreen();
    Show(fullScreenOn, !full);
    Show(fullScreenOff, full);
    Show(vibrationOn, false);
    Show(vibrationOff, false);
  }
  SetSoundIcon();
  // Comes last because it counts the rows left active by the lines above.
  StackRows();
}

// A group takes one place as soon as one of its rows is active. With four groups shown the panel
// is 4 * 52 = 208 high and the rows stand at 78, 26, -26 and -78.
void HoldemMenu::StackRows() {
  std::vector<const std::vector<platform::Ref<platform::GameObject>>*> shown;
  for (const auto& group : rowGroups)
    for (const auto& row : group)
      if (row && row->activeSelf()) {
        shown.push_back(&group);
        break;
      }
  // With no row shown, the panel keeps its size.
  if (shown.empty()) return;
  const float height = kRowPitch * static_cast<float>(shown.size());
  platform::GameObject* panel = nullptr;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const float y = height / 2 - kRowPitch / 2 - kRowPitch * static_cast<float>(i);
    // Hidden rows of a shown group are moved as well, so switching a setting swaps its two rows in
    // place without stacking again.
    for (const auto& row : *shown[i])
      if (platform::GameObject* go = row.get()) {
        // The panel is found as the parent of the rows, so all rows must share one parent.
        panel = go->parent();
        if (auto* rect = go->GetComponent<platform::RectTransform>()) rect->SetAnchoredPosition({0, y});
      }
  }
  if (auto* rect = panel ? panel->GetComponent<platform::RectTransform>() : nullptr)
    rect->SetSizeDelta({rect->sizeDelta().x, height});
}

void HoldemMenu::SetSoundIcon() {
  // The icon shows sound as off only when neither effects nor voices are set to 1.
  const bool on = Config::getInt(CONFIGIDX::SOUND_EFF) == 1 || Config::getInt(CONFIGIDX::SOUND_VOICE) == 1;
  if (platform::Image* icon = soundIcon.get()) icon->sprite = on ? onSoundSpr : offSoundSpr;
}

void HoldemMenu::OnOpen() {
  table::PlayEffect("E_CLICK");
  SetMenu(!isActive);
}

// The flag and the closing area change even when the panel or its goal is unset; only the slide is
// skipped then.
void HoldemMenu::SetMenu(bool active) {
  isActive = active;
  Show(closeRect, active);
  // Read again at each opening, since the options popup can change the sound settings in between.
  if (active) SetSoundIcon();
  platform::Transform* goal = active ? menu.activePos.get() : menu.inActivePos.get();
  platform::Transform* target = menu.target.get();
  if (!target || !goal) return;
  // The slide runs on the panel itself, so a new one replaces the last.
  auto* runner = target->gameObject()->GetComponent<MonoObject>();
  if (!runner) runner = target->gameObject()->AddComponent<MonoObject>();
  // Stops every coroutine on this component, so nothing but the slide should be started on the
  // panel's MonoObject.
  runner->StopAllCoroutines();
  CC::Move(runner, goal, TimeContainer(moveTime), platform::AnimationCurve::EaseInOut(0, 0, 1, 1));
}

void HoldemMenu::OnExit() {
  table::PlayEffect("E_CLICK");
  // The pool must exist before its players are counted, so the order of these tests matters. With
  // one player or none in the pool, leaving needs no question even during a hand.
  const bool ask = InHand() && ResourcePool::Instance() && ResourcePool::GetAll<GamePlayer>().size() > 1 &&
                   GameUtils::IsInGame();
  if (ask)
    AskThen("INDO_HOLDEM_FOLDOUT_TITLE", "INDO_HOLDEM_FOLDOUT_MESSAGE", [] { Common_SendPk::Req_ID_OUTTOSESSIONROOM(); });
  else
    Common_SendPk::Req_ID_OUTTOSESSIONROOM();
}

void HoldemMenu::OnChairUp() {
  table::PlayEffect("E_CLICK");
  // The side menu closes before the question or the request, whichever follows. Unlike OnExit, the
  // question here depends on InHand alone.
  CloseSideMenu();
  if (!InHand())
    HoldemSendPK::ChairUp();
  else
    AskThen("INDO_HOLDEM_FOLDSTANDUP_TITLE", "INDO_HOLDEM_FOLDSTANDUP_MESSAGE", [] { HoldemSendPK::ChairUp(); });
}

void HoldemMenu::OnSound() {
  table::PlayEffect("E_CLICK");
  GamePopupManager::Open<GameOption>(true);
  SetMenu(false);
}

void HoldemMenu::OnVibration(bool active) {
  table::PlayEffect("E_CLICK");
  SetMenu(false);
  Config::setInt(CONFIGIDX::VIBRATE, active ? 1 : 0);
  // Gives a sample of the vibration only when it is turned on.
  if (active) platform::Device::Vibrate();
  Show(vibrationOn, active);
  Show(vibrationOff, !active);
}

void HoldemMenu::OnFullScreen(bool active) {
  table::PlayEffect("E_CLICK");
  SetMenu(false);
  platform::Screen::SetFullScreen(active);
  // The rows follow the requested mode; the screen is not asked again.
  Show(fullScreenOff, active);
  Show(fullScreenOn, !active);
}

void HoldemMenu::SetGuide(bool) {
  SetMenu(false);
  table::PlayEffect("E_CLICK");
  GamePopupManager::Open<GameTutorial, std::string>(cGlobalInfos::GetGameCode(), true);
}

void HoldemMenu::SetSpectator(bool isSpectator) {
  if (platform::Button* button = standUp.get()) {
    button->SetInteractable(!isSpectator);
    // With the raycast target off as well, the disabled button no longer catches taps.
    if (auto* graphic = button->gameObject()->GetComponent<platform::Graphic>()) graphic->raycastTarget = !isSpectator;
  }
  // The handle is looked up by its object name, so renaming "Handle" in the panel would leave it
  // visible to spectators.
  if (auto* panel = ResourceContainer::Get<GamePanelGiftQuest>("QGPanel"))
    if (platform::GameObject* handle = FindDeep(panel->transform(), "Handle")) handle->SetActive(!isSpectator);
}

// ---- A seat leaving ---------------------------------------------------------------------

Holdem_Exit::Holdem_Exit(int roomIdx, std::string nick_, bool isReturn)
    : _idx(roomIdx), _move("userOut", 1.0f, false), _isReturn(isReturn), nick(std::move(nick_)) {}

// Acts only when the active portrait shows the leaving player's nick. An empty nick never matches,
// so a blank label is not taken for the player's.
void Holdem_Exit::HandOverJackpot() {
  JackpotPortrait* old = JackpotPortrait::current.get();
  if (!old || !old->nick || !old->nick->gameObject()->activeSelf() || old->nick->text != nick || nick.empty() ||
      !ResourcePool::Instance())
    return;
  JackpotData data;
  data.gold = 0;
  // The new portrait is still given the leaving player's seat, while its position comes from the
  // registered "Jackpot" object below.
  data.roomIdx = _idx;
  data.msg = Common_JackpotOpen::st_JackpotMsg;
  data.bMoveJackpot = true;
  JackpotPortrait* fresh = ResourcePool::Pop<JackpotPortrait>(data);
  fresh->GuideOff();
  if (platform::GameObject* place = table::RegisteredObject("Jackpot"))
    fresh->transform()->SetPosition(place->transform()->position());
  fresh->PlayIdleAnimation();
  fresh->GuideReady();
  fresh->transform()->SetAsLastSibling();
  fresh->transform()->SetLocalScale(fresh->waitSize);
  if (platform::Button* b = fresh->guideBtn.get()) b->SetInteractable(true);
  // The pool may hand out the same portrait again; returning it then would put away the one just
  // set up.
  if (old != fresh) old->Back();
  JackpotPortrait::current = fresh;
}

platform::Routine Holdem_Exit::ActionRoutine() {
  // Looked up when the action runs, not when it is created, so it is whoever is shown at the seat
  // by then.
  GamePlayer* view = GamePlayer::Shown(_idx);
  GameUserPosition* place = GameUserPosition::At(_idx);
  // Comes before the view check, so the jackpot is passed on even when the seat has nothing to
  // slide.
  HandOverJackpot();
  if (!view) co_return;
  // The view can be destroyed during the slide, so it is reached through a checked reference
  // afterwards.
  platform::Ref<GamePlayer> held(view);
  // Without a hiding place there is no slide, and a view to be returned goes back at once.
  if (place && place->hideUserPos) co_await CC::Move(view, place->hideUserPos->position(), _move);
  if (_isReturn)
    if (GamePlayer* v = held.get()) v->Back();
}

// ---- Tip --------------------------------------------------------------------------------

void HoldemTip::ShowTip() {
  Show(tip, true);
  // Stopping the earlier timer gives each call its full time: shown at 0 s and again at 2 s, the
  // tip hides at 5 s, not at 3 s.
  if (hide_) StopCoroutine(hide_);
  platform::Ref<HoldemTip> self(this);
  // The lambda captures nothing and takes its values as parameters, which are copied into the
  // coroutine. Captures would belong to the temporary lambda, which is gone before the wait ends.
  hide_ = StartCoroutine([](platform::Ref<HoldemTip> self, float wait) -> platform::Routine {
    co_await platform::WaitForSeconds{wait};
    if (HoldemTip* t = self.get()) t->HideTip();
  }(self, disableTime));
}

void HoldemTip::SendTip() {
  Common_SendPk::Req_ID_REQ_SENDTO_TIP();
  HideTip();
}

void HoldemTip::HideTip() { Show(tip, false); }

// ---- Own-seat pointer -------------------------------------------------------------------

void HoldemIsYou::ViewIsYou(const std::string& nick, platform::Transform* target) {
  if (platform::Text* label = nickName.get()) label->text = nick;
  // The nick is set even when there is no pointer to show.
  platform::Image* pointer = isYou.get();
  if (!pointer) return;
  pointer->gameObject()->SetActive(true);
  CC::AlphaTween(pointer, 1.0f, 0.0f, TimeContainer(isYouViewTime), true, isYouAlphaGraph);
  // Without this, two bounces would move the same pointer, and the older one would hide it too
  // early.
  if (bounce_) StopCoroutine(bounce_);
  bounce_ = StartCoroutine(Bounce(platform::Ref<platform::Transform>(target)));
}

platform::Routine HoldemIsYou::Bounce(platform::Ref<platform::Transform> target) {
  float t = 0;
  while (true) {
    platform::Image* pointer = isYou.get();
    if (!pointer) co_return;
    // t runs from 0 to 1 over the view time. A time of zero or less jumps straight to 1, so the
    // pointer hides on the first pass and there is no division by zero.
    t += isYouViewTime > 0 ? platform::Time::deltaTime() / isYouViewTime : 1;
    // A target that is gone leaves the pointer where it was, but the time still runs out.
    if (platform::Transform* at = target.get()) {
      // At speed 2 the argument grows from 0 to 2, which makes two rises and falls. They peak at t
      // = 0.25 and 0.75, with a lift of half the magnification.
      const float lift = magnification * platform::Mathf::PingPong(speed * t, 0.5f);
      // In the world, over the seat: the pointer's own parent is a scaled
      // canvas, where the seat's world point would land near the table's middle.
      pointer->transform()->SetPosition(at->position() + upOffset + platform::Vector3{0, 1, 0} * lift);
    }
    if (t >= 1) {
      pointer->gameObject()->SetActive(false);
      co_return;
    }
    co_await platform::NextFrame{};
  }
}

// ---- Alone-at-table hint ----------------------------------------------------------------

void HoldemSingleGuide::FadeTo(float alpha) {
  // Ends a fade still running under the same id, so a Hide right after a Show does not compete
  // with it for the alpha.
  TimeContainer::ContainClear(kAlphaId, false);
  if (platform::CanvasGroup* group = render.get()) CC::AlphaTween(group, alpha, TimeContainer(kAlphaId, 0.5f, false));
}

void HoldemSingleGuide::Show() { FadeTo(1); }
void HoldemSingleGuide::Hide() { FadeTo(0); }

// ---- Fill-end follower ------------------------------------------------------------------

void HoldemRatioSubscriber::Update() {
  // Runs each frame and puts this object at the moving end of the fill. Bars that are not filled
  // horizontally are left alone.
  platform::Image* target = _target.get();
  if (!target || target->type != platform::ImageType::Filled || target->fillMethod != platform::FillMethod::Horizontal)
    return;
  auto* rect = target->gameObject()->GetComponent<platform::RectTransform>();
  auto* mine = gameObject()->GetComponent<platform::RectTransform>();
  if (!rect || !mine) return;
  const platform::Vector3 at = rect->localPosition();
  // Treats the bar's local position as its middle, so the bar needs a centred pivot, and the
  // marker's anchored position must count from the same point.
  const float half = rect->width() / 2;
  const bool fromRight = target->fillOrigin == 1;
  const float a = fromRight ? at.x + half : at.x - half;
  const float b = fromRight ? at.x - half : at.x + half;
  // For a bar 200 wide at x = 50 and a fill of 0.25, the marker stands at 0 when filling from the
  // left (-50 to 150) and at 100 when filling from the right.
  mine->SetAnchoredPosition({platform::Mathf::Lerp(a, b, target->fillAmount()), at.y});
}

// ---- Chat balloons ----------------------------------------------------------------------

void HoldemChatPosManager::Awake() {
  if (!chatPacket) chatPacket = platform::FindObjectOfType<Common_Chat>(true);
  platform::Ref<HoldemChatPosManager> self(this);
  // The callback is static and can be called from outside at any time, so it holds a checked
  // reference and not a bare pointer.
  callback = [self] {
    if (HoldemChatPosManager* m = self.get()) m->SetChatPos();
  };
}

void HoldemChatPosManager::OnDestroy() { callback = nullptr; }

void HoldemChatPosManager::SetChatPos() {
  // A table of nine keeps the chat's offsets as they are; other sizes drop them all.
  if (GameUtils::st_maxPlayer == 9) return;
  if (Common_Chat* chat = chatPacket.get()) chat->offsetList.clear();
}

// ---- Scene parts ------------------------------------------------------------------------

void BuildHoldemMenu(TableScene& scene) {
  using platform::GameObject;
  GameObject* root = ui::Node("HoldemMenu", scene.canvas, ui::Fill());
  auto* menu = root->AddComponent<HoldemMenu>();
  menu->id = "HoldemMenu";
  platform::Ref<HoldemMenu> held(menu);
  auto bind = [held](platform::Button* b, std::function<void(HoldemMenu*)> call) {
    b->onClick.Add([held, call] {
      if (HoldemMenu* m = held.get()) call(m);
    });
    return b;
  };

  // A full-screen area behind the panel that closes it.
  auto* close = ui::ButtonNode("CloseRect", root, ui::Fill(), "");
  // Fully transparent, yet its graphic is still there to take the tap.
  if (auto* g = close->gameObject()->GetComponent<platform::Graphic>()) g->color = platform::Color(0, 0, 0, 0);
  bind(close, [](HoldemMenu* m) { m->SetMenu(false); });
  close->gameObject()->SetActive(false);
  menu->closeRect = close->gameObject();

  bind(ui::ButtonNode("Open", root, ui::At(0, 1, 50, -50, 80, 80), "holdem_menu_open"), [](HoldemMenu* m) { m->OnOpen(); });

  // Open, the panel stands between the left-hand chairs and the board's
  // middle, clear of every chair of both tables.
  GameObject* openAt = ui::Node("ActivePos", root, ui::At(0, 1, 380, -372, 10, 10));
  GameObject* closedAt = ui::Node("InActivePos", root, ui::At(0, 1, -200, -372, 10, 10));
  // Starts at the closed position. Being 260 wide and centred at -200, it ends at -70, left of the
  // screen's edge.
  GameObject* panel = ui::Node("Panel", root, ui::At(0, 1, -200, -372, 260, 312));
  panel->AddComponent<MonoObject>();
  // Takes taps that fall between the rows, which would otherwise reach the closing area behind and
  // shut the menu.
  ui::ImageNode("Bg", panel, ui::Fill(), "holdem_menu_bg")->raycastTarget = true;
  menu->menu.target = panel->transform();
  menu->menu.activePos = openAt->transform();
  menu->menu.inActivePos = closedAt->transform();

  // The six places run from 130 down to -130 in steps of 52 and fill the panel's 312 exactly. The
  // step must stay equal to kRowPitch, as StackRows later places the shown rows by that.
  float y = 130;
  auto row = [&](const char* name, const char* sprite, std::function<void(HoldemMenu*)> call) {
    platform::Button* b = bind(ui::ButtonNode(name, panel, ui::At(0.5f, 0.5f, 0, y, 220, 48), sprite), std::move(call));
    ui::TextNode("Text", b->gameObject(), ui::Fill(), 20)->text = name;
    y -= 52;
    return b;
  };
  platform::Button* exitRow = row("Exit", "holdem_menu_exit", [](HoldemMenu* m) { m->OnExit(); });
  menu->standUp = row("StandUp", "holdem_menu_standup", [](HoldemMenu* m) { m->OnChairUp(); });
  platform::Button* sound = row("Sound", "holdem_menu_sound", [](HoldemMenu* m) { m->OnSound(); });
  platform::Image* icon = ui::ImageNode("Icon", sound->gameObject(), ui::At(0, 0.5f, 28, 0, 40, 40), menu->onSoundSpr);
  icon->raycastTarget = false;
  menu->soundIcon = icon;
  // Three rows have brought y to -26. Resetting y to this value after the first toggle row puts
  // both vibration rows there; the full-screen pair shares -78 in the same way.
  const float toggles = y;
  menu->vibrationOn = row("VibrationOn", "holdem_menu_vibrate_on", [](HoldemMenu* m) { m->OnVibration(false); })->gameObject();
  y = toggles;
  menu->vibrationOff = row("VibrationOff", "holdem_menu_vibrate_off", [](HoldemMenu* m) { m->OnVibration(true); })->gameObject();
  const float screen = y;
  menu->fullScreenOn = row("FullScreenOn", "holdem_menu_fullscreen", [](HoldemMenu* m) { m->OnFullScreen(true); })->gameObject();
  y = screen;
  menu->fullScreenOff = row("FullScreenOff", "holdem_menu_window", [](HoldemMenu* m) { m->OnFullScreen(false); })->gameObject();
  menu->guideRow = row("Guide", "holdem_menu_guide", [](HoldemMenu* m) { m->SetGuide(true); })->gameObject();
  // The order here is the order on screen, since StackRows places the groups from first to last.
  menu->rowGroups = {{platform::Ref<GameObject>(exitRow->gameObject())},
                     {platform::Ref<GameObject>(menu->standUp->gameObject())},
                     {platform::Ref<GameObject>(sound->gameObject())},
                     {menu->vibrationOn, menu->vibrationOff}, {menu->fullScreenOn, menu->fullScreenOff},
                     {menu->guideRow}};

  // The dealer tip button, shown by the table for a few seconds.
  GameObject* tipRoot = ui::Node("HoldemTip", scene.canvas, ui::At(0.5f, 1, 0, -160, 120, 60));
  auto* tip = tipRoot->AddComponent<HoldemTip>();
  auto* tipButton = ui::ButtonNode("Tip", tipRoot, ui::Fill(), "holdem_tip");
  platform::Ref<HoldemTip> heldTip(tip);
  tipButton->onClick.Add([heldTip] {
    if (HoldemTip* t = heldTip.get()) t->SendTip();
  });
  // The button is what gets hidden, not the root with the component, so the hide timer runs on an
  // object that stays active.
  tip->tip = tipButton->gameObject();
  tip->tipImage = tipButton->gameObject()->GetComponent<platform::Image>();
  tipButton->gameObject()->SetActive(false);

  // The pointer at the own seat, in the world.
  GameObject* you = GameObject::Create("HoldemIsYou", scene.world);
  auto* isYou = you->AddComponent<HoldemIsYou>();
  isYou->id = "HoldemIsYou";
  // These values replace the class defaults of 30 and 2; with a magnification of 1 the bounce
  // rises by at most 0.5.
  isYou->upOffset = {0, 8, 0};
  isYou->magnification = 1;
  GameObject* youCanvas = GameObject::Create("Canvas", you);
  youCanvas->AddComponent<platform::RectTransform>()->SetSizeDelta({200, 100});
  auto* canvas = youCanvas->AddComponent<platform::Canvas>();
  canvas->renderMode = platform::RenderMode::WorldSpace;
  canvas->worldCamera = scene.camera;
  canvas->sortingLayerName = "WorldForward";
  canvas->sortingOrder = 300;
  youCanvas->transform()->SetLocalScale({0.08f, 0.08f, 1});
  platform::Image* pointer = ui::ImageNode("IsYou", youCanvas, ui::At(0.5f, 0.5f, 0, 0, 80, 80), "holdem_isyou");
  pointer->raycastTarget = false;
  isYou->isYou = pointer;
  isYou->nickName = ui::TextNode("Nick", pointer->gameObject(), ui::At(0.5f, 1, 0, 20, 200, 30), 20);
  // Only the pointer is hidden. The component's own object stays active and can start the bounce.
  pointer->gameObject()->SetActive(false);

  // The hint shown while the player waits alone.
  GameObject* single = ui::Node("HoldemSingleGuide", scene.canvas, ui::At(0.5f, 0.5f, 0, -60, 520, 60));
  auto* guide = single->AddComponent<HoldemSingleGuide>();
  guide->id = "HoldemSingleGuide";
  auto* group = single->AddComponent<platform::CanvasGroup>();
  group->alpha = 0;
  // The hint is hidden by alpha alone and stays active, so it must not catch taps meant for the
  // table.
  group->blocksRaycasts = false;
  guide->render = group;
  ui::ImageNode("Bg", single, ui::Fill(), "holdem_single_guide")->raycastTarget = false;

  // The chat balloons' offsets follow the table size.
  GameObject::Create("HoldemChatPosManager", scene.world)->AddComponent<HoldemChatPosManager>();
  // Goes through the static callback, which is empty once the manager is destroyed, so a later
  // call does nothing.
  Holdem_ChairState::chatLayout = [] {
    if (HoldemChatPosManager::callback) HoldemChatPosManager::callback();
  };
}

}  // namespace Holdem_UGUI
