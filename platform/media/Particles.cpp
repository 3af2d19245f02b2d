/*
 * Tracks when particle effects play, without simulating any particles. Playing records a start
 * time and a flag, and isPlaying and time work out the rest from the clock when asked, so nothing
 * runs per frame. A one-shot system therefore ends by the clock while its flag stays set until it
 * is stopped or disabled.
 */
#include "platform/media/Particles.h"

#include <cmath>
#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Catalogue.h"

namespace platform {

std::shared_ptr<ParticleMaterial> ParticleMaterial::Load(std::string_view path) {
  if (!MediaCatalogue::HasMaterial(path)) {
    Log::Error("ParticleMaterial \"" + std::string(path) + "\" is not a known material");
    return nullptr;
  }
  // Holds a strong reference for the rest of the process, so later loads of a path return the same
  // object.
  static std::map<std::string, std::shared_ptr<ParticleMaterial>, std::less<>> loaded;
  auto& m = loaded[std::string(path)];
  if (!m) m = std::make_shared<ParticleMaterial>(std::string(path));
  return m;
}

void ParticleSystem::PlaySelf() {
  playing_ = true;
  start_ = Time::time();
  ++plays_;
}

void ParticleSystem::StopSelf() { playing_ = false; }

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) {
    PlaySelf();
    return;
  }
  for (auto* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) p->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren) {
  if (!withChildren) {
    StopSelf();
    return;
  }
  for (auto* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) p->StopSelf();
}

bool ParticleSystem::isPlaying() const {
  if (!playing_ || !gameObject()->activeInHierarchy()) return false;
  // A looping system needs a positive duration to count as playing. The small margin ends a
  // one-shot on the frame that reaches its duration despite rounding.
  return (loop && duration > 0) || Time::time() + 1e-6 < start_ + duration;
}

float ParticleSystem::time() const {
  if (!isPlaying()) return 0.0f;
  double t = Time::time() - start_;
  // A looping system of duration 1 reads 0.5 when 2.5 seconds have passed.
  return static_cast<float>(loop && duration > 0 ? std::fmod(t, static_cast<double>(duration)) : t);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() { playing_ = false; }

Template ParticleSystem::MakeTemplate(std::string name, float duration, bool loop, std::string materialPath) {
  // Captures by value, because the template may build objects long after this call has returned.
  return Template(name, [=](Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<ParticleSystem>();
    // Set after the component is added, which still works because isPlaying reads duration and
    // loop on every call.
    ps->duration = duration;
    ps->loop = loop;
    auto* r = go->AddComponent<ParticleSystemRenderer>();
    if (!materialPath.empty()) r->material = ParticleMaterial::Load(materialPath);
    return go;
  });
}

}  // namespace platform
