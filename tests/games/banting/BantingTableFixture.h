#pragma once
// The Capsa Banting table with a live room connection to a loopback room
// server: the scene "Game41" built from the Banting parts or entered through
// the room-entry handshake, a sound manager with the shipped sound tables, and
// the chairs of a four-seat room.

#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "games/banting/BantingGameMain.h"
#include "games/banting/BantingMessages.h"
#include "games/banting/BantingPlayerPos.h"
#include "games/banting/BantingScene.h"
#include "games/banting/BantingSeats.h"
#include "games/banting/BantingStep.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "table/TableWiring.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"

namespace bantingtest {

class BantingTableTest : public tabletest::RoomPeerTest {
 protected:
  void SetUp() override {
    RoomPeerTest::SetUp();
    BantingGameMain::ResetForTests();
    Banting_ChairState::st_playerWinlosecache.clear();
    cGlobalInfos::SetGameCode("41");
  }
  void TearDown() override {
    BantingGameMain::ResetForTests();
    RoomPeerTest::TearDown();
  }

  // The Banting table built into the active scene and started.
  void BuildBanting() {
    {
      platform::BuildScope scope;
      TableScene::Build(BantingWiring::Parts());
    }
    MakeSound();
    Frames(2);
  }

  static BantingGameMain* Main() { return BantingGameMain::Get(); }
  static BantingPlayerPos* Seat(int position) { return BantingPlayerPos::At(position); }
  static bool Active(int position) { return Main() && Main()->IsActivePlayer(Seat(position)); }

  // Four chairs, the own player ("me") in chair 2: ann (chair 3) at screen
  // position 1, bob (chair 0) at 2, cid (chair 1) at 3.
  static R_ID_CHAIRSTATE FourChairs(int meState = 1, int annState = 1, int bobState = 1, int cidState = 1) {
    R_ID_CHAIRSTATE chairs;
    chairs.lCHAIRS = {Chair(0, "bob", bobState), Chair(1, "cid", cidState), Chair(2, "me", meState),
                      Chair(3, "ann", annState)};
    return chairs;
  }
  void Seat4(const R_ID_CHAIRSTATE& chairs = FourChairs()) {
    Deliver(R_ID_CHAIRSTATE::kId, chairs);
    Drain();
  }
  static R_ID_CHAIRMOD Change(stCHAIR from, stCHAIR to) {
    R_ID_CHAIRMOD m;
    m.stFROM = std::move(from);
    m.stTO = std::move(to);
    return m;
  }
  // Runs frames until no action plays on the id (at most `frames`).
  void SettleOn(const std::string& id, int frames = 600) {
    FramesUntil([&] { return !Kelvane::ActionPlayer::IsPlaying(id); }, frames);
    Frames(1);
  }
  // Every timing key at a short time, as the server sends them with the choice row.
  static void ShortTimes(int ms = 100) {
    std::vector<stTIME> times;
    for (int key = 0; key < static_cast<int>(Banting::E_TIME::MAX_TIME); ++key) {
      stTIME t;
      t.nINDEX = key;
      t.nTIME = ms;
      times.push_back(t);
    }
    Main()->AddTimes(times);
  }
  static st41_DIVIDEDATA Dealt(int serial, const std::vector<stCARD>& cards) {
    st41_DIVIDEDATA d;
    d.stUSER.nSERIAL = serial;
    d.nMOVE_TIME = 100;
    d.nDELAY_TIME = 10;
    d.nCOLLECTTIME = 100;
    d.lCARDS = cards;
    return d;
  }
  // The own thirteen cards (one of each number) and thirteen face down at
  // each of the other three chairs of FourChairs, dealt to the end.
  void DealFour() {
    std::vector<stCARD> own;
    for (int n = 1; n <= 13; ++n) own.push_back(GameCardUtils::Make(n, n % 4 + 1));
    const std::vector<stCARD> backs(13, GameCardUtils::BackCard());
    R_41_DIVIDE deal;
    deal.nSTEP = 9;
    deal.nDIVIDETIME = 1000;
    deal.lUSERS = {Dealt(2, own), Dealt(3, backs), Dealt(0, backs), Dealt(1, backs)};
    Deliver(R_41_DIVIDE::kId, deal);
    Drain();
    SettleOn("Card", 1200);
  }
  // A registration of one card by ann (chair 3, position 1).
  static R_41_CARDREG AnnRegisters(stCARD card) {
    R_41_CARDREG reg;
    reg.nSTEP = 19;
    reg.nSTEPTIME = 20000;
    reg.stREG.stUSER.nSERIAL = 3;
    reg.stREG.stUSER.szID = "ann";
    reg.stREG.lCARDS = {card};
    reg.stREG.nPATTERN = static_cast<int>(Banting::E_PATTERN::PT_SINGLE);
    return reg;
  }
  static bool Logged(const std::string& part) {
    for (const platform::LogEntry& e : platform::Log::Entries())
      if (e.text.find(part) != std::string::npos) return true;
    return false;
  }
};

// The Banting table entered through the room-entry handshake.
class BantingRoomTest : public BantingTableTest {
 protected:
  void SetUp() override {
    BantingTableTest::SetUp();
    BeginRoomEntry();
    BantingWiring::Install();
  }
  void TearDown() override {
    EndRoomEntry();
    BantingTableTest::TearDown();
  }
  // The acknowledgement and the chairs in one write, then the scene "Game41".
  void Enter(const R_ID_CHAIRSTATE& chairs = FourChairs()) {
    Deliver(R_ID_CONNECTED::kId, R_ID_CONNECTED{});
    Frames(1);
    ASSERT_TRUE(WaitRequests(1));
    R_ID_INTOROOMOK ok;
    ok.stANTE = stINT64::FromInt64(1000);
    std::vector<std::uint8_t> bytes = Frame(ok);
    auto part = Frame(chairs);
    bytes.insert(bytes.end(), part.begin(), part.end());
    const std::size_t queued = SubGameSocket::m_ReadByteBuffer().Count();
    peer.SendBytes(bytes);
    ASSERT_TRUE(peer.WaitUntil([&] { return SubGameSocket::m_ReadByteBuffer().Count() >= queued + 2; }));
    ASSERT_GT(FramesUntil([] { return platform::SceneManager::GetSceneByName("Game41") != nullptr; }, 60), 0);
    Drain();
    MakeSound();
    Frames(1);
  }
};

}  // namespace bantingtest
