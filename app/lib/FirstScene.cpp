#include "app/lib/FirstScene.h"

#include <string>

#include "account/AccountWiring.h"
#include "account/panels/AccountPanelsWiring.h"
#include "lobby/panels/LobbyPanelsWiring.h"
#include "comm/CommLinks.h"
#include "comm/socket/GameSocket.h"
#include "comm/socket/SubGameSocket.h"
#include "comm/web/AssetBundles.h"
#include "comm/web/ImageCaches.h"
#include "comm/web/cWWWManager.h"
#include "comm/web/webConnectInfo.h"
#include "core/ClientConfig.h"
#include "core/DBManager.h"
#include "core/JavaCallTest.h"
#include "core/cGlobalInfos.h"
#include "dispatch/cGameSocketProcess.h"
#include "dispatch/cSocketProcess.h"
#include "dispatch/tracker/PacketLogSecrets.h"
#include "lobby/LobbyWiring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/media/Audio.h"
#include "shell/click/TouchDownOnButton.h"
#include "shell/scene/ShellWiring.h"
#include "shell/scene/cSceneManager.h"
#include "shell/screen/cScreenMgr.h"
#include "shell/text/StringTableFiles.h"
#include "shell/text/StringTables.h"

namespace app {

using platform::GameObject;
using platform::Log;

void InstallLinks() {
  GameSocket::Register();
  SubGameSocket::Register();
  InstallCommLinks();
  ShellWiring::Install();
  LobbyWiring::Install();
  AccountWiring::Install();
  AccountPanelsWiring::Install();
  LobbyPanelsWiring::Install();
  PacketLogSecrets::Install();
  cWWWManager::SetDefaultUrlListPath(std::string(CASINO_DATA_DIR) + "/weburl.json");
}

void RegisterFirstScene() {
  platform::SceneRegistry::Register(kFirstScene, [](platform::Scene&) {
    // The build settings, written into the client state when created.
    auto* build = GameObject::Create("BuildSettings")->AddComponent<TavriBranch::BuildApplier>();
    build->version = ClientConfig::String("build.version").value_or(build->version);
    build->gameCode = ClientConfig::String("build.gameCode").value_or(build->gameCode);
    build->debugCode = ClientConfig::String("build.debugCode").value_or(build->debugCode);
    if (auto zone = ClientConfig::String("build.zoneId")) build->zoneId = *zone;
    platform::DontDestroyOnLoad(build->gameObject());

    auto* strings = GameObject::Create("StringTableManager")->AddComponent<StringTableManager>();
    strings->m_strDatas = StringTableFiles::LoadDefaultTables();

    auto* scenes = GameObject::Create("SceneManager");
    scenes->AddComponent<cSceneManager>();
    scenes->AddComponent<SceneLoader>();
    GameObject::Create("ScreenSet")->AddComponent<cScreenMgr>();

    auto* web = GameObject::Create("WebManager");
    auto* www = web->AddComponent<cWWWManager>();
    if (auto list = cWWWManager::LoadUrlList(std::string(CASINO_DATA_DIR) + "/weburl.json")) www->_urlListDomain = *list;
    else Log::Error("the URL table's paths could not be read");
    web->AddComponent<webConnectInfo>();
    web->AddComponent<AssetBundleManager>();
    web->AddComponent<TavriImageCache>();

    GameObject::Create("SocketProcess")->AddComponent<cSocketProcess>();
    GameObject::Create("GameSocketProcess")->AddComponent<cGameSocketProcess>();
    GameObject::Create("JavaCallTest")->AddComponent<JavaCallTest>();
    GameObject::Create("DBManager")->AddComponent<DBManager>();

    auto* click = GameObject::Create("ClickSound");
    auto* touch = click->AddComponent<TouchDownOnButton>();
    touch->source = click->AddComponent<platform::AudioSource>();
    // The asset-bundle manager asks for the login scene when it starts.
  });
}

}  // namespace app
