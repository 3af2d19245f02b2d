// The Domino99 table drawn as the own player sees it with a hand: the own
// bones face up on the own pad, the pair labels beside them.

#include <gtest/gtest.h>

#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Score.h"
#include "platform/engine/Log.h"
#include "platform/render/Renderer.h"
#include "tests/games/domino99/Domino99Fixture.h"

namespace {

using namespace Domino99;

// Deals a hand to the own seat, draws the table before and after, and checks the drawing and the
// pair values. The seat must be in the own pad before the bones are added and the hand is
// evaluated.
class Domino99SceneDrawTest : public d99test::Domino99TableTest {};

TEST_F(Domino99SceneDrawTest, TheOwnHandDrawsFaceUpOnItsPad) {
  BuildDomino99(1, 0, 1500, 150);
  GameUtils::st_maxPlayer = 7;
  GameUtils::st_mySerial = 0;
  platform::render::SceneRenderer renderer;
  const auto before = renderer.Render();
  // Copied now, because the second render replaces the counts.
  const int quadsBefore = renderer.stats().quads;

  GamePlayerInitData data;
  data.nick = "me";
  data.serial = 0;
  data.have = 125000;
  data.roomIdx = 0;
  auto* view = ResourcePool::Pop<GamePlayer>(data);
  auto* me = view->gameObject()->GetComponent<Domino99_Player>();
  ResourceContainer::Get<Domino99_PlayerPad>("MyPlayerPad")->SetPad(me);
  Domino99_PlayerPos* pos = Domino99_PlayerPos::At(0);
  const stBONE bones[] = {d99test::Bone(1, 2), d99test::Bone(3, 3), d99test::Bone(0, 5), d99test::Bone(4, 6)};
  std::vector<Domino99_Card*> hand;
  for (std::size_t i = 0; i < 4; ++i) {
    Domino99_Card* card = PopBone(bones[i].nFIRST, bones[i].nSECOND);
    card->render->color = platform::Color::white();
    card->transform()->SetPosition(pos->bonePos[i]->position());
    card->Open(true);
    hand.push_back(card);
  }
  me->AddCard(hand);
  me->SetJokbo(JOKBO::NONE, pos, false, false);
  // Lets the new bones and labels settle before they are drawn.
  Frames(2);
  const auto after = renderer.Render();
  EXPECT_TRUE(platform::render::WritePng(after, ::testing::TempDir() + "/domino99-hand.png"));
  // At least one quad for each bone; the labels may add more.
  EXPECT_GE(renderer.stats().quads, quadsBefore + 4);
  // Only the last digit of the sum counts: 1+2+3+3 is 9.
  EXPECT_EQ(me->score1->value, 9);  // 1-2 and 3-3
  // 0+5+4+6 is 15, which leaves 5.
  EXPECT_EQ(me->score2->value, 5);  // 0-5 and 4-6
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty()) << testing::PrintToString(platform::Log::DeveloperErrors());
}

}  // namespace
