#pragma once
// Scene parts that register themselves in the scene's ResourceContainer.

#include <string>
#include <vector>

#include "core/ResourceContainer.h"

// A part that registers itself under `id` at its start step. Subclasses that
// override Start call ResourceItemBase::Start first.
class ResourceItemBase : public platform::Behaviour {
 public:
  std::string id;
  bool disableAtStart = false;

  void Start() override;
};

// Registers other objects under `id` when it is created in the scene.
class ResourceTag : public platform::Behaviour {
 public:
  std::string id;
  std::vector<platform::Object*> childs;
  bool isDisableInAwake = false;

  void Awake() override;
};
