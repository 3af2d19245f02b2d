/*
 * Runs rounds with three dice. A throw speeds the bowl up, waits, then slows it and sends each die
 * off with the face it was given. A die that lands sets bFinish, tumbles for a random time, then
 * stands upright for its landing clip; the AniEnd message clears its rolling flag. The roller
 * polls these flags: once all dice are finished the idle routine sets m_ready again, and once none
 * is rolling isRolling is reset. PlayDiceIdle therefore has to run between two throws.
 */
#include "minigames/DiceRig.h"

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "shell/popup/PopupManager.h"
#include "shell/sound/Sound.h"

using platform::Vector3;

namespace {
bool HighLowOpen() {
  PopupManager* popups = PopupManager::Instance();
  return popups && popups->IsOpen("HighLow");
}
void PlayIfOpen(const char* sound) {
  if (!HighLowOpen()) return;
  if (Sound* s = Sound::Instance()) s->EffPlay(sound, 1);
}
// A whole number from lo to hi, both included.
int Between(int lo, int hi) { return platform::Random::Range(lo, hi + 1); }
}  // namespace

// ---- Bowl --------------------------------------------------------------------

void DiceGround::Turn(float degrees) {
  angle_ += degrees;
  transform()->SetLocalEulerAngles({0, angle_, 0});
}

// Never ends by itself: after the curve it adds b in each frame until StopSpin. With a = 2, b = 20
// and a curve value of 0.5, one frame turns the bowl by 11 degrees. A duration of 0 or less goes
// to the curve's end in the first frame.
platform::Routine DiceGround::CurvedSpin(float a, float b, float d, const platform::AnimationCurve* c) {
  float t = 0;
  for (;;) {
    if (t < 1) {
      t += d > 0 ? platform::Time::deltaTime() / d : 1;
      Turn(a + (b - a) * c->Evaluate(t));
    } else {
      Turn(b);
    }
    co_await platform::NextFrame{};
  }
}

platform::Routine DiceGround::ConstantSpin(float speed) {
  for (;;) {
    Turn(speed);
    co_await platform::NextFrame{};
  }
}

void DiceGround::StartSpin() { StartCoroutine(StartSpinRoutine()); }

platform::Routine DiceGround::StartSpinRoutine() {
  SetChins(true);
  // The old spin has to stop first, since two running spins would both add to the same angle.
  StopSpin();
  cSpin = StartCoroutine(CurvedSpin(0, m_NormalSpeed, m_StartTime, &m_StartCurve));
  co_return;
}

void DiceGround::Spin(float speed) {
  StopSpin();
  cSpin = StartCoroutine(ConstantSpin(speed));
}

void DiceGround::StartFastSpin() {
  StopSpin();
  cSpin = StartCoroutine(CurvedSpin(2 * m_NormalSpeed, m_MaxSpeed, m_MidTime, &m_FastCurve));
}

void DiceGround::StartSlowSpin() {
  StopSpin();
  cSpin = StartCoroutine(CurvedSpin(m_MaxSpeed, 0, m_EndTime, &m_EndCurve));
}

void DiceGround::StopSpin() {
  if (cSpin) StopCoroutine(cSpin);
  cSpin = {};
}

void DiceGround::SetChins(bool enable) {
  for (auto& chin : chinList)
    if (platform::GameObject* o = chin.get()) o->SetActive(enable);
}

// ---- One die -----------------------------------------------------------------

void DiceScript::Awake() {
  if (!m_RigidBody) m_RigidBody = GetComponent<platform::Rigidbody>();
  if (!rotation) rotation = GetComponent<Rotation>();
  RegisterMessage("AniEnd", [this] { AniEnd(); });
  // Throw reaches this handler by name through Invoke, so the two strings must stay equal.
  RegisterMessage("SetSpin", [this] { bSpin = true; });
}

// The random turn r is about the vertical, so it varies the look without changing the top face.
// Face 1, for example, needs 180 about x, which brings the model's down side up.
Vector3 DiceScript::DiceRotateVector(std::int32_t DiceNum) {
  const float r = static_cast<float>(Between(0, 360));
  switch (DiceNum) {
    case 1: return {180, r, 0};
    case 2: return {-90, r, 0};
    case 3: return {0, r, 90};
    case 4: return {0, r, -90};
    case 5: return {90, r, 0};
    case 6: return {0, r, 0};
    default: return {-1, -1, -1};
  }
}

// Works on world directions, so the body's rotation counts too: while Update tumbles the body, the
// result changes from frame to frame. Returns 0 without a model.
std::int32_t DiceScript::TopFace() const {
  const platform::GameObject* model = m_ObjDice.get();
  if (!model) return 0;
  // The model's face normals at rest: 6 up, 1 down, 2 forward, 5 back, 3 right, 4 left.
  static const std::pair<std::int32_t, Vector3> faces[] = {
      {6, {0, 1, 0}}, {1, {0, -1, 0}}, {2, {0, 0, 1}}, {5, {0, 0, -1}}, {3, {1, 0, 0}}, {4, {-1, 0, 0}}};
  std::int32_t best = 0;
  float bestUp = -2;
  for (const auto& [face, normal] : faces) {
    const float up = model->transform()->TransformDirection(normal).y;
    if (up > bestUp) {
      bestUp = up;
      best = face;
    }
  }
  return best;
}

void DiceScript::Throw(std::int32_t DiceNum, std::int32_t minRange, std::int32_t maxRange) {
  platform::Rigidbody* body = m_RigidBody.get();
  if (body) body->velocity = Vector3{};
  if (Rotation* r = rotation.get()) r->SetLoop(false);
  // Landings count only after these 0.2 seconds, so a contact right at the throw can't finish the
  // die.
  Invoke("SetSpin", 0.2f);
  _active = true;
  bFinish = false;
  if (platform::GameObject* model = m_ObjDice.get()) model->transform()->SetLocalEulerAngles(DiceRotateVector(DiceNum));
  if (body) {
    body->useGravity = true;
    body->AddForce(0, static_cast<float>(Between(minRange, maxRange)), 0);
  }
  Num = DiceNum;
}

void DiceScript::Idle() {
  gameObject()->SetActive(true);
  if (Rotation* r = rotation.get()) r->SetLoop(true);
  if (platform::Rigidbody* body = m_RigidBody.get()) body->SetFreezeRotation(false);
}

bool DiceScript::CheckAndSetIdle() {
  platform::Rigidbody* body = m_RigidBody.get();
  // A frozen body means the die has landed and still shows its result, so it is left alone.
  if (body && body->freezeRotation()) return false;
  Idle();
  return true;
}

void DiceScript::SetEnable(bool enable) {
  if (!enable) Clear();
  gameObject()->SetActive(enable);
}

void DiceScript::Clear() {
  if (platform::Rigidbody* body = m_RigidBody.get()) body->velocity = Vector3{};
}

void DiceScript::Spin() {
  platform::Animation* a = ani.get();
  if (!a) return;
  a->SetEnabled(true);
  // The clip brings the body to its rest orientation (upright, any turn about
  // the vertical), so the inner model's face shows on top.
  if (platform::Rigidbody* body = m_RigidBody.get()) {
    // Only the turn about the vertical is kept; a tilt left from the tumbling could turn another
    // face up.
    body->SetRotation(platform::Quaternion::Euler(0, body->rotation().eulerAngles().y, 0));
    body->angularVelocity = Vector3{};
  }
  switch (diceAniNum) {
    case 1: a->Play("DiceAni"); break;
    case 2: a->Play("DiceAni2"); break;
    case 3: a->Play("DiceAni3"); break;
    default: break;
  }
}

// Starts the countdown that Update runs down. The sideways force on x and z is 150 to 199 or -200
// to -151, so it is never close to 0, and a small lift follows.
void DiceScript::Finish() {
  bFinish = true;
  curRollTime = platform::Random::Range(minRollTime, maxRollTime);
  const int sx = Between(0, 1) ? 1 : -1;
  const int sz = Between(0, 1) ? 1 : -1;
  const float x = static_cast<float>(sx > 0 ? Between(150, 199) : Between(-200, -151));
  const float z = static_cast<float>(sz > 0 ? Between(150, 199) : Between(-200, -151));
  platform::Rigidbody* body = m_RigidBody.get();
  if (body) body->AddForce(x, 0, z);
  PlayIfOpen("HL_DiceGround");
  if (body) body->AddForce(0, static_cast<float>(Between(60, 100)), 0);
}

void DiceScript::Update() {
  platform::Rigidbody* body = m_RigidBody.get();
  if (_active && body) body->SetRotation(platform::Random::rotationUniform());
  // Zero means that no countdown is running, so the steps at its end happen once for each landing.
  if (curRollTime <= 0) return;
  curRollTime -= platform::Time::deltaTime();
  if (curRollTime > 0) return;
  curRollTime = 0;
  bSpin = false;
  _active = false;
  if (platform::Animation* a = ani.get()) a->SetEnabled(false);
  if (body) body->SetFreezeRotation(true);
  Spin();
}

void DiceScript::OnCollisionEnter(const platform::Collision& collision) {
  const DiceScript* other = collision.CompareTag("Dice") ? collision.GetComponent<DiceScript>() : nullptr;
  // A die that lands on a finished one counts as landed too, so it need not reach the floor. bSpin
  // keeps out contacts too soon after the throw, bFinish repeated ones.
  if (collision.CompareTag("Finish") || (other && other->bFinish)) {
    if (!bFinish && bSpin) Finish();
    return;
  }
  if (collision.CompareTag("Chin")) {
    const float m = rotateMaxSpeed;
    if (Rotation* r = rotation.get())
      r->PlayRotate({platform::Random::Range(-m, m), platform::Random::Range(-m, m), platform::Random::Range(-m, m)});
    if (platform::Rigidbody* body = m_RigidBody.get()) {
      body->velocity = Vector3{};
      body->AddForce(0, platform::Random::Range(minJump, maxJump), 0);
    }
  }
}

// ---- The three dice ----------------------------------------------------------

void DiceRollerScript::Start() { PlayDiceIdle(); }

void DiceRollerScript::PlayDiceIdle() { StartCoroutine(IdleRoutine()); }

platform::Routine DiceRollerScript::IdleRoutine() {
  // bFinish starts out true, so dice that were never thrown pass at once; after a throw this holds
  // until each die has landed.
  co_await platform::WaitUntil{[this] { return CheckFinished(); }};
  m_ready = true;
  for (auto& die : DiceArray)
    if (DiceScript* d = die.get()) d->Idle();
  if (DiceGround* g = diceGround.get()) g->StartSpin();
}

void DiceRollerScript::PlayThrowDice(const R_00_DS_RESULT_DICE& rec) {
  // A throw that comes before IdleRoutine has set m_ready again is dropped, not queued.
  if (!m_ready) return;
  m_ready = false;
  isRolling = true;
  StopAllCoroutines();
  StartCoroutine(RollingEndRoutine());
  StartCoroutine(ThrowRoutine({rec.nDICE1, rec.nDICE2, rec.nDICE3}));
}

platform::Routine DiceRollerScript::RollingEndRoutine() {
  co_await platform::WaitUntil{[this] { return CheckRollingEnd(); }};
  isRolling = false;
}

platform::Routine DiceRollerScript::ThrowRoutine(std::array<std::int32_t, 3> dice) {
  DiceGround* g = diceGround.get();
  if (g) {
    g->SetChins(false);
    g->StartFastSpin();
  }
  // Set before the wait, so the bowl's spin-up already counts as part of the roll.
  for (auto& die : DiceArray)
    if (DiceScript* d = die.get()) d->rolling = true;
  co_await platform::WaitForSeconds{g ? g->m_MidTime : 0};
  if (g) g->StartSlowSpin();
  RollDice(dice);
}

void DiceRollerScript::SetIdle() {
  for (auto& die : DiceArray)
    if (DiceScript* d = die.get()) d->Idle();
  if (DiceGround* g = diceGround.get()) g->StartSpin();
}

void DiceRollerScript::CheckAndSetIdle() {
  // In the loop the call stands before ||, so each die is checked even after an earlier one
  // returned true.
  bool any = false;
  for (auto& die : DiceArray)
    if (DiceScript* d = die.get()) any = d->CheckAndSetIdle() || any;
  if (any)
    if (DiceGround* g = diceGround.get()) g->StartSpin();
}

void DiceRollerScript::RollDice(const std::array<std::int32_t, 3>& inputDice) {
  PlayIfOpen("HL_RollDice");
  for (std::size_t i = 0; i < DiceArray.size() && i < inputDice.size(); ++i)
    if (DiceScript* d = DiceArray[i].get()) d->Throw(inputDice[i], minThrowRange, maxThrowRange);
}

bool DiceRollerScript::CheckFinished() const {
  for (const auto& die : DiceArray)
    if (const DiceScript* d = die.get(); d && !d->bFinish) return false;
  return true;
}

// Turns true later than CheckFinished: bFinish is set on landing, while rolling is cleared only by
// AniEnd. Empty references hold neither check up.
bool DiceRollerScript::CheckRollingEnd() const {
  for (const auto& die : DiceArray)
    if (const DiceScript* d = die.get(); d && d->rolling) return false;
  return true;
}

// ---- Back panel --------------------------------------------------------------

void DiceBackPanel::Awake() {
  if (!rotate) rotate = GetComponent<Rotation>();
}

void DiceBackPanel::Default() {
  if (Rotation* r = rotate.get()) r->SetSpeed(150, 1);
}

void DiceBackPanel::Fast() { StartCoroutine(FastRoutine()); }

platform::Routine DiceBackPanel::FastRoutine() {
  if (Rotation* r = rotate.get()) r->SetSpeed(1000, 0.7f);
  co_await platform::WaitForSeconds{1};
  // The reference is read again because the component may have gone during the wait.
  if (Rotation* r = rotate.get()) r->SetSpeed(0, 0.5f);
}

void DiceBackPanel::Stop() {
  if (Rotation* r = rotate.get()) r->SetSpeed(0, 0.1f);
}
