// The first half of a Capsa Darez hand against a loopback room server: the
// deal with its timer stacks and passes, its timing from the server's deal
// time, the arranging start closing what is open, auto arrangement through
// the server's message, the submitted marks and the own cards as the server
// holds them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "games/darez/DarezDeal.h"
#include "games/darez/DarezResult.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/media/KeyframeAnimation.h"
#include "platform/ui/SideMenu.h"
#include "shell/widgets/ButtonOpenState.h"
#include "table/widgets/GameMenu.h"
#include "table/widgets/GamePanelGiftQuest.h"
#include "tests/games/darez/DarezFixture.h"

namespace {

using namespace dareztest;
using platform::Vector3;

constexpr int kOwn = 1;   // position 0
constexpr int kAnn = 0;   // position 3
constexpr int kCid = 3;   // position 2

st36_BCARD B(const stCARD& c) {
  st36_BCARD b;
  b.stINFO = c;
  return b;
}
std::vector<st36_BCARD> Bs(const std::vector<stCARD>& cards) {
  std::vector<st36_BCARD> out;
  for (const stCARD& c : cards) out.push_back(B(c));
  return out;
}
std::pair<int, int> P(const stCARD& c) { return {c.nNO, c.nTYPE}; }

// The deal of the given serials in order; the own serial gets hand, the
// others the cards the server shows them (face down).
R_36_DIVIDE DealOf(const std::vector<int>& serials, int ms, const std::vector<stCARD>& hand = ValidHand()) {
  R_36_DIVIDE deal;
  deal.nSTEP = 3;
  deal.nDIVIDETIME = ms;
  for (int serial : serials) {
    st36_DIVIDEDATA user;
    user.stUSER.nSERIAL = serial;
    user.lCARDS = serial == kOwn ? Bs(hand) : Bs(std::vector<stCARD>(13, GameCardUtils::BackCard()));
    deal.lUSERS.push_back(user);
  }
  return deal;
}

R_36_MODSTART ModStartOf(int ms) {
  R_36_MODSTART m;
  m.nSTEP = 5;
  m.nTIME = ms;
  return m;
}

R_36_SETJOKBO SetJokboOf(int serial) {
  R_36_SETJOKBO s;
  s.stUSER.nSERIAL = serial;
  return s;
}

class DarezDealTest : public DarezRoomTest {
 protected:
  // Frames from the deal's start to its end.
  int DealFrames() {
    FramesUntil([] { return Kelvane::ActionPlayer::IsPlaying("Card"); }, 120);
    return FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 1200);
  }
  static DarezTimer* TimerOf(const char* id) { return ResourceContainer::Get<DarezTimer>(id); }
  static DarezOtherUserCardMod* Mod(int p) {
    return ResourceContainer::Get<DarezOtherUserCardMod>("Mod" + std::to_string(p));
  }
  static bool DoneShown(int p) {
    auto* done = DarezPlayerPos::At(p)->EndImage.get();
    return done->gameObject()->activeSelf() && done->enabled();
  }
  // The whole deal of the own hand among ann and cid, run to its end.
  void DealAll(int ms = 3500, const std::vector<stCARD>& hand = ValidHand()) {
    Deliver(R_36_DIVIDE::kId, DealOf({kAnn, kOwn, kCid}, ms, hand));
    Drain();
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 1200);
    Frames(40);  // the arranging screen's opening fades
  }
};

TEST_F(DarezDealTest, TheDealStacksItsTimersDealsPassByPassAndOpensTheArrangingScreen) {
  Enter();
  const auto hand = ValidHand();
  // The own seat in the middle of the list: it still gets its card r in pass r.
  Deliver(R_36_DIVIDE::kId, DealOf({kAnn, kOwn, kCid}, 3500, hand));
  FramesUntil([] { return Kelvane::ActionPlayer::IsPlaying("Card"); }, 120);

  // Three players, 3 s: the unit time is 2 × 3 / (13 × 3 + 1).
  const float u = 6.0f / 40.0f;
  const std::pair<const char*, std::pair<std::size_t, float>> stacks[] = {
      {"LOGO", {2, 1.0f}},
      {"DIVIDE_CARD_MOVE", {42, u}},
      {"DIVIDE_CARD_WAIT", {42, 0.06f}},
      {"DIVIDE_CARD_ROTATION", {42, u}},
      {"DIVIDE_CARD_MYROTATION", {14, 0.6f}},
      {"DIVIDE_CARD_MYSCALE", {27, u}},
      {"DIVIDE_CARD_MYSCALEUP", {14, u}},
  };
  for (const auto& [id, expected] : stacks) {
    EXPECT_EQ(TimeContainer::GetRegisteredCount(id), expected.first) << id;
    EXPECT_FLOAT_EQ(TimeContainer::GetTCIDForStandardTime(id), expected.second) << id;
  }
  EXPECT_TRUE(ResourceContainer::Get<DarezMain>("DarezMain")->bIsMidGameJoin);
  EXPECT_EQ(Screen()->GameIdx, (std::vector<int>{3, 0, 2}));

  // Pass by pass every dealt seat gains one card; the empty seat none.
  for (int pass = 1; pass <= 3; ++pass) {
    for (int p : {0, 2, 3}) EXPECT_EQ(DarezPlayerPos::At(p)->GetChildCards().size(), static_cast<std::size_t>(pass)) << p;
    EXPECT_TRUE(DarezPlayerPos::At(1)->GetChildCards().empty());
    FramesUntil([&] { return DarezPlayerPos::At(0)->GetChildCards().size() > static_cast<std::size_t>(pass); }, 10);
  }

  FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 600);
  Frames(40);
  EXPECT_EQ(Plays("e_card_low"), 5) << "at passes 0, 3, 6, 9 and 12";

  // The own cards face up on the arranging screen's slots, enlarged.
  ASSERT_TRUE(Screen()->isOpen);
  EXPECT_EQ(Screen()->playerCount, 3);
  const auto& own = DarezPlayerPos::At(0)->GetChildCards();
  ASSERT_EQ(own.size(), 13u);
  for (std::size_t i = 0; i < 13; ++i) {
    DarezGameCard* card = own[i].get();
    EXPECT_EQ(P(card->cardInfo()), P(hand[i])) << i;
    EXPECT_EQ(card->CardValue(), GameUtils::ConvertCardIdx(hand[i])) << i;
    EXPECT_EQ(card->transform()->position(), Screen()->cardSlotPositionList[i]->position()) << i;
    EXPECT_EQ(card->transform()->localScale(), DarezTableParts::kScreenScale) << i;
    EXPECT_EQ(card->render->sortingLayerName, "WorldForward");
  }
  EXPECT_TRUE(Screen()->XOObj->activeSelf()) << "the lines are graded";

  // The others face down and small at their slots, their groups moving.
  for (int p : {2, 3}) {
    const auto& cards = DarezPlayerPos::At(p)->GetChildCards();
    ASSERT_EQ(cards.size(), 13u);
    EXPECT_EQ(cards[0]->CardValue(), 53);
    EXPECT_EQ(cards[4]->render->sortingOrder, 14);
    EXPECT_EQ(cards[4]->transform()->localScale(), DarezTableParts::kOtherSeatScale);
    EXPECT_EQ(Mod(p)->_cards.size(), 13u);
    EXPECT_TRUE(Mod(p)->IsFake);
  }
  EXPECT_TRUE(Mod(1)->_cards.empty());

  // The round money sits under each dealt seat's money label, lower on the own
  // seat: a seventh of the label's rectangle height (its own units) below it.
  for (const auto& [p, drop] : {std::pair{0, 1.3f}, std::pair{2, 0.5f}}) {
    platform::Text* label = View(p)->lbHave.get();
    auto* rect = dynamic_cast<platform::RectTransform*>(label->transform());
    const float height = rect ? rect->rect().height : 0;
    const Vector3 at = label->transform()->position();
    const Vector3 money = DarezResultObj::At(p)->thisGameGoldText->transform()->position();
    EXPECT_NEAR(money.x, at.x - 1, 1e-3f) << p;
    EXPECT_NEAR(money.y, at.y - height / 7 - drop, 1e-3f) << p;
  }
}

// The deal's length follows the server's time: 13 passes 0.06 s apart, then
// the last own card's flight (u) and turn (0.6 s), then the move to the
// arranging screen (u), with T the deal time in whole seconds and
// u = 2 T / (13 n + 1).
TEST_F(DarezDealTest, TheDealsLengthInFramesFollowsTheServersTime) {
  Enter();
  struct Case {
    std::vector<int> serials;
    int ms;
    bool own;
  };
  const Case cases[] = {
      {{kAnn, kOwn, kCid}, 3500, true},   // T 3, n 3: u = 0.15 s
      {{kOwn, kAnn}, 999, true},           // T 0: every flight instant
      {{kOwn}, 13000, true},               // T 13, n 1: u ≈ 1.86 s
      {{kAnn, kCid}, 2999, false},         // no own cards: the passes alone
  };
  const auto frames = [](double seconds) { return static_cast<int>(std::ceil(seconds * 60 - 1e-4)); };
  const int pass = frames(0.06);
  for (const Case& c : cases) {
    const int seconds = c.ms / 1000;
    const double u = 2.0 * seconds / (13.0 * static_cast<double>(c.serials.size()) + 1);
    // A routine resumes in the frame after the one its awaited wait ends in.
    const int expected = c.own ? 12 * (pass + 1) + frames(u) + frames(0.6) + 1 + frames(u) + 1 : 13 * (pass + 1) + 1;
    Deliver(R_36_DIVIDE::kId, DealOf(c.serials, c.ms));
    const int measured = DealFrames();
    EXPECT_NEAR(measured, expected, 3) << c.ms << " ms, " << c.serials.size() << " players";
    // Step 0 between hands.
    Deliver(R_ID_GAMESTEP::kId, Step(0, 0));
    Drain();
    Frames(40);
  }
}

TEST_F(DarezDealTest, AnArrangingStartDuringTheDealFinishesItAndRunsTheWholeSecondsOfItsTime) {
  Enter();
  Deliver(R_36_DIVIDE::kId, DealOf({kAnn, kOwn, kCid}, 13000));
  FramesUntil([] { return Kelvane::ActionPlayer::IsPlaying("Card"); }, 120);
  Frames(5);
  Deliver(R_36_MODSTART::kId, ModStartOf(29999));
  // The deal's containers complete at once: well before its 13 s the cards
  // lie on the arranging screen.
  const int frames = FramesUntil([] { return Screen()->isOpen; }, 600);
  EXPECT_LT(frames, 30);
  Frames(5);
  const auto& own = DarezPlayerPos::At(0)->GetChildCards();
  ASSERT_EQ(own.size(), 13u);
  EXPECT_EQ(own[12]->transform()->position(), Screen()->cardSlotPositionList[12]->position());
  // 29,999 ms: the arranging timer runs 29 s.
  EXPECT_FLOAT_EQ(TimeContainer::GetTCIDForStandardTime("MODTIMER"), 29.0f);
  EXPECT_TRUE(TimerOf("Player")->timerCo.running());
  EXPECT_EQ(Plays("Time"), 1);
}

class DarezModStartTest : public DarezDealTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DarezModStartTest, TheArrangingStartClosesMenusAndPopupsAndTakesTouchByAutoMode) {
  const bool automatic = GetParam();
  Enter();
  DealAll();
  if (automatic) {
    R_ID_AUTOSET on;
    on.nISAUTO = 1;
    Deliver(R_ID_AUTOSET::kId, on);
    Drain();
  }
  // Touch the other way round, so that only the arranging start decides it.
  for (const auto& card : DarezPlayerPos::At(0)->GetChildCards()) card->card->isEnable = automatic;
  // Everything the player may have opened during the deal.
  auto* panel = GamePanelGiftQuest::Find();
  ASSERT_NE(panel, nullptr);
  panel->sideMenu->Open();
  GamePopupManager::Open<GameOption>(false);
  ASSERT_EQ(GamePopupManager::OpenCount(), 1);
  auto* menu = ResourceContainer::Get<MenuManager>("MenuManager");
  ASSERT_NE(menu, nullptr);
  menu->ButtonToggle();
  Frames(30);
  ASSERT_TRUE(menu->IsOpen);

  Deliver(R_36_MODSTART::kId, ModStartOf(30000));
  Drain();
  Frames(30);
  EXPECT_FALSE(panel->sideMenu->IsOpen());
  EXPECT_EQ(GamePopupManager::OpenCount(), 0);
  EXPECT_FALSE(menu->IsOpen);
  EXPECT_FALSE(ResourceContainer::Get<DarezGameStartObj>("ChatPanel")->gameObject()->activeSelf());
  EXPECT_FALSE(ResourceContainer::Get<ButtonOpenState>("ChatButton")->interactable());
  for (const auto& card : DarezPlayerPos::At(0)->GetChildCards()) EXPECT_EQ(card->card->isEnable, !automatic);
  EXPECT_GT(TimerOf("Player")->nowTime, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(AutoMode, DarezModStartTest, ::testing::Bool());

TEST_F(DarezDealTest, AutoArrangementPlaysTheServersArrangementAndSubmitsIt) {
  Enter();
  R_ID_AUTOSET on;
  on.nISAUTO = 1;
  Deliver(R_ID_AUTOSET::kId, on);
  Drain();
  const auto hand = ValidHand();
  DealAll(3500, hand);
  Deliver(R_36_MODSTART::kId, ModStartOf(30000));
  Drain();

  std::vector<stCARD> order = hand;
  std::swap(order[0], order[5]);
  std::swap(order[10], order[11]);
  R_36_AUTOJOKBO proposal;
  proposal.stUSER.nSERIAL = kOwn;
  proposal.lLINE1 = Bs(order);
  proposal.lLINE2 = Bs({hand[0]});  // not read
  Deliver(R_36_AUTOJOKBO::kId, proposal);
  Drain();
  Frames(150);
  ASSERT_TRUE(WaitRequests(3));
  const auto infos = RequestsOf(S_36_CARDINFO::kId);
  const auto jokbos = RequestsOf(S_36_SETJOKBO::kId);
  ASSERT_EQ(infos.size(), 1u);
  ASSERT_EQ(jokbos.size(), 1u);
  const auto info = Read<S_36_CARDINFO>(infos[0]);
  const auto jokbo = Read<S_36_SETJOKBO>(jokbos[0]);
  ASSERT_EQ(info.lCARD.size(), 13u);
  ASSERT_EQ(jokbo.lCARDS.size(), 13u);
  for (std::size_t i = 0; i < 13; ++i) {
    EXPECT_EQ(P(info.lCARD[i].stINFO), P(order[i])) << i;
    EXPECT_EQ(P(jokbo.lCARDS[i].stINFO), P(order[i])) << i;
  }
  // The arrangement first, then the submission.
  const auto all = Requests();
  const auto first = std::find_if(all.begin(), all.end(), [](const auto& m) {
    return m.id == S_36_CARDINFO::kId || m.id == S_36_SETJOKBO::kId;
  });
  ASSERT_NE(first, all.end());
  EXPECT_EQ(first->id, S_36_CARDINFO::kId);
}

// The arranging timer's progress when the confirmation arrives, and whether
// the table timer then takes over.
struct SubmitCase {
  float progress;
  bool tableTimer;
};
class DarezSubmitTest : public DarezDealTest, public ::testing::WithParamInterface<SubmitCase> {};

TEST_P(DarezSubmitTest, SubmittedMarksCloseTheOwnScreenAndContinueOnTheTableTimer) {
  const SubmitCase c = GetParam();
  {
    Enter();
    DealAll();
    Deliver(R_36_MODSTART::kId, ModStartOf(4000));
    Drain();
    DarezTimer* arranging = TimerOf("Player");
    FramesUntil([&] { return arranging->nowT >= c.progress; }, 600);
    // Held there, so the confirmation reads this progress.
    arranging->StopCoroutine(arranging->timerCo);
    const float reached = arranging->nowT;

    // ann (position 3) is done: her group stops moving and shows its marks.
    Deliver(R_36_SETJOKBO::kId, SetJokboOf(kAnn));
    Drain();
    Frames(5);
    EXPECT_FALSE(Mod(3)->IsFake);
    EXPECT_TRUE(Mod(3)->EndImage->gameObject()->activeSelf());
    EXPECT_TRUE(DoneShown(3));
    EXPECT_TRUE(Mod(2)->IsFake) << "cid still arranges";

    // The own confirmation.
    Deliver(R_36_SETJOKBO::kId, SetJokboOf(kOwn));
    Drain();
    Frames(60);
    EXPECT_EQ(Plays("Enrollment"), 2);
    EXPECT_FALSE(Screen()->isOpen);
    const auto& own = DarezPlayerPos::At(0)->GetChildCards();
    ASSERT_EQ(own.size(), 13u);
    EXPECT_EQ(own[7]->transform()->position(), DarezPlayerPos::At(0)->GetCardPosition(7));
    EXPECT_TRUE(DoneShown(0));
    EXPECT_TRUE(ResourceContainer::Get<ButtonOpenState>("ChatButton")->interactable());
    DarezTimer* table = TimerOf("Timer");
    EXPECT_EQ(table->gameObject()->activeSelf(), c.tableTimer);
    if (c.tableTimer) {
      // A 60 s whole from the progress reached, run on for about a second.
      EXPECT_NEAR(table->_timerBar->fillAmount(), 1 - reached - 1.0f / 60, 0.01f);
      EXPECT_FLOAT_EQ(TimeContainer::GetTCIDForStandardTime("ALLTIME"), 60.0f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Progress, DarezSubmitTest,
                         ::testing::Values(SubmitCase{0.5f, true}, SubmitCase{0.995f, false}));

TEST_F(DarezDealTest, TheOwnCardsAsTheServerHoldsThemAndARefusedSubmission) {
  Enter();
  const auto hand = ValidHand();
  DealAll(3500, hand);
  Deliver(R_36_MODSTART::kId, ModStartOf(30000));
  Drain();
  Screen()->OnCompleteButton();
  ASSERT_TRUE(Screen()->SubmitPending());

  // The server holds another order (lines 1 and 2 swapped) and a failed set.
  std::vector<stCARD> held(hand.begin() + 5, hand.begin() + 10);
  held.insert(held.end(), hand.begin(), hand.begin() + 5);
  held.insert(held.end(), hand.begin() + 10, hand.end());
  R_36_CARDINFO info;
  info.lCARD = Bs(held);
  info.nSETFAILED = 1;
  Deliver(R_36_CARDINFO::kId, info);
  Drain();
  for (std::size_t i = 0; i < 13; ++i)
    EXPECT_EQ(Screen()->_cards[i]->CardValue(), GameUtils::ConvertCardIdx(held[i])) << i;
  EXPECT_FALSE(Screen()->SubmitPending()) << "the player may complete again";
  const auto& seat = DarezPlayerPos::At(0)->GetChildCards();
  ASSERT_EQ(seat.size(), 13u);
  EXPECT_EQ(seat[0].get(), Screen()->_cards[0].get());

  // A list that is not a whole hand changes nothing.
  R_36_CARDINFO partial;
  partial.lCARD = Bs({hand[0], hand[1]});
  Deliver(R_36_CARDINFO::kId, partial);
  Drain();
  EXPECT_EQ(Screen()->_cards[0]->CardValue(), GameUtils::ConvertCardIdx(held[0]));
}

}  // namespace
