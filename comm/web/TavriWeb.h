#pragma once
// Awaitable web requests whose answer is the reply already parsed into texts.
//
//   auto result = TavriWeb::LoadWeb(url);
//   co_await *result;                    // until result->answer is set
//   if ((*result->answer)[0] == "0") ...

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/Routine.h"
#include "platform/net/Http.h"

class TavriWeb : public MonoSingleton<TavriWeb> {
 public:
  struct WebResult {
    float progress = 0;
    std::optional<std::vector<std::string>> answer;
    bool keepWaiting() const { return !answer.has_value(); }
  };
  using Result = std::shared_ptr<WebResult>;

  // Starts WebLoading on the TavriWeb object (the engine's host when there is
  // none) and returns its result at once.
  static Result LoadWeb(const std::string& url, std::optional<platform::HttpForm> form = std::nullopt);
  // POST of the form when given, else GET. Transport failure: ["-1", error];
  // else the parsed reply (an error status is read like any other reply).
  static platform::Routine WebLoading(std::string url, Result result, std::optional<platform::HttpForm> form);
  // GET whose answer is ["0", code wrapped in "('" and "')"], ["-1", error]
  // on a transport failure, and ["-1", "bad reply"] without a code.
  static Result WebLoadingCode(const std::string& url);

  // GET of the other apps' list: answer ["0"] with the list read into
  // webAppInfos, or ["-1", error text]. Not called by the client.
  static Result LoadGameList(const std::string& url);
  static platform::Routine WebLoadingGameList(std::string url, Result result);
  // The text between the first body tags; empty when there are none.
  static std::string ParseHTML(const std::string& html);

  static std::optional<std::string> CodeFilter(const std::string& input);
  // The values "jsonrtn0" … "jsonrtn<n-1>" of an object of n members;
  // ["-1", "fail json parse"] on any failure.
  static std::vector<std::string> JsonParse(const std::string& jsonString);

 private:
  static platform::Routine CodeLoading(std::string url, Result result);
  static void Start(platform::Routine routine);
};
