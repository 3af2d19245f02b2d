/*
 * Converts between PNG bytes and packed RGBA pixels through libpng's simplified API. Decoding
 * reads the header, checks the dimensions, and only then allocates and fills a buffer. The
 * texture's own load and encode methods forward to the two free functions, and Destroy marks a
 * texture so that encoding refuses it.
 */
#include "platform/services/Png.h"

#include <png.h>

#include <cstring>

namespace platform {

bool DecodePng(std::span<const std::uint8_t> data, Texture& out, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (data.empty()) return fail("empty image data");
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size()))
    return fail(std::string("not a readable PNG: ") + image.message);
  // The 64-bit cast keeps the product from wrapping: 65536 × 65536 would be 0 in 32 bits. 8192 ×
  // 8192 is exactly the limit and passes.
  if (image.width == 0 || image.height == 0 || static_cast<std::uint64_t>(image.width) * image.height > kMaxPngPixels) {
    png_image_free(&image);
    return fail("PNG dimensions out of range");
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    std::string why = std::string("PNG decode failed: ") + image.message;
    png_image_free(&image);
    return fail(why);
  }
  // The texture is first touched here, after the last step that reports failure.
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels = std::move(pixels);
  out.alive = true;
  return true;
}

std::optional<std::vector<std::uint8_t>> EncodePng(const Texture& t) {
  // The size must match because libpng gets only a pointer: a 2 × 3 texture has to hold exactly 24
  // bytes.
  if (!t.alive || t.width <= 0 || t.height <= 0 ||
      t.pixels.size() != static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4)
    return std::nullopt;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(t.width);
  image.height = static_cast<png_uint_32>(t.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer given, this call only computes the size for the one below.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, t.pixels.data(), 0, nullptr)) return std::nullopt;
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, t.pixels.data(), 0, nullptr)) return std::nullopt;
  out.resize(size);
  return out;
}

bool Texture::LoadImage(std::span<const std::uint8_t> png, std::string* error) { return DecodePng(png, *this, error); }

std::optional<std::vector<std::uint8_t>> Texture::EncodeToPNG() const { return EncodePng(*this); }

void Texture::Destroy() {
  alive = false;
  pixels.clear();
  // Clearing alone would keep the capacity allocated.
  pixels.shrink_to_fit();
}

}  // namespace platform
