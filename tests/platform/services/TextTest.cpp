/*
 * Tests domain conversion to ASCII and the regex wrapper, and joins the two in an e-mail check
 * that converts the domain before matching the pattern. Searches report match, no match, limit
 * exceeded or error as separate outcomes, while IsMatch folds them into a bool.
 */
#include <gtest/gtest.h>

#include "platform/services/Idn.h"
#include "platform/services/Regex.h"

namespace platform {
namespace {

// The strict e-mail pattern, in PCRE2's syntax for conditionals on a lookahead.
constexpr const char* kEmailPattern =
    R"re(^(?(?=")(".+?(?<!\\)"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-z])@))(?(?=\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-z][-0-9a-z]*[0-9a-z]*\.)+[a-z0-9][\-a-z0-9]{0,22}[a-z0-9]))$)re";

// The e-mail check as the client runs it: domain to ASCII, then the pattern.
bool IsValidEmail(std::string_view email) {
  if (email.find_first_not_of(" \t\r\n") == std::string_view::npos) return false;
  static const auto domainPart = Regex::Compile("(@)(.+)$");
  std::vector<std::string> groups;
  std::string address(email);
  // The leftmost @ wins, so group 0 runs from the first @ to the end and group 2 is the domain.
  if (domainPart->Search(email, &groups) == MatchOutcome::Match) {
    auto ascii = DomainToAscii(groups[2]);
    if (!ascii) return false;
    address = std::string(email.substr(0, email.size() - groups[0].size())) + "@" + *ascii;
  }
  static const auto pattern = Regex::Compile(kEmailPattern, {.ignoreCase = true});
  return pattern->IsMatch(address);
}

TEST(Idn, DomainsToAscii) {
  struct {
    const char* in;
    std::optional<std::string> out;
  } cases[] = {
      {"bücher.example", "xn--bcher-kva.example"},
      {"例え.テスト", "xn--r8jz45g.xn--zckzah"},
      {"Example.COM", "example.com"},
      {"plain.org", "plain.org"},
      {"", std::nullopt},
      {"bad..\xff", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DomainToAscii(c.in), c.out) << c.in;
}

TEST(Regex, EmailPatternWithInternationalisedDomain) {
  struct {
    const char* email;
    bool valid;
  } cases[] = {
      {"player@example.com", true},
      {"first.last+tag@mail.example.co.id", true},
      {"pemain@bücher.example", true},
      {"aユーザーz@例え.テスト", true},  // Unicode letters inside the local part
      {"ユーザー@example.com", false},   // it must start and end with a letter a-z or digit
      {"\"quoted name\"@example.com", true},
      {"someone@[192.168.0.1]", true},
      {"UPPER@EXAMPLE.COM", true},
      {"", false},
      {"   ", false},
      {"no-at-sign.example.com", false},
      {"double..dot@example.com", false},
      {".lead@example.com", false},
      {"trail.@example.com", false},
      {"user@example", false},
      {"user@-example.com", false},
      {"user@exa mple.com", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidEmail(c.email), c.valid) << c.email;
}

TEST(Regex, CompileErrorsGroupsAndReplace) {
  std::string error;
  EXPECT_FALSE(Regex::Compile("(unclosed", {}, &error).has_value());
  EXPECT_NE(error.find("offset"), std::string::npos);

  auto re = Regex::Compile(R"((\d+)-(\d+))");
  ASSERT_TRUE(re);
  std::vector<std::string> groups;
  ASSERT_EQ(re->Search("call 0812-3456 now", &groups), MatchOutcome::Match);
  // Group 0 is the whole match, followed by the captures in order.
  EXPECT_EQ(groups, (std::vector<std::string>{"0812-3456", "0812", "3456"}));
  EXPECT_EQ(re->Search("none"), MatchOutcome::NoMatch);
  EXPECT_EQ(re->ReplaceAll("1-2 and 33-44", "$2:$1"), "2:1 and 44:33");
  EXPECT_EQ(Regex::Compile("é")->ReplaceAll("ééé", "e"), "eee");
  EXPECT_EQ(re->Search("\xff\xfe"), MatchOutcome::Error);  // not UTF-8
}

TEST(Regex, MatchLimitStopsCatastrophicBacktracking) {
  auto re = Regex::Compile("^(a+)+$", {.matchLimit = 100000});
  ASSERT_TRUE(re);
  // The 40 letters can be split among the nested repeats in 2^39 ways, and the final "!" defeats
  // each one, so the search runs into the limit of 100000.
  const std::string hostile = std::string(40, 'a') + "!";
  EXPECT_EQ(re->Search(hostile), MatchOutcome::LimitExceeded);
  EXPECT_FALSE(re->IsMatch(hostile));
  // An aborted search yields no text at all, so a caller can tell it from a replacement that
  // changed nothing.
  EXPECT_FALSE(re->ReplaceAll(hostile, "x").has_value());
  // Hitting the limit does not spoil the compiled pattern for later searches.
  EXPECT_EQ(re->Search("aaaa"), MatchOutcome::Match);
}

}  // namespace
}  // namespace platform
