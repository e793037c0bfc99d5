/*
 * Sells the products, grants them and keeps the stars, purchases and granted orders. BuyIap grants
 * at once what is not priced in money; a money product must pass several checks before SdkManager
 * requests the order, and its grant follows later through RealBuyProduct or, with an order id,
 * GrantPaid. Grant chooses between relive card, star pack and role, and each of them first calls
 * RecordPurchase. Purchases and game progress lie in separate files, which SaveSetToJson writes
 * together; under the China policy a third record holds the spending.
 */
#include "platform/store/monetize_manager.h"

#include <algorithm>
#include <array>

#include "core/audio_manager.h"
#include "core/config/game_config_manager.h"
#include "core/data_manager.h"
#include "core/save/game_data_manager.h"
#include "core/save/save_file.h"
#include "core/save/save_health.h"
#include "core/save/save_ranges.h"
#include "engine/device/files.h"
#include "engine/process_state.h"
#include "identity/agent/easy_real_name_agent.h"
#include "identity/records/play_time_purchase_data.h"
#include "platform/channel.h"
#include "platform/sdk/sdk_manager.h"
#include "platform/store/order_ledger.h"
#include "platform/store/star_store_ctrl.h"
#include "scenes/home/home_gate.h"
#include "scenes/ui/notice_panel.h"

namespace Tessimar {
namespace {

// Added to the real time: a purchase begun at 10.0 turns away any other until 10.2.
constexpr double PurchaseGuardTime = 0.2;
// AddStar divides by this in whole numbers for the shop's effect: 1200 stars give 2, and 499 give
// 0.
constexpr int StarsPerFlock = 500;

// Stands in an order for the values that the channel's agent fills in.
constexpr const char* LeftToTheChannel = "渠道重载";

struct RoleProduct {
    const char* ProductId;
    const char* RoleDataName;
};

// Pairs a product id with the role's name in the save data. Both the constructor and Grant walk
// this table, so a row added here is registered and granted with no further change.
constexpr std::array<RoleProduct, 7> RoleProducts{{
    {"qb_role_bomber", "Bomber"},
    {"qb_role_ghost", "Ghost"},
    {"qb_role_lockman", "LockMan"},
    {"qb_role_eye", "Eye"},
    {"qb_role_seller", "Seller"},
    {"qb_role_balloon", "Balloon"},
    {"qb_role_angel", "Angel"},
}};

struct State {
    // In real time, so that neither a pause nor a change of scene can leave the guard up.
    double GuardedUntil = 0;
} state;

const Engine::ProcessState::Resets resets([] { state = {}; });

// Null for an id that the table does not have; the callers choose their own fallback.
const IapProductConfigData* ProductRow(const std::string& iapId) {
    return FindRow(GameConfigManager::GetInstance().IapProductConfigDataDic, iapId);
}

// On an object of its own, so that the next click does not cut it short.
void PlayRewardSound(const char* objectName, const char* sound) {
    constexpr float Lifetime = 3;
    const ObjectRef speaker = GameObject::Create(objectName);
    AudioManager::GetInstance().PlayNewSound(speaker, sound);
    speaker->Destroy(Lifetime);
}

using Quorvane::RealName::PlayTimePurchaseData;

// Switches the spending rules as a whole: without it MaySpend allows every price, and
// RecordSpending reports success without touching the record.
bool IsChinaPolicy() {
    return CountryAndChanelManager::Instance().IsUseChinaPolicy;
}

// A spending record that may not be read is left as it is: a payment counted in memory alone would be lost, and the
// limits checked against an empty month.
bool IsSpendingRefused() {
    return IsChinaPolicy() && PlayTimePurchaseData::IsRefused();
}

bool MaySpend(int price) {
    if (!IsChinaPolicy()) return true;
    return Quorvane::RealName::EasyRealNameAgent::CanPurchase(static_cast<float>(price), true).allowed;
}

// The payment of an order is recorded once, under the order's id; one that no store's order paid for, as it comes.
// Gives false when the record could not be written: the payment is then kept in memory, and written again later, or
// here when `isWrittenAgain`.
bool RecordSpending(int price, const OrderId* order, bool isWrittenAgain = false) {
    if (!IsChinaPolicy()) return true;
    try {
        if (!order) {
            PlayTimePurchaseData::AddPay(static_cast<float>(price));
        } else if (!PlayTimePurchaseData::IsPaidFor(*order)) {
            PlayTimePurchaseData::AddPayWithExtra(static_cast<float>(price), *order);
        } else if (isWrittenAgain) {
            // The payment is already in the record in memory and only the write is missing; adding
            // it again would count it twice.
            PlayTimePurchaseData::Save();
        }
    } catch (const std::exception& error) {
        Log::Error("the spending record could not be saved: {}", error.what());
        return false;
    }
    // A write that threw nothing may still be waiting for its retry, and that does not count as
    // written.
    return !IsSpendingRefused() && !Engine::Files::IsWritePending(PlayTimePurchaseData::AllDataPath());
}

}  // namespace

MonetizeManager& MonetizeManager::GetInstance() {
    // Reading the file comes back here to index its rows, so the instance is in place first.
    static Engine::ProcessState::Lazy<MonetizeManager> instance;
    return instance.Get([] { return new MonetizeManager; }, [](auto& made) { made.ReadJsonData(); });
}

MonetizeManager::MonetizeManager() {
    // This is the way without an order id. The keys of the map also serve as the list of products
    // that can be granted: BuyIap and GrantPaid look ids up in it.
    const auto grant = [this](const std::string& productId) { Grant(productId, nullptr); };
    BuyIapCallBackFunDic[ProductId::ReliveCard] = grant;
    for (const char* pack : ProductId::StarPacks) BuyIapCallBackFunDic[pack] = grant;
    for (const RoleProduct& role : RoleProducts) BuyIapCallBackFunDic[role.ProductId] = grant;
}

// An id of none of the three kinds falls through and grants nothing.
void MonetizeManager::Grant(const std::string& productId, const OrderId* order) {
    if (productId == ProductId::ReliveCard) return GrantReliveCard(productId, order);
    if (std::ranges::find(ProductId::StarPacks, productId) != ProductId::StarPacks.end())
        return GrantStarPack(productId, order);
    for (const RoleProduct& role : RoleProducts)
        if (role.ProductId == productId) return GrantRole(productId, role.RoleDataName, order);
}

void MonetizeManager::ReadJsonData() {
    MonetizeJsonData = PurchaseFile.Read();
    // Follows the read because the index is built over the rows just loaded; the lookups by
    // product id, such as IsOwned, depend on it.
    GameConfigManager::GetInstance().IndexSaveRows();
}

// A role purchase changes both files: the bought flag belongs to the purchases and the lock state
// to the progress.
void MonetizeManager::SaveSetToJson() const {
    PurchaseFile.Write(MonetizeJsonData);
    Game().GameDataManager->SaveSetToJson();
}

bool MonetizeManager::IsBuyIng() {
    return Time::RealNow() < state.GuardedUntil;
}

bool MonetizeManager::BuyIap(const std::string& iapId) {
    if (IsBuyIng()) return false;
    // Raised before the checks and not lowered when one of them refuses, so a refused click also
    // holds off the next for the same time.
    state.GuardedUntil = Time::RealNow() + PurchaseGuardTime;

    // Products priced in stars or diamonds come here, and so do those without a price tag. This
    // branch does not call MinusStar; taking the stars is a separate call.
    if (!IsMoneyIap(iapId)) {
        RealBuyProduct(iapId);
        // False for an id without a grant, for which the call above did nothing either.
        return BuyIapCallBackFunDic.contains(iapId);
    }
    if (IsPaymentWaiting()) {
        Log::Warning("a paid order waits to be granted; no new payment is taken for {}", iapId);
        NoticePanelManager::Instance().ShowNoticePanel(Localization::Translate("pay_waits_for_record"), {});
        return false;
    }
    if (IsSpendingRefused()) {
        Log::Warning("the spending record may not be read; no payment is taken for {}", iapId);
        NoticePanelManager::Instance().ShowNoticePanel(Localization::Translate("pay_record_refused"), {});
        return false;
    }
    if (!MaySpend(GetChinaPriceNumViaIap(iapId))) {
        Log::Info("不能消费");
        return false;
    }
    SdkManager::Instance().requestOrder(iapId, LeftToTheChannel, LeftToTheChannel, LeftToTheChannel, "");
    // Means that an order was requested, not that it was paid or granted.
    return true;
}

void MonetizeManager::RealBuyProduct(const std::string& keyName) {
    // While an order is being reported, the ledger may take over the grant. Running the callback
    // as well would then grant the product twice.
    if (OrderLedger::Instance().GrantForOrderBeingReported(keyName)) return;
    if (const BuyCallback* grant = FindRow(BuyIapCallBackFunDic, keyName)) (*grant)(keyName);
}

// True means that nothing is left to do for the order, which is also the answer for a product that
// has no grant. False means that it is paid, not granted, and has to be tried again.
bool MonetizeManager::GrantPaid(const OrderId& order, const std::string& productId, bool hasWaited) {
    if (!BuyIapCallBackFunDic.contains(productId)) return true;
    // Only consumables are held back. A star pack granted twice would add its stars twice, while a
    // role granted again just sets the same flags, so a restore can bring it back.
    if (GetIapProductType(productId) == IapProductType::Consumable && IsGranted(order)) {
        Log::Info("order {} was granted before", order.Text());
        return true;
    }
    // The spending comes before the product: when it cannot be written, nothing has been granted
    // yet and a later try can start over.
    if (!IsSpendingOnDisk(productId, order, hasWaited)) return false;
    Grant(productId, &order);
    return true;
}

bool MonetizeManager::IsSpendingOnDisk(const std::string& productId, const OrderId& order, bool hasWaited) {
    // The same conditions as in AddThisMonthBuyNumber, so that what is not counted there is not
    // waited for here.
    if (!IsChinaPolicy() || !IsMoneyIap(productId) || IsOwned(productId)) return true;
    const std::string path = PlayTimePurchaseData::AllDataPath();
    // A write that failed before its retry was kept is made again here.
    if (RecordSpending(GetChinaPriceNumViaIap(productId), &order, hasWaited && !Engine::Files::IsWritePending(path)))
        return true;
    // Logged on the first try only; later tries pass `hasWaited` and do not repeat it.
    if (!hasWaited) Log::Error("order {} is paid and waits until the spending record can be saved", order.Text());
    // Told as a save that fails, until the retry of the write goes through.
    SaveHealth::NoteWrite(path, false);
    return false;
}

// Takes either the product id or its number as text, because the host knows products by number.
// Only rows in the list of alive products count.
bool MonetizeManager::IsSold(const std::string& product) const {
    return std::ranges::any_of(
        GameConfigManager::GetInstance().ConfigAliveIapProductList,
        [&](const IapProductConfigData& row) { return row.Id == product || std::to_string(row.Numid) == product; });
}

bool MonetizeManager::IsGranted(const OrderId& order) const {
    return std::ranges::find(MonetizeJsonData.GrantedOrders, order.Text()) != MonetizeJsonData.GrantedOrders.end();
}

// Covers each file that a grant changes: purchases, progress and, under the China policy, the
// spending record. One of them lagging behind is enough for a no.
bool MonetizeManager::AreGrantsSaved() const {
    if (PurchaseFile.IsBehind() || ProgressFile.IsBehind()) return false;
    return !IsChinaPolicy() || !Engine::Files::IsWritePending(PlayTimePurchaseData::AllDataPath());
}

bool MonetizeManager::IsPaymentWaiting() const {
    return OrderLedger::Instance().IsPaymentWaiting();
}

void MonetizeManager::RecordPurchase(const std::string& productId, const OrderId* order) {
    // Must come before IsBuy is set. Owned products are not counted, so with the flag set first,
    // the very first purchase of a role would already look owned and its price would be missing.
    AddThisMonthBuyNumber(productId, order);
    if (const auto row = GetJsonIapProductViaIapId(productId)) row->IsBuy = true;
    std::vector<std::string>& granted = MonetizeJsonData.GrantedOrders;
    if (!order || IsGranted(*order)) return;
    // The newest goes in front, so the resize drops the oldest. An order that has dropped out is
    // no longer recognised by IsGranted.
    granted.insert(granted.begin(), order->Text());
    if (granted.size() > MostGrantedOrders) granted.resize(MostGrantedOrders);
}

void MonetizeManager::GrantReliveCard(const std::string& productId, const OrderId* order) {
    PlayRewardSound("unlockRoleSfx", "sfx_menu_select");
    RecordPurchase(productId, order);
    // Saved before the shop is updated. The shop's handle may be empty, since a grant can arrive
    // while the shop is not open.
    SaveSetToJson();
    if (const Handle<StarStoreCtrl> shop = Game().StarStoreCtrl) {
        shop->FreshTextliveCard();
        shop->BuyReliveCardEf();
    }
}

void MonetizeManager::GrantStarPack(const std::string& productId, const OrderId* order) {
    RecordPurchase(productId, order);
    const IapProductConfigData* product = ProductRow(productId);
    if (!product) return;
    // Also saves, which covers the purchase recorded above; a save of its own here would write the
    // files twice.
    AddStar(product->Pernumber);
    Tweens::DelayedCall(StarStoreCtrl::starCoinMoveUseTime, [] {
        PlayRewardSound("addStarSfx", "sfx_add_diamond");
    }).Unscaled();
}

void MonetizeManager::GrantRole(const std::string& productId, const std::string& roleDataName, const OrderId* order) {
    RecordPurchase(productId, order);
    BuyRole(roleDataName);
    // One save after both changes, so that the bought flag and the unlocked role are written
    // together.
    SaveSetToJson();
}

// A name missing from the role table is only logged, and the home screen is refreshed all the
// same.
void MonetizeManager::BuyRole(const std::string& roleDataName) {
    if (!GameConfigManager::GetInstance().RoleConfigDataDic.contains(roleDataName))
        Log::Warning("角色名字{}不存在", roleDataName);
    else if (const auto role = Game().GameDataManager->GetJsonRoleViaDataName(roleDataName))
        role->LockState = LockState::Unlock;

    if (const Handle<HomeGate> home = Game().HomeGate) {
        home->UpdateBeginButton();
        home->UnlockRoleEf();
    }
}

void MonetizeManager::AddThisMonthBuyNumber(const std::string& iap) {
    AddThisMonthBuyNumber(iap, nullptr);
}

void MonetizeManager::AddThisMonthBuyNumber(const std::string& iap, const OrderId* order) {
    // Stars and diamonds are not spending, and a product owned already was counted when it was
    // bought.
    if (!IsMoneyIap(iap) || IsOwned(iap)) return;
    const int price = GetChinaPriceNumViaIap(iap);
    MonetizeJsonData.PurchasedNum = SaveRanges::Added(MonetizeJsonData.PurchasedNum, price);
    // For an order that came through GrantPaid the payment is already recorded, and RecordSpending
    // then adds nothing. The result is not needed here, as a failure is logged there.
    RecordSpending(price, order);
}

void MonetizeManager::AddStar(int num) {
    MonetizeJsonData.StarNum = SaveRanges::Added(MonetizeJsonData.StarNum, num);
    SaveSetToJson();
    if (const Handle<StarStoreCtrl> shop = Game().StarStoreCtrl) shop->AddStarCoinNumEf(num / StarsPerFlock);
}

void MonetizeManager::MinusStar(int minusNum) {
    // Stops at zero: 30 stars less 50 leaves 0, not -20. Whether the player can afford the price
    // has to be checked before the call.
    MonetizeJsonData.StarNum = std::max(MonetizeJsonData.StarNum - minusNum, 0);
    SaveSetToJson();
}

int MonetizeManager::GetRoleAdTime(const std::string& roleName) const {
    const auto role = Game().GameDataManager->GetJsonRoleViaDataName(roleName);
    // An unknown role counts as 0, and so does a negative number in the save.
    return role ? std::max(role->AdTimes, 0) : 0;
}

void MonetizeManager::RoleAdTimeChange(const std::string& roleName, int change) {
    const auto role = Game().GameDataManager->GetJsonRoleViaDataName(roleName);
    if (!role) return;
    role->AdTimes = SaveRanges::Added(role->AdTimes, change);
    // Only the progress changed, so the purchase file is not written.
    Game().GameDataManager->SaveSetToJson();
}

// Gives the live row of the save data, not a copy: RecordPurchase sets IsBuy through it. Null when
// the product has no row.
std::shared_ptr<JsonIapProduct> MonetizeManager::GetJsonIapProductViaIapId(const std::string& iapId) const {
    const auto* row = FindRow(GameConfigManager::GetInstance().JsonIapProductDic, iapId);
    return row ? *row : nullptr;
}

bool MonetizeManager::IsHaveReliveCard() const {
    const auto card = GetJsonIapProductViaIapId(ProductId::ReliveCard);
    // Goes by the flag alone, whereas IsOwned would also require the table to list the card as
    // non-consumable.
    return card && card->IsBuy;
}

bool MonetizeManager::IsOwned(const std::string& iapId) const {
    const auto row = GetJsonIapProductViaIapId(iapId);
    // RecordPurchase sets IsBuy for consumables too, so the flag alone does not mean owned.
    // Without the check of the type, a star pack's second purchase would go uncounted.
    return row && row->IsBuy && GetIapProductType(iapId) == IapProductType::NonConsumable;
}

std::string MonetizeManager::GetIapDisPlayPriceTagString(const std::string& iapId) const {
    const PriceTagConfigData* tag = PriceTagOf(iapId);
    if (!tag) return "";
    if (tag->Coinid == CoinId::Money) {
        SdkManager& sdk = SdkManager::Instance();
        // The price in money comes from the agent. For stars and diamonds the text is the coin's
        // texture name followed by the price: "coin" and 300 would give "coin300".
        return sdk.PayInitResult("") ? sdk.GetFullPriceTag(iapId) : "--";
    }
    if (tag->Coinid != CoinId::Star && tag->Coinid != CoinId::Diamond) return "";
    return GameConfigManager::GetInstance().CoinConfigDataDic.at(tag->Coinid).Texturename +
           std::to_string(tag->Pricenum);
}

const PriceTagConfigData* MonetizeManager::PriceTagOf(const std::string& iapId) const {
    const GameConfigManager& config = GameConfigManager::GetInstance();
    // Two steps, from product to tag id and from tag id to row; either may be missing, and both
    // cases give null.
    const std::optional<std::string> tagId = config.GetConfigPriceTag(iapId);
    return tagId ? FindRow(config.PriceTagConfigDataDic, *tagId) : nullptr;
}

// A product without a price tag has no coin name, which is not equal to Money, so it counts as not
// sold for money.
bool MonetizeManager::IsMoneyIap(const std::string& iapId) const {
    return GetChinaCoinNameViaIap(iapId) == CoinId::Money;
}

IapProductType MonetizeManager::GetIapProductType(const std::string& iap) const {
    const IapProductConfigData* product = ProductRow(iap);
    // An unknown product passes for consumable and is therefore never owned.
    return product ? product->IAPPRODUCTTYPE : IapProductType::Consumable;
}

int MonetizeManager::GetChinaPriceNumViaIap(const std::string& iapId) const {
    const PriceTagConfigData* tag = PriceTagOf(iapId);
    return tag ? tag->Pricenum : 0;
}

int MonetizeManager::GetIapNumIdViaIapId(const std::string& iapId) const {
    const IapProductConfigData* product = ProductRow(iapId);
    // -1 stands for an unknown product, where GetChinaPriceNumViaIap gives 0 for a missing price.
    return product ? product->Numid : -1;
}

std::string MonetizeManager::GetIapChineseDescribeViaIapId(const std::string& iapId) const {
    const IapProductConfigData* product = ProductRow(iapId);
    return product ? product->Describe : "";
}

std::optional<std::string> MonetizeManager::GetChinaCoinNameViaIap(const std::string& iapId) const {
    const PriceTagConfigData* tag = PriceTagOf(iapId);
    return tag ? std::optional(tag->Coinid) : std::nullopt;
}

// Searches the whole table, not just the alive products. The loop runs to its end, so of several
// rows with the same number the last one wins; with none the text stays empty.
std::string MonetizeManager::GetIapIdViaIapNumId(int iapNumId) const {
    std::string id;
    for (const IapProductConfigData& product : GameConfigManager::GetInstance().IapProductConfig.dataArray)
        if (product.Numid == iapNumId) id = product.Id;
    return id;
}

std::string MonetizeManager::GetCoinNumByProductId(const std::string& productId) const {
    // With TapAgent this comes back to GetChinaPriceNumViaIap in this class, as text.
    return SdkManager::Instance().GetCoinNumber(productId);
}

std::string MonetizeManager::GetCoinTagName(const std::string& productId) const {
    return SdkManager::Instance().GetCoinName(productId);
}

}  // namespace Tessimar
