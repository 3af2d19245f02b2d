#pragma once
// The Domino99 round as the room server steps it: blind (3), dealer shuffle
// (4), one player's cut (5), the first betting round (9, one step message a
// turn; 10 ends it), the second (12; 13 ends it), arranging the pairs (14),
// end of play (15), the payout (18), the last animation (20) and the clean-up
// (24). The step list keeps no state of its own: it changes the table's
// views and starts delayed calls on itself; only the payout's delayed calls
// check that the table is still at the payout step.

#include <cstdint>

#include "table/GameStepHandler.h"

class TableScene;

namespace Domino99 {

// The step numbers the server sends.
enum class GAME_STEP_DOMINO99 : std::int32_t {
  IS_NONE = -1,
  IS_STOP = 0,
  IS_READY,
  IS_START,
  IS_BLIND_BETTING,
  IS_BASIC_SHUFFLE,
  IS_USER_SHUFFLE,
  IS_USER_SHUFFLE_ANI,
  IS_DIVIDE,
  IS_GAMELOOP,
  IS_TURN_BET_1ST,
  IS_TURN_BET_1ST_END,
  IS_REC_4CARD,
  IS_TURN_BET_2ND,
  IS_TURN_BET_2ND_END,
  IS_CARD_SET,
  IS_GAMEEND,
  IS_SENDRESULT,
  IS_BONE_OPEN,
  IS_WINNER_ANI,
  IS_OTHERS_ANI,
  IS_LAST_ANI,
  IS_RESULT_FINISH,
  IS_RESULT_JACKPOT,
  IS_RESULT_JACKPOT_PREVIEW,
  IS_CLEAR,
  IS_STOP_WAIT,
  _STEP_MAX,
};

constexpr int StepNo(GAME_STEP_DOMINO99 s) { return static_cast<int>(s); }

// The base sorting order of a round's chip stacks; the pot's stack counter
// holds it while the table is cleared.
inline constexpr int kClearedBettingSort = 24;

class Domino99_Step : public StepListOf<Domino99_Step> {
 public:
  void Bind(Table& t) override;

  void Stop(float seconds);                       // 0: nothing
  void BlindBetting(const R_ID_GAMESTEP& pk);     // 3
  void BasicShuffle(const R_ID_GAMESTEP& pk);     // 4
  void UserShuffle(const R_ID_GAMESTEP& pk);      // 5
  void TurnBet1st(const R_ID_GAMESTEP& pk);       // 9
  void TurnBet1stEnd(const R_ID_GAMESTEP& pk);    // 10
  void TurnBet2nd(const R_ID_GAMESTEP& pk);       // 12
  void TurnBet2ndEnd(const R_ID_GAMESTEP& pk);    // 13
  void CardSet(const R_ID_GAMESTEP& pk);          // 14
  void GameEnd(float seconds);                    // 15
  void WinnerAni(const R_ID_GAMESTEP& pk);        // 18
  void OthersAni(const R_ID_GAMESTEP& pk);        // 19: nothing
  void LastAni(const R_ID_GAMESTEP& pk);          // 20
  void Clear(float seconds);                      // 24

 private:
  void TurnBet(const R_ID_GAMESTEP& pk);
  // Calls f after t seconds when the table is still at the payout step.
  void AtPayout(float t, std::function<void()> f);
};

// The dealer's shuffle animation "CardShuffleAni", hidden until step 4.
void BuildDomino99Step(TableScene& scene);

}  // namespace Domino99
