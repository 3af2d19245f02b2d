/*
 * Checks which link addresses may be opened and what is added to them first. One fixed query and
 * one host constant feed the address builders, and each result is compared as a whole string, so a
 * stray change anywhere in an address fails. The builders add data only when the host they parse
 * out equals the configured one, while the open check judges the address alone and takes no host.
 */
#include <gtest/gtest.h>

#include <string>

#include "wire/lobby/LobbyLinks.h"

namespace {

constexpr const char* kHost = "web.operator.example";

// The sid holds an ampersand, an equals sign and a space, which unescaped would split it into
// extra parameters: "k&y=1 2" has to come out as k%26y%3D1%202. The slash in partnerid tests the
// same rule.
wire::ServerPageQuery Query() {
  wire::ServerPageQuery q;
  q.sid = "k&y=1 2";
  q.ccode = "CARD1";
  q.gversion = "1.0.3";
  q.platform = "ANDROID";
  q.partnerid = "p/1";
  q.gcode = "36";
  return q;
}

const std::string kEncodedQuery =
    "sid=k%26y%3D1%202&ccode=CARD1&gversion=1.0.3&platform=ANDROID&partnerid=p%2F1&gcode=36";

TEST(LobbyLinks, ServerPageQueryGoesOnlyToTheOperatorsWebHost) {
  struct Case {
    const char* url;
    std::string expected;
  };
  // The host match ignores letter case and the port, yet the address keeps its own spelling. The
  // joiner depends on what is there: "?" without a query, "&" after x=1, nothing after a bare "?".
  // The query goes before "#top", since a browser does not send the fragment to the server.
  const Case cases[] = {
      {"https://web.operator.example/event.html", "https://web.operator.example/event.html?" + kEncodedQuery},
      {"http://WEB.Operator.example:8080/a?x=1", "http://WEB.Operator.example:8080/a?x=1&" + kEncodedQuery},
      {"HTTPS://web.operator.example/a#top", "HTTPS://web.operator.example/a?" + kEncodedQuery + "#top"},
      {"https://web.operator.example/a?", "https://web.operator.example/a?" + kEncodedQuery},
      // Other hosts, look-alikes and addresses that are not web addresses get nothing.
      {"https://elsewhere.example/page", "https://elsewhere.example/page"},
      {"https://web.operator.example.evil.example/", "https://web.operator.example.evil.example/"},
      {"https://web.operator.example@evil.example/", "https://web.operator.example@evil.example/"},
      {"https://evil.example\\@web.operator.example/", "https://evil.example\\@web.operator.example/"},
      {"https://evil.example/?next=https://web.operator.example/",
       "https://evil.example/?next=https://web.operator.example/"},
      {"ftp://web.operator.example/", "ftp://web.operator.example/"},
      {"javascript:alert(1)//web.operator.example", "javascript:alert(1)//web.operator.example"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(wire::ServerPageAddress(c.url, Query(), kHost), c.expected) << c.url;
  // With no operator host configured nothing is appended anywhere.
  EXPECT_EQ(wire::ServerPageAddress("https://web.operator.example/", Query(), ""), "https://web.operator.example/");

  st00_WEBOPENDATA01 page;
  page.szURL = "https://web.operator.example/p?a=b";
  EXPECT_EQ(wire::WebOpenAddress(page, Query(), kHost), "https://web.operator.example/p?a=b&" + kEncodedQuery);
}

TEST(LobbyLinks, BannerLinksGetTheDeviceIdOnlyOnTheOperatorsHtmlPages) {
  // Escaping works on UTF-8 bytes, so the one letter ä becomes two escapes, %C3%A4.
  EXPECT_EQ(wire::BannerLinkAddress("https://web.operator.example/ev.html?id=3", "dev 1/ä", kHost),
            "https://web.operator.example/ev.html?id=3&accuniqid=dev%201%2F%C3%A4");
  // The host matches here, but the path is not an .html page, so the device id is held back.
  EXPECT_EQ(wire::BannerLinkAddress("https://web.operator.example/shop", "dev", kHost),
            "https://web.operator.example/shop");
  EXPECT_EQ(wire::BannerLinkAddress("https://other.example/ev.html?id=3", "dev", kHost),
            "https://other.example/ev.html?id=3");
  EXPECT_EQ(wire::BannerLinkAddress("SHOP", "dev", kHost), "SHOP");  // an action argument, not an address
}

TEST(LobbyLinks, OnlyWebAddressesOpenAndTheStorePageWhereAllowed) {
  struct Case {
    const char* url;
    // The second result is for the call with true as second argument; only the market: row differs
    // between the two.
    bool open, openForUpdate;
  };
  const Case cases[] = {
      {"https://a.example/x", true, true},
      {"http://a.example", true, true},
      {"market://details?id=app", false, true},
      {"file:///etc/passwd", false, false},
      {"intent://scan#Intent;end", false, false},
      {"javascript:alert(1)", false, false},
      {"https://", false, false},
      {"https://a.example/x y", false, false},
      {" https://a.example/", false, false},
      {"https://a.example/\n", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wire::MayOpenLink(c.url), c.open) << c.url;
    EXPECT_EQ(wire::MayOpenLink(c.url, true), c.openForUpdate) << c.url;
  }
  // User info and port are cut off, but an IPv6 host keeps its brackets, so its colons are not
  // taken for the port mark.
  EXPECT_EQ(wire::HostOf("https://u:p@[::1]:443/x"), "[::1]");
  EXPECT_EQ(wire::HostOf("http://a.example:80?q"), "a.example");
}

}  // namespace
