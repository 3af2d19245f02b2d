#pragma once
// Image-name and sprite holders of buttons.

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

class ButtonImage : public platform::Behaviour {
 public:
  int num = 0;
  std::vector<std::string> btnImages = std::vector<std::string>(3);

  // The entry at btnStatus + typeCount × max; empty when there is none.
  std::string GetImage(int btnStatus, int typeCount, int max) const;
};

struct ButtonImageSet {
  std::string normal;
  std::string highlight;
};
