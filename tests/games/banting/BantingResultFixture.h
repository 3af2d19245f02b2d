#pragma once
// The Capsa Banting table with a live room connection to a loopback room
// server, for the end of a hand: the scene built from the table's own parts,
// four seated players (the own seat at serial 1), the shipped sound tables,
// builders of result rows, and helpers that lay board stacks and find coins.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/banting/BantingBoard.h"
#include "games/banting/BantingCard.h"
#include "games/banting/BantingGameButtons.h"
#include "games/banting/BantingGameMain.h"
#include "games/banting/BantingHeart.h"
#include "games/banting/BantingMission.h"
#include "games/banting/BantingMyHand.h"
#include "games/banting/BantingPlayerPos.h"
#include "games/banting/BantingResultActions.h"
#include "games/banting/BantingScene.h"
#include "games/banting/BantingSeats.h"
#include "games/banting/BantingWaitingText.h"
#include "platform/engine/Log.h"
#include "platform/ui/RichText.h"
#include "shell/coins/CoinEffManager.h"
#include "table/widgets/JackpotResult.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"

namespace bantingresult {

// Own serial 1 of four chairs: serial 1 is screen position 0, serial 2 is 1,
// serial 3 is 2 and serial 0 is 3.
inline constexpr int kOwnSerial = 1;
inline int SerialAt(int position) { return (position + kOwnSerial) % 4; }

inline stTIME Time(Banting::E_TIME key, int ms) {
  stTIME t;
  t.nINDEX = static_cast<int>(key);
  t.nTIME = ms;
  return t;
}

inline stUSER_BASE User(int serial) {
  stUSER_BASE u;
  u.nSERIAL = serial;
  u.szID = "p" + std::to_string(serial);
  return u;
}

inline stCARD Card(int number, int suit) {
  stCARD c;
  c.nNO = number;
  c.nTYPE = suit;
  c.nIDX = (suit - 1) * 13 + number;
  return c;
}
inline stCARD FaceDown() { return Card(53, 53); }

// One row of a result: the seat at a screen position, winner or not, its money
// after the hand and its result amount; with a settlement entry when asked.
inline st41_RESULT Row(int position, bool winner, std::int64_t have, std::int64_t result, bool penalty = false) {
  st41_RESULT r;
  r.stUSER = User(SerialAt(position));
  r.nRANK = winner ? 1 : 2;
  r.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(have);
  r.stHAVEMONEY.stGAPMONEY = stINT64::FromInt64(result);
  r.stRESULTMONEY = stINT64::FromInt64(result);
  if (penalty) {
    st41_PENALTY_INFO p;
    p.nTYPE = static_cast<int>(Banting::E_PENALTY_TYPE::MISSION_SUCCESS);
    p.nMULT = 2;
    r.lPENALTY.push_back(p);
  }
  return r;
}

// ALPHA_VIEW 0.4 s, MONEY_MOVE 1 s: coins fly 0.5 s.
inline constexpr float kAlpha = 0.4f;
inline R_41_RESULT Result(std::vector<st41_RESULT> rows, int stepMs = 3000) {
  R_41_RESULT r;
  r.nSTEP = static_cast<int>(Banting::E_GAMESTEP::IS_RESULT);
  r.nSTEPTIME = stepMs;
  r.lANITIME = {Time(Banting::E_TIME::ALPHA_VIEW, 400), Time(Banting::E_TIME::MONEY_MOVE, 1000)};
  r.lUSER = std::move(rows);
  return r;
}

class BantingResultTest : public tabletest::RoomPeerTest {
 protected:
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
    for (int s = 0; s < 4; ++s) chairs.lCHAIRS.push_back(Chair(s, s == kOwnSerial ? "me" : "p" + std::to_string(s), 1, 1000));
    Deliver(R_ID_CHAIRSTATE::kId, chairs);
    Drain();
    Frames(90);  // the seats settle
    platform::AudioRecorder::Clear();
    platform::Log::Clear();
  }

  template <class M>
  void Send(M m) {
    Deliver(M::kId, std::move(m));
    // The room dispatcher hands one message per frame to its handler.
    FramesUntil([] { return SubGameSocket::m_ReadByteBuffer().Count() == 0; }, 60);
  }
  void Seconds(float s) { Frames(static_cast<int>(std::ceil(s * 60.0f))); }

  static BantingPlayerPos* Seat(int position) { return BantingPlayerPos::At(position); }
  static GamePlayer* ViewAt(int position) { return GamePlayer::Shown(position); }
  static BantingBoard* Board() { return ResourceContainer::Get<BantingBoard>(); }
  static BantingMission* Mission() { return ResourceContainer::Get<BantingMission>(); }
  static BantingHeart* Heart() { return Mission() ? Mission()->heart.get() : nullptr; }
  static BantingGameMain* Main() { return BantingGameMain::Get(); }
  static JackpotResult* Show() { return ResourceContainer::Get<JackpotResult>("JackpotResult"); }

  // A stack of new cards laid on the board at once, as a snapshot lays it.
  static BantingCardStack* LayStack(const std::vector<stCARD>& cards, Banting::E_PATTERN pattern) {
    BantingBoard* board = Board();
    auto* stack = ResourcePool::Pop<BantingCardStack>(Banting::CardStackData{});
    stack->transform()->SetParent(board->cardStackTrans.get());
    for (const stCARD& c : cards) {
      auto* card = ResourcePool::Pop<BantingCard>(c);
      stack->cardList.push_back(card);
      card->transform()->SetParent(stack->transform());
    }
    stack->pattern = pattern;
    board->Reg_Instant(stack);
    return stack;
  }
  static int CardsOut() { return static_cast<int>(ResourcePool::GetAll<BantingCard>().size()); }

  // Coins in flight whose position lies within 5 units of `at` (in x and y):
  // near their seat, for the seats lie tens of units apart.
  static int CoinsNear(platform::Vector3 at) {
    int n = 0;
    for (Coin* c : platform::FindObjectsOfType<Coin>(false)) {
      const platform::Vector3 p = c->transform()->position();
      if (std::abs(p.x - at.x) < 5.0f && std::abs(p.y - at.y) < 5.0f) ++n;
    }
    return n;
  }
  static int Coins() { return static_cast<int>(platform::FindObjectsOfType<Coin>(false).size()); }
  static platform::Vector3 LabelAt(int position) { return ViewAt(position)->lbHave->transform()->position(); }
};

}  // namespace bantingresult
