/*
 * Covers the way from chair records to seats on screen. Serials are first turned into positions
 * relative to the own seat; a whole chair state then fills the seat views and host marks, and
 * single chair changes slide one player in or out. Own serial and chair count are static values in
 * GameUtils, so tests that need them set them or apply a chair state first. The last test reads
 * changes without moving any view.
 */
#include <gtest/gtest.h>

#include "tests/table/TableFixture.h"
#include "platform/engine/Log.h"
#include "table/TableSeats.h"
#include "table/TableWidgets.h"

namespace {

using namespace tabletest;

TEST(SeatMapping, SerialsMapToScreenPositionsForEverySeatCount) {
  // In the rotated cases the position is (serial - own serial + chairs) % chairs. With six chairs
  // and own serial 4, serial 0 gives (0 - 4 + 6) % 6 = 2 and serial 3 gives 5. An own serial past
  // the chairs, such as 10 of 4, switches the rotation off.
  struct Case {
    int maxPlayer, mySerial, serial, position;
  };
  const std::vector<Case> cases = {
      // Six chairs, own serial 4.
      {6, 4, 4, 0}, {6, 4, 5, 1}, {6, 4, 0, 2}, {6, 4, 1, 3}, {6, 4, 2, 4}, {6, 4, 3, 5}, {6, 4, 6, -1},
      // Two chairs: the other seat is position 2, whatever its serial.
      {2, 1, 1, 0}, {2, 1, 0, 2}, {2, 1, 7, 2},
      // Nobody, whatever the table.
      {6, 4, 99, -1}, {6, 4, 255, -1}, {6, 4, -1, -1}, {2, 1, 99, -1},
      // A spectator sees the table unrotated.
      {4, 10, 0, 0}, {4, 10, 1, 1}, {4, 10, 2, 2}, {4, 10, 3, 3},
      // Five and nine seats.
      {5, 0, 4, 4}, {9, 8, 0, 1}, {9, 8, 7, 8},
  };
  for (const Case& c : cases) {
    GameUtils::st_maxPlayer = c.maxPlayer;
    GameUtils::st_mySerial = c.mySerial;
    EXPECT_EQ(GameUtils::ConvertSerialToPosition(c.serial), c.position)
        << c.maxPlayer << " chairs, own " << c.mySerial << ", serial " << c.serial;
    EXPECT_EQ(GameUtils::ConvertToRoomIdx(c.serial), c.position);
  }
  // The values are static and would otherwise carry over into the next test.
  GameUtils::ResetForTests();
}

TEST(SeatMapping, ConvertingBeforeTheChairStateRaisesNamingTheUtility) {
  GameUtils::ResetForTests();
  // The chair count is known but the own serial is not, and that alone must make the conversion
  // throw.
  GameUtils::st_maxPlayer = 4;
  try {
    GameUtils::ConvertSerialToPosition(1);
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("GameRoomUtil"), std::string::npos);
  }
  GameUtils::ResetForTests();
}

TEST(SeatMapping, CardIndexes) {
  // The two results fit (first - 1) * 13 + second: 3 * 13 + 13 = 52 and 0 * 13 + 1 = 1.
  EXPECT_EQ(GameUtils::ConvertCardIdx(4, 13), 52);
  EXPECT_EQ(GameUtils::ConvertCardIdx(1, 1), 1);
  EXPECT_EQ(GameUtils::ConvertCardIdx(GameCardUtils::BackCard()), 729) << "no range check for the face-down card";
}

class SeatsTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    MakeSound();
    BuildTable(Parts(6));
  }
  // A table seen from serial 4, with the special chairs mixed in: chair 1 has state 0 and gets no
  // view, chair 2 has state 5 and is placed at its hidden anchor, and two chairs claim to be host.
  static R_ID_CHAIRSTATE SixChairs() {
    R_ID_CHAIRSTATE s;
    s.lCHAIRS = {Chair(0, "ann"), Chair(1, "", 0), Chair(2, "bob", 5), Chair(3, "cid"), Chair(4, "me"),
                 Chair(5, "dee")};
    s.lCHAIRS[3].nHOST = 1;
    s.lCHAIRS[5].nHOST = 1;  // the last host chair counts
    s.lCHAIRS[0].nSEX = 1;
    s.lCHAIRS[0].stPHOTO.nVIPTYPE = 3;
    s.lCHAIRS[0].nEXIT = 1;
    return s;
  }
};

TEST_F(SeatsTest, ChairStateSeatsEveryChairAtItsRotatedPositionAndGreetsTheOwnPlayer) {
  Handle<Common_ChairState>(SixChairs());
  EXPECT_EQ(GameUtils::st_maxPlayer, 6);
  EXPECT_EQ(GameUtils::st_mySerial, 4);
  EXPECT_EQ(GameUtils::st_mySex, 0);
  EXPECT_EQ(Plays("M_GAMEIN"), 1);

  struct Seat {
    int position;
    std::string nick;
    bool hidden;
  };
  // With own serial 4 of six, serials 5, 0, 2 and 3 land on positions 1, 2, 4 and 5. Position 3
  // belongs to the empty chair 1 and is checked separately below.
  for (const Seat& s : std::vector<Seat>{{0, "me", false}, {1, "dee", false}, {2, "ann", false}, {4, "bob", true},
                                          {5, "cid", false}}) {
    GamePlayer* view = View(s.position);
    ASSERT_NE(view, nullptr) << s.position;
    EXPECT_EQ(view->Nick(), s.nick);
    GameUserPosition* anchor = GameUserPosition::At(s.position);
    const auto at = (s.hidden ? anchor->hideUserPos : anchor->userPos)->position();
    EXPECT_EQ(view->transform()->position(), at) << s.nick;
  }
  EXPECT_EQ(View(3), nullptr) << "a chair of state 0 gets no seat view";
  GamePlayer* ann = View(2);
  EXPECT_FALSE(ann->isMale);
  EXPECT_TRUE(ann->exit->activeSelf());
  EXPECT_EQ(ann->Have(), 1000);
  // Host marks: the last host chair (dee, position 1).
  EXPECT_TRUE(HostUserPosition::At(1)->hostSpriteObject->activeSelf());
  EXPECT_FALSE(HostUserPosition::At(5)->hostSpriteObject->activeSelf());
}

TEST_F(SeatsTest, ARepeatedChairStateRefillsTheShownViewsInsteadOfEmptyingThePool) {
  for (int i = 0; i < 4; ++i) Handle<Common_ChairState>(SixChairs());
  // Five occupied chairs give five views however often the state arrives. Taking new views each
  // time would ask the pool for twenty.
  EXPECT_EQ(ResourcePool::GetAll<GamePlayer>().size(), 5u);
}

TEST_F(SeatsTest, ChairChangesSeatAndUnseatOnlyAcrossTheTableEdge) {
  Handle<Common_ChairState>(SixChairs());
  Frames(80);
  // The destination always carries the host flag, so a change that is acted on moves the host mark
  // as well.
  auto change = [](int from, int to, const std::string& nick) {
    R_ID_CHAIRMOD m;
    m.stFROM.stUSER.nSERIAL = from;
    m.stTO = Chair(to, nick);
    m.stTO.nHOST = 1;
    return m;
  };
  // 3 -> 3 and 1 -> 3 change nothing.
  Handle<Common_ChairMod>(change(3, 3, "cid"));
  Handle<Common_ChairMod>(change(1, 3, "cid"));
  Frames(2);
  EXPECT_EQ(View(5)->transform()->position(), GameUserPosition::At(5)->userPos->position());

  // 3 -> nobody: cid (position 5) slides out over 1 s.
  Handle<Common_ChairMod>(change(3, -1, ""));
  Frames(2);
  // Two frames in, the player must not have reached the hidden anchor yet, which shows that the
  // view slides and does not jump. The next 70 frames cover the full second.
  EXPECT_NE(View(5)->transform()->position(), GameUserPosition::At(5)->hideUserPos->position());
  Frames(70);
  EXPECT_EQ(View(5)->transform()->position(), GameUserPosition::At(5)->hideUserPos->position());

  // nobody -> 1: a new player at position 3 slides in, host mark moves there.
  Handle<Common_ChairMod>(change(-1, 1, "eve"));
  Frames(60);
  // Serial 1 seen from serial 4 of six is (1 - 4 + 6) % 6 = 3, the position that had no view until
  // now.
  ASSERT_NE(View(3), nullptr);
  EXPECT_EQ(View(3)->Nick(), "eve");
  EXPECT_EQ(View(3)->transform()->position(), GameUserPosition::At(3)->userPos->position());
  EXPECT_TRUE(HostUserPosition::At(3)->hostSpriteObject->activeSelf());
}

TEST_F(SeatsTest, ASpectatorTableConvertsWithTheGamesSpectatorSerial) {
  SeatRules rules;
  rules.spectatorSerial = [](int max) { return max + 10; };
  R_ID_CHAIRSTATE s;
  s.lCHAIRS = {Chair(0, "ann"), Chair(1, "bob"), Chair(2, "cid"), Chair(3, "dee")};
  // Called directly and not through the packet handler, so that the test can pass its own rules.
  // No chair holds the own player, so the spectator serial applies, 4 + 10 = 14, and positions
  // equal serials.
  TableSeats::ApplyChairState(s, rules);
  EXPECT_FALSE(GameUtils::IsInGame());
  for (int p = 0; p < 4; ++p) EXPECT_EQ(View(p)->Nick(), s.lCHAIRS[static_cast<std::size_t>(p)].stUSER.szID);
  EXPECT_EQ(Plays("M_GAMEIN"), 0);
}

TEST_F(SeatsTest, HostMarksOfMissingPositionsChangeNothing) {
  HostUserPosition::SetUpHost(2);
  EXPECT_TRUE(HostUserPosition::At(2)->hostSpriteObject->activeSelf());
  HostUserPosition::SetUpHost(-1);
  HostUserPosition::SetUpHost(13);
  // A position without a mark lights nothing, yet the mark at position 2 is off after these calls.
  EXPECT_FALSE(HostUserPosition::At(2)->hostSpriteObject->activeSelf());
  HostUserPosition::ClearHost(40);
}

TEST(ChairChangeReading, SeatsOrUnseatsOneSideAndNeverGuessesAtAStraySerial) {
  using Kind = ChairChange::Kind;
  struct Case {
    int maxPlayer, mySerial, from, to;
    Kind kind;
    int position;
    bool warned;
  };
  const std::vector<Case> cases = {
      // Four chairs, own serial 0.
      {4, 0, -1, 2, Kind::Arrive, 2, false}, {4, 0, 255, 3, Kind::Arrive, 3, false},
      {4, 0, 1, 99, Kind::Leave, 1, false},  {4, 0, 2, -1, Kind::Leave, 2, false},
      {4, 0, 2, 2, Kind::None, -1, false},   {4, 0, 99, 255, Kind::None, -1, false},
      {4, 0, 1, 3, Kind::None, -1, false},  // a move between two seats
      // A serial past the chairs spoils the change on either side.
      {4, 0, 1, 7, Kind::None, -1, true},    {4, 0, 9, 2, Kind::None, -1, true},
      // With two chairs every serial would map to the top seat: checked too.
      {2, 1, -1, 0, Kind::Arrive, 2, false}, {2, 1, 5, -1, Kind::None, -1, true},
      // Before the seats are known nothing moves.
      {0, -1, -1, 1, Kind::None, -1, true},
  };
  // Serials -1, 99 and 255 all stand for nobody. Exactly one side must be a real seat for Arrive
  // or Leave; two seats or two nobodies give None. In 1 -> 7 at four chairs, 7 is neither a seat
  // nor nobody, so the whole change is refused with a warning, although serial 1 by itself is
  // valid.
  for (const Case& c : cases) {
    GameUtils::st_maxPlayer = c.maxPlayer;
    GameUtils::st_mySerial = c.mySerial;
    R_ID_CHAIRMOD m;
    m.stFROM.stUSER.nSERIAL = c.from;
    m.stTO.stUSER.nSERIAL = c.to;
    // Cleared for each case, or a warning logged by an earlier case would still be found by the
    // search below.
    platform::Log::Clear();
    const ChairChange change = TableSeats::ReadChairChange(m, "a test change");
    EXPECT_EQ(change.kind, c.kind) << c.from << " -> " << c.to;
    EXPECT_EQ(change.position, c.position) << c.from << " -> " << c.to;
    EXPECT_EQ(platform::Log::Contains("a test change names serial"), c.warned) << c.from << " -> " << c.to;
  }
}

}  // namespace
