/*
 * Plays the dealer's dish: the dice slide in and are covered, and later the dish opens with an
 * animation chosen from the size of the own win. A shuffle packet starts a DishShuffle action,
 * which runs the manager's shuffle coroutine and then the betting banner. The shuffle, result and
 * clear coroutines share two spine graphics (bottom and cover) and the current dice pack, which
 * SetDicePack switches. In those three the bottom plays on track 0 and the cover on track 1, so a
 * reader or clearer of a track must use the same numbers. Parts find one another through
 * registered ids, which BuildDish sets up.
 */
#include "games/animaldice/ADDish.h"

#include <algorithm>
#include <stdexcept>

#include "comm/socket/SubGameSocket.h"
#include "core/MoneyMath.h"
#include "core/ResourceContainer.h"
#include "games/animaldice/ADChipBetting.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "shell/ui/UiBuild.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// Turns the container's exception for a failed lookup into null, so that callers can skip an
// absent part with a plain test.
template <class T>
T* Registered(const std::string& id) {
  try {
    return ResourceContainer::Get<T>(id);
  } catch (const std::exception&) {
    return nullptr;
  }
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Bottom and cover animation names of a reveal rank; none outside 0..3.
struct RevealAnimations {
  int skeleton;
  // Index into both dishBotAnimName and dishTopAnimName. Entry 0 is the closing animation that the
  // shuffle plays, so the reveals start at 1.
  int nameIndex;
};
std::optional<RevealAnimations> RevealOf(eADDishRank rank) {
  switch (rank) {
    case eADDishRank::NOTHING: return RevealAnimations{0, 1};
    case eADDishRank::ONE_TIME: return RevealAnimations{1, 2};
    case eADDishRank::THREE_TIMES: return RevealAnimations{1, 3};
    case eADDishRank::FIVE_TIMES: return RevealAnimations{1, 4};
  }
  // A value cast from a plain integer can fall outside the four ranks. The caller then starts no
  // new animation.
  return std::nullopt;
}

}  // namespace

// Adds up the own winnings over the winning places and ranks the sum against the room's maximum
// bet. With maxBet 1000, a bet of 500 at multiplier 2 and one of 300 at multiplier 1 give 1000 +
// 300 = 1300, which is ONE_TIME; a sum of 3000 would be THREE_TIMES.
eADDishRank DishRankOfWinnings(const std::vector<st42_WINTABLE_INFO>& winParts,
                               const std::map<eADBetPlace, std::int64_t>& myBettingMoney, std::int64_t maxBet) {
  std::int64_t sum = 0;
  for (const st42_WINTABLE_INFO& part : winParts) {
    const auto bet = myBettingMoney.find(static_cast<eADBetPlace>(part.nTABLEPOS));
    // Winning places without an own bet add nothing, and neither do entries whose multiplier is
    // zero or negative.
    if (bet == myBettingMoney.end() || part.nMULTI <= 0) continue;
    money::AddTo(sum, part.nMULTI >= 2 ? money::Mul(bet->second, part.nMULTI) : bet->second);
  }
  // Nothing won is never a win rank, whatever the room's maximum.
  if (sum <= 0) return eADDishRank::NOTHING;
  // The largest threshold has to be tested first, since a sum that reaches five times the maximum
  // also passes the two tests below. Each bound is inclusive.
  if (sum >= 5 * maxBet) return eADDishRank::FIVE_TIMES;
  if (sum >= 3 * maxBet) return eADDishRank::THREE_TIMES;
  if (sum >= maxBet) return eADDishRank::ONE_TIME;
  return eADDishRank::NOTHING;
}

// ---- ADDishDiceManager ------------------------------------------------------------

ADDishDiceManager* ADDishDiceManager::Find() {
  try {
    return ResourceContainer::Get<ADDishDiceManager>();
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Sets the alpha of both halves at once, without a tween. ResultDiceRoutine uses it to hide a
// skeleton swap and to show the dish again.
void ADDishDiceManager::SetDishAlpha(float alpha) {
  for (platform::SkeletonGraphic* g : {dishDiceSpine.get(), dishDiceSpineCover.get()})
    if (g) g->Skeleton().SetA(alpha);
}

// Puts the same skeleton on bottom and cover. Call it before SetAnimation: Initialize(true)
// rebuilds the graphic and drops the animation state it had. An index outside dishSpineList leaves
// both graphics as they are.
void ADDishDiceManager::ChangeCurrentSpine(int spineIndex) {
  if (spineIndex < 0 || spineIndex >= static_cast<int>(dishSpineList.size())) return;
  for (platform::SkeletonGraphic* g : {dishDiceSpine.get(), dishDiceSpineCover.get()}) {
    if (!g) continue;
    g->skeletonDataAsset = dishSpineList[static_cast<std::size_t>(spineIndex)];
    g->Initialize(true);
  }
}

void ADDishDiceManager::PlaySpineWithIndex(int spineIndex) {
  // The index picks one name from each of the two animation lists: 0 closes the dish and 1 to 4
  // are the reveals.
  if (spineIndex < 0 || spineIndex >= 5) return;
  const auto i = static_cast<std::size_t>(spineIndex);
  platform::SkeletonGraphic* bottom = dishDiceSpine.get();
  platform::SkeletonGraphic* cover = dishDiceSpineCover.get();
  if (bottom) bottom->AnimationState().ClearTrack(0);
  if (cover) cover->AnimationState().ClearTrack(0);
  if (bottom) bottom->AnimationState().SetAnimation(0, dishBotAnimName[i], false);
  if (cover) cover->AnimationState().SetAnimation(0, dishTopAnimName[i], false);
}

// Places, scales and fades the dice pack for a shuffle progress t from 0 to 1. It depends on t
// alone, so the running shuffle and the designer's slider can both call it, in any order of t.
void ADDishDiceManager::ApplyShuffleProgress(float t) {
  GameObject* pack = dicepack.get();
  platform::Transform* from = startPos.get();
  platform::Transform* to = arrivePos.get();
  if (pack && from && to) {
    const Vector3 a = from->position();
    // The move uses the first 28% of the shuffle: at t = 0.14 the curve is read at 0.5. The scale
    // and the fade-in use the first 13%, so the pack has its full opacity before the move's span
    // is over.
    pack->transform()->SetPosition(a + (to->position() - a) * moveCurve.Evaluate(t / 0.28f));
    const float s = 0.5f + 0.5f * moveCurve.Evaluate(t / 0.13f);
    pack->transform()->SetLocalScale({s, s, s});
  }
  if (platform::Image* image = diceImage.get()) {
    UGUIUtil::SetAlpha(image, Clamp01(t / 0.13f), true);
    // Past 0.4 the dice are under the closed dish.
    if (t > 0.4f) UGUIUtil::SetAlpha(image, 0, true);
  }
}

void ADDishDiceManager::StartShuffleDish(TimeContainer time) { StartCoroutine(DishShuffleRoutine(std::move(time))); }

// Closes the dish over the dice. The routine advances tc->t itself each frame and completes the
// container at the end, so tc must not be empty when it is passed in.
platform::Routine ADDishDiceManager::DishShuffleRoutine(TimeContainer tc) {
  ChangeCurrentSpine(0);
  // ClearRoutine registers its dish fades under this list. They are dropped here so that a
  // fade-out from the round before does not work against the fade-in below.
  TimeContainer::Clear(kClearList, false);
  if (platform::SkeletonGraphic* bottom = dishDiceSpine.get())
    bottom->AnimationState().SetAnimation(0, dishBotAnimName[0], false);
  if (platform::SkeletonGraphic* cover = dishDiceSpineCover.get())
    cover->AnimationState().SetAnimation(1, dishTopAnimName[0], false);
  co_await platform::NextFrame{};

  for (platform::SkeletonGraphic* g : {dishDiceSpine.get(), dishDiceSpineCover.get()})
    if (g) CC::AlphaTween(g, 1.0f, TimeContainer(0.01f));
  table::PlayEffect("AD_DishAppear", 1.0f);
  bool shuffleSound = false;
  const float duration = tc->time;
  while (tc->t < 1) {
    // The step is the frame's share of the whole duration: with 2 seconds, a frame of 0.02 seconds
    // adds 0.01. A duration of zero or less jumps straight to 1, which avoids the division and
    // still applies the final state once.
    tc->t = duration > 0 ? std::min(1.0f, tc->t + platform::Time::deltaTime() / duration) : 1.0f;
    ApplyShuffleProgress(tc->t);
    // The flag keeps the sound to one play, although the condition on t stays true for the rest of
    // the shuffle.
    if (!shuffleSound && tc->t >= 0.5f) {
      shuffleSound = true;
      table::PlayEffect("AD_DishShuffle", 1.0f);
    }
    co_await platform::NextFrame{};
  }
  tc->t = 1;
  tc.Complete();
}

void ADDishDiceManager::StartResultDice(TimeContainer time, eADDishRank dishRank) {
  StartCoroutine(ResultDiceRoutine(std::move(time), dishRank));
}

// Opens the dish with the animation of the given rank. The order matters: swap the skeleton, set
// the animations, wait briefly, then show the dish and pick up the track entries that the loop
// follows.
platform::Routine ADDishDiceManager::ResultDiceRoutine(TimeContainer tc, eADDishRank rank) {
  TimeContainer::Clear(kClearList, false);
  if (rank == eADDishRank::NOTHING) {
    ChangeCurrentSpine(0);
  } else {
    ChangeCurrentSpine(1);
    // The special skeleton is kept transparent until the wait below is over, so its first frames
    // after the swap are not seen.
    SetDishAlpha(0);
  }
  if (const auto reveal = RevealOf(rank)) {
    const auto i = static_cast<std::size_t>(reveal->nameIndex);
    if (platform::SkeletonGraphic* bottom = dishDiceSpine.get())
      bottom->AnimationState().SetAnimation(0, dishBotAnimName[i], false);
    if (platform::SkeletonGraphic* cover = dishDiceSpineCover.get())
      cover->AnimationState().SetAnimation(1, dishTopAnimName[i], false);
  }
  co_await platform::WaitForSeconds{0.02f};

  SetDishAlpha(1);
  if (platform::Image* image = diceImage.get()) UGUIUtil::SetAlpha(image, 0, true);
  // The pack is put straight at its end position, so the reveal looks right even if no shuffle
  // moved it there.
  if (GameObject* pack = dicepack.get(); pack && arrivePos) pack->transform()->SetPosition(arrivePos->position());
  bIsAlphaOnForOpening = false;
  bIsAlphaOffForOpening = false;
  bool soundPlayed = false;
  // The tracks must match the SetAnimation calls above: 0 for the bottom and 1 for the cover.
  // Without a bottom graphic the entry is null and the loop below is skipped.
  tempUnderDish = dishDiceSpine ? dishDiceSpine->AnimationState().GetCurrent(0) : nullptr;
  tempTopDish = dishDiceSpineCover ? dishDiceSpineCover->AnimationState().GetCurrent(1) : nullptr;
  table::PlayEffect("AD_DishAppear", 1.0f);

  // The reveal follows the bottom's animation to its end, whatever the
  // server's open time.
  const std::shared_ptr<platform::TrackEntry> under = tempUnderDish;
  // The local copy keeps the entry alive if TestDishClear resets tempUnderDish meanwhile. IsEnded
  // stops the loop when the track is cleared or replaced, as such an entry would not reach
  // completion.
  while (under && !under->IsComplete() && !under->IsEnded()) {
    // The container only reports progress here and does not decide when the loop ends. An empty
    // container or a time of zero is accepted and simply left alone.
    if (tc && tc->time > 0) tc->t = std::min(1.0f, tc->t + platform::Time::deltaTime() / tc->time);
    const float end = under->AnimationEnd();
    const float p = end > 0 ? under->AnimationTime() / end : 1.0f;
    // p is the played share of the animation, from 0 to 1, so the thresholds hold for animations
    // of any length. Each flag lets its step run once; without the second one the fade would be
    // started again on every frame. If one long frame passes both thresholds, the dice are shown
    // first and then faded.
    if (!bIsAlphaOnForOpening && p > DICE_SHOW_UP_TIME) {
      bIsAlphaOnForOpening = true;
      if (platform::Image* image = diceImage.get()) UGUIUtil::SetAlpha(image, 1, true);
    }
    if (!bIsAlphaOffForOpening && p > DICE_DISAPPEAR_TIME) {
      bIsAlphaOffForOpening = true;
      if (platform::Image* image = diceImage.get()) CC::AlphaTween(image, 0.0f, TimeContainer(0.64f), true);
    }
    if (!soundPlayed) {
      // Each rank has its own moment and its own sound, while the two middle ranks share theirs.
      // The flag is set together with the play, so a reveal has at most one cover sound.
      if (rank == eADDishRank::NOTHING && p > SOUND_PLAY_TIMING_1) {
        soundPlayed = true;
        table::PlayEffect("AD_DishCoverOpen", 1.0f);
      } else if ((rank == eADDishRank::THREE_TIMES || rank == eADDishRank::ONE_TIME) && p > soundPlayTiming2) {
        soundPlayed = true;
        table::PlayEffect("AD_DishCoverOpen2", 1.0f);
      } else if (rank == eADDishRank::FIVE_TIMES && p > soundPlayTiming3) {
        soundPlayed = true;
        table::PlayEffect("AD_DishCoverOpen3", 1.0f);
      }
    }
    co_await platform::NextFrame{};
  }
  co_await platform::NextFrame{};
}

void ADDishDiceManager::ClearDiceAnimation(float time) { StartCoroutine(ClearRoutine(time)); }

// Fades out the dish and the dice, and only then removes the animations, so that the dish does not
// lose its pose while it can still be seen. With time 0.3 the tracks are cleared 0.8 seconds after
// the start.
platform::Routine ADDishDiceManager::ClearRoutine(float time) {
  TimeContainer::Stack steps(3, time, kClearList);
  if (platform::SkeletonGraphic* bottom = dishDiceSpine.get()) CC::AlphaTween(bottom, 0.0f, steps.Pop());
  if (platform::SkeletonGraphic* cover = dishDiceSpineCover.get()) CC::AlphaTween(cover, 0.0f, steps.Pop());
  if (platform::Image* image = diceImage.get()) CC::AlphaTween(image, 0.0f, TimeContainer(time), true);
  co_await platform::WaitForSeconds{0.5f};
  co_await platform::WaitForSeconds{time};
  if (platform::SkeletonGraphic* bottom = dishDiceSpine.get()) bottom->AnimationState().ClearTrack(0);
  if (platform::SkeletonGraphic* cover = dishDiceSpineCover.get()) cover->AnimationState().ClearTrack(1);
  if (platform::Image* image = diceImage.get()) UGUIUtil::SetAlpha(image, 0, true);
}

void ADDishDiceManager::PingPongWithXAxis(float rangeX, float length, float t) {
  StartCoroutine(ShakeRoutine(rangeX, length, t));
}

// Swings the whole dish sideways about its current position for t seconds, with one full swing per
// length seconds. It needs the object registered as "DishParent", and a length above zero because
// the phase divides by it.
platform::Routine ADDishDiceManager::ShakeRoutine(float rangeX, float length, float t) {
  GameObject* dish = table::RegisteredObject("DishParent");
  if (!dish || length <= 0) co_return;
  // The dish can be destroyed between two frames, so the loop and the final reset go through this
  // reference and not through the raw pointer.
  platform::Ref<GameObject> held(dish);
  const Vector3 origin = dish->transform()->localPosition();
  for (float at = 0; at < t && held; at += platform::Time::deltaTime()) {
    const float phase = at / length;
    // With length 0.2: at 0 the swing is 0 and the offset -rangeX, at 0.05 it is 0.5 and the
    // offset 0, at 0.1 it is 1 and the offset +rangeX, and then it runs back.
    const float swing = 1 - std::abs(2 * (phase - std::floor(phase)) - 1);  // 0 → 1 → 0 per period
    dish->transform()->SetLocalPosition(origin + Vector3{rangeX * (2 * swing - 1), 0, 0});
    co_await platform::NextFrame{};
  }
  // The loop stops at an arbitrary point of the swing, so the starting position is restored
  // explicitly.
  if (GameObject* d = held.get()) d->transform()->SetLocalPosition(origin);
}

// ---- Designer tools ------------------------------------------------------------------

void ADDishDiceManager::TestDishDiceOpen() {
  TimeContainer tc("ADspineAlphaTime", alphaTime, false);
  TimeContainer::Clear("ADspineAlphaTime", false);
  for (platform::SkeletonGraphic* g : {dishDiceSpine.get(), dishDiceSpineCover.get()}) {
    if (!g) continue;
    g->AnimationState().ClearTrack(0);
    CC::AlphaTween(g, 1.0f, tc);
  }
  PlaySpineWithIndex(1);
}

// Plays the closing animation at a fifth of its speed for inspection. The alpha goes to 1 here
// too, because the closed dish has to be visible.
void ADDishDiceManager::TestDishDiceClose() {
  TimeContainer tc("ADspineAlphaTime", alphaTime, false);
  TimeContainer::Clear("ADspineAlphaTime", false);
  for (platform::SkeletonGraphic* g : {dishDiceSpine.get(), dishDiceSpineCover.get()}) {
    if (!g) continue;
    g->AnimationState().ClearTrack(0);
    CC::AlphaTween(g, 1.0f, tc);
  }
  if (platform::SkeletonGraphic* bottom = dishDiceSpine.get())
    bottom->AnimationState().SetAnimation(0, dishBotAnimName[0], false)->SetTimeScale(0.2f);
  if (platform::SkeletonGraphic* cover = dishDiceSpineCover.get())
    cover->AnimationState().SetAnimation(1, dishTopAnimName[0], false)->SetTimeScale(0.2f);
}

// Empties all tracks of both graphics, whichever of them a test or a round has used, and lets go
// of the entries kept from the last reveal.
void ADDishDiceManager::TestDishClear() {
  for (platform::SkeletonGraphic* g : {dishDiceSpine.get(), dishDiceSpineCover.get()})
    if (g) g->AnimationState().ClearTracks();
  tempUnderDish.reset();
  tempTopDish.reset();
  if (platform::Image* image = diceImage.get()) UGUIUtil::SetAlpha(image, 0, true);
}

void ADDishDiceManager::TestStartAnimSliderRoutine() { StartCoroutine(SliderRoutine(0, false)); }

void ADDishDiceManager::TestStartAnimSliderRoutine2(int animIndex) { StartCoroutine(SliderRoutine(animIndex, true)); }

// Lets a designer scrub an animation by hand: the entries are frozen and their time is set from
// mySliderFloat. Without reveal it shows the shuffle and animIndex is not used.
platform::Routine ADDishDiceManager::SliderRoutine(int animIndex, bool reveal) {
  int skeleton = 0;
  int names = 0;
  if (reveal) {
    // The index carries two choices. 0 to 3 is the reveal, and adding 10 raises the skeleton index
    // by 2: 2 gives skeleton 1 and names 3, 12 gives skeleton 3 and names 3, and 10 gives skeleton
    // 2 and names 1.
    const int base = animIndex >= 10 ? animIndex - 10 : animIndex;
    if (base < 0 || base > 3) co_return;
    skeleton = (animIndex >= 10 ? 2 : 0) + (base == 0 ? 0 : 1);
    names = base + 1;
  }
  ChangeCurrentSpine(skeleton);
  const auto i = static_cast<std::size_t>(names);
  platform::TrackEntryRef under, top;
  if (dishDiceSpine) under = dishDiceSpine->AnimationState().SetAnimation(0, dishBotAnimName[i], false);
  if (dishDiceSpineCover) top = dishDiceSpineCover->AnimationState().SetAnimation(1, dishTopAnimName[i], false);
  // The entries run almost at a standstill for a moment, so that the new animation is applied,
  // before the scale of 0 below stops them for good.
  for (const auto& e : {under, top})
    if (e) e->SetTimeScale(0.01f);
  co_await platform::WaitForSeconds{0.01f};
  for (const auto& e : {under, top})
    if (e) e->SetTimeScale(0);
  bIsRoutinePlaying = true;
  // A value off the slider's range makes the first pass count as a change, so the pose is applied
  // even when the slider rests at 0.
  previousFloat = -1;
  // The routine has no end of its own; it runs until bIsRoutinePlaying is turned off from outside.
  while (bIsRoutinePlaying) {
    if (mySliderFloat != previousFloat) {
      previousFloat = mySliderFloat;
      // Turns the slider's share into seconds on the track. A reveal is taken as 4 seconds long,
      // so 0.5 sets the track to 2 seconds.
      const float length = reveal ? 4.0f : sliderModifier;
      for (const auto& e : {under, top})
        if (e) e->SetTrackTime(mySliderFloat * length);
      if (!reveal) {
        ApplyShuffleProgress(mySliderFloat);
      } else {
        for (platform::SkeletonGraphic* g : {dishDiceSpine.get(), dishDiceSpineCover.get()})
          if (g) g->Skeleton().SetColor(mySliderFloat <= 0.05f ? platform::Color(1, 1, 1, 0) : platform::Color::white());
        if (platform::Image* image = diceImage.get()) {
          if (mySliderFloat > DICE_DISAPPEAR_TIME)
            CC::AlphaTween(image, 0.0f, TimeContainer(0.64f), true);
          else
            UGUIUtil::SetAlpha(image, mySliderFloat > DICE_SHOW_UP_TIME ? 1.0f : 0.0f, true);
        }
      }
    }
    co_await platform::NextFrame{};
  }
}

void ADDishDiceManager::TestStartResultDice2(int animIndex) {
  StartResultDice(TimeContainer("a", 4.0f, false), static_cast<eADDishRank>(animIndex));
}

// ---- Dice symbols and packs ------------------------------------------------------------

ADDishDiceSymbol* ADDishDiceSymbol::Find() { return Registered<ADDishDiceSymbol>("DiceSymbols"); }

// The three picks are independent, so a symbol can come up more than once, as with real dice.
std::array<std::string, 3> ADDishDiceSymbol::GetRandomSymbols() const {
  std::array<std::string, 3> out;
  for (std::string& s : out) s = diceSymbols[static_cast<std::size_t>(platform::Random::Range(0, 6))];
  return out;
}

// Puts the rolled values on one of two dice packs, chosen at random, and makes it the pack that
// the dish manager moves and fades. Without the registered symbols nothing is changed.
void SetDicePack(const std::array<int, 3>& diceValues) {
  ADDishDiceSymbol* symbols = ADDishDiceSymbol::Find();
  if (!symbols) return;
  // The result is 1 or 2, so 3 - pack below names the other one.
  const int pack = platform::Random::Range(1, 3);
  GameObject* chosen = table::RegisteredObject("DicePack" + std::to_string(pack));
  if (GameObject* other = table::RegisteredObject("DicePack" + std::to_string(3 - pack))) other->SetActive(false);
  if (!chosen) return;
  chosen->SetActive(true);
  if (ADDishDiceManager* dish = ADDishDiceManager::Find()) {
    // The pack and its image must change together: the routines move one and fade the other, and
    // would otherwise act on the pack that was just switched off.
    dish->dicepack = chosen;
    dish->diceImage = chosen->GetComponent<platform::Image>();
  }
  for (int i = 0; i < 3; ++i) {
    const int v = diceValues[static_cast<std::size_t>(i)];
    // Values are 1 to 6 and map to symbols 0 to 5. A die outside that range keeps its former
    // picture, while the other dice are still set.
    if (v < 1 || v > 6) {
      platform::Log::Warning("animal dice: a die of value " + std::to_string(v) + " has no picture; skipped");
      continue;
    }
    // The pictures are numbered through both packs: the first die of pack 1 is DiceSymbol1 and the
    // first die of pack 2 is 3 * 1 + 0 + 1 = DiceSymbol4. BuildDish registers them by the same
    // formula.
    if (auto* picture = Registered<platform::Image>("DiceSymbol" + std::to_string(3 * (pack - 1) + i + 1)))
      picture->sprite = symbols->diceSymbols[static_cast<std::size_t>(v - 1)];
  }
  chosen->transform()->SetLocalEulerAngles({0, 0, platform::Random::Range(-20.0f, 20.0f)});
}

// ---- ADDishSpineItem ---------------------------------------------------------------------

namespace {
// Takes the skeleton from the dish manager's list, so it does nothing until that manager is
// registered. ClearState comes last, to start from a clean pose on the rebuilt skeleton.
void SetDishSkeleton(platform::SkeletonAnimation* spine, int index) {
  ADDishDiceManager* dish = ADDishDiceManager::Find();
  if (!spine || !dish || index >= static_cast<int>(dish->dishSpineList.size())) return;
  spine->skeletonDataAsset = dish->dishSpineList[static_cast<std::size_t>(index)];
  spine->Initialize(true);
  spine->ClearState();
}
}  // namespace

void ADDishSpineItem::SetUpWithOrdinaryRank() { SetDishSkeleton(spine.get(), 0); }
void ADDishSpineItem::SetUpWithSpecialRank() { SetDishSkeleton(spine.get(), 1); }
void ADDishSpineItem::TestPlayCurrentSpine(const std::string& animationID) {
  if (platform::SkeletonAnimation* s = spine.get()) s->AnimationState().SetAnimation(0, animationID, false);
}

// ---- The shuffle -------------------------------------------------------------------------

DishShuffle::DishShuffle(float aniTime, float rangeX, float length)
    : _aniTime(aniTime),
      _rangeX(rangeX),
      _length(length),
      _dishAppear(2, aniTime / 5, "DISH_APPEAR"),
      _dishCoverOn(1, aniTime / 5, "DISH_COVER_ON"),
      _shakeTime(2, aniTime / 5, "DISH_SHAKE"),
      _dishDisappear(2, aniTime / 5, "DISH_DISAPPEAR"),
      _all({TimeSequence(_dishAppear), TimeSequence(_dishCoverOn), TimeSequence(_shakeTime),
            TimeSequence(_dishDisappear)}) {}

std::string DishShuffle::Log() { return "[Divide] aniTime : " + std::to_string(_aniTime); }

// Runs the round's opening: the dish closes in a fixed time, then the betting banner plays, and
// the rest of the announced time is waited out.
platform::Routine DishShuffle::ActionRoutine() {
  co_await platform::NextFrame{};
  TimeContainer::Clear(ADDishDiceManager::kShuffleList, false);
  TimeContainer shuffle(ADDishDiceManager::kShuffleList, ADDishDiceManager::closeDishSpineModifier, false);
  if (ADDishDiceManager* dish = ADDishDiceManager::Find()) dish->StartShuffleDish(shuffle);
  co_await platform::WaitForSeconds{ADDishDiceManager::closeDishSpineModifier};
  if (ADChipBettingManager* betting = ADChipBettingManager::Find()) betting->PlayBettingOpening();
  // The time left after closing. If it is above 1.5 seconds, the action ends 1.5 seconds early: 4
  // left gives a wait of 2.5. A shorter rest is waited in full, so 1 left gives a wait of 1, and
  // with nothing left the action ends at once.
  const float s = _aniTime - ADDishDiceManager::closeDishSpineModifier;
  if (s - 1.5f > 0)
    co_await platform::WaitForSeconds{s - 1.5f};
  else if (s > 0)
    co_await platform::WaitForSeconds{s};
}

// Handles the server's shuffle message. One that cannot be read changes nothing; otherwise the
// game index is stored before the animation is started.
void ADDishShuffle::Func() {
  const auto pk = wire::TryRead<R_42_SHUFFLE>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  if (ADChipBettingManager* betting = ADChipBettingManager::Find())
    betting->currentGameIndex = AnimalDice::GameIndex32(pk->stGAME_IDX);
  // The server sends milliseconds and the action counts in seconds, so 5000 becomes 5.
  Kelvane::ActionPlayer::Play(std::make_shared<DishShuffle>(static_cast<float>(pk->nANITIME) / 1000.0f, 10.0f, 0.2f));
}

// Starts the same action without a packet. The time is given in seconds here, not in milliseconds.
void ADDishShuffle::TestShuffleDish(float receivedAniTime, float rangeX) {
  Kelvane::ActionPlayer::Play(std::make_shared<DishShuffle>(receivedAniTime, rangeX, 0.2f));
}

// ---- Scene parts ---------------------------------------------------------------------------

void animaldice::BuildDish(TableScene& scene) {
  // The dealer's dish at the top of the table, under the board's title and
  // between the dealer's seats, clear of the places and the tip button.
  GameObject* parent = ui::Node("DishParent", scene.canvas, ui::At(0.5f, 1, 0, -122, 166, 100));
  // ShakeRoutine looks the dish up by this id.
  parent->AddComponent<ResourceItemBase>()->id = "DishParent";
  auto* dish = parent->AddComponent<ADDishDiceManager>();
  dish->id = "ADDishDiceManager";
  // The order is fixed by the callers: index 0 is the ordinary dish, used for the shuffle and for
  // a round without a win rank, and index 1 the special one, used for the win ranks.
  dish->dishSpineList = {platform::SkeletonDataAsset::Load("ADDishOrdinary"),
                         platform::SkeletonDataAsset::Load("ADDishSpecial")};
  for (const bool cover : {false, true}) {
    GameObject* node = ui::Node(cover ? "DishCover" : "DishBottom", parent, ui::Fill());
    auto* graphic = node->AddComponent<platform::SkeletonGraphic>();
    graphic->skeletonDataAsset = dish->dishSpineList[0];
    (cover ? dish->dishDiceSpineCover : dish->dishDiceSpine) = graphic;
  }
  // The pack slides up into the dish from the table's middle.
  GameObject* from = ui::Node("DicePackStart", parent, ui::At(0.5f, 0.5f, 0, -160, 10, 10));
  GameObject* to = ui::Node("DicePackArrive", parent, ui::At(0.5f, 0.5f, 0, 0, 10, 10));
  dish->startPos = from->transform();
  dish->arrivePos = to->transform();

  auto* symbols = parent->AddComponent<ADDishDiceSymbol>();
  symbols->id = "DiceSymbols";
  // The packs and their pictures are registered from the always active dish,
  // so that the pack not in use can stay inactive.
  for (int p = 1; p <= 2; ++p) {
    // The packs start transparent, so no dice show before the first shuffle or reveal raises their
    // alpha.
    platform::Image* image =
        ui::ImageNode("DicePack" + std::to_string(p), parent, ui::At(0.5f, 0.5f, 0, 0, 120, 60), "ad_dicepack",
                      platform::Color(1, 1, 1, 0));
    auto* packTag = parent->AddComponent<ResourceTag>();
    packTag->id = "DicePack" + std::to_string(p);
    packTag->childs = {image->gameObject()};
    for (int i = 1; i <= 3; ++i) {
      platform::Image* die = ui::ImageNode("DiceSymbol", image->gameObject(), ui::At(0.5f, 0.5f, -40 + 40.0f * (i - 1), 0, 36, 36),
                                           symbols->diceSymbols[static_cast<std::size_t>(i - 1)],
                                           platform::Color(1, 1, 1, 0));
      auto* tag = parent->AddComponent<ResourceTag>();
      // Gives ids 1 to 3 to the first pack and 4 to 6 to the second. Change this only together
      // with the lookup in SetDicePack.
      tag->id = "DiceSymbol" + std::to_string(3 * (p - 1) + i);
      tag->childs = {die};
    }
    // The first pack is the default, so the manager has a valid pack and image even before
    // SetDicePack has run.
    if (p == 1) {
      dish->dicepack = image->gameObject();
      dish->diceImage = image;
    } else {
      image->gameObject()->SetActive(false);
    }
  }
}
