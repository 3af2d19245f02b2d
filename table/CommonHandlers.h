#pragma once
// The room-common message handlers every table scene shares. Each reports its
// number and reads its message from the room body holder; handlers with a
// `key` take their number from it when they wake (a scene may set another).
// A game that needs another reaction places its own handler for that number
// instead. AddCommonHandlers (TableScene.h) puts the whole set in a scene.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "dispatch/PacketHandler.h"
#include "platform/engine/Routine.h"
#include "table/TableWidgets.h"
#include "wire/room/CommonIdPk.h"

struct R_ID_MESSAGE;
struct R_ID_GAMEMESSAGE;
struct R_ID_SENDTO_TIP;
struct R_99_CR_EXE_SENDMESSAGE_TEXT01;

// A handler of one fixed number.
template <COMMON_ID_PK Number>
class FixedHandler : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(Number); }
};

// A handler whose number is its scene-set key.
template <COMMON_ID_PK Default>
class KeyedHandler : public PacketHandler {
 public:
  COMMON_ID_PK key = Default;
  void Awake() override { pkNumber = static_cast<std::int32_t>(key); }
};

class Common_Disconnect : public KeyedHandler<COMMON_ID_PK::S_ID_DISCONNECTED> {
 public:
  void Func() override;
};

class Common_MessageBox : public KeyedHandler<COMMON_ID_PK::R_ID_MESSAGE> {
 public:
  void Func() override;
  void Handle(const R_ID_MESSAGE& pk);
};

class Common_UserInfo : public FixedHandler<COMMON_ID_PK::R_ID_USERINFO> {
 public:
  void Func() override;
};

class Common_SystemMsg : public FixedHandler<COMMON_ID_PK::R_ID_CHATSTATE> {
 public:
  void Func() override;
};

class Common_LevelUp : public FixedHandler<COMMON_ID_PK::R_ID_LEVELUP> {
 public:
  void Func() override;
  void LevelUpTest(int position);
};

class Common_SessionID : public FixedHandler<COMMON_ID_PK::R_ID_SESSIONID> {
 public:
  void Func() override;
};

class Common_LevelGage : public FixedHandler<COMMON_ID_PK::R_ID_LEVELGAGE> {
 public:
  void Func() override;
};

class Common_OtherPlayerLeft : public FixedHandler<COMMON_ID_PK::R_ID_OTHERPLAYERLEFT> {
 public:
  bool openShop = false;
  bool isReturnPlayerItem = false;
  void Func() override;
};

class Common_Exit : public KeyedHandler<COMMON_ID_PK::R_ID_EXIT> {
 public:
  void Func() override;
};

class Common_Booking : public FixedHandler<COMMON_ID_PK::R_ID_EXITBOOKING> {
 public:
  void Func() override;
};

class Common_Tip : public FixedHandler<COMMON_ID_PK::R_ID_SENDTO_TIP> {
 public:
  float tipDownOffset = -2;
  bool otherPlayerSound = true;
  void Func() override;

 private:
  platform::Routine TipRoutine(platform::Vector3 from, std::int64_t amount, float seconds, bool mine);
};

class Common_GameMessage : public FixedHandler<COMMON_ID_PK::R_ID_GAMEMESSAGE> {
 public:
  void Func() override;
  void Handle(const R_ID_GAMEMESSAGE& pk);
};

class Common_ButtonSet : public FixedHandler<COMMON_ID_PK::R_ID_BUTTONSET> {
 public:
  static inline platform::Ref<Common_ButtonSet> st_instance;

  std::vector<ButtonSetInfo> buttonList;
  std::map<int, int> _buttonStateDictionary;
  std::map<int, platform::Ref<platform::Button>> _buttonDictionary;
  std::function<void()> callBackAfterFlagSet;

  bool bIsButtonSetReceived() const { return received_; }
  void SetButtonSetReceived(bool value);

  // The last state received for a button index; -1 when none was.
  static int GetButtonState(int index);
  static void ShowButtonState(int) {}

  void Awake() override;
  void Start() override;
  void Func() override;

 private:
  bool received_ = false;
};

class Common_CurrentSun : public FixedHandler<COMMON_ID_PK::R_ID_CURRENTSUN> {
 public:
  void Func() override;
};

class Common_AutoSet : public FixedHandler<COMMON_ID_PK::R_ID_AUTOSET> {
 public:
  // The last auto-play state the server reported; cleared on every room entry.
  static inline bool isAuto = false;
  void Func() override;
};

class Common_AFK : public FixedHandler<COMMON_ID_PK::R_ID_AFK> {
 public:
  void Func() override;
};

class Common_AddSubMoney : public FixedHandler<COMMON_ID_PK::R_ID_ADD_SUBMONEY> {
 public:
  int boxSortingLayer = 30;
  void Func() override;
};

class Common_Quest : public FixedHandler<COMMON_ID_PK::R_ID_RECLIST_QUEST> {
 public:
  void Func() override;
};

class Common_Gift : public FixedHandler<COMMON_ID_PK::R_ID_RECLIST_GIFT> {
 public:
  void Func() override;
};

class Common_SubMoney : public FixedHandler<COMMON_ID_PK::R_ID_SUBMONEY> {
 public:
  void Func() override;
};

class Common_TimeBonusBox : public FixedHandler<COMMON_ID_PK::R_ID_TIMEBONUS_BOX> {
 public:
  void Func() override;
};

class Common_RewardCount : public FixedHandler<COMMON_ID_PK::R_ID_REWORD_COUNT> {
 public:
  void Func() override;
};

class Common_GameEventList : public KeyedHandler<COMMON_ID_PK::R_ID_GAME_EVENT_LIST> {
 public:
  void Func() override {}
};

class Common_Host : public FixedHandler<COMMON_ID_PK::R_ID_HOST> {
 public:
  void Func() override;
  void TestHost(int position);
};

// Family 97, id 401: nothing is read.
class Common_InGameUser : public PacketHandler {
 public:
  static constexpr std::int32_t kNumber = 970401;
  std::int32_t GetNumber() override { return kNumber; }
  void Func() override {}
};

// The channel server's notice (family 99, id 18).
class Common_InfoMsg : public PacketHandler {
 public:
  static constexpr std::int32_t kNumber = 990018;
  std::int32_t GetNumber() override { return kNumber; }
  void Func() override;
  void Handle(const R_99_CR_EXE_SENDMESSAGE_TEXT01& pk);
};
