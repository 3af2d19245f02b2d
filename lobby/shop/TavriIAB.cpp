/*
 * Both billing routines end at co_return, the keyword that makes each a coroutine, so no callback
 * runs.
 */
#include "lobby/shop/TavriIAB.h"

platform::Routine TavriIAB::InitAndCheckUncompletedItem(std::vector<std::string>, std::vector<ProductDetail>*,
                                                        std::function<void()>, std::function<void()>) {
  co_return;
}

platform::Routine TavriIAB::BuyItem(std::string, std::function<void()>, std::function<void()>) { co_return; }
