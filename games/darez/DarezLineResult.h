#pragma once
// One Capsa Darez result stage (R_36_RESULTPART, 360208): a line stage, where
// every player's line of the round is compared, or the special-hand stage,
// where the special 13-card hands open at once. The handler queues one "Card"
// action whose show opens the cards seat by seat, plays the round banner,
// shows each seat's grade, round money, mis-set and special-hand marks, rolls
// the game totals, raises the coin counters and clears the marks again, with
// the times of the message and of named timers. The server decides every
// outcome; the show only plays it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/darez/DarezMessages.h"
#include "platform/engine/Routine.h"

class DarezResultPart : public PacketHandler {
 public:
  static constexpr std::int32_t kNumber = 360208;

  class ResultPart;

  DarezResultPart() { pkNumber = kNumber; }
  void Func() override;
  // Stops the fake arranging motion and hides the table timer.
  void Clear(const R_36_RESULTPART& rec);
  // The least a stage needs to be shown: one animation time, two player
  // records, one time entry in the first record and two in the second.
  static bool Showable(const R_36_RESULTPART& rec);
  // Reads, prepares the table and queues the show of one stage message.
  void Handle(const R_36_RESULTPART& rec);
};

class DarezResultPart::ResultPart : public Kelvane::IAction {
 public:
  // Times in ms, as the message carries them.
  ResultPart(std::vector<st36_RESULT_PARTINFO> infoList, std::vector<st36_RESULTCARD> cards, int resultCount,
             float allTime, float cardOpenTime, float jokboAniTime, float moneyMoveTime, bool isMaubinh);

  platform::Routine ActionRoutine() override;
  std::string Log() override { return "ResultPart"; }
  std::optional<std::string> ID() override { return std::string("Card"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override;

  // "RollingLong_Money", else "RollingShot_Money", else "Rolling Money".
  static void RollingSound(bool ShotSound, bool LongSound);

  std::vector<st36_RESULT_PARTINFO> _infoList;
  std::vector<st36_RESULTCARD> _cards;
  int _resultCount = 0;
  bool _isMaubinh = false;
  st36_RESULT_PARTINFO _myInfo;
  bool _isObserver = false;
  // The viewer's position in the player list (-1 for a spectator).
  int _myPosition = -1;
  bool IsMyMaubinh = false;
  bool IsRoundEnd = false;
  std::vector<st36_RESULT_PARTINFO> _winInfoList;
  std::vector<st36_RESULT_PARTINFO> _loseInfoList;
  std::vector<st36_RESULT_PARTINFO> _maubinhInfoList;
  std::vector<st36_RESULT_PART> _myWinInfoList;
  std::vector<st36_RESULT_PART> _myLoseInfoList;
  float _allTime = 0;
  float _cardOpenTime = 0;
  float _jokboAniTime = 0;
  float _moneyMoveTime = 0;
  float _jokboClearTime = 0.5f;
  float _jokboViewTime = 0;
  int _userCount = 0;

  TimeContainer::Stack _tcRoundWinUser;
  TimeContainer::Stack _tcOpenCard;
  TimeContainer::Stack _tcJokboInit;
  TimeContainer::Stack _tcJokboAni;
  TimeContainer _tcJokboView;
  TimeContainer::Stack _tcJokboClear;
  TimeContainer::Stack _tcThisGameGold;
  TimeContainer::Stack _tcThisGameHaveMoney;
  TimeContainer::Stack _tcCoinMove, _tcCoinRotate, _tcCoinDelay, _tcCoinEndDelay, _tcCoinEndScale;
  TimeContainer::Stack _tcMaubinhText, _tcMaubinhRotate, _tcMaubinhLight, _tcMaubinhLoop;
  TimeContainer::Stack _tcLoseText, _tcLoseBG, _tcLoseView, _tcLoseTextEnd, _tcLoseBGEnd;
  TimeContainer::StackSum _tcStackSum;

 private:
  // The entry of record j's list about record j's own player; none when missing.
  const st36_RESULT_PART* OwnEntry(std::size_t j) const;
  // The next card list in the order the seats open; empty when the message holds no more.
  std::vector<st36_BCARD> NextCards();
  std::size_t _nextCards = 0;

  platform::Routine LineStage(bool isAllFailed);
  platform::Routine SpecialStage();
  void PlayBanner();
  void PlaceTotals();
  void CountRoundCoins();
};
