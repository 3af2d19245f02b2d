// The Domino99 seats: the seat list at 5 and 7 seats, seated and watching,
// the own seat change that turns the table, the server's refusals.

#include <gtest/gtest.h>

#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Seating.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "table/TableSupport.h"
#include "tests/games/domino99/Domino99Fixture.h"

namespace {

using namespace Domino99;

class Domino99SeatingTest : public d99test::Domino99TableTest {
 protected:
  void SetUp() override {
    Domino99TableTest::SetUp();
    BuildDomino99();
    GameUtils::st_maxPlayer = -1;
    GameUtils::st_mySerial = -1;
  }
  // A seat list of `seats` chairs; serials in `taken` are seated (state 2),
  // the others free (state 1); the own nick sits at `own` (-1: watching).
  static R_ID_CHAIRSTATE Seats(int seats, std::vector<int> taken, int own = -1) {
    R_ID_CHAIRSTATE pk;
    for (int s = 0; s < seats; ++s) {
      const bool sits = s == own || std::find(taken.begin(), taken.end(), s) != taken.end();
      pk.lCHAIRS.push_back(Chair(s, s == own ? "me" : (sits ? "p" + std::to_string(s) : ""), sits ? 2 : 1));
    }
    return pk;
  }
  static R_ID_CHAIRMOD SitDown(int serial, const std::string& nick) {
    R_ID_CHAIRMOD pk;
    pk.stFROM.stUSER.nSERIAL = 10;
    pk.stFROM.stUSER.szID = nick;
    pk.stTO = Chair(serial, nick, 2);
    return pk;
  }
  static int PositionOfNick(const std::string& nick) {
    GamePlayer* v = GamePlayer::OfNick(nick);
    return v ? v->roomIdx : -100;
  }
};

TEST_F(Domino99SeatingTest, SeatListWhileWatchingIsUnturnedAndHidesTheOwnPad) {
  Domino99_ChairState::Handle(Seats(7, {1, 4}));
  Frames(2);
  EXPECT_EQ(GameUtils::st_mySerial, 10);
  EXPECT_EQ(GameUtils::st_maxPlayer, 7);
  EXPECT_EQ(PositionOfNick("p1"), 1);
  EXPECT_EQ(PositionOfNick("p4"), 4);
  EXPECT_EQ(Plays("GAME_IN_M") + Plays("GAME_IN_F"), 0);
  auto* own = ResourceContainer::Get<Domino99_PlayerPad>("MyPlayerPad");
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->cg->alpha, 0);
  // The free seats show their sit buttons; the taken ones do not.
  auto shown = [](int p) {
    Domino99_SitButton* b = Domino99_SitButton::At(p);
    return b && b->transform()->childCount() > 0 && b->transform()->GetChild(0)->gameObject()->activeSelf();
  };
  EXPECT_TRUE(shown(0));
  EXPECT_FALSE(shown(1));
  EXPECT_FALSE(shown(4));
}

TEST_F(Domino99SeatingTest, SeatCountsLayOutTheirSeatsAndTheOwnSexVoice) {
  const struct {
    int seats, sex;
    const char* voice;
  } cases[] = {{5, 0, "GAME_IN_M"}, {7, 1, "GAME_IN_F"}};
  for (const auto& c : cases) {
    cGlobalInfos::_g_pacMainMyInfo->nSEX = c.sex;
    platform::AudioRecorder::Clear();
    Domino99_ChairState::Handle(Seats(c.seats, {}, 2));
    Frames(1);
    EXPECT_EQ(Plays(c.voice), 1) << c.seats;
    EXPECT_EQ(GameUtils::st_mySerial, 2);
    for (int p = 0; p < 7; ++p) {
      GameUserPosition* anchor = GameUserPosition::At(p);
      ASSERT_NE(anchor, nullptr);
      EXPECT_EQ(anchor->gameObject()->activeSelf(), p < c.seats) << c.seats << " seats, position " << p;
    }
    // Position 1 takes the layout of its seat count.
    auto* source = ResourceContainer::Get<Domino99_PlayerPos>(std::to_string(c.seats) + "_PlayerPos_1");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(Domino99_PlayerPos::At(1)->userPos.get(), source->userPos.get());
    EXPECT_EQ(Domino99_PlayerPos::At(0)->userPos.get(),
              ResourceContainer::Get<Domino99_PlayerPos>(std::to_string(c.seats) + "_MyPlayerPos")->userPos.get());
    // The own chair stays seated at 0, shown in the own pad: no seat change
    // follows a seat list, so a cleared seat would stay empty all along.
    GamePlayer* me = GamePlayer::OfNick("me");
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->roomIdx, 0);
    auto* player = me->gameObject()->GetComponent<Domino99_Player>();
    EXPECT_TRUE(player->isSit);
    auto* own = ResourceContainer::Get<Domino99_PlayerPad>("MyPlayerPad");
    EXPECT_EQ(player->pad.get(), own);
    EXPECT_EQ(own->cg->alpha, 1);
  }
}

TEST_F(Domino99SeatingTest, ASeatCountOtherThanFiveOrSevenIsADeveloperErrorAndChangesNothing) {
  platform::Log::Clear();
  Domino99_ChairState::Handle(Seats(6, {1}));
  EXPECT_EQ(GameUtils::st_maxPlayer, -1);
  EXPECT_EQ(GamePlayer::OfNick("p1"), nullptr);
  ASSERT_EQ(platform::Log::DeveloperErrors().size(), 1u);
  EXPECT_NE(platform::Log::DeveloperErrors()[0].find("5 or 7"), std::string::npos);
}

// The own player sits down: every seat turns so that the own seat is at 0.
TEST_F(Domino99SeatingTest, SittingDownTurnsTheTableAndReleasesTheDispatcher) {
  const struct {
    int seats, serial;
  } cases[] = {{7, 3}, {7, 0}, {5, 4}, {5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.seats) + " seats, serial " + std::to_string(c.serial));
    std::vector<int> others;
    for (int s = 0; s < c.seats; ++s)
      if (s != c.serial && s % 2 == 1) others.push_back(s);
    Domino99_ChairState::Handle(Seats(c.seats, others));
    Frames(1);
    Domino99_ChairMod::Handle(SitDown(c.serial, "me"));
    const int serial = c.serial;
    FramesUntil([serial] { return GameUtils::st_mySerial == serial; }, 300);
    Frames(70);  // the own pad's 1 s slide in
    EXPECT_EQ(GameUtils::st_mySerial, c.serial);
    EXPECT_FALSE(PacketManager::Instance()->_bBlockSocket);
    for (int s : others) EXPECT_EQ(PositionOfNick("p" + std::to_string(s)), (s - c.serial + c.seats) % c.seats) << s;
    EXPECT_EQ(PositionOfNick("me"), 0);
    // The own seat sits in the own pad.
    auto* me = GamePlayer::OfNick("me")->gameObject()->GetComponent<Domino99_Player>();
    EXPECT_EQ(me->pad.get(), ResourceContainer::Get<Domino99_PlayerPad>("MyPlayerPad"));
    Kelvane::ActionPlayer::AllClear();
  }
}

TEST_F(Domino99SeatingTest, SeatRefusalsShowTheServersTextAsWritten) {
  R_39_SITERR err;
  err.szERRMSG = "<b>Seat</b> taken";
  Deliver(static_cast<std::int32_t>(DOMINO99_PK::R_39_SITERR), err);
  Drain();
  auto* popup = platform::FindObjectOfType<GameMessagePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->text->text, "<b>Seat</b> taken");
}

TEST_F(Domino99SeatingTest, ASeatChangeBeforeTheSeatListIsSkippedWithAWarning) {
  platform::Log::Clear();
  Domino99_ChairMod::Handle(SitDown(3, "p3"));
  Frames(2);
  EXPECT_EQ(GamePlayer::OfNick("p3"), nullptr);
  EXPECT_TRUE(platform::Log::Contains("before the seat list"));
}

static R_ID_CHAIRMOD StandUp(int serial, const std::string& nick, int newSerial) {
  R_ID_CHAIRMOD pk;
  pk.stFROM = tabletest::TableTest::Chair(serial, nick, 2);
  pk.stTO.stUSER.nSERIAL = newSerial;
  pk.stTO.stUSER.szID = nick;
  return pk;
}

bool SitShown(int p) {
  Domino99_SitButton* b = Domino99_SitButton::At(p);
  return b && b->transform()->childCount() > 0 && b->transform()->GetChild(0)->gameObject()->activeSelf();
}

// The own player stands up from serial 3: the table turns back to serial
// order, the bar is locked, the stand-up button off and the free seats'
// sit buttons appear.
TEST_F(Domino99SeatingTest, StandingUpTurnsTheTableBackAndOffersTheFreeSeats) {
  Domino99_ChairState::Handle(Seats(7, {1, 5}, 3));
  Frames(2);
  EXPECT_EQ(PositionOfNick("p5"), 2);
  Domino99_ChairMod::Handle(StandUp(3, "me", 10));
  FramesUntil([] { return GameUtils::st_mySerial == 10; }, 300);
  Frames(70);  // the pad's 1 s slide out
  EXPECT_EQ(GameUtils::st_mySerial, 10);
  EXPECT_EQ(PositionOfNick("p1"), 1);
  EXPECT_EQ(PositionOfNick("p5"), 5);
  EXPECT_EQ(GamePlayer::OfNick("me"), nullptr);
  EXPECT_FALSE(PacketManager::Instance()->_bBlockSocket);
  auto* stand = table::RegisteredObject("StandBtn")->GetComponent<platform::Button>();
  EXPECT_FALSE(stand->interactable());
  for (int p : {0, 2, 3, 4, 6}) EXPECT_TRUE(SitShown(p)) << p;
  for (int p : {1, 5}) EXPECT_FALSE(SitShown(p)) << p;
}

// Standing up locks the stand-up button; sitting down again unlocks it, so
// the player can stand up a second time, and the second stand-up locks it again.
TEST_F(Domino99SeatingTest, SittingDownAgainUnlocksTheStandUpButton) {
  Domino99_ChairState::Handle(Seats(7, {1, 5}, 3));
  Frames(2);
  auto* stand = table::RegisteredObject("StandBtn")->GetComponent<platform::Button>();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Domino99_ChairMod::Handle(StandUp(3, "me", 10));
    FramesUntil([] { return GameUtils::st_mySerial == 10; }, 300);
    Frames(70);
    EXPECT_FALSE(stand->interactable());
    Domino99_ChairMod::Handle(SitDown(3, "me"));
    FramesUntil([] { return GamePlayer::OfNick("me") != nullptr; }, 300);
    Frames(70);
    EXPECT_TRUE(stand->interactable());
  }
}

// While watching: another player's stand-up frees its sit button; the own
// sit-down between blind and last animation shows the waiting mark.
TEST_F(Domino99SeatingTest, WatchingSeesFreedSeatsAndSittingMidHandWaits) {
  Domino99_ChairState::Handle(Seats(5, {1, 2}));
  Frames(2);
  EXPECT_FALSE(SitShown(2));
  Domino99_ChairMod::Handle(StandUp(2, "p2", 10));
  EXPECT_TRUE(SitShown(2));
  Frames(80);
  EXPECT_EQ(GamePlayer::OfNick("p2"), nullptr);

  platform::FindObjectOfType<GameStepHandler>()->Dispatch(Step(5, 0));
  auto* own = ResourceContainer::Get<Domino99_PlayerPad>("MyPlayerPad");
  Domino99_ChairMod::Handle(SitDown(4, "me"));
  EXPECT_TRUE(own->waitGuide->gameObject()->activeSelf());
  for (int p = 0; p < 5; ++p) EXPECT_FALSE(SitShown(p)) << p;
}

// The rotation puts each seat's bones on its new layout's slots at once: a
// right-side seat holding three bones uses slots 1 to 3, with four 0 to 3.
TEST_F(Domino99SeatingTest, TurningMovesBonesOntoTheNewSeatsSlots) {
  Domino99_ChairState::Handle(Seats(7, {1, 2}));
  Frames(2);
  auto deal = [](const std::string& nick, int n) {
    auto* player = GamePlayer::OfNick(nick)->gameObject()->GetComponent<Domino99_Player>();
    for (int i = 0; i < n; ++i) player->cards.emplace_back(PopBone(i, i));
    return player;
  };
  Domino99_Player* three = deal("p1", 3);  // serial 1 goes to position 5
  Domino99_Player* four = deal("p2", 4);   // serial 2 goes to position 6
  Domino99_ChairMod::Handle(SitDown(3, "me"));
  FramesUntil([] { return GameUtils::st_mySerial == 3; }, 300);
  Frames(1);
  Domino99_PlayerPos* at5 = Domino99_PlayerPos::At(5);
  Domino99_PlayerPos* at6 = Domino99_PlayerPos::At(6);
  ASSERT_TRUE(at5->isRightSide && at6->isRightSide);
  for (std::size_t k = 0; k < 3; ++k)
    EXPECT_EQ(three->cards[k]->transform()->position(), at5->bonePos[k + 1]->position()) << k;
  for (std::size_t k = 0; k < 4; ++k)
    EXPECT_EQ(four->cards[k]->transform()->position(), at6->bonePos[k]->position()) << k;
  EXPECT_EQ(three->cards[0]->render->color.a, 1);  // opaque again
}

// Each pad of a turn slides over its own 0.3 s (18 frames at 60 Hz), however
// many pads move: sharing one timing would bring N pads in N times too fast.
TEST_F(Domino99SeatingTest, EveryPadOfATurnSlidesOverItsOwnThreeTenthsOfASecond) {
  const std::vector<int> others = {1, 2, 4, 5};
  Domino99_ChairState::Handle(Seats(7, others));
  Frames(2);
  std::vector<Domino99_PlayerPad*> pads;
  for (int s : others)
    pads.push_back(GamePlayer::OfNick("p" + std::to_string(s))->gameObject()->GetComponent<Domino99_Player>()->pad.get());
  Domino99_ChairMod::Handle(SitDown(3, "me"));
  FramesUntil([] { return GameUtils::st_mySerial == 3; }, 300);
  std::vector<platform::Vector3> goals;
  for (int s : others) goals.push_back(GameUserPosition::At((s - 3 + 7) % 7)->userPos->position());
  std::vector<int> arrived(pads.size(), -1);
  for (int frame = 1; frame <= 40; ++frame) {
    Frames(1);
    for (std::size_t i = 0; i < pads.size(); ++i)
      if (arrived[i] < 0 && (pads[i]->transform()->position() - goals[i]).magnitude() < 0.01f) arrived[i] = frame;
  }
  for (std::size_t i = 0; i < pads.size(); ++i) {
    EXPECT_GE(arrived[i], 16) << "serial " << others[i] << " arrived at frame " << arrived[i];
    EXPECT_LE(arrived[i], 20) << "serial " << others[i];
  }
}

// No room message is handled in the frame the table turns: a message sent
// right behind the sit-down waits for the next frame.
TEST_F(Domino99SeatingTest, NoRoomMessageIsHandledWhileTheTableTurns) {
  Domino99_ChairState::Handle(Seats(7, {1}));
  Frames(2);
  auto* log = ResourceContainer::Get<platform::RichTextLabel>("HistoryData");
  const std::string before = log->text;
  R_39_HISTORYMSG history;
  history.lMSGLIST = {"(p1) Win 1.0K Gold"};
  Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD), SitDown(3, "me"));
  Deliver(static_cast<std::int32_t>(DOMINO99_PK::R_39_HISTORYMSG), history);
  bool handledInTurn = false;
  for (int frame = 0; frame < 20 && GameUtils::st_mySerial != 3; ++frame) {
    Frames(1);
    if (GameUtils::st_mySerial == 3) handledInTurn = log->text != before;
  }
  ASSERT_EQ(GameUtils::st_mySerial, 3);
  EXPECT_FALSE(handledInTurn);
  EXPECT_EQ(PositionOfNick("p1"), 5);
  Drain();
  EXPECT_NE(log->text, before);  // handled once the turn is over
}

// A player who leaves the room leaves the seat view; a sit-down for a nick a seat
// already shows queues nothing; the own leave notice goes to the lobby.
TEST_F(Domino99SeatingTest, LeavingFreesTheSeatAndTheOwnLeaveGoesToTheLobby) {
  Domino99_ChairState::Handle(Seats(7, {1, 2}));
  Frames(2);
  Domino99_ChairMod::Handle(SitDown(2, "p2"));  // already seated: nothing
  Frames(2);
  EXPECT_EQ(static_cast<int>(ResourcePool::GetAll<GamePlayer>([](GamePlayer* p) { return p->Nick() == "p2"; }).size()), 1);

  auto* left = platform::FindObjectOfType<Domino99_OtherPlayerLeft>();
  ASSERT_NE(left, nullptr);
  R_ID_OTHERPLAYERLEFT out;
  out.stOUT.nSERIAL = 1;
  out.stOUT.szID = "p1";
  left->Handle(out);
  Frames(80);
  EXPECT_EQ(GamePlayer::OfNick("p1"), nullptr);
  EXPECT_TRUE(loads.empty());

  out.stOUT.nSERIAL = 10;
  out.stOUT.szID = "me";
  left->Handle(out);
  Frames(2);
  EXPECT_FALSE(loads.empty());
}

}  // namespace
