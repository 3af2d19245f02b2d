/*
 * Builds the addresses that carry the session key and decides whether an address may carry it.
 * With joins the parts and hands the finished text to MayCarryKey, which asks IsOperatorAddress
 * and, through it, WebAddress::IsOn with the host from OperatorHost. IsOn leans on HostOf for the
 * scheme and character checks, then adds stricter ones on the authority. Nothing is kept between
 * calls; the host is read from the configuration each time.
 */
#include "comm/web/SessionAddress.h"

#include "core/ClientConfig.h"
#include "core/cGlobalInfos.h"
#include "platform/engine/Log.h"
#include "platform/net/Http.h"

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && WebAddress::EqualNoCase(text.substr(0, prefix.size()), prefix);
}

bool HasSpaceOrControl(std::string_view url) {
  for (char c : url) {
    // The cast keeps bytes from 0x80 up positive; as a signed char they would be negative and
    // count as control characters.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return true;
  }
  return false;
}

}  // namespace

bool WebAddress::EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::string_view WebAddress::HostOf(std::string_view url) {
  if (HasSpaceOrControl(url)) return {};
  std::size_t start = std::string_view::npos;
  if (StartsNoCase(url, "http://")) start = 7;
  else if (StartsNoCase(url, "https://")) start = 8;
  if (start == std::string_view::npos) return {};
  std::string_view authority = url.substr(start);
  authority = authority.substr(0, authority.find_first_of("/\\?#"));
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (!authority.empty() && authority.front() == '[') {
    const std::size_t close = authority.find(']');
    return close == std::string_view::npos ? std::string_view{} : authority.substr(0, close + 1);
  }
  return authority.substr(0, authority.find(':'));
}

std::string SessionAddress::OperatorHost() {
  if (auto host = ClientConfig::String("web.operatorHost"); host && !host->empty()) return *host;
  const std::string configHost = ClientConfig::String("build.configHost").value_or("");
  if (configHost.empty()) return {};
  // HostOf returns a view into the joined temporary, so the host is copied before that text goes
  // away.
  return std::string(WebAddress::HostOf("https://" + configHost + "/"));
}

// Stricter than HostOf: the whole authority must be the host, with at most a
// port of digits. A user part, a "\\" or a "%" in it (each read differently by
// browsers and by the web library) refuses the address.
bool WebAddress::IsOn(std::string_view url, std::string_view host) {
  if (host.empty() || HostOf(url).empty()) return false;
  // A non-empty HostOf proves that one of the two schemes is there, so 7 or 8 is the right length
  // to skip.
  std::string_view authority = url.substr(StartsNoCase(url, "http://") ? 7 : 8);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (authority.find_first_of("@\\%") != std::string_view::npos) return false;
  std::string_view named = authority;
  // The last colon starts a port only when no "]" follows it: in "[::1]" it belongs to the
  // address, in "[::1]:80" it does not.
  if (const std::size_t colon = authority.rfind(':');
      colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
    named = authority.substr(0, colon);
    for (char c : authority.substr(colon + 1))
      if (c < '0' || c > '9') return false;
  }
  return EqualNoCase(named, host);
}

bool SessionAddress::IsOperatorAddress(std::string_view url) { return WebAddress::IsOn(url, OperatorHost()); }

bool SessionAddress::MayCarryKey(std::string_view url, std::string_view what) {
  if (IsOperatorAddress(url)) return true;
  const std::string_view host = WebAddress::HostOf(url);
  platform::Log::Warning(std::string(what) + ": not sent, the address " +
                         (host.empty() ? std::string("is no web address") : "lies on " + std::string(host)) +
                         ", not on the operator's web host, and would carry the session key");
  return false;
}

std::optional<std::string> SessionAddress::With(std::string_view what, std::string_view head, std::string_view tail,
                                                std::string_view name) {
  std::string url(head);
  if (!name.empty()) {
    url += name;
    url += '=';
  }
  url += platform::Http::Escape(cGlobalInfos::GetLoginPassword());
  url += tail;
  if (!MayCarryKey(url, what)) return std::nullopt;
  return url;
}
