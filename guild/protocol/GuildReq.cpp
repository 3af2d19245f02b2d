/*
 * Turns guild and point-shop calls into wire requests. Apart from the two date helpers and the
 * chat refresh, which is handed to MainReq, a method builds a message on its stack, copies its
 * arguments into the fields and calls send(). Nothing is kept between calls and no argument is
 * checked here, so ids, codes and texts must already be in the form the message expects. The order
 * of the assignments is free, because each message's fields() fixes the wire order.
 */
#include "guild/protocol/GuildReq.h"

#include <cstdio>

#include "guild/pointshop/PointShopMessages.h"
#include "guild/protocol/GuildMessages.h"
#include "lobby/MainReq.h"
#include "platform/engine/Time.h"
#include "shell/popup/Loading.h"
#include "wire/lobby/RankingMessages.h"

namespace Guild {

std::chrono::sys_days GuildReq::Today() { return platform::Time::Today(); }

std::string GuildReq::FormatDate(std::chrono::sys_days day) {
  // Splitting a day count into year, month and day leaves month ends and leap years to chrono.
  const std::chrono::year_month_day ymd{day};
  char text[16];
  // Zero padding keeps month and day two digits wide, so 5 March 2024 becomes 20240305.
  std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()));
  return text;
}

void GuildReq::Guild() { S_00_REQ_GD{}.send(); }

void GuildReq::GuildMemberNorAc(std::int32_t buttonIdx) {
  S_00_REQ_GD_M_NOR_AC m;
  m.nBTNIDX = buttonIdx;
  m.send();
}

void GuildReq::GuildMkIcon() { S_00_REQ_GD_MK_ICON{}.send(); }

void GuildReq::GuildMake(const std::string& icon, const std::string& name, const std::string& code) {
  S_00_REQ_GD_MK_MAKE m;
  m.szICON = icon;
  m.szGD_NAME = name;
  m.szGD_CODE = code;
  m.send();
}

void GuildReq::GuildMkCheck() { S_00_REQ_GD_MK_CHEK{}.send(); }

void GuildReq::GuildJiTab(std::int32_t idx) {
  S_00_REQ_GD_JI_TAB m;
  m.nTABIDX = idx;
  m.send();
}

// The button comes before the tab here but after it on the wire. Both are int32, so swapped
// arguments would still compile.
void GuildReq::GuildJiAC(const std::string& guildCode, std::int32_t buttonIdx, std::int32_t tabIdx) {
  S_00_REQ_GD_JI_AC m;
  m.szGD_CODE = guildCode;
  m.nACT_BTN = buttonIdx;
  m.nTABIDX = tabIdx;
  m.send();
}

void GuildReq::GuildMPopupRef(const std::string& guildCode) {
  S_00_REQ_GD_M_POPUP_REF m;
  m.szGD_CODE = guildCode;
  m.send();
}

void GuildReq::GuildMPopupAC(std::int32_t button, const std::string& code) {
  S_00_REQ_GD_M_POPUP_AC m;
  m.nBTNIDX = button;
  m.szGD_CODE = code;
  m.send();
}

void GuildReq::GuildQuit(const std::string& code) {
  S_00_REQ_GD_M_QUIT m;
  m.szGD_CODE = code;
  m.send();
}

void GuildReq::GuildMBreak(const std::string& code) {
  S_00_REQ_GD_M_GDBREAK m;
  m.szGD_CODE = code;
  m.send();
}

void GuildReq::GuildMKickOut(const std::string& code, const std::string& nick) {
  S_00_REQ_GD_M_KICKOUT m;
  m.szGD_CODE = code;
  m.szKICKOUT_NICK = nick;
  m.send();
}

void GuildReq::GuildMMemberManagement(const std::string& code, const std::optional<std::string>& start,
                                      const std::optional<std::string>& end) {
  S_00_REQ_GD_M_MEMBER_MANAGEMENT m;
  m.szGD_CODE = code;
  if (!start) {
    // Today is read once so that both ends of the period stay one day apart even if midnight
    // passes between the two lines. On 1 March 2024 this sends 20240229 to 20240301.
    const std::chrono::sys_days today = Today();
    m.szSTART = FormatDate(today - std::chrono::days{1});
    m.szEND = FormatDate(today);
  } else {
    m.szSTART = *start;
    // A start without an end is sent with an empty szEND; today is not filled in.
    m.szEND = end.value_or(std::string());
  }
  m.send();
}

void GuildReq::GuildJMLimitLV(const std::string& code) {
  S_00_REQ_GD_JM_LIMITLV m;
  m.szGD_CODE = code;
  m.send();
}

void GuildReq::GuildJMChangeLimitLv(const std::string& code, std::int32_t idx) {
  S_00_REQ_GD_JM_CHANGE_LIMITLV m;
  m.szGD_CODE = code;
  // The index is sent as given, so the caller adds the 126 base: position 2 in the list must
  // arrive here as 128.
  m.nLVIDX = idx;
  m.send();
}

void GuildReq::GuildChangeNote(const std::string& code, const std::string& note) {
  S_00_REQ_GD_JM_CHANGE_NOTE m;
  m.szGD_CODE = code;
  m.szNOTE = note;
  m.send();
}

void GuildReq::GuildRank() { S_00_REQ_GUILD_RANK{}.send(); }

void GuildReq::GuildPaymentState(EGuildPaymentState state) {
  S_00_REQ_GUILD_PAYMENT_STATE m;
  // The enumerators count up from 40, so _GD_PAYMENT_DEL goes out as 45. Inserting one in the
  // middle would shift the numbers sent for those after it.
  m.nTYPE = static_cast<std::int32_t>(state);
  m.send();
}

void GuildReq::GuildMNoticeEdit(const std::string& guildCode, const std::vector<std::string>& texts) {
  S_00_REQ_GD_M_NOTICE_EDIT m;
  m.szGD_CODE = guildCode;
  // The pieces are sent in the order given; splitting the text is left to the caller.
  m.lNOTICE = texts;
  m.send();
}

void GuildReq::GuildMasterInvite(const std::string& nick) {
  S_00_REQ_GD_MASTER_INVITE m;
  m.szINVITE_NICK = nick;
  m.send();
}

void GuildReq::GuildConfirm(const std::string& code, const std::string& nick, std::int32_t btn) {
  S_00_REQ_GD_JM_CONFIRM m;
  m.szGD_CODE = code;
  m.szNICK = nick;
  m.nBTNIDX = btn;
  m.send();
}

void GuildReq::GuildPointShop(bool isRefresh) {
  S_00_REQ_POINT_SHOP m;
  // The flag goes out as 2 or 0, so the bool cannot be assigned directly.
  m.nREFRESH = isRefresh ? 2 : 0;
  m.send();
  if (!isRefresh) Loading::DelayOn(10.0f);
}

void GuildReq::GuildPointShopDetail(const std::string& itemCode) {
  S_00_REQ_POINT_SHOP_DETAIL m;
  m.szITEMCODE = itemCode;
  m.send();
}

void GuildReq::GuildPointShopWinner() { S_00_REQ_APPWINNERLIST{}.send(); }

void GuildReq::GuildPointShopHistory() { S_00_REQ_POINT_SHOP_APPLOG{}.send(); }

void GuildReq::GuildPointShopExchange(const std::string& sessionId, std::int64_t gold, std::int64_t exchangePoint) {
  S_00_REQ_POINT_SHOP_EXCHANGE m;
  m.szSAFESESSIONID = sessionId;
  // Both amounts are wrapped in the st00_INT64 record the message carries. Gold and points share
  // one parameter type, so the compiler will not catch them being swapped.
  m.stADDMONEY = st00_INT64::FromInt64(gold);
  m.stEXCHANGEPOINT = st00_INT64::FromInt64(exchangePoint);
  m.send();
}

void GuildReq::GuildPointShopBuy(const std::string& itemCode) {
  S_00_REQ_POINT_SHOP_BUY m;
  m.szITEMCODE = itemCode;
  m.send();
}

void GuildReq::GuildFind(const std::string& guildCode) {
  S_00_REQ_GD_FIND m;
  m.szGD_CODE = guildCode;
  m.send();
}

// The text comes first and the guild code second, the reverse of GuildChangeNote; both are
// strings, so check the order at each call.
void GuildReq::GuildChat(const std::string& chat, const std::string& code) {
  S_00_REQ_GD_CHAT m;
  m.szMSG = chat;
  m.szGD_CODE = code;
  m.send();
}

void GuildReq::GuildChatRefresh() { MainReq::Refresh(ERefreshType2::_REF_GUILD_CHAT); }

}  // namespace Guild
