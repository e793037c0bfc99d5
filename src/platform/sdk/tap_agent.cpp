/*
 * Takes a purchase in the store channel from the product id to the granted product. requestOrder
 * looks up the number, name and price and opens the payment panel; either choice ends in Pay,
 * which sets the callbacks of SdkCallback and then places the order through DefaultAgent. A
 * success comes back with the product's number, which OnRestoreSuccess turns into an id for
 * MonetizeManager. Ads and analytics go straight to their own kits.
 */
#include "platform/sdk/tap_agent.h"

#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "platform/ads/rewarded_ad_caller.h"
#include "platform/analytics/analytics_kit.h"
#include "platform/analytics/event_analytics_manager.h"
#include "platform/local_time.h"
#include "platform/store/monetize_manager.h"
#include "platform/store/pay_channel_panel.h"
#include "scenes/start/menu_gate.h"

namespace Tessimar::SdkAgent {
namespace {

// `order` is a copy, so adding the result does not touch the properties held by the callback.
void TrackPayFinish(AnalyticsProperties order, bool isPaid) {
    order.emplace_back("pay_result", isPaid);
    Analytics().Track("pay_finish", order);
}

}  // namespace

void TapAgent::initSdk() {
    initAd("");
    initStatistics("");
    DefaultAgent::initSdk();
}

// Does nothing when HasActivity() holds; otherwise InitAll runs before the order goes any further.
void TapAgent::DoubleCheckSdkInit() {
    if (!HasActivity()) InitAll();
}

void TapAgent::initAd(Arg) {
    RewardedAdCaller::Instance().LoadAllAd();
}

void TapAgent::showAd(Arg adTag, Arg) {
    RewardedAdCaller::Instance().ShowRewardAd(adTag);
}

void TapAgent::initStatistics(Arg) {
    EventAnalyticsManager::Instance().Init();
}

void TapAgent::logTapStart(Arg name, int durationMinute) {
    Analytics().Track(name, {{"time_stamp", LocalTimeText()}, {"game_length", durationMinute}});
}

void TapAgent::logEvent(Arg name) {
    Analytics().Track(name, {});
}

void TapAgent::logEvent(Arg name, Arg parameterName, const AnalyticsValue& parameterValue) {
    Analytics().Track(name, {{parameterName, parameterValue}});
}

// A product without a price tag gives "0".
std::string TapAgent::GetCoinNumber(Arg iapId) {
    return std::to_string(MonetizeManager::GetInstance().GetChinaPriceNumViaIap(iapId));
}

std::string TapAgent::GetFullPriceTag(Arg iapId) {
    // IsOwned holds only for products of the non-consumable type, so a star pack shows its price
    // however often it was bought.
    if (MonetizeManager::GetInstance().IsOwned(iapId)) return Localization::Translate("purchared");
    return Localization::TranslateWith("price_in_yuan", GetCoinNumber(iapId));
}

void TapAgent::initOrder(Arg) {
    SdkCallback::onRestoreSuccess = [](Arg itemId) {
        OnRestoreSuccess(itemId);
        if (Game().MenuGate) Game().MenuGate->DisplayRestoreDoneEf();
    };
    // An order paid before the last start is reported before any is placed in this one.
    if (!SdkCallback::onPaySuccess) SdkCallback::onPaySuccess = OnRestoreSuccess;
}

// Compares the numbers as text, so an `itemId` that is no number matches no row and grants
// nothing.
void TapAgent::OnRestoreSuccess(Arg itemId) {
    for (const IapProductConfigData& product : GameConfigManager::GetInstance().ConfigAliveIapProductList)
        if (std::to_string(product.Numid) == itemId) MonetizeManager::GetInstance().RealBuyProduct(product.Id);
}

void TapAgent::requestOrder(Arg productId, Arg, Arg, Arg, Arg) {
    DoubleCheckSdkInit();
    const MonetizeManager& products = MonetizeManager::GetInstance();
    const std::string itemId = std::to_string(products.GetIapNumIdViaIapId(productId));
    const std::string itemName = products.GetIapChineseDescribeViaIapId(productId);
    const int price = products.GetChinaPriceNumViaIap(productId);
    // The choices run after this method has returned, so they hold copies of the number, name,
    // price and id.
    PayChannelPanel::OfScene()->Open(
        GetFullPriceTag(productId), [=, this] { AliPay(itemId, itemName, price, productId); },
        [=, this] { WxPay(itemId, itemName, price, productId); });
}

void TapAgent::AliPay(Arg itemId, Arg itemName, int price, Arg extra) {
    Log::Info("{}", price);
    Pay(itemId, itemName, price, extra, "alipay");
}

void TapAgent::WxPay(Arg itemId, Arg itemName, int price, Arg extra) {
    Pay(itemId, itemName, price, extra, "wx");
}

void TapAgent::Pay(Arg itemId, Arg itemName, int price, Arg productId, Arg payMethod) {
    const AnalyticsProperties order{{"iap_id", productId}, {"price", price}, {"pay_method", payMethod}};
    Analytics().UserSetOnce({{"first_order_time", LocalTimeText()}});
    // Set before the order is placed, so that even an immediate answer finds the callbacks of this
    // order.
    SetPayCallBack(order);
    Analytics().Track("pre_order", order);
    // Names the base class, because a plain call would come back to this class's requestOrder and
    // open the panel again. The number goes as the product id, and the real id as the extra.
    DefaultAgent::requestOrder(itemId, itemName, std::to_string(price), payMethod, productId);
}

// Replaces both callbacks, including the one from initOrder. `order` is captured by copy because
// the answer may come after Pay has returned; the grant goes by the reported `itemId`.
void TapAgent::SetPayCallBack(const AnalyticsProperties& order) {
    SdkCallback::onPaySuccess = [order](Arg itemId) {
        OnRestoreSuccess(itemId);
        TrackPayFinish(order, true);
        Analytics().UserSetOnce({{"first_pay_time", LocalTimeText()}});
    };
    SdkCallback::onPayFail = [order](Arg) { TrackPayFinish(order, false); };
}

}  // namespace Tessimar::SdkAgent
