#pragma once
// The code sets the guild shares with the server: result codes, offered
// controls, make-window kinds, member standing and activity, payment steps,
// chat line kinds and scenes. Result names matter: a result counts as a
// success exactly when its name holds "SUCC".

#include <array>
#include <cstdint>
#include <string_view>

namespace Guild {

// Results (nRESULT), each with the server's own text in szMSG.
enum class EGuildMSG : std::int32_t {
  _GD_RST, _GD_ER_NOT_MASTER, _GD_ER_NOT_MEMBER, _GD_MAKE_SUCC, _GD_MAKE_ER_PAYMENT, _GD_MAKE_ER_GDCODE,
  _GD_MAKE_ER_GDNAME, _GD_MAKE_ER_GDICON, _GD_MK_STATE_SUCC, _GD_MK_STATE_ER_NOMATCH, _GD_MK_STATE_ER_ALREADY,
  _GD_JOIN_REQ_SUCC, _GD_JOIN_ER_48UNDER, _GD_JOIN_ER_NODATA, _GD_JOIN_ER_ALREADYJOIN, _GD_JOIN_ER_REQAGAIN,
  _GD_JOIN_ER_MAXUSER_GD, _GD_JOIN_ER_MAXUSER_JOIN, _GD_JOIN_ER_MINLV_UNDER, _GD_JOIN_ER_INVITED,
  _GD_JOIN_ER_GUILDMAKING, _GD_JOIN_INV_ACCEPT_SUCC, _GD_JOIN_INV_ER_NODATA, _GD_JOIN_INV_REJECT_SUCC,
  _GD_JOIN_REQ_CANCEL_SUCC, _GD_JOIN_REQ_ACCEPT_SUCC, _GD_JOIN_ER_PAYMENT, _GD_JOIN_ER_ACCEPT_MINLV_UNDER,
  _GD_JOIN_ER_NOTFIND_USER, _GD_JOIN_ER_BLOCK_GUILD, _GD_JOIN_ER_GUILD_PERIOD_END, _GD_EDIT_SUCC, _GD_QUIT_SUCC,
  _GD_QUIT_ER_24HUNDER, _GD_GDBREAK_SUCC, _GD_GDBREAK_ER_PAYMENT, _GD_KICKOUT_SUCC, _GD_KICKOUT_ER_NOT_TIME,
  _GD_KICKOUT_ER_NOT_FIND, _GD_INVITE_SUCC, _GD_INVITE_ER_48UNDER, _GD_INVITE_ER_ALREADYJOIN,
  _GD_INVITE_ER_ALREADYINV, _GD_INVITE_ER_MINLV_UNDER, _GD_INVITE_ER_MAXUSER_GD, _GD_INVITE_ER_ALREADY_REQ,
  _GD_INVITE_ER_PAYMENT, _GD_INVITE_ER_MAXUSER_INV_REC, _GD_INVITE_ER_MAXUSER_INV, _GD_INVITE_ER_NOTFIND_USER,
  _GD_INVITE_ER_BLOCK_GUILD, _GD_FIND_GIULD_SUCC, _GD_FIND_GIULD_ER_NOTFIND,
};

inline constexpr std::array<std::string_view, 53> kGuildMsgNames = {
    "_GD_RST", "_GD_ER_NOT_MASTER", "_GD_ER_NOT_MEMBER", "_GD_MAKE_SUCC", "_GD_MAKE_ER_PAYMENT",
    "_GD_MAKE_ER_GDCODE", "_GD_MAKE_ER_GDNAME", "_GD_MAKE_ER_GDICON", "_GD_MK_STATE_SUCC",
    "_GD_MK_STATE_ER_NOMATCH", "_GD_MK_STATE_ER_ALREADY", "_GD_JOIN_REQ_SUCC", "_GD_JOIN_ER_48UNDER",
    "_GD_JOIN_ER_NODATA", "_GD_JOIN_ER_ALREADYJOIN", "_GD_JOIN_ER_REQAGAIN", "_GD_JOIN_ER_MAXUSER_GD",
    "_GD_JOIN_ER_MAXUSER_JOIN", "_GD_JOIN_ER_MINLV_UNDER", "_GD_JOIN_ER_INVITED", "_GD_JOIN_ER_GUILDMAKING",
    "_GD_JOIN_INV_ACCEPT_SUCC", "_GD_JOIN_INV_ER_NODATA", "_GD_JOIN_INV_REJECT_SUCC", "_GD_JOIN_REQ_CANCEL_SUCC",
    "_GD_JOIN_REQ_ACCEPT_SUCC", "_GD_JOIN_ER_PAYMENT", "_GD_JOIN_ER_ACCEPT_MINLV_UNDER", "_GD_JOIN_ER_NOTFIND_USER",
    "_GD_JOIN_ER_BLOCK_GUILD", "_GD_JOIN_ER_GUILD_PERIOD_END", "_GD_EDIT_SUCC", "_GD_QUIT_SUCC",
    "_GD_QUIT_ER_24HUNDER", "_GD_GDBREAK_SUCC", "_GD_GDBREAK_ER_PAYMENT", "_GD_KICKOUT_SUCC",
    "_GD_KICKOUT_ER_NOT_TIME", "_GD_KICKOUT_ER_NOT_FIND", "_GD_INVITE_SUCC", "_GD_INVITE_ER_48UNDER",
    "_GD_INVITE_ER_ALREADYJOIN", "_GD_INVITE_ER_ALREADYINV", "_GD_INVITE_ER_MINLV_UNDER",
    "_GD_INVITE_ER_MAXUSER_GD", "_GD_INVITE_ER_ALREADY_REQ", "_GD_INVITE_ER_PAYMENT",
    "_GD_INVITE_ER_MAXUSER_INV_REC", "_GD_INVITE_ER_MAXUSER_INV", "_GD_INVITE_ER_NOTFIND_USER",
    "_GD_INVITE_ER_BLOCK_GUILD", "_GD_FIND_GIULD_SUCC", "_GD_FIND_GIULD_ER_NOTFIND",
};

// The name of a result code; empty for a value outside the set.
constexpr std::string_view GuildMsgName(std::int32_t code) {
  if (code < 0 || code >= static_cast<std::int32_t>(kGuildMsgNames.size())) return {};
  return kGuildMsgNames[static_cast<std::size_t>(code)];
}
// A success is a result whose name holds "SUCC"; an unnamed value is a failure.
constexpr bool IsGuildSuccess(std::int32_t code) {
  return GuildMsgName(code).find("SUCC") != std::string_view::npos;
}
// An error is a result whose name holds "_ER_".
constexpr bool IsGuildError(std::int32_t code) {
  return GuildMsgName(code).find("_ER_") != std::string_view::npos;
}

// Controls the server offers (st00_BUTTON.nTYPE) and the client names back.
enum class EGuildButton : std::int32_t {
  _GD_BTN_NONE = 100,
  _GD_BTN_MAKE,
  _GD_BTN_JOIN,
  _GD_BTN_HELP,
  _GD_BTN_MK_PAYMENT,
  _GD_BTN_JI_TAB_RECOMMEND,
  _GD_BTN_JI_TAB_INVITE,
  _GD_BTN_JI_TAB_REQUEST,
  _GD_BTN_JI_TAB_GUILDCODE,
  _GD_BTN_JI_TAB_USERINFO,
  _GD_BTN_JI_REC_JOIN,
  _GD_BTN_JI_INV_ACCEPT,
  _GD_BTN_JI_INV_REJECT,
  _GD_BTN_JI_REQ_CANCEL,
  _GD_BTN_JI_GDCODE_JOIN,
  _GD_BTN_MASTER_INVITE,
  _GD_BTN_MAIN_JOIN_MANAGEMENT,
  _GD_BTN_MAIN_NOTICE_EDIT,
  _GD_BTN_MAIN_HELP,
  _GD_BTN_MAIN_DAYSCORE,
  _GD_BTN_MAIN_ADD_PERIOD,
  _GD_BTN_MAIN_MEMBER_MANAGEMENT,
  _GD_BTN_MAIN_GUILD_BREAK,
  _GD_BTN_MAIN_GUILD_OUT,
  _GD_BTN_MAIN_WHATSAPP,
  _GD_BTN_JM_LIMIT_LV,
  _GD_BTN_JM_LIMIT_LV_0,
  _GD_BTN_JM_LIMIT_LV_1,
  _GD_BTN_JM_LIMIT_LV_2,
  _GD_BTN_JM_LIMIT_LV_3,
  _GD_BTN_JM_LIMIT_LV_4,
  _GD_BTN_JM_LIMIT_LV_5,
  _GD_BTN_JM_LIMIT_LV_6,
  _GD_BTN_JM_LIMIT_LV_7,
  _GD_BTN_JM_LIMIT_LV_8,
  _GD_BTN_JM_LIMIT_LV_9,
  _GD_BTN_JM_JOIN_OK,
  _GD_BTN_JM_JOIN_REJECT,
  _GD_BTN_JM_INVITE_CANCEL,
};

// The kind of goods list 404 (nTYPE): which window it opens.
enum class EGuildMakePopup : std::int32_t { _GD_MK_NONE = 20, _GD_MK_PAYMEMT, _GD_MK_MAKE, _GD_MK_ADD_PERIOD };

// A member's activity (st00_GDMEMBER.nSTATE).
enum class EGuildMemberState : std::int32_t {
  _GD_MEMBER_STATE = 30,
  _GD_MEMBER_INGAME,
  _GD_MEMBER_TODAY,
  _GD_MEMBER_NEAR,
  _GD_MEMBER_OLD,
};

// A user's standing in a guild (st00_GUILD.nMEMBERTYPE, st00_GDMEMBER.nGDLV).
enum class EGuildMemberType : std::int32_t { None = 0, Member = 1, New = 2, Master = 3 };

// The kind of a chat line (st00_GUILD_CHAT.nMSGTYPE).
enum class _enGUILDCHATTYPE : std::int32_t { _GD_CHAT_NORMAL = 0, _GD_CHAT_MASTRER = 1, _GD_CHAT_SYSTEM = 2 };

// The server's scenes; the client reads none of them.
enum class EGuildScene : std::int32_t { _GD_SN_NONE = 10, _GD_SN_NEW, _GD_SN_MAKE, _GD_SN_MEMBER, _GD_SN_MASTER };

constexpr std::int32_t Code(EGuildButton b) { return static_cast<std::int32_t>(b); }

}  // namespace Guild
