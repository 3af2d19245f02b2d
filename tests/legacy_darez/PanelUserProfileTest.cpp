// The table's profile window and reply window: the buttons by relation, by
// server button and on the own profile; the filling; like and add friend on
// the room connection; the reply window's address, pre-fill and send.

#include "legacy_darez/lobby_panels/Panel_UserProfile.h"

#include <gtest/gtest.h>

#include "comm/web/ImageCaches.h"
#include "comm/web/cWWWManager.h"
#include "legacy_darez/media/AvtDownloader.h"
#include "legacy_darez/scene/LegacyText.h"
#include "legacy_darez/scene/gPTBuffer.h"
#include "legacy_darez/view/AniTickMgr.h"
#include "tests/legacy_darez/RecordingSceneLoop.h"
#include "tests/table/TableFixture.h"
#include "wire/room/CommonIdMessages.h"

namespace {

using platform::GameObject;
using tabletest::RoomPeerTest;

// Fixture for the table's two windows. Both are built under one root, the recording loop serves as
// the current scene loop, and the RoomPeerTest base supplies the room connection whose requests
// the tests read back.
class PanelUserProfileTest : public RoomPeerTest {
 protected:
  void SetUp() override {
    RoomPeerTest::SetUp();
    // The resets come before the build: the windows show texts from these static tables as soon as
    // SetUp ends, and whatever an earlier test left in them would show up here.
    gPTBuffer::ResetForTests();
    GTEXT::ResetForTests();
    LTEXTMSG::ResetForTests();
    LTEXTUI::ResetForTests();
    AvtDownloader::ResetForTests();
    {
      platform::BuildScope scope;
      GameObject* root = GameObject::Create("UI");
      root->AddComponent<AniTickMgrMain>();
      profile = PANEL_UserProfile::Build(root->transform());
      reply = PANEL_MessageReply::Build(root->transform());
    }
    // A plain pointer to a member of the fixture, so it is valid only while the fixture lives and
    // TearDown has to clear it.
    ILegacySceneLoop::current = &loop;
    Frames(1);
  }
  void TearDown() override {
    // Cleared first, so nothing that runs in the rest of the teardown can reach the loop through
    // the static pointer.
    ILegacySceneLoop::current = nullptr;
    AvtDownloader::ResetForTests();
    RoomPeerTest::TearDown();
  }
  // Builds the server's answer about one player. In isFriend the units digit says friend and the
  // tens digit says already liked, so 11 is both. Each button pair is an index and a state: 7
  // addresses the like button and 8 add friend, with state 0 hiding the button and 2 leaving the
  // like button visible but disabled.
  static R_ID_USERINFO Answer(const std::string& nick, int isFriend = 0, std::vector<std::pair<int, int>> buttons = {}) {
    R_ID_USERINFO m;
    m.stUSER.szID = nick;
    m.nADDFRIEND = isFriend;
    for (auto [index, state] : buttons) {
      stBUTTONSET b;
      b.nINDEX = index;
      b.nSTATE = state;
      m.lBTN.push_back(b);
    }
    return m;
  }
  // As the scene loop does on message 10: open, then fill.
  void Show(const R_ID_USERINFO& m) {
    // The record is a local and is gone when Show returns. A panel that kept this pointer would
    // read a dead object in a later OnMessage.
    const auto info = R_LOBBYUSERINFOREQUEST::FromRoomUserInfo(m);
    profile->EnableWindow(true);
    profile->UpdateUserInfoInGame(&info, m);
  }
  // Held by value, so each test begins with empty records and counters at zero.
  RecordingSceneLoop loop;
  PANEL_UserProfile* profile = nullptr;
  PANEL_MessageReply* reply = nullptr;
};

TEST_F(PanelUserProfileTest, StartsHiddenWithItsButtonsOff) {
  EXPECT_EQ(PANEL_UserProfile::Instance.get(), profile);
  EXPECT_FALSE(profile->isEnable());
  EXPECT_FALSE(profile->window->activeSelf());
  EXPECT_EQ(profile->GetComponent<platform::WidgetPanel>()->depth, PANEL_UserProfile::kHiddenDepth);
  EXPECT_EQ(profile->ulClose->text, LTEXTUI::get(LTEXTUIIDX::COMMON_B_CLOSE).value());
  EXPECT_FALSE(profile->ubAddFriend.enabled());
  EXPECT_FALSE(profile->ubMessage.enabled());
  EXPECT_FALSE(profile->usLevel->enabled());
  EXPECT_FALSE(reply->isEnable());
  EXPECT_FALSE(reply->ulWebInfo->gameObject()->activeSelf());
  EXPECT_EQ(reply->ulTitle->text, LTEXTUI::get(LTEXTUIIDX::FRIENDS_T_MESSAGE).value());
}

// The own profile outranks both the relation and the server's buttons. For "me" both buttons are
// shown but disabled, even where {7, 0} hides the like button or 11 marks the player as liked and
// befriended.
TEST_F(PanelUserProfileTest, LikeAndAddFriendFollowRelationServerButtonsAndOwnProfile) {
  struct Case {
    const char* what;
    std::string nick;
    int isFriend;
    std::vector<std::pair<int, int>> buttons;
    // An enabled column counts only where the matching shown column is true; next to a hidden
    // button its value is not compared.
    bool likeShown, likeEnabled, addShown, addEnabled;
  } cases[] = {
      {"stranger", "ann", 0, {}, true, true, true, true},
      {"friend, liked", "ann", 11, {}, false, true, true, false},
      {"friend", "ann", 1, {}, true, true, true, false},
      {"liked", "ann", 10, {}, false, true, true, true},
      {"server hides like", "ann", 0, {{7, 0}}, false, true, true, true},
      {"server: like off, add friend hidden", "ann", 0, {{7, 2}, {8, 0}}, true, false, false, true},
      {"own profile, server hides like", "me", 0, {{7, 0}, {8, 1}}, true, false, true, false},
      {"own profile, friend and liked", "me", 11, {}, true, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Show(Answer(c.nick, c.isFriend, c.buttons));
    EXPECT_EQ(profile->ubLike.shown(), c.likeShown);
    if (c.likeShown) {
      EXPECT_EQ(profile->ubLike.enabled(), c.likeEnabled);
    }
    EXPECT_EQ(profile->ubAddFriend.shown(), c.addShown);
    if (c.addShown) {
      EXPECT_EQ(profile->ubAddFriend.enabled(), c.addEnabled);
    }
    // The message button does not depend on relation, server buttons or ownership: it is enabled
    // in each row, just as the two gift buttons stay hidden in each.
    EXPECT_TRUE(profile->ubMessage.enabled());
    EXPECT_FALSE(profile->ubGift.shown());
    EXPECT_FALSE(profile->ubReqGift.shown());
    profile->EnableWindow(false);
    // The row with {8, 0} leaves add friend hidden while the next row expects it shown, so the
    // test restores it between rows. The like button gets no such help: after "friend, liked"
    // hides it, the next Show itself has to bring it back.
    profile->ubAddFriend.Show(true);
  }
}

// The nick and the status begin with something that looks like a colour tag. printedText must
// still contain the brackets, which shows that text from other players is not taken as markup,
// while the win label's tags are the panel's own.
TEST_F(PanelUserProfileTest, FillsTheLabelsAndShowsPeerTextAsTyped) {
  R_ID_USERINFO m = Answer("[ff0000]ann");
  m.szSTATUSMSG = "[00ff00]hello";
  m.stLV.nLEVEL = 7;
  m.nWIN = 12;
  m.nLOSE = 3;
  m.nLIKECNT = 42;
  // The high part counts hundreds of millions: 12 * 100,000,000 + 34,567,890 gives the
  // 1,234,567,890 expected in the gold label.
  m.stMONEY.nHI = 12;
  m.stMONEY.nLO = 34567890;
  Show(m);
  EXPECT_TRUE(profile->isEnable());
  EXPECT_EQ(profile->GetComponent<platform::WidgetPanel>()->depth, PANEL_UserProfile::kShownDepth);
  EXPECT_EQ(profile->ulTitle->printedText(), "[00ff00]hello");
  EXPECT_EQ(profile->ulID->printedText(), "[ff0000]ann");
  EXPECT_EQ(profile->ulLevel->text, "Lv. 7");
  // The position follows from the text: half of its width is taken off 93, so a wider level text
  // starts further left.
  EXPECT_FLOAT_EQ(profile->ulLevel->transform()->localPosition().x, 93 - profile->ulLevel->naturalWidth() / 2);
  EXPECT_EQ(profile->ulWin->text, "12[FFD000]W [FFFFFF]3[FFD000]L");
  EXPECT_EQ(profile->ulGold->text, "1,234,567,890");
  EXPECT_EQ(profile->ulGold->color, platform::Color(1, 0.8f, 0, 1));
  EXPECT_FALSE(profile->ulSilver->enabled());
  EXPECT_EQ(profile->ulLikeCount->text, "42");
  EXPECT_EQ(profile->ulOnline->text, gPTBuffer::GET_GAMENAME(gPTBuffer::GAMECODE));

  // No status line: the table's text for it.
  Show(Answer("bob"));
  // The window still held ann's status line before this Show, so the check also proves that an
  // empty status replaces the old text.
  EXPECT_EQ(profile->ulTitle->text, LTEXTMSG::get(LTEXTMSGIDX::T_NO_STATUS_MSG).value());
}

TEST_F(PanelUserProfileTest, PhotoThatCannotLoadShowsTheDefaultOfTheSex) {
  // Room records: 0 male, anything else female.
  const std::pair<int, const char*> cases[] = {{0, "K_MAN"}, {1, "K_WOMAN"}, {2, "K_WOMAN"}};
  for (const auto& [sex, picture] : cases) {
    SCOPED_TRACE(sex);
    R_ID_USERINFO m = Answer("ann");
    m.nSEX = sex;
    m.stPHOTO.szPHOTO = "ann.png";
    Show(m);
    // An assertion and not an expectation, because the next line reads through the pointer.
    ASSERT_TRUE(profile->utPhoto->mainTexture);
    EXPECT_EQ(profile->utPhoto->mainTexture->name, picture);
  }
}

// Both orders are open at once and would land on the same picture widget. Ann's is completed only
// after bob's profile has opened, so its result has to be dropped, while bob's has to be applied.
TEST_F(PanelUserProfileTest, APhotoArrivingAfterTheNextPlayerOpenedIsNotShownOnTheirs) {
  cWWWManager::ResetForTests();
  auto list = cWWWManager::LoadUrlList(std::string(CASINO_SOURCE_DIR) + "/data/weburl.json");
  ASSERT_TRUE(list);
  TavriImageCache* photos = nullptr;
  {
    platform::BuildScope scope;
    auto* web = GameObject::Create("web")->AddComponent<cWWWManager>();
    web->_urlListDomain = *list;
    web->InitializeURL("http://127.0.0.1:9/", "http://127.0.0.1:9/p");
    photos = GameObject::Create("photos")->AddComponent<TavriImageCache>();
  }
  photos->maxProccessingCount = 0;  // orders wait in the queue until completed here
  // Opens a profile and returns the order it placed. With the limit at 0 nothing leaves the queue,
  // so the newest entry belongs to the Show just made. If Show placed no order, back() would
  // return the previous player's order or read an empty queue.
  auto shownFor = [&](const std::string& nick, const std::string& photo) {
    R_ID_USERINFO m = Answer(nick);
    m.stPHOTO.szPHOTO = photo;
    Show(m);
    return photos->m_orderQueue.back();
  };
  auto annOrder = shownFor("ann", "ann.png");
  auto bobOrder = shownFor("bob", "bob.png");
  auto annPhoto = std::make_shared<platform::Texture>(2, 2);
  auto bobPhoto = std::make_shared<platform::Texture>(3, 3);
  annOrder->Complete(annPhoto);
  // Shared pointers compare by identity, so this asks whether it is the very texture handed to
  // ann's order, not whether two pictures look alike.
  EXPECT_NE(profile->utPhoto->mainTexture, annPhoto);
  bobOrder->Complete(bobPhoto);
  EXPECT_EQ(profile->utPhoto->mainTexture, bobPhoto);
  // The manager is static state too; without this reset the next test would find the one set up
  // here.
  cWWWManager::ResetForTests();
}

// A press changes the buttons at once, without an answer from the server: like disappears, while
// add friend stays visible but disabled, the same look that the relation codes 10 and 1 give.
TEST_F(PanelUserProfileTest, LikeAndAddFriendGoToTheRoomServer) {
  Show(Answer("ann"));
  profile->OnLike();
  profile->OnAddFriend();
  EXPECT_FALSE(profile->ubLike.shown());
  EXPECT_TRUE(profile->ubAddFriend.shown());
  EXPECT_FALSE(profile->ubAddFriend.enabled());
  // The requests travel over the room connection, so the test waits for two of them before
  // reading. The size is then asserted because the entries are used by index.
  ASSERT_TRUE(WaitRequests(2));
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].id, 11);
  EXPECT_EQ(Read<S_ID_REQ_SENDLIKE>(sent[0]).szREQID, "ann");
  EXPECT_EQ(sent[1].id, 20);
  EXPECT_EQ(Read<S_ID_REQ_ADDFRIEND>(sent[1]).szREQID, "ann");
}

// Follows one reply from the shown profile through the window to the scene loop. The window takes
// over the address when it opens, hands over text only if there is some, and forgets the address
// when it closes.
TEST_F(PanelUserProfileTest, ReplyWindowIsAddressedToTheShownPlayerAndSendsOnlyText) {
  R_ID_USERINFO m = Answer("[ff0000]ann");
  m.nSEX = 1;
  m.stPHOTO.szPHOTO = "ann.png";
  Show(m);
  profile->OnMessage();
  ASSERT_TRUE(reply->isEnable());
  EXPECT_EQ(reply->GetComponent<platform::WidgetPanel>()->depth, PANEL_MessageReply::kShownDepth);
  EXPECT_EQ(reply->INFO.stFROMPROFILE.szID, "[ff0000]ann");
  // A room answer carries the nick in szID alone, so the panel has to put the same text in both
  // fields. The loop records szNICK, the one the sent message is checked by.
  EXPECT_EQ(reply->INFO.stFROMPROFILE.szNICK, "[ff0000]ann");
  EXPECT_EQ(reply->INFO.stFROMPROFILE.szPHOTO, "ann.png");
  EXPECT_EQ(reply->INFO.nMSGTYPE, 0);
  EXPECT_EQ(reply->ulIDNick->printedText(), "[ff0000]ann");
  EXPECT_EQ(reply->uiMessage->value, "");
  EXPECT_FALSE(reply->ubSend.enabled());
  EXPECT_EQ(reply->utPhoto->mainTexture->name, "K_WOMAN");
  EXPECT_EQ(reply->utPhoto->width, 64);

  reply->OnSend();  // nothing typed: nothing handed over
  EXPECT_TRUE(loop.sentMessages.empty());
  reply->SetMessageText("see you");
  EXPECT_TRUE(reply->ubSend.enabled());
  reply->OnSend();
  EXPECT_EQ(loop.sentMessages, (std::vector<std::pair<std::string, std::string>>{{"[ff0000]ann", "see you"}}));
  EXPECT_FALSE(reply->isEnable());
  EXPECT_EQ(reply->GetComponent<platform::WidgetPanel>()->depth, PANEL_MessageReply::kHiddenDepth);
  // Closing empties the address, so the window does not keep pointing at the earlier player.
  EXPECT_EQ(reply->INFO.stFROMPROFILE.szNICK, "");

  // A gift request pre-fills the input.
  profile->OnReqGift();
  EXPECT_EQ(reply->INFO.nMSGTYPE, 5);
  EXPECT_EQ(reply->uiMessage->value, LTEXTUI::get(LTEXTUIIDX::USERMESSAGE_GIFTREQ_MSG).value());
  // The pre-filled text counts as typed text, so the request can be sent without touching the
  // input.
  EXPECT_TRUE(reply->ubSend.enabled());
}

// The window is not closed between the two profiles, so it is the second Show alone that must
// restart the fade.
TEST_F(PanelUserProfileTest, ReopeningForAnotherPlayerRestartsTheBackdropFade) {
  Show(Answer("ann"));
  Frames(40);
  EXPECT_NEAR(profile->sprWScreen->alpha(), PANEL_UserProfile::kBackdropAlpha, 1e-4);
  Show(Answer("bob"));
  // Checked before any frame runs: the backdrop has to drop to zero inside Show, or the old full
  // backdrop would be visible for a frame.
  EXPECT_EQ(profile->sprWScreen->alpha(), 0);
  Frames(2);
  EXPECT_GT(profile->sprWScreen->alpha(), 0);
  EXPECT_LT(profile->sprWScreen->alpha(), PANEL_UserProfile::kBackdropAlpha);
  EXPECT_EQ(profile->ulID->text, "bob");
  profile->OnClose();
  EXPECT_FALSE(profile->isEnable());
  EXPECT_FALSE(profile->window->activeSelf());
}

// Adds the lobby's pair of windows beside the table's pair, so the tests can show that the two
// pairs do not open, address or send for each other.
class LobbyRecordWindowsTest : public PanelUserProfileTest {
 protected:
  void SetUp() override {
    // The base goes first: it resets the static tables, which would be too late once the lobby
    // windows are built, and it installs the recording loop.
    PanelUserProfileTest::SetUp();
    {
      platform::BuildScope scope;
      GameObject* root = GameObject::Create("LobbyUI");
      root->AddComponent<AniTickMgr>();
      game = Panel_Game_UserProfile::Build(root->transform());
      gameReply = Panel_Game_MsgReply::Build(root->transform());
    }
    Frames(1);
  }
  // Splits the amount into hundreds of millions and a rest: 12345678901 becomes 123 and 45678901.
  // Id and nick differ here, unlike in a room answer, so a check can tell which of the two a
  // window uses.
  static stINFO_USERINFO Record(int64_t gold, int isFriend = 0) {
    stINFO_USERINFO u;
    u.stPROFILE.szID = "ann01";
    u.stPROFILE.szNICK = "ann";
    u.stPROFILE.nCARDLV = 4;
    u.stPROFILE.nHGOLD = static_cast<int>(gold / 100000000);
    u.stPROFILE.nLGOLD = static_cast<int>(gold % 100000000);
    u.stRECORD.nWIN = 1234;
    u.stRECORD.nLOSE = 5;
    u.nISFRIEND = isFriend;
    return u;
  }
  Panel_Game_UserProfile* game = nullptr;
  Panel_Game_MsgReply* gameReply = nullptr;
};

// One gold is a hundred units and silver is the rest, so 12345 shows 123 and 45. From a million
// on, silver is hidden and the rest dropped: 12345678901 shows 123,456,789 without its last 1. An
// exact hundred still shows a silver 0.
TEST_F(LobbyRecordWindowsTest, GoldAndSilverSplitAtAHundredAndAMillion) {
  struct Case {
    int64_t amount;
    const char* gold;  // nullptr: hidden
    const char* silver;
  } cases[] = {
      {50, nullptr, "50"},        {100, "1", "0"},           {12345, "123", "45"},
      {999999, "9,999", "99"},    {1000000, "10,000", nullptr}, {12345678901, "123,456,789", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    game->UpdateUserInfo(Record(c.amount));
    EXPECT_EQ(game->ulGold->enabled(), c.gold != nullptr);
    if (c.gold) {
      EXPECT_EQ(game->ulGold->text, c.gold);
    }
    EXPECT_EQ(game->ulSilver->enabled(), c.silver != nullptr);
    EXPECT_EQ(game->usSilverMark->enabled(), c.silver != nullptr);
    if (c.silver) {
      EXPECT_EQ(game->ulSilver->text, c.silver);
    }
  }
  EXPECT_EQ(game->ulLevel->text, "Lv. 4");
  EXPECT_EQ(game->ulWin->text, "1,234[FFD000]W [FFFFFF]5[FFD000]L");
}

TEST_F(LobbyRecordWindowsTest, FriendMovesTheMessageButtonAndNothingIsSent) {
  EXPECT_FALSE(game->isEnable());
  EXPECT_NE(PANEL_UserProfile::Instance.get(), game) << "the table's profile stays the scene's";
  game->EnableWindow(true);
  EXPECT_EQ(game->transform()->localPosition().z, Panel_Game_UserProfile::kShownZ);
  // The button's place in the layout, kept before the first update moves it, to check that it
  // returns there when the player is not a friend.
  const float x = game->ubMessage.object->transform()->localPosition().x;
  game->UpdateUserInfo(Record(0, 1));
  EXPECT_FALSE(game->ubAddFriend.shown());
  // With add friend hidden, the message button moves to the middle at x 0.
  EXPECT_EQ(game->ubMessage.object->transform()->localPosition().x, 0);
  game->UpdateUserInfo(Record(0, 0));
  EXPECT_TRUE(game->ubAddFriend.shown());
  EXPECT_EQ(game->ubMessage.object->transform()->localPosition().x, x);

  game->OnMessage();
  ASSERT_TRUE(gameReply->isEnable());
  EXPECT_FALSE(reply->isEnable());
  EXPECT_EQ(gameReply->transform()->localPosition().z, Panel_Game_MsgReply::kShownZ);
  EXPECT_EQ(gameReply->INFO.stFROMPROFILE.szID, "ann01");
  EXPECT_EQ(gameReply->ulIDNick->text, "ann");
  gameReply->SetMessageText("hi");
  gameReply->OnSend();
  game->OnLike();
  game->OnAddFriend();
  EXPECT_TRUE(loop.sentMessages.empty());

  // Only the table's own like reaches the room server.
  Show(Answer("bob"));
  profile->OnLike();
  ASSERT_TRUE(WaitRequests(1));
  const auto sent = Requests();
  // Exactly one request, addressed to bob. A request from the lobby window's OnLike or OnAddFriend
  // would have come earlier and been counted here.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Read<S_ID_REQ_SENDLIKE>(sent[0]).szREQID, "bob");
}

// Three stages: not connected, connected without a place, and connected with game code, channel
// and room number joined by spaces. The code "zz" comes through unchanged.
TEST_F(LobbyRecordWindowsTest, OnlineLabelSaysWhereThePlayerIs) {
  stINFO_CONNECTINFO off;
  EXPECT_EQ(Panel_Game_UserProfile::OnlineText(off), "OFFLINE");
  stINFO_CONNECTINFO on;
  on.nISCONNECTED = 1;
  EXPECT_EQ(Panel_Game_UserProfile::OnlineText(on), "ONLINE");
  on.szCURGAMECODE = "zz";
  on.szCURCHANNEL = "Pro";
  on.nCURROOMNO = 12;
  EXPECT_EQ(Panel_Game_UserProfile::OnlineText(on), "zz Pro 12");
}

}  // namespace
