/*
 * Joins the point shop to the client in three separate steps: Install ties popup ids to the Build
 * functions that make them, BuildWindow builds the main shop window under a canvas, and
 * PlaceHandlers puts the reply handlers on a holder object. The last two do nothing when given
 * null. No state is kept here between the steps.
 */
#include "guild/pointshop/PointShopWiring.h"

#include "guild/pointshop/GuildPointShopPopup.h"
#include "guild/pointshop/PointShopDetail.h"
#include "guild/pointshop/PointShopHandlers.h"
#include "guild/pointshop/PointShopSidePopups.h"
#include "shell/popup/PopupManager.h"

void PointShopWiring::Install() {
  using namespace Guild;
  PopupRegistry::Register(popup::kPointShopDetail, GuildPointShopDetailPopup::Build, true);
  PopupRegistry::Register(popup::kPointShopSuccess, PointShopSuccessPopup::Build, true);
  PopupRegistry::Register(popup::kPointShopExchange, GuildPointShopExchangePopup::Build, true);
  PopupRegistry::Register(popup::kPhoneNumber, GuildPointShopPhonePopup::Build, true);
  PopupRegistry::Register(popup::kAppHistory, GuildPointShopHistoryPopup::Build, false);
  PopupRegistry::Register(popup::kWinner, GuildWinnerPopup::Build, false);
}

void PointShopWiring::BuildWindow(platform::Transform* canvas) {
  if (canvas) Guild::GuildPointShopPopup::Build(canvas);
}

void PointShopWiring::PlaceHandlers(platform::GameObject* holder) {
  if (!holder) return;
  // There is no check for handlers already on the holder, so each call asks for a full set again.
  holder->AddComponent<Guild::PointShop>();
  holder->AddComponent<Guild::PointShopBanner>();
  holder->AddComponent<Guild::PointShopUser>();
  holder->AddComponent<Guild::PointShopDetail>();
  holder->AddComponent<Guild::PointShopResult>();
  holder->AddComponent<Guild::PointShopExchange>();
  holder->AddComponent<Guild::AppWinner>();
  holder->AddComponent<Guild::AppHistory>();
  holder->AddComponent<Guild::PointShopPhoneNumber>();
  holder->AddComponent<Guild::PointShopPhoneResult>();
}
