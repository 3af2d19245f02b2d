/*
 * Adds tools to the animal dice scene that bet on random places, spawn chips, play betting sounds
 * and try out canvas sorting. Most of them are started by named messages, and the bind function at
 * the end hangs them into the scene's setup. The two automatic betters share one switch: a press
 * flips bIsAuto and, when it goes on, starts a coroutine that ends by itself once it finds the
 * flag off. Coroutines look the manager up again after a wait, since it may be gone by then.
 */
#include "games/animaldice/devtools/ADTestTools.h"

#include <stdexcept>

#include "core/ResourceContainer.h"
#include "games/animaldice/ADBettingTimeCounter.h"
#include "games/animaldice/ADChipBetting.h"
#include "games/animaldice/AnimalDiceSeats.h"
#include "games/animaldice/chips/ADChipEntities.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "shell/effects/Rotation.h"
#include "shell/sound/Sound.h"
#include "shell/ui/UGUIUtil.h"
#include "table/GamePlayer.h"
#include "table/TableScene.h"
#include "table/widgets/GamePanelGiftQuest.h"
#include "wire/room/CommonMessages.h"

using platform::Vector3;

namespace {

ADBettingBoardTag* BoardById(const std::string& boardId) {
  try {
    // Get throws for an id that is not registered; callers test for null instead.
    return ResourceContainer::Get<ADBettingBoardTag>(boardId);
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

// A random place of the manager's place list; none when the list is empty.
std::optional<eADBetPlace> RandomPlace(const ADChipBettingManager& manager) {
  const auto& places = manager.betPlaceSizeList;
  if (places.empty()) return std::nullopt;
  // The upper bound is exclusive, so the index stays below the size of the list.
  return places[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(places.size())))].betPlace;
}

// The first chip kind: a random whole number in [22, 23).
eAD_BUTTONLIST FirstChipKind() {
  // With the upper bound left out, the range holds a single number, so the result is always 22,
  // the first kind.
  return static_cast<eAD_BUTTONLIST>(platform::Random::Range(static_cast<int>(eAD_BUTTONLIST::_BTN_BETTING_1),
                                                             static_cast<int>(eAD_BUTTONLIST::_BTN_BETTING_2)));
}

constexpr std::int64_t kTestBet = 1000;

}  // namespace

// ---- The auto switch --------------------------------------------------------------------

void ADAutoSwitchBase::ShowPictures(bool on) {
  // The pictures are read by fixed index up to 3, so a shorter list is refused before any access.
  if (autoPrepSprite.size() < 4)
    throw std::logic_error("animal dice auto button: four pictures are needed, " +
                           std::to_string(autoPrepSprite.size()) + " are set");
  // Pictures come in pairs of button and rotating part: off uses 0 and 1, on uses 2 and 3.
  const std::size_t first = on ? 2 : 0;
  if (platform::Image* a = autoAImage.get()) a->sprite = autoPrepSprite[first];
  if (platform::Image* r = autoRotateImage.get()) r->sprite = autoPrepSprite[first + 1];
  if (Rotation* spin = rotationScript.get()) spin->SetLoop(on);
}

// Takes a plain function pointer, so each tool passes a lambda without captures that casts the
// base back to its own class and makes its own routine.
void ADAutoSwitchBase::Toggle(platform::Routine (*make)(ADAutoSwitchBase&)) {
  bIsAuto = !bIsAuto;
  if (bIsAuto) {
    // After a quick off and on, the earlier routine may still be in its wait and would find the
    // flag on again. Stopping it keeps two routines from betting side by side.
    if (autoRoutine) StopCoroutine(autoRoutine);
    autoRoutine = StartCoroutine(make(*this));
  }
  // Off: the running routine ends at its next check of the switch.
  ShowPictures(bIsAuto);
}

// ---- ADClientAuto -----------------------------------------------------------------------

void ADClientAuto::Awake() {
  RegisterMessage("OnAutoButtonClick", [this] { OnAutoButtonClick(); });
  RegisterMessage("StartReqTabRoutine", [this] { StartReqTabRoutine(1); });
  RegisterMessage("SendAuto", [this] { SendAuto(); });
}

void ADClientAuto::OnAutoButtonClick() {
  Toggle([](ADAutoSwitchBase& self) {
    auto& me = static_cast<ADClientAuto&>(self);
    return me.StartAutoRoutine(1, me.minBettingInterval);
  });
}

platform::Routine ADClientAuto::StartAutoRoutine(int iterationCount, float bettingMinInterval) {
  co_await platform::NextFrame();
  while (bIsAuto) {
    ADChipBettingManager* manager = ADChipBettingManager::Find();
    const std::optional<eADBetPlace> place = manager ? RandomPlace(*manager) : std::nullopt;
    const eAD_BUTTONLIST kind = FirstChipKind();
    // The place is drawn before this wait and used after it. The manager pointer is not carried
    // over, because the object may be gone when the routine resumes.
    co_await platform::WaitForSeconds{platform::Random::Range(bettingMinInterval, maxBettingInterval)};
    // The bets of this turn go out even when the switch went off during the wait.
    manager = ADChipBettingManager::Find();
    if (manager && place) {
      const std::string boardId = animaldice::BoardId(*place);
      for (int i = 0; i < iterationCount; ++i) {
        // OnBetting receives only the board id, so the chip kind has to be set on the manager
        // first. This changes the manager's selected button.
        manager->currentButtonIndex = kind;
        manager->OnBetting(boardId);
      }
    }
    co_await platform::NextFrame();
  }
}

// Uses the same flag and routine handle as the automatic betting. When that is running, this call
// switches it off and starts nothing.
void ADClientAuto::StartReqTabRoutine(int iterationCount) {
  bIsAuto = !bIsAuto;
  if (bIsAuto) {
    if (autoRoutine) StopCoroutine(autoRoutine);
    autoRoutine = StartCoroutine(StartReqTabAutoRoutine(iterationCount));
  }
  ShowPictures(bIsAuto);
}

platform::Routine ADClientAuto::StartReqTabAutoRoutine(int) {
  co_await platform::NextFrame();
  while (bIsAuto) {
    (void)GamePanelGiftQuest::Find();
    co_await platform::WaitForSeconds{platform::Random::Range(minBettingInterval, maxBettingInterval)};
  }
}

void ADClientAuto::SendAuto() {
  S_97_REQ_AUTOSET pk;
  // The state sent is 0 however the switch stands; bIsAuto is neither read nor changed here.
  pk.nAUTOSTATE = 0;
  pk.send();
}

// ---- ADTest_2 ---------------------------------------------------------------------------

void ADTest_2::Awake() {
  RegisterMessage("ChipSetting", [this] { ChipSetting(); });
  RegisterMessage("DisableBettingLabel", [this] { DisableBettingLabel(); });
  RegisterMessage("OnAutoButtonClick", [this] { OnAutoButtonClick(); });
  // Passes the opposite of the current flag, so the same message starts and stops the sounds.
  RegisterMessage("StartSoundPlayRoutine", [this] { StartSoundPlayRoutine(!bIsSoundRoutineOn); });
  RegisterMessage("StartSoundForcefully", [this] { StartSoundForcefully(); });
}

void ADTest_2::ChipSetting() {
  ADAnteDependSetting* ante = ADAnteDependSetting::Find();
  ADChipSpawner* spawner = ADChipSpawner::Find();
  if (!ante || !spawner) {
    platform::Log::Error("animal dice chip setting: the scene has no chip settings or spawner");
    return;
  }
  for (std::size_t i = 0; i < ante->smallChipSprites.size(); ++i) {
    // Keys are 22 plus the sprite's index, so four sprites check 22 to 25. One stored template is
    // enough to refuse the call, and this happens before any value is changed.
    if (spawner->chipStoredTemplates.count(static_cast<eAD_BUTTONLIST>(22 + static_cast<int>(i)))) {
      // The room's chip values (or an earlier call) made the templates already.
      platform::Log::Error("animal dice chip setting: the chip templates are already stored; nothing changed");
      return;
    }
  }
  ante->SetSmallChipAndButtons({1000, 2000, 10000, 20000});
  spawner->BuildChipTemplates(ante->smallChipSprites);
}

// Returns the board whenever it exists, even if no chip could be spawned. Null means only that the
// id is unknown.
ADBettingBoardTag* ADTest_2::SpawnOneChip(const std::string& boardId) {
  ADChipBettingManager* manager = ADChipBettingManager::Find();
  ADChipSpawner* spawner = ADChipSpawner::Find();
  ADBettingBoardTag* board = BoardById(boardId);
  if (!manager || !spawner || !board) return board;
  const eAD_BUTTONLIST kind = manager->currentButtonIndex;
  // When the selected button is not a chip kind, the chip starts from the button at position 4.
  const int position = animaldice::IsChipKind(kind) ? animaldice::ButtonPosition(kind) : 4;
  platform::Button* button = manager->bettingChipButtons[static_cast<std::size_t>(position)].get();
  // Without a button at that position the chip starts from the zero point.
  const Vector3 from = button ? button->transform()->position() : Vector3::zero();
  spawner->SpawnChipsToSpawnPos(from, manager->GetTablePositionFromBetPlace(board->bettingPlace), kind,
                                board->bettingPlace, -1, -1);
  return board;
}

void ADTest_2::OnBetting(const std::string& boardId) {
  // The board's place leads to the overload that sets the own money to kTestBet, whichever chip
  // kind was spawned.
  if (ADBettingBoardTag* board = SpawnOneChip(boardId)) OnBetting(board->bettingPlace);
}

// Spawns the chip only; the own betting money stays as it is.
void ADTest_2::OnBettingForAuto(const std::string& boardId) { SpawnOneChip(boardId); }

void ADTest_2::OnBetting(eADBetPlace betPlace) {
  if (ADChipBettingManager* manager = ADChipBettingManager::Find()) manager->SetMyBettingMoney(betPlace, kTestBet);
}

void ADTest_2::OnBettingForAuto(eADBetPlace betPlace) {
  if (ADChipBettingManager* manager = ADChipBettingManager::Find()) (void)manager->GetBetBoard(betPlace);
}

void ADTest_2::DisableBettingLabel() {
  ADChipBettingManager* manager = ADChipBettingManager::Find();
  if (!manager) return;
  manager->bDestroyingChipEntities = true;
  manager->DisableAllMyBettingMoneyLabel();
  manager->bDestroyingAllChipEntitiesWithAlpha = true;
  // The chip systems read the manager's flags each frame, so this one is held for 0.6 s and then
  // dropped. The Ref covers a manager that is destroyed in the meantime.
  platform::StartChain(this).Wait(0.6f).Call([ref = platform::Ref<ADChipBettingManager>(manager)] {
    if (ADChipBettingManager* m = ref.get()) m->bDestroyingAllChipEntitiesWithAlpha = false;
  });
}

void ADTest_2::OnAutoButtonClick() {
  Toggle([](ADAutoSwitchBase& self) {
    auto& me = static_cast<ADTest_2&>(self);
    return me.StartAutoRoutine(1, me.minBettingInterval);
  });
}

platform::Routine ADTest_2::StartAutoRoutine(int iterationCount, float bettingMinInterval) {
  co_await platform::NextFrame();
  while (bIsAuto) {
    // A switch turned off during this wait is noticed only at the loop's head, so the current turn
    // is still carried out.
    co_await platform::WaitForSeconds{platform::Random::Range(bettingMinInterval, maxBettingInterval)};
    ADChipBettingManager* manager = ADChipBettingManager::Find();
    ADBettingTimeCounter* counter = ADBettingTimeCounter::Find();
    for (int i = 0; manager && i < iterationCount; ++i) {
      // Counts attempts and not bets: it also rises when the countdown blocks the request or no
      // place is found.
      ++REGISTER_COUNT;
      const std::optional<eADBetPlace> place = RandomPlace(*manager);
      manager->currentButtonIndex = eAD_BUTTONLIST::_BTN_BETTING_1;
      // Outside the betting countdown nothing goes out.
      if (place && counter && counter->GetNumber() > 1) manager->Req_Betting(*place, eAD_BUTTONLIST::_BTN_BETTING_1);
    }
    co_await platform::NextFrame();
  }
}

void ADTest_2::StartSoundPlayRoutine(bool bEnable) {
  bIsSoundRoutineOn = bEnable;
  ADChipBettingManager* manager = ADChipBettingManager::Find();
  // The manager's betting-time flag follows the switch in both directions.
  if (manager) manager->bIsBettingTime = bEnable;
  // Switching off needs no stop call, because the routine checks the flag on each pass.
  if (!bEnable) return;
  // As in Toggle, an earlier routine still waiting would otherwise go on beside the new one.
  if (soundRoutine) StopCoroutine(soundRoutine);
  soundRoutine = StartCoroutine(SoundRoutine());
}

platform::Routine ADTest_2::SoundRoutine() {
  while (bIsSoundRoutineOn) {
    ADChipBettingManager* manager = ADChipBettingManager::Find();
    if (!manager) co_return;
    manager->PlayBettingSound(1, false);
    // This is far shorter than a frame at 60 per second, about 0.017 s, so the sound requests come
    // very densely.
    co_await platform::WaitForSeconds{0.004f};
    manager = ADChipBettingManager::Find();
    // The manager runs its own sound window; it ends with the manager.
    if (manager && manager->bIsSoundRoutineOff) manager->StartSoundWindow();
  }
}

void ADTest_2::StartSoundForcefully() {
  // Goes straight to the sound player, past the manager and its sound window.
  if (Sound* sound = Sound::Instance()) sound->EffPlay("e_chip3", 1);
}

// ---- ADTest_1 ---------------------------------------------------------------------------

void ADTest_1::Awake() {
  RegisterMessage("TestCanvasChange", [this] { TestCanvasChange(); });
  RegisterMessage("TestCanvasChange2", [this] { TestCanvasChange2(); });
  RegisterMessage("TestOnpress", [this] { TestOnpress(); });
}

void ADTest_1::OnPointerDown(platform::PointerEventData&) {
  if (platform::Image* image = tempImage.get()) image->color = platform::Color::red();
  tempDownBool = true;
}

void ADTest_1::Released() {
  if (platform::Image* image = tempImage.get()) image->color = platform::Color::blue();
  tempDownBool = false;
}

void ADTest_1::OnPointerUp(platform::PointerEventData&) { Released(); }

void ADTest_1::OnPointerExit(platform::PointerEventData&) {
  tempExitBool = true;
  // Leaving while pressed counts as a release. Leaving without a press, or after the release,
  // keeps the colour.
  if (tempDownBool) Released();
}

void ADTest_1::TestCanvasChange() {
  platform::Canvas* canvas = tempCanvas.get();
  if (!canvas) return;
  // A nested canvas follows its parent's sorting unless this is on, so the layer set next would
  // have no effect without it.
  canvas->overrideSorting = true;
  canvas->sortingLayerName = kSortingLayer;
}

void ADTest_1::TestCanvasChange2() {
  if (GamePlayer* seat = animaldice::SeatViewAt(0)) {
    // The argument true takes in inactive children as well, so parts switched on later are
    // transparent too.
    for (platform::Graphic* g : seat->gameObject()->GetComponentsInChildren<platform::Graphic>(true))
      UGUIUtil::SetAlpha(g, 0);
  }
  TestCanvasChange();
  if (platform::Canvas* canvas = tempCanvas.get()) canvas->sortingOrder = kSeatSortingOrder;
}

// ---- ADTestBettingAction ----------------------------------------------------------------

platform::Routine ADTestBettingAction::ActionRoutine() {
  ++testInt;
  // Waits one frame only when the raised count is -2, as when it starts from -3; otherwise the
  // routine ends without a pause. The co_await also makes this function a coroutine.
  if (testInt == -2) co_await platform::NextFrame();
}

TimeSequence ADTestBettingAction::GetAllTimeContainerList() {
  throw std::logic_error("ADTestBettingAction: GetAllTimeContainerList is not implemented");
}

// ---- Binding ----------------------------------------------------------------------------

void BindAnimalDiceDevTools(TableSceneParts& parts) {
  // The hook set before is moved into the new one and called first, so binding adds to the scene's
  // setup and does not replace it. The capture is made before the assignment, so the old hook is
  // taken over before it is overwritten.
  parts.extra = [extra = std::move(parts.extra)](TableScene& scene) {
    if (extra) extra(scene);
    platform::GameObject* tools = platform::GameObject::Create("ADTestTools", scene.world);
    auto* autoBet = tools->AddComponent<ADClientAuto>();
    auto* harness = tools->AddComponent<ADTest_2>();
    tools->AddComponent<ADTestDisableComponent>();
    // The auto button's pictures: off, off, on, on.
    const std::vector<std::string> pictures = {"ad_auto_off", "ad_auto_off_spin", "ad_auto_on", "ad_auto_on_spin"};
    // Both switches need the full set, since ShowPictures throws with fewer than four.
    autoBet->autoPrepSprite = pictures;
    harness->autoPrepSprite = pictures;
    platform::GameObject* pointer = platform::GameObject::Create("ADTest_1", scene.world);
    pointer->AddComponent<ADTest_1>();
  };
}
