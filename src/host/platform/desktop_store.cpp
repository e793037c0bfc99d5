#include "host/platform/desktop_store.h"

#include "common/style/widgets.h"
#include "core/json/record_json.h"
#include "engine/device/files.h"
#include "engine/device/json_nesting.h"
#include "engine/task/task.h"
#include "host/platform/sheet.h"
#include "platform/local_time.h"
#include "platform/sdk/host_bridge.h"

namespace Host {

using namespace Engine;
using namespace Style;
using Tessimar::HostBridge;

void Fields(auto& field, DesktopStore::Order& order) {
    field("id", order.Id);
    field("product", order.ProductId);
    field("name", order.Name);
    field("price", order.Price);
    field("extra", order.Extra);
    field("paid_at", order.PaidAt);
    field("confirmed", order.IsConfirmed);
}

namespace {

constexpr float ReplyDelay = 0.1f;

// No order that the game places prints longer than this (one holds a product's id, name and price, and a date), and
// a full list of the longest orders still lies within the bound of what is read back. Once the list is full, a new
// order makes way for the oldest confirmed one: those are history, while one that is not confirmed is still owed.
constexpr std::size_t LargestOrder = 320;
constexpr std::size_t MostOrders = 800;
static_assert(MostOrders * (LargestOrder + 1) + 2 <= Files::LargestRecord);

// An order that the store could have made: padding, or a row the store would not know again, is dropped as it is read.
bool IsOrder(const Tessimar::RecordJson::Json& row) {
    const auto id = row.find("id"), product = row.find("product");
    return id != row.end() && id->is_string() && !id->get_ref<const std::string&>().empty() && product != row.end() &&
           product->is_string();
}

std::size_t PrintedSize(const DesktopStore::Order& order) {
    return Tessimar::RecordJson::Print(order).size();
}

// Makes room for one more order, if the list is full and holds a confirmed one.
bool MakeRoom(std::vector<DesktopStore::Order>& orders) {
    while (orders.size() >= MostOrders) {
        const auto oldest = std::ranges::find(orders, true, &DesktopStore::Order::IsConfirmed);
        if (oldest == orders.end()) return false;
        orders.erase(oldest);
    }
    return true;
}
constexpr Vec2 ButtonSize{116, 48};
constexpr Place LeftButton{{-63, 46}, ButtonSize, Anchor::Bottom}, RightButton{{63, 46}, ButtonSize, Anchor::Bottom};

std::string OrdersPath() {
    return Device::Info().InternalFolder + "/store_orders.json";
}

void SendSoon(const char* operation, std::string text) {
    Delay(ReplyDelay).Then([operation, text = std::move(text)] { HostBridge::Send(operation, text); });
}

// The game names its products in Chinese; a store has a listing in each language.
std::string ListedName(const DesktopStore::Order& order) {
    const std::string term = "product_" + order.Extra;
    return Localization::HasTerm(term) ? Localization::Translate(term) : order.Name;
}

void AddOrderList(ObjectRef window, const std::vector<DesktopStore::Order>& orders) {
    std::string lines;
    for (auto order = orders.rbegin(); order != orders.rend(); ++order)
        lines += fmt::format("{}  {}\n<color=#B7A9F2>{}</color>\n", ListedName(*order),
                             Localization::TranslateWith("price_in_yuan", order->Price), order->PaidAt);

    constexpr Vec2 ListSize{240, 220};
    constexpr float TextWidth = 216;
    const ObjectRef list = AddScrollView(window, "HostOrderList", {{0, 10}, ListSize})->Object;
    const ObjectRef content = list->RequireChild("Viewport/Content");
    const Handle<Text> text = AddLabel(content, "HostOrders", Place::Fill(), "", Paragraph);
    text->SetContent(lines);
    content->Rect()->SetHeight(text->Measure(TextWidth).y);
}

}  // namespace

void DesktopStore::Start() {
    const std::optional<std::string> text = Files::Read(OrdersPath());
    try {
        if (text) {
            auto orders = Tessimar::RecordJson::Parse<std::vector<Order>>(*text, {{"", {.Takes = IsOrder}}});
            // A list written by an earlier version may be longer; what is owed stays.
            while (orders.size() > MostOrders && MakeRoom(orders)) {
            }
            _orders = std::move(orders);
        } else if (Files::Exists(OrdersPath())) {
            throw std::runtime_error("it is no file, or too large");
        }
    } catch (const std::exception& error) {
        Log::Warning("the store's orders are damaged ({}); the old file is {}", error.what(),
                     Files::SetAside(OrdersPath()).value_or(OrdersPath()));
    }
    RestoreUnconfirmed();
}

void DesktopStore::Request(Order order) {
    const auto fail = [productId = order.ProductId] { SendSoon("onPayFail", productId); };
    if (Sheet::IsAnyOpen()) return fail();

    const Handle<Sheet> sheet = Sheet::Open(Palette::Night.WithAlpha(0.94f), fail);
    const ObjectRef window = sheet->AddWindow(290, "host_pay_title");
    const ObjectRef card = AddCard(window, "HostOrder", Place::Row(-98, 72, 1, 18))->Object;
    AddLabel(card, "HostProduct", Place::Row(16, 24, 0.5f, 8), "")->SetContent(ListedName(order));
    AddLabel(card, "HostPrice", Place::Row(-14, 30), "", Tinted(Title, Palette::Gold))
        ->SetContent(Localization::TranslateWith("price_in_yuan", order.Price));
    AddLabel(window, "HostNote", Place::Row(-174, 60, 1, 20), "host_pay_note", Note);
    sheet->DismissWith(AddButton(window, "HostCancelButton", LeftButton, "pay_cancel"));
    sheet->CloseWith(AddButton(window, "HostPayButton", RightButton, "host_pay", ButtonKind::Main),
                     [this, order] { Pay(order); });
}

void DesktopStore::Pay(Order order) {
    order.Id = fmt::format("order-{}-{}", WallClock::UnixSeconds(), _orders.size() + 1);
    order.PaidAt = Tessimar::LocalTimeText();
    if (PrintedSize(order) > LargestOrder || !MakeRoom(_orders)) {
        Log::Error("the store cannot keep the order for {}", order.ProductId);
        return SendSoon("onPayFail", order.ProductId);
    }
    _orders.push_back(order);
    if (Save()) return Report("onPayCheckSuccess", order);
    _orders.pop_back();
    // A write that failed is made again later: the list it makes is to be the one without the order.
    Save();
    SendSoon("onPayFail", order.ProductId);
}

void DesktopStore::Confirm(const std::string& orderId) {
    _beingReported.erase(orderId);
    const auto order = std::ranges::find(_orders, orderId, &Order::Id);
    if (order == _orders.end() || std::exchange(order->IsConfirmed, true)) return;
    // The confirmations of one frame, as of many orders restored at once, are saved together on the next.
    if (std::exchange(_isSaveDue, true)) return;
    Delay(0).Then([this, life = std::weak_ptr(_life)] {
        if (life.expired() || !std::exchange(_isSaveDue, false)) return;
        Save();
    });
}

void DesktopStore::RestoreUnconfirmed() {
    for (const Order& order : _orders)
        if (!order.IsConfirmed) Report("onRestoreOrders", order);
}

void DesktopStore::ForgetUnconfirmed() {
    if (std::erase_if(_orders, [](const Order& order) { return !order.IsConfirmed; }) > 0) Save();
}

void DesktopStore::Report(const char* operation, const Order& order) {
    if (!_beingReported.insert(order.Id).second) return;
    SendSoon(operation, order.Id + ";" + order.ProductId);
}

void DesktopStore::ShowHistory() {
    if (Sheet::IsAnyOpen()) return;
    const Handle<Sheet> sheet = Sheet::Open(Palette::Shade, {});
    if (_orders.empty()) {
        const ObjectRef window = sheet->AddWindow(200, "host_orders_title");
        AddLabel(window, "HostNote", Place::Row(8, 50, 0.5f, 20), "host_orders_none", Note);
        const Place centred{{0, LeftButton.Position.y}, ButtonSize, Anchor::Bottom};
        return sheet->DismissWith(AddButton(window, "HostCancelButton", centred, "host_close", ButtonKind::Main));
    }

    const ObjectRef window = sheet->AddWindow(370, "host_orders_title");
    AddOrderList(window, _orders);
    sheet->DismissWith(AddButton(window, "HostCancelButton", LeftButton, "host_close"));
    sheet->CloseWith(AddButton(window, "HostRestoreButton", RightButton, "host_orders_restore", ButtonKind::Main),
                     [this] { RestoreOwned(); });
}

// What is still owed or stays the player's goes back to the game; a store says what it found, even when that is
// nothing, since a spent pack leaves nothing to restore.
void DesktopStore::RestoreOwned() {
    int found = 0;
    for (const Order& order : _orders) {
        if (order.IsConfirmed && !_unrepeatable.contains(order.ProductId)) continue;
        Report("onRestoreOrders", order);
        ++found;
    }
    ShowToast(found == 0 ? Localization::Translate("host_restore_none")
                         : fmt::format(fmt::runtime(Localization::Translate("host_restore_found")), found));
}

bool DesktopStore::Save() {
    _isSaveDue = false;
    try {
        Files::Write(OrdersPath(), Tessimar::RecordJson::Print(_orders));
        return true;
    } catch (const std::exception& error) {
        Log::Error("the store's orders could not be saved: {}", error.what());
        return false;
    }
}

}  // namespace Host
