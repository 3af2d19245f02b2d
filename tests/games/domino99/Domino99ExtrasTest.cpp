// The Domino99 room extras: the voice keys, the results log, the exit notice
// and the balloon offsets of a 5-seat table.

#include <gtest/gtest.h>

#include "games/domino99/Domino99Extras.h"
#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Seating.h"
#include "platform/engine/Log.h"
#include "platform/ui/RichText.h"
#include "table/widgets/GameChat.h"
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

}  // namespace
