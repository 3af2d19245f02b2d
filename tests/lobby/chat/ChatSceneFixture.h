#pragma once
// The scene "Main" with the chat, emoticon and quest panels wired as the app
// wires them, logged in as the player "me".

#include <memory>

#include "core/cGlobalInfos.h"
#include "lobby/chat/LobbyChatWiring.h"
#include "tests/lobby/main/MainSceneFixture.h"
#include "wire/lobby/ProfileMessages.h"

namespace lobbytest {

class ChatSceneTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    LobbyChatWiring::Install();
    LogInToMain();
    auto me = std::make_shared<R_00_REF_MAINMYINFO01>();
    me->szNICK = "me";
    cGlobalInfos::SetMainMyInfo(me);
  }
  void TearDown() override {
    LobbyChatWiring::Uninstall();
    cGlobalInfos::SetMainMyInfo(nullptr);
    MainSceneTest::TearDown();
  }
};

}  // namespace lobbytest
