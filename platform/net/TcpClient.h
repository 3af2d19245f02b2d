#pragma once
// A TCP connection whose completions run on one background network thread
// shared by every TcpClient of the process.
//
//   platform::TcpClient tcp;
//   auto r = tcp.Connect("127.0.0.1", 7000, std::chrono::seconds(6));
//   if (r) tcp.AsyncRead([](const platform::TcpReadResult& rd) { ... });
//   tcp.AsyncWrite(frameBytes, {});
//
// Every connect starts a new generation of the connection. Each completion
// carries the generation of the socket it belongs to, so a late completion of a
// replaced socket can be told from one of the current socket.
//
// The API may be called from any thread, including from inside a completion
// callback, except the blocking Connect (never from the network thread).
// Callbacks never run after the TcpClient is destroyed.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class IpFamily : std::uint8_t { V4, V6 };

struct IpAddress {
  std::string text;  // numeric form, e.g. "127.0.0.1" or "::1"
  IpFamily family = IpFamily::V4;
};

enum class TcpStatus : std::uint8_t {
  Ok,
  Refused,         // the peer answered with a reset (closed port)
  TimedOut,        // no answer before the deadline
  ResolveFailed,   // the host is no IP literal and name resolution found nothing
  Unreachable,     // no route to the host or network
  Closed,          // the peer closed the stream (a read of 0 bytes)
  Aborted,         // the socket was closed or replaced while the operation ran
  Error,           // any other socket error; see the message
};

const char* ToString(TcpStatus status);

struct TcpConnectResult {
  std::uint64_t generation = 0;
  TcpStatus status = TcpStatus::Error;
  std::string message;
  IpAddress address;  // the address connected to (valid when status is Ok)
  explicit operator bool() const { return status == TcpStatus::Ok; }
};

struct TcpReadResult {
  std::uint64_t generation = 0;
  TcpStatus status = TcpStatus::Error;  // Ok with 1 to kMaxRead bytes, else no bytes
  std::string message;
  const std::uint8_t* data = nullptr;  // valid only during the callback
  std::size_t size = 0;
  // The next read lands right after this one's data, in the same memory, and
  // this data, with that of the kept reads right before it, stays unchanged
  // until the next read's callback ends: a run of kept reads and the read
  // after it are one run of memory.
  bool keptForNext = false;
};

struct TcpWriteResult {
  std::uint64_t generation = 0;
  TcpStatus status = TcpStatus::Error;
  std::string message;
  std::size_t written = 0;
};

class TcpClient {
 public:
  // The most one read delivers.
  static constexpr std::size_t kMaxRead = 32768;

  using ConnectHandler = std::function<void(const TcpConnectResult&)>;
  using ReadHandler = std::function<void(const TcpReadResult&)>;
  using WriteHandler = std::function<void(const TcpWriteResult&)>;

  TcpClient();
  ~TcpClient();
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  // Parses an IPv4 or IPv6 literal; false when `host` is none.
  static bool ParseLiteral(std::string_view host, IpAddress& out);
  // The host itself when it is an IP literal, else every address DNS gives for
  // it, IPv4 and IPv6, in the resolver's order. Blocks for the lookup; empty on
  // failure.
  static std::vector<IpAddress> Resolve(std::string_view host);

  // Closes the current socket (its pending operations complete with Aborted
  // under the old generation) and connects a new one to `host`, tried as an IP
  // literal first and resolved otherwise; the addresses are tried in order
  // until one connects or the deadline passes. Blocks the caller until the
  // outcome is known, at most about `timeout`.
  TcpConnectResult Connect(std::string_view host, std::uint16_t port, std::chrono::milliseconds timeout);
  // The same without blocking; `done` runs on the network thread. Returns the
  // generation of the new connection.
  std::uint64_t ConnectAsync(std::string_view host, std::uint16_t port, std::chrono::milliseconds timeout,
                             ConnectHandler done);

  // Starts one read of up to kMaxRead bytes on the current socket. Read again
  // from the handler to keep reading; one read at a time.
  void AsyncRead(ReadHandler handler);
  // Queues the whole buffer for writing; writes go out in the order queued,
  // each completely. Everything queued while the network thread is busy goes
  // out together, gathered into one system call. `done` may be empty.
  void AsyncWrite(std::vector<std::uint8_t> bytes, WriteHandler done);
  // The same for the first `length` bytes of `buffer`, which is recycled into
  // the client's buffer pool once written.
  void AsyncWrite(std::vector<std::uint8_t> buffer, std::size_t length, WriteHandler done);
  // A buffer of at least `size` bytes (contents undefined) from the pool of
  // written buffers, for the next AsyncWrite: no allocation or zero fill per
  // write once the pool holds buffers of the sizes written.
  std::vector<std::uint8_t> TakeWriteBuffer(std::size_t size);

  // Queues a copy of the bytes, appended to the client's current write
  // buffer: small writes cost no buffer, allocation or post of their own (the
  // network thread is told only when it is idle, and takes everything
  // appended meanwhile in one system call). Senders append under a lock of
  // their own that the network thread never takes, so a write neither waits
  // for the network thread nor wakes it. They go out after everything queued
  // before. A failure of such a write goes to the handler set by
  // OnCopiedWriteFailed.
  void Write(std::span<const std::uint8_t> bytes);
  // The same for bytes made in place: `fill` is given room for `most` bytes
  // in the client's write buffer, writes the bytes there and returns how many
  // it wrote (at most `most`; 0 queues nothing). Fills of concurrent calls
  // never overlap. A fill that throws queues nothing; the exception passes on.
  template <class Fill>
  void Write(std::size_t most, Fill&& fill) {
    WriteFilled(most, &fill, [](void* f, std::uint8_t* out) { return (*static_cast<Fill*>(f))(out); });
  }
  // Sets the handler told (on the network thread) when copied writes could
  // not be written: the socket failed, was closed or was never connected.
  void OnCopiedWriteFailed(WriteHandler failed);

  // Shuts the current socket down in both directions (pending reads end).
  void Shutdown();
  // Closes the current socket; its pending operations complete with Aborted.
  void Close();

  // The generation of the current socket (0 before the first connect).
  std::uint64_t generation() const;
  // True from a successful connect until the socket is closed, fails, or the
  // peer closes it.
  bool connected() const;

 private:
  using FillFunction = std::size_t (*)(void* fill, std::uint8_t* out);
  void WriteFilled(std::size_t most, void* fill, FillFunction call);

  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace platform
