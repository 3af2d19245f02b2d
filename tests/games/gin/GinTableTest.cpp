// The Gin table controller against the loopback room server: the chair state
// (the own nick, a second chair with it, chairs without a seat), the chair
// change with its user-in and user-out actions, the stop of a round while
// cards animate, and steps that only set the room step.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/ResourceContainer.h"
#include "games/gin/GinFade.h"
#include "games/gin/GinMyHand.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "shell/tween/CC.h"
#include "table/TableSupport.h"
#include "tests/games/gin/GinTableFixture.h"

namespace {

using gintest::GinTableTest;
using gintest::kChairMod;
using platform::Vector3;

// Chairs(1) puts "me" at room serial 1 and "p0" at serial 0. The own seat is drawn at position 0
// whatever its serial, so serial 1 shows at position 0 and serial 0 at position 2. In a two-chair
// game position 1 stays without a view.
TEST_F(GinTableTest, TheChairStateSeatsTheOwnPlayerAtZeroAndTheOtherAtTwo) {
  BuildGin();
  R_ID_CHAIRSTATE chairs = Chairs(1);
  chairs.lCHAIRS[0].stPHOTO.nVIPTYPE = 3;
  Seat(chairs);
  EXPECT_EQ(GameUtils::st_maxPlayer, 2);
  EXPECT_EQ(GameUtils::st_mySerial, 1);
  // One entry for each of the two chairs, both at -1 after a fresh seating.
  EXPECT_EQ(GameUtils::st_playerWinlosecache, (std::vector<int>{-1, -1}));
  EXPECT_EQ(Plays("M_GAMEIN"), 1);
  ASSERT_NE(View(0), nullptr);
  ASSERT_NE(View(2), nullptr);
  EXPECT_EQ(View(1), nullptr);
  EXPECT_EQ(View(0)->Nick(), "me");
  EXPECT_EQ(View(2)->Nick(), "p0");
  EXPECT_EQ(View(2)->roomSerial, 0);
  EXPECT_EQ(View(0)->transform()->position(), ShownAt(0));
  EXPECT_EQ(View(2)->transform()->position(), ShownAt(2));
  // The top seat's nick and money lie under its photo and clear of it, as
  // the own seat's do; the seat's effects follow the seat.
  auto bounds = [](const platform::Graphic* g) {
    platform::Vector3 c[4];
    // GetWorldCorners goes round the rectangle, so corners 0 and 2 are opposite ones and enough to
    // span it. Taking the min and max of both keeps the box valid even if the graphic is mirrored.
    g->rectTransform()->GetWorldCorners(c);
    return platform::Rect::MinMaxRect(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                                      std::max(c[0].y, c[2].y));
  };
  for (int p : {0, 2}) {
    const platform::Rect photo = bounds(View(p)->photoUnder.get());
    for (const platform::Text* label : {View(p)->lbNickname.get(), View(p)->lbHave.get()}) {
      EXPECT_FALSE(bounds(label).Overlaps(photo)) << p << ": " << label->text << " over the photo";
      // World y grows upwards, so a smaller y means the label lies below the photo. The overlap
      // check alone would also pass for a label above it.
      EXPECT_LT(label->transform()->position().y, View(p)->photoUnder->transform()->position().y) << p;
    }
  }
  EXPECT_EQ(table::RegisteredObject("PlayerUIEffPos2")->transform()->position(), ShownAt(2));
  EXPECT_EQ(table::RegisteredObject("PlayerUIEffPos0")->transform()->position(), ShownAt(0));

  // A repeated chair state refills the shown views; a chair in state 5 waits at the hidden spot.
  chairs.lCHAIRS[0].nSTATE = 5;
  // The pool still holds two players after this, so the second message must reuse the views from
  // the first one rather than take new ones.
  Seat(chairs);
  EXPECT_EQ(ResourcePool::GetAll<GamePlayer>().size(), 2u);
  EXPECT_EQ(View(2)->transform()->position(), HiddenAt(2));
}

TEST_F(GinTableTest, TheFirstChairWithTheOwnNickIsTheOwnSeatAndASecondIsLogged) {
  BuildGin();
  R_ID_CHAIRSTATE chairs = Chairs(0);
  // Both chairs now carry the own nick. The lower serial comes first in the list and wins, so the
  // own serial is 0 and the second match only leaves a log line.
  chairs.lCHAIRS[1].stUSER.szID = "me";
  platform::Log::Clear();
  Seat(chairs);
  EXPECT_EQ(GameUtils::st_mySerial, 0);
  EXPECT_EQ(Plays("M_GAMEIN"), 1) << "one voice for the own seat";
  EXPECT_TRUE(platform::Log::Contains("own nick again at serial 1"));
  EXPECT_EQ(View(0)->roomSerial, 0);

  // Without the own nick the own serial stays as it was.
  R_ID_CHAIRSTATE others = Chairs(-1);
  // No serial equals -1, so the chairs are "p0" and "p1". With the own serial still 0 from the
  // first message, serial 0 keeps position 0 and "p1" goes to position 2.
  Seat(others);
  EXPECT_EQ(GameUtils::st_mySerial, 0);
  EXPECT_EQ(View(0)->Nick(), "p0");
  EXPECT_EQ(View(2)->Nick(), "p1");
}

TEST_F(GinTableTest, ChairsWithoutASeatAreSkippedWithAWarning) {
  BuildGin();
  struct Case {
    int serial;
    int state;
    const char* warning;  // "" for none
  };
  // The first three serials lie outside the two chairs and are logged. The last is a valid serial
  // in state 0, an empty chair: it gets no view either, but no particular warning is expected. No
  // case leaves a view at position 2, so one scene serves them all.
  for (const Case& c : {Case{7, 1, "serial 7, which has no seat"}, Case{99, 1, "serial 99, which has no seat"},
                        Case{255, 1, "serial 255, which has no seat"}, Case{0, 0, ""}}) {
    SCOPED_TRACE(c.serial);
    R_ID_CHAIRSTATE chairs = Chairs(1);
    // Only the chair at index 0 is replaced. The own chair at serial 1 stays valid, which shows
    // that a skipped chair does not stop the rest of the list from being seated.
    chairs.lCHAIRS[0] = Chair(c.serial, "other", c.state);
    platform::Log::Clear();
    Seat(chairs);
    if (*c.warning) {
      EXPECT_TRUE(platform::Log::Contains(c.warning));
    }
    EXPECT_EQ(View(0)->Nick(), "me");
    EXPECT_EQ(GamePlayer::OfNick("other"), nullptr);
    EXPECT_EQ(View(2), nullptr);
  }
}

TEST_F(GinTableTest, AChairChangeQueuesAUserInAUserOutOrNothing) {
  struct Case {
    const char* name;
    int from;
    int to;
    const char* action;  // the action id queued, or "" for none
    const char* log;     // the queued action's log text
  };
  // The own serial is 1, so serial 0 maps to position 2 and serial 1 to position 0, and the action
  // id ends in that position. An action is queued only when exactly one side has a seat: 0 to 99
  // is a user-out at 2, 255 to 0 a user-in at 2. With seats on both sides or on neither, nothing
  // is queued.
  const Case cases[] = {
      {"seat to no seat", 0, 99, "UserInOut2", "[UserOut] idx : 2"},
      {"no seat to a seat", 255, 0, "UserInOut2", "[UserIn] nick : neo"},
      {"-1 to the own seat", -1, 1, "UserInOut0", "[UserIn] nick : neo"},
      {"the same seat", 0, 0, "", ""},
      {"no seat on either side", 99, 255, "", ""},
      {"two different seats", 0, 1, "", ""},
      {"a serial past the chairs", 5, 99, "", ""},
  };
  BuildGin();
  Seat(Chairs(1));
  // A reference to the live queue, not a copy, so clearing it between cases really removes the
  // action of the case before.
  auto& queue = Kelvane::ActionPlayer::Instance()->m_ready;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    queue.clear();
    R_ID_CHAIRMOD pk;
    pk.stFROM.stUSER.nSERIAL = c.from;
    pk.stTO = Chair(c.to, "neo");
    // The handler is called directly and the loop runs no frames before the checks, so the action
    // can be inspected while it still waits in the queue.
    Handle<Gin_ChairMod>(pk);
    if (*c.action == '\0') {
      EXPECT_TRUE(queue.empty());
    } else {
      ASSERT_EQ(queue.size(), 1u);
      EXPECT_EQ(queue.front()->ID(), std::string(c.action));
      // The action lists no ids to cancel. What ties a user-in to an earlier user-out at the same
      // position is the id they share.
      EXPECT_EQ(queue.front()->CancelID(), std::nullopt);
      EXPECT_EQ(queue.front()->Log(), c.log);
    }
  }
  queue.clear();
}

TEST_F(GinTableTest, AUserOutFollowedByAUserInResetsThePanelThenSlidesTheNewPlayerIn) {
  BuildGin();
  Seat(Chairs(1));
  GamePlayer* top = View(2);
  ASSERT_NE(top, nullptr);

  R_ID_CHAIRMOD out;
  out.stFROM = Chair(0, "p0");
  // Serial 99 has no seat, which makes this change a user-out for serial 0.
  out.stTO.stUSER.nSERIAL = 99;
  Deliver(kChairMod, out);
  Drain();
  // Ten frames are a sixth of a second, so the slide is still under way and the panel still shows
  // the leaving player.
  Frames(10);
  EXPECT_NE(top->transform()->position(), ShownAt(2)) << "sliding out";
  EXPECT_EQ(top->Nick(), "p0");

  R_ID_CHAIRMOD in;
  in.stFROM.stUSER.nSERIAL = 255;
  in.stTO = Chair(0, "neo", 1, 7000);
  // Sex 1 is read as not male, which the isMale check below relies on.
  in.stTO.nSEX = 1;
  Deliver(kChairMod, in);
  Drain();
  // The user-in fast-forwards the user-out (same id): the panel is reset at the hidden spot first.
  FramesUntil([&] { return top->Nick() == "neo"; }, 60);
  EXPECT_EQ(top->Nick(), "neo");
  EXPECT_EQ(top->Have(), 7000);
  EXPECT_FALSE(top->isMale);
  EXPECT_EQ(View(2), top) << "the same panel is refilled";
  // Then it slides in over one second.
  Frames(30);
  // After half a second the slide must not have arrived. The 40 frames that follow bring the total
  // to 70, a little past the 60 that one second takes.
  EXPECT_NE(top->transform()->position(), ShownAt(2));
  Frames(40);
  EXPECT_EQ(top->transform()->position(), ShownAt(2));
  EXPECT_EQ(ResourcePool::GetAll<GamePlayer>().size(), 2u);

  // Out alone: the panel stays, out of view, with no player.
  Deliver(kChairMod, out);
  Drain();
  Frames(70);
  EXPECT_EQ(top->transform()->position(), HiddenAt(2));
  // With nobody following, the user-out runs to its own end and clears the player: the nick is
  // empty and the serial is -1, which matches no chair.
  EXPECT_EQ(top->Nick(), "");
  EXPECT_EQ(top->roomSerial, -1);
  EXPECT_EQ(View(2), top) << "the panel keeps its position for the next player";
}

TEST_F(GinTableTest, AUserInAtAPositionWithoutAViewTakesAFreshOne) {
  BuildGin();
  R_ID_CHAIRSTATE chairs = Chairs(1);
  chairs.lCHAIRS[0].nSTATE = 0;  // the other chair is empty
  Seat(chairs);
  ASSERT_EQ(View(2), nullptr);
  R_ID_CHAIRMOD in;
  in.stFROM.stUSER.nSERIAL = -1;
  in.stTO = Chair(0, "ivy");
  Deliver(kChairMod, in);
  Drain();
  // View(2) is null until the user-in has taken a view from the pool, so it is tested before its
  // position is read. The wait is bounded, hence the checks repeated after it.
  FramesUntil([&] { return View(2) && View(2)->transform()->position() == ShownAt(2); }, 200);
  ASSERT_NE(View(2), nullptr);
  EXPECT_EQ(View(2)->Nick(), "ivy");
  EXPECT_EQ(View(2)->transform()->position(), ShownAt(2));
}

// A deal-like action that moves every card it holds for five seconds.
class SlowDeal : public Kelvane::IAction {
 public:
  // The list must not be empty, because the routine uses its first card as the host of the wait.
  explicit SlowDeal(std::vector<GinCard*> cards) : cards_(std::move(cards)), tc_("Card", 5.0f, false) {}
  platform::Routine ActionRoutine() override {
    for (GinCard* card : cards_) card->CardMove({30, 30, 0}, TimeContainer("Card", 5.0f, false), true);
    // The wait hangs on tc_, which belongs to the "Card" list. When that time is completed early
    // the routine resumes here and still sets ended, which is how the test tells a fast-forward
    // from a routine that was simply dropped.
    co_await CC::Wait(cards_.front(), tc_);
    ended = true;
  }
  std::string Log() override { return "slow deal"; }
  // The same id that IsPlaying("Card") asks for, so this action counts as a running card
  // animation.
  std::optional<std::string> ID() override { return std::string("Card"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(tc_); }

  std::vector<GinCard*> cards_;
  TimeContainer tc_;
  bool ended = false;
};

TEST_F(GinTableTest, StepZeroStopsTheRoundWhileCardsAnimateAndReturnsEveryCardAndGroup) {
  BuildGin();
  Seat(Chairs(1));
  Gin_Step* steps = Gin_Step::Get();
  ASSERT_NE(steps, nullptr);
  std::vector<std::string> cleared;
  // These recorders take the place of whatever the hooks held, so this test sees only which hooks
  // the stop calls and in what order. The scene's own hand clearing is checked in the next test.
  steps->clearGuide = [&] { cleared.push_back("guide"); };
  steps->clearBoard = [&] { cleared.push_back("board"); };
  steps->clearHand = [&] { cleared.push_back("hand"); };
  steps->clearResult = [&] { cleared.push_back("result"); };
  steps->clearDropList = [&] { cleared.push_back("droplist"); };
  steps->clearSeats = [&] { cleared.push_back("seats"); };

  std::vector<GinCard*> cards;
  for (int i = 1; i <= 11; ++i) cards.push_back(Gin::GinUtil::GetCard(Gin::GinUtil::GetCardInfo(3, i, i)));
  st43_GROUP record;
  record.nGROUP_NO = 1;
  record.nTYPE = 1;
  GinCardGroup* group = Gin::GinUtil::GetCardGroup(record);
  // The list is filled directly, so the grouped flag has to be set by hand as well. Otherwise the
  // later check that returning the group clears it would prove nothing.
  group->info.cards = {cards[0], cards[1], cards[2]};
  for (GinCard* c : group->info.cards) c->grouped = true;
  auto deal = std::make_shared<SlowDeal>(cards);
  Kelvane::ActionPlayer::Play(deal);
  GinFade* fade = ResourceContainer::Get<GinFade>();
  ASSERT_NE(fade, nullptr);
  fade->Fade(false, 0, 0.6f, TimeContainer(0.0f));
  Frames(10);
  // Ten frames into a five-second move, the cards must still be moving, or the stop would have
  // nothing to interrupt.
  ASSERT_TRUE(cards[5]->moving);
  ASSERT_EQ(ActiveCards().size(), 11u);

  SendStep(static_cast<int>(Gin::E_GAMESTEP::IS_STOP));
  // The limit of 30 frames is half a second, while the deal needs about 300 frames by itself. The
  // cards can only be back in time if the stop cuts the animation short.
  FramesUntil([&] { return ActiveCards().empty(); }, 30);
  EXPECT_TRUE(deal->ended) << "the deal is fast-forwarded, not left running";
  EXPECT_TRUE(ActiveCards().empty());
  EXPECT_TRUE(ActiveGroups().empty());
  EXPECT_FALSE(cards[0]->grouped) << "the group took its look off its cards as it went back";
  EXPECT_FALSE(cards[5]->moving);
  // Comparing the whole list fixes the order of the hooks and that each one ran exactly once.
  EXPECT_EQ(cleared, (std::vector<std::string>{"guide", "board", "hand", "result", "droplist", "seats"}));
  // The overlay is black and clear at once, and lets touches through.
  EXPECT_EQ(fade->fade->color.r, 0.0f);
  EXPECT_EQ(fade->fade->color.a, 0.0f);
  Frames(1);
  EXPECT_FALSE(fade->fade->raycastTarget);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Card"));
  EXPECT_EQ(GameStepHandler::CurrentStep(), 0);

  // The next round takes cards from the pool again.
  GinCard* again = Gin::GinUtil::GetCard();
  EXPECT_NE(again, nullptr);
}

TEST_F(GinTableTest, StepZeroClearsTheScenesOwnHand) {
  BuildGin();
  Seat(Chairs(1));
  GinMyHand* hand = ResourceContainer::Get<GinMyHand>();
  ASSERT_NE(hand, nullptr);
  for (int no = 1; no <= 10; ++no) hand->AppendCard(Gin::GinUtil::GetCard(Gin::GinUtil::GetCardInfo(4, no, no)));
  // These three fields are moved away from the values expected after the stop, so the checks below
  // can pass only if the hand was really reset.
  hand->myCurStep = Gin::E_GAMESTEP::IS_TURN_DROP_CARD;
  hand->bCardMod = true;
  hand->groupReqNum = 4;
  SendStep(static_cast<int>(Gin::E_GAMESTEP::IS_STOP));
  FramesUntil([&] { return ActiveCards().empty(); }, 30);
  EXPECT_TRUE(ActiveCards().empty());
  EXPECT_TRUE(hand->cardList.empty());
  EXPECT_EQ(hand->myCurStep, Gin::E_GAMESTEP::IS_STOP);
  EXPECT_FALSE(hand->bCardMod);
  // The request number starts again at 1, not at 0.
  EXPECT_EQ(hand->groupReqNum, 1);
}

TEST_F(GinTableTest, OtherStepsOnlySetTheRoomStep) {
  BuildGin();
  Seat(Chairs(1));
  // A single card in play serves as the witness: a step that cleared the table would send it back
  // to the pool.
  GinCard* card = Gin::GinUtil::GetCard(Gin::GinUtil::GetCardInfo(1, 5, 2));
  bool cleared = false;
  Gin_Step::Get()->clearHand = [&] { cleared = true; };
  for (int step : {1, 16, 19, 24, 25, 36}) {
    SendStep(step);
    Frames(2);
    EXPECT_EQ(GameStepHandler::CurrentStep(), step);
  }
  EXPECT_FALSE(cleared);
  EXPECT_TRUE(card->gameObject()->activeSelf());
  EXPECT_EQ(ActiveCards().size(), 1u);
}

TEST_F(GinTableTest, StartAndSecondsAreReadAndDropped) {
  BuildGin();
  R_43_GAMESTART start;
  start.nSTEP = 1;
  start.lUSER.resize(2);
  R_43_SEC sec;
  sec.nSEC = 3;
  Deliver(static_cast<std::int32_t>(GINRUMMY_PK::R_43_GAMESTART), start);
  Deliver(static_cast<std::int32_t>(GINRUMMY_PK::R_43_SEC), sec);
  // The log is emptied after both messages are sent but before Drain handles them, so an error
  // found below comes from their handling.
  platform::Log::Clear();
  Drain();
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty()) << "each has its handler";
  EXPECT_TRUE(Kelvane::ActionPlayer::Instance()->m_ready.empty());
}

TEST_F(GinTableTest, GroupRecordsFromAGroupViewAndFromAnotherRecord) {
  BuildGin();
  std::vector<GinCard*> run;
  for (int no : {4, 5, 6}) run.push_back(Gin::GinUtil::GetCard(Gin::GinUtil::GetCardInfo(2, no, no)));
  st43_GROUP record;
  record.nGROUP_NO = 3;
  record.nTYPE = static_cast<int>(Gin::E_GROUP::RUNS);
  GinCardGroup* group = Gin::GinUtil::GetCardGroup(record);
  group->info.cards = run;
  // Set to something other than none, so that the checks show neither way of making a record takes
  // over the state.
  group->info.state = Gin::E_GROUP_STATE::_GR_ST_NORMAL;

  const Gin::GroupInfo fromView(*group);
  EXPECT_EQ(fromView.cards, run);
  EXPECT_EQ(fromView.type, Gin::E_GROUP::RUNS);
  // The sum is worked out from the cards, 4 + 5 + 6 = 15. The group number 3 and the state of the
  // view are not carried over.
  EXPECT_EQ(fromView.numSum, 15);
  EXPECT_EQ(fromView.groupNum, 0);
  EXPECT_EQ(fromView.state, Gin::E_GROUP_STATE::_GR_ST_NONE);

  // Unlike the record made from a view, CopyOf keeps the group number but does not add up the
  // cards, so numSum is 0 here and not 15.
  const Gin::GroupInfo copy = Gin::GroupInfo::CopyOf(group->info);
  EXPECT_EQ(copy.groupNum, 3);
  EXPECT_EQ(copy.cards, run) << "the same card objects";
  EXPECT_EQ(copy.type, Gin::E_GROUP::RUNS);
  EXPECT_EQ(copy.state, Gin::E_GROUP_STATE::_GR_ST_NONE);
  EXPECT_EQ(copy.numSum, 0);
  // Shortening the source list must leave the copy at three cards. The list is separate even
  // though both point to the same card objects.
  group->info.cards.pop_back();
  EXPECT_EQ(copy.cards.size(), 3u) << "a list of its own";
}

TEST_F(GinTableTest, TheShadowSwitchSetsTheLightTheBackdropAndEveryCardsMaterials) {
  BuildGin();
  GinShadow* shadow = ResourceContainer::Get<GinShadow>();
  ASSERT_NE(shadow, nullptr);
  EXPECT_TRUE(shadow->bOn) << "the table starts with the switch on, nothing applied";
  platform::SpriteRenderer* listed = table::WorldSprite(shadow->gameObject(), "Listed", "x", "Default", 0);
  // Sprites in this list follow the switch together with the cards. One is added here to see both
  // materials reach it.
  shadow->shadowSprList.push_back(listed);
  GinCard* shown = Gin::GinUtil::GetCard(Gin::GinUtil::GetCardInfo(3, 5, 5));
  ASSERT_NE(shown, nullptr);

  // The switch starts on, so the first click turns it off.
  shadow->OnBtnClick();  // off
  EXPECT_FALSE(shadow->bOn);
  EXPECT_EQ(shadow->directionalLight->shadows, platform::LightShadows::None);
  EXPECT_FALSE(shadow->shadowBG->gameObject()->activeSelf());
  EXPECT_EQ(listed->sharedMaterial, shadow->defaultMat);
  EXPECT_EQ(shown->spr->sharedMaterial, shadow->defaultMat);

  shadow->OnBtnClick();  // on again
  EXPECT_EQ(shadow->directionalLight->shadows, platform::LightShadows::Soft);
  EXPECT_TRUE(shadow->shadowBG->gameObject()->activeSelf());
  EXPECT_EQ(listed->sharedMaterial, shadow->shadowSprMat);
  EXPECT_EQ(shown->spr->sharedMaterial, shadow->shadowCardMat);
  EXPECT_EQ(shown->numSpr->sharedMaterial, shadow->shadowCardMat);
  // Pooled cards take the material too.
  std::size_t pooled = 0;
  // The argument true includes inactive objects, which is how cards resting in the pool are found.
  // Cards in play are skipped, as they were checked above.
  for (GinCard* card : platform::FindObjectsOfType<GinCard>(true))
    if (!card->gameObject()->activeInHierarchy()) {
      ++pooled;
      EXPECT_EQ(card->spr->sharedMaterial, shadow->shadowCardMat);
    }
  // Without a single pooled card the loop would check nothing and still pass.
  EXPECT_GT(pooled, 0u);
}

}  // namespace
