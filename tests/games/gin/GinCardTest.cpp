// The Gin card view: its face, meld look and shadow layers kept with the
// body, its face by identity, the sizes and their linear scale tween, the move
// that replaces a running one, the press position it returns to, and its clear.

#include <gtest/gtest.h>

#include "core/ResourceContainer.h"
#include "core/TimeContainer.h"
#include "games/gin/GinCard.h"
#include "games/gin/GinFade.h"
#include "platform/ui/Graphic.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Physics.h"
#include "shell/tween/CommonCurve.h"
#include "table/GameCard.h"
#include "tests/games/gin/GinHand.h"
#include "tests/support/EngineFixture.h"

namespace {

using Gin::E_CARD_SIZE;
using Gin::E_GROUP;
using platform::Color;
using platform::Vector3;

// Shared setup for the card view tests. The tests set the card's public fields by hand and step
// the engine with Frames. The expected values work out at sixty frames a second, so 15 frames are
// a quarter of a one second tween.
class GinCardTest : public testsupport::EngineTest {
 protected:
  // The time settings are reset so that no duration stored by an earlier test carries over, and
  // the face pictures are filled before MakeCard runs, since the first test compares a card's
  // sprite with this manager's picture.
  void SetUp() override {
    EngineTest::SetUp();
    TimeContainer::ResetForTests();
    platform::BuildScope scope;
    faces = platform::GameObject::Create("GameCardManager")->AddComponent<GameCardManager>();
    faces->FillDefaultFaces();
  }
  // Instantiates the template without a parent and hands the record to OnPop. The 4 is the
  // record's nIDX, so cards made twice in one test share it and differ by suit and number alone.
  GinCard* MakeCard(const char* text) {
    GinCard* card = platform::Instantiate(GinCard::MakeTemplate(), nullptr)->GetComponent<GinCard>();
    card->OnPop(gintest::Card(text, 4));
    return card;
  }
  GameCardManager* faces = nullptr;
};

TEST_F(GinCardTest, TheFaceIsTheCardsPictureAndTheNameItsText) {
  GinCard* queen = MakeCard("QH");
  EXPECT_EQ(queen->numSpr->sprite, faces->GetCardImage(38));  // hearts: (3 - 1) x 13 + 12
  EXPECT_FALSE(queen->CheckBackImage());
  // The text given to MakeCard has the number first, while the object's name has the suit first:
  // QH becomes HQ.
  EXPECT_EQ(queen->gameObject()->name(), "Card_[HQ]");
  queen->SetCard(stCARD{}, true);  // an empty record shows the back
  EXPECT_TRUE(queen->CheckBackImage());
  EXPECT_EQ(queen->gameObject()->name(), "Card_[Back]");
}

TEST_F(GinCardTest, FaceEffectAndShadowKeepTheirDistanceToTheBody) {
  GinCard* card = MakeCard("7S");
  card->shadowSpr->gameObject()->SetActive(true);
  card->SetGroupCard(E_GROUP::RUNS);  // shows the meld effect
  // Written straight to the body, so the other layers pick the values up on the next frame: from
  // order 10 the shadow goes to 9, the effect to 11 and the face to 12.
  card->spr->sortingLayerName = "GameUI";
  card->spr->sortingOrder = 10;
  card->spr->color = Color(0.5f, 0.4f, 0.3f, 0.6f);
  Frames(1);
  EXPECT_EQ(card->numSpr->sortingLayerName, "GameUI");
  EXPECT_EQ(card->numSpr->sortingOrder, 12);
  EXPECT_EQ(card->shadowSpr->sortingOrder, 9);
  EXPECT_EQ(card->effSpine->meshRenderer().sortingOrder, 11);  // above the body, under the face
  EXPECT_EQ(card->numSpr->color, Color(1, 1, 1, 0.6f));    // white, with the body's alpha

  card->deadwoodEffing = true;  // the face takes the tint
  // With the back shown the effect moves from one above the body to three above it, 13, which
  // clears the face layer at 12.
  card->numSpr->sprite = faces->back;
  Frames(1);
  EXPECT_EQ(card->numSpr->color, Color(0.5f, 0.4f, 0.3f, 0.6f));
  EXPECT_EQ(card->effSpine->meshRenderer().sortingOrder, 13);  // over a back

  // Unlike a write to the body's own fields, this call places the other layers at once, so no
  // frame is run before the checks: 25 gives 27 and 24.
  card->SetSortingOrder(25, "World");
  EXPECT_EQ(card->numSpr->sortingOrder, 27);
  EXPECT_EQ(card->shadowSpr->sortingOrder, 24);
}

TEST_F(GinCardTest, AFlippingCardShowsItsFaceWithinNinetyDegrees) {
  GinCard* card = MakeCard("9D");
  card->flipping = true;
  struct Case {
    float y;
    bool back;
  };
  // 300 degrees is 60 short of a full turn, so it counts as within ninety of the front. The cases
  // run on one card in order, so the last one also proves that a back turns into a face again.
  for (const Case& c : {Case{0, false}, Case{89, false}, Case{100, true}, Case{200, true}, Case{300, false}}) {
    card->transform()->SetLocalEulerAngles({0, c.y, 0});
    Frames(1);
    EXPECT_EQ(card->CheckBackImage(), c.back) << c.y;
  }
}

TEST_F(GinCardTest, TheMeldLookWaitsWhileTheCardLiesFaceDown) {
  GinCard* card = MakeCard("5C");
  card->SetGroupCard(E_GROUP::DEADWOOD);
  EXPECT_EQ(card->spr->color, card->deadwoodColor);
  // Follows the deadwood tint on purpose: a meld has to bring the body back to white as well as
  // show its effect.
  card->SetGroupCard(E_GROUP::SETS);
  EXPECT_EQ(card->spr->color, Color::white());
  EXPECT_TRUE(card->effSpine->gameObject()->activeSelf());
  EXPECT_EQ(card->effSpine->transform()->localEulerAngles().y, 0.0f);
  card->SetGroupCard(E_GROUP::NONE);
  EXPECT_FALSE(card->effSpine->gameObject()->activeSelf());

  card->transform()->SetLocalEulerAngles({0, 180, 0});
  card->SetGroupCard(E_GROUP::DEADWOOD);
  // The group is stored at once even though its colour waits, so the card can take the look when
  // it opens, as the card opening test below checks.
  EXPECT_EQ(card->groupType, E_GROUP::DEADWOOD);
  EXPECT_EQ(card->spr->color, Color::white());  // kept until turned over

  // The effect is turned by 180 inside a card that is itself turned by 180, which makes a full
  // turn, so it faces the viewer. Rounding absorbs the float error of the angle read back.
  card->PlayEffSpine(Gin::E_EFFSPINE::DECK);
  EXPECT_EQ(std::round(card->effSpine->transform()->localEulerAngles().y), 180.0f);
}

TEST_F(GinCardTest, SizesAndTheirTweenStayLinear) {
  GinCard* card = MakeCard("KD");
  struct Case {
    int size;
    Vector3 scale;
  };
  // 4 and -1 lie outside the four sizes and must give a zero scale, not some neighbouring size.
  for (const Case& c : {Case{0, card->boardCardScale}, Case{1, card->handCardScale}, Case{2, card->otherCardScale},
                        Case{3, card->resultCardScale}, Case{4, Vector3::zero()}, Case{-1, Vector3::zero()}})
    EXPECT_EQ(card->GetCardScale(static_cast<E_CARD_SIZE>(c.size)), c.scale) << c.size;

  card->SetScale(E_CARD_SIZE::BOARD);
  card->boardCardScale = {1, 1, 1};
  card->handCardScale = {2, 2, 1};
  // The start is fixed at 1 and the target at 2, so a straight tween stands at 1 + 0.25 x 1 = 1.25
  // after a quarter. The tolerance of 0.03 keeps the eased 1.16 out.
  card->transform()->SetLocalScale({1, 1, 1});
  // An easing curve is passed, and the tween still runs straight.
  card->ScaleRoutine(E_CARD_SIZE::HAND, TimeContainer("Card", 1.0f, false), CommonCurve::EaseIO());
  Frames(15);  // a quarter of the way: eased it would be about 1.16
  EXPECT_NEAR(card->transform()->localScale().x, 1.25f, 0.03f);
  EXPECT_EQ(card->prevToScale, (Vector3{2, 2, 1}));
  card->SetScale(E_CARD_SIZE::BOARD);  // stops the tween
  // The stopped tween had 45 frames left. Running 60 means one that was still alive would have
  // reached 2 by now.
  Frames(60);
  EXPECT_EQ(card->transform()->localScale(), (Vector3{1, 1, 1}));
}

TEST_F(GinCardTest, ANewMoveReplacesTheRunningOne) {
  GinCard* card = MakeCard("3H");
  card->CardMove({10, 0, 0}, TimeContainer("Card", 1.0f, false), true);
  Frames(6);
  EXPECT_TRUE(card->moving);
  card->CardMove({0, 5, 0}, TimeContainer("Card", 0.5f, false), false);
  EXPECT_FALSE(card->moving);  // a move without the flag
  // Long enough for both moves: the first had 54 frames left and the second takes 30. Had the
  // first survived, x would not be 0.
  Frames(60);
  EXPECT_EQ(card->transform()->localPosition(), (Vector3{0, 5, 0}));
  EXPECT_EQ(card->prevToPos, (Vector3{0, 5, 0}));

  card->CardMove({4, 4, 0}, TimeContainer("Card", 0.5f, false), true);
  Frames(40);
  EXPECT_FALSE(card->moving);  // cleared at the end
}

TEST_F(GinCardTest, ACardGoesBackToItsPressOnlyWhenOneIsRecorded) {
  GinCard* card = MakeCard("8C");
  card->transform()->SetPosition({3, 3, 0});
  // No press is recorded yet, so the card has to stay at 3, 3 and not jump to the origin.
  card->SetToDragStartPosAndRot();
  EXPECT_EQ(card->transform()->position(), (Vector3{3, 3, 0}));
  card->dragStartPos = {1, 2, 0};
  card->dragStartRot = {0, 0, 30};
  card->SetToDragStartPosAndRot();
  EXPECT_EQ(card->transform()->position(), (Vector3{1, 2, 0}));
  EXPECT_NEAR(card->transform()->localEulerAngles().z, 30.0f, 1e-3f);
  card->ClearDragStartPos();
  EXPECT_EQ(card->dragStartPos, Vector3::zero());
}

TEST_F(GinCardTest, TheDropShadowShowsBelowTheDropLineExceptOnTheFirstCard) {
  gintest::Hand h("4D 5D 6D");
  GinMyHand* hand = h.hand;
  for (int i = 0; i < 3; ++i) {
    // The hand's cards get a body and a shadow renderer here because the checks below read both.
    h[i]->spr = platform::GameObject::Create("Body", h[i]->gameObject())->AddComponent<platform::SpriteRenderer>();
    h[i]->shadowSpr = platform::GameObject::Create("Shadow", h[i]->gameObject())->AddComponent<platform::SpriteRenderer>();
  }
  struct Case {
    const char* what;
    int pos;
    float y;
    bool own;
    bool casts;
    bool shadow;
  };
  // A flat shadow sprite and a cast shadow never show together. The first card at rest has
  // neither, and a card not treated as a hand card casts even at height 0.
  for (const Case& c : {Case{"resting in the hand", 1, 0, true, false, true},
                        Case{"the first card", 0, 0, true, false, false},
                        Case{"lifted over the line", 2, 3.5f, true, true, false},
                        Case{"not as a hand card", 1, 0, false, true, false}}) {
    GinCard* card = h[c.pos];
    card->transform()->SetLocalPosition({0, c.y, 0});
    card->SetShadowSprite(c.own);
    EXPECT_EQ(card->spr->shadowCastingMode == platform::ShadowCastingMode::On, c.casts) << c.what;
    EXPECT_EQ(card->shadowSpr->gameObject()->activeSelf(), c.shadow) << c.what;
  }
  // The line moves up once the selected card has left its drag-start place.
  hand->selectedCard = h[2];
  // The selected card sits at position 2, so a start index of 2 means it has not left its place
  // and the lower line holds. A start index of 1 means it has, and the higher line applies.
  hand->dragStartedCardIndex = 2;
  EXPECT_EQ(hand->GetCardDragDropYPos(), hand->cardDragDropYPos);
  hand->dragStartedCardIndex = 1;
  EXPECT_EQ(hand->GetCardDragDropYPos(), hand->cardMoveDragDropYPos);
  h[2]->transform()->SetLocalPosition({0, 3.5f, 0});  // above the first line, below the second
  h[2]->SetShadowSprite(true);
  EXPECT_TRUE(h[2]->shadowSpr->gameObject()->activeSelf());
  // Without a selected card the lower line returns, although the start index still differs.
  hand->selectedCard = nullptr;
  EXPECT_EQ(hand->GetCardDragDropYPos(), hand->cardDragDropYPos);
}

TEST_F(GinCardTest, TurnsOverAndOpensWithTheirStacks) {
  GinCard* card = MakeCard("6H");
  card->transform()->SetLocalEulerAngles({0, 180, 0});
  card->numSpr->sprite = faces->back;
  card->SetGroupCard(E_GROUP::DEADWOOD);  // waits while face down
  card->RotationLocalOpen(TimeContainer::Stack("CARD_OPEN", 0.2f, 2));
  // Each half of the turn lasts 0.2 seconds, or 12 frames, so 9 frames stay inside the first half
  // and the 20 that follow run past the end at 24.
  Frames(9);  // the first half: still the back
  EXPECT_TRUE(card->CheckBackImage());
  Frames(20);
  EXPECT_FALSE(card->CheckBackImage());
  EXPECT_EQ(card->spr->color, card->deadwoodColor);  // the meld look taken once open
  EXPECT_NEAR(card->transform()->localEulerAngles().y, 0.0f, 0.01f);

  GinCard* taken = MakeCard("2S");
  taken->transform()->SetLocalPosition({5, 0, 0});
  taken->numSpr->sprite = faces->back;
  // Only the x part remains in the final place, 5 + 1 = 6. The y part is the rise, which is taken
  // back on the way down.
  taken->moveRotateDis = {1, 2, 0};
  taken->MoveOpen(TimeContainer::Stack("CARDADD_OPEN", 0.1f, 4));
  Frames(4);
  EXPECT_TRUE(taken->CheckBackImage());
  Frames(20);
  EXPECT_FALSE(taken->CheckBackImage());
  EXPECT_EQ(taken->transform()->localPosition(), (Vector3{6, 0, 0}));  // risen, then down to the line
  const float y = taken->transform()->localEulerAngles().y;
  // An angle a hair below zero reads as almost 360, so both ends of the circle are accepted.
  EXPECT_TRUE(y < 0.01f || y > 359.99f) << y;

  GinCard* tick = MakeCard("KC");
  tick->deadwoodTickAngle = 20;
  tick->DeadWoodTick(TimeContainer::Stack("DEADWOOD_TICK", 0.1f, 2));
  // One step of 0.1 seconds is 6 frames, which brings the tilt to its peak of 20. The next step
  // swings it back.
  Frames(6);
  EXPECT_NEAR(tick->transform()->localEulerAngles().z, 20.0f, 0.5f);
  Frames(10);
  const float z = tick->transform()->localEulerAngles().z;
  EXPECT_TRUE(z < 0.01f || z > 359.99f) << z;
}

TEST_F(GinCardTest, ClearForgetsTheCardAndItsMarks) {
  gintest::Hand h("4D 5D 6D");
  GinCard* card = MakeCard("JS");
  // Three cards are already held, so this one lands at position 3, counted from zero, and has a
  // hand for Clear to drop.
  h.hand->AppendCard(card);
  card->SetHandCardSortingOrderByIndex();
  EXPECT_EQ(card->spr->sortingOrder, 15);  // position 3 x 5
  card->col->SetEnabled(true);
  // Every mark is set first, so that the checks after Clear cannot pass on values the card started
  // with.
  card->grouped = card->selected = card->deadwoodEffing = true;
  card->SetGroupCard(E_GROUP::RUNS);
  card->recType = Gin::E_REC_TYPE::_REC_DECK;
  card->Clear();
  EXPECT_EQ(card->hand, nullptr);
  EXPECT_EQ(card->info.nNO, 0);
  EXPECT_TRUE(card->CheckBackImage());
  EXPECT_FALSE(card->col->enabled());
  EXPECT_FALSE(card->grouped || card->selected || card->deadwoodEffing);
  EXPECT_EQ(card->groupType, E_GROUP::NONE);
  EXPECT_EQ(card->recType, Gin::E_REC_TYPE::_REC_NONE);
  EXPECT_FALSE(card->effSpine->gameObject()->activeSelf());
  EXPECT_EQ(card->spr->shadowCastingMode, platform::ShadowCastingMode::On);
}

}  // namespace

namespace {

// Adds nothing to the engine fixture, as the fade needs no card faces.
class GinFadeTest : public testsupport::EngineTest {};

TEST_F(GinFadeTest, TheFadeTakesItsColourAndCatchesTouchesOnlyWhileShown) {
  auto* go = platform::GameObject::Create("GinFade");
  auto* fade = go->AddComponent<GinFade>();
  fade->fade = platform::GameObject::Create("Fade", go)->AddComponent<platform::Image>();
  fade->fade->color = platform::Color::clear();
  Frames(1);
  EXPECT_FALSE(fade->fade->raycastTarget);
  // Half a second is 30 frames, so after 15 the alpha is half of 0.6. The 30 frames run later go
  // past the end, where the target must hold.
  fade->Fade(false, 0.0f, 0.6f, TimeContainer("Fade", 0.5f, false));
  Frames(15);  // half way
  EXPECT_NEAR(fade->fade->color.a, 0.3f, 0.03f);
  EXPECT_EQ(fade->fade->color.r, 0.0f);  // black
  EXPECT_TRUE(fade->fade->raycastTarget);
  Frames(30);
  EXPECT_NEAR(fade->fade->color.a, 0.6f, 1e-4f);
  // The fade back takes 6 frames and 12 are run. The alpha must then be exactly 0, and touches are
  // let through again.
  fade->Fade(false, 0.6f, 0.0f, TimeContainer("Fade", 0.1f, false));
  Frames(12);
  EXPECT_EQ(fade->fade->color.a, 0.0f);
  EXPECT_FALSE(fade->fade->raycastTarget);  // the table takes touches again
}

}  // namespace
