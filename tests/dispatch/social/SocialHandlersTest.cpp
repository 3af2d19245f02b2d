/*
 * Checks the social handler set, covering profile, friends, messages, gifts and the safe, by
 * running its handlers directly on messages placed in the body holder. Incoming messages are
 * judged by the popup calls they cause, by the badges and buttons they set, and by what they store
 * for later. Outgoing requests are judged by the packets the recording connection holds and by the
 * blocker shown with them. The recording lists live in the fixture and grow during a test, so
 * loops over a table clear the ones they compare before each row.
 */
#include <gtest/gtest.h>

#include <functional>

#include "dispatch/handlers/SocialHandlers.h"
#include "tests/dispatch/shop/MainHandlerFixture.h"
#include "wire/lobby/FriendMessages.h"
#include "wire/lobby/GiftMessages.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/QuestMessages.h"
#include "wire/lobby/RankingMessages.h"
#include "wire/lobby/SafeBoxMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace {

using handlertest::MainHandlerTest;
using Trace = std::vector<std::string>;

class SocialHandlersTest : public MainHandlerTest {
 public:
  // Hides the base's three-argument Deliver and fixes the set to the social one. It goes through
  // the same holder as Put followed by Run, which the tables below use because their rows differ
  // in message class.
  template <class T>
  void Deliver(std::int32_t id, T message) {
    MainHandlerTest::Deliver(SocialHandlers::Entries(), id, std::move(message));
  }
};

TEST_F(SocialHandlersTest, RegistersEverySocialMessageOnce) {
  const std::vector<std::int32_t> expected = {443, 17, 18, 49,  50,  52,  54,  140, 56,  58,  445, 62,
                                              447, 65, 67, 69,  70,  72,  76,  77,  79,  81,  84,  86,
                                              225, 33, 35, 38,  40,  45,  47,  151, 153, 183, 214, 279};
  std::vector<std::int32_t> ids;
  for (const auto& e : SocialHandlers::Entries()) ids.push_back(e.first);
  // The comparison is ordered, so it catches a missing id, a second registration and a changed
  // order alike.
  EXPECT_EQ(ids, expected);
}

// Each message routed to the popups, with an empty body of its class; the
// popups named are all open, so every call lands.
TEST_F(SocialHandlersTest, PopupRoutesPerMessage) {
  // One row: the message to put and the popup calls expected, in order. An empty trace means the
  // message is read without any popup call.
  struct Case {
    std::int32_t id;
    std::function<void(SocialHandlersTest&)> put;
    Trace trace;
  };
  // Order counts where two popups are told: for 38 the profile comes first, while for 70 and 86
  // the friend popup does. 33 and 183 share a message class and end in the same call.
  const std::vector<Case> cases = {
      {33, [](auto& t) { t.Put(R_00_REF_USERINFO_GAME02{}); }, {"send UserInfo.UpdateGameInfo"}},
      {183, [](auto& t) { t.Put(R_00_REF_USERINFO_GAME02{}); }, {"send UserInfo.UpdateGameInfo"}},
      // The profile hears of a block before the friend popup.
      {38, [](auto& t) { t.Put(R_00_SUCC_USERBLOCK01{}); }, {"send UserInfo.RecBlockUser", "send Friend.RecBlockUser"}},
      {40, [](auto& t) { t.Put(R_00_SUCC_USERLIKE01{}); }, {"send UserInfo.SuccessLike"}},
      {45, [](auto& t) { t.Put(R_00_REF_SENDGIFTFORM01{}); }, {"send UserInfo.UpdateGiftInfo"}},
      {47, [](auto& t) { t.Put(R_00_SUCC_SENDGIFT01{}); }, {"send UserInfo.SuccessGift"}},
      {49, [](auto& t) { t.Put(R_00_SHOW_SETSAFEPASS01{}); }, {"open PWSetSafe fixed"}},
      {50, [](auto& t) { t.Put(R_00_SHOW_INPUTSAFEPASS01{}); }, {"open PWEnterSafe fixed"}},
      {52, [](auto& t) { t.Put(R_00_SHOW_SAFE01{}); }, {"open SafeBox fixed"}},
      {54, [](auto& t) { t.Put(R_00_REF_SAFEHISTORY01{}); }, {"send SafeBox.LoadHistory"}},
      {140, [](auto& t) { t.Put(R_00_ADD_SAFEHISTORY01{}); }, {"send SafeBox.AddHistory"}},
      {56, [](auto& t) { t.Put(R_00_REF_SAFESAFE01{}); }, {"send SafeBox.RefreshSafeBox"}},
      {58, [](auto& t) { t.Put(R_00_SUCC_SAFEINOUT01{}); }, {"send SafeBox.SuccessInOut"}},
      {67, [](auto& t) { t.Put(R_00_SHOW_FRIENDFRAME01{}); }, {"open Friend closable"}},
      {69, [](auto& t) { t.Put(R_00_REF_FRIENDLIST01{}); }, {"send Friend.RefreshFriendList"}},
      {70, [](auto& t) { t.Put(R_00_REF_ADDFRIEND01{}); }, {"send Friend.AddFriend", "send UserInfo.AddFriend"}},
      {72, [](auto& t) { t.Put(R_00_REF_DELFRIEND01{}); }, {"send Friend.RemoveFriend"}},
      {76, [](auto& t) { t.Put(R_00_REF_MESSAGELIST01{}); }, {"send Friend.RefreshMessageList"}},
      {77, [](auto& t) { t.Put(R_00_REF_ADDMESSAGELIST01{}); }, {"send Friend.AddMessageList"}},
      {79, [](auto& t) { t.Put(R_00_REF_DELMESSAGE01{}); }, {"send Friend.RecDeleteMessage"}},
      {84, [](auto& t) { t.Put(R_00_REF_BLOCKLIST01{}); }, {"send Friend.RefreshBlockList"}},
      {86, [](auto& t) { t.Put(R_00_REF_DELBLOCKFRIEND01{}); }, {"send Friend.DelBlock", "send UserInfo.DelBlock"}},
      {447, [](auto& t) { t.Put(R_00_SUCC_RECEIVEGIFT02{}); }, {"send Gift.Receive"}},
      {62, [](auto& t) { t.Put(R_00_SUCC_FBFRIENDREWARD01{}); }, {}},
      {65, [](auto& t) { t.Put(R_00_REF_GIFTBOX01{}); }, {}},
      {81, [](auto& t) { t.Put(R_00_DATA_JOKBOSHAREINFO01{}); }, {}},
      {151, [](auto& t) { t.Put(R_00_REF_SHAREAPP01{}); }, {}},
      {153, [](auto& t) { t.Put(R_00_DATA_SHAREAPPINFO01{}); }, {}},
  };
  for (const Case& c : cases) {
    popups.clear();
    // Seeded again for each row, since a row may change what is open. The recording sender notes a
    // call whether or not its popup is open; the open list matters to handlers that ask first.
    open = {"Friend", "UserInfo", "SafeBox", "Gift"};
    c.put(*this);
    Run(SocialHandlers::Entries(), c.id);
    EXPECT_EQ(PopupTrace(), c.trace) << c.id;
  }
  // Neither list is cleared in the loop, so these two checks cover the whole table: none of the
  // routed messages shows the blocker or sends a request of its own.
  EXPECT_TRUE(blockers.empty());
  EXPECT_TRUE(connection.sent.empty());
}

TEST_F(SocialHandlersTest, RoutedMessageTravelsAsTheArgument) {
  R_00_SUCC_USERBLOCK01 block;
  block.szNICK = "rival";
  Deliver(38, block);
  // Message 38 goes to two popups, and both must receive the full message, not just the first one
  // told.
  ASSERT_EQ(popups.size(), 2u);
  for (const auto& call : popups) {
    ASSERT_TRUE(call.arg.is<R_00_SUCC_USERBLOCK01>());
    EXPECT_EQ(call.arg.as<R_00_SUCC_USERBLOCK01>().szNICK, "rival") << call.id;
  }
}

TEST_F(SocialHandlersTest, GiftCountSumsTheBadgeAndKeepsTheKindsApart) {
  R_00_REF_GIFTBOXCOUNT02 count;
  count.nGOLDCOUNT = 2;
  count.nPOINTCOUNT = 3;
  Deliver(443, count);
  // The badge shows one number, 2 + 3 = 5, while the two counts are also kept apart, and the whole
  // message is stored too.
  EXPECT_EQ(badges, Trace{"Gift=5"});
  EXPECT_EQ(cSocketProcess::_goldCount, 2);
  EXPECT_EQ(cSocketProcess::_pointCount, 3);
  ASSERT_TRUE(cGlobalInfos::_g_pacGiftBoxCount);
  EXPECT_EQ(cGlobalInfos::_g_pacGiftBoxCount->nPOINTCOUNT, 3);
}

TEST_F(SocialHandlersTest, MessageCountAndSafeStateAreStored) {
  R_00_REF_MESSAGECOUNT01 count;
  count.nMESSAGECOUNT = 4;
  count.nBTNSTATE = 2;
  // One message has three effects: the count goes to the badge, the button state to the friend
  // button, and the message itself into the global store.
  Deliver(17, count);
  EXPECT_EQ(badges, Trace{"Message=4"});
  EXPECT_EQ(buttons, Trace{"Friend=2"});
  ASSERT_TRUE(cGlobalInfos::_g_pacMessageCount);
  EXPECT_EQ(cGlobalInfos::_g_pacMessageCount->nMESSAGECOUNT, 4);

  R_00_REF_SAFESTATE01 safe;
  safe.nISSAVED = 1;
  // The safe state is checked in the store alone; the assertion on the pointer comes first because
  // it is empty until the message arrives.
  Deliver(18, safe);
  ASSERT_TRUE(cGlobalInfos::_g_pacSafeState);
  EXPECT_EQ(cGlobalInfos::_g_pacSafeState->nISSAVED, 1);
}

TEST_F(SocialHandlersTest, OpeningDependsOnWhatIsOpen) {
  // One row: a name for failure output, the message, the popups open beforehand, the calls
  // expected, and how often the blocker must be hidden. Several rows share an id, so the id would
  // not tell which one failed.
  struct Case {
    const char* name;
    std::int32_t id;
    std::function<void(SocialHandlersTest&)> put;
    std::vector<std::string> openBefore;
    Trace trace;
    int loadingOffs;
  };
  // The page number decides the route: page 1 opens the history popup, page 2 is sent to it as an
  // update and does not open it.
  R_00_GIFTHISTORY01 first;
  first.nCURPAGE = 1;
  R_00_GIFTHISTORY01 second;
  second.nCURPAGE = 2;
  // The flag decides whether the notice is shown at all: with 0 the handler makes no popup call.
  R_00_FBOOK_NOTICE notice;
  notice.nOPEN = 1;
  R_00_FBOOK_NOTICE noNotice;
  noNotice.nOPEN = 0;
  const std::vector<Case> cases = {
      {"gift box closed", 445, [](auto& t) { t.Put(R_00_SHOW_GIFTBOX02{}); }, {}, {"open Gift closable"}, 0},
      {"gift box open", 445, [](auto& t) { t.Put(R_00_SHOW_GIFTBOX02{}); }, {"Gift"}, {"send Gift.Initialize"}, 0},
      {"history page 1", 214, [&](auto& t) { t.Put(first); }, {}, {"open GiftHistory fixed"}, 0},
      // The call to a closed popup is lost in the popup stack.
      {"history page 2", 214, [&](auto& t) { t.Put(second); }, {}, {"send GiftHistory.UpdateList"}, 0},
      {"profile", 225, [](auto& t) { t.Put(R_00_SHOW_USERINFO_FRAME02{}); }, {}, {"open UserInfo closable"}, 1},
      {"profile over find-friend",
       225,
       [](auto& t) { t.Put(R_00_SHOW_USERINFO_FRAME02{}); },
       {"FindFriend"},
       {"close FindFriend", "open UserInfo closable"},
       1},
      {"conversion notice", 279, [&](auto& t) { t.Put(notice); }, {}, {"open ConvertIDIndoNotice fixed"}, 0},
      {"no conversion notice", 279, [&](auto& t) { t.Put(noNotice); }, {}, {}, 0},
  };
  for (const Case& c : cases) {
    popups.clear();
    // Reset per row because the expected number is per message, not a total for the table.
    loadingOffs = 0;
    open = c.openBefore;
    c.put(*this);
    Run(SocialHandlers::Entries(), c.id);
    EXPECT_EQ(PopupTrace(), c.trace) << c.name;
    EXPECT_EQ(loadingOffs, c.loadingOffs) << c.name;
  }
}

// The photo tab shows the state on a PC too.
TEST_F(SocialHandlersTest, PhotoStateReachesTheProfileOnEveryPlatform) {
  // Each row expects one call; the column is there so that a platform with a different number
  // could be stated.
  struct Case {
    platform::RuntimePlatform platform;
    std::size_t calls;
  };
  using platform::RuntimePlatform;
  const Case cases[] = {{RuntimePlatform::Android, 1}, {RuntimePlatform::IPhonePlayer, 1},
                        {RuntimePlatform::LinuxPlayer, 1}, {RuntimePlatform::WindowsEditor, 1}};
  for (const Case& c : cases) {
    popups.clear();
    // The platform is static state. The fixture's teardown resets the device, so the last one set
    // here does not reach other tests.
    platform::Device::SetPlatform(c.platform);
    R_00_REF_PHOTOSTATE01 photo;
    photo.nCURRENTSTATE = 1;
    Deliver(35, photo);
    EXPECT_EQ(popups.size(), c.calls) << static_cast<int>(c.platform);
    if (c.calls == 1) {
      EXPECT_EQ(PopupTrace(), Trace{"send UserInfo.SetPhotoState"});
    }
  }
}

TEST_F(SocialHandlersTest, SendersGoOutBehindTheBlockerWithTheirIds) {
  // Ids may repeat: replying to an invite and adding a friend both send 43, and two of the share
  // reward senders both send 154. This table checks the id and the blocker; the fields are checked
  // in the next test.
  struct Case {
    std::function<void()> send;
    std::int32_t id;
  };
  const Case cases[] = {
      {[] { SocialHandlers::_req_SafeOpenCheck(); }, 48},
      {[] { SocialHandlers::_req_SafeOpen(); }, 51},
      {[] { SocialHandlers::_req_SafeHistory(); }, 53},
      {[] { SocialHandlers::_req_MoreSafeHistory(2); }, 139},
      {[] { SocialHandlers::_req_SafeInfo(); }, 55},
      {[] { SocialHandlers::_req_SafeInOut(0, "S", 0, 1); }, 57},
      {[] { SocialHandlers::_req_GiftInfo(); }, 59},
      {[] { SocialHandlers::_req_ReceiveGift(1, 0, 0); }, 63},
      {[] { SocialHandlers::_req_FacebookFriendReward(); }, 61},
      {[] { SocialHandlers::_req_FriendShow(); }, 66},
      {[] { SocialHandlers::_req_FriendList(); }, 68},
      {[] { SocialHandlers::_req_DeleteFriend("a"); }, 71},
      {[] { SocialHandlers::_req_FollowFriend("a"); }, 73},
      {[] { SocialHandlers::_req_FindFriend("a"); }, 74},
      {[] { SocialHandlers::_req_MessageList(); }, 75},
      {[] { SocialHandlers::_req_DeleteMessageList(1, 0, 0); }, 78},
      {[] { SocialHandlers::req_ReplyInvite("a"); }, 43},
      {[] { SocialHandlers::_req_FacebookShare(1, 2); }, 80},
      {[] { SocialHandlers::_req_FacebookShareReward_App("fb", "app"); }, 154},
      {[] { SocialHandlers::_req_FacebookShareReward_Jokbo("fb", 1, 2); }, 82},
      {[] { SocialHandlers::req_BlockList(); }, 83},
      {[] { SocialHandlers::req_UnBlock("a"); }, 85},
      {[] { SocialHandlers::req_UserInfo("a"); }, 31},
      {[] { SocialHandlers::req_UserPhotoInfo(); }, 34},
      {[] { SocialHandlers::req_SetStatusMessage("hi"); }, 36},
      {[] { SocialHandlers::req_UserBlock("a"); }, 37},
      {[] { SocialHandlers::req_UserLike("a"); }, 39},
      {[] { SocialHandlers::req_SendMessage("a", "m", 1); }, 41},
      {[] { SocialHandlers::req_SendBeggin("a", 1); }, 42},
      {[] { SocialHandlers::req_AddFriend("a"); }, 43},
      {[] { SocialHandlers::req_PresentInfo(); }, 44},
      {[] { SocialHandlers::req_SendPresent("a", 1); }, 46},
      {[] { SocialHandlers::req_ShareApp(); }, 152},
      {[] { SocialHandlers::req_ShareReward("c", "fb"); }, 154},
  };
  for (const Case& c : cases) {
    // Cleared per row, so a sender that sent twice or showed a second blocker would fail.
    connection.sent.clear();
    blockers.clear();
    c.send();
    ASSERT_EQ(connection.sent.size(), 1u) << c.id;
    EXPECT_EQ(connection.sent[0].id, c.id);
    EXPECT_EQ(blockers, std::vector<float>{10.0f}) << c.id;
  }
}

TEST_F(SocialHandlersTest, SendersFillTheirFields) {
  // The seven calls are not cleared in between, so their order here is the index given to Sent
  // below: 0 for the present up to 6 for the status message.
  SocialHandlers::req_SendPresent("friend", 123456789012LL);
  SocialHandlers::req_SendBeggin("friend", 1);
  SocialHandlers::req_SendMessage("friend", "hello", 1);
  SocialHandlers::req_ReplyInvite("friend");
  SocialHandlers::_req_SafeInOut(2, "SESSION", 12, 345);
  SocialHandlers::_req_FacebookShare(7, 8);
  SocialHandlers::req_SetStatusMessage("away");

  auto present = Sent<S_00_REQ_SENDGIFT01>(0);
  EXPECT_EQ(present.szNICK, "friend");
  // The amount is split at 100,000,000 into a high and a low part: 123456789012 = 1234 * 100000000
  // + 56789012.
  EXPECT_EQ(present.nGAMEMONEY_H, 1234);
  EXPECT_EQ(present.nGAMEMONEY_L, 56789012);
  EXPECT_EQ(Sent<S_00_REQ_SENDBEGGING01>(1).nUNBLOCK, 0) << "the begging request does not carry the block mark";
  auto message = Sent<S_00_REQ_SENDMESSAGE01>(2);
  EXPECT_EQ(message.szMESSAGE, "hello");
  EXPECT_EQ(message.nUNBLOCK, 1);
  // Replying to an invite sends the add-friend request with the nick filled in and the block mark,
  // message type and message index left at zero.
  auto invite = Sent<S_00_REQ_ADDFRIEND01>(3);
  EXPECT_EQ(invite.szNICK, "friend");
  EXPECT_EQ(invite.nUNBLOCK + invite.nMSG_TYPE + invite.nMSGIDX_H + invite.nMSGIDX_L, 0);
  // The safe move takes its amount already split, so 12 and 345 pass through unchanged, unlike the
  // present's single number.
  auto move = Sent<S_00_REQ_SAFEINOUT01>(4);
  EXPECT_EQ(move.nMOVETYPE, 2);
  EXPECT_EQ(move.szSAFESESSIONID, "SESSION");
  EXPECT_EQ(move.nMOVEMONEY_H, 12);
  EXPECT_EQ(move.nMOVEMONEY_L, 345);
  auto share = Sent<S_00_REQ_JOKBOSHAREINFO01>(5);
  EXPECT_EQ(share.nMESSAGEIDX_H, 7);
  EXPECT_EQ(share.nMESSAGEIDX_L, 8);
  auto status = Sent<S_00_REQ_SETSTATUSMSG01>(6);
  EXPECT_EQ(status.szSTATUSMSG, "away");
  // Setting the status message leaves the other profile field of the request at zero.
  EXPECT_EQ(status.nSEX, 0);
}

}  // namespace
