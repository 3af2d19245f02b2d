/*
 * Drives the chat panel of the table: the line history, the balloon and the emoticon at a seat,
 * the emoticon window and the requests sent to the room. PT_ChatMessage puts a player's line into
 * the history and into the balloon of the seat, while the AddListMsg, AddMsgBox and Enable calls
 * reach one of these parts directly. Fades and idle times advance only with the frames a test
 * runs, so the expected values follow from frame count times frame length. Lines and emoticons
 * sent by the panel are read back from the requests the room peer recorded.
 */
#include "legacy_darez/lobby_panels/Panel_Chat.h"

#include <gtest/gtest.h>

#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdMessages.h"

using platform::GameObject;
using tabletest::RoomPeerTest;

namespace {

class PanelChatTest : public RoomPeerTest {
 protected:
  void SetUp() override {
    RoomPeerTest::SetUp();
    platform::BuildScope scope;
    chat = Panel_Chat::Build(GameObject::Create("UI")->transform(),
                             {platform::Vector3(0, -200, 0), platform::Vector3(-400, 0, 0), platform::Vector3(0, 200, 0),
                              platform::Vector3(400, 0, 0)});
  }
  // Each test of this fixture calls this first, so that the panel has had one frame before its
  // state is read or changed.
  void Start() { Frames(1); }
  // Reads the texts from the label objects, oldest first, so it checks what is on the labels and
  // not a separate list of strings.
  std::vector<std::string> History() const {
    std::vector<std::string> out;
    for (const auto& line : chat->IvMsgs) out.push_back(line->GetComponent<IvChatMsg>()->mMSG->text);
    return out;
  }
  // The twenty buttons stand in rows of four, which makes eight diagonals. The top row and then
  // the right column (0 to 3, then 7, 11, 15, 19) give one button of each.
  std::vector<float> LineAlphas() const {
    std::vector<float> out;
    for (int first : {0, 1, 2, 3, 7, 11, 15, 19}) out.push_back(chat->emoBtn4x5[first]->forAniBlend);
    return out;
  }
  Panel_Chat* chat = nullptr;
};

TEST(LegacyEmoticonMap, EveryWireNumberMapsBackAndForth) {
  // The index is the legacy number; entry 0 is only a filler. Legacy 16 is wire 0, so zero is a
  // real emoticon on the wire and cannot mean "none".
  const int wireOf[21] = {0, 5, 2, 17, 3, 1, 20, 4, 8, 22, 13, 6, 16, 10, 11, 14, 0, 7, 12, 21, 9};
  for (int n = 1; n <= 20; ++n) {
    EXPECT_EQ(ConvertDarez1EmoteIndex(n), wireOf[n]) << n;
    EXPECT_EQ(ConvertDarez2EmoteIndex(wireOf[n]), n) << n;
  }
  // Wire numbers without a legacy picture give -1, while a legacy number outside 1 to 20 comes
  // back unchanged.
  for (int wire : {15, 18, 19, 23, -1, 100}) EXPECT_EQ(ConvertDarez2EmoteIndex(wire), -1) << wire;
  for (int legacy : {0, 21, -3}) EXPECT_EQ(ConvertDarez1EmoteIndex(legacy), legacy);
}

TEST_F(PanelChatTest, StartsClosedWithTwentyButtonsInTheirGrid) {
  Start();
  EXPECT_EQ(Panel_Chat::Instance.get(), chat);
  // The idle input holds one blank, not an empty text; the sending test expects the same blank
  // after each submit.
  EXPECT_EQ(chat->mInput->value, " ");
  EXPECT_EQ(chat->extWinMode, 0);
  EXPECT_EQ(chat->mModeGnd->spriteName, "B_chatM0");
  EXPECT_FALSE(chat->mExtWinPanel->activeSelf());
  EXPECT_FALSE(chat->emoticonWindowShown());
  EXPECT_EQ(chat->transform()->localPosition().z, -13);
  // Index 6 is the second row, third column, and legacy number 7. The button stores the wire
  // number 4 but names its picture by the legacy number.
  LBtEmo* b6 = chat->emoBtn4x5[6].get();
  EXPECT_EQ(b6->transform()->localPosition(), platform::Vector3(50, 96, 0));
  EXPECT_EQ(b6->nID, 4);
  EXPECT_EQ(b6->emoSprite->spriteName, "emoticon7");
  EXPECT_EQ(b6->emoSprite->width, 50);
}

TEST_F(PanelChatTest, HistoryWrapsLongLinesAndKeepsTheNewestForty) {
  Start();
  chat->PT_ChatMessage(1, "[ff0000]bob", "hi");
  EXPECT_EQ(History(), std::vector<std::string>{"[[ff0000]bob]hi"});
  // Another player's colour codes are shown as typed.
  EXPECT_FALSE(chat->IvMsgs[0]->GetComponent<IvChatMsg>()->mMSG->supportEncoding);

  // A line without spaces offers no place to break, so it has to be cut inside the word. Joined
  // again, the pieces must give the same text.
  const std::string longLine(100, 'x');
  chat->AddListMsg(longLine);
  auto lines = History();
  ASSERT_GE(lines.size(), 3u);
  std::string joined;
  platform::WidgetLabel probe;
  for (size_t i = 1; i < lines.size(); ++i) {
    probe.text = lines[i];
    EXPECT_LE(probe.naturalWidth(), Panel_Chat::kHistoryWidth);
    joined += lines[i];
  }
  EXPECT_EQ(joined, longLine);
  // Entry 0 is still bob's line, so entry 1 is the first piece of the long one.
  probe.text = lines[1] + "x";
  EXPECT_GT(probe.naturalWidth(), Panel_Chat::kHistoryWidth);  // each piece is as long as fits

  for (int i = 0; i < 45; ++i) chat->AddListMsg("line " + std::to_string(i));
  lines = History();
  ASSERT_EQ(lines.size(), 40u);
  EXPECT_EQ(chat->countListMsg, 40);
  EXPECT_EQ(lines.front(), "line 5");
  EXPECT_EQ(lines.back(), "line 44");
  chat->ResetListMsg();
  EXPECT_TRUE(History().empty());
  EXPECT_EQ(chat->countListMsg, 0);
}

TEST_F(PanelChatTest, SeatBalloonWrapsKeepsFiveLinesGrowsAndHides) {
  Start();
  PanCBox* box = chat->CBoxMsg[2].get();
  chat->PT_ChatMessage(2, "ann", "one");
  EXPECT_TRUE(box->activeMode);
  // These five follow "one", which makes six lines: the oldest is dropped and the box keeps line2
  // to line6.
  for (int i = 2; i <= 6; ++i) chat->AddMsgBox(2, "line" + std::to_string(i));
  ASSERT_EQ(box->showMsg.size(), 5u);
  EXPECT_EQ(box->showMsg.front(), "line2");
  EXPECT_EQ(box->label->text, "line2\nline3\nline4\nline5\nline6\n");

  // Size at five lines: E = 4 * 35 * 0.6 / 30 * 23.
  const float W = box->maxWidth / 17.0f * 13.0f;
  // This comes to 64.4, so the height below is int(94.4) + 15 = 109 and the box is centred at y =
  // -32.2.
  const float E = 4 * 35 * 0.6f / 30 * 23;
  EXPECT_EQ(box->BoxGnd->width, static_cast<int>(W) + 10);
  EXPECT_EQ(box->BoxGnd->height, static_cast<int>(E + 30) + 15);
  EXPECT_NEAR(box->BoxGnd->transform()->localPosition().y, -E / 2, 1e-3);
  EXPECT_EQ(box->BoxPoint->spriteName, "CBox9");
  EXPECT_NEAR(box->BoxPoint->transform()->localPosition().x, -14, 1e-4);

  // A word wider than a line is cut inside the word.
  chat->EnableMsgBox(3, true, std::string(60, 'w'));
  PanCBox* other = chat->CBoxMsg[3].get();
  ASSERT_EQ(other->showMsg.size(), 3u);
  EXPECT_EQ(other->showMsg[0] + other->showMsg[1] + other->showMsg[2], std::string(60, 'w'));
  platform::WidgetLabel probe;
  probe.text = other->showMsg[0];
  EXPECT_LE(probe.naturalWidth(), PanCBox::kLineWidth);
  // A refused step returns false and leaves stepPoint as it was.
  EXPECT_EQ(other->SetStepPoint(3), false);
  EXPECT_EQ(other->stepPoint, 0);

  // Four seconds after the last line it hides; shown again it starts empty.
  FramesUntil([&] { return !box->activeMode; }, 400);
  EXPECT_FALSE(box->activeMode);
  EXPECT_FALSE(box->panel->activeSelf());
  chat->EnableMsgBox(2, true, "again");
  EXPECT_EQ(box->showMsg, std::deque<std::string>{"again"});
  // The index lies outside the seats; the call has to return without reaching for a balloon.
  chat->EnableMsgBox(9, true, "nobody");  // no such seat
}

TEST_F(PanelChatTest, EmoticonWindowFadesByDiagonalsAndOpeningTheHistoryClosesIt) {
  Start();
  chat->OnClickEmo(nullptr);
  EXPECT_TRUE(chat->emoticonWindowShown());
  // Mode 1 is fading in, 2 is fading out and 0 is at rest, which is what the waits below look for.
  EXPECT_EQ(chat->activeMode, 1u);
  Frames(1, 0.02);
  // The first line rose to 0.2 and stops the step (still under 0.5).
  EXPECT_EQ(LineAlphas(), (std::vector<float>{0.2f, 0, 0, 0, 0, 0, 0, 0}));
  // A button cannot be pressed while it is still fading in; its collider comes back by the time
  // the fade has ended.
  EXPECT_FALSE(chat->emoBtn4x5[0]->boxCollider->enabled());
  Frames(2, 0.02);
  // A diagonal gains 0.2 a frame and lets the next one start once it has reached 0.5: the first
  // goes 0.2, 0.4, 0.6, so the second moves only in the third frame.
  EXPECT_EQ(LineAlphas(), (std::vector<float>{0.6f, 0.2f, 0, 0, 0, 0, 0, 0}));
  FramesUntil([&] { return chat->activeMode == 0; }, 200, 0.02);
  EXPECT_EQ(LineAlphas(), std::vector<float>(8, 1.0f));
  EXPECT_TRUE(chat->emoBtn4x5[19]->boxCollider->enabled());

  // Fading out, then pressed again: a fade-in from zero at once.
  chat->OnClickEmo(nullptr);
  EXPECT_EQ(chat->activeMode, 2u);
  Frames(3, 0.02);
  EXPECT_TRUE(chat->emoticonWindowShown());
  chat->OnClickEmo(nullptr);
  EXPECT_EQ(chat->activeMode, 1u);
  EXPECT_EQ(LineAlphas(), std::vector<float>(8, 0.0f));
  FramesUntil([&] { return chat->activeMode == 0; }, 200, 0.02);

  // Fading out ends hidden.
  chat->OnClickEmo(nullptr);
  FramesUntil([&] { return chat->activeMode == 0; }, 200, 0.02);
  EXPECT_FALSE(chat->emoticonWindowShown());

  chat->OnClickEmo(nullptr);
  // The emoticon window has just begun to fade in; opening the history must end that fade too, not
  // only hide the window.
  chat->OnClickMode();
  EXPECT_EQ(chat->extWinMode, 1);
  EXPECT_EQ(chat->mModeGnd->spriteName, "B_chatM1");
  EXPECT_TRUE(chat->mExtWinPanel->activeSelf());
  EXPECT_TRUE(chat->mCover->activeSelf());
  EXPECT_FALSE(chat->emoticonWindowShown());
  EXPECT_EQ(chat->activeMode, 0u);
  chat->OnClickMode();
  EXPECT_FALSE(chat->mExtWinPanel->activeSelf());
}

TEST_F(PanelChatTest, SeatEmoticonPopsFadesAndShowsOneForWireNumbersWithoutAPicture) {
  Start();
  PanCEmo* emo = chat->CEmoMsg[1].get();
  struct Case {
    int wire;
    const char* face;
  } cases[] = {{5, "emoticon1"}, {22, "emoticon9"}, {0, "emoticon16"}, {15, "emoticon1"},
               {18, "emoticon1"}, {19, "emoticon1"}, {23, "emoticon1"}};
  // No frame runs between these calls, so each new emoticon replaces one still on show. Wire 5 is
  // legacy 1 by the table, whereas 15, 18, 19 and 23 have no legacy number and fall back to the
  // first picture.
  for (const Case& c : cases) {
    chat->EnableMsgEmoticon(1, true, c.wire);
    EXPECT_EQ(emo->EmoFace->spriteName, c.face) << c.wire;
  }
  EXPECT_EQ(emo->EmoGnd->spriteName, "Balloon2");
  // The pop doubles the size within 0.2 s and is back at normal size 0.2 s later.
  Frames(10, 0.02);
  EXPECT_FLOAT_EQ(emo->curScale, 2.0f);
  EXPECT_EQ(emo->EmoFace->width, 180);
  Frames(10, 0.02);
  EXPECT_FLOAT_EQ(emo->curScale, 1.0f);
  EXPECT_EQ(emo->aniStep, 0);
  Frames(100, 0.02);  // 2.4 s
  EXPECT_NEAR(emo->EmoFace->alpha(), 0.6f, 0.03f);
  // At 3.1 s in total the fade is over, and the face must be inactive, not merely transparent.
  Frames(35, 0.02);
  EXPECT_FALSE(emo->activeMode);
  EXPECT_FALSE(emo->EmoFace->gameObject()->activeSelf());
}

TEST_F(PanelChatTest, ALineAndAnEmoticonGoOutFieldByField) {
  Start();
  chat->SetPrimaryID("me");
  chat->mInput->SetValue("   ");
  chat->mInput->Submit();  // only blanks: nothing sent
  EXPECT_EQ(chat->mInput->value, " ");
  chat->mInput->SetValue("[gg] wp");
  chat->mInput->Submit();
  EXPECT_EQ(chat->mInput->value, " ");
  chat->OnClickEmo(nullptr);
  FramesUntil([&] { return chat->activeMode == 0; }, 200, 0.02);
  chat->emoBtn4x5[8]->gameObject()->SendMessage("OnClick");  // legacy 9, wire 22
  EXPECT_FALSE(chat->bEmoticon);
  EXPECT_EQ(chat->activeMode, 2u);
  // Sending leaves the gate open.
  EXPECT_TRUE(chat->emoticonAction);
  // The window is already fading out from the press before, yet this press is sent as well.
  chat->emoBtn4x5[0]->gameObject()->SendMessage("OnClick");

  ASSERT_TRUE(WaitRequests(3));
  const auto sent = Requests();
  // Exactly three requests also proves that the blank line at the start sent nothing.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].id, 13);
  const auto line = Read<S_ID_REQ_CHAT>(sent[0]);
  EXPECT_EQ(line.szREQID, "me");
  // Square brackets leave as braces, so the text carries no bracketed colour code to the other
  // players.
  EXPECT_EQ(line.szMSG, "{gg} wp");
  EXPECT_EQ(sent[1].id, 16);
  const auto emo = Read<S_ID_EMOSEND>(sent[1]);
  EXPECT_EQ(emo.szID, "me");
  EXPECT_EQ(emo.nEINDEX, 22);
  EXPECT_EQ(Read<S_ID_EMOSEND>(sent[2]).nEINDEX, 5);
}

}  // namespace
