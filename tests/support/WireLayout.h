#pragma once
// The order of fields on the wire, checked against a table written by hand.
//
// A layout file holds one line per field, in wire order:
//
//   R_ID_LEVELUP  lUSERS  stLEVELUP  list
//   stUSER_BASE   nSERIAL byte
//   R_ID_PING     -
//
// class, field name, element (byte, int16, int32, string, bytes, money, or the
// record class, of a list's elements for a list), and for a list its count
// width: "list" (int32 count) or "list16" (int16 count). A class without fields
// is written once with "-". "#" starts a comment line.
//
// The catalogue records what each class's own `fields(visitor)` names, without
// the family's sequence number. A family's test registers its classes and
// compares them with its layout files:
//
//   TEST(MyFamilyLayout, MatchesTheTable) {
//     testsupport::LayoutCatalogue code;
//   #define ADD_(C) code.Add<C>();
//     WIRE_MY_REPLIES(ADD_) WIRE_MY_REQUESTS(ADD_) WIRE_MY_RECORDS(ADD_)
//   #undef ADD_
//     testsupport::ExpectLayoutsMatch(code, testsupport::ReadLayoutDirectory(dir));
//   }
//
// Every class of a layout file must be in the catalogue with exactly its
// fields; every class added to the catalogue must be in a layout file. Records
// nested in the added classes join the catalogue by themselves and are checked
// where a layout file lists them.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/TypeName.h"

namespace testsupport {

struct LayoutField {
  std::string name;
  std::string element;  // byte int16 int32 string bytes money, or a record class
  std::string list;     // "", "list" or "list16"
  bool operator==(const LayoutField&) const = default;
};
using Layout = std::vector<LayoutField>;

// "nSERIAL byte", "lUSERS stLEVELUP list".
std::string ToText(const LayoutField& f);

struct LayoutEntry {
  Layout fields;
  std::string where;  // file:line of the class's first line
};
using LayoutTables = std::map<std::string, LayoutEntry, std::less<>>;

// Reads one layout file into the tables; a malformed line, or a class written
// in two places, is a test failure naming the file and line.
void ReadLayoutFile(const std::string& path, LayoutTables& tables);
// The same from a stream; `file` names it in failures.
void ReadLayout(std::istream& in, const std::string& file, LayoutTables& tables);
// Every "*.layout" file of a folder, in name order.
LayoutTables ReadLayoutDirectory(const std::string& folder);

// The money records: two int32 halves, whatever family they belong to.
bool IsMoneyRecord(std::string_view className);

class LayoutCatalogue {
 public:
  struct Entry {
    Layout fields;
    bool added = false;  // registered by the test, not only met as a nested record
    // Set when fields(visitor) names a member that lies before the one named
    // before it, or outside the object: the list is out of declaration order,
    // or a name is bound to another member ("nHI" reading into nLO).
    std::string bindingFault;
  };

  template <class T>
  void Add() {
    Record<T>(true);
  }

  const std::map<std::string, Entry, std::less<>>& classes() const { return classes_; }

 private:
  class Recorder;

  template <class T>
  const std::string& Record(bool added);

  std::map<std::string, Entry, std::less<>> classes_;
};

// What a class's fields(visitor) names, field by field, and where each named
// member lies in the object. Nested records are recorded in the catalogue as
// they are met.
class LayoutCatalogue::Recorder {
 public:
  Recorder(LayoutCatalogue& catalogue, Entry& out, const void* object, std::size_t size)
      : catalogue_(catalogue), out_(out), object_(static_cast<const char*>(object)), size_(size) {}

  void Byte(const char* n, std::int32_t& f) { Put(n, f, "byte"); }
  void Int16(const char* n, std::int32_t& f) { Put(n, f, "int16"); }
  void Int32(const char* n, std::int32_t& f) { Put(n, f, "int32"); }
  void String(const char* n, std::string& f) { Put(n, f, "string"); }
  void Bytes(const char* n, std::vector<std::uint8_t>& f) { Put(n, f, "bytes"); }
  void TextBytes(const char* n, std::string& f) { Put(n, f, "bytes"); }
  template <class R>
  void Record(const char* n, R& r) {
    const std::string& cls = catalogue_.Record<R>(false);
    Put(n, r, IsMoneyRecord(cls) ? std::string("money") : cls);
  }
  template <class R>
  void Money(const char* n, R& r) {
    catalogue_.Record<R>(false);
    Put(n, r, "money");
  }
  template <class T>
  void List(const char* n, std::vector<T>& l) {
    Put(n, l, Element<T>(), "list");
  }
  template <class T>
  void List16(const char* n, std::vector<T>& l) {
    Put(n, l, Element<T>(), "list16");
  }

 private:
  template <class F>
  void Put(const char* n, const F& member, std::string element, std::string list = {}) {
    // Compared as integers: a faulty list may name something outside the object.
    const auto at = reinterpret_cast<std::uintptr_t>(&member);
    const auto begin = reinterpret_cast<std::uintptr_t>(object_);
    if (out_.bindingFault.empty()) {
      if (at < begin || at + sizeof(F) > begin + size_)
        out_.bindingFault = std::string(n) + " is not a member of the object";
      else if (at < next_)
        out_.bindingFault = std::string(n) + " names a member declared before the one named before it";
    }
    next_ = at + sizeof(F);
    out_.fields.push_back({n, std::move(element), std::move(list)});
  }
  template <class T>
  std::string Element() {
    if constexpr (std::is_same_v<T, std::int32_t>) {
      return "int32";
    } else if constexpr (std::is_same_v<T, std::string>) {
      return "string";
    } else {
      return catalogue_.Record<T>(false);
    }
  }

  LayoutCatalogue& catalogue_;
  Entry& out_;
  const char* object_;
  std::size_t size_;
  std::uintptr_t next_ = 0;
};

template <class T>
const std::string& LayoutCatalogue::Record(bool added) {
  const std::string& name = platform::TypeNameOf<T>();
  auto found = classes_.find(name);
  if (found == classes_.end()) {
    // Entered before its fields are visited, so a record that nests itself
    // through a list ends the walk. Map entries keep their place as others join.
    Entry& e = classes_[name];
    T object;
    Recorder r(*this, e, &object, sizeof(T));
    object.fields(r);
    found = classes_.find(name);
  }
  if (added) found->second.added = true;
  return name;
}

// Fails, naming the class and the field, for every class whose fields differ
// from its table or are bound out of declaration order, every table class the
// code lacks and every added class no table lists.
void ExpectLayoutsMatch(const LayoutCatalogue& code, const LayoutTables& tables);

}  // namespace testsupport
