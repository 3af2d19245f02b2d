// The table scene's hand and result handlers: the deal, automatic and server
// arrangements, sets, the own submit, line and special results, all-kill,
// totals, the invite list and levels; and the voice and label tables of the
// result show.

#include "comm/socket/SubGameSocket.h"
#include "core/MoneyMath.h"
#include "legacy_darez/lobby_panels/Panel_Invite.h"
#include "legacy_darez/lobby_panels/Panel_Menu.h"
#include "legacy_darez/lobby_panels/Panel_UserProfile.h"
#include "legacy_darez/media/SOUND.h"
#include "legacy_darez/scene/SceneMain.h"
#include "legacy_darez/view/ILegacyTableView.h"
#include "legacy_darez/view/TableEffects.h"
#include "platform/engine/Chain.h"
#include "platform/services/Device.h"

namespace {

// The table view and arranger can be absent while packets still arrive, so callers test the
// pointer before use. Most handlers fetch it once into a local.
ILegacyTableView* View() { return ILegacyTableView::current; }
ILegacyCardArranger* Cards() { return ILegacyCardArranger::current; }
SOUND* Sound() { return SOUND::Instance.get(); }


// Parses one message of type M out of the room connection's shared buffer. An empty result means
// the message could not be read, and the handlers below then return before they change any scene
// state.
template <class M>
std::optional<M> ReadRoom() {
  return wire::TryRead<M>(SubGameSocket::m_bytebuffer);
}

// With no SOUND instance the call is silently dropped, so handlers can ask for sounds without a
// check of their own.
void Ground(SOUNDIDX idx) {
  if (SOUND* s = Sound()) s->playGround(idx, false);
}

void Voice(SOUNDIDX idx, float delay = 0) {
  if (SOUND* s = Sound()) s->play(idx, delay, false);
}

// Puts a list of cards into a seat's hand from a place on and refreshes
// their frames; at most up to the last place.
void PlaceCards(int seat, int from, const std::vector<st36_BCARD>& cards) {
  // A seat of -1, meaning the player has no place here, is dropped, so callers may pass a lookup
  // result unchecked.
  ILegacyCardArranger* arranger = Cards();
  if (!arranger || seat < 0) return;
  // A hand has 13 places, so the room left is 13 - from: from 10 takes at most 3 cards, from 5 at
  // most 8. Surplus cards are ignored, and a shorter list leaves the later places as they were.
  const int count = std::min(static_cast<int>(cards.size()), 13 - from);
  for (int i = 0; i < count; ++i) arranger->SetPlayerCards(seat, from + i, cards[i].CardIndex());
  arranger->UpdateCardFrame(seat, from, count);
}

}  // namespace

// ---- tables ----

int SceneMain::ConvertJokboIndex(int nJokbo) {
  // Indexed by rank 0 to 8: rank 0 gives label 8, rank 8 gives label 1, and ranks 4 and 5 share
  // label 4. A rank outside that range gives 0, so a change of length here needs the same change
  // in the bound below.
  static constexpr int kLabels[] = {8, 7, 6, 5, 4, 4, 3, 2, 1};
  if (nJokbo < 0 || nJokbo > 8) return 0;
  return kLabels[nJokbo];
}

// Outcome 0 is tested first, so a draw has its own voice whatever the rank. topScore matters just
// for rank 0, where a value outside 7 to 14 gives -1 and therefore silence.
int SceneMain::ConvertSoundInx(int nJokbo, int outcome, int topScore) {
  if (outcome == 0) return static_cast<int>(SOUNDIDX::VS_DRAW_M);
  switch (nJokbo) {
    case 0:
      switch (topScore) {
        case 7: return static_cast<int>(SOUNDIDX::VS_M1_7TOP);
        case 8: return static_cast<int>(SOUNDIDX::VS_M1_8TOP);
        case 9: return static_cast<int>(SOUNDIDX::VS_M1_9TOP);
        case 10: return static_cast<int>(SOUNDIDX::VS_M1_10TOP);
        case 11: return static_cast<int>(SOUNDIDX::VS_M1_11TOP1);
        case 12: return static_cast<int>(SOUNDIDX::VS_M1_12TOP1);
        case 13: return static_cast<int>(SOUNDIDX::VS_M1_13TOP1);
        case 14: return static_cast<int>(SOUNDIDX::VS_M1_14TOP1);
        default: return -1;
      }
    case 1: return static_cast<int>(SOUNDIDX::VS_M1_ONEPAIR);
    case 2: return static_cast<int>(SOUNDIDX::VS_M1_TWOPAIR);
    case 3: return static_cast<int>(SOUNDIDX::VS_M1_TRIPLE);
    case 4:
    case 5: return static_cast<int>(SOUNDIDX::VS_M1_STRAIGHT);
    case 6: return static_cast<int>(SOUNDIDX::VS_M1_FLUSH);
    case 7: return static_cast<int>(SOUNDIDX::VS_M1_FULLHOUSE);
    case 8: return static_cast<int>(SOUNDIDX::VS_M1_4CARD);
    case 9: return static_cast<int>(SOUNDIDX::VS_M1_ST_FL);
    case 10:
    case 11:
    case 12: return static_cast<int>(SOUNDIDX::VS_M1_R_ST_FL);
    case 13: return static_cast<int>(SOUNDIDX::VS_M1_SP_6PAIR);
    case 14: return static_cast<int>(SOUNDIDX::VS_M1_SP_3STRAIGHT);
    case 15: return static_cast<int>(SOUNDIDX::VS_M1_SP_3FLUSH);
    case 16:
    case 17: return static_cast<int>(SOUNDIDX::VS_M1_SP_ST_FL1);
    default: return -1;
  }
}

void SceneMain::PlayResultVoice(int nJokbo, int outcome, int top) {
  const int idx = ConvertSoundInx(nJokbo, outcome, top);
  // This return also skips the closing voice below. A win with rank 18, for example, plays nothing
  // at all.
  if (idx < 0) return;
  Voice(static_cast<SOUNDIDX>(idx));
  // Ranks 13 and up get a second voice half a second later, so that it follows the first. A draw
  // with such a rank gets it too.
  if (nJokbo > 12) Voice(SOUNDIDX::VS_M1_SPECIAL_FINISH1, 0.5f);
}

int SceneMain::GetTopCardScore(int player, int stepLevel) const {
  // An empty or out-of-range seat scores 0, as does a missing arranger. ConvertSoundInx has no
  // voice for a top score of 0, so such a line stays silent unless it is a draw.
  if (player < 0 || player >= MAX_USER || playerPosIndexs[player] == -1) return 0;
  ILegacyCardArranger* arranger = Cards();
  return arranger ? arranger->GetTopCardScore(player, stepLevel) : 0;
}

// Clears windows that could cover the table; the deal, the all-kill and the total handlers call it
// before they show anything. A panel that does not exist is skipped.
void SceneMain::CloseAllInfoWindow() {
  if (Panel_Invite* invite = Panel_Invite::Instance.get()) invite->EnablePanel(false);
  if (PANEL_UserProfile* profile = PANEL_UserProfile::Instance.get()) profile->EnableWindow(false);
  if (Panel_Help* help = Panel_Help::Instance.get())
    if (help->isEnable()) help->EnableWindow(false);
  if (Panel_SoundOption* sound = Panel_SoundOption::Instance.get()) sound->EnableWindow(false);
}

// ---- the deal and arrangements ----

void SceneMain::_rec_Start() {
  auto msg = ReadRoom<R_36_DIVIDE>();
  if (!msg) return;
  // The deal is kept past this handler because has_r_gameStart answers from it.
  _r_gameStart = *msg;
  UserActionInputOnTurn = false;
  // The view is reset before the new cards and marks go in; a later reset could wipe what this
  // handler sets up.
  if (ILegacyTableView* view = View()) view->ResetContents();
  CloseAllInfoWindow();
  Ground(SOUNDIDX::NS_START);
  Voice(SOUNDIDX::VS_M1_START1);
  // These two counters work as a pair: _rec_SetJokbo counts the first up to the second to notice
  // the last player to set. Both must be renewed with each deal.
  nGameSetedPlayers = 0;
  nGamePlayers = static_cast<int>(msg->lUSERS.size());
  _stgame_State.nStep = msg->nSTEP;
  // Remembers who sat where when the hand began, for GetPlayerNFromSaveStart, since the seats may
  // change while the hand runs.
  for (int seat = 0; seat < MAX_USER; ++seat) saveStartPlayers[seat] = GetPlayerID(seat);
  // Cleared before the loop, so a spectator, who is not in the dealt list, ends up with -1. Later
  // handlers take _piMyPlayerPos == 0 as the sign that the own player holds cards.
  _piMyPlayerPos = -1;
  sceneMainPlayerState.fill(0);
  for (const st36_DIVIDEDATA& entry : msg->lUSERS) {
    const int seat = GetPlayerNFromID(entry.stUSER.szID);
    if (seat == -1) continue;
    if (entry.stUSER.szID == OwnNick() && _piMyInfo != -1) _piMyPlayerPos = seat;
    sceneMainPlayerState[seat] = 1;
    if (ILegacyCardArranger* arranger = Cards()) {
      // Never writes past the 13 places of a hand, even if the message lists more cards.
      const int count = std::min(static_cast<int>(entry.lCARDS.size()), 13);
      for (int pos = 0; pos < count; ++pos) arranger->SetPlayerCards(seat, pos, entry.lCARDS[pos].CardIndex());
    }
  }
  if (_piMyPlayerPos == 0) handSinceChange_ = true;
  EnableInviteButtons(true);
  // Comes after the loop, when the arranger already has the cards of the seated players.
  if (ILegacyCardArranger* arranger = Cards()) arranger->EnableCardsDealay();
  if (Panel_Effect* effects = Panel_Effect::Instance.get()) effects->EnableStars(false);
}

void SceneMain::CardsDealEnd() {
  ILegacyCardArranger* arranger = Cards();
  if (!arranger) return;
  // A spectator has no hand of their own at seat 0, so the rule check is left out for them.
  if (_piMyPlayerPos == 0) arranger->UpdateRuleCheck();
  arranger->SetMyCardSprite();
  // The exit flag is used up here: the exit card is reset first and then the flag cleared, so the
  // next deal does not repeat it.
  if (arranger->isExit()) {
    arranger->ReSetExitCard();
    arranger->SetExit(false);
  }
  arranger->resetPos();
}

void SceneMain::_rec_ModStart() {
  auto msg = ReadRoom<R_36_MODSTART>();
  if (!msg) return;
  // The server's arrangement replaces the hand at seat 0 before the rule check, which has to judge
  // the new order.
  PlaceCards(0, 0, msg->lCARDS);
  if (ILegacyCardArranger* arranger = Cards()) {
    arranger->UpdateRuleCheck();
    ILegacyTableView* view = View();
    // In the enlarged layout the cards are left where they are; without a view the positions are
    // reset as in the normal layout.
    if (!view || !view->isExtendMode()) arranger->resetPos();
  }
  // The step change comes last, when the cards are in place. nTIME is in milliseconds and the sync
  // takes seconds, so 45000 becomes 45.0.
  GameSyncProcess(static_cast<GAME_STEP_DAREZ>(msg->nSTEP), static_cast<float>(msg->nTIME) / 1000.0f);
}

void SceneMain::_rec_CardInfo() {
  auto msg = ReadRoom<R_36_CARDINFO>();
  if (!msg) return;
  PlaceCards(0, 0, msg->lCARD);
  if (ILegacyCardArranger* arranger = Cards()) {
    arranger->UpdateRuleCheck();
    // Sorting follows the placing and the rule check, so it works on the cards just received.
    arranger->DragonSetSort();
  }
}

void SceneMain::_rec_AutoJokbo() {
  auto msg = ReadRoom<R_36_AUTOJOKBO>();
  if (!msg) return;
  const int seat = GetPlayerNFromID(msg->stUSER.szID);
  // This table reads the three lines as 5, 5 and 3 cards; any other form is ignored.
  if (seat == -1 || msg->lLINE1.size() != 5 || msg->lLINE2.size() != 5 || msg->lLINE3.size() != 3) return;
  Ground(SOUNDIDX::NS_SORT);
  ILegacyCardArranger* arranger = Cards();
  if (!arranger) return;
  // The lines fill places 0 to 4, 5 to 9 and 10 to 12. _rec_ResultInfo relies on the same layout
  // when it turns a line number into a first place.
  for (int i = 0; i < 5; ++i) arranger->SetPlayerCards(seat, i, msg->lLINE1[i].CardIndex());
  for (int i = 0; i < 5; ++i) arranger->SetPlayerCards(seat, 5 + i, msg->lLINE2[i].CardIndex());
  for (int i = 0; i < 3; ++i) arranger->SetPlayerCards(seat, 10 + i, msg->lLINE3[i].CardIndex());
  // Other seats just have their cards stored; the frames are refreshed for the own seat alone, and
  // the rule check needs the own player to be in the hand.
  if (seat == 0 && _piMyInfo != -1) {
    arranger->UpdateCardFrame(0, 0, 13);
    if (_piMyPlayerPos == 0) arranger->UpdateRuleCheck();
  }
}

void SceneMain::_rec_SetJokbo() {
  auto msg = ReadRoom<R_36_SETJOKBO>();
  if (!msg) return;
  const int seat = GetPlayerNFromID(msg->stUSER.szID);
  if (seat == -1) return;
  ILegacyTableView* view = View();
  ILegacyCardArranger* arranger = Cards();
  // Locks the own hand once the server confirms the set. OnClickCardSet has already done much of
  // this after a click; repeating it covers a set that did not come from the button.
  if (seat == 0 && _piMyPlayerPos == 0) {
    if (view) {
      view->EnableSetOKButton(false);
      view->EnableAutoButton(false);
    }
    if (ArrangesEnlarged()) {
      if (arranger) arranger->DisableCardsColliderPre();
      if (view) view->MainPlayerExtendMode(false);
    } else if (arranger) {
      arranger->EnableCardsCollider(false);
    }
    if (view)
      for (int s = 1; s < MAX_USER; ++s) view->SetPlayerInviteButtonInteractable(s, true);
  }
  if (arranger) arranger->SetPlayerState(seat, 2);
  // Counted before the comparison. With three players the first two sets give 1 and 2 and show the
  // set mark; the third gives 3, shows no mark and ends the arranging by resetting the timer.
  ++nGameSetedPlayers;
  if (nGameSetedPlayers < nGamePlayers) {
    if (view) view->SetPlayerSetOK(seat, true);
  } else {
    if (TimerMgr0* timer = TimerMgr0::Instance.get()) timer->ResetContents();
    if (arranger) arranger->EnableFake(false);
  }
}

void SceneMain::OnClickCardSet() {
  // Recorded even when the step check below refuses the click, because any press shows that the
  // player is present.
  UserActionInputOnTurn = true;
  // Compared with the scene's own numbering, so a submit goes through after the sync has entered
  // the arranging step and is ignored otherwise.
  if (_stgame_State.nStep != static_cast<int>(GSTEP::IS_MAKE)) return;
  ILegacyTableView* view = View();
  ILegacyCardArranger* arranger = Cards();
  if (view) {
    view->EnableSetOKButton(false);
    view->EnableAutoButton(false);
  }
  // The arranging timer submits on end id 2. Taking that id away keeps its expiry from submitting
  // a hand the button has already sent.
  if (TimerMgr0* timer = TimerMgr0::Instance.get()) timer->SetTimerID(0);
  if (ArrangesEnlarged()) {
    if (arranger) arranger->DisableCardsColliderPre();
    if (view) view->MainPlayerExtendMode(false);
  } else if (arranger) {
    arranger->EnableCardsCollider(false);
  }
  // Read once, after the cards are locked, so that both requests carry the same order.
  std::vector<st36_BCARD> cards = MyCardsForWire();
  DarezSender::Req_CardInfo(static_cast<int>(GAME_STEP_DAREZ::IS_CARDINFO), cards);
  DarezSender::Req_SetJokbo(cards);
  Ground(SOUNDIDX::NS_SET);
  Voice(_stMyInfo.nSex != 0 ? SOUNDIDX::NS_DONE_F : SOUNDIDX::NS_DONE_M);
  if (view) view->CheckVibrationOfRuleOut();
}

// ---- results ----

void SceneMain::ShowLineWalk(const st36_RESULT_PARTINFO& info, int line, bool lowerSpecial, bool voiceAlways) {
  ILegacyTableView* view = View();
  ILegacyCardArranger* arranger = Cards();
  for (const st36_RESULT_PART& q : info.lWINLOSE) {
    // Seats are found by serial here, while the calling handler finds them by user id. A player
    // without a seat is skipped.
    const int s = GetPlayerNFromSerial(q.stUSER.nSERIAL);
    if (s == -1) continue;
    int outcome = q.nWINLOSE;
    const int64_t score = q.stRESULTMONEY.ToInt64();
    if (arranger) {
      arranger->SaveMarkWinLosePart(s, line, q.nWINLOSE == 3);
      arranger->MarkWinLosePart(s, line);
    }
    // A special hand gets no score or win/lose animation for the line; its outcome stays as the
    // server sent it, or one lower for 1 to 3 when lowerSpecial is set.
    if (q.nMAUBINH == 1) {
      if (lowerSpecial && outcome >= 1 && outcome <= 3) --outcome;
    } else {
      // For ordinary hands the sign of the money decides, not nWINLOSE: 250 gives 1, 0 gives 0 and
      // -250 gives 2. The 0 is what ConvertSoundInx reads as a draw.
      outcome = score >= 1 ? 1 : (score == 0 ? 0 : 2);
      if (view) {
        view->SetAniWinLoseScore(s, true, score);
        view->SetAniTieWinLose(s, true, outcome);
      }
    }
    if (s == 0) {
      // The top card is looked up just for rank 0, the one rank whose voice depends on it.
      const int top = q.nJOKBO != 0 ? 0 : GetTopCardScore(0, line);
      if (voiceAlways || q.nMAUBINH != 1) PlayResultVoice(q.nJOKBO, outcome, top);
    }
  }
}

void SceneMain::_rec_ResultInfo() {
  auto msg = ReadRoom<R_36_RESULTPART>();
  if (!msg) return;
  ILegacyTableView* view = View();
  ILegacyCardArranger* arranger = Cards();
  Panel_Effect* effects = Panel_Effect::Instance.get();
  if (view)
    for (int seat = 0; seat < MAX_USER; ++seat) view->SetPlayerSetOKWithAlphaDelay(seat, false, 0.2f);
  if (effects) effects->EnableStars(false);
  if (view)
    for (int seat = 1; seat < MAX_USER; ++seat) view->EnableAuto(seat, false);

  // A special result shows whole hands at once and returns early, so the line code below and its
  // step change do not run for it.
  if (msg->nMAUBINH >= 1) {
    for (const st36_RESULTCARD& entry : msg->lCARDS) {
      if (entry.nJOKBO > 13) Ground(SOUNDIDX::NS_JOKBO);
      const int seat = GetPlayerNFromID(entry.stUSER.szID);
      if (seat == -1) continue;
      // These are full hands, so they start at place 0 and not at a line's first place.
      PlaceCards(seat, 0, entry.lCARDS);
      if (view) view->SetPlayerJokbo(seat, false, 0);
    }
    for (std::size_t j = 0; j < msg->lWINLOSE.size(); ++j) {
      const st36_RESULT_PARTINFO& info = msg->lWINLOSE[j];
      const int seat = GetPlayerNFromID(info.stUSER.szID);
      if (seat == -1) continue;
      // The player's own total sits at its own place in its list; a shorter
      // list shows no score.
      if (j < info.lWINLOSE.size() && view)
        view->SetAniWinLoseScore(seat, true, info.lWINLOSE[j].stRESULTTOTAL.ToInt64());
      if (info.nSETFAILED == 1 && view) view->SetRuleOut(seat, true);
      if (info.nMAUBINH == 1) {
        if (view) view->SetAniEJokbo(seat, true);
        if (arranger) arranger->EnableSPAni(false);
        if (view) view->SetPlayerJokbo(seat, false, 2);
        if (seat == 0) Voice(SOUNDIDX::VS_M1_SPECIAL_FINISH1, 0.5f);
      }
    }
    return;
  }

  Ground(SOUNDIDX::NS_RESULT_TURN);
  int line = 0;
  const float stepTime = static_cast<float>(msg->nSTEPTIME) / 1000.0f;
  switch (static_cast<GAME_STEP_DAREZ>(msg->nSTEP)) {
    case GAME_STEP_DAREZ::IS_RESULT_1:
      GameSyncProcess(GAME_STEP_DAREZ::IS_RESULT_1, stepTime);
      line = 2;
      break;
    case GAME_STEP_DAREZ::IS_RESULT_2:
      GameSyncProcess(GAME_STEP_DAREZ::IS_RESULT_2, stepTime);
      line = 1;
      break;
    case GAME_STEP_DAREZ::IS_RESULT_3:
      if (effects) effects->EnableStars(false);
      GameSyncProcess(GAME_STEP_DAREZ::IS_RESULT_3, stepTime);
      line = 0;
      break;
    default:
      break;
  }
  for (const st36_RESULTCARD& entry : msg->lCARDS) {
    const int label = ConvertJokboIndex(entry.nJOKBO);
    if (entry.nJOKBO > 13) Ground(SOUNDIDX::NS_JOKBO);
    const int seat = GetPlayerNFromID(entry.stUSER.szID);
    if (seat == -1) continue;
    PlaceCards(seat, 5 * line, entry.lCARDS);
    if (view) view->SetPlayerJokbo(seat, true, label);
  }
  const bool ownPlaying = isPlaying(0);
  bool shown = false;
  for (const st36_RESULT_PARTINFO& info : msg->lWINLOSE) {
    const int seat = GetPlayerNFromID(info.stUSER.szID);
    if (seat == -1) continue;
    if (info.nSETFAILED == 1 && view) view->SetRuleOut(seat, true);
    // Must follow the card loop, which has just switched on the ordinary label that is replaced
    // here for a special hand.
    if (info.nMAUBINH == 1 && view) {
      view->SetAniEJokbo(seat, true);
      view->SetPlayerJokbo(seat, false, 2);
    }
    if (seat == 0) ShowLineWalk(info, line, true, false);
    if (!ownPlaying && !shown) {
      // A spectator sees the results of the first listed player with a seat.
      ShowLineWalk(info, line, false, true);
      shown = true;
    }
  }
}

void SceneMain::_rec_ResultAllKill() {
  auto msg = ReadRoom<R_36_RESULTALLKILL>();
  if (!msg) return;
  CloseAllInfoWindow();
  ILegacyTableView* view = View();
  // Points into msg, so it is valid until this handler returns and must not be captured by the
  // delayed chain below.
  const st36_RESULT_ALLKILL* own = nullptr;
  for (const st36_RESULT_ALLKILL& entry : msg->lUSER)
    if (GetPlayerNFromSerial(entry.stUSER.nSERIAL) == 0) {
      own = &entry;
      break;
    }
  const bool ownKilled = own && own->nKILLED > 0;
  // The two lists differ in display: players in lKILL get the all-kill animation and their money,
  // those in lKILLED the money alone.
  auto showKills = [&](const st36_RESULT_ALLKILL& entry) {
    for (const st36_ALLKILL& k : entry.lKILL) {
      const int s = GetPlayerNFromSerial(k.stUSER.nSERIAL);
      if (s == -1 || !view) continue;
      view->SetAniAllKill(s, true);
      view->SetAniWinLoseScore(s, true, k.stKILLMONEY.ToInt64());
    }
    for (const st36_ALLKILL& k : entry.lKILLED) {
      const int s = GetPlayerNFromSerial(k.stUSER.nSERIAL);
      if (s != -1 && view) view->SetAniWinLoseScore(s, true, k.stKILLMONEY.ToInt64());
    }
  };
  if (own) {
    int64_t sum = 0;
    for (const st36_ALLKILL& k : own->lKILL) money::AddTo(sum, k.stKILLMONEY.ToInt64());
    for (const st36_ALLKILL& k : own->lKILLED) money::AddTo(sum, k.stKILLMONEY.ToInt64());
    // The amounts belong to the other seats, so the own result is their sum with the sign turned:
    // -300, -200 and 100 add up to -400 and show as 400.
    if (view) view->SetAniWinLoseScore(0, true, money::Neg(sum));
    showKills(*own);
    if (sum == 0) {
      Ground(SOUNDIDX::NS_RESULT);
    } else if (SOUND* s = Sound()) {
      s->playGround(SOUNDIDX::NS_ALLKILL_1, false);
      s->play(2, SOUNDIDX::NS_ALLKILL_2, false);
      // The echo on channel 3 follows 0.2 s later.
      platform::StartChain(this).Wait(0.2f).Call([] {
        // Looks the instance up again instead of capturing the pointer, since the sound object may
        // be gone by the time the wait ends.
        if (SOUND* later = SOUND::Instance.get()) later->play(3, SOUNDIDX::NS_ALLKILL_2, false);
      });
    }
  } else if (!msg->lUSER.empty()) {
    // With no entry for seat 0, the first listed player's result is shown instead.
    const st36_RESULT_ALLKILL& other = msg->lUSER.front();
    showKills(other);
    const int64_t killed = other.stKILLEDMONEY.ToInt64();
    const int seat = GetPlayerNFromSerial(other.stUSER.nSERIAL);
    if (killed >= 1 && seat != -1 && view) {
      // killed is at least 1 here, so the negation cannot overflow and the score shown is a loss.
      view->SetAniWinLoseScore(seat, true, -killed);
      view->SetAniAllKill(seat, true);
    }
    Ground(SOUNDIDX::NS_RESULT);
  }
  if (ownKilled) {
    if (view) view->SetAniAllKill(0, true);
    if (vibeFlag_) platform::Device::Vibrate();
  }
  // Alarm 15 is the step code IS_RESULT_TOTAL, so the total step follows 4 s after the all-kill
  // show. _rec_Result arms the same alarm.
  EnableAlram(15, 4.0f);
}

void SceneMain::_rec_Result() {
  auto msg = ReadRoom<R_36_RESULT>();
  if (!msg) return;
  CloseAllInfoWindow();
  // The total step is entered first, then the money and scores are filled in, so its setup cannot
  // overwrite them.
  GameSync_IS_RESULT_TOTAL();
  ILegacyTableView* view = View();
  for (const st36_RESULT_DATA& entry : msg->lUSER) {
    const int s = GetPlayerNFromSerial(entry.stUSER.nSERIAL);
    if (s == -1) continue;
    const int64_t score = entry.stRESULTMONEY.ToInt64();
    // Sounds follow the result of seat 0; the other seats get just their figures. A score of 0 has
    // a ground sound but no voice.
    if (s == 0) {
      if (score >= 1) {
        Ground(SOUNDIDX::NS_GETMONEY);
        Voice(SOUNDIDX::VS_M1_WIN1);
      } else if (score < 0) {
        Ground(SOUNDIDX::NS_LOSTMONEY);
        Voice(SOUNDIDX::VS_M1_LOSE1);
      } else {
        Ground(SOUNDIDX::NS_RESULT);
      }
    }
    if (view) {
      // This is the balance as the server states it, not a difference, so it replaces the shown
      // money and handling it twice does no harm.
      const int64_t have = entry.stHAVEMONEY.stHAVEMONEY.ToInt64();
      view->SetPlayerMoney(s, gPTBuffer::GetMoneyString(have), have);
      view->SetAniWinLoseScore(s, true, score);
    }
  }
  EnableAlram(15, 4.0f);
}

void SceneMain::_rec_InviteList() {
  auto msg = ReadRoom<R_36_INVITELIST>();
  if (!msg) return;
  Panel_Invite* invite = Panel_Invite::Instance.get();
  if (!invite) return;
  // The panel opens even for an empty list. Rows are added after that and laid out once at the
  // end.
  invite->EnablePanel(true);
  for (const st36_INVITEUSER& row : msg->lLIST) invite->CreateListUser(row.szNICK, row.stHAVEMONEY.ToInt64());
  invite->Reposition();
}

void SceneMain::_rec_UserLevel() {
  auto msg = ReadRoom<R_36_USERLEVEL>();
  if (!msg) return;
  ILegacyTableView* view = View();
  // The scene keeps no copy of the levels, so without a view there is nothing to update and the
  // message is dropped.
  if (!view) return;
  for (const st36_USERLEVEL& entry : msg->lLIST)
    view->SetPlayerLevel(GetPlayerNFromSerial(entry.stUSER.nSERIAL), std::to_string(entry.stLV.nLEVEL),
                         GaugePercent(entry.stLV));
}
