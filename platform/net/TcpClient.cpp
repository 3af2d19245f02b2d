#include "platform/net/TcpClient.h"

#include <algorithm>
#include <asio.hpp>
#include <atomic>
#include <cstring>
#include <exception>
#include <future>
#include <mutex>
#include <span>
#include <thread>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/net/NetThread.h"

namespace platform {

namespace {

using asio::ip::tcp;

TcpStatus StatusOf(const std::error_code& ec) {
  if (!ec) return TcpStatus::Ok;
  if (ec == asio::error::eof) return TcpStatus::Closed;
  if (ec == asio::error::operation_aborted || ec == asio::error::bad_descriptor) return TcpStatus::Aborted;
  if (ec == asio::error::connection_refused) return TcpStatus::Refused;
  if (ec == asio::error::timed_out) return TcpStatus::TimedOut;
  if (ec == asio::error::host_unreachable || ec == asio::error::network_unreachable) return TcpStatus::Unreachable;
  return TcpStatus::Error;
}

IpAddress ToIpAddress(const asio::ip::address& a) {
  return IpAddress{a.to_string(), a.is_v6() ? IpFamily::V6 : IpFamily::V4};
}

// A view of a connection's gather list as a buffer sequence: the write
// operation copies its buffer sequence, and copying the view allocates nothing.
struct GatherView {
  using value_type = asio::const_buffer;
  using const_iterator = const asio::const_buffer*;
  const asio::const_buffer* first;
  const asio::const_buffer* last;
  const_iterator begin() const { return first; }
  const_iterator end() const { return last; }
};

}  // namespace

const char* ToString(TcpStatus status) {
  switch (status) {
    case TcpStatus::Ok: return "ok";
    case TcpStatus::Refused: return "connection refused";
    case TcpStatus::TimedOut: return "timed out";
    case TcpStatus::ResolveFailed: return "name resolution failed";
    case TcpStatus::Unreachable: return "unreachable";
    case TcpStatus::Closed: return "closed by peer";
    case TcpStatus::Aborted: return "aborted";
    case TcpStatus::Error: return "socket error";
  }
  return "socket error";
}

// One socket: the state of one generation. Touched only on the network thread.
struct PendingWrite {
  std::vector<std::uint8_t> bytes;
  std::size_t length = 0;
  TcpClient::WriteHandler done;
  bool copied = false;  // copied writes, appended to while it is the last one queued
};

struct TcpConn {

  TcpConn(asio::io_context& io, std::uint64_t gen) : socket(io), timer(io), resolver(io), generation(gen) {}

  tcp::socket socket;
  asio::steady_timer timer;
  tcp::resolver resolver;
  std::uint64_t generation;
  bool connecting = false;
  bool timedOut = false;
  bool reading = false;
  bool writing = false;
  bool failed = false;  // a read or write failed, or the socket was closed
  std::vector<PendingWrite> writes;    // queued behind the write in flight
  std::vector<PendingWrite> inFlight;  // the write in flight, gathered
  std::vector<asio::const_buffer> gather;
  std::vector<std::uint8_t> readBuffer = std::vector<std::uint8_t>(TcpClient::kMaxRead);
};

struct TcpClient::Impl : std::enable_shared_from_this<TcpClient::Impl> {
  explicit Impl(asio::io_context& context) : io(context) {}

  asio::io_context& io;
  std::recursive_mutex callbackMutex;  // held while a user callback runs
  bool dead = false;                   // guarded by callbackMutex
  std::atomic<std::uint64_t> generation{0};
  std::atomic<bool> connected{false};
  std::shared_ptr<TcpConn> current;  // network thread only

  // Writes handed over by other threads. The network thread is told (one
  // post) only when it is idle: while it is writing it takes what was queued
  // when each write completes.
  std::mutex outLock;
  std::vector<PendingWrite> outgoing;  // guarded by outLock
  bool pumping = false;                // guarded by outLock
  std::vector<PendingWrite> taken;     // network thread only

  // Copied writes share buffers of this size (a larger one gets a buffer of
  // its own size).
  static constexpr std::size_t kCopiedBytes = 64 * 1024;
  TcpClient::WriteHandler copiedFailed;  // guarded by callbackMutex

  // Written buffers, kept for the next writes up to a bound on their bytes.
  static constexpr std::size_t kPoolBytes = 2 * 1024 * 1024;
  std::mutex poolLock;
  std::vector<std::vector<std::uint8_t>> pool;  // guarded by poolLock
  std::size_t pooledBytes = 0;                  // guarded by poolLock

  // Keeps the buffers of finished writes (all under one lock), as many as the bound allows.
  void Recycle(std::span<PendingWrite> done) {
    std::lock_guard lock(poolLock);
    for (PendingWrite& w : done) {
      if (w.bytes.empty() || pooledBytes + w.bytes.size() > kPoolBytes) continue;
      pooledBytes += w.bytes.size();
      pool.push_back(std::move(w.bytes));
    }
  }

  std::vector<std::uint8_t> Reuse() {
    std::lock_guard lock(poolLock);
    if (pool.empty()) return {};
    std::vector<std::uint8_t> v = std::move(pool.back());
    pool.pop_back();
    pooledBytes -= v.size();
    return v;
  }

  // Runs a user callback unless the client is gone; a throwing callback is
  // reported and does not take the network thread down.
  template <class F>
  void Deliver(F&& f) {
    std::lock_guard lock(callbackMutex);
    if (dead) return;
    try {
      f();
    } catch (const std::exception& e) {
      Log::Error(std::string("tcp: a completion callback threw: ") + e.what());
    } catch (...) {
      Log::Error("tcp: a completion callback threw");
    }
  }

  bool IsCurrent(const std::shared_ptr<TcpConn>& c) const { return current == c; }

  void MarkDown(const std::shared_ptr<TcpConn>& c) {
    c->failed = true;
    if (IsCurrent(c)) connected = false;
  }

  static void CloseSocket(TcpConn& c) {
    std::error_code ec;
    c.timer.cancel();
    c.resolver.cancel();
    if (c.socket.is_open()) {
      c.socket.shutdown(tcp::socket::shutdown_both, ec);
      c.socket.close(ec);
    }
  }

  void StartConnect(std::uint64_t gen, std::string host, std::uint16_t port, std::chrono::milliseconds timeout,
                    ConnectHandler done) {
    if (current && current->generation > gen) {
      // A newer connect was asked for before this one ran.
      TcpConnectResult r{gen, TcpStatus::Aborted, "replaced by a newer connect", {}};
      if (done) Deliver([&] { done(r); });
      return;
    }
    if (current) {
      CloseSocket(*current);
      current->failed = true;
    }
    connected = false;
    auto conn = std::make_shared<TcpConn>(io, gen);
    current = conn;
    conn->connecting = true;

    auto self = shared_from_this();
    conn->timer.expires_after(timeout);
    conn->timer.async_wait([self, conn](const std::error_code& ec) {
      if (ec || !conn->connecting) return;
      conn->timedOut = true;
      std::error_code ignored;
      conn->resolver.cancel();
      conn->socket.close(ignored);
    });

    IpAddress literal;
    if (ParseLiteral(host, literal)) {
      std::error_code ec;
      auto address = asio::ip::make_address(literal.text, ec);
      std::vector<tcp::endpoint> endpoints{tcp::endpoint(address, port)};
      ConnectTo(conn, std::move(endpoints), std::move(done));
      return;
    }
    conn->resolver.async_resolve(
        host, std::to_string(port), tcp::resolver::numeric_service,
        [self, conn, done = std::move(done)](const std::error_code& ec, tcp::resolver::results_type results) mutable {
          std::vector<tcp::endpoint> endpoints;
          if (!ec)
            for (const auto& entry : results) endpoints.push_back(entry.endpoint());
          if (endpoints.empty()) {
            TcpStatus status = conn->timedOut ? TcpStatus::TimedOut
                               : (ec == asio::error::operation_aborted) ? TcpStatus::Aborted
                                                                        : TcpStatus::ResolveFailed;
            self->FinishConnect(conn, status, ec ? ec.message() : "no address", {}, done);
            return;
          }
          self->ConnectTo(conn, std::move(endpoints), std::move(done));
        });
  }

  void ConnectTo(const std::shared_ptr<TcpConn>& conn, std::vector<tcp::endpoint> endpoints, ConnectHandler done) {
    if (conn->timedOut || conn->failed) {
      FinishConnect(conn, conn->timedOut ? TcpStatus::TimedOut : TcpStatus::Aborted, "", {}, done);
      return;
    }
    auto self = shared_from_this();
    auto list = std::make_shared<std::vector<tcp::endpoint>>(std::move(endpoints));
    asio::async_connect(conn->socket, *list,
                        [self, conn, list, done = std::move(done)](const std::error_code& ec, const tcp::endpoint& ep) {
                          TcpStatus status = StatusOf(ec);
                          if (conn->timedOut && status != TcpStatus::Ok) status = TcpStatus::TimedOut;
                          if (conn->failed && status == TcpStatus::Ok) status = TcpStatus::Aborted;
                          IpAddress address = status == TcpStatus::Ok ? ToIpAddress(ep.address()) : IpAddress{};
                          self->FinishConnect(conn, status, ec ? ec.message() : "", std::move(address), done);
                        });
  }

  void FinishConnect(const std::shared_ptr<TcpConn>& conn, TcpStatus status, std::string message, IpAddress address,
                     const ConnectHandler& done) {
    conn->connecting = false;
    conn->timer.cancel();
    if (status == TcpStatus::Ok && IsCurrent(conn)) {
      // Writes are gathered here already; the stack must not hold them back
      // waiting for acknowledgements.
      std::error_code ignored;
      conn->socket.set_option(tcp::no_delay(true), ignored);
      connected = true;
    } else {
      if (status == TcpStatus::Ok) status = TcpStatus::Aborted;
      std::error_code ignored;
      conn->socket.close(ignored);
      conn->failed = true;
    }
    // A connect the deadline closed completes as aborted; it is reported as what it was.
    if (status == TcpStatus::TimedOut || (message.empty() && status != TcpStatus::Ok)) message = ToString(status);
    TcpConnectResult r{conn->generation, status, std::move(message), std::move(address)};
    if (done) Deliver([&] { done(r); });
  }

  void StartRead(ReadHandler handler) {
    auto conn = current;
    if (!conn || conn->failed || conn->connecting || !conn->socket.is_open() || conn->reading) {
      TcpReadResult r;
      r.generation = conn ? conn->generation : 0;
      r.status = (conn && conn->reading) ? TcpStatus::Error : TcpStatus::Aborted;
      r.message = (conn && conn->reading) ? "a read is already pending" : "not connected";
      if (handler) Deliver([&] { handler(r); });
      return;
    }
    conn->reading = true;
    auto self = shared_from_this();
    conn->socket.async_read_some(asio::buffer(conn->readBuffer),
                                 [self, conn, handler = std::move(handler)](const std::error_code& ec, std::size_t n) {
                                   conn->reading = false;
                                   TcpReadResult r;
                                   r.generation = conn->generation;
                                   if (!ec && n == 0) {
                                     r.status = TcpStatus::Closed;
                                   } else {
                                     r.status = StatusOf(ec);
                                   }
                                   if (r.status == TcpStatus::Ok) {
                                     r.data = conn->readBuffer.data();
                                     r.size = n;
                                   } else {
                                     r.message = ec ? ec.message() : ToString(r.status);
                                     self->MarkDown(conn);
                                   }
                                   if (handler) self->Deliver([&] { handler(r); });
                                 });
  }

  void Queue(PendingWrite&& w) {
    bool post = false;
    {
      std::lock_guard lock(outLock);
      outgoing.push_back(std::move(w));
      post = !std::exchange(pumping, true);
    }
    if (post) PostPump();
  }

  void PostPump() {
    auto self = shared_from_this();
    asio::post(io, [self] { self->Pump(); });
  }

  static bool Usable(const TcpConn& c) { return !c.failed && !c.connecting && c.socket.is_open(); }

  // Tells each write of the list its outcome (`written` its length on
  // success), then keeps their buffers and empties the list.
  // Copied writes have no handler each: a failure among them is told once to
  // the handler set for them.
  void Complete(std::vector<PendingWrite>& list, TcpStatus status, const std::string& message, std::uint64_t gen) {
    bool copied = false;
    for (PendingWrite& w : list) {
      copied |= w.copied;
      if (!w.done) continue;
      const TcpWriteResult r{gen, status, message, status == TcpStatus::Ok ? w.length : 0};
      Deliver([&] { w.done(r); });
    }
    if (copied && status != TcpStatus::Ok) {
      const TcpWriteResult r{gen, status, message, 0};
      Deliver([&] {
        if (copiedFailed) copiedFailed(r);
      });
    }
    Recycle(list);
    list.clear();
  }

  // Network thread: moves the handed-over writes to the current socket and
  // keeps it writing; goes idle when nothing is queued or being written.
  void Pump() {
    for (;;) {
      auto conn = current;
      if (conn && !conn->writing && !conn->writes.empty()) WriteNext(conn);
      {
        std::lock_guard lock(outLock);
        taken.swap(outgoing);
        if (taken.empty()) {
          if (!conn || !conn->writing) pumping = false;
          return;
        }
      }
      if (conn && Usable(*conn)) {
        for (PendingWrite& w : taken) conn->writes.push_back(std::move(w));
        taken.clear();
      } else {
        Complete(taken, TcpStatus::Aborted, "not connected", conn ? conn->generation : 0);
      }
    }
  }

  // Writes everything queued on the socket in one gathered write.
  void WriteNext(const std::shared_ptr<TcpConn>& conn) {
    conn->writing = true;
    conn->inFlight.swap(conn->writes);
    conn->gather.clear();
    for (const PendingWrite& w : conn->inFlight) conn->gather.emplace_back(w.bytes.data(), w.length);
    auto self = shared_from_this();
    const GatherView view{conn->gather.data(), conn->gather.data() + conn->gather.size()};
    asio::async_write(conn->socket, view, [self, conn](const std::error_code& ec, std::size_t) {
      const TcpStatus status = StatusOf(ec);
      if (status != TcpStatus::Ok) self->MarkDown(conn);
      const std::string message = ec ? ec.message() : "";
      self->Complete(conn->inFlight, status, message, conn->generation);
      // The stream is broken: what is still queued cannot go out.
      if (status != TcpStatus::Ok) self->Complete(conn->writes, status, message, conn->generation);
      conn->writing = false;
      self->Pump();
    });
  }
};

TcpClient::TcpClient() : impl_(std::make_shared<Impl>(NetThread::Context())) {}

TcpClient::~TcpClient() {
  {
    std::lock_guard lock(impl_->callbackMutex);
    impl_->dead = true;
  }
  auto impl = impl_;
  asio::post(impl->io, [impl] {
    if (impl->current) {
      Impl::CloseSocket(*impl->current);
      impl->current->failed = true;
    }
  });
}

bool TcpClient::ParseLiteral(std::string_view host, IpAddress& out) {
  std::string text(host);
  // A bracketed IPv6 literal as written in URLs.
  if (text.size() > 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
  std::error_code ec;
  auto address = asio::ip::make_address(text, ec);
  if (ec) return false;
  out = ToIpAddress(address);
  return true;
}

std::vector<IpAddress> TcpClient::Resolve(std::string_view host) {
  IpAddress literal;
  if (ParseLiteral(host, literal)) return {literal};
  asio::io_context local;
  tcp::resolver resolver(local);
  std::error_code ec;
  auto results = resolver.resolve(std::string(host), "", ec);
  std::vector<IpAddress> out;
  if (ec) return out;
  for (const auto& entry : results) {
    IpAddress a = ToIpAddress(entry.endpoint().address());
    bool seen = false;
    for (const auto& b : out) seen = seen || b.text == a.text;
    if (!seen) out.push_back(std::move(a));
  }
  return out;
}

TcpConnectResult TcpClient::Connect(std::string_view host, std::uint16_t port, std::chrono::milliseconds timeout) {
  if (NetThread::IsCurrent()) {
    return TcpConnectResult{generation(), TcpStatus::Error, "a blocking connect cannot run on the network thread", {}};
  }
  auto promise = std::make_shared<std::promise<TcpConnectResult>>();
  auto future = promise->get_future();
  std::uint64_t gen = ConnectAsync(host, port, timeout, [promise](const TcpConnectResult& r) { promise->set_value(r); });
  // The connect's own timer ends it by the deadline; the margin only guards
  // against a network thread that stopped answering.
  if (future.wait_for(timeout + std::chrono::seconds(5)) != std::future_status::ready) {
    Close();
    return TcpConnectResult{gen, TcpStatus::TimedOut, ToString(TcpStatus::TimedOut), {}};
  }
  return future.get();
}

std::uint64_t TcpClient::ConnectAsync(std::string_view host, std::uint16_t port, std::chrono::milliseconds timeout,
                                      ConnectHandler done) {
  std::uint64_t gen = ++impl_->generation;
  impl_->connected = false;
  auto impl = impl_;
  asio::post(impl->io, [impl, gen, h = std::string(host), port, timeout, done = std::move(done)]() mutable {
    impl->StartConnect(gen, std::move(h), port, timeout, std::move(done));
  });
  return gen;
}

void TcpClient::AsyncRead(ReadHandler handler) {
  auto impl = impl_;
  asio::post(impl->io, [impl, handler = std::move(handler)]() mutable { impl->StartRead(std::move(handler)); });
}

void TcpClient::AsyncWrite(std::vector<std::uint8_t> bytes, WriteHandler done) {
  const std::size_t length = bytes.size();
  AsyncWrite(std::move(bytes), length, std::move(done));
}

void TcpClient::AsyncWrite(std::vector<std::uint8_t> buffer, std::size_t length, WriteHandler done) {
  if (length > buffer.size()) length = buffer.size();
  impl_->Queue(PendingWrite{std::move(buffer), length, std::move(done)});
}

std::vector<std::uint8_t> TcpClient::TakeWriteBuffer(std::size_t size) {
  std::vector<std::uint8_t> v = impl_->Reuse();
  // Buffers keep their size in the pool, so only growth is ever filled.
  if (v.size() < size) v.resize(size);
  return v;
}

void TcpClient::Write(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return;
  Impl& impl = *impl_;
  bool post = false;
  {
    std::lock_guard lock(impl.outLock);
    if (impl.outgoing.empty() || !impl.outgoing.back().copied ||
        impl.outgoing.back().bytes.size() - impl.outgoing.back().length < bytes.size()) {
      std::vector<std::uint8_t> buffer = impl.Reuse();
      const std::size_t want = std::max(bytes.size(), Impl::kCopiedBytes);
      if (buffer.size() < want) buffer.resize(want);
      impl.outgoing.push_back(PendingWrite{std::move(buffer), 0, {}, true});
    }
    PendingWrite& w = impl.outgoing.back();
    std::memcpy(w.bytes.data() + w.length, bytes.data(), bytes.size());
    w.length += bytes.size();
    post = !std::exchange(impl.pumping, true);
  }
  if (post) impl.PostPump();
}

void TcpClient::OnCopiedWriteFailed(WriteHandler failed) {
  std::lock_guard lock(impl_->callbackMutex);
  impl_->copiedFailed = std::move(failed);
}

void TcpClient::Shutdown() {
  impl_->connected = false;
  auto impl = impl_;
  asio::post(impl->io, [impl] {
    impl->connected = false;
    if (!impl->current || !impl->current->socket.is_open()) return;
    std::error_code ec;
    impl->current->socket.shutdown(tcp::socket::shutdown_both, ec);
  });
}

void TcpClient::Close() {
  impl_->connected = false;
  auto impl = impl_;
  asio::post(impl->io, [impl] {
    impl->connected = false;
    if (!impl->current) return;
    Impl::CloseSocket(*impl->current);
    impl->current->failed = true;
  });
}

std::uint64_t TcpClient::generation() const { return impl_->generation; }

bool TcpClient::connected() const { return impl_->connected; }

}  // namespace platform
