// The Big Two board: stack layouts, tilts, the push-back of older stacks,
// the pattern effects, the last-card explosion and clearing, driven with
// synthetic frames on the board's own scene objects.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/banting/BantingBoard.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingPlayerPos.h"
#include "platform/engine/Random.h"
#include "platform/media/KeyframeAnimation.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/table/TableFixture.h"

namespace {

using Banting::E_CARD_SIZE;
using Banting::E_PATTERN;
using Banting::E_REGANI;
using platform::GameObject;
using platform::Vector3;

constexpr float kEps = 1e-4f;
// Turns degrees into radians for std::sin and std::cos, since the expected layouts below are
// written in degrees.
constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

// Folds an angle above 180 onto the negative side, so a small tilt to either side can be compared
// by sign: 356 becomes -4, while 4 stays 4.
float Signed(float a) { return a > 180.0f ? a - 360.0f : a; }

// Fixture around one board, a pool for its cards and stacks, and three seats. Stack() prepares
// what a registration needs; a test then lays it at once with Reg_Instant, or runs the Reg
// coroutine over synthetic frames through RegAndWait.
class BantingBoardTest : public tabletest::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    // Card tilts are drawn from this random source, so a fixed seed makes each run see the same
    // ones.
    platform::Random::InitState(41);
    {
      platform::BuildScope scope;
      GameObject::Create("Registry")->AddComponent<ResourceContainer>();
      auto* pool = GameObject::Create("ResourcePool")->AddComponent<ResourcePool>();
      // Stack() pops both cards and stacks, so both templates must be listed before the first test
      // body runs.
      pool->prefabList = {{60, BantingCard::MakeTemplate()}, {8, BantingCardStack::MakeTemplate()}};
      board = BantingBoard::Build(nullptr);
      // Seat numbers start at 1 but the vector at 0: the seat passed as 3 to Stack() is "Player3",
      // held in seats[2].
      for (int p = 1; p <= 3; ++p) {
        auto* seat = GameObject::Create("Seat" + std::to_string(p))->AddComponent<BantingPlayerPos>();
        seat->id = "Player" + std::to_string(p);
        seats.push_back(seat);
      }
    }
    MakeSound();
    Frames(1);
  }

  // What a registration action prepares: a pooled stack under the board's
  // anchor, the cards drawn in order on layer "World", parented keeping where
  // they lie.
  BantingCardStack* Stack(const std::vector<stCARD>& cards, E_PATTERN pattern, int regAni, int seat,
                          Vector3 from = {0, -20, 0}) {
    auto* stack = ResourcePool::Pop<BantingCardStack>(Banting::CardStackData());
    // The stack comes from a pool and may carry the placement of an earlier use, so its local
    // position and scale are reset after it is parented.
    stack->transform()->SetParent(board->cardStackTrans.get(), false);
    stack->transform()->SetLocalPosition({0, 0, 0});
    stack->transform()->SetLocalScale({1, 1, 1});
    for (std::size_t i = 0; i < cards.size(); ++i) {
      auto* card = ResourcePool::Pop<BantingCard>(cards[i]);
      card->SetScale(E_CARD_SIZE::OTHERHAND);
      // Cards start two units apart to the right of the given point: with the default, three cards
      // lie at x 0, 2 and 4, all at y -20.
      card->transform()->SetPosition(from + Vector3(2.0f * static_cast<float>(i), 0, 0));
      // The board's own counter gives the order, so it keeps rising across stacks and a later card
      // is drawn above the earlier ones.
      card->SetSortingOrder(board->cardSortingOrder++, "World");
      stack->cardList.push_back(card);
      card->transform()->SetParent(stack->transform(), true);
    }
    stack->pattern = pattern;
    stack->regAni = static_cast<E_REGANI>(regAni);
    stack->playerIdx = seat;
    return stack;
  }
  static std::vector<stCARD> Cards(int n) {
    std::vector<stCARD> out;
    // Runs through one suit before starting the next: i = 0 gives number 1 of suit 1, i = 12
    // number 13 of suit 1, i = 13 number 1 of suit 2. No test here asks for more than 13, so no
    // stack holds the same card twice.
    for (int i = 0; i < n; ++i) out.push_back(GameCardUtils::Make(i % 13 + 1, i / 13 + 1));
    return out;
  }

  // Lays the stack with timers sized as the registration actions size them;
  // returns once the routine has ended.
  void RegAndWait(BantingCardStack* stack, bool last = false) {
    // Every timer list is sized by the card count. A pair gets 2 ROT, 4 OPEN, 4 UP and 6 DOWN
    // timers; only EFF grows further for last cards, which step through a whole sprite sequence.
    const int n = static_cast<int>(stack->cardList.size());
    const int eff = last ? n * (static_cast<int>(board->lastRegEffSprites.size()) + 15) : n;
    platform::Coroutine run = board->StartCoroutine(board->Reg(
        stack, TimeContainer::Stack("ROT", 0.1f, n), TimeContainer::Stack("OPEN", 0.1f, 2 * n),
        TimeContainer::Stack("UP", 0.2f, 2 * n), TimeContainer::Stack("DOWN", 0.2f, 3 * n),
        TimeContainer::Stack("EFF", 0.07f, eff), TimeContainer::Stack("EFFCLEAR", 0.2f, n),
        TimeContainer::Stack("DELAY", 0.1f, n)));
    ASSERT_LT(FramesUntil([&] { return !run.running(); }, 2000), 2000);
  }
  // Runs frames until every effect sprite is hidden again.
  void EffectsDone() {
    // Effects are waited for apart from the routine, so a test can first let Reg end and then read
    // the effects' final state.
    ASSERT_LT(FramesUntil([&] {
                for (auto& e : board->regEffList)
                  if (e->gameObject()->activeSelf()) return false;
                return true;
              }, 2000),
              2000);
  }

  BantingBoard* board = nullptr;
  std::vector<BantingPlayerPos*> seats;
};

// Expected layout for one card count. Both vectors need one entry per card, because the checks
// index them up to count.
struct LayoutCase {
  int count;
  std::vector<float> x;
  // Tilt sign per card (+1 / -1) for 2-4 cards; the fan's exact angles otherwise.
  std::vector<float> tilt;
};

TEST_F(BantingBoardTest, StacksLieSpreadOrFannedByTheirCardCount) {
  // The 13-card fan lies on a circle of radius 8, four degrees per card: card 0 at -24 degrees (x
  // about -3.25), card 6 at 0, card 12 at +24. Each card is tilted by the opposite of its angle.
  std::vector<float> x13, tilt13;
  for (int i = 0; i < 13; ++i) {
    const float a = 4.0f * static_cast<float>(i) - 24.0f;
    x13.push_back(8 * std::sin(a * kDeg));
    tilt13.push_back(-a);
  }
  // Two to four cards lie in a row 0.6 apart, starting at -0.5 for two and 0.5 further left for
  // each extra card. Five cards use the fan's four-degree step, from -8 to +8.
  const std::vector<LayoutCase> cases = {
      {2, {-0.5f, 0.1f}, {+1, -1}},
      {3, {-1.0f, -0.4f, 0.2f}, {+1, -1, -1}},
      {4, {-1.5f, -0.9f, -0.3f, 0.3f}, {+1, -1, +1, -1}},
      {5, {8 * std::sin(-8 * kDeg), 8 * std::sin(-4 * kDeg), 0, 8 * std::sin(4 * kDeg), 8 * std::sin(8 * kDeg)},
       {8, 4, 0, -4, -8}},
      {13, x13, tilt13},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.count);
    // The cases share one board, so each begins by emptying it.
    board->Clear();
    BantingCardStack* stack = Stack(Cards(c.count), E_PATTERN::PT_STRAIGHT, 0, 0);
    board->Reg_Instant(stack);
    for (int i = 0; i < c.count; ++i) {
      const platform::Transform* t = stack->cardList[static_cast<std::size_t>(i)]->transform();
      const float z = Signed(t->localEulerAngles().z);
      EXPECT_NEAR(t->localPosition().x, c.x[static_cast<std::size_t>(i)], kEps);
      // Below five cards the row is flat and the tilt is random within four degrees, so just its
      // limit and its sign can be checked.
      if (c.count < 5) {
        EXPECT_NEAR(t->localPosition().y, 0, kEps);
        EXPECT_LE(std::abs(z), 4.0f + kEps);
        // A tilt of practically zero has no meaningful sign, so it is not compared.
        if (std::abs(z) > kEps) {
          EXPECT_EQ(z > 0 ? 1.0f : -1.0f, c.tilt[static_cast<std::size_t>(i)]) << i;
        }
      } else {
        // Undoes the negation to get the card's angle on the circle. The full 13 cards are lifted
        // by 0.7, which puts the outermost ones at y = 8 * cos(24) - 8 + 0.7, about 0.01, and the
        // middle one at 0.7.
        const float a = -c.tilt[static_cast<std::size_t>(i)];
        const float lift = c.count == 13 ? 0.7f : 0.0f;
        EXPECT_NEAR(t->localPosition().y, 8 * std::cos(a * kDeg) - 8 + lift, kEps);
        EXPECT_NEAR(z, c.tilt[static_cast<std::size_t>(i)], 1e-3f);
      }
    }
  }
}

TEST_F(BantingBoardTest, ASingleCardsTiltFollowsTheDirectionFlippedByEveryCardLaidBefore) {
  // The direction starts at -1 and flips once per card laid, in any stack.
  const std::vector<std::pair<int, float>> plays = {{1, -1}, {2, 0}, {1, +1}, {3, 0}, {1, +1}, {1, -1}};
  // Traced: the first single lies at -1 and flips to +1; the pair flips twice, so the next single
  // lies at +1 and leaves -1; three cards turn that to +1 for the fifth play, which leaves -1 for
  // the last.
  for (const auto& [count, sign] : plays) {
    BantingCardStack* stack = Stack(Cards(count), E_PATTERN::PT_SINGLE, 0, 0);
    board->Reg_Instant(stack);
    // Stacks of several cards are laid just to advance the direction; their 0 is a filler and is
    // not checked.
    if (count != 1) continue;
    const float z = Signed(stack->cardList[0]->transform()->localEulerAngles().z);
    EXPECT_LE(std::abs(z), 4.0f + kEps);
    EXPECT_GT(z * sign, 0.0f) << "tilt " << z;
  }

  // The tilts come from the seedable source: the same seed lays the same board.
  auto tilts = [&] {
    // The nine cards laid above leave the direction at +1, so the random state, the board and the
    // direction are all put back before each run.
    platform::Random::InitState(7);
    board->Clear();
    board->cardRegDir = -1;
    std::vector<float> out;
    for (int i = 0; i < 4; ++i) {
      BantingCardStack* stack = Stack(Cards(1), E_PATTERN::PT_SINGLE, 0, 0);
      board->Reg_Instant(stack);
      out.push_back(stack->cardList[0]->transform()->localEulerAngles().z);
    }
    return out;
  };
  // Compared exactly, without a tolerance: equal seeds have to give identical floats.
  EXPECT_EQ(tilts(), tilts());
}

TEST_F(BantingBoardTest, OtherSeatsCardsSpreadSidewaysOnTheirWayIn) {
  // The shift is 0.3 per card. Seat 1 keeps its last card in place and spreads left, seat 2
  // spreads around the middle card, seat 3 keeps its first and spreads right. Seats 0 and -1 get
  // no shift.
  const std::vector<std::pair<int, std::vector<float>>> cases = {
      {1, {-0.6f, -0.3f, 0}}, {2, {-0.3f, 0, 0.3f}}, {3, {0, 0.3f, 0.6f}}, {0, {0, 0, 0}}, {-1, {0, 0, 0}}};
  for (const auto& [seat, shift] : cases)
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(BantingBoard::GetRegMidPos({1, 2, 0}, seat, i, 3).x - 1, shift[static_cast<std::size_t>(i)], kEps)
          << "seat " << seat << " card " << i;
}

TEST_F(BantingBoardTest, ANewStackPushesEachOlderStackByItsDepthAlongItsCardsTilt) {
  std::vector<BantingCardStack*> stacks;
  for (int s = 0; s < 3; ++s) {
    stacks.push_back(Stack(Cards(2), E_PATTERN::PT_PAIR, 0, 0));
    board->Reg_Instant(stacks.back());
  }
  // Positions are taken after all three pairs lie, so the differences below hold the push of the
  // fourth stack alone.
  std::vector<std::vector<Vector3>> before;
  for (BantingCardStack* st : stacks) {
    before.emplace_back();
    for (BantingCard* c : st->cardList) before.back().push_back(c->transform()->localPosition());
  }
  // Seat 2 must still hold a card, or its single would count as the last of its hand and take the
  // explosion path.
  seats[1]->cardList.push_back(ResourcePool::Pop<BantingCard>(GameCardUtils::Make(3, 3)));
  RegAndWait(Stack(Cards(1), E_PATTERN::PT_SINGLE, 0, 2, {0, 20, 0}));
  Frames(40);  // the push takes two timers of 0.2 s per card, started once card 0 lies

  // The push is 0.12 for the stack just below the new one and shrinks to 0.3 of that with each
  // stack further down: 0.12, 0.036, 0.0108.
  const float factor[3] = {0.0108f, 0.036f, 0.12f};  // oldest first
  for (std::size_t s = 0; s < stacks.size(); ++s)
    for (std::size_t i = 0; i < stacks[s]->cardList.size(); ++i) {
      BantingCard* card = stacks[s]->cardList[i];
      // The push points along the up direction turned by one and a half times the card's tilt: a
      // tilt of 4 degrees pushes at 6, roughly (-0.10, 0.99), scaled by the factor and the stack's
      // distance.
      const float z = 1.5f * Signed(card->transform()->localEulerAngles().z) * kDeg;
      const Vector3 expected = Vector3(-std::sin(z), std::cos(z), 0) * (factor[s] * stacks[s]->stackDistance);
      const Vector3 moved = card->transform()->localPosition() - before[s][i];
      EXPECT_NEAR(moved.x, expected.x, kEps) << "stack " << s;
      EXPECT_NEAR(moved.y, expected.y, kEps) << "stack " << s;
      EXPECT_EQ(card->spr->sortingLayerName, "Default");
      EXPECT_EQ(card->spr->color, stacks[s]->pushedColor);
    }
  // The new stack itself stays where it landed, on top.
  BantingCard* newest = board->GetLastCardStack()->cardList[0];
  EXPECT_EQ(newest->spr->sortingLayerName, "World");
  EXPECT_EQ(newest->spr->color, platform::Color::white());
}

// One landing and what it must produce. The scale is looked at only when a sprite is expected.
struct EffectCase {
  E_PATTERN pattern;
  int cards;
  int regAni;
  const char* sound;   // "" for none
  const char* sprite;  // "" for none
  float scale;
  const char* moveSound;
};

TEST_F(BantingBoardTest, EachPatternLandsWithItsEffectLevel) {
  // The same pair has an effect with regAni 6 and none with 5, while flush, full house and royal
  // straight flush have theirs with 0. The effect grows by 0.5 per level, from 1.0 to 2.5.
  const std::vector<EffectCase> cases = {
      {E_PATTERN::PT_PAIR, 2, 6, "E_ONECARD_SP", "banting_regeff_1", 1.0f, "E_CARDMOVE"},
      {E_PATTERN::PT_PAIR, 2, 5, "", "", 0, "E_CARDMOVE"},
      {E_PATTERN::PT_SINGLE, 1, 106, "E_ONECARD_SP", "banting_regeff_1", 1.0f, "E_CARDMOVE"},
      {E_PATTERN::PT_STRAIGHT, 5, 0, "", "", 0, "E_CARDMOVE_SP"},
      {E_PATTERN::PT_FLUSH, 5, 0, "E_PAIR_SP", "banting_regeff_2", 1.5f, "E_CARDMOVE_SP"},
      {E_PATTERN::PT_FULLHOUSE, 5, 0, "E_TRIPLE_SP", "banting_regeff_3", 2.0f, "E_CARDMOVE_SP"},
      {E_PATTERN::PT_ROYAL_SF, 5, 0, "E_STRAIGHT_SP", "banting_regeff_4", 2.5f, "E_CARDMOVE_SP"},
  };
  for (const EffectCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pattern) * 1000 + c.regAni);
    board->Clear();
    // The effect renderers are reused from case to case. Without this, the second case, which
    // expects no sprite, would still find the one left by the first.
    for (auto& e : board->regEffList) e->sprite.clear();
    platform::AudioRecorder::Clear();
    BantingCardStack* stack = Stack(Cards(c.cards), c.pattern, c.regAni, 1);
    // Another seat's cards arrive face down and turn over on their way in.
    std::vector<std::string> faces;
    for (BantingCard* card : stack->cardList) {
      faces.push_back(card->spr->sprite);
      card->spr->sprite = "53";
    }
    seats[0]->cardList.push_back(ResourcePool::Pop<BantingCard>(GameCardUtils::Make(3, 3)));  // the hand goes on
    RegAndWait(stack);
    EffectsDone();
    for (std::size_t i = 0; i < faces.size(); ++i) EXPECT_EQ(stack->cardList[i]->spr->sprite, faces[i]);
    EXPECT_EQ(Plays(c.moveSound), c.cards);
    // All four level sounds are counted, so a wrong extra one fails too. The std::string makes
    // this a comparison of text, not of pointers.
    for (const char* level : {"E_ONECARD_SP", "E_PAIR_SP", "E_TRIPLE_SP", "E_STRAIGHT_SP"})
      EXPECT_EQ(Plays(level), std::string(level) == c.sound ? c.cards : 0) << level;
    EXPECT_EQ(Plays("E_LASTCARD"), 0);
    for (int i = 0; i < c.cards; ++i) {
      platform::SpriteRenderer* eff = board->regEffList[static_cast<std::size_t>(i)].get();
      EXPECT_EQ(eff->sprite, c.sprite);
      if (*c.sprite) {
        EXPECT_NEAR(eff->transform()->localScale().x, c.scale, kEps);
        EXPECT_NEAR(eff->color.a, 0, kEps);
      }
      // Every card settles at board size, face up.
      BantingCard* card = stack->cardList[static_cast<std::size_t>(i)];
      EXPECT_NEAR(card->transform()->localScale().x, card->GetCardScale(E_CARD_SIZE::BOARD).x, kEps);
    }
    // Each case adds its own card to the hand, so the list is emptied to keep it from growing.
    seats[0]->cardList.clear();
  }
}

TEST_F(BantingBoardTest, TheLastCardsOfAHandExplodeWithOneShake) {
  // Two cards show the ordinary last-card landing; thirteen, a whole hand at once, must add
  // E_ALLCARD.
  for (int n : {2, 13}) {
    SCOPED_TRACE(n);
    board->Clear();
    platform::AudioRecorder::Clear();
    seats[2]->cardList.clear();  // seat 3 registers its last cards
    BantingCardStack* stack = Stack(Cards(n), E_PATTERN::PT_PAIR, 6, 3);
    std::vector<std::vector<std::string>> frames(static_cast<std::size_t>(n));
    float biggest = 0;
    // Started here and not through RegAndWait, because sprites, scale and shake have to be watched
    // on each frame while the routine runs.
    platform::Coroutine run = board->StartCoroutine(board->Reg(
        stack, TimeContainer::Stack("ROT", 0.1f, n), TimeContainer::Stack("OPEN", 0.1f, 2 * n),
        TimeContainer::Stack("UP", 0.2f, 2 * n), TimeContainer::Stack("DOWN", 0.2f, 3 * n),
        TimeContainer::Stack("EFF", 0.07f, n * 20), TimeContainer::Stack("EFFCLEAR", 0.2f, n),
        TimeContainer::Stack("DELAY", 0.1f, n)));
    bool shook = false;
    // The condition doubles as the sampler: it records the frame first and then reports whether
    // the routine has ended and every effect is hidden.
    FramesUntil([&] {
      for (int i = 0; i < n; ++i) {
        platform::SpriteRenderer* eff = board->regEffList[static_cast<std::size_t>(i)].get();
        auto& seen = frames[static_cast<std::size_t>(i)];
        // A sprite is noted only when it changes, so one shown over several frames counts once and
        // the list can be compared with the board's sequence. Hidden effects are skipped, as they
        // may still hold an old sprite.
        if (eff->gameObject()->activeSelf() && (seen.empty() || seen.back() != eff->sprite)) seen.push_back(eff->sprite);
      }
      biggest = std::max(biggest, stack->cardList[0]->transform()->localScale().x);
      // Latched, since the shake may be over before the last frame is sampled.
      shook = shook || board->earthquake->IsPlaying(BantingBoard::kEarthquakeClip);
      if (run.running()) return false;
      for (auto& e : board->regEffList)
        if (e->gameObject()->activeSelf()) return false;
      return true;
    });
    EXPECT_TRUE(shook);
    EXPECT_EQ(Plays("E_LASTCARD"), 1);
    EXPECT_EQ(Plays("E_ALLCARD"), n == 13 ? 1 : 0);
    // The bomb sounds once per card, unlike E_LASTCARD, which sounds once for the whole stack.
    EXPECT_EQ(Plays("E_BOMB"), n);
    EXPECT_EQ(Plays("E_ONECARD_SP"), 0);  // no level sound for last cards
    // Flying in at the last cards' size, every card plays the whole explosion.
    EXPECT_NEAR(biggest, stack->cardList[0]->GetCardScale(E_CARD_SIZE::BOARD_LAST).x, kEps);
    for (int i = 0; i < n; ++i) EXPECT_EQ(frames[static_cast<std::size_t>(i)], board->lastRegEffSprites) << i;
    const Vector3 at = board->regEffList[0]->transform()->localPosition();
    const Vector3 card = stack->cardList[0]->transform()->localPosition();
    EXPECT_NEAR(at.x - card.x, -0.2f, kEps);
    EXPECT_NEAR(at.y - card.y, 0.36f, kEps);
  }
}

TEST_F(BantingBoardTest, ACardReturnedDuringItsFlightNeitherLandsNorLightsItsEffect) {
  seats[0]->cardList.push_back(ResourcePool::Pop<BantingCard>(GameCardUtils::Make(3, 3)));
  BantingCardStack* stack = Stack(Cards(2), E_PATTERN::PT_PAIR, 6, 1);
  platform::Coroutine run = board->StartCoroutine(board->Reg(
      stack, TimeContainer::Stack("ROT", 0.1f, 2), TimeContainer::Stack("OPEN", 0.1f, 4),
      TimeContainer::Stack("UP", 0.2f, 4), TimeContainer::Stack("DOWN", 0.2f, 6), TimeContainer::Stack("EFF", 0.07f, 2),
      TimeContainer::Stack("EFFCLEAR", 0.2f, 2), TimeContainer::Stack("DELAY", 0.1f, 2)));
  Frames(3);
  board->Clear();  // the stop step returns every stack with its cards
  // The routine has to finish by itself although its cards went back to the pool under it.
  ASSERT_LT(FramesUntil([&] { return !run.running(); }, 600), 600);
  // Further frames give a late effect or sound the chance to show up before their absence is
  // checked.
  Frames(30);
  for (auto& e : board->regEffList) EXPECT_FALSE(e->gameObject()->activeSelf());
  EXPECT_EQ(Plays("E_ONECARD_SP"), 0);
  EXPECT_TRUE(board->cardStackList.empty());
  EXPECT_TRUE(ResourcePool::GetAll<BantingCardStack>().empty());
}

TEST_F(BantingBoardTest, ThePatternClearFadesEveryStackThenEmptiesTheBoard) {
  for (int n : {1, 2, 5}) board->Reg_Instant(Stack(Cards(n), E_PATTERN::PT_SINGLE, 0, 0));
  // Set so that the check at the end proves the clear resets it.
  board->bFinished = true;
  // 1 + 2 + 5 cards are out of the pool; GetAll counts those in use, not the 60 pooled.
  ASSERT_EQ(ResourcePool::GetAll<BantingCard>().size(), 8u);
  std::vector<BantingCard*> cards = ResourcePool::GetAll<BantingCard>();

  platform::Coroutine run = board->StartCoroutine(board->ClearWithAlpha(TimeContainer::Stack("CLEAR", 0.1f, 8)));
  // Checked before any frame has run, so the list must be emptied in the routine's first step and
  // not after the fade.
  EXPECT_TRUE(board->cardStackList.empty());  // detached at once
  EXPECT_EQ(board->cardSortingOrder, 100);
  // Three frames fall inside the 0.1 s fade, so every card must be partly transparent, neither
  // untouched nor gone.
  Frames(3);
  for (BantingCard* c : cards) {
    EXPECT_GT(c->spr->color.a, 0.0f);
    EXPECT_LT(c->spr->color.a, 1.0f);
  }
  ASSERT_LT(FramesUntil([&] { return !run.running(); }, 600), 600);
  EXPECT_TRUE(ResourcePool::GetAll<BantingCard>().empty());
  EXPECT_TRUE(ResourcePool::GetAll<BantingCardStack>().empty());
  EXPECT_FALSE(board->bFinished);
  EXPECT_EQ(board->GetLastCardStack(), nullptr);
}

TEST_F(BantingBoardTest, TheBackgroundFollowsTheCanvasWidth) {
  platform::RectTransform* canvas = nullptr;
  BantingBG* bg = nullptr;
  {
    platform::BuildScope scope;
    canvas = GameObject::Create("Canvas")->AddComponent<platform::RectTransform>();
    canvas->SetSizeDelta({1280, 720});
    bg = BantingBG::Build(nullptr, canvas);
    bg->scale = 0.1f;
  }
  Frames(1);
  // The width is the canvas width times the scale: 1280 * 0.1 = 128, and 160 once the canvas is
  // 1600 wide. The height of 7.2 does not take this scale, which would make it 72.
  EXPECT_NEAR(bg->bg->size.x, 128, kEps);
  EXPECT_NEAR(bg->bg->size.y, 7.2f, kEps);
  canvas->SetSizeDelta({1600, 720});
  Frames(1);
  EXPECT_NEAR(bg->bg->size.x, 160, kEps);
}

}  // namespace
