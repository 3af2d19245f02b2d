#pragma once
// The high-low bet panel: the chip values from the server, the amount being
// prepared, the round's minimum, and sending a bet on a side with a short lock.
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Curves.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "wire/lobby/LobbyRecords.h"

class HighLowMyBet : public platform::Behaviour {
 public:
  platform::Ref<platform::Text> currentGoldLabel;
  std::int64_t currentGold = 0;
  std::vector<platform::Ref<platform::Text>> betLabelList;  // one per chip button
  std::vector<std::int32_t> betButtonIndex;                  // each chip button's server index
  std::vector<std::int64_t> betGoldList;                     // each chip button's value; 0 without a server entry
  std::int64_t minLimitBet = std::numeric_limits<std::int64_t>::max();
  std::int32_t _betPos = 0;  // the side bet on this round: 0 none, 1 low, 2 high
  bool m_lock = false;
  float betCoolTime = 1;
  platform::Ref<platform::Image> betOver;  // flashed while the amount changes
  platform::Color goldColor{1, 0.84f, 0.2f, 1};
  platform::AnimationCurve curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
  platform::AnimationCurve moveCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float betTweenTime = 0.2f;
  platform::Vector2 activePosition, hidePosition;  // the panel's slide, as layout positions
  // The side button's press effect.
  std::function<void(bool low)> betEffect;
  // Which buttons may be pressed: all, none, or only the side of a bet.
  std::function<void(bool enable)> setButtons;
  std::function<void(std::int32_t side)> setSideButton;

  void Initialize(const std::vector<st00_BUTTONSET>& buttonInfo, std::int32_t betpos, std::int32_t step);
  void OnClick(std::size_t idx);
  void OnBetting(std::int32_t betPos);
  // Slides the panel in or out while bets are open or just closed.
  void OnOff(bool isOn);
  void Clear();

 private:
  platform::Routine Unlock();
  platform::Routine GoldEffect();
  platform::Coroutine coGoldRoutine, coGoldColor, coGoldLabel, coBetOver;
};
