/*
 * Ties the dice table's chip systems to the life of the scene: Start creates and enables them, and
 * OnDestroy disables them and empties the entity world they share. In between, time spent in the
 * background is credited to the packet manager's ping counter, and ClearAll resets the stores for
 * a new game. The remaining methods are helpers for the money labels, the all-in effect and
 * switching single systems on or off.
 */
#include "games/animaldice/AnimalDiceGameMain.h"

#include <cmath>

#include "comm/tracker/PacketStacker.h"
#include "core/Config.h"
#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "core/TimeContainer.h"
#include "core/cGlobalInfos.h"
#include "dispatch/PacketManager.h"
#include "dispatch/tracker/PacketTracker.h"
#include "games/animaldice/ADChipBetting.h"
#include "games/animaldice/AnimalDiceHistory.h"
#include "games/animaldice/AnimalDiceSeats.h"
#include "games/animaldice/chips/ADChipSystems.h"
#include "games/animaldice/chips/ADResultPartInfoStoring.h"
#include "core/ResourcePool.h"
#include "table/GameUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Audio.h"
#include "platform/media/Entities.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "shell/screen/cScreenMgr.h"
#include "shell/sound/Sound.h"
#include "shell/text/StringTables.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "wire/room/CommonIdReplies.h"
#include "wire/room/PingMessages.h"

// Turns the container's out_of_range exception into null, so callers can test a pointer when no
// table is registered.
ADGameMain* ADGameMain::Find() {
  try {
    return ResourceContainer::Get<ADGameMain>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

void ADGameMain::Start() {
  ResourceItemBase::Start();
  // The systems are set up before the replay coroutine below can be started.
  CreateSystems();
  SetupScreenCut();
  // The own serial is copied only when a room entry reply is stored. SetPlayerHaveMoney compares
  // against it to recognise the own player.
  if (const auto& ok = cGlobalInfos::_g_pacIntoRoomOK_ID) mySerial = ok->nSERIAL;
  // The packet manager already prepared a replay when the scene woke; the
  // recorded packets start only when a developer replay is running.
  if (PacketTracker::IsExistsAndEnableToIssue(true))
    if (PacketTracker* tracker = PacketTracker::Instance())
      StartCoroutine(tracker->IssuePackets(EGAMELIST::GAME42_ANIMALDICE));
  if (StringTableManager* tables = StringTableManager::Instance())
    tables->ChangeLanguage(Config::getInt(CONFIGIDX::LANGUAGE) == 1 ? ELANGUAGE::INDIA : ELANGUAGE::ENGLISH);
}

void ADGameMain::CreateSystems() {
  // The systems belong to the default world, which outlives the scene: a
  // second visit takes the same systems and enables them again.
  platform::World* world = platform::World::DefaultGameObjectInjectionWorld();
  movementSystem = world->GetOrCreateSystem<ADChipMovementSystem>();
  markSystem = world->GetOrCreateSystem<ADChipMarkSystem>();
  spriteModifyingSystem = world->GetOrCreateSystem<ADChipModifyingSpriteSystem>();
  destroySystem = world->GetOrCreateSystem<ADChipDestroySystem>();
  platform::SimulationSystemGroup* group = world->simulationGroup();
  for (platform::SystemBase* s : std::initializer_list<platform::SystemBase*>{movementSystem, markSystem,
                                                                             spriteModifyingSystem, destroySystem}) {
    s->Enabled = true;
    group->AddSystemToUpdateList(s);
  }
}

void ADGameMain::SetupScreenCut() {
  cScreenMgr* screen = cScreenMgr::self.get();
  platform::Camera* cam = RootCam.get();
  // The height test also guards the division below against zero.
  if (!screen || !cam || platform::Screen::height() <= 0) return;
  // Both sides are cast because integer division would cut 1024 by 768 down to 1 instead of about
  // 1.33. A ratio equal to the cut already counts as narrow.
  const float ratio = static_cast<float>(platform::Screen::width()) / static_cast<float>(platform::Screen::height());
  if (screen->screenPadRatioCut >= ratio) cam->orthographicSize = kNarrowScreenSize;
}

void ADGameMain::OnDestroy() {
  // The systems are stopped before their entities go. They outlive this scene, so they would
  // otherwise stay enabled after it.
  for (platform::SystemBase* s : std::initializer_list<platform::SystemBase*>{movementSystem, markSystem,
                                                                             spriteModifyingSystem, destroySystem})
    if (s) s->Enabled = false;
  // The world is asked for only once it is known to exist. DestroyAllEntities then clears
  // everything in it, not just the chips.
  if (!platform::World::DefaultWorldExists()) return;
  platform::EntityManager& entities = platform::World::DefaultGameObjectInjectionWorld()->EntityManager();
  if (entities.EntityCount() > 0) entities.DestroyAllEntities();
}

// ---- Keep-alive across the background ------------------------------------------------

void ADGameMain::OnApplicationPause(bool paused) {
  // Going away only notes the start time; the gap is added on return, either here or in
  // OnApplicationFocus, whichever comes first.
  if (paused) {
    pausedTime += 1;
    bIsPaused = true;
    backgroundTime = platform::Time::realtimeSinceStartup();
    focusTime = static_cast<float>(backgroundTime);
    return;
  }
  AddBackgroundGap();
}

void ADGameMain::OnApplicationFocus(bool focused) {
  if (!focused) {
    bIsFocused = false;
    return;
  }
  // A repeated focus event ends here, so each regained focus sends one ping. The gap is added
  // before that ping goes out.
  if (bIsFocused) return;
  AddBackgroundGap();
  S_ID_PING{}.send();
  bIsFocused = true;
}

void ADGameMain::AddBackgroundGap() {
  // Only time really spent away counts towards the room's silence limit: a
  // focus change with no pause before it adds nothing.
  if (!bIsPaused) return;
  // Clearing the flag makes the gap count once even though resume and focus both call this. Paused
  // at 100 and back at 130, the first call adds 30 and the second returns early.
  bIsPaused = false;
  const double away = platform::Time::realtimeSinceStartup() - backgroundTime;
  // The clamp to zero keeps a negative difference from lowering the counter.
  if (PacketManager* packets = PacketManager::Instance())
    packets->pingReqCheck += static_cast<float>(std::max(0.0, away));
}

// ---- Table-wide operations -----------------------------------------------------------

void ADGameMain::ClearAll() {
  // Each store is looked up on its own and skipped when absent, so one missing object does not
  // stop the others from being reset.
  if (ADResultPartInfoStoring* store = ADResultPartInfoStoring::Find()) store->ResetForNewGame();
  if (ADChipBettingManager* betting = ADChipBettingManager::Find()) betting->ClearForNewGame();
  if (ADHistoryPopup* history = ADHistoryPopup::Find()) history->ResetCurrentDiceValue();
  HandleBackgroundMusicWithDelay(0.5f, 1.0f);
}

void ADGameMain::HandleBackgroundMusicWithDelay(float volume, float time) {
  Sound* sound = Sound::Instance();
  platform::AudioSource* music = sound ? sound->asBG.get() : nullptr;
  if (!music || music->volume == volume) return;
  // A fade still running in this list is cleared first, so two tweens do not pull the volume in
  // different directions. The new fade joins the same list for the next call to clear.
  TimeContainer::ContainClear(kMusicList, false);
  CC::VolumeTween(music, volume, TimeContainer(kMusicList, time, false));
}

// Hides the gap label and writes no amount. An alpha of 0 means it is already hidden, and its
// coroutines are stopped before it is made transparent and deactivated.
void ADGameMain::SetPlayerGapMoney(GamePlayer* player, std::int64_t) {
  platform::Text* gap = player ? player->lbGab.get() : nullptr;
  if (!gap || gap->color.a == 0) return;
  gap->StopAllCoroutines();
  gap->SetAlpha(0);
  gap->gameObject()->SetActive(false);
}

// Sets the final amount at once, without counting up to it. For the own player the separate info
// tag is updated too, so both displays agree.
void ADGameMain::SetPlayerHaveMoney(GamePlayer* player, std::int64_t, std::int64_t EndHave) {
  if (!player) return;
  if (player->roomSerial == mySerial)
    if (ADMyInfoTag* info = ADMyInfoTag::Find()) info->SetHave(EndHave);
  player->SetHave(EndHave);
}

void ADGameMain::GapNumberTween(GamePlayer* player, std::int64_t start, std::int64_t end, float) {
  platform::Text* gap = player ? player->lbGab.get() : nullptr;
  if (!gap) return;
  // The count runs for 0.5 seconds whatever duration the caller passes.
  CC::NumberTween(gap, start, end, [](std::int64_t v) { return NumberUtil::ToNumberString(v); }, TimeContainer(0.5f));
}

void ADGameMain::PlayAllInEffect(int playerIndex, bool bStaying, bool) {
  // Every lookup is checked before the pop, so no pooled item is taken when the seat or the
  // betting manager is missing.
  if (!animaldice::SeatViewAt(playerIndex)) return;
  GameUserPosition* anchor = GameUserPosition::At(playerIndex);
  platform::Transform* seat = anchor ? anchor->userPos.get() : nullptr;
  ADChipBettingManager* betting = ADChipBettingManager::Find();
  if (!seat || !betting) return;
  const platform::Vector3 at = seat->position();
  auto* item = ResourcePool::Pop<ADAllInSpineEffectItem>(EffectData(betting->AllInSpine, "start", 6.0f, "ADAllIn"));
  if (!item) return;
  // The effect is offset from the seat and put at a fixed depth: a seat at (10, 20) places it at
  // (6, 25, 100).
  item->transform()->SetPosition({at.x - 4, at.y + 5, 100});
  item->SetSortingLayer("WorldForward", 5057);
  if (bStaying)
    item->PlaySpineStaying();
  else
    item->Play();
}

void ADGameMain::EnableMarkSystem(bool bEnable) {
  // The setting holds until the next call, or until CreateSystems enables the system again or
  // OnDestroy disables it. The two switches below work the same way.
  if (markSystem) markSystem->Enabled = bEnable;
}

void ADGameMain::EnableSpriteModifySystem(bool bEnable) {
  if (spriteModifyingSystem) spriteModifyingSystem->Enabled = bEnable;
}

void ADGameMain::EnableDestroySystem(bool bEnable) {
  if (destroySystem) destroySystem->Enabled = bEnable;
}
