// The mini-game channel: the five shared messages through MiniGameHandler, the
// routing of each to the popup "HighLow" or "Snail" when open, closed or still
// queued, the high-low popup's events, and the shared requests.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dispatch/MainConnectionHandlers.h"
#include "dispatch/cSocketProcess.h"
#include "minigames/ForwardCanvasManager.h"
#include "minigames/MiniGameHandler.h"
#include "minigames/MiniGameWiring.h"
#include "minigames/MiniReq.h"
#include "minigames/highlow/HighLowGame.h"
#include "minigames/highlow/HighLowMain.h"
#include "platform/engine/GameObject.h"
#include "shell/popup/Loading.h"
#include "shell/popup/PopupManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WireBytes.h"
#include "tests/support/WireRoundTrip.h"
#include "tests/wire/RecordingSender.h"

namespace {

using platform::GameObject;
using platform::Value;

// A stand-in snail popup: records what reaches it by name.
class SnailProbe : public platform::Behaviour {
 public:
  // Registers one handler per message name. Each handler keeps the name pointer by value, which is
  // fine because it points to a string literal; the loop variable itself is gone by the time a
  // message arrives.
  SnailProbe() {
    for (const char* m : {"Chat", "Step", "MiniHistory"})
      RegisterMessage(m, [this, m](const Value&) { calls.push_back(m); });
  }
  std::vector<std::string> calls;
};

class MiniGameChannelTest : public testsupport::EngineTest {
 protected:
  // Registers a real HighLowMain, the recording snail probe and an empty "Other" whose only job is
  // to occupy the popup queue. Static state is reset first, so no popup or hook of an earlier test
  // is left. The frames at the end let the manager and the handler start.
  void SetUp() override {
    EngineTest::SetUp();
    PopupRegistry::ResetForTests();
    PopupManager::ResetForTests();
    MiniGameHandler::ResetForTests();
    HighLowGame::ResetForTests();
    PopupRegistry::Register("HighLow", [](platform::Transform* parent) {
      GameObject* o = GameObject::Create("HighLow", parent);
      o->AddComponent<HighLow::HighLowMain>();
      return o;
    }, true);
    PopupRegistry::Register("Snail", [](platform::Transform* parent) {
      GameObject* o = GameObject::Create("Snail", parent);
      o->AddComponent<SnailProbe>();
      return o;
    }, true);
    PopupRegistry::Register("Other", [](platform::Transform* parent) { return GameObject::Create("Other", parent); });
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<platform::RectTransform>();
    popups = canvas->AddComponent<PopupManager>();
    handler = GameObject::Create("MiniGameHandler")->AddComponent<MiniGameHandler>();
    // The handler's receive methods fetch their bytes through this hook, so whatever Feed puts
    // into the store is what they read next. The hook refers to the fixture and has to be reset in
    // TearDown.
    MainDispatchLinks::Holder = [this] { return ByteBufferHolder(store); };
    Frames(2);
  }
  void TearDown() override {
    MainDispatchLinks::ResetForTests();
    MiniGameHandler::ResetForTests();
    HighLowGame::ResetForTests();
    PopupManager::ResetForTests();
    PopupRegistry::ResetForTests();
    EngineTest::TearDown();
  }

  template <class M>
  void Feed(M m) {
    store[0].clear();
    store[0].put(testsupport::WireBytes(m));
  }
  // Opens a popup; with `queued`, it waits behind another popup's opening.
  void Open(const char* id, bool queued = false) {
    if (queued) popups->Open("Other");
    popups->Open(id, std::string(id) == "HighLow" ? Value(R_00_DS_GAMEINFO{}) : Value());
    if (!queued) Frames(30);
  }
  // The high-low popup's events, in the order raised.
  std::vector<std::string>& Listen() {
    auto* main = platform::FindObjectOfType<HighLow::HighLowMain>(true);
    EXPECT_TRUE(main);
    if (!main) return events;
    main->onMiniChat.Add([this](const R_00_MINI_CHAT& c) { events.push_back("chat " + c.szMESSAGE); });
    main->onMyHistory.Add([this](const R_00_MINI_BET_RESULT_HIS&) { events.push_back("my history"); });
    main->OnClear.Add([this] { events.push_back("clear"); });
    main->OnBetEnd.Add([this] { events.push_back("bet end"); });
    main->OnStep.Add([this](EHighLowStep s) { events.push_back("step " + std::to_string(static_cast<int>(s))); });
    return events;
  }
  SnailProbe* Snail() { return platform::FindObjectOfType<SnailProbe>(true); }

  static R_00_MINI_CHAT Chat(const char* code, const char* text) {
    R_00_MINI_CHAT c;
    c.szGAMECODE = code;
    c.szNICK = "ann";
    c.szMESSAGE = text;
    return c;
  }
  // Code "51" addresses high-low and "52" the snail. The step number is passed on as it is, so
  // tests can also pair it with a code of neither game.
  static R_00_MINI_STEP Step(const char* code, int step) {
    R_00_MINI_STEP s;
    s.szGAMECODE = code;
    s.nSTEP = step;
    return s;
  }

  PopupManager* popups = nullptr;
  MiniGameHandler* handler = nullptr;
  ReceiveHolder store;
  std::vector<std::string> events;
};

// A known code goes to its own popup or nowhere: "52" with only high-low open is dropped. A code
// of neither game, such as "77", goes to high-low if that is open and otherwise to the snail, and
// never to both.
TEST_F(MiniGameChannelTest, ChatGoesToThePopupOfItsGameOrElseToTheOpenOne) {
  struct Case {
    const char* open;  // "", "HighLow", "Snail", "both"
    const char* code;
    const char* highLowGets;  // "" when nothing
    bool snailGets;
  } cases[] = {
      {"HighLow", "51", "chat x", false}, {"HighLow", "52", "", false},  // a snail line stays out of the high-low chat
      {"Snail", "52", "", true},          {"Snail", "51", "", false},
      {"both", "52", "", true},           {"both", "77", "chat x", false},  // another code: high-low first
      {"Snail", "77", "", true},          {"", "51", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.open) + " / " + c.code);
    // The popups of the previous case are closed and given frames to go, or a probe with old calls
    // would still be found.
    popups->AllClose();
    Frames(30);
    events.clear();
    const std::string open = c.open;
    if (open == "HighLow" || open == "both") Open("HighLow");
    if (open == "Snail" || open == "both") Open("Snail");
    if (open == "HighLow" || open == "both") Listen();
    Feed(Chat(c.code, "x"));
    handler->_rec_MiniGameChat();
    EXPECT_EQ(events, std::string(c.highLowGets).empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{c.highLowGets});
    // The probe exists only while the snail popup does. When it is missing, the case must not have
    // expected a call.
    if (SnailProbe* s = Snail()) EXPECT_EQ(s->calls.size(), c.snailGets ? 1u : 0u);
    else EXPECT_FALSE(c.snailGets);
  }
}

// Every step raises its own event, and two of them raise another one first: 5 announces the end of
// betting and spins the bowl at speed 2, and 14 clears the table. Listeners therefore see "bet
// end" or "clear" before the step itself.
TEST_F(MiniGameChannelTest, StepsRaiseTheirEventsAndAlwaysMoveTheGameState) {
  float spun = 0;
  MiniGameHandler::spinDiceBowl = [&](float f) { spun = f; };
  Open("HighLow");
  Listen();
  struct Case {
    int step;
    std::vector<std::string> raised;
    float spin;
  } cases[] = {
      {3, {"step 3"}, 0}, {5, {"bet end", "step 5"}, 2}, {14, {"clear", "step 14"}, 0}, {8, {"step 8"}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    events.clear();
    // Zero means that the bowl was not spun, so the value of the last case has to be wiped before
    // the next message.
    spun = 0;
    Feed(Step("51", c.step));
    handler->_rec_MiniGameStep();
    EXPECT_EQ(events, c.raised);
    EXPECT_EQ(HighLowGame::step, c.step);
    EXPECT_EQ(spun, c.spin);
  }
  // Closed: the state and the bowl still move; nothing reaches a popup.
  popups->AllClose();
  Frames(30);
  events.clear();
  Feed(Step("51", 5));
  handler->_rec_MiniGameStep();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(HighLowGame::step, 5);
  EXPECT_EQ(spun, 2);
  // A snail step reaches the snail popup only; an unknown code nothing.
  Open("Snail");
  // The state is set to 0 so that a snail step leaking into the high-low state would show as 14,
  // and a step of the unknown game as 5.
  HighLowGame::step = 0;
  Feed(Step("52", 14));
  handler->_rec_MiniGameStep();
  Feed(Step("53", 5));
  spun = 0;
  handler->_rec_MiniGameStep();
  EXPECT_EQ(Snail()->calls, std::vector<std::string>{"Step"});
  EXPECT_EQ(HighLowGame::step, 0);
  EXPECT_EQ(spun, 0);
}

// A popup that waits in the queue counts as not open, so messages for it are dropped and not saved
// up. The second half checks that a close order touches only the popup of its own code.
TEST_F(MiniGameChannelTest, AQueuedPopupGetsNothingAndCloseOrdersCloseOnlyTheirGame) {
  Open("HighLow", /*queued=*/true);
  EXPECT_FALSE(popups->IsOpen("HighLow"));
  R_00_MINI_BET_RESULT_HIS his;
  his.szGAMECODE = "51";
  Feed(his);
  handler->_rec_BetResultHistory();  // dropped: the popup is still queued
  // Enough frames for "Other" to finish opening and for the queued high-low popup to follow it.
  Frames(60);
  ASSERT_TRUE(popups->IsOpen("HighLow"));
  Listen();
  EXPECT_TRUE(events.empty());
  // The message has to be put into the store again, since the store holds only what was fed last
  // and the handler has read it already.
  Feed(his);
  handler->_rec_BetResultHistory();
  EXPECT_EQ(events, std::vector<std::string>{"my history"});

  R_00_MINI_CLOSEGAME close;
  close.szGAMECODE = "52";  // the snail popup is not open: nothing closes
  Feed(close);
  handler->_rec_MiniGameClose();
  Frames(30);
  EXPECT_TRUE(popups->IsOpen("HighLow"));
  EXPECT_TRUE(popups->IsOpen("Other"));
  // The same order with the high-low code closes that popup, while "Other", which belongs to no
  // game, stays open both times.
  close.szGAMECODE = "51";
  Feed(close);
  handler->_rec_MiniGameClose();
  Frames(30);
  EXPECT_FALSE(popups->IsOpen("HighLow"));
  EXPECT_TRUE(popups->IsOpen("Other"));
}

// For each game the first record of its code counts: "51" is taken with state 1, and its second
// record with state 2 is passed over. The code "99" belongs to neither button and is skipped.
TEST_F(MiniGameChannelTest, TheListSetsEachButtonFromItsFirstRecord) {
  std::vector<std::string> inits;
  MiniGameHandler::initHighLowButton = [&](const st00_MINIGAME01& g) {
    inits.push_back("51:" + std::to_string(g.nBTNSTATE) + ":" + std::to_string(g.nISMAINTENANCE));
  };
  MiniGameHandler::initSnailButton = [&](const st00_MINIGAME01& g) {
    inits.push_back("52:" + std::to_string(g.nBTNSTATE) + ":" + std::to_string(g.nISMAINTENANCE));
  };
  auto game = [](const char* code, int state, int maintenance) {
    st00_MINIGAME01 g;
    g.szGAMECODE = code;
    g.nBTNSTATE = state;
    g.nISMAINTENANCE = maintenance;
    return g;
  };
  R_00_MINIGAMELIST list;
  list.lLIST = {game("51", 1, 0), game("99", 1, 0), game("51", 2, 0), game("52", 1, 1)};
  Feed(list);
  handler->_rec_MiniGameList();
  EXPECT_EQ(inits, (std::vector<std::string>{"51:1:0", "52:1:1"}));
  inits.clear();
  // A game that is not in the list gets no call, and an empty list calls neither hook, so the two
  // messages together leave just one line.
  list.lLIST = {game("52", 3, 0)};  // the high-low button is left as it was
  Feed(list);
  handler->_rec_MiniGameList();
  list.lLIST.clear();
  Feed(list);
  handler->_rec_MiniGameList();
  EXPECT_EQ(inits, std::vector<std::string>{"52:3:0"});
}

// Sends go by method name with the message wrapped in a Value, the way the handler reaches an open
// popup. Each name must raise its own event with the message inside; the 7 in the timer shows that
// the content gets through.
TEST_F(MiniGameChannelTest, TheHighLowPopupTurnsEveryRoutedMessageIntoItsEvent) {
  Open("HighLow");
  auto* main = platform::FindObjectOfType<HighLow::HighLowMain>(true);
  ASSERT_TRUE(main);
  std::vector<std::string> got;
  main->onGameStart.Add([&](const R_00_DS_GAMESTART&) { got.push_back("GameStart"); });
  main->onCount.Add([&](const R_00_DS_SEC& s) { got.push_back("Timer " + std::to_string(s.nSEC)); });
  main->onResultDice.Add([&](const R_00_DS_RESULT_DICE&) { got.push_back("DiceResult"); });
  main->onResultMoney.Add([&](const R_00_DS_RESULT_MONEY&) { got.push_back("ResultMoney"); });
  main->onHistory.Add([&](const R_00_DS_HISTORY&) { got.push_back("History"); });
  main->onRank.Add([&](const R_00_DS_RANK&) { got.push_back("Rank"); });
  main->onBetList.Add([&](const R_00_DS_BETLIST&) { got.push_back("BetList"); });
  main->onBet.Add([&](const R_00_DS_BET&) { got.push_back("Bet"); });
  main->onOtherBet.Add([&](const R_00_DS_OTHERBET&) { got.push_back("OtherBet"); });
  main->onBetChange.Add([&](const R_00_DS_BETCHANGE&) { got.push_back("BetChange"); });
  R_00_DS_SEC sec;
  sec.nSEC = 7;
  // The second "Bet" entry carries the timer message. A Value of the wrong type has to be ignored
  // quietly, so the expected list ends at "BetChange".
  const std::vector<std::pair<const char*, Value>> sends = {
      {"GameStart", R_00_DS_GAMESTART{}}, {"Timer", sec},           {"DiceResult", R_00_DS_RESULT_DICE{}},
      {"ResultMoney", R_00_DS_RESULT_MONEY{}}, {"History", R_00_DS_HISTORY{}}, {"Rank", R_00_DS_RANK{}},
      {"BetList", R_00_DS_BETLIST{}}, {"Bet", R_00_DS_BET{}},      {"OtherBet", R_00_DS_OTHERBET{}},
      {"BetChange", R_00_DS_BETCHANGE{}}, {"Bet", sec}};  // the last holds the wrong message: no event
  for (const auto& [method, arg] : sends) popups->SendToPopup("HighLow", method, arg);
  EXPECT_EQ(got, (std::vector<std::string>{"GameStart", "Timer 7", "DiceResult", "ResultMoney", "History", "Rank",
                                           "BetList", "Bet", "OtherBet", "BetChange"}));
}

// The ids follow the order of the calls: 602 opens, 603 closes, 604 carries a chat line and 608
// asks for the bet results.
TEST_F(MiniGameChannelTest, TheSharedRequestsGoOutOnTheMainConnection) {
  wiretest::RecordingSender main(Link::Main);
  MiniReq::Open("51");
  MiniReq::Close("52");
  MiniReq::SendChat("52", "hey");
  MiniReq::BetResultHistory("51");
  ASSERT_EQ(main.sent.size(), 4u);
  EXPECT_EQ(main.sent[0].id, 602);
  EXPECT_EQ(main.sent[1].id, 603);
  EXPECT_EQ(main.sent[2].id, 604);
  EXPECT_EQ(main.sent[3].id, 608);
  // After the four leading bytes each string is written as a two-byte length, low byte first,
  // followed by its characters: 2, 0 for "52" and 3, 0 for "hey". The game code comes before the
  // text.
  EXPECT_EQ(main.sent[2].body, (testsupport::Bytes{0xD3, 0x5A, 0x02, 0x00, 2, 0, '5', '2', 3, 0, 'h', 'e', 'y'}));
}

}  // namespace

namespace {

// The scene parts bind the handler to the main dispatcher: the five shared ids
// are taken once the scene's objects wake, and a second lobby scene keeps them.
TEST(MiniGameWiring, TheSceneBindsTheSharedIdsToTheDispatcher) {
  // This test runs without the fixture, so it resets the engine and the statics itself, here and
  // again at its end.
  platform::Engine::Reset();
  MiniGameHandler::ResetForTests();
  // The dispatcher is created before the scene parts, so it is there when the handler wakes and
  // binds its ids.
  auto* process = GameObject::Create("SocketProcess")->AddComponent<cSocketProcess>();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<platform::RectTransform>();
  MiniGameWiring::PlaceSceneParts(canvas);
  // The ids are bound when the objects wake, not when they are placed, so a step of the engine has
  // to pass before they are looked up.
  platform::Engine::Step(testsupport::kFrame);
  for (int id : {601, 605, 606, 607, 609}) EXPECT_TRUE(process->HasHandler(id)) << id;
  // 602 and 608 are ids of requests that go out, so nothing should be registered to receive them.
  for (int id : {602, 608, 610}) EXPECT_FALSE(process->HasHandler(id)) << id;
  auto* front = ForwardCanvasManager::Instance();
  ASSERT_TRUE(front);
  EXPECT_FALSE(front->view[0]->activeSelf()) << "the front canvas waits for the high-low popup";
  EXPECT_FALSE(front->lb_ResultGold->gameObject()->activeSelf());
  // The statics are reset before the engine, in the same order as in the fixtures, so that they do
  // not outlast the objects they refer to.
  MiniGameHandler::ResetForTests();
  ForwardCanvasManager::ResetForTests();
  platform::Engine::Reset();
}

}  // namespace
