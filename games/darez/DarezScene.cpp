#include "games/darez/DarezScene.h"

#include <cmath>

#include "core/ResourceItemBase.h"
#include "games/darez/DarezAllKill.h"
#include "games/darez/DarezCards.h"
#include "games/darez/DarezDeal.h"
#include "games/darez/DarezFinalResult.h"
#include "games/darez/DarezGameState.h"
#include "games/darez/DarezInvite.h"
#include "games/darez/DarezLineResult.h"
#include "games/darez/DarezMyCardMod.h"
#include "games/darez/DarezResult.h"
#include "games/darez/DarezRound.h"
#include "games/darez/DarezSeats.h"
#include "games/darez/DarezTable.h"
#include "games/darez/DarezTimer.h"
#include "table/widgets/TableWidgetParts.h"
#include "platform/media/KeyframeAnimation.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "shell/text/StringKey.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Physics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/widgets/ButtonOpenState.h"
#include "table/GameCard.h"
#include "table/TableScene.h"
#include "table/TableWidgets.h"
#include "table/widgets/GameChat.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// The table in world units: the camera shows 80 units high (orthographic size 40).
constexpr float kScreenZ = -1.0f;      // the arranging screen lies in front of the table
constexpr float kSlotStep = 13.0f;     // one enlarged card width apart
constexpr float kLineY[3] = {16.0f, -2.0f, -20.0f};
constexpr float kSeatCardStep = 2.4f;  // the small cards of a seat overlap
constexpr float kSeatLineStep = 3.6f;
// The own seat's cards lie larger (0.96 against 0.53 of an opponent's): its
// slots are spread by the same ratio, so the own hand overlaps as little.
constexpr float kOwnSeatSpread = 0.9624374f / 0.5297738f;
// The own seat sits high enough for its round money below its money label,
// and right of the own hand (11.7 units either side of the centre; the seat
// view is 7.8 to either side of its own), so that the hand laid out at the
// line results leaves its photo, nick and money in sight and in reach. The
// top seat's invite button stays clear of the arranging screen's first row.
const Vector3 kSeatAt[DarezWiring::kSeats] = {{21, -24, 0}, {56, 0, 0}, {0, 29, 0}, {-56, 0, 0}};
const Vector3 kSeatHidden[DarezWiring::kSeats] = {{21, -60, 0}, {100, 0, 0}, {0, 60, 0}, {-100, 0, 0}};
// The seat's cards lie towards the table's centre from the seat view.
const Vector3 kSeatCardsAt[DarezWiring::kSeats] = {{0, -16, 0}, {40, 0, 0}, {0, 14, 0}, {-40, 0, 0}};
// The done marks (6 units wide) beside the seat's cards, on the side towards
// the table's centre (the left for the bottom and top seats), so that the
// cards stay readable through the line results: the own cards reach 11.7
// units from their middle, an opponent's 6.5.
const Vector3 kDoneMarkAt[DarezWiring::kSeats] = {{-16, -16, 0}, {29.5f, 0, 0}, {-10.5f, 14, 0}, {-29.5f, 0, 0}};

int LineOf(int slot) { return slot < 5 ? 0 : slot < 10 ? 1 : 2; }
int IndexInLine(int slot) { return slot < 10 ? slot % 5 : slot - 10; }

Vector3 SeatSlotAt(int seat, int slot) {
  const int line = LineOf(slot);
  const float centre = line == 2 ? 1.0f : 2.0f;
  const Vector3 base = kSeatCardsAt[seat];
  const float spread = seat == 0 ? kOwnSeatSpread : 1.0f;
  return {base.x + (static_cast<float>(IndexInLine(slot)) - centre) * kSeatCardStep * spread,
          base.y + (1.0f - static_cast<float>(line)) * kSeatLineStep * spread, 0};
}

GameObject* Sprite(const std::string& name, GameObject* parent, const std::string& sprite, Vector3 at,
                   const std::string& layer, int order, bool active = true, platform::Vector2 size = {6, 6}) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetPosition(at);
  auto* renderer = go->AddComponent<platform::SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->drawMode = platform::SpriteDrawMode::Sliced;
  renderer->size = size;
  renderer->sortingLayerName = layer;
  renderer->sortingOrder = order;
  go->SetActive(active);
  return go;
}

GameObject* UiObject(const std::string& name, GameObject* parent, platform::Vector2 at, platform::Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rect = go->AddComponent<platform::RectTransform>();
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return go;
}

void AddClip(GameObject* go, const std::string& clip, float length) {
  auto* animation = go->AddComponent<platform::Animation>();
  animation->AddClip(platform::ClipData{clip, length, false, {}});
  animation->clip = clip;
}

void BuildSeats(TableScene& scene) {
  for (int p = 0; p < DarezWiring::kSeats; ++p) {
    const std::string id = "Player" + std::to_string(p);
    GameObject* seatObject = GameObject::Create("DarezSeat" + std::to_string(p), scene.world);
    auto* seat = seatObject->AddComponent<DarezPlayerPos>();
    seat->id = id;
    for (int s = 0; s < 13; ++s) {
      GameObject* slot = GameObject::Create("Card" + std::to_string(s), seatObject);
      slot->transform()->SetPosition(DarezWiring::SeatSlot(p, s));
      seat->TcardPos.emplace_back(slot->transform());
    }
    seat->EndImage = Sprite("EndImage", seatObject, "P0SetOK", kDoneMarkAt[p], "WorldForward", 20, false)
                         ->GetComponent<platform::SpriteRenderer>();
    AddClip(seat->EndImage->gameObject(), "P0SetOK", 1.0f);
    auto* wait = Sprite("WaitImage", seatObject, "wait", kSeatAt[p], "WorldForward", 21)
                     ->GetComponent<platform::SpriteRenderer>();
    wait->color = platform::Color(1, 1, 1, 0);
    wait->SetEnabled(false);
    seat->WaitImage = wait;
    seat->autoGuide = Sprite("AutoGuide", seatObject, "auto_mark", kSeatAt[p] + Vector3(0, 8, 0), "GameUI", 5, false);
    if (p != 0) {
      // Under the arranging screen's dim layer, which covers the table while the cards are arranged.
      GameObject* invite = Sprite("InviteButton", seatObject, "invite", kSeatAt[p], "WorldForward", 5, false, {10, 10});
      invite->AddComponent<platform::BoxCollider2D>()->size = {10, 10};
      invite->AddComponent<DarezInviteTrigger>()->seat = seat;
      seat->inviteButton = invite;
      seat->inviteButtonSpriteObj = invite->GetComponent<platform::SpriteRenderer>();

      GameObject* modObject = GameObject::Create("Mod" + std::to_string(p), scene.world);
      auto* mod = modObject->AddComponent<DarezOtherUserCardMod>();
      mod->id = "Mod" + std::to_string(p);
      mod->cardSlotPositionList = seat->TcardPos;
      mod->EndImage = Sprite("EndImage", modObject, "done", kDoneMarkAt[p], "WorldForward", 20, false)
                          ->GetComponent<platform::SpriteRenderer>();
    }
  }
}

platform::Image* Bar(GameObject* parent, platform::Vector2 at, platform::Vector2 size, DarezTimer* timer) {
  GameObject* back = UiObject("Back", parent, at, size);
  back->AddComponent<platform::Image>()->sprite = "timer_back";
  GameObject* fill = UiObject("Bar", parent, at, size);
  auto* bar = fill->AddComponent<platform::Image>();
  bar->sprite = "timer_bar";
  bar->type = platform::ImageType::Filled;
  bar->fillMethod = platform::FillMethod::Horizontal;
  timer->_timerBar = bar;
  timer->_timerColor = bar;
  GameObject* digits = UiObject("Digits", parent, at, {40, 40});
  auto* label = digits->AddComponent<platform::Text>();
  label->fontSize = 28;
  label->alignment = platform::TextAnchor::MiddleCenter;
  digits->SetActive(false);
  timer->timerText = label;
  return bar;
}

DarezTimer* BuildTimer(GameObject* canvas, const std::string& id, platform::Vector2 at) {
  GameObject* go = UiObject("DarezTimer" + id, canvas, at, {300, 24});
  auto* timer = go->AddComponent<DarezTimer>();
  timer->id = id;
  timer->disableAtStart = true;
  Bar(go, {0, 0}, {300, 24}, timer);
  return timer;
}

void BuildArrangingScreen(TableScene& scene, DarezTimer* arrangingTimer) {
  GameObject* root = GameObject::Create("DarezMyCardMod", scene.world);
  root->transform()->SetPosition({0, 0, kScreenZ});
  auto* screen = root->AddComponent<DarezMyCardMod>();
  screen->id = "DarezMyCardMod";
  screen->disableAtStart = true;
  auto* area = root->AddComponent<platform::BoxCollider2D>();
  area->size = {100, 76};
  area->offset = {0, -2};

  screen->fade = Sprite("Fade", root, "fade", {0, 0, kScreenZ}, "WorldForward", 30, true, {160, 90})
                     ->GetComponent<platform::SpriteRenderer>();
  screen->fade->color = platform::Color(0, 0, 0, 0);
  for (int s = 0; s < 13; ++s) {
    GameObject* slot = GameObject::Create("Slot" + std::to_string(s), root);
    slot->transform()->SetPosition(DarezWiring::ScreenSlot(s));
    screen->cardSlotPositionList.emplace_back(slot->transform());
  }

  GameObject* xo = GameObject::Create("XOObj", root);
  for (int line = 0; line < 3; ++line) {
    // Mark 0 shows line 3's verdict, mark 2 line 1's.
    GameObject* mark = Sprite("OX" + std::to_string(line), xo, "O", {-44, kLineY[2 - line], kScreenZ}, "WorldForward", 60);
    screen->OXRender[static_cast<std::size_t>(line)] = mark->GetComponent<platform::SpriteRenderer>();
  }
  xo->SetActive(false);
  screen->XOObj = xo;
  GameObject* wrong = Sprite("WrongObj", root, "BingLung", {-30, 32, kScreenZ}, "WorldForward", 61, false, {24, 8});
  AddClip(wrong, "BingLung", 1.0f);
  screen->WrongObj = wrong;
  GameObject* notice = Sprite("ModJokboImage", root, "", {30, 32, kScreenZ}, "WorldForward", 62, false, {30, 8});
  AddClip(notice, "SpecialJokbo", 1.5f);
  screen->ModJokboImage = notice->GetComponent<platform::SpriteRenderer>();
  screen->JokboSpriteList = {"F_JSP14", "F_JSP7", "F_JSP3", "FOURCARD_2SET"};
  GameObject* rules = GameObject::Create("RuleCheckObj", root);
  rules->SetActive(false);
  screen->RuleCheckObj = rules;

  // The buttons sit on the screen's own world canvas; the camera's 2D
  // raycaster reaches them through their colliders.
  GameObject* canvasObject = GameObject::Create("ChangeCanvas", root);
  auto* canvas = canvasObject->AddComponent<platform::Canvas>();
  canvas->renderMode = platform::RenderMode::WorldSpace;
  canvas->worldCamera = scene.camera;
  canvas->sortingLayerName = "GameUI";
  canvasObject->AddComponent<platform::GraphicRaycaster>();
  screen->ChangeCanvas = canvas;

  GameObject* complete = UiObject("CompleteButton", canvasObject, {56, -26}, {20, 8});
  complete->transform()->SetPosition({56, -26, kScreenZ});
  auto* completeImage = complete->AddComponent<platform::Image>();
  complete->AddComponent<platform::BoxCollider2D>()->size = {20, 8};
  auto* button = complete->AddComponent<DarezCompleteButton>();
  button->image = completeImage;
  GameObject* completeText = UiObject("Text", complete, {0, 0}, {20, 8});
  auto* label = completeText->AddComponent<platform::Text>();
  completeText->AddComponent<StringKey>()->key = "T_COMPLETE";
  label->fontSize = 3;
  label->alignment = platform::TextAnchor::MiddleCenter;
  button->text = label;
  button->SetActive(false);
  screen->completeButton = button;

  GameObject* swap = UiObject("SwapLineButton", canvasObject, {56, -14}, {20, 8});
  swap->transform()->SetPosition({56, -14, kScreenZ});
  auto* swapImage = swap->AddComponent<platform::Image>();
  swapImage->sprite = "btn_swapline";
  swap->AddComponent<platform::BoxCollider2D>()->size = {20, 8};
  auto* swapButton = swap->AddComponent<platform::Button>();
  platform::Ref<DarezMyCardMod> held(screen);
  swapButton->onClick.Add([held] {
    if (DarezMyCardMod* s = held.get()) s->ChangeLineButton();
  });
  screen->swaplineButton = swapImage;

  if (arrangingTimer) screen->TiemrObj = arrangingTimer->gameObject();
}

void BuildExtra(TableScene& scene) {
  // Taps and drags on the table's world objects go through the camera.
  GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
  scene.camera->gameObject()->AddComponent<platform::Physics2DRaycaster>();

  GameObject* mainObject = GameObject::Create("DarezMain");
  mainObject->AddComponent<DarezMain>()->id = "DarezMain";

  BuildSeats(scene);
  // The arranging time runs along the bottom edge, under the own seat's money.
  DarezTimer* arranging = BuildTimer(scene.canvas, "Player", {0, -334});
  BuildTimer(scene.canvas, "Timer", {0, 300});
  BuildArrangingScreen(scene, arranging);

  GameObject* logoObject = UiObject("LOGO", scene.canvas, {0, 0}, {400, 200});
  auto* logo = logoObject->AddComponent<GameStartLogo>();
  logo->id = "LOGO";
  auto* logoImage = logoObject->AddComponent<platform::Image>();
  logoImage->sprite = "logo_darez";
  logoImage->color = platform::Color(1, 1, 1, 0);
  // The logo only shows; taps go through it to the table's widgets.
  logoImage->raycastTarget = false;
  logo->LogoImage = logoImage;

  // The chat button opens the table's chat panel; it hides while the cards are
  // arranged, and refuses to open the chat while the arranging screen shows.
  GameObject* chat = UiObject("ChatPanel", scene.canvas, {-600, -320}, {60, 60});
  chat->AddComponent<DarezGameStartObj>()->id = "ChatPanel";
  GameObject* chatButton = UiObject("ChatButton", chat, {0, 0}, {60, 60});
  auto* chatImage = chatButton->AddComponent<platform::Image>();
  chatImage->sprite = "btn_chat";
  auto* chatOpen = chatButton->AddComponent<ButtonOpenState>();
  auto* chatTag = chatButton->AddComponent<ResourceTag>();
  chatTag->id = "ChatButton";
  chatTag->childs = {chatOpen};
  auto* opener = chatButton->AddComponent<DarezChatButton>();
  if (auto* tabs = platform::FindObjectOfType<GameChattingTab>(true)) opener->chatPanelObj = tabs->gameObject();
  if (auto* screen = platform::FindObjectOfType<DarezMyCardMod>(true)) opener->arranging = screen->gameObject();
  auto* press = chatButton->AddComponent<platform::Button>();
  press->targetGraphic = chatImage;
  press->onClick.Add([ref = platform::Ref<DarezChatButton>(opener)] {
    if (DarezChatButton* b = ref.get()) b->OnClick();
  });

  GameObject* info = UiObject("RoomInfo", scene.canvas, {-480, 320}, {240, 60});
  auto* roomInfo = info->AddComponent<DarezRoomInfoSet>();
  auto* ante = UiObject("Ante", info, {0, 12}, {200, 24})->AddComponent<platform::Text>();
  auto* type = UiObject("Type", info, {0, -12}, {200, 24})->AddComponent<platform::Text>();
  roomInfo->anteLabel = ante;
  roomInfo->roomTypeLabel = type;

  BuildDarezResultDisplays(scene);
  BuildDarezRoundBanner(scene);

  // The auto-play guide under the room's ante and type, clear of the own hand
  // and of the special-hand display below it.
  if (platform::Transform* guide = scene.canvas->transform()->Find("GameAutoGuide"))
    if (auto* rect = guide->gameObject()->GetComponent<platform::RectTransform>()) {
      rect->SetAnchors({0, 1}, {0, 1});
      rect->SetAnchoredPosition({160, -110});
    }
  // The tip button left of the top chair, clear of the special-hand banner on the right.
  PlaceTipButton({-200, -60});
}

}  // namespace

platform::Vector3 DarezWiring::ScreenSlot(int slot) {
  const int line = LineOf(slot);
  const float centre = line == 2 ? 1.0f : 2.0f;
  return {(static_cast<float>(IndexInLine(slot)) - centre) * kSlotStep, kLineY[line], kScreenZ};
}

platform::Vector3 DarezWiring::SeatCardsAt(int seat) {
  return seat >= 0 && seat < kSeats ? kSeatCardsAt[seat] : Vector3::zero();
}

platform::Vector3 DarezWiring::SeatSlot(int seat, int slot) {
  return seat >= 0 && seat < kSeats ? SeatSlotAt(seat, slot) : Vector3::zero();
}

TableSceneParts DarezWiring::Parts() {
  TableSceneParts parts;
  parts.gameCode = "36";
  parts.seatCount = kSeats;
  parts.seatPositions.assign(std::begin(kSeatAt), std::end(kSeatAt));
  parts.hiddenSeatPositions.assign(std::begin(kSeatHidden), std::end(kSeatHidden));
  parts.hostMarks = true;
  parts.stepList = [](GameObject* o) { o->AddComponent<DarezStep>(); };
  // The table's own chat button (below) replaces the generic one.
  parts.chatButton = false;
  parts.gameHandlers = [](GameObject* o) {
    o->AddComponent<CommonDarezCaht>();
    o->AddComponent<DarezChairState>();
    o->AddComponent<DarezChairMod>();
    o->AddComponent<DarezIntoRoomOk>();
    o->AddComponent<DarezCurrentSun>();
    o->AddComponent<DarezDivide>();
    o->AddComponent<DarezAutoJokbo>();
    o->AddComponent<DarezSetJokbo>();
    o->AddComponent<DarezCardInfo>();
    o->AddComponent<DarezModStart>();
    o->AddComponent<DarezResultPart>();
    o->AddComponent<DarezResultAllKill>();
    o->AddComponent<DarezResult>();
    o->AddComponent<DarezGameState>();
    o->AddComponent<DarezInviteList>();
  };
  // Thirteen cards for each of the four seats.
  parts.pools.push_back({52, DarezGameCard::MakeTemplate(), {}, platform::Vector3::one()});
  parts.popups.push_back({typeid(Darez2InviteListManager), Darez2InviteListManager::MakeTemplate()});
  parts.extra = BuildExtra;
  return parts;
}

void DarezWiring::Install() { TableScene::Register(Parts()); }
