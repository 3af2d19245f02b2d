#pragma once
// Builds the chat of a game's lobby into the lobby view: the chat strip with
// its short log and buttons, the player's own balloon and emoticon anchor, and
// the chat popup with the chat side and the emoticon panel.

#include <cstddef>

class LobbyChatPanel;

namespace platform {
class GameObject;
}

struct LobbyChatView {
  // Frame-by-frame emoticon sets (indices 0 to 11) and skeletal ones (from 12).
  static constexpr int kFrameSets = 12;
  static constexpr int kSkeletalSets = 8;
  static constexpr int kFramesPerSet = 4;
  static constexpr const char* kSkeleton = "LobbyEmoticon";

  static void Build(platform::GameObject* lobby);
  // The lobby chat's panel for a mini-game popup, as `parent`'s child "Chat"
  // filling it: the log's newest lines that fit (at most `lines`) over the
  // line input and its send button, `topInset` clear above the log for what
  // the popup puts there (the popup draws the panel's back).
  static LobbyChatPanel* BuildPanel(platform::GameObject* parent, std::size_t lines, float topInset = 6);
};
