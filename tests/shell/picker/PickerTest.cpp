// The date picker with its off-thread dialog answer, and speech balloons.

#include <gtest/gtest.h>

#include "platform/services/MainThread.h"
#include "platform/services/SdkDevice.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/picker/Balloon.h"
#include "shell/picker/DatePicker.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace platform;

class PickerTest : public testsupport::EngineTest {
 protected:
  // The main-thread queue and the current dialog are static, so both are reset before and after
  // each test; an answer left over would otherwise run in the next one.
  void SetUp() override {
    EngineTest::SetUp();
    MainThread::ResetForTests();
    DateDialog::ResetForTests();
  }
  void TearDown() override {
    DateDialog::ResetForTests();
    MainThread::ResetForTests();
    EngineTest::TearDown();
  }
  // Makes a picker with its label set but without bounds; a test links startTarget and endTarget
  // itself.
  DatePicker* MakePicker() {
    GameObject* go = GameObject::Create("Picker");
    BuildScope scope;
    auto* label = GameObject::Create("Label", go)->AddComponent<RichTextLabel>();
    auto* p = go->AddComponent<DatePicker>();
    p->target = label;
    return p;
  }
};

TEST_F(PickerTest, DatesShowDayFirstAndSendYearFirst) {
  DatePicker* p = MakePicker();
  p->SetupDateTime(2024, 3, 5);
  EXPECT_EQ(p->target->text, "05/03/2024");
  EXPECT_EQ(p->GetDateString(), "20240305");
  // The converters take a date as one number, year × 10000 + month × 100 + day, so 5 March 2024 is
  // 20240305.
  EXPECT_EQ(DatePicker::ConvertStringDMY(20240305), "05/03/2024");
  EXPECT_EQ(DatePicker::ConvertString2(20240305), "05032024");
  // The number is padded to eight digits: 991231 is read as year 99, not 1999.
  EXPECT_EQ(DatePicker::ConvertStringYMD(991231), "00991231");
}

TEST_F(PickerTest, BoundsKeepStartBeforeEndAndTheStartBoundWins) {
  DatePicker* start = MakePicker();
  DatePicker* end = MakePicker();
  start->endTarget = end;
  end->startTarget = start;
  end->SetupDateTime(2024, 3, 1);
  start->SetupDateTime(2024, 3, 10);
  // 10 March lies after the end picker's 1 March, so the start is pulled back to it.
  EXPECT_EQ(start->currentSelect, 20240301);

  // With the link gone the start can hold 10 March although the end is at 1 March. Setting the end
  // again then pushes it forward to the start's date.
  start->endTarget = {};
  start->SetupDateTime(2024, 3, 10);
  end->SetupDateTime(2024, 3, 1);
  EXPECT_EQ(end->currentSelect, 20240310);
  EXPECT_EQ(end->target->text, "10/03/2024");

  // Crossed bounds: the start bound is applied last.
  DatePicker* both = MakePicker();
  both->endTarget = end;      // 2024-03-10
  both->startTarget = start;  // 2024-03-10
  // Written directly, past the bounds check in SetupDateTime, to get a start bound later than the
  // end bound. The 15th is first cut to the end bound, the 10th, then raised to the start bound,
  // the 20th; in the other order it would end at the 10th.
  start->currentSelect = 20240320;
  both->SetupDateTime(2024, 3, 15);
  EXPECT_EQ(both->currentSelect, 20240320);
}

TEST_F(PickerTest, TheDialogAnswerFromAnotherThreadIsAppliedOnTheMainThread) {
  auto dialog = std::make_shared<FakeDateDialog>();
  DateDialog::Set(dialog);
  DatePicker* p = MakePicker();
  p->SetupDateTime(2024, 3, 5);
  p->OnClick();
  ASSERT_EQ(dialog->shown.size(), 1u);
  EXPECT_EQ(dialog->shown[0], (std::vector<int>{2024, 2, 5}));  // months from 0

  DateAnswer answer;
  answer.status = DateAnswer::Status::Picked;
  answer.year = 2025;
  answer.month = 0;  // January
  answer.day = 9;
  // The answer is only queued here. The next frame runs it on the main thread and adds 1 to the
  // month, so 2025, 0, 9 becomes 20250109.
  ASSERT_TRUE(dialog->AnswerFromWorkerThread(answer));
  EXPECT_EQ(p->target->text, "05/03/2024");  // nothing written from the dialog's thread
  EXPECT_EQ(p->currentSelect, 20240305);
  Frames(1);
  EXPECT_EQ(p->currentSelect, 20250109);
  EXPECT_EQ(p->target->text, "09/01/2025");
}

TEST_F(PickerTest, CancelledOrMissingDialogKeepsTheDate) {
  auto dialog = std::make_shared<FakeDateDialog>();
  DateDialog::Set(dialog);
  DatePicker* p = MakePicker();
  p->SetupDateTime(2024, 3, 5);
  p->OnClick();
  DateAnswer cancelled;
  cancelled.status = DateAnswer::Status::Cancelled;
  dialog->AnswerFromWorkerThread(cancelled);
  Frames(1);
  EXPECT_EQ(p->currentSelect, 20240305);

  DateDialog::ResetForTests();  // the build's default: no dialog on this device
  // With no dialog the click must leave the date alone, also over the frames in which an answer
  // could arrive.
  p->OnClick();
  Frames(2);
  EXPECT_EQ(p->currentSelect, 20240305);
}

TEST_F(PickerTest, ADestroyedPickerIgnoresALateAnswer) {
  auto dialog = std::make_shared<FakeDateDialog>();
  DateDialog::Set(dialog);
  // A second living picker, there to show that the late answer is not handed to another one.
  DatePicker* other = MakePicker();
  other->SetupDateTime(2023, 7, 8);
  DatePicker* p = MakePicker();
  p->SetupDateTime(2023, 1, 1);
  p->OnClick();
  // The picker has to be gone before the answer is queued, so a frame runs in between.
  Destroy(p->gameObject());
  Frames(1);
  DateAnswer answer;
  answer.status = DateAnswer::Status::Picked;
  answer.year = 2024;
  answer.month = 1;
  answer.day = 2;
  ASSERT_TRUE(dialog->AnswerFromWorkerThread(answer)) << "the destroyed picker had opened the dialog";
  EXPECT_EQ(MainThread::pending(), 1u) << "the answer waits for the main thread";
  Frames(1);  // must not touch the destroyed picker
  EXPECT_EQ(MainThread::pending(), 0u) << "the answer was taken and dropped";
  EXPECT_EQ(other->currentSelect, 20230708) << "no other picker takes the answer";
  EXPECT_EQ(other->target->text, "08/07/2023");
  // Dropping the answer is normal and must not log a developer error.
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty());
}

class BalloonTest : public testsupport::EngineTest {
 protected:
  // The background image sits on the balloon's own object, the icon and the text on children. It
  // is kept in bg so that the tests can read its alpha.
  Balloon* MakeBalloon() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = GameObject::Create("Balloon", canvas);
    BuildScope scope;
    bg = go->AddComponent<Image>();
    auto* iconImage = GameObject::Create("Icon", go)->AddComponent<Image>();
    auto* label = GameObject::Create("Text", go)->AddComponent<RichTextLabel>();
    auto* b = go->AddComponent<Balloon>();
    b->icon = iconImage;
    b->lbText = label;
    return b;
  }
  Image* bg = nullptr;
};

TEST_F(BalloonTest, FadesInStaysAndFadesOut) {
  Balloon* b = MakeBalloon();
  Frames(1);
  EXPECT_FLOAT_EQ(bg->color.a, 0);  // invisible after activation
  EXPECT_FLOAT_EQ(b->lbText->color.a, 0);
  b->SetBalloon("Guide", false);
  EXPECT_FALSE(b->icon->gameObject()->activeSelf());
  EXPECT_EQ(b->lbText->text, "Guide");
  Frames(6);  // 0.1 s
  EXPECT_TRUE(b->isRunning);
  auto* rt = dynamic_cast<RectTransform*>(b->transform());
  // The height follows the text: its rendered height plus 50.
  EXPECT_FLOAT_EQ(rt->rect().height, b->lbText->renderedHeight() + 50);
  Frames(62);  // the 1 s fade-in
  EXPECT_FLOAT_EQ(bg->color.a, 1);
  EXPECT_FLOAT_EQ(b->lbText->color.a, 1);
  // At 60 frames a second this is frame 168, about 2.8 s in. The fade-in ends near 1.1 s and the
  // show time near 3.1 s, so the balloon is still opaque; 90 frames later, at 4.3 s, it is fading.
  Frames(100);  // shown for 2 s
  EXPECT_FLOAT_EQ(bg->color.a, 1);
  Frames(90);
  EXPECT_LT(bg->color.a, 1);
  // The wait gives up after 200 frames, so the check after it tells whether the routine really
  // ended.
  FramesUntil([&] { return !b->isRunning; }, 200);
  EXPECT_FALSE(b->isRunning);
  EXPECT_FLOAT_EQ(bg->color.a, 0);
  EXPECT_TRUE(b->gameObject()->activeSelf());  // only transparent
}

TEST_F(BalloonTest, AGirlsBalloonShowsTheIconAndANewTextRestartsFromInvisible) {
  Balloon* b = MakeBalloon();
  Frames(1);
  b->SetBalloon("Hi", true);
  EXPECT_TRUE(b->icon->gameObject()->activeSelf());
  // With the flag set, four blanks come before the text.
  EXPECT_EQ(b->lbText->text, "    Hi");
  Frames(6 + 70);  // faded in, showing
  ASSERT_FLOAT_EQ(bg->color.a, 1);
  b->SetBalloon("Again", false);
  Frames(7);
  EXPECT_LT(bg->color.a, 0.2f);  // the new fade-in starts from 0
  // This is 179 frames after the new text, just under 3 s, so it is still showing. Counted from
  // the first text it would be 255 frames, well into the fade-out, so a timer that was not
  // restarted would fail here.
  Frames(62 + 110);  // fade-in, then nearly the full show time again
  EXPECT_FLOAT_EQ(bg->color.a, 1);
}

TEST_F(BalloonTest, WithoutOffRoutineItStaysVisible) {
  Balloon* b = MakeBalloon();
  b->offRoutine = false;
  Frames(1);
  b->SetBalloon("Stay", false);
  // A count time above 0 keeps the wait from ending before the balloon has begun; the end of
  // isRunning then means that the routine stopped without fading out.
  FramesUntil([&] { return !b->isRunning && b->m_CountTime > 0; }, 400);
  Frames(5);
  EXPECT_FLOAT_EQ(bg->color.a, 1);
}

}  // namespace
