#pragma once
// The high-low popup's side views: the row of recent results, the result
// board with its high and low counts, the player's own bet results, the live
// list of the round's bets, the ranking of the round's biggest bettors, the
// history-or-ranking tabs and the mini chat's remembered state.
//
// Every text a peer chose (nicks) goes into plain labels with rich text off,
// so it shows exactly as sent.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "minigames/MiniGameMessages.h"
#include "minigames/highlow/HighLowMessages.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/list/ReuseScroller.h"

namespace HighLow {
class HighLowMainPad;
}

// A view's subscription to HighLowGame::onHistoryAdd while it is enabled.
class HistoryAddListener {
 public:
  void Subscribe(std::function<void(const R_00_DS_RESULT_DICE&)> push);
  void Unsubscribe();

 private:
  std::size_t token_ = 0;
  bool subscribed_ = false;
};

// The row of recent results on the pad: slot 0 is the oldest, the last the newest.
class HighLowMiniHistory : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::Image>> chip;
  std::vector<platform::Ref<platform::Text>> lbResult;
  std::vector<platform::Vector3> positionList;
  std::string lowChip = "hl_chip_low", highChip = "hl_chip_high";
  platform::Ref<platform::SkeletonGraphic> spineEff;
  std::vector<st00_INT64> _info;  // game indexes of known results, newest first
  float waitTime = 0.1f, moveTime = 0.3f, firstScale = 1.44f, normalScale = 1.2f;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // The history message, its list reversed in place (the board reads it next).
  void Init(R_00_DS_HISTORY& rec);
  void Initialize(const std::vector<std::int32_t>& results);
  void Push(const R_00_DS_RESULT_DICE& result);
  const std::vector<st00_INT64>& GetInfoIdxList() const { return _info; }
  // True when the newest index came from this very result message.
  bool Holds(const R_00_DS_RESULT_DICE* result) const;
  void TestInit();

 private:
  platform::Routine Shift(std::int32_t score);
  std::weak_ptr<R_00_DS_RESULT_DICE> newestSource_;
  HistoryAddListener listener_;
};

// The result board: item 0 is the newest result.
class HighLowHistory : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::Image>> itemList;
  platform::Ref<platform::Text> lbHighCount, lbLowCount;
  std::string high = "hl_board_high", low = "hl_board_low", high_new = "hl_board_high_new",
              low_new = "hl_board_low_new";
  float updateTickTime = 0.01f;
  std::deque<st00_DS_HISTORY> history;  // front the oldest, back the newest

  void OnEnable() override;
  void OnDisable() override;
  void Init(R_00_DS_HISTORY& rec);
  void Push(const R_00_DS_RESULT_DICE& i);
  void UpdateView();
  void OnClose() {}

 private:
  platform::Routine SetLater(std::size_t item, std::string sprite, float delay);
  HistoryAddListener listener_;
};

class HighLowBetHistoryItem : public ReuseScroller::BaseCell<st00_BET_RESULT_HIS> {
 public:
  platform::Ref<platform::Text> gameIdx, time, gold;
  platform::Ref<platform::Image> betPos;
  std::string high = "hl_hist_high", low = "hl_hist_low";
  platform::Color plus = platform::Color(1, 0.84f, 0.2f, 1), minus = platform::Color(1, 0.3f, 0.3f, 1);
  void UpdateContent(const st00_BET_RESULT_HIS& item) override;
};

class HighLowBetHistoryController : public ReuseScroller::BaseController<st00_BET_RESULT_HIS> {
 public:
  platform::Ref<platform::GameObject> nolist;
  platform::Ref<HighLow::HighLowMainPad> pad;

  void OnEnable() override;
  void OnMyHistory(const R_00_MINI_BET_RESULT_HIS& rec);
  void AddHistory(const R_00_DS_RESULT_MONEY& rec);
};

class HighLowBetListController;

struct BetListItemInfo {
  std::int64_t gold = 0;
  HighLowBetListController* parent = nullptr;
  std::string time, nick;
  std::int32_t betPos = 0;  // 1 low, 2 high
  std::int32_t order = 0;
  bool isBet = false;  // the bet is in play
  bool isMe = false;
  std::int64_t targetGold = 0;  // in play once the other side's total passes it
  // In play, or, once the other side's total has passed targetGold, from then on.
  bool IsBet();
};

class HighLowBetItem : public ReuseScroller::BaseCell<BetListItemInfo> {
 public:
  platform::Ref<platform::Image> bettingLamp;
  platform::Ref<platform::GameObject> myPad;
  std::string onLamp = "hl_lamp_on", offLamp = "hl_lamp_off";
  platform::Ref<platform::Text> time, highLow, nick, gold;
  BetListItemInfo _info;
  void UpdateContent(const BetListItemInfo& item) override;
};

class HighLowBetListController : public ReuseScroller::BaseController<BetListItemInfo>,
                                 public platform::IPointerDownHandler,
                                 public platform::IPointerUpHandler {
 public:
  std::int64_t highAll = 0, lowAll = 0;
  bool isControl = false;  // the player has touched the list: it stops following new bets

  void Initialize(const R_00_DS_BETLIST& rec);
  void AddBetting(const R_00_DS_OTHERBET& bet);
  void Clear();
  void OnClose() {}
  void TestReload(bool bIsReset) { ReloadData(bIsReset); }
  void OnPointerDown(platform::PointerEventData&) override { isControl = true; }
  void OnPointerUp(platform::PointerEventData&) override {}

 private:
  void ScrollToBottom();
};

class HighLowRanking : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::Image>> imageList;     // the default avatar of each slot
  std::vector<platform::Ref<platform::RawImage>> photoList;  // each slot's loaded photo, over its avatar
  std::vector<platform::Ref<platform::Text>> nickList, goldList;
  void UpdateRank(const R_00_DS_RANK& rec);
};

class HighLowRankHistorySelector : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> history, rank;
  platform::Ref<platform::Button> historyButton, rankButton;
  void Start() override;
  void Set(std::int32_t menu);
};

class HighLowChatBtnSet : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> openBtn, chatPanel;
  void Start() override;
  void CloseChatBtn();
};
