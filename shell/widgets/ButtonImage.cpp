/*
 * Picks a button's image name from one flat list by status and type.
 */
#include "shell/widgets/ButtonImage.h"

std::string ButtonImage::GetImage(int btnStatus, int typeCount, int max) const {
  // Widened before multiplying so large arguments cannot overflow; 1 + 2 × 3 reads entry 7.
  const long long i = static_cast<long long>(btnStatus) + static_cast<long long>(typeCount) * max;
  if (i < 0 || i >= static_cast<long long>(btnImages.size())) return {};
  return btnImages[static_cast<std::size_t>(i)];
}
