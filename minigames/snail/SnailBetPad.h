#pragma once
// The snail bet pad: three colour panels (own stake, colour total, share of
// the round) with their colour buttons, the chip pad that composes an amount
// from six server chip values, the confirmation of a big bet, the player's
// acknowledged bet and the flying labels of other players' bets.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/TimeContainer.h"
#include "minigames/highlow/HighLowBetWidgets.h"
#include "minigames/snail/SnailMessages.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/popup/PopupManager.h"
#include "shell/tween/CommonCurve.h"
#include "wire/lobby/LobbyRecords.h"

class SnailMainPad;

// One queued other bet and the round total after it.
struct SnailOtherBetData {
  st00_SR_BET bet;
  std::int64_t allColorTotalBetGold = 0;
};

class SnailBetColor : public platform::Behaviour {
 public:
  platform::Ref<platform::Button> colorBtn;
  platform::Ref<platform::Image> colorBtnOver;
  platform::Ref<platform::Text> myBetGoldText, totalBetGoldText, totalBetRateText;
  platform::Color disabledColor{0.45f, 0.45f, 0.45f, 1};
  float winningAlphaTime = 0.25f;
  float numberRollingTime = 0.5f;
  std::int64_t myTotalBetGold = 0, totalBetGold = 0;

  void Bet(bool bMine, std::int64_t betMoney, std::int64_t allColorTotalBetGold);
  void Set(std::int64_t total, std::int64_t myBet, std::int32_t per);
  void SetDisabled();
  void Clear();
  void WinningEff();
  bool Disabled() const { return colorBtn && !colorBtn->interactable(); }

 private:
  platform::Routine ToggleColorRoutine();
  platform::Coroutine blink_;
};

class SnailBetPad : public platform::Behaviour {
 public:
  platform::Ref<SnailMainPad> pad;
  std::array<platform::Ref<SnailBetColor>, 3> betColors;
  platform::Ref<platform::Image> myBetAni;  // the own-bet animation
  std::string myBetAniName;                  // what it last played
  std::vector<platform::Ref<HighLowOtherBet>> otherBetList;
  platform::Ref<platform::Transform> parentTransform, otherBetStartTrans;
  platform::Template otherBetTemplate;
  platform::Vector2 randomOtherBetStartDis{120, 40};
  std::array<std::int64_t, 3> gradeGolds{10000, 100000, 1000000};
  std::array<platform::Color, 4> gradeColors{platform::Color::white(), platform::Color{0.5f, 1, 0.5f, 1},
                                             platform::Color{1, 0.85f, 0.2f, 1}, platform::Color{1, 0.4f, 0.4f, 1}};
  float coolTime = 0.2f, otherBetUpTime = 0.7f, otherBetDownTime = 0.35f;
  TweenCurve otherBetMoveCurve, otherBetAlphaCurve, otherBetMoveDownCurve;
  std::deque<platform::Ref<HighLowOtherBet>> m_otherQ;
  std::deque<SnailOtherBetData> m_otherBetInfoQueue;
  platform::Ref<platform::Image> bettingPad;
  platform::Ref<platform::Button> betEndBtn;
  platform::Ref<platform::Text> nowBetGoldText, maxBetGoldText;
  std::array<platform::Ref<platform::Button>, 6> betBtns;
  std::array<platform::Ref<platform::Text>, 6> betBtnTexts;
  platform::Ref<platform::Image> clickEff;
  std::string clickEffName;  // what the click effect last played
  float numberRollingTime = 0.3f;
  platform::Color nowBetGoldTextColor{1, 0.85f, 0.2f, 1};
  float bettingPadFadeTime = 0.2f;
  platform::Vector3 betEndBtnClickEffPos{0, 20, 0};
  std::int64_t nowBetGold = 0;
  std::int64_t minBetGold = 0, maxBetGold = 0;
  std::array<std::int64_t, 6> betBtnGolds{};
  std::int32_t selectedColorIdx = 0;
  // One bet per confirm: after a send the pad sends again only once the
  // acknowledgement has hidden it or this many seconds have passed.
  float betLockTime = 1;
  bool betLocked = false;

  void Start() override;
  void SetMinMaxBetGold(std::int64_t minGold, std::int64_t maxGold);
  void SetBettingBtns(const std::vector<st00_BUTTONSET>& infos);
  void SetTotalBets(const std::vector<st00_SR_TOTALBETINFO>& infos);
  void DisableColorBtns();
  void HideBettingPad();
  void MyBet(const st00_SR_BET& bet, std::int64_t allColorTotalBetGold);
  void EnqueueOtherBet(SnailOtherBetData data) { m_otherBetInfoQueue.push_back(std::move(data)); }
  void Clear();

  void OnColor(std::size_t panel);
  void OnBetBtn(std::size_t i);
  void OnBetClearBtn() { StartCoroutine(ClearBetGoldRoutine()); }
  void ClearBetGold() { OnBetClearBtn(); }
  void OnBackBtn();
  void OnBetEndBtn();
  void ReqBet();
  // Applies a bet to the three panels.
  void Bet(bool bMine, const st00_SR_BET& bet, std::int64_t allColorTotalBetGold);
  bool PadShown() const { return bettingPad && bettingPad->gameObject()->activeSelf(); }

 private:
  platform::Routine ClearBetGoldRoutine();
  platform::Routine MyBetRoutine(st00_SR_BET bet, std::int64_t total);
  platform::Routine MyBetChain();
  platform::Routine OtherBetLoop();
  platform::Routine OtherBetRoutine(SnailOtherBetData data, platform::Ref<HighLowOtherBet> label);
  platform::Routine HideAfter(float seconds);
  platform::Routine HideAfterPlay(platform::Ref<platform::Image> effect, float seconds);
  platform::Routine Unlock(int generation);
  void SetChipsInteractable(bool b);
  void PlayClick(platform::Vector3 at, const std::string& animation);
  std::deque<std::pair<st00_SR_BET, std::int64_t>> myBetQueue_;  // own bets acknowledged, not yet shown
  platform::Coroutine myBet_, numberRoutine, colorRoutine, hide_, click_;
  int lockGeneration_ = 0;
};

// The confirmation of a big bet; its argument is the amount.
class PanelSnailCheckBet : public Popup<std::int64_t> {
 public:
  platform::Ref<platform::RichTextLabel> text;
  platform::Color goldTextColor{1, 0.85f, 0.2f, 1};
  void Initialize(std::int64_t money) override;
  void OnYes();
  void OnNo();
  static platform::GameObject* Build(platform::Transform* parent);
};
