#pragma once
// The lobby scene's handler of the snail messages. It opens the popup "Snail"
// on the game info, routes every other message to the open popup by method
// name, and keeps the lobby snail button and the player's gold in step
// whether or not the popup is open.
#include "core/MonoSingleton.h"

class cSocketProcess;

class SnailPacketHandler : public MonoSingleton<SnailPacketHandler> {
 public:
  // The main-server dispatcher; unset, the one alive when the handler wakes.
  cSocketProcess* target = nullptr;

  void Awake() override;
  // Registers the ten ids; the dispatcher keeps the first handler of an id and
  // the handlers reach whichever handler is alive.
  static void Register(cSocketProcess& dispatcher);

  void _rec_SnailSec();
  void _rec_SnailRaceInfo();
  void _rec_SnailResultMoney();
  void _rec_SnailGameInfo();
  void _rec_SnailHistory();
  void _rec_SnailRank();
  void _rec_SnailBetList();
  void _rec_SnailBet();
  void _rec_SnailBetStart();
  void _rec_SnailOtherBet();
};
