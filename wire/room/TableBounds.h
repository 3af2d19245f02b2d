#pragma once
// What any room's table can hold, for the readers' caps (wire::ListAtMost): a
// list longer than these is refused as a malformed body. The games' own caps
// (hands, places, their chairs) sit in their message headers.

#include <cstdint>

// The framework names 13 seats, "Player0" to "Player12"; a chair list holds at
// most that many. A list of players may hold them and as many entries again
// naming no chair (a player who left or watches), which the tables skip.
inline constexpr std::int32_t kRoomChairs = 13;
inline constexpr std::int32_t kRoomPlayers = 2 * kRoomChairs;

// A button's nINDEX is one byte: a table has at most 256 buttons.
inline constexpr std::int32_t kRoomButtons = 256;

// A time's nINDEX key is one byte: a longer list of times repeats keys, and
// only the first record of a key is ever used.
inline constexpr std::int32_t kTimeKeys = 256;
