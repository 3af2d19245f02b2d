/*
 * Runs a TCP server on one background thread that decrypts and records the client's frames and
 * writes frames back. Accept and Read start themselves again from their own handlers, which keeps
 * the io_context supplied with work until the destructor stops it. Test threads read the counters
 * and recorded messages under one mutex, and a condition variable wakes the waiting calls.
 * Connected sockets are read, written and closed on the peer thread only, so sends and closes from
 * a test are posted there and waited for.
 */
#define ASIO_STANDALONE
#include "tests/support/LoopbackFramePeer.h"

#include <asio.hpp>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "comm/socket/Frame.h"
#include "comm/socket/ReceiveQueue.h"
#include "platform/services/Crypto.h"

namespace testsupport {

using asio::ip::tcp;

namespace {
constexpr auto kDeadline = std::chrono::seconds(20);
}  // namespace

struct LoopbackFramePeer::Impl : std::enable_shared_from_this<LoopbackFramePeer::Impl> {
  // Each connection has its own cutter and queue, so a half-received frame on one cannot mix with
  // the bytes of another.
  struct Conn {
    explicit Conn(asio::io_context& io, const platform::Aes256Cbc& cipher) : socket(io), cutter(cipher) {}
    tcp::socket socket;
    FrameCutter cutter;
    ReceiveQueue queue{4};
    std::array<std::uint8_t, 32768> buffer{};
    bool closedByPeer = false;  // this side closed it
  };

  // The acceptor is bound and listening once this constructor is done, so port() has a value
  // before the thread starts.
  Impl(const std::array<std::uint8_t, 32>& key, const std::array<std::uint8_t, 16>& iv)
      : cipher(key, iv), builder(cipher, 99), acceptor(io, tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {}

  // Declared before builder, which is constructed from it; io stands before acceptor for the same
  // reason.
  platform::Aes256Cbc cipher;
  // Frames are built on test threads by Frame and on the peer thread for rule answers, so the one
  // builder needs a lock.
  std::mutex builderLock;
  FrameBuilder builder;
  asio::io_context io;
  tcp::acceptor acceptor;
  std::thread thread;

  mutable std::mutex lock;
  std::condition_variable changed;
  std::vector<std::shared_ptr<Conn>> conns;  // peer thread only
  std::shared_ptr<Conn> latest;              // peer thread only
  int accepted = 0;
  int closedByClient = 0;  // connections whose stream ended from the client's side
  int ended = 0;           // connections whose stream ended, from either side
  int markers = 0;
  bool healthy = true;
  bool answering = true;
  Rule rule;
  std::vector<PeerMessage> received;

  void Accept() {
    auto conn = std::make_shared<Conn>(io, cipher);
    // A bare pointer is enough here: handlers run inside io.run(), and the thread's lambda holds a
    // shared_ptr to this object for as long as that runs.
    Impl* self = this;
    acceptor.async_accept(conn->socket, [self, conn](const std::error_code& ec) {
      if (ec) return;
      std::error_code ignored;
      // Without this option small writes could be held back and merged, which would undo the
      // splitting in SendBytes.
      conn->socket.set_option(tcp::no_delay(true), ignored);
      self->conns.push_back(conn);
      self->latest = conn;
      {
        std::lock_guard l(self->lock);
        // Counted only after latest is set, so that a Send after WaitForConnections finds this
        // connection.
        ++self->accepted;
      }
      self->changed.notify_all();
      self->Read(conn);
      self->Accept();
    });
  }

  void Read(const std::shared_ptr<Conn>& conn) {
    Impl* self = this;
    conn->socket.async_read_some(asio::buffer(conn->buffer), [self, conn](const std::error_code& ec, std::size_t n) {
      if (ec) {
        std::lock_guard l(self->lock);
        // Close also ends the pending read with an error; the flag keeps that from counting as a
        // close by the client.
        if (!conn->closedByPeer) ++self->closedByClient;
        ++self->ended;
        self->changed.notify_all();
        return;
      }
      // One read may complete no frame, one or several; the bytes of an unfinished frame wait in
      // the cutter for the next read.
      const auto r = conn->cutter.Feed({conn->buffer.data(), n}, conn->queue);
      std::vector<PeerMessage> got;
      ByteBufferLike(conn->queue, got);
      std::vector<PeerMessage> answers;
      {
        std::lock_guard l(self->lock);
        if (r != FrameCutter::Result::Ok) {
          self->healthy = false;
          // Reading stops after a bad frame, so the connection counts as ended here; otherwise
          // WaitForAllEnded would wait for it until the deadline.
          ++self->ended;  // nothing more is read from it
        }
        for (auto& m : got) {
          if (m.id == kMarkerId) {
            ++self->markers;
            continue;
          }
          self->received.push_back(m);
          // The rule runs while the lock is held, so it must not call a method of the peer that
          // takes the same lock, such as Received.
          if (self->answering && self->rule)
            if (auto a = self->rule(m)) answers.push_back(std::move(*a));
        }
      }
      self->changed.notify_all();
      // Written after the lock is released, so that a slow blocking write does not hold up test
      // threads reading the counters.
      for (auto& a : answers) self->WriteNow(conn, self->FrameOf(a.id, a.body));
      if (r == FrameCutter::Result::Ok) self->Read(conn);
    });
  }

  static void ByteBufferLike(ReceiveQueue& q, std::vector<PeerMessage>& out) {
    ReceivedFrame f;
    while (q.Pop(f)) {
      PeerMessage m;
      m.id = f.nId;
      m.body.assign(f.body().begin(), f.body().end());
      out.push_back(std::move(m));
    }
  }

  std::vector<std::uint8_t> FrameOf(std::int32_t id, std::span<const std::uint8_t> body) {
    std::lock_guard l(builderLock);
    std::vector<std::uint8_t> out;
    builder.Build(id, body, out);
    return out;
  }

  // Peer thread: a blocking write of the whole buffer.
  static void WriteNow(const std::shared_ptr<Conn>& conn, const std::vector<std::uint8_t>& bytes) {
    // Write errors are dropped, and with no connection yet the bytes go nowhere; a test notices
    // only by what the client does not receive.
    std::error_code ec;
    if (conn && conn->socket.is_open()) asio::write(conn->socket, asio::buffer(bytes), ec);
  }

  // Runs f on the peer thread and waits for it.
  void RunOnPeer(std::function<void()> f) {
    // Capturing by reference works because this call does not return before f has run. It must not
    // be called on the peer thread, which would then wait for itself.
    std::promise<void> done;
    auto future = done.get_future();
    asio::post(io, [&] {
      f();
      done.set_value();
    });
    future.wait();
  }
};

LoopbackFramePeer::LoopbackFramePeer(const std::array<std::uint8_t, 32>& key, const std::array<std::uint8_t, 16>& iv)
    : impl_(std::make_shared<Impl>(key, iv)) {
  // The first accept is queued before the thread starts; with no work pending, io.run() would
  // return at once.
  impl_->Accept();
  impl_->thread = std::thread([impl = impl_] { impl->io.run(); });
}

LoopbackFramePeer::~LoopbackFramePeer() {
  auto impl = impl_;
  asio::post(impl->io, [impl] {
    std::error_code ec;
    impl->acceptor.close(ec);
    for (auto& c : impl->conns) c->socket.close(ec);
    // stop makes run() return without waiting for the handlers of the sockets just closed, and
    // then the join can finish.
    impl->io.stop();
  });
  impl->thread.join();
}

std::uint16_t LoopbackFramePeer::port() const { return impl_->acceptor.local_endpoint().port(); }

bool LoopbackFramePeer::WaitUntil(const std::function<bool()>& condition) {
  const auto until = std::chrono::steady_clock::now() + kDeadline;
  // Polls, since nothing signals a change in an arbitrary condition. The lock is not held, so the
  // condition may call the peer's own accessors.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool LoopbackFramePeer::WaitForConnections(int count) {
  std::unique_lock l(impl_->lock);
  return impl_->changed.wait_for(l, kDeadline, [&] { return impl_->accepted >= count; });
}

bool LoopbackFramePeer::WaitForMessages(std::size_t count) {
  std::unique_lock l(impl_->lock);
  return impl_->changed.wait_for(l, kDeadline, [&] { return impl_->received.size() >= count; });
}

bool LoopbackFramePeer::WaitForClosed(int count) {
  std::unique_lock l(impl_->lock);
  return impl_->changed.wait_for(l, kDeadline, [&] { return impl_->closedByClient >= count; });
}

bool LoopbackFramePeer::WaitForMarkers(int count) {
  std::unique_lock l(impl_->lock);
  return impl_->changed.wait_for(l, kDeadline, [&] { return impl_->markers >= count; });
}

bool LoopbackFramePeer::WaitForAllEnded() {
  std::unique_lock l(impl_->lock);
  // Holds at once when nothing has been accepted yet, so wait for the expected connections first.
  return impl_->changed.wait_for(l, kDeadline, [&] { return impl_->ended >= impl_->accepted; });
}

int LoopbackFramePeer::markers() const {
  std::lock_guard l(impl_->lock);
  return impl_->markers;
}

int LoopbackFramePeer::connections() const {
  std::lock_guard l(impl_->lock);
  return impl_->accepted;
}

std::vector<PeerMessage> LoopbackFramePeer::Received() const {
  std::lock_guard l(impl_->lock);
  return impl_->received;
}

std::size_t LoopbackFramePeer::ReceivedCount() const {
  std::lock_guard l(impl_->lock);
  return impl_->received.size();
}

bool LoopbackFramePeer::streamHealthy() const {
  std::lock_guard l(impl_->lock);
  return impl_->healthy;
}

std::vector<std::uint8_t> LoopbackFramePeer::Frame(std::int32_t id, std::span<const std::uint8_t> body) {
  return impl_->FrameOf(id, body);
}

void LoopbackFramePeer::Send(std::int32_t id, std::span<const std::uint8_t> body) { SendBytes(Frame(id, body)); }

void LoopbackFramePeer::SendBytes(std::vector<std::uint8_t> bytes, std::vector<std::size_t> splitAt) {
  auto impl = impl_;
  impl->RunOnPeer([&] {
    std::size_t from = 0;
    // The end of the bytes becomes the last offset, so the tail is sent too. Ten bytes with
    // offsets 3 and 7 go out as bytes 0 to 2, 3 to 6 and 7 to 9.
    splitAt.push_back(bytes.size());
    for (std::size_t to : splitAt) {
      // Skips offsets that would give an empty piece, go backwards or lie past the end.
      if (to <= from || to > bytes.size()) continue;
      Impl::WriteNow(impl->latest, std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                                              bytes.begin() + static_cast<std::ptrdiff_t>(to)));
      from = to;
      // A pause, so that the pieces tend to arrive as separate reads.
      if (from < bytes.size()) std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
  });
}

void LoopbackFramePeer::SendPartAndClose(std::vector<std::uint8_t> bytes, std::size_t keep) {
  bytes.resize(std::min(keep, bytes.size()));
  // Returns only after the write was made, so Close cannot overtake it.
  SendBytes(std::move(bytes));
  Close();
}

void LoopbackFramePeer::SetRule(Rule rule) {
  std::lock_guard l(impl_->lock);
  impl_->rule = std::move(rule);
  impl_->answering = true;
}

void LoopbackFramePeer::StopAnswering() {
  std::lock_guard l(impl_->lock);
  impl_->answering = false;
}

void LoopbackFramePeer::Close() {
  auto impl = impl_;
  impl->RunOnPeer([&] {
    if (!impl->latest) return;
    std::error_code ec;
    // Set before the socket is closed, because the read that then fails looks at it.
    impl->latest->closedByPeer = true;
    impl->latest->socket.shutdown(tcp::socket::shutdown_both, ec);
    impl->latest->socket.close(ec);
  });
}

}  // namespace testsupport
