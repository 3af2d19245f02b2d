// The lobby crowd in a game's lobby view, fed by the main server's user list,
// user-in, user-out and chat messages through the real dispatcher.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "lobby/chat/LobbyChatLinks.h"
#include "lobby/crowd/CrowManager.h"
#include "lobby/crowd/CrowdWiring.h"
#include "tests/lobby/chat/ChatSceneFixture.h"
#include "wire/lobby/LobbyChatMessages.h"

namespace {

using namespace lobbytest;

// Fills just the fields these tests need. The nick is what the tests later use to look up a
// figure, so it has to be unique within a list.
st00_LOBBYUSER01 User(const std::string& nick, const std::string& photo = "") {
  st00_LOBBYUSER01 u;
  u.szNICK = nick;
  u.nSEX = 1;
  u.stPHOTO.szPHOTO = photo;
  return u;
}

// Runs the crowd inside a game's lobby view. List, In, Out and Say push server messages, Frames
// lets the fades run, and Shown and Figure read the result back from the manager's figures and
// player list.
class CrowdTest : public ChatSceneTest {
 protected:
  void SetUp() override {
    ChatSceneTest::SetUp();
    CrowdWiring::Install();
    // The game code has to be in place before the change to "Lobby", because the lobby view
    // entered belongs to the last game chosen.
    TavriSceneManager::lastGameLobbySceneCode = "36";
    TavriSceneManager::Instance()->SetScene("Lobby");
    Frames(1);
    crowd = CrowManager::Instance();
    ASSERT_TRUE(crowd);
    // The counts below rest on eight figures: p0 to p7 get one, and p8 is the first to wait.
    ASSERT_EQ(crowd->maxCrowdCount, 8);
  }
  void TearDown() override {
    CrowdWiring::Uninstall();
    CrowManager::ResetForTests();
    ChatSceneTest::TearDown();
  }
  // Players go in as p0, p1, p2 and so on. That order matters, since later checks expect waiting
  // players to be taken in list order.
  void List(int count) {
    R_00_REF_LOBBYUSERLIST01 m;
    for (int i = 0; i < count; ++i) m.lUSERLIST.push_back(User("p" + std::to_string(i)));
    Push(m);
  }
  void In(const std::string& nick) {
    R_00_REF_LOBBYUSERIN01 m;
    m.stUSER = User(nick);
    Push(m);
  }
  void Out(const std::string& nick) {
    R_00_REF_LOBBYUSEROUT01 m;
    m.szNICK = nick;
    Push(m);
  }
  void Say(const std::string& nick, const std::string& text) {
    R_00_REF_LOBBYCHAT01 m;
    m.szNICK = nick;
    m.szMESSAGE = text;
    Push(m);
  }
  // The nicks the figures show (shown and in use).
  std::multiset<std::string> Shown() const {
    // A multiset, so a player standing on two figures by mistake would count twice instead of
    // vanishing into one entry.
    std::multiset<std::string> nicks;
    for (auto& ref : crowd->m_crowdList)
      if (ItemCrowd* f = ref.get(); f->gameObject()->activeSelf() && f->_info->GetEnable()) nicks.insert(f->_info->nick);
    return nicks;
  }
  ItemCrowd* Figure(const std::string& nick) const { return crowd->GetItemCrowd(nick); }
  static float Alpha(ItemCrowd* f) { return f->picture->image->color.a; }
  CrowManager* crowd = nullptr;
};

TEST_F(CrowdTest, UserListFillsEveryFigureOnceAndKeepsTheRestWaiting) {
  List(11);
  EXPECT_EQ(Shown().size(), 8u) << "fading in";
  // The tests count 60 frames to a second, so 70 frames are about 1.17 s, just past the 1 s fade.
  Frames(70);
  const auto shown = Shown();
  EXPECT_EQ(shown.size(), 8u);
  EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 8u) << "distinct figures, distinct players";
  for (int i = 0; i < 8; ++i) {
    ItemCrowd* f = Figure("p" + std::to_string(i));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->_info->bEnable);
    EXPECT_FLOAT_EQ(Alpha(f), 1);
    EXPECT_EQ(f->nick->text, "p" + std::to_string(i));
  }
  EXPECT_EQ(crowd->m_userList.size(), 11u);
  // The user list holds shown and waiting players alike; p9 is in it but has no figure yet.
  EXPECT_FALSE(crowd->m_userList[9]->GetEnable());

  // A player already shown, or myself, changes nothing; a newcomer waits.
  In("p3");
  In("me");
  In("newcomer");
  Frames(70);
  EXPECT_EQ(Shown(), shown);
  // 11 players plus the newcomer. Neither the repeated p3 nor "me" added an entry.
  EXPECT_EQ(crowd->m_userList.size(), 12u);
  EXPECT_EQ(crowd->m_userList.back()->nick, "newcomer");

  // The figure of a player who leaves fades out in 1 s, then the first waiting player takes it.
  ItemCrowd* leaving = Figure("p2");
  Out("p2");
  // Half a second into the 1 s fade the alpha should be near 0.5. The wide bounds of 0.2 and 0.8
  // leave room for easing and a late start.
  Frames(30);
  EXPECT_TRUE(leaving->gameObject()->activeSelf());
  EXPECT_GT(Alpha(leaving), 0.2f);
  EXPECT_LT(Alpha(leaving), 0.8f);
  // With the 30 frames before, this makes 130, about 2.2 s: enough for p2 to fade out and p8 to
  // fade in on the same figure.
  Frames(100);
  EXPECT_EQ(Shown().count("p2"), 0u);
  EXPECT_EQ(Shown().count("p8"), 1u) << "the first waiting player";
  EXPECT_EQ(Shown().size(), 8u);

  // Leaving while not shown, or unknown: no figure changes.
  const auto before = Shown();
  Out("p9");
  Out("nobody");
  Frames(70);
  EXPECT_EQ(Shown(), before);
  // From 12 entries p2 and then p9 were removed, which leaves 10; "nobody" matched none.
  EXPECT_EQ(crowd->m_userList.size(), 10u);
  EXPECT_TRUE(std::none_of(crowd->m_userList.begin(), crowd->m_userList.end(),
                           [](const auto& e) { return e->nick == "p9"; }));
}

// With ten players p8 and p9 wait. A waiting player who speaks takes over a figure from someone
// shown, and the line is kept until that figure is ready.
TEST_F(CrowdTest, ChatFromAPlayerNotShownSwapsOnceAndShowsTheBalloon) {
  List(10);
  Frames(70);
  const auto before = Shown();
  Say("p9", "hi <b>[all]</b>");
  Say("p9", "again");
  // The nick stays in m_changing while its swap runs, which keeps the second line from starting
  // another swap.
  EXPECT_EQ(crowd->m_changing.count("p9"), 1u);
  // 140 frames are about 2.3 s and cover both halves of the swap, the fade-out and the fade-in.
  Frames(140);
  const auto after = Shown();
  EXPECT_EQ(after.count("p9"), 1u);
  EXPECT_EQ(after.size(), 8u);
  std::vector<std::string> gone;
  // set_difference needs sorted input, which the multisets give by iterating in order.
  std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(gone));
  EXPECT_EQ(gone.size(), 1u) << "one swap gives p9 one figure";
  EXPECT_TRUE(crowd->m_changing.empty());

  ItemCrowd* f = Figure("p9");
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->chatBalloon->gameObject()->activeSelf());
  EXPECT_EQ(f->chatText->text, "hi (b)(all)(/b)")
      << "the second line came while the swap ran, before the figure was there";

  // A shown player's line: brackets become parentheses; the balloon fits
  // its text, stays 3 s between its fades and then hides.
  ItemCrowd* p0 = Figure("p0");
  ASSERT_TRUE(p0 && p0->_info->GetEnable());
  Say("p0", "<color=red>[x]</color>");
  EXPECT_EQ(p0->chatText->text, "(color=red)(x)(/color)");
  Frames(12);
  auto* rect = p0->chatBalloon->gameObject()->GetComponent<platform::RectTransform>();
  // The balloon is as high as its laid-out text plus 50.
  EXPECT_FLOAT_EQ(rect->sizeDelta().y, p0->chatText->layout().height + 50);
  Frames(60);
  EXPECT_FLOAT_EQ(p0->chatBalloon->color.a, 1);
  // This brings the count to 12 + 60 + 200 = 272 frames, about 4.5 s after the line. The next 70
  // make 342, about 5.7 s, so the balloon has to hide between those two points.
  Frames(200);
  EXPECT_TRUE(p0->chatBalloon->gameObject()->activeSelf()) << "still within the 3 s and the fade";
  Frames(70);
  EXPECT_FALSE(p0->chatBalloon->gameObject()->activeSelf());
  EXPECT_TRUE(p0->gameObject()->activeSelf()) << "the figure stays";
}

TEST_F(CrowdTest, ABalloonDoesNotCutAFadeAndALeaverIsNotSwappedIn) {
  List(10);
  Frames(20);
  // Only 20 frames in, p0 is still fading in. The balloon must not stop that fade, or p0 would
  // stay half transparent and bEnable would not be set.
  Say("p0", "early");
  Frames(60);
  ItemCrowd* p0 = Figure("p0");
  ASSERT_TRUE(p0);
  EXPECT_TRUE(p0->_info->bEnable) << "the fade-in ended under the balloon";
  EXPECT_FLOAT_EQ(Alpha(p0), 1);
  EXPECT_TRUE(p0->chatBalloon->gameObject()->activeSelf());

  // p9 speaks while not shown and leaves during the swap's fade-out.
  Say("p9", "bye");
  // Ten frames put the departure well inside the first fade, before p9 has a figure.
  Frames(10);
  Out("p9");
  Frames(140);
  EXPECT_EQ(Shown().count("p9"), 0u);
  // The mark has to go even though the swap ended without its player; otherwise the nick would
  // still count as changing.
  EXPECT_TRUE(crowd->m_changing.empty());
}

// Needs no scene, as both text functions are static.
TEST(CrowdBalloonText, CutOnlyBeyondFiftyCharacters) {
  const std::string fifty(50, 'a');
  const struct {
    std::string text, shown;
  } cases[] = {
      {std::string(49, 'a'), std::string(49, 'a')},
      {fifty, fifty},
      {fifty + "b", fifty + "..."},
      {std::string(60, 'x'), std::string(50, 'x') + "..."},
      {"\xC3\xA9" + std::string(50, 'e'), "\xC3\xA9" + std::string(49, 'e') + "..."},  // characters, not bytes
  };
  for (const auto& c : cases) EXPECT_EQ(ItemCrowd::BalloonText(c.text, 50), c.shown) << c.text.size();
  // Nicks are cut beyond six characters: six stay whole, and the seventh is replaced by three
  // dots.
  EXPECT_EQ(ItemCrowd::ShortNick("abcdef"), "abcdef");
  EXPECT_EQ(ItemCrowd::ShortNick("abcdefg"), "abcdef...");
}

TEST_F(CrowdTest, HiddenViewIgnoresComingsAndGoingsAndTheHomeViewClears) {
  List(3);
  Frames(70);
  TavriSceneManager::Instance()->SetScene("Main");
  Frames(1);
  EXPECT_TRUE(crowd->m_userList.empty()) << "leaving for the home view clears the crowd";
  for (auto& ref : crowd->m_crowdList) {
    EXPECT_FALSE(ref->gameObject()->activeSelf());
    EXPECT_EQ(ref->_info->nick, "");
  }
  // With the crowd cleared and its view hidden, a user-in adds nobody, and a user-out for a player
  // already dropped is harmless.
  In("late");
  Out("p0");
  EXPECT_TRUE(crowd->m_userList.empty());
}

// Two players leave six figures free and nobody waiting, so a figure that empties stays empty and
// can be inspected.
TEST_F(CrowdTest, FiguresBobWhileInUseAndShowThePictureRules) {
  R_00_REF_LOBBYUSERLIST01 m;
  m.lUSERLIST = {User("stock", "https://p.test/r/rndphoto_m_3.jpg"), User("longnickname", "https://p.test/u/9.jpg")};
  Push(m);
  Frames(70);
  ItemCrowd* stock = Figure("stock");
  ItemCrowd* plain = Figure("longnickname");
  ASSERT_TRUE(stock && plain);
  // No image cache here: every photo fails.
  EXPECT_EQ(stock->picture->sprite(), LobbyPhotos::DefaultSprite(1, "stock"));
  // A failed photo ends in one of two ways. The "rndphoto" address falls back to a default sprite
  // chosen by sex and nick; the other shows profileNullTex, with the shortened nick in the middle
  // in place of the nick pad.
  EXPECT_EQ(plain->picture->sprite(), plain->profileNullTex);
  EXPECT_FALSE(plain->nickPad->activeSelf());
  EXPECT_EQ(plain->middleText->text, "longni...");
  EXPECT_TRUE(plain->middleText->gameObject()->activeSelf());

  // Both start beyond any real offset, so the first frame sets them.
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 240; ++i) {
    Frames(1);
    const float y = stock->transform()->position().y - stock->m_worldInitPosition.y;
    low = std::min(low, y);
    high = std::max(high, y);
  }
  EXPECT_LE(high, stock->sinMoveLength + 1e-4f);
  EXPECT_GE(low, -stock->sinMoveLength - 1e-4f);
  // A full swing spans twice sinMoveLength, so a span above one length shows real movement without
  // needing both extremes to be hit exactly.
  EXPECT_GT(high - low, stock->sinMoveLength) << "it moves over most of its swing in 4 s";

  // The emoticons find the figure of a shown player, and none for another.
  EXPECT_EQ(LobbyChatLinks::FindCrowdTransform("stock"), stock->transform());
  EXPECT_EQ(LobbyChatLinks::FindCrowdTransform("absent"), nullptr);

  // Faded out, the figure is reset for its next player.
  Out("longnickname");
  Frames(70);
  EXPECT_FALSE(plain->gameObject()->activeSelf());
  EXPECT_TRUE(plain->nickPad->activeSelf());
  EXPECT_FALSE(plain->middleText->gameObject()->activeSelf());
  EXPECT_EQ(plain->_info->nick, "");
}

}  // namespace
