/*
 * Runs the throw of the mission die and the multiplier heart of a seat, and builds the scene
 * objects both draw with. DiceSetRoutine is the way in for a throw: it waits for DiceAniRoutine to
 * roll in the middle, holds the result for a moment, then sends the die to its resting place,
 * while SetDice goes to that end state at once. The heart is filled by SetInfo, which also undoes
 * what the fading and hiding methods did to its colours. Tweens take their timers from stacks, so
 * the order of the Pop calls decides which tween gets which timer.
 */
#include "games/domino/DominoMission.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "shell/skeletal/SpineUtil.h"
#include "shell/tween/CC.h"
#include "table/TableSupport.h"

using platform::SpriteRenderer;
using platform::Vector3;

namespace {

// The roll's timer is cut into this many equal parts. Build makes one picture for each, and the
// pings at steps 4 and 6 need it to stay above 6.
constexpr int kRollSteps = 8;

void Show(SpriteRenderer* s, bool shown) {
  if (s) s->gameObject()->SetActive(shown);
}

// Plays a one-shot burst from its first frame, even when the last one is still running.
// Initialize(true) rebuilds the animation state, so it has to come before SetAnimation.
void Replay(platform::SkeletonAnimation* spine, const std::string& animation, int track) {
  if (!spine) return;
  spine->gameObject()->SetActive(true);
  spine->Initialize(true);
  spine->AnimationState().SetAnimation(track, animation, false);
}

// The die's pictures in world units (9 screen pixels each at 1280 x 720): a
// face about 54 pixels across while thrown and 32 at its place, read at a
// glance.
const platform::Vector2 kDieSize{6, 6};

SpriteRenderer* Picture(platform::GameObject* parent, const std::string& name, const std::string& sprite,
                        int order, bool active) {
  SpriteRenderer* s = table::WorldSprite(parent, name, sprite, "GameUI", order, kDieSize);
  s->gameObject()->SetActive(active);
  return s;
}

}  // namespace

// ---- The die ------------------------------------------------------------------

bool Domino_Mission::ShowFace(int num) {
  SpriteRenderer* d = dice.get();
  if (!d) return false;
  // Faces count from 1 and pictures from 0, so 6 takes diceSprites[5], while 0 and 7 are refused
  // with six pictures. A refused number leaves the sprite's picture as it was.
  if (num < 1 || num > static_cast<int>(diceSprites.size())) {
    platform::Log::Warning("domino: mission number " + std::to_string(num) + " has no die face; it is not shown");
    return false;
  }
  d->sprite = diceSprites[static_cast<std::size_t>(num - 1)];
  return true;
}

platform::Routine Domino_Mission::DiceAniRoutine(int num, TimeContainer tc, TimeContainer::Stack tcStackEff) {
  int step = 0;
  if (!diceAni.empty()) Show(diceAni.front().get(), true);
  // Each ping takes two timers, growth first and then fade, so the three pings of a roll use the
  // six that the stacks in this program's throws hold. A missing picture takes none.
  auto ping = [&](std::size_t which) {
    if (which >= diceAniEffs.size()) return;
    SpriteRenderer* eff = diceAniEffs[which].get();
    if (!eff) return;
    // An earlier throw left this picture transparent and five times its size, so both are put back
    // before it shows.
    eff->color = platform::Color::white();
    eff->transform()->SetLocalScale(Vector3::one());
    Show(eff, true);
    CC::Scale(eff, Vector3{5, 5, 5}, tcStackEff.Pop());
    CC::AlphaTween(eff, 0.0f, tcStackEff.Pop());
  };
  while (true) {
    if (!tc || tc->t >= 1) {
      for (const auto& picture : diceAni) Show(picture.get(), false);
      Show(dice.get(), true);
      co_return;
    }
    // ceil makes a step due as soon as its eighth of the time begins: at t = 0.3, 8 * 0.3 = 2.4
    // gives 3, so a step still at 2 moves on to 3. Step 8 falls due once t passes 0.875.
    if (step < static_cast<int>(std::ceil(kRollSteps * tc->t))) {
      if (step < static_cast<int>(diceAni.size())) Show(diceAni[static_cast<std::size_t>(step)].get(), false);
      ++step;
      // Step 8 has no roll picture of its own: the one of step 7 has just been hidden, and the die
      // itself takes over below.
      if (step < kRollSteps && step < static_cast<int>(diceAni.size()))
        Show(diceAni[static_cast<std::size_t>(step)].get(), true);
      if (step == 4 || step == 6) {
        table::PlayEffect("E_DicePing", 1.0f);
        ping(step == 4 ? 0 : 1);
      }
      if (step == kRollSteps) {
        // The die still stands where the last throw or SetDice left it, so it moves to the middle
        // before it is shown.
        if (SpriteRenderer* d = dice.get(); d && middleDiceTrans.get())
          d->transform()->SetPosition(middleDiceTrans->position());
        if (ShowFace(num)) Show(dice.get(), true);
        table::PlayEffect("E_DiceFinish", 1.0f);
        if (diceAniEffs.size() > 2 && diceAniEffs[2].get() && middleDiceTrans.get())
          diceAniEffs[2]->transform()->SetPosition(middleDiceTrans->position());
        ping(2);
      }
    }
    // A timer of no length is filled at once, which avoids dividing by zero and ends the loop on
    // the next frame.
    tc->t += tc->time > 0 ? platform::Time::deltaTime() / tc->time : 1.0f;
    co_await platform::NextFrame{};
  }
}

// The return takes its timers in this order: spin, shrink, travel, flash growth, die growth, flash
// fade. That is six when both sprites exist, so a new tween here needs a larger stack at the
// callers too.
platform::Routine Domino_Mission::DiceSetRoutine(int num, TimeContainer tcDiceAni,
                                                 TimeContainer::Stack tcStackDiceEff, TimeContainer tcDiceView,
                                                 TimeContainer::Stack tcStackDiceReturn) {
  diceNum = num;
  co_await StartCoroutine(DiceAniRoutine(num, tcDiceAni, tcStackDiceEff));
  co_await CC::Wait(this, tcDiceView);
  SpriteRenderer* d = dice.get();
  if (!d) co_return;
  table::PlayEffect("E_JACKMARKCENTERMOVE", 1.0f);
  // Spin and shrink are not awaited: they run beside the travel, and only the travel holds the
  // routine up.
  CC::Rotation(d, Vector3{0, 0, 720}, tcStackDiceReturn.Pop());
  CC::Scale(d, Vector3{0.5f, 0.5f, 1}, tcStackDiceReturn.Pop());
  const Vector3 middle = middleDiceTrans.get() ? middleDiceTrans->position() : d->transform()->position();
  // Without a resting place the die ends in the middle, and without a middle it ends where it
  // stands.
  const Vector3 place = defaultDiceTrans.get() ? defaultDiceTrans->position() : middle;
  co_await CC::MoveBezier(d, d->transform()->position(), middle, place, tcStackDiceReturn.Pop());
  if (SpriteRenderer* flash = diceEff.get()) {
    flash->color = platform::Color::white();
    Show(flash, true);
    CC::Scale(flash, Vector3{0.5f, 0.5f, 1}, diceScale, tcStackDiceReturn.Pop());
  }
  // The die grows from 0.5 to its resting scale, 0.6 as Build sets it, beside the flash. The
  // reference is read again because the travel took several frames.
  if (SpriteRenderer* die = dice.get()) co_await CC::Scale(die, diceScale, tcStackDiceReturn.Pop());
  if (SpriteRenderer* flash = diceEff.get()) co_await CC::AlphaTween(flash, 0.0f, tcStackDiceReturn.Pop());
}

void Domino_Mission::SetDice(int num) {
  diceNum = num;
  SpriteRenderer* d = dice.get();
  if (!d) return;
  d->transform()->SetLocalScale(diceScale);
  if (defaultDiceTrans.get()) d->transform()->SetPosition(defaultDiceTrans->position());
  // Zero is accepted without the warning ShowFace would log: the die is placed, but its face and
  // visibility stay as they are.
  if (num == 0) return;
  if (ShowFace(num)) Show(d, true);
}

void Domino_Mission::Clear() { Show(dice.get(), false); }

void Domino_Mission::TestDiceSetRoutine() {
  StartCoroutine(DiceSetRoutine(1, TimeContainer("Dice", 1.0f, false), TimeContainer::Stack(6, 0.3f, "Dice"),
                                TimeContainer("Dice", 1.0f, false), TimeContainer::Stack(6, 1.0f, "Dice")));
}

Domino_Mission* Domino_Mission::Build(platform::GameObject* parent) {
  auto* root = platform::GameObject::Create("DominoMission", parent);
  auto* mission = root->AddComponent<Domino_Mission>();
  mission->id = "DominoMission";
  auto* middle = platform::GameObject::Create("MiddleDice", root);
  mission->middleDiceTrans = middle->transform();
  auto* place = platform::GameObject::Create("DefaultDice", root);
  place->transform()->SetLocalPosition({46, 26, 0});
  mission->defaultDiceTrans = place->transform();
  // A picture of 6 units at 9 pixels each is 54 pixels wide, and 0.6 of that gives the 32 pixels
  // at the resting place.
  mission->diceScale = {0.6f, 0.6f, 1};
  for (int face = 1; face <= 6; ++face) mission->diceSprites.push_back("dice_" + std::to_string(face));
  mission->dice = Picture(root, "Dice", "dice_1", 40, false);
  mission->diceEff = Picture(root, "DiceEff", "dice_flash", 39, false);
  // Eight pictures share six faces, so the roll shows 1 to 6 and then 1 and 2 again. Order 41 puts
  // them over the die at 40, and the pings at 42 lie over both.
  for (int i = 0; i < kRollSteps; ++i)
    mission->diceAni.emplace_back(Picture(middle, "Roll" + std::to_string(i), "dice_" + std::to_string(i % 6 + 1), 41, false));
  for (int i = 0; i < 3; ++i)
    mission->diceAniEffs.emplace_back(Picture(middle, "Ping" + std::to_string(i), "dice_ping", 42, false));
  return mission;
}

// ---- The heart ----------------------------------------------------------------

void Domino_MissionHeart::SetInfo(int m, bool bPlayAni) {
  // SetVisiable(false) and ClearWithAlpha leave both sprites transparent, and Clear does not undo
  // that, so the colours come back here.
  if (SpriteRenderer* h = heartSprite.get()) h->color = platform::Color::white();
  if (SpriteRenderer* s = multiSprite.get()) s->color = platform::Color::white();
  multi = m;
  gameObject()->SetActive(true);
  if (m < 2) return;
  // The list starts at multiplier 2: with the eight pictures from Build, 9 takes index 7 and 10 is
  // the first to be refused.
  if (m - 2 >= static_cast<int>(multiSpriteList.size())) {
    platform::Log::Warning("domino: no picture for the multiplier " + std::to_string(m));
    return;
  }
  if (SpriteRenderer* s = multiSprite.get()) s->sprite = multiSpriteList[static_cast<std::size_t>(m - 2)];
  if (m > 2 && bPlayAni) {
    PlayMultiSpine();
    StartCoroutine(PulseRoutine());
  }
}

// Grows the multiplier to effScale and back to 1, half a second each way. The wait equals the
// length of the first tween, so the two have to change together or the second tween cuts into the
// first.
platform::Routine Domino_MissionHeart::PulseRoutine() {
  SpriteRenderer* s = multiSprite.get();
  if (!s) co_return;
  CC::Scale(s, Vector3{effScale, effScale, 1}, TimeContainer("MISSION_HEART_PULSE", 0.5f, false));
  co_await platform::WaitForSeconds{0.5f};
  if (SpriteRenderer* again = multiSprite.get())
    CC::Scale(again, Vector3::one(), TimeContainer("MISSION_HEART_PULSE", 0.5f, false));
}

void Domino_MissionHeart::PlayMultiSpine() { Replay(multiSpine.get(), "11", 1); }

void Domino_MissionHeart::PlayHeartSpine() {
  table::PlayEffect("E_MultPang", 1.0f);
  Replay(heartSpine.get(), "animation", 1);
}

// Hides by colour and leaves the object active. The bursts are children of the heart, so they can
// still play while the heart itself is unseen.
void Domino_MissionHeart::SetVisiable(bool visiable) {
  const platform::Color c = visiable ? platform::Color::white() : platform::Color::clear();
  if (SpriteRenderer* h = heartSprite.get()) h->color = c;
  if (SpriteRenderer* s = multiSprite.get()) s->color = c;
}

// Starts both fades and returns without waiting. It takes one timer for each sprite that exists.
void Domino_MissionHeart::ClearWithAlpha(const TimeContainer::Stack& tcStack) {
  if (SpriteRenderer* h = heartSprite.get()) CC::AlphaTween(h, 0.0f, tcStack.Pop());
  if (SpriteRenderer* s = multiSprite.get()) CC::AlphaTween(s, 0.0f, tcStack.Pop());
}

void Domino_MissionHeart::Clear() {
  multi = 0;
  gameObject()->SetActive(false);
  // The flight at the result shrinks the heart to half its size, so the scale is put back for the
  // next round.
  transform()->SetLocalScale(Vector3::one());
}

Domino_MissionHeart* Domino_MissionHeart::Build(platform::GameObject* parent) {
  auto* root = platform::GameObject::Create("MissionHeart", parent);
  auto* heart = root->AddComponent<Domino_MissionHeart>();
  heart->heartSprite = Picture(root, "Heart", "heart", 60, true);
  heart->multiSprite = Picture(root, "Multi", "multi_2", 61, true);
  // The pictures for 2 to 9 are pushed in order, because SetInfo finds them by m - 2.
  for (int m = 2; m <= 9; ++m) heart->multiSpriteList.push_back("multi_" + std::to_string(m));
  auto spine = [&](const std::string& name, const std::string& asset) {
    auto* go = platform::GameObject::Create(name, root);
    auto* s = go->AddComponent<platform::SkeletonAnimation>();
    s->skeletonDataAsset = platform::SkeletonDataAsset::Load(asset);
    s->meshRenderer().sortingLayerName = "GameUI";
    // Over the heart at 60 and its multiplier at 61, so that a burst covers both.
    s->meshRenderer().sortingOrder = 62;
    go->SetActive(false);
    return s;
  };
  heart->multiSpine = spine("MultiSpine", "DominoMultiBurst");
  heart->heartSpine = spine("HeartSpine", "DominoHeartBurst");
  root->SetActive(false);
  return heart;
}
