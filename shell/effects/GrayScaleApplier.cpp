/*
 * Greys UI images in two separate ways: the Apply methods set an amount on a material, while
 * ConvertToGrayscale rewrites the picture's own bytes and saves them as PNG.
 */
#include "shell/effects/GrayScaleApplier.h"

#include <cmath>

#include "platform/services/Files.h"

namespace {
void Apply(platform::Image* image, const std::shared_ptr<platform::Material>& mat, float amount) {
  if (!image || !mat) return;
  image->material = mat;
  mat->SetFloat("_GrayscaleAmount", amount);
}
}  // namespace

void GrayScaleApplier::ApplyGreyToAllImages(float amount) {
  for (platform::Image* image : imagesToGray) Apply(image, mat, amount);
}

void GrayScaleApplier::TestApply(float amount) { Apply(testSrc, mat, amount); }

bool GrayScaleApplier::ConvertToGrayscale() {
  if (!graph || !graph->alive) return false;
  auto& px = graph->pixels;
  // Four bytes a pixel, the fourth left as it is; an incomplete pixel at the end is skipped. A
  // pixel of 100, 200, 50 gives 29.9 + 117.4 + 5.7 = 153 in all three channels.
  for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
    // Luminance weights of the grey-scale conversion.
    const float grey = 0.299f * px[i] + 0.587f * px[i + 1] + 0.114f * px[i + 2];
    const auto g = static_cast<std::uint8_t>(std::lround(std::fmin(grey, 255.0f)));
    px[i] = px[i + 1] = px[i + 2] = g;
  }
  auto png = graph->EncodeToPNG();
  if (!png) return false;
  return platform::Files::WriteAllBytes(platform::Files::ApplicationDataPath() + "/ImageSaveTest.png", *png);
}
