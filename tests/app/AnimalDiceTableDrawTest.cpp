// The animal dice table as the player sees it during betting: the seated
// players (the own nick and money in the own info box), the dish, chips lying
// on the places and the chip bar; an empty chair shows nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "games/animaldice/ADChipBettingScene.h"
#include "games/animaldice/ADDish.h"
#include "games/animaldice/ADWorldView.h"
#include "table/TableScene.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "table/TableSupport.h"
#include "tests/games/animaldice/ChipFixture.h"

namespace {

using P = eADBetPlace;

class AnimalDiceTableDrawTest : public dicetest::ChipTest {
 protected:
  static platform::render::RenderStats Draw(const std::string& file) {
    platform::render::SceneRenderer renderer;
    auto picture = renderer.Render();
    EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/" + file));
    return renderer.stats();
  }
  // Seats four chairs (chair 1 empty), sends the chip values and opens betting.
  void MidRound() {
    BuildWithWorldView();
    Seat(Chairs(4, 0, {1}));
    Send(ANIMALDICE_PK::R_42_BETBTN, Buttons(dicetest::kValues));
    R_42_SHUFFLE shuffle;
    shuffle.nSTEP = 6;
    shuffle.stGAME_IDX = stINT64::FromInt64(501);
    shuffle.nANITIME = 2000;
    Send(ANIMALDICE_PK::R_42_SHUFFLE, shuffle);
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("DishShuffle"); }, 600);
    // The betting banner plays out.
    FramesUntil([] { return !Manager()->bettingOpenEndSpine->gameObject()->activeSelf(); }, 600);
    R_42_BETSTART start;
    start.nSEC = 15;
    start.stGAME_IDX = stINT64::FromInt64(501);
    Send(ANIMALDICE_PK::R_42_BETSTART, start);
    R_42_SEC sec;
    sec.nSEC = 15;
    Send(ANIMALDICE_PK::R_42_SEC, sec);
    Frames(30);
  }
  void Bets() {
    Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(0, P::_BET_ANIMAL_GE, 24, 3000, 7000)}));
    Send(ANIMALDICE_PK::R_42_BET, Broadcast({BetOf(2, P::_BET_ANIMAL_SAE, 23, 400, 600)}));
    Frames(90);  // the chips land
  }
  static std::vector<GamePlayer*> Seated() {
    return ResourcePool::GetAll<GamePlayer>([](GamePlayer* p) { return !p->Nick().empty(); });
  }
};

TEST_F(AnimalDiceTableDrawTest, TheTableMidRoundShowsSeatsDishChipsAndChipButtons) {
  MidRound();
  const auto before = Draw("animaldice-open.png");
  Bets();
  const std::size_t chips = Chips().size();
  ASSERT_EQ(chips, 4u);  // 3,000 as 2,000 + 1,000 and 400 as 200 + 200
  const auto table = Draw("animaldice-mid-round.png");
  EXPECT_GE(table.quads, before.quads + chips) << "every chip on its place is drawn";

  // The seats: three players. The own nick and money are drawn by "MyInfo"
  // and "MyID"; the others' panels carry theirs but show only the photo,
  // as this table does.
  const auto seated = Seated();
  ASSERT_EQ(seated.size(), 3u);
  for (GamePlayer* p : seated) {
    if (p->Nick() == "me") continue;
    EXPECT_EQ(p->lbNickname->text, p->Nick());
    EXPECT_FALSE(p->lbHave->text.empty()) << p->Nick();
  }
  platform::GameObject* myInfo = table::RegisteredObject("MyInfo");
  ASSERT_NE(myInfo, nullptr);
  EXPECT_EQ(myInfo->GetComponentInChildren<platform::Text>(true) != nullptr, true);
  const auto* money = table::RegisteredObject("MyMoney")->GetComponent<platform::Text>();
  EXPECT_EQ(money->text, "7.0K");
  myInfo->SetActive(false);
  EXPECT_GE(table.glyphs, Draw("animaldice-no-info.png").glyphs + money->text.size());
  myInfo->SetActive(true);

  // The dish, the chip bar and the seats each add to the picture.
  platform::GameObject* dish = table::RegisteredObject("DishParent");
  ASSERT_NE(dish, nullptr);
  dish->SetActive(false);
  EXPECT_LT(Draw("animaldice-no-dish.png").quads, table.quads);
  dish->SetActive(true);

  platform::GameObject* bar = Manager()->bettingChipButtons[0]->transform()->parent()->gameObject();
  bar->SetActive(false);
  EXPECT_LE(Draw("animaldice-no-bar.png").quads + 5, table.quads) << "five chip buttons";
  bar->SetActive(true);

  const std::size_t panels = table.quads;
  for (GamePlayer* p : seated) p->gameObject()->SetActive(false);
  EXPECT_LT(Draw("animaldice-no-seats.png").quads, panels) << "the seat panels are drawn";
}

TEST_F(AnimalDiceTableDrawTest, AnEmptyChairShowsNoSeat) {
  MidRound();
  const int empty = animaldice::PositionOf(1, "test");
  GamePlayer* view = animaldice::SeatViewAt(empty);
  EXPECT_TRUE(view == nullptr || !view->gameObject()->activeInHierarchy() || view->Nick().empty());
  for (GamePlayer* p : Seated()) EXPECT_NE(p->Nick(), "p1");
  Draw("animaldice-empty-chair.png");

  R_ID_CHAIRMOD in = Mod(255, 1, "p1");  // from no chair to chair 1
  in.stTO.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(5000);
  Send(COMMON_ID_PK::R_ID_CHAIRMOD, in);
  Frames(60);
  ASSERT_EQ(Seated().size(), 4u);
  GamePlayer* arrived = animaldice::SeatViewAt(empty);
  ASSERT_NE(arrived, nullptr);
  EXPECT_TRUE(arrived->gameObject()->activeInHierarchy());
  EXPECT_EQ(arrived->Nick(), "p1");
}

// The chip bar lies clear of the own seat's panel below it.
TEST_F(AnimalDiceTableDrawTest, TheChipBarLeavesTheOwnSeatClear) {
  MidRound();
  GamePlayer* own = nullptr;
  for (GamePlayer* p : Seated())
    if (p->Nick() == "me") own = p;
  ASSERT_NE(own, nullptr);
  ASSERT_TRUE(own->userPhoto);
  platform::Vector3 corners[4];
  own->userPhoto->GetComponent<platform::RectTransform>()->GetWorldCorners(corners);
  const platform::Rect photo = platform::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  ASSERT_GT(photo.width, 0.0f);
  for (const auto& ref : Manager()->bettingChipButtons) {
    platform::Button* button = ref.get();
    ASSERT_NE(button, nullptr);
    const platform::Vector3 at = button->transform()->position();
    // The button's tap area, 10 units square.
    const platform::Rect chip = platform::Rect::MinMaxRect(at.x - 5, at.y - 5, at.x + 5, at.y + 5);
    EXPECT_FALSE(chip.Overlaps(photo)) << button->gameObject()->name() << " covers the own seat";
  }
}

// The places tell their animals apart, the selected chip button keeps its
// value in sight, and each chip lies at its own angle.
TEST_F(AnimalDiceTableDrawTest, PlacesChipButtonsAndChipsShowWhatTheyAre) {
  MidRound();
  std::set<std::string> faces;
  for (const eADBetPlace place : animaldice::AllBetPlaces()) {
    ADBettingBoardTag* board = Manager()->GetBetBoard(place);
    ASSERT_NE(board, nullptr);
    const std::string sprite = board->bettingBoard->sprite;
    EXPECT_EQ(sprite, animaldice::BetPlaceName(place));
    faces.insert(sprite);
  }
  EXPECT_EQ(faces.size(), 21u) << "every place has a picture of its own";

  // The selected button's ring lies behind its face.
  platform::Button* selected = Manager()->bettingChipButtons[0].get();
  ASSERT_NE(selected, nullptr);
  platform::SpriteRenderer* face = nullptr;
  platform::SpriteRenderer* ring = nullptr;
  for (platform::SpriteRenderer* r : selected->gameObject()->GetComponentsInChildren<platform::SpriteRenderer>(true)) {
    platform::GameObject* mirrored = r->transform()->parent()->gameObject();
    if (mirrored == selected->gameObject()) face = r;
    else if (mirrored->name() == animaldice::kSelectedRing) ring = r;
  }
  ASSERT_TRUE(face && ring);
  EXPECT_LT(ring->sortingOrder, face->sortingOrder);
  EXPECT_GT(ring->size.x, face->size.x);

  Bets();
  auto& entities = Entities();
  std::vector<float> angles;
  for (platform::SpriteRenderer* r : platform::FindObjectsOfType<platform::SpriteRenderer>())
    if (r->gameObject()->name() == "ChipSprite" && r->gameObject()->activeInHierarchy())
      angles.push_back(r->transform()->eulerAngles().z);
  ASSERT_EQ(angles.size(), Chips().size());
  for (platform::Entity e : Chips()) {
    const float z = entities.GetComponentData<platform::Rotation>(e).Value.eulerAngles().z;
    EXPECT_TRUE(std::any_of(angles.begin(), angles.end(), [z](float a) { return std::abs(a - z) < 0.5f; }))
        << "a chip drawn at its entity's angle " << z;
  }
  std::sort(angles.begin(), angles.end());
  EXPECT_GT(angles.back() - angles.front(), 1.0f) << "the chips lie at different angles";
}

}  // namespace
