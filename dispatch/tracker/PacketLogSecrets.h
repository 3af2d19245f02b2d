#pragma once
// Keeps secrets out of packet logs: the recorder's body filter reads a
// recorded message by its class, empties every field that carries a session
// key or a password (the names the field dump hides) and writes it again.
// Messages without such fields are kept byte for byte; a body that does not
// read as its class is recorded empty (and so left out of a replay).

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "comm/tracker/PacketStacker.h"

struct PacketLogSecrets {
  // Installs the filter into the recorder.
  static void Install();
  // The body as it may be recorded.
  static std::vector<std::uint8_t> Blank(PacketSource source, std::int32_t id, std::span<const std::uint8_t> body);

  // A game's own room family adds its classes here: the blanked body, or none
  // when the id is not one of its messages with a secret field.
  using RoomFamily = std::function<std::optional<std::vector<std::uint8_t>>(std::int32_t id, std::span<const std::uint8_t>)>;
  static void AddRoomFamily(RoomFamily family);
  static void ResetForTests();
};
