#pragma once
// The part of a mini-game round test both games share: a loopback main
// session, a message from the peer taken by the dispatcher, and the step
// message of the game under test.
#include <string>
#include <utility>

#include "minigames/MiniGameMessages.h"
#include "tests/dispatch/main/MainFixture.h"

namespace minitest {

class MiniGameRoundTest : public maintest::MainSessionTest {
 protected:
  explicit MiniGameRoundTest(std::string gameCode) : gameCode_(std::move(gameCode)) {}

  // Delivers one message from the peer and lets the dispatcher take it.
  template <class M>
  void Peer(M m) {
    Deliver(M::kId, maintest::BodyOf(m));
    Frames(2);
  }
  // The step the peer announces for this game.
  void StepMessage(int step) {
    R_00_MINI_STEP s;
    s.szGAMECODE = gameCode_;
    s.nSTEP = step;
    Peer(s);
  }

 private:
  std::string gameCode_;
};

}  // namespace minitest
