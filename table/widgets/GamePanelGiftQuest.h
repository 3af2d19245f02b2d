#pragma once
// The gift and quest side panel of the table: the player's gifts and quests,
// collected with one press, on a side menu that slides in by its handle. The
// server sends the lists (129, 128), the counts behind the "new" marks (137)
// and the bonus balance; collecting updates the list at once.

#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "lobby/quest/TimeQuestData.h"
#include "shell/list/ReuseScroller.h"
#include "wire/room/RoomRecords.h"

namespace platform {
class Button;
class SideMenu;
class Text;
}  // namespace platform

struct R_ID_RECLIST_GIFT;
struct R_ID_RECLIST_QUEST;
struct R_ID_REWORD_COUNT;

class GameGiftItem : public ReuseScroller::BaseCell<stID_GIFTDATA> {
 public:
  platform::Ref<platform::Text> text, gold;
  platform::Ref<platform::Button> btReceive;
  stID_GIFTDATA _data;

  void UpdateContent(const stID_GIFTDATA& item) override;
  void OnReceive();
  void TestReceive();
};

class GameQuestItem : public ReuseScroller::BaseCell<stID_QUEST> {
 public:
  platform::Ref<platform::Text> text, gold, progress;
  platform::Ref<platform::GameObject> idle, complete, receive;
  const TimeQuestData* timeQuestData = nullptr;
  stID_QUEST _data;

  void UpdateContent(const stID_QUEST& item) override;
  void OnReceive();
  void TestReceive();
};

class GameGiftController : public ReuseScroller::BaseController<stID_GIFTDATA> {};
class GameQuestController : public ReuseScroller::BaseController<stID_QUEST> {};

class GamePanelGiftQuest : public ResourceItemBase {
 public:
  platform::Ref<platform::SideMenu> sideMenu;
  platform::Ref<platform::GameObject> main;
  platform::Ref<GameGiftController> giftScroll;
  platform::Ref<GameQuestController> questScroll;
  platform::Ref<platform::Button> tabGift, tabQuest;
  platform::Ref<platform::GameObject> allNew, giftNew, questNew;
  platform::Ref<platform::Text> subGold;
  platform::Ref<platform::GameObject> loading, noGift;
  int giftTabIdx = 16;
  int questTabIdx = 15;
  float coolTime = 0;
  int prevGiftCount = 0;
  int prevQuestCount = 0;
  TimeQuestData timeQuestData;

  GamePanelGiftQuest() { id = "QGPanel"; }
  static GamePanelGiftQuest* Find();

  void Update() override;

  void Open();
  void ReqTab(int tab);
  void SetupGift(const R_ID_RECLIST_GIFT& rec);
  void SetupQuest(const R_ID_RECLIST_QUEST& rec);
  void UpdateCount(const R_ID_REWORD_COUNT& rec);
  void UpdateSubMoney(std::int64_t money);
  void ReOrderQuest();
  bool CheckOpen() const;
  void onHandleBtnClicked();
  void onStateSelected();

  // Removes the first gift with that id and rebuilds the list.
  void RemoveGift(const stINT64& giftIdx);
  // Marks the quest collected and sorts the list again.
  void MarkQuestCollected(const std::string& questCode);

  static platform::Template MakeTemplate();

 private:
  void SetupTab(bool gift);
  bool GiftTabShown() const;
  bool QuestTabShown() const;
  void ApplyTabs(const std::vector<stBUTTONSET>& tabs);
  static void Sort(std::vector<stID_QUEST>& quests);
};
