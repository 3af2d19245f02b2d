#pragma once
// The arranging timer bar of the legacy table: a background and a fill sprite
// that grows with the elapsed time, two warning beeps, and a call back to the
// table scene when the time runs out.

#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Widgets.h"

// What the timer calls on the table scene when its time runs out.
class ITimerMgr0Scene {
 public:
  virtual ~ITimerMgr0Scene() = default;
  virtual void TimerEnd(int timerID) = 0;
};

class TimerMgr0 : public platform::Behaviour {
 public:
  static inline platform::Ref<TimerMgr0> Instance;
  // The table scene; set by the scene when it starts.
  static inline ITimerMgr0Scene* scene = nullptr;

  platform::Ref<platform::WidgetSprite> mGround;
  platform::Ref<platform::WidgetSprite> mCover;
  bool activeMode = false;
  float frameTick = 0;
  float totTime = 5;
  float curTime = 0;
  float noticeTime = 11;
  int timerID = 0;
  bool typeNormal = true;
  float barLength = 240;
  platform::Quaternion Qgnd;
  platform::Quaternion Qcvr;
  bool bApplicationPause = false;
  bool bFirstPause = false;
  // Real time at the last pause notice.
  float fPauseTime = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void EnableTimer(bool onOff, int timerEndID);
  void ResetContents();
  void SetTotTimer(float tot) { totTime = tot; }
  // nTime is the time left.
  void SetCurTime(float nTime) { curTime = totTime - nTime; }
  void SetCurTimeAsParam(float paramTime) { curTime = paramTime; }
  void SetTimerID(int tID) { timerID = tID; }
  void SetCoverRate(float per);
  void SetMode(bool normalMode);

 private:
  void Tick(float dt);
  void PlaceCover(platform::Vector3 fullEnd);
  // The fill's left end in its parent, from which it grows.
  std::optional<platform::Vector3> coverStart_;
  // Real time of the pause notice, and game time ticked while paused.
  double pauseRealStart_ = 0;
  double tickedWhilePaused_ = 0;
  bool paused_ = false;
  // Drops a pause noted before: a new timer starts with none.
  void ForgetPause();
};
