/*
 * Builds up a bet from chip presses and sends it. Initialize loads the chip values and the side
 * already bet on, OnClick adds chips to currentGold up to HighLowGame::myGold, and OnBetting sends
 * that amount, remembers the side and clears the panel. _betPos outlives Clear, so OnOff can still
 * limit the buttons to the chosen side.
 */
#include "minigames/highlow/HighLowMyBet.h"

#include <algorithm>

#include "core/CoreHooks.h"
#include "core/NumberUtil.h"
#include "minigames/ForwardCanvasManager.h"
#include "minigames/MiniGameEvents.h"
#include "minigames/highlow/HighLowGame.h"
#include "minigames/highlow/HighLowReq.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "shell/sound/Sound.h"
#include "shell/ticker/MessageScroll.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"

namespace {
void Play(const char* key) {
  if (Sound* sound = Sound::Instance()) sound->EffPlay(key, 1);
}
}  // namespace

void HighLowMyBet::Initialize(const std::vector<st00_BUTTONSET>& buttonInfo, std::int32_t betpos, std::int32_t step) {
  Clear();
  // Sized to the buttons, not to the server's list, so a button without an entry stays at 0 and
  // adds nothing.
  betGoldList.assign(betButtonIndex.size(), 0);
  _betPos = betpos;
  if (auto* front = ForwardCanvasManager::Instance()) front->SetBetPos(betpos);
  const bool open = step == static_cast<std::int32_t>(EHighLowStep::IS_BET) ||
                    step == static_cast<std::int32_t>(EHighLowStep::IS_BET_WAIT);
  // While betting is open, an earlier bet leaves only its own side usable; without one, both sides
  // follow the open state.
  if (open && betpos != 0) {
    if (setSideButton) setSideButton(betpos);
  } else if (setButtons) {
    setButtons(open);
  }
  // Starts at the maximum so that the first matching entry replaces it: 5000 and 1000 give 1000.
  // With no matching entry it stays there.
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
  // Warns only when nothing is prepared yet: with a lowest chip of 1000 and 800 gold, the first
  // press ends here.
  if (HighLowGame::myGold < minLimitBet && currentGold == 0) {
    MessageScroll::PushMessage(CoreHooks::Text("MINIGAME_OVER_GOLD"), 5, true, 0);
    return;
  }
  if (idx >= betGoldList.size()) return;
  const std::int64_t before = currentGold;
  // Capped at the gold in hand: 10000 prepared plus a 5000 chip with 12000 gold gives 12000. If
  // the gold has since fallen below the prepared amount, the press lowers it.
  currentGold = std::min(currentGold + betGoldList[idx], HighLowGame::myGold);
  if (currentGold == before) return;
  StopCoroutine(coGoldRoutine);
  coGoldRoutine = StartCoroutine(GoldEffect());
}

platform::Routine HighLowMyBet::GoldEffect() {
  if (betOver) coBetOver = CC::AlphaTween(betOver.get(), 1, TimeContainer(betTweenTime), false, curve);
  if (currentGoldLabel) coGoldLabel = CC::NumberTween(currentGoldLabel.get(), currentGold, TimeContainer(0.2f));
  // The flash rises and the number runs during this wait; the gold colour and the fade back start
  // after it.
  co_await platform::WaitForSeconds{betTweenTime};
  if (currentGold != 0 && currentGoldLabel)
    coGoldColor = CC::ColorTween(currentGoldLabel.get(), goldColor, TimeContainer(betTweenTime), false, curve);
  if (betOver) coBetOver = CC::AlphaTween(betOver.get(), 0, TimeContainer(betTweenTime));
}

void HighLowMyBet::OnBetting(std::int32_t betPos) {
  if (currentGold == 0 || m_lock) return;
  // Set before sending, so a second press within betCoolTime returns above without another
  // request.
  m_lock = true;
  StartCoroutine(Unlock());
  Play("HL_Betting");
  // The amount has to be read before the Clear at the end, which zeroes it.
  HighLowReq::Bet(betPos, currentGold);
  _betPos = betPos;
  if (auto* front = ForwardCanvasManager::Instance()) front->SetBetPos(betPos);
  if (setSideButton) setSideButton(betPos);
  if (betEffect) betEffect(betPos == 1);
  Clear();
}

void HighLowMyBet::OnOff(bool isOn) {
  Play("MoveBTN");
  if (HighLowGame::step < static_cast<std::int32_t>(EHighLowStep::IS_BET) ||
      HighLowGame::step > static_cast<std::int32_t>(EHighLowStep::IS_BET_END))
    return;
  // This blanket pass must come before the side rule below, or it would overwrite the limit to one
  // side.
  for (platform::Selectable* b : gameObject()->GetComponentsInChildren<platform::Selectable>(true))
    b->SetInteractable(isOn);
  if (_betPos != 0) {
    if (setSideButton) setSideButton(_betPos);
  } else if (setButtons) {
    setButtons(true);
  }
  CC::MoveUI(this, isOn ? hidePosition : activePosition, isOn ? activePosition : hidePosition, TimeContainer(0.5f),
             moveCurve);
}

// Clear does not stop this routine, so the lock still opens although OnBetting calls Clear right
// after starting it.
platform::Routine HighLowMyBet::Unlock() {
  co_await platform::WaitForSeconds{betCoolTime};
  m_lock = false;
}

void HighLowMyBet::Clear() {
  // The amount effects stop: their tweens run on the label and the flash.
  StopCoroutine(coGoldRoutine);
  // The routine is stopped before the tweens, since it could otherwise start new ones after its
  // wait. The text and colour are reset last, so no running tween overwrites them.
  if (currentGoldLabel) currentGoldLabel->StopAllCoroutines();
  if (betOver) {
    betOver->StopAllCoroutines();
    UGUIUtil::SetAlpha(betOver.get(), 0);
  }
  currentGold = 0;
  if (currentGoldLabel) {
    currentGoldLabel->text = std::string("0");
    currentGoldLabel->color = platform::Color::white();
  }
}
