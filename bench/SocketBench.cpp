// The wire's send path to delivery through the real connection, beside raw
// OpenSSL on the same bytes in the same run (RawCipher.h): GameSocket, as the
// client uses it, connected over loopback to a peer that reads and counts
// every byte. An iteration sends about 4 MiB of messages of one body size
// with GameSocket::WritePacket and is timed until the peer has counted their
// last byte; raw: encryption of each message's plain text (id and body).

#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "bench/RawCipher.h"
#include "comm/socket/CryptAES.h"
#include "comm/socket/Frame.h"
#include "comm/socket/GameSocket.h"

namespace {

using namespace benchwire;

// A loopback peer that reads everything it is sent and counts the bytes.
class Sink {
 public:
  Sink() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listener_, 1);
    socklen_t len = sizeof a;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] {
      const int fd = ::accept(listener_, nullptr, nullptr);
      Bytes buffer(1 << 18);
      for (;;) {
        const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (n <= 0) break;
        count_.fetch_add(static_cast<std::uint64_t>(n), std::memory_order_release);
      }
      ::close(fd);
    });
  }
  ~Sink() {
    ::shutdown(listener_, SHUT_RDWR);  // ends an accept still waiting
    thread_.join();
    ::close(listener_);
  }
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;

  std::uint16_t port() const { return port_; }
  std::uint64_t count() const { return count_.load(std::memory_order_acquire); }

 private:
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<std::uint64_t> count_{0};
  std::thread thread_;
};

double ThreadCpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void BM_SendPath(benchmark::State& state) {
  const auto bodySize = static_cast<std::size_t>(state.range(0));
  CryptAES::ResetForTests();
  CryptAES::Configure(kKey, kIv);
  Sink sink;
  if (!GameSocket::Connect("127.0.0.1", sink.port())) {
    state.SkipWithError("no loopback connection");
    return;
  }

  constexpr std::int32_t kId = 910003;
  const auto frameBytes = static_cast<std::uint64_t>(frame::FrameSize(static_cast<std::int32_t>(bodySize)));
  // Enough per iteration that the wait for the last bytes to cross is small.
  const std::size_t frames = std::max<std::size_t>(64, (4u << 20) / frameBytes);
  const Bytes body = Body(bodySize, 3);
  Bytes plain(4 + bodySize);
  for (int i = 0; i < 4; ++i)
    plain[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(kId) >> (8 * i));
  std::copy(body.begin(), body.end(), plain.begin() + 4);

  RawCbc raw(true);
  Bytes out(plain.size() + 16);
  Clock::duration callTime{};
  double callCpu = 0;
  Measure(
      state, frames,
      [&] {
        const std::uint64_t target = sink.count() + frames * frameBytes;
        const auto t0 = Clock::now();
        const double c0 = ThreadCpuSeconds();
        for (std::size_t i = 0; i < frames; ++i) GameSocket::WritePacket(kId, body, static_cast<std::int32_t>(body.size()));
        callCpu += ThreadCpuSeconds() - c0;
        callTime += Clock::now() - t0;
        while (sink.count() < target) std::this_thread::yield();
      },
      [&](bool givenIv) {
        for (std::size_t i = 0; i < frames; ++i) givenIv ? raw.MessageGivenIv(plain, out.data()) : raw.Message(plain, out.data());
      });
  GameSocket::End();

  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frames * bodySize));
  // The main thread's share: the calls alone, without the wait for the bytes,
  // in wall time and in the main thread's processor time (the difference is
  // time the thread waited for a processor).
  const double messages = static_cast<double>(state.iterations()) * static_cast<double>(frames);
  state.counters["call_ns_per_msg"] = 1e9 * Seconds(callTime) / messages;
  state.counters["call_cpu_ns_per_msg"] = 1e9 * callCpu / messages;
}
BENCHMARK(BM_SendPath)->ArgName("body")->Arg(64)->Arg(1024)->Arg(16384)->Unit(benchmark::kMicrosecond);

}  // namespace
