// The dice table's own seat view, and the seat marker of converted entities.

#include <gtest/gtest.h>

#include "games/animaldice/ADGamePlayer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/ui/UiBuild.h"
#include "table/GamePlayer.h"
#include "table/TableSupport.h"
#include "tests/games/animaldice/AnimalDiceFixture.h"

namespace {

// Runs a hand-built ADGamePlayer beside a started dice table with four seated players. The set-up
// wires a view of its own with labels, photo and chat balloon, and Pop loads it with the data of a
// chosen position, so the same view can stand at the own seat or at another. The tests then call
// one operation, let enough frames pass for its tween, and read back text, colour, alpha or the
// request sent. The last test works without a table and only converts a tagged object into an
// entity template.
class DiceGamePlayerTest : public dicetest::AnimalDiceTest {
 protected:
  // The base set-up resets the world and installs the wiring, so it has to run first. The chairs
  // are sent as a room message and therefore need the built table.
  void SetUp() override {
    AnimalDiceTest::SetUp();
    BuildDice(0);
    Seat(Chairs(4, 0));
    // The scope lasts to the end of this method, so the view's labels, photo and balloon are
    // assigned before it closes.
    platform::BuildScope scope;
    platform::GameObject* root = ui::Node("ADGamePlayer", nullptr, ui::At(0.5f, 0.5f, 0, 0, 100, 100));
    view = root->AddComponent<ADGamePlayer>();
    view->lbNickname = ui::TextNode("Nick", root, ui::Fill(), 20);
    view->lbHave = ui::TextNode("Have", root, ui::Fill(), 20);
    view->lbGab = ui::TextNode("Gap", root, ui::Fill(), 20);
    view->userPhoto = ui::Node("Photo", root, ui::Fill())->AddComponent<platform::RawImage>();
    view->chatBalloon = ui::ImageNode("Balloon", root, ui::At(0.5f, 1, 0, 0, 200, 40), "chat_balloon");
    view->chat = ui::TextNode("Chat", view->chatBalloon->gameObject(), ui::Fill(), 12);
  }
  // Serial and room index both equal the position. Chairs(4, 0) makes serial 0 the own player, so
  // position 0 is the own seat and position 2 another one.
  void Pop(int position, std::int64_t have, std::int64_t gap) {
    GamePlayerInitData data;
    data.nick = "p" + std::to_string(position);
    data.serial = position;
    data.roomIdx = position;
    data.have = have;
    data.gab = gap;
    view->OnPop(data);
  }
  ADGamePlayer* view = nullptr;
};

TEST_F(DiceGamePlayerTest, GapsColourAndCountExceptAtTheOwnSeat) {
  struct Case {
    int position;
    bool nameMode;
    std::int64_t gap;
    // What Gap() must return afterwards: at the own seat that is still the 7 loaded by Pop, not
    // the 500 passed in.
    std::int64_t stored;
    float red, green;  // the label's colour once its tween ended
  };
  const Case cases[] = {
      {0, true, 500, 7, 1, 1},    // the own seat ignores gaps
      {2, true, 0, 0, 1, 1},      // 0: white at once
      {2, true, -300, -300, 1, 0},
      {2, false, 1500, 1500, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position << " " << c.gap);
    Pop(c.position, 1000, 7);
    // The tint of the row before would otherwise remain; the red left by -300 could hide a missing
    // colour change.
    view->lbGab->color = platform::Color::white();
    view->isName = c.nameMode;
    view->SetGap(c.gap);
    Frames(30);
    EXPECT_EQ(view->Gap(), c.stored);
    EXPECT_FLOAT_EQ(view->lbGab->color.r, c.red);
    EXPECT_FLOAT_EQ(view->lbGab->color.g, c.green);
    if (c.position != 0) {
      EXPECT_EQ(view->lbGab->text, table::ShortMoney(c.gap, true, false));
    }
  }
  // Money counts to its new value over the table's tween time.
  view->SetHave(4000);
  Frames(30);
  EXPECT_EQ(view->lbHave->text, table::ShortMoney(4000, false, false));
}

// The same call takes two paths: at position 2 it sends a user info request with a click sound, at
// position 0 it swaps the labels.
TEST_F(DiceGamePlayerTest, ATapAtAnotherSeatAsksForTheProfileAndTheOwnSeatCrossFades) {
  Pop(2, 1000, 0);
  view->SwitchNameAndGap();
  ASSERT_TRUE(WaitRequests(1));
  EXPECT_EQ(Requests().back().id, static_cast<std::int32_t>(COMMON_ID_PK::S_ID_REQ_USERINFO));
  EXPECT_EQ(Plays("E_CLICK"), 1);

  Pop(0, 1000, 0);
  // The starting alphas are the reverse of the expected ones, so the fade itself has to bring both
  // labels to their end values.
  view->lbNickname->SetAlpha(1);
  view->lbGab->SetAlpha(0);
  view->SwitchNameAndGap();
  view->SwitchNameAndGap();  // ignored while the first runs
  Frames(30);
  EXPECT_FALSE(view->isName);
  EXPECT_FLOAT_EQ(view->lbNickname->color.a, 0);
  EXPECT_FLOAT_EQ(view->lbGab->color.a, 1);
}

TEST_F(DiceGamePlayerTest, ALongChatLineIsCutToFortySevenCharactersAndTheBalloonHides) {
  // 51 characters become 47 plus three dots, 50 in all.
  view->Chat(std::string(51, 'a'));
  Frames(3);
  EXPECT_EQ(view->chat->text, std::string(47, 'a') + "...");
  EXPECT_TRUE(view->chatBalloon->gameObject()->activeSelf());
  Frames(200);
  EXPECT_FALSE(view->chatBalloon->gameObject()->activeSelf());
}

// There is no fixture here, so the engine is reset by hand before and after, leaving no object to
// later tests.
TEST(AnimalDicePlayerTag, AConvertedObjectCarriesItsSeat) {
  platform::Engine::Reset();
  platform::GameObject* go = platform::GameObject::Create("Tagged");
  go->AddComponent<ADPlayerTagAuthoring>()->playerIndex = 7;
  platform::EntityTemplate t = platform::EntityTemplate::FromGameObject(*go);
  ASSERT_NE(t.Get<ADPlayerTag>(), nullptr);
  EXPECT_EQ(t.Get<ADPlayerTag>()->playerIndex, 7);
  platform::Engine::Reset();
}

}  // namespace
