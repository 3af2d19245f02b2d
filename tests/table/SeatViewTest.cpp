/*
 * Drives single seat views taken from the pool: their labels, money counting, name and amount
 * switch, chat balloon, turn ring and slides. The fixture builds a four-seat table and pops the
 * player's own seat and another one, because several calls act differently on the two. Animations
 * are checked by stepping frames, at 60 to the second, and looking both during and after the
 * movement.
 */
#include <gtest/gtest.h>

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "table/TableSupport.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdMessages.h"

namespace {

using namespace tabletest;

// One number serves as serial and room index. That fits this fixture because the own serial is 0,
// so no seat is rotated: serial 2 sits at position 2.
GamePlayerInitData Data(int position, const std::string& nick, std::int64_t have = 1200, std::int64_t gab = 0) {
  GamePlayerInitData d;
  d.nick = nick;
  d.serial = position;
  d.roomIdx = position;
  d.have = have;
  d.gab = gab;
  return d;
}

class SeatViewTest : public RoomPeerTest {
 protected:
  void SetUp() override {
    RoomPeerTest::SetUp();
    MakeSound();
    BuildTable(Parts(4));
    GameUtils::st_maxPlayer = 4;
    GameUtils::st_mySerial = 0;
    own = ResourcePool::Pop<GamePlayer>(Data(0, "me"));
    other = ResourcePool::Pop<GamePlayer>(Data(2, "bob"));
  }
  GamePlayer* own = nullptr;
  GamePlayer* other = nullptr;
};

TEST_F(SeatViewTest, PoppingFillsTheViewAndAnEmptyPhotoShowsTheDefaultAvatarWithoutDownload) {
  EXPECT_EQ(own->Nick(), "me");
  EXPECT_EQ(own->lbNickname->text, "me");
  EXPECT_EQ(own->lbHave->text, table::ShortMoney(1200, false, false));
  EXPECT_EQ(own->prevNick, "me");
  EXPECT_EQ(own->roomSerial, 0);
  EXPECT_FALSE(own->exit->activeSelf());
  EXPECT_EQ(own->userPhoto->texture, nullptr);
  own->Back();
  // The mark for no seat is -1, because 0 is a valid serial, the own one here.
  EXPECT_EQ(own->roomSerial, -1);
  EXPECT_EQ(own->Nick(), "");
  EXPECT_EQ(own->prevNick, "me") << "the last fill is kept";
}

TEST_F(SeatViewTest, MoneyCountsToTheNewAmountOverTheGlobalTweenTime) {
  own->SetHave(2000000);
  // Have() returns the new amount at once; only the label counts up to it over the following
  // frames.
  EXPECT_EQ(own->Have(), 2000000);
  Frames(9);  // 0.15 s
  EXPECT_NE(own->lbHave->text, table::ShortMoney(2000000, false, false)) << "still counting";
  EXPECT_NE(own->lbHave->text, table::ShortMoney(1200, false, false));
  Frames(12);
  EXPECT_EQ(own->lbHave->text, table::ShortMoney(2000000, false, false));
}

TEST_F(SeatViewTest, TheWinLoseAmountShowsOnlyOnTheOwnSeatInAmountMode) {
  own->SetGap(700);
  EXPECT_EQ(own->Gap(), 0) << "name mode ignores it";
  // SetGap() without an argument brings the own seat into amount mode. Before it the 700 was
  // ignored, after it the -500 is taken.
  own->SetGap();
  own->SetGap(0);
  EXPECT_EQ(own->lbGab->color, platform::Color::white());
  own->SetGap(-500);
  Frames(25);
  EXPECT_EQ(own->Gap(), -500);
  EXPECT_EQ(own->lbGab->color, own->minus);
  EXPECT_EQ(own->lbGab->text, table::ShortMoney(-500, true, false));
  other->SetGap();
  other->SetGap(-900);
  EXPECT_EQ(other->Gap(), 0) << "another seat's value is ignored";
}

TEST_F(SeatViewTest, TheOwnSeatSwitchesNameAndAmountWithFades) {
  own->SwitchNameAndGap();
  // isName flips when the switch starts, not when the fades end. Until isRoutining is false again
  // a further call does nothing, so the second call does not flip it back.
  EXPECT_FALSE(own->isName);
  own->SwitchNameAndGap();  // a switch is running: nothing
  EXPECT_FALSE(own->isName);
  Frames(30);
  EXPECT_FALSE(own->lbNickname->gameObject()->activeSelf());
  EXPECT_TRUE(own->lbGab->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(own->lbGab->color.a, 1.0f);
  EXPECT_FALSE(own->isRoutining);
  own->SwitchNameAndGap();
  Frames(30);
  EXPECT_TRUE(own->isName);
  EXPECT_TRUE(own->lbNickname->gameObject()->activeSelf());
}

TEST_F(SeatViewTest, TappingAnotherSeatAsksForThatPlayersProfileOnce) {
  // On another player's seat the same call switches nothing: it clicks and sends a profile request
  // instead.
  other->SwitchNameAndGap();
  EXPECT_TRUE(other->isName);
  EXPECT_EQ(Plays("E_CLICK"), 1);
  ASSERT_TRUE(WaitRequests(1));
  // Two more frames let a second, unwanted request show up before the count is checked.
  Frames(2);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, 9);
  EXPECT_EQ(Read<S_ID_REQ_USERINFO>(sent[0]).szID, "bob");
}

TEST_F(SeatViewTest, ALongChatIsCutOnCodePointsAndTheBalloonFitsTheText) {
  std::string text;
  // The text has 55 code points but 83 bytes, as é takes two, so a cut by bytes would come out at
  // another length or split a character. The expected result is 47 code points plus three dots, 50
  // in all.
  for (int i = 0; i < 55; ++i) text += i % 2 ? "a" : "\xC3\xA9";  // é and a
  own->Chat(text);
  Frames(1);
  const std::string shown = own->chat->text;
  EXPECT_EQ(table::CodePointCount(shown), 50u);
  EXPECT_EQ(shown, table::FirstCodePoints(text, 47) + "...");
  Frames(3);
  EXPECT_FLOAT_EQ(own->chatBalloon->sizeDelta().y, own->chat->preferredHeight() + 43.0f);
  EXPECT_TRUE(own->chatBalloon->gameObject()->activeSelf());
  // After three more seconds the balloon must have hidden itself.
  Frames(60 * 3);
  EXPECT_FALSE(own->chatBalloon->gameObject()->activeSelf());

  own->Chat("short");
  Frames(1);
  EXPECT_EQ(own->chat->text, "short");
}

TEST_F(SeatViewTest, NicksAndChatShowAsWritten) {
  const std::string nick = "<color=#ff0000>admin</color>";
  GamePlayer* third = ResourcePool::Pop<GamePlayer>(Data(1, nick));
  // Parses the label as rich text and returns what is left to read. A nick containing tags passes
  // only if the tags come out as ordinary characters.
  auto shown = [](const platform::Text* t) {
    return platform::ParseRichText(t->text, static_cast<float>(t->fontSize), t->color, t->supportRichText).plainText;
  };
  EXPECT_EQ(shown(third->lbNickname.get()), nick);
  EXPECT_EQ(third->Nick(), nick) << "the nick itself is kept as received";
  own->Chat("<size=200>big</size>");
  Frames(1);
  EXPECT_EQ(shown(own->chat.get()), "<size=200>big</size>");
}

TEST_F(SeatViewTest, TheTurnRingDrainsAndTicksThreeTimes) {
  other->StartCoroutine(other->TimerRoutine(TimeContainer("Turn", 1.0f, false)));
  // Half of the one-second turn leaves the ring half full. The 40 frames after it bring the total
  // to 70, past the 60 the turn lasts.
  Frames(30);
  EXPECT_NEAR(other->timer->fillAmount(), 0.5f, 0.05f);
  EXPECT_FALSE(other->bTimerOver);
  Frames(40);
  EXPECT_TRUE(other->bTimerOver);
  EXPECT_FLOAT_EQ(other->timer->fillAmount(), 0.0f);
  EXPECT_EQ(Plays("E_TIMERCOUNTDOWN"), 3);
}

TEST_F(SeatViewTest, AClearedRingStopsAtOnceAndEmpties) {
  other->bChangeColor = true;
  other->StartCoroutine(other->TimerRoutine(TimeContainer("HoldemTurn", 10.0f, false)));
  Frames(5);
  // The colour has to leave white first, or the later check for white would prove nothing about
  // ClearTimer().
  EXPECT_NE(other->timer->color, platform::Color::white());
  other->ClearTimer();
  Frames(2);
  EXPECT_TRUE(other->bTimerOver);
  EXPECT_EQ(other->timer->color, platform::Color::white());
  EXPECT_FLOAT_EQ(other->timer->fillAmount(), 0.0f);
}

TEST_F(SeatViewTest, MovesSlideBetweenTheSeatAnchors) {
  other->MoveToHidePosition(TimeContainer(0.5f));
  // A slide of 0.5 s takes 30 frames, so 40 are enough to arrive.
  Frames(40);
  EXPECT_EQ(other->transform()->position(), GameUserPosition::At(2)->hideUserPos->position());
  other->MoveToActivePosition();
  Frames(30);
  // Without a given time the slide back takes longer: it is still under way after 30 frames and
  // done by 70.
  EXPECT_NE(other->transform()->position(), GameUserPosition::At(2)->userPos->position());
  Frames(40);
  EXPECT_EQ(other->transform()->position(), GameUserPosition::At(2)->userPos->position());
}

}  // namespace
