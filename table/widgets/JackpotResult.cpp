/*
 * Runs the jackpot win show from the packet to the payout. Common_ResultJackpot::Func resolves the
 * winning seat and calls StartResult; Prepare dresses the panel, parks the seat's new money in
 * pending_ and starts Show. Show steps through the pop-in, the reels, the coin cloud and the fade,
 * and hands the money over at its end, so the seat's numbers change after the coins have flown
 * back. Prepare has to come before Show, since ReelStop reads the _gold and the reel states set
 * there.
 */
#include "table/widgets/JackpotResult.h"

#include <cmath>

#include "shell/ui/UiBuild.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "comm/socket/SubGameSocket.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"
#include "table/TableWidgets.h"
#include "table/widgets/Jackpot.h"
#include "wire/room/CommonMessages.h"

namespace {

using platform::GameObject;
using platform::Vector3;
using ui::At;
using ui::Fill;

// Reel indices count from the left, so the units digit sits on reel 11.
constexpr int kReels = 12;

float Between(float a, float b) { return platform::Random::Range(a, b); }

// Track 0 is used throughout, so a later call replaces the earlier animation, as when the shadow
// goes from "start" to "end". An empty reference is skipped.
void Play(const platform::Ref<platform::SkeletonGraphic>& s, const char* name, bool loop) {
  if (platform::SkeletonGraphic* g = s.get()) g->AnimationState().SetAnimation(0, name, loop);
}

// A behaviour on each coin that hosts its tweens.
class JackpotCoin : public platform::Behaviour {};

}  // namespace

// ---- Reel ----------------------------------------------------------------------

void JackpotSlot::OnEnable() { _counting = Between(0, 431.999f); }

// With speed 100 and a digit height of 43.2, a new digit comes by about every 0.43 s. Once
// updateStop is set, Settle and SetNumber own the position and this must not move it.
void JackpotSlot::Update() {
  if (updateStop) return;
  _counting += platform::Time::deltaTime() * speed;
  Place(_counting);
}

// Both strips wrap at cycle and run diff apart, so they take turns in the window. At t = 210
// number1 sits at 210 - 200 = 10 and number2 at 642 - 200 = 442; at t = 600.8 number2 has wrapped
// to 1032.8 - 852 - 200 = -19.2.
void JackpotSlot::Place(float t) {
  if (platform::RectTransform* a = number1.get()) a->SetAnchoredPosition({0, std::fmod(t, cycle) - offset});
  if (platform::RectTransform* b = number2.get()) b->SetAnchoredPosition({0, std::fmod(diff + t, cycle) - offset});
}

float JackpotSlot::PositionOf(int n) const {
  return static_cast<float>(n) * kDigit + numberOffset + (n == 9 ? number9Offset : 0.0f);
}

// Jumps straight to the digit. Settle ends here too, which puts the reel exactly on its target
// whatever the last curve sample was.
void JackpotSlot::SetNumber(int n) {
  updateStop = true;
  _counting = PositionOf(n);
  Place(_counting);
}

void JackpotSlot::StopNumber(int n) {
  updateStop = true;
  // A settle still running from an earlier call would go on writing _counting, so it is stopped
  // before the new one starts.
  StopCoroutine(settle_);
  settle_ = StartCoroutine(Settle(n));
}

// Swings around the resting position by the curve value times coilAmp. With the curve from
// MakeTemplate the reel enters near +30, dips to -8, rises to 3 and comes to rest, all within
// coilTime seconds.
platform::Routine JackpotSlot::Settle(int n) {
  const float target = PositionOf(n);
  float p = 0;
  while (p < 1) {
    p += platform::Time::deltaTime() / coilTime;
    _counting = target + coilCurve.Evaluate(p) * coilAmp;
    Place(_counting);
    co_await platform::NextFrame{};
  }
  SetNumber(n);
}

// Reverses PositionOf. For digit 9, (600.8 - 210) / 43.2 is about 9.05 and truncates to 9, so
// number9Offset does not disturb the result. The value matches a digit once the reel is at rest.
int JackpotSlot::CurrentNumber() const {
  // A hair above the quotient, so a reel set on digit n never reads back as n - 1 in floats.
  return static_cast<int>(std::trunc((_counting - numberOffset) / kDigit + 1e-3f)) % 10;
}

// ---- Coin cloud ----------------------------------------------------------------

JackpotGoldEff* JackpotGoldEff::Find() { return platform::FindObjectOfType<JackpotGoldEff>(true); }

// Takes x and y from the seat but keeps the cloud's own z, so the return flight ends at the
// cloud's depth.
void JackpotGoldEff::ReceivePlayerPosSet(Vector3 pos) { m_EndPos = {pos.x, pos.y, transform()->position().z}; }

// Spawns the coins at the start point and deals them out to the areas in turn. The returned
// coroutine is the last coin's Outward, which hovers until that coin is destroyed, so awaiting it
// waits for the coin's whole life and not just for the burst.
platform::Coroutine JackpotGoldEff::StartCoinEff() {
  platform::Coroutine last;
  const int areas = static_cast<int>(coinMoveAreaList.size());
  int index = 0;
  const Vector3 start = m_StartPos ? m_StartPos->position() : transform()->position();
  for (int i = 0; i < coinCount; ++i) {
    GameObject* coin = platform::Instantiate(pf_Coin, transform());
    if (!coin) break;
    coin->transform()->SetPosition(start);
    const float s = Between(minScale, maxScale);
    coin->transform()->SetLocalScale({s, s, 0});
    coinList.emplace_back(coin);
    Vector3 target = start;
    // Fails only when the area list is empty; the coins then keep the start point as their target.
    if (index < areas)
      if (CoinMoveArea* area = coinMoveAreaList[static_cast<std::size_t>(index)].get()) target = area->GetCoinPos();
    const float time = Between(minMoveTime, maxMoveTime);
    // The first half of the areas counts as left: of four, areas 0 and 1 drift left, 2 and 3
    // right. coinMoveAreaList has to be filled in that order.
    last = StartCoroutine(Outward(platform::Ref<GameObject>(coin), target, time, index < areas / 2));
    index = areas > 0 ? (index + 1) % areas : 0;
  }
  return last;
}

// Adds a step of speed times the curve value per frame, while duration is in seconds. Without a
// usable curve the progress itself is the factor.
platform::Routine JackpotGoldEff::SpinRoutine(platform::Ref<GameObject> coin, float duration, float speed,
                                              const platform::AnimationCurve* curve, std::shared_ptr<Spin> spin) {
  float progress = 0;
  while (progress < 1 && coin) {
    // A zero or negative duration ends the spin after one frame instead of dividing by it.
    progress = duration > 0 ? std::min(1.0f, progress + platform::Time::deltaTime() / duration) : 1.0f;
    coin->transform()->SetLocalEulerAngles({0, 0, spin->r});
    spin->r += speed * (curve && curve->length() > 0 ? curve->Evaluate(progress) : progress);
    co_await platform::NextFrame{};
  }
}

// Flies the coin to target, then lets it drift until it is destroyed. Spin, move and scale are
// given the same time, so awaiting the scale covers the flight. The angle lives in a shared Spin,
// which lets the drift turn on from where SpinRoutine left it.
platform::Routine JackpotGoldEff::Outward(platform::Ref<GameObject> coin, Vector3 target, float time, bool left) {
  if (!coin) co_return;
  auto spin = std::make_shared<Spin>();
  StartCoroutine(SpinRoutine(coin, time, Between(minRotateSpeed, maxRotateSpeed), &spinCurve1, spin));
  auto* runner = coin->GetComponent<JackpotCoin>();
  if (!runner) runner = coin->AddComponent<JackpotCoin>();
  // Without tr_BezierPos the midpoint between the coin and its target stands in.
  const Vector3 mid = tr_BezierPos ? tr_BezierPos->position() : (coin->transform()->position() + target) * 0.5f;
  CC::MoveBezier(runner, mid, target, TimeContainer(time), moveCurve1);
  co_await CC::Scale(runner, coin->transform()->localScale() * 2.0f, TimeContainer(time), moveScaleCurve1);
  // Picked once per coin, so its drift keeps one direction: with the default fields at most 0.3 *
  // 0.05 = 0.015 down and 0.2 * 0.05 = 0.01 sideways a frame.
  const float a = Between(0, holdMove1);
  const float b = Between(0, holdMove2);
  const Vector3 side = left ? Vector3{-1, 0, 0} : Vector3{1, 0, 0};
  while (GameObject* c = coin.get()) {
    c->transform()->SetLocalEulerAngles({0, 0, spin->r});
    c->transform()->SetLocalPosition(c->transform()->localPosition() + (Vector3{0, -1, 0} * a + side * b) * holdMoveSpeed);
    spin->r += spinRotateSpeed;
    co_await platform::NextFrame{};
  }
}

// Flies one coin to m_EndPos, then drops it from the list and destroys it. The coin is looked up
// again after the flight, as it may have gone in the meantime.
platform::Routine JackpotGoldEff::Return(platform::Ref<GameObject> coin, float time) {
  GameObject* c = coin.get();
  if (!c) co_return;
  StartCoroutine(SpinRoutine(coin, time, Between(minRotateSpeed, maxRotateSpeed), &spinCurve2, std::make_shared<Spin>()));
  auto* runner = c->GetComponent<JackpotCoin>();
  if (!runner) runner = c->AddComponent<JackpotCoin>();
  const float s = Between(minScale, maxScale);
  CC::Scale(runner, Vector3{s, s, s}, TimeContainer(time), moveScaleCurve2);
  co_await CC::Move(runner, m_EndPos, TimeContainer(time), moveCurve2);
  // Entries are matched by pointer, so the list is swept before Destroy; references that have died
  // elsewhere go in the same pass.
  std::erase_if(coinList, [&coin](const platform::Ref<GameObject>& r) { return r.get() == coin.get() || !r; });
  if (GameObject* alive = coin.get()) platform::Destroy(alive);
}

platform::Routine JackpotGoldEff::ReturnCoinEff() {
  float longest = 0;
  // Return erases from coinList, so the loop walks a copy.
  const auto coins = coinList;
  for (const auto& coin : coins) {
    if (!coin) continue;
    const float time = Between(minReturnMoveTime, maxReturnMoveTime);
    // The wait follows the slowest flight: times of 0.6, 0.9 and 0.7 give 0.9 s. With no coins it
    // stays 0.
    longest = std::max(longest, time);
    StartCoroutine(Return(coin, time));
  }
  table::PlayEffect("E_ROLLINGMONEY_LONG", 1.0f);
  co_await platform::WaitForSeconds{longest};
}

// ---- Panel ---------------------------------------------------------------------

JackpotResult* JackpotResult::Find() { return platform::FindObjectOfType<JackpotResult>(true); }

// Counts by division: 12345 takes four steps and gives 5. Zero and negative amounts skip the loop
// and give 1, which agrees with ReelStop showing a negative amount as a single 0.
int JackpotResult::DigitCount(std::int64_t gold) {
  int digits = 1;
  for (std::int64_t rest = gold; rest >= 10; rest /= 10) ++digits;
  return std::min(digits, kReels);
}

// Shows the rightmost reels and lets them roll. For 12345, count is 12 - 5 = 7, so reels 7 to 11
// appear. updateStop is cleared because the previous show left it set.
void JackpotResult::DisableSlot(std::int64_t gold) {
  const int count = kReels - DigitCount(gold);
  for (int i = 0; i < static_cast<int>(slots.size()) && i < kReels; ++i) {
    JackpotSlot* slot = slots[static_cast<std::size_t>(i)].get();
    if (!slot) continue;
    slot->gameObject()->SetActive(i >= count);
    slot->updateStop = false;
  }
}

// Common start of the three public entries. Show begins last, once the panel is active and the
// previous show's coroutines and money are dealt with; the returned handle lets StartResultRoutine
// wait for the end.
platform::Coroutine JackpotResult::Prepare(GamePlayer* player, const std::string& nickName, std::int64_t gold,
                                           std::int64_t gapGold, std::int64_t haveGold, Vector3 end,
                                           bool bClearPortraits, bool system) {
  if (bg) bg->sprite = system ? sysBgSprite : bgSprite;
  if (bgOver) bgOver->sprite = system ? sysBgOverSprite : bgOverSprite;
  if (platform::RawImage* p = photo.get()) p->texture = player && player->userPhoto ? player->userPhoto->texture : nullptr;
  if (nick) nick->text = nickName;
  _gold = gold;
  DisableSlot(gold);
  gameObject()->SetActive(true);
  if (bClearPortraits && ResourcePool::Instance()) ResourcePool::ClearAll<JackpotPortrait>();
  if (JackpotGoldEff* coins = JackpotGoldEff::Find())
    coins->ReceivePlayerPosSet(GameUtils::TransformZPosition(end, transform()->position().z));
  // Ends the old Show with its blink and reel steps before pending_ is replaced. Settle and the
  // coin flights run on other behaviours and are not covered by this call.
  StopAllCoroutines();
  // A show cut off here never reaches its end: its seat takes its money now.
  if (pending_) {
    if (GamePlayer* p = pending_->player.get()) {
      p->SetGap(pending_->gap);
      p->SetHave(pending_->have);
    }
  }
  pending_ = std::make_shared<Pending>(Pending{platform::Ref<GamePlayer>(player), gapGold, haveGold});
  return StartCoroutine(Show());
}

void JackpotResult::StartResult(GamePlayer* player, const std::string& nickName, std::int64_t gold,
                                std::int64_t gapGold, std::int64_t haveGold, Vector3 end, bool bClearPortraits) {
  Prepare(player, nickName, gold, gapGold, haveGold, end, bClearPortraits, false);
}

void JackpotResult::StartSystemResult(GamePlayer* player, const std::string& nickName, std::int64_t gold,
                                      std::int64_t gapGold, std::int64_t haveGold, Vector3 end) {
  Prepare(player, nickName, gold, gapGold, haveGold, end, false, true);
}

// nickName is taken by value so that the coroutine owns its text; a reference could outlive the
// caller's string.
platform::Routine JackpotResult::StartResultRoutine(GamePlayer* player, std::string nickName, std::int64_t gold,
                                                    std::int64_t gapGold, std::int64_t haveGold, Vector3 end,
                                                    bool bClearPortraits) {
  platform::Coroutine show = Prepare(player, nickName, gold, gapGold, haveGold, end, bClearPortraits, false);
  co_await show;
}

// With the default times a five-digit win takes roughly 4.4 s at most: 0.7 for the pop, 0.5 for
// the reels, 1.3 of waiting, 1 for the fade and up to 0.9 for the returning coins.
platform::Routine JackpotResult::Show() {
  table::PlayEffect("E_JACKWINNER", 1.0f);
  // Not awaited, so the one-second fade-in overlaps the shorter pop.
  if (platform::Image* b = bg.get()) CC::AlphaTween(b, 0.0f, 1.0f, TimeContainer(alphaTime), true);
  co_await PopRoutine();
  Play(shadow, "start", false);
  Play(lightEf, "animation", true);
  StartCoroutine(Blink());
  co_await ReelStop();
  if (JackpotGoldEff* coins = JackpotGoldEff::Find()) coins->StartCoinEff();
  // Also gives the last reel time to settle: ReelStop waits slotWait after it, while the settle
  // itself takes coilTime.
  co_await platform::WaitForSeconds{fadeOutWaitTime};
  Play(shadow, "end", false);
  if (platform::Image* b = bg.get()) co_await CC::AlphaTween(b, 0.0f, TimeContainer(alphaTime), true);
  if (JackpotGoldEff* coins = JackpotGoldEff::Find()) co_await coins->ReturnCoinEff();
  // Moving pending_ out leaves it empty, so a later Prepare does not pay the same win again.
  std::shared_ptr<Pending> done = std::move(pending_);
  if (done)
    if (GamePlayer* p = done->player.get()) {
      p->SetGap(done->gap);
      p->SetHave(done->have);
    }
  gameObject()->SetActive(false);
}

// Grows from 0.7 to 1.5 in 0.4 s and falls back to 1 in 0.3 s. The backdrop fade gets the sum of
// both times, so it spans the two steps.
platform::Routine JackpotResult::PopRoutine() {
  if (platform::Image* fade = BackFade.get(); fade && fade->gameObject()->activeInHierarchy())
    CC::AlphaTween(fade, 0.0f, 0.2f, TimeContainer(scaleTime + smallScaleTime), false);
  co_await CC::Scale(this, smallScale, big, TimeContainer(scaleTime), bigCurve);
  co_await CC::Scale(this, transform()->localScale(), Vector3::one(), TimeContainer(smallScaleTime), smallCurve);
}

platform::Routine JackpotResult::Blink() {
  for (int i = 0; i < overPPCount; ++i) {
    platform::Image* over = overImage.get();
    if (!over) co_return;
    co_await CC::AlphaTween(over, 1.0f, TimeContainer(overIn), false);
    // The reference is read again because the image may be destroyed while the first tween is
    // awaited.
    if (platform::Image* again = overImage.get()) co_await CC::AlphaTween(again, 0.0f, TimeContainer(overOut), false);
  }
}

// Peels digits off from the right: 12345 puts 5 on reel 11, then 4 on reel 10, and so on to 1 on
// reel 7, with slotWait between them. An amount longer than twelve digits shows its lowest twelve.
platform::Routine JackpotResult::ReelStop() {
  const int digits = DigitCount(_gold);
  std::int64_t amount = _gold < 0 ? 0 : _gold;
  for (int i = 0; i < digits; ++i) {
    const int d = static_cast<int>(amount % 10);
    amount /= 10;
    const std::size_t reel = static_cast<std::size_t>(kReels - 1 - i);
    if (reel < slots.size())
      if (JackpotSlot* slot = slots[reel].get()) slot->StopNumber(d);
    co_await platform::WaitForSeconds{slotWait};
  }
  Play(goldBomb2, "animation", false);
}

namespace {

platform::SkeletonGraphic* SkeletonNode(const std::string& name, GameObject* parent, const ui::Rect& r,
                                        const std::string& asset) {
  auto* s = ui::Node(name, parent, r)->AddComponent<platform::SkeletonGraphic>();
  s->skeletonDataAsset = platform::SkeletonDataAsset::Load(asset);
  return s;
}

}  // namespace

platform::Template JackpotResult::MakeTemplate() {
  return platform::Template("JackpotResult", [](platform::Transform* parent) {
    GameObject* root = ui::Node("JackpotResult", table::ParentObject(parent), At(0.5f, 0.5f, 0, 40, 760, 420));
    auto* result = root->AddComponent<JackpotResult>();
    result->BackFade = ui::ImageNode("BackFade", root, At(0.5f, 0.5f, 0, 0, 4000, 4000), "", platform::Color(0, 0, 0, 0));
    result->shadow = SkeletonNode("Shadow", root, Fill(), "JackpotShadow");
    result->lightEf = SkeletonNode("Light", root, Fill(), "JackpotLight");
    result->bg = ui::ImageNode("Bg", root, Fill(), result->bgSprite);
    result->bgOver = ui::ImageNode("BgOver", result->bg->gameObject(), Fill(), result->bgOverSprite);
    result->photo = ui::Node("Photo", result->bg->gameObject(), At(0.5f, 1, 0, -70, 96, 96))->AddComponent<platform::RawImage>();
    result->nick = ui::TextNode("Nick", result->bg->gameObject(), At(0.5f, 1, 0, -136, 400, 32), 24);
    // Twelve cells of 52 make 624. The centres run from 26 to 598, which leaves 4 units between
    // the 48-wide reels.
    GameObject* reels = ui::Node("Reels", result->bg->gameObject(), At(0.5f, 0, 0, 110, 12 * 52, 64));
    for (int i = 0; i < kReels; ++i) {
      GameObject* reel = ui::Node("Slot" + std::to_string(i), reels, At(0, 0.5f, 26.0f + 52.0f * static_cast<float>(i), 0, 48, 64));
      // Clips the 432-high strips to the 64-high cell, so the digits outside it stay hidden.
      reel->AddComponent<platform::RectMask2D>();
      auto* slot = reel->AddComponent<JackpotSlot>();
      // One strip of the digits 0 to 9 in two stacked copies.
      slot->number1 = dynamic_cast<platform::RectTransform*>(
          ui::ImageNode("Number1", reel, At(0.5f, 0.5f, 0, 0, 48, 432), "jackpot_digits")->transform());
      slot->number2 = dynamic_cast<platform::RectTransform*>(
          ui::ImageNode("Number2", reel, At(0.5f, 0.5f, 0, 0, 48, 432), "jackpot_digits")->transform());
      slot->coilCurve = platform::AnimationCurve({{0, 30}, {0.5f, -8}, {0.8f, 3}, {1, 0}});
      // Appended from left to right, as DisableSlot and ReelStop take index 11 for the units.
      result->slots.emplace_back(slot);
    }
    result->overImage = ui::ImageNode("Over", root, Fill(), "jackpot_result_blink", platform::Color(1, 1, 1, 0));
    result->goldBomb1 = SkeletonNode("GoldBomb1", root, Fill(), "JackpotGoldBomb");
    result->goldBomb2 = SkeletonNode("GoldBomb2", root, Fill(), "JackpotGoldBomb");
    result->bigCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    result->smallCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    result->disableAtStart = true;
    return root;
  });
}

// ---- Handler -------------------------------------------------------------------

void Common_ResultJackpot::Func() {
  R_97_RESULTJACKPOT pk(SubGameSocket::m_bytebuffer);
  GamePlayer* view = GamePlayer::Shown(GameUtils::ConvertToRoomIdx(pk.nTO_POS));
  JackpotResult* result = JackpotResult::Find();
  // Without a seat view or a panel the win ends here, and this handler passes neither amount on to
  // a seat.
  if (!view || !result) {
    platform::Log::Warning("jackpot win for a seat with no view at this table: serial " + std::to_string(pk.nTO_POS));
    return;
  }
  result->StartResult(view, view->Nick(), pk.stJACKPOTMONEY.ToInt64(), pk.stHAVEMONEY.stGAPMONEY.ToInt64(),
                      pk.stHAVEMONEY.stHAVEMONEY.ToInt64(), view->transform()->position(), true);
}
