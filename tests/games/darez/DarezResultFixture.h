#pragma once
// The Capsa Darez table for the result tests: the table with the shipped
// sound tables, four seated players (own serial 1
// at screen position 0), thirteen cards on every seat, and a builder of
// result stage messages as the room server sends them.

#include <string>
#include <vector>

#include "games/darez/DarezLineResult.h"
#include "games/darez/DarezResult.h"
#include "games/darez/DarezRound.h"
#include "table/TableWidgets.h"
#include "tests/games/darez/DarezFixture.h"

namespace dareztest {

// One player's result in a stage.
struct StagePlayer {
  int serial = 0;
  int winlose = 1;  // 2 won, 3 lost, 1 neither
  int jokbo = 0;
  int multi = 1;
  int failed = 0;
  int maubinh = 0;
  std::int64_t money = 0;
  std::int64_t total = 0;
  std::int64_t have = 1000;
};

// A stage message: every record lists every player; an entry about another
// player carries that player's grade and money, and its outcome against the
// record's player (2 beat them, 3 lost to them, 1 even).
inline R_36_RESULTPART Stage(const std::vector<StagePlayer>& players, const std::vector<std::vector<stCARD>>& cards,
                             int stepMs, int openMs, int aniMs, int moneyMs = 800, int maubinhStage = 0) {
  R_36_RESULTPART m;
  m.nSTEP = 16;
  m.nSTEPTIME = stepMs;
  m.nMAUBINH = maubinhStage;
  stTIME open;
  open.nTIME = openMs;
  m.lANITIME = {open};
  for (std::size_t k = 0; k < cards.size(); ++k) {
    st36_RESULTCARD c;
    c.stUSER.nSERIAL = players[std::min(k, players.size() - 1)].serial;
    for (const stCARD& card : cards[k]) {
      st36_BCARD b;
      b.stINFO = card;
      c.lCARDS.push_back(b);
    }
    m.lCARDS.push_back(c);
  }
  for (const StagePlayer& d : players) {
    st36_RESULT_PARTINFO r;
    r.stUSER.nSERIAL = d.serial;
    stTIME ani, money;
    ani.nTIME = aniMs;
    money.nTIME = moneyMs;
    r.lANITIME = {ani, money};
    r.nSETFAILED = d.failed;
    r.nMAUBINH = d.maubinh;
    for (const StagePlayer& s : players) {
      st36_RESULT_PART e;
      e.stUSER.nSERIAL = s.serial;
      e.nWINLOSE = s.serial == d.serial || s.winlose != d.winlose ? s.winlose : 1;
      e.nJOKBO = s.jokbo;
      e.nMULTI = s.multi;
      e.nSETFAILED = s.failed;
      e.nMAUBINH = s.maubinh;
      e.stRESULTMONEY = stINT64::FromInt64(s.money);
      e.stRESULTTOTAL = stINT64::FromInt64(s.total);
      e.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(s.have);
      e.stHAVEMONEY.stGAPMONEY = stINT64::FromInt64(s.money);
      r.lWINLOSE.push_back(e);
    }
    m.lWINLOSE.push_back(r);
  }
  return m;
}

class DarezResultTable : public DarezTest {
 protected:
  void SetUp() override {
    DarezTest::SetUp();
    {
      platform::BuildScope scope;
      TableScene::Build(DarezWiring::Parts());
    }
    MakeSound();
    Frames(2);
  }

  // Seats ann (serial 0), me (1), bob (2) and cid (3) and gives every seat
  // thirteen cards: the own ones face up on the arranging screen, the others
  // face down.
  void Seat() {
    R_ID_CHAIRSTATE chairs;
    chairs.lCHAIRS = {Chair(0, "ann"), Chair(1, "me"), Chair(2, "bob"), Chair(3, "cid")};
    Deliver(R_ID_CHAIRSTATE::kId, chairs);
    Drain();
    Frames(70);
    for (int p = 0; p < DarezWiring::kSeats; ++p) {
      std::vector<DarezGameCard*> row;
      if (p == 0) {
        row = Deal(ValidHand());
      } else {
        for (int i = 0; i < 13; ++i) row.push_back(ResourcePool::Pop<DarezGameCard>(GameCardUtils::BackCard()));
      }
      DarezPlayerPos::At(p)->SetupCard(row);
    }
  }
  static DarezResultObj* D(int p) { return DarezResultObj::At(p); }
  static bool CardPlaying() { return Kelvane::ActionPlayer::IsPlaying("Card"); }
  // Delivers a stage and runs the frames until its show has ended; the frames run.
  int Play(const R_36_RESULTPART& stage, int maxFrames = 2000) {
    Deliver(R_36_RESULTPART::kId, stage);
    FramesUntil([] { return CardPlaying(); }, 60);
    return FramesUntil([] { return !CardPlaying(); }, maxFrames);
  }

};

}  // namespace dareztest
