#pragma once
// The frame of the Capsa Darez table (scene "Game36"): the server's steps, the
// table's requests, the clean-up between hands, the step list and the small
// scene parts that tie the table together. The deal, results and re-entry
// handlers plug into the handler numbers listed in DarezScene.cpp.

#include <cstdint>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "dispatch/PacketHandler.h"
#include "games/darez/DarezMessages.h"
#include "table/GameStepHandler.h"
#include "wire/room/CommonPk.h"

namespace platform {
class Text;
}

enum class GAME_STEP_DAREZ : std::int32_t {
  IS_STOP = 0,
  IS_READY = 1,
  IS_START_WAIT = 2,
  IS_DIVIDE = 3,
  IS_DIVIDE_WAIT = 4,
  IS_MAKE = 5,
  IS_MAKE_WAIT = 6,
  IS_CARDINFO = 7,
  IS_CARDINFO_WAIT = 8,
  IS_RESULT_WAIT = 9,
  IS_RESULT = 10,
  IS_RESULT_START_WAIT = 11,
  IS_MAUBINH = 12,
  IS_MAUBINH_WAIT = 13,
  IS_RESULT_ONCE = 14,
  IS_RESULT_ONCE_WAIT = 15,
  IS_RESULT_3 = 16,
  IS_RESULT_3_WAIT = 17,
  IS_RESULT_2 = 18,
  IS_RESULT_2_WAIT = 19,
  IS_RESULT_1 = 20,
  IS_RESULT_1_WAIT = 21,
  IS_RESULT_CHOICE_A = 22,
  IS_RESULT_ALLKILL = 23,
  IS_RESULT_ALLKILL_WAIT = 24,
  IS_RESULT_TOTAL = 25,
  IS_RESULT_TOTAL_WAIT = 26,
  IS_RESULT_CHOICE_J = 27,
  IS_RESULT_JACKPOT = 28,
  IS_RESULT_JACKPOT_WAIT = 29,
  IS_STOP_WAIT = 30,
  _STEP_MAX = 31,
};

// The table's requests on the room connection. The card lists are the
// caller's: the nJOKBO mark is written into them.
class DarezSender {
 public:
  static void Req_SetJokbo(std::vector<st36_BCARD>& cards);
  static void Req_CardInfo(int step, std::vector<st36_BCARD>& cards);
  static void Req_InviteList();
  static void Req_InviteUser(const std::string& userNickname);
};

// A family 36 handler: its number is the scene-set key, the message id by default.
template <VARU_PK Default>
class DarezKeyedHandler : public PacketHandler {
 public:
  VARU_PK key = Default;
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(key); }
};

// The clean-up between hands.
class DarezGameClear {
 public:
  static void ClearAll();
  // The server has the player in auto mode ("AutoRelease" shown).
  static bool IsAuto();
};

class DarezStep : public StepListOf<DarezStep> {
 public:
  void Bind(Table& t) override;
  void Stop(float seconds);
  void Divide(float seconds);
  void IS_MAKE(float seconds);
  void IS_CARDINFO(float seconds);
  void IS_STOP_WAIT(float seconds);
};

// The scene flag holder; turns multi-touch off when the table starts.
class DarezMain : public ResourceItemBase {
 public:
  bool bIsMidGameJoin = true;
  void Start() override;
};

// The chat panel, hidden while arranging.
class DarezGameStartObj : public ResourceItemBase {
 public:
  void objActiveSet(bool active);
};

// The room's ante and type labels; plays "E_START" when the table starts.
class DarezRoomInfoSet : public platform::Behaviour {
 public:
  platform::Ref<platform::Text> anteLabel;
  platform::Ref<platform::Text> roomTypeLabel;
  void Start() override;
};

// Family 97's room-entry acknowledgement inside the running table: read and
// dropped, with an "IntoRoomOK" action that waits for the end of the frame.
class DarezIntoRoomOk : public PacketHandler {
 public:
  DarezIntoRoomOk() { pkNumber = static_cast<std::int32_t>(COMMON_PK::R_97_INTOROOMOK); }
  void Func() override;
};

class DarezCurrentSun : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_PK::R_97_CURRENTSUN); }
  void Func() override;
};
