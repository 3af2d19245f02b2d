/*
 * Compiles a pattern once with PCRE2 and then searches or substitutes with it. Compile puts the
 * compiled code and a match context holding the work limits into one Impl, which copies of a Regex
 * share and the matching calls only read. Search takes its own match data for each call and turns
 * the PCRE2 return code into a MatchOutcome, while ReplaceAll reports any failure as none.
 */
#include "platform/services/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace platform {

struct Regex::Impl {
  pcre2_code* code = nullptr;
  pcre2_match_context* context = nullptr;
  // Both free functions accept null, so an Impl that Compile gives up halfway is released
  // correctly.
  ~Impl() {
    pcre2_match_context_free(context);
    pcre2_code_free(code);
  }
};

namespace {

struct MatchData {
  explicit MatchData(const pcre2_code* code) : data(pcre2_match_data_create_from_pattern(code, nullptr)) {}
  ~MatchData() { pcre2_match_data_free(data); }
  pcre2_match_data* data;
};

// A successful pcre2_match returns the highest matched group number plus one, hence the test for
// zero or more. The three limit codes stay apart from Error so that a caller can tell a costly
// pattern from bad input.
MatchOutcome Outcome(int rc) {
  if (rc >= 0) return MatchOutcome::Match;
  if (rc == PCRE2_ERROR_NOMATCH) return MatchOutcome::NoMatch;
  if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT)
    return MatchOutcome::LimitExceeded;
  return MatchOutcome::Error;
}

}  // namespace

std::optional<Regex> Regex::Compile(std::string_view pattern, const RegexOptions& options, std::string* error) {
  std::uint32_t flags = PCRE2_UTF | PCRE2_UCP;
  if (options.ignoreCase) flags |= PCRE2_CASELESS;
  if (options.multiline) flags |= PCRE2_MULTILINE;
  int code = 0;
  PCRE2_SIZE offset = 0;
  auto impl = std::make_shared<Impl>();
  impl->code =
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &code, &offset, nullptr);
  if (!impl->code) {
    if (error) {
      PCRE2_UCHAR buf[256];
      pcre2_get_error_message(code, buf, sizeof buf);
      *error = std::string(reinterpret_cast<const char*>(buf)) + " at offset " + std::to_string(offset);
    }
    return std::nullopt;
  }
  impl->context = pcre2_match_context_create(nullptr);
  if (!impl->context) return std::nullopt;
  pcre2_set_match_limit(impl->context, options.matchLimit);
  pcre2_set_depth_limit(impl->context, options.depthLimit);
  return Regex(std::move(impl));
}

MatchOutcome Regex::Search(std::string_view subject, std::vector<std::string>* groups) const {
  MatchData md(impl_->code);
  if (!md.data) return MatchOutcome::Error;
  int rc = pcre2_match(impl_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0, md.data,
                       impl_->context);
  MatchOutcome outcome = Outcome(rc);
  if (outcome == MatchOutcome::Match && groups) {
    // Groups are touched only on a match; after any other outcome the caller's vector keeps its
    // old content.
    groups->clear();
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.data);
    // Counts the groups of the pattern plus the whole match, not just those that took part, so
    // indexes stay fixed. For (a)|(b) on "a" the result is "a", "a" and an empty string.
    const std::uint32_t count = pcre2_get_ovector_count(md.data);
    for (std::uint32_t i = 0; i < count; ++i) {
      if (ov[2 * i] == PCRE2_UNSET)
        groups->emplace_back();
      else
        groups->emplace_back(subject.substr(ov[2 * i], ov[2 * i + 1] - ov[2 * i]));
    }
  }
  return outcome;
}

std::optional<std::string> Regex::ReplaceAll(std::string_view subject, std::string_view replacement) const {
  // The extra 64 bytes leave room for growth and the terminating zero. When they are not enough,
  // PCRE2 stores the needed length, zero included, in size: a 10-byte subject starts with 74
  // bytes, and a 100-byte result asks for 101 and fits on the second attempt.
  std::string out(subject.size() + 64, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    PCRE2_SIZE size = out.size();
    int rc = pcre2_substitute(impl_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0,
                              PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, nullptr, impl_->context,
                              reinterpret_cast<PCRE2_SPTR>(replacement.data()), replacement.size(),
                              reinterpret_cast<PCRE2_UCHAR*>(out.data()), &size);
    if (rc >= 0) {
      out.resize(size);
      return out;
    }
    if (rc != PCRE2_ERROR_NOMEMORY) return std::nullopt;
    out.resize(size);
  }
  return std::nullopt;
}

}  // namespace platform
