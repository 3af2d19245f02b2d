/*
 * Turns the hand's cards, groups and button choices into room requests, holding no state between
 * calls. Card and group records are copied from the live objects at the moment of the call, so
 * later changes to the hand don't alter a request already filled. Calls that take a card or group
 * pointer send nothing when it is null, and the caller gets no sign of it.
 */
#include "games/gin/GinSendPk.h"

#include "games/gin/GinCard.h"
#include "games/gin/GinCardGroup.h"

namespace Gin {

st43_GROUP Gin_SendPK::ToGroupRecord(const GroupInfo& info, int groupNum) {
  st43_GROUP record;
  record.nGROUP_NO = groupNum;
  // Keeps the order of the group's list; its pointers are dereferenced unchecked, so none may be
  // null.
  for (const GinCard* card : info.cards) record.lCARDS.push_back(card->info);
  record.nTYPE = static_cast<int>(info.type);
  record.nSTATE = static_cast<int>(info.state);
  return record;
}

void Gin_SendPK::ReqReceiveCard(E_BTN btn, int to) {
  S_43_ACTION_RECCARD req;
  req.nBTN_IDX = static_cast<int>(btn);
  // Hand place 0 goes out as 1, and -1 would go out as 0.
  req.nTO = to + 1;
  req.send();
}

void Gin_SendPK::ReqDropCard(const GinCard* card) {
  if (card == nullptr) return;
  S_43_ACTION_DROP req;
  req.stCARD = card->info;
  req.send();
  // In test mode the hook also gets the dropped card, after the send; it may be unset.
  if (GinUtil::bTest && GinUtil::testDrop) GinUtil::testDrop(card->info);
}

void Gin_SendPK::ReqFinishCard(E_BTN btn) {
  S_43_ACTION_FINISH req;
  req.nBTN_IDX = static_cast<int>(btn);
  req.send();
}

void Gin_SendPK::ReqModEnd(const std::vector<GroupInfo>& groupList) {
  S_43_ACTION_MOD_END req;
  // Groups keep their own numbers here, while the new-group requests below send 0.
  for (const GroupInfo& info : groupList) req.lGROUPS.push_back(ToGroupRecord(info, info.groupNum));
  req.send();
}

void Gin_SendPK::ReqAutoGroup(int groupReqNum) {
  S_43_REQ_AUTOGROUP req;
  req.nREQ_NO = groupReqNum;
  req.send();
}

void Gin_SendPK::ReqDropList() {
  S_43_REQ_DROPLIST req;
  req.send();
}

void Gin_SendPK::ReqCardMove(const GinCard* card, int fromIdx, int toIdx, bool bCardMod) {
  if (card == nullptr) return;
  S_43_REQ_CARDMOVE req;
  req.nMOD = bCardMod ? 1 : 0;
  req.stCARD = card->info;
  req.nFROM = fromIdx + 1;
  req.nTO = toIdx + 1;
  req.send();
}

void Gin_SendPK::ReqGroupNew(const GroupInfo& groupInfo, int groupReqNum) {
  S_43_ACTION_GROUP_NEW req;
  req.stNEW_GROUP = ToGroupRecord(groupInfo, 0);
  req.nREQ_NO = groupReqNum;
  req.send();
}

void Gin_SendPK::ReqGroupMove(const GinCard* moveCard, const GroupInfo* prevGroupInfo, const GroupInfo& newGroupInfo,
                              int groupReqNum) {
  if (moveCard == nullptr) return;
  S_43_ACTION_GROUP_MOVE req;
  req.stCARD = moveCard->info;
  // 0 stands for no earlier group: either a null pointer or one of type NONE.
  req.nTO_GROUPNO = prevGroupInfo != nullptr && prevGroupInfo->type != E_GROUP::NONE ? prevGroupInfo->groupNum : 0;
  req.nISNEW = newGroupInfo.type != E_GROUP::NONE ? 1 : 0;
  req.stNEW_GROUP = ToGroupRecord(newGroupInfo, 0);
  req.nREQ_NO = groupReqNum;
  req.send();
}

void Gin_SendPK::ReqGroupMove(const GinCardGroup* group, int fromIdx, int toIdx, bool bCardMod) {
  if (group == nullptr) return;
  S_43_REQ_GROUPMOVE req;
  req.nMOD = bCardMod ? 1 : 0;
  req.nGROUPNO = group->info.groupNum;
  req.nFROM = fromIdx + 1;
  req.nTO = toIdx + 1;
  req.send();
}

}  // namespace Gin
