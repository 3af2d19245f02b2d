#pragma once
// A small HTTP/1.1 server on 127.0.0.1 with an ephemeral port, for tests of
// the HTTP client. Tests register routes (method + path -> reply) and read back
// every request the server received, with its headers, query and body,
// multipart bodies split into their parts. It serves on its own thread.
//
//   testsupport::LoopbackHttpServer server;
//   server.Route("GET", "/info", {200, {{"Content-Type", "text/plain"}}, "hello"});
//   server.Start();
//   auto req = platform::Http::Get(server.Url("/info?x=1"));
//
// A request without a route gets 404. Requests are served with Content-Length
// bodies and kept alive between requests of one connection.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpPart {
  HttpHeaders headers;
  std::string name;
  std::string fileName;  // empty for a plain field
  std::string contentType;
  std::string data;
};

struct RecordedRequest {
  std::string method;
  std::string target;  // as on the request line: path and query
  std::string path;
  std::string query;   // raw, without "?"
  std::map<std::string, std::string> queryValues;  // decoded
  HttpHeaders headers;
  std::string body;
  std::map<std::string, std::string> formValues;  // decoded, for a url-encoded body
  std::vector<HttpPart> parts;                     // for a multipart body

  // A header by name, compared without case.
  std::optional<std::string> header(std::string_view name) const;
};

struct HttpReply {
  int status = 200;
  HttpHeaders headers;
  std::string body;
};

class LoopbackHttpServer {
 public:
  using Handler = std::function<HttpReply(const RecordedRequest&)>;

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // Routes may be added before or after Start.
  void Route(std::string method, std::string path, HttpReply reply);
  void Route(std::string method, std::string path, Handler handler);

  void Start();
  void Stop();

  std::uint16_t port() const;
  // "http://127.0.0.1:<port>" + pathAndQuery.
  std::string Url(std::string_view pathAndQuery) const;

  std::vector<RecordedRequest> Requests() const;
  std::size_t RequestCount() const;

  // Decodes %XX escapes, and "+" as a blank when `plusIsSpace`.
  static std::string Decode(std::string_view text, bool plusIsSpace);

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

// The web server's reply of numbered values: {"jsonrtn0":"a","jsonrtn1":"b",…}.
inline std::string JsonRtn(const std::vector<std::string>& values) {
  std::string out = "{";
  for (std::size_t i = 0; i < values.size(); ++i)
    out += (i ? ",\"jsonrtn" : "\"jsonrtn") + std::to_string(i) + "\":\"" + values[i] + "\"";
  return out + "}";
}

}  // namespace testsupport
