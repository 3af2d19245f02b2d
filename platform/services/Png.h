#pragma once
// PNG decode to RGBA and encode from RGBA (libpng), and the texture object
// that holds a decoded picture.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Width × height RGBA pixels, 8 bits per channel, rows from the top.
// `alive` turns false when the texture is destroyed; its pixels are then freed.
struct Texture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  bool alive = true;
  std::string name;

  Texture() = default;
  // A transparent black picture; negative sizes count as 0.
  Texture(int w, int h)
      : width(w > 0 ? w : 0),
        height(h > 0 ? h : 0),
        pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

  // Replaces size and pixels with a decoded PNG; false (texture unchanged)
  // when the bytes are not a PNG it can read.
  bool LoadImage(std::span<const std::uint8_t> png, std::string* error = nullptr);
  std::optional<std::vector<std::uint8_t>> EncodeToPNG() const;
  void Destroy();
};

// Pictures larger than this are refused rather than allocated.
inline constexpr std::uint64_t kMaxPngPixels = 64ull * 1024 * 1024;

// False, with the texture unchanged and a reason in `error`, on any failure.
bool DecodePng(std::span<const std::uint8_t> data, Texture& out, std::string* error = nullptr);
// None for an empty, dead or inconsistent texture.
std::optional<std::vector<std::uint8_t>> EncodePng(const Texture& texture);

}  // namespace platform
