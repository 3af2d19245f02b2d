#pragma once
// The billing plug-in's facade. It does no store work in this client (every
// store purchase goes through IAPManager): its price routine ends at its
// first step and its buy routine is never reached. It keeps the billing key
// the main server sends after login.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"

struct TavriIAB {
  // The store's product details as the price routine would list them.
  struct ProductDetail {
    std::string productId;
    std::string price;
  };

  // "" until the first key message; a later key replaces it.
  static inline std::string inappKey;

  // Ends at its first step: adds nothing, runs neither action, shows nothing.
  static platform::Routine InitAndCheckUncompletedItem(std::vector<std::string> shopItemCodeList,
                                                       std::vector<ProductDetail>* costList,
                                                       std::function<void()> onComplete, std::function<void()> onCostEnd);
  // The store branch of the purchase confirmation; it buys nothing.
  static platform::Routine BuyItem(std::string itemCode, std::function<void()> onEnd, std::function<void()> onFail);

  static void ResetForTests() { inappKey.clear(); }
};
