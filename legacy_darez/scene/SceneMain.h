#pragma once
// The controller of the older Capsa Darez table scene "Game44". It owns the
// room connection while the scene runs: its own handler table by message id,
// one packet per frame, a ping every 4 s, 15 s without a packet taken as a
// lost connection (no reconnection), a one-shot alarm for the timed sub-steps
// of the result show, the room's player list and the chair → screen seat map.
// The table view and the card arranger are reached only through
// ILegacyTableView and ILegacyCardArranger.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "games/darez/DarezMessages.h"
#include "games/darez/DarezTable.h"
#include "legacy_darez/lobby_panels/LegacySceneLoop.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "legacy_darez/view/TimerMgr0.h"
#include "platform/engine/GameObject.h"
#include "wire/room/RoomRecords.h"

class ILegacyTableView;
class ILegacyCardArranger;

// The scene's own step numbering.
enum class GSTEP : int {
  IS_STOP = 0,
  IS_DIVIDE = 1,
  IS_MAKE_WAIT = 2,
  IS_MAKE = 3,
  IS_CARDINFO = 4,
  IS_CARDINFO_WAIT = 5,
  IS_RESULT_WAIT = 6,
  IS_SPECIAL = 7,
  IS_SPECIAL_WAIT = 8,
  IS_RESULT1 = 9,
  IS_RESULT2_WAIT = 10,
  IS_RESULT2 = 11,
  IS_RESULT3_WAIT = 12,
  IS_RESULT3 = 13,
  IS_RESULT_TOTAL_WAIT = 14,
  IS_RESULT_TOTAL = 15,
  IS_CHANGE_WAIT = 16,
  IS_CHANGE = 17,
  IS_STOP_WAIT = 18,
  STEP_MAX = 19,
};

// The room record, filled from the into-room acknowledgement.
struct stGAMEINFO {
  int nNo = 0;
  std::string szTitle;
  std::string szPwd;
  int nCurUserCnt = 0;
  int nMaxUser = 0;
  int nRule1 = 0, nRule2 = 0, nRule3 = 0, nRule4 = 0, nRule5 = 0;
  int nCurObsCnt = 0;
  int nMaxObsCnt = 0;
  bool bPrivate = false;
  int64_t nLimit_MIN = 0;
  int64_t nPanMoney = 0;
};

// The scene's game-state record. nStep holds the server's step as received by
// the step, deal and game-state handlers, and the scene's GSTEP as set by the
// sync routines and alarms.
struct stGAMESTATE {
  int nStep = 0;
  int nCurrentTurn = 0;
  int nGameCnt = 0;
  int nPlayerCnt = 0;
  int nSunSerial = 0;
  int nOpenFirst = 0;
  bool bReq_Start = false;
  float fAutoStart = 0;
  int nMyJokbo = -1;
  bool bLight = false;
};

using ProtocolEventCall = std::function<void()>;

class SceneMain : public platform::Behaviour, public ILegacySceneLoop, public ITimerMgr0Scene {
 public:
  static inline platform::Ref<SceneMain> Instance;
  static constexpr int MAX_USER = 4;

  // Alarm codes beyond the step codes.
  static constexpr int kAlarmStart = 1000;
  static constexpr int kAlarmLobby = 9000;
  static constexpr int kAlarmLogin = 9001;
  static constexpr int kAlarmLost = 9009;
  static constexpr int kEmoticonUnlock = 10144;

  static constexpr float kPingInterval = 4.0f;
  static constexpr float kLossSilence = 15.0f;

  IvIserItem* inviteFocusUser_ = nullptr;
  stMYINFO _stMyInfo;
  int _piMyInfo = -1;
  int _piMyPlayerPos = -1;
  std::array<int, MAX_USER> playerPosIndexs{-1, -1, -1, -1};
  std::array<int, MAX_USER> sceneMainPlayerState{};
  std::vector<stUSER_BASE> _r_gameUserList;
  // The last chair list; its records carry the picture markers.
  std::vector<stCHAIR> _r_chairList;
  stGAMEINFO _stRoomInfo;
  stGAMESTATE _stgame_State;
  float pingTickCount = 0;
  float pingReqCheck = 0;
  // Time since the last ping went out; the ping answer grades the signal by it.
  float pingAnswerWait = 0;
  bool actionDisconnect = false;
  bool isStartButtonOn = false;
  int nEntryPlayers = 0;
  int nGamePlayers = 0;
  int nGameSetedPlayers = 0;
  bool reqRoomOutLock = false;
  int AlramTimerID = 0;
  float AlramTick = 0;
  std::unordered_map<int, ProtocolEventCall> testFunc;
  std::array<bool, MAX_USER> removePlayerCheck{};
  bool blockSocket = false;
  int UserNonActionTurnCount = 0;
  bool UserActionInputOnTurn = false;
  bool vibeFlag_ = false;
  std::optional<R_36_DIVIDE> _r_gameStart;
  std::array<std::string, MAX_USER> saveStartPlayers;
  bool bPlay = false;
  bool bIsReplayEnable = false;
  bool _middleJoin = false;
  bool bIsReconnect_ = false;
  float gameStateTotalTime = 1;
  std::function<void()> callBackAfterFlagSet;
  bool bIsInviteButtonState = false;

  // Engine entry points.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // ILegacySceneLoop.
  void OnClickGameExit() override;
  bool vibeFlag() const override { return vibeFlag_; }
  void SetVibeFlag(bool on) override { vibeFlag_ = on; }
  IvIserItem* inviteFocusUser() const override { return inviteFocusUser_; }
  void SetInviteFocusUser(IvIserItem* row) override { inviteFocusUser_ = row; }
  void OnClickInviteList(platform::GameObject* row) override;
  void OnClickInviteOK() override;
  void OnClickInviteCancel() override;
  void OnMsgBoxTimerEnd() override {}
  // The menu's help entry: the room bar toggles the help window.
  void OnBtnHelp() override;
  // The reply window's send: the message sender does nothing in this client.
  void SendUserMessage(const stINFO_MESSAGE& to, const std::string& text) override;
  // What the table view and the card arranger call.
  bool has_r_gameStart() const override { return _r_gameStart.has_value(); }
  void set_middleJoin(bool on) override { _middleJoin = on; }
  bool bIsReconnect() const override { return bIsReconnect_; }
  void setbIsReconnect(bool on) override { bIsReconnect_ = on; }

  // ITimerMgr0Scene: the arranging timer ran out; end id 2 submits.
  void TimerEnd(int endID) override;

  // ---- the loop ----
  bool SetPEHandler(int index, ProtocolEventCall pEvent);
  void InitializeDelegate();
  void EnableAlram(int nID, float delay);
  void DisableAlram();
  void AlramEvent(int nID);
  // One frame's work, as Update runs it (tests of the replay drive it too).
  void FrameWork(float dt);

  // ---- seats ----
  bool isPlaying(int player) const;
  bool isEnablePlayer(int pos) const;
  int GetPlayerNFromSerial(int serial) const;
  int GetPlayerNFromID(const std::string& szID) const;
  int GetPlayerNFromIndex(int index) const;
  std::string GetPlayerID(int player) const;
  int GetPlayerSerial(int player) const;
  int GetEntryPlayer() const { return nEntryPlayers; }
  int GetIndexFromUserSerial(int serial) const;
  int GetIndexFromUserID(const std::string& szID) const;
  int GetUserSerialFromIndex(int index) const;
  int GetMyInfoIfTrueSetIndex();
  void UpdateSortPlayerIndexs();
  void UpdateSortPlayerIndexs(std::vector<stCHAIR>& chairs);
  int GetPlayerNFromSaveStart(const std::string& szID) const;
  bool isGoldRoom() const { return _stRoomInfo.nPanMoney > 99; }
  bool isVirtualRoom() const { return false; }
  bool isPlayerSerialFromIndex(int) const { return true; }
  bool isAdminFromSerial(int) const { return false; }
  bool isExtendModeMake() const override;
  bool isRemovePlayerCheckFlag(int player) const override;
  void SetVibration(bool on) { vibeFlag_ = on; }
  void SetUserActionInput() override { UserActionInputOnTurn = true; }
  void TurnReset() { UserActionInputOnTurn = false; }
  void TurnEndProcess();
  void AutoExitRoomOutProcess();
  void Req_SendLike(const std::string& toNickName);
  void Req_SendMessage(const std::string&, int, const std::string&) {}
  void EnableStartButton(bool onOff);
  // The menu bar's place and the chat balloons' depths, by platform.
  void PlaceMenuAndBalloons();

  // ---- buttons ----
  void OnClickGameStart() override;
  void OnClickPlayer(int seat) override;
  void OnUserInfoCLOSE();
  void OnClickInvite() override;
  void OnMsgBoxCLOSE();
  void ONVirtualMessage();
  void OnEmoticonUnLock();
  void CallAwakeResolution();

  // ---- room-common handlers and seats ----
  void _rec_userList();
  void _rec_PlayerJoinAndOut();
  void _rec_PlayerOut();
  void _rec_exit();
  void _rec_ExitBooking();
  void _rec_Host();
  void _rec_CurrentSun();
  void _rec_ButtonSet();
  void _rec_Ping();
  void _rec_LevelGauge();
  void _rec_sessionID();
  void _rec_LobbyUserInfo();
  void _rec_Message();
  void _rec_GameMessage();
  void _rec_ChatMsg();
  void _rec_EmoticonSend();
  void _rec_AddSubmoney();
  void UpdatePlayers(std::vector<stCHAIR>& chairs);
  void UpdatePlayer(stCHAIR& chair, int fromSerial, int toSerial);
  void SetSun(const std::string& sunID);
  void EnableInviteButtons(bool onOff);
  void EnableInviteButtons() { EnableInviteButtons(bIsInviteButtonState); }
  bool bIsButtonSetReceived() const { return _bIsButtonSetReceived; }
  void SetButtonSetReceived(bool v);
  // The ping answer's signal grade (0 to 3) for a time since the ping.
  static int SignalLevel(float secondsSincePing);
  // A level gauge's percentage; 0 when the level has no span.
  static int GaugePercent(const stLEVEL& lv);

  // ---- steps and re-entry ----
  void GameStep();
  void _rec_GameStateData();
  void GameSyncProcess(GAME_STEP_DAREZ step, float stepTime);
  void GameSyncProcess(GSTEP step);
  void GameSync_IS_STOP();
  void GameSync_IS_MAKE(float paramTime = 60);
  void GameSync_IS_CARDINFO();
  void GameSync_IS_RESULT_WAIT();
  void GameSync_IS_SPECIAL();
  void GameSync_IS_SPECIAL_WAIT() {}
  void GameSync_IS_RESULT1();
  void GameSync_IS_RESULT2();
  void GameSync_IS_RESULT3();
  void GameSync_IS_RESULT_TOTAL();
  void GameSync_IS_CHANGE();
  void SendSync(int) {}

  // ---- hand and result handlers ----
  void _rec_Start();
  void _rec_AutoJokbo();
  void _rec_SetJokbo();
  void _rec_CardInfo();
  void _rec_ModStart();
  void _rec_ResultInfo();
  void _rec_ResultAllKill();
  void _rec_Result();
  void _rec_InviteList();
  void _rec_UserLevel();
  void _rec_Jackpot_Point() {}
  void OnClickCardSet() override;
  void CardsDealEnd() override;
  void CloseAllInfoWindow();
  static int ConvertJokboIndex(int nJokbo);
  // The voice of a line result, or -1 for none.
  static int ConvertSoundInx(int nJokbo, int outcome, int topScore);
  int GetTopCardScore(int player, int stepLevel) const;

  // Cards of the own hand in arrangement order, as the wire carries them.
  std::vector<st36_BCARD> MyCardsForWire() const;
  static st36_BCARD CardFromIndex(int index);

  // Phones and the Windows editor arrange in the enlarged layout.
  static bool ArrangesEnlarged();

  // The packet replayer's call for one recorded message, already put in the
  // room connection's slots: marks the scene as replay-driven and runs the
  // handler of the number, when there is one.
  static void IssueReplayed(int number);

  static void ResetForTests();

 private:
  bool _bIsButtonSetReceived = false;
  // A hand the own player holds cards in has run since the last change step.
  bool handSinceChange_ = false;
  void SetRoomInfo();
  void PumpOnePacket();
  void CheckConnectionState();
  void PingAndLoss(float dt);
  void ShowLoss();
  void GoLobby();
  void ClearLineResult(int line);
  void PlayResultVoice(int nJokbo, int outcome, int top);
  void ClearSeat(int seat);
  void SetSeatPicture(int seat, int listIndex, stCHAIR& chair);
  void ShowLineWalk(const st36_RESULT_PARTINFO& info, int line, bool lowerSpecial, bool voiceAlways);
  const std::string& OwnNick() const;
};
