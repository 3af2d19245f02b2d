// The popup "Snail" built in code: the track with its lanes and runners, the
// countdown bar, the colour panels and chip pad, the side panels and their
// toggles, the payout text and the sound switch.
#include <functional>

#include "lobby/chat/LobbyChat.h"
#include "lobby/chat/LobbyChatView.h"
#include "minigames/snail/SnailBetPad.h"
#include "minigames/snail/SnailMainPad.h"
#include "minigames/snail/SnailPanels.h"
#include "platform/media/Audio.h"
#include "platform/ui/RectTransform.h"
#include "shell/list/ReuseScrollerBuild.h"
#include "shell/ui/UiBuild.h"

using platform::Color;
using platform::GameObject;
using platform::Vector3;

namespace {

// Index 0, 1, 2 means red, blue, yellow throughout: the lanes in trackLineList, the panels in
// betColors and the rate texts are filled in this order, and a bet position of 3 to 5 maps to it
// by subtracting 3. The words also go into sprite keys such as snail_red_smile and
// snail_color_red, so changing one changes which sprites are asked for.
constexpr const char* kColours[3] = {"red", "blue", "yellow"};
// Parallel to kColours; reorder both together, or a snail gets another colour's tint.
const Color kLaneColours[3] = {Color{0.85f, 0.25f, 0.25f, 1}, Color{0.25f, 0.45f, 0.9f, 1}, Color{0.95f, 0.8f, 0.2f, 1}};

// A toggle whose press runs `press` first (the panel is still in its old
// state), then flips it. Set, used to restore a state, raises only the
// toggle's own events.
SnailToggleBtn* Toggle(const std::string& name, GameObject* parent, const ui::Rect& r, SnailMainPad* pad,
                       std::function<void()> press, std::function<void()> afterFlip = {}) {
  // Both functions are copied into the button's click handler, and an empty one is skipped. A
  // caller that wants other click behaviour, like the two history tabs, clears onClick on the
  // toggle's button and adds its own handler.
  auto* button = ui::ButtonNode(name, parent, r, "snail_toggle_off");
  auto* toggle = button->gameObject()->AddComponent<SnailToggleBtn>();
  toggle->image = button->gameObject()->GetComponent<platform::Image>();
  toggle->pad = pad;
  // The order matters to the handlers. OnHistoryBtn is passed as press and requests data while its
  // panel is still inactive, whereas OnBetListBtn is passed as afterFlip and requests when its
  // panel is already active.
  button->onClick.Add([toggle, press, afterFlip] {
    if (press) press();
    // A press handler plays the click itself.
    toggle->OnClick(!press && !afterFlip);
    if (afterFlip) afterFlip();
  });
  return toggle;
}

// A side panel shown while its toggle is on.
GameObject* Panel(const std::string& name, GameObject* parent, const ui::Rect& r, SnailToggleBtn* toggle) {
  // Visibility hangs on the toggle's own events and not on the click, so a toggle restored with
  // Set(true) opens its panel too. The toggle must therefore exist before its panel is built.
  GameObject* panel = ui::ImageNode(name, parent, r, "snail_panel_bg", Color{0, 0, 0, 0.6f})->gameObject();
  platform::Ref<GameObject> ref(panel);
  // The handlers hold a Ref and test it, since the toggle is a sibling of the panel and its events
  // do not depend on the panel still being there.
  toggle->onEvent.Add([ref] {
    if (ref) ref->SetActive(true);
  });
  toggle->offEvent.Add([ref] {
    if (ref) ref->SetActive(false);
  });
  // Starts closed; a saved open state is applied later, when OnGameInfo calls Set(true) on the
  // toggle.
  panel->SetActive(false);
  return panel;
}

// Builds a track 1800 wide in an area 1280 wide, so at full scale a part of it is out of view and
// SnailMainPad::SetTrack slides it from one end to the other. Lanes, runners and lines are
// children of the track image and move and scale with it.
void BuildTrack(GameObject* body, SnailMainPad* pad) {
  GameObject* area = ui::Node("TrackArea", body, ui::At(0.5f, 0.5f, 0, 60, 1280, 300));
  pad->track = ui::ImageNode("Track", area, ui::At(0.5f, 0.5f, 0, 0, 1800, 300), "snail_track", Color{0.45f, 0.7f, 0.35f, 1});
  GameObject* track = pad->track->gameObject();
  ui::ImageNode("FinishLine", track, ui::At(0.5f, 0.5f, 780, 0, 12, 300), "snail_finish", Color::white());
  ui::ImageNode("StartLine", track, ui::At(0.5f, 0.5f, -700, 0, 8, 300), "snail_start", Color{1, 1, 1, 0.7f});
  // One highlight serves the three lanes: it is as high as a lane and starts with alpha 0, and
  // PlayWinTrackLineBGEff moves it to the position it is given before WinBGRoutine pulses it.
  pad->winTrackLineBG = ui::ImageNode("WinLine", track, ui::At(0.5f, 0.5f, 0, 0, 1800, 90), "snail_win_line",
                                      Color{1, 1, 1, 0});
  pad->winTrackLineBG->raycastTarget = false;
  for (int i = 0; i < 3; ++i) {
    // Lane centres come out at 95, 0 and -95; with a height of 90 that leaves a gap of 5 between
    // neighbours.
    const float y = 95.0f - 95.0f * static_cast<float>(i);
    GameObject* laneNode = ui::Node(std::string("Lane_") + kColours[i], track, ui::At(0.5f, 0.5f, 0, y, 1800, 90));
    ui::ImageNode("Ground", laneNode, ui::Fill(), "snail_lane", Color{0.55f, 0.42f, 0.25f, 0.55f})->raycastTarget = false;
    auto* lane = laneNode->AddComponent<SnailTrackLine>();
    lane->pad = pad;
    // From here to the end of the loop body this name means the runner's image and hides the
    // function parameter of the same name.
    platform::Image* body = ui::ImageNode("Snail", laneNode, ui::At(0.5f, 0.5f, -700, 0, 120, 80),
                                          std::string("snail_") + kColours[i] + "_smile", kLaneColours[i]);
    auto* runner = body->gameObject()->AddComponent<Snail_>();
    runner->spine = body;
    runner->spritePrefix = std::string("snail_") + kColours[i];
    runner->trackLine = lane;
    // These X values are local to the lane, whose centre is the track's centre. The run starts on
    // the start line at -700 and ends at 700, with the near-end mark 300 before that.
    runner->moveStartXPos = -700;
    runner->moveEndXPos = 700;
    runner->nearEndXPos = 400;
    // Both outer positions lie beyond the track image, whose half width is 900: a runner 120 wide
    // standing at 1000 covers 940 to 1060.
    runner->inXPos = -1000;
    runner->outXPos = 1000;
    runner->yPos = 0;
    lane->snail = runner;
    // The badge sits past the finish line at 780 and within the track's right edge at 900, and
    // starts hidden.
    lane->rankSpr = ui::ImageNode("Rank", laneNode, ui::At(0.5f, 0.5f, 840, 0, 70, 70), lane->rankSprites[0]);
    lane->rankSpr->gameObject()->SetActive(false);
    // The position in this list is the colour index; OnRaceInfo and Update pair the entries with
    // red, blue and yellow data by it.
    pad->trackLineList.emplace_back(lane);
  }
  // Half of the width the area cannot show: (1800 - 1280) / 2 = 260. Shifted right by that much,
  // the track's left edge moves from -900 to -640, exactly the area's left edge, so a side view
  // leaves no empty strip. Change it together with either width.
  pad->trackSideXPos = 260;
  // At 0.7 the track is 1260 wide and fits the 1280 area as a whole, which is the view SetTrack
  // uses for side 0.
  pad->trackSmallScale = Vector3{0.7f, 0.7f, 1};
}

// The images and texts are built with alpha 0, so the timer exists but cannot be seen until
// something raises their alpha.
void BuildTimer(GameObject* body, SnailMainPad* pad) {
  GameObject* node = ui::Node("Timer", body, ui::At(0.5f, 0.5f, 0, 260, 640, 80));
  auto* timer = node->AddComponent<SnailTimer>();
  timer->pad = pad;
  timer->bg = ui::ImageNode("Bg", node, ui::Fill(), "snail_timer_bg", Color{0, 0, 0, 0});
  timer->progressBarBG = ui::ImageNode("BarBg", node, ui::At(0.5f, 0.5f, 0, -14, 520, 22), "snail_bar_bg",
                                       Color{0.2f, 0.2f, 0.2f, 0});
  timer->progressBarFill = ui::FillNode("BarFill", node, ui::At(0.5f, 0.5f, 0, -14, 520, 22), "snail_bar_fill", 0,
                                        Color{0.3f, 0.85f, 0.35f, 0});
  // A child of the bar background, so its X is measured from the bar's centre: the 520 wide bar
  // runs from -260 to 260.
  timer->snail = ui::ImageNode("Icon", timer->progressBarBG->gameObject(), ui::At(0.5f, 0.5f, 0, 0, 36, 28),
                               "snail_bar_icon", Color{1, 1, 1, 0});
  timer->timeText = ui::TextNode("Time", node, ui::At(0, 0.5f, 60, 18, 110, 36), 28, Color{1, 1, 1, 0});
  timer->msgText = ui::TextNode("Msg", node, ui::At(0.5f, 0.5f, 60, 18, 420, 36), 22, Color{1, 1, 1, 0});
  timer->timeText->text = "00:00";
  // Local heights under the popup body, whose centre is its origin.
  timer->defaultYPos = 260;
  timer->fadeYPos = 320;
  // The node was laid out at the resting height of 260; moving it up by 60 makes the timer begin
  // in its faded place.
  node->transform()->SetLocalPosition({0, timer->fadeYPos, 0});
  pad->timer = timer;
}

// The colour panels and the chip pad over them belong to the bet pad's node, while the labels of
// other players' bets hang on the popup body. The click handlers keep a raw pointer to the bet
// pad, whose node is an ancestor of their buttons.
void BuildBetPad(GameObject* body, SnailMainPad* pad) {
  GameObject* node = ui::Node("BetPad", body, ui::At(0.5f, 0, 0, 150, 1280, 220));
  auto* betPad = node->AddComponent<SnailBetPad>();
  betPad->pad = pad;
  pad->betPad = betPad;
  for (int i = 0; i < 3; ++i) {
    // Gives -380, 0 and 380: panels 340 wide with gaps of 40.
    const float x = -380.0f + 380.0f * static_cast<float>(i);
    GameObject* panel = ui::Node(std::string("Color_") + kColours[i], node, ui::At(0.5f, 0.5f, x, 0, 340, 200));
    auto* colour = panel->AddComponent<SnailBetColor>();
    auto* button = ui::ButtonNode("ColorBtn", panel, ui::Fill(), std::string("snail_color_") + kColours[i]);
    // White leaves the button sprite untinted; the shade comes from the Tint image added below.
    button->gameObject()->GetComponent<platform::Image>()->color = Color::white();
    button->spriteState.disabledSprite = std::string("snail_confirm_") + kColours[i];
    // The colour's own shade over the button, dark enough for the white
    // amounts on it.
    ui::ImageNode("Tint", button->gameObject(), ui::Fill(), "white",
                  Color{kLaneColours[i].r * 0.45f, kLaneColours[i].g * 0.45f, kLaneColours[i].b * 0.45f, 0.8f})
        ->raycastTarget = false;
    colour->colorBtn = button;
    // Fills the same rectangle as the button and starts with alpha 0. Raycasts are off, as it
    // could otherwise catch the taps meant for the button.
    colour->colorBtnOver = ui::ImageNode("Over", panel, ui::Fill(), "snail_color_over", Color{1, 1, 1, 0});
    colour->colorBtnOver->raycastTarget = false;
    colour->myBetGoldText = ui::TextNode("MyBet", panel, ui::At(0.5f, 0.5f, 0, 50, 300, 40), 30);
    colour->totalBetGoldText = ui::TextNode("Total", panel, ui::At(0.5f, 0.5f, 0, -10, 300, 34), 24);
    colour->totalBetRateText = ui::TextNode("Rate", panel, ui::At(0.5f, 0.5f, 0, -60, 300, 30), 22);
    // The figures of a round without bets, shown until real totals are applied.
    colour->myBetGoldText->text = "0";
    colour->totalBetGoldText->text = "0";
    colour->totalBetRateText->text = "0.00%";
    const std::size_t idx = static_cast<std::size_t>(i);
    button->onClick.Add([betPad, idx] { betPad->OnColor(idx); });
    betPad->betColors[idx] = colour;
  }
  // The chip pad over the colour panels, hidden until a colour is tapped.
  betPad->bettingPad = ui::ImageNode("BettingPad", node, ui::At(0.5f, 0.5f, 0, 40, 1100, 280), "snail_bet_panel",
                                     Color{0.08f, 0.08f, 0.12f, 1});
  // Parent of the chips, the amounts and the confirm, clear and back buttons, so one SetActive
  // shows or hides them together.
  GameObject* chipPad = betPad->bettingPad->gameObject();
  for (int i = 0; i < 6; ++i) {
    // Six chips at -450, -300 and so on up to 300, 130 wide with gaps of 20. The same index fills
    // betBtns and betBtnTexts and is what OnBetBtn receives.
    const float x = -450.0f + 150.0f * static_cast<float>(i);
    auto* chip = ui::ButtonNode("Chip" + std::to_string(i), chipPad, ui::At(0.5f, 0.5f, x, 40, 130, 90),
                                "snail_chip_" + std::to_string(i));
    betPad->betBtns[static_cast<std::size_t>(i)] = chip;
    betPad->betBtnTexts[static_cast<std::size_t>(i)] = ui::TextNode("Value", chip->gameObject(), ui::Fill(), 22);
    const std::size_t idx = static_cast<std::size_t>(i);
    chip->onClick.Add([betPad, idx] { betPad->OnBetBtn(idx); });
  }
  betPad->nowBetGoldText = ui::TextNode("NowBet", chipPad, ui::At(0.5f, 0.5f, -150, -70, 320, 50), 34);
  betPad->nowBetGoldText->text = "0";
  betPad->maxBetGoldText = ui::TextNode("MaxBet", chipPad, ui::At(0.5f, 1, 0, -22, 400, 30), 22);
  auto* confirm = ui::ButtonNode("BetEnd", chipPad, ui::At(0.5f, 0.5f, 150, -70, 200, 70), "snail_confirm");
  confirm->onClick.Add([betPad] { betPad->OnBetEndBtn(); });
  betPad->betEndBtn = confirm;
  auto* clear = ui::ButtonNode("Clear", chipPad, ui::At(0.5f, 0.5f, 330, -70, 120, 60), "snail_btn_clear");
  clear->onClick.Add([betPad] { betPad->OnBetClearBtn(); });
  auto* back = ui::ButtonNode("Back", chipPad, ui::At(1, 1, -40, -40, 60, 60), "snail_btn_back");
  back->onClick.Add([betPad] { betPad->OnBackBtn(); });
  // Attached to the bet pad's node and not to the chip pad, so deactivating the chip pad does not
  // cut the effect off.
  betPad->clickEff = ui::ImageNode("ClickEff", node, ui::At(0.5f, 0.5f, 0, 0, 80, 80), "snail_click_eff");
  betPad->clickEff->raycastTarget = false;
  betPad->clickEff->gameObject()->SetActive(false);
  // PadShown reads this active flag, so the chip pad counts as closed from the start.
  chipPad->SetActive(false);
  betPad->myBetAni = ui::ImageNode("MyBetAni", node, ui::At(0.5f, 0.5f, 0, 160, 300, 120), "snail_mybet_ani");
  betPad->myBetAni->raycastTarget = false;
  betPad->myBetAni->gameObject()->SetActive(false);
  GameObject* labels = ui::Node("OtherBets", body, ui::Fill());
  betPad->parentTransform = labels->transform();
  betPad->otherBetStartTrans = ui::Node("OtherBetStart", labels, ui::At(0.5f, 0.5f, 0, -40, 1, 1))->transform();
  // The lambda captures nothing and builds a label under whatever parent it is given, so it does
  // not depend on this function's locals when it runs later.
  betPad->otherBetTemplate = platform::Template("SnailOtherBet", [](platform::Transform* parent) {
    GameObject* o = ui::Node("OtherBet", parent->gameObject(), ui::At(0.5f, 0.5f, 0, 0, 220, 60));
    auto* label = o->AddComponent<HighLowOtherBet>();
    label->shadow = ui::ImageNode("Shadow", o, ui::Fill(), "snail_otherbet_shadow", Color{0, 0, 0, 0.5f});
    label->shadow->raycastTarget = false;
    // Under the shadow, which fills the label, so one fade takes all three.
    GameObject* back = label->shadow->gameObject();
    label->nick = ui::TextNode("Nick", back, ui::At(0.5f, 1, 0, -16, 220, 28), 20);
    label->gold = ui::TextNode("Gold", back, ui::At(0.5f, 0, 0, 16, 220, 28), 22);
    // Handed out inactive, so a label can be given its nick and gold before it is seen.
    o->SetActive(false);
    return o;
  });
}

void BuildPanels(GameObject* body, SnailMainPad* pad) {
  // The mini history strip along the top left: eight slots, oldest first.
  GameObject* strip = ui::Node("MiniHistory", body, ui::At(0, 1, 330, -30, 600, 50));
  auto* mini = strip->AddComponent<SnailMiniHistory>();
  for (int i = 0; i < 8; ++i) {
    // Runs from -260 to 160 in steps of 60; slots are 44 wide.
    const float x = -260.0f + 60.0f * static_cast<float>(i);
    platform::Image* slot = ui::ImageNode("Slot" + std::to_string(i), strip, ui::At(0.5f, 0.5f, x, 0, 44, 44), "");
    mini->snailList.emplace_back(slot);
    mini->whiteSnailList.emplace_back(ui::ImageNode("White", slot->gameObject(), ui::Fill(), "snail_mini_white",
                                                    Color{1, 1, 1, 0}));
    platform::Image* big = ui::ImageNode("Big", slot->gameObject(), ui::At(0.5f, 0.5f, 0, 0, 60, 60), "");
    // The last slot is for the newest round, and it alone has its larger picture active.
    big->gameObject()->SetActive(i == 7);
    mini->bigSnailList.emplace_back(big);
    // Slots start hidden, so a history shorter than eight rounds need not show empty images.
    slot->gameObject()->SetActive(false);
  }
  pad->miniHistory = mini;

  // The toggles down the right edge, then their panels.
  // The bet list is asked for once its panel has opened.
  pad->betListBtn = Toggle("BetListBtn", body, ui::At(1, 1, -590, -40, 80, 50), pad, {}, [pad] { pad->OnBetListBtn(); });
  pad->chatBtn = Toggle("ChatBtn", body, ui::At(1, 1, -500, -40, 80, 50), pad, [pad] { pad->OnChatBtn(); });
  pad->historyBtn = Toggle("HistoryBtn", body, ui::At(1, 1, -410, -40, 80, 50), pad, [pad] { pad->OnHistoryBtn(); });
  pad->rankBtn = Toggle("RankBtn", body, ui::At(1, 1, -320, -40, 80, 50), pad, [pad] { pad->OnRankBtn(); });
  // The history and ranking panels share their place: opening one closes the other.
  platform::Ref<SnailToggleBtn> historyRef(pad->historyBtn.get()), rankRef(pad->rankBtn.get());
  // Set(false) raises the other toggle's offEvent, which hides its panel and has no link back
  // here, so the two handlers cannot call each other in circles. The other toggle's press handler
  // does not run, which is why OnHistoryBtn and OnRankBtn also zero each other's saved setting.
  pad->historyBtn->onEvent.Add([rankRef] {
    if (rankRef && rankRef->bOn) rankRef->Set(false);
  });
  pad->rankBtn->onEvent.Add([historyRef] {
    if (historyRef && historyRef->bOn) historyRef->Set(false);
  });

  GameObject* betListPanel = Panel("BetListPanel", body, ui::At(0, 0.5f, 180, 60, 340, 440), pad->betListBtn.get());
  auto* list = ReuseScroller::BuildVerticalList<SnailBetListController>("List", betListPanel,
                                                                        ui::At(0.5f, 0.5f, 0, -20, 320, 380), 40, 4);
  list->pad = pad;
  list->cellObject = platform::Template("SnailBetItem", [](platform::Transform* p) {
    GameObject* o = ui::Node("SnailBetItem", p->gameObject(), ui::At(0.5f, 1, 0, 0, 320, 40));
    auto* cell = o->AddComponent<SnailBetItem>();
    cell->snail = ui::ImageNode("Snail", o, ui::At(0, 0.5f, 20, 0, 30, 30), "");
    cell->myPad = ui::ImageNode("Mine", o, ui::Fill(), "snail_mybet_row", Color{1, 1, 0.5f, 0.2f})->gameObject();
    cell->time = ui::TextNode("Time", o, ui::At(0, 0.5f, 80, 0, 90, 30), 16);
    cell->nick = ui::TextNode("Nick", o, ui::At(0.5f, 0.5f, 10, 0, 110, 30), 18);
    cell->gold = ui::TextNode("Gold", o, ui::At(1, 0.5f, -50, 0, 100, 30), 18);
    return o;
  });
  pad->betList = list;
  auto* closeList = ui::ButtonNode("Close", betListPanel, ui::At(1, 1, -24, -24, 40, 40), "snail_btn_close");
  closeList->onClick.Add([list] { list->OnClose(); });

  GameObject* historyPanel = Panel("HistoryPanel", body, ui::At(0.5f, 0.5f, 0, 60, 700, 440), pad->historyBtn.get());
  auto* history = historyPanel->AddComponent<SnailHistory>();
  history->pad = pad;
  for (int i = 0; i < 3; ++i)
    history->rateTexts[static_cast<std::size_t>(i)] =
        ui::TextNode(std::string("Rate_") + kColours[i], historyPanel, ui::At(0.5f, 1, -200.0f + 200 * i, -40, 180, 34), 24,
                     kLaneColours[i]);
  GameObject* grid = ui::Node("Grid", historyPanel, ui::At(0.5f, 0.5f, 0, -20, 620, 260));
  for (int i = 0; i < 40; ++i) {
    // Ten to a row, left to right: item 27 is row 2, column 7, at X -270 + 420 = 150 and Y -30 -
    // 120 = -150.
    const int row = i / 10, col = i % 10;
    history->itemList.emplace_back(ui::ImageNode("Item" + std::to_string(i), grid,
                                                 ui::At(0.5f, 1, -270.0f + 60 * col, -30.0f - 60 * row, 50, 50), ""));
  }
  // The two tabs: a press shows its own tab and hides the other.
  history->totalBtn = Toggle("TotalTab", historyPanel, ui::At(0, 1, 80, -40, 120, 40), pad, {});
  history->listBtn = Toggle("ListTab", historyPanel, ui::At(0, 1, 210, -40, 120, 40), pad, {});
  for (auto* tab : {history->totalBtn.get(), history->listBtn.get()}) {
    auto* button = tab->gameObject()->GetComponent<platform::Button>();
    // Drops the flipping handler that Toggle installed. With it, a second press on the open tab
    // would switch that tab off and leave neither on; the replacement gives both tabs fixed
    // states, so pressing the open tab again keeps the selection.
    button->onClick.Clear();
    const bool total = tab == history->totalBtn.get();
    button->onClick.Add([history, total] {
      // The tabs are set before OnTotalBtn or OnListBtn runs, because their events swap the grid
      // and the result list.
      if (history->totalBtn) history->totalBtn->Set(total);
      if (history->listBtn) history->listBtn->Set(!total);
      if (history->pad) history->pad->Effect("Click");
      if (total) history->OnTotalBtn();
      else history->OnListBtn();
    });
  }
  // The badge hangs on the history button and not in the panel, so it can be seen while the panel
  // is closed. OnGameInfo asks for it through SetNew.
  history->news.emplace_back(ui::ImageNode("New", pad->historyBtn->gameObject(), ui::At(1, 1, -8, -8, 20, 20), "snail_new",
                                           Color{1, 0.2f, 0.2f, 1})
                                 ->gameObject());
  history->news.back()->SetActive(false);
  pad->history = history;
  // Takes almost the same place in the panel as the grid, so the two must not be shown together;
  // the tab events below see to that.
  auto* results = ReuseScroller::BuildVerticalList<SnailBetHistoryController>(
      "Results", historyPanel, ui::At(0.5f, 0.5f, 0, -20, 620, 300), 40, 4);
  results->pad = pad;
  results->cellObject = platform::Template("SnailBetHistoryItem", [](platform::Transform* p) {
    GameObject* o = ui::Node("SnailBetHistoryItem", p->gameObject(), ui::At(0.5f, 1, 0, 0, 600, 40));
    auto* cell = o->AddComponent<SnailBetHistoryItem>();
    cell->gameIdx = ui::TextNode("Game", o, ui::At(0, 0.5f, 70, 0, 130, 30), 18);
    cell->time = ui::TextNode("Time", o, ui::At(0.5f, 0.5f, -60, 0, 130, 30), 18);
    cell->betPos = ui::ImageNode("Winner", o, ui::At(0.5f, 0.5f, 60, 0, 30, 30), "");
    cell->gold = ui::TextNode("Gold", o, ui::At(1, 0.5f, -90, 0, 170, 30), 18);
    return o;
  });
  results->nolist = ui::TextNode("NoList", historyPanel, ui::At(0.5f, 0.5f, 0, -20, 400, 40), 22)->gameObject();
  pad->betHistory = results;
  GameObject* resultsNode = results->gameObject();
  platform::Ref<GameObject> gridRef(grid), resultsRef(resultsNode);
  // The onEvent of either tab sets both views, so no offEvent handler is needed: a press turns one
  // tab on and the other off.
  history->totalBtn->onEvent.Add([gridRef, resultsRef] {
    if (gridRef) gridRef->SetActive(true);
    if (resultsRef) resultsRef->SetActive(false);
  });
  history->listBtn->onEvent.Add([gridRef, resultsRef] {
    if (gridRef) gridRef->SetActive(false);
    if (resultsRef) resultsRef->SetActive(true);
  });

  GameObject* rankPanel = Panel("RankPanel", body, ui::At(1, 0.5f, -280, 60, 380, 440), pad->rankBtn.get());
  auto* ranking = rankPanel->AddComponent<SnailRanking>();
  for (int i = 0; i < 5; ++i) {
    // Rows 70 high, one every 76: the fifth is centred at -354 and ends at -389, inside the 440
    // high panel.
    GameObject* rowNode = ui::Node("Row" + std::to_string(i), rankPanel, ui::At(0.5f, 1, 0, -50.0f - 76 * i, 360, 70));
    auto* row = rowNode->AddComponent<SnailRankingItem>();
    row->bg = ui::ImageNode("Bg", rowNode, ui::Fill(), "snail_rank_row", Color{1, 1, 1, 0.08f});
    row->profile = ui::ImageNode("Profile", rowNode, ui::At(0, 0.5f, 40, 0, 60, 60), row->defaultTex);
    // Laid over the default picture and left inactive, so the default shows until the photo is
    // activated.
    auto* photo = ui::Node("Photo", row->profile->gameObject(), ui::Fill())->AddComponent<platform::RawImage>();
    row->photo = photo;
    photo->gameObject()->SetActive(false);
    row->nicknameText = ui::TextNode("Nick", rowNode, ui::At(0.5f, 0.5f, 0, 14, 200, 30), 20);
    row->goldText = ui::TextNode("Gold", rowNode, ui::At(0.5f, 0.5f, 0, -16, 200, 30), 20);
    row->noDataText = ui::TextNode("NoData", rowNode, ui::At(0.5f, 0.5f, 40, 0, 240, 30), 18)->gameObject();
    ranking->rankingItems.emplace_back(row);
  }
  pad->ranking = ranking;

  // The chat panel, while its toggle is on: the lobby chat with its own line
  // input, in the top right corner between the toggles and the track.
  GameObject* chatPanel = Panel("ChatPanel", body, ui::At(1, 1, -165, -147, 300, 110), pad->chatBtn.get());
  pad->chat = LobbyChatView::BuildPanel(chatPanel, 3);
}

}  // namespace

// Two components split the work: SnailMain on the root receives the messages and SnailMainPad on
// the body reacts to them. The pad is added before the helper builders run because they store what
// they build in its members.
platform::GameObject* SnailMainPad::Build(platform::Transform* parent) {
  GameObject* root = GameObject::Create("Snail", parent);
  root->AddComponent<platform::RectTransform>();
  auto* main = root->AddComponent<Snail::SnailMain>();
  GameObject* body = ui::Node("Pad", root, ui::At(0.5f, 0.5f, 0, 0, 1280, 720));
  ui::ImageNode("Back", body, ui::Fill(), "snail_popup_back", Color{0.12f, 0.18f, 0.12f, 1});
  auto* pad = body->AddComponent<SnailMainPad>();
  BuildTrack(body, pad);
  pad->gameNumberText = ui::TextNode("GameNumber", body, ui::At(1, 1, -200, -30, 220, 40), 26);
  pad->myGoldText = ui::TextNode("MyGold", body, ui::At(0, 0, 200, 30, 340, 40), 28);
  BuildTimer(body, pad);
  BuildBetPad(body, pad);
  BuildPanels(body, pad);
  pad->resultGoldText = ui::TextNode("ResultGold", body, ui::At(0.5f, 0.5f, 0, 100, 500, 80), 56);
  // Hidden until ResultGoldEff shows it for a payout other than zero; ClearRoutine hides it and
  // the win animation again.
  pad->resultGoldText->gameObject()->SetActive(false);
  pad->resultGoldWinSpine = ui::Node("ResultWin", body, ui::At(0.5f, 0.5f, 0, 100, 500, 200))
                                ->AddComponent<platform::SkeletonGraphic>();
  pad->resultGoldWinSpine->gameObject()->SetActive(false);

  GameObject* sound = ui::Node("Sound", body, ui::At(1, 1, -50, -60, 64, 64));
  auto* manager = sound->AddComponent<SnailSoundManager>();
  // Music and movement have separate sources, both looping from volume 0, so one can be faded
  // without the other. Just the movement clip is loaded here.
  manager->bgmSource = sound->AddComponent<platform::AudioSource>();
  manager->bgmSource->volume = 0;
  manager->bgmSource->loop = true;
  GameObject* move = GameObject::Create("MoveSound", sound);
  manager->moveSource = move->AddComponent<platform::AudioSource>();
  manager->moveSource->volume = 0;
  manager->moveSource->loop = true;
  manager->moveSource->clip = platform::AudioClip::Load("SnailMove");
  auto* onButton = ui::ButtonNode("On", sound, ui::Fill(), "btn_sound_on");
  auto* offButton = ui::ButtonNode("Off", sound, ui::Fill(), "btn_sound_off");
  // The button for sound on switches it off, and the other way round. They fill the same
  // rectangle, and the manager gets both objects so that it can show the fitting one.
  onButton->onClick.Add([manager] { manager->OnOff(false); });
  offButton->onClick.Add([manager] { manager->OnOff(true); });
  manager->onButton = onButton->gameObject();
  manager->offButton = offButton->gameObject();
  pad->sound = manager;
  auto* close = ui::ButtonNode("Close", body, ui::At(1, 1, -130, -60, 64, 64), "btn_close");
  close->onClick.Add([pad] { pad->OnClose(); });
  // Comes last, when the pad's members are filled: from here on, a message that reaches SnailMain
  // is acted on by the pad.
  pad->Bind(*main);
  return root;
}
