#pragma once
// The vocabulary of betting at the animal dice table: the 21 bet places (a
// single animal is animal × 10, a pair 10 × the smaller + the larger; 70 asks
// the server to repeat the previous round's bets), the chip buttons (22 to 25
// the four chip kinds, 26 the fifth value slot) and the size classes of the
// places, which decide where their chips land.

#include <cstdint>
#include <string>

enum class eADBetPlace : std::int32_t {
  _BET_NONE = 0,
  _BET_ANIMAL_GE = 10,
  _BET_ANIMAL_GE_MUL = 12,
  _BET_ANIMAL_GE_BAK = 13,
  _BET_ANIMAL_GE_HO = 14,
  _BET_ANIMAL_GE_DAK = 15,
  _BET_ANIMAL_GE_SAE = 16,
  _BET_ANIMAL_MUL = 20,
  _BET_ANIMAL_MUL_BAK = 23,
  _BET_ANIMAL_HO_MUL = 24,
  _BET_ANIMAL_MUL_DAK = 25,
  _BET_ANIMAL_SAE_MUL = 26,
  _BET_ANIMAL_BAK = 30,
  _BET_ANIMAL_HO_BAK = 34,
  _BET_ANIMAL_BAK_DAK = 35,
  _BET_ANIMAL_BAK_SAE = 36,
  _BET_ANIMAL_HO = 40,
  _BET_ANIMAL_HO_DAK = 45,
  _BET_ANIMAL_HO_SAE = 46,
  _BET_ANIMAL_DAK = 50,
  _BET_ANIMAL_DAK_SAE = 56,
  _BET_ANIMAL_SAE = 60,
  _BET_MAX = 70,
};

enum class eAD_BUTTONLIST : std::int32_t {
  _BTN_NONE = 21,
  _BTN_BETTING_1 = 22,
  _BTN_BETTING_2 = 23,
  _BTN_BETTING_3 = 24,
  _BTN_BETTING_4 = 25,
  _BTN_BETTING_5 = 26,
  _BTN_MAX = 27,
};

enum class eAD_BettingPlaceSize : std::int32_t {
  BIG_BOARD = 0,
  SMALL_UPLOW_BOARD = 1,
  GAP_VERTICAL_BOARD = 2,
  GAP_HORIZONTAL_BOARD = 3,
  _PLACESIZE_MAX = 4,
};

enum class eAD_AnteSetting : std::int32_t { ANTE_500, ANTE_1K, ANTE_5K, ANTE_10K, ANTE_50K, ANTE_100K };

namespace animaldice {

// The member name of a place ("_BET_ANIMAL_GE_MUL"); empty for a number that names none.
std::string BetPlaceName(eADBetPlace place);
// The registry id of a place's board: its member name, "_" and its number.
std::string BoardId(eADBetPlace place);
// The 21 places that have a board, in their number order.
inline constexpr int kBetPlaceCount = 21;
const eADBetPlace (&AllBetPlaces())[kBetPlaceCount];
// The position of a chip button in the bar's arrays: button − 22.
constexpr int ButtonPosition(eAD_BUTTONLIST b) { return static_cast<int>(b) - 22; }
constexpr bool IsChipKind(eAD_BUTTONLIST b) { return b >= eAD_BUTTONLIST::_BTN_BETTING_1 && b <= eAD_BUTTONLIST::_BTN_BETTING_4; }

}  // namespace animaldice

// One board of the place-size list: its place and its size class.
struct BetPlaceSizeDataStore {
  eADBetPlace betPlace = eADBetPlace::_BET_NONE;
  eAD_BettingPlaceSize bettingPlaceSize = eAD_BettingPlaceSize::BIG_BOARD;
};

// The picture of a chip lying on the table, by chip value.
struct ADBetButtonDataStore {
  std::int64_t buttonMoney = 0;
  std::string chipButtonSprite;
};

// The picture of a chip button, by chip value.
struct ADSmallChipDataStore {
  std::int64_t buttonMoney = 0;
  std::string smallChipSprite;
};

struct BetSpawnInfo {
  eADBetPlace betPlace = eADBetPlace::_BET_NONE;
  eAD_BUTTONLIST chipKind = eAD_BUTTONLIST::_BTN_NONE;
  std::int32_t bettingCount = 0;
  std::int32_t winUserIndex = -1;
};
