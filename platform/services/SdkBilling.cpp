/*
 * Plays a store in memory, driven by the test. A purchase request either fails at once through the
 * listener or stays open until DeliverPurchase hands it over. A purchase answered with Pending is
 * kept and offered again at each successful Initialize, until it is confirmed or the listener
 * answers Complete. Transaction ids identify purchases throughout.
 */
#include "platform/services/SdkBilling.h"

#include <algorithm>

namespace platform {

void FakeStoreBilling::Initialize(StoreListener* listener, const std::vector<std::string>& productIds) {
  listener_ = listener;
  initializations.push_back(productIds);
  if (!listener_) return;
  if (initFailure_) {
    initialized_ = false;
    listener_->OnInitializeFailed(*initFailure_, "initialisation refused");
    return;
  }
  initialized_ = true;
  listener_->OnInitialized();
  // Unconfirmed purchases come back at every initialisation.
  auto again = pending_;
  // Walks a copy, because the listener may confirm a purchase from inside ProcessPurchase and so
  // erase from pending_. It may also remove itself there, hence the null check in each round.
  for (const auto& purchase : again) {
    if (!listener_) break;
    if (listener_->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
      std::erase_if(pending_, [&](const StoreProduct& p) { return p.transactionID == purchase.transactionID; });
  }
}

std::optional<StoreProduct> FakeStoreBilling::Product(const std::string& id) const {
  if (!initialized_) return std::nullopt;
  auto it = catalogue_.find(id);
  if (it == catalogue_.end()) return std::nullopt;
  return it->second;
}

void FakeStoreBilling::InitiatePurchase(const std::string& productId) {
  purchaseRequests.push_back(productId);
  if (!listener_) return;
  // An unknown id, or any id before initialisation, becomes a bare product that is not available,
  // so after initialisation an unknown id ends as ProductUnavailable.
  StoreProduct product = Product(productId).value_or(StoreProduct{productId});
  if (!initialized_) {
    listener_->OnPurchaseFailed(product, PurchaseFailureReason::PurchasingUnavailable);
  } else if (nextFailure_) {
    // The injected failure is cleared before the callback, so a retry made from inside it does not
    // fail for the same reason again.
    auto reason = *nextFailure_;
    nextFailure_.reset();
    listener_->OnPurchaseFailed(product, reason);
  } else if (!product.availableToPurchase) {
    listener_->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
  }
  // Otherwise the purchase waits for the test to DeliverPurchase.
}

std::optional<PurchaseProcessingResult> FakeStoreBilling::DeliverPurchase(const std::string& productId,
                                                                          std::string receipt,
                                                                          std::string transactionId) {
  if (!listener_ || !initialized_) return std::nullopt;
  // A product outside the catalogue can be delivered as well; it then carries only its id and the
  // purchase data.
  StoreProduct purchase = catalogue_.count(productId) ? catalogue_[productId] : StoreProduct{productId};
  purchase.hasReceipt = !receipt.empty();
  purchase.receipt = std::move(receipt);
  purchase.transactionID = std::move(transactionId);
  auto result = listener_->ProcessPurchase(purchase);
  if (result == PurchaseProcessingResult::Pending) pending_.push_back(purchase);
  return result;
}

void FakeStoreBilling::ConfirmPendingPurchase(const StoreProduct& product) {
  confirmed.push_back(product.transactionID);
  std::erase_if(pending_, [&](const StoreProduct& p) { return p.transactionID == product.transactionID; });
}

bool FakeStoreBilling::IsPurchasedProductDeferred(const StoreProduct& product) const {
  return std::find(deferred_.begin(), deferred_.end(), product.transactionID) != deferred_.end();
}

void FakeStoreBilling::SetDeferred(const StoreProduct& purchase, bool deferred) {
  // Erasing first keeps at most one entry per transaction, even when a purchase is marked twice.
  // Each marking still calls the deferred listener.
  std::erase(deferred_, purchase.transactionID);
  if (!deferred) return;
  deferred_.push_back(purchase.transactionID);
  if (deferredListener_) deferredListener_(purchase);
}

}  // namespace platform
