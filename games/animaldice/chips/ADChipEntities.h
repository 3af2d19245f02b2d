#pragma once
// The chips of the animal dice table as entities of the default world: the
// chip component ADChipTag, a handle to the shared baked travel curve, and
// the spawner that makes bet chips (flying from a button or a seat to a
// random point of a place), chips at rest (a table joined mid-round) and the
// payout chips (from the dealer to a winning place, already assigned to a
// winner). The systems that move, mark, fade and remove them are in
// ADChipSystems.h.

#include <array>
#include <cstdint>
#include <map>

#include "core/ResourceItemBase.h"
#include "games/animaldice/ADBetPlace.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/media/Entities.h"
#include "platform/media/XorshiftRandom.h"
#include "platform/ui/Curves.h"

// A curve sampled at 12 evenly spaced times; the 13th key repeats the 12th so
// that interpolation past the last sample holds the end value.
struct SimpleAnimationBlob {
  std::array<float, 13> Keys{};
  float InvLength = 0;
  float KeyCount = 12;
  std::int32_t testInt = 0;

  static platform::BlobAssetReference<SimpleAnimationBlob> CreateBlob(const platform::AnimationCurve& curve);
  // The time wrapped into [0, 1) of the source curve's length.
  float CalculateNormalizedTime(float t) const;
  float Evaluate(float t) const;
  // Evaluate, except that a normalised time of exactly 0 gives 1: a travel
  // that has run its whole length (t = 1 wraps to 0) ends at its end point.
  float FixedEvaluate(float t) const;
};

// One chip.
struct ADChipTag {
  eAD_BUTTONLIST chipKind = eAD_BUTTONLIST::_BTN_BETTING_1;
  platform::Vector3 srcPos;
  platform::Vector3 dstPos;
  float traveledTime = 0;  // progress of the current travel; 1 at rest
  float travelTimeStandard = 0.4f;
  float rotationZAxis = 0;  // degrees, fixed at creation
  eADBetPlace bettingPlace = eADBetPlace::_BET_NONE;
  bool bIsLose = false;
  std::int32_t winUserIndex = -1;  // screen seat of the winner; -1 and 99 for none
  float alphaTime = 0;             // fade progress, 0 opaque to 1 gone
  float alphaTimeStandard = 0;
  bool bCanBeDestroyed = false;
  bool bCanBeDestroyedWithAlpha = false;
};

struct SimpleBlobAnimationTag {
  platform::BlobAssetReference<SimpleAnimationBlob> anim;
  float t = 0;
};

class ADChipSpawner : public ResourceItemBase {
 public:
  // Half extents of the landing rectangle per place size, in table units.
  static constexpr float bigBoardX = 11, bigBoardY = 3;
  static constexpr float smallUpLowBoardX = 8.5f, smallUpLowBoardY = 1;
  static constexpr float verticalBoardX = 3, verticalBoardY = 3.6f;
  static constexpr float horizontalBoardX = 10, horizontalBoardY = 1;
  // Where the chips of a spawn call are drawn: the sorting layer of the chips.
  static inline const std::string kChipLayer = "World";

  platform::Ref<platform::GameObject> chipTemplate;
  std::map<eAD_BUTTONLIST, platform::EntityTemplate> chipStoredTemplates;
  float timeStandard = 0.4f;
  float rangeX = 0, rangeY = 0;
  std::uint32_t spawnedCountForSeed = 0;
  platform::XorshiftRandom transformRandom;
  platform::XorshiftRandom rotationRandom;
  platform::BlobAssetReference<SimpleAnimationBlob> uniqueBlob;

  static ADChipSpawner* Find();

  // Converts the chip template object, showing each table-chip picture in
  // turn, into the entity template of chip kind 22 + i.
  void BuildChipTemplates(const std::vector<std::string>& sprites);

  // At most this many bet chips lie on a place; a bet's chips past them are
  // not made (the split gives its largest chips first, and the place's label
  // shows the whole amount).
  static constexpr int kMaxChipsOnPlace = 50;
  // The payout of a place is bounded on its own, whatever its bets left
  // there: at most this many chips fly from the dealer to one place, shared
  // out a chip at a time over its winners, so that each of them gets some.
  static constexpr int kMaxPayoutChipsOnPlace = 50;
  // How many more chips the place can take.
  int ChipRoomOn(eADBetPlace place);
  // The warning, naming the message, for chips a place had no room for.
  static void WarnDropped(const char* message, std::int64_t amount, eADBetPlace place, std::int64_t dropped);

  // Chips that fly from start to random points of a place's rectangle around
  // target. A count of -1 is one chip; nothing without templates. Both spawns
  // return how many chips the place had no room for.
  int SpawnChipsToSpawnPos(platform::Vector3 chipStartPos, platform::Vector3 chipTargetPos,
                            eAD_BUTTONLIST paramChipKind, eADBetPlace paramBettingPlace, int bettingCount,
                            int winUserIndex);
  int SpawnChipsToSpawnPos(platform::Vector3 chipStartPos, platform::Vector3 chipTargetPos,
                           const BetSpawnInfo& info);
  // Chips lying at random points of a place, without a winner.
  int SpawnChipsToRandomSpawnPos(eAD_BUTTONLIST chipKind, eADBetPlace betPlace, int bettingCount);
  // The payout of the win money still left in the win store: chips from the
  // dealer to each winning place, assigned to their winners; the money is then 0.
  // Every winner with money left gets at least one chip (the smallest kind
  // when the money is below every chip's value).
  void CreateChipFromResultStep();
 private:
  // The travelling spawn with room for at most `room` chips; returns how
  // many it had no room for.
  int SpawnTravelling(platform::Vector3 start, platform::Vector3 target, eAD_BUTTONLIST kind, eADBetPlace place,
                      int count, int winUserIndex, int room);
 public:
  // Waits until the chip values are known, then spawns chips at rest.
  platform::Routine SpawnChipRoutine(eAD_BUTTONLIST chipKind, eADBetPlace betPlace, int bettingCount);
  // Asks the removal system to destroy every chip flagged for it.
  void DespawnAllChips();

  // A point in the rectangle of half extents (rx, ry) round position, at z 100.
  platform::Vector3 GetRandomPosition(platform::Vector3 position, float rx, float ry);
  // An angle in [0, 360) degrees.
  float GetRandomAxis();
  static platform::BlobAssetReference<SimpleAnimationBlob> GetBlobAnimCurveWithECS();

  // The half extents of a place size; false for a size with none.
  static bool HalfExtents(eAD_BettingPlaceSize size, float& x, float& y);

 private:
  platform::EntityManager& Entities();
  void BakeCurveOnce();
  // Sets the template's drawing order from the place's counter and advances it.
  void OrderTemplate(platform::EntityTemplate& t, eADBetPlace place);
  void SetRangeOf(eADBetPlace place);
};
