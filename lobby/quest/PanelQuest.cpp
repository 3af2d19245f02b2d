/*
 * Shows quests in tabs and lets the player collect rewards. The opening record fills the tabs and
 * then the rows; a tapped tab sends a request, and its answer replaces the rows. Collecting runs
 * from the row's button to a reward request followed by a fresh request for the current tab, while
 * the gold changes only when ReceiveReward gets the balance from the server. Rows are reused cells
 * that read the current tab number back from the panel, so that number has to be set before the
 * list is filled. The builders at the end create the widgets and tie rows, tab bar and panel
 * together.
 */
#include "lobby/quest/PanelQuest.h"

#include <algorithm>

#include "core/Config.h"
#include "core/NumberUtil.h"
#include "core/cGlobalInfos.h"
#include "dispatch/handlers/EventHandlers.h"
#include "lobby/MainReq.h"
#include "lobby/main/HomeFrame.h"
#include "shell/ui/UiBuild.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "shell/popup/Loading.h"
#include "shell/skeletal/SpineUI.h"
#include "shell/sound/Sound.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/SuccessMessages.h"

using ui::At;
using ui::Fill;
using platform::GameObject;

namespace {

// Gives null past the end, so a server list with more tabs than there are widgets is harmless to
// the callers, which test the pointer.
template <class T>
T* At_(const std::vector<platform::Ref<T>>& list, std::size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

// ---- Row -------------------------------------------------------------------------

void ItemQuest::UpdateContent(const st00_QUEST01& info) {
  // The copy outlives the call: OnClick sends its quest code and ReceiveReward searches the rows
  // by it.
  _info = info;
  if (sprQuestMark) {
    // Takes the first kind whose code occurs anywhere in the icon code, so the order of the list
    // decides: an icon code of PLAY_WIN would get the PLAY icon. Empty codes are skipped because
    // an empty string is found in any text.
    auto kind = std::find_if(questKindList.begin(), questKindList.end(), [&](const QuestKind& k) {
      return !k.code.empty() && info.szICONCODE.find(k.code) != std::string::npos;
    });
    sprQuestMark->sprite = kind != questKindList.end() ? kind->sprite : std::string();
    // Without an icon the place stays empty rather than a plain box.
    sprQuestMark->SetEnabled(!sprQuestMark->sprite.empty());
  }
  if (lbTitle) lbTitle->text = info.szTITLE;
  if (lbContents) lbContents->text = info.szMESSAGE;
  if (lbGold)
    lbGold->text = NumberUtil::ToStringWithKMB(NumberUtil::MakeInt64(info.nREWARDMONEY_H, info.nREWARDMONEY_L), false, 3, true);

  std::int64_t cur = info.nCURVALUE, max = info.nMAXVALUE;
  const auto& keys = timeQuestData.timeKeyList;
  // Play-time quests count seconds and are shown in whole minutes: 150 of 3600 becomes 2 / 60. The
  // bar below uses the divided values too, so it agrees with the text.
  if (std::find(keys.begin(), keys.end(), info.szQUESTCODE) != keys.end()) {
    cur /= 60;
    max /= 60;
  }
  if (lbProgress) lbProgress->text = std::to_string(cur) + " / " + std::to_string(max);
  // A goal of 0 shows an empty bar rather than a division by zero.
  if (slider) slider->SetValue(max > 0 ? static_cast<float>(cur) / static_cast<float>(max) : 0.0f);
  if (sprSpecialEvent) sprSpecialEvent->gameObject()->SetActive(info.nEVENTLABLE != 0);

  // State 1 can be collected, state 2 is already collected and hides the button in favour of the
  // completed picture, and any other state shows the button locked.
  if (button) {
    button->gameObject()->SetActive(info.nQUESTSTATE != 2);
    button->SetInteractable(info.nQUESTSTATE == 1);
  }
  if (sprComplete) {
    sprComplete->gameObject()->SetActive(info.nQUESTSTATE == 2);
    // Language 0 picks the first picture, any other language the second.
    const std::size_t lang = Config::getInt(CONFIGIDX::LANGUAGE) != 0 ? 1 : 0;
    if (lang < sprSuccessList.size()) sprComplete->sprite = sprSuccessList[lang];
  }
  if (sprLabel) {
    // Only tabs 2 and 3 carry the extra label, with sprites 0 and 1. A row without a panel gets -1
    // and therefore no label.
    const int tab = panel ? panel->GetCurrentTabIdx() : -1;
    const bool shown = (tab == 2 || tab == 3) && sprLabelList.size() >= 2;
    sprLabel->gameObject()->SetActive(shown);
    if (shown) sprLabel->sprite = sprLabelList[tab == 2 ? 0 : 1];
  }
  if (back && sprQuestBGList.size() >= 2) back->sprite = sprQuestBGList[info.nQUESTSTATE == 0 ? 0 : 1];
}

void ItemQuest::OnClick() {
  // Sends the code of the quest last shown in this row, then asks for the tab again so that the
  // list reflects the collected state.
  EventHandlers::req_QuestReward(_info.szQUESTCODE);
  if (panel) panel->QuestRequest();
}

void QuestTab::Start() {
  // Runs the base start first, then selects by position in the list, not by the tab's own number.
  TabBase::Start();
  // The bar starts on the tab whose quests came with the frame.
  if (PanelQuest* panel = target.get())
    for (std::size_t i = 0; i < panel->lTABLIST.size(); ++i)
      if (panel->lTABLIST[i].nCURTAB == 1) Setup(static_cast<int>(i));
}

// Passes the tapped position on to the panel, which turns it into the server's tab number.
void QuestTab::OnClickedStartEvent(int idx) {
  if (target) target->OnTabClick(idx);
}

// ---- Popup -----------------------------------------------------------------------

PanelQuest::PanelQuest() {
  RegisterMessage("UpdateQuestList", [this](const platform::Value& v) {
    if (v.is<R_00_REF_QUESTLIST01>()) UpdateQuestList(v.as<R_00_REF_QUESTLIST01>());
  });
  RegisterMessage("ReceiveReward", [this](const platform::Value& v) {
    if (v.is<R_00_SUCC_QUESTREWARD01>()) ReceiveReward(v.as<R_00_SUCC_QUESTREWARD01>());
  });
}

void PanelQuest::Initialize(R_00_SHOW_QUESTFRAME01 info) {
  // The tabs first: the rows' extra label depends on the current tab number.
  TabUpdate(info.lTABLIST);
  // The record was passed by value, so its quest list can be moved out instead of copied.
  if (listController) listController->SetList(std::move(info.lQUESTLIST));
  if (l_GuideText) l_GuideText->SetLiteral(info.szGUIDEMSG);
}

// Widgets are found by position, while nTABIDX is the number the server uses for the tab. If no
// entry is marked as current, m_currentTabIdx keeps its old value.
void PanelQuest::TabUpdate(const std::vector<st00_QUESTTAB01>& list) {
  lTABLIST = list;
  for (std::size_t a = 0; a < lTABLIST.size(); ++a) {
    const st00_QUESTTAB01& t = lTABLIST[a];
    if (auto* label = At_(l_TabProgressList_TMP, a))
      label->SetText("(" + std::to_string(t.nCOMPLETECNT) + " / " + std::to_string(t.nQUESTCNT) + ")");
    if (auto* mark = At_(tabNewList, a)) mark->SetActive(t.nREWORDCNT != 0);
    // The glow is started only for tabs with an event label. The skeleton is initialized first,
    // and the animation state is touched only if that produced a valid one; the last argument
    // makes the animation loop.
    if (auto* anim = At_(tabEventList, a); anim && t.nEVENTLABLE != 0) {
      anim->Initialize(true);
      if (anim->valid()) anim->AnimationState().SetAnimation(0, "event_tap", true);
    }
    if (t.nCURTAB == 1) m_currentTabIdx = t.nTABIDX;
  }
}

// Turns the position into the server's tab number. m_currentTabIdx is left alone here and changes
// when the answer arrives in UpdateQuestList, which also ends the loading blocker.
void PanelQuest::OnTabClick(int idx) {
  if (idx < 0 || static_cast<std::size_t>(idx) >= lTABLIST.size()) return;
  Loading::DelayOn(kBlockerSeconds);
  MainReq::QuestTab(lTABLIST[static_cast<std::size_t>(idx)].nTABIDX);
  // Locks the chosen tab so it cannot be requested twice in a row, and unlocks the others.
  for (std::size_t i = 0; i < tabList.size(); ++i)
    if (tabList[i]) tabList[i]->SetInteractable(static_cast<int>(i) != idx);
}

void PanelQuest::UpdateQuestList(const R_00_REF_QUESTLIST01& info) {
  Loading::Off();
  // Set before the list, because the rows read it while they are being filled.
  m_currentTabIdx = info.nQUESTTABIDX;
  if (listController) listController->SetList(info.lQUESTLIST);
}

// Tab numbers start at 1 and the badges at index 0, so tab 3 clears badge 2. The check also keeps
// the initial -1 from being cast to a huge index.
void PanelQuest::QuestRequest() {
  MainReq::QuestTab(m_currentTabIdx);
  if (m_currentTabIdx >= 1)
    if (auto* mark = At_(tabNewList, static_cast<std::size_t>(m_currentTabIdx - 1))) mark->SetActive(false);
}

void PanelQuest::ReceiveReward(const R_00_SUCC_QUESTREWARD01& info) {
  // The counts and badges are updated first, whether or not the quest's row is on screen.
  TabUpdate(info.lTABLIST);
  if (!listController) return;
  ItemQuest* row = nullptr;
  for (const auto& cell : listController->cells) {
    auto* item = dynamic_cast<ItemQuest*>(cell.get());
    // Inactive cells are skipped because they may still hold the record of a quest they showed
    // earlier.
    if (item && item->gameObject()->activeSelf() && item->_info.szQUESTCODE == info.stREWARDQUEST.szQUESTCODE) {
      row = item;
      break;
    }
  }
  if (!row) return;
  if (const auto& me = cGlobalInfos::GetMainMyInfo()) {
    // The record carries the balance after the reward, so it is assigned, not added; the stored
    // profile and the top bar get the same two halves.
    me->nMYMONEY_H = info.nAFTERMONEY_H;
    me->nMYMONEY_L = info.nAFTERMONEY_L;
  }
  if (MainTopProfile* top = MainTopProfile::Instance()) top->UpdateGold(info.nAFTERMONEY_H, info.nAFTERMONEY_L);
  if (Sound* sound = Sound::Instance()) sound->EffPlay("GetGold", 1);
  if (EffectManager* effects = EffectManager::Instance(); effects && row->button)
    effects->PlayEffect("GET_GOLD", row->button->transform()->position(), 0.2f);
}

// ---- Layout ----------------------------------------------------------------------

namespace {

const platform::Color kPanel{0.09f, 0.11f, 0.2f, 0.95f};
const platform::Color kGold{1.0f, 0.835f, 0.22f, 1};
constexpr int kTabs = 4;

// The order matters, since a row takes the first code that matches.
const std::vector<QuestKind> kQuestKinds = {
    {"PLAY", "quest_icon_play"}, {"WIN", "quest_icon_win"}, {"GOLD", "quest_icon_gold"},
    {"TIME", "quest_icon_time"}, {"FRIEND", "quest_icon_friend"}, {"EVENT", "quest_icon_event"}};

// Builds one row and gives it its sprites and lookup lists before any quest is shown in it. The
// height of 110 has to agree with the list controller's cell size.
GameObject* BuildQuestRow(platform::Transform* parent, PanelQuest* panel) {
  GameObject* row = GameObject::Create("ItemQuest", parent);
  auto* rt = row->AddComponent<platform::RectTransform>();
  rt->SetSizeDelta({0, 110});
  auto* item = row->AddComponent<ItemQuest>();
  item->back = row->AddComponent<platform::Image>();
  item->back->sprite = "quest_row_progress";
  item->panel = panel;
  item->questKindList = kQuestKinds;
  item->timeQuestData = ShippedTimeQuests();
  item->sprLabelList = {"quest_label_week", "quest_label_month"};
  item->sprQuestBGList = {"quest_row_progress", "quest_row_done"};
  item->sprSuccessList = {"quest_done_en", "quest_done_id"};
  item->sprQuestMark = ui::ImageNode("Icon", row, At(0, 0.5f, 60, 0, 84, 84), "");
  // Off until UpdateContent finds an icon for the quest.
  item->sprQuestMark->SetEnabled(false);
  item->sprLabel = ui::ImageNode("Label", row, At(0, 1, 60, -14, 90, 28), "");
  item->sprSpecialEvent = ui::ImageNode("Event", row, At(0, 1, 20, -16, 36, 36), "quest_event");
  item->lbTitle = ui::TextNode("Title", row, At(0, 0.5f, 340, 26, 440, 34), 24, platform::Color::white(),
                                    platform::TextAnchor::MiddleLeft);
  item->lbContents = ui::TextNode("Contents", row, At(0, 0.5f, 340, -6, 440, 28), 18, {0.8f, 0.8f, 0.8f, 1},
                                       platform::TextAnchor::MiddleLeft);
  GameObject* bar = ui::ImageNode("Progress", row, At(0, 0.5f, 340, -36, 440, 18), "bar_back")->gameObject();
  item->slider = bar->AddComponent<platform::Slider>();
  platform::Image* fill = ui::FillNode("Fill", bar, Fill(), "bar_fill", 0);
  item->slider->fillRect = dynamic_cast<platform::RectTransform*>(fill->transform());
  // The slider serves as a progress bar only, so the player must not be able to drag it.
  item->slider->SetInteractable(false);
  item->lbProgress = ui::TextNode("Value", bar, Fill(), 16);
  item->lbGold = ui::TextNode("Gold", row, At(1, 0.5f, -250, 0, 160, 34), 24, kGold);
  item->button = ui::ButtonNode("Collect", row, At(1, 0.5f, -90, 0, 140, 60), "btn_quest_collect");
  ui::KeyTextNode("Label", item->button->gameObject(), Fill(), 20, "T_QUEST_COLLECT");
  item->button->onClick.Add([item] { item->OnClick(); });
  // Lies at the same place as the collect button; UpdateContent shows one of the two, depending on
  // the quest's state.
  item->sprComplete = ui::ImageNode("Complete", row, At(1, 0.5f, -90, 0, 120, 80), "quest_done_en");
  return row;
}

}  // namespace

GameObject* BuildQuestPopup(platform::Transform* parent) {
  GameObject* root = GameObject::Create("Quest", parent);
  ui::PopupFrame(root, {1100, 640});
  root->GetComponent<platform::Image>()->color = kPanel;
  auto* panel = root->AddComponent<PanelQuest>();

  // The row of tabs spans the panel's top, inset from its edges; the bar
  // places each tab's left edge (a tab's pivot) from the row's left edge.
  GameObject* tabs = ui::Node("Tabs", root, At(0.5f, 1, 0, -50, 1060, 60));
  auto* tab = tabs->AddComponent<QuestTab>();
  // The links run both ways: the bar reports taps to the panel, and the panel keeps the bar.
  tab->target = panel;
  tab->space = 20;
  tab->activeSize = {220, 50};
  tab->unActiveSize = {240, 58};
  panel->tab = tab;
  // Each pass adds one entry to each of the panel's tab lists, so the same index means the same
  // tab in all of them. TabUpdate and OnTabClick rely on this.
  for (int i = 0; i < kTabs; ++i) {
    // Each tab's picture carries its name (day, week, month, special).
    auto* b = ui::ButtonNode("Tab" + std::to_string(i + 1), tabs, At(0, 0.5f, 0, 0, 220, 50),
                                  "btn_quest_tab_" + std::to_string(i + 1));
    b->GetComponent<platform::RectTransform>()->SetPivot({0, 0.5f});
    // The same button goes into two lists: the panel's, for locking the chosen tab, and the bar's
    // own.
    panel->tabList.emplace_back(b);
    tab->tabList.emplace_back(b);
    // The event's glow plays on the tab, under its count and badge.
    auto* anim = ui::Node("Event", b->gameObject(), Fill())->AddComponent<platform::SkeletonGraphic>();
    anim->skeletonDataAsset = platform::SkeletonDataAsset::Load("QuestTabEvent");
    panel->tabEventList.emplace_back(anim);
    panel->l_TabProgressList_TMP.emplace_back(ui::RichNode("Progress", b->gameObject(), At(1, 0.5f, -40, 0, 80, 40), 18));
    panel->tabNewList.emplace_back(ui::ImageNode("New", b->gameObject(), At(1, 1, -8, -8, 28, 28), "i_new")->gameObject());
  }
  // Called after the loop, when the bar's list holds all its buttons.
  tab->BindTabs();

  GameObject* view = ui::Node("Quests", root, At(0.5f, 0.5f, 0, -30, 1060, 440));
  // Clips rows that reach beyond the view while scrolling.
  view->AddComponent<platform::RectMask2D>();
  auto* scroll = view->AddComponent<platform::ScrollRect>();
  scroll->horizontal = false;
  GameObject* content = ui::Node("Content", view, At(0.5f, 1, 0, 0, 1060, 0));
  scroll->content = dynamic_cast<platform::RectTransform*>(content->transform());
  scroll->content->SetPivot({0.5f, 1});  // rows run down from the top edge
  auto* controller = view->AddComponent<QuestListController>();
  // Captures the panel so that each row created later can reach it.
  controller->cellObject = platform::Template("ItemQuest", [panel](platform::Transform* p) { return BuildQuestRow(p, panel); });
  // With 110 per row and gaps of 8, three rows end at 346 of the view's 440, and the fourth would
  // end at 464 and is cut off.
  controller->defaultCellSize = 110;
  controller->spacing = 8;
  panel->listController = controller;

  panel->l_GuideText = ui::RichNode("Guide", root, At(0.5f, 0, 0, 40, 900, 40), 20);
  auto* close = ui::ButtonNode("Close", root, At(1, 1, -30, -30, 56, 56), "btn_close");
  close->onClick.Add([panel] { panel->OnClose(); });
  return root;
}
