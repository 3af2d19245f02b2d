#pragma once
// The seats of the animal dice table: the seat list (107), arrivals and
// departures (108) and a player's leaving (103) turned into pooled seat views
// at the anchors "Player0".. and into queued arrival, departure and exit
// actions. Other players show photo and VIP frame only: their names, money
// and gains stay hidden. The own money shows apart, in "MyInfo"
// (ADMyInfoTag), and the own nick in "MyID".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "platform/ui/EventSystem.h"
#include "table/GameUtils.h"
#include "table/SeatActions.h"
#include "wire/room/CommonIdPk.h"

namespace platform {
class Text;
}  // namespace platform

class GamePlayer;

namespace animaldice {

// The screen position of a serial a peer names; -1, with a logged warning,
// before the seat list or for a serial with no seat at this table.
int PositionOf(int serial, const char* what);
// The seat view that shows (or last showed) a screen position, active or parked.
GamePlayer* SeatViewAt(int position);
// Whether a seat serial is the own one of the room entry.
bool IsOwnEntrySerial(int serial);

}  // namespace animaldice

// The local player's money display "MyInfo".
class ADMyInfoTag : public ResourceTag {
 public:
  static inline const std::string kHaveList = "MyInfoHaveMoneyTime";
  static constexpr float kHaveSeconds = 0.3f;

  platform::Ref<platform::Text> lbHave;
  platform::Ref<platform::Text> lbGap;
  std::int64_t prevGold = 0;
  std::int64_t prevGap = 0;

  static ADMyInfoTag* Find();

  std::int64_t haveMoney() const { return _haveMoney; }
  // Stores the money and counts lbHave to it over 0.3 s (short money text);
  // a change while the last one still counts completes it first.
  void SetHave(std::int64_t money);
  void StartHaveMoneyGoldTween(std::int64_t money, float) { SetHave(money); }
  std::int64_t gapMoney() const { return _gapMoney; }
  void SetGapMoney(std::int64_t gap) { _gapMoney = gap; }
  void StartGapMoneyGoldTween(std::int64_t gap, float) { SetGapMoney(gap); }
  void TestHaveGapSet() {}
  // Tweens no flow uses: lbHave counted from prevGold as gold text, lbGap
  // from prevGap, each over 0.5 s; the routine stores the money after it.
  platform::Coroutine GoldNumberTween(std::int64_t money, float);
  platform::Coroutine GapNumberTween(std::int64_t money, float);
  platform::Routine GoldTweenRoutine(std::int64_t money, float seconds);
  // (1 - t) x start + t x end in single precision, truncated, kept between start and end.
  static std::int64_t localFunctionLerp(std::int64_t start, std::int64_t end, float t);

 private:
  std::int64_t _haveMoney = 0;
  std::int64_t _gapMoney = 0;
};

// Holding a seat shows its nickname in place of its gap label.
class ADPlayerGapNameSwitch : public platform::Behaviour,
                              public platform::IPointerDownHandler,
                              public platform::IPointerUpHandler {
 public:
  platform::Ref<platform::Text> lbNickname;
  platform::Ref<platform::Text> lbGab;
  bool isName = true;
  bool isRoutining = false;
  void OnPointerDown(platform::PointerEventData&) override;
  void OnPointerUp(platform::PointerEventData&) override;
};

// A player sits down: the seat view fades in at its anchor.
class ADUserIn : public Kelvane::IAction, public SeatArrival {
 public:
  static inline const std::string kMoveList = "USER_IN_CHAIRMOD";
  ADUserIn(int idx, std::string nick, std::int64_t have, std::int64_t gab, std::string url, int serial, bool isMale,
           int vip);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return ""; }
  std::optional<std::string> ID() override { return std::string("UserIn"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_all); }

  TimeContainer::Stack moveTime;
  TimeContainer::StackSum _all;
};

// A player stands up: the seat view fades out and is parked at "ADUserOutPos".
class ADUserOut : public Kelvane::IAction {
 public:
  explicit ADUserOut(int idx);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return ""; }
  std::optional<std::string> ID() override { return std::string("UserOut"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(moveTime); }

  int _idx;
  TimeContainer moveTime;
};

// A player left the room: as a departure, unless that seat is already leaving.
class ADExit : public Kelvane::IAction {
 public:
  explicit ADExit(int idx);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return ""; }
  std::optional<std::string> ID() override { return std::string("Exit"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(_move); }

  int _idx;
  TimeContainer _move;
};

class AD_ChairState : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE); }
  void Func() override;
};

class AD_ChairMod : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD); }
  void Func() override;
  // Designer tools: an arrival (gap 0, no photo, serial 1, male, VIP 0), a
  // seat view lookup, a departure.
  void TestUserIn(int position, const std::string& nick, std::int64_t money, std::int64_t gap);
  GamePlayer* FindUser(int position) { return animaldice::SeatViewAt(position); }
  void UserOut(int position);
};

class AD_OtherPlayerLeft : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_OTHERPLAYERLEFT); }
  void Func() override;
};
