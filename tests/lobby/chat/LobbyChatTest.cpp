// The lobby chat and emoticons in the scene "Main", fed by the main server's
// chat, emoticon and lobby-entry messages through the real dispatcher.

#include <gtest/gtest.h>

#include "core/Config.h"
#include "lobby/chat/LobbyChat.h"
#include "lobby/chat/LobbyChatLinks.h"
#include "lobby/chat/LobbyChatView.h"
#include "lobby/chat/LobbyEmoticon.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "shell/ui/UiBuild.h"
#include "tests/lobby/chat/ChatSceneFixture.h"
#include "wire/lobby/LobbyChatMessages.h"
#include "wire/lobby/LobbyEntryMessages.h"
#include "wire/lobby/ProfileMessages.h"

namespace {

using namespace lobbytest;
using platform::GameObject;

// Opens the lobby and holds the chat, popup and emoticon objects that live in it. Tests feed them
// with server messages through Line and Emoticon, or call their methods directly.
class LobbyChatTest : public ChatSceneTest {
 protected:
  void SetUp() override {
    ChatSceneTest::SetUp();
    // The game code is set before the scene opens, and a frame runs before the instances are
    // fetched. They are asserted here because the tests use the pointers unchecked.
    TavriSceneManager::lastGameLobbySceneCode = "36";
    TavriSceneManager::Instance()->SetScene("Lobby");
    Frames(1);
    chat = LobbyChat::Instance();
    popup = LobbyChattingPopup::Instance();
    emoticon = LobbyEmoticon::Instance();
    ASSERT_TRUE(chat && popup && emoticon);
  }
  void TearDown() override {
    // The links are reset first: some tests hang lambdas on them that refer to local variables,
    // which are gone by now, so the rest of the teardown must not be able to call them.
    LobbyChatLinks::ResetForTests();
    LobbyChat::ResetForTests();
    LobbyChattingPopup::ResetForTests();
    LobbyEmoticon::ResetForTests();
    ChatSceneTest::TearDown();
  }
  // The type picks the format: 0 is the player's own line, 1 another player's, 2 a server line
  // shown without its nick.
  void Line(int type, const std::string& nick, const std::string& text) {
    R_00_REF_LOBBYCHAT01 m;
    m.nCHATTYPE = type;
    m.szNICK = nick;
    m.szMESSAGE = text;
    Push(m);
  }
  void Emoticon(const std::string& nick, int index) {
    R_00_SHOW_LOBBYEMOTICON01 m;
    m.szNICK = nick;
    m.nEMOTICONIDX = index;
    Push(m);
  }
  std::string LastLine() const { return chat->lines().empty() ? std::string() : chat->lines().back(); }
  LobbyChat* chat = nullptr;
  LobbyChattingPopup* popup = nullptr;
  LobbyEmoticon* emoticon = nullptr;
};

TEST_F(LobbyChatTest, TypedLinesGoOutOnceWithoutBracketsAndBlankOnesStay) {
  chat->input2->SetText("   ");
  chat->SendChatMessage();
  EXPECT_EQ(chat->input2->text(), "   ") << "a text of spaces is not sent and stays";

  // Angle and square brackets both become round ones before sending, so typed text cannot form a
  // tag where it is shown.
  chat->input2->SetText("<b>hi</b> [00FF00]x");
  chat->SendChatMessage();
  chat->SendChatMessage();  // Enter seen by the frame check after the submit: the field is empty now
  auto sent = ReadRequest<S_00_REQ_LOBBYCHAT01>(WaitSent(S_00_REQ_LOBBYCHAT01::kId));
  EXPECT_EQ(sent.szMESSAGE, "(b)hi(/b) (00FF00)x");
  EXPECT_EQ(chat->input2->text(), "");
  Frames(5);
  EXPECT_EQ(Sent(S_00_REQ_LOBBYCHAT01::kId).size(), 1u);
}

TEST_F(LobbyChatTest, MiniGameChatTypesSendThroughTheMiniGameAndOthersNothing) {
  std::vector<std::pair<std::string, std::string>> mini;
  LobbyChatLinks::SendMiniChat = [&](const std::string& code, const std::string& text) { mini.emplace_back(code, text); };
  // A null code marks a chat type that has nowhere to send to. Its text is dropped and the field
  // emptied all the same, unlike a blank text, which stays.
  const struct {
    const char* type;
    const char* code;
  } cases[] = {{"HighLow", "51"}, {"Snail", "52"}, {"Other", nullptr}};
  for (const auto& c : cases) {
    mini.clear();
    chat->ChatType = c.type;
    chat->input2->SetText("a<b");
    chat->SendChatMessage();
    EXPECT_EQ(chat->input2->text(), "") << c.type;
    if (c.code) {
      ASSERT_EQ(mini.size(), 1u) << c.type;
      EXPECT_EQ(mini[0], std::make_pair(std::string(c.code), std::string("a(b")));
    } else {
      EXPECT_TRUE(mini.empty());
    }
  }
  Frames(3);
  EXPECT_TRUE(Sent(S_00_REQ_LOBBYCHAT01::kId).empty());
}

TEST_F(LobbyChatTest, ReceivedLinesTakeTheirKindsFormatAndFeedTheShortLog) {
  Line(2, "server", "maintenance");
  EXPECT_EQ(LastLine(), "<color=red>maintenance</color>");
  Line(0, "me", "hello <there>");
  EXPECT_EQ(LastLine(), "<color=yellow>me</color> hello (there)");
  Line(1, "bob", "[hey]");
  EXPECT_EQ(LastLine(), "<color=#B0B0B0>bob</color> (hey)");
  // The short log has two rows, the newest line in text1 and the one before it in text2.
  EXPECT_EQ(chat->shortLog->text1->text, LastLine());
  EXPECT_EQ(chat->shortLog->text2->text, "<color=yellow>me</color> hello (there)");
  EXPECT_EQ(chat->text->plainText(), "maintenance\nme hello (there)\nbob (hey)\n");

  // A nick is shown as written: no tag in it takes effect.
  Line(1, "<color=red>x", "y");
  // plainText leaves out tags that take effect, so finding the nick's tag here shows that it was
  // taken as text. Had it worked as a tag, rfind would find nothing and substr would throw.
  EXPECT_EQ(chat->text->plainText().substr(chat->text->plainText().rfind("<color")), "<color=red>x y\n");
}

TEST_F(LobbyChatTest, MyLineShowsInMyBalloonForThreeSeconds) {
  ChatBalloon* balloon = chat->myChatBalloon.get();
  Line(1, "bob", "not mine");
  Frames(20);
  EXPECT_EQ(balloon->text->text, "");
  Line(0, "me", "mine");
  Frames(30);
  EXPECT_EQ(balloon->text->plainText(), "mine");
  auto* rect = balloon->back->gameObject()->GetComponent<platform::RectTransform>();
  EXPECT_FLOAT_EQ(rect->sizeDelta().y, balloon->text->renderedHeight() + 55);
  // Counted from the player's line, the balloon is still almost opaque at frame 210 and has faded
  // out by frame 330.
  Frames(60 * 3);
  EXPECT_GT(balloon->back->color.a, 0.9f) << "still shown within its 3 s";
  Frames(60 * 2);
  EXPECT_LT(balloon->back->color.a, 0.01f) << "faded out after them";
}

TEST_F(LobbyChatTest, BalloonCutsTextsOfFiftyCharactersOrMore) {
  ChatBalloon* balloon = chat->myChatBalloon.get();
  // The lengths sit around the limit: 49 is shown whole, 51 is cut to 50 characters plus dots, and
  // 50 gets the dots too although no character is lost.
  for (int n : {49, 50, 51}) {
    balloon->Chat(std::string(static_cast<std::size_t>(n), 'a'), 3);
    Frames(12);
    const std::string expected = n < 50 ? std::string(49, 'a') : std::string(50, 'a') + "...";
    EXPECT_EQ(balloon->text->plainText(), expected) << n;
  }
}

TEST_F(LobbyChatTest, LineOf272SwitchesThePopupToChatAndLineOf128DoesNot) {
  // Both messages add a chat line, but only the second kind turns the popup from the emoticon page
  // to the chat page. The side button of the page in front is the one that cannot be pressed.
  popup->OpenEmo();
  Line(1, "bob", "a");
  EXPECT_TRUE(popup->emoticon->activeSelf());
  R_00_REF_LOBBYCHAT02 m;
  m.stUSER.szNICK = "bob";
  m.nCHATTYPE = 1;
  m.szMESSAGE = "b";
  Push(m);
  EXPECT_TRUE(popup->chatting->activeSelf());
  EXPECT_FALSE(popup->emoticon->activeSelf());
  EXPECT_FALSE(popup->tab->activeSelf());
  EXPECT_FALSE(popup->sideChatting->interactable());
  EXPECT_TRUE(popup->sideEmoticon->interactable());
  EXPECT_EQ(LastLine(), "<color=#B0B0B0>bob</color> b");
}

TEST_F(LobbyChatTest, LogKeepsTheLastHundredLinesAndEnteringALobbyEmptiesIt) {
  // The lines are numbered 0 to 104. With 100 kept, 0 to 4 have dropped off the front and 5 is the
  // oldest.
  for (int i = 0; i < 105; ++i) chat->AddChat(1, "bob", std::to_string(i));
  ASSERT_EQ(chat->lines().size(), LobbyChat::kMaxLines);
  EXPECT_EQ(chat->lines().front(), "<color=#B0B0B0>bob</color> 5");

  R_00_REF_LOBBYINFO01 info;
  info.szGAMECODE = "37";
  Push(info);
  EXPECT_TRUE(chat->lines().empty());
  EXPECT_EQ(chat->text->text, "");
  EXPECT_NE(chat->shortLog->text1->text, "") << "the strip keeps its lines until it is shown again";
  // Switching the strip off and on makes it take its rows from the log again, which is empty by
  // now.
  chat->shortLog->gameObject()->SetActive(false);
  chat->shortLog->gameObject()->SetActive(true);
  EXPECT_EQ(chat->shortLog->text1->text, "");
  EXPECT_EQ(chat->shortLog->text2->text, "");
}

// A line of the input's longest, 100 characters, in words; its number at
// both ends.
std::string LongLine(int n) {
  std::string line = "line" + std::to_string(n) + " the quick brown fox jumps over the lazy dog and runs far away into the green hills beyond";
  line += " end" + std::to_string(n);
  // n must have one digit. Then the text is 5 + 90 + 5 = 100 characters and the padding is empty,
  // so the line really ends in its number. Two digits would give 102, and the unsigned subtraction
  // would wrap to a huge count.
  return line + std::string(100 - line.size(), 'x');
}

// The screen box of a UI object.
platform::Rect ScreenBox(const platform::GameObject& object) {
  // Corners 0 and 2 lie opposite each other. Taking the smaller value and the absolute difference
  // gives a box of positive size whichever of the two comes first.
  platform::Vector3 c[4];
  object.GetComponent<platform::RectTransform>()->GetWorldCorners(c);
  return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::abs(c[2].x - c[0].x), std::abs(c[2].y - c[0].y)};
}
bool Inside(const platform::Rect& a, const platform::Rect& b) {
  // Edges that touch count as inside, and the small margin absorbs rounding in the layout.
  constexpr float e = 0.01f;
  return a.x >= b.x - e && a.y >= b.y - e && a.xMax() <= b.xMax() + e && a.yMax() <= b.yMax() + e;
}

// A mini-game popup's chat panel shows the newest lines whose rows fit its
// log, the newest at the bottom, and no row outside the log; a newest line
// taller than the log alone shows its last rows.
TEST_F(LobbyChatTest, AMiniGamePanelShowsTheNewestLinesThatFitItsLog) {
  // shown lists parts that must appear and hidden parts that must not. The last entry of shown
  // must also be the very end of the panel's text, so it has to belong to the newest line.
  struct Case {
    const char* what;
    float width, height;  // the panel's
    std::size_t lineCount;
    std::vector<std::string> texts;  // received from bob, oldest first
    std::vector<std::string> shown, hidden;
  };
  const std::vector<std::string> fourLong = {LongLine(1), LongLine(2), LongLine(3), LongLine(4)};
  const Case cases[] = {
      {"short lines: the last lineCount", 260, 230, 3, {"one", "two", "three", "four"}, {"two", "three", "four"}, {"one"}},
      {"short lines in a low log: those that fit", 260, 90, 5, {"one", "two", "three", "four"}, {"three", "four"},
       {"one", "two"}},
      {"four long lines: the newest whole", 220, 190, 4, fourLong, {"bob line4", "end4"}, {"end3"}},
      {"four long lines in a wide log: the newest two", 400, 170, 4, fourLong, {"bob line3", "end3", "end4"}, {"end2"}},
      {"a long line taller than the log: its last rows", 220, 100, 4, {LongLine(1)}, {"end1"}, {"bob", "line1"}},
  };
  GameObject* canvas = Object("Canvas");
  ASSERT_NE(canvas, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All the panels read the one chat log, so lines left from the case before would show up in
    // this one.
    chat->Clear();
    GameObject* host = ui::Node("ChatHost", canvas, ui::At(0.5f, 0.5f, 0, 0, c.width, c.height));
    LobbyChatPanel* panel = LobbyChatView::BuildPanel(host, c.lineCount);
    Frames(1);
    // The lines go to the chat, not to the panel, which has to pick them up by itself.
    for (const std::string& t : c.texts) chat->AddChat(1, "bob", t);
    const std::string shown = panel->text->plainText();
    for (const std::string& s : c.shown) EXPECT_NE(shown.find(s), std::string::npos) << s << " in: " << shown;
    for (const std::string& s : c.hidden) EXPECT_EQ(shown.find(s), std::string::npos) << s << " in: " << shown;
    EXPECT_EQ(shown.substr(shown.size() - c.shown.back().size()), c.shown.back()) << "the newest at the bottom";
    const platform::Rect log = panel->text->rectTransform()->rect();
    // Glyphs of zero width draw nothing and are passed over. The others are checked one by one, so
    // a row that only partly leaves the log is found as well.
    for (const platform::Rect& g : panel->text->layout().glyphRects)
      if (g.width > 0) {
        EXPECT_TRUE(Inside(g, log)) << "a row outside the log, in: " << shown;
      }
    // The extra frame lets the destruction take effect before the next panel is built on the same
    // canvas.
    platform::Destroy(host);
    Frames(1);
  }
}

// The emoticon panel's two tabs stand on the chat popup's top edge, inside
// the popup and clear of the top bar above it, and each takes its tap.
TEST_F(LobbyChatTest, EmoticonTabsStandOnThePopupsTopEdgeAndTakeTheirTaps) {
  popup->OpenEmo();
  emoticon->SetTab(0);
  Frames(2);
  const platform::Rect window = ScreenBox(*popup->gameObject());
  GameObject* topBar = Object("Canvas/Profile");
  ASSERT_NE(topBar, nullptr);
  for (platform::Button* tab : {emoticon->tab1.get(), emoticon->tab2.get()}) {
    ASSERT_TRUE(tab && tab->gameObject()->activeInHierarchy());
    const platform::Rect box = ScreenBox(*tab->gameObject());
    EXPECT_TRUE(Inside(box, window)) << tab->gameObject()->name() << " lies outside the popup";
    // y grows upwards, so yMax is the popup's top; the tab's lower edge may lie at most 70 below
    // it.
    EXPECT_GE(box.y, window.yMax() - 70) << tab->gameObject()->name() << " is not on the popup's top edge";
    EXPECT_FALSE(box.Overlaps(ScreenBox(*topBar))) << tab->gameObject()->name() << " lies under the top bar";
  }
  // Press and release fall into separate frames, as a click needs both. Using the mouse position
  // instead of calling SetTab also catches anything that lies over the tab and takes the click.
  auto tap = [&](platform::Button* tab) {
    platform::Input::QueueMousePosition(ScreenBox(*tab->gameObject()).center());
    platform::Input::QueueMouseDown(0);
    Frames(1);
    platform::Input::QueueMouseUp(0);
    Frames(1);
  };
  tap(emoticon->tab2.get());
  EXPECT_EQ(emoticon->tabidx, 1);
  EXPECT_TRUE(emoticon->emoticon2->activeSelf());
  tap(emoticon->tab1.get());
  EXPECT_EQ(emoticon->tabidx, 0);
  EXPECT_TRUE(emoticon->emoticon1->activeSelf());
}

TEST_F(LobbyChatTest, EmoticonPanelOpensOnTheTabItWasClosedOn) {
  popup->OpenEmo();
  emoticon->SetTab(1);
  EXPECT_FALSE(emoticon->tab2->interactable());
  EXPECT_TRUE(emoticon->tab1->interactable());
  EXPECT_TRUE(emoticon->emoticon2->activeSelf());
  popup->OnSideChat();
  EXPECT_EQ(Config::getInt(CONFIGIDX::USER_EMOTICON_TAB), 1);
  // With the field overwritten, the 1 found after reopening can only come from the setting saved
  // when the panel was left.
  emoticon->tabidx = 0;
  popup->OnSideEmoticon();
  EXPECT_EQ(emoticon->tabidx, 1);
  EXPECT_FALSE(emoticon->emoticon1->activeSelf());
}

TEST_F(LobbyChatTest, EmoticonButtonSendsTheIndexAndHidesThePanel) {
  popup->OpenEmo();
  // The press closes the panel and its back pad without waiting for the server.
  emoticon->EmoticonReq(13);
  EXPECT_EQ(ReadRequest<S_00_REQ_LOBBYEMOTICON01>(WaitSent(S_00_REQ_LOBBYEMOTICON01::kId)).nEMOTICONIDX, 13);
  EXPECT_FALSE(emoticon->gameObject()->activeSelf());
  EXPECT_FALSE(popup->backPad->activeSelf());
  EXPECT_TRUE(emoticon->m_playingOldList.empty()) << "shown only when the server relays it";
}

TEST_F(LobbyChatTest, MyFrameEmoticonPlaysAtMyAnchorAndRestartsOnTheSameItem) {
  Emoticon("me", 3);
  // A frame emoticon takes its item from the old pool, leaving 9 of 10 there and the other pool
  // full. Playing items are keyed by the transform they hang on, so an anchor has one at a time.
  ASSERT_EQ(emoticon->m_playingOldList.size(), 1u);
  EXPECT_EQ(emoticon->m_emoticonOldStack.size(), 9u);
  EXPECT_EQ(emoticon->m_emoticonStack.size(), 10u) << "pools of 10 and 10";
  LobbyEmoticonItemOld* item = emoticon->m_playingOldList.begin()->second.get();
  EXPECT_EQ(emoticon->m_playingOldList.begin()->first, emoticon->myTransform.get());
  EXPECT_EQ(item->transform()->parent(), emoticon->myTransform.get());
  Frames(30);
  Emoticon("me", 4);
  ASSERT_EQ(emoticon->m_playingOldList.size(), 1u);
  EXPECT_EQ(emoticon->m_playingOldList.begin()->second.get(), item) << "the same item again";
  EXPECT_EQ(item->image->sprite.rfind("emo_04_", 0), 0u);
  // Three passes of four frames at 0.1 s and a 0.2 s fade: gone after about 1.4 s, not before 1.2 s.
  Frames(60);
  EXPECT_EQ(emoticon->m_playingOldList.size(), 1u) << "the first play's end does not take the second's item";
  Frames(60);
  EXPECT_TRUE(emoticon->m_playingOldList.empty());
  EXPECT_EQ(emoticon->m_emoticonOldStack.size(), 10u);
  EXPECT_FALSE(item->gameObject()->activeSelf());
}

TEST_F(LobbyChatTest, OthersEmoticonsPlayOnTheirFigureAfterASwapAndAreDroppedWhenThePoolIsBusy) {
  std::vector<platform::GameObject*> figures;
  // Eleven figures against a pool of ten items: figure 0 serves late, figures 1 to 10 serve p1 to
  // p10.
  for (int i = 0; i < 11; ++i) figures.push_back(platform::GameObject::Create("Figure" + std::to_string(i)));
  std::vector<std::string> swapped;
  bool swappedIn = false;
  LobbyChatLinks::FindCrowdTransform = [&](const std::string& nick) -> platform::Transform* {
    if (nick == "late" && !swappedIn) return nullptr;
    if (nick == "late") return figures[0]->transform();
    if (nick.rfind("p", 0) == 0) return figures[static_cast<std::size_t>(std::stoi(nick.substr(1)))]->transform();
    return nullptr;
  };
  // The swap takes a frame to finish, so the emoticon has to wait for it and then look the figure
  // up again. It brings in late but never ghost, which covers both outcomes.
  LobbyChatLinks::SwapCrowd = [&](const std::string& nick) -> platform::Routine {
    swapped.push_back(nick);
    swappedIn = nick == "late";
    co_await platform::NextFrame{};
  };

  Emoticon("ghost", 12);
  Emoticon("late", 12);
  Frames(2);
  EXPECT_EQ(swapped, (std::vector<std::string>{"ghost", "late"}));
  ASSERT_EQ(emoticon->m_playingList.size(), 1u) << "no figure even after the swap: not shown";
  LobbyEmoticonItem* item = emoticon->m_playingList.at(figures[0]->transform()).get();
  EXPECT_EQ(item->graphic->AnimationState().GetCurrent(0)->animationName(), "emo_12");
  EXPECT_FLOAT_EQ(item->transform()->localScale().x, 0.5f);

  // late already holds one item, so p1 to p9 take the other nine and p10 finds the pool empty. Its
  // emoticon is not queued for later.
  for (int i = 1; i < 11; ++i) Emoticon("p" + std::to_string(i), 13);
  EXPECT_EQ(emoticon->m_playingList.size(), 10u) << "the eleventh is dropped";
  EXPECT_FALSE(emoticon->m_playingList.contains(figures[10]->transform()));
  // An index above or below the lists must change nothing: p1 keeps its item, and emo_13 stays its
  // animation.
  Emoticon("p1", 99);  // beyond the lists
  Emoticon("p1", -1);
  EXPECT_EQ(emoticon->m_playingList.at(figures[1]->transform())->graphic->AnimationState().GetCurrent(0)->animationName(),
            "emo_13");

  // Hiding a figure gives its item back at once.
  figures[2]->SetActive(false);
  Frames(1);
  EXPECT_EQ(emoticon->m_playingList.size(), 9u);
  EXPECT_EQ(emoticon->m_emoticonStack.size(), 1u);

  // These frames let the rest end by themselves. Ten items back in the pool mean that none was
  // lost through the swap, the dropped request or the hidden figure.
  Frames(60 * 3);
  EXPECT_TRUE(emoticon->m_playingList.empty());
  EXPECT_EQ(emoticon->m_emoticonStack.size(), 10u);
}

}  // namespace
