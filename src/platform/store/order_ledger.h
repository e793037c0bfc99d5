// The life of every order that a store reports paid, from the report to the confirmation, in one place.
//
// An order goes through these states, and only forward:
//
//     Reported -> (Waiting) -> Granted -> confirmed, and forgotten
//
// - Reported: the store has said it is paid. Its id is checked here, once: a text that is no order id is refused
//   whole, logged and left owed to the store, never granted under another key. A product that this version does not
//   sell is left owed too, and the player told once a run: a version that sells it grants it.
// - Waiting: under the China policy its payment must be in the spending record on disk before anything is granted;
//   while the record can't be written, the order waits, and no new payment is taken.
// - Granted: its product is granted, and its id is in the purchase file beside the grant, so that a report of it again
//   grants no consumable twice.
// - Confirmed: once every file that the grants changed is on disk, the store is told, and the ledger forgets it.
//
// The invariant: an order is confirmed only when its grant (and, in China, its payment) is on disk, and it is granted
// at most once whatever the store reports and whenever the process stops. The store keeps an order until it is
// confirmed, so an order the ledger loses with the process is reported again at the next start.
#pragma once

#include <functional>
#include <list>
#include <set>
#include <string>

#include "common/util/order_id.h"
#include "platform/sdk/sdk_callback.h"

namespace Tessimar {

using Quorvane::OrderId;

class OrderLedger {
public:
    // Tells the store that an order is settled.
    using Confirm = std::function<void(const OrderId& order)>;

    static OrderLedger& Instance();

    // The store reports an order paid, by its id and the product as the store names it; `hook` is the agent's hook
    // that grants such a report, unset where the agent grants nothing (the order is then confirmed with nothing
    // granted). A report of an order that is already on its way changes nothing.
    void Report(std::string_view orderId, const std::string& product, const SdkCallback::Hook& hook, Confirm confirm);

    // Grants what had to wait, by the agent's hook of restored orders, and confirms what is granted once its files are
    // on disk. Tells whether any order is still owed, for the caller to settle again later.
    bool Settle();

    // A paid order that can't be granted yet.
    bool IsPaymentWaiting() const;

    // For the store's grant of a product: when the hook of an order is running, grants the product for that order and
    // gives true; otherwise false, and the caller grants as for any purchase.
    bool GrantForOrderBeingReported(const std::string& productId);

private:
    enum class State { Reported, Waiting, Granted };

    struct Entry {
        OrderId Id;
        std::string Product;
        Confirm ToConfirm;
        State Is = State::Reported;
        bool IsWaitingNow = false;  // while its hook runs: a grant had to wait
    };

    // Runs the hook that grants the entry's product.
    void Grant(Entry& entry, const SdkCallback::Hook& hook);

    std::list<Entry> _entries;
    // The entry whose hook runs; only `Grant` sets it, and only for the length of the hook.
    Entry* _reporting = nullptr;
    // Orders left owed whose players were told so.
    std::set<std::string> _told;
};

}  // namespace Tessimar
