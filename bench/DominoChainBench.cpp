// The Domino chain's layout: 28 bones laid out placement by placement, half on
// each branch, so that both branches turn twice and every later overflow
// shrinks the chain. Reports the time of one placement (the layout query, the
// bone set in place, the centring) beside a bare copy of the bone positions.
// Target: under 20 µs per placement.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "games/domino/DominoBoard.h"
#include "games/domino/DominoCard.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

using namespace platform;

constexpr int kBones = 28;
constexpr double kFrame = 1.0 / 60;

struct Chain {
  Domino_Board* board = nullptr;
  std::vector<Domino_Card*> cards;
};

Chain MakeChain() {
  Engine::Reset();
  TimeContainer::ResetForTests();
  ResourcePool::ResetForTests();
  ResourceContainer::ResetForTests();
  Chain chain;
  {
    BuildScope scope;
    GameObject::Create("Registry")->AddComponent<ResourceContainer>();
    GameObject::Create("ResourcePool")->AddComponent<ResourcePool>()->prefabList = {{kBones, Domino_Card::MakeTemplate()}};
    chain.board = Domino_Board::Build(nullptr);
    chain.board->boneDistance = {2.7f, 5.4f};
    chain.board->maxBoardWidth = 16.0f;
    chain.board->maxBoardWidthAfterFirstFloor = 18.0f;
  }
  Engine::Step(kFrame);
  for (int i = 0; i < kBones; ++i) {
    st37_BONE bone;
    bone.nFIRST = i % 7;
    bone.nSECOND = (i * 3 + 1) % 7;
    bone.nIDX = i;
    Domino_Card* card = DominoCardUtil::GetCard(&bone);
    card->transform()->SetParent(chain.board->cardTrans.get(), false);
    chain.cards.push_back(card);
  }
  return chain;
}

// One placement as the rebuild lays it: zero-length timers, the bone set at once.
void Place(Domino_Board* board, Domino_Card* card, Domino_Card* to, int targetSeq) {
  Vector3 pos{0, 0, 0};
  Vector3 rot{0, 0, card->CheckDouble() ? 0.0f : 90.0f};
  if (to) {
    st37_REGPLACE target, opened;
    target.nBONEIDX = to->info.nIDX;
    target.nBONESEQ = targetSeq;
    opened.nBONEIDX = card->info.nIDX;
    opened.nBONESEQ = 2;
    board->GetBonePosAndRot(card, to, target, opened, pos, rot, TimeContainer(0.0f), TimeContainer(0.0f));
  }
  card->transform()->SetLocalPosition(pos);
  card->transform()->SetLocalEulerAngles(rot);
  board->cardList.push_back(card);
  board->MoveBoard(0.3f);
}

void LayChain(Chain& chain) {
  Domino_Board* board = chain.board;
  board->Clear();
  for (Domino_Card* c : chain.cards) {
    c->side = 0;
    c->corner = 0;
    c->transform()->SetLocalEulerAngles({0, 0, 0});
  }
  Place(board, chain.cards[0], nullptr, 0);
  Domino_Card* left = chain.cards[0];
  Domino_Card* right = chain.cards[0];
  for (int i = 1; i < kBones; ++i) {
    Domino_Card*& end = i % 2 ? left : right;
    Place(board, chain.cards[static_cast<std::size_t>(i)], end, end == chain.cards[0] ? (i % 2 ? 1 : 2) : 2);
    end = chain.cards[static_cast<std::size_t>(i)];
  }
}

void BM_DominoChainPlacement(benchmark::State& state) {
  Chain chain = MakeChain();
  double layoutNs = 0;
  long laid = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    LayChain(chain);
    layoutNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    ++laid;
  }
  // The floor: copying every bone's position once per placement.
  std::vector<Vector3> copy(kBones);
  const auto f0 = std::chrono::steady_clock::now();
  for (long n = 0; n < laid; ++n)
    for (int p = 0; p < kBones; ++p)
      for (int i = 0; i <= p; ++i) copy[static_cast<std::size_t>(i)] = chain.cards[static_cast<std::size_t>(i)]->transform()->localPosition();
  benchmark::DoNotOptimize(copy.data());
  const double floorNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - f0).count();
  const double perPlacementUs = layoutNs / static_cast<double>(laid) / kBones / 1000.0;
  state.counters["us_per_placement"] = perPlacementUs;
  state.counters["floor_us_per_placement"] = floorNs / static_cast<double>(laid) / kBones / 1000.0;
  state.counters["shrinks"] = chain.board->shrinkCount;
  state.counters["target_us"] = 20;
}
BENCHMARK(BM_DominoChainPlacement)->Unit(benchmark::kMicrosecond);

}  // namespace
