#pragma once
// Store purchases through the platform's purchasing service. For every
// purchase the service hands over, the manager logs it to the main server
// (98, acceptance 99 within 10 s), has the web server check the receipt (up to
// four requests), and only on a successful check confirms it with the store
// and refreshes the player's gold (or hands over to the guild windows). Until
// then the purchase stays pending with the store, which hands it over again at
// its next initialisation.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "dispatch/SRBase.h"
#include "platform/engine/Routine.h"
#include "platform/services/SdkBilling.h"
#include "wire/lobby/SuccessMessages.h"

namespace TavriNetwork {

// One purchase through the flow.
struct InappLogInfo {
  std::int32_t platform = 0;
  std::string packageName;
  std::string androidProductKey;  // the purchase token
  // Without "GPA." until the log reply has arrived, with it afterwards.
  std::string orderId;
  std::string productId;
  // None for a deferred purchase and for a duplicate-transaction retry.
  std::optional<std::string> receipt;
  // The purchase as the store handed it over: the one the check confirms.
  platform::StoreProduct product;
};

// The purchase-log request (98) and its acceptance (99).
class SaveInappLog : public SRParamBase<R_00_SUCC_SAVEINAPPLOG01, InappLogInfo> {
 public:
  explicit SaveInappLog(std::string orderId) : orderId_(std::move(orderId)) {}

 protected:
  void Setup(std::shared_ptr<Result> result) override;
  void Send(InappLogInfo info) override;

 private:
  std::string orderId_;
};

}  // namespace TavriNetwork

// The order id, package name, product id and purchase token of a receipt.
struct ParsedReceipt {
  std::string orderId;
  std::string packageName;
  std::string productId;
  std::string purchaseToken;
};

class IAPManager : public MonoSingleton<IAPManager>, public platform::StoreListener {
 public:
  using CostList = std::shared_ptr<std::vector<std::string>>;

  // Sent as "exectype" with every receipt check.
  static inline std::string GuildConsumeType = "N";
  // The product the service handed over last.
  static inline std::optional<platform::StoreProduct> test_product;

  // Initialises the service with the product ids (again when already
  // initialised). When it reports initialised, an empty cost list is filled
  // with the store's price texts and then onComplete runs.
  void InitializePurchasing(const std::vector<std::string>& listProductID, std::function<void()> OnComplete = nullptr,
                            CostList costList = nullptr);
  // Starts the store's purchase of an initialised, available product; does
  // nothing otherwise.
  void BuyProductID(const std::string& productId);
  static bool IsInitialized() { return s_initialized; }

  // Store listener.
  void OnInitialized() override;
  void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) override;
  platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct& purchase) override;
  void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) override;

  void HandleDeferredGuildProduct();

  // Receipt reading.
  static ParsedReceipt ParseReceipt(const std::string& receipt);
  static std::string getBetween(const std::string& source, const std::string& start, const std::string& end);
  static std::string GetProductID(const platform::StoreProduct& product);
  static std::string GetProductState(const std::string& receipt);
  static bool IsGuildProduct(const std::string& productId);
  static TavriNetwork::InappLogInfo ConvertProductToSendingInfo(const platform::StoreProduct& product);
  // The text key of the error box of a purchase failure.
  static std::string ErrorTextKey(platform::PurchaseFailureReason reason);
  // The receipt check's address for a record (the session key included);
  // none when it would leave the operator's web host.
  static std::optional<std::string> CheckUrl(const TavriNetwork::InappLogInfo& info);

  platform::Routine SendingToServerRoutine(TavriNetwork::InappLogInfo info);
  platform::Routine SendingToWebRoutine(TavriNetwork::InappLogInfo info);

  void Awake() override;
  void OnDestroy() override;

  static void ResetForTests();

 private:
  struct CompletionStep {
    std::function<void()> onComplete;
    CostList costList;
  };
  void RunCompletion(const CompletionStep& step);
  void SetErrorMsg(const std::string& key);
  static void CloseBehindErrorPopup();
  void ShowDeferredPurchaseProcessPopup();
  static bool CheckCurrentSceneIsMain();

  std::vector<CompletionStep> OnInitEvent;
  static inline bool s_initialized = false;
  static inline std::vector<std::string> s_productIds;
};
