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

bool IsWinner(int index) { return index != -1 && index != ADResultPartInfoStoring::kNoWinner; }

void LoadSeats(std::array<Vector3, 13>& at, std::array<bool, 13>& has) {
  for (int k = 0; k < 13; ++k) {
    GameUserPosition* anchor = GameUserPosition::At(k);
    platform::Transform* pos = anchor ? anchor->userPos.get() : nullptr;
    has[static_cast<std::size_t>(k)] = pos != nullptr;
    if (pos) at[static_cast<std::size_t>(k)] = pos->position();
  }
}

}  // namespace

ADChipBettingManager* animaldice::ChipManager() {
  if (!ResourceContainer::IsExist()) return nullptr;
  return ADChipBettingManager::Find();
}

void ADChipMovementSystem::OnUpdate() {
  ADChipBettingManager* manager = animaldice::ChipManager();
  if (!manager || !manager->gameObject()->activeInHierarchy()) return;
  platform::EntityManager& entities = EntityManager();
  const float dt = platform::Time::deltaTime();

  if (manager->bCanMove)
    entities.ForEach<ADChipTag, platform::Translation, platform::Rotation, SimpleBlobAnimationTag>(
        [dt](platform::Entity, ADChipTag& chip, platform::Translation& at, platform::Rotation& rot,
             SimpleBlobAnimationTag& curve) {
          const float r = chip.rotationZAxis * kDegToRad;
          rot.Value = platform::Quaternion(0, 0, std::sin(r / 2), std::cos(r / 2));
          if (chip.traveledTime < 1) {
            chip.traveledTime = std::min(chip.traveledTime + dt / chip.travelTimeStandard, 1.0f);
            const float f = curve.anim ? curve.anim->FixedEvaluate(chip.traveledTime) : chip.traveledTime;
            at.Value = chip.srcPos + (chip.dstPos - chip.srcPos) * f;
          }
          if (curve.t > 1) curve.t = 1;
        });

  ADResultPartInfoStoring* store = ADResultPartInfoStoring::Find();
  if (manager->bCanMoveToDealer) {
    platform::GameObject* npc = table::RegisteredObject("NPC");
    const Vector3 dealer = npc ? npc->transform()->position() : Vector3::zero();
    entities.ForEach<ADChipTag, const platform::Translation>(
        [&](platform::Entity, ADChipTag& chip, const platform::Translation& at) {
          const Vector3 to(platform::Random::Range(dealer.x - 6, dealer.x + 6),
                           platform::Random::Range(dealer.y - 2, dealer.y + 2), dealer.z);
          if (chip.bIsLose || (store && store->IsWinPlace(chip.bettingPlace))) return;
          chip.srcPos = at.Value;
          chip.dstPos = to;
          chip.bIsLose = true;
          chip.traveledTime = 0;
          if (store) ++store->currentLoseChips;
        });
  }

  if (manager->bCanMoveToWinPlayer) {
    LoadSeats(seats_, hasSeat_);
    entities.ForEach<ADChipTag, const platform::Translation>(
        [&](platform::Entity, ADChipTag& chip, const platform::Translation& at) {
          if (!IsWinner(chip.winUserIndex)) return;
          const int k = chip.winUserIndex;
          if (k < 0 || k >= 13 || !hasSeat_[static_cast<std::size_t>(k)]) return;
          const Vector3 s = seats_[static_cast<std::size_t>(k)];
          chip.srcPos = at.Value;
          chip.dstPos = Vector3(platform::Random::Range(s.x - 3, s.x + 3), platform::Random::Range(s.y - 1, s.y + 1), s.z);
          chip.traveledTime = 0;
        });
  }
}

void ADChipMarkSystem::OnUpdate() {
  ADChipBettingManager* manager = animaldice::ChipManager();
  if (!manager || !manager->bCanMarkChips) return;
  platform::EntityManager& entities = EntityManager();
  ADResultPartInfoStoring* store = ADResultPartInfoStoring::Find();
  if (store && !store->bHasCopiedWinLoseChipInfo) {
    LoadSeats(seats_, hasSeat_);
    entities.ForEach<ADChipTag, const platform::Translation>(
        [&](platform::Entity, ADChipTag& chip, const platform::Translation& at) {
          if (chip.bIsLose || chip.winUserIndex != -1) return;
          const auto [k, found] = store->TestMinusFromChipToWinInfo(chip.bettingPlace, chip.chipKind);
          if (!found) return;
          chip.srcPos = at.Value;
          const bool anchored = k >= 0 && k < 13 && hasSeat_[static_cast<std::size_t>(k)];
          chip.dstPos = anchored ? seats_[static_cast<std::size_t>(k)] : at.Value;
          chip.traveledTime = 1;
          chip.winUserIndex = k;
          ++store->currentWinChips;
        });
  }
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
        if (chip.bIsLose ? !lost : !all) return;
        chip.alphaTime += step;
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
    buffer->DestroyEntity(e);
  });
}
