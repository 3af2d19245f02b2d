// Turns, blinds and bets as the room server confirms them, and the check
// panel that reveals the own hole cards by itself after the deal.

#include <gtest/gtest.h>

#include "games/holdem/HoldemMyCard.h"
#include "games/holdem/HoldemTurn.h"
#include "platform/media/Skeleton.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Physics.h"
#include "tests/games/holdem/HoldemTableFixture.h"

namespace {

using namespace holdemtest;
using Kelvane::ActionPlayer;

// Plays turn, blind and bet actions straight into the action player, without a server message in
// between, and reads the result from the seat views, bet markers and the check panel. The own
// player sits on chair 0 of nine, so a seat's position equals its serial and the tests use one
// number for both. Each test calls Table() before it plays anything, because the views and anchors
// it reads belong to the seated chairs. Results are read after a fixed number of frames when the
// timing matters, or after SettleMain() when only the end state does.
class HoldemTurnTest : public HoldemTableTest {
 protected:
  void SetUp() override {
    HoldemTableTest::SetUp();
    BuildHoldem(0, 100);
  }
  void Table(std::vector<int> empty = {}) {
    Seat(Chairs(9, 0, std::move(empty)));
    Holdem_ChairState::SetupPlayer(9);
  }
  // The total is what the marker must show and the amount left is what the seat must show; mixing
  // up the two arguments swaps those expectations.
  static st38_BET_DATA Blind(int serial, std::int64_t total, std::int64_t left) {
    st38_BET_DATA b;
    b.stUSER.nSERIAL = serial;
    b.stMONEY = stINT64::FromInt64(left);
    b.stTOTALBETMONEY = stINT64::FromInt64(total);
    return b;
  }
  static std::shared_ptr<Betting> Bet(int serial, const std::string& nick, EGameButton kind, std::int64_t bet,
                                           std::int64_t total, std::int64_t left) {
    auto b = std::make_shared<R_38_BETTING>();
    b->stUSER.nSERIAL = serial;
    b->stUSER.szID = nick;
    b->nBTNIDX = static_cast<int>(kind);
    b->nMOVETIME = 300;
    b->stBETMONEY = stINT64::FromInt64(bet);
    b->stTOTALBETMONEY = stINT64::FromInt64(total);
    b->stMONEY = stINT64::FromInt64(left);
    return std::make_shared<Betting>(b);
  }
  static float Ring(int position) { return View(position)->timer->fillAmount(); }
  static HoldemTimer* Check() { return platform::FindObjectOfType<HoldemTimer>(true); }
  static HoldemMyCard* Pad() { return platform::FindObjectOfType<HoldemMyCard>(true); }
};

TEST_F(HoldemTurnTest, ASecondTurnEndsTheFirstRingBeforeItsOwnStarts) {
  Table();
  // The ring drains from full to 0. At 60 frames a second, 30 frames are 0.5 s of the 2 s turn, so
  // about 0.75 is left, inside the bounds 0.3 to 0.9.
  ActionPlayer::Play(std::make_shared<CurrentTurn>(3, 2.0f));
  Frames(30);
  EXPECT_GT(Ring(3), 0.3f);
  EXPECT_LT(Ring(3), 0.9f);
  // The first turn still has about 1.5 s to go here, so a ring 3 at exactly 0 three frames later
  // can only come from the second turn ending it.
  ActionPlayer::Play(std::make_shared<CurrentTurn>(5, 2.0f));
  Frames(3);
  EXPECT_EQ(Ring(3), 0.0f) << "the first ring ran to its end";
  Frames(30);
  EXPECT_LT(Ring(5), 0.9f);
  EXPECT_GT(Ring(5), 0.3f);
  // A bet ends the ring; a turn for a seat without a view ends at once.
  ActionPlayer::Play(Bet(5, "p5", EGameButton::_BTN_CALL, 100, 100, 900));
  Frames(3);
  EXPECT_EQ(Ring(5), 0.0f);
  SettleMain();
  ActionPlayer::Play(std::make_shared<CurrentTurn>(-1, 2.0f));
  // Three frames are far less than the 2 s of the turn, so the action must have ended by itself.
  Frames(3);
  EXPECT_FALSE(ActionPlayer::IsPlaying("CurrentTurn"));
}

TEST_F(HoldemTurnTest, TheBlindsShowWhatTheListHolds) {
  struct Case {
    const char* name;
    std::vector<st38_BET_DATA> blinds;
    std::vector<int> marked;    // positions that end with a marker
    bool waitsTheDelay;
  };
  // The expected wait follows the first entry: the 1000 ms delay runs when that seat has a view
  // and is skipped when it has none, even if a second blind follows.
  const Case cases[] = {
      {"both blinds", {Blind(1, 50, 950), Blind(2, 100, 900)}, {1, 2}, true},
      {"the small blind has no seat view (chair 6 is empty)", {Blind(6, 50, 950), Blind(2, 100, 900)}, {2}, false},
      {"one entry", {Blind(1, 50, 950)}, {1}, true},
      {"no entry", {}, {}, false},
  };
  // Chair 6 stays empty for all cases, which gives the second case a blind without a seat view.
  Table({6});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Markers left by the case before would be counted in the marked list below.
    ResourcePool::ClearAll<HoldemBetItem>();
    Frames(2);
    auto pk = std::make_shared<R_38_BLINDBET>();
    pk->nMOVETIME = 100;
    pk->nBBDELAY = 1000;
    pk->lBLINDBET = c.blinds;
    ActionPlayer::Play(std::make_shared<BlindBet>(pk));
    Frames(2);
    // The two frames already run are added, so the count covers the whole action. The 1000 ms
    // delay alone is 60 frames, while a 100 ms move takes about 6, so 60 separates the two
    // outcomes.
    const int frames = 2 + FramesUntil([] { return !ActionPlayer::IsPlaying("Bet"); }, 600);
    EXPECT_EQ(frames >= 60, c.waitsTheDelay) << frames << " frames";
    std::vector<int> marked;
    for (int p = 0; p < 9; ++p)
      if (HoldemBettingManager::MarkerAt(p)) marked.push_back(p);
    EXPECT_EQ(marked, c.marked);
    // The blind on the empty chair 6 has no view and is passed over; its marker is already ruled
    // out by the list comparison.
    for (const st38_BET_DATA& b : c.blinds)
      if (GamePlayer* view = View(b.stUSER.nSERIAL)) {
        EXPECT_EQ(view->Have(), b.stMONEY.ToInt64());
        EXPECT_EQ(HoldemBettingManager::MarkerAt(b.stUSER.nSERIAL)->lGold, b.stTOTALBETMONEY.ToInt64());
      }
  }
}

TEST_F(HoldemTurnTest, EachBetKindChangesTheSeatAsTheServerSays) {
  Table();
  for (int p : {0, 3}) Marks(p)->bPlaying = true;
  // Seat 3 already bet 200 this round.
  ActionPlayer::Play(Bet(3, "p3", EGameButton::_BTN_CALL, 200, 200, 800));
  SettleMain();
  ASSERT_NE(HoldemBettingManager::MarkerAt(3), nullptr);

  // A check at a seat with a marker leaves marker and money alone.
  HoldemBetItem* before = HoldemBettingManager::MarkerAt(3);
  // The 123 differs on purpose from the 800 the seat holds: a check that wrote the server's money
  // to the seat would show up below.
  ActionPlayer::Play(Bet(3, "p3", EGameButton::_BTN_CHECK, 0, 200, 123));
  SettleMain();
  // Comparing the pointers shows that the marker is the same object and not a new one with equal
  // gold.
  EXPECT_EQ(HoldemBettingManager::MarkerAt(3), before);
  EXPECT_EQ(before->lGold, 200);
  EXPECT_EQ(View(3)->Have(), 800);

  // A check at a seat without a marker places one that reads "Check".
  ActionPlayer::Play(Bet(4, "p4", EGameButton::_BTN_CHECK, 0, 0, 1000));
  SettleMain();
  ASSERT_NE(HoldemBettingManager::MarkerAt(4), nullptr);
  EXPECT_EQ(HoldemBettingManager::MarkerAt(4)->type, EGameButton::_BTN_CHECK);

  // An all-in shows before the marker flies.
  ActionPlayer::Play(Bet(5, "p5", EGameButton::_BTN_RAISE_ALLIN, 1000, 1000, 0));
  // Three frames are about 50 ms of the 300 ms move, so the badge and the emptied seat are seen
  // while the marker is still on its way.
  Frames(3);
  EXPECT_TRUE(Marks(5)->allin->gameObject()->activeInHierarchy());
  EXPECT_EQ(View(5)->Have(), 0);
  SettleMain();
  EXPECT_EQ(HoldemBettingManager::MarkerAt(5)->lGold, 1000);
}

TEST_F(HoldemTurnTest, AFoldGreysTheCardsAndClearsTheOwnRankButMovesNoMarker) {
  Table();
  for (int p : {0, 3}) {
    Marks(p)->bPlaying = true;
    for (int k = 0; k < 2; ++k) {
      // The cards are put on the anchors by hand, two backs for each seat, so the fold has
      // something to grey without a deal being played.
      HoldemCard* c = ResourcePool::Pop<HoldemCard>(GameCardUtils::BackCard());
      c->roomIdx = p;
      Anchor(p)->currentCard.emplace_back(c);
    }
  }
  ResourceContainer::Get<HoldemMyJokbo>()->SetupJokbo(EJokbo::_ONEPAIR, 0.4f);
  for (const auto& [serial, nick] : {std::pair{3, "p3"}, std::pair{0, "me"}}) {
    SCOPED_TRACE(nick);
    ActionPlayer::Play(Bet(serial, nick, EGameButton::_BTN_FOLD, 0, 0, 1000));
    // 12 frames are 0.2 s, half of the fade from 1 to 0.5, so red must still be above 0.55. The
    // next 30 frames bring the time to 0.7 s, past the end of the fade.
    Frames(12);
    const platform::Color mid = Anchor(serial)->currentCard[0]->render->color;
    EXPECT_GT(mid.r, 0.55f) << "greying takes 0.4 s";
    Frames(30);
    for (auto& card : Anchor(serial)->currentCard) EXPECT_NEAR(card->render->color.r, 0.5f, 1e-3f);
    EXPECT_TRUE(Marks(serial)->bFold);
    EXPECT_EQ(HoldemBettingManager::MarkerAt(serial), nullptr);
  }
  EXPECT_FALSE(Shown(ResourceContainer::Get<HoldemMyJokbo>()->jokbo.get())) << "the own rank is cleared";
}

TEST_F(HoldemTurnTest, TheCheckPanelReadsTheStoredChoiceAtTheDeal) {
  Table();
  struct Case {
    const char* name;
    int stored;  // -1: nothing stored
    bool reveals;
  };
  const Case cases[] = {{"nothing stored", -1, true}, {"stored on", 1, true}, {"stored off", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The key ends in the own nick "me". It is deleted first because the case before may have
    // stored a value, and -1 must leave it absent; an absent key counts as on.
    platform::Prefs::DeleteKey("HOLDEM_AUTO_CHECKme");
    if (c.stored >= 0) platform::Prefs::SetInt("HOLDEM_AUTO_CHECKme", c.stored);
    HoldemMyCard* pad = Pad();
    pad->SetupCard2(nullptr, nullptr, true);
    // Switched off beforehand, so an enabled collider below can only be the work of starting the
    // timer.
    pad->boxCollider->SetEnabled(false);
    EXPECT_TRUE(Check()->StartTimer(TimeContainer(5.0f)));
    EXPECT_TRUE(Shown(Check()));
    EXPECT_EQ(Check()->autoToggle->isOn(), c.reveals);
    EXPECT_EQ(pad->boxCollider->enabled(), !c.reveals) << "the manual peek is open while the reveal is off";
    // 110 frames are about 1.83 s and the 15 after them bring it to 2.08 s, so the two checks lie
    // on either side of the 2 s wait.
    Frames(110);
    EXPECT_FALSE(pad->releaseFlag) << "not before 2 s";
    Frames(15);
    EXPECT_EQ(pad->releaseFlag, c.reveals);
    // Hidden again, so the next case's check that the panel shows depends on its own StartTimer
    // call.
    Check()->Hide();
  }
}

TEST_F(HoldemTurnTest, TheToggleStoresUnderTheKeyAndTheNickAndAutoPlayTakesItOver) {
  Table();
  HoldemMyCard* pad = Pad();
  pad->SetupCard2(nullptr, nullptr, true);
  Check()->StartTimer(TimeContainer(5.0f));
  Check()->autoToggle->SetIsOn(false);
  EXPECT_EQ(platform::Prefs::GetInt("HOLDEM_AUTO_CHECKme", -1), 0);
  EXPECT_TRUE(pad->boxCollider->enabled());
  // 150 frames are 2.5 s, past the 2 s at which a reveal still running would have set the flag.
  Frames(150);
  EXPECT_FALSE(pad->releaseFlag) << "switching off stopped the reveal";

  // Auto play overrides the player's choice: it turns the toggle on, locks it and overwrites the
  // stored 0 with 1.
  Check()->OnAuto(true);
  EXPECT_TRUE(Check()->autoToggle->isOn());
  EXPECT_FALSE(Check()->autoToggle->interactable());
  EXPECT_EQ(platform::Prefs::GetInt("HOLDEM_AUTO_CHECKme", -1), 1);
  Frames(125);
  EXPECT_TRUE(pad->releaseFlag) << "switching on started a reveal wait";

  Check()->SetSpectator(false);
  EXPECT_TRUE(Shown(Check()));
  Check()->SetSpectator(true);
  EXPECT_FALSE(Shown(Check()));
}

}  // namespace
