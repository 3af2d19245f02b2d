// The road from the home view to a seat against a loopback main peer: the
// home view after login, a game's bundle, entering its lobby, every way to a
// room, and the hand-over to the room server.

#include "tests/lobby/main/MainSceneFixture.h"

#include "comm/web/AssetBundles.h"
#include "dispatch/cGameSocketProcess.h"
#include "lobby/LobbyReq.h"
#include "lobby/main/ChannelManager.h"
#include "lobby/main/GameButtons.h"
#include "lobby/main/ProfilePicture.h"
#include "lobby/main/RoomList.h"
#include "platform/net/Transfer.h"
#include "shell/ticker/MessageScroll.h"
#include "shell/widgets/ButtonChildren.h"
#include "tests/support/LoopbackHttpServer.h"
#include "wire/lobby/LobbyEntryMessages.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/RankingMessages.h"
#include "wire/lobby/RoomListMessages.h"
#include "wire/lobby/SuccessMessages.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"

#include <chrono>
#include <thread>

namespace {

using namespace lobbytest;
using platform::GameObject;

// The defaults describe a plain open game, so a call names only what differs. A state of 2, given
// to game 39 alone, is what produces the off look checked in the first test.
st00_GAMELISTDATA01 Game(const char* code, int isNew = 0, int isHot = 0, int state = 1) {
  st00_GAMELISTDATA01 g;
  g.szGAMECODE = code;
  g.nISNEW = isNew;
  g.nISHOT = isHot;
  g.nBTNSTATE = state;
  return g;
}

// `current` marks the entry the server preselects. `lock` of 1 marks an ante that allows private
// rooms: the make-room form takes its password limit from such entries.
st00_GPSANTE01 Ante(const char* name, int lo, int current = 0, int state = 1, int lock = 0) {
  st00_GPSANTE01 a;
  a.szFILTERNAME = name;
  a.nANTEMONEY_L = lo;
  a.nCURRENTSET = current;
  a.nBTNSTATE = state;
  a.nLOCK = lock;
  return a;
}

// Both tests lean on these values. Position 0 of each list is the "Any" entry, so the first real
// ante sits at list position 1. The entries marked current are 4P, Fast and 1K; that is why later
// requests carry player count 4 and option index 1 without the tests choosing either.
R_00_REF_GAMEPLAYSET01 PlaySet() {
  R_00_REF_GAMEPLAYSET01 m;
  auto player = [](const char* name, int count, int current) {
    st00_GPSPLAYER01 p;
    p.szFILTERNAME = name;
    p.nCOUNT = count;
    p.nCURRENTSET = current;
    return p;
  };
  auto option = [](const char* name, int idx, int current) {
    st00_GPSOPTION01 o;
    o.szFILTERNAME = name;
    o.nOPTIONIDX = idx;
    o.nCURRENTSET = current;
    return o;
  };
  m.lPLAYERLIST = {player("[FFCE00]Any[-]", 0, 0), player("4P", 4, 1), player("6P", 6, 0)};
  m.lOPTIONLIST = {option("Any", 0, 0), option("Fast", 1, 1), option("Slow", 2, 0)};
  m.lANTELIST = {Ante("Any", 0), Ante("1K", 1000, 1, 1, 0), Ante("5K", 5000, 0, 1, 1)};
  return m;
}

// `cur` and `nicks` are set independently, and nothing here keeps them in step. An empty nick list
// has a meaning of its own in the add messages: a room without users ends the series.
st00_ROOM01 Room(int no, int ante, int cur, int max, int lock, const std::vector<std::string>& nicks) {
  st00_ROOM01 r;
  r.nROOMNO = no;
  r.stANTEMONEY.nLO = ante;
  r.nOPTIONIDX = 1;
  r.nCURCOUNT = cur;
  r.nMAXCOUNT = max;
  r.nLOCK = lock;
  for (const auto& nick : nicks) {
    st00_ROOMUSER01 u;
    u.szNICK = nick;
    r.lUSERLIST.push_back(u);
  }
  return r;
}

class MainSceneFlowTest : public MainSceneTest {
 protected:
  // The base fixture is set up first, then the login values are written, so they are in place
  // before a test calls LogInToMain.
  void SetUp() override {
    MainSceneTest::SetUp();
    cGlobalInfos::_g_strLoginID = "player7";
    cGlobalInfos::_g_strLoginPassword = "session-key";
    http.Start();
  }
  // Only the hand-over test creates the room peer, hence the check. It is destroyed before the
  // base fixture takes down the rest.
  void TearDown() override {
    if (room) room.reset();
    MainSceneTest::TearDown();
  }
  // Gold travels in two halves, the high one counting units of 100,000,000: 12 * 100,000,000 +
  // 34,567,890 = 1,234,567,890, the text expected in the top bar. The photo path stays empty on
  // purpose so that the default avatar is used.
  void HomeData() {
    R_00_REF_MAINMYINFO01 my;
    my.szNICK = "neo";
    my.nSEX = 0;
    my.stPHOTO.nVIPTYPE = 3;
    my.nMYMONEY_H = 12;
    my.nMYMONEY_L = 34567890;
    my.stMYLEVEL.nCURLEVEL = 17;
    Push(my);
    R_00_REF_MAINGAMELIST01 list;
    // The four games cover the tag cases: new only, hot only, both, and neither with the off
    // state.
    list.lGAMELIST = {Game("36", 1, 0), Game("37", 0, 1), Game("38", 1, 1), Game("39", 0, 0, 2)};
    Push(list);
    R_00_REF_GAMECCUDATA01 ccu;
    st00_GAMECCU01 share;
    share.szGAMECODE = "37";
    share.nPERCENT = 40;
    ccu.lGAMECCULIST = {share};
    Push(ccu);
  }
  // The buttons exist once the game list has been handled, so HomeData has to run before this is
  // used. An unknown code gives null instead of adding an empty entry to the map, as operator[]
  // would.
  GameBtn* Button(const std::string& code) {
    GameBtnManager* games = GameBtnManager::Instance();
    auto it = games->dicBtns.find(code);
    return it == games->dicBtns.end() ? nullptr : it->second.get();
  }
  // From the home view into the lobby view of game 36, its bundle present already.
  void EnterLobby36() {
    // The loaded list is keyed by "Game" plus the code. With the entry there, the bundle check
    // below can carry a blank bundle record and still be answered with the done request, without
    // any HTTP traffic.
    AssetBundleManager::loadedBundleList["Game36"] = std::make_shared<AssetBundle>();
    Button("36")->button->Press();
    WaitSent(S_00_REQ_ENTERGAME01::kId);
    R_00_CHECK_ASSETBUNDLE01 check;
    check.szGAMECODE = "36";
    check.lBUNDLELIST.resize(1);
    Push(check);
    WaitSent(S_00_REQ_BUNDLECHECKDONE01::kId);
    LobbyData();
  }
  // Plays the server's side of entering a lobby. The scene message comes last, so the view
  // switches only after the info, gold, play set and recent-room state it shows have been
  // delivered.
  void LobbyData() {
    R_00_REF_LOBBYINFO01 info;
    info.szGAMECODE = "36";
    Push(info);
    R_00_REF_LOBBYMYINFO01 lobbyMy;
    lobbyMy.szNICK = "neo";
    lobbyMy.nMYMONEY_L = 5000;
    Push(lobbyMy);
    Push(PlaySet());
    R_00_REF_RECENTROOM01 recent;
    recent.nBTN_RECENTROOM = 1;
    Push(recent);
    R_00_SHOW_SCENE01 move;
    // The server names just "Lobby"; the view that results is "Lobby36", so the game code is
    // appended on the client.
    move.szNEXTSCENE = "Lobby";
    Push(move);
    FramesUntil([] { return TavriSceneManager::Instance()->currentSceneName == "Lobby36"; }, 120);
  }

  testsupport::LoopbackHttpServer http;
  std::unique_ptr<testsupport::LoopbackFramePeer> room;
};

TEST_F(MainSceneFlowTest, HomeViewAfterLoginThenAGamesBundleAndItsLobby) {
  LogInToMain();
  HomeData();

  // The top bar: gold in full with separators, nick, level, the default
  // avatar for an empty photo path, the VIP frame of level 3.
  MainTopProfile* bar = MainTopProfile::Instance();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->l_Gold->text, "1,234,567,890");
  EXPECT_EQ(bar->l_Nick->text, "neo");
  EXPECT_EQ(bar->l_LV->text, "17");
  EXPECT_EQ(bar->_info, cGlobalInfos::_g_pacMainMyInfo) << "the bar shows the global my info";
  // The arguments repeat the sex 0 and nick "neo" sent by HomeData, since the default picture is
  // looked up by both.
  EXPECT_EQ(bar->profileImage->sprite(), DBManager::Instance()->GetDefaultSprite(0, "neo"));
  EXPECT_TRUE(bar->vipFrame->gameObject()->activeSelf());
  EXPECT_EQ(bar->vipFrame->image->sprite, "vip_frame_3");

  // The game list: flag bits, tags, the off look, the share bars.
  EXPECT_EQ(Button("36")->flag, static_cast<int>(E_GAMEBTNFLAG::NEW));
  EXPECT_EQ(Button("36")->tagSpine->AnimationState().GetCurrent(0)->animationName(), "new");
  EXPECT_EQ(Button("37")->tagSpine->AnimationState().GetCurrent(0)->animationName(), "hot");
  // The new and hot bits together make 3, whereas game 36 carries the new bit alone.
  EXPECT_EQ(Button("38")->flag, 3);
  EXPECT_EQ(Button("38")->tagSpine->AnimationState().GetCurrent(0), nullptr) << "both bits: neither tag";
  GameBtn* off = Button("39");
  // A time scale of 0 freezes the animation.
  EXPECT_EQ(off->mainSpine->timeScale, 0.0f);
  EXPECT_FALSE(off->tagSpine->gameObject()->activeSelf());
  EXPECT_EQ(off->button->colors.normalColor, off->button->colors.disabledColor);
  EXPECT_TRUE(off->button->interactable()) << "an off game still takes taps";
  // The server sends whole percents and the bar takes a fraction: 40 becomes 0.4.
  EXPECT_FLOAT_EQ(Button("37")->slider->fillAmount(), 0.4f);
  EXPECT_EQ(Button("36")->mainSpine->AnimationState().GetCurrent(0)->animationName(), "darez");

  // A tap enters game 36; a second tap, and a tap on another game within the
  // button lock, send nothing and leave the recorded lobby code alone.
  Button("36")->button->Press();
  const auto enter = ReadRequest<S_00_REQ_ENTERGAME01>(WaitSent(S_00_REQ_ENTERGAME01::kId));
  EXPECT_EQ(enter.szGAMECODE, "36");
  Button("36")->button->Press();
  Button("37")->button->Press();
  // The extra frames give a wrongly queued second request time to go out, so that the count of 1
  // below proves something.
  Frames(2);
  EXPECT_EQ(Sent(S_00_REQ_ENTERGAME01::kId).size(), 1u);
  EXPECT_EQ(TavriSceneManager::lastGameLobbySceneCode, "36");

  // The bundle check downloads game 36's bundle with the overlay shrinking.
  const std::string body = R"({"assets":{"table":"data"}})" + std::string(20000, ' ');
  // HEAD and GET give the same reply, so a size learned ahead matches the download. The 20,000
  // trailing spaces enlarge the body without changing the JSON value it holds.
  http.Route("HEAD", "/bundles/game36", testsupport::HttpReply{200, {}, body});
  http.Route("GET", "/bundles/game36", testsupport::HttpReply{200, {}, body});
  R_00_CHECK_ASSETBUNDLE01 check;
  check.szGAMECODE = "36";
  st00_ASSETBUNDLE01 bundle;
  bundle.szURL = http.Url("/bundles/game36");
  // The version belongs to the cache key: the check after the download asks for this URL together
  // with version 4.
  bundle.nVERSIONIDX = 4;
  check.lBUNDLELIST = {bundle};
  Push(check);
  GameBtnManager* games = GameBtnManager::Instance();
  GameBtn* btn = Button("36");
  bool overlayShown = false;
  // The condition also works as an observer: it is evaluated again and again until the done
  // request appears, and whenever the overlay has any fill it checks that the button is locked.
  // `overlayShown` proves that such a moment was seen at all; without it a download that never
  // showed progress would pass.
  ASSERT_TRUE(RunUntil([&] {
    if (btn->assetDownProgress->fillAmount() > 0) {
      overlayShown = true;
      EXPECT_FALSE(btn->button->interactable()) << "no taps while downloading";
    }
    return !Seen(S_00_REQ_BUNDLECHECKDONE01::kId).empty();
  }));
  EXPECT_TRUE(overlayShown);
  // Once the done request is out, the button must be back to normal: overlay empty, taps accepted,
  // and the manager's download flag cleared.
  EXPECT_FLOAT_EQ(btn->assetDownProgress->fillAmount(), 0.0f);
  EXPECT_TRUE(btn->button->interactable());
  EXPECT_FALSE(games->isDownloading);
  EXPECT_TRUE(BundleCache::IsVersionCached(bundle.szURL, 4));
  EXPECT_TRUE(AssetBundleManager::loadedBundleList.contains("Game36"));
  EXPECT_EQ(ReadRequest<S_00_REQ_BUNDLECHECKDONE01>(WaitSent(S_00_REQ_BUNDLECHECKDONE01::kId)).szGAMECODE, "36");

  // The lobby: 111, 112, 113 (which asks 174), 145, then the view switch.
  LobbyData();
  TavriSceneManager* views = TavriSceneManager::Instance();
  EXPECT_EQ(views->currentSceneName, "Lobby36");
  EXPECT_FALSE(Object("Canvas/Main")->activeSelf());
  EXPECT_TRUE(Object("Canvas/Lobby")->activeSelf());
  EXPECT_EQ(cGlobalInfos::_g_strGameCode, "36");
  EXPECT_EQ(bar->l_Gold->text, "5,000") << "the lobby my info replaced the gold";
  const auto ccuReq = ReadRequest<S_00_REQ_ANTECCUINFO01>(WaitSent(S_00_REQ_ANTECCUINFO01::kId));
  // Option and player count come from the PlaySet entries marked current, Fast (1) and 4P (4).
  EXPECT_EQ(ccuReq.nOPTIONIDX, 1);
  EXPECT_EQ(ccuReq.nPLAYERCOUNT, 4);
  ChannelManager_New* channel = ChannelManager_New::Instance();
  // Entries skip the "Any" ante, so entry 0 is list position 1 (1,000) and entry 1 is position 2
  // (5,000).
  EXPECT_EQ(channel->entyList[0]->lbEnte->text, "1,000");
  EXPECT_EQ(channel->entyList[1]->lbEnte->text, "5,000");
  EXPECT_TRUE(channel->entyList[0]->recommendObj->activeSelf());
  EXPECT_TRUE(channel->recentRoom->interactable());
  EXPECT_TRUE(channel->optionSelector->gameObject()->activeSelf());
  EXPECT_TRUE(channel->playerSelector->gameObject()->activeSelf());

  // 170 fills the bars over 0.5 s.
  R_00_REF_ANTECCUDATA01 counts;
  st00_ANTECCU01 c0;
  c0.nPERCENT = 50;
  st00_ANTECCU01 c1;
  c1.nPERCENT = 100;
  // Counts match entries by position, with no slot for "Any": the first record goes to the 1,000
  // entry.
  counts.lANTECCULIST = {c0, c1};
  Push(counts);
  // These 40 frames must outlast the 0.5 s fill, which holds as long as a frame advances at least
  // 0.0125 s.
  Frames(40);
  EXPECT_FLOAT_EQ(channel->entyList[0]->ccu->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(channel->entyList[1]->ccu->fillAmount(), 1.0f);
}

// One long session on a single connection. Reading a request does not remove it from the record,
// so a later wait for the same id passes the running count, as in WaitSent(id, 2).
TEST_F(MainSceneFlowTest, EveryWayToARoomEndsInTheHandOverToTheRoomServer) {
  LogInToMain();
  HomeData();
  EnterLobby36();
  ChannelManager_New* channel = ChannelManager_New::Instance();

  // Quick join from an ante entry: the ante at that entry's list position.
  channel->entyList[1]->button->Press();
  // Entry 1 stands for list position 2, hence 5,000. The other two values are still the
  // preselected ones.
  const auto quick = ReadRequest<S_00_REQ_QUICKJOIN01>(WaitSent(S_00_REQ_QUICKJOIN01::kId));
  EXPECT_EQ(quick.nANTEMONEY_L, 5000);
  EXPECT_EQ(quick.nPLAYERCOUNT, 4);
  EXPECT_EQ(quick.nOPTIONIDX, 1);

  // The room list: 120, then 121 opens "RoomList36"; two add messages, the
  // last with an empty room, are drawn once.
  Object("Canvas/Lobby/SideMenu/RoomList")->GetComponent<platform::Button>()->Press();
  WaitSent(S_00_REQ_ROOMLIST01::kId);
  R_00_SHOW_ROOMLIST01 shown;
  shown.lROOMLIST = {Room(3, 1000, 2, 4, 0, {"ann", "bob"})};
  Push(shown);
  PopupManager* pm = PopupManager::Instance();
  ASSERT_TRUE(pm->IsOpen("RoomList36"));
  auto* list = pm->FindPopup("RoomList36")->GetComponent<PanelRoomList>();
  R_00_ADD_ROOMLIST01 add;
  add.lROOMLIST = {Room(5, 5000, 1, 4, 1, {"cat"}), Room(8, 1000, 4, 4, 0, {"d", "e", "f", "g"})};
  Push(add);
  R_00_ADD_ROOMLIST01 end;
  // A room without users closes the series but is itself kept: 1 room from the opening message, 2
  // from the first add and this one make the 4 expected below.
  end.lROOMLIST = {Room(9, 1000, 0, 4, 0, {})};
  Push(end);
  Frames(10);
  ASSERT_EQ(list->m_allList.size(), 4u);
  const auto& rows = list->gameRoomListController->CellData();
  ASSERT_EQ(rows.size(), 4u);
  // Free seats give the whole order: room 9 has 4, room 5 has 3, room 3 has 2 and room 8 none. The
  // row indexes used from here on (1 for room 5, 2 for room 3) depend on it.
  EXPECT_EQ(rows.front().nROOMNO, 9) << "mode 0: the most free seats first";
  EXPECT_FALSE(Loading::IsShown());

  // Rows: number, short ante, option name; a private room asks its password
  // first and sends nothing until the popup's OK; an open room joins at once.
  auto row = [&](int index) -> ItemGameRoom* {
    // Cells are found by the data index they currently show, not by their place in the container.
    // A row that has no cell gives null, so callers assert before using it.
    for (auto& cell : list->gameRoomListController->cells)
      if (cell && cell->dataIndex == index) return dynamic_cast<ItemGameRoom*>(cell.get());
    return nullptr;
  };
  ASSERT_EQ(rows[1].nROOMNO, 5);
  ItemGameRoom* privateRow = row(1);
  ASSERT_NE(privateRow, nullptr);
  EXPECT_EQ(privateRow->idx->text, "5");
  EXPECT_EQ(privateRow->anti->text, "5K");
  // The room carries only option index 1; the name is looked up in the play set's option list.
  EXPECT_EQ(privateRow->l_Option_TMP->text, "Fast");
  EXPECT_EQ(privateRow->lockImage->sprite, "i_room_private");
  EXPECT_EQ(privateRow->userLetter[0]->text, "c") << "no photo: the nick's first letter";
  // Seats are drawn for the room's maximum of 4, indexes 0 to 3, although a single player sits
  // there.
  EXPECT_TRUE(privateRow->userObjList[3]->activeSelf());
  EXPECT_FALSE(privateRow->userObjList[4]->activeSelf());
  privateRow->OnItemClick();
  Frames(2);
  ASSERT_TRUE(pm->IsOpen("EnterGameRoomWithPassword"));
  EXPECT_TRUE(Sent(S_00_REQ_ENTERROOM01::kId).empty());
  auto* password = pm->FindPopup("EnterGameRoomWithPassword")->GetComponent<PopupEnterPrivateGameRoom>();
  // The leading zero must survive, so the password has to travel as text and not as a number.
  password->passwordInputField->SetText("0420");
  password->OnRequestEnter();
  auto join = ReadRequest<S_00_REQ_ENTERROOM01>(WaitSent(S_00_REQ_ENTERROOM01::kId));
  EXPECT_EQ(join.nROOMNO, 5);
  EXPECT_EQ(join.szPWD, "0420");
  // The join with a password is followed by a refresh request, while the open join below is
  // followed by a second full list request; the first of those came from the side menu.
  WaitSent(S_00_REQ_ROOMLISTREF01::kId);
  ASSERT_NE(row(2), nullptr);
  row(2)->OnItemClick();
  join = ReadRequest<S_00_REQ_ENTERROOM01>(WaitSent(S_00_REQ_ENTERROOM01::kId, 2));
  EXPECT_EQ(join.nROOMNO, 3);
  EXPECT_EQ(join.szPWD, "");
  WaitSent(S_00_REQ_ROOMLIST01::kId, 2);

  // Make room: 172 with the list's filters, 173 opens the form, the
  // password rules, then 130.
  list->MakeRoom();
  WaitSent(S_00_REQ_MAKEROOMINFO01::kId);
  R_00_SHOW_MAKEROOMFORM01 form;
  form.lPLAYERLIST = PlaySet().lPLAYERLIST;
  form.lOPTIONLIST = PlaySet().lOPTIONLIST;
  // Unlike PlaySet, this form preselects 5K. With "Any" left out it becomes index 1, and as the
  // single lockable ante it also sets the password limit of 5,000.
  form.lANTELIST = {Ante("Any", 0), Ante("1K", 1000, 0, 1, 0), Ante("5K", 5000, 1, 1, 1)};
  form.nUSEFILTER_ANTE = form.nUSEFILTER_OPTION = form.nUSEFILTER_PLAYER = 1;
  Push(form);
  FramesUntil([&] { return pm->IsOpen("MakeRoom36"); }, 60);
  ASSERT_TRUE(pm->IsOpen("MakeRoom36"));
  auto* make = pm->FindPopup("MakeRoom36")->GetComponent<PanelMakeRoom>();
  EXPECT_EQ(make->m_anteIdx, 1);
  EXPECT_EQ(make->passwordAnteLimitationCut, 5000);
  // Four characters, so the length is right and the letter alone causes the refusal. The same form
  // is then filled in again, which shows that a refusal leaves it usable.
  make->passwordInputField->SetText("12a4");
  make->OnOk();
  Frames(2);
  EXPECT_TRUE(Sent(S_00_REQ_CREATEROOM01::kId).empty()) << "a letter in the password sends nothing";
  make->passwordInputField->SetText("1234");
  make->OnOk();
  const auto made = ReadRequest<S_00_REQ_CREATEROOM01>(WaitSent(S_00_REQ_CREATEROOM01::kId));
  EXPECT_EQ(made.nANTEMONEY_L, 5000);
  EXPECT_EQ(made.szPWD, "1234");
  EXPECT_EQ(made.nOPTIONIDX, 1);
  EXPECT_EQ(made.nPLAYERCOUNT, 4);

  // Recent room 146; the recommended ante's box answers yes with 219; an
  // accepted invitation 278.
  channel->recentRoom->Press();
  WaitSent(S_00_REQ_RECENTROOM01::kId);
  R_00_RECOMMOND_ANTE recommend;
  recommend.szMSG = "Try 5K";
  Push(recommend);
  FramesUntil([&] { return pm->IsOpen("MessagePopup"); }, 60);
  ASSERT_TRUE(pm->IsOpen("MessagePopup"));
  // The box only offers the ante; it is the OK that sends the request.
  pm->FindPopup("MessagePopup")->GetComponent<PanelMessagePopup>()->OnOk();
  WaitSent(S_00_REQ_JOIN_RECOMMOND_ANTE::kId);
  // Called directly, without an invitation box, to check that the room number given ends up in the
  // answer.
  LobbyReq::InviteAnswer(12);
  EXPECT_EQ(ReadRequest<S_00_ANS_INVITE>(WaitSent(S_00_ANS_INVITE::kId)).nROOMNO, 12);

  // 131: the room connection 0.1 s later, then the room-entry handshake.
  room = std::make_unique<testsupport::LoopbackFramePeer>(maintest::kKey, maintest::kIv);
  platform::GameObject::Create("GameSocketProcess")->AddComponent<cGameSocketProcess>();
  // The room scene is registered with an empty builder, so entering the room has a "Game36" scene
  // to load without building any real content.
  platform::SceneRegistry::Register("Game36", [](platform::Scene&) {});
  R_00_RECON_GAMECHANNEL01 channelMessage;
  channelMessage.szIP = "127.0.0.1";
  channelMessage.nPORT = room->port();
  channelMessage.szGAMECODE = "36";
  Push(channelMessage);
  // The room connection starts 0.1 s after the message, so the 8 frames have to cover that delay
  // before the peer is asked for a connection.
  Frames(8);
  ASSERT_TRUE(room->WaitForConnections(1));
  EXPECT_TRUE(SubGameSocket::isActive);
  // The server speaks first: the client sends its connect info only after this message, and the
  // scene changes only after the into-room acknowledgement that follows.
  room->Send(R_ID_CONNECTED::kId, BodyOf(R_ID_CONNECTED{}));
  ASSERT_TRUE(RunUntil([&] { return room->ReceivedCount() >= 1; }));
  EXPECT_EQ(room->Received()[0].id, S_ID_CONNECT_INFO::kId);
  room->Send(R_ID_INTOROOMOK::kId, BodyOf(R_ID_INTOROOMOK{}));
  ASSERT_TRUE(RunUntil([] {
    // The scene pointer is tested first, so a moment without an active scene counts as not there
    // yet.
    auto* s = platform::SceneManager::GetActiveScene();
    return s && s->name() == "Game36";
  }));
  EXPECT_FALSE(GameSocket::isActive) << "the main connection closes on the into-room acknowledgement";
}

}  // namespace
