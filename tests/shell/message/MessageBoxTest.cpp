/*
 * Drives the message boxes through a PopupManager: a test shows a box, waits until the manager is
 * no longer busy, then presses, closes or destroys it and reads the shared result. That result
 * starts at wait and ends at yes or no. In the Login scene a panel already in the scene takes the
 * popup's place, and its result counts differently: -1 while asking, 0 for ok, 1 for a refusal, a
 * replaced question or a panel that goes away. Each SetUp runs its parent's first, because it
 * builds on what the parent made.
 */
#include <gtest/gtest.h>

#include "shell/text/StringTables.h"
#include "tests/shell/popup/PopupFixture.h"

using namespace platform;
using namespace popuptest;

namespace {

class Host : public Behaviour {};

class MessageBoxTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // Without this step Show finds no box to build and its result answers no, as
    // BoxWithoutRegistrationAnswersNo checks.
    RegisterMessageBoxPopups();
    host = GameObject::Create("Host")->AddComponent<Host>();
  }
  // Looks the popup up again on each call, so the pointer follows whichever box is open now. It is
  // null when none is found; a test that dereferences it has to call Settle after Show first.
  PanelMessagePopup* Box() const {
    auto* o = pm->FindPopup("MessagePopup");
    return o ? o->GetComponent<PanelMessagePopup>() : nullptr;
  }
  // Show only starts the opening, and the box reaches the manager's stack over later frames.
  void Settle() { FramesUntil([&] { return !pm->busy(); }); }
  // Owner of the coroutine with which a test awaits a result.
  Host* host = nullptr;
};

}  // namespace

TEST_F(MessageBoxTest, YesNoBoxDefaultsAndOkRunsItsActionBeforeTheAnswer) {
  bool actionSeen = false;
  bool acted = false;
  // This six-argument form makes the yes/no box, where a missing title falls back to the common
  // notice text. The five-argument form makes the ok box and shows a missing title as empty.
  auto r = MessagePopup::Show(std::nullopt, "msg", [&] { acted = true; }, nullptr, nullptr, false);
  // The lambda has parameters instead of captures: the lambda object is gone after this statement,
  // while the coroutine frame keeps its own copies of the parameters. On resuming it copies acted
  // into seen, so seen is true only if the button's action ran before the waiter went on.
  host->StartCoroutine([](MSGResultPtr r, bool* acted, bool* seen) -> Routine {
    co_await *r;
    *seen = *acted;
  }(r, &acted, &actionSeen));
  Settle();
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->textTitle->text, STM::Get("INDO_COMMON_NOTICE"));
  EXPECT_FALSE(Box()->buttonOk->activeSelf());
  EXPECT_TRUE(Box()->buttonYes->activeSelf());
  EXPECT_EQ(Box()->textYes->text, STM::Get("T_YES"));
  Box()->buttonYes->GetComponent<Button>()->Press();
  // The answer is set within Press, before any frame runs; the waiting coroutine needs the frames
  // that follow.
  EXPECT_EQ(r->answer, EAnswer::yes);
  Frames(2);
  EXPECT_TRUE(actionSeen);
  EXPECT_EQ(pm->ActiveCount(), 0);
}

TEST_F(MessageBoxTest, OkBoxWithNullTitleShowsEmptyAndBackKeepsItOpen) {
  // The last argument locks the box, so the back key below must leave it open and unanswered.
  auto r = MessagePopup::Show(std::nullopt, "m", nullptr, nullptr, true);
  Settle();
  EXPECT_EQ(Box()->textTitle->text, "");
  EXPECT_TRUE(Box()->buttonOk->activeSelf());
  Box()->OnBack();
  Frames(2);
  EXPECT_EQ(r->answer, EAnswer::wait);
  EXPECT_TRUE(pm->IsOpen("MessagePopup"));
}

TEST_F(MessageBoxTest, EveryOtherWayOfClosingAnswersNo) {
  struct Case {
    const char* name;
    bool isLock;
    std::function<void(PopupManager*)> close;
    // False means that the box must stay open with its answer still at wait.
    bool closes;
  };
  std::vector<Case> cases = {
      {"tap outside", false, [](PopupManager* p) { p->OnClose(); }, true},
      {"back key", false, [](PopupManager* p) { p->BackSeqClose(); }, true},
      {"back key on a locked box", true, [](PopupManager* p) { p->BackSeqClose(); }, false},
      {"all closed", true, [](PopupManager* p) { p->AllClose(); }, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MessagePopup::Show("t", "m", nullptr, nullptr, c.isLock);
    Settle();
    c.close(pm);
    Frames(1);
    EXPECT_EQ(r->answer, c.closes ? EAnswer::no : EAnswer::wait);
    // The locked box that ignored the back key is still open here; clearing it lets the next case
    // start with none.
    pm->AllClose();
    Frames(1);
  }
  auto r = MessagePopup::Show("t", "m", nullptr, nullptr, true);
  Settle();
  // No Settle follows, so this box is still waiting behind the open one when the manager is
  // destroyed. Both results must be answered, or code awaiting either of them would wait forever.
  auto queued = MessagePopup::Show("t", "not shown yet", nullptr, nullptr, true);
  DestroyImmediate(pm->gameObject());  // leaving the scene
  EXPECT_EQ(r->answer, EAnswer::no);
  EXPECT_EQ(queued->answer, EAnswer::no);
}

TEST_F(MessageBoxTest, ButtonActionThatOpensAFollowUpBoxClosesOnlyItsOwnBox) {
  // The flow continues from the button's action with a box of its own; the
  // pressed box goes and the follow-up stays up, for each kind of box.
  struct Case {
    const char* name;
    // Takes the ok action as its argument, so the same steps can run for both kinds of box.
    std::function<void(std::function<void()>)> show;
    std::string id;
    std::function<void(PopupManager*)> press;
  };
  std::vector<Case> cases = {
      {"message box",
       [](std::function<void()> onOk) { MessagePopup::Show("t", "first", std::move(onOk), nullptr, true); },
       "MessagePopup",
       [](PopupManager* p) { p->FindPopup("MessagePopup")->GetComponent<PanelMessagePopup>()->OnOk(); }},
      {"check box",
       [](std::function<void()> onOk) {
         PanelCheckMessagePopup::Show("t", "first", "tg", std::move(onOk), nullptr, nullptr, true);
       },
       "MessageCheck",
       [](PopupManager* p) { p->FindPopup("MessageCheck")->GetComponent<PanelCheckMessagePopup>()->OnOk(); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    MSGResultPtr followUp;
    // Runs inside the first box's OnOk, so the second Show happens while the first box is still
    // closing.
    c.show([&] { followUp = MessagePopup::Show("t", "second", nullptr, nullptr, true); });
    Settle();
    ASSERT_TRUE(pm->IsOpen(c.id));
    c.press(pm);
    Settle();
    Frames(2);
    ASSERT_NE(followUp, nullptr);
    EXPECT_EQ(followUp->answer, EAnswer::wait);
    ASSERT_EQ(pm->ActiveCount(), 1);
    ASSERT_NE(Box(), nullptr);
    // In the message box case both boxes have the id MessagePopup, so only the text tells which
    // one was left open.
    EXPECT_EQ(Box()->textMsg->text, "second");
    Box()->OnOk();
    Frames(2);
    EXPECT_EQ(pm->ActiveCount(), 0);
  }
}

TEST_F(MessageBoxTest, BoxWithoutRegistrationAnswersNo) {
  // Empties the registry that SetUp filled. Show still returns a result, not null, so a caller can
  // await it as usual.
  PopupRegistry::ResetForTests();
  auto r = MessagePopup::Show("t", "m", nullptr, nullptr, false);
  Frames(2);
  EXPECT_EQ(r->answer, EAnswer::no);
}

TEST_F(MessageBoxTest, TapOutsideClosesOnlyAnUnlockedBox) {
  MakeEventSystem();
  auto* rect = dynamic_cast<RectTransform*>(pm->transform());
  // Anchors from 0 to 1 with no size delta stretch the manager over its parent, so the tap at (10,
  // 10) falls inside its area.
  rect->SetAnchors(Vector2::zero(), Vector2::one());
  rect->SetSizeDelta(Vector2::zero());
  auto locked = MessagePopup::Show("t", "m", nullptr, nullptr, true);
  Settle();
  Tap(Vector2(10, 10));
  EXPECT_TRUE(pm->IsOpen("MessagePopup"));
  Box()->OnOk();
  Frames(1);
  auto open = MessagePopup::Show("t", "m", nullptr, nullptr, false);
  Settle();
  Tap(Vector2(10, 10));
  EXPECT_FALSE(pm->IsOpen("MessagePopup"));
  Frames(1);
  EXPECT_EQ(open->answer, EAnswer::no);
  // The earlier tap did not answer the locked box; its yes comes from OnOk.
  EXPECT_EQ(locked->answer, EAnswer::yes);
}

TEST_F(MessageBoxTest, DuplicateConfirmReturnsTheOpenBoxResult) {
  auto first = PanelConfirm::Show("t", "a", "b");
  // A second Show with the box pending or open returns the first one's result and drops its own
  // texts, which is why the message stays "a". Once the box is answered and a frame has passed,
  // Show makes a new result.
  auto queued = PanelConfirm::Show("t", "c", "d");  // before the box is on the stack
  EXPECT_EQ(first, queued);
  Settle();
  auto again = PanelConfirm::Show("t", "e", "f");
  EXPECT_EQ(again, first);
  auto* box = pm->FindPopup("Confirm")->GetComponent<PanelConfirm>();
  EXPECT_EQ(box->L_Message->text, "a");
  box->OnNo();
  EXPECT_EQ(first->answer, EAnswer::no);
  Frames(1);
  auto fresh = PanelConfirm::Show("t", "g", "h");
  EXPECT_NE(fresh, first);
}

TEST_F(MessageBoxTest, CheckBoxReportsTheToggle) {
  bool toggled = false, yes = false;
  // The fourth argument is the ok action and the sixth receives the toggle's state. Both are read
  // only after OnOk, so the test leaves open whether the state is reported on the switch or on the
  // press.
  auto r = PanelCheckMessagePopup::Show("t", "m", "tg", [&] { yes = true; }, nullptr,
                                        [&](bool on) { toggled = on; }, false);
  Settle();
  auto* box = pm->FindPopup("MessageCheck")->GetComponent<PanelCheckMessagePopup>();
  EXPECT_EQ(box->T_Msg->text, "m");
  box->toggle->SetIsOn(true);
  box->OnOk();
  EXPECT_TRUE(yes);
  EXPECT_TRUE(toggled);
  EXPECT_EQ(r->answer, EAnswer::yes);
}

namespace {
class LoginMessageTest : public MessageBoxTest {
 protected:
  void SetUp() override {
    MessageBoxTest::SetUp();
    // The scene has to be registered before it can be loaded; its builder adds nothing, so the
    // panel is made by hand below.
    SceneRegistry::Register("Login", [](Scene&) {});
    SceneManager::LoadSceneImmediate("Login");
    auto* go = GameObject::Create("LoginMessage");
    login = go->AddComponent<LoginMessage>();
    login->labelContents = GameObject::Create("Label", go)->AddComponent<Text>();
    login->l_contents = GameObject::Create("Rich", go)->AddComponent<RichTextLabel>();
    login->ok = GameObject::Create("Ok", go);
    login->yes = GameObject::Create("Yes", go);
    login->no = GameObject::Create("No", go);
    // Hidden last, once its fields are set, so the tests can see Show activate it.
    go->SetActive(false);
  }
  LoginMessage* login = nullptr;
};
}  // namespace

TEST_F(LoginMessageTest, InLoginTheYesNoBoxIsTheLoginPanel) {
  bool ok = false, cancel = false;
  // The message holds a backslash and an n as two characters, which the panel turns into a real
  // line break. Show returns null here because the answer goes to the panel's own m_result.
  auto r = MessagePopup::Show("t", "line1\\nline2", [&] { ok = true; }, [&] { cancel = true; }, nullptr, false);
  EXPECT_EQ(r, nullptr);
  EXPECT_TRUE(login->gameObject()->activeSelf());
  EXPECT_TRUE(login->yes->activeSelf());
  EXPECT_FALSE(login->ok->activeSelf());
  EXPECT_EQ(login->l_contents->text, "line1\nline2");
  // Kept before answering, so the check does not depend on what the panel does with m_result
  // afterwards.
  auto wait = login->m_result;
  login->OnAnswer(false);
  EXPECT_EQ(wait->answer, 1);
  EXPECT_TRUE(cancel);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(login->gameObject()->activeSelf());
}

TEST_F(LoginMessageTest, APanelThatGoesWhileAskingAnswersItsWait) {
  auto wait = login->Show("t", "a", false, nullptr, nullptr);
  ASSERT_EQ(wait->answer, -1);
  // Destroy takes effect by the end of the frame, so the answer is read one frame later.
  Destroy(login->gameObject());
  Frames(1);
  EXPECT_EQ(wait->answer, 1);
}

TEST_F(LoginMessageTest, SecondShowAnswersTheSupersededWait) {
  auto first = login->Show("t", "a", true, nullptr, nullptr);
  bool ok = false;
  auto second = login->Show("t", "b", true, [&] { ok = true; }, nullptr);
  // The first wait is answered inside the second Show, with no frame between, and the new one is
  // still open.
  EXPECT_EQ(first->answer, 1);
  EXPECT_EQ(second->answer, -1);
  login->OnAnswer(true);
  EXPECT_EQ(second->answer, 0);
  EXPECT_TRUE(ok);
}
