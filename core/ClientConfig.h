#pragma once
// The client's configuration: the values supplied with the build (the wire
// cipher's key and IV, the settings store's signing keys, the legacy password
// key, the store's receipt key, the attribution key, the packet-log upload
// address and credentials, the configuration page's address, build settings).
// Read once from a JSON file at start; read-only afterwards. Secrets are never
// logged: Dump() redacts them.

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ClientConfig {
 public:
  // Replaces the configuration with the JSON object in text. On error returns
  // false, leaves the previous configuration and sets error.
  static bool LoadText(std::string_view text, std::string& error);
  static bool LoadFile(const std::string& path, std::string& error);
  static void ResetForTests();

  // A value by a dotted path ("wire.key"); nullopt when absent or not of the kind.
  static std::optional<std::string> String(std::string_view path);
  static std::optional<std::int64_t> Int(std::string_view path);
  static std::optional<bool> Bool(std::string_view path);
  static std::vector<std::string> Strings(std::string_view path);
  // Hex text of exactly N bytes ("00ff…"); nullopt when absent or malformed.
  template <std::size_t N>
  static std::optional<std::array<std::uint8_t, N>> Bytes(std::string_view path) {
    auto raw = HexBytes(path);
    if (!raw || raw->size() != N) return std::nullopt;
    std::array<std::uint8_t, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = (*raw)[i];
    return out;
  }
  static std::optional<std::vector<std::uint8_t>> HexBytes(std::string_view path);

  // The configuration as text with every secret replaced by "<redacted>".
  static std::string Dump();

 private:
  static const nlohmann::ordered_json* Find(std::string_view path);
};
