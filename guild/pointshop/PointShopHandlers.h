#pragma once
// The handlers of the point-shop replies on the main dispatcher: the shop
// window's goods, banners and player state, the detail and purchase result,
// the exchange, the phone number, the history and the winners.

#include <cstdint>

#include "dispatch/PacketHandler.h"

namespace Guild {

#define POINTSHOP_HANDLER_(Class, Id)                \
  class Class : public PacketHandler {               \
   public:                                           \
    std::int32_t GetNumber() override { return Id; } \
    void Func() override;                            \
  };

POINTSHOP_HANDLER_(PointShop, 436)
POINTSHOP_HANDLER_(PointShopBanner, 450)
POINTSHOP_HANDLER_(PointShopUser, 451)
POINTSHOP_HANDLER_(PointShopDetail, 453)
POINTSHOP_HANDLER_(PointShopResult, 455)
POINTSHOP_HANDLER_(PointShopExchange, 456)
POINTSHOP_HANDLER_(AppWinner, 459)
POINTSHOP_HANDLER_(AppHistory, 463)
POINTSHOP_HANDLER_(PointShopPhoneNumber, 468)
POINTSHOP_HANDLER_(PointShopPhoneResult, 470)

#undef POINTSHOP_HANDLER_

namespace popup {
inline constexpr const char* kPointShopDetail = "GuildPointShopDetail";
inline constexpr const char* kPointShopSuccess = "GuildPointShopSuccess";
inline constexpr const char* kPointShopExchange = "GuildPointShopExchange";
inline constexpr const char* kPhoneNumber = "PhoneNumber";
inline constexpr const char* kAppHistory = "GuildAppHistory";
inline constexpr const char* kWinner = "GuildWinner";
}  // namespace popup

}  // namespace Guild
