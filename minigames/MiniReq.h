#pragma once
// The requests both mini-games share: open and close a game, a mini chat line
// and the player's bet-result history. Main thread only.

#include <string>

struct MiniReq {
  // Shows the loading blocker (spinner after a second, gone by itself after
  // 10 s), then asks the server for the game; its info message opens the popup.
  static void Open(const std::string& gameCode);
  // The popup of the game has closed.
  static void Close(const std::string& gameCode);
  static void SendChat(const std::string& gameCode, const std::string& message);
  static void BetResultHistory(const std::string& gameCode);
};
