// A store that charges nothing. Like a real one it keeps its orders on disk, and reports a paid order again and again
// until the game has confirmed it.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace Host {

class DesktopStore {
public:
    struct Order {
        std::string Id{};
        std::string ProductId{};  // as the game sent it, and expects it back
        std::string Name{};
        std::string Price{};
        std::string Extra{};
        std::string PaidAt{};
        bool IsConfirmed = false;
    };

    // Reads the orders of earlier starts, and reports those that were never confirmed. Orders that this user may not
    // read are left as they are: nothing is written over them, and no payment is taken.
    void Start();

    // Opens the pay sheet.
    void Request(Order order);
    void Confirm(const std::string& orderId);
    void RestoreUnconfirmed();
    void ForgetUnconfirmed();

    // A product that stays the player's, and so can be restored at any time.
    void AddUnrepeatable(const std::string& productId) { _unrepeatable.insert(productId); }
    void ShowHistory();

private:
    void Pay(Order order);
    void RestoreOwned();
    // The orders reported together arrive together.
    void Report(const char* operation, const std::vector<const Order*>& orders);
    static std::string NewId();
    bool Save();

    std::vector<Order> _orders;
    std::set<std::string> _unrepeatable;
    // The orders on disk may not be read, or are damaged and can't be set aside: they are left as they are, and no
    // payment is taken, since none could be kept.
    bool _isLeftAlone = false;

    // Orders given new ids at the start, until those are on disk.
    std::set<std::string> _renamed;

    // Orders whose report is on its way; a second one would be granted twice.
    std::set<std::string> _beingReported;
};

}  // namespace Host
