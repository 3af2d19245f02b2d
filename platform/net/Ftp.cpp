/*
 * Turns each FTP operation into one libcurl transfer: shared setup and login come first, then the
 * options that select the operation, and Begin last, because the options must be in place before
 * the transfer runs. A listing and a download differ only in whether the URL ends with "/". When
 * setup fails the easy handle is null, so the option steps are skipped and the caller still gets a
 * request, one that carries the failure.
 */
#include "platform/net/Ftp.h"

#include "platform/net/CurlTransfer.h"

namespace platform {

namespace {

using detail::TransferKind;
using detail::TransferState;

std::shared_ptr<TransferState> Make(const std::string& url, const FtpLogin& login) {
  auto s = std::make_shared<TransferState>();
  if (detail::Prepare(*s, url, TransferKind::Ftp)) {
    curl_easy_setopt(s->easy, CURLOPT_USERNAME, login.user.c_str());
    curl_easy_setopt(s->easy, CURLOPT_PASSWORD, login.password.c_str());
  }
  return s;
}

FtpRequest Begin(const std::shared_ptr<TransferState>& s) {
  detail::Start(s);
  return FtpRequest(s);
}

// Splits an FTP URL into the server's root URL and the decoded path below it
// (no leading or trailing "/"). False when the URL does not parse.
bool SplitUrl(const std::string& url, std::string& root, std::string& path) {
  CURLU* u = curl_url();
  bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
  char* p = nullptr;
  if (ok) ok = curl_url_get(u, CURLUPART_PATH, &p, CURLU_URLDECODE) == CURLUE_OK;
  if (ok) {
    path = p;
    curl_free(p);
    ok = curl_url_set(u, CURLUPART_PATH, "/", 0) == CURLUE_OK && curl_url_set(u, CURLUPART_QUERY, nullptr, 0) == CURLUE_OK &&
         curl_url_set(u, CURLUPART_FRAGMENT, nullptr, 0) == CURLUE_OK;
  }
  char* r = nullptr;
  if (ok) ok = curl_url_get(u, CURLUPART_URL, &r, 0) == CURLUE_OK;
  if (ok) {
    root = r;
    curl_free(r);
  }
  curl_url_cleanup(u);
  while (!path.empty() && path.front() == '/') path.erase(path.begin());
  while (!path.empty() && path.back() == '/') path.pop_back();
  return ok;
}

}  // namespace

std::int64_t FtpRequest::size() const {
  if (!isDone() || !succeeded()) return -1;
  auto length = header("Content-Length");
  if (!length) return -1;
  try {
    // For an FTP request without a body, libcurl reports the SIZE answer as a Content-Length
    // header line. A value that is not a number or overflows makes stoll throw, which ends as -1.
    return std::stoll(*length);
  } catch (...) {
    return -1;
  }
}

FtpRequest Ftp::MakeDirectory(std::string url, FtpLogin login) {
  std::string root, path;
  if (!SplitUrl(url, root, path)) {
    auto s = std::make_shared<TransferState>();
    s->kind = TransferKind::Ftp;
    detail::Fail(*s, "malformed FTP URL");
    return FtpRequest(s);
  }
  auto s = Make(root, login);
  if (!s->easy) return Begin(s);
  // The folder travels in a command line of its own: a line break in it would
  // start another command.
  if (path.empty() || path.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
    detail::Fail(*s, path.empty() ? "no folder to make" : "malformed FTP path");
    return FtpRequest(s);
  }
  // With its leading "/" trimmed, the path is relative to the login directory. libcurl does not
  // copy the list, so the state has to hold it until the transfer ends.
  s->quote = curl_slist_append(s->quote, ("MKD " + path).c_str());
  curl_easy_setopt(s->easy, CURLOPT_QUOTE, s->quote);
  // Without this, libcurl would go on to list the root folder after the MKD.
  curl_easy_setopt(s->easy, CURLOPT_NOBODY, 1L);
  return Begin(s);
}

FtpRequest Ftp::Upload(std::string url, std::vector<std::uint8_t> bytes, FtpLogin login) {
  auto s = Make(url, login);
  if (s->easy) {
    // The bytes are sent over later frames, so the state must own them. The size below is read
    // from the state because `bytes` has been moved from.
    s->upload = std::move(bytes);
    s->uploading = true;
    curl_easy_setopt(s->easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(s->easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(s->upload.size()));
  }
  return Begin(s);
}

FtpRequest Ftp::List(std::string url, FtpLogin login) {
  // libcurl lists a URL that ends with "/".
  if (url.empty() || url.back() != '/') url += '/';
  return Begin(Make(url, login));
}

FtpRequest Ftp::Download(std::string url, FtpLogin login) { return Begin(Make(url, login)); }

FtpRequest Ftp::Size(std::string url, FtpLogin login) {
  auto s = Make(url, login);
  if (s->easy) curl_easy_setopt(s->easy, CURLOPT_NOBODY, 1L);
  return Begin(s);
}

}  // namespace platform
