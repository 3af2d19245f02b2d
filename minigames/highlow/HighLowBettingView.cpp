#include "minigames/highlow/HighLowBettingView.h"

#include "core/CoreHooks.h"
#include "core/NumberUtil.h"
#include "minigames/highlow/HighLowGame.h"

void HighLowBettingView::Start() { StartCoroutine(Run()); }

void HighLowBettingView::ShowBet(std::int64_t bet, std::int64_t book) {
  if (lbBet) lbBet->text = bet == 0 && book != 0 ? CoreHooks::Text("MINIGAME_BETING_WAIT") : NumberUtil::ToNumberString(bet);
  if (lbBook) lbBook->text = NumberUtil::ToNumberString(book);
}

void HighLowBettingView::SetBetInfo(std::int64_t bet, std::int64_t book) {
  _currentBet = bet;
  _currentBook = book;
  ShowBet(bet, book);
}

void HighLowBettingView::Clear() {
  m_betQ.clear();
  _currentBet = 0;
  _currentBook = 0;
  if (lbBet) lbBet->text = "0";
  if (lbBook) lbBook->text = "0";
}

platform::Routine HighLowBettingView::Run() {
  for (;;) {
    if (m_betQ.empty()) {
      co_await platform::NextFrame{};
      continue;
    }
    BetInfo info = m_betQ.front();
    m_betQ.pop_front();
    if (info.isAdd) {
      co_await platform::WaitForSeconds{addWaitTime};
      // A new bet adds to what is shown.
      info.bet += _currentBet;
      info.book += _currentBook;
    }
    // The whole new money shows on the booked label first.
    const std::int64_t arriving = info.bet + info.book - _currentBet;
    if (_currentBook < arriving && lbBook) lbBook->text = NumberUtil::ToNumberString(arriving);
    co_await platform::WaitForSeconds{delay};
    if (info.bet == 0) {
      if (lbBet) lbBet->text = CoreHooks::Text("MINIGAME_BETING_WAIT");
    } else if (info.bet != _currentBet) {
      ShowBet(info.bet, info.book);
    }
    _currentBook = info.book;
    _currentBet = info.bet;
    ::HighLowMainPad::currentBet = info.bet;
  }
}
