/*
 * Plays one stage of a hand's result: either a line round, with cards, grades and money for one of
 * the three rows, or the special-hand stage. The handler clears leftovers of the arranging step,
 * numbers the round and queues a ResultPart. Its constructor sorts the players into winners,
 * losers and special hands and builds stacks of timers sized from those counts. ActionRoutine then
 * picks LineStage or SpecialStage, which pop from these stacks and take the hands through
 * NextCards in the order they were sent. Routines of several seats run side by side, and a step
 * usually waits for the last one started.
 */
#include "games/darez/DarezLineResult.h"

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "games/darez/DarezCards.h"
#include "games/darez/DarezMyCardMod.h"
#include "games/darez/DarezResult.h"
#include "games/darez/DarezRound.h"
#include "games/darez/DarezSeats.h"
#include "games/darez/DarezSettle.h"
#include "games/darez/DarezTimer.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/ui/RichText.h"
#include "shell/coins/CoinEffManager.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"

namespace {

using platform::Coroutine;

// Seats are positions as this client sees them; the code below treats seat 0 as the viewer's own
// place.
int SeatOf(const stUSER_BASE& user) { return darez::SeatOf(user.nSERIAL); }
DarezResultObj* DisplayOf(int seat) { return DarezResultObj::At(seat); }
DarezResultObj* DisplayOf(const stUSER_BASE& user) { return DisplayOf(SeatOf(user)); }

// Adds one coin to counter `to` of a display; counters exist for positions 0-3 only.
void AddCoin(DarezResultObj* display, int to) {
  if (!display) return;
  if (std::int32_t* tally = darez::TallyOf(*display, to)) ++*tally;
}

void Effect(const char* key) { table::PlayEffect(key, 1.0f); }

// The host of the table's own waits: the action player.
platform::Behaviour* ShowHost() { return Kelvane::ActionPlayer::Instance(); }

// Waits until a started routine or tween has ended (an empty handle has).
platform::Routine Await(Coroutine c) {
  if (c) co_await c;
}

// The constructor multiplies this into the size of the coin timer stacks.
int CoinCount() {
  if (ResourceContainer::Instance())
    if (CoinEffManager* coins = ResourceContainer::Get<CoinEffManager>()) return coins->coinCount;
  return 10;  // the coin-effect manager's own default
}

}  // namespace

// ---- Handler ----------------------------------------------------------------------

bool DarezResultPart::Showable(const R_36_RESULTPART& rec) {
  // Checks exactly the elements Handle indexes: the first stage time, the first time of player 0
  // and the second time of player 1. That is why the second player needs two times and the first
  // only one.
  return !rec.lANITIME.empty() && rec.lWINLOSE.size() >= 2 && !rec.lWINLOSE[0].lANITIME.empty() &&
         rec.lWINLOSE[1].lANITIME.size() >= 2;
}

void DarezResultPart::Func() {
  std::optional<R_36_RESULTPART> rec = wire::TryRead<R_36_RESULTPART>(SubGameSocket::m_bytebuffer);
  if (rec) Handle(*rec);
}

void DarezResultPart::Handle(const R_36_RESULTPART& rec) {
  // Done before the check below, so a stage that is not shown still ends the fake card moves and
  // hides the timer.
  Clear(rec);
  // A stage too short to show is dropped before it counts as a round, so
  // the stages after it keep their own round numbers.
  if (!Showable(rec)) {
    platform::Log::Warning("R_36_RESULTPART without its times or players is not shown");
    return;
  }
  DarezMyCardMod* screen = ResourceContainer::Get<DarezMyCardMod>();
  const bool isMaubinh = rec.nMAUBINH >= 1;
  // Only line stages advance the count. If a special-hand stage comes first, the count stays at 0
  // and the next line stage is still round 1.
  if (!isMaubinh && screen) ++screen->ResultCount;
  const int resultCount = screen ? screen->ResultCount : 1;
  // The times are passed as received; the constructor turns them into seconds.
  Kelvane::ActionPlayer::Play(std::make_shared<ResultPart>(
      rec.lWINLOSE, rec.lCARDS, resultCount, static_cast<float>(rec.nSTEPTIME),
      static_cast<float>(rec.lANITIME[0].nTIME), static_cast<float>(rec.lWINLOSE[0].lANITIME[0].nTIME),
      static_cast<float>(rec.lWINLOSE[1].lANITIME[1].nTIME), isMaubinh));
}

// Ends what may still be running from the arranging step: the fake card movement of the other
// players and the countdown.
void DarezResultPart::Clear(const R_36_RESULTPART&) {
  TimeContainer::ContainClear(DarezOtherUserCardMod::FAKE_MOVE_TIME_ID, false);
  if (!ResourceContainer::Instance()) return;
  for (int p = 0; p < 13; ++p)
    if (auto* mod = ResourceContainer::Get<DarezOtherUserCardMod>("Mod" + std::to_string(p))) mod->SetFake(false);
  if (DarezTimer* timer = ResourceContainer::Get<DarezTimer>("Timer"); timer && timer->gameObject()->activeSelf())
    timer->Hide(false);
}

// ---- The action ----------------------------------------------------------------------

DarezResultPart::ResultPart::ResultPart(std::vector<st36_RESULT_PARTINFO> infoList,
                                        std::vector<st36_RESULTCARD> cards, int resultCount, float allTime,
                                        float cardOpenTime, float jokboAniTime, float moneyMoveTime, bool isMaubinh)
    : _infoList(std::move(infoList)), _cards(std::move(cards)), _resultCount(resultCount), _isMaubinh(isMaubinh) {
  // The message gives milliseconds and the timers take seconds, so 1500 becomes 1.5.
  _allTime = allTime / 1000.0f;
  _cardOpenTime = cardOpenTime / 1000.0f;
  _jokboAniTime = jokboAniTime / 1000.0f;
  _moneyMoveTime = moneyMoveTime / 1000.0f;
  _jokboClearTime = 0.5f;
  // What remains of the stage after the cards are opened, less one second for the other steps. A
  // stage of 6000 ms with 1500 ms of opening leaves 6 - 1.5 - 1 = 3.5 seconds.
  _jokboViewTime = _allTime - _cardOpenTime - 1.0f;
  _userCount = static_cast<int>(_infoList.size());

  for (std::size_t j = 0; j < _infoList.size(); ++j)
    if (GameUtils::CheckMySerial(_infoList[j].stUSER.nSERIAL)) {
      // The record and its index are kept together: the index later finds the viewer's own entry
      // inside the record. If no serial matches, _myInfo stays empty and the loops over its
      // entries do nothing.
      _myInfo = _infoList[j];
      _myPosition = static_cast<int>(j);
      break;
    }
  _isObserver = _myPosition < 0;

  // Needs _myInfo, so it must follow the search above.
  PlaceTotals();

  for (std::size_t j = 0; j < _infoList.size(); ++j) {
    const st36_RESULT_PART* own = OwnEntry(j);
    if (!own) continue;
    // Tested before special hands are skipped, or the viewer's own special hand would go
    // unnoticed.
    if (static_cast<int>(j) == _myPosition && own->nMAUBINH >= 1) IsMyMaubinh = true;
    if (own->nMAUBINH >= 1) continue;
    // In a player's own entry, 2 counts as a win and 3 as a loss. Other values put the player in
    // neither list.
    if (own->nWINLOSE == 2) _winInfoList.push_back(_infoList[j]);
    else if (own->nWINLOSE == 3) _loseInfoList.push_back(_infoList[j]);
  }

  CountRoundCoins();

  // Here the entries describe the opponents as seen in the viewer's record, so the meaning turns
  // round: an opponent marked 3 lost, which makes it a win for the viewer, and 2 makes it a loss.
  for (std::size_t i = 0; i < _myInfo.lWINLOSE.size() && static_cast<int>(i) < _userCount; ++i) {
    if (static_cast<int>(i) == _myPosition) continue;
    const st36_RESULT_PART& e = _myInfo.lWINLOSE[i];
    if (e.nMAUBINH > 0) continue;
    if (e.nWINLOSE == 3) _myWinInfoList.push_back(e);
    else if (e.nWINLOSE == 2) _myLoseInfoList.push_back(e);
  }

  const int n = _userCount;
  const int winners = static_cast<int>(_winInfoList.size());
  const int losers = static_cast<int>(_loseInfoList.size());
  int m = 0;
  if (_isMaubinh) {
    for (const st36_RESULT_PARTINFO& r : _infoList)
      if (r.nMAUBINH == 1) _maubinhInfoList.push_back(r);
    // Stays 0 in a line stage, so the factor m + 1 in the coin count below is then 1.
    m = static_cast<int>(_maubinhInfoList.size());
    // SpecialStage pops one timer of each of these four stacks per special hand; the stacks hold
    // one more than that.
    _tcMaubinhText = TimeContainer::Stack(m + 1, 0.05f, "MAUBINH_ANI");
    _tcMaubinhRotate = TimeContainer::Stack(m + 1, 0.05f, "MAUBINH_ANI");
    _tcMaubinhLight = TimeContainer::Stack(m + 1, 0.05f, "MAUBINH_ANI");
    _tcMaubinhLoop = TimeContainer::Stack(m + 1, 3.0f, "MAUBINH_ANI");
    // These five stacks serve MaubinhLose, which takes one timer of each per losing player.
    _tcLoseText = TimeContainer::Stack(losers + 1, 1.0f, "MAUBINH_LOSETEXT");
    _tcLoseBG = TimeContainer::Stack(losers + 1, 1.0f, "MAUBINH_LOSEBG");
    _tcLoseView = TimeContainer::Stack(losers + 1, 4.0f, "MAUBINH_LOSEVIEW");
    _tcLoseTextEnd = TimeContainer::Stack(losers + 1, 2.0f, "MAUBINH_LOSETEXT");
    _tcLoseBGEnd = TimeContainer::Stack(losers + 1, 2.0f, "MAUBINH_LOSEBG");
  }

  _tcRoundWinUser = TimeContainer::Stack(winners, 1.5f, "RESULT_ROUNDWINUSER");
  _tcOpenCard = TimeContainer::Stack(106, _cardOpenTime, "RESULT_OPENCARD");
  _tcJokboInit = TimeContainer::Stack(3 * n, 0.4f, "RESULT_JOKBO_INIT");
  _tcJokboAni = TimeContainer::Stack(4 * n, _jokboAniTime, "RESULT_JOKBO_ANI");
  // A single timer, not a stack: the line stage has one shared viewing pause for the whole table.
  _tcJokboView = TimeContainer("RESULT_JOKBO_VIEW", _jokboViewTime, false);
  _tcJokboClear = TimeContainer::Stack(6 * n, _jokboClearTime, "RESULT_JOKBO_CLEAR");
  _tcThisGameGold = TimeContainer::Stack(n + 2, 1.0f, "RESULT_THISGAMEGOLD");
  _tcThisGameHaveMoney = TimeContainer::Stack(n + 2, 1.0f, "RESULT_THISGAMEHAVEMONEY");
  const int coinCount = CoinCount();
  // The added ones keep an empty group from turning the product into 0. With 10 coins, 2 winners,
  // 1 loser and no special hand this gives 10 * 3 * 2 * 1 = 60 timers.
  const int coins = coinCount * (winners + 1) * (losers + 1) * (m + 1);
  _tcCoinMove = TimeContainer::Stack(coins, _moneyMoveTime, "MONEYCARDOPEN_COIN_MOVE");
  _tcCoinRotate = TimeContainer::Stack(coins, _moneyMoveTime, "MONEYCARDOPEN_COIN_ROTATE");
  // Spreads the coin starts over half of the move time: a move of 1 second with 10 coins gives
  // steps of 0.05 seconds. A coin count of 0 must not reach the division.
  _tcCoinDelay = TimeContainer::Stack(coins, coinCount > 0 ? _moneyMoveTime * 0.5f / static_cast<float>(coinCount) : 0,
                                      "MONEYCARDOPEN_COIN_DELAY");
  _tcCoinEndDelay = TimeContainer::Stack(coins, 0.3f, "MONEYCARDOPEN_COIN_END_DELAY");
  _tcCoinEndScale = TimeContainer::Stack(coins, _moneyMoveTime * 0.3f, "MONEYCARDOPEN_COIN_END_SCALE");

  // Gathers the stacks for GetAllTimeContainerList. The special-hand stacks are added only in the
  // stage that fills them.
  std::vector<TimeSequence> sum = {_tcRoundWinUser, _tcOpenCard,  _tcJokboInit, _tcJokboAni,   _tcJokboClear,
                                   _tcThisGameGold, _tcCoinMove,  _tcCoinRotate, _tcCoinDelay, _tcCoinEndDelay,
                                   _tcCoinEndScale};
  if (_isMaubinh)
    for (const TimeContainer::Stack& s : {_tcMaubinhText, _tcMaubinhRotate, _tcMaubinhLight, _tcMaubinhLoop,
                                          _tcLoseText, _tcLoseBG, _tcLoseView, _tcLoseTextEnd, _tcLoseBGEnd})
      sum.emplace_back(s);
  _tcStackSum = TimeContainer::StackSum(std::move(sum));
}

TimeSequence DarezResultPart::ResultPart::GetAllTimeContainerList() {
  // The viewing pause is joined here because it is a single container and not part of the stack
  // sum.
  return TimeSequence(TimeContainer::StackSum{TimeSequence(_tcJokboView), TimeSequence(_tcStackSum)});
}

void DarezResultPart::ResultPart::RollingSound(bool ShotSound, bool LongSound) {
  // The long sound takes precedence when both flags are set; with neither, the plain one plays.
  Effect(LongSound ? "RollingLong_Money" : ShotSound ? "RollingShot_Money" : "Rolling Money");
}

// Record j holds the player's own entry at the same index j, so both lists must follow one player
// order. Returns null when either list is too short, and callers must check for that.
const st36_RESULT_PART* DarezResultPart::ResultPart::OwnEntry(std::size_t j) const {
  if (j >= _infoList.size() || j >= _infoList[j].lWINLOSE.size()) return nullptr;
  return &_infoList[j].lWINLOSE[j];
}

// Hands out the sent cards one player at a time and moves on with each call. Callers must
// therefore take a hand in the sent order, even for a seat they cannot draw, or later seats would
// get the wrong cards. Past the end it returns an empty hand.
std::vector<st36_BCARD> DarezResultPart::ResultPart::NextCards() {
  if (_nextCards >= _cards.size()) return {};
  return _cards[_nextCards++].lCARDS;
}

// Puts each seat's running total just below its money label. For an observer there are no entries,
// so nothing is moved.
void DarezResultPart::ResultPart::PlaceTotals() {
  for (const st36_RESULT_PART& e : _myInfo.lWINLOSE) {
    const int seat = SeatOf(e.stUSER);
    DarezResultObj* display = DisplayOf(seat);
    GamePlayer* view = GamePlayer::Shown(seat);
    platform::Text* total = display ? display->thisGameGoldText.get() : nullptr;
    platform::Text* label = view ? view->lbHave.get() : nullptr;
    // Without both texts there is nothing to align, so the seat is left as it is.
    if (!total || !label) continue;
    const platform::Vector3 at = label->transform()->position();
    // The label's height as its rectangle gives it, as the deal places it.
    float height = 0;
    if (auto* rect = label->rectTransform()) height = rect->rect().height;
    const float k = seat == 0 ? 1.3f : 0.5f;
    // With the label at y = 100 and a height of 14, the total lands at 100 - 2 - 1.3 = 96.7 for
    // seat 0 and at 100 - 2 - 0.5 = 97.5 for another seat.
    total->transform()->SetPosition({at.x - 1, at.y - height / 7 - k, at.z});
  }
}

// Goes through every record and gives each opponent marked as lost one coin towards that record's
// player. If A's record marks B with 3, B's display gains one coin for A's seat. The player's own
// entry is skipped, since nobody pays himself.
void DarezResultPart::ResultPart::CountRoundCoins() {
  for (const st36_RESULT_PARTINFO& d : _infoList)
    for (const st36_RESULT_PART& s : d.lWINLOSE)
      if (s.stUSER.nSERIAL != d.stUSER.nSERIAL && s.nWINLOSE == 3) AddCoin(DisplayOf(s.stUSER), SeatOf(d.stUSER));
}

platform::Routine DarezResultPart::ResultPart::ActionRoutine() {
  co_await platform::NextFrame{};
  int failed = 0;
  for (const st36_RESULT_PARTINFO& r : _infoList)
    if (r.nSETFAILED == 1) ++failed;
  // The first test keeps an empty player list, where 0 equals 0, from counting as a table where
  // everybody mis-set.
  const bool isAllFailed = _userCount > 0 && failed == _userCount;
  if (_isMaubinh) co_await SpecialStage();
  else co_await LineStage(isAllFailed);
}

// Plays the round sign and keeps the round view's roundNum in step, moving it on by one for each
// animation started. Round numbers other than 1 to 3 get the sound but no animation.
void DarezResultPart::ResultPart::PlayBanner() {
  if (!ResourceContainer::Instance()) return;
  Darez_Round* round = ResourceContainer::Get<Darez_Round>("Round");
  if (!round) return;
  if (round->roundNum == eRoundChangingFX::NONE) round->roundNum = eRoundChangingFX::ROUND1START;
  Effect("Round");
  auto advance = [](Darez_Round* r) { r->roundNum = static_cast<eRoundChangingFX>(static_cast<int>(r->roundNum) + 1); };
  if (_resultCount == 1) {
    round->PlayRoundAnim(round->roundNum);
    advance(round);
  } else if (_resultCount == 2 || _resultCount == 3) {
    // The previous round's stop, then this round's start.
    const auto stop = static_cast<eRoundChangingFX>(2 * _resultCount - 3);
    // Round 2 gives stop 1 and start 2, round 3 gives stop 3 and start 4, as values of
    // eRoundChangingFX.
    const auto start = static_cast<eRoundChangingFX>(2 * _resultCount - 2);
    // The second call runs a quarter of a second later, so the view is looked up again through the
    // Ref instead of kept as a plain pointer.
    platform::Ref<Darez_Round> held(round);
    platform::StartChain(round)
        .Call([held, stop, advance] {
          if (Darez_Round* r = held.get()) {
            r->PlayRoundAnim(stop);
            advance(r);
          }
        })
        .Wait(0.25f)
        .Call([held, start, advance] {
          if (Darez_Round* r = held.get()) {
            r->PlayRoundAnim(start);
            advance(r);
          }
        });
  }
}

// The stage runs in steps that share the round number. Work on different seats starts together,
// and the co_await lines mark where the show really pauses.
platform::Routine DarezResultPart::ResultPart::LineStage(bool isAllFailed) {
  const int round = _resultCount;
  // L1, L2: the banner and the winners' glow.
  PlayBanner();
  for (const st36_RESULT_PARTINFO& r : _winInfoList)
    if (DarezResultObj* d = DisplayOf(r.stUSER)) d->WinEffect(true);
  Effect("Defeat_display");

  // L3: the cards of the round, seat by seat.
  Coroutine last;
  // Starts the opening of one seat's cards and returns its handle, which is empty when the seat
  // has no card row. Seat 0 is given only the number of cards, the other seats the cards
  // themselves.
  auto open = [&](int seat, const std::vector<st36_BCARD>& cards, bool lost) -> Coroutine {
    DarezPlayerPos* row = DarezPlayerPos::At(seat);
    if (!row) return {};
    if (seat == 0)
      return row->StartCoroutine(row->MyOpenCards(static_cast<int>(cards.size()), lost, round, _tcOpenCard));
    return row->StartCoroutine(row->OpenCards(cards, lost, round, _tcOpenCard));
  };
  auto markMissed = [](DarezResultObj* d) {
    Effect("BinhLung");
    if (d) d->JokboMiss(TimeContainer("RESULT_JOKBOMISS", 0.3f, false));
  };
  if (!_isObserver) {
    for (const st36_RESULT_PART& e : _myInfo.lWINLOSE) {
      const int seat = SeatOf(e.stUSER);
      DarezResultObj* d = DisplayOf(seat);
      const bool lost = e.nWINLOSE == 3;
      if (e.nSETFAILED == 1) {
        // A mis-set hand is revealed once, in round 1. In later rounds the entry is skipped before
        // NextCards, so it uses up no hand.
        if (round != 1 || e.nMAUBINH >= 1) continue;
        markMissed(d);
        // Taken even for seat 0, which does not use it, so that the following seats receive their
        // own hands.
        const std::vector<st36_BCARD> cards = NextCards();
        if (seat == 0) {
          if (DarezPlayerPos* row = DarezPlayerPos::At(0)) last = row->StartCoroutine(row->MySetFailed(_tcOpenCard));
        } else {
          last = open(seat, cards, lost);
        }
      } else if (e.nSETFAILED == 0 && e.nMAUBINH < 1) {
        open(seat, NextCards(), lost);
        // Each seat overwrites the handle, so the wait after the loop follows the last seat
        // started while the earlier ones run beside it.
        if (d) last = d->ResultInit(0, 1, round, _tcJokboInit);
      }
    }
  } else {
    // An observer has no record of his own, so each player's own entry is used in place of the
    // viewer's list.
    for (std::size_t j = 0; j < _infoList.size(); ++j) {
      const st36_RESULT_PARTINFO& r = _infoList[j];
      const st36_RESULT_PART* own = OwnEntry(j);
      if (!own || r.nMAUBINH >= 1) continue;
      const int seat = SeatOf(r.stUSER);
      DarezResultObj* d = DisplayOf(seat);
      const bool lost = own->nWINLOSE == 3;
      if (own->nSETFAILED == 1 && round == 1) {
        markMissed(d);
        last = open(seat, NextCards(), lost);
      } else if (own->nSETFAILED == 0) {
        if (d) d->ResultInit(0, 1, round, _tcJokboInit);
        last = open(seat, NextCards(), lost);
      }
    }
  }
  co_await Await(last);

  // L4: the money of the round and the own grade voice.
  if (_isObserver) {
    for (std::size_t j = 0; j < _infoList.size(); ++j)
      if (const st36_RESULT_PART* own = OwnEntry(j))
        if (DarezResultObj* d = DisplayOf(_infoList[j].stUSER)) d->SetResultMoney(SeatOf(_infoList[j].stUSER), own->stRESULTMONEY.ToInt64());
  } else {
    for (const st36_RESULT_PART& e : _myInfo.lWINLOSE)
      if (e.nMAUBINH < 1)
        if (DarezResultObj* d = DisplayOf(e.stUSER)) d->SetResultMoney(SeatOf(e.stUSER), e.stRESULTMONEY.ToInt64());
    // The voice speaks for the viewer's own hand only, and stays silent when that hand was
    // mis-set.
    if (const st36_RESULT_PART* mine = OwnEntry(static_cast<std::size_t>(_myPosition)); mine && mine->nSETFAILED != 1)
      if (DarezResultObj* d = DisplayOf(0)) d->WinLoseSound(mine->nWINLOSE, mine->nJOKBO, mine->nMAUBINH == 1, round);
  }

  // L5: the grades of the line, from the first record's entries.
  platform::Ref<DarezResultObj> lastDisplay;
  Coroutine lastGrade;
  // One record is enough here because it has an entry for each player. An empty stage gives an
  // empty list, and the grade step then passes without waiting.
  const std::vector<st36_RESULT_PART> lines = _infoList.empty() ? std::vector<st36_RESULT_PART>{} : _infoList[0].lWINLOSE;
  for (const st36_RESULT_PART& e : lines) {
    const int seat = SeatOf(e.stUSER);
    DarezResultObj* d = DisplayOf(seat);
    if (!d) continue;
    d->SetJokbo(e.nJOKBO);
    lastDisplay = d;
    if (e.nSETFAILED == 1) {
      // Mis-sets are tested first, so such a hand shows its failure whatever grade or multiplier
      // the entry holds.
      lastGrade = d->FailedRoutine(1, _tcJokboAni, IsMyMaubinh);
    } else if (e.nMAUBINH > 0) {
      // A special hand shows no line grade.
    } else if (e.nJOKBO >= 11) {
      // The grade is tested before the multiplier: grade 11 with multiplier 3 comes here, while
      // grade 5 with multiplier 3 takes the next branch.
      lastGrade = d->SpecialJokboRoutine(seat, 0.1f, e.nJOKBO, e.nMULTI, true, 0.5f, _jokboViewTime, false, IsMyMaubinh);
    } else if (e.nMULTI >= 2) {
      lastGrade = d->MultiJokboRoutine(seat, 0.1f, e.nJOKBO, e.nMULTI, 0.5f, _jokboViewTime, IsMyMaubinh);
    } else {
      d->JokboAlphaRoutine(1, _tcJokboAni, IsMyMaubinh);
      // A plain grade fades in on its own and the step waits a fixed half second instead of the
      // fade itself.
      lastGrade = CC::Wait(d, TimeContainer("RESULT_JOKBO_WAIT", 0.5f, false));
    }
  }
  co_await Await(lastGrade);

  // L6: the view wait, the special money, the viewer's coins and the totals.
  platform::Behaviour* viewHost = lastDisplay ? static_cast<platform::Behaviour*>(lastDisplay.get()) : ShowHost();
  // Started now but awaited only after the money below, so the two overlap: with a pause of 3.5
  // seconds and a roll of 1 second, the step takes about 3.5 seconds and not 4.5. If no display
  // was found, the action player hosts the wait.
  Coroutine view = CC::Wait(viewHost, _tcJokboView);
  if (!IsMyMaubinh)
    for (const st36_RESULT_PART& e : lines)
      if (e.nJOKBO > 10 || e.nMULTI > 1)
        if (DarezResultObj* d = DisplayOf(e.stUSER)) {
          // Fades in the round money for grades from 11 up or multipliers from 2 up, the same
          // limits that choose the special and multiplier routines above.
          platform::Text* money = d->thisRoundGoldText.get();
          if (money) CC::AlphaTween(money, 0.0f, 1.0f, _tcJokboAni.Pop());
        }
  if (!_isObserver && !IsMyMaubinh) {
    DarezResultObj* mine = DisplayOf(0);
    for (const st36_RESULT_PART& e : _myWinInfoList) {
      DarezResultObj* d = DisplayOf(e.stUSER);
      // A beaten opponent's display owes the coin to seat 0, the viewer.
      if (d && d != mine) AddCoin(d, 0);
    }
    for (const st36_RESULT_PART& e : _myLoseInfoList) {
      const int seat = SeatOf(e.stUSER);
      // The other direction: the viewer's display owes a coin to the seat that beat him.
      if (e.nSETFAILED != 1 && DisplayOf(seat) != mine) AddCoin(mine, seat);
    }
  }
  // When every player mis-set, no money moves in this round, so both the sound and the totals are
  // left out.
  if (!isAllFailed) {
    RollingSound(false, false);
    if (!IsMyMaubinh && !_isObserver) {
      Coroutine lastRoll;
      for (const st36_RESULT_PART& e : _myInfo.lWINLOSE) {
        if (e.nMAUBINH >= 1) continue;
        const int seat = SeatOf(e.stUSER);
        if (GamePlayer* player = GamePlayer::Shown(seat)) {
          // The seat's shown money is set at once, while the total beside it counts up through
          // TotalRolling.
          player->SetGap(e.stHAVEMONEY.stGAPMONEY.ToInt64());
          player->SetHave(e.stHAVEMONEY.stHAVEMONEY.ToInt64());
        }
        if (DarezResultObj* d = DisplayOf(seat)) lastRoll = d->TotalRolling(e.stRESULTMONEY.ToInt64(), _tcThisGameGold.Pop());
      }
      co_await Await(lastRoll);
    }
  }
  // Holds the grades on screen until the pause started above has run out, even if the totals
  // finished sooner.
  co_await Await(view);

  // L8: the glow off, the marks and grades cleared.
  for (const st36_RESULT_PARTINFO& r : _winInfoList)
    if (DarezResultObj* d = DisplayOf(r.stUSER)) d->WinEffOFF();
  Coroutine lastClear;
  for (std::size_t j = 0; j < _infoList.size(); ++j) {
    const st36_RESULT_PART* own = OwnEntry(j);
    DarezResultObj* d = DisplayOf(_infoList[j].stUSER);
    if (!own || !d || own->nMAUBINH == 1) continue;
    if (own->nSETFAILED == 1) {
      // Not awaited. If no correctly set hand remains, lastClear stays empty and the stage ends
      // without waiting for this fade.
      d->FailedRoutine(0, _tcJokboClear, IsMyMaubinh);
    } else if (own->nSETFAILED == 0) {
      d->ResultInit(1, 0, round, _tcJokboInit);
      // The target 0 fades the grade out, the reverse of the call with 1 in the grade step.
      lastClear = d->JokboAlphaRoutine(0, _tcJokboClear, false);
    }
  }
  co_await Await(lastClear);
  // L9: the show ends.
}

// Shows the special hands, then the losers' payment to them. It uses the overall result money
// where the line stage uses the money of one round.
platform::Routine DarezResultPart::ResultPart::SpecialStage() {
  // S1: the money, the special-hand objects, the mis-sets and the hands.
  Effect("I_Maubin_1");
  for (std::size_t j = 0; j < _infoList.size(); ++j)
    if (const st36_RESULT_PART* own = OwnEntry(j))
      if (DarezResultObj* d = DisplayOf(_infoList[j].stUSER)) d->SetResultMoney(SeatOf(_infoList[j].stUSER), own->stRESULTTOTAL.ToInt64());
  for (const st36_RESULT_PARTINFO& r : _maubinhInfoList)
    if (DarezResultObj* d = DisplayOf(r.stUSER))
      if (DarezMaubinh* m = d->maubinhObj.get()) m->gameObject()->SetActive(true);
  for (const st36_RESULT_PART& e : _myInfo.lWINLOSE)
    if (e.nSETFAILED == 1) {
      Effect("BinhLung");
      if (DarezResultObj* d = DisplayOf(e.stUSER)) d->JokboMiss(TimeContainer("RESULT_JOKBOMISS", 0.3f, false));
    }
  Coroutine last;
  // More hands than special players means that the cards of the whole table were sent. Four hands
  // with one special player open each seat; a single hand opens just the special player's seat.
  if (_cards.size() > _maubinhInfoList.size()) {
    // Also selects the viewing time further down: with a stage of 6 seconds and a grade animation
    // of 1 second it is 5 seconds when set, otherwise 6 * 3 = 18.
    IsRoundEnd = true;
    Effect("Defeat_display");
    for (std::size_t j = 0; j < _infoList.size(); ++j) {
      const int seat = SeatOf(_infoList[j].stUSER);
      const st36_RESULT_PART* own = OwnEntry(j);
      const bool lost = own && own->nWINLOSE == 3;
      // Taken before the row is checked, so a seat without a row still uses up its hand and the
      // next seat gets the right one.
      const std::vector<st36_BCARD> cards = NextCards();
      DarezPlayerPos* row = DarezPlayerPos::At(seat);
      if (!row) continue;
      last = seat == 0 ? row->StartCoroutine(row->MyOpenCards(static_cast<int>(cards.size()), lost, 1, _tcOpenCard))
                       : row->StartCoroutine(row->OpenCards(cards, lost, 1, _tcOpenCard));
    }
  } else {
    for (const st36_RESULT_PARTINFO& r : _maubinhInfoList) {
      const int seat = SeatOf(r.stUSER);
      if (seat == 0) continue;
      const std::vector<st36_BCARD> cards = NextCards();
      if (DarezPlayerPos* row = DarezPlayerPos::At(seat))
        last = row->StartCoroutine(row->OpenCards(cards, false, 1, _tcOpenCard));
    }
  }
  co_await Await(last);

  // S2: the special-hand animations and grades.
  const float viewTime = IsRoundEnd ? _allTime - _jokboAniTime : _allTime * 3;
  Coroutine lastGrade;
  for (const st36_RESULT_PARTINFO& r : _maubinhInfoList) {
    const int seat = SeatOf(r.stUSER);
    DarezResultObj* d = DisplayOf(seat);
    if (!d) continue;
    // Pops one timer from each of the four special-hand stacks, which were sized for one call per
    // special player.
    d->MaubinhAnimation(_tcMaubinhText.Pop(), _tcMaubinhRotate.Pop(), _tcMaubinhLight.Pop(), _tcMaubinhLoop.Pop());
    // The grade sits in the player's own entry, and OwnEntry needs the index in the full list. The
    // position in _maubinhInfoList is a different one, so the player is found again by serial.
    // Without a match both stay 0.
    int code = 0, multi = 0;
    for (std::size_t j = 0; j < _infoList.size(); ++j)
      if (_infoList[j].stUSER.nSERIAL == r.stUSER.nSERIAL)
        if (const st36_RESULT_PART* own = OwnEntry(j)) {
          code = own->nJOKBO;
          multi = own->nMULTI;
        }
    lastGrade = d->SpecialJokboRoutine(seat, 0.1f, code, multi, true, 0.5f, viewTime, IsMyMaubinh, false);
  }
  co_await Await(lastGrade);

  // S3.
  co_await platform::NextFrame{};

  // S4: the special seats' money and the losers' money.
  Coroutine lastMoney;
  for (const st36_RESULT_PARTINFO& r : _maubinhInfoList)
    if (DarezResultObj* d = DisplayOf(r.stUSER))
      if (platform::Text* money = d->thisRoundGoldText.get()) {
        // Moved under the grade plate before the colour tween makes it visible there.
        money->transform()->SetPosition(d->UnderJokboBG());
        lastMoney = CC::ColorTween(money, platform::Color::white(), _tcJokboInit.Pop());
      }
  for (const st36_RESULT_PARTINFO& r : _loseInfoList)
    if (DarezResultObj* d = DisplayOf(r.stUSER))
      lastMoney = d->MaubinhLose(0, _tcLoseBG.Pop(), _tcLoseText.Pop(), _tcLoseView.Pop(), _tcLoseBGEnd.Pop(),
                                 _tcLoseTextEnd.Pop());
  // Losers are started after the special seats, so the wait follows the last loser's animation, or
  // a special seat's money when nobody lost.
  co_await Await(lastMoney);

  // S5: the seats' money, the totals and the coins owed to the special hands.
  RollingSound(false, true);
  for (std::size_t j = 0; j < _infoList.size(); ++j)
    if (const st36_RESULT_PART* own = OwnEntry(j))
      if (GamePlayer* player = GamePlayer::Shown(SeatOf(_infoList[j].stUSER))) {
        // Unlike the line stage, this comes from each player's own entry, so observers see the new
        // money too.
        player->SetGap(own->stHAVEMONEY.stGAPMONEY.ToInt64());
        player->SetHave(own->stHAVEMONEY.stHAVEMONEY.ToInt64());
      }
  if (!_isObserver) {
    // Entries with no money change are passed over and keep their total as it is.
    for (const st36_RESULT_PART& e : _myInfo.lWINLOSE)
      if (e.stRESULTMONEY.ToInt64() != 0)
        if (DarezResultObj* d = DisplayOf(e.stUSER)) d->TotalRolling(e.stRESULTMONEY.ToInt64(), _tcThisGameGold.Pop());
    // Each loser owes one coin to each special hand: two special hands and three losers add six
    // coins.
    for (const st36_RESULT_PARTINFO& special : _maubinhInfoList)
      for (const st36_RESULT_PARTINFO& loser : _loseInfoList) AddCoin(DisplayOf(loser.stUSER), SeatOf(special.stUSER));
  }
}
