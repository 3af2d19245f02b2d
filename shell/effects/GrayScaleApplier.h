#pragma once
// Greys a list of UI images through one shared material value
// "_GrayscaleAmount" (0 none, 1 full).

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/services/Png.h"
#include "platform/ui/Graphic.h"

class GrayScaleApplier : public platform::Behaviour {
 public:
  std::vector<platform::Image*> imagesToGray;
  platform::Image* testSrc = nullptr;
  std::shared_ptr<platform::Texture> graph;
  std::shared_ptr<platform::Material> mat;

  // Every listed image takes mat, whose amount is set: one amount for all.
  void ApplyGreyToAllImages(float amount);
  // The same on testSrc alone.
  void TestApply(float amount);
  // Turns graph's pixels grey and saves it as "ImageSaveTest.png" in the
  // app's own folder; false when there is no picture or it cannot be saved.
  bool ConvertToGrayscale();
};
