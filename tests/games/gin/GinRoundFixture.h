/*
 * Seats two players at the table, builds the messages of a Gin round and plays them through the
 * room dispatcher. The builders only fill message structs; Send delivers one and drains it, and
 * Settle then runs frames until the queued actions have finished. DealRound, OwnDeckTake and
 * StopRound chain these into whole steps of a round. Cards move while the actions play, so a test
 * settles before it checks where they ended up. OwnDeckTake builds on the ten cards DealRound puts
 * in the own hand.
 */
#pragma once
// A Gin round as the room server plays it: the table scene with its views,
// the two chairs seated (own serial 0, the other player at 1), and the round's
// messages sent by the loopback room server through the room dispatcher.

#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "games/gin/GinMessages.h"
#include "tests/games/gin/GinViewsFixture.h"

namespace gintest {

class GinRoundTest : public GinViewsTest {
 protected:
  void SetUp() override {
    GinViewsTest::SetUp();
    R_ID_CHAIRSTATE chairs;
    chairs.lCHAIRS.push_back(Chair(0, "me"));
    chairs.lCHAIRS.push_back(Chair(1, "p1"));
    Send(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE), chairs);
    // Seating may write log entries; clearing them here leaves a test with those its own messages
    // cause.
    platform::Log::Clear();
  }

  template <class M>
  void Send(std::int32_t id, M m) {
    Deliver(id, std::move(m));
    Drain();
  }
  template <class M>
  void Send(M m) {
    Send(static_cast<std::int32_t>(M::kId), std::move(m));
  }

  static bool Idle() {
    auto* p = Kelvane::ActionPlayer::Instance();
    if (!p) return true;
    // An entry whose action is null does not count as playing, so the values are tested and not
    // the size of m_playing.
    for (const auto& [id, action] : p->m_playing)
      if (action) return false;
    return p->m_ready.empty() && !p->m_current;
  }
  // Runs frames until every queued action has played (bounded).
  void Settle(int maxFrames = 900) {
    FramesUntil([] { return Idle(); }, maxFrames);
    // A failed ASSERT returns from Settle alone; the calling test carries on with the failure
    // recorded.
    ASSERT_TRUE(Idle());
    Frames(2);
  }

  static stUSER_BASE User(int serial) {
    stUSER_BASE u;
    u.nSERIAL = serial;
    return u;
  }
  static stBUTTONSET Btn(Gin::E_BTN b, int state = 1) {
    stBUTTONSET s;
    s.nINDEX = static_cast<int>(b);
    s.nSTATE = state;
    return s;
  }
  static st43_DIVIDEDATA Seat(int serial, const std::string& cards, int move = 300, int delay = 50, int open = 300) {
    st43_DIVIDEDATA d;
    d.stUSER = User(serial);
    d.nMOVE_TIME = move;
    d.nDELAY_TIME = delay;
    d.nOPEN_TIME = open;
    // Serial 0 numbers its cards from 1 and serial 1 from 21, so ten-card hands stay clear of the
    // 41 in FirstDrop and the 50 in OwnDeckTake. A "0" becomes an empty stCARD and uses up no
    // number.
    int idx = serial * 20 + 1;
    for (const std::string& t : Split(cards)) d.lCARDS.push_back(t == "0" ? stCARD{} : Card(t, idx++));
    return d;
  }
  static std::string Hidden10() { return "0 0 0 0 0 0 0 0 0 0"; }
  static R_43_DIVIDE Divide(std::vector<st43_DIVIDEDATA> users) {
    R_43_DIVIDE pk;
    pk.nDIVIDETIME = 1250;
    pk.nDECKMOVETIME = 300;
    pk.lUSERS = std::move(users);
    // 52 cards less two hands of ten leave 32; the first discard brings the count to 31.
    pk.nDECKCOUNT = 32;
    return pk;
  }
  static R_43_FIRST_DROPCARD FirstDrop(const std::string& card, int ms = 1000) {
    R_43_FIRST_DROPCARD pk;
    pk.nTIME = ms;
    pk.stDROPCARD = Card(card, 41);
    pk.nDECKCOUNT = 31;
    return pk;
  }
  static constexpr const char* kOwnTen = "AD 2D 3D 4C 5C 6C 9H 10H JS KS";

  // Deck, deal and first discard ("QH") played to the end.
  void DealRound() {
    R_43_DECK deck;
    deck.nTIME = 1000;
    deck.nCOUNT = 52;
    Send(deck);
    Send(Divide({Seat(0, kOwnTen), Seat(1, Hidden10())}));
    Send(FirstDrop("QH"));
    Settle();
  }

  template <class M>
  static M Turn(int serial, int stepMs, int curMs, std::vector<stBUTTONSET> btns) {
    M pk;
    pk.nSTEPTIME = stepMs;
    pk.nCURTIME = curMs;
    pk.stUSER = User(serial);
    pk.lBTNS = std::move(btns);
    return pk;
  }
  static R_43_REC_CARD Taken(int serial, Gin::E_REC_TYPE type, const stCARD& card, int ms, int score) {
    R_43_REC_CARD pk;
    pk.nTIME = ms;
    pk.stUSER = User(serial);
    pk.nRECTYPE = static_cast<int>(type);
    pk.stCARD = card;
    pk.stSCR.nSCORE = score;
    return pk;
  }
  static R_43_DROP_CARD Dropped(int serial, Gin::E_FINISH finish, const stCARD& card, int ms, int score) {
    R_43_DROP_CARD pk;
    pk.nTIME = ms;
    pk.stUSER = User(serial);
    pk.nFINISHTYPE = static_cast<int>(finish);
    pk.stCARD = card;
    pk.stSCR.nSCORE = score;
    return pk;
  }
  // The own take turn, a deck take and the drop turn: the hand holds eleven.
  void OwnDeckTake(const std::string& card) {
    Send(Turn<R_43_TURN_REC>(0, 60000, 60000, {Btn(Gin::E_BTN::REC_DECK)}));
    Send(Taken(0, Gin::E_REC_TYPE::_REC_DECK, Card(card, 50), 600, 30));
    // The taken card has to reach the hand before the drop turn starts.
    Settle();
    Send(Turn<R_43_TURN_DROP>(0, 60000, 50000, {}));
    Settle();
  }
  void StopRound() {
    Send(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_GAMESTEP), Step(0, 1000));
    Settle();
  }
  // A card without a collider counts as not touchable.
  static bool Touchable(const GinCard* c) { return c->col && c->col->enabled(); }
  // An empty list passes for either value of want, so a test that expects cards checks the size
  // too.
  static bool AllTouchable(const std::vector<GinCard*>& cards, bool want) {
    for (const GinCard* c : cards)
      if (Touchable(c) != want) return false;
    return true;
  }
};

}  // namespace gintest
