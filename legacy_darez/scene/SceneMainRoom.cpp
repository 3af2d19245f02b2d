// The table scene's room-common handlers and the seat maintenance they share:
// the chair list and chair changes, players leaving, host, exit reservations,
// the button set and invite buttons, ping, levels, money, notices, chat and
// emoticons.

#include "comm/socket/SubGameSocket.h"
#include "core/cGlobalInfos.h"
#include "legacy_darez/lobby_panels/LegacyMsgBox.h"
#include "legacy_darez/lobby_panels/Panel_Chat.h"
#include "legacy_darez/lobby_panels/Panel_UserProfile.h"
#include "legacy_darez/media/CSlangFilter.h"
#include "legacy_darez/media/SOUND.h"
#include "legacy_darez/scene/LegacyText.h"
#include "legacy_darez/scene/RoomInfo.h"
#include "legacy_darez/scene/SceneMain.h"
#include "legacy_darez/view/AniTickMgr.h"
#include "legacy_darez/view/ILegacyTableView.h"
#include "legacy_darez/view/TableEffects.h"
#include "table/GameUtils.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"
#include "wire/room/PingMessages.h"

namespace {

ILegacyTableView* View() { return ILegacyTableView::current; }

// A seat's photo is requested once per chair record: the record's photo
// version then holds the seat + 100,000.
constexpr int kPhotoMarker = 100000;

std::string MoneyText(const stCHAIR& chair) {
  return gPTBuffer::GetMoneyString(chair.stHAVEMONEY.stHAVEMONEY.ToInt64());
}

}  // namespace

int SceneMain::GaugePercent(const stLEVEL& lv) {
  const double min = static_cast<double>(lv.stMIN_POINT.ToInt64());
  const double max = static_cast<double>(lv.stMAX_POINT.ToInt64());
  if (max <= min) return 0;
  return static_cast<int>((static_cast<double>(lv.stPOINT.ToInt64()) - min) / (max - min) * 100.0);
}

namespace {

template <class M>
std::optional<M> ReadRoom() {
  return wire::TryRead<M>(SubGameSocket::m_bytebuffer);
}

}  // namespace

// ---- seat refresh ----

void SceneMain::ClearSeat(int seat) {
  ILegacyTableView* view = View();
  if (!view) return;
  view->SetPlayerAvata(seat, 23);
  view->SetPlayerID(seat, "", 0);
  view->SetPlayerLevel(seat, "", 0);
  view->SetPlayerMoney(seat, "", 0);
}

void SceneMain::SetSeatPicture(int seat, int listIndex, stCHAIR& chair) {
  ILegacyTableView* view = View();
  if (!view) return;
  const std::string& photo = chair.stPHOTO.szPHOTO;
  if (photo.empty()) {
    view->SetDirectAvatar(seat, photo, false, chair.nSEX);
    return;
  }
  if (chair.stPHOTO.nPHOTOVER == seat + kPhotoMarker) return;
  chair.stPHOTO.nPHOTOVER = seat + kPhotoMarker;
  if (listIndex != _piMyInfo)
    view->SetPhotoAvatar(seat, photo, true, chair.nSEX);
  else
    view->SetDirectAvatar(seat, photo, true, chair.nSEX);
}

void SceneMain::UpdatePlayers(std::vector<stCHAIR>& chairs) {
  // Every seat from the chair its list entry came from; a seat without one,
  // or whose chair has no nick, is cleared. The list was made from these
  // chairs in their order, so a list index is a chair index.
  ILegacyTableView* view = View();
  for (int seat = 0; seat < MAX_USER; ++seat) {
    const int index = playerPosIndexs[seat];
    if (index < 0 || index >= static_cast<int>(chairs.size()) || chairs[index].stUSER.szID.empty()) {
      ClearSeat(seat);
      continue;
    }
    stCHAIR& c = chairs[index];
    SetSeatPicture(seat, index, c);
    if (view) {
      view->SetPlayerID(seat, c.stUSER.szID, c.stPHOTO.nCONN);
      view->SetPlayerMoney(seat, MoneyText(c), c.stHAVEMONEY.stHAVEMONEY.ToInt64());
    }
  }
}

void SceneMain::UpdatePlayer(stCHAIR& chair, int /*fromSerial*/, int toSerial) {
  ILegacyTableView* view = View();
  if (toSerial == 99) {
    const int index = GetIndexFromUserID(chair.stUSER.szID);
    if (index != -1) ClearSeat(GetPlayerNFromSerial(_r_gameUserList[index].nSERIAL));
    return;
  }
  const int s = GetPlayerNFromSerial(chair.stUSER.nSERIAL);
  if (!view || s == -1) return;
  view->SetPlayerID(s, chair.stUSER.szID, chair.stPHOTO.nCONN);
  view->SetPlayerMoney(s, MoneyText(chair), chair.stHAVEMONEY.stHAVEMONEY.ToInt64());
  if (chair.stPHOTO.szPHOTO.empty()) {
    view->SetDirectAvatar(s, chair.stPHOTO.szPHOTO, false, chair.nSEX);
  } else if (chair.stPHOTO.nPHOTOVER != s + kPhotoMarker) {
    chair.stPHOTO.nPHOTOVER = s + kPhotoMarker;
    view->SetPhotoAvatar(s, chair.stPHOTO.szPHOTO, true, chair.nSEX);
  }
  if (chair.nHOST == 1) view->SetHostMark(s);
}

void SceneMain::EnableInviteButtons(bool /*onOff*/) {
  if (!_bIsButtonSetReceived) return;
  ILegacyTableView* view = View();
  if (!view) return;
  for (int seat = 1; seat < MAX_USER; ++seat)
    view->SetPlayerInviteButton(seat, bIsInviteButtonState && !isEnablePlayer(seat));
}

void SceneMain::SetButtonSetReceived(bool v) {
  _bIsButtonSetReceived = v;
  if (callBackAfterFlagSet) callBackAfterFlagSet();
}

void SceneMain::SetSun(const std::string& sunID) {
  const int s = GetPlayerNFromID(sunID);
  if (s != -1) _stgame_State.nSunSerial = GetPlayerSerial(s);
  if (nEntryPlayers > 1)
    if (Panel_Effect* effects = Panel_Effect::Instance.get()) effects->EnableStars(true);
}

int SceneMain::SignalLevel(float secondsSincePing) {
  if (secondsSincePing >= 3.0f) return 0;
  if (secondsSincePing >= 2.5f) return 1;
  if (secondsSincePing >= 1.5f) return 2;
  return 3;
}

// ---- handlers ----

void SceneMain::_rec_userList() {
  auto msg = ReadRoom<R_ID_CHAIRSTATE>();
  if (!msg) return;
  _r_chairList = std::move(msg->lCHAIRS);
  _r_gameUserList.clear();
  const auto& info = cGlobalInfos::_g_pacMainMyInfo;
  const std::string lobbyNick = info ? info->szNICK : std::string();
  for (const stCHAIR& chair : _r_chairList) {
    _r_gameUserList.push_back(chair.stUSER);
    if (!lobbyNick.empty() && chair.stUSER.szID == lobbyNick) {
      GameUtils::st_mySerial = chair.stUSER.nSERIAL;
      // The own sex comes from the own chair, and the voices follow it.
      _stMyInfo.nSex = chair.nSEX;
      gPTBuffer::stMyInfo.nSex = chair.nSEX;
      if (SOUND* sound = SOUND::Instance.get()) sound->SetMWInx(chair.nSEX != 0 ? 1 : 0);
    }
  }
  if (ILegacyTableView* view = View()) view->ResetContents();
  UpdateSortPlayerIndexs(_r_chairList);
  EnableInviteButtons(true);
  if (ILegacyTableView* view = View())
    for (const stCHAIR& chair : _r_chairList)
      if (chair.nHOST == 1) view->SetHostMark(GetPlayerNFromSerial(chair.stUSER.nSERIAL));
}

void SceneMain::_rec_PlayerJoinAndOut() {
  auto msg = ReadRoom<R_ID_CHAIRMOD>();
  if (!msg) return;
  const int to = msg->stTO.stUSER.nSERIAL;
  const int from = msg->stFROM.stUSER.nSERIAL;
  if (to == from || nEntryPlayers == 0) return;
  for (stUSER_BASE& entry : _r_gameUserList) {
    if (entry.nSERIAL == msg->stUSER.nSERIAL) {
      entry = msg->stUSER;
      break;
    }
  }
  if (to < 4) {
    UpdateSortPlayerIndexs();
    UpdatePlayer(msg->stTO, 0, to);
    const int s = GetPlayerNFromSerial(msg->stUSER.nSERIAL);
    if (msg->nNEXTSTATE == 1 && s != -1) {
      if (ILegacyTableView* view = View()) {
        view->ShowWaiting(s, true);
        view->SetPlayerInviteButton(s, false);
      }
      removePlayerCheck[s] = false;
    }
  } else if (to > 98) {
    UpdatePlayer(msg->stFROM, 0, to);
  }
  EnableInviteButtons(true);
}

void SceneMain::_rec_PlayerOut() {
  auto msg = ReadRoom<R_ID_OTHERPLAYERLEFT>();
  if (!msg) return;
  if (msg->stOUT.szID == OwnNick()) {
    blockSocket = true;
    GoLobby();
    return;
  }
  const int index = GetIndexFromUserID(msg->stOUT.szID);
  if (index == -1) return;
  const int serial = _r_gameUserList[index].nSERIAL;
  const int s = GetPlayerNFromSerial(serial);
  const bool playing = isPlaying(s);
  const int step = _stgame_State.nStep;
  const bool inHand = step >= 1 && step <= 16;
  ILegacyTableView* view = View();
  if (!inHand || !playing) {
    if (view) view->SetPlayerExitReserveMark(s, false);
    UpdateSortPlayerIndexs();
  } else if (s != -1) {
    removePlayerCheck[s] = true;
  }
  if (nEntryPlayers == 1) {
    if (view) view->ResetContents();
    EnableStartButton(false);
  } else if (nEntryPlayers > 1 && s != -1 && serial <= 3 && inHand && view) {
    view->ShowWaiting(s, false);
    if (playing) {
      view->ShowDisconnect(s, true);
      view->SetPlayerMoney(s, "", 0);
      view->SetPlayerID(s, "", 0);
    }
  }
  EnableInviteButtons(true);
  if (view) view->SetHostMark(GetPlayerNFromSerial(msg->stHOST.nSERIAL));
}

void SceneMain::_rec_exit() {
  auto msg = ReadRoom<R_ID_EXIT>();
  if (!msg || msg->stUSER.szID != OwnNick()) return;
  blockSocket = true;
  GoLobby();
}

void SceneMain::_rec_ExitBooking() {
  auto msg = ReadRoom<R_ID_EXITBOOKING>();
  if (!msg) return;
  if (ILegacyTableView* view = View()) view->SetPlayerExitReserveMark(GetPlayerNFromID(msg->stUSER.szID), msg->nEXIT != 0);
  if (msg->stUSER.szID == OwnNick())
    if (SOUND* sound = SOUND::Instance.get())
      sound->play(msg->nEXIT != 0 ? SOUNDIDX::NS_OUT_CAN : SOUNDIDX::NS_OUT_VOL, false);
}

void SceneMain::_rec_Host() {
  auto msg = ReadRoom<R_ID_HOST>();
  if (!msg) return;
  if (ILegacyTableView* view = View()) view->SetHostMark(GetPlayerNFromSerial(msg->stHOST.nSERIAL));
}

void SceneMain::_rec_CurrentSun() {
  auto msg = ReadRoom<R_ID_CURRENTSUN>();
  if (msg) SetSun(msg->stUSER.szID);
}

void SceneMain::_rec_ButtonSet() {
  auto msg = ReadRoom<R_ID_BUTTONSET>();
  if (!msg) return;
  for (const stBUTTONSET& button : msg->lBTNS)
    if (button.nINDEX == 23) bIsInviteButtonState = button.nSTATE == 1;
  SetButtonSetReceived(true);
}

void SceneMain::_rec_Ping() {
  // Graded by how long the answer took since the ping went out.
  if (RoomInfo* bar = RoomInfo::Instance.get()) bar->SetSignalLevel(SignalLevel(pingAnswerWait));
  pingReqCheck = 0;
}

void SceneMain::_rec_LevelGauge() {
  auto msg = ReadRoom<R_ID_LEVELGAGE>();
  if (!msg) return;
  if (ILegacyTableView* view = View())
    view->SetPlayerLevel(GetPlayerNFromSerial(msg->stUSER.nSERIAL), std::to_string(msg->stLV.nLEVEL),
                         GaugePercent(msg->stLV));
}

void SceneMain::_rec_sessionID() {
  auto msg = ReadRoom<R_ID_SESSIONID>();
  if (msg) cGlobalInfos::SetLoginPassword(msg->szSESSIONID);
}

void SceneMain::_rec_LobbyUserInfo() {
  auto msg = ReadRoom<R_ID_USERINFO>();
  if (!msg) return;
  PANEL_UserProfile* profile = PANEL_UserProfile::Instance.get();
  if (!profile) return;
  const R_LOBBYUSERINFOREQUEST info = R_LOBBYUSERINFOREQUEST::FromRoomUserInfo(*msg);
  profile->EnableWindow(true);
  profile->UpdateUserInfoInGame(&info, *msg);
}

namespace {

void ShowNotice(const std::string& text, int type) {
  if (type != 0) {
    if (PANEL_ScrollMessage* ticker = PANEL_ScrollMessage::Instance.get()) ticker->ShowMessage(text, false);
    return;
  }
  if (PANMsgBox* box = PANMsgBox::Instance.get())
    box->SetMsgBoxTimer(LTEXTMSG::get(LTEXTMSGIDX::ALL_WORD_NOTICE).value_or(""), text, 4.0f);
}

}  // namespace

void SceneMain::_rec_Message() {
  auto msg = ReadRoom<R_ID_MESSAGE>();
  if (msg) ShowNotice(msg->szMSG, msg->nTYPE);
}

void SceneMain::_rec_GameMessage() {
  auto msg = ReadRoom<R_ID_GAMEMESSAGE>();
  if (msg) ShowNotice(msg->szMSG, msg->nTYPE);
}

void SceneMain::_rec_ChatMsg() {
  auto msg = ReadRoom<R_ID_CHAT>();
  if (!msg) return;
  const int s = GetPlayerNFromID(msg->szMSGID);
  if (s == -1) return;
  std::string text = msg->szMSG;
  if (CSlangFilter* filter = CSlangFilter::Instance.get()) text = filter->filterSlang(text);
  // Another player's words go to the chat panel's peer labels, which show
  // colour codes as text.
  if (Panel_Chat* chat = Panel_Chat::Instance.get()) chat->PT_ChatMessage(s, msg->szMSGID, text);
}

void SceneMain::_rec_EmoticonSend() {
  auto msg = ReadRoom<R_ID_EMOSEND>();
  if (!msg) return;
  const int s = GetPlayerNFromID(msg->szID);
  if (s == -1) return;
  if (Panel_Chat* chat = Panel_Chat::Instance.get()) chat->EnableMsgEmoticon(s, true, msg->nEINDEX);
  if (s == 0)
    if (AniTickMgr* ani = AniTickMgr::Instance.get())
      ani->UTIL_TimeCallBack(gameObject(), "OnEmoticonUnLock", kEmoticonUnlock, 2.9f);
}

void SceneMain::_rec_AddSubmoney() {
  auto msg = ReadRoom<R_ID_ADD_SUBMONEY>();
  if (!msg) return;
  const int64_t money = msg->stHAVEMONEY.stHAVEMONEY.ToInt64();
  if (ILegacyTableView* view = View())
    view->SetPlayerMoney(GetPlayerNFromSerial(msg->stUSER.nSERIAL), gPTBuffer::GetMoneyString(money), money);
}
