#pragma once
// The arguments of the message popups: the read popup's sender and shown text,
// and the write popup's recipient with the unblock flag sent along.

#include <cstdint>
#include <string>

struct MessageReadInfo {
  std::string nick;
  std::string msg;
};

struct WriteMessageInfo {
  std::string nick;
  std::int32_t nBlock = 0;  // 1: the recipient is on my block list
};
