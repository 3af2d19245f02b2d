#include <gtest/gtest.h>

#include <cmath>

#include "platform/services/Png.h"
#include "shell/scene/ShellLinks.h"
#include "shell/ticker/MessageScroll.h"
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
  MessageScroll::PushMessage("hello", 1.0f, false, 0);
  MessageScroll::PushMessage("second", 1.0f, false, 0);
  EXPECT_TRUE(ticker->m_isPlaying);
  Frames(6);  // 0.1 s settling
  EXPECT_FLOAT_EQ(Y(), 10);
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
  Frames(6 + 18 + 2);  // now sliding up
  MessageScroll::PushMessage("dropped", 2, true, 0);
  EXPECT_EQ(ticker->m_msgQueue.size(), 1u);
  UntilIdle();
  MessageScroll::PushMessage("kept", 2, true, 0);
  EXPECT_EQ(ticker->m_msgQueue.size(), 1u);
}

TEST_F(TickerTest, TapEndsTheHold) {
  MessageScroll::PushMessage("tap me", 10, false, 0);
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
  MessageScroll::PushMessage("later", 1, false, 0);
  EXPECT_FALSE(ticker->m_isPlaying);
  ticker->gameObject()->SetActive(true);
  EXPECT_TRUE(ticker->m_isPlaying);
  UntilIdle();
  EXPECT_TRUE(ticker->m_msgQueue.empty());
}
