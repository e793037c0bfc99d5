/*
 * Turns a store's report of a paid order into a grant and later a confirmation. Report files an
 * entry and runs the agent's hook at once; the hook's grant comes back through
 * GrantForOrderBeingReported, which learns the order from _reporting, not from an argument. Settle
 * runs the entries not yet granted again and confirms the granted ones, so it needs calling until
 * it gives false.
 */
#include "platform/store/order_ledger.h"

#include "core/save/save_file.h"
#include "engine/process_state.h"
#include "platform/store/monetize_manager.h"
#include "scenes/ui/notice_panel.h"

namespace Tessimar {

OrderLedger& OrderLedger::Instance() {
    static Engine::ProcessState::Lazy<OrderLedger> instance;
    return instance.Get([] { return new OrderLedger; });
}

void OrderLedger::Report(std::string_view orderId, const std::string& product, const SdkCallback::Hook& hook,
                         Confirm confirm) {
    const std::optional<OrderId> id = OrderId::Of(orderId);
    if (!id) {
        Log::Error("an order id of {} bytes that no file can keep as it stands is left to the store", orderId.size());
        return;
    }
    // Reported again while it is owed: it is already on its way.
    if (std::ranges::find(_entries, *id, &Entry::Id) != _entries.end()) return;
    if (hook && !MonetizeManager::GetInstance().IsSold(product)) {
        Log::Warning("order {} is for {}, which this version does not sell; it is left to the store", id->Text(),
                     product);
        // The insert succeeds once per order id, so the panel shows once while the warning is
        // logged at each report.
        if (_told.insert(id->Text()).second)
            NoticePanelManager::Instance().ShowNoticePanel(Localization::Translate("pay_product_unsold"), {});
        return;
    }
    // A list never moves its entries, so the reference stays good while the hook runs. If the hook
    // throws, the entry stays Reported and Settle tries it again.
    Grant(_entries.emplace_back(Entry{*id, product, std::move(confirm)}), hook);
}

void OrderLedger::Grant(Entry& entry, const SdkCallback::Hook& hook) {
    entry.IsWaitingNow = false;
    _reporting = &entry;
    try {
        // The hook must ask for its grant before it returns: afterwards _reporting is null and the
        // request would count as an ordinary purchase.
        SdkCallback::Raise(hook, entry.Product);
    } catch (...) {
        _reporting = nullptr;
        throw;
    }
    _reporting = nullptr;
    entry.Is = entry.IsWaitingNow ? State::Waiting : State::Granted;
}

bool OrderLedger::GrantForOrderBeingReported(const std::string& productId) {
    if (!_reporting) return false;
    Entry& entry = *_reporting;
    // Is still holds the outcome of the previous run here, because Grant updates it only after the
    // hook.
    if (!MonetizeManager::GetInstance().GrantPaid(entry.Id, productId, entry.Is == State::Waiting))
        entry.IsWaitingNow = true;
    return true;
}

bool OrderLedger::Settle() {
    for (Entry& entry : _entries)
        if (entry.Is != State::Granted) Grant(entry, SdkCallback::onRestoreSuccess);

    // One unsaved file holds back every confirmation, not just that of the order that changed it.
    if (MonetizeManager::GetInstance().AreGrantsSaved()) {
        // The store's writes of one burst of confirmations are made once.
        const HeldSaves writes;
        std::erase_if(_entries, [](const Entry& entry) {
            if (entry.Is != State::Granted) return false;
            entry.ToConfirm(entry.Id);
            return true;
        });
    }
    return !_entries.empty();
}

bool OrderLedger::IsPaymentWaiting() const {
    return std::ranges::any_of(_entries, [](const Entry& entry) { return entry.Is == State::Waiting; });
}

}  // namespace Tessimar
