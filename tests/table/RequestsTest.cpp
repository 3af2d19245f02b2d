/*
 * Checks what the room server receives when the table sends requests, directly through
 * Common_SendPk or by way of a chat macro. A test sends, waits until the expected number of
 * requests has arrived, then decodes each record into its message struct and compares fields.
 * Client state that a request draws on is put in place before the call.
 */
#include <gtest/gtest.h>

#include "platform/ui/InputField.h"
#include "table/Common_SendPk.h"
#include "table/TableWidgets.h"
#include "tests/support/SampleHandOver.h"
#include "tests/table/TableFixture.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/room/CommonIdMessages.h"

namespace {

using namespace tabletest;

class RequestsTest : public RoomPeerTest {};

TEST_F(RequestsTest, RequestsCarryTheirFieldsAndConsecutiveSequenceNumbers) {
  Common_SendPk::Req_ID_REQ_CHAT("me", "[hi] there");
  Common_SendPk::Req_ID_REQ_CHAT("me", "plain");
  Common_SendPk::Req_ID_REQ_AUTOSET(true);
  Common_SendPk::Req_ID_REQ_AUTOSET(false);
  Common_SendPk::Req_ID_REQ_RECEIVEGIFT(stINT64::FromInt64(300000001));
  Common_SendPk::Req_ID_REQ_USERINFO("bob");
  ASSERT_TRUE(WaitRequests(6));
  const auto sent = Requests();

  const auto chat = Read<S_ID_REQ_CHAT>(sent[0]);
  EXPECT_EQ(sent[0].id, 13);
  EXPECT_EQ(chat.szREQID, "me");
  // Square brackets in a chat text go out as curly ones, while a text without brackets is sent
  // unchanged.
  EXPECT_EQ(chat.szMSG, "{hi} there");
  EXPECT_EQ(Read<S_ID_REQ_CHAT>(sent[1]).szMSG, "plain");
  // Pinned as the server reads it: auto play on sends 0.
  EXPECT_EQ(Read<S_ID_REQ_AUTOSET>(sent[2]).nAUTOSTATE, 0);
  EXPECT_EQ(Read<S_ID_REQ_AUTOSET>(sent[3]).nAUTOSTATE, 1);
  EXPECT_EQ(Read<S_ID_REQ_RECEIVEGIFT>(sent[4]).stGIFTIDX.ToInt64(), 300000001);
  EXPECT_EQ(sent[5].id, 9);
  EXPECT_EQ(Read<S_ID_REQ_USERINFO>(sent[5]).szID, "bob");
  // Every record is read as a chat request just to reach nIDX, which relies on that field lying at
  // the same place in all requests. Only the step of 1 between neighbours is checked, so the first
  // number may be anything.
  for (std::size_t i = 1; i < sent.size(); ++i)
    EXPECT_EQ(Read<S_ID_REQ_CHAT>(sent[i]).nIDX, Read<S_ID_REQ_CHAT>(sent[i - 1]).nIDX + 1) << i;
}

TEST_F(RequestsTest, ConnectInfoComesFromTheClientStateAndTheHandOverRecord) {
  // The request takes no arguments, so the login strings and the hand-over record must be set
  // before it is sent.
  cGlobalInfos::_g_strLoginID = "player7";
  cGlobalInfos::_g_strLoginPassword = "session-key";
  cGlobalInfos::_g_pacGameChannel = testsupport::SampleHandOver();
  Common_SendPk::Req_ID_CONNECT_INFO();
  ASSERT_TRUE(WaitRequests(1));
  const auto info = Read<S_ID_CONNECT_INFO>(Requests()[0]);
  EXPECT_EQ(info.szGAMECODE, "36");
  EXPECT_EQ(info.szID, "player7");
  EXPECT_EQ(info.szPWD, "session-key");
  EXPECT_EQ(info.nCHANNELNO, 4);
  EXPECT_EQ(info.nMAKE, 1);
  EXPECT_EQ(info.stUSER_ANTE.nHI, 6);
  EXPECT_EQ(info.stUSER_ANTE.nLO, 7);
  EXPECT_EQ(info.nUSER_OPT, 8);
  EXPECT_EQ(info.nUSER_PLAYCNT, 9);
  EXPECT_EQ(info.stINFO.nROOMNO, 77);
  EXPECT_EQ(info.stINFO.nRULE1, 3);
  EXPECT_EQ(info.stINFO.stMIN_BETMONEY.nLO, 2);
  EXPECT_EQ(info.stINFO.nMAXUSER, 5);
  EXPECT_EQ(info.stINFO.szPWD, "") << "the room-making record keeps its other fields";
}

TEST_F(RequestsTest, ARequestWhileTheRoomConnectionIsDownIsDropped) {
  SubGameSocket::End();
  Common_SendPk::Req_ID_REQ_SENDTO_TIP();
  // The frames give a request time to go out, so that the empty list means it was dropped and not
  // merely still on its way.
  Frames(2);
  EXPECT_TRUE(Requests().empty());
}

class MacroTest : public RoomPeerTest {
 protected:
  void SetUp() override {
    RoomPeerTest::SetUp();
    // Only the first macro has a stored text, which is why input 1 starts out empty in the test.
    Config::setString(CONFIGIDX::MACROCHAT_01, "good luck");
    platform::BuildScope scope;
    auto* go = platform::GameObject::Create("Macros");
    macro = go->AddComponent<GameMacro>();
    // The three inputs are children of the macro's object and must exist before SEt() runs, as
    // nothing here assigns them to inputField.
    for (int i = 0; i < 3; ++i)
      platform::GameObject::Create("Input" + std::to_string(i), go)->AddComponent<platform::InputField>();
    macro->SEt();
  }
  GameMacro* macro = nullptr;
};

TEST_F(MacroTest, MacrosShowTheirSettingsAreStoredForBothLanguagesAndSendTheText) {
  int tabs = 0;
  TableLinks::OpenChatTab = [&] { ++tabs; };
  Frames(1);
  EXPECT_EQ(macro->inputField[0]->text(), "good luck");
  EXPECT_EQ(macro->inputField[1]->text(), "");

  macro->OnMacroEnter(1);  // empty: nothing
  EXPECT_EQ(tabs, 0);

  macro->inputField[1]->SetTextWithoutNotify("[gg]");
  // Setting the text without notification fires no edit event, so OnEdit is called by hand. It
  // stores the text as typed, under both language keys; the brackets become curly only when the
  // macro is sent.
  macro->OnEdit(1);
  EXPECT_EQ(Config::getString(CONFIGIDX::MACROCHAT_02), "[gg]");
  EXPECT_EQ(Config::getString(CONFIGIDX::MACROCHAT_ENG_02), "[gg]");
  macro->OnMacroEnter(1);
  EXPECT_EQ(tabs, 1);
  ASSERT_TRUE(WaitRequests(1));
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u) << "the empty macro sent nothing";
  EXPECT_EQ(Read<S_ID_REQ_CHAT>(sent[0]).szREQID, "me");
  EXPECT_EQ(Read<S_ID_REQ_CHAT>(sent[0]).szMSG, "{gg}");
}

}  // namespace
