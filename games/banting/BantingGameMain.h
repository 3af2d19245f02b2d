#pragma once
// The shared state of the Capsa Banting table (scene "Game41"): the last step
// seen, the server's animation times, the first-player marks, the seats taking
// part and the special-registration flag. One lives with the table scene.

#include <algorithm>
#include <vector>

#include "core/MonoSingleton.h"
#include "games/banting/BantingMessages.h"
#include "platform/engine/Object.h"
#include "table/TimingTable.h"
#include "wire/SharedRecords.h"

class BantingPlayerPos;

class BantingGameMain : public MonoSingleton<BantingGameMain> {
 public:
  // The last step the table has seen: written by the step list's actions and
  // by every family 41 handler whose message carries nSTEP.
  Banting::E_GAMESTEP step = Banting::E_GAMESTEP::IS_STOP;
  // The server's animation times; the first value of a key holds for the
  // whole visit, and a key never received reads as a logged 0.5 s.
  table::TimingTable timeList{"banting", 0.5f, table::TimingTable::OnMissing::Warn};
  // Screen position of the announced first player; -1 until one is.
  int currentSunIndex = -1;
  // The first-player effect has played during this visit (never cleared).
  bool bSunEffectPlayed = false;
  // The seat parts taking part at the table.
  std::vector<platform::Ref<BantingPlayerPos>> activePlayers;
  // A special registration was read since the last stop.
  bool bSpReg = false;

  // The scene's instance, or none outside the table.
  static BantingGameMain* Get() { return Instance(); }

  void AddTime(const stTIME& record) { timeList.AddTime(record); }
  void AddTimes(const std::vector<stTIME>& records) { timeList.AddTimes(records); }
  // Seconds of the first record received for the key.
  float GetTime(Banting::E_TIME key) const { return timeList.GetTime(static_cast<int>(key)); }
  bool HasTime(Banting::E_TIME key) const { return timeList.Has(static_cast<int>(key)); }

  // Adds the seat once; a seat already listed, or none, changes nothing.
  template <class Seat>
  void AddActivePlayer(Seat* seat) {
    if (!seat || IsActivePlayer(seat)) return;
    activePlayers.emplace_back(seat);
  }
  template <class Seat>
  void RemoveActivePlayer(Seat* seat) {
    std::erase_if(activePlayers, [seat](const platform::Ref<BantingPlayerPos>& r) { return !r || r.get() == seat; });
  }
  template <class Seat>
  bool IsActivePlayer(const Seat* seat) const {
    return seat && std::any_of(activePlayers.begin(), activePlayers.end(),
                               [seat](const platform::Ref<BantingPlayerPos>& r) { return r.get() == seat; });
  }

  // The clean-up between hands: the special-registration flag goes.
  void Clear() { bSpReg = false; }

  // The step as a number and as the table's enumeration.
  void SetStep(int s) { step = static_cast<Banting::E_GAMESTEP>(s); }
  int Step() const { return static_cast<int>(step); }
};
