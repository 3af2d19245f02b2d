// Chat bubbles, tips, seat exits and the language swap at the dice table,
// against the loopback room peer.

#include <gtest/gtest.h>

#include "core/Config.h"
#include "games/animaldice/ADChat.h"
#include "games/animaldice/ADChipBetting.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "table/GamePlayer.h"
#include "table/TableSupport.h"
#include "table/widgets/GameChat.h"
#include "table/widgets/GameUserInfo.h"
#include "tests/games/animaldice/AnimalDiceFixture.h"

namespace {

using dicetest::AnimalDiceTest;

// Each test starts with a built table and eleven seated chairs, the own player holding serial 0.
// Serials and seat indexes coincide here, so Chat can take a serial while Bubble and Seat take an
// index for the same player. Messages and frames are separate steps: a test sends first, then runs
// frames before it looks at the bubbles.
class DiceChatTest : public AnimalDiceTest {
 protected:
  void SetUp() override {
    AnimalDiceTest::SetUp();
    // The table has to exist before the chairs message, because Seat fills seat views that
    // BuildDice creates.
    BuildDice(0);
    Seat(Chairs(11, 0));
  }
  // A chat message carries a nick and no serial, so the seat is found through the name. The nicks
  // must match the ones the chairs were given: "me" for serial 0, "p3" for serial 3.
  void Chat(int serial, const std::string& text) {
    R_ID_CHAT pk;
    pk.szMSGID = serial == 0 ? "me" : "p" + std::to_string(serial);
    pk.szMSG = text;
    Send(COMMON_ID_PK::R_ID_CHAT, pk);
  }
  // The shown bubble of a seat index, if any.
  // The nearest one above the seat's bubble point, seats being stacked on the
  // table's sides.
  static ADGameChatItem* Bubble(int index) {
    ADGameChatItem* nearest = nullptr;
    // Bubbles 22 or more above the seat's bubble point are ignored. The limit leaves room for the
    // upper seats, whose bubbles stand 16 higher, and the strict 3 to either side leaves room for
    // the sideways shift of 2.
    float best = 22;
    const platform::Vector3 seat = Seat(index)->transform()->position();
    for (ADGameChatItem* item : platform::FindObjectsOfType<ADGameChatItem>()) {
      const platform::Vector3 at = item->transform()->position();
      const float from = seat.y + item->posOffset.y;
      // Bubbles are pooled, so idle ones still exist as objects; activity and a non-empty label
      // tell a shown bubble from a resting one. The result is null when no bubble qualifies.
      if (item->lbText && item->gameObject()->activeInHierarchy() && item->lbText->text.size() &&
          at.x - seat.x < 3 && seat.x - at.x < 3 && at.y >= from && at.y - from < best) {
        best = at.y - from;
        nearest = item;
      }
    }
    return nearest;
  }
  // Counts active bubbles whatever their seat or text, including one whose label is empty, so it
  // can differ from what Bubble would find.
  static int ShownBubbles() {
    int n = 0;
    for (ADGameChatItem* item : platform::FindObjectsOfType<ADGameChatItem>())
      if (item->gameObject()->activeInHierarchy()) ++n;
    return n;
  }
};

TEST_F(DiceChatTest, ABubbleSplitsItsTextIntoLinesOfThirteenAndCutsPastFifty) {
  // The two lengths sit on either side of the cut. The limit counts the typed text and not the
  // line breaks: fifty letters grow to 53 characters with their three breaks and are still shown
  // whole.
  const std::string fifty(50, 'a'), fiftyOne(51, 'b');
  struct Case {
    std::string text, shown;
  };
  // Angle brackets come out as parentheses, so typed text cannot act as markup in the rich text
  // label. The 51 letters splice to 54 characters; the first 51 of those are 48 letters and three
  // breaks, and the dots follow.
  const Case cases[] = {
      {"hi <b>", "hi (b)"},
      {fifty, ADGameChatItem::SpliceText(fifty, 13)},
      {fiftyOne, ADGameChatItem::SpliceText(fiftyOne, 13).substr(0, 51) + "..."},
  };
  // A break follows every full line of thirteen, even when no text is left, hence the trailing one
  // after 26 letters.
  EXPECT_EQ(ADGameChatItem::SpliceText(std::string(26, 'c'), 13),
            std::string(13, 'c') + "\n" + std::string(13, 'c') + "\n");
  // A break typed by the player restarts the count: "abc" ends its line early, the thirteen
  // letters d to p fill the next one, and q is left over.
  EXPECT_EQ(ADGameChatItem::SpliceText("abc\ndefghijklmnopq", 13), "abc\ndefghijklmnop\nq");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Chat(2, c.text);
    Frames(10);
    ADGameChatItem* bubble = Bubble(2);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->lbText->text, platform::RichLiteral(c.shown));
    // The bubble must be gone before the next case, or Bubble(2) could return the previous text.
    FramesUntil([] { return ShownBubbles() == 0; }, 300);
    EXPECT_EQ(ShownBubbles(), 0);
  }
  // The line also goes to the table's chat log.
  ASSERT_NE(GameChat::Instance(), nullptr);
  // One log entry per case, three in all: the split into lines and the cut do not multiply
  // entries.
  EXPECT_EQ(GameChat::Instance()->stringBuilder.size(), 3u);
}

TEST_F(DiceChatTest, ABubbleSitsBySeatIndexFlippedOverTheUpperSeats) {
  struct Case {
    int index;
    float dx, dy;
    bool flipped;
  };
  // The indexes are the ends of each group: 0 stands alone, 1 to 3 shift right by 2, 4 to 7 rise
  // by 16 and flip, 8 to 10 shift left by 2.
  const Case cases[] = {{0, 0, 0, false}, {1, 2, 0, false},  {3, 2, 0, false}, {4, 0, 16, true},
                        {7, 0, 16, true}, {8, -2, 0, false}, {10, -2, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const std::string text = "seat " + std::to_string(c.index);
    Chat(c.index, text);
    Frames(2);
    ADGameChatItem* bubble = nullptr;
    // Bubbles of earlier cases may still be up, so this one is picked by its unique text instead
    // of by the place under test.
    for (ADGameChatItem* item : platform::FindObjectsOfType<ADGameChatItem>())
      if (item->gameObject()->activeInHierarchy() && item->lbText->text == text) bubble = item;
    ASSERT_NE(bubble, nullptr);
    const platform::Vector3 expected = Seat(c.index)->transform()->position() + bubble->posOffset +
                                       platform::Vector3{c.dx, c.dy, 0};
    EXPECT_NEAR(bubble->transform()->position().x, expected.x, 1e-4);
    EXPECT_NEAR(bubble->transform()->position().y, expected.y, 1e-4);
    const platform::Quaternion back = bubble->back->transform()->localRotation();
    const platform::Quaternion label = bubble->lbText->transform()->localRotation();
    // A quaternion x near 1 is a half turn about the x axis, which puts the background upside
    // down. The label takes the opposite half turn, near -1, to stay readable.
    if (c.flipped) {
      EXPECT_GT(back.x, 0.99f);
      EXPECT_LT(label.x, -0.99f);
    } else {
      EXPECT_FLOAT_EQ(back.w, 1);
      EXPECT_FLOAT_EQ(label.w, 1);
    }
  }
}

TEST_F(DiceChatTest, ASecondLineOfASeatEndsItsBubbleAtOnceAndNoOtherSeats) {
  Chat(1, "first");
  Chat(10, "ten");
  Frames(60);
  ASSERT_EQ(ShownBubbles(), 2);
  // After 60 frames both bubbles are still up. Without the early end of seat 1's first bubble the
  // count below would be three.
  Chat(1, "second");
  Frames(3);
  // Seat 1's first bubble went back to the pool; seat 10's stays.
  EXPECT_EQ(ShownBubbles(), 2);
  ASSERT_NE(Bubble(1), nullptr);
  EXPECT_EQ(Bubble(1)->lbText->text, "second");
  ASSERT_NE(Bubble(10), nullptr);
  EXPECT_EQ(Bubble(10)->lbText->text, "ten");
}

TEST_F(DiceChatTest, AOneLineBubbleSitsTwentyFiveHigherThanATwoLineOne) {
  Chat(1, "short");
  // Twenty letters pass the thirteen of one line and wrap to two, which makes the background
  // taller than ONELINE_LIMIT. "short" stays under it and gets the raise.
  Chat(2, std::string(20, 'w'));
  Frames(15);
  ADGameChatItem* one = Bubble(1);
  ADGameChatItem* two = Bubble(2);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_LE(one->back->rectTransform()->sizeDelta().y, ADGameChatItem::ONELINE_LIMIT);
  EXPECT_GT(two->back->rectTransform()->sizeDelta().y, ADGameChatItem::ONELINE_LIMIT);
  EXPECT_FLOAT_EQ(one->back->transform()->localPosition().y - two->back->transform()->localPosition().y, 25);
}

// A bubble taken from the pool again sits where a new one does: its one-line
// raise counts from the bubble's own place, not from where it last stood.
TEST_F(DiceChatTest, AReusedBubbleSitsWhereAFreshOneDoes) {
  // The repeated lines of one seat push its bubble back to the pool again and again. If the raise
  // were added to the last height, the values would climb by 25 from one reuse to the next.
  std::vector<float> heights;
  for (const char* line : {"one", "two", "three", "four"}) {
    Chat(2, line);
    Frames(15);
    ADGameChatItem* bubble = Bubble(2);
    ASSERT_NE(bubble, nullptr) << line;
    heights.push_back(bubble->back->transform()->localPosition().y);
  }
  for (float y : heights) EXPECT_FLOAT_EQ(y, heights.front());
}

TEST_F(DiceChatTest, AChatFromANickWithoutASeatIsLoggedAndKeptInTheChatLog) {
  // Cleared first, so that the text searched for below can only come from this message.
  platform::Log::Clear();
  R_ID_CHAT pk;
  pk.szMSGID = "stranger";
  pk.szMSG = "hello";
  Send(COMMON_ID_PK::R_ID_CHAT, pk);
  Frames(5);
  EXPECT_EQ(ShownBubbles(), 0);
  EXPECT_TRUE(platform::Log::Contains("a chat line from a nick without a seat view"));
  EXPECT_EQ(GameChat::Instance()->stringBuilder.size(), 1u);
}

TEST_F(DiceChatTest, ATipSetsTheSeatsMoneyAndFliesTheAmountToThePot) {
  R_ID_SENDTO_TIP tip;
  tip.stUSER.nSERIAL = 3;
  tip.nTIME = 500;
  // The money in the message is what remains after the tip. The seat shows 700 as sent, and the
  // 300 is not taken off again.
  tip.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(700);
  tip.stTIP = stINT64::FromInt64(300);
  Send(COMMON_ID_PK::R_ID_SENDTO_TIP, tip);
  Frames(2);
  EXPECT_EQ(Seat(3)->Have(), 700);
  EXPECT_EQ(Plays("E_LV1BET"), 1);
  platform::GameObject* pot = table::RegisteredObject("NPCTip");
  GameTipItem* flying = nullptr;
  // Tip items are pooled too, so only the active one is in flight.
  for (GameTipItem* item : platform::FindObjectsOfType<GameTipItem>())
    if (item->gameObject()->activeInHierarchy()) flying = item;
  ASSERT_NE(flying, nullptr);
  Frames(30);
  EXPECT_FLOAT_EQ(pot->GetComponent<platform::SpriteRenderer>()->color.a, 1);
  EXPECT_NEAR(flying->transform()->position().y, pot->transform()->position().y - 2, 1e-3);
  Frames(60);
  EXPECT_FLOAT_EQ(pot->GetComponent<platform::SpriteRenderer>()->color.a, 0);

  // A tip from a seat no view shows is skipped with a log.
  platform::Log::Clear();
  // No chair has serial 40. The sound count stays at 1, so the message is dropped before anything
  // is played.
  tip.stUSER.nSERIAL = 40;
  Send(COMMON_ID_PK::R_ID_SENDTO_TIP, tip);
  Frames(2);
  EXPECT_TRUE(platform::Log::Contains("names serial 40"));
  EXPECT_EQ(Plays("E_LV1BET"), 1);
}

TEST_F(DiceChatTest, ATipBelowTheSmallestChipStartsTheAllInEffectOnceAndOnlyTheOwnTipLocksTheBoards) {
  R_42_BETBTN buttons;
  // The four buttons get 100, 200, 300 and 400, which makes 100 the smallest chip that the cases
  // below are measured against.
  for (int i = 0; i < 4; ++i) {
    stBUTTONSET b;
    b.nINDEX = 22 + i;
    b.nSTATE = 1;
    b.stMONEY = stINT64::FromInt64(100 * (i + 1));
    buttons.lBTNS.push_back(b);
  }
  Send(ANIMALDICE_PK::R_42_BETBTN, buttons);
  ADChipBettingManager* betting = ADChipBettingManager::Find();
  // The boards are switched on first, so that the last case can show them going off.
  betting->SetEnableBettingBoards(true);
  const auto boardsOn = [betting] {
    return betting->GetBetBoard(eADBetPlace::_BET_ANIMAL_GE)->bettingButton->interactable();
  };
  const auto allIns = [] {
    int n = 0;
    for (ADAllInSpineEffectItem* e : platform::FindObjectsOfType<ADAllInSpineEffectItem>())
      if (e->gameObject()->activeInHierarchy()) ++n;
    return n;
  };
  struct Case {
    int serial;
    std::int64_t have;
    int allIns;
    bool boardsOn;
  };
  // The rows build on each other and must keep their order: effects already running stay counted,
  // so the last row expects two, one at seat 3 and one at seat 0. Exactly 100 still covers a chip,
  // 99 does not.
  const Case cases[] = {
      {3, 100, 0, true},  // keeps the smallest chip
      {3, 99, 1, true},   // another player all in: the own boards stay
      {3, 50, 1, true},   // already all in: no second effect
      {0, 20, 2, false},  // the own player all in
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.serial << " " << c.have);
    R_ID_SENDTO_TIP tip;
    tip.stUSER.nSERIAL = c.serial;
    tip.nTIME = 100;
    tip.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(c.have);
    tip.stTIP = stINT64::FromInt64(10);
    Send(COMMON_ID_PK::R_ID_SENDTO_TIP, tip);
    Frames(2);
    EXPECT_EQ(allIns(), c.allIns);
    EXPECT_EQ(boardsOn(), c.boardsOn);
  }
}

TEST_F(DiceChatTest, AnExitOfASeatAlreadyLeavingEndsAtOnceAndASecondExitCompletesTheFirst) {
  // A departure fades seat 4; the player's leaving then finds the seat
  // already leaving and ends at once, leaving the fade its length.
  Send(COMMON_ID_PK::R_ID_CHAIRMOD, Mod(4, 255, ""));
  // Six frames are 0.1 s, so the fade has begun but is not over when the second message arrives.
  Frames(6);
  ASSERT_EQ(TimeContainer::GetActiveContainerCount("userOut4"), 1);
  R_ID_OTHERPLAYERLEFT left;
  left.stOUT.nSERIAL = 4;
  Send(COMMON_ID_PK::R_ID_OTHERPLAYERLEFT, left);
  Frames(2);
  EXPECT_FALSE(Kelvane::ActionPlayer::IsPlaying("Exit"));
  EXPECT_EQ(TimeContainer::GetActiveContainerCount("userOut4"), 1);
  // The seat keeps its serial until the fade is over; only then does it become -1 and the seat
  // move to the parking point.
  EXPECT_EQ(Seat(4)->roomSerial, 4);
  Frames(30);
  EXPECT_EQ(Seat(4)->roomSerial, -1);
  const platform::Vector3 parked = table::RegisteredObject("ADUserOutPos")->transform()->localPosition();
  EXPECT_EQ(Seat(4)->transform()->localPosition(), parked);

  // Two exits of seat 5 in a row: the second completes the first's fade at
  // once (the same action), and the seat ends parked.
  left.stOUT.nSERIAL = 5;
  Send(COMMON_ID_PK::R_ID_OTHERPLAYERLEFT, left);
  Frames(6);
  ASSERT_EQ(TimeContainer::GetActiveContainerCount("userOut5"), 1);
  Send(COMMON_ID_PK::R_ID_OTHERPLAYERLEFT, left);
  Frames(2);
  EXPECT_EQ(Seat(5)->roomSerial, -1);
  FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Exit"); }, 60);
  EXPECT_EQ(Seat(5)->roomSerial, -1);
  EXPECT_EQ(Seat(5)->transform()->localPosition(), parked);
  EXPECT_EQ(Seat(5)->userPhoto->color.a, 0);
  // Nobody else moved.
  EXPECT_EQ(Seat(6)->roomSerial, 6);
}

// Built on the plain fixture, because the language has to be set before the table is built and
// DiceChatTest builds it in SetUp. The second language therefore gets a fresh scene.
TEST_F(AnimalDiceTest, TheLanguageSettingSwapsPicturesAndSkeletonsOfItemsStartedBeforeIt) {
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language);
    if (language == 1) {
      TearDown();
      SetUp();
    }
    Config::setInt(CONFIGIDX::LANGUAGE, language);
    BuildDice(0);
    // Looked up before the banner exists, so the tag found belongs to the title picture and not to
    // the banner added below.
    platform::Image* title = platform::FindObjectOfType<ADLocalizationItemTag>()->targetImage.get();
    ASSERT_NE(title, nullptr);
    platform::GameObject* spineObject = nullptr;
    ADLocalizationItemTag* spineTag = nullptr;
    {
      platform::BuildScope scope;
      spineObject = platform::GameObject::Create("Banner");
      auto* spine = spineObject->AddComponent<platform::SkeletonGraphic>();
      spineTag = spineObject->AddComponent<ADLocalizationItemTag>();
      spineTag->englishSpine = platform::SkeletonDataAsset::Load("ADDishOrdinary");
      spineTag->hindiSpine = platform::SkeletonDataAsset::Load("ADDishSpecial");
      spineTag->targetSpine = spine;
    }
    Frames(3);
    EXPECT_EQ(title->sprite, language == 1 ? "ad_title_id" : "ad_title_en");
    // Started after the setting applied the language: left as it was.
    EXPECT_EQ(spineTag->targetSpine->skeletonDataAsset, nullptr);
    // True picks hindiSpine and false picks englishSpine. Calling both in turn shows that the swap
    // can be repeated on a skeleton that is already set.
    spineTag->ChangeForLanguage(true);
    EXPECT_EQ(spineTag->targetSpine->skeletonDataAsset->name(), "ADDishSpecial");
    spineTag->ChangeForLanguage(false);
    EXPECT_EQ(spineTag->targetSpine->skeletonDataAsset->name(), "ADDishOrdinary");
  }
}

// A line from every seat takes every bubble made at the start; one more line
// still shows and reaches the chat log.
TEST_F(DiceChatTest, ABurstOfChatLinesShowsEveryBubbleAndLogsEveryLine) {
  for (int serial = 0; serial <= 10; ++serial) {
    Chat(serial, "line " + std::to_string(serial));
    Frames(6);  // 0.1 s apart
  }
  EXPECT_EQ(ShownBubbles(), 11);
  // Seat 1 still has its earlier bubble up, so this line has to replace one while all eleven are
  // taken.
  Chat(1, "line 11");
  Frames(6);
  ASSERT_NE(Bubble(1), nullptr);
  EXPECT_NE(Bubble(1)->lbText->text.find("line 11"), std::string::npos);
  ASSERT_NE(GameChat::Instance(), nullptr);
  ASSERT_EQ(GameChat::Instance()->stringBuilder.size(), 12u);
  EXPECT_NE(GameChat::Instance()->stringBuilder.back().find("line 11"), std::string::npos);
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty());
}

}  // namespace
