/*
 * Builds the log text of wire messages and holds the two helpers that Request::send() calls.
 * Dumper's field methods put the name through Name(), which places the separators, then append the
 * value; single text fields go through Text(), which masks those whose names IsSecret() matches.
 */
#include "wire/Message.h"

#include <cstdio>

namespace wire {

// Passwords, session ids and keys, credential keys, purchase tokens, phone
// authentication numbers and phone numbers.
bool Dumper::IsSecret(std::string_view name) {
  return name.find("PWD") != std::string_view::npos || name.find("PASSWORD") != std::string_view::npos ||
         name.ends_with("KEY") || name.find("RECEIPTKEY") != std::string_view::npos || name.ends_with("TOKEN") ||
         name.ends_with("SESSIONID") || name.find("AUTHNUM") != std::string_view::npos ||
         name.find("PHONENUMBER") != std::string_view::npos || name == "szSID" ||
         name == "szFROMSID" || name == "szSAFESID";
}

void Dumper::Name(const char* n) {
  if (!first_) text += ", ";
  first_ = false;
  text += n;
  text += '=';
}

void Dumper::Int(const char* n, std::int32_t v) {
  Name(n);
  text += std::to_string(v);
}

void Dumper::Text(const char* n, const std::string& v) {
  Name(n);
  // An empty secret prints as "", so the log still shows whether a value was there.
  if (IsSecret(n) && !v.empty()) {
    text += "\"***\"";
    return;
  }
  Quote(v);
}

void Dumper::Quote(const std::string& v) {
  text += '"';
  for (const char c : v) {
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and be
    // escaped as control characters.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else if (u < 0x20 || u == 0x7F) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\x%02x", u);
      text += esc;
    } else {
      text += c;
    }
  }
  text += '"';
}

void Dumper::Bytes(const char* n, std::vector<std::uint8_t>& f) {
  Name(n);
  static constexpr char kHex[] = "0123456789abcdef";
  text += '<';
  for (const std::uint8_t b : f) {
    text += kHex[b >> 4];
    text += kHex[b & 15];
  }
  text += '>';
}

namespace detail {

ByteBuffer& SendBuffer() {
  // send() clears it before writing each body, so the content lasts only until the next send on
  // the same thread.
  static thread_local ByteBuffer buffer;
  return buffer;
}

void ReportUnsent(std::string_view message, std::string_view reason) {
  platform::Log::DeveloperError(std::string(message) + " not sent: " + std::string(reason));
}

}  // namespace detail
}  // namespace wire
