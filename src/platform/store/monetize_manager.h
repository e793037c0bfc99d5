// Stars, products and the file that keeps them. What costs money is ordered from the platform and granted once it is
// paid; anything else is granted at once.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/util/order_id.h"
#include "core/config/config_rows.h"
#include "core/save/purchase_data.h"

namespace Tessimar {

using Quorvane::OrderId;

namespace ProductId {
inline constexpr const char* ReliveCard = "qb_relive_card";
inline constexpr std::array StarPacks{"qb_star_coin_1", "qb_star_coin_2", "qb_star_coin_3"};
}  // namespace ProductId

class MonetizeManager {
public:
    using BuyCallback = std::function<void(const std::string& productId)>;

    // The tags of the two rewarded ads.
    static constexpr const char* RoleTrialRewardAdPlacementId = "Reward_1";
    static constexpr const char* ReliveRewardAdPlacementId = "Reward_2";

    static MonetizeManager& GetInstance();

    // True for a moment after each purchase, during which another is refused.
    static bool IsBuyIng();

    // A damaged file is set aside and gives the shipped default.
    void ReadJsonData();

    // Saves the progress file too.
    void SaveSetToJson() const;

    // Tells whether the purchase was taken up. The caller takes a price in stars, and only when it was.
    bool BuyIap(const std::string& iapId);

    // Grants the product.
    void RealBuyProduct(const std::string& keyName);

    // Grants a product that the store reports paid under that order, for the order ledger: the order's id is written
    // in the same save as its grant, and an order granted before grants no consumable again (what stays the player's is
    // granted again, which changes nothing). Under the China policy the payment is on disk in the spending record
    // first, counted once by the order's id; while that record can't be written, nothing is granted and this gives
    // false. `hasWaited` when it gave false before.
    bool GrantPaid(const OrderId& order, const std::string& productId, bool hasWaited);

    // Whether a product that a store names, by its id or its number, is one that this version sells.
    bool IsSold(const std::string& product) const;

    // Whether the files that grants change are all on disk, so that the orders granted can be confirmed.
    bool AreGrantsSaved() const;

    // A paid order that can't be granted yet.
    bool IsPaymentWaiting() const;

    // Both save. The balance never goes below 0.
    void AddStar(int num);
    void MinusStar(int minusNum);

    // These two leave the saving to their callers.
    void BuyRole(const std::string& roleDataName);
    void AddThisMonthBuyNumber(const std::string& iap);

    // The trials that a role has left.
    int GetRoleAdTime(const std::string& roleName) const;
    void RoleAdTimeChange(const std::string& roleName, int change);

    std::shared_ptr<JsonIapProduct> GetJsonIapProductViaIapId(const std::string& iapId) const;
    bool IsHaveReliveCard() const;

    // Whether it is a product that can be bought only once, and has been.
    bool IsOwned(const std::string& iapId) const;

    // The price as rich text; "--" while the platform cannot take payments, and "" for an unknown currency.
    std::string GetIapDisPlayPriceTagString(const std::string& iapId) const;

    // What the tables say of a product. For an unknown one: no tag, false, consumable, 0, -1, "".
    const PriceTagConfigData* PriceTagOf(const std::string& iapId) const;
    bool IsMoneyIap(const std::string& iapId) const;
    IapProductType GetIapProductType(const std::string& iap) const;
    int GetChinaPriceNumViaIap(const std::string& iapId) const;
    int GetIapNumIdViaIapId(const std::string& iapId) const;
    std::string GetIapChineseDescribeViaIapId(const std::string& iapId) const;
    std::optional<std::string> GetChinaCoinNameViaIap(const std::string& iapId) const;
    std::string GetIapIdViaIapNumId(int iapNumId) const;

    // What the platform says of it.
    std::string GetCoinNumByProductId(const std::string& productId) const;
    std::string GetCoinTagName(const std::string& productId) const;

    Tessimar::MonetizeJsonData MonetizeJsonData;
    std::map<std::string, BuyCallback> BuyIapCallBackFunDic;

private:
    MonetizeManager();

    // The grant operations; `order` is the store's order that paid for it, if any.
    void Grant(const std::string& productId, const OrderId* order);
    void RecordPurchase(const std::string& productId, const OrderId* order);
    void AddThisMonthBuyNumber(const std::string& iap, const OrderId* order);
    void GrantReliveCard(const std::string& productId, const OrderId* order);
    void GrantStarPack(const std::string& productId, const OrderId* order);
    void GrantRole(const std::string& productId, const std::string& roleDataName, const OrderId* order);
    bool IsSpendingOnDisk(const std::string& productId, const OrderId& order, bool hasWaited);
    bool IsGranted(const OrderId& order) const;
};

}  // namespace Tessimar
