#pragma once
// Audio, headless. A clip has a name and a length (from the sound catalogue);
// an AudioSource plays one clip (Play, looping or not) and any number of
// one-shots (PlayOneShot) and is playing until the longest of them has run
// its length in unscaled frame time (sound does not follow the time scale).
// There is no sound device: AudioRecorder keeps what played, when, and at
// what volume, for tests to read.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"

namespace platform {

class AudioClip {
 public:
  AudioClip(std::string name, float length) : name_(std::move(name)), length_(length < 0 ? 0 : length) {}
  // The catalogue's sound of that key; null when it has none.
  static std::shared_ptr<const AudioClip> Load(std::string_view key);
  const std::string& name() const { return name_; }
  float length() const { return length_; }

 private:
  std::string name_;
  float length_;
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

struct AudioRecord {
  enum class Kind { Play, OneShot, Stop };
  Kind kind = Kind::Play;
  double time = 0;  // unscaled frame time
  std::uint64_t frame = 0;
  std::string source;  // the source's object name
  std::string clip;
  float volume = 0;  // the source's volume times the one-shot's scale
  bool mute = false;
  bool loop = false;
};

class AudioRecorder {
 public:
  static const std::vector<AudioRecord>& Records();
  // The records of sounds started (Play and OneShot), in order.
  static std::vector<AudioRecord> Played();
  static void Clear();

 private:
  friend class AudioSource;
  static void Add(AudioRecord record);
};

class AudioSource : public Behaviour {
 public:
  AudioClipRef clip;
  float volume = 1;
  bool mute = false;
  bool loop = false;
  bool playOnAwake = false;

  // Plays clip from its start (the previous play of clip stops).
  void Play();
  void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);
  // Stops clip and every one-shot.
  void Stop();
  bool isPlaying() const;
  // Seconds into the current clip; 0 when it is not playing.
  float time() const;

  // A copy of this source's settings (clip, volume, mute, loop) on a new
  // object under parent, at the origin with no rotation; it plays nothing.
  AudioSource* Copy(Transform* parent, std::string name) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Record(AudioRecord::Kind kind, const std::string& clipName, float vol);
  bool playing_ = false;
  double start_ = 0;
  double end_ = 0;  // of clip, when not looping
  double oneShotsEnd_ = 0;
};

}  // namespace platform
