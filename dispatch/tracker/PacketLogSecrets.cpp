/*
 * Install hands Blank to the packet recorder, which passes each body through it. Blank picks the
 * message class from the source and id, and BlankAs reads the body as that class, clears its
 * secret fields and serialises it again. Two field visitors share the work: SecretFinder decides
 * once per class whether there is anything to hide, and SecretBlanker does the clearing. Room
 * families registered through AddRoomFamily are asked when the built-in classes give no result.
 */
#include "dispatch/tracker/PacketLogSecrets.h"

#include <string>
#include <type_traits>

#include "wire/Message.h"
#include "wire/channel/ChannelReplies.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/room/RoomReplies.h"

namespace {

// Works on field names alone, so a default-constructed message is enough and no body has to be
// read. Numeric fields are skipped, as they are in SecretBlanker; the two must treat the same
// kinds of field as secret.
struct SecretFinder {
  bool found = false;
  void Byte(const char*, std::int32_t&) {}
  void Int16(const char*, std::int32_t&) {}
  void Int32(const char*, std::int32_t&) {}
  void String(const char* n, std::string&) { Note(n); }
  void TextBytes(const char* n, std::string&) { Note(n); }
  void Bytes(const char* n, std::vector<std::uint8_t>&) { Note(n); }
  template <class R>
  void Record(const char*, R& r) {
    r.VisitFields(*this);
  }
  template <class R>
  void Money(const char*, R& r) {
    r.VisitFields(*this);
  }
  template <class T>
  void List(const char* n, std::vector<T>&) {
    if constexpr (std::is_same_v<T, std::string>) {
      Note(n);
    } else if constexpr (!std::is_same_v<T, std::int32_t>) {
      // A default message gives no list elements to walk, so one fresh element is visited to learn
      // the names inside it.
      T element;
      element.VisitFields(*this);
    }
  }
  template <class T>
  void List16(const char* n, std::vector<T>& l) {
    List(n, l);
  }
  void Note(const char* n) { found = found || wire::Dumper::IsSecret(n); }
};

struct SecretBlanker {
  void Byte(const char*, std::int32_t&) {}
  void Int16(const char*, std::int32_t&) {}
  void Int32(const char*, std::int32_t&) {}
  void String(const char* n, std::string& f) {
    if (wire::Dumper::IsSecret(n)) f.clear();
  }
  void TextBytes(const char* n, std::string& f) { String(n, f); }
  void Bytes(const char* n, std::vector<std::uint8_t>& f) {
    if (wire::Dumper::IsSecret(n)) f.clear();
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
  void List(const char* n, std::vector<T>& l) {
    for (T& e : l) {
      if constexpr (std::is_same_v<T, std::string>) {
        // Strings in a list have no names of their own, so the list's name decides for each of
        // them.
        String(n, e);
      } else if constexpr (!std::is_same_v<T, std::int32_t>) {
        e.VisitFields(*this);
      }
    }
  }
  template <class T>
  void List16(const char* n, std::vector<T>& l) {
    List(n, l);
  }
};

template <class T>
bool HasSecret() {
  // Computed on the first call for each T and kept, as the answer depends on the class and not on
  // the body.
  static const bool has = [] {
    T t;
    SecretFinder f;
    t.VisitFields(f);
    return f.found;
  }();
  return has;
}

// The blanked body of a T, or none when T has no secret field.
template <class T>
std::optional<std::vector<std::uint8_t>> BlankAs(std::span<const std::uint8_t> body) {
  // None means "nothing to hide, keep the body", while the empty vectors returned below mean "drop
  // the content".
  if (!HasSecret<T>()) return std::nullopt;
  ReceiveHolder holder;
  holder[0].put(body);
  // An end position other than the body's size means the body was not taken whole.
  if (holder[0].GetEndPos() != static_cast<std::int32_t>(body.size())) return std::vector<std::uint8_t>{};
  T message;
  try {
    message.set(holder);
  } catch (const MalformedMessage&) {
    return std::vector<std::uint8_t>{};
  }
  const std::span<const std::uint8_t> rest = holder[0].unread();
  // Bytes after the last known field are kept and appended again, so a longer message loses only
  // its secrets.
  const std::vector<std::uint8_t> tail(rest.begin(), rest.end());
  SecretBlanker blanker;
  message.VisitFields(blanker);
  ByteBuffer out;
  if (!message.get(out)) return std::vector<std::uint8_t>{};
  std::vector<std::uint8_t> bytes = out.array();
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

std::vector<PacketLogSecrets::RoomFamily>& Families() {
  static std::vector<PacketLogSecrets::RoomFamily> families;
  return families;
}

}  // namespace

void PacketLogSecrets::Install() {
  PacketStacker::BlankSecrets = [](PacketSource s, std::int32_t id, std::span<const std::uint8_t> body) {
    return Blank(s, id, body);
  };
}

std::vector<std::uint8_t> PacketLogSecrets::Blank(PacketSource source, std::int32_t id,
                                                  std::span<const std::uint8_t> body) {
  std::optional<std::vector<std::uint8_t>> blanked;
  if (source == PacketSource::Main) {
    if (id == R_00_RECON_GAMECHANNEL01::kId) blanked = BlankAs<R_00_RECON_GAMECHANNEL01>(body);
    if (id == R_00_REF_MAINMYINFO01::kId) blanked = BlankAs<R_00_REF_MAINMYINFO01>(body);
  } else {
    auto visit = [&]<class T>() { blanked = BlankAs<T>(body); };
    if (!wire::ForRoomReply(id, visit)) wire::ForChannelReply(id, visit);
    for (const RoomFamily& family : Families()) {
      // An empty vector also counts as a result and ends the search; only none lets the next
      // family try.
      if (blanked) break;
      blanked = family(id, body);
    }
  }
  if (blanked) return std::move(*blanked);
  return {body.begin(), body.end()};
}

void PacketLogSecrets::AddRoomFamily(RoomFamily family) { Families().push_back(std::move(family)); }

void PacketLogSecrets::ResetForTests() {
  Families().clear();
  PacketStacker::BlankSecrets = nullptr;
}
