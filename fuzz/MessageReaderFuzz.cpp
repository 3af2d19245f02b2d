// The message readers under arbitrary bodies. The first byte picks a message
// or record, the rest is its body. A read either succeeds or abandons the
// message as malformed; a message that was read, and whose fields fit when
// written back, must read back from those bytes to the same fields.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "wire/SharedRecords.h"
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::span<const std::uint8_t> body(data + 1, size - 1);
  switch (data[0] % 12) {
    case 0: ReadOne<R_FUZZ_LISTS>(body); break;
    case 1: ReadOne<stLEVELUP>(body); break;
    case 2: ReadOne<stSESSIONUSERINFO>(body); break;
    case 3: ReadOne<stROOM_MAKE>(body); break;
    case 4: ReadOne<stPHOTO_INFO>(body); break;
    case 5: ReadOne<stUSERMONEY>(body); break;
    case 6: ReadOne<stTIME>(body); break;
    case 7: ReadOne<R_00_DATA_TIMEOUT>(body); break;
    case 8: ReadOne<stSTRING>(body); break;
    case 9: ReadOne<stVOICE>(body); break;
    case 10: ReadOne<st00_INT64>(body); break;
    default: ReadOne<S_ID_PING>(body); break;
  }
  return 0;
}
