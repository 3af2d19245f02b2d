// New-item badges: counters by key and the badges that show them.

#include <gtest/gtest.h>

#include "platform/ui/Input.h"
#include "platform/ui/RichText.h"
#include "shell/badges/NewManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace platform;

// Drives a badge counter through NewManager's static calls and checks what the badges then show. A
// test builds a manager with a fixed key list, adds badges bound to a key, and runs a frame so
// that they start before counts are set. Counts and the badge list are static, so ResetForTests
// runs both before and after a test to keep one test's keys out of the next.
class NewManagerTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    NewManager::ResetForTests();
  }
  void TearDown() override {
    NewManager::ResetForTests();
    EngineTest::TearDown();
  }
  NewManager* MakeManager(std::vector<NewImage*> known = {}) {
    GameObject* go = GameObject::Create("NewManager");
    BuildScope scope;
    auto* m = go->AddComponent<NewManager>();
    m->keyList = {"Gift", "Message", "Quest", "Event", "Guild"};
    for (NewImage* i : known) m->stImageList->emplace_back(i);
    return m;
  }
  NewImage* MakeBadge(const std::string& key, bool active = true) {
    GameObject* go = GameObject::Create("Badge");
    BuildScope scope;
    auto* label = GameObject::Create("Count", go)->AddComponent<RichTextLabel>();
    auto* b = go->AddComponent<NewImage>();
    b->key = key;
    b->lbText = label;
    go->SetActive(active);
    return b;
  }
};

TEST_F(NewManagerTest, CountsShowOnEveryBadgeOfTheKeyAndHideAtZero) {
  // Turned on first, so that the check after the frame proves it was switched off and not merely
  // off already.
  Input::SetMultiTouchEnabled(true);
  MakeManager();
  NewImage* a = MakeBadge("Gift");
  NewImage* b = MakeBadge("Gift");
  NewImage* other = MakeBadge("Quest");
  Frames(1);
  EXPECT_FALSE(Input::multiTouchEnabled());
  EXPECT_FALSE(a->gameObject()->activeSelf());  // count 0 at start

  NewManager::Set("Gift", 3);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_TRUE(b->gameObject()->activeSelf());
  EXPECT_EQ(a->lbText->text, "3");
  EXPECT_EQ(b->lbText->text, "3");
  EXPECT_FALSE(other->gameObject()->activeSelf());

  // A negative count is written with its sign, not clamped to zero.
  NewManager::Set("Gift", -2);
  EXPECT_EQ(a->lbText->text, "-2");
  // Called on one badge, yet both go dark, because it clears the count of the key.
  a->Clear();
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_FALSE(b->gameObject()->activeSelf());
  // Shown again after hiding: still one entry per badge.
  NewManager::Set("Gift", 1);
  // Two Gift badges and one Quest badge make 3; a badge that listed itself again on being shown
  // would raise this.
  EXPECT_EQ(NewManager::st_imageList->size(), 3u);
}

TEST_F(NewManagerTest, CountSetBeforeABadgeExistsShowsWhenItStarts) {
  MakeManager();
  Frames(1);
  NewManager::Set("Message", 7);
  NewImage* late = MakeBadge("Message");
  Frames(1);
  EXPECT_TRUE(late->gameObject()->activeSelf());
  EXPECT_EQ(late->lbText->text, "7");
}

// The badge is inactive, so it reaches the manager through the list handed to MakeManager.
TEST_F(NewManagerTest, BadgesListedFromTheStartReceiveCountsBeforeEverEnabled) {
  NewImage* known = MakeBadge("Event", false);
  MakeManager({known});
  Frames(1);
  NewManager::Set("Event", 2);
  EXPECT_TRUE(known->gameObject()->activeSelf());
  EXPECT_EQ(known->lbText->text, "2");
}

TEST_F(NewManagerTest, UnknownKeysRaiseAndChangeNothing) {
  MakeManager();
  Frames(1);
  NewImage* b = MakeBadge("Gift");
  Frames(1);
  try {
    NewManager::Set("Gifts", 1);
    // Reached only if Set returns without throwing.
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "잘못된 키. key Gifts");
  }
  EXPECT_THROW(NewManager::Subscribe("Nope", b), std::out_of_range);
  // The failed Set must not leave an entry behind for the unknown key.
  EXPECT_EQ(NewManager::st_dic.count("Gifts"), 0u);
  NewManager::Unsubscribe(b);
  NewManager::Set("Gift", 4);
  EXPECT_EQ(b->lbText->text, "0");  // no longer listed
}

TEST_F(NewManagerTest, AKeyListedTwiceFailsTheManager) {
  GameObject* go = GameObject::Create("NewManager");
  BuildScope scope;
  auto* m = go->AddComponent<NewManager>();
  m->keyList = {"Gift", "Gift"};
  EXPECT_THROW(m->Awake(), std::invalid_argument);
}

}  // namespace
