/*
 * Takes the dice table through the steps of a round and handles the messages that feed it. Bind
 * ties step numbers to handlers, and each handler records its step before it touches the chips,
 * the counter or the main object. A table state message plays ADGameStateAction, which rebuilds
 * seats and chips in mid-round. The two sides share clearCount: the handlers that clean the table
 * raise it, and the action gives up its wait when it has changed. Managers are looked up at each
 * use, and work for one that isn't found is skipped.
 */
#include "games/animaldice/ADGameStep.h"

#include "comm/socket/SubGameSocket.h"
#include "core/ResourcePool.h"
#include "games/animaldice/ADBettingTimeCounter.h"
#include "games/animaldice/ADChipBetting.h"
#include "games/animaldice/ADResult.h"
#include "games/animaldice/AnimalDiceGameMain.h"
#include "games/animaldice/chips/ADChipEntities.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CC.h"
#include "shell/ui/UiBuild.h"
#include "table/GamePlayer.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"

namespace {

ADChipBettingManager* Betting() { return ADChipBettingManager::Find(); }

}  // namespace

// ---- Steps -------------------------------------------------------------------------------

void AnimalDiceStep::Bind(Table& t) {
  t.Step(static_cast<int>(eAD_STEP::IS_START), &AnimalDiceStep::ADStart);
  t.Step(static_cast<int>(eAD_STEP::_IS_AD_SHUFFLE), &AnimalDiceStep::ADShuffle);
  t.Step(static_cast<int>(eAD_STEP::_IS_AD_SHUFFLE_END), &AnimalDiceStep::ADShuffleEnd);
  t.Step(static_cast<int>(eAD_STEP::_IS_AD_BET), &AnimalDiceStep::BetStart);
  t.Step(static_cast<int>(eAD_STEP::_IS_AD_DISPLAY), &AnimalDiceStep::DisplayOnGoing);
  t.Step(static_cast<int>(eAD_STEP::_IS_AD_DISPLAY_WAIT), &AnimalDiceStep::DisplayOnWait);
  t.Step(static_cast<int>(eAD_STEP::_IS_AD_OPEN_DICE), &AnimalDiceStep::DiceOpen);
  t.Step(static_cast<int>(eAD_STEP::_IS_AD_OPEN_DICE_END), &AnimalDiceStep::DiceOpenEnd);
  t.Step(static_cast<int>(eAD_STEP::_IS_AD_RESULT_END), &AnimalDiceStep::ResultEnd);
  t.Step(static_cast<int>(eAD_STEP::_IS_AD_CLEAR), &AnimalDiceStep::ADClear);
  t.Step(static_cast<int>(eAD_STEP::IS_GAME_END), &AnimalDiceStep::GameEnd);
  t.Step(static_cast<int>(eAD_STEP::IS_GAME_END_END), &AnimalDiceStep::GameEndEnd);
}

// Called first in every step handler, so STEP already names the new step while the rest of the
// handler runs.
void AnimalDiceStep::Enter(eAD_STEP step) { ADGameStepHandle::STEP = static_cast<int>(step); }

void AnimalDiceStep::ADStart(float) {
  Enter(eAD_STEP::IS_START);
  if (ADGameMain* main = ADGameMain::Find()) {
    main->HandleBackgroundMusicWithDelay(0.5f, 1.0f);
    main->bJoinMiddleOfGame = false;
  }
  if (ADChipBettingManager* betting = Betting()) {
    // The flag is held for 0.6 s from the start of the round. The callback finds the manager anew,
    // because the one seen here may be gone by then.
    betting->bDestroyChipImmediately = true;
    platform::StartChain(this).Wait(0.6f).Call([] {
      if (ADChipBettingManager* b = Betting()) b->bDestroyChipImmediately = false;
    });
  }
}

void AnimalDiceStep::ADShuffle(float) { Enter(eAD_STEP::_IS_AD_SHUFFLE); }

void AnimalDiceStep::ADShuffleEnd(float) {
  Enter(eAD_STEP::_IS_AD_SHUFFLE_END);
  // Raised so that a state action still waiting for chip values stops, instead of laying old chips
  // on the table cleared here. ADClear does the same.
  ++clearCount;
  ADResultGoldText::ReturnAll();
  if (ADGameMain* main = ADGameMain::Find()) main->ClearAll();
}

void AnimalDiceStep::BetStart(float) {
  Enter(eAD_STEP::_IS_AD_BET);
  if (ADChipBettingManager* betting = Betting()) betting->DisableDestroyingChipSystem();
  ADSpineMultiplierEffectItem::ReturnAll();
}

void AnimalDiceStep::DisplayOnGoing(float) { Enter(eAD_STEP::_IS_AD_DISPLAY); }
void AnimalDiceStep::DisplayOnWait(float) { Enter(eAD_STEP::_IS_AD_DISPLAY_WAIT); }

// The boards and both betting flags change together. bHasBoardEnabledFromSec is left alone: while
// it is set, a late tick in OnSeconds can't switch the boards on again.
void AnimalDiceStep::DiceOpen(float) {
  Enter(eAD_STEP::_IS_AD_OPEN_DICE);
  if (ADChipBettingManager* betting = Betting()) {
    betting->SetEnableBettingBoards(false);
    betting->bIsBettingTime = false;
    betting->bIsBettingRoutineOff = true;
  }
}

void AnimalDiceStep::DiceOpenEnd(float) {
  Enter(eAD_STEP::_IS_AD_OPEN_DICE_END);
  if (ADBettingTimeCounter* counter = ADBettingTimeCounter::Find()) counter->TurnOffWithAlpha(0.5f);
}

void AnimalDiceStep::ResultEnd(float) { Enter(eAD_STEP::_IS_AD_RESULT_END); }

void AnimalDiceStep::ADClear(float) {
  Enter(eAD_STEP::_IS_AD_CLEAR);
  ++clearCount;
  ADResultGoldText::ReturnAll();
  if (ADGameMain* main = ADGameMain::Find()) main->ClearAll();
}

void AnimalDiceStep::GameEnd(float) { Enter(eAD_STEP::IS_GAME_END); }
void AnimalDiceStep::GameEndEnd(float) { Enter(eAD_STEP::IS_GAME_END_END); }

// ---- Re-entry ---------------------------------------------------------------------------------

ADGameStateAction::ADGameStateAction(std::vector<st42_STATE_PLAYER> userStates,
                                     std::vector<st42_TABLE_PART> tableParts, std::int32_t currentGameIndex)
    : _tableParts(std::move(tableParts)), _userStates(std::move(userStates)), _currentGameIndex(currentGameIndex) {}

// Restores the table in two stages: the seats at once, the chips as soon as their values are
// known. A seat or place that can't be matched is logged and passed over, so one bad entry doesn't
// cost the others.
platform::Routine ADGameStateAction::ActionRoutine() {
  if (ADChipBettingManager* betting = Betting()) betting->currentGameIndex = _currentGameIndex;
  ADGameMain* main = ADGameMain::Find();
  for (const st42_STATE_PLAYER& state : _userStates) {
    const int serial = state.stUSER.nSERIAL;
    GamePlayer* view =
        ResourcePool::Instance() ? ResourcePool::Find<GamePlayer>([serial](GamePlayer* p) { return p->roomSerial == serial; })
                                 : nullptr;
    if (!view) {
      platform::Log::Warning("animal dice: the table state names serial " + std::to_string(serial) +
                             ", which no seat view shows; skipped");
      continue;
    }
    // The seat comes back in gap mode, with the nickname off and the gap starting from 0.
    if (platform::Text* nick = view->lbNickname.get()) {
      nick->gameObject()->SetActive(false);
      nick->SetAlpha(0);
    }
    if (main) main->SetPlayerGapMoney(view, 0);
  }

  // The chips wait for the room's chip values; a clean-up of the table in the
  // meantime ends the wait, since these chips belong to the round it cleared.
  const unsigned clears = AnimalDiceStep::clearCount;
  // ValueOf gives -1 while a value is unknown; the first betting button is checked on behalf of
  // them all.
  const auto valuesKnown = [] {
    const ADAnteDependSetting* ante = ADAnteDependSetting::Find();
    return ante && ante->ValueOf(eAD_BUTTONLIST::_BTN_BETTING_1) != -1;
  };
  // With the values already there the chips go down in the same frame. Otherwise this looks once a
  // frame, with no time limit of its own.
  while (!valuesKnown()) {
    if (AnimalDiceStep::clearCount != clears) co_return;
    co_await platform::NextFrame{};
  }

  // Looked up again, since the pointer from before the wait may no longer be valid.
  ADChipBettingManager* betting = Betting();
  ADChipSpawner* spawner = ADChipSpawner::Find();
  if (betting) {
    for (const st42_TABLE_PART& part : _tableParts) {
      const auto place = static_cast<eADBetPlace>(part.nTABLEPOS);
      if (!betting->HasBetPlace(place)) {
        platform::Log::Warning("animal dice: the table state names place " + std::to_string(part.nTABLEPOS) +
                               ", which the board lacks; skipped");
        continue;
      }
      if (spawner) {
        // The chips are made from the place's total bet, not from the own share of it. Chips the
        // spawner drops are added up over all buttons, so that the place gets one report.
        std::int64_t dropped = 0;
        for (const auto& [button, count] : betting->GetChipsFromMoney(part.stTOTALBETMONEY.ToInt64()))
          if (count > 0) dropped += spawner->SpawnChipsToRandomSpawnPos(button, place, count);
        ADChipSpawner::WarnDropped("R_42_GAMESTATE", part.stTOTALBETMONEY.ToInt64(), place, dropped);
      }
      // Stands outside the spawner test, so the own bet is restored even when no chips can be
      // shown.
      betting->SetMyBettingMoney(place, part.stMYBETMONEY.ToInt64());
    }
  }
  co_await platform::NextFrame{};
}

// ---- Handlers ---------------------------------------------------------------------------------

void ADGameStart::Func() { (void)wire::TryRead<R_42_GAMESTART>(SubGameSocket::m_bytebuffer); }

void ADReceivedError::Func() { (void)wire::TryRead<R_42_ERROR>(SubGameSocket::m_bytebuffer); }

void ADGameState::Func() {
  // A message that can't be read gives an empty result and is dropped whole, so the action never
  // starts from a half-read state.
  auto pk = wire::TryRead<R_42_GAMESTATE>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  Kelvane::ActionPlayer::Play(std::make_shared<ADGameStateAction>(std::move(pk->lUSERSTATE), std::move(pk->lPART),
                                                                  AnimalDice::GameIndex32(pk->stGAME_IDX)));
}

void ADBetStart::Func() {
  const auto pk = wire::TryRead<R_42_BETSTART>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  // Sets the number only; the boards are opened by the ticks in OnSeconds.
  if (ADBettingTimeCounter* counter = ADBettingTimeCounter::Find()) counter->SetNumber(pk->nSEC);
}

void ADReceiveTimer::Func() {
  const auto pk = wire::TryRead<R_42_SEC>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  OnSeconds(pk->nSEC);
}

void ADReceiveTimer::OnSeconds(int n) {
  ADBettingTimeCounter* counter = ADBettingTimeCounter::Find();
  // Any alpha other than 1 counts as off, so a counter caught in the middle of its fade-out is
  // brought back too.
  if (counter && counter->timerText && counter->timerText->color.a != 1) counter->TurnOnWithAlpha();
  ADChipBettingManager* betting = Betting();
  // The flag limits this to the first tick from 15 down to 1. With ticks 17, 16, 15, 14 the boards
  // go on at 15 and 14 changes nothing; if the first tick seen is 7, they go on at 7. A tick of 0
  // doesn't open them.
  if (n >= 1 && n <= 15 && betting && !betting->bHasBoardEnabledFromSec) {
    betting->SetEnableBettingBoards(true);
    betting->bHasBoardEnabledFromSec = true;
  }
  if (n >= 1 && n <= 3) table::PlayEffect("AD_3SecAlarm", 1.0f);
  // Back from the background often enough that fades may have been left
  // half done: the marks, highlights and seat photos are set straight.
  ADGameMain* main = ADGameMain::Find();
  if (main && main->pausedTime >= 4) {
    ADSpineMultiplierEffectItem::ReturnAll();
    if (betting) betting->DisableAllBettingBoardHighlight();
    if (ResourcePool::Instance())
      for (GamePlayer* view : ResourcePool::GetAll<GamePlayer>([](GamePlayer* p) {
             // Passes over inactive views and those with serial -1, which hold no player.
             return p->gameObject()->activeInHierarchy() && p->roomSerial != -1;
           }))
        if (platform::RawImage* photo = view->userPhoto.get(); photo && photo->color.a != 1)
          CC::AlphaTween(photo, 1.0f, TimeContainer(0.01f));
    // Back to 0 so that the repair runs once and not on every later tick.
    main->pausedTime = 0;
  }
  if (counter) counter->SetNumber(n);
}
