/*
 * Drives the lobby buttons of two mini-games, turning incoming records and counts into colours,
 * counters, clips and floating gold. The high-low button keeps its state in three flags, the snail
 * button in a single buttonType. Each button's Clear stops all of its coroutines, so a state
 * change that calls it also ends a running result. Colour fades and the gold's movement are
 * coroutines shared by both, while the amounts and waits come from plain functions that hold no
 * state.
 */
#include "minigames/MiniGameButtons.h"

#include <algorithm>

#include "core/Config.h"
#include "core/NumberUtil.h"
#include "lobby/main/ButtonManager.h"
#include "minigames/MiniGameHandler.h"
#include "minigames/MiniReq.h"
#include "minigames/highlow/HighLowGame.h"
#include "platform/engine/Time.h"
#include "shell/ui/UGUIUtil.h"

using platform::Color;
using platform::Vector3;

namespace {
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kLockGrey{0.7f, 0.7f, 0.7f, 1};

void Show(platform::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// Turns a graphic's colour to `to` over `seconds`.
platform::Routine FadeColor(platform::Graphic* g, Color to, float seconds) {
  if (!g) co_return;
  const Color from = g->color;
  // The colour is set before the end is tested, so the last pass writes exactly the target colour.
  // With 0 seconds that happens in the first pass, without waiting a frame. Halfway from white to
  // 0.5 grey each channel is 0.75.
  for (float e = 0;;) {
    const float k = seconds > 0 ? std::min(1.0f, e / seconds) : 1;
    g->color = Color::Lerp(from, to, k);
    if (k >= 1) break;
    co_await platform::NextFrame{};
    e += platform::Time::deltaTime();
  }
}

// The result gold's last steps, shared by both buttons: shown, held, then
// faded, shrunk and lifted away.
platform::Routine ShowGold(platform::Text* label, std::int64_t amount, const std::string& plusFont,
                           const std::string& minusFont, float hold) {
  if (!label) co_return;
  platform::Transform* t = label->transform();
  label->text = ResultGoldText(amount);
  label->font = amount >= 0 ? plusFont : minusFont;
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalScale(Vector3::one());
  co_await platform::WaitForSeconds{hold};
  // Read only after the hold, because the callers fade the label to white over 0.4 seconds
  // meanwhile. A hold shorter than that would leave two coroutines writing the colour.
  const Color from = label->color;
  const Color to{from.r, from.g, from.b, 0};
  constexpr float kFade = 0.4f;
  constexpr float kMove = 0.5f;
  // The longer move ends the loop. After 0.2 seconds f is 0.5 and m is 0.4: the text is half
  // faded, at scale 0.75 and 20 up. After 0.4 seconds it is invisible and only the lift goes on.
  for (float e = 0;;) {
    const float f = std::min(1.0f, e / kFade);
    const float m = std::min(1.0f, e / kMove);
    label->color = Color::Lerp(from, to, f);
    t->SetLocalScale(Vector3::Lerp(Vector3::one(), Vector3::one() * 0.5f, f));
    t->SetLocalPosition(Vector3::Lerp({0, 0, 0}, {0, 50, 0}, m));
    if (m >= 1) break;
    co_await platform::NextFrame{};
    e += platform::Time::deltaTime();
  }
}

platform::AnimationState* StateOf(platform::SkeletonGraphic* s) { return s ? &s->AnimationState() : nullptr; }
}  // namespace

// The player's own stake is taken off a win only: 1500 paid on a stake of 500 shows 1000. A lost
// 500 shows -500. Other codes give no amount, so nothing is shown.
std::optional<std::int64_t> HighLowResultGold(std::int32_t winLose, std::int64_t resultMoney, std::int64_t ownStake) {
  if (winLose == 1) return resultMoney - ownStake;
  if (winLose == 2) return -resultMoney;
  return std::nullopt;
}

std::optional<std::int64_t> SnailResultGold(std::int32_t winLose, std::int64_t resultMoney) {
  if (winLose == 1) return resultMoney;
  if (winLose == 2) return -resultMoney;
  // Code 3 still gives an amount, so the label shows a plain 0 instead of staying empty.
  if (winLose == 3) return 0;
  return std::nullopt;
}

std::string ResultGoldText(std::int64_t amount) {
  return std::string(amount > 0 ? "+" : "").append(NumberUtil::ToNumberString(amount));
}

// Splits the time left after racePastSec into the wait before the loading clip and the length of
// that clip. With resultTime 1.6 and waitResultTime 3, a race 1 second old gives 0.6 and 3, one 3
// seconds old gives 0 and 1.6, and one 5 seconds old skips both.
SnailResultWaits SnailResultTiming(float resultTime, std::int32_t racePastSec, float waitResultTime) {
  const float p = static_cast<float>(racePastSec);
  if (resultTime > p) return {resultTime - p, waitResultTime};
  if (p < resultTime + waitResultTime) return {0, waitResultTime - (p - resultTime)};
  return {0, 0};
}

// ---- High-low ----------------------------------------------------------------

void HighLowButton::Awake() {
  if (MinigameCounter* c = counter.get()) c->counts = [this] { return Counts(); };
}

void HighLowButton::SetImage(Color c) {
  if (fade_) StopCoroutine(fade_);
  if (platform::Image* image = mainBtnImage.get()) image->color = c;
}

void HighLowButton::Init(const st00_MINIGAME01& rec) {
  if (!_miniInfo) Clear();
  _miniInfo = rec;
  // SetMaintenance clears the button whichever value it gets, so each new record also ends a
  // running result.
  SetMaintenance(rec.nISMAINTENANCE == 1);
  ButtonManager::SetState("HighLow", rec.nBTNSTATE);
}

void HighLowButton::Clear() {
  StopAllCoroutines();
  ClearClips();
  if (MinigameCounter* c = counter.get()) c->Clear();
  Show(resultObj.get(), false);
  Show(resultCover.get(), false);
  Show(rest.get(), false);
  // White returns only when no state claims the colour; this is why the callers set their flag
  // before they call Clear.
  if (!isMaintenance && !isRest && !isLock) SetImage(Color::white());
}

void HighLowButton::SetMaintenance(bool b) {
  isMaintenance = b;
  Show(maintenance.get(), b);
  Clear();
  if (b) {
    isLock = false;
    SetImage(kGrey);
  }
}

void HighLowButton::SetRest(bool b) {
  // Counts, results and clicks all call SetRest(false), so a call that changes nothing must leave
  // the button untouched.
  if (b == isRest) return;
  if (b) {
    isRest = true;
    Clear();
    SetLock(false);
    SetMaintenance(false);
    // The grey and the rest object come last: SetLock(false) paints the image white, and Clear,
    // which SetMaintenance calls again, hides the rest object.
    SetImage(kGrey);
    _miniInfo.reset();
    Show(rest.get(), true);
  } else {
    isRest = false;
    Show(rest.get(), false);
  }
}

void HighLowButton::SetLock(bool b) {
  isLock = b;
  if (b) {
    if (MinigameCounter* c = counter.get()) c->Clear();
    SetImage(kLockGrey);
  } else {
    SetImage(Color::white());
  }
}

void HighLowButton::SetStart() {
  if (isMaintenance || isRest || isLock) return;
  StopAllCoroutines();
  StartCoroutine(StartRoutine());
}

platform::Routine HighLowButton::StartRoutine() {
  co_await FadeColor(mainBtnImage.get(), Color::white(), 0.2f);
  // Clear stops this coroutine along with the others, so it has to be the last step.
  Clear();
}

void HighLowButton::SetCounter(std::int32_t number) {
  SetRest(false);
  MinigameCounter* c = counter.get();
  if (isMaintenance) {
    if (c) c->Clear();
    return;
  }
  if (c && c->gameObject()->activeInHierarchy()) c->SetNumber(number);
  // The bowl is spun at the end of the count even if the button itself is hidden, but not during
  // maintenance.
  if (number == 0 && MiniGameHandler::spinDiceBowl) MiniGameHandler::spinDiceBowl(2.0f);
}

// A clip shows over the button while it plays once, and hides at its end.
void HighLowButton::PlayClip(platform::SkeletonGraphic* clip, const char* name) {
  if (!clip) return;
  clip->gameObject()->SetActive(true);
  StartCoroutine(HideAtEnd(clip, clip->AnimationState().SetAnimation(0, name, false)));
}

platform::Routine HighLowButton::HideAtEnd(platform::Ref<platform::SkeletonGraphic> clip, platform::TrackEntryRef entry) {
  co_await platform::WaitForSpineAnimationComplete{entry};
  // The reference is tested again, as the clip may have gone while it played.
  if (clip) clip->gameObject()->SetActive(false);
}

void HighLowButton::ClearClips() {
  for (platform::SkeletonGraphic* clip : {startAni.get(), effectAni.get()}) {
    if (!clip) continue;
    clip->AnimationState().ClearTracks();
    clip->gameObject()->SetActive(false);
  }
}

void HighLowButton::SetResult(const R_00_DS_RESULT_DICE& rec) {
  SetRest(false);
  if (isMaintenance || isLock) return;
  // Kept even if the button is hidden; only the animation below is skipped then.
  _resultInfo = rec;
  if (!gameObject()->activeInHierarchy()) return;
  if (result_) StopCoroutine(result_);
  result_ = StartCoroutine(ResultRoutine(rec));
}

// The record is taken by value because the coroutine outlives the call that started it.
platform::Routine HighLowButton::ResultRoutine(R_00_DS_RESULT_DICE rec) {
  co_await FadeColor(mainBtnImage.get(), kGrey, 0.2f);
  // Holds the result back until the dice have stopped rolling. If no diceRolling function is set,
  // the wait ends at once.
  co_await platform::WaitWhile{[] { return diceRolling && diceRolling(); }};
  ClearClips();
  PlayClip(startAni.get(), "start");
  co_await platform::WaitForSeconds{kStartWait};
  PlayClip(effectAni.get(), "effect");
  Show(resultObj.get(), true);
  Show(resultCover.get(), false);
  const std::int32_t faces[3] = {rec.nDICE1, rec.nDICE2, rec.nDICE3};
  for (int i = 0; i < 3; ++i) {
    platform::Image* image = diceImageList[i].get();
    if (!image) continue;
    // A face outside 1 to 6 has no sprite: the image keeps its last one.
    if (faces[i] >= 1 && faces[i] <= 6) image->sprite = diceSpriteList[faces[i] - 1];
    image->transform()->SetLocalScale(Vector3::one() * maxDiceScale);
  }
  // The dice shrink from maxDiceScale to their normal size: with a maxDiceScale of 2 they stand at
  // 1.5 halfway. The cover and the score appear only after that.
  for (float e = 0;;) {
    const float k = maxDiceScaleTime > 0 ? std::min(1.0f, e / maxDiceScaleTime) : 1;
    for (auto& ref : diceImageList)
      if (platform::Image* image = ref.get())
        image->transform()->SetLocalScale(Vector3::one() * (maxDiceScale + (1 - maxDiceScale) * k));
    if (k >= 1) break;
    co_await platform::NextFrame{};
    e += platform::Time::deltaTime();
  }
  Show(resultCover.get(), true);
  if (platform::Text* label = resultLabel.get()) {
    label->text = std::to_string(rec.nSCORE);
    // A score of 10 is low, 11 is high.
    label->color = rec.nSCORE < 11 ? lowColor : highColor;
  }
}

platform::Routine HighLowButton::ResultGoldRoutine(R_00_DS_RESULT_MONEY rec) {
  if (MinigameCounter* c = counter.get()) c->Clear();
  SetRest(false);
  // betMoney is read before the wait, so a stake changed during that second doesn't alter the
  // amount.
  const std::optional<std::int64_t> amount =
      HighLowResultGold(rec.nWINLOSE, NumberUtil::ToLong(rec.stRESULTMONEY), HighLowMainPad::betMoney);
  if (!amount) co_return;
  co_await platform::WaitForSeconds{1};
  platform::Text* label = l_resultGold.get();
  // The fade runs beside the show, which sets the text at once.
  StartCoroutine(FadeColor(label, Color::white(), 0.4f));
  co_await ShowGold(label, *amount, plusFont, minusFont, wait);
}

void HighLowButton::OnClick() {
  SetRest(false);
  MiniReq::Open(MiniGameCode::HighLow);
}

// ---- Snail -------------------------------------------------------------------

void SnailButton::Awake() {
  if (MinigameCounter* c = counter.get()) c->counts = [this] { return Counts(); };
}

void SnailButton::Start() {
  if (!button) button = GetComponent<platform::Button>();
  if (!mainBtnImage) mainBtnImage = GetComponent<platform::Image>();
}

void SnailButton::SetImage(Color c) {
  // A grey fade left over from ResultAniRoutine would overwrite the new colour in the next frame.
  if (fade_) StopCoroutine(fade_);
  if (platform::Image* image = mainBtnImage.get()) image->color = c;
}

void SnailButton::Init(const st00_MINIGAME01& rec) {
  if (!_info) Clear();
  _info = rec;
  // Worked out before SetMaintenance changes buttonType. Coming from Normal, the Clear in there
  // still sees the old type and sets the button to state 1, so state 2 has to be set afterwards.
  const bool entering = rec.nISMAINTENANCE == 1 && buttonType != ButtonType::Maintenance;
  SetMaintenance(rec.nISMAINTENANCE == 1);
  if (entering && button) UGUIUtil::SetState(button.get(), 2);
  ButtonManager::SetState("Snail", rec.nBTNSTATE);
  SetLanguage(-1);
}

void SnailButton::Clear() {
  StopAllCoroutines();
  if (MinigameCounter* c = counter.get()) c->Clear();
  Show(rest.get(), false);
  if (platform::SkeletonGraphic* s = ani.get()) s->AnimationState().ClearTracks();
  ShowAni(false);
  if (platform::Text* label = l_resultGold.get()) {
    label->text.clear();
    label->transform()->SetLocalPosition({0, 0, 0});
    label->transform()->SetLocalScale(Vector3::one());
    // Left transparent, so the gold appears only through the fade to white in ResultGoldRoutine.
    label->color = Color::clear();
  }
  if (button) UGUIUtil::SetState(button.get(), buttonType == ButtonType::Normal ? 1 : 2);
}

void SnailButton::SetMaintenance(bool b) {
  if (b) {
    if (buttonType == ButtonType::Maintenance) return;
    Clear();
    buttonType = ButtonType::Maintenance;
    Show(maintenance.get(), true);
  } else {
    // Rest survives the end of maintenance; only SetRest(false) lifts it.
    if (buttonType != ButtonType::Rest) buttonType = ButtonType::Normal;
    Show(maintenance.get(), false);
  }
}

void SnailButton::SetRest(bool b) {
  if (b) {
    if (buttonType == ButtonType::Rest) return;
    Clear();
    SetMaintenance(false);
    SetImage(kGrey);
    _info.reset();
    // Set after SetMaintenance(false), which has just turned a maintenance type into Normal.
    buttonType = ButtonType::Rest;
    Show(rest.get(), true);
  } else {
    // There is no early return here, unlike the high-low button: each call stops the grey fade and
    // paints the image white, even if the button wasn't resting. Maintenance stays in force.
    SetImage(Color::white());
    if (buttonType != ButtonType::Maintenance) buttonType = ButtonType::Normal;
    Show(rest.get(), false);
  }
}

void SnailButton::SetButton(ButtonType type, bool bSet) {
  switch (type) {
    // Only starts the looping loading clip; bSet is ignored and buttonType stays as it is.
    case ButtonType::Normal:
      if (platform::SkeletonGraphic* s = ani.get()) {
        ShowAni(true);
        s->AnimationState().ClearTracks();
        s->AnimationState().SetAnimation(1, LOADING, true);
      }
      break;
    case ButtonType::Maintenance: SetMaintenance(bSet); break;
    case ButtonType::Rest: SetRest(bSet); break;
    default: break;
  }
}

void SnailButton::SetLanguage(std::int32_t languageCode) {
  if (languageCode == -1) languageCode = Config::getInt(CONFIGIDX::LANGUAGE);
  // Code 0 takes the first set, any other code the second. Slot 0 is the normal picture, and 1 to
  // 4 are highlighted, pressed, selected and disabled.
  const std::array<std::string, 5>& sprites = languageCode == 0 ? buttonSpriteEngArr : buttonSpriteIndoArr;
  if (platform::Image* image = mainBtnImage.get()) image->sprite = sprites[0];
  if (platform::Button* b = button.get()) {
    b->spriteState.highlightedSprite = sprites[1];
    b->spriteState.pressedSprite = sprites[2];
    b->spriteState.selectedSprite = sprites[3];
    b->spriteState.disabledSprite = sprites[4];
  }
}

void SnailButton::SetStart() {
  StopAllCoroutines();
  StartCoroutine(StartRoutine());
}

platform::Routine SnailButton::StartRoutine() {
  co_await FadeColor(mainBtnImage.get(), Color::white(), 0.2f);
  Clear();
}

void SnailButton::SetTimer(std::int32_t time, std::int32_t /*raceTime*/) {
  if (isResult) return;
  SetRest(false);
  MinigameCounter* c = counter.get();
  if (buttonType == ButtonType::Maintenance) {
    if (c) c->Clear();
    return;
  }
  if (c && c->gameObject()->activeInHierarchy()) c->SetNumber(time);
}

void SnailButton::Result(const R_00_SR_RACE_INFO& rec) {
  // A result that arrives while the button is hidden, resting or in maintenance is dropped.
  if (buttonType != ButtonType::Normal || !gameObject()->activeInHierarchy()) return;
  isResult = true;
  if (result_) StopCoroutine(result_);
  result_ = StartCoroutine(ResultAniRoutine(rec));
}

platform::Routine SnailButton::ResultAniRoutine(R_00_SR_RACE_INFO rec) {
  const float r = counter ? counter->resultTime : 1.6f;
  const SnailResultWaits waits = SnailResultTiming(r, rec.nRACE_PAST_SEC, waitResultTime);
  platform::AnimationState* state = StateOf(ani.get());
  if (state) state->ClearTracks();
  // The grey fade runs beside the first wait: "loading" starts r − p seconds
  // after the race data, as the wait says.
  if (fade_) StopCoroutine(fade_);
  fade_ = StartCoroutine(FadeColor(mainBtnImage.get(), kGrey, 0.2f));
  co_await platform::WaitForSeconds{waits.first};
  ShowAni(true);
  if (state) state->SetAnimation(1, LOADING, true);
  co_await platform::WaitForSeconds{waits.loading};
  // Ends the looping clip, which would otherwise never finish, before the winner's clip takes the
  // same track.
  if (state) state->ClearTracks();
  // Any other winner number has no clip, so the button goes straight back to white.
  const char* winner = rec.nWINNER == 3 ? RED_WIN : rec.nWINNER == 4 ? BLUE_WIN : rec.nWINNER == 5 ? YELLOW_WIN : nullptr;
  if (state && winner) {
    platform::WaitForSpineAnimationComplete done{state->SetAnimation(1, winner, false)};
    co_await done;
  }
  ShowAni(false);
  co_await FadeColor(mainBtnImage.get(), Color::white(), 0.2f);
}

void SnailButton::ShowAni(bool shown) {
  if (platform::SkeletonGraphic* s = ani.get()) s->gameObject()->SetActive(shown);
}

// An ordinary method that only starts coroutines and returns at once, so callers can't wait for
// the gold to finish.
void SnailButton::ResultGoldRoutine(const R_00_SR_RESULT_MONEY& rec) {
  if (MinigameCounter* c = counter.get()) c->Clear();
  SetRest(false);
  const std::optional<std::int64_t> amount = SnailResultGold(rec.nWINLOSE, NumberUtil::ToLong(rec.stRESULTMONEY));
  // An earlier showing would go on moving and fading the same label.
  if (gold_) StopCoroutine(gold_);
  StartCoroutine(FadeColor(l_resultGold.get(), Color::white(), 0.4f));
  if (amount) gold_ = StartCoroutine(ShowGold(l_resultGold.get(), *amount, plusFont, minusFont, 4));
}

void SnailButton::OnClick() {
  SetRest(false);
  MiniReq::Open(MiniGameCode::Snail);
}
