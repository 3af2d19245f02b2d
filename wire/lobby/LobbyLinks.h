#pragma once
// The addresses the lobby opens from server data: web pages to open
// (st00_WEBOPENDATA01 and the notice box's page actions) with the server-page
// query, and banner links (st00_NOTICE_ITEM) with the device id. The session
// key and the device id go only to http or https addresses on the operator's
// web host, a configured value the caller passes in; every other address is
// left as it is. Only http and https addresses are opened, and the store page
// where the caller allows it.

#include <string>
#include <string_view>

#include "wire/lobby/LobbyRecords.h"

namespace wire {

// The values of the server-page query, in its order:
// "sid={0}&ccode={1}&gversion={2}&platform={3}&partnerid={4}&gcode={5}".
struct ServerPageQuery {
  std::string sid;        // the session key
  std::string ccode;      // the client code text
  std::string gversion;   // the client version
  std::string platform;   // the platform text
  std::string partnerid;  // the partner id
  std::string gcode;      // the current game code
};

// "http://" or "https://" (any letter case) with a host, and no space or
// control character anywhere.
bool IsWebAddress(std::string_view url);
// The store page address ("market://...").
bool IsStorePageAddress(std::string_view url);
// Whether the client may open the address: a web address, or the store page
// where allowed (the update offer).
bool MayOpenLink(std::string_view url, bool storePageAllowed = false);

// The host of a web address (after any user part, without the port, brackets
// kept for IPv6), or empty when the address is not a web address.
std::string_view HostOf(std::string_view url);
// A web address whose whole authority is operatorHost (without letter case),
// with at most a port of digits: a user part, "\\" or "%" there refuses it.
// An empty operatorHost matches nothing.
bool IsOperatorAddress(std::string_view url, std::string_view operatorHost);

// Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as
// "%XX".
std::string PercentEncode(std::string_view value);
// Adds "name=value" pairs to an address: after "&" when it has a query, after
// "?" when not, and ahead of any "#" part.
std::string AppendQuery(std::string_view url, std::string_view query);

// The address to open for a server page: on the operator's host the
// server-page query with every value percent-encoded; elsewhere the address
// unchanged.
std::string ServerPageAddress(std::string_view url, const ServerPageQuery& query, std::string_view operatorHost);
// The page of a web-open order.
std::string WebOpenAddress(const st00_WEBOPENDATA01& page, const ServerPageQuery& query, std::string_view operatorHost);
// A banner link: one that contains "html?" and lies on the operator's host gets
// "accuniqid=" and the percent-encoded device id; any other is unchanged.
std::string BannerLinkAddress(std::string_view link, std::string_view deviceId, std::string_view operatorHost);

}  // namespace wire
