// One whole Domino99 hand against the loopback room server, at 7 and at 5
// seats, seated and watching: the seat list and the dealer, the blind, the
// dealer's shuffle and the cut, the deal, the first betting round with a
// check, a raise, an own all-in call with side money and a fold, the fourth
// bone and a re-arrangement, the second round, the pairs, the result in two
// passes, the payout, the results log and the clean-up. Every request the
// client sends is read back field by field.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "games/domino99/Domino99GameUi.h"
#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Pots.h"
#include "games/domino99/Domino99Sender.h"
#include "games/domino99/Domino99Shuffle.h"
#include "games/domino99/Domino99Step.h"
#include "games/domino99/Domino99Timer.h"
#include "platform/engine/Log.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "core/NumberUtil.h"
#include "table/ClickTrigger.h"
#include "table/TableSupport.h"
#include "tests/games/domino99/Domino99HandFixture.h"
#include "wire/room/PingMessages.h"

namespace {

using namespace Domino99;
using d99test::Bone;

// Plays the server's side of a hand by delivering its messages in order, letting frames run after
// them and comparing seats, pot and labels with the test's own books. Those books, the pot and
// each seat's money, are updated before a bet message is filled in, so message and expectation
// come from the same numbers. One test body serves all four table set-ups, and the seated flag
// switches the parts that belong to the own chair. What the client sends is collected by the
// loopback peer and cut into portions by a marker request.
struct Hand {
  int seats;
  bool seated;
};

// Test name suffixes must be unique and hold only letters, digits or underscores: seven seats with
// an own chair gives "7SeatsSeated".
std::string Name(const ::testing::TestParamInfo<Hand>& info) {
  return std::to_string(info.param.seats) + (info.param.seated ? "SeatsSeated" : "SeatsWatching");
}

constexpr int kOwnSerial = 2;      // the own chair when seated
constexpr int kShortSerial = 4;    // holds less than the ante
constexpr std::int64_t kAnte = 1000;

class Domino99WholeHandTest : public d99test::Domino99HandTest, public ::testing::WithParamInterface<Hand> {
 protected:
  // The table is built before the books and the log are set, so what the build itself logs does
  // not count against the hand.
  void SetUp() override {
    Domino99HandTest::SetUp();
    BuildDomino99(0, 0, kAnte);
    // These statics outlive a single test. Reset to -1, they can match the later checks only if
    // this run's seat list sets them.
    GameUtils::st_maxPlayer = -1;
    GameUtils::st_mySerial = -1;
    seats = GetParam().seats;
    seated = GetParam().seated;
    platform::Log::Clear();
  }

  // The own chair is "me" only when seated. For a watcher chair 2 is the ordinary player "p2", and
  // lookups by name must follow that.
  std::string Nick(int serial) const { return seated && serial == kOwnSerial ? "me" : "p" + std::to_string(serial); }
  // Chosen to reach two edge cases. Serial 2 has 2000 left after the blind, exactly the later
  // raise, so its call is an all-in. Serial 4 owns 600, pays it all as blind and therefore gets no
  // betting turn.
  static std::int64_t Money(int serial) { return serial == kOwnSerial ? 3000 : serial == kShortSerial ? 600 : 100000; }
  // Finds the seat through the name, not an index, and gives null when no view bears it.
  Domino99_Player* P(int serial) const {
    GamePlayer* view = GamePlayer::OfNick(Nick(serial));
    return view ? view->gameObject()->GetComponent<Domino99_Player>() : nullptr;
  }
  stUSER_BASE User(int serial) const {
    stUSER_BASE u;
    u.nSERIAL = serial;
    u.szID = Nick(serial);
    return u;
  }

  // The room server answers the client's pings before its next message.
  void AnswerPings() {
    if (PacketManager* manager = PacketManager::Instance(); manager && manager->pingReqCheck > 5)
      Deliver(R_ID_PING::kId, R_ID_PING{});
  }
  // Pings are answered first, then the message is delivered and drained, so a check right after
  // the call sees its effect. The two overloads differ only in the type of the id.
  template <class M>
  void Send(DOMINO99_PK id, M m) {
    AnswerPings();
    Deliver(static_cast<std::int32_t>(id), std::move(m));
    Drain();
  }
  template <class M>
  void Send(COMMON_ID_PK id, M m) {
    AnswerPings();
    Deliver(static_cast<std::int32_t>(id), std::move(m));
    Drain();
  }
  void StepMsg(GAME_STEP_DOMINO99 step, int ms, int serial = 0, int startEnd = 0) {
    R_ID_GAMESTEP s;
    s.nSTEP = StepNo(step);
    s.nSTEPTIME = ms;
    s.nSTART_END = startEnd;
    s.stUSER = User(serial);
    Send(COMMON_ID_PK::R_ID_GAMESTEP, s);
  }
  // The books change first, so the message carries the balances after the bet. With 7 seats the
  // blinds make 6600; a raise of 2000 by serial 1 then sends a pot of 8600 and leaves that seat
  // 97000. A check or a fold passes 0 and changes neither.
  void Bet(int serial, BTN_IDX_DOMINO99 kind, std::int64_t bet, std::int64_t total, bool die = false) {
    pot += bet;
    money[serial] -= bet;
    R_39_BETTING pk;
    pk.stUSER = User(serial);
    pk.nBTNIDX = BtnNo(kind);
    pk.nISDIE = die ? 1 : 0;
    pk.stMONEY = stINT64::FromInt64(money[serial]);
    pk.stBETMONEY = stINT64::FromInt64(bet);
    pk.stTOTALBETMONEY = stINT64::FromInt64(total);
    pk.stPOTMONEY = stINT64::FromInt64(pot);
    Send(DOMINO99_PK::R_39_BETTING, pk);
    Frames(70);
  }
  // A fatal assertion here leaves only this helper, not the test that called it.
  void Turn(GAME_STEP_DOMINO99 step, int serial) {
    StepMsg(step, 10000, serial);
    Domino99_Player* p = P(serial);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->timer->gameObject()->activeSelf()) << "turn of " << serial;
    EXPECT_EQ(Bar()->isMyTurn, seated && serial == kOwnSerial);
  }
  // Every request since the last call, up to a marker only the test sends.
  std::vector<testsupport::PeerMessage> NewRequests() {
    // The marker is sent last, so once it is the newest message everything before it has arrived
    // too. With 2 requests already seen and 5 received, entries 2 and 3 are returned, entry 4 is
    // the marker, and the count moves to 5. Pings are filtered out because they come at times the
    // test does not control.
    Domino99_Sender::Req_StandUp();
    const auto marker = static_cast<std::int32_t>(DOMINO99_PK::S_39_REQ_STANDUP);
    EXPECT_TRUE(peer.WaitUntil([&] {
      auto all = NotPings(peer.Received());
      return all.size() > seen && all.back().id == marker;
    }));
    auto all = NotPings(peer.Received());
    std::vector<testsupport::PeerMessage> out(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end() - 1);
    seen = all.size();
    return out;
  }
  static std::size_t Stacks() { return ResourcePool::GetAll<Domino99_PotGold>().size(); }
  static Domino99_PotGold* Pot() { return ResourceContainer::Get<Domino99_PotGold>("PotGold"); }
  static Domino99_PlayerPad* OwnPad() { return ResourceContainer::Get<Domino99_PlayerPad>("MyPlayerPad"); }
  static std::string PotLabel() { return Pot()->moneyText->text; }
  // An unset reference counts as not shown, so a seat that never got the animation passes a hidden
  // check.
  static bool Shown(const platform::Ref<platform::SkeletonAnimation>& s) { return s && s->gameObject()->activeSelf(); }
  std::vector<int> Serials() const {
    std::vector<int> out;
    for (int s = 0; s < seats; ++s) out.push_back(s);
    return out;
  }

  int seats = 7;
  bool seated = true;
  // The expected pot and balances. They start from the blinds, and from then on only Bet changes
  // them.
  std::int64_t pot = 0;
  std::map<int, std::int64_t> money;
  // Counts the requests already handed out, markers included and pings left out.
  std::size_t seen = 0;
};

TEST_P(Domino99WholeHandTest, OneHandFromTheSeatListToTheCleanUp) {
  // A watcher is expected under serial 10, which lies outside the chairs 0 to 6, so no chair is
  // taken for its own.
  const int viewer = seated ? kOwnSerial : 10;
  const int cutter = seated ? kOwnSerial : 0;
  const std::vector<stBONE> ownDeal = {Bone(1, 2), Bone(3, 3), Bone(0, 5)};

  // The seat list and the dealer.
  R_ID_CHAIRSTATE chairs;
  for (int s : Serials()) {
    money[s] = Money(s);
    chairs.lCHAIRS.push_back(Chair(s, Nick(s), 2, Money(s)));
  }
  Send(COMMON_ID_PK::R_ID_CHAIRSTATE, chairs);
  Frames(2);
  ASSERT_EQ(GameUtils::st_maxPlayer, seats);
  ASSERT_EQ(GameUtils::st_mySerial, viewer);
  if (seated) {
    // The own chair is drawn at place 0 although its serial is 2; the seats are turned around the
    // viewer.
    EXPECT_EQ(GamePlayer::OfNick("me")->roomIdx, 0);
  }
  R_ID_CURRENTSUN sun;
  sun.stUSER = User(1);
  Send(COMMON_ID_PK::R_ID_CURRENTSUN, sun);
  for (int s : Serials()) EXPECT_EQ(P(s)->isDealer, s == 1) << s;

  // Step 3: every seat pays the blind, the short one all it has.
  StepMsg(GAME_STEP_DOMINO99::IS_BLIND_BETTING, 3000);
  std::int64_t blinds = 0;
  for (int s : Serials()) {
    // No bet message comes with this step: the client works out the blinds from the step alone,
    // and the test does the same sum. Six times 1000 and once 600 make 6600 at 7 seats, and 4600
    // at 5.
    const std::int64_t blind = std::min(Money(s), kAnte);
    blinds += blind;
    money[s] -= blind;
    EXPECT_TRUE(P(s)->isPlay) << s;
    EXPECT_EQ(P(s)->View()->Have(), money[s]) << s;
  }
  pot = blinds;
  EXPECT_EQ(Stacks(), static_cast<std::size_t>(seats));
  EXPECT_EQ(ResourceContainer::Get<Domino99_SideMoney>("SideGold")->playUserCount, seats);
  if (seated) {
    EXPECT_EQ(Bar()->cg->alpha, 1.0f);
  }
  // The balances change with the message itself, but the pot label is read only after a second of
  // frames.
  Frames(60);
  EXPECT_EQ(PotLabel(), NumberUtil::ToNumberString(blinds));

  // The shuffle button (the server shows it only to the seated dealer's side) and the dealer's shuffle.
  if (seated) {
    R_39_SHUFFLEBTN button;
    button.nVISIBLE = 1;
    Send(DOMINO99_PK::R_39_SHUFFLEBTN, button);
    ASSERT_TRUE(OwnPad()->shuffleButton->activeSelf());
    // Pressing sends the first of the four requests checked at the end, and the button hides
    // itself without waiting for an answer.
    OwnPad()->shuffleButton->GetComponent<platform::Button>()->Press();
    EXPECT_FALSE(OwnPad()->shuffleButton->activeSelf());
  }
  // Cleared here so that the clip counts below cover the shuffle and the start of the cut and
  // nothing earlier.
  platform::AudioRecorder::Clear();
  StepMsg(GAME_STEP_DOMINO99::IS_BASIC_SHUFFLE, 3000);
  ASSERT_NE(table::RegisteredObject("CardShuffleAni"), nullptr);
  EXPECT_TRUE(table::RegisteredObject("CardShuffleAni")->activeSelf());
  Frames(130);
  EXPECT_EQ(Plays("SHUFFLE_CARD"), 1);
  EXPECT_EQ(Plays("SHUFFLE_CARD_SLIDE"), 2);

  // Step 5: the cut, by the own player when seated.
  StepMsg(GAME_STEP_DOMINO99::IS_USER_SHUFFLE, 8000, cutter);
  Domino99_UserShuffle* cut = Domino99_UserShuffle::Find();
  Frames(40);
  EXPECT_TRUE(cut->obj->activeSelf());
  EXPECT_EQ(Plays("SHUFFLE_CARD_END"), 1);
  // The drag covers 5 to 7 and the second press picks 12. The request checked at the end must read
  // 5, 7, 8, 12, where 8 is the place right after the dragged range. A watcher goes through the
  // same gestures and must send nothing.
  cut->Press(5);
  cut->DragOver(7);
  cut->Release();
  cut->Press(12);
  // The server's message carries the same four numbers, and it is this message that the awaited
  // animation belongs to.
  R_39_SHUFFLEANI shown;
  shown.nSTARTPOINT = 5;
  shown.nENDPOINT = 7;
  shown.nSELECTSTART = 8;
  shown.nSELECTEND = 12;
  Send(DOMINO99_PK::R_39_SHUFFLEANI, shown);
  FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("ShuffleAni"); }, 400);

  // The deal: three bones a seat, the own ones face up.
  R_39_DIVIDE deal;
  for (int s : Serials())
    deal.lUSERS.push_back(Entry(s, seated && s == kOwnSerial ? ownDeal : std::vector<stBONE>(3, Bone(10, 10))));
  // The seats are looked up by name, so each entry gets the name used in the seat list.
  for (auto& e : deal.lUSERS) e.stUSER.szID = Nick(e.stUSER.nSERIAL);
  Send(DOMINO99_PK::R_39_DIVIDE, deal);
  // The bones go round in passes: no seat holds two more than another.
  int widest = 0;
  FramesUntil([&] {
    // The low mark starts above any hand size, so the first seat replaces it. Measuring inside the
    // wait's condition samples the hands while bones are still travelling: 2, 2, 1 is a spread of
    // 1 and passes, while 2 against 0 would show that one seat was served twice in a row.
    std::size_t lo = 99, hi = 0;
    for (int s : Serials()) {
      lo = std::min(lo, P(s)->cards.size());
      hi = std::max(hi, P(s)->cards.size());
    }
    widest = std::max(widest, static_cast<int>(hi - lo));
    return !Kelvane::ActionPlayer::IsPlaying("Divide");
  }, 600);
  EXPECT_LE(widest, 1);
  Frames(120);
  for (int s : Serials()) EXPECT_EQ(P(s)->cards.size(), 3u) << s;
  if (seated) {
    // The own bones keep the order of the message; they are not sorted on arrival.
    EXPECT_EQ(Held(P(kOwnSerial)), "1-2 3-3 0-5");
    for (Domino99_Card* c : P(kOwnSerial)->Cards()) EXPECT_TRUE(c->isOpen());
  }

  // The first round: a check, a raise, the all-in call of serial 2, a fold and the calls.
  Turn(GAME_STEP_DOMINO99::IS_TURN_BET_1ST, 0);
  // The shuffle animation has stayed on the table since its step, and the first betting turn takes
  // it away.
  EXPECT_FALSE(table::RegisteredObject("CardShuffleAni")->activeSelf());
  Bet(0, BTN_IDX_DOMINO99::_BTN_CHECK, 0, 0);
  Turn(GAME_STEP_DOMINO99::IS_TURN_BET_1ST, 1);
  Bet(1, BTN_IDX_DOMINO99::_BTN_RAISE, 2000, 2000);
  Turn(GAME_STEP_DOMINO99::IS_TURN_BET_1ST, kOwnSerial);
  if (seated) {
    R_ID_BUTTONSET buttons;
    // Only entry 24 carries the 2000. Clicking position 2, counted from 22, must therefore lead to
    // a call of 2000, which the request check at the end confirms.
    for (int idx : {22, 23, 24, 25}) {
      stBUTTONSET b;
      b.nINDEX = idx;
      b.nSTATE = 1;
      b.stMONEY = stINT64::FromInt64(idx == 24 ? 2000 : 0);
      buttons.lBTNS.push_back(b);
    }
    Send(COMMON_ID_PK::R_ID_BUTTONSET, buttons);
    Bar()->ClickBetting(2);
  }
  // This takes the last 2000 of serial 2, so the seat shows its all-in sign whether or not it is
  // the viewer's own. The side money display below reacts only to the viewer's own all-in.
  Bet(kOwnSerial, BTN_IDX_DOMINO99::_BTN_CALL, 2000, 2000);
  EXPECT_TRUE(Shown(P(kOwnSerial)->s_AllIn));
  EXPECT_EQ(ResourceContainer::Get<Domino99_SideMoney>("SideGold")->isSideActive, seated);
  Turn(GAME_STEP_DOMINO99::IS_TURN_BET_1ST, 3);
  Bet(3, BTN_IDX_DOMINO99::_BTN_FOLD, 0, 0, true);
  EXPECT_TRUE(P(3)->isFold());
  // Starts at 5 because serial 4 has nothing left to bet. At a table of 5 the loop does not run.
  for (int s = 5; s < seats; ++s) {
    Turn(GAME_STEP_DOMINO99::IS_TURN_BET_1ST, s);
    Bet(s, BTN_IDX_DOMINO99::_BTN_CALL, 2000, 2000);
  }
  Turn(GAME_STEP_DOMINO99::IS_TURN_BET_1ST, 0);
  // Serial 0 only checked before the raise, so the turn comes back and it has to match the 2000.
  Bet(0, BTN_IDX_DOMINO99::_BTN_CALL, 2000, 2000);
  // One stack for each blind, three for the raise and the calls of serials 2 and 0, and one for
  // each caller from seat 5 on. The check and the fold add none: 12 stacks at 7 seats, 8 at 5.
  const std::size_t stacks = static_cast<std::size_t>(seats) + 3 + static_cast<std::size_t>(seats - 5);
  EXPECT_EQ(Stacks(), stacks);
  StepMsg(GAME_STEP_DOMINO99::IS_TURN_BET_1ST_END, 1000);
  EXPECT_EQ(Bar()->betMoney, 0);
  for (int s : Serials()) EXPECT_EQ(P(s)->firstBetMoney, P(s)->thisBetMoney) << s;
  // Without a fixed amount the comparison above would also hold if both fields were 0.
  EXPECT_EQ(P(1)->firstBetMoney, 2000);
  Frames(70);
  for (int s : Serials()) EXPECT_FALSE(Shown(P(s)->betType)) << "balloon of " << s;

  // The fourth bone, then the own re-arrangement the server confirms.
  R_39_CARDADD fourth;
  for (int s : Serials()) {
    // Serial 3 has folded and gets no fourth bone, so its hand stays at three.
    if (s == 3) continue;
    // The own entry lists the whole hand of four while the others list just the added bone. Both
    // forms have to end at four bones and not at seven.
    auto e = Entry(s, seated && s == kOwnSerial
                          ? std::vector<stBONE>{Bone(1, 2), Bone(3, 3), Bone(0, 5), Bone(4, 6)}
                          : std::vector<stBONE>{Bone(10, 10)});
    e.stUSER.szID = Nick(s);
    fourth.lUSER.push_back(e);
  }
  Send(DOMINO99_PK::R_39_CARDADD, fourth);
  FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("CardAdd"); }, 600);
  Frames(45);
  for (int s : Serials()) EXPECT_EQ(P(s)->cards.size(), s == 3 ? 3u : 4u) << s;
  std::vector<stBONE> arranged;
  if (seated) {
    ASSERT_TRUE(OwnPad()->eventTrigger->gameObject()->activeSelf());
    OwnPad()->eventTrigger->Fire();
    const auto sent = NewRequests();
    // This is the first call for new requests, so it also returns the shuffle, the cut and the
    // bet; the re-arrangement is the last of them.
    ASSERT_FALSE(sent.empty());
    ASSERT_EQ(sent.back().id, static_cast<std::int32_t>(DOMINO99_PK::S_39_REQ_BONEMOD));
    // The test does not foretell the order the client picks. It sends the same order back and
    // checks that the seat then holds it.
    arranged = Read<S_39_REQ_BONEMOD>(sent.back()).lBONES;
    ASSERT_EQ(arranged.size(), 4u);
    R_39_BONEREMOD confirmed;
    confirmed.stUSER = User(kOwnSerial);
    confirmed.lBONES = arranged;
    Send(DOMINO99_PK::R_39_BONEREMOD, confirmed);
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("BoneReMod"); }, 300);
    std::string order;
    for (const stBONE& b : arranged) order += (order.empty() ? "" : " ") + Text(b);
    EXPECT_EQ(Held(P(kOwnSerial)), order);
  }

  // The second round: checks, then the pairs and the end of play.
  Turn(GAME_STEP_DOMINO99::IS_TURN_BET_2ND, 0);
  // Two checks are enough here, because the closing message ends the round, not the number of
  // turns taken.
  Bet(0, BTN_IDX_DOMINO99::_BTN_CHECK, 0, 0);
  Turn(GAME_STEP_DOMINO99::IS_TURN_BET_2ND, 1);
  Bet(1, BTN_IDX_DOMINO99::_BTN_CHECK, 0, 0);
  StepMsg(GAME_STEP_DOMINO99::IS_TURN_BET_2ND_END, 1000);
  StepMsg(GAME_STEP_DOMINO99::IS_CARD_SET, 10000);
  auto* cardSet = ResourceContainer::Get<Domino99_NumberTimer>("CardSetTimer");
  EXPECT_TRUE(cardSet->gameObject()->activeSelf());
  Frames(30);
  // The same step with the end mark set closes the arranging: the own button must go, while the
  // countdown is checked only after the end of play.
  StepMsg(GAME_STEP_DOMINO99::IS_CARD_SET, 10000, 0, 1);
  if (seated) {
    EXPECT_FALSE(OwnPad()->eventTrigger->gameObject()->activeSelf());
  }
  StepMsg(GAME_STEP_DOMINO99::IS_GAMEEND, 3000);
  EXPECT_FALSE(cardSet->gameObject()->activeSelf());
  for (int s : Serials()) {
    EXPECT_FALSE(Shown(P(s)->s_AllIn)) << s;
    EXPECT_FALSE(P(s)->timer->gameObject()->activeSelf()) << s;
  }

  // The result: serial 1 takes the pot; every other seat shows its hand.
  R_39_GAMERESULT result;
  // Computed before the rows are filled in. At 7 seats serial 1 has 97000 and the pot is 16600,
  // which gives 113600; at 5 seats a pot of 10600 gives 107600.
  const std::int64_t winnerHas = money[1] + pot;
  for (int s : Serials()) {
    st39_RESULTDATA row;
    row.stUSER = User(s);
    row.nRANK = s == 1 ? 1 : 2;
    row.stRESULTMONEY = stINT64::FromInt64(s == 1 ? pot : 0);
    row.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(s == 1 ? winnerHas : money[s]);
    row.stOPENDATA.stUSER = row.stUSER;
    if (s == 3) {
      row.stOPENDATA.lBONES = std::vector<stBONE>(3, Bone(10, 10));
    } else if (seated && s == kOwnSerial) {
      // The own row repeats the confirmed arrangement, so the result does not contradict what the
      // seat already holds.
      row.stOPENDATA.lBONES = arranged;
    } else {
      row.stOPENDATA.lBONES = {Bone(0, 1), Bone(2, 2), Bone(1, 4), Bone(s % 7, 6)};
    }
    result.lRESULT.push_back(row);
  }
  result.stPOTMONEY = stINT64::FromInt64(pot);
  Send(DOMINO99_PK::R_39_GAMERESULT, result);
  FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("GameResult"); }, 600);
  Frames(30);
  for (int s : Serials()) {
    // The folded seat shows no hand and the own bones were open before, so neither would prove
    // that the result turned anything over.
    if (s == 3 || (seated && s == kOwnSerial)) continue;
    for (Domino99_Card* c : P(s)->Cards()) EXPECT_TRUE(c->isOpen()) << s;
    EXPECT_NE(P(s)->score1.get(), nullptr) << "pair digits of " << s;
  }
  // The winnings are noted with the result, but the seat's balance is checked only once the payout
  // has run.
  EXPECT_EQ(P(1)->resultMoney, pot);

  // Step 18: one winner gathers every stack, is paid, and the pot label runs to 0.
  platform::AudioRecorder::Clear();
  StepMsg(GAME_STEP_DOMINO99::IS_WINNER_ANI, 8000, 1);
  Frames(195);  // 3.25 s: the winner's money has changed
  EXPECT_EQ(P(1)->View()->Have(), winnerHas);
  // The seated viewer is serial 2 and loses to serial 1, so one losing clip is due. A watcher has
  // no stake and hears neither clip.
  EXPECT_EQ(Plays("RESULT_LOSE"), seated ? 1 : 0);
  EXPECT_EQ(Plays("RESULT_WIN"), 0);
  // At 60 frames a second this brings the payout to 5.25 s, by which time the label has run down
  // and the stacks are gone.
  Frames(120);
  EXPECT_EQ(PotLabel(), "0");
  EXPECT_EQ(Stacks(), 0u) << "the stacks faded back to their pool";
  StepMsg(GAME_STEP_DOMINO99::IS_LAST_ANI, 2000);
  // The balance must be the same as before this step, which shows that the pot is not paid a
  // second time.
  EXPECT_EQ(P(1)->View()->Have(), winnerHas);

  // The results log, then the clean-up and the stop.
  R_39_HISTORYMSG history;
  history.lMSGLIST = {"(p1) Win " + std::to_string(pot), "(p0) Lose 3000"};
  Send(DOMINO99_PK::R_39_HISTORYMSG, history);
  const std::string log = ResourceContainer::Get<platform::RichTextLabel>("HistoryData")->text;
  // Searched as parts of the text, so markup or line breaks around the entries do not matter.
  EXPECT_NE(log.find("(p1) Win " + std::to_string(pot)), std::string::npos) << log;
  EXPECT_NE(log.find("(p0) Lose 3000"), std::string::npos) << log;

  StepMsg(GAME_STEP_DOMINO99::IS_CLEAR, 1000);
  Frames(30);
  // A double-six set has 28 bones. All of them back in the pool means that no hand, pile or
  // animation still holds one.
  EXPECT_EQ(PooledBones(), 28u);
  EXPECT_EQ(ResourcePool::PooledCount(platform::TypeNameOf<Domino99_PotGold>()), static_cast<std::size_t>(kPotStacks));
  EXPECT_EQ(Pot()->thisBettingSort, kClearedBettingSort);
  EXPECT_EQ(PotLabel(), "0");
  for (int s : Serials()) {
    EXPECT_FALSE(P(s)->isPlay) << s;
    EXPECT_TRUE(P(s)->cards.empty()) << s;
    EXPECT_EQ(P(s)->score1.get(), nullptr) << s;
  }
  EXPECT_EQ(Bar()->callMoney, 0);
  // The stop resets the step to 0 but must leave the seat views, since the players stay for the
  // next hand.
  StepMsg(GAME_STEP_DOMINO99::IS_STOP, 0);
  Frames(5);
  EXPECT_EQ(GameStepHandler::CurrentStep(), 0);
  for (int s : Serials()) EXPECT_NE(P(s), nullptr) << "seat " << s << " stays";

  // What the client asked for, field by field.
  NewRequests();
  std::vector<testsupport::PeerMessage> all = NotPings(peer.Received());
  all.pop_back();  // the last marker
  std::vector<std::int32_t> ids;
  // Drops the marker left by the re-arrangement part, which only a seated run sends.
  for (const auto& m : all)
    if (m.id != static_cast<std::int32_t>(DOMINO99_PK::S_39_REQ_STANDUP)) ids.push_back(m.id);
  if (!seated) {
    EXPECT_TRUE(ids.empty());
  } else {
    // The order is part of the check: shuffle button, cut, call, re-arrangement. A request sent
    // twice would fail as well.
    const std::vector<std::int32_t> expected = {
        static_cast<std::int32_t>(DOMINO99_PK::S_39_REQ_DOSHUFFLE), static_cast<std::int32_t>(DOMINO99_PK::S_39_REQ_SHUFFLEDONE),
        static_cast<std::int32_t>(DOMINO99_PK::S_39_BETTING), static_cast<std::int32_t>(DOMINO99_PK::S_39_REQ_BONEMOD)};
    EXPECT_EQ(ids, expected);
    for (const auto& m : all) {
      if (m.id == static_cast<std::int32_t>(DOMINO99_PK::S_39_REQ_SHUFFLEDONE)) {
        auto r = Read<S_39_REQ_SHUFFLEDONE>(m);
        EXPECT_EQ((std::vector<int>{r.nSTARTPOINT, r.nENDPOINT, r.nSELECTSTART, r.nSELECTEND}),
                  (std::vector<int>{5, 7, 8, 12}));
      }
      if (m.id == static_cast<std::int32_t>(DOMINO99_PK::S_39_BETTING)) {
        auto r = Read<S_39_BETTING>(m);
        EXPECT_EQ(r.nBTNIDX, BtnNo(BTN_IDX_DOMINO99::_BTN_CALL));
        EXPECT_EQ(r.stBETMONEY.ToInt64(), 2000);
      }
    }
  }
  // Covers everything logged since the set-up cleared the log, and so the whole hand.
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(Tables, Domino99WholeHandTest,
                         ::testing::Values(Hand{7, true}, Hand{5, true}, Hand{7, false}, Hand{5, false}), Name);

}  // namespace
