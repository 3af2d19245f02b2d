// The friend popup's tabs and lists, the search box, and the message popups,
// against a loopback main peer.

#include <gtest/gtest.h>

#include "core/DBManager.h"
#include "lobby/social/PopupFriend.h"
#include "lobby/social/SocialWiring.h"
#include "tests/lobby/main/MainSceneFixture.h"

namespace {

using namespace lobbytest;

// Builds a friend entry with a fixed level. The listed friends below pass a location, which their
// lit lamps are checked against; those added later keep 0 and no game code.
st00_FRIEND01 Friend(const std::string& nick, int location = 0, const std::string& game = "") {
  st00_FRIEND01 f;
  f.szNICK = nick;
  f.nLEVEL = 7;
  f.nLOCATION = location;
  f.szCURRENTGAMECODE = game;
  return f;
}

// Builds a message row. The index is what the deletion message and the row lookup go by, so it
// must be unique within a list.
st00_MESSAGE01 Message(int idx, const std::string& nick, const std::string& text, int type = 0) {
  st00_MESSAGE01 m;
  m.nIDX_L = idx;
  m.szNICK = nick;
  m.szMESSAGE = text;
  m.nMSGTYPE = type;
  return m;
}

// Logs in against the loopback peer and drives the popup with pushed server messages, then checks
// the popup's fields and the requests it sent. Popup pointers come from the popup manager and are
// not owned here.
class FriendPopupTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    SocialWiring::Install();
    LogInToMain();
    pm = PopupManager::Instance();
    DBManager::Instance()->adminNickName = "Operator";
    // The key must equal the game code carried by a friend entry: "36" in ann's entry is what
    // makes her row read "Darez".
    DBManager::Instance()->dic["36"] = GameLocalInfo{"36", "Darez", "Darez", platform::Color::white()};
  }
  // Evaluates the condition once more after the wait, so a timeout comes back as false and the
  // caller decides whether that fails the test.
  static bool Until(const std::function<bool()>& pred) {
    FramesUntil(pred, 120);
    return pred();
  }
  // Opens the popup the way the server does, by pushing its show message, and returns null if it
  // did not appear; callers assert on that before using it. The argument is the state of the
  // social-network button, 2 being shown but disabled.
  PopupFriend* Open(int snsButton = 1) {
    R_00_SHOW_FRIENDFRAME01 show;
    show.nBTN_ADDFBFRIENDS = snsButton;
    Push(show);
    Until([this] { return pm->IsOpen("Friend"); });
    platform::GameObject* popup = pm->FindPopup("Friend");
    return popup ? popup->GetComponent<PopupFriend>() : nullptr;
  }
  // Reads the controller's data and not the row objects, so order and duplicates can be checked
  // right after a push, without running frames.
  std::vector<std::string> FriendNicks(PopupFriend* p) {
    std::vector<std::string> out;
    for (const auto& f : p->friendListController->CellData()) out.push_back(f.szNICK);
    return out;
  }
  PopupManager* pm = nullptr;
};

TEST_F(FriendPopupTest, OpensOnFriendsAsksForTheListAndEditsItInPlace) {
  PopupFriend* p = Open(2);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->btFacebookFriend->gameObject()->activeSelf());
  EXPECT_FALSE(p->btFacebookFriend->interactable()) << "state 2 shows it disabled";
  EXPECT_EQ(p->_tabIdx, 0);
  EXPECT_TRUE(p->viewList[0]->activeSelf());
  EXPECT_FALSE(p->tapList[0]->interactable());
  // Opening the popup is enough to send the list request; no tab has been pressed yet.
  WaitSent(S_00_REQ_FRIENDLIST01::kId);

  R_00_REF_FRIENDLIST01 list;
  list.lFRIENDLIST = {Friend("ann", 3, "36"), Friend("bob", 1)};
  Push(list);
  EXPECT_EQ(FriendNicks(p), (std::vector<std::string>{"ann", "bob"}));
  EXPECT_FALSE(p->friendNolistGo->activeSelf());
  // The rows are scene objects, unlike the data checked above, so frames run before they are
  // looked up.
  Frames(2);
  std::vector<MainRenewal::ItemFriend*> rows;
  for (auto* row : platform::FindObjectsOfType<MainRenewal::ItemFriend>(false)) rows.push_back(row);
  ASSERT_GE(rows.size(), 2u);
  for (auto* row : rows) {
    EXPECT_EQ(row->lamp->sprite, row->lightOn);
    // For bob the right side is false, so this also demands that his title is hidden, although he
    // has a location.
    EXPECT_EQ(row->gameTitle->gameObject()->activeSelf(), row->_info.szNICK == "ann") << "only in a game";
    if (row->_info.szNICK == "ann") {
      EXPECT_EQ(row->gameTitle->text, "Darez");
    }
  }

  R_00_REF_ADDFRIEND01 added;
  added.stFRIEND = Friend("ann");
  Push(added);
  EXPECT_EQ(FriendNicks(p), (std::vector<std::string>{"ann", "bob"})) << "a listed friend gets no second row";
  added.stFRIEND = Friend("cid");
  Push(added);
  EXPECT_EQ(FriendNicks(p), (std::vector<std::string>{"ann", "bob", "cid"}));

  // A block confirmation takes the nick out of the friend list without a deletion message. The
  // unknown nick that follows must change nothing, so ann, bob, cid becomes ann, cid.
  R_00_SUCC_USERBLOCK01 blocked;
  blocked.szNICK = "bob";
  Push(blocked);
  R_00_REF_DELFRIEND01 deleted;
  deleted.szNICK = "nobody";
  Push(deleted);
  EXPECT_EQ(FriendNicks(p), (std::vector<std::string>{"ann", "cid"}));
  for (const char* nick : {"ann", "cid"}) {
    deleted.szNICK = nick;
    Push(deleted);
  }
  EXPECT_TRUE(p->friendNolistGo->activeSelf()) << "the last friend gone";
}

TEST_F(FriendPopupTest, BlockTabUnblocksOnTheConfirmation) {
  PopupFriend* p = Open();
  ASSERT_NE(p, nullptr);
  // The tabs are indexed, 0 for friends and 2 for blocked users. Pressing one switches the view
  // and requests its list.
  p->tapList[2]->Press();
  EXPECT_EQ(p->_tabIdx, 2);
  WaitSent(S_00_REQ_BLOCKLIST01::kId);
  R_00_REF_BLOCKLIST01 list;
  list.lBLOCKLIST.resize(1);
  list.lBLOCKLIST[0].szNICK = "troll";
  Push(list);
  EXPECT_FALSE(p->blockNolistGo->activeSelf());
  // The row goes when the server's confirmation arrives; as it was the only one, the empty-list
  // notice must come back.
  R_00_REF_DELBLOCKFRIEND01 unblocked;
  unblocked.szNICK = "troll";
  Push(unblocked);
  EXPECT_TRUE(p->blockUserListController->CellData().empty());
  EXPECT_TRUE(p->blockNolistGo->activeSelf());
}

TEST_F(FriendPopupTest, MessageTabCountsDeletesAndTellsTheOperatorApart) {
  PopupFriend* p = Open();
  ASSERT_NE(p, nullptr);
  // An added message that comes before the first full list is dropped.
  R_00_REF_ADDMESSAGELIST01 early;
  early.lMESSAGELIST = {Message(9, "x", "x")};
  Push(early);
  EXPECT_TRUE(p->_stMsgList.empty()) << "no rows before the first list";

  p->OnMessage();
  WaitSent(S_00_REQ_MESSAGELIST01::kId);
  R_00_REF_MESSAGELIST01 list;
  // The server's count is 3 while only two rows arrive. The size check after the first deletion
  // follows the rows, 2 - 1 = 1, and not the count of 2 sent with it.
  list.nCURRENTCOUNT = 3;
  list.nMAXCOUNT = 50;
  list.lMESSAGELIST = {Message(1, "ann", "hi"), Message(2, "the operator team", "notice", 2)};
  Push(list);
  Frames(2);
  EXPECT_TRUE(p->btDelAll->interactable());
  EXPECT_FALSE(p->messageNolistGo->activeSelf());
  // Stays null if no row shows message 2, so the assertion below stops the test before the pointer
  // is used.
  ItemFMessage* adminRow = nullptr;
  for (auto* row : platform::FindObjectsOfType<ItemFMessage>(false))
    if (row->_info.nIDX_L == 2) adminRow = row;
  ASSERT_NE(adminRow, nullptr);
  EXPECT_TRUE(adminRow->logo->activeSelf()) << "the nick holds the operator's in another case";
  EXPECT_FALSE(adminRow->pictureFrame->activeSelf());
  adminRow->OnMessageClick();
  ASSERT_TRUE(Until([this] { return pm->IsOpen("MessageRead"); }));
  auto* read = pm->FindPopup("MessageRead")->GetComponent<PanelMessageRead>();
  EXPECT_EQ(read->text->text, "notice");
  EXPECT_FALSE(read->answer->gameObject()->activeSelf()) << "no answer to the operator";
  pm->Close();
  // Gives the closing popup frames to finish before the deletion messages arrive.
  Frames(30);

  R_00_REF_DELMESSAGE01 del;
  del.nMESSAGEIDX_L = 1;
  del.nCURRENTCOUNT = 2;
  del.nMAXCOUNT = 50;
  Push(del);
  EXPECT_EQ(p->_stMsgList.size(), 1u);
  // With the delete-all flag set the index does not matter: no row has index 0, yet the list
  // empties.
  del.nDELETEALL = 1;
  del.nMESSAGEIDX_L = 0;
  Push(del);
  EXPECT_TRUE(p->_stMsgList.empty());
  EXPECT_FALSE(p->btDelAll->interactable());
  EXPECT_TRUE(p->messageNolistGo->activeSelf());
}

TEST_F(FriendPopupTest, WriteMessageSendsParenthesesAndTheUnblockFlag) {
  PopupFriend* p = Open();
  ASSERT_NE(p, nullptr);
  R_00_REF_BLOCKLIST01 list;
  list.lBLOCKLIST.resize(1);
  list.lBLOCKLIST[0].szNICK = "troll";
  Push(list);
  // The 1 is the unblock flag, which must come back as nUNBLOCK in the request.
  pm->Open("WriteMessage", WriteMessageInfo{"troll", 1}, false);
  ASSERT_TRUE(Until([this] { return pm->IsOpen("WriteMessage"); }));
  auto* write = pm->FindPopup("WriteMessage")->GetComponent<PanelWriteMessage>();
  EXPECT_FALSE(write->send->interactable());
  // Square and angle brackets are both turned into parentheses in the sent text, so "[hi] <b>"
  // goes out as "(hi) (b)".
  write->input->SetText("[hi] <b>");
  EXPECT_TRUE(write->send->interactable());
  write->OnEnter();
  const auto sent = ReadRequest<S_00_REQ_SENDMESSAGE01>(WaitSent(S_00_REQ_SENDMESSAGE01::kId));
  EXPECT_EQ(sent.szNICK, "troll");
  EXPECT_EQ(sent.szMESSAGE, "(hi) (b)");
  EXPECT_EQ(sent.nUNBLOCK, 1);
  // The test has pushed no answer at this point, so the row is gone as a result of sending alone.
  EXPECT_TRUE(p->blockUserListController->CellData().empty()) << "the recipient leaves the block list";
}

// The confirm button stays disabled while the input is empty; once a nick is entered, pressing it
// sends that nick to the server.
TEST_F(FriendPopupTest, SearchNeedsANickAndAsksTheServer) {
  PopupFriend* p = Open();
  ASSERT_NE(p, nullptr);
  p->FindFriend();
  ASSERT_TRUE(Until([this] { return pm->IsOpen("FindFriend"); }));
  auto* find = pm->FindPopup("FindFriend")->GetComponent<PanelFindFriend>();
  EXPECT_FALSE(find->ok->interactable());
  find->input->SetText("ann");
  ASSERT_TRUE(find->ok->interactable());
  find->ok->Press();
  EXPECT_EQ(ReadRequest<S_00_REQ_SEARCHUSER01>(WaitSent(S_00_REQ_SEARCHUSER01::kId)).szNICK, "ann");
}

}  // namespace
