#include "minigames/highlow/HighLowPad.h"

#include "core/NumberUtil.h"
#include "dispatch/cSocketProcess.h"
#include "minigames/ForwardCanvasManager.h"
#include "minigames/MiniReq.h"
#include "minigames/highlow/HighLowPacketHandler.h"
#include "minigames/highlow/HighLowReq.h"
#include "platform/ui/RectTransform.h"
#include "shell/popup/PopupManager.h"
#include "shell/ui/UiBuild.h"

namespace HighLow {

using platform::Vector3;

namespace {

void Show(const platform::Ref<platform::Text>& label, const std::string& text) {
  if (label) label->text = text;
}
std::string N0(std::int64_t v) { return NumberUtil::ToNumberString(v); }
bool ResultStep(std::int32_t step) { return step >= 8 && step <= 13; }
constexpr std::int32_t kFirstResultStep = static_cast<std::int32_t>(EHighLowStep::IS_DICE_RESULT);

}  // namespace

void HighLowMainPad::Bind(HighLowMain& main) {
  main.onGameOpen.Add([this](const R_00_DS_GAMEINFO& r) { OnStart(r); });
  main.onGameStart.Add([this](const R_00_DS_GAMESTART& r) { OnGameStart(r); });
  main.onCount.Add([this](const R_00_DS_SEC& r) { OnTimer(r); });
  main.onResultDice.Add([this](const R_00_DS_RESULT_DICE& r) { OnDiceRoll(r); });
  main.onResultMoney.Add([this](const R_00_DS_RESULT_MONEY& r) { OnResultMoney(r); });
  main.OnStep.Add([this](EHighLowStep s) { Step(s); });
  main.OnClear.Add([this] { GameClear(); });
  main.onBet.Add([this](const R_00_DS_BET& r) { OnBet(r); });
  main.onBetChange.Add([this](const R_00_DS_BETCHANGE& r) { OnBetChange(r); });
  main.OnBetEnd.Add([this] { BetBtnsDisable(); });
  main.onBetList.Add([this](const R_00_DS_BETLIST& r) { OnBetList(r); });
}

bool HighLowMainPad::DiceRolling() const { return HighLowPadLinks::diceRolling && HighLowPadLinks::diceRolling(); }

void HighLowMainPad::OnStart(const R_00_DS_GAMEINFO& rec) {
  if (HighLowPadLinks::counterSetNumber) HighLowPadLinks::counterSetNumber(rec.nSEC);
  HighLowGame::step = rec.nSTEP;
  if (auto* front = ForwardCanvasManager::Instance()) front->Show(true);
  gameNumber = rec.stGAME_IDX.ToInt64();
  Show(lbGameNumber, "#" + std::to_string(gameNumber));
  _highAll = rec.stHI.stTOTAL.ToInt64();
  _lowAll = rec.stLOW.stTOTAL.ToInt64();
  // The bettor counts start from the server's, so later bets add to the right number.
  _highPeople = rec.stHI.nBETCOUNT;
  _lowPeople = rec.stLOW.nBETCOUNT;
  Show(highAll, N0(_highAll));
  Show(lowAll, N0(_lowAll));
  Show(highPeople, N0(_highPeople));
  Show(lowPeople, N0(_lowPeople));
  HighLowGame::myGold = rec.stHAVEMONEY.ToInt64();
  Show(mygold, N0(HighLowGame::myGold));
  side = 0;
  const std::int64_t high = rec.stHI.stUSERBET.stTOTAL.ToInt64() + rec.stHI.stUSERBET.stBOOKING.ToInt64();
  const std::int64_t low = rec.stLOW.stUSERBET.stTOTAL.ToInt64() + rec.stLOW.stUSERBET.stBOOKING.ToInt64();
  if (highBet) highBet->SetBetInfo(rec.stHI.stUSERBET.stTOTAL.ToInt64(), rec.stHI.stUSERBET.stBOOKING.ToInt64());
  if (lowBet) lowBet->SetBetInfo(rec.stLOW.stUSERBET.stTOTAL.ToInt64(), rec.stLOW.stUSERBET.stBOOKING.ToInt64());
  if (high != 0) {
    ::HighLowMainPad::betMoney = high;
    side = 2;
  }
  if (low != 0) {
    ::HighLowMainPad::betMoney = low;
    side = 1;
  }
  if (myBetPanel) myBetPanel->Initialize(rec.lBTNS, side, rec.nSTEP);
  AudioBgTween(0.5f);
  StartCoroutine(AfterOpening(rec.nSTEP));
  OnBetList(true);
}

platform::Routine HighLowMainPad::AfterOpening(std::int32_t step) {
  co_await platform::WaitForSeconds{0.1f};
  if (step == static_cast<std::int32_t>(EHighLowStep::IS_BET_WAIT) && HighLowPadLinks::diceSetIdle)
    HighLowPadLinks::diceSetIdle();
  if (!ResultStep(step) || DiceRolling()) co_return;
  const auto& last = HighLowPacketHandler::lastDiceResult;
  if (!last) co_return;
  // The last result of the run is shown again and announced as final.
  if (HighLowPadLinks::resultSetResult) HighLowPadLinks::resultSetResult(last->nSCORE);
  HighLowGame::AnnounceResult(*last);
}

void HighLowMainPad::OnGameStart(const R_00_DS_GAMESTART& rec) {
  // A new round cuts the last round's result effects short.
  StopCoroutine(resultEffect_);
  StopCoroutine(resultMoney_);
  if (HighLowPadLinks::counterSetNumber) HighLowPadLinks::counterSetNumber(rec.nSEC);
  gameNumber = rec.stGAME_IDX.ToInt64();
  Show(lbGameNumber, "#" + std::to_string(gameNumber));
  AudioBgTween(0.5f);
  SetBtns(true);
  ::HighLowMainPad::betMoney = 0;
  ::HighLowMainPad::currentBet = 0;
  side = 0;
  if (myBetPanel) {
    myBetPanel->_betPos = 0;
    myBetPanel->Clear();
  }
}

void HighLowMainPad::SetBtns(bool enable) {
  for (auto& b : betButtons)
    if (b) b->SetInteractable(enable);
}

void HighLowMainPad::SetSide(std::int32_t betType) {
  if (highBtn) highBtn->SetInteractable(betType == 2);
  if (lowBtn) lowBtn->SetInteractable(betType == 1);
}

void HighLowMainPad::OnBet(const R_00_DS_BET& rec) {
  const std::int64_t money = rec.stBET.stBETMONEY.ToInt64();
  ::HighLowMainPad::betMoney += money;
  HighLowGame::myGold -= money;
  Show(mygold, N0(HighLowGame::myGold));
  side = rec.stBET.nBETPOS;
  if (myBetPanel) myBetPanel->_betPos = side;
  if (auto* front = ForwardCanvasManager::Instance()) front->SetBetPos(side);
  ::HighLowMainPad::currentBet = money - rec.stBET.stBOOKING_BET.ToInt64();
  HighLowBettingView* view = side == 1 ? lowBet.get() : highBet.get();
  if (view) view->AddBetInfo(money, rec.stBET.stBOOKING_BET.ToInt64());
  if (side == 1) {
    _lowAll += money;
    ++_lowPeople;
    Show(lowAll, N0(_lowAll));
    Show(lowPeople, N0(_lowPeople));
  } else {
    _highAll += money;
    ++_highPeople;
    Show(highAll, N0(_highAll));
    Show(highPeople, N0(_highPeople));
  }
}

void HighLowMainPad::OnBetChange(const R_00_DS_BETCHANGE& rec) {
  HighLowBettingView* view = rec.stBET.nBETPOS == 1 ? lowBet.get() : highBet.get();
  if (view) view->ChangeBetInfo(rec.stBET.stBETMONEY.ToInt64(), rec.stBET.stBOOKING_BET.ToInt64());
}

void HighLowMainPad::OnBetList(const R_00_DS_BETLIST& rec) {
  // A list holds the whole round: counting on top of earlier counts would add
  // the same bettors again.
  _lowPeople = 0;
  _highPeople = 0;
  for (const st00_DS_BETLIST& bet : rec.lLIST) {
    if (bet.nBETPOS == 1) ++_lowPeople;
    else if (bet.nBETPOS == 2) ++_highPeople;
  }
  Show(lowPeople, N0(_lowPeople));
  Show(highPeople, N0(_highPeople));
}

void HighLowMainPad::OnTimer(const R_00_DS_SEC& rec) {
  if (HighLowPadLinks::counterSetNumber) HighLowPadLinks::counterSetNumber(rec.nSEC);
  if (HighLowPadLinks::resultSetResult) HighLowPadLinks::resultSetResult(0);
  if (HighLowPadLinks::diceCheckAndSetIdle) HighLowPadLinks::diceCheckAndSetIdle();
}

void HighLowMainPad::OnDiceRoll(const R_00_DS_RESULT_DICE&) {}

void HighLowMainPad::OnResult(const R_00_DS_RESULT_DICE& rec) {
  StopCoroutine(resultEffect_);
  resultEffect_ = StartCoroutine(ResultEffectRoutine(rec.nSCORE));
}

platform::Routine HighLowMainPad::ResultEffectRoutine(std::int32_t score) {
  while (useDiceRollEnd && DiceRolling()) co_await platform::NextFrame{};
  if (static_cast<std::int32_t>(m_step) < kFirstResultStep) co_return;
  lastResultScore = score;
  auto* pm = PopupManager::Instance();
  if (pm && pm->IsOpen("HighLow") && HighLowPadLinks::resultSetResult) HighLowPadLinks::resultSetResult(score);
}

void HighLowMainPad::OnResultMoney(const R_00_DS_RESULT_MONEY& rec) {
  StopCoroutine(resultMoney_);
  resultMoney_ = StartCoroutine(ResultRoutine(rec));
}

platform::Routine HighLowMainPad::ResultRoutine(R_00_DS_RESULT_MONEY rec) {
  while (useDiceRollEnd && DiceRolling()) co_await platform::NextFrame{};
  if (static_cast<std::int32_t>(m_step) < kFirstResultStep) co_return;
  auto* front = ForwardCanvasManager::Instance();
  const Vector3 end = mygold ? mygold->transform()->position() : Vector3::one();
  if (front && rec.nWINLOSE == 2) {
    co_await front->ShowResultGold(-::HighLowMainPad::currentBet, Vector3::one(), end);
  } else if (front && rec.nWINLOSE == 1) {
    co_await front->ShowResultGold(rec.stRESULTMONEY.ToInt64() - ::HighLowMainPad::betMoney, Vector3::one(), end);
  } else {
    co_await platform::WaitForSeconds{0.001f};
  }
  for (HighLowBettingView* view : {highBet.get(), lowBet.get()}) {
    if (!view) continue;
    Show(view->lbBet, "0");
    Show(view->lbBook, "0");
  }
  HighLowGame::myGold = rec.stHAVEMONEY.ToInt64();
  Show(mygold, N0(HighLowGame::myGold));
  HighLowReq::Rank();
}

void HighLowMainPad::GameClear() {
  for (auto* label : {&highAll, &lowAll, &highPeople, &lowPeople}) Show(*label, "0");
  for (HighLowBettingView* view : {highBet.get(), lowBet.get()})
    if (view) view->Clear();
  side = 0;
  _highAll = _lowAll = 0;
  _highPeople = _lowPeople = 0;
  if (HighLowPadLinks::resultSetResult) HighLowPadLinks::resultSetResult(0);
}

void HighLowMainPad::OnHistory(bool isOn) {
  if (!isOn || reqHistoryNumber == gameNumber) return;
  reqHistoryNumber = gameNumber;
  MiniReq::BetResultHistory(HighLowReq::gameCode);
}

void HighLowMainPad::OnRanking(bool isOn) {
  if (!isOn || reqRankingNumber == gameNumber) return;
  reqRankingNumber = gameNumber;
  HighLowReq::Rank();
}

void HighLowMainPad::OnBetList(bool isOn) {
  if (isOn) HighLowReq::BetList();
}

void HighLowMainPad::OnClose() {
  GameClear();
  if (auto* pm = PopupManager::Instance()) pm->Close("");
}

void HighLowMainPad::OnEnable() {
  if (subscribed_) return;
  subscribed_ = true;
  resultToken_ = HighLowGame::onDiceResultEnd.Add([this](const R_00_DS_RESULT_DICE& r) { OnResult(r); });
  if (auto* socket = cSocketProcess::GetInstance()) socketEndToken_ = socket->onSocketEnd.Add([this] { OnClose(); });
  HighLowGame::padGoldLabel = [this](std::int64_t gold) { Show(mygold, N0(gold)); };
  HighLowLobbyLinks::padMusicVolume = [this](float volume) { AudioBgTween(volume); };
}

void HighLowMainPad::OnDisable() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (auto* front = ForwardCanvasManager::Instance()) {
    front->Show(false);
    front->SetBetPos(side);
  }
  HighLowGame::onDiceResultEnd.Remove(static_cast<int>(resultToken_));
  if (auto* socket = cSocketProcess::GetInstance()) socket->onSocketEnd.Remove(static_cast<int>(socketEndToken_));
  HighLowGame::padGoldLabel = nullptr;
  HighLowLobbyLinks::padMusicVolume = nullptr;
  MiniReq::Close(HighLowReq::gameCode);
}

platform::GameObject* HighLowMainPad::Build(platform::Transform* parent) {
  platform::GameObject* root = platform::GameObject::Create("HighLow", parent);
  root->AddComponent<platform::RectTransform>();
  auto* main = root->AddComponent<HighLowMain>();
  platform::GameObject* body = ui::Node("Pad", root, ui::At(0.5f, 0.5f, 0, 0, 1280, 720));
  ui::ImageNode("Back", body, ui::Fill(), "popup_back");
  auto* pad = body->AddComponent<HighLowMainPad>();
  pad->lbGameNumber = ui::TextNode("GameNumber", body, ui::At(0.5f, 1, 0, -40, 300, 40), 28);
  pad->lowAll = ui::TextNode("LowAll", body, ui::At(0.5f, 0.5f, -360, 120, 300, 40), 28);
  pad->highAll = ui::TextNode("HighAll", body, ui::At(0.5f, 0.5f, 360, 120, 300, 40), 28);
  pad->lowPeople = ui::TextNode("LowPeople", body, ui::At(0.5f, 0.5f, -360, 80, 300, 32), 22);
  pad->highPeople = ui::TextNode("HighPeople", body, ui::At(0.5f, 0.5f, 360, 80, 300, 32), 22);
  pad->mygold = ui::TextNode("MyGold", body, ui::At(0, 0, 220, 40, 360, 40), 28);
  auto bettingView = [body](const char* name, float x) {
    platform::GameObject* node = ui::Node(name, body, ui::At(0.5f, 0.5f, x, 20, 300, 80));
    auto* view = node->AddComponent<HighLowBettingView>();
    view->lbBet = ui::TextNode("Bet", node, ui::At(0.5f, 1, 0, -20, 300, 36), 28);
    view->lbBook = ui::TextNode("Book", node, ui::At(0.5f, 0, 0, 18, 300, 30), 22);
    return view;
  };
  pad->lowBet = bettingView("LowBet", -360);
  pad->highBet = bettingView("HighBet", 360);

  // The bet panel: three chips, then the low and high buttons.
  platform::GameObject* panelNode = ui::Node("MyBet", body, ui::At(0.5f, 0, 0, 90, 900, 160));
  auto* panel = panelNode->AddComponent<HighLowMyBet>();
  pad->myBetPanel = panel;
  panel->currentGoldLabel = ui::TextNode("CurrentGold", panelNode, ui::At(0.5f, 1, 0, -20, 300, 36), 28);
  for (int i = 0; i < 3; ++i) {
    auto* chip = ui::ButtonNode("Chip" + std::to_string(i), panelNode, ui::At(0.5f, 0.5f, -150.0f + 150 * i, -20, 120, 80),
                                "hl_chip_" + std::to_string(i));
    panel->betButtonIndex.push_back(i);
    panel->betLabelList.emplace_back(ui::TextNode("Value", chip->gameObject(), ui::Fill(), 22));
    chip->onClick.Add([panel, i] { panel->OnClick(static_cast<std::size_t>(i)); });
    pad->betButtons.emplace_back(chip);
  }
  auto* low = ui::ButtonNode("Low", body, ui::At(0.5f, 0.5f, -360, -60, 220, 90), "hl_btn_low");
  auto* high = ui::ButtonNode("High", body, ui::At(0.5f, 0.5f, 360, -60, 220, 90), "hl_btn_high");
  low->onClick.Add([panel] { panel->OnBetting(1); });
  high->onClick.Add([panel] { panel->OnBetting(2); });
  pad->lowBtn = low;
  pad->highBtn = high;
  pad->betButtons.emplace_back(low);
  pad->betButtons.emplace_back(high);
  panel->setButtons = [pad](bool enable) { pad->SetBtns(enable); };
  panel->setSideButton = [pad](std::int32_t betType) { pad->SetSide(betType); };

  platform::GameObject* sound = ui::Node("Sound", body, ui::At(1, 1, -60, -40, 64, 64));
  pad->soundManager = sound->AddComponent<HighLowSoundManager>();
  pad->soundManager->bgmSource = sound->AddComponent<platform::AudioSource>();
  pad->soundManager->bgmSource->volume = 0;
  auto* soundManager = pad->soundManager.get();
  auto* onButton = ui::ButtonNode("On", sound, ui::Fill(), "btn_sound_on");
  auto* offButton = ui::ButtonNode("Off", sound, ui::Fill(), "btn_sound_off");
  onButton->onClick.Add([soundManager] { soundManager->OnOff(false); });
  offButton->onClick.Add([soundManager] { soundManager->OnOff(true); });
  pad->soundManager->onButton = onButton->gameObject();
  pad->soundManager->offButton = offButton->gameObject();
  pad->Bind(*main);
  return root;
}

}  // namespace HighLow
