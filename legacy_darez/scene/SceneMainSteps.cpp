// The table scene's steps: the step-change message, the sync routines that put
// the table into the look of a step, and the re-entry into a running hand.

#include "comm/socket/SubGameSocket.h"
#include "legacy_darez/lobby_panels/LegacyMsgBox.h"
#include "legacy_darez/lobby_panels/Panel_Invite.h"
#include "legacy_darez/scene/LegacyText.h"
#include "legacy_darez/scene/RoomInfo.h"
#include "legacy_darez/scene/SceneMain.h"
#include "legacy_darez/view/ILegacyTableView.h"
#include "legacy_darez/view/TableEffects.h"
#include "wire/room/CommonIdMessages.h"

namespace {

ILegacyTableView* View() { return ILegacyTableView::current; }
ILegacyCardArranger* Cards() { return ILegacyCardArranger::current; }
TimerMgr0* Timer() { return TimerMgr0::Instance.get(); }


void CloseInvite() {
  if (Panel_Invite* invite = Panel_Invite::Instance.get()) invite->EnablePanel(false);
}

}  // namespace

st36_BCARD SceneMain::CardFromIndex(int index) {
  st36_BCARD card;
  card.stINFO.nTYPE = (index - 1) / 13 + 1;
  card.stINFO.nNO = (index - 1) % 13 + 1;
  return card;
}

std::vector<st36_BCARD> SceneMain::MyCardsForWire() const {
  std::vector<st36_BCARD> cards;
  ILegacyCardArranger* arranger = Cards();
  // Only a player dealt into the hand holds cards; anyone else sends none.
  if (!arranger || _piMyPlayerPos != 0 || !isPlaying(0)) return cards;
  cards.reserve(13);
  for (int pos = 0; pos < 13; ++pos) {
    const int index = arranger->GetMyCardIndex(pos);
    if (index < 1 || index > 52) return {};
    cards.push_back(CardFromIndex(index));
  }
  return cards;
}

// ---- the step change ----

void SceneMain::GameStep() {
  auto msg = wire::TryRead<R_ID_GAMESTEP>(SubGameSocket::m_bytebuffer);
  if (!msg) return;
  _stgame_State.nStep = msg->nSTEP;
  ILegacyTableView* view = View();
  switch (static_cast<GAME_STEP_DAREZ>(msg->nSTEP)) {
    case GAME_STEP_DAREZ::IS_STOP:
      // A hand the own player was dealt into ends with the change step.
      if (handSinceChange_) {
        GameSync_IS_CHANGE();
        _stgame_State.nStep = static_cast<int>(GSTEP::IS_STOP);
      }
      if (view) {
        view->ResetContents();
        view->OnStop();
      }
      break;
    case GAME_STEP_DAREZ::IS_START_WAIT:
      CloseInvite();
      if (view)
        for (int seat = 1; seat < MAX_USER; ++seat) view->SetPlayerInviteButtonInteractable(seat, false);
      break;
    case GAME_STEP_DAREZ::IS_MAKE:
      gameStateTotalTime = static_cast<float>(msg->nSTEPTIME) / 1000.0f;
      GameSync_IS_MAKE(gameStateTotalTime);
      CloseInvite();
      break;
    case GAME_STEP_DAREZ::IS_CARDINFO: {
      GameSync_IS_RESULT_WAIT();
      // The submit at time-out; a player without cards sends an empty list.
      std::vector<st36_BCARD> cards = MyCardsForWire();
      DarezSender::Req_CardInfo(static_cast<int>(GAME_STEP_DAREZ::IS_CARDINFO), cards);
      break;
    }
    case GAME_STEP_DAREZ::IS_RESULT:
      if (ILegacyCardArranger* arranger = Cards()) arranger->EnableFake(false);
      break;
    default:
      break;
  }
}

// ---- syncs ----

void SceneMain::GameSyncProcess(GAME_STEP_DAREZ step, float stepTime) {
  _r_gameStart.reset();
  switch (step) {
    case GAME_STEP_DAREZ::IS_MAKE:
      GameSync_IS_MAKE(stepTime);
      break;
    case GAME_STEP_DAREZ::IS_RESULT_3:
      GameSync_IS_RESULT1();
      break;
    case GAME_STEP_DAREZ::IS_RESULT_2:
      GameSync_IS_RESULT2();
      break;
    case GAME_STEP_DAREZ::IS_RESULT_1:
      GameSync_IS_RESULT3();
      break;
    case GAME_STEP_DAREZ::IS_RESULT_TOTAL:
      GameSync_IS_RESULT_TOTAL();
      break;
    default:
      break;
  }
}

void SceneMain::GameSyncProcess(GSTEP step) {
  _r_gameStart.reset();
  switch (step) {
    case GSTEP::IS_STOP: GameSync_IS_STOP(); break;
    case GSTEP::IS_MAKE: GameSync_IS_MAKE(60); break;
    case GSTEP::IS_CARDINFO: GameSync_IS_CARDINFO(); break;
    case GSTEP::IS_RESULT_WAIT: GameSync_IS_RESULT_WAIT(); break;
    case GSTEP::IS_SPECIAL: GameSync_IS_SPECIAL(); break;
    case GSTEP::IS_RESULT1: GameSync_IS_RESULT1(); break;
    case GSTEP::IS_RESULT2: GameSync_IS_RESULT2(); break;
    case GSTEP::IS_RESULT3: GameSync_IS_RESULT3(); break;
    case GSTEP::IS_RESULT_TOTAL: GameSync_IS_RESULT_TOTAL(); break;
    case GSTEP::IS_CHANGE: GameSync_IS_CHANGE(); break;
    default: break;
  }
}

void SceneMain::GameSync_IS_STOP() {
  _stgame_State.nStep = static_cast<int>(GSTEP::IS_STOP);
  UpdateSortPlayerIndexs();
}

void SceneMain::GameSync_IS_MAKE(float paramTime) {
  ILegacyCardArranger* arranger = Cards();
  ILegacyTableView* view = View();
  TimerMgr0* timer = Timer();
  if (arranger) {
    for (int seat = 0; seat < MAX_USER; ++seat) arranger->SetPlayerState(seat, sceneMainPlayerState[seat]);
    arranger->EnableFake(true);
  }
  if (timer) timer->SetTotTimer(paramTime);
  if (_piMyPlayerPos != 0) {
    // Not in the hand: the bar only shows the time.
    if (timer) {
      timer->SetCurTimeAsParam(0);
      timer->EnableTimer(true, 0);
    }
  } else if (ArrangesEnlarged()) {
    // The enlarged layout's fade-in shows the buttons, starts the timer and
    // unlocks the cards.
    if (view) view->MainPlayerExtendMode(true);
  } else {
    if (view) {
      view->EnableSetOKButton(true);
      view->EnableAutoButton(true);
    }
    if (timer) {
      timer->SetCurTimeAsParam(0);
      timer->EnableTimer(true, 2);
    }
    if (arranger) arranger->EnableCardsCollider(true);
  }
  _stgame_State.nStep = static_cast<int>(GSTEP::IS_MAKE);
}

void SceneMain::GameSync_IS_CARDINFO() {
  if (isPlaying(0)) {
    std::vector<st36_BCARD> cards = MyCardsForWire();
    DarezSender::Req_CardInfo(static_cast<int>(GAME_STEP_DAREZ::IS_MAKE), cards);
  }
  _stgame_State.nStep = static_cast<int>(GSTEP::IS_CARDINFO_WAIT);
}

void SceneMain::GameSync_IS_RESULT_WAIT() {
  _stgame_State.nStep = static_cast<int>(GSTEP::IS_RESULT_WAIT);
  if (ILegacyTableView* view = View()) {
    for (int seat = 0; seat < MAX_USER; ++seat) view->SetPlayerSetOKWithAlphaDelay(seat, false, view->alphaDelayTime());
    view->EnableRuleChecker(false, true, true, true);
  }
  if (TimerMgr0* timer = Timer()) timer->ResetContents();
}

void SceneMain::GameSync_IS_SPECIAL() {
  _stgame_State.nStep = static_cast<int>(GSTEP::IS_SPECIAL);
  EnableAlram(7, 2.0f);
}

void SceneMain::GameSync_IS_RESULT1() {
  _stgame_State.nStep = static_cast<int>(GSTEP::IS_RESULT1);
  if (ILegacyTableView* view = View()) {
    for (int seat = 0; seat < MAX_USER; ++seat) view->SetPlayerStepBox(seat, isPlaying(seat), 0);
    view->ShowTurnLevel(true, 1);
  }
  EnableAlram(9, 4.0f);
}

void SceneMain::GameSync_IS_RESULT2() {
  _stgame_State.nStep = static_cast<int>(GSTEP::IS_RESULT2);
  if (ILegacyTableView* view = View()) {
    for (int seat = 0; seat < MAX_USER; ++seat) {
      view->SetPlayerStepBox(seat, false, 0);
      view->SetPlayerStepBox(seat, isPlaying(seat), 1);
    }
    view->ShowTurnLevel(true, 2);
  }
  EnableAlram(11, 4.0f);
}

void SceneMain::GameSync_IS_RESULT3() {
  _stgame_State.nStep = static_cast<int>(GSTEP::IS_RESULT3);
  if (ILegacyTableView* view = View()) {
    for (int seat = 0; seat < MAX_USER; ++seat) {
      view->SetPlayerStepBox(seat, false, 1);
      view->SetPlayerStepBox(seat, isPlaying(seat), 2);
    }
    view->ShowTurnLevel(true, 3);
  }
  EnableAlram(13, 4.0f);
}

void SceneMain::GameSync_IS_RESULT_TOTAL() {
  _stgame_State.nStep = static_cast<int>(GSTEP::IS_RESULT_TOTAL);
  if (ILegacyTableView* view = View()) {
    for (int seat = 0; seat < MAX_USER; ++seat) {
      view->SetPlayerStepBox(seat, false, 0);
      view->SetPlayerJokbo(seat, false, 0);
      view->SetAniTieWinLose(seat, false, 0);
    }
    view->ShowTurnLevel(true, 4);
  }
}

void SceneMain::GameSync_IS_CHANGE() {
  _stgame_State.nStep = static_cast<int>(GSTEP::IS_CHANGE);
  handSinceChange_ = false;
  ILegacyTableView* view = View();
  std::vector<std::string> leaving;
  for (int seat = 0; seat < MAX_USER; ++seat) {
    if (!removePlayerCheck[seat]) continue;
    if (view) view->SetPlayerExitReserveMark(seat, false);
    const int index = playerPosIndexs[seat];
    if (index >= 0 && index < static_cast<int>(_r_gameUserList.size())) leaving.push_back(_r_gameUserList[index].szID);
    removePlayerCheck[seat] = false;
  }
  for (const std::string& nick : leaving) {
    const int index = GetIndexFromUserID(nick);
    if (index != -1) _r_gameUserList.erase(_r_gameUserList.begin() + index);
  }
  if (!leaving.empty()) {
    UpdateSortPlayerIndexs();
    EnableInviteButtons(true);
  }
  if (view) view->ResetContents();
  TurnEndProcess();
  RoomInfo* bar = RoomInfo::Instance.get();
  if (bar && bar->isGameTimeOver()) {
    if (PANMsgBox* box = PANMsgBox::Instance.get())
      box->SetMsgBoxTimer("TIME END", GTEXT::get(GTEXTIDX::T_LIMIT_OVER).value_or(""), 3.0f);
    AutoExitRoomOutProcess();
  }
}

// ---- re-entry ----

void SceneMain::_rec_GameStateData() {
  auto msg = wire::TryRead<R_36_GAMESTATE>(SubGameSocket::m_bytebuffer);
  if (!msg) return;
  ILegacyCardArranger* arranger = Cards();
  ILegacyTableView* view = View();
  nGamePlayers = static_cast<int>(msg->lUSERSTATE.size());
  _stgame_State.nStep = msg->nSTEP;
  bool inHand = false;
  bool ownSet = false;
  for (const st36_STATE_PLAYER& entry : msg->lUSERSTATE) {
    if (entry.stUSER.szID != OwnNick()) continue;
    inHand = true;
    ownSet = entry.nSET == 1;
  }
  for (const st36_STATE_PLAYER& entry : msg->lUSERSTATE) {
    const int seat = GetPlayerNFromID(entry.stUSER.szID);
    if (seat == -1) continue;
    sceneMainPlayerState[seat] = 1;
    if (!arranger) continue;
    const int count = std::min(static_cast<int>(entry.lCARDS.size()), 13);
    for (int pos = 0; pos < count; ++pos) arranger->SetPlayerCards(seat, pos, entry.lCARDS[pos].CardIndex());
    arranger->UpdateCardFrame(seat, 0, count);
  }
  if (arranger) arranger->EnableFake(true);
  if (msg->nSTEP > static_cast<int>(GAME_STEP_DAREZ::IS_MAKE) && inHand)
    if (Panel_Effect* effects = Panel_Effect::Instance.get()) effects->EnableStars(false);
  if (_stgame_State.nStep > 0) {
    if (inHand) {
      bIsReconnect_ = true;
      _piMyPlayerPos = 0;
      handSinceChange_ = true;
      if (!ownSet) GameSync_IS_MAKE(60);
    } else {
      _middleJoin = true;
      if (view) view->ShowWaiting(0, true);
    }
    UserActionInputOnTurn = true;
  }
  if (_stgame_State.nStep == static_cast<int>(GSTEP::IS_MAKE) && msg->nTIME > 0)
    if (TimerMgr0* timer = Timer()) {
      timer->SetTotTimer(gameStateTotalTime);
      timer->SetCurTime(static_cast<float>(msg->nTIME) / 1000.0f);
    }
  if (!ownSet && arranger) {
    arranger->UpdateRuleCheck();
    arranger->SetMyCardCollider(true);
  }
  for (const st36_STATE_PLAYER& entry : msg->lUSERSTATE) {
    const int seat = GetPlayerNFromID(entry.stUSER.szID);
    if (seat == -1) continue;
    if (entry.nSET == 1) {
      if (view) view->SetPlayerSetOK(seat, true);
      if (arranger) arranger->SetPlayerState(seat, 2);
      ++nGameSetedPlayers;
    } else if (arranger) {
      arranger->SetPlayerState(seat, sceneMainPlayerState[seat]);
    }
  }
}
