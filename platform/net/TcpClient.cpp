#include "platform/net/TcpClient.h"

#include <algorithm>
#include <asio.hpp>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <deque>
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

// The bytes queued for writing, in the order queued, are a list of chunks:
// senders append to the last one under the client's append lock, and the
// network thread takes from the first ones without any lock. `committed`
// tells the network thread how many of a chunk's bytes are complete; `next`,
// set once the senders moved on to a newer chunk, that no more will come.
//
// Who touches a chunk, and when:
// - A sender touches only the last chunk (`Impl::tail`), and only under the
//   append lock: it writes bytes past `committed`, then stores the new count
//   (release). A chunk stops being the last when a sender stores its `next`
//   (release, under the lock); from then on no sender reads or writes it. A
//   chunk linked in is either new and empty or, for a pooled write, complete
//   with its successor already set, so it is never the last.
// - The network thread reads a chunk's bytes below `committed` (acquire)
//   and moves past it once `next` is set (acquire: its count is then final
//   and every sender's write into it happened before).
// - Only the network thread frees or reuses a chunk, and only once it moved
//   past it (no sender can reach it any more) and no write in flight holds
//   its bytes (`uses`). A reused chunk goes back to a sender through the pool
//   lock, which orders its reset before the sender's first touch.
struct WriteChunk {
  std::vector<std::uint8_t> bytes;        // its room is bytes.size()
  std::size_t filled = 0;                 // senders only (append lock)
  std::atomic<std::size_t> committed{0};  // stored by senders, loaded by the network thread
  std::atomic<WriteChunk*> next{nullptr};
  // A pooled write: a buffer of its own, complete when queued, with its handler.
  bool pooled = false;
  TcpClient::WriteHandler done;
  // Network thread only.
  std::size_t taken = 0;  // bytes handed to writes
  int uses = 0;           // writes in flight that hold some of its bytes
};

// One gathered write: its bytes, the chunks they lie in, and the handlers of
// the pooled writes it carries (with their lengths).
struct WriteBatch {
  std::vector<asio::const_buffer> gather;
  std::vector<WriteChunk*> chunks;
  std::vector<std::pair<TcpClient::WriteHandler, std::size_t>> handlers;
  bool copied = false;  // holds copied bytes
  bool empty() const { return chunks.empty() && handlers.empty(); }
  void clear() {
    gather.clear();
    chunks.clear();
    handlers.clear();
    copied = false;
  }
};

// One socket: the state of one generation. Touched only on the network thread.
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
  WriteBatch inFlight;  // the write in flight
  // Room for two of the largest reads. Each read lands right after the last
  // one while a whole largest read still fits, so that a reader may treat
  // consecutive reads as one run of memory (TcpReadResult::keptForNext).
  std::vector<std::uint8_t> readBuffer = std::vector<std::uint8_t>(2 * TcpClient::kMaxRead);
  std::size_t readEnd = 0;  // where the last read ended

  // Whether the next read lands right after the last one.
  bool NextReadFollows() const { return readEnd > 0 && readEnd + TcpClient::kMaxRead <= readBuffer.size(); }
};

struct TcpClient::Impl : std::enable_shared_from_this<TcpClient::Impl> {
  explicit Impl(asio::io_context& context) : io(context) {}

  asio::io_context& io;
  std::recursive_mutex callbackMutex;  // held while a user callback runs
  bool dead = false;                   // guarded by callbackMutex
  std::atomic<std::uint64_t> generation{0};
  std::atomic<bool> connected{false};
  std::shared_ptr<TcpConn> current;  // network thread only

  // The write queue (see WriteChunk). The network thread is told (one post)
  // only when it is idle: while it is writing it takes what was appended
  // when each write completes.
  std::mutex appendLock;                 // senders only
  WriteChunk* tail = new WriteChunk();   // guarded by appendLock
  WriteChunk* head = tail;               // network thread only
  std::deque<WriteChunk*> passed;        // network thread: chunks moved past, until their writes end
  std::atomic<bool> pumping{false};
  WriteBatch dropped;                    // network thread: what is taken while there is no socket

  // Copied writes share chunks of this size (a larger one gets a chunk of
  // its own size).
  static constexpr std::size_t kCopiedBytes = 64 * 1024;
  TcpClient::WriteHandler copiedFailed;  // guarded by callbackMutex

  // Written buffers and chunks, kept for the next writes up to a bound on their bytes.
  static constexpr std::size_t kPoolBytes = 2 * 1024 * 1024;
  std::mutex poolLock;
  std::vector<std::vector<std::uint8_t>> pool;  // guarded by poolLock
  std::vector<WriteChunk*> freeChunks;          // guarded by poolLock
  std::size_t pooledBytes = 0;                  // guarded by poolLock

  ~Impl() {
    for (WriteChunk* c : passed) delete c;
    for (WriteChunk* c = head; c != nullptr;) {
      WriteChunk* next = c->next.load();
      delete c;
      c = next;
    }
    for (WriteChunk* c : freeChunks) delete c;
  }

  // Network thread: keeps a finished chunk's room for the next writes, or
  // frees it.
  void Recycle(WriteChunk* c) {
    {
      std::lock_guard lock(poolLock);
      const std::size_t size = c->bytes.size();
      if (c->pooled) {
        if (size > 0 && pooledBytes + size <= kPoolBytes) {
          pooledBytes += size;
          pool.push_back(std::move(c->bytes));
        }
      } else if (size >= kCopiedBytes && pooledBytes + size <= kPoolBytes) {
        c->filled = 0;
        c->committed.store(0, std::memory_order_relaxed);
        c->next.store(nullptr, std::memory_order_relaxed);
        c->taken = 0;
        c->uses = 0;
        pooledBytes += size;
        freeChunks.push_back(c);
        return;
      }
    }
    delete c;
  }

  // Frees the chunks moved past whose bytes are no longer in flight, oldest first.
  void RetireIdle() {
    while (!passed.empty() && passed.front()->uses == 0) {
      WriteChunk* c = passed.front();
      passed.pop_front();
      Recycle(c);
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

  // Under appendLock: the chunk with room for `most` more bytes, a new one
  // linked after the last when the last has none.
  WriteChunk* Room(std::size_t most) {
    WriteChunk* t = tail;
    if (!t->pooled && t->bytes.size() - t->filled >= most) return t;
    const std::size_t want = std::max(most, kCopiedBytes);
    WriteChunk* c = nullptr;
    {
      std::lock_guard lock(poolLock);
      if (!freeChunks.empty() && freeChunks.back()->bytes.size() >= want) {
        c = freeChunks.back();
        freeChunks.pop_back();
        pooledBytes -= c->bytes.size();
      }
    }
    if (c == nullptr) {
      c = new WriteChunk();
      c->bytes.resize(want);
    }
    t->next.store(c, std::memory_order_release);
    tail = c;
    return c;
  }

  // After bytes were committed: posts a pump unless the network thread is
  // pumping already. The fence pairs with the one in Pump: either this sees
  // it pumping, or it sees the bytes committed here.
  void Wake() {
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (pumping.load(std::memory_order_relaxed)) return;
    if (!pumping.exchange(true)) PostPump();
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
    const std::size_t at = conn->NextReadFollows() ? conn->readEnd : 0;
    conn->socket.async_read_some(asio::buffer(conn->readBuffer.data() + at, TcpClient::kMaxRead),
                                 [self, conn, at, handler = std::move(handler)](const std::error_code& ec, std::size_t n) {
                                   conn->reading = false;
                                   TcpReadResult r;
                                   r.generation = conn->generation;
                                   if (!ec && n == 0) {
                                     r.status = TcpStatus::Closed;
                                   } else {
                                     r.status = StatusOf(ec);
                                   }
                                   if (r.status == TcpStatus::Ok) {
                                     r.data = conn->readBuffer.data() + at;
                                     r.size = n;
                                     conn->readEnd = at + n;
                                     r.keptForNext = conn->NextReadFollows();
                                   } else {
                                     r.message = ec ? ec.message() : ToString(r.status);
                                     self->MarkDown(conn);
                                   }
                                   if (handler) self->Deliver([&] { handler(r); });
                                 });
  }

  void PostPump() {
    auto self = shared_from_this();
    asio::post(io, [self] { self->Pump(); });
  }

  static bool Usable(const TcpConn& c) { return !c.failed && !c.connecting && c.socket.is_open(); }

  // Whether senders appended anything the network thread has not taken.
  bool Appended() const {
    return head->next.load(std::memory_order_acquire) != nullptr ||
           head->committed.load(std::memory_order_acquire) > head->taken;
  }

  // Moves every complete byte queued into the batch, chunk after chunk.
  void Take(WriteBatch& batch) {
    for (;;) {
      WriteChunk* c = head;
      // `next` first: once it is set, the chunk's committed count is final.
      WriteChunk* next = c->next.load(std::memory_order_acquire);
      const std::size_t committed = c->committed.load(std::memory_order_acquire);
      if (committed > c->taken) {
        batch.gather.emplace_back(c->bytes.data() + c->taken, committed - c->taken);
        c->taken = committed;
        ++c->uses;
        batch.chunks.push_back(c);
        batch.copied |= !c->pooled;
      }
      if (c->pooled && c->done) {
        batch.handlers.emplace_back(std::move(c->done), c->filled);
        c->done = nullptr;
      }
      if (next == nullptr) return;
      passed.push_back(c);
      head = next;
    }
  }

  // Tells the batch's pooled writes their outcome (`written` their length on
  // success) after their chunks were freed, and empties it. Copied writes
  // have no handler each: a failure among them is told once to the handler
  // set for them.
  void Complete(WriteBatch& batch, TcpStatus status, const std::string& message, std::uint64_t gen) {
    for (WriteChunk* c : batch.chunks) --c->uses;
    RetireIdle();
    for (auto& handler : batch.handlers) {
      auto& done = handler.first;
      const TcpWriteResult r{gen, status, message, status == TcpStatus::Ok ? handler.second : 0};
      Deliver([&] { done(r); });
    }
    if (batch.copied && status != TcpStatus::Ok) {
      const TcpWriteResult r{gen, status, message, 0};
      Deliver([&] {
        if (copiedFailed) copiedFailed(r);
      });
    }
    batch.clear();
  }

  // Network thread: writes everything appended on the current socket in one
  // gathered write, again as each write completes; goes idle when nothing is
  // appended or being written. Without a usable socket, what was appended is
  // dropped as not connected.
  void Pump() {
    for (;;) {
      auto conn = current;
      if (conn && conn->writing) return;  // its completion pumps again
      const bool usable = conn && Usable(*conn);
      WriteBatch& batch = usable ? conn->inFlight : dropped;
      Take(batch);
      RetireIdle();
      if (batch.empty()) {
        pumping.store(false, std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_seq_cst);
        if (!Appended()) return;
        // A sender appended meanwhile; unless it posted a pump itself, go on.
        if (pumping.exchange(true)) return;
        continue;
      }
      if (usable) {
        WriteNext(conn);
        return;
      }
      Complete(dropped, TcpStatus::Aborted, "not connected", conn ? conn->generation : 0);
    }
  }

  // Writes the socket's batch in one gathered write.
  void WriteNext(const std::shared_ptr<TcpConn>& conn) {
    conn->writing = true;
    auto self = shared_from_this();
    const std::vector<asio::const_buffer>& gather = conn->inFlight.gather;
    const GatherView view{gather.data(), gather.data() + gather.size()};
    asio::async_write(conn->socket, view, [self, conn](const std::error_code& ec, std::size_t) {
      const TcpStatus status = StatusOf(ec);
      if (status != TcpStatus::Ok) self->MarkDown(conn);
      self->Complete(conn->inFlight, status, ec ? ec.message() : "", conn->generation);
      conn->writing = false;
      // What was appended meanwhile goes next, or, the stream being broken,
      // is dropped as not connected.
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
  Impl& impl = *impl_;
  auto* w = new WriteChunk();
  w->bytes = std::move(buffer);
  w->filled = length;
  w->committed.store(length, std::memory_order_relaxed);
  w->pooled = true;
  w->done = std::move(done);
  // An empty chunk after it, so that the pooled write is always moved past
  // (and its buffer pooled) once written: the next copied write links its
  // own chunk after that one.
  auto* after = new WriteChunk();
  w->next.store(after, std::memory_order_relaxed);
  {
    std::lock_guard lock(impl.appendLock);
    // Once linked, `w` is the network thread's: it may be written, completed
    // and freed before this returns, so it is not read again here. `after`
    // is the new last chunk, which only senders touch until its own `next`
    // is set.
    impl.tail->next.store(w, std::memory_order_release);
    impl.tail = after;
  }
  impl.Wake();
}

std::vector<std::uint8_t> TcpClient::TakeWriteBuffer(std::size_t size) {
  std::vector<std::uint8_t> v = impl_->Reuse();
  // Buffers keep their size in the pool, so only growth is ever filled.
  if (v.size() < size) v.resize(size);
  return v;
}

void TcpClient::Write(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return;
  Write(bytes.size(), [bytes](std::uint8_t* out) {
    std::memcpy(out, bytes.data(), bytes.size());
    return bytes.size();
  });
}

void TcpClient::WriteFilled(std::size_t most, void* fill, FillFunction call) {
  Impl& impl = *impl_;
  {
    std::lock_guard lock(impl.appendLock);
    WriteChunk* c = impl.Room(most);
    const std::size_t n = call(fill, c->bytes.data() + c->filled);
    if (n == 0) return;
    if (n > most) std::abort();  // the fill wrote past its room
    c->filled += n;
    c->committed.store(c->filled, std::memory_order_release);
  }
  impl.Wake();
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
