/*
 * Checks the table chat from a received line to what the player sees, and from a typed line to
 * what the server gets. A received line goes through its packet handler and ends up both in the
 * rich-text log and in a balloon at the sender's seat, so most tests compare the two. Balloons are
 * pooled and timed, which is why frames must pass before they are looked up. Build has to run
 * before a line is received, since it creates the handlers and seats the four players.
 */
#include <gtest/gtest.h>

#include "core/Slang.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SideMenu.h"
#include "table/Common_SendPk.h"
#include "table/widgets/GameChat.h"
#include "table/widgets/GamePanelGiftQuest.h"
#include "table/widgets/TableWidgetsWiring.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdMessages.h"

namespace {

using namespace tabletest;

R_ID_CHAT Line(const std::string& nick, const std::string& text) {
  R_ID_CHAT c;
  c.szMSGID = nick;
  c.szMSG = text;
  return c;
}

class ChatTest : public RoomPeerTest {
 protected:
  void SetUp() override {
    RoomPeerTest::SetUp();
    TableWidgetsWiring::Install();
  }
  // With darez set, the table also gets the CommonDarezCaht component, which changes where
  // balloons are placed.
  void Build(bool darez = false) {
    TableSceneParts parts = Parts(4);
    if (darez) parts.gameHandlers = [](platform::GameObject* o) { o->AddComponent<CommonDarezCaht>(); };
    BuildTable(parts);
    R_ID_CHAIRSTATE chairs;
    // The own player takes seat 0, so here a seat's number is also its view position: ann is 1,
    // bob 2 and cid 3.
    chairs.lCHAIRS = {Chair(0, "me"), Chair(1, "ann"), Chair(2, "bob"), Chair(3, "cid")};
    Handle<Common_ChairState>(chairs);
    Frames(40);
  }
  static std::vector<GameChatItem*> Balloons() { return ResourcePool::GetAll<GameChatItem>(); }
  // Gives the first live balloon of that position, or null when there is none, which tests use to
  // see that a balloon has gone.
  static GameChatItem* BalloonOf(int position) {
    for (GameChatItem* b : Balloons())
      if (b->playerIndex == position) return b;
    return nullptr;
  }
  static void Receive(const R_ID_CHAT& line) {
    Feed(line);
    PacketHandler* handler = nullptr;
    // The handler is found by its number, not by its type, so the helper also serves the table
    // with CommonDarezCaht. Inactive objects are searched too, and the first match wins.
    for (PacketHandler* h : platform::FindObjectsOfType<PacketHandler>(true))
      if (h->GetNumber() == 14 && !handler) handler = h;
    // A failed ASSERT leaves just this helper, not the test that called it.
    ASSERT_NE(handler, nullptr);
    handler->Func();
  }
};

TEST_F(ChatTest, LinesShowInTheLogWithTheirFormatsAndTagsTurnedToBrackets) {
  Build();
  Receive(Line("ann", "<color=red>hi</color>"));
  Receive(Line("me", "mine"));
  R_ID_CHATSTATE notice;
  notice.szMSG = "server notice";
  Handle<Common_SystemMsg>(notice);
  GameChat* chat = GameChat::Instance();
  ASSERT_EQ(chat->stringBuilder.size(), 3u);
  // Angle brackets typed by a player become parentheses, while the tags of the log's own format
  // stay live. Other players' nicks are grey, the own one yellow and a notice wholly red.
  EXPECT_EQ(chat->stringBuilder[0], "<color=#B0B0B0>ann</color> (color=red)hi(/color)");
  EXPECT_EQ(chat->stringBuilder[1], "<color=yellow>me</color> mine");
  EXPECT_EQ(chat->stringBuilder[2], "<color=red>server notice</color>");
  // Each line ends in a newline, the last one included.
  EXPECT_EQ(chat->text->text, chat->stringBuilder[0] + "\n" + chat->stringBuilder[1] + "\n" + chat->stringBuilder[2] + "\n");
  Frames(5);
  ASSERT_NE(BalloonOf(1), nullptr);
  EXPECT_EQ(BalloonOf(1)->lbText->text, "(color=red)hi(/color)");
}

// A listed word is masked in the balloon as in the log: a balloon that showed
// it would undo the filter for everyone at the table.
TEST_F(ChatTest, ABalloonMasksAListedWordAsTheLogDoes) {
  platform::GameObject::Create("slang")->AddComponent<Slang>();
  // The word list is set by static calls, so it is put in before the first line arrives and reset
  // at the end for the tests that follow.
  Slang::SetUpForTest({"idiot"}, {});
  Build();
  Receive(Line("ann", "hello idiot"));
  Frames(5);
  ASSERT_NE(BalloonOf(1), nullptr);
  // The mask has one O for each letter, five for this word.
  EXPECT_EQ(BalloonOf(1)->lbText->text, "hello OOOOO");
  EXPECT_EQ(GameChat::Instance()->stringBuilder.back(), "<color=#B0B0B0>ann</color> hello OOOOO");
  Slang::ResetForTests();
}

TEST_F(ChatTest, APlayersNickCannotOpenATagInTheLog) {
  Build();
  GameChat* chat = GameChat::Instance();
  R_ID_CHAT line = Line("<b>x", "t");
  chat->AddChat(line);
  EXPECT_EQ(chat->stringBuilder.back().find("<b>"), std::string::npos);
}

// The server's and the players' texts enter the rich log as written: a tag in
// a notice stays text, and a nick holding a placeholder keeps it.
TEST_F(ChatTest, NoticesAndNicksShowAsWrittenInTheLog) {
  Build();
  GameChat* chat = GameChat::Instance();
  R_ID_CHATSTATE notice;
  notice.szMSG = "a <b>bold</b> notice";
  chat->AddSystemMsg(notice);
  EXPECT_EQ(chat->stringBuilder.back(), "<color=red>" + platform::RichLiteral(notice.szMSG) + "</color>");
  // Filling the format one placeholder after the other would put "hello" into this nick.
  chat->AddChat(Line("ann{1}", "hello"));
  EXPECT_EQ(chat->stringBuilder.back(), "<color=#B0B0B0>" + platform::RichLiteral("ann{1}") + "</color> hello");
  // Nick and text are both placeholders here, so any second pass over the filled line would show
  // up.
  chat->AddChat(Line("{0}", "{1}"));
  EXPECT_EQ(chat->stringBuilder.back(), "<color=#B0B0B0>" + platform::RichLiteral("{0}") + "</color> {1}");
}

TEST_F(ChatTest, TheLogKeepsTheLastHundredLines) {
  Build();
  GameChat* chat = GameChat::Instance();
  for (int i = 0; i < 130; ++i) chat->AddChat(Line("ann", std::to_string(i)));
  ASSERT_EQ(chat->stringBuilder.size(), 100u);
  EXPECT_EQ(chat->stringBuilder.front(), "<color=#B0B0B0>ann</color> 30");
}

TEST_F(ChatTest, BalloonsCutLongTextsAndANewLineOfTheSameSeatReplacesTheOld) {
  Build();
  // The limit is reached at 50 characters, not passed: a text of exactly 50 keeps them all and
  // still gets the dots, while 49 stays as it is.
  const std::string fifty(50, 'x');
  Receive(Line("ann", fifty));
  Receive(Line("bob", std::string(49, 'y')));
  Frames(5);
  EXPECT_EQ(BalloonOf(1)->lbText->text, fifty + "...");
  EXPECT_EQ(BalloonOf(2)->lbText->text, std::string(49, 'y'));
  Frames(60);
  GameChatItem* first = BalloonOf(1);
  // ann's first balloon is still within its life here, so finding just one afterwards means the
  // new line removed it.
  Receive(Line("ann", "second"));
  Frames(10);
  std::vector<GameChatItem*> ann;
  for (GameChatItem* b : Balloons())
    if (b->playerIndex == 1) ann.push_back(b);
  ASSERT_EQ(ann.size(), 1u) << "the first balloon went back at once";
  EXPECT_EQ(ann[0]->lbText->text, "second");
  (void)first;
  // A balloon lives about 4 s.
  Frames(60 * 5);
  EXPECT_EQ(BalloonOf(1), nullptr);
}

TEST_F(ChatTest, ABalloonIsAsTallAsItsTextPlusItsOffsetInCanvasPixels) {
  Build();
  const struct {
    const char* text;
    int lines;
  } cases[] = {{"one", 1}, {"one\ntwo", 2}, {"one\ntwo\nthree", 3}, {"one\ntwo\nthree\nfour", 4}};
  // Every case reuses ann's seat, so each balloon replaces the one before and BalloonOf finds the
  // current text. A line is as tall as the font size, so four lines make 4 * fontSize plus the
  // balloon's offset.
  for (const auto& c : cases) {
    Receive(Line("ann", c.text));
    Frames(10);
    GameChatItem* balloon = BalloonOf(1);
    ASSERT_NE(balloon, nullptr) << c.text;
    platform::Text* text = balloon->lbText.get();
    platform::RectTransform* back = balloon->back->rectTransform();
    const float lineHeight = static_cast<float>(text->fontSize);
    EXPECT_NEAR(text->preferredHeight(), c.lines * lineHeight, 1e-3f) << c.text;
    EXPECT_NEAR(back->sizeDelta().y, text->preferredHeight() + balloon->offset, 1e-3f) << c.text;
    // On the table the balloon stays the size of a seat view or two (a seat
    // is 19 world units tall), never reaching down the frame.
    const float worldHeight = back->sizeDelta().y * back->lossyScale().y;
    EXPECT_LT(worldHeight, 20.0f) << c.text;
    // It grows upwards from the seat.
    EXPECT_NEAR(back->pivot().y, 0.0f, 1e-6f);
  }
}

TEST_F(ChatTest, CapsaDarezPlacesTheOwnBalloonBelowAndTheOthersLower) {
  Build(true);
  Receive(Line("me", "a"));
  Receive(Line("ann", "b"));
  Frames(2);
  GameChatItem* own = BalloonOf(0);
  GameChatItem* other = BalloonOf(1);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(other, nullptr);
  const platform::Vector3 seat0 = View(0)->transform()->position();
  const platform::Vector3 seat1 = View(1)->transform()->position();
  // The own balloon hangs below its seat by posOffset.y. The others sit above theirs by the same
  // field, less 18 world units.
  EXPECT_NEAR(own->transform()->position().y, seat0.y - own->posOffset.y, 1e-3f);
  EXPECT_NEAR(other->transform()->position().y, seat1.y + other->posOffset.y - 18, 1e-3f);
}

TEST_F(ChatTest, TypedLinesAreSentOnceAndBlankOnesNever) {
  Build();
  TableLinks::OpenChatTab();
  Frames(1);
  GameChat* chat = GameChat::Instance();
  chat->input2->SetText("   ");
  // The text is blank, so this call must send nothing.
  chat->SendChatMessage();
  chat->input2->SetText("hello");
  // Submit event and Return key both arrive for the same text. The first to send empties the
  // field, which leaves the other nothing to send.
  chat->input2->onSubmit.Invoke("hello");
  platform::Input::QueueKeyDown(platform::KeyCode::Return);
  Frames(1);
  // A request of another kind closes the sequence. Once it has arrived, everything sent earlier
  // has too, so a total of two proves a single chat line.
  Common_SendPk::Req_ID_REQ_SENDTO_TIP();
  ASSERT_TRUE(WaitRequests(2));
  auto sent = Requests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Read<S_ID_REQ_CHAT>(sent[0]).szMSG, "hello");
  EXPECT_EQ(Read<S_ID_REQ_CHAT>(sent[0]).szREQID, "me");
  EXPECT_EQ(chat->input2->text(), "");
}

TEST_F(ChatTest, ThePanelReopensItsLastTabAndTheLinkOpensTheChatTab) {
  Build();
  auto* tabs = platform::FindObjectOfType<GameChattingTab>(true);
  ASSERT_NE(tabs, nullptr);
  tabs->gameObject()->SetActive(true);
  EXPECT_TRUE(tabs->emoticon->activeSelf());
  EXPECT_TRUE(tabs->tab->activeSelf());
  // The button of the open tab cannot be pressed, which is how the tests tell the chosen tab.
  EXPECT_FALSE(tabs->sideEmoticon->interactable());
  tabs->ClickTab(1);
  EXPECT_TRUE(tabs->macro->activeSelf());
  EXPECT_FALSE(tabs->tab->activeSelf());
  // Hiding and showing the panel must bring back the macro tab, not the emoticon tab it first
  // opened with.
  tabs->gameObject()->SetActive(false);
  tabs->gameObject()->SetActive(true);
  EXPECT_TRUE(tabs->macro->activeSelf());
  tabs->gameObject()->SetActive(false);
  // The link both shows the hidden panel and overrides the remembered macro tab.
  TableLinks::OpenChatTab();
  EXPECT_TRUE(tabs->gameObject()->activeSelf());
  EXPECT_TRUE(tabs->chatting->activeSelf());
  EXPECT_FALSE(tabs->sideChatting->interactable());
}

TEST_F(ChatTest, TheDarezChatButtonRefusesWhileArrangingAndOtherwiseClosesTheGiftPanel) {
  {
    platform::BuildScope scope;
    platform::GameObject* ticker = platform::GameObject::Create("Ticker");
    ticker->AddComponent<MessageScroll>();
    ticker->SetActive(false);  // keeps its queue for the test to read
  }
  Build(true);
  auto* arranging = platform::GameObject::Create("DarezMyCardMod");
  auto* chatPanel = platform::FindObjectOfType<GameChattingTab>(true)->gameObject();
  auto* button = platform::GameObject::Create("DarezChatButton")->AddComponent<DarezChatButton>();
  button->arranging = arranging;
  button->chatPanelObj = chatPanel;
  // While the arranging object is active the click opens nothing and queues one ticker message
  // instead.
  button->OnClick();
  EXPECT_FALSE(chatPanel->activeSelf());
  EXPECT_EQ(MessageScroll::Instance()->m_msgQueue.size(), 1u);
  arranging->SetActive(false);
  // The gift panel is opened first, so that the click has something to close.
  GamePanelGiftQuest::Find()->sideMenu->Open();
  button->OnClick();
  EXPECT_TRUE(chatPanel->activeSelf());
  EXPECT_FALSE(GamePanelGiftQuest::Find()->sideMenu->IsOpen());
}

}  // namespace
