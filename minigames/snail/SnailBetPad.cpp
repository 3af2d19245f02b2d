/*
 * Runs the snail race's betting pad, from picking a colour and stacking chips to showing
 * everyone's bets on the three colours. Chips add up in nowBetGold, which goes out through ReqBet,
 * directly or after the big-bet popup. Own acknowledgements queue in MyBet and other players' bets
 * in m_otherBetInfoQueue; each plays its animation first and then reaches the colour totals
 * through SnailBetPad::Bet. Colours are numbered 3 to 5 in messages and 0 to 2 in betColors. Named
 * TimeContainers let a new number roll or a reset end the tweens started before it.
 */
#include "minigames/snail/SnailBetPad.h"

#include <algorithm>
#include <cstdio>

#include "core/CoreHooks.h"
#include "core/DecimalText.h"
#include "core/NumberUtil.h"
#include "minigames/snail/SnailGame.h"
#include "minigames/snail/SnailMainPad.h"
#include "minigames/snail/SnailPanels.h"
#include "platform/engine/Random.h"
#include "shell/ticker/MessageScroll.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "shell/ui/UiBuild.h"

using platform::Vector3;

namespace {
constexpr const char* kCheckBet = "SnailCheckBet";

std::string N0(std::int64_t v) { return NumberUtil::ToNumberString(v); }

std::string Percent(float value) { return DecimalText::ToStringF2(value) + "%"; }

bool CheckBetOpen() {
  auto* pm = PopupManager::Instance();
  return pm && pm->IsOpen(kCheckBet);
}
}  // namespace

// ---- the flying label ----------------------------------------------------------


// ---- SnailBetColor --------------------------------------------------------------

void SnailBetColor::Bet(bool bMine, std::int64_t betMoney, std::int64_t allColorTotalBetGold) {
  if (bMine) {
    myTotalBetGold += betMoney;
    if (myBetGoldText)
      CC::NumberTween(myBetGoldText.get(), myTotalBetGold, TimeContainer("SnailBetGold", numberRollingTime, false));
  }
  totalBetGold += betMoney;
  if (totalBetGoldText)
    CC::NumberTween(totalBetGoldText.get(), totalBetGold, TimeContainer("SnailBetGold", numberRollingTime, false));
  if (totalBetRateText) {
    // With 250 on this colour out of 1000 in all, the label reads 25.00%. The test for 0 avoids a
    // division by zero before any gold is bet.
    const float share = allColorTotalBetGold != 0
                            ? static_cast<float>(totalBetGold) / static_cast<float>(allColorTotalBetGold) * 100.0f
                            : 0.0f;
    totalBetRateText->text = Percent(share);
  }
}

// Overwrites the totals with the server's figures, without a roll, where Bet adds to them. A
// colour that already carries the player's own gold is also locked.
void SnailBetColor::Set(std::int64_t total, std::int64_t myBet, std::int32_t per) {
  myTotalBetGold = myBet;
  if (myBetGoldText) myBetGoldText->text = N0(myBet);
  if (myBet > 0) SetDisabled();
  totalBetGold = total;
  if (totalBetGoldText) totalBetGoldText->text = N0(total);
  // The rate arrives in tenths of a percent: 253 becomes 25.3 and shows as 25.30%.
  if (totalBetRateText) totalBetRateText->text = Percent(static_cast<float>(per) * 0.1f);
}

void SnailBetColor::SetDisabled() {
  if (!colorBtn) return;
  colorBtn->SetInteractable(false);
  if (auto* img = colorBtn->gameObject()->GetComponent<platform::Image>()) img->color = disabledColor;
}

void SnailBetColor::Clear() {
  if (colorBtn) {
    colorBtn->SetInteractable(true);
    if (auto* img = colorBtn->gameObject()->GetComponent<platform::Image>()) img->color = platform::Color::white();
  }
  StopCoroutine(blink_);
  if (colorBtnOver) {
    // The overlay's own coroutines are stopped before its alpha is set to 0, so none of them can
    // light it up again afterwards.
    colorBtnOver->StopAllCoroutines();
    colorBtnOver->color = platform::Color{1, 1, 1, 0};
  }
  if (myBetGoldText) myBetGoldText->text = "0";
  if (totalBetGoldText) totalBetGoldText->text = "0";
  if (totalBetRateText) totalBetRateText->text = "0.00%";
  myTotalBetGold = 0;
  totalBetGold = 0;
}

void SnailBetColor::WinningEff() {
  StopCoroutine(blink_);
  blink_ = StartCoroutine(ToggleColorRoutine());
}

platform::Routine SnailBetColor::ToggleColorRoutine() {
  // Every colour's blink uses this one name, so starting a blink also ends the guard of an earlier
  // one. SnailBetPad::Clear ends the blinking through the same name.
  TimeContainer::Clear("SnailColorWinning", false);
  // Nothing plays the guard: it stays at 0 until the name is cleared.
  TimeContainer guard("SnailColorWinning", 999, false);
  while (guard->t < 1) {
    if (!colorBtnOver) co_return;
    TimeContainer::Stack stack(2, winningAlphaTime, "SnailColorWinning");
    co_await CC::AlphaTween(colorBtnOver.get(), 1, stack.Pop());
    // Checked again after the wait, because the overlay can be destroyed while its fade is
    // running.
    if (!colorBtnOver) co_return;
    co_await CC::AlphaTween(colorBtnOver.get(), 0, stack.Pop());
  }
}

// ---- SnailBetPad ----------------------------------------------------------------

void SnailBetPad::Start() {
  // The labels placed in the scene form the first free pool. OtherBetLoop takes them from the
  // front and OtherBetRoutine returns them at the back.
  for (auto& label : otherBetList)
    if (label) m_otherQ.push_back(label);
  StartCoroutine(OtherBetLoop());
}

void SnailBetPad::SetMinMaxBetGold(std::int64_t minGold, std::int64_t maxGold) {
  minBetGold = minGold;
  maxBetGold = maxGold;
  if (maxBetGoldText) maxBetGoldText->text = "Max : " + N0(maxGold);
}

void SnailBetPad::SetBettingBtns(const std::vector<st00_BUTTONSET>& infos) {
  std::size_t i = 0;
  for (const st00_BUTTONSET& b : infos) {
    // Empty entries are skipped without using up a chip: values 0, 100, 500 fill chips 0 and 1.
    // Chips beyond the last value keep what they had.
    const std::int64_t value = b.stMONEY.ToInt64();
    if (value == 0) continue;
    if (i >= betBtnGolds.size()) break;  // the pad holds six chips
    betBtnGolds[i] = value;
    if (betBtnTexts[i]) betBtnTexts[i]->text = N0(value);
    ++i;
  }
}

void SnailBetPad::SetTotalBets(const std::vector<st00_SR_TOTALBETINFO>& infos) {
  for (const st00_SR_TOTALBETINFO& b : infos) {
    // Snails 3, 4 and 5 map to colours 0, 1 and 2; entries outside that range are ignored.
    const int idx = b.nSNAIL - 3;
    if (idx < 0 || idx > 2 || !betColors[static_cast<std::size_t>(idx)]) continue;
    betColors[static_cast<std::size_t>(idx)]->Set(b.stTOTAL.ToInt64(), b.stUSERBET.ToInt64(), b.nPER);
  }
}

void SnailBetPad::DisableColorBtns() {
  for (auto& c : betColors)
    if (c) c->SetDisabled();
}

void SnailBetPad::SetChipsInteractable(bool b) {
  for (auto& btn : betBtns)
    if (btn) btn->SetInteractable(b);
}

// Opens the chip pad for one colour and remembers it in message numbering, so panel 0 is sent as
// 3.
void SnailBetPad::OnColor(std::size_t panel) {
  if (panel >= betColors.size() || !bettingPad) return;
  selectedColorIdx = static_cast<std::int32_t>(panel) + 3;
  // A hide still pending from HideBettingPad would switch the pad off again shortly after it
  // opens.
  StopCoroutine(hide_);
  bettingPad->gameObject()->SetActive(true);
  UGUIUtil::SetAlpha(bettingPad.get(), 1, true);
  SetChipsInteractable(true);
  if (betEndBtn && betColors[panel] && betColors[panel]->colorBtn) {
    const platform::Button* color = betColors[panel]->colorBtn.get();
    // The confirm button borrows the sprites of the chosen colour's button, so the player sees
    // which colour the bet goes to.
    if (auto* img = betEndBtn->gameObject()->GetComponent<platform::Image>())
      img->sprite = color->spriteState.disabledSprite;
    betEndBtn->spriteState = color->spriteState;
  }
  if (nowBetGoldText) nowBetGoldText->text = "0";
}

void SnailBetPad::PlayClick(Vector3 at, const std::string& animation) {
  if (!clickEff) return;
  clickEff->transform()->SetPosition(at);
  clickEff->gameObject()->SetActive(true);
  clickEffName = animation;
  // The previous click's timer is stopped, or it would hide this effect before its 0.4 seconds are
  // over.
  StopCoroutine(click_);
  click_ = StartCoroutine(HideAfterPlay(clickEff, 0.4f));
}

platform::Routine SnailBetPad::HideAfterPlay(platform::Ref<platform::Image> effect, float seconds) {
  co_await platform::WaitForSeconds{seconds};
  if (effect) effect->gameObject()->SetActive(false);
}

void SnailBetPad::OnBetBtn(std::size_t i) {
  if (i >= betBtnGolds.size()) return;
  // The minimum is tested only on the first chip, against the gold the player owns and not against
  // the chip's value.
  if (nowBetGold == 0 && SnailGame::myGold < minBetGold) {
    MessageScroll::PushMessage(CoreHooks::Text("MINIGAME_OVER_GOLD"), 5, false, 0);
    return;
  }
  if (betBtns[i]) PlayClick(betBtns[i]->transform()->position(), "bt_gold");
  // The sum is cut to the bet limit and then to the player's gold. With 900 stacked, a 500 chip
  // and a limit of 1000, next is 1000, or 950 if the player owns only 950. A further press then
  // changes nothing and returns below.
  std::int64_t next = std::min(nowBetGold + betBtnGolds[i], maxBetGold);
  next = std::min(next, SnailGame::myGold);
  if (next == nowBetGold) return;
  TimeContainer::Clear("SnailNowBet", false);
  TimeContainer::Stack stack(2, numberRollingTime, "SnailNowBet");
  if (nowBetGoldText) {
    numberRoutine = CC::NumberTween(nowBetGoldText.get(), next, stack.Pop());
    TimeContainer second = stack.Pop();
    if (!(nowBetGoldText->color == nowBetGoldTextColor))
      colorRoutine = CC::ColorTween(nowBetGoldText.get(), nowBetGoldTextColor, second);
  }
  // The full amount is stored while the label is still rolling, so a quick second press builds on
  // 1000 and not on a number halfway there.
  nowBetGold = next;
}

// Empties the stacked bet. The amount is zeroed before the wait, while the label is reset one
// frame after its tweens are stopped, so the reset comes after whatever they wrote in this frame.
platform::Routine SnailBetPad::ClearBetGoldRoutine() {
  nowBetGold = 0;
  TimeContainer::Clear("SnailNowBet", false);
  if (nowBetGoldText) {
    nowBetGoldText->StopCoroutine(numberRoutine);
    nowBetGoldText->StopCoroutine(colorRoutine);
  }
  co_await platform::NextFrame{};
  if (nowBetGoldText) {
    nowBetGoldText->color = platform::Color::white();
    nowBetGoldText->text = "0";
  }
}

// Hides the pad at once, without the fade of HideBettingPad, and leaves the confirm lock alone: a
// request already sent still waits for its answer or for the timeout.
void SnailBetPad::OnBackBtn() {
  StartCoroutine(ClearBetGoldRoutine());
  if (bettingPad) {
    bettingPad->SetAlpha(0);
    bettingPad->gameObject()->SetActive(false);
  }
  SetChipsInteractable(false);
}

void SnailBetPad::HideBettingPad() {
  StartCoroutine(ClearBetGoldRoutine());
  // The acknowledgement (or the end of betting) releases the confirm lock.
  betLocked = false;
  // Makes the running Unlock timer stale. If ReqBet started it with generation 4, this raises the
  // count to 5 and the next request takes 6, so the old timer cannot release the newer lock.
  ++lockGeneration_;
  // Done before the PadShown test, so the question is closed even when the pad itself is already
  // hidden.
  if (CheckBetOpen()) PopupManager::Instance()->Close(kCheckBet);
  if (!PadShown()) return;
  CC::AlphaTween(bettingPad.get(), 0, TimeContainer(bettingPadFadeTime), true);
  SetChipsInteractable(false);
  StopCoroutine(hide_);
  // The object is switched off only after the fade's own duration; doing it now would cut the fade
  // short.
  hide_ = StartCoroutine(HideAfter(bettingPadFadeTime));
}

platform::Routine SnailBetPad::HideAfter(float seconds) {
  co_await platform::WaitForSeconds{seconds};
  if (bettingPad) bettingPad->gameObject()->SetActive(false);
}

void SnailBetPad::OnBetEndBtn() {
  if (nowBetGold == 0) return;
  if (betEndBtn) PlayClick(betEndBtn->transform()->position() + betEndBtnClickEffPos, "bt_beting");
  // A bet below the sixth chip's value is sent straight away. At that value or above the player is
  // asked first: with a sixth chip of 1000000, 999999 goes out and 1000000 opens the question.
  if (nowBetGold < betBtnGolds[5]) {
    ReqBet();
    return;
  }
  if (auto* pm = PopupManager::Instance()) pm->Open(kCheckBet, nowBetGold, false);
}

// Sends the stacked bet once. The lock blocks repeated presses until HideBettingPad releases it or
// betLockTime runs out. The amount is tested again because the popup's answer can come after the
// stack has been emptied.
void SnailBetPad::ReqBet() {
  if (betLocked || nowBetGold == 0) return;
  betLocked = true;
  SnailReq::Bet(selectedColorIdx, st00_INT64::FromInt64(nowBetGold), SnailReq::gameCode);
  StartCoroutine(Unlock(++lockGeneration_));
}

platform::Routine SnailBetPad::Unlock(int generation) {
  co_await platform::WaitForSeconds{betLockTime};
  if (generation == lockGeneration_) betLocked = false;
}

void SnailBetPad::MyBet(const st00_SR_BET& bet, std::int64_t allColorTotalBetGold) {
  // The acknowledgements play in the order they came, each after the last: a
  // chain that is not running (ended, or stopped with its host) starts anew.
  if (!myBet_.running()) myBetQueue_.clear();
  myBetQueue_.emplace_back(bet, allColorTotalBetGold);
  if (!myBet_.running()) myBet_ = StartCoroutine(MyBetChain());
}

platform::Routine SnailBetPad::MyBetChain() {
  while (!myBetQueue_.empty()) {
    // The entry is copied out before the pop, which destroys the original, because it must last
    // through the whole animation.
    auto [bet, total] = myBetQueue_.front();
    myBetQueue_.pop_front();
    co_await MyBetRoutine(bet, total);
  }
}

// Plays the player's own bet and adds it to the totals only when the animation is over. The bet is
// taken by value so that it stays valid across the wait.
platform::Routine SnailBetPad::MyBetRoutine(st00_SR_BET bet, std::int64_t total) {
  if (pad) pad->Effect("E_BET");
  const char* animation = bet.nBETPOS == 4 ? "right" : bet.nBETPOS == 5 ? "middle" : "left";
  if (myBetAni) {
    myBetAni->gameObject()->SetActive(true);
    myBetAniName = animation;
  }
  co_await platform::WaitForSeconds{0.5f};  // the length of the own-bet animation
  if (myBetAni) myBetAni->gameObject()->SetActive(false);
  Bet(true, bet, total);
}

// Every colour is called, the two without the bet with an amount of 0, so that all shares follow
// the new total. With 100 and 300 on two colours, a bet of 100 on the first gives 200 of 500,
// 40.00%, and moves the second to 300 of 500, 60.00%.
void SnailBetPad::Bet(bool bMine, const st00_SR_BET& bet, std::int64_t allColorTotalBetGold) {
  // Cleared once, ahead of the loop: the three colours share this timer name, so clearing it for
  // each colour would end the rolls just started for the ones before.
  TimeContainer::Clear("SnailBetGold", false);
  const int idx = bet.nBETPOS - 3;
  for (int i = 0; i < 3; ++i) {
    if (!betColors[static_cast<std::size_t>(i)]) continue;
    const std::int64_t amount = i == idx ? bet.stBETMONEY.ToInt64() : 0;
    betColors[static_cast<std::size_t>(i)]->Bet(bMine, amount, allColorTotalBetGold);
  }
}

// Starts at most one flying label per coolTime, so a burst of bets is spread out. A bet leaves the
// queue only when a free label is at hand; until then the loop looks again each frame.
platform::Routine SnailBetPad::OtherBetLoop() {
  for (;;) {
    if (m_otherBetInfoQueue.empty()) {
      co_await platform::NextFrame{};
      continue;
    }
    // When all labels are in flight the pool grows by one from the template. The new label joins
    // the free queue too, so it is used at once and again later.
    if (m_otherQ.empty() && otherBetTemplate) {
      platform::GameObject* made = platform::Instantiate(otherBetTemplate, parentTransform ? parentTransform.get() : transform());
      made->transform()->SetLocalScale(Vector3::one());
      if (auto* label = made->GetComponent<HighLowOtherBet>()) {
        otherBetList.emplace_back(label);
        m_otherQ.emplace_back(label);
      }
    }
    if (m_otherQ.empty()) {
      co_await platform::NextFrame{};
      continue;
    }
    SnailOtherBetData data = m_otherBetInfoQueue.front();
    m_otherBetInfoQueue.pop_front();
    platform::Ref<HighLowOtherBet> label = m_otherQ.front();
    m_otherQ.pop_front();
    // Started without waiting for it, so several labels can be in the air together.
    StartCoroutine(OtherBetRoutine(std::move(data), label));
    co_await platform::WaitForSeconds{coolTime};
  }
}

platform::Routine SnailBetPad::OtherBetRoutine(SnailOtherBetData data, platform::Ref<HighLowOtherBet> label) {
  if (!label) co_return;
  label->gameObject()->SetActive(true);
  label->SetAlpha(1);
  const std::int64_t amount = data.bet.stBETMONEY.ToInt64();
  // The nick is the other player's own text: it shows as it is.
  if (label->nick) label->nick->text = data.bet.szNICK;
  if (label->gold) label->gold->text = N0(amount);
  platform::Color color = gradeColors[3];
  // Takes the first grade whose limit is above the amount, so the limits must rise. With limits of
  // 1000 and 10000, a bet of exactly 1000 gets the second colour. An amount that reaches every
  // limit keeps gradeColors[3].
  for (std::size_t k = 0; k < gradeGolds.size(); ++k)
    if (gradeGolds[k] > amount) {
      color = gradeColors[k];
      break;
    }
  if (color == platform::Color::white()) color = gradeColors[3];
  if (label->nick) label->nick->color = color;
  if (label->gold) label->gold->color = color;
  const Vector3 centre = otherBetStartTrans ? otherBetStartTrans->position() : transform()->position();
  // Each label starts at a random point in a box around the centre, so labels launched close
  // together do not cover each other exactly.
  const Vector3 start = centre + Vector3{randomOtherBetStartDis.x * platform::Random::Range(-1.0f, 1.0f),
                                         randomOtherBetStartDis.y * platform::Random::Range(-1.0f, 1.0f), 0};
  // The index is held between 0 and 2, so the lookup stays inside betColors whatever position the
  // message carries.
  const int idx = std::clamp(data.bet.nBETPOS - 3, 0, 2);
  const Vector3 end = betColors[static_cast<std::size_t>(idx)]
                          ? betColors[static_cast<std::size_t>(idx)]->transform()->position()
                          : start;
  // The label first backs away from its target by a tenth of the distance: from x 0 towards x 300
  // it moves to -30, then flies in.
  co_await CC::Move(label.get(), start, start - (end - start) / 10.0f, TimeContainer(otherBetUpTime), otherBetMoveCurve);
  if (!label) co_return;
  // The fade is not awaited, so it runs alongside the flight below.
  label->AlphaTween(0, otherBetDownTime, otherBetAlphaCurve);
  co_await CC::Move(label.get(), end, TimeContainer(otherBetDownTime), otherBetMoveDownCurve);
  // The gold is counted on landing, ahead of the label test, so a label destroyed during this last
  // leg does not lose the bet.
  Bet(false, data.bet, data.allColorTotalBetGold);
  if (!label) co_return;
  label->gameObject()->SetActive(false);
  m_otherQ.push_back(label);
}

// Resets the stack and all colours. Bets still waiting in the queue are dropped without being
// shown or counted.
void SnailBetPad::Clear() {
  nowBetGold = 0;
  TimeContainer::Clear("SnailNowBet", false);
  TimeContainer::Clear("SnailColorWinning", false);
  for (auto& c : betColors)
    if (c) c->Clear();
  m_otherBetInfoQueue = {};
}

// ---- PanelSnailCheckBet -----------------------------------------------------------

void PanelSnailCheckBet::Initialize(std::int64_t money) {
  char hex[8];
  // Turns a 0 to 1 channel into 0 to 255, rounded: 0.84 gives 214, written D6. The clamp keeps
  // each channel to two hex digits, so six digits and the terminator fit in the buffer.
  auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  std::snprintf(hex, sizeof hex, "%02X%02X%02X", channel(goldTextColor.r), channel(goldTextColor.g),
                channel(goldTextColor.b));
  const std::string gold =
      "<color=#" + std::string(hex) + ">" + NumberUtil::ToStringWithKMB(money, false, 3, false, false) + "</color>";
  std::string message = CoreHooks::Text("MINIGAME_BIGBET_CHECK");
  if (auto at = message.find("{0}"); at != std::string::npos) message.replace(at, 3, gold);
  if (text) text->SetText(message);
}

// No amount is passed along: ReqBet sends what the pad holds at this moment, and nothing if the
// stack was emptied while the question was open.
void PanelSnailCheckBet::OnYes() {
  if (auto* pm = PopupManager::Instance()) pm->Close(kCheckBet);
  if (SnailMainPad* main = SnailMainPad::Instance())
    if (main->betPad) main->betPad->ReqBet();
}

void PanelSnailCheckBet::OnNo() {
  if (auto* pm = PopupManager::Instance()) pm->Close(kCheckBet);
}

platform::GameObject* PanelSnailCheckBet::Build(platform::Transform* parent) {
  platform::GameObject* root = platform::GameObject::Create("SnailCheckBet", parent);
  root->AddComponent<platform::RectTransform>();
  ui::PopupFrame(root, {560, 300});
  auto* panel = root->AddComponent<PanelSnailCheckBet>();
  panel->text = ui::RichNode("Text", root, ui::At(0.5f, 0.5f, 0, 40, 500, 120), 28);
  auto* yes = ui::ButtonNode("Yes", root, ui::At(0.5f, 0, -110, 60, 180, 70), "btn_yes");
  auto* no = ui::ButtonNode("No", root, ui::At(0.5f, 0, 110, 60, 180, 70), "btn_no");
  // The buttons are children of the root that carries the panel, so the captured pointer belongs
  // to the same popup as the button that uses it.
  yes->onClick.Add([panel] { panel->OnYes(); });
  no->onClick.Add([panel] { panel->OnNo(); });
  return root;
}
