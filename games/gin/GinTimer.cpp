/*
 * Runs the countdown dial as one coroutine per countdown. SetTimer stops the running routine and
 * its colour tweens, then starts TimerRoutine, which sets the start look, advances the container's
 * progress each frame and derives the ring, stage colour, sandglass, tick and drop warning from
 * it. When progress reaches 1, by time or because the container was ended from outside, the
 * routine calls EndCountdown to restore the idle look. bMyTurn is read anew in each frame, so
 * SwitchTimerMineToOther can change a countdown midway.
 */
#include "games/gin/GinTimer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "games/gin/GinBoard.h"
#include "games/gin/GinMyHand.h"
#include "platform/engine/Time.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "shell/tween/CC.h"
#include "shell/ui/UiBuild.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"

using platform::Color;

namespace {

// Turns both a missing container and the out_of_range of an unregistered part into null, so
// callers test one pointer and need no try block.
template <class T>
T* Part() {
  if (!ResourceContainer::Instance()) return nullptr;
  try {
    return ResourceContainer::Get<T>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

Color SpineColor(platform::SkeletonGraphic* s) { return s ? s->Skeleton().color() : Color::clear(); }
void SetSpineColor(platform::SkeletonGraphic* s, Color c) {
  if (s) s->Skeleton().SetColor(c);
}

void Play(platform::SkeletonGraphic* s, const std::string& name, bool loop) {
  if (s) s->AnimationState().SetAnimation(0, name, loop);
}

}  // namespace

void GinTimer::Start() {
  ResourceItemBase::Start();
  if (platform::Image* fill = timerFill.get()) {
    // The image and timerFillMat must share one material, since the routine draws the ring only
    // through timerFillMat.
    if (!fill->material) fill->material = std::make_shared<platform::Material>("GinTimerFill");
    timerFillMat = fill->material;
  }
}

TimeContainer GinTimer::MakeContainer(int stepTimeMs, int curTimeMs) {
  TimeContainer tc(kTimerList, static_cast<float>(std::max(stepTimeMs, 0)) / 1000.0f, false);
  // With a 20000 ms step and 5000 ms left, the container lasts 20 s and starts at 1 - 0.25 = 0.75.
  // A step time of 0 gives progress 1, so the countdown loop is never entered; more time left than
  // the step gives a negative share, clamped to 0.
  const float gone = stepTimeMs > 0 ? 1.0f - static_cast<float>(curTimeMs) / static_cast<float>(stepTimeMs) : 1.0f;
  tc->t = std::clamp(gone, 0.0f, 1.0f);
  return tc;
}

platform::Coroutine GinTimer::SetTimer(TimeContainer tc, bool bMine) {
  // The replaced countdown ends without its end steps; the new start sets
  // every part again.
  if (co.running()) StopCoroutine(co);
  // A tween left running would paint over the start colour the new routine sets.
  StopColorTweens();
  co = StartCoroutine(TimerRoutine(std::move(tc), bMine));
  return co;
}

void GinTimer::SetPartsColor(Color fillAndTop, Color spines) {
  if (platform::Image* i = timerFill.get()) i->color = fillAndTop;
  if (platform::Image* i = timerTop.get()) i->color = fillAndTop;
  SetSpineColor(sandglassSpine.get(), spines);
  SetSpineColor(arrowSpine.get(), spines);
}

void GinTimer::TweenPartsTo(Color c) {
  auto imageTween = [&](platform::Image* image) {
    if (!image) return;
    TimeContainer tc(kColorTweenList, kColorTweenTime, false);
    // Each part gets its own container and coroutine, stored as a pair for StopColorTweens. The
    // lambdas hold a Ref and test it on each call, because the part may go away during the tween.
    colorTweens_.emplace_back(StartCoroutine(CC::TweenRoutine<platform::Ref<platform::Image>, Color>(
                                  platform::Ref<platform::Image>(image), [c] { return c; },
                                  [](platform::Ref<platform::Image> r) { return r ? r->color : Color::clear(); },
                                  [](platform::Ref<platform::Image> r, Color v) {
                                    if (r) r->color = v;
                                  },
                                  [](Color a, Color b, float w) { return Color::Lerp(a, b, w); }, tc)),
                              tc);
  };
  auto spineTween = [&](platform::SkeletonGraphic* spine) {
    if (!spine) return;
    TimeContainer tc(kColorTweenList, kColorTweenTime, false);
    colorTweens_.emplace_back(
        StartCoroutine(CC::TweenRoutine<platform::Ref<platform::SkeletonGraphic>, Color>(
            platform::Ref<platform::SkeletonGraphic>(spine), [c] { return c; },
            [](platform::Ref<platform::SkeletonGraphic> r) { return SpineColor(r.get()); },
            [](platform::Ref<platform::SkeletonGraphic> r, Color v) { SetSpineColor(r.get(), v); },
            [](Color a, Color b, float w) { return Color::Lerp(a, b, w); }, tc)),
        tc);
  };
  imageTween(timerFill.get());
  imageTween(timerTop.get());
  spineTween(arrowSpine.get());
  spineTween(sandglassSpine.get());
}

// Finished tweens also stay in the list until this call. Stopping leaves a part at whatever colour
// it had reached, so a caller sets the colours afterwards.
void GinTimer::StopColorTweens() {
  for (auto& [routine, tc] : colorTweens_) {
    if (routine.running()) StopCoroutine(routine);
    tc.Complete();
  }
  colorTweens_.clear();
}

platform::Routine GinTimer::TimerRoutine(TimeContainer tc, bool bMine) {
  // Start.
  bOn = true;
  bMyTurn = bMine;
  if (bMine && modCardUserCount == 0)
    if (GinMyHand* hand = Part<GinMyHand>()) hand->SetMyTurnEff(true);
  if (platform::Image* off = timerOff.get()) off->color = Color::clear();
  // An empty colour list falls back to white, and the stage test below then never passes, as size
  // - 1 is -1.
  const Color start = bMine && !colors.empty() ? colors.front() : Color::white();
  SetPartsColor(start, start);
  if (timerFillMat) {
    timerFillMat->SetFloat("_Angle", bMine ? mineFillStartAngle : otherFillStartAngle);
    timerFillMat->SetFloat("_Arc1", 0);
    timerFillMat->SetFloat("_Arc2", 0);
  }
  Play(arrowSpine.get(), bMine ? "timer_down" : "timer_up", false);
  Play(sandglassSpine.get(), bMine ? "timer2" : "timer2_user", true);
  curType = 0;
  bool warning = false;
  float warningMark = 0;
  bool dropWarningGiven = false;

  while (tc && tc->t < 1) {
    // A container without length jumps straight to the end instead of dividing by zero.
    tc->t += tc->time > 0 ? platform::Time::deltaTime() / tc->time : 1.0f;
    const float t = std::min(tc->t, 1.0f);
    if (timerFillMat) {
      timerFillMat->SetFloat("_Arc1", t * 180.0f);
      timerFillMat->SetFloat("_Arc2", t * 180.0f);
    }
    const float remaining = (1.0f - t) * tc->time;

    // At ratio 0.25 with four colours the stage changes past 25, 50 and 75 percent. One stage is
    // taken per frame, so a countdown that starts at 0.6 reaches stage 2 within two frames.
    if (t > warningRatio * static_cast<float>(curType + 1) && curType < static_cast<int>(colors.size()) - 1) {
      if (bMyTurn) {
        TweenPartsTo(colors[static_cast<std::size_t>(curType + 1)]);
        if (curType + 1 == static_cast<int>(colors.size()) - 1) {
          warning = true;
          // One second is added so that the check below ticks in this same frame. Entering the
          // last stage with 5 s left sets the mark to 6, ticks, lowers the mark to 5 and ticks
          // again at about 4.
          warningMark = remaining + 1;
        }
      }
      ++curType;
      // curType is already raised here: stage 1 plays "timer3", stage 3 "timer5", while "timer2"
      // belongs to the start. The opponent's countdown counts stages too, only without the
      // colours.
      Play(sandglassSpine.get(), "timer" + std::to_string(curType + 2) + (bMyTurn ? "" : "_user"), true);
    }

    if (warning && warningMark - remaining >= 1) {
      warningMark = remaining;
      table::PlayEffect("E_TIMERCOUNT", 1.0f);
    }

    if (bMyTurn && !dropWarningGiven && remaining <= myDropWarningTime) {
      // The one attempt is used up even if the hand is not in its drop step yet; a drop turn that
      // begins later makes its own check in Gin_Turn_Drop's action.
      dropWarningGiven = true;
      GinMyHand* hand = Part<GinMyHand>();
      if (hand && hand->myCurStep == Gin::E_GAMESTEP::IS_TURN_DROP_CARD)
        if (GinBoard* board = Part<GinBoard>()) board->SetMyTurnDropSpine(2);
    }
    co_await platform::NextFrame{};
  }
  EndCountdown();
}

void GinTimer::EndCountdown() {
  modCardUserCount = 0;
  bMyTurn = false;
  bOn = false;
  TimeContainer::Clear(kColorTweenList, false);
  // The tweens must be gone before the colours are set below, or they would tint the hidden parts
  // again.
  StopColorTweens();
  if (platform::Image* off = timerOff.get()) off->color = Color::white();
  SetPartsColor(Color::clear(), Color::clear());
  if (platform::SkeletonGraphic* arrow = arrowSpine.get()) arrow->AnimationState().ClearTracks();
  if (platform::SkeletonGraphic* glass = sandglassSpine.get()) {
    // Clearing the tracks alone would leave the sandglass standing in its last animated pose.
    glass->Skeleton().SetToSetupPose();
    glass->AnimationState().ClearTracks();
  }
}

void GinTimer::SwitchTimerMineToOther() {
  // The container, the arcs and curType stay untouched, so the ring keeps its fill. The running
  // routine sees the cleared flag and skips further stage colours and the drop warning.
  bMyTurn = false;
  Play(arrowSpine.get(), "timer_up", false);
  Play(sandglassSpine.get(), "timer" + std::to_string(curType + 2) + "_user", true);
  StopColorTweens();
  SetPartsColor(Color::white(), Color::white());
  if (timerFillMat) timerFillMat->SetFloat("_Angle", otherFillStartAngle);
}

void GinTimer::PlayMyTurnSound() { table::PlayEffect("E_GIN_MYTURN", 1.0f); }

GinTimer* GinTimer::Build(TableScene& scene) {
  if (!scene.canvas) return nullptr;
  // Beside the discard pile, between the two seats.
  platform::GameObject* root = ui::Node("GinTimer", scene.canvas, ui::At(0.5f, 0.5f, 330, 60, 110, 110));
  auto* timer = root->AddComponent<GinTimer>();
  timer->id = kId;
  timer->timerOff = ui::ImageNode("TimerOff", root, ui::Fill(), "gin_timer_off");
  // Fill, top and both spines start clear, the same look EndCountdown leaves, so the dial is idle
  // until the first SetTimer.
  timer->timerFill = ui::ImageNode("TimerFill", root, ui::Fill(), "gin_timer_fill", Color::clear());
  timer->timerTop = ui::ImageNode("TimerTop", root, ui::Fill(), "gin_timer_top", Color::clear());
  for (platform::Image* i : {timer->timerOff.get(), timer->timerFill.get(), timer->timerTop.get()})
    i->raycastTarget = false;
  auto spine = [root](const char* name, const char* asset) {
    auto* s = ui::Node(name, root, ui::Fill())->AddComponent<platform::SkeletonGraphic>();
    s->skeletonDataAsset = platform::SkeletonDataAsset::Load(asset);
    s->Skeleton().SetColor(Color::clear());
    return s;
  };
  timer->sandglassSpine = spine("Sandglass", "GinTimerSandglass");
  timer->arrowSpine = spine("Arrow", "GinTimerArrow");
  return timer;
}
