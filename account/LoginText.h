#pragma once
// Small shared steps of the login kinds: server texts in two languages, the
// "|"-joined reply fields, the account-block popup and the hand-over.

#include <string>
#include <vector>

struct LoginText {
  // Every backslash followed by n becomes a line break.
  static std::string LineBreaks(std::string text);
  // The member values of a JSON object as texts, in order; none for any
  // other text.
  static std::vector<std::string> Values(const std::string& json);
  // The Indonesian text when the LANGUAGE setting is not 0, else the English one.
  static std::string Pick(const std::string& english, const std::string& indonesian);
};

// The popup "UserAccountBlock" with the server's message.
void OpenAccountBlock(const std::string& message);
// Asks the connection info for the account and connects the main server.
void HandOverToMainServer(const std::string& loginId);
