// The table scene's loop: creation and start, the handler table, the packet
// pump, ping and loss, the alarm, the seat table and the buttons.

#include "legacy_darez/scene/SceneMain.h"

#include "comm/socket/GameSocket.h"
#include "comm/socket/SubGameSocket.h"
#include "core/Config.h"
#include "core/cGlobalInfos.h"
#include "dispatch/tracker/PacketTracker.h"
#include "legacy_darez/lobby_panels/LegacyMsgBox.h"
#include "legacy_darez/lobby_panels/Panel_Chat.h"
#include "legacy_darez/lobby_panels/Panel_Invite.h"
#include "legacy_darez/lobby_panels/Panel_Menu.h"
#include "legacy_darez/lobby_panels/Panel_UserProfile.h"
#include "legacy_darez/media/SOUND.h"
#include "legacy_darez/scene/ILegacyTableCover.h"
#include "legacy_darez/scene/LegacyText.h"
#include "legacy_darez/scene/RoomInfo.h"
#include "legacy_darez/view/AniTickMgr.h"
#include "legacy_darez/view/ILegacyTableView.h"
#include "legacy_darez/view/TableEffects.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/Device.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"
#include "shell/scene/ShellLinks.h"
#include "shell/scene/cSceneManager.h"
#include "table/Common_SendPk.h"
#include "games/darez/DarezTable.h"
#include "shell/screen/cScreenMgr.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"
#include "wire/info/InfoRecords.h"

namespace {

// Null when no table view is registered, so callers test the result before using it.
ILegacyTableView* View() { return ILegacyTableView::current; }

}  // namespace

const std::string& SceneMain::OwnNick() const { return _stMyInfo.szId; }

// ---- creation and start ----

void SceneMain::Awake() {
  Instance = this;
  ILegacySceneLoop::current = this;
  TimerMgr0::scene = this;
  callBackAfterFlagSet = [this] { EnableInviteButtons(); };
  // -1 marks an empty seat; other values are indexes into _r_gameUserList, not serials.
  playerPosIndexs.fill(-1);
  sceneMainPlayerState.fill(0);
  removePlayerCheck.fill(false);
  testFunc.reserve(2048);
  // In replay mode Update does nothing, so neither the alarm nor the socket runs; the handlers are
  // then reached through IssueReplayed.
  bIsReplayEnable = PacketTracker::IsExistsAndEnableToIssue();
  if (bIsReplayEnable)
    if (PacketTracker* tracker = PacketTracker::Instance()) tracker->InitializeBeforeReplayStart();
  GTEXT::Reset();
  InitializeDelegate();
  _stgame_State.nStep = static_cast<int>(GSTEP::IS_STOP);
  vibeFlag_ = Config::getInt(CONFIGIDX::VIBRATE) == 1;
  // A one-time flag: it is read into bPlay and cleared at once, so the entry voice in Start plays
  // for one scene load and not for the next.
  bPlay = platform::Prefs::GetInt("LoginA", 0) != 0;
  if (bPlay) platform::Prefs::SetInt("LoginA", 0);
  // The methods that timed calls reach by name.
  RegisterMessage("AlramEvent", [this](const platform::Value& v) { AlramEvent(v.value_or(0)); });
  RegisterMessage("OnEmoticonUnLock", [this] { OnEmoticonUnLock(); });
  // The handlers a scene's button may name; the table's own buttons call them
  // directly.
  for (int seat = 0; seat < MAX_USER; ++seat)
    RegisterMessage("OnClickPlayer" + std::to_string(seat), [this, seat] { OnClickPlayer(seat); });
  RegisterMessage("OnMsgBoxCLOSE", [this] { OnMsgBoxCLOSE(); });
  RegisterMessage("OnUserInfoCLOSE", [this] { OnUserInfoCLOSE(); });
  RegisterMessage("ONVirtualMessage", [this] { ONVirtualMessage(); });
  RegisterMessage("CallAwakeResolution", [this] { CallAwakeResolution(); });
}

void SceneMain::Start() {
  // The room record is read only with a live room connection or a replay; otherwise the bar keeps
  // its built state.
  if (SubGameSocket::isActive || bIsReplayEnable) SetRoomInfo();
  gPTBuffer::curLanguage = Config::getInt(CONFIGIDX::LANGUAGE) == 0 ? LANGUAGE::ENGLISH : LANGUAGE::INDONESIA;
  if (SOUND* sound = SOUND::Instance.get()) {
    sound->SetMWInx(_stMyInfo.nSex != 0 ? 1 : 0);
    sound->playGround(SOUNDIDX::NS_IN, false);
    if (bPlay) sound->play(SOUNDIDX::VS_M1_INTO, 0.5f, false);
  }
  if (Panel_Chat* chat = Panel_Chat::Instance.get()) chat->SetPrimaryID(OwnNick());
  PlaceMenuAndBalloons();
  if (PacketTracker::IsExistsAndEnableToIssue(true))
    if (PacketTracker* tracker = PacketTracker::Instance())
      StartCoroutine(tracker->IssuePackets(EGAMELIST::GAME44_DAREZ_1));
}

// Runs from Start because it reaches the menu and chat through their Instance, which must be set
// by then. The menu moves from x 428 to 516 on iOS when the screen width is one of three listed
// values.
void SceneMain::PlaceMenuAndBalloons() {
  if (Panel_Menu* menu = Panel_Menu::_Instance.get()) {
    const int width = platform::Screen::width();
    const bool wideIos = gPTBuffer::isPlatformIOS() && (width == 1136 || width == 1334 || width == 1920);
    menu->transform()->SetLocalPosition({wideIos ? 516.0f : 428.0f, Panel_Menu::kCornerY, -50});
  }
  const bool phone = gPTBuffer::isPlatformAndroid() || gPTBuffer::isPlatformIOS();
  const int depth = phone ? 21 : 25;
  auto setDepth = [](platform::Behaviour* balloon, int d) {
    if (!balloon) return;
    platform::GameObject* go = balloon->gameObject();
    auto* panel = go->GetComponent<platform::WidgetPanel>();
    // Depth belongs to a panel component, so a balloon without one gets it here.
    if (!panel) panel = go->AddComponent<platform::WidgetPanel>();
    panel->depth = d;
  };
  if (Panel_Chat* chat = Panel_Chat::Instance.get())
    for (int seat = 0; seat < Panel_Chat::kSeats; ++seat) {
      // The emoticon lies one depth above the text balloon of the same seat: 21 and 22 on phones,
      // 25 and 26 elsewhere.
      setDepth(chat->CBoxMsg[seat].get(), depth);
      setDepth(chat->CEmoMsg[seat].get(), depth + 1);
    }
}

void SceneMain::OnBtnHelp() {
  if (RoomInfo* info = RoomInfo::Instance.get()) info->OnBtnHelp();
}

void SceneMain::SendUserMessage(const stINFO_MESSAGE& to, const std::string& text) {
  Req_SendMessage(to.stFROMPROFILE.szNICK, to.nMSGTYPE, text);
}

// Each global is cleared only while it still points to this loop, so a loop that has registered in
// the meantime keeps its place.
void SceneMain::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
  if (ILegacySceneLoop::current == this) ILegacySceneLoop::current = nullptr;
  if (TimerMgr0::scene == this) TimerMgr0::scene = nullptr;
}

// Acts on return from pause, not on entering it. On Android the resolution is set again from the
// shell's size, or 960 by 640 when the shell gives no function for it.
void SceneMain::OnApplicationPause(bool paused) {
  if (paused) return;
  if (gPTBuffer::isPlatformAndroid()) {
    const std::pair<int, int> size = ShellLinks::LegacyScreenSize ? ShellLinks::LegacyScreenSize() : std::pair{960, 640};
    platform::Screen::SetResolution(static_cast<float>(size.first), static_cast<float>(size.second), true);
  }
}

// Seeds the own nick and fills the handler table. It must run before the first packet is pumped or
// replayed, since a number without an entry is dropped. The handlers take no arguments: the pump
// leaves the packet in the static buffers of SubGameSocket.
void SceneMain::InitializeDelegate() {
  // The nick is later compared with the user list to find the own entry, so the scene and
  // gPTBuffer start from the same copy. Without an info record it stays as stMYINFO makes it.
  stMYINFO own;
  if (const auto& info = cGlobalInfos::_g_pacMainMyInfo) own.szId = info->szNICK;
  gPTBuffer::stMyInfo = own;
  _stMyInfo = own;

  SetPEHandler(10, [this] { _rec_LobbyUserInfo(); });
  SetPEHandler(7, [this] { _rec_Ping(); });
  SetPEHandler(24, [this] { _rec_LevelGauge(); });
  SetPEHandler(23, [this] { _rec_sessionID(); });
  SetPEHandler(107, [this] { _rec_userList(); });
  SetPEHandler(115, [this] { _rec_CurrentSun(); });
  SetPEHandler(106, [this] { _rec_ExitBooking(); });
  SetPEHandler(108, [this] { _rec_PlayerJoinAndOut(); });
  SetPEHandler(103, [this] { _rec_PlayerOut(); });
  SetPEHandler(105, [this] { _rec_exit(); });
  SetPEHandler(114, [this] { _rec_ButtonSet(); });
  SetPEHandler(141, [this] { _rec_Host(); });
  SetPEHandler(112, [this] { GameStep(); });
  SetPEHandler(8, [this] { _rec_Message(); });
  SetPEHandler(111, [this] { _rec_GameMessage(); });
  SetPEHandler(14, [this] { _rec_ChatMsg(); });
  SetPEHandler(17, [this] { _rec_EmoticonSend(); });
  SetPEHandler(126, [this] { _rec_AddSubmoney(); });
  // Four packet numbers share one handler, which therefore cannot tell from the call itself which
  // one arrived.
  for (int id : {119, 121, 120, 122}) SetPEHandler(id, [this] { _rec_Jackpot_Point(); });
  SetPEHandler(360201, [this] { _rec_Start(); });
  SetPEHandler(360202, [this] { _rec_AutoJokbo(); });
  SetPEHandler(360204, [this] { _rec_SetJokbo(); });
  SetPEHandler(360206, [this] { _rec_CardInfo(); });
  SetPEHandler(360207, [this] { _rec_ModStart(); });
  SetPEHandler(360208, [this] { _rec_ResultInfo(); });
  SetPEHandler(360209, [this] { _rec_ResultAllKill(); });
  SetPEHandler(360210, [this] { _rec_Result(); });
  SetPEHandler(360211, [this] { _rec_GameStateData(); });
  SetPEHandler(360214, [this] { _rec_InviteList(); });
  SetPEHandler(360215, [this] { _rec_UserLevel(); });
}

// A second registration of the same number replaces the first handler and returns false; true
// means the number was new.
bool SceneMain::SetPEHandler(int index, ProtocolEventCall pEvent) {
  auto [it, added] = testFunc.insert_or_assign(index, std::move(pEvent));
  return added;
}

// Copies the room-entry reply into _stRoomInfo and then shows it. The record is filled before the
// bar is looked up, so the room data is there even when no bar exists.
void SceneMain::SetRoomInfo() {
  const auto& ok = cGlobalInfos::_g_pacIntoRoomOK_ID;
  if (!ok) return;
  _stRoomInfo.nNo = ok->nNO;
  _stRoomInfo.nCurUserCnt = ok->nCURCNT;
  _stRoomInfo.nMaxUser = ok->nMAXUSER;
  _stRoomInfo.nRule1 = ok->nRULE1;
  _stRoomInfo.nRule2 = ok->nRULE2;
  _stRoomInfo.nRule3 = ok->nRULE3;
  _stRoomInfo.nRule4 = ok->nRULE4;
  _stRoomInfo.nRule5 = ok->nRULE5;
  _stRoomInfo.nLimit_MIN = ok->stMIN_LIMIT.ToInt64();
  _stRoomInfo.nPanMoney = ok->stANTE.ToInt64();
  _stRoomInfo.nCurObsCnt = ok->nCURVIEWPEOPLE;
  _stRoomInfo.nMaxObsCnt = ok->nMAXVIEWPEOPLE;
  RoomInfo* bar = RoomInfo::Instance.get();
  if (!bar) return;
  // The own record has no channel name, so the title starts with a blank.
  bar->SetRoomTitile(
      std::string(" ").append(GTEXT::get(GTEXTIDX::T_W_ROOMNO).value_or("")).append(std::to_string(_stRoomInfo.nNo)));
  bar->SetRoomAnte(_stRoomInfo.nPanMoney);
  // Clears all four marks, so none from an earlier setting stays lit.
  for (int i = 0; i < 4; ++i) bar->EnableOption(i, false);
  bar->SetMissionTitle(
      GTEXT::get(_stRoomInfo.nRule1 == 1 ? GTEXTIDX::T_W_MISSION : GTEXTIDX::T_W_TRADITION).value_or(""));
}

// ---- the frame ----

void SceneMain::Update() {
  if (bIsReplayEnable) return;
  FrameWork(platform::Time::deltaTime());
}

// One frame in fixed order: alarm, connection state, at most one packet, then ping. The alarm
// comes first, so an alarm that sets blockSocket already keeps this frame's packet from being
// read.
void SceneMain::FrameWork(float dt) {
  // An id of 0 means no alarm is pending, so alarm ids must be positive.
  if (AlramTimerID > 0) {
    AlramTick -= dt;
    if (AlramTick < 0) {
      AlramEvent(AlramTimerID);
      // An alarm set by the event itself is dropped with it.
      AlramTimerID = 0;
    }
  }
  CheckConnectionState();
  if (!blockSocket) PumpOnePacket();
  PingAndLoss(dt);
}

// Handles a single packet per frame, so a handler's changes are in place before the next packet is
// read and a burst is spread over several frames.
void SceneMain::PumpOnePacket() {
  if (!SubGameSocket::GetPacket(SubGameSocket::m_iData, SubGameSocket::m_bytebuffer)) return;
  // Any packet proves the line is alive, so the silence count restarts even for a number without a
  // handler.
  pingReqCheck = 0;
  auto it = testFunc.find(SubGameSocket::m_iData[0]);
  if (it == testFunc.end()) return;  // no handler: dropped without a word
  it->second();
}

// Reacts once to a closed or failed connection: actionDisconnect latches, so later frames do not
// queue the message again.
void SceneMain::CheckConnectionState() {
  if (actionDisconnect) return;
  if (!SubGameSocket::m_bdisMessage && !SubGameSocket::m_bfaileMsg) return;
  if (ILegacyTableView* view = View()) view->ResetContents();
  // The message box comes three seconds later through the AlramEvent message registered in Awake.
  // This path leaves AlramTimerID alone, so an alarm set by EnableAlram is not overwritten.
  if (AniTickMgr* ani = AniTickMgr::Instance.get()) ani->UTIL_TimeCallBack(gameObject(), "AlramEvent", kAlarmLost, 3.0f);
  if (ILegacyTableView* view = View()) view->ShowDisconnect(0, true);
  actionDisconnect = true;
}

// Adds the frame time to three counts but decides only when kPingInterval has passed. Silence is
// therefore noticed at the next interval, not at the moment it exceeds kLossSilence.
void SceneMain::PingAndLoss(float dt) {
  pingTickCount += dt;
  pingReqCheck += dt;
  pingAnswerWait += dt;
  if (pingTickCount < kPingInterval) return;
  pingTickCount = 0;
  if (pingReqCheck > kLossSilence || actionDisconnect) {
    ShowLoss();
    return;
  }
  // The wait for an answer is counted from this request, so it restarts just before the ping goes
  // out.
  pingAnswerWait = 0;
  gPTBuffer::req_Ping();
}

// Closes the room connection before it resets the view, then queues the same delayed message box
// as CheckConnectionState, with sound and, if the player's setting allows it, vibration.
void SceneMain::ShowLoss() {
  SubGameSocket::End();
  if (ILegacyTableView* view = View()) view->ResetContents();
  if (AniTickMgr* ani = AniTickMgr::Instance.get()) ani->UTIL_TimeCallBack(gameObject(), "AlramEvent", kAlarmLost, 3.0f);
  if (SOUND* sound = SOUND::Instance.get()) sound->playGround(SOUNDIDX::NS_DIS, false);
  if (vibeFlag_) platform::Device::Vibrate();
  if (ILegacyTableView* view = View()) view->ShowDisconnect(0, true);
}

// ---- the alarm ----

void SceneMain::EnableAlram(int nID, float delay) {
  // There is one alarm slot: a new alarm replaces a pending one, which then does not fire.
  AlramTimerID = nID;
  AlramTick = delay;
  if (nID == kAlarmLogin || nID == kAlarmLost) {
    if (SOUND* sound = SOUND::Instance.get()) sound->playGround(SOUNDIDX::NS_DIS, false);
    if (vibeFlag_) platform::Device::Vibrate();
  }
}

void SceneMain::DisableAlram() {
  AlramTimerID = 0;
  AlramTick = 0;
}

// Clears the win and lose marks of all seats, since a mark may remain where nobody plays now, but
// restores the cards' marking only for seats in play. The line runs from 0 to 2.
void SceneMain::ClearLineResult(int line) {
  ILegacyTableView* view = View();
  for (int seat = 0; seat < MAX_USER; ++seat) {
    if (view) {
      view->SetAniTieWinLose(seat, false, 0);
      view->SetAniWinLoseScore(seat, false, 0);
    }
    if (isPlaying(seat))
      if (ILegacyCardArranger* cards = ILegacyCardArranger::current) cards->MarkWinLosePart(seat, line);
  }
}

void SceneMain::AlramEvent(int nID) {
  switch (nID) {
    case 7:
      _stgame_State.nStep = static_cast<int>(GSTEP::IS_SPECIAL_WAIT);
      break;
    case 9:
      ClearLineResult(0);
      _stgame_State.nStep = static_cast<int>(GSTEP::IS_RESULT2_WAIT);
      break;
    case 11:
      ClearLineResult(1);
      _stgame_State.nStep = static_cast<int>(GSTEP::IS_RESULT3_WAIT);
      break;
    case 13:
      ClearLineResult(2);
      _stgame_State.nStep = static_cast<int>(GSTEP::IS_RESULT_TOTAL_WAIT);
      break;
    case 15:
      _stgame_State.nStep = static_cast<int>(GSTEP::IS_CHANGE_WAIT);
      break;
    case kAlarmStart:
      OnClickGameStart();
      break;
    case kAlarmLobby:
      // Stops the packet pump first, so no further packet is handled while the scene is being
      // left.
      blockSocket = true;
      GoLobby();
      break;
    case kAlarmLogin:
      GameSocket::End();
      gPTBuffer::SceneLogin();
      break;
    case kAlarmLost:
      if (PANMsgBox* box = PANMsgBox::Instance.get()) {
        // The message type is set before the box opens, so it is in place when the player answers.
        box->Set_NetMsg(MSG_TYPE::MAIN_HOME);
        box->MessageBox("", LTEXTMSG::get(LTEXTMSGIDX::ALL_ERR_CHKNET_REJOIN).value_or(""));
      }
      break;
    default:
      break;
  }
}

// A registered cover takes over the whole way back, including the end of the connection. Without
// one the loop closes the connection itself, and the screen call runs as the callback of the lobby
// load.
void SceneMain::GoLobby() {
  if (ILegacyTableCover* cover = ILegacyTableCover::current) {
    cover->GoLobby();
    return;
  }
  SubGameSocket::End();
  cSceneManager::LoadLevel(cGlobalInfos::_g_strLobbySceneName, [] {
    if (cScreenMgr* screen = cScreenMgr::self.get()) screen->CallAwakeForDarez1();
  });
}

// ---- seats ----

bool SceneMain::isPlaying(int player) const {
  return player >= 0 && player < MAX_USER && sceneMainPlayerState[player] > 0;
}

bool SceneMain::isEnablePlayer(int pos) const {
  // An occupied seat also needs the view's word that the player is in the game; with no view
  // registered the seat table alone decides.
  if (pos < 0 || pos >= MAX_USER || playerPosIndexs[pos] == -1) return false;
  ILegacyTableView* view = View();
  return view == nullptr || view->CheckPlayerIsInGame(pos);
}

// Goes from seat to user-list index to record. The index is checked against the list, so an empty
// seat or an index beyond the list is passed over. The result is a screen seat, or -1.
int SceneMain::GetPlayerNFromSerial(int serial) const {
  for (int seat = 0; seat < MAX_USER; ++seat) {
    const int index = playerPosIndexs[seat];
    if (index >= 0 && index < static_cast<int>(_r_gameUserList.size()) && _r_gameUserList[index].nSERIAL == serial)
      return seat;
  }
  return -1;
}

int SceneMain::GetPlayerNFromID(const std::string& szID) const {
  for (int seat = 0; seat < MAX_USER; ++seat) {
    const int index = playerPosIndexs[seat];
    if (index >= 0 && index < static_cast<int>(_r_gameUserList.size()) && _r_gameUserList[index].szID == szID)
      return seat;
  }
  return -1;
}

int SceneMain::GetPlayerNFromIndex(int index) const {
  // The test against -1 matters: without it, asking for "no index" would return the first empty
  // seat.
  for (int seat = 0; seat < MAX_USER; ++seat)
    if (playerPosIndexs[seat] == index && index != -1) return seat;
  return -1;
}

std::string SceneMain::GetPlayerID(int player) const {
  if (!isEnablePlayer(player)) return {};
  // The list is read here without a range check, so the seat table must have been rebuilt after
  // any change of the user list.
  return _r_gameUserList[playerPosIndexs[player]].szID;
}

int SceneMain::GetPlayerSerial(int player) const {
  if (!isEnablePlayer(player)) return -1;
  return _r_gameUserList[playerPosIndexs[player]].nSERIAL;
}

// Returns a position in the user list, not a screen seat; GetPlayerNFromSerial gives the seat.
int SceneMain::GetIndexFromUserSerial(int serial) const {
  for (int i = 0; i < static_cast<int>(_r_gameUserList.size()); ++i)
    if (_r_gameUserList[i].nSERIAL == serial) return i;
  return -1;
}

int SceneMain::GetIndexFromUserID(const std::string& szID) const {
  for (int i = 0; i < static_cast<int>(_r_gameUserList.size()); ++i)
    if (_r_gameUserList[i].szID == szID) return i;
  return -1;
}

int SceneMain::GetUserSerialFromIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(_r_gameUserList.size())) return -1;
  return _r_gameUserList[index].nSERIAL;
}

// The two results differ when the own nick is not in the list: _piMyInfo keeps -1, while the
// caller gets 0 and so works with the first entry.
int SceneMain::GetMyInfoIfTrueSetIndex() {
  _piMyInfo = GetIndexFromUserID(OwnNick());
  return _piMyInfo == -1 ? 0 : _piMyInfo;
}

// Seats the players as seen from the own place: seat 0 is the own serial and each next seat takes
// the serial one lower, wrapping from 0 to 3. With own serial 2 the seats 0 to 3 hold serials 2,
// 1, 0, 3. Serials nobody has give -1 and are not counted in nEntryPlayers.
void SceneMain::UpdateSortPlayerIndexs() {
  const int r = GetUserSerialFromIndex(GetMyInfoIfTrueSetIndex());
  nEntryPlayers = 0;
  // An own serial of 4 or more (or none) puts serial 0 at seat 0.
  int s = (r >= 0 && r < 4) ? r : 0;
  for (int seat = 0; seat < MAX_USER; ++seat) {
    playerPosIndexs[seat] = GetIndexFromUserSerial(s);
    if (playerPosIndexs[seat] != -1) ++nEntryPlayers;
    s = s < 1 ? 3 : s - 1;
  }
}

// The seat table is rebuilt first, so that UpdatePlayers works with the new seats.
void SceneMain::UpdateSortPlayerIndexs(std::vector<stCHAIR>& chairs) {
  UpdateSortPlayerIndexs();
  UpdatePlayers(chairs);
}

// Searches the names kept in saveStartPlayers, not the current user list. Empty entries are
// skipped, so an empty id finds no seat.
int SceneMain::GetPlayerNFromSaveStart(const std::string& szID) const {
  for (int seat = 0; seat < MAX_USER; ++seat)
    if (!saveStartPlayers[seat].empty() && saveStartPlayers[seat] == szID) return seat;
  return -1;
}

// True only during the arranging step, on a mobile platform, with the own player in play at seat
// 0. State 2 of the arranger ends it; without an arranger that last test is passed.
bool SceneMain::isExtendModeMake() const {
  if (_stgame_State.nStep != static_cast<int>(GSTEP::IS_MAKE)) return false;
  if (!gPTBuffer::isPlatformMobile()) return false;
  if (_piMyPlayerPos != 0 || !isPlaying(0)) return false;
  ILegacyCardArranger* cards = ILegacyCardArranger::current;
  return cards == nullptr || cards->GetPlayerState(0) != 2;
}

bool SceneMain::isRemovePlayerCheckFlag(int player) const {
  return player >= 0 && player < MAX_USER && removePlayerCheck[player];
}

// Input during the turn resets the idle count. Because the limit is "more than 0", the first turn
// without input already leads to the exit request.
void SceneMain::TurnEndProcess() {
  if (UserActionInputOnTurn) {
    UserNonActionTurnCount = 0;
    return;
  }
  ++UserNonActionTurnCount;
  if (UserNonActionTurnCount > 0) AutoExitRoomOutProcess();
}

void SceneMain::AutoExitRoomOutProcess() {
  // With an exit already marked for the own seat no second request is sent.
  if (ILegacyTableView* view = View(); view && view->isPlayerExitReserveMark(0)) return;
  gPTBuffer::req_RoomOut();
}

void SceneMain::Req_SendLike(const std::string& toNickName) { Common_SendPk::Req_ID_REQ_SENDLIKE(toNickName); }

void SceneMain::EnableStartButton(bool onOff) {
  if (!onOff) {
    DisableAlram();
  } else if (!isStartButtonOn) {
    EnableAlram(kAlarmStart, 5.0f);
  }
  if (ILegacyTableView* view = View()) view->EnableGameStartButton(onOff);
  isStartButtonOn = onOff;
}

// Only end code 2 submits the hand, by the same method as the button; other codes are ignored.
void SceneMain::TimerEnd(int endID) {
  if (endID == 2) OnClickCardSet();
}

// ---- buttons ----

void SceneMain::OnClickGameStart() {
  UserActionInputOnTurn = true;
  if (_stgame_State.nStep != static_cast<int>(GSTEP::IS_STOP)) return;
  if (PCereTest* cere = PCereTest::Instance.get()) cere->CeremonyStart();
  EnableStartButton(false);
}

void SceneMain::OnClickGameExit() {
  if (reqRoomOutLock) return;
  gPTBuffer::req_RoomOut();
}

void SceneMain::OnClickPlayer(int seat) {
  UserActionInputOnTurn = true;
  // The seat test comes first because GetPlayerID returns an empty name for a seat that is not
  // enabled.
  if (isEnablePlayer(seat)) gPTBuffer::req_UserInfo(GetPlayerID(seat));
}

void SceneMain::OnClickInvite() {
  UserActionInputOnTurn = true;
  gPTBuffer::req_InviteOpen();
}

void SceneMain::OnClickInviteList(platform::GameObject* row) {
  if (!row) return;
  if (IvIserItem* item = row->GetComponent<IvIserItem>()) item->SetFocusBlend(true);
}

void SceneMain::OnClickInviteOK() {
  // The invitation goes to the row in focus; with none in focus nothing is sent, but the panel
  // closes all the same.
  if (inviteFocusUser_) DarezSender::Req_InviteUser(inviteFocusUser_->GetID());
  if (Panel_Invite* invite = Panel_Invite::Instance.get()) invite->EnablePanel(false);
}

void SceneMain::OnClickInviteCancel() {
  if (Panel_Invite* invite = Panel_Invite::Instance.get()) invite->EnablePanel(false);
}

void SceneMain::OnUserInfoCLOSE() {
  if (PANEL_UserProfile* profile = PANEL_UserProfile::Instance.get()) profile->EnableWindow(false);
}

void SceneMain::OnMsgBoxCLOSE() {
  if (PANMsgBox* box = PANMsgBox::Instance.get()) box->EnableWindow(false);
}

void SceneMain::ONVirtualMessage() {
  if (PANMsgBox* box = PANMsgBox::Instance.get())
    box->SetMsgBoxTimer(GTEXT::get(GTEXTIDX::T_NOTICE).value_or(""), GTEXT::get(GTEXTIDX::T_ZERO_ROOM).value_or(""),
                        5.0f);
}

void SceneMain::OnEmoticonUnLock() {
  if (Panel_Chat* chat = Panel_Chat::Instance.get()) chat->UnlockEmoticon();
}

void SceneMain::CallAwakeResolution() {
  if (cScreenMgr* screen = cScreenMgr::self.get()) screen->CallAwakeForDarez1();
}

// The Windows editor counts like a phone here, so the enlarged arranging can be tried without a
// device.
bool SceneMain::ArrangesEnlarged() {
  return gPTBuffer::isPlatformMobile() || platform::Application::platform() == platform::RuntimePlatform::WindowsEditor;
}

// Entry for replayed packets: it calls the same handlers as the pump. It also sets the replay
// flag, which stops Update and with it the live socket, so recorded and live packets do not mix.
void SceneMain::IssueReplayed(int number) {
  SceneMain* scene = Instance.get();
  if (!scene) return;
  scene->bIsReplayEnable = true;
  auto it = scene->testFunc.find(number);
  if (it != scene->testFunc.end()) it->second();
}

void SceneMain::ResetForTests() { Instance = nullptr; }
