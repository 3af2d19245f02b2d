#pragma once
// What the main connection (GameSocket) and the room connection (SubGameSocket)
// share: one TCP socket at a time, the frame and cipher of the wire, the
// receive queue and the sequence counter. Each connection is a static class
// deriving from SocketCore<itself>, so each has its own copy of every field.
//
// Threads: Connect, WritePacket and GetPacket run on the main thread; reads and
// write completions run on the network thread. Every completion carries the
// generation of its socket and is ignored once that socket was ended or
// replaced, so a late completion can neither end nor feed a newer connection.
// The state lock guards the current generation and the frame cutter; the
// frame builder frames each message straight into the socket's write queue,
// inside the queue's fills, which never overlap; the receive queue has its
// own locks. The state lock is
// the only one ever held while another (the queue's) is taken.
//
// Received bytes wait in the receive queue until the main thread takes them.
// When the queue holds more than the unread limit, the connection stops
// reading from its socket (the peer's further bytes wait in the network) and
// reads on once the main thread has taken it down to half the limit.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "comm/socket/ByteBuffer.h"
#include "comm/socket/CryptAES.h"
#include "comm/socket/Frame.h"
#include "comm/socket/PKMAKER.h"
#include "comm/socket/ReceiveQueue.h"
#include "platform/engine/Log.h"
#include "platform/net/TcpClient.h"
#include "platform/services/Crypto.h"

struct NETWORK_DEFINE {
  static constexpr std::int32_t MAX_BUFFER_LENGTH = 32768;  // the most one read delivers
  static constexpr std::int32_t MAX_QUEUE = 100;            // receive buffers pooled at most
};

namespace socketcore {

inline constexpr std::int32_t kFirstSequence = 154321;
inline constexpr std::chrono::milliseconds kConnectWait{6000};

// Remembers the calling thread as the main thread (the connections' main-thread
// operations call it).
void NoteMainThread();
// True on the main thread, and before any main thread was noted.
bool OnMainThread();
// Runs the call now on the main thread, else posts it there for the next frame.
void OnMain(std::function<void()> call);
// Takes the wire key and IV from the configuration unless they were set, and
// makes the cipher. False (reported) when there is no usable key.
bool PrepareCipher();
// The configured bound on an announced cipher length ("wire.maxFrameBytes").
std::int32_t MaxCipherLength();
// The configured bound on the bytes a connection holds unread
// ("wire.maxUnreadBytes", default 8 MiB).
std::size_t MaxUnreadBytes();
inline constexpr std::size_t kDefaultMaxUnreadBytes = std::size_t{8} << 20;
std::string Lower(std::string_view text);
}  // namespace socketcore

template <class Derived>
class SocketCore {
 public:
  // The host as given, lower-cased; the address text when a name resolved to IPv6.
  static inline std::string m_sServerIp;
  static inline std::int32_t m_iServerPort = 0;
  // The connection is up.
  static inline std::atomic<bool> isActive{false};
  // Outcome of the last connect: 0 pending, 1 connected, -1 failed.
  static inline std::atomic<std::int32_t> asynResult{0};
  // The socket was found dropped: incoming data is ignored and outgoing
  // messages are dropped until the next connect (or a scene clears it).
  static inline std::atomic<bool> m_bdisMessage{false};
  // Read completions of the current socket so far (diagnostics and tests).
  static inline std::atomic<std::uint64_t> m_readCompletions{0};
  // The last connect failed.
  static inline std::atomic<bool> m_bfaileMsg{false};
  // Reads are paused because the receive queue passed the unread limit.
  static inline std::atomic<bool> m_bReadPaused{false};
  // Times reading paused since the process started (diagnostics and tests).
  static inline std::atomic<std::uint64_t> m_readPauses{0};
  // The sequence counter: 154321 at start, at every connect and whenever an
  // active connection ends. Each request's send takes it and increments it.
  static inline std::atomic<std::int32_t> __IDX{socketcore::kFirstSequence};

  // True when the socket does not report itself connected.
  static bool GetDisconnect() { return !Tcp().connected(); }
  // Closes the socket at application quit; changes no flag.
  static void ClearResource() {
    Tcp().Shutdown();
    Tcp().Close();
  }

  // The receive queue (lives for the whole process).
  static ReceiveQueue& m_ReadByteBuffer() {
    static ReceiveQueue* queue = new ReceiveQueue(NETWORK_DEFINE::MAX_QUEUE);
    return *queue;
  }
  static platform::TcpClient& m_Socket() { return Tcp(); }

  static std::int32_t TakeSequence() { return __IDX.fetch_add(1); }

 protected:
  static platform::TcpClient& Tcp() {
    // Never destroyed: completions may still run while the process exits.
    static platform::TcpClient* tcp = [] {
      auto* client = new platform::TcpClient();
      // A frame that could not be written ends the connection it was written on.
      client->OnCopiedWriteFailed([](const platform::TcpWriteResult& w) { Derived::EndGeneration(w.generation); });
      return client;
    }();
    return *tcp;
  }

  // Connect steps shared by both connections. OnInitialize runs after the
  // connection's state is set up and before the socket is opened.
  static bool ConnectCore(const std::string& serverIP, std::int32_t iPort) {
    socketcore::NoteMainThread();
    if (isActive) Derived::End();
    __IDX = socketcore::kFirstSequence;

    const bool cipherReady = socketcore::PrepareCipher();
    m_iServerPort = 0;
    m_bdisMessage = false;
    {
      std::lock_guard lock(StateLock());
      Generation() = 0;
      m_bReadPaused = false;
      UnreadLimit() = socketcore::MaxUnreadBytes();
      if (cipherReady) Cutter().emplace(CryptAES::rm(), socketcore::MaxCipherLength());
    }
    // Nothing of an earlier session reaches this one.
    m_ReadByteBuffer().Clear();
    Derived::OnInitialize();
    m_bfaileMsg = false;
    m_sServerIp = socketcore::Lower(serverIP);
    m_iServerPort = iPort;

    bool up = false;
    if (!cipherReady) {
      platform::Log::Error(std::string(Derived::kLinkName) + " connection: no wire cipher, not connecting");
    } else if (iPort <= 0 || iPort > 65535) {
      platform::Log::Error(std::string(Derived::kLinkName) + " connection: port " + std::to_string(iPort) +
                           " is out of range");
    } else {
      asynResult = 0;
      const platform::TcpConnectResult r =
          Tcp().Connect(serverIP, static_cast<std::uint16_t>(iPort), socketcore::kConnectWait);
      asynResult = r ? 1 : -1;
      if (r) {
        platform::IpAddress literal;
        if (!platform::TcpClient::ParseLiteral(serverIP, literal) && r.address.family == platform::IpFamily::V6)
          m_sServerIp = r.address.text;
        // Inside a fill of the socket's write queue: fills never overlap, so
        // no frame is being made with the builder it replaces.
        Tcp().Write(0, [](std::uint8_t*) {
          Builder().emplace(CryptAES::rm());
          return std::size_t{0};
        });
        {
          std::lock_guard lock(StateLock());
          Generation() = r.generation;
          isActive = true;
        }
        WaitForData();
        up = true;
      } else {
        const std::string where = m_sServerIp + ":" + std::to_string(iPort);
        if (r.status == platform::TcpStatus::TimedOut) {
          platform::Log::Warning(std::string(Derived::kLinkName) + " connection to " + where + " timed out: no answer within " +
                                 std::to_string(socketcore::kConnectWait.count() / 1000) + " s");
        } else {
          platform::Log::Warning(std::string(Derived::kLinkName) + " connection to " + where + " failed: " + r.message);
        }
      }
    }
    if (!up) {
      Tcp().Close();
      isActive = false;
    }
    m_bfaileMsg = !isActive;
    return isActive;
  }

  // Whether gen is the generation of the active connection.
  static bool IsCurrent(std::uint64_t gen) {
    std::lock_guard lock(StateLock());
    return isActive && gen != 0 && gen == Generation();
  }

  // Marks the connection down and closes its socket, if it is active (and, when
  // gen is given, still of that generation). Returns whether it ended it.
  static bool CloseActive(std::optional<std::uint64_t> gen) {
    std::lock_guard lock(StateLock());
    if (gen && *gen != Generation()) return false;
    if (!isActive.exchange(false)) return false;
    Generation() = 0;
    __IDX = socketcore::kFirstSequence;
    // Under the state lock, so that a newer connect is asked for only after it.
    Tcp().Shutdown();
    Tcp().Close();
    return true;
  }

  // Frames one message straight into the socket's write queue, after the
  // writes waiting there; an error ends the connection.
  static void WriteFrame(std::int32_t nId, std::span<const std::uint8_t> body) {
    bool failed = false;
    try {
      const auto size = static_cast<std::size_t>(frame::FrameSize(static_cast<std::int32_t>(body.size())));
      // The builder is used only inside fills, which never overlap.
      Tcp().Write(size, [&](std::uint8_t* out) {
        if (!Builder()) throw std::logic_error("no frame builder");
        return Builder()->Write(nId, body, out);
      });
    } catch (const std::exception& e) {
      platform::Log::Error(std::string(Derived::kLinkName) + " connection: a message could not be framed: " + e.what());
      failed = true;
    }
    if (failed) Derived::End();
  }

  // The first checks of GetPacket: false when there is nothing to hand out;
  // a socket found dropped ends the connection and sets the drop flag.
  static bool ReadyToHandOut() {
    socketcore::NoteMainThread();
    if (!isActive) return false;
    if (GetDisconnect()) {
      Derived::End();
      m_bdisMessage = true;
      return false;
    }
    return m_ReadByteBuffer().Count() > 0;
  }

  // Hands the oldest record to the slots, its storage becoming the body's; a
  // record of no plain text is taken and leaves the slots untouched.
  static bool HandOut(std::array<std::int32_t, 2>& iData, ByteBufferHolder bytebuffer) {
    ByteBuffer& body = PKMAKER::Body(bytebuffer);
    std::int32_t nId = 0, plainLength = 0;
    if (!m_ReadByteBuffer().HandOut(nId, plainLength, body)) return false;
    ResumeWhenDrained();
    if (plainLength == 0) return false;
    iData[0] = nId;
    iData[1] = plainLength;
    return true;
  }

  static void ResetCoreForTests() {
    CloseActive(std::nullopt);
    ClearResource();
    m_ReadByteBuffer().Clear();
    m_sServerIp.clear();
    m_iServerPort = 0;
    isActive = false;
    asynResult = 0;
    m_bdisMessage = false;
    m_bfaileMsg = false;
    m_bReadPaused = false;
    __IDX = socketcore::kFirstSequence;
  }

 private:
  static std::mutex& StateLock() {
    static std::mutex m;
    return m;
  }
  static std::uint64_t& Generation() {
    static std::uint64_t g = 0;
    return g;
  }
  static std::optional<FrameCutter>& Cutter() {
    static std::optional<FrameCutter>* c = new std::optional<FrameCutter>();
    return *c;
  }
  // Used only inside fills of the socket's write queue.
  static std::optional<FrameBuilder>& Builder() {
    static std::optional<FrameBuilder> b;
    return b;
  }

  static std::size_t& UnreadLimit() {
    static std::size_t limit = socketcore::kDefaultMaxUnreadBytes;
    return limit;
  }

  static void WaitForData() {
    Tcp().AsyncRead([](const platform::TcpReadResult& r) { DoRead(r); });
  }

  // After a read (network thread): whether to read on. Not when the socket was
  // ended or replaced meanwhile, nor while the queue holds more than the limit
  // (then reading pauses until ResumeWhenDrained).
  static bool KeepReading(std::uint64_t gen) {
    std::lock_guard lock(StateLock());
    if (!isActive || gen != Generation()) return false;
    if (m_ReadByteBuffer().HeldBytes() <= UnreadLimit()) return true;
    m_bReadPaused = true;
    ++m_readPauses;
    return false;
  }

  // After a record was taken (main thread): reads on once the queue is down to
  // half the limit.
  static void ResumeWhenDrained() {
    if (!m_bReadPaused) return;
    {
      std::lock_guard lock(StateLock());
      if (!m_bReadPaused || m_ReadByteBuffer().HeldBytes() > UnreadLimit() / 2) return;
      m_bReadPaused = false;
      if (!isActive || Generation() == 0) return;
    }
    WaitForData();
  }

  // The read completion (network thread): cuts and queues the chunk, then reads on.
  static void DoRead(const platform::TcpReadResult& r) {
    FrameCutter::Result cut = FrameCutter::Result::Ok;
    {
      std::lock_guard lock(StateLock());
      if (!isActive || r.generation == 0 || r.generation != Generation()) return;
      ++m_readCompletions;
      if (r.status == platform::TcpStatus::Ok && !m_bdisMessage && Cutter())
        cut = Cutter()->Feed({r.data, r.size}, m_ReadByteBuffer(), r.keptForNext);
    }
    if (r.status != platform::TcpStatus::Ok) {
      Derived::EndGeneration(r.generation);
      return;
    }
    if (cut != FrameCutter::Result::Ok) {
      platform::ReleaseThreadCryptoState();
      platform::Log::Error(std::string(Derived::kLinkName) + " connection: " +
                           (cut == FrameCutter::Result::TooLong ? "a frame announced more than the allowed length"
                                                                : "a frame did not decrypt") +
                           "; the connection ends");
      Derived::EndGeneration(r.generation);
      return;
    }
    if (KeepReading(r.generation)) WaitForData();
  }
};
