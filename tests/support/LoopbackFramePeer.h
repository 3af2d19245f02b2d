#pragma once
// A server peer on 127.0.0.1 (ephemeral port) that speaks the wire's frame and
// cipher, for tests of the two connections. It accepts connections, cuts and
// decrypts what the client sends and records every message (id and body), and
// sends frames back, whole or split into separate writes at chosen offsets. It
// can answer messages through a rule, stop answering, and close a connection,
// also in the middle of a frame. It serves on its own thread.
//
//   testsupport::LoopbackFramePeer peer(key, iv);
//   GameSocket::Connect("127.0.0.1", peer.port());
//   peer.Send(1, {});                       // the connected message
//   ASSERT_TRUE(peer.WaitForMessages(1));   // the client's answer
//
// A marker (kMarkerId, a message the client never sends) that a test writes
// through the client's own connection is counted, not recorded: once the peer
// has it, it has everything the client sent before it (tests/support/PeerWaits.h).
//
// Uses the client's own frame cutter and builder, so a test binary that uses it
// links the comm library.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace testsupport {

struct PeerMessage {
  std::int32_t id = 0;
  std::vector<std::uint8_t> body;
};

class LoopbackFramePeer {
 public:
  // An answer rule: called on the peer's thread for every received message;
  // a returned message is sent back on the same connection.
  using Rule = std::function<std::optional<PeerMessage>(const PeerMessage&)>;

  // The marker's id: no message of the client has it.
  static constexpr std::int32_t kMarkerId = 2'000'000'007;

  LoopbackFramePeer(const std::array<std::uint8_t, 32>& key, const std::array<std::uint8_t, 16>& iv);
  ~LoopbackFramePeer();
  LoopbackFramePeer(const LoopbackFramePeer&) = delete;
  LoopbackFramePeer& operator=(const LoopbackFramePeer&) = delete;

  std::uint16_t port() const;

  // Waits (at most a generous deadline, for slow sanitizer builds) until the
  // condition holds; returns whether it does.
  bool WaitForConnections(int count);
  bool WaitForMessages(std::size_t count);
  bool WaitForClosed(int count);  // connections the client closed
  bool WaitForMarkers(int count);
  // Until every accepted connection was read to its end (closed by either side).
  bool WaitForAllEnded();
  bool WaitUntil(const std::function<bool()>& condition);

  int connections() const;
  int markers() const;
  std::vector<PeerMessage> Received() const;
  std::size_t ReceivedCount() const;
  // False once a received frame did not cut or decrypt.
  bool streamHealthy() const;

  // The frame of one message, as the client's own builder makes it.
  std::vector<std::uint8_t> Frame(std::int32_t id, std::span<const std::uint8_t> body);
  // Sends on the latest connection. Split offsets cut the bytes into separate
  // writes (ascending offsets inside the bytes).
  void Send(std::int32_t id, std::span<const std::uint8_t> body);
  void SendBytes(std::vector<std::uint8_t> bytes, std::vector<std::size_t> splitAt = {});
  // Writes the first `keep` bytes of the bytes, then closes the connection.
  void SendPartAndClose(std::vector<std::uint8_t> bytes, std::size_t keep);

  void SetRule(Rule rule);
  // From now on no rule answers anything.
  void StopAnswering();
  // Closes the latest connection.
  void Close();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace testsupport
