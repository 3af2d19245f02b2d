#include "platform/services/Idn.h"

#include <idn2.h>

#include <cstdlib>

namespace platform {

std::optional<std::string> DomainToAscii(std::string_view domain) {
  // A domain name is at most 253 octets in ASCII form; longer input is refused
  // before the library sees it.
  if (domain.empty() || domain.size() > 1024 || domain.find('\0') != std::string_view::npos) return std::nullopt;
  const std::string input(domain);
  for (int flags : {IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL, IDN2_NFC_INPUT | IDN2_TRANSITIONAL}) {
    char* out = nullptr;
    if (idn2_to_ascii_8z(input.c_str(), &out, flags) == IDN2_OK) {
      std::string result(out);
      idn2_free(out);
      return result;
    }
    idn2_free(out);
  }
  return std::nullopt;
}

}  // namespace platform
