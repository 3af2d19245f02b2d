/*
 * Reads the room's ping answer and zeroes pingReqCheck, which restarts PacketManager's count
 * towards a lost room.
 */
#include "dispatch/CommonPingPacket.h"

#include "comm/socket/SubGameSocket.h"
#include "dispatch/PacketManager.h"
#include "wire/room/PingMessages.h"

void CommonPingPacket::Func() {
  R_ID_PING answer(SubGameSocket::m_bytebuffer);
  if (PacketManager* manager = PacketManager::Instance()) manager->pingReqCheck = 0;
}
