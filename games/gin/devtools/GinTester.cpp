/*
 * Plays scripted Gin moves by calling the sample methods of the handlers found in the scene, with
 * waits between the calls. Messages registered in Awake start the scripts, and Run keeps at most
 * one of them alive in co, stopping the old one before the next starts. The hand's own discards
 * come in through GinUtil::testDrop, which Start installs, and LocalDrop answers them only while
 * GinUtil::bTest is set. That flag goes up at the end of DivideRoutine, so a deal has to play
 * through first; Test_Stop and OnDestroy take it down again.
 */
#include "games/gin/devtools/GinTester.h"

#include <memory>
#include <utility>

#include "core/Config.h"
#include "core/cGlobalInfos.h"
#include "games/gin/GinBoard.h"
#include "games/gin/GinDeal.h"
#include "games/gin/GinGroups.h"
#include "games/gin/GinResultActions.h"
#include "games/gin/GinTable.h"
#include "games/gin/GinTurns.h"
#include "games/gin/GinUtil.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "shell/text/StringTables.h"
#include "table/GameUtils.h"
#include "table/TableScene.h"
#include "wire/lobby/ProfileMessages.h"

namespace {

// The scene's handler of type T; a driver step without it is skipped with a log.
template <class T>
T* HandlerOf() {
  T* handler = platform::FindObjectOfType<T>(true);
  if (!handler) platform::Log::Warning("gin tester: the scene has no handler for this step");
  return handler;
}

}  // namespace

void GinTester::Awake() {
  RegisterMessage("Test_Divide", [this] { Test_Divide(); });
  RegisterMessage("Test_RecDeck", [this] { Test_RecCard(true); });
  RegisterMessage("Test_RecTable", [this] { Test_RecCard(false); });
  RegisterMessage("Test_DropCard", [this] { Test_DropCard(); });
  RegisterMessage("Test_Knock", [this] { Test_Round(RoundKind::Knock); });
  RegisterMessage("Test_Undercut", [this] { Test_Round(RoundKind::Undercut); });
  RegisterMessage("Test_Gin", [this] { Test_Round(RoundKind::Gin); });
  RegisterMessage("Test_Stop", [this] { Test_Stop(); });
}

// The texts follow the language the player chose.
void GinTester::Start() {
  if (StringTableManager* tables = StringTableManager::Instance())
    tables->ChangeLanguage(LanguageFromSetting(Config::getInt(CONFIGIDX::LANGUAGE)));
  // The hook sits in a static that can outlive this component, so it holds a Ref and checks it on
  // each call instead of capturing this.
  Gin::GinUtil::testDrop = [ref = platform::Ref<GinTester>(this)](const stCARD& card) {
    if (GinTester* tester = ref.get()) tester->LocalDrop(card);
  };
}

// Both are statics, so they would outlast this component if they weren't reset here.
void GinTester::OnDestroy() {
  Gin::GinUtil::bTest = false;
  Gin::GinUtil::testDrop = nullptr;
}

// The old script stops at the wait it has reached, and its later steps don't run. Two live scripts
// would mix their steps on the same handlers. A Test_Divide cut off during its 3 s wait, for
// example, neither sorts the hand nor sets bTest.
void GinTester::Run(platform::Routine routine) {
  if (co.running()) StopCoroutine(co);
  co = StartCoroutine(std::move(routine));
}

void GinTester::Test_Divide() { Run(DivideRoutine()); }
void GinTester::Test_RecCard(bool fromDeck) { Run(RecCardRoutine(fromDeck)); }
// The empty card is a filler: with sample set, DropRoutine doesn't read it.
void GinTester::Test_DropCard() { Run(DropRoutine(stCARD{}, true)); }
void GinTester::Test_Round(RoundKind kind) { Run(RoundRoutine(kind)); }

void GinTester::Test_Stop() {
  if (co.running()) StopCoroutine(co);
  Gin::GinUtil::bTest = false;
  if (Gin_Step* steps = Gin_Step::Get()) steps->Stop(0);
}

// Goes through Run, so a discard made while a script is still waiting replaces that script with
// the answer to the drop.
void GinTester::LocalDrop(const stCARD& card) {
  if (!Gin::GinUtil::bTest) return;
  Run(DropRoutine(card, false));
}

// The waits add up to 6 s: 1 after the chairs and deck, 3 after the deal, 2 after the sort. A
// missing handler skips its call but not the wait after it.
platform::Routine GinTester::DivideRoutine() {
  // A fresh table: the board's, the hand's and the seats' cards back in their pools.
  if (GinBoard* board = platform::FindObjectOfType<GinBoard>(true)) board->TestClear();
  // The own nick must not match a sample chair: the chair test seats serial 0 itself.
  cGlobalInfos::SetMainMyInfo(std::make_shared<R_00_REF_MAINMYINFO01>());
  if (auto* h = HandlerOf<Gin_ChairState>()) h->Test();
  if (auto* h = HandlerOf<Gin_ChairMod>()) h->Test();
  if (auto* h = HandlerOf<Gin_Deck>()) h->Test();
  co_await platform::WaitForSeconds{kDealDeckWait};
  if (auto* h = HandlerOf<Gin_Divide>()) h->Test();
  co_await platform::WaitForSeconds{kDealDivideWait};
  if (auto* h = HandlerOf<Gin_Group_Auto>()) h->Test();
  co_await platform::WaitForSeconds{kDealGroupWait};
  if (auto* h = HandlerOf<Gin_First_DropCard>()) h->Test();
  // From here on the hand's discard requests are answered locally.
  Gin::GinUtil::bTest = true;
}

platform::Routine GinTester::RecCardRoutine(bool fromDeck) {
  if (auto* h = HandlerOf<Gin_Turn_Rec>()) h->Test(true);
  co_await platform::WaitForSeconds{kTurnWait};
  // Stays 0 without a take handler, so the drop turn then follows with no added delay.
  float wait = 0;
  if (auto* h = HandlerOf<Gin_Rec_Card>()) {
    fromDeck ? h->Test_Deck(true) : h->Test_Table(true);
    wait = fromDeck ? h->testDeckTime : h->testTableTime;
  }
  co_await platform::WaitForSeconds{wait};
  if (auto* h = HandlerOf<Gin_Turn_Drop>()) h->Test(true);
}

// The card comes by value so that the coroutine frame keeps its own copy; LocalDrop's reference
// need not outlive the call.
platform::Routine GinTester::DropRoutine(stCARD card, bool sample) {
  float wait = 0;
  if (auto* h = HandlerOf<Gin_Drop_Card>()) {
    if (sample) {
      h->Test(true);
    } else {
      // The server's answer to the own discard of this card.
      R_43_DROP_CARD pk;
      // Seconds become whole milliseconds: a testTime of 0.5 gives 500. The wait below uses the
      // same testTime, so the take turn starts once the drop's time is up.
      pk.nTIME = static_cast<int>(h->testTime * 1000);
      // A negative serial is replaced by 0, the serial the chair test seats.
      pk.stUSER.nSERIAL = GameUtils::st_mySerial < 0 ? 0 : GameUtils::st_mySerial;
      pk.nFINISHTYPE = static_cast<int>(Gin::E_FINISH::NONE);
      pk.stCARD = card;
      h->Handle(pk);
    }
    wait = h->testTime;
  }
  co_await platform::WaitForSeconds{wait};
  if (auto* h = HandlerOf<Gin_Turn_Rec>()) h->Test(false);
}

// Includes the full deal, so it also leaves bTest set. The waits of a knock add up to 6 + 1 + 1 +
// 2.5 + 5 + 5 = 20.5 s; an undercut or a gin takes 23 s, as its cards open after 5 s instead of
// 2.5.
platform::Routine GinTester::RoundRoutine(RoundKind kind) {
  co_await DivideRoutine();
  co_await platform::WaitForSeconds{kRoundStepWait};
  if (auto* h = HandlerOf<Gin_Rec_Card>()) h->Test_Deck(true);
  co_await platform::WaitForSeconds{kRoundStepWait};
  // Knock and undercut share this drop and the card opening; they differ only in the wait between
  // the two and in the result shown.
  if (auto* h = HandlerOf<Gin_Drop_Card>()) kind == RoundKind::Gin ? h->Test_Gin(true) : h->Test_Knock(true);
  co_await platform::WaitForSeconds{kind == RoundKind::Knock ? kPlainOpenWait : kOpenWait};
  if (auto* h = HandlerOf<Gin_CardOpen>()) kind == RoundKind::Gin ? h->Test_Gin(true) : h->Test(true);
  co_await platform::WaitForSeconds{kOpenWait};
  if (auto* h = HandlerOf<Gin_Result>()) {
    switch (kind) {
      case RoundKind::Knock: h->Test(true); break;
      case RoundKind::Undercut: h->Test_Undercut(true); break;
      case RoundKind::Gin: h->Test_Gin(true); break;
    }
  }
  co_await platform::WaitForSeconds{kResultWait};
}

void GinMonoInfoLogger::Awake() {
  RegisterMessage("LogPosition", [this] { LogPosition(); });
  RegisterMessage("LogScale", [this] { LogScale(); });
  RegisterMessage("LogRotation", [this] { LogRotation(); });
}

// The earlier hook is moved into the closure before the closure replaces it in parts.extra, so the
// two form a chain and the earlier one runs first. Each further call would add another tools
// object to the scene.
void BindGinDevTools(TableSceneParts& parts) {
  parts.extra = [extra = std::move(parts.extra)](TableScene& scene) {
    if (extra) extra(scene);
    platform::GameObject* tools = platform::GameObject::Create("GinTester", scene.world);
    tools->AddComponent<GinTester>();
    tools->AddComponent<GinMonoInfoLogger>();
  };
}
