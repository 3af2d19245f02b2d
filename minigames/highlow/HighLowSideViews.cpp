/*
 * Fills the popup's side panels from the server's records and keeps the little state they need
 * between messages. The row of recent results and the result board take a whole list through Init,
 * then single results from HighLowGame::onHistoryAdd while they are enabled, and both drop a game
 * index that is not above their newest. The live bet list keeps a running total per side, which
 * its rows read back through their parent pointer to light their lamps. The tab selector sends the
 * requests for the data of the tab it opens.
 */
#include "minigames/highlow/HighLowSideViews.h"

#include <algorithm>

#include "comm/web/ImageCaches.h"
#include "core/CoreHooks.h"
#include "core/DBManager.h"
#include "core/NumberUtil.h"
#include "core/cGlobalInfos.h"
#include "wire/lobby/ProfileMessages.h"
#include "minigames/highlow/HighLowGame.h"
#include "minigames/highlow/HighLowPacketHandler.h"
#include "minigames/highlow/HighLowPad.h"
#include "minigames/highlow/HighLowReq.h"
#include "platform/services/Prefs.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"

using platform::Vector3;

namespace {

// Keys of the stored settings: under a changed key the player's choice is no longer found, and the
// tab falls back to 1 and the chat setting to 0.
constexpr const char* kTabSetting = "HighLowRankHistory";
constexpr const char* kChatSetting = "HighLowChat";

// The sides split between 10 and 11. A score of 0 would count as low, so both Push methods turn it
// away before it gets here.
bool IsLow(std::int32_t score) { return score < 11; }

// Empty while the player's info is not loaded; the bet list then marks no row as the player's own.
std::string OwnNick() {
  return cGlobalInfos::_g_pacMainMyInfo ? cGlobalInfos::_g_pacMainMyInfo->szNICK : std::string();
}

std::string N0(std::int64_t v) { return NumberUtil::ToNumberString(v); }

}  // namespace

void HistoryAddListener::Subscribe(std::function<void(const R_00_DS_RESULT_DICE&)> push) {
  // The flag keeps one registration per listener: a second add would overwrite token_, and the
  // first could no longer be removed.
  if (subscribed_) return;
  subscribed_ = true;
  token_ = HighLowGame::onHistoryAdd.Add(std::move(push));
}

// The panels' callbacks capture their own pointer, so this has to run before the panel goes away.
// Calling it twice does no harm.
void HistoryAddListener::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  HighLowGame::onHistoryAdd.Remove(static_cast<int>(token_));
}

// ---- the row of recent results ------------------------------------------------------

void HighLowMiniHistory::Start() {
  // Remembers the place of each slot, not of each chip, because the chips change slots with every
  // result. Shift does nothing until these places are known.
  positionList.clear();
  for (auto& c : chip) positionList.push_back(c ? c->transform()->localPosition() : Vector3{});
}

void HighLowMiniHistory::OnEnable() {
  listener_.Subscribe([this](const R_00_DS_RESULT_DICE& r) { Push(r); });
}

void HighLowMiniHistory::OnDisable() { listener_.Unsubscribe(); }

// Reverses the caller's record in place. _info must hold the newest game first, so the list has to
// arrive with the newest last. HighLowHistory::Init needs the opposite order, which is what this
// call leaves behind when the same record is handed on to it.
void HighLowMiniHistory::Init(R_00_DS_HISTORY& rec) {
  std::reverse(rec.lHISTORYS.begin(), rec.lHISTORYS.end());
  const std::size_t n = std::min(lbResult.size(), rec.lHISTORYS.size());
  std::vector<std::int32_t> results;
  for (std::size_t i = n; i-- > 0;) results.push_back(rec.lHISTORYS[i].nSCORE);
  Initialize(results);
  for (const st00_DS_HISTORY& h : rec.lHISTORYS) _info.push_back(h.stGAME_IDX);
}

void HighLowMiniHistory::Initialize(const std::vector<std::int32_t>& results) {
  // A history shorter than the row fills its newest slots, so the row still
  // ends with the newest result.
  const std::size_t slots = std::min(chip.size(), lbResult.size());
  const std::size_t count = std::min(slots, results.size());
  // With 10 slots and 4 results, first is 6: slots 6 to 9 are written and 0 to 5 keep what they
  // showed.
  const std::size_t first = slots - count;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = first + k;
    if (chip[i]) chip[i]->sprite = IsLow(results[k]) ? lowChip : highChip;
    if (lbResult[i]) lbResult[i]->text = std::to_string(results[k]);
  }
}

// Tells by address, not by content, whether the row's newest entry came from this very object.
// Once that object is freed the lock gives null and the answer is false.
bool HighLowMiniHistory::Holds(const R_00_DS_RESULT_DICE* result) const {
  const auto source = newestSource_.lock();
  return result && source.get() == result;
}

void HighLowMiniHistory::Push(const R_00_DS_RESULT_DICE& result) {
  if (result.nSCORE == 0) return;
  // A result before any history is the first entry.
  if (!_info.empty() && result.stGAME_IDX.ToInt64() <= _info.front().ToInt64()) return;
  // The oldest index leaves as the new one enters at the front, so the length stays the same; an
  // empty list just grows to one.
  if (!_info.empty()) _info.pop_back();
  _info.insert(_info.begin(), result.stGAME_IDX);
  const auto& last = HighLowPacketHandler::lastDiceResult;
  // Only the shared last result can be tracked. A result passed in as a separate copy leaves the
  // pointer empty, and Holds then denies it.
  newestSource_ = last && last.get() == &result ? std::weak_ptr<R_00_DS_RESULT_DICE>(last)
                                                : std::weak_ptr<R_00_DS_RESULT_DICE>();
  StartCoroutine(Shift(result.nSCORE));
}

// Reuses the oldest chip for the new result: it fades out at the front, the others move one slot
// down in turn, and it reappears in the last slot. The score comes by value because the routine
// outlives the message.
platform::Routine HighLowMiniHistory::Shift(std::int32_t score) {
  const std::size_t k = std::min(chip.size(), lbResult.size());
  if (k == 0 || positionList.size() < k) co_return;
  platform::Ref<platform::Image> taken = chip.front();
  platform::Ref<platform::Text> takenLabel = lbResult.front();
  if (taken) {
    CC::AlphaTween(taken.get(), 0, 1.0f, true);
    taken->sprite = IsLow(score) ? lowChip : highChip;
  }
  if (takenLabel) takenLabel->text = std::to_string(score);
  if (spineEff) {
    const bool newestLow = chip.back() && chip.back()->sprite == lowChip;
    spineEff->AnimationState().SetAnimation(0, newestLow ? "tai" : "xiu", false);
  }
  // The pointer is fetched afresh after each wait, since a chip may be gone by then. The last chip
  // in this loop was the newest until now, so it also shrinks to the normal size.
  for (std::size_t i = 1; i < k; ++i) {
    co_await platform::WaitForSeconds{waitTime};
    if (platform::Image* c = chip[i].get()) {
      CC::MoveLocal(c, positionList[i - 1], TimeContainer(moveTime));
      if (i == k - 1) CC::Scale(c, Vector3{normalScale, normalScale, 1}, TimeContainer(moveTime));
    }
  }
  co_await platform::WaitForSeconds{waitTime};
  // The new chip appears after k waits and half a second: with 16 chips and a waitTime of 0.1 that
  // is 2.1 seconds.
  co_await platform::WaitForSeconds{0.5f};
  if (platform::Image* c = taken.get()) {
    c->transform()->SetLocalPosition(positionList[k - 1]);
    c->transform()->SetLocalScale({1.6f, 1.6f, 1});
    CC::AlphaTween(c, 1, moveTime, true);
    CC::Scale(c, Vector3{firstScale, firstScale, 1}, TimeContainer(moveTime));
  }
  // Brings the arrays back in line with the slots: A, B, C becomes B, C, A, so that the front is
  // again the oldest chip. The sizes are checked again because the waits lie between.
  if (chip.size() >= k && lbResult.size() >= k) {
    std::rotate(chip.begin(), chip.begin() + 1, chip.begin() + static_cast<std::ptrdiff_t>(k));
    std::rotate(lbResult.begin(), lbResult.begin() + 1, lbResult.begin() + static_cast<std::ptrdiff_t>(k));
  }
}

// Fills the row with the scores 1 to 16, which cross from low to high between 10 and 11.
void HighLowMiniHistory::TestInit() {
  std::vector<std::int32_t> results;
  for (std::int32_t s = 1; s <= 16; ++s) results.push_back(s);
  Initialize(results);
}

// ---- the result board ------------------------------------------------------------------

void HighLowHistory::OnEnable() {
  listener_.Subscribe([this](const R_00_DS_RESULT_DICE& r) { Push(r); });
}

void HighLowHistory::OnDisable() { listener_.Unsubscribe(); }

// Also reverses the record in place. Here the newest game must end up at the back, where Push
// compares and appends.
void HighLowHistory::Init(R_00_DS_HISTORY& rec) {
  std::reverse(rec.lHISTORYS.begin(), rec.lHISTORYS.end());
  history.clear();
  for (const st00_DS_HISTORY& h : rec.lHISTORYS) history.push_back(h);
  UpdateView();
}

void HighLowHistory::Push(const R_00_DS_RESULT_DICE& i) {
  if (i.nSCORE == 0) return;
  // A repeated or late result has an index no higher than the last entry's and is ignored, so the
  // board stays in game order.
  if (!history.empty() && i.stGAME_IDX.ToInt64() <= history.back().stGAME_IDX.ToInt64()) return;
  st00_DS_HISTORY entry;
  entry.stGAME_IDX = i.stGAME_IDX;
  entry.nDICE1 = i.nDICE1;
  entry.nDICE2 = i.nDICE2;
  entry.nDICE3 = i.nDICE3;
  entry.nSCORE = i.nSCORE;
  entry.nWINTYPE = i.nWINTYPE;
  // The board keeps its length once full; a short history grows to the board.
  if (!history.empty() && history.size() >= itemList.size()) history.pop_front();
  history.push_back(entry);
  UpdateView();
}

void HighLowHistory::UpdateView() {
  // A routine cannot run on an inactive object, so a hidden board gets its sprites at once and a
  // visible one in a wave.
  const bool wave = gameObject()->activeInHierarchy();
  std::int32_t lows = 0, highs = 0;
  std::size_t i = 0;
  // Walks from the newest entry back, so item 0 is the newest and alone gets the highlighted
  // sprite. The low and high counts cover just the entries that have an item.
  for (auto it = history.rbegin(); it != history.rend() && i < itemList.size(); ++it, ++i) {
    const bool lowScore = IsLow(it->nSCORE);
    (lowScore ? lows : highs)++;
    std::string sprite = i == 0 ? (lowScore ? low_new : high_new) : (lowScore ? low : high);
    if (!itemList[i]) continue;
    // The delay adds the column and the row of a board ten items wide, so the wave runs
    // diagonally: item 23 waits 3 + 2 = 5 ticks, item 0 none.
    if (wave) StartCoroutine(SetLater(i, std::move(sprite), updateTickTime * static_cast<float>(i % 10 + i / 10)));
    else itemList[i]->sprite = std::move(sprite);
  }
  if (lbLowCount) lbLowCount->text = std::to_string(lows);
  if (lbHighCount) lbHighCount->text = std::to_string(highs);
}

platform::Routine HighLowHistory::SetLater(std::size_t item, std::string sprite, float delay) {
  if (delay > 0) co_await platform::WaitForSeconds{delay};
  if (item < itemList.size() && itemList[item]) itemList[item]->sprite = sprite;
}

// ---- the player's own bet results ------------------------------------------------------

void HighLowBetHistoryItem::UpdateContent(const st00_BET_RESULT_HIS& item) {
  if (gameIdx) gameIdx->text = "#" + std::to_string(item.stGAME_IDX.ToInt64());
  if (time) time->text = item.szDATE;
  const std::int64_t money = item.stRESULT_MONEY.ToInt64();
  if (gold) {
    if (money > 0) {
      // Only a gain gets its sign added here; a loss goes to N0 still negative.
      gold->text = "+" + N0(money);
      gold->color = plus;
    } else if (money < 0) {
      gold->text = N0(money);
      gold->color = minus;
    } else {
      gold->text = "0";
      gold->color = platform::Color::white();
    }
  }
  if (betPos) betPos->sprite = item.nWINTYPE == 1 ? low : high;
}

void HighLowBetHistoryController::OnEnable() { ReloadData(true); }

void HighLowBetHistoryController::OnMyHistory(const R_00_MINI_BET_RESULT_HIS& rec) {
  if (nolist) nolist->SetActive(rec.lHIS.empty());
  SetCellData(rec.lHIS);
}

// Adds the finished round to the list without asking the server. A round already listed, by the
// pad's game number, is not added twice.
void HighLowBetHistoryController::AddHistory(const R_00_DS_RESULT_MONEY& rec) {
  const std::int64_t game = pad ? pad->gameNumber : -1;
  for (const st00_BET_RESULT_HIS& h : cellData)
    if (h.stGAME_IDX.ToInt64() == game) return;
  std::int64_t amount = 0;
  // A loss is stored as a negative amount and a win as the payout less the stake: 198,000 back on
  // a stake of 100,000 gives 98,000. Other outcomes stay 0. The stake is the round's shared
  // amount, so this must run before that is cleared.
  if (rec.nWINLOSE == 2) amount = -rec.stRESULTMONEY.ToInt64();
  else if (rec.nWINLOSE == 1) amount = rec.stRESULTMONEY.ToInt64() - ::HighLowMainPad::betMoney;
  st00_BET_RESULT_HIS entry;
  entry.stGAME_IDX = st00_INT64::FromInt64(game);
  entry.szDATE = rec.szTIME;
  // The side comes from the last dice result, which must belong to the same round; with none
  // stored the entry counts as high.
  const auto& last = HighLowPacketHandler::lastDiceResult;
  entry.nWINTYPE = last && last->nSCORE < 11 ? 1 : 2;
  entry.stRESULT_MONEY = st00_INT64::FromInt64(amount);
  cellData.insert(cellData.begin(), entry);
  if (nolist) nolist->SetActive(false);
  ReloadData(false);
}

// ---- the live bet list -------------------------------------------------------------------

bool BetListItemInfo::IsBet() {
  // Once true the answer stays true. Until then it compares the opposite side's live total with
  // targetGold, strictly: a low bet with a target of 300 lights when the high side reaches 301.
  if (isBet || !parent) return isBet;
  const std::int64_t other = betPos == 1 ? parent->highAll : parent->lowAll;
  isBet = targetGold < other;
  return isBet;
}

void HighLowBetItem::UpdateContent(const BetListItemInfo& item) {
  // Works on a copy because IsBet stores its answer. The list's own data stays as it was, and the
  // next reload decides afresh from the current totals.
  _info = item;
  if (myPad) myPad->SetActive(item.isMe);
  if (bettingLamp) bettingLamp->sprite = _info.IsBet() ? onLamp : offLamp;
  if (time) time->text = item.time;
  if (highLow) {
    const bool highSide = item.betPos == 2;
    highLow->text = CoreHooks::Text(highSide ? "MINIGAME_DICE_HIGH" : "MINIGAME_DICE_LOW");
    // A light red, which reads over the list's dark back.
    highLow->color = highSide ? platform::Color(1, 0.4f, 0.4f, 1) : platform::Color::yellow();
  }
  if (nick) nick->text = item.nick;
  if (gold) gold->text = N0(item.gold);
}

void HighLowBetListController::Initialize(const R_00_DS_BETLIST& rec) {
  // A list holds the whole round: the totals start again, else a repeated
  // list would count the same bets twice and light the lamps wrongly.
  highAll = 0;
  lowAll = 0;
  const std::string me = OwnNick();
  std::vector<BetListItemInfo> list;
  for (const st00_DS_BETLIST& e : rec.lLIST) {
    BetListItemInfo info;
    info.gold = e.stBETMONEY.ToInt64();
    info.parent = this;
    info.time = e.szTIME;
    info.nick = e.szNICK;
    info.betPos = e.nBETPOS;
    info.isBet = e.nIN_BETTING == 1;
    info.order = e.nORDER;
    // Without the check for an empty name, an entry with an empty nick would pass as the player's
    // own.
    info.isMe = !me.empty() && e.szNICK == me;
    (e.nBETPOS == 1 ? lowAll : highAll) += info.gold;
    info.targetGold = e.nBETPOS == 1 ? highAll : lowAll;
    list.push_back(std::move(info));
  }
  SetCellData(std::move(list));
  ScrollToBottom();
}

void HighLowBetListController::AddBetting(const R_00_DS_OTHERBET& bet) {
  const std::string me = OwnNick();
  for (const st00_DS_BET& e : bet.lBET) {
    BetListItemInfo info;
    info.gold = e.stBETMONEY.ToInt64();
    info.parent = this;
    info.time = e.szBETTIME;
    info.nick = e.szNICK;
    info.betPos = e.nBETPOS;
    info.order = e.nORDER;
    info.isMe = !me.empty() && e.szNICK == me;
    // A reference, so that the addition below reaches the member total. The comparison and
    // targetGold need the total before this bet: with low at 300 and high at 500, a low bet of 400
    // is lit, keeps target 300 and raises low to 700. A further low bet then waits until high
    // passes 700.
    std::int64_t& own = e.nBETPOS == 1 ? lowAll : highAll;
    const std::int64_t other = e.nBETPOS == 1 ? highAll : lowAll;
    info.isBet = own < other;
    info.targetGold = own;
    own += info.gold;
    cellData.push_back(std::move(info));
  }
  ReloadData(false);
  // While isControl is set, new bets leave the scroll position alone. Clear resets it, so the next
  // round follows the newest bet again.
  if (!isControl) ScrollToBottom();
}

void HighLowBetListController::Clear() {
  highAll = 0;
  lowAll = 0;
  isControl = false;
  SetCellData({});
}

void HighLowBetListController::ScrollToBottom() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0);
}

// ---- the ranking ---------------------------------------------------------------------------

void HighLowRanking::UpdateRank(const R_00_DS_RANK& rec) {
  // The number of images sets the number of places shown; the other lists may be shorter, and a
  // missing label or photo is skipped. Places beyond the ranking are hidden and emptied, so no
  // earlier entry stays visible.
  for (std::size_t i = 0; i < imageList.size(); ++i) {
    platform::Image* image = imageList[i].get();
    platform::Text* nick = i < nickList.size() ? nickList[i].get() : nullptr;
    platform::Text* gold = i < goldList.size() ? goldList[i].get() : nullptr;
    if (i >= rec.lRANKS.size()) {
      if (image) image->gameObject()->SetActive(false);
      if (nick) nick->text.clear();
      if (gold) gold->text.clear();
      continue;
    }
    const st00_DS_RANK& r = rec.lRANKS[i];
    platform::RawImage* photo = i < photoList.size() ? photoList[i].get() : nullptr;
    // The old photo goes first, else it would stand beside the new nick until the next one loads,
    // or for good if there is none.
    if (photo) {
      photo->texture.reset();
      photo->gameObject()->SetActive(false);
    }
    if (image) {
      image->gameObject()->SetActive(true);
      DBManager* db = DBManager::Instance();
      image->sprite = db ? db->GetDefaultSprite(0, r.szNICK) : std::string();
    }
    // The photo comes through the shared cache; a failed load leaves the avatar.
    if (TavriImageCache* cache = TavriImageCache::Instance(); cache && photo && !r.szPHOTO.empty()) {
      // The load may finish after the popup is gone, so the callback holds a Ref it can test
      // instead of the raw pointer.
      platform::Ref<platform::RawImage> slot(photo);
      cache->LoadTexture(
          r.szPHOTO, EPhotoType::Profile,
          [slot](const TexturePtr& texture) {
            if (!slot || !texture) return;
            slot->texture = texture;
            slot->gameObject()->SetActive(true);
          },
          [] {}, false, true);
    }
    if (nick) nick->text = r.szNICK;
    if (gold) gold->text = N0(r.stBETMONEY.ToInt64());
  }
}

// ---- the tabs and the chat panel's state ----------------------------------------------

void HighLowRankHistorySelector::Start() { Set(platform::Prefs::GetInt(kTabSetting, 1)); }

// Stores the choice, shows its panel and disables the button of the open tab, so that only the
// other one can be pressed. Each call also requests fresh data, including the one from Start.
void HighLowRankHistorySelector::Set(std::int32_t menu) {
  platform::Prefs::SetInt(kTabSetting, menu);
  if (history) history->SetActive(menu == 1);
  if (rank) rank->SetActive(menu == 2);
  if (historyButton) historyButton->SetInteractable(menu == 2);
  if (rankButton) rankButton->SetInteractable(menu == 1);
  if (menu == 1) {
    HighLowReq::History();
    HighLowReq::BetResultHistory();
  } else if (menu == 2) {
    HighLowReq::Rank();
  }
}

void HighLowChatBtnSet::Start() {
  // Only a stored 1 swaps the panel for its open button; otherwise both stay as they were built.
  if (platform::Prefs::GetInt(kChatSetting, 0) != 1) return;
  if (openBtn) openBtn->SetActive(true);
  if (chatPanel) chatPanel->SetActive(false);
}

void HighLowChatBtnSet::CloseChatBtn() {
  // Flips the stored value between 0 and 1 and moves nothing on screen, so it has to be called
  // exactly once per change of the panel.
  platform::Prefs::SetInt(kChatSetting, 1 - platform::Prefs::GetInt(kChatSetting, 0));
}
