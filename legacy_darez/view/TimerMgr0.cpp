#include "legacy_darez/view/TimerMgr0.h"

#include "legacy_darez/media/SOUND.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace {
constexpr float kTickStep = 0.01f;
constexpr int kCoverHeight = 22;
}  // namespace

void TimerMgr0::Awake() {
  Instance = this;
  ResetContents();
}

// The sprites are bound after the component wakes; their rotations as built
// are the normal layout's, and the bar starts hidden unless already started.
void TimerMgr0::Start() {
  if (auto* g = mGround.get()) Qgnd = g->transform()->localRotation();
  if (auto* c = mCover.get()) Qcvr = c->transform()->localRotation();
  if (!activeMode) ResetContents();
}

void TimerMgr0::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void TimerMgr0::ResetContents() {
  if (auto* g = mGround.get()) g->gameObject()->SetActive(false);
  if (auto* c = mCover.get()) c->gameObject()->SetActive(false);
  activeMode = false;
  frameTick = 0;
  curTime = 0;
  noticeTime = 11;
}

void TimerMgr0::EnableTimer(bool onOff, int timerEndID) {
  if (!onOff) {
    ResetContents();
    return;
  }
  SetCoverRate(1);
  activeMode = true;
  frameTick = 0;
  timerID = timerEndID;
  ForgetPause();
  if (auto* g = mGround.get()) g->gameObject()->SetActive(true);
  if (auto* c = mCover.get()) c->gameObject()->SetActive(true);
}

void TimerMgr0::SetCoverRate(float per) {
  auto* c = mCover.get();
  if (!c) return;
  platform::Transform* t = c->transform();
  // Widgets are drawn centred on their place: the fill keeps its left end
  // where it was built (or where the layout puts it) and grows to the right.
  if (!coverStart_)
    coverStart_ = t->localPosition() - t->localRotation() * platform::Vector3(static_cast<float>(c->width) / 2, 0, 0);
  c->width = static_cast<int>(barLength * per);
  c->height = kCoverHeight;
  t->SetLocalPosition(*coverStart_ + t->localRotation() * platform::Vector3(static_cast<float>(c->width) / 2, 0, 0));
}

void TimerMgr0::SetMode(bool normalMode) {
  typeNormal = normalMode;
  auto* g = mGround.get();
  auto* c = mCover.get();
  const platform::Quaternion turn = platform::Quaternion::Euler({0, 0, 90});
  if (normalMode) {
    barLength = 240;
    if (g) {
      g->transform()->SetLocalPosition({60, 105, -1});
      g->width = 250;
      g->height = 34;
      g->transform()->SetLocalRotation(Qgnd);
    }
    if (c) {
      c->transform()->SetLocalRotation(Qcvr);
      PlaceCover({180, 105, -1});
    }
  } else {
    barLength = 480;
    if (g) {
      g->transform()->SetLocalPosition({-320, -24, -20});
      g->width = 500;
      g->height = 34;
      g->transform()->SetLocalRotation(Qgnd * turn);
    }
    if (c) {
      c->transform()->SetLocalRotation(Qcvr * turn);
      PlaceCover({-320, 217, -20});
    }
  }
}

// A layout's place for the fill is where the full bar ends: it reaches
// there from its left end, inside the ground.
void TimerMgr0::PlaceCover(platform::Vector3 fullEnd) {
  auto* c = mCover.get();
  if (!c) return;
  coverStart_ = fullEnd - c->transform()->localRotation() * platform::Vector3(barLength, 0, 0);
  SetCoverRate(1);
}

void TimerMgr0::ForgetPause() {
  bApplicationPause = false;
  bFirstPause = false;
  paused_ = false;
  tickedWhilePaused_ = 0;
}

// Only a pause the running timer lives through is caught up: one taken with
// no timer running, or before the timer now running started, is no time of it.
void TimerMgr0::OnApplicationPause(bool paused) {
  if (!activeMode) return;
  bApplicationPause = true;
  if (paused) {
    paused_ = true;
    pauseRealStart_ = platform::Time::realtimeSinceStartup();
    fPauseTime = static_cast<float>(pauseRealStart_);
    tickedWhilePaused_ = 0;
  } else if (paused_) {
    bFirstPause = true;  // the catch-up is due at the next tick
  }
}

void TimerMgr0::Update() {
  if (activeMode) Tick(platform::Time::deltaTime());
}

void TimerMgr0::Tick(float dt) {
  curTime += dt;
  frameTick += dt;
  if (paused_) tickedWhilePaused_ += dt;
  if (frameTick < kTickStep) return;
  frameTick = 0;

  if (curTime >= totTime) {
    ResetContents();
    if (scene)
      scene->TimerEnd(timerID);
    else
      platform::Log::DeveloperError("TimerMgr0: no table scene to end the timer " + std::to_string(timerID));
    return;
  }

  // Back from a pause: the real time that passed while the app was away is
  // added once, less what frames already counted meanwhile.
  if (bFirstPause) {
    const double gap = platform::Time::realtimeSinceStartup() - pauseRealStart_ - tickedWhilePaused_;
    if (gap > 0) curTime += static_cast<float>(gap);
    fPauseTime = static_cast<float>(gap > 0 ? gap : 0);
    bApplicationPause = false;
    bFirstPause = false;
    paused_ = false;
  }

  SetCoverRate(totTime > 0 ? curTime / totTime : 1);

  if (totTime - curTime <= noticeTime) {
    if (SOUND* sound = SOUND::Instance.get()) sound->playGround(NS_TIMER, false);
    noticeTime -= 5;
    if (noticeTime <= 5) noticeTime = -2;
  }
}
