#pragma once
// The one door through which the client sends guild and point-shop requests to
// the main server. Each operation fills one request and sends it at once; the
// answer comes later through the main dispatcher. No operation locks buttons
// or shows the loading blocker, except the point shop's first opening.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Guild {

struct GuildReq {
  // The payment step named in request 439.
  enum class EGuildPaymentState : std::int32_t {
    _GD_PAYMENT_STATE = 40,
    _GD_PAYMENT_MAKE_INAPP,
    _GD_PAYMENT_MAKE_CASH,
    _GD_PAYMENT_ADDDAY_INAPP,
    _GD_PAYMENT_ADDDAY_CASH,
    _GD_PAYMENT_DEL,
  };

  // Today's date on the platform's wall clock (tests pin it there).
  static std::chrono::sys_days Today();
  // A date as "yyyyMMdd".
  static std::string FormatDate(std::chrono::sys_days day);

  static void Guild();
  static void GuildMemberNorAc(std::int32_t buttonIdx);
  static void GuildMkIcon();
  static void GuildMake(const std::string& icon, const std::string& name, const std::string& code);
  static void GuildMkCheck();
  static void GuildJiTab(std::int32_t idx);
  static void GuildJiAC(const std::string& guildCode, std::int32_t buttonIdx, std::int32_t tabIdx);
  static void GuildMPopupRef(const std::string& guildCode);
  static void GuildMPopupAC(std::int32_t button, const std::string& code);
  static void GuildQuit(const std::string& code);
  static void GuildMBreak(const std::string& code);
  static void GuildMKickOut(const std::string& code, const std::string& nick);
  // With no start, the period is yesterday to today whatever end holds.
  static void GuildMMemberManagement(const std::string& code, const std::optional<std::string>& start = std::nullopt,
                                     const std::optional<std::string>& end = std::nullopt);
  static void GuildJMLimitLV(const std::string& code);
  static void GuildJMChangeLimitLv(const std::string& code, std::int32_t idx);
  static void GuildChangeNote(const std::string& code, const std::string& note);
  static void GuildRank();
  static void GuildPaymentState(EGuildPaymentState state);
  static void GuildMNoticeEdit(const std::string& guildCode, const std::vector<std::string>& texts);
  static void GuildMasterInvite(const std::string& nick);
  static void GuildConfirm(const std::string& code, const std::string& nick, std::int32_t btn);
  // From the lobby (false) the delayed loading blocker shows for 10 s; the
  // window's periodic refresh (true) shows nothing.
  static void GuildPointShop(bool isRefresh);
  static void GuildPointShopDetail(const std::string& itemCode);
  static void GuildPointShopWinner();
  static void GuildPointShopHistory();
  static void GuildPointShopExchange(const std::string& sessionId, std::int64_t gold, std::int64_t exchangePoint);
  static void GuildPointShopBuy(const std::string& itemCode);
  static void GuildFind(const std::string& guildCode);
  static void GuildChat(const std::string& chat, const std::string& code);
  // Asks the lobby's refresh request for the guild chat (type 4).
  static void GuildChatRefresh();

};

}  // namespace Guild
