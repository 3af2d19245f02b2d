#pragma once
// Regular expressions over PCRE2 in UTF mode (Unicode character classes),
// with a limit on the work one match may do so that a hostile input cannot
// stall the caller.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct RegexOptions {
  bool ignoreCase = false;
  bool multiline = false;
  // Backtracking steps and nesting depth one match may use; a match that
  // needs more ends as MatchOutcome::LimitExceeded.
  std::uint32_t matchLimit = 1'000'000;
  std::uint32_t depthLimit = 10'000;
};

enum class MatchOutcome { Match, NoMatch, LimitExceeded, Error };

class Regex {
 public:
  // None, with the reason and offset in `error`, for a pattern PCRE2 rejects.
  static std::optional<Regex> Compile(std::string_view pattern, const RegexOptions& options = {},
                                      std::string* error = nullptr);

  // Searches the subject (valid UTF-8; invalid text is an Error).
  MatchOutcome Search(std::string_view subject, std::vector<std::string>* groups = nullptr) const;
  // True only for a match; a limit or an error counts as no match.
  bool IsMatch(std::string_view subject) const { return Search(subject) == MatchOutcome::Match; }
  // Every non-overlapping match replaced by `replacement` ($1 etc. refer to
  // groups). None when the limit is exceeded or the input is invalid.
  std::optional<std::string> ReplaceAll(std::string_view subject, std::string_view replacement) const;

 private:
  struct Impl;
  explicit Regex(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
  std::shared_ptr<const Impl> impl_;
};

}  // namespace platform
