#pragma once
// Store billing through the purchasing service: initialise with product ids
// and a listener, look products up, purchase, answer a handed-over purchase
// with pending or complete, confirm a pending one. Every purchase that was not
// confirmed is handed over again at each initialisation. The default of this
// build has no store: initialisation fails with PurchasingUnavailable.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/SdkSlot.h"

namespace platform {

struct StoreProduct {
  std::string id;
  bool availableToPurchase = false;
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  bool hasReceipt = false;
  std::string receipt;
  std::string transactionID;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};
enum class PurchaseProcessingResult { Complete, Pending };

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class StoreBilling {
 public:
  virtual ~StoreBilling() = default;
  // The listener is kept until RemoveListener or the next Initialize.
  virtual void Initialize(StoreListener* listener, const std::vector<std::string>& /*productIds*/) {
    listener_ = listener;
    if (listener) listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, kNotAvailable);
  }
  void RemoveListener(StoreListener* listener) {
    if (listener_ == listener) listener_ = nullptr;
  }
  virtual bool initialized() const { return false; }
  virtual std::optional<StoreProduct> Product(const std::string& /*id*/) const { return std::nullopt; }
  virtual void InitiatePurchase(const std::string& productId) {
    if (listener_) listener_->OnPurchaseFailed(StoreProduct{productId}, PurchaseFailureReason::PurchasingUnavailable);
  }
  virtual void ConfirmPendingPurchase(const StoreProduct& /*product*/) {}
  // The store extension's deferred-purchase test, and the listener told when
  // a purchase is deferred (awaiting payment outside the app).
  virtual bool IsPurchasedProductDeferred(const StoreProduct& /*product*/) const { return false; }
  void SetDeferredPurchaseListener(std::function<void(const StoreProduct&)> listener) {
    deferredListener_ = std::move(listener);
  }

  static StoreBilling& Get() { return SdkSlot<StoreBilling>::Get(); }
  static void Set(std::shared_ptr<StoreBilling> s) { SdkSlot<StoreBilling>::Set(std::move(s)); }
  static void ResetForTests() { SdkSlot<StoreBilling>::Reset(); }

 protected:
  StoreListener* listener_ = nullptr;
  std::function<void(const StoreProduct&)> deferredListener_;
};

// A store for tests: a catalogue, purchases the test hands over, failures it
// injects, and the pending purchases that come back at each initialisation.
class FakeStoreBilling : public StoreBilling {
 public:
  void Initialize(StoreListener* listener, const std::vector<std::string>& productIds) override;
  bool initialized() const override { return initialized_; }
  std::optional<StoreProduct> Product(const std::string& id) const override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const StoreProduct& product) override;
  bool IsPurchasedProductDeferred(const StoreProduct& product) const override;

  // Test controls.
  void AddProduct(StoreProduct product) { catalogue_[product.id] = std::move(product); }
  void FailInitialization(std::optional<InitializationFailureReason> reason) { initFailure_ = reason; }
  // The next purchase fails with this reason instead of waiting.
  void FailNextPurchase(PurchaseFailureReason reason) { nextFailure_ = reason; }
  // Hands a purchase of the product over to the listener, with a receipt.
  // Returns the listener's answer; a pending one is kept until confirmed.
  std::optional<PurchaseProcessingResult> DeliverPurchase(const std::string& productId, std::string receipt,
                                                          std::string transactionId);
  // Marks a purchase deferred (or not); marking tells the deferred listener.
  void SetDeferred(const StoreProduct& purchase, bool deferred);

  std::vector<std::vector<std::string>> initializations;  // product ids of each Initialize
  std::vector<std::string> purchaseRequests;
  std::vector<std::string> confirmed;  // transaction ids
  const std::vector<StoreProduct>& pending() const { return pending_; }

 private:
  bool initialized_ = false;
  std::map<std::string, StoreProduct> catalogue_;
  std::optional<InitializationFailureReason> initFailure_;
  std::optional<PurchaseFailureReason> nextFailure_;
  std::vector<StoreProduct> pending_;
  std::vector<std::string> deferred_;
};

}  // namespace platform
