/*
 * Keeps and resets the client's process-wide static state: build identity, login data, server time
 * limits, cached lobby records and the chat log. BuildApplier::Awake writes the build's values
 * through SetBuildInfo, and ApplyConfiguration lays client settings over the partner id and page
 * address. GetWebServerSetURL needs both, since it joins the configured address to the debug code.
 * The login setters also inform outside services, so clearing a login goes through them too.
 */
#include "core/cGlobalInfos.h"

#include "core/ClientConfig.h"
#include "core/Config.h"
#include "core/CoreHooks.h"
#include "platform/engine/Scene.h"
#include "platform/services/SdkAnalytics.h"
#include "platform/ui/Screen.h"

using platform::Application;
using platform::RuntimePlatform;

// A key missing from the configuration leaves its field as it was. The whole address is applied
// last, so it wins over the host when both are set.
void cGlobalInfos::ApplyConfiguration() {
  if (auto partner = ClientConfig::String("build.partnerId")) _g_strPartnerID = *partner;
  if (auto host = ClientConfig::String("build.configHost"))
    _g_strWebServerSetURL = "https://" + *host + "/baseinfo.html?debug=";
  // The page's whole address instead (a local development server over plain
  // HTTP); the debug code's query is added to it.
  if (auto url = ClientConfig::String("build.configUrl"))
    _g_strWebServerSetURL = *url + (url->find('?') == std::string::npos ? "?debug=" : "&debug=");
}

// The first three parameters are all strings, so a swapped pair still compiles: version comes
// before game code. The debug code becomes the target that ends the page address, and an empty
// zoneId removes an earlier zone.
void cGlobalInfos::SetBuildInfo(const std::string& version, const std::string& gameCode,
                                const std::string& debugCode, const std::optional<std::string>& zoneId) {
  _g_strGameCode = gameCode;
  _g_strVersion = version;
  _g_strWebServerSetTarget = debugCode;
  _g_zoneID = zoneId;
}

void cGlobalInfos::SetLoginID(const std::string& id) {
  _g_strLoginID = id;
  platform::Attribution::Get().SetCustomerUserId(id);
}

// An empty key turns the click-pattern detector off. The hook may be unset, and then only the key
// is stored.
void cGlobalInfos::SetLoginPassword(const std::string& pw) {
  _g_strLoginPassword = pw;
  if (CoreHooks::SetClickPatternActive) CoreHooks::SetClickPatternActive(!pw.empty());
}

std::string cGlobalInfos::GetWebServerSetURL() { return _g_strWebServerSetURL + _g_strWebServerSetTarget; }

// The id and key are emptied whatever the argument says; bLoginInfoClear decides only whether the
// logged-in mark drops as well. Going through the setters also passes the empty id to attribution
// and stops the click detector.
void cGlobalInfos::ClearInfos(bool bLoginInfoClear) {
  if (bLoginInfoClear) _g_bLogin = false;
  SetLoginID("");
  SetLoginPassword("");
  _g_pacMainMyInfo.reset();
  _g_pacLobbyMyInfo.reset();
}

// The oldest line goes before the new one is added, so adding to a log of 50 lines leaves 50.
void cGlobalInfos::ChatLogAdd(const std::string& msg) {
  if (listChatLog.size() >= kChatLogLines) listChatLog.pop_front();
  listChatLog.push_back(msg);
}

int cGlobalInfos::GetSceneCode() {
  platform::Scene* scene = platform::SceneManager::GetActiveScene();
  // Without an active scene the name is empty, which matches neither default scene name and so
  // gives -1.
  const std::string name = scene ? scene->name() : std::string();
  if (name == _g_strLoginSceneName) return 0;
  if (name == _g_strMainSceneName) {
    // An unset view hook gives an empty view name, which counts as 2 in the main scene.
    const std::string view = CoreHooks::CurrentViewName ? CoreHooks::CurrentViewName() : std::string();
    return view == "Main" ? 1 : 2;
  }
  return -1;
}

bool cGlobalInfos::IsPlatformAndroid() { return Application::platform() == RuntimePlatform::Android; }
bool cGlobalInfos::IsPlatformIOS() { return Application::platform() == RuntimePlatform::IPhonePlayer; }

bool cGlobalInfos::IsPlatformPC() {
  switch (Application::platform()) {
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::OSXPlayer:
    case RuntimePlatform::LinuxPlayer:
    case RuntimePlatform::WindowsEditor:
      return true;
    default:
      return false;
  }
}

std::string cGlobalInfos::GetPlatformString() {
  if (IsPlatformAndroid()) return "ANDROID";
  if (IsPlatformIOS()) return "IOS";
  if (IsPlatformPC()) return "PC";
  return "";
}

// The values repeat the initialisers in the class, so a changed default has to be changed in both
// places. Fields are written directly, without the setters, so neither attribution nor the click
// detector is called.
void cGlobalInfos::ResetForTests() {
  _g_strGameCode = "C1";
  _g_nServerPort = -1;
  _g_fPingTime = 10;
  _g_fLoadingTime = 10;
  _g_fInappAuthTime = 60;
  _g_fDisPingTime = 10;
  _g_strVersion = "C1.1.0.1";
  _g_strClientCode = "C1";
  _g_strPartnerID.clear();
  _g_strWebServerSetURL.clear();
  _g_strWebServerSetTarget = "12";
  for (std::string* s : {&_g_strPushDeviceId, &_g_strIMEINumber, &_g_strCountryCode, &_g_strLoginID,
                         &_g_strLoginPassword, &_g_strServerIP, &_g_strRoomTitleInfo, &_g_strBeforeScene,
                         &_g_strErrorReportURL})
    s->clear();
  _g_strLoginSceneName = "Login";
  _g_strMainSceneName = "Main";
  _g_strLobbySceneName = "Lobby";
  _g_bIsFacebookWebClient = _g_bFacebookLogin = _g_bLogin = _g_bDeathMatch = false;
  _g_zoneID.reset();
  _g_eClientCode = __CLIENTCODE::CARD1;
  _g_ePlatformCode = __PLATFORMCODE::UNIDENTIFIED;
  _g_curLanguage = __LANGCODE::LOCAL;
  _g_pacGameList.reset();
  _g_pacMainMyInfo.reset();
  _g_pacGiftBoxCount.reset();
  _g_pacMessageCount.reset();
  _g_pacSafeState.reset();
  _g_pacOptionNewCount.reset();
  _g_pacShopTooltip.reset();
  _g_pacPlayTime.reset();
  _g_pacLobbyMyInfo.reset();
  _g_pacGameChannel.reset();
  _g_pacIntoRoomOK_37.reset();
  _g_pacIntoRoomOK_97.reset();
  _g_pacIntoRoomOK_ID.reset();
  _g_pacSaveMoneyInfo.reset();
  _g_pacQuestCount.reset();
  listChatLog.clear();
}

namespace TavriBranch {

void BuildApplier::Awake() {
  // Only the Windows player empties the stored login password entry at start; the Windows editor
  // is a separate platform value and keeps it.
  if (Application::platform() == RuntimePlatform::WindowsPlayer)
    Config::setString(CONFIGIDX::LOGIN_PASS, "");
  cGlobalInfos::SetBuildInfo(version, gameCode, debugCode, zoneId);
}

}  // namespace TavriBranch
