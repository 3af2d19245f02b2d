/*
 * Takes a store purchase from the buy call to its confirmation. BuyProductID hands a product to
 * the store, which answers through ProcessPurchase or OnPurchaseFailed. A purchase then passes two
 * stages in order: SendingToServerRoutine logs it with the game server and waits for the answer,
 * and SendingToWebRoutine asks the web check whether the receipt is valid. The purchase is
 * confirmed to the store only after that check succeeds; on other paths it stays pending. Guild
 * products, told apart by their id, share this path but report their outcome through the
 * ShopGuildLinks hooks, which may be unset and are tested before each call.
 */
#include "lobby/shop/IAPManager.h"

#include <algorithm>
#include <stdexcept>

#include "comm/web/SessionAddress.h"
#include "comm/web/TavriWeb.h"
#include "comm/web/cWWWManager.h"
#include "core/ClientConfig.h"
#include "core/cGlobalInfos.h"
#include "dispatch/handlers/ShopHandlers.h"
#include "lobby/MainReq.h"
#include "lobby/shop/Analytics.h"
#include "lobby/shop/ShopLinks.h"
#include "lobby/shop/WebShop.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/net/Http.h"
#include "platform/services/Device.h"
#include "shell/message/MessageBoxes.h"
#include "shell/popup/Loading.h"
#include "shell/popup/PopupManager.h"
#include "shell/text/StringTables.h"

using platform::PurchaseFailureReason;
using platform::PurchaseProcessingResult;
using platform::StoreBilling;
using platform::StoreProduct;

namespace {

// The delays, the timeout and the interval are in seconds; kCheckRequests counts web requests for
// one purchase.
constexpr float kLogDelay = 1.5f;
constexpr float kLogTimeout = 10.0f;
constexpr float kGuildCheckDelay = 5.0f;
constexpr float kCheckInterval = 5.0f;
constexpr int kCheckRequests = 4;

// Strips the given characters from both ends only; those inside the text stay. Text made up wholly
// of them gives an empty string, and the early return is needed because substr would throw on
// npos.
std::string Trim(const std::string& s, std::string_view chars) {
  const auto first = s.find_first_not_of(chars);
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(chars);
  return s.substr(first, last - first + 1);
}

// The first "<name>" followed by anything up to the next ",", without the name.
std::string FieldUpToComma(const std::string& receipt, const std::string& name) {
  const auto at = receipt.find(name);
  if (at == std::string::npos) return {};
  const auto from = at + name.size();
  const auto comma = receipt.find(',', from);
  // A value with no comma after it counts as absent. The comma itself is kept in the result, and
  // ParseReceipt trims it off.
  if (comma == std::string::npos) return {};
  return receipt.substr(from, comma - from + 1);
}

// Only a leading "GPA." goes: "GPA.12-34" becomes "12-34". SendingToServerRoutine puts it back for
// the web check.
std::string WithoutGpa(std::string orderId) {
  if (orderId.rfind("GPA.", 0) == 0) orderId.erase(0, 4);
  return orderId;
}

void CloseInappPopups() {
  if (PopupManager* popups = PopupManager::Instance()) popups->InappPopupsClose();
}

}  // namespace

// ---- the purchase log ---------------------------------------------------------

void TavriNetwork::SaveInappLog::Setup(std::shared_ptr<Result> result) {
  // The waiting result is filed under the order id without "GPA.", the same form that Send puts
  // into the request.
  ShopHandlers::AwaitInappLog(orderId_, std::move(result));
}

void TavriNetwork::SaveInappLog::Send(InappLogInfo info) {
  ShopHandlers::req_SaveInappLog(static_cast<__PLATFORMCODE>(info.platform), info.productId, info.orderId, "",
                                 info.packageName, info.androidProductKey);
}

// ---- receipts -----------------------------------------------------------------

ParsedReceipt IAPManager::ParseReceipt(const std::string& receipt) {
  // The receipt is searched as plain text, not parsed as JSON, so quotes and escaping backslashes
  // cling to the values and are trimmed here. From "packageName":"a.b", the search leaves ":"a.b",
  // and trimming leaves a.b. A field that is not found stays empty, and no error is raised.
  constexpr std::string_view kTrim = "\\\":,{}";
  ParsedReceipt out;
  if (const auto at = receipt.find("GPA."); at != std::string::npos) {
    const auto end = receipt.find(',', at);
    out.orderId = Trim(receipt.substr(at, end == std::string::npos ? std::string::npos : end - at), kTrim);
  }
  out.packageName = Trim(FieldUpToComma(receipt, "packageName"), kTrim);
  out.productId = Trim(FieldUpToComma(receipt, "productId"), kTrim);
  out.purchaseToken = Trim(FieldUpToComma(receipt, "purchaseToken"), kTrim);
  return out;
}

// Uses the first start and the first end after it; if either is missing the result is empty. The
// callers therefore depend on the order of the receipt's fields: the product id must come before
// "purchaseTime", and the state before "purchaseToken".
std::string IAPManager::getBetween(const std::string& source, const std::string& start, const std::string& end) {
  const auto from = source.find(start);
  if (from == std::string::npos) return {};
  const auto to = source.find(end, from + start.size());
  if (to == std::string::npos) return {};
  return source.substr(from + start.size(), to - from - start.size());
}

std::string IAPManager::GetProductID(const StoreProduct& product) {
  return Trim(getBetween(product.receipt, "productId", "purchaseTime"), "\\\":,");
}

// From "purchaseState":0,"purchaseToken" this gives "0". The result is text, and empty when the
// receipt lacks either name, so callers compare it with strings.
std::string IAPManager::GetProductState(const std::string& receipt) {
  return Trim(getBetween(receipt, "purchaseState", "purchaseToken"), "\\\":,");
}

// The last letter of the id decides: "pack_5g" is a guild product, "pack_5" is not. The empty test
// must come first, since back() on an empty string is undefined.
bool IAPManager::IsGuildProduct(const std::string& productId) {
  return !productId.empty() && productId.back() == 'g';
}

// Leaves info.receipt unset; ProcessPurchase adds it where it applies. The product itself travels
// along because the confirmation at the end needs it.
TavriNetwork::InappLogInfo IAPManager::ConvertProductToSendingInfo(const StoreProduct& product) {
  const ParsedReceipt parsed = ParseReceipt(product.receipt);
  TavriNetwork::InappLogInfo info;
  info.platform = static_cast<std::int32_t>(cGlobalInfos::_g_ePlatformCode);
  info.packageName = parsed.packageName;
  info.androidProductKey = parsed.purchaseToken;
  info.orderId = WithoutGpa(parsed.orderId);
  info.productId = parsed.productId;
  info.product = product;
  return info;
}

// Returns a string table key, not text; SetErrorMsg looks it up. Reasons without a case of their
// own fall to the general error.
std::string IAPManager::ErrorTextKey(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
    case PurchaseFailureReason::ProductUnavailable:
      return "IAP_BILLING_RESPONSE_RESULT_ITEM_UNAVAILABLE";
    case PurchaseFailureReason::ExistingPurchasePending:
    case PurchaseFailureReason::DuplicateTransaction:
      return "IAP_PENDING";
    case PurchaseFailureReason::SignatureInvalid:
      return "IAP_BILLING_RESPONSE_RESULT_DEVELOPER_ERROR";
    case PurchaseFailureReason::UserCancelled:
      return "IAP_CANCELLED_PURCHASE";
    default:
      return "IAP_BILLING_RESPONSE_RESULT_ERROR";
  }
}

// The values come from the store's receipt; they are percent-encoded so that
// none can add or change a parameter of the check.
std::optional<std::string> IAPManager::CheckUrl(const TavriNetwork::InappLogInfo& info) {
  // Guild products are checked at an address of their own. A std::logic_error raised here is
  // caught in SendingToWebRoutine.
  const WEBURL key = IsGuildProduct(info.productId) ? WEBURL::REQ_GUILD_INAPP : WEBURL::REQ_ANDROID_PURCHASE_CHECK;
  using platform::Http;
  return SessionAddress::With("receipt check",
                              cWWWManager::Get_Url(key) + "?orderId=" + Http::Escape(info.orderId) +
                                  "&package=" + Http::Escape(info.packageName) +
                                  "&productid=" + Http::Escape(info.productId) +
                                  "&product_token=" + Http::Escape(info.androidProductKey) + "&",
                              "&exectype=" + Http::Escape(GuildConsumeType));
}

// ---- initialisation -------------------------------------------------------------

void IAPManager::Awake() {
  // A deferred guild purchase finishes later, outside the guild's purchase
  // routine: the routine is let go so that it does not wait for it.
  StoreBilling::Get().SetDeferredPurchaseListener([](const StoreProduct& product) {
    // The lambda captures nothing, so it does not depend on this object staying alive.
    if (IsGuildProduct(product.id) && ShopGuildLinks::ClearBuyRoutine) ShopGuildLinks::ClearBuyRoutine();
  });
}

// The store was given this object as its listener in InitializePurchasing; without the removal it
// could call into a destroyed object.
void IAPManager::OnDestroy() { StoreBilling::Get().RemoveListener(this); }

void IAPManager::InitializePurchasing(const std::vector<std::string>& listProductID, std::function<void()> OnComplete,
                                      CostList costList) {
  // The step is queued before the store is started, so OnInitialized finds it even if the store
  // answers at once. The id list replaces the earlier one, and BuyProductID accepts only ids from
  // the latest list.
  OnInitEvent.push_back({std::move(OnComplete), std::move(costList)});
  s_productIds = listProductID;
  StoreBilling::Get().Initialize(this, listProductID);
}

void IAPManager::RunCompletion(const CompletionStep& step) {
  if (!step.costList) return;
  // A list that already holds prices is left alone, so they are not added twice. Ids the store
  // does not know, or has no price for, are skipped: with three ids and the second unknown, the
  // list gets two prices, so positions need not match the ids.
  if (step.costList->empty()) {
    StoreBilling& store = StoreBilling::Get();
    for (const std::string& id : s_productIds) {
      std::optional<StoreProduct> product = store.Product(id);
      if (product && !product->localizedPriceString.empty()) step.costList->push_back(product->localizedPriceString);
    }
  }
  if (step.onComplete) step.onComplete();
}

void IAPManager::OnInitialized() {
  s_initialized = true;
  // Each step runs once: a later initialisation runs only its own call's step.
  std::vector<CompletionStep> steps = std::move(OnInitEvent);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly. Running the steps
  // from the local copy also lets a step call InitializePurchasing, which appends to OnInitEvent,
  // without disturbing the loop.
  OnInitEvent.clear();
  for (const CompletionStep& step : steps) RunCompletion(step);
}

void IAPManager::OnInitializeFailed(platform::InitializationFailureReason, const std::string& message) {
  // The completion steps wait for a later initialisation that succeeds.
  platform::Log::Warning("The store did not initialise: " + message);
  SetErrorMsg("IAP_FAILED_INITIALIZE");
}

// ---- purchases --------------------------------------------------------------------

void IAPManager::BuyProductID(const std::string& productId) {
  // Each unmet condition returns silently: the store not initialised, an id outside the registered
  // list, a product unknown to the store or not for sale. The caller gets no sign that no purchase
  // began.
  if (!IsInitialized()) return;
  if (std::find(s_productIds.begin(), s_productIds.end(), productId) == s_productIds.end()) return;
  std::optional<StoreProduct> product = StoreBilling::Get().Product(productId);
  if (!product || !product->availableToPurchase) return;
  StoreBilling::Get().InitiatePurchase(productId);
}

bool IAPManager::CheckCurrentSceneIsMain() {
  platform::Scene* scene = platform::SceneManager::GetActiveScene();
  return scene && scene->name() == "Main";
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const StoreProduct& purchase) {
  test_product = purchase;
  // Outside the "Main" scene no log or check is started, and the purchase is left pending with the
  // store.
  if (!CheckCurrentSceneIsMain()) return PurchaseProcessingResult::Pending;
  if (GetProductState(purchase.receipt) == "4") {
    ShowDeferredPurchaseProcessPopup();
    return PurchaseProcessingResult::Pending;
  }
  TavriNetwork::InappLogInfo info = ConvertProductToSendingInfo(purchase);
  // The receipt is attached only when the purchase is not deferred; SendingToWebRoutine reads the
  // local purchase state from it.
  if (!StoreBilling::Get().IsPurchasedProductDeferred(purchase)) info.receipt = purchase.receipt;
  StartCoroutine(SendingToServerRoutine(std::move(info)));
  // Only a successful receipt check confirms the purchase.
  return PurchaseProcessingResult::Pending;
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
  Loading::Off();
  SetErrorMsg(ErrorTextKey(reason));
  // A duplicate that still has a receipt is an earlier purchase not yet finished, so it goes
  // through the same log and check as a new one.
  if (reason == PurchaseFailureReason::DuplicateTransaction && product.hasReceipt)
    StartCoroutine(SendingToServerRoutine(ConvertProductToSendingInfo(product)));
  // Any failed guild purchase, with or without a receipt (a cancel), ends the
  // guild's purchase routine; none is left waiting for a later answer.
  if (IsGuildProduct(product.id)) {
    // The state is set before the routine is let go, so it is already in place when the routine
    // ends.
    if (ShopGuildLinks::SetBuyState) ShopGuildLinks::SetBuyState(99);
    if (ShopGuildLinks::ClearBuyRoutine) ShopGuildLinks::ClearBuyRoutine();
  }
}

platform::Routine IAPManager::SendingToServerRoutine(TavriNetwork::InappLogInfo info) {
  Loading::On(kLogTimeout);
  co_await platform::WaitForSeconds{kLogDelay};
  auto result = TavriNetwork::SaveInappLog(info.orderId).Start(info);
  float waited = 0;
  // Polls once per frame until the log answer arrives. On timeout the wait is cancelled, so the
  // handler no longer holds this result, and the routine ends before the web check.
  while (result->keepWaiting()) {
    if (waited >= kLogTimeout) {
      ShopHandlers::CancelInappLog(result);
      Loading::Off();
      FBE::InappResult(0);
      SetErrorMsg("IAP_FAILED_CONFIRM_RECEIPT_2");
      co_return;
    }
    co_await platform::NextFrame{};
    waited += platform::Time::deltaTime();
  }
  // The log used the id without its prefix, but the web check gets the full one: "12-34" becomes
  // "GPA.12-34" again.
  info.orderId = "GPA." + info.orderId;
  co_await SendingToWebRoutine(std::move(info));
  co_await platform::NextFrame{};
}

platform::Routine IAPManager::SendingToWebRoutine(TavriNetwork::InappLogInfo info) {
  const bool guild = IsGuildProduct(info.productId);
  if (guild) co_await platform::WaitForSeconds{kGuildCheckDelay};
  std::optional<std::string> checkUrl;
  try {
    checkUrl = CheckUrl(info);
  } catch (const std::logic_error&) {
    platform::Log::Error("The receipt check has no address: the URL table is not loaded");
  }
  // No address, whether CheckUrl returned nothing or threw, ends the attempt with an error box and
  // leaves the purchase unconfirmed.
  if (!checkUrl) {
    Loading::Off();
    SetErrorMsg("IAP_FAILED_CONFIRM_RECEIPT_4");
    co_return;
  }
  const std::string url = std::move(*checkUrl);
  // "-1" stands for no attached receipt. It can never equal "0", so an answer of "2" is then not
  // accepted.
  const std::string localState = info.receipt ? GetProductState(*info.receipt) : std::string("-1");

  // Code "1" means ask again, and it is the starting value so that the loop runs at least once.
  // Answers "1", "1", "0" end it after three requests. The third and fourth rounds each add a wait
  // of kCheckInterval, at most 10 seconds in all.
  std::string status, code = "1";
  int tries = 0;
  while (code == "1" && tries < kCheckRequests) {
    TavriWeb::Result answer = TavriWeb::WebLoadingCode(url);
    if (tries >= 2) co_await platform::WaitForSeconds{kCheckInterval};
    co_await *answer;
    ++tries;
    // An empty answer becomes status "-1". An answer with a single field leaves the code empty,
    // which ends the loop and does not count as verified.
    status = answer->answer->empty() ? "-1" : (*answer->answer)[0];
    code = answer->answer->size() > 1 ? (*answer->answer)[1] : std::string();
  }

  if (status == "-1") {
    Loading::Off();
    SetErrorMsg("IAP_FAILED_CONFIRM_RECEIPT_4");
    co_return;
  }
  // "0" verified; "2" verified earlier, valid only for a purchased receipt.
  const bool verified = code == "0" || (code == "2" && localState == "0");
  if (!verified) {
    // Refused, or still not verified after the last request: the purchase
    // stays pending and comes back at the next initialisation.
    Loading::Off();
    FBE::InappResult(0);
    SetErrorMsg("IAP_FAILED_CONFIRM_RECEIPT_4");
    co_return;
  }

  // This must stay behind the checks above: once confirmed, the purchase is no longer pending and
  // would not be delivered again for another attempt.
  StoreBilling::Get().ConfirmPendingPurchase(info.product);
  Loading::Off();
  if (!guild) {
    MainReq::RefreshMoney(ERefreshType::NONE);
    PanelInappProgress::Close();
  } else if (ShopGuildLinks::IsBuyRoutineRunning && ShopGuildLinks::IsBuyRoutineRunning()) {
    // A guild purchase routine still waiting is told the result and carries on itself; if none is
    // running, the follow-up is opened from here.
    if (ShopGuildLinks::SetBuyState) ShopGuildLinks::SetBuyState(3);
  } else {
    HandleDeferredGuildProduct();
  }
}

// Finishes a guild purchase whose routine has already gone. Type "N" closes the two purchase
// windows and opens "GuildMakeDetail"; any other type, including the empty one from an unset hook,
// passes the guild code to MPopupRef.
void IAPManager::HandleDeferredGuildProduct() {
  const std::string type = ShopGuildLinks::CurrentType ? ShopGuildLinks::CurrentType() : std::string();
  if (type != "N") {
    const std::string code = ShopGuildLinks::GuildCode ? ShopGuildLinks::GuildCode() : std::string();
    if (ShopGuildLinks::MPopupRef) ShopGuildLinks::MPopupRef(code);
    return;
  }
  if (PopupManager* popups = PopupManager::Instance()) {
    popups->Close("GuildNOR");
    popups->Close("GuildCreateBuy");
    popups->Open("GuildMakeDetail", platform::Value(1));
  }
}

// ---- boxes ------------------------------------------------------------------------

void IAPManager::CloseBehindErrorPopup() {
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return;
  // The number of active popups is read once and bounds the loop, so it ends even when no
  // "MessagePopup" is open, and stacked ones are closed too.
  for (int i = popups->ActiveCount(); i > 0; --i) popups->Close("MessagePopup");
}

// Older message boxes are closed before the new one is shown; the other way round, the new box
// would be closed as well. Either way of leaving the box also closes the purchase popups.
void IAPManager::SetErrorMsg(const std::string& key) {
  Loading::Off();
  CloseBehindErrorPopup();
  MessagePopup::Show(STM::Get("INDO_COMMON_NOTICE"), STM::Get(key), CloseInappPopups, CloseInappPopups, true);
}

void IAPManager::ShowDeferredPurchaseProcessPopup() {
  Loading::Off();
  CloseInappPopups();
  const std::string text = STM::Get("IAP_PENDING") + "\n" + STM::Get("IAP_CHECK_PAYERROR");
  MessagePopup::Show(STM::Get("INDO_COMMON_NOTICE"), text, [] {
    // The page is looked up only when the player answers the box. Without a configured page an
    // error is logged, and the purchase popups still close.
    const std::string page = ClientConfig::String("store.orderHistoryUrl").value_or("");
    if (page.empty()) platform::Log::Error("No store order-history page is configured (store.orderHistoryUrl)");
    else platform::Device::OpenURL(page);
    CloseInappPopups();
  }, nullptr, true);
}

// These values are static and outlive the instance, so each is put back by hand before the
// singleton itself is reset.
void IAPManager::ResetForTests() {
  test_product.reset();
  GuildConsumeType = std::string("N");
  s_initialized = false;
  s_productIds.clear();
  MonoSingleton<IAPManager>::ResetForTests();
}
