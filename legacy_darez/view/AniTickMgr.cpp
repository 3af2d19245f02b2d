/*
 * Steps registered scene objects through moves, scales, rotations and fades, with start delays and
 * calls by name. An entry records its object's starting state when it is added, a set-up fills in
 * counts, step sizes and marks, and switching it on lets the per-frame pass reach it. The pass
 * calls Tick, which handles the delay and the step interval and then calls the Step methods; these
 * write through the Apply helpers. Each finished effect clears its own mark, and an auto-delete
 * entry goes once no effect mark is left. All of this works on one list under a recursive lock,
 * and removal waits until the outermost pass has ended.
 */
#include "legacy_darez/view/AniTickMgr.h"

#include <algorithm>

#include "platform/engine/Math.h"
#include "platform/engine/Time.h"

using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

namespace {

// The curve of a curved move: -(c k)^2 for c > 0, else (c k)^2.
float Curve(float c, int k) {
  // The offset shrinks with the square of the steps left: with c = 0.5 it is -4 at k = 4, -1 at k
  // = 2 and 0 at k = 0. Squaring loses the sign of c, so it is put back, reversed, in the return.
  const float v = c * static_cast<float>(k);
  return c > 0 ? -(v * v) : v * v;
}

// Works on an exAction argument as well as on an entry's activeMode, because the set-ups copy the
// exAction bits into activeMode unchanged.
bool TurnBased(uint32_t mode) { return (mode & (AniTickCore::aniEx_OneTurn | AniTickCore::aniEx_Loop)) != 0; }

}  // namespace

// ---- entries ----

int64_t AniTickCore::AddAniObject(GameObject* _obj, bool bIsSprite) {
  std::lock_guard guard(lock_);
  auto e = NewInfo();
  e->obj = _obj;
  e->_bIsSprite = bIsSprite;
  // The state recorded here is what the effects later return to. An entry without an object keeps
  // the defaults and still gets a serial, so it can carry a timed call to another target.
  if (_obj) {
    e->tm = _obj->transform();
    const Vector3 p = e->tm->localPosition();
    e->orgPosX = p.x;
    e->orgPosY = p.y;
    e->orgPosZ = p.z;
    const Quaternion q = e->tm->localRotation();
    e->Qx = q.x;
    e->Qy = q.y;
    e->Qz = q.z;
    e->Qw = q.w;
    // For a sprite entry the original scale fields hold the widget's width and height in place of
    // the transform's scale; ApplySize and RestoreSize branch on the same flag.
    if (bIsSprite) {
      platform::Widget* w = _obj->GetComponent<platform::Widget>();
      e->spr = w;
      e->orgScaleX = w ? static_cast<float>(w->width) : 0;
      e->orgScaleY = w ? static_cast<float>(w->height) : 0;
      e->orgScaleZ = 1;
    } else {
      const Vector3 s = e->tm->localScale();
      e->orgScaleX = s.x;
      e->orgScaleY = s.y;
      e->orgScaleZ = s.z;
    }
  }
  // Counting up first makes 1 the first serial, so -1 is free to mean "no entry".
  e->nSerial = ++gSerial;
  // Read before the move below, which leaves e empty.
  const int64_t serial = e->nSerial;
  aniObjs.push_back(std::move(e));
  ++objCheckCount;
  return serial;
}

// Null covers an index out of range and an entry marked deleted, so the -1 of a failed
// FindObjectIndex can be passed straight to a set-up, which then does nothing.
stAniTickInfo* AniTickCore::At(int index) const {
  if (index < 0 || index >= static_cast<int>(aniObjs.size())) return nullptr;
  stAniTickInfo* e = aniObjs[static_cast<size_t>(index)].get();
  return e->deleted ? nullptr : e;
}

// Entries marked deleted but not yet removed are counted too, which is what index loops need.
int AniTickCore::Count() const { return static_cast<int>(aniObjs.size()); }

void AniTickCore::DelObject(int index) {
  std::lock_guard guard(lock_);
  stAniTickInfo* e = At(index);
  if (!e) return;
  // Erasing during a pass would shift the indexes the pass is walking and destroy the entry that
  // Tick may still hold by reference, so the entry is only marked.
  if (passDepth_ > 0) {
    e->deleted = true;
    pendingRemoval_ = true;
  } else {
    aniObjs.erase(aniObjs.begin() + index);
  }
  if (objCheckCount > 0) --objCheckCount;
}

int AniTickCore::FindObjectIndex(GameObject* obj) const {
  // A null search would otherwise match entries that were added without an object.
  if (!obj) return -1;
  // New entries go to the end of the list, so the first match is the oldest. Code that has just
  // added a second entry for an object must use the serial to reach it.
  for (size_t i = 0; i < aniObjs.size(); ++i)
    if (!aniObjs[i]->deleted && aniObjs[i]->obj.get() == obj) return static_cast<int>(i);
  return -1;
}

int AniTickCore::FindObjectIndex(int64_t serial) const {
  for (size_t i = 0; i < aniObjs.size(); ++i)
    if (!aniObjs[i]->deleted && aniObjs[i]->nSerial == serial) return static_cast<int>(i);
  return -1;
}

int64_t AniTickCore::GetSerial(GameObject* obj) const {
  const stAniTickInfo* e = At(FindObjectIndex(obj));
  return e ? e->nSerial : -1;
}

void AniTickCore::UTIL_Remove(GameObject* obj) {
  std::lock_guard guard(lock_);
  // The index is looked up again each round because an erase shifts the list. During a pass the
  // entry is only marked, and the lookup skips marked ones, so the loop still ends.
  for (int i = FindObjectIndex(obj); i >= 0; i = FindObjectIndex(obj)) DelObject(i);
}

void AniTickCore::FinishAniAllObj() {
  std::lock_guard guard(lock_);
  for (int i = 0; i < Count(); ++i) {
    if (stAniTickInfo* e = At(i)) e->AniCount = 0;
    Pass(platform::Time::deltaTime());
  }
}

// ---- applying values ----

void AniTickCore::ApplyPosition(stAniTickInfo& e) {
  // Depth stays at its recorded value. tm is a raw pointer and is used only while obj still tests
  // true.
  if (e.tm && e.obj) e.tm->SetLocalPosition({e.curPosX, e.curPosY, e.orgPosZ});
}

void AniTickCore::ApplySize(stAniTickInfo& e, uint32_t marks) {
  // A marked axis keeps its original size: 100 x 80 at scale 0.5 with aniEx_DisX becomes 100 x 40.
  // Sizes are worked out from the original each time, so cutting a widget size to a whole number
  // does not add up over the steps.
  const float x = (marks & aniEx_DisX) ? e.orgScaleX : e.orgScaleX * e.curScale;
  const float y = (marks & aniEx_DisY) ? e.orgScaleY : e.orgScaleY * e.curScale;
  if (e._bIsSprite) {
    if (platform::Widget* w = e.spr.get()) {
      w->width = static_cast<int>(x);
      w->height = static_cast<int>(y);
    }
  } else if (e.tm && e.obj) {
    e.tm->SetLocalScale({x, y, e.orgScaleZ});
  }
}

void AniTickCore::RestoreSize(stAniTickInfo& e) {
  if (e._bIsSprite) {
    if (platform::Widget* w = e.spr.get()) {
      w->width = static_cast<int>(e.orgScaleX);
      w->height = static_cast<int>(e.orgScaleY);
    }
  } else if (e.tm && e.obj) {
    e.tm->SetLocalScale({e.orgScaleX, e.orgScaleY, e.orgScaleZ});
  }
}

void AniTickCore::ApplyAlpha(stAniTickInfo& e, float alpha) {
  // The colour is the one recorded by SetupAniBlend, so a tint changed elsewhere during the fade
  // is overwritten at the next step.
  if (platform::Widget* w = e.spr.get()) w->color = platform::Color{e.cR, e.cG, e.cB, alpha};
}

// ---- set-ups ----

void AniTickCore::SetupAniMove(int index, int fCount, float sx, float sy, uint32_t exAction) {
  std::lock_guard guard(lock_);
  stAniTickInfo* e = At(index);
  if (!e) return;
  const float n = static_cast<float>(fCount);
  e->loopTransTurnCount = 0;
  // The saved count reloads AniCount when a turn-based move reverses.
  e->AniCount = e->saveAniCount = fCount;
  // A plain move jumps to the given point and travels back to the recorded position. From 40 to a
  // recorded 100 in 6 steps the step is 10: five steps reach 90 and the sixth sets 100 exactly.
  if (exAction == 0) {
    e->curPosX = sx;
    e->curPosY = sy;
    e->stepX = (e->orgPosX - sx) / n;
    e->stepY = (e->orgPosY - sy) / n;
  } else if (TurnBased(exAction)) {
    // A turn-based move runs the other way round: it starts at the recorded position and the given
    // point is the far end.
    e->x1 = e->orgPosX;
    e->y1 = e->orgPosY;
    e->x2 = sx;
    e->y2 = sy;
    e->curPosX = e->orgPosX;
    e->curPosY = e->orgPosY;
    e->stepX = (sx - e->orgPosX) / n;
    e->stepY = (sy - e->orgPosY) / n;
  } else if (exAction & aniEx_Graby) {
    e->stepX = (e->orgPosX - sx) / n;
    e->stepY = (e->orgPosY - sy) / n;
    e->x2 = (e->orgPosX - sx) / (n * n);
    e->y2 = (e->orgPosY - sy) / (n * n);
    e->curPosX = e->orgPosX + Curve(e->x2, fCount);
    e->curPosY = e->orgPosY + Curve(e->y2, fCount);
  }
  ApplyPosition(*e);
  // Marks are added, so effects already set up on the entry stay. Nothing moves until aniRender is
  // set as well.
  e->activeMode |= exAction | aniMoveFlag;
  e->frameTick = 0;
}

void AniTickCore::SetupAniMoveSeek(int index, int fCount, float seekX, float seekY, uint32_t exAction) {
  std::lock_guard guard(lock_);
  stAniTickInfo* e = At(index);
  if (!e) return;
  // The offset is taken from the recorded position, not from where the object is now. The nested
  // call locks again, which the recursive mutex allows.
  SetupAniMove(index, fCount, e->orgPosX + seekX, e->orgPosY + seekY, exAction);
}

void AniTickCore::SetupAniScale(int index, int fCount, float sScale, uint32_t exAction) {
  std::lock_guard guard(lock_);
  stAniTickInfo* e = At(index);
  if (!e) return;
  const float n = static_cast<float>(fCount);
  e->loopTransTurnCount = 0;
  e->ScaleCount = e->saveAniCount = fCount;
  // Turn-based goes from 1 to sScale and back; otherwise the size starts at sScale and goes to 1.
  // With 1.2 in 4 steps the turn runs 1.05, 1.10, 1.15, 1.20, and four more steps bring it back to
  // the original size.
  if (TurnBased(exAction)) {
    e->x1 = sScale;
    e->x2 = 1;
    e->curScale = 1;
    e->stepScale = (sScale - 1) / n;
  } else {
    e->curScale = sScale;
    e->stepScale = (1 - sScale) / n;
  }
  // Takes the marks from the argument because activeMode does not hold them until the next line.
  ApplySize(*e, exAction);
  e->activeMode |= exAction | aniScaleFlag;
  e->frameTick = 0;
}

void AniTickCore::SetupAniRotation(int index, int fCount, float sRot) {
  std::lock_guard guard(lock_);
  stAniTickInfo* e = At(index);
  if (!e) return;
  e->RotationCount = fCount;
  e->curRot = sRot;
  // The object is turned by sRot at once and then unwound: 90 degrees in 3 steps leaves 60, then
  // 30, then the recorded rotation.
  e->stepRot = -sRot / static_cast<float>(fCount);
  if (e->tm && e->obj) e->tm->SetLocalRotation(e->tm->localRotation() * Quaternion::Euler(0, 0, sRot));
  e->activeMode |= aniRotFlag;
  e->frameTick = 0;
}

void AniTickCore::SetupAniBlend(int index, platform::Widget* spr, int fCount, float sB, float tB,
                                uint32_t exAction) {
  std::lock_guard guard(lock_);
  stAniTickInfo* e = At(index);
  if (!e) return;
  e->spr = spr;
  e->loopTransTurnCount = 0;
  e->BlendCount = e->saveAniCount = fCount;
  // ApplyAlpha writes a whole colour, so the widget's own tint must be recorded before the first
  // write.
  if (spr) {
    e->cR = spr->color.r;
    e->cG = spr->color.g;
    e->cB = spr->color.b;
  }
  const float d = (tB - sB) / static_cast<float>(fCount);
  if (exAction == 0 || TurnBased(exAction)) {
    e->curBlend = sB;
    e->tBlend = tB;
    e->stepBlend = d;
    ApplyAlpha(*e, sB);
    if (exAction != 0) {
      e->x1 = sB;
      e->x2 = tB;
    }
  }
  e->activeMode |= exAction | aniBlendFlag;
  e->frameTick = 0;
}

void AniTickCore::SetupAlram(int index, GameObject* target, const std::string& evtFunc, int nID) {
  std::lock_guard guard(lock_);
  stAniTickInfo* e = At(index);
  if (!e) return;
  e->target = target;
  e->receiveEvent = evtFunc;
  e->nID = nID;
  // Tick sends the call at the entry's first step, so a start delay on the entry becomes the delay
  // of the call.
  e->activeMode |= aniAlramFlag;
}

void AniTickCore::SetupUISpriteTimerOn(int index, platform::Widget* spr) {
  std::lock_guard guard(lock_);
  stAniTickInfo* e = At(index);
  if (!e) return;
  e->spr = spr;
  // Tick reads this mark only when a start delay runs out, so the entry must be switched on
  // through SetActiveTimerMode.
  e->activeMode |= aniAlramSprON;
}

void AniTickCore::SetupActionTurnFlipSprName(int index, platform::WidgetSprite* spr, const std::string& sprName) {
  std::lock_guard guard(lock_);
  stAniTickInfo* e = At(index);
  if (!e) return;
  e->spr = spr;
  e->sprName = sprName;
  // The name is swapped in by StepScale at the far end of a one-turn scale; no other step reads
  // this field.
  e->ActionTurnFlip = 1;
}

void AniTickCore::SetActiveMode(int index, bool onOff, uint32_t flagOR) {
  std::lock_guard guard(lock_);
  stAniTickInfo* e = At(index);
  if (!e) return;
  if (onOff)
    e->activeMode |= aniRender;
  else
    e->activeMode &= ~aniRender;
  // The extra marks are added when switching off too.
  e->activeMode |= flagOR;
}

void AniTickCore::SetActiveTimerMode(int index, bool onOff, uint32_t flagOR, float delay) {
  std::lock_guard guard(lock_);
  stAniTickInfo* e = At(index);
  if (!e) return;
  if (onOff) {
    e->activeMode |= aniRender | aniTimerStart;
    e->timerStartTick = delay;
  } else {
    // Switching off also drops a running delay, so the entry does not resume it when switched on
    // again without one.
    e->activeMode &= ~(aniRender | aniTimerStart);
  }
  e->activeMode |= flagOR;
}

// ---- shortcuts ----

void AniTickCore::UTIL_Move(GameObject* obj, int frame, float x, float y, uint32_t exAction) {
  const int64_t s = AddAniObject(obj, false);
  // Works by serial, since a lookup by object would find an older entry of the same object first.
  SetAniMove(s, frame, x, y, exAction);
  EnableActiveMode(s, true, aniAutoDel);
}

void AniTickCore::UTIL_Scale(GameObject* obj, int frame, float scale, uint32_t exAction) {
  const int64_t s = AddAniObject(obj, false);
  SetAniScale(s, frame, scale, exAction);
  EnableActiveMode(s, true, aniAutoDel);
}

void AniTickCore::UTIL_ScaleOneTurn(GameObject* obj, int frame, float scale) {
  UTIL_Scale(obj, frame, scale, aniEx_OneTurn);
}

void AniTickCore::UTIL_Blend(GameObject* obj, platform::Widget* spr, int frame, float sB, float tB,
                             uint32_t exAction) {
  const int64_t s = AddAniObject(obj, false);
  SetAniBlend(s, spr, frame, sB, tB, exAction);
  EnableActiveMode(s, true, aniAutoDel);
}

void AniTickCore::UTIL_SpriteTimerON(GameObject* obj, platform::Widget* spr, float timer, bool startReset) {
  const int64_t s = AddAniObject(obj, false);
  // Hides the widget for the length of the delay; Tick enables it when the delay ends, and the
  // entry is then dropped in the same pass.
  if (startReset && spr) spr->SetEnabled(false);
  SetUISpriteTimerOn(s, spr);
  EnableActiveTimerMode(s, true, aniAutoDel, timer);
}

void AniTickCore::UTIL_ScaleOneTurnTimer(GameObject* obj, int frame, float scale, float delay) {
  const int64_t s = AddAniObject(obj, false);
  // The set-up applies scale 1, so the object keeps its recorded size until the delay is over.
  SetAniScale(s, frame, scale, aniEx_OneTurn);
  EnableActiveTimerMode(s, true, aniAutoDel, delay);
}

void AniTickCore::UTIL_ScaleOneTurnFlipEx(GameObject* obj, int frame, float scale, platform::WidgetSprite* spr,
                                          const std::string& sName, uint32_t ex) {
  const int64_t s = AddAniObject(obj, false);
  // ex can add an axis mark so that only one side is squeezed, as in a card turning over.
  SetAniScale(s, frame, scale, ex | aniEx_OneTurn);
  SetActionTurnFlipSprName(s, spr, sName);
  EnableActiveMode(s, true, aniAutoDel);
}

void AniTickCore::UTIL_MoveSeekOneTurnTimer(GameObject* obj, int frame, float x, float y, float delay) {
  const int64_t s = AddAniObject(obj, false);
  SetAniMoveSeek(s, frame, x, y, aniEx_OneTurn);
  EnableActiveTimerMode(s, true, aniAutoDel, delay);
}

void AniTickCore::UTIL_TimeCallBack(GameObject* obj, const std::string& evtFunc, int nID, float delay) {
  const int64_t s = AddAniObject(obj, false);
  // The object is its own receiver here.
  SetAlram(s, obj, evtFunc, nID);
  EnableActiveTimerMode(s, true, aniAutoDel, delay);
}

// ---- the per-frame pass ----

void AniTickCore::Update() { Pass(platform::Time::deltaTime()); }

void AniTickCore::Pass(float dt) {
  if (aniObjs.empty()) return;
  std::lock_guard guard(lock_);
  // A receiver called from Tick can start another pass, so this is a depth and not a flag; only
  // the outermost pass may remove entries.
  ++passDepth_;
  // From the last entry to the first, as many as there were when it began;
  // an entry added meanwhile is stepped from the next frame on.
  for (int i = Count() - 1; i >= 0; --i) {
    stAniTickInfo* e = At(i);
    if (!e) continue;
    if (e->activeMode & aniRender) Tick(*e, dt);
    // The exact comparison means every other mark has been cleared: effects, delay and timed call.
    // One mark left over keeps the entry in the list.
    if (!e->deleted && e->activeMode == (aniAutoDel | aniRender)) {
      e->deleted = true;
      pendingRemoval_ = true;
    }
  }
  if (--passDepth_ == 0) Compact();
}

void AniTickCore::Compact() {
  if (!pendingRemoval_) return;
  pendingRemoval_ = false;
  // Destroys the marked entries, so no pointer from At may be kept beyond the end of a pass.
  std::erase_if(aniObjs, [](const std::unique_ptr<stAniTickInfo>& e) { return e->deleted; });
}

void AniTickCore::Tick(stAniTickInfo& e, float dt) {
  if (e.activeMode & aniTimerStart) {
    e.timerStartTick -= dt;
    // A delay of 0 or less is over at the first tick, and the first step can follow in the same
    // frame.
    if (e.timerStartTick > 0) return;
    e.timerStartTick = 0;
    e.activeMode &= ~aniTimerStart;
    if (e.activeMode & aniAlramSprON) {
      if (platform::Widget* w = e.spr.get()) w->SetEnabled(true);
      e.activeMode &= ~aniAlramSprON;
    }
  }
  e.frameTick += dt;
  if (e.frameTick < e.framePerCheck) return;
  // The surplus time is dropped, not carried over, so a frame makes at most one step and the speed
  // follows the frame rate. With the default 0.01, 30 steps take about 0.5 s at 60 frames a second
  // and 1 s at 30.
  e.frameTick = 0;

  // The counts decide what is stepped, so several effects of one entry can advance in the same
  // step.
  if (e.AniCount > 0) StepMove(e);
  if (e.ScaleCount > 0) StepScale(e);
  if (e.RotationCount > 0) StepRotation(e);
  if (e.BlendCount > 0) StepBlend(e);

  if (e.activeMode & aniAlramFlag) {
    // Cleared before the call, so a receiver that arms the same entry again does not have its new
    // mark wiped on return.
    e.activeMode &= ~aniAlramFlag;
    // The receiver may add and delete entries: the entry stays in the list
    // (marked when deleted) until the pass ends.
    if (GameObject* target = e.target.get()) target->SendMessage(e.receiveEvent, platform::Value(e.nID));
  }
}

void AniTickCore::StepMove(stAniTickInfo& e) {
  --e.AniCount;
  if (e.activeMode & aniEx_Graby) {
    if (e.AniCount > 0) {
      e.curPosX = e.orgPosX + Curve(e.x2, e.AniCount);
      e.curPosY = e.orgPosY + Curve(e.y2, e.AniCount);
    } else {
      e.curPosX = e.orgPosX;
      e.curPosY = e.orgPosY;
      e.activeMode &= ~(aniMoveFlag | aniEx_Graby);
    }
  } else if (TurnBased(e.activeMode)) {
    if (e.AniCount > 0) {
      e.curPosX += e.stepX;
      e.curPosY += e.stepY;
    } else {
      // Counts the ends reached: 0 is the first arrival at the far point, 1 the return to the
      // start.
      const int t = e.loopTransTurnCount++;
      const float n = static_cast<float>(e.saveAniCount);
      if (e.activeMode & aniEx_Loop) {
        e.AniCount = e.saveAniCount;
        // A loop reloads its count at both ends; even turns are at the far point and odd ones back
        // at the start. Setting the position to the exact end removes the rounding of the added
        // steps.
        if (t % 2 == 0) {
          e.curPosX = e.x2;
          e.curPosY = e.y2;
          e.stepX = -e.stepX;
          e.stepY = -e.stepY;
        } else {
          e.curPosX = e.x1;
          e.curPosY = e.y1;
          e.stepX = (e.x2 - e.orgPosX) / n;
          e.stepY = (e.y2 - e.orgPosY) / n;
        }
      } else if (t == 0) {
        e.AniCount = e.saveAniCount;
        e.curPosX = e.x2;
        e.curPosY = e.y2;
        e.stepX = -e.stepX;
        e.stepY = -e.stepY;
      } else {
        e.curPosX = e.orgPosX;
        e.curPosY = e.orgPosY;
        // Clearing the turn mark together with the move mark lets an auto-delete entry pass the
        // exact comparison in Pass.
        e.activeMode &= ~(aniMoveFlag | aniEx_OneTurn);
      }
    }
  } else {
    if (e.AniCount > 0) {
      e.curPosX += e.stepX;
      e.curPosY += e.stepY;
    } else {
      e.curPosX = e.orgPosX;
      e.curPosY = e.orgPosY;
      e.activeMode &= ~aniMoveFlag;
    }
  }
  ApplyPosition(e);
}

void AniTickCore::StepScale(stAniTickInfo& e) {
  --e.ScaleCount;
  if (!TurnBased(e.activeMode)) {
    if (e.ScaleCount > 0) {
      e.curScale += e.stepScale;
      ApplySize(e, e.activeMode);
    } else {
      e.curScale = 1;
      RestoreSize(e);
      // The axis marks go as well, or an auto-delete entry would never be removed.
      e.activeMode &= ~(aniEx_DisX | aniEx_DisY | aniScaleFlag);
    }
    return;
  }
  if (e.ScaleCount > 0) {
    e.curScale += e.stepScale;
  } else {
    const int t = e.loopTransTurnCount++;
    const float n = static_cast<float>(e.saveAniCount);
    if (e.activeMode & aniEx_Loop) {
      e.ScaleCount = e.saveAniCount;
      if (t % 2 == 1) {
        e.curScale = e.x2;
        e.stepScale = (e.x1 - e.x2) / n;
      } else {
        e.curScale = e.x1;
        e.stepScale = (1 - e.x1) / n;
      }
    } else if (t == 0) {
      e.ScaleCount = e.saveAniCount;
      e.curScale = e.x1;
      e.stepScale = (e.x2 - e.x1) / n;
      // The scale is at its far end here, the moment for the new picture. A widget that is not a
      // WidgetSprite fails the cast and keeps its picture.
      if (e.ActionTurnFlip == 1 && !e.sprName.empty())
        if (auto* sprite = dynamic_cast<platform::WidgetSprite*>(e.spr.get())) sprite->spriteName = e.sprName;
    } else {
      e.curScale = 1;
      RestoreSize(e);
      e.activeMode &= ~(aniEx_DisX | aniEx_DisY | aniScaleFlag | aniEx_OneTurn);
      return;
    }
  }
  ApplySize(e, e.activeMode);
}

void AniTickCore::StepRotation(stAniTickInfo& e) {
  --e.RotationCount;
  if (e.RotationCount > 0) {
    e.curRot += e.stepRot;
    if (e.tm && e.obj) e.tm->SetLocalRotation(e.tm->localRotation() * Quaternion::Euler(0, 0, e.stepRot));
  } else {
    e.curRot = 0;
    // Sets the recorded rotation itself, which removes the rounding left by multiplying many small
    // turns.
    if (e.tm && e.obj) e.tm->SetLocalRotation(Quaternion(e.Qx, e.Qy, e.Qz, e.Qw));
    e.activeMode &= ~aniRotFlag;
  }
}

void AniTickCore::StepBlend(stAniTickInfo& e) {
  --e.BlendCount;
  if (!TurnBased(e.activeMode)) {
    if (e.BlendCount > 0) {
      e.curBlend += e.stepBlend;
      ApplyAlpha(e, e.curBlend);
    } else {
      // A plain fade ends exactly on its target alpha and stays there, whereas moves and scales
      // end on the recorded state.
      ApplyAlpha(e, e.tBlend);
      e.activeMode &= ~aniBlendFlag;
    }
    return;
  }
  if (e.BlendCount > 0) {
    e.curBlend += e.stepBlend;
  } else {
    const int t = e.loopTransTurnCount++;
    const float n = static_cast<float>(e.saveAniCount);
    if (e.activeMode & aniEx_Loop) {
      e.BlendCount = e.saveAniCount;
      if (t % 2 == 1) {
        e.curBlend = e.x1;
        e.tBlend = e.x2;
        e.stepBlend = (e.x2 - e.x1) / n;
      } else {
        e.curBlend = e.x2;
        e.tBlend = e.x1;
        e.stepBlend = (e.x1 - e.x2) / n;
      }
    } else if (t == 0) {
      e.BlendCount = e.saveAniCount;
      e.curBlend = e.x2;
      e.tBlend = e.x1;
      e.stepBlend = (e.x1 - e.x2) / n;
    } else {
      e.curBlend = e.x2;
    }
    e.activeMode &= ~(aniBlendFlag | aniEx_OneTurn);
  }
  ApplyAlpha(e, e.curBlend);
}

// ---- the two managers ----

void AniTickMgr::Awake() {
  Instance = this;
  aniObjs.clear();
}
void AniTickMgr::OnDestroy() {
  // Only the current holder clears the reference, so a late destroy of an old manager does not
  // remove a newer one.
  if (Instance.get() == this) Instance.reset();
}

void AniTickMgrMain::Awake() {
  Instance = this;
  aniObjs.clear();
}
void AniTickMgrMain::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void AniTickMgrMain::SetupUISpriteEndAniOff(int index, platform::Widget* spr) {
  stAniTickInfo* e = At(index);
  if (!e) return;
  e->spr = spr;
  e->activeMode |= aniEndAniSprOFF;
}
