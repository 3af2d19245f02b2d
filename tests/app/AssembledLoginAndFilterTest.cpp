// The login scene's message box and the word filter as the assembled client
// builds them: the client started as app/main.cpp starts it, taps through the
// platform's input, and the main server's messages through its dispatcher.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/lib/ScriptedPlayer.h"
#include "core/Slang.h"
#include "lobby/chat/LobbyChat.h"
#include "lobby/social/PanelUserInfo.h"
#include "platform/engine/Log.h"
#include "shell/message/MessageBoxes.h"
#include "tests/app/AssembledClientFixture.h"
#include "wire/lobby/FriendMessages.h"
#include "wire/lobby/LobbyChatMessages.h"

namespace {

using assembled::AssembledClient;
using assembled::BodyOf;

// Plays scenario steps until they end; the failure, or empty.
std::string Play(AssembledClient& t, const char* steps) {
  app::ScriptedPlayer player;
  player.Load("steps", platform::Json::parse(steps));
  std::vector<std::string> lines;
  player.Begin([&](const std::string& line) { lines.push_back(line); });
  for (int i = 0; i < 1200 && !player.finished(); ++i) {
    platform::Engine::Step(1.0 / 60);
    player.AfterFrame(1.0 / 60);
  }
  (void)t;
  return player.finished() ? player.failure() : "not finished";
}

// A login box takes the tap on its button: its dim layer lies under it, not
// over it, whether the box was hidden when the scene was put together or not.
TEST_F(AssembledClient, TheLoginMessageBoxTakesTheTapOnItsButtonAboveItsDimLayer) {
  StartClient();
  auto* box = platform::FindObjectOfType<LoginMessage>(true);
  ASSERT_NE(box, nullptr);
  for (bool isOk : {true, false}) {
    SCOPED_TRACE(isOk ? "ok box" : "yes/no box");
    int answered = 0;
    box->Show("", "a question", isOk, [&] { ++answered; }, nullptr);
    const std::string failure =
        Play(*this, isOk ? R"([{"tap": "LoginCanvas/LoginMessage/ButtonOk"}, {"wait": 0.2}])"
                         : R"([{"tap": "LoginCanvas/LoginMessage/ButtonYes"}, {"wait": 0.2}])");
    EXPECT_EQ(failure, "");
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(box->gameObject()->activeSelf());
  }
}

// The first scene makes the word filter with the shipped lists; it outlives
// the scene loads and masks a listed word in the lobby chat and in another
// player's status message, and leaves the own status as written.
TEST_F(AssembledClient, TheShippedWordFilterMasksAListedWordInLobbyChatAndAnotherPlayersStatus) {
  StartClient();
  EnterMain();
  if (HasFatalFailure()) return;
  ASSERT_NE(Slang::Instance(), nullptr) << "the first scene makes the filter";
  EXPECT_EQ(Slang::Filter("you idiot"), "you OOOOO");
  EXPECT_EQ(Slang::Filter("Words masked in chat"), "Words masked in chat") << "the list's comment lines are no words";

  R_00_REF_LOBBYCHAT01 chat;
  chat.szNICK = "ann";
  chat.szMESSAGE = "what an idiot";
  Deliver(R_00_REF_LOBBYCHAT01::kId, BodyOf(chat));
  FramesUntil([] {
    auto* lobby = platform::FindObjectOfType<LobbyChat>(true);
    return lobby && !lobby->lines().empty();
  }, 120);
  auto* lobby = platform::FindObjectOfType<LobbyChat>(true);
  ASSERT_NE(lobby, nullptr);
  ASSERT_FALSE(lobby->lines().empty());
  EXPECT_NE(lobby->lines().back().find("what an OOOOO"), std::string::npos) << lobby->lines().back();
  EXPECT_EQ(lobby->lines().back().find("idiot"), std::string::npos) << lobby->lines().back();

  R_00_SHOW_USERINFO_FRAME02 profile;
  profile.szNICK = "ann";
  profile.szSTATUSMSG = "stupid day";
  Deliver(R_00_SHOW_USERINFO_FRAME02::kId, BodyOf(profile));
  FramesUntil([] { return platform::FindObjectOfType<PanelUserInfo>() != nullptr; }, 120);
  auto* panel = platform::FindObjectOfType<PanelUserInfo>();
  ASSERT_NE(panel, nullptr);
  Frames(2);
  ASSERT_NE(panel->lbStatusMsg.get(), nullptr);
  EXPECT_EQ(panel->lbStatusMsg->text, "OOOOOO day");
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty()) << testing::PrintToString(platform::Log::DeveloperErrors());
}

}  // namespace
