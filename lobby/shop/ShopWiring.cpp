/*
 * Ties the shop to the client's popup registry, dispatcher and scene loading. Install registers
 * the popup builders, fills the dispatcher's links and subscribes to scene loads; when "Main"
 * loads, the managers and the home view's banner and ad button are built. The links look up their
 * manager when called, so they can be set before any manager exists. Uninstall removes the
 * subscription and clears the links.
 */
#include "lobby/shop/ShopWiring.h"

#include <optional>

#include "dispatch/handlers/LobbyHandlerLinks.h"
#include "lobby/shop/Analytics.h"
#include "lobby/shop/IAPManager.h"
#include "lobby/shop/PanelShop.h"
#include "lobby/shop/RewardedAds.h"
#include "lobby/shop/Rewards.h"
#include "wire/lobby/ShopMessages.h"
#include "lobby/shop/TavriIAB.h"
#include "lobby/shop/WebShop.h"
#include "platform/engine/Scene.h"
#include "shell/popup/PopupManager.h"

namespace {

// The subscription's handle; empty means not subscribed, which keeps a second Install from placing
// the managers twice.
std::optional<int> s_sceneLoaded;

// The shop's managers live in the scene "Main": their routines end with it.
void PlaceManagers(platform::Scene* scene, platform::LoadSceneMode) {
  if (!scene || scene->name() != "Main") return;
  platform::GameObject* managers = platform::GameObject::Create("ShopManagers");
  managers->AddComponent<IAPManager>();
  managers->AddComponent<WebShop>();
  managers->AddComponent<AppsflyerModule>();
  managers->AddComponent<GoogleAdsManager>();
  // The limited offer's banner and the ad button sit in the home view "Main"
  // of the canvas; the offer's countdown runs on the managers.
  for (platform::GameObject* root : scene->GetRootGameObjects()) {
    if (root->name() != "Canvas") continue;
    platform::Transform* home = root->transform()->Find("Main");
    // Without a "Main" child the banner goes straight under the canvas. managers is passed as the
    // host that carries the component and its countdown.
    LimitedSendInfo::Build(home ? home->gameObject() : root, managers);
    RewardVideo::Build(home ? home->gameObject() : root);
    break;
  }
}

}  // namespace

void ShopWiring::Install() {
  PopupRegistry::Register(PanelInappProgress::kId, PanelInappProgress::Build, false, true);
  PopupRegistry::Register("Shop", PanelShop::Build, true, true);
  PopupRegistry::Register("CheckBuy", PanelCheckBuy::Build, false, true);
  PopupRegistry::Register("FreeGold", PanelFreeGold::Build, true, true);
  PopupRegistry::Register("Reward", PanelReward::Build, true, true);
  PopupRegistry::Register("LimitedGold", Panel_LimitedGold::Build, true, true);
  LobbyHandlerLinks::IsUsingAdOP = [] {
    GoogleAdsManager* ads = GoogleAdsManager::Instance();
    // No ad manager, as before "Main" has loaded, counts as ads not in use.
    return ads && ads->bIsUsingAdOP;
  };
  LobbyHandlerLinks::SetRewardVideoState = [](int state) {
    GoogleAdsManager* ads = GoogleAdsManager::Instance();
    // Dropped when the manager or its button is missing; the state is not kept for later.
    if (RewardVideo* button = ads ? ads->rewardVideo.get() : nullptr) button->SetState(state);
  };
  LobbyHandlerLinks::SetAdSerialKey = [](const std::string& key) {
    if (GoogleAdsManager* ads = GoogleAdsManager::Instance()) ads->serialKey = key;
  };
  LobbyHandlerLinks::OnLimitedBanner = [](const R_00_LIMITED_GOODS_BANNER& rec) {
    if (LimitedSendInfo* banner = LimitedSendInfo::Instance()) banner->OnBanner(rec);
  };
  LobbyHandlerLinks::SetInappKey = [](const std::string& key) { TavriIAB::inappKey = key; };
  if (!s_sceneLoaded) s_sceneLoaded = platform::SceneManager::sceneLoaded().Add(PlaceManagers);
}

void ShopWiring::Uninstall() {
  if (s_sceneLoaded) platform::SceneManager::sceneLoaded().Remove(*s_sceneLoaded);
  // Emptied so that a later Install subscribes again.
  s_sceneLoaded.reset();
  LobbyHandlerLinks::SetInappKey = nullptr;
  LobbyHandlerLinks::OnLimitedBanner = nullptr;
  LobbyHandlerLinks::IsUsingAdOP = nullptr;
  LobbyHandlerLinks::SetRewardVideoState = nullptr;
  LobbyHandlerLinks::SetAdSerialKey = nullptr;
}
