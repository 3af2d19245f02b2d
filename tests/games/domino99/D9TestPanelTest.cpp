// The developer's test panel of the developer tools on the Domino99 table
// built with them, under the test's frame clock: the slide of its buttons
// with the bounce and the disabled position, its own handler of message 114
// (3 as 0) beside the table's, and the chip area's scatter of ten coins.

#include <gtest/gtest.h>

#include <algorithm>

#include "games/domino99/devtools/D9Test.h"
#include "platform/engine/Random.h"
#include "platform/ui/Selectable.h"
#include "tests/games/domino99/Domino99Fixture.h"

namespace d99test {
namespace {

using platform::Vector3;

bool Near(Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-3f; }

class D9TestPanelTest : public Domino99TableTest {
 protected:
  // The scene as a developer-tools build builds it.
  void BuildWithPanel() {
    auto ok = std::make_shared<R_ID_INTOROOMOK>();
    ok->nSERIAL = 0;
    ok->stANTE = stINT64::FromInt64(1500);
    cGlobalInfos::SetIntoRoomInfo(ok);
    cGlobalInfos::SetGameChannel(std::make_shared<R_00_RECON_GAMECHANNEL01>());
    {
      platform::BuildScope scope;
      TableSceneParts parts = Domino99Wiring::Parts();
      BindDomino99DevTools(parts);
      TableScene::Build(parts);
    }
    MakeSound();
    Frames(2);
    panel = platform::FindObjectOfType<D9Test::D9Test_ButtonSet>(true);
    ASSERT_NE(panel, nullptr);
  }
  D9Test_BettingButton* PanelButton(int idx) {
    for (const D9Test::ButtonSetInfo& info : panel->buttonList)
      if (info.index == idx) return info.button.get();
    return nullptr;
  }
  static R_ID_BUTTONSET States(std::vector<std::pair<int, int>> states) {
    R_ID_BUTTONSET pk;
    for (const auto& [idx, state] : states) {
      stBUTTONSET b;
      b.nINDEX = idx;
      b.nSTATE = state;
      pk.lBTNS.push_back(b);
    }
    return pk;
  }

  D9Test::D9Test_ButtonSet* panel = nullptr;
};

TEST_F(D9TestPanelTest, AButtonSlidesOutToItsDisabledPositionAndBackInWithABounce) {
  struct Case {
    const char* name;
    std::optional<Vector3> sceneDisabled;
    Vector3 disabled;
  };
  const Case cases[] = {
      {"the default disabled position", std::nullopt, {5, -100, 0}},
      {"a disabled position the scene sets", Vector3{5, -40, 0}, {5, -40, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::GameObject* go = nullptr;
    {
      platform::BuildScope scope;
      go = platform::GameObject::Create("Slider");
      go->transform()->SetLocalPosition({5, 20, 0});
      go->AddComponent<D9Test_ButtonAction>();
    }
    Frames(1);
    auto* action = go->GetComponent<D9Test_ButtonAction>();
    action->disablePos = c.sceneDisabled;
    EXPECT_TRUE(Near(action->enablePos, {5, 20, 0}));

    action->SetEnable(false);
    Frames(9);  // half of 0.3 s
    const float half = go->transform()->localPosition().y;
    EXPECT_LT(half, 20);
    EXPECT_GT(half, c.disabled.y);
    Frames(10);
    EXPECT_TRUE(Near(go->transform()->localPosition(), c.disabled));

    // Back in: above the enabled position by 10 on the way, then on it, within 0.3 s.
    action->SetEnable(true);
    float highest = -1e9f;
    for (int i = 0; i < 19; ++i) {
      Frames(1);
      highest = std::max(highest, go->transform()->localPosition().y);
    }
    EXPECT_NEAR(highest, 30, 1e-3f);
    EXPECT_TRUE(Near(go->transform()->localPosition(), {5, 20, 0}));
    platform::DestroyImmediate(go);
  }
}

TEST_F(D9TestPanelTest, ThePanelsHandlerOf114ShowsThreeAsZeroAndLeavesTheTablesBarToTheTable) {
  BuildWithPanel();
  panel->Handle(States({{22, 1}, {23, 3}, {24, 2}, {40, 1}}));
  Frames(20);
  struct Row {
    int idx;
    int stored;
    bool enabled, usable;
  };
  for (const Row& r : {Row{22, 1, true, true}, Row{23, 0, false, false}, Row{24, 2, true, false}}) {
    SCOPED_TRACE(r.idx);
    EXPECT_EQ(panel->GetButtonState(r.idx), r.stored);
    D9Test_BettingButton* b = PanelButton(r.idx);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->action->isEnable, r.enabled);
    const Vector3 at = b->transform()->localPosition();
    EXPECT_TRUE(Near(at, r.enabled ? b->action->enablePos : b->action->DisablePos()));
    EXPECT_EQ(b->button->interactable(), r.usable);
  }
  EXPECT_EQ(panel->GetButtonState(40), 1) << "a number without a panel button is only stored";
  EXPECT_EQ(panel->GetButtonState(25), -1);
  // A state outside 0 to 2 leaves the button as it is.
  panel->Handle(States({{22, 7}}));
  Frames(20);
  EXPECT_TRUE(PanelButton(22)->action->isEnable);
  EXPECT_TRUE(PanelButton(22)->button->interactable());

  // Message 114 from the room goes to the table's own handler only.
  Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_BUTTONSET), States({{25, 1}}));
  Drain();
  EXPECT_EQ(Domino99::Domino99_ButtonSet::GetButtonState(25), 1);
  EXPECT_EQ(panel->GetButtonState(25), -1);
}

TEST_F(D9TestPanelTest, TheChipAreaScattersTenEnlargedCoinsBetweenItsAnchorsOverOneSecond) {
  BuildWithPanel();
  auto* area = platform::FindObjectOfType<D9Test_ChipArea>(true);
  ASSERT_NE(area, nullptr);
  const Vector3 a = area->startPos->position(), b = area->endPos->position(), from = area->transform()->position();
  float plainScale = 0;
  {
    platform::GameObject* plain = platform::Instantiate(area->coin, nullptr);
    plainScale = plain->transform()->localScale().x;
    platform::DestroyImmediate(plain);
  }
  platform::Random::InitState(7);
  area->Scatter();
  ASSERT_EQ(area->coins.size(), 10u);
  Frames(30);  // half way
  int moving = 0;
  for (auto& coin : area->coins) moving += !Near(coin->transform()->position(), from);
  EXPECT_EQ(moving, 10);
  Frames(32);
  std::vector<Vector3> ends;
  for (auto& coin : area->coins) {
    const Vector3 at = coin->transform()->position();
    EXPECT_GE(at.x, std::min(a.x, b.x));
    EXPECT_LE(at.x, std::max(a.x, b.x));
    EXPECT_GE(at.y, std::min(a.y, b.y));
    EXPECT_LE(at.y, std::max(a.y, b.y));
    EXPECT_NEAR(coin->transform()->localScale().x, plainScale * area->coinScale, 1e-3f);
    ends.push_back(at);
  }
  // Still there a frame later: the move is over.
  Frames(1);
  for (std::size_t i = 0; i < ends.size(); ++i) EXPECT_TRUE(Near(area->coins[i]->transform()->position(), ends[i]));
  EXPECT_FALSE(Near(ends[0], ends[1])) << "random points";

  // A second scatter replaces the ten.
  std::vector<platform::Ref<platform::GameObject>> first = area->coins;
  area->Scatter();
  Frames(1);
  EXPECT_EQ(area->coins.size(), 10u);
  for (auto& coin : first) EXPECT_EQ(coin.get(), nullptr);
}

}  // namespace
}  // namespace d99test
