// The message readers under arbitrary bodies. The first two bytes pick a
// message or record (every reply and record class of the wire catalogue and of
// each game's family, family by family), the rest is its body. A read either succeeds or abandons the
// message as malformed; a message that was read, and whose fields fit when
// written back, must read back from those bytes to the same fields, consuming
// them exactly.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "GameCatalogue.h"  // generated: each game's own family
#include "guild/pointshop/PointShopMessages.h"
#include "guild/protocol/GuildMessages.h"
#include "wire/Catalogue.h"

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

// The guild's families on the main connection.
#define WIRE_GUILD_CATALOGUE(F)                                                                     \
  F(guild, WIRE_GUILD_REPLIES) F(guild, WIRE_GUILD_RECORDS) F(pointshop, WIRE_POINTSHOP_REPLIES) \
      F(pointshop, WIRE_POINTSHOP_RECORDS)

#define FUZZ_READER_(T) &ReadOne<T>,
#define FUZZ_FAMILY_READERS_(family, LIST) LIST(FUZZ_READER_)
const ReadFn kReaders[] = {&ReadOne<R_FUZZ_LISTS>, WIRE_CATALOGUE(FUZZ_FAMILY_READERS_)
                               WIRE_GAME_CATALOGUE(FUZZ_FAMILY_READERS_) WIRE_GUILD_CATALOGUE(FUZZ_FAMILY_READERS_)};
#undef FUZZ_FAMILY_READERS_
#undef FUZZ_READER_
constexpr std::size_t kReaderCount = sizeof(kReaders) / sizeof(kReaders[0]);

struct FamilyCount {
  const char* family;
  std::size_t classes;
};
#define FUZZ_ONE_(T) +1
#define FUZZ_FAMILY_COUNT_(family, LIST) {#family, 0 LIST(FUZZ_ONE_)},
const FamilyCount kFamilies[] = {WIRE_CATALOGUE(FUZZ_FAMILY_COUNT_) WIRE_GAME_CATALOGUE(FUZZ_FAMILY_COUNT_)
                                     WIRE_GUILD_CATALOGUE(FUZZ_FAMILY_COUNT_)};
#undef FUZZ_FAMILY_COUNT_
#undef FUZZ_ONE_

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A family's replies and records, added up.
  std::vector<FamilyCount> families;
  for (const FamilyCount& f : kFamilies) {
    if (!families.empty() && std::string_view(families.back().family) == f.family) {
      families.back().classes += f.classes;
    } else {
      families.push_back(f);
    }
  }
  std::string counts;
  for (const FamilyCount& f : families) counts += std::string(" ") + f.family + " " + std::to_string(f.classes);
  std::fprintf(stderr, "message readers: %zu classes:%s\n", kReaderCount, counts.c_str());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t pick = (static_cast<std::size_t>(data[0]) << 8 | data[1]) % kReaderCount;
  kReaders[pick](std::span<const std::uint8_t>(data + 2, size - 2));
  return 0;
}
