/*
 * Builds HTTP requests as libcurl transfers and encodes their bodies. Each request prepares a
 * state, sets its method and body, attaches the headers and then starts, in that order, since the
 * options must be set before the transfer runs. If no easy handle could be made, the options are
 * skipped and the request returned carries the failure. Url-encoded forms become plain bytes and
 * go out through the byte POST, while multipart forms are built as libcurl mime parts owned by the
 * state.
 */
#include "platform/net/Http.h"

#include "platform/net/CurlTransfer.h"

namespace platform {

namespace {

using detail::TransferKind;
using detail::TransferState;

// Builds the request header list; a header with a line break would let a
// value start a header of its own, so such a header is left out.
void SetHeaders(TransferState& s, const HeaderList& headers, bool hasBody) {
  for (const auto& [name, value] : headers) {
    // A ":" in a name would also move the point where the name ends and the value begins.
    if (name.find_first_of("\r\n:") != std::string::npos || value.find_first_of("\r\n") != std::string::npos) continue;
    // libcurl reads "Name:" with nothing after it as an order to drop that header; "Name;" is its
    // form for sending a header with an empty value.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    s.requestHeaders = curl_slist_append(s.requestHeaders, line.c_str());
  }
  // Here the dropping form is wanted: it stops libcurl from adding its own Expect header and
  // waiting for a 100 reply before the body.
  if (hasBody) s.requestHeaders = curl_slist_append(s.requestHeaders, "Expect:");
  if (s.requestHeaders) curl_easy_setopt(s.easy, CURLOPT_HTTPHEADER, s.requestHeaders);
}

std::shared_ptr<TransferState> Make(const std::string& url) {
  auto s = std::make_shared<TransferState>();
  detail::Prepare(*s, url, TransferKind::Http);
  return s;
}

HttpRequest Begin(const std::shared_ptr<TransferState>& s) {
  detail::Start(s);
  return HttpRequest(s);
}

}  // namespace

HttpForm& HttpForm::AddField(std::string name, std::string value) {
  fields_.emplace_back(std::move(name), std::move(value));
  return *this;
}

std::string HttpForm::Encode() const {
  std::string out;
  for (const auto& [name, value] : fields_) {
    // Every field adds at least "=", so `out` is empty only before the first one. The field "a b"
    // with value "1&2" encodes to "a%20b=1%262".
    if (!out.empty()) out += '&';
    out += Http::Escape(name);
    out += '=';
    out += Http::Escape(value);
  }
  return out;
}

MultipartForm& MultipartForm::AddField(std::string name, std::string value) {
  fields_.emplace_back(std::move(name), std::move(value));
  return *this;
}

MultipartForm& MultipartForm::AddFile(std::string name, std::string fileName, std::string contentType,
                                      std::vector<std::uint8_t> bytes) {
  files_.push_back(File{std::move(name), std::move(fileName), std::move(contentType), std::move(bytes)});
  return *this;
}

std::string Http::Escape(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  // The bytes are taken as unsigned so that those from 0x80 up give a valid table index: 0xE9
  // splits into 14 and 9 and becomes "%E9".
  for (unsigned char c : value) {
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                c == '.' || c == '~';
    if (keep) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

HttpRequest Http::Get(std::string url, HeaderList headers) {
  auto s = Make(url);
  if (s->easy) {
    curl_easy_setopt(s->easy, CURLOPT_HTTPGET, 1L);
    SetHeaders(*s, headers, false);
  }
  return Begin(s);
}

HttpRequest Http::Head(std::string url, HeaderList headers) {
  auto s = Make(url);
  if (s->easy) {
    curl_easy_setopt(s->easy, CURLOPT_NOBODY, 1L);
    SetHeaders(*s, headers, false);
  }
  return Begin(s);
}

HttpRequest Http::PostForm(std::string url, const HttpForm& form, HeaderList headers) {
  std::string body = form.Encode();
  // No content type is passed, so the default form type applies unless `headers` brings its own.
  return PostBytes(std::move(url), std::vector<std::uint8_t>(body.begin(), body.end()), std::move(headers));
}

HttpRequest Http::PostBytes(std::string url, std::vector<std::uint8_t> body, HeaderList headers,
                            std::string contentType) {
  auto s = Make(url);
  if (s->easy) {
    curl_easy_setopt(s->easy, CURLOPT_POST, 1L);
    // The size must be set before COPYPOSTFIELDS, which copies that many bytes; otherwise libcurl
    // would measure the body as a C string and cut it at the first zero byte.
    curl_easy_setopt(s->easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    // COPYPOSTFIELDS copies the bytes; an empty body still needs a valid pointer.
    static const char kNothing = 0;
    curl_easy_setopt(s->easy, CURLOPT_COPYPOSTFIELDS,
                     body.empty() ? &kNothing : reinterpret_cast<const char*>(body.data()));
    bool hasType = false;
    for (const auto& [name, value] : headers) {
      // The comparison ignores case but looks at 12 characters only, so the length test keeps a
      // longer name such as "Content-Type-Extra" from matching. A type among the caller's headers
      // wins over `contentType`.
      if (name.size() == 12 && curl_strnequal(name.c_str(), "Content-Type", 12)) hasType = true;
    }
    if (!hasType && !contentType.empty()) headers.emplace_back("Content-Type", contentType);
    SetHeaders(*s, headers, true);
  }
  return Begin(s);
}

HttpRequest Http::PostMultipart(std::string url, const MultipartForm& form, HeaderList headers) {
  auto s = Make(url);
  if (s->easy) {
    s->mime = curl_mime_init(s->easy);
    for (const auto& [name, value] : form.fields()) {
      curl_mimepart* part = curl_mime_addpart(s->mime);
      curl_mime_name(part, name.c_str());
      // The explicit size keeps zero bytes inside a value. libcurl copies the data, so `form` need
      // not outlive this call.
      curl_mime_data(part, value.data(), value.size());
    }
    for (const auto& file : form.files()) {
      curl_mimepart* part = curl_mime_addpart(s->mime);
      curl_mime_name(part, file.name.c_str());
      // The file name is what marks the part as a file upload rather than a text field.
      curl_mime_filename(part, file.fileName.c_str());
      if (!file.contentType.empty()) curl_mime_type(part, file.contentType.c_str());
      curl_mime_data(part, file.bytes.empty() ? "" : reinterpret_cast<const char*>(file.bytes.data()),
                     file.bytes.size());
    }
    curl_easy_setopt(s->easy, CURLOPT_MIMEPOST, s->mime);
    // No Content-Type is added here: libcurl writes the multipart one itself, with the boundary it
    // generated.
    SetHeaders(*s, headers, true);
  }
  return Begin(s);
}

}  // namespace platform
