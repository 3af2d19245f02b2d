/*
 * Decides which addresses may be opened and adds query values to those on the operator's host. The
 * web and host checks go through WebAddress, so they share one parsing, while the store page check
 * is a separate prefix test. The address builders check the host first and return a refused
 * address unchanged, so session and device values are joined only to an accepted one.
 */
#include "wire/lobby/LobbyLinks.h"

#include <cstddef>

#include "comm/web/SessionAddress.h"
#include "platform/net/Http.h"

namespace wire {

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool StartsNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

bool HasSpaceOrControl(std::string_view url) {
  for (char c : url) {
    // As a signed char, bytes from 0x80 up would be negative and count as control characters;
    // unsigned keeps them above 0x20.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return true;
  }
  return false;
}

// The host part, or empty (one parsing for every address check of the client).
std::string_view HostPart(std::string_view url) { return WebAddress::HostOf(url); }

}  // namespace

bool IsWebAddress(std::string_view url) { return !HostPart(url).empty(); }

bool IsStorePageAddress(std::string_view url) { return StartsNoCase(url, "market://") && !HasSpaceOrControl(url); }

bool MayOpenLink(std::string_view url, bool storePageAllowed) {
  return IsWebAddress(url) || (storePageAllowed && IsStorePageAddress(url));
}

std::string_view HostOf(std::string_view url) { return HostPart(url); }

bool IsOperatorAddress(std::string_view url, std::string_view operatorHost) {
  return WebAddress::IsOn(url, operatorHost);
}

std::string PercentEncode(std::string_view value) { return platform::Http::Escape(value); }

std::string AppendQuery(std::string_view url, std::string_view query) {
  // The fragment is split off first, so a "?" after the "#" is not taken for a query: "a?x=1#top"
  // with "y=2" gives "a?x=1&y=2#top".
  const std::size_t hash = url.find('#');
  const std::string_view base = url.substr(0, hash);
  const std::string_view fragment = hash == std::string_view::npos ? std::string_view{} : url.substr(hash);
  std::string out(base);
  if (base.find('?') == std::string_view::npos) {
    // Base holds a "?" here, so back() has a character to read; a trailing "?" or "&" already
    // separates the pairs.
    out += '?';
  } else if (base.back() != '?' && base.back() != '&') {
    out += '&';
  }
  out += query;
  out += fragment;
  return out;
}

std::string ServerPageAddress(std::string_view url, const ServerPageQuery& q, std::string_view operatorHost) {
  if (!IsOperatorAddress(url, operatorHost)) return std::string(url);
  // Each value is encoded so that an "&", "=" or "#" inside it cannot end it early or start
  // another pair.
  const std::string query = "sid=" + PercentEncode(q.sid) + "&ccode=" + PercentEncode(q.ccode) +
                            "&gversion=" + PercentEncode(q.gversion) + "&platform=" + PercentEncode(q.platform) +
                            "&partnerid=" + PercentEncode(q.partnerid) + "&gcode=" + PercentEncode(q.gcode);
  return AppendQuery(url, query);
}

std::string WebOpenAddress(const st00_WEBOPENDATA01& page, const ServerPageQuery& query,
                           std::string_view operatorHost) {
  return ServerPageAddress(page.szURL, query, operatorHost);
}

std::string BannerLinkAddress(std::string_view link, std::string_view deviceId, std::string_view operatorHost) {
  // The "html?" match is case-sensitive and may fall anywhere in the link.
  if (link.find("html?") == std::string_view::npos || !IsOperatorAddress(link, operatorHost)) return std::string(link);
  return AppendQuery(link, "accuniqid=" + PercentEncode(deviceId));
}

}  // namespace wire
