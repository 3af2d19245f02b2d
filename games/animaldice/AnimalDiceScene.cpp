#include "games/animaldice/AnimalDiceScene.h"

#include <cmath>
#include <string>

#include "core/ResourceItemBase.h"
#include "games/animaldice/ADChat.h"
#include "games/animaldice/ADDish.h"
#include "games/animaldice/ADGameStep.h"
#include "games/animaldice/ADResult.h"
#include "games/animaldice/ADChipBetting.h"
#include "games/animaldice/ADChipBettingScene.h"
#include "games/animaldice/AnimalDiceGameMain.h"
#include "games/animaldice/AnimalDiceHistory.h"
#include "games/animaldice/AnimalDiceMoney.h"
#include "games/animaldice/AnimalDiceSeats.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/RectTransform.h"
#include "shell/list/ReuseScrollerBuild.h"
#include "shell/skeletal/SpineEffect.h"
#include "shell/ui/UiBuild.h"
#include "table/GamePlayer.h"
#include "table/TableScene.h"
#include "table/widgets/TableWidgetParts.h"

namespace {

using platform::GameObject;
using platform::Vector3;

constexpr float kHistoryRowHeight = 48;
constexpr float kHistoryPanelWidth = 320;
constexpr float kHistoryTabWidth = 90;
// The panel hangs a little low, clear of the menu button above it.
constexpr float kHistoryPanelDrop = 20;

// The seats sit on an ellipse round the dealer, the own seat at the bottom.
std::vector<Vector3> SeatRing(float rx, float ry) {
  std::vector<Vector3> out;
  for (int p = 0; p < AnimalDiceWiring::kSeats; ++p) {
    const float a = -1.5707963f + 6.2831853f * static_cast<float>(p) / AnimalDiceWiring::kSeats;
    out.push_back({rx * std::cos(a), ry * std::sin(a), 0});
  }
  // The own seat stands at the screen's bottom edge, below the chip bar;
  // its nick and money show in the own info box.
  out[0].y = -36;
  return out;
}

// Where the seats are shown, clear of the betting rows, the chip bar, the
// dish, the gift handle, the history tab and the screen's edges: the own seat
// right of the chip bar with the own info box beside it, then clockwise round
// the table: two up the left-hand side (seat indexes 1 to 3 are the left
// ones, whose chat bubbles move right), the top row on either side of the
// dish (4 to 7 in the middle, their bubbles turned over) and two down the
// right-hand side (8 to 10, bubbles moved left).
std::vector<Vector3> ShownSeats() {
  static_assert(AnimalDiceWiring::kSeats == 11);
  return {{40, -28.5f, 0},  {-62, -17.5f, 0}, {-57, 12, 0},    {-52.2f, 30, 0}, {-39.1f, 30, 0}, {-26, 30, 0},
          {26, 30, 0},      {39.1f, 30, 0},   {52.2f, 30, 0},  {57, 12, 0},     {62, -17.5f, 0}};
}

// The seats' result areas, by screen position: the own seat's under the chip
// buttons to the screen's bottom edge; the side seats' down their column at
// the screen's edge, clear of the chat button, the gift handle and the
// history tab; the top row's from their frames' tops down to the boards
// (the corner ones, above the side seats' areas, from their frames' bottoms).
const platform::Rect kResultAreas[AnimalDiceWiring::kSeats] = {
    platform::Rect::MinMaxRect(-33, -40, 33, -25),       platform::Rect::MinMaxRect(-68.5f, -27, -55.5f, -3),
    platform::Rect::MinMaxRect(-68.5f, -2, -51.5f, 18.5f), platform::Rect::MinMaxRect(-58.2f, 19, -46.2f, 36.5f),
    platform::Rect::MinMaxRect(-45.1f, 14, -33.1f, 36.5f), platform::Rect::MinMaxRect(-32, 14, -20, 36.5f),
    platform::Rect::MinMaxRect(20, 14, 32, 36.5f),       platform::Rect::MinMaxRect(33.1f, 14, 45.1f, 36.5f),
    platform::Rect::MinMaxRect(46.2f, 19, 58.2f, 36.5f),  platform::Rect::MinMaxRect(50, -2, 60.5f, 18.5f),
    platform::Rect::MinMaxRect(55.5f, -27, 68.5f, -7)};

// Seats are drawn at three quarters of the framework's size: eleven of them
// share the table's rim with the betting rows.
constexpr float kSeatScale = 0.75f;

void Register(GameObject* go, const std::string& id) { go->AddComponent<ResourceItemBase>()->id = id; }

// The own nick over the own money, beside the own seat's photo (right of it,
// in the bottom right corner).
void BuildMyInfo(TableScene& scene) {
  GameObject* info = ui::Node("MyInfo", scene.canvas, ui::At(1, 0, -126, 80, 170, 70));
  auto* tag = info->AddComponent<ADMyInfoTag>();
  tag->id = "MyInfo";
  tag->childs = {tag};
  platform::Text* have = ui::TextNode("MyMoney", info, ui::At(0.5f, 0.5f, 0, -14, 170, 32), 26);
  Register(have->gameObject(), "MyMoney");
  tag->lbHave = have;
  tag->lbGap = ui::TextNode("MyGap", info, ui::At(0.5f, 0.5f, 0, -40, 170, 24), 20);
  tag->lbGap->gameObject()->SetActive(false);
  platform::Text* nick = ui::TextNode("MyID", info, ui::At(0.5f, 0.5f, 0, 16, 170, 28), 22);
  auto* nickTag = nick->gameObject()->AddComponent<ResourceTag>();
  nickTag->id = "MyID";
  nickTag->childs = {nick};
}

}  // namespace

ADHistoryPopup* AnimalDiceWiring::BuildHistoryPanel(GameObject* canvas, GameObject* world) {
  GameObject* panel = ui::Node("ADHistoryPopup", canvas, ui::At(1, 0.5f, -kHistoryPanelWidth / 2, -kHistoryPanelDrop, kHistoryPanelWidth, 540));
  auto* popup = panel->AddComponent<ADHistoryPopup>();
  popup->id = "ADHistoryPopup";
  // The panel's own back: open, it lies over the table's right-hand side.
  ui::ImageNode("Back", panel, ui::Fill(), "ad_history_bg");
  popup->dicePercentBarSprites = {"ad_history_bar", "ad_history_bar_top"};
  for (int a = 0; a < 6; ++a) {
    const auto i = static_cast<std::size_t>(a);
    popup->dicePercentBars[i] =
        ui::FillNode("Bar" + std::to_string(a + 1), panel, ui::At(0.5f, 1, -125 + 50.0f * a, -40, 40, 12),
                     popup->dicePercentBarSprites[0], 0);
    popup->currentDiceSprites[i] = "ad_dice_" + std::to_string(a + 1);
  }
  for (int d = 0; d < 3; ++d)
    popup->currentDice[static_cast<std::size_t>(d)] =
        ui::ImageNode("CurrentDice" + std::to_string(d), panel, ui::At(0.5f, 1, -60 + 60.0f * d, -90, 50, 50),
                      popup->currentDiceSprites[4], platform::Color(1, 1, 1, 0));
  auto* list = ReuseScroller::BuildVerticalList<ADHistoryListController>(
      "HistoryList", panel, ui::At(0.5f, 0, 0, 210, 300, 400), kHistoryRowHeight, 4);
  list->cellObject = AnimalDiceWiring::HistoryCell();
  popup->historyScroll = list;
  GameObject::Create("ADHistoryManager", world)->AddComponent<ADHistoryManager>()->id = "ADHistoryManager";
  // The panel's tab opens and closes it: closed, the panel waits past the
  // right edge with only its tab in sight.
  auto* tab = ui::ButtonNode("HistoryTab", panel, ui::At(0, 1, -kHistoryTabWidth / 2, -100, kHistoryTabWidth, 50),
                             "ad_history_tab");
  auto* rect = panel->GetComponent<platform::RectTransform>();
  const auto place = [rect, popup] {
    rect->SetAnchoredPosition({popup->bIsOpened ? -kHistoryPanelWidth / 2 : kHistoryPanelWidth / 2, -kHistoryPanelDrop});
  };
  tab->onClick.Add([popup, place] {
    popup->OnPanelOpen();
    place();
  });
  place();
  return popup;
}

namespace {

void BuildExtra(TableScene& scene) {
  // Taps on the board and the seats go through the event system.
  GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
  auto* main = GameObject::Create("ADGameMain")->AddComponent<ADGameMain>();
  main->id = "ADGameMain";
  main->RootCam = scene.camera;
  // Where a seat view that lost its player is parked, off the table.
  GameObject* out = GameObject::Create("ADUserOutPos", scene.world);
  out->transform()->SetLocalPosition({0, -200, 0});
  Register(out, "ADUserOutPos");
  // The bonus effect at another player's seat, on the shared effect list.
  if (auto* effects = platform::FindObjectOfType<SpineEffect>(true))
    effects->spineList.emplace_back(platform::SkeletonDataAsset::Load("GoldOpen"), "gold_open", 1.0f, "ADGoldOpen");
  BuildMyInfo(scene);
  animaldice::BuildChipBetting(scene);
  AnimalDiceWiring::BuildHistoryPanel(scene.canvas, scene.world);
  animaldice::BuildDish(scene);
  animaldice::BuildChat(scene);
  animaldice::BuildResult(scene);
}

}  // namespace

platform::Template AnimalDiceWiring::HistoryCell() {
  return platform::Template("ADHistoryItem", [](platform::Transform* parent) {
    GameObject* row = ui::Node("ADHistoryItem", parent ? parent->gameObject() : nullptr,
                               ui::At(0.5f, 1, 0, 0, 300, kHistoryRowHeight));
    auto* item = row->AddComponent<ADHistoryItem>();
    for (int d = 0; d < 3; ++d)
      item->diceDisplays[static_cast<std::size_t>(d)] =
          ui::ImageNode("Dice" + std::to_string(d), row, ui::At(0, 0.5f, 30 + 44.0f * d, 0, 40, 40), "");
    item->diceSprites = {"", "ad_dice_1", "ad_dice_2", "ad_dice_3", "ad_dice_4", "ad_dice_5", "ad_dice_6"};
    item->winCrownDisplay = ui::ImageNode("Crown", row, ui::At(1, 0.5f, -120, 0, 36, 36), "ad_crown_win");
    item->winCrownSprites = {"ad_crown_win", "", "ad_crown_lose"};
    item->winMoneyLabel = ui::TextNode("WinMoney", row, ui::At(1, 0.5f, -50, 0, 90, 32), 20);
    item->tieOrNoBetImage = ui::ImageNode("NoBet", row, ui::At(1, 0.5f, -80, 0, 60, 30), "ad_history_nobet");
    return row;
  });
}

platform::Rect AnimalDiceWiring::ResultArea(int position) {
  return position >= 0 && position < kSeats ? kResultAreas[position] : platform::Rect{};
}

TableSceneParts AnimalDiceWiring::Parts() {
  TableSceneParts parts;
  parts.gameCode = "42";
  parts.seatCount = kSeats;
  // The table's seat view: holding a seat's frame shows that player's nick,
  // hidden otherwise at this table.
  parts.seatView = platform::Template("GamePlayer", [](platform::Transform* parent) {
    GameObject* seat = GamePlayer::MakeTemplate(false).builder()(parent);
    auto* view = seat->GetComponent<GamePlayer>();
    platform::Transform* frame = seat->transform()->Find("View");
    if (frame) frame->SetLocalScale(frame->localScale() * kSeatScale);
    if (view && frame) {
      auto* hold = frame->gameObject()->AddComponent<ADPlayerGapNameSwitch>();
      hold->lbNickname = view->lbNickname;
      hold->lbGab = view->lbGab;
    }
    return seat;
  });
  parts.seatPositions = ShownSeats();
  parts.hiddenSeatPositions = SeatRing(110, 60);
  parts.stepList = [](GameObject* o) { o->AddComponent<AnimalDiceStep>(); };
  parts.gameHandlers = [](GameObject* o) {
    o->AddComponent<AD_ChairState>();
    o->AddComponent<AD_ChairMod>();
    o->AddComponent<AD_OtherPlayerLeft>();
    o->AddComponent<AD_AddSubMoney>();
    o->AddComponent<AD_SubMoney>();
    o->AddComponent<ADHistory>();
    o->AddComponent<ADBetList>();
    o->AddComponent<ADDishShuffle>();
    o->AddComponent<AD_Chat>();
    o->AddComponent<AD_Tip>();
    o->AddComponent<ADGameStart>();
    o->AddComponent<ADReceivedError>();
    o->AddComponent<ADGameState>();
    o->AddComponent<ADBetStart>();
    o->AddComponent<ADReceiveTimer>();
    o->AddComponent<ADResultDice>();
    o->AddComponent<ADResultLose>();
    o->AddComponent<ADResultWin>();
    o->AddComponent<ADResult>();
    o->AddComponent<ADBetButtonSet>();
    o->AddComponent<ADBetting>();
  };
  parts.pools.push_back(animaldice::AllInEffectPool());
  parts.pools.push_back(animaldice::BoardEffectPool());
  parts.extra = BuildExtra;
  return parts;
}

void AnimalDiceWiring::Install() { TableScene::Register(Parts()); }
