/*
 * Picks the first refusal that applies to a password, testing digits, then length, then ante.
 */
#include "wire/lobby/RoomListMessages.h"

#include <algorithm>

std::string_view CreateRoomPasswordRefusal(std::string_view szPWD, bool anteAllowsPassword) {
  if (szPWD.empty()) return {};
  // Digits come before length, so "12a" gets the description key, not the short-password one.
  if (!std::all_of(szPWD.begin(), szPWD.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return "T_CREATE_PRIVATE_ROOM_DESC";
  if (szPWD.size() > 4) return "T_CREATE_PRIVATE_ROOM_LONG_PASSWORD_FAIL";
  if (szPWD.size() < 4) return "T_CREATE_PRIVATE_ROOM_SHORT_PASSWORD_FAIL";
  if (!anteAllowsPassword) return "T_CREATE_PRIVATE_ROOM_ANTE_CUT_FAIL";
  return {};
}
