#pragma once
// The legacy table's own sound manager: four channels on its scene object, a
// process-wide table of 165 clip slots loaded in two sets on first need
// (effects, voices), and delayed plays counted down every frame. A voice is
// asked for by the man's slot; the manager moves it to the woman's set for a
// woman and draws one of its recorded variants.

#include <array>
#include <mutex>
#include <vector>

#include "legacy_darez/media/SoundIndex.h"
#include "platform/engine/GameObject.h"
#include "platform/media/Audio.h"

struct stBOOKING {
  int m_ch = 0;
  SOUNDIDX m_idx = NS_MOVE;
  float m_delay = 0;
  bool m_loop = false;
};

class SOUND : public platform::Behaviour {
 public:
  static constexpr int chMax = 4;
  static constexpr int kVoiceSetSize = 67;

  static inline platform::Ref<SOUND> Instance;
  std::array<platform::AudioSource*, chMax> chSound{};
  float _fvolume = 1;
  bool _bmute = false;
  std::vector<stBOOKING> lbookingList;
  float bookingTick = 0;
  static inline bool isClipLoaded_Basic = false;
  static inline bool isClipLoaded_Game = false;
  static inline std::array<platform::AudioClipRef, S_CNT> _clip{};
  int MWInto = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // True when the sound started or was booked.
  bool play(int ch, SOUNDIDX idx, float delay, bool loop);
  bool play(SOUNDIDX idx, float delay, bool loop) { return play(loop ? 2 : 0, idx, delay, loop); }
  bool play(SOUNDIDX idx, bool loop) { return play(idx, 0.0f, loop); }
  bool play(int ch, SOUNDIDX idx, bool loop) { return play(ch, idx, 0.0f, loop); }
  bool playGround(SOUNDIDX idx, bool loop) { return play(1, idx, 0.0f, loop); }
  bool delayplay(int ch, SOUNDIDX idx, float delay, bool loop);

  // All channels, and every booked sound.
  void stop();
  void stop(int ch);
  void mute(bool bmute);
  void mute(int ch, bool bmute);
  void volume(float fvolume);
  void volume(int ch, float fvolume);
  void SetMWInx(int inx) { MWInto = inx; }
  static int GetRandomKinds(int idx);

  static void BasicLoad();
  static void GameLoad();
  static void ResetForTests();

 private:
  void StartOn(int ch, SOUNDIDX idx, bool loop);
  std::recursive_mutex lock_;
};
