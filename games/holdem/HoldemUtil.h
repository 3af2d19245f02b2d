#pragma once
// Helpers the whole Hold'em table shares: the rank names, whether the player
// sits at this table, whether auto play is on, the voice keys, and the
// broadcast of one call to every part that implements a table interface.
//
// The broadcast runs over a registry rather than a scene search: each
// implementer enters it when it is constructed and leaves it when it is
// destroyed, so parts on inactive objects (pooled seat views, hidden panels)
// are reached too, in the order they were created.

#include <algorithm>
#include <string>
#include <vector>

#include "games/holdem/HoldemMessages.h"

namespace Holdem_UGUI {

// The registry of the live implementers of interface T, in creation order.
template <class T>
class HoldemImplementers {
 public:
  static std::vector<T*>& List() {
    static std::vector<T*> list;
    return list;
  }
  static void Add(T* t) { List().push_back(t); }
  static void Remove(T* t) {
    auto& l = List();
    l.erase(std::remove(l.begin(), l.end(), t), l.end());
  }
};

// Parts reset at the end of every hand.
class IHoldemGameClear {
 public:
  IHoldemGameClear() { HoldemImplementers<IHoldemGameClear>::Add(this); }
  IHoldemGameClear(const IHoldemGameClear&) = delete;
  IHoldemGameClear& operator=(const IHoldemGameClear&) = delete;
  virtual ~IHoldemGameClear() { HoldemImplementers<IHoldemGameClear>::Remove(this); }
  virtual void GameClear() = 0;
  static void Send(IHoldemGameClear* t) { t->GameClear(); }
};

// Parts that look different to a spectator.
class IHoldemSpectator {
 public:
  IHoldemSpectator() { HoldemImplementers<IHoldemSpectator>::Add(this); }
  IHoldemSpectator(const IHoldemSpectator&) = delete;
  IHoldemSpectator& operator=(const IHoldemSpectator&) = delete;
  virtual ~IHoldemSpectator() { HoldemImplementers<IHoldemSpectator>::Remove(this); }
  virtual void SetSpectator(bool isSpectator) = 0;
  static void Send(IHoldemSpectator* t, bool isSpectator) { t->SetSpectator(isSpectator); }
};

class HoldemUtil {
 public:
  // The fixed English name of a rank; anything outside 1 to 9 is "High Card".
  static std::string ToJokboString(EJokbo jokbo);
  static std::string ToJokboString(int jokbo) { return ToJokboString(static_cast<EJokbo>(jokbo)); }
  // The seat view at screen position 0 exists and is the own player's.
  static bool IsIPlayGame();
  // Auto play is on: the auto-play start panel "AutoSet" is not active.
  static bool IsAuto();
  // Calls the interface's operation on every implementer, active or not, in
  // creation order. A part destroyed by an earlier call is not called.
  template <class T, class... A>
  static void SendToInterface(A... args) {
    const std::vector<T*> all = HoldemImplementers<T>::List();
    for (T* t : all) {
      const auto& live = HoldemImplementers<T>::List();
      if (std::find(live.begin(), live.end(), t) != live.end()) T::Send(t, args...);
    }
  }
  static std::string ConvertRoomIdxToPlayerPositionID(int) { return {}; }
  // The table's voice key: "VS_" + EN or IN by the language setting + "_" +
  // M or W by the voice's sex + "_" + key.
  static std::string VoiceKey(const std::string& key, bool isMale);
};

}  // namespace Holdem_UGUI
