#pragma once
// The Hold'em room handlers: each takes one message by number, changes what
// the table shows and queues the hand's animations on the action player.
// The seat handlers are in HoldemSeating.h and HoldemPlayer.h; the re-entry
// snapshot is in HoldemReentry.h.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "dispatch/PacketHandler.h"
#include "games/holdem/HoldemMessages.h"
#include "table/CommonHandlers.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdPk.h"

namespace Holdem_UGUI {

// A handler of one family-38 message.
template <HOLDEM_PK Number>
class HoldemHandler : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(Number); }
};

// A handler that reads its message and does nothing more.
template <class M>
class HoldemReadOnly : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(M::kId); }
  void Func() override;
};

// The dealer of a new hand. Whether one was seen since the table scene
// started gates the community cards.
class Holdem_CurrentSun : public FixedHandler<COMMON_ID_PK::R_ID_CURRENTSUN> {
 public:
  bool bIsSunReceived = false;

  void Awake() override;
  void Func() override;
  void Handle(const stUSER_BASE& dealer);
  // The flag of the table scene's handler; false without one.
  static bool SunReceived();
};

// Not placed in the scene: the framework's auto-set handler takes 117, so
// that the server's switch reaches every auto-play part of the table.
class Holdem_AutoSet : public HoldemReadOnly<R_ID_AUTOSET> {};
class Holdem_CheckOk : public HoldemReadOnly<R_ID_CHECKOK> {};
class Holdem_SITERR : public HoldemReadOnly<R_38_SITERR> {};
class Holdem_STANDUPBOOKING : public HoldemReadOnly<R_38_STANDUPBOOKING> {};
class Holdem_STANDUPERR : public HoldemReadOnly<R_38_STANDUPERR> {};
class Holdem_CardAdd : public HoldemReadOnly<R_38_CARDADD> {};
class Holdem_MOVEOK : public HoldemReadOnly<R_38_MOVEOK> {};

class Holdem_BuyInInfo : public HoldemHandler<HOLDEM_PK::R_38_BUYININFO> {
 public:
  void Func() override;
};

class Holdem_BUYIN : public HoldemHandler<HOLDEM_PK::R_38_BUYIN> {
 public:
  void Func() override;
  static void Handle(const R_38_BUYIN& pk);
};

class Holdem_BETBUTTON : public HoldemHandler<HOLDEM_PK::R_38_BETBUTTON> {
 public:
  void Func() override;
  static void Handle(const R_38_BETBUTTON& pk);
};

class Holdem_BLINDBET : public HoldemHandler<HOLDEM_PK::R_38_BLINDBET> {
 public:
  void Func() override;
};

class Holdem_DIVIDE : public HoldemHandler<HOLDEM_PK::R_38_DIVIDE> {
 public:
  void Func() override;
  static void Handle(std::shared_ptr<R_38_DIVIDE> pk);
  // Fast-forwards the deal.
  void CancelDivide();
  // Debug aid: lays the table out for userMax chairs, seated at chair 0.
  void TestDivide(int userCount, int userMax);
};

class Holdem_CURRENTTURN : public HoldemHandler<HOLDEM_PK::R_38_CURRENTTURN> {
 public:
  // The nick of the player whose turn was announced last.
  static inline std::string st_CurrentTurnId;
  void Func() override;
  static void Handle(const R_38_CURRENTTURN& pk);
};

class Holdem_BET_BOOKING : public HoldemHandler<HOLDEM_PK::R_38_BET_BOOKING> {
 public:
  void Func() override;
  // The booking mark a booking shows: 0 fold, 1 check or call, 2 raise or any
  // call, -1 none.
  static int MarkOf(const R_38_BET_BOOKING& pk);
};

class Holdem_BETTING : public HoldemHandler<HOLDEM_PK::R_38_BETTING> {
 public:
  void Func() override;
  static void Handle(std::shared_ptr<R_38_BETTING> pk);
  // The voice of a bet, or empty for none.
  static std::string VoiceOf(const R_38_BETTING& pk);
};

class Holdem_CardOpen : public HoldemHandler<HOLDEM_PK::R_38_CARDOPEN> {
 public:
  void Func() override;
};

class Holdem_RESULTANI : public HoldemHandler<HOLDEM_PK::R_38_RESULTANI> {
 public:
  std::map<EJokbo, std::string> m_EJokboToString;
  std::map<int, std::string> m_topToString;

  void Start() override;
  void Func() override;
  void Handle(const R_38_RESULTANI& pk);
};

class Holdem_GIVEUP : public HoldemHandler<HOLDEM_PK::R_38_GIVEUP> {
 public:
  void Func() override;
  static void Handle(const R_38_GIVEUP& pk);
};

class Holdem_AUTOINFO : public HoldemHandler<HOLDEM_PK::R_38_AUTOINFO> {
 public:
  void Func() override;
};

class Holdem_ComCardOpen : public HoldemHandler<HOLDEM_PK::R_38_COMCARDOPEN> {
 public:
  void Func() override;
  static void Handle(const R_38_COMCARDOPEN& pk);
};

class Holdem_JokboNotice : public HoldemHandler<HOLDEM_PK::R_38_JOKBONOTICE> {
 public:
  void Func() override;
  static void Handle(const R_38_JOKBONOTICE& pk);
};

class Holdem_StartPlayer : public HoldemHandler<HOLDEM_PK::R_38_STARTPLAYER> {
 public:
  void Func() override;
};

class Holdem_2CardOpen : public HoldemHandler<HOLDEM_PK::R_38_2CARDOPEN> {
 public:
  void Func() override;
  static void Handle(const R_38_2CARDOPEN& pk);
};

// The light blue of the cards that make a hand.
platform::Color HoldemHighlightColor();

// Every handler of this file, on the game's handler object.
void AddHoldemHandlers(platform::GameObject* on);

}  // namespace Holdem_UGUI
