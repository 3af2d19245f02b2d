/*
 * Pushes lines through the static PushMessage and checks, frame by frame, how the one ticker in
 * the scene moves, looks and empties its queue. The fixture builds the ticker by hand with its
 * background, label, photo and quest marks, resting at y 10. A line settles for 6 frames, slides
 * down in 18, stays for its own hold time and slides up in 18; the frame counts in the tests are
 * built from these phases. A line's type number picks the look, and a replaced photo loader lets a
 * test decide when a picture arrives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/services/Png.h"
#include "shell/scene/ShellLinks.h"
#include "shell/ticker/MessageScroll.h"
#include "core/DBManager.h"
#include "platform/ui/Layout.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {
class TickerTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MessageScroll::ResetForTests();
    ShellLinks::ResetForTests();
    auto* canvas = MakeCanvas();
    auto* go = GameObject::Create("Ticker", canvas->gameObject());
    rect = go->AddComponent<RectTransform>();
    rect->SetAnchoredPosition(Vector2(0, 10));
    ticker = go->AddComponent<MessageScroll>();
    back = go->AddComponent<Image>();
    // The background takes taps only while a line is held, so the tests use this flag to see where
    // a hold begins and ends.
    back->raycastTarget = false;
    ticker->back = back;
    auto* label = GameObject::Create("Text", go);
    label->AddComponent<RectTransform>()->SetSizeDelta(Vector2(400, 30));
    ticker->l_Text = label->AddComponent<RichTextLabel>();
    ticker->userPicture = GameObject::Create("Photo", go);
    ticker->userPicture->AddComponent<RectTransform>();
    ticker->userPic = ticker->userPicture->AddComponent<RawImage>();
    auto mark = [&](const char* name) {
      auto* m = GameObject::Create(name, go);
      auto* r = m->AddComponent<RectTransform>();
      r->SetSizeDelta(Vector2(40, 40));
      return r;
    };
    ticker->questDayMark = mark("Day");
    ticker->questSpecialMark = mark("Special");
    ticker->maxTextPreferedWidth = 300;
    Frames(1);  // Start takes the label's rest position
  }
  void TearDown() override {
    UiTest::TearDown();
    MessageScroll::ResetForTests();
    ShellLinks::ResetForTests();
  }
  float Y() const { return rect->anchoredPosition().y; }
  // Frames until the ticker rests at its upper position again.
  int UntilIdle() { return FramesUntil([&] { return !ticker->m_isPlaying; }); }

  RectTransform* rect = nullptr;
  MessageScroll* ticker = nullptr;
  Image* back = nullptr;
};
}  // namespace

TEST_F(TickerTest, NormalLineSettlesSlidesHoldsAndReturns) {
  // The arguments are the text, the hold in seconds, whether the line may be skipped, and the
  // type.
  MessageScroll::PushMessage("hello", 1.0f, false, 0);
  MessageScroll::PushMessage("second", 1.0f, false, 0);
  EXPECT_TRUE(ticker->m_isPlaying);
  Frames(6);  // 0.1 s settling
  EXPECT_FLOAT_EQ(Y(), 10);
  // The slide ends at minus this distance, not that far below the rest position: a text 30 high
  // goes from 10 to -50, not to -40.
  float d = ticker->l_Text->preferredHeight() + 20;
  Frames(18);  // the 0.3 s slide down
  EXPECT_NEAR(Y(), -d, 1e-3);
  EXPECT_TRUE(back->raycastTarget);
  int held = FramesUntil([&] { return !back->raycastTarget; });
  EXPECT_NEAR(held, 60, 1);  // the line's 1 s
  int up = FramesUntil([&] { return std::abs(Y() - 10) < 1e-3; });
  EXPECT_NEAR(up, 18, 1);
  EXPECT_EQ(ticker->l_Text->text, "second");  // the next line right after
  UntilIdle();
  EXPECT_TRUE(ticker->m_msgQueue.empty());
}

TEST_F(TickerTest, SkippableLineIsDroppedUntilTheTickerIsIdle) {
  MessageScroll::PushMessage("a", 0, false, 0);
  // With a hold of 0 the way up starts straight after the slide down, so two more frames are
  // enough.
  Frames(6 + 18 + 2);  // now sliding up
  MessageScroll::PushMessage("dropped", 2, true, 0);
  // The entry is "a" itself, which stays in the queue while it is shown.
  EXPECT_EQ(ticker->m_msgQueue.size(), 1u);
  UntilIdle();
  MessageScroll::PushMessage("kept", 2, true, 0);
  EXPECT_EQ(ticker->m_msgQueue.size(), 1u);
}

TEST_F(TickerTest, TapEndsTheHold) {
  MessageScroll::PushMessage("tap me", 10, false, 0);
  // This is 10 frames into a hold of 600, so only the tap can end it in the next frame.
  Frames(6 + 18 + 10);
  PointerEventData data;
  ticker->OnPointerClick(data);
  Frames(1);
  EXPECT_FALSE(back->raycastTarget);
  Frames(19);
  EXPECT_NEAR(Y(), 10, 1e-3);
}

TEST_F(TickerTest, LooksOfJackpotAndQuestLines) {
  std::string asked;
  std::function<void(std::shared_ptr<Texture>)> deliver;
  // The loader only notes the path and keeps the callback; the photo arrives when the test calls
  // deliver.
  ShellLinks::LoadProfilePhoto = [&](const std::string& path, std::function<void(std::shared_ptr<Texture>)> done) {
    asked = path;
    deliver = std::move(done);
  };
  MessageScroll::PushMessage("line one<br>line two<br>line three<br>four<br>five", 0, false, 1, "photo/7.png");
  Frames(6);
  EXPECT_EQ(back->sprite, ticker->spJackpot);
  EXPECT_TRUE(ticker->userPicture->activeSelf());
  EXPECT_EQ(asked, "photo/7.png");
  float h = ticker->l_Text->preferredHeight();
  ASSERT_GT(h + 20, 100);  // a tall text
  // A text taller than the fixed distance of 100 is moved down by half the excess: h = 110 gives
  // (100 - 130) / 2 = -15.
  EXPECT_NEAR(ticker->l_Text->transform()->localPosition().y, (100 - (h + 20)) / 2, 1e-3);
  Frames(18);
  EXPECT_NEAR(Y(), -100, 1e-3);  // the fixed distance
  auto tex = std::make_shared<Texture>();
  deliver(tex);
  EXPECT_EQ(ticker->userPic->texture, tex);
  UntilIdle();

  struct Case {
    int type;
    bool day, special;
  };
  for (Case c : {Case{22, false, true}, Case{23, true, true}, Case{21, true, false}}) {
    SCOPED_TRACE(c.type);
    MessageScroll::PushMessage("quest", 0, false, c.type);
    Frames(6);
    EXPECT_EQ(back->sprite, ticker->spQuest);
    EXPECT_FALSE(ticker->userPicture->activeSelf());
    EXPECT_EQ(ticker->questDayMark->gameObject()->activeSelf(), c.day);
    EXPECT_EQ(ticker->questSpecialMark->gameObject()->activeSelf(), c.special);
    UntilIdle();
  }
  // Type 20 takes the quest background but does not touch the marks, so the day mark left by type
  // 21, the last case above, is still on.
  MessageScroll::PushMessage("keeps", 0, false, 20);
  Frames(6);
  EXPECT_EQ(back->sprite, ticker->spQuest);
  EXPECT_TRUE(ticker->questDayMark->gameObject()->activeSelf());
  UntilIdle();
  MessageScroll::PushMessage("plain", 0, false, 0);
  Frames(6);
  EXPECT_EQ(back->sprite, ticker->spNormal);
  EXPECT_FALSE(ticker->questDayMark->gameObject()->activeSelf());
}

TEST_F(TickerTest, InactiveTickerKeepsItsQueue) {
  ticker->gameObject()->SetActive(false);
  // Pushing to an inactive ticker only queues the line; becoming active starts it.
  MessageScroll::PushMessage("later", 1, false, 0);
  EXPECT_FALSE(ticker->m_isPlaying);
  ticker->gameObject()->SetActive(true);
  EXPECT_TRUE(ticker->m_isPlaying);
  UntilIdle();
  EXPECT_TRUE(ticker->m_msgQueue.empty());
}

namespace {

// The jackpot look shows the default avatar until the photo arrives, and again
// when it fails.
TEST_F(TickerTest, JackpotPhotoFallsBackToTheDefaultAvatar) {
  auto* db = GameObject::Create("DB")->AddComponent<DBManager>();
  db->maleSprites = {"Avatar_M_01"};
  std::function<void(std::shared_ptr<Texture>)> deliver;
  ShellLinks::LoadProfilePhoto = [&](const std::string&, std::function<void(std::shared_ptr<Texture>)> done) {
    deliver = std::move(done);
  };
  MessageScroll::PushMessage("jackpot", 0, false, 1, "photo/7.png");
  Frames(6);
  ASSERT_NE(ticker->userPic->texture, nullptr);
  EXPECT_EQ(ticker->userPic->texture->name, "Avatar_M_01");
  auto photo = std::make_shared<Texture>();
  deliver(photo);
  EXPECT_EQ(ticker->userPic->texture, photo);
  UntilIdle();
  MessageScroll::PushMessage("jackpot", 0, false, 1, "photo/8.png");
  Frames(6);
  // A null texture stands for a failed load and brings back the default rather than leaving the
  // picture empty.
  deliver(nullptr);  // the photo could not be loaded
  ASSERT_NE(ticker->userPic->texture, nullptr);
  EXPECT_EQ(ticker->userPic->texture->name, "Avatar_M_01");
}

// The quest marks are placed by the day mark's preferred width, not its rect.
TEST_F(TickerTest, QuestMarksArePlacedByTheDayMarksPreferredWidth) {
  auto* element = ticker->questDayMark->gameObject()->AddComponent<LayoutElement>();
  element->preferredWidth = 64;  // its rect stays 40 wide
  MessageScroll::PushMessage("quest", 0, false, 21);
  Frames(6);
  // The width is capped at 300. With wq = 100 the marks stand at -(100 + 64) / 2 = -82; the rect's
  // 40 would give -70.
  const float wq = std::clamp(ticker->l_Text->preferredWidth(), 0.0f, ticker->maxTextPreferedWidth);
  EXPECT_NEAR(ticker->questDayMark->localPosition().x, -(wq + 64) / 2, 1e-3);
  EXPECT_NEAR(ticker->questSpecialMark->localPosition().x, -(wq + 64) / 2, 1e-3);
}

// A slide-down curve that overshoots is clamped, as the anchored-position
// tween clamps it: the banner never passes its ends.
TEST_F(TickerTest, AnOvershootingCurveNeverCarriesTheBannerPastItsEnds) {
  // The curve peaks at 1.6 at half time. Unclamped, a slide from 10 to -50 would reach 10 - 1.6 *
  // 60 = -86.
  ticker->downCurve = std::make_shared<AnimationCurve>(
      std::vector<Keyframe>{Keyframe(0, 0), Keyframe(0.5f, 1.6f), Keyframe(1, 1)});
  MessageScroll::PushMessage("line", 1, false, 0);
  const float d = ticker->l_Text->preferredHeight() + 20;
  float lowest = 10;
  // Forty frames cover the 6 of settling, the 18 of the slide and part of the 60 of the hold.
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    lowest = std::min(lowest, Y());
  }
  EXPECT_GE(lowest, -d - 1e-3);
  EXPECT_NEAR(lowest, -d, 1e-3);
}

}  // namespace
