#pragma once
// The Capsa Banting table with a live room connection to a loopback room
// server: the scene "Game41" built from its parts, a sound manager with the
// shipped sound tables, the chair state of four chairs (own serial 0 "me" at
// position 0 and "Bo" serial 1 at 1 playing, "Cy" serial 2 at 2 seated at the
// hidden spot, serial 3 an empty chair), and helpers that build the family-41 messages a hand brings.

#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketManager.h"
#include "games/banting/BantingBoard.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingGameButtons.h"
#include "games/banting/BantingGameMain.h"
#include "games/banting/BantingMessages.h"
#include "games/banting/BantingMission.h"
#include "games/banting/BantingMyHand.h"
#include "games/banting/BantingPlayerPos.h"
#include "games/banting/BantingScene.h"
#include "games/banting/BantingSeats.h"
#include "platform/engine/Log.h"
#include "table/GameCard.h"
#include "table/GameStepHandler.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/PingMessages.h"

namespace bantingplay {

inline stCARD Card(int number, int suit) {
  stCARD c = GameCardUtils::Make(number, suit);
  c.nIDX = number + (suit - 1) * 13;
  return c;
}

inline stUSER_BASE User(int serial, const std::string& nick = "") {
  stUSER_BASE u;
  u.nSERIAL = serial;
  u.szID = nick;
  return u;
}

inline stTIME Time(Banting::E_TIME key, int ms) {
  stTIME t;
  t.nINDEX = static_cast<int>(key);
  t.nTIME = ms;
  return t;
}

// Short server times for every key the hand's actions read.
inline std::vector<stTIME> HandTimes() {
  using Banting::E_TIME;
  return {Time(E_TIME::CARD_MOVE, 100),         Time(E_TIME::CARD_MOVE_DELAY, 20),
          Time(E_TIME::CHOICE_MOVE_DELAY, 200), Time(E_TIME::ALPHA_VIEW, 100),
          Time(E_TIME::MISSION_START_ANI, 200), Time(E_TIME::VIEW_CARDCOUNT, 1000),
          Time(E_TIME::REG_CARD_DELAY, 20),     Time(E_TIME::REG_CARD_DOWN, 20),
          Time(E_TIME::REG_CARD_MOVE, 40),      Time(E_TIME::MISSION_ANI, 400),
          Time(E_TIME::CARDOPEN_MOVE, 100)};
}

class BantingPlayTest : public tabletest::RoomPeerTest {
 public:
  void SetUp() override {
    RoomPeerTest::SetUp();
    cGlobalInfos::SetGameCode("41");
    {
      platform::BuildScope scope;
      TableScene::Build(BantingWiring::Parts());
    }
    MakeSound();
    Frames(2);
    R_ID_CHAIRSTATE chairs;
    chairs.lCHAIRS = {Chair(0, "me", 3), Chair(1, "Bo", 3), Chair(2, "Cy", 5), Chair(3, "", 0)};
    Send(chairs);
    Frames(3);
    platform::Log::Clear();
  }

  static BantingGameMain* Main() { return BantingGameMain::Get(); }
  static BantingPlayerPos* Seat(int position) { return BantingPlayerPos::At(position); }
  static BantingMyHand* Hand() { return ResourceContainer::Get<BantingMyHand>(); }
  static BantingBoard* Board() { return ResourceContainer::Get<BantingBoard>(); }
  static BantingGameButtons* Buttons() { return ResourceContainer::Get<BantingGameButtons>(); }
  static BantingMission* Mission() { return ResourceContainer::Get<BantingMission>(); }

  // A message sent by the room peer, once the room dispatcher has handed it
  // to its handler (one message per frame).
  template <class M>
  void Send(M m) {
    // The room server answers the keep-alive, as a live one does.
    if (PacketManager* manager = PacketManager::Instance(); manager && manager->pingReqCheck > 5)
      Deliver(R_ID_PING::kId, R_ID_PING{});
    Deliver(M::kId, std::move(m));
    FramesUntil([] { return SubGameSocket::m_ReadByteBuffer().Count() == 0; }, 60);
  }
  // A step message from the peer.
  void Step(int step, int ms = 1000) {
    R_ID_GAMESTEP s;
    s.nSTEP = step;
    s.nSTEPTIME = ms;
    Send(s);
  }

  // Cards given to a seat as the deal leaves them: pooled card views in the
  // seat's list, and for the own seat in the hand as its children.
  static void GiveCards(int position, const std::vector<stCARD>& cards) {
    BantingPlayerPos* seat = Seat(position);
    ASSERT_NE(seat, nullptr);
    for (const stCARD& c : cards) {
      auto* card = ResourcePool::Pop<BantingCard>(position == 0 ? c : GameCardUtils::BackCard());
      seat->AddCard(card);
      if (position == 0) {
        BantingMyHand* hand = Hand();
        card->hand = hand;
        card->transform()->SetParent(hand->transform());
        hand->cardList.push_back(card);
        card->EnableCollider(true);
      } else if (platform::Transform* at = seat->cardTrans.get()) {
        card->transform()->SetParent(at);
      }
    }
  }

  // Frames until the action player has nothing playing on id, at most `limit`.
  bool SettleOn(const std::string& id, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      Kelvane::ActionPlayer* player = Kelvane::ActionPlayer::Instance();
      if (!Kelvane::ActionPlayer::IsPlaying(id) && player->m_ready.empty() && !player->m_current) return true;
      Frames(1);
    }
    return false;
  }

  static R_41_CARDREG Reg(int serial, std::vector<stCARD> cards, Banting::E_PATTERN pattern, int aniIdx,
                          int no2 = 0) {
    R_41_CARDREG r;
    r.nSTEP = static_cast<int>(Banting::E_GAMESTEP::IS_REG);
    r.lANITIME = HandTimes();
    r.stREG.stUSER = User(serial);
    r.stREG.lCARDS = std::move(cards);
    r.stREG.nPATTERN = static_cast<int>(pattern);
    r.nANI_IDX = aniIdx;
    r.nNO2DOWN = no2;
    return r;
  }
  static R_41_CURRENTTURN Turn(int serial, int ms) {
    R_41_CURRENTTURN t;
    t.nSTEP = static_cast<int>(Banting::E_GAMESTEP::IS_REG);
    t.stUSER = User(serial);
    t.nTIME = ms;
    return t;
  }
  static R_41_GAMEPASS Pass(int serial) {
    R_41_GAMEPASS p;
    p.nSTEP = static_cast<int>(Banting::E_GAMESTEP::IS_REG);
    p.stUSER = User(serial);
    return p;
  }

  static bool Warned(const std::string& fragment) {
    for (const auto& e : platform::Log::Entries())
      if (e.level == platform::LogLevel::Warning && e.text.find(fragment) != std::string::npos) return true;
    return false;
  }
};

}  // namespace bantingplay
