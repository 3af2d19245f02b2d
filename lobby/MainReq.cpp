/*
 * Packs the actions of the home view and the lobby popups into wire messages for the main server.
 * Almost all requests are one call of the Send template: a set of Gate bits picks the lock and the
 * blocker, and a lambda copies the arguments into the message's fields. The button lock, the
 * badges and the blockers belong to LobbyServices and are shared between senders, so one request
 * can be refused because of another one's tap. InfoLogin builds its message by hand, since it also
 * steers the game socket, the reconnect flag and the ping switch, which outlive the call.
 */
#include "lobby/MainReq.h"

#include "comm/socket/GameSocket.h"
#include "comm/socket/SocketLinks.h"
#include "core/Config.h"
#include "dispatch/cSocketProcess.h"
#include "dispatch/handlers/LobbyHandlers.h"
#include "lobby/LobbyReq.h"
#include "lobby/LobbyServices.h"
#include "platform/services/Device.h"
#include "wire/Money.h"
#include "wire/lobby/EventMessages.h"
#include "wire/lobby/FriendMessages.h"
#include "wire/lobby/GiftMessages.h"
#include "wire/lobby/LobbyEntryMessages.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/QuestMessages.h"
#include "wire/lobby/RankingMessages.h"
#include "wire/lobby/SafeBoxMessages.h"
#include "wire/lobby/ShopMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace {

// The gate of a sender: the lock, then one form of the loading blocker.
enum Gate : unsigned { kNone = 0, kLock = 1, kB10 = 2, kB14 = 4, kD10 = 8 };

// Lock check and lock; false when a locked sender must not send.
bool Pass(unsigned gate) {
  // Only a gate with kLock looks at the lock; a sender without it goes out even while the lock is
  // set. Check and set sit together, so of two quick taps on locked buttons the first takes the
  // lock and the second gets false.
  if (gate & kLock) {
    if (LobbyServices::ButtonLock()) return false;
    LobbyServices::SetButtonLock(true);
  }
  return true;
}

// The bits are tested one by one, so a gate can carry the lock beside a blocker: kLock | kB10 is 1
// + 2 = 3, which takes the lock in Pass and shows the 10 s blocker here. kNone matches no test and
// shows nothing.
void Block(unsigned gate) {
  if (gate & kB10) LobbyServices::LoadingOn(MainReq::kBlocker);
  if (gate & kB14) LobbyServices::LoadingOn(MainReq::kEnterGameBlocker);
  if (gate & kD10) LobbyServices::DelayOn(MainReq::kBlocker);
}

template <class T, class Fill>
void Send(unsigned gate, Fill fill, const char* badge = nullptr) {
  // A refusal must leave before anything visible changes. Past this point the badge is cleared and
  // the blocker goes up, and neither may happen for a message that isn't sent.
  if (!Pass(gate)) return;
  // The badge drops to 0 when its contents are requested, without waiting for the reply.
  if (badge) LobbyServices::Badge(badge, 0);
  Block(gate);
  T m;
  fill(m);
  m.send();
}

// For messages with no fields to fill. A call with a gate and a string literal lands here and not
// in the form above, because const char* is more specialised than a deduced Fill; the literal then
// travels on as the badge.
template <class T>
void Send(unsigned gate, const char* badge = nullptr) {
  Send<T>(gate, [](T&) {}, badge);
}

// For requests whose one filled field is szNICK, so T must have that field. The lambda holds nick
// by reference, which works because Send runs it before returning.
template <class T>
void SendNick(unsigned gate, const std::string& nick) {
  Send<T>(gate, [&](T& m) { m.szNICK = nick; });
}

}  // namespace

std::string MainReq::DeviceInfo() {
  // Android returns here, so the device type, name and model are read on other platforms only.
  if (cGlobalInfos::IsPlatformAndroid()) return "FCMPUSH";
  std::string type;
  switch (platform::Device::deviceType()) {
    case platform::DeviceType::Handheld: type = "Handheld"; break;
    case platform::DeviceType::Console: type = "Console"; break;
    case platform::DeviceType::Desktop: type = "Desktop"; break;
    default: type = "Unknown"; break;
  }
  // Type and name are bracketed and the model follows bare: a desktop named PC1 of model X gives
  // [Desktop][PC1]X.
  return "[" + type + "][" + platform::Device::deviceName() + "]" + platform::Device::deviceModel();
}

void MainReq::InfoLogin() {
  // Read once into a local, because the flag may be reset to 0 further down, while the message,
  // the room-list test and the packet clearing must all work from the same value.
  const std::int32_t force = cSocketProcess::GetReconnect();
  S_00_REQ_LOGIN01 m;
  m.szID = cGlobalInfos::_g_strLoginID;
  m.szSID = cGlobalInfos::_g_strLoginPassword;
  m.nCLIENTCODE = static_cast<std::int32_t>(cGlobalInfos::_g_eClientCode);
  m.nPLATFORMCODE = static_cast<std::int32_t>(cGlobalInfos::_g_ePlatformCode);
  m.nLANGCODE = Config::getInt(CONFIGIDX::LANGUAGE);
  m.szVERSION = cGlobalInfos::_g_strVersion;
  m.szPARTNERID = cGlobalInfos::_g_strPartnerID;
  m.szIMEICODE = cGlobalInfos::_g_strIMEINumber;
  m.szDEVICEINFO = DeviceInfo();
  // The push id goes along only when the push option is exactly 1, otherwise the field is empty.
  // OptionChange differs: it sends the id whatever the option says, with the option's value beside
  // it.
  m.szPUSHDEVICEID = Config::getInt(CONFIGIDX::OPTION_PUSH) == 1 ? cGlobalInfos::_g_strPushDeviceId : std::string();
  // A local network such as Wi-Fi gives 1; mobile data and no connection at all both give 0.
  m.nNETWORKTYPE =
      platform::Device::internetReachability() == platform::NetworkReachability::ReachableViaLocalAreaNetwork ? 1 : 0;
  m.nCURSCENECODE = cGlobalInfos::GetSceneCode();
  m.szGAMECODE = cGlobalInfos::_g_strGameCode;
  m.nFORCELOGIN = force;
  m.szDEVICEID = platform::Device::deviceUniqueIdentifier();
  m.send();

  // The room list is requested right behind the login, without waiting for its reply, and only for
  // the legacy game code. A login with force at 1 leaves it out.
  if (force == 0 && LobbyViewLinks::Code() == LobbyHandlers::kLegacyGameCode) LobbyReq::RoomList();
  if (GameSocket::isActive) {
    // The game socket is still active here. After a forced login its delayed packets are cleared,
    // then the flag goes back to 0, so the next InfoLogin sends nFORCELOGIN as 0 unless something
    // sets the flag again.
    if (force == 1) GameSocket::ClearDelayPacket();
    cSocketProcess::SetReconnect(0);
  } else if (SocketLinks::GetConnectInfo) {
    // Without an active game socket the connect info is requested for the login ID, through a hook
    // that may be unset. The reconnect flag isn't reset on this path.
    SocketLinks::GetConnectInfo(cGlobalInfos::_g_strLoginID);
  }
  // Runs after either branch, and so also ends the pause that SaveInappLog starts.
  cSocketProcess::SetPingProcess(true);
}

void MainReq::Ping() { Send<S_00_REQ_PING01>(kNone); }
void MainReq::DelayPing() {
  Send<S_00_REQ_DELAYPING01>(kNone, [](auto& m) { m.nPINGDELAYTYPE = 0; });
}
void MainReq::SetNickname(std::int32_t nSex, const std::string& strNick) {
  Send<S_00_REQ_SETNICKNAME01>(kNone, [&](auto& m) {
    m.nSEX = nSex;
    m.szNICK = strNick;
  });
}
void MainReq::ChangeLanguage() {
  Send<S_00_REQ_CHANGELANG>(kB10, [](auto& m) { m.nLANGCODE = Config::getInt(CONFIGIDX::LANGUAGE); });
}
void MainReq::OptionChange() {
  Send<S_00_REQ_OPTIONCHANGE01>(kB10, [](auto& m) {
    m.nRECEIVEMESSAGE = Config::getInt(CONFIGIDX::OPTION_MESSAGE);
    // The options window's invitation toggle: the flag the player sets.
    m.nRECEIVEINVITE = Config::getInt(CONFIGIDX::OPTION_INVITE_ACCEPT);
    m.nRECEIVEPUSH = Config::getInt(CONFIGIDX::OPTION_PUSH);
    m.szPUSHDEVICEID = cGlobalInfos::_g_strPushDeviceId;
  });
}
void MainReq::Notice() { Send<S_00_REQ_NOTICEINFO01>(kNone); }
// Sends the same message as Notice. The lock and the blocker are the whole difference, so this
// form can be refused and Notice can't.
void MainReq::EventWeb() { Send<S_00_REQ_NOTICEINFO01>(kLock | kB10); }
void MainReq::OtherGames() { Send<S_00_REQ_OTHERGAMES01>(kNone); }
void MainReq::NPCMSG() { Send<S_00_REQ_NPCMSG01>(kNone); }
void MainReq::GameReconnect(std::int32_t nReconnect) {
  Send<S_00_REQ_RECONNECTGAME01>(kNone, [&](auto& m) { m.nRECONNECT = nReconnect; });
}
void MainReq::RefreshMoney(ERefreshType type) {
  Send<S_00_REQ_REFRESHASSET01>(kB10, [&](auto& m) { m.nTYPE = static_cast<std::int32_t>(type); });
}
void MainReq::Refresh(ERefreshType2 type) {
  Send<S_00_REQ_REFRESH>(kNone, [&](auto& m) { m.nREFRESHTYPE = static_cast<std::int32_t>(type); });
}
void MainReq::ReqAdopSerialKey() { Send<S_00_REQ_ADOP_SERIALKEY>(kNone); }
// Entering a game gets the 14 s blocker in place of the usual 10 s one, and the lock keeps a
// second tap from sending another request.
void MainReq::EnterLobby(const std::string& strGameCode) {
  Send<S_00_REQ_ENTERGAME01>(kLock | kB14, [&](auto& m) { m.szGAMECODE = strGameCode; });
}
void MainReq::CompleteCheckAsset(const std::string& strGameCode) {
  Send<S_00_REQ_BUNDLECHECKDONE01>(kNone, [&](auto& m) { m.szGAMECODE = strGameCode; });
}

void MainReq::UserInfo(const std::string& strNick) { SendNick<S_00_REQ_USERINFO01>(kLock | kB10, strNick); }
// The Quest badge is cleared only if the lock lets the request through; a refused tap leaves it as
// it was.
void MainReq::Quest() { Send<S_00_REQ_QUESTLIST01>(kLock | kD10, "Quest"); }
void MainReq::QuestTab(std::int32_t idx) {
  Send<S_00_REQ_QUESTTAB01>(kNone, [&](auto& m) { m.nTABIDX = idx; });
}
void MainReq::QuestReward(const std::string& strCode) {
  Send<S_00_REQ_QUESTREWARD01>(kB10, [&](auto& m) { m.szQUESTCODE = strCode; });
}
void MainReq::FreeChallengerShow() { Send<S_00_REQ_FREECHARGEFORM01>(kLock | kD10); }
void MainReq::FreeChallenger(std::int32_t nMoney) {
  Send<S_00_REQ_FREECHARGE01>(kNone, [&](auto& m) { m.nSHOT_MONEY_L = nMoney; });
}
void MainReq::ReqLink(std::int32_t idx) {
  Send<S_00_REQ_FREEMONEYLINK01>(kB10, [&](auto& m) { m.nLINKIDX = idx; });
}
void MainReq::GiftInfo(std::int32_t tab) {
  Send<S_00_REQ_GIFTBOXINFO02>(kLock | kB10, [&](auto& m) { m.nTABIDX = tab; }, "Gift");
}
// The gift index arrives already split into high and low halves. ReceiveGift2 takes the 64-bit
// index whole and converts it for its message.
void MainReq::ReceiveGift(std::int32_t nReceiveAll, std::int32_t nGiftIdx_H, std::int32_t nGiftIdx_L) {
  Send<S_00_REQ_RECEIVEGIFT01>(kB10, [&](auto& m) {
    m.nRECEIVEALL = nReceiveAll;
    m.nGIFTIDX_H = nGiftIdx_H;
    m.nGIFTIDX_L = nGiftIdx_L;
  });
}
void MainReq::ReceiveGift2(std::int32_t nReceiveAll, std::int64_t giftIdx, const std::string& type) {
  Send<S_00_REQ_RECEIVEGIFT02>(kB10, [&](auto& m) {
    m.szTYPE = type;
    m.nREC_ALL = nReceiveAll;
    m.stGIFTIDX = st00_INT64::FromInt64(giftIdx);
  });
}
void MainReq::GiftHistory(std::int32_t nIdx) {
  Send<S_00_REQ_GIFTHISTORY01>(kB10, [&](auto& m) { m.nREQPAGE = nIdx; });
}
void MainReq::SaveMoney() { Send<S_00_REQ_MYFEEBUYINFO01>(kLock | kB10); }
void MainReq::RefreshSaveMoney() { Send<S_00_REQ_REFMYFEEINFO01>(kB10); }
void MainReq::OptionInfo() { Send<S_00_REQ_OPTIONINFO01>(kLock | kD10); }
// There is neither lock nor blocker here, so quick tab changes send one request each, and each
// clears the Event badge.
void MainReq::ReqEventTab(std::int32_t tab) {
  Send<S_00_REQ_NOTICE_TAB>(kNone, [&](auto& m) { m.nTAB = tab; }, "Event");
}
// Without a type this is a different message from the overload below, and it shows no blocker.
void MainReq::ShopInfo() { Send<S_00_REQ_SHOPINFO01>(kNone); }
void MainReq::ShopInfo(std::int32_t nType) {
  Send<S_00_REQ_GOODSLIST01>(kB10, [&](auto& m) { m.nGOODSTYPE = nType; });
}
void MainReq::ShopInApp() { Send<S_00_REQ_INAPPGOODSLIST01>(kB10); }
void MainReq::ShopSMS() { Send<S_00_REQ_SMSGOODSLIST01>(kB10); }
void MainReq::BronzeInfo() { Block(kB10); }
void MainReq::ConsumeOrder(const std::vector<std::string>& listOrher) {
  Send<S_00_REQ_IABCONSUMEORDER01>(kB10, [&](auto& m) { m.lORDERIDLIST = listOrher; });
}
void MainReq::SaveInappLog(__PLATFORMCODE ePlatform, const std::string& strProductID, const std::string& strOrderID,
                           const std::string&, const std::string& strPackageName,
                           const std::string& strProductToken) {
  // Ping processing is switched off before the purchase log goes out and is still off when this
  // method returns; InfoLogin switches it on again.
  cSocketProcess::SetPingProcess(false);
  Send<S_00_REQ_SAVEINAPPLOG01>(kNone, [&](auto& m) {
    m.nPLATFORM = static_cast<std::int32_t>(ePlatform);
    m.szPACKAGENAME = strPackageName;
    m.szAND_PRODUCTTOKEN = strProductToken;
    m.szORDERID = strOrderID;
    m.szPRODUCTID = strProductID;
  });
}

// Opening the friend window takes the lock. The list and the actions on a nick below use a blocker
// alone, so the lock can't refuse them.
void MainReq::FriendShow() { Send<S_00_REQ_FRIENDFRAME01>(kLock | kD10); }
void MainReq::FriendList() { Send<S_00_REQ_FRIENDLIST01>(kD10); }
void MainReq::DeleteFriend(const std::string& strNick) { SendNick<S_00_REQ_DELFRIEND01>(kB10, strNick); }
void MainReq::FollowFriend(const std::string& strNick) { SendNick<S_00_REQ_CHASEFRIEND01>(kB10, strNick); }
void MainReq::FindFriend(const std::string& strNick) { SendNick<S_00_REQ_SEARCHUSER01>(kB10, strNick); }
void MainReq::AddFriend(const std::string& strNick) { SendNick<S_00_REQ_ADDFRIEND01>(kB10, strNick); }
void MainReq::MessageList() {
  Send<S_00_REQ_MESSAGELIST01>(kD10);
  // The send above has no lock and can't be refused, so the badge can be cleared after it without
  // a check.
  LobbyServices::Badge("Message", 0);
}
void MainReq::DeleteMessageList(std::int32_t nDeleteAll, std::int32_t nIdx_H, std::int32_t nIdx_L) {
  Send<S_00_REQ_DELMESSAGE01>(kB10, [&](auto& m) {
    m.nDELETEALL = nDeleteAll;
    m.nMESSAGEIDX_H = nIdx_H;
    m.nMESSAGEIDX_L = nIdx_L;
  });
}
void MainReq::SendMessage(const std::string& strNick, const std::string& strMessage, std::int32_t nBlock) {
  Send<S_00_REQ_SENDMESSAGE01>(kB10, [&](auto& m) {
    m.szNICK = strNick;
    m.szMESSAGE = strMessage;
    m.nUNBLOCK = nBlock;
  });
}
void MainReq::SendBeggin(const std::string& strNick, std::int32_t nBlock) {
  Send<S_00_REQ_SENDBEGGING01>(kB10, [&](auto& m) {
    m.szNICK = strNick;
    m.nUNBLOCK = nBlock;
  });
}
void MainReq::BlockList() { Send<S_00_REQ_BLOCKLIST01>(kD10); }
void MainReq::UnBlock(const std::string& strNick) { SendNick<S_00_REQ_UNBLOCKFRIEND01>(kB10, strNick); }
void MainReq::UserBlock(const std::string& strNick) { SendNick<S_00_REQ_BLOCKUSER01>(kB10, strNick); }
void MainReq::UserLike(const std::string& strNick) { SendNick<S_00_REQ_USERLIKE01>(kB10, strNick); }
void MainReq::UserPhotoInfo() { Send<S_00_REQ_PHOTOSTATE01>(kB10); }
void MainReq::SetStatusMessage(const std::string& strStatus, std::int32_t sex) {
  Send<S_00_REQ_SETSTATUSMSG01>(kB10, [&](auto& m) {
    m.szSTATUSMSG = strStatus;
    m.nSEX = sex;
  });
}
void MainReq::PresentInfo() { Send<S_00_REQ_SENDGIFTFORM01>(kB10); }
void MainReq::SendPresent(const std::string& strNick, std::int64_t lMoney) {
  // The message carries the amount as a high and a low half, so it is split first and the lambda
  // captures the pair. SafeInOut does the same.
  const wire::MoneyHalves money = wire::MoneySplit(lMoney);
  Send<S_00_REQ_SENDGIFT01>(kB10, [&](auto& m) {
    m.szNICK = strNick;
    m.nGAMEMONEY_H = money.hi;
    m.nGAMEMONEY_L = money.lo;
  });
}

// The check uses the delayed blocker, while the safe-box requests after it show the plain 10 s
// one.
void MainReq::SafeOpenCheck() { Send<S_00_REQ_SAFEOPENCHECK01>(kD10); }
void MainReq::SafeOpen() { Send<S_00_REQ_SAFEOPEN01>(kB10); }
void MainReq::SafeHistory() { Send<S_00_REQ_SAFEHISTORY01>(kB10); }
void MainReq::MoreSafeHistory(std::int32_t nReqPage) {
  Send<S_00_REQ_SAFEHISTORYMORE01>(kB10, [&](auto& m) { m.nREQPAGE = nReqPage; });
}
void MainReq::SafeInfo() { Send<S_00_REQ_SAFESAFE01>(kB10); }
void MainReq::SafeInOut(std::int32_t nType, const std::string& strSessionID, std::int64_t lMoney) {
  const wire::MoneyHalves money = wire::MoneySplit(lMoney);
  Send<S_00_REQ_SAFEINOUT01>(kB10, [&](auto& m) {
    m.nMOVETYPE = nType;
    m.szSAFESESSIONID = strSessionID;
    m.nMOVEMONEY_H = money.hi;
    m.nMOVEMONEY_L = money.lo;
  });
}
