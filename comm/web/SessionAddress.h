#pragma once
// The web addresses that carry the session key. The key goes only to http or
// https addresses on the operator's web host; every address that adds it is
// made by SessionAddress::With, which refuses any other address (a server-given
// path that moves the host, "@evil.test/x" after the web base, a full address
// elsewhere, spaces or control characters) and logs the refusal, without the key.

#include <optional>
#include <string>
#include <string_view>

struct WebAddress {
  // The host of an "http://" or "https://" address (any letter case): after
  // any user part, without the port, brackets kept for IPv6. Browsers end the
  // authority at "/", "\", "?" or "#" and take the host after the last "@".
  // Empty when the address is no web address or holds a space or control
  // character anywhere.
  static std::string_view HostOf(std::string_view url);
  static bool EqualNoCase(std::string_view a, std::string_view b);
  // A web address whose whole authority is `host` (no letter case), with at
  // most a port of digits; an empty host matches nothing.
  static bool IsOn(std::string_view url, std::string_view host);
};

struct SessionAddress {
  // The operator's web host: "web.operatorHost" of the configuration, else the
  // host of "build.configHost"; empty when neither is set.
  static std::string OperatorHost();
  // A web address whose host is the operator's web host (no letter case).
  static bool IsOperatorAddress(std::string_view url);
  // head + name + "=" + the percent-encoded session key + tail, when that
  // address lies on the operator's web host; none otherwise, logged as the
  // refusal of `what`. head ends with the separator ("?" or "&"), tail holds
  // the further values; an empty name adds the bare key (a path that ends
  // with its own name).
  static std::optional<std::string> With(std::string_view what, std::string_view head, std::string_view tail = {},
                                         std::string_view name = "sid");
  // The same check for a key that travels otherwise (a posted form) to url.
  static bool MayCarryKey(std::string_view url, std::string_view what);
};
