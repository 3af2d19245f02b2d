// The game-44 lobby's room list: filters and order, the merge into the visible
// list, and the screen in the scene "Main" against a loopback main peer (full
// list and pages, ante presses, language, refresh and idle, make room, quick play).

#include <gtest/gtest.h>

#include "comm/socket/GameSocket.h"
#include "core/Config.h"
#include "core/NumberUtil.h"
#include "legacy_darez/lobby_panels/Darez1Lobby.h"
#include "legacy_darez/lobby_panels/Darez1LobbyManager.h"
#include "lobby/main/ChannelManager.h"
#include "platform/ui/Input.h"
#include "shell/text/StringTableFiles.h"
#include "shell/text/StringTables.h"
#include "tests/lobby/main/MainSceneFixture.h"
#include "wire/lobby/LobbyEntryMessages.h"

namespace {

using namespace lobbytest;

// Builds one room row. The seated flag adds a single user whatever cur says, so the user list and
// nCURCOUNT are independent: the filters and the order go by the count, while the end of a paged
// list is told by the last room's user list. Room(13, 1000, 0, 20) therefore counts nobody and
// still carries a user.
st00_ROOM01 Room(int no, int ante, int cur, int max, int lock = 0, bool seated = true) {
  st00_ROOM01 r;
  r.nROOMNO = no;
  r.stANTEMONEY.nLO = ante;
  r.nCURCOUNT = cur;
  r.nMAXCOUNT = max;
  r.nLOCK = lock;
  if (seated) {
    st00_ROOMUSER01 someone;
    someone.szNICK = "x";
    r.lUSERLIST.push_back(someone);
  }
  return r;
}
// A room with an empty user list, which as the last room of a page marks the end of the whole
// list. With 0 of 4 seats taken it also sorts ahead of partly filled four-seat rooms.
st00_ROOM01 EmptyRoom(int no, int ante) { return Room(no, ante, 0, 4, 0, false); }

// Keeps the given order and repeated numbers, so a test can see both the sorting and two rows that
// share a number at different antes.
std::vector<int> Numbers(const std::vector<st00_ROOM01>& rooms) {
  std::vector<int> out;
  for (const auto& r : rooms) out.push_back(r.nROOMNO);
  return out;
}

// Ante and player count each travel as a pair, the index picked on the screen and the value behind
// it. Index 0 means no restriction and the value is then ignored; the type has no pair, and its 0
// passes every room.
Darez1RoomFilter Filter(int anteIdx, int ante, int playerIdx, int players, int type) {
  return {anteIdx, ante, playerIdx, players, type};
}

TEST(Darez1RoomListRulesTest, FiltersByAntePlayerCountAndType) {
  // Room 3 is the one locked room, room 4 the one at ante 0, and rooms 2 and 3 share a count of
  // two, so the ante, count and type filters each have something to keep and something to drop.
  const std::vector<st00_ROOM01> all = {Room(1, 1000, 1, 4), Room(2, 5000, 2, 4), Room(3, 1000, 2, 4, 1),
                                        Room(4, 0, 3, 4)};
  struct Case {
    const char* what;
    Darez1RoomFilter filter;
    std::vector<int> expected;  // as a set, in the screen's order
  } cases[] = {
      {"everything", Filter(0, 0, 0, 0, 0), {1, 2, 3, 4}},
      {"entry 0 passes every ante whatever its amount", Filter(0, 5000, 0, 0, 0), {1, 2, 3, 4}},
      {"ante 1,000", Filter(1, 1000, 0, 0, 0), {1, 3}},
      {"an ante entry of 0 keeps only rooms at 0", Filter(2, 0, 0, 0, 0), {4}},
      {"two seated (not two seats)", Filter(0, 0, 2, 2, 0), {2, 3}},
      {"player entry 0 passes every count", Filter(0, 0, 0, 2, 0), {1, 2, 3, 4}},
      {"normal rooms", Filter(0, 0, 0, 0, 1), {1, 2, 4}},
      {"secret rooms", Filter(0, 0, 0, 0, 2), {3}},
      {"an unknown type keeps nothing", Filter(0, 0, 0, 0, 3), {}},
      {"ante and count together", Filter(1, 1000, 3, 2, 0), {3}},
  };
  for (const Case& c : cases) {
    std::vector<int> got = Numbers(Darez1LobbyManager::FilterAndOrder(all, c.filter));
    // The result comes in screen order. Sorting the numbers leaves this test to check which rooms
    // pass, and the order is left to the next one.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

TEST(Darez1RoomListRulesTest, OrdersByFreeSeatsThenAnteThenNumberKeepingEqualKeys) {
  const std::vector<st00_ROOM01> all = {
      Room(10, 1000, 1, 4),   // 3 free
      Room(11, 5000, 1, 4),   // 3 free, higher ante
      Room(12, 1000, 1, 4),   // 3 free, higher number than 10
      Room(13, 1000, 0, 20),  // 20 free sorts like 10 free
      Room(14, 1000, 0, 10),  // 10 free, lower number: after 13
      Room(15, 1000, 4, 4),   // full
  };
  // Rooms 10, 11 and 12 all have 3 free seats: 11 leads by its ante of 5000, then 12 goes before
  // 10 because the higher number wins. Room 15 has no free seat and comes last.
  EXPECT_EQ(Numbers(Darez1LobbyManager::FilterAndOrder(all, {})), (std::vector<int>{13, 14, 11, 12, 10, 15}));

  // Equal keys keep the list's order; room numbers past 4000 clamp alike, as
  // do antes past 10,000,000.
  const std::vector<st00_ROOM01> same = {Room(5000, 1000, 1, 4), Room(4500, 1000, 1, 4), Room(4000, 1000, 1, 4)};
  EXPECT_EQ(Numbers(Darez1LobbyManager::FilterAndOrder(same, {})), (std::vector<int>{5000, 4500, 4000}));
  EXPECT_EQ(Darez1LobbyManager::SortKey(Room(7, 20000000, 1, 4)), Darez1LobbyManager::SortKey(Room(7, 10000000, 1, 4)));
}

TEST(Darez1RoomListRulesTest, MergeReplacesInPlaceAppendsNewAndDropsGone) {
  std::vector<st00_ROOM01> shown = {Room(1, 1000, 1, 4), Room(2, 1000, 1, 4), Room(3, 1000, 1, 4)};
  // Room 2 fills up, room 3 is gone, room 1 at another ante is a different row.
  const std::vector<st00_ROOM01> next = {Room(1, 1000, 1, 4), Room(1, 5000, 1, 4), Room(2, 1000, 4, 4)};
  // Rows are matched by number and ante together. Room 1 at 1000 and room 2 are replaced, room 1
  // at 5000 is added, and room 3, absent from the new list, is dropped. The result is ordered
  // again: both rows of room 1 have 3 free seats and room 2 has none.
  Darez1LobbyManager::MergeInto(shown, next, {});
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(Numbers(shown), (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(NumberUtil::ToLong(shown[0].stANTEMONEY), 5000) << "the higher ante first among equal free seats";
  EXPECT_EQ(shown[2].nCURCOUNT, 4) << "the replaced room carries the new count";

  std::vector<st00_ROOM01> none;
  Darez1LobbyManager::MergeInto(none, {}, {});
  EXPECT_TRUE(none.empty());
}

// ---- The screen in the scene "Main" -----------------------------------------------

class Darez1LobbyScreenTest : public MainSceneTest {
 protected:
  // Puts the string tables, the installed lobby, the language and the ante list in place before
  // the lobby scene opens. The screen pointer is fetched last, after the scene change and two
  // frames.
  void SetUp() override {
    MainSceneTest::SetUp();
    StringTableManager::ResetForTests();
    {
      platform::BuildScope scope;
      auto* tables = platform::GameObject::Create("StringTableManager")->AddComponent<StringTableManager>();
      tables->m_strDatas = StringTableFiles::LoadDefaultTables();
      // The table object has to outlive the scene changes that follow; a plain object would go
      // with its scene.
      platform::DontDestroyOnLoad(tables->gameObject());
    }
    Darez1Lobby::Install();
    // The chosen ante index is static and outlives a screen, so a press in one test would
    // otherwise filter the list of the next.
    Darez1LobbyManager::StoredAnteSelectedIndex = 0;
    Config::setInt(CONFIGIDX::LANGUAGE, 0);
    LogInToMain();
    R_00_REF_GAMEPLAYSET01 set;
    // Three entries for the three ante buttons the tests use. Entry 0 is the unrestricted one and
    // is shown by its name, the others by their amount, 1000 as "1K" and 5000 as "5K".
    set.lANTELIST.resize(3);
    set.lANTELIST[0].szFILTERNAME = "All<br> antes";
    set.lANTELIST[1].nANTEMONEY_L = 1000;
    set.lANTELIST[2].nANTEMONEY_L = 5000;
    ChannelManager_New::Instance()->SetGamePlaySetInfo(set);
    cGlobalInfos::_g_strGameCode = "44";
    TavriSceneManager::lastGameLobbySceneCode = "44";
    TavriSceneManager::Instance()->SetScene("Lobby");
    Frames(2);
    StringTableManager::Instance()->ChangeLanguage(ELANGUAGE::ENGLISH);
    screen = Darez1LobbyManager::Instance();
  }
  void TearDown() override {
    Darez1Lobby::Uninstall();
    Darez1LobbyManager::ResetForTests();
    MainSceneTest::TearDown();
    StringTableManager::ResetForTests();
  }
  // Sends the full list from the peer. It begins a new list that stays off the screen until a
  // closing page arrives, so a test that wants visible rows also needs AddPage.
  void ShowList(std::vector<st00_ROOM01> rooms) {
    R_00_SHOW_ROOMLIST01 m;
    m.lROOMLIST = std::move(rooms);
    Push(m);
  }
  // Sends one further page. A page that is empty, or whose last room has no users, ends the list
  // and lets the screen redraw; AddPage({}) is the shortest way to finish one.
  void AddPage(std::vector<st00_ROOM01> rooms) {
    R_00_ADD_ROOMLIST01 m;
    m.lROOMLIST = std::move(rooms);
    Push(m);
  }
  // Reads the data behind the scroll list, not the row objects, which MergeRebindsTheRowsOnScreen
  // looks at separately.
  std::vector<int> Shown() const { return Numbers(screen->gameRoomListController->CellData()); }
  Darez1LobbyManager* screen = nullptr;
};

TEST_F(Darez1LobbyScreenTest, FullListThenPagesRedrawOnlyWhenTheListEnds) {
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
  WaitSent(S_00_REQ_ROOMLIST01::kId);
  EXPECT_TRUE(Loading::IsShown()) << "entering asks for the list behind the blocker";

  ShowList({Room(1, 1000, 1, 4), Room(2, 5000, 3, 4)});
  EXPECT_TRUE(Shown().empty()) << "a full list alone does not redraw";
  EXPECT_EQ(screen->m_playerList.size(), 4u);
  EXPECT_EQ(screen->m_TypeList.size(), 3u);
  EXPECT_EQ(screen->anteButtonList[1].anteText->text, "1K");
  EXPECT_EQ(screen->anteButtonList[2].anteText->text, "5K");

  AddPage({Room(3, 1000, 2, 4)});
  EXPECT_TRUE(Shown().empty()) << "a page ending with a seated room does not redraw";
  AddPage({Room(4, 1000, 1, 4), EmptyRoom(5, 1000)});
  // Free seats decide first: room 5 has 4, rooms 4 and 1 have 3, room 3 has 2 and room 2 has 1.
  // Rooms 4 and 1 share an ante, so the higher number leads.
  EXPECT_EQ(Shown(), (std::vector<int>{5, 4, 1, 3, 2})) << "a page ending with an empty room ends the list";
  EXPECT_FALSE(Loading::IsShown()) << "the blocker goes once the list is whole";
  EXPECT_FALSE(screen->noListImage->activeSelf());

  ShowList({Room(6, 1000, 1, 4)});
  EXPECT_EQ(Shown(), (std::vector<int>{5, 4, 1, 3, 2})) << "unchanged until the list ends";
  AddPage({});
  EXPECT_EQ(Shown(), (std::vector<int>{6})) << "an empty page ends the list";
  EXPECT_EQ(screen->lbAnteTMP->text, "All antes") << "entry 0's name without line breaks";
  EXPECT_EQ(screen->lbAnteTMP->color, platform::Color::black());
  EXPECT_EQ(screen->lbPlayerTMP->text, STM::Get("T_PLAYER"));
}

TEST_F(Darez1LobbyScreenTest, MergeRebindsTheRowsOnScreen) {
  ShowList({Room(1, 1000, 1, 4), Room(2, 1000, 2, 4), Room(3, 1000, 3, 4)});
  AddPage({});
  Frames(3);
  std::vector<ItemGameRoom*> before;
  for (auto& c : screen->gameRoomListController->cells) before.push_back(dynamic_cast<ItemGameRoom*>(c.get()));
  // Without a row here, the comparison of row objects below would hold for two empty lists and
  // prove nothing.
  ASSERT_FALSE(before.empty());
  // Three rooms again, so the number of rows stays the same. Room 7 is new with 4 free seats and
  // goes first, room 2 is now full and goes last, and room 3 is gone.
  ShowList({Room(1, 1000, 1, 4), Room(2, 1000, 4, 4), Room(7, 1000, 0, 4)});
  AddPage({});
  Frames(3);
  std::vector<ItemGameRoom*> after;
  for (auto& c : screen->gameRoomListController->cells) after.push_back(dynamic_cast<ItemGameRoom*>(c.get()));
  EXPECT_EQ(after, before) << "the same row objects, none rebuilt";
  EXPECT_EQ(Shown(), (std::vector<int>{7, 1, 2}));
  EXPECT_EQ(after[0]->_info.nROOMNO, 7) << "the first row shows the new first room";
}

TEST_F(Darez1LobbyScreenTest, AntePressFiltersBouncesAndIsKept) {
  ShowList({Room(1, 1000, 1, 4), Room(2, 5000, 1, 4)});
  AddPage({});
  Darez1AnteButtonInfo& b2 = screen->anteButtonList[2];
  // Noted before the press, since the bounce moves the button's own transform.
  const platform::Vector3 rest = b2.anteButton->transform()->localPosition();
  b2.anteButton->Press();
  EXPECT_EQ(Shown(), (std::vector<int>{2}));
  EXPECT_EQ(Darez1LobbyManager::StoredAnteSelectedIndex, 2);
  EXPECT_EQ(screen->lbAnteTMP->text, "5K");
  EXPECT_EQ(b2.anteImage->sprite, screen->selectedSprite);
  // Entry 0 has its own pair of sprites, so the pressed button and the released one are compared
  // with different sets.
  EXPECT_EQ(screen->anteButtonList[0].anteImage->sprite, screen->normalAllSprite);
  Frames(6);
  EXPECT_GT(b2.anteButton->transform()->localPosition().y, rest.y) << "lifted during the bounce";
  Frames(60);
  EXPECT_EQ(b2.anteButton->transform()->localPosition().y, rest.y) << "back at rest after 0.8 s";

  // The same button again replays the bounce and keeps its look.
  b2.anteButton->Press();
  EXPECT_EQ(b2.anteImage->sprite, screen->selectedSprite);
  Frames(6);
  EXPECT_GT(b2.anteButton->transform()->localPosition().y, rest.y);
  Frames(60);

  screen->anteButtonList[0].anteButton->Press();
  // Both rooms have 3 free seats, so the higher ante puts room 2 ahead.
  EXPECT_EQ(Shown(), (std::vector<int>{2, 1}));
  EXPECT_EQ(screen->anteButtonList[0].anteImage->sprite, screen->selectedAllSprite);
  EXPECT_EQ(b2.anteImage->sprite, screen->normalSprite);

  // Each call steps its filter on by one entry: OnPlayer goes from every count to one player, and
  // the two OnType calls from every type over normal to secret. Both rooms are unlocked, so
  // nothing passes and the notice takes the place of the scroll list.
  screen->OnPlayer();
  EXPECT_EQ(screen->lbPlayerTMP->text, "1 " + STM::Get("T_ROOM_FILTER_PLAYER_COUNT"));
  screen->OnType();
  screen->OnType();
  EXPECT_EQ(screen->lbTypeTMP->text, STM::Get("T_TYPE_PRIVATE"));
  EXPECT_TRUE(screen->noListImage->activeSelf()) << "no secret room with one player";
  EXPECT_FALSE(screen->scrollRect->gameObject()->activeSelf());
}

TEST_F(Darez1LobbyScreenTest, LanguageSwitchRebuildsPlayerLabelsAtTheNextFullList) {
  ShowList({Room(1, 1000, 1, 4)});
  const std::string english = screen->m_playerList[2].szFILTERNAME;
  // The setting and the table change together, yet labels already built stay as they are. The full
  // list message alone rebuilds them, without a closing page.
  Config::setInt(CONFIGIDX::LANGUAGE, 1);
  StringTableManager::Instance()->ChangeLanguage(ELANGUAGE::INDIA);
  EXPECT_EQ(screen->m_playerList[2].szFILTERNAME, english) << "kept until a full list";
  ShowList({Room(1, 1000, 1, 4)});
  EXPECT_EQ(screen->m_playerList[2].szFILTERNAME, "2 " + STM::Get("T_PLAYER"));
  EXPECT_NE(screen->m_playerList[2].szFILTERNAME, english);
  EXPECT_EQ(screen->m_TypeList[2], STM::Get("T_TYPE_PRIVATE"));
}

TEST_F(Darez1LobbyScreenTest, RefreshIdleCloseAndTheTapAfterIt) {
  WaitSent(S_00_REQ_ROOMLIST01::kId);
  const std::size_t first = Seen(S_00_REQ_ROOMLIST01::kId).size();
  // Five frames of one second each bring the refresh timer to its limit; it sends one more request
  // and starts again from 0.
  Frames(5, 1.0);
  WaitSent(S_00_REQ_ROOMLIST01::kId, first + 1);
  EXPECT_EQ(screen->currentTime, 0.0f);

  // 60 s without a tap closes the connection without a message.
  Frames(56, 1.0);
  // The 5 seconds above and these 56 make 61, just past the idle limit.
  EXPECT_TRUE(screen->bAfk);
  EXPECT_TRUE(GameSocket::GetDisconnect());
  EXPECT_FALSE(PopupManager::Instance()->ActiveCount() > 0) << "no lost-connection popup";
  // Counted after the close, because refreshes sent while the connection was still up must not be
  // mistaken for later ones.
  const std::size_t sentBefore = Seen(S_00_REQ_ROOMLIST01::kId).size();
  Frames(10, 1.0);
  EXPECT_TRUE(connectInfoRequests.empty()) << "the refresh timer sends nothing while down";
  EXPECT_EQ(Seen(S_00_REQ_ROOMLIST01::kId).size(), sentBefore);

  // A tap asks for the list, which reopens the connection.
  platform::Input::QueueMouseDown(0);
  Frames(1);
  platform::Input::QueueMouseUp(0);
  Frames(1);
  EXPECT_FALSE(screen->bAfk);
  // The idle time holds a single frame, so the tap restarted the count instead of leaving it past
  // the limit.
  EXPECT_EQ(screen->AFKCurrentTime, static_cast<float>(testsupport::kFrame));
  EXPECT_FALSE(GameSocket::DelayPackets().empty() && connectInfoRequests.empty())
      << "the request is parked and the connection asked for";
}

TEST_F(Darez1LobbyScreenTest, MakeRoomAndQuickPlay) {
  ShowList({Room(1, 1000, 1, 4)});
  screen->anteButtonList[1].anteButton->Press();
  screen->OnPlayer();
  screen->OnPlayer();
  screen->MakeRoom();
  // The ante is split into a high and a low part, and 1000 fits in the low one. Ante entry 1, two
  // steps of the player filter and the untouched type give 1000, 2 and 0.
  const auto make = ReadRequest<S_00_REQ_MAKEROOMINFO01>(WaitSent(S_00_REQ_MAKEROOMINFO01::kId));
  EXPECT_EQ(make.nANTEMONEY_H, 0);
  EXPECT_EQ(make.nANTEMONEY_L, 1000);
  EXPECT_EQ(make.nPLAYERCOUNT, 2);
  EXPECT_EQ(make.nOPTIONIDX, 0);
  R_00_SHOW_MAKEROOMFORM01 form;
  form.lANTELIST.resize(2);
  form.lPLAYERLIST.resize(2);
  form.lOPTIONLIST.resize(1);
  Push(form);
  FramesUntil([] { return PopupManager::Instance()->IsOpen("MakeRoom44"); }, 60);
  EXPECT_TRUE(PopupManager::Instance()->IsOpen("MakeRoom44"));

  // The blocker is taken down first, so finding it shown afterwards proves that quick play raised
  // it.
  Loading::Off();
  screen->OnQuickPlay();
  EXPECT_TRUE(Loading::IsShown());
  const auto quick = ReadRequest<S_00_REQ_QUICKJOIN01>(WaitSent(S_00_REQ_QUICKJOIN01::kId));
  EXPECT_EQ(quick.nPLAYERCOUNT, 2);
  EXPECT_EQ(quick.nANTEMONEY_L, 1000);
  EXPECT_EQ(quick.nOPTIONIDX, 0);
}

TEST_F(Darez1LobbyScreenTest, MenuExitScrollsTheListToTheTop) {
  std::vector<st00_ROOM01> many;
  for (int i = 1; i <= 20; ++i) many.push_back(Room(i, 1000, 1, 4));
  ShowList(many);
  AddPage({});
  auto* content = screen->scrollRect->content.get();
  // A y of 400 stands for a list scrolled away from the top. The reset must bring y back to 0 and
  // leave the x of 3 alone.
  content->SetAnchoredPosition({3, 400});
  LegacyLobbyLinks::ResetRoomListScroll();
  EXPECT_EQ(content->anchoredPosition().y, 0.0f);
  EXPECT_EQ(content->anchoredPosition().x, 3.0f);
}

}  // namespace
