#pragma once
// HTTP and HTTPS requests over libcurl, advanced once per frame from the main
// thread (see Transfer.h).
//
//   platform::HttpRequest req = platform::Http::Get(url, {{"User-Agent", agent}});
//   co_await req;
//   if (req.succeeded()) Use(req.text());
//
// Redirects are followed, to http and https only. A request with a body never
// sends "Expect: 100-continue".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/Transfer.h"

namespace platform {

class HttpRequest : public Transfer {
 public:
  using Transfer::Transfer;
};

// Text fields, encoded as application/x-www-form-urlencoded: name=value pairs
// joined by "&", names and values percent-encoded.
class HttpForm {
 public:
  HttpForm& AddField(std::string name, std::string value);
  std::string Encode() const;
  const HeaderList& fields() const { return fields_; }

 private:
  HeaderList fields_;
};

// A multipart/form-data body: text fields and file fields.
class MultipartForm {
 public:
  struct File {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::vector<std::uint8_t> bytes;
  };
  MultipartForm& AddField(std::string name, std::string value);
  MultipartForm& AddFile(std::string name, std::string fileName, std::string contentType,
                         std::vector<std::uint8_t> bytes);
  const HeaderList& fields() const { return fields_; }
  const std::vector<File>& files() const { return files_; }

 private:
  HeaderList fields_;
  std::vector<File> files_;
};

class Http {
 public:
  static constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

  // Each starts the request at once; `headers` are sent with it.
  static HttpRequest Get(std::string url, HeaderList headers = {});
  static HttpRequest Head(std::string url, HeaderList headers = {});
  static HttpRequest PostForm(std::string url, const HttpForm& form, HeaderList headers = {});
  static HttpRequest PostBytes(std::string url, std::vector<std::uint8_t> body, HeaderList headers = {},
                               std::string contentType = kFormContentType);
  static HttpRequest PostMultipart(std::string url, const MultipartForm& form, HeaderList headers = {});

  // Percent-encodes a query value or one path component: every byte but
  // A-Z a-z 0-9 - _ . ~ becomes %XX ("/" and " " included).
  static std::string Escape(std::string_view value);
};

}  // namespace platform
