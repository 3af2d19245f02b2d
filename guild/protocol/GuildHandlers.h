#pragma once
// The handlers of the guild replies on the main dispatcher: each reads its
// message and opens or updates a guild window, calls the main window, or
// shows the server's text in the ticker or a box. Guild windows are closed by
// their exact id.

#include <cstdint>

#include "dispatch/PacketHandler.h"

namespace Guild {

#define GUILD_HANDLER_(Class, Id)                          \
  class Class : public PacketHandler {                     \
   public:                                                 \
    std::int32_t GetNumber() override { return Id; }       \
    void Func() override;                                  \
  };

GUILD_HANDLER_(ERR, 401)
GUILD_HANDLER_(NOR, 402)
GUILD_HANDLER_(MKGoodsList, 404)
GUILD_HANDLER_(JI, 405)
GUILD_HANDLER_(MKICON, 407)
GUILD_HANDLER_(MKResult, 409)
GUILD_HANDLER_(MKChek, 411)
GUILD_HANDLER_(MKJIResult, 414)
GUILD_HANDLER_(MPopup, 415)
GUILD_HANDLER_(MMemberList, 417)
GUILD_HANDLER_(MDayScore, 419)
GUILD_HANDLER_(MQuitResult, 421)
GUILD_HANDLER_(MBreakResult, 423)
GUILD_HANDLER_(MKickOutResult, 425)
GUILD_HANDLER_(MMemberManagement, 427)
GUILD_HANDLER_(MJoinManagement, 428)
GUILD_HANDLER_(JMLimitLvList, 430)
GUILD_HANDLER_(JMConfirmResult, 434)
GUILD_HANDLER_(PaymentState, 440)
GUILD_HANDLER_(GDNotice, 442)
GUILD_HANDLER_(GDInviteResult, 449)
GUILD_HANDLER_(GuildChatList, 466)
GUILD_HANDLER_(GuildChat, 467)

#undef GUILD_HANDLER_

// Window ids the handlers open; the windows behind some of them come with
// later work (see the app's pending popups).
namespace popup {
inline constexpr const char* kNOR = "GuildNOR";
inline constexpr const char* kFind = "GuildFind";
inline constexpr const char* kApply = "GuildApply";
inline constexpr const char* kFindByCode = "GuildFindByCode";
inline constexpr const char* kCreateBuy = "GuildCreateBuy";
inline constexpr const char* kExtension = "GuildExtension";
inline constexpr const char* kMakeDetail = "GuildMakeDetail";
inline constexpr const char* kMake = "GuildMake";
inline constexpr const char* kIcon = "GuildIcon";
inline constexpr const char* kDailyInfo = "GuildDailyInfo";
inline constexpr const char* kMM = "GuildMM";
inline constexpr const char* kAssign = "GuildAssign";
inline constexpr const char* kSetLevel = "GuildSetLevel";
}  // namespace popup

}  // namespace Guild
