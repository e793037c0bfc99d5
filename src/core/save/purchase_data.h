// What "MD.json" holds: the star balance and the products that were bought.
#pragma once

#include "core/save/progress_data.h"

namespace Tessimar {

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
};

}  // namespace Tessimar
