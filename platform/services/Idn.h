#pragma once
// Internationalised domain names to their ASCII (punycode) form.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The ASCII form of a UTF-8 domain name under the UTS #46 rules, or none when
// it is not a valid domain name. ASCII names come back lower-cased.
std::optional<std::string> DomainToAscii(std::string_view domain);

}  // namespace platform
