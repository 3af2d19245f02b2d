#pragma once
// The debug round driver of the Gin table, for the table designers: each
// public operation chains the handlers' sample fabricators with fixed waits,
// so a deal, a take, a drop or a whole round plays on the table without a
// room server. While it is enabled after a deal test (GinUtil::bTest), every
// discard request the hand sends is also answered locally. Nothing in play
// uses it; the app binds it into the scene only in a developer-tools build.

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "wire/room/RoomRecords.h"

struct TableSceneParts;

class GinTester : public platform::Behaviour {
 public:
  // The waits between the steps of the drivers, in seconds.
  static constexpr float kDealDeckWait = 1.0f;
  static constexpr float kDealDivideWait = 3.0f;
  static constexpr float kDealGroupWait = 2.0f;
  static constexpr float kTurnWait = 1.0f;
  static constexpr float kRoundStepWait = 1.0f;
  static constexpr float kPlainOpenWait = 2.5f;
  static constexpr float kOpenWait = 5.0f;
  static constexpr float kResultWait = 5.0f;

  enum class RoundKind { Knock, Undercut, Gin };

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The deal: chairs, chair change and deck, the deal, the sort, the first discard.
  void Test_Divide();
  // The own take from the deck or the discard pile, then the own drop turn.
  void Test_RecCard(bool fromDeck);
  // The own sample drop, then the other player's take turn.
  void Test_DropCard();
  // A whole round ending in a plain knock result, an undercut or a gin.
  void Test_Round(RoundKind kind);
  // Stops the running driver and the round, as step 0 does.
  void Test_Stop();

  // The local answer to a discard request of the own hand while bTest is set.
  void LocalDrop(const stCARD& card);

  platform::Coroutine co;

 private:
  void Run(platform::Routine routine);
  platform::Routine DivideRoutine();
  platform::Routine RecCardRoutine(bool fromDeck);
  platform::Routine DropRoutine(stCARD card, bool sample);
  platform::Routine RoundRoutine(RoundKind kind);
};

// A diagnostic component of the designers' tools: its position, scale and
// rotation entries are kept for the designers' panels and log nothing.
class GinMonoInfoLogger : public platform::Behaviour {
 public:
  void Awake() override;
  void LogPosition() {}
  void LogScale() {}
  void LogRotation() {}
};

// Adds the driver and the diagnostic component to the Gin scene built from these parts (after the scene's
// own parts).
void BindGinDevTools(TableSceneParts& parts);
