#include "platform/media/Audio.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Catalogue.h"

namespace platform {

namespace {
constexpr double kEps = 1e-6;
std::vector<AudioRecord>& TheRecords() {
  static std::vector<AudioRecord> records;
  return records;
}
double Now() { return Time::unscaledTime(); }
}  // namespace

AudioClipRef AudioClip::Load(std::string_view key) {
  auto sound = MediaCatalogue::Sound(key);
  if (!sound) return nullptr;
  // One clip object per key while its length stays the catalogue's.
  static std::map<std::string, AudioClipRef, std::less<>> loaded;
  auto it = loaded.find(key);
  if (it != loaded.end() && it->second->length() == sound->length) return it->second;
  auto clip = std::make_shared<const AudioClip>(sound->key, sound->length);
  loaded[sound->key] = clip;
  return clip;
}

const std::vector<AudioRecord>& AudioRecorder::Records() { return TheRecords(); }

std::vector<AudioRecord> AudioRecorder::Played() {
  std::vector<AudioRecord> out;
  for (auto& r : TheRecords())
    if (r.kind != AudioRecord::Kind::Stop) out.push_back(r);
  return out;
}

void AudioRecorder::Clear() { TheRecords().clear(); }

void AudioRecorder::Add(AudioRecord record) {
  auto& r = TheRecords();
  if (r.size() >= 65536) r.erase(r.begin(), r.begin() + 32768);  // bounded for long runs
  r.push_back(std::move(record));
}

void AudioSource::Record(AudioRecord::Kind kind, const std::string& clipName, float vol) {
  AudioRecord r;
  r.kind = kind;
  r.time = Now();
  r.frame = Time::frameCount();
  r.source = gameObject() ? gameObject()->name() : std::string();
  r.clip = clipName;
  r.volume = vol;
  r.mute = mute;
  r.loop = kind == AudioRecord::Kind::Play && loop;
  AudioRecorder::Add(std::move(r));
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source");
    return;
  }
  if (!clip) return;
  playing_ = true;
  start_ = Now();
  end_ = start_ + clip->length();
  Record(AudioRecord::Kind::Play, clip->name(), volume);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
  if (!isActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source");
    return;
  }
  if (!oneShot) return;
  oneShotsEnd_ = std::max(oneShotsEnd_, Now() + oneShot->length());
  Record(AudioRecord::Kind::OneShot, oneShot->name(), volume * volumeScale);
}

void AudioSource::Stop() {
  bool was = isPlaying();
  playing_ = false;
  oneShotsEnd_ = 0;
  if (was) Record(AudioRecord::Kind::Stop, clip ? clip->name() : std::string(), volume);
}

bool AudioSource::isPlaying() const {
  double now = Now();
  if (now + kEps < oneShotsEnd_) return true;
  if (!playing_ || !clip) return false;
  return (loop && clip->length() > 0) || now + kEps < end_;
}

float AudioSource::time() const {
  if (!playing_ || !clip || clip->length() <= 0) return 0.0f;
  double t = Now() - start_;
  if (loop) return static_cast<float>(std::fmod(t, static_cast<double>(clip->length())));
  return t < clip->length() ? static_cast<float>(t) : 0.0f;
}

AudioSource* AudioSource::Copy(Transform* parent, std::string name) const {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->transform()->SetPosition(Vector3::zero());
  go->transform()->SetRotation(Quaternion::identity());
  auto* copy = go->AddComponent<AudioSource>();
  copy->clip = clip;
  copy->volume = volume;
  copy->mute = mute;
  copy->loop = loop;
  copy->playOnAwake = playOnAwake;
  return copy;
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip && !playing_) Play();
}

void AudioSource::OnDisable() {
  playing_ = false;
  oneShotsEnd_ = 0;
}

}  // namespace platform
