/*
 * Plays bet changes on two labels, accepted and booked, one at a time. AddBetInfo and
 * ChangeBetInfo only queue an entry; the routine started in Start takes it, animates the labels
 * and then stores the new amounts. SetBetInfo skips the queue and shows its amounts at once.
 */
#include "minigames/highlow/HighLowBettingView.h"

#include "core/CoreHooks.h"
#include "core/NumberUtil.h"
#include "minigames/highlow/HighLowBetWidgets.h"
#include "minigames/highlow/HighLowGame.h"
#include "shell/tween/CC.h"

void HighLowBettingView::Start() { StartCoroutine(Run()); }

void HighLowBettingView::ShowBet(std::int64_t bet, std::int64_t book) {
  if (lbBet) {
    // Bet 0 with book 500 gives the wait text in white, bet 300 gives a gold 300, and 0 with 0 a
    // white 0.
    const bool waiting = bet == 0 && book != 0;
    lbBet->text = waiting ? CoreHooks::Text("MINIGAME_BETING_WAIT") : NumberUtil::ToNumberString(bet);
    lbBet->color = !waiting && (bet != 0 || book != 0) ? goldColor : platform::Color::white();
  }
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
  for (platform::Text* label : {lbBet.get(), lbBook.get()}) {
    if (!label) continue;
    label->StopAllCoroutines();
    label->text = std::string("0");
  }
  if (lbBet) lbBet->color = platform::Color::white();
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
    // Example: 1000 is shown, nothing is booked, and 500 is added with 200 of it booked. The
    // totals become 1300 and 200, so the booked label first counts to 500, then drops to 200 while
    // the bet climbs to 1300.
    if (_currentBook < arriving && lbBook) co_await CC::NumberTween(lbBook.get(), arriving, TimeContainer(tweenTime));
    co_await platform::WaitForSeconds{delay};
    if (info.bet == 0) {
      if (betWaitMsg) betWaitMsg->SetMsgBox();
      if (lbBet) {
        lbBet->StopAllCoroutines();
        lbBet->text = CoreHooks::Text("MINIGAME_BETING_WAIT");
        lbBet->color = platform::Color::white();
      }
    } else if (info.bet != _currentBet) {
      // Not awaited, so it runs alongside the bet label's count.
      if (lbBook) CC::NumberTween(lbBook.get(), info.book, TimeContainer(tweenTime));
      if (lbBet) {
        lbBet->color = platform::ColorUtility::ParseOrWhite("E08A33");
        // A waiting text reads as 0, so the count starts from nothing.
        co_await CC::NumberTween(lbBet.get(), info.bet, TimeContainer(tweenTime));
      }
    }
    // Stored only after the animation, because the next entry is added to and compared with the
    // amounts last shown.
    _currentBook = info.book;
    _currentBet = info.bet;
    ::HighLowMainPad::currentBet = info.bet;
  }
}
