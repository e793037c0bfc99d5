// What "MD.json" holds: the star balance, the products that were bought and the orders that were granted.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/save/progress_data.h"

namespace Tessimar {

// The orders whose ids the purchase file keeps: as many as the store itself keeps, so an order that the store can still
// report is known while it can.
inline constexpr std::size_t MostGrantedOrders = 800;

struct JsonIapProduct {
    int Index = 0;
    std::string Id;
    bool IsBuy = false;
};

struct MonetizeJsonData {
    std::string DateTagForMonetize = "2020/4/1";
    int PurchasedNum = 0;  // all the money ever spent, in yuan
    int StarNum = 0;
    SaveRows<Tessimar::JsonIapProduct> JsonIapProduct;
    // The ids of the orders granted, the newest first, each once and each an order id: written in the same save as the
    // grant, so that an order the store reports again is known, and confirmed without being granted twice.
    std::vector<std::string> GrantedOrders;
};

}  // namespace Tessimar
