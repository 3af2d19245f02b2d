/*
 * Runs the round and result banners and the special-hand animation as coroutines, and builds the
 * banner and the picture store into the scene. Darez_Round turns an eRoundChangingFX value into a
 * picture from the current language's list, then tweens it. DarezMaubinh takes its frame names
 * from the DarezJokboManager instance and keeps the handles of the coroutines it starts, so that a
 * later run can stop them. Renderers are looked up again through their Ref after a wait, because
 * the object can be gone by then. BuildDarezRoundBanner fills the lists and sets render, without
 * which PlayRoundAnim returns no tween.
 */
#include "games/darez/DarezRound.h"

#include <algorithm>

#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "shell/skeletal/SpineUtil.h"
#include "shell/text/StringTables.h"
#include "shell/tween/CC.h"
#include "table/TableScene.h"

namespace {

using platform::Vector3;

bool IsStop(eRoundChangingFX fx) {
  return fx == eRoundChangingFX::ROUND1STOP || fx == eRoundChangingFX::ROUND2STOP ||
         fx == eRoundChangingFX::ROUND3STOP;
}

// Progress one frame adds to a container; a container of 0 s completes at once.
float Step(const TimeContainer& tc) {
  // A null container also gives 1, so callers need no check and nothing divides by zero. With 0.1
  // s and a frame of 0.025 s the step is 0.25, which makes four frames per interval.
  return tc && tc->time > 0 ? platform::Time::deltaTime() / tc->time : 1.0f;
}

}  // namespace

// ---- Darez_Round ------------------------------------------------------------

bool Darez_Round::CheckLanguageEng() {
  StringTableManager* tables = StringTableManager::Instance();
  // Without a string table manager the language counts as not English, which selects roundSprite.
  return tables && tables->m_language == ELANGUAGE::ENGLISH;
}

std::string Darez_Round::BannerSprite(int entry) const {
  const std::vector<std::string>& list = CheckLanguageEng() ? roundSprite_Eng : roundSprite;
  if (entry >= 0 && entry < static_cast<int>(list.size())) return list[static_cast<std::size_t>(entry)];
  // The fallback is the English list even when the other language is in use; if that list is empty
  // too, the name is "".
  return roundSprite_Eng.empty() ? std::string() : roundSprite_Eng.front();
}

void Darez_Round::SetAcitveRound(bool isActive) {
  if (platform::SpriteRenderer* banner = render.get()) banner->gameObject()->SetActive(isActive);
}

platform::Coroutine Darez_Round::PlayRoundAnim(eRoundChangingFX roundIdx) {
  // Estep is recorded for STOP and NONE as well, and even when there is no renderer to show the
  // banner.
  Estep = roundIdx;
  SetAcitveRound(true);
  if (roundIdx == eRoundChangingFX::NONE || IsStop(roundIdx)) {
    SetAcitveRound(false);
    return {};
  }
  if (roundIdx == eRoundChangingFX::RESULT) return PlayRoundResultAnim();
  platform::SpriteRenderer* banner = render.get();
  if (!banner) return {};
  // START values are even, so halving gives the list entry: ROUND3START is 4, entry 2. RESULT
  // would give 3, the entry that PlayRoundResultAnimRoutine asks for itself.
  banner->sprite = BannerSprite(static_cast<int>(roundIdx) / 2);
  return CC::Scale(banner, Vector3::zero(), Vector3::one(), TimeContainer(kTimerList, animTime, false), curve);
}

platform::Coroutine Darez_Round::PlayRoundResultAnim() {
  return StartCoroutine(PlayRoundResultAnimRoutine());
}

platform::Routine Darez_Round::PlayRoundResultAnimRoutine() {
  platform::SpriteRenderer* banner = render.get();
  if (!banner) co_return;
  banner->sprite = BannerSprite(3);
  platform::Transform* t = banner->transform();
  // The banner's present position is the goal of the move and must be read before the banner is
  // lifted. Built at y 2 with a resultMoveDist of 20, it starts at y 22 and comes back to 2.
  const Vector3 end = t->position();
  t->SetPosition(end + Vector3(0, resultMoveDist, 0));
  TimeContainer move(kTimerList, animTime, false);
  TimeContainer scale(kTimerList, animTime, false);
  co_await platform::WaitForEndOfFrame{};
  // The banner can be destroyed during the wait, which would leave the local pointer dangling.
  if (!render) co_return;
  CC::Move(banner, end, move, resultMoveCurve);
  platform::Coroutine grow = CC::Scale(banner, Vector3(0.3f, 0.3f, 0.3f), Vector3::one(), scale, resultScaleCurve);
  // Move and scale both take animTime, so the routine waits for the scale alone.
  co_await grow;
}

// ---- DarezJokboManager ------------------------------------------------------

std::string DarezJokboManager::Find(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end() ? name : std::string();
}

// ---- DarezMaubinh -------------------------------------------------------------

void DarezMaubinh::StopParts() {
  for (platform::Coroutine* c : {&spin1_, &spin2_, &rotate_, &text_, &settle_})
    if (*c) StopCoroutine(*c);
}

platform::Routine DarezMaubinh::MaubinhAnimation(TimeContainer textTC, TimeContainer RotateTC, TimeContainer,
                                                 TimeContainer LoopTime) {
  // Parts of an earlier run must stop first, or two coroutines would turn the same light or change
  // the same picture.
  StopParts();
  transform()->SetLocalScale({0.6f, 0.6f, 1});
  if (auto* light = Light.get()) light->SetEnabled(true);
  if (auto* rotate2 = Rotate2.get()) rotate2->SetEnabled(true);
  if (auto* pad = MyPadMaubinhPad.get()) pad->gameObject()->SetActive(true);
  if (auto* rotate = MaubinhRotate.get()) rotate->SetEnabled(true);

  // Without the store both lists are empty, and SpriteChange then ends at once with the pictures
  // unchanged.
  const DarezJokboManager* frames = DarezJokboManager::Instance();
  const std::vector<std::string> text = frames ? frames->Anitext : std::vector<std::string>{};
  const std::vector<std::string> rotation = frames ? frames->Anirotate : std::vector<std::string>{};
  if (MaubinhText)
    text_ = StartCoroutine(SpriteChange(MaubinhText.get(), text, 0, static_cast<int>(text.size()), textTC, true));
  if (MaubinhRotate)
    rotate_ = StartCoroutine(
        SpriteChange(MaubinhRotate.get(), rotation, 0, static_cast<int>(rotation.size()), RotateTC, false));
  // The negative speed and the clockwise flag cancel out, so z grows by 400 degrees a second: a
  // 0.02 s frame makes turn -8 and adds 8.
  if (Light) spin1_ = StartCoroutine(RotateZRoop(Light.get(), -400.0f, true));
  if (Rotate2) spin2_ = StartCoroutine(RotateZRoop(Rotate2.get(), -400.0f, true));

  // A null LoopTime skips the wait, so the lights go off again in the same pass.
  if (LoopTime) co_await CC::Wait(this, LoopTime);

  for (auto* r : {Light.get(), Rotate2.get(), MaubinhRotate.get()})
    if (r) r->SetEnabled(false);
  // Only the spins and the rotation frames end here; text_ keeps looping until StopParts runs at
  // the next start.
  if (spin1_) StopCoroutine(spin1_);
  if (spin2_) StopCoroutine(spin2_);
  if (rotate_) StopCoroutine(rotate_);
  settle_ = CC::Scale(this, Vector3(0.5f, 0.5f, 1), TimeContainer("MAUBINH_ANI", 0.7f, false));
}

void DarezMaubinh::Clear() {
  if (auto* pad = MyPadMaubinhPad.get()) pad->gameObject()->SetActive(false);
}

platform::Routine DarezMaubinh::SpriteChange(platform::SpriteRenderer* render, std::vector<std::string> aniSprite,
                                             int startFrame, int endFrame, TimeContainer tc, bool isLoop) {
  platform::Ref<platform::SpriteRenderer> target(render);
  const int frames = static_cast<int>(aniSprite.size());
  // Clamping to the list size keeps every index below valid, whatever end the caller passes.
  endFrame = std::min(endFrame, frames);
  if (!target || startFrame < 0 || startFrame >= endFrame) co_return;
  target->sprite = aniSprite[static_cast<std::size_t>(startFrame)];
  // The start frame is set once more at the first tick, so on the first pass it stays for two
  // intervals.
  int index = startFrame;
  float t = 0;
  while (index < endFrame) {
    t += Step(tc);
    if (t >= 1) {
      // Time beyond the interval is dropped, so a slow frame never skips a picture.
      t = 0;
      if (!target) co_return;
      target->sprite = aniSprite[static_cast<std::size_t>(index)];
      ++index;
      if (isLoop && index >= endFrame) index = startFrame;
    }
    co_await platform::NextFrame{};
  }
}

platform::Routine DarezMaubinh::RotateZRoop(platform::SpriteRenderer* img, float speed, bool clockwise) {
  platform::Ref<platform::SpriteRenderer> target(img);
  // The angle is kept here: Euler angles read back from a rotation fold into [0, 360).
  float z = target ? target->transform()->localEulerAngles().z : 0.0f;
  // Looking the renderer up each frame ends the loop once it is destroyed.
  while (platform::SpriteRenderer* r = target.get()) {
    const float turn = platform::Time::deltaTime() * speed;
    z += clockwise ? -turn : turn;
    Vector3 e = r->transform()->localEulerAngles();
    r->transform()->SetLocalEulerAngles({e.x, e.y, z});
    co_await platform::NextFrame{};
  }
}

void DarezMaubinh::StartTester() { StartCoroutine(Tester()); }

platform::Routine DarezMaubinh::Tester() {
  TimeContainer::AllClear();
  // Awaited inside this routine, so the steps below begin only after the 3 s loop time; both
  // together take about 5.5 s.
  co_await MaubinhAnimation(TimeContainer("asdf", 0.1f, false), TimeContainer("asdf", 0.15f, false),
                            TimeContainer("asdf", 0.1f, false), TimeContainer("asdf", 3.0f, false));
  // A frame-count loop of five steps of 0.5 s.
  for (int i = 0; i < 5; ++i) co_await platform::WaitForSeconds{0.5f};
}

// ---- DarezRound (older banner) -------------------------------------------------

void DarezRound::ChangeStart(eRoundChangingFX roundIndex, float waitTime) {
  StartCoroutine(DisplayRoundChangingRoutine(roundIndex, waitTime));
}

platform::Routine DarezRound::DisplayRoundChangingRoutine(eRoundChangingFX roundIndex, float waitTime) {
  Estep = roundIndex;
  platform::SkeletonAnimation* spine = roundChangingSpine.get();
  if (!spine) co_return;
  // A round's START and STOP share one number: ROUND2START (2) and ROUND2STOP (3) both give 2,
  // hence "round_2_start" and "round_2_end".
  const int round = static_cast<int>(roundIndex) / 2 + 1;
  if (roundIndex == eRoundChangingFX::NONE) {
    spine->AnimationState().ClearTracks();
  } else if (roundIndex == eRoundChangingFX::RESULT) {
    SpineUtil::Play(spine, "result", false);
  } else if (IsStop(roundIndex)) {
    SpineUtil::Play(spine, "round_" + std::to_string(round) + "_end", false);
    // Only a STOP value uses waitTime: it is how long the end animation has before its track is
    // cleared.
    co_await platform::WaitForSeconds{waitTime};
    if (platform::SkeletonAnimation* s = roundChangingSpine.get()) s->AnimationState().ClearTracks();
  } else {
    SpineUtil::Play(spine, "round_" + std::to_string(round) + "_start", false);
  }
}

platform::Routine DarezRound::ChangeRoundResult() { co_await platform::NextFrame{}; }

// ---- Scene --------------------------------------------------------------------

void BuildDarezRoundBanner(TableScene& scene) {
  platform::GameObject* store = platform::GameObject::Create("DarezJokboManager", scene.world);
  auto* pictures = store->AddComponent<DarezJokboManager>();
  for (int code = 0; code <= 10; ++code) pictures->JokboSprite.push_back("JB" + std::to_string(code));
  for (int code = 0; code <= 15; ++code) pictures->SPJokboSprite.push_back("F_JSP" + std::to_string(code));
  for (int f = 0; f < 8; ++f) pictures->Anitext.push_back("maubinh_text_" + std::to_string(f));
  for (int f = 0; f < 12; ++f) pictures->Anirotate.push_back("maubinh_rotate_" + std::to_string(f));

  platform::GameObject* root = platform::GameObject::Create("Round", scene.world);
  auto* round = root->AddComponent<Darez_Round>();
  round->id = "Round";
  // BannerSprite indexes both lists by position, so they must keep the order round 1, 2, 3,
  // result.
  round->roundSprite = {"round1_in", "round2_in", "round3_in", "result_in"};
  round->roundSprite_Eng = {"round1_en", "round2_en", "round3_en", "result_en"};
  round->curve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
  round->resultMoveCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
  round->resultScaleCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);

  platform::GameObject* banner = platform::GameObject::Create("Banner", root);
  banner->transform()->SetPosition({0, 2, 0});
  auto* picture = banner->AddComponent<platform::SpriteRenderer>();
  picture->drawMode = platform::SpriteDrawMode::Sliced;
  picture->size = {36, 10};
  picture->sortingLayerName = "GameUI";
  picture->sortingOrder = 40;
  // Only the child is hidden. Darez_Round sits on the root, which stays active, so switching the
  // banner off does not deactivate the object that runs its coroutines.
  banner->SetActive(false);
  round->render = picture;
}
