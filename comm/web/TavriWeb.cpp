/*
 * Runs web requests as engine routines and hands the parsed reply back through a shared WebResult.
 * Each public loader creates the result, starts its routine and returns at once; the routine
 * copies the progress each frame and sets the answer last, which ends the caller's wait. LoadWeb
 * parses "jsonrtn" values, WebLoadingCode cuts out a code, and LoadGameList leaves its data in
 * webAppInfos and answers with a status only.
 */
#include "comm/web/TavriWeb.h"

#include "comm/web/WebPages.h"
#include "comm/web/cWWWManager.h"
#include "platform/engine/Engine.h"
#include "platform/services/Json.h"

void TavriWeb::Start(platform::Routine routine) {
  // An inactive or disabled object is passed over as if there were none, and the engine runs the
  // routine instead.
  if (TavriWeb* host = Instance(); host && host->isActiveAndEnabled()) host->StartCoroutine(std::move(routine));
  else platform::Engine::StartRoutine(std::move(routine));
}

TavriWeb::Result TavriWeb::LoadWeb(const std::string& url, std::optional<platform::HttpForm> form) {
  auto result = std::make_shared<WebResult>();
  Start(WebLoading(url, result, std::move(form)));
  return result;
}

// The address, result and form are taken by value because the routine runs on after LoadWeb has
// returned.
platform::Routine TavriWeb::WebLoading(std::string url, Result result, std::optional<platform::HttpForm> form) {
  platform::HttpRequest req = form ? platform::Http::PostForm(url, *form) : platform::Http::Get(url);
  while (result->progress < 1.0f) {
    result->progress = req.progress();
    co_await platform::NextFrame{};
  }
  // Both branches must set the answer: keepWaiting looks at nothing else, so a path without one
  // would leave the caller waiting for good.
  if (req.outcome() == platform::TransferOutcome::TransportFailure) result->answer = {"-1", req.error()};
  else result->answer = JsonParse(req.text());
}

TavriWeb::Result TavriWeb::WebLoadingCode(const std::string& url) {
  auto result = std::make_shared<WebResult>();
  Start(CodeLoading(url, result));
  return result;
}

platform::Routine TavriWeb::CodeLoading(std::string url, Result result) {
  platform::HttpRequest req = platform::Http::Get(url);
  while (result->progress < 1.0f) {
    result->progress = req.progress();
    co_await platform::NextFrame{};
  }
  if (req.outcome() == platform::TransferOutcome::TransportFailure) {
    result->answer = {"-1", req.error()};
  } else if (auto code = CodeFilter(req.text())) {
    result->answer = {"0", *code};
  } else {
    result->answer = {"-1", "bad reply"};
  }
}

std::optional<std::string> TavriWeb::CodeFilter(const std::string& input) {
  std::vector<std::string> pieces = CutAtCodeMarks(input);
  // The code is the second piece; with fewer than two there is none, and CodeLoading answers "bad
  // reply".
  if (pieces.size() < 2) return std::nullopt;
  return pieces[1];
}

std::vector<std::string> TavriWeb::JsonParse(const std::string& jsonString) {
  const std::vector<std::string> fail = {"-1", "fail json parse"};
  auto parsed = platform::ParseJson(jsonString);
  if (!parsed || !parsed.value->is_object()) return fail;
  // The count covers all members, so a foreign one makes the parse fail: {"jsonrtn0":"0","x":"1"}
  // has two members and "jsonrtn1" is missing. An empty object gives an empty list, so check the
  // size before reading the first value.
  const std::size_t n = parsed.value->size();
  std::vector<std::string> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    auto v = platform::JsonMemberText(*parsed.value, "jsonrtn" + std::to_string(i));
    if (!v) return fail;
    out[i] = *v;
  }
  return out;
}

TavriWeb::Result TavriWeb::LoadGameList(const std::string& url) {
  auto result = std::make_shared<WebResult>();
  Start(WebLoadingGameList(url, result));
  return result;
}

platform::Routine TavriWeb::WebLoadingGameList(std::string url, Result result) {
  platform::HttpRequest req = platform::Http::Get(url);
  while (result->progress < 1.0f) {
    result->progress = req.progress();
    co_await platform::NextFrame{};
  }
  // Unlike WebLoading, this takes any request that did not succeed as a failure, not just a failed
  // transfer.
  if (!req.succeeded()) {
    result->answer = {"-1", req.error()};
  } else if (webAppInfos::ReadGameList(req.text())) {
    result->answer = {"0"};
  } else {
    result->answer = {"-1", "fail json parse"};
  }
}

std::string TavriWeb::ParseHTML(const std::string& html) { return BodyText(html).value_or(""); }
