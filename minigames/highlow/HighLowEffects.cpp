/*
 * Holds the visual effects of a high-low round: the result number, the shadow behind the digits, a
 * pulse and the coin flight. Most of it starts tweens and returns at once. For the coins,
 * HighLowCoinEffect picks the target side and CoinEffController launches them one after another,
 * handing back a coroutine that ends with the last launched coin's routine.
 */
#include "minigames/highlow/HighLowEffects.h"

#include "core/MonoObject.h"
#include "platform/engine/Random.h"
#include "platform/media/Particles.h"
#include "shell/effects/Rotation.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"

using platform::Vector3;

// ---- the result number ----------------------------------------------------------------------

void HIghLowResultNumber::SetResultNum(std::int32_t number) {
  // Stops a clear still in progress, which would otherwise hide the backs and wipe the text of the
  // new result.
  StopAllCoroutines();
  // Three dice give 3 to 18, so 3 to 10 count as low and 11 to 18 as high; one label is filled and
  // the other emptied.
  const bool low = number < 11;
  if (lbPlus) lbPlus->text = low ? std::string() : std::to_string(number);
  if (lbMinus) lbMinus->text = low ? std::to_string(number) : std::string();
  if (lowBack) lowBack->SetActive(low);
  if (highBack) highBack->SetActive(!low);
  CC::Scale(this, Vector3{scaleMin, scaleMin, scaleMin}, Vector3::one(), TimeContainer(scaleTime), curve);
}

void HIghLowResultNumber::Clear() {
  StopAllCoroutines();
  StartCoroutine(ClearRoutine());
}

platform::Routine HIghLowResultNumber::ClearRoutine() {
  // Awaited so that the backs and texts go only once the number has shrunk to nothing.
  co_await CC::Scale(this, Vector3::zero(), TimeContainer(scaleTime), curve);
  if (highBack) highBack->SetActive(false);
  if (lowBack) lowBack->SetActive(false);
  if (lbPlus) lbPlus->text.clear();
  if (lbMinus) lbMinus->text.clear();
}

// ---- the digit shadow -------------------------------------------------------------------------

void HighLowShadow::SetShadow(float digit) {
  for (auto& ref : shadows) {
    platform::Image* s = ref.get();
    if (!s) continue;
    auto* rt = dynamic_cast<platform::RectTransform*>(s->transform());
    const float height = rt ? rt->sizeDelta().y : 0;
    // Zero means no digits: the width drops at once while the alpha fades out.
    if (digit == 0) {
      if (rt) rt->SetSizeDelta({0, height});
      CC::ChangeUISize(s, {0, height}, TimeContainer(tweenTime));
      CC::AlphaTween(s, 0, TimeContainer(tweenTime));
    } else {
      // Linear in digit: 1 gives oneNumberWidth and 2 gives twoNumberWidth. With widths 40 and 70,
      // a digit of 1.5 gives 55.
      const float width = oneNumberWidth + (twoNumberWidth - oneNumberWidth) * (digit - 1);
      CC::AlphaTween(s, 1, TimeContainer(tweenTime));
      CC::ChangeUISize(s, {width, height}, TimeContainer(tweenTime));
    }
  }
}

void HighLowShadow::SetScale(Vector3 endSize, TimeContainer scaleTime) {
  for (auto& s : shadows)
    if (s) CC::Scale(s.get(), endSize, scaleTime);
}

void HighLowShadow::SetScale(Vector3 endSize) {
  for (auto& s : shadows)
    if (s) s->transform()->SetLocalScale(endSize);
}

// Empty links are skipped, and an object under an inactive parent doesn't count.
std::int32_t HighLowShadow::CountActiveObject() const {
  std::int32_t n = 0;
  for (const auto& o : observeList)
    if (o && o->activeInHierarchy()) ++n;
  return n;
}

// ---- the pulse -------------------------------------------------------------------------------------

void HighLowScaler::Trigger() {
  // Ends a pulse still running so that a quick second trigger starts over from startScale and
  // startAlpha. The key is a literal, thus the same for all instances.
  TimeContainer::Clear("Scaler", false);
  if (!target) return;
  CC::Scale(target.get(), startScale, endScale, TimeContainer("Scaler", duration, false));
  CC::AlphaTween(target.get(), startAlpha, endAlpha, TimeContainer("Scaler", duration, false));
}

// ---- the coin flight --------------------------------------------------------------------------------

platform::GameObject* CoinEffController::CoinCreate() {
  if (!pf_Coin) return nullptr;
  platform::GameObject* coin = platform::Instantiate(pf_Coin, coinParent.get());
  coin->transform()->SetLocalScale({scale, scale, scale});
  // A currentSpeed other than 0 wins; otherwise each coin draws its own speed, with the bounds cut
  // to whole numbers first.
  if (auto* spin = coin->GetComponent<Rotation>())
    spin->m_Speed = currentSpeed != 0 ? currentSpeed
                                      : static_cast<float>(platform::Random::Range(static_cast<int>(minSpeed),
                                                                                   static_cast<int>(maxSpeed)));
  return coin;
}

platform::Coroutine CoinEffController::CoinMove(Vector3 middlePos, Vector3 endPos, bool bIsLow,
                                                std::int32_t coinCount) {
  return StartCoroutine(Flight(middlePos, endPos, bIsLow, coinCount));
}

platform::Routine CoinEffController::Flight(Vector3 middlePos, Vector3 endPos, bool bIsLow, std::int32_t coinCount) {
  platform::Coroutine last;
  for (std::int32_t i = 0; i < coinCount; ++i) {
    // Sideways offset of the curve's middle point: left for low, right for high, drawn anew for
    // each coin so the paths spread out.
    const float r = bIsLow ? platform::Random::Range(-8.0f, -4.0f) : platform::Random::Range(4.0f, 8.0f);
    platform::GameObject* coin = CoinCreate();
    if (coin) {
      const Vector3 start = coin->transform()->position();
      last = StartCoroutine(CoinMoveRoutine(coin, start, {middlePos.x + r, middlePos.y - 2, 0}, endPos, moveTime));
    }
    if (i + 1 < coinCount) co_await platform::WaitForSeconds{0.01f};
  }
  // All coins fly for the same moveTime, so waiting for the last one launched covers the earlier
  // ones. If no coin could be made, the flight simply ends.
  if (last) co_await last;
}

platform::Routine CoinEffController::CoinMoveRoutine(platform::GameObject* obj, Vector3 startPos, Vector3 middlePos,
                                                     Vector3 endPos, float time) {
  // The coin may be destroyed during the short wait below, so it is tested again before use.
  platform::Ref<platform::GameObject> coin(obj);
  obj->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(platform::Random::Range(0, 360))});
  co_await platform::WaitForSeconds{0.1f};
  if (!coin) co_return;
  // The move runs on the coin itself, so it ends with the coin.
  platform::Behaviour* host = coin->GetComponent<platform::Behaviour>();
  if (!host) host = coin->AddComponent<MonoObject>();
  co_await CC::MoveBezier(host, startPos, middlePos, endPos, TimeContainer(time));
  if (coin) platform::Destroy(coin.get());
  // Without a particle prefab the coin just vanishes; otherwise a burst plays at the end point and
  // is removed after half a second.
  if (!pf_Particle) co_return;
  platform::GameObject* effect = platform::Instantiate(pf_Particle, coinParent.get());
  effect->transform()->SetPosition(endPos);
  if (auto* particle = effect->GetComponent<platform::ParticleSystem>()) particle->Play();
  platform::Destroy(effect, 0.5f);
}

void HighLowCoinEffect::Start() {
  if (!coinEffController) coinEffController = gameObject()->GetComponent<CoinEffController>();
}

platform::Coroutine HighLowCoinEffect::CoinMove(bool bLow) {
  // Looked up here too, since this can be called before Start has run.
  if (!coinEffController) coinEffController = gameObject()->GetComponent<CoinEffController>();
  CoinEffController* coins = coinEffController.get();
  platform::Transform* end = bLow ? lowPos.get() : highPos.get();
  // Without a controller or a target for that side, the caller gets an empty coroutine and no coin
  // flies.
  if (!coins || !end) return {};
  return coins->CoinMove(Vector3::zero(), end->position(), bLow, countCount);
}
