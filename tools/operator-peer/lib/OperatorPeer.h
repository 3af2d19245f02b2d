#pragma once
// The operator's three servers on loopback, played from a scenario: the web
// server over HTTP, the main server and a room server over TCP with the wire's
// frame and cipher. Each server answers as the scenario says and reports every
// request and message on the timeline. Development and tests only.
//
//   operatorpeer::OperatorPeer peer(scenario, key, iv, [](const std::string& line) { puts(line.c_str()); });
//   peer.Start();
//   // the client's configuration page: peer.ConfigUrl()

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/operator-peer/lib/Scenario.h"

namespace operatorpeer {

class OperatorPeer {
 public:
  using Sink = std::function<void(const std::string& line)>;

  OperatorPeer(Scenario scenario, const std::array<std::uint8_t, 32>& key, const std::array<std::uint8_t, 16>& iv,
               Sink timeline);
  ~OperatorPeer();
  OperatorPeer(const OperatorPeer&) = delete;
  OperatorPeer& operator=(const OperatorPeer&) = delete;

  // From now on the room's bodies are mutated by this seed (see BodyMutator);
  // a mutated body is named on the timeline and not checked against its layout.
  void MutateRoomBodies(std::uint64_t seed, double rate);

  void Start();
  void Stop();

  // "http://127.0.0.1:<port>"
  std::string WebUrl() const;
  // The configuration page's address, as the client's configuration takes it.
  std::string ConfigUrl() const;
  std::uint16_t mainPort() const;
  std::uint16_t roomPort() const;

  // What did not go as scripted: a request whose fields differ from what the
  // scenario expects, a web call without a route.
  std::vector<std::string> Failures() const;

  // The scenario's placeholders filled with this peer's addresses.
  std::string Fill(const std::string& text) const;
  // A body in the wire's field encoding; false (with error) for a field that
  // does not fit its type.
  bool Encode(const std::vector<Field>& fields, std::vector<std::uint8_t>& body, std::string& error) const;
  // Whether a body starts with the expected fields; error names the first that
  // differs. A "seq" field must exceed `lastSequence` (the last sequence
  // number seen, 0 before the first) or be a new connection's first number,
  // and becomes it.
  bool Matches(const std::vector<Field>& expected, const std::vector<std::uint8_t>& body, std::string& error,
               std::int32_t* lastSequence = nullptr) const;

  // Whether a server message's body reads as its layout in the wire catalogue
  // of the main or the room link, using every byte; an id the catalogue does
  // not know is not checked. error says what is wrong.
  static bool ReadsAsLayout(bool room, std::int32_t id, const std::vector<std::uint8_t>& body, std::string& error);

  // The message's name in the wire catalogue of the main or the room link.
  static std::string MainName(std::int32_t id);
  static std::string RoomName(std::int32_t id);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The wire key and IV from a configuration file's "wire.key" and "wire.iv".
bool ReadWireKey(const std::string& configPath, std::array<std::uint8_t, 32>& key, std::array<std::uint8_t, 16>& iv,
                 std::string& error);

}  // namespace operatorpeer
