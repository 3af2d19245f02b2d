/*
 * Declares the quest window, its tab bar, the list and the reusable row. The panel owns the
 * current tab number and the widgets of the tabs; the bar hands taps to it, and rows ask it for
 * the tab number and for a new list after collecting. Widgets are held as Ref values, which the
 * code tests before use.
 */
#pragma once
// The quest popup "Quest": the player's quests in tabs, each row with its
// progress, its reward and a button to collect the reward once done.

#include <string>
#include <vector>

#include "lobby/quest/TimeQuestData.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/list/ReuseScroller.h"
#include "shell/popup/PopupManager.h"
#include "shell/widgets/TabBase.h"
#include "wire/lobby/QuestMessages.h"
#include "wire/lobby/SuccessMessages.h"

// Declared early because rows and the tab bar point back to the panel, which is defined after
// them.
class PanelQuest;

// Maps a piece of a quest's icon code to the sprite shown for it.
struct QuestKind {
  std::string code;
  std::string sprite;
};

class QuestListController : public ReuseScroller::BaseController<st00_QUEST01> {
 public:
  // Replaces all rows and reloads with true, because a different tab's quests have nothing in
  // common with the old scroll position.
  void SetList(std::vector<st00_QUEST01> list) {
    SetCellData(std::move(list));
    ReloadData(true);
  }
};

// The list properties must be filled by the builder before UpdateContent runs; a list that is too
// short leaves its picture unchanged or hidden.
class ItemQuest : public ReuseScroller::BaseCell<st00_QUEST01> {
 public:
  platform::Ref<platform::Button> button;
  platform::Ref<platform::Text> lbTitle, lbContents, lbGold, lbProgress;
  platform::Ref<platform::Image> sprComplete, sprSpecialEvent, sprQuestMark, sprLabel, back;
  platform::Ref<platform::Slider> slider;
  std::vector<QuestKind> questKindList;
  st00_QUEST01 _info;
  // Quest codes whose progress is divided by 60 for display.
  TimeQuestData timeQuestData;
  std::vector<std::string> sprLabelList;    // 2 label sprites
  std::vector<std::string> sprQuestBGList;  // 0 in progress, 1 otherwise
  std::vector<std::string> sprSuccessList;  // 0 English, 1 Indonesian
  platform::Ref<PanelQuest> panel;

  void UpdateContent(const st00_QUEST01& info) override;
  void OnClick();
};

class QuestTab : public TabBase {
 public:
  platform::Ref<PanelQuest> target;
  void Start() override;
  void OnClickedStartEvent(int idx) override;
};

class PanelQuest : public Popup<R_00_SHOW_QUESTFRAME01> {
 public:
  // The value OnTabClick gives to the loading blocker while the new list is on its way.
  static constexpr float kBlockerSeconds = 10;

  platform::Ref<QuestListController> listController;
  // This list, tabEventList, tabList and l_TabProgressList_TMP run parallel to lTABLIST: one
  // index, one tab.
  std::vector<platform::Ref<platform::GameObject>> tabNewList;
  std::vector<st00_QUESTTAB01> lTABLIST;
  // The server's tab number, not a list position; -1 until a record marks a tab as current.
  int m_currentTabIdx = -1;
  std::vector<platform::Ref<platform::SkeletonGraphic>> tabEventList;
  std::vector<platform::Ref<platform::Button>> tabList;
  std::vector<platform::Ref<platform::RichTextLabel>> l_TabProgressList_TMP;
  platform::Ref<platform::RichTextLabel> l_GuideText;
  platform::Ref<QuestTab> tab;

  PanelQuest();
  void Initialize(R_00_SHOW_QUESTFRAME01 info) override;
  void TabUpdate(const std::vector<st00_QUESTTAB01>& list);
  void OnTabClick(int idx);
  void UpdateQuestList(const R_00_REF_QUESTLIST01& info);
  void QuestRequest();
  void ReceiveReward(const R_00_SUCC_QUESTREWARD01& info);
  void OnClose() { PopupClose(); }
  int GetCurrentTabIdx() const { return m_currentTabIdx; }
};

// Builds the popup "Quest" under parent.
platform::GameObject* BuildQuestPopup(platform::Transform* parent);
