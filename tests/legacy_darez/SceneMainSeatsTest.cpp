// The older table's room-common handlers and seats: the chair → seat map,
// seat refresh and pictures, chair changes, players leaving, host and invite
// buttons, exit reservations, levels, notices and chat.

#include "legacy_darez/lobby_panels/Panel_Chat.h"
#include "platform/ui/RichText.h"
#include "tests/legacy_darez/LegacyTableFixture.h"

namespace {

using legacytest::LegacyTableTest;
using Seated = std::vector<std::pair<int, std::string>>;

// The chair serial each screen seat shows, -1 for an empty seat.
std::array<int, 4> SeatSerials(const SceneMain& s) {
  // The seat map holds list indexes, not chair serials: playerPosIndexs[seat] points into
  // _r_gameUserList, and -1 marks an empty seat. The index is tested first because -1 must not
  // reach the list.
  std::array<int, 4> out{};
  for (int seat = 0; seat < 4; ++seat) {
    const int index = s.playerPosIndexs[seat];
    out[seat] = index == -1 ? -1 : s._r_gameUserList[index].nSERIAL;
  }
  return out;
}

// Seat s shows chair (own - s) mod 4. With the own chair at 1, seats 0 to 3 show chairs 1, 0, 3
// and 2; chair 3 is not in that case's list, so seat 2 expects -1.
TEST_F(LegacyTableTest, SeatsGoDownTheSerialsFromTheOwnChair) {
  struct Case {
    const char* name;
    Seated chairs;
    std::array<int, 4> serials;
    int entries;
  };
  // The fallback rows decide which chair stands at seat 0. Without the own nick it is the first
  // one listed, chair 2, although chair 0 has the lower serial. With the own serial at 5 the seats
  // start from chair 0, and the entry count is 2 for three listed chairs because chair 5 gets no
  // seat.
  const Case cases[] = {
      {"own 0", {{0, "me"}, {1, "ann"}, {2, "bob"}, {3, "cid"}}, {0, 3, 2, 1}, 4},
      {"own 1", {{0, "ann"}, {1, "me"}, {2, "bob"}}, {1, 0, -1, 2}, 3},
      {"own 3", {{3, "me"}, {0, "ann"}}, {3, -1, -1, 0}, 2},
      {"own nick absent: the first listed", {{2, "ann"}, {0, "bob"}}, {2, -1, 0, -1}, 2},
      {"own serial 4 or more: serial 0 first", {{5, "me"}, {0, "ann"}, {2, "bob"}}, {0, -1, 2, -1}, 2},
      {"no players", {}, {-1, -1, -1, -1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Handle(Chairs(c.chairs), &SceneMain::_rec_userList);
    EXPECT_EQ(SeatSerials(*scene), c.serials);
    EXPECT_EQ(scene->nEntryPlayers, c.entries);
    // Every filled seat shows its nick, every empty one the empty-seat picture.
    for (int seat = 0; seat < 4; ++seat) {
      if (c.serials[seat] == -1) {
        EXPECT_TRUE(view.nick[seat].empty()) << seat;
        EXPECT_TRUE(view.Has("SetPlayerAvata " + std::to_string(seat) + " 23")) << seat;
      } else {
        EXPECT_EQ(view.nick[seat], scene->_r_gameUserList[scene->playerPosIndexs[seat]].szID) << seat;
      }
    }
    // The scene lives on through the loop, so the next list replaces this one in place. The
    // recorded calls and nicks are emptied here, so a filled seat has to be written again to pass.
    view.Clear();
    view.nick = {};
  }
}

TEST_F(LegacyTableTest, ChairListSetsOwnSerialAndSexAndRequestsEachPictureOnce) {
  // The list order differs from the seat order on purpose. The own chair is 2, so chair 2 is seat
  // 0, chair 1 is seat 1 and chair 0 is seat 2. That is why the host flag on the third record is
  // expected as SetHostMark 2.
  R_ID_CHAIRSTATE m = Chairs({{2, "me"}, {1, "ann"}, {0, "bob"}});
  m.lCHAIRS[0].nSEX = 1;
  m.lCHAIRS[0].stPHOTO.szPHOTO = "me.png";
  m.lCHAIRS[1].nSEX = 2;
  m.lCHAIRS[1].stPHOTO.szPHOTO = "ann.png";
  m.lCHAIRS[2].nHOST = 1;
  Handle(m, &SceneMain::_rec_userList);

  EXPECT_EQ(GameUtils::st_mySerial, 2);
  EXPECT_EQ(scene->_stMyInfo.nSex, 1);
  EXPECT_EQ(SOUND::Instance->MWInto, 1) << "the woman's voices follow the own chair";
  EXPECT_TRUE(view.Has("SetDirectAvatar 0 me.png 1 1")) << "the own photo";
  EXPECT_TRUE(view.Has("SetPhotoAvatar 1 ann.png 2")) << "sex passed as it came: anything but 0 is female";
  EXPECT_TRUE(view.Has("SetDirectAvatar 2  0 0")) << "no photo: the nick's default picture";
  EXPECT_TRUE(view.Has("SetHostMark 2"));

  // The stored chair list is passed in again unchanged. The nick is drawn again, but the picture
  // request must not be repeated.
  view.Clear();
  scene->UpdatePlayers(scene->_r_chairList);
  EXPECT_TRUE(view.With("SetPhotoAvatar").empty()) << "a second refresh of the same records requests nothing";
  EXPECT_TRUE(view.Has("SetPlayerID 1 ann"));
}

TEST_F(LegacyTableTest, ChairChangesJoinLeaveOrRefreshBySerial) {
  R_ID_CHAIRMOD early;
  early.stUSER = {};
  early.stTO.stUSER.nSERIAL = 2;
  Handle(early, &SceneMain::_rec_PlayerJoinAndOut);
  EXPECT_TRUE(view.calls.empty()) << "before the first chair list nothing changes";

  struct Case {
    const char* name;
    int user;
    std::string nick;
    int from, to, nextState;
    std::vector<std::string> expected;  // view lines that must appear
    std::vector<std::string> absent;
    std::string listNickOfUser;  // the list entry after the change
  };
  // The own chair is 0, so chair 1 is seat 3 and chair 2 is seat 2. The target chair number picks
  // the case: 99 clears the seat the player came from, 255 redraws it, and 50 touches no seat and
  // only updates the list entry. When from and to are equal, even the new nick is dropped.
  const Case cases[] = {
      {"a player takes the empty chair 2", 2, "cid", 99, 2, 1,
       {"SetPlayerID 2 cid", "ShowWaiting 2 1", "SetPlayerInviteButton 2 0"}, {}, "cid"},
      {"chair 99: the leaving seat is cleared", 1, "ann", 1, 99, 0, {"SetPlayerAvata 3 23", "SetPlayerID 3 "}, {}, "ann"},
      {"chair 255: the seat of the from chair is refreshed", 1, "ann", 1, 255, 0, {"SetPlayerMoney 3 777 777"},
       {"SetPlayerAvata 3 23"}, "ann"},
      {"chair 50: only the list entry", 1, "ann2", 1, 50, 0, {}, {"SetPlayerID 3 ann2"}, "ann2"},
      {"from = to: ignored", 1, "zed", 1, 1, 0, {}, {"SetPlayerID 3 zed"}, "ann"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Seating again for every row undoes the change made by the row before. Chairs 2 and 3 are
    // listed with empty nicks, so they are free to take yet present in the list.
    Seat({{0, "me"}, {1, "ann"}, {2, ""}, {3, ""}});
    R_ID_CHAIRMOD m;
    m.stUSER.nSERIAL = c.user;
    m.stUSER.szID = c.nick;
    m.nNEXTSTATE = c.nextState;
    // The 777 given to the from chair is what the chair 255 row looks for in SetPlayerMoney, which
    // shows that the seat was drawn from stFROM.
    m.stFROM = Chair(c.from, c.from == 99 ? "" : "ann", 1, 777);
    m.stTO = Chair(c.to, c.nick);
    Handle(m, &SceneMain::_rec_PlayerJoinAndOut);
    for (const auto& line : c.expected) EXPECT_TRUE(view.Has(line)) << line;
    for (const auto& line : c.absent) EXPECT_FALSE(view.Has(line)) << line;
    // The entry is looked up by the user's serial, not by the target chair, since 99, 255 and 50
    // are not seats. The assert keeps -1 from being used as an index.
    const int index = scene->GetIndexFromUserSerial(c.user);
    ASSERT_NE(index, -1);
    EXPECT_EQ(scene->_r_gameUserList[index].szID, c.listNickOfUser);
  }
}

// Ann's chair 1 is seat 3, because the own chair is 0. The same message is handled twice, and only
// the game step differs between the two halves.
TEST_F(LegacyTableTest, LeavingAtStepZeroOnlyDropsTheMarkMidHandKeepsTheSeatUntilTheChange) {
  R_ID_OTHERPLAYERLEFT left;
  left.stOUT.szID = "ann";
  left.stHOST.nSERIAL = 0;

  // Step 0.
  Seat({{0, "me"}, {1, "ann"}, {2, "bob"}});
  Handle(left, &SceneMain::_rec_PlayerOut);
  EXPECT_TRUE(view.Has("SetPlayerExitReserveMark 3 0"));
  EXPECT_FALSE(scene->removePlayerCheck[3]);
  EXPECT_FALSE(view.Has("ShowDisconnect 3 1"));
  EXPECT_NE(scene->GetIndexFromUserID("ann"), -1) << "the entry stays until the next chair list";

  // Mid-hand, at the arranging step.
  Seat({{0, "me"}, {1, "ann"}, {2, "bob"}});
  // The deal and then step 5 bring the table into a running hand. The view is cleared afterwards,
  // so the lines checked below come from the leave alone.
  Handle(Deal({"me", "ann", "bob"}), &SceneMain::_rec_Start);
  Handle(GameStepOf(5, 30000), &SceneMain::GameStep);
  view.Clear();
  Handle(left, &SceneMain::_rec_PlayerOut);
  EXPECT_TRUE(scene->removePlayerCheck[3]);
  EXPECT_FALSE(view.Has("SetPlayerExitReserveMark 3 0"));
  for (const char* line : {"ShowWaiting 3 0", "ShowDisconnect 3 1", "SetPlayerMoney 3  0", "SetPlayerID 3 "})
    EXPECT_TRUE(view.Has(line)) << line;
  EXPECT_EQ(view.cards[3][0], 14) << "its cards stay";
  EXPECT_TRUE(view.Has("SetHostMark 0"));

  // The change step removes it.
  scene->GameSync_IS_CHANGE();
  // removePlayerCheck carries the leave from _rec_PlayerOut to this step. The change step then
  // drops the list entry, empties the seat map and resets the flag, so the seat is free again.
  EXPECT_EQ(scene->GetIndexFromUserID("ann"), -1);
  EXPECT_FALSE(scene->removePlayerCheck[3]);
  EXPECT_EQ(scene->playerPosIndexs[3], -1);
}

TEST_F(LegacyTableTest, InviteButtonsWaitForTheButtonSetAndShowOnEmptySeatsOnly) {
  Seat({{0, "me"}, {1, "ann"}});
  scene->EnableInviteButtons(true);
  EXPECT_TRUE(view.With("SetPlayerInviteButton").empty()) << "nothing before the button set";

  for (int state : {0, 1}) {
    SCOPED_TRACE(state);
    view.Clear();
    R_ID_BUTTONSET set;
    // The second button has the opposite state and comes last in the list. A handler that ignored
    // nINDEX and took the last state would show the wrong value in both rounds.
    stBUTTONSET other;
    other.nINDEX = 5;
    other.nSTATE = 1 - state;
    stBUTTONSET invite;
    invite.nINDEX = 23;
    invite.nSTATE = state;
    set.lBTNS = {invite, other};
    Handle(set, &SceneMain::_rec_ButtonSet);
    const std::string on = state == 1 ? "1" : "0";
    EXPECT_EQ(view.With("SetPlayerInviteButton"),
              (std::vector<std::string>{"SetPlayerInviteButton 1 " + on, "SetPlayerInviteButton 2 " + on,
                                        "SetPlayerInviteButton 3 0"}))
        << "seat 3 shows ann";
  }
}

TEST_F(LegacyTableTest, HostAndExitReservationGoToTheNamedSeat) {
  Seat({{0, "me"}, {1, "ann"}});
  // The message names a chair serial and the view is told a seat: chair 1 becomes seat 3.
  R_ID_HOST host;
  host.stHOST.nSERIAL = 1;
  Handle(host, &SceneMain::_rec_Host);
  EXPECT_TRUE(view.Has("SetHostMark 3"));

  struct Case {
    std::string nick;
    int exit;
    std::string line;
    const char* sound;  // nullptr: none
  };
  for (const Case& c : {Case{"me", 1, "SetPlayerExitReserveMark 0 1", "Sound/e_OutCan"},
                        Case{"me", 0, "SetPlayerExitReserveMark 0 0", "Sound/e_OutVol"},
                        Case{"ann", 1, "SetPlayerExitReserveMark 3 1", nullptr}}) {
    SCOPED_TRACE(c.line);
    view.Clear();
    // Earlier plays are wiped so that the counts belong to this row. A frame is run before
    // counting, and only the own reservation is expected to sound.
    platform::AudioRecorder::Clear();
    R_ID_EXITBOOKING m;
    m.stUSER.szID = c.nick;
    m.nEXIT = c.exit;
    Handle(m, &SceneMain::_rec_ExitBooking);
    EXPECT_TRUE(view.Has(c.line));
    Frames(1);
    if (c.sound)
      EXPECT_EQ(Plays(c.sound), 1);
    else
      EXPECT_EQ(Plays("Sound/e_OutCan") + Plays("Sound/e_OutVol"), 0);
  }
}

TEST_F(LegacyTableTest, LevelGaugeIsThePointsShareOfTheLevelSpan) {
  Seat({{0, "me"}, {1, "ann"}});
  struct Case {
    int64_t point, min, max;
    std::string line;
  };
  // The gauge is (point - min) / (max - min) in percent: (150 - 100) / (200 - 100) gives 50. In
  // the last row min equals max, so the span is 0 and the gauge must show 0 instead of dividing by
  // it.
  for (const Case& c : {Case{150, 100, 200, "SetPlayerLevel 3 4 50"}, Case{100, 100, 200, "SetPlayerLevel 3 4 0"},
                        Case{100, 100, 100, "SetPlayerLevel 3 4 0"}}) {
    SCOPED_TRACE(c.line);
    view.Clear();
    R_ID_LEVELGAGE m;
    m.stUSER.nSERIAL = 1;
    m.stLV.nLEVEL = 4;
    m.stLV.stPOINT = stINT64::FromInt64(c.point);
    m.stLV.stMIN_POINT = stINT64::FromInt64(c.min);
    m.stLV.stMAX_POINT = stINT64::FromInt64(c.max);
    Handle(m, &SceneMain::_rec_LevelGauge);
    EXPECT_EQ(view.With("SetPlayerLevel"), std::vector<std::string>{c.line});
  }
}

TEST_F(LegacyTableTest, NoticesGoToTheBoxOrTheTickerAndChatShowsColourCodesAsText) {
  Seat({{0, "me"}, {1, "ann"}});
  // Type 0 opens the message box under the notice title, while the type 1 message below goes to
  // the ticker and leaves the box alone.
  R_ID_MESSAGE box;
  box.szMSG = "server says";
  box.nTYPE = 0;
  Handle(box, &SceneMain::_rec_Message);
  ASSERT_TRUE(PANMsgBox::Instance->isEnable());
  EXPECT_EQ(PANMsgBox::Instance->_scMsg->text, "server says");
  EXPECT_EQ(PANMsgBox::Instance->_scTitle->text, LTEXTMSG::get(LTEXTMSGIDX::ALL_WORD_NOTICE).value_or("?"));

  R_ID_GAMEMESSAGE ticker;
  ticker.szMSG = "running line";
  ticker.nTYPE = 1;
  Handle(ticker, &SceneMain::_rec_GameMessage);
  EXPECT_EQ(PANEL_ScrollMessage::Instance->ulMessage->text, "running line");

  R_ID_CHAT chat;
  chat.szMSGID = "ann";
  chat.szMSG = "[ff0000]red";
  Handle(chat, &SceneMain::_rec_ChatMsg);
  Frames(2);
  // All labels are searched, so the test does not depend on which one shows the chat line.
  bool shownLiterally = false;
  for (auto* label : platform::FindObjectsOfType<platform::WidgetLabel>(true))
    if (label->printedText().find("[ff0000]red") != std::string::npos) shownLiterally = true;
  EXPECT_TRUE(shownLiterally) << "the code is shown, not read as a colour";

  // The sender's nick is not in the seated list, so the line must reach no label.
  R_ID_CHAT stranger;
  stranger.szMSGID = "nobody";
  stranger.szMSG = "unseen";
  Handle(stranger, &SceneMain::_rec_ChatMsg);
  for (auto* label : platform::FindObjectsOfType<platform::WidgetLabel>(true))
    EXPECT_EQ(label->text.find("unseen"), std::string::npos);
}

}  // namespace
