#pragma once
// Particle effects, headless: a particle system plays for its duration (or
// until stopped when looping) in scaled frame time; its renderer carries the
// material and the sorting. Particle materials are loaded by path from the
// table of known materials (the material catalogue); the UI layer's Material
// (shader values of graphics) is a different thing.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"

namespace platform {

class ParticleMaterial {
 public:
  explicit ParticleMaterial(std::string path) : path_(std::move(path)) {}
  // The known material at path (the same object for every load of it); null
  // (and an error in the log) for a path the table does not hold.
  static std::shared_ptr<ParticleMaterial> Load(std::string_view path);
  const std::string& path() const { return path_; }
  const std::string& name() const { return path_; }

 private:
  std::string path_;
};

class ParticleSystemRenderer : public Component {
 public:
  std::shared_ptr<ParticleMaterial> material;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
};

class ParticleSystem : public Behaviour {
 public:
  float duration = 1;
  bool loop = false;
  bool playOnAwake = true;

  // With children, the same on every particle system below this object.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  bool isPlaying() const;
  bool isStopped() const { return !isPlaying(); }
  // Seconds since the play started (wraps for a looping system).
  float time() const;
  int playCount() const { return plays_; }

  void OnEnable() override;
  void OnDisable() override;

  // A template of one object named `name` with a particle system (and its
  // renderer) of the given duration.
  static Template MakeTemplate(std::string name, float duration, bool loop = false,
                               std::string materialPath = {});

 private:
  void PlaySelf();
  void StopSelf();
  bool playing_ = false;
  double start_ = 0;
  int plays_ = 0;
};

}  // namespace platform
