// The Domino99 stakes as chips: a stack's chips and plaques for an amount and
// an ante, with their face labels and colours, and where they land in the pot
// area; then the bets the loopback room server reports (calls, raises, a
// check, a fold, all-ins) with their stacks, the pot label, the call money
// and the side money that keeps the pot label at what an all-in own player
// can still win.

#include <gtest/gtest.h>

#include <limits>

#include "core/ActionPlayer.h"
#include "games/domino99/Domino99GameUi.h"
#include "games/domino99/Domino99Pots.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/media/Audio.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "tests/games/domino99/Domino99HandFixture.h"

namespace {

using namespace Domino99;

void SetAnte(std::int64_t ante) {
  auto ok = std::make_shared<R_ID_INTOROOMOK>(*cGlobalInfos::GetIntoRoomInfo_ID());
  ok->stANTE = stINT64::FromInt64(ante);
  cGlobalInfos::SetIntoRoomInfo(ok);
}

// The shown slots of a stack as "sprite label" entries (a cleared slot is transparent).
std::vector<std::string> Chips(const Domino99_PotGold* stack) {
  std::vector<std::string> out;
  for (const auto& slot : stack->render) {
    if (!slot->gameObject()->activeSelf() || slot->color.a == 0) break;
    out.push_back(slot->sprite + " " + Domino99_PotGold::LabelOf(slot.get())->text);
  }
  return out;
}

class Domino99PotsTest : public d99test::Domino99HandTest {
 protected:
  void SetUp() override {
    Domino99HandTest::SetUp();
    Table(5, 1000);
    for (int s = 0; s < 5; ++s) {
      players.push_back(Seat(s));
      players.back()->firstBetMoney = 1000;  // the blind
    }
    pot = ResourceContainer::Get<Domino99_PotGold>("PotGold");
    side = ResourceContainer::Get<Domino99_SideMoney>("SideGold");
    ASSERT_NE(pot, nullptr);
    ASSERT_NE(side, nullptr);
  }
  void Bet(int serial, BTN_IDX_DOMINO99 kind, std::int64_t bet, std::int64_t total, std::int64_t potAfter,
           std::int64_t moneyAfter, bool die = false) {
    R_39_BETTING pk;
    pk.stUSER.nSERIAL = serial;
    pk.stUSER.szID = "p" + std::to_string(serial);
    pk.nBTNIDX = BtnNo(kind);
    pk.nISDIE = die ? 1 : 0;
    pk.stMONEY = stINT64::FromInt64(moneyAfter);
    pk.stGAP_MONEY = stINT64::FromInt64(moneyAfter - 100000);
    pk.stBETMONEY = stINT64::FromInt64(bet);
    pk.stTOTALBETMONEY = stINT64::FromInt64(total);
    pk.stPOTMONEY = stINT64::FromInt64(potAfter);
    Deliver(static_cast<std::int32_t>(DOMINO99_PK::R_39_BETTING), pk);
    Drain();
    Frames(70);  // the chips land (at most 1 s) and the pot label has counted
  }
  static std::size_t Stacks() { return ResourcePool::GetAll<Domino99_PotGold>().size(); }

  std::vector<Domino99_Player*> players;
  Domino99_PotGold* pot = nullptr;
  Domino99_SideMoney* side = nullptr;
};

TEST_F(Domino99PotsTest, AStackShowsItsAmountAsChipsOfTheAntesFacesWithTheirColours) {
  const struct {
    std::int64_t ante, amount;
    std::vector<std::string> chips;
  } cases[] = {
      // A five and a remainder below five antes, which takes the smallest chip at the ante.
      {500, 3500, {"domino99_chip_2 <color=#004294>2.5K</color>", "domino99_chip_2 <color=#004294>2.5K</color>",
                   "domino99_chip_2 <color=#004294>2.5K</color>", "domino99_chip_1 <color=#017a2c>500</color>"}},
      // The doubled antes count the digits of half the amount.
      {200000, 1000000, {"domino99_chip_2 <color=#004294>1.0M</color>"}},
      {2000000, 9000000000,
       {"domino99_plaque_1 <color=#017a2c>2.0B</color>", "domino99_plaque_1 <color=#017a2c>2.0B</color>",
        "domino99_plaque_1 <color=#017a2c>2.0B</color>", "domino99_plaque_1 <color=#017a2c>2.0B</color>",
        "domino99_chip_6 <color=#0f2a37>1.0B</color>"}},
      // Plaques for the large amounts.
      {1000, 60000000, {"domino99_plaque_4 <color=#810000>50.0M</color>", "domino99_plaque_3 <color=#b15c00>10.0M</color>"}},
      {100, 160000, {"domino99_plaque_1 <color=#017a2c>100K</color>", "domino99_chip_6 <color=#0f2a37>50.0K</color>",
                     "domino99_chip_5 <color=#4c007d>10.0K</color>"}},
      // Four units of 100 antes, four of 10, and the two units of 1 that still fit.
      {10, 4440, {"domino99_chip_5 <color=#4c007d>1.0K</color>", "domino99_chip_5 <color=#4c007d>1.0K</color>",
                  "domino99_chip_5 <color=#4c007d>1.0K</color>", "domino99_chip_5 <color=#4c007d>1.0K</color>",
                  "domino99_chip_3 <color=#b15c00>100</color>", "domino99_chip_3 <color=#b15c00>100</color>",
                  "domino99_chip_3 <color=#b15c00>100</color>", "domino99_chip_3 <color=#b15c00>100</color>",
                  "domino99_chip_1 <color=#017a2c>10</color>", "domino99_chip_1 <color=#017a2c>10</color>"}},
      {1000, 0, {}},
  };
  for (const auto& c : cases) {
    SetAnte(c.ante);
    auto* stack = ResourcePool::Pop<Domino99_PotGold>(c.amount);
    EXPECT_EQ(Chips(stack), c.chips) << c.ante << " " << c.amount;
    EXPECT_EQ(stack->money(), c.amount);
    stack->Clear();
    ResourcePool::Push(stack);
  }
}

TEST_F(Domino99PotsTest, AStackKeepsItsWholeAmountWhenItsSlotsRunOutAndChangesOnlyForANewAmount) {
  SetAnte(100);
  auto* stack = ResourcePool::Pop<Domino99_PotGold>(std::int64_t{99999});
  EXPECT_EQ(Chips(stack).size(), static_cast<std::size_t>(kPotSlots));
  EXPECT_EQ(stack->money(), 99999);
  // The same amount again changes nothing; a new one rebuilds from the first slot.
  stack->render[0]->sprite = "marker";
  stack->SetMoney(99999, false);
  EXPECT_EQ(stack->render[0]->sprite, "marker");
  stack->SetMoney(500, false);
  EXPECT_EQ(Chips(stack), (std::vector<std::string>{"domino99_chip_2 <color=#004294>500</color>"}));
}

// An ante of 5.9 × 10^13 and stakes up to the end of the 64-bit range: faces
// and sums stop at the range's end, and a stack shows at most its slots.
TEST_F(Domino99PotsTest, HugeAntesAndStakesStayWithinTheRangeAndTheSlots) {
  constexpr std::int64_t kAnte = 58982400000000;
  SetAnte(kAnte);
  for (std::int64_t amount : {kAnte, kAnte * 5000, std::numeric_limits<std::int64_t>::max()}) {
    auto* stack = ResourcePool::Pop<Domino99_PotGold>(amount);
    EXPECT_FALSE(Chips(stack).empty()) << amount;
    EXPECT_LE(Chips(stack).size(), static_cast<std::size_t>(kPotSlots)) << amount;
    EXPECT_EQ(stack->money(), amount);
    stack->Clear();
    ResourcePool::Push(stack);
  }
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  Bet(1, BTN_IDX_DOMINO99::_BTN_RAISE_X5, kMax, kMax, kMax, 0);
  Bet(0, BTN_IDX_DOMINO99::_BTN_CALL, kMax, kMax, kMax, 0);
  Bet(2, BTN_IDX_DOMINO99::_BTN_CALL, kMax, kMax, kMax, 0);
  EXPECT_FALSE(pot->moneyText->text.empty());
}

TEST_F(Domino99PotsTest, ChipsLandInsideThePotArea) {
  Domino99_ChipMove* area = Domino99_ChipMove::Find();
  ASSERT_NE(area, nullptr);
  const platform::Vector3 lo = area->pos1->position(), hi = area->pos2->position();
  const struct {
    platform::Vector3 point;
    float radius;
  } cases[] = {{{0, 0, 0}, 2}, {{-22, 10, 0}, 6}, {{30, -20, 0}, 0}};
  for (const auto& c : cases) {
    area->point = c.point;
    area->radius = c.radius;
    for (int seed = 0; seed < 40; ++seed) {
      platform::Random::InitState(static_cast<std::uint32_t>(seed));
      const platform::Vector3 p = area->GetPosToChip();
      const float xMin = std::max(lo.x, c.point.x - 20 - c.radius), xMax = std::min(hi.x, c.point.x + c.radius + 20);
      const float yMin = std::max(lo.y, c.point.y + 3 - c.radius), yMax = std::min(hi.y, c.point.y + c.radius + 7);
      // A range that lies outside the area is clamped to its edge.
      EXPECT_GE(p.x, std::min(xMin, hi.x) - 1e-3f);
      EXPECT_LE(p.x, std::max(xMax, lo.x) + 1e-3f);
      EXPECT_GE(p.y, std::min(yMin, hi.y) - 1e-3f);
      EXPECT_LE(p.y, std::max(yMax, lo.y) + 1e-3f);
      EXPECT_EQ(p.z, 100);
    }
  }
}

TEST_F(Domino99PotsTest, BetsShowStacksAtTheSeatsCountThePotAndMoveTheCallMoney) {
  Domino99_GameUi* bar = Domino99_GameUi::Find();
  const int sortBefore = pot->thisBettingSort;
  platform::AudioRecorder::Clear();

  // Another seat's raise: a stack at its betting point, the pot and the call money.
  Bet(1, BTN_IDX_DOMINO99::_BTN_RAISE, 4000, 4000, 9000, 96000);
  ASSERT_EQ(Stacks(), 1u);
  Domino99_PotGold* stack = ResourcePool::GetAll<Domino99_PotGold>().front();
  EXPECT_EQ(stack->transform()->position(), Domino99_PlayerPos::At(1)->bettingPos->position());
  EXPECT_EQ(stack->sortingGroup->sortingOrder, sortBefore + 1);
  EXPECT_EQ(pot->moneyText->text, "9,000");
  EXPECT_EQ(bar->callMoney, 4000);
  EXPECT_EQ(players[1]->View()->Have(), 96000);
  EXPECT_EQ(Plays("GAME_BET"), 1);
  for (const auto& slot : stack->render) {
    if (!slot->gameObject()->activeSelf()) break;
    EXPECT_NE(slot->transform()->position(), stack->transform()->position()) << "the chips flew to the pot";
  }

  // Another seat's call leaves the call money; the own call takes it to 0.
  Bet(2, BTN_IDX_DOMINO99::_BTN_CALL, 4000, 4000, 13000, 96000);
  EXPECT_EQ(bar->callMoney, 4000);
  EXPECT_EQ(Stacks(), 2u);
  Bet(0, BTN_IDX_DOMINO99::_BTN_CALL, 4000, 4000, 17000, 96000);
  EXPECT_EQ(bar->callMoney, 0);
  EXPECT_EQ(pot->thisBettingSort, sortBefore + 3);

  // A check and a fold show no stack and leave the pot.
  platform::AudioRecorder::Clear();
  Bet(3, BTN_IDX_DOMINO99::_BTN_CHECK, 0, 0, 17000, 99000);
  Bet(4, BTN_IDX_DOMINO99::_BTN_FOLD, 0, 0, 17000, 99000, true);
  EXPECT_TRUE(players[4]->isFold());
  EXPECT_FALSE(players[3]->isFold());
  EXPECT_EQ(Stacks(), 3u);
  EXPECT_EQ(Plays("GAME_BET"), 0);
  EXPECT_EQ(pot->moneyText->text, "17,000");
  EXPECT_EQ(side->betData.at(1), 5000);
  EXPECT_FALSE(side->isSideActive);
}

TEST_F(Domino99PotsTest, AnOwnAllInKeepsThePotLabelAtWhatTheOwnStakeCanWin) {
  platform::AudioRecorder::Clear();
  // Another seat's all-in does not start the side money.
  Bet(2, BTN_IDX_DOMINO99::_BTN_CALL, 2000, 2000, 7000, 0);
  EXPECT_FALSE(side->isSideActive);
  EXPECT_EQ(Plays("BET_ALLIN_M"), 1);
  EXPECT_EQ(pot->moneyText->text, "7,000");

  // The own all-in: its voice and animation, and the own whole stake.
  Bet(0, BTN_IDX_DOMINO99::_BTN_CALL, 3000, 3000, 10000, 0);
  EXPECT_EQ(Plays("BET_ALLIN_M"), 2);
  EXPECT_TRUE(players[0]->s_AllIn->gameObject()->activeSelf());
  auto entry = players[0]->s_AllIn->AnimationState().GetCurrent(0);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->animationName(), "all_in");
  ASSERT_TRUE(side->isSideActive);
  EXPECT_EQ(side->myAllinMoney, 1000 + 1000 + 3000);
  EXPECT_EQ(pot->moneyText->text, "10,000");

  // Stakes above the own one are side money: the label shows the pot less them.
  Bet(1, BTN_IDX_DOMINO99::_BTN_RAISE_X3, 9000, 9000, 19000, 91000);
  EXPECT_EQ(pot->moneyText->text, "14,000");  // 19,000 less the 10,000 staked above 5,000
  Bet(3, BTN_IDX_DOMINO99::_BTN_CALL, 9000, 9000, 28000, 91000);
  EXPECT_EQ(pot->moneyText->text, "18,000");  // two stakes of 10,000, each 5,000 above
  // Clearing at the next blind ends the side money.
  side->Clear();
  EXPECT_FALSE(side->isSideActive);
  EXPECT_TRUE(side->betData.empty());
}

// Counts the change effects of the booking-call button.
class ChangeEffectProbe : public platform::Behaviour {
 public:
  int plays = 0;
  void Awake() override { RegisterMessage("OnChangeEffect", [this] { ++plays; }); }
};

TEST_F(Domino99PotsTest, TheShownBookingCallReplaysItsEffectOnlyWhenItsAmountChanges) {
  Domino99_GameUi* bar = Domino99_GameUi::Find();
  platform::Button* bookingCall = nullptr;
  for (const ButtonInfo& info : bar->btnList)
    if (info.idx == BtnNo(BTN_IDX_DOMINO99::_BTN_BOOKINGCALL)) bookingCall = info.button.get();
  ASSERT_NE(bookingCall, nullptr);
  auto* probe = bookingCall->gameObject()->AddComponent<ChangeEffectProbe>();
  // The booking call shows only while a call costs something.
  bar->SetCallMoney(1000, false);
  bookingCall->gameObject()->SetActive(true);
  ASSERT_TRUE(bookingCall->gameObject()->activeInHierarchy());
  Frames(1);
  Bet(1, BTN_IDX_DOMINO99::_BTN_RAISE, 4000, 4000, 9000, 96000);
  EXPECT_EQ(probe->plays, 1);
  Bet(2, BTN_IDX_DOMINO99::_BTN_CALL, 4000, 4000, 13000, 96000);
  EXPECT_EQ(probe->plays, 1) << "a call leaves the amount";
  bookingCall->gameObject()->SetActive(false);
  Bet(3, BTN_IDX_DOMINO99::_BTN_RAISE_POT, 13000, 13000, 26000, 87000);
  EXPECT_EQ(probe->plays, 1) << "a hidden button plays nothing";
}

TEST_F(Domino99PotsTest, ABetForASerialWithoutASeatIsSkippedWithAWarning) {
  platform::Log::Clear();
  Bet(9, BTN_IDX_DOMINO99::_BTN_CALL, 1000, 1000, 6000, 1000);
  EXPECT_TRUE(platform::Log::Contains("names serial 9"));
  EXPECT_EQ(Stacks(), 0u);
  EXPECT_EQ(pot->moneyText->text, "0");
}

}  // namespace
