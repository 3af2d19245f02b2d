// One whole Domino round against the loopback room server, for four players
// and for two: the first-player choice with its picks and result show, the
// deal, the mission die, turns with their gauge, the own bone dragged onto
// the board and the registrations of the own and another seat with the open
// places, a boneyard draw, a pass and a pass penalty between two seats, a
// mission reached, the winner's last bone, the opened hands, the result with
// hearts and coins, the room jackpot and the clean-up of step 0.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/NumberUtil.h"
#include "games/domino/DominoChoice.h"
#include "games/domino/DominoMission.h"
#include "games/domino/DominoTimer.h"
#include "platform/media/Audio.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Physics.h"
#include "platform/ui/RichText.h"
#include "shell/coins/CoinEffManager.h"
#include "table/GamePlayer.h"
#include "table/widgets/JackpotResult.h"
#include "wire/room/PingMessages.h"
#include "tests/games/domino/DominoChainModel.h"
#include "tests/games/domino/DominoTableFixture.h"

namespace {

using dominotest::Bone;
using dominotest::BoneOf;
using dominotest::ChainModel;
using dominotest::DominoTableTest;
using platform::Vector3;
using Step37 = Domino::GAME_STEP_37_NEW;

// The R_ ids name what the server sends to the client; the S_ ids checked in the test body are
// what the client sends back. The casts turn the enum values into the plain 32-bit ids that Play
// and the recorded requests use.
constexpr auto kGameStep = static_cast<std::int32_t>(COMMON_ID_PK::R_ID_GAMESTEP);
constexpr auto kJackpot = static_cast<std::int32_t>(COMMON_ID_PK::R_ID_RESULTJACKPOT);
constexpr auto kSun = static_cast<std::int32_t>(DOMINO_PK::R_37_CHOICE_SUN);
constexpr auto kPick = static_cast<std::int32_t>(DOMINO_PK::R_37_CHOICE_BONE);
constexpr auto kChoiceResult = static_cast<std::int32_t>(DOMINO_PK::R_37_CHOICERESULT);
constexpr auto kDivide = static_cast<std::int32_t>(DOMINO_PK::R_37_DIVIDE);
constexpr auto kSetMission = static_cast<std::int32_t>(DOMINO_PK::R_37_SETMISSION);
constexpr auto kMissionState = static_cast<std::int32_t>(DOMINO_PK::R_37_MISSIONSTATE);
constexpr auto kTurn = static_cast<std::int32_t>(DOMINO_PK::R_37_CURRENTTURN);
constexpr auto kReg = static_cast<std::int32_t>(DOMINO_PK::R_37_BONEREG);
constexpr auto kDraw = static_cast<std::int32_t>(DOMINO_PK::R_37_GETBONEFROMDECK);
constexpr auto kPass = static_cast<std::int32_t>(DOMINO_PK::R_37_BONEPASS);
constexpr auto kPenalty = static_cast<std::int32_t>(DOMINO_PK::R_37_PASSPANALTY);
constexpr auto kWinner = static_cast<std::int32_t>(DOMINO_PK::R_37_SHOWWINNER);
constexpr auto kOpen = static_cast<std::int32_t>(DOMINO_PK::R_37_BONEOPEN);
constexpr auto kResult = static_cast<std::int32_t>(DOMINO_PK::R_37_RESULT);

constexpr int kOwn = 1;
// The own first bone, 1-6, leaves this number open on the board, so the mission shows from the
// first registration and the next joint is made on it.
constexpr int kMission = 6;
constexpr std::int64_t kChairMoney = 1000;

// A null pointer counts as not shown, so these can be asked about optional parts without a check
// before the call.
bool Shown(const platform::Component* c) { return c && c->gameObject()->activeSelf(); }
bool Shown(const platform::GameObject* go) { return go && go->activeSelf(); }

stUSER_BASE User(int serial) {
  stUSER_BASE u;
  u.nSERIAL = serial;
  u.szID = "p" + std::to_string(serial);
  return u;
}

// The first value is the balance after the change and the second the signed change itself: a seat
// that gains 300 on 1000 is Money(1300, 300).
stUSERMONEY Money(std::int64_t have, std::int64_t gap) {
  stUSERMONEY m;
  m.stHAVEMONEY = stINT64::FromInt64(have);
  m.stGAPMONEY = stINT64::FromInt64(gap);
  return m;
}

// The round's seats. The own player starts; the winner plays three bones
// and empties its hand; the payer passes and pays the winner a penalty; the
// quiet seats only hold their bones until the open.
struct RoundCase {
  // It becomes the suffix of the test's name, where gtest accepts only letters, digits and
  // underscores, and it must differ from case to case.
  const char* name;
  int chairs;
  int winner;
  // Must be a seat other than the winner, since the penalty moves money from this one to that one.
  int payer;
  // Needs an entry for the own serial, because the test reads it with at() to know which card to
  // tap.
  std::map<int, int> picks;            // serial: place in the choice row
  // The keys decide who sits in the round. The own bones are dealt from kOwnHand, and only the
  // other losers' lists are read from here, when the hands open.
  std::map<int, std::vector<int>> hands;  // serial: dealt bones (the own faces; others' opened at the end)
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of RoundCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.name; }

// The bones: own 1-6, 0-2, 1-3 (draws 3-5); the winner plays 5-6, 4-5, 2-4.
const std::vector<int> kOwnHand = {12, 2, 9};
// The order matters: each bone joins the number the one before it left open. On the own 1-6 the
// open end runs 6, then 5, then 4, then 2.
const std::vector<int> kWinnerBones = {26, 23, 15};
constexpr int kDrawn = 20;

// The helpers address seats by serial, as the messages do, and translate to the table's seat index
// in one place. Play is the way in for each server message; the Settle, Fill and TurnFramesLeft
// helpers then watch the client's reaction over frames.
class DominoRoundTest : public DominoTableTest, public ::testing::WithParamInterface<RoundCase> {
 protected:
  // A message from the room server, after the answer to the client's pings
  // that keeps the room connection up through the round.
  template <class M>
  void Play(std::int32_t id, const M& m) {
    Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_PING), R_ID_PING{});
    Deliver(id, m);
    Drain();
  }
  // Until no action of the id plays.
  static void Settle(const char* id = "Card") {
    // Lets the action begin first; one that starts a frame after its message would otherwise look
    // finished already. The function returns void because a fatal gtest assertion requires it.
    Frames(2);
    FramesUntil([id] { return !Kelvane::ActionPlayer::IsPlaying(id); }, 1500);
    ASSERT_FALSE(Kelvane::ActionPlayer::IsPlaying(id)) << id;
  }
  // Serials are room places, while the table counts its seats from the own player: serial 1 is
  // seat 0 here. Arrays held per seat must be indexed with this result and not with the serial.
  static int At(int serial) { return GameUtils::ConvertToRoomIdx(serial); }
  static Domino_PlayerPos* SeatOf(int serial) { return Seat(At(serial)); }
  static GamePlayer* PanelOf(int serial) { return GamePlayer::Shown(At(serial)); }
  static Domino_Board* Board() { return Domino_Board::Instance(); }
  // Keeps the order of the board's list, so a comparison with {1, 2} checks the order of the
  // places as well as their numbers.
  static std::vector<int> Open() {
    std::vector<int> out;
    for (const st37_REGPLACE& p : Board()->regPlaceList) out.push_back(p.nREGPLACE_NO);
    return out;
  }
  static float Fill(int serial) { return SeatOf(serial)->timer->timer->fillAmount(); }
  // Runs frames until the turn timer is no longer registered. A small result right after a
  // registration shows that the timer was stopped and did not run out, as a ten second turn would
  // take far longer than three frames.
  static int TurnFramesLeft() {
    return FramesUntil([] { return TimeContainer::GetRegisteredCount("CURRENTTURN_TIMER") == 0; }, 2000);
  }
  // Pointer events carry screen positions, so world positions go through the main camera and lose
  // their depth.
  static platform::Vector2 ScreenOf(Vector3 world) {
    const Vector3 s = platform::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Where each flying coin was last seen; a coin rests where it lands while it
  // shrinks away.
  static void TrackCoins(std::map<const Coin*, Vector3>& last) {
    // Overwrites each coin's entry on every call, so the map keeps the last position after a coin
    // is gone. The pointers serve only as keys and must not be followed later.
    for (const Coin* coin : platform::FindObjectsOfType<Coin>()) last[coin] = coin->transform()->position();
  }
  static R_37_CURRENTTURN Turn(int serial, int ms) {
    R_37_CURRENTTURN pk;
    pk.nSTEP = static_cast<int>(Step37::IS_REG_BONE);
    pk.nTIME = ms;
    pk.stUSER = User(serial);
    return pk;
  }
};

TEST_P(DominoRoundTest, AWholeRoundPlaysFromTheChoiceToTheClearedTable) {
  const RoundCase c = GetParam();
  std::vector<int> serials;
  // The map iterates by rising serial, so serials and losers are sorted: in the four-seat case the
  // losers are 0, 1 and 3.
  for (const auto& [serial, bones] : c.hands) serials.push_back(serial);
  std::vector<int> losers;
  for (int s : serials)
    if (s != c.winner) losers.push_back(s);
  // A ledger kept beside the client. Each money message is built from it and the panels are
  // compared with it, so it must be updated before the message is filled.
  std::map<int, std::int64_t> have;
  for (int s : serials) have[s] = kChairMoney;

  BuildDomino(3, kOwn);
  Seat(Chairs(c.chairs, kOwn));
  Frames(70);
  // Drops what building and seating logged, so the check for developer errors at the very end
  // covers the round alone.
  platform::Log::Clear();

  // ---- The first-player choice --------------------------------------------------
  Play(kGameStep, Step(static_cast<int>(Step37::IS_START_WAIT), 3000));
  Play(kGameStep, Step(static_cast<int>(Step37::IS_CHOICE_CARD), 10000));
  R_37_CHOICE_SUN sun;
  sun.nSTEP = static_cast<int>(Step37::IS_CHOICE_CARD);
  sun.nSTEPTIME = 10000;
  // The row arrives without real faces; a card learns its bone only when the pick for its place
  // comes back.
  for (int i = 0; i < Domino_SunChoicePanel::kBones; ++i) sun.lBONES.push_back(Bone(0, 0, -1));
  Play(kSun, sun);
  Settle();
  Domino_SunChoicePanel* panel = Domino_SunChoicePanel::Get();
  ASSERT_TRUE(Shown(panel->cardParent->gameObject()));
  auto card = [&](int i) { return panel->cards[static_cast<std::size_t>(i)].get(); };

  const int ownPick = c.picks.at(kOwn);
  platform::PointerEventData tap;
  // Pressing is enough to choose; no release is sent. The request must name the place in the row,
  // not a bone.
  card(ownPick)->OnPointerDown(tap);
  ASSERT_TRUE(WaitRequests(1));
  {
    const auto sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].id, static_cast<std::int32_t>(DOMINO_PK::S_37_CHOICE_BONE));
    EXPECT_EQ(Read<S_37_CHOICE_BONE>(sent[0]).nCHOICE, ownPick);
  }
  // Every seat's pick comes back; each picked bone is marked as its picker's.
  int pickedBone = 0;
  std::map<int, int> pickedBy;  // place in the row: the bone it hid
  // Bones 0, 1, 2 and so on are handed out by rising serial. With four seats place 7 hides bone 0,
  // place 5 bone 1, place 3 bone 2 and place 0 bone 3.
  for (const auto& [serial, place] : c.picks) {
    R_37_CHOICE_BONE pick;
    pick.stUSER = User(serial);
    pick.nCHOICE = place;
    pick.stBONE = BoneOf(pickedBone);
    pickedBy[place] = pickedBone++;
    Play(kPick, pick);
    // The own pick and the others' picks use different markers, and the collider goes off in both
    // cases so a taken place no longer reacts to taps.
    EXPECT_TRUE(Shown(serial == kOwn ? card(place)->mySelect.get() : card(place)->otherSelect.get())) << serial;
    EXPECT_FALSE(card(place)->col->enabled()) << serial;
  }
  EXPECT_EQ(panel->GetChoicedBoneCount(), static_cast<int>(c.picks.size()));

  // The result: the picked bones fly to their pickers and turn face up while
  // the starter's ring blinks; the row then leaves.
  R_37_CHOICERESULT result;
  result.nSTEP = static_cast<int>(Step37::IS_CHOICE_RESULT);
  result.stSUN = User(kOwn);
  Play(kChoiceResult, result);
  // The blink and the turned faces are sampled on each frame, because the row is hidden by the
  // time the action ends. The set counts a place once however many frames it shows its face.
  bool blinked = false;
  std::set<int> facesShown;
  FramesUntil(
      [&] {
        blinked = blinked || TimeContainer::GetActiveContainerCount("CHOICERESULT_SUN_EFF") > 0;
        for (const auto& [place, bone] : pickedBy)
          if (card(place)->spr->sprite == DominoCardUtil::GetCardImage(BoneOf(bone))) facesShown.insert(place);
        return !Kelvane::ActionPlayer::IsPlaying("Card");
      },
      1500);
  EXPECT_TRUE(blinked);
  EXPECT_EQ(facesShown.size(), c.picks.size());
  for (const auto& [serial, place] : c.picks) {
    // The landing points are held per seat, hence the conversion from the serial. The cards'
    // positions can still be compared although their row is about to be checked as hidden.
    const Vector3 landing = panel->playerChoicedCardTrans[static_cast<std::size_t>(At(serial))]->position();
    EXPECT_LT((card(place)->transform()->position() - landing).magnitude(), 1e-3f) << serial;
  }
  EXPECT_FALSE(Shown(panel->cardParent->gameObject()));

  // ---- The deal and the mission die ----------------------------------------------
  R_37_DIVIDE deal;
  deal.nSTEP = static_cast<int>(Step37::IS_DIVIDE);
  deal.lANITIME = FastDealTimes();
  // The own entry comes first in the message and is the one with real faces; the other seats
  // follow with three identical placeholder bones each.
  for (int serial : std::vector<int>{kOwn}) {
    st37_DIVIDEDATA entry;
    entry.stUSER = User(serial);
    for (int id : kOwnHand) entry.lBONES.push_back(BoneOf(id));
    deal.lUSERS.push_back(entry);
  }
  for (int serial : serials) {
    if (serial == kOwn) continue;
    st37_DIVIDEDATA entry;
    entry.stUSER = User(serial);
    entry.lBONES.assign(3, Bone(0, 0, 0));
    deal.lUSERS.push_back(entry);
  }
  // A double-six set has 28 bones: four seats leave 28 - 12 = 16 and two seats leave 28 - 6 = 22.
  const int boneyard = 28 - 3 * static_cast<int>(serials.size());
  DealAndWait(deal);
  for (int s : serials) EXPECT_EQ(SeatOf(s)->cardList.size(), 3u) << s;
  for (std::size_t k = 0; k < kOwnHand.size(); ++k)
    EXPECT_EQ(Seat(0)->cardList[k]->spr->sprite, DominoCardUtil::GetCardImage(BoneOf(kOwnHand[k])));
  EXPECT_EQ(Domino_BoneCountSet::Get()->cardList.size(), static_cast<std::size_t>(boneyard));
  // The pips of 1-6, 0-2 and 1-3: 7 + 2 + 4 = 13.
  EXPECT_EQ(Domino_MyScore::Get()->text->text, "13");

  R_37_SETMISSION mission;
  mission.nSTEP = static_cast<int>(Step37::IS_MISSION_START);
  mission.nMISSION_NUMBER = kMission;
  Play(kSetMission, mission);
  Settle();
  // Kept for the whole test, since the last section checks that this same die is hidden again.
  Domino_Mission* die = platform::FindObjectOfType<Domino_Mission>(true);
  EXPECT_EQ(die->diceNum, kMission);
  EXPECT_EQ(die->dice->sprite, "dice_6");
  EXPECT_LT((die->dice->transform()->position() - die->defaultDiceTrans->position()).magnitude(), 1e-3f);

  // ---- The own turn: a full gauge, every bone playable, the bone dragged on ------
  Play(kGameStep, Step(static_cast<int>(Step37::IS_REG_BONE), 10000));
  Play(kTurn, Turn(kOwn, 10000));
  Frames(10);
  Domino_PlayerPos* own = Seat(0);
  // Ten frames use up only a small part of the ten seconds, so the gauge must still be nearly
  // full.
  EXPECT_GT(Fill(kOwn), 0.95f);
  EXPECT_TRUE(Shown(own->padOver.get()));
  // The board is empty, so there is no open number to match and no bone may be left unmarked.
  for (const auto& bone : own->cardList) EXPECT_TRUE(Shown(bone->sprRegisterable.get())) << bone->info.nIDX;

  Domino_Card* first = own->cardList[0].get();
  ASSERT_EQ(first->info.nIDX, kOwnHand[0]);
  platform::PointerEventData drag;
  drag.position = ScreenOf(first->transform()->position());
  first->OnPointerDown(drag);
  // The same event is moved over the board and reused for the release, so the bone is dropped at
  // the board's centre. The frames in between let the client react to the drag before it ends.
  drag.position = ScreenOf(Board()->transform()->position());
  first->OnDrag(drag);
  Frames(2);
  first->OnPointerUp(drag);
  // The requests add up over the round: the choice is still at index 0 and the registration
  // follows at index 1.
  ASSERT_TRUE(WaitRequests(2));
  {
    const auto sent = Requests();
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_EQ(sent[1].id, static_cast<std::int32_t>(DOMINO_PK::S_37_BONEREG));
    const S_37_BONEREG reg = Read<S_37_BONEREG>(sent[1]);
    // This nIDX belongs to the message and has to grow from one request to the next; the nIDX
    // checked below is the bone's own number.
    EXPECT_GT(reg.nIDX, Read<S_37_CHOICE_BONE>(sent[0]).nIDX);
    EXPECT_EQ(reg.stREG.stUSER.nSERIAL, kOwn);
    EXPECT_EQ(reg.stREG.stREG_BONE.nIDX, 12);
    EXPECT_EQ(reg.stREG.stREG_BONE.nFIRST, 1);
    EXPECT_EQ(reg.stREG.stREG_BONE.nSECOND, 6);
    EXPECT_EQ(reg.nREPLACE_NO, -1) << "the first bone of a round";
  }

  // The server registers it during the gauge: the turn ends at once.
  ChainModel chain;
  // The model remembers the chain and builds each registration from it, so First must come before
  // any Add and the calls must follow the order of play.
  Play(kReg, chain.First(kOwn, 12));
  EXPECT_LT(TurnFramesLeft(), 3);
  Settle();
  EXPECT_FALSE(Shown(own->padOver.get()));
  ASSERT_EQ(Board()->cardList.size(), 1u);
  EXPECT_EQ(Board()->cardList[0]->transform()->localPosition(), Vector3::zero());
  // A single bone opens both its ends: place 1 on the side of the 1 and place 2 on the side of the
  // 6.
  EXPECT_EQ(Open(), (std::vector<int>{1, 2}));
  EXPECT_EQ(own->cardList.size(), 2u);
  // Playing 1-6 takes 7 off the 13.
  EXPECT_EQ(Domino_MyScore::Get()->text->text, "6");
  EXPECT_TRUE(Shown(Board()->heartLoopEffRight.get())) << "the open 6 shows the mission";
  // With the turn over, the remaining bones must not be draggable.
  for (const auto& bone : own->cardList) EXPECT_FALSE(bone->ColliderEnabled());

  // ---- The winner's turn, joined late, and its registration on the 6 ----------
  Play(kTurn, Turn(c.winner, 4000));
  Frames(2);
  EXPECT_NEAR(Fill(c.winner), 0.4f, 0.03f) << "the gauge runs against the full turn length";
  EXPECT_TRUE(Shown(SeatOf(c.winner)->padOver.get()));
  Play(kReg, chain.Add(c.winner, kWinnerBones[0], 1));
  EXPECT_LT(TurnFramesLeft(), 3);
  Settle();
  EXPECT_EQ(Board()->cardList.size(), 2u);
  EXPECT_EQ(Board()->cardList[1]->side, 1);
  // The joint uses up place 2 and opens place 3 at the new end, while place 1 stays untouched. The
  // later registrations go on the same way to {1, 4} and {1, 5}.
  EXPECT_EQ(Open(), (std::vector<int>{1, 3}));
  EXPECT_EQ(SeatOf(c.winner)->cardList.size(), 2u);
  EXPECT_EQ(Board()->cardList[1]->spr->sprite, DominoCardUtil::GetCardImage(BoneOf(kWinnerBones[0])));

  // The joint showed the mission: a heart flies to the winner's seat.
  R_37_MISSIONSTATE reached;
  reached.nSTEP = static_cast<int>(Step37::IS_REG_BONE);
  reached.nMISSION = kMission;
  reached.stTO = User(c.winner);
  reached.nMULTI = 2;
  Play(kMissionState, reached);
  // The heart's flight runs under its own action id, so waiting for the default one would not
  // cover it.
  Settle("MissionState");
  Domino_MissionHeart* winnerHeart = SeatOf(c.winner)->heart.get();
  EXPECT_TRUE(Shown(winnerHeart));
  EXPECT_EQ(winnerHeart->multi, 2);
  EXPECT_LT((winnerHeart->transform()->position() - SeatOf(c.winner)->heartTrans->position()).magnitude(), 1e-3f);

  // ---- A boneyard draw ------------------------------------------------------------
  R_37_GETBONEFROMDECK draw;
  draw.nSTEP = static_cast<int>(Step37::IS_GET_BONE);
  draw.stUSER = User(kOwn);
  draw.lBONES = {BoneOf(kDrawn)};
  draw.nDECKCOUNT = boneyard - 1;
  Play(kDraw, draw);
  Settle();
  ASSERT_EQ(own->cardList.size(), 3u);
  // A drawn bone goes to the end of the hand, which fixes the order 2, 9, 20 that the opening of
  // the hands uses later.
  EXPECT_EQ(own->cardList[2]->info.nIDX, kDrawn);
  EXPECT_EQ(own->cardList[2]->spr->sprite, DominoCardUtil::GetCardImage(BoneOf(kDrawn)));
  for (std::size_t k = 0; k < own->cardList.size(); ++k)
    EXPECT_LT((own->cardList[k]->transform()->localPosition() - own->m_v3PlayerBoneVector[k]).magnitude(), 1e-3f);
  EXPECT_EQ(Domino_BoneCountSet::Get()->cardList.size(), static_cast<std::size_t>(boneyard - 1));
  // The 6 pips left after the first bone plus 3 + 5 from the drawn one.
  EXPECT_EQ(Domino_MyScore::Get()->text->text, "14");

  // ---- A pass, and its penalty paid to the winner ---------------------------------
  platform::AudioRecorder::Clear();
  R_37_BONEPASS pass;
  pass.nSTEP = static_cast<int>(Step37::IS_PASS_BONE);
  pass.stUSER = User(c.payer);
  Play(kPass, pass);
  Settle();
  EXPECT_EQ(Plays("M_Pass"), 1);
  EXPECT_TRUE(Shown(SeatOf(c.payer)->m_SpinePass.get()));

  R_37_PASSPANALTY penalty;
  penalty.stGET = User(c.winner);
  penalty.stLOST = User(c.payer);
  penalty.stGET_PENALTY = stINT64::FromInt64(300);
  penalty.stLOSE_PENALTY = stINT64::FromInt64(-300);
  // The messages carry the new balances as well as the amounts, so both sides are booked first:
  // the winner goes from 1000 to 1300 and the payer to 700.
  have[c.winner] += 300;
  have[c.payer] -= 300;
  penalty.stGET_HAVEMONEY = Money(have[c.winner], 300);
  penalty.stLOSE_HAVEMONEY = Money(have[c.payer], -300);
  penalty.nMULTI = 5;  // the open 5 of the last bone
  penalty.stLAST_BONE = BoneOf(kWinnerBones[0]);
  Play(kPenalty, penalty);
  bool multiShown = false;
  std::map<const Coin*, Vector3> landed;
  FramesUntil(
      [&] {
        // Visibility and picture are tested in the same frame; the sign is gone again by the end,
        // where the test expects it hidden.
        multiShown = multiShown || (Shown(Board()->passPanaltyMulti.get()) &&
                                    Board()->passPanaltyMulti->GetComponent<platform::SpriteRenderer>()->sprite ==
                                        "penalty_multi_5");
        TrackCoins(landed);
        return !Kelvane::ActionPlayer::IsPlaying("Card");
      },
      1500);
  FramesUntil([] { return platform::FindObjectsOfType<Coin>().empty(); }, 300);
  EXPECT_TRUE(multiShown);
  // One flight is ten coins, counted as ten different objects seen over all frames.
  EXPECT_EQ(landed.size(), 10u);
  const Vector3 receiverMoney = PanelOf(c.winner)->lbHave->transform()->position();
  for (const auto& [coin, at] : landed)
    EXPECT_LT((at - receiverMoney).magnitude(), 0.5f) << "coins fly from the payer to the receiver's money";
  EXPECT_EQ(Plays("E_ROLLINGMONEY_SHORT"), 1);
  EXPECT_EQ(SeatOf(c.payer)->resultMoney, -300);
  EXPECT_EQ(SeatOf(c.winner)->resultMoney, 300);
  for (int s : {c.payer, c.winner}) EXPECT_EQ(PanelOf(s)->Have(), have[s]) << s;
  EXPECT_FALSE(Shown(Board()->passPanaltyMulti.get()));
  EXPECT_FALSE(Shown(SeatOf(c.payer)->padOver.get()));

  // ---- The winner's last two bones --------------------------------------------------
  Play(kReg, chain.Add(c.winner, kWinnerBones[1], 1));
  Settle();
  FramesUntil([&] { return !Shown(SeatOf(c.payer)->m_SpinePass.get()); }, 300);
  EXPECT_FALSE(Shown(SeatOf(c.payer)->m_SpinePass.get())) << "the next registration takes the pass sign away";
  EXPECT_EQ(Open(), (std::vector<int>{1, 4}));
  EXPECT_TRUE(Shown(SeatOf(c.winner)->padWarning.get())) << "one bone left";
  Play(kReg, chain.Add(c.winner, kWinnerBones[2], 1));
  Settle();
  Frames(30);
  EXPECT_EQ(Open(), (std::vector<int>{1, 5}));
  EXPECT_TRUE(SeatOf(c.winner)->cardList.empty());
  // Emptying a hand ends the play: the mission hearts go out, the own hand turns its back and the
  // losers' photos take their losing colour.
  EXPECT_TRUE(Board()->lastBoneRegistered);
  EXPECT_FALSE(Shown(Board()->heartLoopEffLeft.get()));
  EXPECT_FALSE(Shown(Board()->heartLoopEffRight.get()));
  for (const auto& bone : own->cardList) EXPECT_EQ(bone->spr->sprite, "domino_back") << "the own hand turns down";
  for (int s : losers)
    EXPECT_EQ(PanelOf(s)->userPhoto->color, SeatOf(s)->loseUserPhotoColor) << s;

  // ---- The winner, the opened hands ----------------------------------------------
  R_37_SHOWWINNER winner;
  winner.nSTEP = static_cast<int>(Step37::IS_SHOW_WINNER);
  winner.stWINNER = User(c.winner);
  winner.nISALLREG = 1;
  Play(kWinner, winner);
  // The winner's show is checked after a few frames, while it is running, and only then waited
  // out.
  Frames(3);
  EXPECT_TRUE(Shown(SeatOf(c.winner)->winSpine.get()));
  EXPECT_TRUE(Shown(SeatOf(c.winner)->m_DominoAni.get()));
  Settle();

  R_37_BONEOPEN open;
  open.nSTEP = static_cast<int>(Step37::IS_OPEN);
  // Missing entries start at zero, so the sums can be added straight in. The own hand gives 2 + 4
  // + 8 = 14; with four seats serial 0 has 8 + 9 + 10 = 27 and serial 3 has 5 + 6 + 6 = 17.
  std::map<int, int> pips;
  for (int s : losers) {
    st37_OPENDATA entry;
    entry.stUSER = User(s);
    std::vector<int> bones = c.hands.at(s);
    // The own hand is no longer the dealt one: bone 12 was played and bone 20 drawn.
    if (s == kOwn) bones = {2, 9, kDrawn};
    for (int id : bones) {
      entry.lBONES.push_back(BoneOf(id));
      pips[s] += DominoCardUtil::GetSum(BoneOf(id));
    }
    open.lBONEDATA.push_back(entry);
  }
  Play(kOpen, open);
  Settle();
  for (int s : losers) {
    Domino_PlayerPos* seat = SeatOf(s);
    const std::vector<int> bones = s == kOwn ? std::vector<int>{2, 9, kDrawn} : c.hands.at(s);
    // Fatal on purpose, as the loop below indexes the hand by the expected size.
    ASSERT_EQ(seat->cardList.size(), bones.size()) << s;
    for (std::size_t k = 0; k < bones.size(); ++k)
      EXPECT_EQ(seat->cardList[k]->spr->sprite, DominoCardUtil::GetCardImage(BoneOf(bones[k]))) << s << "/" << k;
    EXPECT_EQ(seat->score, pips[s]) << s;
    EXPECT_EQ(seat->scoreText->text, "x" + std::to_string(pips[s])) << s;
  }

  // ---- The result: hearts to every loser, coins to the winner ---------------------
  platform::AudioRecorder::Clear();
  R_37_RESULT res;
  res.nSTEP = static_cast<int>(Step37::IS_RESULT);
  res.nMISSION_MULTI = 2;
  std::int64_t won = 0;
  for (int s : losers) {
    st37_RESULT entry;
    entry.stUSER = User(s);
    // Ten for each pip, doubled by the mission. With four seats the losers pay 540, 280 and 340,
    // which makes 1160 for the winner; with two seats the own player pays 280.
    const std::int64_t lost = 10 * 2 * pips[s];
    won += lost;
    have[s] -= lost;
    entry.stRESULTMONEY = stINT64::FromInt64(-lost);
    entry.stHAVEMONEY = Money(have[s], -lost);
    res.lUSER.push_back(entry);
  }
  {
    st37_RESULT entry;
    entry.stUSER = User(c.winner);
    have[c.winner] += won;
    entry.stRESULTMONEY = stINT64::FromInt64(won);
    entry.stHAVEMONEY = Money(have[c.winner], won);
    // The winner leads the list in the message, but its amount is known only after the losers have
    // been summed, hence the insert at the front.
    res.lUSER.insert(res.lUSER.begin(), entry);
  }
  Play(kResult, res);
  landed.clear();
  FramesUntil(
      [&] {
        TrackCoins(landed);
        // Both conditions are needed: the action and the coins need not end together, and the
        // coins' last positions are what is checked next.
        return !Kelvane::ActionPlayer::IsPlaying("Card") && platform::FindObjectsOfType<Coin>().empty();
      },
      2000);
  Frames(60);
  EXPECT_EQ(Plays("E_ROLLINGMONEY_SHORT"), static_cast<int>(losers.size())) << "one flight from each loser";
  EXPECT_EQ(landed.size(), 10 * losers.size());
  ASSERT_TRUE(SeatOf(c.winner)->userPos.get() && SeatOf(c.winner)->userPos->userPos.get());
  // Unlike the penalty, whose coins fly to the money label, the result's coins fly to the winner's
  // seat.
  const Vector3 winnerSeat = SeatOf(c.winner)->userPos->userPos->position();
  for (const auto& [coin, at] : landed) EXPECT_LT((at - winnerSeat).magnitude(), 0.5f) << "coins land at the winner";
  // Once for the own defeat, not once per loser: the count stays one with three losers at the
  // table.
  EXPECT_EQ(Plays("E_Lose"), 1);
  EXPECT_EQ(Plays("M_Lose"), 1);
  for (int s : losers) {
    Domino_PlayerPos* seat = SeatOf(s);
    EXPECT_EQ(seat->multiText->text, "x2") << s;
    // The pip text is doubled along with the multiplier: the own 14 pips now read x28.
    EXPECT_EQ(seat->scoreText->text, "x" + std::to_string(2 * pips[s])) << s;
    // The result replaces the amount left by the penalty and does not add to it: the payer with 17
    // pips shows -340, not -640.
    EXPECT_EQ(seat->resultMoney, -10 * 2 * pips[s]) << s;
    EXPECT_TRUE(Shown(seat->moneyText.get())) << s;
  }
  EXPECT_EQ(SeatOf(c.winner)->resultMoney, won);
  for (int s : serials) EXPECT_EQ(PanelOf(s)->Have(), have[s]) << s;

  // ---- The room jackpot ------------------------------------------------------------
  R_ID_RESULTJACKPOT jackpot;
  jackpot.nSTEP = static_cast<int>(Step37::IS_RESULT_JACKPOT);
  jackpot.nISJACKPOT = 1;
  jackpot.nTO_POS = c.winner;
  jackpot.stJACKPOTMONEY = stINT64::FromInt64(5000);
  // The total joins the round's win and the jackpot, 1160 + 5000 = 6160 with four seats, and the
  // seat's money text must show this sum. The penalty is left out of it, but the balance includes
  // it: 1000 + 300 + 1160 + 5000 = 7460.
  jackpot.stRESULTTOTAL = stINT64::FromInt64(won + 5000);
  have[c.winner] += 5000;
  jackpot.stHAVEMONEY = Money(have[c.winner], 5000);
  Play(kJackpot, jackpot);
  Frames(5);
  // The jackpot display is checked while its action is under way; the balance and the text are
  // read once it has ended.
  EXPECT_TRUE(Shown(JackpotResult::Find()));
  Settle("ResultJackpot");
  EXPECT_EQ(PanelOf(c.winner)->Have(), have[c.winner]);
  EXPECT_EQ(SeatOf(c.winner)->moneyText->text, "+" + NumberUtil::ToStringWithKMB(won + 5000, false, 3, true, false));

  // ---- Step 0 clears the table for the next round ----------------------------------
  Play(kGameStep, Step(static_cast<int>(Step37::IS_STOP), 0));
  // Gives the clean-up time to run before the board, seats, pools and score are expected back in
  // their empty state.
  Frames(30);
  EXPECT_EQ(GameStepHandler::CurrentStep(), static_cast<int>(Step37::IS_STOP));
  EXPECT_TRUE(Board()->cardList.empty());
  EXPECT_TRUE(Board()->regPlaceList.empty());
  EXPECT_FALSE(Board()->lastBoneRegistered);
  EXPECT_TRUE(ActiveBones().empty()) << "every bone view is back in its pool";
  EXPECT_TRUE(Domino_BoneCountSet::Get()->cardList.empty());
  EXPECT_FALSE(Shown(die->dice.get()));
  for (int s : serials) {
    Domino_PlayerPos* seat = SeatOf(s);
    EXPECT_TRUE(seat->cardList.empty()) << s;
    EXPECT_FALSE(Shown(seat->heart.get())) << s;
    EXPECT_EQ(PanelOf(s)->userPhoto->color, platform::Color::white()) << s;
  }
  EXPECT_EQ(Domino_MyScore::Get()->text->text, "0");
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty());
}

// In a new case the own player has to lose, because the body expects the own hand to turn down,
// open as 2, 9, 20 and bring the losing sounds. The hands must also share no bone with each other
// or with the drawn 20.
INSTANTIATE_TEST_SUITE_P(
    Rounds, DominoRoundTest,
    ::testing::Values(
        // Four seats: the own player (serial 1) starts, serial 2 wins, serial 3
        // passes and pays, serial 0 holds its bones.
        RoundCase{"FourPlayers", 4, 2, 3, {{0, 7}, {1, 5}, {2, 3}, {3, 0}},
                  {{0, {17, 21, 24}}, {1, kOwnHand}, {2, kWinnerBones}, {3, {5, 6, 11}}}},
        // Two seats: the other (serial 0) wins; the own player passes and pays.
        RoundCase{"TwoPlayers", 2, 0, 1, {{0, 3}, {1, 5}}, {{0, kWinnerBones}, {1, kOwnHand}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
