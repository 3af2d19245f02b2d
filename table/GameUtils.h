#pragma once
// The room's seat state and the seat-serial to screen-position mapping. A
// screen position is the seat serial seen from the own seat: 0 is always the
// own seat; with two chairs the other seat is position 2; -1 is no seat.
// Positions, not serials, key the seat views, seat anchors and host marks.

#include <cstdint>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "platform/engine/Math.h"

struct stCARD;

class GameUtils {
 public:
  static inline int st_maxPlayer = -1;
  static inline int st_mySerial = -1;
  static inline int st_mySex = -1;
  static inline std::string st_anti;
  static inline std::string st_minLimit;
  static inline float st_globalTweenTime = 0.3f;
  // Per seat serial, the last win (1) or loss (0) a table shows; -1 none.
  static inline std::vector<int> st_playerWinlosecache;

  // The screen position of a seat serial. Before the chair state has set the
  // chair count and the own serial it raises (the handler asking stops).
  static int ConvertSerialToPosition(int serial);
  static int ConvertToRoomIdx(int serial) { return ConvertSerialToPosition(serial); }
  // The screen position of a serial a peer sent; -1, with a logged warning
  // naming the game and what sent it, for a serial outside the room's chairs
  // or one that arrives before the room's seats are known.
  static int PositionOfPeerSerial(int serial, const std::string& what);
  static bool CheckMySerial(int serial) { return serial == st_mySerial; }
  // The player sits at the table rather than watching.
  static bool IsInGame() { return st_mySerial < st_maxPlayer; }
  // Whether the own player's seat change turns the table. Seat 0 is drawn at
  // position 0 both seated and watching, so standing up from serial 0 or
  // sitting down into serial 0 moves nothing; any other change does.
  static bool SeatChangeTurnsTable(int oldSerial, int newSerial, bool isIn) {
    return isIn ? newSerial != 0 : oldSerial != 0;
  }

  // (type - 1) x 13 + number: 1 to 52 for the cards, no range check.
  static int ConvertCardIdx(const stCARD& card);
  static int ConvertCardIdx(int type, int number) { return (type - 1) * 13 + number; }

  static void SetMaxPlayer(int n) { st_maxPlayer = n; }
  static void SetMySerial(int n) { st_mySerial = n; }
  static void SetMySex(int n) { st_mySex = n; }
  static int GetMySex() { return st_mySex; }
  static void SetAnti(const std::string& text) { st_anti = text; }
  static const std::string& GetAnti() { return st_anti; }
  static void SetMinLimit(const std::string& text) { st_minLimit = text; }
  static const std::string& GetMinLimit() { return st_minLimit; }
  // Forgets the chair count and the own serial; the sex stays.
  static void Clear() {
    st_maxPlayer = -1;
    st_mySerial = -1;
  }

  // The world point at the same screen place at depth targetZ, through the
  // main camera (the point itself when there is no camera).
  static platform::Vector3 TransformZPosition(platform::Vector3 point, float targetZ);

  static void ResetForTests();
};

// The seat anchors of one screen position, registered as "Player" + position.
class GameUserPosition : public ResourceItemBase {
 public:
  platform::Ref<platform::Transform> userPos;      // where the seat view sits while shown
  platform::Ref<platform::Transform> hideUserPos;  // where it sits hidden, outside the table

  // The anchors of a position; none when the position has none.
  static GameUserPosition* At(int position);
};

// The host (room owner) mark of one screen position, registered as
// "Player" + position.
class HostUserPosition : public ResourceItemBase {
 public:
  platform::Ref<platform::GameObject> hostSpriteObject;

  static HostUserPosition* At(int position);
  // Hides the marks of positions 0 to 3 and shows the one of position.
  static void SetUpHost(int position);
  // Hides every mark of positions 0 to last.
  static void HideAll(int last);
  static void ClearHost(int position);
  static void SetButtonAsButtonSet(int) {}

  void Show(bool show);
};

// What pops a seat view.
struct GamePlayerInitData {
  std::string nick;
  int serial = -1;
  std::int64_t have = 0;
  std::int64_t gab = 0;
  std::string phoroURL;
  int roomIdx = -1;
  bool exit = false;
  bool isMale = true;
  int vip = 0;
};
