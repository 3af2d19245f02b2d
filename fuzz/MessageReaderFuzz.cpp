// The message readers under arbitrary bodies. The first two bytes pick a
// message or record (every reply and record class of every family's list), the
// rest is its body. A read either succeeds or abandons the
// message as malformed; a message that was read, and whose fields fit when
// written back, must read back from those bytes to the same fields.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "games/darez/DarezMessages.h"
#include "wire/SharedRecords.h"
#include "wire/channel/ChannelReplies.h"
#include "wire/lobby/LobbyReplies.h"
#include "wire/lobby/ShopSocialReplies.h"
#include "wire/room/RoomReplies.h"
#include "wire/ValueRecords.h"
#include "wire/lobby/ConnectionMessages.h"
#include "wire/lobby/LobbyMoney.h"
#include "wire/room/PingMessages.h"

#define FUZZ_PK_LIST_(X) X(R_FUZZ_LISTS, 1)
WIRE_IDS(FUZZ_PK, wire::Room, FUZZ_PK_LIST_)

// Every wire type with a count, nested.
struct R_FUZZ_LISTS : wire::Reply<R_FUZZ_LISTS, FUZZ_PK::R_FUZZ_LISTS> {
  WIRE_READER(R_FUZZ_LISTS)
  std::vector<stLEVELUP> lUSERS;
  std::vector<std::int32_t> lCOUNTS;
  std::vector<std::string> lNAMES;
  std::vector<stSTRING> lTEXTS;
  std::string szMSG;
  std::vector<std::uint8_t> szRAW;
  std::int32_t nSHORT = 0;
  template <class V>
  void fields(V& v) {
    v.List("lUSERS", lUSERS);
    v.List16("lCOUNTS", lCOUNTS);
    v.List16("lNAMES", lNAMES);
    v.List("lTEXTS", lTEXTS);
    v.TextBytes("szMSG", szMSG);
    v.Bytes("szRAW", szRAW);
    v.Int16("nSHORT", nSHORT);
  }
};

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

template <class T>
void ReadOne(std::span<const std::uint8_t> body) {
  ReceiveHolder holder;
  holder[0].allocate(static_cast<std::int32_t>(body.size()));
  holder[0].put(body);
  T t;
  try {
    t.set(holder);
  } catch (const MalformedMessage&) {
    return;
  }
  ByteBuffer again;
  again.allocate(static_cast<std::int32_t>(body.size()) * 3 + 64);
  // A text with malformed UTF-8 grows when decoded and may no longer fit.
  if (!t.get(again)) return;
  ReceiveHolder back;
  back[0] = again;
  T u;
  u.set(back);  // must not throw: these bytes were written by the pattern
  Check(u.Dump() == t.Dump());
  Check(back[0].GetDataSize() == 0);
}

}  // namespace

using ReadFn = void (*)(std::span<const std::uint8_t>);

#define FUZZ_READER_(T) &ReadOne<T>,
const ReadFn kReaders[] = {
    &ReadOne<R_FUZZ_LISTS>,     &ReadOne<stLEVELUP>, &ReadOne<stSESSIONUSERINFO>, &ReadOne<stROOM_MAKE>,
    &ReadOne<stPHOTO_INFO>,     &ReadOne<stUSERMONEY>, &ReadOne<stTIME>,          &ReadOne<stSTRING>,
    &ReadOne<stVOICE>,          &ReadOne<st00_INT64>,  &ReadOne<S_ID_PING>,
    WIRE_LOBBY_REPLIES(FUZZ_READER_) WIRE_LOBBY_RECORDS(FUZZ_READER_)
    WIRE_SHOP_SOCIAL_REPLIES(FUZZ_READER_) WIRE_SHOP_SOCIAL_RECORDS(FUZZ_READER_)
    WIRE_ROOM_REPLIES(FUZZ_READER_) WIRE_ROOM_RECORDS(FUZZ_READER_)
    WIRE_CHANNEL_REPLIES(FUZZ_READER_) WIRE_CHANNEL_RECORDS(FUZZ_READER_)
    WIRE_DAREZ_REPLIES(FUZZ_READER_) WIRE_DAREZ_RECORDS(FUZZ_READER_)};
#undef FUZZ_READER_
constexpr std::size_t kReaderCount = sizeof(kReaders) / sizeof(kReaders[0]);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t pick = (static_cast<std::size_t>(data[0]) << 8 | data[1]) % kReaderCount;
  kReaders[pick](std::span<const std::uint8_t>(data + 2, size - 2));
  return 0;
}
