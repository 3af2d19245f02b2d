#pragma once
// A transfer of the HTTP or FTP client: a handle to one request that the main
// thread advances once per frame (an Update hook polls the libcurl multi
// interface; there is no thread of its own). Copies of a handle share the
// request. A request runs to its end even when every handle is gone.
//
// A routine can wait on it:   co_await request;   (it has keepWaiting()).
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class TransferOutcome : std::uint8_t {
  Pending,           // still running
  TransportFailure,  // no answer: no connection, no name resolution, broken transfer, aborted
  ErrorStatus,       // the server answered with an error (HTTP status >= 400, an FTP refusal)
  Success,
};

using HeaderList = std::vector<std::pair<std::string, std::string>>;

namespace detail {
struct TransferState;
}

class Transfer {
 public:
  Transfer() = default;
  explicit Transfer(std::shared_ptr<detail::TransferState> state) : state_(std::move(state)) {}

  bool valid() const { return static_cast<bool>(state_); }
  bool isDone() const;
  // True while the request runs.
  bool keepWaiting() const;
  // 0 to 1; below 1 while the request runs and 1 once it is done, whatever
  // the outcome.
  float progress() const;
  TransferOutcome outcome() const;
  bool succeeded() const { return outcome() == TransferOutcome::Success; }
  // The HTTP status or the last FTP reply code; 0 when the server never answered.
  long status() const;
  // Empty on success; the transport error, or the status line of an error status.
  const std::string& error() const;
  // The reply body.
  const std::vector<std::uint8_t>& bytes() const;
  std::string text() const;
  // A reply header by name, compared without case; the last one when repeated.
  std::optional<std::string> header(std::string_view name) const;
  const HeaderList& headers() const;
  // Ends a running request as a transport failure ("aborted").
  void Abort();

  // Requests in flight, and ending them all (tests, application quit).
  static std::size_t InFlight();
  static void AbortAll();

 protected:
  std::shared_ptr<detail::TransferState> state_;
};

}  // namespace platform
