/*
 * Plays effects and voices on a fixed set of channels, each with its own audio source. A play
 * request loads the clip sets on first use, turns a voice index into a concrete slot, and starts
 * the clip or books it; Update counts bookings down and starts those that are due. The clips are
 * static and shared, while the channels are created in Awake, which must run before a sound can be
 * heard.
 */
#include "legacy_darez/media/SOUND.h"

#include <algorithm>
#include <span>

#include "core/Config.h"
#include "legacy_darez/media/SoundPaths.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace {

// Seconds between two count-downs of the delayed plays.
constexpr float kBookingStep = 0.1f;

void LoadSet(std::span<const legacysound::ClipPath> set) {
  for (const auto& entry : set) SOUND::_clip[entry.slot] = platform::AudioClip::Load(entry.path);
}

}  // namespace

void SOUND::Awake() {
  Instance = this;
  lbookingList.clear();
  for (int ch = 0; ch < chMax; ++ch) {
    auto* go = platform::GameObject::Create("SOUND_ch" + std::to_string(ch), gameObject());
    auto* source = go->AddComponent<platform::AudioSource>();
    source->loop = false;
    source->playOnAwake = false;
    source->volume = _fvolume;
    source->mute = _bmute;
    chSound[ch] = source;
  }
}

// The option is stored in thousandths, so 500 gives a volume of 0.5. The channels already exist,
// as Start follows Awake.
void SOUND::Start() { volume(Config::getInt(CONFIGIDX::OPTION_VOLUME) / 1000.0f); }

void SOUND::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

// Number of interchangeable clips that follow each other from idx. The cases name unshifted slots,
// so play asks before it adds the voice set offset.
int SOUND::GetRandomKinds(int idx) {
  switch (idx) {
    case VS_M1_START1: return 4;
    case VS_M1_SPECIAL_FINISH1: return 3;
    case VS_M1_11TOP1:
    case VS_M1_12TOP1:
    case VS_M1_13TOP1:
    case VS_M1_14TOP1:
    case VS_M1_SP_ST_FL1:
    case VS_M1_11TOP_WIN1:
    case VS_M1_12TOP_WIN1:
    case VS_M1_13TOP_WIN1:
    case VS_M1_14TOP_WIN1:
    case VS_M1_WIN1:
    case VS_M1_LOSE1: return 2;
    default: return 1;
  }
}

void SOUND::BasicLoad() {
  if (isClipLoaded_Basic) return;
  // Set once and not undone by a failed load: a slot left empty is not tried again, and play
  // returns false for it.
  isClipLoaded_Basic = true;
  LoadSet(legacysound::kBasicSet);
}

void SOUND::GameLoad() {
  if (isClipLoaded_Game) return;
  isClipLoaded_Game = true;
  LoadSet(legacysound::kGameSet);
}

bool SOUND::play(int ch, SOUNDIDX idx, float delay, bool loop) {
  if (idx < 0 || idx >= S_CNT || ch < 0 || ch >= chMax) return false;
  int slot = idx;
  // The effects above NS_MAX (the all-kill sounds) are in the basic set as
  // well, so every slot makes sure it is loaded; the game set is loaded for
  // NS_MAX and above.
  BasicLoad();
  if (slot >= NS_MAX) {
    GameLoad();
    if (slot >= VS_M1_INTO) {
      const int kinds = GetRandomKinds(slot);
      // MWInto selects the voice set and the draw a variant in it: with MWInto 1, the slot is idx
      // + kVoiceSetSize + the draw. This can pass the end of the table, hence the second bound
      // check.
      slot += MWInto * kVoiceSetSize;
      if (kinds > 1) slot += platform::Random::Range(0, kinds);
      if (slot >= S_CNT) return false;
    }
  }
  if (!_clip[slot]) return false;
  if (delay <= 0.001f) {
    StartOn(ch, static_cast<SOUNDIDX>(slot), loop);
    return true;
  }
  std::lock_guard guard(lock_);
  lbookingList.push_back({ch, static_cast<SOUNDIDX>(slot), delay, loop});
  return true;
}

void SOUND::StartOn(int ch, SOUNDIDX idx, bool loop) {
  platform::AudioSource* source = chSound[ch];
  if (!source || !_clip[idx]) return;
  if (source->isPlaying()) source->Stop();
  if (loop) {
    // Set as the channel's own clip; the channel does not loop, so it plays once.
    source->clip = _clip[idx];
    source->Play();
  } else {
    source->PlayOneShot(_clip[idx]);
  }
}

bool SOUND::delayplay(int ch, SOUNDIDX idx, float /*delay*/, bool loop) {
  if (ch < 0 || ch >= chMax || idx < 0 || idx >= S_CNT) return false;
  StartOn(ch, idx, loop);
  return true;
}

void SOUND::Update() {
  bookingTick += platform::Time::deltaTime();
  if (bookingTick < kBookingStep) return;
  std::lock_guard guard(lock_);
  if (lbookingList.empty()) {
    bookingTick = 0;
    return;
  }
  // With steps of exactly 0.1, a delay of 0.25 goes to 0.15, 0.05 and -0.05, and plays on the
  // third step. Due entries are erased after the loop, since erasing inside it would disturb the
  // iteration.
  for (stBOOKING& b : lbookingList) {
    b.m_delay -= bookingTick;
    if (b.m_delay <= 0) delayplay(b.m_ch, b.m_idx, b.m_delay, b.m_loop);
  }
  std::erase_if(lbookingList, [](const stBOOKING& b) { return b.m_delay <= 0; });
  bookingTick = 0;
}

void SOUND::stop() {
  for (int ch = 0; ch < chMax; ++ch) stop(ch);
  std::lock_guard guard(lock_);
  // Otherwise a booked play would still start after the stop; stop(ch) leaves bookings in place.
  lbookingList.clear();
}

void SOUND::stop(int ch) {
  if (ch < 0 || ch >= chMax || !chSound[ch]) return;
  chSound[ch]->Stop();
}

void SOUND::mute(bool bmute) {
  _bmute = bmute;
  for (int ch = 0; ch < chMax; ++ch) mute(ch, bmute);
}

void SOUND::mute(int ch, bool bmute) {
  if (ch < 0 || ch >= chMax || !chSound[ch]) return;
  chSound[ch]->mute = bmute;
}

void SOUND::volume(float fvolume) {
  _fvolume = fvolume;
  for (int ch = 0; ch < chMax; ++ch) volume(ch, fvolume);
}

void SOUND::volume(int ch, float fvolume) {
  if (ch < 0 || ch >= chMax || !chSound[ch]) return;
  chSound[ch]->volume = fvolume;
}

void SOUND::ResetForTests() {
  Instance.reset();
  // The flags must fall together with the clips, or the emptied slots would not be loaded again.
  isClipLoaded_Basic = false;
  isClipLoaded_Game = false;
  _clip = {};
}
