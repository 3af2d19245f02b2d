/*
 * Turns each call into one request record that is built, filled and sent on the spot; nothing is
 * kept between calls, so they do not depend on one another here. Values come from the arguments,
 * except for the connection information, which is gathered from the global client state and the
 * configuration. No call reports whether its request went out.
 */
#include "table/Common_SendPk.h"

#include "core/Config.h"
#include "core/cGlobalInfos.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/PingMessages.h"

void Common_SendPk::Req_ID_CONNECT_INFO() {
  S_ID_CONNECT_INFO r;
  r.szGAMECODE = cGlobalInfos::GetGameCode();
  r.szID = cGlobalInfos::_g_strLoginID;
  r.szPWD = cGlobalInfos::_g_strLoginPassword;
  r.nOSTYPE = static_cast<std::int32_t>(cGlobalInfos::_g_ePlatformCode);
  r.nLANG = Config::getInt(CONFIGIDX::LANGUAGE);
  r.szVERSION = cGlobalInfos::_g_strVersion;
  r.szPROVIDEID = cGlobalInfos::_g_strPartnerID;
  // Without a hand-over record the channel, ante, option and room fields keep the values the
  // request was created with, and it is still sent.
  if (const auto& ch = cGlobalInfos::_g_pacGameChannel) {
    r.nCHANNELNO = ch->nCHNO;
    r.nMAKE = ch->nISCREATE;
    // Two amounts travel as high and low halves and must not be mixed: stUSER_ANTE takes the
    // nUS_ANTE pair, stMIN_BETMONEY the nANTE pair.
    r.stUSER_ANTE.nHI = ch->nUS_ANTE_H;
    r.stUSER_ANTE.nLO = ch->nUS_ANTE_L;
    r.nUSER_OPT = ch->nUS_OPTIONIDX;
    r.nUSER_PLAYCNT = ch->nUS_PLAYERCNT;
    r.stINFO.nROOMNO = ch->nROOMNO;
    r.stINFO.nRULE1 = ch->nOPTIONIDX;
    r.stINFO.stMIN_BETMONEY.nHI = ch->nANTE_H;
    r.stINFO.stMIN_BETMONEY.nLO = ch->nANTE_L;
    r.stINFO.nMAXUSER = ch->nPLAYERCNT;
  }
  r.nROOMMOVE = 0;
  r.nFROMCHANNEL = 0;
  r.send();
}

void Common_SendPk::Req_ID_DISCONNECTED() { S_ID_DISCONNECTED{}.send(); }
void Common_SendPk::Req_ID_PING() { S_ID_PING{}.send(); }

void Common_SendPk::Req_ID_REQ_USERINFO(const std::string& id) {
  S_ID_REQ_USERINFO r;
  r.szID = id;
  r.send();
}

void Common_SendPk::Req_ID_REQ_SENDLIKE(const std::string& id) {
  S_ID_REQ_SENDLIKE r;
  r.szREQID = id;
  r.send();
}

void Common_SendPk::Req_ID_REQ_CHAT(const std::string& id, const std::string& msg) {
  S_ID_REQ_CHAT r;
  r.szREQID = id;
  // Only the text is converted, so "[hi]" leaves as "{hi}" while the id goes out unchanged.
  r.szMSG = S_ID_REQ_CHAT::ChatText(msg);
  r.send();
}

void Common_SendPk::Req_ID_EMOSEND(const std::string& id, int emoIdx) {
  S_ID_EMOSEND r;
  r.szID = id;
  r.nEINDEX = emoIdx;
  r.send();
}

void Common_SendPk::Req_ID_EMO_TOSEND(const std::string& id, int emoIdx) {
  S_ID_EMO_TOSEND r;
  r.szTOID = id;
  r.nEMOINDEX = emoIdx;
  r.send();
}

void Common_SendPk::Req_ID_REQ_ADDFRIEND(const std::string& id) {
  S_ID_REQ_ADDFRIEND r;
  r.szREQID = id;
  r.send();
}

void Common_SendPk::Req_ID_REQ_USERBLOCK(const std::string& id) {
  S_ID_REQ_USERBLOCK r;
  r.szREQID = id;
  r.send();
}

void Common_SendPk::Req_ID_INTOROOM(int sessionIdx) {
  S_ID_INTOROOM r;
  r.nSESSIONINDEX = sessionIdx;
  r.send();
}

void Common_SendPk::Req_ID_OUTTOSESSIONROOM() { S_ID_OUTTOSESSIONROOM{}.send(); }
void Common_SendPk::Req_ID_REQ_SENDTO_TIP() { S_ID_REQ_SENDTO_TIP{}.send(); }

void Common_SendPk::Req_ID_GAMESYNC(int step) {
  S_ID_GAMESYNC r;
  r.nSTEP = step;
  r.send();
}

void Common_SendPk::Req_ID_REQ_AUTOSET(bool bAuto) {
  S_ID_REQ_AUTOSET r;
  // The request counts the opposite way to the argument: true sends 0. The server's report read by
  // Common_AutoSet uses 1 for on, so the two values must not be shared.
  r.nAUTOSTATE = bAuto ? 0 : 1;
  r.send();
}

void Common_SendPk::Req_ID_SETVOICE(int voice) {
  S_ID_SETVOICE r;
  r.nVOICE = voice;
  r.send();
}

void Common_SendPk::Req_ID_REQ_AFKOFF(int bAuto) {
  S_ID_REQ_AFKOFF r;
  // Passed through as given; Common_AFK sends 1.
  r.nONAUTO = bAuto;
  r.send();
}

void Common_SendPk::Req_ID_REQ_RECLIST() { S_ID_REQ_RECLIST{}.send(); }

void Common_SendPk::Req_ID_REQ_RECLIST_TAB(int tapIdx) {
  S_ID_REQ_RECLIST_TAB r;
  r.nTABIDX = tapIdx;
  r.send();
}

void Common_SendPk::Req_ID_REQ_QUESTREWARD(const std::string& code) {
  S_ID_REQ_QUESTREWARD r;
  r.szQUESTCODE = code;
  r.send();
}

void Common_SendPk::Req_ID_REQ_RECEIVEGIFT(const stINT64& giftIdx) {
  S_ID_REQ_RECEIVEGIFT r;
  r.stGIFTIDX = giftIdx;
  r.send();
}

void Common_SendPk::Req_ID_REQ_RECEIVETIMEBOX() { S_ID_REQ_RECEIVETIMEBOX{}.send(); }
