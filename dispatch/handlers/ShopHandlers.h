#pragma once
// The main server's handlers for buying and earning gold: the shop and its
// goods lists, the store-purchase bookkeeping, the free-gold form and guide,
// the saved fee, the limited-time offer, the point-shop address and the
// rewarded-video ads; and the dispatcher's shop request senders.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/cGlobalInfos.h"
#include "dispatch/SRBase.h"
#include "dispatch/handlers/HandlerSupport.h"
#include "wire/lobby/ShopMessages.h"
#include "wire/lobby/SuccessMessages.h"

struct ShopHandlers {
  // The handlers in registration order.
  static mainhandlers::Entries Entries();

  // The pending awaits of the purchase flow: an order check (answered by 97)
  // and the purchase-log saves (answered by 99). Each answer completes and
  // clears its await; an answer with none pending is dropped.
  static inline std::shared_ptr<TavriNetwork::SRResult<R_00_DATA_IABCONSUMEORDER01>> _checkIABResult;
  // One wait per logged order: the server answers the logs in the order they
  // were sent, so each answer 99 ends the oldest wait, and a second log does
  // not end the first one's wait.
  using InappLogResult = TavriNetwork::SRResult<R_00_SUCC_SAVEINAPPLOG01>;
  struct InappLogWait {
    std::string orderId;
    std::shared_ptr<InappLogResult> result;
  };
  static inline std::deque<InappLogWait> _inappResults;
  static void AwaitInappLog(const std::string& orderId, std::shared_ptr<InappLogResult> result);
  // Drops a wait whose routine gave up.
  static void CancelInappLog(const std::shared_ptr<InappLogResult>& result);

  static void _rec_AndroidInappKey();       // 8
  // The store billing key the purchase module starts with: the one message 8
  // carried, or the configured store.receiptKey while none has come.
  static std::string InappKey();
  static inline std::optional<std::string> s_serverInappKey;
  static void _rec_ShopToolTip();           // 20
  static void _rec_ShowShop();              // 93
  static void _rec_UpdateShopList();        // 95
  static void _rec_ConsumeOrder();          // 97
  static void _rec_SuccessSaveInappLog();   // 99
  static void _rec_ShowFreeChallenger();    // 105
  static void _rec_SuccessFreeChallenger(); // 107
  static void _rec_ShowCouponPopup();       // 148
  static void _rec_SuccessRecCoupon();      // 159
  static void _rec_FailedFreeChallenger();  // 164
  static void _rec_SaveMoney();             // 176
  static void _rec_SaveMoneyPopUp();        // 178
  static void _rec_FreeGoldGuide();         // 181
  static void _rec_InAppInfo();             // 186
  static void _rec_SMSInfo();               // 188
  static void _rec_ShowShop02();            // 217
  static void _rec_ADOPState();             // 240
  static void _rec_ADOP_SerialKey();        // 242
  static void _rec_ADOP_Error();            // 243
  static void _rec_POINT();                 // 244
  static void _rec_LimitedBanner();         // 280
  static void _rec_LimitedGoods();          // 282
  // Reads the free-gold form and drops it; registered under no id.
  static void _rec_BronzeInfo();

  // Request senders; all but req_SaveInappLog show the loading blocker for 10 s.
  static void req_ShopInfo();
  static void req_ShopInfo02();
  static void req_ShopInfo(int nType);
  static void req_ShopInfo02(int nType);
  static void req_ShopInApp();
  static void req_ShopSMS();
  static void req_BronzeInfo();
  static void req_ConsumeOrder(const std::vector<std::string>& listOrher);
  // Stops the keep-alive while the server checks the purchase, then sends the
  // log; the receipt key is not sent and the iOS receipt fields stay empty.
  static void req_SaveInappLog(__PLATFORMCODE ePlatform, const std::string& strProductID,
                               const std::string& strOrderID, const std::string& strReceipKey,
                               const std::string& strPackageName, const std::string& strProductToken);
  static void req_RefreshMoney(int type);
  static void req_Refresh();
  static void _req_FreeChallengerShow();
  static void _req_FreeChallenger(int nMoney);
  static void req_ShowCouponPopup();
  static void req_ReceiveCoupon(const std::string& strCouponCode);
  static void req_LimitedInfo();

  static void ResetForTests() {
    _checkIABResult.reset();
    _inappResults.clear();
    s_serverInappKey.reset();
  }
};
