#pragma once
// Every reply, record and request class of the channel family 99, as X-macro
// lists, for the readers' fuzz target and the round-trip tests.

#include <cstdint>

#include "wire/channel/ChannelMessages.h"
#include "wire/channel/ChannelRecords.h"

#define WIRE_CHANNEL_REPLIES(X) \
  X(R_99_CR_CONNECTED) \
  X(R_99_CR_SUCC_AUTHCHANNEL01) \
  X(R_99_CR_REC_PING01) \
  X(R_99_CR_EXE_DISCONNECTUSER01) \
  X(R_99_CR_EXE_SENDMESSAGE_IDX01) \
  X(R_99_CR_SET_CHANNELSERVICE01) \
  X(R_99_CR_REC_ROOMLIST01) \
  X(R_99_CR_REC_RECON_CHANNEL01) \
  X(R_99_CR_REF_UNIFIEDROOMNO01) \
  X(R_99_CR_EXE_SENDMESSAGE_TEXT01) \
  X(R_99_CR_REC_ADDROOMLIST01) \
  X(R_99_CR_DATA_MOVECHANNEL01) \
  X(R_99_CR_EXE_DELMOVECHANNELINFO01) \
  X(R_99_CR_REF_ANTECCUDATA01) \
  X(R_99_CR_REF_CHLVCCUDATA01) \
  X(R_99_CR_RECOMMEND_ANTE01)

#define WIRE_CHANNEL_RECORDS(X) \
  X(st99_INT64) \
  X(st99_CR_ROOMUSER01) \
  X(st99_CR_ROOM01) \
  X(st99_CR_ANTECCU01) \
  X(st99_CR_CHLVCCU01) \
  X(st99_REQUSER01)

#define WIRE_CHANNEL_REQUESTS(X) \
  X(S_99_CR_REQ_AUTHCHANNEL01) \
  X(S_99_CR_REQ_PING01) \
  X(S_99_CR_REQ_PASSMESSAGE01) \
  X(S_99_CR_REQ_ROOMLIST01) \
  X(S_99_CR_REQ_ENTERROOM01) \
  X(S_99_CR_REQ_CREATEROOM01) \
  X(S_99_CR_REQ_UPDATEROOM01) \
  X(S_99_CR_REQ_UPDATECHANNELSTAT01) \
  X(S_99_CR_REQ_DISCONNECTUSER01) \
  X(S_99_CR_REQ_CHANGECHANNEL01) \
  X(S_99_CR_REQ_DELMOVECHANNELINFO) \
  X(S_99_CR_REQ_ANTECCUDATA01) \
  X(S_99_CR_REQ_CHLVCCUDATA01) \
  X(S_99_CR_REQ_ANTECCUDATA_UNITED) \
  X(S_99_CR_REQ_ROOMLIST_UNITED) \
  X(S_99_CR_REQ_CREATEROOM_UNITED) \
  X(S_99_CR_REQ_ENTERROOM_UNITED) \
  X(S_99_CR_DICONNECTED)

namespace wire {

// The channel reply class of a received id: calls visit.template operator()<T>()
// with it and gives true, or gives false when no reply has that id.
template <class F>
bool ForChannelReply(std::int32_t id, F&& visit) {
#define WIRE_REPLY_BY_ID_(T)             \
  if (id == T::kId) {                    \
    visit.template operator()<T>();      \
    return true;                         \
  }
  WIRE_CHANNEL_REPLIES(WIRE_REPLY_BY_ID_)
#undef WIRE_REPLY_BY_ID_
  return false;
}

}  // namespace wire
