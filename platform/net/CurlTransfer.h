#pragma once
// Internal to platform_net: the state of one libcurl transfer and the poller
// that drives every transfer through one multi handle from an Update hook.

#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/Transfer.h"

namespace platform::detail {

enum class TransferKind : std::uint8_t { Http, Ftp };

struct TransferState {
  TransferState();
  ~TransferState();
  TransferState(const TransferState&) = delete;
  TransferState& operator=(const TransferState&) = delete;

  CURL* easy = nullptr;
  TransferKind kind = TransferKind::Http;
  curl_slist* requestHeaders = nullptr;
  curl_slist* quote = nullptr;
  curl_mime* mime = nullptr;

  // Upload source of an FTP STOR.
  std::vector<std::uint8_t> upload;
  std::size_t uploadAt = 0;
  bool uploading = false;

  // Progress as libcurl reports it.
  curl_off_t dlNow = 0, dlTotal = 0, ulNow = 0, ulTotal = 0;

  bool done = false;
  TransferOutcome outcome = TransferOutcome::Pending;
  long status = 0;
  std::string error;
  std::string statusLine;
  std::vector<std::uint8_t> body;
  HeaderList replyHeaders;
  std::int64_t contentLength = -1;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // Turns the curl result into the outcome and releases the easy handle.
  void Finish(CURLcode result);
  void Release();
};

// Makes an easy handle with the settings every transfer shares (callbacks,
// progress, error buffer) and the URL; false (and the state finished as a
// transport failure) when libcurl cannot make one.
bool Prepare(TransferState& s, const std::string& url, TransferKind kind);
// Adds the prepared transfer to the multi handle; it advances from the next
// Update hook on.
void Start(const std::shared_ptr<TransferState>& s);
// Ends a transfer right away with a transport failure carrying `why`.
void Fail(TransferState& s, std::string why);

}  // namespace platform::detail
