/*
 * Runs the chips through the end of a round, steered by flags on the betting manager that are read
 * anew in each update. Marking assigns chips on winning places to winners, movement flies chips to
 * their place, the dealer or a seat, fading makes them transparent, and destruction removes them.
 * The systems pass work on through ADChipTag: a chip is removed only after another step has set
 * bCanBeDestroyed. The win store supplies the winners and counts won and lost chips.
 */
#include "games/animaldice/chips/ADChipSystems.h"

#include <cmath>
#include <stdexcept>

#include "core/ResourceContainer.h"
#include "games/animaldice/ADChipBetting.h"
#include "games/animaldice/chips/ADChipEntities.h"
#include "games/animaldice/chips/ADResultPartInfoStoring.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"

using platform::Vector3;

namespace {

constexpr float kDegToRad = 0.017453292f;

// Neither value sends a chip to a seat, but they differ for the mark system: it can still claim a
// chip with -1, not one with kNoWinner.
bool IsWinner(int index) { return index != -1 && index != ADResultPartInfoStoring::kNoWinner; }

// A seat without an anchor keeps its old position in the first array, so callers have to check the
// second before using it.
void LoadSeats(std::array<Vector3, 13>& at, std::array<bool, 13>& has) {
  for (int k = 0; k < 13; ++k) {
    GameUserPosition* anchor = GameUserPosition::At(k);
    platform::Transform* pos = anchor ? anchor->userPos.get() : nullptr;
    has[static_cast<std::size_t>(k)] = pos != nullptr;
    if (pos) at[static_cast<std::size_t>(k)] = pos->position();
  }
}

}  // namespace

// Asks for the container first, so a system updating without one gets null and skips its work.
ADChipBettingManager* animaldice::ChipManager() {
  if (!ResourceContainer::IsExist()) return nullptr;
  return ADChipBettingManager::Find();
}

void ADChipMovementSystem::OnUpdate() {
  ADChipBettingManager* manager = animaldice::ChipManager();
  if (!manager || !manager->gameObject()->activeInHierarchy()) return;
  const float dt = platform::Time::deltaTime();
  const bool move = manager->bCanMove;
  const bool toDealer = manager->bCanMoveToDealer;
  const bool toWinners = manager->bCanMoveToWinPlayer;
  if (!move && !toDealer && !toWinners) return;
  ADResultPartInfoStoring* store = ADResultPartInfoStoring::Find();
  Vector3 dealer;
  if (toDealer) {
    platform::GameObject* npc = table::RegisteredObject("NPC");
    dealer = npc ? npc->transform()->position() : Vector3::zero();
  }
  if (toWinners) LoadSeats(seats_, hasSeat_);

  // One pass: each chip's steps (travel, then the dealer, then its winner)
  // depend on that chip alone, so they run chip by chip in that order.
  EntityManager().ForEach<ADChipTag, platform::Translation, platform::Rotation, SimpleBlobAnimationTag>(
      [&](platform::Entity, ADChipTag& chip, platform::Translation& at, platform::Rotation& rot,
          SimpleBlobAnimationTag& curve) {
        if (move) {
          const float r = chip.rotationZAxis * kDegToRad;
          rot.Value = platform::Quaternion(0, 0, std::sin(r / 2), std::cos(r / 2));
          if (chip.traveledTime < 1) {
            // With dt 0.1 and a standard of 0.4 a frame adds 0.25. The cap at exactly 1 matters:
            // on a curve of length 1 it wraps to 0, for which FixedEvaluate returns 1, and the
            // chip lands precisely on dstPos.
            chip.traveledTime = std::min(chip.traveledTime + dt / chip.travelTimeStandard, 1.0f);
            const float f = curve.anim ? curve.anim->FixedEvaluate(chip.traveledTime) : chip.traveledTime;
            at.Value = chip.srcPos + (chip.dstPos - chip.srcPos) * f;
          }
          if (curve.t > 1) curve.t = 1;
        }
        // A chip of a place that did not win goes to the dealer, once.
        if (toDealer && !chip.bIsLose && !(store && store->IsWinPlace(chip.bettingPlace))) {
          const Vector3 to(platform::Random::Range(dealer.x - 6, dealer.x + 6),
                           platform::Random::Range(dealer.y - 2, dealer.y + 2), dealer.z);
          // Starting from the current position avoids a jump when the chip was still in flight.
          // The new trip advances from the next update on, and only while bCanMove is set.
          chip.srcPos = at.Value;
          chip.dstPos = to;
          chip.bIsLose = true;
          chip.traveledTime = 0;
          if (store) ++store->currentLoseChips;
        }
        // A winner's chip sets out afresh towards a point of its seat's box every frame.
        if (toWinners && IsWinner(chip.winUserIndex)) {
          const int k = chip.winUserIndex;
          // Leaves only this chip's turn; a chip whose seat has no anchor keeps its present
          // course.
          if (k < 0 || k >= 13 || !hasSeat_[static_cast<std::size_t>(k)]) return;
          const Vector3 s = seats_[static_cast<std::size_t>(k)];
          chip.srcPos = at.Value;
          chip.dstPos =
              Vector3(platform::Random::Range(s.x - 3, s.x + 3), platform::Random::Range(s.y - 1, s.y + 1), s.z);
          // While the flag is up, progress restarts from 0 each frame, so a chip covers a share of
          // the distance left and closes in on the seat. Once the flag drops, bCanMove lets it
          // finish the last trip.
          chip.traveledTime = 0;
        }
      });
}

void ADChipMarkSystem::OnUpdate() {
  ADChipBettingManager* manager = animaldice::ChipManager();
  if (!manager || !manager->bCanMarkChips) return;
  platform::EntityManager& entities = EntityManager();
  ADResultPartInfoStoring* store = ADResultPartInfoStoring::Find();
  if (store && !store->bHasCopiedWinLoseChipInfo) {
    LoadSeats(seats_, hasSeat_);
    // A place found without money stays so for the rest of the frame (money
    // only goes down here), so its other chips need not ask again.
    std::array<bool, 71> spent{};
    entities.ForEach<ADChipTag, const platform::Translation>(
        [&](platform::Entity, ADChipTag& chip, const platform::Translation& at) {
          // Lost chips and chips that already have a winner, such as payouts, must not draw on the
          // win money.
          if (chip.bIsLose || chip.winUserIndex != -1) return;
          const int place = static_cast<int>(chip.bettingPlace);
          const bool known = place >= 0 && place <= 70;
          // Only places 0 to 70 index the array; any other value goes to the store each time.
          if (known && spent[static_cast<std::size_t>(place)]) return;
          if (known && ADChipBettingManager::CheckIsEmpty(store->winningUsersChips, chip.bettingPlace)) {
            spent[static_cast<std::size_t>(place)] = true;
            return;
          }
          const auto [k, found] = store->TestMinusFromChipToWinInfo(chip.bettingPlace, chip.chipKind);
          // The chip keeps winner -1 and is tried again in the next update.
          if (!found) return;
          chip.srcPos = at.Value;
          const bool anchored = k >= 0 && k < 13 && hasSeat_[static_cast<std::size_t>(k)];
          chip.dstPos = anchored ? seats_[static_cast<std::size_t>(k)] : at.Value;
          // Marking stops the chip where it is; the flight to the seat begins when
          // bCanMoveToWinPlayer resets the progress.
          chip.traveledTime = 1;
          chip.winUserIndex = k;
          ++store->currentWinChips;
        });
  }
  // Applies to every chip, marked or not, but they disappear only once bDestroyingChipEntities is
  // set as well.
  if (manager->bDestroyChipImmediately)
    entities.ForEach<ADChipTag>([](platform::Entity, ADChipTag& chip) { chip.bCanBeDestroyed = true; });
}

void ADChipModifyingSpriteSystem::OnUpdate() {
  ADChipBettingManager* manager = animaldice::ChipManager();
  if (!manager || !manager->gameObject()->activeInHierarchy()) return;
  const bool all = manager->bDestroyingAllChipEntitiesWithAlpha;
  const bool lost = manager->bDestroyingOnlyLoseChipsWithAlpha;
  if (!all && !lost) return;
  const float step = platform::Time::deltaTime() / manager->destroyingTime;
  EntityManager().ForEach<ADChipTag, platform::EntitySprite>(
      [&](platform::Entity, ADChipTag& chip, platform::EntitySprite& sprite) {
        // Each flag has its own group: lost chips fade only with the lost flag, the others only
        // with the flag for all, so fading everything takes both.
        if (chip.bIsLose ? !lost : !all) return;
        chip.alphaTime += step;
        // Passing 1, not reaching it, releases the chip: with a step of 0.25 it is transparent
        // after four frames and flagged in the fifth.
        if (chip.alphaTime > 1) {
          chip.alphaTime = 1;
          chip.bCanBeDestroyed = true;
        }
        sprite.color = platform::Color(1, 1, 1, 1 - chip.alphaTime);
      });
}

void ADChipDestroySystem::OnUpdate() {
  ADChipBettingManager* manager = animaldice::ChipManager();
  if (!manager || !manager->bDestroyingChipEntities) return;
  platform::EntityManager& entities = EntityManager();
  // A buffer only for a frame that destroys something: most frames record none.
  platform::EntityCommandBuffer* buffer = nullptr;
  entities.ForEach<const ADChipTag>([&](platform::Entity e, const ADChipTag& chip) {
    if (!chip.bCanBeDestroyed) return;
    if (!buffer) buffer = &World().GetOrCreateSystem<platform::EndSimulationEntityCommandBufferSystem>()->CreateCommandBuffer();
    // Recorded, not carried out here, because removing entities would change the storage that
    // ForEach is walking through. The chip goes when the buffer is played back.
    buffer->DestroyEntity(e);
  });
}
