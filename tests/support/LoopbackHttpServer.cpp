/*
 * Answers HTTP/1.1 requests on the loopback interface from a table of routes and records the
 * requests it read in full. One io thread takes each connection through ReadHead, ReadBody, Handle
 * and Reply, then back to ReadHead unless the connection is to close. ReadBody itself refuses a
 * bad request line or a Transfer-Encoding, so those requests are not recorded. Routes, recorded
 * requests and the socket list are shared with test threads under one mutex. Routes can be set
 * before or after Start.
 */
#define ASIO_STANDALONE
#include "tests/support/LoopbackHttpServer.h"

#include <asio.hpp>
#include <cctype>
#include <mutex>
#include <thread>

namespace testsupport {

namespace {

using asio::ip::tcp;

// Compares without regard to case, as HTTP header names require. The casts matter because tolower
// is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::optional<std::string> Find(const HttpHeaders& headers, std::string_view name) {
  // Searches from the back, so the last of several headers with the same name wins.
  for (auto it = headers.rbegin(); it != headers.rend(); ++it)
    if (SameName(it->first, name)) return it->second;
  return std::nullopt;
}

// Strips spaces and tabs from both ends, but a carriage return only from the end.
std::string Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return std::string(s);
}

// Parses "Name: value" lines up to the end of `block`.
HttpHeaders ParseHeaders(std::string_view block) {
  HttpHeaders out;
  while (!block.empty()) {
    auto end = block.find("\r\n");
    std::string_view line = block.substr(0, end);
    // Splits at the first colon only, so "Host: a:80" keeps "a:80" as its value. Lines without a
    // colon, including the blank one that ends a head, are skipped.
    if (auto colon = line.find(':'); colon != std::string_view::npos)
      out.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    if (end == std::string_view::npos) break;
    block.remove_prefix(end + 2);
  }
  return out;
}

// Splits a query or form body into decoded names and values. "a=1&b&a=2" gives a = "2" and b = "":
// a later pair replaces an earlier one, and a name without "=" gets an empty value.
std::map<std::string, std::string> ParsePairs(std::string_view text) {
  std::map<std::string, std::string> out;
  while (!text.empty()) {
    auto amp = text.find('&');
    std::string_view pair = text.substr(0, amp);
    auto eq = pair.find('=');
    // Decoding comes after the splitting, so an encoded "&" or "=" inside a value does not divide
    // it.
    std::string name = LoopbackHttpServer::Decode(pair.substr(0, eq), true);
    std::string value = eq == std::string_view::npos ? "" : LoopbackHttpServer::Decode(pair.substr(eq + 1), true);
    if (!pair.empty()) out[name] = value;
    if (amp == std::string_view::npos) break;
    text.remove_prefix(amp + 1);
  }
  return out;
}

// The value of `key` in a header such as: form-data; name="a"; filename="b".
std::string Parameter(std::string_view header, std::string_view key) {
  std::size_t at = 0;
  while ((at = header.find(key, at)) != std::string_view::npos) {
    // The key must start a parameter: "name" also occurs inside "filename", where the character
    // before it is "e", and that match has to be passed over.
    bool start = at == 0 || header[at - 1] == ' ' || header[at - 1] == ';';
    std::size_t after = at + key.size();
    if (start && after < header.size() && header[after] == '=') {
      std::string_view rest = header.substr(after + 1);
      if (!rest.empty() && rest.front() == '"') {
        // A quoted value runs to the next quote, so it may contain semicolons; without a closing
        // quote the rest of the header is taken.
        auto close = rest.find('"', 1);
        return std::string(rest.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
      }
      return Trim(rest.substr(0, rest.find(';')));
    }
    at = after;
  }
  return "";
}

// Walks from delimiter to delimiter. With boundary "b", the body "--b", line break, "h", blank
// line, "xy", line break, "--b--" has its header end at 6 and the next delimiter's line break at
// 12, so the data is the 12 - 6 - 4 = 2 bytes "xy".
std::vector<HttpPart> ParseMultipart(const std::string& body, const std::string& boundary) {
  std::vector<HttpPart> parts;
  const std::string delimiter = "--" + boundary;
  std::size_t at = body.find(delimiter);
  while (at != std::string::npos) {
    at += delimiter.size();
    if (body.compare(at, 2, "--") == 0) break;  // the closing delimiter
    if (body.compare(at, 2, "\r\n") == 0) at += 2;
    std::size_t headEnd = body.find("\r\n\r\n", at);
    if (headEnd == std::string::npos) break;
    // The line break before a delimiter belongs to the delimiter, so searching for both together
    // keeps it out of the data.
    std::size_t next = body.find("\r\n" + delimiter, headEnd + 4);
    // A part with no delimiter after it is cut short and is left out.
    if (next == std::string::npos) break;
    HttpPart part;
    part.headers = ParseHeaders(std::string_view(body).substr(at, headEnd - at));
    std::string disposition = Find(part.headers, "Content-Disposition").value_or("");
    part.name = Parameter(disposition, "name");
    part.fileName = Parameter(disposition, "filename");
    part.contentType = Find(part.headers, "Content-Type").value_or("");
    part.data = body.substr(headEnd + 4, next - headEnd - 4);
    parts.push_back(std::move(part));
    // Steps over the line break, so that at points to the delimiter again, as the top of the loop
    // expects.
    at = next + 2;
  }
  return parts;
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

}  // namespace

std::optional<std::string> RecordedRequest::header(std::string_view name) const { return Find(headers, name); }

std::string LoopbackHttpServer::Decode(std::string_view text, bool plusIsSpace) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Both hex digits must be there; an incomplete or invalid escape such as "%4" or "%zz" is
    // copied as it stands.
    if (c == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      // For "%41" this is 4 * 16 + 1 = 65, the letter "A".
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else if (c == '+' && plusIsSpace) {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

// The handlers hold shared_from_this, so the object lives as long as an operation is pending.
struct LoopbackHttpServer::Impl : std::enable_shared_from_this<LoopbackHttpServer::Impl> {
  asio::io_context io;
  tcp::acceptor acceptor{io};
  std::thread thread;
  std::uint16_t port = 0;
  bool running = false;

  mutable std::mutex mutex;
  std::map<std::pair<std::string, std::string>, Handler> routes;
  std::vector<RecordedRequest> requests;
  // Weak pointers let Stop reach the open connections without keeping finished ones alive.
  std::vector<std::weak_ptr<tcp::socket>> sockets;

  struct Session {
    std::shared_ptr<tcp::socket> socket;
    // Lives as long as the connection, since a read may bring in bytes beyond the current head
    // that belong to the body or the next request.
    asio::streambuf buffer;
  };

  void Accept() {
    auto socket = std::make_shared<tcp::socket>(io);
    acceptor.async_accept(*socket, [self = shared_from_this(), socket](const std::error_code& ec) {
      // Closing the acceptor in Stop arrives here as an error and ends the chain of accepts.
      if (ec) return;
      {
        std::lock_guard lock(self->mutex);
        self->sockets.push_back(socket);
      }
      auto session = std::make_shared<Session>();
      session->socket = socket;
      self->ReadHead(session);
      self->Accept();
    });
  }

  void ReadHead(const std::shared_ptr<Session>& s) {
    asio::async_read_until(*s->socket, s->buffer, "\r\n\r\n",
                           [self = shared_from_this(), s](const std::error_code& ec, std::size_t headSize) {
                             if (ec) return;
                             std::string head(asio::buffers_begin(s->buffer.data()),
                                              asio::buffers_begin(s->buffer.data()) + static_cast<long>(headSize));
                             // headSize ends with the blank line, while the buffer may hold more;
                             // only the head is removed, and the rest stays for ReadBody.
                             s->buffer.consume(headSize);
                             self->ReadBody(s, std::move(head));
                           });
  }

  void ReadBody(const std::shared_ptr<Session>& s, std::string head) {
    auto request = std::make_shared<RecordedRequest>();
    auto lineEnd = head.find("\r\n");
    std::string line = head.substr(0, lineEnd);
    auto sp1 = line.find(' ');
    auto sp2 = line.find(' ', sp1 + 1);
    if (sp1 == std::string::npos || sp2 == std::string::npos) {
      // The connection closes after this reply, because where the next request would begin is not
      // known.
      Reply(s, *request, HttpReply{400, {}, "bad request line"}, true);
      return;
    }
    request->method = line.substr(0, sp1);
    request->target = line.substr(sp1 + 1, sp2 - sp1 - 1);
    auto q = request->target.find('?');
    // The path stays as it was sent, without decoding, so a route for "/a%20b" must be registered
    // in that form. Only the query values are decoded.
    request->path = request->target.substr(0, q);
    request->query = q == std::string::npos ? "" : request->target.substr(q + 1);
    request->queryValues = ParsePairs(request->query);
    request->headers = ParseHeaders(std::string_view(head).substr(lineEnd + 2));
    // Without a Content-Length the end of such a body is not found here, and its bytes would be
    // taken for the next head, so the connection is closed.
    if (request->header("Transfer-Encoding")) {
      Reply(s, *request, HttpReply{501, {}, "chunked bodies are not served"}, true);
      return;
    }
    // A request without Content-Length has no body and is finished at once.
    std::size_t length = 0;
    if (auto cl = request->header("Content-Length")) length = std::stoul(*cl);
    std::size_t have = s->buffer.size();
    // Shared by both cases below. It takes exactly length bytes, so a following request that is
    // already in the buffer stays there.
    auto finish = [self = shared_from_this(), s, request, length]() {
      std::string body(asio::buffers_begin(s->buffer.data()),
                       asio::buffers_begin(s->buffer.data()) + static_cast<long>(length));
      s->buffer.consume(length);
      self->Handle(s, request, std::move(body));
    };
    if (have >= length) {
      finish();
      return;
    }
    // Asks only for what is missing: with a length of 100 and 40 bytes already buffered, 60 more
    // are read.
    asio::async_read(*s->socket, s->buffer, asio::transfer_exactly(length - have),
                     [finish](const std::error_code& ec, std::size_t) {
                       // If the client goes away before the body is complete, the request is
                       // neither recorded nor answered.
                       if (!ec) finish();
                     });
  }

  void Handle(const std::shared_ptr<Session>& s, const std::shared_ptr<RecordedRequest>& request, std::string body) {
    request->body = std::move(body);
    std::string type = request->header("Content-Type").value_or("");
    // Compares only the start of the type, so a suffix such as "; charset=utf-8" does not matter.
    if (type.rfind("application/x-www-form-urlencoded", 0) == 0) request->formValues = ParsePairs(request->body);
    if (type.rfind("multipart/form-data", 0) == 0) request->parts = ParseMultipart(request->body, Parameter(type, "boundary"));
    // The handler is copied under the lock and called after it is released, so it may itself call
    // Requests or Route.
    Handler handler;
    {
      std::lock_guard lock(mutex);
      // Recorded before the handler runs, so the request is already listed by the time the client
      // has its reply.
      requests.push_back(*request);
      // Method and path must match exactly. The query plays no part, and HEAD is not served by a
      // GET route.
      auto it = routes.find({request->method, request->path});
      if (it != routes.end()) handler = it->second;
    }
    HttpReply reply = handler ? handler(*request) : HttpReply{404, {{"Content-Type", "text/plain"}}, "not found"};
    bool close = SameName(request->header("Connection").value_or(""), "close");
    Reply(s, *request, reply, close);
  }

  void Reply(const std::shared_ptr<Session>& s, const RecordedRequest& request, const HttpReply& reply, bool close) {
    // The text must outlive the asynchronous write, so the completion handler shares ownership of
    // it.
    auto out = std::make_shared<std::string>();
    *out += "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
    bool hasLength = false;
    for (const auto& [name, value] : reply.headers) {
      *out += name + ": " + value + "\r\n";
      hasLength = hasLength || SameName(name, "Content-Length");
    }
    // A Content-Length given by the route is sent unchanged; otherwise the size of the body is
    // used.
    if (!hasLength) *out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    if (close) *out += "Connection: close\r\n";
    *out += "\r\n";
    // A reply to HEAD carries the same headers, length included, but no body.
    if (request.method != "HEAD") *out += reply.body;
    asio::async_write(*s->socket, asio::buffer(*out),
                      [self = shared_from_this(), s, out, close](const std::error_code& ec, std::size_t) {
                        if (ec) return;
                        if (close) {
                          std::error_code ignored;
                          s->socket->shutdown(tcp::socket::shutdown_both, ignored);
                          s->socket->close(ignored);
                          return;
                        }
                        // The connection stays open, and the same session goes on with the bytes
                        // left in its buffer.
                        self->ReadHead(s);
                      });
  }
};

LoopbackHttpServer::LoopbackHttpServer() : impl_(std::make_shared<Impl>()) {}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

void LoopbackHttpServer::Route(std::string method, std::string path, HttpReply reply) {
  Route(std::move(method), std::move(path), [reply](const RecordedRequest&) { return reply; });
}

void LoopbackHttpServer::Route(std::string method, std::string path, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  // Replaces an earlier route for the same method and path.
  impl_->routes[{std::move(method), std::move(path)}] = std::move(handler);
}

void LoopbackHttpServer::Start() {
  if (impl_->running) return;
  tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
  impl_->acceptor.open(endpoint.protocol());
  impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
  impl_->acceptor.bind(endpoint);
  impl_->acceptor.listen();
  // Port 0 lets the system choose, so the real number is known only after bind.
  impl_->port = impl_->acceptor.local_endpoint().port();
  impl_->running = true;
  // Queued before the thread starts, because io.run() returns at once when it has no work.
  impl_->Accept();
  impl_->thread = std::thread([impl = impl_] { impl->io.run(); });
}

void LoopbackHttpServer::Stop() {
  // Makes a second call harmless, such as the destructor's after an explicit Stop; the thread can
  // be joined only once.
  if (!impl_->running) return;
  impl_->running = false;
  // The sockets are in use on the io thread, so they are closed there. Their pending operations
  // then finish with errors and start nothing new, io.run() runs out of work, and the join
  // returns.
  asio::post(impl_->io, [impl = impl_] {
    std::error_code ignored;
    impl->acceptor.close(ignored);
    std::lock_guard lock(impl->mutex);
    for (auto& weak : impl->sockets)
      if (auto socket = weak.lock()) socket->close(ignored);
  });
  impl_->thread.join();
}

std::uint16_t LoopbackHttpServer::port() const { return impl_->port; }

std::string LoopbackHttpServer::Url(std::string_view pathAndQuery) const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + std::string(pathAndQuery);
}

std::vector<RecordedRequest> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  // Returns a copy, which stays unchanged while the io thread goes on recording.
  return impl_->requests;
}

std::size_t LoopbackHttpServer::RequestCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests.size();
}

}  // namespace testsupport
