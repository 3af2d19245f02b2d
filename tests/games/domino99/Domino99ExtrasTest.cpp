// The Domino99 room extras: the voice keys, the results log, the exit notice
// and the balloon offsets of a 5-seat table.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "games/domino99/Domino99Extras.h"
#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Seating.h"
#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/RichText.h"
#include "games/domino99/Domino99Room.h"
#include "table/GameStepHandler.h"
#include "table/widgets/Emoticons.h"
#include "table/widgets/GameChat.h"
#include "table/TableSupport.h"
#include "tests/games/domino99/Domino99Fixture.h"

namespace {

using namespace Domino99;

TEST(Domino99SoundKey, BetAndHandKeys) {
  const struct {
    int idx;
    bool male;
    const char* key;  // nullptr: no key
  } bets[] = {{22, true, "BET_FOLD_M"},   {23, false, "BET_CHECK_W"}, {24, true, "BET_CALL_M"},
              {26, false, "BET_RAISE_W"}, {28, true, "BET_RAISE_M"}, {29, true, "BET_FOLD_M"},
              {30, true, nullptr},        {31, false, "BET_CHECK_W"}, {33, true, "BET_CALL_M"},
              {21, true, nullptr},        {34, true, nullptr}};
  for (const auto& b : bets) {
    const auto key = Domino99::SoundKey::GetBettingKey(b.idx, b.male);
    if (b.key)
      EXPECT_EQ(key, std::optional<std::string>(b.key)) << b.idx;
    else
      EXPECT_FALSE(key.has_value()) << b.idx;
  }
  EXPECT_FALSE(Domino99::SoundKey::GetJokboKey(JOKBO::NONE, true).has_value());
  EXPECT_EQ(Domino99::SoundKey::GetJokboKey(JOKBO::SIXDEVIL, false), std::optional<std::string>("JOKBO_SIXDEVIL_W"));
}

class Domino99ExtrasTest : public d99test::Domino99TableTest {
 protected:
  void SetUp() override {
    Domino99TableTest::SetUp();
    BuildDomino99();
  }
  static std::string Log() {
    auto* label = ResourceContainer::Get<platform::RichTextLabel>("HistoryData");
    return label ? label->text : "<none>";
  }
  void History(std::vector<std::string> lines) {
    R_39_HISTORYMSG pk;
    pk.lMSGLIST = std::move(lines);
    Deliver(static_cast<std::int32_t>(DOMINO99_PK::R_39_HISTORYMSG), pk);
    Drain();
  }
};

TEST_F(Domino99ExtrasTest, ResultsLogColoursOwnLinesEscapesTextAndKeepsTheLastHundred) {
  History({"(me) Win 200.0K Gold", "(<b>x</b>) Lose 200.0K Gold"});
  EXPECT_EQ(Log(), "<color=#ffff90>(me) Win 200.0K Gold</color>\n<color=#ffffff>" +
                       platform::RichLiteral("(<b>x</b>) Lose 200.0K Gold") + "</color>\n" +
                       "---------------------------\n");
  // The players' tags show as written.
  auto* label = ResourceContainer::Get<platform::RichTextLabel>("HistoryData");
  const std::string shown = label->parsed().plainText;
  EXPECT_NE(shown.find("(<b>x</b>)"), std::string::npos);

  auto* handler = platform::FindObjectOfType<Domino99_HistoryMsg>();
  for (int i = 1; i <= 100; ++i) handler->AddHistory({"line " + std::to_string(i)});
  const std::string text = Log();
  EXPECT_EQ(text.find("(me)"), std::string::npos);  // the first message fell off
  EXPECT_EQ(text.rfind("<color=#ffffff>line 1</color>", 0), 0u);
  EXPECT_NE(text.find("line 100"), std::string::npos);
}

TEST_F(Domino99ExtrasTest, OnlyTheOwnExitGoesBackToTheLobby) {
  GameUtils::st_maxPlayer = 7;
  GameUtils::st_mySerial = 10;  // watching
  const struct {
    int serial;
    const char* nick;
    bool lobby;
  } cases[] = {
      {10, "other", false},  // another spectator: no position, stays here
      {3, "p3", false},      {10, "me", true},  // the own nick while watching
  };
  for (const auto& c : cases) {
    PacketManager::Instance()->_bBlockSocket = false;
    loads.clear();
    R_ID_EXIT pk;
    pk.stUSER.nSERIAL = c.serial;
    pk.stUSER.szID = c.nick;
    Domino99_Exit::Handle(pk);
    Frames(2);
    EXPECT_EQ(!loads.empty(), c.lobby) << c.nick;
  }
}

TEST_F(Domino99ExtrasTest, FiveSeatBalloonsOverPositionsTwoAndThreeSitLower) {
  auto* chat = platform::FindObjectOfType<Common_Chat>(true);
  ASSERT_NE(chat, nullptr);
  chat->offsetList.clear();
  Domino99_ChairState::SetupPlayer(7);
  EXPECT_TRUE(chat->offsetList.empty());
  Domino99_ChairState::SetupPlayer(5);
  ASSERT_EQ(chat->offsetList.size(), 2u);
  EXPECT_EQ(chat->offsetList[0].playerIndex, 2);
  EXPECT_EQ(chat->offsetList[1].playerIndex, 3);
  EXPECT_EQ(chat->offsetList[1].posOffset.y, -5);
}

// A thrown emoticon starts at the sender (or the dealer) and aims at the
// target seat's item point; a target without a seat shows nothing.
TEST_F(Domino99ExtrasTest, EmoticonsFlyToTheTargetSeatsItemPoint) {
  GameUtils::st_maxPlayer = 7;
  GameUtils::st_mySerial = 0;
  GamePlayerInitData bob;
  bob.nick = "bob";
  bob.serial = 3;
  bob.roomIdx = 3;
  ResourcePool::Pop<GamePlayer>(bob);
  auto thrown = [] { return ResourcePool::GetAll<SpritePoolItem>().size(); };
  R_ID_EMO_TOSEND pk;
  pk.szFROMID = "nobody";
  pk.szTOID = "ghost";
  pk.nEMOINDEX = 1;
  platform::Log::Clear();
  Domino99_ActionEmoticon::Handle(pk);
  Frames(1);
  EXPECT_EQ(thrown(), 0u);
  EXPECT_TRUE(platform::Log::Contains("ghost"));

  pk.szTOID = "bob";
  Domino99_ActionEmoticon::Handle(pk);
  Frames(1);
  ASSERT_EQ(thrown(), 1u);
  // From the dealer, since the sender has no seat.
  EXPECT_NEAR(ResourcePool::GetAll<SpritePoolItem>()[0]->transform()->position().y,
              table::RegisteredObject("NPC")->transform()->position().y, 0.5f);
  const platform::Vector3 aim = Domino99_PlayerPos::At(3)->playerItemPos->position();
  platform::Ref<SpritePoolItem> item(ResourcePool::GetAll<SpritePoolItem>()[0]);
  EXPECT_LT(FramesUntil([&] { return item && (item->transform()->position() - aim).magnitude() < 0.5f; }, 300), 300);
}

// Between hands or watching, exit leaves at once; in a hand it asks first,
// and only yes sends the leave request.
TEST_F(Domino99ExtrasTest, ExitAsksOnlyDuringTheOwnHand) {
  GameUtils::st_maxPlayer = 7;
  GameUtils::st_mySerial = 0;
  GamePlayerInitData me;
  me.nick = "me";
  me.serial = 0;
  me.roomIdx = 0;
  auto* player = ResourcePool::Pop<GamePlayer>(me)->gameObject()->GetComponent<Domino99_Player>();
  auto* ui = platform::FindObjectOfType<Domino99_SystemUi>();
  ASSERT_NE(ui, nullptr);
  const auto leave = static_cast<std::int32_t>(COMMON_ID_PK::S_ID_OUTTOSESSIONROOM);
  auto leaves = [&] {
    int n = 0;
    for (const auto& m : Requests()) n += m.id == leave;
    return n;
  };

  ui->ClickExit();  // step 0: between hands
  EXPECT_EQ(GamePopupManager::OpenCount(), 0);
  ASSERT_TRUE(WaitRequests(1));
  EXPECT_EQ(leaves(), 1);

  platform::FindObjectOfType<GameStepHandler>()->Dispatch(Step(8, 0));
  player->isPlay = true;
  ui->ClickExit();
  auto* popup = platform::FindObjectOfType<GameMessagePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(leaves(), 1);
  popup->OnOk();
  ASSERT_TRUE(WaitRequests(2));
  EXPECT_EQ(leaves(), 2);
}

// The bet buttons slide up into the bar one after another: bet buttons from
// 0.08 s, 0.05 s apart (the check adds no step while the call shows),
// booking buttons from 0.1 s, 0.1 s apart; never while the fourth bone comes.
class Domino99SlideInTest : public Domino99ExtrasTest {
 protected:
  static stBUTTONSET Btn(int index, int state = 1, std::int64_t money = 0) {
    stBUTTONSET b;
    b.nINDEX = index;
    b.nSTATE = state;
    b.stMONEY = stINT64::FromInt64(money);
    return b;
  }
  static platform::RectTransform* Rect(int idx) {
    return dynamic_cast<platform::RectTransform*>(Bar()->btnDic.at(idx).button->transform());
  }
  // Shows the buttons and returns, per button, the time from the first
  // movement until it stands at y 50 (-1 when it never does).
  std::map<int, float> Slide(std::vector<int> shown, int step = 5) {
    platform::FindObjectOfType<GameStepHandler>()->Dispatch(Step(step, 0));
    std::vector<stBUTTONSET> list;
    for (int i : shown) list.push_back(Btn(i, 1, 900));
    R_ID_BUTTONSET pk;
    pk.lBTNS = std::move(list);
    Bar()->callMoney = 900;
    Feed(pk);
    platform::FindObjectOfType<Domino99_ButtonSet>()->Func();
    std::map<int, float> arrived;
    std::map<int, float> start;
    for (int i : shown) start[i] = Rect(i)->anchoredPosition().y;
    float t = 0, first = -1;
    for (int frame = 0; frame < 60; ++frame, t += 1.0f / 60) {
      Frames(1);
      for (int i : shown) {
        const float y = Rect(i)->anchoredPosition().y;
        if (first < 0 && y != start[i]) first = t;
        if (!arrived.contains(i) && std::abs(y - 50) < 0.01f) arrived[i] = t;
      }
    }
    for (int i : shown)
      if (!arrived.contains(i)) arrived[i] = -1;
      else arrived[i] -= first;
    return arrived;
  }
};

TEST_F(Domino99SlideInTest, BetButtonsFollowEachOtherAndTheCheckAddsNoStepBesideTheCall) {
  const auto at = Slide({22, 23, 24, 25});
  const float frame = 1.0f / 60 + 0.001f;
  EXPECT_NEAR(at.at(22), 0.08f, frame);
  EXPECT_NEAR(at.at(23), 0.13f, frame);
  EXPECT_NEAR(at.at(24), 0.13f, frame);  // no step after the check
  EXPECT_NEAR(at.at(25), 0.18f, frame);
  auto* variable = ResourceContainer::Get<Domino99_ControlVariable>("Variable");
  EXPECT_FLOAT_EQ(variable->moveGameUIbtnBelowPlusTime, 0.05f);
  // The fold button with the raise shown brings the raise pad up too.
  auto y = [](int idx) {
    return dynamic_cast<platform::RectTransform*>(Bar()->btnDic.at(idx).button->transform())->anchoredPosition().y;
  };
  EXPECT_FLOAT_EQ(y(26), 0);
  EXPECT_FLOAT_EQ(y(27), 65);
  EXPECT_FLOAT_EQ(y(28), 130);
}

TEST_F(Domino99SlideInTest, BookingButtonsFollowEachOtherByATenth) {
  const auto at = Slide({29, 31, 33});
  const float frame = 1.0f / 60 + 0.001f;
  EXPECT_NEAR(at.at(29), 0.1f, frame);
  EXPECT_NEAR(at.at(31), 0.2f, frame);
  EXPECT_NEAR(at.at(33), 0.3f, frame);
}

TEST_F(Domino99SlideInTest, NothingSlidesWhileTheFourthBoneComes) {
  const auto at = Slide({22, 24}, 11);
  EXPECT_EQ(at.at(22), -1);
  EXPECT_EQ(at.at(24), -1);
}

// The booking call shown while a call costs nothing gives way to the
// booking check.
TEST_F(Domino99SlideInTest, AFreeBookingCallGivesWayToTheBookingCheck) {
  std::vector<stBUTTONSET> list = {Btn(29), Btn(32)};
  R_ID_BUTTONSET pk;
  pk.lBTNS = std::move(list);
  Feed(pk);
  Bar()->callMoney = 0;
  platform::FindObjectOfType<Domino99_ButtonSet>()->Func();
  Bar()->callMoney = 0;
  Frames(3);
  EXPECT_FALSE(Bar()->btnDic.at(32).button->gameObject()->activeSelf());
  EXPECT_TRUE(Bar()->btnDic.at(31).button->gameObject()->activeSelf());
}

}  // namespace
