#pragma once
// The table's request facade for the room-common requests: each operation
// fills one request and sends it on the room connection, which drops it while
// it is down. Games send their own family's requests through their own senders.

#include <cstdint>
#include <string>

#include "wire/SharedRecords.h"

class Common_SendPk {
 public:
  // The connection information, from the client state and the main server's
  // room hand-over record (the room entry sends its own).
  static void Req_ID_CONNECT_INFO();
  static void Req_ID_DISCONNECTED();
  static void Req_ID_PING();
  static void Req_ID_REQ_USERINFO(const std::string& id);
  static void Req_ID_REQ_SENDLIKE(const std::string& id);
  // Every "[" goes out as "{" and every "]" as "}".
  static void Req_ID_REQ_CHAT(const std::string& id, const std::string& msg);
  static void Req_ID_EMOSEND(const std::string& id, int emoIdx);
  static void Req_ID_EMO_TOSEND(const std::string& id, int emoIdx);
  static void Req_ID_REQ_ADDFRIEND(const std::string& id);
  static void Req_ID_REQ_USERBLOCK(const std::string& id);
  static void Req_ID_INTOROOM(int sessionIdx);
  static void Req_ID_OUTTOSESSIONROOM();
  static void Req_ID_REQ_SENDTO_TIP();
  static void Req_ID_GAMESYNC(int step);
  // nAUTOSTATE 0 asks for auto play, 1 ends it (as the server reads it).
  static void Req_ID_REQ_AUTOSET(bool bAuto);
  static void Req_ID_SETVOICE(int voice);
  static void Req_ID_REQ_AFKOFF(int bAuto);
  static void Req_ID_REQ_RECLIST();
  static void Req_ID_REQ_RECLIST_TAB(int tapIdx);
  static void Req_ID_REQ_QUESTREWARD(const std::string& code);
  static void Req_ID_REQ_RECEIVEGIFT(const stINT64& giftIdx);
  static void Req_ID_REQ_RECEIVETIMEBOX();
};
