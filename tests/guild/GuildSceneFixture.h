/*
 * Gives each guild test a running scene in which server messages can be pushed and the resulting
 * windows, calls and requests inspected. SetUp clears static state, loads the English texts, pins
 * the date, installs the wiring, registers the recorders over it, binds the guild's packet
 * handlers and then logs in. When a popup with a recorder's id is opened, the messages it gets go
 * into one shared list, which tests read through Calls or CallsTo. Much of this state is static
 * and outlives the scene, so TearDown has to undo it.
 */
#pragma once
// The scene "Main" with the guild wired as the app wires it, against the
// loopback main peer, logged in as "me". The windows of the guild's later
// work are stood in by recorders that note each call they get.

#include <string>
#include <vector>

#include "core/cGlobalInfos.h"
#include "guild/GuildWiring.h"
#include "guild/protocol/GuildBuyState.h"
#include "guild/protocol/GuildReq.h"
#include "guild/windows/GuildMain.h"
#include "lobby/chat/LobbyChatWiring.h"
#include "lobby/ranking/RankingWiring.h"
#include "platform/engine/Time.h"
#include "platform/services/Prefs.h"
#include "shell/message/MessageBoxes.h"
#include "shell/text/StringTableFiles.h"
#include "shell/text/StringTables.h"
#include "shell/ticker/MessageScroll.h"
#include "tests/lobby/main/MainSceneFixture.h"
#include "wire/lobby/ProfileMessages.h"

namespace guildtest {

// A stand-in window: notes each method called on it with its argument.
struct Call {
  std::string popup, method;
  platform::Value arg;
};
// A static inside an inline function is one list for the whole program, whichever source file asks
// for it. It grows until SetUp clears it.
inline std::vector<Call>& Calls() {
  static std::vector<Call> calls;
  return calls;
}

class RecorderPopup : public platform::Behaviour {
 public:
  // The lambda captures this, not the id, because the id is assigned after the component has been
  // constructed. Capturing m by value is enough, as it points to a string literal.
  RecorderPopup() {
    for (const char* m : {"Initialize", "UpdateList", "RemoveUserInApplyList"})
      RegisterMessage(m, [this, m](const platform::Value& v) { Calls().push_back({id, m, v}); });
  }
  std::string id;
};

// Popup ids, matched exactly by the registry. A window missing from this list keeps the builder
// that GuildWiring gave it.
inline const char* const kStandIns[] = {"GuildNOR",        "GuildFind",   "GuildApply", "GuildFindByCode",
                                        "GuildCreateBuy",  "GuildExtension", "GuildMakeDetail", "GuildMake",
                                        "GuildIcon",       "GuildMM",     "GuildAssign", "GuildSetLevel",
                                        "GuildManagementCheck"};

class GuildSceneTest : public lobbytest::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    Calls().clear();
    Guild::GuildBuyState::ResetForTests();
    StringTableManager::ResetForTests();
    {
      platform::BuildScope scope;
      auto* tables = platform::GameObject::Create("StringTableManager")->AddComponent<StringTableManager>();
      tables->m_strDatas = StringTableFiles::LoadDefaultTables();
      tables->ChangeLanguage(ELANGUAGE::ENGLISH);
    }
    // Tests count from this day: an end date of 20260303 is seven days past and 20260320 is ten
    // days ahead.
    platform::Time::PinToday(std::chrono::sys_days{std::chrono::year{2026} / 3 / 10});
    RankingWiring::Install();
    GuildWiring::Install();
    // Has to follow GuildWiring::Install, because the later registration for an id is the one that
    // counts. A derived fixture gets the real windows back by installing the wiring again.
    for (const char* id : kStandIns)
      PopupRegistry::Register(id, [id](platform::Transform* parent) {
        platform::GameObject* root = platform::GameObject::Create(id, parent);
        root->AddComponent<platform::RectTransform>();
        root->AddComponent<RecorderPopup>()->id = id;
        return root;
      });
    GuildWiring::PlaceHandlers(process->gameObject());
    // Binds just the handlers sitting on an object named GuildHandlers. The lambda holds a plain
    // pointer, so it is valid as long as that object lives.
    for (PacketHandler* h : process->gameObject()->GetComponentsInChildren<PacketHandler>(true))
      if (h->gameObject()->name() == "GuildHandlers") process->SetPEHandler(h->GetNumber(), [h] { h->Func(); });
    LobbyChatWiring::Install();
    LogInToMain();
    auto me = std::make_shared<R_00_REF_MAINMYINFO01>();
    // The nick also ends the name of the saved setting GUILD_MANAGEMENT_CHECKme, so changing it
    // here changes that key.
    me->szNICK = "me";
    cGlobalInfos::SetMainMyInfo(me);
  }
  void TearDown() override {
    LobbyChatWiring::Uninstall();
    GuildWiring::Uninstall();
    platform::Time::SetNowProvider(nullptr);
    Guild::GuildBuyState::ResetForTests();
    cGlobalInfos::SetMainMyInfo(nullptr);
    MainSceneTest::TearDown();
    StringTableManager::ResetForTests();
  }

  static PopupManager* Popups() { return PopupManager::Instance(); }
  static Guild::GuildMain* Main() { return Guild::GuildMain::Instance(); }
  static bool MainShown() { return Main() && Main()->window && Main()->window->activeInHierarchy(); }
  void Settle(int frames = 30) { Frames(frames); }
  // Waits up to 120 frames for the popup. A failed ASSERT leaves this helper but not the test that
  // called it.
  void OpenStandIn(const std::string& id) {
    Popups()->Open(id, {}, true);
    FramesUntil([&] { return Popups()->IsOpen(id); }, 120);
    ASSERT_TRUE(Popups()->IsOpen(id)) << id;
  }
  // The newest queued line; empty text stands both for no ticker and for an empty queue.
  static std::string TickerLine() {
    MessageScroll* ticker = MessageScroll::Instance();
    if (!ticker || ticker->m_msgQueue.empty()) return "";
    return ticker->m_msgQueue.back().msg;
  }
  static PanelMessagePopup* Box() {
    auto* pm = Popups();
    platform::GameObject* box = pm ? pm->FindPopup("MessagePopup") : nullptr;
    return box ? box->GetComponent<PanelMessagePopup>() : nullptr;
  }
  static std::string BoxText() { return Box() ? Box()->_info.msg : std::string(); }
  // Gives the method name once per matching call, so the size of the result is the number of
  // calls. Arguments have to be read from Calls().
  static std::vector<std::string> CallsTo(const std::string& popup, const std::string& method) {
    std::vector<std::string> out;
    for (const Call& c : Calls())
      if (c.popup == popup && c.method == method) out.push_back(method);
    return out;
  }

  static R_00_GD_M_POPUP MainMessage(const std::string& endDate = "20261231") {
    R_00_GD_M_POPUP m;
    m.stINFO.stGD.szGD_CODE = "AB12C";
    m.stINFO.stGD.szGD_NAME = "Tigers";
    m.stINFO.stGD.szICON_IDX = "3";
    m.stINFO.nCUR_USER = 3;
    m.stINFO.nMAXUSER = 30;
    m.szEND_DATE = endDate;
    m.stSCORE = st00_INT64::FromInt64(1234567);
    // Buttons 116 to 124 all arrive in state 1, and three of them carry a text as well.
    for (int type = 116; type <= 124; ++type) {
      st00_BUTTON b;
      b.nTYPE = type;
      b.nSTATE = 1;
      if (type == 116) b.szTEXT = "2";
      if (type == 118) b.szTEXT = "http://127.0.0.1/guide.png";
      if (type == 124) b.szTEXT = "join us";
      m.lBTN.push_back(b);
    }
    return m;
  }
};

}  // namespace guildtest
