/*
 * Turns the card-open, result and room-jackpot packets of a Gin round into timed actions on the
 * table. Each handler component decodes its packet from the shared socket buffer, resolves the
 * named players to screen positions, drops what it can't place, and queues an action that owns its
 * copy of the data. The card-open and result actions build their time containers from the server's
 * millisecond values, then drive the GinResult board, the seat views and the player panels from a
 * coroutine. The views are held through Refs and fetched again after waits, because a seat or
 * board can disappear while an animation runs. The result routine expects the rows and sums that
 * the card-open action has already laid on the board.
 */
#include "games/gin/GinResultActions.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <stdexcept>

#include "comm/socket/SubGameSocket.h"
#include "core/Config.h"
#include "core/ResourceContainer.h"
#include "games/gin/GinBoard.h"
#include "games/gin/GinFade.h"
#include "games/gin/GinGroups.h"
#include "games/gin/GinMyHand.h"
#include "games/gin/GinPlayerPos.h"
#include "games/gin/GinResult.h"
#include "platform/engine/Log.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/RichText.h"
#include "shell/coins/CoinEffManager.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/widgets/JackpotResult.h"
#include "wire/Message.h"

using platform::Vector3;

namespace {

// Looks up a registered table part and gives null both when no container exists and when the
// lookup throws out_of_range. Callers can therefore skip a step whose view is absent instead of
// letting the exception end the whole routine.
template <class T>
T* Part() {
  if (!ResourceContainer::Instance()) return nullptr;
  try {
    return ResourceContainer::Get<T>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

// The screen position of a serial a peer sent that has a Gin seat view; -1,
// with a logged warning, otherwise.
int SeatPosition(int serial, const std::string& what) {
  const int position = GameUtils::PositionOfPeerSerial(serial, "gin: " + what);
  if (position < 0) return -1;
  // A position alone is not enough here: the actions animate a GinPlayerPos, so a player at a
  // position without one counts as unplaced.
  if (!GinPlayerPos::At(position)) {
    platform::Log::Warning("gin: " + what + " names position " + std::to_string(position) +
                           ", which has no seat view; skipped");
    return -1;
  }
  return position;
}

// Names a card for the log as type, number and index: type 2, number 11, index 24 gives "[2/11 idx
// 24]".
std::string CardText(const stCARD& c) {
  return std::string("[").append(std::to_string(c.nTYPE)).append("/").append(std::to_string(c.nNO))
      .append(" idx ").append(std::to_string(c.nIDX)).append("]");
}

// The groups with every card off the deck left out, each with a warning.
std::vector<st43_GROUP> KnownCards(const std::vector<st43_GROUP>& groups, const std::string& what) {
  std::vector<st43_GROUP> out;
  for (const st43_GROUP& g : groups) {
    // The group is copied whole and then refilled card by card, so its other fields and the order
    // of the cards survive. A group that loses every card stays in the list, empty.
    st43_GROUP kept = g;
    kept.lCARDS.clear();
    for (const stCARD& c : g.lCARDS) {
      if (Gin::IsDeckCard(c))
        kept.lCARDS.push_back(c);
      else
        platform::Log::Warning("gin: " + what + " holds the unknown card " + CardText(c) + "; skipped");
    }
    out.push_back(std::move(kept));
  }
  return out;
}

// Picks an end point for the coin flight: the player's panel if one is shown, else the seat view,
// else the world origin.
Vector3 PanelAt(GamePlayer* panel, GinPlayerPos* seat) {
  if (panel) return panel->transform()->position();
  return seat ? seat->transform()->position() : Vector3::zero();
}

}  // namespace

// ---- Gin_CardOpen ----------------------------------------------------------------------------------

void Gin_CardOpen::Func() {
  if (auto pk = wire::TryRead<R_43_CARDOPEN>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_CardOpen::Handle(const R_43_CARDOPEN& pk) {
  // The packet's other fields, among them the animation times, are kept as sent; the user list
  // alone is rebuilt from the entries that pass the checks.
  R_43_CARDOPEN kept = pk;
  kept.lUSERS.clear();
  std::vector<int> seen;
  for (const st43_OPENDATA& entry : pk.lUSERS) {
    const int position = SeatPosition(entry.stUSER.nSERIAL, "a card-open entry");
    if (position < 0) continue;
    // The first entry for a position wins. With positions 0, 2, 0 the third entry is dropped,
    // since a second row for one seat would be laid over the first and use the same row slots
    // again.
    if (std::find(seen.begin(), seen.end(), position) != seen.end()) {
      platform::Log::Warning("gin: the card open names position " + std::to_string(position) + " twice; skipped");
      continue;
    }
    seen.push_back(position);
    st43_OPENDATA seat = entry;
    seat.lGROUPS = KnownCards(entry.lGROUPS, "the card open");
    kept.lUSERS.push_back(std::move(seat));
  }
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(kept)));
}

Gin_CardOpen::Action::Action(R_43_CARDOPEN pk) : _info(std::move(pk)) {
  auto s = [](int ms) { return static_cast<float>(ms) / 1000.0f; };
  _tcFade = TimeContainer("CARDOPEN_FADE", 0.5f, false);
  _tcStackClear = TimeContainer::Stack(100, 0.5f, "CARDOPEN_CLEAR");
  // The two shares split one card flight: with nT_CARDMOVE at 1000 the card rises for 0.7 s and
  // comes down for 0.3 s. Change them together so that they still add up to the server's move
  // time.
  _tcStackCardMoveUp = TimeContainer::Stack(200, s(_info.nT_CARDMOVE) * 0.7f, "CARDOPEN_CARD_MOVE_UP");
  _tcStackCardMoveDown = TimeContainer::Stack(200, s(_info.nT_CARDMOVE) * 0.3f, "CARDOPEN_CARD_MOVE_DOWN");
  _tcStackCardMoveDelay = TimeContainer::Stack(20, s(_info.nT_CARDMOVEDELAY), "CARDOPEN_CARD_MOVE_DELAY");
  // Four times the normal card delay: 50 ms between cards becomes 0.2 s here.
  _tcStackDeadWood10CardMoveDelay =
      TimeContainer::Stack(20, s(_info.nT_CARDMOVEDELAY) * 4, "CARDOPEN_DEADWOOD10CARD_MOVE_DELAY");
  _tcStackGroupMoveDelay = TimeContainer::Stack(10, s(_info.nT_GROUPDELAY), "CARDOPEN_GROUP_MOVE_DELAY");
  _tcStackCardEff = TimeContainer::Stack(120, s(_info.nT_PANELTYTIME) * 0.5f, "CARDOPEN_CARD_EFF");
  _tcStackPointMove = TimeContainer::Stack(30, s(_info.nT_NUMBERMOVE), "CARDOPEN_POINT_MOVE");
  _tcStackPointDelay = TimeContainer::Stack(30, s(_info.nT_NUMBERDELAY), "CARDOPEN_POINT_DELAY");
  _tcStackPointEff = TimeContainer::Stack(10, s(_info.nT_NUMBERANI) * 0.25f, "CARDOPEN_POINT_EFF");
}

TimeSequence Gin_CardOpen::Action::GetAllTimeContainerList() {
  return TimeContainer::StackSum{_tcFade,
                                 _tcStackClear,
                                 _tcStackCardMoveUp,
                                 _tcStackCardMoveDown,
                                 _tcStackCardMoveDelay,
                                 _tcStackDeadWood10CardMoveDelay,
                                 _tcStackGroupMoveDelay,
                                 _tcStackCardEff,
                                 _tcStackPointEff};
}

platform::Routine Gin_CardOpen::Action::ActionRoutine() {
  TimeContainer::Clear("TIMER", false);
  // The board clear and the fade are started without being awaited, so they run while the first
  // row is already being laid.
  if (GinBoard* board = Part<GinBoard>()) board->StartCoroutine(board->ClearWithAlpha(_tcStackClear));
  if (GinFade* fade = Part<GinFade>()) fade->Fade(false, 0.0f, 0.6f, _tcFade);
  if (GinPlayerPos* other = GinPlayerPos::At(2))
    if (platform::SkeletonAnimation* knock = other->knockSpine.get()) knock->gameObject()->SetActive(false);

  platform::Ref<GinResult> result(Part<GinResult>());
  for (const st43_OPENDATA& entry : _info.lUSERS) {
    // Fetched anew for each entry, because the previous row was awaited and the board may have
    // gone meanwhile; the routine then ends.
    GinResult* r = result.get();
    if (!r) co_return;
    // Resolved again although Handle has checked it: the action can play later than the packet
    // arrived, and the seating may differ by then.
    const int position = SeatPosition(entry.stUSER.nSERIAL, "a card-open entry");
    GinPlayerPos* seat = position < 0 ? nullptr : GinPlayerPos::At(position);
    if (!seat) continue;
    if (position == 0)
      if (GinMyHand* hand = r->hand) hand->EnableColliders(false);
    // Awaiting each row makes the seats open one after another, in packet order. A positive
    // nSP_POINT marks the row as gin.
    co_await r->StartCoroutine(r->SetResultCards(seat, entry.nSP_POINT > 0, entry.lGROUPS, _tcStackCardMoveUp,
                                                 _tcStackCardMoveDown, _tcStackCardMoveDelay,
                                                 _tcStackDeadWood10CardMoveDelay, _tcStackGroupMoveDelay,
                                                 _tcStackCardEff, _tcStackPointMove, _tcStackPointDelay,
                                                 _tcStackPointEff));
  }
}

// ---- Gin_Result --------------------------------------------------------------------------------------

void Gin_Result::Func() {
  if (auto pk = wire::TryRead<R_43_RESULT>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_Result::Handle(const R_43_RESULT& pk) {
  R_43_RESULT kept = pk;
  kept.lWINLOSE.clear();
  // Duplicates are not filtered here; the action takes the first winner and the first loser it
  // finds.
  for (const st43_WINLOSE& entry : pk.lWINLOSE)
    if (SeatPosition(entry.stUSER.nSERIAL, "a result entry") >= 0) kept.lWINLOSE.push_back(entry);
  Kelvane::ActionPlayer::Play(std::make_shared<Action>(std::move(kept)));
}

Gin_Result::Action::Action(R_43_RESULT pk) : _info(std::move(pk)) {
  auto s = [](int ms) { return static_cast<float>(ms) / 1000.0f; };
  const float numberAni = s(_info.nT_NUMBERANI);
  // The effect times are fractions of nT_NUMBERANI: at 1000 ms the effect lasts 0.5 s, its delay
  // 0.4 s, the down step 0.2 s and a coil step 0.125 s.
  _tcStackPointEff = TimeContainer::Stack(10, numberAni * 0.5f, "RESULT_POINT_EFF");
  _tcPointEffDelay = TimeContainer("RESULT_POINT_EFF_DELAY", numberAni * 0.4f, false);
  _tcStackPointEffDown = TimeContainer::Stack(3, numberAni * 0.2f, "RESULT_POINT_EFF_DOWN");
  _tcStackPointEffCoil = TimeContainer::Stack(4, numberAni * 0.125f, "RESULT_POINT_EFF_COIL");
  _tcGinEff = TimeContainer("RESULT_GIN_EFF", s(_info.nT_GIN_ANI), false);
  _tcStackCombine = TimeContainer::Stack(4, s(_info.nT_SUM_SCOREANI), "RESULT_COMBINE_POINT");
  _tcStackMovePoint = TimeContainer::Stack(7, s(_info.nT_SCORE_MOVE), "RESULT_MOVE_POINT");
  _tcStackMoneyShow = TimeContainer::Stack(2, 0.3f, "RESULT_MONEY_SHOW");
  coinMoveTime = s(_info.nT_COIN_MOVE);
  // The coin delay is a tenth of the flight time: a move of 800 ms gives 0.08 s.
  coinDelayTime = coinMoveTime / 10;
}

TimeSequence Gin_Result::Action::GetAllTimeContainerList() {
  return TimeContainer::StackSum{_tcGinEff, _tcStackPointEff, _tcStackCombine, _tcStackMovePoint,
                                 _tcStackMoneyShow};
}

platform::Routine Gin_Result::Action::ActionRoutine() {
  const int guide = Config::getInt(CONFIGIDX::GIN_GUIDE);
  // Counts played results in the stored setting and stops at 11: a value of 10 is still raised, 11
  // is left alone.
  if (guide <= 10) Config::setInt(CONFIGIDX::GIN_GUIDE, guide + 1);

  const st43_WINLOSE* winner = nullptr;
  const st43_WINLOSE* loser = nullptr;
  for (const st43_WINLOSE& e : _info.lWINLOSE) {
    // In nWINLOSE 2 means winner and 3 means loser; entries with other values are ignored.
    if (!winner && e.nWINLOSE == 2) winner = &e;
    if (!loser && e.nWINLOSE == 3) loser = &e;
  }
  if (!winner) platform::Log::Warning("gin: the result names no winner; the winner's steps are skipped");
  if (!loser) platform::Log::Warning("gin: the result names no loser; the loser's steps are skipped");
  auto positionOf = [](const st43_WINLOSE* e) {
    return e ? SeatPosition(e->stUSER.nSERIAL, "a result entry") : -1;
  };
  const int winPos = positionOf(winner);
  const int losePos = positionOf(loser);
  platform::Ref<GamePlayer> winPanel(winPos < 0 ? nullptr : GamePlayer::Shown(winPos));
  platform::Ref<GamePlayer> losePanel(losePos < 0 ? nullptr : GamePlayer::Shown(losePos));
  for (const auto& [e, pos, panel] :
       {std::tuple{winner, winPos, winPanel.get()}, std::tuple{loser, losePos, losePanel.get()}})
    if (e && pos >= 0 && !panel)
      platform::Log::Warning("gin: the result names position " + std::to_string(pos) +
                             ", where no player sits; its money is not shown on a panel");
  platform::Ref<GinPlayerPos> winSeat(winPos < 0 ? nullptr : GinPlayerPos::At(winPos));
  platform::Ref<GinPlayerPos> loseSeat(losePos < 0 ? nullptr : GinPlayerPos::At(losePos));
  // Gin is read from the winner's entry, the undercut from the loser's: the loser is the one who
  // knocked and special points were given. A finish type without points sets neither flag.
  const bool gin = winner && winner->nFINISHTYPE == static_cast<int>(Gin::E_FINISH::GIN) && winner->nSP_POINT > 0;
  const bool undercut =
      loser && loser->nFINISHTYPE == static_cast<int>(Gin::E_FINISH::KNOCK) && loser->nSP_POINT > 0;

  if (GinPlayerPos* w = winSeat.get()) w->PlayWinEff(gin);
  if (GinPlayerPos* l = loseSeat.get()) l->PlayLoseEff();

  platform::Ref<GinResult> result(Part<GinResult>());
  // The gin effect is awaited, so the sums start to combine after it has ended.
  if (GinResult* r = result.get(); r && gin && winSeat.get())
    co_await r->StartCoroutine(r->GinEff(winSeat.get(), _tcGinEff));

  // The result point goes to the loser: without one it has nowhere to go.
  if (GinResult* r = result.get(); r && loseSeat.get()) {
    // Without a winner entry the side is derived from the loser: a loser at position 2 means the
    // own seat won, a loser at position 0 means it lost.
    const bool myWin = winner ? winPos == 0 : losePos != 0;
    co_await r->StartCoroutine(
        r->CombinePointRoutine(myWin, undercut, _info.nRESULTPOINT, _tcStackCombine, _tcStackPointEff));
    // The target is worked out after the combine step, from where the views stand now. The seat
    // view's position is the fallback when the position has no user anchor.
    Vector3 to = loseSeat.get() ? loseSeat.get()->transform()->position() : Vector3::zero();
    if (GameUserPosition* anchor = GameUserPosition::At(losePos); anchor && anchor->userPos.get())
      to = anchor->userPos->position();
    if ((r = result.get()))
      co_await r->StartCoroutine(r->MovePointToPP(loseSeat.get(), undercut, to, _tcStackMovePoint, _tcStackPointEff,
                                                  _tcPointEffDelay, _tcStackPointEffDown, _tcStackPointEffCoil));
  }

  if (loser) {
    // The balances are the server's final amounts, set as they are; nothing is added up on the
    // client.
    if (GamePlayer* p = losePanel.get()) p->SetHave(loser->stHAVEMONEY.stHAVEMONEY.ToInt64());
    if (GinPlayerPos* l = loseSeat.get()) l->SetResultMoney(loser->stRESULTMONEY.ToInt64(), _tcStackMoneyShow.Pop());
    CoinEffManager* coins = Part<CoinEffManager>();
    if (!coins) coins = platform::FindObjectOfType<CoinEffManager>(true);
    if (coins && winner && loseSeat.get() && winSeat.get())
      co_await coins->StartCoroutine(coins->CoinMoveEff_NOTC(
          PanelAt(losePanel.get(), loseSeat.get()), PanelAt(winPanel.get(), winSeat.get()), coinMoveTime,
          coinDelayTime, coinScaleTime, false, coins->coinCount, true));
  }
  if (winner) {
    if (GamePlayer* p = winPanel.get()) p->SetHave(winner->stHAVEMONEY.stHAVEMONEY.ToInt64());
    if (GinPlayerPos* w = winSeat.get()) {
      w->SetResultMoney(winner->stRESULTMONEY.ToInt64(), _tcStackMoneyShow.Pop());
      w->StopWinTextEff();
    }
  }
}

// ---- Gin_ResultJackpot ---------------------------------------------------------------------------------

void Gin_ResultJackpot::Func() {
  if (auto pk = wire::TryRead<R_ID_RESULTJACKPOT>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Gin_ResultJackpot::Handle(const R_ID_RESULTJACKPOT& pk) {
  // Despite its name, nTO_POS is handled as a player serial and translated to a screen position.
  const int position = GameUtils::PositionOfPeerSerial(pk.nTO_POS, "gin: the room jackpot");
  if (position < 0) return;
  Kelvane::ActionPlayer::Play(std::make_shared<ResultJackpot>(pk, position));
}

Gin_ResultJackpot::ResultJackpot::ResultJackpot(R_ID_RESULTJACKPOT info, int position)
    : _info(std::move(info)), _position(position), _tcSetMoney("RESULTJACKPOT_SETMONEY", 0.5f, false) {}

platform::Routine Gin_ResultJackpot::ResultJackpot::ActionRoutine() {
  platform::Ref<GamePlayer> panel(GamePlayer::Shown(_position));
  if (!panel.get()) {
    platform::Log::Warning("gin: the room jackpot goes to position " + std::to_string(_position) +
                           ", where no player sits; skipped");
    co_return;
  }
  JackpotResult* show = Part<JackpotResult>();
  if (!show) show = JackpotResult::Find();
  if (show) {
    GamePlayer* view = panel.get();
    // The name is copied into a local so that it stays valid for the whole awaited show, even if
    // the panel goes away.
    const std::string nick = view->Nick();
    co_await show->StartResultRoutine(view, nick, _info.stJACKPOTMONEY.ToInt64(),
                                      _info.stHAVEMONEY.stGAPMONEY.ToInt64(),
                                      _info.stHAVEMONEY.stHAVEMONEY.ToInt64(), view->transform()->position(), true);
  }
  // Read again after the show, which may have outlasted the panel; a null panel gives no seat and
  // ends the routine.
  GamePlayer* view = panel.get();
  GinPlayerPos* seat = view ? GinPlayerPos::At(view->roomIdx) : nullptr;
  if (!seat) co_return;
  platform::Text* money = seat->moneyText.get();
  // The total is animated just when the seat's money text is present and switched on; otherwise
  // the action ends with the show.
  if (!money || !money->gameObject()->activeSelf()) co_return;
  co_await seat->StartCoroutine(seat->MoneyTextRoutine(_info.stRESULTTOTAL.ToInt64(), _tcSetMoney));
}

// Attaches the three packet handlers to the host object; a null host is ignored and no handler is
// added.
void AddGinResultHandlers(platform::GameObject* host) {
  if (!host) return;
  host->AddComponent<Gin_CardOpen>();
  host->AddComponent<Gin_Result>();
  host->AddComponent<Gin_ResultJackpot>();
}
