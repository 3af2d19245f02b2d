// The room list's filters and sort orders, its add series and refresh lock,
// and the room-making form's password rules.

#include <gtest/gtest.h>

#include "lobby/main/ChannelManager.h"
#include "lobby/main/RoomList.h"
#include "tests/lobby/main/MainSceneFixture.h"

namespace {

using namespace lobbytest;

// Puts one user in the room whatever `cur` says, because a room without users would end an add
// series. Even Room(9, 1000, 0, 4), with no players counted, is therefore an ordinary room; a test
// that wants the end mark clears the list itself.
st00_ROOM01 Room(int no, int ante, int cur, int max, int lock = 0, int option = 1) {
  st00_ROOM01 r;
  r.nROOMNO = no;
  r.stANTEMONEY.nLO = ante;
  r.nCURCOUNT = cur;
  r.nMAXCOUNT = max;
  r.nLOCK = lock;
  r.nOPTIONIDX = option;
  st00_ROOMUSER01 someone;
  someone.szNICK = "x";
  r.lUSERLIST.push_back(someone);
  return r;
}

// Keeps the order of the rooms, so comparing the result checks the sorting as well as the
// selection.
std::vector<int> Numbers(const std::vector<st00_ROOM01>& rooms) {
  std::vector<int> out;
  for (const auto& r : rooms) out.push_back(r.nROOMNO);
  return out;
}

TEST(RoomListFilterTest, FiltersAndSortModes) {
  const std::vector<st00_ROOM01> all = {
      Room(1, 1000, 1, 6),        // 5 free
      Room(2, 5000, 2, 6),        // 4 free, higher ante
      Room(3, 1000, 2, 2),        // full 2 of 2
      Room(4, 1000, 3, 6, 1),     // private, 3 of 6
      Room(5, 5000, 5, 6, 0, 2),  // 5 of 6, option 2
      Room(6, 5000, 2, 6),        // 4 free like room 2
  };
  // A default filter lets every room through. Each variant below changes one criterion, so a
  // failing case points at a single rule. Type 1 keeps open rooms and type 2 private ones.
  RoomFilter any;
  RoomFilter open = any;
  open.type = 1;
  RoomFilter priv = any;
  priv.type = 2;
  RoomFilter ante5k = any;
  ante5k.anyAnte = false;
  ante5k.ante = 5000;
  RoomFilter twoSeats = any;
  twoSeats.anyPlayer = false;
  // The count is matched against the room's seats, not its players: rooms 2 and 6 hold two players
  // but have six seats, so only room 3 is expected.
  twoSeats.playerCount = 2;
  RoomFilter option2 = any;
  option2.anyOption = false;
  option2.option = 2;
  struct Case {
    const char* what;
    RoomFilter filter;
    int mode;
    // Mode 1 traced: the keys of rooms 1 to 6 are 1, 2, 4 (full, 2 * 2), 3, 5 and 2, which sorts
    // to 1, 2, 6, 4, 3, 5. Rooms 2 and 6 tie, and the lower number goes first.
    std::vector<int> expected;
  } cases[] = {
      // Mode 0: most free seats first, then the higher ante, then the lower number.
      {"mode 0", any, 0, {1, 2, 6, 4, 5, 3}},
      // Mode 1: emptiest first; a full room counts twice its players (3 of 6 is 3, 2 of 2 is 4).
      {"mode 1", any, 1, {1, 2, 6, 4, 3, 5}},
      // Mode 2: the fullest room with a seat first, full rooms last.
      {"mode 2", any, 2, {5, 4, 2, 6, 1, 3}},
      {"open rooms only", open, 0, {1, 2, 6, 5, 3}},
      {"private rooms only", priv, 0, {4}},
      {"ante 5,000", ante5k, 0, {2, 6, 5}},
      {"two seats", twoSeats, 0, {3}},
      {"option 2", option2, 1, {5}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Numbers(PanelRoomList::FilterAndSort(all, c.filter, c.mode)), c.expected) << c.what;
}

TEST(RoomListFilterTest, ModeZeroKeyPrefersFreeSeatsOverAnte) {
  // The smaller key is listed first. Both rooms carry number 7, so the number cannot decide and
  // only seats and ante are compared.
  EXPECT_LT(PanelRoomList::SortKey(Room(7, 1000, 1, 6), 0), PanelRoomList::SortKey(Room(7, 5000, 2, 6), 0))
      << "5 free seats at 1,000 before 4 free at 5,000";
  EXPECT_EQ(PanelRoomList::SortKey(Room(1, 1, 2, 2), 1), 4.0f);
  EXPECT_EQ(PanelRoomList::SortKey(Room(1, 1, 3, 6), 1), 3.0f);
}

// An accepted password is exactly four digits on an ante that allows private rooms. An empty one
// is accepted on any ante and means an open room. The two accepted outcomes have an empty message.
TEST(MakeRoomPasswordTest, Rules) {
  using P = PanelMakeRoom::PasswordCheck;
  struct Case {
    const char* password;
    bool lockable;
    P expected;
    const char* message;
  } cases[] = {
      {"", false, P::Open, ""},
      {"", true, P::Open, ""},
      {"1234", true, P::Private, ""},
      {"1234", false, P::AnteCut, "T_CREATE_PRIVATE_ROOM_ANTE_CUT_FAIL"},
      {"123", true, P::TooShort, "T_CREATE_PRIVATE_ROOM_SHORT_PASSWORD_FAIL"},
      {"12345", true, P::TooLong, "T_CREATE_PRIVATE_ROOM_LONG_PASSWORD_FAIL"},
      {"12a4", true, P::NotDigits, "T_CREATE_PRIVATE_ROOM_DESC"},
      {"12 4", true, P::NotDigits, "T_CREATE_PRIVATE_ROOM_DESC"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PanelMakeRoom::CheckPassword(c.password, c.lockable), c.expected) << '"' << c.password << '"';
    EXPECT_STREQ(PanelMakeRoom::PasswordMessage(c.expected), c.message);
  }
}

// Opens the room list popup directly, skipping the lobby view, with room 1 already delivered but
// not yet drawn.
class RoomListPopupTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    LogInToMain();
    // The popup's name is built from this code, so it has to be set before the list message
    // arrives.
    TavriSceneManager::lastGameLobbySceneCode = "36";
    R_00_REF_GAMEPLAYSET01 set;
    // Two entries per list are the least that help: position 0 is the "Any" choice, and position 1
    // is the first one a filter button can move to.
    set.lPLAYERLIST.resize(2);
    set.lOPTIONLIST.resize(2);
    set.lANTELIST.resize(2);
    set.lANTELIST[1].nANTEMONEY_L = 1000;
    ChannelManager_New::Instance()->SetGamePlaySetInfo(set);
    R_00_SHOW_ROOMLIST01 shown;
    shown.lROOMLIST = {Room(1, 1000, 1, 4)};
    Push(shown);
    FramesUntil([] { return PopupManager::Instance()->IsOpen("RoomList36"); }, 60);
    list = PopupManager::Instance()->FindPopup("RoomList36")->GetComponent<PanelRoomList>();
  }
  PanelRoomList* list = nullptr;
};

TEST_F(RoomListPopupTest, AnAddSeriesIsDrawnOnceAfterItsLastMessage) {
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->gameRoomListController->CellData().empty()) << "not drawn before the adds end";
  // The blocker is raised by hand so that its disappearance can be put down to the last add
  // message.
  Loading::On(10);
  R_00_ADD_ROOMLIST01 a;
  a.lROOMLIST = {Room(2, 1000, 1, 4), Room(3, 1000, 2, 4)};
  R_00_ADD_ROOMLIST01 b;
  b.lROOMLIST = {Room(4, 1000, 3, 4)};
  // A message with no rooms at all also ends the series, as does one holding a room without users,
  // used further down.
  R_00_ADD_ROOMLIST01 last;
  // All three are delivered together, so the pacing between rooms comes from the client and not
  // from gaps between messages.
  DeliverMany({{R_00_ADD_ROOMLIST01::kId, BodyOf(a)}, {R_00_ADD_ROOMLIST01::kId, BodyOf(b)},
               {R_00_ADD_ROOMLIST01::kId, BodyOf(last)}});
  Frames(1);
  EXPECT_LT(list->m_allList.size(), 4u) << "rooms arrive 0.01 s apart";
  EXPECT_TRUE(list->gameRoomListController->CellData().empty());
  EXPECT_TRUE(Loading::IsShown());
  Frames(5);
  EXPECT_EQ(list->m_allList.size(), 4u);
  // Rooms 1 and 2 both have 3 free seats at the same ante, so the lower number goes first; room 3
  // has 2 free and room 4 has 1.
  EXPECT_EQ(Numbers(list->gameRoomListController->CellData()), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(Loading::IsShown()) << "the last message hides the blocker";

  // A refresh replaces the rooms and draws; further adds still draw after their last.
  R_00_REF_ROOMLIST01 fresh;
  // A refresh is complete in itself and needs no end mark: it is drawn at once, and the four
  // earlier rooms are gone.
  fresh.lROOMLIST = {Room(9, 1000, 0, 4)};
  Push(fresh);
  EXPECT_EQ(Numbers(list->gameRoomListController->CellData()), (std::vector<int>{9}));
  R_00_ADD_ROOMLIST01 more;
  st00_ROOM01 empty = Room(10, 1000, 0, 4);
  // Clearing the users turns room 10 into the end mark, yet it still appears in the list. It ties
  // with room 9 on seats and ante, so the number puts it second.
  empty.lUSERLIST.clear();
  more.lROOMLIST = {empty};
  Push(more);
  Frames(2);
  EXPECT_EQ(Numbers(list->gameRoomListController->CellData()), (std::vector<int>{9, 10}));
}

TEST_F(RoomListPopupTest, RefreshLocksForThreeSecondsAndNoRoomShowsTheEmptyPicture) {
  ASSERT_NE(list, nullptr);
  list->OnRefresh();
  list->OnRefresh();
  Frames(2);
  EXPECT_EQ(WaitSent(S_00_REQ_ROOMLISTREF01::kId).id, S_00_REQ_ROOMLISTREF01::kId);
  EXPECT_FALSE(list->refreshButton->interactable());
  // With the 2 frames above this makes 172, still inside the 3 s lock, and the next 20 bring it to
  // 192, past it. The check thus relies on about 60 frames a second: 2.87 s, then 3.2 s.
  Frames(170);
  EXPECT_EQ(Sent(S_00_REQ_ROOMLISTREF01::kId).size(), 1u);
  Frames(20);
  EXPECT_TRUE(list->refreshButton->interactable());
  list->OnRefresh();
  WaitSent(S_00_REQ_ROOMLISTREF01::kId, 2);

  // The type steps from all (0) through open (1) to private (2). The only room is open, so the
  // second step leaves nothing to draw and the picture replaces the scroll area.
  list->OnType();
  list->OnType();
  EXPECT_EQ(list->m_typeIdx, 2);
  EXPECT_TRUE(list->noListImage->activeSelf()) << "no private room";
  EXPECT_FALSE(list->scrollRect->gameObject()->activeSelf());
  list->OnType();
  EXPECT_EQ(list->m_typeIdx, 0) << "wraps";
  EXPECT_FALSE(list->noListImage->activeSelf());
  // One step leaves "Any" for position 1 of the play set, the 1,000 set up in SetUp, shown in
  // short form.
  list->OnAnti();
  EXPECT_EQ(list->lbAnteTMP->text, "<color=#FFD538>1K</color>");
}

}  // namespace

namespace {

// An amount of 0 makes an entry that the form leaves out, wherever it stands in the list.
st00_GPSANTE01 FormAnte(int lo, int state, int lock, int current = 0) {
  st00_GPSANTE01 a;
  a.nANTEMONEY_L = lo;
  a.nBTNSTATE = state;
  a.nLOCK = lock;
  a.nCURRENTSET = current;
  return a;
}

TEST_F(RoomListPopupTest, TheFormOffersItsAntesAndOpensThePasswordFieldOnlyForLockableOnes) {
  R_00_SHOW_MAKEROOMFORM01 form;
  // Positions 1, 3, 4 and 5 are offered and become toggles 0 to 3. The selected index counts
  // toggles, so the current 5,000 at position 4 is index 2. The limit's index counts list
  // positions, so it is 5. Mixing the two would pick the wrong ante.
  form.lANTELIST = {FormAnte(0, 1, 0), FormAnte(1000, 1, 0), FormAnte(0, 1, 0), FormAnte(9000, 0, 1),
                    FormAnte(5000, 1, 1, 1), FormAnte(5000, 1, 1)};
  form.lPLAYERLIST.resize(3);
  form.lPLAYERLIST[2].nCOUNT = 6;
  // List position 2 becomes player index 1, because the "Any" entry is not offered.
  form.lPLAYERLIST[2].nCURRENTSET = 1;
  form.lOPTIONLIST.resize(2);
  form.lOPTIONLIST[1].szFILTERNAME = "A<br>B";
  // No option is marked current, yet index 3 is what the create request carries below: the first
  // offered option is taken.
  form.lOPTIONLIST[1].nOPTIONIDX = 3;
  form.nUSEFILTER_ANTE = form.nUSEFILTER_PLAYER = form.nUSEFILTER_OPTION = 1;
  Push(form);
  FramesUntil([] { return PopupManager::Instance()->IsOpen("MakeRoom36"); }, 60);
  auto* make = PopupManager::Instance()->FindPopup("MakeRoom36")->GetComponent<PanelMakeRoom>();
  ASSERT_NE(make, nullptr);
  ASSERT_EQ(make->anteList.size(), 4u) << "position 0 and zero antes left out";
  EXPECT_EQ(make->anteText[0]->text, "1,000");
  EXPECT_EQ(make->anteText[1]->text, "9,000");
  EXPECT_FALSE(make->ante[1]->interactable()) << "a closed ante";
  EXPECT_EQ(make->m_anteIdx, 2);
  EXPECT_EQ(make->passwordAnteLimitationCut, 5000) << "the lowest lockable ante";
  EXPECT_EQ(make->passwordAnteLimitationCutIndex, 5) << "an equal amount later takes its place";
  EXPECT_EQ(make->optionText[0]->text, "A\nB");
  EXPECT_EQ(make->m_playerIdx, 1);
  EXPECT_TRUE(make->btn_OK->interactable());
  EXPECT_EQ(make->pwInputFieldImage->sprite, "input_back");
  EXPECT_TRUE(make->passwordInputField->interactable());

  // Text is typed first so that the emptying can be seen when the ante changes.
  make->passwordInputField->SetText("1234");
  // The 1,000 ante allows no private room, so switching to it must close the field. Selecting the
  // ante alone does this; OK has not been pressed yet.
  make->ante[0]->SetIsOn(true);
  EXPECT_EQ(make->m_anteIdx, 0);
  EXPECT_EQ(make->pwInputFieldImage->sprite, "input_back_grey");
  EXPECT_FALSE(make->passwordInputField->interactable());
  EXPECT_EQ(make->passwordInputField->text(), "") << "a grey field is emptied";
  EXPECT_FALSE(make->ante[2]->graphic->gameObject()->activeSelf());
  EXPECT_TRUE(make->ante[0]->graphic->gameObject()->activeSelf());

  // Since the field was emptied, the earlier "1234" cannot block the request with the ante-limit
  // refusal, and the room is made without a password.
  make->OnOk();
  const auto made = ReadRequest<S_00_REQ_CREATEROOM01>(WaitSent(S_00_REQ_CREATEROOM01::kId));
  EXPECT_EQ(made.nANTEMONEY_L, 1000);
  EXPECT_EQ(made.nPLAYERCOUNT, 6);
  EXPECT_EQ(made.nOPTIONIDX, 3);
  EXPECT_EQ(made.szPWD, "") << "an open room";
}

}  // namespace
