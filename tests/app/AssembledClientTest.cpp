// The client as app/main.cpp starts it: its own configuration file, links,
// scenes and first scene, with no link filled by the test; the test stands in
// only for the servers.

#include "tests/app/AssembledClientFixture.h"

namespace {

using assembled::AssembledClient;
using assembled::BodyOf;

// The 122 own handlers of the main-server dispatcher, in registration order.
const std::vector<std::int32_t> kOwnIds = {
    502, 135, 7,   9,   5,   29,  8,   13,  443, 17,  18,  19,  20,  21,  14,  137, 28,  27,  22,  24,  88,
    142, 91,  49,  50,  52,  54,  140, 56,  58,  445, 62,  447, 65,  105, 107, 164, 67,  69,  70,  72,  76,
    77,  79,  81,  84,  86,  225, 33,  35,  38,  40,  45,  47,  93,  217, 95,  97,  99,  101, 109, 111, 112,
    113, 138, 131, 117, 118, 119, 128, 272, 126, 271, 121, 123, 143, 145, 150, 148, 159, 155, 157, 158, 151,
    153, 162, 166, 168, 170, 171, 173, 175, 176, 178, 180, 184, 181, 186, 188, 192, 190, 194, 196, 183, 207,
    209, 211, 214, 218, 240, 242, 243, 233, 235, 236, 237, 244, 273, 277, 279, 280, 282};

// The check is two-sided: an empty link that no list names fails it, and so does a link that is
// filled while still listed as pending. Filling a link therefore also means taking its entry off
// the pending list.
TEST_F(AssembledClient, FillsEveryLinkOutsideTheListsAndTheDispatcherHandlesItsIds) {
  StartClient();

  const app::LinkReport report = app::CheckLinks();
  EXPECT_TRUE(report.unexpectedEmpty.empty()) << "unfilled: " << testing::PrintToString(report.unexpectedEmpty);
  EXPECT_TRUE(report.stalePending.empty()) << "filled but pending: " << testing::PrintToString(report.stalePending);
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty()) << testing::PrintToString(platform::Log::DeveloperErrors());
  // Every name in the lists is a hook that exists.
  std::vector<std::string> known;
  // List entries are matched by their exact qualified name, so renaming a hook without renaming
  // its entry fails here.
  for (const HookState& h : HookBase::All()) known.push_back(h.qualified());
  for (const auto* list : {&app::PendingLinks(), &app::ComponentLinks()})
    for (const app::UnfilledLink& l : *list)
      EXPECT_NE(std::find(known.begin(), known.end(), l.link), known.end()) << l.link << " names no hook";

  cSocketProcess* dispatcher = cSocketProcess::GetInstance();
  ASSERT_NE(dispatcher, nullptr);
  // These three ids are not in kOwnIds, so they are asked for separately; the login test below
  // delivers 1 and 6.
  for (std::int32_t id : {1, 6, 169}) EXPECT_TRUE(dispatcher->HasHandler(id)) << id;
  for (std::int32_t id : kOwnIds) EXPECT_TRUE(dispatcher->HasHandler(id)) << id;
  // The loop above passes for whatever the table holds, so only this count notices a dropped row.
  EXPECT_EQ(kOwnIds.size(), 122u);
}

TEST_F(AssembledClient, TextsEditorDataAndTheClickSoundAreInPlace) {
  StartClient();
  const std::string welcome = SceneLinks::Text("T_WELCOME_TITLE");
  // Comparing with the key catches a lookup that merely hands the key back.
  EXPECT_NE(welcome, "T_WELCOME_TITLE");
  EXPECT_FALSE(welcome.empty());
  // Both links must give the same text as the string tables read directly, which shows that each
  // one leads there.
  EXPECT_EQ(welcome, STM::Get("T_WELCOME_TITLE"));
  EXPECT_EQ(CoreHooks::Text("T_WELCOME_TITLE"), welcome);

  ASSERT_NE(DBManager::Instance(), nullptr);
  // The codes are not a full run: 40 is left out between 39 and 41.
  for (const char* code : {"36", "37", "38", "39", "41", "42", "43", "44"})
    EXPECT_FALSE(DBManager::Instance()->GetGameInfo(std::string(code)).gameName.empty()) << code;
  EXPECT_FALSE(DBManager::Instance()->GetDefaultSprite(0, "someone").empty());
  // The Capsa Darez guide has drawn pages from "PAGE_0" on.
  const TextureItemObj* guide = DBManager::GetGuideInfo(std::string("36"));
  // These two are assertions because the last line dereferences the guide and its first page.
  ASSERT_NE(guide, nullptr);
  ASSERT_GT(guide->GetCount(), 0);
  EXPECT_GT(guide->GetValue("PAGE_0")->width, 0);

  ASSERT_NE(TouchDownOnButton::Instance(), nullptr);
  ASSERT_NE(TouchDownOnButton::Instance()->source.get(), nullptr);
  EXPECT_NE(TouchDownOnButton::Instance()->source->clip, nullptr);
}

TEST_F(AssembledClient, EveryRegisteredPopupOpensAndCloses) {
  StartClient();
  // The popups still waiting for their subsystems are not registered yet (the
  // list shrinks as they land).
  for (const app::PendingPopup& p : app::PendingPopups()) {
    // A popup kept per game code is looked up under its id with the code appended, so an id "X" is
    // searched as "X36".
    const std::string id = std::string(p.id) + (p.byGameCode ? "36" : "");
    EXPECT_EQ(PopupRegistry::Find(id), nullptr) << id << " is registered but still named pending";
  }
  for (const char* id : {"MessagePopup", "Confirm", "MessageCheck", "NetworkConnectError", "NetworkDownloadError"}) {
    SCOPED_TRACE(id);
    // A missing registration ends the whole test, not just this round of the loop.
    ASSERT_NE(PopupRegistry::Find(id), nullptr);
    PopupLinks::OpenPopup(id, {}, true);
    // The wait gives up after 60 frames without failing, so the condition is tested again after
    // it.
    FramesUntil([&] { return PopupLinks::IsPopupOpen(id); }, 60);
    EXPECT_TRUE(PopupLinks::IsPopupOpen(id));
    PopupLinks::ClosePopup(id);
    // Waits for the manager's count as well as the popup's own state, so the next id starts with
    // nothing active.
    FramesUntil([&] { return !PopupLinks::IsPopupOpen(id) && PopupManager::Instance()->ActiveCount() == 0; }, 120);
    EXPECT_FALSE(PopupLinks::IsPopupOpen(id));
    EXPECT_EQ(PopupManager::Instance()->ActiveCount(), 0);
  }
}

TEST_F(AssembledClient, ALostConnectionOpensTheConnectionErrorPopup) {
  StartClient();
  ConnectPeer();
  Deliver(502, BodyOf(R_00_SUCC_LOGIN01{}));  // login success switches the keep-alive on
  Frames(2);
  // Without the keep-alive nothing would notice the silence, and the long wait below would run out
  // for the wrong reason.
  ASSERT_TRUE(cSocketProcess::_bProcessPing);
  // The wait is counted in steps of 0.1 s: a ping time of 20, for example, gives (20 + 5) * 10 =
  // 250 frames, or 25 s, five past the limit.
  peer->StopAnswering();
  // Silence past the ping time: the keep-alive declares the connection lost.
  FramesUntil([] { return PopupLinks::IsPopupOpen("NetworkConnectError"); },
              static_cast<int>((cGlobalInfos::GetPingTime() + 5) * 10), 0.1);
  EXPECT_TRUE(PopupLinks::IsPopupOpen("NetworkConnectError"));
  EXPECT_FALSE(PopupLinks::IsPopupOpen("NetworkDownloadError"));
}

TEST_F(AssembledClient, ConnectedLogsInThenLoginSuccessThenTheServersSceneMove) {
  StartClient();
  // The id and password must be set before the connected message, because the login request it
  // triggers carries them.
  cGlobalInfos::SetLoginID("player-1");
  cGlobalInfos::SetLoginPassword("session-1");
  ConnectPeer();

  Deliver(1);  // connected
  Frames(2);
  // The request crosses a real connection, so running frames is not enough; the test also waits
  // for the peer to have it.
  ASSERT_TRUE(peer->WaitUntil([&] { return !Seen(S_00_REQ_LOGIN01::kId).empty(); }));
  const auto sent = Sent(S_00_REQ_LOGIN01::kId);
  // Exactly one request is allowed, so a login sent twice fails here.
  ASSERT_EQ(sent.size(), 1u);
  ReceiveHolder h;
  // The slot is emptied first so that the message is parsed from the sent body alone.
  h[0].clear();
  h[0].put(sent[0].body);
  S_00_REQ_LOGIN01 login;
  login.set(h);
  EXPECT_EQ(login.szID, "player-1");
  EXPECT_EQ(login.szSID, "session-1");
  // The test sets only the id and the password; the version, partner and game code come from the
  // client's own setup.
  EXPECT_EQ(login.szVERSION, "C9.1.0.1");
  EXPECT_EQ(login.szPARTNERID, "TEST-PARTNER");
  EXPECT_EQ(login.szGAMECODE, "C1");
  EXPECT_EQ(login.nFORCELOGIN, 0);

  Deliver(502, BodyOf(R_00_SUCC_LOGIN01{}));
  Frames(2);
  EXPECT_TRUE(cSocketProcess::_bProcessPing);

  R_00_SHOW_SCENE01 move;
  move.szNEXTSCENE = "Main";
  Deliver(6, BodyOf(move));
  // The scene name and the dispatch block are waited for separately, since the name can already be
  // "Main" while dispatch is still closed.
  FramesUntil([] { return platform::SceneManager::GetActiveScene()->name() == "Main"; }, 600);
  EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Main");
  // The move ran to its end: dispatch is open again.
  FramesUntil([] { return !cSocketProcess::_bProcessBlock; }, 600);
  EXPECT_FALSE(cSocketProcess::_bProcessBlock);
}

}  // namespace
