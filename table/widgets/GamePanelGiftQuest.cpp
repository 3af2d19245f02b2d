/*
 * Builds the table's sliding gift and quest panel and drives it from button presses and server
 * records. Opening the panel or pressing a tab sends a request and shows the loading mark;
 * SetupGift or SetupQuest later fills the list, switches the tab and hides that mark. The current
 * tab has no field of its own: it is the tab whose button cannot be pressed. A cell that collects
 * its reward finds the panel and has it change the list data behind the cells, so a rebuilt or
 * reused cell shows the new state.
 */
#include "table/widgets/GamePanelGiftQuest.h"

#include <algorithm>

#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "shell/list/ReuseScrollerBuild.h"
#include "shell/ui/UiBuild.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SideMenu.h"
#include "shell/skeletal/SpineEffect.h"
#include "shell/tween/CC.h"
#include "table/Common_SendPk.h"
#include "table/TableSupport.h"
#include "wire/room/CommonIdReplies.h"

namespace {

using platform::GameObject;
using ui::At;
using ui::Fill;

// Index into SpineEffect's spineList. Indexes start at 0, so the list needs at least three entries
// before this effect may be played or cleared.
constexpr int kCollectEffect = 2;

void Shown(const platform::Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.get()) g->SetActive(shown);
}
// Reads the object's own flag, not whether it can be seen, so a mark inside the hidden content
// still counts as shown. UpdateCount depends on this while the panel is closed.
bool IsShown(const platform::Ref<GameObject>& o) { return o && o->activeSelf(); }
void Pressable(const platform::Ref<platform::Button>& b, bool on) {
  if (platform::Button* button = b.get()) button->SetInteractable(on);
}

// The collect effect at a point of the table's UI, when the scene has the effect list.
void PlayCollectEffect(platform::Vector3 at) {
  SpineEffect* effects = SpineEffect::Instance();
  if (!effects || static_cast<int>(effects->spineList.size()) <= kCollectEffect) return;
  SpineEffect::Play(kCollectEffect, at, "GameUI", 101);
}

void SetText(const platform::Ref<platform::Text>& label, const std::string& value) {
  if (platform::Text* t = label.get()) t->text = value;
}

}  // namespace

// ---- Cells ---------------------------------------------------------------------

void GameGiftItem::UpdateContent(const stID_GIFTDATA& item) {
  // The cell keeps its own copy because OnReceive needs the gift's id long after this call.
  _data = item;
  SetText(text, item.szNICK);
  SetText(gold, NumberUtil::ToNumberString(item.stREWARDMONEY));
}

// Sends the request and drops the gift from the list without waiting for a reply. The effect
// position and the id are taken into locals first, since RemoveGift takes the id by reference and
// must not read it from a cell that the rebuild destroys.
void GameGiftItem::OnReceive() {
  table::PlayEffect("E_RECEIVEGIFTQUESTBTN");
  Common_SendPk::Req_ID_REQ_RECEIVEGIFT(_data.stGIFTIDX);
  const platform::Vector3 at = btReceive ? btReceive->transform()->position() : transform()->position();
  const stINT64 idx = _data.stGIFTIDX;
  PlayCollectEffect(at);
  // Last: rebuilding the list destroys this cell.
  if (GamePanelGiftQuest* panel = GamePanelGiftQuest::Find()) panel->RemoveGift(idx);
}

void GameGiftItem::TestReceive() { PlayCollectEffect(transform()->position()); }

// Fills a cell that may have shown another quest before, so each known state sets all three of
// receive, idle and complete. State 0 can be collected, 1 is still idle and 2 is collected;
// another value leaves the three objects as they were.
void GameQuestItem::UpdateContent(const stID_QUEST& item) {
  _data = item;
  SetText(text, item.szTITLE);
  SetText(gold, NumberUtil::ToNumberString(item.stREWARDMONEY));
  std::int32_t cur = item.nCURVALUE, max = item.nMAXVALUE;
  // Quests whose code is in timeKeyList show both numbers divided by 60. The division is on
  // integers and drops the remainder: 150 of 600 is shown as "2 / 10". Without timeQuestData the
  // raw values are shown.
  if (timeQuestData) {
    const auto& keys = timeQuestData->timeKeyList;
    if (std::find(keys.begin(), keys.end(), item.szQUESTCODE) != keys.end()) {
      cur /= 60;
      max /= 60;
    }
  }
  const std::string shown = std::to_string(cur) + " / " + std::to_string(max);
  SetText(progress, shown);
  switch (item.nQUESTSTATE) {
    case 0:
      Shown(receive, true);
      Shown(idle, false);
      Shown(complete, false);
      // The receive button has a progress label of its own, added in BuildQuestCell, and it gets
      // the same text.
      if (GameObject* r = receive.get())
        if (platform::Text* t = r->GetComponentInChildren<platform::Text>()) t->text = shown;
      break;
    case 1:
      Shown(receive, false);
      Shown(idle, true);
      Shown(complete, false);
      break;
    case 2:
      Shown(receive, false);
      Shown(idle, false);
      Shown(complete, true);
      break;
    default: break;
  }
}

// Shows the quest as collected at once, first on this cell and then in the list data through the
// panel. The second step is needed because the cell is refilled from that data when the list
// reloads.
void GameQuestItem::OnReceive() {
  table::PlayEffect("E_RECEIVEGIFTQUESTBTN");
  Common_SendPk::Req_ID_REQ_QUESTREWARD(_data.szQUESTCODE);
  _data.nQUESTSTATE = 2;
  Shown(complete, true);
  Shown(idle, false);
  Shown(receive, false);
  const platform::Vector3 at = receive ? receive->transform()->position() : transform()->position();
  PlayCollectEffect(at);
  // Copied out so that the panel does not hold a reference into this cell while the list reloads.
  const std::string code = _data.szQUESTCODE;
  if (GamePanelGiftQuest* panel = GamePanelGiftQuest::Find()) panel->MarkQuestCollected(code);
}

void GameQuestItem::TestReceive() { PlayCollectEffect(transform()->position()); }

// ---- Panel ---------------------------------------------------------------------

GamePanelGiftQuest* GamePanelGiftQuest::Find() { return platform::FindObjectOfType<GamePanelGiftQuest>(true); }

// The cooldown may end slightly below zero, which is why Open tests for a value above zero. The
// root stays active when the panel closes, as Open hides only the content, so the countdown goes
// on.
void GamePanelGiftQuest::Update() {
  if (coolTime > 0) coolTime -= platform::Time::deltaTime();
}

// The two checks read the buttons as SetupTab and ApplyTabs left them: the tab on show is the one
// that cannot be pressed. A missing button counts as not shown.
bool GamePanelGiftQuest::GiftTabShown() const { return tabGift && !tabGift->interactable(); }
bool GamePanelGiftQuest::QuestTabShown() const { return tabQuest && !tabQuest->interactable(); }

bool GamePanelGiftQuest::CheckOpen() const { return sideMenu && sideMenu->IsOpen(); }

// Handles both directions of a handle press. IsOpen is taken as the state before the slide, so
// "not open" means the panel is about to open. A list is requested only on opening, or when the
// menu or content is missing, and at most once per cooldown.
void GamePanelGiftQuest::Open() {
  platform::SideMenu* menu = sideMenu.get();
  if (menu && main) {
    if (!menu->IsOpen()) {
      // Cancels the delayed hide that an earlier close may have left waiting. Without it, closing
      // and reopening within half a second would blank the open panel.
      StopAllCoroutines();
      Shown(main, true);
    } else {
      // The content stays visible for half a second so that it does not vanish while the panel
      // slides out.
      platform::Ref<GameObject> content = main;
      platform::StartChain(this).Wait(0.5f).Call([content] {
        if (GameObject* c = content.get()) c->SetActive(false);
      });
    }
    // Within the cooldown the panel still slides and shows its content, but keeps the list it has.
    // Closing arms the cooldown too: a close at second 10 means that a reopen at second 12 sends
    // no request.
    if (coolTime > 0) return;
    coolTime = 3;
    if (menu->IsOpen()) return;
  } else {
    if (coolTime > 0) return;
    coolTime = 3;
  }
  if (GiftTabShown()) {
    Common_SendPk::Req_ID_REQ_RECLIST_TAB(giftTabIdx);
    SetupTab(true);
  } else if (QuestTabShown()) {
    Common_SendPk::Req_ID_REQ_RECLIST_TAB(questTabIdx);
    SetupTab(false);
  }
  Shown(loading, true);
}

// Any value but 0 asks for the quest tab. The visible list and the tab buttons change only when
// the reply reaches SetupGift or SetupQuest, and the cooldown in Open does not apply here.
void GamePanelGiftQuest::ReqTab(int tab) {
  table::PlayEffect("E_CLICK");
  Common_SendPk::Req_ID_REQ_RECLIST_TAB(tab != 0 ? questTabIdx : giftTabIdx);
  Shown(loading, true);
}

// Shows one list and locks its tab button, which is also how the current tab is remembered.
void GamePanelGiftQuest::SetupTab(bool gift) {
  if (giftScroll) giftScroll->gameObject()->SetActive(gift);
  if (questScroll) questScroll->gameObject()->SetActive(!gift);
  Pressable(tabGift, !gift);
  Pressable(tabQuest, gift);
}

void GamePanelGiftQuest::ApplyTabs(const std::vector<stBUTTONSET>& tabs) {
  // The server sends the quest tab, then the gift tab; a shorter list changes nothing.
  if (tabs.size() < 2) return;
  // Runs after SetupTab, so the server's states have the last word on which tab can be pressed.
  // The indexes replace the defaults and are used by later requests.
  Pressable(tabQuest, tabs[0].nSTATE == 1);
  questTabIdx = tabs[0].nINDEX;
  Pressable(tabGift, tabs[1].nSTATE == 1);
  giftTabIdx = tabs[1].nINDEX;
}

// Takes the reply for the gift tab. The list object is activated before it gets its data.
void GamePanelGiftQuest::SetupGift(const R_ID_RECLIST_GIFT& rec) {
  Shown(loading, false);
  if (GameGiftController* list = giftScroll.get()) {
    list->gameObject()->SetActive(true);
    list->SetCellData(rec.lGITFLIST);
  }
  SetupTab(true);
  Shown(giftNew, false);
  // The mark on the handle stands for both tabs, so it goes out only if the quest tab has no mark
  // left.
  if (!IsShown(questNew)) Shown(allNew, false);
  SetText(subGold, NumberUtil::ToNumberString(rec.stSUBMONEY));
  Shown(noGift, rec.lGITFLIST.empty());
  ApplyTabs(rec.lTAB);
}

// Puts collectable quests first and collected ones last. The sort is stable, so quests in the same
// state keep their order: states 2, 0, 1, 0 become 0, 0, 1, 2 with the two zeros in their old
// sequence.
void GamePanelGiftQuest::Sort(std::vector<stID_QUEST>& quests) {
  std::stable_sort(quests.begin(), quests.end(),
                   [](const stID_QUEST& a, const stID_QUEST& b) { return a.nQUESTSTATE < b.nQUESTSTATE; });
}

void GamePanelGiftQuest::SetupQuest(const R_ID_RECLIST_QUEST& rec) {
  Shown(loading, false);
  // The record is const, so a copy is sorted and then moved into the list.
  std::vector<stID_QUEST> quests = rec.lQUESTLIST;
  Sort(quests);
  if (GameQuestController* list = questScroll.get()) {
    list->gameObject()->SetActive(true);
    list->SetCellData(std::move(quests));
  }
  SetupTab(false);
  Shown(questNew, false);
  if (!IsShown(giftNew)) Shown(allNew, false);
  SetText(subGold, NumberUtil::ToNumberString(rec.stSUBMONEY));
  ApplyTabs(rec.lTAB);
}

// Marks a tab as new when its count has grown since the last report and the player is not looking
// at that tab. With 2 gifts before and 3 now, the mark lights if the panel is closed or shows
// quests. The previous counts must be stored last, after both comparisons.
void GamePanelGiftQuest::UpdateCount(const R_ID_REWORD_COUNT& rec) {
  const bool open = CheckOpen();
  Shown(giftNew, rec.nGIFT_COUNT > prevGiftCount && (!open || !GiftTabShown()));
  Shown(questNew, rec.nQUEST_COUNT > prevQuestCount && (!open || !QuestTabShown()));
  Shown(allNew, IsShown(giftNew) || IsShown(questNew));
  prevGiftCount = rec.nGIFT_COUNT;
  prevQuestCount = rec.nQUEST_COUNT;
}

void GamePanelGiftQuest::UpdateSubMoney(std::int64_t money) {
  platform::Text* label = subGold.get();
  if (!label) return;
  // Stops a count still running on the label, so that two of them do not write to it in turn.
  label->StopAllCoroutines();
  // With the panel hidden the amount is dropped, not kept; the next gift or quest list writes the
  // balance from its own record.
  if (!label->gameObject()->activeInHierarchy() || !main || !main->activeInHierarchy()) return;
  CC::NumberTween(
      label, money, [](std::int64_t v) { return NumberUtil::ToStringWithKMB(v, false, 3, false, false); },
      TimeContainer(0.2f));
}

void GamePanelGiftQuest::ReOrderQuest() {
  if (GameQuestController* list = questScroll.get()) {
    Sort(list->MutableCellData());
    list->ReloadData(true);
  }
}

// Works on a copy of the cell data and hands it back whole, which rebuilds the list. An unknown id
// removes nothing.
void GamePanelGiftQuest::RemoveGift(const stINT64& giftIdx) {
  GameGiftController* list = giftScroll.get();
  if (!list) return;
  std::vector<stID_GIFTDATA> gifts = list->CellData();
  const auto it = std::find_if(gifts.begin(), gifts.end(),
                               [&](const stID_GIFTDATA& g) { return g.stGIFTIDX.ToInt64() == giftIdx.ToInt64(); });
  if (it != gifts.end()) gifts.erase(it);
  list->SetCellData(std::move(gifts));
}

// Changes only the first entry with this code that is still in state 0, so a second call for the
// same quest finds nothing to mark unless the code is listed twice.
void GamePanelGiftQuest::MarkQuestCollected(const std::string& questCode) {
  GameQuestController* list = questScroll.get();
  if (!list) return;
  for (stID_QUEST& q : list->MutableCellData())
    if (q.szQUESTCODE == questCode && q.nQUESTSTATE == 0) {
      q.nQUESTSTATE = 2;
      break;
    }
  ReOrderQuest();
}

void GamePanelGiftQuest::onHandleBtnClicked() { table::PlayEffect("E_CLICK"); }

// Clears the collect effect when the menu settles on a state, under the same size check as when
// playing it.
void GamePanelGiftQuest::onStateSelected() {
  if (SpineEffect* effects = SpineEffect::Instance();
      effects && static_cast<int>(effects->spineList.size()) > kCollectEffect)
    SpineEffect::ClearAnimIdx(kCollectEffect);
}

// ---- Layout --------------------------------------------------------------------

namespace {

GameObject* BuildGiftCell(platform::Transform* parent) {
  GameObject* root = ui::Node("GameGiftItem", table::ParentObject(parent), At(0.5f, 1, 0, 0, 360, 84));
  auto* cell = root->AddComponent<GameGiftItem>();
  ui::ImageNode("Back", root, Fill(), "qg_cell_bg");
  cell->text = ui::TextNode("Nick", root, At(0, 0.5f, 100, 14, 180, 32), 20);
  cell->gold = ui::TextNode("Gold", root, At(0, 0.5f, 100, -16, 180, 28), 18, platform::Color(1, 0.85f, 0.2f, 1));
  cell->btReceive = ui::ButtonNode("Receive", root, At(1, 0.5f, -56, 0, 96, 56), "btn_receive");
  platform::Ref<GameGiftItem> self(cell);
  cell->btReceive->onClick.Add([self] {
    if (GameGiftItem* c = self.get()) c->OnReceive();
  });
  return root;
}

GameObject* BuildQuestCell(platform::Transform* parent, const TimeQuestData* timeQuests) {
  GameObject* root = ui::Node("GameQuestItem", table::ParentObject(parent), At(0.5f, 1, 0, 0, 360, 84));
  auto* cell = root->AddComponent<GameQuestItem>();
  cell->timeQuestData = timeQuests;
  ui::ImageNode("Back", root, Fill(), "qg_cell_bg");
  cell->text = ui::TextNode("Title", root, At(0, 0.5f, 110, 18, 200, 30), 18);
  cell->gold = ui::TextNode("Gold", root, At(0, 0.5f, 110, -14, 200, 26), 16, platform::Color(1, 0.85f, 0.2f, 1));
  cell->progress = ui::TextNode("Progress", root, At(1, 0.5f, -56, 22, 96, 24), 14);
  cell->idle = ui::ImageNode("Idle", root, At(1, 0.5f, -56, -10, 96, 44), "quest_idle")->gameObject();
  cell->complete = ui::ImageNode("Complete", root, At(1, 0.5f, -56, -10, 96, 44), "quest_complete")->gameObject();
  auto* receive = ui::ButtonNode("Receive", root, At(1, 0.5f, -56, -10, 96, 44), "btn_receive");
  ui::TextNode("Progress", receive->gameObject(), Fill(), 14);
  cell->receive = receive->gameObject();
  platform::Ref<GameQuestItem> self(cell);
  receive->onClick.Add([self] {
    if (GameQuestItem* c = self.get()) c->OnReceive();
  });
  return root;
}

template <class Controller>
Controller* BuildList(const std::string& name, GameObject* parent) {
  // The 84 is the same number both cell builders use for their roots; change them together.
  return ReuseScroller::BuildVerticalList<Controller>(name, parent, At(0.5f, 0.5f, 0, -40, 380, 420), 84, 6);
}

}  // namespace

platform::Template GamePanelGiftQuest::MakeTemplate() {
  return platform::Template("GamePanelGiftQuest", [](platform::Transform* parent) {
    // Off the right edge when closed; its handle stays on screen.
    GameObject* root = ui::Node("QGPanel", table::ParentObject(parent), At(1, 0.5f, 200, 0, 400, 600));
    auto* panel = root->AddComponent<GamePanelGiftQuest>();
    auto* menu = root->AddComponent<platform::SideMenu>();
    // The closed x of 200 repeats the x the root is made with, so the panel starts where closing
    // returns it.
    menu->closedPosition = {200, 0};
    menu->openPosition = {-200, 0};
    panel->sideMenu = menu;
    platform::Ref<GamePanelGiftQuest> self(panel);
    platform::Ref<platform::SideMenu> side(menu);
    // The callbacks hold weak-style references and check them, so a call that arrives after the
    // panel is gone does nothing.
    menu->onHandleClicked.Add([self] {
      if (GamePanelGiftQuest* p = self.get()) {
        p->onHandleBtnClicked();
        p->Open();
      }
    });
    menu->onStateSelected.Add([self](platform::SideMenu::State) {
      if (GamePanelGiftQuest* p = self.get()) p->onStateSelected();
    });
    auto* handle = ui::ButtonNode("Handle", root, At(0, 0.5f, -36, 0, 72, 120), "qg_handle");
    handle->onClick.Add([side] {
      if (platform::SideMenu* m = side.get()) m->OnHandle();
    });
    panel->allNew = ui::ImageNode("AllNew", handle->gameObject(), At(1, 1, -8, -8, 24, 24), "mark_new")->gameObject();

    GameObject* content = ui::Node("Main", root, Fill());
    ui::ImageNode("Back", content, Fill(), "qg_panel_bg");
    panel->main = content;
    panel->tabQuest = ui::ButtonNode("TabQuest", content, At(0.5f, 1, -95, -40, 180, 56), "tab_quest");
    panel->tabGift = ui::ButtonNode("TabGift", content, At(0.5f, 1, 95, -40, 180, 56), "tab_gift");
    panel->tabQuest->onClick.Add([self] {
      if (GamePanelGiftQuest* p = self.get()) p->ReqTab(1);
    });
    panel->tabGift->onClick.Add([self] {
      if (GamePanelGiftQuest* p = self.get()) p->ReqTab(0);
    });
    panel->questNew = ui::ImageNode("New", panel->tabQuest->gameObject(), At(1, 1, -8, -8, 20, 20), "mark_new")->gameObject();
    panel->giftNew = ui::ImageNode("New", panel->tabGift->gameObject(), At(1, 1, -8, -8, 20, 20), "mark_new")->gameObject();
    panel->subGold = ui::TextNode("SubGold", content, At(0.5f, 1, 0, -96, 340, 36), 24, platform::Color(1, 0.85f, 0.2f, 1));
    panel->giftScroll = BuildList<GameGiftController>("GiftList", content);
    panel->giftScroll->cellObject = platform::Template("GameGiftItem", BuildGiftCell);
    panel->questScroll = BuildList<GameQuestController>("QuestList", content);
    // The quest cells get a plain pointer to the panel's own member. It holds as long as the panel
    // does, and the list that makes the cells is built inside the panel.
    const TimeQuestData* timeQuests = &panel->timeQuestData;
    panel->questScroll->cellObject =
        platform::Template("GameQuestItem", [timeQuests](platform::Transform* p) { return BuildQuestCell(p, timeQuests); });
    panel->noGift = ui::ImageNode("NoGift", content, At(0.5f, 0.5f, 0, -40, 300, 120), "no_gift")->gameObject();
    panel->loading = ui::ImageNode("Loading", content, At(0.5f, 0.5f, 0, -40, 64, 64), "loading")->gameObject();
    // The scene starts on the gift tab, the panel closed.
    panel->tabGift->SetInteractable(false);
    // Matches the locked gift tab above, so the first Open requests gifts.
    panel->questScroll->gameObject()->SetActive(false);
    for (const auto& o : {panel->allNew, panel->giftNew, panel->questNew, panel->noGift, panel->loading}) o->SetActive(false);
    content->SetActive(false);
    return root;
  });
}
