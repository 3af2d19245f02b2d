/*
 * Checks how PopupManager orders opens and closes, and how its dim layer follows the stack. An
 * open that arrives while another popup is still scaling in waits in a queue, so tests usually
 * step frames until the manager is no longer busy before they look at the stack. StackIds lists
 * the popups from bottom to top. Close actions count or flag what has finished.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "tests/shell/popup/PopupFixture.h"

using namespace platform;
using namespace popuptest;
using testsupport::kFrame;

TEST_F(PopupTest, OpensInOneFrameAreSerializedBehindTheScaleIn) {
  pm->Open("A", 1);
  pm->Open("B", 2);
  EXPECT_TRUE(pm->IsOpen("A"));   // made at once: nothing else was opening
  EXPECT_FALSE(pm->IsOpen("B"));  // queued behind A's scale-in
  EXPECT_TRUE(pm->IsOpenOrQueued("B"));
  ASSERT_EQ(pm->ActiveCount(), 1);
  EXPECT_EQ(pm->ActiveTopName(), "A");
  GameObject* a = pm->FindPopup("A");
  EXPECT_NEAR(a->transform()->localScale().x, 0.7f, 1e-5);
  Frames(5);  // 5/60 s: still scaling
  EXPECT_EQ(pm->ActiveCount(), 1);
  // Seven frames in total, 0.117 s: A has reached full size and B has been taken from the queue.
  Frames(2);
  ASSERT_EQ(pm->ActiveCount(), 2);
  EXPECT_FLOAT_EQ(a->transform()->localScale().x, 1.0f);
  EXPECT_EQ(pm->ActiveTopName(), "B");
  FramesUntil([&] { return !pm->busy(); });
  // Dim layer directly under the top popup.
  EXPECT_EQ(SiblingOf(a), 0);
  EXPECT_EQ(FadeIndex(), 1);
  EXPECT_EQ(SiblingOf(pm->FindPopup("B")), 2);
}

TEST_F(PopupTest, NewPopupIsNotOnTheStackWhileItInitializes) {
  pm->Open("A", 7);
  Probe* p = ProbeOf("A");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->inits, std::vector<int>{7});
  // Initialize sees a count of 0 and its own id as not open, because the popup joins the stack
  // only afterwards.
  EXPECT_EQ(p->stackCountAtInit, 0);
  EXPECT_FALSE(p->openAtInit);
  // A panel that sends to itself right after its open reaches it.
  pm->SendToPopup("A", "Refresh", 3);
  EXPECT_EQ(p->refreshed, std::vector<int>{3});
}

TEST_F(PopupTest, UniquePopupIsReinitializedAndNonUniqueStacksCopies) {
  pm->Open("U", 1);
  pm->Open("A", 1);
  pm->Open("U", 2);
  FramesUntil([&] { return !pm->busy(); });
  // The second open of U initializes the existing popup again and leaves it at the bottom; it is
  // not raised above A.
  EXPECT_EQ(pm->StackIds(), (std::vector<std::string>{"U", "A"}));
  EXPECT_EQ(ProbeOf("U")->inits, (std::vector<int>{1, 2}));

  pm->Open("A", 3);
  FramesUntil([&] { return !pm->busy(); });
  EXPECT_EQ(pm->StackIds(), (std::vector<std::string>{"U", "A", "A"}));
  pm->SendToPopup("A", "Refresh", 9);
  EXPECT_EQ(ProbeOf("A")->inits, std::vector<int>{1});  // the lower copy
  EXPECT_EQ(ProbeOf("A")->refreshed, std::vector<int>{9});
}

TEST_F(PopupTest, CloseByIdMatchesSubstringFromTheBottomOthersWholeIds) {
  pm->Open("GuildPointShopDetail", 0);
  pm->Open("Shop", 0);
  FramesUntil([&] { return !pm->busy(); });
  EXPECT_FALSE(pm->IsOpen("Guild"));
  pm->SendToPopup("Guild", "Refresh", 1);  // whole ids only: lost
  EXPECT_TRUE(ProbeOf("GuildPointShopDetail")->refreshed.empty());
  bool closed = false;
  // "Shop" is part of "GuildPointShopDetail", which lies lower, so that one closes and the popup
  // with the exact id stays.
  pm->Close("Shop", [&] { closed = true; });
  EXPECT_TRUE(closed);  // finishes within the call
  EXPECT_EQ(pm->StackIds(), std::vector<std::string>{"Shop"});
  // A close that matches no popup drops its action instead of calling it.
  bool never = false;
  pm->Close("Nothing", [&] { never = true; });
  EXPECT_FALSE(never);
  EXPECT_TRUE(pm->CheckShopOpened());
}

TEST_F(PopupTest, SendToClosedPopupIsLost) {
  pm->Open("A", 0);
  FramesUntil([&] { return !pm->busy(); });
  Probe* p = ProbeOf("A");
  pm->Close("A");
  pm->SendToPopup("A", "Refresh", 4);
  EXPECT_TRUE(p->refreshed.empty());
  // An empty stack gives the name "nothing", not an empty string.
  EXPECT_EQ(pm->ActiveTopName(), "nothing");
}

TEST_F(PopupTest, CloseDuringScaleInWaitsForTheOpens) {
  pm->Open("A", 0);
  pm->Open("B", 0);
  bool closed = false;
  pm->Close("", [&] { closed = true; });  // A is the top now, scaling in
  EXPECT_FALSE(closed);
  FramesUntil([&] { return closed; });
  // The popup to close is fixed when Close is called. If it were picked once the opens are done, B
  // would go and A would stay.
  EXPECT_EQ(pm->StackIds(), std::vector<std::string>{"B"});
}

TEST_F(PopupTest, DimLayerFollowsTheTopPopup) {
  pm->Open("A", 0, true);
  pm->Open("B", 0, false);
  FramesUntil([&] { return !pm->busy(); });
  Frames(30);
  EXPECT_NEAR(FadeImage()->color.a, 0.75f, 1e-3);
  EXPECT_TRUE(FadeImage()->raycastTarget);
  pm->BackSeqClose();  // B is not closable
  // The back action leaves a popup opened as not closable in place, while the plain Close below
  // still removes it.
  EXPECT_EQ(pm->ActiveCount(), 2);
  pm->Close();
  EXPECT_EQ(pm->StackIds(), std::vector<std::string>{"A"});
  EXPECT_EQ(FadeIndex(), 0);
  pm->BackSeqClose();
  EXPECT_EQ(pm->ActiveCount(), 0);
  // Input gets through as soon as the last popup closes; the picture itself needs up to 0.33 s
  // more to fade out.
  EXPECT_FALSE(FadeImage()->raycastTarget);
  Frames(20);  // 0.33 s
  EXPECT_NEAR(FadeImage()->color.a, 0.0f, 1e-3);
}

TEST_F(PopupTest, ClosingTheOnlyPopupIntoAnotherKeepsTheDimLayerUnderTheNewOne) {
  // The close action of the last popup opens the next one: the stack is never
  // left empty, so the dim layer ends shown under the new popup.
  struct Case {
    // The next popup can be opened from the action given to Open or from the one given to Close,
    // and both must end the same way.
    const char* name;
    std::function<void(std::function<void()>)> close;
  };
  std::vector<Case> cases = {
      {"order's close action",
       [&](std::function<void()> open) {
         pm->Open("A", 0, true, std::move(open));
         FramesUntil([&] { return !pm->busy(); });
         pm->Close();
       }},
      {"close call's action",
       [&](std::function<void()> open) {
         pm->Open("A", 0, true);
         FramesUntil([&] { return !pm->busy(); });
         pm->Close("", std::move(open));
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.close([&] { pm->Open("B", 0, false); });
    FramesUntil([&] { return !pm->busy(); });
    // Half a second is longer than the fade-out takes, so a fade-out wrongly left running would
    // show in the alpha below.
    Frames(30);
    EXPECT_EQ(pm->StackIds(), std::vector<std::string>{"B"});
    EXPECT_NEAR(FadeImage()->color.a, 0.75f, 1e-3);
    EXPECT_TRUE(FadeImage()->raycastTarget);
    // Empties the stack again, since the next case runs on the same manager.
    pm->Close();
    Frames(30);
    EXPECT_NEAR(FadeImage()->color.a, 0.0f, 1e-3);
  }
}

TEST_F(PopupTest, AllCloseWithFlyingTopClosesEachOnce) {
  // Registers C again, now with a close position, so the popup on top has a place to fly to when
  // it closes.
  auto* target = GameObject::Create("Target", canvas->gameObject())->AddComponent<RectTransform>();
  PopupInfo fly;
  fly.name = "C";
  fly.popupTemplate = Template("C", [](Transform* parent) {
    auto* o = GameObject::Create("C", parent);
    o->AddComponent<RectTransform>();
    o->AddComponent<Probe>();
    return o;
  });
  fly.closePos = target;
  PopupRegistry::Register(fly);
  int closes = 0;
  pm->Open("A", 0, false, [&] { ++closes; });
  pm->Open("B", 0, false, [&] { ++closes; });
  pm->Open("C", 0, false, [&] { ++closes; });
  FramesUntil([&] { return !pm->busy(); });
  pm->AllClose();
  pm->AllClose();  // a second call finds the same popups and closes none twice
  EXPECT_EQ(pm->ActiveCount(), 3);
  // After 0.1 s the three popups are still on the stack; the close actions are counted only once
  // it is empty.
  Frames(6);
  EXPECT_EQ(pm->ActiveCount(), 3);
  FramesUntil([&] { return pm->ActiveCount() == 0; });
  EXPECT_EQ(closes, 3);
}

TEST_F(PopupTest, CloseAllPopupClosesAfterTwoTenths) {
  pm->Open("A", 0);
  pm->Open("B", 0);
  FramesUntil([&] { return !pm->busy(); });
  pm->CloseAllPopup();
  // 11 frames are 0.183 s and 13 are 0.217 s, on either side of the 0.2 s delay.
  Frames(11);
  EXPECT_EQ(pm->ActiveCount(), 2);
  Frames(2);
  EXPECT_EQ(pm->ActiveCount(), 0);
}

TEST_F(PopupTest, UnregisteredIdIsReportedAndTheQueueGoesOn) {
  pm->Open("Missing", 0);
  pm->Open("A", 0);
  FramesUntil([&] { return !pm->busy(); });
  EXPECT_EQ(pm->StackIds(), std::vector<std::string>{"A"});
  // The unknown id leaves a developer error in the log and does not hold up the open of A behind
  // it.
  EXPECT_FALSE(Log::DeveloperErrors().empty());
}
