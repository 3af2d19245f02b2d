#pragma once
// One side's view of the player's bet on the high-low pad: the accepted amount
// and the booked amount, changed one queued server answer at a time.
#include <cstdint>
#include <deque>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"
#include "platform/ui/RichText.h"

class HighLowBetWaitMsg;

class HighLowBettingView : public platform::Behaviour {
 public:
  struct BetInfo {
    std::int64_t bet = 0;
    std::int64_t book = 0;
    bool isAdd = false;  // a new bet when set, an absolute change when clear
  };
  platform::Ref<platform::Text> lbBet, lbBook;
  platform::Ref<HighLowBetWaitMsg> betWaitMsg;
  std::int64_t _currentBet = 0, _currentBook = 0;
  platform::Color goldColor{1, 0.84f, 0.2f, 1};
  float tweenTime = 0.2f;
  float delay = 0.5f;
  float addWaitTime = 0.6f;
  std::deque<BetInfo> m_betQ;

  void Start() override;
  // The amounts at opening; a bet that is only booked shows the wait text.
  void SetBetInfo(std::int64_t bet, std::int64_t book);
  void AddBetInfo(std::int64_t total, std::int64_t book) { m_betQ.push_back({total - book, book, true}); }
  void ChangeBetInfo(std::int64_t bet, std::int64_t book) { m_betQ.push_back({bet, book, false}); }
  void Clear();
  std::int64_t GetCurrentBet() const { return _currentBet; }

 private:
  platform::Routine Run();
  void ShowBet(std::int64_t bet, std::int64_t book);
};
