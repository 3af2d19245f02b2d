#include "platform/net/TcpClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using platform::TcpClient;
using platform::TcpStatus;

// A plain POSIX socket on 127.0.0.1, closed when it goes.
struct Fd {
  int fd = -1;
  Fd() = default;
  explicit Fd(int f) : fd(f) {}
  Fd(Fd&& o) noexcept : fd(o.fd) { o.fd = -1; }
  Fd& operator=(Fd&& o) noexcept {
    std::swap(fd, o.fd);
    return *this;
  }
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

sockaddr_in Loopback(std::uint16_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

// A socket bound to an ephemeral port of 127.0.0.1; listening when backlog >= 0.
Fd Bound(std::uint16_t& port, int backlog) {
  Fd s(::socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in a = Loopback(0);
  EXPECT_EQ(::bind(s.fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  socklen_t len = sizeof a;
  ::getsockname(s.fd, reinterpret_cast<sockaddr*>(&a), &len);
  port = ntohs(a.sin_port);
  if (backlog >= 0) {
    EXPECT_EQ(::listen(s.fd, backlog), 0);
  }
  return s;
}

void SendAll(int fd, const std::uint8_t* p, std::size_t n) {
  while (n > 0) {
    ssize_t k = ::send(fd, p, n, MSG_NOSIGNAL);
    ASSERT_GT(k, 0);
    p += k;
    n -= static_cast<std::size_t>(k);
  }
}

std::vector<std::uint8_t> RecvExactly(int fd, std::size_t n) {
  std::vector<std::uint8_t> out;
  std::uint8_t buf[4096];
  while (out.size() < n) {
    ssize_t k = ::recv(fd, buf, std::min(sizeof buf, n - out.size()), 0);
    if (k <= 0) break;
    out.insert(out.end(), buf, buf + k);
  }
  return out;
}

std::vector<std::uint8_t> Pattern(std::size_t n, unsigned seed) {
  std::vector<std::uint8_t> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>((i * 131 + seed * 7 + i / 251) & 0xff);
  return v;
}

// Collects what a client reads, keeping the read going until the stream ends.
struct Reader {
  std::mutex m;
  std::condition_variable cv;
  std::vector<std::uint8_t> bytes;
  std::vector<std::size_t> sizes;
  std::vector<std::uint64_t> generations;
  TcpStatus end = TcpStatus::Ok;
  bool ended = false;
  // Reads after one kept for them, and those of them that keep the promise:
  // they start where it ended, and the bytes of the run of kept reads before
  // them are still there.
  int followed = 0, followedRight = 0;
  bool lastKept = false;
  const std::uint8_t* lastEnd = nullptr;
  std::vector<std::uint8_t> runBytes;  // the run of kept reads so far, with the read after it

  void Start(TcpClient& client) {
    client.AsyncRead([this, &client](const platform::TcpReadResult& r) {
      {
        std::lock_guard lock(m);
        generations.push_back(r.generation);
        if (r.status == TcpStatus::Ok && lastKept) {
          ++followed;
          if (r.data == lastEnd && std::equal(runBytes.begin(), runBytes.end(), r.data - runBytes.size()))
            ++followedRight;
        }
        if (r.status == TcpStatus::Ok) {
          if (!lastKept) runBytes.clear();
          lastKept = r.keptForNext;
          lastEnd = r.data + r.size;
          runBytes.insert(runBytes.end(), r.data, r.data + r.size);
          bytes.insert(bytes.end(), r.data, r.data + r.size);
          sizes.push_back(r.size);
        } else {
          end = r.status;
          ended = true;
        }
      }
      cv.notify_all();
      if (r.status == TcpStatus::Ok) Start(client);
    });
  }
  bool WaitFor(const std::function<bool()>& pred) {
    std::unique_lock lock(m);
    return cv.wait_for(lock, 10s, pred);
  }
};

TEST(TcpClient, ExchangesBytesBothWaysAndSeesThePeerClose) {
  std::uint16_t port = 0;
  Fd listener = Bound(port, 8);
  Reader reader;
  std::mutex wm;
  std::vector<platform::TcpWriteResult> writes;
  TcpClient client;
  auto r = client.Connect("127.0.0.1", port, 6000ms);
  ASSERT_EQ(r.status, TcpStatus::Ok) << r.message;
  EXPECT_EQ(r.address.text, "127.0.0.1");
  EXPECT_TRUE(client.connected());
  Fd peer(::accept(listener.fd, nullptr, nullptr));
  ASSERT_GE(peer.fd, 0);

  reader.Start(client);

  // The peer writes in pieces of odd sizes, one larger than a single read.
  const auto down = Pattern(1 + 7 + 3000 + 40000 + 2, 1);
  std::size_t at = 0;
  for (std::size_t piece : {1u, 7u, 3000u, 40000u, 2u}) {
    SendAll(peer.fd, down.data() + at, piece);
    at += piece;
    std::this_thread::sleep_for(2ms);
  }
  ASSERT_TRUE(reader.WaitFor([&] { return reader.bytes.size() >= down.size(); }));

  // The client queues several writes at once; they arrive whole and in order.
  std::vector<std::vector<std::uint8_t>> ups = {Pattern(5, 2), Pattern(100000, 3), Pattern(17, 4)};
  std::vector<std::uint8_t> expected;
  for (auto& u : ups) {
    expected.insert(expected.end(), u.begin(), u.end());
    client.AsyncWrite(u, [&](const platform::TcpWriteResult& w) {
      std::lock_guard lock(wm);
      writes.push_back(w);
    });
  }
  EXPECT_EQ(RecvExactly(peer.fd, expected.size()), expected);

  peer = Fd();  // the peer closes
  ASSERT_TRUE(reader.WaitFor([&] { return reader.ended; }));

  std::lock_guard lock(reader.m);
  EXPECT_EQ(reader.bytes, down);
  for (std::size_t s : reader.sizes) {
    EXPECT_GE(s, 1u);
    EXPECT_LE(s, TcpClient::kMaxRead);
  }
  EXPECT_GT(reader.sizes.size(), 1u);
  EXPECT_GT(reader.followed, 0);
  EXPECT_EQ(reader.followedRight, reader.followed);
  EXPECT_EQ(reader.end, TcpStatus::Closed);
  for (auto g : reader.generations) EXPECT_EQ(g, r.generation);
  EXPECT_FALSE(client.connected());
  for (int i = 0; i < 1000; ++i) {
    std::lock_guard wl(wm);
    if (writes.size() == ups.size()) break;
    std::this_thread::sleep_for(10ms);
  }
  std::lock_guard wl(wm);
  ASSERT_EQ(writes.size(), ups.size());
  for (std::size_t i = 0; i < ups.size(); ++i) {
    EXPECT_EQ(writes[i].status, TcpStatus::Ok);
    EXPECT_EQ(writes[i].written, ups[i].size());
  }
}

TEST(TcpClient, CompletionsOfAReplacedSocketCarryItsGeneration) {
  std::uint16_t port = 0;
  Fd listener = Bound(port, 8);
  Reader old, now;  // outlive the client, whose completions they receive
  TcpClient client;
  auto first = client.Connect("127.0.0.1", port, 6000ms);
  ASSERT_TRUE(first) << first.message;
  Fd peer1(::accept(listener.fd, nullptr, nullptr));
  old.Start(client);

  auto second = client.Connect("127.0.0.1", port, 6000ms);
  ASSERT_TRUE(second) << second.message;
  EXPECT_GT(second.generation, first.generation);
  EXPECT_EQ(client.generation(), second.generation);

  ASSERT_TRUE(old.WaitFor([&] { return old.ended; }));
  {
    std::lock_guard lock(old.m);
    EXPECT_EQ(old.end, TcpStatus::Aborted);
    EXPECT_EQ(old.generations.back(), first.generation);
  }
  // The replaced socket's end does not mark the new connection down.
  EXPECT_TRUE(client.connected());

  Fd peer2(::accept(listener.fd, nullptr, nullptr));
  now.Start(client);
  const std::uint8_t hello[] = {'h', 'i'};
  SendAll(peer2.fd, hello, 2);
  ASSERT_TRUE(now.WaitFor([&] { return now.bytes.size() == 2; }));
  std::lock_guard lock(now.m);
  EXPECT_EQ(now.generations.front(), second.generation);
}

TEST(TcpClient, RefusedByAClosedPortWithoutWaitingForTheDeadline) {
  std::uint16_t port = 0;
  Fd bound = Bound(port, -1);  // bound, never listening: the kernel answers with a reset
  TcpClient client;
  auto r = client.Connect("127.0.0.1", port, 6000ms);
  EXPECT_EQ(r.status, TcpStatus::Refused) << r.message;
  EXPECT_FALSE(client.connected());
  // Nothing to read or write on a failed connection.
  std::promise<TcpStatus> read;
  client.AsyncRead([&](const platform::TcpReadResult& rd) { read.set_value(rd.status); });
  EXPECT_EQ(read.get_future().get(), TcpStatus::Aborted);
}

TEST(TcpClient, TimesOutAgainstAListenerThatNeverAccepts) {
  std::uint16_t port = 0;
  Fd listener = Bound(port, 0);
  // Fill the accept queue: once it is full the kernel drops further SYNs.
  std::vector<Fd> fillers;
  bool full = false;
  for (int i = 0; i < 16 && !full; ++i) {
    Fd s(::socket(AF_INET, SOCK_STREAM, 0));
    ::fcntl(s.fd, F_SETFL, O_NONBLOCK);
    sockaddr_in a = Loopback(port);
    ::connect(s.fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    pollfd p{s.fd, POLLOUT, 0};
    full = ::poll(&p, 1, 200) == 0;
    fillers.push_back(std::move(s));
  }
  if (!full) GTEST_SKIP() << "the kernel accepted every connection; no way to make a listener that never answers";

  TcpClient client;
  const auto deadline = 300ms;
  auto start = std::chrono::steady_clock::now();
  auto r = client.Connect("127.0.0.1", port, deadline);
  auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(r.status, TcpStatus::TimedOut) << r.message;
  EXPECT_FALSE(client.connected());
  EXPECT_GE(took, deadline);
}

TEST(TcpClient, ParsesLiteralsAndResolvesNames) {
  struct Case {
    const char* host;
    bool literal;
    platform::IpFamily family;
    const char* text;
  };
  const Case cases[] = {
      {"127.0.0.1", true, platform::IpFamily::V4, "127.0.0.1"},
      {"::1", true, platform::IpFamily::V6, "::1"},
      {"[::1]", true, platform::IpFamily::V6, "::1"},
      {"localhost", false, platform::IpFamily::V4, ""},
      {"10.0.0.256", false, platform::IpFamily::V4, ""},
  };
  for (const auto& c : cases) {
    platform::IpAddress a;
    EXPECT_EQ(TcpClient::ParseLiteral(c.host, a), c.literal) << c.host;
    if (c.literal) {
      EXPECT_EQ(a.family, c.family) << c.host;
      EXPECT_EQ(a.text, c.text) << c.host;
    }
  }
  auto local = TcpClient::Resolve("localhost");
  ASSERT_FALSE(local.empty());
  for (const auto& a : local) EXPECT_TRUE(a.text == "127.0.0.1" || a.text == "::1") << a.text;
}

TEST(TcpClient, ConnectsByNameTryingEachAddress) {
  std::uint16_t port = 0;
  Fd listener = Bound(port, 8);
  TcpClient client;
  // "localhost" may resolve to ::1 first, where nothing listens; the connect
  // goes on to 127.0.0.1.
  auto r = client.Connect("localhost", port, 6000ms);
  ASSERT_EQ(r.status, TcpStatus::Ok) << r.message;
  EXPECT_EQ(r.address.text, "127.0.0.1");
}

TEST(TcpClient, PooledWritesSendTheirLengthInOrderAndTheirBuffersComeBack) {
  std::uint16_t port = 0;
  Fd listener = Bound(port, 8);
  TcpClient client;
  ASSERT_TRUE(client.Connect("127.0.0.1", port, 6000ms));
  Fd peer(::accept(listener.fd, nullptr, nullptr));
  ASSERT_GE(peer.fd, 0);

  // Many writes queued at once (they go out gathered), each only its length
  // of a larger buffer.
  constexpr int kWrites = 1000;
  std::mutex wm;
  std::condition_variable wcv;
  std::vector<std::size_t> written;
  std::vector<std::uint8_t> expected;
  const std::uint8_t* firstBuffer = nullptr;
  for (int i = 0; i < kWrites; ++i) {
    const std::size_t length = 1 + static_cast<std::size_t>(i * 37) % 1000;
    std::vector<std::uint8_t> buffer = client.TakeWriteBuffer(length + 100);
    ASSERT_GE(buffer.size(), length + 100);
    const auto bytes = Pattern(length, static_cast<unsigned>(i));
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(length), buffer.end(), 0xEE);
    expected.insert(expected.end(), bytes.begin(), bytes.end());
    if (i == kWrites - 1) firstBuffer = buffer.data();
    client.AsyncWrite(std::move(buffer), length, [&](const platform::TcpWriteResult& w) {
      std::lock_guard lock(wm);
      written.push_back(w.status == TcpStatus::Ok ? w.written : 0);
      wcv.notify_all();
    });
  }
  EXPECT_EQ(RecvExactly(peer.fd, expected.size()), expected);
  {
    std::unique_lock lock(wm);
    ASSERT_TRUE(wcv.wait_for(lock, 10s, [&] { return written.size() == kWrites; }));
    for (int i = 0; i < kWrites; ++i)
      EXPECT_EQ(written[static_cast<std::size_t>(i)], 1 + static_cast<std::size_t>(i * 37) % 1000) << i;
  }
  // A written buffer is used again rather than a new one made: the last one
  // given back is the first one taken.
  EXPECT_EQ(client.TakeWriteBuffer(1).data(), firstBuffer);
}

// Copied writes of every size, from one byte to more than a shared buffer
// holds, mixed with pooled writes: everything arrives once, in the order
// queued. Once the socket is gone, a copied write is reported to the failure
// handler with the socket's generation.
TEST(TcpClient, CopiedWritesArriveInOrderAmongPooledOnesAndTheirFailureIsReported) {
  std::uint16_t port = 0;
  Fd listener = Bound(port, 8);
  TcpClient client;
  std::mutex fm;
  std::condition_variable fcv;
  std::vector<platform::TcpWriteResult> failures;
  client.OnCopiedWriteFailed([&](const platform::TcpWriteResult& w) {
    std::lock_guard lock(fm);
    failures.push_back(w);
    fcv.notify_all();
  });
  const auto connected = client.Connect("127.0.0.1", port, 6000ms);
  ASSERT_TRUE(connected);
  Fd peer(::accept(listener.fd, nullptr, nullptr));
  ASSERT_GE(peer.fd, 0);

  std::vector<std::uint8_t> expected;
  for (int i = 0; i < 600; ++i) {
    const std::size_t length = i % 97 == 0 ? 70000 + static_cast<std::size_t>(i) : 1 + static_cast<std::size_t>(i * 53) % 3000;
    const auto bytes = Pattern(length, static_cast<unsigned>(i));
    expected.insert(expected.end(), bytes.begin(), bytes.end());
    if (i % 5 == 0) {
      client.AsyncWrite(bytes, {});
    } else {
      client.Write(bytes);
    }
  }
  EXPECT_EQ(RecvExactly(peer.fd, expected.size()), expected);
  EXPECT_TRUE(failures.empty());

  client.Close();
  client.Write(Pattern(10, 1));
  std::unique_lock lock(fm);
  ASSERT_TRUE(fcv.wait_for(lock, 10s, [&] { return !failures.empty(); }));
  EXPECT_NE(failures[0].status, TcpStatus::Ok);
  EXPECT_EQ(failures[0].generation, connected.generation);
}

// Writes from several threads at once, copied and made in place, of sizes
// from a byte to more than a shared chunk holds: each thread's records arrive
// whole, once and in its order. Fills that throw or write nothing queue
// nothing, and fills that use less than their room queue only what they wrote.
TEST(TcpClient, WritesFromManyThreadsArriveWholeOnceAndInEachThreadsOrder) {
  std::uint16_t port = 0;
  Fd listener = Bound(port, 8);
  TcpClient client;
  ASSERT_TRUE(client.Connect("127.0.0.1", port, 6000ms));
  Fd peer(::accept(listener.fd, nullptr, nullptr));
  ASSERT_GE(peer.fd, 0);

  // A record: thread, sequence number, payload length (one byte each, then
  // four bytes), then the payload.
  constexpr int kThreads = 4, kRecords = 1500;
  auto payloadLength = [](int t, int i) -> std::size_t {
    return i % 211 == 5 ? 70000 + static_cast<std::size_t>(t) : static_cast<std::size_t>(i * 37 + t * 11) % 2000;
  };
  auto record = [&](int t, int i) {
    const std::size_t n = payloadLength(t, i);
    std::vector<std::uint8_t> r(6 + n);
    r[0] = static_cast<std::uint8_t>(t);
    r[1] = static_cast<std::uint8_t>(i % 256);
    for (int k = 0; k < 4; ++k) r[static_cast<std::size_t>(2 + k)] = static_cast<std::uint8_t>(n >> (8 * k));
    const auto p = Pattern(n, static_cast<unsigned>(t * 10000 + i));
    std::copy(p.begin(), p.end(), r.begin() + 6);
    return r;
  };
  std::size_t total = 0;
  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kRecords; ++i) total += 6 + payloadLength(t, i);

  timeval wait{10, 0};
  ::setsockopt(peer.fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  // The peer drains as the senders go, so that writes complete (and their
  // chunks are recycled) while other threads are still appending.
  std::vector<std::uint8_t> got;
  std::thread drain([&] { got = RecvExactly(peer.fd, total); });
  std::vector<std::thread> senders;
  for (int t = 0; t < kThreads; ++t) {
    senders.emplace_back([&, t] {
      for (int i = 0; i < kRecords; ++i) {
        const auto r = record(t, i);
        switch (i % 4) {
          case 0: client.Write(r); break;
          case 1:  // room to spare
            client.Write(r.size() + 100, [&](std::uint8_t* out) {
              std::copy(r.begin(), r.end(), out);
              return r.size();
            });
            break;
          case 2:  // a fill that throws, then one that writes nothing, then the record
            try {
              client.Write(r.size(), [&](std::uint8_t* out) -> std::size_t {
                std::copy(r.begin(), r.begin() + 3, out);
                throw std::runtime_error("fill failed");
              });
            } catch (const std::runtime_error&) {
            }
            client.Write(r.size(), [](std::uint8_t*) { return std::size_t{0}; });
            client.Write(r.size(), [&](std::uint8_t* out) {
              std::copy(r.begin(), r.end(), out);
              return r.size();
            });
            break;
          default: client.AsyncWrite(r, {}); break;
        }
      }
    });
  }
  for (auto& s : senders) s.join();
  drain.join();
  ASSERT_EQ(got.size(), total);
  int next[kThreads] = {};
  for (std::size_t at = 0; at < got.size();) {
    ASSERT_LE(at + 6, got.size());
    const int t = got[at];
    ASSERT_LT(t, kThreads) << "at byte " << at;
    const int i = next[t]++;
    const auto want = record(t, i);
    ASSERT_LE(at + want.size(), got.size()) << "thread " << t << " record " << i;
    ASSERT_TRUE(std::equal(want.begin(), want.end(), got.begin() + static_cast<std::ptrdiff_t>(at)))
        << "thread " << t << " record " << i;
    at += want.size();
  }
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[t], kRecords) << t;
}

// One small write at a time, each sent only after the one before arrived, so
// that the network thread goes idle between them: none is left waiting in
// the queue.
TEST(TcpClient, AWriteAfterTheNetworkThreadWentIdleGoesOut) {
  std::uint16_t port = 0;
  Fd listener = Bound(port, 8);
  TcpClient client;
  ASSERT_TRUE(client.Connect("127.0.0.1", port, 6000ms));
  Fd peer(::accept(listener.fd, nullptr, nullptr));
  ASSERT_GE(peer.fd, 0);
  timeval wait{5, 0};
  ::setsockopt(peer.fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);

  for (int i = 0; i < 2000; ++i) {
    const auto bytes = Pattern(1 + static_cast<std::size_t>(i % 40), static_cast<unsigned>(i));
    // Every few rounds, from a fresh thread.
    if (i % 8 == 0) {
      std::thread([&] { client.Write(bytes); }).join();
    } else {
      client.Write(bytes);
    }
    ASSERT_EQ(RecvExactly(peer.fd, bytes.size()), bytes) << "write " << i;
  }
}

}  // namespace
