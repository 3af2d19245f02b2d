#include "minigames/highlow/HighLowMyBet.h"

#include <algorithm>

#include "core/CoreHooks.h"
#include "core/NumberUtil.h"
#include "minigames/ForwardCanvasManager.h"
#include "minigames/MiniGameEvents.h"
#include "minigames/highlow/HighLowGame.h"
#include "minigames/highlow/HighLowReq.h"
#include "shell/ticker/MessageScroll.h"

void HighLowMyBet::Initialize(const std::vector<st00_BUTTONSET>& buttonInfo, std::int32_t betpos, std::int32_t step) {
  Clear();
  betGoldList.assign(betButtonIndex.size(), 0);
  _betPos = betpos;
  if (auto* front = ForwardCanvasManager::Instance()) front->SetBetPos(betpos);
  const bool open = step == static_cast<std::int32_t>(EHighLowStep::IS_BET) ||
                    step == static_cast<std::int32_t>(EHighLowStep::IS_BET_WAIT);
  if (open && betpos != 0) {
    if (setSideButton) setSideButton(betpos);
  } else if (setButtons) {
    setButtons(open);
  }
  minLimitBet = std::numeric_limits<std::int64_t>::max();
  for (const st00_BUTTONSET& entry : buttonInfo) {
    auto it = std::find(betButtonIndex.begin(), betButtonIndex.end(), entry.nINDEX);
    if (it == betButtonIndex.end()) continue;  // no chip button for this entry
    const auto i = static_cast<std::size_t>(it - betButtonIndex.begin());
    const std::int64_t value = entry.stMONEY.ToInt64();
    betGoldList[i] = value;
    if (i < betLabelList.size() && betLabelList[i]) betLabelList[i]->text = NumberUtil::ToNumberString(value);
    minLimitBet = std::min(minLimitBet, value);
  }
}

void HighLowMyBet::OnClick(std::size_t idx) {
  if (HighLowGame::myGold < minLimitBet && currentGold == 0) {
    MessageScroll::PushMessage(CoreHooks::Text("MINIGAME_OVER_GOLD"), 5, true, 0);
    return;
  }
  if (idx >= betGoldList.size()) return;
  currentGold = std::min(currentGold + betGoldList[idx], HighLowGame::myGold);
  if (currentGoldLabel) currentGoldLabel->text = NumberUtil::ToNumberString(currentGold);
}

void HighLowMyBet::OnBetting(std::int32_t betPos) {
  if (currentGold == 0 || m_lock) return;
  m_lock = true;
  StartCoroutine(Unlock());
  HighLowReq::Bet(betPos, currentGold);
  _betPos = betPos;
  if (auto* front = ForwardCanvasManager::Instance()) front->SetBetPos(betPos);
  if (setSideButton) setSideButton(betPos);
  Clear();
}

platform::Routine HighLowMyBet::Unlock() {
  co_await platform::WaitForSeconds{betCoolTime};
  m_lock = false;
}

void HighLowMyBet::Clear() {
  currentGold = 0;
  if (currentGoldLabel) currentGoldLabel->text = "0";
}
