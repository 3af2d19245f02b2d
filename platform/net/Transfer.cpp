/*
 * Runs HTTP and FTP requests on one libcurl multi handle, stepped from the engine's Update hook.
 * Prepare gives a TransferState its easy handle and callbacks, Start hands it to the Poller, and
 * the callbacks then fill in its body, headers and byte counts while Poll drives libcurl. A
 * request ends through Finish (libcurl's result) or Fail (an abort or a set-up error); whichever
 * comes first sets the outcome and frees the libcurl handles. Transfer only reads that shared
 * state or aborts it. Nothing here takes a lock, so these calls must not overlap with Poll on
 * another thread.
 */
#include "platform/net/Transfer.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/net/CurlTransfer.h"

namespace platform {

namespace detail {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter: tolower is undefined for the negative values a plain char can hold.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return std::string(s);
}

// Returning less than was offered would make libcurl end the transfer with a write error.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* s = static_cast<TransferState*>(user);
  s->body.insert(s->body.end(), data, data + size * count);
  return size * count;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* s = static_cast<TransferState*>(user);
  std::string_view line(data, size * count);
  if (s->kind == TransferKind::Http) {
    if (line.rfind("HTTP/", 0) == 0) {
      // A new response (after a redirect or an interim reply): start over.
      s->statusLine = Trim(line);
      s->replyHeaders.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
      s->replyHeaders.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
  } else if (auto colon = line.find(':'); colon != std::string_view::npos && line.rfind("Content-Length", 0) == 0) {
    // libcurl reports the SIZE answer of a body-less FTP request this way.
    s->replyHeaders.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
  return size * count;
}

// Hands out the upload piece by piece: 40000 bytes read through a 16384-byte buffer go as 16384,
// 16384 and 7232, and a further call returns 0, which libcurl takes as the end of the data.
std::size_t OnRead(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* s = static_cast<TransferState*>(user);
  std::size_t n = std::min(size * count, s->upload.size() - s->uploadAt);
  std::copy_n(s->upload.data() + s->uploadAt, n, buffer);
  s->uploadAt += n;
  return n;
}

int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
  auto* s = static_cast<TransferState*>(user);
  s->dlTotal = dlTotal;
  s->dlNow = dlNow;
  s->ulTotal = ulTotal;
  s->ulNow = ulNow;
  // Any other value would make libcurl abort the transfer.
  return 0;
}

// FTP results that mean the server answered and refused.
bool IsFtpRefusal(CURLcode c) {
  switch (c) {
    case CURLE_QUOTE_ERROR:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_UPLOAD_FAILED:
    case CURLE_LOGIN_DENIED:
    case CURLE_REMOTE_DISK_FULL:
    case CURLE_REMOTE_FILE_EXISTS:
    case CURLE_FTP_COULDNT_SET_TYPE:
      return true;
    default:
      return false;
  }
}

// Shares ownership of each running state, so a request goes on even when its Transfer is dropped,
// and the raw state pointers given to libcurl stay valid.
class Poller {
 public:
  static Poller& Get() {
    // Kept to the end of the process: the engine's hook list outlives tests.
    static Poller* poller = new Poller();
    return *poller;
  }

  void Add(const std::shared_ptr<TransferState>& s) {
    if (!hook_) hook_ = Engine::AddHook(FramePhase::Update, [this] { Poll(); });
    CURLMcode rc = curl_multi_add_handle(multi_, s->easy);
    if (rc != CURLM_OK) {
      // The state is not in running_ yet, so the Remove inside Fail finds nothing to detach.
      Fail(*s, curl_multi_strerror(rc));
      return;
    }
    running_[s->easy] = s;
  }

  // Does nothing for a state that was prepared but never started, or that has already ended.
  void Remove(TransferState& s) {
    if (!s.easy) return;
    auto it = running_.find(s.easy);
    if (it == running_.end()) return;
    curl_multi_remove_handle(multi_, s.easy);
    auto keep = it->second;  // alive until the erase is done
    running_.erase(it);
  }

  std::size_t InFlight() const { return running_.size(); }

  void AbortAll() {
    // Fail erases from running_, which would break a loop over the map itself; the copy also keeps
    // each state alive while it is failed.
    auto copy = running_;
    for (auto& [easy, s] : copy) Fail(*s, "aborted");
  }

  void Poll() {
    if (running_.empty()) return;
    int active = 0;
    // Does not block: it moves whatever data is ready, and the body, header, read and progress
    // callbacks run inside this call.
    curl_multi_perform(multi_, &active);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = running_.find(msg->easy_handle);
      if (it == running_.end()) continue;
      // Keeps the state alive past the erase, for Finish.
      auto s = it->second;
      // Copied first because msg does not survive curl_multi_remove_handle.
      CURLcode result = msg->data.result;
      curl_multi_remove_handle(multi_, s->easy);
      running_.erase(it);
      s->Finish(result);
    }
  }

 private:
  Poller() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }

  CURLM* multi_ = nullptr;
  FrameHook hook_;
  // Keyed by easy handle, since that is what libcurl's completion messages carry.
  std::map<CURL*, std::shared_ptr<TransferState>> running_;
};

}  // namespace

TransferState::TransferState() = default;

TransferState::~TransferState() { Release(); }

// The easy handle goes first because it still points to the lists and the mime data. Each pointer
// is nulled, so the destructor can run this again after Finish or Fail. The body and reply headers
// stay for Transfer to read.
void TransferState::Release() {
  if (easy) curl_easy_cleanup(easy);
  easy = nullptr;
  curl_slist_free_all(requestHeaders);
  requestHeaders = nullptr;
  curl_slist_free_all(quote);
  quote = nullptr;
  curl_mime_free(mime);
  mime = nullptr;
  upload.clear();
  upload.shrink_to_fit();
}

void TransferState::Finish(CURLcode result) {
  if (done) return;
  // These values live in the easy handle, so they are read before Release frees it.
  if (easy) {
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t length = -1;
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) contentLength = length;
  }
  if (result == CURLE_OK) {
    // libcurl counts a 404 as CURLE_OK by default, so the status decides here: 404 gives
    // ErrorStatus with the status line as the error, 304 gives Success.
    if (kind == TransferKind::Http && status >= 400) {
      outcome = TransferOutcome::ErrorStatus;
      error = statusLine.empty() ? "HTTP error " + std::to_string(status) : statusLine;
    } else {
      outcome = TransferOutcome::Success;
    }
  } else {
    // A denied FTP login is thus ErrorStatus, while a failed connect is TransportFailure.
    outcome = (kind == TransferKind::Ftp && IsFtpRefusal(result)) ? TransferOutcome::ErrorStatus
                                                                  : TransferOutcome::TransportFailure;
    error = errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(result));
  }
  done = true;
  Release();
}

// On false the state has already failed and is done, so a later Start ignores it. libcurl keeps
// the raw address of s and of its error buffer, so the state must not move while the handle
// exists.
bool Prepare(TransferState& s, const std::string& url, TransferKind kind) {
  Poller::Get();  // libcurl's global set-up comes first
  s.kind = kind;
  s.easy = curl_easy_init();
  if (!s.easy) {
    Fail(s, "could not make a request");
    return false;
  }
  CURL* e = s.easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, s.errorBuffer);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &s);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &s);
  curl_easy_setopt(e, CURLOPT_READFUNCTION, &OnRead);
  curl_easy_setopt(e, CURLOPT_READDATA, &s);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, &s);
  // Progress calls are off by default; without this OnProgress would never run.
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  if (kind == TransferKind::Http) {
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps a redirect from leading to another scheme such as file or ftp.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  } else {
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    // With the next option, gives each FTP request its own connection, so no login or working
    // directory carries over from an earlier one.
    curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
    // Binary mode; a text transfer could change line ends.
    curl_easy_setopt(e, CURLOPT_TRANSFERTEXT, 0L);
  }
  return true;
}

void Start(const std::shared_ptr<TransferState>& s) {
  if (s->done) return;
  Poller::Get().Add(s);
}

// The caller needs its own reference to the state, because Remove drops the one in running_.
// Detaching from the multi handle has to come before Release cleans up the easy handle.
void Fail(TransferState& s, std::string why) {
  if (s.done) return;
  Poller::Get().Remove(s);
  s.outcome = TransferOutcome::TransportFailure;
  s.error = std::move(why);
  s.done = true;
  s.Release();
}

}  // namespace detail

namespace {
const std::string kEmpty;
const std::vector<std::uint8_t> kNoBytes;
const HeaderList kNoHeaders;
}  // namespace

bool Transfer::isDone() const { return state_ && state_->done; }

// Not the opposite of isDone: without a state both are false, so a wait on an empty Transfer ends
// at once.
bool Transfer::keepWaiting() const { return state_ && !state_->done; }

// 50 of 200 bytes gives 0.25, and 200 of 200 gives 0.99 until the state is done. An unknown total
// is 0 and yields 0; a failed request also reports 1.
float Transfer::progress() const {
  if (!state_) return 0.0f;
  if (state_->done) return 1.0f;
  const auto& s = *state_;
  double fraction = 0.0;
  if (s.uploading && s.ulTotal > 0) {
    fraction = static_cast<double>(s.ulNow) / static_cast<double>(s.ulTotal);
  } else if (s.dlTotal > 0) {
    fraction = static_cast<double>(s.dlNow) / static_cast<double>(s.dlTotal);
  }
  // 1 means done: a request whose bytes all arrived is not over until libcurl
  // has finished it.
  return static_cast<float>(std::clamp(fraction, 0.0, 0.99));
}

TransferOutcome Transfer::outcome() const { return state_ ? state_->outcome : TransferOutcome::Pending; }

long Transfer::status() const { return state_ ? state_->status : 0; }

const std::string& Transfer::error() const { return state_ ? state_->error : kEmpty; }

// While the request runs this is the part received so far, and a later Poll may reallocate it.
const std::vector<std::uint8_t>& Transfer::bytes() const { return state_ ? state_->body : kNoBytes; }

std::string Transfer::text() const {
  const auto& b = bytes();
  return std::string(b.begin(), b.end());
}

// Searches from the back, so the last of several equal names wins; letter case is ignored.
std::optional<std::string> Transfer::header(std::string_view name) const {
  if (!state_) return std::nullopt;
  const auto& list = state_->replyHeaders;
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (detail::SameName(it->first, name)) return it->second;
  return std::nullopt;
}

const HeaderList& Transfer::headers() const { return state_ ? state_->replyHeaders : kNoHeaders; }

void Transfer::Abort() {
  if (state_) detail::Fail(*state_, "aborted");
}

std::size_t Transfer::InFlight() { return detail::Poller::Get().InFlight(); }

void Transfer::AbortAll() { detail::Poller::Get().AbortAll(); }

}  // namespace platform
