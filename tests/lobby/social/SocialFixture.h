#pragma once
// The lobby's social popups over the scene "Main" with a loopback main peer:
// the popups registered, both string tables with the keys the tests read,
// and the player logged in.

#include <functional>
#include <memory>
#include <vector>

#include "lobby/social/SocialLinks.h"
#include "lobby/social/SocialWiring.h"
#include "shell/text/StringTableFiles.h"
#include "shell/text/StringTables.h"
#include "tests/lobby/main/MainSceneFixture.h"
#include "lobby/social/PanelUserInfo.h"

namespace lobbytest {

class SocialPanelTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    StringTableManager::ResetForTests();
    {
      platform::BuildScope scope;
      // The shipped tables, both languages (the scene load picks the stored
      // one, Indonesian by default), under a text of the empty gift list that names "Gold" twice, so
      // that the point tab's guide shows every one replaced.
      std::vector<StringDataRef> both;
      for (const char* name : {"Strings_English", "Strings_India"}) {
        auto table = std::make_shared<StringData>();
        table->name = name;
        table->list = {{"M_NO_LIST_GIFT", "No Gold gifts. Gold gifts come here."}};
        table->OnAfterDeserialize();
        both.push_back(table);
      }
      for (StringDataRef& shipped : StringTableFiles::LoadDefaultTables()) both.push_back(std::move(shipped));
      auto* tables = platform::GameObject::Create("StringTableManager")->AddComponent<StringTableManager>();
      tables->m_strDatas = both;
      platform::DontDestroyOnLoad(tables->gameObject());
      tablesRef = tables;
    }
    tablesRef->ChangeLanguage(ELANGUAGE::ENGLISH);
    SocialWiring::Install();
    SocialLinks::ResetForTests();
    LogInToMain();
    pm = PopupManager::Instance();
  }
  void TearDown() override {
    SocialLinks::ResetForTests();
    MainSceneTest::TearDown();
    StringTableManager::ResetForTests();
  }
  static R_00_SHOW_USERINFO_FRAME02 Profile(int isMe) {
    R_00_SHOW_USERINFO_FRAME02 m;
    m.nISME = isMe;
    m.szNICK = isMe ? "me" : "other<b>";
    m.szSTATUSMSG = "hello";
    m.nLIKECOUNT = 1234;
    m.stGAMEMONEY.nLO = 1'234'567;
    m.stUSERLEVEL.nCURLEVEL = 12;
    m.stUSERLEVEL.nCURLEVELPER = 50;
    m.nBTN_PHOTOCHANGE = 1;
    return m;
  }
  PanelUserInfo* Open(const R_00_SHOW_USERINFO_FRAME02& m) {
    Push(m);
    FramesUntil([this] { return pm->IsOpen("UserInfo"); }, 60);
    platform::GameObject* popup = pm->FindPopup("UserInfo");
    return popup ? popup->GetComponent<PanelUserInfo>() : nullptr;
  }
  // Frames until pred holds (at most 2 s); whether it holds.
  static bool Until(const std::function<bool()>& pred) {
    FramesUntil(pred, 120);
    return pred();
  }
  PopupManager* pm = nullptr;
  platform::Ref<StringTableManager> tablesRef;
};

}  // namespace lobbytest
