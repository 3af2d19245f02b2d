/*
 * One core class owns the entry list and all operations; the two managers add only their own
 * instance reference and the type of entry they create. Set-ups come in two layers: the Setup
 * methods take a list index, and the templates turn an object or serial into an index and forward
 * to them. An index is good only until the next removal, while a serial keeps naming the same
 * entry, so callers should hold the serial. The order is add, set up, switch on, and a call for an
 * entry that is not there does nothing.
 */
#pragma once
// The legacy table's frame-step animation manager. A caller registers a scene
// object, sets up moves, scales, rotations and fades (counted in steps), an
// optional start delay and a timed call by name, and switches the entry on.
// Each frame takes at most one step of every switched-on entry.
//
// AniTickMgr serves the table scene, AniTickMgrMain the message and profile
// panels; both behave alike.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"

// One registered animation: the object's recorded state, the current values and step sizes of each
// effect, and the marks that say what is still running.
struct stAniTickInfo {
  platform::Ref<platform::GameObject> obj;
  // Raw pointer taken from obj at registration; test obj before using it.
  platform::Transform* tm = nullptr;
  platform::Ref<platform::GameObject> target;
  std::string receiveEvent;
  // One widget slot serves sprite sizes, fades, the timed show and the picture swap, so the latest
  // set-up decides which widget all of them use.
  platform::Ref<platform::Widget> spr;
  std::string sprName;
  int64_t nSerial = 0;
  float orgPosX = 0, orgPosY = 0, orgPosZ = 0;
  float Qx = 0, Qy = 0, Qz = 0, Qw = 1;
  // Width and height of the widget when _bIsSprite is set, otherwise the local scale.
  float orgScaleX = 1, orgScaleY = 1, orgScaleZ = 1;
  float curPosX = 0, curPosY = 0;
  float stepX = 0, stepY = 0;
  int loopTransTurnCount = 0;
  float curScale = 1, stepScale = 0;
  float curRot = 0, stepRot = 0;
  float curBlend = 0, tBlend = 0, stepBlend = 0;
  // Their meaning depends on the effect. A turning move keeps its start in x1, y1 and its far
  // point in x2, y2; an aniEx_Graby move keeps curve factors in x2, y2; a turning scale has its
  // far scale in x1 and 1 in x2; a turning fade has its first alpha in x1 and its target in x2.
  // Give one entry only one effect that uses them.
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  float cR = 1, cG = 1, cB = 1;
  // Steps left for each effect; at 0 Tick leaves that effect alone.
  int AniCount = 0, ScaleCount = 0, RotationCount = 0, BlendCount = 0;
  // Shared by move, scale and fade, as is loopTransTurnCount: the last set-up overwrites it.
  int saveAniCount = 0;
  int ActionTurnFlip = 0;
  int nID = 0;
  uint32_t activeMode = 0;
  float frameTick = 0;
  // Least time in seconds between two steps of the entry.
  float framePerCheck = 0.01f;
  float timerStartTick = 0;
  bool _bIsSprite = false;
  // Deleted while a pass runs: skipped, and removed when the pass ends.
  bool deleted = false;

  void clear() { activeMode = 0; }
  // Needed because the list deletes stAniTickInfoMain entries through a pointer to this base.
  virtual ~stAniTickInfo() = default;
};

struct stAniTickInfoMain : stAniTickInfo {};

// The list and every operation of the two managers.
class AniTickCore : public platform::Behaviour {
 public:
  // Effect marks, each set by its set-up and cleared when the effect ends. They share one word
  // with the modifiers and the state marks below, so a new mark needs a bit that is still free.
  static constexpr uint32_t aniMoveFlag = 0x1;
  static constexpr uint32_t aniScaleFlag = 0x10;
  static constexpr uint32_t aniRotFlag = 0x100;
  static constexpr uint32_t aniBlendFlag = 0x1000;
  static constexpr uint32_t aniEndAniSprOFF = 0x2000;
  static constexpr uint32_t aniAlramSprON = 0x4000;
  static constexpr uint32_t aniAlramFlag = 0x8000;
  // Modifiers that callers combine in exAction. OneTurn and Loop make an effect turn-based, DisX
  // and DisY hold one axis of a scale.
  static constexpr uint32_t aniEx_OneTurn = 0x10000;
  static constexpr uint32_t aniEx_Loop = 0x20000;
  static constexpr uint32_t aniEx_Graby = 0x40000;
  static constexpr uint32_t aniEx_DisX = 0x100000;
  static constexpr uint32_t aniEx_DisY = 0x200000;
  // State marks: aniRender lets the pass tick the entry, aniTimerStart holds it back until its
  // delay is over, and aniAutoDel asks for removal once only it and aniRender remain.
  static constexpr uint32_t aniRender = 0x10000000;
  static constexpr uint32_t aniTimerStart = 0x20000000;
  static constexpr uint32_t aniAutoDel = 0x80000000;

  // Entries are held by pointer, so a receiver can add entries during a pass without moving the
  // one being ticked.
  std::vector<std::unique_ptr<stAniTickInfo>> aniObjs;
  int objCheckCount = 0;
  // Awake empties the list but leaves this running, so a manager does not hand out an old serial
  // again.
  int64_t gSerial = 0;

  void Update() override;

  // Entries.
  int64_t AddAniObject(platform::GameObject* _obj, bool bIsSprite);
  // Removes only the oldest entry of the object; UTIL_Remove takes them all.
  void DelAniObject(platform::GameObject* obj) { DelObject(FindObjectIndex(obj)); }
  void DelAniObject(int64_t serial) { DelObject(FindObjectIndex(serial)); }
  void DelObject(int index);
  int FindObjectIndex(platform::GameObject* obj) const;
  int FindObjectIndex(int64_t serial) const;
  int64_t GetSerial(platform::GameObject* obj) const;
  bool isThereAniList(platform::GameObject* obj) const { return FindObjectIndex(obj) >= 0; }
  // Takes seconds between steps, not a rate: 0.05 allows at most 20 steps a second.
  template <class Key> void SetFPS(Key key, float fpsDelay) {
    if (stAniTickInfo* e = At(FindObjectIndex(key))) e->framePerCheck = fpsDelay;
  }
  void UTIL_Remove(platform::GameObject* obj);
  // Sets each entry's move count to 0 and runs a whole pass after each.
  void FinishAniAllObj();
  int Count() const;
  // The live entry at a list index; none outside the list.
  stAniTickInfo* At(int index) const;

  // Set-ups by list index.
  void SetupAniMove(int index, int fCount, float sx, float sy, uint32_t exAction);
  void SetupAniMoveSeek(int index, int fCount, float seekX, float seekY, uint32_t exAction);
  void SetupAniScale(int index, int fCount, float sScale, uint32_t exAction = 0);
  void SetupAniRotation(int index, int fCount, float sRot);
  void SetupAniBlend(int index, platform::Widget* spr, int fCount, float sB, float tB, uint32_t exAction = 0);
  void SetupAlram(int index, platform::GameObject* target, const std::string& evtFunc, int nID);
  void SetupUISpriteTimerOn(int index, platform::Widget* spr);
  void SetupActionTurnFlipSprName(int index, platform::WidgetSprite* spr, const std::string& sprName);
  void SetActiveMode(int index, bool onOff, uint32_t flagOR);
  void SetActiveTimerMode(int index, bool onOff, uint32_t flagOR, float delay);

  // The same by object (its oldest entry) or by serial.
  template <class Key> void SetAniMove(Key key, int fCount, float sx, float sy, uint32_t exAction) {
    // The type of the key selects the lookup: a pointer searches by object, an integer by serial.
    // The other templates work the same way.
    SetupAniMove(FindObjectIndex(key), fCount, sx, sy, exAction);
  }
  template <class Key> void SetAniMoveSeek(Key key, int fCount, float seekX, float seekY, uint32_t exAction) {
    SetupAniMoveSeek(FindObjectIndex(key), fCount, seekX, seekY, exAction);
  }
  template <class Key> void SetAniScale(Key key, int fCount, float sScale, uint32_t exAction = 0) {
    SetupAniScale(FindObjectIndex(key), fCount, sScale, exAction);
  }
  template <class Key> void SetAniRotation(Key key, int fCount, float sRot) {
    SetupAniRotation(FindObjectIndex(key), fCount, sRot);
  }
  template <class Key>
  void SetAniBlend(Key key, platform::Widget* spr, int fCount, float sB, float tB, uint32_t exAction = 0) {
    SetupAniBlend(FindObjectIndex(key), spr, fCount, sB, tB, exAction);
  }
  template <class Key> void SetAlram(Key key, platform::GameObject* target, const std::string& evtFunc, int nID) {
    SetupAlram(FindObjectIndex(key), target, evtFunc, nID);
  }
  template <class Key> void SetUISpriteTimerOn(Key key, platform::Widget* spr) {
    SetupUISpriteTimerOn(FindObjectIndex(key), spr);
  }
  template <class Key>
  void SetActionTurnFlipSprName(Key key, platform::WidgetSprite* spr, const std::string& sprName) {
    SetupActionTurnFlipSprName(FindObjectIndex(key), spr, sprName);
  }
  template <class Key> void EnableActiveMode(Key key, bool onOff, uint32_t flagOR) {
    SetActiveMode(FindObjectIndex(key), onOff, flagOR);
  }
  template <class Key> void EnableActiveTimerMode(Key key, bool onOff, uint32_t flagOR, float delay) {
    SetActiveTimerMode(FindObjectIndex(key), onOff, flagOR, delay);
  }

  // One-call shortcuts: a new entry, set up and switched on with aniAutoDel.
  void UTIL_Move(platform::GameObject* obj, int frame, float x, float y, uint32_t exAction = 0);
  void UTIL_Scale(platform::GameObject* obj, int frame, float scale, uint32_t exAction = 0);
  void UTIL_ScaleOneTurn(platform::GameObject* obj, int frame, float scale);
  void UTIL_Blend(platform::GameObject* obj, platform::Widget* spr, int frame, float sB, float tB,
                  uint32_t exAction = 0);
  void UTIL_SpriteTimerON(platform::GameObject* obj, platform::Widget* spr, float timer, bool startReset);
  void UTIL_ScaleOneTurnTimer(platform::GameObject* obj, int frame, float scale, float delay);
  void UTIL_ScaleOneTurnFlipEx(platform::GameObject* obj, int frame, float scale, platform::WidgetSprite* spr,
                               const std::string& sName, uint32_t ex);
  void UTIL_MoveSeekOneTurnTimer(platform::GameObject* obj, int frame, float x, float y, float delay);
  void UTIL_TimeCallBack(platform::GameObject* obj, const std::string& evtFunc, int nID, float delay);

 protected:
  // Lets each manager choose its entry type while AddAniObject stays in the core.
  virtual std::unique_ptr<stAniTickInfo> NewInfo() const = 0;

 private:
  void Pass(float dt);
  void Tick(stAniTickInfo& e, float dt);
  void StepMove(stAniTickInfo& e);
  void StepScale(stAniTickInfo& e);
  void StepRotation(stAniTickInfo& e);
  void StepBlend(stAniTickInfo& e);
  static void ApplyPosition(stAniTickInfo& e);
  static void ApplySize(stAniTickInfo& e, uint32_t marks);
  static void RestoreSize(stAniTickInfo& e);
  static void ApplyAlpha(stAniTickInfo& e, float alpha);
  void Compact();

  // Recursive because locked methods call each other, as UTIL_Remove does with DelObject, and
  // because a receiver called during a pass may use the manager again on the same thread.
  std::recursive_mutex lock_;
  int passDepth_ = 0;  // entries deleted while a pass runs are removed after it
  bool pendingRemoval_ = false;
};

class AniTickMgr : public AniTickCore {
 public:
  // Set in Awake and cleared in OnDestroy, so it has to be tested before use outside that span.
  static inline platform::Ref<AniTickMgr> Instance;
  void Awake() override;
  void OnDestroy() override;

 protected:
  std::unique_ptr<stAniTickInfo> NewInfo() const override { return std::make_unique<stAniTickInfo>(); }
};

class AniTickMgrMain : public AniTickCore {
 public:
  static inline platform::Ref<AniTickMgrMain> Instance;
  void Awake() override;
  void OnDestroy() override;
  // Stores the widget and sets aniEndAniSprOFF; no step reads the mark.
  void SetupUISpriteEndAniOff(int index, platform::Widget* spr);
  template <class Key> void SetUISpriteEndAniOff(Key key, platform::Widget* spr) {
    SetupUISpriteEndAniOff(FindObjectIndex(key), spr);
  }

 protected:
  std::unique_ptr<stAniTickInfo> NewInfo() const override { return std::make_unique<stAniTickInfoMain>(); }
};
