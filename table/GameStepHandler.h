#pragma once
// Step dispatch. The room server drives every table through numbered steps
// (R_ID_GAMESTEP, number 112); GameStepHandler turns each step message into
// calls of the current game's step methods.
//
// How a game plugs in: derive its step list from StepListOf<itself> and fill
// the registration table in Bind, one line per method:
//
//   class DarezStep : public StepListOf<DarezStep> {
//    public:
//     void Bind(Table& t) override {
//       t.Step(2, &DarezStep::Ready);                      // void(float seconds), called at once
//       t.StepAction(0, "Card", {"Card"}, &DarezStep::Stop); // void(float), played on the action player
//       t.StepOver(3, &DarezStep::SkipDeal);               // void(), for steps passed over
//       t.StepPacket(9, &DarezStep::OnDivide);             // void(const R_ID_GAMESTEP&)
//     }
//   };
//
// The step list sits on the GameStepHandler's object or below it (the table
// scene builder puts it there, TableScene.h). The tables are built once, when
// the handler wakes; a repeated step, action or packet binding of one number,
// or a step-over number outside 0 to 998, is a programming error and raises.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dispatch/GameCodeGate.h"
#include "dispatch/PacketHandler.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdPk.h"

// One step-action binding: the method and the ids of the action it plays as.
struct StepActionBinding {
  std::function<void(float)> method;
  std::string actionId;
  std::vector<std::string> cancelIds;
};

// The four binding tables of one step list.
class StepTable {
 public:
  static constexpr int kStepOverSlots = 999;

  StepTable() { m_stepOverArray.resize(kStepOverSlots); }

  void AddStep(int step, std::function<void(float)> method);
  void AddStepOver(int step, std::function<void()> method);
  void AddStepAction(int step, std::string actionId, std::vector<std::string> cancelIds,
                     std::function<void(float)> method);
  void AddStepPacket(int step, std::function<void(const R_ID_GAMESTEP&)> method);

  std::map<int, std::function<void(float)>> m_stepDictionary;
  std::map<int, StepActionBinding> m_stepActionDictionary;
  std::vector<std::function<void()>> m_stepOverArray;
  std::map<int, std::function<void(const R_ID_GAMESTEP&)>> m_stepPacketDictionary;
};

// Base of every game's step list: it fills the binding tables.
class StepListBase : public platform::Behaviour {
 public:
  virtual void BindSteps(StepTable& table) = 0;
};

// The typed registration table of a step list of class T.
template <class T>
class StepBindings {
 public:
  StepBindings(T* list, StepTable& table) : list_(list), table_(table) {}

  void Step(int step, void (T::*method)(float)) {
    T* l = list_;
    table_.AddStep(step, [l, method](float s) { (l->*method)(s); });
  }
  void StepOver(int step, void (T::*method)()) {
    T* l = list_;
    table_.AddStepOver(step, [l, method] { (l->*method)(); });
  }
  void StepAction(int step, std::string actionId, std::vector<std::string> cancelIds, void (T::*method)(float)) {
    T* l = list_;
    table_.AddStepAction(step, std::move(actionId), std::move(cancelIds), [l, method](float s) { (l->*method)(s); });
  }
  void StepPacket(int step, void (T::*method)(const R_ID_GAMESTEP&)) {
    T* l = list_;
    table_.AddStepPacket(step, [l, method](const R_ID_GAMESTEP& r) { (l->*method)(r); });
  }

 private:
  T* list_;
  StepTable& table_;
};

// A step list of class T: T overrides Bind and names its methods there.
template <class T>
class StepListOf : public StepListBase {
 public:
  using Table = StepBindings<T>;
  virtual void Bind(Table& table) = 0;
  void BindSteps(StepTable& table) final {
    Table t(static_cast<T*>(this), table);
    Bind(t);
  }
};

class GameStepHandler : public PacketHandler {
 public:
  // The step of the last step message handled; 0 before the first. Shared by
  // every table scene and kept across scene changes.
  static int CurrentStep() { return st_currentStep; }

  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_GAMESTEP); }
  // Reads one step message from the room body holder and dispatches it.
  void Func() override;
  // Dispatches one step message (Func after reading it).
  void Dispatch(const R_ID_GAMESTEP& pk);
  void SetStep(int step) { m_excutedIdx = step; }
  // Debug aid: the step-0 binding of the step table with 1 second.
  void Test();

  // Builds the binding tables from the step list on this object or below it.
  void Awake() override;

  StepTable m_table;
  int m_excutedIdx = 0;

  static void ResetForTests() { st_currentStep = 0; }

 private:
  static inline int st_currentStep = 0;
};

// Keeps the handlers below its object only in the scene of its game code.
class GameCodeChecker : public GameCodeGate {
 public:
  std::string m_gameCode;
  bool check(const std::string& gameCode) const { return m_gameCode == gameCode; }
  std::string GetGameCode() const override { return m_gameCode; }
};

// A new room-entry acknowledgement inside a table scene: keeps the record,
// blocks this scene's dispatch and loads the table scene anew.
class IntoRoomOkPacket : public PacketHandler {
 public:
  COMMON_ID_PK key = COMMON_ID_PK::R_ID_INTOROOMOK;
  void Awake() override { pkNumber = static_cast<std::int32_t>(key); }
  void Func() override;
};
