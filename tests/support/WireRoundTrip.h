#pragma once
// Round trip of any wire record or message, driven by its field list: every
// field gets a distinct value (integers within their wire width, texts with
// non-ASCII letters, two elements in every list), the object is written, read
// back and written again; the read must consume the body exactly and give the
// same fields, the rewrite the same bytes, and clear must give a new object.
//
//   TEST(MyMessages, RoundTrip) { testsupport::ExpectWireRoundTrip<R_ID_USERINFO>(); }

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "comm/socket/ByteBuffer.h"
#include "comm/socket/PKMAKER.h"

namespace testsupport {

class WireFiller {
 public:
  explicit WireFiller(int seed = 1) : n_(seed) {}

  void Byte(const char*, std::int32_t& f) { f = 1 + Next() % 255; }
  void Int16(const char*, std::int32_t& f) {
    const int k = Next();
    f = (k % 2 ? -1 : 1) * (1 + (k * 131) % 32000);
  }
  void Int32(const char*, std::int32_t& f) { f = Int32Value(); }
  void String(const char*, std::string& f) { f = TextValue(); }
  void TextBytes(const char*, std::string& f) { f = TextValue(); }
  void Bytes(const char*, std::vector<std::uint8_t>& f) {
    const int k = Next();
    f = {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k + 1), 0xFF, 0x00};
  }
  template <class R>
  void Record(const char*, R& r) {
    r.VisitFields(*this);
  }
  template <class R>
  void Money(const char*, R& r) {
    r.VisitFields(*this);
  }
  template <class T>
  void List(const char*, std::vector<T>& l) {
    Fill(l);
  }
  template <class T>
  void List16(const char*, std::vector<T>& l) {
    Fill(l);
  }

 private:
  int Next() { return n_++; }
  std::int32_t Int32Value() {
    const int k = Next();
    return static_cast<std::int32_t>((k % 2 ? -1 : 1) * (1000003LL * k % 2000000000LL + 1));
  }
  std::string TextValue() { return "s" + std::to_string(Next()) + "\xC3\xA9\xE4\xB8\xAD"; }
  // Records that nest their own kind get filled lists down to kMaxListDepth.
  static constexpr int kMaxListDepth = 6;
  template <class T>
  void Fill(std::vector<T>& l) {
    if (listDepth_ == kMaxListDepth) {
      l.clear();
      return;
    }
    ++listDepth_;
    l.resize(2);
    for (T& e : l) {
      if constexpr (std::is_same_v<T, std::int32_t>) {
        e = Int32Value();
      } else if constexpr (std::is_same_v<T, std::string>) {
        e = TextValue();
      } else {
        e.VisitFields(*this);
      }
    }
    --listDepth_;
  }

  int n_;
  int listDepth_ = 0;
};

// An object of T with every field set to a distinct value.
template <class T>
T FilledWire(int seed = 1) {
  T t;
  WireFiller f(seed);
  t.VisitFields(f);
  return t;
}

// The bytes T's fields write.
template <class T>
std::vector<std::uint8_t> WireBytes(T& t) {
  ByteBuffer b;
  EXPECT_TRUE(t.get(b)) << "fields do not fit one buffer";
  return b.array();
}

template <class T>
void ExpectWireRoundTrip(int seed = 1) {
  T original = FilledWire<T>(seed);
  const std::vector<std::uint8_t> bytes = WireBytes(original);

  ReceiveHolder holder;
  holder[0].put(bytes);
  T back;
  back.set(holder);
  EXPECT_EQ(holder[0].GetDataSize(), 0) << "the read left bytes of the body unread";
  EXPECT_EQ(back.Dump(), original.Dump());
  EXPECT_EQ(WireBytes(back), bytes);
  if constexpr (std::is_constructible_v<T, ByteBufferHolder>) {
    ReceiveHolder again;
    again[0].put(bytes);
    T read(again);  // the reader constructor of a reply
    EXPECT_EQ(read.Dump(), original.Dump());
  }

  back.clear();
  EXPECT_EQ(back.Dump(), T{}.Dump()) << "clear does not give a new object";
}

}  // namespace testsupport
