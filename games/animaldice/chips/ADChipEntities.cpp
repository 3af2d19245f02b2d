/*
 * Bakes the chips' travel curve and creates the chips as entities: bets in flight, bets at rest
 * and payouts. A spawn takes the stored template of its chip kind, gives it the place's drawing
 * order, then stamps out copies, each with its own landing point, an ADChipTag and a handle to the
 * one shared curve. BuildChipTemplates has to run first: without templates the travelling spawns
 * make nothing and the spawn at rest throws. The tag holds what the chip systems later go by to
 * move, claim, fade and remove the chip. rangeX and rangeY are working values, refreshed from the
 * place size before a landing point is drawn.
 */
#include "games/animaldice/chips/ADChipEntities.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/ResourceContainer.h"
#include "games/animaldice/ADChipBetting.h"
#include "games/animaldice/AnimalDiceGameMain.h"
#include "games/animaldice/chips/ADResultPartInfoStoring.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "table/TableSupport.h"

using platform::Vector3;

// ---- SimpleAnimationBlob -----------------------------------------------------------

platform::BlobAssetReference<SimpleAnimationBlob> SimpleAnimationBlob::CreateBlob(
    const platform::AnimationCurve& curve) {
  SimpleAnimationBlob blob;
  const float length = curve.keys().empty() ? 0.0f : curve.keys().back().time;
  blob.KeyCount = 12;
  // A curve without length holds its first value.
  blob.InvLength = length > 0 ? 1.0f / length : 0.0f;
  // Dividing by 11 puts the first sample at time 0 and the twelfth exactly at the end; a curve of
  // length 2.2 is sampled every 0.2.
  for (int i = 0; i < 12; ++i) blob.Keys[static_cast<std::size_t>(i)] = curve.Evaluate(length * i / 11.0f);
  // Evaluate reads Keys[k + 1] with k up to 11, so index 12 has to exist.
  blob.Keys[12] = blob.Keys[11];
  return platform::CreateBlobAsset(blob);
}

// Keeps the fraction of t over the length: with length 2, t = 5 gives 2.5 and so 0.5. Because
// floor rounds down, negative times wrap too: t = -0.5 gives 0.75.
float SimpleAnimationBlob::CalculateNormalizedTime(float t) const {
  const float s = t * InvLength;
  return s - std::floor(s);
}

// Blends two neighbouring keys. On a curve of length 1, t = 0.3 gives s = 3.6, hence Keys[3] plus
// 0.6 of the step to Keys[4].
float SimpleAnimationBlob::Evaluate(float t) const {
  const float s = CalculateNormalizedTime(t) * KeyCount;
  int i = static_cast<int>(std::floor(s));
  if (i < 0) i = 0;
  // A tiny negative t can round to a normalised 1 and so to s = 12; the bound keeps Keys[k + 1]
  // inside the array.
  if (i > 11) i = 11;
  const auto k = static_cast<std::size_t>(i);
  return Keys[k] + (s - static_cast<float>(i)) * (Keys[k + 1] - Keys[k]);
}

float SimpleAnimationBlob::FixedEvaluate(float t) const {
  // The comparison is exact, so a travel has to end on exactly 1, as the movement system ensures
  // by capping its progress. A curve without length has InvLength 0 and therefore gives 1 here for
  // every t.
  if (CalculateNormalizedTime(t) == 0.0f) return 1.0f;
  return Evaluate(t);
}

// ---- ADChipSpawner -------------------------------------------------------------------

ADChipSpawner* ADChipSpawner::Find() {
  // Turns the container's exception into a null result that callers can test.
  try {
    return ResourceContainer::Get<ADChipSpawner>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

platform::EntityManager& ADChipSpawner::Entities() {
  return platform::World::DefaultGameObjectInjectionWorld()->EntityManager();
}

void ADChipSpawner::BuildChipTemplates(const std::vector<std::string>& sprites) {
  platform::GameObject* source = chipTemplate.get();
  if (!source) return;
  auto* authoring = source->GetComponent<platform::EntitySpriteAuthoring>();
  if (!authoring) authoring = source->AddComponent<platform::EntitySpriteAuthoring>();
  authoring->sortingLayer = kChipLayer;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    authoring->sprite = sprites[i];
    // The conversion belongs inside the loop: all kinds share one source object, and the next pass
    // overwrites its sprite. The third sprite, i = 2, becomes kind 24.
    chipStoredTemplates[static_cast<eAD_BUTTONLIST>(22 + static_cast<int>(i))] =
        platform::EntityTemplate::FromGameObject(*source);
  }
}

bool ADChipSpawner::HalfExtents(eAD_BettingPlaceSize size, float& x, float& y) {
  switch (size) {
    case eAD_BettingPlaceSize::BIG_BOARD: x = bigBoardX, y = bigBoardY; return true;
    case eAD_BettingPlaceSize::SMALL_UPLOW_BOARD: x = smallUpLowBoardX, y = smallUpLowBoardY; return true;
    case eAD_BettingPlaceSize::GAP_VERTICAL_BOARD: x = verticalBoardX, y = verticalBoardY; return true;
    case eAD_BettingPlaceSize::GAP_HORIZONTAL_BOARD: x = horizontalBoardX, y = horizontalBoardY; return true;
    // Counts as a known size with an empty rectangle, so chips of such a place land exactly on its
    // centre.
    case eAD_BettingPlaceSize::_PLACESIZE_MAX: x = 0, y = 0; return true;
  }
  return false;
}

// Puts the place's half extents into rangeX and rangeY. A size that HalfExtents does not know
// leaves the values of the previous place standing.
void ADChipSpawner::SetRangeOf(eADBetPlace place) {
  ADChipBettingManager* manager = ADChipBettingManager::Find();
  if (!manager) throw std::logic_error("ADChipSpawner: no betting manager for the place sizes");
  float x = rangeX, y = rangeY;
  if (HalfExtents(manager->CategorizeBetPlace(place), x, y)) rangeX = x, rangeY = y;
}

// The first spawn fixes the curve for all later chips: a change to the game main's Curve after
// that has no effect. Without a game main an ease-in-out from 0 to 1 is baked.
void ADChipSpawner::BakeCurveOnce() {
  if (uniqueBlob) return;
  ADGameMain* main = ADGameMain::Find();
  uniqueBlob = SimpleAnimationBlob::CreateBlob(main ? main->Curve : platform::AnimationCurve::EaseInOut(0, 0, 1, 1));
}

// Has to run before the copies are made, since they take the order from the template. The counter
// advances once per call, so the chips of one spawn share an order and the next spawn on the place
// gets another.
void ADChipSpawner::OrderTemplate(platform::EntityTemplate& t, eADBetPlace place) {
  ADChipBettingManager* manager = ADChipBettingManager::Find();
  if (!manager) return;
  if (auto* sprite = t.Get<platform::EntitySprite>()) sprite->sortingOrder = manager->GetDepthCount(place);
  manager->AddDepthCount(place);
}

// Counts every live chip tagged with the place, including payout chips and lost chips on their way
// to the dealer. 47 chips leave room for 3; payouts can take the count above 50, which gives 0 and
// not a negative room.
int ADChipSpawner::ChipRoomOn(eADBetPlace place) {
  int on = 0;
  Entities().ForEach<ADChipTag>([&](platform::Entity, ADChipTag& chip) {
    if (chip.bettingPlace == place) ++on;
  });
  return on >= kMaxChipsOnPlace ? 0 : kMaxChipsOnPlace - on;
}

void ADChipSpawner::WarnDropped(const char* message, std::int64_t amount, eADBetPlace place, std::int64_t dropped) {
  if (dropped <= 0) return;
  platform::Log::Warning(std::string("animal dice: ") + message + ": " + std::to_string(amount) + " on place " +
                         std::to_string(static_cast<int>(place)) + "; " + std::to_string(dropped) +
                         " chips past the place's " + std::to_string(kMaxChipsOnPlace) + " are not shown");
}

int ADChipSpawner::SpawnChipsToSpawnPos(Vector3 chipStartPos, Vector3 chipTargetPos, eAD_BUTTONLIST paramChipKind,
                                        eADBetPlace paramBettingPlace, int bettingCount, int winUserIndex) {
  if (bettingCount == 0 || chipStoredTemplates.empty()) return 0;
  return SpawnTravelling(chipStartPos, chipTargetPos, paramChipKind, paramBettingPlace, bettingCount, winUserIndex,
                         ChipRoomOn(paramBettingPlace));
}

// Makes the smaller of count and room and returns the rest: 8 chips with room for 5 make 5 and
// return 3. A result of 0 does not prove that chips were made, as it also comes back when the kind
// has no template.
int ADChipSpawner::SpawnTravelling(Vector3 chipStartPos, Vector3 chipTargetPos, eAD_BUTTONLIST paramChipKind,
                                   eADBetPlace paramBettingPlace, int bettingCount, int winUserIndex, int room) {
  if (bettingCount == 0) return 0;
  if (static_cast<int>(paramChipKind) < 0) paramChipKind = eAD_BUTTONLIST::_BTN_BETTING_1;
  if (chipStoredTemplates.empty()) return 0;
  auto found = chipStoredTemplates.find(paramChipKind);
  if (found == chipStoredTemplates.end()) return 0;
  platform::EntityTemplate& tmpl = found->second;
  OrderTemplate(tmpl, paramBettingPlace);
  BakeCurveOnce();
  if (bettingCount == -1) bettingCount = 1;
  if (bettingCount < 1) return 0;
  const int made = std::min(bettingCount, room);
  platform::EntityManager& entities = Entities();
  for (int i = 0; i < made; ++i) {
    platform::Entity e = entities.Instantiate(tmpl);
    SetRangeOf(paramBettingPlace);
    const Vector3 end = GetRandomPosition(chipTargetPos, rangeX, rangeY);
    entities.SetComponentData(e, platform::Translation{chipStartPos});
    const float angle = GetRandomAxis();
    ADChipTag tag;
    tag.chipKind = paramChipKind;
    tag.srcPos = chipStartPos;
    tag.dstPos = end;
    tag.traveledTime = 0;
    tag.travelTimeStandard = timeStandard;
    tag.rotationZAxis = angle;
    tag.bettingPlace = paramBettingPlace;
    // The mark system skips a chip that already has a winner here, so payout chips use up no win
    // money; a chip with -1 can still be claimed.
    tag.winUserIndex = winUserIndex;
    entities.AddComponentData(e, tag);
    entities.AddComponentData(e, SimpleBlobAnimationTag{uniqueBlob, 0});
  }
  return bettingCount - made;
}

int ADChipSpawner::SpawnChipsToSpawnPos(Vector3 chipStartPos, Vector3 chipTargetPos, const BetSpawnInfo& info) {
  return SpawnChipsToSpawnPos(chipStartPos, chipTargetPos, info.chipKind, info.betPlace, info.bettingCount,
                              info.winUserIndex);
}

int ADChipSpawner::SpawnChipsToRandomSpawnPos(eAD_BUTTONLIST chipKind, eADBetPlace betPlace, int bettingCount) {
  if (static_cast<int>(chipKind) < 0) chipKind = eAD_BUTTONLIST::_BTN_BETTING_1;
  // A kind without a template is a programming error: the values came first.
  platform::EntityTemplate& tmpl = chipStoredTemplates.at(chipKind);
  OrderTemplate(tmpl, betPlace);
  BakeCurveOnce();
  ADChipBettingManager* manager = ADChipBettingManager::Find();
  const Vector3 centre = manager ? manager->GetTablePositionFromBetPlace(betPlace) : Vector3::zero();
  if (bettingCount < 1) return 0;
  const int made = std::min(bettingCount, ChipRoomOn(betPlace));
  platform::EntityManager& entities = Entities();
  for (int i = 0; i < made; ++i) {
    platform::Entity e = entities.Instantiate(tmpl);
    SetRangeOf(betPlace);
    const Vector3 at = GetRandomPosition(centre, rangeX, rangeY);
    entities.SetComponentData(e, platform::Translation{at});
    ADChipTag tag;
    tag.chipKind = chipKind;
    tag.srcPos = at;
    tag.dstPos = at;
    // Progress 1 tells the movement system that there is nothing to travel, so the chip stays put
    // until a later step redirects it.
    tag.traveledTime = 1;
    tag.travelTimeStandard = timeStandard;
    tag.rotationZAxis = 0;
    tag.bettingPlace = betPlace;
    tag.winUserIndex = -1;
    entities.AddComponentData(e, tag);
    entities.AddComponentData(e, SimpleBlobAnimationTag{uniqueBlob, 0});
  }
  return bettingCount - made;
}

// Works place by place: collect the winners and their chips, deal out the place's 50 chips in
// rounds, then spawn each winner's share from the dealer. The win store supplies the money and is
// emptied on the way.
void ADChipSpawner::CreateChipFromResultStep() {
  ADResultPartInfoStoring* store = ADResultPartInfoStoring::Find();
  ADChipBettingManager* manager = ADChipBettingManager::Find();
  if (!store || !manager) return;
  platform::GameObject* npc = table::RegisteredObject("NPC");
  const Vector3 dealer = npc ? npc->transform()->position() : Vector3::zero();
  for (eADBetPlace place : store->winBetPlace) {
    auto seats = store->winningUsersChips.find(place);
    if (seats == store->winningUsersChips.end()) continue;
    const Vector3 centre = manager->GetTablePositionFromBetPlace(place);
    // Each winner's chips, largest first, and the money they stand for.
    struct Winner {
      int seat;
      std::int64_t money;
      std::vector<eAD_BUTTONLIST> chips;
      std::map<eAD_BUTTONLIST, int> given;
    };
    std::vector<Winner> winners;
    const int entries = static_cast<int>(seats->second.size());
    for (int k = 0; k < entries; ++k) {
      auto money = seats->second.find(k);
      if (money == seats->second.end()) continue;
      if (money->second >= 1) {
        Winner w{k, money->second, {}, {}};
        // The cap per kind keeps huge wins from filling the list; it costs nothing visible, since
        // no winner can be dealt more than 50 chips in total.
        for (const auto& [kind, count] : manager->GetChipsFromMoney(money->second))
          w.chips.insert(w.chips.end(), static_cast<std::size_t>(std::min(count, kMaxPayoutChipsOnPlace)), kind);
        // Money below every chip's value still shows as one chip.
        if (w.chips.empty()) w.chips.push_back(eAD_BUTTONLIST::_BTN_BETTING_1);
        winners.push_back(std::move(w));
      }
      // With the money at 0, a repeated call finds no winner left on this place and pays nothing
      // twice.
      money->second = 0;
    }
    // A chip at a time to each winner in turn, up to the place's payout bound.
    int room = kMaxPayoutChipsOnPlace;
    // Example: winners with 3 and 60 chips get one each in rounds 0 to 2, which uses 6; the
    // remaining 44 go to the second, who ends with 47.
    for (std::size_t round = 0; room > 0; ++round) {
      bool any = false;
      for (Winner& w : winners)
        if (round < w.chips.size() && room > 0) {
          ++w.given[w.chips[round]];
          --room;
          any = true;
        }
      if (!any) break;
    }
    for (const Winner& w : winners) {
      std::int64_t shown = 0;
      for (const auto& [kind, count] : w.given) shown += count;
      // Counted from the money again because the chip lists above are capped. For a win below
      // every chip's value this is 0 against 1 shown, so no warning follows.
      std::int64_t all = 0;
      for (const auto& [kind, count] : manager->GetChipsFromMoney(w.money)) all += count;
      // Passing the share as its own room bypasses ChipRoomOn, so bets still lying on the place
      // cannot crowd out the payout.
      for (auto it = w.given.rbegin(); it != w.given.rend(); ++it)  // largest kind first
        SpawnTravelling(dealer, centre, it->first, place, it->second, w.seat, it->second);
      if (all > shown) WarnDropped("R_42_RESULT_WIN", w.money, place, all - shown);
    }
  }
}

platform::Routine ADChipSpawner::SpawnChipRoutine(eAD_BUTTONLIST chipKind, eADBetPlace betPlace, int bettingCount) {
  for (;;) {
    // Looked up again each frame, as the setting may appear only later; the value -1 means not yet
    // known. The wait has no time limit.
    ADAnteDependSetting* ante = ADAnteDependSetting::Find();
    if (ante && ante->ValueOf(eAD_BUTTONLIST::_BTN_BETTING_1) != -1) break;
    co_await platform::NextFrame();
  }
  SpawnChipsToRandomSpawnPos(chipKind, betPlace, bettingCount);
}

// Only raises a flag, and only while the manager's object is active; the removal happens in
// ADChipDestroySystem, for chips that have bCanBeDestroyed set.
void ADChipSpawner::DespawnAllChips() {
  ADChipBettingManager* manager = ADChipBettingManager::Find();
  if (manager && manager->gameObject()->activeInHierarchy()) manager->bDestroyingChipEntities = true;
}

Vector3 ADChipSpawner::GetRandomPosition(Vector3 position, float rx, float ry) {
  // State 0 marks a generator not yet seeded. At 3.3 s, (3.3 + 1) * 2 is cut to 8; with count 0
  // the seed is 540 ^ 84 = 584.
  if (transformRandom.state() == 0) {
    const auto whole = static_cast<std::uint32_t>(static_cast<std::int64_t>((platform::Time::realtimeSinceStartup() + 1) * 2));
    const std::uint32_t c = spawnedCountForSeed++;
    transformRandom.InitState(((whole ^ 4u) * 45u) ^ (c * 21u + 84u));
  }
  const float u1 = transformRandom.NextFloat();
  const float u2 = transformRandom.NextFloat();
  // Maps each draw linearly across the rectangle: centre 5, rx 11 and u1 = 0.25 give -6 + 5.5 =
  // -0.5.
  return {(position.x - rx) + 2 * rx * u1, (position.y - ry) + 2 * ry * u2, 100.0f};
}

float ADChipSpawner::GetRandomAxis() {
  if (rotationRandom.state() == 0) {
    const auto whole = static_cast<std::uint32_t>(static_cast<std::int64_t>((platform::Time::realtimeSinceStartup() + 1) * 2));
    const auto range = static_cast<std::uint32_t>(static_cast<std::int64_t>(rangeX * 321));
    // rangeX enters the seed, so the place's range should be set before the first angle is drawn,
    // as SpawnTravelling does. The seed count is shared with GetRandomPosition, so the two
    // generators start from different counts.
    const std::uint32_t c = spawnedCountForSeed++;
    rotationRandom.InitState(((whole ^ (range << 2) ^ 164u) * 45u) ^ (c * 79u + 948u));
  }
  return rotationRandom.NextFloat() * 360.0f;
}

// Bakes a new blob on each call and leaves uniqueBlob alone.
platform::BlobAssetReference<SimpleAnimationBlob> ADChipSpawner::GetBlobAnimCurveWithECS() {
  return SimpleAnimationBlob::CreateBlob(platform::AnimationCurve::EaseInOut(0, 0, 1, 1));
}
