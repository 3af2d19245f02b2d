/*
 * Runs login, notice, profile and money messages through the registered handlers and checks the
 * stored player info, the top bar, popups, tickers and the replies a loopback peer receives. The
 * fixture's hooks save their arguments in vectors, and the message box hook also samples the
 * socket state, so a test can tell whether the disconnect came before the box. Tests of profile or
 * gold changes call StoreMyInfo first, because without stored main info those handlers change and
 * show nothing there. Most messages go straight to their handler through Dispatch; the forced
 * logout uses Deliver and Frames, since it also checks what later frames do.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dispatch/handlers/LoginHandlers.h"
#include "tests/dispatch/main/MainFixture.h"
#include "wire/lobby/EventMessages.h"
#include "wire/lobby/LobbyEntryMessages.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/SuccessMessages.h"

namespace {

using maintest::BodyOf;
using maintest::ReadRequest;

class LoginHandlersTest : public maintest::MainSessionTest {
 protected:
  void SetUp() override {
    MainSessionTest::SetUp();
    LoginHandlerLinks::ResetForTests();
    LoginHandlerLinks::UpdateTopProfile = [this](const R_00_REF_MAINMYINFO01& info) { profiles.push_back(info); };
    // Joins the high and low parts into one amount, so the tests can compare gold as a single
    // 64-bit number.
    LoginHandlerLinks::UpdateTopGold = [this](std::int32_t h, std::int32_t l) { golds.push_back(wire::MoneyValue(h, l)); };
    LoginHandlerLinks::ShowFrontReward = [this](const RewardInfo& r) { frontRewards.push_back(r); };
    LoginHandlerLinks::PushTicker = [this](const std::string& text, float seconds, bool skip, bool jackpot,
                                           const std::string& photo) {
      tickers.push_back({text, seconds, skip, jackpot, photo});
    };
    SceneLinks::ShowMessageBox = [this](const R_00_SHOW_NOTICEMSG01& n) {
      boxes.push_back(n.szMESSAGE);
      // Filled in step with boxes: the entry at an index tells whether the main connection was
      // still up when that box was shown.
      connectedAtBox.push_back(GameSocket::isActive);
    };
    MakeDispatcher();
  }
  // The hooks capture this, so they have to be gone before the fixture is destroyed.
  void TearDown() override {
    LoginHandlerLinks::ResetForTests();
    MainSessionTest::TearDown();
  }

  // Hands a message to the handler the dispatcher registered for its id.
  template <class M>
  void Dispatch(M message) {
    // Drops whatever an earlier handler left unread, so parsing starts at the first byte of this
    // body.
    process->_bytebuffer[0].clear();
    process->_bytebuffer[0].put(BodyOf(message));
    ASSERT_TRUE(process->HasHandler(M::kId)) << M::kId;
    process->_dicFunc.at(M::kId)();
  }
  // Replaces the whole record, so references into an older one must not be used afterwards. The
  // photo, VIP and cash values are markers that let a test see which fields a handler keeps and
  // which it overwrites.
  void StoreMyInfo(std::int64_t gold) {
    auto info = std::make_shared<R_00_REF_MAINMYINFO01>();
    info->szNICK = "Abc";
    // Money travels as two 32-bit parts: 200000005 becomes high 2 and low 5, and MoneyValue puts
    // them back together.
    info->nMYMONEY_H = static_cast<std::int32_t>(gold / wire::kMoneyUnit);
    info->nMYMONEY_L = static_cast<std::int32_t>(gold % wire::kMoneyUnit);
    info->stPHOTO.szPHOTO = "old.png";
    info->stPHOTO.nBIG_PHOTO = 1;
    info->stPHOTO.nVIPTYPE = 3;
    info->nMYCASH_L = 77;
    cGlobalInfos::_g_pacMainMyInfo = info;
  }
  // Needs stored main info; calling it earlier would dereference a null pointer.
  static std::int64_t StoredGold() {
    auto& i = *cGlobalInfos::_g_pacMainMyInfo;
    return wire::MoneyValue(i.nMYMONEY_H, i.nMYMONEY_L);
  }
  static R_00_REF_REFRESHASSET01 Asset(std::int64_t gold) {
    R_00_REF_REFRESHASSET01 m;
    m.nGAMEMONEY_H = static_cast<std::int32_t>(gold / wire::kMoneyUnit);
    m.nGAMEMONEY_L = static_cast<std::int32_t>(gold % wire::kMoneyUnit);
    m.nCASH_L = 5;
    return m;
  }

  struct Ticker {
    std::string text;
    float seconds;
    bool skip;
    bool jackpot;
    std::string photo;
  };
  std::vector<R_00_REF_MAINMYINFO01> profiles;
  std::vector<std::int64_t> golds;
  std::vector<RewardInfo> frontRewards;
  std::vector<Ticker> tickers;
  std::vector<std::string> boxes;
  std::vector<bool> connectedAtBox;
};

TEST_F(LoginHandlersTest, NoticeFormsGoToTheBoxOrTheTicker) {
  struct Case {
    int form;
    int skip;
    int box;
    bool jackpot;
  };
  // Form 0 goes to the message box and the other listed forms to the ticker. Only form 2 takes the
  // jackpot text and photo; form 7 shows that a value without its own treatment is handled like
  // the plain form 1.
  const Case cases[] = {{0, 0, 1, false}, {2, 1, 0, true}, {1, 0, 0, false}, {7, 1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    boxes.clear();
    tickers.clear();
    R_00_SHOW_NOTICEMSG01 n;
    n.nMESSAGEFORM = c.form;
    n.nSKIP = c.skip;
    n.szMESSAGE = "plain";
    n.szJACKPOT_MESSAGE = "jackpot";
    n.szJACKPOT_PHOTO = "winner.png";
    n.nCLOSESEC = 6;
    Dispatch(n);
    ASSERT_EQ(static_cast<int>(boxes.size()), c.box);
    if (c.box) continue;
    ASSERT_EQ(tickers.size(), 1u);
    EXPECT_EQ(tickers[0].text, c.jackpot ? "jackpot" : "plain");
    EXPECT_EQ(tickers[0].photo, c.jackpot ? "winner.png" : "");
    EXPECT_EQ(tickers[0].jackpot, c.jackpot);
    // The skip flag follows nSKIP alone: forms 2 and 7 both send 1 and both expect true, whatever
    // text they show.
    EXPECT_EQ(tickers[0].skip, c.skip == 1);
    EXPECT_FLOAT_EQ(tickers[0].seconds, 6.0f);
  }
}

TEST_F(LoginHandlersTest, ForcedLogoutEndsTheConnectionFirstWithoutTheLossPopup) {
  Connect();
  int ended = 0;
  process->onSocketEnd.Add([&ended] { ++ended; });
  // Set beforehand so that the false expected below must come from the logout itself.
  cSocketProcess::_bProcessPing = true;
  R_00_SHOW_NOTICEMSG01 n;
  n.nDISCONNECT = 1;
  n.szMESSAGE = "bye";
  Deliver(R_00_SHOW_NOTICEMSG01::kId, BodyOf(n));
  Frames(1);
  EXPECT_EQ(boxes, std::vector<std::string>{"bye"});
  // The value was sampled inside the box hook, so false means the connection had ended by the time
  // the box was shown.
  EXPECT_EQ(connectedAtBox, std::vector<bool>{false}) << "ended before the box";
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(cSocketProcess::_bProcessPing);
  // Another 1.5 s with the connection down gives the loss popup time to appear, which it must not
  // after a deliberate logout.
  Frames(3, 0.5);
  EXPECT_TRUE(PopupsOf("open", "NetworkConnectError").empty());
}

TEST_F(LoginHandlersTest, AlreadyConnectedEndsTheConnectionThenOffersTheReconnectPanel) {
  for (bool loginScene : {true, false}) {
    SCOPED_TRACE(loginScene);
    // Needed in each pass, because the handler under test ends the connection.
    Connect();
    std::vector<std::pair<int, std::string>> panels;
    // An empty hook stands for a scene without the panel; the connection must still end. Clearing
    // it also drops the lambda of the previous pass, whose captured vector no longer exists.
    LoginHandlerLinks::ShowReconnectPanel = nullptr;
    if (loginScene)
      LoginHandlerLinks::ShowReconnectPanel = [&panels](int btn, const std::string& msg) {
        panels.push_back({btn, msg});
        // Checked inside the callback, because a check after Dispatch could not tell whether the
        // disconnect came before or after the panel.
        EXPECT_FALSE(GameSocket::isActive);
      };
    R_00_SHOW_ALREADYCONNECTED01 m;
    m.nBTN_CHANGEPASS = 1;
    m.szMESSAGE = "elsewhere";
    Dispatch(m);
    EXPECT_FALSE(GameSocket::isActive);
    EXPECT_EQ(panels.size(), loginScene ? 1u : 0u);
    if (loginScene) {
      EXPECT_EQ(panels[0], (std::pair<int, std::string>{1, "elsewhere"}));
    }
  }
}

TEST_F(LoginHandlersTest, GameInProgressAsksToReconnectBehindTheBlocker) {
  Connect();
  Dispatch(R_00_SHOW_RECONNECTGAME01{});
  // The blocker goes up and the answer nRECONNECT = 1 is sent without asking the player. The
  // blocker stays until the separate off message arrives.
  EXPECT_EQ(loadingOn, std::vector<float>{10.0f});
  ASSERT_TRUE(peer->WaitForMessages(1));
  const auto sent = Sent(S_00_REQ_RECONNECTGAME01::kId);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ReadRequest<S_00_REQ_RECONNECTGAME01>(sent[0]).nRECONNECT, 1);
  Dispatch(R_00_OFF_LOADINGCIRCLE01{});
  EXPECT_EQ(loadingOff, 1);
}

TEST_F(LoginHandlersTest, OwnAssetsKeepThePhotoRecordLobbyProfileReplacesIt) {
  StoreMyInfo(1000);
  // Marks the popup as open, so the handler has somewhere to send the new gold.
  open.insert("UserInfo");
  R_00_REF_MAINMYASSET01 asset;
  asset.szNICK = "New";
  asset.nSEX = 1;
  asset.stPHOTO.szPHOTO = "new.png";
  asset.nMYMONEY_H = 2;
  asset.nMYMONEY_L = 5;
  asset.nMYCASH_L = 9;
  asset.stMYLEVEL.nCURLEVEL = 12;
  Dispatch(asset);
  // Stays valid through the lobby message below only because the handlers edit the stored record
  // in place; a handler that swapped the pointer would leave this reference dangling.
  auto& info = *cGlobalInfos::_g_pacMainMyInfo;
  EXPECT_EQ(info.szNICK, "New");
  EXPECT_EQ(info.stPHOTO.szPHOTO, "new.png");
  EXPECT_EQ(info.stPHOTO.nBIG_PHOTO, 1) << "size and VIP kept";
  EXPECT_EQ(info.stPHOTO.nVIPTYPE, 3);
  EXPECT_EQ(info.nMYCASH_L, 9);
  EXPECT_EQ(info.stMYLEVEL.nCURLEVEL, 12);
  EXPECT_EQ(profiles.size(), 1u);
  ASSERT_EQ(PopupsOf("send", "UserInfo").size(), 1u);
  EXPECT_EQ(PopupsOf("send", "UserInfo")[0].method, "UpdateGold");
  // High 2 and low 5 arrive as one amount, 2 * 100000000 + 5, and must be held as a 64-bit value
  // for this lookup to find it.
  EXPECT_EQ(PopupsOf("send", "UserInfo")[0].arg.value_or<std::int64_t>(0), 200000005);

  R_00_REF_LOBBYMYINFO01 lobby;
  lobby.szNICK = "Lobby";
  lobby.stPHOTO.szPHOTO = "lobby.png";
  lobby.nMYMONEY_L = 40;
  lobby.nCASH_L = 99;
  Dispatch(lobby);
  ASSERT_TRUE(cGlobalInfos::_g_pacLobbyMyInfo);
  EXPECT_EQ(cGlobalInfos::_g_pacLobbyMyInfo->szNICK, "Lobby");
  // The asset message changed only the photo name and kept size 1, whereas the lobby profile
  // brings its own default record, so the size falls back to 0.
  EXPECT_EQ(info.stPHOTO.nBIG_PHOTO, 0) << "the whole photo record replaced";
  EXPECT_EQ(info.stPHOTO.szPHOTO, "lobby.png");
  EXPECT_EQ(StoredGold(), 40);
  // The lobby message carried 99, but the 9 from the asset message stays.
  EXPECT_EQ(info.nMYCASH_L, 9) << "cash not copied";
  EXPECT_EQ(profiles.size(), 2u);
}

// StoreMyInfo is left out on purpose: each handler has to cope with the null main info. The lobby
// profile has its own pointer and is the one thing still stored.
TEST_F(LoginHandlersTest, BeforeTheMainInfoIsStoredProfileAndMoneyMessagesOnlyStoreTheLobbyProfile) {
  Dispatch(R_00_REF_MAINMYASSET01{});
  Dispatch(Asset(500));
  Dispatch(R_00_REF_LOBBYMYINFO01{});
  Dispatch(R_00_SHOW_MONEYREWARD01{});
  R_00_SUCC_SETNICKNAME01 nick;
  nick.szNICK = "Abc";
  Dispatch(nick);
  EXPECT_FALSE(cGlobalInfos::_g_pacMainMyInfo);
  EXPECT_TRUE(cGlobalInfos::_g_pacLobbyMyInfo);
  EXPECT_TRUE(profiles.empty());
  EXPECT_TRUE(golds.empty());
  EXPECT_TRUE(PopupsOf("open", "Reward").empty());
}

TEST_F(LoginHandlersTest, GoldChangesShowOnTheBarOrAsAReward) {
  struct Case {
    const char* name;
    std::int64_t before;
    std::int64_t after;
    bool reward;  // a login reward (150) rather than an asset refresh (101)
    std::string openPopup;
    int barUpdates;
    int rewards;
    std::int64_t rewardGold;
  };
  // An asset refresh touches the bar only if the amount changed. A reward opens the popup even for
  // a difference of 0, and its gold is after minus before: 301000 - 1000 = 300000. An open Reward
  // popup suppresses a new one, and over HighLow or Snail the reward goes to the front display
  // instead.
  const Case cases[] = {
      {"refresh up", 1000, 5000, false, "", 1, 0, 0},
      {"refresh down", 5000, 1000, false, "", 1, 0, 0},
      {"refresh same", 5000, 5000, false, "", 0, 0, 0},
      {"reward up", 1000, 301000, true, "", 0, 1, 300000},
      {"reward same", 1000, 1000, true, "", 0, 1, 0},
      {"reward while Reward open", 1000, 2000, true, "Reward", 0, 0, 0},
      {"reward over high-low", 1000, 2000, true, "HighLow", 0, 0, 0},
      {"reward over snail", 1000, 2000, true, "Snail", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreMyInfo(c.before);
    golds.clear();
    popups.clear();
    frontRewards.clear();
    // A Reward popup opened by the previous case would otherwise count as still open and suppress
    // the one expected here.
    open.clear();
    if (!c.openPopup.empty()) open.insert(c.openPopup);
    if (c.reward) {
      R_00_SHOW_MONEYREWARD01 m;
      m.szTITLE = "Daily";
      m.szMESSAGE = "Welcome back";
      m.nAFTER_H = static_cast<std::int32_t>(c.after / wire::kMoneyUnit);
      m.nAFTER_L = static_cast<std::int32_t>(c.after % wire::kMoneyUnit);
      Dispatch(m);
    } else {
      Dispatch(Asset(c.after));
    }
    // The new total is kept even when nothing is shown, as with a Reward popup already open.
    EXPECT_EQ(StoredGold(), c.after) << "stored in every case";
    EXPECT_EQ(static_cast<int>(golds.size()), c.barUpdates);
    const auto rewards = PopupsOf("open", "Reward");
    ASSERT_EQ(static_cast<int>(rewards.size()), c.rewards);
    if (c.rewards) {
      const auto& r = rewards[0].arg.as<RewardInfo>();
      EXPECT_EQ(r.gold, c.rewardGold);
      EXPECT_EQ(r.after, c.after);
      EXPECT_EQ(r.title, "Daily");
      EXPECT_FALSE(rewards[0].bClose);
    }
    const bool overMiniGame = c.openPopup == "HighLow" || c.openPopup == "Snail";
    EXPECT_EQ(frontRewards.size(), overMiniGame ? 1u : 0u);
  }
}

TEST_F(LoginHandlersTest, NicknameFormAndWelcomeAfterTheNicknameIsSet) {
  Connect();
  R_00_SHOW_NICKNAMESET01 form;
  form.szGUIDEMSG = "Pick a name";
  Dispatch(form);
  ASSERT_EQ(PopupsOf("open", "Nickname").size(), 1u);
  EXPECT_EQ(PopupsOf("open", "Nickname")[0].arg.as<R_00_SHOW_NICKNAMESET01>().szGUIDEMSG, "Pick a name");
  EXPECT_FALSE(PopupsOf("open", "Nickname")[0].bClose);

  // Only the phrase gets real text; other keys come back unchanged, which is why the reward title
  // below is expected to be the key itself.
  SceneLinks::GetText = [](const std::string& key) {
    return key == "T_WELCOME_PHRASE" ? std::string("Hi @nick, here is @gold") : key;
  };
  std::vector<int> tables;
  LoginHandlerLinks::ChangeStringTables = [&tables](int l) { tables.push_back(l); };
  int uploads = 0;
  LoginHandlerLinks::StartPhotoUpload = [&uploads] { ++uploads; };
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    popups.clear();
    Config::setInt(CONFIGIDX::LANGUAGE, language);
    StoreMyInfo(12345);
    R_00_SUCC_SETNICKNAME01 done;
    done.szNICK = "Abc";
    Dispatch(done);
    EXPECT_EQ(PopupsOf("close", "Nickname").size(), 1u);
    // The string table number is one above the language setting, 0 to 1 and 1 to 2, while the
    // request to the server carries the setting unchanged.
    EXPECT_EQ(tables.back(), language == 0 ? 1 : 2);
    const auto rewards = PopupsOf("open", "Reward");
    ASSERT_EQ(rewards.size(), 1u);
    const auto& r = rewards[0].arg.as<RewardInfo>();
    // The welcome reward shows the full stored gold as the gain and leaves the after amount at 0,
    // unlike a money reward, which reports the difference and the new total.
    EXPECT_EQ(r.gold, 12345);
    EXPECT_EQ(r.after, 0);
    EXPECT_EQ(r.title, "T_WELCOME_TITLE");
    EXPECT_EQ(r.content, "Hi Abc, here is <color=#FFD538>12345</color>");
  }
  EXPECT_EQ(uploads, 2);
  ASSERT_TRUE(peer->WaitForMessages(2));
  const auto sent = Sent(S_00_REQ_CHANGELANG::kId);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(ReadRequest<S_00_REQ_CHANGELANG>(sent[0]).nLANGCODE, 0);
  EXPECT_EQ(ReadRequest<S_00_REQ_CHANGELANG>(sent[1]).nLANGCODE, 1);
  EXPECT_EQ(loadingOn, (std::vector<float>{10.0f, 10.0f}));
}

TEST_F(LoginHandlersTest, LanguageCredentialsAndLevelUpAreStored) {
  std::vector<int> snail;
  LoginHandlerLinks::SetSnailLanguage = [&snail](int c) { snail.push_back(c); };
  R_00_REF_CHANGELANG lang;
  lang.nLANGCODE = 1;
  Dispatch(lang);
  // One language code from the server sets both the text language and the sound area, and is
  // passed on to the snail game.
  EXPECT_EQ(Config::getInt(CONFIGIDX::LANGUAGE), 1);
  EXPECT_EQ(Config::getInt(CONFIGIDX::SOUND_AREA), 1);
  EXPECT_EQ(snail, std::vector<int>{1});

  R_00_REF_AUTHINFO01 auth;
  auth.szID = "id-2";
  auth.szSID = "session-2";
  Dispatch(auth);
  EXPECT_EQ(cGlobalInfos::_g_strLoginID, "id-2");
  // The session id takes the place of the password, so later code that reads the stored login gets
  // the new pair.
  EXPECT_EQ(cGlobalInfos::_g_strLoginPassword, "session-2");

  StoreMyInfo(0);
  int shown = 0;
  // Counts only a message with the expected nick, so the check below covers the content as well as
  // the call.
  LoginHandlerLinks::ShowLevelUp = [&shown](const R_00_LEVELUP& m) { shown += m.szNICK == "Abc"; };
  R_00_LEVELUP up;
  up.szNICK = "Abc";
  up.stMYLEVEL.nCURLEVEL = 31;
  Dispatch(up);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(cGlobalInfos::_g_pacMainMyInfo->stMYLEVEL.nCURLEVEL, 31);
}

TEST_F(LoginHandlersTest, EntryAnimationPlaysOnceWhenTheSceneManagerAppearsAndGivesUpAfterSevenLooks) {
  struct Case {
    int presentFromLook;  // 0: never
    int looks;
    int plays;
  };
  // With the manager absent the hook is asked seven times and then left alone. Present from look
  // 3, it gets two refusals, plays on the third look and is not asked again.
  const Case cases[] = {{0, 7, 0}, {3, 3, 1}, {1, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.presentFromLook);
    int looks = 0;
    int plays = 0;
    // The return value steers the retry: false means look again later, true ends the search. The
    // counters belong to one loop pass, so the search has to finish before that pass does.
    LoginHandlerLinks::PlayEnableAnimation = [&] {
      ++looks;
      const bool present = c.presentFromLook != 0 && looks >= c.presentFromLook;
      plays += present;
      return present;
    };
    Dispatch(R_00_SHOW_INCOMINGUI{});
    // Long enough for all seven looks and more, so an eighth look or a second play would show up
    // in the counts.
    Frames(40, 0.25);  // 10 s
    EXPECT_EQ(looks, c.looks);
    EXPECT_EQ(plays, c.plays);
  }
}

}  // namespace
