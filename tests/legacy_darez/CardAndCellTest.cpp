/*
 * Puts one cell or one card into the scene and checks what each does to its sprite, collider and
 * transform. Every test builds its object through a fixture helper, starts an animation or an
 * input reaction, then advances the engine with Frames, because the animations progress a step per
 * frame. Expected sizes, colours and places are therefore tied to exact frame counts. Calls within
 * a test build on one another: the font, depth, size or saved place set earlier decides later
 * results.
 */
#include <gtest/gtest.h>

#include "legacy_darez/view/GameCellNum.h"
#include "legacy_darez/view/cCard.h"
#include "tests/support/EngineFixture.h"

using platform::GameObject;
using platform::Vector3;

namespace {

class CardAndCellTest : public testsupport::EngineTest {
 protected:
  cCard* NewCard(Vector3 at = {100, 50, 0}) {
    auto* go = GameObject::Create("Card");
    go->transform()->SetLocalPosition(at);
    go->AddComponent<platform::WidgetSprite>();
    auto* box = go->AddComponent<platform::BoxCollider>();
    // Three distinct values let a test see that start-up keeps x and y of the centre and replaces
    // z with -30.
    box->center = {1, 2, 3};
    auto* card = go->AddComponent<cCard>();
    // This frame lets cCard start up; the tests read mSprite and currentCollider as soon as the
    // card is returned.
    Frames(1);
    return card;
  }
  GameCellNum* NewCell() {
    auto* go = GameObject::Create("Cell");
    go->transform()->SetLocalPosition({10, 20, 0});
    go->AddComponent<platform::WidgetSprite>();
    auto* cell = go->AddComponent<GameCellNum>();
    Frames(1);
    return cell;
  }
};

TEST_F(CardAndCellTest, CellScalesAndFadesInSteps) {
  GameCellNum* cell = NewCell();
  auto* s = cell->mSprite.get();
  EXPECT_FALSE(s->enabled());  // hidden when the scene starts
  cell->SetFrame(7);
  EXPECT_EQ(s->spriteName, "NG7");
  cell->SetAniScale(15, 4);
  cell->SetAniBlend(15, 0.4f, 1);
  // Four times the 40 by 52 glyph. The scale falls from 4 to 1 in 15 steps, 0.2 each, so the width
  // runs 160, 152, 144 and so on down to 40.
  EXPECT_EQ(s->width, 160);
  EXPECT_EQ(s->height, 208);
  EXPECT_FLOAT_EQ(s->color.a, 0.4f);
  std::vector<int> widths;
  for (int i = 0; i < 15; ++i) {
    Frames(1);
    widths.push_back(s->width);
  }
  EXPECT_EQ(widths[0], 152);  // 0.2 of 40 a step
  // After 14 steps the width is 160 - 14 * 8 = 48; a rounding error just below that would be cut
  // to 47, hence the tolerance.
  EXPECT_NEAR(widths[13], 48, 1);  // sizes are truncated
  EXPECT_EQ(widths[14], 40);
  EXPECT_EQ(s->height, 52);
  EXPECT_FLOAT_EQ(s->color.a, 1);
  EXPECT_FALSE(cell->AniProcessFlag);

  // Icons take their own size, and the scale starts from it.
  cell->SetFrame(13);
  EXPECT_EQ(s->spriteName, "i_gold");
  cell->SetAniScale(2, 2);
  EXPECT_EQ(s->width, 64);
  Frames(2);
  EXPECT_EQ(s->width, 32);
  cell->SetFrame(14);
  EXPECT_EQ(s->spriteName, "i_silver");

  cell->SetFontType(1);
  cell->SetFrame(3);
  EXPECT_EQ(s->spriteName, "NB3");
  cell->SetFontType(0);
  EXPECT_EQ(cell->mFontType, "NG");
  cell->SetFrame("NB", 12);
  EXPECT_EQ(s->spriteName, "NB12");
  // The overload with an explicit prefix changes the picture but leaves the stored frame at the 3
  // set before it.
  EXPECT_EQ(cell->GetFrame(), 3);

  // After-animation glyph; a move; a re-place only.
  cell->SetAfterAniFrame(true, 11);
  // The coordinates are the start of the move, not its goal: the cell jumps to x 30 and returns to
  // its own 10 in two steps. Glyph 11 shows once it has landed.
  cell->SetAniMove(2, 30, 20);
  EXPECT_EQ(cell->transform()->localPosition(), (Vector3{30, 20, 0}));
  Frames(1);
  EXPECT_EQ(cell->transform()->localPosition(), (Vector3{20, 20, 0}));
  Frames(1);
  EXPECT_EQ(cell->transform()->localPosition(), (Vector3{10, 20, 0}));
  EXPECT_EQ(s->spriteName, "NG11");
  cell->AutoMove(3, 99, 99);
  EXPECT_EQ(cell->transform()->localPosition(), (Vector3{10, 20, 0}));
  cell->SetDepth(4);
  cell->DirectDepth(9);
  // DirectDepth does not replace the depth remembered by SetDepth, so this returns to 4 and not 9.
  cell->RestoreDepth();
  EXPECT_EQ(s->depth, 4);
}

TEST_F(CardAndCellTest, CardFramesDepthAndSavedPlace) {
  cCard* card = NewCard();
  auto* s = card->mSprite.get();
  EXPECT_FALSE(card->currentCollider->enabled());
  EXPECT_EQ(card->currentCollider->center, (Vector3{1, 2, -30}));

  card->SetFrame(53);
  EXPECT_EQ(s->spriteName, "53");
  EXPECT_EQ(s->width, 138);
  card->SetFrame(1);
  EXPECT_EQ(s->spriteName, "1");
  // 54 is past the last valid frame and is ignored, so the face and cFrame of the previous call
  // stay. Frame 0 hides the sprite instead.
  card->SetFrame(54);
  EXPECT_EQ(s->spriteName, "1");
  EXPECT_EQ(card->cFrame, 1);
  card->SetFrame(0);
  EXPECT_FALSE(s->enabled());

  card->SetFrame(53);
  card->SetAfterAniFrame(true, 14);
  card->SetCardSprite();
  EXPECT_EQ(s->spriteName, "14");
  EXPECT_EQ(card->cFrame, 53);

  card->SetDepth(7);
  // The sprite is drawn one above the card's depth, and z moves by -0.01 per depth unit, so 7
  // gives 8 and -0.07.
  EXPECT_EQ(s->depth, 8);
  EXPECT_FLOAT_EQ(card->transform()->localPosition().z, -0.07f);

  card->AutoSRAndSetPosition(true, 5, 5, 0);
  // The place is saved by the first of these calls; this one moves the card without overwriting
  // the saved (100, 50).
  card->AutoSRAndSetPosition(true, 9, 9, 0);
  EXPECT_EQ(card->transform()->localPosition(), (Vector3{9, 9, 0}));
  card->AutoSRAndSetPosition(false, 0, 0, 0);
  EXPECT_EQ(card->GetOrgPosition(), (Vector3{100, 50, -0.07f}));  // the first saved place
  EXPECT_FALSE(card->savePosFlag);

  card->SetScale(69, 96, 1);
  EXPECT_EQ(s->width, 69);
  card->ScaleRate(0.5f, 0.5f, 1);
  // Half of 69 is 34.5, truncated to 34. ScaleRate leaves orgScaleX as SetScale set it, so rates
  // do not accumulate.
  EXPECT_EQ(s->width, 34);
  EXPECT_EQ(card->orgScaleX, 69);
  EXPECT_EQ(card->GetEdgeX(), 31);
  EXPECT_EQ(card->GetEdgeY(), 146);
  EXPECT_EQ(cCard::ToCardString(14), "Clover1");
  EXPECT_EQ(cCard::ToCardString(52), "None0");
}

TEST_F(CardAndCellTest, AMovingCardCannotBeTouchedUntilItLands) {
  cCard* card = NewCard();
  card->EnableCollider(true);
  card->SetAniMove(10, 0, 0);
  std::vector<bool> touchable;
  for (int i = 0; i < 10; ++i) {
    Frames(1);
    touchable.push_back(card->currentCollider->enabled());
  }
  EXPECT_EQ(touchable, (std::vector<bool>{false, false, false, false, false, false, false, false, false, true}));
  EXPECT_EQ(card->transform()->localPosition(), (Vector3{100, 50, 0}));

  // No move while the arranger reports the return to the foreground.
  bool exiting = true;
  // The static pointer refers to a local variable, so it must be cleared before the test returns
  // or later cards would read a dead object.
  cCard::arrangerExit = &exiting;
  card->SetAniMove(10, 0, 0);
  EXPECT_EQ(card->AniCount, 0);
  // Unlike SetAniMove, this variant starts its move even while the exit flag is set.
  card->SetAniMoveEx(4, 0, 0);
  EXPECT_EQ(card->AniCount, 4);
  cCard::arrangerExit = nullptr;
  card->AniCountSet(0);
  Frames(1);
  EXPECT_FALSE(card->AniProcessFlag);
}

TEST_F(CardAndCellTest, CardInputLooks) {
  cCard* card = NewCard();
  auto* s = card->mSprite.get();
  card->SetDepth(3);
  card->EnableCollider(true);

  card->OnClickUpToDisable();
  EXPECT_EQ(s->width, 165);  // 1.2 times 138
  EXPECT_FALSE(card->currentCollider->enabled());
  Frames(2);
  EXPECT_FLOAT_EQ(s->color.a, 0.88f);
  card->OnClickUpToEnable();
  Frames(5);
  EXPECT_FLOAT_EQ(s->color.a, 1);
  EXPECT_EQ(s->width, 138);
  EXPECT_TRUE(card->currentCollider->enabled());

  card->OnClickDragDown();
  EXPECT_EQ(s->depth, 21);
  EXPECT_FALSE(card->currentCollider->enabled());
  card->AutoMove(1, 30, -10);
  // In mode 1 the numbers are offsets from the card's place: 100 + 30.
  EXPECT_EQ(card->transform()->localPosition().x, 130);
  card->OnClickDragUp();
  Frames(5);
  EXPECT_EQ(s->depth, 4);
  EXPECT_FLOAT_EQ(s->color.a, 1);
  EXPECT_EQ(card->transform()->localPosition().x, 100);
  EXPECT_TRUE(card->currentCollider->enabled());

  card->SetTintColor(0.5f, 0.5f, 0.5f, 1);
  card->OnFocusEnter();
  EXPECT_EQ(s->width, 165);
  EXPECT_FLOAT_EQ(s->color.r, 0.5f);
  card->OnFocusLeave();
  EXPECT_EQ(s->width, 138);

  card->SetAniRotation(20, 90);
  Frames(1);
  // 90 degrees over 20 frames is 4.5 a frame, counting down from 90 to 0.
  EXPECT_NEAR(card->transform()->localEulerAngles().z, 85.5, 1e-3);
  Frames(19);
  EXPECT_NEAR(card->transform()->localEulerAngles().z, 0, 1e-3);
}

}  // namespace
