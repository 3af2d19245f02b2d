#pragma once
// The banned-word filter for player-written text.

#include <string>
#include <vector>

#include "core/MonoSingleton.h"

class Slang : public MonoSingleton<Slang> {
 public:
  // Text assets: one word per line.
  std::string SlangDataBase;
  std::string SlangWhiteList;
  std::string filterCharacter = "O";
  std::vector<std::string> slangList;
  std::vector<std::string> whiteList;
  bool isOverride = false;

  // Reads both lists; with isOverride this object replaces a cached instance.
  void Awake() override;

  // Every banned word masked by the filter character repeated to its length;
  // allowed words of the message shield the banned words inside them.
  static std::string Filter(const std::string& msg);
  // The first banned word found (without regard to case) wrapped in red
  // colour tags; a message already holding "<color=#ff0000>" is unchanged.
  static std::string ColorFilter(const std::string& msg);
  // Whether a banned word occurs in the message (case-sensitive).
  static bool isSlang(const std::string& msg);
  static void SetUpForTest(std::vector<std::string> slang, std::vector<std::string> white);

  // The text split at every line feed, each part trimmed; empty parts kept.
  static std::vector<std::string> SplitLines(const std::string& text);

  static void ResetForTests() {
    MonoSingleton<Slang>::ResetForTests();
    override_.reset();
  }

 private:
  static Slang* Current();
  static inline platform::Ref<Slang> override_;
};
