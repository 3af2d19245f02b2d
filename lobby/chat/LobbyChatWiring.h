#pragma once
// Connects the dispatcher's chat, emoticon and lobby-entry handlers to the
// lobby's chat, emoticon panel, quests, events, ranking and tutorial.

struct LobbyChatWiring {
  static void Install();
  static void Uninstall();
};
