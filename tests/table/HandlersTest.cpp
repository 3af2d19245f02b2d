// One table of cases over the room-common handlers: each message reaches its
// handler and changes the state or opens what it should.

#include <gtest/gtest.h>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "core/MonoObject.h"
#include "core/RichUtil.h"
#include "table/TableWiring.h"
#include "tests/table/TableFixture.h"
#include "wire/channel/ChannelMessages.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"

namespace {

using namespace tabletest;
using platform::GameObject;

// Declared ahead because Case takes the fixture by reference while the fixture is itself
// parameterised by Case.
class HandlersTest;

// One row of the table: the body runs against a freshly set up fixture, and the name becomes part
// of the test's name. It must therefore be unique and made of letters and digits only.
struct Case {
  const char* name;
  std::function<void(HandlersTest&)> run;
};

// Public members let the case lambdas, which are not members, reach the helpers through the
// reference they are given.
class HandlersTest : public TableTest, public ::testing::WithParamInterface<Case> {
 public:
  void SetUp() override {
    TableTest::SetUp();
    // Connects the table's links before the scene exists; single cases then replace the links they
    // want to watch.
    TableWiring::Install();
    MakeSound();
    {
      platform::BuildScope scope;
      GameObject* ticker = GameObject::Create("Ticker");
      ticker->AddComponent<MessageScroll>();
      ticker->SetActive(false);  // keeps its queue for the test to read
    }
    TableSceneParts parts = Parts(6);
    // Adds what only some cases need: a guide that follows the auto state, and a real button
    // listed under index 4 for the button-set case.
    parts.extra = [](TableScene& scene) {
      GameObject* guide = GameObject::Create("AutoGuide", scene.canvas);
      auto* g = guide->AddComponent<GameAutoGuide>();
      g->guide = GameObject::Create("Guide", guide);
      GameObject* button = GameObject::Create("Button4", scene.canvas);
      button->AddComponent<platform::Image>();
      auto* b = button->AddComponent<platform::Button>();
      platform::FindObjectOfType<Common_ButtonSet>(true)->buttonList.push_back({4, b});
    };
    BuildTable(parts);
    R_ID_CHAIRSTATE s;
    // The own player has serial 4 and is shown at position 0, so position = (serial - 4 + 6) % 6.
    // That puts ann at 2, bob at 3, cid at 5 and dee at 1, and leaves the empty chair at 4. The
    // cases below rely on these positions.
    s.lCHAIRS = {Chair(0, "ann"), Chair(1, "bob"), Chair(2, "", 0), Chair(3, "cid"), Chair(4, "me"), Chair(5, "dee")};
    // cid is the host at the start, so a case that moves the mark has to see it leave position 5.
    s.lCHAIRS[3].nHOST = 1;
    Handle<Common_ChairState>(s);
    Frames(1);
  }

  static stUSER_BASE User(int serial, const std::string& nick) {
    stUSER_BASE u;
    u.nSERIAL = serial;
    u.szID = nick;
    return u;
  }
  // Gives the live queue by reference, so a case sees messages added after an earlier call.
  static std::deque<MessageScroll::MessageData>& Ticker() { return MessageScroll::Instance()->m_msgQueue; }
  // Null when no popup is open or the top one is of another type, so cases assert on it before
  // they read a label.
  static GameMessagePopup* Box() { return dynamic_cast<GameMessagePopup*>(GamePopupManager::Top()); }
  static bool HostShown(int position) { return HostUserPosition::At(position)->hostSpriteObject->activeSelf(); }
};

// The framework builds a new fixture for every case, so the popups, ticker and loads of one case
// do not reach the next.
TEST_P(HandlersTest, Handles) { GetParam().run(*this); }

// The room server's message: the type picks box or ticker, and the disconnect flag adds leaving
// the table.
R_ID_MESSAGE Message(int type, int disconnect, int closeSec = 4) {
  R_ID_MESSAGE m;
  m.szMSG = "server says";
  m.nTYPE = type;
  m.nDISCONNECT = disconnect;
  m.nCLOSESEC = closeSec;
  return m;
}

// Unlike Message, the closing time defaults to 0, which lets a case see the handler's own pause.
R_ID_GAMEMESSAGE GameMessage(int type, int quest, int closeSec = 0) {
  R_ID_GAMEMESSAGE m;
  m.szMSG = "game says";
  m.nTYPE = type;
  m.nQUEST = quest;
  m.nCLOSESEC = closeSec;
  return m;
}

// The channel's notice always carries both the plain and the jackpot texts, so a case shows which
// of them the form selects.
R_99_CR_EXE_SENDMESSAGE_TEXT01 Notice(int form, int disconnect, int okAction, const std::string& next) {
  R_99_CR_EXE_SENDMESSAGE_TEXT01 m;
  m.nMESSAGEFORM = form;
  m.nDISCONNECT = disconnect;
  m.nOKBTNACTION = okAction;
  m.szNEXTSCENE = next;
  m.szTITLE = "Notice";
  m.szMESSAGE = "channel says";
  m.szJACKPOT_MESSAGE = "jackpot!";
  m.szJACKPOT_PHOTO = "photo.png";
  m.nCLOSESEC = 3;
  return m;
}

const std::vector<Case> kCases = {
    {"DisconnectNoticeOpensTheDisconnectBox",
     [](HandlersTest& t) {
       // Runs with no message fed, since the notice carries nothing the handler needs.
       t.HandlerOf<Common_Disconnect>()->Func();
       EXPECT_TRUE(PacketManager::Instance()->isDisconnect);
       ASSERT_NE(t.Box(), nullptr);
       EXPECT_EQ(t.Box()->title->text, "INDO_COMMON_DIS_TITLE");
       EXPECT_FALSE(GamePopupManager::Instance()->m_backClose);
       // OK is what leads to the lobby; up to here nothing has been loaded.
       t.Box()->OnOk();
       EXPECT_EQ(t.loads, (std::vector<std::string>{"Lobby"}));
     }},
    {"MessageTypeZeroOpensANoticeBox",
     [](HandlersTest& t) {
       t.Handle<Common_MessageBox>(Message(0, 0));
       ASSERT_NE(t.Box(), nullptr);
       EXPECT_EQ(t.Box()->title->text, "INDO_COMMON_NOTICE");
       EXPECT_EQ(t.Box()->text->text, "server says");
       EXPECT_TRUE(t.loads.empty());
     }},
    {"TheRoomServersTextsShowAsWritten",
     [](HandlersTest& t) {
       R_ID_MESSAGE box = Message(0, 0);
       // A size tag would blow the text up if it were taken as markup. Parsing the label as it
       // would be drawn must give back the exact characters sent.
       box.szMSG = "<size=200>x</size>";
       t.Handle<Common_MessageBox>(box);
       ASSERT_NE(t.Box(), nullptr);
       const platform::Text* text = t.Box()->text.get();
       EXPECT_EQ(platform::ParseRichText(text->text, 20, text->color, text->supportRichText).plainText, box.szMSG);
       R_ID_MESSAGE line = Message(1, 0);
       line.szMSG = "<color=#ff0000>admin</color>";
       t.Handle<Common_MessageBox>(line);
       ASSERT_EQ(t.Ticker().size(), 1u);
       // Ticker text passes through the BBCode conversion before it is parsed, so the escaping has
       // to survive both steps.
       EXPECT_EQ(platform::ParseRichText(RichUtil::ConvertBBCodeToHTML(t.Ticker()[0].msg), 20, platform::Color::white())
                     .plainText,
                 line.szMSG);
     }},
    {"MessageWithDisconnectShowsItsBoxAndLeavesWhenItCloses",
     [](HandlersTest& t) {
       // The connection is blocked as soon as the message arrives, but the scene change waits for
       // the box, so the player can read why.
       t.Handle<Common_MessageBox>(Message(0, 1));
       ASSERT_NE(t.Box(), nullptr);
       EXPECT_TRUE(t.loads.empty()) << "the reason is read first";
       EXPECT_TRUE(PacketManager::Instance()->_bBlockSocket);
       GamePopupManager::Instance()->CloseLocal();  // a tap outside closes it too
       EXPECT_EQ(t.loads, (std::vector<std::string>{"Lobby"}));
     }},
    {"MessageTickerTypesAndTheDisconnectOfATicker",
     [](HandlersTest& t) {
       t.Handle<Common_MessageBox>(Message(1, 0, 4));
       t.Handle<Common_MessageBox>(Message(3, 0, 5));
       // Type 7 neither queues a line nor opens a box. With no box to wait for, its disconnect
       // flag leads to the lobby at once.
       t.Handle<Common_MessageBox>(Message(7, 1, 5));
       ASSERT_EQ(t.Ticker().size(), 2u);
       // Type 1 becomes ticker type 0 and type 3 becomes 21; the closing seconds are taken over as
       // the pause.
       EXPECT_EQ(t.Ticker()[0].messageType, 0);
       EXPECT_FLOAT_EQ(t.Ticker()[0].pauseTime, 4);
       EXPECT_EQ(t.Ticker()[1].messageType, 21);
       EXPECT_EQ(t.loads, (std::vector<std::string>{"Lobby"}));
     }},
    {"UserInfoOpensTheCardWithTheSeatPhotoOrRefillsTheOpenOne",
     [](HandlersTest& t) {
       int opened = 0, refilled = 0, profiles = 0;
       // Reports success on the first call only, as if the card were already open the second time.
       // The seat's photo goes with the opening, the refill with the refusal.
       TableLinks::OpenUserInfo = [&](const R_ID_USERINFO&) { return ++opened == 1; };
       TableLinks::RefillUserInfo = [&](const R_ID_USERINFO& r) { refilled += r.stUSER.szID == "bob"; };
       TableLinks::SetupUserInfoProfile = [&](const std::shared_ptr<platform::Texture>&) { ++profiles; };
       R_ID_USERINFO info;
       info.stUSER = t.User(1, "bob");
       t.Handle<Common_UserInfo>(info);
       t.Handle<Common_UserInfo>(info);
       EXPECT_EQ(opened, 2);
       EXPECT_EQ(profiles, 1);
       EXPECT_EQ(refilled, 1);
     }},
    {"ChatStateGoesToTheChatLogsSystemLine",
     [](HandlersTest& t) {
       std::string line;
       TableLinks::AddSystemMsg = [&](const R_ID_CHATSTATE& r) { line = r.szMSG; };
       R_ID_CHATSTATE s;
       s.szMSG = "notice";
       t.Handle<Common_SystemMsg>(s);
       EXPECT_EQ(line, "notice");
     }},
    {"LevelUpPlacesAMarkOverEachSeat",
     [](HandlersTest& t) {
       // Collects the positions instead of counting, so the case also proves which seat the mark
       // is over.
       std::vector<platform::Vector3> at;
       TableLinks::ShowLevelUp = [&](const stLEVELUP&, platform::Vector3 p) { at.push_back(p); };
       R_ID_LEVELUP up;
       up.lUSERS.resize(2);
       up.lUSERS[0].stUSER = t.User(0, "ann");
       up.lUSERS[1].stUSER = t.User(2, "");  // no seat view there
       t.Handle<Common_LevelUp>(up);
       // Two users levelled up, but serial 2 is the empty chair, so it gets no mark. ann, serial
       // 0, is at position 2.
       ASSERT_EQ(at.size(), 1u);
       EXPECT_EQ(at[0], t.View(2)->transform()->position());
     }},
    {"SessionIdReplacesTheLoginKey",
     [](HandlersTest& t) {
       R_ID_SESSIONID s;
       s.szSESSIONID = "new-key";
       // The later reads of the password see the new key, because the handler writes it to the
       // global.
       t.Handle<Common_SessionID>(s);
       EXPECT_EQ(cGlobalInfos::_g_strLoginPassword, "new-key");
     }},
    {"ReadOnlyHandlersReadAndChangeNothing",
     [](HandlersTest& t) {
       t.Handle<Common_LevelGage>(R_ID_LEVELGAGE{});
       t.Handle<Common_CurrentSun>(R_ID_CURRENTSUN{});
       // These two run without a message and must still do no harm to the open popups.
       t.HandlerOf<Common_GameEventList>()->Func();
       t.HandlerOf<Common_InGameUser>()->Func();
       EXPECT_EQ(GamePopupManager::OpenCount(), 0);
       // The numbers decide which message reaches a handler, so they are pinned here.
       EXPECT_EQ(t.HandlerOf<Common_GameEventList>()->GetNumber(), 138);
       EXPECT_EQ(t.HandlerOf<Common_InGameUser>()->GetNumber(), 970401);
       EXPECT_EQ(t.HandlerOf<Common_InfoMsg>()->GetNumber(), 990018);
     }},
    {"AnotherPlayerLeavingMovesTheHostAndSlidesTheSeatOut",
     [](HandlersTest& t) {
       R_ID_OTHERPLAYERLEFT left;
       left.stOUT = t.User(0, "ann");   // position 2
       left.stHOST = t.User(5, "dee");  // position 1
       t.Handle<Common_OtherPlayerLeft>(left);
       EXPECT_TRUE(t.HostShown(1));
       // Position 5, where cid was the host, is not in this list; the host case below checks the
       // old place of a moved mark on its own.
       for (int p : {0, 2, 3}) EXPECT_FALSE(t.HostShown(p)) << p;
       // Half a second into a slide of one second; the 40 frames after it bring the total to 70,
       // past the end.
       t.Frames(30);
       GamePlayer* ann = t.View(2);
       EXPECT_NE(ann->transform()->position(), GameUserPosition::At(2)->hideUserPos->position()) << "over 1 s";
       t.Frames(40);
       EXPECT_EQ(ann->transform()->position(), GameUserPosition::At(2)->hideUserPos->position());
       EXPECT_TRUE(ann->gameObject()->activeSelf()) << "isReturnPlayerItem is off";
       EXPECT_TRUE(t.loads.empty());
     }},
    {"TheOwnLeavingReturnsToTheLobby",
     [](HandlersTest& t) {
       R_ID_OTHERPLAYERLEFT left;
       left.stOUT = t.User(4, "me");
       left.stHOST = t.User(5, "dee");
       // ann's leaving loads nothing, but the own player's blocks the connection and loads the
       // lobby without waiting for a slide.
       t.Handle<Common_OtherPlayerLeft>(left);
       EXPECT_EQ(t.loads, (std::vector<std::string>{"Lobby"}));
       EXPECT_TRUE(PacketManager::Instance()->_bBlockSocket);
     }},
    {"ExitSlidesTheSeatOutAndOnlyTheOwnExitLeaves",
     [](HandlersTest& t) {
       R_ID_EXIT exit;
       exit.stUSER = t.User(1, "bob");  // position 3
       t.Handle<Common_Exit>(exit);
       // Serial 99 belongs to no seat. A lookup that failed must not be mistaken for position 0,
       // the own seat.
       exit.stUSER = t.User(99, "");  // shown at no seat: not the own exit
       t.Handle<Common_Exit>(exit);
       t.Frames(70);
       EXPECT_EQ(t.View(3)->transform()->position(), GameUserPosition::At(3)->hideUserPos->position());
       EXPECT_TRUE(t.loads.empty());
       exit.stUSER = t.User(4, "me");
       t.Handle<Common_Exit>(exit);
       EXPECT_EQ(t.loads, (std::vector<std::string>{"Lobby"}));
     }},
    {"BookingShowsTheLeaveMark",
     [](HandlersTest& t) {
       R_ID_EXITBOOKING b;
       b.stUSER = t.User(3, "cid");
       // The mark follows nEXIT both ways: 1 shows it at cid's position 5, and 0 takes it away
       // when the booking is cancelled.
       b.nEXIT = 1;
       t.Handle<Common_Booking>(b);
       EXPECT_TRUE(t.View(5)->exit->activeSelf());
       b.nEXIT = 0;
       t.Handle<Common_Booking>(b);
       EXPECT_FALSE(t.View(5)->exit->activeSelf());
     }},
    {"TipFliesToTheDealerAndUpdatesTheMoney",
     [](HandlersTest& t) {
       GameObject* item = GameObject::Create("Tip");
       item->AddComponent<MonoObject>();
       int returned = 0;
       std::int64_t shown = 0;
       // The links stand in for the tip's pool, so the case owns the flying object and can read
       // its position after it was handed back.
       TableLinks::PopTipItem = [&](std::int64_t amount) {
         shown = amount;
         return item;
       };
       TableLinks::ReturnTipItem = [&](GameObject* g) { returned += g == item; };
       R_ID_SENDTO_TIP tip;
       tip.stUSER = t.User(4, "me");
       // In milliseconds: 500 is 30 frames, so the 45 frames below see the flight end and the item
       // returned once.
       tip.nTIME = 500;
       tip.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(900);
       tip.stTIP = stINT64::FromInt64(100);
       t.Handle<Common_Tip>(tip);
       // The money and the sound come with the message itself, before any frame has passed.
       EXPECT_EQ(t.View(0)->Have(), 900);
       EXPECT_EQ(shown, 100);
       EXPECT_EQ(t.Plays("GOLD_MOVE"), 1);
       t.Frames(45);
       EXPECT_EQ(returned, 1);
       // The dealer sits at (0, 30); the tip lands tipDownOffset below it.
       EXPECT_EQ(item->transform()->position(), platform::Vector3(0, 28, 0));
     }},
    {"GameMessageTickersByQuestAndTheShopBox",
     [](HandlersTest& t) {
       std::vector<std::string> achievements;
       TableLinks::LogUnlockAchievement = [&](const std::string& s) { achievements.push_back(s); };
       // With a closing time of 0 the ticker falls back to a pause of 2 s, checked below.
       t.Handle<Common_GameMessage>(GameMessage(1, 0, 0));
       t.Handle<Common_GameMessage>(GameMessage(3, 11, 6));
       t.Handle<Common_GameMessage>(GameMessage(1, 5));
       t.Handle<Common_GameMessage>(GameMessage(5, 0));
       // Four messages make two ticker lines. Of the other two, exactly one is passed on as an
       // achievement, and neither opens a box.
       ASSERT_EQ(t.Ticker().size(), 2u);
       EXPECT_FLOAT_EQ(t.Ticker()[0].pauseTime, 2);
       EXPECT_EQ(t.Ticker()[0].messageType, 0);
       EXPECT_EQ(t.Ticker()[1].messageType, 22);
       EXPECT_EQ(achievements, (std::vector<std::string>{"game says"}));
       EXPECT_EQ(GamePopupManager::OpenCount(), 0);

       auto shop = GameMessage(0, 0);
       // This flag turns the box into a shop offer: OK books the shop and leaves the table for it.
       shop.nREQ_GOSHAP = 1;
       t.Handle<Common_GameMessage>(shop);
       ASSERT_NE(t.Box(), nullptr);
       t.Box()->OnOk();
       EXPECT_TRUE(cSocketProcess::_bBookReqShop);
       EXPECT_EQ(t.loads, (std::vector<std::string>{"Lobby"})) << "the room connection is down: straight to the lobby";
     }},
    {"GameMessageDisconnectLeaves",
     [](HandlersTest& t) {
       auto m = GameMessage(0, 0);
       m.nDISCONNECT = 1;
       t.Handle<Common_GameMessage>(m);
       // The lobby loads at once here, while Common_MessageBox with the same type and flag first
       // waits for its box to close.
       EXPECT_EQ(t.loads, (std::vector<std::string>{"Lobby"}));
     }},
    {"ButtonSetStoresStatesAndSetsTheListedButtons",
     [](HandlersTest& t) {
       int callbacks = 0;
       auto* set = t.HandlerOf<Common_ButtonSet>();
       set->callBackAfterFlagSet = [&] { ++callbacks; };
       // -1 stands for an index no message has set yet, so it differs from a stored state of 0.
       EXPECT_EQ(Common_ButtonSet::GetButtonState(9), -1);
       R_ID_BUTTONSET b;
       b.lBTNS.resize(2);
       b.lBTNS[0].nINDEX = 4;
       // State 3 for index 4 is stored as 0 and hides the button.
       b.lBTNS[0].nSTATE = 3;
       // Index 7 has no button in the scene's list, yet its state must still be stored.
       b.lBTNS[1].nINDEX = 7;
       b.lBTNS[1].nSTATE = 2;
       t.Handle<Common_ButtonSet>(b);
       EXPECT_EQ(Common_ButtonSet::GetButtonState(4), 0);
       EXPECT_EQ(Common_ButtonSet::GetButtonState(7), 2);
       EXPECT_FALSE(set->_buttonDictionary.at(4)->gameObject()->activeSelf());
       EXPECT_TRUE(set->bIsButtonSetReceived());
       // Once per message, not once per button: two entries came in.
       EXPECT_EQ(callbacks, 1);
     }},
    {"AutoSetSwitchesTheButtonsAndTellsEveryAutoPart",
     [](HandlersTest& t) {
       auto* guide = platform::FindObjectOfType<GameAutoGuide>(true);
       // Checked before any message, so that the later change is known to come from the handler.
       EXPECT_FALSE(guide->guide->activeSelf());
       R_ID_AUTOSET a;
       a.nISAUTO = 1;
       t.Handle<Common_AutoSet>(a);
       // With auto on, the button to release it replaces the button to set it.
       EXPECT_TRUE(ResourceContainer::Get<ResourceItemBase>("AutoRelease")->gameObject()->activeSelf());
       EXPECT_FALSE(ResourceContainer::Get<ResourceItemBase>("AutoSet")->gameObject()->activeSelf());
       EXPECT_EQ(t.Plays("E_AUTO_ON"), 1);
       EXPECT_TRUE(guide->guide->activeSelf());
       EXPECT_TRUE(Common_AutoSet::isAuto);
       a.nISAUTO = 0;
       // Switching off goes through the same handler and has to undo the flag and the guide, with
       // a sound of its own.
       t.Handle<Common_AutoSet>(a);
       EXPECT_FALSE(Common_AutoSet::isAuto);
       EXPECT_EQ(t.Plays("E_AUTO_OFF"), 1);
       EXPECT_FALSE(guide->guide->activeSelf());
     }},
    {"AddSubMoneyPaysTheSeatAndTheOwnBoxes",
     [](HandlersTest& t) {
       int panel = 0, box = 0;
       // Counts only when the amount is the 50 of stSUBMONEY, so passing on the 5000 of the seat's
       // money by mistake would leave it at 0.
       TableLinks::UpdateSubMoney = [&](const stINT64& m) { panel += m.ToInt64() == 50; };
       TableLinks::GoldBoxAddSubMoney = [&](const R_ID_ADD_SUBMONEY&) { ++box; };
       R_ID_ADD_SUBMONEY m;
       m.stUSER = t.User(4, "me");
       m.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(5000);
       m.stSUBMONEY = stINT64::FromInt64(50);
       t.Handle<Common_AddSubMoney>(m);
       // The second message is for another player: ann's seat at position 2 is paid, but the own
       // panel and box stay at one call each.
       m.stUSER = t.User(0, "ann");
       t.Handle<Common_AddSubMoney>(m);
       EXPECT_EQ(t.View(0)->Have(), 5000);
       EXPECT_EQ(t.View(2)->Have(), 5000);
       EXPECT_EQ(panel, 1);
       EXPECT_EQ(box, 1);
     }},
    {"RewardListsAndCountsReachTheGiftAndQuestPanel",
     [](HandlersTest& t) {
       std::vector<std::string> calls;
       TableLinks::SetupQuest = [&](const R_ID_RECLIST_QUEST&) { calls.push_back("quest"); };
       TableLinks::SetupGift = [&](const R_ID_RECLIST_GIFT&) { calls.push_back("gift"); };
       TableLinks::GoldBoxSubMoney = [&](const R_ID_SUBMONEY&) { calls.push_back("box"); };
       TableLinks::UpdateSubMoney = [&](const stINT64&) { calls.push_back("panel"); };
       TableLinks::UpdateRewardCount = [&](const R_ID_REWORD_COUNT&) { calls.push_back("count"); };
       bool panelExists = false;
       // Reads the local flag at each call, so the case can make the panel appear between two
       // messages.
       TableLinks::HasGiftQuestPanel = [&] { return panelExists; };
       t.Handle<Common_Quest>(R_ID_RECLIST_QUEST{});
       t.Handle<Common_Gift>(R_ID_RECLIST_GIFT{});
       t.Handle<Common_SubMoney>(R_ID_SUBMONEY{});
       // No panel exists yet, so this count is dropped. That is why "count" stands in the list
       // once, although two counts arrive.
       t.Handle<Common_RewardCount>(R_ID_REWORD_COUNT{});
       panelExists = true;
       t.Handle<Common_RewardCount>(R_ID_REWORD_COUNT{});
       // One SubMoney message gives two entries, the gold box before the panel.
       EXPECT_EQ(calls, (std::vector<std::string>{"quest", "gift", "box", "panel", "count"}));
     }},
    {"TimeBonusBoxSetsItsUpperFlagOnceThenSetsUp",
     [](HandlersTest& t) {
       bool flag = false, upper = false;
       int setups = 0;
       // The three functions replace the real box: read the flag, set both flags, and set up from
       // the message.
       TableLinks::TimeBonusBox box{[&] { return flag; },
                                    [&](bool f, bool u) {
                                      flag = f;
                                      upper = u;
                                    },
                                    [&](const R_ID_TIMEBONUS_BOX&) { ++setups; }};
       TableLinks::FindTimeBonusBox = [&] { return &box; };
       R_ID_TIMEBONUS_BOX b;
       // Disabled first: the flag is still off, so the handler sets it and takes the upper flag as
       // true from nENABLE 0.
       b.nENABLE = 0;
       t.Handle<Common_TimeBonusBox>(b);
       b.nENABLE = 1;
       // The flag is on by now, so the setter is not called again. Had it been, nENABLE 1 would
       // have changed the upper flag.
       t.Handle<Common_TimeBonusBox>(b);
       EXPECT_TRUE(flag);
       EXPECT_TRUE(upper) << "from the first message only";
       // Setting up is not tied to the flag and runs for each message.
       EXPECT_EQ(setups, 2);
     }},
    {"HostMovesTheHostMark",
     [](HandlersTest& t) {
       R_ID_HOST h;
       // The mark is already at cid's seat, so the handler has to keep it there and leave the five
       // other positions dark.
       h.stHOST = t.User(3, "cid");
       t.Handle<Common_Host>(h);
       EXPECT_TRUE(t.HostShown(5));
       for (int p = 0; p < 5; ++p) EXPECT_FALSE(t.HostShown(p)) << p;
     }},
    {"ChannelNoticeTickers",
     [](HandlersTest& t) {
       // Form 1 queues the plain message; form 2 queues the jackpot text with its photo path and
       // ticker type 1.
       t.Handle<Common_InfoMsg>(Notice(1, 0, 0, ""));
       t.Handle<Common_InfoMsg>(Notice(2, 0, 0, ""));
       ASSERT_EQ(t.Ticker().size(), 2u);
       EXPECT_EQ(t.Ticker()[0].msg, "channel says");
       EXPECT_EQ(t.Ticker()[1].msg, "jackpot!");
       EXPECT_EQ(t.Ticker()[1].messageType, 1);
       EXPECT_EQ(t.Ticker()[1].photoPath, "photo.png");
       EXPECT_EQ(GamePopupManager::OpenCount(), 0);
     }},
    {"ChannelNoticeWithDisconnectBlocksAndItsOkGoesToLogin",
     [](HandlersTest& t) {
       t.Handle<Common_InfoMsg>(Notice(0, 1, 0, ""));
       EXPECT_TRUE(PacketManager::Instance()->_bBlockSocket);
       EXPECT_FALSE(GamePopupManager::Instance()->m_backClose);
       ASSERT_NE(t.Box(), nullptr);
       EXPECT_EQ(t.Box()->title->text, "Notice");
       t.Box()->OnOk();
       // A channel disconnect ends at the login scene, where a room disconnect ends at the lobby.
       EXPECT_EQ(t.loads, (std::vector<std::string>{"Login"}));
     }},
    {"ChannelNoticeLoadsOnlyARegisteredNextScene",
     [](HandlersTest& t) {
       // Registering the name makes it a scene that can be loaded; the loader itself stays empty,
       // since the case looks only at the recorded names.
       platform::SceneRegistry::Register("Shop", [](platform::Scene&) {});
       t.Handle<Common_InfoMsg>(Notice(0, 0, 1, "Shop"));
       t.Box()->OnOk();
       t.Handle<Common_InfoMsg>(Notice(0, 0, 1, "../etc/passwd"));
       t.Box()->OnOk();
       t.Handle<Common_InfoMsg>(Notice(0, 0, 0, "Shop"));
       t.Box()->OnOk();
       // Three boxes are confirmed but only two loads follow. The unregistered name never shows up
       // among them, and the last notice names Shop without loading it again, as its action is 0.
       EXPECT_EQ(t.loads, (std::vector<std::string>{"Shop", "Lobby"}));
     }},
};

// The generator turns each case's name into the test's suffix, so a failure names the message
// instead of a row number.
INSTANTIATE_TEST_SUITE_P(RoomCommon, HandlersTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A fixture of its own, because this case has to read what the client sends back, which the table
// of cases does not cover.
class AwayTest : public RoomPeerTest {};

TEST_F(AwayTest, TheAwayCheckIsAnsweredAtOnceWithExactlyOneAutoOff) {
  BuildTable(Parts(4));
  R_ID_AFK afk;
  afk.nONOFF = 1;
  Deliver(static_cast<std::int32_t>(COMMON_ID_PK::R_ID_AFK), afk);
  Frames(1);
  ASSERT_TRUE(WaitRequests(1));
  // The first wait ends with the first answer. Three more frames give a repeated answer time to
  // show up before the count is taken.
  Frames(3);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, static_cast<std::int32_t>(COMMON_ID_PK::S_ID_REQ_AFKOFF));
  EXPECT_EQ(Read<S_ID_REQ_AFKOFF>(sent[0]).nONAUTO, 1);
}

}  // namespace
