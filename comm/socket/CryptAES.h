#pragma once
// The message cipher of both connections: AES-256-CBC with PKCS7 padding, every
// message on its own from the same initialisation vector. The key and the
// initialisation vector are configuration shared with the servers; they are set
// once before the first connect and never logged.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/services/Crypto.h"

class CryptAES {
 public:
  using Key = std::array<std::uint8_t, 32>;
  using IV = std::array<std::uint8_t, 16>;

  // Sets the key and initialisation vector (main thread, before connecting).
  static void Configure(const Key& key, const IV& iv);
  // The same from hexadecimal configuration text; false, changing nothing, when
  // either is not 64 / 32 hex digits.
  static bool ConfigureHex(std::string_view keyHex, std::string_view ivHex);
  static bool IsConfigured();

  // Makes the cipher from the configured key the first time; later calls do
  // nothing. Each connection calls it when it connects. Without a configured
  // key it reports a developer error and returns false.
  static bool initialize();
  static bool bInitialized();
  // The cipher made by initialize; only read after that, from any thread.
  static const platform::Aes256Cbc& rm();

  static std::vector<std::uint8_t> encrypt(std::span<const std::uint8_t> plainTextBytes);
  // Appends the plain text to out; false on a length that is not a positive
  // multiple of 16 or on bad padding.
  static bool decrypt(std::span<const std::uint8_t> sourceBytes, std::vector<std::uint8_t>& out);

  static void ResetForTests();
};
