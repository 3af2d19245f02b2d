/*
 * Takes in the server's shop, purchase, free-gold and ad messages and sends the requests around
 * them. A handler reads its message and passes the content to a popup, a hook, the stored infos or
 * a waiting purchase routine; some messages are read and dropped. Purchase logs depend on shared
 * state: AwaitInappLog queues a wait, req_SaveInappLog stops the keep-alive and sends the log, and
 * answer 99 starts the keep-alive again and ends the oldest wait. Answers find their wait by
 * position, so waits must be queued in the order the logs are sent.
 */
#include "dispatch/handlers/ShopHandlers.h"

#include "core/ClientConfig.h"
#include "core/Config.h"
#include "core/CoreHooks.h"
#include "dispatch/PopupLinks.h"
#include "dispatch/cSocketProcess.h"
#include "dispatch/handlers/LobbyHandlerLinks.h"
#include "platform/engine/Log.h"
#include "platform/ui/RichText.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/QuestMessages.h"
#include "wire/lobby/RankingMessages.h"

using mainhandlers::Read;
using mainhandlers::SendBlocked;

// No id occurs twice in this table. An id that an earlier set already lists would stay with that
// set, so a new entry needs one that is free across the sets.
mainhandlers::Entries ShopHandlers::Entries() {
  return {
      {8, _rec_AndroidInappKey},       {20, _rec_ShopToolTip},         {105, _rec_ShowFreeChallenger},
      {107, _rec_SuccessFreeChallenger}, {164, _rec_FailedFreeChallenger}, {93, _rec_ShowShop},
      {217, _rec_ShowShop02},          {95, _rec_UpdateShopList},      {97, _rec_ConsumeOrder},
      {99, _rec_SuccessSaveInappLog},  {148, _rec_ShowCouponPopup},    {159, _rec_SuccessRecCoupon},
      {176, _rec_SaveMoney},           {178, _rec_SaveMoneyPopUp},     {181, _rec_FreeGoldGuide},
      {186, _rec_InAppInfo},           {188, _rec_SMSInfo},            {240, _rec_ADOPState},
      {242, _rec_ADOP_SerialKey},      {243, _rec_ADOP_Error},         {244, _rec_POINT},
      {280, _rec_LimitedBanner},       {282, _rec_LimitedGoods},
  };
}

// The server is the authority for the billing key: the key message 8 carries
// replaces the configured one for the rest of the run. Neither is logged.
void ShopHandlers::_rec_AndroidInappKey() {
  auto message = Read<R_00_DATA_IABKEY01>();
  if (!message) return;
  if (message->szLICENCEKEY.empty()) {
    platform::Log::Error("The server sent an empty billing key; the key in use stays");
    return;
  }
  // Stored before the hand-over, so InappKey() returns the server's key even when no SetInappKey
  // hook is filled.
  s_serverInappKey = message->szLICENCEKEY;
  if (LobbyHandlerLinks::SetInappKey) LobbyHandlerLinks::SetInappKey(*s_serverInappKey);
}

// Looks at the server's key first, then at the configured one, where an empty setting counts as
// none. An empty result means that neither source has a key, so callers must be ready for it.
std::string ShopHandlers::InappKey() {
  if (s_serverInappKey) return *s_serverInappKey;
  const std::optional<std::string> configured = ClientConfig::String("store.receiptKey");
  if (!configured || configured->empty()) {
    platform::Log::Error("No store receipt key is configured (store.receiptKey) and the server sent none yet");
    return {};
  }
  return *configured;
}

void ShopHandlers::_rec_ShopToolTip() {
  if (auto message = Read<R_00_REF_SHOPTOOLTIP01>())
    cGlobalInfos::_g_pacShopTooltip = std::make_shared<R_00_REF_SHOPTOOLTIP01>(std::move(*message));
}

// Message 93 is only read; the Shop popup opens on message 217, in _rec_ShowShop02.
void ShopHandlers::_rec_ShowShop() { Read<R_00_SHOW_SHOP>(); }

void ShopHandlers::_rec_UpdateShopList() {
  if (auto message = Read<R_00_REF_GOODSLIST01>()) PopupLinks::Send("Shop", "RefreshItem", std::move(*message));
}

void ShopHandlers::_rec_ConsumeOrder() {
  auto message = Read<R_00_DATA_IABCONSUMEORDER01>();
  if (!message || !_checkIABResult) return;
  // The await leaves the shared slot before its result is set, so the slot is already free for
  // another order check once the waiting side sees the answer.
  auto pending = std::move(_checkIABResult);
  _checkIABResult.reset();
  pending->result = std::move(*message);
}

void ShopHandlers::_rec_SuccessSaveInappLog() {
  // Runs before any check, so the keep-alive that req_SaveInappLog stopped resumes even when the
  // body cannot be read or no wait is queued.
  cSocketProcess::SetPingProcess(true);
  auto message = Read<R_00_SUCC_SAVEINAPPLOG01>();
  if (!message || _inappResults.empty()) return;
  auto pending = std::move(_inappResults.front().result);
  _inappResults.pop_front();
  // A wait queued with a null result still uses up its answer, which keeps the waits behind it in
  // step.
  if (pending) pending->result = std::move(*message);
}

void ShopHandlers::AwaitInappLog(const std::string& orderId, std::shared_ptr<InappLogResult> result) {
  _inappResults.push_back({orderId, std::move(result)});
}

// Finds the wait by its result object, not by its order id, so the caller must pass the pointer it
// gave to AwaitInappLog. A pointer that is no longer queued changes nothing.
void ShopHandlers::CancelInappLog(const std::shared_ptr<InappLogResult>& result) {
  std::erase_if(_inappResults, [&](const InappLogWait& w) { return w.result == result; });
}

void ShopHandlers::_rec_ShowFreeChallenger() {
  if (auto message = Read<R_00_SHOW_FREECHARGEFORM01>()) PopupLinks::OpenPopup("FreeGold", std::move(*message), false);
}

void ShopHandlers::_rec_SuccessFreeChallenger() {
  if (Read<R_00_SUCC_FREECHARGE01>()) PopupLinks::Send("FreeGold", "Success");
}

void ShopHandlers::_rec_ShowCouponPopup() { Read<R_00_SHOW_COUPONFORM01>(); }
void ShopHandlers::_rec_SuccessRecCoupon() { Read<R_00_SUCC_COUPONREWARD01>(); }
void ShopHandlers::_rec_FailedFreeChallenger() { Read<R_00_FAIL_FREECHARGE01>(); }

void ShopHandlers::_rec_SaveMoney() {
  if (auto message = Read<R_00_REF_MYFEEINFO01>())
    cGlobalInfos::_g_pacSaveMoneyInfo = std::make_shared<R_00_REF_MYFEEINFO01>(std::move(*message));
}

void ShopHandlers::_rec_SaveMoneyPopUp() { Read<R_00_SHOW_MYFEEBUY01>(); }

// The game's room-list and make-room popups carry the game code after their
// id; closing by id matches by containment.
void ShopHandlers::_rec_FreeGoldGuide() {
  auto message = Read<R_00_SHOW_FREEMONEYLINK01>();
  // Checked before the closing calls, so an unreadable message leaves the two room popups open.
  if (!message) return;
  PopupLinks::ClosePopup("RoomList");
  PopupLinks::ClosePopup("MakeRoom");
  PopupLinks::OpenPopup("GoldGuide", std::move(*message), false);
}

void ShopHandlers::_rec_InAppInfo() { Read<R_00_SHOW_INAPPGOODSLIST01>(); }
void ShopHandlers::_rec_SMSInfo() { Read<R_00_SHOW_SMSGOODSLIST01>(); }

void ShopHandlers::_rec_ShowShop02() {
  if (auto message = Read<R_00_SHOW_SHOP02>()) PopupLinks::OpenPopup("Shop", std::move(*message), false);
}

void ShopHandlers::_rec_ADOPState() {
  auto message = Read<R_00_ADOP_STATE>();
  if (!message) return;
  // The state is dropped when the IsUsingAdOP hook is unset or answers false.
  if (!LobbyHandlerLinks::IsUsingAdOP || !LobbyHandlerLinks::IsUsingAdOP()) return;
  if (LobbyHandlerLinks::SetRewardVideoState) LobbyHandlerLinks::SetRewardVideoState(message->nBTNSTATE);
}

void ShopHandlers::_rec_ADOP_SerialKey() {
  auto message = Read<R_00_ADOP_SERIALKEY>();
  if (message && LobbyHandlerLinks::SetAdSerialKey) LobbyHandlerLinks::SetAdSerialKey(message->szSERIALKEY);
}

void ShopHandlers::_rec_ADOP_Error() {
  auto message = Read<R_00_ADOP_ERR>();
  if (!message) return;
  // Type 0 goes to a message box, any other type to the ticker for 3 seconds. The ticker's last
  // argument is 1 for type 2 and 0 otherwise, so type 1 passes 0.
  if (message->nTYPE == 0) {
    if (CoreHooks::ShowMessageBox) CoreHooks::ShowMessageBox(SceneLinks::Text("INDO_COMMON_NOTICE"), platform::RichLiteral(message->szMSG));
    return;
  }
  // Both ticker lines are skipped while the ticker already shows one.
  if (LobbyHandlerLinks::PushTicker) LobbyHandlerLinks::PushTicker(platform::RichLiteral(message->szMSG), 3.0f, true, message->nTYPE == 2 ? 1 : 0);
}

void ShopHandlers::_rec_POINT() {
  if (auto message = Read<R_00_MPOINT_URL>()) Config::setString(CONFIGIDX::POINT_URL, message->szLINK_URL);
}

void ShopHandlers::_rec_LimitedBanner() {
  auto message = Read<R_00_LIMITED_GOODS_BANNER>();
  if (message && message->nSEC > 0 && LobbyHandlerLinks::OnLimitedBanner) LobbyHandlerLinks::OnLimitedBanner(*message);
}

void ShopHandlers::_rec_LimitedGoods() {
  auto message = Read<R_00_LIMITED_GOODS>();
  // Comes before the checks because req_LimitedInfo raised the blocker: with nSEC at 0 no popup
  // opens, yet the player gets the screen back without waiting out the 10 seconds.
  if (SceneLinks::LoadingOff) SceneLinks::LoadingOff();
  if (message && message->nSEC > 0) PopupLinks::OpenPopup("LimitedGold", std::move(*message), false);
}

void ShopHandlers::_rec_BronzeInfo() { Read<R_00_SHOW_FREECHARGEFORM01>(); }

// ---------------------------------------------------------------------------
// Request senders.

void ShopHandlers::req_ShopInfo() { SendBlocked(S_00_REQ_SHOPINFO01{}); }
void ShopHandlers::req_ShopInfo02() { SendBlocked(S_00_REQ_SHOPINFO01{}); }

void ShopHandlers::req_ShopInfo(int nType) {
  S_00_REQ_GOODSLIST01 request;
  request.nGOODSTYPE = nType;
  SendBlocked(std::move(request));
}

void ShopHandlers::req_ShopInfo02(int nType) { req_ShopInfo(nType); }
void ShopHandlers::req_ShopInApp() { SendBlocked(S_00_REQ_INAPPGOODSLIST01{}); }
void ShopHandlers::req_ShopSMS() { SendBlocked(S_00_REQ_SMSGOODSLIST01{}); }

void ShopHandlers::req_BronzeInfo() {
  if (SceneLinks::LoadingOn) SceneLinks::LoadingOn(10.0f);
}

// Only sends. The caller has to set _checkIABResult before answer 97 arrives, or _rec_ConsumeOrder
// drops that answer.
void ShopHandlers::req_ConsumeOrder(const std::vector<std::string>& listOrher) {
  S_00_REQ_IABCONSUMEORDER01 request;
  request.lORDERIDLIST = listOrher;
  SendBlocked(std::move(request));
}

void ShopHandlers::req_SaveInappLog(__PLATFORMCODE ePlatform, const std::string& strProductID,
                                    const std::string& strOrderID, const std::string& /*strReceipKey*/,
                                    const std::string& strPackageName, const std::string& strProductToken) {
  S_00_REQ_SAVEINAPPLOG01 request;
  request.nPLATFORM = static_cast<std::int32_t>(ePlatform);
  request.szPRODUCTID = strProductID;
  request.szORDERID = strOrderID;
  request.szPACKAGENAME = strPackageName;
  request.szAND_PRODUCTTOKEN = strProductToken;
  // Stopped before the send, so that the restart on answer 99 cannot come first and be undone by
  // this call.
  cSocketProcess::SetPingProcess(false);
  // Sent directly rather than through SendBlocked, so no loading blocker appears. The wait is not
  // queued here; the caller does that through AwaitInappLog.
  request.send();
}

void ShopHandlers::req_RefreshMoney(int type) {
  S_00_REQ_REFRESHASSET01 request;
  request.nTYPE = type;
  SendBlocked(std::move(request));
}

void ShopHandlers::req_Refresh() { SendBlocked(S_00_REQ_REFMYFEEINFO01{}); }
void ShopHandlers::_req_FreeChallengerShow() { SendBlocked(S_00_REQ_FREECHARGEFORM01{}); }

void ShopHandlers::_req_FreeChallenger(int nMoney) {
  S_00_REQ_FREECHARGE01 request;
  request.nSHOT_MONEY_L = nMoney;
  SendBlocked(std::move(request));
}

void ShopHandlers::req_ShowCouponPopup() { SendBlocked(S_00_REQ_COUPONFORM01{}); }

void ShopHandlers::req_ReceiveCoupon(const std::string& strCouponCode) {
  S_00_REQ_COUPONREWARD01 request;
  request.szCOUPONCODE = strCouponCode;
  SendBlocked(std::move(request));
}

void ShopHandlers::req_LimitedInfo() { SendBlocked(S_00_REQ_LIMITED_INFO{}); }
