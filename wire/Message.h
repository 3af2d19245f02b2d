#pragma once
// The wire-message pattern. Every message class and record is a plain struct
// whose fields are listed once, in wire order, by a `fields(visitor)` member:
//
//   struct stUSER_BASE : wire::RecordBase<stUSER_BASE> {
//     std::int32_t nSERIAL = 0;
//     std::string szID;
//     template <class V> void fields(V& v) {
//       v.Byte("nSERIAL", nSERIAL);
//       v.String("szID", szID);
//     }
//   };
//
//   struct S_ID_PING : wire::Request<S_ID_PING, COMMON_ID_PK::S_ID_PING> {
//     template <class V> void fields(V&) {}         // nIDX is added by the family
//   };
//
//   struct R_ID_PING : wire::Reply<R_ID_PING, COMMON_ID_PK::R_ID_PING> {
//     WIRE_READER(R_ID_PING)                        // R_ID_PING(), R_ID_PING(bBuffer)
//     template <class V> void fields(V&) {}
//   };
//
// From that one list come: the reader constructor and `set(bBuffer)` (read from
// element 0 of the receive holder), `get(buffer)` (append the fields), `send()`
// for requests, `clear()` and `Dump()` (the packet log's field text).
//
// Visitor calls, one per field in declaration order; every integer field is an
// std::int32_t whatever its wire width:
//   Byte, Int16, Int32      integers of 1, 2, 4 bytes
//   String                  int16 byte count + UTF-8 (std::string)
//   Bytes                   int16 byte count + raw bytes (std::vector<uint8_t>)
//   TextBytes               the bytes form carrying a text (std::string)
//   Record, Money           a nested record, in place (Money: a money record)
//   List, List16            int32 / int16 count, then the elements: records,
//                           std::int32_t (int32) or std::string (string)
//
// Readers bound every count by the bytes left in the body: a list that claims
// more elements than the rest of the body can hold, or a string longer than the
// rest, abandons the message with MalformedMessage.

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "comm/socket/PKMAKER.h"
#include "comm/socket/PacketSender.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

namespace wire {

using Holder = ByteBufferHolder;

// ---------------------------------------------------------------------------
// Families: the connection a request goes out on, and whether it begins with
// the sequence number nIDX taken from that connection's counter.

struct Lobby {  // 00
  static constexpr Link link = Link::Main;
  static constexpr bool sequenced = true;
};
struct LobbyBare {  // the 00 request without a sequence number (S_00_DICONNECTED)
  static constexpr Link link = Link::Main;
  static constexpr bool sequenced = false;
};
struct Info {  // INFO
  static constexpr Link link = Link::Main;
  static constexpr bool sequenced = false;
};
struct Room {  // ID, 97, 37 and the table games
  static constexpr Link link = Link::Room;
  static constexpr bool sequenced = true;
};
struct Channel {  // 99
  static constexpr Link link = Link::Room;
  static constexpr bool sequenced = false;
};

// ---------------------------------------------------------------------------
// Id enumerations. WIRE_IDS(Enum, Family, LIST) declares `enum class Enum`
// with one member per LIST entry X(name, id), ties the enumeration to its
// default family and gives the id names to NameOf and IdNames.

struct IdName {
  std::int32_t id;
  std::string_view name;
};

#define WIRE_ID_MEMBER_(name, value) name = value,
#define WIRE_ID_NAME_(name, value) ::wire::IdName{value, #name},
#define WIRE_IDS(Enum, Family, LIST)                                \
  enum class Enum : std::int32_t { LIST(WIRE_ID_MEMBER_) };         \
  inline Family WireFamilyOf(Enum) { return {}; }                   \
  inline std::span<const ::wire::IdName> WireIdNames(Enum) {        \
    static constexpr ::wire::IdName names[] = {LIST(WIRE_ID_NAME_)}; \
    return names;                                                   \
  }

template <class E>
std::span<const IdName> IdNames() {
  return WireIdNames(E{});
}
// The member's name; for ids shared by two members, the first; empty when none.
template <class E>
std::string_view NameOf(E id) {
  for (const IdName& n : WireIdNames(id))
    if (n.id == static_cast<std::int32_t>(id)) return n.name;
  return {};
}
template <class E>
std::string_view NameOfId(std::int32_t id) {
  return NameOf(static_cast<E>(id));
}

// ---------------------------------------------------------------------------
// Visitors.

template <class T>
std::int64_t MinWireSize();

namespace detail {
template <class T>
inline constexpr bool kIsValueElement = std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::string>;
}  // namespace detail

// Reads fields from element 0 of the receive holder.
class Reader {
 public:
  explicit Reader(Holder bBuffer) : holder_(bBuffer), body_(PKMAKER::Body(bBuffer)) {}

  void Byte(const char*, std::int32_t& f) { f = PKMAKER::get_Byte(holder_); }
  void Int16(const char*, std::int32_t& f) { f = PKMAKER::get_short(holder_); }
  void Int32(const char*, std::int32_t& f) { f = PKMAKER::get_Long(holder_); }
  void String(const char*, std::string& f) { f = PKMAKER::get_String(holder_); }
  void Bytes(const char*, std::vector<std::uint8_t>& f) { f = PKMAKER::get_ByteArray(holder_); }
  void TextBytes(const char*, std::string& f) { f = utf8::Decode(PKMAKER::get_ByteArray(holder_)); }
  template <class R>
  void Record(const char*, R& r) {
    r.VisitFields(*this);
  }
  template <class R>
  void Money(const char* name, R& r) {
    Record(name, r);
  }
  template <class T>
  void List(const char* name, std::vector<T>& l) {
    ReadList(name, l, PKMAKER::get_Long(holder_));
  }
  template <class T>
  void List16(const char* name, std::vector<T>& l) {
    ReadList(name, l, PKMAKER::get_short(holder_));
  }
  // The next list read may hold at most this many elements (see ListAtMost).
  void LimitNextList(std::int32_t most) { nextListMost_ = most; }

 private:
  template <class T>
  void ReadList(const char* name, std::vector<T>& l, std::int32_t count) {
    l.clear();
    const std::int32_t most = nextListMost_;
    nextListMost_ = std::numeric_limits<std::int32_t>::max();
    if (count <= 0) return;
    if (count > most)
      throw MalformedMessage(std::string("list ") + name + " count " + std::to_string(count) + " exceeds the " +
                             std::to_string(most) + " the table holds");
    const std::int64_t least = static_cast<std::int64_t>(count) * std::max<std::int64_t>(MinWireSize<T>(), 1);
    if (least > body_.GetDataSize())
      throw MalformedMessage(std::string("list ") + name + " count " + std::to_string(count) +
                             " exceeds the " + std::to_string(body_.GetDataSize()) + " bytes left");
    l.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
      if constexpr (std::is_same_v<T, std::int32_t>) {
        l.push_back(PKMAKER::get_Long(holder_));
      } else if constexpr (std::is_same_v<T, std::string>) {
        l.push_back(PKMAKER::get_String(holder_));
      } else {
        l.emplace_back().VisitFields(*this);
      }
    }
  }

  Holder holder_;
  ByteBuffer& body_;
  std::int32_t nextListMost_ = std::numeric_limits<std::int32_t>::max();
};

// A list whose length the table bounds (a hand's cards, a table's seats): a
// reader refuses a longer one as malformed, as it refuses a count past the
// body; every other visitor sees a plain list.
template <class V, class T>
void ListAtMost(V& v, const char* name, std::vector<T>& l, std::int32_t most) {
  if constexpr (requires { v.LimitNextList(most); }) v.LimitNextList(most);
  v.List(name, l);
}
template <class V, class T>
void List16AtMost(V& v, const char* name, std::vector<T>& l, std::int32_t most) {
  if constexpr (requires { v.LimitNextList(most); }) v.LimitNextList(most);
  v.List16(name, l);
}

// Appends fields to a buffer; remembers the first field that did not fit.
class Writer {
 public:
  explicit Writer(ByteBuffer& bBuffer) : buffer_(bBuffer) {}

  bool ok() const { return failed_ == nullptr; }
  const char* failedField() const { return failed_; }

  void Byte(const char* n, const std::int32_t& f) { Check(n, PKMAKER::make_Byte(buffer_, f)); }
  void Int16(const char* n, const std::int32_t& f) { Check(n, PKMAKER::make_short(buffer_, f)); }
  void Int32(const char* n, const std::int32_t& f) { Check(n, PKMAKER::make_Long(buffer_, f)); }
  void String(const char* n, const std::string& f) { Check(n, PKMAKER::make_String(buffer_, f)); }
  void Bytes(const char* n, const std::vector<std::uint8_t>& f) { Check(n, PKMAKER::make_ByteArray(buffer_, f)); }
  void TextBytes(const char* n, const std::string& f) {
    Check(n, PKMAKER::make_ByteArray(buffer_, {reinterpret_cast<const std::uint8_t*>(f.data()), f.size()}));
  }
  template <class R>
  void Record(const char*, R& r) {
    r.VisitFields(*this);
  }
  template <class R>
  void Money(const char* name, R& r) {
    Record(name, r);
  }
  template <class T>
  void List(const char* n, std::vector<T>& l) {
    if (l.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return Check(n, false);
    Check(n, PKMAKER::make_Long(buffer_, static_cast<std::int32_t>(l.size())));
    WriteElements(n, l);
  }
  template <class T>
  void List16(const char* n, std::vector<T>& l) {
    if (l.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) return Check(n, false);
    Check(n, PKMAKER::make_short(buffer_, static_cast<std::int32_t>(l.size())));
    WriteElements(n, l);
  }

 private:
  void Check(const char* name, bool written) {
    if (!written && failed_ == nullptr) failed_ = name;
  }
  template <class T>
  void WriteElements(const char* n, std::vector<T>& l) {
    for (T& e : l) {
      if constexpr (std::is_same_v<T, std::int32_t>) {
        Check(n, PKMAKER::make_Long(buffer_, e));
      } else if constexpr (std::is_same_v<T, std::string>) {
        Check(n, PKMAKER::make_String(buffer_, e));
      } else {
        e.VisitFields(*this);
      }
    }
  }

  ByteBuffer& buffer_;
  const char* failed_ = nullptr;
};

// Sets every field back as a new object has it.
class Clearer {
 public:
  void Byte(const char*, std::int32_t& f) { f = 0; }
  void Int16(const char*, std::int32_t& f) { f = 0; }
  void Int32(const char*, std::int32_t& f) { f = 0; }
  void String(const char*, std::string& f) { f.clear(); }
  void Bytes(const char*, std::vector<std::uint8_t>& f) { f.clear(); }
  void TextBytes(const char*, std::string& f) { f.clear(); }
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
    l.clear();
  }
  template <class T>
  void List16(const char*, std::vector<T>& l) {
    l.clear();
  }
};

// Sums the fewest bytes the fields can take on the wire (empty texts and lists).
class SizeCounter {
 public:
  std::int64_t bytes = 0;
  void Byte(const char*, std::int32_t&) { bytes += 1; }
  void Int16(const char*, std::int32_t&) { bytes += 2; }
  void Int32(const char*, std::int32_t&) { bytes += 4; }
  void String(const char*, std::string&) { bytes += 2; }
  void Bytes(const char*, std::vector<std::uint8_t>&) { bytes += 2; }
  void TextBytes(const char*, std::string&) { bytes += 2; }
  template <class R>
  void Record(const char*, R& r) {
    r.VisitFields(*this);
  }
  template <class R>
  void Money(const char*, R& r) {
    r.VisitFields(*this);
  }
  template <class T>
  void List(const char*, std::vector<T>&) {
    bytes += 4;
  }
  template <class T>
  void List16(const char*, std::vector<T>&) {
    bytes += 2;
  }
};

template <class T>
std::int64_t MinWireSize() {
  if constexpr (std::is_same_v<T, std::int32_t>) {
    return 4;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return 2;
  } else {
    static const std::int64_t size = [] {
      T t;
      SizeCounter c;
      t.VisitFields(c);
      return c.bytes;
    }();
    return size;
  }
}

// Writes "name=value" for every field: records in braces, lists in brackets,
// texts quoted, byte arrays in hex. Passwords and session keys show as "***".
class Dumper {
 public:
  std::string text;

  void Byte(const char* n, std::int32_t& f) { Int(n, f); }
  void Int16(const char* n, std::int32_t& f) { Int(n, f); }
  void Int32(const char* n, std::int32_t& f) { Int(n, f); }
  void String(const char* n, std::string& f) { Text(n, f); }
  void TextBytes(const char* n, std::string& f) { Text(n, f); }
  void Bytes(const char* n, std::vector<std::uint8_t>& f);
  template <class R>
  void Record(const char* n, R& r) {
    Name(n);
    Nested(r);
  }
  template <class R>
  void Money(const char* n, R& r) {
    Record(n, r);
  }
  template <class T>
  void List(const char* n, std::vector<T>& l) {
    Name(n);
    text += '[';
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (i) text += ", ";
      if constexpr (std::is_same_v<T, std::int32_t>) {
        text += std::to_string(l[i]);
      } else if constexpr (std::is_same_v<T, std::string>) {
        Quote(l[i]);
      } else {
        Nested(l[i]);
      }
    }
    text += ']';
  }
  template <class T>
  void List16(const char* n, std::vector<T>& l) {
    List(n, l);
  }

  template <class R>
  void Nested(R& r) {
    const bool outer = first_;
    text += '{';
    first_ = true;
    r.VisitFields(*this);
    text += '}';
    first_ = outer;
  }

  static bool IsSecret(std::string_view name);

 private:
  void Name(const char* n);
  void Int(const char* n, std::int32_t v);
  void Text(const char* n, const std::string& v);
  void Quote(const std::string& v);
  bool first_ = true;
};

// ---------------------------------------------------------------------------
// The shapes.

// What every record and message offers, from its VisitFields.
template <class Self>
struct WireObject {
  // Reads the fields from element 0 of the receive holder.
  void set(Holder bBuffer) {
    Reader r(bBuffer);
    self().VisitFields(r);
  }
  // Appends the fields; false when one did not fit (the rest are still tried).
  bool get(ByteBuffer& bBuffer) {
    Writer w(bBuffer);
    self().VisitFields(w);
    return w.ok();
  }
  void clear() {
    Clearer c;
    self().VisitFields(c);
  }
  // The class name and every field, for the packet log.
  std::string Dump() const {
    Dumper d;
    d.text = platform::TypeNameOf<Self>();
    d.Nested(const_cast<Self&>(static_cast<const Self&>(*this)));
    return std::move(d.text);
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

template <class Self>
struct RecordBase : WireObject<Self> {
  template <class V>
  void VisitFields(V& v) {
    static_cast<Self&>(*this).fields(v);
  }
};

template <bool sequenced>
struct SequenceField {};
template <>
struct SequenceField<true> {
  std::int32_t nIDX = 0;  // the sequence number, stamped by send
};

namespace detail {
// The body a send is written into; sends run on the main thread only.
ByteBuffer& SendBuffer();
void ReportUnsent(std::string_view message, std::string_view reason);
}  // namespace detail

template <class Self, auto Id, class Family = decltype(WireFamilyOf(Id))>
struct Request : WireObject<Self>, SequenceField<Family::sequenced> {
  using IdType = decltype(Id);
  using family = Family;
  static constexpr IdType kPk = Id;
  static constexpr std::int32_t kId = static_cast<std::int32_t>(Id);

  template <class V>
  void VisitFields(V& v) {
    if constexpr (Family::sequenced) v.Int32("nIDX", this->nIDX);
    static_cast<Self&>(*this).fields(v);
  }

  // Stamps nIDX from the connection's counter, writes the fields and hands the
  // body to the connection. A body whose fields do not all fit (or a text longer
  // than 32,767 bytes) is not sent: a developer error is reported instead; its
  // sequence number is used up all the same.
  bool send() {
    PacketSender* sender = PacketSenders::Get(Family::link);
    if (sender == nullptr) {
      detail::ReportUnsent(NameOf(Id), "no connection is registered for it");
      return false;
    }
    if constexpr (Family::sequenced) this->nIDX = sender->TakeSequence();
    ByteBuffer& body = detail::SendBuffer();
    body.clear();
    Writer w(body);
    VisitFields(w);
    if (!w.ok()) {
      detail::ReportUnsent(NameOf(Id), std::string("field ") + w.failedField() + " does not fit the body");
      return false;
    }
    sender->WritePacket(kId, body.written());
    return true;
  }
};

template <class Self, auto Id>
struct Reply : WireObject<Self> {
  using IdType = decltype(Id);
  static constexpr IdType kPk = Id;
  static constexpr std::int32_t kId = static_cast<std::int32_t>(Id);

  template <class V>
  void VisitFields(V& v) {
    static_cast<Self&>(*this).fields(v);
  }
};

// The two constructors of a reply: empty, and the reader from the receive holder.
#define WIRE_READER(Class) \
  Class() = default;       \
  explicit Class(::wire::Holder bBuffer) { this->set(bBuffer); }

// Reads a message, or logs it as malformed and gives nothing.
template <class T>
std::optional<T> TryRead(Holder bBuffer) {
  try {
    return T(bBuffer);
  } catch (const MalformedMessage& e) {
    platform::Log::Error(platform::TypeNameOf<T>() + " abandoned as malformed: " + e.what());
    return std::nullopt;
  }
}

}  // namespace wire
