#pragma once
// Every Gin Rummy request leaves the client here (Gin::Gin_SendPK): each call
// builds one message, fills it and sends it on the room connection, which
// stamps its sequence number. Hand places are 0-based in the calls and
// 1-based on the wire.

#include <vector>

#include "games/gin/GinUtil.h"

class GinCard;
class GinCardGroup;

namespace Gin {

class Gin_SendPK {
 public:
  // Pass, or take from the deck or the discard pile to hand place `to`.
  static void ReqReceiveCard(E_BTN btn, int to);
  static void ReqDropCard(const GinCard* card);
  // Gin or knock; the card record goes out zeroed.
  static void ReqFinishCard(E_BTN btn);
  // The hand's groups at the end of the re-arrangement phase, in list order.
  static void ReqModEnd(const std::vector<GroupInfo>& groupList);
  static void ReqAutoGroup(int groupReqNum);
  static void ReqDropList();
  static void ReqCardMove(const GinCard* card, int fromIdx, int toIdx, bool bCardMod);
  // Kept for the catalogue; nothing in the client sends these.
  static void ReqGroupNew(const GroupInfo& groupInfo, int groupReqNum);
  static void ReqGroupMove(const GinCard* moveCard, const GroupInfo* prevGroupInfo, const GroupInfo& newGroupInfo,
                           int groupReqNum);
  static void ReqGroupMove(const GinCardGroup* group, int fromIdx, int toIdx, bool bCardMod);

  // The wire record of a group: its number, its cards' records, type and state.
  static st43_GROUP ToGroupRecord(const GroupInfo& info, int groupNum);
};

}  // namespace Gin
