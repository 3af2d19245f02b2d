// The Domino99 seat: the re-arrangement cycle with each order confirmed by
// the loopback room server, the pair values and the special hand with its
// idle loop, the fold fan, the bet balloon, the win effect and its fade-out.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/ActionPlayer.h"
#include "games/domino99/Domino99Jokbo.h"
#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Score.h"
#include "games/domino99/Domino99Sender.h"
#include "platform/engine/Log.h"
#include "platform/media/Audio.h"
#include "platform/media/Skeleton.h"
#include "platform/services/Png.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "table/ClickTrigger.h"
#include "table/GamePlayer.h"
#include "table/GameStepHandler.h"
#include "tests/games/domino99/Domino99Fixture.h"

namespace {

using namespace Domino99;
using d99test::Bone;

// The halves and the order of the bones are kept as given, so 0-5 3-3 and 3-3 0-5 give different
// texts and a comparison catches a wrong order as well as a wrong bone. An empty hand gives an
// empty string.
std::string Text(const stBONE& b) { return std::to_string(b.nFIRST) + "-" + std::to_string(b.nSECOND); }
std::string Text(const std::vector<stBONE>& bones) {
  std::string out;
  for (const stBONE& b : bones) out += (out.empty() ? "" : " ") + Text(b);
  return out;
}

// The tests play the server by hand: Seat() builds a chair, Deal() fills it without any packet,
// Tap() reads back what the client sent, and Answer() returns an order to it. A tap alone is only
// a request, so a test that wants the new order laid out has to answer it.
class Domino99PlayerTest : public d99test::Domino99TableTest {
 protected:
  void SetUp() override {
    Domino99TableTest::SetUp();
    BuildDomino99();
    GameUtils::st_maxPlayer = 7;
    // Serial 0 is the own player throughout. Seat() tests for the literal 0 when it picks the pad,
    // so the two must change together.
    GameUtils::st_mySerial = 0;
  }
  // The seat view of a serial, in the own pad or a pooled one.
  static Domino99_Player* Seat(int serial) {
    GamePlayerInitData data;
    data.nick = serial == 0 ? "me" : "p" + std::to_string(serial);
    data.serial = serial;
    data.have = 10000;
    data.roomIdx = GameUtils::ConvertToRoomIdx(serial);
    auto* view = ResourcePool::Pop<GamePlayer>(data);
    auto* player = view->gameObject()->GetComponent<Domino99_Player>();
    // Both branches leave the player with a pad, which the tests then use through player->pad. The
    // own pad is a single named object that is reused, while each other seat takes one from the
    // pool.
    if (serial == 0)
      ResourceContainer::Get<Domino99_PlayerPad>("MyPlayerPad")->SetPad(player);
    else
      ResourcePool::Pop<Domino99_PlayerPad>(player);
    return player;
  }
  static void Deal(Domino99_Player* player, const std::vector<stBONE>& bones) {
    // The bones go straight into player->cards, past AddCard(), so they stay in the listed order
    // and no mix pattern is worked out. White gives the later checks for grey or for alpha 0 a
    // known starting colour.
    for (const stBONE& b : bones) {
      Domino99_Card* card = PopBone(b.nFIRST, b.nSECOND);
      card->render->color = platform::Color::white();
      player->cards.emplace_back(card);
    }
  }
  static std::vector<stBONE> Held(const Domino99_Player* player) {
    std::vector<stBONE> out;
    for (Domino99_Card* c : player->Cards()) out.push_back(c->GetCardInfo());
    return out;
  }
  // The server's answer to an order: the same order and a hand kind.
  void Answer(int serial, const std::vector<stBONE>& bones, JOKBO jokbo = JOKBO::NONE) {
    R_39_BONEREMOD pk;
    pk.stUSER.nSERIAL = serial;
    // The name is the same for every serial, so nSERIAL alone tells which seat an answer is for.
    pk.stUSER.szID = "me";
    pk.nJOKBO = static_cast<int>(jokbo);
    pk.lBONES = bones;
    Deliver(static_cast<std::int32_t>(DOMINO99_PK::R_39_BONEREMOD), pk);
    Drain();
    Frames(30);  // the action starts and its 0.2 s tweens end
  }
  // A tap on the own hand; the order it sent, or none after the marker.
  std::optional<std::vector<stBONE>> Tap() {
    // Pings are left out of the count because they may arrive at any moment and would shift the
    // index at which this tap's messages begin.
    const std::size_t before = NotPings(peer.Received()).size();
    ResourceContainer::Get<Domino99_PlayerPad>("MyPlayerPad")->eventTrigger->Fire();
    // A tap may rightly send nothing, and silence cannot be waited for. This second request is
    // sent after the tap in either case, so once it has arrived any order from the tap must
    // already stand before it.
    Domino99::Domino99_Sender::Req_StandUp();  // the marker
    EXPECT_TRUE(peer.WaitUntil([&] {
      auto all = NotPings(peer.Received());
      return all.size() > before && all.back().id == static_cast<std::int32_t>(DOMINO99_PK::S_39_REQ_STANDUP);
    }));
    auto all = NotPings(peer.Received());
    // The bound i + 1 leaves out the last message, which is the marker. With 2 messages before the
    // tap and 4 after it, only index 2 is looked at.
    for (std::size_t i = before; i + 1 < all.size(); ++i)
      if (all[i].id == static_cast<std::int32_t>(DOMINO99_PK::S_39_REQ_BONEMOD))
        return Read<S_39_REQ_BONEMOD>(all[i]).lBONES;
    return std::nullopt;
  }
  // The loop flag is part of the returned text, so one comparison checks both the animation and
  // whether it repeats. An empty track 0 gives an empty string.
  static std::string Playing(platform::SkeletonRendererBase* s) {
    auto entry = s->AnimationState().GetCurrent(0);
    return entry ? entry->animationName() + (entry->Loop() ? " loop" : "") : "";
  }
};

TEST_F(Domino99PlayerTest, ThreeBonesPassThroughSixOrdersAndLieOnTheirAnchors) {
  Domino99_Player* me = Seat(0);
  Deal(me, {Bone(1, 2), Bone(3, 3), Bone(0, 5)});
  me->pad->SetActiveMix(true);
  Domino99_PlayerPos* pos = Domino99_PlayerPos::At(0);
  std::vector<std::string> orders;
  // Three bones have six orders. The sixth tap returns to the dealt order 1-2 3-3 0-5, and the
  // seventh must repeat the first, which shows that the cycle closes. Each order is answered
  // before the next tap, so every step starts from a confirmed hand.
  for (int tap = 0; tap < 7; ++tap) {
    auto sent = Tap();
    ASSERT_TRUE(sent.has_value()) << tap;
    orders.push_back(Text(*sent));
    Answer(0, *sent);
    EXPECT_EQ(Text(Held(me)), orders.back());
    for (std::size_t i = 0; i < me->cards.size(); ++i)
      EXPECT_LT((me->cards[i]->transform()->position() - pos->bonePos[i]->position()).magnitude(), 0.01f) << i;
  }
  const std::vector<std::string> want = {"0-5 3-3 1-2", "0-5 1-2 3-3", "3-3 1-2 0-5",
                                         "3-3 0-5 1-2", "1-2 0-5 3-3", "1-2 3-3 0-5", "0-5 3-3 1-2"};
  EXPECT_EQ(orders, want);
  // The pair labels: 0-5 and 3-3 make 1; 1-2 stands alone at 3.
  ASSERT_TRUE(me->score1 && me->score2 && me->scoreBG);
  // The last order is 0-5 3-3 1-2. Its first two bones have 5 + 6 = 11 pips, of which the last
  // digit counts, and the third has 1 + 2 = 3.
  EXPECT_EQ(me->score1->value, 1);
  EXPECT_EQ(me->score2->value, 3);
}

TEST_F(Domino99PlayerTest, FourBonesPutTheHigherPairFirstAndKeepEqualPairs) {
  // The expected orders fit a pattern that reads the dealt bones as fourth, second, third, first.
  // In the first case that gives 4-6 3-3 with 16 pips, counting 6, then 0-5 1-2 with 8, so the
  // pairs swap. In the second, 0-2 3-4 and 2-5 1-1 both count 9 and keep their places.
  const struct {
    std::vector<stBONE> bones;
    const char* want;
  } cases[] = {
      {{Bone(1, 2), Bone(3, 3), Bone(0, 5), Bone(4, 6)}, "0-5 1-2 4-6 3-3"},  // pairs 6 and 8 change places
      {{Bone(1, 1), Bone(3, 4), Bone(2, 5), Bone(0, 2)}, "0-2 3-4 2-5 1-1"},  // 9 and 9 stay
  };
  for (const auto& c : cases) {
    Domino99_Player* me = Seat(0);
    Deal(me, {c.bones[0], c.bones[1], c.bones[2]});
    Domino99_Card* fourth = PopBone(c.bones[3].nFIRST, c.bones[3].nSECOND);
    // AddCard() is given the whole hand of four, not just the new bone, so the list starts as a
    // copy of the three already held.
    std::vector<Domino99_Card*> four = me->Cards();
    four.push_back(fourth);
    me->AddCard(four);
    EXPECT_EQ(Text(me->GetMixList()), c.want);
    EXPECT_EQ(me->_mixPattern, MIXPATTERN::MIX_4CARD_2ND);
    // The reset is checked while the seat is still in use. Back() comes last because the next case
    // calls Seat(0) again.
    me->GameClear();
    EXPECT_TRUE(me->cards.empty());
    EXPECT_EQ(me->_mixPattern, MIXPATTERN::MIX_3CARD_1ST);
    me->gameObject()->GetComponent<GamePlayer>()->Back();
  }
}

TEST_F(Domino99PlayerTest, ASpecialHandShowsThePadAnimationThenItsIdleAndStopsTheTaps) {
  Domino99_Player* me = Seat(0);
  Deal(me, {Bone(1, 2), Bone(3, 3), Bone(0, 5)});
  me->pad->SetActiveMix(true);
  auto sent = Tap();
  ASSERT_TRUE(sent.has_value());
  Answer(0, *sent);
  // The ordinary answer has to create the pair labels first. Without this check, their absence
  // after the special hand would prove nothing.
  ASSERT_TRUE(me->score1);
  R_39_BONEREMOD big;
  big.stUSER.nSERIAL = 0;
  big.nJOKBO = static_cast<int>(JOKBO::BIG);
  big.lBONES = *sent;
  // Answer() is not used here because it runs 30 frames at once. The test needs the very frame on
  // which the animation appears, since the length of the series is measured from there.
  Deliver(static_cast<std::int32_t>(DOMINO99_PK::R_39_BONEREMOD), big);
  Domino99_JokboSpineAni* padSpine = me->pad->jokboSpine.get();
  FramesUntil([&] { return padSpine->gameObject()->activeSelf(); }, 300);
  const double shown = platform::Time::time();
  EXPECT_EQ(me->myJokbo, JOKBO::BIG);
  EXPECT_FALSE(me->score1 || me->score2 || me->scoreBG);
  EXPECT_EQ(Playing(padSpine->m_SpineAni.get()), padSpine->s_bigSeries);
  FramesUntil([&] { return Playing(padSpine->m_SpineAni.get()) != padSpine->s_bigSeries; }, 600);
  // The series runs once for about 2.567 s before the idle loop takes over. The tolerance leaves
  // room for the change being seen only at a frame boundary.
  EXPECT_NEAR(platform::Time::time() - shown, 2.567, 0.05);
  EXPECT_EQ(Playing(padSpine->m_SpineAni.get()), "jokbo_mini_big_idle loop");
  // The hand can no longer be re-arranged.
  EXPECT_FALSE(me->pad->eventTrigger->gameObject()->activeSelf());
  // Tap() fires the trigger directly, even though its object is now inactive, so this also shows
  // that no order leaves by that path.
  EXPECT_FALSE(Tap().has_value());
  // NONE hides the animation.
  padSpine->PlayJokboAni(JOKBO::NONE, true);
  Frames(1);
  EXPECT_FALSE(padSpine->gameObject()->activeSelf());
}

TEST_F(Domino99PlayerTest, AtTheShowdownTheSeatPlaysItsHandVoiceAndAnimationThenFades) {
  Domino99_Player* seat = Seat(5);
  Deal(seat, {Bone(1, 1), Bone(2, 2), Bone(3, 3), Bone(4, 4)});
  Domino99_PlayerPos* pos = Domino99_PlayerPos::At(seat->View()->roomIdx);
  platform::AudioRecorder::Clear();
  // The hand kind is passed in directly, with no packet involved. The last argument is true for
  // this showdown call and false for the quiet one further down.
  seat->SetJokbo(JOKBO::TWIN, pos, false, true);
  Frames(1);
  EXPECT_EQ(Plays("JOKBO_TWIN_M"), 1);
  Domino99_JokboSpineAni* spine = seat->jokboSpineAni.get();
  ASSERT_TRUE(spine->gameObject()->activeSelf());
  EXPECT_EQ(Playing(spine->m_SpineAni.get()), spine->s_twinSeries);
  EXPECT_EQ(Playing(seat->bornJokboLight.get()), "jokbo_card_light loop");
  EXPECT_EQ(spine->transform()->localScale().x, 0.65f);
  // 120 frames of 0.05 s make 6 s, by which time both the hand animation and the light on the
  // bones have to be switched off, not merely transparent.
  Frames(120, 0.05);  // 6 s: faded out
  EXPECT_FALSE(spine->gameObject()->activeSelf());
  EXPECT_FALSE(seat->bornJokboLight->gameObject()->activeSelf());
  // Before the showdown another seat's special hand plays no voice.
  GameStepHandler::ResetForTests();
  // The voice of the first call is still on record and would be counted again without this.
  platform::AudioRecorder::Clear();
  seat->SetJokbo(JOKBO::TWIN, pos, false, false);
  Frames(1);
  EXPECT_EQ(Plays("JOKBO_TWIN_M"), 0);
}

TEST_F(Domino99PlayerTest, AnAnswerNamingNoSeatOrNoBoneIsSkippedWithAWarning) {
  Domino99_Player* me = Seat(0);
  Deal(me, {Bone(1, 2), Bone(3, 3), Bone(0, 5)});
  platform::Log::Clear();
  // Only serial 0 has been seated. The answer is dropped as a whole, so the hand keeps its dealt
  // order although the listed bones are the ones it holds.
  Answer(9, {Bone(0, 5), Bone(1, 2), Bone(3, 3)});  // serial 9 has no chair
  EXPECT_TRUE(platform::Log::Contains("names serial 9"));
  EXPECT_EQ(Text(Held(me)), "1-2 3-3 0-5");
  // A bone with a half of 7 is no bone; one the seat does not hold is not laid.
  Answer(0, {Bone(0, 5), Bone(7, 1), Bone(3, 3), Bone(1, 2), Bone(6, 6)});
  EXPECT_TRUE(platform::Log::Contains("7-1, which is no bone"));
  EXPECT_TRUE(platform::Log::Contains("does not hold"));
  EXPECT_EQ(Text(Held(me)), "0-5 3-3 1-2");
  // A bone the answer leaves out goes back to its pool instead of lying on the table.
  Domino99_Card* dropped = me->cards[2].get();
  Answer(0, {Bone(0, 5), Bone(3, 3)});
  EXPECT_EQ(Text(Held(me)), "0-5 3-3");
  EXPECT_FALSE(dropped->gameObject()->activeSelf());
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty());
}

TEST_F(Domino99PlayerTest, OtherSeatsFoldTheirBonesIntoAFanTowardsTheTable) {
  for (int serial : {2, 5}) {
    SCOPED_TRACE(serial);
    Domino99_Player* seat = Seat(serial);
    Deal(seat, {Bone(1, 2), Bone(3, 3), Bone(0, 5)});
    Domino99_PlayerPos* pos = Domino99_PlayerPos::At(GameUtils::ConvertToRoomIdx(serial));
    seat->Fold();
    Frames(10, 0.05);
    EXPECT_TRUE(seat->isFold());
    // A seat on the right folds to its left anchor and a seat on the left to its right one, so the
    // fan lies on the side of the table.
    platform::Transform* target = pos->isRightSide ? pos->foldCardPosL.get() : pos->foldCardPosR.get();
    // All three bones end at the same point, so the tilt alone spreads them: 10 degrees for the
    // first, 5 for the second, and the last upright.
    const float angles[] = {10, 5, 0};
    for (std::size_t k = 0; k < 3; ++k) {
      Domino99_Card* card = seat->cards[k].get();
      EXPECT_LT((card->transform()->position() - target->position()).magnitude(), 0.01f) << k;
      EXPECT_NEAR(card->transform()->eulerAngles().z, angles[k], 0.1f) << k;
      EXPECT_EQ(card->render->color, platform::Color(0.5f, 0.5f, 0.5f, 1));
    }
    EXPECT_EQ(seat->View()->userPhoto->color, platform::Color(0.5f, 0.5f, 0.5f, 1));
  }
  EXPECT_NE(Domino99_PlayerPos::At(2)->isRightSide, Domino99_PlayerPos::At(5)->isRightSide);
  // The own fold greys the bones in place and leaves the bar shown but unusable.
  Domino99_Player* me = Seat(0);
  // A 10-10 in the hand makes CheckMyCardEmpty() report true. The fold must still grey the hand
  // without moving it.
  Deal(me, {Bone(1, 2), Bone(3, 3), Bone(10, 10)});
  EXPECT_TRUE(me->CheckMyCardEmpty());
  const platform::Vector3 at = me->cards[0]->transform()->position();
  me->Fold();
  Frames(10, 0.05);
  EXPECT_EQ(me->cards[0]->transform()->position(), at);
  EXPECT_EQ(me->cards[0]->render->color, platform::Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(Domino99PlayerTest, ThePadShufflesFadesAndLaysOtherSeatsBonesOnTheirAnchors) {
  Domino99_Player* me = Seat(0);
  Domino99_PlayerPad* own = me->pad.get();
  own->SetActiveShuffleButton(true);
  own->ClickShuffle();
  EXPECT_FALSE(own->shuffleButton->activeSelf());
  Domino99::Domino99_Sender::Req_StandUp();  // the marker
  // The click and the marker make two messages. The shuffle request is looked for at index 0, so
  // nothing but pings may have been sent earlier in this test.
  ASSERT_TRUE(peer.WaitUntil([&] { return NotPings(peer.Received()).size() >= 2; }));
  EXPECT_EQ(NotPings(peer.Received())[0].id, static_cast<std::int32_t>(DOMINO99_PK::S_39_REQ_DOSHUFFLE));
  own->SetActiveTimer(true);
  EXPECT_EQ(own->background->sprite, own->timerSprite);
  own->SetActiveTimer(false);
  EXPECT_EQ(own->background->sprite, own->bgSprite);

  // Another seat's four bones go to their anchors; its pad fades out with them.
  Domino99_Player* seat = Seat(4);
  Deal(seat, {Bone(1, 2), Bone(3, 3), Bone(0, 5), Bone(4, 6)});
  // Four bones use their own set of anchors, bonePos_P4, not the bonePos that the three-bone
  // layout uses.
  seat->CardMovePhase4Pos();
  Frames(6, 0.05);
  Domino99_PlayerPos* pos = Domino99_PlayerPos::At(seat->View()->roomIdx);
  for (std::size_t k = 0; k < 4; ++k)
    EXPECT_LT((seat->cards[k]->transform()->position() - pos->bonePos_P4[k]->position()).magnitude(), 0.01f) << k;
  // The seat is passed along so that its bones fade with the pad. The fade is set to 0.5 s and the
  // 25 frames cover 1.25 s. At the end the pad must also stop taking input, since alpha 0 alone
  // would not ensure that.
  seat->pad->SetActiveAlpha(false, TimeContainer("PAD_ALPHA", 0.5f, false), seat);
  Frames(25, 0.05);
  EXPECT_EQ(seat->pad->cg->alpha, 0.0f);
  EXPECT_FALSE(seat->pad->cg->interactable);
  for (Domino99_Card* card : seat->Cards()) EXPECT_EQ(card->render->color.a, 0.0f);
}

// The world box of a rectangle.
struct Box {
  float left, bottom, right, top;
  platform::Vector2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
};
Box WorldBox(const platform::RectTransform* r) {
  platform::Vector3 c[4];
  r->GetWorldCorners(c);
  // Corners 0 and 2 are the bottom left and the top right. Two opposite corners describe the box
  // only while the rectangle is not rotated.
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

TEST_F(Domino99PlayerTest, TheOwnPadFramesTheSeatItsPhotoAndRingInThePhotoPlaceAndOtherPadsGetTheViewBack) {
  Domino99_Player* me = Seat(0);
  GamePlayer* view = me->View();
  ASSERT_NE(view, nullptr);
  // A loaded photo: the picture draws over its mask.
  view->userPhoto->texture = std::make_shared<platform::Texture>();
  const auto* zone = view->photoUnder->rectTransform();
  const auto* picture = view->userPhoto->rectTransform();
  const auto* ring = view->timer->rectTransform();
  // The boxes are compared in world space, so the result does not depend on the parent or anchors
  // of each rectangle.
  const Box place = WorldBox(zone);
  const Box drawn = WorldBox(picture);
  EXPECT_NEAR(drawn.left, place.left, 1e-3f) << "the photo fills its mask and no more";
  EXPECT_NEAR(drawn.right, place.right, 1e-3f);
  EXPECT_NEAR(drawn.top, place.top, 1e-3f);
  EXPECT_NEAR(drawn.bottom, place.bottom, 1e-3f);
  const Box around = WorldBox(ring);
  EXPECT_NEAR(around.centre().x, place.centre().x, 1e-3f) << "the turn ring stays around the photo";
  EXPECT_NEAR(around.centre().y, place.centre().y, 1e-3f);
  EXPECT_GT(around.right - around.left, place.right - place.left);
  // The pad frames the own seat: the view's own frame does not show.
  ASSERT_NE(me->frame.get(), nullptr);
  // The frame is hidden by its alpha, which the move to another pad has to set back to 1.
  EXPECT_EQ(me->frame->color.a, 0.0f);

  // The same view in another seat's pad is laid out as the template made it.
  const platform::Vector2 templatePhoto = me->photoPlace.at, templateRing = me->ringPlace.at;
  // If the own pad had left the photo where the template put it, the checks on its return below
  // would pass without anything being restored.
  ASSERT_FALSE(templatePhoto == zone->anchoredPosition());
  Domino99_PlayerPad* other = ResourcePool::Pop<Domino99_PlayerPad>(me);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(zone->anchoredPosition(), templatePhoto);
  EXPECT_EQ(zone->sizeDelta(), me->photoPlace.size);
  EXPECT_EQ(ring->anchoredPosition(), templateRing);
  EXPECT_EQ(view->lbNickname->rectTransform()->anchoredPosition(), me->nickPlace.at);
  EXPECT_EQ(view->lbHave->rectTransform()->anchoredPosition(), me->moneyPlace.at);
  EXPECT_EQ(me->frame->color.a, 1.0f);
}

TEST_F(Domino99PlayerTest, ALayoutTemplateCopiesItsAnchorsToALiveSeat) {
  Domino99_PlayerPos* from = Domino99_PlayerPos::At(5);
  Domino99_PlayerPos* to = Domino99_PlayerPos::At(1);
  // The two chairs must start on different sides, or the copied side flag could not be told from
  // the old one.
  ASSERT_NE(from->isRightSide, to->isRightSide);
  // The component is added before SendData() because the call also fills in the user positions of
  // a GameUserPosition on the target.
  auto* anchor = to->gameObject()->AddComponent<GameUserPosition>();
  from->SendData(to);
  EXPECT_EQ(to->isRightSide, from->isRightSide);
  EXPECT_EQ(to->bonePos_P4.size(), 4u);
  // The pointers are compared, not the positions: after the call both seats refer to the same
  // anchor objects.
  EXPECT_EQ(to->bonePos_P4[3].get(), from->bonePos_P4[3].get());
  EXPECT_EQ(to->foldCardPosL.get(), from->foldCardPosL.get());
  EXPECT_EQ(to->betChatR.get(), from->betChatR.get());
  EXPECT_EQ(anchor->userPos.get(), from->userPos.get());
  EXPECT_EQ(anchor->hideUserPos.get(), from->hideUserPos.get());
}

// A balloon word is drawn over the balloon, on one line centred on it.
void ExpectReadableOnTheBalloon(Domino99_Player* seat, int index) {
  auto* label = seat->chatText[static_cast<std::size_t>(index)]->GetComponent<platform::WorldRichTextLabel>();
  ASSERT_NE(label, nullptr);
  const platform::SkeletonMeshRenderer& balloon = seat->betType->meshRenderer();
  const int labelLayer = platform::SortingLayer::GetLayerValueFromName(label->sortingLayerName);
  const int balloonLayer = platform::SortingLayer::GetLayerValueFromName(balloon.sortingLayerName);
  // The sorting layer decides first and the order counts only within the same layer, so a label in
  // a higher layer passes whatever its order.
  EXPECT_TRUE(labelLayer > balloonLayer || (labelLayer == balloonLayer && label->sortingOrder > balloon.sortingOrder))
      << label->text << " is drawn under its balloon";
  const platform::TextLayout layout = label->layout();
  ASSERT_EQ(layout.lines.size(), 1u) << label->text;
  // The limits start inside out, so the first glyph sets all four sides and the later ones can
  // only widen the box.
  float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
  for (const platform::Rect& r : layout.glyphRects) {
    left = std::min(left, r.x);
    right = std::max(right, r.x + r.width);
    bottom = std::min(bottom, r.y);
    top = std::max(top, r.y + r.height);
  }
  // Glyph rectangles are measured from the label's own origin, so a centred word has its middle
  // near 0.
  EXPECT_NEAR((left + right) / 2, 0, 0.25f) << label->text << " is not centred on its balloon";
  EXPECT_NEAR((top + bottom) / 2, 0, 0.5f) << label->text;
}

TEST_F(Domino99PlayerTest, TheBetBalloonShowsTheLabelAndAnimationOfEachKind) {
  // The label is an index into chatText. A call that costs nothing (24 with 0) looks like a check,
  // 25 and 26 share label 0, and 30 shows its amount without a word.
  const struct {
    int btn;
    std::int64_t money;
    int label;  // -1: none
    const char* animation;
    bool amountShown;
  } cases[] = {
      {22, 100, 5, "chat_fold_", false}, {23, 0, 3, "chat_check_", false}, {24, 500, 4, "chat_call_", true},
      {24, 0, 3, "chat_check_", false},  {25, 500, 0, "chat_raise", true}, {26, 500, 0, "chat_raise", true},
      {27, 500, 1, "chat_raise", true},  {28, 500, 2, "chat_raise", true}, {30, 500, -1, "chat_raise", true},
  };
  for (int serial : {2, 5}) {
    Domino99_Player* seat = Seat(serial);
    const bool right = Domino99_PlayerPos::At(seat->View()->roomIdx)->isRightSide;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(serial) + ": " + std::to_string(c.btn) + " " + std::to_string(c.money));
      seat->OnBetType(c.btn, c.money);
      ASSERT_TRUE(seat->betType->gameObject()->activeSelf());
      std::string want = c.animation;
      // A trailing underscore marks an animation that exists once for each side. The raise has a
      // single one and is compared as it stands.
      if (want.back() == '_') want += right ? "right" : "left";
      EXPECT_EQ(Playing(seat->betType.get()), want);
      for (int i = 0; i < 6; ++i) EXPECT_EQ(seat->chatText[static_cast<std::size_t>(i)]->activeSelf(), i == c.label) << i;
      if (c.label >= 0) ExpectReadableOnTheBalloon(seat, c.label);
      EXPECT_EQ(seat->chatGoldText->gameObject()->activeSelf(), c.amountShown);
      seat->OffBetType();
      EXPECT_FALSE(seat->betType->gameObject()->activeSelf());
      // Taking the balloon down switches the amount back on, even after a fold or a check that had
      // hidden it.
      EXPECT_TRUE(seat->chatGoldText->gameObject()->activeSelf());
    }
  }
}

TEST_F(Domino99PlayerTest, TheWinEffectRisesShowsTheAmountAndFadesOut) {
  Domino99_Player* seat = Seat(3);
  auto* goldRect = seat->winGold->gameObject()->GetComponent<platform::RectTransform>();
  // Stopping an effect that never ran must be harmless. It only puts the amount at its resting
  // height of -30, from which it later rises to -5.
  seat->PlayWinEffect(false);  // before any win: only the amount's place
  EXPECT_EQ(goldRect->anchoredPosition(), platform::Vector2(0, -30));
  EXPECT_FALSE(seat->s_winAni->gameObject()->activeSelf());

  seat->resultMoney = 25000;
  const platform::Vector3 start = seat->s_winAni->transform()->position();
  seat->PlayWinEffect(true);
  Frames(1);
  EXPECT_TRUE(seat->s_winAni->gameObject()->activeSelf());
  EXPECT_EQ(Playing(seat->s_winAni.get()), "win");
  // The amount does not come with the first frame; it is seen only at the later check.
  EXPECT_FALSE(seat->winGold->gameObject()->activeSelf());
  Frames(80, 0.05);  // 4 s: risen, the ring and the amount shown
  EXPECT_NEAR(seat->s_winAni->transform()->position().y - start.y, 9.0f, 0.01f);
  EXPECT_NEAR(seat->s_winAni->transform()->localScale().x, 0.8f, 0.01f);
  EXPECT_TRUE(seat->s_winAniCircle->gameObject()->activeSelf());
  EXPECT_EQ(Playing(seat->s_winAniCircle.get()), "effect_top");
  EXPECT_EQ(seat->winGold->text, "+25.0K");
  EXPECT_NEAR(goldRect->anchoredPosition().y, -5.0f, 0.01f);
  Frames(44, 0.05);  // 6.2 s: fading
  EXPECT_TRUE(seat->s_winAni->gameObject()->activeSelf());
  // The fade works on the skeleton's alpha while the object stays active. Half a second later, at
  // about 6.7 s, all three objects must be off.
  EXPECT_LT(seat->s_winAni->Skeleton().A(), 1.0f);
  Frames(10, 0.05);
  EXPECT_FALSE(seat->s_winAni->gameObject()->activeSelf());
  EXPECT_FALSE(seat->s_winAniCircle->gameObject()->activeSelf());
  EXPECT_FALSE(seat->winGold->gameObject()->activeSelf());

  // Stopped half way, the effect goes no further.
  seat->GameClear();
  seat->PlayWinEffect(true);
  Frames(20, 0.05);
  seat->PlayWinEffect(false);
  // The stop came after 1 s and these frames add 5 s. An effect still running would be 6 s in,
  // short of the 6.2 s at which the first run was still visible, so a hidden amount at -30 shows
  // that it really ended.
  Frames(100, 0.05);
  EXPECT_FALSE(seat->winGold->gameObject()->activeSelf());
  EXPECT_EQ(goldRect->anchoredPosition(), platform::Vector2(0, -30));
}

}  // namespace
